/*
 * Keeps a table of handlers keyed by event class and ID and runs the matching one, at once or
 * later from the event loop. A posted event waits in a queue while a carrier event goes to the
 * application target; each carrier that arrives takes one event from the front and dispatches it.
 * The command line is turned into events of the same form, so the same handlers can serve it.
 */
#include "platform/core/AppleEvents.h"

#include <cstring>
#include <deque>
#include <map>

#include "platform/core/EventLoop.h"

namespace plat {

namespace {

// The refcon is handed back to proc as it was given; nothing here frees it.
struct Installed {
    AEEventHandlerProc proc;
    void* refcon;
};

std::map<std::pair<ULong, ULong>, Installed>& Handlers() {
    static std::map<std::pair<ULong, ULong>, Installed> handlers;
    return handlers;
}

std::deque<AppleEvent>& PendingAppleEvents() {
    static std::deque<AppleEvent> pending;
    return pending;
}

// The queued carrier of a pending application event: 'eppc' 1 for the application target.
OSStatus RunPending(EventHandlerCallRef, EventRef, void*) {
    if (PendingAppleEvents().empty()) return noErr;
    AppleEvent event = PendingAppleEvents().front();
    // Taken off before it runs, so a handler that posts events or runs the loop itself does not
    // meet it again.
    PendingAppleEvents().pop_front();
    AEProcessAppleEvent(event);
    return noErr;
}

void InstallCarrier() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    const EventTypeSpec type{FOUR_CC("eppc"), 1};
    InstallEventHandler(GetApplicationEventTarget(), RunPending, 1, &type, nullptr, nullptr);
}

AppleEvent Make(ULong id, std::vector<std::string> files) {
    AppleEvent e;
    e.descriptorType = FOUR_CC("aevt");
    e.eventClass = FOUR_CC("aevt");
    e.eventID = id;
    AESetFiles(&e, std::move(files));
    return e;
}

}  // namespace

OSStatus AEInstallEventHandler(ULong eventClass, ULong eventID, AEEventHandlerProc proc, void* refcon) {
    if (!proc) return paramErr;
    // A second handler for the same pair replaces the first.
    Handlers()[{eventClass, eventID}] = Installed{proc, refcon};
    return noErr;
}

OSStatus AERemoveEventHandler(ULong eventClass, ULong eventID) {
    return Handlers().erase({eventClass, eventID}) ? OSStatus(noErr) : OSStatus(errAEHandlerNotFound);
}

OSStatus AEProcessAppleEvent(const AppleEvent& event, AEDesc* reply) {
    auto it = Handlers().find({event.eventClass, event.eventID});
    // The exact pair wins; a wildcard ID is tried next, within the same class only.
    if (it == Handlers().end()) it = Handlers().find({event.eventClass, typeWildCard});
    if (it == Handlers().end()) return errAEHandlerNotFound;
    // Stands in when the caller wants no reply, so the handler always gets a descriptor to write
    // to.
    AEDesc own;
    return it->second.proc(&event, reply ? reply : &own, it->second.refcon);
}

void AESetReplyStatus(AEDesc* reply, Long status) {
    if (!reply) return;
    // A record keeps its other keys; any other descriptor is overwritten whole.
    if (reply->isRecord) {
        AEDesc s = AELongDesc(status);
        AEPutKeyDesc(reply, keyDirectObject, &s);
        return;
    }
    *reply = AELongDesc(status);
}

Long AEReplyStatus(const AEDesc& reply, Long fallback) {
    const AEDesc* d = &reply;
    if (reply.isRecord) {
        d = nullptr;
        for (const AEKeyDesc& k : reply.items)
            if (k.descKey == keyDirectObject) d = &k.descContent;
        if (!d) return fallback;
    }
    // Type and size are both checked, so the copy below reads exactly four bytes.
    if (d->descriptorType != kReplyStatusType || d->data.size() != 4) return fallback;
    Long status;
    std::memcpy(&status, d->data.data(), 4);
    return status;
}

void PostAppleEvent(const AppleEvent& event) {
    // The handler must be in place and the event queued before the carrier is posted, or the
    // carrier finds nothing to do.
    InstallCarrier();
    PendingAppleEvents().push_back(event);
    EventHolder e(CreateEvent(FOUR_CC("eppc"), 1));
    PostEventToQueue(e.get(), GetApplicationEventTarget());
}

std::vector<AppleEvent> AppleEventsFromCommandLine(const std::vector<std::string>& arguments,
                                                   std::string* usageError) {
    std::vector<std::string> files;
    std::string output;
    bool printing = false, hasOutput = false, onlyFiles = false;
    // A refusal returns an empty list and a success exactly one event, so emptiness tells them
    // apart.
    auto refuse = [usageError](const std::string& why) {
        if (usageError) *usageError = why;
        return std::vector<AppleEvent>();
    };
    if (usageError) usageError->clear();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // A lone '-' counts as a file, and after '--' so does '-x'. Empty arguments are skipped.
        if (onlyFiles || a.empty() || a[0] != '-' || a == "-") {
            if (!a.empty()) files.push_back(a);
        } else if (a == "--") {
            onlyFiles = true;
        } else if (a == "--print") {
            printing = true;
        } else if (a == "--output" || a.rfind("--output=", 0) == 0) {
            if (a == "--output") {
                if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                    return refuse("option '--output' needs a file");
                output = arguments[++i];
            } else {
                // 9 is the length of '--output=', so '--output=a.pdf' leaves 'a.pdf'.
                output = a.substr(9);
                if (output.empty()) return refuse("option '--output' needs a file");
            }
            hasOutput = true;
        } else {
            return refuse("unknown option '" + a + "'");
        }
    }
    // Checked after the loop, so the options and files may come in any order.
    if (printing && files.empty()) return refuse("option '--print' needs a file");
    if (hasOutput && !printing) return refuse("option '--output' is only for '--print'");
    if (hasOutput && files.size() != 1) return refuse("option '--output' is for one file only");
    std::vector<AppleEvent> events;
    if (files.empty()) {
        events.push_back(Make(FOUR_CC("oapp"), {}));
    } else {
        events.push_back(Make(printing ? FOUR_CC("pdoc") : FOUR_CC("odoc"), std::move(files)));
        events.back().output = output;
    }
    return events;
}

AppleEvent MakeQuitEvent() { return Make(FOUR_CC("quit"), {}); }

}  // namespace plat
