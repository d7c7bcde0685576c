#include "dialogs/cShellDialogsDispatcher.h"

bool cShellDialogsDispatcher::Dialog_Built(eShellDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    default:
        return false;
    }
}
