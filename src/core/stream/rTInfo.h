// Text attributes of a text (font, size, style, alignments, colour); 19 bytes in the stream.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"

struct rTInfo {
    Int font = NilI;      // font number, or font-map id inside a document; NilI: the application font
    Int size = 0;         // points; 0 or NilI: the preferred size of the font's script
    Char style = 0;       // QuickDraw style bits: 1 bold, 2 italic, 4 underline
    Char vAlign = 0;      // 0 top, 1 centre, 2 bottom
    Int hAlign = -1;      // -1 left, 0 centre, 1 right
    Int lineSpacing = 0;  // 0 single, -1 one and a half, -2 double, else pixels added to a line
    cZOVColor color;

    bool operator==(const rTInfo& o) const {
        return font == o.font && size == o.size && style == o.style && vAlign == o.vAlign &&
               hAlign == o.hAlign && lineSpacing == o.lineSpacing && color == o.color;
    }
    bool operator!=(const rTInfo& o) const { return !(*this == o); }
};

// The process-wide request to change text attributes while a document is saved; the font
// table of the view model sets it. Every text-attributes append applies it when on.
struct rChangeTInfo {
    bool on = false;
    Int font = NilI;       // NilI keeps the record's font
    Int sizeDelta = NilI;  // NilI keeps the size; applied only when the sum is 2 or more
};
rChangeTInfo& ChangeTInfo_OnSave();
