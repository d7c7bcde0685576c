// Making, comparing, merging and measuring text attributes (rTInfo) and the edit metrics
// (rEInfo) derived from them. A field at its nil value is unset, or mixed across a selection.
#pragma once

#include "core/cTypes.h"
#include "database/field/rEInfo.h"
#include "viewmodel/text/TInfoUtils.h"

namespace ZOV {
class TextLayoutManager;
}

// The attributes common to both records; every other field at its nil value.
rTInfo COMPARE_TInfo(const rTInfo& a, const rTInfo& b);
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
