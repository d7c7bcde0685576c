// The summary bars of a generated outline on a real document with its view model, made and then
// rewritten by whole updates, which read the bars a block of them at a time, and by updates of
// the range of every row, which read them bar by bar: the same values in every record.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/IBuiltInContentHost.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/support/ScheduleGenerator.h"
#include "engine/summary/SummaryBarEngine.h"
#include "package/PackageTestSupport.h"

namespace {

using ZOV::RetainPointer;

// Bar n lies on activity n, shown on row n; the rows take a random five-level outline, so a
// summary activity keeps a plain bar of its own. More bars than a block of the reader holds, and
// summary bars across the boundary of two.
constexpr Long kBars = 1500;

RetainPointer<cVPlnDB> Outline(uint32_t seed) {
    ScheduleGeneratorOptions options;
    options.shape = ScheduleShape::kNetwork;
    options.bars = kBars;
    options.seed = seed;
    RetainPointer<cVPlnDB> doc = ScheduleGenerator(options).build();
    EXPECT_NE(BuiltInContentHost_Get(), nullptr);
    if (!BuiltInContentHost_Get()) return doc;
    BuiltInContentHost_Get()->buildScheduleViewModel(*doc);
    std::mt19937 rng(seed);
    Int level = 1;
    for (UInt a = 1; a <= UInt(kBars); ++a) {
        level = a == 1 ? 1 : Int(1 + rng() % std::min<unsigned>(unsigned(level) + 1, 5u));
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(level);
        cObj* obj = data;
        if (doc->DB_Put_Value(kActivitiesFile, 1, a, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    IDocumentViewModel* vm = doc->VPlnDB_SchedViewModel();
    EXPECT_NE(vm, nullptr);
    if (!vm) return doc;
    for (UInt a = 1; a <= UInt(kBars); ++a) vm->insertRecord(a, Long(a));
    vm->renumberRowIDField();
    vm->updateParentTreeAndWBS();
    // Values of every kind the summaries take: empty and zero percents, actual dates of some.
    for (UInt bar = 1; bar <= UInt(kBars); ++bar) {
        doc->setPercentComplete(bar, bar % 9 == 0 ? NilD : Double(bar % 101));
        if (bar % 5 == 0) {
            rMoment start;
            doc->getRevisedStartMoment(bar, start);
            doc->setActualStartMoment(bar, start);
        }
    }
    vm->calculateSchedule();
    return doc;
}

// Every value of the fields of bars a summary update reads or writes (the built-in ones up to the
// first custom ones) and of the activities' item lines, by field and record, but the new bars'
// GUIDs.
std::vector<std::string> Values(cVPlnDB* doc) {
    return pkgtest::StoredValues(doc, {kBarsFile, kActivitiesFile}, [](UInt file, UInt id) {
        return file == kBarsFile ? id == 51 || id > 70 : id != 4;
    });
}

// Moves some plain bars and changes their percents, as an edit between two recalculations does.
void EditSomeBars(cVPlnDB* doc, UInt step) {
    for (UInt bar = step; bar <= UInt(kBars); bar += 7) {
        rMoment start, finish;
        doc->getRevisedStartMoment(bar, start);
        doc->getRevisedFinishMoment(bar, finish);
        if (!start.isEmpty()) doc->setRevisedStartMoment(bar, rMoment(start.day - 1, start.minute));
        if (!finish.isEmpty()) doc->setRevisedFinishMoment(bar, rMoment(finish.day + 2, finish.minute));
        doc->setPercentComplete(bar, Double((bar * 3) % 101));
    }
}

// The first few values that differ, in place of the thousands that do not.
void ExpectSameValues(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    ASSERT_EQ(got.size(), want.size());
    int shown = 0;
    for (size_t i = 0; i < got.size() && shown < 8; ++i)
        if (got[i] != want[i]) {
            ADD_FAILURE() << got[i].substr(0, got[i].find(':')) << " differs";
            ++shown;
        }
}

}  // namespace

TEST(SummaryBarUpdate, AWholeUpdateLeavesWhatAnUpdateOfEveryRowLeaves) {
    for (uint32_t seed : {5u, 17u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RetainPointer<cVPlnDB> whole = Outline(seed), ranged = Outline(seed);
        ASSERT_TRUE(whole && ranged && whole->VPlnDB_SchedViewModel() && ranged->getSummaryBarEngine());
        ExpectSameValues(Values(whole.get()), Values(ranged.get()));
        ASSERT_FALSE(HasFailure());
        const size_t before = size_t(whole->DB_File(kBarsFile)->File_NumRecords());
        for (UInt round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << "update " << round + 1);
            if (round > 0) {
                EditSomeBars(whole.get(), round);
                EditSomeBars(ranged.get(), round);
            }
            whole->VPlnDB_SchedViewModel()->calculateSummaryBars(true);
            ranged->getSummaryBarEngine()->handleModifiedActivity(1);
            ranged->getSummaryBarEngine()->handleModifiedActivity(UInt(kBars));
            ASSERT_EQ(ranged->getSummaryBarEngine()->getLowRow(), 1);
            ASSERT_EQ(ranged->getSummaryBarEngine()->getHighRow(), UInt(kBars));
            ranged->VPlnDB_SchedViewModel()->calculateSummaryBars(false);
            ExpectSameValues(Values(whole.get()), Values(ranged.get()));
        }
        // Summary bars were made, more than a block of the reader holds lies below them.
        EXPECT_GT(size_t(whole->DB_File(kBarsFile)->File_NumRecords()), before + 500);
    }
}
