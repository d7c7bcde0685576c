/*
 * Lets the user choose and order the sub-rows of a layout, with one base class for the lists,
 * buttons and drags and two tabs that supply the data. The base works on entry IDs: Shown reads
 * the current ones from the layout at each call, while mAvailable caches the rest and
 * ValidateTimePeriodManager refills it. The tabs provide these and the InsertShown, DeleteShown,
 * ClearShown and MoveShown edits, which change the layout at once. After an edit, SyncLists has to
 * run before a row is selected, since selection is checked against the list's row count. The
 * summary tab can also create and delete the report's summary rows themselves.
 */
#include <algorithm>
#include <stdexcept>

#include "core/app/IPromptHost.h"
#include "core/except/cZOVException.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "dialogs/view/cLayoutEdit.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/resource/row/cRsrcData.h"

using namespace VADIZ;

namespace {

const char* const kSubRowsSource = "UI/Dialogs/uiLayoutEdit";
// Check box values for on and off; a click that leaves any value other than kSubRowsOn counts as
// off.
constexpr Long kSubRowsOn = 2, kSubRowsOff = 8;
constexpr Long kSummaryAlerts = 801;
constexpr Long kLastSummaryRow = 95;
constexpr Long kDeleteSummaryQuestion = 116;
// Entry ID of the resource sub-row whose selection brings up the assignments group.
constexpr ULong kAssignmentBars = 3;

void SubRowsEnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

template <class T>
void SubRowsBind(T*& member, cPane* pane, const char* name) {
    // The cast also gives null for a pane of another type, so a control of the wrong kind is
    // refused like a missing one.
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw cZOVException((std::string("cLayoutEdit::cSumGraphs_SubRowsTab::HandlePreSetup: ") + name +
                             " shouldn't be NULL")
                                .c_str(),
                            kSubRowsSource, __LINE__);
}

// Gives the selected row, counted from 1, or 0 when there is no list or no selection, so callers
// need to test only for a row below 1.
Long SubRowsSelected(cListView* list) {
    cListViewItem item;
    return list && list->HasSelections() && list->GetSelectedItem(item) ? item.mRow : 0;
}

// Replaces the selection. A row outside the list, such as 0 for an empty one, just clears it,
// which lets callers pass a computed row without checking it.
void SubRowsSelect(cListView* list, Long row) {
    if (!list) return;
    list->ClearSelection();
    if (row >= 1 && row <= list->GetRowCount()) list->SetItemSelection(row, 1, true, true);
}

}  // namespace

cLayoutEdit::cSumGraphs_SubRowsTab::cSumGraphs_SubRowsTab(cDialogWindow* window, cVPlnSRpt* report)
    : mWindow(window), mSReport(report) {
    if (!window)
        throw std::invalid_argument("cLayoutEdit::cSumGraphs_SubRowsTab::cSumGraphs_SubRowsTab: "
                                    "cDialogWindow *aDialogWindow  param is NULL");
    if (!report)
        throw std::invalid_argument(
            "cLayoutEdit::cSumGraphs_SubRowsTab::cSumGraphs_SubRowsTab: cVPlnSRpt* aSReport param is NULL");
}

void cLayoutEdit::cSumGraphs_SubRowsTab::ThrowIfNullControl() const {
    const void* controls[] = {mLayoutListView,   mTimePeriodListView, mInsertButton,
                              mHideButton,       mHideAllButton,      mDeleteSummaryButton,
                              mAssignedBarCheck, mAssignedValsCheck,  mAssignmentsGroup};
    for (const void* c : controls)
        if (!c)
            throw cZOVException(
                "cLayoutEdit::cSumGraphs_SubRowsTab::ThrowIfNullControl: A dialog control is NULL",
                kSubRowsSource, __LINE__);
}

// Stores each control the dialog hands over, by its ID. The later handlers and SyncLists use the
// stored list pointers, and false tells the caller that the ID isn't one of this tab's.
bool cLayoutEdit::cSumGraphs_SubRowsTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kLayoutList:
        SubRowsBind(mLayoutListView, pane, "mLayoutListView");
        return true;
    case kAvailableList:
        SubRowsBind(mTimePeriodListView, pane, "mTimePeriodListView");
        return true;
    case kInsertButton:
        SubRowsBind(mInsertButton, pane, "mInsertButton");
        return true;
    case kHideButton:
        SubRowsBind(mHideButton, pane, "mHideButton");
        return true;
    case kHideAllButton:
        SubRowsBind(mHideAllButton, pane, "mHideAllButton");
        return true;
    case kNewSummaryButton:
        SubRowsBind(mNewSummaryButton, pane, "mNewSummaryButton");
        return true;
    case kDeleteSummaryButton:
        SubRowsBind(mDeleteSummaryButton, pane, "mDeleteSummaryButton");
        return true;
    case kAssignedBarCheck:
        SubRowsBind(mAssignedBarCheck, pane, "mAssignedBarCheck");
        return true;
    case kAssignedValsCheck:
        SubRowsBind(mAssignedValsCheck, pane, "mAssignedValsCheck");
        return true;
    case kAssignmentsGroup:
        SubRowsBind(mAssignmentsGroup, pane, "mAssignmentsGroup");
        return true;
    default:
        return false;
    }
}

void cLayoutEdit::cSumGraphs_SubRowsTab::SyncLists() {
    // Shown and mAvailable are the only source of the row counts, so both must be up to date when
    // this runs.
    for (auto [list, rows] : {std::pair{mLayoutListView, Long(Shown().size())},
                              std::pair{mTimePeriodListView, Long(mAvailable.size())}}) {
        if (!list) continue;
        if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
        if (rows > 0) list->InvalidateRows(1, rows);
    }
}

bool cLayoutEdit::cSumGraphs_SubRowsTab::HandleListViewSetup(cListView* list, ULong id) {
    if (!list || (id != kLayoutList && id != kAvailableList)) return false;
    const Long rows = id == kLayoutList ? Long(Shown().size()) : Long(mAvailable.size());
    if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
    // Both lists start on row 1, so Insert and Hide have a row to act on from the start.
    if (rows > 0 && !list->HasSelections()) list->SetItemSelection(1, 1, true, true);
    return true;
}

bool cLayoutEdit::cSumGraphs_SubRowsTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kLayoutList && id != kAvailableList) return false;
    item.mText.clear();
    // Rows count from 1 and entries from 0. A row beyond the entries still returns true, with its
    // text left empty.
    const std::vector<ULong> entries = id == kLayoutList ? Shown() : mAvailable;
    if (item.mRow >= 1 && size_t(item.mRow) <= entries.size())
        item.mText = EntryText(entries[size_t(item.mRow - 1)]);
    return true;
}

bool cLayoutEdit::cSumGraphs_SubRowsTab::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) {
    // Accepts the event for both lists without storing anything, since no cell here can be edited.
    return id == kLayoutList || id == kAvailableList;
}

bool cLayoutEdit::cSumGraphs_SubRowsTab::HandleListViewDoubleClick(cListView*, ULong id,
                                                                   cListViewItem& item) {
    // Only a double click in the first column acts, and it works on the list's selected row rather
    // than on the row in item.
    if (item.mColumn != 1) return false;
    if (id == kLayoutList) {
        Hide();
        return true;
    }
    if (id == kAvailableList) {
        Insert();
        return true;
    }
    return false;
}

bool cLayoutEdit::cSumGraphs_SubRowsTab::HandleListViewRowMove(cListView* list, ULong id,
                                                               cDragDropNotify& move) {
    // A drag between the two lists changes nothing here.
    if (move.mReserved1 != move.mReserved2) return id == kLayoutList || id == kAvailableList;
    // A drag inside the available list is accepted but changes nothing, as its order comes from
    // ValidateTimePeriodManager.
    if (id != kLayoutList) return id == kAvailableList;
    const Long count = Long(Shown().size());
    // Both rows are checked here because the MoveShown versions use them unchecked. A drop outside
    // the list is taken as handled and doesn't mark the dialog as changed.
    if (move.mFromRow < 1 || move.mFromRow > count || move.mToRow < 1 || move.mToRow > count) return true;
    MoveShown(move.mFromRow, move.mToRow);
    SetDirty();
    if (list && count > 0) list->InvalidateRows(1, count);
    return true;
}

// The delete key removes nothing here: deleting a summary row is its own button's, with a question.
bool cLayoutEdit::cSumGraphs_SubRowsTab::HandleListViewItemDelete(cListView*, ULong id, cListViewItem&) {
    return id == kLayoutList || id == kAvailableList;
}

bool cLayoutEdit::cSumGraphs_SubRowsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kInsertButton:
        SubRowsEnableIf(button, !mAvailable.empty());
        return true;
    case kHideButton:
    case kHideAllButton:
        SubRowsEnableIf(button, !Shown().empty());
        return true;
    // The buttons for new and deleted summaries are left to the derived tabs, which treat them
    // differently.
    default:
        return false;
    }
}

bool cLayoutEdit::cSumGraphs_SubRowsTab::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kInsertButton:
        Insert();
        return true;
    case kHideButton:
        Hide();
        return true;
    case kHideAllButton:
        HideAll();
        return true;
    case kNewSummaryButton:
        NewSummary();
        return true;
    case kDeleteSummaryButton:
        DeleteSummary();
        return true;
    default:
        return false;
    }
}

// Moves the selected available entry to the top of the shown rows. Erasing it from mAvailable
// keeps the remaining entries in order, so no refill is needed.
void cLayoutEdit::cSumGraphs_SubRowsTab::Insert() {
    const Long a = SubRowsSelected(mTimePeriodListView);
    if (a < 1 || size_t(a) > mAvailable.size()) return;
    const ULong entry = mAvailable[size_t(a - 1)];
    mAvailable.erase(mAvailable.begin() + (a - 1));
    InsertShown(1, entry);
    SyncLists();
    // Keeps the same row number, which now holds the next entry, so repeated inserts work down the
    // list. After row 3 of 3 is taken, row 2 is selected; after the last entry, the row is 0 and
    // nothing is.
    SubRowsSelect(mTimePeriodListView, std::min<Long>(a, Long(mAvailable.size())));
    SetDirty();
    ValidateHelperParent();
}

void cLayoutEdit::cSumGraphs_SubRowsTab::Hide() {
    const Long r = SubRowsSelected(mLayoutListView);
    if (r < 1 || size_t(r) > Shown().size()) return;
    DeleteShown(r);
    // Refilled rather than appended to, so that the hidden entry returns to its usual place among
    // the available ones.
    ValidateTimePeriodManager();
    SyncLists();
    // Selects the row that moved up into the gap. If the last row was hidden, r is past the end
    // and the list is left without a selection.
    SubRowsSelect(mLayoutListView, r);
    SetDirty();
    ValidateHelperParent();
}

void cLayoutEdit::cSumGraphs_SubRowsTab::HideAll() {
    ClearShown();
    ValidateTimePeriodManager();
    SyncLists();
    if (mLayoutListView) mLayoutListView->ClearSelection();
    SetDirty();
    ValidateHelperParent();
}

// ---- Summary graphs ----

cLayoutEdit::cSummaryGraphsTab::cSummaryGraphsTab(cDialogWindow* window, cVPlnSRpt* report,
                                                  cVPlnLayout* layout)
    : cSumGraphs_SubRowsTab(window, report), mLayout(layout) {
    if (!layout)
        throw std::invalid_argument(
            "cLayoutEdit::cColumnsTab::cColumnsTab: cVPlnLayout* aVPlnLayout param is NULL");
    // Runs here and not in the base constructor, because the override needs mLayout, which is not
    // set until the base part is finished.
    ValidateTimePeriodManager();
}

std::vector<ULong> cLayoutEdit::cSummaryGraphsTab::Shown() const {
    std::vector<ULong> out;
    for (Long n = 1; n <= mLayout->VPlnLayout_Get_NumDisRows(); ++n)
        out.push_back(mLayout->VPlnLayout_RowID_From_RowNum(n));
    return out;
}

void cLayoutEdit::cSummaryGraphsTab::ValidateTimePeriodManager() {
    mAvailable.clear();
    const cTimePeriodSummary* sums = mSReport->SRpt_TimePerSum();
    if (!sums) return;
    // Lists the IDs from the highest down, leaving out those the layout shows and those that no
    // longer have a row.
    for (Long id = sums->TimePerSum_Num_RowIDs(); id >= 1; --id)
        if (mLayout->VPlnLayout_Search_RowID(UInt(id)) == 0 && sums->TimePerSum_Row(UInt(id)))
            mAvailable.push_back(ULong(id));
}

std::wstring cLayoutEdit::cSummaryGraphsTab::EntryText(ULong entry) const {
    std::wstring text;
    const cTimePeriodSummary* sums = mSReport->SRpt_TimePerSum();
    const cTimePerSumRow* row = sums ? sums->TimePerSum_Row(UInt(entry)) : nullptr;
    // An ID without a row gives an empty text.
    if (!row) return text;
    cStr label;
    row->TimePerSumRow_LabelStr(&label);
    label.Str_Get(text);
    return text;
}

void cLayoutEdit::cSummaryGraphsTab::InsertShown(Long position, ULong entry) {
    mLayout->VPlnLayout_Add_TimePerSumRow(position, UInt(entry));
}
void cLayoutEdit::cSummaryGraphsTab::DeleteShown(Long position) {
    mLayout->VPlnLayout_Del_TimePerSumRow(position);
}
void cLayoutEdit::cSummaryGraphsTab::ClearShown() { mLayout->VPlnLayout_Clear_RowDisTbl(); }
void cLayoutEdit::cSummaryGraphsTab::MoveShown(Long from, Long to) {
    // The ID has to be read before the row is deleted. The target counts after the deletion:
    // moving row 1 of A, B, C to 3 leaves B, C and then adds A as the third.
    const UInt id = mLayout->VPlnLayout_RowID_From_RowNum(from);
    mLayout->VPlnLayout_Del_TimePerSumRow(from);
    mLayout->VPlnLayout_Add_TimePerSumRow(to, id);
}

// The row edits are already in mLayout, so there is nothing else to store or refuse. The three
// heading flags are written back just as they were read, with the last argument true.
bool cLayoutEdit::cSummaryGraphsTab::Apply() {
    bool heading = false, summary = false, mirror = false;
    mLayout->VPlnLayout_Get_HdgFlags(&heading, &summary, &mirror, nullptr);
    mLayout->VPlnLayout_Set_HdgFlags(heading, summary, mirror, true);
    return true;
}

bool cLayoutEdit::cSummaryGraphsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id == kDeleteSummaryButton) {
        // Deleting needs a selected shown row, while a new summary can be made at any time.
        SubRowsEnableIf(button, SubRowsSelected(mLayoutListView) > 0);
        return true;
    }
    if (id == kNewSummaryButton) {
        SubRowsEnableIf(button, true);
        return true;
    }
    return cSumGraphs_SubRowsTab::HandlePushButtonSetup(button, id);
}

bool cLayoutEdit::cSummaryGraphsTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    if (id != kAssignmentsGroup || !group) return false;
    // The assignments group belongs to the resource tab, so it is hidden here.
    group->Hide();
    return true;
}

// Creates a row in the report's summary and shows it at the top of this layout. An ID of 0 means
// none was created, and then nothing is changed.
void cLayoutEdit::cSummaryGraphsTab::NewSummary() {
    cTimePeriodSummary* sums = mSReport->SRpt_TimePerSum();
    if (!sums) return;
    const Long id = sums->TimePerSum_Insert_Row(-1);
    if (id == 0) return;
    mLayout->VPlnLayout_Add_TimePerSumRow(1, UInt(id));
    // The row belongs to the report's summary rather than to the layout, so the document is marked
    // as modified at once, without waiting for Apply.
    if (cVPlnDB* document = mSReport->VPlnDB()) document->DB_Flag_Mod(true, nullptr);
    ValidateTimePeriodManager();
    SyncLists();
    SetDirty();
    ValidateHelperParent();
}

// Deletes the selected row from the summary itself, not just from this layout, and then from the
// layouts that show it. The checks and the question come first, so returning from them leaves
// everything unchanged.
void cLayoutEdit::cSummaryGraphsTab::DeleteSummary() {
    cTimePeriodSummary* sums = mSReport->SRpt_TimePerSum();
    const Long r = SubRowsSelected(mLayoutListView);
    if (!sums || r < 1 || r > mLayout->VPlnLayout_Get_NumDisRows()) return;
    // The ID is read while the row is still in the layout; the later steps find the row by it.
    const UInt id = mLayout->VPlnLayout_RowID_From_RowNum(r);
    if (!sums->TimePerSum_Row(id)) return;
    // The summary keeps one row.
    Long rows = 0;
    // Counts the IDs that still have a row, because the range up to TimePerSum_Num_RowIDs can
    // contain IDs without one.
    for (Long n = 1; n <= sums->TimePerSum_Num_RowIDs(); ++n)
        if (sums->TimePerSum_Row(UInt(n))) ++rows;
    if (rows <= 1) {
        PromptHost().SHOW_OK_ALERT(0, kSummaryAlerts, kLastSummaryRow);
        return;
    }
    // A true result means the user cancelled.
    if (PromptHost().SHOW_CAN_ALERT(0, kSummaryAlerts, kDeleteSummaryQuestion)) return;
    // A row the view does not show now (another layout's) has no display line: it is given one
    // to be deleted through, so that its object and fonts go in either case.
    Long line = 0;
    for (Long n = 1; n <= sums->TimePerSum_Num_DisLines(); ++n)
        if (sums->TimePerSum_Dis_RowID(n) == id) line = n;
    if (line == 0) {
        // The row is added as the last display line, so its line number is the new line count.
        sums->TimePerSum_Add_DisID(id, sums->TimePerSum_Num_DisLines() + 1);
        line = sums->TimePerSum_Num_DisLines();
    }
    if (!sums->TimePerSum_Delete_Row(line)) return;
    // Done for mLayout directly, because the loop that follows reaches only layouts held in the
    // table. That loop searches again after each deletion, as the positions shift and a layout
    // could list the ID more than once.
    mLayout->VPlnLayout_Del_TimePerSumRow(r);
    // No layout of the table may show the row any more.
    if (cVPlnLayoutTbl* table = mSReport->VPlnSRpt_LayoutTbl())
        for (Long n = 1; n <= table->mNumLines; ++n)
            if (cVPlnLayout* layout = table->VPlnLayoutTbl_VPlnLayout(n))
                for (Long at = layout->VPlnLayout_Search_RowID(id); at != 0;
                     at = layout->VPlnLayout_Search_RowID(id))
                    layout->VPlnLayout_Del_TimePerSumRow(at);
    sums->TimePerSum_Send_VDate_Message(1, 1);
    if (cVPlnLayoutTbl* table = mSReport->VPlnSRpt_LayoutTbl())
        table->VPlnLayoutTbl_Set_Layout_From_SRpt(mSReport, mSReport->VPlnSRpt_CurLayoutID());
    if (cVPlnDB* document = mSReport->VPlnDB()) document->DB_Flag_Mod(true, nullptr);
    ValidateTimePeriodManager();
    SyncLists();
    // Stays on the same row number or falls back to the new last row: deleting row 3 of 3 selects
    // row 2.
    SubRowsSelect(mLayoutListView, std::min<Long>(r, mLayout->VPlnLayout_Get_NumDisRows()));
    SetDirty();
    ValidateHelperParent();
}

// ---- Resource sub-rows ----

cLayoutEdit::cResourceSubrowsTab::cResourceSubrowsTab(cDialogWindow* window, cVPlnSRpt* report,
                                                      cRsrcLayout* layout)
    : cSumGraphs_SubRowsTab(window, report), mLayout(layout) {
    if (!layout)
        throw std::invalid_argument(
            "cLayoutEdit::cColumnsTab::cColumnsTab: cRsrcLayout* aRsrcLayout param is NULL");
    // The table of data views has to be built before ValidateTimePeriodManager asks which of them
    // are showing.
    mLayout->RsrcLayout_Build_DataViewTbl();
    ValidateTimePeriodManager();
}

std::vector<ULong> cLayoutEdit::cResourceSubrowsTab::Shown() const {
    std::vector<ULong> out;
    const cVLT* shown = mLayout->RsrcLayout_DataViewTbl();
    // Lines count from 1, and a missing table gives an empty result.
    for (Long n = 1; shown && n <= shown->mNumLines; ++n) {
        Long id = 0;
        shown->Get_LData(n, &id);
        out.push_back(ULong(id));
    }
    return out;
}

void cLayoutEdit::cResourceSubrowsTab::ValidateTimePeriodManager() {
    mAvailable.clear();
    // There are just three data views, with IDs 1 to 3. Those not shown are offered in that order,
    // so with only 2 showing the list holds 1 and 3.
    for (Long id = 1; id <= 3; ++id)
        if (!mLayout->RsrcLayout_Showing_RsrcDataID(id)) mAvailable.push_back(ULong(id));
}

std::wstring cLayoutEdit::cResourceSubrowsTab::EntryText(ULong entry) const {
    cStr title;
    // The report is passed as null when it isn't a cRsrcSRpt.
    cRsrcData::RsrcData_RsrcDataView_Str(Int(entry), &title, dynamic_cast<cRsrcSRpt*>(mSReport));
    std::wstring text;
    title.Str_Get(text);
    return text;
}

void cLayoutEdit::cResourceSubrowsTab::InsertShown(Long position, ULong entry) {
    const Long id = Long(entry);
    mLayout->RsrcLayout_DataViewTbl()->Ins_LDataPtr(position, &id);
}
void cLayoutEdit::cResourceSubrowsTab::DeleteShown(Long position) {
    mLayout->RsrcLayout_DataViewTbl()->Del_Line(position);
}
// Dropping the line count to 0 hides all views but keeps the table itself for later inserts.
void cLayoutEdit::cResourceSubrowsTab::ClearShown() { mLayout->RsrcLayout_DataViewTbl()->Set_NumLines(0); }
void cLayoutEdit::cResourceSubrowsTab::MoveShown(Long from, Long to) {
    cVLT* shown = mLayout->RsrcLayout_DataViewTbl();
    Long id = 0;
    // Takes the ID out and removes its line in one step; to then counts in the shortened table, so
    // the view ends up on exactly that line.
    shown->GetDel_LData(from, &id);
    shown->Ins_LDataPtr(to, &id);
}

bool cLayoutEdit::cResourceSubrowsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id == kNewSummaryButton || id == kDeleteSummaryButton) {
        // Resource sub-rows are a fixed set that can't be created or deleted, so both summary
        // buttons are hidden.
        if (button) button->Hide();
        return true;
    }
    return cSumGraphs_SubRowsTab::HandlePushButtonSetup(button, id);
}

bool cLayoutEdit::cResourceSubrowsTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    if (!group) return false;
    if (id == kPageGroup) {
        std::wstring title;
        if (mWindow) mWindow->GetDialogString(title, kResourceGroupTitle);
        group->SetDescriptor(title);
        return true;
    }
    if (id == kAssignmentsGroup) {
        const Long r = SubRowsSelected(mLayoutListView);
        const std::vector<ULong> shown = Shown();
        // The group applies only to the assignment view, so it appears only while that view's row
        // is selected in the shown list. The row is checked against Shown, since the list control
        // may still hold an older row count.
        if (r >= 1 && size_t(r) <= shown.size() && shown[size_t(r - 1)] == kAssignmentBars)
            group->Show();
        else
            group->Hide();
        return true;
    }
    return false;
}

bool cLayoutEdit::cResourceSubrowsTab::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    if (!check || (id != kAssignedBarCheck && id != kAssignedValsCheck)) return false;
    // For a report that isn't a cRsrcSRpt the event counts as handled, but the box is left as it
    // is; HandleCheckBoxClick ignores clicks in the same case.
    if (!dynamic_cast<cRsrcSRpt*>(mSReport)) return true;
    const bool on =
        id == kAssignedBarCheck ? mLayout->RsrcLayout_ShowBars() : mLayout->RsrcLayout_ShowAlloc();
    check->SetControlValue(on ? kSubRowsOn : kSubRowsOff);
    return true;
}

bool cLayoutEdit::cResourceSubrowsTab::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    if (!check || (id != kAssignedBarCheck && id != kAssignedValsCheck)) return false;
    if (!dynamic_cast<cRsrcSRpt*>(mSReport)) return true;
    const bool on = check->GetControlValue() == kSubRowsOn;
    // The choice goes straight into the layout, where HandleCheckBoxSetup reads it again.
    if (id == kAssignedBarCheck)
        mLayout->RsrcLayout_Set_ShowBars(on);
    else
        mLayout->RsrcLayout_Set_ShowAlloc(on);
    SetDirty();
    return true;
}

bool cLayoutEdit::cResourceSubrowsTab::HandleListViewItemSelectionChanged(cListView*, ULong id) {
    if (id != kLayoutList) return false;
    // The selected row decides whether HandleGroupBoxSetup shows the assignments group, so a new
    // selection in the shown list calls for revalidation. The available list has no such effect.
    ValidateHelperParent();
    return true;
}
