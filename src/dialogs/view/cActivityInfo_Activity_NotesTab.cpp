#include "dialogs/view/cActivityInfo_Activity_NotesTab.h"

#include <algorithm>
#include <string>

#include "dialogs/view/cActivityInfo.h"
#include "ui/control/cEditText.h"

using namespace VADIZ;

namespace {

// The notes field ends its lines with CR; the edit field shows them as line feeds.
std::wstring NotesToEditLines(std::wstring text) {
    std::replace(text.begin(), text.end(), L'\r', L'\n');
    return text;
}

std::wstring NotesFromEditLines(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        out.push_back(text[i] == L'\n' ? L'\r' : text[i]);
    }
    return out;
}

}  // namespace

Long cActivityInfo_Activity_NotesTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

bool cActivityInfo_Activity_NotesTab::HandlePreSetup(cPane* pane, ULong id) {
    if (id != kNotesEdit) return false;
    return (mNotesEdit = dynamic_cast<cEditText*>(pane)) != nullptr;
}

bool cActivityInfo_Activity_NotesTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNotesEdit || !mNotesEdit) return false;
    edit->SetDescriptor(NotesToEditLines(mOwner->GetActivityNotes()));
    return true;
}

bool cActivityInfo_Activity_NotesTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNotesEdit || !mNotesEdit) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    // Leaving the field unchanged stores nothing, so the notes keep their own line ends.
    const std::wstring notes = NotesFromEditLines(text);
    if (notes != mOwner->GetActivityNotes()) mOwner->SetActivityNotes(notes);
    return true;
}
