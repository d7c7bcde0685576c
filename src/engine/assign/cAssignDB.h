// The assignment store of a document: for a bar which resources work on it, for a resource
// which bars it works on, kept in step both ways; work and cost sums, cost freezing, laying
// the work on dates after a scheduling pass and passing field changes between bars and
// resources. Record ids are those of bars (file 1) and resources (file 7); positions count from 1.
#pragma once

#include <cstdint>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/table/cVLT.h"
#include "engine/assign/rRsrcRateData.h"
#include "engine/work/WorkSchedule.h"

class cAssignDB;
class cAssignment;
class IEngineDocument;

// The assignments of one bar, one owned assignment a line, in the order its resources are
// listed; the line number is the assignment's position.
class cBarAssTbl : public cVLT {
public:
    static constexpr Long kNothingPending = 1;
    // The work of each assignment is to be fitted to the bar's dates in the next calculation.
    static constexpr Long kFitWorkToDates = 2;

    explicit cBarAssTbl(IEngineDocument* document = nullptr);
    ~cBarAssTbl() override;
    // Releases every assignment held and empties the table.
    void Disp_Lines() override;

    IEngineDocument* getDocument() const { return mDocument; }
    void setDocument(IEngineDocument* document);
    Long getPendingMark() const { return mPending; }
    void setPendingMark(Long mark) { mPending = mark; }

    Long countAssignments() const { return mNumLines; }
    // Null out of range.
    cAssignment* getAssignmentByPosition(Long position) const;
    // NilL when the resource is not on the bar.
    Long getAssignmentPosition(UInt resource) const;
    // Takes over the caller's reference; before position, at the end when 0 or out of range.
    // The position it got.
    Long insertAssignment(cAssignment* assignment, Long position);
    // Deletes the line, releasing its assignment.
    void deleteAssignment(Long position);
    // Sum of the assignments' work.
    Double getTotalWorkMinutes() const;

private:
    IEngineDocument* mDocument;
    Long mPending = kNothingPending;
};

// Bar b's table on line b; null where a bar has no assignment.
class cBarAssIndxTbl : public cIOT {
public:
    cBarAssIndxTbl() = default;

    cBarAssTbl* getBarAssTbl(UInt bar) const;
    // Takes over the caller's reference; null clears the line.
    void setBarAssTbl(UInt bar, cBarAssTbl* table);
    cAssignment* getAssignment(UInt bar, UInt resource) const;
    // Sum of the bar's assignments' total cost; 0 without a table.
    Double getTotalCost(UInt bar) const;
};

// One line of a resource's table: the bar and the assignment's position in the bar's table.
#pragma pack(push, 2)
struct rRsrcAssTL {
    UInt bar = 0;
    Long position = 0;
};
#pragma pack(pop)
static_assert(sizeof(rRsrcAssTL) == 6);

// The bars of one resource in the order they are shown (the resource view may move lines), and
// the resource's merged load.
class cRsrcAssTbl : public cVLT {
public:
    static constexpr Int kVersion = 2;

    cRsrcAssTbl() : cVLT(Int(sizeof(rRsrcAssTL))) {}

    // A copy of the line; zero out of range.
    rRsrcAssTL RsrcAssTbl_RsrcAssTL(Long line) const;
    void RsrcAssTbl_Put_RsrcAssTL(Long line, const rRsrcAssTL& value) { Put_LDataPtr(line, &value); }
    // The line naming the bar; 0 when none.
    Long findBar(UInt bar) const;
    // Deletes only that line.
    void removeAssignment(Long line);

    WorkSchedule& getWorkSchedule() { return mSchedule; }
    const WorkSchedule& getWorkSchedule() const { return mSchedule; }

    // The resource's work and cost sums as the store last summed them (the store keeps them;
    // its changes to the lines go through it). A sum holds while the store and every
    // assignment are as they were, and the cost also while the resource's own costs are.
    struct rTotals {
        bool work = false;
        bool cost = false;
        uint64_t storeStamp = 0;
        uint64_t assignmentStamp = 0;
        Long lines = 0;
        Double workMinutes = 0.0;
        Double totalCost = 0.0;
        // What the costs of the resource's assignments read from the document.
        Double fixedCost = 0.0;
        rRsrcRateData standardRate;
        rRsrcRateData overtimeRate;
    };
    rTotals& getTotals() const { return mTotals; }

private:
    WorkSchedule mSchedule;
    mutable rTotals mTotals;
};

// Resource r's table on line r; null where a resource has no assignment.
class cRsrcAssIndxTbl : public cIOT {
public:
    cRsrcAssIndxTbl() = default;

    cRsrcAssTbl* getRsrcAssTbl(UInt resource) const;
    // Takes over the caller's reference; null clears the line.
    void setRsrcAssTbl(UInt resource, cRsrcAssTbl* table);
    // The resource's merged schedule, or an empty one.
    const WorkSchedule& getResourceWorkSchedule(UInt resource) const;

private:
    WorkSchedule mEmpty;
};

class cAssignDB : public cObj {
public:
    static constexpr Int kObjectType = 700;
    static constexpr Int kVersion = 1;
    static constexpr Int kIndexVersion = 1;
    static constexpr Int kBarTableVersion = 1;
    // Attributes of setTaskAttributeFixed.
    static constexpr Int kTaskDatesFixed = 1;
    static constexpr Int kTaskNothingFixed = 2;

    explicit cAssignDB(IEngineDocument* document = nullptr);
    ~cAssignDB() override;
    cAssignDB(const cAssignDB&) = delete;
    cAssignDB& operator=(const cAssignDB&) = delete;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    IEngineDocument* getDocument() const { return mDocument; }
    // Attaches the document to the store, its bar tables and their assignments (after reading).
    void setDocument(IEngineDocument* document);
    cBarAssIndxTbl* getBarIndex() const { return mBars.get(); }
    cRsrcAssIndxTbl* getResourceIndex() const { return mResources.get(); }

    // ---- Queries ----
    bool hasAssignments() const;
    bool hasResourcesAssigned(Long bar) const { return countResourcesAssigned(bar) > 0; }
    Long countResourcesAssigned(Long bar) const;
    Long countTasksAssigned(Long resource) const;
    bool hasAssignment(Long resource, Long bar) const { return getAssignment(bar, resource) != nullptr; }
    cAssignment* getAssignment(Long bar, Long resource) const;
    cAssignment* getAssignmentByPosition(Long bar, Long position) const;
    // 0 when the bar has no table, NilL when the resource is not on it.
    Long getAssignmentPosition(Long bar, Long resource) const;
    cBarAssTbl* getAssignedResources(Long bar) const;
    cRsrcAssTbl* getAssignedTasks(Long resource) const;
    // NilD when the bar has no table.
    Double getTaskWorkMinutes(Long bar) const;
    // 0 without a table.
    Double getResourceWorkMinutes(Long resource) const;
    Double getTotalTaskCost(Long bar) const;
    Double getTotalResourceCost(Long resource) const;

    // ---- Changes ----
    // workMinutes NilD lets the store choose the work (effort-driven split, or the bar's work
    // or duration). Null when the resource is already on the bar.
    cAssignment* addAssignment(Long resource, Long bar, Double workMinutes, Double percentEffort);
    // Inserts an existing assignment (taking over the caller's reference) before the positions
    // given, at the ends for 0 or out of range.
    void AssignDB_Add_Assignment(cAssignment* assignment, Long barPosition, Long resourcePosition);
    void removeAssignment(Long resource, Long bar);
    void clearAssignedResources(Long bar);
    void clearAssignedTasks(Long resource);
    void setTaskWorkMinutes(Long bar, Double workMinutes);
    void setTaskAttributeFixed(Long bar, Int attribute);
    void setCost(Long resource, Int field, bool onlyCompleted);
    void clearCost(Long resource, Int field);
    // NilUI: every assignment.
    void recalculateResourceRates(UInt resource);
    void updateCalculationValue(Int file, Long record, Int targetFile, Int targetField);
    void updateCalculationsForModifiedValue(Int file, Long record, Int targetFile, Int targetField);

    // ---- Calculation ----
    // Lays the bar's assignments from its revised start (refitting their work first when asked).
    void performScheduleCalculations(Long bar);
    // Rebuilds every resource's merged load.
    void performScheduleCalculations();

private:
    cRsrcAssTbl* resourceTableOrNew(UInt resource);
    // Whether the resource table's kept sums still hold for the store as it is.
    bool totalsHold(const cRsrcAssTbl& table, UInt resource, bool cost) const;
    // The resource's own cost values as its assignments read them from the document.
    void readCostInputs(UInt resource, cRsrcAssTbl::rTotals& into) const;
    // Any change to the indexes: the kept sums no longer hold.
    void noteChange() { ++mStamp; }
    // Rewrites the lines of the bar's assignments in their resource tables to their positions.
    void revalidatePositions(UInt bar);

    IEngineDocument* mDocument;
    ZOV::RetainPointer<cBarAssIndxTbl> mBars;
    ZOV::RetainPointer<cRsrcAssIndxTbl> mResources;
    uint64_t mStamp = 1;
};
