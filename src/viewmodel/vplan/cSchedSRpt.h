// The schedule (Gantt) view model: report 1 of a schedule document. It shows the activities and
// their bars in outline order, numbers the rows, keeps the full outline while the view is
// filtered or sorted, and runs the document's recalculations.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

class cLinkStyleTbl;
class cSRptLRBf;
struct rShiftItemsInfo;
class cSchedFilter;
struct rLeaderTL;
struct rSuccLinkTL;
class cWBSProp;

class cSchedSRpt : public cVPlnSRpt {
public:
    static constexpr Int kObjectType = 301;
    static constexpr UInt kSchedClassVersion = 4;

    cSchedSRpt();
    ~cSchedSRpt() override;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cSchedSRpt; }
    void initializeReportAfterConstruction() override;

    Int VPlnSRpt_AllRecords_StrID() override { return 5; }
    cVPlnSort* VPlnSRpt_New_Sort() override;
    cVPlnFilter* VPlnSRpt_New_Filter() override;
    cVLT* VPlnSRpt_Build_User_FldPosTbl(bool barsOnly, bool sorted) override;
    cActnCol* VPlnSRpt_New_ActnCol() override;
    cActnCol* VPlnSRpt_Build_New_ActnCol() override;
    // A schedule text import and a schedule export with their defaults.
    cImport* VPlnSRpt_New_Import() override;
    cExport* VPlnSRpt_New_Export() override;
    // After binding: documents of format 13 and older get their master record order rebuilt.
    void Rpt_Set_DB(cRWBf* stream, cDB* db) override;

    // ---- Stored form (cSchedSRpt.cpp) ----

    // The part of cVPlnSRpt, then this class's; its form depends on the document format
    // version of the stream (the seventh value of the version record).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    UInt SchedSRpt_Version() const { return mSchedClassVersion; }

    bool SchedSRpt_ShowLinks() const { return mShowLinks; }
    // Redraws the live editors only when the setting changes.
    void SchedSRpt_ShowHide_Links(bool show);
    cLinkStyleTbl* SchedSRpt_LinkStyles() const { return mLinkStyles; }
    // The link styles of a stream, read into a new table of the standard styles; null on failure.
    static cLinkStyleTbl* SchedSRpt_Get_LinkStyles(cRWBf* stream);
    cWBSProp* SchedSRpt_WBSProp() const { return mWBSProp; }
    // Each takes over the one given (count 1) and releases the one held; null keeps the old.
    void SchedSRpt_Set_LinkStyles(cLinkStyleTbl* styles);
    void SchedSRpt_Set_WBSProp(cWBSProp* format);
    bool mFitRowsToBars = false;
    bool mFitRowsToTextBlocks = false;
    bool mFitRowsToPictures = false;

    // ---- Rows and outline texts (cSchedSRpt_Rows.cpp) ----

    // The activity of a row id; 0 for row 0 or beyond the table.
    UInt getActivityID(Long row) const override;
    Long getLastRowID() const override { return Long(mRowIDs.size()); }
    Long getLastRowID() override { return Long(mRowIDs.size()); }
    // The row id stored in the activity on a shown line; NilUI without one.
    Long getRowID(Long line) override;
    // Numbers every activity of the outline, collapsed and filtered-out ones included, in
    // outline order, and rebuilds the row-id table.
    void renumberRowIDField() override;
    // Stores in every activity on a shown line its line number.
    void renumberLineNumField() override;
    // The parent-tree texts (activity field 17), the WBS codes (field 16), or both in one walk.
    void updateParentTree() { UpdateOutlineTexts(true, false); }
    void updateWBS() { UpdateOutlineTexts(false, true); }
    void updateParentTreeAndWBS() override { UpdateOutlineTexts(true, true); }
    // Recomputes the predecessors (bar field 49) and successors (bar field 50) columns.
    void updateLinkColumnCalculations() override;
    // The same for the bars whose texts can differ when no row before `row` changed its
    // activity and no bar lost a link: those of the rows from `row` on and the bars linked to
    // them.
    void updateLinkColumnCalculationsFromRow(Long row);
    // The activity of each row id, in row order, as renumberRowIDField left it.
    const std::vector<UInt>& rowActivities() const { return mRowIDs; }
    // The row id of an activity: one lookup, kept by renumberRowIDField; 0 when it has none.
    Long SchedSRpt_RowID_Of(UInt activity) const;
    // The main column is the one that shows the activity name (activities field 2).
    bool SRpt_DisColNum_Is_Main(Long r) override;
    Long SRpt_Main_DisColNum() override;

private:
    void UpdateOutlineTexts(bool parentTree, bool wbs);
    // The master record order in its own stored form.
    Int SchedSRpt_Apnd_MasterOrder(cRWBf* stream);
    Int SchedSRpt_Get_MasterOrder(cRWBf* stream);

    bool mShowLinks = false;
    UInt mSchedClassVersion = kSchedClassVersion;
    cLinkStyleTbl* mLinkStyles = nullptr;
    cWBSProp* mWBSProp = nullptr;
    // Entry n - 1 holds the activity of row id n; mRowOf the reverse, by activity id.
    std::vector<UInt> mRowIDs;
    std::vector<Long> mRowOf;

public:
    // ---- Master record order and the line operations that keep it (cSchedSRpt_Master.cpp) ----

    // The full outline while a separate master table exists (the view is filtered or sorted).
    RestoreRecordManager& SchedSRpt_RestoreRecordManager() { return mRestoreRecordManager; }
    const RestoreRecordManager& SchedSRpt_RestoreRecordManager() const { return mRestoreRecordManager; }

    // The base's master table, then the tree of the lines shown now.
    void SRpt_Build_MstrRecDisTbl() override;
    // The shown lines and collapsed children back from the tree; the shown table is the master again.
    void SRpt_Disp_MstrRecDisTbl() override;
    // While the view is restricted the master lines are the tree's top-level records.
    Long SRpt_MstrRecDisTbl_NumLines() override;
    UInt SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(Long n) override;
    Long SRpt_MstrRecDisTbl_RecLNum(UInt rec) override;
    UInt SRpt_MstrRecDisTbl_RecID_From_DisLNum(Long line) override;
    Long SRpt_RecDisTbl_RecLNum(UInt rec) override;
    // The line edits keep the tree in step when master is set; the last flag renumbers.
    void SRpt_Add_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    void SRpt_Insert_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    void SRpt_Delete_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    // Line 0 only drops the record from the tree.
    void SRpt_Remove_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    void SRpt_Adj_TotHthLines(Long newH, Long oldH) override;
    void SRpt_Adj_MstrTotHthLines(Long newH, Long oldH, UInt rec) override;

    // ---- Line heights, bar placement, row buffers and cell attributes (cSchedSRpt_BarPlace.cpp) ----

    // Activities keep their display data in field 1 and their cells' own attributes in field 3.
    UInt VPlnSRpt_RecData_FldID() override { return 1; }
    UInt VPlnSRpt_Column_FldTInfo() override { return 3; }
    // The height of the activity file's default display data; a collapsed activity's line has
    // its collapsed height.
    Int SRpt_HthDfltLine() override;
    Int SRpt_Old_LineHth(Long line) override;
    Int SRpt_LineHth(Long line) override;
    void SRpt_Set_HthDfltLine(Int height, bool apply, bool refresh) override;
    // The visible bars of the line's activity, in item order, whatever the column.
    Long SRpt_Build_ColID_RevLinkTbl(Long line, UInt id, cVLT* out) override;
    // The lines that the shown column of the bar field needs on a line; 0 when none shows it.
    Long SRpt_Num_Lines(Long line, UInt field) override;
    // The text top and line height of the bar field's cell on a line.
    void SRpt_Center_Line_Text(ZOV::TextLayoutManager& layout, Long line, UInt field, Int* top,
                               Int* height) override;
    // The vertical offset of a new bar of the style on a line, by the vertical alignment grid;
    // stack index 1 places it below the line's visible bars.
    Int SchedSRpt_New_ActBar_yOff(Long line, Long stackIndex, UInt styleId);
    // The milestone type of the current bar style; 0 without one.
    Int SchedSRpt_CurBar_MilesStoneType() const;
    Int getCurrentBarStyleMilestoneType() const override { return SchedSRpt_CurBar_MilesStoneType(); }
    Int newBarVerticalOffset(Long line, UInt file, UInt style) override;
    // A schedule row buffer of the file, bound to this view model; null without the file.
    cSRptLRBf* SRpt_Build_LRBf(UInt file) override;
    cLRBf* buildLineBuffer(UInt file) override;
    cHeadFoot* SRpt_New_HeaderFooter() override;
    // A collapsed parent holds data.
    bool VPlnSRpt_Line_Has_Data(Long line) override;
    // A collapsed activity's children follow it.
    void VPlnSRpt_Delete_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs) override;
    void VPlnSRpt_Update_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs) override;
    // A column marked to stay (the activity names) is not deleted; the time-period summary and
    // the bar styles' labels drop the column first.
    void SRpt_Delete_RptColumn(Long col, bool deleteField, bool refresh) override;

    // The file and record of the n-th item (from 1) of the line's activity; unchanged when
    // there is none.
    void SchedSRpt_Link_FileID_RecID(Long line, Long n, UInt* file, UInt* rec);
    // The n-th item of the line (its file and record given back) and its k-th link: a bar's
    // successor line into link, else the item's k-th leader into leader; false without a
    // document, or when the leader asked for is not there.
    bool SchedSRpt_Get_Item_Link(Long line, Long n, Long k, UInt* file, UInt* rec, rLeaderTL* leader,
                                 rSuccLinkTL* link);

private:
    Long SchedSRpt_BarField_RptCol(UInt field) const;
    // Children tables of a damaged file may loop.
    static constexpr int kMaxTInfoDepth = 64;
    int mTInfoDepth = 0;

public:
    // ---- Baselines and schedule shift (cSchedSRpt_Baseline.cpp) ----

    // Baseline n (1 to 10) takes every bar's revised start, finish and duration, its cost and its
    // work; clearing empties them. Any other n does nothing, not even a recalculation.
    void saveBaseline(Int n);
    void clearBaseline(Int n);
    // Moves the project start, the constraint moments of bars that have a date constraint and
    // the anchors of text blocks and pictures on the project work calendar, then recalculates.
    void SchedSRpt_Shift_Schedule(const rShiftItemsInfo& info);
    // Moves text blocks and pictures with their moment leaders; without a table of (file,
    // record) pairs every item placed on the schedule itself.
    void SchedSRpt_Shift_Item_Table(Long offset, Int unitType, const cVLT* items, bool textBlocks,
                                    bool pictures);
    // The (file, record) pairs that SchedSRpt_Shift_Item_Table would move, in its order.
    std::vector<std::pair<UInt, UInt>> SchedSRpt_Items_To_Shift(const cVLT* items, bool textBlocks,
                                                                bool pictures);
    // Elapsed minutes for an elapsed unit type, else working minutes of the project calendar.
    void SchedSRpt_Offset_Item_LRBf(cSRptLRBf* buffer, UInt file, Long offset, Int unitType);
    void SchedSRpt_Offset_Item_Links(UInt file, UInt rec, Long offset, Int unitType);
    void SchedSRpt_Shift_Bar_Table(Long, Int, const cVLT*) {}

private:
    // The moment moved by minutes of the kind on the document's own project calendar.
    rMoment SchedSRpt_Shifted(const rMoment& m, Long minutes, bool elapsed);

public:
    // ---- Time-period summaries (cSchedSRpt_TimePerSum.cpp) ----

    // The schedule's own summary, which sums the shown activities' bars.
    cTimePeriodSummary* SRpt_New_TimePerSum() override;
    // ---- Schedule outline (cSchedSRpt_Outline.cpp) ----

    // The outline level of the line's activity; for an empty line, findActivityLevel.
    Int SchedSRpt_Activity_Level(Long line);
    // The level of the nearest line at or above line whose activity has a row id.
    Int findActivityLevel(Long line);
    using IDocumentViewModel::findActivityLevel;
    // Whether the line's activity can be collapsed: the next line is deeper, or, with
    // collapsedCounts, it is collapsed already.
    bool SchedSRpt_Activity_Compactable(Long line, bool collapsedCounts);
    // The nearest line above with a lower level; 0 for none.
    Long SchedSRpt_Get_Parent_of(Long line);
    // Sets the entries (from line 1) of the line and its subtree to 0; the subtree's last line.
    Long SchedSRpt_Find_Last_Sub_Of_Parent(Long line, std::vector<Long>& table, ISRE* editor);
    // An activity may end at most one level below the row before it, and never above level 1.
    bool SchedSRpt_Activity_CanShift_Levels(Long line, Int delta);
    // Moves the line's activity and its subtree by delta levels; activities in moved (those the
    // same command moved already) move once. True when it moved.
    bool SchedSRpt_Shift_Activity_Level(Long line, Int delta, std::set<UInt>* moved);
    // The empty lines directly above line get default activities.
    void createDefaultRecordsUpToLine(Long line);
    // No activity lies more than one level below the activity before it, in row order from the
    // row of first to the row of last (MaxL: the last row); deeper runs keep their shape.
    void VPlnSRpt_VDate_Outline(Long first, Long last, bool onlyFullView, bool b, bool c) override;
    // Collapsing keeps an activity's direct children in its children table; suspend holds the
    // summaries for the operation's length.
    void SchedSRpt_Compact_Actvitiy(Long line, bool redraw, bool suspend);
    void SchedSRpt_CompactAll(Int level);
    void SchedSRpt_Compact_Actvitiy_Range(Long first, Long last, bool redraw, bool suspend, Int level);
    // maxLevel above 0 leaves deeper collapsed activities as they are.
    void SchedSRpt_Expand_Actvitiy(Long line, bool descendants, bool redraw, bool suspend, Int maxLevel);
    void SchedSRpt_Expand_Actvitiy_Range(Long first, Long last, bool redraw, bool suspend, Int maxLevel);
    // Nothing for a negative maxLevel.
    void SchedSRpt_ExpandAll(bool restoreFirst, Int maxLevel);
    // Counts the changes of an activity's level or collapsed state made here, which change
    // the record data in place, so that the views' outline answers know when to look again.
    ULong SchedSRpt_Outline_Serial() const { return mOutlineSerial; }

private:
    // Collapses every line of first..last (shown lines, the range as it was) that is not
    // collapsed, is at least at level and can be collapsed; the lines removed leave the shown
    // table in one pass. Answers how many lines left.
    Long SchedSRpt_Compact_Lines(Long first, Long last, Int level);
    // Expands every collapsed activity of first..last not above maxLevel (any for 0 or less),
    // with its collapsed descendants when descendants is set; one pass over the shown table.
    Long SchedSRpt_Expand_Lines(Long first, Long last, bool descendants, Int maxLevel);
    // The first live editor; null when none.
    ISRE* SchedSRpt_First_SRE() const;
    ULong mOutlineSerial = 0;
    // The height of the record's line, as SRpt_LineHth gives it on a line.
    Long RecHeight(UInt rec);

public:
    // ---- Schedule rows: filtering, hiding, sorting and restoring (cSchedSRpt_Filter.cpp) ----

    // Filters (or, with selectOnly, selects) the activities the filter accepts, keeping lines
    // by the filter's outline mode.
    void VPlnSRpt_Search_Records(cVPlnFilter* filter, ISRE* editor, bool selectOnly, bool flag) override;
    using cVPlnSRpt::VPlnSRpt_Search_Records;
    void VPlnSRpt_Match_Records(cVPlnFilter* filter, std::vector<Long>& table, ISRE* editor) override;
    // Keeps only, or hides, the editor's selected whole rows.
    void VPlnSRpt_ShowOnly_Records(ISRE* editor);
    void VPlnSRpt_Hide_Records(ISRE* editor);
    // Hides the activity's bars and removes its line.
    void VPlnSRpt_Hide_Record(UInt rec, Long line);
    // keepShown also renumbers the rows and updates the link columns and outline texts.
    void VPlnSRpt_Sort(cVPlnSort* sort, bool keepShown, bool flag) override;
    // Lines are filtered or sorted, or bars are hidden.
    bool SRpt_Needs_Restored() override;
    // The full view back, every bar shown again; recalc recalculates the summaries.
    void SRpt_Restore_Master_Info(bool a, bool recalc) override;
    // The shown period from the day before the earliest bar to the day after the latest.
    void showAllBarsRange() override;

private:
    // Hides the bars of the lines marked in drop (entry n - 1 for line n) and takes the lines
    // out of the shown table in one pass, as removing each would. Answers the smallest line
    // dropped, MaxL for none.
    Long SchedSRpt_Drop_Lines(const std::vector<char>& drop);
    // The summary-bar engine rolls up the rows of the parents of the activities.
    void SchedSRpt_RollUp_Parents(const std::vector<UInt>& activities);
    // The editor's selected lines of whole rows, ascending; false when its selection is not of
    // whole rows or the pending selection edit cannot be finished.
    bool SchedSRpt_Selected_Rows(ISRE* editor, std::vector<Long>& lines);
    void SchedSRpt_After_Rows_Hidden(ISRE* editor, Long first);
    // Whether the base report keeps a master table apart from the shown one.
    bool SchedSRpt_Master_Separate() const { return mMstrRecDisTbl != mRecDisTbl; }

public:
    // ---- Schedule rows: deleting and row-buffer edits (cSchedSRpt_Delete.cpp) ----

    // Deletes the activity's items, then the activity, then its line (0: not shown).
    void deleteActivity(UInt activity, Long line, bool renumber);
    // A collapsed activity's hidden descendants go first.
    void deleteActivitys(UInt activity, Long line, bool renumber);
    // The document's visible-item lists, the page items and the editors' selections follow
    // every row buffer entered.
    void updateReport(cLRBf* row) override;
    void SchedSRpt_Update_Activity_VisItems(cLRBf* buffer);
    // A new record of the view model's file that its display line does not show yet goes there.
    void VPlnSRpt_Update_RecTbls(cLRBf* buffer);
    // Sums of the time-period summary that refer to the bar style refer to none.
    void SchedSRpt_VDate_TimPerSum_For_BarDel(UInt bar);

private:
    // The item of a deleted activity, deleted as the user deletes one (deleteBar, deleteEditText,
    // deletePicture by its file).
    void SchedSRpt_Rows_Delete_Item(UInt file, UInt item, Long line);

protected:
    friend class RestoreRecordManager;
    // Line numbers, then, for a change of the master order, row ids, link columns and outline texts.
    void SchedSRpt_Renumber_After_Line_Edit(bool master);

    RestoreRecordManager mRestoreRecordManager{this};

public:
};
