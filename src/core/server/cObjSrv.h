// An identifier server that also keeps the object of each identifier in use.
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/server/cIDSrv.h"
#include "core/table/cVLT.h"

class cObjSrv : public cIDSrv {
public:
    cObjSrv();
    ~cObjSrv() override;

    static constexpr Int kObjectType = 506;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    void IDSrv_Build_Tables() override;
    void IDSrv_Compact() override;
    Int ReadOldBlockData(cRWBf* stream) override;

    // Uses id and stores obj under it, taking over the caller's reference; an object held
    // under id before is released.
    void ObjSrv_Put_Obj(Long id, cObj* obj);
    // Not retained; null when none.
    cObj* ObjSrv_Get_Obj(Long id) const { return mObjTbl ? mObjTbl->Get_Obj(id) : nullptr; }
    // Takes the object out; without dispose the caller receives a reference to it. Without
    // tracking the id is freed.
    void ObjSrv_Rmv_Obj(Long id, bool dispose);
    // Lowers highest to the object table's line count, dropping the free ids from there up.
    void ObjSrv_Compact_FreeIDs();

    // Set before reading: the reader then refuses a stored object that accept refuses, before
    // that object's own reader runs.
    void ObjSrv_Set_Accept(bool (*accept)(const cObj* obj)) { mAccept = accept; }
    // Lines of the object table (0 without one); objects may lie only at identifiers in use.
    Long ObjSrv_Num_Lines() const;

    // Line i holds the object of identifier i.
    ZOV::RetainPointer<cIOT> mObjTbl;

protected:
    Int ObjSrv_Read_Objects(cRWBf* stream);

private:
    bool (*mAccept)(const cObj* obj) = nullptr;
};
