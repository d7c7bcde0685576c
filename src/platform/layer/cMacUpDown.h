// The platform up-down: drawn little arrows in the theme's size at the pane's location. A click
// on an arrow reaches the framework as the generic click with the direction as data (1 up, 2
// down); its value is the drawn control's own, between 0 and 1.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/control/cUpDown.h"

namespace VADIZ {

class cMacUpDown : public cUpDown {
public:
    ~cMacUpDown() override;

    // Throws "aWindowRef is NULL" outside a window with a platform window.
    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;
    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;

private:
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
};

}  // namespace VADIZ
