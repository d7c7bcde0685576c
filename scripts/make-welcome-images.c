/* Draws the welcome window's images of resources/images/ with cairo: the window's background
 * (GettingStartedBackground.png, 600 x 400, the size of the window's content), the highlight
 * under a large button while the mouse is over it (RollUnder.png) and the large buttons' icons
 * (WelcomeNewBlank.png, WelcomeNewFromTemplate.png, WelcomeOpenFile.png).
 * The PNGs are committed; run this only to change them:
 *   cc scripts/make-welcome-images.c $(pkg-config --cflags --libs cairo) -lm -o /tmp/make-welcome-images
 *   /tmp/make-welcome-images resources */
#include "cairo-draw.h"

static const double kPaper[3] = {0.99, 0.99, 0.98};
static const double kTeal[3] = {0.043, 0.26, 0.4627};

static void bar(cairo_t* cr, double x, double y, double w, double h, const double c[3], double a) {
    rounded(cr, x, y, w, h, h / 2 < 3 ? h / 2 : 3);
    rgba(cr, c, a);
    cairo_fill(cr);
}

/* A deep blue band across the top with the program's name and a few schedule bars fading to the
 * right; a pale page below it, a hairline above the links and another above the check box. */
static void background(cairo_t* cr, int w, int h) {
    cairo_pattern_t* page = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(page, 0, 0.985, 0.988, 0.992);
    cairo_pattern_add_color_stop_rgb(page, 1, 0.935, 0.945, 0.958);
    cairo_set_source(cr, page);
    cairo_paint(cr);
    cairo_pattern_destroy(page);

    const double band = 96;
    cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, w, band);
    cairo_pattern_add_color_stop_rgb(top, 0, 0.043, 0.26, 0.4627);
    cairo_pattern_add_color_stop_rgb(top, 1, 0.11, 0.42, 0.66);
    cairo_rectangle(cr, 0, 0, w, band);
    cairo_set_source(cr, top);
    cairo_fill(cr);
    cairo_pattern_destroy(top);

    /* Schedule bars with their links, as a Gantt chart shows them. */
    static const double kBars[][3] = {{340, 18, 90}, {410, 34, 70}, {450, 50, 110}, {500, 66, 72}};
    for (int i = 0; i < 4; ++i) {
        const double* b = kBars[i];
        static const double kWhite[3] = {1, 1, 1};
        bar(cr, b[0], b[1], b[2], 9, i == 2 ? kOrange : kWhite, i == 2 ? 0.85 : 0.30 + 0.1 * i);
        if (i < 3) {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, b[0] + b[2] + 0.5, b[1] + 4.5);
            cairo_line_to(cr, b[0] + b[2] + 6.5, b[1] + 4.5);
            cairo_line_to(cr, b[0] + b[2] + 6.5, kBars[i + 1][1] - 1);
            cairo_stroke(cr);
        }
    }
    /* A milestone diamond after the last bar. */
    cairo_save(cr);
    cairo_translate(cr, 588, 70.5);
    cairo_rotate(cr, M_PI / 4);
    cairo_rectangle(cr, -5, -5, 10, 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 27);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 28, 50);
    cairo_show_text(cr, "Vantrel Schedule");
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_move_to(cr, 30, 74);
    cairo_show_text(cr, "Plan the work, the people and the time.");

    /* A soft shadow under the band. */
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, band, 0, band + 8);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.16);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, band, w, 8);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);

    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, kInk[0], kInk[1], kInk[2], 0.12);
    cairo_move_to(cr, 24, 300.5);
    cairo_line_to(cr, w - 24, 300.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 356.5);
    cairo_line_to(cr, w, 356.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 357, w, h - 357);
    cairo_set_source_rgba(cr, kInk[0], kInk[1], kInk[2], 0.035);
    cairo_fill(cr);
}

/* A pale blue rounded tile with a fine border; drawn stretched over the button's bounds. */
static void roll_under(cairo_t* cr, int w, int h) {
    rounded(cr, 1.5, 1.5, w - 3, h - 3, 12);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.90, 0.94, 0.98);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.80, 0.87, 0.95);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    rgba(cr, kTeal, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

/* A sheet of paper with a folded corner. */
static void sheet(cairo_t* cr, double x, double y, double w, double h) {
    const double fold = 14;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w - fold, y);
    cairo_line_to(cr, x + w, y + fold);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    rgb(cr, kPaper);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w - fold, y);
    cairo_line_to(cr, x + w - fold, y + fold);
    cairo_line_to(cr, x + w, y + fold);
    cairo_stroke(cr);
}

static void new_blank(cairo_t* cr, int w, int h) {
    (void)w;
    (void)h;
    sheet(cr, 13, 6, 38, 50);
    /* A plus badge: a new, empty schedule. */
    cairo_arc(cr, 47, 48, 11, 0, 2 * M_PI);
    rgb(cr, kGreen);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 41, 48);
    cairo_line_to(cr, 53, 48);
    cairo_move_to(cr, 47, 42);
    cairo_line_to(cr, 47, 54);
    cairo_stroke(cr);
}

static void new_from_template(cairo_t* cr, int w, int h) {
    (void)w;
    (void)h;
    /* Two sheets, the front one already holding bars. */
    sheet(cr, 7, 4, 36, 46);
    sheet(cr, 19, 12, 38, 48);
    bar(cr, 24, 30, 16, 5, kBlue, 1);
    bar(cr, 32, 38, 14, 5, kBlue, 1);
    bar(cr, 38, 46, 14, 5, kOrange, 1);
    bar(cr, 24, 22, 10, 4, kGrey, 1);
}

static void open_file(cairo_t* cr, int w, int h) {
    (void)w;
    (void)h;
    /* A folder with a schedule sheet sticking out. */
    rounded(cr, 6, 14, 52, 40, 4);
    cairo_set_source_rgb(cr, 0.86, 0.72, 0.40);
    cairo_fill(cr);
    sheet(cr, 16, 6, 32, 36);
    bar(cr, 21, 22, 14, 4, kBlue, 1);
    bar(cr, 27, 29, 14, 4, kBlue, 1);
    cairo_move_to(cr, 4, 26);
    cairo_line_to(cr, 60, 26);
    cairo_line_to(cr, 56, 56);
    cairo_line_to(cr, 8, 56);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.80, 0.45);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

static int write_image(const char* images, const char* name, int w, int h, void (*draw)(cairo_t*, int, int)) {
    cairo_t* cr = new_image(w, h);
    draw(cr, w, h);
    return write_png(cr, images, name);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s RESOURCES-FOLDER\n", argv[0]);
        return 2;
    }
    char images[1024];
    snprintf(images, sizeof images, "%s/images", argv[1]);
    int failed = write_image(images, "GettingStartedBackground.png", 600, 400, background);
    failed |= write_image(images, "RollUnder.png", 160, 150, roll_under);
    failed |= write_image(images, "WelcomeNewBlank.png", 64, 64, new_blank);
    failed |= write_image(images, "WelcomeNewFromTemplate.png", 64, 64, new_from_template);
    failed |= write_image(images, "WelcomeOpenFile.png", 64, 64, open_file);
    return failed;
}
