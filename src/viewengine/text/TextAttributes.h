// Making, comparing, merging and measuring text attributes (rTInfo) and the edit metrics
// (rEInfo) derived from them. A field at its nil value is unset, or mixed across a selection.
#pragma once

#include "core/cTypes.h"
#include "database/field/rEInfo.h"
#include "viewmodel/text/TInfoUtils.h"

namespace ZOV {
class TextLayoutManager;
}

// Style modes of COMPARE_SET_TInfo and the format commands.
inline constexpr Int kStyleReplace = 1;
inline constexpr Int kStyleAnd = 2;  // the caller passes the complement of the styles to remove
inline constexpr Int kStyleOr = 3;

inline constexpr Char kNilStyle = 128;
inline constexpr Char kNilVAlign = 127;

// The attributes common to both records; every other field at its nil value.
rTInfo COMPARE_TInfo(const rTInfo& a, const rTInfo& b);
// Applies the set fields of source onto target, the style by the style mode (1 replace, 2 and,
// 3 or, other modes leave it). True when any source field was set; false for a null pointer.
bool COMPARE_SET_TInfo(rTInfo* target, const rTInfo* source, Int styleMode);
// Marks every field in which the two differ as mixed; true when any field differed.
bool COMPARE_SET_TInfo_AMBIGUOUS(rTInfo& accumulated, const rTInfo& next);
// Applies a concrete line spacing to a line height: -1 adds half, -2 doubles, any other value
// is added in pixels; nothing for a null pointer or 0.
void VDate_LSpacing_For_Leading(Int* height, Int lineSpacing);

// The edit metrics of the attributes with the layout manager's current font; the manager's
// drawing state is left as it was.
rEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs, Int margin, Int extraIndent,
                  Int extraTop, Int extraLine, bool wrap, bool evenHeight, bool withoutDescent);
// Box height of that many lines: lines x line height + top and bottom margins + 1; 0 for null.
Int Calc_EInfo_LineHth(const rEInfo* info, Int lines);
