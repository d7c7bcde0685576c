#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "engine/critpath/cCritPath.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/critpath/cPathTbl.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleEngine.h"
#include "engine/support/FakeEngineDocument.h"

namespace {

using ZOV::RetainPointer;

constexpr Long kCritPathTblMonday = 16443;

// A document whose bars have revised dates given in days after the project's first Monday, and
// links that carry the link durations a pass would have stored.
class CritPathTest : public testing::Test {
protected:
    void addBar(UInt id, Long startDay, Long finishDay, Double priority = NilD) {
        FakeBar& b = doc.bar(id);
        b.revisedStart = startDay == NilL ? rMoment() : rMoment(kCritPathTblMonday + startDay, 480);
        b.revisedFinish = finishDay == NilL ? rMoment() : rMoment(kCritPathTblMonday + finishDay, 1020);
        b.priority = priority;
    }
    void link(UInt from, UInt to, Long duration, Int type = kLink_FinishToStart) {
        doc.link(from, to, type, 0, -4);
        doc.bar(from).successors.back().link.duration = duration;
        doc.bar(to).predecessors.back().link.duration = duration;
    }
    cCritPathTbl& evaluate() {
        table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(&doc));
        table->CritPathTbl_Evaluate_Schedule();
        return *table;
    }
    // The finish bar's legs as "from>to" texts.
    static std::vector<std::string> Legs(const cCritPath& path) {
        std::vector<std::string> out;
        const cPathTbl* v = path.getVertex(path.getFinishBar());
        for (Long i = 1; v && i <= v->countLegs(); ++i) {
            const rCritLeg l = v->getLeg(i);
            out.push_back(std::to_string(l.from) + ">" + std::to_string(l.to));
        }
        return out;
    }
    using Texts = std::vector<std::string>;

    FakeEngineDocument doc;
    RetainPointer<cCritPathTbl> table;
};

TEST_F(CritPathTest, SeparateChainsAreNumberedByTheirLowestBar) {
    // Chain 2 → 5 and chain 1 → 3 → 4, bar 6 alone.
    addBar(1, 0, 2);
    addBar(2, 0, 1);
    addBar(3, 3, 4);
    addBar(4, 5, 6);
    addBar(5, 2, 3);
    addBar(6, 0, 9);
    link(1, 3, 0);
    link(3, 4, 0);
    link(2, 5, 0);
    cCritPathTbl& t = evaluate();
    ASSERT_EQ(t.mNumLines, 2);
    EXPECT_EQ(t.getPath(1)->getVertexBars(), (std::vector<UInt>{1, 3, 4}));
    EXPECT_EQ(t.getPath(2)->getVertexBars(), (std::vector<UInt>{2, 5}));
    struct Case {
        UInt bar;
        Long number;
        bool unlinked;
    } cases[] = {{1, 1, false}, {3, 1, false},   {4, 1, false},  {2, 2, false},
                 {5, 2, false}, {6, NilL, true}, {7, NilL, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        EXPECT_EQ(t.CritPathTbl_CritPathNum_From_Vertex(c.bar), c.number);
        EXPECT_EQ(t.CritPathTbl_Vertex_UnLinked(c.bar), c.unlinked);
    }
    EXPECT_EQ(Legs(*t.getPath(1)), (Texts{"1>3", "3>4"}));
    EXPECT_TRUE(t.CritPathTbl_Leg_On_CritPath(2, 5));
    EXPECT_FALSE(t.CritPathTbl_Leg_On_CritPath(5, 2));
    EXPECT_FALSE(t.CritPathTbl_Leg_On_CritPath(6, 1));
}

TEST_F(CritPathTest, TheLeastSumOfLinkDurationsWins) {
    // A → C directly with 480 minutes of slack, or through B with none.
    addBar(1, 0, 2);
    addBar(2, 3, 4);
    addBar(3, 5, 7);
    link(1, 3, 480);
    link(1, 2, 0);
    link(2, 3, 0);
    cCritPathTbl& t = evaluate();
    ASSERT_EQ(t.mNumLines, 1);
    const cCritPath& p = *t.getPath(1);
    EXPECT_EQ(p.getFinishBar(), 3);
    EXPECT_EQ(Legs(p), (Texts{"1>2", "2>3"}));
    EXPECT_EQ(p.getVertex(3)->getDistance(), 0);
    EXPECT_FALSE(t.CritPathTbl_Leg_On_CritPath(1, 3));
    EXPECT_TRUE(t.CritPathTbl_Leg_On_CritPath(1, 2));
}

// Leads and overlaps store negative link durations. Taking the nearest unvisited bar first
// would settle bar 2 (and pass its sum on to the finish) before the cheaper way through bar 3
// is seen.
TEST_F(CritPathTest, NegativeLinkDurationsReachTheFinishThroughTheCheaperWay) {
    addBar(1, 0, 1);
    addBar(2, 2, 3);
    addBar(3, 1, 2);
    addBar(4, 4, 8);
    link(1, 2, 0);
    link(1, 3, 300);
    link(3, 2, -900, kLink_StartToStart);
    link(2, 4, 0);
    const cCritPath& p = *evaluate().getPath(1);
    EXPECT_EQ(p.getFinishBar(), 4);
    EXPECT_EQ(Legs(p), (Texts{"1>3", "3>2", "2>4"}));
    EXPECT_EQ(p.getVertex(4)->getDistance(), -600);
    EXPECT_EQ(p.getVertex(2)->getDistance(), -600);
    const rCritLeg lead = p.getVertex(4)->getLeg(2);
    EXPECT_EQ(Int(lead.type), kLink_StartToStart);
    EXPECT_EQ(Long(lead.duration), -900);
    EXPECT_EQ(Long(lead.lagCalendar), -4);
}

TEST_F(CritPathTest, StartAndFinishBars) {
    struct Case {
        const char* name;
        Double priority4, priority5;
        UInt finish;
    } cases[] = {
        {"without priorities the higher id", NilD, NilD, 5},
        {"the smaller priority", 200, 100, 5},
        {"the smaller priority, lower id", 100, 300, 4},
        {"only one priority set", 700, NilD, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.bars.clear();
        // Bars 1 and 2 both start first; 4 and 5 both finish last.
        addBar(1, 0, 1);
        addBar(2, 0, 2);
        addBar(3, 3, 4);
        addBar(4, 5, 9, c.priority4);
        addBar(5, 6, 9, c.priority5);
        link(1, 3, 100);
        link(2, 3, 50);
        link(3, 4, 10);
        link(3, 5, 20);
        const cCritPath& p = *evaluate().getPath(1);
        EXPECT_EQ(p.getFinishBar(), c.finish);
        EXPECT_EQ(p.getVertex(1)->getDistance(), 0);
        EXPECT_EQ(p.getVertex(2)->getDistance(), 0);
        EXPECT_EQ(p.getVertex(3)->getDistance(), 50);
        EXPECT_EQ(Legs(p), (Texts{"2>3", "3>" + std::to_string(c.finish)}));
        EXPECT_TRUE(p.getVertex(3)->isVisited());
    }
}

TEST_F(CritPathTest, AnEmptyRevisedFinishCountsAsTheStart) {
    addBar(1, 0, 1);
    addBar(2, 2, 3);
    // Starts after bar 2 finishes, so finishes last.
    addBar(3, 4, NilL);
    link(1, 2, 0);
    link(1, 3, 0);
    EXPECT_EQ(evaluate().getPath(1)->getFinishBar(), 3);
}

// Only the finish bar keeps its whole path; the others keep the leg into them, so a long chain
// needs room in proportion to its length.
TEST_F(CritPathTest, ALongChainIsWalkedWithoutRecursion) {
    const UInt n = 65535;
    for (Long b = 1; b <= Long(n); ++b) {
        addBar(UInt(b), b, b);
        if (b > 1) link(UInt(b - 1), UInt(b), 2);
    }
    cCritPathTbl& t = evaluate();
    ASSERT_EQ(t.mNumLines, 1);
    const cCritPath& p = *t.getPath(1);
    EXPECT_EQ(p.getVertexCount(), Long(n));
    EXPECT_EQ(p.getFinishBar(), n);
    EXPECT_EQ(p.getVertex(n)->countLegs(), Long(n - 1));
    EXPECT_EQ(p.getVertex(n)->getDistance(), 2 * int64_t(n - 1));
    EXPECT_EQ(p.getVertex(n - 1)->countLegs(), 1);
    EXPECT_EQ(p.getVertex(1)->countLegs(), 0);
    EXPECT_TRUE(t.CritPathTbl_Leg_On_CritPath(30000, 30001));
    EXPECT_EQ(t.CritPathTbl_CritPathNum_From_Vertex(n), 1);
}

TEST_F(CritPathTest, SumsDoNotOverflowThirtyTwoBits) {
    addBar(1, 0, 1);
    addBar(2, 1, 2);
    addBar(3, 2, 3);
    addBar(4, 3, 4);
    link(1, 2, 2000000000);
    link(2, 3, 2000000000);
    link(3, 4, 2000000000);
    const cCritPath& p = *evaluate().getPath(1);
    EXPECT_EQ(p.getVertex(4)->getDistance(), 6000000000LL);
    EXPECT_EQ(Legs(p), (Texts{"1>2", "2>3", "3>4"}));
}

// A damaged or imported file can hold a cycle; the link that the scheduling pass leaves out is
// left out here too. The pass logs it: evaluating the table adds no line.
TEST_F(CritPathTest, ACycleLosesTheLinkThePassLeavesOut) {
    addBar(1, 0, 1);
    addBar(2, 1, 2);
    addBar(3, 2, 3);
    addBar(4, 3, 5);
    link(1, 2, 0);
    link(2, 3, 0);
    link(3, 1, 0);
    link(3, 4, 0);
    cBugCapture log;
    cCritPathTbl& t = evaluate();
    t.CritPathTbl_Evaluate_Schedule();
    ASSERT_EQ(t.mNumLines, 1);
    const cCritPath& p = *t.getPath(1);
    EXPECT_EQ(p.getLinksLeftOut(), (std::vector<std::pair<UInt, UInt>>{{3, 1}}));
    EXPECT_EQ(Legs(p), (Texts{"1>2", "2>3", "3>4"}));
    EXPECT_EQ(log.count("closes a cycle"), 0u);
}

// The pass and the critical path leave out one set of links. With A → B and B → A the pass
// takes B first and leaves out A → B; a path cut at the other link would leave the finish bar A
// without a path.
TEST_F(CritPathTest, TheLinksLeftOutAreThoseOfThePass) {
    doc.projects[std::wstring()].start = rMoment(kCritPathTblMonday, 480);
    for (UInt id = 1; id <= 2; ++id) doc.bar(id).revisedDuration = 1;
    doc.link(1, 2);
    doc.link(2, 1);
    cBugCapture log;
    ScheduleEngine engine(&doc);
    const ScheduleResult r = engine.calculate();
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.linksLeftOut, 1);
    cCritPathTbl& t = evaluate();
    ASSERT_EQ(t.mNumLines, 1);
    const cCritPath& p = *t.getPath(1);
    EXPECT_EQ(p.getLinksLeftOut(), (std::vector<std::pair<UInt, UInt>>{{1, 2}}));
    EXPECT_EQ(p.getFinishBar(), 1);
    ASSERT_NE(p.getVertex(1), nullptr);
    EXPECT_EQ(p.getVertex(1)->getDistance(), 0);
    EXPECT_EQ(Legs(p), (Texts{"2>1"}));
    EXPECT_TRUE(t.CritPathTbl_Leg_On_CritPath(2, 1));
    EXPECT_FALSE(t.CritPathTbl_Leg_On_CritPath(1, 2));
    // One line for the one link, from the pass.
    EXPECT_EQ(log.count("left out"), 1u);
}

// A summary bar is outside the pass: its links are left out of the path as well, and so is a
// link that no pass has measured (the empty duration) counted as nothing.
TEST_F(CritPathTest, LinksOfBarsOutsideThePassAreLeftOut) {
    addBar(1, 0, 1);
    addBar(2, 2, 3);
    addBar(3, 0, 1);
    doc.bar(3).bits = 4;
    link(1, 2, kNoLinkDuration);
    link(3, 1, 0);
    link(3, 2, -300);
    const cCritPath& p = *evaluate().getPath(1);
    EXPECT_EQ(p.getVertexBars(), (std::vector<UInt>{1, 2, 3}));
    EXPECT_EQ(p.getLinksLeftOut(), (std::vector<std::pair<UInt, UInt>>{{3, 1}, {3, 2}}));
    EXPECT_EQ(p.getFinishBar(), 2);
    EXPECT_EQ(p.getVertex(2)->getDistance(), 0);
    EXPECT_EQ(Legs(p), (Texts{"1>2"}));
}

TEST_F(CritPathTest, LinksToBarsThatAreNotThereAreSkipped) {
    addBar(1, 0, 1);
    addBar(2, 1, 3);
    addBar(5, 0, 0);
    link(1, 2, 0);
    // A free id below the highest and an id above it.
    doc.bar(1).successors.push_back(rSuccLinkTL{3, rLink{}});
    doc.bar(1).successors.push_back(rSuccLinkTL{7, rLink{}});
    doc.bar(2).predecessors.push_back(rPredLinkTL{1, 9000, rLink{}});
    // A text block's leader line is no link between bars.
    doc.bar(2).predecessors.push_back(rPredLinkTL{2, 5, rLink{}});
    cCritPathTbl& t = evaluate();
    ASSERT_EQ(t.mNumLines, 1);
    EXPECT_EQ(t.getPath(1)->getVertexBars(), (std::vector<UInt>{1, 2}));
    EXPECT_EQ(Legs(*t.getPath(1)), (Texts{"1>2"}));
    EXPECT_TRUE(t.CritPathTbl_Vertex_UnLinked(5));
}

TEST_F(CritPathTest, LoadingOneNetworkFillsTheCoveredList) {
    addBar(1, 0, 1);
    addBar(2, 1, 2);
    addBar(3, 2, 3);
    addBar(4, 0, 3);
    link(3, 2, 0);
    link(1, 2, 0);
    link(4, 1, 0);
    auto path = RetainPointer<cCritPath>::Adopt(new cCritPath(&doc));
    cVLT covered(2);
    path->CritPath_Load(2, &covered);
    // Successors first, then predecessors, depth first: 2, then 3, then 1 and its predecessor 4.
    std::vector<UInt> order;
    for (Long i = 1; i <= covered.mNumLines; ++i) order.push_back(*reinterpret_cast<UInt*>(covered.L_Ptr(i)));
    EXPECT_EQ(order, (std::vector<UInt>{2, 3, 1, 4}));
    EXPECT_EQ(path->getVertexBars(), (std::vector<UInt>{1, 2, 3, 4}));
    EXPECT_EQ(path->getVertexCount(), 4);
    path->CritPath_Add_Vertex(3);
    EXPECT_EQ(path->getVertexCount(), 4);
}

TEST_F(CritPathTest, WithoutBarsTheTableIsEmpty) {
    cCritPathTbl& t = evaluate();
    EXPECT_EQ(t.mNumLines, 0);
    EXPECT_EQ(t.CritPathTbl_CritPathNum_From_Vertex(1), NilL);
    EXPECT_FALSE(t.CritPathTbl_Leg_On_CritPath(1, 2));
    auto none = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl);
    none->CritPathTbl_Evaluate_Schedule();
    EXPECT_EQ(none->mNumLines, 0);
}

}  // namespace
