// The timeline's working time from a work calendar, and the units that duration and work
// fields and columns show when the document's units change.
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "database/field/rFldDisp.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr UInt kDurationBarFields[] = {5, 10, 15, 40, 41, 42, 43};
constexpr UInt kWorkBarFields[] = {22, 47};
constexpr UInt kRsrcWorkField = 7;
constexpr Int kMinutesPerHour = 60;

// The unit is the first word of a duration display format; NilI shows no units and stays.
bool SetUnits(rFldDisp& format, Int units) {
    if (format.Word(0) == NilI || format.Word(0) == units) return false;
    format.Set_Word(0, units);
    return true;
}

void SetFieldUnits(cVPlnDB* db, UInt file, UInt field, Int units) {
    cFld* f = db->DB_Fld(file, field);
    if (!f) return;
    rFldDisp format = f->Fld_Dflt_FldDisp();
    if (SetUnits(format, units)) f->Fld_Set_Dflt_FldDisp(format);
}

// Every column of the report that shows the field, shown or not.
void SetColumnUnits(cSRpt* report, UInt file, UInt field, Int units) {
    const cDynVLT* columns = report ? report->SRpt_ColTbl() : nullptr;
    for (Long id = 1; columns && id <= columns->mNumLines; ++id) {
        rColTL* c = report->SRpt_ColID_ColPtr(UInt(id));
        if (c && c->mFileID == file && c->mFldID == field) SetUnits(c->mFldDisp, units);
    }
}

}  // namespace

void cVPlnSRpt::VPlnSRpt_VDate_WrkUnits_ForWorkCal(const cWrkCal* calendar) {
    if (!calendar) return;
    Int first = 8;
    for (Int day = 1; day <= 7; ++day)
        if (calendar->getStandardDay(day, true).getTotalMinutes() > 0) {
            first = day;
            break;
        }
    Int last = first >= 7 ? Int(7) : first;
    for (Int day = 7; day > first; --day)
        if (calendar->getStandardDay(day, true).getTotalMinutes() != 0) {
            last = day;
            break;
        }
    mWrkDayFirst = first;
    mWrkDayLast = last;
    // The working day is that of the standard day, from the hour its first shift starts in to
    // the hour its last shift ends in; a day without shifts leaves the hours as they are.
    const rWrkDay& standard = calendar->getStandardDay(0, true);
    const rShift* firstShift = nullptr;
    const rShift* lastShift = nullptr;
    for (const rShift& shift : standard.shifts) {
        if (shift.start == NilI) continue;
        if (!firstShift) firstShift = &shift;
        lastShift = &shift;
    }
    if (firstShift && firstShift->start >= 0)
        mWrkDayStart = Int(firstShift->start / kMinutesPerHour * kMinutesPerHour);
    if (lastShift && lastShift->finish != NilI && lastShift->finish >= 0)
        mWrkDayEnd = Int((lastShift->finish + kMinutesPerHour - 1) / kMinutesPerHour * kMinutesPerHour);
    SRpt_VDate_Low_Moment();
    SRpt_VDate_WrkUnits();
}

void cVPlnSRpt::VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int units) {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    cSRpt* schedule = dynamic_cast<cSRpt*>(db->DB_Rpt(1));
    for (UInt field : kDurationBarFields) {
        SetFieldUnits(db, kBarsFile, field, units);
        SetColumnUnits(schedule, kBarsFile, field, units);
    }
}

void cVPlnSRpt::VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int units) {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    cSRpt* schedule = dynamic_cast<cSRpt*>(db->DB_Rpt(1));
    cSRpt* resources = dynamic_cast<cSRpt*>(db->DB_Rpt(2));
    for (UInt field : kWorkBarFields) {
        SetFieldUnits(db, kBarsFile, field, units);
        SetColumnUnits(schedule, kBarsFile, field, units);
    }
    SetFieldUnits(db, kResourcesFile, kRsrcWorkField, units);
    SetColumnUnits(resources, kResourcesFile, kRsrcWorkField, units);
}
