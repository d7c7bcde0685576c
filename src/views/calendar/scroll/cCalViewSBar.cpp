#include "views/calendar/scroll/cCalViewSBar.h"

#include "viewengine/host/IUtilViewHost.h"
#include "views/calendar/view/cCalendarView.h"

cCalViewSBar::cCalViewSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction, Int lineStep,
                           Int pageStep, cCalendarView* view)
    : cBSBar(frame, owner, place, direction, lineStep, pageStep), mView(view) {}

cCalViewSBar::~cCalViewSBar() = default;

void cCalViewSBar::SBar_Track_Nob_Finished() { cBSBar::SBar_Track_Nob_Finished(); }
void cCalViewSBar::SBar_Track_LineUp() { cBSBar::SBar_Track_LineUp(); }
void cCalViewSBar::SBar_Track_LineDown() { cBSBar::SBar_Track_LineDown(); }
void cCalViewSBar::SBar_Track_PageUp() { cBSBar::SBar_Track_PageUp(); }
void cCalViewSBar::SBar_Track_PageDown() { cBSBar::SBar_Track_PageDown(); }
Rect cCalViewSBar::SBar_Get_RectToScroll() {
    return mView ? mView->mBodyRect : cBSBar::SBar_Get_RectToScroll();
}
void cCalViewSBar::SBar_Update_VoidRects(Rect* pair) { cBSBar::SBar_Update_VoidRects(pair); }

void cCalViewSBar::BSBar_Scroll_Contents(Long delta) {
    if (!mView) return;
    if (SBar_Direction() == kHorizontal)
        mView->mHScrollOffset = Int(mView->mHScrollOffset - delta);
    else
        mView->mVScrollOffset = Int(mView->mVScrollOffset - delta);
    mView->CalViewUtil_VDate(false);
    mView->invalidateRect(mView->CalViewUtil_ContentArea());
}
