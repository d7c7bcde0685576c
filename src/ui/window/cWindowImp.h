// The platform side of a framework window: it makes and drives the real window. The platform
// layer implements it; the framework talks to the platform only through it and the
// view-object factory.
#pragma once

#include <string>

#include "ui/window/cWindow.h"

namespace VADIZ {

class cStandardControl;

class cWindowImp {
public:
    // Window kinds.
    enum : Long { kDialogKind = 1, kToolKind = 2, kPopupKind = 4 };

    cWindowImp(cWindow* owner, const cPaneInfo& paneInfo, const cWindowInfo& windowInfo);
    cWindowImp(const cWindowImp&) = delete;
    cWindowImp& operator=(const cWindowImp&) = delete;
    // Disposes of the platform window.
    virtual ~cWindowImp() = default;

    // Makes the platform window of the owner's kind at the stored location and size; throws
    // cZOVException when it cannot.
    virtual void Create() = 0;
    virtual void PostCreate();
    // Shows the window and runs a modal loop until EndDialog. Without the standard loop a click
    // outside the window also ends it (popup windows).
    virtual void ShowModal(cWindow* parent, bool standardLoop) = 0;
    virtual void ShowModeless() = 0;
    virtual void EndDialog() = 0;
    virtual void Close() = 0;
    virtual bool StillDown() = 0;
    // In the window's content coordinates.
    virtual cPoint GetMouse() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // Also brings the window to the front.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Refresh() = 0;
    virtual void Update() = 0;
    virtual void Invalidate() = 0;
    virtual void Invalidate(const cRect& rect) = 0;
    // The window's top-left corner on the screen.
    virtual void Move(const cPoint& location) = 0;
    virtual void Resize(const cSize& size) = 0;
    virtual ControlRef GetFocus() = 0;
    // False for a null control or when the platform refuses.
    virtual bool SetFocus(ControlRef control) = 0;
    // The control that loses the focus is told before this returns.
    virtual void ClearFocus() = 0;
    virtual ControlRef GetRootControlRef() const { return nullptr; }
    virtual GrafPtr GetSysPort() = 0;
    virtual void GetWindowLocation(cPoint& location) = 0;
    // The screen area to centre on.
    virtual void GetParentSize(cSize& size) = 0;
    virtual void GetParentLocation(cPoint& location) = 0;
    virtual bool SetWindowTitle(const std::wstring& title) = 0;
    virtual bool IsTrackingMouse() const { return mTrackingMouse; }
    virtual void SetTrackMouse(bool track) { mTrackingMouse = track; }
    virtual void StartTrackingPane(cPane*) {}
    virtual void StopTrackingPane(cPane*) {}
    // Registers the standard controls of the view and of every view below it.
    virtual void RegisterTooltips(cView* view);
    // The platform asks for the text with message 5 when it needs it.
    virtual void RegisterTooltip(cStandardControl*) {}

    WindowRef GetPlatformWindow() const { return mWindowRef; }
    cWindow* GetOwner() const { return mOwner; }
    Long GetWindowKind() const { return mWindowKind; }
    void SetWindowKind(Long kind) { mWindowKind = kind; }
    bool UsesStandardModalLoop() const { return mStandardModalLoop; }

protected:
    bool mStandardModalLoop = true;
    WindowRef mWindowRef = nullptr;
    cWindow* mOwner;
    cPaneInfo mPaneInfo;
    cWindowInfo mWindowInfo;
    Long mWindowKind = kDialogKind;
    bool mTrackingMouse = false;
};

}  // namespace VADIZ
