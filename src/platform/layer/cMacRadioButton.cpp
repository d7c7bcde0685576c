#include "platform/layer/cMacRadioButton.h"

#include <algorithm>
#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "platform/controls/RadioButtonView.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kSource = "UI/Framework/Mac/MacRadioButton";
const EventTypeSpec kEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 7}};

}  // namespace

cMacRadioButton::~cMacRadioButton() { cMacControl::Dispose(mControlRef); }

void cMacRadioButton::Create() {
    if (mControlRef) return;
    auto* view = new RadioButtonView;
    view->SetFrame(cMacControl::Bounds(*this, mFrameSize.height));
    try {
        view->SetTitle(cMacControl::Title(mDescriptor, "Control Title CFString is NULL", kSource, 60));
    } catch (...) {
        delete view;
        throw;
    }
    // A value set before the control existed is shown; the framework toggles it, not the view.
    view->SetValue(std::max<Long>(0, TwoStateToPlatform(mControlValue)));
    cMacControl::Finish(*this, mControlRef, view, EventHandler, kEvents, Long(std::size(kEvents)), kSource,
                        70);
    DisableSelf();
    cRadioButton::Create();
}

void cMacRadioButton::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cRadioButton::PostCreate();
}

void cMacRadioButton::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacRadioButton::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacRadioButton::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacRadioButton::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacRadioButton::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacRadioButton::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

bool cMacRadioButton::SetDescriptor(const std::wstring& text) {
    if (View* v = ToPlatView(mControlRef))
        v->SetTitle(cMacControl::Title(text, "Radio Button Descriptor CFString is NULL", kSource, 95));
    return cRadioButton::SetDescriptor(text);
}

bool cMacRadioButton::RawSetControlValue(Long value) {
    View* v = ToPlatView(mControlRef);
    if (!v) return cRadioButton::RawSetControlValue(value);
    v->SetValue(TwoStateToPlatform(value));
    v->SetNeedsDisplay();
    return true;
}

Long cMacRadioButton::RawGetControlValue() const {
    const View* v = ToPlatView(mControlRef);
    return v ? TwoStateFromPlatform(v->Value()) : cRadioButton::RawGetControlValue();
}

OSStatus cMacRadioButton::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* control = static_cast<cMacRadioButton*>(cMacControl::PaneOfEvent(e, self, true, false));
    if (!control) return CallNextEventHandler(call, e);
    try {
        if (e->Kind() == 7) {
            // The view answers the part it focuses, the box itself (11); 0 means the focus left.
            const OSStatus st = CallNextEventHandler(call, e);
            Int part = 0;
            e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
            cMacControl::Send(*control, part == kControlCheckBoxPart ? kMsgGainFocus : kMsgLoseFocus,
                              nullptr);
            return st;
        }
        if (!cMacControl::FocusCheck(*control)) return noErr;
        cMacControl::Send(*control, kMsgClick, nullptr);
    } catch (...) {
        W_Bug("cMacRadioButton::EventHandler: throw caught");
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

}  // namespace VADIZ
