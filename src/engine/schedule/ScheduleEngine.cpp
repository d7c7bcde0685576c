#include "engine/schedule/ScheduleEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "core/log/W_Bug.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/WrkCalChainScope.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/detail/WrkCalChain.h"
#include "engine/schedule/ScheduleCalculators.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/schedule/ScheduleTaskOrder.h"
#include "engine/schedule/detail/ScheduleEngineTables.h"
#include "engine/units/UnitsManager.h"

namespace U = ScheduleEngineUtils;

namespace {

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Restores the document's recording of old values however the pass ends.
class OldValuesOff {
public:
    explicit OldValuesOff(IEngineDocument* document)
        : mDocument(document), mWas(document->VPlnDB_Recording_OldVals()) {
        mDocument->VPlnDB_Activate_OldValMgr(false, false);
    }
    ~OldValuesOff() { mDocument->VPlnDB_Activate_OldValMgr(mWas, false); }
    OldValuesOff(const OldValuesOff&) = delete;
    OldValuesOff& operator=(const OldValuesOff&) = delete;

private:
    IEngineDocument* mDocument;
    bool mWas;
};

// ---- Dates laid by working-minute positions ----
// On a plain day index a lay, a snap and the two together are each one moment of a position
// (WrkCalDayIndex::plain), so a link and a duration on one calendar cost a few additions and
// one search; the pass keeps the positions of the dates it laid so. Each lay keeps the walk's
// bound (cWrkCal::kMaxWalkDays from where it is laid); where a moment might lie past it, or
// far from the dates an index answers for, the general operations answer instead.

// Whether a lay from date a to date b stays within the walk's bound.
bool WithinWalk(int64_t a, int64_t b) {
    return b > -kPlainDays && b < kPlainDays && (a > b ? a - b : b - a) <= cWrkCal::kMaxWalkDays;
}

// The moment n work minutes after from (before it, backward), at position p, as cWrkCal's
// finishFromStart (startFromFinish) gives it, with its position; false where the general
// operation must answer.
bool PlainLay(const WrkCalDayIndex& index, const rMoment& from, int64_t p, int64_t n, bool backward,
              rMoment& out, int64_t& at) {
    if (!InPlainReach(from)) return false;
    if (n == 0) {
        out = from;
        at = p;
        return true;
    }
    at = p + (backward ? -n : n);
    // A lay forward ends as early as it can, one backward as late.
    const bool forward = backward ? n < 0 : n > 0;
    if (!(forward ? index.earliestAt(at, from.day, out) : index.latestAt(at, from.day, out))) return false;
    return WithinWalk(from.day, out.day);
}

// What the early-start rule of a link of the type (1 FS .. 4 SF) gives a task on the index's
// calendar with a lag on that calendar, from the predecessor's moment the link starts from (at
// position p): for FF and SF less the task's duration, plus the lag, then the next moment the
// task can start at. lagged, where given, takes the moment the lag alone reached (the lay
// before the snap). at takes the position of m. False where the rule must answer.
bool PlainEarlyStart(const WrkCalDayIndex& index, Int type, const rMoment& from, int64_t p, int64_t duration,
                     Long lag, rMoment& m, rMoment* lagged, int64_t& at) {
    if (!InPlainReach(from)) return false;
    int64_t laidFrom = from.day;
    if ((type == 3 || type == 4) && duration != 0) {
        p -= duration;
        if (lag != 0) {
            // The start the duration reaches is where the lag is laid from.
            rMoment x;
            if (!(duration > 0 ? index.latestAt(p, from.day, x) : index.earliestAt(p, from.day, x)) ||
                !WithinWalk(from.day, x.day))
                return false;
            laidFrom = x.day;
        }
    }
    p += lag;
    at = p;
    if (lagged && lag > 0) {
        if (!index.bothAt(p, laidFrom, *lagged, m)) return false;
    } else {
        if (!index.latestAt(p, laidFrom, m)) return false;
        if (lagged) *lagged = m;
    }
    // The snap lies at or past where a lay forward ends, and where one backward ends.
    return WithinWalk(laidFrom, m.day);
}

// The same for the late-finish rule of a link into a task, from the successor's moment the
// link starts from (its late start for FS and SS, else its late finish, at position p), for a
// predecessor on the index's calendar with a lag on it: for SS and SF plus the predecessor's
// duration, less the lag, then the previous moment the predecessor can end at. This gives the
// position the bound lies at and the date its last lay starts from (laidFrom); PlainLateBound
// gives the moment.
bool PlainLateFinishAt(const WrkCalDayIndex& index, Int type, const rMoment& from, int64_t p,
                       int64_t duration, Long lag, int64_t& at, int64_t& laidFrom) {
    if (!InPlainReach(from)) return false;
    laidFrom = from.day;
    if ((type == 2 || type == 4) && duration != 0) {
        p += duration;
        if (lag != 0) {
            rMoment x;
            if (!(duration > 0 ? index.earliestAt(p, from.day, x) : index.latestAt(p, from.day, x)) ||
                !WithinWalk(from.day, x.day))
                return false;
            laidFrom = x.day;
        }
    }
    at = p - lag;
    return true;
}

// The late-finish bound at position at of PlainLateFinishAt: false where its walk might go too far.
bool PlainLateBound(const WrkCalDayIndex& index, int64_t at, int64_t laidFrom, rMoment& m) {
    // The snap lies at or before where a lay backward ends, and where one forward ends.
    return index.earliestAt(at, laidFrom, m) && WithinWalk(laidFrom, m.day);
}

}  // namespace

ScheduleEngine::ScheduleEngine(IEngineDocument* document) : mDocument(document) {
    for (UInt t = 0; t < 9; ++t)
        mTimeConstraintsCalculators[t] = ITimeConstraintsCalculator::Create(document, t);
    for (Int t = 0; t < 5; ++t) {
        mPrecedenceConstraintsCalculators[t] = IPrecedenceConstraintsCalculator::Create(t);
        mLinkDurationCalculators[t] = ILinkDurationCalculator::Create(document, t);
        mFloatCalculators[t] = IFloatCalculator::Create(document, t);
    }
}

ScheduleEngine::~ScheduleEngine() = default;

namespace {
// Empties the table and gives back its memory.
template <typename T>
void FreeTable(std::vector<T>& table) {
    std::vector<T>().swap(table);
}
}  // namespace

void ScheduleEngine::clearTables() {
    // Each table keeps its room for the next pass: after an edit that pass follows at once, and
    // room taken anew would be faulted in again for every bar.
    mTaskTable.clear();
    mEarlyDates.clear();
    mLateEnds.clear();
    mTaskIndex.clear();
    mLinkLines.clear();
    mPredecessors.clear();
    mSuccessors.clear();
    mStoredLinkDurations.clear();
    mSummaryBarConstraints.clear();
    mFiles.clear();
    mEntries.clear();
    mLinkEnds.clear();
    mLinesLeftOut.clear();
    mLagCalendars.clear();
    mAssignmentCalendars.clear();
    mInPass = false;
}

void ScheduleEngine::releaseTables() {
    clearTables();
    FreeTable(mTaskTable);
    FreeTable(mEarlyDates);
    FreeTable(mLateEnds);
    FreeTable(mTaskIndex);
    FreeTable(mLinkLines);
    FreeTable(mPredecessors);
    FreeTable(mSuccessors);
    FreeTable(mStoredLinkDurations);
    FreeTable(mSummaryBarConstraints);
    FreeTable(mFiles);
    FreeTable(mEntries);
    FreeTable(mLinkEnds);
    FreeTable(mCountedSpans);
    FreeTable(mLinesLeftOut);
    FreeTable(mLagCalendars);
    FreeTable(mAssignmentCalendars);
    mCalendarChains.clear();
}

ScheduleResult ScheduleEngine::calculate() {
    ScheduleResult result;
    mTimes = ScheduleStepTimes{};
    if (!mDocument) return result;
    OldValuesOff oldValues(mDocument);
    BarFieldsHeld barFields(*mDocument);
    // No calendar changes during the pass: each is resolved once for all its date walks, or
    // taken with its day index from the pass before when it holds the same days.
    WrkCalChainScope chains(mCalendarChains);
    const int64_t t0 = Now();
    try {
        clearTables();
        // Each pass logs the unknown calendar ids it meets once.
        if (WorkCalendarDB* calendars = mDocument->getWorkCalendarDB()) calendars->forgetReportedIds();
        mInPass = true;
        mLinksLeftOut = 0;
        mDurationUnits = mDocument->getDurationUnits();
        buildSummaryBarConstraintMap();
        buildTaskTable();
        mEarlyDates.assign(mTaskTable.size(), {});
        mLateEnds.assign(mTaskTable.size(), {});
        mLaggedFinishes.assign(mPredecessors.size(), {});
        mPlainIndexes.assign(mTaskTable.size(), nullptr);
        mEarlyPositions.assign(mTaskTable.size(), {});
        mLatePositions.assign(mTaskTable.size(), {});
        const int64_t t1 = Now();
        // The table is swept as few times as it can be, each task's record being large: its plain
        // day index (read by it and by the links from it, which come after it), the first ALAP
        // task, and the latest early finish of each file and of all are taken while the task is
        // at hand. Among equal finishes the first task's is kept, as a sweep from the last that
        // lets each later one win a tie leaves it.
        rMoment overall;
        size_t firstAlap = mTaskTable.size();
        // Each task that is ALAP or that the ALAP step moved, by position, and where its
        // predecessor links end: the step reads these of every task from the first ALAP one,
        // and most it passes by. Made at the first ALAP task: without one there is no step.
        std::vector<unsigned char> alapOrMoved;
        std::vector<Long> predecessorsEnd;
        const cWrkCal* lastCalendar = nullptr;
        const WrkCalDayIndex* lastIndex = nullptr;
        for (size_t i = 0; i < mTaskTable.size(); ++i) {
            TaskInfo& task = mTaskTable[i];
            if (!task.milestone && !task.resourceDriven && task.calendar) {
                if (task.calendar != lastCalendar) {
                    const WrkCalChain* chain = WrkCalChainScope::Find(*task.calendar);
                    const WrkCalDayIndex* index = chain ? chain->dayIndex() : nullptr;
                    lastCalendar = task.calendar;
                    lastIndex = index && index->plain() ? index : nullptr;
                }
                mPlainIndexes[i] = lastIndex;
            }
            if (task.alap && firstAlap == mTaskTable.size()) {
                firstAlap = i;
                alapOrMoved.assign(mTaskTable.size(), 0);
                predecessorsEnd.assign(mTaskTable.size(), 0);
                // A task's links follow those of the task before it.
                if (i > 0) predecessorsEnd[i - 1] = task.firstPredecessor;
            }
            if (firstAlap < mTaskTable.size()) {
                alapOrMoved[i] = task.alap;
                predecessorsEnd[i] = task.firstPredecessor + task.predecessorCount;
            }
            calculateEarlyDates(task);
            SourceFile& file = mFiles[size_t(task.file)];
            if (U::Compare(task.earlyFinish, file.ownFinish) > 0) file.ownFinish = task.earlyFinish;
            if (U::Compare(task.earlyFinish, overall) > 0) overall = task.earlyFinish;
        }
        const int64_t t2 = Now();
        calculateProjectFinishDate(overall);
        const int64_t t3 = Now();
        // Without ALAP bars no early date moves after the forward pass: each task's results are
        // made as the backward sweep leaves it, its successors' being made before.
        const bool alapStep = firstAlap < mTaskTable.size();
        if (!alapStep) {
            beginResults();
            const U::FloatDurationUnit unit(mDocument, mDurationUnits);
            for (size_t i = mTaskTable.size(); i-- > 0;) {
                calculateLateDates(mTaskTable[i]);
                computeResultOf(i, unit);
            }
        } else {
            for (size_t i = mTaskTable.size(); i-- > 0;) calculateLateDates(mTaskTable[i]);
        }
        const int64_t t4 = Now();
        for (size_t i = firstAlap; i < mTaskTable.size(); ++i) {
            // Only bars after an ALAP bar, or after a bar this step moved, can change; a bar's
            // predecessors come before it, so each is marked by the time its successors read it.
            // A task's links follow those of the task before it.
            bool affected = false;
            for (Long k = i > 0 ? predecessorsEnd[i - 1] : 0; k < predecessorsEnd[i] && !affected; ++k)
                affected = alapOrMoved[size_t(mPredecessors[size_t(k)].task)] != 0;
            if (!affected) continue;
            TaskInfo& task = mTaskTable[i];
            const rMoment es = task.earlyStart, ef = task.earlyFinish;
            calculateALAPEarlyDates(task);
            if (task.earlyStart != es || task.earlyFinish != ef) alapOrMoved[i] = 1;
        }
        const int64_t t5 = Now();
        if (alapStep) computeResults();
        mTimes.taskTable = t1 - t0;
        mTimes.forward = t2 - t1;
        mTimes.projectFinish = t3 - t2;
        mTimes.backward = t4 - t3;
        mTimes.alap = t5 - t4;
        const int64_t t6 = Now();
        enterTaskTable();
        mTimes.enter = Now() - t6;
    } catch (const std::exception& e) {
        result.ok = false;
        result.reason = e.what();
    } catch (...) {
        result.ok = false;
        result.reason = "unknown exception";
    }
    if (!result.ok)
        W_Bug(("ScheduleEngine::calculate: pass stopped, nothing entered: " + result.reason).c_str());
    mTimes.tasks = Long(mTaskTable.size());
    mTimes.links = Long(mPredecessors.size());
    result.linksLeftOut = mLinksLeftOut;
    clearTables();
    FreeTable(mLaggedFinishes);
    FreeTable(mPlainIndexes);
    FreeTable(mEarlyPositions);
    FreeTable(mLatePositions);
    mTimes.total = Now() - t0;
    return result;
}

// ---- Summary-bar constraints ----

void ScheduleEngine::buildSummaryBarConstraintMap() {
    const UInt highest = mDocument->getHighestBarId();
    mSummaryBarConstraints.assign(size_t(highest) + 1, rMoment{});
    // Only a master summary bar's constraint reaches the rows below it: where no bar that
    // could be one holds a constraint, every bar inherits none.
    bool anyConstraint = false;
    for (UInt bar = 1; bar <= highest && bar != 0 && !anyConstraint; ++bar) {
        if (!(mDocument->VPlnDB_BarBits(bar) & 16)) continue;
        rMoment c;
        mDocument->getConstraintMoment(bar, c);
        anyConstraint = !c.isEmpty();
    }
    if (!anyConstraint) return;
    // The open outline levels above the current row: each level with the moment its rows
    // inherit (the latest master-summary constraint of their ancestors).
    struct Level {
        Int level;
        rMoment inherited;
    };
    std::vector<Level> open;
    const Long last = mDocument->getLastRowID();
    for (Long row = 1; row <= last; ++row) {
        const UInt activity = mDocument->getRowActivityID(row);
        if (activity == 0) break;
        const Int level = mDocument->VPlnDB_Activity_Level(activity);
        while (!open.empty() && open.back().level >= level) open.pop_back();
        const rMoment inherited = open.empty() ? rMoment{} : open.back().inherited;
        Long count = 0;
        const rRowItemTL* items = mDocument->getActivityItemLines(activity, count);
        UInt master = 0;
        for (Long i = 0; i < count; ++i) {
            if (items[i].file != 1) continue;
            const UInt bar = items[i].id;
            const Int bits = mDocument->VPlnDB_BarBits(bar);
            if (bits & 16)
                master = bar;
            else if (!(bits & 4) && bar <= highest)
                mSummaryBarConstraints[bar] = inherited;
        }
        rMoment c;
        if (master) mDocument->getConstraintMoment(master, c);
        open.push_back({level, c.isEmpty() ? inherited : U::LatestMoment(c, inherited)});
    }
}

// ---- Task table ----

Long ScheduleEngine::fileIndex(UInt bar) {
    // The document's own file, of the empty GUID, is the first.
    if (!mDocument->hasBarFileGUID(bar)) return 0;
    std::wstring guid;
    mDocument->getBarFileGUID(bar, guid);
    for (size_t i = 0; i < mFiles.size(); ++i)
        if (mFiles[i].guid == guid) return Long(i);
    SourceFile file;
    file.guid = guid;
    try {
        mDocument->getProjectStartMoment(guid, file.start);
        file.calendar = mDocument->getProjectWorkCalendar(guid);
    } catch (const std::exception&) {
        W_Bug("ScheduleEngine: the bar's source file is not in the document; its own file counts", bar);
        return 0;
    }
    if (!file.calendar) file.calendar = mFiles[0].calendar;
    mFiles.push_back(file);
    return Long(mFiles.size() - 1);
}

const cWrkCal* ScheduleEngine::lagCalendar(Long id) {
    for (const auto& [known, calendar] : mLagCalendars)
        if (known == id) return calendar;
    WorkCalendarDB* calendars = mDocument->getWorkCalendarDB();
    const cWrkCal* calendar = nullptr;
    if (calendars && calendars->hasWorkCalendar(id)) calendar = calendars->getWorkCalendar(id);
    mLagCalendars.emplace_back(id, calendar);
    return calendar;
}

void ScheduleEngine::buildTaskTable() {
    SourceFile own;
    mDocument->getProjectStartMoment(std::wstring(), own.start);
    own.calendar = mDocument->getProjectWorkCalendar(std::wstring());
    if (WorkCalendarDB* calendars = mDocument->getWorkCalendarDB(); !own.calendar && calendars)
        own.calendar = calendars->getProjectWorkCalendar(calendars->getProjectCalendarId());
    mFiles.push_back(own);

    // A bar joins the table after all its predecessors; a link that closes a cycle is left
    // out when the links are read.
    std::vector<UInt> order;
    // Whether each id is in use, for this pass only.
    std::vector<unsigned char> inUse;
    ScheduleTaskOrder::Build(mDocument, order, mTaskIndex, mLinkLines, inUse);
    // Each task is made and read in one go, while its record is at hand: the table is the
    // largest of the pass.
    const U::DurationMinutesUnit minutes(mDocument);
    mTaskTable.reserve(order.size());
    for (const UInt bar : order) {
        TaskInfo& task = mTaskTable.emplace_back();
        task.bar = bar;
        buildTaskInfo(task, minutes);
    }
    // The assignments' calendars have all been read: their places hold from now on.
    if (!mAssignmentCalendars.empty())
        for (TaskInfo& task : mTaskTable)
            if (task.assignmentCalendarCount > 0)
                task.assignmentCalendars = mAssignmentCalendars.data() + task.firstAssignmentCalendar;
    buildLinks(inUse);
}

void ScheduleEngine::buildTaskInfo(TaskInfo& task, const U::DurationMinutesUnit& minutes) {
    const UInt bar = task.bar;
    task.document = mDocument;
    task.file = fileIndex(bar);
    SourceFile& file = mFiles[size_t(task.file)];
    file.hasTasks = true;
    rBarTaskValues stored;
    mDocument->getBarTaskValues(bar, stored);
    const Long id = stored.calendarId;
    if (id != NilL && id != 0) {
        task.calendar = lagCalendar(id);
        if (!task.calendar)
            W_Bug("ScheduleEngine: the task calendar does not exist; the project calendar counts", bar, id);
    }
    if (!task.calendar) task.calendar = file.calendar;
    task.resourceDriven = U::IsResourceDrivenDuration(mDocument, bar);
    if (cAssignDB* store = task.resourceDriven ? mDocument->getAssignDB() : nullptr) {
        // An assignment's calendar stays as it is for the whole pass.
        if (cBarAssTbl* table = store->getAssignedResources(bar)) {
            task.firstAssignmentCalendar = Long(mAssignmentCalendars.size());
            for (Long i = 1; i <= table->countAssignments(); ++i) {
                const cAssignment* a = table->getAssignmentByPosition(i);
                mAssignmentCalendars.push_back(a ? a->getCalendar() : nullptr);
            }
            task.assignmentCalendarCount = Long(mAssignmentCalendars.size()) - task.firstAssignmentCalendar;
        }
    }
    task.milestone = stored.milestone;

    task.duration = stored.duration;
    task.durationMinutes = minutes.minutes(task.duration);
    if (task.durationMinutes > cWrkCal::kMaxDurationMinutes ||
        task.durationMinutes < -cWrkCal::kMaxDurationMinutes) {
        W_Bug("ScheduleEngine: a duration beyond 100 years is left out of the bar", bar);
        task.durationMinutes = 0;
    }
    task.percentComplete = stored.percentComplete;

    UInt type = stored.constraintType;
    if (type > 8) type = 1;
    // A bound without its moment bounds nothing.
    if (type >= 3 && stored.constraint.isEmpty()) type = 1;
    const ITimeConstraintsCalculator& constraint = *mTimeConstraintsCalculators[type];
    constraint.getStartConstraint(task, task.startConstraint);
    constraint.getFinishConstraint(task, task.finishConstraint);
    task.mandatoryConstraint = constraint.isMandatoryConstraint();
    task.alap = type == 2;

    if (bar < mSummaryBarConstraints.size() && !mSummaryBarConstraints[bar].isEmpty()) {
        // Taken like a start-no-earlier-than of the bar itself: on its working time.
        rMoment s = mSummaryBarConstraints[bar];
        U::SnapMomentForward(task, s);
        U::NextMoment(task, s);
        task.startConstraint = task.startConstraint.isEmpty() ? s : U::LatestMoment(s, task.startConstraint);
    }

    task.actualStart = stored.actualStart;
    task.hasActualStart = !task.actualStart.isEmpty();
    task.hasActualFinish = !stored.actualFinish.isEmpty();
}

void ScheduleEngine::buildLinks(const std::vector<unsigned char>& inUse) {
    const size_t highest = mTaskIndex.size() - 1;
    WorkCalendarDB* calendars = mDocument->getWorkCalendarDB();
    // Most links of a document name the same few lag calendars: the last one found answers first.
    Long lastId = -1;
    const cWrkCal* lastCalendar = nullptr;
    auto resolve = [&](TaskInfo& p, TaskInfo& s, Long code) -> const cWrkCal* {
        for (int round = 0; round < 2; ++round) {
            if (code >= 0) {
                if (code == lastId) return lastCalendar;
                if (const cWrkCal* c = lagCalendar(code)) {
                    lastId = code;
                    lastCalendar = c;
                    return c;
                }
                W_Bug("ScheduleEngine: a lag calendar does not exist; the project calendar counts", p.bar,
                      s.bar);
                return mFiles[0].calendar;
            }
            switch (code) {
            case kLagCal_Predecessor:
                return p.calendar;
            case kLagCal_Successor:
                return s.calendar;
            case kLagCal_Project:
                return mFiles[0].calendar;
            default:
                code = calendars ? calendars->getDefaultLagCalendar() : kLagCal_Project;
            }
        }
        return mFiles[0].calendar;
    };
    auto lagOf = [&](const rLink& link, UInt from, UInt to, bool log) -> Long {
        if (std::llabs(int64_t(link.lag)) <= cWrkCal::kMaxDurationMinutes) return link.lag;
        if (log) W_Bug("ScheduleEngine: a lag beyond 100 years is left out of the link", from, to);
        return 0;
    };
    mPredecessors.reserve(mTaskTable.size() * 2);
    mSuccessors.reserve(mTaskTable.size() * 2);
    // The task order jumps about the ids, and each bar's lines lie in blocks of their own: the
    // lines of a task some places ahead are asked for while this one's are read, and the record
    // that points to them further ahead still.
    constexpr size_t kAhead = 8;
    const size_t n = mTaskTable.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(&mLinkLines[mTaskTable[i + 2 * kAhead].bar]);
        if (i + kAhead < n) {
            // A block's first and last lines: it may reach into a second line of memory.
            const ScheduleTaskOrder::LinkLines& ahead = mLinkLines[mTaskTable[i + kAhead].bar];
            if (ahead.predecessorCount > 0) {
                __builtin_prefetch(ahead.predecessors);
                __builtin_prefetch(ahead.predecessors + ahead.predecessorCount - 1);
            }
            if (ahead.successorCount > 0) {
                __builtin_prefetch(ahead.successors);
                __builtin_prefetch(ahead.successors + ahead.successorCount - 1);
            }
        }
        TaskInfo& task = mTaskTable[i];
        // As the order read them: nothing is written before the pass enters its results.
        const ScheduleTaskOrder::LinkLines& lines = mLinkLines[task.bar];
        Long count = lines.predecessorCount;
        const rPredLinkTL* preds = lines.predecessors;
        task.firstPredecessor = Long(mPredecessors.size());
        for (Long k = 0; k < count; ++k) {
            const rPredLinkTL& line = preds[k];
            if (line.file != 1) continue;
            const Long at = line.id <= highest ? mTaskIndex[line.id] : 0;
            if (ScheduleTaskOrder::LeavesOut(at, Long(i + 1))) {
                ++mLinksLeftOut;
                W_Bug(at == 0 ? "ScheduleEngine: link from a bar outside the pass left out"
                              : "ScheduleEngine: link that closes a cycle left out",
                      line.id, task.bar);
                continue;
            }
            TaskInfo& p = mTaskTable[size_t(at - 1)];
            TaskInfo::LinkInfo l;
            l.barId = line.id;
            l.task = at - 1;
            l.type = line.link.type >= 0 && line.link.type <= 4 ? line.link.type : 0;
            l.lag = lagOf(line.link, line.id, task.bar, true);
            l.lagCalendar = resolve(p, task, line.link.lagCalendar);
            mPredecessors.push_back(l);
        }
        task.predecessorCount = Long(mPredecessors.size()) - task.firstPredecessor;

        const rSuccLinkTL* succs = lines.successors;
        count = lines.successorCount;
        task.firstSuccessor = Long(mSuccessors.size());
        for (Long k = 0; k < count; ++k) {
            const rSuccLinkTL& line = succs[k];
            const Long at = line.bar <= highest ? mTaskIndex[line.bar] : 0;
            if (ScheduleTaskOrder::LeavesOut(Long(i + 1), at)) {
                mLinesLeftOut.push_back({task.bar, k + 1});
                // A successor placed before its predecessor: the link closes a cycle (reported
                // with the predecessor line) or has no predecessor line.
                if (at != 0) continue;
                ++mLinksLeftOut;
                W_Bug("ScheduleEngine: link to a bar outside the pass left out", task.bar, line.bar);
                continue;
            }
            TaskInfo& s = mTaskTable[size_t(at - 1)];
            TaskInfo::LinkInfo l;
            l.barId = line.bar;
            l.task = at - 1;
            l.type = line.link.type >= 0 && line.link.type <= 4 ? line.link.type : 0;
            l.lag = lagOf(line.link, task.bar, line.bar, false);
            l.lagCalendar = resolve(task, s, line.link.lagCalendar);
            l.line = k + 1;
            mSuccessors.push_back(l);
            mStoredLinkDurations.push_back(line.link.duration);
        }
        task.successorCount = Long(mSuccessors.size()) - task.firstSuccessor;
    }
    // The links of bars outside the pass (summary bars) are left out whole; they are counted
    // and logged with the predecessor lines of the bars in the pass.
    for (UInt id = 1; id <= highest && id != 0; ++id) {
        if (mTaskIndex[id] != 0 || id >= inUse.size() || !inUse[id]) continue;
        Long count = 0;
        mDocument->getSuccessorLines(id, count);
        for (Long k = 1; k <= count; ++k) mLinesLeftOut.push_back({id, k});
    }
}

// ---- Dates ----

// A bar with assignments snaps on their calendars, every time.
void ScheduleEngine::snappedFor(const TaskInfo& task, const rMoment& from, bool finish, rMoment& m) {
    m = from;
    auto snap = [&] {
        if (finish)
            U::PrevMoment(task, m);
        else
            U::NextMoment(task, m);
    };
    if (task.resourceDriven) {
        snap();
        return;
    }
    SourceFile& file = mFiles[size_t(task.file)];
    std::vector<SourceFile::Snapped>& known = finish ? file.snappedFinishes : file.snappedStarts;
    for (const SourceFile::Snapped& k : known)
        if (k.calendar == task.calendar && k.milestone == task.milestone && k.from == from) {
            m = k.moment;
            return;
        }
    snap();
    // Few calendars take part in a pass; past a handful, snapping is as cheap as searching.
    if (known.size() < 8) known.push_back({from, task.calendar, task.milestone, m});
}

void ScheduleEngine::getProjectStartMoment(UInt bar, rMoment& m) {
    const Long at = mInPass && bar < mTaskIndex.size() ? mTaskIndex[bar] : 0;
    if (at > 0) {
        const TaskInfo& task = mTaskTable[size_t(at - 1)];
        snappedFor(task, mFiles[size_t(task.file)].start, false, m);
        return;
    }
    std::wstring guid;
    mDocument->getBarFileGUID(bar, guid);
    mDocument->getProjectStartMoment(guid, m);
    U::NextMoment(mDocument, bar, m);
}

void ScheduleEngine::getProjectFinishMoment(UInt bar, rMoment& m) {
    const Long at = mInPass && bar < mTaskIndex.size() ? mTaskIndex[bar] : 0;
    if (at > 0) {
        const TaskInfo& task = mTaskTable[size_t(at - 1)];
        snappedFor(task, mFiles[size_t(task.file)].finish, true, m);
        return;
    }
    std::wstring guid;
    mDocument->getBarFileGUID(bar, guid);
    mDocument->getProjectFinishMoment(guid, m);
    U::PrevMoment(mDocument, bar, m);
}

bool ScheduleEngine::combinePredecessors(TaskInfo& task, bool alapStep, int64_t& startAt) {
    const WrkCalDayIndex* plain = mPlainIndexes[size_t(&task - mTaskTable.data())];
    // A start laid by its position, with that position.
    bool known = false;
    rMoment knownStart;
    int64_t knownAt = 0;
    rMoment m;
    for (Long k = 0; k < task.predecessorCount; ++k) {
        const TaskInfo::LinkInfo& l = mPredecessors[size_t(task.firstPredecessor + k)];
        const IPrecedenceConstraintsCalculator& rule = *mPrecedenceConstraintsCalculators[l.type];
        bool laid = false;
        int64_t at = 0;
        if (alapStep && mTaskTable[size_t(l.task)].alap) {
            rule.calculateALAPEarlyStartMoment(mTaskTable[size_t(l.task)], task, l, m);
        } else {
            // As calculateEarlyStartMoment: the predecessor's early dates are those it last got.
            const auto& [start, finish] = mEarlyDates[size_t(l.task)];
            const bool keep = l.type == 1 && l.lag != 0;
            rMoment lagged;
            if (plain && l.type >= 1 && l.lagCalendar == task.calendar &&
                plainEarlyStart(*plain, task, l, start, finish, m, keep ? &lagged : nullptr, at)) {
                laid = true;
                if (keep) mLaggedFinishes[size_t(task.firstPredecessor + k)] = {finish, lagged};
            } else if (keep) {
                // As the finish-to-start rule, with the lagged finish kept for the free float.
                LaggedFinish& kept = mLaggedFinishes[size_t(task.firstPredecessor + k)];
                rShift within;
                U::AddLagMinutes(l.lagCalendar, finish, l.lag, m, within);
                kept = {finish, m};
                U::NextMomentOfLaid(task, l.lagCalendar, within, m);
            } else {
                rule.calculateEarlyStartFrom(start, finish, task, l, m);
            }
        }
        if (m.isEmpty()) continue;
        task.earlyStart = task.earlyStart.isEmpty() ? m : U::LatestMoment(m, task.earlyStart);
        if (laid && task.earlyStart == m) {
            known = true;
            knownStart = m;
            knownAt = at;
        }
    }
    if (task.earlyStart.isEmpty()) {
        if (!task.startConstraint.isEmpty())
            task.earlyStart = task.startConstraint;
        else
            snappedFor(task, mFiles[size_t(task.file)].start, false, task.earlyStart);
    } else if (!task.startConstraint.isEmpty()) {
        task.earlyStart = U::LatestMoment(task.earlyStart, task.startConstraint);
    }
    // A position is the moment's own: the start has it where it is that moment.
    if (!known || task.earlyStart != knownStart) return false;
    startAt = knownAt;
    return true;
}

void ScheduleEngine::calculateEarlyDates(TaskInfo& task) {
    task.earlyStart.clear();
    int64_t startAt = 0;
    bool known = false;
    if (task.hasActualStart)
        task.earlyStart = task.actualStart;
    else if (task.mandatoryConstraint)
        task.earlyStart = task.startConstraint;
    else
        known = combinePredecessors(task, false, startAt);
    enterEarlyDates(task, known ? &startAt : nullptr);
}

void ScheduleEngine::calculateProjectFinishDate(const rMoment& overall) {
    const bool separate = mDocument->isSeperateProjects();
    for (size_t i = 0; i < mFiles.size(); ++i) {
        SourceFile& file = mFiles[i];
        // The document's own file takes the overall finish also when none of its bars is in
        // the pass.
        file.finish = separate && file.hasTasks ? file.ownFinish : overall;
        if (file.finish.isEmpty()) file.finish = file.start;
    }
}

void ScheduleEngine::calculateLateDates(TaskInfo& task) {
    task.lateFinish.clear();
    // A late finish laid by its position, with that position.
    bool known = false;
    rMoment knownFinish;
    int64_t knownAt = 0;
    if (task.hasActualFinish) {
        task.lateFinish = task.earlyFinish;
    } else if (task.mandatoryConstraint) {
        task.lateFinish = task.finishConstraint;
    } else {
        rMoment pf;
        snappedFor(task, mFiles[size_t(task.file)].finish, true, pf);
        const WrkCalDayIndex* plain = mPlainIndexes[size_t(&task - mTaskTable.data())];
        rMoment m;
        // The links laid by positions bound the finish by the earliest moment of the least of
        // their positions, searched once; should that search go too far each is laid by its rule.
        bool laid = false;
        int64_t laidAt = 0, laidFrom = 0;
        const auto eligible = [&](const TaskInfo::LinkInfo& l) {
            return plain && l.type >= 1 && l.lagCalendar == task.calendar;
        };
        for (Long k = 0; k < task.successorCount; ++k) {
            const TaskInfo::LinkInfo& l = mSuccessors[size_t(task.firstSuccessor + k)];
            const LateEnds& s = mLateEnds[size_t(l.task)];
            if (s.hasActualFinish) continue;
            const IPrecedenceConstraintsCalculator& rule = *mPrecedenceConstraintsCalculators[l.type];
            bool none = false;
            int64_t at = 0, from = 0;
            if (s.hasPercentComplete) {
                rule.calculateLateFinishMoment(task, mTaskTable[size_t(l.task)], l, m);
            } else if (eligible(l) && plainLateFinish(*plain, task, l, s, none, at, from)) {
                if (!none && (!laid || at < laidAt)) {
                    laidAt = at;
                    laidFrom = from;
                }
                laid = laid || !none;
                continue;
            } else {
                rule.calculateLateFinishFrom(task, s.lateStart, s.lateFinish, s.hasActualStart, l, m);
            }
            if (m.isEmpty()) continue;
            task.lateFinish = task.lateFinish.isEmpty() ? m : U::EarliestMoment(m, task.lateFinish);
        }
        if (laid) {
            if (PlainLateBound(*plain, laidAt, laidFrom, m)) {
                task.lateFinish = task.lateFinish.isEmpty() ? m : U::EarliestMoment(m, task.lateFinish);
                if (task.lateFinish == m) {
                    known = true;
                    knownFinish = m;
                    knownAt = laidAt;
                }
            } else {
                for (Long k = 0; k < task.successorCount; ++k) {
                    const TaskInfo::LinkInfo& l = mSuccessors[size_t(task.firstSuccessor + k)];
                    const LateEnds& s = mLateEnds[size_t(l.task)];
                    bool none = false;
                    int64_t at = 0, from = 0;
                    if (s.hasActualFinish || s.hasPercentComplete || !eligible(l) ||
                        !plainLateFinish(*plain, task, l, s, none, at, from) || none)
                        continue;
                    mPrecedenceConstraintsCalculators[l.type]->calculateLateFinishFrom(
                        task, s.lateStart, s.lateFinish, s.hasActualStart, l, m);
                    if (m.isEmpty()) continue;
                    task.lateFinish = task.lateFinish.isEmpty() ? m : U::EarliestMoment(m, task.lateFinish);
                }
            }
        }
        if (task.lateFinish.isEmpty())
            task.lateFinish = task.finishConstraint.isEmpty() ? pf : task.finishConstraint;
        else if (!task.finishConstraint.isEmpty())
            task.lateFinish = U::EarliestMoment(task.lateFinish, task.finishConstraint);
        // A late finish is never after the project finish (an empty one bounds nothing).
        if (!pf.isEmpty()) task.lateFinish = U::EarliestMoment(pf, task.lateFinish);
    }
    calculateLateStartMoment(task, known && task.lateFinish == knownFinish ? &knownAt : nullptr);
}

void ScheduleEngine::calculateLateStartMoment(TaskInfo& task, const int64_t* finishAt) {
    const size_t i = size_t(&task - mTaskTable.data());
    const rMoment& finish = task.lateFinish;
    if (const WrkCalDayIndex* plain = mPlainIndexes[i]) {
        PlainPositions& at = mLatePositions[i];
        at.finish = finishAt ? *finishAt : InPlainReach(finish) ? plain->position(finish) : 0;
        if (task.hasActualStart ||
            !PlainLay(*plain, finish, at.finish, task.durationMinutes, true, task.lateStart, at.start)) {
            if (task.hasActualStart)
                task.lateStart = task.actualStart;
            else
                U::CalculateStartDateMinutes(task, finish, task.durationMinutes, task.lateStart);
            at.start = InPlainReach(task.lateStart) ? plain->position(task.lateStart) : 0;
        }
    } else if (task.hasActualStart) {
        task.lateStart = task.actualStart;
    } else {
        U::CalculateStartDateMinutes(task, finish, task.durationMinutes, task.lateStart);
    }
    mLateEnds[size_t(&task - mTaskTable.data())] = {
        task.lateStart, task.lateFinish, !IS_NilD(task.percentComplete) && task.percentComplete > 0.0,
        task.hasActualStart, task.hasActualFinish};
}

void ScheduleEngine::calculateALAPEarlyDates(TaskInfo& task) {
    int64_t startAt = 0;
    bool known = false;
    if (task.hasActualStart)
        task.earlyStart = task.actualStart;
    else if (task.mandatoryConstraint)
        task.earlyStart = task.startConstraint;
    else
        known = combinePredecessors(task, true, startAt);
    enterEarlyDates(task, known ? &startAt : nullptr);
}

void ScheduleEngine::enterEarlyDates(TaskInfo& task, const int64_t* startAt) {
    const size_t i = size_t(&task - mTaskTable.data());
    const rMoment& start = task.earlyStart;
    if (const WrkCalDayIndex* plain = mPlainIndexes[i]) {
        PlainPositions& at = mEarlyPositions[i];
        at.start = startAt ? *startAt : InPlainReach(start) ? plain->position(start) : 0;
        if (!PlainLay(*plain, start, at.start, task.durationMinutes, false, task.earlyFinish, at.finish)) {
            U::CalculateFinishDateMinutes(task, start, task.durationMinutes, task.earlyFinish);
            at.finish = InPlainReach(task.earlyFinish) ? plain->position(task.earlyFinish) : 0;
        }
    } else {
        U::CalculateFinishDateMinutes(task, start, task.durationMinutes, task.earlyFinish);
    }
    mEarlyDates[i] = {task.earlyStart, task.earlyFinish};
}

bool ScheduleEngine::plainEarlyStart(const WrkCalDayIndex& index, const TaskInfo& task,
                                     const TaskInfo::LinkInfo& l, const rMoment& ps, const rMoment& pf,
                                     rMoment& m, rMoment* lagged, int64_t& laidAt) const {
    const bool fromStart = l.type == 2 || l.type == 4;
    const rMoment& from = fromStart ? ps : pf;
    if (!InPlainReach(from)) return false;
    // The predecessor's own position where it is laid on the same index.
    const size_t p = size_t(l.task);
    const int64_t at = mPlainIndexes[p] == &index
                           ? (fromStart ? mEarlyPositions[p].start : mEarlyPositions[p].finish)
                           : index.position(from);
    return PlainEarlyStart(index, l.type, from, at, task.durationMinutes, l.lag, m, lagged, laidAt);
}

bool ScheduleEngine::plainLateFinish(const WrkCalDayIndex& index, const TaskInfo& task,
                                     const TaskInfo::LinkInfo& l, const LateEnds& s, bool& none, int64_t& at,
                                     int64_t& laidFrom) const {
    none = l.type == 2 && s.hasActualStart;
    if (none) return true;
    const bool fromStart = l.type == 1 || l.type == 2;
    const rMoment& from = fromStart ? s.lateStart : s.lateFinish;
    if (!InPlainReach(from)) return false;
    const size_t p = size_t(l.task);
    const int64_t p0 = mPlainIndexes[p] == &index
                           ? (fromStart ? mLatePositions[p].start : mLatePositions[p].finish)
                           : index.position(from);
    return PlainLateFinishAt(index, l.type, from, p0, task.durationMinutes, l.lag, at, laidFrom);
}
