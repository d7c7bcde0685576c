// One platform event held for the object's lifetime, with typed parameter access.
#pragma once

#include "platform/core/Event.h"

class IPasteboard;

namespace plat {
class CFArray;
class EventTarget;
class Menu;
class View;
class Window;
struct HICommandExtended;
}  // namespace plat

class TCarbonEvent {
public:
    // A new event stamped with the current event time.
    TCarbonEvent(ULong eventClass, ULong eventKind);
    // Retains the event.
    explicit TCarbonEvent(plat::EventRef event);
    ~TCarbonEvent();
    TCarbonEvent(const TCarbonEvent&) = delete;
    TCarbonEvent& operator=(const TCarbonEvent&) = delete;

    plat::EventRef GetEventRef() const { return mEvent; }
    ULong GetClass() const { return mEvent->Class(); }
    ULong GetKind() const { return mEvent->Kind(); }

    plat::OSStatus SetParameter(ULong name, ULong type, size_t size, const void* data);
    plat::OSStatus GetParameter(ULong name, ULong type, size_t size, void* data) const;
    // Any type.
    plat::OSStatus GetParameterSize(ULong name, size_t* outSize) const;

    plat::OSStatus SetParameter(ULong name, bool value);
    plat::OSStatus SetParameter(ULong name, unsigned char value);
    plat::OSStatus GetParameter(ULong name, bool& value) const;
    plat::OSStatus SetParameter(ULong name, const Point& value);
    plat::OSStatus GetParameter(ULong name, Point& value) const;
    plat::OSStatus SetParameter(ULong name, const plat::HIPoint& value);
    plat::OSStatus GetParameter(ULong name, plat::HIPoint& value) const;
    plat::OSStatus SetParameter(ULong name, const Rect& value);
    plat::OSStatus SetParameter(ULong name, const plat::HIRect& value);
    plat::OSStatus GetParameter(ULong name, plat::HIRect& value) const;
    plat::OSStatus SetParameter(ULong name, const plat::HISize& value);
    plat::OSStatus GetParameter(ULong name, plat::Window*& value) const;
    plat::OSStatus SetParameter(ULong name, plat::View* control);
    plat::OSStatus GetParameter(ULong name, plat::View*& control) const;
    plat::OSStatus GetParameter(ULong name, plat::Menu*& value) const;
    plat::OSStatus GetParameter(ULong name, void*& drag) const;
    plat::OSStatus SetParameter(ULong name, ULong value);
    plat::OSStatus GetParameter(ULong name, ULong& value) const;
    plat::OSStatus GetParameter(ULong name, plat::HICommandExtended& value) const;
    // A part code ('cprt', 16 bits).
    plat::OSStatus SetParameter(ULong name, Int part);
    plat::OSStatus GetParameter(ULong name, IPasteboard*& value) const;
    // A mutable array ('cfma'), not retained.
    plat::OSStatus GetParameter(ULong name, plat::CFArray*& value) const;

    // Synchronous; a null target means the application.
    plat::OSStatus SendToTarget(plat::EventTarget* target);

private:
    plat::EventRef mEvent;
};
