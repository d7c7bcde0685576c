/*
 * Holds two global pointers, to the help host and to the front calendar preview. Both start null
 * and neither is owned, so callers check for null and an object must be unset before it is
 * destroyed.
 */
#include "views/schedule/menus/IContextMenuHelpHost.h"

#include "views/schedule/menus/IPrintPreviewMenuTarget.h"

namespace {
IContextMenuHelpHost* gContextMenuHelpHost = nullptr;
IPrintPreviewMenuTarget* gFrontCalendarPrintPreview = nullptr;
}  // namespace

void ContextMenuHelpHost_Set(IContextMenuHelpHost* host) { gContextMenuHelpHost = host; }
IContextMenuHelpHost* ContextMenuHelpHost_Get() { return gContextMenuHelpHost; }

void FrontCalendarPrintPreview_Set(IPrintPreviewMenuTarget* preview) { gFrontCalendarPrintPreview = preview; }
IPrintPreviewMenuTarget* FrontCalendarPrintPreview_Get() { return gFrontCalendarPrintPreview; }
