// The files and fields of the schedule document that a merge reads and writes.
#pragma once

#include "core/cTypes.h"

namespace consolidation {

constexpr UInt kBars = 1;
constexpr UInt kTextBlocks = 2;
constexpr UInt kPictures = 3;
constexpr UInt kActivities = 4;
constexpr UInt kBarStyles = 5;
constexpr UInt kBarPoints = 6;
constexpr UInt kResources = 7;

constexpr UInt kActRecData = 1;
constexpr UInt kActName = 2;
constexpr UInt kActVisItems = 4;
constexpr UInt kActRowID = 10;
constexpr UInt kActFileGUID = 12;
constexpr UInt kActGUID = 13;
constexpr UInt kActWBS = 16;
constexpr UInt kActSubRowID = 18;
constexpr UInt kActSubWBS = 19;

constexpr UInt kBarID = 17;
constexpr UInt kBarOffset = 24;
constexpr UInt kBarStyle = 26;
constexpr UInt kBarActivity = 27;
constexpr UInt kBarConstraintType = 37;
constexpr UInt kBarGUID = 51;
constexpr UInt kBarFileGUID = 52;
constexpr UInt kBarPredecessors = 57;
constexpr UInt kBarSuccessors = 58;
constexpr UInt kBarTaskCalendar = 59;

constexpr UInt kStyleGUID = 18;
constexpr UInt kStyleFileGUID = 19;

constexpr UInt kRsrcName = 2;
constexpr UInt kRsrcGUID = 12;
constexpr UInt kRsrcFileGUID = 13;
constexpr UInt kRsrcCalendar = 16;
constexpr UInt kRsrcBaseCalendar = 17;

// Kinds of the lines of an activity's visible-items table.
constexpr Int kItemBar = 1;

}  // namespace consolidation
