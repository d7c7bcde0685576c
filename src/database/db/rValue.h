// A reference to one stored value: the bytes start at data + offset; size 0 or a null data
// pointer is the empty value. It owns nothing and stays valid only until its storage changes.
#pragma once

#include "core/cTypes.h"

struct rValue {
    const char* data = nullptr;
    Long offset = 0;
    Long size = 0;

    constexpr rValue() = default;
    constexpr rValue(const void* d, Long off, Long n)
        : data(static_cast<const char*>(d)), offset(off), size(n) {}

    constexpr bool empty() const { return size == 0 || data == nullptr; }
    const char* bytes() const { return data ? data + offset : nullptr; }
    void clear() { *this = rValue(); }
};

// Database data types, shared with the formula engine.
enum : Int {
    DTyp_None = 0,
    DTyp_Text = 1,
    DTyp_Double = 2,
    DTyp_Long = 3,
    DTyp_Short = 4,
    DTyp_UShort = 5,
    DTyp_Bool = 6,
    DTyp_Date = 7,
    DTyp_Time = 8,
    DTyp_Hyperlink = 9,
    DTyp_Image = 10,
};
