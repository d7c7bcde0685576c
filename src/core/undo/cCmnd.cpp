#include "core/undo/cCmnd.h"

#include <utility>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/undo/cCmndTxt.h"

cCmnd* CurCmnd = nullptr;
bool UndoTypingSet = false;
TEHandle UndoTE;

void cCmnd::Cmnd_Init(va_list) {}

bool cCmnd::Cmnd_Undo() { return true; }

bool cCmnd::Cmnd_Redo() { return Cmnd_Undo(); }

void cCmnd::Cmnd_Set_Fields(IUndoWindow* window, cUtil* view, Int collection, Int index) {
    mWindow = window;
    mView = view;
    mLabelCollection = collection;
    mLabelIndex = index;
    mState = kDone;
}

void DISP_CurCmnd() {
    // The global's reference goes last, once nothing refers to the command.
    auto c = ZOV::RetainPointer<cCmnd>::Adopt(std::exchange(CurCmnd, nullptr));
    UndoTypingSet = false;
    UndoTE.reset();
}

void BUILD_NEW_Cmnd(cCmnd* c, IUndoWindow* window, cUtil* view, Int collection, Int index, va_list args) {
    // Making the current command current again must not release it.
    if (c && c == CurCmnd) {
        CurCmnd = nullptr;
        UndoTypingSet = false;
        UndoTE.reset();
    }
    DISP_CurCmnd();
    if (!c) return;
    c->Cmnd_Set_Fields(window, view, collection, index);
    c->Cmnd_Init(args);
    CurCmnd = c;
}

void LOAD_UNDO(cCmnd* c, IUndoWindow* window, cUtil* view, Int collection, int index, ...) {
    va_list args;
    va_start(args, index);
    BUILD_NEW_Cmnd(c, window, view, collection, Int(index), args);
    va_end(args);
}

void DO_CurCmnd() {
    cCmnd* c = CurCmnd;
    if (!c || !c->mWindow || !c->mWindow->Wnd_OnScreen()) return;
    // Held while it runs: bringing the window forward or the command itself may dispose of it.
    const ZOV::RetainPointer<cCmnd> held(c);
    if (!c->mWindow->Wnd_Active()) c->mWindow->Wnd_Show();
    if (c->mState == cCmnd::kUndone) {
        if (c->Cmnd_Redo()) c->mState = cCmnd::kDone;
    } else if (c->Cmnd_Undo()) {
        c->mState = cCmnd::kUndone;
    }
}

Int CurCmnd_STATUS() { return CurCmnd ? CurCmnd->Cmnd_State() : Int(0); }

void cCommandManager::buildCommand(cCmnd& c, IUndoWindow* window, cUtil* view, Int collection, int index,
                                   ...) {
    c.Cmnd_Set_Fields(window, view, collection, Int(index));
    va_list args;
    va_start(args, index);
    c.Cmnd_Init(args);
    va_end(args);
}

void cCommandManager::loadCommand(cCmnd& c) {
    if (&c == CurCmnd) return;
    DISP_CurCmnd();
    CurCmnd = &c;
}

void UNDO_Hide_Wnd(IUndoWindow* window) {
    if (CurCmnd && CurCmnd->Cmnd_Window() == window) DISP_CurCmnd();
}

void UNDO_Util_Sel(cUtil* view) {
    if (CurCmnd && CurCmnd->Cmnd_View() == view && !CurCmnd->Cmnd_KeepOnSelChange()) DISP_CurCmnd();
}

void DISP_ScrapInfo(Int) {}

Int GET_ScrapInfo() {
    W_Bug("GET_ScrapInfo - NOT YET IMPLEMENTED for CARBON");
    return 0;
}

void FLIP_ScrapInfo(Int*) {
    W_Bug("FLIP_ScrapInfo - not handled for Carbon");
    Sys_Beep();
}
