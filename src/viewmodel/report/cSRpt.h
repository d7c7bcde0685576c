// The report: the saved model of one grid-and-timeline view and the base of every view model.
// It keeps which record stands on each display line, the report columns and where the timeline
// stands among them, the timeline's unit, period and working time, the print-preview page
// options, its summaries, header and footer and print settings, and the live editors.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/date/rMoment.h"
#include "core/stream/rTInfo.h"
#include "database/report/cRpt.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/dateline/rGridlineInfo.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/scale/ScaleWalk.h"
#include "viewmodel/text/rCellEInfo.h"

#include <map>
#include <utility>
#include <vector>

class cDynVLT;
class cVLT;
class cFld;
class ISRE;
class cFontMap;
class cColOLPrpMgr;
class cIOT;
class cScale;
class c_ScaleLineItr;
class c_SRptDrawSLineItr;
class cPrintObj;
class cHeadFoot;
class cColumnSummary;
class cTimePeriodSummary;
struct rScaleDisp;
struct rScaleLine;
class cSRptLRBf;
struct rColTL;
namespace ZOV {
class DrawingContext;
class TextLayoutManager;
}  // namespace ZOV

class cSRpt : public cRpt {
public:
    static constexpr Int kObjectType = 118;
    static constexpr Int kNumUnits = 7;  // per-unit arrays hold entries 0 to 6
    // Class version of the report's own fields; older versions are read too.
    static constexpr Int kClassVersion = 8;
    static constexpr Int kNumStoredPairs = 4;
    static constexpr Int kNumGridlineFlags = 4;

    // The resource view's bar heights of one bar style (filled by its assignment-bars lines);
    // a height of 0 is still to be measured.
    struct BarCache {
        Char valid = 0;           // bit 0: the record has been filled
        Long heightEqual = 0;     // revised start and finish as scheduled
        Long heightRevised = 0;   // revised dates differ, no progress
        Long heightProgress = 0;  // revised dates differ, with progress
    };
    using RsrcTasks = std::vector<std::pair<Long, std::vector<Long>>>;

    cSRpt();
    ~cSRpt() override;
    cSRpt(const cSRpt&) = delete;
    cSRpt& operator=(const cSRpt&) = delete;

    // ---- Life cycle (cSRpt.cpp) and stream (cSRpt_Stream.cpp) ----

    // Called once by the factory after construction: the summaries and the header/footer, then
    // the timeline's layout.
    void initializeReportAfterConstruction() override;
    // The report's fields after the cRpt part; written as the current class version.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // After reading: binds the database and converts the columns' display formats read from a
    // writer of the other byte order.
    void Rpt_Set_DB(cRWBf* stream, cDB* db) override;
    Int SRpt_Version() const { return mVersion; }
    virtual void showAllBarsRange() {}

    // Summaries made for a new report or a read one; derived view models make their own kinds.
    virtual cTimePeriodSummary* SRpt_New_TimePerSum();
    virtual cTimePeriodSummary* SRpt_Init_New_TimePerSum();
    virtual cColumnSummary* SRpt_New_ColSum();
    // A new column summary bound to this report.
    virtual cColumnSummary* SRpt_Init_New_ColSum();
    virtual bool SRpt_TimePerSum_Showable() { return true; }
    virtual void SRpt_TimePerSum_VDate() {}
    cTimePeriodSummary* SRpt_TimePerSum() const { return mTimePerSum; }
    cColumnSummary* SRpt_ColSum() const { return mColSum; }

    // Text placement of a bar field's text on a line; a plain report places none.
    virtual void SRpt_Center_Line_Text(ZOV::TextLayoutManager& layout, Long line, UInt field, Int* top,
                                       Int* height);
    virtual Long SRpt_Num_Lines(Long line, UInt field);

    ResourceUsageGraphData& SRpt_RsrcUsageGraph() { return mRsrcUsageGraph; }
    const ResourceUsageGraphData& SRpt_RsrcUsageGraph() const { return mRsrcUsageGraph; }

    // ---- Page options and print support (cSRpt_Print.cpp) ----

    static rPrintPreviewPageOptions SRpt_Dflt_PrintPreviewPageOptions(Int kind);
    Int SRpt_PageOptionsType() const { return PageOptionsType; }
    // Kinds outside 0 to 2 are refused.
    void SRpt_Set_PageOptionsType(Int kind);
    // The record of a kind; kinds outside 0 to 2 give the record of kind 0.
    rPrintPreviewPageOptions& SRpt_PageOptions(Int kind);
    const rPrintPreviewPageOptions& SRpt_PageOptions(Int kind) const;
    rPrintPreviewPageOptions SRpt_Curr_PrintPreviewPageOptions() const;
    virtual bool SRpt_Curr_PrintPreviewPageOptions_Supports_HeaderFooter();
    // Pixels the frame takes on side 1 top, 2 left, 3 bottom, 4 right; 0 for any other side.
    static Int SRpt_Tot_Border_Pixels(rPrintPreviewPageOptions options, Int side, Int resolution);
    // Makes the print settings on first need; false when the printer cannot be opened.
    bool SRpt_Init_PrintObj();
    // The print settings object made on first need and for a stored one; derived classes may
    // make their own kind.
    virtual cPrintObj* SRpt_New_PrintObj();
    bool SRpt_Get_Paper_Page_Rects(Rect* paper, Rect* page, Rect* inner);
    cPrintObj* SRpt_PrintObj() const { return mPrintObj; }
    virtual cHeadFoot* SRpt_New_HeaderFooter();
    // The result of SRpt_New_HeaderFooter; the caller keeps it.
    virtual cHeadFoot* SRpt_Init_New_HeaderFooter();
    cHeadFoot* SRpt_HeadFoot() const { return mHeadFoot; }
    // Puts another header/footer in place and hands back the one it held (the caller owns it).
    cHeadFoot* SRpt_Exchange_HeadFoot(cHeadFoot* headFoot);
    // The area between header and footer; the empty rectangle and false without a header/footer.
    bool SRpt_Get_HeadFoot_UsableRect(Rect paper, Rect page, Rect content, Rect* out);
    // Replaces the header/footer by a fresh one, giving its fonts back to the font map.
    void SRpt_Delete_HeaderFooter();
    // One page-options record of the report stream; version is the report's class version.
    static Int SRpt_PageOptions_ApndTo_RWBf(cRWBf* stream, const rPrintPreviewPageOptions& options);
    static Int SRpt_PageOptions_GetFrom_RWBf(cRWBf* stream, rPrintPreviewPageOptions& options, Int version);

    // ---- Report columns ----

    // 2 and the timeline column in index, 1 and the report position, or 0 and 0.
    Int SRpt_ColType(Long col, Long* index) const;
    Long SRpt_ActCRptCNum_ColNum(Long r) const;
    Long SRpt_ActSchdlCNum_ColNum(Long t) const;
    Long SRpt_First_Sched_ColNum() const;
    Long SRpt_First_ColNum_After_Sched() const;
    // The shown report columns plus the timeline's columns while it is shown.
    Long SRpt_NumDisColumns() const;
    Long SRpt_NumRptColumns() const;
    Long SRpt_Num_Enclosed_SchedCols(Long a, Long t, Long last) const;
    Long SRpt_Num_BEnclosed_SchedCols(Long a, Long t, Long first) const;

    UInt SRpt_ColDisTbl_ColID(Long r) const;
    rColTL* SRpt_ColDisTbl_ColPtr(Long r) const;
    // Null for an id without a record.
    rColTL* SRpt_ColID_ColPtr(UInt id) const;
    Long SRpt_DisColNum_From_ColID(UInt id) const;
    void SRpt_ColID_FileID_FldID(UInt id, UInt* file, UInt* fld) const;
    void SRpt_ColDis_FileID_FldID(Long r, UInt* file, UInt* fld) const;
    bool SRpt_FileID_FldID_ColID(UInt file, UInt fld, UInt* id) const;
    // The next position at or after *from showing (file, fld), also stored in *from; 0 when none.
    Long SRpt_FileID_FldID_DisColNum(UInt file, UInt fld, Long* from) const;
    cFld* SRpt_ColID_Fld(UInt id) const;
    cFld* SRpt_ColDis_Fld(Long r) const;
    bool SRpt_ColNum_Is_Main(Long col);
    virtual bool SRpt_DisColNum_Is_Main(Long r);
    virtual Long SRpt_Main_DisColNum();

    virtual cStr* SRpt_ColID_Col_Name(UInt id, cStr* out);
    cStr* SRpt_ColDis_Col_Name(Long r, cStr* out);
    void SRpt_Set_Column_UseFldName(UInt id, bool use);
    rTInfo SRpt_ColDis_Hdg_TInfo(Long r) const;
    virtual rTInfo SRpt_Column_TInfo(Long r, UInt rec, Long line);
    cColOLPrpMgr* SRpt_ColOLPrpMgr(UInt file, UInt fld) const;
    // Releases the column's old table and takes over the caller's reference to the new one.
    void SRpt_ColID_Replace_ColOLPrpMgr(UInt id, cColOLPrpMgr* table);
    bool SRpt_TInfo_ColOLPrpMgr(UInt id, Long level, rTInfo& out) const;
    virtual rCellEInfo SRpt_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs, cFld* fld);
    void SRpt_DisCol_TEInfo(ZOV::TextLayoutManager& layout, Long r, UInt rec, rTInfo* attrs,
                            rCellEInfo* info);
    Int SRpt_Get_DefaultTSize(Int columnType) const;

    Int SRpt_Rpt_ColWth(Long r) const;
    Int SRpt_ColWth_From_ColType_ActCNum(Int type, Long index) const;
    Int SRpt_ColWth(Long col) const;
    virtual void SRpt_Set_Rpt_ColWth(Long r, Int width, bool refresh, bool horizontal);
    Long SRpt_Calculate_Wth_Columns(Long first, Long last) const;
    Long SRpt_Tot_Wth() const;
    Long SRpt_Wth_LLck_Cols(Long from) const;
    Long SRpt_Wth_RLck_Cols(Long from) const;
    Long SRpt_Wth_Sched_Data_Cols() const;

    // A new record; its heading text and no outline-level table belong to the caller.
    rColTL SRpt_Dflt_ColTL(UInt file, UInt fld);
    UInt SRpt_Add_Dflt_Col(UInt file, UInt fld, Long pos);
    void SRpt_Set_Column_Fld(UInt id, UInt file, UInt fld);
    void SRpt_VDate_Column_LinkFldID(rColTL* col);
    virtual Long SRpt_Build_ColID_RevLinkTbl(Long line, UInt id, cVLT* out);
    Long SRpt_Build_DisCol_RevLinkTbl(Long line, Long r, cVLT* out);
    void SRpt_Insert_RptColumn(UInt id, Long from, Long to, bool refresh);
    void SRpt_Remove_RptColumn(Long col, bool refresh);
    void SRpt_Delete_Rpt_ColID(UInt id, bool deleteField);
    virtual void SRpt_Delete_RptColumn(Long col, bool deleteField, bool refresh);
    virtual void SRpt_Delete_RptColumn_Fld(UInt file, UInt fld);
    virtual void SRpt_Freeze_RptColumn(Long col, bool refresh, Long* prev, ISRE* editor, bool exclude);
    virtual bool SRpt_Is_RptColumn_Frozen(Long col);
    virtual void SRpt_VDate_Replace_File_Field(UInt oldFile, UInt oldFld, UInt newFile, UInt newFld);
    void Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                 ULong flags) override;

    // The column-table block of the report stream.
    Int SRpt_ColTbl_ApndTo_RWBf(cRWBf* stream);
    Int SRpt_ColTbl_GetFrom_RWBf(cRWBf* stream);

    Int SRpt_SchedColPos() const { return mSchedColPos; }
    Int SRpt_NumLLckCols() const { return mNumLLckCols; }
    Int SRpt_NumRLckCols() const { return mNumRLckCols; }
    cDynVLT* SRpt_ColTbl() const { return mColTbl; }
    cDynVLT* SRpt_ColDisTbl() const { return mColDisTbl; }
    cFontMap* SRpt_FontMap() const { return mFontMap; }
    // The bar heights by bar style, not stored; writing a bar style drops its entry.
    std::map<UInt, BarCache>& SRpt_BarCache() { return mBarCache; }

    // ---- Record display lines ----

    UInt SRpt_RecDisTbl_RecID(Long line) const;
    Long SRpt_RecDisTbl_NumLines() const;
    virtual Long SRpt_RecDisTbl_RecLNum(UInt rec);
    virtual Long SRpt_MstrRecDisTbl_RecLNum(UInt rec);
    virtual UInt SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(Long m);
    virtual Long SRpt_MstrRecDisTbl_NumLines();
    virtual UInt SRpt_MstrRecDisTbl_RecID_From_DisLNum(Long line);
    virtual Long getRowID(Long line);
    virtual Long getLastRowID();
    virtual Long SRpt_Calc_Num_Data_Lines();

    // The last bool of the line edits is the derived classes' own.
    virtual void SRpt_Add_Record(UInt rec, Long line, bool master, bool refresh, bool flag);
    virtual void SRpt_Insert_Record(UInt rec, Long line, bool master, bool refresh, bool flag);
    virtual void SRpt_Remove_Record(UInt rec, Long line, bool master, bool refresh, bool flag);
    virtual void SRpt_Delete_Record(UInt rec, Long line, bool master, bool refresh, bool flag);
    // Puts recs[0 .. count - 1] on shown lines 1 .. count in one pass, as removing and inserting
    // each line without its master line would, keeping the line-height total; count is at most
    // the number of lines.
    void SRpt_Replace_RecDisTbl_Records(const UInt* recs, Long count);
    virtual void SRpt_Adj_TotHthLines(Long newH, Long oldH);
    virtual void SRpt_Adj_MstrTotHthLines(Long newH, Long oldH, UInt rec);
    // Display line `line` went from height oldH to newH: adjusts the totals as
    // SRpt_Adj_TotHthLines does and moves the tops of the lines below it, so that the table of
    // tops need not be rebuilt (it is dropped when it did not hold the old height).
    void SRpt_Adj_LineHth(Long line, Long newH, Long oldH);

    virtual void SRpt_Build_MstrRecDisTbl();
    virtual void SRpt_Disp_MstrRecDisTbl();
    virtual bool SRpt_Needs_Restored();
    void SRpt_Load_Master_Info();
    virtual void SRpt_Restore_Master_Info(bool recalcHeights, bool redraw);
    void Rpt_Clear() override;
    cDynVLT* SRpt_RecDisTbl() const { return mRecDisTbl; }
    cDynVLT* SRpt_MstrRecDisTbl() const { return mMstrRecDisTbl; }

    virtual Int SRpt_HthDfltLine();
    virtual Int SRpt_LineHth(Long line);
    virtual Int SRpt_Old_LineHth(Long line);
    virtual void SRpt_Set_LineHth(Long line, Int height, bool refresh);
    virtual bool SRpt_Break_Page(Long line);
    virtual void SRpt_Set_HthDfltLine(Int height, bool apply, bool refresh);
    void SRpt_VDate_TotHthLines(bool restoreFirst);
    Long SRpt_TotHthLines() const { return mTotHthLines; }
    Long SRpt_MstrTotHthLines() const { return mMstrTotHthLines; }
    Long SRpt_Tot_Hth();
    void SRpt_Tot_EnclRect(Rect* r);

    // The y of a display line's top edge, counted from the top of line 1, and the line at a y
    // (0 above line 1, count + 1 below the last). Kept in a table of running heights that line
    // edits and SRpt_Inval_LineTops drop and the next question rebuilds once.
    Long SRpt_DisLNum_Top(Long line);
    Long SRpt_DisLNum_From_yCoord(Long y);
    // Derived classes call it when a line's height changes outside the line edits.
    void SRpt_Inval_LineTops() { mLineTopsValid = false; }

    virtual cSRptLRBf* SRpt_Build_LRBf(UInt file);
    void SRpt_Load_LRBf(cSRptLRBf* buffer, Long line, UInt rec);

    // Summaries: each answers for the report's column and time-period summaries when they are shown.
    virtual bool SRpt_TimePerSum_Visible();
    bool SRpt_ColSum_Showable();
    bool SRpt_ColSum_Visible();
    void SRpt_Regenerate_TimePerSum();
    void SRpt_Regenerate_ColSum();
    void SRpt_Regenerate_Summaries(bool inval);
    void SRpt_Inval_ColSum(bool b);
    void SRpt_Inval_Summaries(bool b);
    void SRpt_Set_ColSum_Suspend(bool a, bool b, bool c);
    void SRpt_Set_Summariess_Suspend(bool a, bool b, bool c);
    Long SRpt_ColSum_TotHth();
    Long SRpt_TimePerSum_Hth();

    // ---- Live editors ----

    void SRpt_Build_SRETbl();
    void SRpt_Add_SRE(ISRE* editor);
    // An editor that closes leaves the list.
    void SRpt_Remove_SRE(ISRE* editor);
    ISRE* SRpt_SRE(Long n) const;
    Long SRpt_Num_SREs() const;
    void SRpt_VDate_All_SREs(Int kind, Int what);
    void SRpt_Inval_SREs(Long line);
    void SRpt_VDate_SREs_For_TopDisLNum(Long line);
    void SRpt_Reset_SREs_ColOrigin();
    void SRpt_VDate_SREs_For_Mod_Duration(Long n);

    // What a restored saved state does with the shown period: apply the remembered one, or fit
    // it to all bars.
    bool SRpt_RestorePeriod() const { return mRestorePeriod; }
    void SRpt_Set_RestorePeriod(bool on) { mRestorePeriod = on; }
    bool SRpt_RestoreAllBars() const { return mViewFlagJ; }
    void SRpt_Set_RestoreAllBars(bool on) { mViewFlagJ = on; }

    // ---- Timeline unit, shown period and moment mapping ----

    Int SRpt_SchedUnits() const { return mSchedUnits; }
    Int SRpt_Sched_ColWth() const;
    Int SRpt_Sched_ColWth(Int unit) const;
    virtual void SRpt_Set_Sched_ColWth(Int width, bool refresh);
    void SRpt_Calc_StartFin_Moms(rMoment* start, rMoment* finish, Long* duration);
    void SRpt_Set_StartDate(Long day);
    void SRpt_Set_FinishDate(Long day);
    void SRpt_Set_Duration(Long n);
    // Stores a given start and/or finish of the shown period without a refresh; the number of
    // timeline columns is left to SRpt_VDate to recompute.
    void SRpt_Set_Period_Moms(const rMoment* start, const rMoment* finish) {
        if (start) mStartMom = *start;
        if (finish) mFinishMom = *finish;
        mNumSchedCols = NilL;
    }
    void SRpt_Set_SchedUnits(Int unit);
    void SRpt_VDate();
    void SRpt_VDate_Low_Moment();
    void SRpt_VDate_WrkUnits();
    void SRpt_VDate_UseApplicationStartDayOfWeek();
    // The working week (weekdays 1 Sunday … 7 Saturday) and day (minutes); the geometry follows.
    void SRpt_Set_WrkTime(Int firstDay, Int lastDay, Int dayStart, Int dayEnd);
    void SRpt_Set_WrkTimeOnly(Int unit, bool on);
    bool SRpt_WrkTimeOnly(Int unit) const;
    // Whether the current unit's columns skip non-working time (hours and days only).
    bool SRpt_Skips_NonWrk() const;
    // The weekday on which weeks begin.
    Int SRpt_WeekStartDay() const;
    // A week start of the document's own (1 Sunday … 7 Saturday; other days keep the one held)
    // in the given mode; the application's start day no longer applies.
    void SRpt_Set_WeekStart(Int day, Int mode) {
        if (day >= 1 && day <= 7) mStartDayOfWeek = day;
        mWeekMode = mode;
        mUseAppStartDay = false;
    }
    Int SRpt_WeekMode() const { return mWeekMode; }

    // ---- What the view format dialogs read and write as stored ----

    // The week start as stored (the day before SRpt_WeekStartDay applies the mode).
    Int SRpt_StartDayOfWeek() const { return mStartDayOfWeek; }
    bool SRpt_UseAppStartDay() const { return mUseAppStartDay; }
    void SRpt_Set_UseAppStartDay(bool on) { mUseAppStartDay = on; }
    void SRpt_Set_WeekMode_Day(Int mode, Int day) {
        mWeekMode = mode;
        mStartDayOfWeek = day;
    }
    // Timeline units of the shown period while it is held by its duration; NilL otherwise.
    Long SRpt_Period_Duration() const { return mNumSchedCols; }
    // The shown period as the dialogs keep it: an empty finish holds it by its duration.
    void SRpt_Store_Period(rMoment start, rMoment finish, Long duration) {
        mStartMom = start;
        mFinishMom = finish;
        mNumSchedCols = duration;
    }
    void SRpt_Set_NonWrk_Look(const cZOVColor& colour, Int pattern) {
        mNonWrkColor = colour;
        mNonWrkPattern = pattern;
    }
    // Alternate rows: colour, pattern and mode (1 none, 2 columns area, 3 timeline area, 4 the
    // whole line).
    const cZOVColor& SRpt_AltRowColor() const { return mViewColorB; }
    Long SRpt_AltRowPattern() const { return mViewValueH; }
    Long SRpt_AltRowMode() const { return mViewEnumI; }
    void SRpt_Set_AltRow(const cZOVColor& colour, Long pattern, Long mode) {
        mViewColorB = colour;
        mViewValueH = pattern;
        mViewEnumI = Int(mode);
    }
    void SRpt_Set_GridlineInfo(const rGridlineInfo& info) { mGridline = info; }
    void SRpt_Set_GridlineFlag(Int which, bool on) {
        if (which >= 0 && which < kNumGridlineFlags) mGridlineFlags[which] = on;
    }
    void SRpt_Set_GridlineWidth(Int n) { mGridlineEvery = n; }

    rMoment SRpt_StartMom() const { return mStartMom; }
    rMoment SRpt_FinishMom() const { return mFinishMom; }
    rMoment SRpt_LowMom() const { return mLowMom; }
    Long SRpt_NumSchedCols() const { return mNumSchedCols; }

    void SRpt_VDate_Moment_For_WrkUnits(rMoment& m) const;
    Int SRpt_NumWrkMins_In_DayOfWeek(Int weekday, Int from, Int to, Int mode) const;
    Long SRpt_Calc_Work_NumSchdlCols(rMoment a, rMoment b, Int mode) const;

    rMoment SRpt_Moment_From_ColNum(Long n) const;
    Long SRpt_ColNum_From_Moment(rMoment m, Long* minutes) const;
    Int SRpt_xCoord_From_Moment(Long first, rMoment m) const;
    Long SRpt_ColNum_From_xCoord(Long first, Long x) const;
    rMoment SRpt_Moment_From_xCoord(Long first, Long x) const;
    // Unit NilI is the current unit.
    Long SRpt_Mins_In_ColMom(rMoment m, Int unit = NilI, Int fiscalMonth = 1) const;
    void SRpt_Round_Moment(Int unit, rMoment* m, bool nearest, Int fiscalMonth = 1,
                           Int* periodOut = nullptr) const;
    Long SRpt_UnitNum_From_Unit_Mom(Int unit, rMoment m, bool nearest, Int fiscalMonth = 1) const;
    rMoment SRpt_Moment_From_Unit_UnitNum(Int unit, Long n, Int fiscalMonth = 1) const;
    Long SRpt_Unit_NumCols(Int unit, Int fiscalMonth = 1) const;
    void SRpt_Get_Unit_Column_TimePer_Bounds(Int unit, Long n, rMoment* start, rMoment* end,
                                             Int fiscalMonth = 1) const;
    void SRpt_Add_Duration(Double units, rMoment& m) const;
    Long SRpt_Next_NonWrk_DayNum(Long day) const;

    rMoment SRpt_WorkDay_From_Column(Long n) const;
    Long SRpt_Column_From_WorkDay(rMoment low, rMoment m, Long* minutes) const;
    rMoment SRpt_WorkMoment_From_Column(Long n) const;
    Long SRpt_Column_From_WorkMoment(rMoment low, rMoment m, Long* minutes) const;

    // ---- Headings (their heights follow the time scales) ----

    Int SRpt_HthTopHdgs() const { return mHthTopHdgs; }
    Int SRpt_HthBotHdgs() const { return mBotMirrorsTop ? mHthTopHdgs : mHthBotHdgs; }
    void SRpt_VDate_HthTopHdgs();
    void SRpt_VDate_HthBotHdgs();
    bool SRpt_ShowTopHdgs() const { return mShowTopHdgs; }
    bool SRpt_ShowBotHdgs() const { return mShowBotHdgs; }
    bool SRpt_BotMirrorsTop() const { return mBotMirrorsTop; }

    // ---- Time scales and scale lines ----

    // Both scale tables with a top and a bottom scale of default lines for every unit.
    void SRpt_Build_Scales();
    cIOT* SRpt_TopScales() const { return mTopScales; }
    cIOT* SRpt_BotScales() const { return mBotScales; }
    // The current unit's scales; the bottom one is the top one while the bottom mirrors it.
    cScale* SRpt_Cur_Top_Scale() const;
    cScale* SRpt_Cur_Bot_Scale() const;
    Long SRpt_Top_MstrScale_LineNum() const;
    Long SRpt_Bot_MstrScale_LineNum() const;
    // Fit the lines of the current scales to the headings' heights.
    void SRpt_VDate_Hth_Top_Scale();
    void SRpt_VDate_Hth_Bot_Scale();
    void SRpt_Set_HthTopHdgs(Int h, bool refresh);
    void SRpt_Set_HthBotHdgs(Int h, bool refresh);
    void SRpt_Set_Top_ScaleLineHth(Long n, Int h, bool refresh);
    void SRpt_Set_Bot_ScaleLineHth(Long n, Int h, bool refresh);
    // pos below 1 or past the end appends.
    void SRpt_Insert_Top_ScaleLine(Long pos);
    void SRpt_Insert_Bot_ScaleLine(Long pos);
    // A master line is never deleted.
    void SRpt_Delete_TScaleLine(Long n, bool refresh);
    void SRpt_Delete_BScaleLine(Long n, bool refresh);
    bool SRpt_Move_TScaleLine(Long from, Long to, bool refresh);
    bool SRpt_Move_BScaleLine(Long from, Long to, bool refresh);
    // The band of a top line (line 1 lowest, next to the grid) or a bottom line (line 1 on
    // top); the empty rectangle for a missing scale or line.
    Rect SRpt_TopScale_Line_Rect(const Rect& rect, Int yOffset, Long n) const;
    Rect SRpt_BotScale_Line_Rect(const Rect& rect, Int yOffset, Long n) const;
    bool SRpt_Center_Scales() const;
    // After the application's date order changed.
    void SRpt_VDate_Scale_Display_DateDisp_With_DateTime();
    static rScaleLine SRpt_Dflt_ScaleLine(Int u);
    static rScaleDisp SRpt_Dflt_ScaleDisp(Int u, bool generic);
    static void SRpt_VDate_ScaleLine_For_SLNum(rScaleLine& line, Int u, Int n);
    static void SRpt_VDate_ScaleDisp_For_SLNum(rScaleDisp& disp, Int u, Int n);
    static void SRpt_VDate_ScaleLineTInfo_For_SLNum(rTInfo& attrs, Int u, Int n);

    // Walks over the lines of the current scales: rect is the headings' area, first the
    // timeline column at its left edge, dx the horizontal scroll distance, dy the vertical one.
    void SRpt_Loop_TopScale_Lines(tScaleLineProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                  char* data);
    void SRpt_Loop_BotScale_Lines(tScaleLineProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                  char* data);
    // Every cell of every line, or of the top master line only.
    void SRpt_Loop_TopScale_Columns(tScaleCellProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                    char* data);
    void SRpt_Loop_BotScale_Columns(tScaleCellProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                    char* data);
    void SRpt_Loop_Top_MstrScale_Columns(tScaleCellProc fn, const Rect& rect, Long first, Int dx, Int dy,
                                         char* data);
    // Labels the cells of the current scales in the context.
    void SRpt_Draw_TopScale(ZOV::DrawingContext& dc, const Rect& rect, Long first, Int dx, Int dy, ISRE* sre);
    void SRpt_Draw_BotScale(ZOV::DrawingContext& dc, const Rect& rect, Long first, Int dx, Int dy, ISRE* sre);
    // Nothing for a band less than 2 pixels high.
    void SRpt_Draw_ScaleLine(ZOV::DrawingContext& dc, cScale* scale, Int line, const Rect& band,
                             const Rect& clip, Long first, bool clipLabels, ISRE* sre);

    // ---- Date lines, alignment grid and non-working time ----

    void SRpt_Init_DateLines();
    const rDateLine& SRpt_DateLine(Int n) const { return mDateLines[n >= 0 && n < kNumDateLines ? n : 0]; }
    rDateLine& SRpt_DateLine(Int n) { return mDateLines[n >= 0 && n < kNumDateLines ? n : 0]; }
    bool SRpt_ShowDateLines() const { return mShowDateLines; }
    void SRpt_Set_ShowDateLines(bool on) { mShowDateLines = on; }
    // Moves the current-date line, then recalculates what depends on the document's moment.
    void SRpt_Update_SchedMom(rMoment m);
    // The editors' periodic check: moves the current-date line to now (the clock) once now lies
    // its interval or more after the line, or before it; true when it moved.
    bool SRpt_VDate_SchedMom_For_Interval();
    void SRpt_Init_AlignGrid();
    // Brings grid counts below 1 and unknown grid units into their domain, with a log line.
    void SRpt_VDate_AlignGrid();
    // The moment snapped to the current unit's grid; m when snapping is off.
    rMoment SRpt_Grid_Moment_From_Moment(rMoment m);
    Int SRpt_GridMode(Int u) const { return mGridMode[u >= 0 && u < kNumGridEntries ? u : 0]; }
    Int SRpt_GridCount(Int u) const { return mGridCount[u >= 0 && u < kNumGridEntries ? u : 0]; }
    Int SRpt_GridUnit(Int u) const { return mGridUnit[u >= 0 && u < kNumGridEntries ? u : 0]; }
    void SRpt_Set_Grid(Int u, Int mode, Int count, Int unit);
    bool SRpt_SnapToGrid() const { return mSnapToGrid; }
    void SRpt_Set_SnapToGrid(bool on) { mSnapToGrid = on; }
    static rGridlineInfo SRpt_Dflt_GridlineInfo(bool pureBlack);
    // The format dialog's one choice per unit: 1 all time, 2 working time only, 3 shaded.
    Int SRpt_NonWrkTime_Choice(Int u) const;
    void SRpt_Set_NonWrkTime_Choice(Int u, Int choice);
    bool SRpt_ShadeNonWrk(Int u) const { return u >= 1 && u < kNumUnits && mShadeNonWrk[u]; }
    void SRpt_Set_ShadeNonWrk(Int u, bool on) {
        if (u >= 1 && u < kNumUnits) mShadeNonWrk[u] = on;
    }
    // The date-line fields (thirteen lines and the shown switch) and the alignment-grid fields
    // of the report stream; version is the report's class version.
    Int SRpt_DateLines_AppndTo_RWBf(cRWBf* stream);
    Int SRpt_DateLines_GetFrom_RWBf(cRWBf* stream, Int version);
    Int SRpt_AlignGrid_AppndTo_RWBf(cRWBf* stream);
    Int SRpt_AlignGrid_GetFrom_RWBf(cRWBf* stream);

    // ---- The document window's placement, saved with the view ----

    // The window's unzoomed rectangle (structure bounds, global).
    const Rect& SRpt_WindowUserStateRect() const { return mStoredRect1; }
    void SRpt_Set_WindowUserStateRect(const Rect& r) { mStoredRect1 = r; }
    // The window's content bounds when they were its unzoomed rectangle; empty when the window
    // was zoomed when saved, or was never saved.
    const Rect& SRpt_WindowNormalBounds() const { return mStoredRect2; }
    void SRpt_Set_WindowNormalBounds(const Rect& r) { mStoredRect2 = r; }

    // ---- Display settings the grid editor lays out and draws with ----

    const rGridlineInfo& SRpt_GridlineInfo() const { return mGridline; }
    // 0 report-column gridlines, 1 timeline gridlines, 2 report row lines, 3 timeline row lines.
    bool SRpt_GridlineFlag(Int which) const {
        return which >= 0 && which < kNumGridlineFlags && mGridlineFlags[which];
    }
    // The grid's line width setting; the editor's grid line width is one less, at least 0.
    Int SRpt_GridlineWidth() const { return mGridlineEvery; }
    // How rows fit their text. They keep the stream places of the stored pair after the notes
    // flag's column tables (grow: the edit-notes flag, shrink: the flag after it) and of the
    // 16-bit value among the owned objects, so older documents read unchanged. The smallest
    // fitted height: NilI the default row height, 65535 (-1) none, above 0 that many pixels.
    static constexpr Int kNoMinimumRowHeight = Int(-1);
    bool growWithText() const { return mEditNotesFlag; }
    void setGrowWithText(bool on) { mEditNotesFlag = on; }
    bool shrinkWithText() const { return mViewFlagE; }
    void setShrinkWithText(bool on) { mViewFlagE = on; }
    Int minimumRowHeight() const { return mViewValueF; }
    void setMinimumRowHeight(Int height) { mViewValueF = height; }
    // The vertical alignment grid: shown, kind (1 none, 2 half line, 3 text centre lines, 4 fixed
    // spacing), the fixed spacing and the field whose text lines kind 3 follows.
    bool SRpt_ShowAlignGrid() const { return mGridFlagB; }
    void SRpt_Set_ShowAlignGrid(bool on) { mGridFlagB = on; }
    Int SRpt_AlignGridKind() const { return mGridModeB; }
    Int SRpt_AlignGridSpacing() const { return mGridValueA; }
    UInt SRpt_AlignGridTextField() const { return mGridValueB; }
    void SRpt_Set_AlignGridKind(Int kind) { mGridModeB = kind; }
    void SRpt_Set_AlignGridSpacing(Int spacing) { mGridValueA = spacing; }
    void SRpt_Set_AlignGridTextField(UInt field) { mGridValueB = field; }
    // Pixels above the lines whose timeline items are drawn too (they may reach down).
    Int SRpt_PreDrawDistance() const { return mViewValueD; }
    Int SRpt_NonWrkPattern() const { return mNonWrkPattern; }
    const cZOVColor& SRpt_NonWrkColor() const { return mNonWrkColor; }
    bool SRpt_UsageGraphShown() const { return mRsrcUsageGraph.mShowPercentUsage; }
    Int SRpt_UsageGraphHeight() const { return Int(mRsrcUsageGraph.mGraphHeight); }

protected:
    void SRpt_Flag_Mod();
    // The refresh after the period changed: layout, editors' origins, editors, summaries.
    void SRpt_Refresh_For_Period();
    // Brings a unit, week and working time read from a file or derived into the domain the
    // mapping divides by, with a log line for each value changed.
    void SRpt_VDate_Units_Domain();
    // Removes display line `line` and, with master and a separate master table, its master line.
    void SRpt_Take_Line(Long line, Long height, bool master);
    // Releases every column record's heading and outline-level styles and empties the table.
    void SRpt_Disp_ColTbl_Lines();
    // The line heights of lines 1 … count as running totals (mLineTops[n] = top of line n + 1).
    void SRpt_Build_LineTops();
    // The stream's pieces, each ending at the first error.
    Int SRpt_Apnd_LineTbls(cRWBf* stream);
    Int SRpt_Get_LineTbls(cRWBf* stream);
    Int SRpt_Apnd_OwnedObjs(cRWBf* stream);
    Int SRpt_Get_OwnedObjs(cRWBf* stream);
    // Brings values read from a file into the domain the report indexes or divides by.
    void SRpt_VDate_Read_Domain();

    // Columns.
    Int mSchedColPos = 2;
    Int mNumLLckCols = 1;
    Int mNumRLckCols = 0;
    cDynVLT* mColTbl = nullptr;
    cDynVLT* mColDisTbl = nullptr;
    bool mEditNotesFlag = true;

    // Lines.
    cDynVLT* mRecDisTbl = nullptr;
    cDynVLT* mMstrRecDisTbl = nullptr;
    Long mTotHthLines = 0;
    Long mMstrTotHthLines = NilL;
    bool mRestorePeriod = true;
    rMoment mSavedStartMom;
    rMoment mSavedFinishMom;
    std::vector<Long> mLineTops;
    bool mLineTopsValid = false;

    // Editors, not owned.
    std::vector<ISRE*>* mSRETbl = nullptr;

    // Timeline.
    Int mSchedUnits = 2;
    Int mSchedColWth[kNumUnits] = {};
    rMoment mStartMom;
    rMoment mFinishMom;
    Long mNumSchedCols = 26;
    rMoment mLowMom;
    Int mWeekMode = 1;
    Int mStartDayOfWeek = 1;
    bool mUseAppStartDay = true;
    bool mWrkTimeOnly[kNumUnits] = {};
    bool mShadeNonWrk[kNumUnits] = {};
    Int mWrkDayFirst = 2;
    Int mWrkDayLast = 6;
    Int mWrkDaysPerWeek = 5;
    Int mLowDayOffset = 0;
    Int mWrkDayStart = 540;
    Int mWrkDayEnd = 1020;
    Int mWrkHoursPerDay = 8;
    Int mLowHourOffset = 0;
    Int mNonWrkPattern = 145;
    cZOVColor mNonWrkColor{199, 199, 199, false};

    // Headings.
    bool mShowTopHdgs = true;
    bool mShowBotHdgs = true;
    bool mBotMirrorsTop = false;
    bool mHdgFlagD = true;
    Int mHthTopHdgs = 0;
    Int mHthBotHdgs = 0;

    // Fonts of the report's text attributes.
    cFontMap* mFontMap = nullptr;

    // Time scales, owned: entry u holds the scale of timeline unit u.
    friend class c_ScaleLineItr;
    friend class c_SRptDrawSLineItr;
    cIOT* mTopScales = nullptr;
    cIOT* mBotScales = nullptr;

    // Printing. Current print-preview kind: 0 standard, 1 tiled chart, 2 fit to pages.
    Int PageOptionsType = 0;
    rPrintPreviewPageOptions PageOptions[kNumPrintPreviewKinds];
    cPrintObj* mPrintObj = nullptr;  // owned, made on first need
    cHeadFoot* mHeadFoot = nullptr;  // owned

    // Summaries, owned.
    cTimePeriodSummary* mTimePerSum = nullptr;
    cColumnSummary* mColSum = nullptr;

    // Stored values of the view that the views and dialogs read.
    Int mVersion = kClassVersion;
    Rect mStoredRect1{0, 0, 0, 0};
    Rect mStoredRect2{0, 0, 0, 0};
    Int mStoredPairs[kNumStoredPairs] = {20, NilI, 20, NilI};
    rGridlineInfo mGridline;
    bool mGridlineFlags[kNumGridlineFlags] = {true, true, true, true};
    Int mGridlineEvery = 1;
    Int mHdgValueC = 500;
    Int mViewValueD = 10;
    bool mViewFlagE = true;
    Int mViewValueF = NilI;
    cZOVColor mViewColorA{0xFFFF, 0xFFFF, 0xFFFF, true};
    Long mViewValueG = 0;
    cZOVColor mViewColorB{237, 243, 254, false};
    Long mViewValueH = 0;
    Int mViewEnumI = 1;
    bool mViewFlagJ = false;

    ResourceUsageGraphData mRsrcUsageGraph;
    // Not stored: the views' scratch list and bar cache.
    RsrcTasks mSelRsrcTasks;
    std::map<UInt, BarCache> mBarCache;

    // Date lines and alignment grid.
    rDateLine mDateLines[kNumDateLines];
    bool mShowDateLines = true;
    Int mGridMode[kNumGridEntries] = {};
    Int mGridCount[kNumGridEntries] = {};
    Int mGridUnit[kNumGridEntries] = {};
    bool mSnapToGrid = true;
    Int mGridModeB = 2;
    Int mGridValueA = 10;
    UInt mGridValueB = 10;
    bool mGridFlagB = false;
};

// The master line of display line `line` (see cSRpt); false with master count + 1 when the
// display line's record is not in the master table.
bool Get_MstrRecDisTbl_DisLNum(cSRpt* report, Long& line);
// The master line before which a line inserted at display line `line` goes.
bool Get_Insert_MstrRecDisTbl_DisLNum(cSRpt* report, Long& line);
