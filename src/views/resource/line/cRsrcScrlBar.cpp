/*
 * Scrolls a data line by whole sub-lines, whose heights may differ, and decides when the bar may
 * be seen. Visibility needs both the host's request and the laid-out flag.
 */
#include "views/resource/line/cRsrcScrlBar.h"

#include "viewengine/scroll/IScrollBarControl.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataScrl.h"

// The link's empty deleter is essential: the pointer refers to the bar that holds it, and a normal
// deleter would destroy the bar a second time.
cRsrcScrlBar::cRsrcScrlBar(Rect frame, IUtilViewHost& owner, Rect place, Int pixelsPerLine, Int pageLines,
                           UInt resource, cRsrcDataScrl* dataView, cRsrcSRE* editor)
    : cLSBar(frame, owner, place, kVertical, pixelsPerLine, pageLines), mResourceID(resource),
      mDataView(dataView), mEditor(editor),
      // The host holds the bar weakly through this link; it expires with the bar.
      mHostLink(static_cast<IInnerScrollBar*>(this), [](IInnerScrollBar*) {}) {}

cRsrcScrlBar::~cRsrcScrlBar() = default;

// Sums the sub-lines passed over. From value 3, lines = 2 adds the heights of 3 and 4; lines = -2
// subtracts those of 1 and 2.
Long cRsrcScrlBar::LSBar_Get_BitsToScroll(Long lines) {
    if (!mDataView || !mEditor) return 0;
    const Long c = SBar_CurVal();
    if (c < 1) return 0;
    Long pixels = 0;
    if (lines > 0)
        for (Long k = c; k <= c + lines - 1; ++k)
            pixels += mDataView->RsrcDataScrl_SubLine_Height(mEditor, mResourceID, k);
    else if (lines < 0)
        for (Long k = c + lines; k <= c - 1; ++k)
            pixels -= mDataView->RsrcDataScrl_SubLine_Height(mEditor, mResourceID, k);
    return pixels;
}

void cRsrcScrlBar::LSBar_Scroll_Contents(Long lines, Long) {
    if (!mDataView || !mEditor) return;
    // Computed in Long so a negative result can be clamped before the unsigned cast: top 2 with -5
    // gives -3, stored as 1.
    const Long top = Long(mDataView->RsrcDataScrl_TopSubLine()) + lines;
    mDataView->RsrcDataScrl_Set_TopSubLine(UInt(top < 1 ? 1 : top > MaxUI ? MaxUI : top));
    mEditor->SRE_VDate_Selection();
}

void cRsrcScrlBar::RsrcScrlBar_Set_LaidOut(bool shown) {
    mLaidOut = shown;
    // Hiding acts at once, but true only permits showing; the bar appears at the host's next show
    // request.
    if (!shown) SBar_FlagVis(false);
}

void cRsrcScrlBar::InnerScrollBar_ShowHide(bool show) { SBar_FlagVis(show && mLaidOut); }

void cRsrcScrlBar::InnerScrollBar_Render() {
    if (IScrollBarControl* control = SBar_Control()) control->Redraw();
}
