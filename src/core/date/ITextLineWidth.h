// The width of a text laid out in one line, as the drawing layer's text layout manager
// measures it in its current font; the width-fitting of date styles asks it.
#pragma once

#include "core/cTypes.h"

class cStr;

namespace ZOV {

class ITextLineWidth {
public:
    virtual ~ITextLineWidth() = default;
    // Width in drawing units of count characters from start; the date library passes
    // 0 and 0xFFFFFFFF (the whole text).
    virtual float stringLineWidth(const cStr& text, ULong start, ULong count) const = 0;
};

}  // namespace ZOV
