// The named date ranges of a document, in list order; one of them may be the master range,
// which the formatting dialogs and importers set and which cannot be deleted.
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"

class cIOT;
class cVLT;
class cZOVRange;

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

    // Older documents get a master range named by the master-range text, at position 1.
    virtual void ZOVRangeMgr_Build_MasterRange();

    // Positions are 1-based; 0 or null when out of range or absent. Ranges are not retained.
    Long ZOVRangeMgr_NumRanges() const;
    Long ZOVRangeMgr_ID_From_Position(Long position) const;
    Long ZOVRangeMgr_Position_From_ID(Long id) const;
    cZOVRange* ZOVRangeMgr_GetRange(Long position) const;
    cZOVRange* ZOVRangeMgr_GetRange_FromID(Long id) const;
    // Below 0 or past the end appends, 0 inserts first; the range takes the lowest free id and
    // the manager takes over the caller's reference. The new id.
    Long ZOVRangeMgr_AddRange(cZOVRange* range, Long position);
    // False for a position out of range and for the master range.
    bool ZOVRangeMgr_DeleteRange(Long position);

    UInt ZOVRangeMgr_Version() const { return mVersion; }

private:
    UInt mVersion = 0;
    ZOV::RetainPointer<cIOT> mRanges;
    ZOV::RetainPointer<cVLT> mPositions;
};
