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
    IEngineDocument* document = nullptr;
    UInt bar = 0;
    const cWrkCal* calendar = nullptr;
    bool resourceDriven = false;
    bool milestone = false;
    // The calendars of the bar's assignments in their order (null where one has none), when
    // the pass has read them once; else every operation asks the assignments.
    cWrkCal* const* assignmentCalendars = nullptr;
    Long assignmentCalendarCount = 0;

    // Reads the bar's calendar; an id the document does not hold gives the project calendar,
    // with a line in the log.
    static ScheduleBar Of(IEngineDocument* document, UInt bar);
};

struct TaskInfo : ScheduleBar {
    struct LinkInfo {
        // The other bar and its position in the task table.
        UInt barId = 0;
        Long task = 0;
        Int type = 0;
        // The lag in work minutes of lagCalendar (the pass keeps minutes; the document's
        // duration unit is only applied where values are stored).
        Long lag = 0;
        const cWrkCal* lagCalendar = nullptr;
        // 1-based line of the stored successor table (successor links only).
        Long line = 0;
    };

    // Revised duration in the document's unit (NilD when empty) and in work minutes.
    Double duration = NilD;
    int64_t durationMinutes = 0;
    Double percentComplete = NilD;
    bool mandatoryConstraint = false;
    bool alap = false;
    bool hasActualStart = false;
    bool hasActualFinish = false;
    // Index into the pass's table of source files.
    Long file = 0;
    rMoment actualStart;
    rMoment startConstraint, finishConstraint;
    rMoment earlyStart, earlyFinish, lateStart, lateFinish;
    // Ranges of the pass's predecessor and successor link arrays.
    Long firstPredecessor = 0, predecessorCount = 0;
    Long firstSuccessor = 0, successorCount = 0;
    // Where the assignments' calendars lie in the pass's array of them.
    Long firstAssignmentCalendar = 0;
};
