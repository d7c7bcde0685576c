#include "dialogs/format/cLinkSetup_FormatLinkTab.h"

#include <string>

#include "ui/control/cPopUpMenu.h"
#include "ui/window/cDialogWindow.h"

cLinkSetup::cFormatLinkTab::cFormatLinkTab(cLinkSetup* owner)
    : cLinkSetupTab(owner, owner && owner->CurrentStyle() <= 2 ? owner->CurrentStyle() : 2) {}

void cLinkSetup::cFormatLinkTab::SetLinkType(Long value) {
    if (value < 1 || value > 2) return;
    mLinkType = value;
    mOwner->SetCurrentStyle(value);
}

void cLinkSetup::cFormatLinkTab::BuildPopUpMenuStrings() {
    if (!mPopUp || mPopUp->GetStringCount() > 0) return;
    std::wstring title;
    if (mOwner->Window()) mOwner->Window()->GetDialogString(title, kStyleTitleString);
    mPopUp->AddStrings({title + L" 1", title + L" 2"});
}
