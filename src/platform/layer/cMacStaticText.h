// The platform label: a drawn static text in the small system font whatever its font format
// says, justified by the format's alignment; clicks and double clicks reach the framework as
// the generic pane messages.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/control/cStaticText.h"

namespace VADIZ {

class cMacStaticText : public cStaticText {
public:
    ~cMacStaticText() override;

    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void ResizeSelf(Long, Long) override;
    void InvalidateSelf() override;
    using cPane::SetDescriptor;
    // A text that cannot be shown leaves the label; the pane is invalidated and the
    // descriptor stored in every case.
    bool SetDescriptor(const std::wstring& text) override;

    // The platform justification of a format's alignment: 2 centre, 3 right, anything else
    // the default, flush left.
    static Int Justification(Long alignment);

private:
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
};

}  // namespace VADIZ
