// What the scheduling pass knows of one bar while it runs: its duration, constraint bounds, the
// four dates it computes, and where its links lie in the pass's flat link arrays.
#pragma once

#include <cstdint>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class IEngineDocument;
class cWrkCal;

// The calendar side of one bar, resolved once: the date operations of ScheduleEngineUtils run
// on it. A resource-driven bar snaps to and lays work on its assignments' calendars; any other
// bar uses calendar (its task calendar, else its file's project calendar).
struct ScheduleBar {
    // The members lie largest first: the pass keeps one of these for every bar.
    IEngineDocument* document = nullptr;
    const cWrkCal* calendar = nullptr;
    // The calendars of the bar's assignments in their order (null where one has none), when
    // the pass has read them once; else every operation asks the assignments.
    cWrkCal* const* assignmentCalendars = nullptr;
    Long assignmentCalendarCount = 0;
    UInt bar = 0;
    bool resourceDriven = false;
    bool milestone = false;

    // Reads the bar's calendar; an id the document does not hold gives the project calendar,
    // with a line in the log.
    static ScheduleBar Of(IEngineDocument* document, UInt bar);
};

struct TaskInfo : ScheduleBar {
    // Largest members first, as in the task.
    struct LinkInfo {
        // The lag in work minutes of lagCalendar (the pass keeps minutes; the document's
        // duration unit is only applied where values are stored).
        const cWrkCal* lagCalendar = nullptr;
        Long lag = 0;
        // The other bar's position in the task table.
        Long task = 0;
        // 1-based line of the stored successor table (successor links only).
        Long line = 0;
        // The other bar.
        UInt barId = 0;
        Int type = 0;
    };

    // Revised duration in the document's unit (NilD when empty) and in work minutes.
    Double duration = NilD;
    int64_t durationMinutes = 0;
    Double percentComplete = NilD;
    rMoment actualStart;
    rMoment startConstraint, finishConstraint;
    rMoment earlyStart, earlyFinish, lateStart, lateFinish;
    // Index into the pass's table of source files.
    Long file = 0;
    // Ranges of the pass's predecessor and successor link arrays.
    Long firstPredecessor = 0, predecessorCount = 0;
    Long firstSuccessor = 0, successorCount = 0;
    // Where the assignments' calendars lie in the pass's array of them.
    Long firstAssignmentCalendar = 0;
    bool mandatoryConstraint = false;
    bool alap = false;
    bool hasActualStart = false;
    bool hasActualFinish = false;
};
