// The peer of one platform window: its window events arrive as virtual operations. TXWindow
// adds creation from an interface description, sheets, auto-delete on close, a bounds-change
// hook and mouse-moved events routed to the view under the mouse; CWindowWrapper holds small
// window queries.
#pragma once

#include <string>

#include "platform/core/Menu.h"
#include "platform/layer/TEventHandler.h"

namespace plat {
class View;
class Window;
}  // namespace plat

class TWindow : public TEventHandler {
public:
    explicit TWindow(plat::Window* window = nullptr);
    // Disposes of the window if the object still holds it.
    ~TWindow() override;

    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::EventTarget* GetEventTarget() override;
    virtual void Show();
    virtual void Hide();
    // Hides the window and deletes the object.
    virtual void Close();
    virtual void Draw() {}
    virtual void Activated() {}
    virtual void Deactivated() {}
    virtual void Moved() {}
    virtual void Resized() {}
    // (vertical, horizontal); (0, 0) gives no answer.
    virtual Point GetIdealSize() { return Point{0, 0}; }
    virtual Point GetMinimumSize() { return Point{0, 0}; }
    virtual Point GetMaximumSize() { return Point{0, 0}; }
    virtual plat::OSStatus UpdateCommandStatus(plat::EventHandlerCallRef callRef,
                                               plat::HICommandExtended& command);
    virtual plat::OSStatus ProcessCommand(plat::EventHandlerCallRef callRef,
                                          plat::HICommandExtended& command);
    // -50 for a null window; registers the window events and stores this object in the window.
    virtual plat::OSStatus Init(plat::Window* window);

    plat::OSStatus Init(ULong windowClass, ULong attributes, const Rect& content);
    void SetTitle(const std::u16string& title);
    std::u16string CopyTitle() const;
    bool IsVisible() const;
    // The structure bounds.
    void SetBounds(const Rect& bounds);
    plat::Window* GetWindowRef() const { return mWindow; }

    // The object stored in a window by Init, or null.
    static TWindow* FromWindow(plat::Window* window);

protected:
    plat::Window* mWindow = nullptr;
};

class CWindowWrapper {
public:
    explicit CWindowWrapper(plat::Window* window = nullptr) : mWindow(window) {}

    plat::Window* Get() const { return mWindow; }
    bool IsValid() const;
    plat::View* GetContentView() const;
    plat::View* GetRootView() const;
    // Content bounds, at (0, 0) unless global; all zero when they cannot be read.
    plat::HIRect GetBounds(bool global) const;
    plat::Window* GetActiveSheetOnTopIfAny() const;
    // The whole content when the rectangle is null.
    void Invalidate(const plat::HIRect* rect) const;
    plat::OSStatus SetVisible(bool show, bool activate) const;
    ULong GetMyWindowClass() const;
    void SetModified(bool modified) const;

private:
    plat::Window* mWindow;
};

struct SBoundsChangeInfo {
    ULong attributes = 0;
    plat::HIRect original, previous, current;
};

class TXWindow : public TWindow {
public:
    enum : ULong { kModalLoopRunning = 1, kAutoDeleteOnClose = 2 };

    // Creates the window from the interface description; the last argument is not used.
    TXWindow(const std::string& nibName, const std::string& windowName, const void* bundle, ULong unused);
    TXWindow();
    ~TXWindow() override;

    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    void Close() override;
    plat::OSStatus Init(plat::Window* window) override;
    // -1 when the object already has a valid window.
    virtual plat::OSStatus Create(const std::string& nibName, const std::string& windowName,
                                  const void* bundle);
    virtual plat::OSStatus Create(ULong windowClass, ULong attributes, const plat::HIRect& content);
    // -1 for a sheet while another sheet is open on its parent.
    virtual plat::OSStatus ShowIt(bool show, bool animate);
    virtual plat::OSStatus HandleEvent_FromOtherTarget(plat::EventHandlerCallRef callRef,
                                                       TCarbonEvent& event);
    // True when the hook dealt with the change (the current bounds are written back).
    virtual bool OnBoundsChange(SBoundsChangeInfo& info, bool changing);
    virtual plat::OSStatus OnInit();
    virtual plat::OSStatus HandleEventClass_Mouse(plat::EventHandlerCallRef callRef, TCarbonEvent& event);

    void SetToAutoDeleteOnClose(bool autoDelete);
    plat::OSStatus StopModal();
    // The window a sheet is shown on.
    void SetSheetParent(plat::Window* parent) { mSheetParent = parent; }
    ULong GetFlags() const { return mFlags; }
    // Runs the application-modal loop for the window until StopModal.
    plat::OSStatus RunModal();
    const CWindowWrapper& Wrapper() const { return mWrapper; }

private:
    ULong mFlags = 0;
    plat::Window* mSheetParent = nullptr;
    CWindowWrapper mWrapper;
};

// Shows on a tab control ('appl' 'tabs') exactly the sub-views whose id number is its value.
bool HackForTabControls(plat::View* control);
// The view and its following siblings, and recursively their first sub-views.
void InitializeHackForTabControls(plat::View* view);
