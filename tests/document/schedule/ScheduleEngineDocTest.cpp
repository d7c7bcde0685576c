#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/log/W_Bug.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/support/ScheduleGenerator.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/critpath/cCritPath.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/critpath/cPathTbl.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleEngine.h"
#include "engine/schedule/ScheduleTaskOrder.h"
#include "engine/units/UnitsManager.h"

namespace {

// Monday 6 January 2025.
constexpr Long kMon = 16443, kWed = kMon + 2, kThu = kMon + 3, kFri = kMon + 4;

class ScheduleDocTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mDoc->setDurationUnits(UnitsManager::kWorkDays);
        mDoc->setProjectStartMoment(std::wstring(), rMoment(kMon, 480));
    }
    UInt NewBar(Double days) {
        const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
        mDoc->setRevisedDuration(bar, days);
        return bar;
    }
    void Link(UInt from, UInt to, Int type = 1, Long lag = 0) {
        SuccessorsTable succ;
        mDoc->getSuccessorsTable(from, succ);
        rSuccLinkTL s{};
        s.bar = to;
        s.link.type = type;
        s.link.lag = lag;
        s.link.lagCalendar = kLagCal_Default;
        succ.Append(s);
        ASSERT_EQ(mDoc->setSuccessorsTable(from, succ), 0);
        PredecessorsTable pred;
        mDoc->getPredecessorsTable(to, pred);
        rPredLinkTL p{};
        p.file = kBarsFile;
        p.id = from;
        p.link = s.link;
        pred.Append(p);
        ASSERT_EQ(mDoc->setPredecessorsTable(to, pred), 0);
    }
    ScheduleResult Run() {
        ScheduleResult r = mDoc->getScheduleEngine()->calculate();
        EXPECT_TRUE(r.ok) << r.reason;
        return r;
    }
    rMoment RevisedStart(UInt bar) {
        rMoment m;
        mDoc->getRevisedStartMoment(bar, m);
        return m;
    }
    rMoment RevisedFinish(UInt bar) {
        rMoment m;
        mDoc->getRevisedFinishMoment(bar, m);
        return m;
    }
    Long LinkDuration(UInt from, Long line) {
        Long count = 0;
        const rSuccLinkTL* lines = mDoc->getSuccessorLines(from, count);
        return line <= count ? lines[line - 1].link.duration : NilL;
    }

    ZOV::RetainPointer<cVPlnDB> mDoc;
};

TEST_F(ScheduleDocTest, FinishToStartWithAndWithoutLag) {
    const UInt a = NewBar(3), b = NewBar(2), c = NewBar(1), d = NewBar(1);
    Link(a, b);
    Link(c, d, 1, 480);
    Run();
    EXPECT_EQ(RevisedStart(a), rMoment(kMon, 480));
    EXPECT_EQ(RevisedFinish(a), rMoment(kWed, 1020));
    EXPECT_EQ(RevisedStart(b), rMoment(kThu, 480));
    EXPECT_EQ(RevisedFinish(b), rMoment(kFri, 1020));
    EXPECT_EQ(RevisedStart(d), rMoment(kMon + 2, 480));
    EXPECT_EQ(LinkDuration(a, 1), 0);
    EXPECT_EQ(LinkDuration(c, 1), 480);
    bool critical = false;
    mDoc->getIsCritical(a, critical);
    EXPECT_TRUE(critical);
    Double total = NilD, free = NilD;
    mDoc->getTotalFloat(c, total);
    mDoc->getFreeFloat(c, free);
    EXPECT_DOUBLE_EQ(total, 2.0);
    EXPECT_DOUBLE_EQ(free, 0.0);
    rMoment finish;
    mDoc->getProjectFinishMoment(std::wstring(), finish);
    EXPECT_EQ(finish, rMoment(kFri, 1020));
}

TEST_F(ScheduleDocTest, MustStartOnGivesNegativeFloat) {
    const UInt p = NewBar(3), m = NewBar(2);
    mDoc->setConstraintType(m, 7);
    mDoc->setConstraintMoment(m, rMoment(kWed, 600));
    Link(p, m);
    Run();
    Double total = NilD;
    mDoc->getTotalFloat(p, total);
    EXPECT_DOUBLE_EQ(total, -0.75);
    EXPECT_EQ(LinkDuration(p, 1), -360);
    EXPECT_EQ(RevisedStart(m), rMoment(kWed, 600));
}

TEST_F(ScheduleDocTest, SecondPassWritesNothing) {
    const UInt a = NewBar(3), b = NewBar(2), c = NewBar(1);
    Link(a, b);
    Link(a, c, 2, 240);
    Run();
    EXPECT_GT(mDoc->getScheduleEngine()->getLastStepTimes().writes, 0);
    Run();
    EXPECT_EQ(mDoc->getScheduleEngine()->getLastStepTimes().writes, 0);
}

// The task order hands the pass the link lines it read: for every bar in the pass the document's
// own lines, none for a bar outside it, and the same order as the order without them. A link
// back from the last bar to the first closes cycles through the network.
TEST(ScheduleTaskOrderLines, AreTheDocumentsLinesInTheSameOrder) {
    struct Case {
        ScheduleShape shape;
        Long bars;
        uint32_t seed;
        bool cycle;
    } cases[] = {
        {ScheduleShape::kNetwork, 300, 1, false},
        {ScheduleShape::kNetwork, 300, 7, true},
        {ScheduleShape::kChainsOfTen, 95, 1, true},
        {ScheduleShape::kSingleChain, 40, 1, false},
        {ScheduleShape::kNetworkWithResources, 120, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.shape) << " " << c.bars << " seed " << c.seed);
        auto doc = ScheduleGenerator({c.shape, c.bars, c.seed}).build();
        if (c.cycle) {
            SuccessorsTable succ;
            doc->getSuccessorsTable(UInt(c.bars), succ);
            rSuccLinkTL s{};
            s.bar = 1;
            s.link.type = 1;
            s.link.lagCalendar = kLagCal_Default;
            succ.Append(s);
            ASSERT_EQ(doc->setSuccessorsTable(UInt(c.bars), succ), 0);
            PredecessorsTable pred;
            doc->getPredecessorsTable(1, pred);
            rPredLinkTL p{};
            p.file = kBarsFile;
            p.id = UInt(c.bars);
            p.link = s.link;
            pred.Append(p);
            ASSERT_EQ(doc->setPredecessorsTable(1, pred), 0);
        }
        std::vector<UInt> plain, bars;
        std::vector<Long> plainPosition, position;
        std::vector<ScheduleTaskOrder::LinkLines> lines;
        ScheduleTaskOrder::Build(doc.get(), plain, plainPosition);
        ScheduleTaskOrder::Build(doc.get(), bars, position, lines);
        EXPECT_EQ(bars, plain);
        EXPECT_EQ(position, plainPosition);
        EXPECT_EQ(bars.size(), size_t(c.bars));
        ASSERT_EQ(lines.size(), size_t(doc->getHighestBarId()) + 1);
        for (UInt b = 1; b < lines.size(); ++b) {
            SCOPED_TRACE(testing::Message() << "bar " << b);
            const ScheduleTaskOrder::LinkLines& l = lines[b];
            if (position[b] == 0) {
                EXPECT_EQ(l.predecessorCount + l.successorCount, 0);
                continue;
            }
            Long pc = 0, sc = 0;
            const rPredLinkTL* p = doc->getPredecessorLines(b, pc);
            const rSuccLinkTL* s = doc->getSuccessorLines(b, sc);
            ASSERT_EQ(l.predecessorCount, pc);
            ASSERT_EQ(l.successorCount, sc);
            if (pc) {
                EXPECT_EQ(std::memcmp(l.predecessors, p, size_t(pc) * sizeof(rPredLinkTL)), 0);
            }
            if (sc) {
                EXPECT_EQ(std::memcmp(l.successors, s, size_t(sc) * sizeof(rSuccLinkTL)), 0);
            }
        }
    }
}

TEST_F(ScheduleDocTest, CycleFromADamagedFileIsLeftOut) {
    const UInt a = NewBar(1), b = NewBar(1);
    Link(a, b);
    Link(b, a);
    // Durations an earlier pass could have left.
    mDoc->setSuccessorLinkDuration(a, 1, 960);
    mDoc->setSuccessorLinkDuration(b, 1, 960);
    cBugCapture log;
    const ScheduleResult r = Run();
    EXPECT_EQ(r.linksLeftOut, 1);
    EXPECT_FALSE(RevisedStart(a).isEmpty());
    EXPECT_FALSE(RevisedStart(b).isEmpty());
    // The pass takes b first: a → b closes the cycle and has no duration, b → a its own.
    EXPECT_EQ(RevisedStart(a), rMoment(kMon + 1, 480));
    EXPECT_EQ(LinkDuration(a, 1), kNoLinkDuration);
    EXPECT_EQ(LinkDuration(b, 1), 0);
    Long count = 0;
    cStr text("x");
    mDoc->VPlnDB_Str_From_SuccTL(&text, mDoc->getSuccessorLines(a, count)[0], 3);
    EXPECT_EQ(text.Str_Length(), 0);

    // The critical path leaves out the same link: a finishes last and is reached from b.
    auto table = ZOV::RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(mDoc.get()));
    table->CritPathTbl_Evaluate_Schedule();
    ASSERT_EQ(table->mNumLines, 1);
    const cCritPath& path = *table->getPath(1);
    EXPECT_EQ(path.getLinksLeftOut(), (std::vector<std::pair<UInt, UInt>>{{a, b}}));
    EXPECT_EQ(path.getFinishBar(), a);
    ASSERT_NE(path.getVertex(a), nullptr);
    EXPECT_EQ(path.getVertex(a)->getDistance(), 0);
    EXPECT_TRUE(table->CritPathTbl_Leg_On_CritPath(b, a));
    EXPECT_EQ(log.count("left out"), 1u);

    // A second pass finds nothing to change.
    Run();
    EXPECT_EQ(mDoc->getScheduleEngine()->getLastStepTimes().writes, 0);
}

// Link durations are whole work minutes on the lag calendar: a lead of 507 minutes is -507,
// where a round trip through work days in doubles would give -506.
TEST_F(ScheduleDocTest, LinkDurationsKeepWholeWorkMinutes) {
    const UInt a = NewBar(3), b = NewBar(2);
    Link(a, b, 1, -507);
    Run();
    EXPECT_EQ(RevisedStart(b), rMoment(kMon + 1, 993));
    EXPECT_EQ(LinkDuration(a, 1), -507);
}

// A damaged file: its project calendar id is not in the table, and its one calendar of its own
// names a base calendar that is not either. The pass schedules on the standard calendar.
TEST_F(ScheduleDocTest, UnknownProjectAndBaseCalendarsGiveTheStandardCalendar) {
    WorkCalendarDB* calendars = mDoc->getWorkCalendarDB();
    ASSERT_EQ(calendars->getWorkCalendars().size(), 3u);
    cWrkCal* own = new cWrkCal(mDoc.get());
    own->initResource(88);
    const Long ownId = calendars->addWorkCalendar(own);
    calendars->setProjectCalendarId(95);
    const UInt a = NewBar(1), b = NewBar(1);
    mDoc->setTaskWorkCalendarId(a, ownId);
    Link(a, b, 1, 480);
    mDoc->setProjectStartMoment(std::wstring(), rMoment(kMon - 2, 600));
    cBugCapture log;
    Run();
    EXPECT_EQ(log.lines().size(), 2u) << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("project calendar id is not in the table"), 1u);
    EXPECT_EQ(log.count("base calendar id is not in the table"), 1u);
    EXPECT_EQ(RevisedStart(a), rMoment(kMon, 480));
    EXPECT_EQ(RevisedFinish(a), rMoment(kMon, 1020));
    EXPECT_EQ(RevisedStart(b), rMoment(kWed, 480));
    EXPECT_EQ(RevisedFinish(b), rMoment(kWed, 1020));
    EXPECT_EQ(mDoc->getProjectWorkCalendar(std::wstring()), calendars->getWorkCalendar(1));
    EXPECT_EQ(own->getBaseCalendar(), calendars->getWorkCalendar(1));
}

// A pass takes each calendar's day index from the pass before only while the calendar holds
// the same days: after each edit of the project calendar between passes (an exception day
// added, changed in place through the table's own day, cleared; a week day) the same engine
// enters what a fresh engine finds, so that a fresh engine's pass after it writes nothing.
TEST(ScheduleKeptCalendars, PassesAfterCalendarEditsEnterWhatAFreshEngineFinds) {
    auto doc = ScheduleGenerator({ScheduleShape::kNetwork, 200}).build();
    ScheduleEngine* engine = doc->getScheduleEngine();
    ASSERT_TRUE(engine->calculate().ok);
    cWrkCal* project = doc->getProjectWorkCalendar(std::wstring());
    ASSERT_NE(project, nullptr);
    rMoment start;
    doc->getProjectStartMoment(std::wstring(), start);
    auto shift = [](Int from, Int to) {
        rWrkDay d;
        d.setShift(0, from, to);
        return d;
    };
    std::mt19937 rng(5);
    std::vector<Long> days;
    Long writes = 0;
    for (int round = 0; round < 12; ++round) {
        const Long day = start.day + Long(rng() % 40);
        switch (round % 4) {
        case 0:
            project->addExceptionDay(day, rWrkDay());
            days.push_back(day);
            break;
        case 1:
            if (rUnTypWrkDay* e = project->getExceptionDayFromDayNum(days.back())) e->day = shift(600, 900);
            break;
        case 2:
            project->setStandardDay(Int(2 + rng() % 5), shift(420, 420 + Int(60 * (4 + rng() % 6))));
            break;
        default:
            project->clearExceptionDay(days.front());
            days.erase(days.begin());
            break;
        }
        ASSERT_TRUE(engine->calculate().ok);
        writes += engine->getLastStepTimes().writes;
        ScheduleEngine fresh(doc.get());
        ASSERT_TRUE(fresh.calculate().ok);
        EXPECT_EQ(fresh.getLastStepTimes().writes, 0) << "round " << round;
    }
    EXPECT_GT(writes, 0);
}

}  // namespace
