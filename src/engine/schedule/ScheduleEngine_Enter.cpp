// The last step of a pass: what was computed goes into the bars, each value only where it
// differs from the stored one (the critical flag is reported for every bar).
#include <bit>
#include <cmath>
#include <exception>
#include <new>
#include <optional>

#include "core/log/W_Bug.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/detail/WrkCalChain.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleCalculators.h"
#include "engine/schedule/ScheduleEngine.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/schedule/TaskModificationSet.h"
#include "engine/schedule/detail/ScheduleEngineTables.h"
#include "engine/summary/SummaryBarEngine.h"
#include "engine/units/UnitsManager.h"

namespace U = ScheduleEngineUtils;

namespace {

// Bar fields.
enum : Int {
    kSchedStart = 1,
    kSchedFinish = 3,
    kSchedDuration = 5,
    kRevisedStart = 6,
    kRevisedFinish = 8,
    kRevisedDuration = 10,
    kActualStart = 11,
    kActualFinish = 13,
    kActualDuration = 15,
    kEarlyStart = 29,
    kEarlyFinish = 31,
    kLateStart = 33,
    kLateFinish = 35,
    kFinishFloat = 40,
    kStartFloat = 41,
    kFreeFloat = 42,
    kTotalFloat = 43,
    kCritical = 44,
    kWork = 47,
};

using MomentGetter = void (IEngineDocument::*)(UInt, rMoment&) const;
using MomentSetter = Int (IEngineDocument::*)(UInt, const rMoment&);
using DoubleGetter = void (IEngineDocument::*)(UInt, Double&) const;
using DoubleSetter = Int (IEngineDocument::*)(UInt, Double);

bool SameDouble(Double a, Double b) { return a == b || (IS_NilD(a) && IS_NilD(b)); }

Long EnterClampLong(int64_t v) { return v > MaxL ? MaxL : v < -MaxL ? -MaxL : Long(v); }

}  // namespace

// The moments a pass writes to one bar. Where the document's fields keep their values apart,
// nothing the pass reads of the bar before its last moment is one of them: they are held back
// and stored in one call, in their order, before anything else is written. Else each is stored
// by its setter at once.
class BarMomentWrites {
public:
    BarMomentWrites(IEngineDocument* d, UInt bar, bool together)
        : mDocument(d), mBar(bar), mTogether(together) {}
    BarMomentWrites(const BarMomentWrites&) = delete;
    BarMomentWrites& operator=(const BarMomentWrites&) = delete;
    ~BarMomentWrites() {
        try {
            store();
        } catch (...) {
            W_Bug("ScheduleEngine: the moments held back for a bar were not stored", mBar);
        }
    }
    IEngineDocument* document() const { return mDocument; }
    UInt bar() const { return mBar; }
    void put(Int (IEngineDocument::*set)(UInt, const rMoment&), Int dateField, const rMoment& value) {
        if (!mTogether) {
            (mDocument->*set)(mBar, value);
            return;
        }
        if (mCount == kCapacity) store();
        new (&mPending.at[mCount++]) rBarMomentWrite{dateField, value};
    }
    void store() {
        if (mCount == 0) return;
        const Long count = mCount;
        mCount = 0;
        mDocument->setBarMoments(mBar, mPending.at, count);
    }

private:
    // The ten moment fields a pass writes.
    static constexpr Long kCapacity = 10;
    IEngineDocument* mDocument;
    UInt mBar;
    bool mTogether;
    Long mCount = 0;
    // Made as they are put: every bar of a pass makes one of these, many put nothing.
    union Pending {
        Pending() {}
        rBarMomentWrite at[kCapacity];
    } mPending;
};

TaskModificationSet::~TaskModificationSet() {
    try {
        reportAllModified();
    } catch (...) {
        W_Bug("TaskModificationSet: the fields of a bar left part way were not reported", mBar);
    }
}

void TaskModificationSet::addModified(Int field) {
    if (has(field) || field <= 0 || field >= 64) return;
    mFields |= uint64_t(1) << field;
    ++mReported;
    mPending[mPendingCount++] = field;
}

void TaskModificationSet::reportAllModified() {
    // Nothing reads the reports while a bar's values go in: one call for the bar.
    const Long count = mPendingCount;
    mPendingCount = 0;
    if (count && mSets) {
        for (Long i = 0; i < count; ++i) mSets->add(mPending[i], mBar);
    } else if (count) {
        mDocument->reportModifiedValues(mBar, mPending, count);
    }
}

ModifiedValueSets::~ModifiedValueSets() {
    try {
        report();
    } catch (...) {
        W_Bug("ModifiedValueSets: the fields of a pass left part way were not reported");
    }
}

void ModifiedValueSets::report() {
    for (Int field = 1; field < 64; ++field) {
        std::vector<uint64_t>& bars = mBars[field];
        if (bars.empty()) continue;
        const std::vector<uint64_t> taken = std::move(bars);
        bars.clear();
        mDocument->reportModifiedValueBits(UInt(field), taken.data(), Long(taken.size()));
    }
}

void TaskModificationSet::updateCalculationsForAllModified() {
    // Every bar of a pass comes here: its few fields are taken from the bits, lowest first.
    Int fields[64];
    Long count = 0;
    for (uint64_t bits = mFields; bits != 0; bits &= bits - 1) fields[count++] = Int(std::countr_zero(bits));
    if (count) mDocument->updateCalculationsForModifiedFields(mBar, fields, count);
}

namespace {

// U::Compare(a, b) == 0, here where the compiler sees it: every value of every bar comes here.
bool SameMomentKey(const rMoment& a, const rMoment& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty();
    return int64_t(a.day) * 1440 + a.minute == int64_t(b.day) * 1440 + b.minute;
}

// Stores a moment that differs from the stored one, reporting its date field when the day
// changes and its time field when the minute does. The stored moment after the call in out.
// The stored one is read unless the caller has it (known), which then differs.
[[gnu::noinline]] bool EnterMomentRead(BarMomentWrites& to, MomentGetter get, MomentSetter set, Int dateField,
                                       const rMoment& value, TaskModificationSet& mods, Long& writes,
                                       rMoment* out, const rMoment* known) {
    rMoment old;
    if (known)
        old = *known;
    else
        (to.document()->*get)(to.bar(), old);
    if (!known && U::Compare(old, value) == 0) {
        if (out) *out = old;
        return false;
    }
    to.put(set, dateField, value);
    ++writes;
    if (old.day != value.day) mods.addModified(dateField);
    if (old.minute != value.minute) mods.addModified(Int(dateField + 1));
    if (out) *out = value;
    return true;
}

// Most values of a pass are as stored: those are told apart without the call.
inline bool EnterMoment(BarMomentWrites& to, MomentGetter get, MomentSetter set, Int dateField,
                        const rMoment& value, TaskModificationSet& mods, Long& writes, rMoment* out = nullptr,
                        const rMoment* known = nullptr) {
    if (known && SameMomentKey(*known, value)) {
        if (out) *out = *known;
        return false;
    }
    return EnterMomentRead(to, get, set, dateField, value, mods, writes, out, known);
}

[[gnu::noinline]] void EnterDoubleRead(IEngineDocument* d, UInt bar, DoubleGetter get, DoubleSetter set,
                                       Int field, Double value, TaskModificationSet& mods, Long& writes,
                                       const Double* known) {
    Double old = NilD;
    if (known)
        old = *known;
    else
        (d->*get)(bar, old);
    if (SameDouble(old, value)) return;
    (d->*set)(bar, value);
    ++writes;
    mods.addModified(field);
}

inline void EnterDouble(IEngineDocument* d, UInt bar, DoubleGetter get, DoubleSetter set, Int field,
                        Double value, TaskModificationSet& mods, Long& writes,
                        const Double* known = nullptr) {
    if (known && SameDouble(*known, value)) return;
    EnterDoubleRead(d, bar, get, set, field, value, mods, writes, known);
}

}  // namespace

void ScheduleEngine::computeResults() {
    beginResults();
    const U::FloatDurationUnit unit(mDocument, mDurationUnits);
    for (size_t i = mTaskTable.size(); i-- > 0;) computeResultOf(i, unit);
}

void ScheduleEngine::beginResults() {
    mLinkDurations.assign(mSuccessors.size(), 0);
    mEntries.clear();
    mEntries.reserve(mTaskTable.size());
    mLinkEnds.clear();
    mLinkEnds.reserve(mTaskTable.size());
}

void ScheduleEngine::computeResultOf(size_t i, const U::FloatDurationUnit& unit) {
    // One sweep from the last task back: a task's successors lie after it, so their ends are
    // made by the time it reads them. Both tables hold the tasks from the last one (task i at
    // last - i), each made as the sweep reaches it.
    const size_t last = mTaskTable.size() - 1;
    const TaskInfo& task = mTaskTable[i];
    Entry& e = mEntries.emplace_back();
    e.start = task.alap ? task.lateStart : task.earlyStart;
    e.finish = task.alap ? task.lateFinish : task.earlyFinish;
    mLinkEnds.push_back({task.earlyStart, task.earlyFinish, e.start, e.finish, task.hasActualFinish});
    mCountedSpans.assign(size_t(task.successorCount), CountedSpan{});
    if (!task.alap) {
        // On a plain day index the working minutes between two moments are the difference of
        // their positions (WrkCalDayIndex::between counts the same): the task's own dates and
        // its successors' on the same index have theirs from the pass.
        const WrkCalDayIndex* plain = mPlainIndexes[i];
        auto position = [&](const rMoment& m, size_t t, const rMoment& es, const rMoment& ef, int64_t& at) {
            if (!InPlainReach(m)) return false;
            if (mPlainIndexes[t] == plain && m == ef)
                at = mEarlyPositions[t].finish;
            else if (mPlainIndexes[t] == plain && m == es)
                at = mEarlyPositions[t].start;
            else
                at = plain->position(m);
            return true;
        };
        auto minutesBetween = [&](const rMoment& from, const rMoment& to, size_t t, const rMoment& es,
                                  const rMoment& ef) -> int64_t {
            int64_t a = 0, b = 0;
            if (plain && position(from, i, task.earlyStart, task.earlyFinish, a) &&
                position(to, t, es, ef, b))
                return b - a;
            return task.calendar ? task.calendar->workMinutesBetween(from, to) : 0;
        };
        // The early finish is laid from the early start and the late start back from the late
        // finish by the same working minutes of the task's calendar: the starts lie as many
        // working minutes apart as the finishes.
        const bool sameSpan = task.calendar && !task.resourceDriven && !task.hasActualStart &&
                              !task.earlyStart.isEmpty() && !task.earlyFinish.isEmpty() &&
                              !task.lateStart.isEmpty() && !task.lateFinish.isEmpty();
        const PlainPositions& late = mLatePositions[i];
        if (plain && InPlainReach(task.earlyFinish) && InPlainReach(task.lateFinish))
            unit.fromMinutes(late.finish - mEarlyPositions[i].finish, e.finishFloat);
        else
            unit.calculate(task, task.earlyFinish, task.lateFinish, e.finishFloat);
        if (sameSpan)
            e.startFloat = e.finishFloat;
        else if (plain && InPlainReach(task.earlyStart) && InPlainReach(task.lateStart))
            unit.fromMinutes(late.start - mEarlyPositions[i].start, e.startFloat);
        else
            unit.calculate(task, task.earlyStart, task.lateStart, e.startFloat);
        e.totalFloat = e.finishFloat > e.startFloat ? e.finishFloat : e.startFloat;
        if (task.hasActualFinish) {
            e.freeFloat = 0.0;
        } else if (task.successorCount == 0) {
            e.freeFloat = e.totalFloat;
        } else {
            Double smallest = 0.0;
            for (Long k = 0; k < task.successorCount; ++k) {
                const size_t at = size_t(task.firstSuccessor + k);
                const TaskInfo::LinkInfo& l = mSuccessors[at];
                const LinkEnds& s = mLinkEnds[last - size_t(l.task)];
                Double v = e.totalFloat;
                // As calculateFreeFloat, with the unit's minutes looked up once.
                rMoment from, to;
                if (!s.hasActualFinish) {
                    // A finish-to-start lag as the forward pass laid it from this finish.
                    bool ends = true;
                    if (laggedFinish(task, l, from))
                        to = s.earlyStart;
                    else
                        ends = mFloatCalculators[l.type]->freeFloatEnds(task, s.earlyStart, s.earlyFinish, l,
                                                                        from, to);
                    if (ends) {
                        const int64_t minutes =
                            minutesBetween(from, to, size_t(l.task), s.earlyStart, s.earlyFinish);
                        unit.fromMinutes(minutes, v);
                        // A link without lag spans what its duration counts. A lag laid on the
                        // calendar, from the finish (finish to start) or back from the successor's
                        // end, spans its own minutes besides.
                        if (task.calendar && l.lag == 0)
                            mCountedSpans[size_t(k)] = {task.calendar, from, to, minutes};
                        else if (task.calendar && !from.isEmpty() && !to.isEmpty())
                            mCountedSpans[size_t(k)] =
                                l.type == 1 ? CountedSpan{task.calendar, task.earlyFinish, to,
                                                          minutes + int64_t(l.lag)}
                                            : CountedSpan{task.calendar, from,
                                                          l.type == 2 ? s.earlyStart : s.earlyFinish,
                                                          minutes + int64_t(l.lag)};
                    } else {
                        v = 0.0;
                    }
                }
                if (IS_NilD(v)) v = e.totalFloat;
                if (k == 0 || v < smallest) smallest = v;
            }
            e.freeFloat = smallest > e.totalFloat ? e.totalFloat : smallest;
        }
    }
    e.critical = e.totalFloat <= 0.0 && !task.hasActualStart;
    for (Long k = 0; k < task.successorCount; ++k) {
        const size_t at = size_t(task.firstSuccessor + k);
        const TaskInfo::LinkInfo& l = mSuccessors[at];
        const LinkEnds& s = mLinkEnds[last - size_t(l.task)];
        rMoment a, b;
        if (!mLinkDurationCalculators[l.type]->ends(e.start, e.finish, s.start, s.finish, a, b) ||
            !l.lagCalendar)
            continue;
        // The link spans what its free float counted (with the lag it laid), mostly on the same
        // calendar: the same count.
        const CountedSpan& counted = mCountedSpans[size_t(k)];
        const int64_t minutes = counted.calendar == l.lagCalendar && counted.from == a && counted.to == b
                                    ? counted.minutes
                                    : l.lagCalendar->workMinutesBetween(a, b);
        mLinkDurations[at] = EnterClampLong(minutes);
    }
}

bool ScheduleEngine::laggedFinish(const TaskInfo& task, const TaskInfo::LinkInfo& l, rMoment& from) const {
    if (l.type != 1 || l.lag == 0 || mLaggedFinishes.empty()) return false;
    const TaskInfo& s = mTaskTable[size_t(l.task)];
    const Long self = Long(&task - mTaskTable.data());
    for (Long k = 0; k < s.predecessorCount; ++k) {
        const size_t at = size_t(s.firstPredecessor + k);
        const TaskInfo::LinkInfo& p = mPredecessors[at];
        const LaggedFinish& kept = mLaggedFinishes[at];
        if (p.task != self || p.type != 1 || p.lag != l.lag || p.lagCalendar != l.lagCalendar ||
            !(kept.from == task.earlyFinish))
            continue;
        from = kept.lagged;
        return true;
    }
    return false;
}

void ScheduleEngine::enterTaskTable() {
    IEngineDocument* d = mDocument;
    Long& writes = mTimes.writes;
    for (const SourceFile& file : mFiles) {
        rMoment old;
        d->getProjectFinishMoment(file.guid, old);
        if (U::Compare(old, file.finish) == 0) continue;
        d->setProjectFinishMoment(file.guid, file.finish);
        ++writes;
    }
    d->clearModifiedValuesTable();
    // Where the document keeps its reports as a set, they are handed over field by field.
    std::optional<ModifiedValueSets> sets;
    if (d->isModifiedValueReportASet()) sets.emplace(d);
    rBarPassValues stored;
    // Each value read stands for its getter's until the bar's first write, or until its own
    // write where the document's fields keep their values apart (a field is written once).
    mWritesIndependent = d->isBarFieldWriteIndependent();
    // Mostly no formula follows the fields a bar reports; only an update could change that.
    uint64_t updating = d->getBarFieldsUpdatingCalculations();
    for (size_t i = mTaskTable.size(); i-- > 0;) {
        const TaskInfo& task = mTaskTable[i];
        const Entry& e = mEntries[mTaskTable.size() - 1 - i];
        TaskModificationSet set(d, task.bar, sets ? &*sets : nullptr);
        BarMomentWrites moments(d, task.bar, mWritesIndependent);
        d->getBarPassValues(task.bar, stored);
        if (mWritesIndependent && enteredAsStored(task, e, stored)) {
            // What entering the bar does when every value is the stored one.
            if (cAssignDB* store = d->getAssignDB()) store->performScheduleCalculations(task.bar);
            set.addModified(kCritical);
        } else {
            const Long unwritten = writes;
            auto known = [&](const rMoment& m) {
                return mWritesIndependent || writes == unwritten ? &m : nullptr;
            };
            EnterMoment(moments, &IEngineDocument::getEarlyStartMoment, &IEngineDocument::setEarlyStartMoment,
                        kEarlyStart, task.earlyStart, set, writes, nullptr, known(stored.earlyStart));
            EnterMoment(moments, &IEngineDocument::getEarlyFinishMoment,
                        &IEngineDocument::setEarlyFinishMoment, kEarlyFinish, task.earlyFinish, set, writes,
                        nullptr, known(stored.earlyFinish));
            EnterMoment(moments, &IEngineDocument::getLateStartMoment, &IEngineDocument::setLateStartMoment,
                        kLateStart, task.lateStart, set, writes, nullptr, known(stored.lateStart));
            EnterMoment(moments, &IEngineDocument::getLateFinishMoment, &IEngineDocument::setLateFinishMoment,
                        kLateFinish, task.lateFinish, set, writes, nullptr, known(stored.lateFinish));
            calculateStartFinishMoment(task, e, set, moments, stored, unwritten);
            calculateFloatDurations(task, e, set, stored, unwritten);
        }
        calculateLinkDurations(task);
        set.reportAllModified();
        if (!set.isEmpty()) {
            if (SummaryBarEngine* summaries = d->getSummaryBarEngine())
                summaries->handleModifiedBar(task.bar, 0);
            if (set.fields() & updating) {
                set.updateCalculationsForAllModified();
                updating = d->getBarFieldsUpdatingCalculations();
            }
        }
        mTimes.reported += set.reportedCount();
    }
    if (sets) sets->report();
    clearLinkDurationsLeftOut();
    if (cAssignDB* store = d->getAssignDB()) store->performScheduleCalculations();
}

bool ScheduleEngine::enteredAsStored(const TaskInfo& task, const Entry& e,
                                     const rBarPassValues& stored) const {
    // As the steps below compare where nothing is written: the scheduled moments follow the
    // revised ones unless the bar is revised, the revised flag is worked out anew, and laying
    // a resource-driven bar's work goes its own way. A value as stored is mostly the same bytes.
    auto same = [](const rMoment& a, const rMoment& b) {
        return (a.day == b.day && a.minute == b.minute) || SameMomentKey(a, b);
    };
    if (task.resourceDriven || !same(stored.earlyStart, task.earlyStart) ||
        !same(stored.earlyFinish, task.earlyFinish) || !same(stored.lateStart, task.lateStart) ||
        !same(stored.lateFinish, task.lateFinish) || !same(stored.revisedStart, e.start) ||
        !same(stored.revisedFinish, e.finish))
        return false;
    const rMoment& revisedStart = stored.revisedStart;
    const rMoment& revisedFinish = stored.revisedFinish;
    const rMoment& schedStart = stored.scheduledStart;
    const rMoment& schedFinish = stored.scheduledFinish;
    const bool wasRevised = stored.revised;
    if ((!wasRevised || schedStart.isEmpty()) && !same(schedStart, revisedStart)) return false;
    if ((!wasRevised || schedFinish.isEmpty()) && !same(schedFinish, revisedFinish)) return false;
    // U::Compare(a, b) != 0 of two moments that are not empty.
    auto differs = [&](const rMoment& a, const rMoment& b) {
        return !a.isEmpty() && !b.isEmpty() && !same(a, b);
    };
    const bool revised = differs(schedStart, revisedStart) || differs(schedFinish, revisedFinish);
    return revised == wasRevised && SameDouble(stored.startFloat, e.startFloat) &&
           SameDouble(stored.finishFloat, e.finishFloat) && SameDouble(stored.totalFloat, e.totalFloat) &&
           SameDouble(stored.freeFloat, e.freeFloat) && stored.critical == e.critical;
}

void ScheduleEngine::calculateStartFinishMoment(const TaskInfo& task, const Entry& e,
                                                TaskModificationSet& set, BarMomentWrites& moments,
                                                const rBarPassValues& stored, Long unwritten) {
    IEngineDocument* d = mDocument;
    Long& writes = mTimes.writes;
    const UInt bar = task.bar;
    auto fresh = [&] { return mWritesIndependent || writes == unwritten; };
    auto known = [&](const rMoment& m) { return fresh() ? &m : nullptr; };
    const bool wasRevised = fresh() ? stored.revised : d->isBarRevised(bar);
    rMoment revisedStart, revisedFinish;
    if (EnterMoment(moments, &IEngineDocument::getRevisedStartMoment, &IEngineDocument::setRevisedStartMoment,
                    kRevisedStart, e.start, set, writes, &revisedStart, known(stored.revisedStart)) &&
        task.hasActualFinish)
        EnterMoment(moments, &IEngineDocument::getActualStartMoment, &IEngineDocument::setActualStartMoment,
                    kActualStart, e.start, set, writes);
    if (EnterMoment(moments, &IEngineDocument::getRevisedFinishMoment,
                    &IEngineDocument::setRevisedFinishMoment, kRevisedFinish, e.finish, set, writes,
                    &revisedFinish, known(stored.revisedFinish)) &&
        task.hasActualFinish)
        EnterMoment(moments, &IEngineDocument::getActualFinishMoment, &IEngineDocument::setActualFinishMoment,
                    kActualFinish, e.finish, set, writes);

    rMoment schedStart, schedFinish;
    if (fresh()) {
        schedStart = stored.scheduledStart;
        schedFinish = stored.scheduledFinish;
    } else {
        d->getScheduledStartMoment(bar, schedStart);
        d->getScheduledFinishMoment(bar, schedFinish);
    }
    if ((!wasRevised || schedStart.isEmpty()) &&
        EnterMoment(moments, &IEngineDocument::getScheduledStartMoment,
                    &IEngineDocument::setScheduledStartMoment, kSchedStart, revisedStart, set, writes,
                    nullptr, &schedStart))
        schedStart = revisedStart;
    if ((!wasRevised || schedFinish.isEmpty()) &&
        EnterMoment(moments, &IEngineDocument::getScheduledFinishMoment,
                    &IEngineDocument::setScheduledFinishMoment, kSchedFinish, revisedFinish, set, writes,
                    nullptr, &schedFinish))
        schedFinish = revisedFinish;

    // Laying work reads the bar's dates: they are stored first.
    moments.store();
    if (cAssignDB* store = d->getAssignDB(); store && task.resourceDriven) {
        // Laying work cannot change dates already entered; a fault here stays with this bar.
        try {
            store->performScheduleCalculations(bar);
            const Double w = store->getTaskWorkMinutes(bar);
            if (!IS_NilD(w)) {
                const Double work = UnitsManager(d).getUnitsFromMinutes(w, d->getWorkUnits());
                Double old = NilD;
                d->getWork(bar, old);
                if (!SameDouble(old, work)) {
                    d->setWork(bar, work);
                    ++writes;
                    set.addModified(kWork);
                }
            }
            Double units = NilD;
            U::CalculateUnits(task, units, mDurationUnits);
            if (!IS_NilD(units) && !SameDouble(units, task.duration)) {
                d->setRevisedDuration(bar, units);
                ++writes;
                set.addModified(kRevisedDuration);
                if (!d->isBarRevised(bar)) {
                    EnterDouble(d, bar, &IEngineDocument::getScheduledDuration,
                                &IEngineDocument::setScheduledDuration, kSchedDuration, units, set, writes);
                }
            }
            if (!IS_NilD(units) && task.hasActualFinish)
                EnterDouble(d, bar, &IEngineDocument::getActualDuration, &IEngineDocument::setActualDuration,
                            kActualDuration, units, set, writes);
        } catch (const std::exception& ex) {
            W_Bug((std::string("ScheduleEngine: laying the work of a bar failed: ") + ex.what()).c_str(),
                  bar);
        }
    } else if (store) {
        store->performScheduleCalculations(bar);
    }

    const bool revised =
        (!schedStart.isEmpty() && !revisedStart.isEmpty() && U::Compare(schedStart, revisedStart) != 0) ||
        (!schedFinish.isEmpty() && !revisedFinish.isEmpty() && U::Compare(schedFinish, revisedFinish) != 0);
    // Nothing above touches the bar bits.
    if (revised != wasRevised) {
        d->markBarRevised(bar, revised);
        ++writes;
    }
}

void ScheduleEngine::calculateFloatDurations(const TaskInfo& task, const Entry& e, TaskModificationSet& set,
                                             const rBarPassValues& stored, Long unwritten) {
    IEngineDocument* d = mDocument;
    Long& writes = mTimes.writes;
    const UInt bar = task.bar;
    // Laying a resource-driven bar's work may have changed what the document holds.
    auto fresh = [&] { return (mWritesIndependent || writes == unwritten) && !task.resourceDriven; };
    auto known = [&](const Double& v) { return fresh() ? &v : nullptr; };
    EnterDouble(d, bar, &IEngineDocument::getStartFloat, &IEngineDocument::setStartFloat, kStartFloat,
                e.startFloat, set, writes, known(stored.startFloat));
    EnterDouble(d, bar, &IEngineDocument::getFinishFloat, &IEngineDocument::setFinishFloat, kFinishFloat,
                e.finishFloat, set, writes, known(stored.finishFloat));
    EnterDouble(d, bar, &IEngineDocument::getTotalFloat, &IEngineDocument::setTotalFloat, kTotalFloat,
                e.totalFloat, set, writes, known(stored.totalFloat));
    EnterDouble(d, bar, &IEngineDocument::getFreeFloat, &IEngineDocument::setFreeFloat, kFreeFloat,
                e.freeFloat, set, writes, known(stored.freeFloat));
    bool critical = false;
    if (fresh())
        critical = stored.critical;
    else
        d->getIsCritical(bar, critical);
    if (critical != e.critical) {
        d->setIsCritical(bar, e.critical);
        ++writes;
    }
    set.addModified(kCritical);
}

void ScheduleEngine::calculateLinkDurations(const TaskInfo& task) {
    if (task.successorCount == 0) return;
    // The pass writes a bar's link lines only here, once: where the document's fields keep
    // their values apart, the durations read with the links are still the stored ones.
    if (mWritesIndependent) {
        bool differs = false;
        for (Long k = 0; k < task.successorCount && !differs; ++k) {
            const size_t at = size_t(task.firstSuccessor + k);
            differs = mStoredLinkDurations[at] != mLinkDurations[at];
        }
        if (!differs) return;
    }
    Long count = 0;
    const rSuccLinkTL* lines = mDocument->getSuccessorLines(task.bar, count);
    for (Long k = 0; k < task.successorCount; ++k) {
        const size_t at = size_t(task.firstSuccessor + k);
        const TaskInfo::LinkInfo& l = mSuccessors[at];
        if (l.line < 1 || l.line > count || lines[l.line - 1].link.duration == mLinkDurations[at]) continue;
        mDocument->setSuccessorLinkDuration(task.bar, l.line, mLinkDurations[at]);
        ++mTimes.writes;
    }
}

void ScheduleEngine::clearLinkDurationsLeftOut() {
    for (const auto& [bar, line] : mLinesLeftOut) {
        Long count = 0;
        const rSuccLinkTL* lines = mDocument->getSuccessorLines(bar, count);
        if (line > count || lines[line - 1].link.duration == kNoLinkDuration) continue;
        mDocument->setSuccessorLinkDuration(bar, line, kNoLinkDuration);
        ++mTimes.writes;
    }
}
