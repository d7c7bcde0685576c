// What a document font map asks of the installed-fonts table above it when it re-resolves its
// names on this machine. The view engine installs it at start-up; without it the map asks the
// drawing layer.
#pragma once

#include "core/cTypes.h"

class cStr;

class IFontNameHost {
public:
    virtual ~IFontNameHost() = default;
    // The font number of a name: a length below 1 looks the exact name up on this machine first,
    // then the installed font of that whole name; else the first installed font whose name
    // begins with the name's first length characters. 0 when nothing matches.
    virtual Int FontNum_From_FontName(const cStr& name, Int length) = 0;
};

// Not owned; null restores the drawing layer's lookup.
void FontNameHost_Set(IFontNameHost* host);
IFontNameHost* FontNameHost_Get();
