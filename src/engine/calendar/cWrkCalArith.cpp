// Date arithmetic of working time. Every walk steps whole dates through a WrkCalCursor, jumps
// whole weeks between exception days where the answer allows it, and is bounded by
// cWrkCal::kMaxIdleDays of dates without working time.
#include <algorithm>
#include <cmath>

#include "core/log/W_Bug.h"
#include "engine/calendar/WrkCalChain.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "engine/work/WorkContour.h"

namespace {

constexpr int64_t kDayMinutes = 1440;
// Day numbers a walk may reach: a Long, away from NilL.
constexpr int64_t kFirstDay = -int64_t(MaxL) + 2;
constexpr int64_t kLastDay = int64_t(MaxL) - 1;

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

bool Refused(const char* operation, Double minutes) {
    if (std::isfinite(minutes) && std::fabs(minutes) <= Double(cWrkCal::kMaxDurationMinutes)) return false;
    W_Bug((std::string("cWrkCal::") + operation + ": duration beyond 100 years refused").c_str());
    return true;
}

// Forward search for working time; false (moment unchanged) when there is none in reach.
bool SnapForward(const WrkCalChain& chain, rMoment& m) {
    WrkCalCursor cur(chain, false);
    cur.seek(m.day);
    int64_t day = m.day;
    Int minute = m.minute;
    for (;;) {
        const rWrkDay& d = cur.at(Long(day));
        if (cur.lastTotal() > 0)
            for (Int k = 0; k < rWrkDay::kMaxShifts && d.shifts[k].isSet(); ++k) {
                if (minute < d.shifts[k].start) {
                    m = rMoment(Long(day), d.shifts[k].start);
                    return true;
                }
                if (minute <= d.shifts[k].finish) {
                    m = rMoment(Long(day), minute);
                    return true;
                }
            }
        int64_t next = day + 1;
        if (chain.weekTotal() <= 0 && !cur.isSpecial(Long(next))) next = cur.nextSpecial();
        if (next - m.day > cWrkCal::kMaxIdleDays || next > kLastDay) return false;
        day = next;
        minute = 0;
    }
}

// Backward search; a previous date is entered at minute 1440, so a shift that ends at 24:00
// keeps its last minute.
bool SnapBackward(const WrkCalChain& chain, rMoment& m) {
    WrkCalCursor cur(chain, true);
    cur.seek(m.day);
    int64_t day = m.day;
    Int minute = m.minute;
    for (;;) {
        const rWrkDay& d = cur.at(Long(day));
        if (cur.lastTotal() > 0)
            for (Int k = Int(d.getShiftCount() - 1); k >= 0; --k) {
                if (minute > d.shifts[k].finish) {
                    m = rMoment(Long(day), d.shifts[k].finish);
                    return true;
                }
                if (minute >= d.shifts[k].start) {
                    m = rMoment(Long(day), minute);
                    return true;
                }
            }
        int64_t prev = day - 1;
        if (chain.weekTotal() <= 0 && !cur.isSpecial(Long(prev))) prev = cur.nextSpecial();
        if (m.day - prev > cWrkCal::kMaxIdleDays || prev < kFirstDay) return false;
        day = prev;
        minute = Int(kDayMinutes);
    }
}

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
        if (special - d >= 7) result = std::max<int64_t>(result, weekMax);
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
    if (!SnapForward(WrkCalChain(*this), moment)) LogNoWorkingTime("snapDateForward", moment.day);
}

void cWrkCal::snapDateBackward(rMoment& moment) const {
    if (moment.isEmpty()) return;
    if (!SnapBackward(WrkCalChain(*this), moment)) LogNoWorkingTime("snapDateBackward", moment.day);
}

bool cWrkCal::isWorkTime(const rMoment& moment) const {
    if (moment.isEmpty()) return false;
    return IsWorkMinute(getDayFromDayNum(moment.day, true), moment.minute);
}

bool cWrkCal::snapEdgeForward(rMoment& moment) const {
    if (moment.isEmpty()) return false;
    const rMoment t = FromAbs(Abs(moment) + 1, false);
    rMoment u = t;
    if (!SnapForward(WrkCalChain(*this), u) || Abs(u) == Abs(t)) return false;
    moment = u;
    return true;
}

bool cWrkCal::snapEdgeBackward(rMoment& moment) const {
    if (moment.isEmpty()) return false;
    const rMoment t = FromAbs(Abs(moment) - 1, false);
    rMoment u = t;
    if (!SnapBackward(WrkCalChain(*this), u) || Abs(u) == Abs(t)) return false;
    moment = u;
    return true;
}

void cWrkCal::snapEdge(const rMoment& from, rMoment& to) const {
    if (from.isEmpty() || to.isEmpty()) return;
    const WrkCalChain chain(*this);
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
    if (fromStart && toFinish) snapEdgeForward(to);
    else if (fromFinish && toStart) snapEdgeBackward(to);
}

void cWrkCal::snapClosestDate(rMoment& moment, Int tenths) const {
    if (moment.isEmpty() || isWorkTime(moment)) return;
    const WrkCalChain chain(*this);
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

bool cWrkCal::finishFromStart(const rMoment& start, int64_t n, rMoment& finish) const {
    if (n < 0) return startFromFinish(start, -n, finish);
    if (n == 0) {
        finish = start;
        return true;
    }
    if (start.isEmpty() || Refused("finishFromStart", Double(n))) {
        finish.clear();
        return false;
    }
    const WrkCalChain chain(*this);
    const int64_t weekTotal = chain.weekTotal();
    WrkCalCursor cur(chain, false);
    cur.seek(start.day);
    int64_t day = start.day, lastWork = day;
    const rWrkDay* d = &cur.at(start.day);
    int64_t w = d->getTotalWork(start.minute, kDayMinutes);
    while (w < n) {
        int64_t next = day + 1;
        if (!cur.isSpecial(Long(next))) {
            if (weekTotal > 0) {
                const int64_t weeks = std::min((n - w - 1) / weekTotal, (cur.nextSpecial() - next) / 7);
                if (weeks > 0) {
                    w += weeks * weekTotal;
                    next += 7 * weeks;
                    lastWork = next - 1;
                }
            } else {
                next = cur.nextSpecial();
            }
        }
        if (next - lastWork > kMaxIdleDays || next > kLastDay) {
            LogNoWorkingTime("calculateFinishDate", start.day);
            finish.clear();
            return false;
        }
        day = next;
        d = &cur.at(Long(day));
        if (cur.lastTotal() != 0) {
            w += cur.lastTotal();
            lastWork = day;
        }
    }
    for (Int k = Int(d->getShiftCount() - 1); k >= 0; --k) {
        const int64_t w2 = w - d->shifts[k].length();
        if (w2 < n) {
            finish = rMoment(Long(day), Int(d->shifts[k].finish - (w - n)));
            return true;
        }
        w = w2;
    }
    finish = rMoment(Long(day), d->getShiftCount() ? d->shifts[0].start : start.minute);
    return true;
}

bool cWrkCal::startFromFinish(const rMoment& finish, int64_t n, rMoment& start) const {
    if (n < 0) return finishFromStart(finish, -n, start);
    if (n == 0) {
        start = finish;
        return true;
    }
    if (finish.isEmpty() || Refused("startFromFinish", Double(n))) {
        start.clear();
        return false;
    }
    const WrkCalChain chain(*this);
    const int64_t weekTotal = chain.weekTotal();
    WrkCalCursor cur(chain, true);
    cur.seek(finish.day);
    int64_t day = finish.day, lastWork = day;
    const rWrkDay* d = &cur.at(finish.day);
    int64_t w = d->getTotalWork(0, finish.minute);
    while (w < n) {
        int64_t prev = day - 1;
        if (!cur.isSpecial(Long(prev))) {
            if (weekTotal > 0) {
                const int64_t weeks = std::min((n - w - 1) / weekTotal, (prev - cur.nextSpecial()) / 7);
                if (weeks > 0) {
                    w += weeks * weekTotal;
                    prev -= 7 * weeks;
                    lastWork = prev + 1;
                }
            } else {
                prev = cur.nextSpecial();
            }
        }
        if (lastWork - prev > kMaxIdleDays || prev < kFirstDay) {
            LogNoWorkingTime("calculateStartDate", finish.day);
            start.clear();
            return false;
        }
        day = prev;
        d = &cur.at(Long(day));
        if (cur.lastTotal() != 0) {
            w += cur.lastTotal();
            lastWork = day;
        }
    }
    const Int count = d->getShiftCount();
    for (Int k = 0; k < count; ++k) {
        const int64_t w2 = w - d->shifts[k].length();
        if (w2 < n) {
            start = rMoment(Long(day), Int(d->shifts[k].start + (w - n)));
            return true;
        }
        w = w2;
    }
    start = rMoment(Long(day), count ? d->shifts[count - 1].finish : finish.minute);
    return true;
}

void cWrkCal::calculateFinishDate(const rMoment& start, Double amount, rMoment& finish, Long unit) const {
    const Double minutes = UnitsManager(mDocument).getMinutesFromUnits(amount, unit);
    if (!IS_NilD(minutes) && Refused("calculateFinishDate", minutes)) {
        finish.clear();
        return;
    }
    const int64_t n = IS_NilD(minutes) ? 0 : std::llrint(minutes);
    finishFromStart(start, n, finish);
}

void cWrkCal::calculateStartDate(const rMoment& finish, Double amount, rMoment& start, Long unit) const {
    const Double minutes = UnitsManager(mDocument).getMinutesFromUnits(amount, unit);
    if (!IS_NilD(minutes) && Refused("calculateStartDate", minutes)) {
        start.clear();
        return;
    }
    const int64_t n = IS_NilD(minutes) ? 0 : std::llrint(minutes);
    startFromFinish(finish, n, start);
}

void cWrkCal::calculateDateShift(const rMoment& from, Double amount, rMoment& to, Long unit) const {
    const rMoment f = from;
    to = f;
    if (amount == 0.0) return;
    if (amount > 0.0) calculateFinishDate(f, amount, to, unit);
    else calculateStartDate(f, -amount, to, unit);
    snapEdge(f, to);
}

int64_t cWrkCal::workMinutesBetween(const rMoment& first, const rMoment& second) const {
    if (first.isEmpty() || second.isEmpty() || Abs(first) == Abs(second)) return 0;
    const bool reversed = Abs(first) > Abs(second);
    const rMoment& a = reversed ? second : first;
    const rMoment& b = reversed ? first : second;
    const WrkCalChain chain(*this);
    int64_t minutes;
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
    const Double units = UnitsManager(mDocument).getUnitsFromMinutes(Double(minutes < 0 ? -minutes : minutes), unit);
    result = minutes < 0 && !IS_NilD(units) ? -units : units;
}

void cWrkCal::calculateStandardAvailableMinutes(const rMoment& from, const rMoment& to, Int period,
                                                Long& minutes) const {
    minutes = ClampLong(AvailableMinutes(WrkCalChain(*this), from, to, period, Available::kStandard));
}

void cWrkCal::calculateAvailableMinutes(const rMoment& from, const rMoment& to, Int period, Long& minutes) const {
    minutes = ClampLong(AvailableMinutes(WrkCalChain(*this), from, to, period, Available::kAll));
}

void cWrkCal::calculateMaxAvailableMinutes(const rMoment& from, const rMoment& to, Int period,
                                           Double& minutes) const {
    minutes = Double(AvailableMinutes(WrkCalChain(*this), from, to, period, Available::kMax));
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
    if (Refused("scheduleWorkFromStart", table.back().getFinishDurationMinute())) return;
    const WrkCalChain chain(*this);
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
        if (day - lastWork > kMaxIdleDays || day > kLastDay) {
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
        if (chain.weekTotal() <= 0 && !cur.isSpecial(Long(day + 1)) && cur.nextSpecial() != WrkCalCursor::kNone)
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
    const Double D = table.back().getFinishDurationMinute();
    if (Refused("scheduleWorkFromFinish", D)) return;
    const WrkCalChain chain(*this);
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
        if (lastWork - day > kMaxIdleDays || day < kFirstDay) {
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
        if (chain.weekTotal() <= 0 && !cur.isSpecial(Long(day - 1)) && cur.nextSpecial() != -WrkCalCursor::kNone)
            day = std::max<int64_t>(cur.nextSpecial(), lastWork - kMaxIdleDays - 1) + 1;
    }
}
