#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "core/text/detail/StrInternal.h"

namespace {

constexpr Long kJapaneseCountry = 40;
constexpr Int kStrLocalizedJapaneseScript = 1;

// Collections, slot id − 1 for collection id; read once and kept for the run.
std::vector<std::unique_ptr<VADIZ::cDialogStrings>>& CollectionTable() {
    static std::vector<std::unique_ptr<VADIZ::cDialogStrings>> s_stringCollectionTable;
    return s_stringCollectionTable;
}

// Plain texts by collection id − 1 and index, empty ones included (null: not looked up yet);
// looked up constantly, a document's default field names among them. Indexes above
// kMaxIndexedText are kept by (collection id, index) instead.
constexpr Long kMaxIndexedText = 65535;
std::vector<std::vector<std::unique_ptr<cStr>>>& StringCache() {
    static std::vector<std::vector<std::unique_ptr<cStr>>> s_stringCache;
    return s_stringCache;
}
std::map<std::pair<Long, Long>, std::unique_ptr<cStr>>& LargeIndexCache() {
    static std::map<std::pair<Long, Long>, std::unique_ptr<cStr>> s_largeIndexCache;
    return s_largeIndexCache;
}

// The texts handed out, by their units, for reads that refer to them instead of copying
// (Str_Lasting_Text): an open-addressed table of the kept texts, each of which stays where it is
// for the run. Looked up once for every field name of every document read, so a look-up is a
// hash of the units a word at a time and one comparison. Used from the thread that reads
// documents, as the string collections themselves are.
//
// The slots lie where their hashes send them, each a miss of the cache as a document is read;
// its names come in the order their default names were kept (the document gives them, field
// by field, in that order), so a look-up first tries the text kept after the one it found last,
// which lies beside it.
struct LastingTexts {
    struct Slot {
        uint64_t hash = 0;
        const cStr* text = nullptr;  // null: free
        size_t kept = 0;             // the text's place in order
    };
    std::vector<Slot> slots;  // a power of two long
    size_t used = 0;
    // The texts as they were kept, with where their units lie and how many bytes they are, so
    // that trying one reads this table and the units only.
    struct Kept {
        const cStr* text;
        char* buffer;
        Long offset;
        Long bytes;
        const char* Units() const { return buffer + offset; }
    };
    std::vector<Kept> order;
    size_t next = 0;  // the place after the text found last
};
LastingTexts& Lasting() {
    static LastingTexts s_lasting;
    return s_lasting;
}

uint64_t UnitsHash(const char* p, size_t n) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    auto mix = [&h](uint64_t w) {
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    };
    auto load = [p](size_t at, size_t bytes) {
        uint64_t w = 0;
        std::memcpy(&w, p + at, bytes);
        return w;
    };
    if (n >= 8) {
        // Whole words, the last one ending at the last byte (it may overlap the one before).
        for (size_t at = 0; at + 8 < n; at += 8) mix(load(at, 8));
        mix(load(n - 8, 8));
    } else {
        // Two loads that may overlap cover 1 to 7 bytes.
        const size_t half = n >= 4 ? 4 : n >= 2 ? 2 : 1;
        mix(n == 0 ? 0 : load(0, half) | load(n - half, half) << 32);
    }
    // Every bit of the units reaches the low bits that pick a slot.
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

// The slot of the text with these units, or the free slot where it would go.
LastingTexts::Slot& LastingSlot(LastingTexts& lasting, uint64_t hash, const char* units, Long byteLength) {
    const size_t mask = lasting.slots.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
        LastingTexts::Slot& slot = lasting.slots[i];
        if (!slot.text || (slot.hash == hash && slot.text->Str_ByteLength() == byteLength &&
                           std::memcmp(slot.text->Str_Get_DataPtr(), units, size_t(byteLength)) == 0))
            return slot;
    }
}

void KeepLasting(const cStr& text) {
    if (text.Str_Kind() != cStr::kKindUTF16 || text.Str_ByteLength() < 2) return;
    LastingTexts& lasting = Lasting();
    // At most half full, so that a probe ends soon at a free slot.
    if ((lasting.used + 1) * 2 > lasting.slots.size()) {
        std::vector<LastingTexts::Slot> old(std::max<size_t>(lasting.slots.size() * 2, 1024));
        old.swap(lasting.slots);
        for (const LastingTexts::Slot& kept : old)
            if (kept.text)
                LastingSlot(lasting, kept.hash, kept.text->Str_Get_DataPtr(), kept.text->Str_ByteLength()) =
                    kept;
    }
    const uint64_t hash = UnitsHash(text.Str_Get_DataPtr(), size_t(text.Str_ByteLength()));
    LastingTexts::Slot& slot = LastingSlot(lasting, hash, text.Str_Get_DataPtr(), text.Str_ByteLength());
    if (slot.text) return;
    slot = {hash, &text, lasting.order.size()};
    LastingTexts::Kept kept{&text, nullptr, 0, 0};
    text.Str_Get_Data(&kept.buffer, &kept.offset, &kept.bytes);
    lasting.order.push_back(kept);
    ++lasting.used;
}

// The kept text with exactly these units, or null.
const LastingTexts::Kept* FindKept(const char* units, Long byteLength) {
    LastingTexts& lasting = Lasting();
    if (!units || byteLength < 2 || lasting.used == 0) return nullptr;
    // The texts kept are of distinct units: the one that follows the last found, when it has
    // these units, is the one the table holds for them.
    if (lasting.next < lasting.order.size()) {
        const LastingTexts::Kept& following = lasting.order[lasting.next];
        if (following.bytes == byteLength && std::memcmp(following.Units(), units, size_t(byteLength)) == 0) {
            ++lasting.next;
            return &following;
        }
    }
    const LastingTexts::Slot& slot =
        LastingSlot(lasting, UnitsHash(units, size_t(byteLength)), units, byteLength);
    if (!slot.text) return nullptr;
    lasting.next = slot.kept + 1;
    return &lasting.order[slot.kept];
}

std::unique_ptr<cStr>& CacheSlot(Long collectionId, Long index) {
    if (index > kMaxIndexedText) return LargeIndexCache()[{collectionId, index}];
    auto& cache = StringCache();
    if (Long(cache.size()) < collectionId) cache.resize(size_t(collectionId));
    auto& texts = cache[size_t(collectionId - 1)];
    if (Long(texts.size()) <= index) texts.resize(size_t(index) + 1);
    return texts[size_t(index)];
}

}  // namespace

namespace StrInternal {

const VADIZ::cDialogStrings* StringCollection(Long collectionId) {
    if (collectionId < 1) return nullptr;
    auto& table = CollectionTable();
    if (Long(table.size()) < collectionId) table.resize(size_t(collectionId));
    auto& slot = table[size_t(collectionId - 1)];
    if (!slot) slot.reset(VADIZ::cDialogStrings::ReadDialogStrings(collectionId));
    return slot.get();
}

std::wstring CollectionText(const VADIZ::cDialogStrings* strings, Long index,
                            cStr::XML_StringCollections kind) {
    switch (kind) {
    case cStr::kXMLTooltips:
        return strings->GetTooltip(index);
    case cStr::kXMLBalloons:
        return strings->GetBalloon(index);
    case cStr::kXMLMenuTitles:
        return strings->GetMenuTitle(index);
    case cStr::kXMLMenuItems:
        return strings->GetMenuItem(index);
    case cStr::kXMLMenuHelps:
        return strings->GetMenuHelp(index);
    default:
        return strings->GetString(index);
    }
}

}  // namespace StrInternal

cStr* cStr::Str_Get_From_XML_StringCollection(Long collectionId, Long index, XML_StringCollections kind) {
    if (collectionId < 1 || index < 0) return Str_Cpy();
    if (kind == kXMLStrings) return Str_Cpy(&Str_XML_String(collectionId, index));
    Str_Cpy();
    const VADIZ::cDialogStrings* strings = StrInternal::StringCollection(collectionId);
    if (!strings) return this;
    Str_Cpy(StrInternal::CollectionText(strings, index, kind));
    return this;
}

const cStr& cStr::Str_XML_String(Long collectionId, Long index) {
    static const cStr kNone;
    if (collectionId < 1 || index < 0) return kNone;
    std::unique_ptr<cStr>& slot = CacheSlot(collectionId, index);
    if (slot) return *slot;
    // A collection that cannot be read is asked again next time.
    const VADIZ::cDialogStrings* strings = StrInternal::StringCollection(collectionId);
    if (!strings) return kNone;
    slot = std::make_unique<cStr>();
    slot->Str_Cpy(StrInternal::CollectionText(strings, index, kXMLStrings));
    KeepLasting(*slot);
    return *slot;
}

const cStr* cStr::Str_Lasting_Text(const char* units, Long byteLength) {
    const LastingTexts::Kept* kept = FindKept(units, byteLength);
    return kept ? kept->text : nullptr;
}

cStr* cStr::Str_Get_From_XML_StringCollection(std::wstring& out, Long collectionId, Long index,
                                              XML_StringCollections kind) {
    Str_Get_From_XML_StringCollection(collectionId, index, kind);
    Str_Get(out);
    return this;
}

namespace {
ULong sXMLStringsGeneration = 0;
}  // namespace

ULong cStr::Str_XML_Strings_Generation() { return sXMLStringsGeneration; }

void cStr::Str_Forget_XML_StringCollections() {
    ++sXMLStringsGeneration;
    // The texts handed out stay where they are for the run: fields refer to their default
    // names in place.
    static std::vector<std::unique_ptr<cStr>> s_handedOut;
    for (auto& texts : StringCache())
        for (auto& text : texts)
            if (text) s_handedOut.push_back(std::move(text));
    for (auto& [key, text] : LargeIndexCache())
        if (text) s_handedOut.push_back(std::move(text));
    StringCache().clear();
    LargeIndexCache().clear();
    CollectionTable().clear();
}

// Indexed-string list resource, as resources hold it (big-endian):
//   0  UInt  count
//   2  count texts, each a length byte and that many bytes of 8-bit text
cStr* cStr::Str_Get_From_Res(Int resourceId, Int index) {
    Str_Cpy();
    if (resourceId == 0 || index == 0 || !wUApp) return this;
    char* resource = wUApp->UApp_GetResource(kResType_IndexedStrings, resourceId);
    if (!resource) return this;
    Long size = wUApp->UApp_SizeResource(resource);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(resource);
    Long count = size >= 2 ? Long((p[0] << 8) | p[1]) : 0;
    Long at = 2;
    for (Long i = 1; i <= count && at < size; ++i) {
        Long len = p[at];
        if (at + 1 + len > size) break;
        if (i == index) {
            // Japanese builds keep their legacy texts in the Japanese script.
            Int script = Str_Get_KeyScript();
            bool japanese =
                cUApp::getCountryCode() == kJapaneseCountry && script != kStrLocalizedJapaneseScript;
            if (japanese) Str_Set_KeyScript(kStrLocalizedJapaneseScript);
            Str_Cpy_Pascal(p + at);
            if (japanese) Str_Set_KeyScript(script);
            break;
        }
        at += 1 + len;
    }
    wUApp->UApp_FreeResource(resource);
    return this;
}

cStr* cStr::Str_Get_From_Res(Int typeCode, Int resourceId, Int index) {
    return cStrLst::StrLst_Get_Str(this, typeCode, resourceId, index);
}
