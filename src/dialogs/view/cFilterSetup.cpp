/*
 * Runs the dialog that lists a schedule's filters, lets the user manage them and applies the
 * selected one. Show reads the layout, creates the window, checks the controls and displays it,
 * while HandleCommonViewSetup connects cFilterSetupListCallbacks to the shared list panel. The
 * callbacks carry out row actions on the same filter table the dialog uses, and send new, edited
 * and duplicated filters through cFilterEdit first. Changes are reported through FiltersChanged,
 * which marks the document as modified. HandleApplyButtonClick turns the selected row into a
 * filter and starts the search.
 */
#include "dialogs/view/cFilterSetup.h"

#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "dialogs/view/SetupListNames.h"
#include "dialogs/view/cFilterEdit.h"
#include "document/cVPlnDB.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

const char* const kFilterSetupSource = "UI/Dialogs/uiFilterSetup";
// Set by Show just before the window is displayed and put back to its earlier value afterwards, so
// nested openings unwind in order.
cFilterSetup* gFilterSetupShown = nullptr;

cStr FilterSetupStr(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s;
}

}  // namespace

// The methods use these three pointers without testing them again, so a null one is refused here.
cFilterSetupListCallbacks::cFilterSetupListCallbacks(cFilterSetup* setup, cVPlnSRE* view,
                                                     cVPlnFilterTbl* filters)
    : mFilterSetup(setup), mView(view), mFilters(filters) {
    if (!setup)
        throw std::invalid_argument(
            "cFilterSetupListCallbacks::cFilterSetupListCallbacks: aFilterSetup  param is NULL");
    if (!view)
        throw std::invalid_argument(
            "cFilterSetupListCallbacks::cFilterSetupListCallbacks: cVPlnSRE *aSRE param is NULL");
    if (!filters)
        throw std::invalid_argument("cFilterSetupListCallbacks::cFilterSetupListCallbacks: cVPlnFilterTbl "
                                    "*aFilterManager param is NULL");
}

cVPlnSRpt* cFilterSetupListCallbacks::ViewModel() const { return mView->VPlnSRpt(); }

// Serves as the name test for the new and duplicate actions. The lookup needs somewhere to write
// n, but only whether a filter came back matters.
bool cFilterSetupListCallbacks::Taken(const std::wstring& name) const {
    Long n = 0;
    return mFilters->VPlnFilterTbl_Filter_From_Name(FilterSetupStr(name), &n) != nullptr;
}

// The default filter stays outside the table until the editor returns kConfirmed. On any other
// result the RetainPointer drops it, and neither the table nor the document's modified state
// changes.
bool cFilterSetupListCallbacks::HandleNewButton() {
    auto filter = ZOV::RetainPointer<cVPlnFilter>::Adopt(cVPlnFilter::VPlnFilter_Get_Dflt(ViewModel()));
    if (!filter) return false;
    filter->VPlnFilter_Set_Name(
        FilterSetupStr(SetupList_NewName(mFilterSetup->DialogString(cFilterSetup::kNewName),
                                         [this](const std::wstring& n) { return Taken(n); })));
    if (cFilterEdit::Show(ViewModel(), filter.get()) != cFilterEdit::kConfirmed) return false;
    // release() hands the reference over to the table, so the local pointer must not be used after
    // this. New filters go in at row 1.
    mFilters->VPlnFilterTbl_Add_Filter(1, filter.release());
    mFilterSetup->FiltersChanged();
    return true;
}

bool cFilterSetupListCallbacks::HandleEditButton(Long row) {
    cVPlnFilter* stored = mFilters->VPlnFilterTbl_Filter(row);
    if (!stored) return false;
    // The editor writes into its filter while the user clicks, so it is given a duplicate.
    // Cancelling then costs only the copy, and the stored filter keeps its values.
    auto copy = ZOV::RetainPointer<cVPlnFilter>::Adopt(stored->VPlnFilter_Duplicate(ViewModel()));
    if (!copy) return false;
    if (cFilterEdit::Show(ViewModel(), copy.get()) != cFilterEdit::kConfirmed) return false;
    // Deleting first and inserting at the same row keeps the list order. The other way round, row
    // would name the new copy and the deletion would hit that one. stored must not be used past
    // this point.
    mFilters->VPlnFilterTbl_Delete_Filter(row);
    mFilters->VPlnFilterTbl_Add_Filter(row, copy.release());
    mFilterSetup->FiltersChanged();
    return true;
}

// Works like an edit, except that the original stays and the copy goes in at row 1, not beside it.
bool cFilterSetupListCallbacks::HandleDuplicateButton(Long row) {
    cVPlnFilter* stored = mFilters->VPlnFilterTbl_Filter(row);
    if (!stored) return false;
    auto copy = ZOV::RetainPointer<cVPlnFilter>::Adopt(stored->VPlnFilter_Duplicate(ViewModel()));
    if (!copy) return false;
    std::wstring rowText;
    GetRowText(row, rowText);
    // The name is built from the original's name and the dialog's marker text, with Taken as the
    // test for names in use.
    copy->VPlnFilter_Set_Name(FilterSetupStr(
        SetupList_DuplicateName(rowText, mFilterSetup->DialogString(cFilterSetup::kDuplicateMarker),
                                [this](const std::wstring& n) { return Taken(n); })));
    if (cFilterEdit::Show(ViewModel(), copy.get()) != cFilterEdit::kConfirmed) return false;
    mFilters->VPlnFilterTbl_Add_Filter(1, copy.release());
    mFilterSetup->FiltersChanged();
    return true;
}

bool cFilterSetupListCallbacks::HandleDeleteButton(Long row) {
    // A row without a filter returns before anything is deleted or the document is marked as
    // modified.
    if (!mFilters->VPlnFilterTbl_Filter(row)) return false;
    mFilters->VPlnFilterTbl_Delete_Filter(row);
    mFilterSetup->FiltersChanged();
    return true;
}

// Moves the filter object itself, not a copy. An unknown row or a move onto itself leaves the
// document unmodified. The target row counts the lines as they stand after the removal: in A, B,
// C, D, moving row 1 to row 3 gives B, C, A, D.
void cFilterSetupListCallbacks::ShiftRow(Long from, Long to) {
    cVPlnFilter* filter = mFilters->VPlnFilterTbl_Filter(from);
    if (!filter || from == to) return;
    // The table's line goes without releasing the filter, which moves to its new place.
    mFilters->Del_Line(from);
    mFilters->VPlnFilterTbl_Add_Filter(to, filter);
    mFilterSetup->FiltersChanged();
}

Long cFilterSetupListCallbacks::GetLineCount() { return mFilters->VPlnFilterTbl_NumFilters(); }

bool cFilterSetupListCallbacks::GetRowText(Long row, std::wstring& text) {
    // Cleared before the lookup, so a caller that ignores the result, as HandleDuplicateButton
    // does, gets an empty string for a missing row and no leftover text.
    text.clear();
    const cVPlnFilter* filter = mFilters->VPlnFilterTbl_Filter(row);
    if (!filter) return false;
    filter->VPlnFilter_Name().Str_Get(text);
    return true;
}

// A row without a filter reads as unchecked.
bool cFilterSetupListCallbacks::IsCheckBoxChecked(Long row) {
    const cVPlnFilter* filter = mFilters->VPlnFilterTbl_Filter(row);
    return filter && filter->mShowInMenu;
}

void cFilterSetupListCallbacks::SetCheckBoxChecked(Long row, bool checked) {
    cVPlnFilter* filter = mFilters->VPlnFilterTbl_Filter(row);
    // Setting the value a filter already has returns early, so it does not mark the document as
    // modified.
    if (!filter || filter->mShowInMenu == checked) return;
    filter->mShowInMenu = checked;
    mFilterSetup->FiltersChanged();
}

// The panel's second, custom-drawn check mark stands for mSeparatorAfter in this list.
bool cFilterSetupListCallbacks::IsCustomDrawChecked(Long row) {
    const cVPlnFilter* filter = mFilters->VPlnFilterTbl_Filter(row);
    return filter && filter->mSeparatorAfter;
}

void cFilterSetupListCallbacks::SetCustomDrawChecked(Long row, bool checked) {
    cVPlnFilter* filter = mFilters->VPlnFilterTbl_Filter(row);
    if (!filter || filter->mSeparatorAfter == checked) return;
    filter->mSeparatorAfter = checked;
    mFilterSetup->FiltersChanged();
}

cFilterSetup* cFilterSetup::Shown() { return gFilterSetupShown; }

// Exceptions stop here: both handlers log through W_Bug, so the caller is not told of a failure.
// Restoring the earlier pointer comes after the handlers and so happens on success and failure
// alike.
void cFilterSetup::Show(cVPlnSRE* view) {
    cFilterSetup* previous = gFilterSetupShown;
    try {
        // The window belongs to this call and is destroyed when the try block ends, so the dialog
        // lasts no longer than window->Show().
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cFilterSetup::Show: Failed to Read dialog resource", kFilterSetupSource,
                                __LINE__);
        auto* controller = new cFilterSetup(window.get(), view);
        // The order matters. The helper is attached before Create so that its setup handlers can
        // bind the controls, and the null check follows because the pointers are filled in by
        // then. Only a controller that passes the check becomes visible through Shown().
        window->AttachPaneHelper(controller);
        window->Create();
        controller->ThrowIfNullControl();
        gFilterSetupShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cFilterSetup::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cFilterSetup::Show - failed");
    }
    gFilterSetupShown = previous;
}

cFilterSetup::cFilterSetup(cDialogWindow* window, cVPlnSRE* view) : mWindow(window), mView(view) {
    if (!window)
        throw std::invalid_argument(
            "cFilterSetup::cFilterSetup: cDialogWindow *aDialogWindow  param is NULL");
    if (!view) throw std::invalid_argument("cFilterSetup::cFilterSetup: cVPlnSRE* aSRE param is NULL");
    // Goes from the view to its report and on to the filter table, testing each link before the
    // next is used. Later methods rely on mSReport and mFilterManager without a null test.
    mSReport = view->VPlnSRpt();
    if (!mSReport)
        throw cZOVException("cFilterSetup::cFilterSetup: cVPlnSRpt inited from a cVPlnSRE param is NULL",
                            kFilterSetupSource, __LINE__);
    mFilterManager = mSReport->VPlnSRpt_FilterTbl();
    if (!mFilterManager)
        throw cZOVException("cFilterSetup::cFilterSetup: cVPlnFilterTbl inited from a cVPlnSRE param is NULL",
                            kFilterSetupSource, __LINE__);
}

std::wstring cFilterSetup::DialogString(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

void cFilterSetup::FiltersChanged() const {
    // A report without a document is skipped quietly. The method can be const because it changes
    // the document and not the dialog.
    if (cVPlnDB* document = mSReport->VPlnDB()) document->DB_Flag_Mod(true, nullptr);
}

void cFilterSetup::ThrowIfNullControl() const {
    // Both pointers are set together in HandleCommonViewSetup, so a null here means that the panel
    // was never set up.
    if (!mPanel || !mPanelHelper)
        throw cZOVException("cFilterSetup::ThrowIfNullControl: mCommonSetupView control is NULL",
                            kFilterSetupSource, __LINE__);
    if (!mMatchingRows_1003GroupBox)
        throw cZOVException("cFilterSetup::ThrowIfNullControl: mMatchingRows_1003GroupBox control is NULL",
                            kFilterSetupSource, __LINE__);
    if (!mShowSelect_1004ControlGroup)
        throw cZOVException("cFilterSetup::ThrowIfNullControl: mShowSelect_1004ControlGroup control is NULL",
                            kFilterSetupSource, __LINE__);
}

bool cFilterSetup::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kMatchingRowsGroupBox) {
        // The cast gives null for a pane of another type, so a layout that uses this id for a
        // different control fails at once and not on first use.
        mMatchingRows_1003GroupBox = dynamic_cast<cGroupBox*>(pane);
        if (!mMatchingRows_1003GroupBox)
            throw cZOVException("cFilterSetup::HandlePreSetup: mMatchingRows_1003GroupBox shouldn't be NULL",
                                kFilterSetupSource, __LINE__);
        return true;
    }
    if (id == kShowSelectGroup) {
        mShowSelect_1004ControlGroup = dynamic_cast<cControlGroup*>(pane);
        if (!mShowSelect_1004ControlGroup)
            throw cZOVException(
                "cFilterSetup::HandlePreSetup: mShowSelect_1004ControlGroup shouldn't be NULL",
                kFilterSetupSource, __LINE__);
        // Every opening starts by showing the matching rows.
        mShowSelect_1004ControlGroup->SetControlValue(kShowMatching);
        return true;
    }
    return false;
}

// The panel's controller exists once the panel has read its contents.
bool cFilterSetup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    // mPanel doubles as the mark that setup is done: later calls leave here, so the callbacks are
    // installed once. The result is false even after a successful setup.
    if (id != kPanel || mPanel) return false;
    if (!view)
        throw cZOVException("cFilterSetup::HandlePreSetup: Failed to get common view pointer (NULL)",
                            kFilterSetupSource, __LINE__);
    auto* helper = dynamic_cast<cCommonSetupHelper*>(view->GetPaneHelper());
    if (!helper)
        throw cZOVException("cFilterSetup::HandlePreSetup: Failed to get common view helper pointer (NULL)",
                            kFilterSetupSource, __LINE__);
    mPanel = view;
    mPanelHelper = helper;
    // The callbacks share mFilterManager with HandleApplyButtonClick, so a row in the list names
    // the same filter in both.
    helper->SetCommonSetupImp(new cFilterSetupListCallbacks(this, mView, mFilterManager));
    return false;
}

bool cFilterSetup::HandleCommonViewModified(cCommonView*, ULong id) {
    if (id != kPanel) return false;
    ValidateHelperParent();
    return true;
}

bool cFilterSetup::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    if (id != kMatchingRowsGroupBox) return false;
    // Without filters there is nothing to apply, so the box is enabled only when the table has at
    // least one.
    if (mFilterManager->VPlnFilterTbl_NumFilters() > 0)
        group->Enable();
    else
        group->Disable();
    return true;
}

bool cFilterSetup::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kShowSelectGroup) return false;
    group->Enable();
    return true;
}

bool cFilterSetup::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kShowSelectGroup) return false;
    const Long value = group->GetControlValue();
    if (value == Long(kShowMatching) || value == Long(kSelectMatching)) group->SetControlValue(value);
    return true;
}

// Each early return still reports the click as handled, so a missing list, an empty selection or a
// row without a filter simply does nothing.
bool cFilterSetup::HandleApplyButtonClick() {
    if (!mPanelHelper || !mPanelHelper->mListView) return true;
    cListViewItem item;
    if (!mPanelHelper->mListView->HasSelections() || !mPanelHelper->mListView->GetSelectedItem(item))
        return true;
    cVPlnFilter* filter = mFilterManager->VPlnFilterTbl_Filter(item.mRow);
    if (!filter) return true;
    // Without the control group the choice falls back to showing the matching rows, the same
    // choice HandlePreSetup starts with.
    const bool select = mShowSelect_1004ControlGroup &&
                        mShowSelect_1004ControlGroup->GetControlValue() == Long(kSelectMatching);
    // The report carries out the search on the view. Nothing here closes the dialog or changes the
    // filter table.
    mSReport->VPlnSRpt_Search_Records(filter, mView, select, true);
    return true;
}
