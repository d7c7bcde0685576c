#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "database/buffer/cLRBf.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/IScheduleRowsHosts.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

namespace {

using ZOV::RetainPointer;

// The schedule view model with hideBar as the link and value edits keep it: the hidden bit and
// the count of hidden bars that are not summary bars.
class cHidingSchedSRpt : public cShownSchedSRpt {
public:
    cObj* NewSameClassObject() const override { return new cHidingSchedSRpt; }
    void hideBar(UInt bar, bool hide) override {
        cVPlnDB* db = VPlnDB();
        if (db->VPlnDB_Bar_Hidden(bar) == hide) return;
        if (!db->isSummaryBar(bar)) mHiddenBarCount += hide ? 1 : -1;
        db->VPlnDB_Set_BarBit(bar, kBarBit_Hidden, hide);
    }
    void SetTimelinePos(Int pos) { mSchedColPos = pos; }
    void SetFitAllBarsOnRestore(bool on) { mViewFlagJ = on; }
};

// An editor whose selection a test sets, recording what the rows ask of it.
class cRowsSRE : public cRecordingSRE {
public:
    Int SRE_Sel_Type() const override { return mSelType; }
    bool SRE_Get_Sel_Item(Int type, Long position, Long* line, Int*, Long*) const override {
        if (type != mSelType || position < 1 || position > Long(mLines.size())) return false;
        *line = mLines[size_t(position - 1)];
        return true;
    }
    void SRE_Set_Sel_Type(Int type) override {
        mSelType = type;
        mCalls.push_back("sel type " + std::to_string(type));
    }
    void SRE_Flag_Item_Sel(Int kind, Long line) override {
        mCalls.push_back("select " + std::to_string(kind) + ":" + std::to_string(line));
    }
    void Util_Undo_Sel() override { mCalls.push_back("undo sel"); }
    void SRE_Show_All_Bars_Range() override { mCalls.push_back("fit"); }
    void VPlnSRE_Update_Sel_With_LRBf(cLRBf*) override { mCalls.push_back("sel follows"); }
    bool Called(const std::string& call) const {
        return std::find(mCalls.begin(), mCalls.end(), call) != mCalls.end();
    }
    Int mSelType = 5;
    std::vector<Long> mLines;
};

class cCalendarHost : public IScheduleRowsCalViewHost {
public:
    cCalendarHost() { ScheduleRowsCalViewHost_Set(this); }
    ~cCalendarHost() override { ScheduleRowsCalViewHost_Set(nullptr); }
    bool SchedRows_Front_CalView_ShowAllBarsRange() override {
        mLog += "fit;";
        return mFront;
    }
    void SchedRows_Front_CalView_Calc_RowsCols(bool rebuild, bool redraw) override {
        mLog += std::string("rows ") + (rebuild ? "1" : "0") + (redraw ? "1" : "0") + ";";
    }
    bool mFront = true;
    std::string mLog;
};

// An activity filter that accepts the activities it names.
class cNamedFilter : public cSchedFilter {
public:
    cNamedFilter(cVPlnSRpt* vm, std::set<UInt> accept, Int mode)
        : cSchedFilter(vm), mAccept(std::move(accept)) {
        mOutlineMode = mode;
        mRestoreFirst = false;
        mFitTimelineAfter = false;
    }
    bool VPlnFilter_Record_Meets(UInt activity) override { return mAccept.count(activity) != 0; }
    std::set<UInt> mAccept;
};

// A schedule of activities at the given levels, shown and numbered, each with one bar of a day
// starting on the activity's position in January 2024.
struct Rows {
    explicit Rows(const std::vector<Int>& levels) : doc(NewScheduleDocument()), vm(new cHidingSchedSRpt) {
        const cStr name("Schedule");
        EXPECT_NE(doc->DB_Add_New_Rpt(vm, &name, kActivitiesFile, 1), nullptr);
        doc->VPlnDB_Set_Key_Files_Flds_Rpts();
        for (size_t i = 0; i < levels.size(); ++i) {
            acts.push_back(Activity(levels[i]));
            bars.push_back(Bar(acts.back(), At(2024, 1, int(i) + 2), At(2024, 1, int(i) + 3)));
        }
        vm->Show(acts);
        vm->SRpt_VDate_TotHthLines(false);
        vm->renumberRowIDField();
    }
    UInt Activity(Int level) {
        const UInt id = doc->DB_File(kActivitiesFile)->File_New_RecID();
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(level);
        cObj* obj = data;
        if (doc->DB_Put_Value(kActivitiesFile, 1, id, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
        return id;
    }
    UInt Bar(UInt act, rMoment start, rMoment finish) {
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(act));
        doc->VPlnDB_Add_Activity_VisItem(act, Int(kBarsFile), bar, 0);
        doc->setScheduledStartMoment(bar, start);
        doc->setScheduledFinishMoment(bar, finish);
        doc->setRevisedStartMoment(bar, start);
        doc->setRevisedFinishMoment(bar, finish);
        return bar;
    }
    std::vector<UInt> Lines() const {
        std::vector<UInt> out;
        for (Long n = 1; n <= vm->SRpt_RecDisTbl_NumLines(); ++n) out.push_back(vm->SRpt_RecDisTbl_RecID(n));
        return out;
    }
    std::vector<UInt> Acts(std::initializer_list<int> indexes) const {
        std::vector<UInt> out;
        for (int i : indexes) out.push_back(acts[size_t(i)]);
        return out;
    }
    std::vector<UInt> HiddenBars() const {
        std::vector<UInt> out;
        for (UInt bar : bars)
            if (doc->VPlnDB_Bar_Hidden(bar)) out.push_back(bar);
        return out;
    }
    std::vector<UInt> Items(UInt act) const {
        std::vector<UInt> out;
        Long count = 0;
        const rRowItemTL* items = doc->getActivityItemLines(act, count);
        for (Long i = 0; i < count; ++i) out.push_back(items[i].id);
        return out;
    }

    RetainPointer<cVPlnDB> doc;
    cHidingSchedSRpt* vm;  // the document's report 1
    std::vector<UInt> acts;
    std::vector<UInt> bars;
};

// A 1, B 2, C 3, G 4, D 1, E 2, F 1.
const std::vector<Int> kOutline = {1, 2, 3, 4, 1, 2, 1};
enum { A, B, C, G, D, E, F };

}  // namespace

// Each outline mode keeps the matching lines and the lines it adds; mode 4 keeps a level-1
// activity with its whole branch when only a deep descendant matches, and nothing else.
TEST(SchedSRptSearch, OutlineModesKeepTheirLines) {
    struct Case {
        const char* name;
        Int mode;
        std::vector<int> match;
        std::vector<int> kept;
    } cases[] = {
        {"matching only", 0, {C, E}, {C, E}},
        {"parents", 1, {C, E}, {A, B, C, D, E}},
        {"children", 2, {C, E}, {C, G, E}},
        {"parents and children", 3, {C, E}, {A, B, C, G, D, E}},
        {"whole branch", 4, {C, E}, {A, B, C, G, D, E}},
        {"whole branch of a deep match", 4, {G}, {A, B, C, G}},
        {"parents of a deep match", 1, {G}, {A, B, C, G}},
        {"a top-level match alone", 4, {F}, {F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows f(kOutline);
        std::set<UInt> accept;
        for (int i : c.match) accept.insert(f.acts[size_t(i)]);
        cNamedFilter filter(f.vm, accept, c.mode);
        f.vm->VPlnSRpt_Search_Records(&filter, nullptr, false, true);
        std::vector<UInt> kept;
        for (int i : c.kept) kept.push_back(f.acts[size_t(i)]);
        EXPECT_EQ(f.Lines(), kept);
        EXPECT_TRUE(f.vm->SRpt_Needs_Restored());
        // The bars of the dropped lines are hidden, those of the kept ones not.
        for (size_t i = 0; i < f.acts.size(); ++i) {
            const bool shown = std::find(kept.begin(), kept.end(), f.acts[i]) != kept.end();
            EXPECT_EQ(f.doc->VPlnDB_Bar_Hidden(f.bars[i]), !shown) << "activity " << i;
        }
        EXPECT_EQ(f.vm->VPlnSRpt_HiddenBarCount(), Long(f.acts.size() - kept.size()));
    }
}

// A search that hides rows rolls up the rows of the hidden activities' parents, each once, and
// tells the editors from the first hidden line; restoring shows every bar again.
TEST(SchedSRptSearch, HiddenRowsRollUpTheirParentsAndComeBack) {
    Rows f(kOutline);
    cRecordingEngines engines;
    f.vm->VPlnSRpt_Set_RecalcEngines(&engines);
    cRowsSRE editor;
    f.vm->SRpt_Add_SRE(&editor);
    cNamedFilter filter(f.vm, {f.acts[A], f.acts[D]}, 0);
    f.vm->VPlnSRpt_Search_Records(&filter, &editor, false, true);
    EXPECT_EQ(f.Lines(), f.Acts({A, D}));
    // Dropped from the last line up: F (no parent), E, G, C, B.
    EXPECT_EQ(engines.mCalls, "R" + std::to_string(f.acts[D]) + "R" + std::to_string(f.acts[C]) + "R" +
                                  std::to_string(f.acts[B]) + "R" + std::to_string(f.acts[A]) + "BGC");
    EXPECT_TRUE(editor.Called("SRE_VDate_VertOff(2)"));
    EXPECT_EQ(f.vm->SRpt_TotHthLines(), 2 * f.vm->SRpt_LineHth(1));
    for (Long n = 1; n <= 2; ++n)
        EXPECT_EQ(f.doc->DB_Get_Long(kActivitiesFile, kActivitiesFile, 11, f.Lines()[size_t(n - 1)]), n);

    engines.mCalls.clear();
    f.vm->SRpt_Restore_Master_Info(false, true);
    EXPECT_EQ(f.Lines(), f.acts);
    EXPECT_TRUE(f.HiddenBars().empty());
    EXPECT_EQ(f.vm->VPlnSRpt_HiddenBarCount(), 0);
    EXPECT_FALSE(f.vm->SRpt_Needs_Restored());
    EXPECT_EQ(engines.mCalls, "B+GC");
    f.vm->SRpt_Remove_SRE(&editor);
    f.vm->VPlnSRpt_Set_RecalcEngines(nullptr);
}

// Selecting only with a filter that matches nothing selects and hides nothing and tells the
// editors from MaxL; the inverse of a filter that matches everything hides every line.
TEST(SchedSRptSearch, SelectingOnlyAndInverseFilters) {
    Rows f({1, 2, 1});
    cRowsSRE editor;
    f.vm->SRpt_Add_SRE(&editor);
    cNamedFilter none(f.vm, {}, 3);
    f.vm->VPlnSRpt_Search_Records(&none, &editor, true, true);
    EXPECT_EQ(f.Lines(), f.acts);
    EXPECT_FALSE(f.vm->SRpt_Needs_Restored());
    EXPECT_TRUE(editor.Called("SRE_VDate_VertOff(" + std::to_string(MaxL) + ")"));
    for (const std::string& call : editor.mCalls) EXPECT_EQ(call.find("select"), std::string::npos) << call;

    cNamedFilter some(f.vm, {f.acts[2]}, 0);
    f.vm->VPlnSRpt_Search_Records(&some, &editor, true, true);
    EXPECT_TRUE(editor.Called("select 5:3"));
    EXPECT_EQ(f.Lines(), f.acts);

    cNamedFilter all(f.vm, {f.acts.begin(), f.acts.end()}, 0);
    all.mInverse = true;
    f.vm->VPlnSRpt_Search_Records(&all, &editor, false, true);
    EXPECT_TRUE(f.Lines().empty());
    EXPECT_EQ(f.HiddenBars(), f.bars);
    EXPECT_EQ(f.vm->SRpt_TotHthLines(), 0);
    f.vm->SRpt_Remove_SRE(&editor);
}

// After a search the front calendar view fits its range to its bars; without one in front the
// editor fits its period.
TEST(SchedSRptSearch, FittingTheTimelineAfterASearch) {
    Rows f({1, 1});
    cRowsSRE editor;
    cNamedFilter filter(f.vm, {f.acts[0]}, 0);
    filter.mFitTimelineAfter = true;
    {
        cCalendarHost calendar;
        f.vm->VPlnSRpt_Search_Records(&filter, &editor, true, true);
        EXPECT_EQ(calendar.mLog, "fit;");
        EXPECT_FALSE(editor.Called("fit"));
        calendar.mFront = false;
        f.vm->VPlnSRpt_Search_Records(&filter, &editor, true, true);
        EXPECT_TRUE(editor.Called("fit"));
    }
    editor.mCalls.clear();
    f.vm->VPlnSRpt_Search_Records(&filter, &editor, true, true);
    EXPECT_TRUE(editor.Called("fit"));
}

// Showing only the selected rows hides the bars of every other row and empties the selection;
// hiding the selection hides its rows. A selection that is not of whole rows does nothing.
TEST(SchedSRptRows, ShowingOnlyAndHidingTheSelection) {
    {
        Rows f({1, 1, 1, 1});
        cRowsSRE editor;
        editor.mLines = {3, 2};
        editor.mSelType = 1;
        f.vm->VPlnSRpt_ShowOnly_Records(&editor);
        EXPECT_EQ(f.Lines(), f.acts);
        editor.mSelType = 5;
        f.vm->VPlnSRpt_ShowOnly_Records(&editor);
        EXPECT_EQ(f.Lines(), f.Acts({1, 2}));
        EXPECT_EQ(f.HiddenBars(), (std::vector<UInt>{f.bars[0], f.bars[3]}));
        EXPECT_EQ(f.vm->VPlnSRpt_HiddenBarCount(), 2);
        EXPECT_TRUE(f.vm->SRpt_Needs_Restored());
        EXPECT_TRUE(editor.Called("sel type 0"));
        EXPECT_TRUE(editor.Called("undo sel"));
        // The lines come back with the master order; the hidden bars still ask for a restore.
        f.vm->SRpt_Disp_MstrRecDisTbl();
        EXPECT_EQ(f.Lines(), f.acts);
        EXPECT_TRUE(f.vm->SRpt_Needs_Restored());
        f.vm->SRpt_Restore_Master_Info(false, false);
        EXPECT_FALSE(f.vm->SRpt_Needs_Restored());
        EXPECT_TRUE(f.HiddenBars().empty());
    }
    Rows f({1, 1, 1});
    cRowsSRE editor;
    f.vm->SRpt_Add_SRE(&editor);
    editor.mLines = {3, 2};
    f.vm->VPlnSRpt_Hide_Records(&editor);
    EXPECT_EQ(f.Lines(), f.Acts({0}));
    EXPECT_EQ(f.HiddenBars(), (std::vector<UInt>{f.bars[1], f.bars[2]}));
    EXPECT_TRUE(editor.Called("SRE_VDate_VertOff(2)"));
    f.vm->SRpt_Remove_SRE(&editor);
}

// The period runs from the day before the earliest visible bar to the day after the latest;
// hidden bars do not count, and with no visible bar or no timeline the period stays.
TEST(SchedSRptRows, FittingThePeriodToAllBars) {
    Rows f({1, 1, 1});
    f.vm->SetTimelinePos(1);
    const UInt far = f.Bar(f.acts[2], At(2025, 6, 1), At(2025, 6, 5));
    f.vm->hideBar(far, true);
    f.vm->showAllBarsRange();
    EXPECT_EQ(f.vm->SRpt_StartMom().day, At(2024, 1, 1).day);
    EXPECT_GE(f.vm->SRpt_FinishMom().day, At(2024, 1, 6).day);
    EXPECT_LT(f.vm->SRpt_FinishMom().day, At(2025, 1, 1).day);

    const rMoment start = f.vm->SRpt_StartMom(), finish = f.vm->SRpt_FinishMom();
    for (UInt bar : f.bars) f.vm->hideBar(bar, true);
    f.vm->showAllBarsRange();
    EXPECT_EQ(f.vm->SRpt_StartMom(), start);
    EXPECT_EQ(f.vm->SRpt_FinishMom(), finish);
    for (UInt bar : f.bars) f.vm->hideBar(bar, false);
    f.vm->SetTimelinePos(0);
    f.vm->showAllBarsRange();
    EXPECT_EQ(f.vm->SRpt_StartMom(), start);

    // A restore fits the period when the report asks for it.
    f.vm->SetTimelinePos(1);
    f.vm->hideBar(far, false);
    f.vm->SetFitAllBarsOnRestore(true);
    f.vm->SRpt_Restore_Master_Info(false, false);
    EXPECT_GE(f.vm->SRpt_FinishMom().day, At(2025, 6, 6).day);
}

// Deleting a collapsed activity deletes its hidden descendants and their items first; the bars
// leave their activities' item lists through the row buffers.
TEST(SchedSRptRows, DeletingACollapsedActivityDeletesItsHiddenChildren) {
    Rows f({1, 2, 3, 1});
    f.vm->SchedSRpt_CompactAll(0);
    ASSERT_EQ(f.Lines(), f.Acts({0, 3}));
    f.vm->deleteActivitys(f.acts[0], 1, true);
    EXPECT_EQ(f.Lines(), f.Acts({3}));
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(f.doc->DB_File_Record_Free(kActivitiesFile, f.acts[size_t(i)], nullptr));
        EXPECT_TRUE(f.doc->DB_File_Record_Free(kBarsFile, f.bars[size_t(i)], nullptr));
    }
    EXPECT_FALSE(f.doc->DB_File_Record_Free(kBarsFile, f.bars[3], nullptr));
    EXPECT_EQ(f.Items(f.acts[3]), (std::vector<UInt>{f.bars[3]}));
    EXPECT_EQ(f.doc->DB_Get_Long(kActivitiesFile, kActivitiesFile, 11, f.acts[3]), 1);

    // A collapsed activity whose children table leads back to it is deleted once.
    Rows loop({1, 2});
    loop.vm->SchedSRpt_CompactAll(0);
    RestoreRecordManager::SetChildrenTable(loop.vm, loop.acts[0], {loop.acts[1], loop.acts[0], loop.acts[1]});
    loop.vm->deleteActivitys(loop.acts[0], 1, true);
    EXPECT_TRUE(loop.Lines().empty());
    EXPECT_TRUE(loop.doc->DB_File_Record_Free(kActivitiesFile, loop.acts[1], nullptr));
}

// A bar entered new through a row buffer joins the item list of its line's activity, and a
// deleted one leaves it; the editor's selection and the front calendar view follow the edit.
TEST(SchedSRptRows, RowBuffersKeepTheItemListsAndTheViews) {
    Rows f({1, 1});
    cRowsSRE editor;
    f.vm->SRpt_Add_SRE(&editor);
    cCalendarHost calendar;
    auto row = RetainPointer<cSRptLRBf>::Adopt(f.vm->SRpt_Build_LRBf(kBarsFile));
    ASSERT_TRUE(row);
    f.vm->SRpt_Load_LRBf(row.get(), 2, 0);
    static_cast<cSchedLRBf*>(row.get())->setScheduledDuration(1);
    ASSERT_TRUE(row->enter());
    const UInt bar = row->LRBf_MasterRecID();
    ASSERT_NE(bar, 0u);
    EXPECT_EQ(f.Items(f.acts[1]), (std::vector<UInt>{f.bars[1], bar}));
    EXPECT_TRUE(editor.Called("sel follows"));
    EXPECT_EQ(calendar.mLog, "rows 01;");

    auto gone = RetainPointer<cSRptLRBf>::Adopt(f.vm->SRpt_Build_LRBf(kBarsFile));
    f.vm->SRpt_Load_LRBf(gone.get(), 2, f.bars[1]);
    gone->deleteRecord();
    ASSERT_TRUE(gone->enter());
    EXPECT_EQ(f.Items(f.acts[1]), (std::vector<UInt>{bar}));

    // A new activity entered for an empty line is put on it.
    auto act = RetainPointer<cSRptLRBf>::Adopt(f.vm->SRpt_Build_LRBf(kActivitiesFile));
    f.vm->SRpt_Load_LRBf(act.get(), 3, 0);
    act->setString(kActivitiesFile, 2, L"New");
    ASSERT_TRUE(act->enter());
    ASSERT_EQ(f.Lines().size(), 3u);
    EXPECT_EQ(f.Lines()[2], act->LRBf_MasterRecID());
    f.vm->SRpt_Remove_SRE(&editor);
}

// The sums of the time-period summary that refer to a deleted bar style refer to every bar.
TEST(SchedSRptRows, SumsDropADeletedBarStyle) {
    Rows f({1});
    cTimePeriodSummary* summary = f.vm->SRpt_TimePerSum();
    ASSERT_NE(summary, nullptr);
    cTimePerSumRow* row = summary->TimePerSum_Row(summary->TimePerSum_Add_Dflt_TimePerSumRow(1, 2));
    ASSERT_NE(row, nullptr);
    cTimePerSumSum* first = row->TimePerSumRow_Add_Dflt_Sum(1, kBarsFile, 23, 2, 2);
    cTimePerSumSum* second = row->TimePerSumRow_Add_Dflt_Sum(2, kBarsFile, 23, 2, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->mBarStyle = 5;
    second->mBarStyle = 6;
    f.vm->SchedSRpt_VDate_TimPerSum_For_BarDel(5);
    EXPECT_EQ(first->mBarStyle, NilUI);
    EXPECT_EQ(second->mBarStyle, 6u);
}
