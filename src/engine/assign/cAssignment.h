// One resource working on one bar: the work as a contour, the same work laid on dates, and the
// three cost items, which follow the resource's own values until the assignment freezes them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "engine/assign/rRsrcRateData.h"
#include "engine/work/WorkSchedule.h"

class cStr;
class cWrkCal;
class IEngineDocument;
struct rMoment;

class cAssignment : public cObj {
public:
    static constexpr Int kObjectType = 701;
    static constexpr Int kVersion = 2;
    // Cost items by their resource field id.
    static constexpr Int kFixedCostField = 4;
    static constexpr Int kStandardRateField = 5;
    static constexpr Int kOvertimeRateField = 6;

    // Empty, for reading.
    cAssignment();
    cAssignment(IEngineDocument* document, UInt resource, UInt bar, Double workMinutes, Double percentEffort);
    ~cAssignment() override;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Reads a whole record (header included) and attaches the document; null when reading fails.
    static cAssignment* createAssignment(IEngineDocument* document, cRWBf* stream);
    static cAssignment* createAssignment(IEngineDocument* document, UInt resource, UInt bar,
                                         Double workMinutes, Double percentEffort);
    // A free-standing copy through a memory stream, attached to the given document.
    cAssignment* duplicate(IEngineDocument* document) const;

    IEngineDocument* getDocument() const { return mDocument; }
    void setDocument(IEngineDocument* document);
    UInt getResourceID() const { return mResource; }
    UInt getBarID() const { return mBar; }
    void setResourceID(UInt resource);
    void setBarID(UInt bar);

    // Counts every change to any assignment that can change its work or its cost: sums kept
    // over assignments hold while it stays the same.
    static uint64_t getTotalsStamp();

    // ---- Work ----
    Double getWorkMinutes() const { return mContour.getWorkMinutes(); }
    void setWorkMinutes(Double workMinutes);
    Double getPercentEffort() const { return mContour.getPercentEffort(); }
    void setPercentEffort(Double percentEffort);
    WORK_CONTOUR getWorkContourType() const { return mContour.getWorkContourType(); }
    void setWorkContourType(Long type);
    void setWorkContour(const WorkContour& contour);
    const WorkContour& getWorkContour() const { return mContour; }
    const WorkSchedule& getWorkSchedule() const { return mSchedule; }
    // The bar's calendar when the bar ignores resource calendars, else the resource's.
    cWrkCal* getCalendar() const;

    // Lays the contour from start moved forward to working time.
    void scheduleWork(const rMoment& start);
    // Keeps the effort and takes the work that fits between the dates, then lays it from start.
    void scheduleWorkForDates(const rMoment& start, const rMoment& finish);
    // What setting the work of one period came to. Declining the milestone question is a
    // cancel of its own, so that the caller neither reports success nor recalculates.
    enum class PeriodWork : Int { kSet, kNoWorkTime, kCancelled };
    // The work typed into one period of a time unit; kNoWorkTime when the period lies outside
    // the schedule or holds no working time. A milestone bar asks first (alert 801/108);
    // declining gives kCancelled and changes nothing.
    PeriodWork setPercentEffort(Long unit, Long period, Double workMinutes, bool notify);

    // ---- Costs ----
    // Freeze or release one cost item (resource field 4, 5 or 6; other ids do nothing).
    void setCost(Int field);
    void clearCost(Int field);
    bool isFixedCostFrozen() const { return mFixedCostFrozen; }
    bool isStandardRateFrozen() const { return mStandardRateFrozen; }
    bool isOvertimeRateFrozen() const { return mOvertimeRateFrozen; }
    // orZero gives 0 for NilD.
    Double getFixedCost(bool orZero) const;
    void setFixedCost(Double value);
    void getStandardRate(rRsrcRateData& rate) const;
    // The rate per minute, 0 when it is NilD.
    Double getStandardRate() const;
    bool setStandardRate(const rRsrcRateData& rate);
    void getOvertimeRate(rRsrcRateData& rate) const;
    // The rate per minute; the standard rate's when it is NilD.
    Double getOvertimeRate() const;
    bool setOvertimeRate(const rRsrcRateData& rate);
    // Fixed cost plus work at the standard rate, work above full effort at the overtime rate.
    Double getTotalCost() const;
    // Frozen rates follow changed lengths of the work units.
    void recalculateResourceRates();

    // ---- Older records ----
    // Per-period allocations of a record of version 1 (NilL for no entry), until converted.
    Int getLegacyAllocationUnit() const { return mLegacyUnit; }
    const std::vector<Long>& getLegacyAllocations() const { return mLegacyAllocations; }
    void clearLegacyAllocations() { mLegacyAllocations.clear(); }

private:
    // The document refreshes the fields of the bar and resource that depend on the assignment.
    void notifyChanged();
    // Moves the totals stamp on.
    static void noteTotalsChange();

    Int mLegacyUnit = 0;
    std::vector<Long> mLegacyAllocations;
    IEngineDocument* mDocument = nullptr;
    UInt mResource = 0;
    UInt mBar = 0;
    WorkContour mContour;
    WorkSchedule mSchedule;
    bool mFixedCostFrozen = false;
    bool mStandardRateFrozen = false;
    bool mOvertimeRateFrozen = false;
    Double mFixedCost = 0.0;
    rRsrcRateData mStandardRate;
    rRsrcRateData mOvertimeRate;
};

// Texts and setters of an assignment for the views and dialogs; each writes into text.
class AssignmentUtils {
public:
    // The work in the unit, 2 decimals, plain number form.
    static void GetWorkString(const cAssignment* a, Long unit, cStr& text);
    // The work of one time-scale period in the document's work unit; "***" when the
    // assignment's calendar has no working time in it.
    static void GetAllocationString(const cAssignment* a, Long unit, Long period, cStr& text);
    static void GetWorkCalendarWorkForPeriodString(const cAssignment* a, Long unit, Long period, cStr& text);
    // Left as it was when the document has no such field.
    static void GetFixedCostString(const cAssignment* a, cStr& text);
    static void GetStandardRateString(const cAssignment* a, cStr& text);
    static void GetStandardOvertimeString(const cAssignment* a, cStr& text);
    static void GetTotalCostString(const cAssignment* a, cStr& text);
    // False when the text is no rate.
    static bool SetStandardRate(cAssignment* a, const cStr& text);
    static bool SetOvertimeRate(cAssignment* a, const cStr& text);
};
