// The application object's base: application and command events, and the start's application
// events, through virtual operations; Run runs the application event loop.
#pragma once

#include <string>

#include "platform/core/AppleEvents.h"
#include "platform/core/Menu.h"
#include "platform/layer/TEventHandler.h"

class TApplication : public TEventHandler {
public:
    // Runs Init; its result is ignored (the application then runs without what failed).
    TApplication(const std::string& menuBarName, const std::string& nibName);
    ~TApplication() override;

    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::EventTarget* GetEventTarget() override;
    virtual void Run();
    virtual void Activated() {}
    virtual void Deactivated() {}
    virtual plat::OSStatus UpdateCommandStatus(plat::EventHandlerCallRef callRef,
                                               const plat::HICommandExtended& command);
    virtual plat::OSStatus HandleCommand(plat::EventHandlerCallRef callRef,
                                         const plat::HICommandExtended& command);
    virtual plat::OSStatus HandleAppleEvent(const plat::AppleEvent& event, plat::AEDesc* reply);

    plat::OSStatus Init(const std::string& menuBarName, const std::string& nibName);
    static plat::OSStatus AppleEventEntryPoint(const plat::AppleEvent* event, plat::AEDesc* reply,
                                               void* refcon);
};
