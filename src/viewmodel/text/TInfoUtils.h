// Helpers of text-attribute records: set all fields at once, the application's default
// attributes and the record of unset fields.
#pragma once

#include "core/color/cZOVColor.h"
#include "core/stream/rTInfo.h"

// The application's default text size in points.
inline constexpr Int kDefaultTextSize = 12;

// Clears t, then sets the fields given; line spacing becomes 0 (single).
inline void SET_TInfo(rTInfo& t, Int font, Int size, Char style, Int hAlign, Char vAlign,
                      const cZOVColor& color) {
    t = rTInfo();
    t.font = font;
    t.size = size;
    t.style = style;
    t.hAlign = hAlign;
    t.vAlign = vAlign;
    t.lineSpacing = 0;
    t.color = color;
}

inline rTInfo Make_TInfo(Int font, Int size, Char style, Int hAlign, Char vAlign, const cZOVColor& color) {
    rTInfo t;
    SET_TInfo(t, font, size, style, hAlign, vAlign, color);
    return t;
}

// Font 0 (the document's default font), the default size, plain, left, top, black.
inline rTInfo Default_TInfo() { return Make_TInfo(0, kDefaultTextSize, 0, -1, 0, cZOVColor::black); }
inline Int Default_TInfo_TSize() { return kDefaultTextSize; }

// Every field unset or mixed: font, size, alignment and line spacing NilI, style 128, vertical
// alignment 127, the null colour.
inline rTInfo NIL_TInfo() {
    rTInfo t = Make_TInfo(NilI, NilI, 128, NilI, 127, cZOVColor::nullColor);
    t.lineSpacing = NilI;
    return t;
}
// Font VoidI and every other byte zero: size 0, plain, top, centre, single spacing, colour
// components 0 and not null.
inline rTInfo EMPTY_TInfo() { return Make_TInfo(VoidI, 0, 0, 0, 0, cZOVColor()); }
inline bool EQUAL_TInfo(const rTInfo& a, const rTInfo& b) {
    return a == b && a.color.IsNull() == b.color.IsNull();
}

// The text of a bar's data cells: the document's default font at 9 points, plain, centred in
// both directions, black.
inline void GET_DEFAULT_BarDataCell_TInfo(rTInfo* t) {
    if (t) *t = Make_TInfo(0, 9, 0, 0, 1, cZOVColor::black);
}
// Style modes of COMPARE_SET_TInfo and the format commands.
inline constexpr Int kStyleReplace = 1;
inline constexpr Int kStyleAnd = 2;  // the caller passes the complement of the styles to remove
inline constexpr Int kStyleOr = 3;

inline constexpr Char kNilStyle = 128;
inline constexpr Char kNilVAlign = 127;

// Applies the set fields of source onto target, the style by the style mode (1 replace, 2 and,
// 3 or, other modes leave it). True when any source field was set; false for a null pointer.
bool COMPARE_SET_TInfo(rTInfo* target, const rTInfo* source, Int styleMode);
