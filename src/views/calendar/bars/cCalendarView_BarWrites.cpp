// What the calendar writes into the document and the styles it draws bars with: a bar's percent
// complete, a moved bar and a new bar, each through the schedule editor and its view model and
// followed by their recalculation; the style of a bar with the calendar's sizes.
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/MoveCmds.h"
#include "document/commands/cOldValCmd.h"
#include "document/styles/rBarStyle.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Carries changes made in the calendar into the document and prepares the style a bar is drawn
// with. Percentages and moves go through mSchedView and fail without it, while a new bar is added
// through the report and needs the view only for the recalculation. The working copy cCalViewBar
// supplies the values, and a new bar gets its id written back into it. Style lookups change only
// the caller's copy of the style.
constexpr UInt kCalBarWrite_BarStyleFld = 26;
// Bar-style modes of the properties: each bar its own style, or the general styles.
constexpr Int kCalBarWrite_OwnStyles = 1;
constexpr Int kCalBarWrite_GeneralStyles = 2;

// Each appearance is a packed block, so it is unpacked, given its new size and packed again; the
// other attributes pass through this round trip.
void CalBarWrite_Set_Heights(rCOMPONENTPARTDef& part, Int start, Int body, Int finish) {
    rBarPoint s = BarPoint_From_Block(part.startAppearance);
    s.size = start;
    BarPoint_To_Block(s, part.startAppearance);
    rBar b = Bar_From_Block(part.bodyAppearance);
    b.height = body;
    Bar_To_Block(b, part.bodyAppearance);
    rBarPoint f = BarPoint_From_Block(part.endAppearance);
    f.size = finish;
    BarPoint_To_Block(f, part.endAppearance);
}

}  // namespace

// Gives the kind of the current bar's style, or 0 if there is no document or the style cannot be
// read.
Int cCalendarView::CalViewUtil_Get_MileStoneType() {
    if (!mDocument) return 0;
    rBarStyle style;
    if (!mDocument->VPlnDB_Get_BarStyle(CalViewUtil_CurBarID(), &style, false, false)) return 0;
    return style.kind();
}

bool cCalendarView::VPlnCalViewUtil_Get_BarStyle(const cCalViewBar& bar, rBarStyle* style) const {
    if (!style || !mDocument || !mActiveProps) return false;
    const cCalViewProp& p = *mActiveProps;
    const bool milestone = bar.mMilestoneType != 0;
    UInt id = 0;
    if (p.mBarStyleMode == kCalBarWrite_GeneralStyles) {
        id = milestone ? p.mGeneralMilestoneStyleID : p.mGeneralBarStyleID;
    } else if (p.mBarStyleMode == kCalBarWrite_OwnStyles) {
        // A bar still being created has id 0 and no record to read a style from, so the document's
        // default is used. In all other cases without a usable style the id stays 0 and is passed
        // on to the lookup.
        if (bar.mBarID == 0) {
            const Long dflt = mDocument->getDefaultBarStyleId();
            id = dflt > 0 && dflt <= 65535 ? UInt(dflt) : 0;
        } else if (bar.mBarID > 0 && bar.mBarID <= 65535) {
            const Int own =
                mDocument->DB_Get_Int(kBarsFile, kBarsFile, kCalBarWrite_BarStyleFld, UInt(bar.mBarID));
            id = own > 0 ? UInt(own) : 0;
        }
    }
    if (!mDocument->VPlnDB_Get_BarStyle(id, style, true, milestone)) return false;
    // Both parts, scheduled and revised, get the calendar's sizes, so a bar keeps its height when
    // it switches between them. A milestone uses one size throughout; a bar has arrow-sized ends
    // and its own body height.
    for (int k = 0; k < 2; ++k) {
        if (milestone)
            CalBarWrite_Set_Heights(style->parts[k], p.mMilestoneSize, p.mMilestoneSize, p.mMilestoneSize);
        else
            CalBarWrite_Set_Heights(style->parts[k], p.mArrowSize, p.mBarHeight, p.mArrowSize);
    }
    return true;
}

// The percentage is taken from the working copy, so it must be set there first. The id check keeps
// out new and unloaded bars and ids that do not fit 16 bits.
bool cCalendarView::CalBarMgr_Enter_PerComp(cCalViewBar* bar) {
    if (!bar || !mSchedView || bar->mBarID <= 0 || bar->mBarID > 65535) return false;
    mSchedView->VPlnSRE_Set_Bar_PercentComplete(UInt(bar->mBarID), bar->mPercentComplete, false, 0);
    return true;
}

bool cCalendarView::CalBarMgr_Move_Bar(UInt bar, bool revised, Long minutes, Int part) {
    if (!mSchedView || bar == 0) return false;
    Int mode = revised ? Int(kItemTrk_Revised) : Int(kItemTrk_Scheduled);
    // A part from 1 to 3 is combined with the scheduled or revised mode; any other value leaves
    // the mode as it is.
    if (part >= 1 && part <= 3) mode = Int(mode | part);
    CLEAR_wABarIDTbl();
    UApp_Disp_Undo();
    // The tables are held by retain pointers, so they are released on the early return as well as
    // at the end.
    auto bars = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveBarTL))));
    auto items = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveItemTL))));
    if (!mSchedView->VPlnDB_Move_Bar(bars.get(), nullptr, mSchedView->SRE_RecDisTbl(), bar, 0, minutes, 0, 0,
                                     nullptr, 0))
        return false;
    // The undo command gets the same tables and mode as the move below and is loaded before the
    // move is applied; keep this order.
    LOAD_UNDO(new cCmdMoveItem(mSchedView->SRE_EditCmdView()), mSchedView->SRE_UndoWindow(), this,
              kUndoLabelCollection, kUndoLabelMove, int(mode), int(kBarsFile), int(bar), 0,
              static_cast<const cVLT*>(bars.get()), static_cast<const cVLT*>(items.get()));
    mSchedView->VPlnSRE_Move_Bar_Item_Tbls(bars.get(), items.get(), mode, 0, 0, kBarsFile, bar);
    return true;
}

// Adds a line after the last one of the report and puts the new bar on it. The bar's id is written
// only on success, so after a failure the working copy keeps the id it had.
bool cCalendarView::CalBarMgr_Enter_NewBar(cCalViewBar* bar, UInt) {
    cVPlnSRpt* report = mSchedSRpt;
    auto* sched = dynamic_cast<cSchedSRpt*>(report);
    if (!bar || !report || !report->SRpt_RecDisTbl() || !mDocument) return false;
    rMoment start = bar->mStart, finish = bar->mFinish;
    if (start.day == NilL) return false;
    if (!start.isEmpty() && finish.isEmpty()) {
        // A bar with only a start has no length. If both ends are given but lack a time, they
        // cover whole days: day 10 to day 10 becomes minute 0 to minute 1440.
        finish = start;
    } else {
        if (start.minute == NilI) start.minute = 0;
        if (finish.minute == NilI) finish.minute = 1440;
    }
    if (finish.day == NilL) finish = start;
    const Long line = report->SRpt_RecDisTbl_NumLines() + 1;
    report->VPlnSRpt_RecDisTbl_RecID(line, true, false);
    Double duration = 0;
    // The report is given a start and a duration, not a finish, so the finish takes effect only
    // through this calculation in the document's duration units.
    ScheduleEngineUtils::CalculateUnits(mDocument, 0, start, finish, duration, mDocument->getDurationUnits());
    const Int offset = sched ? sched->SchedSRpt_New_ActBar_yOff(line, 1, CalViewUtil_CurBarID()) : Int(0);
    UInt id = 0;
    if (!report->addBar(line, duration, offset, start, &id) || id == 0) return false;
    if (mSchedView) {
        mSchedView->recalculate(false, cVPlnSRE::SummaryOrder::kColumnFirst);
    } else {
        // Without a schedule view the report runs its own passes, the schedule first and then the
        // summaries and the critical path.
        report->calculateSchedule();
        report->calculateSummaryBars(false);
        report->calculateColumnSummaries();
        report->calculateGraphSummaries();
        report->calculateCriticalPath();
    }
    bar->mBarID = Long(id);
    return true;
}
