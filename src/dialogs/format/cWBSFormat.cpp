/*
 * Edits a duplicate of the schedule view model's outline-code format and installs it on OK if it
 * differs. The control handlers read from and write to this one working copy, mWBSProp: an edit
 * changes it first, then marks the dialog dirty and validates the parent. The list shows one row
 * for each level plus an empty row, and a value entered there adds a level. Levels are removed
 * only from the end, by the button or by the list's delete, both through DeleteLastLevel.
 */
#include "dialogs/format/cWBSFormat.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "document/outline/cWBSProp.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kWBSFormat_Source = "UI/Dialogs/uiWBSFormat";
// Dialog strings: the four sequence kinds, the length pop-up's "no limit", the space separator.
constexpr Long kWBSFormat_SequenceStrings = 2001;
constexpr Long kWBSFormat_NoLimitString = 2010;
constexpr Long kWBSFormat_SpaceString = 2011;
// The length pop-up offers at least this many lengths (more when one stored is longer).
constexpr Long kWBSFormat_ShownLengths = 20;
// The activity field that holds the outline code.
constexpr UInt kWBSFormat_CodeField = 16;

const wchar_t* const kWBSFormat_Separators[cWBSFormat::kNumSeparators] = {L".", L"-", L"+",  L"/", L",", L":",
                                                                          L";", L"~", L"\\", L"|", L" "};

cWBSFormat* sWBSFormat_Shown = nullptr;

}  // namespace

cWBSFormat* cWBSFormat::Shown() { return sWBSFormat_Shown; }

bool cWBSFormat::Show(cSchedSRE* view) {
    if (!view) return false;
    // The dialog shown before is put back at the end, so a nested call does not lose it.
    cWBSFormat* outer = sWBSFormat_Shown;
    bool ok = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kWBSFormat_Source, __LINE__);
        // The unique_ptr holds the dialog until it is attached to the window; the release
        // afterwards leaves it with one owner.
        auto dialog = std::make_unique<cWBSFormat>(window.get(), view);
        window->AttachPaneHelper(dialog.get());
        cWBSFormat* d = dialog.release();
        window->Create();
        sWBSFormat_Shown = d;
        window->Show();
        // The button has to be read here, while the window still exists: it is destroyed at the
        // end of the try block. After an exception ok stays false.
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cWBSFormat::Show - ") + e.what()).c_str());
    }
    sWBSFormat_Shown = outer;
    return ok;
}

cWBSFormat::cWBSFormat(cDialogWindow* window, cSchedSRE* view) : mWindow(window), mView(view) {
    mSchedSRpt = view ? dynamic_cast<cSchedSRpt*>(view->SRE_SRpt()) : nullptr;
    if (!mSchedSRpt || !mSchedSRpt->SchedSRpt_WBSProp())
        throw cZOVException("mSchedSRpt == NULL || mSchedSRpt->mWBSProp is NULL", kWBSFormat_Source,
                            __LINE__);
    // Edits go to this duplicate, so closing without OK leaves the view model's format as it was.
    // It is made after the checks because the destructor does not run when the constructor throws,
    // and a duplicate made earlier would then leak.
    mWBSProp = mSchedSRpt->SchedSRpt_WBSProp()->Duplicate();
    if (!mWBSProp) throw cZOVException("mWBSProp is NULL", kWBSFormat_Source, __LINE__);
}

cWBSFormat::~cWBSFormat() {
    if (sWBSFormat_Shown == this) sWBSFormat_Shown = nullptr;
    DISP_Obj(mWBSProp);
}

std::wstring cWBSFormat::Text(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

std::wstring cWBSFormat::GeneratePreviewString() const {
    std::wstring code;
    // With no levels the sample is the prefix alone.
    const Long levels = mWBSProp ? mWBSProp->Num_WBSPropTblLns() : 0;
    for (Long i = 1; i <= levels; ++i) {
        switch (mWBSProp->Get_Sequence(UInt(i))) {
        case cWBSProp::kSeq_Capitals:
            code += L"A";
            break;
        case cWBSProp::kSeq_Smalls:
            code += L"a";
            break;
        case cWBSProp::kSeq_Roman:
            code += L"I";
            break;
        default:
            code += L"1";
            break;
        }
        // A separator stands only between two levels. With prefix "P", capitals followed by ".",
        // numbers followed by "-" and small letters followed by "/", the sample is "PA.1-a": the
        // last level's "/" is left out.
        if (i < levels) {
            std::wstring separator;
            mWBSProp->Get_Seperator(UInt(i), separator);
            code += separator;
        }
    }
    return (mWBSProp ? mWBSProp->prefix() : std::wstring()) + code;
}

bool cWBSFormat::Equal_WBSPropTbl() const {
    const cWBSProp* stored = mSchedSRpt ? mSchedSRpt->SchedSRpt_WBSProp() : nullptr;
    // When a format is missing, the two are equal only if both are null.
    if (!stored || !mWBSProp) return stored == mWBSProp;
    const Long n = mWBSProp->Num_WBSPropTblLns();
    // The counts are compared before the loop, so that the stored format is not asked for a level
    // it does not have. The last level's separator is compared as well, although the sample does
    // not show it.
    if (stored->Num_WBSPropTblLns() != n) return false;
    for (Long i = 1; i <= n; ++i) {
        const UInt level = UInt(i);
        std::wstring a, b;
        mWBSProp->Get_Seperator(level, a);
        stored->Get_Seperator(level, b);
        if (mWBSProp->Get_Sequence(level) != stored->Get_Sequence(level) ||
            mWBSProp->Get_Length(level) != stored->Get_Length(level) || a != b)
            return false;
    }
    return mWBSProp->prefix() == stored->prefix();
}

Long cWBSFormat::GetSeperatorControlValue_FromChar(const std::wstring& separator) {
    // An entry is the table index plus one, because 0 stands for no value in the list: "-" at
    // index 1 is entry 2, and the space at index 10 is entry 11.
    for (Long k = 0; k < kNumSeparators; ++k)
        if (separator == kWBSFormat_Separators[k]) return k + 1;
    return 1;
}

std::wstring cWBSFormat::GetChar_FromSeperatorControlValue(Long entry) {
    return entry >= 1 && entry <= kNumSeparators ? kWBSFormat_Separators[entry - 1] : L".";
}

bool cWBSFormat::HandleApplyButtonClick() {
    // An unchanged format costs no renumbering and does not mark the document modified.
    if (Equal_WBSPropTbl()) return true;
    // The view model gets a duplicate of its own, because the destructor disposes of the working
    // copy when the dialog goes.
    cWBSProp* installed = mWBSProp->Duplicate();
    if (!installed) return true;
    mSchedSRpt->SchedSRpt_Set_WBSProp(installed);
    // The renumbering has to follow the installation, so that the codes are made with the new
    // format.
    mSchedSRpt->updateWBS();
    // The format is stored with the view model: the document has to be saved again.
    if (cVPlnDB* db = mView->utilDB()) db->DB_Flag_Mod(true, nullptr);
    Long from = 1;
    const Long column = mSchedSRpt->SRpt_FileID_FldID_DisColNum(kActivitiesFile, kWBSFormat_CodeField, &from);
    // Only the column with the outline code is invalidated, and nothing when the lookup gives no
    // column above 0.
    if (column > 0) mView->SRE_Inval_DisColNum(column);
    return true;
}

bool cWBSFormat::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kPrefixEdit) return false;
    mPrefix = edit;
    std::wstring shown;
    edit->GetDescriptor(shown);
    // Set only when it differs, so that typing keeps its place.
    if (shown != mWBSProp->prefix()) edit->SetDescriptor(mWBSProp->prefix());
    return true;
}

bool cWBSFormat::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kPrefixEdit) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    // The working copy is changed before the validation because the setup handlers take their
    // values from it.
    mWBSProp->setPrefix(text);
    SetDirty();
    ValidateHelperParent();
    return true;
}

bool cWBSFormat::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != kGroupBox) return false;
    mGroupBox = box;
    return true;
}

bool cWBSFormat::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kPreviewText) return false;
    mPreview = text;
    text->SetDescriptor(GeneratePreviewString());
    return true;
}

bool cWBSFormat::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kButton) return false;
    mButton = button;
    // The button deletes the last level, so it is off while there is none.
    if (mWBSProp->Num_WBSPropTblLns() < 1)
        button->Disable();
    else
        button->Enable();
    return true;
}

bool cWBSFormat::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kButton) return false;
    DeleteLastLevel(kSequenceColumn);
    return true;
}

bool cWBSFormat::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kLevelList) return false;
    mListView = list;
    // The extra row is where a new level is entered: three levels give four rows.
    const Long rows = mWBSProp->Num_WBSPropTblLns() + 1;
    if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
    list->InvalidateRows(1, rows);
    return true;
}

bool cWBSFormat::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kLevelList) return false;
    const Long levels = mWBSProp->Num_WBSPropTblLns();
    // The item is emptied first, so that a row out of range or an unknown column leaves no earlier
    // texts or value in it.
    item.mStrings.clear();
    item.mText.clear();
    item.mValue = 0;
    if (item.mRow < 1 || item.mRow > levels + 1) return true;
    // The empty last row shows what a new level would be.
    const UInt level = UInt(item.mRow);
    const bool empty = item.mRow > levels;
    switch (item.mColumn) {
    case kLevelColumn:
        item.mText = std::to_wstring(item.mRow);
        return true;
    case kSequenceColumn:
        for (Long k = 0; k < 4; ++k) item.mStrings[k + 1] = Text(kWBSFormat_SequenceStrings + k);
        item.mValue = empty ? 0 : Long(mWBSProp->Get_Sequence(level));
        break;
    case kLengthColumn: {
        // Entry 1 is "no limit" and entry n + 1 is the length n. A stored length of 5 gives 20
        // lengths and the value 6; a length of 25 extends the list to 25 and gives 26. The list
        // stops at 999, so a length of 1200 matches no entry and its value is 0.
        const ULong length = empty ? ULong(MaxL) : mWBSProp->Get_Length(level);
        const bool limited = length != ULong(MaxL);
        const Long most =
            std::max<Long>(kWBSFormat_ShownLengths, limited ? Long(std::min<ULong>(length, 999)) : 0);
        item.mStrings[1] = Text(kWBSFormat_NoLimitString);
        for (Long n = 1; n <= most; ++n) item.mStrings[n + 1] = std::to_wstring(n);
        item.mValue = empty ? 0 : !limited ? 1 : length <= ULong(most) ? Long(length) + 1 : 0;
        break;
    }
    case kSeparatorColumn: {
        // The last entry shows a dialog string, since a bare space would look like an empty entry.
        for (Long k = 0; k < kNumSeparators; ++k)
            item.mStrings[k + 1] =
                k + 1 == kNumSeparators ? Text(kWBSFormat_SpaceString) : kWBSFormat_Separators[k];
        std::wstring separator;
        mWBSProp->Get_Seperator(level, separator);
        item.mValue = empty ? 0 : GetSeperatorControlValue_FromChar(separator);
        break;
    }
    default:
        return true;
    }
    // The value is also the key of the current entry in mStrings, whose keys start at 1. The 0 of
    // the empty row finds nothing there and leaves the text blank.
    if (auto it = item.mStrings.find(item.mValue); it != item.mStrings.end()) item.mText = it->second;
    return true;
}

bool cWBSFormat::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kLevelList) return false;
    const Long levels = mWBSProp->Num_WBSPropTblLns();
    // Only the levels and the one empty row after them take a value.
    if (item.mRow < 1 || item.mRow > levels + 1) return true;
    if (item.mColumn < kSequenceColumn || item.mColumn > kSeparatorColumn) return true;
    // Value 0 is no sequence; it has to be turned away before the next step, which would add a
    // level for it on the empty row.
    if (item.mColumn == kSequenceColumn && item.mValue == 0) return true;
    // A value in the empty row first makes a default level, and the switch then changes one column
    // of it. With three levels, a length set in row 4 adds level 4, which keeps its default
    // sequence and separator.
    if (item.mRow > levels) mWBSProp->Add_Default_WBSPropTblLn();
    const UInt level = UInt(item.mRow);
    switch (item.mColumn) {
    case kSequenceColumn:
        if (item.mValue >= 1 && item.mValue <= 4) mWBSProp->Set_Sequence(level, UInt(item.mValue));
        break;
    case kLengthColumn:
        // This reverses the numbering of HandleListViewItemGet: entry 1 stores MaxL, entry 6
        // stores the length 5, and 0 leaves the length alone.
        if (item.mValue == 1)
            mWBSProp->Set_Length(level, ULong(MaxL));
        else if (item.mValue >= 2)
            mWBSProp->Set_Length(level, ULong(item.mValue - 1));
        break;
    case kSeparatorColumn:
        if (item.mValue >= 1 && item.mValue <= kNumSeparators)
            mWBSProp->Set_Seperator(level, GetChar_FromSeperatorControlValue(item.mValue));
        break;
    default:
        break;
    }
    SetDirty();
    ValidateHelperParent();
    if (list) list->InvalidateRows(1, list->GetRowCount());
    return true;
}

bool cWBSFormat::HandleListViewItemDelete(cListView*, ULong id, cListViewItem& item) {
    if (id != kLevelList) return false;
    // The item's row plays no part: the last level goes whichever row is meant. Only the column is
    // used, to place the selection afterwards.
    DeleteLastLevel(item.mColumn >= 1 ? item.mColumn : kSequenceColumn);
    return true;
}

void cWBSFormat::DeleteLastLevel(Long column) {
    const Long levels = mWBSProp->Num_WBSPropTblLns();
    if (levels < 1) return;
    mWBSProp->Del_WBSPropTblLn(UInt(levels));
    SetDirty();
    if (mListView) {
        // The variable levels still holds the count from before the deletion, which now equals the
        // remaining levels plus the empty row. After deleting from three levels, two are left and
        // row 3 is the empty one, so it is also the row to select.
        mListView->SetNumberRows(levels, true);
        mListView->ClearSelection();
        mListView->SetItemSelection(levels, column, true, true);
    }
    ValidateHelperParent();
}
