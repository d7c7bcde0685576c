/*
 * Computes the work one span of minutes carries, and stores, loads and prints the span. The three
 * work calculations share one formula and differ only in the duration they feed it: the full
 * length, a given length, or the part inside a window. WorkContour sums them over its table and
 * calls read and write once per piece.
 */
#include "engine/work/WorkRange.h"

#include <string>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "engine/units/UnitsManager.h"

Double WorkRange::calculateWorkMinutes() const {
    return WorkUtils::CalculateWork(getDurationMinutes(), mPercentEffort);
}

// The given duration replaces the piece's own length and is not limited to it; the caller does the
// clipping.
Double WorkRange::calculateWorkMinutes(Double duration) const {
    return WorkUtils::CalculateWork(duration, mPercentEffort);
}

// Windows that only touch the piece give 0. Otherwise the span is clipped at both ends: [60, 120]
// at 1.0 seen through [0, 90] counts 30 minutes.
Double WorkRange::calculateWorkMinutes(Double a, Double b) const {
    if (mStart >= b || a >= mFinish) return 0.0;
    return WorkUtils::CalculateWork((mFinish < b ? mFinish : b) - (a > mStart ? a : mStart), mPercentEffort);
}

// Stored form, writer's byte order: Int version 1, Double start, Double finish,
// Double percent effort, Long ordinal (30 bytes).
Int WorkRange::write(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (!err) err = stream->RWBf_Apnd_Double(mStart);
    if (!err) err = stream->RWBf_Apnd_Double(mFinish);
    if (!err) err = stream->RWBf_Apnd_Double(mPercentEffort);
    if (!err) err = stream->RWBf_Apnd_Long(mOrdinal);
    return err;
}

// The order must match write. Reading stops at the first error, leaving the remaining fields as
// they were.
Int WorkRange::read(cRWBf* stream) {
    Int version = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (!err) err = stream->RWBf_Get_Double(mStart);
    if (!err) err = stream->RWBf_Get_Double(mFinish);
    if (!err) err = stream->RWBf_Get_Double(mPercentEffort);
    if (!err) err = stream->RWBf_Get_Long(mOrdinal);
    return err;
}

void WorkRange::debugPrint(bool asDates, const char* prefix) const {
    std::string line = prefix ? prefix : "";
    line += "Start Minute, Finish Minute, % Effort: ";
    if (!asDates) {
        line += std::to_string(int64_t(mStart)) + ", " + std::to_string(int64_t(mFinish)) + ", " +
                std::to_string(int64_t(mPercentEffort));
    } else {
        // Makes sense only for absolute minutes, as in a work schedule; contour table minutes
        // count from the assignment's start.
        auto moment = [](Double minutes) {
            rMoment m;
            m.set(minutes);
            cStr date, time;
            std::string d, t;
            cDateTime::DateTime_DateStr_From_DayNum_DateStl(m.day, cDateTime::mDateStls[cDateTime::kShortStl],
                                                            &date);
            cDateTime::DateTime_TimeStr_From_MinNum(m.minute, &time, 0);
            date.Str_Get_UTF8string(d);
            time.Str_Get_UTF8string(t);
            return d + " " + t;
        };
        line += moment(mStart) + ", " + moment(mFinish) + ", " + std::to_string(int64_t(mPercentEffort));
    }
    W_Bug(line.c_str());
}
