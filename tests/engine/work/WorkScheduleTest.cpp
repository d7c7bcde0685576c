/*
 * Checks how contours become schedules, tables of pieces in absolute calendar minutes, and what
 * can be done with them afterwards. A calendar lays a contour forward from a start or backward
 * from a finish, and a schedule merges, shortens, measures and streams the result. One table of
 * damaged piece lists serves both the reader and the merge, so the two are held to the same idea
 * of a walkable list. The last tests check the limits on how far a layout may walk.
 */
#include "engine/work/WorkSchedule.h"

#include <limits>
#include <random>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "engine/CalendarFixture.h"
#include "support/ByteImage.h"

namespace {

// One expected or input row. Start and finish are mostly absolute minutes as Abs() gives them, and
// ordinal tells which contour segment the piece came from, or NilL for none.
struct WorkSchedulePiece {
    Double start, finish, effort;
    Long ordinal;
};

// Stops at a size mismatch before indexing; the calling test still goes on.
void ExpectPieces(const WorkRangeTable& t, std::initializer_list<WorkSchedulePiece> expected) {
    ASSERT_EQ(t.size(), expected.size());
    size_t i = 0;
    for (const WorkSchedulePiece& p : expected) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        EXPECT_DOUBLE_EQ(t[i].getStartDurationMinute(), p.start);
        EXPECT_DOUBLE_EQ(t[i].getFinishDurationMinute(), p.finish);
        EXPECT_DOUBLE_EQ(t[i].getPercentEffort(), p.effort);
        EXPECT_EQ(t[i].getOrdinal(), p.ordinal);
        ++i;
    }
}

// Absolute minute, counting 1440 to the day: Abs(2, 8, 30) is 2880 + 510 = 3390.
Double Abs(Long day, int hour, int minute = 0) { return Double(day) * 1440 + hour * 60 + minute; }

WorkContour WorkScheduleFlat(Double work, Double effort) {
    WorkContour c;
    c.setPercentEffort(effort);
    c.setWorkMinutes(work);
    return c;
}

// A schedule holding the given pieces, merged into an empty one (which copies them).
WorkSchedule Schedule(std::initializer_list<WorkSchedulePiece> pieces) {
    WorkRangeTable t;
    for (const WorkSchedulePiece& p : pieces) t.emplace_back(p.start, p.finish, p.effort, p.ordinal);
    WorkSchedule s;
    // scheduleMoreWork turns away lists that isWalkable rejects, so pieces passed to this helper
    // must be in order and finite, or the schedule comes back empty.
    s.scheduleMoreWork(t);
    return s;
}

// Checks that pieces touch without holes or overlaps, that none runs backwards, and that their
// work adds up. The tolerance absorbs the rounding of fractional boundaries. An empty table passes
// only when the expected work is about 0.
void ExpectContiguousWork(const WorkRangeTable& t, Double work) {
    Double sum = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        sum += t[i].calculateWorkMinutes();
        if (i) {
            EXPECT_DOUBLE_EQ(t[i].getStartDurationMinute(), t[i - 1].getFinishDurationMinute());
        }
        EXPECT_LE(t[i].getStartDurationMinute(), t[i].getFinishDurationMinute());
    }
    EXPECT_NEAR(sum, work, 1e-6);
}

}  // namespace

TEST_F(CalendarTest, LaysAContourOnWorkingTime) {
    // The same table is passed to each layout below; a layout replaces what the table held.
    WorkRangeTable t;
    // The lunch hour splits the day. It becomes a piece of effort 0 with ordinal NilL, while both
    // working halves keep ordinal 0 because they come from the same contour segment.
    standard().scheduleWorkFromStart(At(kMonday, 8), WorkScheduleFlat(480, 1.0), t);
    ExpectPieces(t, {{Abs(kMonday, 8), Abs(kMonday, 12), 1, 0},
                     {Abs(kMonday, 12), Abs(kMonday, 13), 0, NilL},
                     {Abs(kMonday, 13), Abs(kMonday, 17), 1, 0}});
    standard().scheduleWorkFromFinish(At(kMonday, 17), WorkScheduleFlat(480, 1.0), t);
    ExpectPieces(t, {{Abs(kMonday, 8), Abs(kMonday, 12), 1, 0},
                     {Abs(kMonday, 12), Abs(kMonday, 13), 0, NilL},
                     {Abs(kMonday, 13), Abs(kMonday, 17), 1, 0}});
    // Half effort over the weekend from a non-working start.
    standard().scheduleWorkFromStart(At(kFriday, 18), WorkScheduleFlat(60, 0.5), t);
    ExpectPieces(t, {{Abs(kNextMonday, 8), Abs(kNextMonday, 10), 0.5, 0}});
    // Mirror image: going backward from before the working day, the finish moves to Friday 17:00.
    standard().scheduleWorkFromFinish(At(kNextMonday, 7), WorkScheduleFlat(60, 0.5), t);
    ExpectPieces(t, {{Abs(kFriday, 15), Abs(kFriday, 17), 0.5, 0}});
    // Zero work: one empty piece at the moment itself.
    standard().scheduleWorkFromStart(At(kMonday, 6), WorkContour(), t);
    ExpectPieces(t, {{Abs(kMonday, 6), Abs(kMonday, 6), 0, NilL}});
    standard().scheduleWorkFromFinish(At(kMonday, 6), WorkContour(), t);
    ExpectPieces(t, {{Abs(kMonday, 6), Abs(kMonday, 6), 0, NilL}});
    // An empty moment lays nothing and also clears the piece left by the call before.
    standard().scheduleWorkFromStart(rMoment(), WorkScheduleFlat(60, 1), t);
    EXPECT_TRUE(t.empty());
}

TEST_F(CalendarTest, LaysEveryShapeBothWays) {
    for (Long type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        WorkContour c = WorkScheduleFlat(3000, 0.75);
        c.setWorkContourType(type);
        // Taken from the contour, because calendar breaks split segments, so the laid tables can
        // have more pieces than there are segments.
        const size_t segments = c.getWorkContourTable().size();
        WorkRangeTable fwd, bwd;
        night().scheduleWorkFromStart(At(kMonday, 12), c, fwd);
        night().scheduleWorkFromFinish(At(kFriday + 14, 12), c, bwd);
        ExpectContiguousWork(fwd, 3000);
        ExpectContiguousWork(bwd, 3000);
        // Noon is not working time on the night calendar: the forward layout waits until 23:00,
        // and the backward one falls back to 8:00 the same day.
        EXPECT_EQ(fwd.front().getStartDurationMinute(), Abs(kMonday, 23));
        EXPECT_EQ(bwd.back().getFinishDurationMinute(), Abs(kFriday + 14, 8));
        // Forward ordinals count up from the first segment, backward ones from the last.
        EXPECT_EQ(fwd.back().getOrdinal(), Long(segments - 1));
        EXPECT_EQ(bwd.front().getOrdinal(), Long(segments - 1));
        EXPECT_EQ(bwd.back().getOrdinal(), 0);
    }
}

TEST_F(CalendarTest, LaysACustomContourWithGapsFromItsFinish) {
    WorkContour c = WorkScheduleFlat(480, 1.0);
    c.setPercentEffort(0, 240, 0.5);
    c.setPercentEffort(600, 700, 1.0);
    WorkRangeTable fwd, bwd;
    allDay().scheduleWorkFromStart(At(kMonday, 0), c, fwd);
    // With every minute working, calendar minutes equal duration minutes. The contour is 700
    // minutes long, so a finish at 11:40 makes the backward layout cover exactly the span of the
    // forward one.
    allDay().scheduleWorkFromFinish(At(kMonday, 700 / 60, 700 % 60), c, bwd);
    ASSERT_EQ(fwd.size(), bwd.size());
    for (size_t i = 0; i < fwd.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fwd[i].getStartDurationMinute(), bwd[i].getStartDurationMinute());
        EXPECT_EQ(fwd[i].getFinishDurationMinute(), bwd[i].getFinishDurationMinute());
        // Ordinals are left out of the comparison, since the two directions number the segments
        // from opposite ends.
        EXPECT_EQ(fwd[i].getPercentEffort(), bwd[i].getPercentEffort());
    }
    ExpectContiguousWork(bwd, c.getWorkMinutes());
}

TEST(WorkSchedule, DatesDurationsAndPercentages) {
    WorkSchedule empty;
    // Starts out non-empty, so the checks below prove that an empty schedule really clears the
    // moment it is given.
    rMoment m(1, 1);
    empty.getStartDate(m);
    EXPECT_TRUE(m.isEmpty());
    empty.getFinishDate(m);
    EXPECT_TRUE(m.isEmpty());
    empty.calculateDateAtPercentComplete(50, m);
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(empty.calculateDurationMinutes(), 0);
    EXPECT_EQ(empty.calculateWorkMinutes(At(kMonday, 0), At(kMonday, 10)), 0);
    // There is no piece to cut, so nothing is added either.
    empty.setShorterDurationMinutes(10);
    EXPECT_TRUE(empty.getWorkScheduleTable().empty());

    WorkSchedule s = Schedule({{480, 720, 1, 0}, {720, 780, 0, NilL}, {780, 1020, 1, 0}});
    // Duration counts working pieces only: 240 + 240, without the 60 minutes of lunch.
    EXPECT_EQ(s.calculateDurationMinutes(), 480);
    const struct {
        // Percentages run over working minutes. 25 percent of 480 is 120, which is minute 600; 50
        // percent is 240, which falls at the end of the morning, minute 720, and not after lunch
        // at 780.
        Double percent;
        rMoment at;
    } cases[] = {{50, rMoment(0, 720)}, {100, rMoment(0, 1020)}, {0, rMoment(0, 480)}, {25, rMoment(0, 600)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        s.calculateDateAtPercentComplete(c.percent, m);
        EXPECT_EQ(m, c.at);
    }
    // 600 to 720 and 780 to 900 count, and the lunch between them does not.
    EXPECT_EQ(s.calculateDurationMinutes(rMoment(0, 600), rMoment(0, 900)), 120 + 120);
    EXPECT_EQ(s.calculateWorkMinutes(rMoment(0, 0), rMoment(0, 1440)), 480);
    EXPECT_EQ(s.calculateWorkMinutes(rMoment(0, 1020), rMoment(0, 1440)), 0);

    WorkSchedule midnight = Schedule({{Abs(kMonday, 20), Abs(kTuesday, 0), 1, 0}});
    midnight.getFinishDate(m);
    // A finish at midnight is given as minute 1440 of the day that ends, not minute 0 of the next,
    // so the finish date stays on the last day worked.
    EXPECT_EQ(m, rMoment(kMonday, 1440));
    midnight.getStartDate(m);
    EXPECT_EQ(m, At(kMonday, 20));
}

TEST(WorkSchedule, MergesOverlappingLists) {
    WorkSchedule s = Schedule({{600, 900, 0.5, 4}});
    WorkRangeTable more{WorkRange(480, 720, 1.0, 2)};
    // Boundaries of both lists cut the result, and efforts add where they overlap: 1.0 + 0.5 = 1.5
    // from 600 to 720. The ordinals are dropped, even on the parts that only one list covers.
    s.scheduleMoreWork(more);
    ExpectPieces(s.getWorkScheduleTable(),
                 {{480, 600, 1.0, NilL}, {600, 720, 1.5, NilL}, {720, 900, 0.5, NilL}});

    WorkSchedule same = Schedule({{100, 200, 0.5, 0}});
    // Pieces with equal bounds become one, and the ordinal goes although both had 0.
    same.scheduleMoreWork({WorkRange(100, 200, 0.25, 0)});
    ExpectPieces(same.getWorkScheduleTable(), {{100, 200, 0.75, NilL}});

    WorkSchedule apart = Schedule({{100, 200, 1, 7}});
    // Lists that do not meet keep their pieces and ordinals; the hole between them is filled with
    // an effort-0 piece.
    apart.scheduleMoreWork({WorkRange(300, 400, 0.5, 1)});
    ExpectPieces(apart.getWorkScheduleTable(), {{100, 200, 1, 7}, {200, 300, 0, NilL}, {300, 400, 0.5, 1}});

    WorkSchedule copy;
    copy.scheduleMoreWork({WorkRange(1, 2, 1, 5)});
    ExpectPieces(copy.getWorkScheduleTable(), {{1, 2, 1, 5}});
    // An empty list leaves the schedule unchanged.
    copy.scheduleMoreWork({});
    EXPECT_EQ(copy.getWorkScheduleTable().size(), 1u);
}

TEST_F(CalendarTest, MergesTwoAssignmentsOfAResource) {
    WorkSchedule s;
    s.scheduleWorkFromStart(WorkScheduleFlat(480, 1.0), &standard(), At(kMonday, 8));
    // 240 minutes of work at 0.5 take 480 working minutes, so going backward from 17:00 this fills
    // the same Monday as the first assignment. Total work is 480 + 240 = 720.
    s.scheduleMoreWorkFromFinish(WorkScheduleFlat(240, 0.5), &standard(), At(kMonday, 17));
    ExpectPieces(s.getWorkScheduleTable(), {{Abs(kMonday, 8), Abs(kMonday, 12), 1.5, NilL},
                                            {Abs(kMonday, 12), Abs(kMonday, 13), 0, NilL},
                                            {Abs(kMonday, 13), Abs(kMonday, 17), 1.5, NilL}});
    EXPECT_EQ(s.calculateWorkMinutes(At(kMonday, 0), At(kTuesday, 0)), 720);
}

TEST(WorkSchedule, ShortensToAWorkingDuration) {
    WorkSchedule s = Schedule({{480, 720, 1, 0}, {720, 780, 0, NilL}, {780, 1020, 1, 0}});
    // The morning uses 240 of the 300 minutes, and the other 60 run from 780 to 840. Shortening
    // also resets the ordinals to NilL.
    s.setShorterDurationMinutes(300);
    ExpectPieces(s.getWorkScheduleTable(), {{480, 720, 1, NilL}, {720, 780, 0, NilL}, {780, 840, 1, NilL}});
    // Duration 0 leaves one empty piece at the old start, so the schedule keeps its start date.
    s.setShorterDurationMinutes(0);
    ExpectPieces(s.getWorkScheduleTable(), {{480, 480, 0, NilL}});
}

TEST_F(CalendarTest, WorkingMinutesForDatesAroundASchedule) {
    WorkSchedule s;
    // 240 / 0.5 = 480 working minutes, which is the whole of Tuesday from 8:00 to 17:00.
    s.scheduleWorkFromStart(WorkScheduleFlat(240, 0.5), &standard(), At(kTuesday, 8));
    // Monday's working day before the schedule counts on top of the schedule's own minutes.
    EXPECT_EQ(s.calculateDurationMinutesForDates(At(kMonday, 0), At(kTuesday, 17), &standard()), 480 + 480);
    // Without a calendar, time outside the schedule cannot be judged and only the schedule's own
    // minutes count.
    EXPECT_EQ(s.calculateDurationMinutesForDates(At(kMonday, 0), At(kTuesday, 17), nullptr), 480);
    // The same holds after the schedule: Wednesday adds its 480 minutes.
    EXPECT_EQ(s.calculateDurationMinutesForDates(At(kTuesday, 8), At(kMonday + 2, 17), &standard()),
              480 + 480);
    const WorkContour c = WorkScheduleFlat(240, 0.5);
    // The two days give 960 working minutes, and at effort 0.5 that is 480 minutes of work.
    EXPECT_EQ(s.calculateWorkMinutesForDates(c, &standard(), At(kMonday, 0), At(kTuesday, 17)), 480);
    WorkContour none;
    none.setPercentEffort(0);
    EXPECT_EQ(s.calculateWorkMinutesForDates(none, &standard(), At(kMonday, 0), At(kTuesday, 17)), 0);
}

TEST(WorkSchedule, StreamRoundTripInBothByteOrders) {
    WorkSchedule s = Schedule({{480, 720, 1, 0}, {720, 780, 0, NilL}, {780, 1020, 0.5, 3}});
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(s.write(w.get()), 0);
    // Version and piece count, then 30 bytes for each of the three pieces.
    EXPECT_EQ(w.get()->RWBf_Length(), 2 + 4 + 3 * 30);
    auto r = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
    // Filled beforehand to show that read() replaces the old pieces instead of adding to them.
    WorkSchedule back = Schedule({{1, 2, 1, 1}});
    ASSERT_EQ(back.read(r.get()), 0);
    EXPECT_EQ(back.getWorkScheduleTable(), s.getWorkScheduleTable());

    ImageBytes img(true);
    img.version(MachineType_Mac).i16(1).i32(1).i16(1).f64(10).f64(20).f64(0.5).i32(2);
    auto b = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    ASSERT_EQ(back.read(b.get()), 0);
    ExpectPieces(back.getWorkScheduleTable(), {{10, 20, 0.5, 2}});
}

namespace {

const Double kNaN = std::numeric_limits<Double>::quiet_NaN();
const Double kInf = std::numeric_limits<Double>::infinity();
// The longest span a calendar walk lays, and 100 years of working minutes.
const Double kWalk = Double(cWrkCal::kMaxWalkDays) * 1440;
const Double kCentury = 100.0 * 525600;
// The cast comes before the multiplication, so the product is formed in floating point and cannot
// overflow an integer.
const Double kLastMinute = Double(MaxL) * 1440;

// A piece list under a readable name, with the verdict expected of isWalkable().
struct DamageCase {
    const char* name;
    std::vector<WorkSchedulePiece> pieces;
    bool walkable;
};

const std::vector<DamageCase>& DamageCases() {
    // Accepted cases sit right at a limit and refused ones just past it. The longest walk passes
    // because its tail has effort 0 and adds nothing to the 100 years of work. The list on the
    // last day passes far from minute 0, so the walk is measured between the pieces, not from day
    // 0.
    static const std::vector<DamageCase> cases = {
        {"contiguous", {{480, 720, 1, 0}, {720, 780, 0, NilL}, {780, 1020, 0.5, 0}}, true},
        {"with a gap and an empty piece", {{0, 10, 1, 0}, {20, 20, 0, NilL}, {30, 40, 1, 1}}, true},
        {"the longest walk, 100 years of work", {{0, kCentury, 1, 0}, {kCentury, kWalk, 0, NilL}}, true},
        {"on the last day a moment holds", {{kLastMinute - 60, kLastMinute, 1, 0}}, true},
        {"start not a number", {{kNaN, 10, 1, 0}}, false},
        {"finish infinite", {{0, kInf, 1, 0}}, false},
        {"effort not a number", {{0, 10, kNaN, 0}}, false},
        {"negative effort", {{0, 10, -0.5, 0}}, false},
        {"negative length", {{0, 100, 1, 0}, {100, 50, 1, 1}}, false},
        {"not in order", {{100, 200, 1, 0}, {0, 50, 1, 1}}, false},
        {"overlapping", {{0, 100, 1, 0}, {50, 150, 1, 1}}, false},
        {"beyond the longest walk", {{0, 10, 1, 0}, {kWalk + 1, kWalk + 2, 0, NilL}}, false},
        {"more than 100 years of work", {{0, kCentury + 1, 1, 0}}, false},
        {"beyond the days a moment holds", {{kLastMinute, kLastMinute + 1440, 1, 0}}, false},
    };
    return cases;
}

// Fills the table directly instead of merging, so that damaged pieces reach the code under test
// unfiltered.
WorkRangeTable TableOf(const std::vector<WorkSchedulePiece>& pieces) {
    WorkRangeTable t;
    for (const WorkSchedulePiece& p : pieces) t.emplace_back(p.start, p.finish, p.effort, p.ordinal);
    return t;
}

}  // namespace

TEST(WorkSchedule, ReaderRefusesPiecesNoWalkCanFinish) {
    for (const DamageCase& c : DamageCases()) {
        for (bool big : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (big ? ", big-endian" : ", little-endian"));
            ImageBytes img(big);
            img.version(big ? MachineType_Mac : MachineType_PC);
            img.i16(1).i32(Long(c.pieces.size()));
            for (const WorkSchedulePiece& p : c.pieces)
                img.i16(1).f64(p.start).f64(p.finish).f64(p.effort).i32(p.ordinal);
            auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
            // Starts with a piece so that the refused cases show it being cleared.
            WorkSchedule schedule = Schedule({{1, 2, 1, 1}});
            const Int err = schedule.read(s.get());
            // The reader and isWalkable() must agree: a list that loads is one that can be walked.
            EXPECT_EQ(WorkSchedule::isWalkable(TableOf(c.pieces)), c.walkable);
            if (c.walkable) {
                EXPECT_EQ(err, 0);
                EXPECT_EQ(schedule.getWorkScheduleTable(), TableOf(c.pieces));
            } else {
                EXPECT_EQ(err, RWBf_Err_BadCount);
                // The error is both returned and left on the stream, so a caller that checks only
                // the stream still sees it.
                EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
                EXPECT_TRUE(schedule.getWorkScheduleTable().empty());
            }
        }
    }
    // A piece cut short leaves the schedule empty too.
    ImageBytes cut(false);
    cut.version(MachineType_PC).i16(1).i32(2).i16(1).f64(0).f64(10).f64(1).i32(0);
    // The second piece gets its full 30 bytes here and loses the last 10 below, so the data ends
    // inside its effort.
    cut.raw(std::vector<char>(30, 0));
    std::vector<char> bytes = cut.bytes();
    bytes.resize(bytes.size() - 10);
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(bytes));
    WorkSchedule schedule = Schedule({{1, 2, 1, 1}});
    EXPECT_NE(schedule.read(s.get()), 0);
    EXPECT_TRUE(schedule.getWorkScheduleTable().empty());
}

// A list that no walk can finish is merged neither into an empty schedule nor into a laid one.
TEST(WorkSchedule, MergeLeavesTheScheduleAsItWasForListsNoWalkCanFinish) {
    const WorkRangeTable own = TableOf({{0, 480, 1, 0}, {480, 540, 0, NilL}, {540, 1020, 1, 0}});
    for (const DamageCase& c : DamageCases()) {
        if (c.walkable) continue;
        SCOPED_TRACE(c.name);
        const WorkRangeTable list = TableOf(c.pieces);
        // A new capture for each case, so the count below covers this case alone.
        cBugCapture log;
        WorkSchedule empty;
        empty.scheduleMoreWork(list);
        EXPECT_TRUE(empty.getWorkScheduleTable().empty());
        WorkSchedule laid;
        laid.scheduleMoreWork(own);
        laid.scheduleMoreWork(list);
        EXPECT_EQ(laid.getWorkScheduleTable(), own);
        // One message per refused merge: one for the empty schedule and one for the laid one.
        EXPECT_EQ(log.count("nothing merged"), 2u);
    }
}

// Contiguous lists (what the calendar lays and merging makes), with empty pieces and pieces
// that start together, merge into a contiguous schedule holding the work of both; lists with
// holes between their pieces merge too, without stalling.
TEST(WorkSchedule, MergesAnyOrderedListsWithoutStalling) {
    // The standard fixes the output of mt19937, and the lists use only remainders of it, so the
    // same lists are built on every platform.
    std::mt19937 random(7);
    const auto list = [&random](bool holes) {
        WorkRangeTable t;
        Double p = Double(random() % 20);
        // Up to five pieces with lengths of 0, 5, 10 or 15 and efforts of 0, 0.5 or 1. Length 0
        // makes an empty piece that starts together with the next one unless a hole follows.
        for (unsigned k = random() % 6; k > 0; --k) {
            const Double length = Double(random() % 4) * 5, effort = Double(random() % 3) * 0.5;
            t.emplace_back(p, p + length, effort, Long(k));
            p += length + (holes ? Double(random() % 3) * 5 : 0.0);
        }
        return t;
    };
    for (bool holes : {false, true}) {
        for (int round = 0; round < 300; ++round) {
            SCOPED_TRACE(testing::Message() << (holes ? "with holes, " : "contiguous, ") << round);
            const WorkRangeTable a = list(holes), b = list(holes);
            WorkSchedule s;
            s.scheduleMoreWork(a);
            cBugCapture log;
            s.scheduleMoreWork(b);
            // A refused merge would write a line, so silence means that the second list was
            // accepted.
            EXPECT_TRUE(log.lines().empty());
            // Contiguity and total work are checked only for two non-empty contiguous lists; in
            // the other rounds it is enough that the merge ends quietly.
            if (holes || a.empty() || b.empty()) continue;
            Double work = 0;
            for (const WorkRange& r : a) work += r.calculateWorkMinutes();
            for (const WorkRange& r : b) work += r.calculateWorkMinutes();
            ExpectContiguousWork(s.getWorkScheduleTable(), work);
        }
    }
}

TEST(WorkRange, DebugLine) {
    cBugCapture log;
    // Fractions are cut off, not rounded: 480.7 prints as 480 and an effort of 1.5 as 1.
    WorkRange(480.7, 1020, 1.5, 0).debugPrint(false, "> ");
    EXPECT_TRUE(log.contains("> Start Minute, Finish Minute, % Effort: 480, 1020, 1"));
    WorkRange(Abs(kMonday, 8), Abs(kMonday, 17), 1, 0).debugPrint(true, "");
    EXPECT_EQ(log.lines().size(), 2u);
}

// The layouts look at every piece: a table whose last piece is in reach but whose first one
// starts far before duration minute 0 would send them walking towards the first day.
TEST_F(CalendarTest, LayoutsRefuseAContourWhoseFirstPieceIsBeyondReach) {
    WorkContour c = WorkScheduleFlat(10, 1.0);
    // Editing a contour accepts negative minutes. This piece starts more than 52560000 minutes, or
    // 100 years of 365 days, before minute 0.
    c.setPercentEffort(-53000000, -1, 1.0);
    // Makes sure that the last piece is still within reach, so that only the first one can be the
    // reason for the refusal.
    ASSERT_EQ(c.getWorkContourTable().back().getFinishDurationMinute(), 10);
    WorkRangeTable fwd, bwd;
    allDay().scheduleWorkFromStart(At(kMonday, 0), c, fwd);
    allDay().scheduleWorkFromFinish(At(kMonday, 12), c, bwd);
    EXPECT_TRUE(fwd.empty());
    EXPECT_TRUE(bwd.empty());
}

// A walk covers at most cWrkCal::kMaxWalkDays of dates, however little each date works.
TEST_F(CalendarTest, LayoutsAndAmountsStopAtTheLongestWalk) {
    cWrkCal& sparse = added(&cWrkCal::initStandard);
    // Only weekday 2 works, around the clock, so a layout passes seven dates for each working day
    // it uses.
    for (Int wd = 1; wd <= 7; ++wd) sparse.setStandardDay(wd, wd == 2 ? Day({{0, 1440}}) : rWrkDay());
    // Work of just over kMaxWalkDays / 7 working days, well below the 100-year amount limit.
    const Double days = Double(cWrkCal::kMaxWalkDays) / 7 + 10;
    struct Case {
        const char* name;
        Double work;
        bool laid;
    } cases[] = {{"within the walk", (days - 20) * 1440, true}, {"beyond the walk", days * 1440, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkContour contour = WorkScheduleFlat(c.work, 1.0);
        WorkRangeTable fwd, bwd;
        sparse.scheduleWorkFromStart(At(kMonday, 0), contour, fwd);
        sparse.scheduleWorkFromFinish(At(kMonday, 0), contour, bwd);
        EXPECT_EQ(!fwd.empty(), c.laid);
        EXPECT_EQ(!bwd.empty(), c.laid);
        rMoment finish, start;
        // The date functions take whole minutes, so the fraction left by the division by 7 is cut
        // off. They must stop at the same limit as the layouts.
        EXPECT_EQ(sparse.finishFromStart(At(kMonday, 0), int64_t(c.work), finish), c.laid);
        EXPECT_EQ(sparse.startFromFinish(At(kMonday, 0), int64_t(c.work), start), c.laid);
        // On refusal the result moment stays empty, matching the false that was returned.
        EXPECT_EQ(finish.isEmpty(), !c.laid);
        EXPECT_EQ(start.isEmpty(), !c.laid);
    }
}
