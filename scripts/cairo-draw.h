/* What the image scripts (make-*.c) draw with: the shared colours, a few path helpers and the
 * writing of a finished image. Each script is built on its own with cc and includes this file from
 * its own folder. */
#pragma once

#include <cairo.h>
#include <math.h>
#include <stdio.h>

static const double kInk[3] = {0.18, 0.19, 0.23};
static const double kBlue[3] = {0.20, 0.45, 0.80};
static const double kGreen[3] = {0.24, 0.62, 0.32};
static const double kOrange[3] = {0.93, 0.56, 0.16};
static const double kGrey[3] = {0.62, 0.64, 0.68};

static inline void rgb(cairo_t* cr, const double c[3]) { cairo_set_source_rgb(cr, c[0], c[1], c[2]); }
static inline void rgba(cairo_t* cr, const double c[3], double a) {
    cairo_set_source_rgba(cr, c[0], c[1], c[2], a);
}

static inline void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

/* A drawing context over a new, transparent w x h image. */
static inline cairo_t* new_image(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_surface_destroy(s);
    return cr;
}

/* Writes the context's image to folder/name as a PNG and lets both go; 1, with a message, when the
 * file could not be written, else 0. */
static inline int write_png(cairo_t* cr, const char* folder, const char* name) {
    cairo_surface_t* s = cairo_surface_reference(cairo_get_target(cr));
    cairo_destroy(cr);
    char path[1024];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    const int failed = cairo_surface_write_to_png(s, path) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (failed) fprintf(stderr, "cannot write %s\n", path);
    return failed;
}
