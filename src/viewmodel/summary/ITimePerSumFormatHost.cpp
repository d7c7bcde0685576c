/*
 * Holds the one format dialog host that is installed, null until one is set.
 */
#include "viewmodel/summary/ITimePerSumFormatHost.h"

namespace {
ITimePerSumFormatHost* sFormatHost = nullptr;
}

void TimePerSumFormatHost_Set(ITimePerSumFormatHost* host) { sFormatHost = host; }
ITimePerSumFormatHost* TimePerSumFormatHost_Get() { return sFormatHost; }
