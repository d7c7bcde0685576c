// The engine's own per-pass records, shared by its source files.
#pragma once

#include <string>
#include <vector>

#include "engine/schedule/ScheduleEngine.h"

class cWrkCal;

// Dates well inside those a day index answers for.
inline constexpr int64_t kPlainDays = 100000000;

// Whether a moment can be laid from (or counted from) by its position on a plain day index.
inline bool InPlainReach(const rMoment& m) {
    return !m.isEmpty() && m.day > -kPlainDays && m.day < kPlainDays;
}

// One source file of the pass (the document's own first): its project start and calendar, and
// the project finish the pass found for it.
struct ScheduleEngine::SourceFile {
    std::wstring guid;
    rMoment start;
    rMoment finish;
    rMoment ownFinish;
    const cWrkCal* calendar = nullptr;
    bool hasTasks = false;
    // The project start and finish snapped into the working time of bars without assignments,
    // which depends on the moment, the bar's calendar and its milestone flag only: worked out
    // once for each.
    struct Snapped {
        rMoment from;
        const cWrkCal* calendar;
        bool milestone;
        rMoment moment;
    };
    std::vector<Snapped> snappedStarts, snappedFinishes;
};

// What the pass will enter for one task, all computed before anything is written.
struct ScheduleEngine::Entry {
    // Revised start and finish: the late dates of an ALAP bar, else the early dates.
    rMoment start, finish;
    // In the document's duration unit.
    Double startFloat = 0.0, finishFloat = 0.0, totalFloat = 0.0, freeFloat = 0.0;
    bool critical = false;
};

// A task as the links into it see it when the results are computed.
struct ScheduleEngine::LinkEnds {
    rMoment earlyStart, earlyFinish;
    // The entry's start and finish.
    rMoment start, finish;
    bool hasActualFinish = false;
};

struct ScheduleEngine::LateEnds {
    rMoment lateStart, lateFinish;
    // A task with a percent complete is read whole.
    bool hasPercentComplete = false;
    bool hasActualStart = false;
    bool hasActualFinish = false;
};
