// Rectangle arithmetic shared by the resource row and its data lines. Geometry is computed in
// 32 bits and clamped to the 16-bit range only where a rectangle is handed on.
#pragma once

#include <algorithm>

#include "core/cTypes.h"

inline constexpr Rect kRsrcNullRect{0, 0, 0, 0};

inline Int RsrcGeom_Clamp16(Long v) { return Int(std::clamp<Long>(v, -32768, 32767)); }

inline bool RsrcGeom_Empty(Rect r) { return r.bottom <= r.top || r.right <= r.left; }

inline Rect RsrcGeom_Intersect(Rect a, Rect b) {
    const Rect r{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                 std::min(a.right, b.right)};
    return RsrcGeom_Empty(r) ? kRsrcNullRect : r;
}

inline Rect RsrcGeom_Inset(Rect r, Int d) {
    return Rect{RsrcGeom_Clamp16(Long(r.top) + d), RsrcGeom_Clamp16(Long(r.left) + d),
                RsrcGeom_Clamp16(Long(r.bottom) - d), RsrcGeom_Clamp16(Long(r.right) - d)};
}

inline bool RsrcGeom_In(Point p, Rect r) {
    return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right;
}

class cRsrcSRE;
class cRsrcSRpt;
// The view model of the editor; null without an editor.
cRsrcSRpt* RsrcRow_Model(const cRsrcSRE* sre);
