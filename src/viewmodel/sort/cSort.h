// The sorting itself: a one-shot object whose constructor reorders a view model's shown lines
// by the keys of a sort, optionally keeping every activity below its outline parent.
#pragma once

#include <vector>

#include "core/cTypes.h"

class cVPlnSort;
class cVPlnSRpt;

// One row being sorted: the record on the line, its outline level and its line before sorting.
struct cSortInfo {
    cVPlnSort* mVPlnSort = nullptr;
    UInt mRecID = 0;
    Int mLevel = 1;
    Long mLineNum = 0;
};

class cSort {
public:
    // Sorts at once. With keepOutline, rows above outline level `level` stay on their lines and
    // the rows between them are ordered as an outline: siblings by the keys, each with its
    // whole branch. A key on a missing field throws VADIZ::cZOVException.
    cSort(cVPlnSRpt* viewModel, cVPlnSort* sort, bool keepOutline, Long level);

    void Sort();

private:
    struct Keys;

    cVPlnSRpt* mVPlnSRpt;
    cVPlnSort* mVPlnSort;
    bool mKeepOutline;
    Long mLevel;
};
