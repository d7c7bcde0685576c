#include "dialogs/view/cActivityInfo_Activity_NotesTab.h"

#include "dialogs/view/cActivityInfo.h"

Long cActivityInfo_Activity_NotesTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }
