/*
 * Forwards the question about a word to the Spelling dialog and returns its code; both strings go
 * by reference.
 */
#include "dialogs/cSpellingDialogDispatcher.h"

#include "dialogs/prefs/cSpelling.h"

Long cSpellingDialogDispatcher::Spelling_Show(cSpellMgr* manager, std::wstring& word,
                                              std::wstring& replacement) {
    return cSpelling::Show(manager, word, replacement);
}
