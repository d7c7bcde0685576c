// Event targets and their handler chains. The handlers of a target run newest first; one that
// answers -9874 (not handled) lets the next run, then the target's standard behaviour, then,
// for routed events, the parent target. A handler may run the rest of the chain itself with
// CallNextEventHandler.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"

namespace plat {

class EventTarget;
struct HandlerCall;
struct InstalledHandler;
using EventHandlerCallRef = HandlerCall*;
using EventHandlerRef = InstalledHandler*;
using EventHandlerProc = OSStatus (*)(EventHandlerCallRef, EventRef, void* userData);

class EventTarget {
public:
    explicit EventTarget(EventTarget* parent = nullptr);
    // Removes the handlers still installed; a dispatch in progress stops at this target.
    ~EventTarget();
    EventTarget(const EventTarget&) = delete;
    EventTarget& operator=(const EventTarget&) = delete;

    EventTarget* Parent() const { return mParent; }
    void SetParent(EventTarget* parent) { mParent = parent; }
    // What the platform does when every handler passed; -9874 when it does nothing.
    void SetStandardHandler(std::function<OSStatus(EventRef)> standard) { mStandard = std::move(standard); }
    const std::function<OSStatus(EventRef)>& StandardHandler() const { return mStandard; }
    // False once the target is destroyed; dispatches keep a copy to stop in time.
    const std::shared_ptr<bool>& AliveFlag() const { return mAlive; }
    // Installed handlers, newest first.
    size_t HandlerCount() const;

private:
    friend struct HandlerCall;
    friend OSStatus InstallEventHandler(EventTarget*, EventHandlerProc, Long, const EventTypeSpec*, void*,
                                        EventHandlerRef*);
    friend OSStatus RemoveEventHandler(EventHandlerRef);
    friend OSStatus DispatchToTarget(EventRef, EventTarget*, bool);
    friend OSStatus CallNextEventHandler(EventHandlerCallRef, EventRef);

    EventTarget* mParent;
    std::function<OSStatus(EventRef)> mStandard;
    std::vector<std::shared_ptr<InstalledHandler>> mHandlers;
    std::shared_ptr<bool> mAlive;
};

OSStatus InstallEventHandler(EventTarget* target, EventHandlerProc proc, Long count,
                             const EventTypeSpec* types, void* userData, EventHandlerRef* out);
OSStatus AddEventTypesToHandler(EventHandlerRef handler, Long count, const EventTypeSpec* types);
OSStatus RemoveEventTypesFromHandler(EventHandlerRef handler, Long count, const EventTypeSpec* types);
OSStatus RemoveEventHandler(EventHandlerRef handler);
// The user data later calls of the handler get.
OSStatus SetEventHandlerUserData(EventHandlerRef handler, void* userData);
// Runs the rest of the chain of the call (later handlers, the standard behaviour and, for a
// routed event, the parents) once, and answers its status.
OSStatus CallNextEventHandler(EventHandlerCallRef call, EventRef event);
// Synchronous: the target's chain, its standard behaviour, and nothing above it.
OSStatus SendEventToEventTarget(EventRef event, EventTarget* target);
// The same, then the parents while the answer is -9874 (how input and commands travel).
OSStatus DispatchToTarget(EventRef event, EventTarget* target, bool routed);

}  // namespace plat
