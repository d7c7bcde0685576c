/* Draws the push-button icons, the action columns' icons and the clock faces of resources/images/ with cairo.
 * The PNGs are committed; run this only to change them: cc scripts/make-icons.c $(pkg-config --cflags --libs
 * cairo) -lm -o /tmp/make-icons /tmp/make-icons resources/images */
#include "cairo-draw.h"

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

static void date_time_icon(cairo_t* cr) {
    /* The small down-pointing triangle of the date/time field's button: it opens a popup. */
    cairo_set_source_rgb(cr, 0.20, 0.20, 0.24);
    cairo_move_to(cr, 1.5, 3);
    cairo_line_to(cr, 7.5, 3);
    cairo_line_to(cr, 4.5, 7);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/* The clock faces are 112 points square: the face control of the clock panel (120) less 4 on
 * each side. The dial is centred where the panel's hands start, (55, 52), leaving room for its
 * shadow at the right and bottom. */
enum { kFace = 112 };
static const double kCentreX = 55, kCentreY = 52, kRadius = 50;

static void clock_face(cairo_t* cr, int hours) {
    cairo_arc(cr, kCentreX + 2, kCentreY + 3, kRadius, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill(cr);
    cairo_pattern_t* dial =
        cairo_pattern_create_radial(kCentreX - 15, kCentreY - 18, 5, kCentreX, kCentreY, kRadius);
    cairo_pattern_add_color_stop_rgb(dial, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(dial, 1, 0.88, 0.90, 0.93);
    cairo_arc(cr, kCentreX, kCentreY, kRadius, 0, 2 * M_PI);
    cairo_set_source(cr, dial);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dial);
    cairo_set_source_rgb(cr, 0.35, 0.37, 0.42);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    /* A tick each minute, and a longer one each hour of the dial. */
    for (int i = 0; i < 60 + hours; ++i) {
        const int hourTick = i >= 60;
        const double a = hourTick ? (i - 60) * 2 * M_PI / hours : i * 2 * M_PI / 60, s = sin(a), c = -cos(a);
        const double inner = kRadius - (hourTick ? 6 : 3);
        cairo_move_to(cr, kCentreX + inner * s, kCentreY + inner * c);
        cairo_line_to(cr, kCentreX + (kRadius - 1.5) * s, kCentreY + (kRadius - 1.5) * c);
        cairo_set_line_width(cr, hourTick ? 1.5 : 0.6);
        cairo_stroke(cr);
    }
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           hours == 12 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, hours == 12 ? 11 : 7.5);
    const double at = hours == 12 ? kRadius - 14 : kRadius - 12;
    for (int h = 0; h < hours; ++h) {
        char label[4];
        snprintf(label, sizeof label, "%d", hours == 12 && h == 0 ? 12 : h);
        const double a = h * 2 * M_PI / hours;
        cairo_text_extents_t e;
        cairo_text_extents(cr, label, &e);
        cairo_move_to(cr, kCentreX + at * sin(a) - e.width / 2 - e.x_bearing,
                      kCentreY - at * cos(a) - e.height / 2 - e.y_bearing);
        cairo_show_text(cr, label);
    }
    cairo_arc(cr, kCentreX, kCentreY, 2.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.10, 0.20, 0.50);
    cairo_fill(cr);
}

static void twelve_hour_clock(cairo_t* cr) { clock_face(cr, 12); }
static void twenty_four_hour_clock(cairo_t* cr) { clock_face(cr, 24); }

static void update_status_picture(cairo_t* cr) {
    /* The update dialog's status picture: a rounded blue tile with three schedule bars and a
     * circling arrow around them. */
    const double r = 10, w = 64;
    cairo_new_sub_path(cr);
    cairo_arc(cr, w - r - 2, r + 2, r, -M_PI / 2, 0);
    cairo_arc(cr, w - r - 2, w - r - 2, r, 0, M_PI / 2);
    cairo_arc(cr, r + 2, w - r - 2, r, M_PI / 2, M_PI);
    cairo_arc(cr, r + 2, r + 2, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, w);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.33, 0.58, 0.92);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.13, 0.35, 0.72);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    const double bars[3][2] = {{17, 16}, {24, 18}, {31, 14}};
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, bars[i][0], 22 + 8 * i, bars[i][1], 5);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, 32, 32, 22, -M_PI * 0.15, M_PI * 1.55);
    cairo_stroke(cr);
    /* The arrow head at the open end. */
    const double a = M_PI * 1.55, x = 32 + 22 * cos(a), y = 32 + 22 * sin(a);
    cairo_move_to(cr, x + 7, y - 1);
    cairo_line_to(cr, x - 1, y - 6);
    cairo_line_to(cr, x - 1, y + 5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/* The action columns' icons: their headings (902 to 905) and the marks of their cells. */
static void stroke_dark(cairo_t* cr, double width) {
    cairo_set_source_rgb(cr, 0.25, 0.27, 0.30);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

static void no_content_icon(cairo_t* cr) {
    /* Three short grey rules: a column that shows nothing of its own. */
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 4, 5.5 + 3 * i);
        cairo_line_to(cr, 12, 5.5 + 3 * i);
    }
    cairo_set_source_rgb(cr, 0.55, 0.57, 0.60);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

static void page_break_icon(cairo_t* cr) {
    /* Two page edges with a dashed red break between them. */
    cairo_rectangle(cr, 3.5, 1.5, 9, 4.5);
    cairo_rectangle(cr, 3.5, 10, 9, 4.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    stroke_dark(cr, 1);
    const double dash[] = {2, 1.5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 1, 8);
    cairo_line_to(cr, 15, 8);
    cairo_set_source_rgb(cr, 0.80, 0.15, 0.15);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, NULL, 0, 0);
}

static void information_icon(cairo_t* cr) {
    /* A blue disc with a white letter i. */
    cairo_arc(cr, 8, 8, 6.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.20, 0.45, 0.80);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, 8, 4.8, 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, 7, 6.8, 2, 5.5);
    cairo_fill(cr);
}

static void triangle(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.30, 0.32, 0.36);
    cairo_fill(cr);
}

static void expand_collapse_icon(cairo_t* cr) {
    /* An open and a closed outline triangle side by side. */
    triangle(cr, 1.5, 5, 7.5, 5, 4.5, 10);
    triangle(cr, 10, 4.5, 14.5, 7.5, 10, 10.5);
}

static void collapsed_icon(cairo_t* cr) { triangle(cr, 5.5, 3.5, 11.5, 8, 5.5, 12.5); }

static void expanded_icon(cairo_t* cr) { triangle(cr, 3.5, 5.5, 12.5, 5.5, 8, 11.5); }

static void sub_project_icon(cairo_t* cr) {
    /* Two stacked documents: a project consolidated into this one. */
    for (int i = 1; i >= 0; --i) {
        cairo_rectangle(cr, 2.5 + 3 * i, 1.5 + 3 * i, 8, 10);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        stroke_dark(cr, 1);
    }
    cairo_move_to(cr, 7, 8.5);
    cairo_line_to(cr, 12, 8.5);
    cairo_move_to(cr, 7, 11.5);
    cairo_line_to(cr, 11, 11.5);
    stroke_dark(cr, 1);
}

static void task_calendar_icon(cairo_t* cr) {
    /* A calendar leaf with a red top and a grid of days. */
    cairo_rectangle(cr, 2.5, 3.5, 11, 10);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    stroke_dark(cr, 1);
    cairo_rectangle(cr, 3, 4, 10, 2.5);
    cairo_set_source_rgb(cr, 0.80, 0.15, 0.15);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.40, 0.42, 0.46);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            cairo_rectangle(cr, 4 + 2.3 * col, 8 + 2.5 * row, 1.4, 1.4);
            cairo_fill(cr);
        }
}

static void notes_icon(cairo_t* cr) {
    /* A yellow note with a folded corner and lines of text. */
    cairo_move_to(cr, 3.5, 2.5);
    cairo_line_to(cr, 10.5, 2.5);
    cairo_line_to(cr, 12.5, 4.5);
    cairo_line_to(cr, 12.5, 13.5);
    cairo_line_to(cr, 3.5, 13.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.55);
    cairo_fill_preserve(cr);
    stroke_dark(cr, 1);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 5, 6.5 + 2.5 * i);
        cairo_line_to(cr, 11, 6.5 + 2.5 * i);
    }
    stroke_dark(cr, 0.8);
}

/* 1 when the image is written. */
static int write_image(const char* folder, const char* name, int size, void (*draw)(cairo_t*)) {
    cairo_t* cr = new_image(size, size);
    draw(cr);
    return !write_png(cr, folder, name);
}

int main(int argc, char** argv) {
    const char* folder = argc > 1 ? argv[1] : ".";
    return write_image(folder, "HelpIcon.png", 16, help_icon) &&
                   write_image(folder, "Icon128.png", 16, bars_icon) &&
                   write_image(folder, "DateTimeButton.png", 9, date_time_icon) &&
                   write_image(folder, "12hourClock.png", kFace, twelve_hour_clock) &&
                   write_image(folder, "24hourClock.png", kFace, twenty_four_hour_clock) &&
                   write_image(folder, "VRL10.png", 64, update_status_picture) &&
                   write_image(folder, "Icon902.png", 16, no_content_icon) &&
                   write_image(folder, "Icon903.png", 16, page_break_icon) &&
                   write_image(folder, "Icon904.png", 16, information_icon) &&
                   write_image(folder, "Icon905.png", 16, expand_collapse_icon) &&
                   write_image(folder, "Icon906.png", 16, collapsed_icon) &&
                   write_image(folder, "Icon907.png", 16, expanded_icon) &&
                   write_image(folder, "Icon908.png", 16, sub_project_icon) &&
                   write_image(folder, "Icon909.png", 16, task_calendar_icon) &&
                   write_image(folder, "Icon1009.png", 16, notes_icon)
               ? 0
               : 1;
}
