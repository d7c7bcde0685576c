#include "graphics/text/ATSUITextLayoutManager.h"

#include "core/text/cStr.h"

namespace ZOV {

ATSUITextLayoutManager::ATSUITextLayoutManager(const cFontMap* fontMap) : mFontMap(fontMap) {
    mFontStates.emplace_back();
}

ATSUITextLayoutManager::~ATSUITextLayoutManager() = default;

void ATSUITextLayoutManager::setRawFontInfo(const rTInfo& info) { mFontStates.back() = info; }

void ATSUITextLayoutManager::getRawFontInfo(rTInfo& info) const { info = mFontStates.back(); }

void ATSUITextLayoutManager::getStringLineMeasurements(const cStr&, float* width, float* height,
                                                       float* ascent, float* descent) const {
    if (width) *width = 0;
    if (height) *height = 0;
    if (ascent) *ascent = 0;
    if (descent) *descent = 0;
}

float ATSUITextLayoutManager::stringLineWidth(const cStr&, ULong, ULong) const { return 0; }

Point2D ATSUITextLayoutManager::stringLineOriginWithAlignment(const cStr& text, const Rectangle& r,
                                                              HorizontalAlignment h,
                                                              VerticalAlignment v) const {
    float width = 0, ascent = 0, descent = 0;
    getStringLineMeasurements(text, &width, nullptr, &ascent, &descent);
    float x = 0, y = 0;
    switch (h) {
    case kAlignRight:
        x = r.maxX() - width - 1;
        break;
    case kAlignCenter:
        x = (r.maxX() + r.minX() - width) / 2;
        break;
    case kAlignLeft:
        x = r.minX() + 1;
        break;
    default:
        break;
    }
    switch (v) {
    case kAlignBottom:
        y = r.maxY() - descent - 1;
        break;
    case kAlignMiddle:
        y = (r.minY() + r.maxY() + ascent + descent) / 2 - descent;
        break;
    case kAlignTop:
        y = r.minY() + ascent + 1;
        break;
    default:
        break;
    }
    return Point2D(x, y);
}

void ATSUITextLayoutManager::saveState() { mFontStates.push_back(mFontStates.back()); }

void ATSUITextLayoutManager::restoreState() {
    if (mFontStates.size() > 1) mFontStates.pop_back();
}

}  // namespace ZOV
