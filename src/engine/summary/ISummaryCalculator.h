// One value rolled up over the bars of an outline group and written into a summary bar. The
// summary-bar engine clones a prototype list per group and merges a nested group's
// accumulators into its parent's, so every calculator keeps accumulators, not results.
#pragma once

#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class IEngineDocument;
class cWrkCal;

// The fields that the calculators of an update read of every bar, each once: a calculator asks
// for the place of each field it reads in the bar's gathered values.
class SummaryValueLayout {
public:
    size_t number(UInt field) {
        for (size_t i = 0; i < mNumbers.size(); ++i)
            if (mNumbers[i] == field) return i;
        mNumbers.push_back(field);
        return mNumbers.size() - 1;
    }
    size_t moment(UInt dateField, UInt timeField) {
        const std::pair<UInt, UInt> fields(dateField, timeField);
        for (size_t i = 0; i < mMoments.size(); ++i)
            if (mMoments[i] == fields) return i;
        mMoments.push_back(fields);
        return mMoments.size() - 1;
    }
    const std::vector<UInt>& numberFields() const { return mNumbers; }
    const std::vector<std::pair<UInt, UInt>>& momentFields() const { return mMoments; }

private:
    std::vector<UInt> mNumbers;
    std::vector<std::pair<UInt, UInt>> mMoments;
};

// One bar's values in the places of a layout: numbers as getBarNumber gives them, moments as
// getBarMoment.
struct SummaryBarValues {
    const Double* numbers = nullptr;
    const rMoment* moments = nullptr;
};

// The calendar that counts time for the summary bar being entered, looked up once for all the
// calculators that enter it: their writes leave the bar's calendar as it is.
class SummaryBarCalendar {
public:
    SummaryBarCalendar(IEngineDocument& document, UInt bar) : mDocument(document), mBar(bar) {}
    cWrkCal* get();

private:
    IEngineDocument& mDocument;
    UInt mBar;
    bool mKnown = false;
    cWrkCal* mCalendar = nullptr;
};

class ISummaryCalculator {
public:
    virtual ~ISummaryCalculator() = default;

    // A new calculator of the same class with empty accumulators.
    virtual ISummaryCalculator* create() const = 0;
    // A new calculator of the same class with the same fields and accumulated values.
    virtual ISummaryCalculator* clone() const = 0;
    // Resets, then reads and writes field (the date calculators only reset).
    virtual void initialize(UInt field) = 0;
    virtual void addBar(IEngineDocument& document, UInt bar) = 0;
    // Places the fields that addBar reads in the layout; clones keep the places.
    virtual void layOutValues(SummaryValueLayout&) {}
    // Takes a bar as addBar does, from its values gathered in the places of the layout.
    virtual void addValues(const SummaryBarValues& values) = 0;
    virtual void calculate() = 0;
    virtual void enter(IEngineDocument& document, UInt bar) = 0;
    // Enters as enter does, the bar's calendar taken from calendar (which is of that bar).
    virtual void enterWith(IEngineDocument& document, UInt bar, SummaryBarCalendar&) { enter(document, bar); }
    virtual bool isEmpty() const = 0;
    virtual void reset() = 0;
    virtual bool isChildDependent() const { return false; }
    // Merges the accumulators of a calculator of the same class.
    virtual void add(const ISummaryCalculator& other) = 0;
};
