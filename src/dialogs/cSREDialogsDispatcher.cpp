#include "dialogs/cSREDialogsDispatcher.h"

#include "core/log/W_Bug.h"

bool cSREDialogsDispatcher::ShowNotes(cVPlnSRE&, cVPlnDB*, UInt file, UInt field, cStr*) {
    W_Bug("dialog not available, answered as cancelled: notes, file and field", file, field);
    return false;
}

bool cSREDialogsDispatcher::ShowCalculationSetup(cVPlnSRE&, cVPlnDB*, UInt file, UInt field, cFld*) {
    W_Bug("dialog not available, answered as cancelled: formula, file and field", file, field);
    return false;
}

bool cSREDialogsDispatcher::ShowURLProperties(cVPlnSRE&, cURLObj*) {
    W_Bug("dialog not available, answered as cancelled: hyperlink properties");
    return false;
}

bool cSREDialogsDispatcher::ShowFormatTimescale(cVPlnSRE&) {
    W_Bug("dialog not available, answered as cancelled: format timescale");
    return false;
}

bool cSREDialogsDispatcher::ShowAdvancedSelection(cVPlnSRE&) {
    W_Bug("dialog not available, answered as cancelled: advanced selection");
    return false;
}

bool cSREDialogsDispatcher::ShowInsertColumn(cVPlnSRE&, Long line, Long column, bool) {
    W_Bug("dialog not available, answered as cancelled: insert column, line and column", line, column);
    return false;
}
