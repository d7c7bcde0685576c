// The calendar view of a schedule document: a month-style grid of week rows and weekday columns
// over the shown range, with the schedule's bars cut into one strip per week row they touch.
// It keeps nothing of the document: the bars come through the window's schedule editor and its
// view model, and everything that shapes the grid from the view model's calendar properties.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "viewengine/view/cEditorUtil.h"
#include "viewmodel/calendar/cCalViewProp.h"

class CalViewLabelMeasures;
class cCalViewBar;
class cCalViewHFoot;
class cCalViewMouseAction;
class cCalViewSBar;
class cDropTarget;
class cFontMap;
class cRezuzuve;
class cRezuzuveMon;
class cSchedSRE;
class cSchedSRpt;
class cVPlnDB;
class cVPlnSRpt;
class cZOVRange;
class cZOVRangeMgr;
struct rBarStyle;
struct rGraphBar;
struct rItemTrackingData;
struct rTInfo;
namespace ZOV {
class DrawingContext;
class Point2D;
}  // namespace ZOV

class cCalendarView : public cEditorUtil, public ICalViewPropView, public ZOV::IExportableView {
public:
    static constexpr Int kObjectType = 511;
    static constexpr Int kUtilityType = 8;
    // Selection kinds: nothing yet, nothing, bars, a range of days.
    enum : Int { kSelNone = 0, kSelNothing = 1, kSelBars = 2, kSelDays = 3 };

    // A line of the selection while bars are selected; the second value is always 0.
    struct rSelTL {
        Long mBarID = 0;
        Long mZero = 0;
    };
    // The line of a day selection, first <= last.
    struct rDaySelTL {
        Long mFirstDay = 0;
        Long mLastDay = 0;
    };
    // A bar in one week row; both rectangles relative to the top-left corner of the row's bar
    // area (below the day-number band).
    struct rBarAreas {
        Bool mShown = 1;
        Rect mBarRect{0, 0, 0, 0};
        Rect mLabelRect{0, 0, 0, 0};
    };
    // Per bar, once per rebuild.
    struct rBarData {
        cStr mLabel;
        // 0 a bar, else the milestone type of its style.
        Int mMilestoneType = 0;
    };
    using WeekBarAreas = std::map<Long, rBarAreas>;

    // --- construction, layout, days and cells, selection, properties (cal-view) ---

    // The front document window's current view when it is a calendar view, else null.
    static cCalendarView* frontCalendarView(bool visibleOnly);
    // The calendar drawing a printed page now, whichever window is in front; null between pages.
    static cCalendarView* printingCalendarView();

    // Attaches the schedule view model's calendar properties to this view.
    cCalendarView(IUtilViewHost& host, cSchedSRE* schedView);
    ~cCalendarView() override;
    cCalendarView(const cCalendarView&) = delete;
    cCalendarView& operator=(const cCalendarView&) = delete;

    Int ObjectType() const override { return kObjectType; }
    Int utilityType() const override { return kUtilityType; }
    const char* viewIdentifier() const override { return "CalendarView"; }
    cObj* headerFooter() const override;
    const cFontMap* fontMap() const override;
    const cFontMap* Util_PrJob_Get_FontMap() override;
    Long pageCount() const override { return mCurrentPage; }
    Int Util_PrJob_CurrentPage() override { return mCurrentPage; }
    rMoment momentForPoint(const ZOV::Point2D& p) const override;

    virtual cSchedSRpt* SchedSRpt() const;
    cVPlnDB* utilDB() const override { return mDocument; }
    // The document's current bar style.
    virtual UInt CalViewUtil_CurBarID();
    // Hooks: after the bar selection changed, at the end of a relayout.
    virtual void CalViewUtil_Post_SelBar() {}
    virtual void CalViewUtil_VDate_Extras() {}
    // Edge offsets of a scroll bar: empty for both kinds.
    virtual void CalViewUtil_Get_SBar_Offsets(Int kind, Rect* offsets);
    // The print copy of the active properties, made once.
    virtual void SetupPrintCalViewProp();

    // What the properties ask of their view.
    void cancelMouseTracking() override;
    void showAdvisoryTip(Int tip) override;
    cVPlnSRpt* CalViewUtil_SchedSRpt() override;
    // With rebuildBars the bar tables are rebuilt; with relayout the strings are measured
    // again, the content area invalidated and the layout recomputed.
    void CalViewUtil_Calc_RowsCols(bool rebuildBars, bool relayout) override;

    // The properties in force: the model's, or the print copy while a page prints.
    cCalViewProp* CalViewUtil_ActiveProps() const { return mActiveProps; }
    cCalViewProp* CalViewUtil_ModelProps() const { return mModelProps; }
    cCalViewProp* CalViewUtil_PrintProps() const { return mPrintProps.get(); }
    // Makes props the active ones and points their view here; the ones before lose their view.
    void CalViewUtil_Attach_Props(cCalViewProp* props);
    cSchedSRE* CalViewUtil_SchedView() const { return mSchedView; }
    cZOVRangeMgr* CalViewUtil_RangeMgr() const { return mRangeMgr; }

    // The room the scroll bars take at the right and at the bottom, as the host tells it.
    Int CalViewUtil_SBar_Room() const;
    // The host's usable rectangle less the scroll bars' room at the right and bottom.
    Rect CalViewUtil_ContentArea() const;
    // Recomputes the layout; with updateSBars the scroll bars follow.
    void CalViewUtil_VDate(bool updateSBars);
    void CalViewUtil_Calc_StringSize();
    // Divides an area into the side strip, the header and the body.
    void CalculateViewParts(const Rect& area);
    // All week rows at origin (0, 0); the bottom is cut to 32000.
    Rect CalendarBodyLocalRect() const;
    Rect CalendarBodyViewRect() const { return mBodyLocalRect; }
    // Rebuilds the per-week bar tables and invalidates the content area.
    void BuildBarTables();
    // Whether the bar tables wait for the view to be shown (or asked for them) to be built.
    bool CalViewUtil_BarTables_Deferred() const { return mBarTablesDeferred; }

    // 0-based week row and column of a day; either may be null.
    void GetCalendarRowColumnForDayNum(Long day, Long* row, Long* column) const;
    Long DayNumForCalendarRowColumn(Long row, Long column) const;
    // The first day of the first week row.
    Long CalViewUtil_GridStartDay() const;
    // In view coordinates.
    Rect RectForCalendarRow(Long row) const;
    Rect RectForDayNum(Long day) const;
    // 1-based row and column of the cell under a point; false outside the visible grid.
    bool CalViewUtil_Get_RowCol_From_Point(Point p, Long* row, Long* column) const;
    bool MomentForPoint(Point p, rMoment* out) const;
    // First and last day of the visible week rows.
    std::pair<Long, Long> OnscreenRange() const;
    bool CalViewUtil_DayNum_Is_WorkDay(Long day) const;
    void ResizeColumnsToFit();
    void ShowAllBars();

    // The selection: type 1 empties it, 2 adds or removes a bar line, 3 puts a day range in
    // front (only the first line of a day selection counts).
    void CalViewUtil_Set_Sel(Int type, bool add, const void* line);
    // Modes: 1 toggle, 2 add, 3 remove, other: only this bar.
    bool CalViewUtil_SelBar(Int mode, const rSelTL& sel);
    // False unless the selection is of that type; line receives the 1-based line found.
    bool CalViewUtil_Already_Selected(Int type, Long* line, const void* sel) const;
    void Util_Undo_Sel() override;
    void Util_Act_Selection(bool on) override;
    bool hasGlowingSelection() const override;
    Int CalViewUtil_SelectionType() const { return mSelectionType; }
    cVLT* CalViewUtil_Selection() const { return mSelection.get(); }

    // Showing, sizing and activation, as the host delivers them.
    void Util_PreShow() override;
    // The drop target lives on the window's host only while the view is shown.
    void Util_PreHide() override;
    void Util_Size_Contents() override;
    void Util_ShowHide_Items(bool show) override;
    void Util_Activate_Contents(bool active) override;

    // The scroll bars: made once when shown, placed on every size change, their ranges after
    // every layout.
    void CalViewUtil_Build_SBars();
    void CalViewUtil_Size_SBars();
    void CalViewUtil_VDate_VSBar();
    void CalViewUtil_VDate_HSBar();
    // Auto-scroll while dragging outside the body; false when the point lies in it.
    bool CalViewUtil_Track_Scroll_Bar(Point p, bool horizontal, bool vertical, Long* scrolledH,
                                      Long* scrolledV);
    cCalViewSBar* CalViewUtil_VSBar() const { return mVScrollBar; }
    cCalViewSBar* CalViewUtil_HSBar() const { return mHScrollBar; }

    // --- printing and picture export (cal-print) ---

    // Lays out the page breaks for the print settings' printable rectangle; the meter's steps
    // and label are the schedule view's and the flags stay as they are.
    bool Util_PrJob_VDate(Long* flags, Int* meterSteps, Int* meterCollection, Int* meterIndex) override;
    // The lines of the page-break table; 0 before the first preparation.
    Long Util_PrJob_NumPages() override;
    // Lays out page (1-based) with the print copy of the properties, draws it with its header
    // and footer and attaches the model's properties again.
    bool Util_PrJob_Draw_Page(ZOV::DrawingContext& context, Int page, Long* jobState, bool last) override;
    // Paper, page and printable rectangles (the paper less the properties' margins, within the
    // page); false, the rectangles untouched, when the active properties have no print settings.
    bool CalViewUtil_Get_Paper_Page_Rects(Rect* paper, Rect* page, Rect* printable, void* unused = nullptr);
    // Refreshes the print copy, works out the printed range and fills the page-break table for
    // the printable rectangle by the copy's page layout.
    void CalViewUtil_Build_PageBreakTbls(const Rect& printable);
    // First and last day of a page of the table; false for a page outside it.
    bool CalViewUtil_Get_PageBreak(Int page, Long* first, Long* last) const;
    // Makes page (1-based) the current page; for a page of the table, sizes the print copy's
    // cells to the printable rectangle, places the calendar in it by the page alignment and lays
    // the view out with the copy attached.
    void CalViewUtil_VDate_Before_Printing(const Rect& printable, Int page);
    // Attaches the model's properties again and lays the view out for the screen.
    void CalViewUtil_VDate_After_Printing();
    // The active properties' header and footer in the paper, page and printable rectangles, only
    // while a title or day names take room.
    void CalViewUtil_Draw_HeaderFooter(ZOV::DrawingContext& context);
    // Installs a header and footer in the model's properties (the old one released with release)
    // and a duplicate of it in the print copy when there is one (the copy's old one released).
    void CalViewUtil_Set_HeadFoot(cCalViewHFoot* headFoot, bool release);
    // The part of the page between header and footer; false, and the empty rectangle, without a
    // header and footer.
    bool CalViewUtil_Get_HeadFoot_UsableRect(const Rect& paper, const Rect& page, const Rect& printable,
                                             Rect* usable) const;
    // Margins in hundredths of an inch; NilD leaves a margin as it is.
    void CalViewUtil_Set_Margins(Double left, Double top, Double right, Double bottom);
    // The picture of the whole calendar: its size, and the layout of every week row at (0, 0)
    // around the drawing, with the view's own properties.
    Rect CalendarLocalRect() const;
    void CalViewUtil_VDate_Before_GraphicExp();
    void CalViewUtil_VDate_After_GraphicExp();
    // The picture export's view of the calendar.
    ZOV::rExportRect calendarLocalRect() override;
    void beforeExport() override { CalViewUtil_VDate_Before_GraphicExp(); }
    void afterExport() override { CalViewUtil_VDate_After_GraphicExp(); }
    void drawView(ZOV::DrawingContext& context) override { CalViewUtil_Draw(context); }
    // The print command: the argument, when given, is the schedule editor's print-view argument
    // (whether to show the print dialog, and print settings to use instead of the properties').
    void CalViewUtil_Print(void* argument);
    // The height the title and the day names take above the grid in the active properties.
    Int CalViewUtil_HeaderHeight() const;

    // --- bar tables and bar geometry (cal-bars) ---

    void CalBarMgr_Clear_BarTbls();
    // The area map of the week that holds the day; null when the day lies in no shown week.
    const WeekBarAreas* CalBarMgr_Get_BarTblForWeekContaining(Long day) const;
    // First week row and one past the last that the bar touches; (MaxL, NilL) when none.
    std::pair<Long, Long> BarRowRange(Long bar) const;
    void CalBarMgr_Calculate_RectsForBarInWeek(Long bar, Long row);
    void StackBarsInRow(Long row);
    // Recomputes a dragged or new bar's own per-row areas, keeping its stacking level.
    void UpdateCalViewBarTables(cCalViewBar* bar) const;
    rBarAreas CalculateRectsForMilestoneInWeek(Long row, const rMoment& moment, const cStr* label,
                                               Int labelWidth) const;
    Int LabelHeightForWidth(const cStr& text, Int width) const;
    void CalViewUtil_Get_Bar_Label(Long bar, cStr& text) const;
    Int ShowAllHeightForAll() const;
    Int ShowAllHeightForRow(Long row) const;
    Int ShowAllHeightForDay(Long day) const;
    void CalViewUtil_Get_EndPt_Flags(const cCalViewBar& bar, Long row, bool* startIn, bool* finishIn) const;
    // 0 none, 1 start symbol, 2 body, 3 finish symbol.
    virtual Int CalViewUtil_Analyze_BarStyle(Point p, const Rect& rect, const cCalViewBar& bar,
                                             Long row) const;
    static Rect EnclosingMilestoneRect(const Rect& a, const Rect& b);
    // The milestone type of the current bar style.
    virtual Int CalViewUtil_Get_MileStoneType();
    virtual bool CalViewUtil_Snap_toWrkCal() const { return true; }
    // The minute of the day at the point in the cell (row, column); NilI outside it.
    Int CalViewUtil_GetMinNumFromPos(Point p, Long row, Long column) const;
    bool VPlnCalViewUtil_Get_BarStyle(const cCalViewBar& bar, rBarStyle* style) const;

    virtual void CalBarMgr_Get_BarLblStr(Long bar, Long file, Long field, cStr& text) const;
    virtual bool CalBarMgr_Enter_PerComp(cCalViewBar* bar);
    virtual bool CalBarMgr_Move_Bar(UInt bar, bool revised, Long minutes, Int part);
    virtual bool CalBarMgr_Enter_NewBar(cCalViewBar* bar, UInt style);
    virtual cVLT* CalBarMgr_Build_FldPosTbl(bool sorted);
    virtual void CalBarMgr_Get_BarFieldStr(cVLT* table, Long line, cStr* name);
    virtual void CalBarMgr_Get_BarFldID(cVLT* table, Long line, Long* file, Long* field);
    virtual void CalBarMgr_Get_Moms_FromDB(Long bar, rMoment* schedStart, rMoment* schedFinish,
                                           rMoment* revStart, rMoment* revFinish, Int* milestoneType) const;
    virtual bool CalBarMgr_Get_Hidden_FromDB(Long bar) const;
    virtual Double CalBarMgr_Get_PerComp_FromDB(Long bar) const;
    virtual Int CalBarMgr_Get_MileStoneType_FromDB(Long bar) const;
    virtual void CalBarMgr_Build_Weekly_BarTbls();

    // False when the bar lies in no week row.
    bool CalBarMgr_Get_Bar_From_ID(Long bar, cCalViewBar* out) const;
    rBarAreas CalculateRectsForBarInWeek(Long row, const rMoment& start, const rMoment& finish,
                                         Int milestoneType, const cStr* label) const;
    // The null rectangle when the bar has no entry in the row.
    Rect BarAreaInRow(Long bar, Long row) const;
    Rect BarLabelAreaInRow(Long bar, Long row) const;
    // In view coordinates.
    Rect CalViewUtil_Get_BarRect(Long row, const cCalViewBar& bar) const;

    const std::vector<WeekBarAreas>& CalViewUtil_WeekBarAreas() const { return mWeekBarAreas; }
    const std::vector<std::vector<Long>>& CalViewUtil_WeekBarOrder() const { return mWeekBarOrder; }
    const std::map<Long, rBarData>& CalViewUtil_BarData() const { return mBarData; }
    // The label measures kept between rebuilds (made when first asked).
    CalViewLabelMeasures& CalViewUtil_LabelMeasures() const;

    // --- drawing (cal-draw) ---

    void drawContentInContext(ZOV::DrawingContext& context) const override;
    void CalViewUtil_Draw(ZOV::DrawingContext& context) const;
    void DrawBody(ZOV::DrawingContext& context) const;
    void CalViewUtil_Draw_Header(ZOV::DrawingContext& context) const;
    void CalViewUtil_Draw_RangeStrHeader(ZOV::DrawingContext& context, const Rect& r) const;
    void GetRangeStr(cStr& text) const;
    void CalViewUtil_Draw_DayStr(ZOV::DrawingContext& context, const Rect& band) const;
    cDateTime::rDateStl GetFirstDayOfMonthDisplayStyle() const;
    cDateTime::rDateStl GetDayOfMonthDisplayStyle() const;
    void DrawAlignedString(ZOV::DrawingContext& context, const cStr& text, const Rect& r,
                           const rTInfo& style) const;
    void CalViewUtil_Draw_Bars(ZOV::DrawingContext& context) const;
    void DrawBar(ZOV::DrawingContext& context, const cCalViewBar& bar, bool selected, bool active) const;
    void DrawBarInRow(ZOV::DrawingContext& context, const cCalViewBar& bar, Long row, bool selected,
                      bool active) const;
    virtual void CalViewUtil_Draw_BarStyle(ZOV::DrawingContext& context, const Rect& r,
                                           const cCalViewBar& bar, bool start, bool finish, bool selected,
                                           bool active, Double percent, bool revised) const;
    void CalViewUtil_Draw_Bar_Label(ZOV::DrawingContext& context, Long bar, Long row) const;
    void VPlnCalViewUtil_Get_GraphBar(const cCalViewBar& bar, rGraphBar* out, const Rect& r,
                                      Int component) const;
    virtual void CalViewUtil_Draw_Example_BarStyle(ZOV::DrawingContext& context, UInt styleID, const Rect& r,
                                                   bool revised);
    void drawSelectionOverlays(ZOV::DrawingContext& context) const override;

    // What the frames drew since the last reset: the week rows walked and the bar pieces loaded
    // and painted (only those meeting the visible part of their row).
    struct rDrawCounters {
        Long rows = 0;
        Long entries = 0;
    };
    const rDrawCounters& CalViewUtil_Draw_Counters() const { return mDrawCounters; }
    void CalViewUtil_Reset_Draw_Counters() const { mDrawCounters = rDrawCounters(); }
    mutable rDrawCounters mDrawCounters;

    // --- commands (cal-draw) ---

    void changeToolSelection(TOOL_ID tool) override;
    TOOL_ID currentTool() const override { return TOOL_ID(mTool); }
    bool CalViewUtil_DayNum_Visible(Long day) const;
    void JumpToDay(Long day);
    void SetDayCellHeight(Int height);
    void CalViewUtil_Get_DurationString(cStr& text) const;
    bool CalViewUtil_Set_Duration(Long days);
    void SetRange(const cZOVRange& range);
    void GoToToday();
    void ShowAllBarsRange();
    // Sets the range of the given properties to span every shown bar of the report, from the day
    // before the first to the day after the last; false when there is no bar.
    static bool FitRangeToBars(cVPlnDB& document, cVPlnSRpt& report, cCalViewProp& props);
    void VPlnCalViewUtil_Show_All_Bars(const rDaySelTL& days);
    bool VPlnCalViewUtil_Hide_Selected(bool hide);
    bool RemoveFilters();
    void VPlnCalViewUtil_VDate_Selected_BarStls(UInt style);
    void VPlnCalViewUtil_VDate_Selected_BarStls(Long bar, UInt style);
    UInt VPlnCalViewUtil_Get_CurSel_BarStyleID() const;
    void VPlnCalViewUtil_Show_Info_Form();
    void VPlnCalViewUtil_DB_Mod();
    bool CalViewUtil_ToolsLocked() const { return mToolsLocked != 0; }

    using cEditorUtil::checkViewSpelling;
    using cEditorUtil::formatBarStyles;
    using cEditorUtil::gotoToday;
    using cEditorUtil::selectBarTool;
    using cEditorUtil::switchToCalendarView;
    void pageOptions(void* argument) override;
    void pageOptions(bool& checked, bool& enabled, void* argument) const override;
    void printSetup(void* argument) override;
    void printSetup(bool& checked, bool& enabled, void* argument) const override;
    void printPreview(void* argument) override;
    void printPreview(bool& checked, bool& enabled, void* argument) const override;
    void printView(void* argument) override;
    void printView(bool& checked, bool& enabled, void* argument) const override;
    void deleteSelected(void* argument) override;
    void deleteSelected(bool& checked, bool& enabled, void* argument) const override;
    void hideSelected(void* argument) override;
    void hideSelected(bool& checked, bool& enabled, void* argument) const override;
    void unhide(void* argument) override;
    void unhide(bool& checked, bool& enabled, void* argument) const override;
    void gotoToday(void* argument) override;
    void selectBarTool(bool& checked, bool& enabled, void* argument) const override;
    void setLockTools(void* argument) override;
    void setLockTools(bool& checked, bool& enabled, void* argument) const override;
    void createNewTask(void* argument) override;
    void createNewTask(bool& checked, bool& enabled, void* argument) const override;
    void switchToCalendarView(bool& checked, bool& enabled, void* argument) const override;
    void showAllBars(void* argument) override;
    void showAllBars(bool& checked, bool& enabled, void* argument) const override;
    void formatView(void* argument) override;
    void formatView(bool& checked, bool& enabled, void* argument) const override;
    void formatHeaderFooter(void* argument) override;
    void formatHeaderFooter(bool& checked, bool& enabled, void* argument) const override;
    void formatBarStyles(bool& checked, bool& enabled, void* argument) const override;
    void formatGridlines(void* argument) override;
    void formatGridlines(bool& checked, bool& enabled, void* argument) const override;
    void formatFont(void* argument) override;
    void formatFont(bool& checked, bool& enabled, void* argument) const override;
    void checkViewSpelling(void* argument) override;
    void autoFitView(void* argument) override;
    void autoFitView(bool& checked, bool& enabled, void* argument) const override;
    void showActivityInformationForm(void* argument) override;
    void showActivityInformationForm(bool& checked, bool& enabled, void* argument) const override;
    void setTimelineRange(void* argument) override;
    void setTimelineRange(bool& checked, bool& enabled, void* argument) const override;
    void defineFilters(void* argument) override;
    void defineFilters(bool& checked, bool& enabled, void* argument) const override;
    void restoreProject(void* argument) override;
    void restoreProject(bool& checked, bool& enabled, void* argument) const override;
    void allBarsRange(void* argument) override;
    void allBarsRange(bool& checked, bool& enabled, void* argument) const override;
    void applyRange(void* argument) override;
    void applyFilter(void* argument) override;
    void applyFilter(bool& checked, bool& enabled, void* argument) const override;
    void setBarStyle(void* argument) override;
    void setTimelineRangeStart(void* argument) override;
    void setTimelineRangeStart(bool& checked, bool& enabled, void* argument) const override;
    void setTimelineRangeFinish(void* argument) override;
    void setTimelineRangeFinish(bool& checked, bool& enabled, void* argument) const override;
    void setTimelineRangeDuration(void* argument) override;
    void setTimelineRangeDuration(bool& checked, bool& enabled, void* argument) const override;
    void populateFiltersMenu(void* argument) override;

    // --- scroll bars, day hover box, drop target, drag drawing (cal-draw) ---

    // A new drop target of the calendar's own kind for this view.
    cDropTarget* VPlnCalViewUtil_Build_DropTarget();
    // Kept by the scroll bars: 0 or negative.
    void CalViewUtil_Set_ScrollOffsets(Int h, Int v) {
        mHScrollOffset = h;
        mVScrollOffset = v;
    }
    Int CalViewUtil_HScrollOffset() const { return mHScrollOffset; }
    Int CalViewUtil_VScrollOffset() const { return mVScrollOffset; }

    // --- hit analysis, pointer, menus and keys (cal-mouse) ---

    bool CalViewUtil_AnalyzePoint(Point p, cCalViewMouseAction* action);
    bool CalViewUtil_Analyze_Bars(Point p, cCalViewMouseAction* action);
    bool Util_Mouse_Contents(Point p, Int clicks) override;
    virtual bool CalViewUtil_Perform_MouseAction(Point const& p, int clicks, cCalViewMouseAction* action);
    bool Util_Cursor_Contents(Point p) override;
    virtual void CalViewUtil_Process_ToolTips(Point p, cCalViewMouseAction* action);
    cRezuzuve* Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) override;
    Long CalBarMgr_Get_Num_Bars_In_Day(Long day) const;
    bool CalViewUtil_Select_Bar(Point p, cCalViewMouseAction* action);
    virtual void CalViewUtil_Perform_BarDblClk(Point p, cCalViewMouseAction* action);
    bool Util_Context_Click(Point p) override;
    bool VPlnCalViewUtil_Context_Click_Day(Point p);
    bool VPlnCalViewUtil_Context_Click_Bar(Point p);
    void VPlnCalViewUtil_ViewAllBars();
    bool Util_KeyDown(UInt key) override;
    bool Util_MouseWheel(Int direction, Point p) override;

    // --- bar dragging and editing (cal-mouse) ---

    bool CalViewUtil_Drag_Bar(Point p, cCalViewMouseAction* action);
    bool CalViewUtil_Move_Bar(Point p, cCalViewMouseAction* action);
    bool CalViewUtil_Track_PerComp(Point p, cCalViewMouseAction* action);
    bool CalViewUtil_Track_NewBar(Point p, cCalViewMouseAction* action);
    bool CalViewUtil_Track_SelDay(Point p, cCalViewMouseAction* action);
    virtual void CalViewUtil_Pre_Drag_Bar(cCalViewBar* bar, Int action, bool revised);
    virtual void CalViewUtil_Just_Drag_Bar(cCalViewBar* bar, Int action, rMoment* moment);
    virtual void CalViewUtil_Post_Drag_Bar();
    void VPlnCalViewUtil_Get_TrkBar(rItemTrackingData* record, const cCalViewBar& bar, Int action,
                                    bool revised) const;
    virtual bool CalViewUtil_Create_NewBar_From_DaySel(rDaySelTL days);
    virtual bool CalViewUtil_Create_NewBar_From_DaySel();
    bool VPlnCalViewUtil_Show_ActInfo(Long bar, bool select);
    virtual bool CalViewUtil_Delete();

    // --- members (cal-view declares them; each owner's code uses its own) ---

    cSchedSRE* mSchedView = nullptr;
    cCalViewProp* mModelProps = nullptr;
    cZOVRangeMgr* mRangeMgr = nullptr;
    cVPlnDB* mDocument = nullptr;
    Int mDayNumberHeight = 0;
    Int mDayNumberWidth = 0;
    // The area the last drawing filled.
    mutable Rect mContentRect{0, 0, 0, 0};
    // All week rows in view coordinates, moved by the scroll offsets.
    Rect mBodyLocalRect{0, 0, 0, 0};
    Int mFirstVisibleRow = 0;
    // The week rows that fit the body, plus 2.
    Int mVisibleRowCount = 0;
    Int mCurrentPage = 0;
    // Owned by the host view's control tree through the view.
    cCalViewSBar* mVScrollBar = nullptr;
    cCalViewSBar* mHScrollBar = nullptr;
    Int mHScrollOffset = 0;
    Int mVScrollOffset = 0;
    Int mSelectionType = kSelNone;
    // 8-byte lines: rSelTL or rDaySelTL.
    ZOV::RetainPointer<cVLT> mSelection;
    Int mTool = kArrowTool;
    // One line a printed page: first day, last day; null until the first print.
    ZOV::RetainPointer<cVLT> mPageBreaks;
    Bool mToolsLocked = 0;
    ZOV::RetainPointer<cCalViewProp> mPrintProps;
    cCalViewProp* mActiveProps = nullptr;
    // Zero width, at the left of the view.
    Rect mSideRect{0, 0, 0, 0};
    // Title band and day-name band.
    Rect mHeaderRect{0, 0, 0, 0};
    // The visible part of the day grid.
    Rect mBodyRect{0, 0, 0, 0};
    cVPlnSRpt* mSchedSRpt = nullptr;
    std::vector<WeekBarAreas> mWeekBarAreas;
    std::vector<std::vector<Long>> mWeekBarOrder;
    std::map<Long, rBarData> mBarData;
    mutable std::shared_ptr<CalViewLabelMeasures> mLabelMeasures;
    // A hidden view's rebuild empties the tables instead and sets this: every showing builds them
    // anew, and a hidden view's tables would only be held and go stale. What reads them outside
    // the drawing and the mouse builds them first.
    bool mBarTablesDeferred = false;
    void DeferBarTables();
    void EnsureBarTables();
};
