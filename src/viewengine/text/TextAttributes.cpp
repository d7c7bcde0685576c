/*
 * Merges text attributes and turns them into the metrics of an edit box. The two compare functions
 * reduce differing fields to nil, one into a new record and the other in place, which suits
 * folding a run of records. CALC_EInfo measures the font and applies the line spacing;
 * Calc_EInfo_LineHth turns its result into a box height.
 */
#include "viewengine/text/TextAttributes.h"

#include <cmath>

#include "graphics/draw/TextLayoutManager.h"

namespace {

// The colour's components and its null flag; a null colour is never equal to a real one.
bool TextAttributesSameColor(const cZOVColor& a, const cZOVColor& b) {
    return a == b && a.IsNull() == b.IsNull();
}

Int Rounded(float value) { return Int(std::lround(value)); }

}  // namespace

rTInfo COMPARE_TInfo(const rTInfo& a, const rTInfo& b) {
    rTInfo t = NIL_TInfo();
    if (a.font == b.font) t.font = a.font;
    if (a.size == b.size) t.size = a.size;
    if (a.style == b.style) t.style = a.style;
    if (a.vAlign == b.vAlign) t.vAlign = a.vAlign;
    if (a.hAlign == b.hAlign) t.hAlign = a.hAlign;
    if (a.lineSpacing == b.lineSpacing) t.lineSpacing = a.lineSpacing;
    if (TextAttributesSameColor(a.color, b.color)) t.color = a.color;
    return t;
}

// A mixed field stays mixed: sizes 12, 14, 14 leave nil after the second record, and the third
// still returns true because nil differs from 14.
bool COMPARE_SET_TInfo_AMBIGUOUS(rTInfo& accumulated, const rTInfo& next) {
    bool differed = false;
    auto mark = [&differed](auto& field, auto nil, auto other) {
        if (field == other) return;
        field = nil;
        differed = true;
    };
    mark(accumulated.font, NilI, next.font);
    mark(accumulated.size, NilI, next.size);
    mark(accumulated.style, kNilStyle, next.style);
    mark(accumulated.vAlign, kNilVAlign, next.vAlign);
    mark(accumulated.hAlign, NilI, next.hAlign);
    mark(accumulated.lineSpacing, NilI, next.lineSpacing);
    if (!TextAttributesSameColor(accumulated.color, next.color)) {
        accumulated.color = cZOVColor::nullColor;
        differed = true;
    }
    return differed;
}

void VDate_LSpacing_For_Leading(Int* height, Int lineSpacing) {
    if (!height || lineSpacing == 0) return;
    switch (lineSpacing) {
    // The half is an integer division: 15 becomes 15 + 7 = 22.
    case -1:
        *height = Int(*height + *height / 2);
        break;
    case -2:
        *height = Int(*height * 2);
        break;
    default:
        *height = Int(*height + lineSpacing);
        break;
    }
}

rEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs, Int margin, Int extraIndent,
                  Int extraTop, Int extraLine, bool wrap, bool evenHeight, bool withoutDescent) {
    float ascent = 0, descent = 0;
    {
        // The block ends the saver's life right after measuring, so the font set here does not
        // outlast it.
        ZOV::TextLayoutManager::StateSaver saved(layout);
        layout.setFontInfo(attrs);
        layout.heightForCurrentFont(&ascent, &descent);
    }
    rEInfo info;
    info.hInset = Int(margin + extraIndent);
    info.baseline = Rounded(float(margin) + float(extraTop) + ascent);
    // The margin counts in the baseline but not here, since Calc_EInfo_LineHth adds the margins
    // once per box. Margin 2, extraTop 1, extraLine 0, ascent 11.4 and descent 3.3 give baseline
    // 14 and height 12 + 3 = 15.
    info.lineHeight = Rounded(float(extraLine) + float(extraTop) + ascent);
    if (!withoutDescent) info.lineHeight = Int(info.lineHeight + Rounded(descent));
    // Mixed spacing (a selection's common attributes) measures as single.
    if (attrs.lineSpacing != NilI) VDate_LSpacing_For_Leading(&info.lineHeight, attrs.lineSpacing);
    // Done after the spacing, so that the final height is even: 15 becomes 14.
    if (evenHeight && (info.lineHeight & 1)) info.lineHeight = Int(info.lineHeight - 1);
    info.margins = Rect{margin, margin, margin, margin};
    info.lineBreaks = wrap ? 2 : 0;
    info.afterLineBreaks = 0;
    info.entryKind = 0;
    info.maxChars = 32000;
    return info;
}

Int Calc_EInfo_LineHth(const rEInfo* info, Int lines) {
    if (!info) return 0;
    // Three lines of 14 with margins of 2 give 42 + 2 + 2 + 1 = 47.
    return Int(lines * info->lineHeight + info->margins.top + info->margins.bottom + 1);
}
