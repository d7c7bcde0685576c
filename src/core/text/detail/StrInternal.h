// Helpers shared by the string's source files; not part of the string's interface.
#pragma once

#include <string>

#include "core/cTypes.h"

#include "core/text/cStr.h"

namespace VADIZ {
class cDialogStrings;
}

namespace StrInternal {

// The string's characters as UTF-16: 8-bit text converted from the application's encoding.
std::u16string Units(const cStr* s);
// The string's characters with 8-bit bytes widened by value.
std::u16string WidenedUnits(const cStr* s);

// Root collation, insensitive to composition, width and diacritics; 2 when it cannot be made.
Int Collate(const char* a, Long aUnits, const char* b, Long bUnits, bool ignoreCase);
// The sort key of that collation: equal keys for exactly the texts Collate finds equal; false
// when it cannot be made.
bool CollationKey(const char* a, Long aUnits, bool ignoreCase, std::string& key);

// Number texts of the plain C locale.
std::string LongText(Long n);
std::string DoubleText(Double d, Int decimals);
Double ReadDouble(const char* text);

// The display text of the number library for a plain number format.
cStr* NumberFormatText(cStr* out, Double d, Int decimals, bool currency);

// The string collection of that id, read on first use and kept for the run; null when it
// cannot be read (tried again next time).
const VADIZ::cDialogStrings* StringCollection(Long collectionId);
// The text under index in the table of the kind (other kinds: the plain strings).
std::wstring CollectionText(const VADIZ::cDialogStrings* strings, Long index,
                            cStr::XML_StringCollections kind);

}  // namespace StrInternal
