/*
 * Holds the installed print port, dialog host and meter host as plain shared pointers; each getter
 * gives null until its setter has run, so callers must check before use.
 */
#include "viewmodel/print/IPrintPort.h"

namespace {
IPrintPort* sPrintPort = nullptr;
IPrintDialogHost* sPrintDialogs = nullptr;
}  // namespace

void PrintPortHost_Set(IPrintPort* port) { sPrintPort = port; }
IPrintPort* PrintPortHost_Get() { return sPrintPort; }
void PrintDialogHost_Set(IPrintDialogHost* host) { sPrintDialogs = host; }
IPrintDialogHost* PrintDialogHost_Get() { return sPrintDialogs; }

#include "viewmodel/print/IPrJobView.h"

namespace {
IPrintMeterHost* sPrintMeter = nullptr;
}  // namespace

void PrintMeterHost_Set(IPrintMeterHost* host) { sPrintMeter = host; }
IPrintMeterHost* PrintMeterHost_Get() { return sPrintMeter; }
