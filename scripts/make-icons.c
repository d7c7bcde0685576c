/* Draws the push-button icons and the clock faces of resources/images/ with cairo. The PNGs are committed;
 * run this only to change them: cc scripts/make-icons.c $(pkg-config --cflags --libs cairo) -lm -o
 * /tmp/make-icons /tmp/make-icons resources/images */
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

static int write_image(const char* folder, const char* name, int size, void (*draw)(cairo_t*)) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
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
    return write_image(folder, "HelpIcon.png", 16, help_icon) &&
                   write_image(folder, "Icon128.png", 16, bars_icon) &&
                   write_image(folder, "DateTimeButton.png", 9, date_time_icon) &&
                   write_image(folder, "12hourClock.png", kFace, twelve_hour_clock) &&
                   write_image(folder, "24hourClock.png", kFace, twenty_four_hour_clock) &&
                   write_image(folder, "VRL10.png", 64, update_status_picture)
               ? 0
               : 1;
}
