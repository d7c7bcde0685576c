/*
 * Converts widget coordinates between a parent chain and the top parent, and breaks a rectangle
 * into four guide lines.
 */
#include "ui/pane/cWidget.h"

namespace VADIZ {

cPoint cWidget::GetLocation() const {
    cPoint p = mLocation;
    for (const cWidget* w = mParent; w; w = w->mParent) {
        p.x = AddSat(p.x, w->mLocation.x);
        p.y = AddSat(p.y, w->mLocation.y);
    }
    return p;
}

cRect cWidget::GetFrame(bool grown) const {
    cRect r(GetLocation(), mSize);
    if (grown) r = cRect(SubSat(r.left, 3), SubSat(r.top, 3), AddSat(r.right, 3), AddSat(r.bottom, 3));
    return r;
}

// Subtracts the widget's top-parent location: at (10, 20), a left edge of 15 is stored as 5.
void cWidget::AddHitRegion(const cRect& rect) {
    const cPoint at = GetLocation();
    cRect r = rect;
    r.Offset(SubSat(0, at.x), SubSat(0, at.y));
    mHitRegions.push_back(r);
}

void cGuides::AddFrame(const cRect& r) {
    // Right and bottom lie outside the rectangle, so an edge at 10 gives a line at 9.
    const Long right = SubSat(r.right, 1), bottom = SubSat(r.bottom, 1);
    AddGuide({r.left, r.top}, {r.left, bottom});
    AddGuide({right, r.top}, {right, bottom});
    AddGuide({r.left, r.top}, {right, r.top});
    AddGuide({r.left, bottom}, {right, bottom});
}

}  // namespace VADIZ
