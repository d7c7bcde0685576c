#include "dialogs/view/cActivityInfo_Activity_ColumnsTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_Activity_ColumnsTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
