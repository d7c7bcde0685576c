// The position server: an ordering of identifiers by 1-based position; free slots hold 0.
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/server/cValSrv.h"

class cDynVLT;

class cPosSrv : public cValSrv {
public:
    cPosSrv();
    cPosSrv(const cPosSrv&) = delete;
    cPosSrv& operator=(const cPosSrv&) = delete;
    ~cPosSrv() override;

    static constexpr Int kObjectType = 507;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    void PosSrv_Build_Tables();
    // Inserts a free slot at p when p is within the table (later positions move down).
    void PosSrv_Rsrv_Pos(Long p);
    // With tracking the position is cleared, otherwise deleted (later positions move up).
    void PosSrv_Del_ID(Long id);
    // 0 when none.
    Long PosSrv_Get_ID(Long p) const;
    // 0 when not found.
    Long PosSrv_Get_Pos(Long id) const;
    void PosSrv_Move_ID(Long id, Long p);
    // Number of positions (the position table's line count).
    Long PosSrv_Num_Pos() const;

    // The highest position in use or reserved.
    Long mHighPos = 0;
    // Line p holds the identifier at position p.
    ZOV::RetainPointer<cDynVLT> mPosTbl;
};

cPosSrv* INIT_NEW_PosSrv(cPosSrv* s, Int kind, Long maximum, bool tracking);
