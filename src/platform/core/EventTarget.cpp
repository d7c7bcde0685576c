/*
 * Installs handlers on targets and walks events through them. DispatchToTarget copies the target's
 * handler list into a HandlerCall, RunFrom offers the event to the handlers that want it, and
 * AfterHandlers turns to the standard handler and, for routed events, starts a new dispatch at the
 * parent. Handlers are shared between the target's list and the calls in progress, so one may
 * remove itself or destroy the target while it runs. The removed flag and the alive flag tell the
 * walk about that.
 */
#include "platform/core/EventTarget.h"

#include <algorithm>
#include <set>

namespace plat {

struct InstalledHandler {
    EventTarget* target;
    EventHandlerProc proc;
    void* userData;
    std::vector<EventTypeSpec> types;
    bool removed = false;

    bool Wants(const Event& e) const {
        return !removed && std::any_of(types.begin(), types.end(), [&](const EventTypeSpec& t) {
            return t.eventClass == e.Class() && t.eventKind == e.Kind();
        });
    }
};

// One position in a walk. The chain is a copy, so a handler installed during the dispatch is not
// run by it, while one removed meanwhile is skipped through its flag.
struct HandlerCall {
    EventTarget* target;
    std::shared_ptr<bool> alive;
    std::vector<std::shared_ptr<InstalledHandler>> chain;
    size_t next;
    bool routed;
    bool ranNext = false;
    OSStatus nextStatus = eventNotHandledErr;
};

namespace {

// Handlers still installed; a reference kept by an object that outlived its target is
// recognised as gone. Never destroyed: targets that are statics themselves (the application's)
// are destroyed at exit after it would be, and erase their handlers from it.
std::set<const InstalledHandler*>& Live() {
    static auto* live = new std::set<const InstalledHandler*>;
    return *live;
}

// Searches the set by pointer value before reading the handler, so a reference to a freed one is
// refused without touching its memory.
bool IsLive(EventHandlerRef h) { return h && Live().count(h) && !h->removed; }

OSStatus RunFrom(EventRef event, HandlerCall& call);

OSStatus AfterHandlers(EventRef event, HandlerCall& call) {
    if (!*call.alive) return eventNotHandledErr;
    EventTarget* target = call.target;
    OSStatus status = eventNotHandledErr;
    if (target->StandardHandler()) {
        // Called through a copy, because the standard handler may replace the stored function or
        // destroy the target while it runs.
        auto standard = target->StandardHandler();
        status = standard(event);
    }
    // The alive flag has to be tested before the parent is asked for: the standard handler may
    // have destroyed the target.
    if (status != eventNotHandledErr || !call.routed || !*call.alive || !target->Parent()) return status;
    return DispatchToTarget(event, target->Parent(), true);
}

OSStatus RunFrom(EventRef event, HandlerCall& call) {
    for (size_t i = call.next; i < call.chain.size(); ++i) {
        if (!*call.alive) return eventNotHandledErr;
        InstalledHandler& h = *call.chain[i];
        if (!h.Wants(*event)) continue;
        // The handler gets a call that starts behind itself: the one at index 0 receives next = 1,
        // so CallNextEventHandler goes on from index 1.
        HandlerCall inner{call.target, call.alive, call.chain, i + 1, call.routed};
        OSStatus status = h.proc(&inner, event, h.userData);
        // A handler that ran the rest itself has answered for all of it.
        if (inner.ranNext) return status == eventNotHandledErr ? inner.nextStatus : status;
        if (status != eventNotHandledErr) return status;
    }
    return AfterHandlers(event, call);
}

}  // namespace

EventTarget::EventTarget(EventTarget* parent) : mParent(parent), mAlive(std::make_shared<bool>(true)) {}

EventTarget::~EventTarget() {
    *mAlive = false;
    // A dispatch in progress may still hold these handlers, so they are marked as removed besides
    // leaving the live set.
    for (auto& h : mHandlers) {
        h->removed = true;
        Live().erase(h.get());
    }
}

size_t EventTarget::HandlerCount() const {
    return size_t(std::count_if(mHandlers.begin(), mHandlers.end(), [](auto& h) { return !h->removed; }));
}

OSStatus InstallEventHandler(EventTarget* target, EventHandlerProc proc, Long count,
                             const EventTypeSpec* types, void* userData, EventHandlerRef* out) {
    // A count of 0 is allowed with null types; such a handler matches nothing until
    // AddEventTypesToHandler gives it a type.
    if (!target || !proc || count < 0 || (count && !types)) return paramErr;
    auto h = std::make_shared<InstalledHandler>(InstalledHandler{target, proc, userData, {}});
    h->types.assign(types, types + count);
    target->mHandlers.insert(target->mHandlers.begin(), h);
    Live().insert(h.get());
    if (out) *out = h.get();
    return noErr;
}

OSStatus AddEventTypesToHandler(EventHandlerRef handler, Long count, const EventTypeSpec* types) {
    if (!IsLive(handler) || count < 0 || (count && !types)) return paramErr;
    for (Long i = 0; i < count; ++i) {
        const EventTypeSpec& t = types[i];
        auto same = [&](const EventTypeSpec& o) {
            return o.eventClass == t.eventClass && o.eventKind == t.eventKind;
        };
        if (std::none_of(handler->types.begin(), handler->types.end(), same)) handler->types.push_back(t);
    }
    return noErr;
}

OSStatus RemoveEventTypesFromHandler(EventHandlerRef handler, Long count, const EventTypeSpec* types) {
    if (!IsLive(handler) || count < 0 || (count && !types)) return paramErr;
    for (Long i = 0; i < count; ++i) {
        const EventTypeSpec& t = types[i];
        std::erase_if(handler->types, [&](const EventTypeSpec& o) {
            return o.eventClass == t.eventClass && o.eventKind == t.eventKind;
        });
    }
    return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef handler) {
    if (!IsLive(handler)) return paramErr;
    handler->removed = true;
    Live().erase(handler);
    auto& list = handler->target->mHandlers;
    // This may drop the last reference and free the handler, so nothing may read it afterwards.
    std::erase_if(list, [&](auto& h) { return h.get() == handler; });
    return noErr;
}

OSStatus SetEventHandlerUserData(EventHandlerRef handler, void* userData) {
    if (!IsLive(handler)) return paramErr;
    handler->userData = userData;
    return noErr;
}

OSStatus CallNextEventHandler(EventHandlerCallRef call, EventRef event) {
    if (!call || !event) return paramErr;
    if (call->ranNext) return call->nextStatus;
    // Marked before the run, so that a nested use of the same call gets the stored status, still
    // -9874 at that point, instead of starting the rest again.
    call->ranNext = true;
    call->nextStatus = RunFrom(event, *call);
    return call->nextStatus;
}

OSStatus DispatchToTarget(EventRef event, EventTarget* target, bool routed) {
    if (!event || !target) return paramErr;
    HandlerCall call{target, target->mAlive, target->mHandlers, 0, routed};
    return RunFrom(event, call);
}

OSStatus SendEventToEventTarget(EventRef event, EventTarget* target) {
    return DispatchToTarget(event, target, false);
}

}  // namespace plat
