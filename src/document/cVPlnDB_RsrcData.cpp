// The document's resource rows: made and read through the resource view's maker when it is
// installed, so that the document names no class of the views.
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/objfield/ObjRef.h"
#include "document/IResourceRowHost.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/data/cRecData.h"
#include "document/detail/RecordWalk.h"

namespace {

constexpr UInt kRsrcRowFld = 9;
constexpr Int kRsrcRowHeight = 106;

bool AcceptRsrcData(const cObj* obj) {
    return dynamic_cast<const cRecData*>(obj) && !dynamic_cast<const cActData*>(obj);
}

}  // namespace

cRecData* cVPlnDB::VPlnDB_New_RsrcData() {
    IResourceRowHost* host = ResourceRowHost_Get();
    cRecData* row = host ? host->newResourceRow() : nullptr;
    return row ? row : new cRecData(kRsrcRowHeight);
}

cRecData* cVPlnDB::VPlnDB_Read_RsrcData(cRWBf* stream) {
    auto* read = static_cast<cRecData*>(stream->RWBf_Read_Obj(AcceptRsrcData));
    if (!read) return nullptr;
    IResourceRowHost* host = ResourceRowHost_Get();
    if (!host || typeid(*read) != typeid(cRecData)) return read;
    cRecData* row = host->newResourceRow();
    if (!row) return read;
    row->RecData_Copy_Settings(*read);
    read->release();
    return row;
}

void cVPlnDB::VPlnDB_VDate_RsrcData_Fld() {
    IResourceRowHost* host = ResourceRowHost_Get();
    cFld* old = DB_Fld(kResourcesFile, kRsrcRowFld);
    if (!host) return;
    // The default row of an earlier build is bare row data too.
    const cRecData* dflt = mDfltRsrcData.get();
    if (dflt && typeid(*dflt) == typeid(cRecData))
        if (cRecData* row = host->newResourceRow()) {
            row->RecData_Copy_Settings(*mDfltRsrcData);
            mDfltRsrcData.adopt(row);
        }
    if (!old || host->isResourceRowField(old)) return;
    cFld* field = host->newResourceRowField();
    if (!field) return;
    cFld::initializeNewField(field, &old->Fld_Name(), false, false);
    DB_Replace_Fld(field, kResourcesFile, kRsrcRowFld, nullptr);
    if (DB_Fld(kResourcesFile, kRsrcRowFld) != field) return;
    VPlnDB_Set_Key_Files_Flds_Rpts();
    field->Fld_Build_Val();
    // The old values held no row: each resource starts from the default one.
    ForEachRecord(this, kResourcesFile, [&](UInt record) {
        if (cRecData* row = VPlnDB_Clone_Dflt_RecData(kResourcesFile, kRsrcRowFld)) {
            cObj* obj = row;
            if (field->Fld_Put_Value(record, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
        }
    });
}
