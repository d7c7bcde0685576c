// The platform check box: a drawn check box showing the framework's value (on, mixed or off) and
// title; a hit and focus changes reach the framework as the generic pane messages. It never
// changes its value itself.
#pragma once

#include "platform/layer/cMacTwoStateControl.h"
#include "ui/control/cCheckBox.h"

namespace plat {
class CheckBoxView;
}

namespace VADIZ {

struct CheckBoxTexts {
    static constexpr const char* kSource = "UI/Framework/Mac/MacCheckBox";
    static constexpr const char* kTitleError = "Control Title CFString is NULL";
    static constexpr const char* kDescriptorError = "Descriptor CFString is NULL";
    static constexpr const char* kHandlerError = "cMacCheckBox::EventHandler: throw caught";
};

extern template class cMacTwoStateControl<cCheckBox, plat::CheckBoxView, CheckBoxTexts>;

class cMacCheckBox final : public cMacTwoStateControl<cCheckBox, plat::CheckBoxView, CheckBoxTexts> {};

}  // namespace VADIZ
