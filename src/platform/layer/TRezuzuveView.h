// The only view of a hover box's window: paints the box through its monitor at 90 % over a
// clear ground and hands the monitor its clicks and cursor requests.
#pragma once

#include "platform/layer/TObject.h"

class IRezuzuveWindowHost;
class cRezuzuve;

class TRezuzuveView : public TXView {
public:
    static const char* TRezuzuveViewClassID();
    static bool RegisterClass();
    // A new view with its peer, or null.
    static TRezuzuveView* Create();
    // The host that makes the boxes' windows: borderless, above the others, never focused.
    static IRezuzuveWindowHost& WindowHost();

    cRezuzuve* managedRezuzuve() const { return mBox; }
    void setManagedRezuzuve(cRezuzuve* box) { mBox = box; }

    plat::OSStatus Draw(const plat::HIRect* shape, ZOV::DrawingContext* context) override;
    plat::OSStatus OnMouseMovedInOrOut(plat::EventHandlerCallRef callRef, TCarbonEvent& event,
                                       bool entered) override;
    plat::OSStatus OnClick(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::OSStatus OnSetCursor(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;

private:
    explicit TRezuzuveView(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);

    cRezuzuve* mBox = nullptr;
};
