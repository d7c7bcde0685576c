// A packed list of UTF-16 strings (entries numbered from 1), stored in the object stream as
// object type 561; also the counting and reverse lookup of string-collection texts and the
// lookup of legacy string-list resources.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cStrLst : public cObj {
public:
    static constexpr Int kObjectType = 561;
    static constexpr ULong kVersion = 2;
    // An entry's length is 16 bits: longer texts are cut at a character boundary.
    static constexpr Long kMaxEntryLength = 65535;

    cStrLst();
    ~cStrLst() override;
    cStrLst(const cStrLst&) = delete;
    cStrLst& operator=(const cStrLst&) = delete;

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    Long StrLst_Count() const { return mCount; }
    ULong StrLst_Version() const { return mVersion; }

    // An index below 1 or above count + 1 appends; 8-bit text is widened byte by byte.
    void StrLst_Insert_Str(Long index, const cStr* s);
    // out gets the entry, or the empty string when index is out of range; returns out.
    cStr* StrLst_Get_Str(Long index, cStr* out) const;
    void StrLst_Delete_Str(Long index);
    void StrLst_Set_Str(Long index, const cStr* s);
    // The first index whose entry equals s (case counts, diacritics do not); 0 when none.
    Long StrLst_StrID_From_Str(const cStr* s) const;
    // The entry's 16-bit length field (its characters follow) and its length; null and 0 out of range.
    UInt* StrLst_Get_WCharPtr(Long index, Long* length) const;
    Long StrLst_StrData_Size() const { return mStoreBytes; }
    // Appends the strings of a legacy list resource of size bytes: 00 00 00 01, a UInt count
    // in the machine's order (reversed with swap), then count length-prefixed 8-bit texts.
    void StrLst_Convert_PreStrLObj(bool swap, const char* resource, Long size);
    // Copies this list into target through a stream; target, or null (target released) on failure.
    cStrLst* StrLst_Duplicate(cStrLst* target);

    // String collections. The first two throw VADIZ::cZOVException when the collection
    // cannot be read.
    static Long XML_StringCollection_NumStrings(Long collectionId, cStr::XML_StringCollections kind);
    static cStrLst* XML_StringCollection_StrLst_Load(Long collectionId, cStr::XML_StringCollections kind);
    static Long XML_StringCollection_StrID_From_Str(cStr* text, Long collectionId, Long firstIndex,
                                                    cStr::XML_StringCollections kind);

    // Legacy string-list resources (typeCode, resourceId), loaded once and cached.
    static cStr* StrLst_Get_Str(cStr* out, Int typeCode, Int resourceId, Int index);
    static cStrLst* StrLst_Load(Int typeCode, Int resourceId);

private:
    Long EntryOffset(Long index) const;

    ULong mVersion = kVersion;
    Long mCount = 0;
    char* mStore = nullptr;
    Long mStoreBytes = 0;
};

// Resource type of the legacy indexed-string lists read by cStr::Str_Get_From_Res(id, index):
// a big-endian UInt count, then that many length-prefixed 8-bit texts.
inline constexpr Int kResType_IndexedStrings = 0x5354;
