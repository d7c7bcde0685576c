/*
 * Lays out a month-style grid of days for a schedule, converts between days, cells and points, and
 * keeps the selection and the per-week bar tables. The active properties supply range and cell
 * sizes; CalViewUtil_VDate turns them into mBodyRect, the visible part, and mBodyLocalRect, the
 * whole scrolled grid. The point and rectangle conversions read those two, so a layout has to come
 * first. BuildBarTables fills the week tables row by row; a rebuild asked for while the view is
 * hidden only empties and flags them, and Util_PreShow builds them again.
 */
#include "views/calendar/view/cCalendarView.h"

#include <algorithm>

#include "core/app/IPromptHost.h"
#include "core/geom/Geometry.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/scroll/cCalViewSBar.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The grid is never taller than this; the properties keep attached views well below it.
constexpr Long kCalendarView_MaxBodyHeight = 32000;

Int CalendarView_Width(const Rect& r) { return Int(r.right - r.left); }
Int CalendarView_Height(const Rect& r) { return Int(r.bottom - r.top); }

// A line of text in the style: ascent plus descent of its font.
Double CalendarView_LineHeight(ZOV::TextLayoutManager& layout, const rTInfo& style) {
    // The style stays set in the layout manager afterwards, so the caller has to save and restore
    // the state around its measurements.
    layout.setFontInfo(style);
    float ascent = 0, descent = 0;
    return layout.heightForCurrentFont(&ascent, &descent);
}

}  // namespace

cCalendarView* cCalendarView::frontCalendarView(bool visibleOnly) {
    cUtil* front = cUtil::frontUtil(visibleOnly);
    if (!front || front->utilityType() != kUtilityType) return nullptr;
    return dynamic_cast<cCalendarView*>(front);
}

cCalendarView::cCalendarView(IUtilViewHost& host, cSchedSRE* schedView)
    : cEditorUtil(host, Rect{0, 0, 0, 0}), mSchedView(schedView) {
    mDocument = schedView ? schedView->utilDB() : nullptr;
    mRangeMgr = mDocument ? mDocument->getRangeMgr() : nullptr;
    mSelection = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(8));
    mSchedSRpt = schedView ? schedView->VPlnSRpt() : nullptr;
    cCalViewProp* props = mSchedSRpt ? mSchedSRpt->VPlnSRpt_CalViewProp() : nullptr;
    mActiveProps = props;
    mModelProps = props;
    if (props) {
        // The properties point back to one view. An earlier calendar view drops its model link
        // before this one takes its place, so its destructor no longer reaches the properties
        // through mModelProps.
        if (ICalViewPropView* before = props->CalViewProp_View())
            if (before != this)
                if (auto* view = dynamic_cast<cCalendarView*>(before)) view->mModelProps = nullptr;
        props->CalViewProp_Set_View(this);
    }
}

cCalendarView::~cCalendarView() {
    // The properties outlive the view: they must not call back into it.
    if (mModelProps && mModelProps->CalViewProp_View() == this) mModelProps->CalViewProp_Set_View(nullptr);
    if (mPrintProps && mPrintProps->CalViewProp_View() == this) mPrintProps->CalViewProp_Set_View(nullptr);
    // CurEditUtil is shared beyond this object and would dangle if it still pointed here after
    // destruction.
    if (CurEditUtil == this) CurEditUtil = nullptr;
    DISP_Obj(mVScrollBar);
    DISP_Obj(mHScrollBar);
    mSelection = nullptr;
    mPageBreaks = nullptr;
    CalBarMgr_Clear_BarTbls();
}

cObj* cCalendarView::headerFooter() const {
    return mActiveProps ? reinterpret_cast<cObj*>(mActiveProps->CalViewProp_HeadFoot()) : nullptr;
}

const cFontMap* cCalendarView::fontMap() const {
    return mActiveProps ? mActiveProps->CalViewProp_FontMap() : nullptr;
}

const cFontMap* cCalendarView::Util_PrJob_Get_FontMap() { return fontMap(); }

// Point takes the vertical value first, hence y before x, and fractions are cut off. A point
// outside the visible grid gives the nil moment.
rMoment cCalendarView::momentForPoint(const ZOV::Point2D& p) const {
    rMoment m;
    const Point q{Int(p.y()), Int(p.x())};
    if (!MomentForPoint(q, &m)) return rMoment(NilL, NilI);
    return m;
}

cSchedSRpt* cCalendarView::SchedSRpt() const { return dynamic_cast<cSchedSRpt*>(mSchedSRpt); }

UInt cCalendarView::CalViewUtil_CurBarID() { return mDocument ? mDocument->getCurrentBarStyleId() : 0; }

void cCalendarView::CalViewUtil_Get_SBar_Offsets(Int, Rect* offsets) {
    if (offsets) *offsets = NullRect;
}

// Creates the copy on first use and refreshes it from the active properties on later calls. While
// the copy itself is active there is nothing to refresh from, so the call returns before
// duplicating it onto itself.
void cCalendarView::SetupPrintCalViewProp() {
    if (mActiveProps && mActiveProps == mPrintProps.get()) return;
    if (!mPrintProps) mPrintProps = ZOV::RetainPointer<cCalViewProp>::Adopt(new cCalViewProp(mSchedSRpt));
    if (mActiveProps) mActiveProps->CalViewProp_Duplicate(mPrintProps.get());
}

// The old properties lose their back pointer only if it still names this view, so another view
// that has taken them over keeps its link. mModelProps is left alone, which lets the model's set
// be attached again after printing.
void cCalendarView::CalViewUtil_Attach_Props(cCalViewProp* props) {
    if (mActiveProps && mActiveProps != props && mActiveProps->CalViewProp_View() == this)
        mActiveProps->CalViewProp_Set_View(nullptr);
    mActiveProps = props;
    if (props) props->CalViewProp_Set_View(this);
}

void cCalendarView::cancelMouseTracking() { cUtil::cancelMouseTracking(); }

void cCalendarView::showAdvisoryTip(Int tip) { PromptHost().QwikTips_Show(tip); }

cVPlnSRpt* cCalendarView::CalViewUtil_SchedSRpt() { return mSchedView ? mSchedView->VPlnSRpt() : mSchedSRpt; }

void cCalendarView::CalViewUtil_Calc_RowsCols(bool rebuildBars, bool relayout) {
    if (rebuildBars) {
        if (isShown())
            BuildBarTables();
        else
            DeferBarTables();
    }
    if (!relayout) return;
    CalViewUtil_Calc_StringSize();
    invalidateRect(CalViewUtil_ContentArea());
    CalViewUtil_VDate(true);
    CalViewUtil_VDate_Extras();
}

Int cCalendarView::CalViewUtil_SBar_Room() const { return host().scrollBarWidth(); }

Rect cCalendarView::CalViewUtil_ContentArea() const {
    Rect r = host().useableRect();
    const Int room = CalViewUtil_SBar_Room();
    r.right = Int(r.right - room);
    r.bottom = Int(r.bottom - room);
    return r;
}

// The order matters: the string sizes set the header heights, these place mBodyRect, and the grid
// is then centred and scrolled relative to it. The scroll bars come last because they depend on
// the finished layout.
void cCalendarView::CalViewUtil_VDate(bool updateSBars) {
    if (!mActiveProps) return;
    CalViewUtil_Calc_StringSize();
    const Rect area = CalViewUtil_ContentArea();
    CalculateViewParts(area);
    mBodyLocalRect = CalendarBodyLocalRect();
    const Int width = CalendarView_Width(mBodyLocalRect);
    // A grid that fits is centred. With a body 710 wide and seven columns of 100, the grid is 701
    // wide and starts 4 pixels in. A wider grid keeps left at 0 and is moved by the scroll offset
    // alone.
    if (width <= CalendarView_Width(area)) {
        const Int left = Int((CalendarView_Width(mBodyRect) - width) / 2);
        mBodyLocalRect.left = left;
        mBodyLocalRect.right = Int(left + width);
    }
    // Scroll offsets are 0 or negative, so adding them moves the grid up and left. The extra -1
    // puts the unscrolled grid's top edge one pixel above the body.
    OFFSET_RECT(&mBodyLocalRect, Int(mBodyRect.left + mHScrollOffset),
                Int(mBodyRect.top + mVScrollOffset - 1));
    const Int rowHeight = mActiveProps->mRowHeight;
    // With rows of 80 and an offset of -200, the first visible row is 2. The two extra rows in the
    // count below cover rows cut off at the top and bottom; a height of 500 gives 6 + 2 = 8. A
    // zero row height must not reach either division.
    mFirstVisibleRow = rowHeight > 0 ? Int(std::max(0, -mVScrollOffset / rowHeight)) : 0;
    mVisibleRowCount = rowHeight > 0 ? Int(CalendarView_Height(area) / rowHeight + 2) : 2;
    if (updateSBars) {
        CalViewUtil_VDate_VSBar();
        CalViewUtil_VDate_HSBar();
    }
}

void cCalendarView::CalViewUtil_Calc_StringSize() {
    cCalViewProp* props = mActiveProps;
    if (!props) return;
    ZOV::ATSUITextLayoutManager& layout = asyncTextLayoutManager();
    ZOV::TextLayoutManager::StateSaver saved(layout);
    props->mTitleHeight = Int(CalendarView_LineHeight(layout, props->mTitleStyle) + 4.0);
    props->mDayNameHeight = Int(CalendarView_LineHeight(layout, props->mDayNameStyle) + 5.0);
    layout.setFontInfo(props->mDayNumberStyle);
    // The width is measured on this two-digit sample, not on the text of each day.
    cStr eights;
    eights.Str_Cpy("88");
    float width = 0, ascent = 0, descent = 0;
    layout.getStringLineMeasurements(eights, &width, nullptr, &ascent, &descent);
    mDayNumberHeight = Int(ascent + descent);
    mDayNumberWidth = Int(width + 8.0);
    const Double monthStart = CalendarView_LineHeight(layout, props->mMonthStartStyle);
    // The band must hold either style, so the taller one counts. For 12 and 14.6 this gives 14 + 1
    // = 15, and the limits below then keep the band within a cell, for example 10 in a row of
    // height 10.
    mDayNumberHeight = Int(Int(std::max(monthStart, Double(mDayNumberHeight))) + 1);
    mDayNumberHeight = std::min(mDayNumberHeight, props->mRowHeight);
    mDayNumberWidth = std::min(mDayNumberWidth, props->mColumnWidth);
}

void cCalendarView::CalculateViewParts(const Rect& area) {
    const cCalViewProp* props = mActiveProps;
    const Int h =
        Int((props ? props->mDayNameHeight : 0) + (props && props->mShowTitle ? props->mTitleHeight : 0));
    mSideRect = area;
    mSideRect.right = mSideRect.left;
    // The header reaches one pixel into the body. With day names of 18 and a shown title of 24 in
    // an area starting at 0, the header spans 0 to 43 and the body starts at 42. A hidden title
    // takes no room.
    mHeaderRect = Rect{area.top, area.left, Int(area.top + h + 1), area.right};
    mBodyRect = area;
    mBodyRect.top = Int(area.top + h);
}

Rect cCalendarView::CalendarBodyLocalRect() const {
    if (!mActiveProps) return NullRect;
    const Long right = Long(mActiveProps->mColumnCount) * mActiveProps->mColumnWidth + 1;
    const Long height = mActiveProps->RowCount() * mActiveProps->mRowHeight;
    // The extra pixel closes the grid after the last row: five rows of 80 end at 401. The limits
    // here and on the right edge keep the results within what an Int coordinate can hold.
    const Long bottom = height >= kCalendarView_MaxBodyHeight ? kCalendarView_MaxBodyHeight : height + 1;
    return Rect{0, 0, Int(bottom), Int(std::min<Long>(right, MaxI))};
}

void cCalendarView::DeferBarTables() {
    CalBarMgr_Clear_BarTbls();
    // The label measures are a cache for rebuilds; the showing measures again what it needs.
    mLabelMeasures.reset();
    mBarTablesDeferred = true;
    invalidateRect(CalViewUtil_ContentArea());
}

// Code that reads the tables while the view may be hidden calls this first, as ShowAllBars does.
// It does nothing when no build is waiting.
void cCalendarView::EnsureBarTables() {
    if (mBarTablesDeferred) BuildBarTables();
}

void cCalendarView::BuildBarTables() {
    // The schedule view may have switched to another report since the last build, so the pointer
    // is fetched again before any bar is read.
    mSchedSRpt = mSchedView ? mSchedView->VPlnSRpt() : mSchedSRpt;
    CalBarMgr_Clear_BarTbls();
    mBarTablesDeferred = false;
    const Long rows = mActiveProps ? std::max<Long>(0, mActiveProps->RowCount()) : 0;
    mWeekBarAreas.resize(size_t(rows));
    mWeekBarOrder.resize(size_t(rows));
    if (rows > 0) {
        CalBarMgr_Build_Weekly_BarTbls();
        for (Long w = 0; w < Long(mWeekBarAreas.size()); ++w) {
            for (auto& [bar, areas] : mWeekBarAreas[size_t(w)]) {
                (void)areas;
                // A bar lying in three week rows has its label and milestone type loaded at the
                // first and reused for the other two.
                if (!mBarData.count(bar)) {
                    rBarData& data = mBarData[bar];
                    CalViewUtil_Get_Bar_Label(bar, data.mLabel);
                    data.mMilestoneType = CalBarMgr_Get_MileStoneType_FromDB(bar);
                }
                // This runs while the row's map is being walked, so it must not erase the bar's
                // entry. Stacking waits until all rectangles of the row are known.
                CalBarMgr_Calculate_RectsForBarInWeek(bar, w);
            }
            StackBarsInRow(w);
        }
    }
    invalidateRect(CalViewUtil_ContentArea());
}

Long cCalendarView::CalViewUtil_GridStartDay() const {
    if (!mActiveProps) return 0;
    const Long start = mActiveProps->mRangeStart;
    // Steps back to the first day of the week. With a range start on weekday 0 and weeks starting
    // on weekday 1, the offset is (0 + 7 - 1) % 7 = 6; adding 7 keeps the remainder from turning
    // negative.
    const Long offset = (cDateTime::DateTime_WeekDay_From_DayNum(start) + 7 - cDateTime::mStartDayOfWeek) % 7;
    return start - offset;
}

// Cell numbers run row by row from 1 at the grid start day. They are worked out in 32 bits: the
// 16-bit cell helpers would wrap for the days of bars far outside the grid.
void cCalendarView::GetCalendarRowColumnForDayNum(Long day, Long* row, Long* column) const {
    // The outputs stay untouched here, so callers set them beforehand, as RectForDayNum does.
    if (!mActiveProps || mActiveProps->mColumnCount <= 0) return;
    const Long columns = mActiveProps->mColumnCount;
    const Long index = day - CalViewUtil_GridStartDay();
    Long r = index / columns, c = index % columns;
    // Division truncates toward zero, so days before the grid need correcting. With seven columns,
    // index -1 first gives row 0, column -1 and becomes row -1, column 6.
    if (c < 0) {
        c += columns;
        --r;
    }
    if (column) *column = c;
    if (row) *row = r;
}

// The inverse of GetCalendarRowColumnForDayNum, with 0-based row and column. Neither is checked
// against the grid, so cells outside it give days outside the range.
Long cCalendarView::DayNumForCalendarRowColumn(Long row, Long column) const {
    if (!mActiveProps) return NilL;
    return CalViewUtil_GridStartDay() + row * mActiveProps->mColumnCount + column;
}

Rect cCalendarView::RectForCalendarRow(Long row) const {
    if (!mActiveProps) return NullRect;
    const Int w = mActiveProps->mColumnWidth, h = mActiveProps->mRowHeight;
    // CELL_POS_RECT counts columns and rows from 1, hence row + 1. The row's rectangle runs from
    // its first cell to its last.
    const Rect first = CELL_POS_RECT(mBodyLocalRect, w, h, 1, Int(row + 1), false);
    const Rect last = CELL_POS_RECT(mBodyLocalRect, w, h, mActiveProps->mColumnCount, Int(row + 1), false);
    return Rect{first.top, first.left, first.bottom, last.right};
}

Rect cCalendarView::RectForDayNum(Long day) const {
    if (!mActiveProps) return NullRect;
    Long r = 0, c = 0;
    GetCalendarRowColumnForDayNum(day, &r, &c);
    return CELL_POS_RECT(mBodyLocalRect, mActiveProps->mColumnWidth, mActiveProps->mRowHeight, Int(c + 1),
                         Int(r + 1), false);
}

bool cCalendarView::CalViewUtil_Get_RowCol_From_Point(Point p, Long* row, Long* column) const {
    // Both tests are needed: a scrolled grid reaches beyond the visible body, and a centred one
    // leaves empty margins inside it.
    if (!mActiveProps || !PT_IN_RECT(p, mBodyRect) || !PT_IN_RECT(p, mBodyLocalRect)) return false;
    Int c = 0, r = 0;
    if (!FIND_CELL_POS(p, mBodyLocalRect, mActiveProps->mColumnWidth, mActiveProps->mRowHeight, &c, &r))
        return false;
    if (row) *row = r;
    if (column) *column = c;
    return true;
}

bool cCalendarView::MomentForPoint(Point p, rMoment* out) const {
    Long row = 0, column = 0;
    if (!CalViewUtil_Get_RowCol_From_Point(p, &row, &column)) return false;
    // The cell found is 1-based while the day arithmetic is 0-based. With seven columns, row 2,
    // column 3 becomes the grid start plus 7 + 2 days.
    const Long day = DayNumForCalendarRowColumn(row - 1, column - 1);
    const Int minute = CalViewUtil_GetMinNumFromPos(p, row - 1, column - 1);
    if (out) *out = rMoment(day, minute);
    return true;
}

std::pair<Long, Long> cCalendarView::OnscreenRange() const {
    if (!mActiveProps || mActiveProps->mRowHeight <= 0) return {NilL, NilL};
    const Int rowHeight = mActiveProps->mRowHeight;
    const Long f = DayNumForCalendarRowColumn(0, 0);
    const Long top = mBodyRect.top - mBodyLocalRect.top;
    const Long bottom = std::min(mBodyRect.bottom, mBodyLocalRect.bottom) - mBodyLocalRect.top;
    const Long first = f + (top / rowHeight) * 7;
    Long last = f + mActiveProps->mColumnCount + (bottom / rowHeight) * 7 - 1;
    // The grid's closing pixel can count as a further row. Five rows of 80 over seven columns are
    // 401 high, 401 / 80 is 5, and last lands 41 days after the grid start; stepping back a week
    // gives 34, the true last day.
    if (last >= mActiveProps->mRangeFinish + 7) last -= 7;
    return {first, last};
}

// Without a document or a work calendar, each day counts as a work day.
bool cCalendarView::CalViewUtil_DayNum_Is_WorkDay(Long day) const {
    if (!mDocument) return true;
    cWrkCal* calendar = mDocument->getProjectWorkCalendar(kThisFileGUID);
    return !calendar || calendar->isWorkDay(day);
}

void cCalendarView::ResizeColumnsToFit() {
    if (!mActiveProps || mActiveProps->mColumnCount <= 0) return;
    // The remainder of the division is not spread over the columns: a body of 710 gives seven
    // columns of 101, and the next layout centres what is left.
    const Int width = Int(CalendarView_Width(mBodyRect) / mActiveProps->mColumnCount);
    if (width != mActiveProps->mColumnWidth)
        mActiveProps->ResizeCalendarBodyWidth(width, mActiveProps->mColumnCount);
}

void cCalendarView::ShowAllBars() {
    if (!mActiveProps) return;
    EnsureBarTables();
    const Int height = ShowAllHeightForAll();
    if (height != mActiveProps->mRowHeight)
        mActiveProps->ResizeCalendarBodyHeight(mActiveProps->mRangeStart, mActiveProps->mRangeFinish, height);
}

// Lines count from 1, and line is written only on a match. Both values of the entry have to agree.
bool cCalendarView::CalViewUtil_Already_Selected(Int type, Long* line, const void* sel) const {
    if (mSelectionType != type || !mSelection || mSelection->mNumLines <= 0) return false;
    const auto* wanted = static_cast<const rSelTL*>(sel);
    for (Long i = 1; i <= mSelection->mNumLines; ++i) {
        const auto* have = reinterpret_cast<const rSelTL*>(mSelection->L_Ptr(i));
        if (have->mBarID == wanted->mBarID && have->mZero == wanted->mZero) {
            if (line) *line = i;
            return true;
        }
    }
    return false;
}

void cCalendarView::CalViewUtil_Set_Sel(Int type, bool add, const void* sel) {
    if (!mSelection) return;
    if (type == kSelNothing) {
        mSelection->Set_NumLines(0);
        mSelectionType = kSelNothing;
        return;
    }
    Long line = 0;
    const bool found = type == kSelBars && CalViewUtil_Already_Selected(kSelBars, &line, sel);
    if (add) {
        if (found) return;
        // Bars and days replace each other: a day range left in the table would read as a bar.
        if (mSelectionType != type) mSelection->Set_NumLines(0);
        mSelectionType = type;
        if (type == kSelDays) {
            mSelection->Ins_Line(1);
            mSelection->Put_LDataPtr(1, sel);
        } else {
            mSelection->Ins_LDataPtr(0, sel);
        }
        if (isActive()) CurEditUtil = this;
    }
    if (!found) invalidateSelections();
    if (!add && found) {
        mSelection->Del_Line(line);
        // Removing the last bar gives up the editing role, but mSelectionType stays kSelBars, so
        // readers also have to check the number of lines.
        if (mSelection->mNumLines == 0 && CurEditUtil == this) CurEditUtil = nullptr;
    }
    if (mSelectionType == kSelBars) CalViewUtil_Post_SelBar();
}

bool cCalendarView::CalViewUtil_SelBar(Int mode, const rSelTL& sel) {
    if (mSelectionType != kSelBars) {
        // Another kind of selection has to be left first. If that is refused, nothing is selected
        // and the caller gets false.
        if (!ENT_CUR_Util_SEL()) return false;
        UNDO_CUR_Util_SEL();
    }
    const bool selected = CalViewUtil_Already_Selected(kSelBars, nullptr, &sel);
    switch (mode) {
    case 3:
        if (selected) CalViewUtil_Set_Sel(kSelBars, false, &sel);
        break;
    case 2:
        if (!selected) CalViewUtil_Set_Sel(kSelBars, true, &sel);
        break;
    case 1:
        CalViewUtil_Set_Sel(kSelBars, !selected, &sel);
        break;
    default:
        // A bar that is already selected keeps the whole selection: with bars 4 and 9 selected,
        // choosing 9 leaves both, while choosing 12 leaves only 12.
        if (!selected) {
            Util_Undo_Sel();
            CalViewUtil_Set_Sel(kSelBars, true, &sel);
        }
        break;
    }
    return true;
}

void cCalendarView::Util_Undo_Sel() {
    cEditorUtil::Util_Undo_Sel();
    // This has to precede the reset below, because Util_Act_Selection returns at once when the
    // type is kSelNone, and then neither the redraw nor the release of CurEditUtil would happen.
    Util_Act_Selection(false);
    if (mSelection) mSelection->Set_NumLines(0);
    mSelectionType = kSelNothing;
}

void cCalendarView::Util_Act_Selection(bool on) {
    if (!isShown() || mSelectionType == kSelNone) return;
    invalidateSelections();
    if (on)
        CurEditUtil = this;
    else if (CurEditUtil == this)
        CurEditUtil = nullptr;
}

bool cCalendarView::hasGlowingSelection() const {
    if (!mSelection || mSelection->mNumLines <= 0 || mSelectionType == kSelNone) return false;
    if (mSelectionType == kSelBars || mSelectionType == kSelDays) return true;
    return cEditorUtil::hasGlowingSelection();
}

// The scroll bars are made before the layout that updates them, and the layout comes before the
// bar tables. The tables are rebuilt even if no build was deferred.
void cCalendarView::Util_PreShow() {
    Util_Build_DropTarget(VPlnCalViewUtil_Build_DropTarget());
    CalViewUtil_Build_SBars();
    CalViewUtil_VDate(true);
    BuildBarTables();
}

void cCalendarView::Util_PreHide() {
    Util_Disp_DropTarget();
    cEditorUtil::Util_PreHide();
}

void cCalendarView::Util_Size_Contents() {
    CalViewUtil_Size_SBars();
    CalViewUtil_VDate(true);
}

void cCalendarView::Util_ShowHide_Items(bool show) {
    CalViewUtil_Size_SBars();
    // The scroll bars may not exist yet, since Util_PreShow is what builds them.
    if (mVScrollBar) mVScrollBar->SBar_FlagVis(show);
    if (mHScrollBar) mHScrollBar->SBar_FlagVis(show);
}

void cCalendarView::Util_Activate_Contents(bool active) {
    if (mVScrollBar) mVScrollBar->SBar_Activate(active);
    if (mHScrollBar) mHScrollBar->SBar_Activate(active);
    cEditorUtil::Util_Activate_Contents(active);
}
