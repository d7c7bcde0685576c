// A calendar resolved down its base-calendar chain for date walks: the week each weekday
// takes when no exception day applies, and per-level cursors over the exception tables, so
// that a walk finds every exception day without a search per date and can step whole weeks
// between them. Lives on the stack of one operation: calendars must not change meanwhile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/calendar/WrkCalChainScope.h"
#include "engine/calendar/cWrkCal.h"

// 1 Sunday .. 7 Saturday; day 1 (1 January 1980) is a Tuesday.
constexpr Int WrkCal_WeekDay(int64_t day) {
    int64_t r = (day + 7000001) % 7;
    if (r < 0) r += 7;
    return Int(r + 1);
}

class WrkCalChain;

// The working minutes of every date as a function of its day number, so that a walk over many
// dates becomes a search: the resolved week repeats, and the chain's exception days are held
// in order with the difference each makes to its week day. Holds nothing per date, so it
// covers every date a walk can reach at once and is built in one pass over the exception
// days. Only a chain that a scope keeps holds one: a pass walks the same dates thousands of
// times. A calendar without working time in its week, or with a run of dates without work
// that could come near cWrkCal::kMaxIdleDays, gets none (the walk itself then decides).
class WrkCalDayIndex {
public:
    // Day numbers the index answers for, as the walks keep them: a Long, away from NilL.
    static constexpr int64_t kFirstDay = -int64_t(MaxL) + 2;
    static constexpr int64_t kLastDay = int64_t(MaxL) - 1;

    // False when the chain's calendar gets no index.
    bool build(const WrkCalChain& chain);
    // Working minutes of the dates from a fixed origin before day (kFirstDay .. kLastDay + 1).
    int64_t before(int64_t day) const {
        const Place p = place(day);
        return p.periodic + mCum[p.k];
    }
    // Working minutes from moment a to the later moment b.
    int64_t between(const rMoment& a, const rMoment& b) const {
        const Place pa = place(a.day);
        const rWrkDay& da = pa.onSpecial ? *mDef[pa.k] : *mWeek[pa.wd];
        if (a.day == b.day) return da.getTotalWork(a.minute, b.minute);
        const Place pb = place(b.day);
        const rWrkDay& db = pb.onSpecial ? *mDef[pb.k] : *mWeek[pb.wd];
        // before(b.day) - before(a.day + 1): the dates strictly between.
        const int64_t after = pa.periodic + mWeekTotal[pa.wd] + mCum[pa.k + (pa.onSpecial ? 1 : 0)];
        return da.getTotalWork(a.minute, 1440) + (pb.periodic + mCum[pb.k] - after) +
               db.getTotalWork(0, b.minute);
    }
    // Consecutive dates from a first one in one direction, with their definitions and working
    // minutes, without a search per date.
    class Steps {
    public:
        Steps(const WrkCalDayIndex& index, int64_t day, bool backward)
            : mIndex(index), mDay(day), mBackward(backward) {
            const Place p = index.place(day);
            mK = p.k;
            mWd = p.wd;
        }
        int64_t day() const { return mDay; }
        const rWrkDay& def() const { return onSpecial() ? *mIndex.mDef[mK] : *mIndex.mWeek[mWd]; }
        Long total() const { return onSpecial() ? mIndex.mTotal[mK] : mIndex.mWeekTotal[mWd]; }
        void next() {
            if (mBackward) {
                --mDay;
                mWd = mWd == 1 ? Int(7) : Int(mWd - 1);
                if (mK > 0 && mIndex.mDays[mK - 1] == mDay) --mK;
            } else {
                if (onSpecial()) ++mK;
                ++mDay;
                mWd = mWd == 7 ? Int(1) : Int(mWd + 1);
            }
        }

    private:
        bool onSpecial() const { return mK < mIndex.mDays.size() && mIndex.mDays[mK] == mDay; }

        const WrkCalDayIndex& mIndex;
        int64_t mDay;
        bool mBackward;
        // The first exception date at or after the date, and the date's weekday.
        size_t mK;
        Int mWd;
    };
    // The moment's date with w minutes counted there (after the moment's minute, or before it
    // backward), and from it the nearest later (earlier) date by which the count reaches n, as
    // the date-by-date walk finds it: day, w and d become that date, the count through it and
    // its definition. False when the walk would go past the dates the walks may reach
    // (cWrkCal::kMaxWalkDays from the moment's date, or the ends).
    bool lay(bool backward, int64_t n, const rMoment& from, int64_t& day, int64_t& w,
             const rWrkDay*& d) const;

    // Whether every date's shifts lie strictly inside the date, in order, each of some length.
    // Then every moment of a walk is fixed by the working minutes before it: a lay of n minutes
    // forward from m ends at earliestAt(position(m) + n), one back at latestAt(position(m) - n),
    // the next moment a bar starts at from m is latestAt(position(m)) and the previous one it
    // ends at earliestAt(position(m)) (the walks and snaps give those very moments, never one
    // at 0:00 or 24:00 for the other).
    bool plain() const { return mPlain; }
    // Working minutes from the origin of before() to the moment.
    int64_t position(const rMoment& m) const {
        const Place p = place(m.day);
        const rWrkDay& d = p.onSpecial ? *mDef[p.k] : *mWeek[p.wd];
        return p.periodic + mCum[p.k] + d.getTotalWork(0, m.minute);
    }
    // The earliest moment at position p (the end of a working period where p lies on one), and
    // the latest (the start of the next); false past the dates the index answers for. The
    // search starts about the date near, which any date serves for.
    bool earliestAt(int64_t p, int64_t near, rMoment& m) const;
    bool latestAt(int64_t p, int64_t near, rMoment& m) const;
    // The two at once.
    bool bothAt(int64_t p, int64_t near, rMoment& earliest, rMoment& latest) const;

private:
    // A Sunday before every day number.
    static constexpr int64_t kOrigin = -int64_t(MaxL) - 3 - ((-int64_t(MaxL) - 3 + 7000001) % 7 + 7) % 7;
    static_assert(WrkCal_WeekDay(kOrigin) == 1 && kOrigin < kFirstDay - 1 && kOrigin > kFirstDay - 16);
    // The index of the first exception date at or after day.
    size_t special(int64_t day) const {
        if (mDays.empty() || day <= mDays.front()) return 0;
        if (day > mDays.back()) return mDays.size();
        // The bucket of the date bounds the search to the few exception dates it holds.
        const size_t b = size_t(day - mDays.front()) >> mShift;
        size_t lo = mBucket[b];
        const size_t hi = mBucket[b + 1];
        if (hi - lo > 8)
            return size_t(std::lower_bound(mDays.begin() + lo, mDays.begin() + hi, day) - mDays.begin());
        while (lo < hi && mDays[lo] < day) ++lo;
        return lo;
    }
    // Working minutes of the week's days from the origin before day, as if no exception applied.
    int64_t periodic(int64_t day) const {
        const uint64_t x = uint64_t(day - kOrigin);
        return int64_t(x / 7) * mWeekSum + mWeekPrefix[x % 7];
    }
    // Where a date lies: the first exception date at or after it (k), whether it is that date,
    // its weekday and periodic() of it.
    struct Place {
        size_t k;
        bool onSpecial;
        Int wd;
        int64_t periodic;
    };
    Place place(int64_t day) const {
        const uint64_t x = uint64_t(day - kOrigin), q = x / 7, r = x % 7;
        // Most calendars of a pass hold no exception date: no search then.
        const size_t k = mDays.empty() ? 0 : special(day);
        return {k, k < mDays.size() && mDays[k] == day, Int(r + 1), int64_t(q) * mWeekSum + mWeekPrefix[r]};
    }
    // The first date at or after lo on which periodic() reaches t.
    int64_t periodicReach(int64_t lo, int64_t t) const;
    // The last date at or before hi on which periodic() stays at most t; kFirstDay - 1 for none.
    int64_t periodicStay(int64_t hi, int64_t t) const;
    // The last date D with before(D) < t, with before(D) and D's definition; false for none
    // among the dates the index answers for.
    bool holding(int64_t t, int64_t near, int64_t& day, int64_t& start, const rWrkDay*& d) const;
    // holding where the runs of dates from near do not answer: dates stepped, else a search.
    bool holdingFar(int64_t t, int64_t near, int64_t& day, int64_t& start, const rWrkDay*& d) const;
    static constexpr int kHoldingSteps = 16;
    // The date holding position p (as holding does) and the shift k of its definition d that
    // ends at or past p, o then the minutes from that shift's start; false for none.
    bool reaching(int64_t p, int64_t near, int64_t& day, const rWrkDay*& d, Int& k, int64_t& o) const;

    const rWrkDay* mWeek[8] = {};
    Long mWeekTotal[8] = {};
    int64_t mWeekPrefix[8] = {};
    int64_t mWeekSum = 0;
    // Per weekday, the working minutes of the week's runs of 0 .. 14 dates from it on, and of
    // the runs of as many dates before it (at most 14 full dates, so within 32 bits); the last
    // entry of each lies past every run, so that the 16 are compared with a number at once.
    alignas(16) int32_t mRunAfter[8][16] = {};
    alignas(16) int32_t mRunBefore[8][16] = {};
    // Per weekday, the definition of the last date of each of those runs.
    const rWrkDay* mRunDefAfter[8][15] = {};
    const rWrkDay* mRunDefBefore[8][15] = {};
    // The dates on which some level has an exception day, ascending; per date its definition
    // and working minutes; mCum[k] is what the exception dates before mDays[k] add to the week.
    std::vector<int64_t> mDays;
    std::vector<const rWrkDay*> mDef;
    std::vector<Long> mTotal;
    std::vector<int64_t> mCum;
    // Per bucket of 2^mShift dates from the first exception date, the index of the first
    // exception date in it; one more entry for the end.
    std::vector<uint32_t> mBucket;
    int mShift = 2;
    bool mPlain = false;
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

    // The day index of a chain that keeps one and whose calendar gets one; null otherwise.
    const WrkCalDayIndex* dayIndex() const {
        if (mIndexBuilt) return mIndex.get();
        return buildDayIndex();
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
    const WrkCalDayIndex* buildDayIndex() const;

    bool mKeepIndex = false;
    mutable bool mIndexBuilt = false;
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
