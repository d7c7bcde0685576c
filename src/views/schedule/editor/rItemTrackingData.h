// The record of a timeline item being dragged: what was grabbed, how it moves and, for a bar,
// its moments and durations as dragged so far. The tracking panel reads a bar's copy of it.
#pragma once

#include "core/date/rMoment.h"
#include "views/schedule/graphics/GraphRecords.h"

// Drag mode bits.
enum : UInt {
    kItemTrk_MovesStart = 0x001,
    kItemTrk_MovesFinish = 0x002,
    kItemTrk_MovesBoth = 0x003,
    kItemTrk_Scheduled = 0x100,
    kItemTrk_Revised = 0x200,
    kItemTrk_ThirdComponent = 0x400,  // writes no dates; a row change is still written
};

// Tracking flags of a drag.
enum : ULong {
    kItemTrk_AlignHorz = 1,  // moments snap to the timeline grid (and bars to working time)
    kItemTrk_AlignVert = 2,  // the vertical coordinate snaps to the row grid
    kItemTrk_KeepHorz = 4,   // vertical drag only
    kItemTrk_KeepVert = 8,   // horizontal drag only
    kItemTrk_SubLine = 32,   // the vertical position resolves into a sub-line of the row
};

struct rItemTrackingData {
    UInt mItemKind = 0;  // 1 bar, 2 text block, 3 picture
    UInt mItemNum = 0;
    // Grabbed part of a bar: 1-3 scheduled start, body, finish; 4-6 the same of the revised bar.
    Int mPart = 0;
    rMoment mAnchor{NilL, NilI};  // the grabbed point's moment, kept current
    Int mY = 0;
    Int mHorzGrid = 0;
    Int mVertGrid = 0;
    Int mSchedCol = 0;
    UInt mMode = 0;
    // The revised dates equal the scheduled ones at the start of the drag.
    bool mRevisedIsScheduled = false;
    // The bar as drawn while dragged (its labels off).
    rGraphBar mGraphBar{};
    rMoment mSchedStart{NilL, NilI}, mSchedFinish{NilL, NilI};
    rMoment mRevisedStart{NilL, NilI}, mRevisedFinish{NilL, NilI};
    Double mRevisedDuration = 0.0;
    Double mSchedDuration = 0.0;
    // A text block's or picture's drawable record; its rectangle moves with the drag.
    rGraphTxt mGraphTxt{};
    rGraphPict mGraphPict{};
};

// The tracking panel's name for the record of a dragged bar.
using rBarTrackingData = rItemTrackingData;
