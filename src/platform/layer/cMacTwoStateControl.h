// What the platform check box and radio button share: a drawn two-state view showing the
// framework's value (on, mixed or off) and title; a hit and focus changes reach the framework as
// the generic pane messages. It never changes its value itself. Made for the two kinds only
// (cMacTwoStateControl.cpp instantiates them).
#pragma once

#include <string>

#include "platform/core/EventTarget.h"

namespace VADIZ {

// Base: the framework class; ViewT: the drawn view; Texts: the kind's source name and the texts
// of its errors (kSource, kTitleError, kDescriptorError, kHandlerError).
template <class Base, class ViewT, class Texts>
class cMacTwoStateControl : public Base {
public:
    ~cMacTwoStateControl() override;

    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;
    using Base::SetDescriptor;
    // Throws Texts::kDescriptorError for a text that cannot be shown.
    bool SetDescriptor(const std::wstring& text) override;
    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;

private:
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
};

}  // namespace VADIZ
