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

// The event class and id, and the files of 'odoc' and 'pdoc' (UTF-8 paths). A 'pdoc' may name
// the PDF file to print into (one file only); a 'quit' carries its saving option ('yes ',
// 'no  ', 'ask '; 0 when none was given).
struct AppleEvent : AEDesc {
    ULong eventClass = 0;
    ULong eventID = 0;
    std::vector<std::string> files;
    std::string output;
    ULong saveOption = 0;
};

// The reply of a 'pdoc' carries the print run's status ('long', a native 32-bit value).
constexpr ULong kReplyStatusType = FOUR_CC("long");
void AESetReplyStatus(AEDesc* reply, Long status);
// The status of a reply; fallback when it carries none.
Long AEReplyStatus(const AEDesc& reply, Long fallback);

using AEEventHandlerProc = OSStatus (*)(const AppleEvent* event, AEDesc* reply, void* refcon);

OSStatus AEInstallEventHandler(ULong eventClass, ULong eventID, AEEventHandlerProc proc, void* refcon);
OSStatus AERemoveEventHandler(ULong eventClass, ULong eventID);
// Runs the installed handler; -1717 (no handler) when there is none. The reply, when given,
// receives what the handler answered.
OSStatus AEProcessAppleEvent(const AppleEvent& event, AEDesc* reply = nullptr);
// Queues the event for the application event loop.
void PostAppleEvent(const AppleEvent& event);
// The start's events from the arguments after the program's name: 'odoc' with the files, or
// 'pdoc' with all of them when "--print" is among the arguments, its PDF file given by
// "--output FILE" (or "--output=FILE"); 'oapp' when no file is named. After "--" every argument
// is a file. Nothing, with the reason in usageError, for an unknown option, a "--print" without
// a file, or an "--output" without its file, without "--print" or with more than one file.
std::vector<AppleEvent> AppleEventsFromCommandLine(const std::vector<std::string>& arguments,
                                                   std::string* usageError = nullptr);
AppleEvent MakeQuitEvent();

}  // namespace plat
