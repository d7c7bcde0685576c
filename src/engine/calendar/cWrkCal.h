// A work calendar: a week of day definitions, exception days that override it on given
// dates, and an optional base calendar whose definitions default days take; with the date
// arithmetic of working time (snapping, durations, working time between moments, contours).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "engine/calendar/rWrkDay.h"

class IEngineDocument;
class WorkCalendarDiffInfo;
class WorkContour;
class WorkRange;

class cWrkCal : public cObj {
public:
    enum CALENDAR_TYPE : Char { kBaseCalendarType = 0, kResourceCalendarType = 1 };

    static constexpr Int kObjectType = 564;
    static constexpr UInt kClassVersion = 2;
    // Bounds that keep a malformed calendar from hanging a walk: the deepest base-calendar
    // chain followed, and the longest stretch of dates searched without finding working time.
    static constexpr Int kMaxBaseDepth = 16;
    static constexpr Long kMaxIdleDays = 3653;
    // The longest stretch of dates a walk covers, working or not (500 years): what lies
    // beyond no schedule can reach, and a damaged contour or day cannot make a walk endless.
    static constexpr Long kMaxWalkDays = 182621;
    // Durations and lags longer than 100 years (in minutes) are refused.
    static constexpr int64_t kMaxDurationMinutes = 100LL * 525600;

    using ExceptionTable = std::vector<rUnTypWrkDay>;

    explicit cWrkCal(IEngineDocument* document = nullptr);
    ~cWrkCal() override;
    cWrkCal(const cWrkCal&) = delete;
    cWrkCal& operator=(const cWrkCal&) = delete;

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    IEngineDocument* getDocument() const { return mDocument; }
    void setDocument(IEngineDocument* document) { mDocument = document; }

    void setCalendarName(const cStr& name) { mName = name; }
    void getCalendarName(cStr& name) const { name = mName; }
    const cStr& getCalendarName() const { return mName; }

    CALENDAR_TYPE getCalendarType() const { return mType; }
    void setCalendarType(CALENDAR_TYPE type) { mType = type; }
    Long getCalendarId() const { return mId; }
    void setCalendarId(Long id) { mId = id; }
    const cStr& getCalendarGUID() const { return mGUID; }
    void setCalendarGUID(const cStr& guid) { mGUID = guid; }
    Int getReserved() const { return mReserved; }

    void setBaseCalendarId(Long id) { mBaseId = id; }
    Long getBaseCalendarId() const { return mBaseId; }
    // The document's calendar of the base id; null for none. An id the document's table does
    // not hold gives its project calendar, with a line in the log (none when that is this one).
    cWrkCal* getBaseCalendar() const;
    bool isBaseCalendar() const { return mBaseId == 0; }

    // Index 0..7 (1 Sunday .. 7 Saturday). With followBase a default day is taken from the
    // base-calendar chain; a default day at the chain's end counts as non-working.
    const rWrkDay& getStandardDay(Int index, bool followBase) const;
    void setStandardDay(Int index, const rWrkDay& day);

    // Exception days, sorted by day number; indexes of the table are 1-based.
    rUnTypWrkDay* addExceptionDay(Long dayNumber, const rWrkDay& day);
    rUnTypWrkDay* getExceptionDayFromDayNum(Long dayNumber);
    const rUnTypWrkDay* getExceptionDayFromDayNum(Long dayNumber) const;
    bool findExceptionDayTableIndex(Long dayNumber, Long& index) const;
    void createExceptionDayTable();
    void clearExceptionDayTableIndex(Long index);
    void clearExceptionDay(Long dayNumber);
    // Null while the calendar has no exception day.
    const ExceptionTable* getExceptionDayTable() const { return mExceptions.get(); }

    // The definition that applies on a date: the own exception day, else the week's day;
    // with followBase a default day goes on down the base-calendar chain.
    const rWrkDay& getDayFromDayNum(Long dayNumber, bool followBase) const;
    // The same for walks over consecutive dates in one direction; the caller keeps one cursor
    // per exception table (own and base), all four starting at 0, and asks each date once.
    const rWrkDay& getDayFromDayNum(Long dayNumber, Long& ownIndex, Long& ownNext, Long& baseIndex,
                                    Long& baseNext, const cWrkCal* baseCalendar, bool backward) const;
    bool isWorkDay(Long dayNumber) const;
    // No working time in the week (exception days are not looked at).
    bool isEmpty() const;

    void initStandard();
    void init24Hour();
    void initNightShift();
    void initResource(Long baseId);

    // Copy through a memory stream; a new calendar of the same document when target is null.
    cWrkCal* WrkCal_Duplicate(cWrkCal* target) const;
    static void Diff(const cWrkCal* a, const cWrkCal* b, WorkCalendarDiffInfo& info, bool includeBase);

    // Date arithmetic. A walk that finds no working time within kMaxIdleDays, that would cover
    // more than kMaxWalkDays, or an amount refused as too long, leaves a snapped moment as it
    // was and gives an empty result moment (an empty range list), with a line in the debug log.
    void snapDateForward(rMoment& moment) const;
    void snapDateBackward(rMoment& moment) const;
    // The snap of the moment a minute later (earlier, backward), or, where that minute is
    // working time, the snap of the moment itself: each as snapDateForward (snapDateBackward)
    // gives it.
    void snapPastMinute(rMoment& moment, bool backward) const;
    bool isWorkTime(const rMoment& moment) const;
    bool snapEdgeForward(rMoment& moment) const;
    bool snapEdgeBackward(rMoment& moment) const;
    void snapEdge(const rMoment& from, rMoment& to) const;
    void snapClosestDate(rMoment& moment, Int tenths) const;
    void calculateFinishDate(const rMoment& start, Double amount, rMoment& finish, Long unit) const;
    void calculateStartDate(const rMoment& finish, Double amount, rMoment& start, Long unit) const;
    void calculateDateShift(const rMoment& from, Double amount, rMoment& to, Long unit) const;
    void calculateUnits(const rMoment& first, const rMoment& second, Double& result, Long unit) const;
    // Period below 2 counts by hour steps, otherwise by days.
    void calculateStandardAvailableMinutes(const rMoment& from, const rMoment& to, Int period,
                                           Long& minutes) const;
    void calculateAvailableMinutes(const rMoment& from, const rMoment& to, Int period, Long& minutes) const;
    void calculateMaxAvailableMinutes(const rMoment& from, const rMoment& to, Int period,
                                      Double& minutes) const;
    void scheduleWorkFromStart(const rMoment& start, const WorkContour& contour,
                               std::vector<WorkRange>& ranges) const;
    void scheduleWorkFromFinish(const rMoment& finish, const WorkContour& contour,
                                std::vector<WorkRange>& ranges) const;

    // The same in whole work minutes (64-bit); false with an empty result when refused.
    bool finishFromStart(const rMoment& start, int64_t minutes, rMoment& finish) const;
    bool startFromFinish(const rMoment& finish, int64_t minutes, rMoment& start) const;
    // The same, with the shift of the result's date that the result lies in (a shift not set
    // where none was laid: an amount of 0, a result on no shift or none at all).
    bool finishFromStart(const rMoment& start, int64_t minutes, rMoment& finish, rShift& within) const;
    bool startFromFinish(const rMoment& finish, int64_t minutes, rMoment& start, rShift& within) const;
    // Working minutes between two moments, negative when first is the later; 0 with an empty one.
    int64_t workMinutesBetween(const rMoment& first, const rMoment& second) const;

private:
    friend class WrkCalChain;

    Long exceptionLowerBound(Long dayNumber) const;

    Int mReserved = 0;
    IEngineDocument* mDocument;
    cStr mName;
    CALENDAR_TYPE mType = kBaseCalendarType;
    Long mId = 0;
    cStr mGUID;
    Long mBaseId = 0;
    std::unique_ptr<ExceptionTable> mExceptions;
    rWrkDay mWeek[8];
};
