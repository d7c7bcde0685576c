/* Draws the print preview's zoom cursor pictures of resources/images/cursors/ with cairo: 504 a
 * magnifying glass (the zoom tool, zoom out and fit to view) with a minus sign in its lens, 505
 * the same glass with a plus sign (zoom in), 16 by 16, black on a white outline, hot spot at
 * the lens's centre. The PNGs are committed with their hot spots in hotspots.txt; run this only
 * to change them: cc scripts/make-preview-cursors.c $(pkg-config --cflags --libs cairo) -lm -o
 * /tmp/make-preview-cursors && /tmp/make-preview-cursors resources/images/cursors */
#include <cairo.h>
#include <math.h>
#include <stdio.h>

/* Strokes the current path white and wide, then black and thin, so it shows on any colour. */
static void outline_stroke(cairo_t* cr, double width) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

/* The lens round (6.5, 6.5) with a white inside, the handle towards the bottom right. */
static void glass(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 10.5, 10.5);
    cairo_line_to(cr, 14.5, 14.5);
    outline_stroke(cr, 2.5);
    cairo_new_path(cr);
    cairo_arc(cr, 6.5, 6.5, 5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    outline_stroke(cr, 1.2);
}

static void sign(cairo_t* cr, int plus) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 4, 6.5);
    cairo_line_to(cr, 9, 6.5);
    if (plus) {
        cairo_move_to(cr, 6.5, 4);
        cairo_line_to(cr, 6.5, 9);
    }
    cairo_stroke(cr);
}

static int write_cursor(const char* folder, const char* name, int plus) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(s);
    glass(cr);
    sign(cr, plus);
    cairo_destroy(cr);
    char path[512];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    const cairo_status_t status = cairo_surface_write_to_png(s, path);
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        fprintf(stderr, "%s: %s\n", path, cairo_status_to_string(status));
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    return write_cursor(argv[1], "504-Zoom.png", 0) | write_cursor(argv[1], "505-ZoomIn.png", 1);
}
