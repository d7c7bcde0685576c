// The stored settings of a delimited-text export of a view's rows: where the text goes, how its
// cells are delimited and quoted, and the schedule view's outline and bar options. The exchange
// library adds the running of an export (building and writing the text) on these objects.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cFileInfo;
class cHTMLTablePrefItem;
class ISRE;
class cVPlnSRpt;

class cExport : public cObj {
public:
    static constexpr UInt kClassVersion = 3;
    // Destinations.
    static constexpr Int kDiskMacRoman = 1;
    static constexpr Int kClipboard = 2;
    static constexpr Int kDiskUTF16 = 3;

    cExport() = default;
    cExport(const cExport&) = delete;
    cExport& operator=(const cExport&) = delete;
    ~cExport() override;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // A new exporter of the same class with its defaults.
    virtual cExport* Export_New_Export() const = 0;

    cFileInfo* Export_FileInfo() const { return mFileInfo; }
    // Takes over the caller's reference.
    void Export_Set_FileInfo(cFileInfo* info);
    cHTMLTablePrefItem* Export_HTMLPrefs() const { return mHTMLPrefs; }
    // Takes over the caller's reference.
    void Export_Set_HTMLPrefs(cHTMLTablePrefItem* prefs);

    // The version of the record read last; 0 for a new object.
    UInt mVersion = 0;
    // The text being built; empty between runs.
    cStr mText;
    // The view of the running export; not owned, not stored.
    ISRE* mSRE = nullptr;
    cVPlnSRpt* mSRpt = nullptr;
    Int mDestination = kClipboard;
    // 1 tab, 2 comma.
    Int mDelimiter = 1;
    Bool mFieldNames = 0;
    Bool mColumnSummaries = 0;
    Bool mQuoteText = 0;
    Bool mUnicode = 0;
    // Not stored: the target file was chosen in the save panel, or written by this exporter, in
    // this run of the program. Only such a file is written without asking: a document read from
    // disk could otherwise name any file of the user's.
    bool mTargetChosen = false;

private:
    cFileInfo* mFileInfo = nullptr;
    cHTMLTablePrefItem* mHTMLPrefs = nullptr;
};

// The schedule view's export: an activity per record with its bars, optional outline columns.
class cSchedExport : public cExport {
public:
    static constexpr Int kObjectType = 739;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cSchedExport; }
    cExport* Export_New_Export() const override { return new cSchedExport; }

    // With bars in one record: 1 separates bars by the field delimiter, else by a line feed.
    Int mBarSeparator = 1;
    Bool mOutlineColumns = 1;
    Bool mAncestorNames = 1;
    Bool mSkipParentRows = 0;
    Bool mBarsInOneRecord = 1;
    Bool mRepeatActivityData = 0;
};

// The resource view's export: a resource per record.
class cRsrcExport : public cExport {
public:
    static constexpr Int kObjectType = 731;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cRsrcExport; }
    cExport* Export_New_Export() const override { return new cRsrcExport; }
};
