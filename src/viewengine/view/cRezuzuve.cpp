/*
 * Keeps one global monitor and one window host, both borrowed, and gives each box a host window
 * that is created at its first showing and reused until the destructor disposes of it. Without a
 * host a box cannot be shown, and the other window calls do nothing.
 */
#include "viewengine/view/cRezuzuve.h"

#include "viewengine/host/IRezuzuveWindowHost.h"

namespace {
cRezuzuveMon* gGlobal = nullptr;
IRezuzuveWindowHost* gWindowHost = nullptr;
}  // namespace

void RezuzuveWindowHost_Set(IRezuzuveWindowHost* host) { gWindowHost = host; }
IRezuzuveWindowHost* RezuzuveWindowHost_Get() { return gWindowHost; }

cRezuzuveMon::~cRezuzuveMon() {
    // Clears the global only when it still points here, so destroying an older monitor leaves its
    // successor in place.
    if (gGlobal == this) gGlobal = nullptr;
}

void cRezuzuveMon::RezuzuveMon_Hide() {}
void cRezuzuveMon::RezuzuveMon_Process_FlashCard() {}

void RezuzuveMon_Set_Global(cRezuzuveMon* monitor) { gGlobal = monitor; }
cRezuzuveMon* RezuzuveMon_Global() { return gGlobal; }

void NIL_RezuzuveMons() {
    // Reset first: hiding may call back in here.
    cRezuzuveMon* monitor = gGlobal;
    gGlobal = nullptr;
    if (monitor) monitor->RezuzuveMon_Hide();
}

void PROCESS_FlashCardMon() {
    if (gGlobal) gGlobal->RezuzuveMon_Process_FlashCard();
}

cRezuzuve::cRezuzuve(cRezuzuveMon* monitor, const Rect& frame) : mMonitor(monitor), mFrame(frame) {}

cRezuzuve::~cRezuzuve() {
    if (mWindow && gWindowHost) gWindowHost->RezuzuveWindow_Dispose(mWindow);
}

bool cRezuzuve::Rezuzuve_Show() {
    if (!gWindowHost) return false;
    // A failed creation leaves mWindow null, so the next call tries again.
    if (!mWindow) mWindow = gWindowHost->RezuzuveWindow_Create(*this, mFrame);
    if (!mWindow) return false;
    gWindowHost->RezuzuveWindow_ShowHide(mWindow, true);
    mShown = true;
    return true;
}

void cRezuzuve::Rezuzuve_Hide() {
    if (mWindow && gWindowHost) gWindowHost->RezuzuveWindow_ShowHide(mWindow, false);
    mShown = false;
}

void cRezuzuve::Rezuzuve_Invalidate() {
    if (mWindow && gWindowHost && mShown) gWindowHost->RezuzuveWindow_Invalidate(mWindow);
}
