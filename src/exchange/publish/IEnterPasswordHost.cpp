/*
 * Holds one process-wide host pointer, null until set; setting it replaces the previous one.
 */
#include "exchange/publish/IEnterPasswordHost.h"

namespace {
IEnterPasswordHost* gEnterPasswordHost = nullptr;
}

void EnterPasswordHost_Set(IEnterPasswordHost* host) { gEnterPasswordHost = host; }
IEnterPasswordHost* EnterPasswordHost_Get() { return gEnterPasswordHost; }
