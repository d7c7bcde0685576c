/*
 * Keeps registered classes in a map and makes views from them. HIObjectCreate chooses the kind of
 * view, installs the class's handler on its target, sends construct to obtain the instance, makes
 * that the handler's user data and then sends initialize. A class has to be registered before it
 * can be created. A failure once the view exists deletes the view and is told through the status.
 */
#include "platform/core/HIObject.h"

#include <map>

#include "platform/core/Toolbar.h"
#include "platform/core/View.h"

namespace plat {

namespace {

struct ClassRecord {
    std::string base;
    EventHandlerProc handler;
    void* constructData;
};

std::map<std::string, ClassRecord>& Classes() {
    static std::map<std::string, ClassRecord> classes;
    return classes;
}

// Whether the class descends from the toolbar item class, through any number of bases.
bool IsToolbarItemClass(const std::string& classID) {
    std::string id = classID;
    // The bound ends the walk when classes name each other as base: with two classes registered,
    // at most three identifiers are looked at.
    for (size_t depth = 0; depth <= Classes().size(); ++depth) {
        if (id == kHIToolbarItemClassID) return true;
        auto it = Classes().find(id);
        if (it == Classes().end()) return false;
        id = it->second.base;
    }
    return false;
}

}  // namespace

// The base is stored by name without a lookup, so it need not be registered. HIObjectCreate uses
// it only to recognise toolbar items; the base's handler is not installed.
OSStatus HIObjectRegisterSubclass(const std::string& classID, const std::string& baseClassID,
                                  EventHandlerProc handler, void* constructData) {
    if (classID.empty() || !handler) return paramErr;
    // hiObjectClassExistsErr
    if (Classes().count(classID)) return -22080;
    Classes()[classID] = ClassRecord{baseClassID, handler, constructData};
    return noErr;
}

bool HIObjectIsRegistered(const std::string& classID) { return Classes().count(classID) != 0; }

View* HIObjectCreate(const std::string& classID, EventRef initEvent, OSStatus* status) {
    auto it = Classes().find(classID);
    OSStatus st = paramErr;
    View* view = nullptr;
    if (it != Classes().end()) {
        const ClassRecord& c = it->second;
        // A toolbar item is a view of its own kind, so that the toolbar can hold and draw it.
        ToolbarItem* item = IsToolbarItemClass(classID) ? new ToolbarItem : nullptr;
        view = item ? item : new View;
        if (item && initEvent) item->TakeInitParameters(initEvent);
        static const EventTypeSpec kTypes[] = {
            {FOUR_CC("hiob"), 1}, {FOUR_CC("hiob"), 2}, {FOUR_CC("hiob"), 3}, {FOUR_CC("hiob"), 5}};
        EventHandlerRef handler = nullptr;
        st = InstallEventHandler(view->Target(), c.handler, 4, kTypes, c.constructData, &handler);
        if (st == noErr) {
            EventHolder construct(CreateEvent(FOUR_CC("hiob"), 1));
            construct->Set(FOUR_CC("hioi"), FOUR_CC("hiob"), view);
            st = SendEventToEventTarget(construct.get(), view->Target());
            void* instance = nullptr;
            // The event goes out with the view in 'hioi' and has to come back with a non-null
            // pointer of type 'void' there. A handler that answers noErr without storing one still
            // makes the creation fail with paramErr.
            if (st == noErr && construct->Get(FOUR_CC("hioi"), FOUR_CC("void"), instance) == noErr &&
                instance) {
                SetEventHandlerUserData(handler, instance);
                if (item) item->mClassHandler = handler;
            } else {
                if (st == noErr) st = paramErr;
                // No instance: the destruct event has nothing to delete.
                RemoveEventHandler(handler);
            }
        }
        if (st == noErr) {
            // The retain gives the holder a reference of its own to release, so the caller keeps
            // the one it had.
            EventHolder init(initEvent ? RetainEvent(initEvent) : CreateEvent(FOUR_CC("hiob"), 2));
            st = SendEventToEventTarget(init.get(), view->Target());
            // Nobody initialising is no failure.
            if (st == eventNotHandledErr) st = noErr;
        }
        if (st != noErr) {
            delete view;
            view = nullptr;
        }
    }
    if (status) *status = st;
    return view;
}

}  // namespace plat
