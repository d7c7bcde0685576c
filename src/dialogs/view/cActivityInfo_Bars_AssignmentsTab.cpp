#include "dialogs/view/cActivityInfo_Bars_AssignmentsTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_Bars_AssignmentsTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
