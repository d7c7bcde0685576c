#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/critpath/cCritPathTbl.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

namespace {

using ZOV::RetainPointer;

// The application's factory makes the schedule view models of a document being read with the
// recording engines.
class RecordingApp : public cUApp {
public:
    explicit RecordingApp(cRecordingEngines* engines) : mEngines(engines), mSaved(wUApp) { wUApp = this; }
    ~RecordingApp() override { wUApp = mSaved; }
    cObj* UApp_Obj_From_ObjType(cRWBf* stream, Int tag) override {
        if (tag != cSchedSRpt::kObjectType)
            return mSaved ? mSaved->UApp_Obj_From_ObjType(stream, tag) : ObjFromRegistry(stream, tag);
        auto* vm = new cShownSchedSRpt;
        vm->VPlnSRpt_Set_RecalcEngines(mEngines);
        return vm;
    }

private:
    cRecordingEngines* mEngines;
    cUApp* mSaved;
};

}  // namespace

// A document that is read recalculates through its schedule view model: the schedule, the
// summary bars of the rows it changed, the critical paths, then the column and graph summaries.
TEST(SchedSRptRecalc, ReadingADocumentRunsTheEntryPointsInOrder) {
    SchedFixture f;
    f.vm->Show({f.Activity(u"A", 1), f.Activity(u"B", 2)});
    cRecordingEngines engines;
    RetainPointer<cVPlnDB> copy;
    {
        RecordingApp app(&engines);
        copy = RetainPointer<cVPlnDB>::Adopt(static_cast<cVPlnDB*>(f.doc->Clone()));
    }
    ASSERT_TRUE(copy);
    auto* back = dynamic_cast<cShownSchedSRpt*>(copy->DB_Rpt(1));
    ASSERT_NE(back, nullptr);
    back->VPlnSRpt_Set_RecalcEngines(nullptr);
    EXPECT_EQ(engines.mCalls, "SBPCG");
    // The rows were numbered before the engines ran.
    EXPECT_EQ(back->getLastRowID(), 2);
}

// Applying a layout rolls up every row again, then the column and graph summaries.
TEST(SchedSRptRecalc, ApplyingALayoutRunsSummaryBarsThenTheSummaries) {
    SchedFixture f;
    cRecordingEngines engines;
    f.vm->VPlnSRpt_Set_RecalcEngines(&engines);
    auto* layout = new cVPlnLayout;
    const cStr name("Plain");
    layout->VPlnLayout_Set_Name(&name);
    Long id = 0;
    f.vm->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_Add_VPlnLayout(layout, 0, &id);
    ASSERT_TRUE(f.vm->VPlnSRpt_Apply_ColLayout_Name(&name, false, false));
    EXPECT_EQ(engines.mCalls, "B+CG");
    f.vm->addSummaryBarUpdate(7);
    EXPECT_EQ(engines.mCalls, "B+CGM7");
    f.vm->VPlnSRpt_Set_RecalcEngines(nullptr);
}

// On the document's own engines each entry point runs only when it can: no critical-path table,
// no shown column summaries, a suspended summary.
TEST(SchedSRptRecalc, EntryPointsWithNothingToRunDoNothing) {
    SchedFixture f;
    ASSERT_EQ(f.doc->getCritPathTbl(), nullptr);
    f.vm->calculateCriticalPath();
    f.vm->calculateColumnSummaries();
    f.vm->calculateGraphSummaries();
    f.vm->calculateSchedule();
    f.vm->calculateSummaryBars(true);
    // With a table, the critical paths are evaluated: the table is emptied and built again.
    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(f.doc.get()));
    f.doc->setCritPathTbl(table.get());
    f.vm->calculateCriticalPath();
    EXPECT_EQ(f.doc->getCritPathTbl(), table.get());
}

// Values the scheduling engine reports are kept as (file, field) pairs, once each, until cleared.
TEST(SchedSRptRecalc, ModifiedValuesAreKeptOnceUntilCleared) {
    SchedFixture f;
    f.vm->addModifiedValue(1, 5);
    f.vm->addModifiedValue(1, 5);
    f.vm->addModifiedValue(4, 2);
    EXPECT_EQ(f.vm->VPlnSRpt_ModifiedValues().size(), 2u);
    f.vm->clearModifiedValuesTable();
    EXPECT_TRUE(f.vm->VPlnSRpt_ModifiedValues().empty());
}

// Pairs reported in any order, repeated and across the whole id range (0 and 65,535 included)
// come back in order, each once; reports after a read and after a clear are seen.
TEST(SchedSRptRecalc, ModifiedValuesComeBackInOrderEachOnce) {
    SchedFixture f;
    std::set<std::pair<Long, Long>> expected;
    std::mt19937 rng(3);
    const UInt firsts[] = {62, 7, 65535, 0, 1310, 7};
    for (int i = 0; i < 5000; ++i) {
        const UInt first = firsts[rng() % 6];
        const UInt second = i % 97 == 0 ? UInt(i % 2 ? 65535 : 0) : UInt(rng() % 65536);
        f.vm->addModifiedValue(first, second);
        expected.insert({Long(first), Long(second)});
        if (i == 2500) {
            SCOPED_TRACE("read in the middle");
            const std::vector<std::pair<Long, Long>> half(expected.begin(), expected.end());
            EXPECT_EQ(f.vm->VPlnSRpt_ModifiedValues(), half);
        }
    }
    const std::vector<std::pair<Long, Long>> all(expected.begin(), expected.end());
    EXPECT_EQ(f.vm->VPlnSRpt_ModifiedValues(), all);
    f.vm->addModifiedValue(firsts[0], 1);
    f.vm->clearModifiedValuesTable();
    f.vm->addModifiedValue(9, 4);
    const std::vector<std::pair<Long, Long>> one = {{9, 4}};
    EXPECT_EQ(f.vm->VPlnSRpt_ModifiedValues(), one);
}

// The fields of one record reported together leave what the same reports one by one leave:
// bars from last to first as a pass enters them and in random order, fields repeated, first
// values past the direct sets, reads between the reports and a clear in the middle.
TEST(SchedSRptRecalc, ModifiedValuesReportedTogetherAsOneByOne) {
    SchedFixture together, alone;
    std::mt19937 rng(11);
    const Int fields[] = {29, 30, 33, 35, 6, 7, 44, 41, 43, 44, 2047, 2048, 4000, 0, 29};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (int i = 0; i < 3000; ++i) {
            const UInt record = round == 0 ? UInt(3000 - i) : UInt(rng() % 65536);
            Int some[16];
            Long count = 0;
            for (Int f : fields)
                if (rng() % 3 != 0) some[count++] = f;
            together.vm->addModifiedValues(some, count, record);
            for (Long k = 0; k < count; ++k) alone.vm->addModifiedValue(UInt(some[k]), record);
            if (i % 1000 == 999) {
                ASSERT_EQ(together.vm->VPlnSRpt_ModifiedValues(), alone.vm->VPlnSRpt_ModifiedValues());
            }
        }
        ASSERT_EQ(together.vm->VPlnSRpt_ModifiedValues(), alone.vm->VPlnSRpt_ModifiedValues());
        EXPECT_FALSE(together.vm->VPlnSRpt_ModifiedValues().empty());
        if (round == 1) {
            together.vm->clearModifiedValuesTable();
            alone.vm->clearModifiedValuesTable();
        }
    }
}

// A field's records reported as bit words leave what the same reports one by one leave: with
// reports one by one between them, records 0 and 65,535, first values past the direct sets,
// empty words at the end or throughout, and reads between the rounds.
TEST(SchedSRptRecalc, ModifiedValueBitsAsOneByOne) {
    SchedFixture words, alone;
    std::mt19937 rng(23);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (const UInt first : {44u, 29u, 2048u, 0u, 44u}) {
            std::vector<uint64_t> bits(1024, 0);
            for (int i = 0; i < 300; ++i) {
                const UInt record = i == 0 ? 0 : i == 1 ? 65535 : UInt(rng() % (round == 2 ? 900 : 65536));
                if (round == 3 || rng() % 4 == 0) {
                    words.vm->addModifiedValue(first, record);
                    alone.vm->addModifiedValue(first, record);
                    continue;
                }
                bits[record / 64] |= uint64_t(1) << (record % 64);
                alone.vm->addModifiedValue(first, record);
            }
            words.vm->addModifiedValueBits(first, bits.data(), Long(bits.size()));
        }
        ASSERT_EQ(words.vm->VPlnSRpt_ModifiedValues(), alone.vm->VPlnSRpt_ModifiedValues());
    }
}

// A field that does not exist, or one that is neither a formula nor a calculated field, stores
// nothing.
TEST(SchedSRptRecalc, UpdatingAFieldThatIsNoCalculationStoresNothing) {
    SchedFixture f;
    const UInt a = f.Activity(u"Name", 1);
    f.vm->updateCalculationValue(a, kActivitiesFile, 999);
    f.vm->updateCalculationValue(a, kActivitiesFile, 2);
    EXPECT_EQ(f.Text(2, a), u"Name");
    f.vm->updateCalculationsForModifiedValue(a, kActivitiesFile, 2);
    EXPECT_EQ(f.Text(2, a), u"Name");
}

namespace {

// A view of the resources file with the base view model's search.
class cResourceLinesSRpt : public cVPlnSRpt {
public:
    void updateReport(cLRBf*) override {}
    cObj* NewSameClassObject() const override { return new cResourceLinesSRpt; }
    void Show(const std::vector<UInt>& records) {
        mRecDisTbl->Set_NumLines(Long(records.size()));
        SRpt_Replace_RecDisTbl_Records(records.data(), Long(records.size()));
    }
};

// A filter that accepts the records of a list.
class cListFilter : public cVPlnFilter {
public:
    explicit cListFilter(std::vector<UInt> keep) : mKeep(std::move(keep)) {}
    bool VPlnFilter_Record_Meets(UInt record) override {
        return std::find(mKeep.begin(), mKeep.end(), record) != mKeep.end();
    }
    std::vector<UInt> mKeep;
};

}  // namespace

// Dropping resource lines reports nothing to the summary-bar engine: resources roll nothing up.
// Dropping an activity rolls up the row of its parent; nothing reports the activity's id as a bar
// (hiding its bars may report the bars themselves).
TEST(SchedSRptRecalc, ASearchReportsOnlyTheBarsOfDroppedActivities) {
    SchedFixture f;
    cRecordingEngines engines;
    {
        auto* rsrc = new cResourceLinesSRpt;
        const cStr name("Resources");
        cRpt::initializeNewReport(rsrc, &name, f.doc.get(), kResourcesFile);
        rsrc->VPlnSRpt_Set_RecalcEngines(&engines);
        rsrc->Show({1, 2, 3});
        cListFilter keep({2});
        keep.mRestoreFirst = false;
        rsrc->VPlnSRpt_Search_Records(&keep, nullptr, false, true);
        EXPECT_EQ(rsrc->SRpt_RecDisTbl_NumLines(), 1);
        EXPECT_EQ(rsrc->SRpt_RecDisTbl_RecID(1), 2u);
        EXPECT_EQ(engines.mCalls, "BGC");
        DISP_Obj(rsrc);
    }
    engines.mCalls.clear();
    const UInt a = f.Activity(u"A", 1), b = f.Activity(u"B", 2);
    const UInt bar = f.doc->DB_File(kBarsFile)->File_New_RecID();
    f.doc->VPlnDB_Add_Activity_VisItem(b, Int(kBarsFile), bar, 0);
    f.vm->Show({a, b});
    f.vm->renumberRowIDField();
    f.vm->VPlnSRpt_Set_RecalcEngines(&engines);
    cListFilter keep({a});
    keep.mRestoreFirst = false;
    f.vm->VPlnSRpt_Search_Records(&keep, nullptr, false, true);
    EXPECT_EQ(f.vm->SRpt_RecDisTbl_NumLines(), 1);
    std::string calls = engines.mCalls;
    for (size_t at; (at = calls.find("M" + std::to_string(bar))) != std::string::npos;)
        calls.erase(at, 1 + std::to_string(bar).size());
    EXPECT_EQ(calls, "R" + std::to_string(a) + "BGC");
    f.vm->VPlnSRpt_Set_RecalcEngines(nullptr);
}
