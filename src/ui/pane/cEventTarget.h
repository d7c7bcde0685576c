// What a window is to its panes: the target that messages are processed by.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/MessageID.h"

namespace VADIZ {

class cPane;

class cEventTarget {
public:
    virtual ~cEventTarget() = default;
    // The target's own handling, the target being also the source; false for a null target.
    virtual bool ProcessEvent(cPane* target, MessageID msg, ULong id, void* data);
    virtual bool ProcessBroadcastEvent(cPane* target, MessageID msg, void* data);
};

}  // namespace VADIZ
