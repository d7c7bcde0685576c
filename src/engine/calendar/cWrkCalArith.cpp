// Date arithmetic of working time. Every walk steps whole dates through a WrkCalCursor, jumps
// whole weeks between exception days where the answer allows it, and is bounded by
// cWrkCal::kMaxIdleDays of dates without working time and by cWrkCal::kMaxWalkDays of dates.
#include <algorithm>
#include <cmath>

#include "core/log/W_Bug.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/detail/WrkCalChain.h"
#include "engine/units/UnitsManager.h"
#include "engine/work/WorkContour.h"

namespace {

constexpr int64_t kDayMinutes = 1440;
// Day numbers a walk may reach: a Long, away from NilL.
constexpr int64_t kFirstDay = WrkCalDayIndex::kFirstDay;
constexpr int64_t kLastDay = WrkCalDayIndex::kLastDay;

int64_t Abs(const rMoment& m) { return int64_t(m.day) * kDayMinutes + m.minute; }

// keepEndOfDay false: the end of a day is given as minute 0 of the next day.
rMoment FromAbs(int64_t minutes, bool keepEndOfDay) {
    int64_t day = minutes / kDayMinutes, minute = minutes % kDayMinutes;
    if (minute < 0) {
        minute += kDayMinutes;
        --day;
    }
    if (keepEndOfDay && minute == 0) {
        --day;
        minute = kDayMinutes;
    }
    return rMoment(Long(day), Int(minute));
}

void LogNoWorkingTime(const char* operation, Long day) {
    W_Bug((std::string("cWrkCal::") + operation + ": no working time within ten years of day").c_str(), day);
}

void LogTooFar(const char* operation, Long day) {
    W_Bug((std::string("cWrkCal::") + operation + ": walk beyond 500 years refused from day").c_str(), day);
}

void LogBadContour(const char* operation) {
    W_Bug(
        (std::string("cWrkCal::") + operation + ": contour pieces out of order or beyond 100 years").c_str());
}

bool TooFar(int64_t day, int64_t from) {
    return (day > from ? day - from : from - day) > cWrkCal::kMaxWalkDays;
}

bool Refused(const char* operation, Double minutes) {
    if (std::isfinite(minutes) && std::fabs(minutes) <= Double(cWrkCal::kMaxDurationMinutes)) return false;
    W_Bug((std::string("cWrkCal::") + operation + ": duration beyond 100 years refused").c_str());
    return true;
}

// The snap within one day of count shifts from minute on: the moment of the first working
// minute in the search's direction, or false when the day has none past minute.
bool SnapInDay(const rWrkDay& d, Int count, int64_t day, Int minute, bool backward, rMoment& m) {
    for (Int i = 0; i < count; ++i) {
        const rShift& s = d.shifts[backward ? count - 1 - i : i];
        if (backward ? minute > s.finish : minute < s.start) {
            m = rMoment(Long(day), backward ? s.finish : s.start);
            return true;
        }
        if (backward ? minute >= s.start : minute <= s.finish) {
            m = rMoment(Long(day), minute);
            return true;
        }
    }
    return false;
}

// The search of Snap over the dates of a day index, from the date at stands on (entered at
// minute; the search began on date from); false, m unchanged, when it would pass the dates a
// walk may reach (an index holds no idle run as long as cWrkCal::kMaxIdleDays).
bool SnapInSteps(WrkCalDayIndex::Steps& at, int64_t from, Int minute, bool backward, rMoment& m) {
    const int64_t step = backward ? -1 : 1;
    for (;; at.next()) {
        const int64_t day = at.day();
        if (day < kFirstDay || day > kLastDay || (day - from) * step > cWrkCal::kMaxIdleDays) return false;
        const rWrkDay& d = at.def();
        if (SnapInDay(d, at.total() > 0 ? d.getShiftCount() : Int(0), day, minute, backward, m)) return true;
        minute = backward ? Int(kDayMinutes) : Int(0);
    }
}

// SnapInSteps from the moment itself.
bool SnapInIndex(const WrkCalDayIndex& index, rMoment& m, bool backward) {
    if (m.day < kFirstDay || m.day > kLastDay) return false;
    WrkCalDayIndex::Steps at(index, m.day, backward);
    return SnapInSteps(at, m.day, m.minute, backward, m);
}

// Search for working time forward (backward); false, the moment unchanged, when there is none
// in reach. Going backward a previous date is entered at minute 1440, so a shift that ends at
// 24:00 keeps its last minute.
bool Snap(const WrkCalChain& chain, rMoment& m, bool backward) {
    // Within a pass the dates are searched in the chain's day index; the walk answers the rest.
    if (const WrkCalDayIndex* index = chain.dayIndex())
        if (SnapInIndex(*index, m, backward)) return true;
    WrkCalCursor cur(chain, backward);
    cur.seek(m.day);
    const int64_t step = backward ? -1 : 1;
    int64_t day = m.day;
    Int minute = m.minute;
    for (;;) {
        const rWrkDay& d = cur.at(Long(day));
        const Int count = cur.lastTotal() > 0 ? d.getShiftCount() : Int(0);
        if (SnapInDay(d, count, day, minute, backward, m)) return true;
        int64_t next = day + step;
        if (chain.weekTotal() <= 0 && !cur.isSpecial(Long(next))) next = cur.nextSpecial();
        if ((next - m.day) * step > cWrkCal::kMaxIdleDays || next > kLastDay || next < kFirstDay)
            return false;
        day = next;
        minute = backward ? Int(kDayMinutes) : Int(0);
    }
}

bool SnapForward(const WrkCalChain& chain, rMoment& m) { return Snap(chain, m, false); }
bool SnapBackward(const WrkCalChain& chain, rMoment& m) { return Snap(chain, m, true); }

bool IsWorkMinute(const rWrkDay& d, Int minute) {
    for (Int k = 0; k < rWrkDay::kMaxShifts && d.shifts[k].isSet(); ++k)
        if (minute >= d.shifts[k].start && minute <= d.shifts[k].finish) return true;
    return false;
}

// Working minutes of the dates first..last (inclusive; none when last < first), by whole
// weeks of the resolved week plus the difference that each exception day makes.
int64_t SumDays(const WrkCalChain& chain, int64_t first, int64_t last) {
    if (last < first) return 0;
    const int64_t count = last - first + 1;
    int64_t sum = (count / 7) * chain.weekTotal() + chain.weekRun(WrkCal_WeekDay(first), Int(count % 7));
    WrkCalCursor cur(chain, false);
    cur.seek(Long(first));
    for (int64_t d = cur.nextSpecial(); d <= last; d = cur.nextSpecial()) {
        const Long weekTotal = chain.weekDayTotal(WrkCal_WeekDay(d));
        cur.at(Long(d));
        sum += cur.lastTotal() - weekTotal;
    }
    return sum;
}

Long ClampLong(int64_t v) { return v > MaxL ? MaxL : v < -MaxL ? -MaxL : Long(v); }

enum class Available { kStandard, kAll, kMax };

// The three counts of available minutes. Hour steps follow the from moment's minute.
int64_t AvailableMinutes(const WrkCalChain& chain, const rMoment& from, const rMoment& to, Int period,
                         Available kind) {
    if (from.isEmpty() || to.isEmpty()) return 0;
    const bool max = kind == Available::kMax;
    int64_t result = 0;
    if (period < 2) {
        WrkCalCursor cur(chain, false);
        cur.seek(from.day);
        const int64_t end = Abs(to);
        int64_t lastDay = int64_t(from.day) - 1;
        const rWrkDay* d = nullptr;
        for (rMoment t = from; Abs(t) < end; t = FromAbs(Abs(t) + 60, false)) {
            if (t.day != lastDay) {
                d = kind == Available::kStandard ? &chain.weekDay(WrkCal_WeekDay(t.day)) : &cur.at(t.day);
                lastDay = t.day;
            }
            const int64_t n = d->getTotalWork(t.minute, t.minute + 60);
            result = max ? std::max(result, n) : result + n;
        }
        return result;
    }
    const int64_t first = from.day, end = to.day;
    if (first >= end) return 0;
    if (kind == Available::kAll) return SumDays(chain, first, end - 1);
    if (kind == Available::kStandard) {
        const int64_t count = end - first;
        return (count / 7) * chain.weekTotal() + chain.weekRun(WrkCal_WeekDay(first), Int(count % 7));
    }
    Long weekMax = 0;
    for (Int wd = 1; wd <= 7; ++wd) weekMax = std::max(weekMax, chain.weekDayTotal(wd));
    WrkCalCursor cur(chain, false);
    cur.seek(Long(first));
    for (int64_t d = first; d < end;) {
        const int64_t special = std::min(cur.nextSpecial(), end);
        if (special - d >= 7)
            result = std::max<int64_t>(result, weekMax);
        else
            for (int64_t x = d; x < special; ++x)
                result = std::max<int64_t>(result, chain.weekDayTotal(WrkCal_WeekDay(x)));
        if (special >= end) break;
        cur.at(Long(special));
        result = std::max<int64_t>(result, cur.lastTotal());
        d = special + 1;
    }
    return result;
}

}  // namespace

void cWrkCal::snapDateForward(rMoment& moment) const {
    if (moment.isEmpty()) return;
    if (!SnapForward(WrkCalChainOf(*this), moment)) LogNoWorkingTime("snapDateForward", moment.day);
}

void cWrkCal::snapDateBackward(rMoment& moment) const {
    if (moment.isEmpty()) return;
    if (!SnapBackward(WrkCalChainOf(*this), moment)) LogNoWorkingTime("snapDateBackward", moment.day);
}

void cWrkCal::snapPastMinute(rMoment& moment, bool backward) const {
    if (moment.isEmpty()) return;
    const rMoment t = FromAbs(Abs(moment) + (backward ? -1 : 1), false);
    const auto snap = [&](rMoment& m) { backward ? snapDateBackward(m) : snapDateForward(m); };
    // Within a pass the snap of t is searched in the day index as snapDateForward would search
    // it; where t is working time the moment's own snap ends on t's date, when that is its date.
    const WrkCalChain* chain = WrkCalChainScope::Find(*this);
    if (const WrkCalDayIndex* index = chain ? chain->dayIndex() : nullptr;
        index && t.day >= kFirstDay && t.day <= kLastDay) {
        WrkCalDayIndex::Steps at(*index, t.day, backward);
        const rWrkDay& d = at.def();
        const Int count = at.total() > 0 ? d.getShiftCount() : Int(0);
        rMoment s = t;
        if (SnapInDay(d, count, t.day, t.minute, backward, s)) {
            if (s != t) {
                moment = s;
                return;
            }
            if (moment.day == t.day && SnapInDay(d, count, moment.day, moment.minute, backward, moment))
                return;
            snap(moment);
            return;
        }
        // No working time on t's date past t: its snap lies on another date, never t.
        at.next();
        if (SnapInSteps(at, t.day, backward ? Int(kDayMinutes) : Int(0), backward, s)) {
            moment = s;
            return;
        }
    }
    rMoment s = t;
    snap(s);
    if (s != t) {
        moment = s;
        return;
    }
    snap(moment);
}

bool cWrkCal::isWorkTime(const rMoment& moment) const {
    if (moment.isEmpty()) return false;
    return IsWorkMinute(getDayFromDayNum(moment.day, true), moment.minute);
}

bool cWrkCal::snapEdgeForward(rMoment& moment) const {
    if (moment.isEmpty()) return false;
    const rMoment t = FromAbs(Abs(moment) + 1, false);
    rMoment u = t;
    if (!SnapForward(WrkCalChainOf(*this), u) || Abs(u) == Abs(t)) return false;
    moment = u;
    return true;
}

bool cWrkCal::snapEdgeBackward(rMoment& moment) const {
    if (moment.isEmpty()) return false;
    const rMoment t = FromAbs(Abs(moment) - 1, false);
    rMoment u = t;
    if (!SnapBackward(WrkCalChainOf(*this), u) || Abs(u) == Abs(t)) return false;
    moment = u;
    return true;
}

void cWrkCal::snapEdge(const rMoment& from, rMoment& to) const {
    if (from.isEmpty() || to.isEmpty()) return;
    const WrkCalChainOf chainOf(*this);
    const WrkCalChain& chain = chainOf;
    auto edges = [](const rWrkDay& d, Int minute, bool& start, bool& finish) {
        start = finish = false;
        for (Int k = 0; k < rWrkDay::kMaxShifts && d.shifts[k].isSet(); ++k) {
            start = start || d.shifts[k].start == minute;
            finish = finish || d.shifts[k].finish == minute;
        }
    };
    bool fromStart, fromFinish, toStart, toFinish;
    edges(chain.lookup(from.day), from.minute, fromStart, fromFinish);
    edges(chain.lookup(to.day), to.minute, toStart, toFinish);
    if ((fromStart && toStart) || (fromFinish && toFinish)) return;
    if (fromStart && toFinish)
        snapEdgeForward(to);
    else if (fromFinish && toStart)
        snapEdgeBackward(to);
}

void cWrkCal::snapClosestDate(rMoment& moment, Int tenths) const {
    if (moment.isEmpty() || isWorkTime(moment)) return;
    const WrkCalChainOf chainOf(*this);
    const WrkCalChain& chain = chainOf;
    rMoment b = moment, f = moment;
    const bool haveB = SnapBackward(chain, b), haveF = SnapForward(chain, f);
    if (!haveB && !haveF) {
        LogNoWorkingTime("snapClosestDate", moment.day);
        return;
    }
    if (!haveB || !haveF) {
        moment = haveB ? b : f;
        return;
    }
    const int64_t g = Abs(f) - Abs(b);
    const int64_t m = Abs(b) + int64_t(std::rint(Double(tenths) * Double(g) / 10.0));
    moment = Abs(moment) > m ? f : b;
}

namespace {

// Steps dates from day (forward, or backward) adding each date's working minutes to w until
// w reaches n, jumping whole weeks between exception days; d is then the date's definition.
// False when no working time lies within reach.
bool WalkToAmount(const WrkCalChain& chain, WrkCalCursor& cur, bool backward, int64_t n, int64_t& day,
                  int64_t& w, const rWrkDay*& d) {
    const int64_t weekTotal = chain.weekTotal(), step = backward ? -1 : 1, from = day;
    int64_t lastWork = day;
    while (w < n) {
        int64_t next = day + step;
        if (!cur.isSpecial(Long(next))) {
            if (weekTotal > 0) {
                const int64_t room = backward ? next - cur.nextSpecial() : cur.nextSpecial() - next;
                const int64_t weeks = std::min((n - w - 1) / weekTotal, room / 7);
                if (weeks > 0) {
                    w += weeks * weekTotal;
                    next += 7 * weeks * step;
                    lastWork = next - step;
                }
            } else {
                next = cur.nextSpecial();
            }
        }
        if ((next - lastWork) * step > cWrkCal::kMaxIdleDays || next > kLastDay || next < kFirstDay ||
            TooFar(next, from))
            return false;
        day = next;
        d = &cur.at(Long(day));
        if (cur.lastTotal() != 0) {
            w += cur.lastTotal();
            lastWork = day;
        }
    }
    return true;
}

// The moment n work minutes after (before, backward) a moment. Work that ends exactly at a
// shift boundary ends in the earlier shift going forward and starts in the later one going
// backward, so a finish never moves to the start of the next working period.
bool LayAmount(const cWrkCal& cal, const rMoment& moment, int64_t n, bool backward, rMoment& out,
               rShift* within = nullptr) {
    const rMoment from = moment;
    if (within) *within = rShift{};
    if (n < 0) {
        n = -n;
        backward = !backward;
    }
    if (n == 0) {
        out = from;
        return true;
    }
    const char* operation = backward ? "calculateStartDate" : "calculateFinishDate";
    // n is a whole positive count: only one beyond the limit is refused (and logged).
    if (from.isEmpty() || (n > cWrkCal::kMaxDurationMinutes && Refused(operation, Double(n)))) {
        out.clear();
        return false;
    }
    int64_t day = from.day;
    const rWrkDay* d = nullptr;
    int64_t w = 0;
    // Within a pass the dates are searched in the chain's day index; the walk answers the rest.
    bool laid = false;
    // The chain is resolved for the walk only where no day index answers.
    const WrkCalChain* scoped = WrkCalChainScope::Find(cal);
    if (const WrkCalDayIndex* index = scoped ? scoped->dayIndex() : nullptr;
        index && from.day >= kFirstDay && from.day <= kLastDay)
        laid = index->lay(backward, n, from, day, w, d);
    if (!laid) {
        const WrkCalChainOf chainOf(cal);
        const WrkCalChain& chain = chainOf;
        WrkCalCursor cur(chain, backward);
        cur.seek(from.day);
        day = from.day;
        d = &cur.at(from.day);
        w = backward ? d->getTotalWork(0, from.minute) : d->getTotalWork(from.minute, kDayMinutes);
        if (!WalkToAmount(chain, cur, backward, n, day, w, d)) {
            LogNoWorkingTime(operation, from.day);
            out.clear();
            return false;
        }
    }
    const Int count = d->getShiftCount();
    for (Int i = 0; i < count; ++i) {
        const rShift& shift = d->shifts[backward ? i : count - 1 - i];
        const int64_t w2 = w - shift.length();
        if (w2 < n) {
            out = rMoment(Long(day), Int(backward ? shift.start + (w - n) : shift.finish - (w - n)));
            if (within) *within = shift;
            return true;
        }
        w = w2;
    }
    out = rMoment(Long(day),
                  count ? (backward ? d->shifts[count - 1].finish : d->shifts[0].start) : from.minute);
    return true;
}

}  // namespace

bool cWrkCal::finishFromStart(const rMoment& start, int64_t n, rMoment& finish) const {
    return LayAmount(*this, start, n, false, finish);
}

bool cWrkCal::startFromFinish(const rMoment& finish, int64_t n, rMoment& start) const {
    return LayAmount(*this, finish, n, true, start);
}

bool cWrkCal::finishFromStart(const rMoment& start, int64_t n, rMoment& finish, rShift& within) const {
    return LayAmount(*this, start, n, false, finish, &within);
}

bool cWrkCal::startFromFinish(const rMoment& finish, int64_t n, rMoment& start, rShift& within) const {
    return LayAmount(*this, finish, n, true, start, &within);
}

namespace {

// Whole work minutes of an amount in a unit; false (refused) beyond 100 years. NilD is 0.
bool AmountMinutes(IEngineDocument* document, Double amount, Long unit, const char* operation, int64_t& n) {
    const Double minutes = UnitsManager(document).getMinutesFromUnits(amount, unit);
    if (!IS_NilD(minutes) && Refused(operation, minutes)) return false;
    n = IS_NilD(minutes) ? 0 : std::llrint(minutes);
    return true;
}

}  // namespace

void cWrkCal::calculateFinishDate(const rMoment& start, Double amount, rMoment& finish, Long unit) const {
    int64_t n = 0;
    if (AmountMinutes(mDocument, amount, unit, "calculateFinishDate", n))
        finishFromStart(start, n, finish);
    else
        finish.clear();
}

void cWrkCal::calculateStartDate(const rMoment& finish, Double amount, rMoment& start, Long unit) const {
    int64_t n = 0;
    if (AmountMinutes(mDocument, amount, unit, "calculateStartDate", n))
        startFromFinish(finish, n, start);
    else
        start.clear();
}

void cWrkCal::calculateDateShift(const rMoment& from, Double amount, rMoment& to, Long unit) const {
    const rMoment f = from;
    to = f;
    if (amount == 0.0) return;
    if (amount > 0.0)
        calculateFinishDate(f, amount, to, unit);
    else
        calculateStartDate(f, -amount, to, unit);
    snapEdge(f, to);
}

int64_t cWrkCal::workMinutesBetween(const rMoment& first, const rMoment& second) const {
    if (first.isEmpty() || second.isEmpty() || Abs(first) == Abs(second)) return 0;
    const bool reversed = Abs(first) > Abs(second);
    const rMoment& a = reversed ? second : first;
    const rMoment& b = reversed ? first : second;
    int64_t minutes;
    // Within a pass the count is the day index's; the chain is resolved only for the rest.
    const WrkCalChain* scoped = WrkCalChainScope::Find(*this);
    const WrkCalDayIndex* index = scoped ? scoped->dayIndex() : nullptr;
    if (index && a.day >= kFirstDay && b.day <= kLastDay) {
        minutes = index->between(a, b);
        return reversed ? -minutes : minutes;
    }
    const WrkCalChainOf chainOf(*this);
    const WrkCalChain& chain = chainOf;
    if (a.day == b.day) {
        minutes = chain.lookup(a.day).getTotalWork(a.minute, b.minute);
    } else {
        minutes = chain.lookup(a.day).getTotalWork(a.minute, kDayMinutes) +
                  SumDays(chain, int64_t(a.day) + 1, int64_t(b.day) - 1) +
                  chain.lookup(b.day).getTotalWork(0, b.minute);
    }
    return reversed ? -minutes : minutes;
}

void cWrkCal::calculateUnits(const rMoment& first, const rMoment& second, Double& result, Long unit) const {
    const int64_t minutes = workMinutesBetween(first, second);
    const Double units =
        UnitsManager(mDocument).getUnitsFromMinutes(Double(minutes < 0 ? -minutes : minutes), unit);
    result = minutes < 0 && !IS_NilD(units) ? -units : units;
}

void cWrkCal::calculateStandardAvailableMinutes(const rMoment& from, const rMoment& to, Int period,
                                                Long& minutes) const {
    minutes = ClampLong(AvailableMinutes(WrkCalChainOf(*this), from, to, period, Available::kStandard));
}

void cWrkCal::calculateAvailableMinutes(const rMoment& from, const rMoment& to, Int period,
                                        Long& minutes) const {
    minutes = ClampLong(AvailableMinutes(WrkCalChainOf(*this), from, to, period, Available::kAll));
}

void cWrkCal::calculateMaxAvailableMinutes(const rMoment& from, const rMoment& to, Int period,
                                           Double& minutes) const {
    minutes = Double(AvailableMinutes(WrkCalChainOf(*this), from, to, period, Available::kMax));
}

void cWrkCal::scheduleWorkFromStart(const rMoment& start, const WorkContour& contour,
                                    std::vector<WorkRange>& ranges) const {
    ranges.clear();
    const WorkRangeTable& table = contour.getWorkContourTable();
    if (start.isEmpty() || table.empty()) return;
    if (contour.getWorkMinutes() == 0.0) {
        ranges.emplace_back(Double(Abs(start)), Double(Abs(start)), 0.0, NilL);
        return;
    }
    if (!WorkContour::isLayable(table)) return LogBadContour("scheduleWorkFromStart");
    const WrkCalChainOf chainOf(*this);
    const WrkCalChain& chain = chainOf;
    rMoment s = start;
    if (!SnapForward(chain, s)) {
        LogNoWorkingTime("scheduleWorkFromStart", start.day);
        return;
    }
    WrkCalCursor cur(chain, false);
    cur.seek(s.day);
    size_t seg = 0;
    Long ordinal = 0;
    // Absolute positions: p the laid position, o where duration minute 0 lies plus all gaps.
    Double p = 0, o = 0;
    bool placed = false;
    for (int64_t day = s.day, lastWork = s.day;; ++day) {
        if (day - lastWork > kMaxIdleDays || day > kLastDay || TooFar(day, s.day)) {
            if (TooFar(day, s.day))
                LogTooFar("scheduleWorkFromStart", start.day);
            else
                LogNoWorkingTime("scheduleWorkFromStart", start.day);
            ranges.clear();
            return;
        }
        const rWrkDay& d = cur.at(Long(day));
        if (cur.lastTotal() > 0) lastWork = day;
        const Double dayStart = Double(day * kDayMinutes);
        for (Int k = 0; k < rWrkDay::kMaxShifts && d.shifts[k].isSet(); ++k) {
            const Double st = dayStart + d.shifts[k].start, fi = dayStart + d.shifts[k].finish;
            if (!placed) {
                if (fi < Double(Abs(s))) continue;
                p = o = std::max(Double(Abs(s)), st);
                placed = true;
            }
            for (;;) {
                const Double x = std::max(st, p);
                if (x > p) {
                    ranges.emplace_back(p, x, 0.0, NilL);
                    o += x - p;
                }
                p = fi;
                const WorkRange& segment = table[seg];
                const Double e = segment.getFinishDurationMinute() + o;
                const bool last = seg + 1 == table.size();
                if (p <= e) {
                    ranges.emplace_back(x, p, segment.getPercentEffort(), ordinal);
                    if (p == e) {
                        if (last) return;
                        ++seg;
                        ++ordinal;
                    }
                    break;
                }
                ranges.emplace_back(x, e, segment.getPercentEffort(), ordinal);
                if (last) return;
                ++seg;
                ++ordinal;
                p = e;
            }
        }
        if (chain.weekTotal() <= 0 && !cur.isSpecial(Long(day + 1)) &&
            cur.nextSpecial() != WrkCalCursor::kNone)
            day = std::min<int64_t>(cur.nextSpecial(), lastWork + kMaxIdleDays + 1) - 1;
    }
}

void cWrkCal::scheduleWorkFromFinish(const rMoment& finish, const WorkContour& contour,
                                     std::vector<WorkRange>& ranges) const {
    ranges.clear();
    const WorkRangeTable& table = contour.getWorkContourTable();
    if (finish.isEmpty() || table.empty()) return;
    if (contour.getWorkMinutes() == 0.0) {
        ranges.emplace_back(Double(Abs(finish)), Double(Abs(finish)), 0.0, NilL);
        return;
    }
    // The span of the table, gaps of a custom contour included, ends at the finish.
    if (!WorkContour::isLayable(table)) return LogBadContour("scheduleWorkFromFinish");
    const Double D = table.back().getFinishDurationMinute();
    const WrkCalChainOf chainOf(*this);
    const WrkCalChain& chain = chainOf;
    rMoment f = finish;
    if (!SnapBackward(chain, f)) {
        LogNoWorkingTime("scheduleWorkFromFinish", finish.day);
        return;
    }
    const Double T = Double((int64_t(f.day) + 1) * kDayMinutes);
    WrkCalCursor cur(chain, true);
    cur.seek(f.day);
    size_t seg = table.size() - 1;
    Long ordinal = 0;
    Double p = 0, o = 0;
    bool placed = false;
    auto done = [&ranges] { std::reverse(ranges.begin(), ranges.end()); };
    for (int64_t day = f.day, lastWork = f.day;; --day) {
        if (lastWork - day > kMaxIdleDays || day < kFirstDay || TooFar(day, f.day)) {
            if (TooFar(day, f.day))
                LogTooFar("scheduleWorkFromFinish", finish.day);
            else
                LogNoWorkingTime("scheduleWorkFromFinish", finish.day);
            ranges.clear();
            return;
        }
        const rWrkDay& d = cur.at(Long(day));
        if (cur.lastTotal() > 0) lastWork = day;
        const Double dayStart = Double(day * kDayMinutes);
        for (Int k = Int(d.getShiftCount() - 1); k >= 0; --k) {
            const Double st = dayStart + d.shifts[k].start, fi = dayStart + d.shifts[k].finish;
            if (!placed) {
                if (day == f.day && d.shifts[k].start > f.minute) continue;
                const Int q = std::min(f.minute, d.shifts[k].finish);
                p = dayStart + q;
                o = Double(kDayMinutes - q) + (Double(f.day) * kDayMinutes - dayStart);
                placed = true;
            }
            for (;;) {
                const Double e = std::min(fi, p);
                if (e < p) {
                    ranges.emplace_back(e, p, 0.0, NilL);
                    o += p - e;
                }
                p = st;
                const WorkRange& segment = table[seg];
                const Double b = T - (D - segment.getStartDurationMinute()) - o;
                if (p < b) {
                    ranges.emplace_back(b, e, segment.getPercentEffort(), ordinal);
                    if (seg == 0) return done();
                    --seg;
                    ++ordinal;
                    p = b;
                    continue;
                }
                ranges.emplace_back(p, e, segment.getPercentEffort(), ordinal);
                if (p == b) {
                    if (seg == 0) return done();
                    --seg;
                    ++ordinal;
                }
                break;
            }
        }
        if (chain.weekTotal() <= 0 && !cur.isSpecial(Long(day - 1)) &&
            cur.nextSpecial() != -WrkCalCursor::kNone)
            day = std::max<int64_t>(cur.nextSpecial(), lastWork - kMaxIdleDays - 1) + 1;
    }
}
