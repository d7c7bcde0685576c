/*
 * Stores what a platform window is built from and, after creation, walks the owner's panes depth
 * first so that standard controls get tooltips.
 */
#include "ui/window/cWindowImp.h"

#include "ui/control/cControl.h"

namespace VADIZ {

cWindowImp::cWindowImp(cWindow* owner, const cPaneInfo& paneInfo, const cWindowInfo& windowInfo)
    : mOwner(owner), mPaneInfo(paneInfo), mWindowInfo(windowInfo) {}

void cWindowImp::PostCreate() { RegisterTooltips(mOwner); }

void cWindowImp::RegisterTooltips(cView* view) {
    if (!view) return;
    for (cPane* pane : view->GetSubPanes()) {
        if (auto* control = dynamic_cast<cStandardControl*>(pane)) RegisterTooltip(control);
        // Not an else: a pane that is both gets both steps.
        if (cView* sub = dynamic_cast<cView*>(pane)) RegisterTooltips(sub);
    }
}

}  // namespace VADIZ
