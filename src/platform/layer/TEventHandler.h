// An object that owns one installed event handler and receives every event registered for it
// through HandleEvent.
#pragma once

#include "platform/core/EventTarget.h"

class TCarbonEvent;

class TEventHandler {
public:
    TEventHandler() = default;
    // Removes the installed handler.
    virtual ~TEventHandler();
    TEventHandler(const TEventHandler&) = delete;
    TEventHandler& operator=(const TEventHandler&) = delete;

    virtual plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) = 0;
    virtual plat::EventTarget* GetEventTarget() = 0;

    // Installs the handler on the first call, with no event types.
    plat::EventHandlerRef GetEventHandler();
    plat::OSStatus RegisterForEvents(Long count, const plat::EventTypeSpec* types);
    plat::OSStatus UnregisterForEvents(Long count, const plat::EventTypeSpec* types);

private:
    static plat::OSStatus EventHandlerProc(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                           void* userData);
    plat::EventHandlerRef mHandler = nullptr;
};
