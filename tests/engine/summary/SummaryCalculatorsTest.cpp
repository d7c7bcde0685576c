/*
 * Checks the calculators that roll the values of child bars up into a summary bar: column results
 * such as total, average and standard deviation, and date spans with their duration. A column
 * calculator is initialized with its column, takes bars through addBar or a nested group through
 * add, then needs calculate before enter writes to the summary bar; the date roll-ups are entered
 * straight after adding. The running state lives in the calculator while the fake document holds
 * inputs and output, so a test can enter twice or merge clones. The gathered-value tests feed the
 * same bars by a second route, from a shared layout through a reader to addValues, and compare
 * both outcomes.
 */
#include "engine/summary/SummaryCalculators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/CalendarFixture.h"
#include "engine/support/FakeEngineDocument.h"

namespace {

constexpr UInt kColumn = 70;
// Value bars are numbered from 1, so a test that enters into this bar must use fewer than 100 of
// them. The gathered-value tests run past 100 because they compare results in memory and never
// enter a summary.
constexpr UInt kSummary = 100;

// Bars 1.. holding the values of a custom column (NilD: empty), and a summary bar 100.
class ColumnDoc {
public:
    explicit ColumnDoc(const std::vector<Double>& values) {
        for (size_t i = 0; i < values.size(); ++i) doc.bar(UInt(i + 1)).numbers[kColumn] = values[i];
        // Asking for the bar is enough to create it; its column holds no entry until a calculator
        // writes one.
        doc.bar(kSummary);
    }
    // Adds the half-open range [from, to) of value indexes. Bar ids are one higher, so run(c, 0,
    // 3) adds bars 1, 2 and 3.
    void run(ISummaryCalculator& c, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) c.addBar(doc, UInt(i + 1));
    }
    Double summary() {
        // Starting from NilD makes the column read as empty if the getter leaves v untouched.
        Double v = NilD;
        doc.getBarNumber(kSummary, kColumn, v);
        return v;
    }
    FakeEngineDocument doc;
};

// The factory hands back a raw pointer, which is owned here from the first moment. The column is
// set before any bar is added, so callers get a calculator that is ready for addBar.
std::unique_ptr<ISummaryCalculator> Make(Int type) {
    std::unique_ptr<ISummaryCalculator> c(SummaryBarCalculatorFactory::GetFactory().create(type));
    c->initialize(kColumn);
    return c;
}

// An empty value must drop out of the divisor as well as the sum: 2, 4 and NilD average to 6 / 2 =
// 3, not 6 / 3 = 2. The deviation divides by n - 1: for 2 and 4 the mean is 3, the squares add up
// to 2, and the result is sqrt(2 / 1). With one value that divisor is 0, so the result is empty. A
// count of nothing is also empty rather than 0.
TEST(SummaryColumnCalculators, ResultsByType) {
    struct Case {
        const char* name;
        Int type;
        std::vector<Double> values;
        Double expected;
    } cases[] = {
        {"total", 2, {2, 4, NilD}, 6},
        {"total of empties", 2, {NilD, NilD}, NilD},
        {"average skips the empty value", 3, {2, 4, NilD}, 3},
        {"average of none", 3, {}, NilD},
        {"minimum", 4, {5, -1, NilD, 3}, -1},
        {"minimum of empties", 4, {NilD}, NilD},
        {"maximum", 5, {5, -1, NilD, 3}, 5},
        {"count skips the empty value", 6, {1, NilD, 7}, 2},
        {"count of none", 6, {}, NilD},
        {"std dev of two", 7, {2, 4}, std::sqrt(2.0)},
        {"std dev of one value is empty", 7, {4}, NilD},
        {"std dev of none", 7, {}, NilD},
        {"std dev of equal values", 7, {0.1, 0.1, 0.1}, 0.0},
        {"none", 1, {1, 2}, NilD},
        {"type out of range counts as none", 12, {1, 2}, NilD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnDoc d(c.values);
        auto calc = Make(c.type);
        d.run(*calc, 0, c.values.size());
        calc->calculate();
        calc->enter(d.doc, kSummary);
        // The empty value is a marker and has to match exactly; computed results get a small
        // tolerance for rounding.
        if (c.expected == NilD)
            EXPECT_EQ(d.summary(), NilD);
        else
            EXPECT_NEAR(d.summary(), c.expected, 1e-12);
        // Emptiness follows the result and not the number of bars added: the deviation of the
        // single value 4 is empty although a value was taken.
        EXPECT_EQ(calc->isEmpty(), c.expected == NilD);
    }
}

// Merging a nested group's accumulators gives the result of adding its bars directly.
TEST(SummaryColumnCalculators, MergingEqualsAddingAll) {
    const std::vector<Double> values = {3, NilD, 8, 1.5, 2, NilD, 9};
    for (Int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        ColumnDoc d(values);
        for (size_t i = 0; i < values.size(); ++i) {
            // Percent complete and revised duration are filled too, since the loop also covers the
            // weighted average, which does not work from the custom column alone. The weights run
            // 0, 1, 2, 0, 1, 2, 0.
            d.doc.bar(UInt(i + 1)).percentComplete = values[i];
            d.doc.bar(UInt(i + 1)).revisedDuration = Double(i % 3);
        }
        auto direct = Make(type);
        d.run(*direct, 0, values.size());
        direct->calculate();
        auto parent = Make(type);
        auto child = Make(type);
        d.run(*parent, 0, 3);
        d.run(*child, 3, values.size());
        // The child is cloned and merged without a calculate of its own, so the clone must carry
        // the raw accumulators. The parent calculates after the merge, when all of them are in.
        std::unique_ptr<ISummaryCalculator> copy(child->clone());
        parent->add(*copy);
        parent->calculate();
        direct->enter(d.doc, kSummary);
        const Double expected = d.summary();
        // Both calculators enter into the same summary bar. Without this reset, the value left by
        // the direct one would satisfy the check even if the parent wrote nothing.
        d.doc.bar(kSummary).numbers.clear();
        d.doc.bar(kSummary).percentComplete = NilD;
        parent->enter(d.doc, kSummary);
        EXPECT_EQ(d.summary(), expected);
    }
}

// Each percentage counts in proportion to its duration: (100 * 1 + 0 * 3) / (1 + 3) = 25. A
// duration of 0 is raised to a weight of 1, giving (100 * 1 + 0 * 1) / 2 = 50 where a true zero
// weight would give 0. A bar is skipped when either its percentage or its duration is empty, which
// leaves 40 * 2 / 2 = 40.
TEST(SummaryColumnCalculators, WeightedAverageOfPercentComplete) {
    struct Case {
        const char* name;
        std::vector<std::pair<Double, Double>> percentAndDuration;
        Double expected;
    } cases[] = {
        {"weighted by revised duration", {{100, 1}, {0, 3}}, 25},
        {"duration 0 weighs 1", {{100, 0}, {0, 1}}, 50},
        {"bars with an empty value skipped", {{100, NilD}, {NilD, 2}, {40, 2}}, 40},
        {"no bars gives the empty value", {}, NilD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEngineDocument doc;
        WeightedAverageSummaryCalculator calc;
        calc.initialize(16);
        UInt id = 1;
        for (auto [p, w] : c.percentAndDuration) {
            doc.bar(id).percentComplete = p;
            doc.bar(id).revisedDuration = w;
            calc.addBar(doc, id++);
        }
        calc.calculate();
        // A stale value that matches no expected result, so enter has to overwrite it, also when
        // the result is empty.
        doc.bar(kSummary).percentComplete = 7;
        calc.enter(doc, kSummary);
        if (c.expected == NilD)
            EXPECT_EQ(doc.bar(kSummary).percentComplete, NilD);
        else
            EXPECT_DOUBLE_EQ(doc.bar(kSummary).percentComplete, c.expected);
    }
}

TEST(SummaryColumnCalculators, WritesOnlyWhenTheValueDiffers) {
    ColumnDoc d({NilD});
    auto calc = Make(2);
    d.run(*calc, 0, 1);
    calc->calculate();
    // A summary that already holds the empty value is left alone.
    calc->enter(d.doc, kSummary);
    // Looks for the entry itself, because reading the column gives NilD both when nothing was
    // stored and when NilD was written.
    EXPECT_EQ(d.doc.bar(kSummary).numbers.count(kColumn), 0u);
    d.doc.bar(kSummary).numbers[kColumn] = 12;
    calc->enter(d.doc, kSummary);
    EXPECT_EQ(d.summary(), NilD);
}

// The test framework builds a new fixture object for each test, so every one starts with an empty
// document.
class SummaryDateCalculators : public ::testing::Test {
protected:
    FakeEngineDocument doc;
};

// The duration comes from the span between the two dates, not from adding up the children: two
// one-day bars on the first and third day give 3 working days, not 2. Bar 3 has no dates and must
// not disturb either end.
TEST_F(SummaryDateCalculators, EarliestStartLatestFinishAndDuration) {
    doc.bar(1).revisedStart = At(kMonday + 2, 8);
    doc.bar(1).revisedFinish = At(kMonday + 2, 17);
    doc.bar(2).revisedStart = At(kMonday, 8);
    doc.bar(2).revisedFinish = At(kMonday, 17);
    doc.bar(3);
    doc.bar(kSummary);
    StartFinishDurationSummaryCalculator calc(6, 7, 8, 9, 10);
    for (UInt b : {1, 2, 3}) calc.addBar(doc, b);
    calc.enter(doc, kSummary);
    EXPECT_EQ(doc.bar(kSummary).revisedStart, At(kMonday, 8));
    EXPECT_EQ(doc.bar(kSummary).revisedFinish, At(kMonday + 2, 17));
    EXPECT_DOUBLE_EQ(doc.bar(kSummary).revisedDuration, 3.0);
    EXPECT_EQ(doc.reported.size(), 5u);
    // Entering the same results again writes and reports nothing.
    doc.reported.clear();
    // The calculator gets no new bars here, so enter must leave its accumulated dates intact for a
    // second use.
    calc.enter(doc, kSummary);
    EXPECT_TRUE(doc.reported.empty());
}

TEST_F(SummaryDateCalculators, NoChildDatesGiveEmptyDates) {
    doc.bar(1);
    // An old date on the summary that has to be cleared, which shows that an empty roll-up is
    // written and not merely skipped.
    doc.bar(kSummary).earlyStart = At(kMonday, 8);
    StartFinishDurationSummaryCalculator calc(29, 30, 31, 32, 0);
    calc.addBar(doc, 1);
    EXPECT_TRUE(calc.isEmpty());
    calc.enter(doc, kSummary);
    EXPECT_TRUE(doc.bar(kSummary).earlyStart.isEmpty());
}

// One started but unfinished child keeps the whole group open, even though bar 2 has a finish.
// That fact sits in the second calculator and has to survive add; a merge that took just the
// latest known finish would give Monday 17:00.
TEST_F(SummaryDateCalculators, ActualFinishStaysEmptyWhileAChildIsUnfinished) {
    doc.bar(1).actualStart = At(kTuesday, 8);
    doc.bar(2).actualStart = At(kMonday, 8);
    doc.bar(2).actualFinish = At(kMonday, 17);
    doc.bar(kSummary).actualFinish = At(kFriday, 17);
    ActualDatesDurationSummaryCalculator merged(11, 12, 13, 14, 15), open(11, 12, 13, 14, 15);
    merged.addBar(doc, 2);
    open.addBar(doc, 1);
    merged.add(open);
    merged.enter(doc, kSummary);
    EXPECT_EQ(doc.bar(kSummary).actualStart, At(kMonday, 8));
    EXPECT_TRUE(doc.bar(kSummary).actualFinish.isEmpty());
    EXPECT_EQ(doc.bar(kSummary).actualDuration, NilD);
    // Actual dates are not reported to the view.
    EXPECT_TRUE(doc.reported.empty());
}

TEST_F(SummaryDateCalculators, ActualDurationKeptWhenNothingChanged) {
    doc.bar(1).actualStart = At(kMonday, 8);
    doc.bar(1).actualFinish = At(kMonday, 17);
    doc.bar(kSummary).actualStart = At(kMonday, 8);
    doc.bar(kSummary).actualFinish = At(kMonday, 17);
    // Deliberately not the 1 day that the dates amount to, so a recount would show. With start and
    // finish unchanged, enter leaves the stored duration alone.
    doc.bar(kSummary).actualDuration = 9;
    ActualDatesDurationSummaryCalculator calc(11, 12, 13, 14, 15);
    calc.addBar(doc, 1);
    calc.enter(doc, kSummary);
    EXPECT_EQ(doc.bar(kSummary).actualDuration, 9);
    // A task calendar of its own makes the summary recount.
    doc.bar(kSummary).taskCalendar = 1;
    calc.enter(doc, kSummary);
    EXPECT_DOUBLE_EQ(doc.bar(kSummary).actualDuration, 1.0);
}

// Taking a bar from its values gathered once (the layout of every calculator's fields, read
// through the document's reader) gives what each calculator's own reading gives, to the bit:
// every summary type and the date roll-ups, over empty values, stored forms of the empty value,
// zeros of both signs, moments with an empty part, open actual finishes and a bar that is not.
TEST(SummaryGatheredValues, TakeWhatReadingTakes) {
    FakeEngineDocument doc;
    // A fixed seed, with the raw generator output reduced by a remainder, repeats the same bars on
    // every run. The remainders below must match the lengths of the two arrays.
    std::mt19937 rng(11);
    const Double values[] = {NilD, 0.0, -0.0, 1e-33, 2.5, -7.0, 40.0, 100.0};
    const rMoment moments[] = {rMoment(),          At(kMonday, 8),      rMoment(kMonday + 3, NilI),
                               rMoment(NilL, 600), At(kMonday - 2, 17), At(kFriday, 12)};
    auto value = [&] { return values[rng() % 8]; };
    auto moment = [&] { return moments[rng() % 6]; };
    constexpr UInt kBars = 300;
    for (UInt b = 1; b <= kBars; ++b) {
        FakeBar& bar = doc.bar(b);
        bar.numbers[kColumn] = value();
        bar.revisedDuration = value();
        bar.percentComplete = value();
        for (rMoment* m : {&bar.scheduledStart, &bar.scheduledFinish, &bar.revisedStart, &bar.revisedFinish,
                           &bar.actualStart, &bar.actualFinish, &bar.earlyStart, &bar.earlyFinish,
                           &bar.lateStart, &bar.lateFinish})
            *m = moment();
    }
    std::vector<std::unique_ptr<ISummaryCalculator>> read, gathered;
    for (Int type = 1; type <= 8; ++type) read.push_back(Make(type));
    read.emplace_back(new StartFinishDurationSummaryCalculator(6, 7, 8, 9, 10));
    read.emplace_back(new StartFinishDurationSummaryCalculator(1, 2, 3, 4, 5));
    read.emplace_back(new ActualDatesDurationSummaryCalculator(11, 12, 13, 14, 15));
    read.emplace_back(new StartFinishDurationSummaryCalculator(29, 30, 31, 32, 0));
    read.emplace_back(new StartFinishDurationSummaryCalculator(33, 34, 35, 36, 0));
    // One layout is shared by all calculators, so they all read from the same pair of arrays.
    SummaryValueLayout layout;
    for (auto& c : read) {
        c->layOutValues(layout);
        // The clone is taken after the layout call, so that it also carries the places assigned to
        // its values. Cloned earlier, it would not know where to look in the arrays.
        gathered.emplace_back(c->clone());
    }
    // The reader and both buffers take their shape from the layout, so they are made once every
    // calculator has been laid out.
    auto reader = doc.newBarValueReader(layout.numberFields(), layout.momentFields());
    std::vector<Double> numbers(layout.numberFields().size());
    std::vector<rMoment> gatheredMoments(layout.momentFields().size());
    for (UInt b = 1; b <= kBars + 1; ++b) {
        reader->readBar(b, numbers.data(), gatheredMoments.data());
        // This holds bare pointers into the two buffers, which the next readBar overwrites. All
        // calculators therefore have to take the values before the loop moves on.
        const SummaryBarValues values{numbers.data(), gatheredMoments.data()};
        for (size_t i = 0; i < read.size(); ++i) {
            read[i]->addBar(doc, b);
            gathered[i]->addValues(values);
        }
        // Comparing at every 50th bar, and adding more afterwards, also requires calculate to
        // leave the accumulators fit for further bars.
        if (b % 50 != 0) continue;
        for (size_t i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "calculator " << i << " after bar " << b);
            read[i]->calculate();
            gathered[i]->calculate();
            EXPECT_EQ(read[i]->isEmpty(), gathered[i]->isEmpty());
            if (auto* c = dynamic_cast<ColumnSummaryCalculator*>(read[i].get())) {
                const Double a = c->getResult();
                const Double g = static_cast<ColumnSummaryCalculator&>(*gathered[i]).getResult();
                // Compares the bytes because == treats 0.0 and -0.0 as equal and would hide a
                // difference in sign between the two routes.
                EXPECT_EQ(std::memcmp(&a, &g, sizeof a), 0) << a << " read, " << g << " gathered";
            } else {
                // The actual-dates calculator comes through here as well, so it has to derive from
                // the start and finish one. The gathered object is a clone of the same type, which
                // is why a static cast does for it.
                auto* d = dynamic_cast<StartFinishDurationSummaryCalculator*>(read[i].get());
                ASSERT_NE(d, nullptr);
                const auto& g = static_cast<StartFinishDurationSummaryCalculator&>(*gathered[i]);
                EXPECT_EQ(d->getStart(), g.getStart());
                EXPECT_EQ(d->getFinish(), g.getFinish());
            }
        }
    }
}

// The update lays its values out twice: the numbers taken from the bars first, then those only
// compared with what a summary bar holds, after them. Reading the bars for the taken numbers
// alone (the other places left at a value no bar holds) gives what each calculator's own reading
// gives; the durations are only compared, but the revised one also weighs the percent complete.
TEST(SummaryGatheredValues, TheBarsAreReadForTheTakenNumbersOnly) {
    FakeEngineDocument doc;
    std::mt19937 rng(5);
    const Double values[] = {NilD, 0.0, -0.0, 2.5, 40.0, 100.0};
    const rMoment moments[] = {rMoment(), At(kMonday, 8), At(kFriday, 12), rMoment(kMonday + 3, NilI)};
    constexpr UInt kBars = 120;
    for (UInt b = 1; b <= kBars; ++b) {
        FakeBar& bar = doc.bar(b);
        bar.numbers[kColumn] = values[rng() % 6];
        bar.revisedDuration = values[rng() % 6];
        bar.percentComplete = values[rng() % 6];
        for (rMoment* m : {&bar.scheduledStart, &bar.scheduledFinish, &bar.revisedStart, &bar.revisedFinish,
                           &bar.actualStart, &bar.actualFinish, &bar.earlyStart, &bar.earlyFinish,
                           &bar.lateStart, &bar.lateFinish})
            *m = moments[rng() % 4];
    }
    std::vector<std::unique_ptr<ISummaryCalculator>> read, gathered;
    for (Int type = 1; type <= 8; ++type) read.push_back(Make(type));
    read.emplace_back(new StartFinishDurationSummaryCalculator(6, 7, 8, 9, 10));
    read.emplace_back(new StartFinishDurationSummaryCalculator(1, 2, 3, 4, 5));
    read.emplace_back(new ActualDatesDurationSummaryCalculator(11, 12, 13, 14, 15));
    SummaryValueLayout layout;
    for (auto& c : read) c->layOutValues(layout);
    // Marks the border between the two passes: numbers laid out so far are taken from bars, and
    // those added by the second pass are just compared.
    layout.closeTakenNumbers();
    for (auto& c : read) {
        c->layOutValues(layout);
        // Cloned in the second pass, so that the copy holds its places from both passes.
        gathered.emplace_back(c->clone());
    }
    const std::vector<UInt>& fields = layout.numberFields();
    const auto taken = fields.begin() + std::ptrdiff_t(layout.takenNumbers());
    // Each field has to appear once in the whole list, on the expected side. Field 10 is a
    // duration that is compared, yet it is also a weight, so it belongs to the taken part and must
    // not be repeated behind the border.
    for (const auto& [field, isTaken] :
         {std::pair<UInt, bool>{5, false}, {15, false}, {10, true}, {16, true}}) {
        SCOPED_TRACE(testing::Message() << "field " << field);
        EXPECT_EQ(std::count(fields.begin(), taken, field), isTaken ? 1 : 0);
        EXPECT_EQ(std::count(taken, fields.end(), field), isTaken ? 0 : 1);
    }
    auto reader = doc.newBarValueReader(std::vector<UInt>(fields.begin(), taken), layout.momentFields());
    // Sized for the whole layout although the reader fills just the taken part at the front. If
    // adding a bar used a place behind the border, 12345 would enter the result and the two routes
    // would differ.
    std::vector<Double> numbers(fields.size(), 12345.0);
    std::vector<rMoment> gatheredMoments(layout.momentFields().size());
    for (UInt b = 1; b <= kBars; ++b) {
        reader->readBar(b, numbers.data(), gatheredMoments.data());
        const SummaryBarValues values{numbers.data(), gatheredMoments.data()};
        for (size_t i = 0; i < read.size(); ++i) {
            read[i]->addBar(doc, b);
            gathered[i]->addValues(values);
        }
    }
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "calculator " << i);
        read[i]->calculate();
        gathered[i]->calculate();
        EXPECT_EQ(read[i]->isEmpty(), gathered[i]->isEmpty());
        if (auto* c = dynamic_cast<ColumnSummaryCalculator*>(read[i].get())) {
            const Double a = c->getResult();
            const Double g = static_cast<ColumnSummaryCalculator&>(*gathered[i]).getResult();
            EXPECT_EQ(std::memcmp(&a, &g, sizeof a), 0) << a << " read, " << g << " gathered";
        } else {
            const auto& d = static_cast<StartFinishDurationSummaryCalculator&>(*read[i]);
            const auto& g = static_cast<StartFinishDurationSummaryCalculator&>(*gathered[i]);
            EXPECT_EQ(d.getStart(), g.getStart());
            EXPECT_EQ(d.getFinish(), g.getFinish());
        }
    }
}

// A day's minute 1440 and the next day's minute 0 are the same moment: of the two, the one taken
// first stays the earliest start and the latest finish, and either is later than the day's noon.
TEST(SummaryDateOrder, TheEndOfADayIsTheStartOfTheNext) {
    const rMoment end(kMonday, 1440), next(kTuesday, 0), noon = At(kMonday, 12);
    struct Case {
        const char* name;
        std::vector<rMoment> moments;
        rMoment start, finish;
    } cases[] = {
        {"end first", {end, next}, end, end},
        {"next first", {next, end}, next, next},
        {"noon and end", {noon, end}, noon, end},
        {"end and noon", {end, noon}, noon, end},
        {"next, noon, end", {next, noon, end}, noon, next},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEngineDocument doc;
        StartFinishDurationSummaryCalculator calc(6, 7, 8, 9, 0);
        for (size_t i = 0; i < c.moments.size(); ++i) {
            doc.bar(UInt(i + 1)).revisedStart = c.moments[i];
            doc.bar(UInt(i + 1)).revisedFinish = c.moments[i];
            calc.addBar(doc, UInt(i + 1));
        }
        // The dates are read straight after adding, with no calculate or enter in between, so
        // addBar itself must keep them up to date.
        EXPECT_EQ(calc.getStart(), c.start);
        EXPECT_EQ(calc.getFinish(), c.finish);
    }
}

}  // namespace
