#include "dialogs/view/cActivityInfo_Bars_ColumnsTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_Bars_ColumnsTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
