// Commands that undo changes made in an in-place text editor, and the typing protocol.
#pragma once

#include "core/undo/IUndoTextEditor.h"
#include "core/undo/cCmnd.h"

class cStr;

// Saves the current editor's text and selection; undo and redo exchange them with the editor's.
class cCmndTxt : public cCmnd {
public:
    cCmndTxt() = default;
    ~cCmndTxt() override;
    cCmndTxt(const cCmndTxt&) = delete;
    cCmndTxt& operator=(const cCmndTxt&) = delete;

    static constexpr Int kObjectType = 521;
    Int ObjectType() const override { return kObjectType; }
    void Cmnd_Init(va_list args) override;
    // True; does nothing when the editor is gone or there was none.
    bool Cmnd_Undo() override;

    IUndoTextEditor* CmndTxt_Editor() const { return mEditor.get(); }
    const cStr* CmndTxt_SavedText() const { return mSavedText; }

private:
    TEHandle mEditor;
    cStr* mSavedText = nullptr;  // owned
    Int mSelStart = 0;
    Int mSelEnd = 0;
};

// Typing: keys typed while it is current and its editor is UndoTE join it.
class cCmndTypTxt : public cCmndTxt {
public:
    static constexpr Int kObjectType = 522;
    Int ObjectType() const override { return kObjectType; }
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
};

// Cutting: the clipboard keeps its contents on undo.
class cCmndCutTxt : public cCmndTxt {
public:
    static constexpr Int kObjectType = 520;
    Int ObjectType() const override { return kObjectType; }
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;

private:
    Long mScrapInfo = 0;  // not used
};

// Before a key is typed into editor: continues the current typing command when UndoTypingSet is
// true and UndoTE is that editor, else makes a new one current.
void UNDO_TE_Key(IUndoTextEditor* editor, IUndoWindow* window, cUtil* view);
// A mouse click in an editor: the next key starts a new typing command.
void UNDO_TE_Mouse(IUndoTextEditor* editor);
