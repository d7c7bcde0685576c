// The calculated fields a bar's new dates update, on a real document with its view models: the
// fields a pass wrote may be updated together (fields whose formulas are the same ones update
// them once) or one by one, with the same values in every record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/IBuiltInContentHost.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "package/PackageTestSupport.h"

namespace {

using ZOV::RetainPointer;

std::string Name(cVPlnDB* doc, UInt field) {
    std::string name;
    if (cFld* f = doc->DB_Fld(kBarsFile, field)) f->Fld_Name().Str_Get(name);
    return name;
}

RetainPointer<cVPlnDB> Schedule() {
    ScheduleGeneratorOptions options;
    options.shape = ScheduleShape::kNetworkWithResources;
    options.bars = 60;
    RetainPointer<cVPlnDB> doc = ScheduleGenerator(options).build();
    EXPECT_NE(BuiltInContentHost_Get(), nullptr);
    if (!BuiltInContentHost_Get()) return doc;
    BuiltInContentHost_Get()->buildScheduleViewModel(*doc);
    BuiltInContentHost_Get()->buildResourceViewModel(*doc);
    // Formulas of the written fields, one using another: the revised finish less the start, that
    // with the revised duration, and the duration alone (whose field shares its built-in
    // formulas with the dates, not its own).
    const std::string start = Name(doc.get(), 6), finish = Name(doc.get(), 8), duration = Name(doc.get(), 10);
    EXPECT_EQ(pkgtest::SetBarsFormula(doc.get(), 1730, "[" + finish + "] - [" + start + "]"), 0);
    EXPECT_EQ(
        pkgtest::SetBarsFormula(doc.get(), 1731, "[" + Name(doc.get(), 1730) + "] + [" + duration + "]"), 0);
    EXPECT_EQ(pkgtest::SetBarsFormula(doc.get(), 1732, "[" + duration + "] * 2"), 0);
    if (IDocumentViewModel* vm = doc->VPlnDB_SchedViewModel()) vm->calculateSchedule();
    return doc;
}

// Every value of the bars, activities and resources files, by field and record.
std::vector<std::string> Values(cVPlnDB* doc) {
    return pkgtest::StoredValues(doc, {kBarsFile, kActivitiesFile, kResourcesFile});
}

// Moves every bar's revised dates a day on and makes it a day longer, then gives update each bar
// moved with the fields written.
template <typename Update>
void MoveEveryBar(cVPlnDB* doc, Update update) {
    const Int fields[] = {6, 7, 8, 9, 10, 29, 30, 41, 44};
    const Long count = Long(sizeof fields / sizeof fields[0]);
    cFileObj* bars = doc->DB_File(kBarsFile);
    for (UInt bar = 1; bar != 0 && bar <= bars->File_Highest_RecID(); ++bar) {
        if (bars->File_Record_Free(bar, nullptr)) continue;
        rMoment start, finish;
        Double duration = 0;
        doc->getRevisedStartMoment(bar, start);
        doc->getRevisedFinishMoment(bar, finish);
        doc->getRevisedDuration(bar, duration);
        if (start.isEmpty() || finish.isEmpty() || IS_NilD(duration)) continue;
        doc->setRevisedStartMoment(bar, rMoment(start.day + 1, start.minute));
        doc->setRevisedFinishMoment(bar, rMoment(finish.day + 2, finish.minute));
        doc->setRevisedDuration(bar, duration + 480);
        update(bar, fields, count);
    }
}

// MoveEveryBar, updating the fields written together or one by one.
void MoveBars(cVPlnDB* doc, bool together) {
    IDocumentViewModel* vm = doc->VPlnDB_SchedViewModel();
    ASSERT_NE(vm, nullptr);
    MoveEveryBar(doc, [&](UInt bar, const Int* fields, Long count) {
        if (together)
            vm->updateCalculationsForModifiedValues(bar, kBarsFile, fields, count);
        else
            for (Long i = 0; i < count; ++i)
                vm->updateCalculationsForModifiedValue(bar, kBarsFile, UInt(fields[i]));
    });
}

}  // namespace

TEST(FormulaUpdate, FieldsUpdatedTogetherGiveTheValuesOfFieldsUpdatedOneByOne) {
    RetainPointer<cVPlnDB> together = Schedule(), oneByOne = Schedule();
    ASSERT_TRUE(together && oneByOne);
    const std::vector<std::string> before = Values(together.get());
    ASSERT_EQ(before, Values(oneByOne.get()));
    MoveBars(together.get(), true);
    MoveBars(oneByOne.get(), false);
    const std::vector<std::string> after = Values(together.get());
    EXPECT_EQ(after, Values(oneByOne.get()));
    // The formulas did run: some calculated value of the bars (costs, totals) changed besides
    // the dates written.
    size_t changed = 0;
    for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
        if (after[i] == before[i]) continue;
        const std::string field = after[i].substr(0, after[i].find('/', 2));
        if (field != "1/6" && field != "1/7" && field != "1/8" && field != "1/9" && field != "1/10")
            ++changed;
    }
    EXPECT_GT(changed, 0u);
}

namespace {

// As MoveBars together, through the document while it holds its bar fields (as a pass does):
// the fields that no formula uses are passed over there.
void MoveBarsHeld(cVPlnDB* doc) {
    doc->holdBarFields(true);
    MoveEveryBar(doc, [&](UInt bar, const Int* fields, Long count) {
        doc->updateCalculationsForModifiedFields(bar, fields, count);
    });
    doc->holdBarFields(false);
}

// Writes each bar's start float and updates that field alone through the document, held or not.
void SetStartFloats(cVPlnDB* doc, Double add, bool held) {
    const Int fields[] = {41};
    cFileObj* bars = doc->DB_File(kBarsFile);
    for (UInt bar = 1; bar != 0 && bar <= bars->File_Highest_RecID(); ++bar) {
        if (bars->File_Record_Free(bar, nullptr)) continue;
        doc->setStartFloat(bar, Double(bar) + add);
        if (held)
            doc->updateCalculationsForModifiedFields(bar, fields, 1);
        else if (IDocumentViewModel* vm = doc->VPlnDB_SchedViewModel())
            vm->updateCalculationsForModifiedValues(bar, kBarsFile, fields, 1);
    }
}

}  // namespace

TEST(FormulaUpdate, FieldsUpdatedWhileTheBarFieldsAreHeldGiveTheValuesOfTheViewModelsUpdate) {
    RetainPointer<cVPlnDB> held = Schedule(), plain = Schedule();
    ASSERT_TRUE(held && plain);
    ASSERT_EQ(Values(held.get()), Values(plain.get()));
    MoveBarsHeld(held.get());
    MoveBars(plain.get(), true);
    EXPECT_EQ(Values(held.get()), Values(plain.get()));
}

// The assignments' updates of one field of a resource, every resource's through the one row kept
// while the bar fields are held and through a row of its own each without the hold, leave the same
// values, with the bars moved between the rounds.
TEST(FormulaUpdate, AssignmentUpdatesThroughAKeptRowGiveTheValuesOfRowsOfTheirOwn) {
    RetainPointer<cVPlnDB> held = Schedule(), plain = Schedule();
    ASSERT_TRUE(held && plain);
    ASSERT_EQ(Values(held.get()), Values(plain.get()));
    const std::vector<std::string> before = Values(held.get());
    for (cVPlnDB* doc : {held.get(), plain.get()}) {
        const bool hold = doc == held.get();
        if (hold) doc->holdBarFields(true);
        MoveEveryBar(doc, [](UInt, const Int*, Long) {});
        cFileObj* resources = doc->DB_File(kResourcesFile);
        ASSERT_NE(resources, nullptr);
        for (int round = 0; round < 2; ++round) {
            for (UInt r = 1; r != 0 && r <= resources->File_Highest_RecID(); ++r) {
                if (resources->File_Record_Free(r, nullptr)) continue;
                for (UInt field : {7, 8}) {
                    doc->VPlnDB_Manually_Update_Aff_RsrcFld(r, kResourcesFile, field);
                    doc->VPlnDB_Manually_Update_For_Aff_RsrcFld(r, kResourcesFile, field);
                }
            }
            MoveEveryBar(doc, [](UInt, const Int*, Long) {});
        }
        if (hold) doc->holdBarFields(false);
    }
    const std::vector<std::string> after = Values(held.get());
    EXPECT_EQ(after, Values(plain.get()));
    EXPECT_NE(after, before);
}

// A formula that comes to use a field no formula used before, while the fields are held, is
// updated from then on; one made between two holds as well.
TEST(FormulaUpdate, AFormulaMadeWhileTheBarFieldsAreHeldIsUpdated) {
    RetainPointer<cVPlnDB> held = Schedule(), plain = Schedule();
    ASSERT_TRUE(held && plain);
    const std::string startFloat = Name(held.get(), 41);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "made during the hold" : "made between holds");
        const UInt formula = UInt(1733 + round);
        const std::string text = "[" + startFloat + "] * " + std::to_string(round + 2);
        held->holdBarFields(true);
        SetStartFloats(held.get(), 0.5, true);
        if (round == 1) held->holdBarFields(false);
        ASSERT_EQ(pkgtest::SetBarsFormula(held.get(), formula, text), 0);
        if (round == 1) held->holdBarFields(true);
        SetStartFloats(held.get(), 1.5, true);
        held->holdBarFields(false);

        SetStartFloats(plain.get(), 0.5, false);
        ASSERT_EQ(pkgtest::SetBarsFormula(plain.get(), formula, text), 0);
        SetStartFloats(plain.get(), 1.5, false);
        const std::vector<std::string> values = Values(held.get());
        EXPECT_EQ(values, Values(plain.get()));
        // The formula holds twice (three times) the last start float written.
        const rValue v = held->DB_Fld(kBarsFile, formula)->Fld_Get_Value(1, false);
        ASSERT_EQ(v.empty() ? 0 : v.size, 8);
        Double d = 0;
        std::memcpy(&d, v.bytes(), 8);
        EXPECT_EQ(d, 2.5 * (round + 2));
    }
}

namespace {

RetainPointer<cVPlnDB> ScheduleOf(ScheduleShape shape, Long bars, uint32_t seed) {
    ScheduleGeneratorOptions options;
    options.shape = shape;
    options.bars = bars;
    options.seed = seed;
    RetainPointer<cVPlnDB> doc = ScheduleGenerator(options).build();
    if (!BuiltInContentHost_Get()) return doc;
    BuiltInContentHost_Get()->buildScheduleViewModel(*doc);
    BuiltInContentHost_Get()->buildResourceViewModel(*doc);
    const std::string start = Name(doc.get(), 6), finish = Name(doc.get(), 8), duration = Name(doc.get(), 10),
                      lateFinish = Name(doc.get(), 35), totalFloat = Name(doc.get(), 43);
    EXPECT_EQ(pkgtest::SetBarsFormula(doc.get(), 1730, "[" + finish + "] - [" + start + "]"), 0);
    EXPECT_EQ(
        pkgtest::SetBarsFormula(doc.get(), 1731, "[" + Name(doc.get(), 1730) + "] + [" + duration + "]"), 0);
    EXPECT_EQ(pkgtest::SetBarsFormula(doc.get(), 1732, "[" + lateFinish + "] - [" + finish + "]"), 0);
    EXPECT_EQ(
        pkgtest::SetBarsFormula(doc.get(), 1733, "[" + totalFloat + "] + [" + Name(doc.get(), 1731) + "]"),
        0);
    if (IDocumentViewModel* vm = doc->VPlnDB_SchedViewModel()) vm->calculateSchedule();
    return doc;
}

// Moves every bar's dates and floats, and hands update the fields written: sets of fields that
// differ from bar to bar, a few often and many once (more sets than a hold keeps steps of).
template <typename Update>
void MoveEveryBarVaried(cVPlnDB* doc, Update update) {
    static constexpr Int kFields[] = {6, 7, 8, 9, 10, 29, 30, 33, 35, 40, 41, 43, 44};
    constexpr Long kCount = Long(sizeof kFields / sizeof kFields[0]);
    cFileObj* bars = doc->DB_File(kBarsFile);
    for (UInt bar = 1; bar != 0 && bar <= bars->File_Highest_RecID(); ++bar) {
        if (bars->File_Record_Free(bar, nullptr)) continue;
        rMoment start, finish, lateFinish;
        Double duration = 0, totalFloat = 0;
        doc->getRevisedStartMoment(bar, start);
        doc->getRevisedFinishMoment(bar, finish);
        doc->getLateFinishMoment(bar, lateFinish);
        doc->getRevisedDuration(bar, duration);
        doc->getTotalFloat(bar, totalFloat);
        if (start.isEmpty() || finish.isEmpty() || IS_NilD(duration)) continue;
        doc->setRevisedStartMoment(bar, rMoment(start.day + Long(bar % 3), start.minute));
        doc->setRevisedFinishMoment(bar, rMoment(finish.day + 2, finish.minute));
        doc->setRevisedDuration(bar, duration + 480);
        if (!lateFinish.isEmpty())
            doc->setLateFinishMoment(bar, rMoment(lateFinish.day + 1, lateFinish.minute));
        doc->setTotalFloat(bar, IS_NilD(totalFloat) ? Double(bar) : totalFloat + 1);
        // Every third bar one of four common sets; the others a set of their own.
        const uint32_t pick = bar % 3 == 0 ? (0x1fffu >> (bar % 4)) : (bar * 2654435761u) >> 19;
        Int fields[kCount];
        Long count = 0;
        for (Long i = 0; i < kCount; ++i)
            if ((pick >> i) & 1) fields[count++] = kFields[i];
        if (count > 0) update(bar, fields, count);
    }
}

}  // namespace

// A pass's updates while the bar fields are held run the steps the first bar of each set of
// fields took: on varied documents, with formulas that use each other, the values are those of
// the view model's update bar by bar, also when a formula is added to a field already used
// part way through a hold.
TEST(FormulaUpdate, UpdatesRunFromTheStepsOfAHoldGiveTheValuesOfTheUsualUpdate) {
    struct Case {
        ScheduleShape shape;
        Long bars;
        uint32_t seed;
    } cases[] = {
        {ScheduleShape::kChainsOfTen, 90, 7},
        {ScheduleShape::kNetwork, 120, 11},
        {ScheduleShape::kNetworkWithResources, 150, 23},
        {ScheduleShape::kSingleChain, 40, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shape " << int(c.shape) << ", " << c.bars << " bars, seed " << c.seed);
        RetainPointer<cVPlnDB> held = ScheduleOf(c.shape, c.bars, c.seed),
                               plain = ScheduleOf(c.shape, c.bars, c.seed);
        ASSERT_TRUE(held && plain);
        ASSERT_EQ(Values(held.get()), Values(plain.get()));
        const std::vector<std::string> before = Values(held.get());
        IDocumentViewModel* vm = plain->VPlnDB_SchedViewModel();
        ASSERT_NE(vm, nullptr);
        const std::string added = "[" + Name(held.get(), 1730) + "] * 3";
        for (int round = 0; round < 2; ++round) {
            // In the second round a formula comes to use a formula field that one used already.
            UInt addedAt = 0;
            held->holdBarFields(true);
            MoveEveryBarVaried(held.get(), [&](UInt bar, const Int* fields, Long count) {
                held->updateCalculationsForModifiedFields(bar, fields, count);
                if (round == 1 && addedAt == 0 && bar >= UInt(c.bars / 2)) {
                    addedAt = bar;
                    EXPECT_EQ(pkgtest::SetBarsFormula(held.get(), 1734, added), 0);
                }
            });
            held->holdBarFields(false);
            MoveEveryBarVaried(plain.get(), [&](UInt bar, const Int* fields, Long count) {
                vm->updateCalculationsForModifiedValues(bar, kBarsFile, fields, count);
                if (bar == addedAt) {
                    EXPECT_EQ(pkgtest::SetBarsFormula(plain.get(), 1734, added), 0);
                }
            });
            if (round == 1) {
                EXPECT_NE(addedAt, 0u);
            }
            EXPECT_EQ(Values(held.get()), Values(plain.get())) << "round " << round;
        }
        EXPECT_NE(Values(held.get()), before);
    }
}
