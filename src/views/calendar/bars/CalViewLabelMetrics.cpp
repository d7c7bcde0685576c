/*
 * Measures calendar bar labels and remembers the results, since the same texts come up again and
 * again during layout. Width and Height both start with Use, which empties the tables when the
 * font map or style differs from the last call. Height then answers texts that fit on one line
 * from a single shared line height and wraps only the rest.
 */
#include "views/calendar/bars/CalViewLabelMetrics.h"

#include <algorithm>

#include "core/text/cStr.h"
#include "graphics/draw/TextLayoutManager.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"

namespace {

// Measures kept at most; a document with more distinct labels starts again.
constexpr size_t kCalViewLabel_MaxKept = 200000;
// A text this much narrower than its box is one line whatever the line breaker's rounding.
constexpr float kCalViewLabel_Slack = 2.0f;

// Line feed, carriage return and the Unicode line and paragraph separators each force a text onto
// the wrapped path, however short it is.
bool CalViewLabel_Breaks(const cStr& text) {
    for (Long i = 0; i < text.Str_Length(); ++i) {
        const UInt c = text.Str_Chr_At_Pos(i);
        if (c == 10 || c == 13 || c == 0x2028 || c == 0x2029) return true;
    }
    return false;
}

std::u16string CalViewLabel_Key(const cStr& text) {
    std::u16string key(size_t(std::max<Long>(text.Str_Length(), 0)), u' ');
    for (size_t i = 0; i < key.size(); ++i) key[i] = char16_t(text.Str_Chr_At_Pos(Long(i)));
    return key;
}

}  // namespace

rEInfo CalViewUtil_Label_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& style) {
    return CALC_EInfo(layout, style, 0, 0, 0, 0, true, false, false);
}

void CalViewLabelMeasures::Use(const cFontMap* fonts, const rTInfo& style) {
    // The table keys hold no font or style, so entries are valid for one pair only.
    if (mValid && fonts == mFonts && style == mStyle &&
        mWidths.size() + mHeights.size() < kCalViewLabel_MaxKept)
        return;
    mWidths.clear();
    mHeights.clear();
    mFonts = fonts;
    mStyle = style;
    mLineHeight = -1;
    mValid = true;
}

float CalViewLabelMeasures::SingleWidth(ZOV::TextLayoutManager& layout, const cStr& text) {
    std::u16string key = CalViewLabel_Key(text);
    auto it = mWidths.find(key);
    if (it == mWidths.end()) {
        ZOV::TextLayoutManager::StateSaver saved(layout);
        layout.setFontInfo(mStyle);
        it = mWidths.emplace(std::move(key), layout.stringLineWidth(text, 0, ULong(text.Str_Length()))).first;
    }
    return it->second;
}

Int CalViewLabelMeasures::Width(ZOV::TextLayoutManager& layout, const cFontMap* fonts, const rTInfo& style,
                                const cStr& text) {
    Use(fonts, style);
    // Limited while still a float, because converting a float beyond Int's range is undefined; the
    // fraction is dropped, so 57.8 gives 57.
    return Int(std::min<float>(SingleWidth(layout, text), MaxI));
}

Int CalViewLabelMeasures::Height(ZOV::TextLayoutManager& layout, const cFontMap* fonts, const rTInfo& style,
                                 const cStr& text, Int width, Int limit) {
    Use(fonts, style);
    auto measure = [&](const cStr& t, Int w) {
        const rEInfo metrics = CalViewUtil_Label_EInfo(layout, style);
        return std::max<Int>(cTE::TE_Calc_Hth(layout, &style, &metrics, Rect{0, 0, MaxI, w}, &t), 0);
    };
    // A text without line breaks that fits its box takes one line: the height of any one line.
    if (!CalViewLabel_Breaks(text)) {
        // MaxI means an unbounded box. In a box of 100, a text 97.5 wide counts as one line
        // (99.5), while one 98.5 wide is measured with wrapping.
        if (width == MaxI || SingleWidth(layout, text) + kCalViewLabel_Slack <= float(width)) {
            if (mLineHeight < 0) {
                cStr one;
                one.Str_Cpy("M");
                mLineHeight = measure(one, MaxI);
            }
            return std::min(mLineHeight, limit);
        }
    }
    // Wrapped texts are kept by text and width.
    std::u16string key = CalViewLabel_Key(text);
    // The width is always the last unit of the key, so one text in boxes of 80 and 100 gets two
    // entries.
    key.push_back(char16_t(width));
    auto it = mHeights.find(key);
    if (it == mHeights.end()) it = mHeights.emplace(std::move(key), measure(text, width)).first;
    // The table keeps the full height and the limit is applied afterwards, so calls with different
    // limits can share an entry.
    return std::min(it->second, limit);
}
