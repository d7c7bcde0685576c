// The undoable command base and the single current command: one level of undo, where Undo and
// Redo both run the current command, which flips between done (1) and undone (2).
// Main thread only.
#pragma once

#include "core/obj/cObj.h"
#include "core/undo/IUndoTextEditor.h"

#include <cstdarg>

class cUtil;

// What undo needs of the document window in which an action happened.
class IUndoWindow {
public:
    virtual ~IUndoWindow() = default;
    virtual bool Wnd_OnScreen() const = 0;
    virtual bool Wnd_Active() const = 0;
    // Brings the window forward and activates it.
    virtual void Wnd_Show() = 0;
};

// The string collection naming every command, and the names used by the core's commands.
inline constexpr Int kUndoLabelCollection = 805;
inline constexpr Int kUndoLabelCut = 6;
inline constexpr Int kUndoLabelPaste = 8;
inline constexpr Int kUndoLabelClear = 10;
inline constexpr Int kUndoLabelTyping = 11;
inline constexpr Int kUndoLabelReplace = 28;

class cCmnd : public cObj {
public:
    static constexpr Int kDone = 1;
    static constexpr Int kUndone = 2;

    cCmnd() = default;
    ~cCmnd() override = default;

    static constexpr Int kObjectType = 519;
    Int ObjectType() const override { return kObjectType; }

    // Takes the action's further arguments; the base takes none.
    virtual void Cmnd_Init(va_list args);
    // Reverses the action; true when it did. The base does nothing.
    virtual bool Cmnd_Undo();
    // Repeats the action: the base undoes again, for commands that exchange two states.
    virtual bool Cmnd_Redo();

    IUndoWindow* Cmnd_Window() const { return mWindow; }
    cUtil* Cmnd_View() const { return mView; }
    Int Cmnd_LabelCollection() const { return mLabelCollection; }
    Int Cmnd_LabelIndex() const { return mLabelIndex; }
    Int Cmnd_State() const { return mState; }
    bool Cmnd_KeepOnSelChange() const { return mKeepOnSelChange != 0; }
    void Cmnd_Set_KeepOnSelChange(bool keep) { mKeepOnSelChange = keep ? 1 : 0; }

private:
    friend void BUILD_NEW_Cmnd(cCmnd*, IUndoWindow*, cUtil*, Int, Int, va_list);
    friend void DO_CurCmnd();
    friend class cCommandManager;
    void Cmnd_Set_Fields(IUndoWindow* window, cUtil* view, Int collection, Int index);

    IUndoWindow* mWindow = nullptr;  // not owned
    cUtil* mView = nullptr;          // not owned
    Int mLabelCollection = 0;
    Int mLabelIndex = 0;
    Int mState = kDone;
    Char mKeepOnSelChange = 0;
};

// The current command (owned), null when there is nothing to undo; whether keys typed in
// UndoTE, the editor of the current typing command, continue that command.
extern cCmnd* CurCmnd;
extern bool UndoTypingSet;
extern TEHandle UndoTE;

// Disposes of the current command, fills c and runs its Cmnd_Init with args; c becomes the
// current command, which takes over the caller's reference.
void BUILD_NEW_Cmnd(cCmnd* c, IUndoWindow* window, cUtil* view, Int collection, Int index, va_list args);
// BUILD_NEW_Cmnd with the further arguments. The index is an int: the last parameter before the
// further arguments must be of a type that is passed unpromoted.
void LOAD_UNDO(cCmnd* c, IUndoWindow* window, cUtil* view, Int collection, int index, ...);
// Releases the current command and clears the typing state.
void DISP_CurCmnd();
// Undo or redo of the current command: nothing without one, without a window or when its window
// is off screen; a window not active is brought forward first.
void DO_CurCmnd();
// 0 without a current command, else its state.
Int CurCmnd_STATUS();

class cCommandManager {
public:
    // Fills c and runs its Cmnd_Init without touching the current command (index an int, as for
    // LOAD_UNDO).
    static void buildCommand(cCmnd& c, IUndoWindow* window, cUtil* view, Int collection, int index, ...);
    // Disposes of the current command and makes c current (taking over its reference).
    static void loadCommand(cCmnd& c);
};

// The application's side: disposing of the current command when its window is hidden, or when
// the selection of its view changes and it does not keep on selection changes.
void UNDO_Hide_Wnd(IUndoWindow* window);
void UNDO_Util_Sel(cUtil* view);

// Clipboard undo information is not kept.
void DISP_ScrapInfo(Int info);
Int GET_ScrapInfo();
void FLIP_ScrapInfo(Int* info);
