// The named date ranges of a document, in list order; one of them may be the master range,
// which the formatting dialogs and importers set and which cannot be deleted.
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"

class cIOT;
class cStr;
class cVLT;
class cZOVRange;
struct rMoment;

// The views a range is applied to, which live above the document: the views library installs
// it. Without one applying a range changes no view.
class IRangeViewsHost {
public:
    virtual ~IRangeViewsHost() = default;
    // With front the frontmost view of the kind, else that of the frontmost document window;
    // false when there is none. The calendar takes the range's days, the schedule and resource
    // editors the shown period start to finish.
    virtual bool applyRangeToCalendarView(const cZOVRange& range, bool front) = 0;
    virtual bool applyRangeToScheduleView(const rMoment& start, const rMoment& finish, bool front) = 0;
    virtual bool applyRangeToResourceView(const rMoment& start, const rMoment& finish, bool front) = 0;
};

// Installs the host (not owned); null removes it.
void RangeViewsHost_Set(IRangeViewsHost* host);
IRangeViewsHost* RangeViewsHost_Get();

class cZOVRangeMgr : public cObj {
public:
    static constexpr Int kObjectType = 543;
    static constexpr UInt kClassVersion = 2;
    // Markers of the range table's lines in the stored form.
    static constexpr Int kRangeLine = Int(0x8301);
    static constexpr Int kEmptyLine = Int(0x8300);

    // Empty: no ranges, version 0 until written or read.
    cZOVRangeMgr();
    ~cZOVRangeMgr() override;
    cZOVRangeMgr(const cZOVRangeMgr&) = delete;
    cZOVRangeMgr& operator=(const cZOVRangeMgr&) = delete;

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    // Applies the range at the position to the calendar, schedule and resource views: the
    // front ones for a range of scope 1, those of the front document window otherwise.
    virtual void ZOVRangeMgr_Apply_Range(Long position);
    // A new range (named by the master-range text, custom, 13 days after, scope 2, master) at
    // position 1; older documents get one when read.
    virtual void ZOVRangeMgr_Build_MasterRange();

    // A new range not yet added: the new-range name, named range 10 (the current month),
    // scope 2, in the menu. The caller owns it.
    static cZOVRange* ZOVRangeMgr_Create_New_Range();

    // Positions are 1-based; 0 or null when out of range or absent. Ranges are not retained.
    Long ZOVRangeMgr_NumRanges() const;
    Long ZOVRangeMgr_ID_From_Position(Long position) const;
    Long ZOVRangeMgr_Position_From_ID(Long id) const;
    cZOVRange* ZOVRangeMgr_GetRange(Long position) const;
    cZOVRange* ZOVRangeMgr_GetRange_FromID(Long id) const;
    // Below 0 or past the end appends, 0 inserts first; the range takes the lowest free id and
    // the manager takes over the caller's reference. The new id.
    Long ZOVRangeMgr_AddRange(cZOVRange* range, Long position);
    // False for a position out of range and for the master range; else the position goes and
    // the range is released (a position whose range is missing goes too).
    bool ZOVRangeMgr_DeleteRange(Long position);
    // The first range in list order named exactly name (null and position 0 when none).
    cZOVRange* ZOVRangeMgr_GetRange(const cStr& name, Long* position) const;
    // The position of that range; without one, of the first master range; 0 when none.
    Long ZOVRangeMgr_Get_Range_Position(const cZOVRange* range) const;
    // Moves the id at from to the position to (removed first); false for from out of range.
    bool ZOVRangeMgr_Shift_Range(Long from, Long to);
    // The master range's custom start and finish, then applied when asked; nothing without one.
    void ZOVRangeMgr_Set_MasterRange(const rMoment& start, const rMoment& finish, bool apply);
    // Applying through the installed views host; nothing for a missing range or view.
    void VPlnRangeMgr_Apply_Range_CalView(const cZOVRange* range, bool front);
    void VPlnRangeMgr_Apply_Range_SchedSRE(const cZOVRange* range, bool front);
    void VPlnRangeMgr_Apply_Range_RsrcSRE(const cZOVRange* range, bool front);
    // The macro steps' and scripting's way in: false when no range has the name.
    bool VPlnRangeMgr_Apply_Range(const cStr& name);

    UInt ZOVRangeMgr_Version() const { return mVersion; }

private:
    UInt mVersion = 0;
    ZOV::RetainPointer<cIOT> mRanges;
    ZOV::RetainPointer<cVLT> mPositions;
};
