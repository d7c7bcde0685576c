// The hit record of the action column's analysis of a point, and the cell it names.
#pragma once

#include "core/cTypes.h"

// Hit types of the action column.
enum : Int {
    kActnHit_Heading = 24,         // a column heading
    kActnHit_SizeColumn = 25,      // the right edge of a resizable column, in the heading band
    kActnHit_Cell = 26,            // a row's cell of a column
    kActnHit_SizeRow = 28,         // the bottom border of a row
    kActnHit_InsertRow = 29,       // between rows, where a row can be inserted
    kActnHit_SummaryLine = 30,     // a time-period summary line not selected
    kActnHit_SizeSummaryRow = 31,  // the top edge of a summary row
    kActnHit_InsertSummaryRow = 32,
    kActnHit_SelSummaryLine = 33,  // a selected summary line
    kActnHit_UsageGraph = 34,      // the resource-usage graph band
    kActnHit_SizeUsageGraph = 35,  // the top of the usage-graph band
};

// Cleared to zero before each analysis.
struct rActnColA {
    Int type = 0;
    // A row for cell hits, a summary line for summary hits, 1 for the usage-graph edge.
    Long value = 0;
    Long position = 0;  // displayed-column position
    Int actnType = 0;
};

struct rActnCell {
    Long line = 0;
    Long position = 0;
    Int type = 0;
    Int spare = 0;
};
