/* Draws the About box's picture, resources/images/VRL10About.png, with cairo: the program's name
 * over a tall page of schedule bars that the box scrolls through. 360 x 1320: the width of the
 * picture pane of layout 1000 and its height (200) plus the 1,120 pixels the box scrolls. The PNG
 * is committed; run this only to change it:
 * cc scripts/make-about-image.c $(pkg-config --cflags --libs cairo) -lm -o /tmp/make-about-image
 * && /tmp/make-about-image resources/images */
#include "cairo-draw.h"

enum { kWidth = 360, kHeight = 1320, kRow = 22 };

int main(int argc, char** argv) {
    const char* folder = argc > 1 ? argv[1] : ".";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(s);
    cairo_surface_destroy(s);

    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.97, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.86, 0.95);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    /* The name in the first view of the box. */
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 34);
    rgb(cr, kInk);
    cairo_move_to(cr, 24, 92);
    cairo_show_text(cr, "Vantrel");
    cairo_set_font_size(cr, 20);
    rgb(cr, kBlue);
    cairo_move_to(cr, 26, 122);
    cairo_show_text(cr, "Schedule");
    rgb(cr, kOrange);
    cairo_rectangle(cr, 24, 136, 180, 4);
    cairo_fill(cr);

    /* Bars below, each starting where an earlier one ends, with its link. */
    const double* colours[] = {kBlue, kGreen, kOrange};
    double start = 20;
    for (int row = 0; 200 + row * kRow + kRow <= kHeight - 20; ++row) {
        const double y = 200 + row * kRow;
        const double length = 40 + (row * 37) % 90;
        if (start + length > kWidth - 20) start = 20 + (row * 13) % 40;
        rgb(cr, kGrey);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, 0, y + kRow - 0.5);
        cairo_line_to(cr, kWidth, y + kRow - 0.5);
        cairo_stroke(cr);
        rgb(cr, colours[row % 3]);
        rounded(cr, start, y + 5, length, kRow - 10, 3);
        cairo_fill(cr);
        if (row % 7 == 6) {
            /* A milestone. */
            rgb(cr, kInk);
            cairo_move_to(cr, start + length + 8, y + 4);
            cairo_line_to(cr, start + length + 14, y + kRow / 2.0);
            cairo_line_to(cr, start + length + 8, y + kRow - 4);
            cairo_line_to(cr, start + length + 2, y + kRow / 2.0);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        start += length * 0.6;
    }
    return write_png(cr, folder, "VRL10About.png");
}
