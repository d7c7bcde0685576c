/*
 * Runs the window that edits one filter on three tab pages. Show() attaches a controller to the
 * window and a helper to each page, creates the window and checks that the controls were bound
 * before it appears. The filter's criteria mode decides which of the two criteria pages is
 * enabled. Apply asks those pages first, then checks the name, and marks the result confirmed only
 * when all have agreed. An exception on the way is logged and gives kFailed.
 */
#include "dialogs/view/cFilterEdit.h"

#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "dialogs/view/FilterEditSupport.h"
#include "document/cVPlnDB.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {
cFilterEdit* gFilterEditShown = nullptr;
// Help pages of a resource view's filters follow those of the schedule view's.
constexpr Long kFilterEditRsrcHelp = 4012;
}  // namespace

cFilterEdit* cFilterEdit::Shown() { return gFilterEditShown; }

Long cFilterEdit::Show(cVPlnSRpt* viewModel, cVPlnFilter* filter) {
    // Kept so that a nested call gives Shown() back to the outer controller, also after an
    // exception.
    cFilterEdit* previous = gFilterEditShown;
    Long result = kFailed;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cFilterEdit::Show: Failed to Read dialog resource", kFilterEditSource,
                                __LINE__);
        auto* controller = new cFilterEdit(window.get(), viewModel, filter);
        window->AttachPaneHelper(controller);
        // A page missing from the layout raises an exception, so the window never opens with only
        // some of its helpers.
        cPane* options = window->FindPaneByID(kOptionsPage);
        if (!options)
            throw cZOVException("cFilterEdit::Show: Failed to find view 1", kFilterEditSource, __LINE__);
        // The page helpers are attached before Create(), because the checks that follow it expect
        // their controls to be bound already.
        controller->mOptionsTab = new cOptionsTab(controller, window.get(), viewModel, filter);
        options->AttachPaneHelper(controller->mOptionsTab);
        cPane* columns = window->FindPaneByID(kColumnValuePage);
        if (!columns)
            throw cZOVException("cFilterEdit::Show: Failed to find view 2", kFilterEditSource, __LINE__);
        controller->mColumnValueTab =
            new cColumnValueCriteriaTab(controller, window.get(), viewModel, filter);
        columns->AttachPaneHelper(controller->mColumnValueTab);
        cPane* dates = window->FindPaneByID(kDateTimePage);
        if (!dates)
            throw cZOVException("cFilterEdit::Show: Failed to find view 3", kFilterEditSource, __LINE__);
        controller->mDateTimeTab =
            new cDateTime_AssignmentCriteriaTab(controller, window.get(), viewModel, filter);
        dates->AttachPaneHelper(controller->mDateTimeTab);
        // A resource filter uses the third page under another title, set before the window is
        // created.
        if (controller->mRsrcFilter) {
            std::wstring title;
            cStr(kFilterKeyStrings, kRsrcPageTitle, cStr::kXMLStrings).Str_Get(title);
            dates->SetDescriptor(title);
        }
        window->Create();
        // Binding happens only for panes that are actually set up, so a missing one would go
        // unnoticed. These checks turn it into kFailed before the user sees the window.
        controller->ThrowIfNullControl();
        controller->mOptionsTab->ThrowIfNullControl();
        controller->mColumnValueTab->ThrowIfNullControl();
        controller->mDateTimeTab->ThrowIfNullControl();
        gFilterEditShown = controller;
        window->Show();
        result = controller->mResult;
    } catch (const std::exception& e) {
        W_Bug((std::string("cFilterEdit::Show - ") + e.what()).c_str());
        result = kFailed;
    } catch (...) {
        W_Bug("cFilterEdit::Show - failed");
        result = kFailed;
    }
    gFilterEditShown = previous;
    return result;
}

// The initialisers merely store the pointers, so the null tests in the body still come before the
// first use of any of them.
cFilterEdit::cFilterEdit(cDialogWindow* window, cVPlnSRpt* viewModel, cVPlnFilter* filter)
    : mWindow(window), mFilter(filter), mViewModel(viewModel) {
    if (!window)
        throw std::invalid_argument("cFilterEdit::cFilterEdit: cDialogWindow *aDialogWindow  param is NULL");
    if (!viewModel)
        throw std::invalid_argument("cFilterEdit::cFilterEdit: cVPlnSRpt *aVPlnSRpt  param is NULL");
    if (!filter)
        throw std::invalid_argument("cFilterEdit::cFilterEdit: cVPlnFilter *aVPlnFilter  param is NULL");
    mDB = viewModel->VPlnDB();
    if (!mDB)
        throw cZOVException("cFilterEdit::cFilterEdit: cVPlnDB inited from a cSchedFilter param is NULL",
                            kFilterEditSource, __LINE__);
    mSchedFilter = dynamic_cast<cSchedFilter*>(filter);
    // At most one of the two pointers is set. A filter of neither type leaves both null, and
    // CriteriaMode() then answers 2.
    mRsrcFilter = mSchedFilter ? nullptr : dynamic_cast<cRsrcFilter*>(filter);
    filter->VPlnFilter_Name().Str_Get(mName);
    // The flag is static and outlasts a single window, so each new controller clears it.
    cDateTime_AssignmentCriteriaTab::mAdjustedForRsrcFilter = false;
}

Int cFilterEdit::CriteriaMode() const {
    if (mSchedFilter) return mSchedFilter->mCriteriaMode;
    if (mRsrcFilter) return mRsrcFilter->mCriteriaMode;
    return 2;
}

// The tab's value is added to a base page: on tab 2 of a resource view that is 4012 + 2 = 4014.
// Before the tab control is bound, the base of the schedule view is given alone.
Long cFilterEdit::GetHelpIndex() {
    if (!mTabControl) return kLayout;
    const bool resourceView = dynamic_cast<cRsrcSRpt*>(mViewModel) != nullptr;
    return (resourceView ? kFilterEditRsrcHelp : kLayout) + mTabControl->GetControlValue();
}

bool cFilterEdit::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kTab:
        FilterEdit_Bind(mTabControl, pane, "cFilterEdit::HandlePreSetup: ", "mFilterEdit_1003Tab");
        return true;
    case kOptionsPage:
        FilterEdit_Bind(mOptionsPage, pane, "cFilterEdit::HandlePreSetup: ", "mOptionsTab_1004View");
        return false;
    case kColumnValuePage:
        FilterEdit_Bind(mColumnValuePage, pane,
                        "cFilterEdit::HandlePreSetup: ", "mColumnValueCriteriaTab_1026View");
        return false;
    case kDateTimePage:
        FilterEdit_Bind(mDateTimePage, pane,
                        "cFilterEdit::HandlePreSetup: ", "mView_DateTime_OR_AssignmentCriteriaTab_1027View");
        return false;
    case kNameEdit:
        FilterEdit_Bind(mFilterName, pane,
                        "cFilterEdit::cColumnValueCriteriaTab::HandlePreSetup: ", "mFilterName_1019EditText");
        return true;
    default:
        return false;
    }
}

bool cFilterEdit::HandlePreShow(cPane*, ULong id) {
    if (id == kTab) HandleEnableDisableTabsBasedOnOptions();
    // Answering true would keep the pane hidden.
    return false;
}

bool cFilterEdit::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNameEdit || !edit) return false;
    std::wstring shown;
    edit->GetDescriptor(shown);
    // Writing only a differing text leaves the field alone when setup is repeated.
    if (shown != mName) edit->SetDescriptor(mName);
    return true;
}

bool cFilterEdit::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit || !edit) return false;
    // Follows each edit, so a repeated setup brings back the typed text and not the filter's old
    // name. The filter itself is renamed only on Apply.
    edit->GetDescriptor(mName);
    return true;
}

// Mode 1 disables the column value page and mode 2 the date and time page; with another value both
// are enabled. The options page is not touched, so the mode can still be changed there.
void cFilterEdit::HandleEnableDisableTabsBasedOnOptions() {
    const Int mode = CriteriaMode();
    FilterEdit_EnableIf(mColumnValuePage, mode != 1);
    FilterEdit_EnableIf(mDateTimePage, mode != 2);
}

void cFilterEdit::ThrowIfNullControl() const {
    // Pairs each pointer with the name to report; the first null one ends the check.
    const std::pair<const void*, const char*> controls[] = {
        {mTabControl, "mFilterEdit_1003Tab"},
        {mOptionsPage, "mOptionsTab_1004View"},
        {mColumnValuePage, "mColumnValueCriteriaTab_1026View"},
        {mDateTimePage, "mView_DateTime_OR_AssignmentCriteriaTab_1027View"},
        {mFilterName, "mFilterName_1019EditText"},
    };
    for (const auto& [control, name] : controls)
        if (!control)
            throw cZOVException(
                (std::string("cFilterEdit::ThrowIfNullControl: ") + name + " control is NULL").c_str(),
                kFilterEditSource, __LINE__);
}

void cFilterEdit::ShowMessage(Long index) const {
    cStr text;
    // Without a window no text is fetched, yet the box still opens.
    if (mWindow) mWindow->GetDialogString(text, index);
    cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
}

bool cFilterEdit::HandleApplyButtonClick() {
    // A page that answers false ends the attempt at once, before the name is checked or the filter
    // renamed.
    if (mColumnValueTab && !mColumnValueTab->Apply()) return false;
    if (mDateTimeTab && !mDateTimeTab->Apply()) return false;
    // Read once more from the field, so that the tests below see what it holds now.
    if (mFilterName) mFilterName->GetDescriptor(mName);
    if (mName.empty()) {
        ShowMessage(kEmptyName);
        return false;
    }
    cStr name;
    name.Str_Cpy(mName);
    cVPlnFilterTbl* table = mViewModel->VPlnSRpt_FilterTbl();
    Long at = 0;
    // The filter's own name is compared first, because the table would find an unchanged name and
    // report it as taken. Keeping "A" passes, while changing "A" to an existing "B" is refused.
    // Without a table there is nothing to clash with.
    if (!mFilter->VPlnFilter_Equal_Name(name) && table && table->VPlnFilterTbl_Filter_From_Name(name, &at)) {
        ShowMessage(kNameInUse);
        return false;
    }
    mFilter->VPlnFilter_Set_Name(name);
    // Set after the last test, so a refused attempt does not make Show() return kConfirmed.
    mResult = kConfirmed;
    return true;
}
