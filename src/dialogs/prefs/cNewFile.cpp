/*
 * Scans the data folders for template and example files, offers them by category on two tab pages
 * and starts a new schedule from the file picked. Show builds the window and attaches the
 * controller and a helper for each page. Setting up the tab control reads the dialog strings and
 * fills one map per kind, from which the pages draw their pop-ups and lists. OK, a double click
 * and Browse lead to HandleApplyButtonClick, which records the result and the file; Show copies
 * both out before the window goes. The static all-category string orders both maps, so it must be
 * set before they are filled.
 */
#include "dialogs/prefs/cNewFile.h"

#include <algorithm>
#include <cwctype>
#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/hyperlink/cURLObj.h"
#include "shell/file/NewDocuments.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

constexpr const char* kNewFileSource = "UI/Dialogs/uiNewFile";
// The open panel's file kind of schedule documents.
constexpr Int kScheduleFileKind = 10;

// Set after Create and cleared once the window's Show returns or throws, or the dialog is
// destroyed, so Shown() still gives null while Create runs.
cNewFile* sNewFileShown = nullptr;

std::wstring NewFile_Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// The text between the last two separators of a folder's path.
// True when name ends in extension, ignoring case; an empty extension matches nothing.
bool NewFile_EndsWith(const std::wstring& name, const std::wstring& extension) {
    // The name must be longer than the extension, which also keeps the unsigned subtraction below
    // from wrapping round. With name "aXY" and extension "xy" the offset is 3 - 2 = 1 and "XY"
    // matches; the bare name "xy" fails.
    if (extension.empty() || name.size() <= extension.size()) return false;
    for (size_t i = 0; i < extension.size(); ++i)
        if (std::towlower(name[name.size() - extension.size() + i]) != std::towlower(extension[i]))
            return false;
    return true;
}

// The schedule document's extension, (817, 7).
std::wstring NewFile_DocumentExtension() {
    cStr s;
    s.Str_Get_From_XML_StringCollection(817, 7, cStr::kXMLStrings);
    return NewFile_Wide(s);
}

// Trailing slashes go first: "/Data/Templates/Office/" loses its last one, the last slash left is
// at 15, and "Office" is returned. A text without a slash comes back whole, and "/" alone gives an
// empty string.
std::wstring NewFile_LastComponent(std::wstring path) {
    while (!path.empty() && path.back() == L'/') path.pop_back();
    const size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

const std::vector<cNewFile::FilePath>* NewFile_List(const cNewFile::FileMap& map,
                                                    const std::wstring& category) {
    // An empty category is what NewFile_CurrentCategory returns without a pop-up; it counts as
    // unknown.
    if (category.empty()) return nullptr;
    // Uses find rather than operator[], which would need a map that can change and would add an
    // empty category for each unknown name.
    const auto found = map.find(category);
    return found == map.end() ? nullptr : &found->second;
}

// The index counts from 0. The result points into the map's own vector, so it holds only until
// that map is changed or rebuilt.
const cNewFile::FilePath* NewFile_Entry(const cNewFile::FileMap& map, const std::wstring& category,
                                        Long index) {
    const auto* list = NewFile_List(map, category);
    if (!list || index < 0 || index >= Long(list->size())) return nullptr;
    return &(*list)[size_t(index)];
}

void NewFile_Categories(const cNewFile::FileMap& map, cPopUpMenu* popup) {
    if (!popup) return;
    popup->ClearStrings();
    // Strings are added in the map's order, so the all-category comes first; the pages start with
    // mCategory 1.
    for (const auto& [name, files] : map) popup->AddString(name, 0);
}

// The category is known by the text of the pop-up's current item, not by its number, because that
// text is the key of the maps.
std::wstring NewFile_CurrentCategory(const cPopUpMenu* popup) {
    return popup ? popup->GetString(popup->GetControlValue()) : std::wstring();
}

cFileInfo* NewFile_InfoOfPath(const std::wstring& path) {
    if (path.empty()) return nullptr;
    FSRef ref;
    // A result of 0 means the reference was made. Any other result gives null, as an empty path
    // does; otherwise the caller owns the new file info.
    if (cFileInfo::FileInfo_MakeFSRef(path, ref, false, false, cFileInfo::kPathStylePOSIX) != 0)
        return nullptr;
    return new cFileInfo(ref);
}

// The file of the list's selected row in the current category; null without one.
cFileInfo* NewFile_Selected(cListView* list, const cNewFile::FileMap& map, const std::wstring& category) {
    if (!list) return nullptr;
    cListViewItem selected;
    if (!list->GetSelectedItem(selected) || selected.mRow < 1) return nullptr;
    // Rows count from 1 and entries from 0: in a category of three files, row 3 gives index 2, the
    // last one.
    const cNewFile::FilePath* entry = NewFile_Entry(map, category, selected.mRow - 1);
    return entry ? NewFile_InfoOfPath(entry->mPath) : nullptr;
}

// Fills a page's list from its category: one row a file, row 1 selected.
void NewFile_FillList(cListView* list, Long count) {
    list->SetNumberRows(count, false);
    // An empty category skips the update and the selection, since the range 1 to 0 names no row.
    // Otherwise the first row is selected, so that OK has a file without a click.
    if (count > 0) list->UpdateRows(1, count);
    list->ClearSelection();
    if (count > 0) list->SetItemSelection(1, 1, true, true);
}

void NewFile_Launch(Long index) {
    cStr address(cNewFileTemplatesTab::kWebAddresses, index, cStr::kXMLStrings);
    if (!address.Str_Empty()) cURLObj::URLObj_QuickLaunch(&address, true);
}

}  // namespace

std::wstring cNewFile::mAllCatagoryString;

// Keeps a strict order, as std::map requires: with "All" as the all-category, ("All", "Aa") is
// true, while ("Aa", "All") and ("All", "All") are false. The result depends on
// mAllCatagoryString, so changing that string while a map holds entries would break the map's
// order.
bool cNewFile::FileMapCompare::operator()(const std::wstring& a, const std::wstring& b) const {
    const bool aAll = a == mAllCatagoryString, bAll = b == mAllCatagoryString;
    if (aAll) return !bAll;
    return !bAll && a < b;
}

cNewFile* cNewFile::Shown() { return sNewFileShown; }

// Returns kNothing when OK was not applied or an exception was caught. A result of kTemplateChosen
// or kExampleChosen tells which tab OK was pressed on, not that a document exists: with no row
// selected there is no file, and the document step is skipped.
Long cNewFile::Show(DialogMode mode) {
    std::unique_ptr<cDialogWindow> window;
    Long result = kNothing;
    ZOV::RetainPointer<cFileInfo> chosen;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kNewFileSource, 66);
        // The window owns its controller, each page its helper.
        auto* dialog = new cNewFile(mode);
        window->AttachPaneHelper(dialog);
        auto* templatesView = dynamic_cast<cView*>(window->FindPaneByID(kTemplatesPage));
        if (!templatesView) throw cZOVException("aTemplatesView is NULL", kNewFileSource, 73);
        dialog->mTemplatesTab = new cNewFileTemplatesTab(dialog);
        templatesView->AttachPaneHelper(dialog->mTemplatesTab);
        auto* examplesView = dynamic_cast<cView*>(window->FindPaneByID(kExamplesPage));
        if (!examplesView) throw cZOVException("aExamplesView is NULL", kNewFileSource, 78);
        dialog->mExamplesTab = new cNewFileExamplesTab(dialog);
        examplesView->AttachPaneHelper(dialog->mExamplesTab);
        window->Create();
        sNewFileShown = dialog;
        window->Show();
        sNewFileShown = nullptr;
        result = dialog->mResult;
        // The dialog releases mChosenFile in its destructor, which runs when the window goes, so a
        // duplicate is kept for use after that.
        if (dialog->mChosenFile) chosen.adopt(dialog->mChosenFile->FileInfo_Duplicate());
    } catch (const std::exception& e) {
        W_Bug((std::string("cNewFile::Show - ") + e.what()).c_str());
        result = kNothing;
        chosen.reset();
    }
    // Repeated for the exception path, which skips the reset after the window's Show.
    sNewFileShown = nullptr;
    // The window is destroyed before the schedule is made, so dialog must not be used from here
    // on. The call below is also outside the try block: what it throws reaches the caller.
    window.reset();
    if ((result == kTemplateChosen || result == kExampleChosen) && chosen)
        New_Schedule_From_Template(chosen.get());
    return result;
}

cNewFile::cNewFile(DialogMode mode) : mDialogMode(mode) {}

cNewFile::~cNewFile() {
    DISP_Obj(mChosenFile);
    if (sNewFileShown == this) sNewFileShown = nullptr;
}

void cNewFile::SetChosenFile(cFileInfo* file) {
    // Without this test, handing in the file already held would release it and then keep the
    // released pointer.
    if (file == mChosenFile) return;
    DISP_Obj(mChosenFile);
    mChosenFile = file;
}

// The tab values 1 and 2 give the help indexes 2022 and 2023; before the tab control is known the
// plain layout number 2021 is used.
Long cNewFile::GetHelpIndex() { return mTab ? kLayout + mTab->GetControlValue() : kLayout; }

bool cNewFile::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kTab: {
        mTab = dynamic_cast<cTab*>(pane);
        if (!mTab) return false;
        // The modes 0 and 1 become the tab values 1 and 2, the same page numbers that
        // HandleApplyButtonClick tests.
        mTab->SetControlValue(Long(mDialogMode) + 1);
        cDialogStrings* strings = GetDialogStrings();
        mHasStrings = strings != nullptr;
        if (strings) {
            mAllCatagoryString = strings->GetString(kAllCategory);
            mTemplatesFolderName = strings->GetString(kTemplatesFolder);
            mExamplesFolderName = strings->GetString(kExamplesFolder);
            mTopCategory = strings->GetString(kTopCategory);
            mExtension = strings->GetString(kTemplateExtension);
        }
        // Both lists are built only after the strings are read: they need the folder names to find
        // the files, the extension to filter them and the all-category as a key.
        BuildTemplateList();
        BuildExampleList();
        // operator[] creates the all-category if no file was found, so the pop-up has an entry
        // even then. Only this category is sorted; the others keep the order of the walk. The sort
        // is stable and compares names alone, so of two templates with the same name the shared
        // one stays before the user's.
        auto& allTemplates = mTemplateMap[mAllCatagoryString];
        std::stable_sort(allTemplates.begin(), allTemplates.end());
        auto& allExamples = mExampleMap[mAllCatagoryString];
        std::stable_sort(allExamples.begin(), allExamples.end());
        return true;
    }
    case kTemplatesPage:
        mTemplatesView = dynamic_cast<cView*>(pane);
        return false;
    case kExamplesPage:
        mExamplesView = dynamic_cast<cView*>(pane);
        return false;
    default:
        return false;
    }
}

bool cNewFile::HandleTabSetup(cTab*, ULong id) { return id == kTab && mTab; }

bool cNewFile::HandleViewSetup(cView*, ULong id) { return id == kTemplatesPage || id == kExamplesPage; }

bool cNewFile::HandleApplyButtonClick() {
    const Long page = mTab ? mTab->GetControlValue() : 0;
    if (page == 1 && mTemplatesTab) {
        mResult = kTemplateChosen;
        // A file set through Browse goes before the list's selection. GetFileInfo may return null,
        // and the result is then set without a file.
        if (!mChosenFile) mChosenFile = mTemplatesTab->GetFileInfo();
    } else if (page == 2 && mExamplesTab) {
        mResult = kExampleChosen;
        if (!mChosenFile) mChosenFile = mExamplesTab->GetFileInfo();
    }
    return true;
}

// Sends the window the event of a click on its OK button instead of calling HandleApplyButtonClick
// directly, so the window handles it like a real click. Does nothing while the helper is not
// attached to a dialog window.
void cNewFile::PressOk() {
    auto* window = mHelperParent ? dynamic_cast<cDialogWindow*>(mHelperParent) : nullptr;
    if (!window) return;
    cPane* ok = window->FindPaneByID(cDialogWindow::kOkButton);
    window->HandleEvent(ok, kMsgPushButtonClick, cDialogWindow::kOkButton, nullptr);
}

std::wstring cNewFile::GetTemplateName(const std::wstring& category, Long index) const {
    const FilePath* entry = NewFile_Entry(mTemplateMap, category, index);
    return entry ? entry->mName : std::wstring();
}
std::wstring cNewFile::GetTemplatePath(const std::wstring& category, Long index) const {
    const FilePath* entry = NewFile_Entry(mTemplateMap, category, index);
    return entry ? entry->mPath : std::wstring();
}
std::wstring cNewFile::GetExampleName(const std::wstring& category, Long index) const {
    const FilePath* entry = NewFile_Entry(mExampleMap, category, index);
    return entry ? entry->mName : std::wstring();
}
std::wstring cNewFile::GetExamplePath(const std::wstring& category, Long index) const {
    const FilePath* entry = NewFile_Entry(mExampleMap, category, index);
    return entry ? entry->mPath : std::wstring();
}
Long cNewFile::TemplateCount(const std::wstring& category) const {
    const auto* list = NewFile_List(mTemplateMap, category);
    return list ? Long(list->size()) : 0;
}
Long cNewFile::ExampleCount(const std::wstring& category) const {
    const auto* list = NewFile_List(mExampleMap, category);
    return list ? Long(list->size()) : 0;
}

void cNewFile::GetTemplateCatagories(cPopUpMenu* popup) const { NewFile_Categories(mTemplateMap, popup); }
void cNewFile::GetExampleCatagories(cPopUpMenu* popup) const { NewFile_Categories(mExampleMap, popup); }

// Templates lie in the shared and then the user's data folder; examples in the shared one only.
void cNewFile::BuildTemplateList() {
    BuildList(mTemplateMap, {cFileInfo::FileInf_UserData_Shared, cFileInfo::FileInf_UserData_Local}, true);
}

void cNewFile::BuildExampleList() { BuildList(mExampleMap, {cFileInfo::FileInf_UserData_Shared}, false); }

void cNewFile::BuildList(FileMap& map, const std::vector<Int>& folders, bool templates) {
    // Cleared before the early return, so a rebuild without dialog strings leaves an empty map
    // rather than old entries.
    map.clear();
    const std::wstring& folderName = templates ? mTemplatesFolderName : mExamplesFolderName;
    if (!mHasStrings || folderName.empty()) return;
    for (Int slot : folders) {
        cFileInfo* base = cFileInfo::wFileInfos[slot];
        // A data folder that is missing or has no path is skipped, and the remaining folders are
        // still searched.
        if (!base) continue;
        base->FileInfo_Validate_FSSpecFSRef(false);
        cStr basePath;
        base->FileInfo_FullPathName(&basePath, cFileInfo::kPathStylePOSIX);
        std::wstring path = NewFile_Wide(basePath);
        if (path.empty()) continue;
        if (path.back() != L'/') path += L'/';
        path += folderName;
        // A missing folder is made, empty, so that the user finds where templates go.
        FSRef ref;
        if (cFileInfo::FileInfo_MakeFSRef(path, ref, true, true, cFileInfo::kPathStylePOSIX) != 0) continue;
        auto folder = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(ref));
        // The walk takes a plain function and a char pointer, so this travels as the data argument
        // and the static callbacks cast it back. The cast there must name the same type, cNewFile.
        folder->FileInfo_Directory_Walk(templates ? &cNewFile::BuildTemplateList_HK
                                                  : &cNewFile::BuildExampleList_HK,
                                        reinterpret_cast<char*>(this));
    }
}

// The folder flag is not used: AddFile decides by the name alone. The map and the folder name
// passed on are what set this callback apart from the examples' one.
Long cNewFile::BuildTemplateList_HK(cFileInfo* folder, cStr* name, bool, char* data) {
    auto* dialog = reinterpret_cast<cNewFile*>(data);
    if (dialog && folder && name)
        dialog->AddFile(dialog->mTemplateMap, dialog->mTemplatesFolderName, folder, *name);
    return 0;
}

Long cNewFile::BuildExampleList_HK(cFileInfo* folder, cStr* name, bool, char* data) {
    auto* dialog = reinterpret_cast<cNewFile*>(data);
    if (dialog && folder && name)
        dialog->AddFile(dialog->mExampleMap, dialog->mExamplesFolderName, folder, *name);
    return 0;
}

// Files one entry twice, under its own category and under the all-category. The category is the
// name of the folder directly holding the file, so folders of the same name in different places
// share one category.
void cNewFile::AddFile(FileMap& map, const std::wstring& folderName, cFileInfo* folder, const cStr& name) {
    if (!mHasStrings) return;
    const std::wstring file = NewFile_Wide(name);
    if (file.empty() || file == L".DS_Store" || file[0] == L'.') return;
    // Only schedule documents and templates can start a document: a read-me or an exchange
    // file beside them is not offered.
    if (!NewFile_EndsWith(file, mExtension) && !NewFile_EndsWith(file, NewFile_DocumentExtension())) return;
    FilePath entry;
    entry.mName = file;
    if (!mExtension.empty()) {
        // The listed name drops the template extension, while mPath keeps the full file name. This
        // search minds case, unlike the test above, so an extension written in another case stays
        // visible.
        const size_t at = file.rfind(mExtension);
        if (at != std::wstring::npos) entry.mName.erase(at, mExtension.size());
    }
    cStr folderPath;
    folder->FileInfo_FullPathName(&folderPath, cFileInfo::kPathStylePOSIX);
    std::wstring path = NewFile_Wide(folderPath);
    if (path.empty() || path.back() != L'/') path += L'/';
    entry.mPath = path + file;
    std::wstring category = NewFile_LastComponent(path);
    // A file in "/Data/Templates/Office" gets the category "Office". One directly in
    // "/Data/Templates" would get "Templates", the folder searched, and goes to the top category
    // instead.
    if (category == folderName) category = mTopCategory;
    map[category].push_back(entry);
    map[mAllCatagoryString].push_back(entry);
}

// ---- The Templates page ----

bool cNewFileTemplatesTab::HandlePreSetup(cPane* pane, ULong id) {
    // Only notes the controls and returns false. The later handlers compare their argument with
    // these pointers, so a control whose cast failed stays null and is refused there.
    switch (id) {
    case kList:
        mList = dynamic_cast<cListView*>(pane);
        return false;
    case kBrowse:
        mBrowseButton = dynamic_cast<cPushButton*>(pane);
        return false;
    case kWeb:
        mWebButton = dynamic_cast<cPushButton*>(pane);
        return false;
    case kCategoryPopUp:
        mCategoryPopUp = dynamic_cast<cPopUpMenu*>(pane);
        return false;
    default:
        return false;
    }
}

bool cNewFileTemplatesTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kCategoryPopUp || !popup || popup != mCategoryPopUp || !mOwner) return false;
    mOwner->GetTemplateCatagories(popup);
    // Filling the pop-up clears its strings first, so the choice is put back from mCategory, which
    // the click handler keeps up to date.
    popup->SetControlValue(mCategory);
    return true;
}

bool cNewFileTemplatesTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kCategoryPopUp || !popup || popup != mCategoryPopUp) return false;
    mCategory = popup->GetControlValue();
    ValidateHelperParent();
    return true;
}

bool cNewFileTemplatesTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList || !list || list != mList || !mOwner) return false;
    // The row count depends on the pop-up's current text, so the pop-up has to be filled before
    // the list for the two to agree.
    NewFile_FillList(list, mOwner->TemplateCount(GetCurrentCatagory()));
    return true;
}

bool cNewFileTemplatesTab::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList || !list || list != mList || !mOwner) return false;
    // Rows count from 1, the entries from 0. A row outside the category gets an empty text.
    item.mText = mOwner->GetTemplateName(GetCurrentCatagory(), item.mRow - 1);
    return true;
}

// Claims the event for the list but stores nothing; the names cannot be changed here.
bool cNewFileTemplatesTab::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) { return id == kList; }

bool cNewFileTemplatesTab::HandleListViewDoubleClick(cListView* list, ULong id, cListViewItem&) {
    if (id != kList || !list || list != mList || !mOwner) return false;
    mOwner->PressOk();
    return true;
}

bool cNewFileTemplatesTab::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button || !mOwner) return false;
    if (id == kWeb) {
        NewFile_Launch(kWebAddress);
        return true;
    }
    if (id != kBrowse) return false;
    cFileInfo* file = cFilePkg::FilePkg_SFGET_FileInfo(kScheduleFileKind, false, false);
    // No file picked still counts as a handled click, and the dialog stays as it was.
    if (!file) return true;
    // The dialog takes ownership here, and this must come before PressOk: HandleApplyButtonClick
    // would otherwise find no chosen file and take the selected row.
    mOwner->SetChosenFile(file);
    mOwner->PressOk();
    return true;
}

std::wstring cNewFileTemplatesTab::GetCurrentCatagory() const {
    return NewFile_CurrentCategory(mCategoryPopUp);
}

cFileInfo* cNewFileTemplatesTab::GetFileInfo() const {
    return mOwner ? NewFile_Selected(mList, mOwner->TemplateMap(), GetCurrentCatagory()) : nullptr;
}

// ---- The Examples page ----

bool cNewFileExamplesTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kList:
        mList = dynamic_cast<cListView*>(pane);
        return false;
    case kCategoryPopUp:
        mCategoryPopUp = dynamic_cast<cPopUpMenu*>(pane);
        return false;
    case kWeb:
        mWebButton = dynamic_cast<cPushButton*>(pane);
        return false;
    case kCaption:
        mCaption = dynamic_cast<cStaticText*>(pane);
        return false;
    default:
        return false;
    }
}

bool cNewFileExamplesTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kCategoryPopUp || !popup || popup != mCategoryPopUp || !mOwner) return false;
    mOwner->GetExampleCatagories(popup);
    popup->SetControlValue(mCategory);
    return true;
}

bool cNewFileExamplesTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kCategoryPopUp || !popup || popup != mCategoryPopUp) return false;
    // The new category is stored before the parent is validated, so that a set-up that follows
    // puts back the new choice and not the old one.
    mCategory = popup->GetControlValue();
    ValidateHelperParent();
    return true;
}

bool cNewFileExamplesTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList || !list || list != mList || !mOwner) return false;
    // Works like the Templates page but counts in the example map; mixing the two maps would give
    // rows without names.
    NewFile_FillList(list, mOwner->ExampleCount(GetCurrentCatagory()));
    return true;
}

bool cNewFileExamplesTab::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList || !list || list != mList || !mOwner) return false;
    item.mText = mOwner->GetExampleName(GetCurrentCatagory(), item.mRow - 1);
    return true;
}

bool cNewFileExamplesTab::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) { return id == kList; }

bool cNewFileExamplesTab::HandleListViewDoubleClick(cListView* list, ULong id, cListViewItem&) {
    if (id != kList || !list || list != mList || !mOwner) return false;
    mOwner->PressOk();
    return true;
}

bool cNewFileExamplesTab::HandlePushButtonClick(cPushButton* button, ULong id) {
    // Unlike the Templates page's handler this needs no owner, since the page has no Browse button
    // and only opens the web address.
    if (!button || id != kWeb) return false;
    NewFile_Launch(kWebAddress);
    return true;
}

std::wstring cNewFileExamplesTab::GetCurrentCatagory() const {
    return NewFile_CurrentCategory(mCategoryPopUp);
}

cFileInfo* cNewFileExamplesTab::GetFileInfo() const {
    // Creates a new file info at each call, which the caller must release; HandleApplyButtonClick
    // stores it in mChosenFile, whose owner is the dialog.
    return mOwner ? NewFile_Selected(mList, mOwner->ExampleMap(), GetCurrentCatagory()) : nullptr;
}
