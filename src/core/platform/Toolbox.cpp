#include "core/platform/Toolbox.h"

#include "core/platform/PlatformHosts.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

IScreenHost* gScreens = nullptr;
ICursorHost* gCursors = nullptr;
IInputHost* gInput = nullptr;
IWindowHost* gWindows = nullptr;
IBeepHost* gBeep = nullptr;

Int gCursorCode = 0;
bool gCursorShown = false;
std::shared_ptr<IPlatformEvent> gLastMouseClick;

bool isThemeCursor(Int code) {
    return code == 503 || code == 506 || code == 511 || code == 525 || code == 538;
}

void setArrow() {
    if (gCursors) gCursors->SetArrowCursor();
}

}  // namespace

void ScreenHost_Set(IScreenHost* host) { gScreens = host; }
IScreenHost* ScreenHost_Get() { return gScreens; }
void CursorHost_Set(ICursorHost* host) { gCursors = host; }
ICursorHost* CursorHost_Get() { return gCursors; }
void InputHost_Set(IInputHost* host) { gInput = host; }
IInputHost* InputHost_Get() { return gInput; }
void WindowHost_Set(IWindowHost* host) { gWindows = host; }
IWindowHost* WindowHost_Get() { return gWindows; }
void BeepHost_Set(IBeepHost* host) { gBeep = host; }
IBeepHost* BeepHost_Get() { return gBeep; }

void INIT_LIB() { gCursorShown = true; }

void SHOWHIDE_CURSOR(bool show) {
    if (show == gCursorShown) return;
    gCursorShown = show;
    if (gCursors) gCursors->ShowCursor(show);
}

void SET_CURSOR(Int code) {
    if (!gCursorShown) SHOWHIDE_CURSOR(true);
    if (code == 4) return;
    if (code == 0) {
        setArrow();
    } else if (isThemeCursor(code)) {
        if (!gCursors || !gCursors->SetThemeCursor(code)) setArrow();
    } else if (!gCursors || !gCursors->SetResourceCursor(code)) {
        setArrow();
        return;
    }
    gCursorCode = code;
}

Int GET_CURSOR() { return gCursorCode; }

bool CUREVENT_KEY_DOWN(Int code) {
    if (code < 55 || code > 59 || !gInput) return false;
    const KeyModifiers m = gInput->CurrentEventModifiers();
    switch (code) {
    case 55:
        return m.command;
    case 56:
        return m.shift;
    case 57:
        return m.capsLock;
    case 58:
        return m.option;
    default:
        return m.control;
    }
}

bool KEY_DOWN(Int code) {
    if (code >= 55 && code <= 59) return CUREVENT_KEY_DOWN(code);
    return gInput && gInput->IsKeyDown(code);
}

UInt CUREVENT_KEY_BITS() {
    if (!gInput) return 0;
    const KeyModifiers m = gInput->CurrentEventModifiers();
    return UInt((m.command ? 1 : 0) | (m.option ? 2 : 0) | (m.shift ? 4 : 0) | (m.control ? 8 : 0) |
                (m.capsLock ? 16 : 0));
}

UInt KEY_BITS() { return CUREVENT_KEY_BITS(); }

void GET_MOUSE_GLOBAL(Point* p) {
    if (!p) return;
    Double h = 0, v = 0;
    if (gInput) gInput->MouseGlobal(&h, &v);
    auto cut = [](Double d) {
        return Int(std::trunc(std::isnan(d) ? 0.0 : std::fmin(std::fmax(d, -32768.0), 32767.0)));
    };
    p->h = cut(h);
    p->v = cut(v);
}

void DELAY(Long ticks) {
    if (ticks > 0) std::this_thread::sleep_for(std::chrono::microseconds(int64_t(ticks) * 1000000 / 60));
}

void Sys_Beep() {
    if (gBeep) gBeep->Beep();
}

void setLastMouseClickEvent(std::shared_ptr<IPlatformEvent> event) { gLastMouseClick = std::move(event); }

std::shared_ptr<IPlatformEvent> getLastMouseClickEvent() { return gLastMouseClick; }
