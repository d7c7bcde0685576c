/*
 * Checks a single assignment apart from the store: how its work, effort and dates determine one
 * another, what it costs, and how it is saved. An assignment starts with a contour in working
 * minutes, scheduleWork lays that contour on a calendar, and the period and date tests then change
 * the laid work. Costs and rates are read from the resource until the assignment freezes its own,
 * so many tests change the resource afterwards to see which value wins. The stream tests read back
 * current records and hand-built images of the current and the older version.
 */
#include "engine/assign/cAssignment.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "engine/CalendarFixture.h"
#include "engine/support/FakeEngineDocument.h"
#include "support/ByteImage.h"
#include "support/ScriptedPrompts.h"

namespace {

using ZOV::RetainPointer;

std::string Text(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

// A resource 1 on the standard calendar and a bar 1 from Monday 8:00.
class AssignmentTest : public ::testing::Test {
protected:
    // The resource needs its calendar for more than scheduling: a rate given as text is refused
    // once the calendar is NilL, as the rate test shows.
    void SetUp() override {
        doc.resource(1).calendar = 1;
        doc.bar(1).revisedStart = At(kMonday, 8);
    }
    // Makes a separate assignment of resource 1 on bar 1 without adding it to the document's
    // store. What the resource holds at the time of the call matters to the cost tests.
    RetainPointer<cAssignment> make(Double work, Double effort) {
        return RetainPointer<cAssignment>::Adopt(cAssignment::createAssignment(&doc, 1, 1, work, effort));
    }
    FakeEngineDocument doc;
};

// The length of the single range is work divided by effort: 480 / 0.5 = 960 and 480 / 2 = 240.
// These are minutes of duration counted from 0, not moments on a calendar.
TEST_F(AssignmentTest, ANewAssignmentSpreadsItsWorkByItsEffort) {
    struct Case {
        Double work, effort, finish;
    } cases[] = {{480, 1.0, 480}, {480, 0.5, 960}, {480, 2.0, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effort);
        auto a = make(c.work, c.effort);
        const WorkRangeTable& t = a->getWorkContour().getWorkContourTable();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].getStartDurationMinute(), 0);
        EXPECT_EQ(t[0].getFinishDurationMinute(), c.finish);
        EXPECT_EQ(t[0].getPercentEffort(), c.effort);
        EXPECT_EQ(a->getWorkContourType(), kFlatContour);
    }
}

TEST_F(AssignmentTest, TheFixedCostFollowsTheResourceUntilItDiffers) {
    doc.resource(1).fixedCost = 100;
    auto a = make(480, 1);
    EXPECT_EQ(a->getFixedCost(true), 100);
    // Setting the value the resource already has does not freeze it, so the assignment goes on
    // following the resource. A different value, such as 50, does freeze it.
    a->setFixedCost(100);
    EXPECT_FALSE(a->isFixedCostFrozen());
    a->setFixedCost(50);
    EXPECT_TRUE(a->isFixedCostFrozen());
    EXPECT_EQ(a->getFixedCost(true), 50);
    doc.resource(1).fixedCost = 70;
    EXPECT_EQ(a->getFixedCost(true), 50);
    a->clearCost(cAssignment::kFixedCostField);
    EXPECT_EQ(a->getFixedCost(true), 70);
    // setCost freezes the value in force, here the 70 taken from the resource, so it survives when
    // the resource's cost becomes nil.
    a->setCost(cAssignment::kFixedCostField);
    doc.resource(1).fixedCost = NilD;
    EXPECT_EQ(a->getFixedCost(true), 70);
    a->clearCost(cAssignment::kFixedCostField);
    // With nothing frozen and a nil cost on the resource, the argument decides the answer: false
    // passes the nil through and true turns it into 0 for use in sums.
    EXPECT_EQ(a->getFixedCost(false), NilD);
    EXPECT_EQ(a->getFixedCost(true), 0);
    // Each change of the cost refreshes the bar's and resource's dependent fields.
    EXPECT_EQ(doc.updatesOf("assign").size(), 2u);
}

// At effort 1.5 the 480 minutes take 480 / 1.5 = 320 minutes, so 320 are regular work and 160 are
// overtime. At a rate of 2 the overtime costs 320, and the total is 10 + 320 + 320 = 650, which
// the table writes as 10 + 480 + 480 / 3. Without an overtime rate those 160 minutes are paid at
// the standard rate.
TEST_F(AssignmentTest, TotalCostPaysOvertimeAboveFullEffort) {
    // 60 an hour is 1 a minute; 120 an hour for overtime.
    doc.resource(1).standardRate = {1.0, 60.0, UnitsManager::kWorkHours};
    doc.resource(1).fixedCost = 10;
    struct Case {
        const char* name;
        Double work, effort;
        rRsrcRateData overtime;
        Double cost;
    } cases[] = {
        {"full effort", 480, 1.0, {2.0, 120.0, 2}, 10 + 480},
        {"overtime at double rate", 480, 1.5, {2.0, 120.0, 2}, 10 + 480 + 480.0 / 3},
        {"no overtime rate", 480, 1.5, {NilD, 0, 0}, 10 + 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.resource(1).overtimeRate = c.overtime;
        auto a = make(c.work, c.effort);
        // Uses a tolerance because the split by 1.5 may round.
        EXPECT_NEAR(a->getTotalCost(), c.cost, 1e-9);
    }
    // Nil work counts as no work, which leaves the fixed cost of 10.
    auto nilWork = make(NilD, 1.0);
    EXPECT_EQ(nilWork->getTotalCost(), 10);
}

TEST_F(AssignmentTest, RatesFreezeAndFollowChangedUnits) {
    doc.resource(1).standardRate = {1.0, 60.0, UnitsManager::kWorkHours};
    auto a = make(480, 1);
    rRsrcRateData same{1.0, 60.0, 2};
    // The call succeeds although nothing is frozen: a rate equal to the resource's own is accepted
    // without cutting the link to it.
    EXPECT_TRUE(a->setStandardRate(same));
    EXPECT_FALSE(a->isStandardRateFrozen());
    // A rate per work day follows the length of the work day.
    EXPECT_TRUE(a->setStandardRate({0.5, 240.0, UnitsManager::kWorkDays}));
    EXPECT_TRUE(a->isStandardRateFrozen());
    // The rate of 240 a day is 0.5 a minute for a day of 8 hours, or 480 minutes. With 4 hours it
    // becomes 240 / 240 = 1. The rate per minute is brought up to date by
    // recalculateResourceRates, while the amount per day stays as entered.
    doc.setHoursPerDay(4);
    a->recalculateResourceRates();
    EXPECT_DOUBLE_EQ(a->getStandardRate(), 1.0);
    // Back to the resource's 60 an hour, which is also 1 a minute and does not depend on the
    // length of the day. A nil rate on the resource then reads as 0.
    a->clearCost(cAssignment::kStandardRateField);
    EXPECT_DOUBLE_EQ(a->getStandardRate(), 1.0);
    doc.resource(1).standardRate = {NilD, 0, 0};
    EXPECT_EQ(a->getStandardRate(), 0);

    // The unit is part of the text and must come back with it, the amount being shown with two
    // decimals.
    cStr text("90/d");
    ASSERT_TRUE(AssignmentUtils::SetOvertimeRate(a.get(), text));
    EXPECT_TRUE(a->isOvertimeRateFrozen());
    cStr back;
    AssignmentUtils::GetStandardOvertimeString(a.get(), back);
    EXPECT_EQ(Text(back), "90.00/d");
    // Text that is not a rate is refused, and so is a plain number once the resource has no
    // calendar.
    EXPECT_FALSE(AssignmentUtils::SetStandardRate(a.get(), cStr("lots")));
    doc.resource(1).calendar = NilL;
    EXPECT_FALSE(AssignmentUtils::SetStandardRate(a.get(), cStr("5")));
}

// A start at 6:00 moves to 8:00, the first working moment on the standard calendar. The 480
// minutes end at 17:00 and not at 16:00, since an hour of that span is not worked.
TEST_F(AssignmentTest, LaysItsWorkOnTheResourceOrBarCalendar) {
    auto a = make(480, 1);
    a->scheduleWork(At(kMonday, 6));
    rMoment s, f;
    a->getWorkSchedule().getStartDate(s);
    a->getWorkSchedule().getFinishDate(f);
    EXPECT_EQ(s, At(kMonday, 8));
    EXPECT_EQ(f, At(kMonday, 17));
    // The bar ignores resource calendars and works round the clock.
    doc.bar(1).ignoreResourceCalendars = true;
    doc.bar(1).taskCalendar = 2;
    // The second call replaces the schedule laid before. On the round-the-clock calendar the work
    // starts at 6:00 and runs 8 hours without a break, to 14:00.
    a->scheduleWork(At(kMonday, 6));
    a->getWorkSchedule().getFinishDate(f);
    EXPECT_EQ(f, At(kMonday, 14));
}

// Here the dates are given and the work gives way. Monday to Tuesday holds 960 working minutes,
// half of which is 480, so the first fit changes nothing. Monday to Friday holds 2400, which gives
// 1200.
TEST_F(AssignmentTest, FitsItsWorkToDatesKeepingItsEffort) {
    auto a = make(480, 0.5);
    a->scheduleWork(At(kMonday, 8));
    a->scheduleWorkForDates(At(kMonday, 8), At(kTuesday, 17));
    // Two working days at half effort.
    EXPECT_DOUBLE_EQ(a->getWorkMinutes(), 480);
    a->scheduleWorkForDates(At(kMonday, 8), At(kFriday, 17));
    EXPECT_DOUBLE_EQ(a->getWorkMinutes(), 1200);
    EXPECT_DOUBLE_EQ(a->getPercentEffort(), 0.5);
}

// The work of 960 minutes fills Monday and Tuesday. Elapsed-day period 1 is Monday, so period 0
// lies before the schedule and period 5, Friday, lies after it. Despite the method's name, the 240
// passed is work in minutes for the period.
TEST_F(AssignmentTest, WorkTypedIntoAPeriod) {
    ScriptedPrompts prompts;
    auto a = make(960, 1);
    a->scheduleWork(At(kMonday, 8));
    struct Case {
        const char* name;
        Long unit, period;
        cAssignment::PeriodWork result;
    } cases[] = {
        {"a day before the schedule", UnitsManager::kElapsedDays, 0, cAssignment::PeriodWork::kNoWorkTime},
        {"a day after it", UnitsManager::kElapsedDays, 5, cAssignment::PeriodWork::kNoWorkTime},
        {"the first day", UnitsManager::kElapsedDays, 1, cAssignment::PeriodWork::kSet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one assignment. The two refused ones come first and must leave it
        // unchanged, or the total checked below would not be 720.
        EXPECT_EQ(a->setPercentEffort(c.unit, c.period, 240, true), c.result);
    }
    // The first day's 480 working minutes now hold 240.
    EXPECT_EQ(a->getWorkContourType(), kCustomContour);
    // Monday's 240 plus Tuesday's untouched 480. One day now differs from the other, so the
    // contour is no longer flat and becomes a custom one.
    EXPECT_DOUBLE_EQ(a->getWorkMinutes(), 720);
    EXPECT_TRUE(prompts.shown.empty());

    // Work on a milestone asks first; declining is a cancel and changes nothing.
    doc.bar(1).milestoneStyle = true;
    doc.bar(1).styleId = 9;
    doc.currentBarStyle = 4;
    // One answer for each of the two calls below: the first cancels and the second goes ahead.
    prompts.cancelAnswers = {true, false};
    EXPECT_EQ(a->setPercentEffort(UnitsManager::kElapsedDays, 1, 60, true),
              cAssignment::PeriodWork::kCancelled);
    EXPECT_EQ(doc.bar(1).styleId, 9);
    EXPECT_DOUBLE_EQ(a->getWorkMinutes(), 720);
    // Once accepted, the bar takes the document's current style, 4 in place of 9, and Monday's 240
    // minutes become 60, so the total is 60 + 480 = 540.
    EXPECT_EQ(a->setPercentEffort(UnitsManager::kElapsedDays, 1, 60, true), cAssignment::PeriodWork::kSet);
    EXPECT_EQ(doc.bar(1).styleId, 4);
    EXPECT_DOUBLE_EQ(a->getWorkMinutes(), 540);
    // The question is asked again on the second call, since a cancelled one leaves the bar a
    // milestone.
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"cancel 801/108", "cancel 801/108"}));
}

// Monday's 480 minutes read as 8.00 hours. Period 6 counts from Monday as 1 and so falls on
// Saturday, where the text is a row of stars and not 0.00, which keeps a day without working time
// apart from a day without work.
TEST_F(AssignmentTest, PeriodTexts) {
    auto a = make(480, 1);
    a->scheduleWork(At(kMonday, 8));
    cStr text;
    AssignmentUtils::GetAllocationString(a.get(), UnitsManager::kElapsedDays, 1, text);
    EXPECT_EQ(Text(text), "8.00");
    // Saturday has no working time.
    AssignmentUtils::GetAllocationString(a.get(), UnitsManager::kElapsedDays, 6, text);
    EXPECT_EQ(Text(text), "***");
    AssignmentUtils::GetWorkString(a.get(), UnitsManager::kWorkDays, text);
    // The same 480 minutes in work days of 8 hours: 480 / 480 = 1.
    EXPECT_EQ(Text(text), "1.00");
    AssignmentUtils::GetTotalCostString(a.get(), text);
    // The resource has no rates or fixed cost in this test, and the total is still shown as a
    // number.
    EXPECT_EQ(Text(text), "0.00");
}

// Compares without a tolerance, since saving and duplicating must keep the doubles as they are.
// The fixed cost is asked for with false so that a nil is compared as a nil and not as 0. The
// document is not compared, so callers check it themselves.
void ExpectSame(const cAssignment& a, const cAssignment& b) {
    EXPECT_EQ(a.getResourceID(), b.getResourceID());
    EXPECT_EQ(a.getBarID(), b.getBarID());
    EXPECT_EQ(a.isFixedCostFrozen(), b.isFixedCostFrozen());
    EXPECT_EQ(a.isStandardRateFrozen(), b.isStandardRateFrozen());
    EXPECT_EQ(a.isOvertimeRateFrozen(), b.isOvertimeRateFrozen());
    EXPECT_EQ(a.getFixedCost(false), b.getFixedCost(false));
    EXPECT_EQ(a.getStandardRate(), b.getStandardRate());
    EXPECT_EQ(a.getOvertimeRate(), b.getOvertimeRate());
    EXPECT_EQ(a.getWorkMinutes(), b.getWorkMinutes());
    EXPECT_EQ(a.getPercentEffort(), b.getPercentEffort());
    EXPECT_EQ(a.getWorkContourType(), b.getWorkContourType());
    EXPECT_EQ(a.getWorkContour().getWorkContourTable(), b.getWorkContour().getWorkContourTable());
    EXPECT_EQ(a.getWorkSchedule().getWorkScheduleTable(), b.getWorkSchedule().getWorkScheduleTable());
}

// Gives the assignment values that differ from those of a new one: a bell contour, three frozen
// costs and a laid schedule. A field lost on the way would then show as a difference.
TEST_F(AssignmentTest, RoundTripsThroughAStreamAndADuplicate) {
    auto a = make(600, 0.75);
    a->setWorkContourType(kBellContour);
    a->setFixedCost(25);
    a->setStandardRate({2.0, 120.0, 2});
    // The rate per minute agrees with the rate per unit: 1440 for a day of 480 minutes is 3.
    a->setOvertimeRate({3.0, 1440.0, 4});
    a->scheduleWork(At(kMonday, 8));
    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(a->Obj_ApndTo_RWBf(w.get()), 0);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(w.get()), false));
    auto back = RetainPointer<cAssignment>::Adopt(cAssignment::createAssignment(&doc, s.get()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getDocument(), &doc);
    ExpectSame(*a, *back);
    auto copy = RetainPointer<cAssignment>::Adopt(a->duplicate(&doc));
    ASSERT_TRUE(copy);
    ExpectSame(*a, *copy);
    // A cut record gives no assignment.
    std::vector<char> cut = Written(w.get());
    // Half of the record ends before all its fields are read. The result must be null and not an
    // assignment filled in part.
    cut.resize(cut.size() / 2);
    auto sc = RetainPointer<cExpRWBf>::Adopt(StreamOver(cut, false));
    EXPECT_EQ(cAssignment::createAssignment(&doc, sc.get()), nullptr);
}

// A record of the current version written on a big-endian machine.
TEST_F(AssignmentTest, ReadsARecordInTheOtherByteOrder) {
    ImageBytes img(true);
    // Resource 3, bar 4, then the flags for a frozen fixed cost, standard rate and overtime rate
    // as 1, 0, 1, and the fixed cost of 12.5. Mixed flags show that the reader does not swap them.
    img.version(MachineType_Mac).header(701).i16(2).i16(3).i16(4).u8(1).u8(0).u8(1).f64(12.5);
    // The standard rate and then the overtime rate, with the amount per minute, the amount per
    // unit and the unit for both.
    img.f64(0.5).f64(30).i16(2).f64(1).f64(480).i16(4);
    // The contour holds 240 minutes as one range of 480 at effort 0.5. The next line adds a laid
    // range from 1000 to 1480, which has the same length.
    img.i16(2).f64(240).f64(0.5).i16(1).i32(1).i16(1).f64(0).f64(480).f64(0.5).i32(NilL);
    img.i16(1).i32(1).i16(1).f64(1000).f64(1480).f64(0.5).i32(0);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    auto a = RetainPointer<cAssignment>::Adopt(cAssignment::createAssignment(&doc, s.get()));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getResourceID(), 3);
    EXPECT_EQ(a->getBarID(), 4);
    EXPECT_TRUE(a->isFixedCostFrozen());
    EXPECT_FALSE(a->isStandardRateFrozen());
    EXPECT_TRUE(a->isOvertimeRateFrozen());
    EXPECT_EQ(a->getFixedCost(false), 12.5);
    rRsrcRateData ot;
    a->getOvertimeRate(ot);
    EXPECT_EQ(ot.ratePerMinute, 1.0);
    EXPECT_EQ(ot.ratePerUnit, 480);
    EXPECT_EQ(ot.unit, 4);
    EXPECT_EQ(a->getWorkMinutes(), 240);
    EXPECT_EQ(a->getWorkContour().getWorkContourTable(), (WorkRangeTable{WorkRange(0, 480, 0.5, NilL)}));
    EXPECT_EQ(a->getWorkSchedule().getWorkScheduleTable(), (WorkRangeTable{WorkRange(1000, 1480, 0.5, 0)}));
}

// The older layout keeps an effort but no work, contour or schedule, so the work reads as 0, the
// contour as flat and the schedule as empty. If an allocation list follows, the stored effort of
// 0.25 is ignored in favour of 1, and the list is kept with its unit, including the nil entry in
// its middle.
TEST_F(AssignmentTest, ReadsRecordsOfTheOlderVersion) {
    struct Case {
        const char* name;
        bool withList;
    } cases[] = {{"with a legacy allocation list", true}, {"without one", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool big : {false, true}) {
            ImageBytes img(big);
            img.version(big ? MachineType_Mac : MachineType_Native).header(701).i16(1).i16(3).i16(4);
            img.f64(0.25).u8(1).u8(0).u8(0).u8(0).f64(0).f64(NilD).f64(0).i16(0).f64(NilD).f64(0).i16(0);
            if (c.withList)
                img.i32(1).i16(0).i16(3).i32(3).i32(60).i32(NilL).i32(120);
            else
                img.i32(0);
            auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
            auto a = RetainPointer<cAssignment>::Adopt(cAssignment::createAssignment(&doc, s.get()));
            ASSERT_TRUE(a);
            EXPECT_EQ(a->getWorkMinutes(), 0);
            EXPECT_EQ(a->getWorkContourType(), kFlatContour);
            if (c.withList) {
                EXPECT_EQ(a->getPercentEffort(), 1.0);
                EXPECT_EQ(a->getLegacyAllocationUnit(), 3);
                EXPECT_EQ(a->getLegacyAllocations(), (std::vector<Long>{60, NilL, 120}));
            } else {
                EXPECT_EQ(a->getPercentEffort(), 0.25);
                EXPECT_TRUE(a->getLegacyAllocations().empty());
            }
            EXPECT_TRUE(a->getWorkSchedule().getWorkScheduleTable().empty());
        }
    }
}

// An old record's effort that the contour's reader would refuse once saved is not taken: the
// record keeps the new contour's full effort and saves into a record that reads back.
TEST_F(AssignmentTest, AnOldRecordsUnusableEffortIsNotTaken) {
    // Negative, not-a-number and infinite values. A plain test for less than zero would let the
    // last two kinds through, because comparisons with NaN are false.
    const Double efforts[] = {-1.0, std::numeric_limits<Double>::quiet_NaN(),
                              std::numeric_limits<Double>::infinity(), -0.5};
    for (Double effort : efforts) {
        SCOPED_TRACE(testing::Message() << "effort " << effort);
        for (bool big : {false, true}) {
            ImageBytes img(big);
            img.version(big ? MachineType_Mac : MachineType_Native).header(701).i16(1).i16(3).i16(4);
            img.f64(effort).u8(1).u8(0).u8(0).u8(0).f64(0).f64(NilD).f64(0).i16(0).f64(NilD).f64(0).i16(0);
            img.i32(0);
            auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
            auto a = RetainPointer<cAssignment>::Adopt(cAssignment::createAssignment(&doc, s.get()));
            ASSERT_TRUE(a);
            EXPECT_EQ(a->getPercentEffort(), 1.0);
            auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
            // Saving writes the current layout, and reading that back proves that the replaced
            // effort is acceptable there. ExpectSame would also fail on a NaN that had been kept,
            // since NaN does not equal itself.
            ASSERT_EQ(a->Obj_ApndTo_RWBf(w.get()), 0);
            auto again = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(w.get()), false));
            auto back = RetainPointer<cAssignment>::Adopt(cAssignment::createAssignment(&doc, again.get()));
            ASSERT_TRUE(back);
            ExpectSame(*a, *back);
        }
    }
}

}  // namespace
