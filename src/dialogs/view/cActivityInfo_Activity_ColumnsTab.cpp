/*
 * Lists the activity's fields in three columns: name, value and action. A pop-up selects a field
 * group, and the column sorter turns that group and a list row into an activity column number,
 * with which the handlers ask the owner form to read, write, draw or act. HandlePreSetup must run
 * first, because it fills the sorter and stores the panes that the other handlers compare with the
 * one they are given. Column number 0 stands for a row without a field.
 */
#include "dialogs/view/cActivityInfo_Activity_ColumnsTab.h"

#include <string>
#include <vector>

#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

bool ActivityColumnsInRange(UInt v, UInt lo, UInt hi) { return v >= lo && v <= hi; }

}  // namespace

// The checks run from the most permissive to the strictest. The name column is open for every
// field, and the custom ranges are tested before notModifiable so that a locked field there still
// opens its editor. Both range ends count: field 709 of the activities file passes in column 2 or
// 3 whatever its code, while 710 goes on to the ordinary rules. There a nonzero code refuses the
// click, and a calculation with code 0 is refused in column 2 as well.
bool cActivityInfo_Activity_ColumnsTab::OkToClick(UInt fileID, UInt fieldID, Long kind, Int notModifiable,
                                                  Long column) {
    if (column == 1) return true;
    if (column != 2 && column != 3) return false;
    // The activities' custom hyperlink and image columns open their editors whatever the field says.
    if ((fileID == kBarsFile || fileID == kActivitiesFile) &&
        (ActivityColumnsInRange(fieldID, 700, 709) || ActivityColumnsInRange(fieldID, 1880, 1889)))
        return true;
    if (notModifiable != 0) return false;
    if (column == 2) return kind != cActivityInfo_Activity_ColumnsTab::kKindCalculation;
    // The action column answers only for these four kinds; a field of another kind may be editable
    // in column 2 and yet have nothing to click here.
    return kind == cActivityInfo_Activity_ColumnsTab::kKindText ||
           kind == cActivityInfo_Activity_ColumnsTab::kKindURL ||
           kind == cActivityInfo_Activity_ColumnsTab::kKindFlag ||
           kind == cActivityInfo_Activity_ColumnsTab::kKindImage;
}

Long cActivityInfo_Activity_ColumnsTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

// Without an owner the page counts as read-only, the same as for a consolidation summary.
bool cActivityInfo_Activity_ColumnsTab::Editable() const {
    return mOwner && !mOwner->IsConsolidationSummary();
}

Long cActivityInfo_Activity_ColumnsTab::Group() const {
    return mFieldGroupPopUp ? mFieldGroupPopUp->GetControlValue() : 0;
}

// The result depends on the group now chosen in the pop-up, so it must not be kept across a group
// change. It starts at 0, which callers take as no field when the sorter finds none for the row.
UInt cActivityInfo_Activity_ColumnsTab::ColumnOf(const VADIZ::cListViewItem& item) const {
    UInt column = 0;
    mColumnSorter.handleListViewItemGet(Group(), mFieldsList, item, column);
    return column;
}

bool cActivityInfo_Activity_ColumnsTab::HandlePreSetup(VADIZ::cPane* pane, ULong id) {
    switch (id) {
    case kFieldsList:
        mFieldsList = dynamic_cast<VADIZ::cListView*>(pane);
        return mFieldsList != nullptr;
    case kFieldsCaption:
        mFieldsCaption = dynamic_cast<VADIZ::cStaticText*>(pane);
        return mFieldsCaption != nullptr;
    case kFieldGroupPopUp: {
        mFieldGroupPopUp = dynamic_cast<VADIZ::cPopUpMenu*>(pane);
        if (!mFieldGroupPopUp || !mOwner) return false;
        cVPlnSRpt* model = mOwner->GetSRE() ? mOwner->GetSRE()->VPlnSRpt() : nullptr;
        // The order matters: the sorter is initialised, given the owner's fields, and sorted
        // before the menu strings are built from it. The model may be null here and is passed on
        // as such.
        mColumnSorter.init();
        for (const auto& [column, field] : mOwner->GetActivityFields())
            mColumnSorter.addField(model, field.fileID, field.fieldID);
        mColumnSorter.sort(model);
        std::vector<std::wstring> groups;
        mColumnSorter.buildMenuStrings(groups);
        mFieldGroupPopUp->ClearStrings();
        mFieldGroupPopUp->AddStrings(groups);
        // The first group is selected only once the strings are in, so that the value refers to an
        // existing entry and Group() has a group to give the list.
        mFieldGroupPopUp->SetControlValue(1);
        return true;
    }
    default:
        return false;
    }
}

bool cActivityInfo_Activity_ColumnsTab::HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong) {
    if (!popUp || popUp != mFieldGroupPopUp) return false;
    if (Editable())
        popUp->Enable();
    else
        popUp->Disable();
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong) {
    if (!popUp || popUp != mFieldGroupPopUp) return false;
    // Emptied first, so the next setup sizes the list to the new group and selects its first row.
    if (mFieldsList) mFieldsList->SetNumberRows(0, true);
    ValidateHelperParent();
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewSetup(VADIZ::cListView* list, ULong) {
    if (!list || list != mFieldsList) return false;
    // The sorter sets the list up for the current group, so the rows agree with what ColumnOf
    // later looks up.
    mColumnSorter.handleListViewItemSetup(Group(), list);
    if (Editable())
        list->Enable();
    else
        list->Disable();
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewItemGet(VADIZ::cListView* list, ULong,
                                                              VADIZ::cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    // The text is cleared before the field test, so a row without a field shows blank instead of
    // text left in the item.
    item.mText.clear();
    if (column == 0) return true;
    const cActivityInfo::ActivityField field = mOwner->GetActivityField(column);
    if (item.mColumn == 1) {
        item.mText = field.name;
    } else if (item.mColumn == 2) {
        // The field's choice kind decides which editor the value cell gets; a kind not named here
        // falls back to a plain edit cell.
        switch (field.choiceKind) {
        case cActivityInfo_Activity_ColumnsTab::kChoiceStrings:
            item.mType = VADIZ::cListViewItem::kComboBox;
            item.mStrings.clear();
            // The choices keep their own numbers as keys, so gaps in the numbering survive. The
            // current value is shown through mText below, not through mValue, which stays 0.
            for (const auto& [n, text] : field.choices) item.mStrings[Long(n)] = text;
            item.mValue = 0;
            break;
        case cActivityInfo_Activity_ColumnsTab::kChoiceDates:
            item.mType = VADIZ::cListViewItem::kDate;
            break;
        case cActivityInfo_Activity_ColumnsTab::kChoiceTimes:
            item.mType = VADIZ::cListViewItem::kTime;
            break;
        default:
            item.mType = VADIZ::cListViewItem::kEdit;
            break;
        }
        item.mText = mOwner->GetActivityFieldValue(column);
    }
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewItemSet(VADIZ::cListView* list, ULong,
                                                              VADIZ::cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    // Whatever the cell's editor, the new value is taken from mText; a combo box's choice number
    // is not read. Edits in other columns are accepted without storing anything.
    if (item.mColumn == 2 && column != 0) mOwner->SetActivityFieldValue(column, item.mText);
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong,
                                                                     VADIZ::cCustomListViewItem& cell) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(cell.mItem);
    // HandleListViewItemGet leaves the action column's text empty, so what appears there is drawn
    // here by the owner.
    if (cell.mItem.mColumn == 3 && column != 0 && cell.mContext)
        mOwner->DrawActivityAction(*cell.mContext, column, cell.mRect);
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewItemClick(VADIZ::cListView* list, ULong,
                                                                VADIZ::cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    if (item.mColumn == 3 && column != 0) {
        mOwner->DoActivityAction(column);
        // All rows are redrawn, not just the clicked one, so other fields touched by the action
        // show their new values too.
        list->InvalidateRows(1, list->GetRowCount());
    }
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewItemOkToClick(VADIZ::cListView* list, ULong,
                                                                    VADIZ::cOkToClick& ok) {
    if (!list || list != mFieldsList || !mOwner) return false;
    // The query carries only a row and a column, so a temporary item is built for the sorter
    // lookup.
    VADIZ::cListViewItem item;
    item.mRow = ok.mRow;
    item.mColumn = ok.mColumn;
    const UInt column = ColumnOf(item);
    if (column == 0) {
        ok.mOk = ok.mColumn == 1;
        return true;
    }
    const cActivityInfo::ActivityField field = mOwner->GetActivityField(column);
    // With no database the code is -1, which OkToClick reads as not modifiable: the name column
    // and the custom ranges stay clickable, the rest does not.
    const Int code = mOwner->GetDB() ? mOwner->GetDB()->VPlnDB_Fld_Modifiable(field.fileID, field.fieldID,
                                                                              mOwner->GetActivityID(), 0)
                                     : Int(-1);
    ok.mOk = OkToClick(field.fileID, field.fieldID, field.kind, code, ok.mColumn);
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewItemOkToSelect(VADIZ::cListView* list, ULong,
                                                                     VADIZ::cOkToSelect& ok) {
    if (!list || list != mFieldsList || !mOwner) return false;
    // This handler only ever withdraws permission; for other columns and kinds mOk keeps the value
    // it came with.
    if (ok.mColumn != 2) return true;
    VADIZ::cListViewItem item;
    item.mRow = ok.mRow;
    item.mColumn = ok.mColumn;
    const UInt column = ColumnOf(item);
    // A picture is put in through its action, never typed.
    if (column != 0 && mOwner->GetActivityField(column).kind == cActivityInfo_Activity_ColumnsTab::kKindImage)
        ok.mOk = false;
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewRowMove(VADIZ::cListView* list, ULong,
                                                              VADIZ::cDragDropNotify&) {
    return list && list == mFieldsList;
}

bool cActivityInfo_Activity_ColumnsTab::HandleListViewItemGetFastSelectColumn(VADIZ::cListView* list, ULong,
                                                                              Long& column) {
    if (!list || list != mFieldsList) return false;
    // Fast selection uses column 1, the one HandleListViewItemGet fills with field names.
    column = 1;
    return true;
}

bool cActivityInfo_Activity_ColumnsTab::HandleStaticTextSetup(VADIZ::cStaticText* text, ULong) {
    return text && text == mFieldsCaption;
}
