// The scroll-bar objects of the views: cSBar holds the value range and places its control beside
// a frame; cLSBar scrolls by whole lines; cBSBar scrolls by pixels, its control value kept in
// proportion to the pixel offset.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class IScrollBarControl;
class IUtilViewHost;

class cSBar : public cObj {
public:
    enum : Int { kHorizontal = 1, kVertical = 2 };
    // The width of a vertical control and the height of a horizontal one.
    static constexpr Int kControlThickness = 15;

    // Without a window on the owner no control is made; a control that cannot be made throws
    // VADIZ::cZOVException carrying 'NULL'.
    cSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction);
    ~cSBar() override;
    cSBar(const cSBar&) = delete;
    cSBar& operator=(const cSBar&) = delete;

    virtual void SBar_VDate_NobHth() {}
    virtual Long SBar_Calc_CurVal(Point* where = nullptr, Rect* rect = nullptr);
    virtual void SBar_Activate(bool on);
    virtual void SBar_FlagVis(bool on);
    virtual void SBar_Set_MinVal(Long v);
    virtual void SBar_Set_MaxVal(Long v, bool redraw = true);
    virtual void SBar_Track_Nob_Finished() {}
    virtual void SBar_Track_LineUp() {}
    virtual void SBar_Track_LineDown() {}
    virtual void SBar_Track_PageUp() {}
    virtual void SBar_Track_PageDown() {}
    virtual void SBar_Do_Slider(Long /*value*/) {}
    virtual Rect SBar_Get_RectToScroll();
    virtual void SBar_Scroll_Screen(Long delta, Rect* uncovered);
    virtual void SBar_Update_VoidRects(Rect* pair);

    void SBar_Set_CurVal(Long value, bool redraw = true);
    // Places the control against r with the edge offsets.
    void SBar_VDate_CntlRect(Rect r);
    void SBar_Move(Rect r, bool redraw = true) {
        (void)redraw;
        SBar_VDate_CntlRect(r);
    }
    void SBar_Set_Offsets(Rect r, Rect offsets, bool redraw = true);

    IUtilViewHost& SBar_Owner() const { return mOwner; }
    IScrollBarControl* SBar_Control() const { return mControl; }
    Rect SBar_Frame() const { return mFrame; }
    void SBar_Set_Frame(Rect r) { mFrame = r; }
    Int SBar_Direction() const { return mDirection; }
    Long SBar_CurVal() const { return mCurVal; }
    Long SBar_MinVal() const { return mMinVal; }
    Long SBar_MaxVal() const { return mMaxVal; }
    bool SBar_Visible() const { return mVisible; }
    // The control's frame as last placed; empty without a control or a placement.
    Rect SBar_CntlRect() const { return mCntlRect; }

protected:
    IUtilViewHost& mOwner;
    Rect mFrame;
    Int mDirection;
    Long mCurVal = 0;
    Long mMinVal = 0;
    Long mMaxVal = 0;
    Bool mVisible = false;
    Bool mEvenSteps = false;
    IScrollBarControl* mControl = nullptr;  // owned
    UInt mValueBias = 0;
    Rect mOffsets{0, 0, 0, 0};
    Rect mCntlRect{0, 0, 0, 0};
};

// Scrolls by whole lines; the value is the first line at the top (1 the first).
class cLSBar : public cSBar {
public:
    cLSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction, Int pixelsPerLine, Int pageLines);

    void SBar_VDate_NobHth() override;
    void SBar_Track_LineUp() override;
    void SBar_Track_LineDown() override;
    void SBar_Track_PageUp() override;
    void SBar_Track_PageDown() override;
    void SBar_Do_Slider(Long value) override;
    Rect SBar_Get_RectToScroll() override;

    // Pixels scrolled (negative down), 0 when the value did not change.
    virtual Long LSBar_Do_Scroll(Long value);
    virtual Long LSBar_Get_BitsToScroll(Long lines);
    virtual void LSBar_Scroll_Contents(Long /*lines*/, Long /*pixels*/) {}

    void LSBar_VDate(Long visible, Long total);
    void LSBar_VDate_MaxLines();
    Long LSBar_VisLines() const { return mVisLines; }
    Long LSBar_TotLines() const { return mTotLines; }
    Long LSBar_MaxLine() const { return mMaxLine; }

protected:
    Int mPixelsPerLine;
    Int mPageLines;
    Long mVisLines = 0;
    Long mTotLines = 0;
    Long mMaxLine = 0;
};

// Scrolls by pixels; while the largest offset fits the control's range the value is the offset.
class cBSBar : public cSBar {
public:
    cBSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction, Int lineStep, Int pageStep);

    void SBar_VDate_NobHth() override;
    void SBar_Track_LineUp() override;
    void SBar_Track_LineDown() override;
    void SBar_Track_PageUp() override;
    void SBar_Track_PageDown() override;
    void SBar_Do_Slider(Long target) override;
    Long SBar_Calc_CurVal(Point* where = nullptr, Rect* rect = nullptr) override;

    // The contents learn their new origin; the editor's bars supply it.
    virtual void BSBar_Scroll_Contents(Long delta) = 0;

    void BSBar_Update_CurScrlVal();
    void BSBar_Set_OffsetBits(Long offset, bool redraw = true);
    // Brings *delta to an even step within the range; false when nothing is left to scroll.
    bool BSBar_VDate_BitsToScroll(Long* delta) const;
    // Pixels scrolled.
    Long BSBar_Do_Scroll(Long delta, bool moveValue);
    void BSBar_VDate(Long visible, Long total);
    void BSBar_VDate_MaxBits();

    Int BSBar_LineStep() const { return mLineStep; }
    Int BSBar_PageStep() const { return mPageStep; }
    Long BSBar_VisBits() const { return mVisBits; }
    Long BSBar_TotBits() const { return mTotBits; }
    Long BSBar_MaxBits() const { return mMaxBits; }
    Long BSBar_OffsetBits() const { return mOffsetBits; }
    bool BSBar_EvenSteps() const { return mEvenSteps; }
    void BSBar_Set_EvenSteps(bool on) { mEvenSteps = on; }

protected:
    Int mLineStep;
    Int mPageStep;
    Long mVisBits = 0;
    Long mTotBits = 0;
    Long mMaxBits = 0;
    Long mOffsetBits = 0;
};
