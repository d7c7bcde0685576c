// The platform side of every framework window: it makes one platform window, turns its events
// into pane messages, runs the modal loops and answers geometry, focus and mouse queries.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/window/cWindowImp.h"

namespace plat {
class View;
class Window;
}  // namespace plat

namespace VADIZ {

class cMacWindowImp : public cWindowImp {
public:
    cMacWindowImp(cWindow* owner, const cPaneInfo& paneInfo, const cWindowInfo& windowInfo);
    // Disposes of the window with format checking off, so that the controls being torn down do
    // not check their contents.
    ~cMacWindowImp() override;

    void Create() override;
    void ShowModal(cWindow* parent, bool standardLoop) override;
    void ShowModeless() override;
    void EndDialog() override;
    void Close() override;
    bool StillDown() override;
    cPoint GetMouse() override;
    void Activate() override {}
    void Deactivate() override {}
    void Enable() override;
    void Disable() override {}
    void Show() override;
    void Hide() override;
    void Refresh() override {}
    void Update() override;
    void Invalidate() override;
    void Invalidate(const cRect& rect) override;
    void Move(const cPoint& location) override;
    void Resize(const cSize& size) override;
    ControlRef GetFocus() override;
    bool SetFocus(ControlRef control) override;
    void ClearFocus() override;
    ControlRef GetRootControlRef() const override;
    GrafPtr GetSysPort() override;
    void GetWindowLocation(cPoint& location) override;
    void GetParentSize(cSize& size) override;
    void GetParentLocation(cPoint& location) override;
    bool SetWindowTitle(const std::wstring& title) override;
    // With the dialogs' tooltips on, the control's tooltip (message 5) and balloon text (6)
    // become the help content of its platform control; nothing when both are empty.
    void RegisterTooltip(cStandardControl* control) override;

    // For the platform edit text: takes the default role (and the cancel role unless kept)
    // away from the window's buttons, and gives them back.
    void ClearDefaultButtons(bool keepCancel);
    void RestoreDefaultButtons();

    plat::Window* PlatformWindow() const;
    // The platform window class a window of that kind gets.
    static ULong WindowClassFor(Long kind, bool modal);

private:
    static plat::OSStatus WindowEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                             void* userData);
    plat::OSStatus HandleWindowEvent(plat::EventHandlerCallRef callRef, plat::EventRef event);
    plat::OSStatus ProcessOK();
    void InstallEventHandler();
    void RunCustomLoop();

    plat::View* mContentView = nullptr;
    plat::View* mSavedDefault = nullptr;
    plat::View* mSavedCancel = nullptr;
};

// Converts between the framework's opaque references and the platform core's objects.
inline plat::Window* ToPlatWindow(WindowRef w) { return reinterpret_cast<plat::Window*>(w); }
inline WindowRef ToWindowRef(plat::Window* w) { return reinterpret_cast<WindowRef>(w); }
inline plat::View* ToPlatView(ControlRef c) { return reinterpret_cast<plat::View*>(c); }
inline ControlRef ToControlRef(plat::View* v) { return reinterpret_cast<ControlRef>(v); }

}  // namespace VADIZ
