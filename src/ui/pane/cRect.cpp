/*
 * Implements the rectangle arithmetic on half-open edges, with sums and differences going through
 * AddSat and SubSat so that extreme coordinates stop at the 32-bit limits instead of wrapping.
 */
#include "ui/pane/cRect.h"

namespace VADIZ {

void cRect::Set(const cPoint& p, const cSize& s) {
    left = p.x;
    top = p.y;
    right = AddSat(p.x, s.width);
    bottom = AddSat(p.y, s.height);
}

// Slop widens the rectangle on all four sides: with left 10, right 20 and slop 2, x from 8 to 21
// is accepted.
bool cRect::IsPointInRect(const cPoint& p, Long slop) const {
    return SubSat(left, slop) <= p.x && p.x < AddSat(right, slop) && SubSat(top, slop) <= p.y &&
           p.y < AddSat(bottom, slop);
}

void cRect::GetCenterPoint(cPoint& p) const {
    p.x = SubSat(right, left) / 2;
    p.y = SubSat(bottom, top) / 2;
}

void cRect::GetSize(cSize& s) const {
    s.width = SubSat(right, left);
    s.height = SubSat(bottom, top);
}

void cRect::GetPoint(cPoint& p) const {
    p.x = left;
    p.y = top;
}

// For dw 3, left moves out by 1 and right by 2.
void cRect::Expand(Long dw, Long dh) {
    left = SubSat(left, dw / 2);
    top = SubSat(top, dh / 2);
    right = AddSat(right, SubSat(dw, dw / 2));
    bottom = AddSat(bottom, SubSat(dh, dh / 2));
}

void cRect::Offset(Long dx, Long dy) {
    left = AddSat(left, dx);
    right = AddSat(right, dx);
    top = AddSat(top, dy);
    bottom = AddSat(bottom, dy);
}

cRect& cRect::operator-=(const cPoint& p) {
    left = SubSat(left, p.x);
    right = SubSat(right, p.x);
    top = SubSat(top, p.y);
    bottom = SubSat(bottom, p.y);
    return *this;
}

}  // namespace VADIZ
