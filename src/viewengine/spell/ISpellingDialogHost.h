// The Spelling dialog as the spelling manager asks it about one questionable word. The dialogs
// install it; without one every word is ignored once, as when the dialog cannot be shown.
#pragma once

#include <string>

#include "core/cTypes.h"

class cSpellMgr;

class ISpellingDialogHost {
public:
    virtual ~ISpellingDialogHost() = default;
    // cSpelling::Show: the action (1 replace, 2 replace every time, 3 ignore, 4 ignore every
    // time, 6 add, 8 stop) with the word and the replacement as the user left them.
    virtual Long Spelling_Show(cSpellMgr* manager, std::wstring& word, std::wstring& replacement) = 0;
};

// Not owned; null removes the host.
void SpellingDialogHost_Set(ISpellingDialogHost* host);
ISpellingDialogHost* SpellingDialogHost_Get();
