// The calendar view's scroll bars: pixel bars that step by whole week rows on the vertical bar
// while a row fits the body.
#pragma once

#include "viewengine/scroll/cSBar.h"

class cCalendarView;

class cCalViewSBar : public cBSBar {
public:
    static constexpr Int kObjectType = 514;

    // direction 1 horizontal, 2 vertical.
    cCalViewSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction, Int lineStep, Int pageStep,
                 cCalendarView* view);
    ~cCalViewSBar() override;
    Int ObjectType() const override { return kObjectType; }

    void SBar_Track_Nob_Finished() override;
    void SBar_Track_LineUp() override;
    void SBar_Track_LineDown() override;
    void SBar_Track_PageUp() override;
    void SBar_Track_PageDown() override;
    Rect SBar_Get_RectToScroll() override;
    void SBar_Update_VoidRects(Rect* pair) override;
    void BSBar_Scroll_Contents(Long delta) override;

    cCalendarView* CalViewSBar_View() const { return mView; }
    // Keeps the thumb at the end when the range grows.
    bool mKeepAtEnd = false;

private:
    // On the vertical bar while a week row fits the body: the row and body heights.
    bool CalViewSBar_RowSteps(Long* rowHeight, Long* bodyHeight) const;

    cCalendarView* mView;
};
