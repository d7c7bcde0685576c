// Rectangle and point arithmetic on the 16-bit Rect and Point, grab handles, ellipses, lines,
// grids of equal cells, rounded division and units at a screen resolution.
// Right and bottom edges lie outside a rectangle; it is empty when left >= right or top >= bottom.
#pragma once

#include "core/cTypes.h"

inline constexpr Point NullPoint{0, 0};
inline constexpr Rect NullRect{0, 0, 0, 0};
inline constexpr Rect InfiniteRect{-32767, -32767, 32767, 32767};
// The screen resolution in pixels per inch, and the points per inch of page arithmetic.
inline constexpr Int iScrnRes = 72;

void Set_Rect(Rect* r, Int left, Int top, Int right, Int bottom);
bool Empty_Rect(const Rect& r);
bool Equal_Rect(const Rect& a, const Rect& b);
bool EQUAL_PT(Point p, Point q);
bool PT_IN_RECT(Point p, const Rect& r);
void OFFSET_POINT(Point* p, Int dh, Int dv);
void OFFSET_RECT(Rect* r, Int dh, Int dv);
void INSET_RECT(Rect* r, Int dh, Int dv);
void INSET_RECT(Rect* r, Int dl, Int dt, Int dr, Int db);
// The intersection into out (which may be null); true when it is not empty.
bool SECT_RECT(const Rect& a, const Rect& b, Rect* out);
Rect ENCLOSING_RECT(const Rect& a, const Rect& b);
// Moves r so that its left is h and its top v.
void LOCATE_RECT(Rect* r, Int h, Int v);
// Moves r right and down so that left >= h and top >= v.
void MIN_LOCATE_RECT(Rect* r, Int h, Int v);
// Moves r left and up so that right <= h and bottom <= v.
void MAX_LOCATE_RECT(Rect* r, Int h, Int v);
// a lies within b in the dimensions asked for; edges may coincide.
bool RECT_IN_RECT(const Rect& a, const Rect& b, bool horizontal, bool vertical);
// r moved against reference; low byte of code: 1 left edges, 2 right edges, 3 centred;
// high byte: 1 tops, 2 bottoms, 3 centred; other values leave that direction.
Rect ALIGN_RECT(const Rect& reference, const Rect& r, Int code);
Rect CENTER_RECT(const Rect& r, const Rect& frame);
// r scaled by one factor to fit box, centred in it; enlarged only when enlarge is 1.
Rect PROPORTION_RECT(const Rect& r, const Rect& box, Int enlarge);
void MAP_POINT(Point p, const Rect& from, const Rect& to, Point* out);
void MAP_RECT(const Rect& r, const Rect& from, const Rect& to, Rect* out);

// a / b rounded, halves upward (5/2 = 3, -5/2 = -2); b = 0 gives a.
Long RND_DIV(Long a, Long b);

// Part i of n equal parts of r: direction 2 splits vertically, any other horizontally.
void Get_Fraction_Rect(const Rect* r, Rect* out, Int i, Int n, Int direction);
// The 7 x 7 grab-handle square around (h, v).
void Get_Rect_Hdl(Int h, Int v, Rect* out);
// out[0] the hit area, out[1..n] the grab handles (n at most 8): corners top-left, top-right,
// bottom-left, bottom-right, then the middles of the left, right, top and bottom edges.
void GET_RECT_HANDLES(const Rect& r, Int n, Rect* out);
// False when n < 1 or p is outside the hit area; else true with *handle = the first handle
// hit (1..n), or 0 when none is.
bool ANALYZE_RECT_POINT(Point p, const Rect& r, Int n, Int* handle);
// Radius of the ellipse inscribed in r in the direction of p from its centre.
Double RADIUS_OF_ELLIPSE(Point p, const Rect& r);
bool PT_IN_ELLIPSE(Point p, const Rect& r);
bool PT_ON_LINE(Int x1, Int y1, Int x2, Int y2, Point p, Int tolerance);

// Grids of equal cells, numbered from 1; order 2 counts down the columns, any other along the rows.
Int CELLNUM_FROM_CORDS(Int column, Int row, Int columns, Int rows, Int order);
void COORDS_FROM_CELLNUM(Int cell, Int columns, Int rows, Int* column, Int* row, Int order);
bool FIND_CELL_POS(Point p, const Rect& r, Int width, Int height, Int* column, Int* row);
// The cell's rectangle, one pixel larger than the cell so neighbours share their border line;
// with inset, the inside of that border.
Rect CELL_POS_RECT(const Rect& r, Int width, Int height, Int column, Int row, bool inset);

// Units in hundredths of the display unit at a resolution in pixels per inch.
Int PIXELS_FROM_RES_UNITS100(Int resolution, Long units);
Int UNITS100_FROM_PIXELS(Int resolution, Long pixels);
// out = the whole part of the square root of n.
void Closest_Perfect_Square(Long n, Long* out);

// Bit arrays: bit n is in byte n / 8 under the mask 0x80 >> (n mod 8).
void CLR_BYTES(void* p, Long n);
void BIT_SET(char* bits, Long n, bool on);
bool BIT_TST(const char* bits, Long n);
