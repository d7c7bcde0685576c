#include "platform/layer/TApplication.h"

#include "platform/core/EventLoop.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TNib.h"

using namespace plat;

namespace {
constexpr ULong C(const char (&s)[5]) { return FOUR_CC(s); }
// The required events: open, reopen (a later start without files), open and print documents,
// quit.
constexpr ULong kAppleEvents[] = {C("oapp"), C("rapp"), C("odoc"), C("pdoc"), C("quit")};
}  // namespace

TApplication::TApplication(const std::string& menuBarName, const std::string& nibName) {
    Init(menuBarName, nibName);
}

TApplication::~TApplication() {
    for (ULong id : kAppleEvents) AERemoveEventHandler(C("aevt"), id);
}

EventTarget* TApplication::GetEventTarget() { return GetApplicationEventTarget(); }

OSStatus TApplication::Init(const std::string& menuBarName, const std::string& nibName) {
    OSStatus result = noErr;
    for (ULong id : kAppleEvents) {
        OSStatus st = AEInstallEventHandler(C("aevt"), id, AppleEventEntryPoint, this);
        if (result == noErr) result = st;
    }
    const EventTypeSpec types[] = {{C("cmds"), 1}, {C("cmds"), 2}, {C("appl"), 1}, {C("appl"), 2}};
    OSStatus st = RegisterForEvents(4, types);
    if (result == noErr) result = st;
    if (st == noErr) {
        TNib nib;
        st = nib.Init(nibName, nullptr);
        if (st == noErr) st = nib.SetMenuBar(menuBarName);
        if (result == noErr) result = st;
    }
    return result;
}

void TApplication::Run() { RunApplicationEventLoop(); }

OSStatus TApplication::UpdateCommandStatus(EventHandlerCallRef, const HICommandExtended&) {
    return eventNotHandledErr;
}
OSStatus TApplication::HandleCommand(EventHandlerCallRef, const HICommandExtended&) {
    return eventNotHandledErr;
}
OSStatus TApplication::HandleAppleEvent(const AppleEvent&, AEDesc*) { return noErr; }

OSStatus TApplication::HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    if (cls == C("appl") && (kind == 1 || kind == 2)) {
        OSStatus st = CallNextEventHandler(callRef, event.GetEventRef());
        if (kind == 1)
            Activated();
        else
            Deactivated();
        return st;
    }
    if (cls == C("cmds")) {
        HICommandExtended command;
        if (event.GetParameter(C("----"), command) != noErr) return eventNotHandledErr;
        if (kind == 2) return UpdateCommandStatus(callRef, command);
        if (kind == 1) return HandleCommand(callRef, command);
    }
    return eventNotHandledErr;
}

OSStatus TApplication::AppleEventEntryPoint(const AppleEvent* event, AEDesc* reply, void* refcon) {
    if (!event || !refcon) return noErr;
    return Int(static_cast<TApplication*>(refcon)->HandleAppleEvent(*event, reply));
}
