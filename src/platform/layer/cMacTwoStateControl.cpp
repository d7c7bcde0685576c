/*
 * Wraps one drawn two-state view for either framework class, with the value kept in the view once
 * it exists. Create builds the view from the title and value set earlier, and PostCreate embeds
 * it. RawSetControlValue and RawGetControlValue convert between framework and platform values and
 * fall back to the base class while mControlRef is null. EventHandler turns hits and focus events
 * into pane messages, leaving it to the framework to change the value.
 */
#include "platform/layer/cMacTwoStateControl.h"

#include <algorithm>
#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "platform/controls/CheckBoxView.h"
#include "platform/controls/RadioButtonView.h"
#include "platform/layer/cMacCheckBox.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacRadioButton.h"
#include "platform/layer/cMacWindowImp.h"

using namespace plat;

namespace VADIZ {

namespace {

const EventTypeSpec kMacTwoStateControlEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 7}};

}  // namespace

template <class B, class V, class T>
cMacTwoStateControl<B, V, T>::~cMacTwoStateControl() {
    // The this-> is needed throughout: the base class depends on a template parameter, so its
    // members are not found by their bare names.
    cMacControl::Dispose(this->mControlRef);
}

// A second call does nothing. A converted value below 0 is raised to 0 before the view gets it, so
// -1 is shown as 0.
template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::Create() {
    if (this->mControlRef) return;
    auto* view = new V;
    view->SetFrame(cMacControl::Bounds(*this, this->mFrameSize.height));
    try {
        // The view still belongs to this method here, so a title that throws must delete it before
        // the error goes on.
        view->SetTitle(cMacControl::Title(this->mDescriptor, T::kTitleError, T::kSource, 60));
    } catch (...) {
        delete view;
        throw;
    }
    // A value set before the control existed is shown; the framework toggles it, not the view.
    view->SetValue(std::max<Long>(0, B::TwoStateToPlatform(this->mControlValue)));
    cMacControl::Finish(*this, this->mControlRef, view, EventHandler, kMacTwoStateControlEvents,
                        Long(std::size(kMacTwoStateControlEvents)), T::kSource, 70);
    DisableSelf();
    B::Create();
}

template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::PostCreate() {
    cMacControl::Embed(*this, this->mControlRef);
    B::PostCreate();
}

template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::EnableSelf() {
    cMacControl::SetEnabled(this->mControlRef, true);
}
template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::DisableSelf() {
    cMacControl::SetEnabled(this->mControlRef, false);
}
template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::ShowSelf() {
    cMacControl::SetVisible(this->mControlRef, true);
}
template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::HideSelf() {
    cMacControl::SetVisible(this->mControlRef, false);
}
template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::MoveSelf(Long, Long) {
    cMacControl::Move(*this, this->mControlRef);
}
template <class B, class V, class T>
void cMacTwoStateControl<B, V, T>::InvalidateSelf() {
    cMacControl::Invalidate(this->mControlRef);
}

// The view's title is set first, so a text that throws leaves the base class's text unchanged.
// Before Create just the base class is told, and Create later reads mDescriptor.
template <class B, class V, class T>
bool cMacTwoStateControl<B, V, T>::SetDescriptor(const std::wstring& text) {
    if (View* v = ToPlatView(this->mControlRef))
        v->SetTitle(cMacControl::Title(text, T::kDescriptorError, T::kSource, 95));
    return B::SetDescriptor(text);
}

template <class B, class V, class T>
bool cMacTwoStateControl<B, V, T>::RawSetControlValue(Long value) {
    View* v = ToPlatView(this->mControlRef);
    if (!v) return B::RawSetControlValue(value);
    // With a view the base class is not called: the view holds the value, and RawGetControlValue
    // reads it back from there.
    v->SetValue(B::TwoStateToPlatform(value));
    v->SetNeedsDisplay();
    return true;
}

template <class B, class V, class T>
Long cMacTwoStateControl<B, V, T>::RawGetControlValue() const {
    const View* v = ToPlatView(this->mControlRef);
    return v ? B::TwoStateFromPlatform(v->Value()) : B::RawGetControlValue();
}

template <class B, class V, class T>
OSStatus cMacTwoStateControl<B, V, T>::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* control = static_cast<cMacTwoStateControl*>(cMacControl::PaneOfEvent(e, self, true, false));
    if (!control) return CallNextEventHandler(call, e);
    try {
        // For a focus event the next handler runs first, because the part is read from the event
        // after the view has answered. A missing part stays 0 and counts as lost focus.
        if (e->Kind() == 7) {
            // The view answers the part it focuses, the box itself (11); 0 means the focus left.
            const OSStatus st = CallNextEventHandler(call, e);
            Int part = 0;
            e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
            cMacControl::Send(*control, part == kControlCheckBoxPart ? kMsgGainFocus : kMsgLoseFocus,
                              nullptr);
            return st;
        }
        // The check comes before the click message, so a field that refuses to give up the focus
        // keeps the value from changing.
        if (!cMacControl::FocusCheck(*control)) return noErr;
        cMacControl::Send(*control, kMsgClick, nullptr);
    } catch (...) {
        W_Bug(T::kHandlerError);
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

// The member definitions live in this file, so another kind would fail to link until it is
// instantiated here too.
template class cMacTwoStateControl<cCheckBox, CheckBoxView, CheckBoxTexts>;
template class cMacTwoStateControl<cRadioButton, RadioButtonView, RadioButtonTexts>;

}  // namespace VADIZ
