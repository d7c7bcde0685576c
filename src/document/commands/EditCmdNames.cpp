#include "document/commands/EditCmdNames.h"

#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"

namespace {
// Every command of the program is named in this collection, by its label index.
constexpr Long kCommandNames = 805;
}  // namespace

void EditCmd_Name(const cCmnd* command, cStr* out) {
    if (!out) return;
    if (!command || command->Cmnd_LabelIndex() <= 0) {
        *out = cStr();
        return;
    }
    *out = cStr(kCommandNames, command->Cmnd_LabelIndex(), cStr::kXMLStrings);
}
