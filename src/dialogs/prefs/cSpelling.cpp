/*
 * Runs the dialog for one questionable word and hands the caller an action code and a replacement
 * text. Show builds the window and its controller, waits for the window to close, then copies the
 * result out of the controller while the window still exists. Meanwhile the handlers share
 * mSuggestions, which fills the list, and mReplacement, which the edit field, a clicked suggestion
 * and the Suggest button use. HandlePreSetup has to catch the panes first, since the text, edit
 * and most list handlers turn away a control that was not recorded.
 */
#include "dialogs/prefs/cSpelling.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "dialogs/prefs/cSpellingOptions.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/spell/cSpellMgr.h"

using namespace VADIZ;

namespace {

constexpr const char* kSpellingSource = "UI/Dialogs/uiSpelling";

cSpelling* sSpellingShown = nullptr;

}  // namespace

cSpelling* cSpelling::Shown() { return sSpellingShown; }

Long cSpelling::Show(cSpellMgr* manager, const std::wstring& word, std::wstring& replacement) {
    if (!manager) return kActionIgnore;
    std::unique_ptr<cDialogWindow> window;
    Long action = kActionIgnore;
    // Kept so that a nested call gives Shown() back to the dialog that was up before it.
    cSpelling* const outer = sSpellingShown;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kSpellingSource, 72);
        // The window owns its controller.
        auto* dialog = new cSpelling(manager, word, replacement);
        window->AttachPaneHelper(dialog);
        window->Create();
        sSpellingShown = dialog;
        window->Show();
        // Reached only when Show returned normally, so an exception before this leaves the
        // caller's text as it was.
        replacement = dialog->mReplacement;
        action = dialog->mAction;
    } catch (const std::exception& e) {
        W_Bug((std::string("cSpelling::Show - ") + e.what()).c_str());
        action = kActionIgnore;
    }
    // The window is destroyed only on return; by then the pointer no longer names this dialog, so
    // the destructor leaves the restored value alone.
    sSpellingShown = outer;
    return action;
}

cSpelling::cSpelling(cSpellMgr* manager, const std::wstring& word, const std::wstring& replacement)
    : mSpellMgr(manager), mWord(word), mReplacement(replacement) {
    if (mSpellMgr) mSpellMgr->SpellMgr_GetSuggestions(mWord, &mSuggestions);
}

cSpelling::~cSpelling() {
    if (sSpellingShown == this) sSpellingShown = nullptr;
}

bool cSpelling::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kReplacement:
        mReplacementEdit = dynamic_cast<cEditText*>(pane);
        return false;
    case kSuggestions:
        mList = dynamic_cast<cListView*>(pane);
        return false;
    case kWord:
        mWordText = dynamic_cast<cStaticText*>(pane);
        return false;
    case kView:
        mView = dynamic_cast<cView*>(pane);
        return false;
    default:
        return false;
    }
}

bool cSpelling::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kWord || !text || text != mWordText) return false;
    text->SetDescriptor(mWord);
    return true;
}

bool cSpelling::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kReplacement || !edit || edit != mReplacementEdit) return false;
    // A replacement still equal to the word gives way to the first suggestion: for "teh" with
    // suggestions "the" and "ten" the field starts as "the". Without suggestions the word itself
    // stays.
    if (mReplacement == mWord && !mSuggestions.empty()) mReplacement = mSuggestions.front();
    edit->SetDescriptor(mReplacement);
    return true;
}

bool cSpelling::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kReplacement || !edit || edit != mReplacementEdit) return false;
    edit->GetDescriptor(mReplacement);
    return true;
}

bool cSpelling::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kSuggestions || !list || list != mList) return false;
    list->SetNumberRows(Long(mSuggestions.size()), false);
    if (!mSuggestions.empty()) list->UpdateRows(1, Long(mSuggestions.size()));
    return true;
}

bool cSpelling::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kSuggestions || !list || list != mList) return false;
    // Rows count from 1, the vector from 0: with three suggestions row 3 reads index 2, and row 4
    // yields an empty text.
    const Long n = item.mRow - 1;
    item.mText = n >= 0 && n < Long(mSuggestions.size()) ? mSuggestions[size_t(n)] : std::wstring();
    return true;
}

// Claims the edit but stores nothing, so typing in a row cannot alter the suggestions.
bool cSpelling::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) { return id == kSuggestions; }

bool cSpelling::HandleListViewItemClick(cListView* list, ULong id, cListViewItem& item) {
    if (id != kSuggestions || !list || list != mList) return false;
    const Long n = item.mRow - 1;
    if (n < 0 || n >= Long(mSuggestions.size())) return true;
    // Only the member changes here; the edit field takes its text from it in HandleEditTextSetup.
    mReplacement = mSuggestions[size_t(n)];
    SetDirty();
    ValidateHelperParent();
    return true;
}

void cSpelling::EndWith(Long action) {
    // Set before the window ends, because Show reads mAction as soon as its wait is over.
    mAction = action;
    if (auto* window = dynamic_cast<cDialogWindow*>(mHelperParent)) window->EndDialog();
}

bool cSpelling::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    switch (id) {
    case kIgnore:
        EndWith(kActionIgnore);
        return true;
    case kIgnoreAll:
        EndWith(kActionIgnoreAll);
        return true;
    case kChangeAll:
        EndWith(kActionChangeAll);
        return true;
    case kChange:
        EndWith(kActionChange);
        return true;
    case kAdd:
        EndWith(kActionAdd);
        return true;
    case kSuggest:
        // The lookup uses the edited text, not the original word. Clearing first means that
        // without a manager the list ends up empty.
        mSuggestions.clear();
        if (mSpellMgr) mSpellMgr->SpellMgr_GetSuggestions(mReplacement, &mSuggestions);
        ValidateHelperParent();
        return true;
    case kOptions:
        cSpellingOptions::Show(mSpellMgr);
        return true;
    default:
        return false;
    }
}

bool cSpelling::HandleCancelButtonClick() {
    // Records the stop without ending the window itself, unlike the action buttons, which go
    // through EndWith.
    mAction = kActionStop;
    return true;
}
