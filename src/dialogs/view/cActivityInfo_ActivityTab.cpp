#include "dialogs/view/cActivityInfo_ActivityTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_ActivityTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
