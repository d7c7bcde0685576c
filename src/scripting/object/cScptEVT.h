// Stand-in for the program's own event suite: only what the scripting core installs, answering
// that nothing is done. Replaced by the class itself.
#pragma once

#include "platform/core/AppleEvents.h"

class cScptEVT {
public:
    cScptEVT() = delete;
    static plat::OSStatus Main_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
};
