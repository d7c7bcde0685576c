// The Gantt view's context click: the editor layer's places first, then the action column's
// row buttons and the timeline's contents, items, leaders and bar links.
#include "core/log/W_Bug.h"
#include "viewengine/grid/rSREA.h"
#include "views/schedule/actions/rActnColA.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/menus/cVPlnCMen.h"

namespace {
constexpr Int kSchedSREContext_Hit22 = 22;
}  // namespace

bool cSchedSRE::Util_Context_Click(Point p) {
    if (cVPlnSRE::Util_Context_Click(p)) return true;
    if (VPlnSRE_ActnCol_Shown()) {
        rActnColA hit;
        Int cursor = 0;
        if (VPlnSRE_ActnCol_Analyze_Point(p, &hit, &cursor)) {
            if (hit.type != kActnHit_Cell) return false;
            cVPlnCMen::VPlnCMen_ContextClick_ActnColActn(this, p, nullptr);
            return true;
        }
    }
    rSREA a;
    if (!VPlnSRE_Context_Analyze_Point(p, &a)) return false;
    W_Bug("Analyze = ", Long(a.type));
    switch (a.type) {
    case ATyp_SchedCont:
    case ATyp_SelRptLine:
    case ATyp_SelRptCell:
    case kSchedSREContext_Hit22:
        cVPlnCMen::VPlnCMen_ContextClick_SchedCont(this, p, &a);
        break;
    case ATyp_SchedItem:
        // A text item being edited keeps its editor's own menu.
        if (SRE_Sel_Type() != kSel_ItemText) cVPlnCMen::VPlnCMen_ContextClick_SchedItem(this, p, &a);
        break;
    case ATyp_SchedLnkItem:
        cVPlnCMen::VPlnCMen_ContextClick_SchedLnkItem(this, p, &a);
        break;
    case ATyp_SchedLnkItem2:
        cVPlnCMen::VPlnCMen_ContextClick_SchedBarLnkItem(this, p, &a);
        break;
    default:
        break;
    }
    return true;
}
