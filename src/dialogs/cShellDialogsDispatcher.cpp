#include "dialogs/cShellDialogsDispatcher.h"

#include "dialogs/consolidation/cDefineConsolidation.h"

bool cShellDialogsDispatcher::Dialog_Built(eShellDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eShellDialog::kDefineConsolidation:
        return true;
    default:
        return false;
    }
}

bool cShellDialogsDispatcher::ShowDefineConsolidation(cVPlnDB* document) {
    if (!document) return false;
    cDefineConsolidation::Show(document);
    return true;
}
