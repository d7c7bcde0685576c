// An object server whose objects also have a user-visible order, kept by a position server
// of the same kind, maximum and tracking.
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/server/cObjSrv.h"
#include "core/server/cPosSrv.h"

// Called for each position; returning true stops the walk.
using tObjPosSrvLoopProc = bool (*)(Long pos, Long id, cObj* obj, void* user);

class cObjPosSrv : public cObjSrv {
public:
    cObjPosSrv();
    ~cObjPosSrv() override;

    static constexpr Int kObjectType = 508;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int ReadOldBlockData(cRWBf* stream) override;
    // Does nothing here.
    virtual void ObjPosSrv_Loop_Obj();

    void ObjPosSrv_Build_Server();
    // id 0 reserves a new identifier, pos 0 the next position; a given pos is reserved as it is.
    // Either is 0 afterwards when none was left (and the error of its server is 600).
    void ObjPosSrv_Rsrv_NewObj(Long* id, Long* pos);
    // Stores obj under id and writes id at pos (0 appends, beyond the end extends).
    void ObjPosSrv_Put_Obj(Long id, Long pos, cObj* obj);
    // Reserves (id 0: a new identifier; pos 0: the next position) and stores obj; 0 and
    // nothing stored (obj stays the caller's) when no identifier or position was left.
    Long ObjPosSrv_Add_Obj(cObj* obj, Long pos, Long id);
    // Takes the object out; the caller keeps its reference.
    void ObjPosSrv_Rmv_Obj(Long id);
    // Takes the object out and releases it.
    void ObjPosSrv_Disp_Obj(Long id);
    cObj* ObjPosSrv_Get_Obj(Long id) const { return ObjSrv_Get_Obj(id); }
    Long ObjPosSrv_Get_ID(Long p) const;
    Long ObjPosSrv_Get_Pos(Long id) const;
    void ObjPosSrv_Move_ToPos(Long id, Long p);
    // Number of positions.
    Long ObjPosSrv_Num_Pos() const;
    // cb(p, id, obj, user) for every position in order (0 and null for free slots) until cb
    // returns true; returns whether it did.
    bool ObjPosSrv_Loop_Pos(tObjPosSrvLoopProc cb, void* user) const;

    ZOV::RetainPointer<cPosSrv> mPosSrv;
};

cObjPosSrv* INIT_NEW_ObjPosSrv(cObjPosSrv* s, Int kind, Long maximum, bool tracking);
