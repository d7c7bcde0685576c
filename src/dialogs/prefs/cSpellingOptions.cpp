/*
 * Edits a working copy of a spelling manager's options and user words. The constructor fills
 * mFlags and mWords through GetCache, the check box and list handlers change only these copies,
 * and SetCache, called on Apply, writes both back to the manager. Throughout, mWords ends with one
 * empty entry, which is the blank row where a new word is typed. Show runs the window and, when it
 * had to make its own manager, also saves that manager after OK.
 */
#include "dialogs/prefs/cSpellingOptions.h"

#include <memory>

#include "core/app/IPromptHost.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/spell/cSpellMgr.h"

using namespace VADIZ;

namespace {

constexpr const char* kSpellingOptionsSource = "UI/Dialogs/uiSpellingOptions";

cSpellingOptions* sSpellingOptionsShown = nullptr;

// The manager's options, first to fifth, and the boxes that show them.
constexpr ULong kSpellingOptions_Boxes[5] = {1005, 1006, 1004, 1007, 1009};

}  // namespace

cSpellingOptions* cSpellingOptions::Shown() { return sSpellingOptionsShown; }

void cSpellingOptions::Show(cSpellMgr* manager) {
    std::unique_ptr<cSpellMgr> own;
    if (!manager) {
        // Declared ahead of the window, this manager outlives the controller, which keeps a plain
        // pointer to it, even when an exception that is not caught here unwinds the function.
        own = std::make_unique<cSpellMgr>();
        manager = own.get();
    }
    std::unique_ptr<cDialogWindow> window;
    cSpellingOptions* const outer = sSpellingOptionsShown;
    bool ok = false;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kSpellingOptionsSource, 81);
        // The window owns its controller.
        auto* dialog = new cSpellingOptions(manager);
        window->AttachPaneHelper(dialog);
        window->Create();
        sSpellingOptionsShown = dialog;
        window->Show();
        // Has to be read before the window is reset below.
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cSpellingOptions::Show - ") + e.what()).c_str());
        ok = false;
    }
    // Restored before the window goes, so the destructor finds another pointer there and does not
    // clear it.
    sSpellingOptionsShown = outer;
    window.reset();
    // Opened on its own, the options are stored at once; a failed store is told, and the
    // options still hold for this visit only.
    if (own && ok && own->SpellMgr_Save() != 0) PromptHost().SHOW_OK_ALERT(0, kSpellAlerts, kNotStored);
}

cSpellingOptions::cSpellingOptions(cSpellMgr* manager) : mSpellMgr(manager) {
    if (!mSpellMgr)
        throw cZOVException("cSpellingOptions::cSpellingOptions: mSpellMgr == NULL", kSpellingOptionsSource,
                            40);
    GetCache();
}

cSpellingOptions::~cSpellingOptions() {
    if (sSpellingOptionsShown == this) sSpellingOptionsShown = nullptr;
}

void cSpellingOptions::GetCache() {
    bool o[5] = {false, false, false, false, false};
    mSpellMgr->SpellMgr_GetOptions(o[0], o[1], o[2], o[3], o[4]);
    // The manager's order differs from the box order: subtracting 1004 sends options one to five
    // to mFlags 1, 2, 0, 3 and 5. Index 4, the hidden box 1008, is never written here.
    for (int n = 0; n < 5; ++n) mFlags[kSpellingOptions_Boxes[n] - kFirstBox] = o[n];
    mWords.clear();
    // The pointer takes over the reference it is given and releases it on leaving. With a null
    // store the list is just the blank entry.
    auto store = ZOV::RetainPointer<cIB>::Adopt(mSpellMgr->SpellMgr_UserLexToIB());
    if (store)
        for (Long i = 1; i <= store->IB_Num_Blks(); ++i) {
            cStr word;
            // A block that cannot be copied is skipped, so a word's index in mWords may be lower
            // than its block number less one.
            if (!store->IB_Cpy_Str(i, &word)) continue;
            std::wstring w;
            word.Str_Get(w);
            mWords.push_back(w);
        }
    // The blank entry for typing a new word; SetDictionary and DeleteDictionaryItem rely on its
    // being last.
    mWords.emplace_back();
}

void cSpellingOptions::SetCache() {
    // Undoes the mapping of GetCache, so both must use the same box table: flag(2), for example,
    // reads mFlags[0], box 1004.
    auto flag = [this](int n) { return mFlags[kSpellingOptions_Boxes[n] - kFirstBox]; };
    mSpellMgr->SpellMgr_SetOptions(flag(0), flag(1), flag(2), flag(3), flag(4));
    auto store = ZOV::RetainPointer<cIB>::Adopt(new cIB);
    for (const std::wstring& w : mWords) {
        // Keeps the blank entry out of the dictionary: "foo", "bar" and the blank are written as
        // two words.
        if (w.empty()) continue;
        cStr word;
        word.Str_Cpy(w);
        store->IB_Put_Str(0, &word);
    }
    mSpellMgr->SpellMgr_IBToUserLex(store.get());
}

std::wstring cSpellingOptions::GetDictionary(Long index) const {
    return index >= 0 && index < Long(mWords.size()) ? mWords[size_t(index)] : std::wstring();
}

void cSpellingOptions::SetDictionary(Long index, std::wstring word) {
    if (word.empty()) {
        // Needs no range check before it, as the deletion makes its own.
        DeleteDictionaryItem(index);
        return;
    }
    if (index < 0 || index >= Long(mWords.size())) return;
    // Worked out before the list grows. Typing "bar" at index 1 of {"foo", ""} gives {"foo",
    // "bar", ""}, while changing index 0 adds nothing.
    const bool last = index == Long(mWords.size()) - 1;
    mWords[size_t(index)] = std::move(word);
    if (last) mWords.emplace_back();
    Changed();
}

void cSpellingOptions::DeleteDictionaryItem(Long index) {
    // Refusing empty entries is what protects the blank last one, so mWords never becomes empty.
    if (index < 0 || index >= Long(mWords.size()) || mWords[size_t(index)].empty()) return;
    mWords.erase(mWords.begin() + index);
    Changed();
}

void cSpellingOptions::Changed() {
    SetDirty();
    ValidateHelperParent();
}

bool cSpellingOptions::HandlePreSetup(cPane* pane, ULong id) {
    // The range takes in the hidden box too, since HandleCheckBoxSetup needs its pointer in order
    // to hide it.
    if (id >= kFirstBox && id <= kLastBox) {
        mBoxes[id - kFirstBox] = dynamic_cast<cCheckBox*>(pane);
        return false;
    }
    switch (id) {
    case kGroup:
        mGroup = dynamic_cast<cGroupBox*>(pane);
        return false;
    case kWords:
        mList = dynamic_cast<cListView*>(pane);
        return false;
    case kView:
        mView = dynamic_cast<cView*>(pane);
        return false;
    default:
        return false;
    }
}

bool cSpellingOptions::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id < kFirstBox || id > kLastBox || !box || box != mBoxes[id - kFirstBox]) return false;
    if (id == kHiddenBox) {
        box->Hide();
        return true;
    }
    box->SetControlValue(mFlags[id - kFirstBox] ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    return true;
}

bool cSpellingOptions::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id < kFirstBox || id > kLastBox || !box || box != mBoxes[id - kFirstBox]) return false;
    // Copies the state the box now shows instead of flipping the flag, so the two cannot drift
    // apart.
    mFlags[id - kFirstBox] = box->GetControlValue() == cStandardControl::kValueOn;
    SetDirty();
    return true;
}

bool cSpellingOptions::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kWords || !list || list != mList) return false;
    list->SetNumberRows(Long(mWords.size()), false);
    // Needs no test for an empty list, because the blank entry guarantees at least one row.
    list->UpdateRows(1, Long(mWords.size()));
    return true;
}

bool cSpellingOptions::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kWords || !list || list != mList) return false;
    item.mText = GetDictionary(item.mRow - 1);
    return true;
}

bool cSpellingOptions::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kWords || !list || list != mList) return false;
    SetDictionary(item.mRow - 1, item.mText);
    return true;
}

bool cSpellingOptions::HandleListViewItemDelete(cListView* list, ULong id, cListViewItem& item) {
    if (id != kWords || !list || list != mList) return false;
    // Deleting the blank row changes nothing, yet the request still counts as handled.
    DeleteDictionaryItem(item.mRow - 1);
    return true;
}

bool cSpellingOptions::HandleApplyButtonClick() {
    SetCache();
    return true;
}
