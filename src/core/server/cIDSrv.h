// The identifier server: hands out identifiers from 1 up to a maximum, the lowest freed first,
// and remembers which are free (optionally also which are reserved and which deleted).
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/server/cValSrv.h"

class cIDSrv : public cValSrv {
public:
    cIDSrv();
    cIDSrv(const cIDSrv&) = delete;
    cIDSrv& operator=(const cIDSrv&) = delete;
    ~cIDSrv() override;

    static constexpr Int kObjectType = 509;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Creates the tables with lines of the value size (reserved and deleted only with tracking).
    virtual void IDSrv_Build_Tables();
    // Frees the deleted, then the reserved identifiers.
    virtual void IDSrv_Compact();
    // Does nothing here.
    virtual void IDSrv_Loop_IDs();
    // Skips what format numbers below 139 stored after the highest identifier.
    virtual Int ReadOldBlockData(cRWBf* stream);

    // The lowest free identifier (taken out of the free table), else highest + 1; 0 with
    // error 600 when highest has reached the maximum.
    Long IDSrv_Get_Next_NewID();
    Long IDSrv_Rsrv_NewID();
    // Reserving beyond highest frees the identifiers in between.
    void IDSrv_Rsrv_ID(Long id);
    Long IDSrv_Use_NewID();
    void IDSrv_Use_ID(Long id);
    // Freeing highest lowers it past every free identifier directly below.
    void IDSrv_Free_ID(Long id);
    void IDSrv_Free_All_IDs();
    void IDSrv_Free_DelIDs();
    void IDSrv_Free_RsrvIDs();
    // True when id < 1, id > highest or id is free; pos = its line in the free table or the
    // insertion point (unchanged for ids outside 1..highest).
    bool IDSrv_ID_Free(Long id, Long* pos) const;
    // Starts a walk over the identifiers in use: the first free identifier >= id and its line
    // (both 0 when there is none).
    void IDSrv_Set_FreeTbl_Counters(Long id, Long* freePos, Long* nextFree) const;
    // At id = nextFree: the first identifier after the run of free ones starting at id; moves
    // the counters past that run.
    Long IDSrv_Next_Good_ID(Long id, Long* freePos, Long* nextFree) const;

    // The highest identifier in use or reserved; 0 when none.
    Long mHighID = 0;
    // With tracking: reserved and not yet used, sorted ascending.
    ZOV::RetainPointer<cVLT> mRsrvTbl;
    // Free identifiers below highest, sorted ascending, no duplicates.
    ZOV::RetainPointer<cVLT> mFreeTbl;
    // With tracking: marked deleted, sorted ascending.
    ZOV::RetainPointer<cVLT> mDelTbl;

protected:
    void IDSrv_Enter(cVLT* table, Long id);
    void IDSrv_Remove(cVLT* table, Long id);
    // The identifier part after the base part (shared by the reader of each subclass).
    Int IDSrv_Read_Tables(cRWBf* stream);
};

// Stores the kind (value size and key type follow from it; another kind sets error -1),
// the maximum and tracking, then builds the tables. A null server gives null.
cIDSrv* INIT_NEW_IDSrv(cIDSrv* s, Int kind, Long maximum, bool tracking);
