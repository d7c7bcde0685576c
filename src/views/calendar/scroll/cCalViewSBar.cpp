/*
 * Turns scroll bar actions into moves of the calendar view's pixel offsets. The vertical line,
 * page and thumb handlers first ask for the row and body heights; if a row fits the body they move
 * by whole weeks, otherwise the base class decides. The contents then move by changing the view's
 * offset, laying the view out again and invalidating its content area.
 */
#include "views/calendar/scroll/cCalViewSBar.h"

#include "core/geom/Geometry.h"
#include "viewengine/host/IUtilViewHost.h"
#include "views/calendar/view/cCalendarView.h"

cCalViewSBar::cCalViewSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction, Int lineStep,
                           Int pageStep, cCalendarView* view)
    : cBSBar(frame, owner, place, direction, lineStep, pageStep), mView(view) {
    // Steps of whole week rows must not be rounded to even pixels: rows may be of any height.
    BSBar_Set_EvenSteps(false);
}

cCalViewSBar::~cCalViewSBar() = default;

// The heights may be used only when this returns true. A row taller than the body is refused,
// since a step of one row would skip part of it unseen.
bool cCalViewSBar::CalViewSBar_RowSteps(Long* rowHeight, Long* bodyHeight) const {
    if (!mView || !mView->mActiveProps || SBar_Direction() != kVertical) return false;
    *rowHeight = mView->mActiveProps->mRowHeight;
    *bodyHeight = mView->mBodyRect.bottom - mView->mBodyRect.top;
    return *rowHeight > 0 && *rowHeight <= *bodyHeight;
}

void cCalViewSBar::SBar_Track_LineUp() {
    Long row = 0, body = 0;
    if (CalViewSBar_RowSteps(&row, &body))
        BSBar_Do_Scroll(-row, true);
    else
        cBSBar::SBar_Track_LineUp();
}

void cCalViewSBar::SBar_Track_LineDown() {
    Long row = 0, body = 0;
    if (CalViewSBar_RowSteps(&row, &body))
        BSBar_Do_Scroll(row, true);
    else
        cBSBar::SBar_Track_LineDown();
}

void cCalViewSBar::SBar_Track_PageUp() {
    Long row = 0, body = 0;
    // Rounds the body down to whole rows: a body of 350 with rows of 100 pages by 300, so the
    // partly visible row is shown again.
    if (CalViewSBar_RowSteps(&row, &body))
        BSBar_Do_Scroll(-(body - body % row), true);
    else
        cBSBar::SBar_Track_PageUp();
}

void cCalViewSBar::SBar_Track_PageDown() {
    Long row = 0, body = 0;
    if (CalViewSBar_RowSteps(&row, &body))
        BSBar_Do_Scroll(body - body % row, true);
    else
        cBSBar::SBar_Track_PageDown();
}

void cCalViewSBar::SBar_Track_Nob_Finished() {
    Long row = 0, body = 0;
    if (CalViewSBar_RowSteps(&row, &body))
        // A whole week row comes to the top.
        mView->JumpToDay(mView->OnscreenRange().first);
    else
        cBSBar::SBar_Track_Nob_Finished();
}

Rect cCalViewSBar::SBar_Get_RectToScroll() {
    if (!mView) return cBSBar::SBar_Get_RectToScroll();
    Rect r = mView->mBodyRect;
    // The weekday names move with the columns.
    if (SBar_Direction() == kHorizontal) r.top = mView->mHeaderRect.top;
    return r;
}

void cCalViewSBar::SBar_Update_VoidRects(Rect* pair) {
    // Nothing was uncovered if both rectangles are empty, so the header is then left alone.
    if (pair && (!Empty_Rect(pair[0]) || !Empty_Rect(pair[1])) && mView && SBar_Direction() == kVertical &&
        mView->mActiveProps && mView->mActiveProps->mShowTitle)
        // The title names the first visible week's month.
        mView->invalidateRect(mView->mHeaderRect);
    cBSBar::SBar_Update_VoidRects(pair);
}

// The offsets run against the scroll direction: a line down passes a positive delta and lowers
// mVScrollOffset by one row height.
void cCalViewSBar::BSBar_Scroll_Contents(Long delta) {
    if (!mView) return;
    if (SBar_Direction() == kHorizontal)
        mView->mHScrollOffset = Int(mView->mHScrollOffset - delta);
    else
        mView->mVScrollOffset = Int(mView->mVScrollOffset - delta);
    mView->CalViewUtil_VDate(false);
    mView->invalidateRect(mView->CalViewUtil_ContentArea());
}
