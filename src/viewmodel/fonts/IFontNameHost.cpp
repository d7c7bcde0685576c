/*
 * Keeps one process-wide pointer, neither owned nor locked, null until set.
 */
#include "viewmodel/fonts/IFontNameHost.h"

namespace {
IFontNameHost* sFontNameHost = nullptr;
}  // namespace

void FontNameHost_Set(IFontNameHost* host) { sFontNameHost = host; }
IFontNameHost* FontNameHost_Get() { return sFontNameHost; }
