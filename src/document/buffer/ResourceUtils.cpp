#include "document/buffer/ResourceUtils.h"

#include <vector>

#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"

namespace {

// Item 11 of collection 677 is the default resource name.
constexpr Long kNameStrings = 677;
constexpr Long kDefaultResourceName = 11;
constexpr UInt kRsrcName = 2;

// Whether a resource holds the name, compared as the name field stores it.
bool Taken(cVPlnDB* db, cFld* field, const std::wstring& name) {
    cStr text;
    text.Str_Cpy(name);
    rValue v;
    if (!field->Fld_Conv_Str_To_Value(&text, nullptr, &v)) return false;
    // The conversion's value lives only until the field converts again.
    const std::vector<char> bytes =
        v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
    const rValue value = bytes.empty() ? rValue() : rValue(bytes.data(), 0, Long(bytes.size()));
    return db->DB_Get_RecID(kResourcesFile, kRsrcName, value) != 0;
}

}  // namespace

std::wstring ResourceUtils::MakeUnigueName(cVPlnDB* db, const std::wstring& name) {
    std::wstring base = name;
    if (base.empty()) cStr(kNameStrings, kDefaultResourceName, cStr::kXMLStrings).Str_Get(base);
    cFld* field = db ? db->DB_Fld(kResourcesFile, kRsrcName) : nullptr;
    if (!field) return base;
    std::wstring candidate = base;
    // Ends: every candidate is new text, and a file holds fewer records than there are numbers.
    for (Long n = 2; Taken(db, field, candidate); ++n) candidate = base + L" " + std::to_wstring(n);
    return candidate;
}
