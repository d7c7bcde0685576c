/*
 * Holds the one program-wide pointer to the installed dialog host, null until a setter call.
 */
#include "shell/command/IConsolidationDialogHost.h"

namespace {
IConsolidationDialogHost* gConsolidationDialogHost = nullptr;
}

void ConsolidationDialogHost_Set(IConsolidationDialogHost* host) { gConsolidationDialogHost = host; }
IConsolidationDialogHost* ConsolidationDialogHost_Get() { return gConsolidationDialogHost; }
