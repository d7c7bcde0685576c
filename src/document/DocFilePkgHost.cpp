/*
 * Keeps one program-wide host pointer, not owned, null until set.
 */
#include "document/IDocFilePkgHost.h"

namespace {
IDocFilePkgHost* gHost = nullptr;
}

void DocFilePkgHost_Set(IDocFilePkgHost* host) { gHost = host; }
IDocFilePkgHost* DocFilePkgHost_Get() { return gHost; }
