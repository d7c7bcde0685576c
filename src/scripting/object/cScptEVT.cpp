#include "scripting/object/cScptEVT.h"

plat::OSStatus cScptEVT::Main_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventNotHandled;
}
