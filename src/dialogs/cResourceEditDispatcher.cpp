#include "dialogs/cResourceEditDispatcher.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "dialogs/prefs/cResourceRates.h"

Int cResourceEditDispatcher::AskRateChange(cVPlnDB* document, UInt field, UInt resource, const cStr& text) {
    std::wstring typed;
    text.Str_Get(typed);
    return Int(cResourceRates::Show(document, Long(field), UInt(resource), typed));
}

void cResourceEditDispatcher::ShowFormatResourceRow(cUtil&, Int tab) {
    W_Bug(
        ("cResourceEditDispatcher::ShowFormatResourceRow: the resource row format dialog is not built; tab " +
         std::to_string(tab))
            .c_str());
}
