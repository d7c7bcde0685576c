/* Draws the program's icon for the desktop: schedule bars on a timeline sheet, as PNGs of the
 * hicolor sizes and as a scalable SVG, into desktop/icons/hicolor/. The files are committed; run
 * this only to change them:
 * cc scripts/make-app-icon.c $(pkg-config --cflags --libs cairo cairo-svg) -lm -o /tmp/make-app-icon
 * /tmp/make-app-icon desktop/icons/hicolor */
#include <cairo-svg.h>
#include <string.h>
#include <sys/stat.h>

#include "cairo-draw.h"

static const char* kName = "org.vantrel.schedule";

/* An arrowhead pointing down with its tip at (x, y). */
static void arrow_down(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - s * 0.7, y - s);
    cairo_line_to(cr, x + s * 0.7, y - s);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/* The icon on a 256-unit square. Small sizes leave out the grid and the links, which would only
 * blur at a few pixels. */
static void draw_icon(cairo_t* cr, int size) {
    const int small = size < 32;
    cairo_scale(cr, size / 256.0, size / 256.0);

    /* The sheet, with the blue band of the timeline's header. The small sizes' lines fall on whole
     * pixels at 16. */
    const double x0 = small ? 8 : 20, y0 = small ? 8 : 20, w = 256 - 2 * x0, r = small ? 28 : 32;
    rounded(cr, x0, y0, w, w, r);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.99);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    rgb(cr, kBlue);
    cairo_rectangle(cr, x0, y0, w, small ? 56 : 44);
    cairo_fill(cr);
    if (!small) {
        /* Day columns of the timeline. */
        rgba(cr, kGrey, 0.35);
        cairo_set_line_width(cr, 2);
        for (double x = 60; x < 236; x += 36) {
            cairo_move_to(cr, x, y0 + 44);
            cairo_line_to(cr, x, y0 + w);
        }
        cairo_stroke(cr);
        /* Ticks of the header. */
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_set_line_width(cr, 3);
        for (double x = 60; x < 236; x += 36) {
            cairo_move_to(cr, x, y0 + 26);
            cairo_line_to(cr, x, y0 + 44);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, small ? 16 : 6);
    rounded(cr, x0, y0, w, w, r);
    cairo_stroke(cr);

    /* Three bars stepping down to the right, the last one green, and the finish milestone. */
    const double h = small ? 32 : 26;
    const double bars[3][3] = {{small ? 32 : 36, small ? 112 : 96, small ? 80 : 72},
                               {small ? 80 : 108, small ? 176 : 160, small ? 128 : 116},
                               {small ? 144 : 172, small ? 224 : 220, small ? 176 : 160}};
    for (int i = 0; i < 3; ++i) {
        rgb(cr, i == 2 ? kGreen : kBlue);
        rounded(cr, bars[i][0], bars[i][2], bars[i][1] - bars[i][0], h, small ? 2 : 6);
        cairo_fill(cr);
    }
    if (!small) {
        /* Finish-to-start links: right from each bar's end, then down onto the next one's start. */
        rgb(cr, kInk);
        cairo_set_line_width(cr, 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int i = 0; i < 2; ++i) {
            const double y = bars[i][2] + h / 2, x = bars[i + 1][0] + 10;
            cairo_move_to(cr, bars[i][1], y);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x, bars[i + 1][2] - 10);
            cairo_stroke(cr);
            arrow_down(cr, x, bars[i + 1][2] - 1, 12);
        }
        /* The milestone below the last bar's end. */
        const double xm = 206, ym = 214;
        cairo_move_to(cr, xm, bars[2][2] + h);
        cairo_line_to(cr, xm, ym - 24);
        cairo_stroke(cr);
        arrow_down(cr, xm, ym - 15, 10);
        rgb(cr, kOrange);
        cairo_move_to(cr, xm, ym - 14);
        cairo_line_to(cr, xm + 14, ym);
        cairo_line_to(cr, xm, ym + 14);
        cairo_line_to(cr, xm - 14, ym);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

static int make_folder(const char* path) {
    char partial[1024];
    const size_t n = strlen(path);
    if (n >= sizeof partial) return 1;
    for (size_t i = 1; i <= n; ++i) {
        if (path[i] != '/' && path[i] != '\0') continue;
        memcpy(partial, path, i);
        partial[i] = '\0';
        mkdir(partial, 0755);
    }
    return 0;
}

/* 1 when the PNG of the size is written. */
static int write_size(const char* root, int size) {
    char folder[1024], name[128];
    snprintf(folder, sizeof folder, "%s/%dx%d/apps", root, size, size);
    if (make_folder(folder)) return 0;
    cairo_t* cr = new_image(size, size);
    draw_icon(cr, size);
    snprintf(name, sizeof name, "%s.png", kName);
    return !write_png(cr, folder, name);
}

/* 1 when the SVG is written. */
static int write_svg(const char* root) {
    char folder[1024], path[1200];
    snprintf(folder, sizeof folder, "%s/scalable/apps", root);
    if (make_folder(folder)) return 0;
    snprintf(path, sizeof path, "%s/%s.svg", folder, kName);
    cairo_surface_t* s = cairo_svg_surface_create(path, 256, 256);
    cairo_t* cr = cairo_create(s);
    draw_icon(cr, 256);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const int ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) fprintf(stderr, "cannot write %s\n", path);
    return ok;
}

int main(int argc, char** argv) {
    const char* root = argc > 1 ? argv[1] : ".";
    static const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    for (size_t i = 0; i < sizeof kSizes / sizeof kSizes[0]; ++i)
        if (!write_size(root, kSizes[i])) return 1;
    return write_svg(root) ? 0 : 1;
}
