/*
 * Messages go straight into the pane's own handler, and passing them on to helpers or superviews
 * is left to that handler.
 */
#include "ui/pane/cEventTarget.h"

#include "ui/pane/cPane.h"

namespace VADIZ {

bool cEventTarget::ProcessEvent(cPane* target, MessageID msg, ULong id, void* data) {
    return target ? target->HandleEvent(target, msg, id, data) : false;
}

bool cEventTarget::ProcessBroadcastEvent(cPane* target, MessageID msg, void* data) {
    return target ? target->HandleBroadcastEvent(target, msg, data) : false;
}

}  // namespace VADIZ
