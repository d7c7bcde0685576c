// A composite picture: a picture item of the schedule (pictures file 3, item type -100) that the
// program draws from its own data block (field 5) instead of an image. Made for one operation
// from the record's data with CompPict_FromID and released after it. The base kind is a
// placeholder drawn as a red cross; cLegend is the real kind.
#pragma once

#include "core/obj/cObj.h"
#include "document/items/rSchdlItem.h"

class cFontMap;
class cFontMgr;
class cRBf;
class cRWBf;
class cStr;
class cVPlnDB;
class ICompPictView;
struct rTInfo;
namespace ZOV {
class DrawingContext;
class TextLayoutManager;
}  // namespace ZOV

class cCompPict : public cObj {
public:
    static constexpr Int kObjectType = 356;
    // The item type of composite pictures in the pictures file.
    static constexpr Int kItemType = -100;

    explicit cCompPict(cVPlnDB* db);
    Int ObjectType() const override { return kObjectType; }

    // Questions: 0 has a data block to read, 4 has a format dialog, 7 its data can be rewritten
    // in native byte order. The base answers false to all.
    virtual bool CompPict_Responds(Int question) const;
    // Reads the data block (offset and size in data); swap, when given, decides the byte order.
    // Non-zero, with the object unchanged, when the block cannot be read.
    virtual Int CompPict_Set_DataHdl(const char* data, Long offset, Long size, cRWBf* swap);
    // A new heap block of the data (the caller frees it) and its length; null for none.
    virtual char* CompPict_Get_DataHdl(Long* length);
    virtual void CompPict_New();
    virtual Int CompPict_ID() const { return 0; }
    virtual void CompPict_Resize() {}
    virtual bool CompPict_Format(UInt recordId, Int mode);
    virtual void CompPict_Name_Str(cStr* out) const;
    // The natural size at (0, 0).
    virtual void CompPict_Get_Rect(ZOV::TextLayoutManager& layout, Rect* out);
    virtual void CompPict_Draw(ZOV::DrawingContext& ctx, const Rect& frame, const Rect& clip);
    void CompPict_Inval();
    // Writes the data (and with setItem the item record) back into the record, or into the
    // buffer's field 5; a new item (record id 0) becomes a picture item of its view.
    virtual void CompPict_Enter_Data(bool setItem, bool resize, bool invalidate, cRBf* buffer);
    // A stored item never set up (its format dialog was cancelled) is deleted again.
    void CompPict_VDate_For_Inited();
    virtual void CompPict_VDate_TInfo_For_OldVal(cFontMap* map, UInt recordId);
    virtual void CompPict_VDate_TInfo_For_Delete(cFontMap* map, UInt recordId);
    // Mode 2 arriving in a document (font numbers to ids), 1 leaving (ids to numbers).
    virtual void CompPict_VDate_TInfo_For_Scrap(cFontMap* map, cRBf* buffer, Int mode);
    // Adds the picture's text attributes to what the font manager shows; false when it has none
    // (the base).
    virtual bool CompPict_VDate_FontMgr(cFontMgr* fontMgr, cFontMap* map);
    // Merges a text-style change (mode as the font manager's) into the picture's attributes and
    // enters the data of the record.
    virtual void CompPict_Set_TInfo(const rTInfo& change, cFontMgr* fontMgr, cFontMap* map, UInt recordId,
                                    Int mode);

    UInt recordId() const { return mRecordId; }
    void setRecordId(UInt id) { mRecordId = id; }
    bool isSetUp() const { return mSetUp; }
    void setSetUp(bool on) { mSetUp = on; }
    rPictItem& item() { return mItem; }
    cVPlnDB* document() const { return mDB; }
    ICompPictView* view() const { return mView; }

protected:
    UInt mRecordId = 0;
    cVPlnDB* mDB;
    ICompPictView* mView = nullptr;
    Char mUnused = 0;
    bool mSetUp = false;
    rPictItem mItem{};
};

// The composite picture of the data (kindID < 0: the kind is the data's first 16-bit word),
// read from the data when there are some, else a new item; null for an unknown kind or data
// too short to name one. The caller releases it.
cCompPict* CompPict_FromID(const char* data, Long offset, Long size, cVPlnDB* db, Int kindID, cRWBf* swap);
