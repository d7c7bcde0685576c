// Hands out the new ids of the custom fields of an older document, one range per kind of field
// (bars and activities share their counters, resources have their own), and remembers for each
// of the bars, activities and resources files which old id became which new one.
#pragma once

#include <map>

#include "core/cTypes.h"

class CustomFieldIDCounter {
public:
    CustomFieldIDCounter();
    // The next id of the range of fieldType for the file, 0 when the range ran out or the type
    // has none; for files 1, 4 and 7 (oldId -> result) is recorded, a 0 included.
    UInt getNextFieldID(Int fieldType, UInt fileId, UInt oldId);
    // The id that oldId now has: the fixed moves of bars 19/20 and activities 7/8, else what the
    // file's map holds; an id the map lacks gives 0 and records 0.
    UInt getNewFieldID(UInt fileId, UInt oldId);
    // The next id of a range, for the ranges filled with new fields after the renumbering.
    UInt nextID(Int fieldType, UInt fileId) const;

private:
    struct rRange {
        UInt next, last;
    };
    rRange* Range(Int fieldType, UInt fileId);
    // Formula, number, text, hyperlink: bars and activities, then resources.
    rRange mRanges[2][4];
    std::map<UInt, UInt> mMaps[3];
};
