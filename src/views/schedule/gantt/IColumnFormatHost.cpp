/*
 * Holds the column format host in one file-local pointer, null until one is set.
 */
#include "views/schedule/gantt/IColumnFormatHost.h"

namespace {
IColumnFormatHost* gColumnFormatHost = nullptr;
}  // namespace

void ColumnFormatHost_Set(IColumnFormatHost* host) { gColumnFormatHost = host; }
IColumnFormatHost* ColumnFormatHost_Get() { return gColumnFormatHost; }
