// One report column: the field it shows, its display format, heading, width and text
// attributes. A line of the report's column table whose bytes are all zero is a free column id.
#pragma once

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "database/field/rFldDisp.h"

class cStr;
class cColOLPrpMgr;

struct rColTL {
    UInt mFileID;  // 0 none
    UInt mFldID;   // 0 none
    Int mFldType;  // 0 when the field does not exist
    rFldDisp mFldDisp;
    cStr* mHeading;  // owned; shown when the field's name is not used
    bool mUseFldName;
    Int mWidth;
    rTInfo mHdgTInfo;
    rTInfo mCellTInfo;
    bool mColFlag1;
    Int mLinkFldID;  // field of the master file linking to mFileID, 0 when none
    bool mColFlag2;
    Char mRuntime[16];           // cleared for a new column; never stored
    cColOLPrpMgr* mColOLPrpMgr;  // owned, or null
};

// A record of all zero bytes: a free line.
rColTL ColTL_Zero();
