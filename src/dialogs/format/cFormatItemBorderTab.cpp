/*
 * Copies the owner's border into the common border panel on setup and passes an edited border back
 * through the owner's SetBorder; ids other than the border panel's are declined with false.
 */
#include "dialogs/format/cFormatItemBorderTab.h"

#include "dialogs/format/cFormatItem.h"
#include "ui/panel/cCommonBorder.h"

using namespace VADIZ;

Long cFormatItemBorderTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatItemBorderTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatItem::kBorderPanel) return false;
    if (auto* panel = dynamic_cast<cCommonBorderHelper*>(view->GetPaneHelper())) {
        panel->mItemBorder = mOwner->mBorder;
    }
    return true;
}

bool cFormatItemBorderTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatItem::kBorderPanel) return false;
    // Without the expected helper type nothing is stored, yet the id still counts as handled.
    if (auto* panel = dynamic_cast<cCommonBorderHelper*>(view->GetPaneHelper()))
        mOwner->SetBorder(panel->mItemBorder);
    return true;
}
