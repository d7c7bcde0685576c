/*
 * Fills a small table box about one calendar day with its date and a count, both fixed at
 * construction. Building the table stores one row kind per line; reading a value looks that kind
 * up again to choose the label in column 1 or the content in column 2.
 */
#include "views/calendar/hover/cCalViewDayZep.h"

#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"

namespace {
// The row labels' string collection.
constexpr Long kCalViewDayZep_Labels = 506;
constexpr Long kCalViewDayZep_DateLabel = 2;
constexpr Long kCalViewDayZep_CountLabel = 3;
// The date of the box: the long date style with its weekday.
constexpr Int kCalViewDayZep_DateType = 3;
constexpr Int kCalViewDayZep_DateForm = 5;

// Rows count from 1. Without a table, or with a row outside it, the kind stays 0.
Long CalViewDayZep_RowKind(const cVLT* table, Int row) {
    Long kind = 0;
    if (table && row >= 1 && row <= table->mNumLines) table->Get_LData(row, &kind);
    return kind;
}
}  // namespace

cCalViewDayZep::cCalViewDayZep(cRezuzuveMon* monitor, Long day, Long count)
    : cTableZep(monitor), mDay(day), mCount(count) {}

cCalViewDayZep::~cCalViewDayZep() = default;

void cCalViewDayZep::TableZep_VDate_Color(Int, Int column, cZOVColor& color) {
    if (column == 2) color = cZOVColor::blue;
}

cVLT* cCalViewDayZep::CreateDataTableObject() { return new cVLT(4); }

bool cCalViewDayZep::TableZep_Build_Table() {
    if (!mTable) return false;
    // Inserting at the line count plus 1 appends, so the date comes first and the count second.
    for (const Long kind : {Long(kRowDate), Long(kRowBarCount)})
        mTable->Ins_LDataPtr(mTable->mNumLines + 1, &kind);
    return true;
}

bool cCalViewDayZep::TableZep_Get_Value(Int row, Int column, cStr* out) {
    if (!out) return false;
    // Emptied before any test, so a refused row or column leaves no old text behind.
    out->Str_Cpy();
    const Long kind = CalViewDayZep_RowKind(mTable, row);
    if (kind != kRowDate && kind != kRowBarCount) return false;
    if (column == 1) {
        out->Str_Get_From_XML_StringCollection(
            kCalViewDayZep_Labels, kind == kRowDate ? kCalViewDayZep_DateLabel : kCalViewDayZep_CountLabel,
            cStr::kXMLStrings);
        return true;
    }
    if (column != 2) return false;
    if (kind == kRowDate)
        cDateTime::DateTime_DateStr_From_DayNum(mDay, out, kCalViewDayZep_DateType, kCalViewDayZep_DateForm);
    else
        out->Str_Cpy_Long(mCount);
    return true;
}
