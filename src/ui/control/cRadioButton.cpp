#include "ui/control/cRadioButton.h"

#include "core/log/W_Bug.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cRadioButton::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cRadioButton::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateRadioButtonControl();
}

bool cRadioButton::SetControlValue(Long value) { return SetTwoStateValue(*this, value); }

Long cRadioButton::GetControlValue() const { return GetTwoStateValue(*this); }

void cRadioButton::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                                   bool inside) const {
    AddButtonGuides(*this, widget, other, guides, inside);
}

bool cRadioButton::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgClick:
        // A radio button does not turn itself on.
        msg = kMsgRadioButtonClick;
        break;
    case kMsgSetup:
        msg = kMsgRadioButtonSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgRadioButtonGainFocus;
        break;
    case kMsgLoseFocus:
        msg = kMsgRadioButtonLoseFocus;
        break;
    default:
        break;
    }
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
