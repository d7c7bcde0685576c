// The text layout manager of every drawing context: the current text attributes as a stack
// of rTInfo records, and the measuring of single lines. No text engine is attached yet, so
// every line measures as empty.
#pragma once

#include <vector>

#include "core/stream/rTInfo.h"
#include "graphics/draw/TextLayoutManager.h"

namespace ZOV {

class ATSUITextLayoutManager : public virtual TextLayoutManager {
public:
    explicit ATSUITextLayoutManager(const cFontMap* fontMap);
    ~ATSUITextLayoutManager() override;

    const cFontMap* fontMap() const override { return mFontMap; }
    void setRawFontInfo(const rTInfo& info) override;
    void getRawFontInfo(rTInfo& info) const override;
    void getStringLineMeasurements(const cStr& text, float* width, float* height, float* ascent,
                                   float* descent) const override;
    float stringLineWidth(const cStr& text, ULong start, ULong length) const override;
    Point2D stringLineOriginWithAlignment(const cStr& text, const Rectangle& r, HorizontalAlignment h,
                                          VerticalAlignment v) const override;
    void saveState() override;
    void restoreState() override;

private:
    const cFontMap* mFontMap;
    std::vector<rTInfo> mFontStates;
};

}  // namespace ZOV
