// The framework's geometry in 32-bit signed pixels: points, sizes and rectangles whose right
// and bottom edges lie outside. Sums saturate at the 32-bit limits, so a clamped layout number
// can never overflow on its way through the pane tree.
#pragma once

#include "core/cTypes.h"

namespace VADIZ {

// a + b and a - b held to the 32-bit range.
constexpr Long AddSat(Long a, Long b) {
    long long s = (long long)a + b;
    return s > MaxL ? MaxL : s < -MaxL - 1 ? -MaxL - 1 : Long(s);
}
constexpr Long SubSat(Long a, Long b) {
    long long s = (long long)a - b;
    return s > MaxL ? MaxL : s < -MaxL - 1 ? -MaxL - 1 : Long(s);
}

struct cPoint {
    Long x = 0;
    Long y = 0;
    constexpr cPoint() = default;
    constexpr cPoint(Long ax, Long ay) : x(ax), y(ay) {}
    constexpr bool operator==(const cPoint&) const = default;
};

struct cSize {
    Long width = 0;
    Long height = 0;
    constexpr cSize() = default;
    constexpr cSize(Long w, Long h) : width(w), height(h) {}
    constexpr bool operator==(const cSize&) const = default;
};

struct cRect {
    Long left = 0;
    Long top = 0;
    Long right = 0;
    Long bottom = 0;

    constexpr cRect() = default;
    constexpr cRect(Long l, Long t, Long r, Long b) : left(l), top(t), right(r), bottom(b) {}
    cRect(const cPoint& p, const cSize& s) { Set(p, s); }
    constexpr bool operator==(const cRect&) const = default;

    void Set(const cPoint& p, const cSize& s);
    bool IsPointInRect(const cPoint& p, Long slop) const;
    // Half the size, measured from the rectangle's own corner.
    void GetCenterPoint(cPoint& p) const;
    void GetSize(cSize& s) const;
    void GetPoint(cPoint& p) const;
    // Grows by dw and dh in all; an odd growth puts the extra pixel on the right or bottom.
    void Expand(Long dw, Long dh);
    void Offset(Long dx, Long dy);
    cRect& operator-=(const cPoint& p);
};

inline constexpr cPoint kNullPoint{0, 0};
inline constexpr cSize kNullSize{0, 0};
inline constexpr cRect kNullRect{0, 0, 0, 0};
inline constexpr cSize kUseDefaultScrollUnits{1, 1};
inline constexpr cPoint kUseDefaultScrollPosition{1, 1};

}  // namespace VADIZ
