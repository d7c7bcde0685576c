/*
 * Undoes edits in an in-place text editor by swapping whole snapshots of text and selection. A
 * command takes its snapshot when it is set up, which must precede the edit, and an undo or redo
 * trades it for what the editor then holds. Typing shares one command across many keys through
 * UndoTypingSet and UndoTE, until a mouse click ends the run.
 */
#include "core/undo/cCmndTxt.h"

#include "core/text/cStr.h"

cCmndTxt::~cCmndTxt() { delete mSavedText; }

void cCmndTxt::Cmnd_Init(va_list) {
    IUndoTextEditor* editor = UNDO_CurTE();
    mEditor = editor ? editor->handle() : TEHandle();
    if (!editor) return;
    if (!mSavedText) mSavedText = new cStr;
    editor->TE_Cpy_String(*mSavedText);
    editor->TE_Get_Sel(&mSelStart, &mSelEnd);
}

bool cCmndTxt::Cmnd_Undo() {
    IUndoTextEditor* editor = mEditor.get();
    if (!editor || !mSavedText) return true;
    // Taken before the saved text goes back: with "ab" saved and "abc" shown, undo shows "ab" and
    // keeps "abc" for redo.
    auto* present = new cStr;
    Int start = 0, end = 0;
    editor->TE_Cpy_String(*present);
    editor->TE_Get_Sel(&start, &end);
    editor->TE_Set_TE_String(*mSavedText, mSelStart, mSelEnd);
    editor->invalidateEditor();
    editor->TE_Set_Changed(true);
    delete mSavedText;
    mSavedText = present;
    mSelStart = start;
    mSelEnd = end;
    return true;
}

void cCmndTypTxt::Cmnd_Init(va_list args) {
    cCmndTxt::Cmnd_Init(args);
    UndoTypingSet = true;
}

bool cCmndTypTxt::Cmnd_Undo() {
    const bool done = cCmndTxt::Cmnd_Undo();
    // Called before the state flips: false after an undo, true after a redo.
    UndoTypingSet = Cmnd_State() != kDone;
    return done;
}

void cCmndCutTxt::Cmnd_Init(va_list args) {
    cCmndTxt::Cmnd_Init(args);
    GET_ScrapInfo();
    mScrapInfo = 0;
}

bool cCmndCutTxt::Cmnd_Undo() {
    const bool done = cCmndTxt::Cmnd_Undo();
    Int info = Int(mScrapInfo);
    FLIP_ScrapInfo(&info);
    return done;
}

void UNDO_TE_Key(IUndoTextEditor* editor, IUndoWindow* window, cUtil* view) {
    if (UndoTypingSet && UndoTE.is(editor)) return;
    LOAD_UNDO(new cCmndTypTxt, window, view, kUndoLabelCollection, kUndoLabelTyping);
    UndoTypingSet = true;
    // Set after LOAD_UNDO, because disposing of the previous command clears the typing state.
    UndoTE = editor ? editor->handle() : TEHandle();
}

void UNDO_TE_Mouse(IUndoTextEditor*) { UndoTypingSet = false; }
