#include "dialogs/format/cLinkSetup_FormatCriticalPathTab.h"

#include <string>
#include <vector>

#include "document/links/cLinkStyleTbl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/window/cDialogWindow.h"

cLinkSetup::cFormatCriticalPathTab::cFormatCriticalPathTab(cLinkSetup* owner)
    : cLinkSetupTab(owner, owner && owner->CurrentStyle() >= 3 ? owner->CurrentStyle() : 3) {}

void cLinkSetup::cFormatCriticalPathTab::SetLinkType(Long value) {
    if (value < 1) return;
    mLinkType = value + 2;
    mOwner->SetCurrentStyle(value + 2);
}

void cLinkSetup::cFormatCriticalPathTab::BuildPopUpMenuStrings() {
    if (!mPopUp) return;
    mPopUp->ClearStrings();
    const cLinkStyleTbl* table = mOwner->Table();
    const Long n = table ? table->LinkStyleTbl_NumStyles() : 0;
    if (n < 3) return;
    std::wstring title;
    if (mOwner->Window()) mOwner->Window()->GetDialogString(title, kStyleTitleString);
    std::vector<std::wstring> entries;
    for (Long i = 3; i <= n; ++i) entries.push_back(title + L" " + std::to_wstring(i - 2));
    mPopUp->AddStrings(entries);
}

bool cLinkSetup::cFormatCriticalPathTab::HandlePushButtonSetup(VADIZ::cPushButton*, ULong id) {
    return id == kAddButton;
}

bool cLinkSetup::cFormatCriticalPathTab::HandlePushButtonClick(VADIZ::cPushButton*, ULong id) {
    if (id != kAddButton) return false;
    AddStyle();
    return true;
}

void cLinkSetup::cFormatCriticalPathTab::AddStyle() {
    cLinkStyleTbl* table = mOwner->Table();
    if (!table) return;
    const Long count = table->LinkStyleTbl_Add_Dflt_LinkStyle();
    SetLinkType(count - 2);
    SetDirty();
    mOwner->ValidateHelperParent();
}
