/*
 * Maps the general control messages to the check box's own and changes the state on a click. The
 * value is turned before the click is passed on, so a listener already reads the new state.
 */
#include "ui/control/cCheckBox.h"

#include "core/log/W_Bug.h"
#include "ui/pane/cWidget.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cCheckBox::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cCheckBox::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateCheckBoxControl();
}

// This class has no field for the value; reading and writing both go through the shared two-state
// helpers.
bool cCheckBox::SetControlValue(Long value) { return SetTwoStateValue(*this, value); }

Long cCheckBox::GetControlValue() const { return GetTwoStateValue(*this); }

void cCheckBox::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                                bool inside) const {
    AddButtonGuides(*this, widget, other, guides, inside);
}

bool cCheckBox::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgClick:
        // The framework turns the box, never the platform control: a mixed box turns on.
        SetControlValue(ToggledTwoState(GetControlValue()));
        msg = kMsgCheckBoxClick;
        break;
    case kMsgSetup:
        msg = kMsgCheckBoxSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgCheckBoxGainFocus;
        break;
    case kMsgLoseFocus:
        msg = kMsgCheckBoxLoseFocus;
        break;
    default:
        break;
    }
    // Names cView's version directly, so an override in a class between is passed over. Source, id
    // and data travel unchanged.
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
