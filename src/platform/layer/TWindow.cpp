/*
 * Ties C++ window objects to platform windows and turns the window and command events they receive
 * into overridable calls. Init() stores the object's pointer as a property on the platform window,
 * and FromWindow() reads it back. Events enter through HandleEvent(); the TXWindow version takes
 * mouse moves and bounds changes first and passes the rest to TWindow. CWindowWrapper is a
 * non-owning handle that checks the window before each use, and TXWindow bases its modal, sheet
 * and visibility work on it. The two classes differ on closing: TWindow::Close() deletes the
 * object, TXWindow::Close() does so only when asked to.
 */
#include "platform/layer/TWindow.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Preferences.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TNib.h"

using namespace plat;

namespace {

constexpr ULong TWindowC(const char (&s)[5]) { return FOUR_CC(s); }

// Turns edges into origin and size: top 10, left 20, bottom 110, right 220 becomes origin (20,
// 10), size 200 by 100.
HIRect FromQD(const Rect& r) { return MakeRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

TWindow::TWindow(Window* window) {
    if (window) Init(window);
}

// The pointer and the property go before DisposeWindow() runs, so FromWindow() can't return a
// half-destroyed object meanwhile. After event 1005 mWindow is already null and nothing is
// disposed.
TWindow::~TWindow() {
    if (mWindow) {
        Window* w = mWindow;
        mWindow = nullptr;
        w->RemoveProperty(TWindowC("hifr"), TWindowC("twin"));
        DisposeWindow(w);
    }
}

TWindow* TWindow::FromWindow(Window* window) {
    TWindow* object = nullptr;
    if (!IsValidWindowPtr(window) ||
        window->GetProperty(TWindowC("hifr"), TWindowC("twin"), sizeof object, nullptr, &object) != noErr)
        return nullptr;
    return object;
}

EventTarget* TWindow::GetEventTarget() { return mWindow ? mWindow->Target() : nullptr; }

OSStatus TWindow::Init(Window* window) {
    if (!window) return paramErr;
    mWindow = window;
    // A kind that the switch in HandleEvent() handles has to be listed here as well.
    static const EventTypeSpec kTypes[] = {
        {TWindowC("wind"), 72}, {TWindowC("wind"), 91}, {TWindowC("wind"), 92}, {TWindowC("wind"), 1005},
        {TWindowC("wind"), 27}, {TWindowC("wind"), 80}, {TWindowC("wind"), 81}, {TWindowC("wind"), 82},
        {TWindowC("cmds"), 1},  {TWindowC("cmds"), 2}};
    OSStatus st = RegisterForEvents(Long(std::size(kTypes)), kTypes);
    TWindow* self = this;
    // Set even if the registration failed; of two errors the earlier one is returned.
    OSStatus st2 = window->SetProperty(TWindowC("hifr"), TWindowC("twin"), sizeof self, &self);
    return st != noErr ? st : st2;
}

// If no window could be created, the null pointer comes back from Init() as paramErr.
OSStatus TWindow::Init(ULong windowClass, ULong attributes, const Rect& content) {
    return Init(CreateNewWindow(windowClass, attributes, FromQD(content)));
}

void TWindow::Show() {
    if (!mWindow) return;
    ShowWindow(mWindow);
    // Keyboard focus moves only if showing made this the active window; a window shown behind
    // another leaves it alone.
    if (ActiveNonFloatingWindow() == mWindow) AdvanceKeyboardFocus(mWindow);
}

void TWindow::Hide() {
    if (mWindow) HideWindow(mWindow);
}

// The object must come from new, and nobody may touch it after this call. A subclass with another
// owner has to override this.
void TWindow::Close() {
    Hide();
    delete this;
}

void TWindow::SetTitle(const std::u16string& title) {
    if (mWindow) SetWindowTitle(mWindow, title);
}

std::u16string TWindow::CopyTitle() const { return mWindow ? mWindow->Title() : std::u16string(); }

bool TWindow::IsVisible() const { return mWindow && mWindow->IsVisible(); }

// The bounds cover the whole window with its frame, unlike CWindowWrapper::GetBounds(), which
// reports the content area.
void TWindow::SetBounds(const Rect& bounds) {
    if (mWindow) SetWindowBounds(mWindow, kWindowStructureRgn, FromQD(bounds));
}

// Keeps the close command enabled while this window handles commands; other commands stay
// unhandled so that later handlers can decide.
OSStatus TWindow::UpdateCommandStatus(EventHandlerCallRef, HICommandExtended& command) {
    if (command.commandID != TWindowC("clos")) return eventNotHandledErr;
    EnableMenuCommand(nullptr, TWindowC("clos"));
    return noErr;
}

OSStatus TWindow::ProcessCommand(EventHandlerCallRef, HICommandExtended&) { return eventNotHandledErr; }

OSStatus TWindow::HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    if (cls == TWindowC("cmds")) {
        HICommandExtended command;
        if (event.GetParameter(TWindowC("----"), command) != noErr) return eventNotHandledErr;
        if (kind == 2) return UpdateCommandStatus(callRef, command);
        if (kind == 1) return ProcessCommand(callRef, command);
        return eventNotHandledErr;
    }
    if (cls != TWindowC("wind")) return eventNotHandledErr;
    switch (kind) {
    case 27: {
        ULong attr = 0;
        event.GetParameter(TWindowC("attr"), attr);
        // Size is tested first, so a change of both size and origin, as when dragging the top left
        // corner, calls Resized() but not Moved().
        if (attr & kWindowBoundsChangeSizeChanged)
            Resized();
        else if (attr & kWindowBoundsChangeOriginChanged)
            Moved();
        else
            return eventNotHandledErr;
        return noErr;
    }
    case 72:
        // Close() may have deleted this object, so no member may be used between here and the
        // return.
        Close();
        return noErr;
    case 80:
    case 81:
    case 82: {
        const Point p = kind == 80 ? GetIdealSize() : kind == 81 ? GetMinimumSize() : GetMaximumSize();
        // A zero in either coordinate means the subclass gives no size: (400, 0) leaves the event
        // unhandled.
        if (p.h == 0 || p.v == 0) return eventNotHandledErr;
        event.SetParameter(TWindowC("dims"), p);
        return noErr;
    }
    case 91:
    case 92:
        // The remaining handlers run first, so Activated() and Deactivated() see the window after
        // the platform's own processing.
        CallNextEventHandler(callRef, event.GetEventRef());
        if (kind == 91)
            Activated();
        else
            Deactivated();
        return noErr;
    case 1005:
        CallNextEventHandler(callRef, event.GetEventRef());
        // The platform disposed of the window: the destructor must not do it again.
        mWindow = nullptr;
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

// Asked anew on each use, because the window can be disposed of while a wrapper still holds its
// pointer.
bool CWindowWrapper::IsValid() const { return mWindow && IsValidWindowPtr(mWindow); }
View* CWindowWrapper::GetContentView() const { return IsValid() ? mWindow->Content() : nullptr; }
View* CWindowWrapper::GetRootView() const { return IsValid() ? mWindow->Root() : nullptr; }

HIRect CWindowWrapper::GetBounds(bool global) const {
    if (!IsValid()) return HIRect{};
    HIRect r = mWindow->ContentBounds();
    // The local form keeps the size and drops the position: content of 300 by 200 at (100, 80)
    // gives 300 by 200 at (0, 0).
    if (!global) r.origin = {0, 0};
    return r;
}

Window* CWindowWrapper::GetActiveSheetOnTopIfAny() const {
    return IsValid() ? mWindow->ActiveSheet() : nullptr;
}

void CWindowWrapper::Invalidate(const HIRect* rect) const {
    if (!IsValid()) return;
    if (!rect) {
        mWindow->InvalidateAll();
        return;
    }
    mWindow->Invalidate(MakeRect(Long(rect->origin.x), Long(rect->origin.y), Long(rect->size.width),
                                 Long(rect->size.height)));
}

OSStatus CWindowWrapper::SetVisible(bool show, bool activate) const {
    if (!IsValid()) return paramErr;
    if (!show) {
        HideWindow(mWindow);
        return noErr;
    }
    ShowWindow(mWindow);
    if (activate) SelectWindow(mWindow);
    if (ActiveNonFloatingWindow() == mWindow) AdvanceKeyboardFocus(mWindow);
    return noErr;
}

ULong CWindowWrapper::GetMyWindowClass() const { return IsValid() ? mWindow->Class() : 0; }

void CWindowWrapper::SetModified(bool modified) const {
    if (IsValid()) mWindow->SetModified(modified);
}

TXWindow::TXWindow() = default;

// A failure isn't reported here; it shows only in that the wrapper stays invalid. OnInit() called
// from this constructor can't reach a derived class's override.
TXWindow::TXWindow(const std::string& nibName, const std::string& windowName, const void* bundle, ULong) {
    Create(nibName, windowName, bundle);
}

TXWindow::~TXWindow() {
    // Cleared first so that a Close() triggered by the hiding below can't delete the object a
    // second time. The window is still alive here; the base destructor disposes of it afterwards.
    mFlags &= ~ULong(kAutoDeleteOnClose);
    if (mWrapper.IsValid() && mWindow) {
        StopModal();
        ShowIt(false, true);
    }
}

OSStatus TXWindow::Create(const std::string& nibName, const std::string& windowName, const void* bundle) {
    // An object takes one window at a time; a second Create() while the first is valid fails
    // without changing anything.
    if (mWrapper.IsValid()) return -1;
    TNib nib;
    OSStatus st = nib.Init(nibName, bundle);
    if (st != noErr) return st;
    Window* window = nullptr;
    st = nib.CreateWindow(windowName, &window);
    if (st != noErr) return st;
    return Init(window);
}

OSStatus TXWindow::Create(ULong windowClass, ULong attributes, const HIRect& content) {
    if (mWrapper.IsValid()) return -1;
    // The order is top, left, bottom, right: origin (20, 10) with size 200 by 100 gives {10, 20,
    // 110, 220}.
    const Rect r{Int(content.origin.y), Int(content.origin.x), Int(content.origin.y + content.size.height),
                 Int(content.origin.x + content.size.width)};
    return TWindow::Init(windowClass, attributes, r);
}

OSStatus TXWindow::Init(Window* window) {
    OSStatus st = TWindow::Init(window);
    Preferences::AppSynchronize(Preferences::kCurrentApplication);
    if (window && IsValidWindowPtr(window)) {
        mWrapper = CWindowWrapper(window);
        // Mouse moves too, so that they reach the view under the mouse.
        static const EventTypeSpec kTypes[] = {{TWindowC("wind"), 26},  {TWindowC("wind"), 210},
                                               {TWindowC("wind"), 211}, {TWindowC("wind"), 212},
                                               {TWindowC("wind"), 213}, {TWindowC("mous"), 5}};
        // The count must match the table above. Kinds 210 to 213 have no case in this class or in
        // TWindow, so they stay unhandled unless a subclass takes them.
        st = RegisterForEvents(6, kTypes);
        // Sets the tab panes once at the start, so that each tab control begins with only the pane
        // of its current value visible.
        InitializeHackForTabControls(mWrapper.GetContentView());
    }
    // Runs last, with wrapper and events in place, but also after a null window, so an override
    // must not assume a window exists.
    OnInit();
    return st;
}

void TXWindow::SetToAutoDeleteOnClose(bool autoDelete) {
    if (autoDelete)
        mFlags |= kAutoDeleteOnClose;
    else
        mFlags &= ~ULong(kAutoDeleteOnClose);
}

// The modal loop is ended before the window is hidden. Without the auto-delete flag the object
// survives and can be shown again; with it, the object is gone on return.
void TXWindow::Close() {
    StopModal();
    ShowIt(false, true);
    if (mFlags & kAutoDeleteOnClose) delete this;
}

// Returns noErr when no loop is running, so callers needn't check first. The flag is cleared only
// after a successful quit, which lets a failed one be tried again.
OSStatus TXWindow::StopModal() {
    if (!mWrapper.IsValid() || !(mFlags & kModalLoopRunning)) return noErr;
    OSStatus st = QuitAppModalLoopForWindow(mWindow);
    if (st != noErr) return st;
    mFlags &= ~ULong(kModalLoopRunning);
    return noErr;
}

OSStatus TXWindow::RunModal() {
    if (!mWrapper.IsValid()) return paramErr;
    // Must be set before the loop starts: the call below returns only when the loop has ended, and
    // StopModal() does nothing without this flag.
    mFlags |= kModalLoopRunning;
    ShowIt(true, true);
    return RunAppModalLoopForWindow(mWindow);
}

// Does nothing if the window is already in the wanted state. For windows other than sheets,
// animate reaches SetVisible() as its activate argument and so brings a shown window to the front;
// sheets ignore it.
OSStatus TXWindow::ShowIt(bool show, bool animate) {
    if (!mWrapper.IsValid()) return paramErr;
    if (mWindow->IsVisible() == show) return noErr;
    if (mWindow->Class() == kSheetWindowClass) {
        if (!show) return HideSheetWindow(mWindow);
        if (!mSheetParent) return paramErr;
        // A parent carries one sheet at a time, so showing is refused while a different sheet is
        // active on it.
        if (mSheetParent->ActiveSheet() && mSheetParent->ActiveSheet() != mWindow) return -1;
        return ShowSheetWindow(mWindow, mSheetParent);
    }
    return mWrapper.SetVisible(show, animate);
}

OSStatus TXWindow::HandleEvent_FromOtherTarget(EventHandlerCallRef, TCarbonEvent&) {
    return eventNotHandledErr;
}
bool TXWindow::OnBoundsChange(SBoundsChangeInfo&, bool) { return false; }
OSStatus TXWindow::OnInit() { return eventNotHandledErr; }

OSStatus TXWindow::HandleEventClass_Mouse(EventHandlerCallRef, TCarbonEvent& event) {
    if (event.GetKind() != 5) return eventNotHandledErr;
    View* content = mWrapper.GetContentView();
    if (!content) return eventNotHandledErr;
    HIPoint global;
    if (event.GetParameter(TWindowC("mloc"), global) != noErr) return eventNotHandledErr;
    const HIRect c = mWindow->ContentBounds();
    // FindViewAt() gets content coordinates: a mouse at global (350, 220) over content starting at
    // (300, 200) is looked up at (50, 20).
    View* view = content->FindViewAt({global.x - c.origin.x, global.y - c.origin.y});
    // The background (the root and the content view) is not forwarded.
    if (!view || view == mWrapper.GetRootView() || view == content) return eventNotHandledErr;
    OSStatus st = SendEventToEventTarget(event.GetEventRef(), view->Target());
    // paramErr from the view counts as not handled, so the event goes on to
    // TWindow::HandleEvent().
    return st == paramErr ? eventNotHandledErr : st;
}

OSStatus TXWindow::HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    OSStatus st = eventNotHandledErr;
    if (cls == TWindowC("mous")) {
        st = HandleEventClass_Mouse(callRef, event);
    } else if (cls == TWindowC("wind") && (kind == 26 || kind == 27)) {
        SBoundsChangeInfo info;
        if (event.GetParameter(TWindowC("attr"), info.attributes) == noErr) {
            event.GetParameter(TWindowC("orct"), info.original);
            event.GetParameter(TWindowC("prct"), info.previous);
            event.GetParameter(TWindowC("crct"), info.current);
            // The flag is true for kind 26 and false for 27. An override returning true has its
            // edited rectangle written back and ends the event, so for kind 27 Resized() and
            // Moved() are then not called.
            if (OnBoundsChange(info, kind == 26)) {
                event.SetParameter(TWindowC("crct"), info.current);
                st = noErr;
            }
        }
    }
    if (st != eventNotHandledErr) return st;
    return TWindow::HandleEvent(callRef, event);
}

bool HackForTabControls(View* control) {
    if (!control || control->KindSignature() != TWindowC("appl") || control->KindCode() != TWindowC("tabs"))
        return false;
    // Panes are matched by ID: with value 2 the subview numbered 2 is shown and those with other
    // numbers are hidden.
    for (View* sub : control->Subviews()) sub->SetVisible(sub->IDNumber() == control->Value());
    return true;
}

// The loop covers the siblings and the recursion starts at the first subview, so whole subtrees
// are visited; a null view ends at once.
void InitializeHackForTabControls(View* view) {
    for (View* v = view; v; v = v->NextSibling()) {
        HackForTabControls(v);
        if (!v->Subviews().empty()) InitializeHackForTabControls(v->Subviews().front());
    }
}
