/*
 * Runs a custom control on a user pane view: platform events come in through two static handlers
 * and leave as pane messages sent through the containing window. ControlHandler finds its object
 * from the view named in the event, while KeyHandler takes it from the pointer given at
 * installation. Both require a window with the platform implementation and stop exceptions before
 * they reach the platform's event code. The focus flag set by the focus event is shared with the
 * drawing path and the key path only through the view and the messages, so the view is redrawn
 * after each change.
 */
#include "platform/layer/cMacCustomControl.h"

#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/controls/UserPaneView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cWindow.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacCustomControlSource = "UI/Framework/Mac/MacCustomControl";
const EventTypeSpec kControlEvents[] = {
    {FOUR_CC("cntl"), 13},  // click
    {FOUR_CC("cntl"), 12},  // contextual-menu click
    {FOUR_CC("cntl"), 4},   // draw
    {FOUR_CC("cntl"), 7},   // set focus part
};
const EventTypeSpec kKeyEvents[] = {{FOUR_CC("keyb"), 1}, {FOUR_CC("keyb"), 2}};
// Focus moving forward or backward through the window.
constexpr Int kMacCustomControlFocusNextPart = -1, kFocusPreviousPart = -2;

// Subtracts the origin of the window's content: a global (300, 200) with the content at (100, 50)
// becomes (200, 150).
HIPoint WindowPoint(const Window& w, const HIPoint& global) {
    return {global.x - w.ContentBounds().origin.x, global.y - w.ContentBounds().origin.y};
}

}  // namespace

cMacCustomControl::~cMacCustomControl() { cMacControl::Dispose(mControlRef); }

void cMacCustomControl::Create() {
    // A second call leaves the existing view and its handlers alone.
    if (mControlRef) return;
    Long height = mFrameSize.height;
    // A stored height equal to the cross height is replaced by the platform height; other heights
    // are kept, and a cross height of 0 turns the rule off. ResizeSelf repeats this test, so the
    // two must change together or a resize would undo the height chosen here.
    if (GetControlCrossHeight() != 0 && height == GetControlCrossHeight()) height = GetControlMacHeight();
    auto* view = new UserPaneView;
    view->SetFrame(cMacControl::Bounds(*this, height));
    // Only a control that wants the focus takes it, by the keyboard or by a click.
    view->SetFocusable(mWantFocus);
    view->SetFocusOnClick(mWantFocus);
    cMacControl::Finish(*this, mControlRef, view, ControlHandler, kControlEvents,
                        Long(std::size(kControlEvents)), kMacCustomControlSource, 70);
    // Key events name no control, so this handler is given the object itself and must not look for
    // a pane in the event.
    const OSStatus st = InstallEventHandler(view->Target(), KeyHandler, Long(std::size(kKeyEvents)),
                                            kKeyEvents, this, nullptr);
    if (st != noErr) throw cZOVException(kMacCustomControlSource, 74, st);
    // The control starts disabled. This needs the reference that Finish has just set, and the base
    // class's Create follows once the view is complete.
    DisableSelf();
    cCustomControl::Create();
}

void cMacCustomControl::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cCustomControl::PostCreate();
}

void cMacCustomControl::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacCustomControl::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacCustomControl::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacCustomControl::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
// The arguments are ignored: the new place is read from the pane, so its stored location must be
// updated before this hook runs.
void cMacCustomControl::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacCustomControl::ResizeSelf(Long, Long) {
    Long height = mFrameSize.height;
    if (GetControlCrossHeight() != 0 && height == GetControlCrossHeight()) height = GetControlMacHeight();
    cMacControl::Resize(*this, mControlRef, height);
}
void cMacCustomControl::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

// Pane, view and activity must all agree; before creation there is no view and the answer is
// false.
bool cMacCustomControl::IsEnabled() const {
    const View* v = ToPlatView(mControlRef);
    return cCustomControl::IsEnabled() && v && v->IsEnabled() && v->IsActive();
}

void cMacCustomControl::DrawFrame(cDrawInfo& info) {
    if (!info.mContext) return;
    ZOV::DrawingContext& dc = *info.mContext;
    const cRect& r = info.mRect;
    // The bevel needs an operating system context; the white inside below does not depend on it.
    if (dc.osContext())
        ControlView::DrawSmallBevel(dc, float(r.left), float(r.top), float(r.right), float(r.bottom),
                                    IsEnabled());
    if (!IsEnabled()) return;
    dc.resetBrushState();
    dc.setColor(ZOV::cColor::white);
    // For an area of 100 by 20 at the origin the white runs from (4, 4) to (96, 16).
    dc.fillRectangle(
        ZOV::Rectangle(float(r.left + 4), float(r.top + 4), float(r.right - 4), float(r.bottom - 4)));
}

OSStatus cMacCustomControl::ControlHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* control = static_cast<cMacCustomControl*>(cMacControl::PaneOfEvent(e, self, false, true));
    if (!control) return CallNextEventHandler(call, e);
    OSStatus status = eventNotHandledErr;
    try {
        status = control->HandleControlEvent(e);
    } catch (...) {
        // An exception must not travel into the platform's event code. The event then counts as
        // handled and goes no further.
        W_Bug("cMacCustomControl::ControlHandler: throw caught");
        return noErr;
    }
    return status;
}

OSStatus cMacCustomControl::HandleControlEvent(EventRef e) {
    View* view = ToPlatView(mControlRef);
    Window* platWindow = view ? view->OwnerWindow() : nullptr;
    switch (e->Kind()) {
    case 4: {
        ZOV::DrawingContext* dc = nullptr;
        if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return noErr;
        // The area handed to the pane starts at (0, 0), in the view's own coordinates, whatever
        // the pane's location is.
        const cRect area(0, 0, mFrameSize.width, mFrameSize.height);
        {
            // The inner block ends the saver's life before the focus ring is drawn, so the pane's
            // drawing and the ring do not share its scope.
            ZOV::TextLayoutManager::StateSaver saver(*dc);
            cDrawInfo info(dc, area);
            cMacControl::Send(*this, kMsgDraw, &info);
        }
        if (ShowsFocusRing() && view && view->IsActive())
            ControlView::DrawFocusRing(*dc, 0, 0, float(area.right), float(area.bottom));
        return noErr;
    }
    case 7: {
        Int part = 0;
        e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        // A move through the window flips the state. A control without focus takes it on -1; asked
        // again while holding it, the control lets go. Other part codes set the state directly,
        // with 0 meaning no focus.
        if (part == kMacCustomControlFocusNextPart || part == kFocusPreviousPart)
            mHasFocus = !mHasFocus;
        else
            mHasFocus = part != 0;
        // The part is written back so that the sender learns the outcome: 1 for focus taken, 0 for
        // focus given up.
        e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), Int(mHasFocus ? 1 : 0));
        cMacControl::Send(*this, mHasFocus ? kMsgGainFocus : kMsgLoseFocus, nullptr);
        if (view) view->SetNeedsDisplay();
        return noErr;
    }
    case 12: {
        HIPoint global;
        if (!platWindow || e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) != noErr)
            return eventNotHandledErr;
        // In the coordinates of the window's content view.
        const HIPoint inContent = platWindow->Content()->ConvertFromWindow(WindowPoint(*platWindow, global));
        cPoint p(Long(inContent.x), Long(inContent.y));
        // The message's result is not used: the event is passed on as not handled in either case.
        cMacControl::Send(*this, kMsgContextClick, &p);
        return eventNotHandledErr;
    }
    case 13: {
        ULong count = 0;
        const OSStatus st = e->Get(FOUR_CC("ccnt"), FOUR_CC("magn"), count);
        if (st != noErr) return st;
        // Comes before the click is reported. When the control holding the focus refuses to let
        // go, the click is swallowed here and no message is sent.
        if (!cMacControl::FocusCheck(*this)) return noErr;
        HIPoint global;
        if (!view || !platWindow || e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) != noErr)
            return eventNotHandledErr;
        const HIPoint local = view->ConvertFromWindow(WindowPoint(*platWindow, global));
        cPoint p(Long(local.x), Long(local.y));
        // A count of 1 is a click; 2 and above, so a triple click too, are sent as double clicks.
        cMacControl::Send(*this, count < 2 ? kMsgClick : kMsgDoubleClick, &p);
        // The toolbox's tracking follows.
        return eventNotHandledErr;
    }
    default:
        return eventNotHandledErr;
    }
}

OSStatus cMacCustomControl::KeyHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* control = static_cast<cMacCustomControl*>(self);
    cWindow* window = control ? control->GetContainingWindow() : nullptr;
    if (!window || !dynamic_cast<cMacWindowImp*>(window->GetWindowImp()))
        return CallNextEventHandler(call, e);
    try {
        return control->HandleKey(e);
    } catch (...) {
        W_Bug("cMacCustomControl::KeyHandler: throw caught");
        return noErr;
    }
}

OSStatus cMacCustomControl::HandleKey(EventRef e) {
    if (e->Class() != FOUR_CC("keyb") || (e->Kind() != 1 && e->Kind() != 2)) return eventNotHandledErr;
    char character = 0;
    ULong modifiers = 0;
    OSStatus st = e->Get(FOUR_CC("kchr"), FOUR_CC("TEXT"), character);
    if (st == noErr) st = e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), modifiers);
    // A key event without its character or modifiers is not guessed at; the error goes back to the
    // caller.
    if (st != noErr) return st;
    bool handled = false;
    if (character == ' ') {
        // The space bar clicks where the mouse is, relative to the pane, inside it or not.
        View* view = ToPlatView(mControlRef);
        Window* w = view ? view->OwnerWindow() : nullptr;
        const HIPoint inWindow = w ? WindowPoint(*w, MouseLocation()) : MouseLocation();
        // With the mouse at (150, 90) in the window and the pane at (100, 80) the click lands at
        // (50, 10). A mouse outside the pane gives negative or oversized values, so receivers must
        // check the range.
        cPoint p(Long(inWindow.x) - mFrameLocation.x, Long(inWindow.y) - mFrameLocation.y);
        handled = cMacControl::Send(*this, kMsgCustomControlClick, &p);
    } else {
        // The cast through unsigned char stops sign extension: the byte 0xE9 is reported as 233,
        // not as a huge number.
        cKeyInfo info(ULong(static_cast<unsigned char>(character)), modifiers);
        handled = cMacControl::Send(*this, kMsgKeyDown, &info);
    }
    // Unlike the mouse messages, a key's result matters: a key the framework did not use is
    // offered to the next handler.
    return handled ? noErr : eventNotHandledErr;
}

}  // namespace VADIZ
