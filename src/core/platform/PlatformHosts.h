// What the core needs of the desktop: screens, the cursor, the keyboard and mouse, the front
// window and menus. The user-interface layer installs the hosts at start-up; tests install their own.
// With no host installed the answers are "nothing": no screen, no key down, no window.
#pragma once

#include "core/cTypes.h"

#include <vector>

class cStr;

struct ScreenDevice {
    Rect bounds;
    // The part in which windows may be placed (without menu bar and panels).
    Rect available;
    bool active;
};

class IScreenHost {
public:
    virtual ~IScreenHost() = default;
    // The main screen first.
    virtual std::vector<ScreenDevice> Screens() = 0;
};

class ICursorHost {
public:
    virtual ~ICursorHost() = default;
    virtual void ShowCursor(bool show) = 0;
    virtual void SetArrowCursor() = 0;
    // False when the desktop has no such cursor.
    virtual bool SetThemeCursor(Int code) = 0;
    // False when the application has no cursor resource of that id.
    virtual bool SetResourceCursor(Int id) = 0;
};

struct KeyModifiers {
    bool command = false, shift = false, capsLock = false, option = false, control = false;
};

class IInputHost {
public:
    virtual ~IInputHost() = default;
    // The modifiers of the event being handled.
    virtual KeyModifiers CurrentEventModifiers() = 0;
    // Whether the key of that virtual key code is down now.
    virtual bool IsKeyDown(Int keyCode) = 0;
    // The mouse in screen coordinates.
    virtual void MouseGlobal(Double* h, Double* v) = 0;
};

enum class WindowModality { kNoWindow, kModeless, kWindowModal, kApplicationModal, kSystemModal };

class IWindowHost {
public:
    virtual ~IWindowHost() = default;
    // The modality of the front window that is not floating.
    virtual WindowModality FrontWindowModality() = 0;
};

// The desktop's alert sound.
class IBeepHost {
public:
    virtual ~IBeepHost() = default;
    virtual void Beep() = 0;
};

// The items of one menu, numbered from 1.
class IMenuItems {
public:
    virtual ~IMenuItems() = default;
    virtual Int CountMenuItems() = 0;
    virtual void EnableMenuItem(Int item, bool enable) = 0;
    virtual void CheckMenuItem(Int item, bool check) = 0;
    virtual void SetMenuItemText(Int item, const cStr& text) = 0;
};

// A platform event kept beyond its handling (the last mouse click).
class IPlatformEvent {
public:
    virtual ~IPlatformEvent() = default;
};

// The installed hosts (not owned); null removes one.
void ScreenHost_Set(IScreenHost* host);
IScreenHost* ScreenHost_Get();
void CursorHost_Set(ICursorHost* host);
ICursorHost* CursorHost_Get();
void InputHost_Set(IInputHost* host);
IInputHost* InputHost_Get();
void WindowHost_Set(IWindowHost* host);
IWindowHost* WindowHost_Get();
void BeepHost_Set(IBeepHost* host);
IBeepHost* BeepHost_Get();
