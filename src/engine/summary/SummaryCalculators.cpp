/*
 * Accumulates values of bars and writes the result into a summary bar. A calculator takes bars
 * through addBar, which reads the document, or addValues, which reads values already gathered; add
 * merges another calculator's state, calculate forms the result, and enter or enterWith stores it
 * where it differs. Column calculators work on one number field, the start and finish ones on a
 * pair of moments and a duration. SummaryBarEntry carries what the calculators of one summary bar
 * share, and the factory maps a summary type to a new calculator.
 */
#include "engine/summary/SummaryCalculators.h"

#include <cmath>

#include "core/date/cDateTime.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/cWrkCal.h"

// The empty value has more than one stored form, so a plain comparison with NilD can miss one.
bool SummaryCalculatorsIsNil(Double d) { return d == NilD || IS_NilD(d); }

namespace {

constexpr UInt kRevisedDurationField = 10;
constexpr UInt kPercentCompleteField = 16;

// Exact comparison, with every stored form of the empty value equal.
bool SameValue(Double a, Double b) {
    // Two empty values count as the same even if stored differently, while empty and 0 do not.
    // There is no tolerance: the smallest difference leads to a write.
    return (SummaryCalculatorsIsNil(a) && SummaryCalculatorsIsNil(b)) || a == b;
}

// DateTime_Compare_Moment(a, b) < 0, which orders by day, then minute, with the minute 1440 of
// a day read as minute 0 of the next: every bar of a group is compared, mostly without one.
bool Earlier(const rMoment& a, const rMoment& b) {
    if (a.minute != 1440 && b.minute != 1440) return a.day < b.day || (a.day == b.day && a.minute < b.minute);
    // Day 5 minute 1440 is the same moment as day 6 minute 0; comparing the days directly would
    // call it earlier.
    return cDateTime::DateTime_Compare_Moment(a, b) < 0;
}

}  // namespace

Double ColumnSummaryCalculator::value(IEngineDocument& document, UInt bar) const {
    Double v = NilD;
    document.getBarNumber(bar, mField, v);
    return Empty(v);
}

void ColumnSummaryCalculator::enter(IEngineDocument& document, UInt bar) {
    Double stored = NilD;
    document.getBarNumber(bar, mField, stored);
    enterOver(document, bar, stored);
}

// Compares with the value already gathered for the summary bar; without one, or without a place
// for the field, enter reads it from the document.
void ColumnSummaryCalculator::enterWith(IEngineDocument& document, UInt bar, SummaryBarEntry& entry) {
    const SummaryBarValues* stored = entry.stored();
    if (!stored || mStoredPlace == kNoPlace) return enter(document, bar);
    enterOver(document, bar, stored->number(mStoredPlace));
}

// Writes mResult as it stands, so calculate must have run since the last bar was taken or merged.
void ColumnSummaryCalculator::enterOver(IEngineDocument& document, UInt bar, Double stored) {
    if (!SameValue(stored, mResult)) document.setBarNumber(bar, mField, mResult);
}

// Empty values change neither sum nor count: 3, empty and 5 give a sum of 8 and a count of 2.
void TotalSummaryCalculator::take(Double v) {
    if (v == NilD) return;
    mSum += v;
    ++mCount;
}

void TotalSummaryCalculator::reset() {
    mResult = NilD;
    mCount = 0;
    mSum = 0.0;
}

// The cast is unchecked: other must be a calculator of the same class, which holds when both sets
// were cloned from the same prototypes. mResult is left alone, so calculate has to follow.
void TotalSummaryCalculator::add(const ISummaryCalculator& other) {
    const auto& o = static_cast<const TotalSummaryCalculator&>(other);
    mSum += o.mSum;
    mCount += o.mCount;
}

// Sum and count are kept apart so that groups merge correctly: 2 and 4 merged with 9 give 15 over
// 3, which is 5, where averaging the averages 3 and 9 would give 6.
void AverageSummaryCalculator::take(Double v) {
    if (v == NilD) return;
    mSum += v;
    ++mCount;
}

void AverageSummaryCalculator::reset() {
    mResult = NilD;
    mCount = 0;
    mSum = 0.0;
}

void AverageSummaryCalculator::add(const ISummaryCalculator& other) {
    const auto& o = static_cast<const AverageSummaryCalculator&>(other);
    mSum += o.mSum;
    mCount += o.mCount;
}

// NilD in mSmallest means no value yet, so the first value is taken whatever its size. Merging
// goes through here too, and an empty calculator therefore changes nothing.
void MinSummaryCalculator::take(Double v) {
    if (v == NilD) return;
    if (mSmallest == NilD || v < mSmallest) mSmallest = v;
}

void MinSummaryCalculator::add(const ISummaryCalculator& other) {
    take(static_cast<const MinSummaryCalculator&>(other).mSmallest);
}

void MaxSummaryCalculator::take(Double v) {
    if (v == NilD) return;
    if (mLargest == NilD || v > mLargest) mLargest = v;
}

void MaxSummaryCalculator::add(const ISummaryCalculator& other) {
    take(static_cast<const MaxSummaryCalculator&>(other).mLargest);
}

void CountSummaryCalculator::take(Double v) {
    if (v != NilD) ++mCount;
}

void CountSummaryCalculator::reset() {
    mResult = NilD;
    mCount = 0;
}

void CountSummaryCalculator::add(const ISummaryCalculator& other) {
    mCount += static_cast<const CountSummaryCalculator&>(other).mCount;
}

void StdDeviationSummaryCalculator::take(Double v) {
    if (v == NilD) return;
    ++mCount;
    mSum += v;
    mSumOfSquares += v * v;
}

// Sample standard deviation from running sums, which needs at least two values; fewer give an
// empty result. For 2, 4 and 6 the sums are 12 and 56, the variance is (3 * 56 - 144) / (3 * 2) =
// 4 and the result 2.
void StdDeviationSummaryCalculator::calculate() {
    if (mCount <= 1) {
        mResult = NilD;
        return;
    }
    const Double n = Double(mCount);
    // Rounding can make the variance of equal values a hair below zero.
    const Double variance = (n * mSumOfSquares - mSum * mSum) / (n * (n - 1.0));
    mResult = variance > 0.0 ? std::sqrt(variance) : 0.0;
}

void StdDeviationSummaryCalculator::reset() {
    mResult = NilD;
    mSum = mSumOfSquares = 0.0;
    mCount = 0;
}

void StdDeviationSummaryCalculator::add(const ISummaryCalculator& other) {
    const auto& o = static_cast<const StdDeviationSummaryCalculator&>(other);
    mSum += o.mSum;
    mSumOfSquares += o.mSumOfSquares;
    mCount += o.mCount;
}

void WeightedAverageSummaryCalculator::addBar(IEngineDocument& document, UInt bar) {
    Double w = NilD, x = NilD;
    document.getBarNumber(bar, kRevisedDurationField, w);
    document.getBarNumber(bar, kPercentCompleteField, x);
    takeBar(w, x);
}

// Has to run before addValues, which looks the values up by these places. mStoredPlace is for the
// summary bar's own field, compared in enterWith.
void WeightedAverageSummaryCalculator::layOutValues(SummaryValueLayout& layout) {
    mWeightPlace = layout.number(kRevisedDurationField);
    mPercentPlace = layout.number(kPercentCompleteField);
    mStoredPlace = layout.number(mField);
}

void WeightedAverageSummaryCalculator::addValues(const SummaryBarValues& values) {
    takeBar(values.number(mWeightPlace), values.number(mPercentPlace));
}

// A bar missing either value is left out of both sums. Weight 10 with 50 and weight 0 with 100
// give weights of 11 and a weighted sum of 600.
void WeightedAverageSummaryCalculator::takeBar(Double w, Double x) {
    if (SummaryCalculatorsIsNil(w) || SummaryCalculatorsIsNil(x)) return;
    // A zero-length bar (a milestone) still counts once.
    if (w == 0.0) w = 1.0;
    mSumOfWeights += w;
    mWeightedSum += x * w;
}

void WeightedAverageSummaryCalculator::reset() {
    mResult = NilD;
    mSumOfWeights = mWeightedSum = 0.0;
}

void WeightedAverageSummaryCalculator::add(const ISummaryCalculator& other) {
    const auto& o = static_cast<const WeightedAverageSummaryCalculator&>(other);
    mSumOfWeights += o.mSumOfWeights;
    mWeightedSum += o.mWeightedSum;
}

StartFinishDurationSummaryCalculator::StartFinishDurationSummaryCalculator(UInt startDate, UInt startTime,
                                                                           UInt finishDate, UInt finishTime,
                                                                           UInt duration)
    : mStartDate(startDate), mStartTime(startTime), mFinishDate(finishDate), mFinishTime(finishTime),
      mDuration(duration) {}

// Hands over the field numbers but neither the gathered moments nor the places found by
// layOutValues. The caller owns the result.
ISummaryCalculator* StartFinishDurationSummaryCalculator::create() const {
    return new StartFinishDurationSummaryCalculator(mStartDate, mStartTime, mFinishDate, mFinishTime,
                                                    mDuration);
}

void StartFinishDurationSummaryCalculator::takeStart(const rMoment& m) {
    if (m.isEmpty()) return;
    if (mStart.isEmpty() || Earlier(m, mStart)) mStart = m;
}

void StartFinishDurationSummaryCalculator::takeFinish(const rMoment& m) {
    if (m.isEmpty()) return;
    if (mFinish.isEmpty() || Earlier(mFinish, m)) mFinish = m;
}

void StartFinishDurationSummaryCalculator::addBar(IEngineDocument& document, UInt bar) {
    rMoment start, finish;
    document.getBarMoment(bar, mStartDate, mStartTime, start);
    document.getBarMoment(bar, mFinishDate, mFinishTime, finish);
    takeBar(start, finish);
}

// The two moment places serve twice: for the bars taken in addValues and for the summary bar's
// stored moments in enterWith.
void StartFinishDurationSummaryCalculator::layOutValues(SummaryValueLayout& layout) {
    mStartPlace = layout.moment(mStartDate, mStartTime);
    mFinishPlace = layout.moment(mFinishDate, mFinishTime);
    // Only the stored values of the summary bar are read there: the bars taken are not.
    if (mDuration != 0) mDurationPlace = layout.storedNumber(mDuration);
}

Double StartFinishDurationSummaryCalculator::storedDuration(IEngineDocument& document, UInt bar,
                                                            const SummaryBarEntry& entry) const {
    const SummaryBarValues* held = entry.stored();
    // A place of all one bits means layOutValues assigned none; the document is then asked.
    if (held && mDurationPlace != ~size_t(0)) return held->number(mDurationPlace);
    Double stored = NilD;
    document.getBarNumber(bar, mDuration, stored);
    return stored;
}

void StartFinishDurationSummaryCalculator::addValues(const SummaryBarValues& values) {
    // Every bar of a group passes here for each pair of moments: its own takeBar, not the
    // virtual one (the actual dates take their own way).
    takeStart(values.moment(mStartPlace));
    takeFinish(values.moment(mFinishPlace));
}

void StartFinishDurationSummaryCalculator::takeBar(const rMoment& start, const rMoment& finish) {
    takeStart(start);
    takeFinish(finish);
}

void StartFinishDurationSummaryCalculator::add(const ISummaryCalculator& other) {
    const auto& o = static_cast<const StartFinishDurationSummaryCalculator&>(other);
    takeStart(o.mStart);
    takeFinish(o.mFinish);
}

// Returns whether the moment was written, which the actual dates use to decide about the duration.
// read, when given, is the stored moment already at hand and spares reading the document.
bool StartFinishDurationSummaryCalculator::writeMoment(IEngineDocument& document, UInt bar, UInt dateField,
                                                       UInt timeField, const rMoment& m, bool report,
                                                       const rMoment* read) {
    rMoment stored;
    if (read)
        stored = *read;
    else
        document.getBarMoment(bar, dateField, timeField, stored);
    if (stored == m || (stored.isEmpty() && m.isEmpty())) return false;
    document.setBarMoment(bar, dateField, timeField, m);
    if (report) {
        document.reportModifiedValue(dateField, bar);
        document.reportModifiedValue(timeField, bar);
    }
    return true;
}

cWrkCal* SummaryBarEntry::calendar() {
    // mKnown is a flag of its own so that a null calendar is remembered as well and not looked up
    // again.
    if (!mKnown) {
        mCalendar = mDocument.getWorkCalendar(Long(mBar));
        mKnown = true;
    }
    return mCalendar;
}

Double StartFinishDurationSummaryCalculator::durationBetween(IEngineDocument& document,
                                                             SummaryBarEntry& entry) const {
    if (mStart.isEmpty() || mFinish.isEmpty()) return NilD;
    return entry.unitsBetween(mStart, mFinish, document.getDurationUnits());
}

// Keeps the last answer, so calculators that enter the same pair of moments into one bar share a
// single calendar calculation. Start, finish and unit must all match. Without a calendar the
// result is empty and nothing is kept.
Double SummaryBarEntry::unitsBetween(const rMoment& start, const rMoment& finish, Long unit) {
    if (mUnitsKnown && unit == mUnitsUnit && start == mUnitsStart && finish == mUnitsFinish) return mUnits;
    cWrkCal* c = calendar();
    if (!c) return NilD;
    Double units = NilD;
    c->calculateUnits(start, finish, units, unit);
    mUnitsKnown = true;
    mUnitsStart = start;
    mUnitsFinish = finish;
    mUnitsUnit = unit;
    mUnits = units;
    return units;
}

// Makes an entry without stored values for this one call, so the comparisons read the document.
void StartFinishDurationSummaryCalculator::enter(IEngineDocument& document, UInt bar) {
    SummaryBarEntry entry(document, bar);
    enterWith(document, bar, entry);
}

// Both stored moments are copied before the first write. The duration is worked out each time,
// even if neither date changed, and written only if it differs.
void StartFinishDurationSummaryCalculator::enterWith(IEngineDocument& document, UInt bar,
                                                     SummaryBarEntry& entry) {
    const SummaryBarValues* held = entry.stored();
    const rMoment start = held ? held->moment(mStartPlace) : rMoment();
    const rMoment finish = held ? held->moment(mFinishPlace) : rMoment();
    enterMoment(document, bar, mStartDate, mStartTime, mStart, true, held ? &start : nullptr);
    enterMoment(document, bar, mFinishDate, mFinishTime, mFinish, true, held ? &finish : nullptr);
    if (mDuration == 0) return;
    const Double d = durationBetween(document, entry);
    const Double stored = storedDuration(document, bar, entry);
    if (SameValue(stored, d)) return;
    document.setBarNumber(bar, mDuration, d);
    // A duration that became empty is written but not reported.
    if (d != NilD) document.reportModifiedValue(mDuration, bar);
}

ActualDatesDurationSummaryCalculator::ActualDatesDurationSummaryCalculator(UInt startDate, UInt startTime,
                                                                           UInt finishDate, UInt finishTime,
                                                                           UInt duration)
    : StartFinishDurationSummaryCalculator(startDate, startTime, finishDate, finishTime, duration) {}

ISummaryCalculator* ActualDatesDurationSummaryCalculator::create() const {
    return new ActualDatesDurationSummaryCalculator(mStartDate, mStartTime, mFinishDate, mFinishTime,
                                                    mDuration);
}

void ActualDatesDurationSummaryCalculator::addBar(IEngineDocument& document, UInt bar) {
    rMoment start, finish;
    document.getBarMoment(bar, mStartDate, mStartTime, start);
    document.getBarMoment(bar, mFinishDate, mFinishTime, finish);
    takeBar(start, finish);
}

void ActualDatesDurationSummaryCalculator::addValues(const SummaryBarValues& values) {
    takeBar(values.moment(mStartPlace), values.moment(mFinishPlace));
}

// One bar without a finish leaves the whole group without one, whatever the order: finishes on day
// 5, none and day 9 give an empty finish. Later finishes are ignored once mOpenFinish is set.
void ActualDatesDurationSummaryCalculator::takeBar(const rMoment& start, const rMoment& finish) {
    takeStart(start);
    if (mOpenFinish) return;
    if (finish.isEmpty()) {
        mFinish.clear();
        mOpenFinish = true;
    } else {
        takeFinish(finish);
    }
}

// An open finish on either side wins. A calculator that took no bars has an empty finish too, but
// its flag is not set, so merging it changes nothing.
void ActualDatesDurationSummaryCalculator::add(const ISummaryCalculator& other) {
    const auto& o = static_cast<const ActualDatesDurationSummaryCalculator&>(other);
    takeStart(o.mStart);
    if (mOpenFinish) return;
    if (o.mOpenFinish) {
        mOpenFinish = true;
        mFinish.clear();
    } else {
        takeFinish(o.mFinish);
    }
}

void ActualDatesDurationSummaryCalculator::enterWith(IEngineDocument& document, UInt bar,
                                                     SummaryBarEntry& entry) {
    const SummaryBarValues* held = entry.stored();
    const rMoment start = held ? held->moment(mStartPlace) : rMoment();
    const rMoment finish = held ? held->moment(mFinishPlace) : rMoment();
    bool changed = enterMoment(document, bar, mStartDate, mStartTime, mStart, false, held ? &start : nullptr);
    // The call stands before the || so that the finish is written even when the start has already
    // changed.
    changed =
        enterMoment(document, bar, mFinishDate, mFinishTime, mFinish, false, held ? &finish : nullptr) ||
        changed;
    if (mDuration == 0) return;
    Long ownCalendar = NilL;
    document.getTaskWorkCalendarId(Long(bar), ownCalendar);
    // With unchanged dates the duration is left as stored, unless the bar has a work calendar of
    // its own; then it is worked out again.
    if (!changed && ownCalendar == NilL) return;
    const Double d = durationBetween(document, entry);
    const Double stored = storedDuration(document, bar, entry);
    if (!SameValue(stored, d)) document.setBarNumber(bar, mDuration, d);
}

SummaryBarCalculatorFactory& SummaryBarCalculatorFactory::GetFactory() {
    static SummaryBarCalculatorFactory factory;
    return factory;
}

SummaryBarCalculatorFactory::SummaryBarCalculatorFactory() {
    mPrototypes[0] = std::make_unique<NoneSummaryCalculator>();
    mPrototypes[1] = std::make_unique<TotalSummaryCalculator>();
    mPrototypes[2] = std::make_unique<AverageSummaryCalculator>();
    mPrototypes[3] = std::make_unique<MinSummaryCalculator>();
    mPrototypes[4] = std::make_unique<MaxSummaryCalculator>();
    mPrototypes[5] = std::make_unique<CountSummaryCalculator>();
    mPrototypes[6] = std::make_unique<StdDeviationSummaryCalculator>();
    mPrototypes[7] = std::make_unique<WeightedAverageSummaryCalculator>();
}

// Types run from 1 to 8 and sit one slot lower: 8 gives the weighted average in slot 7. A type
// outside the range, such as 0 or 9, is treated as 1, the calculator in slot 0. The caller owns
// the result.
ISummaryCalculator* SummaryBarCalculatorFactory::create(Int summaryType) const {
    if (summaryType < 1 || summaryType > 8) summaryType = 1;
    return mPrototypes[summaryType - 1]->create();
}
