// One piece of work: a span of minutes at a percent effort (1.0 is full time; 0 a gap).
// In a contour table the minutes count working time from the assignment's start; in a work
// schedule they are absolute (day number x 1440 + minute of the day).
#pragma once

#include "core/cTypes.h"

class cRWBf;

class WorkRange {
public:
    static constexpr Int kVersion = 1;

    WorkRange() = default;
    WorkRange(Double start, Double finish, Double percentEffort, Long ordinal = NilL)
        : mStart(start), mFinish(finish), mPercentEffort(percentEffort), mOrdinal(ordinal) {}
    virtual ~WorkRange() = default;
    WorkRange(const WorkRange&) = default;
    WorkRange& operator=(const WorkRange&) = default;

    Double getStartDurationMinute() const { return mStart; }
    void setStartDurationMinute(Double v) { mStart = v; }
    Double getFinishDurationMinute() const { return mFinish; }
    void setFinishDurationMinute(Double v) { mFinish = v; }
    Double getPercentEffort() const { return mPercentEffort; }
    void setPercentEffort(Double v) { mPercentEffort = v; }
    // The contour segment (from 0) a scheduled piece was laid from; NilL for gaps.
    Long getOrdinal() const { return mOrdinal; }
    void setOrdinal(Long v) { mOrdinal = v; }

    Double getDurationMinutes() const { return mFinish - mStart; }
    Double calculateWorkMinutes() const;
    Double calculateWorkMinutes(Double duration) const;
    // The work inside [a, b].
    Double calculateWorkMinutes(Double a, Double b) const;

    Int read(cRWBf* stream);
    Int write(cRWBf* stream) const;
    void debugPrint(bool asDates, const char* prefix) const;

    bool operator==(const WorkRange& o) const {
        return mStart == o.mStart && mFinish == o.mFinish && mPercentEffort == o.mPercentEffort &&
               mOrdinal == o.mOrdinal;
    }

private:
    Double mStart = 0.0;
    Double mFinish = 0.0;
    Double mPercentEffort = 1.0;
    Long mOrdinal = NilL;
};
