// Application events of the program's start and end: open the application ('oapp'), open
// documents ('odoc'), print documents ('pdoc') and quit ('quit'), carried by descriptors. They
// come from the command line and from quitting or the end of the session.
#pragma once

#include <string>
#include <vector>

#include "platform/core/PlatTypes.h"

namespace plat {

// A typed block of bytes; type 'null' holds nothing.
struct AEDesc {
    ULong descriptorType = FOUR_CC("null");
    std::vector<char> data;
};

// The event class and id, and the files of 'odoc' and 'pdoc' (UTF-8 paths).
struct AppleEvent : AEDesc {
    ULong eventClass = 0;
    ULong eventID = 0;
    std::vector<std::string> files;
};

using AEEventHandlerProc = OSStatus (*)(const AppleEvent* event, AEDesc* reply, void* refcon);

OSStatus AEInstallEventHandler(ULong eventClass, ULong eventID, AEEventHandlerProc proc, void* refcon);
OSStatus AERemoveEventHandler(ULong eventClass, ULong eventID);
// Runs the installed handler; -1717 (no handler) when there is none.
OSStatus AEProcessAppleEvent(const AppleEvent& event);
// Queues the event for the application event loop.
void PostAppleEvent(const AppleEvent& event);
// The start's events from the arguments after the program's name: 'odoc' with the files, or
// 'pdoc' with them after "--print"; 'oapp' when no file is named.
std::vector<AppleEvent> AppleEventsFromCommandLine(const std::vector<std::string>& arguments);
AppleEvent MakeQuitEvent();

}  // namespace plat
