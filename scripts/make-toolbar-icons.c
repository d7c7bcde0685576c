/* Draws the toolbar icons of resources/toolbar/ (NNNNN.png, the number the application registers
 * them under) and the colour-panel and media-browser images of resources/images/ with cairo.
 * The PNGs are committed; run this only to change them:
 *   cc scripts/make-toolbar-icons.c $(pkg-config --cflags --libs cairo) -lm -o /tmp/make-toolbar-icons
 *   /tmp/make-toolbar-icons resources */
#include "cairo-draw.h"

static const double kPaper[3] = {0.98, 0.98, 0.97};
static const double kRed[3] = {0.82, 0.24, 0.22};

/* A white sheet with a dark outline, the ground of most icons. */
static void sheet(cairo_t* cr, double x, double y, double w, double h) {
    /* The path is inset by half a unit so that the 1-wide stroke, which spreads half to each side,
       fills whole pixels. With x = 3 and w = 26 the path runs from 3.5 to 28.5 and the outline
       covers 3 to 29, leaving 4 to 28 for content. */
    rounded(cr, x + 0.5, y + 0.5, w - 1, h - 1, 2);
    rgb(cr, kPaper);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

/* Leaves c as the current colour, so a caller that strokes or fills afterwards must set its own
   colour again. */
static void bar(cairo_t* cr, double x, double y, double w, double h, const double c[3]) {
    cairo_rectangle(cr, x, y, w, h);
    rgb(cr, c);
    cairo_fill(cr);
}

/* Draws in whatever colour is current and leaves its width set for later strokes. A 1-wide
   vertical line needs an x ending in .5 to fill one pixel column. */
static void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

/* Uses the current colour. The direction may have any length but not zero, since it is divided by
   its length. The base lies size behind the point and reaches 0.6 * size to each side: for (26,
   29), direction (0, 1) and size 6, the corners are (22.4, 23) and (29.6, 23). */
static void arrow_head(cairo_t* cr, double x, double y, double dx, double dy, double size) {
    /* A filled head with its point at (x, y), pointing along (dx, dy). */
    const double len = sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - ux * size - uy * size * 0.6, y - uy * size + ux * size * 0.6);
    cairo_line_to(cr, x - ux * size + uy * size * 0.6, y - uy * size - ux * size * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/* ---- 32 x 32 item icons ---- */

static void layouts(cairo_t* cr) {
    /* A view with a heading row, a column of names and bars beside it. */
    sheet(cr, 3, 4, 26, 24);
    /* The heading starts one unit inside the sheet on the left, top and right, so the outline
       stays visible around it. */
    bar(cr, 4, 5, 24, 5, kBlue);
    rgb(cr, kInk);
    /* Centred on 12.5, the line fills the pixel column from 12 to 13, from the heading's bottom
       edge down to the sheet's inner edge. */
    line(cr, 12.5, 10, 12.5, 27, 1);
    for (int i = 0; i < 4; ++i) bar(cr, 6, 13 + 4 * i, 5, 1.5, kGrey);
    bar(cr, 14, 12.5, 7, 2.5, kGreen);
    bar(cr, 18, 16.5, 8, 2.5, kGreen);
    bar(cr, 16, 20.5, 6, 2.5, kGreen);
    bar(cr, 21, 24.5, 5, 2.5, kGreen);
}

static void ranges(cairo_t* cr) {
    /* A time scale with a span marked out by two brackets. */
    sheet(cr, 2, 8, 28, 16);
    rgb(cr, kInk);
    /* Ticks stand 4 apart from x = 5.5 to 29.5, where the last merges with the sheet's right
       outline. Even ones reach down to 13, odd ones to 11. */
    for (int i = 0; i < 7; ++i) line(cr, 5.5 + 4 * i, 9, 5.5 + 4 * i, i % 2 ? 11 : 13, 1);
    bar(cr, 9.5, 16, 13, 4, kBlue);
    rgb(cr, kRed);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 10, 14);
    cairo_line_to(cr, 8, 14);
    cairo_line_to(cr, 8, 22);
    cairo_line_to(cr, 10, 22);
    /* A second move_to starts a separate subpath, so one stroke draws both brackets without a line
       between them. */
    cairo_move_to(cr, 22, 14);
    cairo_line_to(cr, 24, 14);
    cairo_line_to(cr, 24, 22);
    cairo_line_to(cr, 22, 22);
    cairo_stroke(cr);
}

static void filters(cairo_t* cr) {
    /* A funnel with rows dropping out of it. */
    cairo_move_to(cr, 4, 6);
    cairo_line_to(cr, 28, 6);
    cairo_line_to(cr, 18.5, 17);
    cairo_line_to(cr, 18.5, 26);
    cairo_line_to(cr, 13.5, 29);
    cairo_line_to(cr, 13.5, 17);
    cairo_close_path(cr);
    rgb(cr, kBlue);
    /* Keeps the path for the outline below; a plain fill would clear it and leave nothing to
       stroke. */
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    /* These rows lie above the funnel's mouth at y = 6, the lowest of them ending at y = 5. */
    bar(cr, 8, 3, 4, 2, kGrey);
    bar(cr, 14, 2, 4, 2, kGreen);
    bar(cr, 20, 3, 4, 2, kGrey);
}

static void sorts(cairo_t* cr) {
    /* Rows growing in length, with a downward arrow beside them. */
    for (int i = 0; i < 5; ++i) bar(cr, 4, 5 + 5 * i, 6 + 3.5 * i, 3, kBlue);
    rgb(cr, kInk);
    line(cr, 26, 4, 26, 24, 2);
    /* The head's base is at y = 23 and the shaft ends at 24, so they overlap and no gap shows. */
    arrow_head(cr, 26, 29, 0, 1, 6);
}

static void qwiksteps(cairo_t* cr) {
    /* Three numbered steps with a flash across them. */
    for (int i = 0; i < 3; ++i) {
        bar(cr, 4, 5 + 8 * i, 4, 4, kInk);
        /* The grey rows shorten by 2 each time: 12, 10 and 8. */
        bar(cr, 10, 6 + 8 * i, 12 - 2 * i, 2, kGrey);
    }
    /* Drawn after the rows, so the flash hides the end of the middle one, which reaches x = 20
       while the flash's left edge is near 18.5 there. */
    cairo_move_to(cr, 24, 3);
    cairo_line_to(cr, 17, 17);
    cairo_line_to(cr, 22, 17);
    cairo_line_to(cr, 18, 29);
    cairo_line_to(cr, 28, 13);
    cairo_line_to(cr, 23, 13);
    cairo_line_to(cr, 27, 3);
    cairo_close_path(cr);
    rgb(cr, kOrange);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

static void views(cairo_t* cr) {
    /* Three small panes side by side: bars, a calendar and a person. */
    for (int i = 0; i < 3; ++i) sheet(cr, 1 + 10 * i, 9, 10, 14);
    bar(cr, 3, 12, 4, 2, kGreen);
    bar(cr, 5, 16, 4, 2, kGreen);
    bar(cr, 4, 20, 3, 1.5, kGreen);
    rgb(cr, kInk);
    for (int i = 0; i < 3; ++i) line(cr, 12, 13.5 + 3 * i, 20, 13.5 + 3 * i, 0.7);
    for (int i = 0; i < 2; ++i) line(cr, 14.5 + 3 * i, 11, 14.5 + 3 * i, 21, 0.7);
    rgb(cr, kBlue);
    cairo_arc(cr, 26, 14, 2, 0, 2 * M_PI);
    cairo_fill(cr);
    /* With y growing downwards, the angles from pi to 2 pi run over the top of the circle. Filling
       closes the half disc with a straight base at y = 21, which makes the shoulders. */
    cairo_arc(cr, 26, 21, 3.5, M_PI, 2 * M_PI);
    cairo_fill(cr);
}

static void timeline_units(cairo_t* cr) {
    /* A ruler with major and minor ticks. */
    rounded(cr, 2.5, 10.5, 27, 11, 1.5);
    cairo_set_source_rgb(cr, 0.98, 0.88, 0.55);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    /* Thirteen ticks 2 apart run from x = 4.5 to 28.5. Each fourth one is long, at 4.5, 12.5, 20.5
       and 28.5, and they start at y = 11, just under the ruler's top outline. */
    for (int i = 0; i < 13; ++i) line(cr, 4.5 + 2 * i, 11, 4.5 + 2 * i, i % 4 == 0 ? 18 : 14, 1);
}

static void bar_styles(cairo_t* cr) {
    /* Three bar samples of different shapes and colours. */
    bar(cr, 4, 6, 24, 5, kBlue);
    /* A radius of half the height turns both ends into semicircles. */
    rounded(cr, 4, 14, 24, 5, 2.5);
    rgb(cr, kGreen);
    cairo_fill(cr);
    bar(cr, 4, 23.5, 24, 2, kOrange);
    rgb(cr, kInk);
    /* The two end triangles share one fill. Their tips lie at y = 24.5, the middle of the thin
       bar, which spans 23.5 to 25.5. */
    cairo_move_to(cr, 4, 21);
    cairo_line_to(cr, 7, 24.5);
    cairo_line_to(cr, 4, 28);
    cairo_close_path(cr);
    cairo_move_to(cr, 28, 21);
    cairo_line_to(cr, 25, 24.5);
    cairo_line_to(cr, 28, 28);
    cairo_close_path(cr);
    cairo_fill(cr);
}

static void view_menu(cairo_t* cr) {
    /* A window with a pull-down list below its title. */
    sheet(cr, 3, 4, 26, 22);
    bar(cr, 4, 5, 24, 4, kGrey);
    rgb(cr, kInk);
    for (int i = 0; i < 3; ++i) line(cr, 7, 13.5 + 4 * i, 20, 13.5 + 4 * i, 1.5);
    rgb(cr, kBlue);
    /* Drawn last, since the triangle crosses the sheet's bottom outline at y = 26 and must cover
       it. */
    cairo_move_to(cr, 19, 24);
    cairo_line_to(cr, 29, 24);
    cairo_line_to(cr, 24, 30);
    cairo_close_path(cr);
    cairo_fill(cr);
}

static void all_bars_range(cairo_t* cr) {
    /* Bars spanned end to end by a two-headed arrow. */
    bar(cr, 6, 14, 8, 3, kGreen);
    bar(cr, 12, 19, 10, 3, kGreen);
    bar(cr, 18, 24, 8, 3, kGreen);
    rgb(cr, kInk);
    /* The guide lines fill 5 to 6 and 26 to 27, so the arrow points at x = 6 and x = 26 touch
       their inner edges. These are also the outer ends of the first and last bars. */
    line(cr, 5.5, 4, 5.5, 29, 1);
    line(cr, 26.5, 4, 26.5, 29, 1);
    /* The shaft ends 2 units inside each head, whose bases are at x = 11 and 21. */
    line(cr, 9, 8.5, 23, 8.5, 2);
    arrow_head(cr, 6, 8.5, -1, 0, 5);
    arrow_head(cr, 26, 8.5, 1, 0, 5);
}

/* Day squares keep their size of 2.5 while their spacing follows the page. For w = 22 and h = 24
   the columns are (22 - 6) / 4 = 4 apart and the rows (24 - 10) / 3, about 4.67. A page much
   smaller than this would make the squares run together. */
static void calendar_page(cairo_t* cr, double x, double y, double w, double h) {
    sheet(cr, x, y, w, h);
    bar(cr, x + 1, y + 1, w - 2, 5, kRed);
    rgb(cr, kInk);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            cairo_rectangle(cr, x + 3 + c * (w - 6) / 4.0, y + 8 + r * (h - 10) / 3.0, 2.5, 2.5);
    /* The twelve squares were gathered into one path and are filled together. */
    cairo_fill(cr);
}

static void edit_work_calendars(cairo_t* cr) {
    /* A calendar page with a pencil across its corner. */
    calendar_page(cr, 2, 3, 22, 24);
    cairo_save(cr);
    /* Moving the origin before rotating makes the pencil turn about (25, 19) and not about the
       image's corner. It is drawn upright with its tip at (0, 8); the 45 degree turn puts that tip
       near (19.3, 24.7), on the page. */
    cairo_translate(cr, 25, 19);
    cairo_rotate(cr, M_PI / 4);
    cairo_rectangle(cr, -2.5, -11, 5, 14);
    rgb(cr, kOrange);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, -2.5, 3);
    cairo_line_to(cr, 2.5, 3);
    cairo_line_to(cr, 0, 8);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

static void project_information(cairo_t* cr) {
    /* A blue disc with a white "i". */
    cairo_arc(cr, 16, 16, 13, 0, 2 * M_PI);
    rgb(cr, kBlue);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    /* The dot ends at y = 11.7 and the stem starts at 13.5, which keeps the two parts of the
       letter apart. */
    cairo_arc(cr, 16, 9.5, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, 14, 13.5, 4, 11);
    cairo_fill(cr);
}

static void restore_all(cairo_t* cr) {
    /* An arrow turning back on itself over a bar. */
    rgb(cr, kGreen);
    cairo_set_line_width(cr, 3);
    /* The arc sweeps 1.65 pi, about 297 degrees, clockwise on screen from near (19.1, 6.5) to near
       (8.9, 8.9), leaving its gap at the upper left. */
    cairo_arc(cr, 16, 16, 10, -0.4 * M_PI, 1.25 * M_PI);
    cairo_stroke(cr);
    /* The head's base is centred near (15.8, 6.5), so it covers the start of the arc. The
       direction is not of unit length, which arrow_head evens out. */
    arrow_head(cr, 22.5, 4.5, 1, -0.3, 7);
    bar(cr, 10, 14.5, 12, 3, kBlue);
}

/* Must be drawn after what it lies over: the lens is slightly transparent, so lines beneath show
   through tinted. */
static void magnifier(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.80, 0.90, 1.0, 0.85);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    /* The handle starts about 1.06 r from the centre, within the rim's stroke, and so joins it.
       With r = 6.5 at (13, 15) it ends near (25.4, 27.4), and the round cap adds 1.75 beyond that. */
    line(cr, x + r * 0.75, y + r * 0.75, x + r * 1.9, y + r * 1.9, 3.5);
    /* The cap is drawing state that outlives this call; left round, it would lengthen later lines
       by half their width at each end. */
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

static void find_replace(cairo_t* cr) {
    /* Two lines of text under a magnifying glass. */
    rgb(cr, kGrey);
    line(cr, 3, 6, 29, 6, 2);
    /* The lower line stops at x = 18, clear of the handle, which crosses this height near x = 25. */
    line(cr, 3, 27, 18, 27, 2);
    magnifier(cr, 13, 15, 6.5);
}

static void print_preview(cairo_t* cr) {
    /* A printed page with a magnifying glass over it. */
    sheet(cr, 4, 2, 20, 26);
    rgb(cr, kGrey);
    for (int i = 0; i < 5; ++i) line(cr, 7, 7 + 3.5 * i, 21, 7 + 3.5 * i, 1.5);
    /* The lens covers the ends of the lower text lines and the handle runs past the sheet's right
       edge at x = 24. */
    magnifier(cr, 19, 19, 5.5);
}

static void format_selected(cairo_t* cr) {
    /* A selected bar with a paint brush over it. */
    cairo_rectangle(cr, 2.5, 19.5, 20, 8);
    cairo_set_source_rgb(cr, 0.75, 0.85, 1.0);
    cairo_fill(cr);
    bar(cr, 4, 21.5, 17, 4, kGreen);
    cairo_save(cr);
    /* The brush is drawn upright about the origin: handle from -13 to -2, head from -2 to 6. The
       36 degree turn then brings the middle of its lower edge to about (16.5, 18.9), just above
       the highlight. */
    cairo_translate(cr, 20, 14);
    cairo_rotate(cr, M_PI / 5);
    cairo_rectangle(cr, -1.5, -13, 3, 11);
    cairo_set_source_rgb(cr, 0.55, 0.36, 0.20);
    cairo_fill(cr);
    rounded(cr, -3.5, -2, 7, 8, 2);
    rgb(cr, kRed);
    cairo_fill(cr);
    cairo_restore(cr);
}

static void percent_usage(cairo_t* cr) {
    /* A histogram of usage with a percent sign. */
    const double h[4] = {8, 14, 20, 11};
    /* Since y grows downwards, a column of height h starts at 29 - h so that the columns share a
       baseline. The tallest, 20, starts at y = 9 and is the red one. */
    for (int i = 0; i < 4; ++i) bar(cr, 3 + 5 * i, 29 - h[i], 4, h[i], i == 2 ? kRed : kBlue);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1.8);
    /* Each ring is stroked on its own, because cairo_arc joins the current point to its start with
       a line; one shared path would link the rings. */
    cairo_arc(cr, 23, 5, 2, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, 28.5, 13, 2, 0, 2 * M_PI);
    cairo_stroke(cr);
    line(cr, 29.5, 3, 22, 15, 1.8);
}

static void consolidate(cairo_t* cr) {
    /* Three sheets joined into one by arrows. */
    for (int i = 0; i < 3; ++i) sheet(cr, 2, 2 + 10 * i, 9, 8);
    sheet(cr, 21, 9, 10, 14);
    rgb(cr, kBlue);
    cairo_set_line_width(cr, 1.5);
    /* The links start one unit right of each small sheet at its middle height (6, 16, 26) and meet
       at (18, 16), inside the arrow head, whose base is at x = 17. */
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 12, 6 + 10 * i);
        cairo_line_to(cr, 18, 16);
    }
    cairo_stroke(cr);
    arrow_head(cr, 21, 16, 1, 0, 4);
    bar(cr, 23, 12, 6, 2, kGreen);
    bar(cr, 23, 16, 6, 2, kGreen);
    bar(cr, 23, 20, 6, 1.5, kGreen);
}

static void get_updates(cairo_t* cr) {
    /* An arrow coming down into a tray. */
    rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 4, 18);
    cairo_line_to(cr, 4, 28);
    cairo_line_to(cr, 28, 28);
    cairo_line_to(cr, 28, 18);
    cairo_stroke(cr);
    rgb(cr, kGreen);
    /* The shaft ends at y = 15, exactly where the head's base lies: point at 24, size 9. */
    cairo_rectangle(cr, 13, 3, 6, 12);
    cairo_fill(cr);
    arrow_head(cr, 16, 24, 0, 1, 9);
}

static void format_view(cairo_t* cr) {
    /* A painter's palette. */
    cairo_save(cr);
    cairo_translate(cr, 16, 16);
    /* The squeeze makes the circle an ellipse 13 wide and 10.4 high from its centre. Restoring
       before the stroke keeps the path, whose points are already transformed, but drops the
       scaling, so the outline has an even width. */
    cairo_scale(cr, 1, 0.8);
    cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.93, 0.84, 0.66);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, 20, 21, 2.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    /* Colours and spots are matched by index, so both arrays must keep the same length and order. */
    const double* colours[4] = {kRed, kBlue, kGreen, kOrange};
    const double spots[4][2] = {{9, 14}, {14, 9}, {21, 10}, {10, 20}};
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, spots[i][0], spots[i][1], 2.6, 0, 2 * M_PI);
        rgb(cr, colours[i]);
        cairo_fill(cr);
    }
}

static void auto_fit(cairo_t* cr) {
    /* A frame with arrows pushing out to its sides. */
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 2.5, 6.5, 27, 19);
    cairo_stroke(cr);
    bar(cr, 10, 14, 12, 4, kGreen);
    rgb(cr, kBlue);
    /* Each short shaft ends one unit inside its head; the bases are at x = 8 and 24. */
    line(cr, 7, 16, 9, 16, 2);
    line(cr, 23, 16, 25, 16, 2);
    arrow_head(cr, 4, 16, -1, 0, 4);
    arrow_head(cr, 28, 16, 1, 0, 4);
}

/* ---- 16 x 16 segment images ---- */

static void segment_schedule(cairo_t* cr) {
    /* Bars stepping down, joined by links. */
    bar(cr, 1, 2, 6, 3, kBlue);
    bar(cr, 5, 7, 7, 3, kBlue);
    bar(cr, 10, 12, 5, 3, kBlue);
    rgb(cr, kInk);
    /* Each link fills the last pixel column of the upper bar and lands on the top of the next, as
       the bars overlap by 2 units. */
    line(cr, 6.5, 5, 6.5, 7, 1);
    line(cr, 11.5, 10, 11.5, 12, 1);
}

static void segment_calendar(cairo_t* cr) {
    /* A month page. */
    rounded(cr, 1.5, 1.5, 13, 13, 1.5);
    rgb(cr, kPaper);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    bar(cr, 2, 2, 12, 3, kRed);
    rgb(cr, kInk);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) cairo_rectangle(cr, 3 + 3 * c, 6.5 + 2.6 * r, 1.6, 1.6);
    cairo_fill(cr);
}

static void segment_resource(cairo_t* cr) {
    /* A person. */
    rgb(cr, kBlue);
    cairo_arc(cr, 8, 4.5, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    /* The upper half of a circle, from y = 9 to 15, leaves a gap of 1.5 below the head, which ends
       at 7.5. */
    cairo_arc(cr, 8, 15, 6, M_PI, 2 * M_PI);
    cairo_fill(cr);
}

static void segment_bar_style(cairo_t* cr) {
    /* A bar sample with end marks. */
    bar(cr, 2, 6, 12, 4, kGreen);
    rgb(cr, kInk);
    /* The triangles' tips reach 2 units into the bar at its middle height, y = 8, and both are
       filled as one path. */
    cairo_move_to(cr, 1, 3);
    cairo_line_to(cr, 4, 8);
    cairo_line_to(cr, 1, 13);
    cairo_close_path(cr);
    cairo_move_to(cr, 15, 3);
    cairo_line_to(cr, 12, 8);
    cairo_line_to(cr, 15, 13);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/* ---- images of the colour and media-browser items ---- */

static void colour_panel(cairo_t* cr) {
    /* A colour wheel. */
    const int kSlices = 24;
    for (int i = 0; i < kSlices; ++i) {
        /* Each slice runs 0.02 radians into the next, so that no thin seam shows between two
           smoothed edges. */
        const double a0 = i * 2 * M_PI / kSlices, a1 = (i + 1) * 2 * M_PI / kSlices + 0.02;
        /* h goes round the wheel in six sectors of four slices, and x is the strength of the
           colour part that rises or falls within a sector. For i = 5, h = 1.25 and x = 0.75, so
           case 1 gives red 0.75 and green 1, a yellowish green. */
        const double h = i * 6.0 / kSlices, x = 1 - fabs(fmod(h, 2) - 1);
        double r = 0, g = 0, b = 0;
        switch ((int)h) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        /* Sector 5; h reaches at most 5.75, at the last slice. */
        default:
            r = 1, b = x;
            break;
        }
        cairo_move_to(cr, 16, 16);
        cairo_arc(cr, 16, 16, 13, a0, a1);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill(cr);
    }
    /* White fades from solid at the centre to clear at the rim, so the colours grow stronger
       outwards. */
    cairo_pattern_t* centre = cairo_pattern_create_radial(16, 16, 0, 16, 16, 13);
    cairo_pattern_add_color_stop_rgba(centre, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(centre, 1, 1, 1, 1, 0);
    cairo_arc(cr, 16, 16, 13, 0, 2 * M_PI);
    cairo_set_source(cr, centre);
    cairo_fill_preserve(cr);
    /* The context holds its own reference to the pattern, so this gives up just the one made here. */
    cairo_pattern_destroy(centre);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

static void media_browser(cairo_t* cr) {
    /* A photograph with a music note in front of it. */
    cairo_save(cr);
    cairo_translate(cr, 14, 13);
    /* A negative angle tilts the photograph anticlockwise on screen, by about 8.6 degrees, around
       (14, 13). */
    cairo_rotate(cr, -0.15);
    cairo_rectangle(cr, -11.5, -9.5, 23, 18);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    /* Leaves a white border of 2 units on each side of the picture. */
    cairo_rectangle(cr, -9.5, -7.5, 19, 14);
    cairo_set_source_rgb(cr, 0.55, 0.78, 0.95);
    cairo_fill(cr);
    cairo_move_to(cr, -9.5, 6.5);
    cairo_line_to(cr, -3, -1);
    cairo_line_to(cr, 2, 4);
    cairo_line_to(cr, 5, 1);
    cairo_line_to(cr, 9.5, 6.5);
    cairo_close_path(cr);
    rgb(cr, kGreen);
    cairo_fill(cr);
    /* Back to upright coordinates before the note, which must not share the photograph's tilt. */
    cairo_restore(cr);
    rgb(cr, kInk);
    cairo_arc(cr, 21, 27, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    /* The stem overlaps the note head, which reaches x = 24, and its right edge at x = 25 is where
       the flag begins. */
    cairo_rectangle(cr, 23, 15, 2, 12);
    cairo_fill(cr);
    cairo_move_to(cr, 25, 15);
    cairo_line_to(cr, 30, 18);
    cairo_line_to(cr, 30, 21);
    cairo_line_to(cr, 25, 18);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/* Returns write_png's result, which main treats as zero for success. The context is not used again
   here once write_png has been given it. */
static int write_icon(const char* folder, const char* name, int size, void (*draw)(cairo_t*)) {
    cairo_t* cr = new_image(size, size);
    draw(cr);
    return write_png(cr, folder, name);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s RESOURCES-FOLDER\n", argv[0]);
        return 2;
    }
    char toolbar[1024], images[1024];
    /* Builds for example resources/toolbar from resources. A result longer than the buffer is cut
       at 1023 characters. */
    snprintf(toolbar, sizeof toolbar, "%s/toolbar", argv[1]);
    snprintf(images, sizeof images, "%s/images", argv[1]);
    /* The size must match the coordinates its function draws in: 16 for the segment functions, 32
       for the others. A new icon needs just a row here, as the loop takes its count from the
       table. */
    static const struct {
        const char* name;
        int size;
        void (*draw)(cairo_t*);
    } kIcons[] = {
        {"10000.png", 32, layouts},
        {"13000.png", 32, ranges},
        {"16000.png", 32, filters},
        {"19000.png", 32, sorts},
        {"22000.png", 32, qwiksteps},
        {"25000.png", 32, views},
        {"25001.png", 16, segment_schedule},
        {"25002.png", 16, segment_calendar},
        {"25003.png", 16, segment_resource},
        {"26000.png", 32, timeline_units},
        {"30000.png", 32, bar_styles},
        {"30001.png", 16, segment_bar_style},
        {"36000.png", 32, view_menu},
        {"50000.png", 32, all_bars_range},
        {"51000.png", 32, edit_work_calendars},
        {"52000.png", 32, project_information},
        {"53000.png", 32, restore_all},
        {"54000.png", 32, find_replace},
        {"55000.png", 32, print_preview},
        {"56000.png", 32, format_selected},
        {"57000.png", 32, percent_usage},
        {"58000.png", 32, consolidate},
        {"59000.png", 32, get_updates},
        {"60000.png", 32, format_view},
        {"61000.png", 32, auto_fit},
    };
    /* A failed image does not stop the rest; the results are combined, so the exit status is
       nonzero if any one failed. */
    int failed = 0;
    for (size_t i = 0; i < sizeof kIcons / sizeof kIcons[0]; ++i)
        failed |= write_icon(toolbar, kIcons[i].name, kIcons[i].size, kIcons[i].draw);
    failed |= write_icon(images, "ColorPanel.png", 32, colour_panel);
    failed |= write_icon(images, "iMedia.png", 32, media_browser);
    return failed;
}
