/*
 * Previews the printed pages of a calendar view: that view paginates and draws, while this class
 * holds the rectangles and passes margin changes back to it. CalViewPgE_Make opens the printer,
 * reads the paper rectangles, links the calendar view and paginates before it hands a preview out.
 * A margin drag arrives in PgE_PageR_Mod, is stored in the calendar view or its header/footer
 * object, and ends in a repagination. Showing, hiding, activating and destroying a preview keep
 * one shared front-preview pointer up to date.
 */
#include "views/preview/calendar/cCalendarViewPrintPreview.h"

#include "core/app/IPromptHost.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {

// Opens the printer session; on failure tells the user why: 801/63 when the printer is busy
// (-30872, -43), 801/46 otherwise.
bool CalViewPgE_Open_Printer() {
    INIT_PrMgr();
    if (OPEN_PRINTER()) return true;
    const Long err = PRINTER_ERR();
    PromptHost().SHOW_OK_ALERT(0, 801, (err == -30872 || err == -43) ? 63 : 46);
    return false;
}

}  // namespace

cCalendarViewPrintPreview::cCalendarViewPrintPreview(IUtilViewHost& host, const Rect& paper, const Rect& page,
                                                     const Rect& margins)
    : cPrintPreviewUtil(host, paper, page, margins) {}

// Clears the shared pointer only while it still names this object. Otherwise it would dangle, or a
// newer preview would lose its registration.
cCalendarViewPrintPreview::~cCalendarViewPrintPreview() {
    if (FrontCalendarPrintPreview_Get() == this) FrontCalendarPrintPreview_Set(nullptr);
}

cCalendarViewPrintPreview* cCalendarViewPrintPreview::frontCalendarViewPrintPreview(bool visibleOnly) {
    // Null also when the front view is of another kind, since the cast then fails.
    return dynamic_cast<cCalendarViewPrintPreview*>(cUtil::frontUtil(visibleOnly));
}

cCalendarViewPrintPreview* cCalendarViewPrintPreview::CalViewPgE_Make(cCalendarView& view) {
    if (!ENT_CUR_Util_SEL() || !CalViewPgE_Open_Printer()) return nullptr;
    Rect paper = NullRect, page = NullRect, printable = NullRect;
    if (!view.CalViewUtil_Get_Paper_Page_Rects(&paper, &page, &printable) || Empty_Rect(printable)) {
        W_Bug("cCalendarView::printPreview: Empty page rectangle.");
        return nullptr;
    }
    auto* preview = new cCalendarViewPrintPreview(view.host(), paper, page, printable);
    // The link must come before pagination: without a calendar view PgE_Build_PgBreaks reports
    // success with a single page and leaves the rectangles as they were.
    preview->CalViewPgE_Set_CalendarView(&view);
    if (!preview->PgE_Build_PgBreaks()) {
        W_Bug("cCalendarView::printPreview: Couldn't paginate.");
        DISP_Obj(preview);
        return nullptr;
    }
    preview->changeToolSelection(kArrowTool);
    return preview;
}

// Null without a calendar view. Callers pass the result straight to dynamic_cast, which turns null
// into null, so one test covers both cases.
cObj* cCalendarViewPrintPreview::headerFooter() const {
    return mCalendarView ? mCalendarView->headerFooter() : nullptr;
}

bool cCalendarViewPrintPreview::Util_Context_Click(Point p) {
    cVPlnCMen::VPlnCMen_ContextClick_PgE_CalView(this, p);
    return true;
}

void cCalendarViewPrintPreview::Util_PreShow() {
    FrontCalendarPrintPreview_Set(this);
    cPrintPreviewUtil::Util_PreShow();
}

void cCalendarViewPrintPreview::Util_PreHide() {
    if (FrontCalendarPrintPreview_Get() == this) FrontCalendarPrintPreview_Set(nullptr);
    cPrintPreviewUtil::Util_PreHide();
}

// Deactivation leaves the front pointer alone; hiding or destroying the preview clears it.
void cCalendarViewPrintPreview::Util_Activate_Contents(bool active) {
    if (active) FrontCalendarPrintPreview_Set(this);
    cPrintPreviewUtil::Util_Activate_Contents(active);
}

// The pages form one column, so pagesDown is the whole page count. The rectangles are refreshed
// first because the page break tables are built from mMarginsRect. If the calendar view can't
// supply them, the previous ones stay in use.
bool cCalendarViewPrintPreview::PgE_Build_PgBreaks() {
    mPagesAcross = 1;
    mPagesDown = 1;
    if (!mCalendarView) return true;
    Rect paper = NullRect, page = NullRect, printable = NullRect;
    if (mCalendarView->CalViewUtil_Get_Paper_Page_Rects(&paper, &page, &printable)) {
        mPaperRect = paper;
        mPageRect = page;
        mMarginsRect = printable;
    }
    mCalendarView->CalViewUtil_Build_PageBreakTbls(mMarginsRect);
    const Int pages = mCalendarView->Util_PrJob_NumPages();
    // An empty calendar still gets one page: a count of 0 becomes 1, which keeps the page number
    // range 1..pageCount() valid.
    mPagesDown = pages > 0 ? pages : 1;
    Rect usable = NullRect;
    mHeadFootRect =
        mCalendarView->CalViewUtil_Get_HeadFoot_UsableRect(mPaperRect, mPageRect, mMarginsRect, &usable)
            ? usable
            : NullRect;
    return true;
}

void cCalendarViewPrintPreview::PgE_Rebuild_PgBreaks(bool invalidateView, bool fitToView) {
    // When this check fails the old page breaks stay, even if PgE_PageR_Mod has already stored new
    // margins.
    if (!ENT_CUR_Util_SEL()) return;
    Util_Undo_Sel();
    cPrintPreviewUtil::PgE_Rebuild_PgBreaks(invalidateView, fitToView);
}

void cCalendarViewPrintPreview::PgE_Draw_Page_Contents(ZOV::DrawingContext& context) const {
    if (!mCalendarView) return;
    // Must precede the drawing calls: they take neither margins nor page number, so both reach the
    // calendar view here. The matching call after printing closes the bracket.
    mCalendarView->CalViewUtil_VDate_Before_Printing(mMarginsRect, mPageNum);
    mCalendarView->CalViewUtil_Draw(context);
    mCalendarView->CalViewUtil_Draw_HeaderFooter(context);
    mCalendarView->CalViewUtil_VDate_After_Printing();
}

void cCalendarViewPrintPreview::PgE_PageR_Mod(Int kind, Int side, Rect* rect) {
    if (!mCalendarView || !rect) return;
    Int left = 0, right = 0, top = 0, bottom = 0;
    cPrintObj::PrintObj_Margins_From_PageR(mPaperRect, *rect, iScrnRes, iScrnRes, &left, &right, &top,
                                           &bottom);
    if (kind == kPgEA_HeadFoot) {
        if (auto* headFoot = dynamic_cast<cHeadFoot*>(headerFooter())) {
            // Header/footer margins are stored as a hundredth of the computed value, so 50 becomes
            // 0.5; the calendar view below takes 50 unscaled.
            if (side == kSideBottom) headFoot->HeadFoot_SetBottomMargin(bottom / 100.0);
            if (side == kSideTop) headFoot->HeadFoot_SetTopMargin(top / 100.0);
        }
    } else {
        // Only the dragged side changes: the other three are kept as stored, not as read back
        // from a printable area that the page may have cut.
        mCalendarView->CalViewUtil_Set_Margins(
            side == kSideLeft ? Double(left) : NilD, side == kSideTop ? Double(top) : NilD,
            side == kSideRight ? Double(right) : NilD, side == kSideBottom ? Double(bottom) : NilD);
        mMarginsRect = *rect;
    }
    // The margins are stored with the document.
    mCalendarView->VPlnCalViewUtil_DB_Mod();
    // Rows and columns are recalculated once the new margins are stored and before the pages are
    // rebuilt.
    mCalendarView->CalViewUtil_Calc_RowsCols(false, true);
    PgE_Rebuild_PgBreaks(true, false);
}

bool cCalendarViewPrintPreview::PgE_Analyze_Point(Point p, rPgEA* ea, Int* cursor) {
    rPgEA local;
    Int localCursor = kCursorArrow;
    if (!ea) ea = &local;
    if (!cursor) cursor = &localCursor;
    // The base goes first, so margin handles and the modifier-key hand and zoom win over the
    // current tool. It also clears ea and the cursor for the cases below.
    if (cPrintPreviewUtil::PgE_Analyze_Point(p, ea, cursor)) return true;
    if (!mViewPaperRect.containsPoint(ZOV::Point2D(p))) return false;
    switch (currentTool()) {
    case kArrowTool:
    case kHandTool:
        *cursor = kCursorOpenHand;
        // The arrow behaves like the hand here: passing true lets a plain press drag the sheet
        // without a modifier key.
        return PgE_Analyze_HandScroll(p, ea, cursor, true);
    case kZoomTool:
        return PgE_Analyze_Zoom(p, ea, cursor, true);
    default:
        // The page's contents, which a press leaves alone.
        ea->mKind = kPgEA_Contents;
        return true;
    }
}

void cCalendarViewPrintPreview::PgE_Set_ShowPrintArea(bool show) {
    W_Bug("cCalendarViewPrintPreview::PgE_Set_ShowPrintArea: ", Long(show));
    cSchedSRE* schedule = mCalendarView ? mCalendarView->CalViewUtil_SchedView() : nullptr;
    cVPlnSRpt* report = schedule ? schedule->VPlnSRpt() : nullptr;
    W_Bug(" - view model: ", Long(report != nullptr));
    if (report) {
        rPrintPreviewPageOptions& options = report->SRpt_PageOptions(report->SRpt_PageOptionsType());
        const bool stored = (options.mPageFlags & kPageFlag_ShowPrintArea) != 0;
        // Both the stored flag and this preview's own field must already agree. If the flag is set
        // but the field is false, a call with true goes on and brings the field into line.
        if (stored == show && mShowPrintArea == show) return;
        // Changes just the print area bit; the other page flags keep their values.
        options.mPageFlags = UInt(show ? options.mPageFlags | kPageFlag_ShowPrintArea
                                       : options.mPageFlags & ~kPageFlag_ShowPrintArea);
        mCalendarView->VPlnCalViewUtil_DB_Mod();
    }
    // Without a report nothing is stored, and the setting lasts only as long as this preview.
    mShowPrintArea = show;
    PgE_Inval_Paper();
}

cUtil* cCalendarViewPrintPreview::associatedEditView() const { return mCalendarView; }

void cCalendarViewPrintPreview::checkViewSpelling(void*) {
    cSpellMgr spelling;
    // Only the header and footer text is checked from the preview; with no header/footer object
    // the spelling session is simply finished.
    if (auto* headFoot = dynamic_cast<cHeadFoot*>(headerFooter())) headFoot->checkSpelling(spelling);
    spelling.finishSpellcheck();
}
