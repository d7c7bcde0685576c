// The Project custom fields that the program exchanges and the document fields that hold them.
// Project's FieldIDs are its published identifiers of these fields (hexadecimal 0B40… for
// tasks, 0C40… for resources), written in decimal in the XML.
#include "exchange/projectxml/CustomColumn.h"

#include <string>

#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"

namespace ProjectXML::Utils {

namespace {

// FieldIDs of count consecutive names, from first in steps of step.
struct rFieldIDRun {
    Int count;
    Long first;
    Long step;
};

// Prefix1 … Prefixn: Prefixk is field (field + k - 1) of the file, and for a date family its
// minute of the day is field (timeField + k - 1) of the same file.
struct rColumnFamily {
    bool resource;
    const char* prefix;
    UInt file;
    UInt field;
    // 0 for a date family.
    Long kind;
    UInt timeField;
    rFieldIDRun runs[4];
};

constexpr rColumnFamily kColumnFamilies[] = {
    {false, "Number", kBarsFile, 250, kNumberColumn, 0, {{5, 188743767, 1}, {15, 188743982, 1}}},
    {false,
     "Text",
     kActivitiesFile,
     450,
     kTextColumn,
     0,
     {{5, 188743731, 3}, {5, 188743746, 1}, {20, 188743997, 1}}},
    {false, "Flag", kActivitiesFile, 760, kFlagColumn, 0, {{10, 188743752, 1}, {10, 188743972, 1}}},
    {false, "Cost", kBarsFile, 830, kCostColumn, 0, {{3, 188743786, 1}, {7, 188743938, 1}}},
    {false, "Duration", kBarsFile, 890, kDurationColumn, 0, {{3, 188743783, 1}, {7, 188743955, 1}}},
    {false, "Date", kBarsFile, 950, 0, 1010, {{10, 188743945, 1}}},
    {false, "Start", kBarsFile, 1190, 0, 1250, {{5, 188743732, 3}, {5, 188743962, 2}}},
    {false, "Finish", kBarsFile, 1070, 0, 1130, {{5, 188743733, 3}, {5, 188743963, 2}}},
    {true, "Number", kResourcesFile, 250, kNumberColumn, 0, {{5, 205521008, 1}, {15, 205521101, 1}}},
    {true,
     "Text",
     kResourcesFile,
     450,
     kTextColumn,
     0,
     {{2, 205520904, 1}, {3, 205520926, 1}, {5, 205520993, 1}, {20, 205521121, 1}}},
    // The resources' flag fields are 710 to 729 (760 to 779 are the activities' only): bound to
    // 760, every resource flag of a file would be lost. Project numbers Flag10 below Flag1.
    {true,
     "Flag",
     kResourcesFile,
     710,
     kFlagColumn,
     0,
     {{9, 205521023, 1}, {1, 205521022, 1}, {10, 205521091, 1}}},
};

ICustomColumn* NewColumnOfFamily(const rColumnFamily& family, Int k, Long fieldID, const std::string& name) {
    const UInt offset = UInt(k - 1);
    if (family.kind == 0)
        return new DateCustomColumn(family.file, UInt(family.field + offset), family.file,
                                    UInt(family.timeField + offset), fieldID, name);
    return new StandardCustomColumn(family.file, UInt(family.field + offset), family.kind, fieldID, name);
}

void FreeColumnsOf(FieldTable& table) {
    for (auto& [name, column] : table) delete column;
    table.clear();
}

}  // namespace

void CreateFieldTables(FieldTable& taskTable, FieldTable& resourceTable) {
    // Tables that were filled before are freed, not dropped: their adapters are ours.
    FreeColumnsOf(taskTable);
    FreeColumnsOf(resourceTable);
    for (const rColumnFamily& family : kColumnFamilies) {
        FieldTable& table = family.resource ? resourceTable : taskTable;
        Int k = 1;
        for (const rFieldIDRun& run : family.runs)
            for (Int i = 0; i < run.count; ++i, ++k) {
                const std::string name = family.prefix + XML::StringUtilities::StringFromLong(k, 0);
                table[name] = NewColumnOfFamily(family, k, run.first + i * run.step, name);
            }
    }
}

void DisposeFieldTables(FieldTable& taskTable, FieldTable& resourceTable) {
    FreeColumnsOf(taskTable);
    FreeColumnsOf(resourceTable);
}

}  // namespace ProjectXML::Utils
