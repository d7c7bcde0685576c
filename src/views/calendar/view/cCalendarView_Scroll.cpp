// The calendar's scroll bars as the layout sees them: made once, placed on every size change,
// their ranges after every layout, and the auto-scroll of drags outside the body.
#include "core/geom/Geometry.h"
#include "views/calendar/scroll/cCalViewSBar.h"
#include "views/calendar/view/cCalendarView.h"

namespace {

constexpr Int kCalendarView_SBarLineStep = 20;

}  // namespace

// Safe to repeat: a bar is built only while its pointer is null, so a later call keeps the bars
// that exist.
void cCalendarView::CalViewUtil_Build_SBars() {
    const Rect area = CalViewUtil_ContentArea();
    if (!mVScrollBar) {
        mVScrollBar = new cCalViewSBar(NullRect, host(), area, cSBar::kVertical, kCalendarView_SBarLineStep,
                                       NilI, this);
        mVScrollBar->mKeepAtEnd = false;
    }
    if (!mHScrollBar) {
        mHScrollBar = new cCalViewSBar(NullRect, host(), area, cSBar::kHorizontal, kCalendarView_SBarLineStep,
                                       NilI, this);
        mHScrollBar->mKeepAtEnd = false;
    }
}

void cCalendarView::CalViewUtil_Size_SBars() {
    const Rect area = CalViewUtil_ContentArea();
    if (mVScrollBar) mVScrollBar->SBar_Move(area);
    if (mHScrollBar) {
        Rect offsets = NullRect;
        CalViewUtil_Get_SBar_Offsets(cSBar::kHorizontal, &offsets);
        mHScrollBar->SBar_Set_Offsets(area, offsets);
        mHScrollBar->SBar_Move(area);
        mHScrollBar->SBar_VDate_NobHth();
    }
}

// The remainder makes the scroll range a whole number of rows. With a body 430 high, rows of 100
// and 1000 of content, 430 % 100 = 30 raises the total to 1030, and 1030 - 430 = 600 is six rows;
// without it the range would end at 570, inside a row.
void cCalendarView::CalViewUtil_VDate_VSBar() {
    if (!mVScrollBar || !mActiveProps) return;
    const Long visible = mBodyRect.bottom - mBodyRect.top;
    Long total = mBodyLocalRect.bottom - mBodyLocalRect.top;
    const Int rowHeight = mActiveProps->mRowHeight;
    // The last week row can scroll up to the top of the body.
    if (rowHeight > 0 && visible > rowHeight) total += visible % rowHeight;
    mVScrollBar->BSBar_VDate(visible, total);
}

void cCalendarView::CalViewUtil_VDate_HSBar() {
    if (!mHScrollBar) return;
    const Rect usable = host().useableRect();
    const Long visible = usable.right - usable.left - CalViewUtil_SBar_Room();
    const Long total = mBodyLocalRect.right - mBodyLocalRect.left;
    mHScrollBar->BSBar_VDate(visible, total);
}

// The result tells whether the point lay outside the body, not whether anything moved: it can be
// true with both distances 0.
bool cCalendarView::CalViewUtil_Track_Scroll_Bar(Point p, bool horizontal, bool vertical, Long* scrolledH,
                                                 Long* scrolledV) {
    if (scrolledH) *scrolledH = 0;
    if (scrolledV) *scrolledV = 0;
    if (PT_IN_RECT(p, mBodyRect) || !mActiveProps) return false;
    Long dh = 0, dv = 0;
    if (horizontal && mHScrollBar) {
        // Sideways the step is the distance past the edge, so 12 left of the body gives -12 and a
        // point farther out scrolls faster. Up and down it is one row however far out the point
        // is.
        if (p.h < mBodyRect.left)
            dh = p.h - mBodyRect.left;
        else if (p.h >= mBodyRect.right)
            dh = p.h - mBodyRect.right;
        if (dh && !mHScrollBar->BSBar_VDate_BitsToScroll(&dh)) dh = 0;
    }
    if (vertical && mVScrollBar) {
        if (p.v < mBodyRect.top)
            dv = -mActiveProps->mRowHeight;
        else if (p.v >= mBodyRect.bottom)
            dv = mActiveProps->mRowHeight;
        if (dv && !mVScrollBar->BSBar_VDate_BitsToScroll(&dv)) dv = 0;
    }
    // Both distances are settled before either bar scrolls, so they are measured against the same
    // body rectangle.
    const Long doneH = dh && mHScrollBar ? mHScrollBar->BSBar_Do_Scroll(dh, true) : 0;
    const Long doneV = dv && mVScrollBar ? mVScrollBar->BSBar_Do_Scroll(dv, true) : 0;
    if (scrolledH) *scrolledH = doneH;
    if (scrolledV) *scrolledV = doneV;
    return true;
}
