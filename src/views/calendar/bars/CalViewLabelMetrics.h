// The text-edit metrics with which the calendar lays out its bar labels: the height it sizes a
// label's box with and the drawing of the label's text must wrap the same way.
#pragma once

#include "database/field/rEInfo.h"

struct rTInfo;
namespace ZOV {
class TextLayoutManager;
}

// No margins, word wrap.
rEInfo CalViewUtil_Label_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& style);
