#include "dialogs/view/cActivityInfo_Activity_NotesTab.h"

#include "dialogs/view/cActivityInfo.h"
#include "ui/control/cEditText.h"

using namespace VADIZ;

Long cActivityInfo_Activity_NotesTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

bool cActivityInfo_Activity_NotesTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kNotesEdit) return false;
    return (mNotesEdit = dynamic_cast<cEditText*>(pane)) != nullptr;
}

bool cActivityInfo_Activity_NotesTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNotesEdit || !mNotesEdit) return false;
    edit->SetDescriptor(mOwner->GetActivityNotes());
    return true;
}

bool cActivityInfo_Activity_NotesTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNotesEdit || !mNotesEdit) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    mOwner->SetActivityNotes(text);
    return true;
}
