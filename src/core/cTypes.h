// Exact-width types of every stored layout, the Nil sentinels and four-character codes.
#pragma once

#include <cstdint>

using Int = int16_t;
using UInt = uint16_t;
using Long = int32_t;
using ULong = uint32_t;
using Bool = uint8_t;
using Char = uint8_t;
using Double = double;

// Sentinels for empty data in every table and record.
inline constexpr Double NilD = 1e-32;
inline constexpr Long NilL = -2147483647;
inline constexpr Int NilI = -32767;
inline constexpr Int VoidI = -32766;
inline constexpr UInt NilUI = 0;
inline constexpr Long MaxL = 2147483647;
inline constexpr Int MaxI = 32767;
inline constexpr UInt MaxUI = 65535;

// A stored double with 0 < d < 1e-31 counts as NilD.
constexpr bool IS_NilD(Double d) { return d > 0.0 && d < 1e-31; }

// Four-character codes are packed big-endian: 'Mem0' is 0x4D656D30 on every machine.
constexpr ULong FOUR_CC(const char (&s)[5]) {
    return (ULong(uint8_t(s[0])) << 24) | (ULong(uint8_t(s[1])) << 16) | (ULong(uint8_t(s[2])) << 8) |
           ULong(uint8_t(s[3]));
}

// QuickDraw-form rectangle and point; the right and bottom edges lie outside the rectangle.
struct Rect {
    Int top, left, bottom, right;
};
struct Point {
    Int v, h;
};
