/*
 * Shows one text field of a record in a modal editor and hands the edited text back through the
 * caller's string. Show builds the window, attaches the controller and copies the result out only
 * when the OK button closed it. Text is converted to single line feeds for display in the
 * constructor and back to CR LF when OK is applied. The pane handlers depend on order: pre-setup
 * binds the controls, then the setup handlers fill them.
 */
#include "dialogs/view/cNotes.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "ui/check/DBFieldValidator.h"
#include "ui/control/cEditText.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindow.h"

using namespace VADIZ;

namespace {

const char* const kNotesSource = "UI/Dialogs/uiNotes";
// The controller on screen, or null; Show saves the earlier value and puts it back, so nested
// calls unwind correctly.
cNotes* gNotesShown = nullptr;

// The caller's lines end in CR LF (a lone CR or LF ends one too); the edit field shows one
// line feed a line.
std::wstring NotesToEditLines(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r') {
            out.push_back(L'\n');
            // A CR LF pair gives one line feed: "a\r\nb" becomes "a\nb", not two line ends.
            if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Accepts CR, LF or CR LF as one line end each, so text already holding CR LF is not doubled:
// "a\nb" and "a\r\nb" both give "a\r\nb".
std::wstring NotesFromEditLines(const std::wstring& text) {
    std::wstring out;
    // Each lone line feed grows by one character; 80 characters reserve room for 90, and more line
    // ends than that only cost a reallocation.
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            out += L"\r\n";
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

cNotes* cNotes::Shown() { return gNotesShown; }

Long cNotes::Show(cVPlnDB* db, long file, long field, std::wstring& text, bool* confirmed) {
    // Cleared first, so a failure reports the same as a cancel.
    if (confirmed) *confirmed = false;
    cNotes* previous = gNotesShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kNotesSource, __LINE__);
        auto* controller = new cNotes(db, file, field, text);
        window->AttachPaneHelper(controller);
        window->Create();
        gNotesShown = controller;
        window->Show();
        if (window->mLastButtonID == cDialogWindow::kOkButton) {
            // The window is still alive here, and mText was already brought up to date by
            // HandleApplyButtonClick.
            text = controller->mText;
            if (confirmed) *confirmed = true;
        }
    } catch (const std::exception& e) {
        W_Bug((std::string("cNotes::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cNotes::Show - failed");
    }
    gNotesShown = previous;
    return 1;
}

cNotes::cNotes(cVPlnDB* db, long file, long field, const std::wstring& text)
    : mText(text), mShown(NotesToEditLines(text)), mFileID(file), mFieldID(field), mDB(db) {
    // Without a database or a known field the name stays empty and no validator is installed, but
    // the text can still be edited.
    mFld = db ? db->DB_Fld(Long(file), Long(field)) : nullptr;
    if (mFld) {
        cStr name;
        mFld->Fld_Cpy_Name(&name);
        name.Str_Get(mFieldName);
    }
}

bool cNotes::HandleApplyButtonClick() {
    // With no edit control bound there is nothing to read, and mText keeps the caller's text.
    if (!mTextEdit) return true;
    std::wstring shown;
    mTextEdit->GetDescriptor(shown);
    // An untouched text goes back as it came, line ends and all.
    if (shown != mShown) mText = NotesFromEditLines(shown);
    return true;
}

bool cNotes::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kBody:
        mView = dynamic_cast<cView*>(pane);
        if (!mView)
            throw cZOVException("cNotes::HandlePreSetup: mView control is NULL", kNotesSource, __LINE__);
        return true;
    case kTextEdit:
        mTextEdit = dynamic_cast<cEditText*>(pane);
        if (!mTextEdit)
            throw cZOVException("cNotes::HandlePreSetup: mEditText control is NULL", kNotesSource, __LINE__);
        // Focusing the text leaves the insertion point where setup put it.
        mTextEdit->mSelectAllOnFocus = false;
        return true;
    default:
        return false;
    }
}

bool cNotes::HandleViewSetup(cView* view, ULong id) {
    if (id != kBody || !view) return false;
    if (cWindow* window = view->GetContainingWindow()) window->SetDescriptor(mFieldName);
    return true;
}

bool cNotes::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kTextEdit || !edit) return false;
    // Shown once: a later setup leaves what the user typed.
    if (mTextShown) return true;
    mTextShown = true;
    edit->SetDescriptor(mShown);
    // An empty selection at the end puts the insertion point after the last character, counted in
    // the converted text.
    edit->SetSelection(Long(mShown.size()), Long(mShown.size()));
    return true;
}

bool cNotes::HandleEditTextSetupCustomValidator(cEditText*, ULong id, ICustomValidator** validator) {
    if (id != kTextEdit || !validator || !mFld || !mDB) return false;
    *validator = new DBFieldValidator(mDB, Long(mFileID), Long(mFieldID));
    return true;
}
