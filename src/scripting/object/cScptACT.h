// The activities of a document as scripting objects ('cACT'): the rows of its schedule view by
// display line, their name and outline level, and the element access by index, ordinal and
// range that resources, bars and assignments share.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptDOC.h"

// An activity token's data ('TTAF'): its properties as they were when the token was made, the
// document's token data, the document, the 1-based display line and the activity record.
struct rScptACT {
    plat::AEDesc mRecord;
    rScptDOC mDoc;
    cVPlnDB* mDB = nullptr;
    Long mPosition = 0;
    UInt mRecID = 0;
};
