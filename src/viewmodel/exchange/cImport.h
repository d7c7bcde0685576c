// The stored settings of a delimited-text import into a view: where the text comes from, how
// its items are delimited and quoted, and whether the import monitor is asked. The exchange
// library adds the running of an import (loading the text, entering the records) on these objects.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cFileInfo;
class ISRE;
class cVPlnSRpt;

class cImport : public cObj {
public:
    static constexpr UInt kClassVersion = 2;
    // Sources.
    static constexpr Int kDisk = 1;
    static constexpr Int kClipboard = 2;

    cImport() = default;
    cImport(const cImport&) = delete;
    cImport& operator=(const cImport&) = delete;
    ~cImport() override;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // A new importer of the same class with its defaults.
    virtual cImport* Import_New_Import() const = 0;

    cFileInfo* Import_FileInfo() const { return mFileInfo; }
    // Takes over the caller's reference.
    void Import_Set_FileInfo(cFileInfo* info);

    // The version of the record read last; 0 for a new object.
    UInt mVersion = 0;
    // The text being imported and the reading position in it, in characters; not stored.
    cStr mText;
    Long mPosition = 0;
    Bool mMonitorActive = 1;
    // The view of the running import; not owned, not stored.
    ISRE* mSRE = nullptr;
    cVPlnSRpt* mSRpt = nullptr;
    Int mSource = kClipboard;
    // 1 tab, 2 comma.
    Int mDelimiter = 1;
    Bool mFirstLineIsData = 1;
    Bool mQuotedItems = 0;
    Bool mMonitor = 1;

private:
    cFileInfo* mFileInfo = nullptr;
};

// The resource view's import: a resource per record.
class cRsrcImport : public cImport {
public:
    static constexpr Int kObjectType = 730;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cRsrcImport; }
    cImport* Import_New_Import() const override { return new cRsrcImport; }
};
