/*
 * Checks SummaryBarEngine by building small outlines in a FakeEngineDocument, running update and
 * reading the resulting bars back from the same document. Rows of a deeper level directly below an
 * activity form its group, and the expected summary dates, percentages and columns come from the
 * plain, shown bars of that group. The hand-made cases each pin one rule with known numbers, while
 * the generated outlines compare the engine with a simple roll-up written here, or with a second
 * engine. Engine and document are a pair: the engine keeps working on the document it was
 * constructed with, so changes made to that document between updates are what the next update
 * sees.
 */
#include "engine/summary/SummaryBarEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/CalendarFixture.h"
#include "engine/summary/SummaryBarTable.h"
#include "engine/support/FakeEngineDocument.h"

namespace {

// Each constant is a separate bit, so they combine with | and are tested with &: a shown master
// summary bar has 4 | 16 | 64 = 84.
constexpr Int kSummaryBit = 4, kHiddenBit = 8, kMasterBit = 16, kDisplayableBit = 64;

// Holds one document and one engine bound to it. Tests that loop over cases call reset() for each,
// so bars made in one case cannot count in the next.
class SummaryBarEngineTest : public ::testing::Test {
protected:
    // An activity on a row with one plain bar (id = 10 × activity) of style 1.
    void reset() {
        // The engine was given a raw pointer to the document, so it goes first; replacing the
        // document before it would leave the engine pointing at a destroyed object.
        engine.reset();
        doc = std::make_unique<FakeEngineDocument>();
        engine = std::make_unique<SummaryBarEngine>(doc.get());
    }
    // An activity on a row (its id) without bars.
    void group(UInt activity, Int level) { doc->activityOnRow(activity, Long(activity), level); }
    // Returns the bar by reference so the caller can go on filling it. It has no dates yet, and
    // without them it gives its group no summary bar.
    FakeBar& row(UInt activity, Int level) {
        group(activity, level);
        FakeBar& b = doc->barOf(activity, UInt(activity * 10));
        b.styleId = 1;
        return b;
    }
    // Sets the three revised values independently: the duration is taken as given, not worked out
    // from the dates, so a test can choose its weight freely.
    static void Dates(FakeBar& b, rMoment start, rMoment finish, Double duration) {
        b.revisedStart = start;
        b.revisedFinish = finish;
        b.revisedDuration = duration;
    }
    // The activity's summary bars: the master one first (0 when none), then the others.
    std::vector<UInt> summaryBars(UInt activity) {
        // Slot 0 is reserved for the master bar, so size() is one more than the number of other
        // summary bars: 1 means none of them, whether or not a master exists.
        std::vector<UInt> out{0};
        for (const rRowItemTL& line : doc->activities[activity].items) {
            // The outer brackets matter: the mask is applied first and then negated, which skips
            // plain bars.
            if (!(doc->bars[line.id].bits & kSummaryBit)) continue;
            if (doc->bars[line.id].bits & kMasterBit)
                out[0] = line.id;
            else
                out.push_back(line.id);
        }
        return out;
    }
    // For activities that must have a master bar. The check is EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value; a missing master is therefore
    // reported but the test runs on with bar 0.
    FakeBar& master(UInt activity) {
        const UInt id = summaryBars(activity)[0];
        EXPECT_NE(id, 0u);
        return doc->bars[id];
    }

    // Declared before the engine because members are initialised in this order and destroyed in
    // reverse: the engine's initialiser needs doc, and the document must outlive the engine.
    std::unique_ptr<FakeEngineDocument> doc = std::make_unique<FakeEngineDocument>();
    std::unique_ptr<SummaryBarEngine> engine = std::make_unique<SummaryBarEngine>(doc.get());
};

TEST_F(SummaryBarEngineTest, MasterSummaryBarOfTwoChildren) {
    // With roll-up 1 the percentages are weighted by duration: (100 × 3 + 25 × 4) / (3 + 4) = 400
    // / 7, about 57.14. With 0 they are averaged plainly: (100 + 25) / 2 = 62.5.
    struct Case {
        Int rollUp;
        Double percent;
    } cases[] = {{1, 400.0 / 7.0}, {0, 62.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll-up " << c.rollUp);
        reset();
        doc->percentRollUp = c.rollUp;
        group(1, 1);
        FakeBar& x = row(2, 2);
        Dates(x, At(kMonday, 8), At(kMonday + 2, 17), 3);
        x.percentComplete = 100;
        x.actualStart = At(kMonday, 8);
        x.actualFinish = At(kMonday + 2, 17);
        FakeBar& y = row(3, 2);
        Dates(y, At(kTuesday, 8), At(kFriday, 17), 4);
        y.percentComplete = 25;
        // This child has started but has no actual finish, which is what must keep the summary's
        // actual finish empty although the other child is finished.
        y.actualStart = At(kTuesday, 8);

        engine->update(true);

        FakeBar& s = master(1);
        EXPECT_EQ(s.revisedStart, At(kMonday, 8));
        EXPECT_EQ(s.revisedFinish, At(kFriday, 17));
        // The duration comes from the summary's own span, Monday 8 to Friday 17, which is five
        // days; adding the children's durations would give 7.
        EXPECT_DOUBLE_EQ(s.revisedDuration, 5.0);
        EXPECT_NEAR(s.percentComplete, c.percent, 1e-9);
        EXPECT_EQ(s.actualStart, At(kMonday, 8));
        EXPECT_TRUE(s.actualFinish.isEmpty());
        // The master bar has a style of its own, not style 1 of its children.
        EXPECT_EQ(s.styleId, 10u);
        // Masks two bits at once: displayable must be set and hidden must be clear.
        EXPECT_EQ(s.bits & (kHiddenBit | kDisplayableBit), kDisplayableBit);
        EXPECT_EQ(s.shorts[61], 0);
        // Just the master slot, so no per-style bars were made without the option.
        EXPECT_EQ(summaryBars(1).size(), 1u);
        // A finished update leaves the dirty range at 0 to 0, ready to collect new changes, and
        // keeps no prototypes.
        EXPECT_EQ(engine->getLowRow(), 0u);
        EXPECT_EQ(engine->getHighRow(), 0u);
        EXPECT_TRUE(engine->getPrototypes().empty());
    }
}

TEST_F(SummaryBarEngineTest, NoRevisedDatesHideTheMasterBarWithoutDeletingIt) {
    group(1, 1);
    row(2, 2);
    // The child has a bar but no revised dates, so there is no span to show and no master bar is
    // made.
    engine->update(true);
    EXPECT_EQ(summaryBars(1)[0], 0u);

    // An existing master summary bar is hidden and marked not displayable.
    FakeBar& old = doc->barOf(1, 99);
    old.bits = kSummaryBit | kMasterBit | kDisplayableBit;
    engine->update(true);
    ASSERT_TRUE(doc->bars.count(99));
    // The bits go from 4 | 16 | 64 = 84 to 4 | 16 | 8 = 28: displayable is swapped for hidden and
    // the record itself stays.
    EXPECT_EQ(doc->bars[99].bits, kSummaryBit | kMasterBit | kHiddenBit);
    EXPECT_TRUE(doc->deletedBars.empty());
}

TEST_F(SummaryBarEngineTest, ActivityWithoutChildrenLosesItsSummaryBars) {
    group(1, 1);
    Dates(row(2, 2), At(kMonday, 8), At(kMonday, 17), 1);
    engine->update(true);
    const UInt masterId = summaryBars(1)[0];
    ASSERT_NE(masterId, 0u);
    FakeBar& styled = doc->barOf(1, 98);
    // Without the master bit this stands for a per-style summary bar, the kind that is deleted
    // rather than hidden.
    styled.bits = kSummaryBit;
    styled.styleId = 3;

    // Raising activity 2 to level 1 leaves nothing below activity 1. The level is written straight
    // into the document without telling the engine, so the full update that follows has to notice
    // it.
    doc->activities[2].level = 1;
    engine->update(true);
    EXPECT_TRUE(doc->bars.count(masterId));
    EXPECT_TRUE(doc->bars[masterId].bits & kHiddenBit);
    EXPECT_FALSE(doc->bars.count(98));
}

// Leaves whose item lines hold, beside their plain bar, a hidden bar, a line of another file and
// summary bars left from when they were summaries, in every mix: the group's summary spans the
// shown plain bars alone, the styled summary bars of the leaves go and their master ones are
// hidden, whichever leaf held what and in whichever order.
TEST_F(SummaryBarEngineTest, LeavesGiveTheirShownPlainBarsOnly) {
    struct Leaf {
        bool hiddenBar, styledSummary, masterSummary, otherFile;
    };
    const Leaf leaves[] = {{false, false, false, false}, {true, false, false, true},
                           {false, true, false, false},  {true, true, true, true},
                           {false, false, true, false},  {true, false, true, false},
                           {false, true, true, true},    {false, false, false, true}};
    for (bool lastIsPlain : {true, false}) {
        SCOPED_TRACE(lastIsPlain ? "plain leaf last" : "mixed leaf last");
        reset();
        group(1, 1);
        UInt activity = 2;
        std::vector<UInt> styled, masters;
        const size_t n = std::size(leaves);
        for (size_t i = 0; i < n; ++i, ++activity) {
            // One pass takes the table forwards and the other backwards, so i = 0 picks leaves[0]
            // in one and leaves[7] in the other. A result that depended on what the previous leaf
            // held would differ between them.
            const Leaf& leaf = leaves[lastIsPlain ? i : n - 1 - i];
            // Stale and hidden bars first, so they stand before and after the plain bar.
            auto extra = [&](UInt id, Int bits) -> FakeBar& {
                FakeBar& b = doc->barOf(activity, id);
                b.bits = bits;
                b.styleId = 2;
                // The span reaches a week beyond the plain bars on both sides, so counting even
                // one of these bars would move the group's start or finish and fail the date
                // checks.
                Dates(b, At(kMonday - 7, 8), At(kFriday + 7, 17), 15);
                return b;
            };
            if (leaf.styledSummary) {
                extra(activity * 10 + 1, kSummaryBit);
                styled.push_back(activity * 10 + 1);
            }
            if (leaf.otherFile)
                doc->activities[activity].items.push_back(rRowItemTL{2, UInt(activity * 10 + 5)});
            FakeBar& plain = row(activity, 2);
            // The hours follow the position i, not the leaf: starts run from 8 to 15 and finishes
            // from 9 to 16. The first leaf sets the group's start and the last its finish, so
            // dropping either shows up in both passes.
            Dates(plain, At(kTuesday, 8 + Int(i)), At(kTuesday + 2, 9 + Int(i)), 3);
            if (leaf.hiddenBar) extra(activity * 10 + 2, kHiddenBit | kDisplayableBit);
            if (leaf.masterSummary) {
                extra(activity * 10 + 3, kSummaryBit | kMasterBit | kDisplayableBit);
                masters.push_back(activity * 10 + 3);
            }
        }

        engine->update(true);

        FakeBar& s = master(1);
        EXPECT_EQ(s.revisedStart, At(kTuesday, 8));
        // With eight leaves this is 9 + 8 - 1 = 16, the finish hour of the last one.
        EXPECT_EQ(s.revisedFinish, At(kTuesday + 2, 9 + Int(n) - 1));
        for (UInt id : styled) EXPECT_FALSE(doc->bars.count(id)) << "styled summary bar " << id;
        for (UInt id : masters) {
            // Checked before the bits are read, so a deleted master bar is reported as missing
            // instead of being looked up.
            ASSERT_TRUE(doc->bars.count(id)) << "master summary bar " << id;
            EXPECT_TRUE(doc->bars[id].bits & kHiddenBit) << "master summary bar " << id;
        }
    }
}

TEST_F(SummaryBarEngineTest, NestedGroupsCoverAllDescendants) {
    group(1, 1);
    // Activity 2 has both a bar of its own and children. Its own bar on Tuesday lies inside its
    // children's Monday to Friday span, while activity 1 must reach down two levels to get that
    // span.
    Dates(row(2, 2), At(kTuesday, 8), At(kTuesday, 17), 1);
    Dates(row(3, 3), At(kMonday, 8), At(kMonday, 17), 1);
    Dates(row(4, 3), At(kFriday, 8), At(kFriday, 17), 1);
    Dates(row(5, 2), At(kMonday + 2, 8), At(kMonday + 2, 17), 1);
    // Hidden bars and the children's own summary bars do not count.
    Dates(doc->barOf(5, 51), At(kMonday - 7, 8), At(kMonday - 7, 17), 1);
    // The bar lies a week before the others, so counting it would pull activity 1's start back to
    // that Monday.
    doc->bars[51].bits = kHiddenBit;

    engine->update(true);

    EXPECT_EQ(master(2).revisedStart, At(kMonday, 8));
    EXPECT_EQ(master(2).revisedFinish, At(kFriday, 17));
    EXPECT_EQ(master(1).revisedStart, At(kMonday, 8));
    EXPECT_EQ(master(1).revisedFinish, At(kFriday, 17));
    EXPECT_DOUBLE_EQ(master(1).revisedDuration, 5.0);
    // Activities 3 and 5 have no deeper row below them and so get no master bar, even though
    // activity 5 stands last in a group.
    EXPECT_EQ(summaryBars(3)[0], 0u);
    EXPECT_EQ(summaryBars(5)[0], 0u);
    // Level 2's summary was entered before level 1's, so the top one counts it only once.
    master(2).revisedStart = At(kMonday - 14, 8);
    // Activity 2's master bar now claims a start two weeks too early. If activity 1 took its dates
    // from that bar instead of the plain ones, its start would follow.
    engine->update(true);
    EXPECT_EQ(master(1).revisedStart, At(kMonday, 8));
}

TEST_F(SummaryBarEngineTest, OneSummaryBarPerStyleOnlyWithTheOption) {
    // Sizes include the master slot: option 2 gives the master plus one bar each for styles 1 and
    // 7, making 3; option 1 gives the master alone.
    struct Case {
        Int perStyle;
        size_t summaryBars;
    } cases[] = {{2, 3}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.perStyle);
        reset();
        group(1, 1);
        doc->activities[1].options.perStyle = c.perStyle;
        Dates(row(2, 2), At(kMonday, 8), At(kMonday, 17), 1);
        FakeBar& other = row(3, 2);
        Dates(other, At(kFriday, 8), At(kFriday, 17), 1);
        other.styleId = 7;
        other.constraintType = 3;
        engine->update(true);
        const std::vector<UInt> bars = summaryBars(1);
        ASSERT_EQ(bars.size(), c.summaryBars);
        ASSERT_NE(bars[0], 0u);
        for (size_t i = 1; i < bars.size(); ++i) {
            const FakeBar& b = doc->bars[bars[i]];
            // Each per-style bar spans the children of its own style, so the two differ here
            // although the master covers both days.
            EXPECT_EQ(b.revisedStart, b.styleId == 7 ? At(kFriday, 8) : At(kMonday, 8));
            // The style 7 child has constraint type 3, which must not be carried over to its
            // summary bar.
            EXPECT_EQ(b.constraintType, 0u);
        }
    }
}

TEST_F(SummaryBarEngineTest, SummaryMilestonePerChildMilestone) {
    doc->milestoneStyles = {5};
    group(1, 1);
    doc->activities[1].options.milestone = 2;
    doc->activities[1].options.sumMilestoneStyle = 5;
    for (UInt a : {2u, 3u}) {
        FakeBar& m = row(a, 2);
        m.styleId = 5;
        m.milestoneStyle = true;
        // Start and finish coincide and the days differ per activity, Monday + 2 and Monday + 3,
        // so each summary milestone can be traced to its child.
        Dates(m, At(kMonday + a, 17), At(kMonday + a, 17), 0);
    }
    engine->update(true);
    std::vector<UInt> bars = summaryBars(1);
    // The master slot plus one summary milestone for each of the two child milestones.
    ASSERT_EQ(bars.size(), 3u);
    // Collected from the last row up.
    EXPECT_EQ(doc->bars[bars[1]].revisedStart, At(kMonday + 3, 17));
    EXPECT_EQ(doc->bars[bars[2]].revisedStart, At(kMonday + 2, 17));
    EXPECT_EQ(doc->bars[bars[1]].styleId, 5u);

    // Bar 30 is activity 3's milestone. With it gone, the next update must also drop its summary
    // milestone, leaving the master and one other.
    doc->deleteBarRecord(30);
    engine->update(true);
    bars = summaryBars(1);
    EXPECT_EQ(bars.size(), 2u);
}

TEST_F(SummaryBarEngineTest, DirtyRange) {
    group(1, 1);
    row(2, 2);
    row(3, 2);
    row(4, 1);
    // Bar 30 belongs to activity 3, so row 3 becomes the whole dirty range.
    engine->handleModifiedBar(30, 6);
    // Id 0 stands for no bar and must leave the range as it is, not stretch it down to row 0.
    engine->handleModifiedBar(0, 6);
    EXPECT_EQ(engine->getLowRow(), 3u);
    EXPECT_EQ(engine->getHighRow(), 3u);
    engine->handleBarSummaryOptionsModified(2);
    // Activity 2's options changed, so the low end widens from 3 to 2; ranges are merged, not
    // replaced.
    EXPECT_EQ(engine->getLowRow(), 2u);

    // Moving row 4 to level 1 makes the row above part of the next update.
    SummaryBarEngine other(doc.get());
    other.handleActivityLevelChange(4);
    EXPECT_EQ(other.getLowRow(), 3u);
    EXPECT_EQ(other.getHighRow(), 4u);
    SummaryBarEngine deeper(doc.get());
    deeper.handleActivityLevelChange(3);
    // Activity 3 is at level 2, and here the row above is not added, unlike for activity 4 at
    // level 1.
    EXPECT_EQ(deeper.getLowRow(), 3u);
}

TEST_F(SummaryBarEngineTest, NothingDirtyWritesNothing) {
    group(1, 1);
    Dates(row(2, 2), At(kMonday, 8), At(kMonday, 17), 1);
    // The outline would yield a master bar, but no change was announced, so a partial update has
    // no rows to work on.
    engine->update(false);
    EXPECT_EQ(summaryBars(1)[0], 0u);
    // Without a schedule view model not even a full update runs.
    doc->scheduleViewModel = false;
    engine->update(true);
    EXPECT_EQ(summaryBars(1)[0], 0u);
}

TEST_F(SummaryBarEngineTest, PartialUpdateReachesTheEndOfTheGroup) {
    group(1, 1);
    Dates(row(2, 2), At(kMonday, 8), At(kMonday, 17), 1);
    Dates(row(3, 2), At(kFriday, 8), At(kFriday, 17), 1);
    group(4, 1);
    Dates(row(5, 2), At(kMonday, 8), At(kMonday, 17), 1);
    // Marks row 2 alone. The update must still reach up to activity 1, which owns the summary, and
    // on to row 3, without which the finish would stay on Monday.
    engine->handleModifiedBar(20, 6);
    engine->update(false);
    EXPECT_EQ(master(1).revisedFinish, At(kFriday, 17));
    // Activity 4 would get a master bar in a full update; its absence shows that the partial one
    // stops at the end of the first group.
    EXPECT_EQ(summaryBars(4)[0], 0u);
}

TEST_F(SummaryBarEngineTest, ColumnsAndRecording) {
    doc->recordingOldValues = true;
    // Field 70 is listed twice on purpose, and 20 is listed while 22, which has a summary type, is
    // not.
    doc->columns = {70, 1312, 71, 20, 70};
    doc->summaryTypes = {{70, 2}, {71, 5}, {1312, 2}, {22, 2}};
    group(1, 1);
    for (UInt a : {2u, 3u}) {
        FakeBar& b = row(a, 2);
        Dates(b, At(kMonday, 8), At(kMonday, 17), 1);
        b.numbers[70] = a;
        b.numbers[71] = a * 10;
        b.numbers[1312] = 1;
        b.numbers[22] = 0.5;
    }
    engine->update(true);
    FakeBar& s = master(1);
    // The sum 2 + 3 = 5; counting the repeated column twice would give 10.
    EXPECT_EQ(s.numbers[70], 5);
    // Type 5 takes the largest value, 30 out of 20 and 30.
    EXPECT_EQ(s.numbers[71], 30);
    // Listing column 20 is enough for field 22 to be summed: 0.5 + 0.5 = 1.0.
    EXPECT_EQ(s.numbers[22], 1.0);
    // This field is a listed column with a sum type and values in both children, yet it must not
    // be written to the summary.
    EXPECT_EQ(s.numbers.count(1312), 0u);
    // Recording was on before the update and must be on again after it.
    EXPECT_TRUE(doc->recordingOldValues);
}

// Every summary of an irregular outline against a roll-up computed row by row from the bars
// below it: integer values keep the sums exact whatever the order of merging, so the results
// must match to the bit. Covers per-style summary bars, hidden bars, milestones, empty values
// and a second update that finds nothing to write.
TEST_F(SummaryBarEngineTest, OutlineMatchesRollUpOfItsRows) {
    // Fields 70 to 77 get summary types 1 to 8 in order, so field 70 + c has type c + 1.
    constexpr UInt kFirst = 70;
    constexpr Int kTypes = 8;
    doc->milestoneStyles = {9};
    for (Int c = 0; c < kTypes; ++c) {
        doc->columns.push_back(UInt(kFirst + c));
        doc->summaryTypes[UInt(kFirst + c)] = Int(1 + c);
    }
    constexpr Long kRows = 240;
    // Index 0 is a filler, which lets levels[r] be read with row numbers that start at 1.
    std::vector<Int> levels{0};
    uint32_t seed = 7;
    for (Long r = 1; r <= kRows; ++r) {
        // Unsigned arithmetic wraps by definition, so the same outline comes out on every run and
        // platform.
        seed = seed * 1103515245u + 12345u;
        const Int previous = r == 1 ? 1 : levels.back();
        // The remainder is 0 to previous, so the level is 1 to previous + 1, capped at 5: after
        // level 2 it can be 1, 2 or 3. A row never goes more than one level deeper than the one
        // above.
        const Int level = r == 1 ? 1 : std::min<Int>(5, Int(1 + (seed >> 16) % uint32_t(previous + 1)));
        levels.push_back(level);
        const UInt a = UInt(r);
        doc->activityOnRow(a, r, level);
        if (r % 3 == 0) doc->activities[a].options.perStyle = 2;
        // Every fifth row has no bars, so some groups contain rows that add nothing.
        if (r % 5 == 0) continue;
        for (UInt k = 0; k < (r % 7 == 0 ? 2u : 1u); ++k) {
            // At most two bars per row keep the ids apart: row 7 has 1014 and 1015, row 8 starts
            // at 1016.
            FakeBar& b = doc->barOf(a, UInt(1000 + r * 2 + k));
            const Long day = kMonday + (r * 7 + k) % 30;
            b.styleId = UInt(1 + (r + k) % 3);
            if (r % 13 == 0) {
                b.styleId = 9;
                b.milestoneStyle = true;
            }
            // Bars without revised dates still carry duration, percent and columns, so they count
            // in those sums without moving the span.
            if (r % 19 != 0) {
                b.revisedStart = At(day, 8);
                b.revisedFinish = b.milestoneStyle ? b.revisedStart : At(day + r % 4, 17);
            }
            if (r % 2) b.actualStart = b.revisedStart;
            if (r % 4 == 1) b.actualFinish = b.revisedFinish;
            b.revisedDuration = Double(r % 5);
            b.percentComplete = Double(r % 101);
            if (r % 17 == 0) b.bits = kHiddenBit;
            for (Int c = 0; c < kTypes; ++c)
                if ((r + c) % 11 != 0) b.numbers[UInt(kFirst + c)] = Double((r * 13 + c * 5) % 50);
        }
    }

    // The independent roll-up of one group, or of one style in it. It stores pointers into
    // doc->bars and goes through them again for every column, trading speed for formulas that are
    // easy to verify.
    struct RollUp {
        std::vector<const FakeBar*> bars;
        rMoment start, finish, actualStart, actualFinish;
        bool openFinish = false;
        void take(const FakeBar& b) {
            bars.push_back(&b);
            auto earlier = [](rMoment& to, const rMoment& m) {
                if (!m.isEmpty() && (to.isEmpty() || m.get() < to.get())) to = m;
            };
            auto later = [](rMoment& to, const rMoment& m) {
                if (!m.isEmpty() && (to.isEmpty() || m.get() > to.get())) to = m;
            };
            earlier(start, b.revisedStart);
            later(finish, b.revisedFinish);
            earlier(actualStart, b.actualStart);
            // One bar without an actual finish means the group is unfinished. The flag makes that
            // final; otherwise a later finished bar would fill the date in again.
            if (b.actualFinish.isEmpty()) {
                openFinish = true;
                actualFinish.clear();
            } else if (!openFinish) {
                later(actualFinish, b.actualFinish);
            }
        }
        Double column(Int type, UInt field) const {
            Double sum = 0, squares = 0, smallest = NilD, largest = NilD, weights = 0, weighted = 0;
            Long n = 0;
            for (const FakeBar* b : bars) {
                if (type == 8) {
                    if (IS_NilD(b->revisedDuration) || IS_NilD(b->percentComplete)) continue;
                    // A zero duration weighs 1, so milestones are not lost: durations 0 and 3 with
                    // 50 and 10 percent give (50 × 1 + 10 × 3) / 4 = 20.
                    const Double w = b->revisedDuration == 0 ? 1.0 : b->revisedDuration;
                    weights += w;
                    weighted += b->percentComplete * w;
                    continue;
                }
                auto it = b->numbers.find(field);
                // A missing value is skipped rather than read as 0, which would change the count,
                // the average and the smallest value.
                if (it == b->numbers.end()) continue;
                const Double v = it->second;
                ++n;
                sum += v;
                squares += v * v;
                if (smallest == NilD || v < smallest) smallest = v;
                if (largest == NilD || v > largest) largest = v;
            }
            switch (type) {
            case 2:
                return n ? sum : NilD;
            case 3:
                return n ? sum / Double(n) : NilD;
            case 4:
                return smallest;
            case 5:
                return largest;
            case 6:
                // With no values the count is empty, not 0.
                return n ? Double(n) : NilD;
            case 7: {
                // The sample deviation divides by n - 1, so a single value has no result.
                if (n <= 1) return NilD;
                // For the values 2 and 4 this is (2 × 20 - 6 × 6) / (2 × 1) = 2, and the deviation
                // is its root, about 1.414.
                const Double variance = (Double(n) * squares - sum * sum) / (Double(n) * (Double(n) - 1.0));
                return variance > 0.0 ? std::sqrt(variance) : 0.0;
            }
            case 8:
                return weights != 0.0 ? weighted / weights : NilD;
            default:
                return NilD;
            }
        }
    };
    auto expectBar = [&](const FakeBar& s, const RollUp& want) {
        EXPECT_EQ(s.revisedStart, want.start);
        EXPECT_EQ(s.revisedFinish, want.finish);
        EXPECT_EQ(s.actualStart, want.actualStart);
        EXPECT_EQ(s.actualFinish, want.actualFinish);
        // Type 8 works on percentComplete and revisedDuration and never reads the field argument,
        // so the 16 has no influence on the result.
        EXPECT_EQ(s.percentComplete, want.column(8, 16));
        for (Int c = 0; c < kTypes; ++c) {
            auto it = s.numbers.find(UInt(kFirst + c));
            // An absent entry is treated as NilD, so a summary with no value to show may leave the
            // field out.
            const Double got = it == s.numbers.end() ? NilD : it->second;
            EXPECT_EQ(got, want.column(c + 1, UInt(kFirst + c))) << "type " << c + 1;
        }
    };
    auto check = [&] {
        Long withMaster = 0, withStyles = 0;
        for (Long r = 1; r <= kRows; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            const UInt a = UInt(r);
            RollUp all;
            std::map<UInt, RollUp> byStyle;
            // Walks down until a row at the same or a higher level in the outline ends the group.
            // For levels 2, 3, 4, 2 the first row takes the next two.
            for (Long below = r + 1; below <= kRows && levels[size_t(below)] > levels[size_t(r)]; ++below)
                for (const rRowItemTL& line : doc->activities[UInt(below)].items) {
                    const FakeBar& b = doc->bars[line.id];
                    // Summary bars are present in the document by now and must not feed the
                    // expected values, or nested groups would be counted twice.
                    if (b.bits & (kSummaryBit | kHiddenBit)) continue;
                    all.take(b);
                    // Milestones count towards the master bar but form no per-style group.
                    if (!b.milestoneStyle) byStyle[b.styleId].take(b);
                }
            const std::vector<UInt> bars = summaryBars(a);
            // Either date alone is enough for a master bar; a group whose bars all lack both gets
            // none.
            const bool wantMaster = !all.start.isEmpty() || !all.finish.isEmpty();
            ASSERT_EQ(bars[0] != 0, wantMaster);
            if (!wantMaster) continue;
            ++withMaster;
            expectBar(doc->bars[bars[0]], all);
            std::map<UInt, UInt> styleBars;
            for (size_t i = 1; i < bars.size(); ++i) styleBars[doc->bars[bars[i]].styleId] = bars[i];
            if (doc->activities[a].options.perStyle != 2) {
                EXPECT_EQ(bars.size(), 1u);
                continue;
            }
            for (const auto& [style, want] : byStyle) {
                // A style without dates gets no summary bar. If the engine made one anyway, it
                // would stay in styleBars and fail the check for leftovers.
                if (want.start.isEmpty() && want.finish.isEmpty()) continue;
                SCOPED_TRACE(testing::Message() << "style " << style);
                ASSERT_EQ(styleBars.count(style), 1u);
                expectBar(doc->bars[styleBars[style]], want);
                // Matched bars are removed, so whatever remains after the loop is a summary bar
                // nobody expected.
                styleBars.erase(style);
                ++withStyles;
            }
            EXPECT_TRUE(styleBars.empty());
        }
        // The outline must exercise both kinds of summary bar.
        EXPECT_GT(withMaster, 20);
        EXPECT_GT(withStyles, 10);
    };

    engine->update(true);
    check();
    const size_t barCount = doc->bars.size();
    // Emptied so that the list shows what the second update alone reports, which must be nothing
    // because the values already match.
    doc->reported.clear();
    engine->update(true);
    EXPECT_EQ(doc->bars.size(), barCount);
    EXPECT_TRUE(doc->reported.empty());
    check();
}

// A random five-level outline of bars of three styles and a milestone style, with columns of
// every summary type; the last row's activity is a leaf.
void FillRandomOutline(FakeEngineDocument& doc, uint32_t seed, Long rows) {
    constexpr UInt kFirst = 70;
    doc.milestoneStyles = {9};
    for (Int c = 0; c < 8; ++c) {
        doc.columns.push_back(UInt(kFirst + c));
        doc.summaryTypes[UInt(kFirst + c)] = Int(1 + c);
    }
    Int previous = 1;
    for (Long r = 1; r <= rows; ++r) {
        seed = seed * 1103515245u + 12345u;
        const Int level = r == 1 ? 1 : std::min<Int>(5, Int(1 + (seed >> 16) % uint32_t(previous + 1)));
        previous = level;
        const UInt a = UInt(r);
        doc.activityOnRow(a, r, level);
        // The last row is exempt, so it has bars whatever the seed.
        if ((seed >> 8) % 5 == 0 && r != rows) continue;
        for (UInt k = 0; k < 1u + (seed >> 4) % 3; ++k) {
            // Rows have up to three bars and ids are spaced by four, so they cannot collide: row 2
            // uses 1008 to 1010.
            FakeBar& b = doc.barOf(a, UInt(1000 + r * 4 + k));
            // Spreads the row's seed into a different value for each bar, from which all its
            // properties are derived; the same seed therefore fills two documents identically.
            const uint32_t v = (seed >> 3) + k * 7919u;
            const Long day = kMonday + Long(v % 40);
            b.styleId = UInt(1 + v % 3);
            if (v % 11 == 0) {
                b.styleId = 9;
                b.milestoneStyle = true;
            }
            if (v % 17 != 0) {
                b.revisedStart = At(day, 8);
                b.revisedFinish = b.milestoneStyle ? b.revisedStart : At(day + Long(v % 5), 17);
            }
            if (v % 2) b.actualStart = b.revisedStart;
            if (v % 4 == 1) b.actualFinish = b.revisedFinish;
            b.revisedDuration = Double(v % 6);
            b.percentComplete = Double(v % 101);
            if (v % 19 == 0) b.bits = kHiddenBit;
            for (Int c = 0; c < 8; ++c)
                if ((v + UInt(c)) % 7 != 0) b.numbers[UInt(kFirst + c)] = Double((v * 13 + UInt(c) * 5) % 50);
        }
    }
}

void ExpectSameBars(const FakeEngineDocument& got, const FakeEngineDocument& want) {
    // Equal sizes together with finding every wanted id below prove that both documents hold the
    // same set of bars, with no extra ones.
    ASSERT_EQ(got.bars.size(), want.bars.size());
    for (const auto& [id, w] : want.bars) {
        SCOPED_TRACE(testing::Message() << "bar " << id);
        ASSERT_EQ(got.bars.count(id), 1u);
        const FakeBar& g = got.bars.find(id)->second;
        EXPECT_EQ(g.bits, w.bits);
        EXPECT_EQ(g.styleId, w.styleId);
        EXPECT_EQ(g.activity, w.activity);
        EXPECT_EQ(g.revisedStart, w.revisedStart);
        EXPECT_EQ(g.revisedFinish, w.revisedFinish);
        EXPECT_EQ(g.scheduledStart, w.scheduledStart);
        EXPECT_EQ(g.scheduledFinish, w.scheduledFinish);
        EXPECT_EQ(g.actualStart, w.actualStart);
        EXPECT_EQ(g.actualFinish, w.actualFinish);
        EXPECT_EQ(g.constraint, w.constraint);
        EXPECT_EQ(g.constraintType, w.constraintType);
        EXPECT_EQ(g.revisedDuration, w.revisedDuration);
        EXPECT_EQ(g.scheduledDuration, w.scheduledDuration);
        EXPECT_EQ(g.actualDuration, w.actualDuration);
        EXPECT_EQ(g.percentComplete, w.percentComplete);
        // The loop below advances both iterators but tests just one for the end, so the lengths
        // must agree first.
        ASSERT_EQ(std::distance(g.numbers.begin(), g.numbers.end()),
                  std::distance(w.numbers.begin(), w.numbers.end()));
        for (auto gi = g.numbers.begin(), wi = w.numbers.begin(); wi != w.numbers.end(); ++gi, ++wi) {
            EXPECT_EQ(gi->first, wi->first);
            EXPECT_EQ(gi->second, wi->second) << "field " << wi->first;
        }
        ASSERT_EQ(std::distance(g.shorts.begin(), g.shorts.end()),
                  std::distance(w.shorts.begin(), w.shorts.end()));
        for (auto gi = g.shorts.begin(), wi = w.shorts.begin(); wi != w.shorts.end(); ++gi, ++wi) {
            EXPECT_EQ(gi->first, wi->first);
            EXPECT_EQ(gi->second, wi->second) << "field " << wi->first;
        }
    }
    // The bars can match even when the engines took different steps, so the document's records of
    // reports, deletions, hidden bars and calculation updates are compared too.
    EXPECT_EQ(got.reported, want.reported);
    EXPECT_EQ(got.deletedBars, want.deletedBars);
    EXPECT_EQ(got.hiddenBars, want.hiddenBars);
    EXPECT_EQ(got.calculationUpdates, want.calculationUpdates);
}

// A whole update in which no activity sums per style keeps no style sets; one leaf activity
// that would sum per style (it has no group, so it enters nothing) makes it keep them: both must
// leave the same bars, on the first update (summary bars made) and the next (rewritten).
TEST(SummaryBarStyleSets, LeftOutOnlyWhereNoActivitySumsPerStyle) {
    struct Case {
        uint32_t seed;
        Long rows;
        bool milestonesPerChild;
    } cases[] = {{3, 120, false}, {11, 300, true}, {29, 64, true}, {101, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        FakeEngineDocument plain, kept;
        FillRandomOutline(plain, c.seed, c.rows);
        FillRandomOutline(kept, c.seed, c.rows);
        for (FakeEngineDocument* d : {&plain, &kept})
            for (auto [id, a] : d->activities) {
                a.options.masterBar = id % 4 == 0 ? 1 : 2;
                if (c.milestonesPerChild) a.options.milestone = 2;
            }
        // No row follows the last one, so whatever its level it has no group, and the option
        // changes how the engine works without changing any expected bar.
        kept.activities[UInt(c.rows)].options.perStyle = 2;
        SummaryBarEngine plainEngine(&plain), keptEngine(&kept);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message() << "update " << round + 1);
            plainEngine.update(true);
            keptEngine.update(true);
            EXPECT_FALSE(plainEngine.keptStyleSets());
            EXPECT_TRUE(keptEngine.keptStyleSets());
            ExpectSameBars(plain, kept);
            // Both lists are cleared so that the next round compares the reports of that update
            // alone.
            plain.reported.clear();
            kept.reported.clear();
        }
        // A partial update does not look for the option and keeps them.
        plainEngine.handleModifiedBar(UInt(1000 + 4 * 2), 0);
        // Id 1008 is what the outline's numbering gives the first bar of row 2. The same engine
        // that left the sets out in the full updates must keep them now, so the decision is made
        // anew for each update.
        plainEngine.update(false);
        EXPECT_TRUE(plainEngine.keptStyleSets());
    }
}

}  // namespace
