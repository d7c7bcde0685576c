// A platform event: a (class, kind) code, a time stamp and typed parameters by four-character
// name. Events are counted references: whoever keeps one beyond a call retains it.
#pragma once

#include <map>
#include <vector>

#include "platform/core/PlatTypes.h"

namespace plat {

class Event {
public:
    Event(ULong eventClass, ULong eventKind, double time);
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ULong Class() const { return mClass; }
    ULong Kind() const { return mKind; }
    double Time() const { return mTime; }
    void SetTime(double t) { mTime = t; }

    // Replaces a parameter of that name.
    OSStatus SetParameter(ULong name, ULong type, size_t size, const void* data);
    // -9870 when absent, -1700 when stored with another type, -30591 when the buffer is too
    // small; outType and outSize may be null; a null data only asks for the size.
    OSStatus GetParameter(ULong name, ULong type, size_t bufferSize, ULong* outType, size_t* outSize,
                          void* data) const;
    bool HasParameter(ULong name) const { return mParams.count(name) != 0; }
    void RemoveParameter(ULong name) { mParams.erase(name); }

    template <class T>
    OSStatus Set(ULong name, ULong type, const T& value) {
        return SetParameter(name, type, sizeof(T), &value);
    }
    template <class T>
    OSStatus Get(ULong name, ULong type, T& value) const {
        return GetParameter(name, type, sizeof(T), nullptr, nullptr, &value);
    }

    void Retain() { ++mCount; }
    // Deletes the event with the last reference.
    void Release();

private:
    ~Event() = default;
    struct Param {
        ULong type;
        std::vector<char> bytes;
    };
    ULong mClass, mKind;
    double mTime;
    std::map<ULong, Param> mParams;
    Long mCount = 1;
};

using EventRef = Event*;

// A new event with one reference, stamped with the time given (the current event time when
// negative).
EventRef CreateEvent(ULong eventClass, ULong eventKind, double time = -1.0);
EventRef RetainEvent(EventRef e);
void ReleaseEvent(EventRef e);

// Holds one reference for a scope.
class EventHolder {
public:
    explicit EventHolder(EventRef e) : mEvent(e) {}
    ~EventHolder() { ReleaseEvent(mEvent); }
    EventHolder(const EventHolder&) = delete;
    EventHolder& operator=(const EventHolder&) = delete;
    EventRef get() const { return mEvent; }
    Event* operator->() const { return mEvent; }

private:
    EventRef mEvent;
};

}  // namespace plat
