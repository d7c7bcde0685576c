// A hand-made stored image of a report (cSRpt) record in either byte order, for the readers
// of the report and of the view models that derive from it.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "support/ByteImage.h"

// What a hand-made image holds; the defaults are those the readers' checks look for.
struct ReportImageLayout {
    bool big = true;
    int tag = 118;  // the class of the record
    int version = 8;
    std::vector<int> kinds = {0, 0, 0, 0, 0, 2};  // the six stored print-preview kinds
    int gridUnit = 0;                             // the stored grid unit of every unit 0 to 6
    bool useAppStartDay = true;
    std::vector<int> lines = {3, 1, 2};
    long long masterHeight = NilL;
    std::vector<int> master;
    UInt columnField = 0;  // 0: no column
    int fontCount = 0;
};

// A full report record (header included) as a writer of that byte order and version wrote it,
// after its version record.
ImageBytes ReportImage(const ReportImageLayout& layout);
