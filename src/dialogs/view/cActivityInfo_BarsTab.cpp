#include "dialogs/view/cActivityInfo_BarsTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_BarsTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
