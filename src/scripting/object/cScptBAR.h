// The bars of an activity as scripting objects ('cBAR'): its visible bars by 1-based index,
// their date, duration, progress and link fields as display text.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptACT.h"

// A bar token's data ('TTAH'): its properties as they were when the token was made, the
// activity's token data, the bar record (0 past the last visible bar) and its index among the
// activity's visible bars.
struct rScptBAR {
    plat::AEDesc mRecord;
    rScptACT mAct;
    UInt mBarID = 0;
    Long mIndex = 0;
};
