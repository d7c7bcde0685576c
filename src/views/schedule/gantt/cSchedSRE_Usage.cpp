// The schedule view's presses in the resource-usage graph's heading band: ending pending edits,
// dragging the band's height, and choosing the one resource the graph shows from a list.
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rCellEInfo.h"
#include "views/schedule/gantt/cResourceUsageHeightTrackingManager.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The field of the resources file whose text fills the list of names.
constexpr UInt kSchedSREUsage_RsrcNameFld = 2;
constexpr Int kSchedSREUsage_NameHeight = 20;

// The usage heading's selection: the cell (1, 1).
rSelTL SchedSREUsage_Locator() { return rSelTL{1, 1, 0}; }

}  // namespace

namespace ZOV {

// The drag starts from the graph's present height, or from the minimum when the view has no
// report, and is held between the minimum and the maximum. The view is kept by reference and so
// must outlive the manager.
cResourceUsageHeightTrackingManager::cResourceUsageHeightTrackingManager(cSchedSRE& view, Point start)
    : cUnidimensionalTrackingManager(
          start, view.SRE_SRpt() ? double(view.SRE_SRpt()->SRpt_UsageGraphHeight()) : kMinimumHeight,
          kMinimumHeight, kMaximumHeight, upwardsDelta()),
      mView(view) {}

double cResourceUsageHeightTrackingManager::currentValue() const {
    const cSRpt* report = mView.SRE_SRpt();
    return report ? double(report->SRpt_UsageGraphHeight()) : mInitial;
}

// Writes straight into the report's graph data, where currentValue reads it back. The fraction is
// dropped: 120.9 is stored as 120.
void cResourceUsageHeightTrackingManager::setCurrentValue(double v) {
    if (cSRpt* report = mView.SRE_SRpt()) report->SRpt_RsrcUsageGraph().mGraphHeight = Long(v);
}

void cResourceUsageHeightTrackingManager::updateUI() {
    if (cSRpt* report = mView.SRE_SRpt()) report->SRpt_VDate_All_SREs(2, 1);
}

}  // namespace ZOV

// The area's type chooses the action. Types 34, 35 and 37 are finished inside the switch; type 36
// leaves it and opens the name box below.
void cSchedSRE::SRE_Track_ResourceUsage(Point p, const rSREA& a) {
    switch (a.type) {
    case 34:
        Util_Ent_Sel();
        Util_Undo_Sel();
        invalidate();
        return;
    case 35:
        // The pending edit is entered before its selection is taken away; in the other order there
        // would be no selection left to enter.
        Util_Ent_Sel();
        Util_Undo_Sel();
        setTrackingManager(new ZOV::cResourceUsageHeightTrackingManager(*this, p));
        // The view holds its own reference from setTrackingManager on, so the one from new is
        // given up here. The text editor and the list of names below are handled the same way.
        trackingManager()->release();
        return;
    case 36:
        break;
    case 37:
        if (cTE* te = utilTE(); te && te->TE_ChoicLst()) te->TE_ChoicLst()->ChoicLst_Show();
        Util_Ent_Sel();
        return;
    default:
        return;
    }

    // The name box: edit the shown resource's name with the list of every resource.
    const rSelTL locator = SchedSREUsage_Locator();
    // The box is already open: building a new editor would throw away what has been typed.
    if (SRE_Equal_Sel(kSel_UsageGraph, locator, 0)) return;
    // When the current edit can't be ended, its selection stays and the name box does not open.
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report) return;
    SRE_Set_Sel(kSel_UsageGraph, 0, 32000, &locator);
    // The previous editor is let go before the new one is built and set.
    setUtilTE(nullptr);

    rTInfo attrs;
    SET_TInfo(attrs, 0, 10, 0, 0, 0, cZOVColor());
    ZOV::TextLayoutManager& layout = asyncTextLayoutManager();
    const rCellEInfo info = CALC_EInfo(layout, attrs);
    const Rect heading = SRE_RsrcGraph_Rect();
    const Int tableWidth = Int(SRE_SchedRect(kSectMain).left - heading.left);
    // The box spans the heading from its left edge to where the schedule begins. With a heading at
    // 10 and a schedule at 310 it is 300 wide; should the schedule begin further left, the width
    // becomes 0 instead of negative.
    const Rect box{heading.top, heading.left, Int(heading.top + kSchedSREUsage_NameHeight),
                   Int(heading.left + (tableWidth > 0 ? tableWidth : 0))};
    std::wstring name;
    db->getResourceName(report->SRpt_RsrcUsageGraph().mGraphResourceID, name);
    cStr text;
    text.Str_Cpy(name);
    auto* te = new cTE(layout, this, attrs, info, box, box, &text, 0, 32000);
    setUtilTE(te);
    te->release();

    // The list offers every resource by record id, empty names too; typing that matches none
    // goes back to the shown name.
    auto* list = new cDropDwnChLst(te);
    list->ChoicLst_Set_Flags(true, false);
    auto* names = new cStrLst;
    if (cFileObj* file = db->DB_File(kResourcesFile)) {
        const UInt highest = file->File_Highest_RecID();
        // Record ids start at 1. The test against 0 ends the loop if highest is the largest UInt,
        // where ++id wraps round and id <= highest would stay true forever. Freed records are
        // skipped.
        for (UInt id = 1; id <= highest && id != 0; ++id) {
            if (file->File_Record_Free(id, nullptr)) continue;
            cStr value;
            db->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, kSchedSREUsage_RsrcNameFld, id, nullptr,
                                &value);
            names->StrLst_Insert_Str(0, &value);
        }
    }
    list->ChoicLst_Load_ChoicLst(names);
    names->release();

    te->TE_Select_All();
    // Just an active view shows its selection as active and brings the menus up to date.
    if (isActive()) {
        Util_Act_Selection(true);
        SRE_VDate_Menus_For_Sel();
    }
    // The press that opened the box is passed on to the new editor, so one click both opens it and
    // acts in it. Point2D takes the horizontal coordinate first, unlike Point.
    te->TE_Mouse(ZOV::Point2D(float(p.h), float(p.v)), 1);
    Util_Ent_Sel();
}
