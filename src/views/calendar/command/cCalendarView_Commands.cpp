// The calendar view's commands and the view operations behind them: moving the shown range,
// scrolling to a day, showing all bars, hiding bars, setting bar styles, and the dialogs the
// commands open. Every change of the document goes through the schedule editor and its view
// model, which recalculate.
#include <algorithm>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/styles/rBarStyle.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewengine/status/cStatBar.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/calendar/scroll/cCalViewSBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The tips before deleting bars and before a general style is set on some of them; the alert
// before a bar becomes a milestone.
constexpr Long kCalViewCmds_DeleteTip = 136;
constexpr Long kCalViewCmds_GeneralStyleTip = 138;
constexpr Long kCalViewCmds_Alerts = 801;
constexpr Long kCalViewCmds_MilestoneAlert = 107;
// Tabs of the calendar format dialog.
enum : Int {
    kCalViewCmds_TabDisplay = 1,
    kCalViewCmds_TabRange = 2,
    kCalViewCmds_TabFonts = 3,
    kCalViewCmds_TabGridlines = 6
};

// State for commands that carry no check mark: the mark is cleared whatever it held before, and
// the caller decides just whether the command can be chosen.
void CalViewCmds_Enabled(bool& checked, bool& enabled, bool on = true) {
    checked = false;
    enabled = on;
}

// Finishes the pending edit of the current view and drops it; false when it could not finish.
bool CalViewCmds_End_Pending_Edit() {
    // The edit has to finish before the selection is dropped; if it cannot, the selection stays
    // and the caller gives up its command.
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    return true;
}

// Record numbers start at 1 and may have gaps where records were freed. With a highest number of 5
// and record 3 freed, 0, 3 and 6 are refused and 5 is accepted. A null document or a missing bars
// file gives false.
bool CalViewCmds_Bar_Exists(const cVPlnDB* db, Long bar) {
    const cFileObj* file = db ? db->DB_File(kBarsFile) : nullptr;
    return file && bar >= 1 && bar <= Long(file->File_Highest_RecID()) &&
           !file->File_Record_Free(UInt(bar), nullptr);
}

// Callers treat 0 as an ordinary bar and any other kind as a milestone. No style, no document and
// a style record that cannot be read all give 0 as well.
Int CalViewCmds_StyleKind(cVPlnDB* db, UInt style) {
    if (style == 0 || !db) return 0;
    rBarStyle record;
    return db->VPlnDB_Get_BarStyle(style, &record, false, false) ? record.kind() : 0;
}

// Copies the bar numbers out, so callers can hide or restyle bars without reading the selection
// table again as they go. Its lines count from 1; a null selection gives an empty list.
std::vector<Long> CalViewCmds_SelectedBars(const cVLT* selection) {
    std::vector<Long> bars;
    for (Long i = 1; selection && i <= selection->mNumLines; ++i) {
        cCalendarView::rSelTL line;
        selection->Get_LData(i, &line);
        bars.push_back(line.mBarID);
    }
    return bars;
}

// Sets the style on one bar: false when it has the style already or the user declined its
// becoming a milestone.
bool CalViewCmds_Apply_BarStyle(cCalendarView& view, Long bar, UInt style, Int kind) {
    // The document, the schedule editor, its report and the bar are used unchecked here, so both
    // callers test them first.
    cVPlnDB* db = view.mDocument;
    UInt current = 0;
    db->getBarStyleID(UInt(bar), current);
    if (current == style) return false;
    const Int currentKind = CalViewCmds_StyleKind(db, current);
    // Asked only when a kind 0 bar is to get a style of another kind; a bar without a style counts
    // as kind 0. A true answer means the user declined, and nothing has been written yet.
    if (kind != 0 && currentKind == 0 &&
        PromptHost().SHOW_CAN_ALERT(0, kCalViewCmds_Alerts, kCalViewCmds_MilestoneAlert))
        return false;
    db->setBarStyleID(UInt(bar), style);
    view.VPlnCalViewUtil_DB_Mod();
    cVPlnSRpt* report = view.mSchedView->VPlnSRpt();
    // Converts only when the change crosses between zero and nonzero kind; a change within either
    // group is just the new style number. The style is already stored at this point.
    if ((kind != 0) != (currentKind != 0)) {
        if (kind != 0)
            report->convertBarToMilestone(UInt(bar));
        else
            report->convertMilestoneToBar(UInt(bar));
    }
    // Noted bar by bar; the summary bars themselves are calculated once, in
    // CalViewCmds_Recalc_After_Styles, after the last bar is done.
    report->addSummaryBarUpdate(UInt(bar));
    return true;
}

// The recalculation after bar styles changed, and the redraw.
void CalViewCmds_Recalc_After_Styles(cCalendarView& view, bool changed) {
    cSchedSRE* editor = view.mSchedView;
    // The schedule comes first and the view's rows and columns after the editor's calculations, so
    // that the calendar is laid out from the new results and not the old ones.
    editor->calculateSchedule();
    editor->calculateSummaryBars(false);
    editor->calculateGraphSummaries();
    editor->calculateColumnSummaries();
    editor->calculateCriticalPath();
    view.CalViewUtil_Calc_RowsCols(true, true);
    cVPlnSRpt* report = editor->VPlnSRpt();
    // The time period summary is regenerated only if at least one bar took the style, and only if
    // the report has one. The steps above run even when the user declined every change.
    if (cTimePeriodSummary* sum = changed && report ? report->SRpt_TimePerSum() : nullptr) {
        sum->TimePerSum_Regenerate(nullptr, nullptr);
        sum->TimePerSum_Inval();
    }
    view.invalidate();
}

// ---- The dialogs not built yet ----

class cLoggedCalendarDialogs : public ICalendarDialogs {
public:
    // Answering false here disables the menu commands that ask Dialog_Built, so the methods below
    // are reached only by commands run without that check.
    bool Dialog_Built(eViewDialog) const override { return false; }
    bool ShowFormatCalendar(cCalendarView&, Int tab, Int fontType) override {
        const std::string line = "Calendar format dialog (tab " + std::to_string(tab) + ", font " +
                                 std::to_string(fontType) + ") is not available";
        W_Bug(line.c_str());
        return false;
    }
    bool ShowCalendarPageOptions(cCalendarView&, cZOVRangeMgr*) override {
        W_Bug("Calendar page options dialog is not available");
        return false;
    }
};

// Null while no launcher is installed. The pointer is not owned, so whoever installed the launcher
// must replace or remove it before destroying it.
ICalendarDialogs* gCalendarDialogs = nullptr;

}  // namespace

void CalendarDialogs_Set(ICalendarDialogs* dialogs) { gCalendarDialogs = dialogs; }
ICalendarDialogs* CalendarDialogs_Get() { return gCalendarDialogs; }
ICalendarDialogs& CalendarDialogs() {
    // Built on the first call and kept until the program ends, so the fallback reference stays
    // valid. The installed launcher is looked up again on each call, so callers should not hold on
    // to the result.
    static cLoggedCalendarDialogs cancelled;
    return gCalendarDialogs ? *gCalendarDialogs : cancelled;
}

// ---- View operations ----

void cCalendarView::changeToolSelection(TOOL_ID tool) {
    // If the pending edit cannot finish, the old tool stays chosen.
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    mTool = Int(tool);
    cStatBar::VDate();
}

// Counts whole weeks, because the calendar's rows are weeks: the days before the range in its
// first week and after it in its last week are visible too. With weeks starting on days 100 and
// 107, a range of 102 to 110 makes 100 to 113 visible.
bool cCalendarView::CalViewUtil_DayNum_Visible(Long day) const {
    if (!mActiveProps) return false;
    const Long first = cDateTime::DateTime_Week_Start_DayNum(0, mActiveProps->mRangeStart);
    const Long last = cDateTime::DateTime_Week_Start_DayNum(0, mActiveProps->mRangeFinish) + 6;
    return first <= day && day <= last;
}

// Scrolls the week holding the day to the top. A day outside the visible weeks is ignored, so a
// caller that needs such a day must change the range first, as GoToToday does.
void cCalendarView::JumpToDay(Long day) {
    if (!mActiveProps || !CalViewUtil_DayNum_Visible(day)) return;
    Long row = 0;
    GetCalendarRowColumnForDayNum(day, &row, nullptr);
    // Row 3 at a height of 80 gives 240; if the scroll bar ends at 200, both the bar and the
    // contents stop at 200. A negative row is taken as the first one.
    Long offset = std::max<Long>(row, 0) * mActiveProps->mRowHeight;
    if (mVScrollBar) {
        // The bar's value and the contents stay together: past the last scroll position the
        // contents would move where the bar cannot follow.
        offset = std::min(offset, mVScrollBar->BSBar_MaxBits());
        mVScrollBar->BSBar_Set_OffsetBits(offset);
    }
    // Stored negative, since the contents move up as the bar moves down.
    mVScrollOffset = Int(-offset);
    CalViewUtil_VDate(false);
    invalidateRect(mBodyRect);
}

void cCalendarView::SetDayCellHeight(Int height) {
    if (!mActiveProps) return;
    // Read before the height changes, because the same scroll offset then means another week: 240
    // is row 3 at a height of 80 but row 2 at 120. The jump at the end brings this day's week back
    // to the top.
    const Long first = OnscreenRange().first;
    if (height != mActiveProps->mRowHeight)
        mActiveProps->ResizeCalendarBodyHeight(mActiveProps->mRangeStart, mActiveProps->mRangeFinish, height);
    JumpToDay(first);
}

void cCalendarView::CalViewUtil_Get_DurationString(cStr& text) const {
    text.Str_Cpy();
    if (mActiveProps) text.Str_Cpy_Long(mActiveProps->mRangeFinish + 1 - mActiveProps->mRangeStart);
}

// Keeps the start and moves the finish. Both ends count, so 7 days from day 100 finish on day 106.
// True also when the range already had this length; false for less than one day or without active
// properties.
bool cCalendarView::CalViewUtil_Set_Duration(Long days) {
    if (days < 1 || !mActiveProps) return false;
    const Long finish = mActiveProps->mRangeStart + days - 1;
    if (finish != mActiveProps->mRangeFinish) mActiveProps->SetRange(mActiveProps->mRangeStart, finish);
    return true;
}

// Only the days of the two moments are used, not their times. A range with an empty end, or one
// that finishes before it starts, is ignored, while a range within a single day is accepted.
void cCalendarView::SetRange(const cZOVRange& range) {
    if (!mActiveProps) return;
    rMoment start, finish;
    range.ZOVRange_Get_StartMom(start);
    range.ZOVRange_Get_FinishMom(finish);
    if (start.isEmpty() || finish.isEmpty() || finish < start) return;
    if (start.day != mActiveProps->mRangeStart || finish.day != mActiveProps->mRangeFinish)
        mActiveProps->SetRange(start.day, finish.day);
}

void cCalendarView::GoToToday() {
    if (!mActiveProps) return;
    cCalViewProp& p = *mActiveProps;
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    if (today < p.mRangeStart || today > p.mRangeFinish) {
        const auto [onFirst, onLast] = OnscreenRange();
        // The new range is built from the days on screen, not from the whole old range. With 100
        // to 134 on screen and today 150 it becomes 100 to 150; with today 90 it becomes 90 to
        // 134.
        const Long first = std::min(onFirst, today), last = std::max(onLast, today);
        if (first != p.mRangeStart || last != p.mRangeFinish) p.SetRange(first, last);
        // A range cut to the body's limit may still end before today: it then ends on today,
        // keeping its length. Moved to another weekday it may be cut again, a few days shorter
        // each time, until it holds today (a week's worth of days at most).
        for (int i = 0; i < 8 && today > p.mRangeFinish; ++i) {
            // This is one less than the number of days, which is what the subtraction below needs.
            // If the range was cut to 100 to 141 and today is 150, the length is 41 and the range
            // becomes 109 to 150.
            const Long length = p.mRangeFinish - p.mRangeStart;
            p.SetRange(today - length, today);
        }
    }
    // Must follow the range change, because JumpToDay ignores a day that is not visible.
    JumpToDay(today);
}

// When no visible bar has dates, FitRangeToBars leaves the range alone, so its answer is not
// needed here.
void cCalendarView::ShowAllBarsRange() {
    cVPlnSRpt* report = mSchedView ? mSchedView->VPlnSRpt() : nullptr;
    if (!mActiveProps || !report || !mDocument) return;
    FitRangeToBars(*mDocument, *report, *mActiveProps);
}

// Works only on what it is passed and touches no state of the view. False means that no earliest
// start or no latest finish was found and the range is unchanged; true is also returned when the
// range fitted already.
bool cCalendarView::FitRangeToBars(cVPlnDB& document, cVPlnSRpt& report, cCalViewProp& props) {
    rMoment earliest, latest;
    // The two ends are tracked separately, so a bar with just one of its dates still counts for
    // that end.
    const auto take = [&](const rMoment& start, const rMoment& finish) {
        if (!start.isEmpty() && (earliest.isEmpty() || start < earliest)) earliest = start;
        if (!finish.isEmpty() && (latest.isEmpty() || latest < finish)) latest = finish;
    };
    // Walks the lines of the report, so an activity without a line there does not widen the range.
    // Lines count from 1, the items of an activity from 0.
    for (Long line = 1; line <= report.SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt activity = report.SRpt_RecDisTbl_RecID(line);
        Long count = 0;
        const rRowItemTL* items = activity ? document.getActivityItemLines(activity, count) : nullptr;
        for (Long i = 0; items && i < count; ++i) {
            // An activity's items can come from other files too, and their numbers would mean
            // nothing as bar numbers.
            if (items[i].file != Int(kBarsFile) || document.VPlnDB_Bar_Hidden(items[i].id)) continue;
            rMoment start, finish;
            document.VPlnDB_Get_Bar_Revised_Moms(items[i].id, &start, &finish);
            take(start, finish);
            // Emptied between the two reads, so that a revised date cannot be counted again as a
            // scheduled one. Both pairs matter: the range covers whichever starts earlier and
            // finishes later.
            start.clear();
            finish.clear();
            document.VPlnDB_Get_Bar_Sched_Moms(items[i].id, &start, &finish);
            take(start, finish);
        }
    }
    if (earliest.isEmpty() || latest.isEmpty()) return false;
    // Leaves one free day on each side: bars from day 100 to day 110 give a range of 99 to 111.
    const Long start = earliest.day - 1, finish = latest.day + 1;
    if (start != props.mRangeStart || finish != props.mRangeFinish) props.SetRange(start, finish);
    return true;
}

void cCalendarView::VPlnCalViewUtil_Show_All_Bars(const rDaySelTL& days) {
    // The bar tables must be ready before the heights are asked for. All rows share one height, so
    // the day that needs the most decides it for the whole calendar.
    EnsureBarTables();
    Int height = 0;
    for (Long day = days.mFirstDay; day <= days.mLastDay; ++day)
        height = std::max(height, ShowAllHeightForDay(day));
    SetDayCellHeight(height);
    CalViewUtil_Calc_RowsCols(true, true);
}

bool cCalendarView::VPlnCalViewUtil_Hide_Selected(bool hide) {
    cVLT* selection = mSelection.get();
    if (!selection) return false;
    cVPlnSRpt* report = mSchedView ? mSchedView->VPlnSRpt() : nullptr;
    // The selection may still name bars that have since been deleted; those are skipped.
    for (const Long bar : CalViewCmds_SelectedBars(selection))
        if (report && CalViewCmds_Bar_Exists(mDocument, bar)) report->hideBar(UInt(bar), hide);
    if (mSchedView) mSchedView->calculateSummaryBars(false);
    // Dropped once the bars have been dealt with, so that no hidden bar stays selected.
    Util_Undo_Sel();
    // Saved only when no range is held yet, so hiding more bars later keeps the range from before
    // the first time. restoreProject goes back to it and clears both fields.
    if (mActiveProps && (mActiveProps->mSavedRangeStart == NilL || mActiveProps->mSavedRangeFinish == NilL)) {
        mActiveProps->mSavedRangeStart = mActiveProps->mRangeStart;
        mActiveProps->mSavedRangeFinish = mActiveProps->mRangeFinish;
    }
    CalViewUtil_Calc_RowsCols(true, true);
    return true;
}

// True says that there is a schedule editor, not that rows came back: it is also the answer when a
// pending edit could not finish and nothing was restored.
bool cCalendarView::RemoveFilters() {
    if (!mSchedView) return false;
    if (!ENT_CUR_Util_SEL()) return true;
    UNDO_CUR_Util_SEL();
    mSchedView->VPlnSRE_Restore_SRE();
    CalViewUtil_Calc_RowsCols(true, true);
    return true;
}

void cCalendarView::VPlnCalViewUtil_DB_Mod() {
    if (mDocument) mDocument->DB_Flag_Mod(true, nullptr);
}

void cCalendarView::VPlnCalViewUtil_VDate_Selected_BarStls(UInt style) {
    cVLT* selection = mSelection.get();
    if (mSelectionType != kSelBars || !mSchedView || !mSchedView->VPlnSRpt() || !mDocument || !selection)
        return;
    // Looked up once, as the same style goes to every selected bar.
    const Int kind = CalViewCmds_StyleKind(mDocument, style);
    bool changed = false;
    for (const Long bar : CalViewCmds_SelectedBars(selection))
        if (CalViewCmds_Bar_Exists(mDocument, bar) && CalViewCmds_Apply_BarStyle(*this, bar, style, kind))
            changed = true;
    // Runs once after the loop, since a full recalculation for each bar would repeat the same
    // work. Declining the milestone alert for one bar does not stop the others.
    CalViewCmds_Recalc_After_Styles(*this, changed);
}

void cCalendarView::VPlnCalViewUtil_VDate_Selected_BarStls(Long bar, UInt style) {
    if (!mSchedView || !mSchedView->VPlnSRpt() || !mDocument || !CalViewCmds_Bar_Exists(mDocument, bar))
        return;
    UInt current = 0;
    mDocument->getBarStyleID(UInt(bar), current);
    // Leaves before the recalculation, which would otherwise run in full for a bar that has the
    // style already.
    if (current == style) return;
    const bool changed =
        CalViewCmds_Apply_BarStyle(*this, bar, style, CalViewCmds_StyleKind(mDocument, style));
    CalViewCmds_Recalc_After_Styles(*this, changed);
}

// Gives the style shared by the selected bars: styles 4 and 4 give 4, while 4 and 7 give 0. No
// selected bars also gives 0, and NilUI means that bars are selected but none of them exists any
// longer.
UInt cCalendarView::VPlnCalViewUtil_Get_CurSel_BarStyleID() const {
    cVLT* selection = mSelection.get();
    if (mSelectionType != kSelBars || !selection || selection->mNumLines < 1) return 0;
    bool any = false;
    UInt shared = 0;
    for (const Long bar : CalViewCmds_SelectedBars(selection)) {
        if (!CalViewCmds_Bar_Exists(mDocument, bar)) continue;
        UInt style = 0;
        mDocument->getBarStyleID(UInt(bar), style);
        if (any && style != shared) return 0;
        shared = style;
        any = true;
    }
    return any ? shared : NilUI;
}

void cCalendarView::VPlnCalViewUtil_Show_Info_Form() {
    cVLT* selection = mSelection.get();
    if (mSelectionType != kSelBars || !selection || selection->mNumLines < 1) return;
    rSelTL first;
    // With several bars selected, the form opens for the first one.
    selection->Get_LData(1, &first);
    VPlnCalViewUtil_Show_ActInfo(first.mBarID, false);
}

// ---- Commands ----

void cCalendarView::pageOptions(void*) { CalendarDialogs().ShowCalendarPageOptions(*this, mRangeMgr); }
void cCalendarView::pageOptions(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, CalendarDialogs().Dialog_Built(eViewDialog::kCalendarPageOptions));
}

void cCalendarView::printSetup(void*) {
    if (!ENT_CUR_Util_SEL() || !mActiveProps) return;
    cPrintObj* print = mActiveProps->CalViewProp_PrintObj();
    // The document is marked as modified only when the page setup was confirmed.
    if (print && print->PrintObj_Show_PgSetup()) VPlnCalViewUtil_DB_Mod();
}
void cCalendarView::printSetup(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, ScheduleDialog_Built(eViewDialog::kPageSetup));
}

void cCalendarView::printPreview(void*) {
    // Tested before the preview is made, because without a next handler nobody would take it over.
    if (!nextCommandHandler()) return;
    // The document window shows the preview and owns it from here on.
    if (cCalendarViewPrintPreview* preview = cCalendarViewPrintPreview::CalViewPgE_Make(*this))
        executeWithNextCommandHandler(&CommandHandler::printPreview, preview);
}
void cCalendarView::printPreview(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled);
}
void cCalendarView::printView(void* argument) { CalViewUtil_Print(argument); }
void cCalendarView::printView(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled);
}

void cCalendarView::deleteSelected(void*) {
    // A false answer to the tip cancels the deletion and keeps the selection.
    if (!PromptHost().QwikTips_Show(kCalViewCmds_DeleteTip)) return;
    CalViewUtil_Delete();
    // The selection still names the deleted bars, so it is dropped after them; dropping it earlier
    // would leave nothing to delete.
    Util_Undo_Sel();
}
void cCalendarView::deleteSelected(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, mSelectionType == kSelBars);
}

void cCalendarView::hideSelected(void*) { VPlnCalViewUtil_Hide_Selected(true); }
void cCalendarView::hideSelected(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, mSelectionType == kSelBars);
}

void cCalendarView::unhide(void*) { RemoveFilters(); }
void cCalendarView::unhide(bool& checked, bool& enabled, void*) const {
    cSchedSRpt* report = SchedSRpt();
    CalViewCmds_Enabled(checked, enabled, report && report->SRpt_Needs_Restored());
}

void cCalendarView::gotoToday(void*) { GoToToday(); }

void cCalendarView::selectBarTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kBarTool);
}

void cCalendarView::setLockTools(void*) { mToolsLocked = mToolsLocked ? 0 : 1; }
void cCalendarView::setLockTools(bool& checked, bool& enabled, void*) const {
    // The check mark shows the lock itself, so CalViewCmds_Enabled, which clears the mark, is not
    // used here.
    checked = mToolsLocked != 0;
    enabled = true;
}

void cCalendarView::createNewTask(void*) { CalViewUtil_Create_NewBar_From_DaySel(); }
void cCalendarView::createNewTask(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, mSelectionType == kSelDays);
}

void cCalendarView::switchToCalendarView(bool& checked, bool& enabled, void*) const {
    // This view is the one showing, so the command is ticked and cannot be chosen again.
    checked = true;
    enabled = false;
}

void cCalendarView::showAllBars(void*) { VPlnCalViewUtil_ViewAllBars(); }
void cCalendarView::showAllBars(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled);
}

void cCalendarView::formatView(void*) {
    // An edit still open is finished first, so the dialog does not open over a half-entered value.
    if (!CalViewCmds_End_Pending_Edit()) return;
    CalendarDialogs().ShowFormatCalendar(*this, kCalViewCmds_TabDisplay, 1);
}
void cCalendarView::formatView(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, CalendarDialogs().Dialog_Built(eViewDialog::kFormatCalendar));
}

void cCalendarView::formatHeaderFooter(void*) {
    if (cObj* headFoot = headerFooter()) ScheduleDialogs().ShowHeaderFooter(*this, headFoot);
}
void cCalendarView::formatHeaderFooter(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, ScheduleDialog_Built(eViewDialog::kHeaderFooter));
}

void cCalendarView::formatBarStyles(bool& checked, bool& enabled, void* argument) const {
    // The optional argument points to a bool: true asks about styling the selected bars and so
    // needs a bar selection, while null or false asks about the dialog alone.
    const bool forSelection = argument && *static_cast<const bool*>(argument);
    CalViewCmds_Enabled(checked, enabled,
                        (!forSelection || mSelectionType == kSelBars) &&
                            ScheduleDialog_Built(eViewDialog::kFormatBarStyles));
}

void cCalendarView::formatGridlines(void*) {
    CalendarDialogs().ShowFormatCalendar(*this, kCalViewCmds_TabGridlines, 1);
}
void cCalendarView::formatGridlines(bool& checked, bool& enabled, void* argument) const {
    // The gridlines are a tab of the same dialog, so the command is available exactly when
    // formatView is.
    formatView(checked, enabled, argument);
}

void cCalendarView::formatFont(void* argument) {
    if (!argument) return;
    // Any font type other than 1 is taken as 2, so the dialog never gets a number outside its two
    // styles.
    CalendarDialogs().ShowFormatCalendar(*this, kCalViewCmds_TabFonts,
                                         *static_cast<const Int*>(argument) == 1 ? 1 : 2);
}
void cCalendarView::formatFont(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = false;
}

void cCalendarView::checkViewSpelling(void*) {
    cSpellMgr spelling;
    // headerFooter answers with a general object that may be null or of another type; the cast
    // then gives null and the check is skipped, but the spelling run is still finished below.
    if (auto* headFoot = dynamic_cast<cHeadFoot*>(headerFooter())) headFoot->checkSpelling(spelling);
    spelling.finishSpellcheck();
}

void cCalendarView::autoFitView(void*) {
    ShowAllBars();
    ResizeColumnsToFit();
}
void cCalendarView::autoFitView(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled);
}

void cCalendarView::showActivityInformationForm(void*) { VPlnCalViewUtil_Show_Info_Form(); }
void cCalendarView::showActivityInformationForm(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled,
                        mSelectionType == kSelBars && ScheduleDialog_Built(eViewDialog::kActivityInfo));
}

void cCalendarView::setTimelineRange(void*) {
    if (!CalViewCmds_End_Pending_Edit()) return;
    CalendarDialogs().ShowFormatCalendar(*this, kCalViewCmds_TabRange, 1);
}
void cCalendarView::setTimelineRange(bool& checked, bool& enabled, void* argument) const {
    formatView(checked, enabled, argument);
}

void cCalendarView::defineFilters(void* argument) {
    if (mSchedView) mSchedView->defineFilters(argument);
}
void cCalendarView::defineFilters(bool& checked, bool& enabled, void* argument) const {
    // Both answers have to be set even without a schedule editor, so the command is then reported
    // as disabled.
    if (mSchedView)
        mSchedView->defineFilters(checked, enabled, argument);
    else
        CalViewCmds_Enabled(checked, enabled, false);
}

// The schedule editor shows every row again; the calendar then goes back to the range it showed
// when bars were first hidden through it, and takes the restored bars into its tables.
void cCalendarView::restoreProject(void* argument) {
    if (!mSchedView || !CalViewCmds_End_Pending_Edit()) return;
    mSchedView->restoreProject(argument);
    if (mActiveProps && mActiveProps->mSavedRangeStart != NilL && mActiveProps->mSavedRangeFinish != NilL) {
        const Long start = mActiveProps->mSavedRangeStart, finish = mActiveProps->mSavedRangeFinish;
        // Cleared once copied, so the next time bars are hidden a new range is saved. Were they
        // kept, that later hide would not record the range shown by then.
        mActiveProps->mSavedRangeStart = NilL;
        mActiveProps->mSavedRangeFinish = NilL;
        mActiveProps->ResizeCalendarBodyHeight(start, finish, mActiveProps->mRowHeight);
    }
    // Follows the editor's restore, because the tables are rebuilt from the rows it shows.
    CalViewUtil_Calc_RowsCols(true, true);
}
void cCalendarView::restoreProject(bool& checked, bool& enabled, void* argument) const {
    if (mSchedView)
        mSchedView->restoreProject(checked, enabled, argument);
    else
        CalViewCmds_Enabled(checked, enabled, false);
}

void cCalendarView::allBarsRange(void*) {
    if (!CalViewCmds_End_Pending_Edit()) return;
    ShowAllBarsRange();
}
void cCalendarView::allBarsRange(bool& checked, bool& enabled, void*) const {
    CalViewCmds_Enabled(checked, enabled, mSchedView && mSchedView->VPlnSRE_Has_Bars());
}

void cCalendarView::applyRange(void* argument) {
    auto* range = static_cast<cZOVRange*>(argument);
    if (!range) return;
    // Only named ranges are applied here; any other kind goes on to the next handler with the
    // argument unchanged.
    if (range->ZOVRange_Kind() != cZOVRange::kNamedRange) {
        executeWithNextCommandHandler(&CommandHandler::applyRange, argument);
        return;
    }
    SetRange(*range);
}

void cCalendarView::applyFilter(void* argument) {
    if (!argument || !mSchedView) return;
    mSchedView->applyFilter(argument);
    // The filter changes which rows the editor shows, so the calendar's tables are built again
    // from them.
    CalViewUtil_Calc_RowsCols(true, true);
}
void cCalendarView::applyFilter(bool& checked, bool& enabled, void* argument) const {
    if (mSchedView)
        mSchedView->applyFilter(checked, enabled, argument);
    else
        CalViewCmds_Enabled(checked, enabled, false);
}

void cCalendarView::setBarStyle(void* argument) {
    if (!argument) return;
    const UInt style = *static_cast<const UInt*>(argument);
    // The next handler makes the style the document's current one.
    executeWithNextCommandHandler(&CommandHandler::setBarStyle, argument);
    // The next handler has run by now, so declining this tip spares the selected bars but does not
    // take back the current style.
    if (mActiveProps && mActiveProps->mBarStyleMode == 2 && mSelectionType == kSelBars &&
        !PromptHost().QwikTips_Show(kCalViewCmds_GeneralStyleTip))
        return;
    VPlnCalViewUtil_VDate_Selected_BarStls(style);
}

void cCalendarView::setTimelineRangeStart(void* argument) {
    if (!argument || !mActiveProps) return;
    const Long day = *static_cast<const Long*>(argument);
    cCalViewProp& p = *mActiveProps;
    if (day == p.mRangeStart) return;
    // Moves the whole range and keeps its length: 100 to 130 with a new start of 110 becomes 110
    // to 140. The finish command, by contrast, changes the length.
    p.ResizeCalendarBodyHeight(day, day + p.mRangeFinish - p.mRangeStart, p.mRowHeight);
    CalViewUtil_VDate(true);
    invalidate();
}
void cCalendarView::setTimelineRangeStart(bool& checked, bool& enabled, void* argument) const {
    CalViewCmds_Enabled(checked, enabled);
    // The state query also reports the value: the caller passes a Long to be filled with the
    // current start day. The finish and duration queries work the same way.
    if (argument && mActiveProps) *static_cast<Long*>(argument) = mActiveProps->mRangeStart;
}

void cCalendarView::setTimelineRangeFinish(void* argument) {
    if (!argument || !mActiveProps) return;
    const Long day = *static_cast<const Long*>(argument);
    cCalViewProp& p = *mActiveProps;
    // A finish before the start is ignored; one equal to the start is allowed and gives a single
    // day.
    if (day == p.mRangeFinish || day < p.mRangeStart) return;
    p.SetRange(p.mRangeStart, day);
    CalViewUtil_VDate(true);
    invalidate();
}
void cCalendarView::setTimelineRangeFinish(bool& checked, bool& enabled, void* argument) const {
    CalViewCmds_Enabled(checked, enabled);
    if (argument && mActiveProps) *static_cast<Long*>(argument) = mActiveProps->mRangeFinish;
}

void cCalendarView::setTimelineRangeDuration(void* argument) {
    if (!argument || !mActiveProps) return;
    const Long days = *static_cast<const Long*>(argument);
    // An unchanged duration returns early and spares the redraw. Values below 1 are refused by
    // CalViewUtil_Set_Duration on the next line.
    if (days == mActiveProps->mRangeFinish + 1 - mActiveProps->mRangeStart) return;
    if (!CalViewUtil_Set_Duration(days)) return;
    CalViewUtil_VDate(true);
    invalidate();
}
void cCalendarView::setTimelineRangeDuration(bool& checked, bool& enabled, void* argument) const {
    CalViewCmds_Enabled(checked, enabled);
    if (argument && mActiveProps)
        *static_cast<Long*>(argument) = mActiveProps->mRangeFinish + 1 - mActiveProps->mRangeStart;
}

void cCalendarView::populateFiltersMenu(void* argument) {
    // Without a schedule editor the menu is left as it was passed in.
    if (mSchedView) mSchedView->populateFiltersMenu(argument);
}
