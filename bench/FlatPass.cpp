/*
 * Schedules a network held in flat arrays, with every date as an offset in working minutes from
 * the project start. FlatNetwork_FromDocument copies tasks, links, calendar and rows out of a
 * document; FlatPass then works on those arrays alone. Early dates give the project finish, from
 * which the late dates are counted back, and floats, chains and row totals follow from both.
 * Offsets become days and minutes only at the end, through At. Tasks must be ordered so that
 * predecessors have lower indexes, since each pass reads dates that it has already settled.
 */
#include "FlatPass.h"

#include <algorithm>
#include <climits>

#include "core/date/rMoment.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Each day takes 2 * kShifts entries in dayShifts, so the code that fills the table and the code
// that reads it must agree on this number.
constexpr int kShifts = 4;

// The earliest start of a successor that a link allows, given the successor's duration.
inline int32_t Bound(uint8_t type, int32_t lag, int32_t predStart, int32_t predFinish, int32_t duration) {
    switch (type) {
    case kLink_StartToStart:
        return predStart + lag;
    case kLink_FinishToFinish:
        // The link limits the finish, so the duration is taken off: predecessor finish 960, lag 60
        // and duration 480 allow a start from 540.
        return predFinish + lag - duration;
    case kLink_StartToFinish:
        return predStart + lag - duration;
    default:
        return predFinish + lag;
    }
}

// The latest finish of a predecessor that a link allows, given the predecessor's duration.
inline int32_t BackBound(uint8_t type, int32_t lag, int32_t succStart, int32_t succFinish, int32_t duration) {
    switch (type) {
    case kLink_StartToStart:
        // Bound solved for the other end: a successor start of 480 with lag 60 lets the
        // predecessor start by 420, so with duration 240 it finishes by 660.
        return succStart - lag + duration;
    case kLink_FinishToFinish:
        return succFinish - lag;
    case kLink_StartToFinish:
        return succFinish - lag + duration;
    default:
        return succStart - lag;
    }
}

// A start lies in the first day with working time after it, a finish in the last day with
// working time before it.
FlatMoment At(const FlatNetwork& net, int32_t w, bool finish) {
    if (w < 0) w = 0;
    const auto& before = net.dayBefore;
    size_t d;
    // An offset on a day boundary has two readings. With dayBefore 0, 480, 480, 960, offset 480 as
    // a finish gives day 0, the day that completes it; as a start it gives day 2, skipping day 1,
    // which has no work. Offset 0 is read as a start even for a finish.
    if (finish && w > 0) {
        d = size_t(std::lower_bound(before.begin(), before.end(), w) - before.begin());
        d = d == 0 ? 0 : d - 1;
    } else {
        d = size_t(std::upper_bound(before.begin(), before.end(), w) - before.begin());
        d = d == 0 ? 0 : d - 1;
    }
    // The last entry of dayBefore is a closing total without shifts of its own, so the day stops
    // one short of it. The table must hold at least two entries.
    if (d + 1 >= before.size()) d = before.size() - 2;
    int32_t rest = w - before[d];
    const int16_t* shifts = &net.dayShifts[d * 2 * kShifts];
    Int minute = shifts[0];
    for (int k = 0; k < kShifts; ++k) {
        const int32_t length = shifts[2 * k + 1] - shifts[2 * k];
        if (length <= 0) break;
        // The same choice within a day: with shifts 480–720 and 780–1020 and 240 minutes to place,
        // a finish falls on 720 and a start moves on to 780.
        if (rest < length || (finish && rest == length)) {
            minute = Int(shifts[2 * k] + rest);
            break;
        }
        rest -= length;
        minute = shifts[2 * k + 1];
    }
    return FlatMoment{net.firstDay + Long(d), minute};
}

// Totals of the rows below a summary. The extreme initial values let the first add or merge set
// every bound, and any tells an empty total from a real one.
struct RollUp {
    int32_t start = INT32_MAX, finish = INT32_MIN, lateStart = INT32_MAX, lateFinish = INT32_MIN;
    double work = 0, done = 0;
    bool any = false;

    void add(int32_t s, int32_t f, int32_t ls, int32_t lf, double minutes, double percent) {
        start = std::min(start, s);
        finish = std::max(finish, f);
        lateStart = std::min(lateStart, ls);
        lateFinish = std::max(lateFinish, lf);
        work += minutes;
        done += minutes * percent;
        any = true;
    }
};

}  // namespace

void FlatPass(const FlatNetwork& net, FlatResult& out) {
    const size_t n = net.duration.size();
    out.earlyStart.resize(n);
    out.earlyFinish.resize(n);
    out.lateStart.resize(n);
    out.lateFinish.resize(n);
    out.totalFloat.resize(n);
    out.freeFloat.resize(n);
    out.critical.resize(n);
    int32_t* es = out.earlyStart.data();
    int32_t* ef = out.earlyFinish.data();
    int32_t* ls = out.lateStart.data();
    int32_t* lf = out.lateFinish.data();

    // Forward: every predecessor comes earlier in task order.
    int32_t projectFinish = 0;
    for (size_t i = 0; i < n; ++i) {
        const int32_t d = net.duration[i];
        int32_t start = 0;
        // A constraint can only push the start later; links below may push it further.
        if (net.constraint[i] == 3) start = std::max(start, net.constraintAt[i]);
        for (int32_t k = net.predFirst[i]; k < net.predFirst[i + 1]; ++k) {
            const int32_t p = net.predTask[size_t(k)];
            start = std::max(start, Bound(net.predType[size_t(k)], net.predLag[size_t(k)], es[p], ef[p], d));
        }
        es[i] = start;
        ef[i] = start + d;
        projectFinish = std::max(projectFinish, ef[i]);
    }
    // Backward.
    for (size_t i = n; i-- > 0;) {
        const int32_t d = net.duration[i];
        // Descending order has already settled the late dates of every successor; a task without
        // successors may run to the project finish.
        int32_t finish = projectFinish;
        // This can put the late finish before the early finish, which makes the total float
        // negative; the critical test below includes that case.
        if (net.constraint[i] == 6) finish = std::min(finish, net.constraintAt[i]);
        for (int32_t k = net.succFirst[i]; k < net.succFirst[i + 1]; ++k) {
            const int32_t s = net.succTask[size_t(k)];
            finish =
                std::min(finish, BackBound(net.succType[size_t(k)], net.succLag[size_t(k)], ls[s], lf[s], d));
        }
        lf[i] = finish;
        ls[i] = finish - d;
    }
    // Floats; a task as late as possible takes its late dates.
    for (size_t i = 0; i < n; ++i) {
        const int32_t d = net.duration[i];
        // Free float is the smallest gap to a successor's early start. A task finishing at 480,
        // with its only finish-to-start successor at 960 and the project finish at 2400, gets
        // min(1920, 480) = 480.
        int32_t free = projectFinish - ef[i];
        for (int32_t k = net.succFirst[i]; k < net.succFirst[i + 1]; ++k) {
            const int32_t s = net.succTask[size_t(k)];
            const int32_t bound =
                Bound(net.succType[size_t(k)], net.succLag[size_t(k)], es[i], ef[i], net.duration[size_t(s)]);
            free = std::min(free, es[s] - bound);
        }
        out.freeFloat[i] = std::max(free, 0);
        out.totalFloat[i] = ls[i] - es[i];
        out.critical[i] = out.totalFloat[i] <= 0;
        // Moving the task only at its own turn matters: tasks with lower indexes have by then
        // measured their free float against its early start. Its total float and critical flag
        // keep their values from before the move.
        if (net.constraint[i] == 2 && out.totalFloat[i] > 0) {
            es[i] = ls[i];
            ef[i] = ls[i] + d;
        }
    }
    // Critical chains along the links that drive with no slack.
    out.chainTask.clear();
    out.chainFirst.clear();
    std::vector<uint8_t> taken(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!out.critical[i] || taken[i]) continue;
        // A chain begins at a critical task that no critical predecessor drives, that is, none
        // whose link bound equals the task's start.
        bool driven = false;
        for (int32_t k = net.predFirst[i]; k < net.predFirst[i + 1] && !driven; ++k) {
            const int32_t p = net.predTask[size_t(k)];
            driven = out.critical[size_t(p)] && Bound(net.predType[size_t(k)], net.predLag[size_t(k)], es[p],
                                                      ef[p], net.duration[i]) == es[i];
        }
        if (driven) continue;
        out.chainFirst.push_back(int32_t(out.chainTask.size()));
        // Follows the first critical successor in link order that is driven and not yet taken,
        // until none is left and next stays -1. The taken marks keep a task from appearing in two
        // chains.
        for (int32_t t = int32_t(i); t >= 0;) {
            taken[size_t(t)] = 1;
            out.chainTask.push_back(t);
            int32_t next = -1;
            for (int32_t k = net.succFirst[size_t(t)]; k < net.succFirst[size_t(t) + 1]; ++k) {
                const int32_t s = net.succTask[size_t(k)];
                if (taken[size_t(s)] || !out.critical[size_t(s)]) continue;
                if (Bound(net.succType[size_t(k)], net.succLag[size_t(k)], es[t], ef[t],
                          net.duration[size_t(s)]) == es[s]) {
                    next = s;
                    break;
                }
            }
            t = next;
        }
    }
    // Moments.
    out.earlyStartAt.resize(n);
    out.earlyFinishAt.resize(n);
    out.lateStartAt.resize(n);
    out.lateFinishAt.resize(n);
    for (size_t i = 0; i < n; ++i) {
        out.earlyStartAt[i] = At(net, es[i], false);
        out.earlyFinishAt[i] = At(net, ef[i], true);
        out.lateStartAt[i] = At(net, ls[i], false);
        out.lateFinishAt[i] = At(net, lf[i], true);
    }
    // Roll-ups: a row's children are the deeper rows below it up to the next row of its level
    // or less.
    const size_t rows = net.rowLevel.size();
    out.rowStart.resize(rows);
    out.rowFinish.resize(rows);
    out.rowLateStart.resize(rows);
    out.rowLateFinish.resize(rows);
    out.rowDuration.resize(rows);
    out.rowPercent.resize(rows);
    struct Open {
        size_t row;
        uint8_t level;
        RollUp sum;
    };
    // Holds the open rows from the outermost inwards, with levels strictly rising.
    std::vector<Open> stack;
    // Settles a finished row and merges it into its parent. The row must already be popped, so
    // that the top of the stack is the parent.
    auto close = [&](Open& o) {
        RollUp own = o.sum;
        const int32_t t = net.rowTask[o.row];
        // A row's own task counts only when no deeper row supplied dates; otherwise the children
        // decide.
        if (!own.any && t >= 0) {
            const size_t i = size_t(t);
            own.add(es[i], ef[i], ls[i], lf[i], net.duration[i], net.percent[i]);
        }
        if (!own.any) return;
        out.rowStart[o.row] = At(net, own.start, false);
        out.rowFinish[o.row] = At(net, own.finish, true);
        out.rowLateStart[o.row] = At(net, own.lateStart, false);
        out.rowLateFinish[o.row] = At(net, own.lateFinish, true);
        // The span from first start to last finish, not a sum: children at 0–480 and 960–1440 give
        // 1440.
        out.rowDuration[o.row] = own.finish - own.start;
        // Weighted by duration: 480 minutes at 100 and 1440 minutes at 0 give 25.
        out.rowPercent[o.row] = own.work > 0 ? own.done / own.work : 0;
        if (!stack.empty()) {
            RollUp& parent = stack.back().sum;
            parent.start = std::min(parent.start, own.start);
            parent.finish = std::max(parent.finish, own.finish);
            parent.lateStart = std::min(parent.lateStart, own.lateStart);
            parent.lateFinish = std::max(parent.lateFinish, own.lateFinish);
            parent.work += own.work;
            parent.done += own.done;
            parent.any = true;
        }
    };
    for (size_t r = 0; r < rows; ++r) {
        // For levels 1, 2, 2, 1 the third row closes the second into the first, and the fourth
        // closes the third and then the first.
        while (!stack.empty() && stack.back().level >= net.rowLevel[r]) {
            Open o = stack.back();
            stack.pop_back();
            close(o);
        }
        stack.push_back(Open{r, net.rowLevel[r], RollUp{}});
    }
    while (!stack.empty()) {
        Open o = stack.back();
        stack.pop_back();
        close(o);
    }
}

FlatNetwork FlatNetwork_FromDocument(cVPlnDB& doc, cVPlnSRpt& view, Long bars) {
    FlatNetwork net;
    const size_t n = size_t(bars);
    constexpr double kMinutesPerDay = 480;
    net.duration.resize(n);
    net.constraint.resize(n);
    net.constraintAt.resize(n);
    net.percent.resize(n);
    net.predFirst.assign(n + 1, 0);
    net.succFirst.assign(n + 1, 0);
    rMoment projectStart;
    doc.getProjectStartMoment(kThisFileGUID, projectStart);
    net.firstDay = projectStart.day;
    cWrkCal* calendar = doc.getProjectWorkCalendar(kThisFileGUID);

    std::vector<rMoment> constraintMoments(n);
    // The sum of all durations and positive lags is as far as links alone can push a date, so it
    // sets how many days the calendar table needs.
    int64_t horizon = 0;
    for (size_t i = 0; i < n; ++i) {
        const UInt bar = UInt(i + 1);
        Double days = 0;
        doc.getRevisedDuration(bar, days);
        net.duration[i] = days == NilD ? 0 : int32_t(days * kMinutesPerDay);
        net.constraint[i] = uint8_t(doc.getConstraintType(bar));
        doc.getConstraintMoment(bar, constraintMoments[i]);
        Double percent = 0;
        doc.getPercentComplete(bar, percent);
        net.percent[i] = percent == NilD ? 0 : percent;
        horizon += net.duration[i];
        PredecessorsTable preds;
        doc.getPredecessorsTable(bar, preds);
        for (Long k = 1; k <= preds.mNumLines; ++k) {
            const rPredLinkTL l = preds.Line(k);
            // Links to bars outside the copied range are dropped, as their index would fall
            // outside the task arrays.
            if (l.id < 1 || l.id > bars) continue;
            net.predTask.push_back(int32_t(l.id - 1));
            net.predType.push_back(uint8_t(l.link.type));
            net.predLag.push_back(l.link.lag);
            horizon += std::max<Long>(l.link.lag, 0);
        }
        net.predFirst[i + 1] = int32_t(net.predTask.size());
    }
    // The same links by predecessor.
    std::vector<int32_t> count(n + 1, 0);
    // Counting sort by predecessor: for three tasks and predTask 0, 0, 1 the counts are 2, 1, 0
    // and succFirst becomes 0, 2, 3, 3.
    for (int32_t p : net.predTask) ++count[size_t(p) + 1];
    for (size_t i = 0; i < n; ++i) net.succFirst[i + 1] = net.succFirst[i] + count[i + 1];
    net.succTask.resize(net.predTask.size());
    net.succType.resize(net.predTask.size());
    net.succLag.resize(net.predTask.size());
    // The next free slot of each predecessor's list, in a copy so that succFirst keeps the list
    // starts.
    std::vector<int32_t> at(net.succFirst.begin(), net.succFirst.end() - 1);
    for (size_t s = 0; s < n; ++s)
        for (int32_t k = net.predFirst[s]; k < net.predFirst[s + 1]; ++k) {
            const size_t p = size_t(net.predTask[size_t(k)]);
            const size_t j = size_t(at[p]++);
            net.succTask[j] = int32_t(s);
            net.succType[j] = net.predType[size_t(k)];
            net.succLag[j] = net.predLag[size_t(k)];
        }

    // Days until every date fits, with room for the constraints.
    Long lastConstraintDay = net.firstDay;
    for (const rMoment& m : constraintMoments)
        if (!m.isEmpty()) lastConstraintDay = std::max(lastConstraintDay, m.day);
    int32_t before = 0;
    for (Long day = net.firstDay; before <= horizon + 480 || day <= lastConstraintDay + 1; ++day) {
        net.dayBefore.push_back(before);
        const rWrkDay* wd = calendar ? &calendar->getDayFromDayNum(day, true) : nullptr;
        for (int k = 0; k < kShifts; ++k) {
            const bool set = wd && k < rWrkDay::kMaxShifts && wd->shifts[k].isSet();
            net.dayShifts.push_back(set ? wd->shifts[k].start : 0);
            net.dayShifts.push_back(set ? wd->shifts[k].finish : 0);
            if (set) before += wd->shifts[k].length();
        }
        // A calendar without working time would never reach the horizon.
        if (day > net.firstDay + 400000) break;
    }
    net.dayBefore.push_back(before);
    // Offsets count from the project start, not from its day's midnight.
    const int32_t startOffset =
        calendar
            ? int32_t(calendar->getDayFromDayNum(net.firstDay, true).getTotalWork(0, projectStart.minute))
            : 0;
    // With a start at minute 600 in a shift from 480, the first day becomes -120; At then places
    // offset 0 120 minutes into the shift, at 600 again.
    for (int32_t& b : net.dayBefore) b -= startOffset;
    for (size_t i = 0; i < n; ++i) {
        const rMoment& m = constraintMoments[i];
        if (m.isEmpty() || m.day < net.firstDay) continue;
        const size_t d = size_t(m.day - net.firstDay);
        if (d >= net.dayBefore.size()) continue;
        // Needs the shifted dayBefore: in that example, minute 660 on the first day gives -120 +
        // 180 = 60.
        net.constraintAt[i] =
            net.dayBefore[d] +
            int32_t(calendar ? calendar->getDayFromDayNum(m.day, true).getTotalWork(0, m.minute) : 0);
    }

    for (Long line = 1; line <= view.lineCount(); ++line) {
        const UInt activity = view.lineRecord(line);
        net.rowLevel.push_back(uint8_t(std::clamp<Int>(doc.VPlnDB_Activity_Level(activity), 1, 255)));
        // Relies on bar n lying on activity n; an activity numbered above bars is taken for a
        // summary row.
        net.rowTask.push_back(activity >= 1 && activity <= bars ? int32_t(activity - 1) : -1);
    }
    return net;
}
