/*
 * Presents the resource assignments of the owner's current bar as a list with one spare row at the
 * end, and passes edits to the owner. HandlePreSetup stores the list pointer, and the list
 * handlers ignore any other list. AssignmentCount is the shared dividing line: rows up to it are
 * real assignments, and the row after it accepts only a resource. A change made in a cell or with
 * the clear button ends in Refresh, which has this page, the form and the title brought up to
 * date.
 */
#include "dialogs/view/cActivityInfo_Bars_AssignmentsTab.h"

#include <string>

#include "core/text/cStr.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"

using namespace VADIZ;

namespace {

constexpr UInt kAssignTab_BarBitsFld = 25;
// Tested against field 25 of the bar record; SummaryBar uses it to lock the list and the clear
// button.
constexpr Int kAssignTab_SummaryBit = 4;
constexpr Long kAssignTab_Checked = 2, kAssignTab_Unchecked = 1;

}  // namespace

Long cActivityInfo_Bars_AssignmentsTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

// Without an owner or an assignment store the count is 0, so the list still gets its one empty
// row.
Long cActivityInfo_Bars_AssignmentsTab::AssignmentCount() const {
    cAssignDB* store = mOwner ? mOwner->GetAssignDB() : nullptr;
    return store ? store->countResourcesAssigned(Long(mOwner->GetBarID())) : 0;
}

// With no database or no current bar the answer is false, which leaves the list enabled.
bool cActivityInfo_Bars_AssignmentsTab::SummaryBar() const {
    cVPlnDB* db = mOwner ? mOwner->GetDB() : nullptr;
    return db && mOwner->GetBarID() != 0 &&
           (db->DB_Get_Int(kBarsFile, kBarsFile, kAssignTab_BarBitsFld, mOwner->GetBarID()) &
            kAssignTab_SummaryBit) != 0;
}

// A pane of an unexpected type leaves its pointer null and returns false. For the list this
// matters most, since the list handlers compare against the stored pointer.
bool cActivityInfo_Bars_AssignmentsTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kAssignmentsList:
        return (mAssignmentsList = dynamic_cast<cListView*>(pane)) != nullptr;
    case kEffortDrivenCheckBox:
        return (mEffortDrivenCheckBox = dynamic_cast<cCheckBox*>(pane)) != nullptr;
    case kClearAssignmentsButton:
        return (mClearAssignmentsButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kCreateResourceButton:
        return (mCreateResourceButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kAssignmentsCaption:
        return (mAssignmentsCaption = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kTotalWorkText:
        return (mTotalWorkText = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kTotalCostText:
        return (mTotalCostText = dynamic_cast<cStaticText*>(pane)) != nullptr;
    default:
        return false;
    }
}

bool cActivityInfo_Bars_AssignmentsTab::HandleListViewSetup(cListView* list, ULong) {
    if (!list || list != mAssignmentsList) return false;
    // The extra row is where a new assignment is entered: three assignments give four rows, and
    // none gives one.
    const Long rows = AssignmentCount() + 1;
    list->SetNumberRows(rows, true);
    list->InvalidateRows(1, rows);
    // An existing selection is kept. Otherwise the resource cell of the empty row is selected,
    // ready for a new assignment.
    if (!list->HasSelections()) list->SetItemSelection(rows, kResourceColumn, true, false);
    if (SummaryBar())
        list->Disable();
    else
        list->Enable();
    return true;
}

// Supplies a cell's content when the list asks for it. The resource column is answered before the
// check for an assignment, because the empty row needs its resource choices too.
bool cActivityInfo_Bars_AssignmentsTab::HandleListViewItemGet(cListView* list, ULong, cListViewItem& item) {
    if (!list || list != mAssignmentsList || !mOwner) return false;
    const bool assigned = mOwner->GetAssignment(item.mRow) != nullptr;
    if (item.mColumn == kResourceColumn) {
        mOwner->FillWithRsrcs(item);
        return true;
    }
    // Text and value are both cleared, so the cells of the empty row carry nothing over from the
    // item passed in.
    if (!assigned) {
        item.mText.clear();
        item.mValue = 0;
        return true;
    }
    switch (item.mColumn) {
    case kWorkColumn:
        item.mText = mOwner->GetAssignmentString(item.mRow, cActivityInfo::kAssignWork);
        break;
    case kUnitsColumn:
        item.mText = mOwner->GetAssignmentString(item.mRow, cActivityInfo::kAssignUnits);
        break;
    case kContourColumn:
        // The contour is held as a number, and its text is looked up among the item's own strings.
        // If the number is not there, the text is left as it was.
        item.mValue = Long(mOwner->GetAssignment(item.mRow)->getWorkContourType());
        if (const auto text = item.mStrings.find(item.mValue); text != item.mStrings.end())
            item.mText = text->second;
        break;
    case kFixedCostColumn:
        item.mText = mOwner->GetAssignmentString(item.mRow, cActivityInfo::kAssignFixedCost);
        break;
    case kStandardRateColumn:
        item.mText = mOwner->GetAssignmentString(item.mRow, cActivityInfo::kAssignStandardRate);
        break;
    case kOvertimeRateColumn:
        item.mText = mOwner->GetAssignmentString(item.mRow, cActivityInfo::kAssignOvertimeRate);
        break;
    case kTotalCostColumn:
        item.mText = mOwner->GetAssignmentString(item.mRow, cActivityInfo::kAssignTotalCost);
        break;
    // The action column ends up here without text; HandleListViewCustomDrawCell draws it.
    default:
        break;
    }
    return true;
}

// Invalidates the form's title view if its window and pane can be found, then revalidates this
// page before the owner's. Without an owner only this page is revalidated.
void cActivityInfo_Bars_AssignmentsTab::Refresh() {
    if (VADIZ::cDialogWindow* window = mOwner ? mOwner->Window() : nullptr)
        if (cPane* main = window->FindPaneByID(cActivityInfo::kTitleView)) main->Invalidate();
    ValidateHelperParent();
    if (mOwner) mOwner->ValidateHelperParent();
}

// Writes an edited cell through the owner. A resource can be set on any row, including the empty
// one, while the other columns need an existing assignment.
bool cActivityInfo_Bars_AssignmentsTab::HandleListViewItemSet(cListView* list, ULong, cListViewItem& item) {
    if (!list || list != mAssignmentsList || !mOwner) return false;
    const Long count = AssignmentCount();
    if (item.mColumn == kResourceColumn) {
        const auto text = item.mStrings.find(item.mValue);
        // A value found in the item's strings stands for a listed choice and its text is used;
        // otherwise the text in the cell is taken as the name to look up.
        const std::wstring chosen = text == item.mStrings.end() ? item.mText : text->second;
        mOwner->SetAssignmentRsrc(item.mRow, item.mValue, mOwner->GetSelectedRsrcNum(chosen));
        Refresh();
        return true;
    }
    // With three assignments, a work or cost edit on row 4 is dropped but still reported as
    // handled.
    if (item.mRow > count) return true;
    switch (item.mColumn) {
    case kWorkColumn:
    case kUnitsColumn: {
        mOwner->SetAssignmentString(
            item.mRow, item.mColumn == kWorkColumn ? cActivityInfo::kAssignWork : cActivityInfo::kAssignUnits,
            item.mText);
        // Work and units can move dates, so the schedule and its summaries are recalculated here.
        // This has to come before Refresh, or the panes would be redrawn with the old results.
        if (cSchedSRpt* report = mOwner->GetSRpt()) {
            report->calculateSchedule();
            report->calculateCriticalPath();
            report->calculateGraphSummaries();
            report->calculateColumnSummaries();
            report->calculateSummaryBars(true);
        }
        break;
    }
    case kContourColumn:
        mOwner->SetAssignmentContour(item.mRow, item.mValue);
        break;
    case kFixedCostColumn:
        mOwner->SetAssignmentString(item.mRow, cActivityInfo::kAssignFixedCost, item.mText);
        break;
    case kStandardRateColumn:
        mOwner->SetAssignmentString(item.mRow, cActivityInfo::kAssignStandardRate, item.mText);
        break;
    case kOvertimeRateColumn:
        mOwner->SetAssignmentString(item.mRow, cActivityInfo::kAssignOvertimeRate, item.mText);
        break;
    default:
        // Columns that cannot be edited, such as the total cost, leave without a refresh since
        // nothing has changed.
        return true;
    }
    Refresh();
    return true;
}

bool cActivityInfo_Bars_AssignmentsTab::HandleListViewCustomDrawCell(cListView* list, ULong,
                                                                     cCustomListViewItem& cell) {
    if (!list || list != mAssignmentsList || !mOwner) return false;
    // The other columns are shown through their item text, so just the action cell is painted
    // here.
    if (cell.mItem.mColumn == kActionColumn && cell.mContext)
        mOwner->DrawAssignmentAction(*cell.mContext, cell.mItem.mRow, cell.mRect);
    return true;
}

bool cActivityInfo_Bars_AssignmentsTab::HandleListViewItemClick(cListView* list, ULong, cListViewItem& item) {
    if (!list || list != mAssignmentsList || !mOwner) return false;
    if (item.mColumn == kActionColumn) mOwner->DoAssignmentAction(item.mRow);
    return true;
}

bool cActivityInfo_Bars_AssignmentsTab::HandleListViewItemOkToClick(cListView* list, ULong, cOkToClick& ok) {
    if (!list || list != mAssignmentsList || !mOwner) return false;
    // Mirrors the rule for edits. With two assignments, row 2 accepts clicks everywhere but in the
    // total cost, and row 3 only in the resource column.
    ok.mOk = ok.mRow <= AssignmentCount() ? ok.mColumn != kTotalCostColumn : ok.mColumn == kResourceColumn;
    return true;
}

bool cActivityInfo_Bars_AssignmentsTab::HandleListViewItemDelete(cListView* list, ULong,
                                                                 cListViewItem& item) {
    if (!list || list != mAssignmentsList || !mOwner) return false;
    mOwner->DeleteAssign(item.mRow);
    return true;
}

bool cActivityInfo_Bars_AssignmentsTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    // The flag is read from the database, so without one the box is not claimed;
    // HandleCheckBoxClick asks for the same.
    if (id != kEffortDrivenCheckBox || !box || !mOwner || !mOwner->GetDB()) return false;
    box->SetControlValue(mOwner->GetDB()->isEffortDriven(mOwner->GetBarID()) ? kAssignTab_Checked
                                                                             : kAssignTab_Unchecked);
    // The box is enabled for summary bars too, unlike the list.
    box->Enable();
    return true;
}

bool cActivityInfo_Bars_AssignmentsTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kEffortDrivenCheckBox || !box || !mOwner || !mOwner->GetDB()) return false;
    mOwner->GetDB()->setEffortDriven(mOwner->GetBarID(), box->GetControlValue() == kAssignTab_Checked);
    return true;
}

bool cActivityInfo_Bars_AssignmentsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kClearAssignmentsButton) {
        // Clearing needs at least one assignment and a bar that may be edited here.
        if (AssignmentCount() > 0 && !SummaryBar())
            button->Enable();
        else
            button->Disable();
        return true;
    }
    if (id == kCreateResourceButton) {
        if (SummaryBar()) button->Enable();
        // The button ends up hidden for every bar.
        button->Hide();
        return true;
    }
    return false;
}

bool cActivityInfo_Bars_AssignmentsTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == kClearAssignmentsButton && mOwner) {
        // Clearing comes first, so that the refresh rebuilds the rows and totals from the emptied
        // assignments.
        mOwner->ClearAssignments();
        Refresh();
        return true;
    }
    return id == kCreateResourceButton;
}

// Both totals arrive as finished text, the work from the owner and the cost from the assignment
// utilities. They are fetched anew at each setup, which is how they follow an edit after Refresh.
bool cActivityInfo_Bars_AssignmentsTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text || !mOwner) return false;
    switch (id) {
    case kAssignmentsCaption:
        return mAssignmentsCaption != nullptr;
    case kTotalWorkText:
        text->SetDescriptor(mOwner->GetAssignmentTotalWork());
        return true;
    case kTotalCostText: {
        const cStr cost =
            AssignmentManagerUtils::GetTotalTaskCostString(mOwner->GetAssignDB(), mOwner->GetBarID());
        text->SetDescriptor(cost);
        return true;
    }
    default:
        return false;
    }
}
