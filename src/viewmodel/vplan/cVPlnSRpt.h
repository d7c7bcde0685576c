// The part that the schedule and the resource view models share: a view over the schedule
// document with its filters, sorts and layouts and the status of what they did to the view.
// It is never made by itself; the derived view models supply the factories of their own kinds.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/IDocumentViewModel.h"
#include "engine/validate/ActivityValidator.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/rTrkWndOptions.h"

class cVPlnDB;
class cVPlnFilter;
class cVPlnFilterTbl;
class cVPlnSort;
class cVPlnLayout;
class cVLT;
class ISRE;
class cVPlnSortTbl;
class cVPlnLayoutTbl;
class cRstrMon;
class IActnCol;
class cActnCol;
class IRecalcEngines;
class BarValidator;
class IEngineBarRow;
class cOutLnLvPrpMgr;
class cFld;
class cDBCalcMgr;
class cCalViewProp;
class cExport;
class cImport;
class cRecData;
class cWrkCal;
class cHeadFoot;
class IBarEditHost;
class cAssignment;
class cSRptLRBf;
class cURLObj;
struct rMoment;
struct rSuccLinkTL;
struct rTInfo;

class cVPlnSRpt : public cSRpt, public IDocumentViewModel {
public:
    cVPlnSRpt();
    ~cVPlnSRpt() override;

    // The schedule document the view shows; null before the report is bound to one.
    cVPlnDB* VPlnDB() const;

    // The status text's item of string collection 813 for a view that shows all its records.
    virtual Int VPlnSRpt_AllRecords_StrID() { return NilI; }

    // Factories of the view's own kinds of sort, filter and layout; the caller owns the result.
    // The base's filter is a plain cVPlnFilter of this view model.
    virtual cVPlnSort* VPlnSRpt_New_Sort();
    virtual cVPlnFilter* VPlnSRpt_New_Filter();
    virtual cVPlnLayout* VPlnSRpt_New_Layout();

    // A new table (the caller releases it) of 4-byte lines, file id and field id, of the fields a
    // user may filter or sort on; none in the base.
    virtual cVLT* VPlnSRpt_Build_User_FldPosTbl(bool barsOnly, bool sorted);

    // Applying sorts and filters to the view's lines.
    virtual void VPlnSRpt_Sort(cVPlnSort* sort, bool keepShown, bool flag);
    virtual void VPlnSRpt_Sort_By_ID(Long sortId, bool keepShown);
    virtual void VPlnSRpt_Search_Records(cVPlnFilter* filter, ISRE* editor, bool selectOnly, bool flag);
    virtual void VPlnSRpt_Search_Records(Long filterId, ISRE* editor, bool selectOnly);
    // Sets the entry of every line whose record the filter accepts to 0, last line first.
    virtual void VPlnSRpt_Match_Records(cVPlnFilter* filter, std::vector<Long>& table, ISRE* editor);

    // Hides or shows one bar of the schedule view and keeps the hidden-bar count.
    virtual void hideBar(UInt bar, bool hide);
    Long VPlnSRpt_HiddenBarCount() const { return mHiddenBarCount; }

    // Filters: the view's table of them (made with the view model) and the visible bars of an
    // activity they count.
    cVPlnFilterTbl* VPlnSRpt_FilterTbl() const { return mFilterTbl.get(); }
    Int VPlnDB_Num_VisBars(UInt activity) const;

    // ---- Sorts, layouts and the filter and sort status (cVPlnSRpt_SortLayout.cpp) ----

    void initializeReportAfterConstruction() override;
    // After the report's own update, the sorts and filters drop their keys on the column.
    void Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                 ULong flags) override;

    cVPlnSortTbl* VPlnSRpt_SortTbl() const { return mSortTbl; }
    // None in the base; the derived view models make their kind. Takes over the caller's reference.
    cVPlnLayoutTbl* VPlnSRpt_LayoutTbl() const { return mLayoutTbl; }
    void VPlnSRpt_Set_LayoutTbl(cVPlnLayoutTbl* table);
    // Made at initialisation; null before.
    cRstrMon* VPlnSRpt_RstrMon() const { return mRstrMon; }
    // Takes over the caller's reference (a monitor read from a stream).
    void VPlnSRpt_Set_RstrMon(cRstrMon* monitor);
    Long VPlnSRpt_CurLayoutID() const { return mCurLayoutID; }
    void VPlnSRpt_Set_CurLayoutID(Long id) { mCurLayoutID = id; }
    const cStr& VPlnSRpt_CurLayoutName() const { return mCurLayoutName; }
    void VPlnSRpt_Set_CurLayoutName(const cStr* name);
    // The layout of the current layout id; null when none.
    cVPlnLayout* CurrentLayout() const;

    // The action columns of the view; none until the derived view model builds them.
    virtual IActnCol* VPlnSRpt_ActnCol();
    cActnCol* VPlnSRpt_ActnColObj() const { return mActnCol; }
    // A new, empty object of the view's kind of action columns, and one built for the view;
    // none in the base.
    virtual cActnCol* VPlnSRpt_New_ActnCol() { return nullptr; }
    virtual cActnCol* VPlnSRpt_Build_New_ActnCol() { return nullptr; }
    // The action columns exist, have columns and are shown.
    bool VPlnSRpt_ActnCol_Visible() const;
    const rTrkWndOptions& VPlnSRpt_TrkWndOptions() const { return mTrkWndOptions; }
    void VPlnSRpt_Set_TrkWndOptions(const rTrkWndOptions& options) { mTrkWndOptions = options; }
    // Checks the outline of lines first to last after lines moved; nothing in the base.
    virtual void VPlnSRpt_VDate_Outline(Long first, Long last, bool a, bool b, bool c);
    // Makes a default record on every empty line, first to last.
    void VPlnSRpt_VDateBlank_RecIDs_For_Sort();
    bool VPlnSRpt_Apply_Sort_Name(const cStr* name);
    bool VPlnSRpt_Apply_ColLayout_Name(const cStr* name, bool resetOrigins, bool redraw);

    // The column arrangement a layout applies. Column ids without a column record are skipped.
    void VPlnSRpt_Set_ColDisTbl(const UInt* ids, Long count);
    void VPlnSRpt_Set_ColLocks(Int timelinePos, Int lockedLeft, Int lockedRight);
    void VPlnSRpt_Set_HdgFlags(bool top, bool bottom, bool third, bool fourth);

    // ---- Stored form, tools, page items and default items (cVPlnSRpt_Stream.cpp) ----

    static constexpr Int kClassVersion = 4;
    // The report's part, then this class's fields; older class versions are read too.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // Also drops the page-item tables.
    void Rpt_Clear() override;
    Int VPlnSRpt_Version() const { return mClassVersion; }

    Int VPlnSRpt_ToolID() const { return mToolID; }
    // Redraws the status bar when the tool changes.
    virtual void VPlnSRpt_Set_ToolID(Int tool);
    // Back to the arrow (tool 1) unless the editor locked the tool.
    void doneUsingTool();
    bool VPlnSRpt_ToolLocked() const { return mToolLocked; }
    void VPlnSRpt_Set_ToolLocked(bool on) { mToolLocked = on; }
    // The pixels the main column's text moves right per outline level below the first. Not
    // stored: the view model's stored form has no place for it, so it lasts the session.
    static constexpr UInt kDefaultOutlineIndent = 12;
    UInt VPlnSRpt_OutlineIndent() const { return mOutlineIndent; }
    void VPlnSRpt_Set_OutlineIndent(UInt pixels) { mOutlineIndent = pixels; }
    Int VPlnSRpt_CurBarID() const { return mCurBarID; }
    void VPlnSRpt_Set_CurBarID(Int id);

    // The page items shown per print-preview page set (0 to 2): 4-byte lines, file id then
    // record id. Null when the set has none.
    cVLT* VPlnSRpt_PgItmsVisTbl(Int set) const;
    // The current page set's table, made empty when missing.
    cVLT* VPlnSRpt_Get_Cur_PgItmsVisTbl();
    void VPlnSRpt_Add_PgItm(Int file, UInt rec);
    // set NilI: the current page set. A table left empty goes.
    void VPlnSRpt_Delete_PgItm(Int set, Int file, UInt rec);
    // Called while a text block or picture row is being entered: a record it creates joins the
    // current page set, one it deletes leaves it.
    void VPlnSRpt_Update_PgItms_With_LRBf(cLRBf* buffer);

    // The items that new text blocks (88 bytes) and pictures (84 bytes) copy.
    void VPlnSRpt_Get_DfltTxtItem(void* item) const;
    void VPlnSRpt_Get_DfltPictItem(void* item) const;
    void VPlnSRpt_Set_DfltTxtItem(const void* item);
    void VPlnSRpt_Set_DfltPictItem(const void* item);
    // The default text item, and the default picture item without a size, of the stored picture
    // data kind (-1).
    void VPlnSRpt_Build_DfltItems();
    void VPlnSRpt_VDate_Read_DfltItems(cRWBf* stream);
    const Int* VPlnSRpt_DfltBarAlignment() const { return mDfltBarAlignment; }

    // The text import and export settings of the view's own kind (none in the base); the
    // caller owns the result.
    virtual cImport* VPlnSRpt_New_Import() { return nullptr; }
    virtual cExport* VPlnSRpt_New_Export() { return nullptr; }
    // The calendar view's properties, made with the view model.
    cCalViewProp* VPlnSRpt_CalViewProp() const { return mCalViewProp; }
    cImport* VPlnSRpt_Import() const { return mImport; }
    cExport* VPlnSRpt_Export() const { return mExport; }
    // Take over the caller's reference.
    void VPlnSRpt_Set_Import(cImport* import);
    void VPlnSRpt_Set_Export(cExport* exporter);
    // Takes over the caller's reference.
    void VPlnSRpt_Set_CalViewProp(cCalViewProp* props);
    // After the document is read: the calendar's general styles name a style of their kind.
    void validateGenericBarStyles() override;

    cOutLnLvPrpMgr* VPlnSRpt_OutLnLvPrpMgr() const { return mOutLnLvPrpMgr; }
    bool VPlnSRpt_ShowSummaryBars() const { return mShowSummaryBars; }
    void VPlnSRpt_Set_ShowSummaryBars(bool on) { mShowSummaryBars = on; }

    // ---- Recalculation entry points and modified values (cVPlnSRpt_Recalc.cpp) ----

    // Whether a value a user typed into a bar's row buffer may be stored: the bar validator
    // decides, showing its alert unless quiet. A duration or lag beyond the limit is refused;
    // the validator has told the user already.
    bool handleUserModifiedBarValue(UInt field, UInt bar, IEngineBarRow* buffer, bool quiet);
    BarValidator& VPlnSRpt_BarValidator();

    void calculateSchedule() override;
    void calculateSummaryBars(bool allRows) override;
    void calculateGraphSummaries() override;
    void calculateColumnSummaries() override;
    void calculateCriticalPath() override;
    void addSummaryBarUpdate(UInt bar);
    // The row of an activity, for a change under it that no bar of its own reports.
    void addSummaryRowUpdate(UInt activity);
    void updateCalculationValue(UInt rec, UInt file, UInt field) override;
    // Where no custom formula uses the fields and the application's formulas that use one are
    // only later fields of the list, each field is computed once, in turn: what the updates of
    // the fields one by one leave.
    void updateCalculationValues(UInt rec, UInt file, const UInt* fields, Long count) override;
    // Whether no custom formula uses the fields and the application's formulas that use one are
    // only later fields of the list.
    bool calculationValuesStandAlone(UInt file, const UInt* fields, Long count) override;
    // Each field computed once, in turn, as updateCalculationValues does for fields that stand
    // alone; within a formula's update, updateCalculationValues.
    void storeCalculationValues(UInt rec, UInt file, const UInt* fields, Long count) override;
    void storeCalculationValuesOf(UInt rec, UInt file, const UInt* fields, cFld* const* found,
                                  Long count) override;
    void updateCalculationsForModifiedValue(UInt rec, UInt file, UInt field) override;
    void updateCalculationsForModifiedValues(UInt rec, UInt file, const Int* fields, Long count) override;
    // The first update of a set of fields in a hold writes down the steps it takes; the records
    // after it run those steps (the same stores in the same order) without walking the lists.
    void updateCalculationsForModifiedValuesInHold(UInt rec, UInt file, const Int* fields, Long count,
                                                   uint64_t hold) override;
    struct UpdateStep;
    void updateCustomCalculationsForModifiedValue(cDBCalcMgr* manager, UInt rec, UInt file, UInt field);
    // The field's value computed and stored, without the formulas that use it; false when the
    // field computes nothing.
    bool storeCalculationValue(UInt rec, UInt file, UInt field);
    void updateAppCalculationsForModifiedValue(cDBCalcMgr* manager, UInt rec, UInt file, UInt field);

private:
    // The same, given the document and the field found already: a pass runs these for each
    // formula field of every bar it changed.
    void updateCalculationValueOf(cVPlnDB* db, cFld* f, UInt rec, UInt file, UInt field);
    bool storeCalculationValueOf(cFld* f, UInt rec);
    void updateAppCalculationsOf(cVPlnDB* db, cDBCalcMgr* manager, UInt rec, UInt file, UInt field);
    void runUpdatePlan(const std::vector<UpdateStep>& steps, UInt rec, UInt file);

public:
    // Null: the document's own engines. Not owned.
    void VPlnSRpt_Set_RecalcEngines(IRecalcEngines* engines) { mEngines = engines; }
    IRecalcEngines& VPlnSRpt_RecalcEngines() const;

    // The (file, field) pairs the scheduling engine reported; not stored.
    // A column record for (file, field) in the column table, shown nowhere, that cannot be
    // deleted.
    void addDefaultColumn(UInt file, UInt field) override;
    void addModifiedValue(UInt file, UInt field) override;
    void addModifiedValues(const Int* files, Long count, UInt field) override;
    bool keepsModifiedValuesAsSet() const override { return true; }
    void addModifiedValueBits(UInt file, const uint64_t* fields, Long words) override;
    void clearModifiedValuesTable() override;
    // In order, each pair once.
    const std::vector<std::pair<Long, Long>>& VPlnSRpt_ModifiedValues() const;

    // What the document asks of the view model's stored settings.
    UInt getCurrentBarStyleId() const override { return UInt(mCurBarID); }
    void setCurrentBarStyleId(UInt id) override { VPlnSRpt_Set_CurBarID(Int(id)); }
    void dropBarStyle(UInt id) override { SRpt_BarCache().erase(id); }
    void setHiddenBarCount(Long count) override { mHiddenBarCount = count; }
    bool isShowSummaryBars() const override { return mShowSummaryBars; }
    void swapDefaultItems(cRWBf* stream) override;
    void overrideDefaultTextItemTInfo(Int font, Int sizeDelta) override;
    Long lineCount() const override { return SRpt_RecDisTbl_NumLines(); }
    // The view model's editor at the position (1: the first), when it can write fields.
    IDocumentFieldEditor* liveEditor(Long position) override;
    UInt lineRecord(Long line) const override { return SRpt_RecDisTbl_RecID(line); }
    // By a table of the lines of each record, made again only when the shown lines changed.
    Long lineOfRecord(UInt record) const override;
    UInt masterFile() const override { return Rpt_FileID(); }

    // ---- Searching by filters (cVPlnSRpt_Search.cpp) ----

    // Applies the filter of that name in the filter table; false when there is none.
    bool VPlnSRpt_Apply_Search_Name(const cStr* name, ISRE* editor);
    // Filters by the record's present value of the field (inverse: keeps the other lines), with
    // a filter of its own that starts from the lines shown; nothing without the field.
    void VPlnSRpt_FilterOnTheFly(bool inverse, UInt file, UInt field, UInt rec, ISRE* editor);

    // ---- Display data, line heights and per-record text attributes (cVPlnSRpt_Lines.cpp) ----

    // The field of a row that holds its display data; NilUI in the base.
    virtual UInt VPlnSRpt_RecData_FldID() { return NilUI; }
    // The field of per-record column text attributes (a table of one line per column id); 0 in
    // the base, which has none.
    virtual UInt VPlnSRpt_Column_FldTInfo() { return 0; }
    // The record on a line; on an empty line, with create, a default record made for it.
    UInt VPlnSRpt_RecDisTbl_RecID(Long line, bool create, bool flag);
    // A record the document made for a line goes on it, in the master order too; the caller
    // renumbers.
    void insertRecord(UInt record, Long line) override { SRpt_Add_Record(record, line, true, false, false); }
    // A deleted record given back gets a line of its own, in the master order too, instead of
    // taking the line of the record that moved up into its place; the caller renumbers.
    void insertRecordLine(UInt record, Long line) override {
        SRpt_Insert_Record(record, line, true, false, false);
    }
    // A record's own display data; null when it has none. Not owned. Outlined: the display data
    // as the record's outline level styles it (VPlnSRpt_Outline_Level_RecData).
    cRecData* VPlnSRpt_DB_RecData(UInt rec);
    cRecData* VPlnSRpt_DB_RecData(UInt rec, bool outlined);
    // The line's record's own display data, else the file's default; null when neither exists.
    // A default that follows the outline level first takes the style the first line's record
    // gets from its level. Outlined: VPlnSRpt_Outline_Level_RecData of the line's record.
    cRecData* VPlnSRpt_RecData(Long line);
    cRecData* VPlnSRpt_RecData(Long line, bool outlined);
    // The record's display data, else the file's default (null when neither exists); when it
    // follows the outline level, the style of the record's level is applied to that same object,
    // or a new default style's settings when the level has none.
    cRecData* VPlnSRpt_Outline_Level_RecData(UInt rec);
    Int SRpt_LineHth(Long line) override;
    // Through a row buffer of the report's file: a line without a record gets one first.
    void SRpt_Set_LineHth(Long line, Int height, bool redraw) override;
    bool SRpt_Break_Page(Long line) override;
    // Sets or clears the line's page break the same way; false when the line cannot keep one.
    bool VPlnSRpt_Set_Break_Page(Long line, bool on);
    // The last line that holds data; 0 when none.
    Long SRpt_Calc_Num_Data_Lines() override;
    // Items on the line's record or a value in a shown column of the report's file.
    virtual bool VPlnSRpt_Line_Has_Data(Long line);
    // The deepest outline level (at least 0) of the shown lines and their collapsed descendants;
    // without shownOnly, while the report needs restoring, of the master order.
    Long VPlnSRpt_Max_Activity_Level(bool shownOnly);

    // The record's own text attributes for a column (colId 0: the id of report column col);
    // false when the record has none there.
    bool VPlnSRpt_Column_TIPtr(Long col, UInt colId, UInt rec, rTInfo* out);
    // Stores the attributes for the record and column, giving up the font of the entry replaced.
    virtual void VPlnSRpt_Delete_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs);
    // Merges the set fields of the attributes into the record's own entry; nothing without one.
    virtual void VPlnSRpt_Update_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs);
    // Clears the column's own attributes of the record of every shown line.
    void VPlnSRpt_Delete_RptColumn_TInfo(Long col);
    // The record's own attributes, else the column's outline-level style, else the column's.
    rTInfo SRpt_Column_TInfo(Long col, UInt rec, Long line) override;
    // With an editor that hands its command view, the freeze is recorded for undo.
    void SRpt_Freeze_RptColumn(Long col, bool refresh, Long* prev, ISRE* editor, bool exclude) override;
    // Removes the columns the editor selects, last to first, and empties its selection; when
    // undoable (and the editor hands its command view) the removal is recorded first.
    void VPlnSRpt_Hide_Cols(ISRE* editor, bool undoable);
    // A data column takes its records' own attributes and its place in the layouts with it.
    void SRpt_Delete_RptColumn(Long col, bool deleteField, bool refresh) override;
    cHeadFoot* SRpt_New_HeaderFooter() override;
    // The document moves a custom field's values between the bar and activity files; the
    // column (a combined column number) and every reference follow. Answers the new field.
    UInt VPlnSRpt_ConvData_BarField_To_ActField(UInt field, Long col);
    UInt VPlnSRpt_ConvData_ActField_To_BarField(UInt field, Long col);
    // A time-period summary bound to this view model with one default row, regenerated.
    cTimePeriodSummary* SRpt_Init_New_TimePerSum() override;

    // ---- Working time and document units (cVPlnSRpt_WorkTime.cpp) ----

    // The timeline's working weekdays and hours from the calendar's standard week; nothing
    // without a calendar.
    void VPlnSRpt_VDate_WrkUnits_ForWorkCal(const cWrkCal* calendar);
    void projectCalendarChanged(const cWrkCal* calendar) override {
        VPlnSRpt_VDate_WrkUnits_ForWorkCal(calendar);
    }
    // Fields and columns that show duration (work) units take the document's new units.
    void VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int units);
    void VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int units);

    // ---- The activity validator (cVPlnSRpt_Recalc.cpp) ----

    ActivityValidator& VPlnSRpt_ActivityValidator() { return mActivityValidator; }
    // Whether a value typed into an activity's row buffer may be stored.
    bool handleUserModifiedActivityValue(UInt field, UInt activity, IEngineBarRow* buffer);
    // The schedule view that the bar validator's edits need; not owned, null for none.
    void VPlnSRpt_Set_BarEditHost(IBarEditHost* host);

    // ---- Links, bars, items, values and assignments (cVPlnSRpt_Links.cpp, cVPlnSRpt_Values.cpp) ----
    // Every write goes through a row buffer of this view model (old values for undo, calculated
    // fields follow) or stores a link table; none recalculates the schedule: the caller does.

    // Whether b is among the successors of a; the n-th successor line (from 1) of a bar.
    bool isLinked(UInt a, UInt b) const;
    bool getLink(UInt bar, Long n, rSuccLinkTL* line) const;
    // True, with the line, when the parent's successors name the child.
    bool getParentLink(UInt child, UInt parent, rSuccLinkTL* line) const;
    // False for a bar linked to itself or when from is reachable from to along successor lines.
    // The walk keeps its own stack and a visited bit per bar id: a long chain or a loop of links
    // read from a damaged file ends.
    bool isValidLink(UInt from, UInt to) const;
    // Adds or updates the link in both tables; false, nothing changed, for bar 0, a type outside
    // 0 to 4, a link isValidLink refuses or a summary bar at either end. Lag calendar 0 keeps an
    // existing line's code and gives a new line the default (-4).
    bool addLink(UInt pred, UInt succ, Int type, Long lag, Long lagCalendar) override;
    bool updateLink(UInt pred, UInt succ, Int type, Long lag, Long lagCalendar) {
        return addLink(pred, succ, type, lag, lagCalendar);
    }
    // True when the link was found in both tables.
    bool setLinkLag(UInt pred, UInt succ, Long lag);
    // Recorded for undo first while old values are recorded; true when either line went.
    bool clearLink(UInt pred, UInt succ);
    // Every successor link, then every predecessor link and leader of the bar.
    void clearLinks(UInt bar);
    // The bar and every bar reachable from it along successor lines, each once.
    void markLinkedBarsRevised(UInt bar);
    // Links the bars named by the bar's predecessors and successors columns (fields 49, 50);
    // links no longer named stay.
    void validateLinks(UInt bar);
    // The bar a link text means: among the row's activity's bars that are not summary bars, the
    // one of that bar number (0: the first), else the first; 0 when there is none.
    UInt getBarRecordID(cVPlnDB* document, Long row, UInt barNumber) const;

    // A new bar on a line (its activity made when the line is empty), starting no earlier than
    // the moment; false when it could not be entered.
    bool addBar(Long line, Double duration, Int verticalOffset, const rMoment& moment, UInt* newId);
    // Nothing for a summary bar.
    void deleteBar(UInt bar, Long line);
    void deleteEditText(UInt rec, Long line);
    void deletePicture(UInt rec, Long line);
    // Elapsed minutes and a vertical offset; nothing at all when both are 0.
    void moveEditText(UInt rec, Long oldLine, Long newLine, Long minutes, Int dy);
    void movePicture(UInt rec, Long oldLine, Long newLine, Long minutes, Int dy);
    void setBarVerticalOffset(UInt bar, Int dy);
    // The shown line of the bar's activity; 0 without one.
    Long getBarDisplayLineNum(UInt bar);
    // Stores a value typed or set into a bar field. The object form always enters; the others
    // enter only a changed value the bar validator accepts (refusals answer false).
    bool setBarValue(UInt bar, Long line, UInt field, const cObj* object, bool* modified);
    bool setBarValue(UInt bar, Long line, UInt field, const rValue& value, bool* modified);
    bool setBarValue(UInt bar, Long line, UInt field, const cStr* text, bool* modified);
    bool setActivityValue(UInt activity, Long line, UInt field, const cObj* object, bool* modified);
    bool setActivityValue(UInt activity, Long line, UInt field, const cStr* text, bool* modified);
    void setBarPercentComplete(UInt bar, Double percent);
    void convertBarToMilestone(UInt bar);
    void convertMilestoneToBar(UInt bar);
    // Written straight to the document; nothing for a summary bar.
    void resetBarDates(UInt bar, bool actuals, bool revised);
    // Every bar that is not a summary bar shown, in ascending id order.
    void showAllBars();
    // When the setting changes: the displayable summary bars follow it, then the graph and
    // column summaries are recalculated.
    void setShowSummaryBars(bool show);
    // A clone of a hyperlink field's link, owned by the caller; null for another field type.
    cURLObj* getURLObject(UInt rec, UInt file, UInt field);

    // Assignments through the document's assignment store.
    cAssignment* addAssignment(UInt resource, UInt bar, Double workMinutes, Double units);
    void VPlnSRpt_Add_Assignment(cAssignment* assignment, Long barPosition, Long resourcePosition);
    void VPlnSRpt_Remove_Assignment(UInt resource, UInt bar);
    void VPlnSRpt_UnAssign_Rsrc(UInt resource);
    void VPlnSRpt_Set_Assign_PerEffort(cAssignment* assignment, Double percent);
    void VPlnSRpt_Set_Assign_FxdCost(cAssignment* assignment, Double cost);
    bool VPlnSRpt_Set_Assign_StdRate(cAssignment* assignment, const cStr& text);
    bool VPlnSRpt_Set_Assign_OvtRate(cAssignment* assignment, const cStr& text);
    // Removes every resource; a fixed-duration bar keeps its duration, any other its work.
    void VPlnSRpt_UnAssign_Bar(UInt bar);
    // Assigns the resources named in the bar's resources column (field 21), making missing ones.
    void validateResourceAssignments(UInt bar);

private:
    // A row buffer of the file loaded with the record and given its display lines; null
    // without the file.
    ZOV::RetainPointer<cSRptLRBf> VPlnSRpt_Load_Row(UInt file, UInt rec, Long line, Long oldLine);
    // The resource of that name, made through a resource row buffer when there is none.
    UInt VPlnSRpt_Find_Or_Add_Resource(const std::wstring& name);
    void VPlnSRpt_Propagate(UInt bar, UInt field);
    bool VPlnSRpt_Move_Item(UInt file, UInt rec, Long oldLine, Long newLine, Long minutes, Int dy);
    // The validator's host when no view gave one: this view model's own link and bar operations.
    IBarEditHost* VPlnSRpt_Own_BarEditHost();
    std::unique_ptr<IBarEditHost> mOwnBarEditHost;

public:
protected:
    // The search proper, inside the scroll-bar and cursor scope; false when the pending
    // selection edit could not be finished.
    bool VPlnSRpt_Search_Lines(cVPlnFilter* filter, ISRE* editor, bool selectOnly, bool flag);
    UInt VPlnSRpt_ConvData_Field(UInt field, Long col, bool toActivities);
    ActivityValidator mActivityValidator;
    IBarEditHost* mBarEditHost = nullptr;

    // Reads an object record stored after this class's fields into *out: none for a plain
    // record (tag 0); held (the caller's), read, for a record of its class; for another tag an
    // object made through the tag registry when accept takes it. A tag without a class cannot
    // be read past and fails, as does one accept refuses.
    static Int VPlnSRpt_Get_Registered_Obj(cRWBf* stream, cObj* held, bool (*accept)(const cObj*),
                                           cObj** out);
    // The record of an object that may be none (a plain record then).
    static Int VPlnSRpt_Apnd_Registered_Obj(cRWBf* stream, cObj* obj);
    // The tracking-window options and the action columns in their own stored forms.
    Int VPlnSRpt_Apnd_TrkWndOptions(cRWBf* stream);
    Int VPlnSRpt_Get_TrkWndOptions(cRWBf* stream);
    Int VPlnSRpt_Apnd_ActnCol(cRWBf* stream);
    Int VPlnSRpt_Get_ActnCol(cRWBf* stream);

    Int mClassVersion = kClassVersion;
    rTrkWndOptions mTrkWndOptions;
    cActnCol* mActnCol = nullptr;
    Int mToolID = 1;
    Int mCurBarID = 1;
    bool mToolLocked = false;
    UInt mOutlineIndent = kDefaultOutlineIndent;
    cVLT* mPgItmsVisTbl[3] = {nullptr, nullptr, nullptr};
    Char mDfltTxtItem[88] = {};
    Char mDfltPictItem[84] = {};
    // Two signed values and the flags (bit 13 of the flags: placed by the offset).
    Int mDfltBarAlignment[3] = {0, 0, 0};
    cCalViewProp* mCalViewProp = nullptr;
    cExport* mExport = nullptr;
    cImport* mImport = nullptr;
    cOutLnLvPrpMgr* mOutLnLvPrpMgr = nullptr;
    bool mShowSummaryBars = true;
    // The reported pairs as one bit per second value under each first value: reporting costs a
    // bit, however many values a pass writes, and repeats cost nothing. The list in order is
    // made from them when asked for.
    struct ModifiedValueBits {
        UInt first = 0;
        std::vector<uint64_t> bits;  // as long as the highest second value reported needs
    };
    std::vector<ModifiedValueBits> mModifiedValueBits;
    size_t mLastModifiedValueBits = 0;
    // The place + 1 of the set of each first value below kDirectModifiedSets (0: none yet): a
    // pass reports each bar's fields in turn, so the first value changes with every report.
    static constexpr UInt kDirectModifiedSets = 2048;
    std::vector<uint32_t> mModifiedValueSetOf;
    // addModifiedValue of a value whose set is not yet in the direct table or whose bits do not
    // reach its second value yet.
    void addModifiedValueToNewBits(UInt file, UInt field);
    mutable std::vector<std::pair<Long, Long>> mModifiedValues;
    mutable bool mModifiedValuesInOrder = true;
    IRecalcEngines* mEngines = nullptr;
    std::unique_ptr<BarValidator> mBarValidator;
    // The first line of each record id and the shown lines it was made from.
    mutable std::vector<Long> mLineOfRec;
    mutable std::vector<char> mLineOfRecSource;

    Long mHiddenBarCount = 0;
    ZOV::RetainPointer<cVPlnFilterTbl> mFilterTbl;

    cVPlnLayoutTbl* mLayoutTbl = nullptr;
    cVPlnSortTbl* mSortTbl = nullptr;
    Long mCurLayoutID = 0;
    cStr mCurLayoutName;
    cRstrMon* mRstrMon = nullptr;

private:
    // The sort table of a new view model, and the release of all the parts above.
    void VPlnSRpt_Build_SortLayoutParts();
    void VPlnSRpt_Disp_SortLayoutParts();
};
