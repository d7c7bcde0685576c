// The schedule document's old values, with the links, leaders and assignments to restore.
#pragma once

#include "core/obj/RetainPointer.h"
#include "database/buffer/cOldValMgr.h"

class cReAssignTbl;
class cReLnkTbl;
class cVPlnDB;

class cVPlnOldValMgr : public cOldValMgr {
public:
    static constexpr Int kObjectType = 362;

    explicit cVPlnOldValMgr(cVPlnDB* document = nullptr);
    ~cVPlnOldValMgr() override;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    // Also empties both tables.
    void OldValMgr_Clear_OldVals() override;

    cReLnkTbl* OldValMgr_ReLnkTbl() const { return mReLnkTbl.get(); }
    cReAssignTbl* OldValMgr_ReAssignTbl() const { return mReAssignTbl.get(); }

private:
    ZOV::RetainPointer<cReLnkTbl> mReLnkTbl;
    ZOV::RetainPointer<cReAssignTbl> mReAssignTbl;
};
