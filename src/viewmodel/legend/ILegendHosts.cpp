/*
 * Holds one pointer per host interface in file-local variables that start null and change only
 * through the setters, so callers of the getters must allow for null until a host is registered.
 */
#include "viewmodel/legend/ILegendHosts.h"

namespace {

ILegendBarHost* gLegendBarHost = nullptr;
ICompPictViewHost* gCompPictViewHost = nullptr;
ILegendFontHost* gLegendFontHost = nullptr;

}  // namespace

void LegendBarHost_Set(ILegendBarHost* host) { gLegendBarHost = host; }
ILegendBarHost* LegendBarHost_Get() { return gLegendBarHost; }
void CompPictViewHost_Set(ICompPictViewHost* host) { gCompPictViewHost = host; }
ICompPictViewHost* CompPictViewHost_Get() { return gCompPictViewHost; }
void LegendFontHost_Set(ILegendFontHost* host) { gLegendFontHost = host; }
ILegendFontHost* LegendFontHost_Get() { return gLegendFontHost; }
