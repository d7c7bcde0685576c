/*
 * Holds the program's single dialog host pointer, null until one is installed.
 */
#include "viewengine/spell/ISpellingDialogHost.h"

namespace {
ISpellingDialogHost* sHost = nullptr;
}

void SpellingDialogHost_Set(ISpellingDialogHost* host) { sHost = host; }
ISpellingDialogHost* SpellingDialogHost_Get() { return sHost; }
