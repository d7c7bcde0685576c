// Context clicks, hover boxes and tooltips of the resource view: the data lines of a row answer
// for their own parts, the editor layer for the rest.
#include "core/log/W_Bug.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/menu/cRsrcCMen.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/actions/rActnColA.h"

namespace {

constexpr Int kRsrcSREHover_ContextMode = 2;
// These three hits get the same menu as the empty timeline, ATyp_SchedCont.
constexpr Int kRsrcSREHover_RowHit = 20, kRsrcSREHover_CellHit = 21, kRsrcSREHover_CellHit2 = 22;

}  // namespace

bool cRsrcSRE::Util_Context_Click(Point p) {
    // The base class may take the click before the action columns and the data lines are looked
    // at.
    if (cVPlnSRE::Util_Context_Click(p)) return true;
    if (VPlnSRE_ActnCol_Shown()) {
        rActnColA hit;
        Int cursor = 0;
        // A point in the action columns ends the search here: a hit other than a cell answers
        // false and is not analyzed as grid or timeline.
        if (VPlnSRE_ActnCol_Analyze_Point(p, &hit, &cursor))
            return hit.type == kActnHit_Cell && cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(this, p, hit);
    }
    rSREA a;
    Int cursor = 0;
    // A failed analysis is logged and leaves the click unhandled, since the hit record cannot be
    // relied on.
    if (!SRE_Analyze_Point(p, kRsrcSREHover_ContextMode, &a, &cursor)) {
        W_Bug("Context analyze blew");
        return false;
    }
    switch (a.type) {
    case kHit_DataTitle:
        return cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(this, p, a);
    case kHit_DataSummary:
        return cRsrcCMen::RsrcCMen_ContextClick_RsrcDataSummary(this, p);
    case ATyp_SchedCont:
    case kRsrcSREHover_RowHit:
    case kRsrcSREHover_CellHit:
    case kRsrcSREHover_CellHit2:
        return cRsrcCMen::RsrcCMen_ContextClick_SchedCont(this, p, a);
    case ATyp_SchedItem:
        return cRsrcCMen::RsrcCMen_ContextClick_RsrcDataItem(this, p, a);
    default:
        return false;
    }
}

cRezuzuve* cRsrcSRE::Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) {
    // The untyped data must point to an rSREA or be null; null goes straight to the base class.
    const auto* hit = reinterpret_cast<const rSREA*>(data);
    if (hit && monitor)
        if (cRsrcData* row = RsrcSRE_RsrcData(hit->line))
            if (row->RsrcData_Create_Rezuzuve(this, monitor, data) && monitor->box()) return monitor->box();
    return cVPlnSRE::Util_Create_Rezuzuve(monitor, data);
}

void cRsrcSRE::SRE_Process_ToolTips(const Point& p, rSREA* hit) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    if (!monitor || !monitor->RezuzuveMon_Active() || !hit) return;
    // Items belong to their row alone: when the row is gone no tooltip is processed, and the base
    // class is not asked.
    if (hit->type == ATyp_SchedItem) {
        if (cRsrcData* row = RsrcSRE_RsrcData(hit->line))
            row->RsrcData_Process_ToolTips(this, RsrcSRE_RecID(hit->line), hit);
        return;
    }
    cVPlnSRE::SRE_Process_ToolTips(p, hit);
}
