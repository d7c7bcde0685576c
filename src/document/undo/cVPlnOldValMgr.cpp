/*
 * Pairs the base class's old values with a relink table and a reassignment table, which live and
 * are emptied with them.
 */
#include "document/undo/cVPlnOldValMgr.h"

#include "document/cVPlnDB.h"
#include "document/undo/cReAssignTbl.h"
#include "document/undo/cReLnkTbl.h"

cVPlnOldValMgr::cVPlnOldValMgr(cVPlnDB* document)
    : cOldValMgr(document), mReLnkTbl(ZOV::RetainPointer<cReLnkTbl>::Adopt(new cReLnkTbl(document))),
      mReAssignTbl(ZOV::RetainPointer<cReAssignTbl>::Adopt(new cReAssignTbl(document))) {}

// Defaulted here, where both table types are complete; the header only forward-declares them.
cVPlnOldValMgr::~cVPlnOldValMgr() = default;

Int cVPlnOldValMgr::ObjectType() const { return kObjectType; }

// The new object gets a null document and copies nothing from this one.
cObj* cVPlnOldValMgr::NewSameClassObject() const { return new cVPlnOldValMgr; }

void cVPlnOldValMgr::OldValMgr_Clear_OldVals() {
    cOldValMgr::OldValMgr_Clear_OldVals();
    mReLnkTbl->ReLnkTbl_Clear();
    mReAssignTbl->ReAssignTbl_Clear();
}
