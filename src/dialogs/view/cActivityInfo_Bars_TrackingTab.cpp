#include "dialogs/view/cActivityInfo_Bars_TrackingTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_Bars_TrackingTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
