/*
 * Runs the dialog that edits a document's list of sub-project files. Show builds the window and
 * controller; the setup handlers fill the controls from the document, and the click handlers
 * change the document or its consolidation table at once, then refresh. Rows are numbered from 1
 * and turned into file GUIDs just before use, because a row number holds only until the list
 * changes. mCurrentRow carries the selection across such changes.
 */
#include "dialogs/consolidation/cDefineConsolidation.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/hyperlink/cURLObj.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "shell/app/cVPlnApp.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

constexpr Int kScheduleDocumentKind = 10;
cDefineConsolidation* sShownDefine = nullptr;

// The file system and Finder calls below take narrow strings, while the table keeps wide paths.
std::string Utf8(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

}  // namespace

cDefineConsolidation* cDefineConsolidation::Shown() { return sShownDefine; }

void cDefineConsolidation::Show(cVPlnDB* db) {
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cDefineConsolidation::Show(): Failed to create cDialogWindow");
            return;
        }
        auto* controller = new cDefineConsolidation(db);
        controller->SetWindow(window.get());
        window->AttachPaneHelper(controller);
        window->Create();
        sShownDefine = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cDefineConsolidation::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cDefineConsolidation::Show - failed");
    }
    // Cleared on the exception paths too, so Shown() gives null once the window has been
    // destroyed.
    sShownDefine = nullptr;
}

cDefineConsolidation::cDefineConsolidation(cVPlnDB* db) : mDb(db) {
    // The handlers use mDb without testing it, so a null document has to stop here. When Show is
    // the caller, it catches the exception and logs it, and no dialog appears.
    if (!db)
        throw cZOVException("cDefineConsolidation::cDefineConsolidation: m_db is NULL",
                            "UI/Dialogs/uiDefineConsolidation", 70);
}

// Cuts at the first dot after the last slash, so "/work/Plan.v2.x" gives "Plan". A last part that
// begins with a dot, or a path that ends in a slash, gives an empty name.
std::wstring cDefineConsolidation::NameOfPath(const std::wstring& path) {
    const auto slash = path.rfind(L'/');
    std::wstring last = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const auto dot = last.find(L'.');
    return dot == std::wstring::npos ? last : last.substr(0, dot);
}

// The file package exists only to run the open panel. Its path is copied out before DISP_Obj
// releases it, and both exits after its creation release it. An empty path counts as cancelled.
bool cDefineConsolidation::getFile(std::wstring& path) {
    path.clear();
    IFilePkg* made = BUILD_VPlnDBFilePkg(true);
    auto* package = dynamic_cast<cFilePkg*>(made);
    if (!package) {
        DISP_Obj(made);
        return false;
    }
    bool chosen = package->FilePkg_SFGetFile(kScheduleDocumentKind, false);
    if (chosen) package->FilePkg_Path().Str_Get(path);
    DISP_Obj(made);
    return chosen && !path.empty();
}

bool cDefineConsolidation::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kView:
        mView = dynamic_cast<cView*>(pane);
        return true;
    case kList:
        mList = dynamic_cast<cListView*>(pane);
        return true;
    case kAdd:
        mAdd = dynamic_cast<cPushButton*>(pane);
        return true;
    case kRemove:
        mRemove = dynamic_cast<cPushButton*>(pane);
        return true;
    case kUpdate:
        mUpdate = dynamic_cast<cPushButton*>(pane);
        return true;
    case kReveal:
        mReveal = dynamic_cast<cPushButton*>(pane);
        return true;
    case kChoice:
        mChoice = dynamic_cast<cControlGroup*>(pane);
        return true;
    case kOneProject:
        mOneProject = dynamic_cast<cRadioButton*>(pane);
        return true;
    case kSeparateProjects:
        mSeparateProjects = dynamic_cast<cRadioButton*>(pane);
        return true;
    default:
        return false;
    }
}

bool cDefineConsolidation::HandleViewSetup(cView* view, ULong id) { return id == kView && view && mView; }

bool cDefineConsolidation::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    return button && ((id == kOneProject && mOneProject) || (id == kSeparateProjects && mSeparateProjects));
}

bool cDefineConsolidation::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kChoice || !group) return false;
    group->SetControlValue(Long(mDb->isSeperateProjects() ? kSeparateProjects : kOneProject));
    return true;
}

bool cDefineConsolidation::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kChoice || !group) return false;
    const Long value = group->GetControlValue();
    // The choice goes to the document immediately, not on OK. Any value other than the two radio
    // ids leaves the document as it was.
    if (value == Long(kOneProject) || value == Long(kSeparateProjects))
        mDb->setSeperateProjects(value == Long(kSeparateProjects));
    Refresh();
    return true;
}

bool cDefineConsolidation::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList || !list) return false;
    list->SetNumberRows(mDb->getPawnFilesCount(), true);
    SelectCurrentRow();
    return true;
}

bool cDefineConsolidation::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList || !list) return false;
    if (item.mColumn == 1) {
        item.mText = std::to_wstring(item.mRow);
        return true;
    }
    // Cleared first, so that a row whose GUID the table does not know shows blank instead of text
    // left in the item.
    item.mText.clear();
    if (ConsolidationManager* table = mDb->getConsolidationManager()) {
        ConsolidationManager::FileInfo info;
        if (table->getFileInfo(FileGUIDOfRow(item.mRow), info)) item.mText = info.name;
    }
    return true;
}

bool cDefineConsolidation::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kAdd) return true;
    if (id != kRemove && id != kUpdate && id != kReveal && id != cDialogWindow::kOkButton) return false;
    // Remove, Update, Reveal and OK need at least one sub-project file; Add is accepted above
    // without this test, as it is the way out of an empty list.
    if (mDb->getPawnFilesCount() > 0)
        button->Enable();
    else
        button->Disable();
    return true;
}

std::wstring cDefineConsolidation::FileGUIDOfRow(Long row) {
    std::wstring guid;
    mDb->getPawnFileGUID(row, guid);
    return guid;
}

std::vector<Long> cDefineConsolidation::SelectedRows() {
    // A row with both its cells selected is one row: acting per cell would act twice.
    std::set<Long> rows;
    if (mList) {
        std::vector<cListViewItem*> cells;
        mList->GetSelectionList(cells);
        for (const cListViewItem* cell : cells)
            if (cell && cell->mRow >= 1) rows.insert(cell->mRow);
    }
    return std::vector<Long>(rows.begin(), rows.end());
}

void cDefineConsolidation::InvalidateScheduleView() {
    // Either cast or lookup may give null, for instance when the view model is not a cSRpt; then
    // nothing is redrawn.
    if (auto* schedule = dynamic_cast<cSRpt*>(mDb->VPlnDB_SchedViewModel()))
        if (ISRE* editor = schedule->SRpt_SRE(1)) editor->invalidate();
}

void cDefineConsolidation::Refresh() { ValidateHelperParent(); }

void cDefineConsolidation::SelectCurrentRow() {
    if (!mList) return;
    const Long rows = mDb->getPawnFilesCount();
    // The upper limit comes first and the lower one last, so an empty list gives 0 and then 1,
    // never a row below 1. With 3 rows left, a current row of 4 becomes 3. Nothing is selected
    // when the list is empty.
    if (mCurrentRow > rows) mCurrentRow = rows;
    if (mCurrentRow < 1) mCurrentRow = 1;
    mList->ClearSelection();
    if (rows > 0) mList->SetItemSelection(mCurrentRow, 2, true, true);
}

bool cDefineConsolidation::HandlePushButtonClick(cPushButton* button, ULong id) {
    ConsolidationManager* table = mDb->getConsolidationManager();
    if (!button || !table) return false;
    switch (id) {
    case kAdd: {
        std::wstring path;
        if (!getFile(path) || path.empty()) return true;
        table->addFile(path, NameOfPath(path));
        // Read after the add, so the count is the number of the last row, which becomes the
        // current one.
        mCurrentRow = mDb->getPawnFilesCount();
        Refresh();
        if (mList) mList->ResetFocus();
        return true;
    }
    case kRemove: {
        // A refusal still returns true: the click was handled, and nothing was changed.
        if (!ENT_CUR_Util_SEL()) return true;
        UNDO_CUR_Util_SEL();
        // The selection is copied before the first removal, because the removals change the list
        // it refers to.
        const std::vector<Long> rows = SelectedRows();
        // From the highest row, so that the rows still to go keep their numbers.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            table->removeFile(FileGUIDOfRow(*it));
            InvalidateScheduleView();
            // The loop ends on the lowest removed row. Removing rows 2 and 4 of 5 takes 4, then 2,
            // and leaves 2 as the current row, which is now the former row 3. SelectCurrentRow
            // pulls it back if the end of the list was removed.
            mCurrentRow = *it;
        }
        Refresh();
        SelectCurrentRow();
        return true;
    }
    case kUpdate: {
        if (!ENT_CUR_Util_SEL()) return true;
        UNDO_CUR_Util_SEL();
        for (Long row : SelectedRows()) {
            mDb->getPawnFileUpdate(FileGUIDOfRow(row));
            InvalidateScheduleView();
            mCurrentRow = row;
        }
        Refresh();
        return true;
    }
    case kReveal: {
        for (Long row : SelectedRows()) {
            ConsolidationManager::FileInfo info;
            if (!table->getFileInfo(FileGUIDOfRow(row), info)) return true;
            const std::string path = Utf8(info.path);
            const auto slash = path.rfind('/');
            // The folder keeps its trailing slash: "/work/Plan.x" gives "/work/". A path without a
            // slash gives an empty folder, and then there is nothing to open.
            const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
            std::error_code error;
            // With an error code the test does not throw; a path that cannot be examined counts as
            // absent, and its folder is opened instead.
            if (std::filesystem::exists(path, error)) {
                cVPlnApp::RevealFileInFinder(path, true);
            } else if (!folder.empty()) {
                cStr address;
                address.Str_Cpy(folder);
                cURLObj::URLObj_QuickLaunch(&address, true);
            }
            mCurrentRow = row;
        }
        Refresh();
        return true;
    }
    default:
        return false;
    }
}

bool cDefineConsolidation::HandleApplyButtonClick() {
    // Only the update depends on ENT_CUR_Util_SEL. The result is true either way, so a refusal
    // does not make this handler fail.
    if (ENT_CUR_Util_SEL()) {
        UNDO_CUR_Util_SEL();
        mDb->getPawnFileUpdates();
    }
    return true;
}
