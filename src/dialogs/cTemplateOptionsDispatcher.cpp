/*
 * Lends the caller's options to the options dialog by reference and returns its answer.
 */
#include "dialogs/cTemplateOptionsDispatcher.h"

#include "dialogs/prefs/cOpenTemplateOptions.h"

bool cTemplateOptionsDispatcher::OpenTemplateOptions_Show(cTemplateOptions& options) {
    return cOpenTemplateOptions::Show(options);
}
