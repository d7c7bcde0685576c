// The platform tab control: a drawn strip with one tab per page the controller accepts, on the
// side the layout names. The pages' controls are embedded in it and placed from its top-left
// corner; a click on a tab reaches the framework with the tab's number.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/control/cTab.h"

namespace VADIZ {

class cMacTab : public cTab {
public:
    ~cMacTab() override;

    // The set of tabs is fixed here: pages added later get none.
    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;
    // False without a control; otherwise the page switch, after which the control holding the
    // keyboard focus is redrawn.
    bool SetControlValue(Long value) override;
    bool RawSetControlValue(Long value) override;
    // Takes the focus again even when it has it, so that its ring is redrawn.
    void GainFocusSelf() override;
    // Always (0, 0): the pages' controls are placed from the tab's corner.
    void GetOSEmbedderFrameLocation(cPoint& p) const override;
    ControlRef GetRootControlRef() const override;

    // The platform side of a direction: 1 left (west), 2 top (north), 4 bottom (south), any
    // other the right (east).
    static Int PlatformDirection(Long direction);

private:
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
};

}  // namespace VADIZ
