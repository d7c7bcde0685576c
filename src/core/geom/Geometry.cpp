/*
 * Computes on 16-bit rectangles, points, cell grids and bit arrays with plain functions that keep
 * no state between calls. Rectangles are half-open: the left and top edges belong to them, the
 * right and bottom edges do not, so a width is simply right - left. LOCATE_RECT moves through
 * OFFSET_RECT, and the aligning and centring functions build on it; mapping and unit conversion
 * round with RND_DIV. Coordinates are narrowed back to Int, so results must stay within its range.
 */
#include "core/geom/Geometry.h"

#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

Int width(const Rect& r) { return Int(r.right - r.left); }
Int height(const Rect& r) { return Int(r.bottom - r.top); }

}  // namespace

// The arguments run left, top, right, bottom, while a braced Rect runs top, left, bottom, right;
// mixing the two up compiles without complaint.
void Set_Rect(Rect* r, Int left, Int top, Int right, Int bottom) {
    if (!r) return;
    r->top = top;
    r->left = left;
    r->bottom = bottom;
    r->right = right;
}

bool Empty_Rect(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

bool Equal_Rect(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

bool EQUAL_PT(Point p, Point q) { return p.v == q.v && p.h == q.h; }

// Because right and bottom are excluded, a point on the line between two adjoining rectangles
// belongs to just one of them.
bool PT_IN_RECT(Point p, const Rect& r) {
    return r.left <= p.h && p.h < r.right && r.top <= p.v && p.v < r.bottom;
}

void OFFSET_POINT(Point* p, Int dh, Int dv) {
    if (!p) return;
    p->h = Int(p->h + dh);
    p->v = Int(p->v + dv);
}

void OFFSET_RECT(Rect* r, Int dh, Int dv) {
    if (!r) return;
    r->left = Int(r->left + dh);
    r->right = Int(r->right + dh);
    r->top = Int(r->top + dv);
    r->bottom = Int(r->bottom + dv);
}

void INSET_RECT(Rect* r, Int dh, Int dv) { INSET_RECT(r, dh, dv, dh, dv); }

// Negative amounts enlarge the rectangle. Amounts larger than its size let the edges cross, which
// Empty_Rect then reports as empty.
void INSET_RECT(Rect* r, Int dl, Int dt, Int dr, Int db) {
    if (!r) return;
    r->left = Int(r->left + dl);
    r->top = Int(r->top + dt);
    r->right = Int(r->right - dr);
    r->bottom = Int(r->bottom - db);
}

// The result is built in a local first, so out may point to a or b. Rectangles that merely touch
// share no point: they give false and NullRect.
bool SECT_RECT(const Rect& a, const Rect& b, Rect* out) {
    Rect s{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
           std::min(a.right, b.right)};
    const bool meets = !Empty_Rect(s);
    if (!meets) s = NullRect;
    if (out) *out = s;
    return meets;
}

// Empty rectangles are not left out: NullRect joined with 10..20 in both directions gives 0..20.
Rect ENCLOSING_RECT(const Rect& a, const Rect& b) {
    return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
            std::max(a.right, b.right)};
}

void LOCATE_RECT(Rect* r, Int h, Int v) {
    if (!r) return;
    OFFSET_RECT(r, Int(h - r->left), Int(v - r->top));
}

// Shifts the whole rectangle, so its size is kept; a side already far enough right or down is not
// touched.
void MIN_LOCATE_RECT(Rect* r, Int h, Int v) {
    if (!r) return;
    if (r->left < h) OFFSET_RECT(r, Int(h - r->left), 0);
    if (r->top < v) OFFSET_RECT(r, 0, Int(v - r->top));
}

void MAX_LOCATE_RECT(Rect* r, Int h, Int v) {
    if (!r) return;
    if (r->right > h) OFFSET_RECT(r, Int(h - r->right), 0);
    if (r->bottom > v) OFFSET_RECT(r, 0, Int(v - r->bottom));
}

bool RECT_IN_RECT(const Rect& a, const Rect& b, bool horizontal, bool vertical) {
    if (horizontal && (a.left < b.left || a.right > b.right)) return false;
    if (vertical && (a.top < b.top || a.bottom > b.bottom)) return false;
    return true;
}

// The two bytes of code act independently, since each switch passes on the other direction's
// current position. 0x0103 centres horizontally (low byte 3) and aligns the tops (high byte 1).
Rect ALIGN_RECT(const Rect& reference, const Rect& r, Int code) {
    Rect out = r;
    switch (code & 0xFF) {
    case 1:
        LOCATE_RECT(&out, reference.left, out.top);
        break;
    case 2:
        LOCATE_RECT(&out, Int(reference.right - width(r)), out.top);
        break;
    case 3:
        // Both halves are truncated separately, so the result can differ by a pixel from
        // CENTER_RECT: a width of 5 in 0..10 gives left 5 - 2 = 3 here, but 5 / 2 = 2 there.
        LOCATE_RECT(&out, Int((reference.left + reference.right) / 2 - width(r) / 2), out.top);
        break;
    default:
        break;
    }
    switch ((code >> 8) & 0xFF) {
    case 1:
        LOCATE_RECT(&out, out.left, reference.top);
        break;
    case 2:
        LOCATE_RECT(&out, out.left, Int(reference.bottom - height(r)));
        break;
    case 3:
        LOCATE_RECT(&out, out.left, Int((reference.top + reference.bottom) / 2 - height(r) / 2));
        break;
    default:
        break;
    }
    return out;
}

Rect CENTER_RECT(const Rect& r, const Rect& frame) {
    Rect out = r;
    LOCATE_RECT(&out, Int(frame.left + (width(frame) - width(r)) / 2),
                Int(frame.top + (height(frame) - height(r)) / 2));
    return out;
}

Rect PROPORTION_RECT(const Rect& r, const Rect& box, Int enlarge) {
    // An empty box would make the divisors below zero or negative.
    if (Empty_Rect(box)) return NullRect;
    const double W = width(box), H = height(box);
    double w = width(r), h = height(r);
    // The larger ratio decides, so that both sides fit. A 200 x 50 rectangle in a 100 x 50 box has
    // ratios 2 and 1; dividing by 2 gives 100 x 25, placed 12 below the top.
    const double s = std::max(w / W, h / H);
    // s of 0 (a rectangle without size) cannot be scaled up.
    if (s > 1.0 || (s > 0.0 && s < 1.0 && enlarge == 1)) {
        w /= s;
        h /= s;
    }
    const Long tw = Long(std::trunc(w)), th = Long(std::trunc(h));
    Rect out;
    out.left = Int(box.left + (Long(W) - tw) / 2);
    out.top = Int(box.top + (Long(H) - th) / 2);
    out.right = Int(out.left + tw);
    out.bottom = Int(out.top + th);
    return out;
}

// Scales the distance from the left and top of from to the size of to. With from 0..10 and to
// 100..300, 5 becomes 5 x 200 / 10 + 100 = 200. A from without width or height does not fail, as
// RND_DIV returns the product undivided.
void MAP_POINT(Point p, const Rect& from, const Rect& to, Point* out) {
    if (!out) return;
    const Long h =
        RND_DIV(Long(p.h - from.left) * Long(to.right - to.left), Long(from.right - from.left)) + to.left;
    const Long v =
        RND_DIV(Long(p.v - from.top) * Long(to.bottom - to.top), Long(from.bottom - from.top)) + to.top;
    out->h = Int(h);
    out->v = Int(v);
}

void MAP_RECT(const Rect& r, const Rect& from, const Rect& to, Rect* out) {
    if (!out) return;
    // Point is written v first, then h. MAP_POINT takes its point by value, so each corner can be
    // overwritten in place.
    Point tl{r.top, r.left}, br{r.bottom, r.right};
    MAP_POINT(tl, from, to, &tl);
    MAP_POINT(br, from, to, &br);
    *out = {tl.v, tl.h, br.v, br.h};
}

// Works in hundredths, adds 50 or -49 and truncates. 5 / 2 goes 250, 300, 3; -5 / 2 goes -250,
// -299, -2. The -49 is what keeps a negative half from reaching the next number down.
Long RND_DIV(Long a, Long b) {
    if (b == 0) return a;
    const bool sameSign = (a >= 0) == (b >= 0);
    const Long c = sameSign ? 50 : -49;
    // At this limit the product is 2100000000, still within 32 bits. The absolute value is taken
    // in 64 bits because the smallest Long has no positive counterpart in 32.
    if (std::abs(int64_t(a)) <= 21000000) return (a * 100 / b + c) / 100;
    // a x 100 would overflow 32 bits.
    const double q = std::trunc((double(a) * 100.0 / double(b) + c) / 100.0);
    // Converting a double outside the range of Long is undefined, so the quotient is clamped
    // first: -2147483648 / -1 returns MaxL.
    if (q >= double(MaxL)) return MaxL;
    if (q <= -2147483648.0) return Long(-2147483647 - 1);
    return Long(q);
}

// Parts have the truncated size, so a remainder stays uncovered at the end: 100 in 3 parts gives
// 33 each, and part 3 ends at 99. Invalid arguments leave out unchanged; i is not checked against
// n.
void Get_Fraction_Rect(const Rect* r, Rect* out, Int i, Int n, Int direction) {
    if (!r || !out || i < 1 || n < 1) return;
    *out = *r;
    if (direction == 2) {
        const Long size = height(*r) / n;
        out->top = Int(r->top + (i - 1) * size);
        out->bottom = Int(out->top + size);
    } else {
        const Long size = width(*r) / n;
        out->left = Int(r->left + (i - 1) * size);
        out->right = Int(out->left + size);
    }
}

void Get_Rect_Hdl(Int h, Int v, Rect* out) { Set_Rect(out, Int(h - 3), Int(v - 3), Int(h + 4), Int(v + 4)); }

// The caller's array needs room for the hit area plus the handles, n + 1 entries for n from 0 to
// 8.
void GET_RECT_HANDLES(const Rect& r, Int n, Rect* out) {
    if (!out) return;
    const Int T = r.top, L = r.left, B = r.bottom, R = r.right;
    out[0] = {Int(T - 3), Int(L - 3), Int(B + 3), Int(R + 3)};
    // The last pixel inside is at edge - 1, hence the - 1: for 0..11 the middle is pixel 5, and
    // its handle spans 2..9.
    const Int mv = Int((T + B - 1) / 2), mh = Int((L + R - 1) / 2);
    // A handle on a left or top edge spans edge - 3 .. edge + 4, on a right or bottom edge edge - 4 .. edge
    // + 3.
    auto lo = [](Int e) { return Int(e - 3); };
    auto hiOf = [](Int e) { return Int(e + 4); };
    auto lo2 = [](Int e) { return Int(e - 4); };
    auto hi2 = [](Int e) { return Int(e + 3); };
    const Rect handles[8] = {
        {lo(T), lo(L), hiOf(T), hiOf(L)},   {lo(T), lo2(R), hiOf(T), hi2(R)},
        {lo2(B), lo(L), hi2(B), hiOf(L)},   {lo2(B), lo2(R), hi2(B), hi2(R)},
        {lo(mv), lo(L), hiOf(mv), hiOf(L)}, {lo(mv), lo2(R), hiOf(mv), hi2(R)},
        {lo(T), lo(mh), hiOf(T), hiOf(mh)}, {lo2(B), lo(mh), hi2(B), hiOf(mh)},
    };
    const Int count = std::clamp<Int>(n, 0, 8);
    for (Int i = 0; i < count; ++i) out[i + 1] = handles[i];
}

// The count is limited to 8 handles, so nine areas are enough. On false, *handle keeps its old
// value.
bool ANALYZE_RECT_POINT(Point p, const Rect& r, Int n, Int* handle) {
    if (n < 1) return false;
    Rect areas[9];
    GET_RECT_HANDLES(r, n, areas);
    if (!PT_IN_RECT(p, areas[0])) return false;
    Int hit = 0;
    const Int count = std::min<Int>(n, 8);
    // Stops at the first hit. Where handles of a small rectangle overlap, the corners win over the
    // edge middles because they have lower numbers.
    for (Int i = 1; i <= count && hit == 0; ++i)
        if (PT_IN_RECT(p, areas[i])) hit = i;
    if (handle) *handle = hit;
    return true;
}

// Uses the polar form a x b / sqrt((b cos t)^2 + (a sin t)^2). For a 20 x 10 rectangle, a point
// straight to the right gives 10 x 5 / 5 = 10. The arctangent loses the quadrant, which does not
// matter as the ellipse is symmetric. The centre itself counts as angle 0, and a flat rectangle
// gives 0.
Double RADIUS_OF_ELLIPSE(Point p, const Rect& r) {
    const Long cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    const double dx = std::round(double(p.h - cx)), dy = std::round(double(p.v - cy));
    double t = 0.0;
    if (dx != 0.0)
        t = std::atan(dy / dx);
    else if (dy != 0.0)
        t = M_PI / 2.0;
    const double c = std::cos(t), s = std::sin(t);
    const double d = std::sqrt(b * b * c * c + a * a * s * s);
    return d > 0.0 ? a * b / d : 0.0;
}

bool PT_IN_ELLIPSE(Point p, const Rect& r) {
    if (!PT_IN_RECT(p, r)) return false;
    const Long cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const double dist = std::round(std::hypot(double(p.h - cx), double(p.v - cy)));
    // The comparison is strict on whole numbers: in a 20 x 20 rectangle at the origin, (19, 10) at
    // distance 9 is inside, while (0, 10) at distance 10 is not.
    return dist < std::trunc(RADIUS_OF_ELLIPSE(p, r));
}

bool PT_ON_LINE(Int x1, Int y1, Int x2, Int y2, Point p, Int tolerance) {
    const Long h = p.h, v = p.v;
    // Limits the test to the segment's own box plus the tolerance; the distance below is measured
    // to the endless line.
    if (h < std::min(x1, x2) - tolerance || h > std::max(x1, x2) + tolerance ||
        v < std::min(y1, y2) - tolerance || v > std::max(y1, y2) + tolerance)
        return false;
    // Must come before the slope, which would divide by zero for a vertical line.
    if (x1 == x2) return std::abs(h - x2) <= tolerance;
    if (y1 == y2) return std::abs(v - y2) <= tolerance;
    const double m = double(y2 - y1) / double(x2 - x1);
    // The foot of the perpendicular from the point. For the line (0, 0) to (10, 10) and h 6, v 4
    // it is (5, 5); the distance 1.41 rounds to 1.
    const double xf = (h + m * (v - y1) + m * m * x1) / (1.0 + m * m);
    const double yf = y1 + m * (xf - x1);
    const double dist = std::round(std::hypot(h - xf, v - yf));
    W_Bug_Dbl("X, Y: ", xf, yf, 2);
    W_Bug("dist = ", Long(dist));
    return dist <= tolerance;
}

// In 4 columns and 3 rows, column 2 of row 3 is cell 2 + 4 x 2 = 10, or 3 + 3 x 1 = 6 with order
// 2.
Int CELLNUM_FROM_CORDS(Int column, Int row, Int columns, Int rows, Int order) {
    if (order == 2) return Int(row + rows * (column - 1));
    return Int(column + columns * (row - 1));
}

// Reverses CELLNUM_FROM_CORDS; a count below 1 along the numbering gives 0 for both results.
void COORDS_FROM_CELLNUM(Int cell, Int columns, Int rows, Int* column, Int* row, Int order) {
    // "major" is the count along which cells are numbered first.
    const Int major = order == 2 ? rows : columns;
    Int first = 0, second = 0;
    if (major >= 1) {
        // Remainder 0 means the last cell of a line, not the start of the next: with 4 columns,
        // cell 8 is column 4 of row 2, and cell 10 is column 2 of row 3.
        const Int q = Int(cell / major), c = Int(cell % major);
        first = c != 0 ? c : major;
        second = c != 0 ? Int(q + 1) : q;
    }
    if (order == 2) std::swap(first, second);
    if (column) *column = first;
    if (row) *row = second;
}

bool FIND_CELL_POS(Point p, const Rect& r, Int width, Int height, Int* column, Int* row) {
    Int c = 0, w = 0;
    const bool in = width >= 1 && height >= 1 && PT_IN_RECT(p, r);
    if (in) {
        // The - 1 gives a shared border line to the cell before it: with width 10 from 0, pixel 10
        // is column 1 and pixel 11 column 2.
        c = Int((p.h - 1 - r.left) / width + 1);
        w = Int((p.v - 1 - r.top) / height + 1);
    }
    if (column) *column = c;
    if (row) *row = w;
    return in;
}

// With width 10 from 0, column 1 spans 0..11 and column 2 spans 10..21, so both contain pixel 10.
// Inset, column 2 is 11..20.
Rect CELL_POS_RECT(const Rect& r, Int width, Int height, Int column, Int row, bool inset) {
    const Long x = r.left + (column - 1) * width, y = r.top + (row - 1) * height;
    if (inset) return {Int(y + 1), Int(x + 1), Int(y + height), Int(x + width)};
    return {Int(y), Int(x), Int(y + height + 1), Int(x + width + 1)};
}

Int PIXELS_FROM_RES_UNITS100(Int resolution, Long units) {
    return Int(RND_DIV(Long(resolution) * cNumLib::NumLib_Inches_From_Intl_Units(units), 100));
}

Int UNITS100_FROM_PIXELS(Int resolution, Long pixels) {
    // Scaling by 100 before the division keeps the fraction: 36 pixels at 72 per inch give 50
    // hundredths.
    return Int(cNumLib::NumLib_Intl_Units_From_Inches(RND_DIV(pixels * 100, resolution)));
}

void Closest_Perfect_Square(Long n, Long* out) {
    if (!out) return;
    if (n <= 0) {
        *out = 0;
        return;
    }
    // The floating-point root is only a first estimate, which the loops correct. They multiply in
    // 64 bits because 46341 squared already exceeds 32.
    Long s = Long(std::sqrt(double(n)));
    while (int64_t(s) * s > n) --s;
    while (int64_t(s + 1) * (s + 1) <= n) ++s;
    *out = s;
}

void CLR_BYTES(void* p, Long n) {
    if (p && n >= 1) std::memset(p, 0, size_t(n));
}

// Bit 10 is in byte 1 under mask 0x20. The array's length is unknown here, so the caller must keep
// n within it.
void BIT_SET(char* bits, Long n, bool on) {
    if (!bits || n < 0) return;
    const auto mask = char(0x80u >> (n % 8));
    if (on)
        bits[n / 8] = char(bits[n / 8] | mask);
    else
        bits[n / 8] = char(bits[n / 8] & ~mask);
}

bool BIT_TST(const char* bits, Long n) {
    if (!bits || n < 0) return false;
    return (uint8_t(bits[n / 8]) & (0x80u >> (n % 8))) != 0;
}
