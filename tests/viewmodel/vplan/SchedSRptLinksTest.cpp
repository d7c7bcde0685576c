#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/field/cCalcFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/field/cMultFld.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"
#include "engine/validate/BarValidator.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/vplan/SchedBarsTestSupport.h"

namespace {

using ZOV::RetainPointer;

rPredLinkTL PredLine(cVPlnDB& doc, UInt bar, UInt from) {
    PredecessorsTable t;
    doc.getPredecessorsTable(bar, t);
    for (Long i = 1; i <= t.mNumLines; ++i)
        if (t.Line(i).file == kBarsFile && t.Line(i).id == from) return t.Line(i);
    return rPredLinkTL{};
}

Long SchedSRptLinksCount(cVPlnDB& doc, UInt bar, bool successors) {
    Long n = 0;
    if (successors)
        doc.getSuccessorLines(bar, n);
    else
        doc.getPredecessorLines(bar, n);
    return n;
}

}  // namespace

// A new link with lag calendar 0 takes the default code; an existing one keeps its own code
// while taking the new type and lag, in both tables.
TEST(SchedSRptLinks, AddLinkKeepsOrDefaultsTheLagCalendar) {
    SchedBars f;
    const auto bars = f.Rows(2);
    const UInt a = bars[0], b = bars[1];
    ASSERT_TRUE(f.vm->addLink(a, b, kLink_FinishToStart, 60, 0));
    rSuccLinkTL line;
    ASSERT_TRUE(f.vm->getLink(a, 1, &line));
    EXPECT_EQ(line.bar, b);
    EXPECT_EQ(+line.link.lagCalendar, kLagCal_Default);
    EXPECT_EQ(+PredLine(*f.doc, b, a).link.lagCalendar, kLagCal_Default);

    ASSERT_TRUE(f.vm->addLink(a, b, kLink_StartToStart, 30, 5));
    ASSERT_TRUE(f.vm->updateLink(a, b, kLink_FinishToFinish, -15, 0));
    ASSERT_TRUE(f.vm->getParentLink(b, a, &line));
    EXPECT_EQ(+line.link.type, kLink_FinishToFinish);
    EXPECT_EQ(+line.link.lag, -15);
    EXPECT_EQ(+line.link.lagCalendar, 5);
    const rPredLinkTL back = PredLine(*f.doc, b, a);
    EXPECT_EQ(+back.link.type, kLink_FinishToFinish);
    EXPECT_EQ(+back.link.lag, -15);
    EXPECT_EQ(+back.link.lagCalendar, 5);
    // The same link again changes nothing and is still accepted.
    ASSERT_TRUE(f.vm->addLink(a, b, kLink_FinishToFinish, -15, 0));
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, a, true), 1);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, b, false), 1);
    EXPECT_TRUE(f.vm->isLinked(a, b));
    EXPECT_FALSE(f.vm->isLinked(b, a));
}

TEST(SchedSRptLinks, RefusedLinksChangeNothing) {
    SchedBars f;
    const auto bars = f.Rows(4);
    const UInt a = bars[0], b = bars[1], c = bars[2], summary = bars[3];
    f.doc->setBarBits(summary, kBarBit_Summary);
    ASSERT_TRUE(f.vm->addLink(a, b, kLink_FinishToStart, 0, 0));
    ASSERT_TRUE(f.vm->addLink(b, c, kLink_FinishToStart, 0, 0));
    struct Case {
        const char* what;
        UInt pred, succ;
        Int type;
    } cases[] = {
        {"to itself", a, a, 1},
        {"bar 0 first", 0, b, 1},
        {"bar 0 second", a, 0, 1},
        {"type 5", a, c, 5},
        {"type -1", a, c, -1},
        {"closing a loop", c, a, 1},
        {"from a summary bar", summary, a, 1},
        {"to a summary bar", a, summary, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        EXPECT_FALSE(f.vm->addLink(t.pred, t.succ, t.type, 0, 0));
    }
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, a, true), 1);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, c, true), 0);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, a, false), 0);
    // Reaching a bar again by another path is no loop.
    EXPECT_TRUE(f.vm->isValidLink(a, c));
    EXPECT_FALSE(f.vm->isValidLink(c, a));
}

// The cycle check and the revised marks walk with their own stack: a chain of as many bars as
// the bar file takes (65,534) ends without running out of stack.
TEST(SchedSRptLinks, ChainsOfAnyLengthEnd) {
    SchedBars f;
    constexpr int kChain = 65534;
    std::vector<UInt> chain;
    chain.reserve(kChain);
    for (int i = 0; i < kChain; ++i) chain.push_back(f.doc->DB_File(kBarsFile)->File_New_RecID());
    for (int i = 0; i + 1 < kChain; ++i) {
        SuccessorsTable t;
        rSuccLinkTL s{};
        s.bar = chain[size_t(i) + 1];
        s.link.type = kLink_FinishToStart;
        t.Append(s);
        f.doc->DB_Put_Value(kBarsFile, 58, chain[size_t(i)], rValue(t.mLinesHdl, 0, Long(sizeof s)));
    }
    EXPECT_TRUE(f.vm->isValidLink(chain.front(), chain.back()));
    EXPECT_FALSE(f.vm->isValidLink(chain.back(), chain.front()));
    f.vm->markLinkedBarsRevised(chain.front());
    EXPECT_TRUE(f.doc->isBarRevised(chain.back()));
    EXPECT_TRUE(f.doc->isBarRevised(chain[kChain / 2]));

    f.vm->markLinkedBarsRevised(0);
}

TEST(SchedSRptLinks, LoopsOfLinksFromADamagedFileEnd) {
    SchedBars f;
    // a -> b -> c -> a, as a damaged file may hold it.
    const auto bars = f.Rows(4);
    f.RawLink(bars[0], bars[1]);
    f.RawLink(bars[1], bars[2]);
    f.RawLink(bars[2], bars[0]);
    EXPECT_TRUE(f.vm->isValidLink(bars[3], bars[0]));
    EXPECT_FALSE(f.vm->isValidLink(bars[0], bars[2]));
    f.vm->markLinkedBarsRevised(bars[1]);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.doc->isBarRevised(bars[size_t(i)])) << i;
    EXPECT_FALSE(f.doc->isBarRevised(bars[3]));
}

TEST(SchedSRptLinks, LagsAndClearing) {
    SchedBars f;
    const auto bars = f.Rows(3);
    const UInt a = bars[0], b = bars[1], c = bars[2];
    ASSERT_TRUE(f.vm->addLink(a, b, kLink_FinishToStart, 0, 0));
    EXPECT_TRUE(f.vm->setLinkLag(a, b, 120));
    rSuccLinkTL line;
    ASSERT_TRUE(f.vm->getLink(a, 1, &line));
    EXPECT_EQ(+line.link.lag, 120);
    EXPECT_EQ(+PredLine(*f.doc, b, a).link.lag, 120);
    EXPECT_FALSE(f.vm->setLinkLag(a, c, 5));

    // A successor line without its predecessor line: only the successor line changes.
    SuccessorsTable t;
    f.doc->getSuccessorsTable(b, t);
    rSuccLinkTL lone{};
    lone.bar = c;
    lone.link.type = kLink_FinishToStart;
    t.Append(lone);
    ASSERT_EQ(f.doc->setSuccessorsTable(b, t), 0);
    EXPECT_FALSE(f.vm->setLinkLag(b, c, 45));
    ASSERT_TRUE(f.vm->getParentLink(c, b, &line));
    EXPECT_EQ(+line.link.lag, 45);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, c, false), 0);

    EXPECT_FALSE(f.vm->addLink(c, a, kLink_StartToStart, 0, 0));
    f.vm->clearLinks(b);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, b, true), 0);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, b, false), 0);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, a, true), 0);
    EXPECT_FALSE(f.vm->clearLink(a, b));
}

// Link texts name rows and bar numbers: the first bar that is not a summary bar of the row's
// activity, the numbered one when it exists.
TEST(SchedSRptLinks, LinkTextsNameBarsByRowAndNumber) {
    SchedBars f;
    const auto bars = f.Rows(3);
    const UInt second = f.Bar(f.activities[0], kMonday, 1);
    const UInt summary = f.Bar(f.activities[0], kMonday, 1);
    f.doc->setBarBits(summary, kBarBit_Summary);
    f.doc->DB_Set_Long(kBarsFile, 17, bars[0], 1);
    f.doc->DB_Set_Long(kBarsFile, 17, second, 2);
    f.doc->DB_Set_Long(kBarsFile, 17, summary, 3);
    struct Case {
        Long row;
        UInt number, bar;
    } cases[] = {{1, 0, bars[0]}, {1, 2, second},  {1, 3, bars[0]},
                 {1, 9, bars[0]}, {2, 0, bars[1]}, {9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ":" << c.number);
        EXPECT_EQ(f.vm->getBarRecordID(f.doc.get(), c.row, c.number), c.bar);
    }

    // Row 1 before row 3, row 3 after row 2; a link that exists already stays.
    ASSERT_TRUE(f.vm->addLink(bars[0], bars[1], kLink_FinishToStart, 0, 0));
    const cStr preds("1"), succs("3");
    f.doc->DB_Put_ValueStr(kBarsFile, 49, bars[1], nullptr, &preds);
    f.doc->DB_Put_ValueStr(kBarsFile, 50, bars[1], nullptr, &succs);
    f.vm->validateLinks(bars[1]);
    EXPECT_TRUE(f.vm->isLinked(bars[0], bars[1]));
    EXPECT_TRUE(f.vm->isLinked(bars[1], bars[2]));
    // A successor already reachable through other links is linked too.
    const cStr far("3");
    f.doc->DB_Put_ValueStr(kBarsFile, 50, bars[0], nullptr, &far);
    f.vm->validateLinks(bars[0]);
    EXPECT_TRUE(f.vm->isLinked(bars[0], bars[2]));
    // A text naming the bar itself or a loop is skipped.
    const cStr loop("1, 2");
    f.doc->DB_Put_ValueStr(kBarsFile, 50, bars[2], nullptr, &loop);
    f.vm->validateLinks(bars[2]);
    EXPECT_FALSE(f.vm->isLinked(bars[2], bars[0]));
}

// A refused link text is refused for a quiet edit too, only without the alert; the validator of
// a view model without a view host makes the links through the view model.
TEST(SchedSRptLinks, QuietEditsGetRefusedLinkTextsBack) {
    SchedBars f;
    const auto bars = f.Rows(2);
    ScriptedPrompts prompts;
    struct Case {
        const char* text;
        bool quiet, accepted;
        std::vector<std::string> shown;
    } cases[] = {
        {"2, 2", false, false, {"ok 801/132"}}, {"2, 2", true, false, {}}, {"1", true, false, {}},
        {"1", false, false, {"ok 801/134"}},    {"2", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << (c.quiet ? " quiet" : ""));
        prompts.shown.clear();
        auto row = RetainPointer<cSRptLRBf>::Adopt(f.vm->SRpt_Build_LRBf(kBarsFile));
        row->load(bars[0]);
        row->setDisplayLineNum(1);
        const cStr text(c.text);
        bool changed = false;
        ASSERT_TRUE(row->setValue(kBarsFile, 50, nullptr, &text, &changed));
        auto* sched = dynamic_cast<cSchedLRBf*>(row.get());
        EXPECT_EQ(f.vm->handleUserModifiedBarValue(50, bars[0], sched, c.quiet), c.accepted);
        EXPECT_EQ(prompts.shown, c.shown);
    }
    EXPECT_TRUE(f.vm->isLinked(bars[0], bars[1]));
}

TEST(SchedSRptBars, HidingCountsOnlyBarsThatAreNotSummaryBars) {
    SchedBars f;
    const auto bars = f.Rows(3);
    f.doc->setBarBits(bars[2], kBarBit_Summary);
    f.vm->hideBar(bars[0], true);
    f.vm->hideBar(bars[0], true);
    f.vm->hideBar(bars[2], true);
    EXPECT_EQ(f.vm->VPlnSRpt_HiddenBarCount(), 1);
    EXPECT_TRUE(f.doc->VPlnDB_Bar_Hidden(bars[0]));
    EXPECT_TRUE(f.doc->VPlnDB_Bar_Hidden(bars[2]));
    EXPECT_EQ(f.vm->VPlnDB_Num_VisBars(f.activities[0]), 0);
    f.vm->showAllBars();
    EXPECT_EQ(f.vm->VPlnSRpt_HiddenBarCount(), 0);
    EXPECT_FALSE(f.doc->VPlnDB_Bar_Hidden(bars[0]));
    EXPECT_TRUE(f.doc->VPlnDB_Bar_Hidden(bars[2]));
    // No bit left is stored empty.
    EXPECT_TRUE(f.doc->DB_Value_Empty(kBarsFile, kBarsFile, 25, bars[0]));

    cRecordingEngines engines;
    f.vm->VPlnSRpt_Set_RecalcEngines(&engines);
    f.vm->setShowSummaryBars(true);
    EXPECT_EQ(engines.mCalls, "");
    f.vm->setShowSummaryBars(false);
    EXPECT_EQ(engines.mCalls, "GC");
    EXPECT_FALSE(f.vm->isShowSummaryBars());
    f.vm->VPlnSRpt_Set_RecalcEngines(nullptr);
}

TEST(SchedSRptBars, ItemsMoveOnlyWhenAskedTo) {
    SchedBars f;
    f.Rows(1);
    const UInt text = f.doc->DB_File(kTextBlocksFile)->File_New_RecID();
    f.doc->setMoment(text, kTextBlocksFile, 1, 2, rMoment(kMonday, 600));
    f.doc->DB_Set_Int(kTextBlocksFile, 3, text, 10);
    f.vm->moveEditText(text, 1, 1, 0, 0);
    rMoment m;
    f.doc->getMoment(text, kTextBlocksFile, 1, 2, m);
    EXPECT_EQ(m, rMoment(kMonday, 600));
    f.vm->moveEditText(text, 1, 1, 1440 + 30, -4);
    f.doc->getMoment(text, kTextBlocksFile, 1, 2, m);
    EXPECT_EQ(m, rMoment(kMonday + 1, 630));
    EXPECT_EQ(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 3, text), 6);
    f.vm->deleteEditText(text, 1);
    EXPECT_TRUE(f.doc->DB_File(kTextBlocksFile)->File_Record_Free(text, nullptr));
}

TEST(SchedSRptBars, MilestonesAndBarsAndResetDates) {
    SchedBars f;
    const auto bars = f.Rows(2);
    const UInt bar = bars[0];
    f.vm->convertBarToMilestone(bar);
    Double d = NilD;
    f.doc->getRevisedDuration(bar, d);
    EXPECT_EQ(d, 0.0);
    f.doc->getScheduledDuration(bar, d);
    EXPECT_EQ(d, 0.0);
    // Without work and actual duration only the two durations change.
    f.vm->convertMilestoneToBar(bar);
    f.doc->getRevisedDuration(bar, d);
    EXPECT_EQ(d, 1.0);
    Double work = 0;
    f.doc->getWork(bar, work);
    EXPECT_TRUE(IS_NilD(work));
    f.doc->getActualDuration(bar, d);
    EXPECT_TRUE(IS_NilD(d));

    // Revised bars go back to their scheduled dates.
    f.doc->setConstraintType(bar, 3);
    f.doc->setConstraintMoment(bar, rMoment(kMonday + 3, 480));
    f.doc->setRevisedDuration(bar, 4.0);
    f.doc->markBarRevised(bar, true);
    f.doc->setActualStartMoment(bar, rMoment(kMonday, 480));
    f.doc->setPercentComplete(bar, 50);
    f.vm->resetBarDates(bar, true, true);
    EXPECT_FALSE(f.doc->isBarRevised(bar));
    rMoment m;
    f.doc->getConstraintMoment(bar, m);
    EXPECT_EQ(m, rMoment(kMonday, 480));
    f.doc->getRevisedDuration(bar, d);
    EXPECT_EQ(d, 1.0);
    f.doc->getActualStartMoment(bar, m);
    EXPECT_TRUE(m.isEmpty());
    f.doc->getPercentComplete(bar, d);
    EXPECT_EQ(d, 0.0);

    // Deleting takes the links with the bar; a summary bar stays.
    ASSERT_TRUE(f.vm->addLink(bars[0], bars[1], kLink_FinishToStart, 0, 0));
    f.vm->deleteBar(bars[1], 2);
    EXPECT_TRUE(f.doc->DB_File(kBarsFile)->File_Record_Free(bars[1], nullptr));
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, bars[0], true), 0);
    f.doc->setBarBits(bars[0], kBarBit_Summary);
    f.vm->deleteBar(bars[0], 1);
    EXPECT_FALSE(f.doc->DB_File(kBarsFile)->File_Record_Free(bars[0], nullptr));
}

TEST(SchedSRptBars, AddedBarsStartNoEarlierThanTheirMoment) {
    SchedBars f;
    f.Rows(1);
    UInt bar = 0;
    ASSERT_TRUE(f.vm->addBar(1, 2.0, 7, rMoment(kMonday + 1, 480), &bar));
    ASSERT_NE(bar, 0u);
    EXPECT_EQ(f.doc->getConstraintType(bar), 3u);
    rMoment m;
    f.doc->getConstraintMoment(bar, m);
    EXPECT_EQ(m, rMoment(kMonday + 1, 480));
    Double d = NilD;
    f.doc->getScheduledDuration(bar, d);
    EXPECT_EQ(d, 2.0);
    UInt activity = 0;
    f.doc->getBarActivityID(bar, activity);
    EXPECT_EQ(activity, f.activities[0]);
    EXPECT_EQ(f.vm->getBarDisplayLineNum(bar), 1);
}

// Values set through the view model pass the bar validator; one it refuses is not stored.
TEST(SchedSRptBars, ValuesPassTheValidator) {
    SchedBars f;
    const auto bars = f.Rows(2);
    ScriptedPrompts prompts;
    bool modified = true;
    const cStr self("1");
    EXPECT_FALSE(f.vm->setBarValue(bars[0], 1, 49, &self, &modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(SchedSRptLinksCount(*f.doc, bars[0], false), 0);
    const cStr other("2");
    EXPECT_TRUE(f.vm->setBarValue(bars[0], 1, 50, &other, &modified));
    EXPECT_TRUE(f.vm->isLinked(bars[0], bars[1]));
    const cStr name(u"Plan");
    EXPECT_TRUE(f.vm->setActivityValue(f.activities[0], 1, 2, &name, &modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(f.Text(2, f.activities[0]), u"Plan");
    EXPECT_TRUE(f.vm->setActivityValue(f.activities[0], 1, 2, &name, &modified));
    EXPECT_FALSE(modified);
}

TEST(SchedSRptAssignments, UnassigningKeepsWorkOrDuration) {
    SchedBars f;
    const auto bars = f.Rows(2);
    cAssignDB* store = f.doc->getAssignDB();
    ASSERT_NE(store, nullptr);
    const cStr names(u"Ann, Bo");
    f.doc->DB_Put_ValueStr(kBarsFile, 21, bars[0], nullptr, &names);
    f.vm->validateResourceAssignments(bars[0]);
    EXPECT_EQ(store->countResourcesAssigned(bars[0]), 2);
    // A bar whose work is empty only loses its assignments.
    f.doc->DB_Put_Value(kBarsFile, 47, bars[0], rValue());
    f.vm->VPlnSRpt_UnAssign_Bar(bars[0]);
    EXPECT_EQ(store->countResourcesAssigned(bars[0]), 0);
    Double d = NilD;
    f.doc->getRevisedDuration(bars[0], d);
    EXPECT_EQ(d, 1.0);
    // The second time the names find the resources made the first time.
    f.vm->validateResourceAssignments(bars[0]);
    EXPECT_EQ(f.doc->DB_File(kResourcesFile)->File_Highest_RecID(), 2u);
}

namespace {

// Writes a successor line and, unless `predecessor` is false, its predecessor line, as a file
// would hold them.
void SchedSRptLinksRaw(SchedBars& f, UInt from, UInt to, Int type, Long lag, bool predecessor = true) {
    SuccessorsTable succ;
    f.doc->getSuccessorsTable(from, succ);
    rSuccLinkTL s{};
    s.bar = to;
    s.link.type = type;
    s.link.lag = lag;
    s.link.lagCalendar = -4;
    succ.Append(s);
    ASSERT_EQ(f.doc->setSuccessorsTable(from, succ), 0);
    if (!predecessor) return;
    PredecessorsTable pred;
    f.doc->getPredecessorsTable(to, pred);
    rPredLinkTL p{};
    p.file = kBarsFile;
    p.id = from;
    p.link = s.link;
    pred.Append(p);
    ASSERT_EQ(f.doc->setPredecessorsTable(to, pred), 0);
}

std::u16string SchedSRptLinksText(const rValue& v) {
    return v.empty() ? u"" : std::u16string(reinterpret_cast<const char16_t*>(v.bytes()), size_t(v.size / 2));
}

}  // namespace

// The link columns written for every bar at once hold what each bar's field works out for it
// alone: rows of one bar and of several (summary bars not counted), summary bars at either end,
// every link type, lags of either sign and of fractions of a day, a predecessor line of a text
// block, a bar that no row shows, a line naming no bar and a freed bar; from any stored texts.
TEST(SchedSRptLinks, LinkColumnsOfAllBarsAreEachBarsCalculatedTexts) {
    SchedBars f;
    auto bars = f.Rows(7);
    // Row 2 shows two bars, row 3 one bar beside a summary bar.
    const UInt second = f.Bar(f.activities[1], kMonday, 2);
    const UInt summary = f.Bar(f.activities[2], kMonday, 1);
    f.doc->setBarBits(summary, kBarBit_Summary);
    f.doc->DB_Set_Long(kBarsFile, 17, bars[1], 1);
    f.doc->DB_Set_Long(kBarsFile, 17, second, 2);
    f.doc->DB_Set_Long(kBarsFile, 17, summary, 7);
    // A bar whose activity no row shows.
    const UInt unshown = f.Bar(f.Activity(u"Hidden", 1), kMonday, 1);
    const UInt freed = f.Bar(f.activities[4], kMonday, 1);
    bars.insert(bars.end(), {second, summary, unshown});
    struct Link {
        UInt from, to;
        Int type;
        Long lag;
        bool predecessor;
    } links[] = {
        {bars[0], bars[1], kLink_FinishToStart, 0, true},
        {bars[0], second, kLink_StartToStart, 480, true},
        {bars[0], bars[3], kLink_FinishToFinish, -540, true},
        {bars[2], bars[3], kLink_StartToFinish, 7, true},
        {second, bars[4], kLink_FinishToStart, 1, true},
        {bars[1], bars[4], kLink_FinishToStart, -1, true},
        {summary, bars[5], kLink_FinishToStart, 60, true},
        {bars[5], summary, kLink_StartToStart, 0, true},
        {unshown, bars[6], kLink_FinishToStart, 30, true},
        {bars[6], unshown, kLink_FinishToFinish, 0, true},
        {bars[3], bars[6], kLink_None, 90, true},
        {bars[4], bars[6], kLink_FinishToStart, 0, false},
        {bars[5], freed, kLink_FinishToStart, 0, true},
    };
    for (const Link& l : links) SchedSRptLinksRaw(f, l.from, l.to, l.type, l.lag, l.predecessor);
    // A predecessor line of a text block, and bars linked in the order of neither row nor bar.
    PredecessorsTable pred;
    f.doc->getPredecessorsTable(bars[6], pred);
    rPredLinkTL block{};
    block.file = 2;
    block.id = bars[0];
    pred.Append(block);
    ASSERT_EQ(f.doc->setPredecessorsTable(bars[6], pred), 0);
    // A successor line naming no bar, as a damaged file may hold.
    Long count = 0;
    const rSuccLinkTL* lines = f.doc->getSuccessorLines(bars[6], count);
    std::vector<rSuccLinkTL> succ(lines, lines + count);
    succ.push_back(rSuccLinkTL{60000, {kLink_FinishToStart, 0, -4, 0}});
    ASSERT_EQ(f.doc->DB_Put_Value(kBarsFile, 58, bars[6],
                                  rValue(succ.data(), 0, Long(succ.size() * sizeof(rSuccLinkTL)))),
              0);
    f.doc->DB_File(kBarsFile)->File_Free_Record(freed);

    cCalcFld* fields[2] = {dynamic_cast<cCalcFld*>(f.doc->DB_Fld(kBarsFile, 49)),
                           dynamic_cast<cCalcFld*>(f.doc->DB_Fld(kBarsFile, 50))};
    ASSERT_NE(fields[0], nullptr);
    ASSERT_NE(fields[1], nullptr);
    const UInt highest = f.doc->DB_File(kBarsFile)->File_Highest_RecID();
    // Stored texts: some stale, some already right, some empty.
    const std::u16string stale = u"9FS";
    for (UInt bar = 1; bar <= highest; ++bar)
        if (bar % 3 == 0)
            fields[bar % 2]->Fld_Put_Value(bar, rValue(stale.data(), 0, Long(stale.size() * 2)));
    std::vector<std::u16string> want[2];
    for (int k = 0; k < 2; ++k)
        for (UInt bar = 0; bar <= highest + 1; ++bar)
            want[k].push_back(SchedSRptLinksText(fields[k]->CalcFld_Calculate_Value(bar, true, nullptr)));
    EXPECT_EQ(want[0][bars[6]], u"0, 4FS+0.19");
    EXPECT_EQ(want[1][bars[0]], u"2:1, 2:2SS+1.00, 4FF-1.12");

    LinkTextSweep sweep(*f.doc);
    for (UInt bar = 0; bar <= highest + 1; ++bar) {
        SCOPED_TRACE(testing::Message() << "bar " << bar);
        EXPECT_EQ(SchedSRptLinksText(sweep.predecessors(bar)), want[0][bar]);
        EXPECT_EQ(SchedSRptLinksText(sweep.successors(bar)), want[1][bar]);
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "all bars" : "from the first row");
        if (round == 0)
            f.vm->updateLinkColumnCalculations();
        else
            f.vm->updateLinkColumnCalculationsFromRow(1);
        for (int k = 0; k < 2; ++k)
            for (UInt bar = 1; bar <= highest; ++bar) {
                SCOPED_TRACE(testing::Message() << "field " << k << " bar " << bar);
                if (bar == freed) continue;
                EXPECT_EQ(SchedSRptLinksText(fields[k]->Fld_Get_Value(bar, false)), want[k][bar]);
            }
        for (UInt bar = 1; bar <= highest; ++bar)
            if (bar % 2 == 0)
                fields[bar % 2]->Fld_Put_Value(bar, rValue(stale.data(), 0, Long(stale.size() * 2)));
    }
}
