// The calendar's printing and picture export: the page-break table of the three page layouts,
// the layout of one page with the print copy of the properties, the header and footer, and the
// layout of the whole grid for a picture.
#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/view/cUtilPrJobView.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The print job's progress meter: the schedule view's steps and label.
constexpr Int kCalViewPrint_MeterSteps = 11;
constexpr Int kCalViewPrint_MeterCollection = 801;
constexpr Int kCalViewPrint_MeterIndex = 48;

// Page layouts of the properties.
constexpr Int kCalViewPrint_OnePage = 1;
constexpr Int kCalViewPrint_RowsPerPage = 2;
constexpr Int kCalViewPrint_MonthPerPage = 3;

// Print ranges of the properties.
constexpr Int kCalViewPrint_NamedRange = 2;
constexpr Int kCalViewPrint_GivenDays = 3;

// Page-break line, 8 bytes, native order:
//   0  Long  first day of the page
//   4  Long  last day of the page
struct rCalViewPageBreak {
    Long mFirstDay = 0;
    Long mLastDay = 0;
};

Int CalViewPrint_Width(const Rect& r) { return Int(r.right - r.left); }
Int CalViewPrint_Height(const Rect& r) { return Int(r.bottom - r.top); }

// Steps back to the first day of the week. Adding 7 before the modulo keeps the distance between 0
// and 6: with weekday 0 and a week starting on 1, (0 + 7 - 1) % 7 goes back six days.
Long CalViewPrint_WeekStart(Long day) {
    return day - (cDateTime::DateTime_WeekDay_From_DayNum(day) + 7 - cDateTime::mStartDayOfWeek) % 7;
}

Long CalViewPrint_MonthLastDay(Long day) {
    return cDateTime::DateTime_Month_Start_DayNum(day) + cDateTime::DateTime_DayNum_Num_Days_In_Month(day) -
           1;
}

// Table lines count from 1, so inserting at mNumLines + 1 appends and the line number equals the
// page number.
void CalViewPrint_Add_Page(cVLT& table, Long first, Long last) {
    const rCalViewPageBreak line{first, last};
    table.Ins_LDataPtr(table.mNumLines + 1, &line);
}

}  // namespace

// A null argument means printing with the dialog. A print object passed in the argument wins over
// the one of the properties, and with neither no job runs.
void cCalendarView::CalViewUtil_Print(void* argument) {
    const auto* arg = static_cast<const cVPlnSRE::rPrintViewArg*>(argument);
    const bool showDialog = arg ? arg->showDialog : true;
    cPrintObj* given = arg ? arg->printObj : nullptr;
    if (!ENT_CUR_Util_SEL()) return;
    cPrintObj* own = mActiveProps ? mActiveProps->CalViewProp_PrintObj() : nullptr;
    cUtilPrJobView job(*this);
    if (given) {
        if (showDialog)
            given->PrintObj_Show_PrJob(&job, true);
        else
            given->PrintObj_Do_PrJob(&job);
    } else if (own) {
        if (showDialog) {
            own->PrintObj_Show_PrJob(&job, true);
        } else {
            // A copy prints, so that the job leaves the properties' settings as they were.
            cPrintObj* copy = own->PrintObj_Duplicate();
            copy->PrintObj_Do_PrJob(&job);
            // The duplicate was made here and nothing else in this function holds it, so it is
            // disposed once the job returns.
            DISP_Obj(copy);
        }
    }
    CalViewUtil_Calc_RowsCols(true, true);
}

// Measured on whichever properties are attached at the moment of the call; zero when none are.
Int cCalendarView::CalViewUtil_HeaderHeight() const {
    if (!mActiveProps) return 0;
    return Int(mActiveProps->mDayNameHeight + (mActiveProps->mShowTitle ? mActiveProps->mTitleHeight : 0));
}

// Builds the page-break table that Util_PrJob_NumPages counts and Util_PrJob_Draw_Page looks up,
// so it has to run before both. Without a print object the rectangles stay null, and the rows
// layout then falls back to one row a page.
bool cCalendarView::Util_PrJob_VDate(Long*, Int* meterSteps, Int* meterCollection, Int* meterIndex) {
    Rect paper = NullRect, page = NullRect, printable = NullRect;
    CalViewUtil_Get_Paper_Page_Rects(&paper, &page, &printable);
    CalViewUtil_Build_PageBreakTbls(printable);
    if (meterSteps) *meterSteps = kCalViewPrint_MeterSteps;
    if (meterCollection) *meterCollection = kCalViewPrint_MeterCollection;
    if (meterIndex) *meterIndex = kCalViewPrint_MeterIndex;
    return true;
}

Long cCalendarView::Util_PrJob_NumPages() { return mPageBreaks ? Long(mPageBreaks->mNumLines) : 0; }

namespace {
// Set only while Util_PrJob_Draw_Page draws a page, so printingCalendarView returns null at other
// times.
cCalendarView* sPrintingCalendarView = nullptr;
}  // namespace

cCalendarView* cCalendarView::printingCalendarView() { return sPrintingCalendarView; }

// Lays out the page, draws it, then puts the view back. Drawing must stay between the two layout
// calls, because the drawing methods work on the attached properties.
bool cCalendarView::Util_PrJob_Draw_Page(ZOV::DrawingContext& context, Int page, Long*, bool) {
    Rect paper = NullRect, sheet = NullRect, printable = NullRect;
    CalViewUtil_Get_Paper_Page_Rects(&paper, &sheet, &printable);
    CalViewUtil_VDate_Before_Printing(printable, page);
    // A page outside the table would show the screen's layout: it stays blank.
    if (CalViewUtil_ActiveProps() == CalViewUtil_PrintProps()) {
        // Its header and footer number the page of this calendar.
        cCalendarView* const before = sPrintingCalendarView;
        sPrintingCalendarView = this;
        CalViewUtil_Draw(context);
        CalViewUtil_Draw_HeaderFooter(context);
        // Puts back the earlier pointer instead of null, so a page drawn while another view's page
        // is in progress does not clear that view.
        sPrintingCalendarView = before;
    }
    // Runs for a blank page too, since mCurrentPage was changed and the view must return to the
    // model's properties either way.
    CalViewUtil_VDate_After_Printing();
    return true;
}

// On failure the outputs are left untouched, which is why callers set their rectangles to NullRect
// first. Any output pointer may be null.
bool cCalendarView::CalViewUtil_Get_Paper_Page_Rects(Rect* paper, Rect* page, Rect* printable, void*) {
    cPrintObj* print = mActiveProps ? mActiveProps->CalViewProp_PrintObj() : nullptr;
    if (!print) return false;
    Rect pa = NullRect, pg = NullRect;
    print->PrintObj_Page_Useable_Rects(&pa, &pg);
    const Double* m = mActiveProps->mMargins;
    // mMargins is stored as top, left, bottom, right, while this call takes left, right, top,
    // bottom; hence the indexes 1, 3, 0, 2.
    const Rect inner = cPrintObj::PrintObj_PageR_From_Margins(pa, pg, iScrnRes, iScrnRes, Long(m[1]),
                                                              Long(m[3]), Long(m[0]), Long(m[2]));
    if (paper) *paper = pa;
    if (page) *page = pg;
    if (printable) *printable = inner;
    return true;
}

// Works in two steps: it first settles the days to print and resizes the print copy to them, then
// cuts the copy's range into pages. The second step reads the copy, not start and finish, so the
// resize has to come first.
void cCalendarView::CalViewUtil_Build_PageBreakTbls(const Rect& printable) {
    SetupPrintCalViewProp();
    cCalViewProp* copy = mPrintProps.get();
    if (!copy) return;

    Long start = copy->mRangeStart, finish = copy->mRangeFinish;
    // This layout is tested first, so it ignores the chosen print range and widens the view's own
    // range to whole months: 10 March to 5 April becomes 1 March to 30 April, two pages.
    if (copy->mPageLayout == kCalViewPrint_MonthPerPage) {
        start = cDateTime::DateTime_Month_Start_DayNum(copy->mRangeStart);
        finish = CalViewPrint_MonthLastDay(copy->mRangeFinish);
    } else if (copy->mPrintRange == kCalViewPrint_GivenDays) {
        // Days never given print the view's range.
        if (copy->mPrintStart != NilL && copy->mPrintFinish != NilL) {
            start = copy->mPrintStart;
            finish = copy->mPrintFinish;
        }
    } else if (copy->mPrintRange == kCalViewPrint_NamedRange) {
        // A named range deleted since it was chosen prints the view's range.
        if (cZOVRange* range =
                mRangeMgr ? mRangeMgr->ZOVRangeMgr_GetRange_FromID(copy->mPrintRangeID) : nullptr) {
            rMoment first, last;
            range->ZOVRange_Get_StartMom(first);
            range->ZOVRange_Get_FinishMom(last);
            // Both ends must be set; a range with one empty end also prints the view's range.
            if (!cDateTime::DateTime_Empty_Moment(first) && !cDateTime::DateTime_Empty_Moment(last)) {
                start = first.day;
                finish = last.day;
            }
        }
    }
    // The copy is attached to no view, so the range is never cut to the screen's limit.
    if (start != copy->mRangeStart || finish != copy->mRangeFinish)
        copy->ResizeCalendarBodyHeight(start, finish, copy->mRowHeight);

    if (!mPageBreaks) mPageBreaks = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rCalViewPageBreak))));
    // The table is kept between jobs, so it is emptied here; otherwise the pages of the last job
    // would stay in front of the new ones.
    mPageBreaks->Set_NumLines(0);

    const Int h = CalViewUtil_HeaderHeight();
    switch (copy->mPageLayout) {
    case kCalViewPrint_OnePage:
        CalViewPrint_Add_Page(*mPageBreaks, copy->mRangeStart, copy->mRangeFinish);
        break;
    case kCalViewPrint_MonthPerPage:
        // The day after a month's last day is the first of the next month, so the loop needs no
        // knowledge of month lengths.
        for (Long first = cDateTime::DateTime_Month_Start_DayNum(copy->mRangeStart);
             first <= copy->mRangeFinish; first = CalViewPrint_MonthLastDay(first) + 1)
            CalViewPrint_Add_Page(*mPageBreaks, first, CalViewPrint_MonthLastDay(first));
        break;
    case kCalViewPrint_RowsPerPage: {
        const Long rowHeight = std::max<Long>(1, copy->mRowHeight);
        // Only whole rows count: a printable height of 700 with a header of 40 and rows of 100
        // gives 660 / 100 = 6 rows. At least one row is kept, which also protects the division
        // below.
        const Long rows = std::max<Long>(1, (Long(CalViewPrint_Height(printable)) - h) / rowHeight);
        const Long count = copy->RowCount();
        // Rounds up, so 14 rows at 6 a page need 3 pages.
        const Long pages = std::max<Long>(1, count / rows + (count % rows ? 1 : 0));
        Long first = copy->mRangeStart;
        for (Long i = 0; i < pages; ++i) {
            // Counts from the start of the week, so a range that begins midweek still breaks at a
            // week's end. With 6 rows, a first day of 1003 and its week starting at 1000, the page
            // ends at 1041 and the next starts at 1042. The last page is cut at the end of the
            // range.
            const Long last = std::min(CalViewPrint_WeekStart(first) + 7 * rows - 1, copy->mRangeFinish);
            CalViewPrint_Add_Page(*mPageBreaks, first, last);
            first = last + 1;
        }
        break;
    }
    // An unknown layout leaves the table empty, so the job has no pages.
    default:
        break;
    }
}

// Pages count from 1. When the page is not in the table, first and last keep their old values.
bool cCalendarView::CalViewUtil_Get_PageBreak(Int page, Long* first, Long* last) const {
    if (!mPageBreaks || page < 1 || page > mPageBreaks->mNumLines) return false;
    rCalViewPageBreak line;
    mPageBreaks->Get_LData(page, &line);
    if (first) *first = line.mFirstDay;
    if (last) *last = line.mLastDay;
    return true;
}

// Fits the print copy to one page: its days, then its cell sizes, then its place on the paper, and
// only then attaches it. For a page that is not in the table it returns without attaching, and
// Util_PrJob_Draw_Page recognises a blank page by that.
void cCalendarView::CalViewUtil_VDate_Before_Printing(const Rect& printable, Int page) {
    mCurrentPage = page;
    Long first = 0, last = 0;
    cCalViewProp* copy = mPrintProps.get();
    if (!copy || !CalViewUtil_Get_PageBreak(page, &first, &last)) return;
    // Laid out again while attached: its resizing must not lay out the view.
    if (copy->CalViewProp_View() == this) copy->CalViewProp_Set_View(nullptr);
    if (first != copy->mRangeStart || last != copy->mRangeFinish)
        copy->ResizeCalendarBodyHeight(first, last, copy->mRowHeight);

    const Int W = CalViewPrint_Width(printable), H = CalViewPrint_Height(printable);
    const Int h = CalViewUtil_HeaderHeight();
    const Int columns = std::max<Int>(1, copy->mColumnCount);
    Int columnWidth = copy->mColumnWidth, rowHeight = copy->mRowHeight;
    switch (copy->mPageLayout) {
    case kCalViewPrint_RowsPerPage:
        // Columns are narrowed to fit the paper but never widened in this layout.
        if (Long(columnWidth) * columns > W) columnWidth = Int(W / columns);
        rowHeight = std::min<Int>(copy->mRowHeight, Int(H - h));
        break;
    case kCalViewPrint_OnePage:
    case kCalViewPrint_MonthPerPage:
        columnWidth = Int(W / columns);
        // The other two layouts fill the page: a height of 600 less a header of 40, over 5 rows,
        // gives rows of 112. Pixels left over by the division stay as margin around the calendar.
        rowHeight = Int((H - h) / std::max<Long>(1, copy->RowCount()));
        break;
    default:
        break;
    }
    // A page too small for even the header still draws its rows one pixel high.
    rowHeight = std::max<Int>(1, rowHeight);
    copy->ResizeCalendarBodyHeight(copy->mRangeStart, copy->mRangeFinish, rowHeight);
    if (columnWidth != copy->mColumnWidth) copy->ResizeCalendarBodyWidth(columnWidth, columns);
    // On paper a row may be lower than the screen's smallest.
    copy->mRowHeight = rowHeight;

    // The header takes the negative part above zero, so the body starts at 0. With a header of 40
    // and 5 rows of 112 this runs from -40 to 560, 600 high.
    Rect calendar{Int(-h), 0, Int(copy->RowCount() * rowHeight), Int(Long(copy->mColumnWidth) * columns + 1)};
    calendar = CENTER_RECT(calendar, printable);
    const Int height = CalViewPrint_Height(calendar), width = CalViewPrint_Width(calendar);
    // 0 puts the calendar at the top and 2 at the bottom; other values leave it centred. The
    // height was taken beforehand, so moving one edge keeps the size.
    if (copy->mPageVAlign == 0) {
        calendar.top = printable.top;
        calendar.bottom = Int(printable.top + height);
    } else if (copy->mPageVAlign == 2) {
        calendar.bottom = printable.bottom;
        calendar.top = Int(printable.bottom - height);
    }
    // Here -1 is left and 1 is right, a different numbering from the vertical one.
    if (copy->mPageHAlign == -1) {
        calendar.left = printable.left;
        calendar.right = Int(printable.left + width);
    } else if (copy->mPageHAlign == 1) {
        calendar.right = printable.right;
        calendar.left = Int(printable.right - width);
    }

    CalViewUtil_Attach_Props(copy);
    CalculateViewParts(calendar);
    mBodyLocalRect = mBodyRect;
    BuildBarTables();
    // The bar tables are built from the full body rectangle; the last pixel is taken off only
    // afterwards.
    mBodyLocalRect.right = Int(mBodyLocalRect.right - 1);
    mBodyLocalRect.bottom = Int(mBodyLocalRect.bottom - 1);
}

void cCalendarView::CalViewUtil_VDate_After_Printing() {
    // Must be read before the model's properties are attached, because that replaces mActiveProps
    // and the test would no longer find the copy.
    const bool printed = mPrintProps && mActiveProps == mPrintProps.get();
    CalViewUtil_Attach_Props(mModelProps);
    CalViewUtil_VDate(false);
    // The bar tables were those of the page's weeks; the screen needs its own again.
    if (printed) BuildBarTables();
}

// Takes the header and footer from the attached properties, so during a job it has to run before
// CalViewUtil_VDate_After_Printing. Nothing is drawn when the calendar has no header height.
void cCalendarView::CalViewUtil_Draw_HeaderFooter(ZOV::DrawingContext& context) {
    if (CalViewUtil_HeaderHeight() == 0) return;
    cCalViewHFoot* headFoot = mActiveProps ? mActiveProps->CalViewProp_HeadFoot() : nullptr;
    Rect paper = NullRect, page = NullRect, printable = NullRect;
    if (!headFoot || !CalViewUtil_Get_Paper_Page_Rects(&paper, &page, &printable)) return;
    ZOV::TextLayoutManager::StateSaver saved(context);
    context.clipToRectangle(ZOV::Rectangle(page));
    headFoot->HeadFoot_Draw(context, paper, page, printable);
}

// The model's properties get the object itself and the print copy gets a duplicate, so the two
// never share one. A null headFoot clears both.
void cCalendarView::CalViewUtil_Set_HeadFoot(cCalViewHFoot* headFoot, bool release) {
    if (mModelProps) mModelProps->CalViewProp_Set_HeadFoot(headFoot, release);
    if (mPrintProps) {
        cHeadFoot* duplicate = headFoot ? headFoot->HeadFoot_Duplicate() : nullptr;
        auto* copy = dynamic_cast<cCalViewHFoot*>(duplicate);
        if (duplicate && !copy) DISP_Obj(duplicate);
        // The copy's header and footer is its own duplicate, held by no one else: it goes even
        // when the caller keeps the model's old one.
        mPrintProps->CalViewProp_Set_HeadFoot(copy, true);
    }
}

// Unlike CalViewUtil_Get_Paper_Page_Rects, this sets the output to NullRect when it fails.
bool cCalendarView::CalViewUtil_Get_HeadFoot_UsableRect(const Rect& paper, const Rect& page,
                                                        const Rect& printable, Rect* usable) const {
    cCalViewHFoot* headFoot = mActiveProps ? mActiveProps->CalViewProp_HeadFoot() : nullptr;
    if (!headFoot) {
        if (usable) *usable = NullRect;
        return false;
    }
    Rect r = NullRect;
    headFoot->HeadFoot_Get_UsableRect(paper, page, printable, &r);
    if (usable) *usable = r;
    return true;
}

// A nil value leaves that margin as it is, so a caller can change a single side. The indexes are
// those that CalViewUtil_Get_Paper_Page_Rects reads.
void cCalendarView::CalViewUtil_Set_Margins(Double left, Double top, Double right, Double bottom) {
    if (!mActiveProps) return;
    Double* m = mActiveProps->mMargins;
    if (!IS_NilD(top)) m[0] = top;
    if (!IS_NilD(left)) m[1] = left;
    if (!IS_NilD(bottom)) m[2] = bottom;
    if (!IS_NilD(right)) m[3] = right;
}

Rect cCalendarView::CalendarLocalRect() const {
    Rect r = CalendarBodyLocalRect();
    r.bottom = Int(r.bottom + CalViewUtil_HeaderHeight());
    return r;
}

// Lays out every row as visible from row 0, whatever the scroll position. The row count is a Long
// and is capped at MaxI to fit the Int field.
void cCalendarView::CalViewUtil_VDate_Before_GraphicExp() {
    CalculateViewParts(CalendarLocalRect());
    mBodyLocalRect = mBodyRect;
    BuildBarTables();
    mFirstVisibleRow = 0;
    mVisibleRowCount = mActiveProps ? Int(std::min<Long>(mActiveProps->RowCount(), MaxI)) : 0;
}

void cCalendarView::CalViewUtil_VDate_After_GraphicExp() { CalViewUtil_VDate(false); }

// Rect lists its fields as top, left, bottom, right, whereas the export rectangle starts with
// left, so the fields are passed one by one.
ZOV::rExportRect cCalendarView::calendarLocalRect() {
    const Rect r = CalendarLocalRect();
    return ZOV::rExportRect{r.left, r.top, r.right, r.bottom};
}
