/*
 * Connects a framework window to a platform window: it makes the window, translates its events
 * into framework messages and runs modal loops. Create stores mWindowRef, installs the handler and
 * finally sets the window's RefCon, which WindowEventHandler uses to tell its own window from
 * others. HandleWindowEvent then decides whether an event ends there or goes on to the next
 * handler. Methods that need the window ask PlatformWindow at the time of use. mStandardModalLoop
 * is shared by ShowModal, RunCustomLoop and EndDialog, both to choose the loop and to stop it.
 */
#include "platform/layer/cMacWindowImp.h"

#include <algorithm>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/HelpTag.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "ui/check/cFormatChecker.h"
#include "ui/control/cControl.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cPane.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;

namespace VADIZ {

namespace {

// The array of five is four characters and the terminator, so a literal of another length does not
// compile.
constexpr ULong MacWindowImpC(const char (&s)[5]) { return FOUR_CC(s); }
const char* const kMacWindowImpSource = "UI/Framework/Mac/MacWindowImp";

// How long one piece of mouse tracking waits for the button.
constexpr double kStillDownTimeout = 1.0 / 12.0;

// Relies on a view's Reference being its cPane or null.
cPane* PaneOf(View* v) { return v ? static_cast<cPane*>(v->Reference()) : nullptr; }

}  // namespace

cMacWindowImp::cMacWindowImp(cWindow* owner, const cPaneInfo& paneInfo, const cWindowInfo& windowInfo)
    : cWindowImp(owner, paneInfo, windowInfo) {}

// Format checking is off while the window is taken down, so losing the focus cannot start a check,
// and its earlier setting is put back afterwards. RefCon and mWindowRef are cleared before
// DisposeWindow: events sent during disposal that name the window no longer match this object, and
// PlatformWindow answers null.
cMacWindowImp::~cMacWindowImp() {
    Window* w = PlatformWindow();
    if (!w) return;
    const bool checking = cFormatChecker::mEnabled;
    cFormatChecker::mEnabled = false;
    w->SetRefCon(nullptr);
    mWindowRef = nullptr;
    DisposeWindow(w);
    cFormatChecker::mEnabled = checking;
}

// The stored reference is checked on each use, so a window disposed elsewhere is seen as null
// instead of being used.
Window* cMacWindowImp::PlatformWindow() const {
    Window* w = ToPlatWindow(mWindowRef);
    return IsValidWindowPtr(w) ? w : nullptr;
}

// The modal flag matters just for dialogs. A modeless dialog gets the same floating class as an
// unlisted kind; Create sets it apart with an extra attribute.
ULong cMacWindowImp::WindowClassFor(Long kind, bool modal) {
    switch (kind) {
    case kDialogKind:
        return modal ? kMovableModalWindowClass : kFloatingWindowClass;
    case kToolKind:
        return kUtilityWindowClass;
    case kPopupKind:
        return kAlertWindowClass;
    default:
        return kFloatingWindowClass;
    }
}

void cMacWindowImp::Create() {
    if (!mOwner) throw cZOVException("GetWindow() is NULL", kMacWindowImpSource, 40);
    if (mWindowRef) throw cZOVException("GetWindowRef() is not NULL", kMacWindowImpSource, 41);
    const ULong cls = WindowClassFor(mWindowKind, mOwner->IsModal());
    // The location and size describe the content area, without the frame, whereas Move and
    // GetWindowLocation work with the outer structure.
    const HIRect content = MakeRect(mWindowInfo.mLocation.x, mWindowInfo.mLocation.y, mPaneInfo.mSize.width,
                                    mPaneInfo.mSize.height);
    ULong attributes = kWindowCompositingAttribute | kWindowStandardHandlerAttribute;
    // A modeless dialog floats above the documents yet takes the keys while it is in front.
    if (mWindowKind == kDialogKind && !mOwner->IsModal()) attributes |= kWindowTakesKeysAttribute;
    Window* w = CreateNewWindow(cls, attributes, content);
    if (!w) {
        W_Bug("cMacWindowImp::cMacWindowImp: Failed to create window");
        throw cZOVException(kMacWindowImpSource, 66, paramErr);
    }
    // This has to be set before InstallEventHandler, which looks the window up through it and
    // throws when there is none.
    mWindowRef = ToWindowRef(w);
    InstallEventHandler();
    mContentView = w->Content();
    SetWindowTitle(mPaneInfo.mDescriptor);
    // Until this is set, WindowEventHandler passes on events that name this window, so the
    // framework sees none of them while Create is still at work.
    w->SetRefCon(this);
}

void cMacWindowImp::InstallEventHandler() {
    Window* w = PlatformWindow();
    if (!w) throw cZOVException("mWndRef is NULL", kMacWindowImpSource, 465);
    // HandleWindowEvent is called just for kinds listed here, so a new case there needs an entry
    // too. A listed kind without a case, such as window kind 26, goes on to the next handler.
    static const EventTypeSpec kTypes[] = {
        {MacWindowImpC("wind"), 1004}, {MacWindowImpC("wind"), 1005}, {MacWindowImpC("wind"), 72},
        {MacWindowImpC("wind"), 26},   {MacWindowImpC("wind"), 27},   {MacWindowImpC("wind"), 78},
        {MacWindowImpC("wind"), 5},    {MacWindowImpC("wind"), 6},    {MacWindowImpC("wind"), 24},
        {MacWindowImpC("wind"), 25},   {MacWindowImpC("wind"), 200},  {MacWindowImpC("wind"), 201},
        {MacWindowImpC("mous"), 1},    {MacWindowImpC("mous"), 2},    {MacWindowImpC("mous"), 6},
        {MacWindowImpC("mous"), 5},    {MacWindowImpC("mous"), 10},   {MacWindowImpC("keyb"), 1},
        {MacWindowImpC("cmds"), 1}};
    // The plat:: is needed because the member function of the same name hides the platform's.
    OSStatus st = plat::InstallEventHandler(w->Target(), WindowEventHandler, Long(std::size(kTypes)), kTypes,
                                            this, nullptr);
    if (st != noErr) throw cZOVException(kMacWindowImpSource, 465, st);
}

OSStatus cMacWindowImp::WindowEventHandler(EventHandlerCallRef callRef, EventRef event, void* userData) {
    auto* self = static_cast<cMacWindowImp*>(userData);
    if (!self) return CallNextEventHandler(callRef, event);
    Window* named = nullptr;
    // An event naming a window with another RefCon belongs to someone else. One that names no
    // window is still handled here.
    if (event->Get(MacWindowImpC("----"), MacWindowImpC("wind"), named) == noErr && named &&
        named->RefCon() != self)
        return CallNextEventHandler(callRef, event);
    if (!self->mOwner) return CallNextEventHandler(callRef, event);
    // This value stays if the handler throws, so a failed event is reported as not handled.
    OSStatus status = eventNotHandledErr;
    try {
        status = self->HandleWindowEvent(callRef, event);
    } catch (...) {
        W_Bug("cMacWindowImp::WindowEventHandler: throw caught");
    }
    return status;
}

// Presses the default button by sending its target two events, kind 2 and then the hit, both with
// part 10. Without a window it answers paramErr. A missing, hidden or disabled button gives noErr:
// the request counts as dealt with and nothing is pressed. The result of the first event is
// ignored; the hit's is returned.
OSStatus cMacWindowImp::ProcessOK() {
    Window* w = PlatformWindow();
    if (!w) return paramErr;
    View* button = w->DefaultButton();
    if (!button || !button->IsShown() || !button->IsEnabled()) return noErr;
    {
        EventHolder click(CreateEvent(MacWindowImpC("cntl"), 2, GetCurrentEventTime() + 3));
        click->Set(MacWindowImpC("----"), MacWindowImpC("ctrl"), button);
        click->Set(MacWindowImpC("cprt"), MacWindowImpC("cprt"), Int(10));
        SendEventToEventTarget(click.get(), button->Target());
    }
    EventHolder hit(CreateEvent(MacWindowImpC("cntl"), 1));
    hit->Set(MacWindowImpC("----"), MacWindowImpC("ctrl"), button);
    hit->Set(MacWindowImpC("cprt"), MacWindowImpC("cprt"), Int(10));
    return SendEventToEventTarget(hit.get(), button->Target());
}

OSStatus cMacWindowImp::HandleWindowEvent(EventHandlerCallRef callRef, EventRef event) {
    Window* w = PlatformWindow();
    const ULong cls = event->Class(), kind = event->Kind();
    OSStatus status = eventNotHandledErr;
    // Decides the end of the method: when true, status is returned and the event stops; when
    // false, status is dropped and the next handler runs, even if the framework has been told.
    bool answered = false;
    auto pointIn = [&](ULong name, HIPoint& p) {
        return event->Get(name, MacWindowImpC("hipt"), p) == noErr;
    };
    if (cls == MacWindowImpC("cmds") && kind == 1) {
        HICommandExtended command;
        if (event->Get(MacWindowImpC("----"), MacWindowImpC("hcmd"), command) == noErr &&
            command.commandID == MacWindowImpC("ok  ")) {
            status = ProcessOK();
            answered = true;
        }
    } else if (cls == MacWindowImpC("keyb") && kind == 1) {
        char16_t ch = 0;
        ULong code = 0, mods = 0;
        event->Get(MacWindowImpC("kuni"), MacWindowImpC("utxt"), ch);
        event->Get(MacWindowImpC("kcod"), MacWindowImpC("magn"), code);
        // These are the key codes of Return and Enter.
        const bool returnKey = code == 36 || code == 76;
        if (ch == 0 && returnKey && w && !w->DefaultButton()) {
            // A window without a default button (a popup) gets Return as a key, for its own rule.
            event->Get(MacWindowImpC("kmod"), MacWindowImpC("magn"), mods);
            // The event brought no character, so the carriage return, 13, is supplied here.
            cKeyInfo info(ULong(13), mods);
            mOwner->ProcessEvent(mOwner, kMsgKeyDown, mOwner->GetPaneID(), &info);
            status = noErr;
            answered = true;
        } else if (ch == 0) {
            // Return and Enter type nothing: they press the default button.
            status = returnKey ? ProcessOK() : eventNotHandledErr;
            // This covers other keys without a character too: they return eventNotHandledErr
            // directly, without a call to the next handler from here.
            answered = true;
        } else if (event->Get(MacWindowImpC("kmod"), MacWindowImpC("magn"), mods) == noErr) {
            // The framework hears of the character first, but answered stays false, so the event
            // still travels on to the next handler.
            cKeyInfo info(ULong(ch), mods);
            mOwner->ProcessEvent(mOwner, kMsgKeyDown, mOwner->GetPaneID(), &info);
        }
    } else if (cls == MacWindowImpC("mous") && kind == 1) {
        HIPoint where;
        UInt button = 1;
        if (pointIn(MacWindowImpC("wmou"), where) &&
            event->Get(MacWindowImpC("mbtn"), MacWindowImpC("mbtn"), button) == noErr && w) {
            View* under = w->Root()->FindViewAt(where);
            cPane* pane = PaneOf(under);
            // Cancel is recognised either as the window's cancel button or by the pane ID its
            // owner names. An ID of zero means the owner names none, so it cannot match a pane.
            const bool onCancel =
                under && under->KindSignature() == MacWindowImpC("appl") &&
                under->KindCode() == MacWindowImpC("push") &&
                (under == w->CancelButton() ||
                 (pane && mOwner->GetCancelButtonID() && pane->GetPaneID() == mOwner->GetCancelButtonID()));
            // A press on Cancel must not make the fields check their contents first.
            if (!onCancel && button == 1) {
                // The conversion drops the fraction: 12.7 becomes 12.
                cPoint p(Long(where.x), Long(where.y));
                mOwner->BroadcastPaneMessage(kMsgLeftButtonDown, &p);
            }
        }
    } else if (cls == MacWindowImpC("mous") && kind == 2) {
        HIPoint where;
        UInt button = 1;
        if (pointIn(MacWindowImpC("wmou"), where) &&
            event->Get(MacWindowImpC("mbtn"), MacWindowImpC("mbtn"), button) == noErr && button == 1) {
            cPoint p(Long(where.x), Long(where.y));
            mOwner->ProcessEvent(mOwner, kMsgLeftButtonUp, kNullPaneID, &p);
        }
    } else if (cls == MacWindowImpC("mous") && (kind == 5 || kind == 6) && w) {
        HIPoint where;
        if (pointIn(MacWindowImpC("wmou"), where)) {
            View* under = w->Root()->FindViewAt(where);
            // The root and the content view are left out, so empty window space is not tested, and
            // neither is an inactive view.
            if (under && under != w->Root() && under != mContentView && under->IsActive()) {
                EventHolder test(CreateEvent(MacWindowImpC("cntl"), 3));
                // The view expects the point in its own coordinates, not the window's.
                test->Set(MacWindowImpC("mloc"), MacWindowImpC("hipt"), under->ConvertFromWindow(where));
                // Stays 0 when the view does not answer the test, and then neither case below
                // applies.
                Int part = 0;
                if (SendEventToEventTarget(test.get(), under->Target()) == noErr)
                    test->Get(MacWindowImpC("cprt"), MacWindowImpC("cprt"), part);
                if (kind == 5 && part == 5 && under->KindSignature() == MacWindowImpC("appl") &&
                    under->KindCode() == MacWindowImpC("eutx")) {
                    // Answering the event here keeps the next handler from setting another cursor
                    // over the text.
                    SET_CURSOR(506);
                    status = noErr;
                    answered = true;
                } else if (part == 24) {
                    // The view gets the mouse event directly, and its status becomes the final
                    // answer.
                    status = SendEventToEventTarget(event, under->Target());
                    answered = true;
                }
            }
        }
    } else if (cls == MacWindowImpC("wind")) {
        switch (kind) {
        case 5:
            mOwner->ProcessEvent(mOwner, kMsgWindowActivate, kNullPaneID, nullptr);
            break;
        case 6:
            mOwner->ProcessEvent(mOwner, kMsgWindowDeactivate, kNullPaneID, nullptr);
            break;
        case 24:
            mOwner->ResetFocus();
            break;
        case 72:
            // A true answer means the framework has dealt with the request. Both ways return
            // noErr, so the next handler does not see it.
            if (mOwner->ProcessEvent(mOwner, kMsgWindowCloseRequest, kNullPaneID, nullptr)) return noErr;
            // The platform window lives as long as this object: closing only hides it.
            Hide();
            return noErr;
        case 78: {
            HIPoint global;
            if (pointIn(MacWindowImpC("mloc"), global) && w) {
                const HIRect c = w->ContentBounds();
                // Turns a global point into a content point: with the content at (100, 80), a
                // click at (130, 95) becomes (30, 15).
                cPoint p(Long(global.x - c.origin.x), Long(global.y - c.origin.y));
                mOwner->ProcessEvent(mOwner, kMsgContextClick, kNullPaneID, &p);
            }
            break;
        }
        case 1004:
            mOwner->ProcessEvent(mOwner, kMsgSetup, kNullPaneID, nullptr);
            break;
        case 200:
        case 201:
            // Focus acquired and relinquished: the framework learns of the focus from its
            // controls; the platform's handling follows.
            break;
        default:
            break;
        }
    }
    if (answered) return status;
    return CallNextEventHandler(callRef, event);
}

void cMacWindowImp::ShowModal(cWindow*, bool standardLoop) {
    setLastMouseClickEvent(nullptr);
    Show();
    SET_CURSOR(0);
    // For the custom loop this false is also the sign to keep running: EndDialog ends that loop by
    // setting it to true. It is set after Show, just before the loop starts.
    mStandardModalLoop = standardLoop;
    Window* w = PlatformWindow();
    if (standardLoop) {
        OSStatus st = w ? RunAppModalLoopForWindow(w) : paramErr;
        if (st != noErr) throw cZOVException(kMacWindowImpSource, 239, st);
        return;
    }
    RunCustomLoop();
}

// Runs a pop-up's own modal loop, which ends on EndDialog, a click outside the window, a lost
// modal state or an error. Begin and End of the modal state are paired around it, as are the
// retain and release of the window.
void cMacWindowImp::RunCustomLoop() {
    Window* w = PlatformWindow();
    if (!w) throw cZOVException(kMacWindowImpSource, 246, Long(MacWindowImpC("!wnd")));
    const HIRect bounds = GetWindowBounds(w, kWindowStructureRgn);
    // An event handled in the loop may dispose the window; the extra reference keeps w usable for
    // the comparisons and calls that follow. A failed start has to give it back before throwing.
    RetainWindow(w);
    OSStatus st = BeginAppModalStateForWindow(w);
    if (st != noErr) {
        ReleaseWindow(w);
        throw cZOVException(kMacWindowImpSource, 257, st);
    }
    while (!mStandardModalLoop) {
        EventRef e = nullptr;
        // Waits without a time limit and takes the event off the queue, so the loop has to release
        // it, whether it is consumed or dispatched.
        st = ReceiveNextEvent(0, nullptr, kEventDurationForever, true, &e);
        if (st == eventLoopQuitErr || st == eventNotHandledErr) {
            // A loop with no input left ends too, or it would wait for ever; so does one whose
            // modal state was taken away (the program without a desktop cancels it).
            if (ModalWindow() != w) {
                EndDialog();
                break;
            }
            // If none of these holds, the interruption was not meant for this loop and it waits
            // again.
            if (mStandardModalLoop || LoopDepth() == 0 || !IsValidWindowPtr(w) || EventLoopStarved()) break;
            continue;
        }
        if (st != noErr) {
            W_Bug("ERROR = ", st);
            break;
        }
        HIPoint global;
        // The click is compared in global coordinates with the whole window, frame included. A
        // click inside is dispatched as usual.
        if (e->Class() == MacWindowImpC("mous") && e->Kind() == 1 &&
            e->Get(MacWindowImpC("mloc"), MacWindowImpC("hipt"), global) == noErr &&
            !bounds.Contains(global)) {
            // The click that closes a pop-up is consumed.
            EndDialog();
            ReleaseEvent(e);
            break;
        }
        st = SendEventToEventTarget(e, GetEventDispatcherTarget());
        // A paramErr from a mouse event of kind 5 must not close the pop-up, so it is treated as
        // success. Other errors still end the loop below.
        if (e->Class() == MacWindowImpC("mous") && e->Kind() == 5 && st == paramErr) st = noErr;
        ReleaseEvent(e);
        if (st != noErr && st != eventNotHandledErr) break;
    }
    EndAppModalStateForWindow(w);
    ReleaseWindow(w);
}

void cMacWindowImp::ShowModeless() { Show(); }

// The standard loop belongs to the platform and has to be asked to quit. The custom loop tests the
// flag before each wait, so it ends once the current event is done.
void cMacWindowImp::EndDialog() {
    Window* w = PlatformWindow();
    if (mStandardModalLoop) {
        if (w) QuitAppModalLoopForWindow(w);
    } else {
        mStandardModalLoop = true;
    }
}

void cMacWindowImp::Close() { Hide(); }

// Waits at most a twelfth of a second per call, so a caller can repeat it while tracking. Results
// 2 and 7 end the press; others answer true.
bool cMacWindowImp::StillDown() {
    if (!MouseButtonDown()) return false;
    HIPoint where;
    const Int result = CurrentBackend().TrackMouse(kStillDownTimeout, &where);
    return result != 2 && result != 7;
}

// Gives the mouse relative to the content corner: (250, 140) with the content at (200, 100) gives
// (50, 40).
cPoint cMacWindowImp::GetMouse() {
    Window* w = PlatformWindow();
    if (!w) return kNullPoint;
    const HIPoint m = MouseLocation();
    const HIRect c = w->ContentBounds();
    return cPoint(Long(m.x - c.origin.x), Long(m.y - c.origin.y));
}

void cMacWindowImp::Enable() {
    if (Window* w = PlatformWindow()) SelectWindow(w);
}

void cMacWindowImp::Show() {
    if (Window* w = PlatformWindow()) {
        ShowWindow(w);
        SelectWindow(w);
    }
}

void cMacWindowImp::Hide() {
    if (Window* w = PlatformWindow()) HideWindow(w);
}

void cMacWindowImp::Update() {
    if (Window* w = PlatformWindow()) CurrentBackend().UpdateNow(w);
}

void cMacWindowImp::Invalidate() {
    if (mContentView) mContentView->SetNeedsDisplay();
}

// The rectangle is given by its edges but MakeRect takes a size: left 10, top 20, right 110,
// bottom 50 becomes 100 wide and 30 high.
void cMacWindowImp::Invalidate(const cRect& r) {
    if (mContentView)
        mContentView->SetNeedsDisplayInRect(MakeRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

// Places the outer corner, the one GetWindowLocation reports.
void cMacWindowImp::Move(const cPoint& location) {
    if (Window* w = PlatformWindow()) MoveWindowStructure(w, location.x, location.y);
}

void cMacWindowImp::Resize(const cSize& size) {
    Window* w = PlatformWindow();
    if (!w) return;
    HIRect c = w->ContentBounds();
    // The content's origin is kept and its size replaced, so the given size does not include the
    // frame.
    c.size = {double(size.width), double(size.height)};
    SetWindowBounds(w, kWindowContentRgn, c);
}

ControlRef cMacWindowImp::GetFocus() {
    Window* w = PlatformWindow();
    return w ? ToControlRef(w->Focus()) : nullptr;
}

bool cMacWindowImp::SetFocus(ControlRef control) {
    Window* w = PlatformWindow();
    if (!control || !w) return false;
    return SetKeyboardFocus(w, ToPlatView(control), 1) == noErr;
}

void cMacWindowImp::ClearFocus() {
    if (Window* w = PlatformWindow()) ClearKeyboardFocus(w);
}

ControlRef cMacWindowImp::GetRootControlRef() const { return ToControlRef(mContentView); }

// The result is the window pointer under another type, not a separate drawing port.
GrafPtr cMacWindowImp::GetSysPort() { return reinterpret_cast<GrafPtr>(PlatformWindow()); }

// Without a window the caller's value is left as it was, so it should be set beforehand.
void cMacWindowImp::GetWindowLocation(cPoint& location) {
    Window* w = PlatformWindow();
    if (!w) return;
    const HIRect s = w->StructureBounds();
    location = cPoint(Long(s.origin.x), Long(s.origin.y));
}

// The parent is the available area of the first screen: left 0, top 25, right 1440, bottom 900
// gives 1440 by 875. With no screens the argument is unchanged.
void cMacWindowImp::GetParentSize(cSize& size) {
    const std::vector<ScreenDevice> screens = CurrentBackend().Screens();
    if (screens.empty()) return;
    const Rect& a = screens.front().available;
    size = cSize(a.right - a.left, a.bottom - a.top);
}

void cMacWindowImp::GetParentLocation(cPoint& location) {
    const std::vector<ScreenDevice> screens = CurrentBackend().Screens();
    if (screens.empty()) return;
    const Rect& a = screens.front().available;
    location = cPoint(a.left, a.top);
}

bool cMacWindowImp::SetWindowTitle(const std::wstring& title) {
    Window* w = PlatformWindow();
    if (!w) return true;
    std::u16string text;
    for (wchar_t c : title) text += char16_t(c);
    // Named with plat:: because the member of the same name would otherwise be found.
    plat::SetWindowTitle(w, text);
    return true;
}

void cMacWindowImp::RegisterTooltip(cStandardControl* control) {
    // The switch is read at registration, so turning tooltips on later does not add help to a
    // control passed over here.
    if (!control || !cDialogWindow::mShowTooltips) return;
    View* view = ToPlatView(control->GetControlRef());
    if (!view) return;
    // The control's controller, and the dialog's strings behind it, give the texts.
    std::wstring tooltip, balloon;
    // Both messages carry the address of a string for the receiver to fill; one left empty means
    // no text of that sort.
    control->SendPaneMessage(control, kMsgTooltip, control->GetPaneID(), &tooltip);
    control->SendPaneMessage(control, kMsgBalloon, control->GetPaneID(), &balloon);
    if (tooltip.empty() && balloon.empty()) return;
    HMHelpContentRec help;
    help.version = 3;
    help.tagSide = 14;
    // The tooltip becomes the short form of the help and the balloon the extended one.
    help.minimum.assign(tooltip.begin(), tooltip.end());
    help.maximum.assign(balloon.begin(), balloon.end());
    HMSetControlHelpContent(view, &help);
}

// Both buttons are saved, even when Cancel is kept, so RestoreDefaultButtons can set the pair
// without knowing the flag. There is one saved pair: calls do not nest, since a second one before
// the restore would save the cleared default button.
void cMacWindowImp::ClearDefaultButtons(bool keepCancel) {
    Window* w = PlatformWindow();
    if (!w) return;
    mSavedDefault = w->DefaultButton();
    mSavedCancel = w->CancelButton();
    w->SetDefaultButton(nullptr);
    if (!keepCancel) w->SetCancelButton(nullptr);
}

// Has to follow ClearDefaultButtons, and the saved buttons must still exist by then.
void cMacWindowImp::RestoreDefaultButtons() {
    Window* w = PlatformWindow();
    if (!w) return;
    w->SetDefaultButton(mSavedDefault);
    w->SetCancelButton(mSavedCancel);
}

}  // namespace VADIZ
