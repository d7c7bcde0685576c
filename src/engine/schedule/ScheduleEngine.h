// The scheduling pass of one document: early and late dates by the critical-path method over
// the four link types, project finishes, dates after as-late-as-possible bars, floats, and the
// entering of the results into the bars.
//
// A pass computes every value first and only then writes: when calculate() fails (a calendar
// or consolidated file the document cannot give, any exception), the document is as it was.
// Links that close a cycle or name a bar outside the pass (a summary bar, a free id) are left
// out, each with one line in the log, and counted in the result; they get the empty link
// duration (kNoLinkDuration), so none keeps the value of an earlier pass.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "engine/calendar/WrkCalChainScope.h"
#include "engine/schedule/ScheduleTaskOrder.h"
#include "engine/schedule/TaskInfo.h"

class IEngineDocument;
struct rBarPassValues;
class ITimeConstraintsCalculator;
class IPrecedenceConstraintsCalculator;
class ILinkDurationCalculator;
class IFloatCalculator;
class TaskModificationSet;
class BarMomentWrites;
class WrkCalDayIndex;
namespace ScheduleEngineUtils {
class DurationMinutesUnit;
class FloatDurationUnit;
}  // namespace ScheduleEngineUtils

// The outcome of one pass. ok false: nothing was written, reason says why.
struct ScheduleResult {
    bool ok = true;
    std::string reason;
    // Links left out of the pass (a cycle, a bar outside the task table).
    Long linksLeftOut = 0;
    explicit operator bool() const { return ok; }
};

// Wall time of each step of the last pass (steady clock, nanoseconds) and what it did.
struct ScheduleStepTimes {
    int64_t taskTable = 0;
    int64_t forward = 0;
    int64_t projectFinish = 0;
    int64_t backward = 0;
    int64_t alap = 0;
    int64_t enter = 0;
    int64_t total = 0;
    Long tasks = 0;
    Long links = 0;
    // Values written to the document (dates, durations, floats, flags, work, link durations,
    // revised marks, project finishes) and (field, bar) pairs reported.
    Long writes = 0;
    Long reported = 0;
};

class ScheduleEngine {
public:
    explicit ScheduleEngine(IEngineDocument* document);
    virtual ~ScheduleEngine();
    ScheduleEngine(const ScheduleEngine&) = delete;
    ScheduleEngine& operator=(const ScheduleEngine&) = delete;

    IEngineDocument* getDocument() const { return mDocument; }

    // One full pass over the document.
    ScheduleResult calculate();
    const ScheduleStepTimes& getLastStepTimes() const { return mTimes; }

    // The project start of the bar's source file moved to the bar's next working moment, and
    // the project finish moved to its previous one (as the last computed finish during a pass).
    void getProjectStartMoment(UInt bar, rMoment& m);
    void getProjectFinishMoment(UInt bar, rMoment& m);
    // Gives back the room the pass's tables keep between passes (some hundreds of bytes a bar):
    // for a document just opened, which may never be edited.
    void releaseTables();

private:
    struct SourceFile;
    struct Entry;
    struct LinkEnds;
    struct LateEnds;

    void clearTables();
    void buildSummaryBarConstraintMap();
    void buildTaskTable();
    void buildTaskInfo(TaskInfo& task, const ScheduleEngineUtils::DurationMinutesUnit& minutes);
    void buildLinks(const std::vector<unsigned char>& inUse);
    // The moment the forward pass lagged the task's finish to for a finish-to-start link with
    // lag, where it laid that lag from the finish the task has now; false where it did not.
    bool laggedFinish(const TaskInfo& task, const TaskInfo::LinkInfo& l, rMoment& from) const;
    void calculateEarlyDates(TaskInfo& task);
    // Each file's project finish from the latest early finishes (overall: of all the tasks).
    void calculateProjectFinishDate(const rMoment& overall);
    void calculateLateDates(TaskInfo& task);
    // finishAt: the late finish's position on the task's plain day index, where known.
    void calculateLateStartMoment(TaskInfo& task, const int64_t* finishAt = nullptr);
    void calculateALAPEarlyDates(TaskInfo& task);
    // True, with startAt, where the early start's position on the task's plain day index is known.
    bool combinePredecessors(TaskInfo& task, bool alapStep, int64_t& startAt);
    // The task's early finish from its early start (at startAt where known), and both kept for
    // the links from it.
    void enterEarlyDates(TaskInfo& task, const int64_t* startAt);
    // A link's bound laid by positions on the task's plain day index (see mPlainIndexes); false
    // where its rule must answer.
    bool plainEarlyStart(const WrkCalDayIndex& index, const TaskInfo& task, const TaskInfo::LinkInfo& l,
                         const rMoment& ps, const rMoment& pf, rMoment& m, rMoment* lagged,
                         int64_t& laidAt) const;
    // The late-finish bound's position and the date its last lay starts from; none where the
    // link bounds nothing.
    bool plainLateFinish(const WrkCalDayIndex& index, const TaskInfo& task, const TaskInfo::LinkInfo& l,
                         const LateEnds& s, bool& none, int64_t& at, int64_t& laidFrom) const;
    // The file's project start (finish) moved to the task's next (previous) working minute.
    void snappedFor(const TaskInfo& task, const rMoment& from, bool finish, rMoment& m);
    // The floats and link durations of every task, in one sweep from the last task: begin, then
    // the result of each task once its successors have theirs and its own dates are final.
    void computeResults();
    void beginResults();
    void computeResultOf(size_t i, const ScheduleEngineUtils::FloatDurationUnit& unit);
    void enterTaskTable();
    // Whether entering the bar's results would write nothing, the document's fields keeping
    // their values apart.
    bool enteredAsStored(const TaskInfo& task, const Entry& entry, const rBarPassValues& stored) const;
    // stored: the bar's values as read before its first write, while the count of writes is
    // still unwritten.
    void calculateStartFinishMoment(const TaskInfo& task, const Entry& entry, TaskModificationSet& set,
                                    BarMomentWrites& moments, const rBarPassValues& stored, Long unwritten);
    void calculateFloatDurations(const TaskInfo& task, const Entry& entry, TaskModificationSet& set,
                                 const rBarPassValues& stored, Long unwritten);
    void calculateLinkDurations(const TaskInfo& task);
    void clearLinkDurationsLeftOut();
    const cWrkCal* lagCalendar(Long id);
    Long fileIndex(UInt bar);

    IEngineDocument* mDocument;
    std::unique_ptr<ITimeConstraintsCalculator> mTimeConstraintsCalculators[9];
    std::unique_ptr<IPrecedenceConstraintsCalculator> mPrecedenceConstraintsCalculators[5];
    std::unique_ptr<ILinkDurationCalculator> mLinkDurationCalculators[5];
    std::unique_ptr<IFloatCalculator> mFloatCalculators[5];

    std::vector<TaskInfo> mTaskTable;
    // Each task's early start and finish as computed so far, by position in mTaskTable: what
    // the links from it read, in a small record instead of the whole task.
    std::vector<std::pair<rMoment, rMoment>> mEarlyDates;
    // What the links into each task read of it for the late dates, by position, once its own
    // late dates are computed.
    std::vector<LateEnds> mLateEnds;
    // Bar id → position in mTaskTable plus one (0: not in the table).
    std::vector<Long> mTaskIndex;
    // Bar id → its link lines, read once by the task order.
    std::vector<ScheduleTaskOrder::LinkLines> mLinkLines;
    std::vector<TaskInfo::LinkInfo> mPredecessors;
    std::vector<TaskInfo::LinkInfo> mSuccessors;
    // Bar id → the raw constraint moment inherited from master summary bars (an empty moment
    // where none applies).
    std::vector<rMoment> mSummaryBarConstraints;
    std::vector<SourceFile> mFiles;
    // What the pass enters for each task, from the last task (task i at size - 1 - i).
    std::vector<Entry> mEntries;
    // What the floats and link durations of a task's links read of each successor, by task as
    // mEntries, in one small record instead of two large ones.
    std::vector<LinkEnds> mLinkEnds;
    // Link duration in minutes of each successor link (parallel to mSuccessors).
    std::vector<Long> mLinkDurations;
    // The work minutes a calendar counts between two moments, as the free float of each
    // successor link of the task being entered counted them (one a link of that task, so the
    // pass keeps no table of every link for them; no calendar where none was counted). A lag
    // laid on the calendar counts its own minutes besides, over the span from where it was laid.
    struct CountedSpan {
        const cWrkCal* calendar = nullptr;
        rMoment from, to;
        int64_t minutes = 0;
    };
    std::vector<CountedSpan> mCountedSpans;
    // For each predecessor link of finish-to-start with lag (parallel to mPredecessors): the
    // predecessor finish it last lagged and the moment the lag reached, which the free float
    // of the link lags again; one the pass did not lag holds two empty moments (lagged, an empty
    // finish stays empty). Kept for the pass only.
    struct LaggedFinish {
        rMoment from, lagged;
    };
    std::vector<LaggedFinish> mLaggedFinishes;
    // By position, the day index of each task whose dates and links on its own calendar are
    // laid by working-minute positions (see WrkCalDayIndex::plain); null for the others.
    std::vector<const WrkCalDayIndex*> mPlainIndexes;
    // By position, for the tasks with a plain day index: the positions on it of their early and
    // late dates (of the ones not empty and within its reach), as last computed.
    struct PlainPositions {
        int64_t start = 0, finish = 0;
    };
    std::vector<PlainPositions> mEarlyPositions, mLatePositions;
    // Each successor link's duration as its line held it when the links were read.
    std::vector<Long> mStoredLinkDurations;
    // The successor lines the pass leaves out, as (bar, 1-based line): they get no duration.
    std::vector<std::pair<UInt, Long>> mLinesLeftOut;
    // Lag calendars by id, resolved once per pass.
    std::vector<std::pair<Long, const cWrkCal*>> mLagCalendars;
    // The calendars' chains and day indexes of the last pass, for the next.
    WrkCalChainKeep mCalendarChains;
    // The calendars of the resource-driven tasks' assignments, read once per pass.
    std::vector<cWrkCal*> mAssignmentCalendars;
    Long mLinksLeftOut = 0;
    Long mDurationUnits = 0;
    bool mInPass = false;
    // The document's isBarFieldWriteIndependent, for the entering of the results.
    bool mWritesIndependent = false;
    ScheduleStepTimes mTimes;
};
