// Pagination: the page rectangle of the layout's page-option kind, the page-break tables down
// and across, the layout of one page, and the print job's view of the editor.
#include <algorithm>

#include "core/app/IPromptHost.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/grid/SRELayoutFit.h"
#include "viewengine/grid/SREPages.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/report/cSRpt.h"

namespace {

// Cap in pixels on the width and on the height of a tiled chart, a little below the 32767 that the
// page and paper edges are clamped to further down.
constexpr Int kMaxTiledPixels = 32000;
constexpr Long kAlertCollection = 801;

// Division rounded up, with 0 for an empty or negative size and for a divisor of 0 or less.
// CeilDiv(2001, 1000) is 3 and CeilDiv(2000, 1000) is 2. Callers that need at least one page clamp
// the result themselves.
Long CeilDiv(Long a, Long b) { return b <= 0 ? 0 : a <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

// Counted in 32 bits: a long schedule cut across several pages has more than 32,767.
Long cSRE::pageCount() const {
    // Until both break tables exist there are no pages, so callers can ask before anything has
    // been laid out.
    if (!mvPgBreakTbl || !mhPgBreakTbl) return 0;
    // The product is formed in 64 bits and then capped at MaxL, so a large grid of pages cannot
    // wrap around.
    return Long(std::min<int64_t>(MaxL, int64_t(mvPgBreakTbl->mNumLines) * mhPgBreakTbl->mNumLines));
}

void cSRE::SRE_Alert_Invalid_PrintPreviewPageOptions(Long reason) {
    // Reason 1 (too wide) shows item 36 and reason 2 (too tall) shows item 37; other values show
    // nothing.
    if (reason == 1 || reason == 2) PromptHost().SHOW_OK_ALERT(0, kAlertCollection, 35 + reason);
}

// Gathers the rectangles, tile counts and report measurements into one value for the SREPages
// builders. It copies what the members hold at the moment of the call, so the step for the page
// kind must have run first.
SREPageSetup cSRE::SRE_PageSetup(const rPrintPreviewPageOptions& o) const {
    cSRpt& r = *mSRpt;
    SREPageSetup s;
    s.options = o;
    s.paper = mPrPaperRect;
    s.page = mPrPageRect;
    s.printable = mPrTileRect;
    s.hRes = mScreenResH;
    s.vRes = mScreenResV;
    s.tiled = o.mPageKind == 1;
    s.tiledVPages = mTiledVPages;
    s.tiledHPages = mTiledHPages;
    s.tiledAlignOffset = mTiledAlignOffset;
    s.tiledCutDown = mTiledCutDown;
    s.tiledCutAcross = mTiledCutAcross;
    // A hidden frame takes no room on the page, so its four widths go in as 0.
    for (Int i = 0; i < 4; ++i) s.border[i] = o.mFrameShown ? mBorderPixels[i] : Int(0);
    s.lineNumWidth = SRE_Wth_LineNums();
    s.showTopHdgs = r.SRpt_ShowTopHdgs();
    s.showBotHdgs = r.SRpt_ShowBotHdgs();
    s.topHdgHeight = r.SRpt_HthTopHdgs();
    s.botHdgHeight = r.SRpt_HthBotHdgs();
    // The height is limited while it is still a Long, because the narrowing to Int comes after.
    s.timePerSumHeight =
        r.SRpt_TimePerSum_Visible() ? Int(std::clamp<Long>(r.SRpt_TimePerSum_Hth(), 0, 32000)) : 0;
    s.usageGraphHeight = r.SRpt_UsageGraphShown() ? r.SRpt_UsageGraphHeight() : Int(0);
    s.dataLines = r.SRpt_RecDisTbl_NumLines();
    return s;
}

// The three rectangles are both input and output: they are copied into members, adjusted by the
// step for the page kind, and written back at the end. The printable rectangle in particular is
// worked out again from the margins for each page kind.
bool cSRE::SRE_Build_PgBreaks(Rect* paper, Rect* printable, Rect* page, rPrintOptions options) {
    mPrPaperRect = *paper;
    mPrTileRect = *printable;
    mPrPageRect = *page;
    mPrintOptions = options;
    mScreenResH = mScreenResV = iScrnRes;
    SRE_VDate_Border_Info();
    SRE_Build_PgBreak_Tbls();
    SRE_VDate_Counts();
    rPrintPreviewPageOptions o = mSRpt->SRpt_Curr_PrintPreviewPageOptions();
    // Clears what an earlier tiled build left behind, since SRE_PageSetup copies these members for
    // the other page kinds too.
    mTiledVPages = mTiledHPages = 1;
    mTiledAlignOffset = 0;
    mTiledCutDown = mTiledCutAcross = false;
    switch (o.mPageKind) {
    case 1:
        SRE_VDate_PrintPreviewPageOptions_TiledChart(&o);
        break;
    case 2:
        SRE_VDate_PrintPreviewPageOptions_FitToPages(&o);
        break;
    default:
        SRE_VDate_PrintPreviewPageOptions_Standard(&o);
        break;
    }
    // Both builders get the local options, which the step above may have adjusted, and not the set
    // stored in the report. They must follow that step, which also settles the rectangles and the
    // tile counts.
    SRE_Build_vPgBrks(o);
    SRE_Build_hPgBrks(o);
    SRE_VDate_Border_Info();
    *paper = mPrPaperRect;
    *printable = mPrTileRect;
    *page = mPrPageRect;
    return true;
}

void cSRE::SRE_Build_PgBreak_Tbls() {
    // The tables are created once, with lines the size of their view records, and afterwards only
    // emptied. pageCount() is therefore 0 from here until both builders have filled them.
    if (!mvPgBreakTbl) mvPgBreakTbl = new cVLT(Int(sizeof(rSREvView)));
    if (!mhPgBreakTbl) mhPgBreakTbl = new cVLT(Int(sizeof(rSREhView)));
    mvPgBreakTbl->Set_NumLines(0);
    mhPgBreakTbl->Set_NumLines(0);
}

bool cSRE::SRE_VDate_PrintPreviewPageOptions_Standard(rPrintPreviewPageOptions* o) {
    const Rect& m = o->mMargins;
    mPrTileRect = cPrintObj::PrintObj_PageR_From_Margins(mPrPaperRect, mPrPageRect, mScreenResH, mScreenResV,
                                                         m.left, m.right, m.top, m.bottom);
    // The repeat settings are checked against the rectangle inside the margins, so that rectangle
    // has to be computed first.
    SRE_VDate_Repeat_THdg_BHdg(mPrTileRect, o);
    SRE_VDate_Repeat_LLck_RLck(mPrTileRect, o);
    return true;
}

void cSRE::SRE_VDate_Repeat_THdg_BHdg(Rect page, rPrintPreviewPageOptions* o) {
    SREPages::RepeatHeadings(page, mSRpt->SRpt_ShowTopHdgs() ? mSRpt->SRpt_HthTopHdgs() : Int(0),
                             mSRpt->SRpt_ShowBotHdgs() ? mSRpt->SRpt_HthBotHdgs() : Int(0), o);
}

void cSRE::SRE_VDate_Repeat_LLck_RLck(Rect page, rPrintPreviewPageOptions* o) {
    Long left = mSRpt->SRpt_Wth_LLck_Cols(1);
    // Line numbers take up width beside the left locked columns, so they count as part of what
    // would repeat.
    if (SREPages::LineNumbers(*o)) left += SRE_Wth_LineNums();
    SREPages::RepeatLockedColumns(page, left, mSRpt->SRpt_Wth_RLck_Cols(0), mSRpt->SRpt_Sched_ColWth(), o);
}

bool cSRE::SRE_VDate_PrintPreviewPageOptions_FitToPages(rPrintPreviewPageOptions* o) {
    // Has to come first: it sets mPrTileRect, from which the usable width is taken below, and it
    // may change the repeat settings that the fit reads.
    SRE_VDate_PrintPreviewPageOptions_Standard(o);
    cSRpt& r = *mSRpt;
    Long left = r.SRpt_Wth_LLck_Cols(1);
    if (SREPages::LineNumbers(*o)) left += SRE_Wth_LineNums();
    const Long timelineCols = r.SRpt_First_Sched_ColNum() > 0 ? r.SRpt_NumSchedCols() : 0;
    const Int width =
        SREFit::FitToPagesColWth(Long(mPrTileRect.right) - mPrTileRect.left - 1, SREPages::PagesAcross(*o),
                                 left, r.SRpt_Wth_RLck_Cols(0), r.SRpt_Wth_Sched_Data_Cols(),
                                 o->mRepeatLLckCols, o->mRepeatRLckCols, timelineCols);
    // NilI means there is no width to apply, and the schedule columns keep theirs. Otherwise the
    // report itself is changed, not just this layout.
    if (width != NilI) r.SRpt_Set_Sched_ColWth(width, false);
    return true;
}

bool cSRE::SRE_VDate_PrintPreviewPageOptions_TiledChart(rPrintPreviewPageOptions* o) {
    cSRpt& r = *mSRpt;
    const Rect& m = o->mMargins;
    const Long mt = PIXELS_FROM_RES_UNITS100(mScreenResV, m.top),
               mb = PIXELS_FROM_RES_UNITS100(mScreenResV, m.bottom);
    const Long ml = PIXELS_FROM_RES_UNITS100(mScreenResH, m.left),
               mr = PIXELS_FROM_RES_UNITS100(mScreenResH, m.right);
    // ut, ub, ul and ur are the strips of paper outside the page rectangle. On each side the
    // larger of margin and strip counts, so a margin of 20 pixels beside a strip of 50 takes up
    // 50.
    const Long ut = Long(mPrPageRect.top) - mPrPaperRect.top,
               ub = Long(mPrPaperRect.bottom) - mPrPageRect.bottom;
    const Long ul = Long(mPrPageRect.left) - mPrPaperRect.left,
               ur = Long(mPrPaperRect.right) - mPrPageRect.right;
    const Rect& b = *reinterpret_cast<const Rect*>(mBorderPixels);
    (void)b;
    Long width = std::max(ml, ul) + r.SRpt_Tot_Wth() + std::max(mr, ur) + mBorderPixels[1] + mBorderPixels[3];
    if (SREPages::LineNumbers(*o)) width += SRE_Wth_LineNums();
    const Long lines = r.SRpt_RecDisTbl_NumLines();
    // The top of the line after the last one serves as the height of all the lines. The sum below
    // adds the part of the report's height that is not lines.
    const Long dataHeight = r.SRpt_DisLNum_Top(lines + 1);
    Long height = std::max(mt, ut) + std::max(mb, ub) + mBorderPixels[0] + mBorderPixels[2] +
                  (r.SRpt_Tot_Hth() - r.SRpt_TotHthLines()) + dataHeight +
                  Long(std::max<Int>(0, o->mBlankLinesMin)) * r.SRpt_HthDfltLine();
    // The cut flags are set before the sizes are capped; after the capping neither comparison
    // could be true.
    mTiledCutAcross = width > kMaxTiledPixels;
    mTiledCutDown = height > kMaxTiledPixels;
    if (width > kMaxTiledPixels) {
        SRE_Alert_Invalid_PrintPreviewPageOptions(1);
        width = kMaxTiledPixels;
    }
    if (height > kMaxTiledPixels) {
        SRE_Alert_Invalid_PrintPreviewPageOptions(2);
        height = kMaxTiledPixels;
    }
    // A tile advances by one pixel less than the page rectangle's size, and SRE_VDate_Page shifts
    // tiles by the same step. The two must stay equal or the tiles will not line up.
    const Long pageH = Long(mPrPageRect.bottom) - mPrPageRect.top - 1,
               pageW = Long(mPrPageRect.right) - mPrPageRect.left - 1;
    const Long sb = std::max(mb, ub);
    const Long dividend = height - sb - ut - ub;
    mTiledVPages = Int(std::clamp<Long>(CeilDiv(dividend, pageH), 1, 32767));
    W_Bug("NumvPrintPages = ", mTiledVPages, pageH, dividend);
    // With a width of 2500, strips of 50 on each side and a pageW of 1000, CeilDiv(2400, 1000)
    // gives 3 tiles across.
    mTiledHPages = Int(std::clamp<Long>(CeilDiv(width - ul - ur, pageW), 1, 32767));
    mTiledAlignOffset = 0;
    // With this flag the chart becomes one large page: the page rectangle grows to cover whole
    // tiles and the paper follows it. The right edge needs the tile count, so the counts go back
    // to 1 only afterwards.
    if (mPrintOptions.flags & 1) {
        mPrPageRect.bottom =
            Int(std::min<Long>(32767, mPrPageRect.top + pageH * CeilDiv(height - ut - ub, pageH)));
        mPrPageRect.right = Int(std::min<Long>(32767, mPrPageRect.left + pageW * mTiledHPages));
        mPrPaperRect.bottom = Int(std::min<Long>(32767, mPrPageRect.bottom + ub));
        mPrPaperRect.right = Int(std::min<Long>(32767, mPrPageRect.right + ur));
        mTiledVPages = mTiledHPages = 1;
    } else if (mTiledHPages >= 2) {
        // Room left over in the last tile across. Three tiles of 1000 for 2400 pixels leave 600: a
        // positive alignment shifts by 600, zero centres with 300, and a negative one leaves the
        // offset at 0.
        const Long spare = pageW * mTiledHPages - (width - ul - ur);
        if (o->mHorizAlign > 0)
            mTiledAlignOffset = Int(std::clamp<Long>(spare, 0, 32767));
        else if (o->mHorizAlign == 0)
            mTiledAlignOffset = Int(std::clamp<Long>(spare / 2, 0, 32767));
    }
    // Computed last because the paper and page rectangles may just have been enlarged.
    mPrTileRect = cPrintObj::PrintObj_PageR_From_Margins(mPrPaperRect, mPrPageRect, mScreenResH, mScreenResV,
                                                         m.left, m.right, m.top, m.bottom);
    return true;
}

void cSRE::SRE_Build_vPgBrks(const rPrintPreviewPageOptions& o) {
    std::vector<rSREvView> pages;
    SREPages::BuildVertical(*mSRpt, SRE_PageSetup(o), pages);
    mvPgBreakTbl->Set_NumLines(Long(pages.size()));
    // Table lines are numbered from 1 while the vector counts from 0.
    for (size_t i = 0; i < pages.size(); ++i) mvPgBreakTbl->Put_LDataPtr(Long(i + 1), &pages[i]);
}

void cSRE::SRE_Build_hPgBrks(const rPrintPreviewPageOptions& o) {
    std::vector<rSREhView> pages;
    SREPages::BuildHorizontal(*mSRpt, SRE_PageSetup(o), pages);
    mhPgBreakTbl->Set_NumLines(Long(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) mhPgBreakTbl->Put_LDataPtr(Long(i + 1), &pages[i]);
}

Rect cSRE::SRE_VDate_hView_PgRect_For_hPgNum(const rPrintPreviewPageOptions& o, Int page, rSREhView* view) {
    return SREPages::TiledHorizontalRect(SRE_PageSetup(o), page, view);
}

void cSRE::SRE_VDate_ColWth_For_FitToPg(bool recomputeOffset) {
    cSRpt& r = *mSRpt;
    // Only the fit-to-pages kind derives its column width from the paper.
    if (r.SRpt_PageOptionsType() != 2) return;
    Rect paper, page;
    if (!r.SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr)) return;
    const rPrintPreviewPageOptions o = r.SRpt_Curr_PrintPreviewPageOptions();
    // The fit is the same while the paper, the page, the options and the columns stay.
    const std::vector<Long> key = {paper.top,
                                   paper.left,
                                   paper.bottom,
                                   paper.right,
                                   page.top,
                                   page.left,
                                   page.bottom,
                                   page.right,
                                   o.mMargins.left,
                                   o.mMargins.right,
                                   o.mPageFlags,
                                   o.mRepeatLLckCols,
                                   o.mRepeatRLckCols,
                                   o.mBlankLinesMin,
                                   o.mFillBlankLines,
                                   r.SRpt_NumDisColumns(),
                                   r.SRpt_Wth_LLck_Cols(1),
                                   r.SRpt_Wth_RLck_Cols(0),
                                   r.SRpt_Wth_Sched_Data_Cols(),
                                   r.SRpt_Sched_ColWth(),
                                   r.SRpt_RecDisTbl_NumLines()};
    if (key == mFitKey) return;
    mPrPaperRect = paper;
    mPrPageRect = page;
    // The fit may adjust the options it is given, so it works on a copy that is then dropped.
    rPrintPreviewPageOptions copy = o;
    SRE_VDate_PrintPreviewPageOptions_FitToPages(&copy);
    mFitKey = key;
    // Entry 19 is the schedule column width, which the fit may just have changed. Storing the new
    // value lets the next call match the key; with the old one the fit would run again. Keep the
    // index in step with the list above.
    mFitKey[19] = r.SRpt_Sched_ColWth();
    if (recomputeOffset) SRE_VDate_HorizOff();
}

void cSRE::SRE_VDate_Page(Rect, Rect* viewRect, rPrintDrawOptions drawOptions, Int page) {
    // With no pages the function returns early, leaving viewRect and the current view untouched.
    if (pageCount() < 1) return;
    const Int nh = Int(mhPgBreakTbl->mNumLines), nv = Int(mvPgBreakTbl->mNumLines);
    Int h = 1, v = 1;
    // Turns the page number, counted from 1 and clamped to the existing pages, into a column h and
    // a row v of the page grid.
    COORDS_FROM_CELLNUM(std::clamp<Int>(page, 1, Int(nh * nv)), nh, nv, &h, &v, 1);
    h = std::clamp<Int>(h, 1, nh);
    v = std::clamp<Int>(v, 1, nv);
    // The paper is moved so that its corner is at 0,0. For a tiled chart it then shifts by whole
    // tiles: with a page 1001 pixels wide, the third tile across starts at 2 * 1000 = 2000.
    mPrTileRect2 = mPrPaperRect;
    OFFSET_RECT(&mPrTileRect2, Int(-mPrPaperRect.left), Int(-mPrPaperRect.top));
    if (mSRpt->SRpt_PageOptionsType() == 1)
        OFFSET_RECT(&mPrTileRect2, Int((h - 1) * (mPrPageRect.right - mPrPageRect.left - 1)),
                    Int((v - 1) * (mPrPageRect.bottom - mPrPageRect.top - 1)));
    mhPgBreakTbl->Get_LData(h, &mhView);
    mvPgBreakTbl->Get_LData(v, &mvView);
    // The rows come from the page's line in the down table and the columns from its line in the
    // across table.
    mViewRect = Rect{mvView.top, mhView.left, mvView.bottom, mhView.right};
    if (viewRect) *viewRect = mViewRect;
    mDrawOptions = Int(kSREDraw_Page | drawOptions.options);
    mScreenResH = mScreenResV = iScrnRes;
    SRE_VDate_Counts();
    mCurPage = page;
    mHPage = h;
    mVPage = v;
    // The passes from here on are given no page number, so the view, draw options and page
    // position are stored in members before them.
    SRE_VDate_Border_Info();
    SRE_VDate_Rects();
    for (Int s = 0; s < 3; ++s) SRE_VDate_ColSect_Sched_Info(s);
    SRE_VDate_LinesTbl();
    SRE_VDate_ColsTbl();
    for (Int s = 0; s < 3; ++s) SRE_VDate_ColSect_Sched_vGridlines(s);
    SRE_VDate_Sched_GrayNonWrkTbl();
    SRE_VDate_Pre_Info();
    SRE_VDate_TimePerSum();
    SRE_VDate_ColSum();
}

// ---- The print job ----

bool cSRE::Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex) {
    Rect paper, page;
    if (!mSRpt->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr)) return false;
    // Only a starting value; SRE_Build_PgBreaks replaces it with the rectangle inside the margins.
    Rect printable = page;
    SRE_Build_PgBreaks(&paper, &printable, &page, rPrintOptions{});
    if (flags)
        *flags = (mSRpt->SRpt_Curr_PrintPreviewPageOptions().mPageFlags & kPageFlag_ReverseOrder) ? 1 : 0;
    if (meterSteps) *meterSteps = 11;
    if (meterCollection) *meterCollection = 801;
    if (meterIndex) *meterIndex = 48;
    // A layout without pages is reported as failure, so the job has at least one page when this
    // returns true.
    return pageCount() > 0;
}

bool cSRE::Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* jobState, bool) {
    // Out-of-range pages are refused here because SRE_VDate_Page would clamp them and draw a
    // neighbouring page instead. The break tables must already be built, or the count is 0 and
    // every page is refused.
    if (page < 1 || page > pageCount()) return false;
    Rect view;
    SRE_VDate_Page(mPrTileRect, &view, rPrintDrawOptions{}, page);
    // Counted before drawing, so a page whose drawing fails is included too.
    if (jobState) ++*jobState;
    return SRE_Draw(dc, nullptr);
}
