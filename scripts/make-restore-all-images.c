/* Draws the two faces of the document window's restore-all button, resources/images/25011.png
 * (disabled) and 25012.png (enabled), with cairo. The PNGs are committed; run this only to change
 * them: cc scripts/make-restore-all-images.c $(pkg-config --cflags --libs cairo) -lm
 * -o /tmp/make-restore-all-images && /tmp/make-restore-all-images resources/images */
#include <cairo.h>
#include <math.h>
#include <stdio.h>

/* A counter-clockwise arrow round a small bar: the schedule taken back to where it was. */
static void restore_icon(cairo_t* cr, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc_negative(cr, 8, 8.5, 5.2, -M_PI * 0.15, -M_PI * 1.25);
    cairo_stroke(cr);
    /* The arrow head at the arc's end, pointing along it. */
    const double ex = 8 + 5.2 * cos(-M_PI * 1.25), ey = 8.5 + 5.2 * sin(-M_PI * 1.25);
    cairo_move_to(cr, ex - 3.2, ey - 0.4);
    cairo_line_to(cr, ex + 0.9, ey - 1.6);
    cairo_line_to(cr, ex + 0.2, ey + 2.8);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 5.5, 7.5, 5, 2.5);
    cairo_fill(cr);
}

static int write_icon(const char* folder, const char* name, double r, double g, double b) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(s);
    restore_icon(cr, r, g, b);
    cairo_destroy(cr);
    char path[1024];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    const cairo_status_t st = cairo_surface_write_to_png(s, path);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    const char* folder = argc > 1 ? argv[1] : ".";
    int failed = write_icon(folder, "25011.png", 0.62, 0.62, 0.62);
    failed |= write_icon(folder, "25012.png", 0.15, 0.50, 0.25);
    return failed;
}
