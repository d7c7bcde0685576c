/* Draws the Gantt view's cursor pictures of resources/images/cursors/ with cairo: the bar-part
 * cursors of the arrow, link and revise tools, the cursors of the bar, link, text-box and
 * percent tools, the link tool's refusal, the move of a selected column heading, the select-all
 * of the row-id heading and the text beam of the usage heading, 16 by 16, black on a white
 * outline. The PNGs are committed with their hot spots in hotspots.txt; run this only to change
 * them: cc scripts/make-gantt-cursors.c $(pkg-config --cflags --libs cairo) -lm -o
 * /tmp/make-gantt-cursors && /tmp/make-gantt-cursors resources/images/cursors */
#include <cairo.h>
#include <math.h>
#include <stdio.h>

/* Strokes the current path white and wide, then black and thin, so it shows on any colour. */
static void outline_stroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

static void outline_fill(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

/* A horizontal arrow head at (x, y) pointing left (dir -1) or right (dir 1). */
static void head(cairo_t* cr, double x, double y, int dir) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 4 * dir, y - 3.5);
    cairo_line_to(cr, x - 4 * dir, y + 3.5);
    cairo_close_path(cr);
    outline_fill(cr);
}

/* A bar end: a vertical edge at x with a two-headed arrow across it; hollow for the revise tool. */
static void bar_end(cairo_t* cr, int finish, int hollow) {
    const double x = finish ? 10.5 : 5.5;
    cairo_rectangle(cr, finish ? 1.5 : 5.5, 5.5, 9, 5);
    if (hollow) {
        outline_stroke(cr, 1);
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, 1.5);
    cairo_line_to(cr, x, 14.5);
    outline_stroke(cr, 1);
    head(cr, 1, 8, -1);
    head(cr, 15, 8, 1);
}

/* A bar with a two-headed arrow along it: the whole bar moves. */
static void bar_body(cairo_t* cr, int hollow) {
    cairo_rectangle(cr, 3.5, 9.5, 9, 4);
    if (hollow) {
        outline_stroke(cr, 1);
    } else {
        outline_fill(cr);
    }
    cairo_move_to(cr, 4, 5.5);
    cairo_line_to(cr, 12, 5.5);
    outline_stroke(cr, 1);
    head(cr, 1, 5.5, -1);
    head(cr, 15, 5.5, 1);
}

/* A link end: a line from a small disc to an arrow head, the disc at the start or finish. */
static void link_end(cairo_t* cr, int finish) {
    const double disc = finish ? 12.5 : 3.5;
    cairo_move_to(cr, 3.5, 12.5);
    cairo_line_to(cr, 3.5, 5.5);
    cairo_line_to(cr, 11, 5.5);
    outline_stroke(cr, 1);
    head(cr, 15, 5.5, 1);
    cairo_arc(cr, disc, finish ? 5.5 : 12.5, 2.5, 0, 2 * M_PI);
    outline_fill(cr);
}

/* A cross hair whose centre is the hot spot (7, 7), with a sign at the bottom right. */
static void cross(cairo_t* cr) {
    cairo_move_to(cr, 7.5, 0.5);
    cairo_line_to(cr, 7.5, 5);
    cairo_move_to(cr, 7.5, 10);
    cairo_line_to(cr, 7.5, 14.5);
    cairo_move_to(cr, 0.5, 7.5);
    cairo_line_to(cr, 5, 7.5);
    cairo_move_to(cr, 10, 7.5);
    cairo_line_to(cr, 14.5, 7.5);
    outline_stroke(cr, 1);
}

static void bar_tool(cairo_t* cr) {
    cross(cr);
    cairo_rectangle(cr, 9.5, 11.5, 6, 3);
    outline_fill(cr);
}

static void link_tool(cairo_t* cr) {
    cross(cr);
    cairo_move_to(cr, 9.5, 10);
    cairo_line_to(cr, 9.5, 13.5);
    cairo_line_to(cr, 12, 13.5);
    outline_stroke(cr, 1);
    cairo_move_to(cr, 15.5, 13.5);
    cairo_line_to(cr, 12.5, 11);
    cairo_line_to(cr, 12.5, 16);
    cairo_close_path(cr);
    outline_fill(cr);
}

static void text_tool(cairo_t* cr) {
    cross(cr);
    cairo_rectangle(cr, 9.5, 9.5, 6, 6);
    outline_stroke(cr, 1);
    cairo_move_to(cr, 11, 11.5);
    cairo_line_to(cr, 14, 11.5);
    cairo_move_to(cr, 12.5, 11.5);
    cairo_line_to(cr, 12.5, 14);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

/* A text beam, for the part of the usage heading that takes a resource's name. */
static void text_beam(cairo_t* cr) {
    cairo_move_to(cr, 7.5, 2.5);
    cairo_line_to(cr, 7.5, 13.5);
    cairo_move_to(cr, 4.5, 1.5);
    cairo_line_to(cr, 6.5, 2.5);
    cairo_line_to(cr, 8.5, 2.5);
    cairo_line_to(cr, 10.5, 1.5);
    cairo_move_to(cr, 4.5, 14.5);
    cairo_line_to(cr, 6.5, 13.5);
    cairo_line_to(cr, 8.5, 13.5);
    cairo_line_to(cr, 10.5, 14.5);
    outline_stroke(cr, 1);
}

/* A white square in the bottom right corner of the cross hair, for a sign drawn in black. */
static void sign_ground(cairo_t* cr) {
    cairo_rectangle(cr, 9, 9, 7, 7);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
}

/* The percent tool: the cross hair with a per-cent sign. */
static void percent_tool(cairo_t* cr) {
    cross(cr);
    sign_ground(cr);
    cairo_rectangle(cr, 10, 10, 2, 2);
    cairo_rectangle(cr, 13, 13, 2, 2);
    cairo_fill(cr);
    cairo_move_to(cr, 15, 10);
    cairo_line_to(cr, 10, 15);
    cairo_stroke(cr);
}

/* The link tool over a part of a bar it cannot link: the cross hair with a barred circle. */
static void no_link(cairo_t* cr) {
    cross(cr);
    sign_ground(cr);
    cairo_arc(cr, 12.5, 12.5, 2.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, 10.8, 14.2);
    cairo_line_to(cr, 14.2, 10.8);
    cairo_stroke(cr);
}

/* A selected column heading being moved: a filled heading cell with a two-headed arrow
 * across it. */
static void drag_heading(cairo_t* cr) {
    cairo_rectangle(cr, 4.5, 2.5, 7, 5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_fill(cr);
    /* The arrow's white outline first, then the arrow itself, so that no outline cuts it. */
    for (int pass = 0; pass < 2; ++pass) {
        const double grey = pass == 0 ? 1 : 0;
        cairo_set_source_rgb(cr, grey, grey, grey);
        cairo_set_line_width(cr, pass == 0 ? 3 : 1);
        cairo_move_to(cr, 4, 11.5);
        cairo_line_to(cr, 12, 11.5);
        cairo_stroke(cr);
        for (int dir = -1; dir <= 1; dir += 2) {
            const double x = dir < 0 ? 1 : 15;
            cairo_move_to(cr, x, 11.5);
            cairo_line_to(cr, x - 4 * dir, 8);
            cairo_line_to(cr, x - 4 * dir, 15);
            cairo_close_path(cr);
            if (pass == 0) {
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
        }
    }
}

static void c601(cairo_t* cr) { bar_end(cr, 0, 0); }
static void c602(cairo_t* cr) { bar_end(cr, 1, 0); }
static void c603(cairo_t* cr) { bar_body(cr, 0); }
static void c605(cairo_t* cr) { link_end(cr, 0); }
static void c606(cairo_t* cr) { link_end(cr, 1); }
static void c607(cairo_t* cr) { bar_end(cr, 0, 1); }
static void c608(cairo_t* cr) { bar_body(cr, 1); }
static void c609(cairo_t* cr) { bar_end(cr, 1, 1); }

/* The row-id heading's select-all: an arrow pointing down and right into the corner of the rows. */
static void select_all(cairo_t* cr) {
    cairo_move_to(cr, 3, 3);
    cairo_line_to(cr, 11, 11);
    outline_stroke(cr, 1.5);
    cairo_move_to(cr, 14.5, 14.5);
    cairo_line_to(cr, 7.5, 14.5);
    cairo_line_to(cr, 14.5, 7.5);
    cairo_close_path(cr);
    outline_fill(cr);
}

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : ".";
    struct {
        const char* name;
        void (*draw)(cairo_t*);
    } cursors[] = {
        {"601-BarStart", c601},
        {"602-BarFinish", c602},
        {"603-BarBody", c603},
        {"605-LinkStart", c605},
        {"606-LinkFinish", c606},
        {"607-ReviseStart", c607},
        {"608-ReviseBody", c608},
        {"609-ReviseFinish", c609},
        {"703-BarTool", bar_tool},
        {"704-LinkTool", link_tool},
        {"705-TextBoxTool", text_tool},
        {"1-TextBeam", text_beam},
        {"512-PercentTool", percent_tool},
        {"516-CannotLink", no_link},
        {"707-DragHeading", drag_heading},
        {"702-SelectAll", select_all},
    };
    for (unsigned i = 0; i < sizeof cursors / sizeof cursors[0]; ++i) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
        cairo_t* cr = cairo_create(s);
        cursors[i].draw(cr);
        cairo_destroy(cr);
        char path[512];
        snprintf(path, sizeof path, "%s/%s.png", dir, cursors[i].name);
        if (cairo_surface_write_to_png(s, path) != CAIRO_STATUS_SUCCESS) {
            fprintf(stderr, "cannot write %s\n", path);
            return 1;
        }
        cairo_surface_destroy(s);
    }
    return 0;
}
