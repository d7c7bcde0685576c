// The Spelling dialog as the spelling manager's check asks it about a word.
#pragma once

#include "viewengine/spell/ISpellingDialogHost.h"

class cSpellingDialogDispatcher : public ISpellingDialogHost {
public:
    Long Spelling_Show(cSpellMgr* manager, std::wstring& word, std::wstring& replacement) override;
};
