#include "viewmodel/exchange/cExport.h"

#include "core/stream/cRWBf.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/exchange/ExchangeStream.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"

Int Exchange_Get_Obj(cRWBf* s, cObj* made, cObj** out) {
    *out = s->RWBf_Get_Obj(made);
    if (*out) return 0;
    Int err = s->RWBf_Last_Err();
    if (err == 0) {
        err = RWBf_Err_BadClass;
        s->RWBf_Set_Last_Err(err);
    }
    return err;
}

cExport::~cExport() {
    DISP_Obj(mFileInfo);
    DISP_Obj(mHTMLPrefs);
}

void cExport::Export_Set_FileInfo(cFileInfo* info) {
    mTargetChosen = false;
    if (info == mFileInfo) return;
    DISP_Obj(mFileInfo);
    mFileInfo = info;
}

void cExport::Export_Set_HTMLPrefs(cHTMLTablePrefItem* prefs) {
    if (prefs == mHTMLPrefs) return;
    DISP_Obj(mHTMLPrefs);
    mHTMLPrefs = prefs;
}

// Record after the object header (writer's byte order): UInt version (3); Bool a target file
// follows, then its cFileInfo record; Int destination, Int delimiter; Bool field names, Bool
// column summaries, Bool quote text, Bool Unicode; Long presence of the HTML settings, then
// their cHTMLTablePrefItem record. The kind's own fields follow.
Int cExport::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cObj::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_UInt(kClassVersion);
    if (!err) err = s->RWBf_Apnd_Bool(mFileInfo ? 1 : 0);
    if (!err && mFileInfo) err = mFileInfo->Obj_ApndTo_RWBf(s);
    for (Int v : {mDestination, mDelimiter})
        if (!err) err = s->RWBf_Apnd_Int(v);
    for (Bool flag : {mFieldNames, mColumnSummaries, mQuoteText, mUnicode})
        if (!err) err = s->RWBf_Apnd_Bool(flag);
    if (!err) err = s->RWBf_Apnd_DataRef(mHTMLPrefs);
    if (!err && mHTMLPrefs) err = mHTMLPrefs->Obj_ApndTo_RWBf(s);
    return err;
}

Int cExport::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cObj::Obj_GetFrom_RWBf(s);
    if (!err) err = s->RWBf_Get_UInt(mVersion);
    Bool hasFile = 0;
    if (!err) err = s->RWBf_Get_Bool(hasFile);
    if (err) return err;
    Export_Set_FileInfo(nullptr);
    if (hasFile) {
        cObj* read = nullptr;
        if ((err = Exchange_Get_Obj(s, new cFileInfo, &read))) return err;
        mFileInfo = static_cast<cFileInfo*>(read);
    }
    for (Int* v : {&mDestination, &mDelimiter})
        if (!err) err = s->RWBf_Get_Int(*v);
    for (Bool* flag : {&mFieldNames, &mColumnSummaries, &mQuoteText, &mUnicode})
        if (!err) err = s->RWBf_Get_Bool(*flag);
    Long present = 0;
    if (!err) err = s->RWBf_Get_DataRef(present);
    if (err) return err;
    Export_Set_HTMLPrefs(nullptr);
    if (present) {
        cObj* read = nullptr;
        if ((err = Exchange_Get_Obj(s, new cHTMLTablePrefItem, &read))) return err;
        mHTMLPrefs = static_cast<cHTMLTablePrefItem*>(read);
    }
    return 0;
}

// The schedule kind continues: UInt version (0), Int bar separator, Bool outline columns, Bool
// ancestor names, Bool skip parent rows, Bool bars in one record, Bool repeat activity data.
Int cSchedExport::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cExport::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_UInt(0);
    if (!err) err = s->RWBf_Apnd_Int(mBarSeparator);
    for (Bool flag :
         {mOutlineColumns, mAncestorNames, mSkipParentRows, mBarsInOneRecord, mRepeatActivityData})
        if (!err) err = s->RWBf_Apnd_Bool(flag);
    return err;
}

Int cSchedExport::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cExport::Obj_GetFrom_RWBf(s);
    UInt version = 0;
    if (!err) err = s->RWBf_Get_UInt(version);
    if (!err) err = s->RWBf_Get_Int(mBarSeparator);
    for (Bool* flag :
         {&mOutlineColumns, &mAncestorNames, &mSkipParentRows, &mBarsInOneRecord, &mRepeatActivityData})
        if (!err) err = s->RWBf_Get_Bool(*flag);
    return err;
}

// The resource kind continues with UInt version (0) alone.
Int cRsrcExport::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cExport::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_UInt(0);
    return err;
}

Int cRsrcExport::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cExport::Obj_GetFrom_RWBf(s);
    UInt version = 0;
    if (!err) err = s->RWBf_Get_UInt(version);
    return err;
}
