/*
 * Keeps the installed print preview maker in one file-level pointer, null while there is none.
 */
#include "views/schedule/ISREPrintPreviewMaker.h"

namespace {
ISREPrintPreviewMaker* gSREPrintPreviewMaker = nullptr;
}

void SREPrintPreviewMaker_Set(ISREPrintPreviewMaker* maker) { gSREPrintPreviewMaker = maker; }
ISREPrintPreviewMaker* SREPrintPreviewMaker_Get() { return gSREPrintPreviewMaker; }
