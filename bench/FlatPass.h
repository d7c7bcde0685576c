// The yardstick of the whole recalculation: a plain forward and backward pass over flat arrays
// (tasks, links and a calendar, no document), with free and total float, the critical chains and
// the roll-up of every summary row's dates, durations and percent complete. It does the work a
// recalculation of the same network must do, in the cheapest form that work takes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cTypes.h"

class cVPlnDB;
class cVPlnSRpt;

struct FlatNetwork {
    // Tasks 0 … n-1: working minutes, constraint (0 none, 2 as late as possible, 3 start no
    // earlier than, 6 finish no later than) and its working-minute offset from the project start.
    std::vector<int32_t> duration;
    std::vector<uint8_t> constraint;
    std::vector<int32_t> constraintAt;
    std::vector<double> percent;
    // Links by successor (pred…) and by predecessor (succ…), each list from its …First[i] to
    // …First[i + 1]; type 1 FS, 2 SS, 3 FF, 4 SF; lags in working minutes.
    std::vector<int32_t> predFirst, predTask, predLag;
    std::vector<uint8_t> predType;
    std::vector<int32_t> succFirst, succTask, succLag;
    std::vector<uint8_t> succType;
    // Display rows top to bottom: outline level and task (-1 for a summary row without one).
    std::vector<uint8_t> rowLevel;
    std::vector<int32_t> rowTask;
    // The calendar from the project start's day: working minutes before each day, and each day's
    // shifts (start, finish pairs, up to four; an empty shift is 0, 0).
    Long firstDay = 0;
    std::vector<int32_t> dayBefore;
    std::vector<int16_t> dayShifts;
};

struct FlatMoment {
    Long day = 0;
    Int minute = 0;
};

struct FlatResult {
    std::vector<int32_t> earlyStart, earlyFinish, lateStart, lateFinish, totalFloat, freeFloat;
    std::vector<FlatMoment> earlyStartAt, earlyFinishAt, lateStartAt, lateFinishAt;
    std::vector<uint8_t> critical;
    // Critical chains: the tasks of each, one after the other, each chain from chainFirst[k].
    std::vector<int32_t> chainTask, chainFirst;
    // Per row: rolled-up start, finish, working minutes and percent complete (summary rows) or
    // the task's own.
    std::vector<FlatMoment> rowStart, rowFinish, rowLateStart, rowLateFinish;
    std::vector<int32_t> rowDuration;
    std::vector<double> rowPercent;
};

// The network of a scheduled document's bars 1 … bars (bar n is task n - 1) and of its schedule
// view's rows, on the project calendar.
FlatNetwork FlatNetwork_FromDocument(cVPlnDB& doc, cVPlnSRpt& view, Long bars);

// One whole pass: forward, backward, floats, critical chains, moments, roll-ups.
void FlatPass(const FlatNetwork& net, FlatResult& out);
