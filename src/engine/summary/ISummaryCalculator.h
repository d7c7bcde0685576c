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
    // A number taken from the bars of a group.
    size_t number(UInt field) {
        for (size_t i = 0; i < mNumbers.size(); ++i)
            if (mNumbers[i] == field) return i;
        mNumbers.push_back(field);
        if (!mTakenClosed) mTakenNumbers = mNumbers.size();
        return mNumbers.size() - 1;
    }
    // A number only compared with what a summary bar holds: the bars of a group need not be
    // read for it. Once the taken numbers are closed it goes after them; before, it has no place.
    size_t storedNumber(UInt field) {
        if (!mTakenClosed) return kNoPlace;
        return number(field);
    }
    // The numbers laid out so far are the taken ones: the leading ones of numberFields().
    void closeTakenNumbers() { mTakenClosed = true; }
    size_t takenNumbers() const { return mTakenNumbers; }
    static constexpr size_t kNoPlace = ~size_t(0);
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
    bool mTakenClosed = false;
    size_t mTakenNumbers = 0;
};

// One bar's values in the places of a layout: numbers as getBarNumber gives them, moments as
// getBarMoment. Without moments, the values lie in a reader's columns: place p's number at
// numbers[p * stride], its moment's day and minute at days[p * stride] and minutes[p * stride].
struct SummaryBarValues {
    const Double* numbers = nullptr;
    const rMoment* moments = nullptr;
    size_t stride = 1;
    const Long* days = nullptr;
    const Int* minutes = nullptr;

    Double number(size_t place) const { return numbers[place * stride]; }
    rMoment moment(size_t place) const {
        if (moments) return moments[place];
        return rMoment(days[place * stride], minutes[place * stride]);
    }
};

// What the calculators entering one summary bar share: the calendar that counts its time,
// looked up once (their writes leave it as it is), and, when given, the bar's stored moments and
// numbers in the places of the layout, read before the first of them enters: each writes only
// its own.
class SummaryBarEntry {
public:
    SummaryBarEntry(IEngineDocument& document, UInt bar, const SummaryBarValues* stored = nullptr)
        : mDocument(document), mBar(bar), mStored(stored) {}
    cWrkCal* calendar();
    // The working time between two moments in a unit on the bar's calendar (NilD without one);
    // the last answer is kept: the revised and scheduled spans of a summary bar are mostly the
    // same.
    Double unitsBetween(const rMoment& start, const rMoment& finish, Long unit);
    // The bar's values as it holds them, in the places of the layout; null when not read.
    const SummaryBarValues* stored() const { return mStored; }

private:
    IEngineDocument& mDocument;
    UInt mBar;
    const SummaryBarValues* mStored;
    bool mKnown = false;
    cWrkCal* mCalendar = nullptr;
    bool mUnitsKnown = false;
    rMoment mUnitsStart, mUnitsFinish;
    Long mUnitsUnit = 0;
    Double mUnits = NilD;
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
    // Enters as enter does, with what the entry of that bar shares.
    virtual void enterWith(IEngineDocument& document, UInt bar, SummaryBarEntry&) { enter(document, bar); }
    virtual bool isEmpty() const = 0;
    virtual void reset() = 0;
    virtual bool isChildDependent() const { return false; }
    // Merges the accumulators of a calculator of the same class.
    virtual void add(const ISummaryCalculator& other) = 0;
};
