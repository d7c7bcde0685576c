/*
 * Keeps event parameters as typed copies of bytes and manages the lifetime of events by counting
 * references. SetParameter copies the caller's bytes in, and GetParameter copies them out only
 * when the name, the type and the buffer size fit. CreateEvent hands its caller the first
 * reference, and the Release that brings the count to zero deletes the event.
 */
#include "platform/core/Event.h"

#include <cstring>

#include "platform/core/EventLoop.h"

namespace plat {

Event::Event(ULong eventClass, ULong eventKind, double time)
    : mClass(eventClass), mKind(eventKind), mTime(time) {}

OSStatus Event::SetParameter(ULong name, ULong type, size_t size, const void* data) {
    if (size && !data) return paramErr;
    Param& p = mParams[name];
    p.type = type;
    const char* bytes = static_cast<const char*>(data);
    p.bytes.assign(bytes, bytes + size);
    return noErr;
}

OSStatus Event::GetParameter(ULong name, ULong type, size_t bufferSize, ULong* outType, size_t* outSize,
                             void* data) const {
    auto it = mParams.find(name);
    if (it == mParams.end()) return eventParameterNotFoundErr;
    const Param& p = it->second;
    if (type != FOUR_CC("****") && p.type != type) return errAECoercionFail;
    if (outType) *outType = p.type;
    if (outSize) *outSize = p.bytes.size();
    if (!data) return noErr;
    // outType and outSize are filled by now, so a caller whose buffer is too small still learns
    // the size it needs.
    if (bufferSize < p.bytes.size()) return errDataSizeMismatch;
    if (!p.bytes.empty()) std::memcpy(data, p.bytes.data(), p.bytes.size());
    return noErr;
}

void Event::Release() {
    if (--mCount == 0) delete this;
}

EventRef CreateEvent(ULong eventClass, ULong eventKind, double time) {
    return new Event(eventClass, eventKind, time < 0 ? GetCurrentEventTime() : time);
}

EventRef RetainEvent(EventRef e) {
    if (e) e->Retain();
    return e;
}

void ReleaseEvent(EventRef e) {
    if (e) e->Release();
}

}  // namespace plat
