/*
 * Helpers that carry a pane's geometry and state onto the drawn view behind a control reference,
 * and lead platform events back to the pane. Finish ties the two together: the control reference
 * names the view, and the view's own reference names the pane, which PaneOfEvent later reads.
 * Embed comes after Finish and needs a container that already has a root control; without one it
 * does nothing. The state helpers likewise do nothing when the reference yields no view.
 */
#include "platform/layer/cMacControl.h"

#include <algorithm>

#include "core/except/cZOVException.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/ZOVValueConversions.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/control/cControl.h"
#include "ui/pane/cView.h"
#include "ui/window/cWindow.h"

using namespace plat;

namespace VADIZ {

namespace {

// Keeps the low 16 bits and does not clamp: 40000 comes out as -25536, not as 32767.
Int Cut16(Long v) { return Int(v); }

// The framework's rule for the pane itself: the tab and the system group box answer (0, 0) for
// their children, not for themselves.
cPoint EmbedderLocation(const cPane& pane) {
    // The qualified call bypasses virtual dispatch, so an override in the pane's class is not
    // asked.
    cPoint location;
    pane.cPane::GetOSEmbedderFrameLocation(location);
    return location;
}

// The view's destruction clears the control reference that names it, so a pane whose view went
// with its window never reaches it again.
OSStatus Forget(EventHandlerCallRef, EventRef, void* ref) {
    *static_cast<ControlRef*>(ref) = nullptr;
    // Reported as not handled, so the view's destruction still reaches its other handlers.
    return eventNotHandledErr;
}

}  // namespace

// The edges are cut first and the size is their difference, taken in double: edges of -20000 and
// 20000 give a width of 40000, which 16 bits could not hold.
HIRect cMacControl::Bounds(const cPoint& location, Long width, Long height) {
    const Int top = Cut16(location.y), left = Cut16(location.x);
    const Int bottom = Cut16(location.y + height), right = Cut16(location.x + width);
    return MakeRect(left, top, double(right) - left, double(bottom) - top);
}

HIRect cMacControl::Bounds(const cPane& pane, Long height) {
    return Bounds(EmbedderLocation(pane), pane.GetFrameSize().width, height);
}

void cMacControl::Finish(cStandardControl& control, ControlRef& ref, View* view, EventHandlerProc proc,
                         const EventTypeSpec* types, Long count, const char* source, Long line) {
    if (!view) throw cZOVException("mControlRef is NULL", source, line);
    ref = ToControlRef(view);
    static const EventTypeSpec kDestruct{FOUR_CC("hiob"), 3};
    // The handler keeps the address of the reference, not its value, so that variable must stay in
    // place for as long as the view lives.
    InstallEventHandler(view->Target(), Forget, 1, &kDestruct, &ref, nullptr);
    if (proc) {
        const OSStatus st = InstallEventHandler(view->Target(), proc, count, types, &control, nullptr);
        if (st != noErr) throw cZOVException(source, line, st);
    }
    // Stored as a cPane pointer because PaneOfEvent casts the untyped reference back to exactly
    // that type.
    view->SetReference(static_cast<cPane*>(&control));
    view->SetVisible(false);
}

void cMacControl::Embed(const cPane& pane, ControlRef ref, const cPane* container) {
    View* view = ToPlatView(ref);
    if (!container) container = pane.GetSuperView();
    if (!view || !container) return;
    // A container whose root control is this very view is skipped, so a view is never added to
    // itself.
    if (View* root = ToPlatView(container->GetRootControlRef()); root && root != view) root->AddSubview(view);
}

void cMacControl::SetEnabled(ControlRef ref, bool enabled) {
    if (View* v = ToPlatView(ref)) {
        v->SetEnabled(enabled);
        v->SetNeedsDisplay();
    }
}

void cMacControl::SetVisible(ControlRef ref, bool visible) {
    if (View* v = ToPlatView(ref)) v->SetVisible(visible);
}

// Only the origin changes. The parent is redrawn because the area the view has left belongs to it.
void cMacControl::Move(const cPane& pane, ControlRef ref) {
    View* v = ToPlatView(ref);
    if (!v) return;
    const cPoint location = EmbedderLocation(pane);
    HIRect frame = v->Frame();
    frame.origin = {double(Cut16(location.x)), double(Cut16(location.y))};
    v->SetFrame(frame);
    if (v->Parent()) v->Parent()->SetNeedsDisplay();
}

void cMacControl::Resize(const cPane& pane, ControlRef ref, Long height) {
    View* v = ToPlatView(ref);
    if (!v) return;
    HIRect frame = v->Frame();
    frame.size = {double(pane.GetFrameSize().width), double(height)};
    v->SetFrame(frame);
    v->SetNeedsDisplay();
    if (v->Parent()) v->Parent()->SetNeedsDisplay();
}

void cMacControl::Invalidate(ControlRef ref) {
    if (View* v = ToPlatView(ref)) v->SetNeedsDisplay();
}

void cMacControl::Dispose(ControlRef& ref) {
    View* v = ToPlatView(ref);
    // Cleared before the deletion, so code reached while the view is being destroyed finds no
    // reference to it. The Forget handler then writes null once more, which changes nothing.
    ref = nullptr;
    delete v;
}

cPane* cMacControl::PaneOfEvent(EventRef e, void* self, bool ownPaneOnly, bool platformWindowOnly) {
    View* view = nullptr;
    if (e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), view) != noErr || !view) return nullptr;
    auto* pane = static_cast<cPane*>(view->Reference());
    // With ownPaneOnly the pane must also be the one the handler was installed for.
    if (!pane || (ownPaneOnly && pane != static_cast<cPane*>(self))) return nullptr;
    cWindow* window = pane->GetContainingWindow();
    if (!window) return nullptr;
    if (platformWindowOnly && !dynamic_cast<cMacWindowImp*>(window->GetWindowImp())) return nullptr;
    return pane;
}

bool cMacControl::FocusCheck(cStandardControl& control) {
    cWindow* window = control.GetContainingWindow();
    // A control in no window has no focus to fight over and passes the check.
    return !window || window->EnterFocusWithRestore(control.GetControlRef());
}

bool cMacControl::Send(cPane& pane, MessageID msg, void* data) {
    cWindow* window = pane.GetContainingWindow();
    return window && window->ProcessEvent(&pane, msg, pane.GetPaneID(), data);
}

bool cMacControl::ToPlatformText(const std::wstring& text, std::u16string& out) {
    // Half of a surrogate pair is refused, as is anything above the Unicode range: 0x1F600 passes,
    // a lone 0xD83D does not. On refusal the output is left untouched.
    const bool valid = std::all_of(text.begin(), text.end(), [](wchar_t c) {
        const auto cp = char32_t(c);
        return cp <= 0x10FFFF && !(cp >= 0xD800 && cp < 0xE000);
    });
    if (!valid) return false;
    out = ZOVNSStringAdditions::stringWithStdWString(text);
    return true;
}

std::u16string cMacControl::Title(const std::wstring& text, const char* message, const char* source,
                                  Long line) {
    std::u16string out;
    if (!ToPlatformText(text, out)) throw cZOVException(message, source, line);
    return out;
}

}  // namespace VADIZ
