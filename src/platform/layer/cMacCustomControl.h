// The platform side of a custom control: a user pane that the dialog controller draws, with an
// optional bevel frame and a focus ring; its clicks, keys (the space bar acting as a click) and
// focus changes reach the framework as pane messages.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/control/cCustomControl.h"

namespace VADIZ {

class cMacCustomControl : public cCustomControl {
public:
    ~cMacCustomControl() override;

    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void ResizeSelf(Long, Long) override;
    void InvalidateSelf() override;
    // The pane's own test, and the user pane is active.
    bool IsEnabled() const override;
    // A small bevel filling the area; while enabled, a white inside 4 points in.
    void DrawFrame(cDrawInfo& info) override;

private:
    static plat::OSStatus ControlHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
    static plat::OSStatus KeyHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
    plat::OSStatus HandleControlEvent(plat::EventRef event);
    plat::OSStatus HandleKey(plat::EventRef event);
};

}  // namespace VADIZ
