/*
 * Keeps a list of texts packed in one block: each entry is a 16-bit length followed by its UTF-16
 * units, with no index beside it, so reaching an entry means walking the ones before it. Inserting
 * and deleting shift the tail of that block and keep mCount and mStoreBytes in step with it.
 * Reading from a stream builds the same layout in a per-thread buffer and copies it over at the
 * end. The static functions search and load string collections through StrInternal, and serve
 * legacy resource lists from a process-wide cache that fills on demand.
 */
#include "core/text/cStrLst.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cResRWBf.h"
#include "core/text/cDialogStrings.h"
#include "core/text/detail/StrInternal.h"

namespace {

// Legacy lists loaded from resources, kept for the run and released at exit.
class ListCache {
public:
    // The pointer is borrowed: the map keeps its reference, so a caller must not release it.
    cStrLst* Find(Int type, Int id) const {
        auto it = mLists.find({type, id});
        return it == mLists.end() ? nullptr : it->second.get();
    }
    // Takes over the list's reference; called only for a key not yet held.
    void Add(Int type, Int id, cStrLst* list) { mLists[{type, id}].adopt(list); }

private:
    std::map<std::pair<Int, Int>, ZOV::RetainPointer<cStrLst>> mLists;
};

ListCache& TheListCache() {
    static ListCache cache;
    return cache;
}

// These first four bytes tell a legacy list from a stored object; StrLst_Load and
// StrLst_Convert_PreStrLObj both test them.
constexpr char kLegacyMarker[4] = {0, 0, 0, 1};

// The number of units an entry keeps of n: at most 65535, cut at a character boundary.
// The most room a thread keeps for reading the entries of lists.
constexpr size_t kKeptRoom = 64 * 1024;

Long EntryUnits(const char16_t* u, Long n) {
    if (n <= cStrLst::kMaxEntryLength) return n;
    Long cut = cStrLst::kMaxEntryLength;
    // A high surrogate as the last kept unit would lose its partner. When a pair straddles the
    // limit, at units 65534 and 65535 counted from 0, the cut drops to 65534 and the whole pair
    // goes.
    if (u[cut - 1] >= 0xD800 && u[cut - 1] <= 0xDBFF) --cut;
    W_Bug("cStrLst::StrLst_Insert_Str - entry longer than 65535 characters cut to", cut);
    return cut;
}

}  // namespace

cStrLst::cStrLst() = default;

cStrLst::~cStrLst() {
    if (mStore) DISP_HDL(mStore);
}

Int cStrLst::ObjectType() const { return kObjectType; }

cObj* cStrLst::NewSameClassObject() const { return new cStrLst; }

// Sums the sizes of the entries before index, which must lie in 1 to mCount + 1. With "ab" and "c"
// stored, the offsets are 0, 6 and, for the place after the last entry, 10, which equals
// mStoreBytes.
Long cStrLst::EntryOffset(Long index) const {
    Long at = 0;
    for (Long i = 1; i < index; ++i) {
        UInt len;
        std::memcpy(&len, mStore + at, 2);
        at += 2 + 2 * Long(len);
    }
    return at;
}

void cStrLst::StrLst_Insert_Str(Long index, const cStr* s) {
    std::u16string u = StrInternal::WidenedUnits(s);
    u.resize(size_t(EntryUnits(u.data(), Long(u.size()))));
    if (index < 1 || index > mCount + 1) index = mCount + 1;
    // Appending needs no walk over the entries: lists are often built one append at a time.
    Long at = index == mCount + 1 ? mStoreBytes : EntryOffset(index);
    // Two bytes of length plus two per unit: "ab" takes 6 bytes, and an empty text still takes 2.
    Long add = 2 + 2 * Long(u.size());
    char* store = mStore ? REALLOC_HDL(mStore, mStoreBytes + add) : NEW_HDL(add);
    if (!store) throw ULong(FOUR_CC("Mem0"));
    // Assigned only after the null test, so when the allocation fails and this throws, the count
    // and the byte total still describe the list as it was.
    mStore = store;
    // Opens the gap; source and target can overlap, hence memmove. Inserting "x" (4 bytes) at
    // index 2 of "ab", "c" moves the 4 bytes at offset 6 to offset 10.
    std::memmove(mStore + at + add, mStore + at, size_t(mStoreBytes - at));
    UInt len = UInt(u.size());
    std::memcpy(mStore + at, &len, 2);
    if (len) std::memcpy(mStore + at + 2, u.data(), size_t(len) * 2);
    mStoreBytes += add;
    ++mCount;
}

cStr* cStrLst::StrLst_Get_Str(Long index, cStr* out) const {
    if (!out) return out;
    Long length = 0;
    UInt* entry = StrLst_Get_WCharPtr(index, &length);
    if (!entry) return out->Str_Cpy();
    // entry + 1 steps over the 16-bit length to the first unit; the length counts units, so it is
    // doubled to give bytes.
    return out->Str_Cpy_Data(reinterpret_cast<const char*>(entry + 1), 0, length * 2, cStr::kKindUTF16);
}

void cStrLst::StrLst_Delete_Str(Long index) {
    if (index < 1 || index > mCount) return;
    Long at = EntryOffset(index);
    UInt len;
    std::memcpy(&len, mStore + at, 2);
    Long removed = 2 + 2 * Long(len);
    std::memmove(mStore + at, mStore + at + removed, size_t(mStoreBytes - at - removed));
    mStoreBytes -= removed;
    --mCount;
    // Even an empty entry takes 2 bytes, so zero bytes means no entries. The null pointer matters:
    // StrLst_Insert_Str picks between a new block and a resize by it, and the destructor tests it.
    if (mStoreBytes == 0) {
        DISP_HDL(mStore);
        mStore = nullptr;
    } else {
        mStore = REALLOC_HDL(mStore, mStoreBytes);
    }
}

// Replacing the last of 3 entries deletes it, then inserts at 3, which is now count + 1 and so
// appends. An index out of range deletes nothing, and the insert then appends s.
void cStrLst::StrLst_Set_Str(Long index, const cStr* s) {
    StrLst_Delete_Str(index);
    StrLst_Insert_Str(index, s);
}

// Each step fetches its entry by walking from the start, so the cost grows with the square of the
// count on long lists.
Long cStrLst::StrLst_StrID_From_Str(const cStr* s) const {
    if (!s) return 0;
    cStr entry;
    for (Long i = 1; i <= mCount; ++i) {
        StrLst_Get_Str(i, &entry);
        if (s->Str_Cmp(&entry) == 0) return i;
    }
    return 0;
}

// The result points into mStore itself, so it holds only until the next insert, delete or read
// from a stream, which may move or free the block.
UInt* cStrLst::StrLst_Get_WCharPtr(Long index, Long* length) const {
    if (index < 1 || index > mCount) {
        if (length) *length = 0;
        return nullptr;
    }
    char* entry = mStore + EntryOffset(index);
    UInt len;
    std::memcpy(&len, entry, 2);
    if (length) *length = len;
    return reinterpret_cast<UInt*>(entry);
}

void cStrLst::StrLst_Convert_PreStrLObj(bool swap, const char* resource, Long size) {
    // Six bytes are the marker and the count; anything shorter, or without the marker, leaves the
    // list unchanged.
    if (!resource || size < 6 || std::memcmp(resource, kLegacyMarker, 4) != 0) return;
    UInt count;
    std::memcpy(&count, resource + 4, 2);
    if (swap) count = UInt((count >> 8) | (count << 8));
    Long at = 6;
    cStr s;
    for (UInt i = 0; i < count && at < size; ++i) {
        Long len = static_cast<unsigned char>(resource[at]);
        // A text running past the end stops the conversion, and the ones before it stay. In a
        // resource of 10 bytes, a length of 3 at offset 6 just fits, since 6 + 1 + 3 is 10.
        if (at + 1 + len > size) break;
        s.Str_Cpy_Pascal(reinterpret_cast<const unsigned char*>(resource + at));
        StrLst_Insert_Str(0, &s);
        at += 1 + len;
    }
}

// Stored form, after the object record header of cObj, writer's byte order:
//   0  ULong  version, 2 (read back, not checked)
//   4  Long   count
//   8  count strings, each in the stored form of cStr, in entry order
Int cStrLst::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // A list read with another version number is written as the current one.
    mVersion = kVersion;
    if ((err = stream->RWBf_Apnd_ULong(mVersion))) return err;
    if ((err = stream->RWBf_Apnd_Long(mCount))) return err;
    cStr s;
    for (Long i = 1; i <= mCount; ++i) {
        StrLst_Get_Str(i, &s);
        if ((err = s.Str_ApndTo_RWBf(stream))) return err;
    }
    return 0;
}

// Deleting the old entries first leaves mStore null, so keep can set a new block without freeing
// one. If the version or the count cannot be read, the list stays empty.
Int cStrLst::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if (!stream) return NilI;
    while (mCount > 0) StrLst_Delete_Str(mCount);
    if ((err = stream->RWBf_Get_ULong(mVersion))) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // The entries are laid end to end as they are read, into one block made at the end (or where
    // a string cannot be read, with the entries before it), as appending each would lay them.
    // They are laid in the thread's own room, kept from one list to the next, and each string's
    // units are taken as cStr::Str_GetFrom_RWBf reads them but straight into their entry: a
    // document reads a list for every field's choices, most of them short.
    static thread_local std::vector<char> room;
    std::vector<char>& entries = room;
    entries.clear();
    // As a destructor, this runs on every return and also when keep throws, in each case after
    // keep has finished with the room.
    struct GiveBack {
        std::vector<char>& room;
        ~GiveBack() {
            // A list of long texts does not keep its room.
            if (room.capacity() > kKeptRoom) std::vector<char>().swap(room);
        }
    } giveBack{entries};
    Long read = 0;
    // Moves the finished entries into the list's own block. An entry is added to the room only
    // once its units have been read, so on an early return the room holds exactly read entries and
    // mCount matches the block.
    auto keep = [&] {
        if (entries.empty()) return;
        mStore = NEW_HDL(Long(entries.size()));
        if (!mStore) throw ULong(FOUR_CC("Mem0"));
        std::memcpy(mStore, entries.data(), entries.size());
        mStoreBytes = Long(entries.size());
        mCount = read;
    };
    const bool swapped = stream->HasToSwapBytes();
    for (; read < count; ++read) {
        UInt version = 0;
        Long n = 0;
        if ((err = stream->RWBf_Get_UInt(version)) || (err = stream->RWBf_Get_Long(n))) {
            keep();
            return err;
        }
        const char* units = stream->RWBf_Take_Loaded(n);
        char* block = nullptr;
        if (!units) {
            // The count is checked against what the stream has left before a block of that size is
            // requested. A count below 1 skips both and becomes an empty entry.
            if (n >= 1 && n > stream->RWBf_Bytes_Left()) {
                stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
                keep();
                return RWBf_Err_BadCount;
            }
            block = n >= 1 ? stream->RWBf_Get_Hdl(n) : nullptr;
            if ((err = stream->RWBf_Last_Err())) {
                if (block) DISP_HDL(block);
                keep();
                return err;
            }
            units = block;
            if (!block) n = 0;
        }
        // Whole UTF-16 units, in the reader's order.
        const Long bytes = n >= 1 ? (n & ~Long(1)) : 0;
        const size_t at = entries.size();
        // An odd last byte has been dropped: for n = 7, bytes is 6 and the room grows by 8, length
        // field included.
        entries.resize(at + 2 + size_t(bytes));
        // Taken after the resize, which may move the buffer.
        char* const entry = entries.data() + at;
        if (bytes > 0) std::memcpy(entry + 2, units, size_t(bytes));
        if (block) DISP_HDL(block);
        if (swapped)
            for (Long k = 0; k < bytes; k += 2) std::swap(entry[2 + k], entry[3 + k]);
        const Long whole = bytes / 2;
        UInt len = UInt(whole);
        if (whole > kMaxEntryLength) {
            std::vector<char16_t> u(static_cast<size_t>(whole));
            std::memcpy(u.data(), entry + 2, size_t(bytes));
            len = UInt(EntryUnits(u.data(), whole));
        }
        std::memcpy(entry, &len, 2);
        // Shrinks the room only when the text was cut: 70000 units took 140002 bytes, and a cut to
        // 65535 leaves 131072. The next entry must begin right after the kept units, or
        // EntryOffset would land in the wrong place.
        entries.resize(at + 2 + 2 * size_t(len));
    }
    keep();
    return 0;
}

cStrLst* cStrLst::StrLst_Duplicate(cStrLst* target) {
    if (!target) return nullptr;
    cExpRWBf* stream = new cExpRWBf;
    if (!INIT_NEW_RWBf(stream, 512, true, MachineType_Native) || !stream->RWBf_Data()) {
        stream->release();
        return target;
    }
    cStrLst* result = nullptr;
    if (Obj_ApndTo_RWBf(stream) != 0) {
        target->release();
    } else if (stream->RWBf_Get_Obj(target)) {
        // An object coming back is not enough: an error recorded by the stream also counts as
        // failure, and target's reference is then given up here.
        if (stream->RWBf_Last_Err() == 0)
            result = target;
        else
            target->release();
    }
    stream->release();
    return result;
}

// String collections.

namespace {

// An unknown kind counts as 0 here, although CollectionText would read the plain strings for it,
// so the loops over a collection then do nothing.
Long CollectionCount(const VADIZ::cDialogStrings* strings, cStr::XML_StringCollections kind) {
    switch (kind) {
    case cStr::kXMLStrings:
        return strings->GetStringsCount();
    case cStr::kXMLTooltips:
        return strings->GetTooltipsCount();
    case cStr::kXMLBalloons:
        return strings->GetBalloonsCount();
    case cStr::kXMLMenuTitles:
        return strings->GetMenuTitlesCount();
    case cStr::kXMLMenuItems:
        return strings->GetMenuItemsCount();
    case cStr::kXMLMenuHelps:
        return strings->GetMenuHelpsCount();
    default:
        return 0;
    }
}

}  // namespace

Long cStrLst::XML_StringCollection_NumStrings(Long collectionId, cStr::XML_StringCollections kind) {
    const VADIZ::cDialogStrings* strings = StrInternal::StringCollection(collectionId);
    if (!strings)
        throw VADIZ::cZOVException("cStrLst::XML_StringCollection_NumStrings: null strings", "StrObj", 3924);
    return CollectionCount(strings, kind);
}

cStrLst* cStrLst::XML_StringCollection_StrLst_Load(Long collectionId, cStr::XML_StringCollections kind) {
    Long count = XML_StringCollection_NumStrings(collectionId, kind);
    // Not null here: the count above throws for an unreadable collection, and one that was read is
    // kept in the table. The new list belongs to the caller.
    const VADIZ::cDialogStrings* strings = StrInternal::StringCollection(collectionId);
    cStrLst* list = new cStrLst;
    cStr s;
    for (Long i = 1; i <= count; ++i) {
        s.Str_Cpy(StrInternal::CollectionText(strings, i, kind));
        list->StrLst_Insert_Str(0, &s);
    }
    return list;
}

Long cStrLst::XML_StringCollection_StrID_From_Str(cStr* text, Long collectionId, Long firstIndex,
                                                  cStr::XML_StringCollections kind) {
    // The collection is checked before text, so an unreadable one throws even for a null text.
    const VADIZ::cDialogStrings* strings = StrInternal::StringCollection(collectionId);
    if (!strings)
        throw VADIZ::cZOVException("cStrLst::XML_StringCollection_StrID_From_Str: null strings", "StrObj",
                                   3958);
    if (!text) return 0;
    cStr entry;
    // A firstIndex below 1 starts at 1; passing the last result plus 1 finds the next match.
    for (Long i = std::max<Long>(firstIndex, 1); i <= CollectionCount(strings, kind); ++i) {
        entry.Str_Cpy(StrInternal::CollectionText(strings, i, kind));
        if (text->Str_Cmp(&entry) == 0) return i;
    }
    return 0;
}

// Legacy string lists.

cStr* cStrLst::StrLst_Get_Str(cStr* out, Int typeCode, Int resourceId, Int index) {
    if (!out) return out;
    cStrLst* list = TheListCache().Find(typeCode, resourceId);
    if (!list) {
        list = StrLst_Load(typeCode, resourceId);
        // A failed load is not cached, so the next call tries the resource again.
        if (!list) return out->Str_Cpy();
        TheListCache().Add(typeCode, resourceId, list);
    }
    return list->StrLst_Get_Str(index, out);
}

// The resource is fetched once just to look at its first bytes. Without the marker it is freed and
// RES_Obj loads it as a stored object.
cStrLst* cStrLst::StrLst_Load(Int typeCode, Int resourceId) {
    if (!wUApp) return nullptr;
    char* resource = wUApp->UApp_GetResource(typeCode, resourceId);
    if (!resource) return nullptr;
    Long size = wUApp->UApp_SizeResource(resource);
    bool legacy = size >= 4 && std::memcmp(resource, kLegacyMarker, 4) == 0;
    if (legacy) {
        cStrLst* list = new cStrLst;
        // The texts are copied into the list, so the resource can be freed right after. A resource
        // of 4 or 5 bytes with the marker gives an empty list, not null.
        list->StrLst_Convert_PreStrLObj(false, resource, size);
        wUApp->UApp_FreeResource(resource);
        return list;
    }
    wUApp->UApp_FreeResource(resource);
    return static_cast<cStrLst*>(RES_Obj(new cStrLst, typeCode, resourceId));
}
