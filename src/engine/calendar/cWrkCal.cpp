#include "engine/calendar/cWrkCal.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/WorkCalendarDiffInfo.h"
#include "engine/calendar/detail/WrkCalChain.h"

namespace {

constexpr Long kWrkCalStringCollection = 682;

const rUnTypWrkDay* LowerBound(const cWrkCal::ExceptionTable& t, Long dayNumber) {
    return std::lower_bound(t.data(), t.data() + t.size(), dayNumber,
                            [](const rUnTypWrkDay& e, Long d) { return e.dayNumber < d; });
}

// One exception cursor of the walk form of getDayFromDayNum: index 1-based, NilL when used up.
const rUnTypWrkDay* StepCursor(const cWrkCal::ExceptionTable* t, Long dayNumber, Long& index, Long& next,
                               bool backward) {
    if (index == NilL) return nullptr;
    const Long n = t ? Long(t->size()) : 0;
    if (index == 0 || index > n) {
        if (n == 0) {
            index = next = NilL;
            return nullptr;
        }
        Long i = Long(LowerBound(*t, dayNumber) - t->data());
        if (backward && (i == n || (*t)[i].dayNumber != dayNumber)) --i;
        if (i < 0 || i >= n) {
            index = next = NilL;
            return nullptr;
        }
        index = i + 1;
        next = (*t)[i].dayNumber;
    }
    // A walk that skipped dates still finds its place without a search.
    while (index != NilL && (backward ? dayNumber < next : dayNumber > next)) {
        index += backward ? -1 : 1;
        if (index < 1 || index > n)
            index = next = NilL;
        else
            next = (*t)[index - 1].dayNumber;
    }
    if (index == NilL || dayNumber != next) return nullptr;
    const rUnTypWrkDay* e = &(*t)[index - 1];
    index += backward ? -1 : 1;
    if (index < 1 || index > n)
        index = next = NilL;
    else
        next = (*t)[index - 1].dayNumber;
    return e;
}

Int AppendDay(cRWBf* s, const rWrkDay& d) {
    Int err = s->RWBf_Apnd_Int(d.total);
    for (Int k = 0; k < rWrkDay::kMaxShifts && !err; ++k) {
        err = s->RWBf_Apnd_Int(d.shifts[k].start);
        if (!err) err = s->RWBf_Apnd_Int(d.shifts[k].finish);
    }
    return err;
}

// A stored total of NilI makes a default day; any other is recomputed from the shifts.
Int ReadDay(cRWBf* s, rWrkDay& d) {
    Int total = 0;
    rShift shifts[rWrkDay::kMaxShifts];
    Int err = s->RWBf_Get_Int(total);
    for (Int k = 0; k < rWrkDay::kMaxShifts && !err; ++k) {
        err = s->RWBf_Get_Int(shifts[k].start);
        if (!err) err = s->RWBf_Get_Int(shifts[k].finish);
    }
    if (err) return err;
    if (total != NilI && !ShiftsFit(shifts)) {
        s->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    d.clear();
    if (total == NilI)
        d.setDefault();
    else
        for (Int k = 0; k < rWrkDay::kMaxShifts; ++k) d.setShift(k, shifts[k]);
    return 0;
}

// Stored size of one exception day without its name: day number, total, 8 shifts.
constexpr Long kStoredExceptionBytes = 4 + 2 + 32;

}  // namespace

// ---- chain and cursor of the date walks

WrkCalChain::WrkCalChain(const cWrkCal& calendar) {
    mLevel[0] = &calendar;
    mDepth = 1;
    for (const cWrkCal* c = &calendar; c->mBaseId != 0 && c->mDocument;) {
        const cWrkCal* base = c->getBaseCalendar();
        if (!base) break;
        if (std::find(mLevel, mLevel + mDepth, base) != mLevel + mDepth) {
            W_Bug("cWrkCal: cycle of base calendars cut at id", c->mBaseId);
            break;
        }
        if (mDepth == cWrkCal::kMaxBaseDepth) {
            W_Bug("cWrkCal: base-calendar chain cut at depth", Long(mDepth));
            break;
        }
        mLevel[mDepth++] = base;
        c = base;
    }
    mWeek[0] = &rWrkDay::kNonWorking;
    mWeekTotal[0] = 0;
    for (Int wd = 1; wd <= 7; ++wd) {
        mWeek[wd] = &rWrkDay::kNonWorking;
        for (Int i = 0; i < mDepth; ++i)
            if (!mLevel[i]->mWeek[wd].isDefault()) {
                mWeek[wd] = &mLevel[i]->mWeek[wd];
                break;
            }
        mWeekTotal[wd] = mWeek[wd]->getShiftsTotal();
        mWeekSum += mWeekTotal[wd];
    }
}

constinit thread_local WrkCalChainScope* WrkCalChainScope::tInnermost = nullptr;

namespace {
// Days are compared as stored: every byte of one is read by the walks.
static_assert(std::is_trivially_copyable_v<rWrkDay> &&
              sizeof(rWrkDay) == sizeof(Int) * (1 + 2 * rWrkDay::kMaxShifts));
bool SameBytes(const rWrkDay& a, const rWrkDay& b) { return std::memcmp(&a, &b, sizeof(rWrkDay)) == 0; }
}  // namespace

void WrkCalChain::keepInputs() {
    mInputs.assign(size_t(mDepth), LevelInputs{});
    for (Int i = 0; i < mDepth; ++i) {
        LevelInputs& in = mInputs[size_t(i)];
        std::copy(mLevel[i]->mWeek, mLevel[i]->mWeek + 8, in.week);
        in.table = mLevel[i]->getExceptionDayTable();
        if (!in.table) continue;
        in.data = in.table->data();
        in.exceptions.reserve(in.table->size());
        for (const rUnTypWrkDay& e : *in.table) in.exceptions.emplace_back(e.dayNumber, e.day);
    }
}

bool WrkCalChain::sameInputs(const WrkCalChain& fresh) const {
    if (fresh.mDepth != mDepth || mInputs.size() != size_t(mDepth)) return false;
    for (Int i = 0; i < mDepth; ++i)
        if (fresh.mLevel[i] != mLevel[i]) return false;
    // The levels are live calendars from here on.
    for (Int i = 0; i < mDepth; ++i) {
        const LevelInputs& in = mInputs[size_t(i)];
        const cWrkCal& c = *mLevel[i];
        for (Int wd = 0; wd < 8; ++wd)
            if (!SameBytes(c.mWeek[wd], in.week[wd])) return false;
        const cWrkCal::ExceptionTable* t = c.getExceptionDayTable();
        if (t != in.table) return false;
        if (!t) continue;
        // The day index points into the table: it must be the same storage, not only the same days.
        if (t->data() != in.data || t->size() != in.exceptions.size()) return false;
        for (size_t k = 0; k < t->size(); ++k)
            if ((*t)[k].dayNumber != in.exceptions[k].first ||
                !SameBytes((*t)[k].day, in.exceptions[k].second))
                return false;
    }
    return true;
}

WrkCalChainKeep::WrkCalChainKeep() = default;

WrkCalChainKeep::~WrkCalChainKeep() = default;

void WrkCalChainKeep::clear() { mChains.clear(); }

WrkCalChainScope::WrkCalChainScope() : mOuter(tInnermost) { tInnermost = this; }

WrkCalChainScope::WrkCalChainScope(WrkCalChainKeep& keep) : mKeep(&keep), mOuter(tInnermost) {
    tInnermost = this;
}

WrkCalChainScope::~WrkCalChainScope() {
    tInnermost = mOuter;
    if (!mKeep) return;
    // Chains of calendars this scope did not meet may be of calendars gone.
    for (auto it = mKeep->mChains.begin(); it != mKeep->mChains.end();)
        it = mChecked.count(it->first) ? std::next(it) : mKeep->mChains.erase(it);
}

const WrkCalChain* WrkCalChainScope::resolve(const cWrkCal& calendar) {
    WrkCalChainScope* scope = this;
    const WrkCalChain* found = nullptr;
    if (scope->mKeep) {
        auto checked = scope->mChecked.find(&calendar);
        if (checked != scope->mChecked.end()) {
            found = checked->second;
        } else {
            // Checked once a scope: no calendar changes while one lives.
            auto fresh = std::make_unique<WrkCalChain>(calendar);
            std::unique_ptr<WrkCalChain>& kept = scope->mKeep->mChains[&calendar];
            if (!kept || !kept->sameInputs(*fresh)) {
                kept = std::move(fresh);
                kept->keepDayIndex();
                kept->keepInputs();
            }
            found = kept.get();
            scope->mChecked.emplace(&calendar, found);
        }
    } else {
        std::unique_ptr<WrkCalChain>& chain = scope->mChains[&calendar];
        if (!chain) {
            chain = std::make_unique<WrkCalChain>(calendar);
            chain->keepDayIndex();
        }
        found = chain.get();
    }
    scope->mLastCalendar = &calendar;
    scope->mLastChain = found;
    return found;
}

int64_t WrkCalChain::weekRun(Int weekday, Int count) const {
    int64_t sum = 0;
    for (Int i = 0; i < count; ++i) {
        sum += mWeekTotal[weekday];
        weekday = weekday == 7 ? 1 : Int(weekday + 1);
    }
    return sum;
}

const rWrkDay& WrkCalChain::resolve(Long dayNumber, const rUnTypWrkDay* const* exceptions) const {
    const Int wd = WrkCal_WeekDay(dayNumber);
    for (Int i = 0; i < mDepth; ++i) {
        // A default exception day hands the date to the base calendar, past its own week.
        if (exceptions[i]) {
            if (!exceptions[i]->day.isDefault()) return exceptions[i]->day;
            continue;
        }
        const rWrkDay& w = mLevel[i]->mWeek[wd];
        if (!w.isDefault()) return w;
    }
    return rWrkDay::kNonWorking;
}

const rWrkDay& WrkCalChain::lookup(Long dayNumber) const {
    const rUnTypWrkDay* exc[cWrkCal::kMaxBaseDepth];
    for (Int i = 0; i < mDepth; ++i) exc[i] = mLevel[i]->getExceptionDayFromDayNum(dayNumber);
    return resolve(dayNumber, exc);
}

void WrkCalCursor::seek(Long dayNumber) {
    for (Int i = 0; i < mChain.depth(); ++i) {
        const cWrkCal::ExceptionTable* t = mChain.level(i).getExceptionDayTable();
        const Long n = t ? Long(t->size()) : 0;
        Long k = n ? Long(LowerBound(*t, dayNumber) - t->data()) : 0;
        if (mBackward && (k == n || (*t)[k].dayNumber != dayNumber)) --k;
        mIndex[i] = k;
    }
    computeNext();
}

void WrkCalCursor::computeNext() {
    mNext = mBackward ? -kNone : kNone;
    for (Int i = 0; i < mChain.depth(); ++i) {
        const cWrkCal::ExceptionTable* t = mChain.level(i).getExceptionDayTable();
        const Long n = t ? Long(t->size()) : 0;
        if (mIndex[i] < 0 || mIndex[i] >= n) continue;
        const int64_t d = (*t)[mIndex[i]].dayNumber;
        if (mBackward ? d > mNext : d < mNext) mNext = d;
    }
}

const rWrkDay& WrkCalCursor::at(Long dayNumber) {
    if (mBackward ? dayNumber < mNext : dayNumber > mNext) seek(dayNumber);
    if (dayNumber != mNext) {
        const Int wd = WrkCal_WeekDay(dayNumber);
        mLastTotal = mChain.weekDayTotal(wd);
        return mChain.weekDay(wd);
    }
    const rUnTypWrkDay* exc[cWrkCal::kMaxBaseDepth];
    for (Int i = 0; i < mChain.depth(); ++i) {
        exc[i] = nullptr;
        const cWrkCal::ExceptionTable* t = mChain.level(i).getExceptionDayTable();
        const Long n = t ? Long(t->size()) : 0;
        if (mIndex[i] >= 0 && mIndex[i] < n && (*t)[mIndex[i]].dayNumber == dayNumber) {
            exc[i] = &(*t)[mIndex[i]];
            mIndex[i] += mBackward ? -1 : 1;
        }
    }
    computeNext();
    const rWrkDay& day = mChain.resolve(dayNumber, exc);
    mLastTotal = day.getShiftsTotal();
    return day;
}

const WrkCalDayIndex* WrkCalChain::buildDayIndex() const {
    if (!mKeepIndex) return nullptr;
    mIndexBuilt = true;
    auto index = std::make_unique<WrkCalDayIndex>();
    if (index->build(*this)) mIndex = std::move(index);
    return mIndex.get();
}

namespace {

// Shifts of some length, in order, none touching the ends of the date.
bool PlainDay(const rWrkDay& d) {
    Int previous = 0;
    for (Int k = 0; k < rWrkDay::kMaxShifts && d.shifts[k].isSet(); ++k) {
        const rShift& s = d.shifts[k];
        if (s.start <= previous || s.start >= s.finish || s.finish >= 1440) return false;
        previous = s.finish;
    }
    return true;
}

}  // namespace

bool WrkCalDayIndex::build(const WrkCalChain& chain) {
    mPlain = false;
    mWeekSum = chain.weekTotal();
    // Without work in the week only exception days work: the walk jumps between them.
    if (mWeekSum <= 0) return false;
    for (Int wd = 0; wd < 8; ++wd) {
        mWeek[wd] = &chain.weekDay(wd);
        mWeekTotal[wd] = chain.weekDayTotal(wd);
    }
    mWeekPrefix[0] = 0;
    for (Int r = 1; r <= 7; ++r) mWeekPrefix[r] = mWeekPrefix[r - 1] + mWeekTotal[r];
    for (size_t wd = 1; wd <= 7; ++wd) {
        mRunAfter[wd][0] = mRunBefore[wd][0] = 0;
        for (size_t i = 0; i < 14; ++i) {
            mRunAfter[wd][i + 1] = int32_t(mRunAfter[wd][i] + mWeekTotal[(wd - 1 + i) % 7 + 1]);
            mRunBefore[wd][i + 1] = int32_t(mRunBefore[wd][i] + mWeekTotal[(wd + 12 - i % 7) % 7 + 1]);
        }
        mRunAfter[wd][15] = mRunBefore[wd][15] = std::numeric_limits<int32_t>::max();
        for (size_t i = 0; i < 15; ++i) {
            mRunDefAfter[wd][i] = mWeek[(wd - 1 + i) % 7 + 1];
            mRunDefBefore[wd][i] = mWeek[(wd + 12 - i % 7) % 7 + 1];
        }
    }
    mDays.clear();
    mDef.clear();
    mTotal.clear();
    mCum.assign(1, 0);
    WrkCalCursor cur(chain, false);
    cur.seek(Long(kFirstDay));
    // A run of dates without work is made of exception days without work at most a week apart
    // (seven dates in a row hold every week day, one of which works) and at most six dates at
    // either end: runFirst..runLast bounds the exception days of the run at hand.
    int64_t runFirst = 0, runLast = 0;
    bool idle = false;
    for (int64_t day = cur.nextSpecial(); day <= kLastDay; day = cur.nextSpecial()) {
        const rWrkDay& def = cur.at(Long(day));
        const Long total = cur.lastTotal();
        mDays.push_back(day);
        mDef.push_back(&def);
        mTotal.push_back(total);
        mCum.push_back(mCum.back() + total - mWeekTotal[WrkCal_WeekDay(day)]);
        if (total != 0) {
            idle = false;
            continue;
        }
        if (!idle || day - runLast > 7) runFirst = day;
        runLast = day;
        idle = true;
        if (runLast - runFirst + 1 + 12 >= cWrkCal::kMaxIdleDays) return false;
    }
    mPlain = std::all_of(mWeek + 1, mWeek + 8, [](const rWrkDay* d) { return PlainDay(*d); }) &&
             std::all_of(mDef.begin(), mDef.end(), [](const rWrkDay* d) { return PlainDay(*d); });
    mBucket.clear();
    if (mDays.empty()) return true;
    // About two buckets an exception date, of four dates at least, and no more than 2^17 (half
    // a megabyte) however far apart the exception dates lie.
    const int64_t spread = mDays.back() - mDays.front();
    const int64_t most = std::clamp<int64_t>(2 * int64_t(mDays.size()), 64, int64_t(1) << 17);
    mShift = 2;
    while ((spread >> mShift) >= most) ++mShift;
    mBucket.resize(size_t(spread >> mShift) + 2);
    size_t k = 0;
    for (size_t b = 0; b < mBucket.size(); ++b) {
        const int64_t first = mDays.front() + (int64_t(b) << mShift);
        while (k < mDays.size() && mDays[k] < first) ++k;
        mBucket[b] = uint32_t(k);
    }
    return true;
}

int64_t WrkCalDayIndex::periodicReach(int64_t lo, int64_t t) const {
    if (periodic(lo) >= t) return lo;
    // periodic(lo) >= 0, so t >= 1: t lies in week q, on its day r.
    const int64_t q = (t - 1) / mWeekSum, rest = t - q * mWeekSum;
    Int r = 1;
    while (mWeekPrefix[r] < rest) ++r;
    return kOrigin + 7 * q + r;
}

int64_t WrkCalDayIndex::periodicStay(int64_t hi, int64_t t) const {
    if (periodic(hi) <= t) return hi;
    if (t < 0) return kFirstDay - 1;
    const int64_t q = t / mWeekSum, rest = t - q * mWeekSum;
    Int r = 6;
    while (mWeekPrefix[r] > rest) --r;
    return kOrigin + 7 * q + r;
}

namespace {

// How many of the 16 runs (16-byte aligned) are below r, four compared at once.
size_t RunsBelow(const int32_t* runs, int32_t r) {
    using Four [[gnu::vector_size(16), gnu::may_alias]] = int32_t;
    const Four* v = reinterpret_cast<const Four*>(runs);
    const Four x = Four{} + r;
    // Each comparison gives -1 where it holds.
    Four below = (v[0] < x) + (v[1] < x) + (v[2] < x) + (v[3] < x);
    below += __builtin_shufflevector(below, below, 2, 3, 0, 1);
    below += __builtin_shufflevector(below, below, 1, 0, 3, 2);
    return size_t(-below[0]);
}

}  // namespace

bool WrkCalDayIndex::holdingFar(int64_t t, int64_t near, int64_t& day, int64_t& start,
                                const rWrkDay*& d) const {
    // Mostly the date lies within days of near: the dates from it are stepped one by one.
    if (near > kFirstDay + 8 * kHoldingSteps && near < kLastDay - 8 * kHoldingSteps) {
        const Place p = place(near);
        const size_t count = mDays.size();
        size_t k = p.k;
        Int wd = p.wd;
        int64_t at = near, b = p.periodic + mCum[p.k];
        if (t > b) {
            // b = before(at) < t: at holds t where its working minutes reach it. A week without
            // exception dates that t lies past is passed whole.
            for (int i = 0; i < kHoldingSteps; ++i) {
                if (t - b > mWeekSum && (k == count || mDays[k] >= at + 7)) {
                    b += mWeekSum;
                    at += 7;
                    continue;
                }
                Long total = mWeekTotal[wd];
                const rWrkDay* def = mWeek[wd];
                if (k < count && mDays[k] == at) {
                    total = mTotal[k];
                    def = mDef[k++];
                }
                if (b + total >= t) {
                    day = at;
                    start = b;
                    d = def;
                    return true;
                }
                b += total;
                ++at;
                wd = wd == 7 ? Int(1) : Int(wd + 1);
            }
        } else {
            // b = before(at) >= t: the first date before at with before() below t holds it.
            for (int i = 0; i < kHoldingSteps; ++i) {
                if (b - t >= mWeekSum && (k == 0 || mDays[k - 1] < at - 7)) {
                    b -= mWeekSum;
                    at -= 7;
                    continue;
                }
                --at;
                wd = wd == 1 ? Int(7) : Int(wd - 1);
                Long total = mWeekTotal[wd];
                const rWrkDay* def = mWeek[wd];
                if (k > 0 && mDays[k - 1] == at) {
                    total = mTotal[--k];
                    def = mDef[k];
                }
                b -= total;
                if (b < t) {
                    day = at;
                    start = b;
                    d = def;
                    return true;
                }
            }
        }
    }
    // The first exception date j with before() of it at t or more (the count of them for none):
    // the dates after the exception date before it up to it hold the date.
    size_t lo = 0, hi = mDays.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (periodic(mDays[mid]) + mCum[mid] >= t)
            hi = mid;
        else
            lo = mid + 1;
    }
    const size_t j = lo;
    // The first date E after the exception date before j with before(E) >= t; D is the one before.
    const int64_t e = periodicReach(j > 0 ? mDays[j - 1] + 1 : kFirstDay, t - mCum[j]);
    if (e - 1 < kFirstDay || e - 1 > kLastDay) return false;
    day = e - 1;
    Long total;
    if (j > 0 && day == mDays[j - 1]) {
        d = mDef[j - 1];
        total = mTotal[j - 1];
    } else {
        const Int wd = WrkCal_WeekDay(day);
        d = mWeek[wd];
        total = mWeekTotal[wd];
    }
    start = periodic(e) + mCum[j] - total;
    return true;
}

inline bool WrkCalDayIndex::holding(int64_t t, int64_t near, int64_t& day, int64_t& start,
                                    const rWrkDay*& d) const {
    if (near > kFirstDay + 8 * kHoldingSteps && near < kLastDay - 8 * kHoldingSteps) {
        const Place p = place(near);
        const size_t k = p.k;
        const int64_t b = p.periodic + mCum[k];
        // Within two weeks without exception dates the week's runs of dates answer at once: the
        // count of runs that fall short is the date's distance.
        if (t > b) {
            const int64_t r = t - b;
            const int32_t* run = mRunAfter[p.wd];
            if (r <= run[14]) {
                // The runs of 1 .. 14 dates that fall short of r (the run of none always does).
                const size_t i = RunsBelow(run, int32_t(r)) - 1;
                const int64_t found = near + int64_t(i);
                if (k == mDays.size() || mDays[k] > found) {
                    day = found;
                    start = b + run[i];
                    d = mRunDefAfter[p.wd][i];
                    return true;
                }
            }
        } else {
            const int64_t r = b - t;
            const int32_t* run = mRunBefore[p.wd];
            if (r < run[14]) {
                // The runs of 1 .. 14 dates of at most r minutes.
                const size_t i = RunsBelow(run, int32_t(r + 1)) - 1;
                const int64_t found = near - 1 - int64_t(i);
                if (k == 0 || mDays[k - 1] < found) {
                    day = found;
                    start = b - run[i + 1];
                    d = mRunDefBefore[p.wd][i];
                    return true;
                }
            }
        }
    }
    return holdingFar(t, near, day, start, d);
}

bool WrkCalDayIndex::reaching(int64_t p, int64_t near, int64_t& day, const rWrkDay*& d, Int& k,
                              int64_t& o) const {
    int64_t start;
    if (!holding(p, near, day, start, d)) return false;
    // 0 < o <= the date's working minutes.
    o = p - start;
    for (k = 0; k < rWrkDay::kMaxShifts && d->shifts[k].isSet(); ++k) {
        const rShift& s = d->shifts[k];
        if (o <= s.finish - s.start) return true;
        o -= s.finish - s.start;
    }
    return false;
}

bool WrkCalDayIndex::earliestAt(int64_t p, int64_t near, rMoment& m) const {
    int64_t day, o;
    const rWrkDay* d;
    Int k;
    if (!reaching(p, near, day, d, k, o)) return false;
    m = rMoment(Long(day), Int(d->shifts[k].start + o));
    return true;
}

bool WrkCalDayIndex::bothAt(int64_t p, int64_t near, rMoment& earliest, rMoment& latest) const {
    int64_t day, o;
    const rWrkDay* d;
    Int k;
    if (!reaching(p, near, day, d, k, o)) return false;
    const rShift& s = d->shifts[k];
    earliest = rMoment(Long(day), Int(s.start + o));
    if (o < s.finish - s.start) {
        latest = earliest;
        return true;
    }
    // At the end of a shift: the latest is the start of the next one.
    if (k + 1 < rWrkDay::kMaxShifts && d->shifts[k + 1].isSet()) {
        latest = rMoment(Long(day), d->shifts[k + 1].start);
        return true;
    }
    return latestAt(p, day + 1, latest);
}

bool WrkCalDayIndex::latestAt(int64_t p, int64_t near, rMoment& m) const {
    int64_t day, start;
    const rWrkDay* d;
    if (!holding(p + 1, near, day, start, d)) return false;
    // 0 <= o < the date's working minutes.
    int64_t o = p - start;
    for (Int k = 0; k < rWrkDay::kMaxShifts && d->shifts[k].isSet(); ++k) {
        const rShift& s = d->shifts[k];
        if (o < s.finish - s.start) {
            m = rMoment(Long(day), Int(s.start + o));
            return true;
        }
        o -= s.finish - s.start;
    }
    return false;
}

bool WrkCalDayIndex::lay(bool backward, int64_t n, const rMoment& from, int64_t& day, int64_t& w,
                         const rWrkDay*& d) const {
    const size_t count = mDays.size();
    const Place p = place(from.day);
    d = p.onSpecial ? mDef[p.k] : mWeek[p.wd];
    day = from.day;
    w = backward ? d->getTotalWork(0, from.minute) : d->getTotalWork(from.minute, 1440);
    if (w >= n) return true;
    // Most walks end within days: the first dates are stepped one by one.
    constexpr int kSteps = 8;
    int64_t walked = day, c = w;
    if (!backward) {
        size_t k = p.k + (p.onSpecial ? 1 : 0);
        Int wd = p.wd == 7 ? Int(1) : Int(p.wd + 1);
        for (int i = 0; i < kSteps; ++i, wd = wd == 7 ? Int(1) : Int(wd + 1)) {
            if (++walked > kLastDay) return false;
            Long t = mWeekTotal[wd];
            const rWrkDay* def = mWeek[wd];
            if (k < count && mDays[k] == walked) {
                t = mTotal[k];
                def = mDef[k++];
            }
            if (t != 0 && (c += t) >= n) {
                day = walked;
                w = c;
                d = def;
                return true;
            }
        }
    } else {
        size_t k = p.k;
        Int wd = p.wd == 1 ? Int(7) : Int(p.wd - 1);
        for (int i = 0; i < kSteps; ++i, wd = wd == 1 ? Int(7) : Int(wd - 1)) {
            if (--walked < kFirstDay) return false;
            Long t = mWeekTotal[wd];
            const rWrkDay* def = mWeek[wd];
            if (k > 0 && mDays[k - 1] == walked) {
                t = mTotal[--k];
                def = mDef[k];
            }
            if (t != 0 && (c += t) >= n) {
                day = walked;
                w = c;
                d = def;
                return true;
            }
        }
    }
    if (!backward) {
        // The first date E after walked + 1 with before(E) >= target; the walk ends on E - 1.
        const int64_t base = before(walked + 1), target = base + (n - c);
        const size_t k0 = special(walked + 1);
        // The first exception date by whose end the count reaches n, if any: the search
        // gallops from the first one ahead.
        auto reached = [&](size_t k) { return periodic(mDays[k] + 1) + mCum[k + 1] >= target; };
        size_t lo = k0, hi = k0;
        for (size_t step = 1; hi < count && !reached(hi); step *= 2) {
            lo = hi + 1;
            hi = std::min(count, hi + step);
        }
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (reached(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        const size_t k = lo;
        // Between the exception dates before k and k the week alone counts.
        int64_t e = periodicReach(std::max(walked, k > 0 ? mDays[k - 1] : walked) + 2, target - mCum[k]);
        const bool onSpecial = k < count && e > mDays[k];
        if (onSpecial) e = mDays[k] + 1;
        const int64_t found = e - 1;
        if (found > kLastDay || found - from.day > cWrkCal::kMaxWalkDays) return false;
        w = c + periodic(e) + mCum[onSpecial ? k + 1 : k] - base;
        d = onSpecial ? mDef[k] : mWeek[WrkCal_WeekDay(found)];
        day = found;
        return true;
    }
    // The last date D before walked with before(D) <= target; the walk ends on D.
    const int64_t top = before(walked), target = top - (n - c);
    const size_t k1 = special(walked);
    // Dates after exception date j - 1 up to exception date j have j exception dates before
    // them; the largest j whose first date is within the target, galloping down from walked's.
    auto within = [&](size_t j) { return j == 0 || periodic(mDays[j - 1] + 1) + mCum[j] <= target; };
    size_t lo = k1, hi = k1;
    for (size_t step = 1; !within(lo); step *= 2) {
        hi = lo - 1;
        lo = lo > step ? lo - step : 0;
    }
    while (lo < hi) {
        const size_t mid = lo + (hi - lo + 1) / 2;
        if (within(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    const size_t j = lo;
    const int64_t upTo = j == k1 ? walked - 1 : mDays[j];
    const int64_t found = periodicStay(upTo, target - mCum[j]);
    if (found < kFirstDay || from.day - found > cWrkCal::kMaxWalkDays) return false;
    const bool onSpecial = j < k1 && found == mDays[j];
    w = c + top - (periodic(found) + mCum[j]);
    d = onSpecial ? mDef[j] : mWeek[WrkCal_WeekDay(found)];
    day = found;
    return true;
}

// ---- the calendar

cWrkCal::cWrkCal(IEngineDocument* document)
    : mDocument(document), mName(kWrkCalStringCollection, 1, cStr::kXMLStrings) {}

cWrkCal::~cWrkCal() = default;

Int cWrkCal::ObjectType() const { return kObjectType; }

cWrkCal* cWrkCal::getBaseCalendar() const {
    if (mBaseId == 0 || !mDocument) return nullptr;
    const WorkCalendarDB* table = mDocument->getWorkCalendarDB();
    if (!table || table->hasWorkCalendar(mBaseId)) return mDocument->getWorkCalendarFromId(mBaseId);
    cWrkCal* project = table->getBaseWorkCalendar(mBaseId);
    // The project calendar itself naming an unknown base simply has none.
    return project == this ? nullptr : project;
}

const rWrkDay& cWrkCal::getStandardDay(Int index, bool followBase) const {
    if (index < 0 || index > 7) return rWrkDay::kNonWorking;
    if (!followBase || !mWeek[index].isDefault()) return mWeek[index];
    if (index == 0) {
        // Index 0 belongs to no weekday; follow the chain for it all the same.
        WrkCalChainOf chainOf(*this);
        const WrkCalChain& chain = chainOf;
        for (Int i = 0; i < chain.depth(); ++i)
            if (!chain.level(i).mWeek[0].isDefault()) return chain.level(i).mWeek[0];
        return rWrkDay::kNonWorking;
    }
    return WrkCalChainOf(*this).get().weekDay(index);
}

void cWrkCal::setStandardDay(Int index, const rWrkDay& day) {
    if (index < 0 || index > 7) return;
    if (!(mWeek[index] == day)) mWeek[index] = day;
}

Long cWrkCal::exceptionLowerBound(Long dayNumber) const {
    return mExceptions ? Long(LowerBound(*mExceptions, dayNumber) - mExceptions->data()) : 0;
}

bool cWrkCal::findExceptionDayTableIndex(Long dayNumber, Long& index) const {
    if (!mExceptions || mExceptions->empty()) {
        index = 1;
        return false;
    }
    const Long i = exceptionLowerBound(dayNumber);
    index = i + 1;
    return i < Long(mExceptions->size()) && (*mExceptions)[i].dayNumber == dayNumber;
}

void cWrkCal::createExceptionDayTable() {
    if (!mExceptions) mExceptions = std::make_unique<ExceptionTable>();
}

rUnTypWrkDay* cWrkCal::addExceptionDay(Long dayNumber, const rWrkDay& day) {
    createExceptionDayTable();
    Long index = 1;
    if (!findExceptionDayTableIndex(dayNumber, index))
        mExceptions->insert(mExceptions->begin() + (index - 1), rUnTypWrkDay());
    rUnTypWrkDay& e = (*mExceptions)[index - 1];
    e.dayNumber = dayNumber;
    e.day = day;
    return &e;
}

rUnTypWrkDay* cWrkCal::getExceptionDayFromDayNum(Long dayNumber) {
    Long index = 0;
    return findExceptionDayTableIndex(dayNumber, index) ? &(*mExceptions)[index - 1] : nullptr;
}

const rUnTypWrkDay* cWrkCal::getExceptionDayFromDayNum(Long dayNumber) const {
    return const_cast<cWrkCal*>(this)->getExceptionDayFromDayNum(dayNumber);
}

void cWrkCal::clearExceptionDayTableIndex(Long index) {
    if (!mExceptions) return;
    if (mExceptions->size() < 2) {
        mExceptions.reset();
        return;
    }
    if (index >= 1 && index <= Long(mExceptions->size()))
        mExceptions->erase(mExceptions->begin() + (index - 1));
}

void cWrkCal::clearExceptionDay(Long dayNumber) {
    Long index = 0;
    if (findExceptionDayTableIndex(dayNumber, index)) clearExceptionDayTableIndex(index);
}

const rWrkDay& cWrkCal::getDayFromDayNum(Long dayNumber, bool followBase) const {
    if (!followBase) {
        if (const rUnTypWrkDay* e = getExceptionDayFromDayNum(dayNumber)) return e->day;
        return mWeek[WrkCal_WeekDay(dayNumber)];
    }
    return WrkCalChainOf(*this).get().lookup(dayNumber);
}

const rWrkDay& cWrkCal::getDayFromDayNum(Long dayNumber, Long& ownIndex, Long& ownNext, Long& baseIndex,
                                         Long& baseNext, const cWrkCal* baseCalendar, bool backward) const {
    const Int wd = WrkCal_WeekDay(dayNumber);
    const rUnTypWrkDay* own = StepCursor(mExceptions.get(), dayNumber, ownIndex, ownNext, backward);
    const rUnTypWrkDay* base =
        baseCalendar ? StepCursor(baseCalendar->mExceptions.get(), dayNumber, baseIndex, baseNext, backward)
                     : nullptr;
    if (!baseCalendar) return own ? own->day : mWeek[wd];
    if (own) {
        if (!own->day.isDefault()) return own->day;
    } else if (!mWeek[wd].isDefault()) {
        return mWeek[wd];
    }
    if (base) {
        if (!base->day.isDefault()) return base->day;
    } else if (!baseCalendar->mWeek[wd].isDefault()) {
        return baseCalendar->mWeek[wd];
    }
    // Deeper levels of the chain are rare: looked up by search.
    if (baseCalendar->mBaseId == 0 || baseCalendar == this) return rWrkDay::kNonWorking;
    const cWrkCal* deeper = baseCalendar->getBaseCalendar();
    if (!deeper || deeper == this || deeper == baseCalendar) return rWrkDay::kNonWorking;
    return WrkCalChainOf(*deeper).get().lookup(dayNumber);
}

bool cWrkCal::isWorkDay(Long dayNumber) const { return getDayFromDayNum(dayNumber, true).total != 0; }

bool cWrkCal::isEmpty() const {
    WrkCalChainOf chainOf(*this);
    const WrkCalChain& chain = chainOf;
    for (Int wd = 1; wd <= 7; ++wd)
        if (chain.weekDay(wd).total != 0) return false;
    return true;
}

// ---- presets

void cWrkCal::initStandard() {
    initResource(0);
    mType = kBaseCalendarType;
    for (Int i = 0; i < 8; ++i) {
        mWeek[i].clear();
        if (i == 1 || i == 7) continue;
        mWeek[i].setShift(0, 480, 720);
        mWeek[i].setShift(1, 780, 1020);
    }
}

void cWrkCal::init24Hour() {
    initResource(0);
    mType = kBaseCalendarType;
    for (Int i = 0; i < 8; ++i) {
        mWeek[i].clear();
        mWeek[i].setShift(0, 0, 1440);
    }
}

void cWrkCal::initNightShift() {
    initResource(0);
    mType = kBaseCalendarType;
    for (Int i = 0; i < 8; ++i) {
        rWrkDay& d = mWeek[i];
        d.clear();
        if (i == 1) continue;
        Int k = 0;
        if (i != 2) {
            d.setShift(k++, 0, 180);
            d.setShift(k++, 240, 480);
        }
        if (i != 7) d.setShift(k, 1380, 1440);
    }
}

void cWrkCal::initResource(Long baseId) {
    mExceptions.reset();
    mId = 0;
    mGUID.Str_Cpy("");
    for (auto& d : mWeek) d.setDefault();
    mBaseId = baseId;
    mType = kResourceCalendarType;
}

// ---- copy and comparison

cWrkCal* cWrkCal::WrkCal_Duplicate(cWrkCal* target) const {
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return nullptr;
    if (!target) target = new cWrkCal(mDocument);
    if (const_cast<cWrkCal*>(this)->Obj_ApndTo_RWBf(&stream) != 0 || stream.RWBf_Last_Err() != 0)
        return target;
    stream.RWBf_Flush_Blk();
    stream.RWBf_Set_Position(0);
    stream.RWBf_Set_Last_Err(0);
    return static_cast<cWrkCal*>(stream.RWBf_Get_Obj(target));
}

void cWrkCal::Diff(const cWrkCal* a, const cWrkCal* b, WorkCalendarDiffInfo& info, bool includeBase) {
    if (!a || !b) return;
    if (includeBase && a->mBaseId != b->mBaseId) info.setBaseCalendarsDifferent();
    for (Int wd = 1; wd <= 7; ++wd)
        if (!(a->getStandardDay(wd, includeBase) == b->getStandardDay(wd, includeBase)))
            info.setTypicalDayDifferent(wd);
    if (a->mExceptions)
        for (const rUnTypWrkDay& e : *a->mExceptions) {
            const rUnTypWrkDay* o = b->getExceptionDayFromDayNum(e.dayNumber);
            if (!o || !(o->day == e.day)) info.addExeception(e.dayNumber);
        }
    if (b->mExceptions)
        for (const rUnTypWrkDay& e : *b->mExceptions)
            if (!a->getExceptionDayFromDayNum(e.dayNumber)) info.addExeception(e.dayNumber);
}

// ---- stream form
//
// After the object record head (Long 0, Int 564), writer's byte order:
//   UInt  class version, 2
//   cStr  name
//   Int   reserved value
//   8 x   (Int total, 8 x (Int start, Int finish))   week, index 0 to 7 (68 bytes each)
//   Int   0
//   Long  presence of the exception table (0 when absent)
//   only when present:
//     Long  number of exception days
//     per exception day, ascending: Long day number, cStr name, Int total, 8 x (Int, Int)
//   Long  base calendar id
//   Long  id
//   cStr  GUID
//   Bool  type (0 base, 1 resource)
// Before version 2 the presence word is followed by the exception table as a cVLT record of
// 38-byte lines (Long day number, Int total, 8 x (Int, Int)) and nothing after it.

Int cWrkCal::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_UInt(kClassVersion))) return err;
    if ((err = mName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mReserved))) return err;
    for (const rWrkDay& d : mWeek)
        if ((err = AppendDay(stream, d))) return err;
    if ((err = stream->RWBf_Apnd_Int(0))) return err;
    if ((err = stream->RWBf_Apnd_DataRef(mExceptions.get()))) return err;
    if (mExceptions) {
        if ((err = stream->RWBf_Apnd_Long(Long(mExceptions->size())))) return err;
        for (const rUnTypWrkDay& e : *mExceptions) {
            if ((err = stream->RWBf_Apnd_Long(e.dayNumber))) return err;
            if ((err = e.name.Str_ApndTo_RWBf(stream))) return err;
            if ((err = AppendDay(stream, e.day))) return err;
        }
    }
    if ((err = stream->RWBf_Apnd_Long(mBaseId))) return err;
    if ((err = stream->RWBf_Apnd_Long(mId))) return err;
    if ((err = mGUID.Str_ApndTo_RWBf(stream))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mType));
}

Int cWrkCal::Obj_GetFrom_RWBf(cRWBf* stream) {
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    if ((err = mName.Str_GetFrom_RWBf(stream))) return err;
    if ((err = stream->RWBf_Get_Int(mReserved))) return err;
    for (rWrkDay& d : mWeek)
        if ((err = ReadDay(stream, d))) return err;
    Int ignored = 0;
    if ((err = stream->RWBf_Get_Int(ignored))) return err;
    Long present = 0;
    if ((err = stream->RWBf_Get_DataRef(present))) return err;
    mExceptions.reset();
    if (version < 2) {
        if (!present) return 0;
        auto table = ZOV::RetainPointer<cVLT>::Adopt(
            static_cast<cVLT*>(stream->RWBf_Get_Obj(new cVLT(kStoredExceptionBytes))));
        if (!table) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadCount;
        if (table->mSizeLine < kStoredExceptionBytes) return RWBf_Err_BadCount;
        for (Long i = 1; i <= table->mNumLines; ++i) {
            const char* line = table->L_Ptr(i);
            Long dayNumber;
            Int v[17];
            std::memcpy(&dayNumber, line, 4);
            std::memcpy(v, line + 4, sizeof v);
            stream->Swap_Long(&dayNumber);
            for (Int& x : v) stream->Swap_Int(&x);
            rWrkDay day;
            rShift shifts[rWrkDay::kMaxShifts];
            for (Int k = 0; k < rWrkDay::kMaxShifts; ++k) shifts[k] = rShift{v[1 + 2 * k], v[2 + 2 * k]};
            if (v[0] != NilI && !ShiftsFit(shifts)) {
                mExceptions.reset();
                stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
                return RWBf_Err_BadCount;
            }
            if (v[0] == NilI)
                day.setDefault();
            else
                for (Int k = 0; k < rWrkDay::kMaxShifts; ++k) day.setShift(k, shifts[k]);
            addExceptionDay(dayNumber, day);
        }
        return 0;
    }
    if (present) {
        Long n = 0;
        if ((err = stream->RWBf_Get_Long(n))) return err;
        // Each exception day takes at least its fixed part and an empty name (6 bytes).
        if (n < 0 || n > stream->RWBf_Bytes_Left() / (kStoredExceptionBytes + 6)) {
            stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
            return RWBf_Err_BadCount;
        }
        createExceptionDayTable();
        mExceptions->reserve(size_t(n));
        for (Long i = 0; i < n; ++i) {
            Long dayNumber = 0;
            cStr name;
            rWrkDay day;
            if ((err = stream->RWBf_Get_Long(dayNumber))) return err;
            if ((err = name.Str_GetFrom_RWBf(stream))) return err;
            if ((err = ReadDay(stream, day))) return err;
            addExceptionDay(dayNumber, day)->setName(name);
        }
    }
    if ((err = stream->RWBf_Get_Long(mBaseId))) return err;
    if ((err = stream->RWBf_Get_Long(mId))) return err;
    if ((err = mGUID.Str_GetFrom_RWBf(stream))) return err;
    Bool type = 0;
    if ((err = stream->RWBf_Get_Bool(type))) return err;
    mType = CALENDAR_TYPE(type);
    return 0;
}
