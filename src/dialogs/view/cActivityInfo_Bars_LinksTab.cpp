#include "dialogs/view/cActivityInfo_Bars_LinksTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_Bars_LinksTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
