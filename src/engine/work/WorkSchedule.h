// Work laid on dates: the chronological, contiguous pieces (absolute minutes) of one
// assignment's contour on its calendar, or the merged load of a resource. Gaps carry effort 0.
#pragma once

#include "core/date/rMoment.h"
#include "engine/work/WorkContour.h"

class cRWBf;
class cWrkCal;

class WorkSchedule {
public:
    static constexpr Int kVersion = 1;

    WorkSchedule() = default;
    virtual ~WorkSchedule() = default;

    const WorkRangeTable& getWorkScheduleTable() const { return mTable; }
    void clear() { mTable.clear(); }

    // Refuses (RWBf_Err_BadCount, also the stream's error) a table that isWalkable refuses,
    // leaving the schedule empty.
    Int read(cRWBf* stream);
    Int write(cRWBf* stream) const;
    // Whether the walks over the pieces can finish: each finite, of non-negative length and
    // effort, starting no earlier than the one before finishes, on days a moment can hold,
    // with at most 100 years of working minutes, and all within the longest calendar walk
    // (cWrkCal::kMaxWalkDays) of the first start.
    static bool isWalkable(const WorkRangeTable& table);

    // Empty moments for an empty schedule; a finish at 0:00 is given as 24:00 of the day before.
    void getStartDate(rMoment& start) const;
    void getFinishDate(rMoment& finish) const;

    Double calculateDurationMinutes() const;
    Double calculateDurationMinutes(const rMoment& a, const rMoment& b) const;
    Double calculateWorkMinutes(const rMoment& a, const rMoment& b) const;
    void calculateDateAtPercentComplete(Double percent, rMoment& moment) const;

    void scheduleWorkFromStart(const WorkContour& contour, cWrkCal* calendar, const rMoment& start);
    void scheduleMoreWorkFromStart(const WorkContour& contour, cWrkCal* calendar, const rMoment& start);
    void scheduleMoreWorkFromFinish(const WorkContour& contour, cWrkCal* calendar, const rMoment& finish);
    // Merges another chronological list: where pieces overlap the efforts add up. When either
    // table is not walkable nothing is merged.
    void scheduleMoreWork(const WorkRangeTable& list);
    // Replaces the schedule by the merge of all the lists in one sweep, as merging them one
    // after the other would give it; lists that are not walkable are left out.
    void setMergedWork(const std::vector<const WorkRangeTable*>& lists);

    // Outside the schedule the calendar's working time counts, inside only pieces with work.
    Double calculateDurationMinutesForDates(const rMoment& a, const rMoment& b,
                                            const cWrkCal* calendar) const;
    Double calculateWorkMinutesForDates(const WorkContour& contour, cWrkCal* calendar, const rMoment& a,
                                        const rMoment& b) const;
    // Cuts the schedule to its first d working minutes.
    void setShorterDurationMinutes(Double d);

private:
    WorkRangeTable mTable;
};
