// The text layout manager of every drawing context: the current text attributes as a stack
// of rTInfo records, and the laying out, measuring and drawing of single lines of text (one
// line each; callers break lines). Text is laid out with Pango, fonts found through fontconfig;
// the lines laid out last are kept, per thread, for the managers of the thread to measure and
// draw again without laying them out anew.
#pragma once

#include <memory>
#include <vector>

#include "core/stream/rTInfo.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"

namespace ZOV {

class ATSUITextLayoutManager : public virtual TextLayoutManager {
public:
    explicit ATSUITextLayoutManager(const cFontMap* fontMap);
    ~ATSUITextLayoutManager() override;

    // The point size of text whose attributes give none (size 0 or NilI).
    static constexpr Int kPreferredFontSize = 12;

    const cFontMap* fontMap() const override { return mFontMap; }
    void setRawFontInfo(const rTInfo& info) override;
    void getRawFontInfo(rTInfo& info) const override;
    // width = after - before, height = ascent + descent; each written only when given.
    void getStringLineMeasurements(const cStr& text, float* width, float* height, float* ascent,
                                   float* descent) const override;
    // 0 for an empty string; otherwise after - before of the characters start .. start + length - 1.
    float stringLineWidth(const cStr& text, ULong start, ULong length) const override;
    // One layout of the whole run; each character's end is read from it.
    void stringLineCharacterEnds(const cStr& text, ULong start, ULong length, float* ends) const override;
    Point2D stringLineOriginWithAlignment(const cStr& text, const Rectangle& r, HorizontalAlignment h,
                                          VerticalAlignment v) const override;
    void saveState() override;
    void restoreState() override;

    // The offsets of the line's start (before) and end (after) from its origin, and the font's
    // ascent and descent (both positive); outputs may be null.
    virtual void getMeasurementsForText(const cStr& text, ULong start, ULong length, float* before,
                                        float* after, float* ascent, float* descent) const;
    // The baseline origin of the whole text placed in r: one unit in from the edge it is
    // aligned to, none when centred; 0 along an axis with an unknown alignment.
    virtual Point2D textLineOriginWithAlignment(const cStr& text, const Rectangle& r, HorizontalAlignment h,
                                                VerticalAlignment v) const;

protected:
    // Draws the whole text with its baseline origin at p into the cairo context of osContext,
    // in the colour of the current attributes, with the given global alpha.
    void drawLayoutLine(OSContextRef context, const cStr& text, const Point2D& p, double alpha) const;

private:
    struct Engine;
    const cFontMap* mFontMap;
    std::vector<rTInfo> mFontStates;
    std::unique_ptr<Engine> mEngine;
};

}  // namespace ZOV
