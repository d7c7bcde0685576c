// The platform radio button: a drawn radio button showing the framework's value (on, mixed or
// off) and title; a hit and focus changes reach the framework as the generic pane messages. It
// never changes its value itself: the control group sets it.
#pragma once

#include "platform/layer/cMacTwoStateControl.h"
#include "ui/control/cRadioButton.h"

namespace plat {
class RadioButtonView;
}

namespace VADIZ {

struct RadioButtonTexts {
    static constexpr const char* kSource = "UI/Framework/Mac/MacRadioButton";
    static constexpr const char* kTitleError = "Control Title CFString is NULL";
    static constexpr const char* kDescriptorError = "Radio Button Descriptor CFString is NULL";
    static constexpr const char* kHandlerError = "cMacRadioButton::EventHandler: throw caught";
};

extern template class cMacTwoStateControl<cRadioButton, plat::RadioButtonView, RadioButtonTexts>;

class cMacRadioButton final
    : public cMacTwoStateControl<cRadioButton, plat::RadioButtonView, RadioButtonTexts> {};

}  // namespace VADIZ
