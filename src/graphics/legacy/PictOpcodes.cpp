/*
 * Plays a version 1 or 2 picture into a cairo context, or just checks it when the context is null.
 * Player::play checks the frame and version, maps the frame onto the destination, and hands
 * opcodes one at a time to Player::opcode until the end opcode or a failure. The handlers consume
 * their data through one Cursor and keep pen, colours, patterns, origin and last shapes in the
 * Player, because later opcodes build on them. The state changes in the same way with and without
 * a context, so a checking pass walks the same bytes as the drawing pass.
 */
#include "graphics/legacy/PictOpcodes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/image/ImageCodec.h"
#include "graphics/legacy/PictData.h"

namespace ZOV {

namespace {

using pict::Colour;
using pict::QDRect;

// The eight colours of the classic colour opcodes; any other value draws black.
Colour ClassicColour(ULong c) {
    switch (c) {
    case 30:
        return {1, 1, 1};
    case 69:
        return {1, 1, 0};
    case 137:
        return {1, 0, 1};
    case 205:
        return {1, 0, 0};
    case 273:
        return {0, 1, 1};
    case 341:
        return {0, 1, 0};
    case 409:
        return {0, 0, 1};
    default:
        return {0, 0, 0};
    }
}

// One Player serves one run over one block, since its state is not reset between runs. A handler
// must consume its data and update the state even when mCr is null, and may touch cairo only when
// it is not.
class Player {
public:
    Player(cairo_t* cr, const unsigned char* b, ULong size) : mCr(cr) { mIn.b = b, mIn.size = size; }

    bool play(const Rectangle& r, std::string* why);

private:
    bool need(ULong n) { return mIn.need(n); }
    bool fail(const char* why) { return mIn.fail(why); }
    unsigned u8() { return mIn.u8(); }
    int s8() { return mIn.s8(); }
    unsigned u16() { return mIn.u16(); }
    int s16() { return mIn.s16(); }
    ULong u32() { return mIn.u32(); }
    bool skip(ULong n) { return mIn.skip(n); }
    bool readRect(QDRect* r) { return mIn.readRect(r); }
    bool readPoint(double* h, double* v) {
        if (!need(4)) return false;
        *v = s16();
        *h = s16();
        return true;
    }
    bool readColour(Colour* c) {
        if (!need(6)) return false;
        c->r = u16() / 65535.0, c->g = u16() / 65535.0, c->b = u16() / 65535.0;
        return true;
    }
    bool readSized(ULong* start, ULong* length) { return mIn.readSized(start, length); }
    // An eight-by-eight pattern of bits: set bits paint the foreground colour, clear ones the
    // background colour.
    struct Pattern {
        unsigned char bits[8];
    };
    bool readPattern(Pattern* p) {
        if (!need(8)) return false;
        for (unsigned char& b : p->bits) b = (unsigned char)u8();
        return true;
    }
    bool opcode(unsigned op);
    bool shape(unsigned op);
    bool text(unsigned op);
    bool bits(unsigned op);
    bool pixPat(unsigned op);

    void setColour(const Colour& c) const { cairo_set_source_rgb(mCr, c.r, c.g, c.b); }
    void setPattern(const Pattern& p) const;
    void appendRegion(const pict::Region& region) const;
    bool drawRegion(int verb, const pict::Region& region);
    void appendShape(int kind, double x, double y, double w, double h, bool closed) const;
    void drawShape(int kind, int verb, const QDRect& r) const;
    void strokeLine(double h1, double v1, double h2, double v2) const;

    cairo_t* mCr;
    pict::Cursor mIn;
    // Version 2 has two-byte opcodes on even offsets; version 1 has one-byte opcodes without
    // padding.
    bool mVersion2 = false;

    Colour mFg, mBg{1, 1, 1};
    // mPenW and mPenH are the pen's size; mPenH0 and mPenV0 are the position from which lines and
    // text carry on.
    double mPenW = 1, mPenH = 1, mPenH0 = 0, mPenV0 = 0;
    // The origin is subtracted from picture coordinates when drawing, not when reading, so
    // remembered rectangles and points follow a later change of origin.
    double mOvalW = 0, mOvalH = 0, mOriginH = 0, mOriginV = 0;
    int mTextSize = 12;
    // Bit 0 is bold and bit 1 italic; the other bits are kept but have no effect.
    unsigned mTextFace = 0;
    QDRect mLast[5];  // the last rectangle of each shape kind, for the "same" opcodes
    pict::Region mLastRegion;
    // Rectangle fills asked for so far by the whole picture, not by one region.
    double mRegionWork = 0;
    // All bits set means plain foreground colour, all clear plain background colour; setPattern
    // takes a short way for both.
    Pattern mPenPat{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    Pattern mFillPat{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    Pattern mBackPat{{0, 0, 0, 0, 0, 0, 0, 0}};
    int mArcStart = 0, mArcSweep = 0;
    std::vector<Point2D> mPoly;
};

constexpr double kMostRegionFills = 4.0 * 1024 * 1024;  // rectangles filled

// These values index mLast and come from an opcode's second digit less 3, so their order must not
// change.
constexpr int kRect = 0, kRRect = 1, kOval = 2, kArc = 3, kPoly = 4;

// Only adds to the current path; the caller clears the path before and strokes or fills after. A
// polygon ignores the rectangle and uses mPoly.
void Player::appendShape(int kind, double x, double y, double w, double h, bool closed) const {
    switch (kind) {
    case kRect:
        cairo_rectangle(mCr, x, y, w, h);
        break;
    case kRRect: {
        // A corner radius is at most half the side: an oval width of 40 in a rectangle 30 wide
        // gives 15, not 20.
        const double rx = std::min(mOvalW / 2, w / 2), ry = std::min(mOvalH / 2, h / 2);
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(mCr, x, y, w, h);
            break;
        }
        const double corners[4][3] = {{x + w - rx, y + ry, -M_PI / 2},
                                      {x + w - rx, y + h - ry, 0},
                                      {x + rx, y + h - ry, M_PI / 2},
                                      {x + rx, y + ry, M_PI}};
        // Without a new sub-path the first arc would be joined by a line to any current point.
        cairo_new_sub_path(mCr);
        for (const auto& c : corners) {
            // Each corner is a quarter of a unit circle stretched to the two radii. Restoring
            // before the stroke keeps the stretch out of the line width.
            cairo_save(mCr);
            cairo_translate(mCr, c[0], c[1]);
            cairo_scale(mCr, rx, ry);
            cairo_arc(mCr, 0, 0, 1, c[2], c[2] + M_PI / 2);
            cairo_restore(mCr);
        }
        cairo_close_path(mCr);
        break;
    }
    case kOval:
        AppendEllipse(mCr, Rectangle(float(x), float(y), float(x + w), float(y + h)));
        break;
    case kArc: {
        // QuickDraw angles run clockwise from twelve o'clock, in degrees.
        const double a1 = (mArcStart - 90) * M_PI / 180, a2 = (mArcStart + mArcSweep - 90) * M_PI / 180;
        cairo_save(mCr);
        cairo_translate(mCr, x + w / 2, y + h / 2);
        cairo_scale(mCr, w / 2, h / 2);
        cairo_new_sub_path(mCr);
        // Starting at the centre makes a filled arc a wedge; a framed one is the curve alone.
        if (closed) cairo_move_to(mCr, 0, 0);
        // cairo_arc raises an end angle that is below the start by full turns, so a negative sweep
        // drawn with it would give the rest of the oval instead.
        if (mArcSweep >= 0)
            cairo_arc(mCr, 0, 0, 1, a1, a2);
        else
            cairo_arc_negative(mCr, 0, 0, 1, a1, a2);
        if (closed) cairo_close_path(mCr);
        cairo_restore(mCr);
        break;
    }
    case kPoly:
        for (size_t i = 0; i < mPoly.size(); ++i) {
            const double px = mPoly[i].x() - mOriginH, py = mPoly[i].y() - mOriginV;
            if (i == 0)
                cairo_move_to(mCr, px, py);
            else
                cairo_line_to(mCr, px, py);
        }
        if (closed) cairo_close_path(mCr);
        break;
    }
}

// Verbs: 0 frame, 1 paint, 2 erase, 3 invert, 4 fill.
void Player::drawShape(int kind, int verb, const QDRect& r) const {
    if (!mCr) return;
    // A polygon comes with an empty rectangle, so the test for an empty shape must leave it out.
    if (kind != kPoly && (r.width() <= 0 || r.height() <= 0)) return;
    cairo_save(mCr);
    cairo_new_path(mCr);
    const double x = r.left - mOriginH, y = r.top - mOriginV, w = r.width(), h = r.height();
    if (verb == 0) {
        // The pen lies inside the shape's outline.
        const double pen = (mPenW + mPenH) / 2;
        if (pen > 0) {
            // A stroke lies half on either side of its path. For a rectangle from 0 to 10 and a
            // pen of 2, the path runs from 1 to 9 and the ink covers 0 to 10. A shape no larger
            // than the pen cannot be inset and is stroked on its own outline, as are arcs and
            // polygons.
            if (kind == kPoly || kind == kArc || w <= pen || h <= pen)
                appendShape(kind, x, y, w, h, false);
            else
                appendShape(kind, x + pen / 2, y + pen / 2, w - pen, h - pen, true);
            setPattern(mPenPat);
            cairo_set_line_width(mCr, pen);
            cairo_stroke(mCr);
        }
        cairo_restore(mCr);
        return;
    }
    appendShape(kind, x, y, w, h, true);
    // Where a polygon crosses itself, areas enclosed twice stay unpainted.
    cairo_set_fill_rule(mCr, CAIRO_FILL_RULE_EVEN_ODD);
    if (verb == 3) {
        // The difference from white turns a component v into 1 - v, so inverting twice restores
        // the picture.
        cairo_set_operator(mCr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_rgb(mCr, 1, 1, 1);
    } else {
        setPattern(verb == 2 ? mBackPat : verb == 4 ? mFillPat : mPenPat);
    }
    cairo_fill(mCr);
    cairo_restore(mCr);
}

// Makes the pattern the cairo source, in the colours current at the time of the call. A later
// change of colour therefore shows in the next shape, with no pattern to rebuild.
void Player::setPattern(const Pattern& p) const {
    bool allSet = true, allClear = true;
    for (unsigned char b : p.bits) allSet = allSet && b == 0xFF, allClear = allClear && b == 0;
    if (allSet || allClear) {
        setColour(allSet ? mFg : mBg);
        return;
    }
    cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    if (cairo_surface_status(cell) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(cell);
        // With no memory for the cell the shape is still drawn, in plain foreground colour.
        setColour(mFg);
        return;
    }
    cairo_surface_flush(cell);
    const uint32_t fg = pict::Argb(mFg), bg = pict::Argb(mBg);
    unsigned char* data = cairo_image_surface_get_data(cell);
    const int stride = cairo_image_surface_get_stride(cell);
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        // The highest bit of a byte is the leftmost pixel.
        for (int x = 0; x < 8; ++x) row[x] = (p.bits[y] & (0x80 >> x)) ? fg : bg;
    }
    cairo_surface_mark_dirty(cell);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell);
    // The cell repeats in picture units, so the pattern grows and shrinks with the picture;
    // nearest filtering keeps its dots sharp.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(mCr, pattern);
    // The context holds its own reference to the pattern, and the pattern one to the cell, so both
    // can be let go here.
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(cell);
}

void Player::appendRegion(const pict::Region& region) const {
    for (const QDRect& q : region.rects)
        cairo_rectangle(mCr, q.left - mOriginH, q.top - mOriginV, q.width(), q.height());
}

// Charges the region to the picture's budget before it looks at mCr, so a picture that would go
// over the limit already fails the check and is not left half drawn.
bool Player::drawRegion(int verb, const pict::Region& region) {
    // The pen is limited to 4 because a frame refills the region for each shift within its reach:
    // a pen of 1 by 1 costs 3 * 3 = 9 fills per rectangle, one of 4 by 4 costs 81.
    const int pw = std::clamp(int(mPenW), 0, 4), ph = std::clamp(int(mPenH), 0, 4);
    // A few bytes can repeat a region of many rectangles: the work a picture may ask for is
    // bounded, in the check as in the drawing.
    mRegionWork += double(region.rects.size()) * (verb == 0 ? (2 * pw + 1) * (2 * ph + 1) : 1);
    if (mRegionWork > kMostRegionFills)
        return fail("the picture's regions ask for more drawing than is allowed");
    if (!mCr || region.rects.empty() || verb > 4) return true;
    cairo_save(mCr);
    cairo_new_path(mCr);
    if (verb == 0) {
        // The frame is the region less the region inset by the pen: the part of it within the
        // pen's reach of its outside.
        if (pw > 0 && ph > 0) {
            // The outer group holds the region filled with the pen pattern; the inner one is cut
            // down to the part the pen does not reach.
            cairo_push_group(mCr);
            appendRegion(region);
            setPattern(mPenPat);
            cairo_fill(mCr);
            cairo_push_group(mCr);
            appendRegion(region);
            cairo_set_source_rgb(mCr, 0, 0, 0);
            cairo_fill(mCr);
            // This operator keeps just what the next fill also covers, so after all the shifts a
            // point is left only if the region covers it in every direction.
            cairo_set_operator(mCr, CAIRO_OPERATOR_DEST_IN);
            for (int dy = -ph; dy <= ph; ++dy)
                for (int dx = -pw; dx <= pw; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    cairo_save(mCr);
                    cairo_translate(mCr, dx, dy);
                    appendRegion(region);
                    // The path survives the restore at its shifted place, and the fill then runs
                    // in the normal coordinates.
                    cairo_restore(mCr);
                    cairo_fill(mCr);
                }
            // Popping a group also brings back the operator set before it was pushed. The cut must
            // therefore be set again for the outer group, and the last paint uses the caller's
            // operator.
            cairo_pattern_t* inside = cairo_pop_group(mCr);
            cairo_set_operator(mCr, CAIRO_OPERATOR_DEST_OUT);
            cairo_set_source(mCr, inside);
            cairo_paint(mCr);
            cairo_pattern_destroy(inside);
            cairo_pop_group_to_source(mCr);
            cairo_paint(mCr);
        }
        cairo_restore(mCr);
        return true;
    }
    appendRegion(region);
    if (verb == 3) {
        cairo_set_operator(mCr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_rgb(mCr, 1, 1, 1);
    } else {
        setPattern(verb == 2 ? mBackPat : verb == 4 ? mFillPat : mPenPat);
    }
    cairo_fill(mCr);
    cairo_restore(mCr);
    return true;
}

bool Player::bits(unsigned op) {
    pict::Bitmap bitmap;
    // Foreground and background are passed now because the colours of a bit map are fixed when it
    // is decoded. On failure no surface is handed out, so there is nothing to free.
    if (!pict::ReadBitsOpcode(mIn, op, mFg, mBg, mCr != nullptr, &bitmap)) return false;
    // No pixels means a checking run: the data were consumed and found whole.
    if (!bitmap.pixels) return true;
    const QDRect &s = bitmap.source, &d = bitmap.destination;
    if (!s.empty() && !d.empty()) {
        cairo_save(mCr);
        cairo_new_path(mCr);
        // The mask is in picture coordinates like the destination, so it must clip before the move
        // and scale to bitmap pixels.
        if (bitmap.masked) {
            appendRegion(bitmap.mask);
            cairo_clip(mCr);
        }
        const double x = d.left - mOriginH, y = d.top - mOriginV;
        cairo_rectangle(mCr, x, y, d.width(), d.height());
        cairo_clip(mCr);
        cairo_translate(mCr, x, y);
        // Maps the source rectangle onto the destination. With bounds from 0, a source from 100 to
        // 150 and a destination 100 wide, the scale is 2 and the shift -100 puts column 100 on the
        // destination's left edge.
        cairo_scale(mCr, d.width() / s.width(), d.height() / s.height());
        cairo_translate(mCr, bitmap.bounds.left - s.left, bitmap.bounds.top - s.top);
        cairo_set_source_surface(mCr, bitmap.pixels, 0, 0);
        // Enlarged pixels stay square blocks, as the bitmap was copied; reduced ones are averaged.
        double ux = 1, uy = 1;
        // Measures one bitmap pixel on the device, so the choice of filter takes in the scale of
        // the picture and of the caller's context as well.
        cairo_user_to_device_distance(mCr, &ux, &uy);
        cairo_pattern_set_filter(cairo_get_source(mCr), std::fabs(ux) >= 1 && std::fabs(uy) >= 1
                                                            ? CAIRO_FILTER_NEAREST
                                                            : CAIRO_FILTER_GOOD);
        cairo_paint(mCr);
        cairo_restore(mCr);
    }
    cairo_surface_destroy(bitmap.pixels);
    return true;
}

bool Player::pixPat(unsigned op) {
    if (!need(2)) return false;
    const unsigned type = u16();
    Pattern* pattern = op == 0x12 ? &mBackPat : op == 0x13 ? &mPenPat : &mFillPat;
    if (type == 1) {
        // A pattern of its own pixels is drawn in its two-colour form.
        if (!readPattern(pattern)) return false;
        return pict::SkipPixPatPixMap(mIn);
    }
    if (type != 2) return fail("a pixel pattern of an unknown kind");
    // The dithered kind is drawn as its colour.
    Colour c;
    // The 8 bytes skipped are the two-colour form, not needed when the colour itself is drawn.
    if (!skip(8) || !readColour(&c)) return false;
    if (op != 0x12) {
        // The all-set pattern below paints in the foreground colour, so the colour has to go
        // there; later shapes and text use it too.
        mFg = c;
        *pattern = Pattern{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    }
    return true;
}

void Player::strokeLine(double h1, double v1, double h2, double v2) const {
    if (!mCr || mPenW <= 0 || mPenH <= 0) return;
    // The QuickDraw pen hangs below and to the right of the line it draws.
    const double dx = mPenW / 2 - mOriginH, dy = mPenH / 2 - mOriginV;
    cairo_save(mCr);
    cairo_new_path(mCr);
    setPattern(mPenPat);
    cairo_set_line_width(mCr, (mPenW + mPenH) / 2);
    // Square caps add half a pen at both ends: a level line from 0 to 5 with a pen of 1 runs from
    // 0.5 to 5.5 and covers 0 to 6, as the hanging pen does.
    cairo_set_line_cap(mCr, CAIRO_LINE_CAP_SQUARE);
    cairo_move_to(mCr, h1 + dx, v1 + dy);
    cairo_line_to(mCr, h2 + dx, v2 + dy);
    cairo_stroke(mCr);
    cairo_restore(mCr);
}

// Splits the opcode into shape, the "same" bit and verb: 0x59 gives 5 - 3 = 2, an oval, with the
// bit set and verb 1, so the last oval's rectangle is painted. Opcodes 0x30 to 0x7F keep the shape
// within 0 to 4. Verbs above 4 are reserved: their data are consumed but nothing is drawn.
bool Player::shape(unsigned op) {
    const int kind = int((op >> 4) & 0x0F) - 3;
    const int verb = int(op & 0x07);
    const bool same = (op & 0x08) != 0;
    const bool reserved = verb > 4;
    if (kind == kPoly) {
        if (same) return true;  // the "same polygon" opcodes carry nothing and are not drawn
        ULong start = 0, length = 0;
        if (!readSized(&start, &length)) return false;
        // Whole points of 4 bytes let the loop below read two words at a time without running past
        // the polygon.
        if ((length - 10) % 4 != 0) return fail("a polygon's size is not a whole number of points");
        if (reserved) return true;
        mPoly.clear();
        // mIn already stands behind the polygon, so a second cursor goes back over its points,
        // past the size word and bounds.
        pict::Cursor points{mIn.b, start + length, start + 10, {}};
        while (points.pos < points.size) {
            // Points are stored with the vertical coordinate first.
            const double v = points.s16(), h = points.s16();
            mPoly.emplace_back(float(h), float(v));
        }
        drawShape(kPoly, verb, QDRect{});
        return true;
    }
    QDRect& last = mLast[kind];
    // A new rectangle is remembered here for a later "same" opcode; with no earlier one the
    // remembered rectangle is empty and draws nothing.
    if (!same && !readRect(&last)) return false;
    // The two angles follow even a "same arc" opcode, which reuses the rectangle alone.
    if (kind == kArc) {
        if (!need(4)) return false;
        const int a = s16(), s = s16();
        if (!reserved) mArcStart = a, mArcSweep = s;
    }
    if (!reserved) drawShape(kind, verb, last);
    return true;
}

// The four opcodes differ in how they give the position: a full point, a step right, a step down,
// or both. Steps count from the start of the last text or the end of the last line, not from where
// the drawn letters ended.
bool Player::text(unsigned op) {
    double h = mPenH0, v = mPenV0;
    switch (op) {
    case 0x28:
        if (!readPoint(&h, &v)) return false;
        break;
    case 0x29:
        if (!need(1)) return false;
        h += u8();
        break;
    case 0x2A:
        if (!need(1)) return false;
        v += u8();
        break;
    default:
        if (!need(2)) return false;
        h += u8();
        v += u8();
        break;
    }
    if (!need(1)) return false;
    const unsigned count = u8();
    if (!need(count)) return false;
    std::string utf8;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned char c = mIn.b[mIn.pos + i];
        // Bytes outside printable ASCII become question marks, since cairo takes UTF-8 and a lone
        // high byte is not valid there.
        utf8 += (c >= 0x20 && c < 0x7F) ? char(c) : '?';
    }
    mIn.pos += count;
    // The position moves in a checking run too, and only once the whole string is known to be
    // there.
    mPenH0 = h, mPenV0 = v;
    if (mCr && !utf8.empty()) {
        cairo_save(mCr);
        cairo_select_font_face(mCr, "Sans",
                               (mTextFace & 2) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               (mTextFace & 1) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(mCr, mTextSize > 0 ? mTextSize : 12);
        setColour(mFg);
        cairo_move_to(mCr, h - mOriginH, v - mOriginV);
        cairo_show_text(mCr, utf8.c_str());
        // Showing text leaves a current point behind it; clearing the path keeps it out of later
        // drawing.
        cairo_new_path(mCr);
        cairo_restore(mCr);
    }
    return true;
}

// Must move past exactly the data of the opcode, because the next one is read where this one
// stops. Unused data are skipped, not ignored.
bool Player::opcode(unsigned op) {
    if (op >= 0x30 && op <= 0x7F) return shape(op);
    switch (op) {
    case 0x00:
        return true;
    // The region is passed over and does not narrow later drawing.
    case 0x01: {  // clip region: its bounding rectangle
        ULong start = 0, length = 0;
        if (!readSized(&start, &length)) return false;
        return true;
    }
    case 0x02:
        return readPattern(&mBackPat);
    case 0x09:
        return readPattern(&mPenPat);
    case 0x0A:
        return readPattern(&mFillPat);
    case 0x10:
        return skip(8);
    case 0x03:
    case 0x05:
    case 0x08:
    case 0x15:
    case 0x16:
        return skip(2);
    case 0x04:
        if (!need(1)) return false;
        mTextFace = u8();
        return true;
    case 0x06:
    case 0x0E:
    case 0x0F:
        if (!need(4)) return false;
        if (op == 0x06) return skip(4);
        (op == 0x0E ? mFg : mBg) = ClassicColour(u32());
        return true;
    case 0x07:
        if (!need(4)) return false;
        // Pen size, oval size and points come with the vertical value first; the origin shift
        // below comes with the horizontal one first.
        mPenH = s16(), mPenW = s16();
        return true;
    case 0x0B:
        if (!need(4)) return false;
        mOvalH = s16(), mOvalW = s16();
        return true;
    case 0x0C:
        if (!need(4)) return false;
        // Shifts add up: two of 10 to the right put the origin at 20.
        mOriginH += s16(), mOriginV += s16();
        return true;
    case 0x0D:
        if (!need(2)) return false;
        mTextSize = s16();
        return true;
    case 0x11:
        return skip(mVersion2 ? 2 : 1);
    case 0x12:
    case 0x13:
    case 0x14:
        return pixPat(op);
    case 0x17:
    case 0x18:
    case 0x19:
    case 0x1C:
    case 0x1E:
        return true;
    case 0x1A:
        return readColour(&mFg);
    case 0x1B:
        return readColour(&mBg);
    case 0x1D:
    case 0x1F:
        return skip(6);
    case 0x20: {
        double h1, v1, h2, v2;
        if (!readPoint(&h1, &v1) || !readPoint(&h2, &v2)) return false;
        strokeLine(h1, v1, h2, v2);
        mPenH0 = h2, mPenV0 = v2;
        return true;
    }
    case 0x21: {
        double h2, v2;
        if (!readPoint(&h2, &v2)) return false;
        strokeLine(mPenH0, mPenV0, h2, v2);
        mPenH0 = h2, mPenV0 = v2;
        return true;
    }
    case 0x22: {
        double h1, v1;
        if (!readPoint(&h1, &v1) || !need(2)) return false;
        // The short forms give the end as signed bytes, -128 to 127, from the start.
        const int dh = s8(), dv = s8();
        strokeLine(h1, v1, h1 + dh, v1 + dv);
        mPenH0 = h1 + dh, mPenV0 = v1 + dv;
        return true;
    }
    case 0x23: {
        if (!need(2)) return false;
        const int dh = s8(), dv = s8();
        strokeLine(mPenH0, mPenV0, mPenH0 + dh, mPenV0 + dv);
        mPenH0 += dh, mPenV0 += dv;
        return true;
    }
    case 0x28:
    case 0x29:
    case 0x2A:
    case 0x2B:
        return text(op);
    case 0x80:
    case 0x81:
    case 0x82:
    case 0x83:
    case 0x84:
        // The region is decoded into the member, so the "same region" opcodes 0x88 to 0x8C can
        // draw it again without data of their own.
        if (!pict::ReadRegion(mIn, &mLastRegion)) return false;
        return drawRegion(int(op - 0x80), mLastRegion);
    case 0x85:
    case 0x86:
    case 0x87: {
        ULong start = 0, length = 0;
        return readSized(&start, &length);
    }
    case 0x88:
    case 0x89:
    case 0x8A:
    case 0x8B:
    case 0x8C:
        return drawRegion(int(op - 0x88), mLastRegion);
    case 0x90:
    case 0x91:
    case 0x98:
    case 0x99:
    case 0x9A:
    case 0x9B:
        return bits(op);
    case 0xA0:
        return skip(2);
    case 0xA1:
        // Covers the kind word and the size word together, so the size can be read without a
        // further test.
        if (!need(4)) return false;
        mIn.pos += 2;
        return skip(u16());
    case 0x0C00:
        return skip(24);
    default:
        break;
    }
    // Reserved opcodes carry data whose length their range gives.
    if ((op >= 0x24 && op <= 0x27) || (op >= 0x2C && op <= 0x2F) || (op >= 0x92 && op <= 0x97) ||
        (op >= 0x9C && op <= 0x9F) || (op >= 0xA2 && op <= 0xAF)) {
        if (!need(2)) return false;
        return skip(u16());
    }
    // Only 0x8D to 0x8F get here; the switch has handled the lower ones.
    if (op >= 0x88 && op <= 0x8F) return true;
    if (op >= 0xB0 && op <= 0xCF) return true;
    if (op >= 0x8000 && op <= 0x80FF) return true;
    if ((op >= 0xD0 && op <= 0xFE) || op >= 0x8100) {
        // The length takes 32 bits here, and skip compares it with the bytes left before moving.
        if (!need(4)) return false;
        return skip(u32());
    }
    // The high byte is the data length in words: 0x0200 skips 4 bytes.
    if (op >= 0x0100 && op <= 0x7FFF) return skip(ULong(op >> 8) * 2);
    return fail("an unknown opcode");
}

bool Player::play(const Rectangle& r, std::string* why) {
    auto out = [&](bool ok) {
        if (!ok && why) *why = mIn.why.empty() ? "the picture is broken" : mIn.why;
        return ok;
    };
    // Twelve bytes are the size word, the frame and the first two bytes of the version, so the
    // reads up to there need no further test.
    if (mIn.size < 12) return out(fail("the block is shorter than a picture header"));
    mIn.pos = 2;
    QDRect frame;
    readRect(&frame);
    if (frame.width() < 1 || frame.height() < 1 || frame.width() > kMaxPictureSide ||
        frame.height() > kMaxPictureSide)
        return out(fail("the picture's frame is empty or larger than 30000 x 30000"));
    // Version 1 is marked by the bytes 0x11 0x01, version 2 by the words 0x0011 and 0x02FF.
    if (mIn.b[10] == 0x11 && mIn.b[11] == 0x01) {
        mIn.pos = 12;
    } else if (mIn.size >= 14 && mIn.b[10] == 0x00 && mIn.b[11] == 0x11 && mIn.b[12] == 0x02 &&
               mIn.b[13] == 0xFF) {
        mVersion2 = true;
        mIn.pos = 14;
    } else {
        return out(fail("the block is not a picture of version 1 or 2"));
    }
    if (mCr) {
        // The transforms apply in reverse order: the frame's corner moves to zero, is scaled, and
        // then lands on the destination. A frame from -20 to 80 in a destination 200 wide is
        // scaled by 2, and -20 falls on its left edge.
        cairo_save(mCr);
        cairo_rectangle(mCr, r.minX(), r.minY(), r.width(), r.height());
        cairo_clip(mCr);
        cairo_new_path(mCr);
        cairo_translate(mCr, r.minX(), r.minY());
        cairo_scale(mCr, r.width() / frame.width(), r.height() / frame.height());
        cairo_translate(mCr, -frame.left, -frame.top);
    }
    bool ok = false;
    for (;;) {
        // Data of odd length are followed by a padding byte in version 2.
        if (mVersion2 && (mIn.pos & 1)) mIn.pos++;
        // The position must be compared first: padding can carry it one past the end of a block of
        // odd size, and the subtraction in need would then wrap round.
        if (mIn.pos >= mIn.size || !need(mVersion2 ? 2 : 1)) {
            // Cursor::fail keeps the first reason, so this one shows only if nothing failed
            // before.
            fail("the picture ends without its end opcode");
            break;
        }
        const unsigned op = mVersion2 ? u16() : u8();
        // The end opcode has the same value in both versions; whatever follows it is ignored.
        if (op == 0xFF) {
            ok = true;
            break;
        }
        if (!opcode(op)) break;
    }
    // Runs after a failure too, so the caller gets the context back with its own clip and
    // transform.
    if (mCr) cairo_restore(mCr);
    return out(ok);
}

}  // namespace

bool PlayPictOpcodes(cairo_t* cr, const unsigned char* block, ULong size, const Rectangle& r,
                     std::string* why) {
    // A null block gives false without a reason in why.
    if (!block) return false;
    // A fresh Player per call means the drawing pass starts from the same state as the checking
    // pass before it.
    Player player(cr, block, size);
    return player.play(r, why);
}

}  // namespace ZOV
