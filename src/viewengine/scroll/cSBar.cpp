// The scroll-bar objects: the value range and placement of cSBar, the line bar and the pixel bar.
#include "viewengine/scroll/cSBar.h"

#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewengine/scroll/IScrollBarControl.h"

namespace {
IScrollBarControlHost* sControlHost = nullptr;
constexpr ULong kEventClassControl = FOUR_CC("cntl");
constexpr ULong kEventControlHit = 1;
}  // namespace

void ScrollBarControlHost_Set(IScrollBarControlHost* host) { sControlHost = host; }
IScrollBarControlHost* ScrollBarControlHost_Get() { return sControlHost; }

void TrkHk_SBar(IScrollBarControl* control, Int part) {
    cSBar* bar = control ? control->Reference() : nullptr;
    if (!bar) return;
    switch (part) {
    case kSBarPartLineUp:
    case kSBarPartLineUpAlt:
        bar->SBar_Track_LineUp();
        break;
    case kSBarPartLineDown:
    case kSBarPartLineDownAlt:
        bar->SBar_Track_LineDown();
        break;
    case kSBarPartPageUp:
        bar->SBar_Track_PageUp();
        break;
    case kSBarPartPageDown:
        bar->SBar_Track_PageDown();
        break;
    case kSBarPartThumb:
        // The control's own value has already followed the drag; SBar_Calc_CurVal turns it into
        // what SBar_Do_Slider expects, a line number for cLSBar and a pixel offset for cBSBar.
        bar->SBar_Do_Slider(bar->SBar_Calc_CurVal());
        break;
    default:
        break;
    }
}

Long scrollBarEventProcessing(cSBar* bar, ULong eventClass, ULong eventKind) {
    if (eventClass != kEventClassControl || eventKind != kEventControlHit) return kEventNotHandledErr;
    if (bar) bar->SBar_Track_Nob_Finished();
    return 0;
}

// ---- cSBar ----

cSBar::cSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction)
    : mOwner(owner), mFrame(frame), mDirection(direction), mOffsets(NullRect) {
    // The control is made only here, so a bar constructed without a window stays without one. That
    // is why the other methods test mControl and keep their state in the members.
    if (!owner.containingDocumentWindow()) return;
    IScrollBarControlHost* host = ScrollBarControlHost_Get();
    mControl = host ? host->SBar_New_Control(owner, this) : nullptr;
    if (!mControl) throw VADIZ::cZOVException(__FILE__, __LINE__, Long(FOUR_CC("NULL")));
    // mVisible starts false, so the control stays hidden until SBar_FlagVis(true).
    mControl->SetVisible(mVisible);
    mControl->SetMaximum(0);
    mControl->SetMinimum(0);
    mControl->SetValue(0);
    SBar_VDate_CntlRect(place);
}

cSBar::~cSBar() { delete mControl; }

// Limits the value to the range and tells the control only of a real change. The control holds the
// value less mValueBias; SBar_Calc_CurVal adds the bias back.
void cSBar::SBar_Set_CurVal(Long value, bool) {
    if (value < mMinVal) value = mMinVal;
    if (value > mMaxVal) value = mMaxVal;
    if (value == mCurVal) return;
    mCurVal = value;
    if (mControl) mControl->SetValue(value - Long(mValueBias));
}

void cSBar::SBar_Set_MinVal(Long v) {
    if (v > mMaxVal) v = mMaxVal;
    if (v == mMinVal) return;
    mMinVal = v;
    if (mCurVal < v) SBar_Set_CurVal(v);
    if (mControl) mControl->SetMinimum(v - Long(mValueBias));
}

void cSBar::SBar_Set_MaxVal(Long v, bool) {
    if (v < mMinVal) v = mMinVal;
    if (v == mMaxVal) return;
    mMaxVal = v;
    if (mCurVal > v) SBar_Set_CurVal(v);
    if (mControl) mControl->SetMaximum(v - Long(mValueBias));
    // The virtual call lets the derived bar refresh its thumb size and enabled state for the new
    // range.
    SBar_VDate_NobHth();
}

// With zero offsets and r spanning 0 to 200 across and 0 to 100 down, a vertical bar gets left
// 200, right 215, top 0, bottom 100, and a horizontal one top 100, bottom 115, left 0, right 200.
// Right and bottom offsets shorten the bar. An empty r keeps the previous placement.
void cSBar::SBar_VDate_CntlRect(Rect r) {
    if (Empty_Rect(r)) return;
    Rect c = NullRect;
    if (mDirection == kVertical) {
        c.left = Int(r.right + mOffsets.left);
        c.right = Int(c.left + kControlThickness);
        c.top = Int(r.top + mOffsets.top);
        c.bottom = Int(r.bottom - mOffsets.bottom);
    } else if (mDirection == kHorizontal) {
        c.top = Int(r.bottom + mOffsets.top);
        c.bottom = Int(c.top + kControlThickness);
        c.left = Int(r.left + mOffsets.left);
        c.right = Int(r.right - mOffsets.right);
    }
    mCntlRect = c;
    if (mControl) mControl->SetFrame(c);
}

void cSBar::SBar_Set_Offsets(Rect r, Rect offsets, bool redraw) {
    mOffsets = offsets;
    SBar_Move(r, redraw);
}

// During a drag the control's value runs ahead of mCurVal, which changes only through
// SBar_Set_CurVal.
Long cSBar::SBar_Calc_CurVal(Point*, Rect*) {
    return mControl ? mControl->Value() + Long(mValueBias) : mCurVal;
}

void cSBar::SBar_Activate(bool on) {
    if (!mControl) return;
    const Int err = mControl->SetActive(on);
    if (err != 0)
        W_Bug(on ? "SBar_Activate - ERROR returned from ::ActivateControl: "
                 : "SBar_Activate - ERROR returned from ::DeactivateControl: ",
              Long(err));
}

void cSBar::SBar_FlagVis(bool on) {
    if (bool(mVisible) == on) return;
    mVisible = on;
    if (mControl) mControl->SetVisible(on);
}

Rect cSBar::SBar_Get_RectToScroll() { return mFrame; }

void cSBar::SBar_Scroll_Screen(Long delta, Rect*) {
    const Rect r = SBar_Get_RectToScroll();
    if (Empty_Rect(r)) return;
    if (mDirection == kHorizontal)
        mOwner.scrollContents(r, int(delta), 0);
    else
        mOwner.scrollContents(r, 0, int(delta));
}

void cSBar::SBar_Update_VoidRects(Rect* pair) {
    if (!pair || (Empty_Rect(pair[0]) && Empty_Rect(pair[1]))) return;
    mOwner.invalidateRect(pair[0]);
    mOwner.invalidateRect(pair[1]);
}

// ---- cLSBar ----

namespace {
void EnableControl(IScrollBarControl* control, bool on) {
    if (!control) return;
    const Int err = control->SetEnabled(on);
    if (err != 0) W_Bug("cLSBar::SBar_VDate_NobHth - ERROR returned from Enable/DisableControl: ", Long(err));
    control->Redraw();
}
}  // namespace

cLSBar::cLSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction, Int pixelsPerLine, Int pageLines)
    : cSBar(frame, owner, place, direction), mPixelsPerLine(pixelsPerLine), mPageLines(pageLines) {
    SBar_VDate_NobHth();
    // The maximum has to be raised first: the range is still 0 to 0, and SBar_Set_MinVal(1) would
    // be limited to 0.
    SBar_Set_MaxVal(1);
    SBar_Set_MinVal(1);
    SBar_Set_CurVal(1);
}

void cLSBar::SBar_VDate_NobHth() {
    if (!mControl) return;
    mControl->SetViewSize(mVisLines);
    EnableControl(mControl, mTotLines > mVisLines);
}

void cLSBar::SBar_Track_LineUp() { LSBar_Do_Scroll(mCurVal - 1); }
void cLSBar::SBar_Track_LineDown() { LSBar_Do_Scroll(mCurVal + 1); }

void cLSBar::SBar_Track_PageUp() {
    const Long page = mPageLines == NilI ? mVisLines : mPageLines;
    LSBar_Do_Scroll(mCurVal - mMinVal > page ? mCurVal - page : mMinVal);
}

void cLSBar::SBar_Track_PageDown() {
    const Long page = mPageLines == NilI ? mVisLines : mPageLines;
    LSBar_Do_Scroll(mMaxVal - mCurVal > page ? mCurVal + page : mMaxVal);
}

void cLSBar::SBar_Do_Slider(Long value) { LSBar_Do_Scroll(value); }

Long cLSBar::LSBar_Do_Scroll(Long value) {
    if (value < mMinVal) value = mMinVal;
    if (value > mMaxVal) value = mMaxVal;
    const Long lines = value - mCurVal;
    if (lines == 0) return 0;
    const Long pixels = LSBar_Get_BitsToScroll(lines);
    if (pixels == 0) return 0;
    // Runs before the value changes, so an override still sees the old line in mCurVal.
    LSBar_Scroll_Contents(lines, -pixels);
    mOwner.invalidateRect(SBar_Get_RectToScroll());
    SBar_Set_CurVal(value);
    return -pixels;
}

Long cLSBar::LSBar_Get_BitsToScroll(Long lines) { return Long(mPixelsPerLine) * lines; }

// A vertical bar scrolls a band as tall as its control and as wide as the owner's useable area; a
// horizontal one swaps the two.
Rect cLSBar::SBar_Get_RectToScroll() {
    const Rect owner = mOwner.useableRect();
    Rect r = mCntlRect;
    if (mDirection == kVertical) {
        r.left = owner.left;
        r.right = owner.right;
    } else {
        r.top = owner.top;
        r.bottom = owner.bottom;
    }
    return r;
}

void cLSBar::LSBar_VDate(Long visible, Long total) {
    if (visible == mVisLines && total == mTotLines) return;
    mVisLines = visible;
    mTotLines = total;
    LSBar_VDate_MaxLines();
}

void cLSBar::LSBar_VDate_MaxLines() {
    mMaxLine = mTotLines - mVisLines > 0 ? mTotLines - mVisLines : 0;
    const Long max = mMaxLine + 1 < MaxI ? mMaxLine + 1 : MaxI;
    SBar_Set_MaxVal(max);
    // SBar_Set_MaxVal returns early on an unchanged maximum, yet the thumb may need a new size: 10
    // of 100 and 20 of 110 lines both give 91.
    SBar_VDate_NobHth();
}

// ---- cBSBar ----

cBSBar::cBSBar(Rect frame, IUtilViewHost& owner, Rect place, Int direction, Int lineStep, Int pageStep)
    : cSBar(frame, owner, place, direction), mLineStep(lineStep), mPageStep(pageStep) {
    SBar_VDate_NobHth();
    mEvenSteps = true;
}

void cBSBar::SBar_VDate_NobHth() {
    if (!mControl) return;
    mControl->SetViewSize(mVisBits);
    EnableControl(mControl, mTotBits > mVisBits);
}

void cBSBar::SBar_Track_LineUp() { BSBar_Do_Scroll(-Long(mLineStep), true); }
void cBSBar::SBar_Track_LineDown() { BSBar_Do_Scroll(Long(mLineStep), true); }
void cBSBar::SBar_Track_PageUp() { BSBar_Do_Scroll(-(mPageStep == NilI ? mVisBits : Long(mPageStep)), true); }
void cBSBar::SBar_Track_PageDown() { BSBar_Do_Scroll(mPageStep == NilI ? mVisBits : Long(mPageStep), true); }
void cBSBar::SBar_Do_Slider(Long target) { BSBar_Do_Scroll(target - mOffsetBits, true); }

Long cBSBar::SBar_Calc_CurVal(Point* where, Rect* rect) {
    const Long v = cSBar::SBar_Calc_CurVal(where, rect);
    // An unmoved control returns the exact offset, because the conversion rounds down. If mMaxBits
    // is three times mMaxVal, offset 100 shows as value 33, which would convert back to 99.
    if (v == mCurVal) return mOffsetBits;
    if (mMaxVal <= 0) return 0;
    return Long(int64_t(mMaxBits) * v / mMaxVal);
}

void cBSBar::BSBar_Update_CurScrlVal() {
    const Long v = mMaxBits > 0 ? Long(int64_t(mMaxVal) * mOffsetBits / mMaxBits) : 0;
    SBar_Set_CurVal(v);
}

// Records the offset and moves the control's value without scrolling contents or screen; the
// offset is taken as given, not limited to mMaxBits.
void cBSBar::BSBar_Set_OffsetBits(Long offset, bool) {
    if (offset == mOffsetBits) return;
    mOffsetBits = offset;
    BSBar_Update_CurScrlVal();
}

bool cBSBar::BSBar_VDate_BitsToScroll(Long* delta) const {
    Long d = *delta;
    // Odd steps grow away from zero, 3 to 4 and -3 to -4, so a step of one pixel still moves. The
    // limits come after: at offset 98 of 100, a step of 5 becomes 6 and then 2.
    if (mEvenSteps && (d & 1)) d += d > 0 ? 1 : -1;
    if (d > 0 && d > mMaxBits - mOffsetBits) d = mMaxBits - mOffsetBits;
    if (d < 0 && d < -mOffsetBits) d = -mOffsetBits;
    if (d < 0 && mOffsetBits <= 0) d = 0;
    if (d > 0 && mOffsetBits >= mMaxBits) d = 0;
    *delta = d;
    return d != 0;
}

Long cBSBar::BSBar_Do_Scroll(Long delta, bool moveValue) {
    if (delta == 0 || !BSBar_VDate_BitsToScroll(&delta)) return 0;
    // Called while mOffsetBits still holds the old offset; an override that needs the new one must
    // add delta.
    BSBar_Scroll_Contents(delta);
    // The base SBar_Scroll_Screen leaves both rectangles empty, and SBar_Update_VoidRects then
    // does nothing; an override can fill them.
    Rect uncovered[2] = {NullRect, NullRect};
    SBar_Scroll_Screen(-delta, uncovered);
    mOffsetBits += delta;
    if (moveValue) BSBar_Update_CurScrlVal();
    SBar_Update_VoidRects(uncovered);
    return delta;
}

void cBSBar::BSBar_VDate(Long visible, Long total) {
    if (visible == mVisBits && total == mTotBits) return;
    mVisBits = visible;
    mTotBits = total;
    BSBar_VDate_MaxBits();
}

void cBSBar::BSBar_VDate_MaxBits() {
    Long max = mTotBits - mVisBits;
    if (max < 0) max = 0;
    // Keeps the end reachable in even steps: a total of 1001 with 300 visible gives 701, raised to
    // 702.
    if (mEvenSteps && (max & 1)) ++max;
    mMaxBits = max;
    if (mOffsetBits > max) {
        // The contents move back with the offset.
        BSBar_Scroll_Contents(max - mOffsetBits);
        mOffsetBits = max;
    }
    // Up to MaxI the value equals the offset; beyond it the value is a proportion of the offset.
    SBar_Set_MaxVal(max < MaxI ? max : MaxI);
    SBar_VDate_NobHth();
    // A new maximum changes the proportion, so the value is derived again from the offset. At
    // maximum 0 SBar_Set_MaxVal has already brought it down.
    if (max != 0) BSBar_Update_CurScrlVal();
}
