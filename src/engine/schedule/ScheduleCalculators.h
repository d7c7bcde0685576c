// The per-type rules of the scheduling pass: one small strategy object per constraint type
// (start and finish bounds) and per link type (the moment a link imposes, the working time
// between its linked ends, the free float it leaves its predecessor).
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/schedule/TaskInfo.h"

class IEngineDocument;

class ITimeConstraintsCalculator {
public:
    explicit ITimeConstraintsCalculator(IEngineDocument* document) : mDocument(document) {}
    virtual ~ITimeConstraintsCalculator() = default;
    virtual bool isMandatoryConstraint() const { return false; }
    // Empty moments where the type gives no bound.
    virtual void getStartConstraint(const ScheduleBar& bar, rMoment& out) const { out.clear(), (void)bar; }
    virtual void getFinishConstraint(const ScheduleBar& bar, rMoment& out) const { out.clear(), (void)bar; }
    void getStartConstraint(UInt bar, rMoment& out) const;
    void getFinishConstraint(UInt bar, rMoment& out) const;

protected:
    IEngineDocument* mDocument;
};

class IPrecedenceConstraintsCalculator {
public:
    virtual ~IPrecedenceConstraintsCalculator() = default;
};
class ILinkDurationCalculator {
public:
    virtual ~ILinkDurationCalculator() = default;
};
class IFloatCalculator {
public:
    virtual ~IFloatCalculator() = default;
};
