#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/cOldValCmd.h"
#include "document/data/cActData.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/print/cSchedHFoot.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

namespace {

using ZOV::RetainPointer;

constexpr UInt kStyleHeaderFld = 16;

// Three activities on lines 1 to 3; the first has two bars, one of them hidden, plus one more.
struct SchedSRptLinesLines : SchedFixture {
    SchedSRptLinesLines() {
        for (const char16_t* n : {u"Alpha", u"Beta", u"Alpha"}) acts.push_back(Activity(n, 1));
        vm->Show(acts);
        for (int k = 0; k < 3; ++k) Bar(acts[0]);
        doc->setBarBits(bars[1], Int(doc->VPlnDB_BarBits(bars[1]) | kBarBit_Hidden));
    }
    UInt Bar(UInt act) {
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(act));
        doc->VPlnDB_Add_Activity_VisItem(act, Int(kBarsFile), bar, 0);
        bars.push_back(bar);
        return bar;
    }
    // A bar style whose alignment has the vertical offset and the flags given.
    UInt Style(Int offset, UInt flags) {
        const UInt id = doc->DB_File(kBarStylesFile)->File_New_RecID();
        char head[24] = {};
        std::memcpy(head + 16, &offset, 2);
        std::memcpy(head + 18, &flags, 2);
        doc->DB_Put_Value(kBarStylesFile, kStyleHeaderFld, id, rValue(head, 0, 23));
        return id;
    }
    std::vector<UInt> acts;
    std::vector<UInt> bars;
};

// The print meter as the search drives it, and an editor that records what the search asks.
class cRecordingMeterSchedSRptLines : public IPrintMeterHost {
public:
    cRecordingMeterSchedSRptLines() { PrintMeterHost_Set(this); }
    ~cRecordingMeterSchedSRptLines() override { PrintMeterHost_Set(nullptr); }
    void PrintMeter_Begin(Int collection, Int index, Long maximum) override {
        mLog += "begin " + std::to_string(collection) + "/" + std::to_string(index) + " of " +
                std::to_string(maximum) + ";";
    }
    void PrintMeter_Set(Long value) override { mLog += std::to_string(value) + ";"; }
    void PrintMeter_End() override { mLog += "end;"; }
    std::string mLog;
};

class cSearchSRE : public cRecordingSRE {
public:
    void VPlnSRE_ShowHide_SBars(bool show) override { mCalls.push_back(show ? "bars on" : "bars off"); }
    void SRE_Flag_Item_Sel(Int kind, Long line) override {
        mCalls.push_back("select " + std::to_string(kind) + ":" + std::to_string(line));
    }
    void VPlnSRE_VDate_Sel_For_CurBarID() override { mCalls.push_back("current bar"); }
};

std::vector<UInt> SchedSRptLinesShown(cSRpt* r) {
    std::vector<UInt> out;
    for (Long line = 1; line <= r->SRpt_RecDisTbl_NumLines(); ++line)
        out.push_back(r->SRpt_RecDisTbl_RecID(line));
    return out;
}

// What the freeze and hide commands are recorded with, and what their undo asks back.
class cSpyCmdViewModel : public IEditCmdViewModel {
public:
    Int SRpt_ColType(Long) const override { return kColType_Grid; }
    Int SRpt_ColWth(Long) const override { return 0; }
    Int SRpt_Rpt_ColWth(Long) const override { return 0; }
    void SRpt_Set_Rpt_ColWth(Long, Int) override {}
    void SRpt_Set_Sched_ColWth(Int) override {}
    Int SRpt_LineHth(Long) const override { return 0; }
    void SRpt_Set_LineHth(Long, Int) override {}
    Long SRpt_Freeze_RptColumn(Long column) override {
        mFrozen.push_back(column);
        return 0;
    }
    void SRpt_LayoutValues(Int out[3]) const override {
        out[0] = 7;
        out[1] = 8;
        out[2] = 9;
    }
    std::vector<Long> mFrozen;
};

class cSpyCmdView : public IEditCmdView {
public:
    cVPlnDB* EditView_Document() const override { return nullptr; }
    IEditCmdViewModel* EditView_ViewModel() const override { return const_cast<cSpyCmdViewModel*>(&mModel); }
    bool ENT_CUR_Util_SEL() override { return true; }
    void UNDO_CUR_Util_SEL() override {}
    Int SRE_SelType() const override { return 0; }
    const cVLT* SRE_SelTbl() const override { return nullptr; }
    void SRE_Flag_Item_Sel(Int, const rSelTL&) override {}
    void SRE_Sel_Item(Int, const rSelTL&) override {}
    void Util_Undo_Sel() override {}
    Long EditView_HideColValue() const override { return 5; }
    cSpyCmdViewModel mModel;
};

// An editor that selects columns and may hand a command view.
class cColumnsSRE : public cRecordingSRE {
public:
    Int SRE_Sel_Type() const override { return mSelType; }
    bool SRE_Get_Sel_Item(Int type, Long position, Long* line, Int* kind, Long* number) const override {
        if (type != mSelType || position < 1 || position > Long(mColumns.size())) return false;
        *line = 0;
        *kind = 0;
        *number = mColumns[size_t(position - 1)];
        return true;
    }
    void SRE_Set_Sel_Type(Int type) override { mSelType = type; }
    IEditCmdView* SRE_EditCmdView() const override { return mView; }
    Int mSelType = kSel_Columns;
    std::vector<Long> mColumns;
    IEditCmdView* mView = nullptr;
};

// The combined column numbers of the grid columns, with their report column numbers, after four
// activity columns were put in front.
std::vector<std::pair<Long, Long>> GridColumns(cSRpt* r) {
    Long at = 1;
    for (UInt field : {2, 8, 10, 13})
        r->SRpt_Insert_RptColumn(r->SRpt_Add_Dflt_Col(kActivitiesFile, field, NilI), 0, at++, false);
    std::vector<std::pair<Long, Long>> out;
    for (Long c = 1; c <= r->SRpt_NumDisColumns(); ++c)
        if (Long index = 0; r->SRpt_ColType(c, &index) == 1) out.push_back({c, index});
    return out;
}

std::vector<UInt> ShownColumnIds(const cSRpt* r) {
    std::vector<UInt> ids;
    for (Long c = 1; c <= r->SRpt_NumRptColumns(); ++c) ids.push_back(r->SRpt_ColDisTbl_ColID(c));
    return ids;
}

}  // namespace

// Half the line without snapping, grid mode 1 or a style that is not placed by its offset;
// otherwise by the grid mode, less the style's offset. Mode 4 with stack index 1 stacks the new
// bar under the line's visible bars.
TEST(SchedSRptBarPlacement, ANewBarFollowsTheVerticalGrid) {
    SchedSRptLinesLines f;
    const UInt placed = f.Style(4, 0xE000);
    const UInt free = f.Style(4, 0xC000);
    const Int half = Int(f.vm->SRpt_LineHth(1) / 2);
    ASSERT_GT(half, 0);
    struct Case {
        Int mode;
        bool snap;
        UInt style;
        Long stack;
        Int want;
    } cases[] = {
        {1, true, placed, 1, half},      {2, false, placed, 1, half},
        {2, true, free, 1, half},        {2, true, placed, 1, Int(half - 4)},
        {4, true, placed, 1, 3 * 7 - 4}, {4, true, placed, 2, 2 * 7 - 4},
        {2, true, 999, 1, half},         {4, true, 999, 1, 3 * 7},
        {9, true, placed, 1, half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " style " << c.style << " stack " << c.stack);
        f.vm->SetVerticalGrid(c.mode, 7, c.snap);
        EXPECT_EQ(f.vm->SchedSRpt_New_ActBar_yOff(1, c.stack, c.style), c.want);
    }
    // The document's new bars ask the same.
    f.vm->SetVerticalGrid(4, 7, true);
    EXPECT_EQ(f.vm->newBarVerticalOffset(1, kBarsFile, placed), 3 * 7 - 4);
    EXPECT_EQ(f.vm->newBarVerticalOffset(1, kTextBlocksFile, placed), -1);
}

// A bar column needs one text line per visible bar of the line's activity.
TEST(SchedSRptBarPlacement, ABarColumnHasALinePerVisibleBar) {
    SchedSRptLinesLines f;
    cVLT table(2);
    EXPECT_EQ(f.vm->SRpt_Build_ColID_RevLinkTbl(1, 0, &table), 2);
    ASSERT_EQ(table.mNumLines, 2);
    UInt first;
    std::memcpy(&first, table.L_Ptr(1), 2);
    EXPECT_EQ(first, f.bars[0]);
    EXPECT_EQ(f.vm->SRpt_Build_ColID_RevLinkTbl(2, 0, &table), 0);
    EXPECT_EQ(f.vm->SRpt_Build_ColID_RevLinkTbl(9, 0, &table), 0);
}

TEST(SchedSRptBarPlacement, TheCurrentStyleTellsItsMilestoneType) {
    SchedSRptLinesLines f;
    const UInt style = f.Style(0, 0);
    f.vm->VPlnSRpt_Set_CurBarID(Int(style));
    EXPECT_EQ(f.vm->getCurrentBarStyleMilestoneType(), 0);
    const Int milestone = 1;
    rValue head = f.doc->DB_Fld(kBarStylesFile, kStyleHeaderFld)->Fld_Get_Value(style, false);
    std::vector<char> bytes(head.bytes(), head.bytes() + head.size);
    std::memcpy(bytes.data(), &milestone, 2);
    f.doc->DB_Put_Value(kBarStylesFile, kStyleHeaderFld, style, rValue(bytes.data(), 0, Long(bytes.size())));
    EXPECT_EQ(f.vm->SchedSRpt_CurBar_MilesStoneType(), 1);
    f.vm->VPlnSRpt_Set_CurBarID(0);
    EXPECT_EQ(f.vm->SchedSRpt_CurBar_MilesStoneType(), 0);
}

// Row buffers of the view are schedule row buffers bound to it; the header and footer is the
// schedule's, which knows the project variables.
TEST(SchedSRptBarPlacement, RowBuffersAndHeaderAreTheSchedulesOwn) {
    SchedSRptLinesLines f;
    RetainPointer<cSRptLRBf> row = RetainPointer<cSRptLRBf>::Adopt(f.vm->SRpt_Build_LRBf(kBarsFile));
    ASSERT_TRUE(row);
    EXPECT_NE(dynamic_cast<cSchedLRBf*>(row.get()), nullptr);
    EXPECT_EQ(row->LRBf_Rpt(), f.vm);
    RetainPointer<cLRBf> other = RetainPointer<cLRBf>::Adopt(f.vm->buildLineBuffer(kActivitiesFile));
    EXPECT_NE(dynamic_cast<cSchedLRBf*>(other.get()), nullptr);
    EXPECT_EQ(f.vm->SRpt_Build_LRBf(99), nullptr);
    RetainPointer<cHeadFoot> hf = RetainPointer<cHeadFoot>::Adopt(f.vm->SRpt_New_HeaderFooter());
    EXPECT_NE(dynamic_cast<cSchedHFoot*>(hf.get()), nullptr);
}

// Line heights come from the activity's display data, a collapsed activity's from its collapsed
// height; a height set through the row buffer is the line's and moves the total.
TEST(SchedSRptLines, LineHeightsFollowTheDisplayData) {
    SchedSRptLinesLines f;
    const Int dflt = f.vm->SRpt_HthDfltLine();
    EXPECT_EQ(f.vm->SRpt_LineHth(2), dflt);
    f.vm->SRpt_VDate_TotHthLines(false);
    const Long total = f.vm->SRpt_TotHthLines();
    f.vm->SRpt_Set_LineHth(2, Int(dflt + 9), false);
    EXPECT_EQ(f.vm->SRpt_LineHth(2), dflt + 9);
    EXPECT_EQ(f.vm->SRpt_TotHthLines(), total + 9);
    auto* data = dynamic_cast<cActData*>(f.vm->VPlnSRpt_DB_RecData(f.acts[0]));
    ASSERT_NE(data, nullptr);
    data->ActData_Set_Collapsed(true);
    data->ActData_Set_CollapsedLineHth(33);
    EXPECT_EQ(f.vm->SRpt_LineHth(1), 33);
    // An empty line gets a record for its height.
    f.vm->SRpt_Set_LineHth(5, Int(dflt + 1), false);
    EXPECT_NE(f.vm->SRpt_RecDisTbl_RecID(5), 0u);
    EXPECT_EQ(f.vm->SRpt_LineHth(5), dflt + 1);
}

// Heights set through the row buffer keep the line tops as a rebuild from the heights gives,
// for a taller, a shorter and a collapsed line and for an empty line that gets a record.
TEST(SchedSRptLines, SetHeightsKeepTheLineTops) {
    SchedSRptLinesLines f;
    cSchedSRpt& r = *f.vm;
    const Int dflt = r.SRpt_HthDfltLine();
    r.SRpt_VDate_TotHthLines(false);
    auto tops = [&r] {
        std::vector<Long> out;
        for (Long line = 1; line <= r.SRpt_RecDisTbl_NumLines() + 2; ++line)
            out.push_back(r.SRpt_DisLNum_Top(line));
        return out;
    };
    auto* first = dynamic_cast<cActData*>(r.VPlnSRpt_DB_RecData(f.acts[0]));
    ASSERT_NE(first, nullptr);
    first->ActData_Set_CollapsedLineHth(Int(dflt + 2));
    first->ActData_Set_Collapsed(true);
    r.SRpt_VDate_TotHthLines(false);
    struct Case {
        Long line;
        Int height;
    } cases[] = {
        {2, Int(dflt + 9)}, {2, Int(dflt - 3)}, {3, Int(dflt + 20)}, {1, Int(dflt + 30)}, {5, Int(dflt + 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        (void)tops();
        r.SRpt_Set_LineHth(c.line, c.height, false);
        const std::vector<Long> kept = tops();
        r.SRpt_Inval_LineTops();
        EXPECT_EQ(kept, tops());
        EXPECT_EQ(r.SRpt_TotHthLines(), r.SRpt_DisLNum_Top(r.SRpt_RecDisTbl_NumLines() + 1));
    }
}

// Outlined look-ups give a row that follows its outline level the style of that level, or a new
// default style's settings when the level has none; a row that does not follow keeps its own.
TEST(SchedSRptLines, OutlinedDisplayDataTakesTheLevelsStyle) {
    SchedSRptLinesLines f;
    const UInt child = f.Activity(u"Kid", 2);
    f.vm->SRpt_Add_Record(child, 4, true, false, false);
    auto* style = new cOutLnLvPrp;
    style->RecData_Set_BackColor(cZOVColor::blue);
    style->RecData_Set_BackPattern(3);
    f.vm->VPlnSRpt_OutLnLvPrpMgr()->Put_OutLnLvPrp(1, style);
    cRecData* top = f.vm->VPlnSRpt_DB_RecData(f.acts[0]);
    ASSERT_NE(top, nullptr);
    top->RecData_Set_BackColor(cZOVColor::red);
    // Not following the level: its own background, outlined or not.
    EXPECT_EQ(f.vm->VPlnSRpt_Outline_Level_RecData(f.acts[0])->RecData_BackColor(), cZOVColor::red);
    top->RecData_Set_FlagF(true);
    EXPECT_EQ(f.vm->VPlnSRpt_DB_RecData(f.acts[0], false)->RecData_BackColor(), cZOVColor::red);
    cRecData* outlined = f.vm->VPlnSRpt_DB_RecData(f.acts[0], true);
    ASSERT_EQ(outlined, top);
    EXPECT_EQ(outlined->RecData_BackColor(), cZOVColor::blue);
    EXPECT_EQ(outlined->RecData_BackPattern(), 3);
    EXPECT_EQ(f.vm->VPlnSRpt_RecData(1, true), top);
    // Level 2 has no style: a new style's settings.
    cRecData* kid = f.vm->VPlnSRpt_Outline_Level_RecData(child);
    ASSERT_NE(kid, nullptr);
    kid->RecData_Set_FlagF(true);
    kid->RecData_Set_BackColor(cZOVColor::red);
    EXPECT_EQ(f.vm->VPlnSRpt_Outline_Level_RecData(child)->RecData_BackColor(),
              cOutLnLvPrp().RecData_BackColor());
}

// The last line with data: items on the activity, a value in a shown column of activities, or a
// collapsed parent.
TEST(SchedSRptLines, TheLastDataLine) {
    SchedSRptLinesLines f;
    EXPECT_TRUE(f.vm->VPlnSRpt_Line_Has_Data(1));
    EXPECT_FALSE(f.vm->VPlnSRpt_Line_Has_Data(4));
    f.vm->SRpt_Add_Dflt_Col(kActivitiesFile, 2, 1);
    EXPECT_TRUE(f.vm->VPlnSRpt_Line_Has_Data(3));
    EXPECT_EQ(f.vm->SRpt_Calc_Num_Data_Lines(), 3);
    const UInt empty = f.Activity(u"", 1);
    f.vm->SRpt_Add_Record(empty, 4, true, false, false);
    EXPECT_EQ(f.vm->SRpt_Calc_Num_Data_Lines(), 3);
    const UInt child = f.Activity(u"", 2);
    f.Collapse(empty, {child});
    EXPECT_EQ(f.vm->SRpt_Calc_Num_Data_Lines(), 4);
    EXPECT_EQ(f.vm->VPlnSRpt_Max_Activity_Level(true), 2);
}

// A record's own attributes for a column are stored, merged and cleared; a collapsed parent
// takes its children with it.
TEST(SchedSRptLines, PerRecordCellAttributes) {
    SchedSRptLinesLines f;
    const UInt parent = f.acts[1];
    const UInt child = f.Activity(u"Kid", 2);
    f.Collapse(parent, {child});
    const UInt col = f.vm->SRpt_Add_Dflt_Col(kActivitiesFile, 2, 1);
    ASSERT_NE(col, 0u);
    rTInfo own = Make_TInfo(0, 14, 1, 0, 0, cZOVColor::black);
    EXPECT_FALSE(f.vm->VPlnSRpt_Column_TIPtr(0, col, parent, nullptr));
    f.vm->VPlnSRpt_Delete_Record_RptColumn_TInfo(parent, col, own);
    rTInfo back;
    ASSERT_TRUE(f.vm->VPlnSRpt_Column_TIPtr(0, col, parent, &back));
    EXPECT_EQ(back.size, 14);
    ASSERT_TRUE(f.vm->VPlnSRpt_Column_TIPtr(0, col, child, &back));
    EXPECT_EQ(f.vm->SRpt_Column_TInfo(1, parent, 2).size, 14);
    // Only the set fields of the update change.
    rTInfo bigger = NIL_TInfo();
    bigger.size = 18;
    f.vm->VPlnSRpt_Update_Record_RptColumn_TInfo(parent, col, bigger);
    ASSERT_TRUE(f.vm->VPlnSRpt_Column_TIPtr(0, col, parent, &back));
    EXPECT_EQ(back.size, 18);
    EXPECT_EQ(back.hAlign, 0);
    // An activity without its own attributes is not given any by an update.
    f.vm->VPlnSRpt_Update_Record_RptColumn_TInfo(f.acts[2], col, bigger);
    EXPECT_FALSE(f.vm->VPlnSRpt_Column_TIPtr(0, col, f.acts[2], nullptr));
    f.vm->VPlnSRpt_Delete_RptColumn_TInfo(f.vm->SRpt_ActCRptCNum_ColNum(1));
    EXPECT_FALSE(f.vm->VPlnSRpt_Column_TIPtr(0, col, parent, nullptr));
}

// The search shows its meter over the lines, hides the editor's scroll bars while it runs and
// redraws the editor once they are back; selecting only selects the kept lines as rows.
TEST(SchedSRptSearch, TheSearchDrivesItsMeterAndTheEditor) {
    SchedSRptLinesLines f;
    cRecordingMeterSchedSRptLines meter;
    cSearchSRE editor;
    f.vm->VPlnSRpt_FilterOnTheFly(false, kActivitiesFile, 2, f.acts[0], &editor);
    EXPECT_EQ(SchedSRptLinesShown(f.vm), (std::vector<UInt>{f.acts[0], f.acts[2]}));
    EXPECT_EQ(meter.mLog, "begin 801/49 of 3;1;2;3;end;");
    ASSERT_FALSE(editor.mCalls.empty());
    EXPECT_EQ(editor.mCalls.front(), "bars off");
    EXPECT_EQ(editor.mCalls.back(), "invalidate");
    EXPECT_EQ(editor.mCalls[editor.mCalls.size() - 2], "bars on");
    cStr last;
    f.vm->VPlnSRpt_RstrMon()->RstrMon_Get_Last_Filter_Str(&last);
    EXPECT_EQ(last.Str_Length(), cStr(659, 1, cStr::kXMLStrings).Str_Length());
    EXPECT_GT(last.Str_Length(), 0);

    // Selecting only: the kept lines are selected, none removed.
    SchedSRptLinesLines g;
    cSearchSRE selecting;
    auto filter = RetainPointer<cVPlnFilter>::Adopt(cVPlnFilter::VPlnFilter_Get_Dflt(g.vm));
    filter->mInverse = true;
    filter->VPlnFilter_Set_FileID_FldID(0, kActivitiesFile, 2);
    const char16_t* alpha = u"Alpha";
    filter->VPlnFilter_Set_Key(1, reinterpret_cast<const char*>(alpha), 0, 10);
    g.vm->VPlnSRpt_Search_Records(filter.get(), &selecting, true, true);
    EXPECT_EQ(SchedSRptLinesShown(g.vm), g.acts);
    std::vector<std::string> selected;
    for (const std::string& call : selecting.mCalls)
        if (call.rfind("select", 0) == 0) selected.push_back(call);
    EXPECT_EQ(selected, (std::vector<std::string>{"select 5:2"}));
}

// The inverse filter by a selected value keeps the other lines; a field that does not exist
// filters nothing.
TEST(SchedSRptSearch, TheInverseFilterByValueKeepsTheOthers) {
    SchedSRptLinesLines f;
    f.vm->VPlnSRpt_FilterOnTheFly(true, kActivitiesFile, 2, f.acts[0], nullptr);
    EXPECT_EQ(SchedSRptLinesShown(f.vm), (std::vector<UInt>{f.acts[1]}));
    SchedSRptLinesLines g;
    g.vm->VPlnSRpt_FilterOnTheFly(false, kActivitiesFile, 999, g.acts[0], nullptr);
    EXPECT_EQ(SchedSRptLinesShown(g.vm), g.acts);
}

// The working weekdays and hours of the timeline from a calendar's standard week.
TEST(SchedSRptWorkTime, TheTimelinesWorkingTimeFollowsTheCalendar) {
    struct Case {
        const char* name;
        std::vector<Int> workDays;  // weekdays 1 to 7 with shifts
        Int start, finish;          // the standard day's single shift
        std::vector<Int> want;      // first, last, start, end
    } cases[] = {
        {"weekdays", {2, 3, 4, 5, 6}, 8 * 60 + 30, 17 * 60 + 15, {2, 6, 480, 1080}},
        {"Sunday only", {1}, 9 * 60, 17 * 60, {1, 1, 540, 1020}},
        {"Saturday only", {7}, 6 * 60, 22 * 60 + 1, {7, 7, 360, 1380}},
        {"Tuesday and Thursday", {3, 5}, 8 * 60, 16 * 60, {3, 5, 480, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchedFixture f;
        RetainPointer<cWrkCal> cal = RetainPointer<cWrkCal>::Adopt(new cWrkCal);
        rWrkDay off;
        off.clear();
        rWrkDay on;
        on.clear();
        on.setShift(0, c.start, c.finish);
        for (Int d = 1; d <= 7; ++d) cal->setStandardDay(d, off);
        for (Int d : c.workDays) cal->setStandardDay(d, on);
        rWrkDay standard;
        standard.clear();
        standard.setShift(0, c.start, Int(c.start + 60));
        standard.setShift(1, Int(c.start + 120), c.finish);
        cal->setStandardDay(0, standard);
        f.vm->VPlnSRpt_VDate_WrkUnits_ForWorkCal(cal.get());
        EXPECT_EQ(f.vm->WorkTime(), c.want);
    }
    SchedFixture f;
    const std::vector<Int> before = f.vm->WorkTime();
    f.vm->VPlnSRpt_VDate_WrkUnits_ForWorkCal(nullptr);
    EXPECT_EQ(f.vm->WorkTime(), before);
}

// New duration units reach the duration fields and the columns showing them; a format that
// shows no units keeps showing none.
TEST(SchedSRptWorkTime, NewDocumentUnitsReachFieldsAndColumns) {
    SchedFixture f;
    // Fields that show units, at first in unit 1.
    for (auto [file, field] : {std::pair<UInt, UInt>{kBarsFile, 5}, {kBarsFile, 22}, {kResourcesFile, 7}}) {
        cFld* shown = f.doc->DB_Fld(file, field);
        ASSERT_NE(shown, nullptr);
        rFldDisp format = shown->Fld_Dflt_FldDisp();
        format.Set_Word(0, 1);
        shown->Fld_Set_Dflt_FldDisp(format);
    }
    const UInt col = f.vm->SRpt_Add_Dflt_Col(kBarsFile, 5, 1);
    ASSERT_NE(col, 0u);
    ASSERT_EQ(f.vm->SRpt_ColID_ColPtr(col)->mFldDisp.Word(0), 1);
    cFld* quiet = f.doc->DB_Fld(kBarsFile, 10);
    ASSERT_NE(quiet, nullptr);
    rFldDisp none = quiet->Fld_Dflt_FldDisp();
    none.Set_Word(0, NilI);
    quiet->Fld_Set_Dflt_FldDisp(none);
    f.vm->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(7);
    EXPECT_EQ(f.doc->DB_Fld(kBarsFile, 5)->Fld_Dflt_FldDisp().Word(0), 7);
    EXPECT_EQ(quiet->Fld_Dflt_FldDisp().Word(0), NilI);
    EXPECT_EQ(f.vm->SRpt_ColID_ColPtr(col)->mFldDisp.Word(0), 7);
    f.vm->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(9);
    EXPECT_EQ(f.doc->DB_Fld(kBarsFile, 22)->Fld_Dflt_FldDisp().Word(0), 9);
    EXPECT_EQ(f.doc->DB_Fld(kResourcesFile, 7)->Fld_Dflt_FldDisp().Word(0), 9);
}

TEST(SchedSRptValidators, ActivityValuesPassTheActivityValidator) {
    SchedFixture f;
    const UInt act = f.Activity(u"A", 1);
    EXPECT_TRUE(f.vm->handleUserModifiedActivityValue(2, act, nullptr));
}

// A custom bar field moved to the activities keeps its column, now showing the activity field,
// and the activities take the values of their first visible bar.
TEST(SchedSRptLines, ACustomFieldMovesBetweenBarsAndActivities) {
    SchedSRptLinesLines f;
    UInt field = 0;
    for (UInt id = 250; id < 300 && field == 0; ++id)
        if (f.doc->DB_Fld(kBarsFile, id) && !f.doc->DB_Fld(kActivitiesFile, id)) field = id;
    ASSERT_NE(field, 0u);
    const UInt col = f.vm->SRpt_Add_Dflt_Col(kBarsFile, field, 1);
    ASSERT_NE(col, 0u);
    const Double value = 12.5;
    f.doc->DB_Put_Value(kBarsFile, field, f.bars[0], rValue(&value, 0, 8));
    EXPECT_EQ(f.vm->VPlnSRpt_ConvData_BarField_To_ActField(field, f.vm->SRpt_ActCRptCNum_ColNum(1)), field);
    EXPECT_EQ(f.doc->DB_Fld(kBarsFile, field), nullptr);
    const rColTL* c = f.vm->SRpt_ColID_ColPtr(col);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mFileID, kActivitiesFile);
    EXPECT_EQ(c->mFldID, field);
    EXPECT_EQ(f.doc->DB_Get_Val_As_Dbl(kActivitiesFile, kActivitiesFile, field, f.acts[0]), 12.5);
    // And back.
    EXPECT_EQ(f.vm->VPlnSRpt_ConvData_ActField_To_BarField(field, f.vm->SRpt_ActCRptCNum_ColNum(1)), field);
    EXPECT_EQ(f.vm->SRpt_ColID_ColPtr(col)->mFileID, kBarsFile);
    EXPECT_EQ(f.vm->VPlnSRpt_ConvData_ActField_To_BarField(999, 1), 0u);
}

// A new current bar style reaches the active editors' selections, once per change.
TEST(SchedSRptBarPlacement, TheActiveEditorsFollowTheCurrentBarStyle) {
    SchedSRptLinesLines f;
    cSearchSRE active, idle;
    idle.mActive = false;
    f.vm->SRpt_Add_SRE(&active);
    f.vm->SRpt_Add_SRE(&idle);
    f.vm->VPlnSRpt_Set_CurBarID(7);
    f.vm->VPlnSRpt_Set_CurBarID(7);
    EXPECT_EQ(active.mCalls, (std::vector<std::string>{"current bar"}));
    EXPECT_TRUE(idle.mCalls.empty());
    f.vm->SRpt_Remove_SRE(&active);
    f.vm->SRpt_Remove_SRE(&idle);
}

// Freezing through an editor that hands its command view records the freeze with the column
// frozen before; without one (or without an editor) the freeze happens and nothing is recorded.
TEST(SchedSRptColumns, AFreezeThroughAnEditorIsUndoable) {
    cSpyCmdView view;
    cColumnsSRE plain, recording;
    recording.mView = &view;
    struct Case {
        ISRE* editor;
        bool recorded;
    } cases[] = {{nullptr, false}, {&plain, false}, {&recording, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "recorded " << c.recorded);
        DISP_CurCmnd();
        SchedSRptLinesLines f;
        const auto grid = GridColumns(f.vm);
        ASSERT_GE(grid.size(), 3u);
        EXPECT_FALSE(f.vm->SRpt_Is_RptColumn_Frozen(grid[1].first));
        Long prev = NilL;
        f.vm->SRpt_Freeze_RptColumn(grid[1].first, false, &prev, c.editor, false);
        EXPECT_NE(prev, NilL);
        EXPECT_TRUE(f.vm->SRpt_Is_RptColumn_Frozen(grid[1].first));
        if (!c.recorded) {
            EXPECT_EQ(CurCmnd, nullptr);
            continue;
        }
        ASSERT_NE(dynamic_cast<cCmdFreezeCol*>(CurCmnd), nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), kUndoLabelCollection);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelFreezeCol);
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(view.mModel.mFrozen, std::vector<Long>{prev});
    }
    DISP_CurCmnd();
}

// Hiding removes the selected columns, highest first, and empties the selection; undoable, the
// hide is recorded first; a selection of another kind hides nothing.
TEST(SchedSRptColumns, HidingRemovesTheSelectedColumns) {
    struct Case {
        bool undoable;
        bool withView;
        Int selType;
    } cases[] = {{false, true, kSel_Columns},
                 {true, false, kSel_Columns},
                 {true, true, kSel_Columns},
                 {true, true, kSel_Rows}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "undoable " << c.undoable << " view " << c.withView << " type " << c.selType);
        DISP_CurCmnd();
        SchedSRptLinesLines f;
        const auto grid = GridColumns(f.vm);
        std::vector<UInt> ids = ShownColumnIds(f.vm);
        ASSERT_GE(grid.size(), 3u);
        cSpyCmdView view;
        cColumnsSRE editor;
        editor.mView = c.withView ? &view : nullptr;
        editor.mSelType = c.selType;
        editor.mColumns = {grid[0].first, grid[2].first, grid[2].first};
        f.vm->VPlnSRpt_Hide_Cols(&editor, c.undoable);
        if (c.selType != kSel_Columns) {
            EXPECT_EQ(ShownColumnIds(f.vm), ids);
            EXPECT_EQ(CurCmnd, nullptr);
            continue;
        }
        ids.erase(ids.begin() + (grid[2].second - 1));
        ids.erase(ids.begin() + (grid[0].second - 1));
        EXPECT_EQ(ShownColumnIds(f.vm), ids);
        EXPECT_EQ(editor.mSelType, 0);
        if (c.undoable && c.withView) {
            ASSERT_NE(dynamic_cast<cCmdHideCol*>(CurCmnd), nullptr);
            EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelHideCol);
        } else {
            EXPECT_EQ(CurCmnd, nullptr);
        }
    }
    DISP_CurCmnd();
}
