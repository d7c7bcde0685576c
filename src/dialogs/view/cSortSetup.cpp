/*
 * Connects a generic list panel to the report's sort table and applies the chosen sort. The panel
 * asks cSortSetupListCallbacks for row texts, ticks and button actions, and these look the sort up
 * by row at each call, so no sort pointer is kept between calls. New, edited and duplicated sorts
 * pass through cSortEdit and enter the table only when it returns 1. Changes made here to the
 * table or its sorts end in SortsChanged, which marks the document modified. The setup handlers of
 * cSortSetup must have collected the controls by the time ThrowIfNullControl runs in Show.
 */
#include "dialogs/view/cSortSetup.h"

#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "dialogs/view/SetupListNames.h"
#include "dialogs/view/cSortEdit.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

const char* const kSortSetupSource = "UI/Dialogs/uiSortSetup";
// Borrowed pointer to the controller of the dialog now open; Show puts the previous value back
// when it ends.
cSortSetup* gSortSetupShown = nullptr;
// Control values of the master-sort box. HandleApplyButtonClick takes only kMasterOn as ticked, so
// any other value means a plain sort.
constexpr Long kMasterOn = 2, kMasterOff = 8;

cStr SortToStr(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s;
}

}  // namespace

// The three pointers are borrowed and must outlive this object. Checking them here lets the other
// methods use them without tests.
cSortSetupListCallbacks::cSortSetupListCallbacks(cSortSetup* setup, cVPlnSRpt* report, cVPlnSortTbl* sorts)
    : mSortSetup(setup), mReport(report), mSorts(sorts) {
    if (!setup)
        throw std::invalid_argument(
            "cSortSetupListCallbacks::cSortSetupListCallbacks: aSortSetup  param is NULL");
    if (!report)
        throw std::invalid_argument(
            "cSortSetupListCallbacks::cSortSetupListCallbacks: cVPlnSRpt *aSReport  param is NULL");
    if (!sorts)
        throw std::invalid_argument(
            "cSortSetupListCallbacks::cSortSetupListCallbacks: cVPlnSortTbl *aSortManger param is NULL");
}

// Tells the name builders whether a sort in the table already bears the name. The line number the
// lookup also delivers is not needed.
bool cSortSetupListCallbacks::Taken(const std::wstring& name) const {
    const cStr s = SortToStr(name);
    Long n = 0;
    return mSorts->VPlnSortTbl_Sort_From_Name(&s, &n) != nullptr;
}

// The retain pointer owns the new sort while the editor is open, so a result of 2 (cancelled) or 0
// (failed) drops it and leaves the table as it was. On 1, release() hands that reference to the
// table.
bool cSortSetupListCallbacks::HandleNewButton() {
    auto sort = ZOV::RetainPointer<cVPlnSort>::Adopt(mReport->VPlnSRpt_New_Sort());
    if (!sort) return false;
    const cStr name = SortToStr(SetupList_NewName(mSortSetup->DialogString(cSortSetup::kNewName),
                                                  [this](const std::wstring& n) { return Taken(n); }));
    sort->VPlnSort_Set_Name(&name);
    if (cSortEdit::Show(mSortSetup, mReport, sort.get()) != 1) return false;
    mSorts->VPlnSortTbl_Add_Sort(1, sort.release());
    mSortSetup->SortsChanged();
    return true;
}

// The editor works on a duplicate, so cancelling needs no undo: the stored sort was never touched.
// On confirmation the duplicate takes over the same row, which keeps the order of the list.
bool cSortSetupListCallbacks::HandleEditButton(Long row) {
    cVPlnSort* stored = mSorts->VPlnSortTbl_Sort(row);
    if (!stored) return false;
    auto copy = ZOV::RetainPointer<cVPlnSort>::Adopt(stored->VPlnSort_Duplicate(mReport));
    if (!copy) return false;
    if (cSortEdit::Show(mSortSetup, mReport, copy.get()) != 1) return false;
    mSorts->VPlnSortTbl_Enter_Sort(row, copy.release());
    mSortSetup->SortsChanged();
    return true;
}

bool cSortSetupListCallbacks::HandleDuplicateButton(Long row) {
    cVPlnSort* stored = mSorts->VPlnSortTbl_Sort(row);
    if (!stored) return false;
    auto copy = ZOV::RetainPointer<cVPlnSort>::Adopt(stored->VPlnSort_Duplicate(mReport));
    if (!copy) return false;
    std::wstring rowText;
    GetRowText(row, rowText);
    const cStr name =
        SortToStr(SetupList_DuplicateName(rowText, mSortSetup->DialogString(cSortSetup::kDuplicateMarker),
                                          [this](const std::wstring& n) { return Taken(n); }));
    copy->VPlnSort_Set_Name(&name);
    if (cSortEdit::Show(mSortSetup, mReport, copy.get()) != 1) return false;
    mSorts->VPlnSortTbl_Add_Sort(1, copy.release());
    mSortSetup->SortsChanged();
    return true;
}

bool cSortSetupListCallbacks::HandleDeleteButton(Long row) {
    // Without this check a row that has no sort would still mark the document modified.
    if (!mSorts->VPlnSortTbl_Sort(row)) return false;
    mSorts->VPlnSortTbl_Delete_Sort(row);
    mSortSetup->SortsChanged();
    return true;
}

void cSortSetupListCallbacks::ShiftRow(Long from, Long to) {
    cVPlnSort* sort = mSorts->VPlnSortTbl_Sort(from);
    if (!sort || from == to) return;
    // This extra reference keeps the sort alive while it is out of the table; VPlnSortTbl_Add_Sort
    // then takes it over, as it does for a new sort.
    sort->retain();
    mSorts->Del_Line(from);
    mSorts->VPlnSortTbl_Add_Sort(to, sort);
    mSortSetup->SortsChanged();
}

Long cSortSetupListCallbacks::GetLineCount() { return mSorts->mNumLines; }

bool cSortSetupListCallbacks::GetRowText(Long row, std::wstring& text) {
    text.clear();
    const cVPlnSort* sort = mSorts->VPlnSortTbl_Sort(row);
    if (!sort) return false;
    sort->VPlnSort_Name().Str_Get(text);
    return true;
}

bool cSortSetupListCallbacks::IsCheckBoxChecked(Long row) {
    const cVPlnSort* sort = mSorts->VPlnSortTbl_Sort(row);
    return sort && sort->VPlnSort_ShowInMenu();
}

void cSortSetupListCallbacks::SetCheckBoxChecked(Long row, bool checked) {
    cVPlnSort* sort = mSorts->VPlnSortTbl_Sort(row);
    // Setting the value it already has must not mark the document modified.
    if (!sort || sort->VPlnSort_ShowInMenu() == checked) return;
    sort->VPlnSort_Set_ShowInMenu(checked);
    mSortSetup->SortsChanged();
}

// The panel's custom-drawn tick stands for the sort's SepAfter flag.
bool cSortSetupListCallbacks::IsCustomDrawChecked(Long row) {
    const cVPlnSort* sort = mSorts->VPlnSortTbl_Sort(row);
    return sort && sort->VPlnSort_SepAfter();
}

void cSortSetupListCallbacks::SetCustomDrawChecked(Long row, bool checked) {
    cVPlnSort* sort = mSorts->VPlnSortTbl_Sort(row);
    if (!sort || sort->VPlnSort_SepAfter() == checked) return;
    sort->VPlnSort_Set_SepAfter(checked);
    mSortSetup->SortsChanged();
}

cSortSetup* cSortSetup::Shown() { return gSortSetupShown; }

// Exceptions end here as log entries, so a null view, which makes the constructor throw, opens no
// dialog and the caller is not told.
void cSortSetup::Show(cVPlnSRE* view) {
    cSortSetup* previous = gSortSetupShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cSortSetup::Show: Failed to Read dialog resource", kSortSetupSource,
                                __LINE__);
        auto* controller = new cSortSetup(window.get(), view);
        // Attached before Create, so that the setup calls made while the controls are built reach
        // the controller.
        window->AttachPaneHelper(controller);
        window->Create();
        controller->ThrowIfNullControl();
        controller->UpdateMasterSortGroup();
        gSortSetupShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cSortSetup::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cSortSetup::Show - failed");
    }
    // Reached after success and failure alike, so Shown() does not keep pointing at a closed
    // dialog.
    gSortSetupShown = previous;
}

cSortSetup::cSortSetup(cDialogWindow* window, cVPlnSRE* view) : mWindow(window) {
    if (!window)
        throw std::invalid_argument("cSortSetup::cSortSetup: cDialogWindow *aDialogWindow  param is NULL");
    if (!view) throw std::invalid_argument("cSortSetup::cSortSetup: cVPlnSRE* aSRE param is NULL");
    mSReport = view->VPlnSRpt();
    if (!mSReport)
        throw cZOVException(
            "cSortSetup::cSortSetup: cVPlnSRpt *mSReport inited from a cVPlnSRE *aSRE param is NULL",
            kSortSetupSource, __LINE__);
    mSortManager = mSReport->VPlnSRpt_SortTbl();
    if (!mSortManager)
        throw cZOVException(
            "cSortSetup::cSortSetup: cVPlnSortTbl *mSortManager inited from a cVPlnSRE *aSRE param is NULL",
            kSortSetupSource, __LINE__);
}

std::wstring cSortSetup::DialogString(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

// Does nothing when the report has no document.
void cSortSetup::SortsChanged() const {
    if (cVPlnDB* document = mSReport->VPlnDB()) document->DB_Flag_Mod(true, nullptr);
}

void cSortSetup::ThrowIfNullControl() const {
    if (!mMasterSortGroup)
        throw cZOVException("cSortSetup::ThrowIfNullControl: mMasterSortGroup control is NULL",
                            kSortSetupSource, __LINE__);
    if (!mMasterSortCheck)
        throw cZOVException("cSortSetup::ThrowIfNullControl: mMasterSortCheck control is NULL",
                            kSortSetupSource, __LINE__);
}

bool cSortSetup::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kMasterSortGroup) {
        mMasterSortGroup = dynamic_cast<cGroupBox*>(pane);
        if (!mMasterSortGroup)
            throw cZOVException("cSortSetup::HandlePreSetup: mMasterSortGroup shouldn't be NULL",
                                kSortSetupSource, __LINE__);
        return true;
    }
    if (id == kMasterSortCheck) {
        mMasterSortCheck = dynamic_cast<cCheckBox*>(pane);
        if (!mMasterSortCheck)
            throw cZOVException("cSortSetup::HandlePreSetup: mMasterSortCheck shouldn't be NULL",
                                kSortSetupSource, __LINE__);
        // The box starts unticked each time the dialog opens.
        mMasterSortCheck->SetControlValue(kMasterOff);
        return true;
    }
    return false;
}

bool cSortSetup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    // The mPanel test makes the wiring happen once; a repeated setup call does not install a
    // second set of callbacks.
    if (id != kPanel || mPanel) return false;
    if (!view)
        throw cZOVException("cSortSetup::HandleCommonViewSetup: Failed to get common view pointer (NULL)",
                            kSortSetupSource, __LINE__);
    auto* helper = dynamic_cast<cCommonSetupHelper*>(view->GetPaneHelper());
    if (!helper)
        throw cZOVException(
            "cSortSetup::HandleCommonViewSetup: Failed to get common view helper pointer (NULL)",
            kSortSetupSource, __LINE__);
    mPanel = view;
    mPanelHelper = helper;
    helper->SetCommonSetupImp(new cSortSetupListCallbacks(this, mSReport, mSortManager));
    return false;
}

// Adding the first sort or deleting the last one changes whether the master option makes sense, so
// it is worked out again.
bool cSortSetup::HandleCommonViewModified(cCommonView*, ULong id) {
    if (id != kPanel) return false;
    UpdateMasterSortGroup();
    return true;
}

// With no sorts the option is disabled, and with three sorts it is still disabled while
// SRpt_Needs_Restored is true. Only the enabled state changes, not the box's value.
void cSortSetup::UpdateMasterSortGroup() {
    const bool on = mSortManager->mNumLines > 0 && !mSReport->SRpt_Needs_Restored();
    for (cPane* pane : {static_cast<cPane*>(mMasterSortGroup), static_cast<cPane*>(mMasterSortCheck)}) {
        // HandleGroupBoxSetup can call this while the controls are still being collected, so
        // either may be null.
        if (!pane) continue;
        if (on)
            pane->Enable();
        else
            pane->Disable();
    }
}

bool cSortSetup::HandleGroupBoxSetup(cGroupBox*, ULong id) {
    if (id != kMasterSortGroup) return false;
    UpdateMasterSortGroup();
    return true;
}

bool cSortSetup::HandleCheckBoxSetup(cCheckBox*, ULong id) { return id == kMasterSortCheck; }

// Without a selected row, or when the row has no sort, it returns true without sorting. The list's
// row number is used directly as the table line, so both must count alike.
bool cSortSetup::HandleApplyButtonClick() {
    cListViewItem item;
    if (!mPanelHelper || !mPanelHelper->mListView || !mPanelHelper->mListView->HasSelections() ||
        !mPanelHelper->mListView->GetSelectedItem(item))
        return true;
    cVPlnSort* sort = mSortManager->VPlnSortTbl_Sort(item.mRow);
    if (!sort) return true;
    const bool master = mMasterSortCheck && mMasterSortCheck->GetControlValue() == kMasterOn;
    mSReport->VPlnSRpt_Sort(sort, master, true);
    return true;
}
