/*
 * Adds to the common strip what activity lines need: an expand/collapse button, a stack of
 * information icons, a hover box for sub-projects and the insertion of summary rows. Drawing and
 * clicking apply the same compactable test and button height, so the button reacts where it is
 * drawn. A press only creates a button action; the report is changed later, when that action runs
 * and calls back into this object with the line number. Lines are display lines, turned into
 * activity ids through the report's record table on each use.
 */
#include "views/schedule/actions/cSchedActnColView.h"

#include <algorithm>
#include <memory>

#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/ActivityItemTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kSchedActnColView_Option = 2;
constexpr Int kSchedActnColView_BarsFile = 2;
// Each information icon is drawn in a box this high; the next one starts a little further down.
constexpr Int kSchedActnColView_IconBox = 20;
// How far each kind of icon moves the next one down. The steps are smaller than the icon box, so
// consecutive boxes overlap.
constexpr Int kSchedActnColView_SubProjectStep = 18, kSchedActnColView_CalendarStep = 16,
              kSchedActnColView_NotesStep = 14;
constexpr Int kSchedActnColView_Expand = 1, kSchedActnColView_Collapse = 2;

// A consolidated sub-project's summary opens the sub-project's information; any other
// activity shows its record form.
class ScheduleActivityInfoButtonAction : public ZOV::cButtonTrackingManager::ButtonAction {
public:
    ScheduleActivityInfoButtonAction(cSchedActnColView& view, Long line,
                                     ZOV::cButtonTrackingManager::ButtonAction* otherwise)
        : mView(view), mLine(line), mOtherwise(otherwise) {}
    void executeAction() override {
        // The sub-project is looked up when the action runs, not when the button is pressed. An
        // empty result hands the work to the wrapped action, which this object owns.
        const std::wstring guid = mView.SchedActnCol_SubProject(mLine);
        if (guid.empty()) {
            if (mOtherwise) mOtherwise->executeAction();
            return;
        }
        ScheduleDialogs().ShowProjectInformation(mView.ActnCol_SRE(), guid);
        mView.ActnCol_SRE().invalidate();
    }

private:
    cSchedActnColView& mView;
    Long mLine;
    std::unique_ptr<ZOV::cButtonTrackingManager::ButtonAction> mOtherwise;
};

class ExpandCollapseButtonAction : public ZOV::cButtonTrackingManager::ButtonAction {
public:
    ExpandCollapseButtonAction(cSchedActnColView& view, Long line) : mView(view), mLine(line) {}
    void executeAction() override { mView.SchedActnCol_ExpComp(mLine); }

private:
    cSchedActnColView& mView;
    Long mLine;
};

}  // namespace

// Null when there is no report or it is of another kind, so callers test the result before use.
cSchedSRpt* cSchedActnColView::SchedActnCol_SRpt() const { return dynamic_cast<cSchedSRpt*>(ActnCol_SRpt()); }

std::wstring cSchedActnColView::SchedActnCol_SubProject(Long line) const {
    cSchedSRpt* report = SchedActnCol_SRpt();
    cVPlnDB* db = mSRE.utilDB();
    // Display lines count from 1 to the table's length; anything outside yields an empty string,
    // which callers read as "no sub-project".
    if (!report || !db || line < 1 || line > report->SRpt_RecDisTbl_NumLines()) return {};
    const UInt activity = report->SRpt_RecDisTbl_RecID(line);
    if (activity == 0 || !db->isSummaryActivity(Long(activity))) return {};
    cStr guid;
    db->getActivityGUID(activity, guid);
    std::wstring out;
    guid.Str_Get(out);
    return out;
}

// ---- Summary rows ----

bool cSchedActnColView::ActnCol_PtIn_InsTmePerSumLine(Point p, rActnColA* a, Int* cursor) {
    // Without the Option key the row edge is left to the other hit tests. With it, the hit carries
    // the number of the summary row whose top edge is under the point.
    if (!(CUREVENT_KEY_BITS() & kSchedActnColView_Option)) return false;
    const Long row = ActnCol_SumRow_Edge(p);
    if (row < 1) return false;
    a->type = kActnHit_InsertSummaryRow;
    a->value = row;
    *cursor = kCursInsertLine;
    return true;
}

// ---- Hover boxes ----

void cSchedActnColView::ActnCol_Process_FlashCardMon(const rActnColA& a) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    // Information cells are handled completely here: when there is no sub-project or no file
    // information, the method returns without asking the base class.
    if (a.type == kActnHit_Cell && a.actnType == cActnCol::kInformation) {
        cVPlnDB* db = mSRE.utilDB();
        const std::wstring guid = SchedActnCol_SubProject(a.value);
        rPawnFileInfo info;
        Rect cell;
        if (!monitor || !monitor->RezuzuveMon_Active() || !db || guid.empty() ||
            !db->getPawnFileInfo(guid, info) || !ActnCol_Get_Cell_Rect(a.value, a.position, cell))
            return;
        // The hover area is limited to the first icon box, because the sub-project icon is drawn
        // at the top of the cell. A cell shorter than the box keeps its own bottom.
        cell.bottom = Int(std::min<Long>(cell.bottom, Long(cell.top) + kSchedActnColView_IconBox));
        cStr path;
        path.Str_Cpy(info.path);
        monitor->RezuzuveMon_Setup(&mSRE, cell, cell, 0, 0, false, &path);
        return;
    }
    cVPlnActnColView::ActnCol_Process_FlashCardMon(a);
}

// ---- Cells ----

void cSchedActnColView::VPlnActnCol_Draw_ActnType_ExpComp(ZOV::DrawingContext& dc, Rect cell,
                                                          Long line) const {
    cSchedSRpt* report = SchedActnCol_SRpt();
    if (!report || !report->SchedSRpt_Activity_Compactable(line, true)) return;
    const cActData* data = RestoreRecordManager::ActivityData(report, report->SRpt_RecDisTbl_RecID(line));
    cell.bottom = Int(std::min<Long>(cell.bottom, Long(cell.top) + kButtonHeight));
    // An activity without data counts as expanded, the same reading that SchedActnCol_ExpComp uses
    // to choose the direction.
    dc.drawLegacyIconInRectangle(data && data->ActData_Collapsed() ? kIconCollapsed : kIconExpanded,
                                 ZOV::Rectangle(cell));
}

void cSchedActnColView::VPlnActnCol_Draw_ActnType_Information(ZOV::DrawingContext& dc, Rect cell,
                                                              Long line) const {
    cSchedSRpt* report = SchedActnCol_SRpt();
    cVPlnDB* db = mSRE.utilDB();
    if (!report || !db || line < 1 || line > report->SRpt_RecDisTbl_NumLines()) return;
    const UInt activity = report->SRpt_RecDisTbl_RecID(line);
    if (activity == 0) return;
    Long top = cell.top;
    // Draws one icon at the current top and moves the top down for the next. With the cell top at
    // 100, a summary activity with one task calendar and notes gets boxes starting at 100, 118 and
    // 134. An icon that doesn't apply takes no room, so notes alone start at 100.
    auto icon = [&](Int id, Int step) {
        const Rect box{Int(top), cell.left, Int(top + kSchedActnColView_IconBox), cell.right};
        dc.drawLegacyIconInRectangle(id, ZOV::Rectangle(box));
        top += step;
    };
    if (db->isSummaryActivity(Long(activity))) icon(kIconSubProject, kSchedActnColView_SubProjectStep);
    // The item table is read back to front; the icons follow the table's own order.
    auto items = ActivityItemTable_Read(db, activity);
    std::reverse(items.begin(), items.end());
    for (const auto& item : items) {
        if (item.first != kSchedActnColView_BarsFile) continue;
        Long calendar = NilL;
        db->getTaskWorkCalendarId(Long(item.second), calendar);
        // NilL is set before the query and means that no calendar was found. Each matching item
        // with a calendar adds its own icon.
        if (calendar != NilL) icon(kIconTaskCalendar, kSchedActnColView_CalendarStep);
    }
    cStr notes;
    db->getNotes(activity, notes);
    if (!notes.Str_Empty()) icon(kIconNotes, kSchedActnColView_NotesStep);
}

// ---- Clicks ----

void cSchedActnColView::VPlnActnCol_Mouse_ExpComp(const Point& p, Int, rActnCell cell) {
    cSchedSRpt* report = SchedActnCol_SRpt();
    Rect button;
    if (!report || !report->SchedSRpt_Activity_Compactable(cell.line, true) ||
        !ActnCol_Get_Cell_Rect(cell.line, cell.position, button))
        return;
    button.bottom = Int(std::min<Long>(button.bottom, Long(button.top) + kButtonHeight));
    // The cell can be taller than its button; a press below the button does nothing.
    if (p.v >= button.bottom) return;
    VPlnActnCol_Track_Button(p, button, new ExpandCollapseButtonAction(*this, cell.line));
}

ZOV::cButtonTrackingManager::ButtonAction* cSchedActnColView::buttonActionForActivityInfo(Long line) {
    // The base action is created at once but runs only if the line turns out to have no
    // sub-project.
    return new ScheduleActivityInfoButtonAction(*this, line,
                                                cVPlnActnColView::buttonActionForActivityInfo(line));
}

void cSchedActnColView::SchedActnCol_ExpComp(Long line) {
    cSchedSRpt* report = SchedActnCol_SRpt();
    if (!report || line < 1 || line > report->SRpt_RecDisTbl_NumLines()) return;
    const cActData* data = RestoreRecordManager::ActivityData(report, report->SRpt_RecDisTbl_RecID(line));
    // The state is read before anything changes and fixes the direction for the whole operation,
    // including a multiple selection.
    const bool expand = data && data->ActData_Collapsed();
    // A click on a selected row applies to the whole selection and is passed to the Gantt editor;
    // the rest of this method deals with a single line.
    if (ActnCol_Row_Selected(line)) {
        if (auto* gantt = dynamic_cast<cSchedSRE*>(&mSRE))
            gantt->SchedSRE_ExpComp_Sel(expand ? kSchedActnColView_Expand : kSchedActnColView_Collapse);
        return;
    }
    // An edit in progress must be finished first; if that fails, the line stays as it is.
    if (!cVPlnSRE::VPlnSRE_End_Pending_Edit()) return;
    UApp_Disp_Undo();
    // Option changes the expand call only; collapsing ignores the key.
    if (expand)
        report->SchedSRpt_Expand_Actvitiy(line, (CUREVENT_KEY_BITS() & kSchedActnColView_Option) != 0, true,
                                          true, 0);
    else
        report->SchedSRpt_Compact_Actvitiy(line, true, true);
    // The document is marked modified and the report's editors are revalidated only on this
    // single-line path, after the change is made.
    if (cVPlnDB* db = mSRE.utilDB()) db->DB_Flag_Mod(true, nullptr);
    report->SRpt_VDate_All_SREs(1, 1);
}
