// A text layout manager whose characters are all 6 pixels wide, so text positions are exact.
#pragma once

#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/draw/TextLayoutManager.h"

class cFixedLayout : public ZOV::TextLayoutManager {
public:
    static constexpr float kCharWidth = 6;
    rTInfo current;
    // Counts the font changes, including those that set the same font again.
    int fontSets = 0;

    const cFontMap* fontMap() const override { return nullptr; }
    void setRawFontInfo(const rTInfo& info) override {
        current = info;
        ++fontSets;
    }
    void getRawFontInfo(rTInfo& info) const override { info = current; }
    void getStringLineMeasurements(const cStr& text, float* width, float* height, float* ascent,
                                   float* descent) const override {
        // Callers may pass null for a measure they do not need. The height of 12 is the ascent of
        // 9 plus the descent of 3.
        if (width) *width = kCharWidth * float(text.Str_Length());
        if (height) *height = 12;
        if (ascent) *ascent = 9;
        if (descent) *descent = 3;
    }
    float stringLineWidth(const cStr& text, ULong start, ULong count) const override {
        const ULong length = ULong(text.Str_Length());
        // Must come before the subtraction, which is unsigned and would wrap. For "Hello", start 3
        // and count 10 leave two characters, so 12 pixels.
        if (start >= length) return 0;
        if (count > length - start) count = length - start;
        return kCharWidth * float(count);
    }
    ZOV::Point2D stringLineOriginWithAlignment(const cStr&, const ZOV::Rectangle& r, ZOV::HorizontalAlignment,
                                               ZOV::VerticalAlignment) const override {
        // The alignments are ignored: text starts at the left edge, its baseline one ascent of 9
        // below the top.
        return ZOV::Point2D(r.minX(), r.minY() + 9);
    }
    // Nothing is stacked, so a font set in between survives restoreState.
    void saveState() override {}
    void restoreState() override {}
};
