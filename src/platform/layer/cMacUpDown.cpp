/*
 * Puts a pair of drawn arrows at the pane's location and reports clicks as a direction. Create
 * needs the platform window to exist, so the window's own Create has to run first; PostCreate then
 * embeds the view. Once made, the view holds the value, and the raw value methods use the base
 * class just until then. EventHandler sends focus changes and clicks to the framework as messages.
 */
#include "platform/layer/cMacUpDown.h"

#include <algorithm>
#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "platform/controls/LittleArrowsView.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacUpDownSource = "UI/Framework/Mac/MacUpDown";
const EventTypeSpec kMacUpDownEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 7}};

}  // namespace

cMacUpDown::~cMacUpDown() { cMacControl::Dispose(mControlRef); }

void cMacUpDown::Create() {
    if (mControlRef) return;
    cWindow* window = GetContainingWindow();
    if (!window || !window->GetWindowImp() || !window->GetWindowImp()->GetPlatformWindow())
        throw cZOVException("aWindowRef is NULL", kMacUpDownSource, 40);
    // Always the theme's size: the pane's own width and height are not used.
    cPoint location;
    // The location comes from cPane's own version of this method, named explicitly so that no
    // override is used.
    cPane::GetOSEmbedderFrameLocation(location);
    auto* view = new LittleArrowsView;
    view->SetFrame(
        cMacControl::Bounds(location, Long(LittleArrowsView::kWidth), Long(LittleArrowsView::kHeight)));
    view->SetValue(0);
    cMacControl::Finish(*this, mControlRef, view, EventHandler, kMacUpDownEvents,
                        Long(std::size(kMacUpDownEvents)), kMacUpDownSource, 52);
    // Finish comes first, since DisableSelf reaches the view through mControlRef.
    DisableSelf();
    cUpDown::Create();
}

void cMacUpDown::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cUpDown::PostCreate();
}

void cMacUpDown::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacUpDown::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacUpDown::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacUpDown::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacUpDown::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacUpDown::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

// With a view, 5 is stored as 1 and -3 as 0, and the base class is not told. Without one, the base
// class gets the value unclamped.
bool cMacUpDown::RawSetControlValue(Long value) {
    View* v = ToPlatView(mControlRef);
    if (!v) return cUpDown::RawSetControlValue(value);
    // The arrows' range is 0 to 1; the platform keeps a value inside its range.
    v->SetValue(std::clamp<Long>(value, 0, 1));
    return true;
}

Long cMacUpDown::RawGetControlValue() const {
    const View* v = ToPlatView(mControlRef);
    return v ? v->Value() : cUpDown::RawGetControlValue();
}

OSStatus cMacUpDown::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* control = static_cast<cMacUpDown*>(cMacControl::PaneOfEvent(e, self, true, false));
    if (!control) return CallNextEventHandler(call, e);
    try {
        if (e->Kind() == 7) {
            // The next handler has to run before the part is read, since the view's answer decides
            // between gained and lost focus.
            const OSStatus st = CallNextEventHandler(call, e);
            Int part = kControlNoPart;
            e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
            cMacControl::Send(*control, part != kControlNoPart ? kMsgGainFocus : kMsgLoseFocus, nullptr);
            return st;
        }
        Int part = kControlNoPart;
        e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        // A refused focus change ends the event before a direction is sent.
        if (!cMacControl::FocusCheck(*control)) return noErr;
        // The up button's part gives kUp; other parts, and an event that carries none, give kDown.
        // The message points at this local, so it is valid just during Send.
        Long direction = part == kControlUpButtonPart ? kUp : kDown;
        cMacControl::Send(*control, kMsgClick, &direction);
    } catch (...) {
        W_Bug("cMacUpDown::EventHandler: throw caught");
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

}  // namespace VADIZ
