/*
 * Fetches single date texts by index from one string collection, appends them to a string, and
 * copies strings into fixed-size character fields that stay zero-terminated.
 */
#include "core/date/detail/DateTexts.h"

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"

namespace DateTexts {

void Get(Long index, cStr* out) {
    out->Str_Get_From_XML_StringCollection(cDateTime::kDateTexts, index, cStr::kXMLStrings);
}

void Cat(Long index, cStr* out) {
    cStr item;
    Get(index, &item);
    out->Str_Cat(&item);
}

void Store(char16_t* field, Long n, const cStr& text) {
    Long len = text.Str_Length();
    // One unit is kept for the closing zero, so a field of 7 takes 6.
    if (len > n - 1) len = n - 1;
    // A character of two units is kept whole or not at all.
    if (len > 0 && len < text.Str_Length()) {
        const auto last = text.Str_Chr_At_Pos(len - 1);
        if (last >= 0xD800 && last <= 0xDBFF) --len;
    }
    for (Long i = 0; i < len; ++i) field[i] = char16_t(text.Str_Chr_At_Pos(i));
    for (Long i = len; i < n; ++i) field[i] = 0;
}

}  // namespace DateTexts
