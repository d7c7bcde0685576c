// The per-type rules of the scheduling pass: one small strategy object per constraint type
// (start and finish bounds) and per link type (the moment a link imposes, the working time
// between its linked ends, the free float it leaves its predecessor).
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/schedule/TaskInfo.h"

class IEngineDocument;
class cWrkCal;

// Constraint types 0 to 8 (0 an empty type, then ASAP, ALAP, SNET, FNET, SNLT, FNLT, MSO, MFO).
class ITimeConstraintsCalculator {
public:
    explicit ITimeConstraintsCalculator(IEngineDocument* document) : mDocument(document) {}
    virtual ~ITimeConstraintsCalculator() = default;
    virtual bool isMandatoryConstraint() const { return false; }
    // Empty moments where the type gives no bound.
    virtual void getStartConstraint(const ScheduleBar& bar, rMoment& out) const;
    virtual void getFinishConstraint(const ScheduleBar& bar, rMoment& out) const;
    void getStartConstraint(UInt bar, rMoment& out) const;
    void getFinishConstraint(UInt bar, rMoment& out) const;

    // The calculator of a type; types out of range and types 3 to 8 without a constraint moment
    // count as ASAP.
    static std::unique_ptr<ITimeConstraintsCalculator> Create(IEngineDocument* document, UInt type);

protected:
    IEngineDocument* mDocument;
};

// Link types 0 to 4 (none, FS, SS, FF, SF). Lags are in work minutes of the link's lag calendar.
class IPrecedenceConstraintsCalculator {
public:
    virtual ~IPrecedenceConstraintsCalculator() = default;
    // An empty out: the link gives no moment.
    virtual void calculateEarlyStartMoment(const TaskInfo& predecessor, const TaskInfo& successor,
                                           const TaskInfo::LinkInfo& link, rMoment& out) const = 0;
    virtual void calculateALAPEarlyStartMoment(const TaskInfo& predecessor, const TaskInfo& successor,
                                               const TaskInfo::LinkInfo& link, rMoment& out) const = 0;
    virtual void calculateLateFinishMoment(const TaskInfo& predecessor, const TaskInfo& successor,
                                           const TaskInfo::LinkInfo& link, rMoment& out) const = 0;
    // As calculateEarlyStartMoment (calculateALAPEarlyStartMoment) from the predecessor's early
    // (late) start and finish, which are all that it reads of the predecessor.
    virtual void calculateEarlyStartFrom(const rMoment& predecessorStart, const rMoment& predecessorFinish,
                                         const TaskInfo& successor, const TaskInfo::LinkInfo& link,
                                         rMoment& out) const = 0;
    // As calculateLateFinishMoment for a successor without a percent complete, from its late
    // start and finish and whether it has an actual start, which are all that it then reads of
    // the successor.
    virtual void calculateLateFinishFrom(const TaskInfo& predecessor, const rMoment& successorLateStart,
                                         const rMoment& successorLateFinish, bool successorHasActualStart,
                                         const TaskInfo::LinkInfo& link, rMoment& out) const = 0;
    static std::unique_ptr<IPrecedenceConstraintsCalculator> Create(Int type);
};

class ILinkDurationCalculator {
public:
    explicit ILinkDurationCalculator(IEngineDocument* document) : mDocument(document) {}
    virtual ~ILinkDurationCalculator() = default;
    // The two linked ends, from the predecessor's and the successor's start and finish; false
    // for a link without ends (type 0).
    virtual bool ends(const rMoment& predecessorStart, const rMoment& predecessorFinish,
                      const rMoment& successorStart, const rMoment& successorFinish, rMoment& a,
                      rMoment& b) const = 0;
    // The working time between the stored revised ends on the lag calendar, in the document's
    // duration unit; NilD for type 0.
    void calculate(UInt predecessor, UInt successor, Long lagCalendarId, Double& out) const;
    static std::unique_ptr<ILinkDurationCalculator> Create(IEngineDocument* document, Int type);

protected:
    IEngineDocument* mDocument;
};

class IFloatCalculator {
public:
    explicit IFloatCalculator(IEngineDocument* document) : mDocument(document) {}
    virtual ~IFloatCalculator() = default;
    // In the document's duration unit, on the predecessor's calendar.
    virtual void calculateFreeFloat(const TaskInfo& predecessor, const TaskInfo& successor,
                                    const TaskInfo::LinkInfo& link, Double& out) const = 0;
    // The moments whose working time on the predecessor's calendar is the free float, from the
    // successor's early dates; false for a link type without one (its free float is 0).
    virtual bool freeFloatEnds(const TaskInfo& predecessor, const rMoment& successorEarlyStart,
                               const rMoment& successorEarlyFinish, const TaskInfo::LinkInfo& link,
                               rMoment& from, rMoment& to) const = 0;
    static std::unique_ptr<IFloatCalculator> Create(IEngineDocument* document, Int type);

protected:
    IEngineDocument* mDocument;
};
