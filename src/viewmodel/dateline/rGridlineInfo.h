// The style of a drawn grid line: pattern style, colour and width.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"

struct rGridlineInfo {
    Int style = NilI;  // NilI: no line
    cZOVColor color;
    Int width = NilI;  // -1: a hairline

    bool operator==(const rGridlineInfo& o) const {
        return style == o.style && color == o.color && color.IsNull() == o.color.IsNull() && width == o.width;
    }
};

// Style NilI, the null colour, width NilI.
rGridlineInfo EMPTY_GridlineInfo();
