// The summary calculators: numeric columns by summary type (1 none, 2 total, 3 average,
// 4 minimum, 5 maximum, 6 count, 7 sample standard deviation, 8 weighted average of percent
// complete by revised duration) and the two date-and-duration roll-ups.
#pragma once

#include <memory>

#include "core/date/rMoment.h"
#include "engine/summary/ISummaryCalculator.h"

// Whether a number is the empty value, in any of its stored forms.
bool SummaryCalculatorsIsNil(Double d);

// Common state of the numeric column calculators: the field read and written, the result.
class ColumnSummaryCalculator : public ISummaryCalculator {
public:
    void initialize(UInt field) override {
        reset();
        mField = field;
    }
    void enter(IEngineDocument& document, UInt bar) override;
    // As enter, the stored value taken from the entry where the layout holds the field.
    void enterWith(IEngineDocument& document, UInt bar, SummaryBarEntry& entry) override;
    bool isEmpty() const override { return mResult == NilD; }
    void layOutValues(SummaryValueLayout& layout) override { mPlace = mStoredPlace = layout.number(mField); }
    void addBar(IEngineDocument& document, UInt bar) override { take(value(document, bar)); }
    void addValues(const SummaryBarValues& values) override { take(Empty(values.number(mPlace))); }
    UInt getField() const { return mField; }
    Double getResult() const { return mResult; }

protected:
    // NilD (skipped by every member) for every stored form of the empty value.
    static Double Empty(Double v) { return SummaryCalculatorsIsNil(v) ? NilD : v; }
    // The bar's value of the field; NilD when empty.
    Double value(IEngineDocument& document, UInt bar) const;
    // Takes one bar's value of the field.
    virtual void take(Double v) = 0;

    // Writes the result where it differs from the stored value.
    void enterOver(IEngineDocument& document, UInt bar, Double stored);

    static constexpr size_t kNoPlace = ~size_t(0);
    UInt mField = 0;
    size_t mPlace = 0;
    // The field's own place in the layout; kNoPlace when the layout does not hold it.
    size_t mStoredPlace = kNoPlace;
    Double mResult = NilD;
};

class NoneSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new NoneSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new NoneSummaryCalculator(*this); }
    void addBar(IEngineDocument&, UInt) override {}
    void layOutValues(SummaryValueLayout&) override {}
    void addValues(const SummaryBarValues&) override {}
    void calculate() override {}
    bool isEmpty() const override { return true; }
    void reset() override { mResult = NilD; }
    void add(const ISummaryCalculator&) override {}

private:
    void take(Double) override {}
};

class TotalSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new TotalSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new TotalSummaryCalculator(*this); }
    void calculate() override { mResult = mCount > 0 ? mSum : NilD; }
    void reset() override;
    void add(const ISummaryCalculator& other) override;

private:
    void take(Double v) override;
    Long mCount = 0;
    Double mSum = 0.0;
};

class AverageSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new AverageSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new AverageSummaryCalculator(*this); }
    void calculate() override { mResult = mCount > 0 ? mSum / Double(mCount) : NilD; }
    void reset() override;
    bool isChildDependent() const override { return true; }
    void add(const ISummaryCalculator& other) override;

private:
    void take(Double v) override;
    Double mSum = 0.0;
    Long mCount = 0;
};

class MinSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new MinSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new MinSummaryCalculator(*this); }
    void calculate() override { mResult = mSmallest; }
    void reset() override { mResult = mSmallest = NilD; }
    void add(const ISummaryCalculator& other) override;

private:
    void take(Double v) override;
    Double mSmallest = NilD;
};

class MaxSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new MaxSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new MaxSummaryCalculator(*this); }
    void calculate() override { mResult = mLargest; }
    void reset() override { mResult = mLargest = NilD; }
    void add(const ISummaryCalculator& other) override;

private:
    void take(Double v) override;
    Double mLargest = NilD;
};

class CountSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new CountSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new CountSummaryCalculator(*this); }
    void calculate() override {
        if (mCount >= 1) mResult = Double(mCount);
    }
    void reset() override;
    void add(const ISummaryCalculator& other) override;

private:
    void take(Double v) override;
    Long mCount = 0;
};

class StdDeviationSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new StdDeviationSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new StdDeviationSummaryCalculator(*this); }
    void calculate() override;
    void reset() override;
    bool isChildDependent() const override { return true; }
    void add(const ISummaryCalculator& other) override;

private:
    void take(Double v) override;
    Double mSum = 0.0;
    Double mSumOfSquares = 0.0;
    Long mCount = 0;
};

// Percent complete (bar field 16) weighted by revised duration (field 10), whatever the field.
class WeightedAverageSummaryCalculator : public ColumnSummaryCalculator {
public:
    ISummaryCalculator* create() const override { return new WeightedAverageSummaryCalculator; }
    ISummaryCalculator* clone() const override { return new WeightedAverageSummaryCalculator(*this); }
    void addBar(IEngineDocument& document, UInt bar) override;
    void layOutValues(SummaryValueLayout& layout) override;
    void addValues(const SummaryBarValues& values) override;
    void calculate() override { mResult = mSumOfWeights != 0.0 ? mWeightedSum / mSumOfWeights : NilD; }
    void reset() override;
    bool isChildDependent() const override { return true; }
    void add(const ISummaryCalculator& other) override;

private:
    void take(Double) override {}
    // The revised duration w and percent complete x of one bar, as read.
    void takeBar(Double w, Double x);
    size_t mWeightPlace = 0;
    size_t mPercentPlace = 0;
    Double mSumOfWeights = 0.0;
    Double mWeightedSum = 0.0;
};

// Earliest start and latest finish of a pair of moments, with the working time between them
// written into a duration field (0: none) on the summary bar's calendar.
class StartFinishDurationSummaryCalculator : public ISummaryCalculator {
public:
    StartFinishDurationSummaryCalculator(UInt startDate, UInt startTime, UInt finishDate, UInt finishTime,
                                         UInt duration);
    ISummaryCalculator* create() const override;
    ISummaryCalculator* clone() const override { return new StartFinishDurationSummaryCalculator(*this); }
    void initialize(UInt) override { reset(); }
    void addBar(IEngineDocument& document, UInt bar) override;
    void layOutValues(SummaryValueLayout& layout) override;
    void addValues(const SummaryBarValues& values) override;
    void calculate() override {}
    void enter(IEngineDocument& document, UInt bar) override;
    void enterWith(IEngineDocument& document, UInt bar, SummaryBarEntry& entry) override;
    bool isEmpty() const override { return mStart.isEmpty() && mFinish.isEmpty(); }
    void reset() override {
        mStart.clear();
        mFinish.clear();
    }
    void add(const ISummaryCalculator& other) override;

    const rMoment& getStart() const { return mStart; }
    const rMoment& getFinish() const { return mFinish; }

protected:
    void takeStart(const rMoment& m);
    void takeFinish(const rMoment& m);
    // Writes a moment into a field pair when it differs; true when written.
    // stored: the moment the bar holds, when already read.
    bool enterMoment(IEngineDocument& document, UInt bar, UInt dateField, UInt timeField, const rMoment& m,
                     bool report, const rMoment* stored = nullptr) {
        // Mostly the summary bar holds the moment already: settled here, without the call.
        if (stored && (*stored == m || (stored->isEmpty() && m.isEmpty()))) return false;
        return writeMoment(document, bar, dateField, timeField, m, report, stored);
    }
    // enterMoment past the check of the stored moment.
    bool writeMoment(IEngineDocument& document, UInt bar, UInt dateField, UInt timeField, const rMoment& m,
                     bool report, const rMoment* stored);
    // The working time between the moments in the duration unit on the bar's calendar; NilD
    // when either is empty or the bar has no calendar.
    Double durationBetween(IEngineDocument& document, SummaryBarEntry& entry) const;

    // Takes one bar's start and finish.
    virtual void takeBar(const rMoment& start, const rMoment& finish);

    rMoment mStart, mFinish;
    UInt mStartDate, mStartTime, mFinishDate, mFinishTime, mDuration;
    size_t mStartPlace = 0;
    size_t mFinishPlace = 0;
    // The duration field's place among the numbers; none without a duration field.
    size_t mDurationPlace = ~size_t(0);

    // The duration the bar holds: from the entry's stored numbers where the layout holds it.
    Double storedDuration(IEngineDocument& document, UInt bar, const SummaryBarEntry& entry) const;
};

// The actual dates: a group with any unfinished child has no actual finish.
class ActualDatesDurationSummaryCalculator : public StartFinishDurationSummaryCalculator {
public:
    ActualDatesDurationSummaryCalculator(UInt startDate, UInt startTime, UInt finishDate, UInt finishTime,
                                         UInt duration);
    ISummaryCalculator* create() const override;
    ISummaryCalculator* clone() const override { return new ActualDatesDurationSummaryCalculator(*this); }
    void addBar(IEngineDocument& document, UInt bar) override;
    void addValues(const SummaryBarValues& values) override;
    void enterWith(IEngineDocument& document, UInt bar, SummaryBarEntry& entry) override;
    void reset() override {
        StartFinishDurationSummaryCalculator::reset();
        mOpenFinish = false;
    }
    void add(const ISummaryCalculator& other) override;

private:
    void takeBar(const rMoment& start, const rMoment& finish) override;
    bool mOpenFinish = false;
};

// The process-wide prototypes of the summary types 1 to 8.
class SummaryBarCalculatorFactory {
public:
    static SummaryBarCalculatorFactory& GetFactory();
    // A new calculator of a type; a type outside 1 to 8 gives the one of type 1.
    ISummaryCalculator* create(Int summaryType) const;

private:
    SummaryBarCalculatorFactory();
    std::unique_ptr<ISummaryCalculator> mPrototypes[8];
};
