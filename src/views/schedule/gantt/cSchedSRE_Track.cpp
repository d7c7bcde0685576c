// The Gantt view's presses on its items and rows: selecting and dragging a bar, text block or
// picture, writing a finished bar drag into the document, the outline control of an activity,
// drawing a new bar with the bar tool, inserting a row, and the choice list of an edited cell.
#include <algorithm>

#include <cstdint>
#include <vector>

#include "core/date/rMoment.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cActData.h"
#include "document/styles/rBarStyle.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Tools of the view model.
enum : Int { kSchedSRETrack_ReviseTool = 4, kSchedSRETrack_TextBoxTool = 6 };
// The press becomes a drag after this many ticks without moving.
constexpr Long kSchedSRETrack_HoldTicks = 10;

rMoment SchedSRETrack_Add_Minutes(const rMoment& m, Long minutes) {
    if (m.isEmpty()) return m;
    const int64_t total = m.get() + minutes;
    int64_t day = total / 1440, minute = total % 1440;
    if (minute < 0) minute += 1440, --day;
    return rMoment(Long(day), Int(minute));
}

}  // namespace

// ---- Presses on items ----

void cSchedSRE::SRE_Track_SchedItem(Point p, Int clicks, const rSREA& a) {
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    const Int tool = report->VPlnSRpt_ToolID();
    if (tool == kSchedSRETrack_TextBoxTool) {
        SchedSRE_Track_TE_TxtBlk(p, clicks, a);
        return;
    }
    const Int kind = SchedSREA_ItemType(a);
    if (kind == 0) return;
    const UInt id = SchedSREA_ItemID(a);
    const Int part = SchedSREA_Part(a);
    // The revise tool on a bar with revised dates acts on the revised parts only.
    if (tool == kSchedSRETrack_ReviseTool && kind == Int(kBarsFile) && db->isBarRevised(id) &&
        (part < 4 || part > 6))
        return;

    const Int selType = SRE_SelType_From_AnalType(a.type);
    const rSelTL locator = Item_SelTL(a.line, UInt(kind), id);
    const bool wasSelected = SRE_Item_Selected(selType, nullptr, locator);
    const bool shift = (a.keyBits & kSREAKeyShift) != 0;
    bool drag = false, keepSelection = false;
    Long constraint = 0;
    if (!shift) {
        drag = ZOV::holdMouse(*this, p, 0, kSchedSRETrack_HoldTicks) != 0;
    } else {
        const Int held = ZOV::holdMouse(*this, p, 0, NilL);
        drag = held != 0;
        constraint = held == 1 ? Long(kItemTrk_KeepVert) : held == 2 ? Long(kItemTrk_KeepHorz) : 0;
        keepSelection = wasSelected && drag;
    }
    if (!keepSelection) {
        if (!SRE_Mouse_Sel_Item(p, clicks, selType, shift ? 1 : 0, locator)) return;
        if (kind == Int(kBarsFile)) {
            // New bars take the style of the bar last pressed.
            UInt style = 0;
            db->getBarStyleID(id, style);
            db->setCurrentBarStyleId(style);
        }
        SRE_VDate_Menus_For_Sel();
    }
    if (clicks != 1 || !drag || c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) return;
    if (kind == Int(kPicturesFile))
        SchedSRE_Track_GraphPict(p, a, constraint);
    else if (kind == Int(kTextBlocksFile))
        SchedSRE_Track_GraphTxt(p, a, constraint);
    else if (kind == Int(kBarsFile))
        VPlnSRE_Track_GraphBar(p, a, ULong(constraint));
    report->doneUsingTool();
}

// ---- A finished bar drag ----

void cSchedSRE::VPlnSRE_Move_BarMTbl_Bars(cVLT* table, Long, UInt, Int mode, Int vertical) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!table || !report || !db || table->mSizeLine != Int(sizeof(rMoveBarTL))) return;
    const Int end = mode & 3;
    // The arrow tool's nudge names both components (0x0303): the scheduled one is written then;
    // only the revise tool's moves (revised without scheduled) write the revised dates.
    const bool revised = (mode & (kItemTrk_Revised | kItemTrk_Scheduled)) == kItemTrk_Revised;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rMoveBarTL l;
        table->Get_LData(i, &l);
        if (l.minutes == 0 && vertical == 0) continue;
        const bool wasNil = l.line == NilL;
        if (wasNil) {
            l.line = report->getBarDisplayLineNum(l.bar);
            table->Put_LDataPtr(i, &l);
        }
        const Long oldLine = l.line;
        Long newLine = oldLine;
        Int dy = 0;
        if (SRE_Item_Selected(kSel_Items, nullptr, Item_SelTL(oldLine, kBarsFile, l.bar))) {
            dy = vertical;
            SchedSRE_Get_Item_Activity_yOff(oldLine, kBarsFile, l.bar, &newLine, &dy);
            if (!wasNil) {
                l.line = newLine;
                table->Put_LDataPtr(i, &l);
            }
        }
        report->createDefaultRecordsUpToLine(newLine);
        if (newLine != oldLine) {
            // Into another row the bar goes with its dates as they are.
            dragBarToNewRow(l.bar, oldLine == NilL ? 0 : oldLine, newLine);
            continue;
        }
        if (dy != 0) report->setBarVerticalOffset(l.bar, dy);
        if (!db->isMilestoneBarStyle(l.bar) && (end == 1 || end == 2)) {
            if (revised)
                dragRevisedBarPoint(l.bar, mode, l.minutes);
            else
                dragScheduledBarPoint(l.bar, mode, l.minutes);
        } else if (revised) {
            dragRevisedBar(l.bar, l.minutes);
        } else {
            dragScheduledBar(l.bar, l.minutes);
        }
    }
    recalculate(false, SummaryOrder::kColumnFirst);
}

// ---- The outline control ----

void cSchedSRE::SchedSRE_Track_ActComp(Point, const rSREA& a) {
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    // Collapsing is not undoable: what could be undone before no longer can.
    UApp_Disp_Undo();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    const UInt activity = SRE_RecDisTbl_RecID(a.line);
    if (activity == 0 || activity == NilUI) return;
    const auto* data = dynamic_cast<cActData*>(report->VPlnSRpt_DB_RecData(activity));
    if (!data) return;
    if (data->ActData_Collapsed())
        report->SchedSRpt_Expand_Actvitiy(a.line, true, true, true, 0);
    else
        report->SchedSRpt_Compact_Actvitiy(a.line, true, true);
    db->DB_Flag_Mod(true, nullptr);
}

// ---- A new bar ----

void cSchedSRE::SchedSRE_Track_New_GraphBar(Point p, const rSREA& a) {
    if (c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) return;
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report) return;
    const UInt styleId = db->getCurrentBarStyleId();
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    SET_CURSOR(703);
    rBarStyle style;
    if (!db->VPlnDB_Get_BarStyle(styleId, &style, false, false)) return;
    // The outline drawn while dragging shows no labels.
    style.numDataDisp = 0;
    style.dataDisp = nullptr;
    style.dataDispOffset = 0;
    style.dataDispSize = 0;
    // A new bar snaps its start, its drag (the finish's flag) and its y as its style aligns.
    const UInt align = BarStyle_Header(style).alignFlags;
    const bool milestone = style.isMilestone();

    rMoment start = (align & kBarAlign_Start) ? SRE_Get_Sched_xGrid_Moment(a.colSect, p.h, 0)
                                              : SRE_Moment_From_xCoord(a.colSect, p.h);
    const cWrkCal* calendar = db->getProjectWorkCalendar(kThisFileGUID);
    const Long unit = db->getDurationUnits();
    if (UnitsManager::IsWorkUnitType(unit) && calendar && !start.isEmpty())
        calendar->snapClosestDate(start, 3);
    if (start.isEmpty()) return;
    Int y = p.v;
    if (align & kBarAlign_Vert) y = SRE_Get_yGrid_Coord(y, a.line, 0, nullptr, 0, 0, 0);
    const Int x = SRE_xCoord_From_Moment(a.colSect, start);

    ULong flags = 0;
    if (align & kBarAlign_Finish) flags |= kItemTrk_AlignHorz;
    if (align & kBarAlign_Vert) flags |= kItemTrk_AlignVert;
    if (!milestone) flags |= kItemTrk_KeepVert;
    rItemTrackingData data;
    data.mItemKind = kBarsFile;
    data.mPart = milestone ? 2 : 3;
    data.mMode = kItemTrk_Scheduled | (milestone ? kItemTrk_MovesBoth : kItemTrk_MovesFinish);
    data.mSchedCol = a.colSect;
    data.mAnchor = start;
    data.mY = y;
    data.mSchedStart = start;
    data.mSchedFinish = milestone ? rMoment(NilL, NilI) : start;
    data.mGraphBar.style = style;
    data.mGraphBar.startX = x == NilI ? p.h : x;
    data.mGraphBar.finishX = milestone ? NilI : data.mGraphBar.startX;
    data.mGraphBar.centreY = y;
    Long minutes = 0;
    Int vertical = 0;
    VPlnSRE_Track_Item(Point{y, data.mGraphBar.startX}, Point{0, 0}, a.colSect, a.line, flags, &data,
                       &minutes, &vertical);

    rMoment finish = milestone ? rMoment(NilL, NilI) : SchedSRETrack_Add_Minutes(start, minutes);
    if (!milestone && finish < start) {
        // Drawn leftwards: the bar runs from where the pointer ended to the press.
        std::swap(start, finish);
        if (UnitsManager::IsWorkUnitType(unit) && calendar) calendar->snapClosestDate(start, 3);
    }
    const Int finalY = y + vertical;
    Long line = 0;
    if (!SRE_Find_LineNum(Point{finalY, p.h}, SRE_ContRect(), &line) || line < 1) line = 1;
    Long top = 0, bottom = 0;
    SRE_Line_32_TBRect(line, &top, &bottom);
    const Int offset = Int(finalY - top);
    Double duration = 0;
    if (!milestone && calendar) calendar->calculateUnits(start, finish, duration, unit);

    report->createDefaultRecordsUpToLine(line);
    UInt bar = 0;
    if (!report->addBar(line, duration, offset, start, &bar) || bar == 0) {
        invalidate();
        return;
    }
    recalculate(false, SummaryOrder::kColumnFirst);
    LOAD_UNDO(new cCmdNewBar(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kUndoLabelNewBar, line, Int(bar));
    invalidate();
}

// ---- Inserting a row ----

void cSchedSRE::SRE_Track_InsRptLine(Point, const rSREA& a) {
    if (!ENT_CUR_Util_SEL()) return;
    const Int selType = SRE_Sel_Type();
    UNDO_CUR_Util_SEL();
    UApp_Disp_Undo();
    SRE_Insert_New_RptLine(a.line, true);
    // The new row takes the analysed line.
    const Long line = a.line > 1 ? a.line : 1;
    const bool column = a.column > 0;
    if (selType == 6 && column)
        SRE_Sel_Item(6, 0, Cell_SelTL(line, UInt(a.column)));
    else if (selType == 7 && column)
        SRE_TE_Select_Cell(line, a.column, 1, 0, 0);
    else
        SRE_Sel_Item(5, 0, Cell_SelTL(line, 0));
    invalidate();
}

// ---- A press on a cell's text ----

namespace {

// The edited cell's choice list: the bars' resources column adds each chosen resource to the
// list in the cell, a text field with a list of its own appends as that list says, any other
// replaces the text.
void SchedSRETrack_Setup_ChoiceList(cSchedSRE& view) {
    cTE* te = view.utilTE();
    cChoicLst* list = te ? te->TE_ChoicLst() : nullptr;
    cVPlnDB* db = view.utilDB();
    if (!list || !db) return;
    UInt file = 0, field = 0;
    view.SRE_Get_Sel_FileID_FldID(&file, &field);
    if (file == kBarsFile && field == 21) {
        list->ChoicLst_Set_Flags(list->ChoicLst_LimitToList(), true);
        const cStr separator(", ");
        list->ChoicLst_Set_AppendedTextListSeparator(&separator);
        return;
    }
    cFld* fld = file != 0 ? db->DB_Fld(Long(file), Long(field)) : nullptr;
    if (fld && fld->FieldDataType() == 1 && fld->Fld_ChoicLMgr()) {
        const cStr separator(" ");
        list->ChoicLst_Set_AppendedTextListSeparator(&separator);
        list->ChoicLst_Set_Flags(list->ChoicLst_LimitToList(), fld->Fld_ChoicLMgr()->FldChoicLMgr_Flag2());
        return;
    }
    list->ChoicLst_Set_Flags(list->ChoicLst_LimitToList(), false);
}

}  // namespace

void cSchedSRE::SRE_Track_CellTE(Point p, Int clicks, const rSREA& a) {
    if (c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick() && SRE_Sel_Type() == 7) {
        UInt file = 0, field = 0;
        SRE_Get_Sel_FileID_FldID(&file, &field);
        if (field == 21) {
            // A context click in an edited resources cell edits the cell under it first; on the
            // cell being edited it leaves the editor as it is, with its text and the selected
            // name the resource menu is for (opening it again would enter the edit a second time
            // and reload the stored text).
            Long editedLine = 0, editedColumn = 0;
            if (SRE_Get_Sel_Cell(7, 1, &editedLine, &editedColumn) && editedLine == a.line &&
                editedColumn == a.column) {
                Long textLine = a.value2;
                if (textLine >= 2)
                    textLine = std::min(textLine,
                                        std::max(SRE_Get_NumCellLines(a.line, a.column), SRE_EditTextLine()));
                if (textLine == 0 || textLine == SRE_EditTextLine()) {
                    SchedSRETrack_Setup_ChoiceList(*this);
                    return;
                }
            }
            if (SRE_TE_Select_Cell(a.line, a.column, a.value2, 0, 0) && utilTE()) {
                SchedSRETrack_Setup_ChoiceList(*this);
                utilTE()->TE_Mouse(ZOV::Point2D(float(p.h), float(p.v)), clicks);
            }
            return;
        }
    }
    SchedSRETrack_Setup_ChoiceList(*this);
    cVPlnSRE::SRE_Track_CellTE(p, clicks, a);
    SchedSRETrack_Setup_ChoiceList(*this);
}
