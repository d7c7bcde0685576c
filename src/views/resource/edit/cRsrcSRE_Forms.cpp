// The resource view's forms (the resource information editor and the row format dialog) and
// its go-to-bar: from the selected resource to the bars of the tasks it is assigned to, one
// bar a step, forwards or (with shift) backwards, wrapping around.
#include <algorithm>
#include <vector>

#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/edit/IResourceEditHost.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/SelTable.h"

namespace {

// In the row, cell and edited-cell selections the locator's line names the resource row; in an
// item selection its b also holds the bar's id.
constexpr Int kRsrcSREForms_Rows = 5, kRsrcSREForms_Cells = 6, kRsrcSREForms_EditedCell = 7,
              kRsrcSREForms_Items = 8;
constexpr Int kRsrcSREForms_InfoMode = 1;
constexpr UInt kRsrcSREForms_ShiftBit = 4;
constexpr UInt kRsrcSREForms_BarsFile = 1, kRsrcSREForms_ActivityFld = 27;

bool RsrcSREForms_RowSelection(Int type) {
    return type == kRsrcSREForms_Rows || type == kRsrcSREForms_Cells || type == kRsrcSREForms_EditedCell;
}

}  // namespace

// ---- Forms ----

void cRsrcSRE::VPlnSRE_Show_Record_Form() { RsrcSRE_Show_Resource_Form(NilUI, kRsrcSREForms_InfoMode); }

void cRsrcSRE::VPlnSRE_Show_Info_Form() {
    const cVLT* table = SRE_SelTbl();
    // Without a selected item the resource form is shown instead.
    if (SRE_Sel_Type() != kRsrcSREForms_Items || !table || table->mNumLines < 1) {
        VPlnSRE_Show_Record_Form();
        return;
    }
    // The line of a selected bar shows its resource: the activity is the bar's own.
    const rSelTL last = SelTable_Line(table, table->mNumLines);
    // Only the last selected item counts. If it is not a bar, or has no id, no form opens at all.
    if (!mDB || !VPlnSRE_Item_Is_Bar(last) || last.b == 0) return;
    const Int activity =
        mDB->DB_Get_Int(kRsrcSREForms_BarsFile, kRsrcSREForms_BarsFile, kRsrcSREForms_ActivityFld, last.b);
    // A bar with a nil, zero or negative activity has no form to show.
    if (activity > 0 && activity != NilI) VPlnSRE_Show_Activity_Form(UInt(activity), last.b, 0, 0, 0, 0);
}

// A record of NilUI asks for the last selected row's resource. The form gets that record plus a
// list without duplicates to step through.
void cRsrcSRE::RsrcSRE_Show_Resource_Form(UInt record, Int mode) {
    cRsrcSRpt* report = RsrcSRpt();
    // Pending text must be entered before the form opens; if that is refused, the selection stays
    // as it is.
    if (!report || report->SRpt_RecDisTbl_NumLines() < 1 || !ENT_CUR_Util_SEL()) return;
    std::vector<Long> resources;
    const cVLT* table = SRE_SelTbl();
    const bool rows = RsrcSREForms_RowSelection(SRE_Sel_Type()) && table && table->mNumLines > 0;
    if (record == NilUI && rows) record = RsrcSRE_RecID(SelTable_Line(table, table->mNumLines).line);
    // The records of the selected rows are the ones the editor steps through.
    for (Long i = 1; rows && i <= table->mNumLines; ++i) {
        // Several selected cells of one row give the same record, so ids 5, 5, 9 become the list
        // 5, 9. Rows without a record are left out.
        const UInt r = RsrcSRE_RecID(SelTable_Line(table, i).line);
        if (r != 0 && r != MaxUI && std::find(resources.begin(), resources.end(), Long(r)) == resources.end())
            resources.push_back(Long(r));
    }
    // The selection is undone only after the loop has read it, since the table holds the rows
    // being collected.
    UNDO_CUR_Util_SEL();
    // Id 0 is turned into MaxUI, the one value for no record from here on, which is kept out of
    // the list.
    if (record == 0) record = MaxUI;
    // A record passed in by the caller may lie outside the selection; it is appended so that the
    // list contains the resource being shown.
    if (record != MaxUI && std::find(resources.begin(), resources.end(), Long(record)) == resources.end())
        resources.push_back(Long(record));
    ScheduleDialogs().ShowResourceInfo(*this, report, Long(record), resources, mode);
}

void cRsrcSRE::VPlnSRE_Show_Record_Format(Int tab) {
    if (IResourceEditHost* host = ResourceEditHost_Get()) host->ShowFormatResourceRow(*this, tab);
}

// ---- Go to bar ----

Long cRsrcSRE::RsrcSRE_Last_Selected_Line() const {
    // Lines count from 1, so 0 tells the callers that nothing is selected.
    const cVLT* table = SRE_SelTbl();
    if (SRE_Sel_Type() == 0 || !table || table->mNumLines < 1) return 0;
    return SelTable_Line(table, table->mNumLines).line;
}

bool cRsrcSRE::VPlnSRE_Can_Find_Bar_From_Selection() const {
    const Long line = RsrcSRE_Last_Selected_Line();
    const cAssignDB* assignments = mDB ? mDB->getAssignDB() : nullptr;
    if (line < 1 || !assignments) return false;
    const UInt record = RsrcSRE_RecID(line);
    return record != 0 && record != MaxUI && assignments->countTasksAssigned(Long(record)) > 0;
}

// Takes one step of the circle and returns the bar with its exact, unrounded start and finish. On
// false the outputs have been cleared, because the resets come before the first check.
bool cRsrcSRE::VPlnSRE_Find_Bar_From_Selection(const rMoment& anchor, Long& bar, rMoment& start,
                                               rMoment& finish) {
    bar = 0;
    start.clear();
    finish.clear();
    const Long line = RsrcSRE_Last_Selected_Line();
    if (line < 1 || !mDB) return false;
    const bool backwards = (CUREVENT_KEY_BITS() & kRsrcSREForms_ShiftBit) != 0;
    const Long record = Long(RsrcSRE_RecID(line));
    // The iterator lives on between calls, which is how repeated commands move from bar to bar;
    // another resource restarts it.
    if (mBarIterator.getRecordId() != record) {
        mBarIterator.init(mDB, record, BarCircleIterator::kByStart);
        // The first step wraps onto the first bar, or backwards onto the last.
        mBarIterator.setPosition(backwards ? mBarIterator.begin() : mBarIterator.end());
    } else {
        // For the same resource the position is kept, but checked again before stepping on from
        // it.
        mBarIterator.validate();
    }
    // The starting position is remembered so that the loop below ends after one full circle, even
    // if every bar matches the anchor.
    const Long from = mBarIterator.getPosition();
    BarCircleIterator::Bar b;
    for (;;) {
        if (!(backwards ? mBarIterator.getPrevBar(b) : mBarIterator.getNextBar(b))) return false;
        rMoment key = b.start;
        VPlnSRE_Round_GoToBar_Key(&key);
        // Bars whose rounded start equals the anchor are passed over, as they would show the same
        // moment again. With bars rounding to Monday, Monday and Thursday and the anchor on
        // Monday, the forward step from the first bar lands on Thursday. A lone bar is found again
        // when the circle closes.
        if (key != anchor || mBarIterator.getPosition() == from) break;
    }
    bar = b.bar;
    start = b.start;
    finish = b.finish;
    return true;
}

void cRsrcSRE::VPlnSRE_Show_Bar_From_Selection() {
    cRsrcSRpt* report = RsrcSRpt();
    // Nothing happens while the assignment-bars line is hidden, since there would be no bar to
    // show.
    if (!report || !report->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kAssignmentBars) ||
        !VPlnSRE_Can_Find_Bar_From_Selection())
        return;
    const Long line = RsrcSRE_Last_Selected_Line();
    const UInt record = RsrcSRE_RecID(line);
    // This comparison must come before the search, which moves the iterator to the new record. The
    // reset keeps the previous resource's moment from skipping a bar of this one.
    if (Long(record) != mBarIterator.getRecordId()) mGoToBarMoment = rMoment(0, 0);
    Long bar = 0;
    rMoment start, finish;
    if (!VPlnSRE_Find_Bar_From_Selection(mGoToBarMoment, bar, start, finish) || start.isEmpty()) return;
    const Long dataLine = report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
    if (SRE_Sel_Type() == kRsrcSREForms_Items) {
        // A selected bar keeps the data line it is drawn on, as the bars line selects it.
        SRE_Set_Sel(kRsrcSREForms_Items, 0, 0);
        // The new selection carries the row in its locator, so the next step starts from the same
        // resource. A row or cell selection is left alone and serves equally well.
        SRE_Add_Item_To_SelTbl(Item_SelTL(line, UInt(dataLine), UInt(bar)));
        invalidateSelections();
    }
    if (cRsrcData* row = RsrcSRE_RsrcData(line)) {
        // A compacted bars line is opened first, so that the bar's sub-line can be scrolled to.
        if (row->RsrcData_RsrcDataLine_Compacted(cRsrcData::kAssignmentBars))
            RsrcSRE_Flag_RsrcDataLine_Compacted(line, dataLine, false);
        if (auto* bars = dynamic_cast<cRsrcDataBars*>(row->RsrcData_View(cRsrcData::kAssignmentBars))) {
            // A sub-line of 0 or less means the bar was not found on the line; the timeline still
            // moves to its start.
            const Long subLine = bars->RsrcDataBars_SubLineNum_From_RecID(this, record, UInt(bar));
            if (subLine > 0)
                bars->RsrcDataScrl_Show_SubLineNum(this, record, line, dataLine, Int(subLine), nullptr);
        }
    }
    rMoment snapped = start;
    VPlnSRE_Round_GoToBar_Key(&snapped);
    VPlnSRE_Show_Moment(snapped);
    // The rounded moment is stored because the next search compares rounded starts with it.
    mGoToBarMoment = snapped;
}
