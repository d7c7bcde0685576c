// The open schedule documents as scripting objects ('docu'): found by name or position in the
// database manager, their properties (most belong to the current view), and making, closing,
// saving and printing them.
#pragma once

#include "platform/core/AppleEvents.h"

class cVPlnDB;

// A document token's data ('TTAB'): the document's properties as they were when the token was
// made, and the document.
struct rScptDOC {
    plat::AEDesc mRecord;
    cVPlnDB* mDB = nullptr;
};
