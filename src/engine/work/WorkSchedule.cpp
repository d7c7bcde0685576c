/*
 * Holds work as a table of pieces in absolute minutes and answers questions about it by walking
 * that table from front to back. The schedule methods have the calendar lay a contour out as
 * pieces, and either take these as the table or merge them into it through scheduleMoreWork, which
 * walks two lists side by side. setMergedWork instead builds the table from many lists in one
 * sweep over their starts and finishes. The walks count on pieces in date order, so read and both
 * merges check their input with isWalkable first. A piece of effort 0 takes up time on the dates
 * but adds no working time.
 */
#include "engine/work/WorkSchedule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"

namespace {

// Divides the bytes left in read, so that a count the stream cannot hold is refused before memory
// is reserved for it.
constexpr Long kStoredRangeBytes = 30;
// Absolute minutes whose day still fits a moment.
constexpr Double kMaxAbsoluteMinutes = Double(MaxL) * 1440;

rMoment MomentOf(Double minutes) {
    rMoment m;
    m.set(minutes);
    return m;
}

}  // namespace

// Stored form, writer's byte order: Int version 1, Long number of pieces n, then n pieces
// (WorkRange, 30 bytes each).
Int WorkSchedule::write(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (!err) err = stream->RWBf_Apnd_Long(Long(mTable.size()));
    for (const WorkRange& r : mTable) {
        if (err) break;
        err = r.write(stream);
    }
    return err;
}

Int WorkSchedule::read(cRWBf* stream) {
    mTable.clear();
    Int version = 0;
    Long n = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (!err) err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // With 90 bytes left at most 3 pieces are accepted; a count of 4 or a negative one is refused.
    if (n < 0 || n > stream->RWBf_Bytes_Left() / kStoredRangeBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mTable.reserve(size_t(n));
    for (Long i = 0; i < n; ++i) {
        WorkRange r(0.0, 0.0, 1.0, NilL);
        // A piece that fails to read empties the table again, so a caller sees the whole stored
        // schedule or none of it.
        if ((err = r.read(stream))) {
            mTable.clear();
            return err;
        }
        mTable.push_back(r);
    }
    // Damaged pieces would keep the merge of a resource's load from ever finishing.
    if (!isWalkable(mTable)) {
        mTable.clear();
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    return 0;
}

// Compares each piece with its predecessor, then checks the totals. Pieces may touch, leave a gap
// or have no length, but may not overlap or run backwards. An empty table passes.
bool WorkSchedule::isWalkable(const WorkRangeTable& table) {
    const auto fits = [](Double m) { return std::isfinite(m) && std::fabs(m) <= kMaxAbsoluteMinutes; };
    Double working = 0.0;
    for (size_t i = 0; i < table.size(); ++i) {
        const WorkRange& r = table[i];
        const Double s = r.getStartDurationMinute(), f = r.getFinishDurationMinute();
        const Double e = r.getPercentEffort();
        // The effort needs its own finite test: a NaN compares false with everything, so e < 0.0
        // alone would let it through.
        if (!fits(s) || !fits(f) || !(s <= f) || !std::isfinite(e) || e < 0.0) return false;
        if (i > 0 && s < table[i - 1].getFinishDurationMinute()) return false;
        // Pieces of effort 0 stay out of the working total and count only in the span from first
        // start to last finish, which has its own limit.
        if (e > 0.0) working += f - s;
    }
    if (table.empty()) return true;
    const Double span = table.back().getFinishDurationMinute() - table.front().getStartDurationMinute();
    return working <= Double(cWrkCal::kMaxDurationMinutes) && span <= Double(cWrkCal::kMaxWalkDays) * 1440;
}

void WorkSchedule::getStartDate(rMoment& start) const {
    start.clear();
    if (!mTable.empty()) start.set(mTable.front().getStartDurationMinute());
}

void WorkSchedule::getFinishDate(rMoment& finish) const {
    finish.clear();
    if (mTable.empty()) return;
    finish.set(mTable.back().getFinishDurationMinute());
    if (!finish.isEmpty() && finish.minute == 0) finish = rMoment(finish.day - 1, 1440);
}

Double WorkSchedule::calculateDurationMinutes() const {
    Double sum = 0.0;
    for (const WorkRange& r : mTable)
        if (r.getPercentEffort() > 0.0) sum += r.getDurationMinutes();
    return sum;
}

// The pieces that [A, B] meets, in order: from the first that finishes after A to the first
// that finishes at or after B.
template <class F>
static Double SumOverSpan(const WorkRangeTable& table, Double A, Double B, F piece) {
    // A span that only touches the table's outer edge does not meet it: one starting exactly at
    // the last finish, or ending exactly at the first start, gives 0. This also covers the empty
    // table before front and back are used.
    if (table.empty() || table.front().getStartDurationMinute() >= B ||
        A >= table.back().getFinishDurationMinute())
        return 0.0;
    Double sum = 0.0;
    for (const WorkRange& r : table) {
        // A piece that finishes exactly at A lies outside. With pieces 0-60, 60-120 and 120-180
        // and the span 60 to 120, the first is skipped, the second is counted and the walk stops
        // there.
        if (!(r.getFinishDurationMinute() > A)) continue;
        sum += piece(r);
        if (r.getFinishDurationMinute() >= B) break;
    }
    return sum;
}

Double WorkSchedule::calculateDurationMinutes(const rMoment& a, const rMoment& b) const {
    const Double A = Double(a.get()), B = Double(b.get());
    return SumOverSpan(mTable, A, B, [A, B](const WorkRange& r) {
        if (!(r.getPercentEffort() > 0.0)) return 0.0;
        // The clamp matters when the table has a hole. With pieces 0-60 and 100-160 and the span
        // 30 to 80, the walk also visits the second piece, where 80 - 100 would otherwise take 20
        // minutes off the sum.
        return std::max(0.0,
                        std::min(B, r.getFinishDurationMinute()) - std::max(A, r.getStartDurationMinute()));
    });
}

Double WorkSchedule::calculateWorkMinutes(const rMoment& a, const rMoment& b) const {
    const Double A = Double(a.get()), B = Double(b.get());
    return SumOverSpan(mTable, A, B, [A, B](const WorkRange& r) { return r.calculateWorkMinutes(A, B); });
}

// Percent is measured in working minutes, not in effort: a piece at half effort counts with its
// full length. For pieces 480-720 and 780-1020 with a gap between them, 75 percent of 480 minutes
// is 360; the sum passes it at 480, so the answer is 1020 - 120 = 900. At exactly 50 percent the
// answer is 720, the end before the gap, not the start after it. When no piece has effort, the
// first start is given.
void WorkSchedule::calculateDateAtPercentComplete(Double percent, rMoment& moment) const {
    moment.clear();
    if (mTable.empty()) return;
    const Double target = percent * calculateDurationMinutes() / 100.0;
    Double answer = mTable.front().getStartDurationMinute(), sum = 0.0;
    for (const WorkRange& r : mTable) {
        if (r.getPercentEffort() == 0.0) continue;
        sum += r.getDurationMinutes();
        if (sum >= target) {
            answer = r.getFinishDurationMinute() - (sum - target);
            break;
        }
    }
    moment.set(answer);
}

// The old pieces go even when there is no calendar, which leaves the schedule empty; the two
// scheduleMoreWork variants below leave it as it was in that case.
void WorkSchedule::scheduleWorkFromStart(const WorkContour& contour, cWrkCal* calendar,
                                         const rMoment& start) {
    mTable.clear();
    if (calendar) calendar->scheduleWorkFromStart(start, contour, mTable);
}

void WorkSchedule::scheduleMoreWorkFromStart(const WorkContour& contour, cWrkCal* calendar,
                                             const rMoment& start) {
    // The new pieces go into a list of their own first, since the merge needs them apart from the
    // table they are added to.
    if (!calendar) return;
    WorkRangeTable list;
    calendar->scheduleWorkFromStart(start, contour, list);
    scheduleMoreWork(list);
}

void WorkSchedule::scheduleMoreWorkFromFinish(const WorkContour& contour, cWrkCal* calendar,
                                              const rMoment& finish) {
    if (!calendar) return;
    WorkRangeTable list;
    calendar->scheduleWorkFromFinish(finish, contour, list);
    scheduleMoreWork(list);
}

// Walks both tables with one index each and writes the result to out. p is the finish of the last
// piece written, and a step writes the stretch that follows it or moves past a used-up piece. The
// table is replaced only by the swap at the end, so the early returns that log a message leave the
// schedule unchanged.
void WorkSchedule::scheduleMoreWork(const WorkRangeTable& list) {
    if (list.empty()) return;
    // Each step below moves a list on or moves p forward only while both lists are in order,
    // finite and in reach; anything else could step for ever.
    if (!isWalkable(list) || !isWalkable(mTable)) {
        W_Bug("WorkSchedule::scheduleMoreWork: pieces out of order, not finite or beyond 500 years; nothing "
              "merged");
        return;
    }
    if (mTable.empty()) {
        mTable = list;
        return;
    }
    WorkRangeTable out;
    out.reserve(mTable.size() + list.size());
    size_t i = 0, j = 0;
    // A flag is needed because 0.0 is itself a possible minute and cannot mark p as unset.
    bool placed = false;
    Double p = 0.0;
    auto yield = [&](Double start, Double finish, Double effort, Long ordinal) {
        out.emplace_back(start, finish, effort, ordinal);
        p = finish;
    };
    // Walkable lists move on at least every third step; the bound only guards that promise.
    const size_t maxSteps = 4 * (mTable.size() + list.size()) + 4;
    for (size_t step = 0;; ++step) {
        const bool ownDone = i == mTable.size(), listDone = j == list.size();
        if (ownDone && listDone) break;
        if (step == maxSteps) {
            W_Bug("WorkSchedule::scheduleMoreWork: the merge stalled; nothing merged");
            return;
        }
        if (ownDone || listDone) {
            const WorkRange& r = ownDone ? list[j] : mTable[i];
            size_t& k = ownDone ? j : i;
            if (!placed) {
                p = r.getStartDurationMinute();
                placed = true;
            }
            // One list is used up, so the rest of the other is copied. A piece that began before p
            // was partly written already: only its remainder follows, without an ordinal, because
            // it is no longer the whole piece. If the piece starts later, the gap is written first
            // and the next step finds its start equal to p.
            if (r.getStartDurationMinute() <= p) {
                if (r.getFinishDurationMinute() >= p)
                    yield(p, r.getFinishDurationMinute(), r.getPercentEffort(),
                          r.getStartDurationMinute() == p ? r.getOrdinal() : NilL);
                ++k;
            } else {
                yield(p, r.getStartDurationMinute(), 0.0, NilL);
            }
            continue;
        }
        const WorkRange& a = mTable[i];
        const WorkRange& b = list[j];
        if (!placed) {
            p = std::min(a.getStartDurationMinute(), b.getStartDurationMinute());
            placed = true;
        }
        // The list's piece goes first when both start together.
        const bool listFirst = b.getStartDurationMinute() <= a.getStartDurationMinute();
        const WorkRange& F = listFirst ? b : a;
        const WorkRange& S = listFirst ? a : b;
        size_t& fk = listFirst ? j : i;
        // Neither list has a piece at p, so the gap becomes a piece of effort 0, which keeps the
        // result contiguous. The same pair is looked at again in the next step.
        if (F.getStartDurationMinute() > p) {
            yield(p, F.getStartDurationMinute(), 0.0, NilL);
            continue;
        }
        if (F.getFinishDurationMinute() <= S.getStartDurationMinute()) {
            yield(F.getStartDurationMinute(), F.getFinishDurationMinute(), F.getPercentEffort(),
                  F.getOrdinal());
            ++fk;
            continue;
        }
        const Double lo = std::max(F.getStartDurationMinute(), S.getStartDurationMinute());
        const Double hi = std::min(F.getFinishDurationMinute(), S.getFinishDurationMinute());
        // Cuts at the later start if p has not reached it, otherwise at the earlier finish. Take
        // 0-120 at effort 1 and 60-180 at 0.5: the first step ends at 60 with the first effort
        // alone, the second at 120 with both, 60 + 30 = 90 minutes of work over 60. The tail
        // 120-180 is then copied with effort 0.5.
        const Double end = (p != lo && lo <= hi && lo > p) ? lo : std::max(hi, p);
        const Double len = end - p;
        Double work = 0.0;
        // A piece adds work only if it has begun before the end of this stretch; one that starts
        // exactly at the end belongs to the next.
        if (F.getStartDurationMinute() < end) work += len * F.getPercentEffort();
        if (S.getStartDurationMinute() < end) work += len * S.getPercentEffort();
        const bool aEnds = a.getFinishDurationMinute() <= end, bEnds = b.getFinishDurationMinute() <= end;
        yield(p, end, WorkUtils::CalculateUtilization(work, len), NilL);
        // Both indexes move when both pieces finish at the same minute; otherwise the longer piece
        // stays for the next step.
        if (aEnds) ++i;
        if (bEnds) ++j;
        // Lists that are not contiguous could stall here; the first piece then gives way.
        if (!aEnds && !bEnds && len <= 0.0) ++fk;
    }
    mTable.swap(out);
}

// Turns each piece into an opening and a closing edge, sorts the edges by time and writes one
// piece between neighbouring instants. The table is cleared before the lists are read, so none of
// them may be this schedule's own table. The lists must stay unchanged during the call, because
// pieces points into them.
void WorkSchedule::setMergedWork(const std::vector<const WorkRangeTable*>& lists) {
    mTable.clear();
    std::vector<const WorkRange*> pieces;
    const WorkRangeTable* firstList = nullptr;
    for (const WorkRangeTable* list : lists) {
        if (!list || list->empty()) continue;
        if (!isWalkable(*list)) {
            W_Bug("WorkSchedule::setMergedWork: pieces out of order, not finite or beyond 500 years; list "
                  "left out");
            continue;
        }
        if (!firstList) firstList = list;
        // A piece of no length would open and close at the same instant and cover nothing, so it
        // is left out of the sweep.
        for (const WorkRange& r : *list)
            if (r.getFinishDurationMinute() > r.getStartDurationMinute()) pieces.push_back(&r);
    }
    if (pieces.empty()) {
        // Only pieces of no length: the first list stands, as the first merge would leave it.
        if (firstList) mTable = *firstList;
        return;
    }
    struct Edge {
        Double at;
        int64_t piece;
        bool opens;
    };
    std::vector<Edge> edges;
    edges.reserve(2 * pieces.size());
    for (size_t k = 0; k < pieces.size(); ++k) {
        edges.push_back({pieces[k]->getStartDurationMinute(), int64_t(k), true});
        edges.push_back({pieces[k]->getFinishDurationMinute(), int64_t(k), false});
    }
    // Edges at the same minute may come in any order, because the sweep applies all of them before
    // it writes a piece.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
    mTable.reserve(edges.size());
    // The pieces covering the span after the current edge: their count, their efforts' sum and
    // the sum of their numbers, which names the piece when only one covers it.
    int64_t count = 0, pieceSum = 0;
    long double effort = 0.0L;
    // With piece 0 as 0-120 at effort 1 and piece 1 as 60-180 at 0.5, the sweep writes 0-60 at 1,
    // 60-120 at 1.5 and 120-180 at 0.5. After minute 120 the count is 1 and pieceSum is 1, which
    // names piece 1.
    for (size_t e = 0; e < edges.size();) {
        const Double at = edges[e].at;
        for (; e < edges.size() && edges[e].at == at; ++e) {
            const WorkRange& r = *pieces[size_t(edges[e].piece)];
            const int sign = edges[e].opens ? 1 : -1;
            count += sign;
            pieceSum += sign * edges[e].piece;
            effort += sign * static_cast<long double>(r.getPercentEffort());
        }
        // Adding and subtracting efforts can leave a rounding remainder; where nothing is open the
        // sum starts again from exactly zero.
        if (count == 0) effort = 0.0L;
        if (e == edges.size()) break;
        const Double next = edges[e].at;
        // A lone piece gives its own effort instead of the running sum, so no rounding gets in.
        // Its ordinal is kept only on the stretch where the piece begins.
        if (count == 1) {
            const WorkRange& r = *pieces[size_t(pieceSum)];
            mTable.emplace_back(at, next, r.getPercentEffort(),
                                r.getStartDurationMinute() == at ? r.getOrdinal() : NilL);
        } else {
            mTable.emplace_back(at, next, count == 0 ? 0.0 : Double(effort), NilL);
        }
    }
}

Double WorkSchedule::calculateDurationMinutesForDates(const rMoment& a, const rMoment& b,
                                                      const cWrkCal* calendar) const {
    if (mTable.empty()) return 0.0;
    Double d = calculateDurationMinutes(a, b);
    if (calendar) {
        const Double A = Double(a.get()), B = Double(b.get());
        const Double S = mTable.front().getStartDurationMinute(), F = mTable.back().getFinishDurationMinute();
        Double units = 0.0;
        if (S > A) {
            calendar->calculateUnits(a, MomentOf(std::trunc(S)), units, UnitsManager::kWorkMinutes);
            d += units - (S - std::trunc(S));
        }
        if (B > F) {
            // The calendar is asked from the whole minute, so the fraction that the last piece
            // already covers is taken off again: with F at 1020.5 it counts from 1020 and 0.5 is
            // subtracted.
            calendar->calculateUnits(MomentOf(std::trunc(F)), b, units, UnitsManager::kWorkMinutes);
            d += units - (F - std::trunc(F));
        }
    }
    return d;
}

Double WorkSchedule::calculateWorkMinutesForDates(const WorkContour& contour, cWrkCal* calendar,
                                                  const rMoment& a, const rMoment& b) const {
    // A contour without effort gives no work however long the dates are, so the calendar is not
    // asked.
    if (contour.getPercentEffort() == 0.0) return 0.0;
    return contour.calculateWorkMinutesForDurationMinutes(calculateDurationMinutesForDates(a, b, calendar));
}

void WorkSchedule::setShorterDurationMinutes(Double d) {
    if (mTable.empty()) return;
    // A length of zero keeps one piece of no length at the old start, so the schedule still has a
    // start date, which an empty table would lose.
    if (d == 0.0) {
        const Double S = mTable.front().getStartDurationMinute();
        mTable.assign(1, WorkRange(S, S, 0.0, NilL));
        return;
    }
    WorkRangeTable out;
    Double sum = 0.0;
    for (const WorkRange& r : mTable) {
        if (r.getPercentEffort() > 0.0) sum += r.getDurationMinutes();
        WorkRange copy(r.getStartDurationMinute(), r.getFinishDurationMinute(), r.getPercentEffort(), NilL);
        // Only the piece in which the sum passes d is shortened. For 480-720, a gap to 780 and
        // 780-1020 with d = 360, the sum reaches 480 in the last piece and its finish moves from
        // 1020 to 900.
        if (sum - d > 0.0) copy.setFinishDurationMinute(copy.getFinishDurationMinute() - (sum - d));
        out.push_back(copy);
        // Stopping as soon as d is reached also drops a gap that follows, so the cut schedule ends
        // with work. If d exceeds the working time, all pieces stay, but without their ordinals.
        if (sum >= d) break;
    }
    mTable.swap(out);
}
