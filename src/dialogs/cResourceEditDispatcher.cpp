/*
 * Hands the resource view's rate question and row format request to their dialogs, converting the
 * text and the view to the types these take.
 */
#include "dialogs/cResourceEditDispatcher.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "dialogs/format/cFormatResourceRow.h"
#include "dialogs/prefs/cResourceRates.h"
#include "views/resource/cRsrcSRE.h"

Int cResourceEditDispatcher::AskRateChange(cVPlnDB* document, UInt field, UInt resource, const cStr& text) {
    // The dialog works on this wide copy, so the caller's text stays as it was and only the
    // returned number carries the answer.
    std::wstring typed;
    text.Str_Get(typed);
    return Int(cResourceRates::Show(document, Long(field), UInt(resource), typed));
}

void cResourceEditDispatcher::ShowFormatResourceRow(cUtil& view, Int tab) {
    auto* resource = dynamic_cast<cRsrcSRE*>(&view);
    if (!resource) {
        W_Bug(("cResourceEditDispatcher::ShowFormatResourceRow: not a resource view; tab " +
               std::to_string(tab))
                  .c_str());
        return;
    }
    cFormatResourceRow::Show(resource, tab);
}
