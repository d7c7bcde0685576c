#include "platform/core/HIObject.h"

#include <map>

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

}  // namespace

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
        view = new View;
        static const EventTypeSpec kTypes[] = {
            {FOUR_CC("hiob"), 1}, {FOUR_CC("hiob"), 2}, {FOUR_CC("hiob"), 3}, {FOUR_CC("hiob"), 5}};
        EventHandlerRef handler = nullptr;
        st = InstallEventHandler(view->Target(), c.handler, 4, kTypes, c.constructData, &handler);
        if (st == noErr) {
            EventHolder construct(CreateEvent(FOUR_CC("hiob"), 1));
            construct->Set(FOUR_CC("hioi"), FOUR_CC("hiob"), view);
            st = SendEventToEventTarget(construct.get(), view->Target());
            void* instance = nullptr;
            if (st == noErr && construct->Get(FOUR_CC("hioi"), FOUR_CC("void"), instance) == noErr &&
                instance) {
                SetEventHandlerUserData(handler, instance);
            } else {
                if (st == noErr) st = paramErr;
                // No instance: the destruct event has nothing to delete.
                RemoveEventHandler(handler);
            }
        }
        if (st == noErr) {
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
