// The writers of a finished drag: each loads the bar into a row buffer of the view model, sets
// the moved values, lets the bar validation decide and enters the buffer only when it accepts.
// None recalculates: the move-table processor that calls them does once at its end. Also the
// percent tool's edit.
#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/undo/cCmnd.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/MoveCmds.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/summary/SummaryBarEngine.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/ShiftedBarMoment.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

constexpr int kVPlnSREDragWrite_UndoFillBar = 36;
// Bars file fields the validation is asked about.
constexpr UInt kVPlnSREDragWrite_SchedStart = 1;
constexpr UInt kVPlnSREDragWrite_SchedDuration = 5;
constexpr UInt kVPlnSREDragWrite_RevisedStart = 6;
constexpr UInt kVPlnSREDragWrite_RevisedDuration = 10;

// A bar row buffer over the bar, the view model attached, on the bar's display line.
struct VPlnSREDragWrite_Row {
    VPlnSREDragWrite_Row(cVPlnSRpt* report, UInt bar) {
        if (!report || bar == 0) return;
        row = ZOV::RetainPointer<cSRptLRBf>::Adopt(report->SRpt_Build_LRBf(kBarsFile));
        buffer = dynamic_cast<cSchedLRBf*>(row.get());
        if (!buffer) return;
        buffer->LRBf_Set_Rpt(report);
        buffer->load(bar);
        const Long line = report->getBarDisplayLineNum(bar);
        buffer->setDisplayLineNum(line);
        buffer->setOldDisplayLineNum(line);
    }
    ZOV::RetainPointer<cSRptLRBf> row;
    cSchedLRBf* buffer = nullptr;
};

// One of a bar's two components as a drag writes it: its moments and duration in the row
// buffer, the fields the validation is asked about, and whether the bars linked to it are
// marked revised.
struct VPlnSREDragWrite_Component {
    void (cSchedLRBf::*getStart)(rMoment&);
    void (cSchedLRBf::*setStart)(const rMoment&);
    void (cSchedLRBf::*getFinish)(rMoment&);
    bool (cSchedLRBf::*setDuration)(Double);
    UInt startField;
    UInt durationField;
    bool marksLinkedRevised;
};

constexpr VPlnSREDragWrite_Component kVPlnSREDragWrite_Scheduled{&cSchedLRBf::getScheduledStartMoment,
                                                                 &cSchedLRBf::setScheduledStartMoment,
                                                                 &cSchedLRBf::getScheduledFinishMoment,
                                                                 &cSchedLRBf::setScheduledDuration,
                                                                 kVPlnSREDragWrite_SchedStart,
                                                                 kVPlnSREDragWrite_SchedDuration,
                                                                 false};
constexpr VPlnSREDragWrite_Component kVPlnSREDragWrite_Revised{&cSchedLRBf::getRevisedStartMoment,
                                                               &cSchedLRBf::setRevisedStartMoment,
                                                               &cSchedLRBf::getRevisedFinishMoment,
                                                               &cSchedLRBf::setRevisedDuration,
                                                               kVPlnSREDragWrite_RevisedStart,
                                                               kVPlnSREDragWrite_RevisedDuration,
                                                               true};

// The whole component moved by the minutes: its start moved and validated.
void VPlnSREDragWrite_Bar(cVPlnSRE& view, const VPlnSREDragWrite_Component& c, UInt bar, Long minutes) {
    if (minutes == 0) return;
    cVPlnSRpt* report = view.VPlnSRpt();
    VPlnSREDragWrite_Row r(report, bar);
    if (!r.buffer) return;
    rMoment start;
    (r.buffer->*c.getStart)(start);
    (r.buffer->*c.setStart)(VPlnSRE_ShiftedBarMoment(view.utilDB(), bar, start, minutes));
    if (!report->handleUserModifiedBarValue(c.startField, bar, r.buffer, false)) return;
    if (c.marksLinkedRevised) report->markLinkedBarsRevised(bar);
    r.buffer->enter();
}

// The start (mode bit 1) or the finish of the component moved by the minutes: the duration
// between the two is validated first, then a moved start.
void VPlnSREDragWrite_BarPoint(cVPlnSRE& view, const VPlnSREDragWrite_Component& c, UInt bar, Int mode,
                               Long minutes) {
    if (minutes == 0) return;
    cVPlnSRpt* report = view.VPlnSRpt();
    cVPlnDB* db = view.utilDB();
    VPlnSREDragWrite_Row r(report, bar);
    if (!r.buffer || !db) return;
    const bool startMoved = mode & 1;
    rMoment start, finish;
    (r.buffer->*c.getStart)(start);
    (r.buffer->*c.getFinish)(finish);
    if (startMoved)
        start = VPlnSRE_ShiftedBarMoment(db, bar, start, minutes);
    else
        finish = VPlnSRE_ShiftedBarMoment(db, bar, finish, minutes);
    Double duration = 0.0;
    ScheduleEngineUtils::CalculateUnits(db, bar, start, finish, duration, db->getDurationUnits());
    (r.buffer->*c.setDuration)(duration);
    if (!report->handleUserModifiedBarValue(c.durationField, bar, r.buffer, false)) return;
    if (startMoved) {
        (r.buffer->*c.setStart)(start);
        if (!report->handleUserModifiedBarValue(c.startField, bar, r.buffer, true)) return;
    }
    if (c.marksLinkedRevised) report->markLinkedBarsRevised(bar);
    r.buffer->enter();
}

}  // namespace

void cVPlnSRE::VPlnSRE_Set_Bar_PercentComplete(UInt bar, Double percent, bool undoable, Long line) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || bar == 0) return;
    if (undoable)
        LOAD_UNDO(new cCmdFillBar(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kVPlnSREDragWrite_UndoFillBar, line, int(bar));
    report->setBarPercentComplete(bar, percent);
    recalculate();
    invalidate();
}

void cVPlnSRE::dragBarToNewRow(UInt bar, Long oldLine, Long newLine) {
    if (oldLine == newLine) return;
    cVPlnDB* db = utilDB();
    SummaryBarEngine* summaries = db ? db->getSummaryBarEngine() : nullptr;
    if (summaries) summaries->handleModifiedBar(bar, 0);
    VPlnSREDragWrite_Row r(VPlnSRpt(), bar);
    if (!r.buffer) return;
    r.buffer->setOldDisplayLineNum(oldLine);
    r.buffer->setDisplayLineNum(newLine);
    r.buffer->enter();
    if (summaries) summaries->handleModifiedBar(bar, 0);
}

void cVPlnSRE::dragScheduledBar(UInt bar, Long minutes) {
    VPlnSREDragWrite_Bar(*this, kVPlnSREDragWrite_Scheduled, bar, minutes);
}

void cVPlnSRE::dragRevisedBar(UInt bar, Long minutes) {
    VPlnSREDragWrite_Bar(*this, kVPlnSREDragWrite_Revised, bar, minutes);
}

void cVPlnSRE::dragScheduledBarPoint(UInt bar, Int mode, Long minutes) {
    VPlnSREDragWrite_BarPoint(*this, kVPlnSREDragWrite_Scheduled, bar, mode, minutes);
}

void cVPlnSRE::dragRevisedBarPoint(UInt bar, Int mode, Long minutes) {
    VPlnSREDragWrite_BarPoint(*this, kVPlnSREDragWrite_Revised, bar, mode, minutes);
}

rMoment VPlnSRE_ShiftedBarMoment(cVPlnDB* db, UInt bar, rMoment m, Long minutes) {
    if (m.isEmpty()) return m;
    m = cDateTime::DateTime_Add_Minutes_To_Moment(m, minutes);
    if (!m.isEmpty()) ScheduleEngineUtils::SnapMomentClosest(db, bar, m);
    return m;
}
