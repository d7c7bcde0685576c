// The UTF-16 units of a text, for the link-text code that works on standard strings.
#pragma once

#include <cstring>
#include <string>

#include "core/text/cStr.h"

inline void LinkText_Units(const cStr* text, std::u16string& out) {
    out.clear();
    if (!text) return;
    const Long n = text->Str_Length();
    const char* units = text->Str_Get_DataPtr();
    if (text->Str_Kind() == cStr::kKindUTF16 && units && n > 0) {
        // The units as they lie, as Str_Chr_At_Pos reads them one by one.
        out.resize(size_t(n));
        std::memcpy(out.data(), units, size_t(n) * 2);
        return;
    }
    out.reserve(size_t(n));
    for (Long i = 0; i < n; ++i) out.push_back(char16_t(text->Str_Chr_At_Pos(i)));
}
