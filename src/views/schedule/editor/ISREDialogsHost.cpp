/*
 * Holds one program-wide host pointer, null until set; replacing it deletes nothing.
 */
#include "views/schedule/editor/ISREDialogsHost.h"

namespace {
ISREDialogsHost* gSREDialogsHost = nullptr;
}  // namespace

void SREDialogsHost_Set(ISREDialogsHost* host) { gSREDialogsHost = host; }
ISREDialogsHost* SREDialogsHost_Get() { return gSREDialogsHost; }
