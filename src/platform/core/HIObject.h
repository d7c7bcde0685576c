// View classes by identifier: a registered class installs its handler on each new view and
// makes the object that stands for it in answer to the construct event ('hiob' 1).
#pragma once

#include <string>

#include "platform/core/EventTarget.h"

namespace plat {

class View;

// The class's handler receives construct, initialize, destruct and print-debug events ('hiob'
// 1, 2, 3, 5) with constructData as user data until construct stores the new instance in
// 'hioi' (type 'void'); from then on the instance is the user data.
OSStatus HIObjectRegisterSubclass(const std::string& classID, const std::string& baseClassID,
                                  EventHandlerProc handler, void* constructData);
bool HIObjectIsRegistered(const std::string& classID);
// A new view of the class (owned by the caller, or by the view it is added to); the
// initialize event is sent with initEvent's parameters when given. Null on failure.
View* HIObjectCreate(const std::string& classID, EventRef initEvent, OSStatus* status = nullptr);

}  // namespace plat
