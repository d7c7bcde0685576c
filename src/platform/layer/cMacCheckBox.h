// The platform check box: a drawn check box showing the framework's value (on, mixed or off) and
// title; a hit and focus changes reach the framework as the generic pane messages. It never
// changes its value itself.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/control/cCheckBox.h"

namespace VADIZ {

class cMacCheckBox : public cCheckBox {
public:
    ~cMacCheckBox() override;

    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;
    using cPane::SetDescriptor;
    // Throws "Descriptor CFString is NULL" for a text that cannot be shown.
    bool SetDescriptor(const std::wstring& text) override;
    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;

private:
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
};

}  // namespace VADIZ
