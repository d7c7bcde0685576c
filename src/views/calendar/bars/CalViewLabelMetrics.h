// How the calendar lays out its bar labels: the text-edit metrics that sizing and drawing share,
// and the measurements of label texts, kept between rebuilds of the bar tables because laying a
// text out is what a rebuild costs most.
#pragma once

#include <string>
#include <unordered_map>

#include "core/stream/rTInfo.h"
#include "database/field/rEInfo.h"

class cFontMap;
class cStr;
namespace ZOV {
class TextLayoutManager;
}

// No margins, word wrap.
rEInfo CalViewUtil_Label_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& style);

class CalViewLabelMeasures {
public:
    // The text's width on one line, truncated.
    Int Width(ZOV::TextLayoutManager& layout, const cFontMap* fonts, const rTInfo& style, const cStr& text);
    // The text's height laid out wrapped in that width (MaxI: one line), at most limit.
    Int Height(ZOV::TextLayoutManager& layout, const cFontMap* fonts, const rTInfo& style, const cStr& text,
               Int width, Int limit);

private:
    // Forgets every measure when the style or the font map is not the one they were taken with.
    void Use(const cFontMap* fonts, const rTInfo& style);
    float SingleWidth(ZOV::TextLayoutManager& layout, const cStr& text);

    const cFontMap* mFonts = nullptr;
    rTInfo mStyle;
    bool mValid = false;
    // The height of one line; -1 until measured.
    Int mLineHeight = -1;
    std::unordered_map<std::u16string, float> mWidths;
    // Keyed by the text with the width appended.
    std::unordered_map<std::u16string, Int> mHeights;
};
