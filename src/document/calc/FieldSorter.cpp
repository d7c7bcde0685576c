#include "document/calc/FieldSorter.h"

#include <cwchar>
#include <stdexcept>
#include <string>

#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"

namespace {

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
    if (!XML::StringUtilities::IsNumeric(suffix)) return s;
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
