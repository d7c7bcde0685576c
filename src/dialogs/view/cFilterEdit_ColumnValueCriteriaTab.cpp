/*
 * Runs the column-value criteria page: it shows the filter's lines as a six-column list, writes
 * cell edits, clicks and button presses straight into the filter, and checks the lines in Apply.
 * The constructor settles which fields can be offered, and the vectors it fills then translate
 * between pop-up entries and positions in the field table. Handlers that change a line end in
 * Revalidate, which reruns the setup handlers so that the row count, the buttons and the
 * value-source pop-up follow the filter. The controls have to be bound by HandlePreSetup first;
 * ThrowIfNullControl reports one that was not.
 */
#include <stdexcept>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "database/objfield/cURLFld.h"
#include "dialogs/view/FilterEditSupport.h"
#include "dialogs/view/cFilterEdit.h"
#include "document/cVPlnDB.h"
#include "document/field/cCalcNumberFlds.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/text/cChoicLst.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

constexpr const char* kColumnsBind = "cFilterEdit::cColumnValueCriteriaTab::HandlePreSetup: ";
constexpr const char* kColumnsCtor = "cFilterEdit::cColumnValueCriteriaTab::cColumnValueCriteriaTab: ";
// Comparers are numbered 1-9, and 0 on a line means that none has been chosen yet.
constexpr Long kFilterColComparers = 9;
// Built-in values have the codes 1-4. The same count is the offset of the codes for fields, so
// changing it shifts those as well.
constexpr Int kFilterColFunctions = 4;
// The bars' resources field: its choices are the document's resources, rebuilt when shown.
constexpr UInt kFilterColResourcesFile = 1, kFilterColResourcesField = 21;
constexpr Long kFilterColStatusTexts = 678;
// Statuses are numbered 1-6, and text n of the collection belongs to status n.
constexpr Long kFilterColStatusCount = 6;

// Receives the data of one line of the field-position table through a bare pointer, so the order
// and size of the members must match what the table stores.
struct rFilterColFieldPos {
    UInt file = 0;
    UInt field = 0;
};

std::wstring FilterColWide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

}  // namespace

// Rejects null arguments before using them. The casts leave at most one of mSchedFilter and
// mRsrcFilter set, the schedule type being tried first.
cFilterEdit::cColumnValueCriteriaTab::cColumnValueCriteriaTab(cFilterEdit* editor, cDialogWindow* window,
                                                              cVPlnSRpt* viewModel, cVPlnFilter* filter)
    : mEditor(editor), mWindow(window), mViewModel(viewModel), mFilter(filter) {
    if (!window)
        throw std::invalid_argument(std::string(kColumnsCtor) +
                                    "cDialogWindow *aDialogWindow  param is NULL");
    if (!viewModel)
        throw std::invalid_argument(std::string(kColumnsCtor) + "cVPlnSRpt *aVPlnSRpt  param is NULL");
    if (!filter)
        throw std::invalid_argument(std::string(kColumnsCtor) + "cVPlnFilter *aVPlnFilter  param is NULL");
    mDB = viewModel->VPlnDB();
    if (!mDB)
        throw cZOVException(
            (std::string(kColumnsCtor) + "cVPlnDB inited from a cSchedFilter param is NULL").c_str(),
            kFilterEditSource, __LINE__);
    mSchedFilter = dynamic_cast<cSchedFilter*>(filter);
    mRsrcFilter = mSchedFilter ? nullptr : dynamic_cast<cRsrcFilter*>(filter);
    // Kept for the life of the page, because mShownPositions and the value-source codes are
    // positions in this very table.
    mFieldPosTable = ZOV::RetainPointer<cVLT>::Adopt(viewModel->VPlnSRpt_Build_User_FldPosTbl(false, true));
    if (!mFieldPosTable)
        throw cZOVException(
            "cFilterEdit::cColumnValueCriteriaTab::cColumnValueCriteriaTab:: cVLT mFieldPosTable "
            "inited from a cSchedFilter param is NULL",
            kFilterEditSource, __LINE__);
    // A null field passes the hyperlink test, so a missing field stays in mEligible but gets no
    // pop-up entry. If position 2 is a hyperlink and position 3 is missing among four, mEligible
    // is {1, 3, 4} and mShownPositions is {1, 4}. mShownNames grows in step with mShownPositions,
    // so one index serves both.
    for (Long p = 1; p <= mFieldPosTable->mNumLines; ++p) {
        UInt file = 0, field = 0;
        FieldAt(p, file, field);
        cFld* f = mDB->DB_Fld(file, field);
        if (dynamic_cast<cURLFld*>(f)) continue;
        mEligible.push_back(p);
        if (!f) continue;
        mShownPositions.push_back(p);
        cStr name;
        f->Fld_Cpy_Name(&name);
        mShownNames.push_back(FilterColWide(name));
    }
}

// Defined here because the header only forward-declares cVLT, the type mFieldPosTable points to,
// while this file includes its full definition.
cFilterEdit::cColumnValueCriteriaTab::~cColumnValueCriteriaTab() = default;

// Positions count from 1. The outputs are zeroed before the range check, so callers that ignore
// the result get (0, 0), the pair that stands for no field.
bool cFilterEdit::cColumnValueCriteriaTab::FieldAt(Long position, UInt& file, UInt& field) const {
    rFilterColFieldPos pos;
    file = field = 0;
    if (!mFieldPosTable || position < 1 || position > mFieldPosTable->mNumLines) return false;
    mFieldPosTable->Get_LData(position, &pos);
    file = pos.file;
    field = pos.field;
    return true;
}

std::wstring cFilterEdit::cColumnValueCriteriaTab::DialogString(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

// Ties each control to its member by id. A control added to the page needs a case here and an
// entry in ThrowIfNullControl; for ids of other pages the answer is false.
bool cFilterEdit::cColumnValueCriteriaTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kInsert:
        FilterEdit_Bind(mInsert_1068PushButton, pane, kColumnsBind, "mInsert_1068PushButton");
        return true;
    case kList:
        FilterEdit_Bind(mFilter_1069ListView, pane, kColumnsBind, "mFilter_1069ListView");
        return true;
    case kValueSource:
        FilterEdit_Bind(mFields_1079PopUpMenu, pane, kColumnsBind, "mFields_1079PopUpMenu");
        return true;
    case kDelete:
        FilterEdit_Bind(mDelete_1080PushButton, pane, kColumnsBind, "mDelete_1080PushButton");
        return true;
    case kClear:
        FilterEdit_Bind(mClear_1081PushButton, pane, kColumnsBind, "mClear_1081PushButton");
        return true;
    case kOptionsGroupBox:
        FilterEdit_Bind(mOptions_1087GroupBox, pane, kColumnsBind, "mOptions_1087GroupBox");
        return true;
    default:
        return false;
    }
}

// Meant for after binding: it throws at the first member still null, in the order listed, with the
// member's name in the message.
void cFilterEdit::cColumnValueCriteriaTab::ThrowIfNullControl() const {
    const std::pair<const void*, const char*> controls[] = {
        {mInsert_1068PushButton, "mInsert_1068PushButton"},
        {mFilter_1069ListView, "mFilter_1069ListView"},
        {mFields_1079PopUpMenu, "mFields_1079PopUpMenu"},
        {mDelete_1080PushButton, "mDelete_1080PushButton"},
        {mClear_1081PushButton, "mClear_1081PushButton"},
        {mOptions_1087GroupBox, "mOptions_1087GroupBox"},
    };
    for (const auto& [control, name] : controls)
        if (!control)
            throw cZOVException((std::string(kColumnsBind) + name + " control is NULL").c_str(),
                                kFilterEditSource, __LINE__);
}

// Setup handlers that change the selection send clicks and selection changes, which ask for
// setup again: those asks are folded into one more pass of the broadcast that is running.
void cFilterEdit::cColumnValueCriteriaTab::Revalidate() {
    // A call made from inside the running broadcast only leaves a note and returns, so the
    // broadcast is never entered recursively.
    if (mValidating) {
        mRevalidate = true;
        return;
    }
    mValidating = true;
    // Four passes at most, so that handlers which keep asking for another one cannot loop for
    // ever. The flag is cleared before the broadcast, so only requests made during that pass lead
    // to the next.
    for (int pass = 0; pass < 4; ++pass) {
        mRevalidate = false;
        ValidateHelperParent();
        if (!mRevalidate) break;
    }
    mValidating = false;
}

// Gives row and column 0 when nothing is selected. The row may also be the blank one below the
// lines, so callers compare it with the line count before they use it as a line number.
bool cFilterEdit::cColumnValueCriteriaTab::Selected(Long& row, Long& column) const {
    row = column = 0;
    cListViewItem item;
    if (!mFilter_1069ListView || !mFilter_1069ListView->HasSelections() ||
        !mFilter_1069ListView->GetSelectedItem(item))
        return false;
    row = item.mRow;
    column = item.mColumn;
    return true;
}

// Does nothing before the list is bound or for a row below 1.
void cFilterEdit::cColumnValueCriteriaTab::Redraw(Long row) const {
    if (mFilter_1069ListView && row >= 1) mFilter_1069ListView->InvalidateRows(row, row);
}

// Entry 1 is the "no field" text, so the field at index k is entry k + 2: the third shown field
// has k = 2 and entry 4. A line whose field is missing or is a hyperlink also gives 1, which
// affects only what is displayed; the line keeps its ids.
Long cFilterEdit::cColumnValueCriteriaTab::FieldEntry(Long line) const {
    const UInt file = mFilter->VPlnFilter_Get_FileID(line), field = mFilter->VPlnFilter_Get_FldID(line);
    if (file == 0 && field == 0) return 1;
    for (size_t k = 0; k < mShownPositions.size(); ++k) {
        UInt f = 0, d = 0;
        FieldAt(mShownPositions[k], f, d);
        if (f == file && d == field) return Long(k) + 2;
    }
    return 1;
}

// Three lines give four rows, the last being the blank one where a new line is begun. With nothing
// selected, the field cell of that row is chosen, since the field column is the one
// HandleListViewItemOkToSelect never refuses.
bool cFilterEdit::cColumnValueCriteriaTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList) return false;
    const Long lines = mFilter->VPlnFilter_NumLines();
    if (list->GetRowCount() != lines + 1) list->SetNumberRows(lines + 1, true);
    // Not while a selection is being changed: the list clears its cells before it selects the new one.
    if (!list->HasSelections() && !mSelectionChanging)
        list->SetItemSelection(lines + 1, kFieldColumn, true, false);
    return true;
}

// Describes one cell from the filter's current state. The blank row has no line behind it: its
// field and comparer cells are still pop-ups, with entry 1 and no entry chosen, and its other
// cells are empty static text.
bool cFilterEdit::cColumnValueCriteriaTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kList) return false;
    const Long r = item.mRow;
    const bool hasLine = r >= 1 && r <= mFilter->VPlnFilter_NumLines();
    item.mStrings.clear();
    item.mText.clear();
    item.mValue = 0;
    switch (item.mColumn) {
    case kOpenColumn:
        item.mType = cListViewItem::kStatic;
        if (hasLine && mFilter->VPlnFilter_OpenParen(r)) item.mText = DialogString(kOpenParen);
        return true;
    case kCloseColumn:
        item.mType = cListViewItem::kStatic;
        if (hasLine && mFilter->VPlnFilter_CloseParen(r)) item.mText = DialogString(kCloseParen);
        return true;
    case kLinkerColumn: {
        item.mType = cListViewItem::kStatic;
        const Int linker = hasLine ? mFilter->VPlnFilter_Get_Linker(r) : 0;
        if (linker == kFltr_And) item.mText = DialogString(kAnd);
        if (linker == kFltr_Or) item.mText = DialogString(kOr);
        return true;
    }
    case kFieldColumn:
        item.mType = cListViewItem::kPopupMenu;
        // The order has to match mShownPositions, because HandleListViewItemSet turns the entry
        // number back into a position through that vector.
        item.mStrings[1] = DialogString(kNoField);
        for (size_t k = 0; k < mShownNames.size(); ++k) item.mStrings[Long(k) + 2] = mShownNames[k];
        item.mValue = hasLine ? FieldEntry(r) : 1;
        return true;
    case kComparerColumn:
        item.mType = cListViewItem::kPopupMenu;
        for (Long n = 1; n <= kFilterColComparers; ++n)
            item.mStrings[n] = DialogString(kComparerTexts + n - 1);
        // Entry numbers are the comparer codes themselves, so no conversion is needed in either
        // direction; 0 leaves the pop-up without a choice.
        item.mValue = hasLine ? Long(mFilter->VPlnFilter_Get_Comparer(r)) : 0;
        return true;
    case kValueColumn:
        break;
    default:
        return true;
    }
    if (!hasLine) {
        item.mType = cListViewItem::kStatic;
        return true;
    }
    // Read before the type is looked at: the pop-up cases below compare their entries with this
    // text to find the chosen one.
    cStr key;
    mFilter->VPlnFilter_Get_Key_Str(r, key);
    item.mText = FilterColWide(key);
    const UInt file = mFilter->VPlnFilter_Get_FileID(r), fieldId = mFilter->VPlnFilter_Get_FldID(r);
    cFld* field = mDB->DB_Fld(file, fieldId);
    auto editable = [&](bool allowEmpty) {
        item.mType = cListViewItem::kEdit;
        item.mFormatChecker.mType = cFormatChecker::kAlpha;
        item.mFormatChecker.mAllowEmpty = allowEmpty;
    };
    // The data type of the line's field decides the editor: text and numbers are typed unless the
    // field has a drop-down of choices or is the status field, while 7 is a date and 8 a time.
    switch (mFilter->VPlnFilter_Get_DataType(r)) {
    case 1:
    case 6: {
        // Only the rebuilding matters here. The returned list is disposed of at once, and the
        // choices are read from the field's own manager, so this has to come before that manager
        // is asked for.
        if (field && file == kFilterColResourcesFile && fieldId == kFilterColResourcesField)
            if (cChoicLst* made = mDB->DB_Build_ChoicLst(0, file, fieldId, nullptr)) DISP_Obj(made);
        cFldChoicLMgr* choices = field ? field->Fld_ChoicLMgr() : nullptr;
        if (choices && choices->FldChoicLMgr_Kind() == cFldChoicLMgr::kDropDown) {
            item.mType = cListViewItem::kPopupMenu;
            const Long count = choices->FldChoicLMgr_NumChoices(false);
            // A value of 0 means no match so far, so the first of two equal choices wins. A key
            // that is none of the choices leaves 0.
            for (Long n = 1; n <= count; ++n) {
                cStr text;
                choices->FldChoicLMgr_Get_Str(&text, Int(n));
                item.mStrings[n] = FilterColWide(text);
                // The key's own choice is shown chosen.
                if (item.mValue == 0 && item.mStrings[n] == item.mText && !item.mText.empty())
                    item.mValue = n;
            }
        } else {
            editable(true);
        }
        return true;
    }
    case 2:
    case 3:
    case 4:
    case 5:
        if (file == cVPlnFilter::kStatusFile && fieldId == cVPlnFilter::kStatusField) {
            item.mType = cListViewItem::kPopupMenu;
            // The key may hold the status text or its number, so both are compared: the key "3"
            // selects entry 3. HandleListViewItemSet stores the number for a status it recognises.
            for (Long n = 1; n <= kFilterColStatusCount; ++n) {
                item.mStrings[n] = FilterColWide(cStr(kFilterColStatusTexts, n, cStr::kXMLStrings));
                if (item.mValue == 0 && !item.mText.empty() &&
                    (item.mStrings[n] == item.mText || std::to_wstring(n) == item.mText))
                    item.mValue = n;
            }
        } else {
            editable(true);
        }
        return true;
    case 7:
        item.mType = cListViewItem::kDate;
        item.mFormatChecker.mType = cFormatChecker::kDate;
        item.mFormatChecker.mAllowEmpty = true;
        // A key that is empty or begins with a bracket gives no date to start from, so the editor
        // is handed today's day number. The time case does the same with the current minute.
        if (item.mText.empty() || item.mText[0] == L'[') item.mValue = cDateTime::DateTime_Cur_Moment().day;
        return true;
    case 8:
        item.mType = cListViewItem::kTime;
        item.mFormatChecker.mType = cFormatChecker::kTime;
        if (item.mText.empty() || item.mText[0] == L'[')
            item.mValue = cDateTime::DateTime_Cur_Moment().minute;
        return true;
    default:
        W_Bug("cFilterEdit::cColumnValueCriteriaTab::HandleListViewItemGet: unhandled data type");
        return true;
    }
}

// Writes an edited cell into the filter. Values that are out of range are ignored, but the setup
// handlers still run afterwards.
bool cFilterEdit::cColumnValueCriteriaTab::HandleListViewItemSet(cListView*, ULong id, cListViewItem& item) {
    if (id != kList) return false;
    const Long r = item.mRow;
    const bool hasLine = r >= 1 && r <= mFilter->VPlnFilter_NumLines();
    switch (item.mColumn) {
    case kFieldColumn: {
        // The entry number is turned back by subtracting 2, the reverse of FieldEntry. Choosing
        // entry 1 writes nothing, so the line keeps the field it had.
        const Long v = item.mValue;
        // The entries are the fields shown, not every eligible position: a missing field has none.
        if (v >= 2 && size_t(v - 2) < mShownPositions.size()) {
            UInt file = 0, field = 0;
            FieldAt(mShownPositions[size_t(v - 2)], file, field);
            const Long line = hasLine ? r : mFilter->VPlnFilter_NumLines() + 1;
            mFilter->VPlnFilter_Set_FileID_FldID(line, file, field);
            Redraw(r);
            cStr key;
            // The old key may not suit the new field, so the line gets a fresh one: a formatted
            // zero for type 2, "0" for types 3 to 6, otherwise an empty key. The field has to be
            // set first, because the type is read from the line.
            switch (mFilter->VPlnFilter_Get_DataType(line)) {
            case 2:
                cNumLib::NumLib_NumStr_From_Double(0, &key, true, cNumLib::NumLib_NumDispFormat(2), nullptr,
                                                   nullptr, false);
                break;
            case 3:
            case 4:
            case 5:
            case 6:
                key.Str_Cpy("0");
                break;
            default:
                break;
            }
            mFilter->VPlnFilter_Enter_Key_Value(line, key);
        }
        break;
    }
    case kComparerColumn:
        if (hasLine && item.mValue >= 1 && item.mValue <= kFilterColComparers)
            mFilter->VPlnFilter_Set_Comparer(r, Int(item.mValue));
        break;
    case kValueColumn: {
        if (!hasLine) break;
        const UInt file = mFilter->VPlnFilter_Get_FileID(r), fieldId = mFilter->VPlnFilter_Get_FldID(r);
        cFld* field = mDB->DB_Fld(file, fieldId);
        std::wstring typed = item.mText;
        // A pop-up cell reports an entry number, so the text to store is looked up among its
        // strings. If the number has no string, the cell's text is used.
        if (item.mType == cListViewItem::kPopupMenu) {
            if (auto it = item.mStrings.find(item.mValue); it != item.mStrings.end()) typed = it->second;
        }
        cStr text;
        // A recognised status text is stored as its number: the fourth status becomes "4", which
        // HandleListViewItemGet shows as entry 4 again. Text that is no status is stored as typed.
        if (file == cVPlnFilter::kStatusFile && fieldId == cVPlnFilter::kStatusField &&
            dynamic_cast<cStatusCalcFld*>(field)) {
            cStr entered;
            entered.Str_Cpy(typed);
            const Int status = cStatusCalcFld::getTaskStatusEnum(entered);
            if (status >= 1 && status <= kFilterColStatusCount)
                text.Str_Cpy(std::to_wstring(status));
            else
                text = entered;
        } else {
            switch (mFilter->VPlnFilter_Get_DataType(r)) {
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
                text.Str_Cpy(typed);
                break;
            case 7:
                // The day number in mValue is what gets formatted; the text only tells whether the
                // cell was emptied, in which case the key stays empty.
                if (!typed.empty()) cDateTime::DateTime_DateStr_From_DayNum(item.mValue, &text, 3, 7);
                break;
            case 8:
                // Only the low 16 bits are taken as the minute number, so 66046 (65536 + 510) is
                // read as 510, or 8:30. An emptied cell again gives an empty key.
                if (!typed.empty())
                    cDateTime::DateTime_TimeStr_From_MinNum(Int(item.mValue & 0xFFFF), &text, -1);
                break;
            default:
                W_Bug("cFilterEdit::cColumnValueCriteriaTab::HandleListViewItemSet: unhandled data type");
                break;
            }
        }
        mFilter->VPlnFilter_Enter_Key_Value(r, text);
        break;
    }
    default:
        break;
    }
    // If the edit added a line, this pass lets HandleListViewSetup append a new blank row below
    // it.
    Revalidate();
    return true;
}

// Toggles parentheses and steps the linker; the other columns are changed through
// HandleListViewItemSet. A click on the blank row changes no line and only reruns the setup
// handlers.
bool cFilterEdit::cColumnValueCriteriaTab::HandleListViewItemClick(cListView*, ULong id,
                                                                   cListViewItem& item) {
    if (id != kList) return false;
    const Long r = item.mRow;
    const bool hasLine = r >= 1 && r <= mFilter->VPlnFilter_NumLines();
    if (hasLine) {
        switch (item.mColumn) {
        case kOpenColumn:
            mFilter->VPlnFilter_Set_OpenParen(r, !mFilter->VPlnFilter_OpenParen(r));
            Redraw(r);
            break;
        case kCloseColumn:
            mFilter->VPlnFilter_Set_CloseParen(r, !mFilter->VPlnFilter_CloseParen(r));
            Redraw(r);
            break;
        case kLinkerColumn:
            // Steps through 0, 1 and 2, where 0 is no linker: from 2, (2 + 1) % 3 is 0 again.
            mFilter->VPlnFilter_Set_Linker(r, Int((mFilter->VPlnFilter_Get_Linker(r) + 1) % 3));
            Redraw(r);
            break;
        default:
            break;
        }
    }
    if (item.mColumn >= kOpenColumn && item.mColumn <= kLinkerColumn) Revalidate();
    return true;
}

// The flag keeps HandleListViewSetup from selecting the blank row while the list is briefly
// without a selection. Only the outermost call clears it, so a nested notification cannot end that
// protection too early.
bool cFilterEdit::cColumnValueCriteriaTab::HandleListViewItemSelectionChanged(cListView*, ULong id) {
    if (id != kList) return false;
    const bool outer = !mSelectionChanging;
    mSelectionChanging = true;
    Revalidate();
    if (outer) mSelectionChanging = false;
    return true;
}

// Until a line tests a field, only its field cell can be selected. The field therefore comes
// first, and with it the data type on which the value cell depends.
bool cFilterEdit::cColumnValueCriteriaTab::HandleListViewItemOkToSelect(cListView*, ULong id,
                                                                        cOkToSelect& ok) {
    if (id != kList) return false;
    if (ok.mColumn == kFieldColumn) return true;
    const bool testsField =
        mFilter->VPlnFilter_Get_FileID(ok.mRow) != 0 || mFilter->VPlnFilter_Get_FldID(ok.mRow) != 0;
    if (!testsField) ok.mOk = false;
    return true;
}

// The lines keep their order: only Insert, Delete and Clear change it.
bool cFilterEdit::cColumnValueCriteriaTab::HandleListViewRowMove(cListView*, ULong id, cDragDropNotify&) {
    return id == kList;
}

// With three lines, Insert and Delete are disabled while row 4, the blank one, is selected. They
// stay enabled without a selection: Insert then appends a line and Delete does nothing.
bool cFilterEdit::cColumnValueCriteriaTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    Long row = 0, column = 0;
    const bool selected = Selected(row, column);
    const Long lines = mFilter->VPlnFilter_NumLines();
    switch (id) {
    case kInsert:
    case kDelete:
        FilterEdit_EnableIf(button, !selected || row != lines + 1);
        return true;
    case kClear:
        FilterEdit_EnableIf(button, lines > 0);
        return true;
    default:
        return false;
    }
}

bool cFilterEdit::cColumnValueCriteriaTab::HandlePushButtonClick(cPushButton*, ULong id) {
    Long row = 0, column = 0;
    const bool selected = Selected(row, column);
    cFltrLinesTbl* lines = mFilter->VPlnFilter_Lines();
    switch (id) {
    case kInsert: {
        // A new line starts with the first shown field, so nothing can be inserted when no field
        // is shown.
        if (mShownPositions.empty() || !lines) break;
        UInt file = 0, field = 0;
        FieldAt(mShownPositions.front(), file, field);
        if (selected && row >= 1 && row <= lines->mNumLines) {
            // The new line starts empty: the shifted copy of the old one must not share its key.
            lines->Ins_Line(row);
            rFilterTL blank;
            // The blank has to be stored before the field is set, or it would overwrite the ids
            // just written.
            lines->Put_LDataPtr(row, &blank);
            mFilter->VPlnFilter_Set_FileID_FldID(row, file, field);
        } else {
            mFilter->VPlnFilter_Set_FileID_FldID(lines->mNumLines + 1, file, field);
        }
        break;
    }
    case kDelete:
        if (selected && lines && row >= 1 && row <= lines->mNumLines) lines->FltrLinesTbl_Del_TL(row);
        break;
    case kClear:
        if (lines) lines->FltrLinesTbl_Del_All_TL();
        Redraw(1);
        break;
    default:
        return false;
    }
    // The whole list is redrawn, because inserting or deleting shifts the rows below as well.
    if (mFilter_1069ListView) mFilter_1069ListView->Invalidate();
    Revalidate();
    return true;
}

// Enabled only while a value cell is selected, the one column the value-source pop-up works on.
bool cFilterEdit::cColumnValueCriteriaTab::HandleGroupBoxSetup(cGroupBox* group, ULong id) {
    if (id != kOptionsGroupBox) return false;
    Long row = 0, column = 0;
    FilterEdit_EnableIf(group, Selected(row, column) && column == kValueColumn);
    return true;
}

// Rebuilds the pop-up for the selected line, since the sources on offer depend on its data type. A
// disabled pop-up keeps the codes of an earlier line, which is why HandlePopUpMenuClick checks the
// selection again.
bool cFilterEdit::cColumnValueCriteriaTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kValueSource) return false;
    Long row = 0, column = 0;
    const bool valueCell = Selected(row, column) && column == kValueColumn;
    if (!valueCell || row > mFilter->VPlnFilter_NumLines()) {
        popup->Disable();
        return true;
    }
    mValueSourceCodes.clear();
    // Entry 1, the typed value, has no code, so entry v belongs to index v - 2 of
    // mValueSourceCodes. If built-in value 2 and the field at position 9 fit, the codes are {2,
    // 13} behind entries 2 and 3.
    std::vector<std::wstring> entries{DialogString(kTypedValue)};
    const Int type = mFilter->VPlnFilter_Get_DataType(row);
    for (Int n = 1; n <= kFilterColFunctions; ++n) {
        if (cVPlnDB::VPlnDB_Function_DataType(n) != type) continue;
        entries.push_back(DialogString(kFunctionNameBase + n));
        mValueSourceCodes.push_back(n);
    }
    const UInt ownFile = mFilter->VPlnFilter_Get_FileID(row), ownField = mFilter->VPlnFilter_Get_FldID(row);
    for (size_t k = 0; k < mShownPositions.size(); ++k) {
        UInt file = 0, field = 0;
        FieldAt(mShownPositions[k], file, field);
        // The line's own field is left out, as comparing it with itself would test nothing.
        if (file == ownFile && field == ownField) continue;
        cFld* f = mDB->DB_Fld(file, field);
        if (!f || f->FieldDataType() != type) continue;
        cStr name;
        name.Str_Cpy(mShownNames[k]);
        name.Str_Bracket();
        entries.push_back(FilterColWide(name));
        // Codes up to 4 are built-in values and higher ones are fields: position 1 becomes code 5.
        // VPlnFilter_Enter_New_ValToVal_Key receives this code, so the offset must stay in step
        // with it.
        mValueSourceCodes.push_back(mShownPositions[k] + kFilterColFunctions);
    }
    popup->ClearStrings();
    popup->AddStrings(entries);
    // Goes back to the typed-value entry on every setup, so the pop-up serves to pick a source and
    // does not show where the present key came from.
    popup->SetControlValue(1);
    // With the typed-value entry alone there is nothing to choose.
    FilterEdit_EnableIf(popup, entries.size() > 1);
    return true;
}

bool cFilterEdit::cColumnValueCriteriaTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kValueSource) return false;
    Long row = 0, column = 0;
    const Long v = popup->GetControlValue();
    // Entry 1 leaves the key as it is. The upper bound and the selection test keep an outdated
    // pop-up from indexing past the codes or writing to the blank row.
    if (v < 2 || size_t(v - 2) >= mValueSourceCodes.size() || !Selected(row, column) ||
        column != kValueColumn || row > mFilter->VPlnFilter_NumLines())
        return true;
    mFilter->VPlnFilter_Enter_New_ValToVal_Key(row, mValueSourceCodes[size_t(v - 2)]);
    Redraw(row);
    Revalidate();
    return true;
}

// Walks the lines once from top to bottom and accepts a filter without lines. A wrong line ends
// the walk, while a missing linker lets it go on; either way the same message appears and no line
// is removed.
bool cFilterEdit::cColumnValueCriteriaTab::Apply() {
    cFltrLinesTbl* lines = mFilter->VPlnFilter_Lines();
    const Long n = lines ? lines->mNumLines : 0;
    if (n == 0) return true;
    auto testsField = [&](Long i) {
        const rFilterTL* l = lines->FltrLinesTbl_TL(i);
        return l && (l->mFileID != 0 || l->mFldID != 0);
    };
    // One flag is enough because parentheses do not nest: a second opening before a closing is
    // wrong, and so is a closing with nothing open. A line may open and close its own pair, since
    // the opening is handled first.
    bool open = false, error = false, wrong = false;
    for (Long i = 1; i <= n && !wrong; ++i) {
        rFilterTL* line = lines->FltrLinesTbl_TL(i);
        const bool field = testsField(i);
        if (line->mKeySize == kFltr_EmptyKey) {
            wrong = true;
        } else if (line->mOpenParen && open) {
            wrong = true;
        } else {
            if (line->mOpenParen) open = true;
            if (field && line->mComparer == 0) {
                wrong = true;
            } else if (line->mCloseParen && !open) {
                wrong = true;
            } else if (line->mCloseParen) {
                open = false;
            }
        }
        if (wrong) break;
        if (field && line->mLinker == 0)
            for (Long j = i + 1; j <= n; ++j)
                if (testsField(j)) {
                    error = true;
                    break;
                }
        // After the last line, a parenthesis still open makes the criteria wrong. Otherwise that
        // line's linker is cleared, as no line follows for it to join.
        if (i == n) {
            if (open)
                wrong = true;
            else
                line->mLinker = 0;
        }
    }
    if (!wrong && !error) {
        for (Long i = n; i >= 1; --i)
            if (lines->FltrLinesTbl_TL(i)->mFileID == 0) lines->FltrLinesTbl_Del_TL(i);
        return true;
    }
    cStr text;
    text.Str_Cpy(DialogString(kBadLines));
    cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
    return false;
}
