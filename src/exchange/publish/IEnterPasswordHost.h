// The Enter Password dialog that unpublishing asks before each removal, served by the dialogs
// library when it has the dialog; while none is installed, unpublishing is not offered.
#pragma once

#include <string>

#include "document/publish/cPublishLog.h"

class IEnterPasswordHost {
public:
    virtual ~IEnterPasswordHost() = default;
    // Shows the entry and asks for its password; false when the user cancelled.
    virtual bool EnterPassword(const cPublishLog::PublishLogEntry& entry, std::wstring& password) = 0;
};

// Not owned; null removes it.
void EnterPasswordHost_Set(IEnterPasswordHost* host);
IEnterPasswordHost* EnterPasswordHost_Get();
