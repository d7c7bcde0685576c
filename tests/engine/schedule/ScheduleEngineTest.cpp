#include "engine/schedule/ScheduleEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "engine/CalendarFixture.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/WrkCalChainScope.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleCalculators.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/schedule/TaskInfo.h"
#include "engine/support/FakeEngineDocument.h"

namespace {

// Monday 6 January 2025 and the days after it.
constexpr Long kMon = 16443, kTue = kMon + 1, kWed = kMon + 2, kThu = kMon + 3, kFri = kMon + 4,
               kSat = kMon + 5;
constexpr Long kWeek = 7;
constexpr Long kWD = 480;

class ScheduleTest : public ::testing::Test {
protected:
    void SetUp() override { doc.projects[std::wstring()].start = At(kMon, 8); }

    FakeBar& task(UInt id, Double days) {
        FakeBar& b = doc.bar(id);
        b.revisedDuration = days;
        return b;
    }
    ScheduleResult run() {
        ScheduleResult r = engine.calculate();
        EXPECT_TRUE(r.ok) << r.reason;
        return r;
    }
    // The bars in the order the pass entered them (the task table from last to first).
    std::vector<UInt> enteredOrder() const {
        std::vector<UInt> order;
        for (const auto& [field, bar] : doc.reported)
            if (field == 44) order.push_back(bar);
        return order;
    }

    FakeEngineDocument doc;
    ScheduleEngine engine{&doc};
};

struct Expect {
    UInt bar;
    rMoment es, ef, ls, lf;
    Double totalFloat, freeFloat;
    bool critical;
};

void Check(FakeEngineDocument& doc, const Expect& e) {
    SCOPED_TRACE(testing::Message() << "bar " << e.bar);
    const FakeBar& b = doc.bars[e.bar];
    EXPECT_EQ(b.earlyStart, e.es);
    EXPECT_EQ(b.earlyFinish, e.ef);
    EXPECT_EQ(b.lateStart, e.ls);
    EXPECT_EQ(b.lateFinish, e.lf);
    EXPECT_DOUBLE_EQ(b.totalFloat, e.totalFloat);
    EXPECT_DOUBLE_EQ(b.freeFloat, e.freeFloat);
    EXPECT_EQ(b.critical, e.critical);
}

Long LinkDuration(FakeEngineDocument& doc, UInt from, UInt to) {
    for (const rSuccLinkTL& s : doc.bars[from].successors)
        if (s.bar == to) return s.link.duration;
    ADD_FAILURE() << "no link " << from << " to " << to;
    return MaxL;
}

TEST_F(ScheduleTest, WorkedExamples) {
    struct Case {
        const char* name;
        void (*build)(FakeEngineDocument&);
        std::vector<Expect> expect;
        std::vector<std::tuple<UInt, UInt, Long>> links;
    } cases[] = {
        {"A 3WD FS B 2WD",
         [](FakeEngineDocument& d) {
             d.bar(1).revisedDuration = 3;
             d.bar(2).revisedDuration = 2;
             d.link(1, 2);
         },
         {{1, At(kMon, 8), At(kWed, 17), At(kMon, 8), At(kWed, 17), 0, 0, true},
          {2, At(kThu, 8), At(kFri, 17), At(kThu, 8), At(kFri, 17), 0, 0, true}},
         {{1, 2, 0}}},
        {"with a lag of one work day",
         [](FakeEngineDocument& d) {
             d.bar(1).revisedDuration = 3;
             d.bar(2).revisedDuration = 2;
             d.link(1, 2, 1, kWD);
         },
         {{1, At(kMon, 8), At(kWed, 17), At(kMon, 8), At(kWed, 17), 0, 0, true},
          {2, At(kFri, 8), At(kMon + kWeek, 17), At(kFri, 8), At(kMon + kWeek, 17), 0, 0, true}},
         {{1, 2, 480}}},
        {"A and B before C",
         [](FakeEngineDocument& d) {
             d.bar(1).revisedDuration = 3;
             d.bar(2).revisedDuration = 1;
             d.bar(3).revisedDuration = 1;
             d.link(1, 3);
             d.link(2, 3);
         },
         {{1, At(kMon, 8), At(kWed, 17), At(kMon, 8), At(kWed, 17), 0, 0, true},
          {2, At(kMon, 8), At(kMon, 17), At(kWed, 8), At(kWed, 17), 2, 2, false},
          {3, At(kThu, 8), At(kThu, 17), At(kThu, 8), At(kThu, 17), 0, 0, true}},
         {{1, 3, 0}, {2, 3, 960}}},
        {"P before M that must start Wednesday 10:00",
         [](FakeEngineDocument& d) {
             d.bar(1).revisedDuration = 3;
             FakeBar& m = d.bar(2);
             m.revisedDuration = 2;
             m.constraintType = 7;
             m.constraint = At(kWed, 10);
             d.link(1, 2);
         },
         {{1, At(kMon, 8), At(kWed, 17), At(kFri - kWeek, 10), At(kWed, 10), -0.75, -0.75, true},
          {2, At(kWed, 10), At(kFri, 10), At(kWed, 10), At(kFri, 10), 0, 0, true}},
         {{1, 2, -360}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEngineDocument d;
        d.projects[std::wstring()].start = At(kMon, 8);
        c.build(d);
        ScheduleEngine e(&d);
        ScheduleResult r = e.calculate();
        ASSERT_TRUE(r.ok) << r.reason;
        for (const Expect& x : c.expect) Check(d, x);
        for (const auto& [from, to, minutes] : c.links) EXPECT_EQ(LinkDuration(d, from, to), minutes);
    }
}

// A bar of 2 WD with each constraint type, beside a 10 WD bar that sets the project finish.
TEST_F(ScheduleTest, ConstraintTypes) {
    struct Case {
        UInt type;
        rMoment constraint;
        rMoment es, ef, lf;
    } cases[] = {
        {0, {}, At(kMon, 8), At(kTue, 17), At(kFri + kWeek, 17)},
        {1, {}, At(kMon, 8), At(kTue, 17), At(kFri + kWeek, 17)},
        {3, At(kWed, 10), At(kWed, 10), At(kFri, 10), At(kFri + kWeek, 17)},
        {3, At(kSat, 9), At(kMon + kWeek, 8), At(kTue + kWeek, 17), At(kFri + kWeek, 17)},
        {4, At(kThu, 17), At(kWed, 8), At(kThu, 17), At(kFri + kWeek, 17)},
        {5, At(kWed, 8), At(kMon, 8), At(kTue, 17), At(kThu, 17)},
        {6, At(kWed, 12, 30), At(kMon, 8), At(kTue, 17), At(kWed, 12)},
        {7, At(kWed, 10), At(kWed, 10), At(kFri, 10), At(kFri, 10)},
        {8, At(kThu, 15), At(kTue, 15), At(kThu, 15), At(kThu, 15)},
        // Types 3 to 8 without a moment bound nothing.
        {3, {}, At(kMon, 8), At(kTue, 17), At(kFri + kWeek, 17)},
        {6, {}, At(kMon, 8), At(kTue, 17), At(kFri + kWeek, 17)},
        {7, {}, At(kMon, 8), At(kTue, 17), At(kFri + kWeek, 17)},
        {8, {}, At(kMon, 8), At(kTue, 17), At(kFri + kWeek, 17)},
        {12, At(kWed, 10), At(kMon, 8), At(kTue, 17), At(kFri + kWeek, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.constraint);
        FakeEngineDocument d;
        d.projects[std::wstring()].start = At(kMon, 8);
        d.bar(9).revisedDuration = 10;
        FakeBar& b = d.bar(1);
        b.revisedDuration = 2;
        b.constraintType = c.type;
        b.constraint = c.constraint;
        ScheduleEngine e(&d);
        ASSERT_TRUE(e.calculate().ok);
        EXPECT_EQ(d.bars[1].earlyStart, c.es);
        EXPECT_EQ(d.bars[1].earlyFinish, c.ef);
        EXPECT_EQ(d.bars[1].lateFinish, c.lf);
    }
}

// A (3 WD) linked to B (2 WD) by each link type.
TEST_F(ScheduleTest, LinkTypes) {
    struct Case {
        Int type;
        Long lag;
        rMoment es, ef;
        Long linkDuration;
    } cases[] = {
        {1, 0, At(kThu, 8), At(kFri, 17), 0},
        {1, -kWD, At(kWed, 8), At(kThu, 17), -480},
        {1, kWD / 2, At(kThu, 13), At(kMon + kWeek, 12), 240},
        // Whole work minutes: through work days in doubles -507 would come back as -506.
        {1, -507, At(kTue, 16, 33), At(kThu, 16, 33), -507},
        {2, 0, At(kMon, 8), At(kTue, 17), 0},
        {2, kWD, At(kTue, 8), At(kWed, 17), 480},
        {3, 0, At(kTue, 8), At(kWed, 17), 0},
        {3, kWD, At(kWed, 8), At(kThu, 17), 480},
        {4, 0, At(kThu - kWeek, 8), At(kFri - kWeek, 17), 0},
        {0, 0, At(kMon, 8), At(kTue, 17), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " lag " << c.lag);
        FakeEngineDocument d;
        d.projects[std::wstring()].start = At(kMon, 8);
        d.bar(1).revisedDuration = 3;
        d.bar(2).revisedDuration = 2;
        d.link(1, 2, c.type, c.lag);
        ScheduleEngine e(&d);
        ASSERT_TRUE(e.calculate().ok);
        EXPECT_EQ(d.bars[2].earlyStart, c.es);
        EXPECT_EQ(d.bars[2].earlyFinish, c.ef);
        EXPECT_EQ(d.bars[2].revisedStart, c.es);
        EXPECT_EQ(LinkDuration(d, 1, 2), c.linkDuration);
    }
}

// On calendars whose shifts lie inside their dates apart from one another the pass lays its
// dates by working-minute positions; the same calendars with every shift split in two that
// touch (the same working time, laid by the walks) give every date, float and link duration
// alike: over links of every kind and lag, on bars of two calendars and lag calendars of every
// kind, with exception days, constraints, ALAP bars, milestones, bars under way and bars with
// actual dates.
TEST_F(ScheduleTest, DatesLaidByPositionsAreTheWalksDates) {
    auto build = [](FakeEngineDocument& d, bool split) {
        std::mt19937 rng(20261230);
        d.projects[std::wstring()].start = At(kMon, 8);
        auto day = [split](std::initializer_list<std::pair<int, int>> shifts) {
            rWrkDay w;
            Int k = 0;
            for (auto [a, b] : shifts) {
                if (split) {
                    w.setShift(k++, Int(a), Int((a + b) / 2));
                    w.setShift(k++, Int((a + b) / 2), Int(b));
                } else {
                    w.setShift(k++, Int(a), Int(b));
                }
            }
            return w;
        };
        WorkCalendarDB& calendars = *d.getWorkCalendarDB();
        cWrkCal& standard = *d.getWorkCalendarFromId(calendars.getStandardCalendarId());
        for (Int i = 2; i <= 6; ++i) standard.setStandardDay(i, day({{480, 720}, {780, 1020}}));
        auto* other = new cWrkCal(&d);
        other->initStandard();
        for (Int i = 1; i <= 7; ++i)
            other->setStandardDay(i, i == 1 ? rWrkDay() : day({{420, 600}, {660, 900}, {960, 1100}}));
        calendars.addWorkCalendar(other);
        for (int i = 0; i < 30; ++i) {
            cWrkCal& cal = i % 2 ? standard : *other;
            const Long at = kMon - 20 + Long(rng() % 200);
            cal.addExceptionDay(at, i % 3 ? rWrkDay() : day({{600, 660}, {700, 1300}}));
        }
        const Long codes[] = {-1, -2, -3, -4, other->getCalendarId()};
        for (UInt id = 1; id <= 60; ++id) {
            FakeBar& b = d.bar(id);
            b.revisedDuration = Double(rng() % 41) / 8.0;
            if (id % 7 == 0) b.revisedDuration = 0.0;
            if (id % 4 == 0) b.taskCalendar = other->getCalendarId();
            if (id % 11 == 0) b.milestoneStyle = true;
            if (id % 9 == 0) b.percentComplete = 40.0;
            if (id % 13 == 0) b.actualStart = At(kMon + Long(rng() % 20), 9, 30);
            if (id % 26 == 0) b.actualFinish = At(b.actualStart.day + 3, 15);
            if (id % 5 == 0) {
                b.constraintType = UInt(2 + rng() % 7);
                b.constraint = At(kMon + Long(rng() % 30), Int(rng() % 24), Int(rng() % 60));
            }
        }
        for (UInt id = 2; id <= 60; ++id) {
            const int links = 1 + int(rng() % 3);
            for (int k = 0; k < links; ++k) {
                const UInt from = UInt(std::max<Long>(1, Long(id) - 1 - Long(rng() % 12)));
                if (std::any_of(d.bars[from].successors.begin(), d.bars[from].successors.end(),
                                [id](const rSuccLinkTL& l) { return l.bar == id; }))
                    continue;
                const Int type = Int(1 + rng() % 4);
                const Long lags[] = {0, kWD, -kWD, 2 * kWD, Long(rng() % 2000) - 700};
                d.link(from, id, type, lags[rng() % 5], codes[rng() % 5]);
            }
        }
        // Lags of ninety years on a calendar with one short day a week: walks past the bound
        // beside ordinary links of the same bars.
        auto* sparse = new cWrkCal(&d);
        sparse->initStandard();
        for (Int i = 1; i <= 7; ++i) sparse->setStandardDay(i, i == 4 ? day({{600, 1000}}) : rWrkDay());
        calendars.addWorkCalendar(sparse);
        for (UInt id = 61; id <= 64; ++id) {
            d.bar(id).revisedDuration = 1;
            d.bar(id).taskCalendar = sparse->getCalendarId();
        }
        const Long far = 90 * 525600;
        d.link(61, 62, 1, far, -2);
        d.link(61, 63, 1, 0, -2);
        d.link(63, 64, 3, -far, -1);
        d.link(62, 64, 2, 0, -2);
        d.link(60, 61, 4, -far, -2);
        d.link(59, 61, 1, kWD, -2);
    };
    FakeEngineDocument plain, split;
    build(plain, false);
    build(split, true);
    ScheduleEngine plainEngine(&plain), splitEngine(&split);
    ASSERT_TRUE(plainEngine.calculate().ok);
    ASSERT_TRUE(splitEngine.calculate().ok);
    Long laggedLinks = 0;
    for (UInt id = 1; id <= 64; ++id) {
        SCOPED_TRACE(testing::Message() << "bar " << id);
        const FakeBar& a = plain.bars[id];
        const FakeBar& b = split.bars[id];
        EXPECT_EQ(a.earlyStart, b.earlyStart);
        EXPECT_EQ(a.earlyFinish, b.earlyFinish);
        EXPECT_EQ(a.lateStart, b.lateStart);
        EXPECT_EQ(a.lateFinish, b.lateFinish);
        EXPECT_EQ(a.revisedStart, b.revisedStart);
        EXPECT_EQ(a.revisedFinish, b.revisedFinish);
        EXPECT_DOUBLE_EQ(a.totalFloat, b.totalFloat);
        EXPECT_DOUBLE_EQ(a.freeFloat, b.freeFloat);
        EXPECT_DOUBLE_EQ(a.startFloat, b.startFloat);
        EXPECT_DOUBLE_EQ(a.finishFloat, b.finishFloat);
        EXPECT_EQ(a.critical, b.critical);
        ASSERT_EQ(a.successors.size(), b.successors.size());
        for (size_t k = 0; k < a.successors.size(); ++k) {
            EXPECT_EQ(a.successors[k].link.duration, b.successors[k].link.duration);
            laggedLinks += a.successors[k].link.lag != 0;
        }
    }
    EXPECT_GT(laggedLinks, 40);
}

// Each link duration a pass stores is the work time its lag calendar counts between the link's
// ends as stored: for every link type, with and without lags, on bars of three calendars and
// lag calendars of every kind (predecessor, successor, project, default, an id), where the
// finish-to-start links without lag take the count their free float made.
TEST_F(ScheduleTest, LinkDurationsAreTheWorkBetweenTheStoredEnds) {
    WorkCalendarDB& calendars = *doc.getWorkCalendarDB();
    const Long ids[] = {calendars.getStandardCalendarId(), calendars.get24HourCalendarId(),
                        calendars.getNightShiftCalendarId()};
    std::mt19937 rng(11);
    for (UInt id = 1; id <= 24; ++id) {
        FakeBar& b = task(id, double(1 + rng() % 4) / (rng() % 3 == 0 ? 2.0 : 1.0));
        if (rng() % 3 != 0) b.taskCalendar = ids[rng() % 3];
    }
    const Long codes[] = {-1, -2, -3, -4, ids[1], ids[2]};
    for (UInt id = 2; id <= 24; ++id) {
        const UInt from = UInt(1 + rng() % (id - 1));
        const Int type = Int(1 + rng() % 4);
        const Long lag = rng() % 2 == 0 ? 0 : Long(rng() % 900) - 300;
        doc.link(from, id, type, lag, codes[rng() % 6]);
        if (id % 3 == 0 && from + 1 < id) doc.link(from + 1, id, 1, 0, codes[rng() % 6]);
    }
    run();
    Long links = 0, lagless = 0;
    for (UInt from = 1; from <= 24; ++from)
        for (const rSuccLinkTL& s : doc.bars[from].successors) {
            SCOPED_TRACE(testing::Message() << "link " << from << " to " << s.bar);
            const FakeBar& p = doc.bars[from];
            const FakeBar& q = doc.bars[s.bar];
            const bool fromStart = s.link.type == 2 || s.link.type == 4;
            const bool toFinish = s.link.type == 3 || s.link.type == 4;
            const cWrkCal* calendar = doc.getWorkCalendarFromId(
                doc.getLagWorkCalendarId(Long(from), Long(s.bar), s.link.lagCalendar));
            ASSERT_NE(calendar, nullptr);
            const int64_t minutes = calendar->workMinutesBetween(fromStart ? p.revisedStart : p.revisedFinish,
                                                                 toFinish ? q.revisedFinish : q.revisedStart);
            EXPECT_EQ(int64_t(s.link.duration), minutes);
            ++links;
            lagless += s.link.type == 1 && s.link.lag == 0;
        }
    EXPECT_GT(links, 25);
    EXPECT_GT(lagless, 5);
}

TEST_F(ScheduleTest, SingleBarTakesTheProjectMomentsOnItsCalendar) {
    doc.projects[std::wstring()].start = At(kSat, 10);
    task(1, 1);
    run();
    EXPECT_EQ(doc.bars[1].earlyStart, At(kMon + kWeek, 8));
    EXPECT_EQ(doc.bars[1].lateFinish, At(kMon + kWeek, 17));
    EXPECT_EQ(doc.projects[std::wstring()].finish, At(kMon + kWeek, 17));
}

TEST_F(ScheduleTest, EmptyDocumentSetsTheProjectFinishToItsStart) {
    ScheduleResult r = run();
    EXPECT_EQ(r.linksLeftOut, 0);
    EXPECT_EQ(doc.projects[std::wstring()].finish, At(kMon, 8));
}

TEST_F(ScheduleTest, TaskTableFollowsChainsInTheOrderOfTheirLastBars) {
    for (UInt id = 1; id <= 5; ++id) task(id, 1);
    doc.link(4, 2);
    doc.link(2, 3);
    run();
    EXPECT_EQ(enteredOrder(), (std::vector<UInt>{5, 3, 2, 4, 1}));
}

TEST_F(ScheduleTest, SummaryBarsAreNotScheduled) {
    task(1, 1);
    task(2, 1).bits = 4;
    run();
    EXPECT_EQ(enteredOrder(), (std::vector<UInt>{1}));
    EXPECT_TRUE(doc.bars[2].earlyStart.isEmpty());
}

TEST_F(ScheduleTest, ActualStartHoldsItsBar) {
    task(1, 3);
    task(2, 1).actualStart = At(kMon, 10);
    doc.link(1, 2);
    task(3, 3).actualStart = At(kMon, 8);
    run();
    EXPECT_EQ(doc.bars[2].earlyStart, At(kMon, 10));
    EXPECT_EQ(doc.bars[2].lateStart, At(kMon, 10));
    // Zero float and started: not critical.
    EXPECT_DOUBLE_EQ(doc.bars[3].totalFloat, 0.0);
    EXPECT_FALSE(doc.bars[3].critical);
    EXPECT_TRUE(doc.bars[1].critical);
}

TEST_F(ScheduleTest, ActualFinishFollowsTheComputedDatesAndFreesItsPredecessor) {
    task(1, 1);
    FakeBar& b = task(2, 2);
    task(3, 5);
    doc.link(1, 2);
    b.actualStart = At(kTue, 8);
    b.actualFinish = At(kWed, 17);
    run();
    const FakeBar& done = doc.bars[2];
    EXPECT_EQ(done.earlyStart, At(kTue, 8));
    EXPECT_EQ(done.lateFinish, done.earlyFinish);
    EXPECT_EQ(done.actualStart, At(kTue, 8));
    EXPECT_EQ(done.actualFinish, At(kWed, 17));
    EXPECT_DOUBLE_EQ(done.freeFloat, 0.0);
    // The finished successor bounds nothing: bar 1 may finish as late as the project.
    EXPECT_EQ(doc.bars[1].lateFinish, At(kFri, 17));
    EXPECT_DOUBLE_EQ(doc.bars[1].freeFloat, doc.bars[1].totalFloat);
}

TEST_F(ScheduleTest, ALAPBarSitsAtItsLateDatesAndMovesItsSuccessors) {
    task(9, 10);
    FakeBar& a = task(1, 2);
    a.constraintType = 2;
    task(2, 1);
    doc.link(1, 2);
    run();
    const FakeBar& alap = doc.bars[1];
    EXPECT_EQ(alap.revisedStart, At(kWed + kWeek, 8));
    EXPECT_EQ(alap.revisedFinish, At(kThu + kWeek, 17));
    EXPECT_DOUBLE_EQ(alap.totalFloat, 0.0);
    EXPECT_DOUBLE_EQ(alap.freeFloat, 0.0);
    EXPECT_TRUE(alap.critical);
    EXPECT_EQ(doc.bars[2].earlyStart, At(kFri + kWeek, 8));
}

TEST_F(ScheduleTest, FinishToStartBoundByTheSuccessorsPercentComplete) {
    task(1, 1);
    FakeBar& s = task(2, 5);
    s.percentComplete = 40;
    doc.link(1, 2);
    run();
    // The successor, ending at its late finish, is 40 % done two work days after its start.
    EXPECT_EQ(doc.bars[2].lateStart, At(kTue, 8));
    EXPECT_EQ(doc.bars[1].lateFinish, At(kWed, 17));
}

TEST_F(ScheduleTest, StartToStartSuccessorThatStartedBoundsNothing) {
    task(1, 1);
    task(3, 5);
    FakeBar& s = task(2, 1);
    s.actualStart = At(kMon, 8);
    doc.link(1, 2, 2);
    run();
    EXPECT_EQ(doc.bars[1].lateFinish, At(kFri, 17));
}

TEST_F(ScheduleTest, MasterSummaryConstraintIsInheritedOnWorkingTime) {
    doc.projects[std::wstring()].start = At(kMon, 8);
    FakeBar& master = doc.bar(50);
    master.bits = 16 | 4;
    master.constraint = At(kSat, 9);
    FakeBar& inner = doc.bar(51);
    inner.bits = 16 | 4;
    inner.constraint = At(kTue, 8);
    task(1, 1);
    task(2, 1);
    task(3, 1);
    doc.activities[100] = {1, {{1, 50}}, 0, {}};
    doc.activities[101] = {2, {{1, 51}, {1, 1}}, 0, {}};
    doc.activities[102] = {3, {{1, 2}}, 0, {}};
    doc.activities[103] = {1, {{1, 3}}, 0, {}};
    doc.rows = {{1, 100}, {2, 101}, {3, 102}, {4, 103}};
    run();
    // Saturday's moment counts from Monday 8:00; the inner master's earlier moment does not lower it.
    EXPECT_EQ(doc.bars[1].earlyStart, At(kMon + kWeek, 8));
    EXPECT_EQ(doc.bars[2].earlyStart, At(kMon + kWeek, 8));
    EXPECT_EQ(doc.bars[3].earlyStart, At(kMon, 8));
}

TEST_F(ScheduleTest, CycleIsLeftOutOnceAndThePassEnds) {
    task(1, 1);
    task(2, 1);
    task(3, 1);
    doc.link(1, 2);
    doc.link(2, 3);
    doc.link(3, 1);
    ScheduleResult r = run();
    EXPECT_EQ(r.linksLeftOut, 1);
    EXPECT_EQ(enteredOrder().size(), 3u);
    // The walk meets the cycle at bar 1; the link into bar 2 closes it.
    EXPECT_EQ(doc.bars[2].earlyStart, At(kMon, 8));
    EXPECT_EQ(doc.bars[3].earlyStart, At(kTue, 8));
    EXPECT_EQ(doc.bars[1].earlyStart, At(kWed, 8));
}

TEST_F(ScheduleTest, LinksToBarsOutsideThePassAreSkipped) {
    task(1, 1);
    task(2, 1).bits = 4;
    doc.link(2, 1);
    doc.link(1, 2);
    // A line naming a free id and one above the highest id.
    rPredLinkTL free{};
    free.file = 1;
    free.id = 7;
    free.link.type = 1;
    doc.bars[1].predecessors.push_back(free);
    rSuccLinkTL above{};
    above.bar = 60000;
    above.link.type = 1;
    doc.bars[1].successors.push_back(above);
    task(8, 1);
    ScheduleResult r = run();
    EXPECT_EQ(r.linksLeftOut, 4);
    EXPECT_EQ(doc.bars[1].earlyStart, At(kMon, 8));
    EXPECT_DOUBLE_EQ(doc.bars[1].freeFloat, 0.0);
}

// A link left out (closing a cycle, joining a summary bar) keeps no duration of an earlier
// pass: 0 would read as measured, and as critical.
TEST_F(ScheduleTest, LinksLeftOutGetTheEmptyLinkDuration) {
    task(1, 1);
    task(2, 1);
    task(3, 1).bits = 4;
    doc.link(1, 2);
    doc.link(2, 1);
    doc.link(3, 1);
    doc.link(1, 3);
    for (UInt id = 1; id <= 3; ++id)
        for (rSuccLinkTL& s : doc.bars[id].successors) s.link.duration = 12345;
    cBugCapture log;
    ScheduleResult r = run();
    // The walk meets the cycle at bar 1: 2 comes first, and the link into it closes the cycle.
    EXPECT_EQ(r.linksLeftOut, 3);
    EXPECT_EQ(log.count("left out"), 3u);
    EXPECT_EQ(LinkDuration(doc, 2, 1), 0);
    EXPECT_EQ(LinkDuration(doc, 1, 2), kNoLinkDuration);
    EXPECT_EQ(LinkDuration(doc, 1, 3), kNoLinkDuration);
    EXPECT_EQ(LinkDuration(doc, 3, 1), kNoLinkDuration);
    // The predecessor lines keep what they were made with.
    const Long made = doc.bars[2].predecessors[0].link.duration;
    EXPECT_EQ(made, 0);
    run();
    EXPECT_EQ(engine.getLastStepTimes().writes, 0);
}

// A project calendar id the table does not hold gives the standard calendar, a base calendar
// id it does not hold the project calendar; each is logged once and the pass goes on.
TEST_F(ScheduleTest, UnknownProjectAndBaseCalendarsGiveTheStandardCalendar) {
    WorkCalendarDB* calendars = doc.getWorkCalendarDB();
    // Every day of its own is a default one: the week comes from the base.
    cWrkCal* own = new cWrkCal(&doc);
    own->initResource(88);
    const Long ownId = calendars->addWorkCalendar(own);
    calendars->setProjectCalendarId(95);
    doc.projects[std::wstring()].calendar = 95;
    doc.projects[std::wstring()].start = At(kSat, 10);
    task(1, 1).taskCalendar = ownId;
    task(2, 1);
    doc.link(1, 2, 1, kWD);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        cBugCapture log;
        run();
        EXPECT_EQ(log.lines().size(), 2u) << testing::PrintToString(log.lines());
        EXPECT_EQ(log.count("project calendar id is not in the table"), 1u);
        EXPECT_EQ(log.count("base calendar id is not in the table"), 1u);
        EXPECT_EQ(doc.bars[1].earlyStart, At(kMon + kWeek, 8));
        EXPECT_EQ(doc.bars[1].earlyFinish, At(kMon + kWeek, 17));
        EXPECT_EQ(doc.bars[2].earlyStart, At(kWed + kWeek, 8));
        EXPECT_EQ(doc.projects[std::wstring()].finish, At(kWed + kWeek, 17));
    }
}

TEST_F(ScheduleTest, UnknownCalendarsCountAsTheProjectCalendar) {
    task(1, 1).taskCalendar = 99;
    task(2, 1);
    doc.link(1, 2, 1, kWD, 98);
    run();
    EXPECT_EQ(doc.bars[1].earlyFinish, At(kMon, 17));
    EXPECT_EQ(doc.bars[2].earlyStart, At(kWed, 8));
}

TEST_F(ScheduleTest, DurationsAndLagsBeyondAHundredYearsAreLeftOut) {
    task(1, 200000);
    task(2, 1);
    doc.link(1, 2, 1, 60000000);
    run();
    EXPECT_EQ(doc.bars[1].earlyFinish, At(kMon, 8));
    EXPECT_EQ(doc.bars[2].earlyStart, At(kMon, 8));
}

TEST_F(ScheduleTest, LongChainSchedulesWithoutDeepRecursion) {
    constexpr UInt kBars = 65535;
    for (Long id = 1; id <= kBars; ++id) {
        task(UInt(id), 0.125);
        if (id > 1) doc.link(UInt(id - 1), UInt(id));
    }
    ScheduleResult r = run();
    EXPECT_EQ(r.linksLeftOut, 0);
    EXPECT_EQ(engine.getLastStepTimes().tasks, Long(kBars));
    EXPECT_EQ(engine.getLastStepTimes().links, Long(kBars - 1));
    // 8 one-hour bars a day, five days a week.
    const Long workDay = (kBars - 1) / 8;
    EXPECT_EQ(doc.bars[kBars].earlyFinish.day - doc.bars[1].earlyStart.day, workDay / 5 * 7 + workDay % 5);
}

TEST_F(ScheduleTest, SecondPassWritesNothingAndReportsOnlyTheCriticalFlag) {
    task(1, 3);
    task(2, 2);
    task(3, 1).constraintType = 2;
    task(4, 1);
    doc.link(1, 2, 1, kWD);
    doc.link(3, 4, 3);
    run();
    EXPECT_GT(engine.getLastStepTimes().writes, 0);
    run();
    EXPECT_EQ(engine.getLastStepTimes().writes, 0);
    for (const auto& [field, bar] : doc.reported) EXPECT_EQ(field, 44u) << "bar " << bar;
    EXPECT_EQ(doc.reported.size(), 4u);
}

// The pass keeps its tables' room from one pass to the next, and gives it back when asked: on a
// network that grows and gains links between passes, an engine that gives its room back after
// every pass enters and reports what one that keeps it does.
TEST(ScheduleTables, KeptRoomSchedulesAsReleasedRoom) {
    FakeEngineDocument kept, released;
    std::mt19937 rng(5);
    for (FakeEngineDocument* d : {&kept, &released}) d->projects[std::wstring()].start = At(kMon, 8);
    ScheduleEngine keptEngine(&kept), releasedEngine(&released);
    UInt bars = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (UInt n = bars + 20 + UInt(rng() % 20); bars < n;) {
            ++bars;
            const Double days = Double(1 + rng() % 4);
            const UInt from = bars > 1 ? UInt(1 + rng() % (bars - 1)) : 0;
            const Int type = Int(1 + rng() % 4);
            const Long lag = rng() % 2 ? kWD : 0;
            for (FakeEngineDocument* d : {&kept, &released}) {
                d->bar(bars).revisedDuration = days;
                if (from) d->link(from, bars, type, lag);
            }
        }
        for (FakeEngineDocument* d : {&kept, &released}) d->reported.clear();
        ASSERT_TRUE(keptEngine.calculate().ok);
        ASSERT_TRUE(releasedEngine.calculate().ok);
        releasedEngine.releaseTables();
        EXPECT_EQ(kept.reported, released.reported);
        for (UInt id = 1; id <= bars; ++id) {
            SCOPED_TRACE(testing::Message() << "bar " << id);
            const FakeBar &a = kept.bars[id], &b = released.bars[id];
            EXPECT_EQ(a.earlyStart, b.earlyStart);
            EXPECT_EQ(a.earlyFinish, b.earlyFinish);
            EXPECT_EQ(a.lateStart, b.lateStart);
            EXPECT_EQ(a.lateFinish, b.lateFinish);
            EXPECT_EQ(a.critical, b.critical);
            EXPECT_DOUBLE_EQ(a.totalFloat, b.totalFloat);
            EXPECT_DOUBLE_EQ(a.freeFloat, b.freeFloat);
        }
    }
}

// A document whose fields keep their values apart lets the pass compare a bar's later values
// with what it read of the bar before its first write: on a random network with as-late-as-
// possible bars, actual dates, revised bars and lags, passes after edits write, report and
// ask for the same as with every value read again after a write.
TEST(ScheduleEntry, KeptReadsEnterWhatReadingAgainEnters) {
    FakeEngineDocument kept, reread;
    kept.writeIndependent = true;
    std::mt19937 rng(11);
    for (FakeEngineDocument* d : {&kept, &reread}) d->projects[std::wstring()].start = At(kMon, 8);
    constexpr UInt kBars = 80;
    for (UInt id = 1; id <= kBars; ++id) {
        const Double days = Double(1 + rng() % 4);
        const UInt kind = UInt(rng() % 8);
        for (FakeEngineDocument* d : {&kept, &reread}) {
            FakeBar& b = d->bar(id);
            b.revisedDuration = days;
            if (kind == 1) b.constraintType = 2;
            if (kind == 2) b.bits = 32;
            if (kind == 3) b.actualStart = At(kMon, 8);
            if (kind == 4) b.scheduledStart = At(kTue, 8);
        }
    }
    for (UInt id = 2; id <= kBars; ++id) {
        const UInt from = UInt(1 + rng() % (id - 1));
        const Int type = Int(1 + rng() % 4);
        const Long lag = rng() % 3 == 0 ? Long(rng() % 3) * kWD : 0;
        for (FakeEngineDocument* d : {&kept, &reread}) d->link(from, id, type, lag);
    }
    ScheduleEngine keptEngine(&kept), rereadEngine(&reread);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (FakeEngineDocument* d : {&kept, &reread}) {
            d->reported.clear();
            d->updates.clear();
        }
        ASSERT_TRUE(keptEngine.calculate().ok);
        ASSERT_TRUE(rereadEngine.calculate().ok);
        EXPECT_EQ(keptEngine.getLastStepTimes().writes, rereadEngine.getLastStepTimes().writes);
        EXPECT_EQ(kept.reported, reread.reported);
        EXPECT_EQ(kept.updates, reread.updates);
        for (UInt id = 1; id <= kBars; ++id) {
            SCOPED_TRACE(testing::Message() << "bar " << id);
            const FakeBar &a = kept.bars[id], &b = reread.bars[id];
            EXPECT_EQ(a.earlyStart, b.earlyStart);
            EXPECT_EQ(a.earlyFinish, b.earlyFinish);
            EXPECT_EQ(a.lateStart, b.lateStart);
            EXPECT_EQ(a.lateFinish, b.lateFinish);
            EXPECT_EQ(a.revisedStart, b.revisedStart);
            EXPECT_EQ(a.revisedFinish, b.revisedFinish);
            EXPECT_EQ(a.scheduledStart, b.scheduledStart);
            EXPECT_EQ(a.scheduledFinish, b.scheduledFinish);
            EXPECT_EQ(a.actualStart, b.actualStart);
            EXPECT_EQ(a.actualFinish, b.actualFinish);
            EXPECT_EQ(a.bits, b.bits);
            EXPECT_EQ(a.critical, b.critical);
            for (auto [x, y] : {std::pair{a.startFloat, b.startFloat},
                                {a.finishFloat, b.finishFloat},
                                {a.totalFloat, b.totalFloat},
                                {a.freeFloat, b.freeFloat}})
                EXPECT_TRUE(x == y || (IS_NilD(x) && IS_NilD(y))) << x << " " << y;
            ASSERT_EQ(a.successors.size(), b.successors.size());
            for (size_t k = 0; k < a.successors.size(); ++k)
                EXPECT_EQ(a.successors[k].link.duration, b.successors[k].link.duration) << "line " << k + 1;
        }
        // A stored link duration changed behind the pass's back: the next pass mends it.
        for (int k = 0; k < 3; ++k) {
            const UInt id = UInt(1 + rng() % kBars);
            const Long by = Long(1 + rng() % 90);
            for (FakeEngineDocument* d : {&kept, &reread})
                if (!d->bars[id].successors.empty()) d->bars[id].successors[0].link.duration += by;
        }
        // Edits between passes: durations, an actual finish, a revised mark, a moved stored date.
        for (int k = 0; k < 6; ++k) {
            const UInt id = UInt(1 + rng() % kBars);
            const UInt what = UInt(rng() % 4);
            const Double days = Double(1 + rng() % 5);
            for (FakeEngineDocument* d : {&kept, &reread}) {
                FakeBar& b = d->bars[id];
                if (what == 0) b.revisedDuration = days;
                if (what == 1) b.actualFinish = b.earlyFinish;
                if (what == 2) b.bits ^= 32;
                if (what == 3) b.lateStart = At(kWed, 9);
            }
        }
    }
}

// A document that keeps its reports as a set gets them field by field when the pass is done:
// on a random network, passes after edits report the same pairs, as many, and ask for the same
// updates as bar by bar.
TEST(ScheduleEntry, ReportsKeptAsASetAreThoseReportedBarByBar) {
    FakeEngineDocument asSet, byBar;
    asSet.reportsAsSet = true;
    std::mt19937 rng(17);
    for (FakeEngineDocument* d : {&asSet, &byBar}) {
        d->writeIndependent = true;
        d->projects[std::wstring()].start = At(kMon, 8);
    }
    constexpr UInt kBars = 60;
    for (UInt id = 1; id <= kBars; ++id) {
        const Double days = Double(1 + rng() % 4);
        const UInt from = id > 1 ? UInt(1 + rng() % (id - 1)) : 0;
        const Int type = Int(1 + rng() % 4);
        const Long lag = rng() % 2 ? kWD : 0;
        for (FakeEngineDocument* d : {&asSet, &byBar}) {
            d->bar(id).revisedDuration = days;
            if (from) d->link(from, id, type, lag);
        }
    }
    ScheduleEngine asSetEngine(&asSet), byBarEngine(&byBar);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (FakeEngineDocument* d : {&asSet, &byBar}) {
            d->reported.clear();
            d->updates.clear();
        }
        ASSERT_TRUE(asSetEngine.calculate().ok);
        ASSERT_TRUE(byBarEngine.calculate().ok);
        EXPECT_EQ(asSetEngine.getLastStepTimes().reported, byBarEngine.getLastStepTimes().reported);
        auto sorted = [](std::vector<std::pair<UInt, UInt>> pairs) {
            std::sort(pairs.begin(), pairs.end());
            return pairs;
        };
        EXPECT_EQ(sorted(asSet.reported), sorted(byBar.reported));
        EXPECT_FALSE(asSet.reported.empty());
        EXPECT_EQ(asSet.updates, byBar.updates);
        for (int k = 0; k < 5; ++k) {
            const UInt id = UInt(1 + rng() % kBars);
            const Double days = Double(1 + rng() % 5);
            for (FakeEngineDocument* d : {&asSet, &byBar}) d->bars[id].revisedDuration = days;
        }
    }
}

TEST_F(ScheduleTest, ReportsAFieldOnlyWhereItsPartChanged) {
    task(1, 1);
    run();
    doc.bars[1].earlyStart = At(kMon, 9);
    doc.bars[1].lateFinish = At(kTue, 17);
    doc.updates.clear();
    run();
    std::vector<UInt> fields;
    for (const auto& [field, bar] : doc.reported) fields.push_back(field);
    EXPECT_EQ(fields, (std::vector<UInt>{30, 35, 44}));
    EXPECT_EQ(doc.updatesOf("calc").size(), 3u);
}

TEST_F(ScheduleTest, RevisedBarKeepsItsScheduledDates) {
    FakeBar& b = task(1, 1);
    b.scheduledStart = At(kFri, 8);
    b.scheduledFinish = At(kFri, 17);
    b.bits = 32;
    FakeBar& fresh = task(2, 1);
    fresh.bits = 32;
    task(3, 1);
    run();
    EXPECT_EQ(doc.bars[1].scheduledStart, At(kFri, 8));
    EXPECT_TRUE(doc.bars[1].bits & 32);
    EXPECT_EQ(doc.bars[2].scheduledStart, At(kMon, 8));
    EXPECT_FALSE(doc.bars[2].bits & 32);
    EXPECT_EQ(doc.bars[3].scheduledFinish, At(kMon, 17));
}

// Bar 1 of 3 WD with assignments (resource, work minutes) before bar 2 of 2 WD. Resource 1 has
// no calendar (a calendar removed, a damaged or imported file), resource 2 the standard one.
// Laying work needs a calendar: a bar none of whose assignments has one keeps its own
// duration and dates, where any other bar takes its duration from its assignments' work.
TEST_F(ScheduleTest, BarWhoseResourcesHaveNoCalendarKeepsItsDuration) {
    struct Case {
        const char* name;
        std::vector<std::pair<Long, Double>> assignments;
        Double duration;
        rMoment finish, nextStart, nextFinish;
    } cases[] = {
        {"a resource without a calendar", {{1, 2 * kWD}}, 3, At(kWed, 17), At(kThu, 8), At(kFri, 17)},
        {"a resource without a calendar and no work", {{1, 0}}, 3, At(kWed, 17), At(kThu, 8), At(kFri, 17)},
        {"a resource with a calendar", {{2, 2 * kWD}}, 2, At(kTue, 17), At(kWed, 8), At(kThu, 17)},
        {"one resource with and one without",
         {{1, 4 * kWD}, {2, 2 * kWD}},
         2,
         At(kTue, 17),
         At(kWed, 8),
         At(kThu, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEngineDocument d;
        d.projects[std::wstring()].start = At(kMon, 8);
        d.resource(1).calendar = NilL;
        d.resource(2).calendar = 1;
        d.bar(1).revisedDuration = d.bar(1).scheduledDuration = 3;
        d.bar(2).revisedDuration = 2;
        d.link(1, 2);
        for (const auto& [resource, work] : c.assignments)
            ASSERT_NE(d.store()->addAssignment(resource, 1, work, 1), nullptr);
        ScheduleEngine e(&d);
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(testing::Message() << "pass " << pass);
            ScheduleResult r = e.calculate();
            ASSERT_TRUE(r.ok) << r.reason;
            const FakeBar& b = d.bars[1];
            EXPECT_DOUBLE_EQ(b.revisedDuration, c.duration);
            EXPECT_DOUBLE_EQ(b.scheduledDuration, c.duration);
            EXPECT_EQ(b.revisedStart, At(kMon, 8));
            EXPECT_EQ(b.revisedFinish, c.finish);
            EXPECT_EQ(d.bars[2].revisedStart, c.nextStart);
            EXPECT_EQ(d.bars[2].revisedFinish, c.nextFinish);
        }
    }
}

// The duration of such a bar between two moments is the working time of its own calendar, as
// its dates are; a bar with one resource that has a calendar (here the all-day one) measures
// its assignments' work.
TEST_F(ScheduleTest, DurationBetweenMomentsOfABarWhoseResourcesHaveNoCalendar) {
    doc.resource(1).calendar = NilL;
    doc.resource(2).calendar = 2;
    task(1, 3).revisedStart = At(kMon, 8);
    task(2, 3).revisedStart = At(kMon, 8);
    doc.store()->addAssignment(1, 1, 2 * kWD, 1);
    doc.store()->addAssignment(1, 2, 4 * kWD, 1);
    doc.store()->addAssignment(2, 2, 2 * kWD, 1);
    doc.store()->performScheduleCalculations(1);
    doc.store()->performScheduleCalculations(2);
    struct Case {
        UInt bar;
        rMoment from, to;
        Double days;
    } cases[] = {
        {1, At(kMon, 8), At(kWed, 17), 3},
        {1, At(kMon, 8), At(kMon, 12), 0.5},
        {2, At(kMon, 8), At(kWed, 17), 57.0 / 8},
        {2, At(kMon, 8), At(kMon, 12), 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << " to " << c.to);
        Double out = NilD;
        ScheduleEngineUtils::CalculateUnits(&doc, c.bar, c.from, c.to, out, UnitsManager::kWorkDays);
        EXPECT_DOUBLE_EQ(out, c.days);
    }
    Double present = NilD;
    ScheduleEngineUtils::CalculateUnits(&doc, 1, present, UnitsManager::kWorkHours);
    EXPECT_DOUBLE_EQ(present, 24);
    ScheduleEngineUtils::CalculateUnits(&doc, 2, present, UnitsManager::kWorkHours);
    EXPECT_DOUBLE_EQ(present, 16);
}

// A document whose reads fail part-way through the pass.
class FailingDocument : public FakeEngineDocument {
public:
    void getPercentComplete(UInt bar, Double& v) const override {
        if (bar == failAt) throw std::runtime_error("bar record unreadable");
        FakeEngineDocument::getPercentComplete(bar, v);
    }
    UInt failAt = 0;
};

TEST(ScheduleFailure, AFailedPassWritesNothingAndSaysWhy) {
    FailingDocument d;
    d.projects[std::wstring()].start = At(kMon, 8);
    d.recordingOldValues = true;
    for (UInt id = 1; id <= 3; ++id) d.bar(id).revisedDuration = 1;
    d.link(1, 2);
    d.failAt = 3;
    ScheduleEngine e(&d);
    const ScheduleResult r = e.calculate();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("unreadable"), std::string::npos);
    for (UInt id = 1; id <= 3; ++id) EXPECT_TRUE(d.bars[id].earlyStart.isEmpty()) << id;
    EXPECT_TRUE(d.reported.empty());
    EXPECT_TRUE(d.projects[std::wstring()].finish.isEmpty());
    EXPECT_TRUE(d.recordingOldValues);
    d.failAt = 0;
    EXPECT_TRUE(e.calculate().ok);
    EXPECT_EQ(d.bars[2].earlyStart, At(kTue, 8));
}

TEST(ScheduleSteps, TimesEachStepOfTheLastPass) {
    FakeEngineDocument d;
    d.projects[std::wstring()].start = At(kMon, 8);
    d.bar(1).revisedDuration = 1;
    ScheduleEngine e(&d);
    ASSERT_TRUE(e.calculate().ok);
    const ScheduleStepTimes& t = e.getLastStepTimes();
    EXPECT_GE(t.total, t.taskTable + t.forward + t.projectFinish + t.backward + t.alap + t.enter);
    EXPECT_GT(t.total, 0);
    EXPECT_EQ(t.tasks, 1);
}

class ScheduleUtilsTest : public CalendarTest {};

TEST_F(ScheduleUtilsTest, NextAndPreviousMomentsLieOnWorkingTime) {
    struct Case {
        rMoment in;
        bool milestone;
        rMoment next, prev;
    } cases[] = {
        {At(kMon, 7, 59), false, At(kMon, 8), At(kFri - kWeek, 17)},
        {At(kMon, 12, 59), false, At(kMon, 13), At(kMon, 12)},
        {At(kMon, 10), false, At(kMon, 10), At(kMon, 10)},
        {At(kMon, 17), false, At(kTue, 8), At(kMon, 17)},
        {At(kMon, 12), false, At(kMon, 13), At(kMon, 12)},
        {At(kMon, 13), false, At(kMon, 13), At(kMon, 12)},
        {At(kMon, 12, 1), false, At(kMon, 13), At(kMon, 12)},
        {At(kMon, 8), false, At(kMon, 8), At(kFri - kWeek, 17)},
        {At(kSat, 12), false, At(kMon + kWeek, 8), At(kFri, 17)},
        {At(kMon, 17), true, At(kMon, 17), At(kMon, 17)},
        {At(kMon, 12, 30), true, At(kMon, 13), At(kMon, 12)},
    };
    ScheduleBar bar;
    bar.document = &doc;
    bar.calendar = &standard();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << (c.milestone ? " milestone" : ""));
        bar.milestone = c.milestone;
        rMoment m = c.in;
        ScheduleEngineUtils::NextMoment(bar, m);
        EXPECT_EQ(m, c.next);
        m = c.in;
        ScheduleEngineUtils::PrevMoment(bar, m);
        EXPECT_EQ(m, c.prev);
    }
}

// What a pass takes from a lay instead of working it out again, against working it out: the
// next (previous) moment of a lag's result, and the start float as the finish float. Calendars
// with a shift to midnight, shifts that meet, a one-minute shift and an exception day; lays of
// both signs and of fractions of days, with the pass's day index and without.
TEST_F(ScheduleUtilsTest, LaidMomentsSnapAndCountAsWorkedOut) {
    cWrkCal& meeting = added(&cWrkCal::initStandard);
    for (Int wd = 2; wd <= 6; ++wd) meeting.setStandardDay(wd, Day({{480, 720}, {720, 1020}, {1200, 1201}}));
    meeting.addExceptionDay(kMon + 2, Day({{0, 600}, {900, 1440}}));
    std::mt19937 rng(11);
    for (const bool indexed : {false, true}) {
        std::optional<WrkCalChainScope> scope;
        if (indexed) scope.emplace();
        for (cWrkCal* cal : {&standard(), &allDay(), &night(), &meeting}) {
            ScheduleBar bar;
            bar.document = &doc;
            bar.calendar = cal;
            for (int i = 0; i < 400; ++i) {
                const rMoment from = At(kMon + Long(rng() % 10), int(rng() % 24), int(rng() % 60));
                const Long lag = Long(rng() % 4000) - 1000;
                SCOPED_TRACE(testing::Message() << from << " lag " << lag << " indexed " << indexed);
                for (const bool add : {true, false}) {
                    rMoment laid, plain;
                    rShift within;
                    if (add) {
                        ScheduleEngineUtils::AddLagMinutes(cal, from, lag, laid, within);
                        ScheduleEngineUtils::AddLagMinutes(cal, from, lag, plain);
                    } else {
                        ScheduleEngineUtils::SubLagMinutes(cal, from, lag, laid, within);
                        ScheduleEngineUtils::SubLagMinutes(cal, from, lag, plain);
                    }
                    ASSERT_EQ(laid, plain);
                    rMoment next = laid, nextOfLaid = laid, prev = laid, prevOfLaid = laid;
                    ScheduleEngineUtils::NextMoment(bar, next);
                    ScheduleEngineUtils::NextMomentOfLaid(bar, cal, within, nextOfLaid);
                    ScheduleEngineUtils::PrevMoment(bar, prev);
                    ScheduleEngineUtils::PrevMomentOfLaid(bar, cal, within, prevOfLaid);
                    EXPECT_EQ(nextOfLaid, next);
                    EXPECT_EQ(prevOfLaid, prev);
                }
                // A span laid forward from a start and back from a later finish.
                const int64_t n = int64_t(rng() % 3000) - 500;
                const rMoment lateFinish = At(kMon + Long(rng() % 20), int(rng() % 24), int(rng() % 60));
                rMoment earlyFinish, lateStart;
                ScheduleEngineUtils::CalculateFinishDateMinutes(bar, from, n, earlyFinish);
                ScheduleEngineUtils::CalculateStartDateMinutes(bar, lateFinish, n, lateStart);
                EXPECT_EQ(cal->workMinutesBetween(from, lateStart),
                          cal->workMinutesBetween(earlyFinish, lateFinish));
            }
        }
    }
}

// The floats of a pass, with the unit's minutes looked up once, are those of
// CalculateFloatDuration to the bit: every unit number (none, elapsed, work, not a unit),
// settings of no length, both directions, equal moments and a bar without a calendar.
TEST_F(ScheduleUtilsTest, FloatDurationUnitGivesCalculateFloatDuration) {
    auto bits = [](Double d) {
        uint64_t u = 0;
        std::memcpy(&u, &d, 8);
        return u;
    };
    std::mt19937 rng(3);
    ScheduleBar bar;
    bar.document = &doc;
    for (const Double hours : {8.0, 7.5, 0.0}) {
        doc.setHoursPerDay(hours);
        doc.setHoursPerWeek(hours * 5);
        for (Long unit = -1; unit <= 16; ++unit) {
            const ScheduleEngineUtils::FloatDurationUnit once(&doc, unit);
            for (int i = 0; i < 40; ++i) {
                SCOPED_TRACE(testing::Message() << "hours " << hours << " unit " << unit << " case " << i);
                bar.calendar = i == 39 ? nullptr : &standard();
                const rMoment a = At(kMon + Long(rng() % 20), int(rng() % 24), int(rng() % 60));
                const rMoment b =
                    i % 10 == 0 ? a : At(kMon + Long(rng() % 20), int(rng() % 24), int(rng() % 60));
                Double general = 0, fast = 1;
                ScheduleEngineUtils::CalculateFloatDuration(bar, a, b, general, unit);
                once.calculate(bar, a, b, fast);
                EXPECT_EQ(bits(fast), bits(general));
            }
        }
    }
}

// A pass's work minutes of each duration, with the unit's minutes looked up once, are those of
// DurationMinutes: every unit number, settings of no length, empty, tiny, negative, fractional
// and over-long durations.
TEST(ScheduleUtils, DurationMinutesUnitGivesDurationMinutes) {
    const Double durations[] = {NilD, 0.0,   1e-40, 5e-32, 1.0, -2.5, 0.3333333333333333,
                                1e-9, 17.25, 1e12,  -1e12};
    FakeEngineDocument doc;
    for (const Double hours : {8.0, 7.5, 0.0}) {
        doc.setHoursPerDay(hours);
        doc.setHoursPerWeek(hours * 5);
        for (Long unit = -1; unit <= 16; ++unit) {
            doc.durationUnits = unit;
            const ScheduleEngineUtils::DurationMinutesUnit once(&doc);
            for (const Double d : durations) {
                SCOPED_TRACE(testing::Message()
                             << "hours " << hours << " unit " << unit << " duration " << d);
                EXPECT_EQ(once.minutes(d), ScheduleEngineUtils::DurationMinutes(&doc, d));
            }
        }
    }
}

// The link rules a pass calls with the few dates it keeps of the other task give what the rules
// that read the whole task give, for every link type on varied tasks, lags and calendars: the
// early start from the predecessor's early and late dates, the late finish from a successor
// without a percent complete, and the free float's moments with the unit's minutes looked up once.
TEST_F(ScheduleUtilsTest, LinkRulesFromKeptDatesGiveTheRulesOfWholeTasks) {
    auto bits = [](Double d) {
        uint64_t u = 0;
        std::memcpy(&u, &d, 8);
        return u;
    };
    std::mt19937 rng(5);
    const cWrkCal* calendars[] = {&standard(), &allDay(), &night()};
    auto moment = [&] { return At(kMon + Long(rng() % 30), int(rng() % 24), int(rng() % 60)); };
    auto task = [&] {
        TaskInfo t;
        t.document = &doc;
        t.calendar = calendars[rng() % 3];
        t.milestone = rng() % 5 == 0;
        t.durationMinutes = t.milestone ? 0 : int64_t(rng() % 5000);
        t.duration = Double(t.durationMinutes) / 480.0;
        t.hasActualStart = rng() % 4 == 0;
        t.hasActualFinish = rng() % 6 == 0;
        t.earlyStart = moment();
        t.earlyFinish = moment();
        t.lateStart = moment();
        t.lateFinish = moment();
        if (rng() % 7 == 0) t.earlyStart.clear();
        return t;
    };
    const ScheduleEngineUtils::FloatDurationUnit unit(&doc, doc.getDurationUnits());
    Long met = 0;
    for (Int type = 0; type <= 4; ++type) {
        auto rule = IPrecedenceConstraintsCalculator::Create(type);
        auto floats = IFloatCalculator::Create(&doc, type);
        for (int i = 0; i < 200; ++i) {
            SCOPED_TRACE(testing::Message() << "type " << type << " case " << i);
            const TaskInfo p = task(), s = task();
            TaskInfo::LinkInfo l;
            l.type = type;
            l.lag = rng() % 3 == 0 ? 0 : Long(rng() % 3000) - 1000;
            l.lagCalendar = rng() % 8 == 0 ? nullptr : calendars[rng() % 3];
            rMoment whole, kept;
            rule->calculateEarlyStartMoment(p, s, l, whole);
            rule->calculateEarlyStartFrom(p.earlyStart, p.earlyFinish, s, l, kept);
            EXPECT_EQ(kept, whole);
            rule->calculateALAPEarlyStartMoment(p, s, l, whole);
            rule->calculateEarlyStartFrom(p.lateStart, p.lateFinish, s, l, kept);
            EXPECT_EQ(kept, whole);
            rule->calculateLateFinishMoment(p, s, l, whole);
            rule->calculateLateFinishFrom(p, s.lateStart, s.lateFinish, s.hasActualStart, l, kept);
            EXPECT_EQ(kept, whole);
            met += !whole.isEmpty();
            Double general = -1, fast = -2;
            floats->calculateFreeFloat(p, s, l, general);
            rMoment from, to;
            if (floats->freeFloatEnds(p, s.earlyStart, s.earlyFinish, l, from, to))
                unit.calculate(p, from, to, fast);
            else
                fast = 0.0;
            EXPECT_EQ(bits(fast), bits(general));
        }
    }
    EXPECT_GT(met, 400);
}

TEST_F(ScheduleUtilsTest, SnapClosestAndPercentComplete) {
    ScheduleBar bar;
    bar.document = &doc;
    bar.calendar = &standard();
    struct Snap {
        rMoment in, out;
    } snaps[] = {{At(kMon, 12, 40), At(kMon, 13)},
                 {At(kMon, 12, 20), At(kMon, 12)},
                 {At(kMon, 12, 30), At(kMon, 12)},
                 {At(kMon, 10), At(kMon, 10)}};
    for (const Snap& s : snaps) {
        SCOPED_TRACE(testing::Message() << s.in);
        rMoment m = s.in;
        ScheduleEngineUtils::SnapMomentClosest(bar, m);
        EXPECT_EQ(m, s.out);
    }
    rMoment m;
    ScheduleEngineUtils::CalculateDateAtPercentCompleteFromStart(bar, At(kMon, 8), 4, 25, m);
    EXPECT_EQ(m, At(kMon, 17));
    ScheduleEngineUtils::CalculateDateAtPercentCompleteFromStart(bar, At(kMon, 8), 4, 100, m);
    EXPECT_EQ(m, At(kThu, 17));
    // The end of the first working day, counted back from the finish.
    ScheduleEngineUtils::CalculateDateAtPercentCompleteFromFinish(bar, At(kThu, 17), 4, 25, m);
    EXPECT_EQ(m, At(kTue, 8));
    ScheduleEngineUtils::AddLagMinutes(&standard(), At(kSat, 3), 0, m);
    EXPECT_EQ(m, At(kSat, 3));
}

}  // namespace
