/* Draws the activity information form's icons, resources/images/Info_Info.png (the form),
 * Info_Notes.png (a notes or text cell), Info_Link.png (a hyperlink cell) and Info_Picture.png (an
 * empty picture cell), 16 x 16, with cairo. The PNGs are committed; run this only to change them:
 * cc scripts/make-info-images.c $(pkg-config --cflags --libs cairo) -lm -o /tmp/make-info-images
 * && /tmp/make-info-images resources/images */
#include "cairo-draw.h"

/* A round blue badge with a white "i". */
static void info_icon(cairo_t* cr) {
    rgb(cr, kBlue);
    cairo_arc(cr, 8, 8, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, 8, 4.6, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, 6.9, 6.8, 2.2, 5.6);
    cairo_fill(cr);
}

/* A sheet with a folded corner and three lines of text. */
static void notes_icon(cairo_t* cr) {
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 3.5, 1.5);
    cairo_line_to(cr, 10.5, 1.5);
    cairo_line_to(cr, 13.5, 4.5);
    cairo_line_to(cr, 13.5, 14.5);
    cairo_line_to(cr, 3.5, 14.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 0.88);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_stroke(cr);
    cairo_move_to(cr, 10.5, 1.5);
    cairo_line_to(cr, 10.5, 4.5);
    cairo_line_to(cr, 13.5, 4.5);
    cairo_stroke(cr);
    rgb(cr, kGrey);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 5.5, 7.5 + 2.5 * i);
        cairo_line_to(cr, 11.5, 7.5 + 2.5 * i);
    }
    cairo_stroke(cr);
}

/* Two chain links at a slant. */
static void link_icon(cairo_t* cr) {
    cairo_set_line_width(cr, 1.8);
    rgb(cr, kBlue);
    cairo_translate(cr, 8, 8);
    cairo_rotate(cr, -M_PI / 4);
    rounded(cr, -6.5, -2.2, 7.5, 4.4, 2.2);
    cairo_stroke(cr);
    rgb(cr, kGreen);
    rounded(cr, -1, -2.2, 7.5, 4.4, 2.2);
    cairo_stroke(cr);
}

/* A framed landscape: a sun over two hills. */
static void picture_icon(cairo_t* cr) {
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 1.5, 2.5, 13, 11);
    cairo_set_source_rgb(cr, 0.86, 0.93, 1);
    cairo_fill_preserve(cr);
    rgb(cr, kInk);
    cairo_stroke(cr);
    rgb(cr, kOrange);
    cairo_arc(cr, 11, 6, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    rgb(cr, kGreen);
    cairo_move_to(cr, 2, 13);
    cairo_line_to(cr, 6, 7.5);
    cairo_line_to(cr, 9, 11);
    cairo_line_to(cr, 11, 9);
    cairo_line_to(cr, 14, 13);
    cairo_close_path(cr);
    cairo_fill(cr);
}

int main(int argc, char** argv) {
    const char* folder = argc > 1 ? argv[1] : ".";
    struct {
        const char* name;
        void (*draw)(cairo_t*);
    } const icons[] = {{"Info_Info.png", info_icon},
                       {"Info_Notes.png", notes_icon},
                       {"Info_Link.png", link_icon},
                       {"Info_Picture.png", picture_icon}};
    int failed = 0;
    for (unsigned i = 0; i < sizeof icons / sizeof icons[0]; ++i) {
        cairo_t* cr = new_image(16, 16);
        icons[i].draw(cr);
        failed |= write_png(cr, folder, icons[i].name);
    }
    return failed;
}
