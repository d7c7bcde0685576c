#include "platform/layer/TCarbonEvent.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"

using namespace plat;

TCarbonEvent::TCarbonEvent(ULong eventClass, ULong eventKind) : mEvent(CreateEvent(eventClass, eventKind)) {}

TCarbonEvent::TCarbonEvent(EventRef event) : mEvent(RetainEvent(event)) {}

TCarbonEvent::~TCarbonEvent() { ReleaseEvent(mEvent); }

OSStatus TCarbonEvent::SetParameter(ULong name, ULong type, size_t size, const void* data) {
    return mEvent->SetParameter(name, type, size, data);
}

OSStatus TCarbonEvent::GetParameter(ULong name, ULong type, size_t size, void* data) const {
    return mEvent->GetParameter(name, type, size, nullptr, nullptr, data);
}

OSStatus TCarbonEvent::GetParameterSize(ULong name, size_t* outSize) const {
    return mEvent->GetParameter(name, FOUR_CC("****"), 0, nullptr, outSize, nullptr);
}

OSStatus TCarbonEvent::SetParameter(ULong name, bool value) {
    const unsigned char b = value ? 1 : 0;
    return mEvent->Set(name, FOUR_CC("bool"), b);
}
OSStatus TCarbonEvent::SetParameter(ULong name, unsigned char value) {
    const unsigned char b = value ? 1 : 0;
    return mEvent->Set(name, FOUR_CC("bool"), b);
}
OSStatus TCarbonEvent::GetParameter(ULong name, bool& value) const {
    unsigned char b = 0;
    OSStatus st = mEvent->Get(name, FOUR_CC("bool"), b);
    if (st == noErr) value = b != 0;
    return st;
}
OSStatus TCarbonEvent::SetParameter(ULong name, const Point& value) {
    return mEvent->Set(name, FOUR_CC("QDpt"), value);
}
OSStatus TCarbonEvent::GetParameter(ULong name, Point& value) const {
    return mEvent->Get(name, FOUR_CC("QDpt"), value);
}
OSStatus TCarbonEvent::SetParameter(ULong name, const HIPoint& value) {
    return mEvent->Set(name, FOUR_CC("hipt"), value);
}
OSStatus TCarbonEvent::GetParameter(ULong name, HIPoint& value) const {
    return mEvent->Get(name, FOUR_CC("hipt"), value);
}
OSStatus TCarbonEvent::SetParameter(ULong name, const Rect& value) {
    return mEvent->Set(name, FOUR_CC("qdrt"), value);
}
OSStatus TCarbonEvent::SetParameter(ULong name, const HIRect& value) {
    return mEvent->Set(name, FOUR_CC("hirc"), value);
}
OSStatus TCarbonEvent::GetParameter(ULong name, HIRect& value) const {
    return mEvent->Get(name, FOUR_CC("hirc"), value);
}
OSStatus TCarbonEvent::SetParameter(ULong name, const HISize& value) {
    return mEvent->Set(name, FOUR_CC("hisz"), value);
}
OSStatus TCarbonEvent::GetParameter(ULong name, Window*& value) const {
    return mEvent->Get(name, FOUR_CC("wind"), value);
}
OSStatus TCarbonEvent::SetParameter(ULong name, View* control) {
    return mEvent->Set(name, FOUR_CC("ctrl"), control);
}
OSStatus TCarbonEvent::GetParameter(ULong name, View*& control) const {
    return mEvent->Get(name, FOUR_CC("ctrl"), control);
}
OSStatus TCarbonEvent::GetParameter(ULong name, Menu*& value) const {
    return mEvent->Get(name, FOUR_CC("menu"), value);
}
OSStatus TCarbonEvent::GetParameter(ULong name, void*& drag) const {
    return mEvent->Get(name, FOUR_CC("drag"), drag);
}
OSStatus TCarbonEvent::SetParameter(ULong name, ULong value) {
    return mEvent->Set(name, FOUR_CC("magn"), value);
}
OSStatus TCarbonEvent::GetParameter(ULong name, ULong& value) const {
    return mEvent->Get(name, FOUR_CC("magn"), value);
}
OSStatus TCarbonEvent::GetParameter(ULong name, HICommandExtended& value) const {
    return mEvent->Get(name, FOUR_CC("hcmd"), value);
}
OSStatus TCarbonEvent::SetParameter(ULong name, Int part) { return mEvent->Set(name, FOUR_CC("cprt"), part); }
OSStatus TCarbonEvent::GetParameter(ULong name, IPasteboard*& value) const {
    return mEvent->Get(name, FOUR_CC("pbrd"), value);
}

OSStatus TCarbonEvent::GetParameter(ULong name, CFArray*& value) const {
    return mEvent->Get(name, FOUR_CC("cfma"), value);
}

OSStatus TCarbonEvent::SendToTarget(EventTarget* target) {
    return SendEventToEventTarget(mEvent, target ? target : GetApplicationEventTarget());
}
