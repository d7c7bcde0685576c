/*
 * Decides whether a resource passes a filter, using an allocation test on its merged work load,
 * its column-value criteria, or a joining of the two chosen by the criteria mode. The allocation
 * test can be narrowed to a date range, which comes from a named range or from two custom bounds
 * that may hold formulas. The same settings are stored after the cVPlnFilter part of the record,
 * and records older than version 2 get fixed settings in their place.
 */
#include "viewmodel/filter/cRsrcFilter.h"

#include "database/formula/cDBFldCalc.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/work/WorkSchedule.h"

namespace {}  // namespace

cRsrcFilter::cRsrcFilter(cVPlnSRpt* viewModel) : cVPlnFilter(viewModel) {}

// The filter holds the formulas of its two bounds through plain pointers, so they are released
// here.
cRsrcFilter::~cRsrcFilter() {
    DISP_Obj(mStartBound.formula);
    DISP_Obj(mFinishBound.formula);
}

Int cRsrcFilter::ObjectType() const { return kObjectType; }

cObj* cRsrcFilter::NewSameClassObject() const { return new cRsrcFilter(mViewModel); }

// Both tests are handed over as callables, so neither one runs unless the joining method calls it.
bool cRsrcFilter::VPlnFilter_Record_Meets(UInt resource) {
    return VPlnFilter_Join_Criteria(
        mCriteriaMode, [&] { return RsrcFilter_AssignBar_Meets_DateTime(resource); },
        [&] { return RsrcFilter_Resource_Meets_ColumnValue(resource); });
}

// A named range takes precedence: once it supplies the moments, the custom bounds are not looked
// at. Otherwise each bound is worked out separately, with record passed along.
void cRsrcFilter::RsrcFilter_Get_RangeFilter_Moments(UInt record, rMoment& start, rMoment& finish) {
    if (VPlnFilter_Get_Moments_NamedRange(mNamedRange, start, finish)) return;
    VPlnFilter_Get_Moments_CustomRange(record, mStartBound, start);
    VPlnFilter_Get_Moments_CustomRange(record, mFinishBound, finish);
}

bool cRsrcFilter::RsrcFilter_AssignBar_Meets_DateTime(UInt resource) {
    cVPlnDB* db = VPlnFilter_DB();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    bool ranged = false;
    int64_t lo = 0, hi = 0;
    if (mUseDateRange) {
        rMoment start, finish;
        RsrcFilter_Get_RangeFilter_Moments(0, start, finish);
        // Both ends are needed. If either moment is empty the range is ignored, and spans count
        // wherever they lie.
        ranged = !start.isEmpty() && !finish.isEmpty();
        lo = start.get();
        hi = finish.get();
    }
    // The flags are gathered over the spans and do not exclude each other: a resource with one
    // span at 0.5 and another at 1.5 passes both the under-allocated and the over-allocated test.
    // The none flag stays true without a store, without an own assignment, or when no span counts,
    // so such a resource passes as not allocated.
    bool none = true, under = false, full = false, over = false;
    if (store && store->countTasksAssigned(resource) > 0) {
        // Every span of the resource's merged load is looked at once some assignment of its
        // table is the resource's own.
        bool own = false;
        if (const cRsrcAssTbl* tasks = store->getAssignedTasks(resource)) {
            for (Long n = 1; !own && n <= tasks->mNumLines; ++n) {
                const rRsrcAssTL line = tasks->RsrcAssTbl_RsrcAssTL(n);
                const cAssignment* a = store->getAssignmentByPosition(line.bar, line.position);
                own = a && a->getResourceID() == resource;
            }
        }
        if (own) {
            for (const WorkRange& span :
                 store->getResourceIndex()->getResourceWorkSchedule(resource).getWorkScheduleTable()) {
                const Double s = span.getStartDurationMinute(), f = span.getFinishDurationMinute();
                // A span counts only when both of its ends lie within the range, limits included.
                // For 100 to 200, a span from 120 to 180 counts and one from 90 to 150 is passed
                // over.
                if (ranged && (s < Double(lo) || s > Double(hi) || f < Double(lo) || f > Double(hi)))
                    continue;
                // An effort of exactly 1.0 is full allocation, above it over, and between 0 and
                // 1.0 under. Zero or less skips the rest of the loop body, so none is left as it
                // was.
                const Double effort = span.getPercentEffort();
                if (effort > 1.0)
                    over = true;
                else if (effort == 1.0)
                    full = true;
                else if (effort > 0.0)
                    under = true;
                else
                    continue;
                none = false;
            }
        }
    }
    switch (mAllocationTest) {
    case kNotAllocated:
        return none;
    case kUnderAllocated:
        return under;
    case kFullyAllocated:
        return full;
    case kOverAllocated:
        return over;
    // An unknown test value lets no resource through this criterion.
    default:
        return false;
    }
}

bool cRsrcFilter::RsrcFilter_Resource_Meets_ColumnValue(UInt resource) {
    return VPlnFilter_Lines_Meet(resource, resource, resource);
}

// After the cVPlnFilter part, writer's byte order:
//   Int   class version (2)
//   Int   criteria mode, Int allocation test, Bool use date range, Int named range
//   Int   start kind, Moment start, Int finish kind, Moment finish
//   two formulas (start bound, finish bound), each a presence mark and its object record
Int cRsrcFilter::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVPlnFilter::Obj_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Int(kClassVersion);
    if (!err) err = RsrcFilter_Apnd_RangeFilter(stream);
    return err;
}

Int cRsrcFilter::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVPlnFilter::Obj_GetFrom_RWBf(stream);
    Int version = 0;
    if (!err) err = stream->RWBf_Get_Int(version);
    if (err) return err;
    // Only records from version 2 on carry the range fields; for an older one, reading further
    // would consume bytes that belong to whatever follows.
    if (version >= 2) return RsrcFilter_Get_RangeFilter(stream);
    // Before version 2 a resource filter had only its column values.
    mCriteriaMode = 2;
    // The object may have held other settings before the read, so each range field is set
    // explicitly and not left at its former value.
    mAllocationTest = kNotAllocated;
    mUseDateRange = false;
    mNamedRange = NilI;
    // Released before the bounds are overwritten below, since the assignment would otherwise drop
    // the only pointers kept here.
    DISP_Obj(mStartBound.formula);
    DISP_Obj(mFinishBound.formula);
    mStartBound = rRangeBound();
    mFinishBound = rRangeBound();
    return 0;
}

// The order is the stored format and must match RsrcFilter_Get_RangeFilter step by step. Both
// formulas come after the kinds and moments of both bounds, not beside their own bound.
Int cRsrcFilter::RsrcFilter_Apnd_RangeFilter(cRWBf* stream) {
    Int err = stream->RWBf_Apnd_Int(mCriteriaMode);
    if (!err) err = stream->RWBf_Apnd_Int(mAllocationTest);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mUseDateRange));
    if (!err) err = stream->RWBf_Apnd_Int(mNamedRange);
    if (!err) err = stream->RWBf_Apnd_Int(mStartBound.kind);
    if (!err) err = stream->RWBf_Apnd_Moment(mStartBound.moment);
    if (!err) err = stream->RWBf_Apnd_Int(mFinishBound.kind);
    if (!err) err = stream->RWBf_Apnd_Moment(mFinishBound.moment);
    if (!err) err = VPlnFilter_Apnd_Formula(stream, mStartBound.formula);
    if (!err) err = VPlnFilter_Apnd_Formula(stream, mFinishBound.formula);
    return err;
}

// Stops reading at the first error; the fields read up to then keep their new values, so a failed
// read leaves the filter partly changed.
Int cRsrcFilter::RsrcFilter_Get_RangeFilter(cRWBf* stream) {
    Int err = stream->RWBf_Get_Int(mCriteriaMode);
    if (!err) err = stream->RWBf_Get_Int(mAllocationTest);
    if (!err) err = stream->RWBf_Get_Bool(mUseDateRange);
    if (!err) err = stream->RWBf_Get_Int(mNamedRange);
    if (!err) err = stream->RWBf_Get_Int(mStartBound.kind);
    if (!err) err = stream->RWBf_Get_Moment(mStartBound.moment);
    if (!err) err = stream->RWBf_Get_Int(mFinishBound.kind);
    if (!err) err = stream->RWBf_Get_Moment(mFinishBound.moment);
    // Reading a formula back takes the document's database, which writing it does not.
    cVPlnDB* db = VPlnFilter_DB();
    if (!err) err = VPlnFilter_Get_Formula(stream, db, mStartBound.formula);
    if (!err) err = VPlnFilter_Get_Formula(stream, db, mFinishBound.formula);
    return err;
}
