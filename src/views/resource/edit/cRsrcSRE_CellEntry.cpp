// Typing into the resource view's cells: the text of the open cell editor goes into the
// resource record through the row buffer, and what depends on the edited field follows (rates
// and costs of the assignments, the work calendar, the schedule). The name cell's text sits in
// the row's text part, above the data lines.
#include <string>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "document/IDocumentViewModel.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/cVPlnDB.h"
#include "document/field/ResourceNameFieldParser.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/edit/IResourceEditHost.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// A field id means something only together with its file id: resource work and cost are fields 7
// and 8 of file 7, bar work and cost are fields 22 and 23 of file 1.
constexpr UInt kRsrcSREEntry_ResourcesFile = 7, kRsrcSREEntry_BarsFile = 1;
// The two rate constants are the ends of an inclusive range, so fields 4, 5 and 6 count as rates
// in RsrcSREEntry_After_Entry.
constexpr UInt kRsrcSREEntry_NameFld = 2, kRsrcSREEntry_FirstRateFld = 4, kRsrcSREEntry_LastRateFld = 6;
constexpr UInt kRsrcSREEntry_WorkFld = 7, kRsrcSREEntry_CostFld = 8, kRsrcSREEntry_BaseCalendarFld = 17;
constexpr UInt kRsrcSREEntry_BarWorkFld = 22, kRsrcSREEntry_BarCostFld = 23;
constexpr Int kRsrcSREEntry_EditedCell = 7;
constexpr Long kRsrcSREEntry_Alerts = 801, kRsrcSREEntry_BadName = 77, kRsrcSREEntry_BadValue = 2;

// Both 0 and NilUI stand for a row without a record. Ids pass this test before they are narrowed
// to Long for the assignment and calendar calls.
bool RsrcSREEntry_HasRecord(UInt record) { return record != 0 && record != NilUI; }

// The name the Resources column could not read back as one resource.
bool RsrcSREEntry_BadName(const cStr& text) {
    std::wstring name;
    text.Str_Get(name);
    return !ResourceNameFieldParser::IsValidResourceName(name);
}

// The resource's assignments and fields that follow its entered values, in the order the
// document's calculations need them.
void RsrcSREEntry_Update_Dependents(cVPlnDB& db, cRsrcSRpt& report, UInt record) {
    // The rates are recalculated before work and cost, and the document's first pair of updates
    // comes before the assignment store's passes.
    report.RsrcSRpt_Recalc_RsrcRates(record);
    db.VPlnDB_Manually_Update_Aff_RsrcFld(record, kRsrcSREEntry_ResourcesFile, kRsrcSREEntry_WorkFld);
    db.VPlnDB_Manually_Update_Aff_RsrcFld(record, kRsrcSREEntry_ResourcesFile, kRsrcSREEntry_CostFld);
    if (cAssignDB* assignments = db.getAssignDB()) {
        // Two separate passes: fields 22 and 23 both get their own update before the follow-up
        // calculations of either one run. In a single merged loop the follow-up for work would run
        // ahead of the update for cost.
        for (UInt field : {kRsrcSREEntry_BarWorkFld, kRsrcSREEntry_BarCostFld})
            assignments->updateCalculationValue(Int(kRsrcSREEntry_ResourcesFile), Long(record),
                                                Int(kRsrcSREEntry_BarsFile), Int(field));
        for (UInt field : {kRsrcSREEntry_BarWorkFld, kRsrcSREEntry_BarCostFld})
            assignments->updateCalculationsForModifiedValue(Int(kRsrcSREEntry_ResourcesFile), Long(record),
                                                            Int(kRsrcSREEntry_BarsFile), Int(field));
    }
    // The closing pair of updates comes after the assignment passes, and also runs when the
    // document has no assignment store.
    db.VPlnDB_Manually_Update_For_Aff_RsrcFld(record, kRsrcSREEntry_ResourcesFile, kRsrcSREEntry_WorkFld);
    db.VPlnDB_Manually_Update_For_Aff_RsrcFld(record, kRsrcSREEntry_ResourcesFile, kRsrcSREEntry_CostFld);
}

// What an entered value of a resource changes beyond its row: its dependents, its calendar's name
// or base calendar (then the schedule), the schedule's cost summaries after a rate, and the
// view's column summaries. `field` is 0 for a field of another file.
void RsrcSREEntry_After_Entry(cVPlnDB& db, cRsrcSRpt& report, UInt record, UInt field) {
    // A row without a record has nothing that depends on it, so only the report's column summaries
    // at the end are calculated.
    if (RsrcSREEntry_HasRecord(record)) {
        RsrcSREEntry_Update_Dependents(db, report, record);
        IDocumentViewModel* schedule = db.VPlnDB_SchedViewModel();
        cWrkCal* calendar = db.getResourceWorkCalendar(Long(record));
        // The name is read back from the document instead of being passed in, so the calendar gets
        // the stored name. This relies on the callers having run buffer->enter() first.
        if (field == kRsrcSREEntry_NameFld) {
            std::wstring name;
            db.getResourceName(Long(record), name);
            cStr calendarName;
            calendarName.Str_Cpy(name);
            if (calendar) calendar->setCalendarName(calendarName);
        } else if (field == kRsrcSREEntry_BaseCalendarFld) {
            // The base calendar is also read back from the record, and is set before the schedule
            // is calculated, which would otherwise run on the calendar's previous base.
            if (calendar)
                calendar->setBaseCalendarId(db.DB_Get_Long(kRsrcSREEntry_ResourcesFile,
                                                           kRsrcSREEntry_ResourcesFile,
                                                           kRsrcSREEntry_BaseCalendarFld, record));
            if (schedule) {
                // The schedule itself is calculated first, then the summaries and the critical
                // path that follow from it; keep this order.
                schedule->calculateSchedule();
                schedule->calculateSummaryBars(false);
                schedule->calculateGraphSummaries();
                schedule->calculateCriticalPath();
                schedule->calculateColumnSummaries();
            }
        } else if (field >= kRsrcSREEntry_FirstRateFld && field <= kRsrcSREEntry_LastRateFld) {
            // For example, field 5 lies within 4 to 6 and refreshes the schedule's column
            // summaries, while field 7 matches no branch and gets only the dependents' update
            // above.
            if (schedule) schedule->calculateColumnSummaries();
        }
    }
    report.calculateColumnSummaries();
}

}  // namespace

// False is returned in two cases, a refused value and a cancelled rate question, and both leave
// the editor marked as changed. The early exits, where there is nothing to enter, return true.
bool cRsrcSRE::SRE_Enter_Cell_Text_LRBf() {
    invalidate();
    cTE* te = utilTE();
    if (!te || !te->TE_Modified()) return true;
    cVPlnDB* db = utilDB();
    cRsrcSRpt* report = RsrcSRpt();
    if (!db || !report) return true;
    // The old values are cleared before the buffer takes the new one; enterRowBuffer() does the
    // same ahead of its own enter().
    db->VPlnDB_Clear_OldValMgr_OldVals();
    DISP_CurCmnd();

    if (SRE_Sel_Type() != kRsrcSREEntry_EditedCell) return true;
    cSRptLRBf* buffer = SRE_LRBf();
    cStr text;
    te->TE_Cpy_String(text);
    // Empty text in a row without a record enters nothing, so leaving a blank row blank creates no
    // resource. In a row that has a record, empty text goes on to setValue() like other text.
    if (!buffer || (text.Str_Empty() && !RsrcSREEntry_HasRecord(buffer->LRBf_MasterRecID()))) return true;
    Long line = 0, column = 0, index = 0;
    if (!SRE_Get_Sel_Cell(kRsrcSREEntry_EditedCell, 1, &line, &column)) return true;
    // Only columns of type 1 carry a file and field. The index filled in here, not the column
    // number, is what the two column lookups below take.
    if (report->SRpt_ColType(column, &index) != 1) return true;
    UInt file = 0, field = 0;
    report->SRpt_ColDis_FileID_FldID(index, &file, &field);
    if (field == 0) return true;
    const rColTL* col = report->SRpt_ColDisTbl_ColPtr(index);

    const bool nameCell = file == kRsrcSREEntry_ResourcesFile && field == kRsrcSREEntry_NameFld;
    bool changed = false;
    // A name the document refuses is caught here, so that the user sees one alert, the view's.
    const bool accepted = !(nameCell && RsrcSREEntry_BadName(text)) &&
                          buffer->setValue(file, field, col ? &col->mFldDisp : nullptr, &text, &changed);
    // The refused text stays in the editor, fully selected so that typing replaces it, and the
    // cell is brought into view before the alert appears.
    if (!accepted) {
        SRE_Show_Cell(line, column, SRE_EditTextLine());
        te->TE_Set_Sel(0, 32000);
        PromptHost().SHOW_OK_ALERT(0, kRsrcSREEntry_Alerts,
                                   nameCell ? kRsrcSREEntry_BadName : kRsrcSREEntry_BadValue);
        return false;
    }

    // A value equal to the stored one skips the rate question, the entry and the recalculation,
    // and only the editor's changed mark is cleared.
    if (changed) {
        UInt record = buffer->LRBf_MasterRecID();
        cAssignDB* assignments = db->getAssignDB();
        if (RsrcSREEntry_HasRecord(record) && file == kRsrcSREEntry_ResourcesFile) {
            // The rate question comes before buffer->enter(), so a cancel returns before the row
            // is entered. The other answers differ in what happens to the assignments' cost:
            // cleared, or set with or without the completed ones.
            switch (ResourceRates_Show(db, field, record, text)) {
            case IResourceEditHost::kRateCancel:
                return false;
            case IResourceEditHost::kRateClearAll:
                if (assignments) assignments->clearCost(Long(record), Int(field));
                break;
            case IResourceEditHost::kRateApplyCompleted:
                if (assignments) assignments->setCost(Long(record), Int(field), true);
                break;
            default:
                if (assignments) assignments->setCost(Long(record), Int(field), false);
                break;
            }
        }
        // The row must be entered before its dependents are updated, because they read the record.
        // The record id is asked for again afterwards, since a new row may have had none before.
        buffer->enter();
        RsrcSREEntry_After_Entry(*db, *report, buffer->LRBf_MasterRecID(),
                                 file == kRsrcSREEntry_ResourcesFile ? field : 0);
    }

    // With the mark cleared, a second call returns at the top instead of entering the same text
    // again.
    te->TE_Set_Changed(false);
    invalidate();
    return true;
}

// Remembers the field for the enterRowBuffer() call that follows. A field of another file is
// remembered as 0, so that its number is not mistaken for a resource field such as the name.
bool cRsrcSRE::acceptChangedValue(UInt file, UInt field) {
    cVPlnDB* db = utilDB();
    cSRptLRBf* buffer = SRE_LRBf();
    if (!db || !buffer) return false;
    mFieldEditField = file == kRsrcSREEntry_ResourcesFile ? field : 0;
    const UInt record = buffer->LRBf_MasterRecID();
    // The cost is set without asking, in the same way as the default answer in
    // SRE_Enter_Cell_Text_LRBf().
    if (RsrcSREEntry_HasRecord(record) && file == kRsrcSREEntry_ResourcesFile)
        if (cAssignDB* assignments = db->getAssignDB()) assignments->setCost(Long(record), Int(field), false);
    return true;
}

void cRsrcSRE::enterRowBuffer() {
    cVPlnDB* db = utilDB();
    cRsrcSRpt* report = RsrcSRpt();
    cSRptLRBf* buffer = SRE_LRBf();
    const UInt field = mFieldEditField;
    // The remembered field is taken and reset before the null checks, so an entry that is
    // abandoned cannot pass its field on to a later one.
    mFieldEditField = 0;
    if (!db || !report || !buffer) return;
    db->VPlnDB_Clear_OldValMgr_OldVals();
    buffer->enter();
    RsrcSREEntry_After_Entry(*db, *report, buffer->LRBf_MasterRecID(), field);
    SRE_Disp_LRBf();
    invalidate();
}

// The name column answers 1 and other columns 0; the line has no influence.
Long cRsrcSRE::SRE_VDate_CellLNum(Long line, Long column, Long) {
    (void)line;
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    return field == kRsrcSREEntry_NameFld ? 1 : 0;
}

void cRsrcSRE::SRE_CellLNum_TBRect(Long line, Long column, Long cellLine, bool clip, Int* top, Int* bottom) {
    // Only the name column has its text in a part of the row; other columns keep the base class's
    // rectangle.
    cRsrcSRpt* report = RsrcSRpt();
    Long index = 0;
    if (!report || report->SRpt_ColType(column, &index) != 1 || !RsrcSRE_Is_Name_Column(index)) {
        cVPlnSRE::SRE_CellLNum_TBRect(line, column, cellLine, clip, top, bottom);
        return;
    }
    cRsrcData* row = RsrcSRE_RsrcData(line);
    // A row without a record borrows the document's default resource data for its text layout. If
    // that is missing too, top and bottom are left as the caller had them.
    if (!row && mDB && !RsrcSREEntry_HasRecord(RsrcSRE_RecID(line)))
        row = dynamic_cast<cRsrcData*>(mDB->VPlnDB_Dflt_RecData(kRsrcSREEntry_ResourcesFile));
    if (!row) return;
    Int t = 0, b = 0;
    SRE_Line_TBRect(line, &t, &b);
    // The row data starts from the whole line's top and bottom and adjusts them in place, so they
    // must be filled in first.
    row->RsrcData_CellLNum_TBRect(report, &t, &b);
    if (top) *top = t;
    if (bottom) *bottom = b;
}
