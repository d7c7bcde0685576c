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
    return *slot;
}

cStr* cStr::Str_Get_From_XML_StringCollection(std::wstring& out, Long collectionId, Long index,
                                              XML_StringCollections kind) {
    Str_Get_From_XML_StringCollection(collectionId, index, kind);
    Str_Get(out);
    return this;
}

void cStr::Str_Forget_XML_StringCollections() {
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
