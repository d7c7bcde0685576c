/*
 * Lays out an editor by plain arithmetic on the view rectangle, the report's column widths and its
 * line heights, and puts such an editor into the fixture in place of the one made there. The pass
 * goes from counts to column sections, then to the timeline and line sections derived from them,
 * and ends with the scroll bars. The fixture's constructor body does not run it, so SRE_VDate has
 * to be called before geometry is read.
 */
#include "HandLaidSRE.h"

#include <algorithm>

#include "core/table/cVLT.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewmodel/report/cSRpt.h"

void cHandLaidSRE::SRE_VDate(bool redraw, bool) {
    ++validations;
    cSRpt& r = *mSRpt;
    mRecDisTbl = r.SRpt_RecDisTbl();
    mNumLines = mRecDisTbl->mNumLines + kNumFillerLines;
    mNumColumns = r.SRpt_NumDisColumns();
    mTotHthLines = r.SRpt_TotHthLines();
    const Rect use = SRE_Wnd_ViewRect();
    mViewRect = mFrameRect = mInnerRect = mDrawRect = use;
    mTopHdgsRect = Rect{use.top, use.left, Int(use.top + topHdgs), use.right};
    mContRect = Rect{Int(use.top + topHdgs), use.left, use.bottom, use.right};
    const Long L = r.SRpt_NumLLckCols(), R = r.SRpt_NumRLckCols(), N = mNumColumns;
    const Int leftW = Int(L >= 1 ? r.SRpt_Calculate_Wth_Columns(1, L) : 0);
    const Int rightW = Int(R >= 1 ? r.SRpt_Calculate_Wth_Columns(N - R + 1, N) : 0);
    mColSectRect[0] = Rect{use.top, use.left, use.bottom, Int(use.left + leftW)};
    mColSectRect[2] = Rect{use.top, Int(use.right - rightW), use.bottom, use.right};
    mColSectRect[1] = Rect{use.top, mColSectRect[0].right, use.bottom, mColSectRect[2].left};
    mhView.sect[0] = rColSect{1, 0, L, leftW, L >= 1, 0};
    mhView.sect[1] =
        rColSect{mColOrigin, mHorizOff, N - R, Int(mColSectRect[1].right - mColSectRect[1].left), true, 0};
    mhView.sect[2] = rColSect{N - R + 1, 0, N, rightW, R >= 1, 0};
    for (Int s = 0; s < 3; ++s) {
        mSchedRect[s] = Rect{0, 0, 0, 0};
        mSchedFirstCol[s] = 0;
    }
    const Long first = r.SRpt_First_Sched_ColNum();
    if (first >= 1) {
        mSchedRect[1] = mColSectRect[1];
        // Timeline columns count from 1 at the first scheduled column: with first = 3, an origin
        // of 5 gives 3, while an origin of 1 gives -1 and is raised to 1.
        mSchedFirstCol[1] = std::max<Long>(1, mColOrigin - first + 1);
        mSchedOffset[1] = mHorizOff;
    }
    // The lines drawn from the first shown down to the bottom of the contents.
    rLineSect& ls = mvView.lines;
    ls.firstLine = mTopDisLNum;
    ls.offset = mVertOff;
    ls.shown = true;
    Long y = Long(mContRect.top) - mVertOff, line = mTopDisLNum;
    while (line < mNumLines && y + r.SRpt_LineHth(line) < mContRect.bottom) y += r.SRpt_LineHth(line++);
    ls.lastLine = ls.lastDrawn = line;
    const Long height = Long(mContRect.bottom) - mContRect.top;
    if (mVSBar) mVSBar->BSBar_VDate(height, mTotHthLines + kNumFillerLines * r.SRpt_HthDfltLine());
    // When the locked columns take up the whole report there is no scrolling range, and the extent
    // is 0.
    const Long scrolling = N - R >= L + 1 ? r.SRpt_Calculate_Wth_Columns(L + 1, N - R) : 0;
    if (mHSBar) mHSBar->BSBar_VDate(mhView.sect[1].width & ~1, scrolling);
    if (redraw) invalidate();
}

HandLaidFixture::HandLaidFixture(IUtilViewHost& host, const SREFixtureOptions& options, Int topHdgs)
    : SREFixture(host, options) {
    DISP_Obj(editor);
    auto* e = new cHandLaidSRE(host, host.useableRect(), doc.get(), report);
    e->topHdgs = topHdgs;
    editor = e;
}
