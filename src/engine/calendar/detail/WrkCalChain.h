// A calendar resolved down its base-calendar chain for date walks: the week each weekday
// takes when no exception day applies, and per-level cursors over the exception tables, so
// that a walk finds every exception day without a search per date and can step whole weeks
// between them. Lives on the stack of one operation: calendars must not change meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/calendar/WrkCalChainScope.h"
#include "engine/calendar/cWrkCal.h"

// 1 Sunday .. 7 Saturday; day 1 (1 January 1980) is a Tuesday.
inline Int WrkCal_WeekDay(int64_t day) {
    int64_t r = (day + 7000001) % 7;
    if (r < 0) r += 7;
    return Int(r + 1);
}

class WrkCalChain;

// The definition and working minutes of every date of a window, so that a walk over many dates
// becomes a search. Only a chain that a scope keeps holds one: a pass walks the same dates
// thousands of times. The window grows as walks need; a window that would pass kMaxSpan dates,
// or that holds a run of dates without work as long as cWrkCal::kMaxIdleDays, serves no walk
// (the walk itself then decides).
class WrkCalDayIndex {
public:
    static constexpr int64_t kMaxSpan = 100 * 366;

    // Covers the dates first..last, rebuilding the window when it does not yet.
    bool cover(const WrkCalChain& chain, int64_t first, int64_t last);
    bool covers(int64_t first, int64_t last) const {
        return !mDef.empty() && first >= mFirst && last <= lastDay() && first <= last;
    }
    int64_t firstDay() const { return mFirst; }
    int64_t lastDay() const { return mFirst + int64_t(mDef.size()) - 1; }
    // Working minutes of the window's dates before day (firstDay() .. lastDay() + 1).
    int64_t before(int64_t day) const { return mBefore[size_t(day - mFirst)]; }
    const rWrkDay& at(int64_t day) const { return *mDef[size_t(day - mFirst)]; }
    // From date day with w minutes counted there, the nearest later (earlier, backward) date by
    // which the count reaches n, as the date-by-date walk finds it: day, w and d become that
    // date, the count through it and its definition. False, nothing changed, when the window
    // cannot grow far enough.
    bool lay(const WrkCalChain& chain, bool backward, int64_t n, int64_t& day, int64_t& w, const rWrkDay*& d);

private:
    int64_t mFirst = 0;
    int64_t mSeenFirst = 0, mSeenLast = 0;
    std::vector<int64_t> mBefore;
    std::vector<const rWrkDay*> mDef;
    bool mRefused = false;
};

class WrkCalChain {
public:
    explicit WrkCalChain(const cWrkCal& calendar);

    Int depth() const { return mDepth; }
    const cWrkCal& level(Int i) const { return *mLevel[i]; }
    // The definition of a weekday on a date without exception days, and its working minutes.
    const rWrkDay& weekDay(Int weekday) const { return *mWeek[weekday]; }
    Long weekDayTotal(Int weekday) const { return mWeekTotal[weekday]; }
    int64_t weekTotal() const { return mWeekSum; }
    // Working minutes of the week days from a weekday on, for count consecutive dates (< 7).
    int64_t weekRun(Int weekday, Int count) const;
    // Resolves a date by binary search in each level.
    const rWrkDay& lookup(Long dayNumber) const;
    // Resolves a date whose exception days per level are given (null where none).
    const rWrkDay& resolve(Long dayNumber, const rUnTypWrkDay* const* exceptions) const;

    // The day index covering first..last of a chain that keeps one; null otherwise.
    WrkCalDayIndex* dayIndex(int64_t first, int64_t last) const {
        if (mIndex && mIndex->covers(first, last)) return mIndex.get();
        return growDayIndex(first, last);
    }
    void keepDayIndex() { mKeepIndex = true; }
    // Copies what the chain was resolved from, for sameInputs.
    void keepInputs();
    // Whether fresh, just resolved from the same calendar, has the levels of this chain and
    // they hold what keepInputs copied, in the same tables: then this chain and its day index
    // stand for fresh.
    bool sameInputs(const WrkCalChain& fresh) const;

private:
    struct LevelInputs {
        rWrkDay week[8];
        const cWrkCal::ExceptionTable* table = nullptr;
        const rUnTypWrkDay* data = nullptr;
        std::vector<std::pair<Long, rWrkDay>> exceptions;
    };
    std::vector<LevelInputs> mInputs;

    const cWrkCal* mLevel[cWrkCal::kMaxBaseDepth];
    Int mDepth = 0;
    const rWrkDay* mWeek[8];
    Long mWeekTotal[8];
    int64_t mWeekSum = 0;
    WrkCalDayIndex* growDayIndex(int64_t first, int64_t last) const;

    bool mKeepIndex = false;
    mutable std::unique_ptr<WrkCalDayIndex> mIndex;
};

// The chain of a calendar for one operation: the thread's scope's when one lives, else its own.
class WrkCalChainOf {
public:
    explicit WrkCalChainOf(const cWrkCal& calendar) : mChain(WrkCalChainScope::Find(calendar)) {
        if (!mChain) mChain = &mLocal.emplace(calendar);
    }
    WrkCalChainOf(const WrkCalChainOf&) = delete;
    WrkCalChainOf& operator=(const WrkCalChainOf&) = delete;
    operator const WrkCalChain&() const { return *mChain; }
    const WrkCalChain& get() const { return *mChain; }

private:
    std::optional<WrkCalChain> mLocal;
    const WrkCalChain* mChain;
};

// A walk over dates in one direction. Dates may be skipped, but never past nextSpecial().
class WrkCalCursor {
public:
    // Far beyond any day number, yet safe to subtract a day number from.
    static constexpr int64_t kNone = int64_t(1) << 50;

    WrkCalCursor(const WrkCalChain& chain, bool backward) : mChain(chain), mBackward(backward) {}

    // Places the cursors on the first exception day at or after (before, backward) the date.
    void seek(Long dayNumber);
    // The next date, in the walk's direction, on which some level has an exception day;
    // kNone (forward) or -kNone (backward) when there is none.
    int64_t nextSpecial() const { return mNext; }
    bool isSpecial(Long dayNumber) const { return dayNumber == mNext; }
    // The definition of a date; dates are asked in the walk's direction.
    const rWrkDay& at(Long dayNumber);
    // Working minutes of the definition that at() gave last.
    Long lastTotal() const { return mLastTotal; }

private:
    void computeNext();

    const WrkCalChain& mChain;
    bool mBackward;
    Long mIndex[cWrkCal::kMaxBaseDepth] = {};
    int64_t mNext = kNone;
    Long mLastTotal = 0;
};
