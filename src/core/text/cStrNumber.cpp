#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/text/detail/StrInternal.h"

namespace StrInternal {

// The plain number format with thousands separators, no explicit currency symbols, and the
// current document's symbols when the currency flag is set.
cStr* NumberFormatText(cStr* out, Double d, Int decimals, bool currency) {
    cNumLib::rNumFormat format = cNumLib::NumLib_NumDispFormat(decimals);
    format.flags[cNumLib::kFlagCurrency] = currency;
    return cNumLib::NumLib_NumStr_From_Double(d, out, true, format, nullptr, nullptr, false);
}

}  // namespace StrInternal
