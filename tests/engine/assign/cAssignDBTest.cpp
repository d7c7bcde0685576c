/*
 * Checks that the assignment store keeps two linked indexes in step: a bar's table holds its
 * assignments in order, and a resource's table holds lines that name a bar and a position in that
 * bar's table. The tests change the store through adds, inserts, removals and work edits, then
 * read the result back from both sides. The fake document supplies bars, resources and rates, and
 * it logs the updates and removals the store reports to it. Schedules take two steps, first the
 * calculation for a bar and then the one without arguments that merges the loads of the resources.
 * The last tests write the store to a stream and read it back, from whole, cut, foreign-order and
 * damaged images.
 */
#include "engine/assign/cAssignDB.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/obj/RetainPointer.h"
#include "engine/CalendarFixture.h"
#include "engine/assign/cAssignment.h"
#include "engine/support/FakeEngineDocument.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// Copies: the lines are packed, and EXPECT_EQ binds references.
Long PositionOf(const cRsrcAssTbl* t, Long line) { return t->RsrcAssTbl_RsrcAssTL(line).position; }
UInt BarOf(const cRsrcAssTbl* t, Long line) { return t->RsrcAssTbl_RsrcAssTL(line).bar; }

// Bars 1 to 3 from Monday 8:00 and resources 1 to 4 on the standard calendar.
class AssignDBTest : public ::testing::Test {
protected:
    // Gives the bars a duration of one day, which is 480 working minutes on the standard calendar.
    // Tests that pass NilD as work rely on that figure, so a change here moves their expected
    // numbers.
    void SetUp() override {
        for (UInt b = 1; b <= 3; ++b) {
            doc.bar(b).revisedStart = At(kMonday, 8);
            doc.bar(b).revisedDuration = 1;
        }
        for (UInt r = 1; r <= 4; ++r) doc.resource(r).calendar = 1;
    }
    cAssignDB& store() { return *doc.store(); }
    // Takes the bar first, while addAssignment takes the resource first. The pair must exist,
    // because the result of getAssignment is dereferenced unchecked.
    Double work(Long bar, Long resource) { return store().getAssignment(bar, resource)->getWorkMinutes(); }
    // Every assignment is named by the line of its resource's table that names its bar, with its position.
    void expectIndexesInStep() {
        // Walks from the bar side: for position i of a bar, the resource's line for that bar must
        // hold the same i. A bar without assignments has no table, so t is null and the inner loop
        // is skipped. Positions count from 1, and a findBar result of 0 means that no line names
        // the bar. A failing ASSERT leaves this helper only, and the calling test goes on.
        for (UInt b = 1; b <= 3; ++b) {
            const cBarAssTbl* t = store().getAssignedResources(b);
            for (Long i = 1; t && i <= t->countAssignments(); ++i) {
                const cAssignment* a = t->getAssignmentByPosition(i);
                const cRsrcAssTbl* rt = store().getAssignedTasks(a->getResourceID());
                ASSERT_NE(rt, nullptr);
                const Long line = rt->findBar(b);
                ASSERT_NE(line, 0);
                EXPECT_EQ(PositionOf(rt, line), i);
            }
        }
    }
    FakeEngineDocument doc;
};

// The three refused adds are a repeated pair, resource 0 and bar 70000. They return null and must
// leave the counts and the 480 minutes of the first add as they were.
TEST_F(AssignDBTest, AddsEachResourceToABarOnce) {
    ASSERT_NE(store().addAssignment(1, 1, 480, 1), nullptr);
    EXPECT_EQ(store().addAssignment(1, 1, 60, 1), nullptr);
    EXPECT_EQ(store().addAssignment(0, 1, 60, 1), nullptr);
    EXPECT_EQ(store().addAssignment(2, 70000, 60, 1), nullptr);
    EXPECT_EQ(store().countResourcesAssigned(1), 1);
    EXPECT_EQ(store().countTasksAssigned(1), 1);
    EXPECT_EQ(work(1, 1), 480);
    EXPECT_TRUE(store().hasAssignment(1, 1));
    EXPECT_FALSE(store().hasAssignment(2, 1));
    EXPECT_EQ(store().getAssignmentPosition(1, 1), 1);
    // A miss has two answers. Bar 1 has a table that lacks resource 2, which gives NilL, while bar
    // 2 has no assignments at all, which gives 0. Callers that test for one value alone would
    // misread the other.
    EXPECT_EQ(store().getAssignmentPosition(1, 2), NilL);
    EXPECT_EQ(store().getAssignmentPosition(2, 1), 0);
    // One entry for four calls: a refused add reports nothing to the document.
    EXPECT_EQ(doc.updatesOf("assign"), (std::vector<FakeUpdate>{{"assign", 1, 1, 0, 0}}));
}

// Traces one total of 480 through an add and a removal. The third resource gets an equal part, 480
// / 3 = 160, and the other 320 minutes are split in the old ratio of 300 to 180, giving 200 and
// 120.
TEST_F(AssignDBTest, AnEffortDrivenBarKeepsItsTotalWork) {
    doc.bar(1).effortDriven = true;
    store().addAssignment(1, 1, 300, 1);
    store().addAssignment(2, 1, 180, 1);
    store().addAssignment(3, 1, NilD, 1);
    EXPECT_DOUBLE_EQ(work(1, 1), 200);
    EXPECT_DOUBLE_EQ(work(1, 2), 120);
    EXPECT_DOUBLE_EQ(work(1, 3), 160);
    EXPECT_DOUBLE_EQ(store().getTaskWorkMinutes(1), 480);
    // The 160 minutes go back by the share of the work still held: 200 + 160 * 200 / 320 = 300 and
    // 120 + 160 * 120 / 320 = 180.
    store().removeAssignment(3, 1);
    EXPECT_DOUBLE_EQ(work(1, 1), 300);
    EXPECT_DOUBLE_EQ(work(1, 2), 180);
    EXPECT_DOUBLE_EQ(store().getTaskWorkMinutes(1), 480);
    expectIndexesInStep();

    // Without the effort-driven flag the removed work is not handed on, so the 300 minutes of
    // resource 1 leave with it and 180 remain.
    doc.bar(1).effortDriven = false;
    store().removeAssignment(1, 1);
    EXPECT_DOUBLE_EQ(store().getTaskWorkMinutes(1), 180);
    expectIndexesInStep();
}

// The others holding no work leave nothing to spread the removed work by, and no quotient of
// 0 by 0 may reach their work.
TEST_F(AssignDBTest, EffortDrivenRulesNeverDivideByZero) {
    doc.bar(1).effortDriven = true;
    store().addAssignment(1, 1, 0, 1);
    store().addAssignment(2, 1, 0, 1);
    store().addAssignment(3, 1, 90, 1);
    // Removing the 90 minutes leaves a remaining total of 0, so the shares would be 0 / 0. The 90
    // minutes are dropped instead, and the comparisons with 0 would also fail on a NaN, which
    // equals nothing.
    store().removeAssignment(3, 1);
    EXPECT_EQ(work(1, 1), 0);
    EXPECT_EQ(work(1, 2), 0);
    // A total of 0 is divided equally.
    store().setTaskWorkMinutes(1, 100);
    EXPECT_EQ(work(1, 1), 50);
    EXPECT_EQ(work(1, 2), 50);
    // A bar whose work is all 0 takes a newcomer without splitting.
    store().setTaskWorkMinutes(1, 0);
    store().addAssignment(4, 1, NilD, 1);
    EXPECT_FALSE(std::isnan(work(1, 4)));
    EXPECT_EQ(work(1, 1), 0);
}

// The work passed is NilD, so it has to come from the bar. Two days give 2 * 480 = 960 minutes.
// Eight hours of bar work give 480 minutes, and spread over those two days that is an effort of
// 480 / 960 = 0.5, in place of the 1 that was passed. With a duration of 0 or none there is
// nothing to divide by, and the effort stays 1.
TEST_F(AssignDBTest, TheFirstAssignmentTakesTheBarsWorkOrDuration) {
    struct Case {
        const char* name;
        Double duration, work, workMinutes, effort;
    } cases[] = {
        {"duration only", 2, NilD, 960, 1.0},
        {"work of 8 hours over 2 days", 2, 8, 480, 0.5},
        {"work on a bar of no duration", 0, 8, 480, 1.0},
        {"no duration", NilD, NilD, 0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.bar(2).revisedDuration = c.duration;
        doc.bar(2).work = c.work;
        const cAssignment* a = store().addAssignment(1, 2, NilD, 1);
        ASSERT_NE(a, nullptr);
        EXPECT_DOUBLE_EQ(a->getWorkMinutes(), c.workMinutes);
        EXPECT_DOUBLE_EQ(a->getPercentEffort(), c.effort);
        // Empties the bar so that the next case again adds a first assignment; a later one follows
        // a different rule, shown below.
        store().clearAssignedResources(2);
    }
    // A second resource takes the bar's duration at full effort.
    doc.bar(2).revisedDuration = 1;
    doc.bar(2).work = 2;
    store().addAssignment(1, 2, NilD, 1);
    // One day is 480 minutes. Neither the 2 hours of bar work nor the effort of 0.5 passed here
    // reduces it.
    EXPECT_DOUBLE_EQ(store().addAssignment(2, 2, NilD, 0.5)->getWorkMinutes(), 480);
}

// The current total is 300 + 100 = 400, so setting 400 changes nothing and must not report an
// update. Setting 800 doubles both parts and keeps their ratio of 3 to 1.
TEST_F(AssignDBTest, SettingABarsWorkScalesItsAssignments) {
    store().addAssignment(1, 1, 300, 1);
    store().addAssignment(2, 1, 100, 1);
    const size_t updates = doc.updates.size();
    store().setTaskWorkMinutes(1, 400);
    EXPECT_EQ(doc.updates.size(), updates);
    store().setTaskWorkMinutes(1, 800);
    EXPECT_EQ(work(1, 1), 600);
    EXPECT_EQ(work(1, 2), 200);
    // Bar 3 has no assignments, so there is nothing to scale, and the call must not create a table
    // for it.
    store().setTaskWorkMinutes(3, 800);
    EXPECT_FALSE(store().hasResourcesAssigned(3));
}

// A table exists only while it has lines. Bar 1 loses its only assignment and its table, while
// resource 1 keeps its own because of bar 2. Without a table the sums differ by side: a bar's work
// is NilD and a resource's work is 0.
TEST_F(AssignDBTest, RemovingTheLastAssignmentDropsBothTables) {
    store().addAssignment(1, 1, 300, 1);
    store().addAssignment(1, 2, 60, 1);
    store().removeAssignment(1, 1);
    EXPECT_EQ(store().getAssignedResources(1), nullptr);
    EXPECT_EQ(store().getTaskWorkMinutes(1), NilD);
    ASSERT_NE(store().getAssignedTasks(1), nullptr);
    EXPECT_EQ(store().getResourceWorkMinutes(1), 60);
    store().clearAssignedTasks(1);
    EXPECT_EQ(store().getAssignedTasks(1), nullptr);
    EXPECT_EQ(store().getResourceWorkMinutes(1), 0);
    EXPECT_FALSE(store().hasAssignments());
    // Removing what is not there does nothing.
    store().removeAssignment(1, 1);
    // Resource 2 and bar 3 have never had a table here, so this covers a removal where both
    // lookups find nothing.
    store().removeAssignment(2, 3);
}

// Removing position 1 moves the later assignments down, so the positions stored in the tables of
// resources 2 and 3 must drop by one as well.
TEST_F(AssignDBTest, PositionsFollowInsertionsAndRemovals) {
    store().addAssignment(1, 1, 10, 1);
    store().addAssignment(2, 1, 20, 1);
    store().addAssignment(3, 1, 30, 1);
    store().removeAssignment(1, 1);
    expectIndexesInStep();
    // The second argument is the position in the bar's table. Inserting at 1 turns the order 2, 3
    // into 4, 2, 3, which moves resource 3 to position 3 and renumbers the lines of both older
    // resources.
    store().AssignDB_Add_Assignment(cAssignment::createAssignment(&doc, 4, 1, 40, 1), 1, 0);
    EXPECT_EQ(store().getAssignmentByPosition(1, 1)->getResourceID(), 4);
    EXPECT_EQ(store().getAssignmentPosition(1, 3), 3);
    expectIndexesInStep();
    // A second assignment of a resource on the bar is refused.
    store().AssignDB_Add_Assignment(cAssignment::createAssignment(&doc, 4, 1, 40, 1), 0, 0);
    EXPECT_EQ(store().countResourcesAssigned(1), 3);
    store().clearAssignedResources(1);
    EXPECT_FALSE(store().hasAssignments());
    // Clearing from the bar side must also remove the lines on the resource side, or the resources
    // would go on naming a bar that no longer holds them.
    for (UInt r = 1; r <= 4; ++r) EXPECT_EQ(store().getAssignedTasks(r), nullptr);
}

// While the flag is set, a removal hands the document the assignment with its place in both
// tables. Resource 2 is second on bar 1, and bar 1 is on the first line of resource 2, hence
// positions 2 and 1. The removed assignment must stay readable after it has left the store.
TEST_F(AssignDBTest, RecordsRemovedAssignmentsWhileAsked) {
    store().addAssignment(1, 1, 10, 1);
    store().addAssignment(2, 1, 20, 1);
    store().addAssignment(2, 2, 30, 1);
    doc.recordingReassignments = true;
    store().removeAssignment(2, 1);
    ASSERT_EQ(doc.removed.size(), 1u);
    EXPECT_EQ(doc.removed[0].assignment->getResourceID(), 2);
    EXPECT_EQ(doc.removed[0].assignment->getWorkMinutes(), 20);
    EXPECT_EQ(doc.removed[0].barPosition, 2);
    EXPECT_EQ(doc.removed[0].resourcePosition, 1);
    // Resource 3 was never on bar 1, so no record is made.
    store().removeAssignment(3, 1);
    EXPECT_EQ(doc.removed.size(), 1u);
}

// Bar 1 is complete and bar 2 is at 40 percent, so the two assignments of resource 1 part ways
// when the last argument of setCost is true.
TEST_F(AssignDBTest, CostsAreFrozenOnlyOnCompletedBarsWhenAsked) {
    doc.resource(1).standardRate = {1.0, 60, 2};
    store().addAssignment(1, 1, 60, 1);
    store().addAssignment(1, 2, 60, 1);
    doc.bar(1).percentComplete = 100;
    doc.bar(2).percentComplete = 40;
    // Freezes the assignment on the unfinished bar beforehand. The next call with true must
    // therefore release it as well as freeze the one on bar 1.
    store().getAssignment(2, 1)->setCost(5);
    store().setCost(1, 5, true);
    EXPECT_TRUE(store().getAssignment(1, 1)->isStandardRateFrozen());
    EXPECT_FALSE(store().getAssignment(2, 1)->isStandardRateFrozen());
    // With false the percentage no longer matters, and the assignment on bar 2 is frozen too.
    store().setCost(1, 5, false);
    EXPECT_TRUE(store().getAssignment(2, 1)->isStandardRateFrozen());
    // The resource now costs 2 a minute, but both assignments hold the frozen rate of 1, so the
    // total is 60 + 60 = 120. After clearCost they follow the resource again and the total is 2 *
    // 120 = 240.
    doc.resource(1).standardRate = {2.0, 120, 2};
    EXPECT_DOUBLE_EQ(store().getTotalResourceCost(1), 120);
    store().clearCost(1, 5);
    EXPECT_DOUBLE_EQ(store().getTotalResourceCost(1), 240);
    EXPECT_DOUBLE_EQ(store().getTotalTaskCost(1), 120);
    EXPECT_EQ(store().getTotalTaskCost(3), 0);
}

// The resource sums the store keeps between queries are, to the last bit, those of a fresh
// sum over the resource's lines in order, through adds at the end and in between, removals,
// edits of work and frozen costs and changes of the resource's own rates.
TEST_F(AssignDBTest, KeptResourceTotalsEqualAFreshSum) {
    // Sums from zero in line order. The order matters, since adding doubles in another order can
    // round differently and the comparison below is exact.
    auto fresh = [&](UInt r, bool cost) {
        Double total = 0.0;
        const cRsrcAssTbl* t = store().getAssignedTasks(r);
        for (Long i = 1; t && i <= t->mNumLines; ++i)
            if (const cAssignment* a = store().getAssignment(BarOf(t, i), r))
                total += cost ? a->getTotalCost() : a->getWorkMinutes();
        return total;
    };
    constexpr UInt kResources = 3, kBarCount = 60;
    // Rates with tenths and thirds have no exact binary form, so the cost sums round and a
    // different order of adding can show.
    for (UInt r = 1; r <= kResources; ++r) doc.resource(r).standardRate = {0.1 * r + 1.0 / 3.0, 1, 2};
    for (UInt b = 4; b <= kBarCount; ++b) doc.bar(b).revisedStart = At(kMonday, 8);
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, whose unsigned overflow wraps by
    // definition. The shift drops the low bits, which repeat in short cycles in such generators
    // and would make the choice of step too regular.
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 600; ++step) {
        const UInt r = UInt(next(kResources) + 1), b = UInt(next(kBarCount) + 1);
        // Work that sums with rounding: thirds and tenths of odd sizes.
        const Double w = 1e3 * Double(next(1000)) / 3.0 + 0.1 * Double(next(7));
        // Three of the eight values fall to the default and add, against one that removes, so the
        // tables tend to fill up.
        switch (next(8)) {
        case 0:
            store().removeAssignment(r, b);
            break;
        case 1:
            if (!store().getAssignment(b, r))
                store().AssignDB_Add_Assignment(cAssignment::createAssignment(&doc, r, b, w, 1), 0,
                                                Long(next(4) + 1));
            break;
        case 2:
            // The edit goes through the assignment and not through a method of the store, and the
            // kept sum must still notice it. The freeze in case 4 works the same way.
            if (cAssignment* a = store().getAssignment(b, r)) a->setWorkMinutes(w);
            break;
        case 3:
            // Changes the cost of the resource's unfrozen assignments without any call to the
            // store or to an assignment.
            doc.resource(r).standardRate = {w / 7e3, 1, 2};
            break;
        case 4:
            if (cAssignment* a = store().getAssignment(b, r)) a->setCost(5);
            break;
        default:
            store().addAssignment(r, b, w, 1);
            break;
        }
        // Checks all three resources, not just the one changed, so that a sum gone stale elsewhere
        // is reported at the step that caused it.
        for (UInt q = 1; q <= kResources; ++q) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", resource " << q);
            // Asked twice: the kept sum must hand out what it summed.
            for (int ask = 0; ask < 2; ++ask) {
                EXPECT_EQ(store().getResourceWorkMinutes(q), fresh(q, false));
                EXPECT_EQ(store().getTotalResourceCost(q), fresh(q, true));
            }
        }
    }
    // Guards the test itself: with almost empty tables the sums would have few terms and the
    // comparisons would prove little.
    EXPECT_GT(store().countTasksAssigned(1), 5);
}

// The first call reaches resources 1 and 2, which share bar 1, and the second reaches bars 1 and
// 2, which share resource 1. The call that passes 2 first adds no entry. The log is cleared
// beforehand because the adds report updates too.
TEST_F(AssignDBTest, PassesFieldChangesAcrossAssignments) {
    store().addAssignment(1, 1, 10, 1);
    store().addAssignment(2, 1, 10, 1);
    store().addAssignment(1, 2, 10, 1);
    doc.updates.clear();
    store().updateCalculationValue(1, 1, 7, 8);
    store().updateCalculationsForModifiedValue(7, 1, 1, 22);
    store().updateCalculationValue(2, 1, 7, 8);
    EXPECT_EQ(doc.updates, (std::vector<FakeUpdate>{{"aff-rsrc", 1, 0, 7, 8},
                                                    {"aff-rsrc", 2, 0, 7, 8},
                                                    {"for-aff-bar", 1, 0, 1, 22},
                                                    {"for-aff-bar", 2, 0, 1, 22}}));
}

// Bar 2's 240 minutes at effort 0.5 take 480 minutes of Monday, the same hours as bar 1's work.
// The merged load of resource 1 is therefore 480 + 240 = 720 minutes and still ends at 17:00.
TEST_F(AssignDBTest, ScheduleCalculationsLayWorkAndMergeResourceLoads) {
    store().addAssignment(1, 1, 480, 1);
    store().addAssignment(1, 2, 240, 0.5);
    store().addAssignment(2, 2, 480, 1);
    for (UInt b = 1; b <= 2; ++b) store().performScheduleCalculations(b);
    // Must follow the calls for the bars, since it merges the schedules they have laid.
    store().performScheduleCalculations();
    const WorkSchedule& load = store().getResourceIndex()->getResourceWorkSchedule(1);
    EXPECT_EQ(load.calculateWorkMinutes(At(kMonday, 0), At(kTuesday, 0)), 720);
    rMoment f;
    load.getFinishDate(f);
    EXPECT_EQ(f, At(kMonday, 17));
    EXPECT_TRUE(store().getResourceIndex()->getResourceWorkSchedule(3).getWorkScheduleTable().empty());

    // Dates entered for bar 2: its work is fitted to them once, keeping the effort.
    doc.bar(2).revisedFinish = At(kTuesday, 17);
    store().setTaskAttributeFixed(2, cAssignDB::kTaskDatesFixed);
    // Setting the attribute only leaves a mark. The work changes at the next calculation for the
    // bar, which fits it and clears the mark: Monday 8:00 to Tuesday 17:00 is 960 working minutes,
    // so effort 0.5 gives 480 and effort 1 gives 960.
    EXPECT_EQ(store().getAssignedResources(2)->getPendingMark(), cBarAssTbl::kFitWorkToDates);
    store().performScheduleCalculations(2);
    EXPECT_DOUBLE_EQ(work(2, 1), 480);
    EXPECT_DOUBLE_EQ(work(2, 2), 960);
    EXPECT_EQ(store().getAssignedResources(2)->getPendingMark(), cBarAssTbl::kNothingPending);
    doc.bar(2).revisedFinish = At(kFriday, 17);
    // No mark is pending now, so the finish on Friday is not used to refit the work; five days at
    // full effort would have given 2400.
    store().performScheduleCalculations(2);
    EXPECT_DOUBLE_EQ(work(2, 2), 960);
}

// Compares both indexes, including the positions that link them, and the laid schedules. The
// counts are asserted first so that the lookups by position are valid in both stores. Equality is
// exact, as a stored double must come back unchanged.
void ExpectSameStore(const cAssignDB& a, const cAssignDB& b) {
    for (UInt bar = 1; bar <= 3; ++bar) {
        SCOPED_TRACE(bar);
        ASSERT_EQ(a.countResourcesAssigned(bar), b.countResourcesAssigned(bar));
        for (Long i = 1; i <= a.countResourcesAssigned(bar); ++i) {
            const cAssignment* x = a.getAssignmentByPosition(bar, i);
            const cAssignment* y = b.getAssignmentByPosition(bar, i);
            EXPECT_EQ(x->getResourceID(), y->getResourceID());
            EXPECT_EQ(x->getWorkMinutes(), y->getWorkMinutes());
            EXPECT_EQ(x->getPercentEffort(), y->getPercentEffort());
            EXPECT_EQ(x->getWorkSchedule().getWorkScheduleTable(),
                      y->getWorkSchedule().getWorkScheduleTable());
        }
    }
    for (UInt r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(a.countTasksAssigned(r), b.countTasksAssigned(r));
        for (Long i = 1; i <= a.countTasksAssigned(r); ++i) {
            EXPECT_EQ(BarOf(a.getAssignedTasks(r), i), BarOf(b.getAssignedTasks(r), i));
            EXPECT_EQ(PositionOf(a.getAssignedTasks(r), i), PositionOf(b.getAssignedTasks(r), i));
        }
        EXPECT_EQ(a.getResourceIndex()->getResourceWorkSchedule(r).getWorkScheduleTable(),
                  b.getResourceIndex()->getResourceWorkSchedule(r).getWorkScheduleTable());
    }
}

TEST_F(AssignDBTest, RoundTripsThroughAStream) {
    store().addAssignment(1, 1, 480, 1);
    store().addAssignment(3, 1, 240, 0.5);
    store().addAssignment(3, 3, 60, 1);
    // Lays the schedules before saving, or the comparison of schedule tables would only match
    // empty ones. Bar 2 has no assignments and must pass through this too.
    for (UInt b = 1; b <= 3; ++b) store().performScheduleCalculations(b);
    store().performScheduleCalculations();
    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(store().Obj_ApndTo_RWBf(w.get()), 0);
    const std::vector<char> bytes = Written(w.get());
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
    auto back = RetainPointer<cAssignDB>::Adopt(static_cast<cAssignDB*>(s->RWBf_Get_Obj(new cAssignDB)));
    ASSERT_TRUE(back);
    // The store was read without a document, so setDocument has to hand it on to the assignments
    // inside, which the next line checks.
    back->setDocument(&doc);
    EXPECT_EQ(back->getAssignmentByPosition(1, 2)->getDocument(), &doc);
    ExpectSameStore(store(), *back);
    // Every cut of the image fails cleanly.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        SCOPED_TRACE(n);
        // The cuts start with an empty image and advance by 7 bytes, a step that does not line up
        // with fields of 2, 4 or 8 bytes, so some of them end inside a number.
        auto cut = RetainPointer<cExpRWBf>::Adopt(
            StreamOver(std::vector<char>(bytes.begin(), bytes.begin() + long(n)), false));
        EXPECT_EQ(cut->RWBf_Get_Obj(new cAssignDB), nullptr);
    }
}

// A store written on a big-endian machine: bar 2 has one assignment of resource 1, whose table
// is of version 1 (no schedule); line 1 of the bar index is empty.
TEST_F(AssignDBTest, ReadsAStoreInTheOtherByteOrder) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big);
        // Writes the same values in either byte order, so the checks below hold for both passes.
        ImageBytes img(big);
        img.version(big ? MachineType_Mac : MachineType_Native).i16(1);
        img.i16(1).i32(2).i32(0).i32(0x01000000).i16(1).i32(1);
        // The assignment record names resource 1 and bar 2, with its three frozen flags off and
        // its costs at 0.
        img.header(701).i16(2).i16(1).i16(2).u8(0).u8(0).u8(0).f64(0).f64(0).f64(0).i16(0).f64(0).f64(0).i16(
            0);
        // The contour: 480 minutes of work at effort 1, as a single range from minute 0 to 480.
        img.i16(2).f64(480).f64(1).i16(1).i32(1).i16(1).f64(0).f64(480).f64(1).i32(NilL);
        img.i16(1).i32(0);
        // The resource's table has one line, which names bar 2 at position 1, matching the place
        // of the assignment in the bar's table.
        img.i16(1).i32(1).i32(7).i16(1).i32(1).i16(2).i32(1);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
        // This store gets its document before reading, so the assignments it reads must know the
        // document without a later setDocument.
        auto back = RetainPointer<cAssignDB>::Adopt(new cAssignDB(&doc));
        ASSERT_EQ(back->Obj_GetFrom_RWBf(s.get()), 0);
        EXPECT_EQ(back->getAssignedResources(1), nullptr);
        ASSERT_EQ(back->countResourcesAssigned(2), 1);
        EXPECT_EQ(back->getAssignment(2, 1)->getWorkMinutes(), 480);
        EXPECT_EQ(back->getAssignment(2, 1)->getDocument(), &doc);
        ASSERT_EQ(back->countTasksAssigned(1), 1);
        EXPECT_EQ(BarOf(back->getAssignedTasks(1), 1), 2);
        EXPECT_EQ(PositionOf(back->getAssignedTasks(1), 1), 1);
        EXPECT_TRUE(back->getResourceIndex()->getResourceWorkSchedule(1).getWorkScheduleTable().empty());
        EXPECT_EQ(back->getResourceWorkMinutes(1), 480);
    }
}

// A count of -1 is negative and 70000 does not fit in 16 bits. A count of 1000 fits, but the image
// ends right after it, so the read runs out of data. In these cases the read must return an error
// and leave the store empty.
TEST(AssignDB, RefusesDamagedCounts) {
    struct Case {
        long long count;
    } cases[] = {{-1}, {70000}, {1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ImageBytes img(true);
        img.version(MachineType_Mac).i16(1).i16(1).i32(c.count);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
        auto store = RetainPointer<cAssignDB>::Adopt(new cAssignDB);
        EXPECT_NE(store->Obj_GetFrom_RWBf(s.get()), 0);
        EXPECT_FALSE(store->hasAssignments());
    }
}

}  // namespace
