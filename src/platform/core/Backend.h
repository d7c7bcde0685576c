// What the platform core needs of a desktop: a clock, input, real windows, screens, the cursor
// and the system panels. The headless backend serves tests; the GTK backend the desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/platform/PlatformHosts.h"
#include "platform/core/PlatTypes.h"
#include "storage/pkg/IFileDialogHost.h"

class IPasteboard;
struct RGBColor;

namespace plat {

class Menu;
class Window;
struct AlertRequest;
struct SavePanelRequest;
enum class PanelKind : Int;

// One piece of user input, as the backend saw it.
struct RawInput {
    // kText is text the input method confirmed; kComposing the text it is still composing (empty
    // when the composition ended), shown at the caret and not yet typed.
    enum Kind {
        kMouseDown,
        kMouseUp,
        kMouseMoved,
        kMouseDragged,
        kKeyDown,
        kText,
        kWheel,
        kCloseRequest,
        kComposing
    };
    Kind kind = kMouseMoved;
    // The window under the mouse, the window asked to close; null for keys and text (they go to
    // the key window).
    Window* window = nullptr;
    HIPoint global;
    // 1 primary, 2 secondary (contextual), 3 middle.
    UInt button = 1;
    ULong clickCount = 1;
    // Modifier bits: 0x100 command (Ctrl), 0x200 shift, 0x400 caps lock, 0x800 option (Alt),
    // 0x1000 control (Super).
    ULong modifiers = 0;
    // Virtual key code (Return 36, Enter 76, Tab 48, Escape 53, ...) and the character the key
    // types, 0 for Return, Enter and keys that type nothing.
    ULong keyCode = 0;
    char16_t character = 0;
    std::u16string text;
    // Wheel steps, positive away from the user; axis 1 vertical, 0 horizontal.
    Long wheelDelta = 0;
    UInt wheelAxis = 1;
};

class IBackend {
public:
    virtual ~IBackend() = default;
    virtual const char* Name() const = 0;
    // Monotonic seconds.
    virtual double Now() = 0;
    // Waits at most timeout seconds (negative: no limit) for input and hands what comes to
    // DeliverRawInput; fires the timers that fall due meanwhile (NextTimerFireTime,
    // FireDueTimers). False when no input can ever come (a script has run out).
    virtual bool WaitForInput(double timeout) = 0;
    // A loop waits for input that will not come; what names the loop and its window.
    virtual void Starved(const std::string& what) = 0;
    // Mouse tracking for at most timeout seconds: 2 the button went up, 5 the mouse was
    // dragged, 7 cancelled, 8 timed out. The position is global.
    virtual Int TrackMouse(double timeout, HIPoint* where) = 0;
    // A key pressed while the mouse is tracked (an open menu answers them), taken from the
    // input; false when none is waiting.
    virtual bool TakeKey(RawInput&) { return false; }

    virtual void WindowCreated(Window*) {}
    virtual void WindowDestroyed(Window*) {}
    // Bounds, title, visibility or order changed.
    virtual void WindowChanged(Window*) {}
    // Iconify the window, or bring it back.
    virtual void CollapseWindow(Window*, bool /*collapse*/) {}
    virtual void Invalidate(Window*, const HIRect&) {}
    // Paints what is invalid now.
    virtual void UpdateNow(Window*) {}

    virtual std::vector<ScreenDevice> Screens() = 0;
    virtual void SetCursor(Int code) = 0;
    // The program's cursor code from a PNG picture with its hot spot; false when the backend
    // cannot show one.
    virtual bool SetImageCursor(Int /*code*/, const char* /*png*/, Long /*size*/, Int /*hotX*/,
                                Int /*hotY*/) {
        return false;
    }
    virtual bool IsKeyDown(Int) { return false; }
    // Where the pointer is now, asked of the desktop and given in the window's global
    // coordinates; false when the backend cannot tell without an event (the last one seen holds).
    virtual bool PointerLocation(Window* /*window*/, HIPoint* /*global*/) { return false; }
    virtual IPasteboard* Clipboard() = 0;
    virtual bool PickColor(const RGBColor& initial, const char* prompt, RGBColor* chosen) = 0;
    virtual bool GetFile(const rFileDialogOptions& options, IFileDialogFilter* filter, std::string& path) = 0;
    virtual bool PutFile(const rFileDialogOptions& options, std::string& path) = 0;
    virtual bool ChooseFolder(const rFileDialogOptions& options, std::string& path) = 0;
    // Asks the desktop for the user's attention (the program's icon or window is marked).
    virtual void RequestAttention() {}
    // Whether one of the program's windows is the active one on the desktop.
    virtual bool IsFrontProcess() { return true; }
    // The family of the desktop's interface font, which the drawn controls write with; empty
    // for the program's own sans-serif family.
    virtual std::string InterfaceFontFamily() { return std::string(); }
    // Shows the help tag of a view (platform/core/HelpTag.h) beside hot, a rectangle in global
    // coordinates, in place of any tag shown; HideHelpTag takes it away.
    virtual void ShowHelpTag(Window*, const HIRect& /*hot*/, const std::u16string& /*text*/) {}
    virtual void HideHelpTag() {}
    // Shows or hides a shared panel (platform/core/Panels.h); its choices go to SharedPanels.
    virtual void PresentPanel(PanelKind, bool /*show*/) {}
    // Runs a modal alert: the index of the button pressed, from 0.
    virtual Int RunAlert(const AlertRequest&) { return 0; }
    // Begin a window-modal sheet on the window (null: application-modal) and answer through done
    // once the user has answered, on the main thread, never before the call has returned. By
    // default the modal panel or alert runs and done follows through RunLater.
    virtual void BeginSavePanel(Window* window, const SavePanelRequest& request,
                                std::function<void(bool, const std::string&, Int)> done);
    virtual void BeginAlertSheet(Window* window, const AlertRequest& alert, std::function<void(Int)> done);
    // Shows the menu (its items already brought up to date) as a pop-up at a global point until
    // the user chooses an item or dismisses it. True with the chosen item's menu (the menu or one
    // of its sub-menus) and index; false, asking no one, by default.
    virtual bool PopUpMenu(Menu* /*menu*/, const HIPoint& /*global*/, Menu** /*chosen*/, UInt* /*index*/) {
        return false;
    }
    // While a drawn menu is open its window takes the presses made outside every window of the
    // program, so that they close it (false lets go); nothing by default.
    virtual void CaptureMouse(Window* /*window*/, bool /*capture*/) {}
    // The menu bar (platform/core/Menu.h) changed or must be built again.
    virtual void MenuBarChanged() {}
    // The desktop's alert sound; none by default.
    virtual void Beep() {}
};

// The backend in use (not owned). Until one is set, the first use sets the desktop's when a
// display can be opened, else the headless one.
void SetBackend(IBackend* backend);
IBackend& CurrentBackend();
bool HasBackend();
// The maker of the desktop backend, installed by the start-up when the program is built with it.
void SetDesktopBackendMaker(IBackend* (*maker)());

}  // namespace plat
