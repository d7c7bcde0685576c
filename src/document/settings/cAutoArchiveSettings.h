// The auto-archive settings of one document: whether it is archived, into which folder, how
// many archives were made and when the last one was. Stored inside the document's section.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cRWBf;

class cAutoArchiveSettings : public cObj {
public:
    static constexpr UInt kVersion = 1;

    // Archived, into the application's folder; the location is the initial default folder
    // (empty when it cannot be made); never archived.
    cAutoArchiveSettings();
    cAutoArchiveSettings(const cAutoArchiveSettings& other) = default;
    cAutoArchiveSettings& operator=(const cAutoArchiveSettings& other) = default;

    cObj* NewSameClassObject() const override { return new cAutoArchiveSettings; }

    // Copies these settings into saved, then takes those an archive copy carries: not
    // archived, the application's folder, the initial default folder, no archives, last time -1.
    // The caller restores these settings from saved once the copy is written.
    void AutoArchiveSettings_PrepareForArchiving(cAutoArchiveSettings& saved);

    // A null stream throws VADIZ::cZOVException.
    Int AutoArchiveSettings_WritePersistentData(cRWBf* stream) const;
    // The settings change only when the whole form was read.
    Int AutoArchiveSettings_ReadPersistentData(cRWBf* stream);

    bool mEnabled = true;
    // Archives go to the application's archive folder rather than to mLocation.
    bool mUseDefaultLocation = true;
    cStr mLocation;
    // Stays at its largest value once reached.
    ULong mCount = 0;
    // Seconds since 1970; 0 or less: never archived (-1 in an archive copy).
    Long mLastArchiveTime = 0;
};
