// The editor's scroll bars: building and placing them, and the auto-scroll of tracking.
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/scroll/cSRESBar.h"

// Creates and places the editor's scroll bars, and scrolls the view while a drag is outside the
// tracking area. Building fills in just the bars that are missing, and sizing fits them to the
// window rectangle. During a drag, Hk_SRE_Trk_Scrl gets the distances from
// SRE_Get_Track_BitsToScroll, scrolls by them and reports back how far the bars went.
void cSRE::SRE_Build_SBars() {
    const Rect frame = SRE_Wnd_UseRect();
    if (!mVSBar) mVSBar = new cSRESBar(frame, *this, NullRect, cSBar::kVertical, 20, NilI);
    if (!mHSBar) mHSBar = new cSRESBar(frame, *this, NullRect, cSBar::kHorizontal, 20, NilI);
    if (!mUsageSBar) mUsageSBar = new ResourceUsageGraphScrollBar(frame, *this, NullRect, 20, NilI);
}

void cSRE::SRE_Size_SBars() {
    const Rect r = SRE_Wnd_UseRect();
    for (cSRESBar* bar : {mVSBar, mHSBar}) {
        if (!bar) continue;
        Rect offsets = NullRect;
        SRE_Get_SBar_Offsets(bar->SBar_Direction(), &offsets);
        bar->SBar_Set_Frame(r);
        bar->SBar_Set_Offsets(r, offsets, isShown());
        bar->SBar_Move(r);
    }
    if (mHSBar) mHSBar->SBar_VDate_NobHth();
    // The usage bar follows the resource graph's rectangle rather than the window's, so it stays
    // out of the loop above.
    if (mUsageSBar) mUsageSBar->validate(mRsrcGraphRect);
}

bool cSRE::SRE_Get_Track_BitsToScroll(Point pt, bool horizontal, bool vertical, Int* h, Int* v) {
    if (h) *h = 0;
    if (v) *v = 0;
    Rect inner = mContRect;
    inner.left = mColSectRect[kSectMain].left;
    inner.right = mColSectRect[kSectMain].right;
    // The margin lets scrolling begin before the pointer reaches the edge. An area below
    // kTrackMarginMin gets none, which leaves it room to track in.
    const Int dh = inner.right - inner.left >= kTrackMarginMin ? kTrackMargin : 0;
    const Int dv = inner.bottom - inner.top >= kTrackMarginMin ? kTrackMargin : 0;
    INSET_RECT(&inner, dh, dv);
    if (PT_IN_RECT(pt, inner)) return false;
    bool any = false;
    if (horizontal && mHSBar) {
        Long bits = 0;
        // The distance is signed: with inner.left at 100 a pointer at 85 gives -15, and with
        // inner.right at 500 one at 510 gives 10.
        if (pt.h < inner.left) bits = Long(pt.h) - inner.left;
        if (pt.h >= inner.right) bits = Long(pt.h) - inner.right;
        W_Bug("SRE_Get_Track_BitsToScroll - HOR aBits (CALC'ED)  = ", bits);
        // The bar may adjust the distance. If it becomes 0, this direction does not count as
        // scrolling.
        if (bits != 0) mHSBar->BSBar_VDate_BitsToScroll(&bits);
        W_Bug("SRE_Get_Track_BitsToScroll - HOR aBits (ADJUSTED) = ", bits);
        if (h) *h = Int(bits);
        any = any || bits != 0;
    }
    if (vertical && mVSBar) {
        Long bits = 0;
        if (pt.v < inner.top) bits = Long(pt.v) - inner.top;
        if (pt.v >= inner.bottom) bits = Long(pt.v) - inner.bottom;
        W_Bug("SRE_Get_Track_BitsToScroll - VER aBits (CALC'ED)  = ", bits);
        if (bits != 0) mVSBar->BSBar_VDate_BitsToScroll(&bits);
        W_Bug("SRE_Get_Track_BitsToScroll - VER aBits (ADJUSTED) = ", bits);
        if (v) *v = Int(bits);
        any = any || bits != 0;
    }
    return any;
}

Int Hk_SRE_Trk_Scrl(const Point&, Rect, Point* pt, Int constraints, Int* h, Int* v, char* editor) {
    auto* sre = reinterpret_cast<cSRE*>(editor);
    if (!sre || !pt) return 0;
    Int dh = 0, dv = 0;
    // Each bit blocks one direction: 1 leaves horizontal scrolling alone, 2 leaves vertical.
    const bool horizontal = !(constraints & 2), vertical = !(constraints & 1);
    sre->SRE_Get_Track_BitsToScroll(*pt, horizontal, vertical, &dh, &dv);
    W_Bug("Hk_SRE_Trk_Scrl - hOFF = ", Long(dh));
    Long scrolledH = 0, scrolledV = 0;
    if (dh != 0 && sre->SRE_hSBar()) scrolledH = sre->SRE_hSBar()->BSBar_Do_Scroll(dh, true);
    if (dv != 0 && sre->SRE_vSBar()) scrolledV = sre->SRE_vSBar()->BSBar_Do_Scroll(dv, true);
    if (h) *h = Int(scrolledH);
    if (v) *v = Int(scrolledV);
    // Drawn after scrolling, so that the mark is placed in the view as it now stands.
    if (sre->SRE_DropInsOn()) sre->SRE_Draw_DropInsertionLocation(*pt);
    return 0;
}

Int Hk_SRE_Trk_DropInsertionLocation(const Point&, Rect, Point* pt, Int, Int*, Int*, char* editor) {
    auto* sre = reinterpret_cast<cSRE*>(editor);
    if (sre && pt && sre->SRE_DropInsOn()) sre->SRE_Draw_DropInsertionLocation(*pt);
    return 0;
}
