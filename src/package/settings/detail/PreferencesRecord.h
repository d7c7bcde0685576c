// The application-data records of the preferences: a machine-type byte that names the byte
// order of the rest, then a 16-bit version, then the fields.
#pragma once

#include "core/cTypes.h"

class cAppDRWBf;

// A stream over the record with its machine type applied and its version read; null when the
// record is missing or its start cannot be read. The caller releases it.
cAppDRWBf* PreferencesRecord_Open(Int folder, Int kind, Int id);
// A stream to write the record, the native machine type and the version already appended; null
// when they cannot be written. AppDRWBf_Build_Data stores it.
cAppDRWBf* PreferencesRecord_Create(Int folder, Int kind, Int id, UInt version);
