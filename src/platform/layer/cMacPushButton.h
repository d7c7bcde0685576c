// The platform push button: a drawn plain, round (help) or bevel button (stay-down, flat or
// with an icon), its window's default or cancel button as the layout says; hits and focus
// changes reach the framework as the generic pane messages.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/control/cPushButton.h"

namespace ZOV {
class cImage;
}

namespace VADIZ {

class cMacPushButton : public cPushButton {
public:
    // The icon id of the help button's icon among the program's icons.
    static constexpr Long kHelpIconID = 32000;

    ~cMacPushButton() override;

    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;
    using cPane::SetDescriptor;
    // A text that cannot be shown leaves the title as it was; the descriptor is always stored.
    bool SetDescriptor(const std::wstring& text) override;
    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;
    // The button's top-left corner on the screen.
    void GetScreenFrameLocation(cPoint& p) const override;

    // The platform graphic alignment of an icon aligned so (1 left/top, 2 centre, 3 right/bottom).
    static Int IconAlignment(Long horizontal, Long vertical);
    // A new reference to the icon of that id: the one registered with the drawing layer, else
    // the program's icon resource of the id's low 16 bits; null when there is neither.
    static ZOV::cImage* LoadIcon(Long iconID);

private:
    static plat::OSStatus EventHandler(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
    // Clicks on it are reported without moving the focus first.
    bool IsFocusExempt() const;
};

}  // namespace VADIZ
