// Opening and writing application-data records that begin with the writer's machine type (the
// byte order of the rest) and the record version: the settings of the date and number
// libraries and the preferences.
#pragma once

#include "core/cTypes.h"

class cAppDRWBf;

// A stream over the record, its machine type applied and its version read; null when the
// record is missing or its start cannot be read. The caller releases it with DISP_Obj.
cAppDRWBf* AppDataRecord_Open(Int folder, Int kind, Int id, UInt* version);
// A stream to write the record, the native machine type and the version already appended;
// null when they cannot be written. AppDRWBf_Build_Data stores it.
cAppDRWBf* AppDataRecord_Create(Int folder, Int kind, Int id, UInt version);
