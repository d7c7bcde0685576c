/*
 * Lets the user pick several people from the desktop's address book or from a vCard file. Loading
 * fills mPeople, Filter derives from it the pointers in mShown, and the list's handlers read
 * mShown, turning a row counted from 1 into an index counted from 0. Whatever replaces mPeople
 * must therefore run Filter before the list asks for a row again. OK copies the selected records
 * into mChosen, and Show hands them to its caller once the window has closed.
 */
#include "exchange/people/cPersonPicker.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr Long kPickerUnreadableAlert = 258;
constexpr Long kPickerOkTitle = 1001;
// The open dialog of vCard files (filter list 158).
constexpr Int kPickerVCardKind = 31;

cPersonPicker* sPickerShown = nullptr;

std::wstring PickerWide(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Maps one character to one character by the current C locale. Filter passes both the search text
// and the names through it, which makes the search ignore case.
std::wstring PickerLower(std::wstring s) {
    for (wchar_t& c : s) c = wchar_t(std::towlower(wint_t(c)));
    return s;
}

}  // namespace

cPersonPicker* cPersonPicker::Shown() { return sPickerShown; }

// The result is emptied first, so a cancelled picker leaves nothing of what the caller passed in.
// OK without a selected row also returns false, because mChosen is then empty although mConfirmed
// is set.
bool cPersonPicker::Show(std::vector<plat::PersonRecord>& chosen) {
    chosen.clear();
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) throw cZOVException("aWindow is NULL", "exchange/people", __LINE__);
    auto* controller = new cPersonPicker(window.get());
    window->AttachPaneHelper(controller);
    window->Create();
    // The previous picker is kept and put back after the window's Show returns, so one opened on
    // top of another leaves the outer one registered.
    cPersonPicker* outer = sPickerShown;
    sPickerShown = controller;
    window->Show();
    sPickerShown = outer;
    if (!controller->mConfirmed) return false;
    chosen = controller->mChosen;
    return !chosen.empty();
}

// Loads before Show creates the window. The setup handlers later give the panes their content from
// mShown and mStatusText.
cPersonPicker::cPersonPicker(cDialogWindow* window) : mWindow(window) { LoadAddressBook(); }

// Reads the people anew and keeps mSearch, so a text already typed narrows the new people too. A
// failed read puts an alert text into the status line instead of throwing.
void cPersonPicker::LoadAddressBook() {
    mPeople.clear();
    mStatusText.clear();
    std::string reason;
    plat::IDesktopServices* desktop = plat::DesktopServices_Get();
    if (!desktop || !desktop->ReadAddressBook(mPeople, reason)) {
        W_Bug_Str("cPersonPicker: the address book could not be read", reason.c_str());
        cStr text(801, kPickerUnreadableAlert, cStr::kXMLStrings);
        text.Str_Get(mStatusText);
    }
    // Runs after a failure as well: the pointers in mShown went stale when mPeople was cleared,
    // and the status pane gets its text here.
    Filter();
}

// Reads into a local vector, so a file that cannot be read leaves mPeople, mShown and the status
// text as they were.
bool cPersonPicker::LoadVCardFile(const std::string& path) {
    std::vector<plat::PersonRecord> people;
    plat::IDesktopServices* desktop = plat::DesktopServices_Get();
    if (!desktop || !desktop->ReadVCardFile(path, people)) return false;
    // The move replaces the records mShown points to; Filter rebuilds those pointers before
    // anything else uses them.
    mPeople = std::move(people);
    mStatusText.clear();
    Filter();
    return true;
}

// Rebuilds mShown in the order of mPeople. An empty search text keeps everybody, otherwise a match
// anywhere in the display name is enough: "ANN" finds "Joanna".
void cPersonPicker::Filter() {
    mShown.clear();
    const std::wstring wanted = PickerLower(mSearch);
    for (const plat::PersonRecord& p : mPeople)
        if (wanted.empty() || PickerLower(PickerWide(p.displayName)).find(wanted) != std::wstring::npos)
            mShown.push_back(&p);
    if (cListView* list = List()) {
        list->SetNumberRows(Long(mShown.size()), true);
        ValidateHelperParent();
    }
    if (cPane* status = mWindow ? mWindow->FindPaneByID(kStatus) : nullptr)
        status->SetDescriptor(mStatusText);
}

// Null without a window, without such a pane or when the pane is not a list view, so callers test
// the result.
cListView* cPersonPicker::List() const {
    return mWindow ? dynamic_cast<cListView*>(mWindow->FindPaneByID(kList)) : nullptr;
}

bool cPersonPicker::HandleViewSetup(cView*, ULong id) { return id == 1002; }

bool cPersonPicker::HandleWindowPreShow(cPane*, ULong) {
    std::wstring title;
    if (mWindow && mWindow->GetDialogString(title, kPickerOkTitle))
        mWindow->SetButtonText(cDialogWindow::kOkButton, title);
    return false;
}

bool cPersonPicker::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kSource || !popup) return false;
    // Matches the constructor, which has loaded the address book.
    popup->SetControlValue(kAddressBook);
    return true;
}

bool cPersonPicker::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kSource || !popup) return false;
    if (popup->GetControlValue() == kVCardFile) {
        // Without a chosen file the pointer is null, the path stays empty and LoadVCardFile is not
        // called.
        auto file = ZOV::RetainPointer<cFileInfo>::Adopt(
            cFilePkg::FilePkg_SFGET_FileInfo(kPickerVCardKind, false, true));
        cStr path;
        if (file) file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        std::string utf8;
        path.Str_Get_UTF8string(utf8);
        // The choice is set again once the file dialog closed: the pop-up shows what was read.
        popup->SetControlValue(!utf8.empty() && LoadVCardFile(utf8) ? kVCardFile : kAddressBook);
    } else {
        LoadAddressBook();
    }
    return true;
}

bool cPersonPicker::HandleEditTextModified(cEditText* text, ULong id) {
    if (id != kSearch || !text) return false;
    text->GetDescriptor(mSearch);
    Filter();
    return true;
}

bool cPersonPicker::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList) return false;
    list->SetNumberRows(Long(mShown.size()), false);
    return true;
}

bool cPersonPicker::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kList) return false;
    // Row 1 shows mShown[0]. A row outside the current range leaves the item's text alone but
    // still counts as handled.
    if (item.mRow >= 1 && size_t(item.mRow) <= mShown.size())
        item.mText = PickerWide(mShown[item.mRow - 1]->displayName);
    return true;
}

bool cPersonPicker::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) { return id == kList; }

bool cPersonPicker::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kStatus) return false;
    text->SetDescriptor(mStatusText);
    return true;
}

// The set sorts the rows and drops repeats: a selection of 5, 2, 5 yields the people of rows 2 and
// 5, in list order.
bool cPersonPicker::HandleApplyButtonClick() {
    mChosen.clear();
    std::set<Long> rows;
    if (cListView* list = List()) {
        std::vector<cListViewItem*> selected;
        list->GetSelectionList(selected);
        for (cListViewItem* item : selected)
            if (item && item->mRow >= 1 && size_t(item->mRow) <= mShown.size()) rows.insert(item->mRow);
    }
    // Copies the records themselves, since pointers into mPeople would not outlive the picker.
    for (Long row : rows) mChosen.push_back(*mShown[row - 1]);
    mConfirmed = true;
    return true;
}
