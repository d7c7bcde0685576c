// The view engine's context menus and mouse tracking on the platform: a context menu becomes a
// menu of the menu model shown as a pop-up by the backend, and the older tracking loops wait on
// the backend's mouse tracking.
#pragma once

#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/menu/IContextMenuHost.h"

class ContextMenuHost : public IContextMenuHost, public IMouseTrackingHost {
public:
    static ContextMenuHost& Shared();

    bool IsShowContextualMenuEvent(const IPlatformEvent& event) override;
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point global, const cStr* helpTitle,
                                           const cStr* selectedText, Int* menuId, Int* item) override;
    bool LaunchHelpFile(const std::wstring& path) override;

    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override;

    // Notes a press in a view as the last mouse click, for ContextMenu_CurEvent_Is_ContextClick.
    static void NoteMouseClick(UInt button, ULong modifiers);
};
