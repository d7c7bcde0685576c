/*
 * Shows the bar fields of one chosen group in a list and passes edits and action clicks on to the
 * owner form. HandlePreSetup binds the controls, fills and sorts the column sorter from the
 * owner's bar fields and selects the first group. It has to run before the list and pop-up
 * handlers, which answer only for the pointers it stored. For a cell, ColumnOf turns the chosen
 * group and the item into a view column, and that number is the key for reading, writing, drawing
 * or acting through the owner. Column 1 holds the name, 2 the value and 3 the action.
 */
#include "dialogs/view/cActivityInfo_Bars_ColumnsTab.h"

#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

std::wstring BarColumnsWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Dates and times are shown and entered in the document's styles: output type 3, form 7 for
// dates, the current clock for times.
void BarColumnsFillDateCell(VADIZ::cListViewItem& item, const std::wstring& value) {
    // Type and nil value are set before the early returns, so an empty or unreadable value still
    // leaves a date cell, with nothing carried over from the cell drawn before.
    item.mType = VADIZ::cListViewItem::kDate;
    item.mValue = NilL;
    item.mText.clear();
    if (value.empty()) return;
    cStr text;
    text.Str_Cpy(value);
    Long day = NilL;
    // Text that does not parse as a day is shown as it stands, while mValue stays NilL.
    if (!cDateTime::DateTime_DayNum_From_Str(&text, &day, NilI) || day == NilL) {
        item.mText = value;
        return;
    }
    item.mValue = day;
    cStr shown;
    cDateTime::DateTime_DateStr_From_DayNum(day, &shown, 3, 7);
    item.mText = BarColumnsWide(shown);
}

// Works like the date cell, but the nil is NilI because minutes are an Int. Only NilI counts as no
// time; minute number 0 is a real value and is formatted.
void BarColumnsFillTimeCell(VADIZ::cListViewItem& item, const std::wstring& value) {
    item.mType = VADIZ::cListViewItem::kTime;
    item.mValue = NilI;
    item.mText.clear();
    if (value.empty()) return;
    cStr text;
    text.Str_Cpy(value);
    Int minutes = NilI;
    if (!cDateTime::DateTime_MinNum_From_Str(&text, &minutes, NilI) || minutes == NilI) {
        item.mText = value;
        return;
    }
    item.mValue = minutes;
    cStr shown;
    cDateTime::DateTime_TimeStr_From_MinNum(minutes, &shown, -1);
    item.mText = BarColumnsWide(shown);
}

}  // namespace

// A non-zero code refuses columns 2 and 3 alike. Example: kind 3, which has no case here, with
// code 0 allows column 2 and refuses column 3; with code -1 both are refused.
bool cActivityInfo_Bars_ColumnsTab::OkToClick(Long kind, Int notModifiable, Long column) {
    if (column == 1) return true;
    if (notModifiable != 0 || (column != 2 && column != 3)) return false;
    switch (kind) {
    case cActivityInfo_Bars_ColumnsTab::kKindText:
    case cActivityInfo_Bars_ColumnsTab::kKindURL:
    case cActivityInfo_Bars_ColumnsTab::kKindFlag:
    case cActivityInfo_Bars_ColumnsTab::kKindImage:
        return true;
    case cActivityInfo_Bars_ColumnsTab::kKindCalculation:
        return false;
    default:
        return column == 2;
    }
}

Long cActivityInfo_Bars_ColumnsTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

// Without an owner this is false, so the pop-up and the list are then disabled.
bool cActivityInfo_Bars_ColumnsTab::Editable() const { return mOwner && !mOwner->IsConsolidationSummary(); }

Long cActivityInfo_Bars_ColumnsTab::Group() const {
    return mFieldGroupPopUp ? mFieldGroupPopUp->GetControlValue() : 0;
}

// The sorter finds the field from group and row. Column starts at 0 and a result of 0 means the
// row stands for no field, which callers must test before asking the owner for one.
UInt cActivityInfo_Bars_ColumnsTab::ColumnOf(const VADIZ::cListViewItem& item) const {
    UInt column = 0;
    mColumnSorter.handleListViewItemGet(Group(), mFieldsList, item, column);
    return column;
}

bool cActivityInfo_Bars_ColumnsTab::HandlePreSetup(VADIZ::cPane* pane, ULong id) {
    switch (id) {
    case kFieldsList:
        // Bound, yet left for the enclosing controllers to see too.
        mFieldsList = dynamic_cast<VADIZ::cListView*>(pane);
        return false;
    case kFieldsCaption:
        mFieldsCaption = dynamic_cast<VADIZ::cStaticText*>(pane);
        return mFieldsCaption != nullptr;
    case kFieldGroupPopUp: {
        mFieldGroupPopUp = dynamic_cast<VADIZ::cPopUpMenu*>(pane);
        // The sorter is filled from the owner, so without one, or with a pane of another class,
        // the pop-up is not claimed.
        if (!mFieldGroupPopUp || !mOwner) return false;
        cVPlnSRpt* model = mOwner->GetSRE() ? mOwner->GetSRE()->VPlnSRpt() : nullptr;
        // The order counts: fields go in first, then the sort, and the group names are built from
        // the sorted set. A null model is passed on when the owner has no SRE.
        mColumnSorter.init();
        for (const auto& [column, field] : mOwner->GetBarFields())
            mColumnSorter.addField(model, field.fileID, field.fieldID);
        mColumnSorter.sort(model);
        std::vector<std::wstring> groups;
        mColumnSorter.buildMenuStrings(groups);
        mFieldGroupPopUp->ClearStrings();
        mFieldGroupPopUp->AddStrings(groups);
        // Selects the first group, so Group() has a choice before the user has clicked.
        mFieldGroupPopUp->SetControlValue(1);
        return true;
    }
    default:
        return false;
    }
}

bool cActivityInfo_Bars_ColumnsTab::HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong) {
    if (!popUp || popUp != mFieldGroupPopUp) return false;
    if (Editable())
        popUp->Enable();
    else
        popUp->Disable();
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong) {
    if (!popUp || popUp != mFieldGroupPopUp) return false;
    // The old rows belong to the group just left. Dropping them to 0 keeps them from being read
    // against the new group; HandleListViewSetup lets the sorter set the list up again for it.
    if (mFieldsList) mFieldsList->SetNumberRows(0, true);
    ValidateHelperParent();
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewSetup(VADIZ::cListView* list, ULong) {
    if (!list || list != mFieldsList) return false;
    mColumnSorter.handleListViewItemSetup(Group(), list);
    if (Editable())
        list->Enable();
    else
        list->Disable();
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewItemGet(VADIZ::cListView* list, ULong,
                                                          VADIZ::cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    // Cleared first, so a row without a field and the action column come out blank.
    item.mText.clear();
    if (column == 0) return true;
    const cActivityInfo::BarField field = mOwner->GetBarField(column);
    if (item.mColumn == 1) {
        item.mText = field.name;
        return true;
    }
    // Column 3 gets no text here, since HandleListViewCustomDrawCell paints it.
    if (item.mColumn != 2) return true;
    const std::wstring value = mOwner->GetBarFieldValue(column);
    switch (field.choiceKind) {
    case cActivityInfo_Bars_ColumnsTab::kChoiceStrings:
        item.mType = VADIZ::cListViewItem::kComboBox;
        item.mStrings.clear();
        // The choices are keyed by their own numbers, while the current value goes in as text and
        // mValue stays 0.
        for (const auto& [n, text] : field.choices) item.mStrings[Long(n)] = text;
        item.mValue = 0;
        item.mText = XML::StringUtilities::CleanseNewline(value);
        break;
    case cActivityInfo_Bars_ColumnsTab::kChoiceDates:
        BarColumnsFillDateCell(item, value);
        break;
    case cActivityInfo_Bars_ColumnsTab::kChoiceTimes:
        BarColumnsFillTimeCell(item, value);
        break;
    default:
        item.mType = VADIZ::cListViewItem::kEdit;
        item.mText = XML::StringUtilities::CleanseNewline(value);
        break;
    }
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewItemSet(VADIZ::cListView* list, ULong,
                                                          VADIZ::cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    // Names and actions cannot be typed over, so a set on them is claimed and dropped.
    if (item.mColumn != 2 || column == 0) return true;
    const cActivityInfo::BarField field = mOwner->GetBarField(column);
    std::wstring text = item.mText;
    cStr out;
    if (field.choiceKind == cActivityInfo_Bars_ColumnsTab::kChoiceDates) {
        text.clear();
        // The text is rebuilt from mValue in the style the cell was filled with (3, 7), not taken
        // from mText. A NilL day leaves it empty, which is what the owner then stores.
        if (item.mValue != NilL)
            text = BarColumnsWide(*cDateTime::DateTime_DateStr_From_DayNum(item.mValue, &out, 3, 7));
    } else if (field.choiceKind == cActivityInfo_Bars_ColumnsTab::kChoiceTimes) {
        text.clear();
        // Narrowed to Int before the test, because the fill put an Int nil into the wider mValue.
        if (Int(item.mValue) != NilI)
            text = BarColumnsWide(*cDateTime::DateTime_TimeStr_From_MinNum(Int(item.mValue), &out, -1));
    }
    mOwner->SetBarFieldValue(column, text);
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong,
                                                                 VADIZ::cCustomListViewItem& cell) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(cell.mItem);
    // The cell is claimed even when there is no field or no context to draw with.
    if (cell.mItem.mColumn == 3 && column != 0 && cell.mContext)
        mOwner->DrawBarAction(*cell.mContext, column, cell.mRect);
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewItemClick(VADIZ::cListView* list, ULong,
                                                            VADIZ::cListViewItem& item) {
    if (!list || list != mFieldsList || !mOwner) return false;
    const UInt column = ColumnOf(item);
    if (item.mColumn == 3 && column != 0) {
        mOwner->DoBarAction(column);
        // An action on one field may change what other rows show, so the whole list is redrawn,
        // from row 1 to the last.
        list->InvalidateRows(1, list->GetRowCount());
    }
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewItemOkToClick(VADIZ::cListView* list, ULong,
                                                                VADIZ::cOkToClick& ok) {
    if (!list || list != mFieldsList || !mOwner) return false;
    if (ok.mColumn == 1) {
        ok.mOk = true;
        return true;
    }
    // The request carries only row and column, so a bare item is made up for ColumnOf to look up.
    VADIZ::cListViewItem item;
    item.mRow = ok.mRow;
    item.mColumn = ok.mColumn;
    const UInt column = ColumnOf(item);
    // A row without a field is claimed with ok.mOk left as it came in.
    if (column == 0) return true;
    const cActivityInfo::BarField field = mOwner->GetBarField(column);
    // Asked for the bar where it stands among its activity's visible bars, so a summary bar's
    // fields are refused as the schedule's cells refuse them.
    Int code = -1;
    // Without a database the code stays -1, which OkToClick takes as not modifiable, so only
    // column 1 can then be clicked.
    if (cVPlnDB* db = mOwner->GetDB()) {
        const Long n = db->VPlnDB_Activity_VisBar_ItemNum(mOwner->GetActivityID(), mOwner->GetBarID());
        code = db->VPlnDB_Fld_Modifiable(field.fileID, field.fieldID, mOwner->GetActivityID(), n);
    }
    ok.mOk = OkToClick(field.kind, code, ok.mColumn);
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewItemOkToSelect(VADIZ::cListView* list, ULong,
                                                                 VADIZ::cOkToSelect&) {
    // Claimed for this page's list, with the request itself left unchanged; row moves below are
    // answered likewise.
    return list && list == mFieldsList;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewRowMove(VADIZ::cListView* list, ULong,
                                                          VADIZ::cDragDropNotify&) {
    return list && list == mFieldsList;
}

bool cActivityInfo_Bars_ColumnsTab::HandleListViewItemGetFastSelectColumn(VADIZ::cListView* list, ULong,
                                                                          Long& column) {
    if (!list || list != mFieldsList) return false;
    // Fast selection goes by the name column, the one OkToClick allows for any field.
    column = 1;
    return true;
}

bool cActivityInfo_Bars_ColumnsTab::HandleStaticTextSetup(VADIZ::cStaticText* text, ULong) {
    return text && text == mFieldsCaption;
}
