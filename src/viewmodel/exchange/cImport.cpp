#include "viewmodel/exchange/cImport.h"

#include "core/stream/cRWBf.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/exchange/ExchangeStream.h"

cImport::~cImport() { DISP_Obj(mFileInfo); }

void cImport::Import_Set_FileInfo(cFileInfo* info) {
    if (info == mFileInfo) return;
    DISP_Obj(mFileInfo);
    mFileInfo = info;
}

// Record after the object header (writer's byte order): UInt version (2); Bool a source file
// follows, then its cFileInfo record; Int source, Int delimiter; Bool first line is data, Bool
// quoted items, Bool monitor. The kind's own fields follow.
Int cImport::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cObj::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_UInt(kClassVersion);
    if (!err) err = s->RWBf_Apnd_Bool(mFileInfo ? 1 : 0);
    if (!err && mFileInfo) err = mFileInfo->Obj_ApndTo_RWBf(s);
    for (Int v : {mSource, mDelimiter})
        if (!err) err = s->RWBf_Apnd_Int(v);
    for (Bool flag : {mFirstLineIsData, mQuotedItems, mMonitor})
        if (!err) err = s->RWBf_Apnd_Bool(flag);
    return err;
}

Int cImport::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cObj::Obj_GetFrom_RWBf(s);
    if (!err) err = s->RWBf_Get_UInt(mVersion);
    Bool hasFile = 0;
    if (!err) err = s->RWBf_Get_Bool(hasFile);
    if (err) return err;
    Import_Set_FileInfo(nullptr);
    if (hasFile) {
        cObj* read = nullptr;
        if ((err = Exchange_Get_Obj(s, new cFileInfo, &read))) return err;
        mFileInfo = static_cast<cFileInfo*>(read);
    }
    for (Int* v : {&mSource, &mDelimiter})
        if (!err) err = s->RWBf_Get_Int(*v);
    for (Bool* flag : {&mFirstLineIsData, &mQuotedItems, &mMonitor})
        if (!err) err = s->RWBf_Get_Bool(*flag);
    return err;
}

// The resource kind continues with UInt version (0) alone.
Int cRsrcImport::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cImport::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_UInt(0);
    return err;
}

Int cRsrcImport::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cImport::Obj_GetFrom_RWBf(s);
    UInt version = 0;
    if (!err) err = s->RWBf_Get_UInt(version);
    return err;
}
