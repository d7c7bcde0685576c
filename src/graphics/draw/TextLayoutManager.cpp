/*
 * Builds a drawing context's font and line helpers on the primitives that the context implements.
 * Callers exchange font-map ids whenever there is a font map, while the raw calls beneath take
 * font numbers.
 */
#include "graphics/draw/TextLayoutManager.h"

#include <algorithm>

#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/host/IGraphicsHost.h"

namespace ZOV {

TextLayoutManager::~TextLayoutManager() = default;

void TextLayoutManager::getFontInfo(rTInfo& info) const {
    getRawFontInfo(info);
    if (const cFontMap* map = fontMap()) info.font = CurrentGraphicsHost().fontMapFontID(map, info.font);
}

void TextLayoutManager::setFontInfo(const rTInfo& info) {
    // The translation works on a copy because the caller's attributes must keep their font-map id.
    rTInfo copy = info;
    if (const cFontMap* map = fontMap()) copy.font = CurrentGraphicsHost().fontMapFontNum(map, copy.font);
    setRawFontInfo(copy);
}

void TextLayoutManager::stringLineCharacterEnds(const cStr& text, ULong start, ULong length,
                                                float* ends) const {
    const Long n = text.Str_Length();
    // Nothing is written to ends when start is at or past the end. With 10 characters, start 7 and
    // length 5, length becomes 3 and ends[0] to ends[2] are filled.
    if (!ends || Long(start) >= n) return;
    length = std::min<ULong>(length, ULong(n) - start);
    for (ULong i = 0; i < length; ++i) ends[i] = stringLineWidth(text, start, i + 1);
}

float TextLayoutManager::heightForCurrentFont(float* ascent, float* descent) const {
    static const cStr placeholder("placeholder");
    float height = 0;
    getStringLineMeasurements(placeholder, nullptr, &height, ascent, descent);
    return height;
}

Point2D TextLayoutManager::stringLineOrigin(const cStr& text, const Rectangle& r) const {
    rTInfo info;
    getFontInfo(info);
    return stringLineOriginWithAlignment(text, r, HorizontalAlignment(info.hAlign),
                                         VerticalAlignment(info.vAlign));
}

}  // namespace ZOV
