// The auto-archive settings of one document: whether and where copies are archived, how many
// are kept and when the last one was made. Stored inside the document's section.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cRWBf;

class cAutoArchiveSettings : public cObj {
public:
    static constexpr UInt kVersion = 1;

    cObj* NewSameClassObject() const override { return new cAutoArchiveSettings; }

    Int AutoArchiveSettings_WritePersistentData(cRWBf* stream) const;
    // The settings change only when the whole form was read.
    Int AutoArchiveSettings_ReadPersistentData(cRWBf* stream);

    bool mEnabled = false;
    bool mUseLocation = false;
    cStr mLocation;
    ULong mCount = 0;
    // Seconds, as the platform clock gives them; 0 before the first archive.
    Long mLastArchiveTime = 0;
};
