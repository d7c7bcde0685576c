/*
 * Hands the owner's text attributes to the common text panel on setup and copies the panel's
 * attributes back after an edit, leaving other ids unhandled.
 */
#include "dialogs/format/cFormatItemFontTab.h"

#include "dialogs/format/cFormatItem.h"
#include "ui/panel/cCommonTextAttributes.h"

using namespace VADIZ;

Long cFormatItemFontTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatItemFontTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatItem::kTextPanel) return false;
    if (auto* panel = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        panel->Set_TInfo(mOwner->mTextInfo);
    return true;
}

bool cFormatItemFontTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatItem::kTextPanel) return false;
    if (auto* panel = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        mOwner->mTextInfo = panel->mTInfo;
    // Marks this tab dirty even if the helper was not of the expected type.
    SetDirty();
    return true;
}
