#include "document/calc/FieldSorter.h"

#include <cwchar>
#include <stdexcept>
#include <string>

#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"

namespace {

// Digits, spaces, commas and full stops; a minus only as the first character.
bool IsNumeric(const std::wstring& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || c == L' ' || c == L',' || c == L'.') continue;
        if (c == L'-' && i == 0) continue;
        return false;
    }
    return true;
}

struct rSortName {
    std::wstring name;
    long number = 0;
};

// A name ending in a space and a number is split there; the suffix keeps its space, so that a
// minus sign after the space makes it no number.
rSortName SortName(const cFld* field) {
    rSortName s;
    field->Fld_Name().Str_Get(s.name);
    const size_t space = s.name.rfind(L' ');
    if (space == std::wstring::npos) return s;
    const std::wstring suffix = s.name.substr(space);
    if (!IsNumeric(suffix)) return s;
    s.number = std::wcstol(suffix.c_str(), nullptr, 10);
    s.name.erase(space);
    return s;
}

}  // namespace

FieldSorter::FieldSorter(const cVPlnDB* db) : mDB(db) {
    if (!db) throw std::invalid_argument("FieldSorter::FieldSorter:: db is null");
}

bool FieldSorter::operator()(const rFldOrdTL& a, const rFldOrdTL& b) const {
    const cFld* fa = mDB->DB_Fld(a.file, a.field);
    const cFld* fb = mDB->DB_Fld(b.file, b.field);
    if (!fa || !fb) {
        if (fa) return true;
        if (fb) return false;
        return a.file != b.file ? a.file < b.file : a.field < b.field;
    }
    const rSortName na = SortName(fa), nb = SortName(fb);
    if (na.name != nb.name) return na.name < nb.name;
    return na.number < nb.number;
}
