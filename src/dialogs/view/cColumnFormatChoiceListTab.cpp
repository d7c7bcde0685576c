/*
 * Edits a private copy of the field's choice list and puts it into the field only in Apply. The
 * constructor duplicates the field's list or starts an empty one; the click, edit, move and insert
 * handlers change that copy and set mModified. The setup handlers derive what is visible, enabled
 * and checked from the copy, and Refresh requests validation after a change that affects other
 * controls. mHasChoiceList is kept apart from the copy, so the copy exists even while the field is
 * to have no list.
 */
#include "dialogs/view/cColumnFormatChoiceListTab.h"

#include <unordered_map>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFixedFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "dialogs/view/cColumnFormat.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cPushButton.h"
#include "ui/except/cKeys.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

constexpr const char* kChoiceTab_Source = "UI/Dialogs/uiColumnFormat";
constexpr Int kChoiceTab_Texts = 3, kChoiceTab_Dates = 5, kChoiceTab_Times = 6;
constexpr Long kChoiceTab_Checked = 2, kChoiceTab_Unchecked = 8;

void ChoiceTab_ShowIf(cPane* pane, bool shown) {
    if (!pane) return;
    if (shown)
        pane->Show();
    else
        pane->Hide();
}
void ChoiceTab_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

std::wstring ChoiceTab_Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

}  // namespace

// mChoicLMgr is created in either case, so the handlers can use it without a null test. Whether it
// counts is told by mHasChoiceList, which starts true only if the field has a list already.
cColumnFormatChoiceListTab::cColumnFormatChoiceListTab(cColumnFormat* owner) : mOwner(owner) {
    cFld* fld = owner ? owner->Field() : nullptr;
    cFldChoicLMgr* own = fld ? fld->Fld_ChoicLMgr() : nullptr;
    mChoicLMgr = new cFldChoicLMgr;
    if (own) {
        own->FldChoicLMgr_Duplicate(mChoicLMgr);
        mHasChoiceList = true;
    } else {
        mChoicLMgr->FldChoicLMgr_Set_Kind(kChoiceTab_Texts);
    }
}

cColumnFormatChoiceListTab::~cColumnFormatChoiceListTab() {
    if (mChoicLMgr) mChoicLMgr->release();
}

// Only a list of texts has rows, buttons and options to show; the date and time kinds need none,
// so most controls depend on this test.
bool cColumnFormatChoiceListTab::TextList() const {
    return mHasChoiceList && mChoicLMgr->FldChoicLMgr_Kind() == kChoiceTab_Texts;
}

bool cColumnFormatChoiceListTab::Editable() const { return !mOwner->IsNonEditableFiled(true); }

void cColumnFormatChoiceListTab::Refresh() {
    if (mHelperParent) ValidateHelperParent();
}

// Appending a typed value to the list makes sense only for an editable field of data kind 1. Type
// 19 also maps to kind 1 and is therefore excluded by name.
bool cColumnFormatChoiceListTab::ShowValueAppendedAsList() const {
    return Editable() && mOwner->mFieldType != 19 && mOwner->DataType_From_FldType() == 1;
}

bool cColumnFormatChoiceListTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kKindGroup) return false;
    Long value = kNoListRadio;
    if (mHasChoiceList) {
        const Int kind = mChoicLMgr->FldChoicLMgr_Kind();
        // A kind other than dates or times is shown as texts.
        value = kind == kChoiceTab_Dates ? kDatesRadio : kind == kChoiceTab_Times ? kTimesRadio : kTextsRadio;
    }
    group->SetControlValue(value);
    ChoiceTab_Enable(group, Editable() && mOwner->mFieldType != 19);
    return true;
}

bool cColumnFormatChoiceListTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kKindGroup) return false;
    const Long value = group->GetControlValue();
    mModified = true;
    // Choosing no list leaves the texts in the copy, so choosing texts again before OK brings them
    // back. Only Apply acts on the cleared flag.
    mHasChoiceList = value != kNoListRadio;
    if (value == kTextsRadio) mChoicLMgr->FldChoicLMgr_Set_Kind(kChoiceTab_Texts);
    if (value == kDatesRadio) mChoicLMgr->FldChoicLMgr_Set_Kind(kChoiceTab_Dates);
    if (value == kTimesRadio) mChoicLMgr->FldChoicLMgr_Set_Kind(kChoiceTab_Times);
    Refresh();
    // Comes after Refresh because the list view is hidden while the choices are not texts, and a
    // click is of use only on a visible first row.
    if (value == kTextsRadio && mChoiceListView) mChoiceListView->SimulateClick(1, 1, cModifiers());
    return true;
}

bool cColumnFormatChoiceListTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList) return false;
    mChoiceListView = list;
    const bool shown = TextList();
    // One row more than there are choices: the empty last row is where a new text is typed. Three
    // choices give four rows, a hidden list has one.
    list->SetNumberRows(shown ? mChoicLMgr->FldChoicLMgr_NumChoices(false) + 1 : 1, true);
    ChoiceTab_ShowIf(list, shown);
    ChoiceTab_Enable(list, Editable());
    return true;
}

bool cColumnFormatChoiceListTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kList) return false;
    item.mText.clear();
    // The extra row lies beyond the number of choices and keeps the empty text set above.
    if (item.mColumn == 1 && item.mRow >= 1 && item.mRow <= mChoicLMgr->FldChoicLMgr_NumChoices(false)) {
        cStr text;
        mChoicLMgr->FldChoicLMgr_Get_Str(&text, Int(item.mRow));
        item.mText = ChoiceTab_Wide(text);
    }
    return true;
}

bool cColumnFormatChoiceListTab::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    // An edit in another column of this list is claimed but ignored; another control's id is
    // passed on.
    if (id != kList || item.mColumn != 1 || item.mRow < 1) return id == kList;
    cStr text;
    text.Str_Cpy(item.mText);
    const Long count = mChoicLMgr->FldChoicLMgr_NumChoices(false);
    // With three choices, an edit in row 4 adds a text and an edit in row 2 replaces the second
    // one. Blank texts are accepted here and removed in Apply.
    if (item.mRow > count)
        mChoicLMgr->FldChoicLMgr_Ins_Str(&text, 0);
    else
        mChoicLMgr->FldChoicLMgr_Set_Str(&text, Int(item.mRow));
    // Restores the spare empty row after an added text has used it up.
    list->SetNumberRows(mChoicLMgr->FldChoicLMgr_NumChoices(false) + 1, true);
    mModified = true;
    return true;
}

bool cColumnFormatChoiceListTab::HandleListViewRowMove(cListView* list, ULong id, cDragDropNotify& move) {
    if (id != kList) return false;
    const Long count = mChoicLMgr->FldChoicLMgr_NumChoices(false);
    const Long from = move.mFromRow, to = move.mToRow;
    // Both ends must be real choices: the spare row can be neither dragged nor dropped on. Such a
    // move is claimed without marking the list as modified.
    if (from == to || from < 1 || from > count || to < 1 || to > count) return true;
    cStr text;
    mChoicLMgr->FldChoicLMgr_Get_Str(&text, Int(from));
    // The text is read before it is deleted, and deleted before it is inserted, so that to means
    // the place in the finished list. Moving row 1 to row 3 in A, B, C leaves B, C and then gives
    // B, C, A.
    mChoicLMgr->FldChoicLMgr_Del_Str(Int(from));
    mChoicLMgr->FldChoicLMgr_Ins_Str(&text, Int(to));
    list->SetItemSelection(to, 1, true, true);
    mModified = true;
    return true;
}

// Column 2 shows the handle a choice is dragged by: in the selected row, or in every row while
// none is selected. The extra empty row has no choice to move, so it shows none.
bool cColumnFormatChoiceListTab::IsHandleRow(cListView* list, Long row) const {
    if (!list || row < 1 || row > mChoicLMgr->FldChoicLMgr_NumChoices(false)) return false;
    if (!list->HasSelections()) return true;
    // The selection may lie in any column, so a row counts as selected if one of its cells is.
    for (Long column = 1; column <= list->GetColumnCount(); ++column)
        if (list->IsItemSelected(row, column)) return true;
    return false;
}

bool cColumnFormatChoiceListTab::HandleListViewCustomDrawCell(cListView* list, ULong id,
                                                              cCustomListViewItem& item) {
    if (id != kList || item.mItem.mColumn != 2) return false;
    // Returns true even if nothing is drawn: column 2 belongs to the handle, also in rows that
    // show none.
    if (!item.mContext || !IsHandleRow(list, item.mItem.mRow)) return true;
    const cRect& r = item.mRect;
    // Centres the handle in the cell. The sum is converted to float before halving, so an odd
    // remainder keeps its half unit.
    const float x = float(r.left + r.right - kHandleWidth) / 2,
                y = float(r.top + r.bottom - kHandleHeight) / 2;
    item.mContext->drawImageFromBundleResources(cStr(kHandleImage),
                                                ZOV::Rectangle(x, y, x + kHandleWidth, y + kHandleHeight));
    return true;
}

bool cColumnFormatChoiceListTab::HandleListViewItemInsert(cListView* list, ULong id, Long row) {
    if (id != kList) return false;
    std::wstring fresh;
    // Without a window the new choice starts out blank, and Apply drops it if it stays so.
    if (mOwner->Window()) mOwner->Window()->GetDialogString(fresh, kNewChoiceString);
    cStr text;
    text.Str_Cpy(fresh);
    mChoicLMgr->FldChoicLMgr_Ins_Str(&text, Int(row));
    list->SetNumberRows(mChoicLMgr->FldChoicLMgr_NumChoices(false) + 1, true);
    // The row count must be raised first, since the click is aimed at the new row.
    list->SimulateClick(row, 1, cModifiers());
    mModified = true;
    return true;
}

bool cColumnFormatChoiceListTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    // A range test, so the ids from kCopyButton to kSortDownButton must stay consecutive and
    // belong to this tab's buttons only.
    if (id < kCopyButton || id > kSortDownButton) return false;
    ChoiceTab_ShowIf(button, TextList() && Editable());
    return true;
}

bool cColumnFormatChoiceListTab::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kCopyButton:
        CopyChoices();
        // Copying changes nothing in the list, so it returns before mModified is set. The other
        // buttons fall through to the common end.
        return true;
    case kClearButton:
        ClearChoices();
        break;
    case kSortUpButton:
    case kSortDownButton:
        SortChoices(id == kSortUpButton);
        break;
    case kPasteButton:
        PasteChoices();
        break;
    case kBuildButton:
        BuildFromData();
        break;
    default:
        return false;
    }
    mModified = true;
    Refresh();
    return true;
}

bool cColumnFormatChoiceListTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id == kRestrictCheck) {
        ChoiceTab_ShowIf(box, TextList());
        box->SetControlValue(mChoicLMgr->FldChoicLMgr_Restrict() ? kChoiceTab_Checked : kChoiceTab_Unchecked);
        return true;
    }
    if (id == kAppendCheck) {
        ChoiceTab_ShowIf(box, TextList() && ShowValueAppendedAsList());
        box->SetControlValue(mChoicLMgr->FldChoicLMgr_Flag2() ? kChoiceTab_Checked : kChoiceTab_Unchecked);
        // Appending and restricting exclude each other, so this box is disabled while the
        // restriction is on.
        ChoiceTab_Enable(box, TextList() && !mChoicLMgr->FldChoicLMgr_Restrict());
        return true;
    }
    return false;
}

bool cColumnFormatChoiceListTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const bool on = box->GetControlValue() == kChoiceTab_Checked;
    if (id == kRestrictCheck) {
        // A click that leaves the state as it was must not mark the list as modified, or OK would
        // write it back needlessly.
        if (on == mChoicLMgr->FldChoicLMgr_Restrict()) return true;
        mChoicLMgr->FldChoicLMgr_Set_Restrict(on);
        // Only listed texts can be typed, so nothing can be appended to them.
        if (on) mChoicLMgr->FldChoicLMgr_Set_Flag2(false);
    } else if (id == kAppendCheck) {
        mChoicLMgr->FldChoicLMgr_Set_Flag2(on);
    } else {
        return false;
    }
    mModified = true;
    Refresh();
    return true;
}

void cColumnFormatChoiceListTab::CopyChoices() {
    if (mChoicLMgr->FldChoicLMgr_NumChoices(false) < 1) return;
    mChoicLMgr->FldChoicLMgr_ApndTo_Scrap();
    // Copying may have made something available to paste, so the Paste button is updated directly,
    // without a Refresh.
    if (cPane* paste = mHelperParent ? mHelperParent->FindPaneByID(kPasteButton) : nullptr) {
        cStr probe;
        ChoiceTab_Enable(paste, probe.Str_FindScrap());
    }
}

void cColumnFormatChoiceListTab::ClearChoices() {
    // A fresh list with the same kind and options: deleting a long list one text at a time costs
    // a walk over it for each.
    auto* empty = new cFldChoicLMgr;
    empty->FldChoicLMgr_Set_Kind(mChoicLMgr->FldChoicLMgr_Kind());
    empty->FldChoicLMgr_Set_Restrict(mChoicLMgr->FldChoicLMgr_Restrict());
    empty->FldChoicLMgr_Set_Flag2(mChoicLMgr->FldChoicLMgr_Flag2());
    // Released only now, after its kind and both options have been read for the new list.
    mChoicLMgr->release();
    mChoicLMgr = empty;
}

// An exchange sort: after pass i, row i holds the text that belongs there. For C, A, B ascending,
// pass 1 swaps C and A to give A, C, B, and pass 2 swaps C and B to give A, B, C. Both texts are
// read anew for each pair because a swap has changed the list. Equal texts are not swapped, and a
// list of one or none is left alone.
void cColumnFormatChoiceListTab::SortChoices(bool ascending) {
    const Long n = mChoicLMgr->FldChoicLMgr_NumChoices(false);
    for (Long i = 1; i < n; ++i)
        for (Long j = i; j <= n; ++j) {
            cStr a, b;
            mChoicLMgr->FldChoicLMgr_Get_Str(&a, Int(i));
            mChoicLMgr->FldChoicLMgr_Get_Str(&b, Int(j));
            const Int order = a.Str_Cmp(&b);
            if (ascending ? order > 0 : order < 0) {
                mChoicLMgr->FldChoicLMgr_Set_Str(&b, Int(i));
                mChoicLMgr->FldChoicLMgr_Set_Str(&a, Int(j));
            }
        }
}

void cColumnFormatChoiceListTab::PasteChoices() {
    cStr probe;
    if (probe.Str_FindScrap()) mChoicLMgr->FldChoicLMgr_GetFrom_Scrap();
}

// Adds one record's value as a choice unless it is empty or already listed. It relies on mListed,
// which BuildFromData fills beforehand with the present choices.
void cColumnFormatChoiceListTab::AddFldRecord(UInt record) {
    cFld* fld = mOwner->Field();
    if (!fld) return;
    const rValue value = fld->Fld_Get_Value(record, true);
    if (value.empty()) return;
    cStr text;
    fld->Fld_Cpy_Value_To_Str(value, nullptr, &text);
    std::wstring wide = ChoiceTab_Wide(text);
    if (wide.empty()) return;
    // A choice takes one row, so line breaks become spaces; a carriage return with a line feed
    // gives two. This precedes the duplicate test, so texts that differ only in a line break
    // against a space are listed once.
    for (wchar_t& c : wide)
        if (c == L'\r' || c == L'\n') c = L' ';
    if (!mListed.insert(wide).second) return;
    cStr listed;
    listed.Str_Cpy(wide);
    mChoicLMgr->FldChoicLMgr_Ins_Str(&listed, 0);
}

void cColumnFormatChoiceListTab::BuildFromData() {
    cVPlnSRpt* report = mOwner->ViewModel();
    cVPlnDB* db = mOwner->Document();
    if (!report || !db) return;
    // Seeded with the present choices, so a build adds to the list instead of replacing it, and a
    // second build on the same data adds nothing.
    mListed.clear();
    for (Long n = 1, count = mChoicLMgr->FldChoicLMgr_NumChoices(false); n <= count; ++n) {
        cStr text;
        mChoicLMgr->FldChoicLMgr_Get_Str(&text, Int(n));
        mListed.insert(ChoiceTab_Wide(text));
    }
    const Long lines = report->SRpt_RecDisTbl_NumLines();
    // If the field belongs to the report's own file, each displayed line names the record to read.
    // Lines with record 0 have none and are skipped.
    if (mOwner->mFileID == report->Rpt_FileID()) {
        for (Long line = 1; line <= lines; ++line)
            if (const UInt record = report->SRpt_RecDisTbl_RecID(line); record != 0) AddFldRecord(record);
    } else {
        // The records of the field's file linked to each row, found through one pass over the
        // link field instead of a search of it per row.
        const Long r = mOwner->ActCNum_From_SelTbl(1, nullptr);
        const rColTL* col = r > 0 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        // The column's link field tells which record of the report's file a record belongs to.
        // Without a column, a link id or a cFixedFld there is nothing to follow, and the list
        // stays as it is.
        auto* link = col && col->mLinkFldID != 0
                         ? dynamic_cast<cFixedFld*>(db->DB_Fld(col->mFileID, UInt(col->mLinkFldID)))
                         : nullptr;
        const cVLT* values = link ? link->FixedFld_ValTbl() : nullptr;
        if (values) {
            std::unordered_map<UInt, std::vector<UInt>> linked;
            // Turns the link values round, from owner to linked records. Values 7, 0, 7, 3 give 7
            // the records 1 and 3, and 3 the record 4; a displayed line for record 7 then adds the
            // values of records 1 and 3.
            for (Long record = 1; record <= values->mNumLines; ++record)
                if (const UInt owner = VLT_UInt(values, record); owner != 0)
                    linked[owner].push_back(UInt(record));
            for (Long line = 1; line <= lines; ++line) {
                const UInt record = report->SRpt_RecDisTbl_RecID(line);
                if (record == 0) continue;
                if (auto it = linked.find(record); it != linked.end())
                    for (UInt child : it->second) AddFldRecord(child);
            }
        }
    }
    // The set serves a single build; edits made afterwards would leave it out of date.
    mListed.clear();
    if (mChoiceListView) mChoiceListView->InvalidateRows(1, mChoicLMgr->FldChoicLMgr_NumChoices(false));
}

void cColumnFormatChoiceListTab::Strip_Blanks() {
    // Runs from the end because a deletion moves up the rows behind it. In A, blank, B, deleting
    // row 2 leaves row 1, the next to be tested, in place.
    for (Long n = mChoicLMgr->FldChoicLMgr_NumChoices(false); n >= 1; --n) {
        cStr text;
        mChoicLMgr->FldChoicLMgr_Get_Str(&text, Int(n));
        if (text.Str_Length() == 0) mChoicLMgr->FldChoicLMgr_Del_Str(Int(n));
    }
}

void cColumnFormatChoiceListTab::Apply() {
    // Leaves the field's list untouched if the user changed nothing on this tab.
    if (!mModified) return;
    cFld* fld = mOwner->Field();
    if (!fld) return;
    if (!mHasChoiceList) {
        if (fld->Fld_ChoicLMgr()) fld->Fld_Disp_ChoicLMgr();
        return;
    }
    // Must come before the count below: a list holding only blanks then has no choices and is
    // removed like an empty one.
    Strip_Blanks();
    // The click handler keeps the two options apart, but a list duplicated from the field may
    // arrive with both set. The restriction wins.
    if (mChoicLMgr->FldChoicLMgr_Restrict() && mChoicLMgr->FldChoicLMgr_Flag2())
        mChoicLMgr->FldChoicLMgr_Set_Flag2(false);
    // An empty list of texts offers nothing, so the field is left without one. Date and time lists
    // have no texts of their own and are kept.
    if (mChoicLMgr->FldChoicLMgr_Kind() == kChoiceTab_Texts &&
        mChoicLMgr->FldChoicLMgr_NumChoices(false) == 0) {
        if (fld->Fld_ChoicLMgr()) fld->Fld_Disp_ChoicLMgr();
        return;
    }
    // The destructor still releases mChoicLMgr after this call, so the tab remains responsible for
    // its own list.
    fld->Fld_Dup_ChoicLMgr(mChoicLMgr, false);
}
