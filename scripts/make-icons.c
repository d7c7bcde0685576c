/* Draws the push-button icons of resources/images/ with cairo. The PNGs are committed; run this
 * only to change them:
 *   cc scripts/make-icons.c $(pkg-config --cflags --libs cairo) -lm -o /tmp/make-icons
 *   /tmp/make-icons resources/images */
#include <cairo.h>
#include <math.h>
#include <stdio.h>

static void help_icon(cairo_t* cr) {
    /* A blue disc with a white question mark. */
    cairo_arc(cr, 8, 8, 7.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.20, 0.45, 0.80);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, 8, 6, 2.6, M_PI * 1.05, M_PI * 2.35);
    cairo_line_to(cr, 8, 9.6);
    cairo_stroke(cr);
    cairo_arc(cr, 8, 12.4, 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
}

static void bars_icon(cairo_t* cr) {
    /* Three schedule bars stepping down to the right, joined by a link. */
    const double bars[3][2] = {{1.5, 6}, {5.5, 9}, {9.5, 5}};
    cairo_set_source_rgb(cr, 0.20, 0.45, 0.80);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, bars[i][0], 2.5 + 4 * i, bars[i][1], 3);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 7.5, 5.5);
    cairo_line_to(cr, 7.5, 7.5);
    cairo_move_to(cr, 11.5, 9.5);
    cairo_line_to(cr, 11.5, 11.5);
    cairo_stroke(cr);
}

static int write_icon(const char* folder, const char* name, void (*draw)(cairo_t*)) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    char path[1024];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    const int ok = cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) fprintf(stderr, "cannot write %s\n", path);
    return ok;
}

int main(int argc, char** argv) {
    const char* folder = argc > 1 ? argv[1] : ".";
    return write_icon(folder, "HelpIcon.png", help_icon) && write_icon(folder, "Icon128.png", bars_icon) ? 0
                                                                                                         : 1;
}
