#include "platform/layer/TEventHandler.h"

#include "platform/layer/TCarbonEvent.h"

using namespace plat;

TEventHandler::~TEventHandler() {
    if (mHandler) RemoveEventHandler(mHandler);
}

EventHandlerRef TEventHandler::GetEventHandler() {
    if (!mHandler) {
        EventTarget* target = GetEventTarget();
        if (target) InstallEventHandler(target, EventHandlerProc, 0, nullptr, this, &mHandler);
    }
    return mHandler;
}

OSStatus TEventHandler::RegisterForEvents(Long count, const EventTypeSpec* types) {
    EventHandlerRef h = GetEventHandler();
    return h ? AddEventTypesToHandler(h, count, types) : paramErr;
}

OSStatus TEventHandler::UnregisterForEvents(Long count, const EventTypeSpec* types) {
    EventHandlerRef h = GetEventHandler();
    return h ? RemoveEventTypesFromHandler(h, count, types) : paramErr;
}

OSStatus TEventHandler::EventHandlerProc(EventHandlerCallRef callRef, EventRef event, void* userData) {
    TCarbonEvent wrapped(event);
    return static_cast<TEventHandler*>(userData)->HandleEvent(callRef, wrapped);
}
