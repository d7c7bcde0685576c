// The UTF-16 units of a text, for the link-text code that works on standard strings.
#pragma once

#include <string>

#include "core/text/cStr.h"

inline void LinkText_Units(const cStr* text, std::u16string& out) {
    out.clear();
    if (!text) return;
    out.reserve(size_t(text->Str_Length()));
    for (Long i = 0; i < text->Str_Length(); ++i) out.push_back(char16_t(text->Str_Chr_At_Pos(i)));
}
