/*
 * Edits one sort of a report through two lists: the fields still free to use and the sort's own
 * keys in order. Adding, removing, reordering and changing direction write straight to the sort
 * passed in; the name alone waits in mNameText until OK accepts it. A field belongs to one list at
 * a time, which ValidateFieldTable ensures by rebuilding the free fields without those used as
 * keys. The outline scope, lock and depth controls work only for a schedule sort, found by a cast
 * in SchedSort. Show returns 1 once OK has passed its checks, otherwise 0.
 */
#include "dialogs/view/cSortEdit.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "dialogs/view/cSortSetup.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

const char* const kSortEditSource = "UI/Dialogs/uiSortEdit";
cSortEdit* gSortEditShown = nullptr;
constexpr Long kSortLockOn = 2, kSortLockOff = 8;

void SortEnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Stores the pane in a typed member. A null pane and a pane of another control type both end as a
// null cast, so both throw, naming the member that failed.
template <class T>
void SortBind(T*& member, cPane* pane, const char* name) {
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw cZOVException(
            (std::string("cSortEdit::HandlePreSetup: ") + name + " shouldn't be NULL").c_str(),
            kSortEditSource, __LINE__);
}

// Filled by Get_LData through its address, so the order and types of these members must match the
// lines of the field table.
struct rSortFieldLine {
    UInt file = 0;
    UInt field = 0;
};

// The selected row of a list, or 0.
Long SortSelectedRow(cListView* list) {
    cListViewItem item;
    return list && list->HasSelections() && list->GetSelectedItem(item) ? item.mRow : 0;
}

// Rows count from 1. A row out of range just leaves the list without a selection, which is what
// callers rely on when a list has become empty.
void SortSelect(cListView* list, Long row) {
    if (!list) return;
    list->ClearSelection();
    if (row >= 1 && row <= list->GetRowCount()) list->SetItemSelection(row, 1, true, true);
}

}  // namespace

cSortEdit* cSortEdit::Shown() { return gSortEditShown; }

Long cSortEdit::Show(cSortSetup* setup, cVPlnSRpt* report, cVPlnSort* sort) {
    if (!setup) {
        W_Bug("cSortEdit::Show: cSortSetup *aSortSetup  param is NULL");
        return 0;
    }
    cSortEdit* previous = gSortEditShown;
    Long result = 0;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cSortEdit::Show: Failed to Read dialog resource", kSortEditSource, __LINE__);
        auto* controller = new cSortEdit(window.get(), report, sort);
        window->AttachPaneHelper(controller);
        // The controls must have been through HandlePreSetup before ThrowIfNullControl looks at
        // the member pointers, so the check follows Create and comes before anything is shown.
        window->Create();
        controller->ThrowIfNullControl();
        gSortEditShown = controller;
        window->Show();
        // Read inside the block, while the window still exists; it stays 0 unless
        // HandleApplyButtonClick set it.
        result = controller->mResult;
    } catch (const std::exception& e) {
        W_Bug((std::string("cSortEdit::Show - ") + e.what()).c_str());
        result = 0;
    } catch (...) {
        W_Bug("cSortEdit::Show - failed");
        result = 0;
    }
    // Restored after success and failure alike, so an edit dialog opened over another gives Shown
    // the earlier one again.
    gSortEditShown = previous;
    return result;
}

cSortEdit::cSortEdit(cDialogWindow* window, cVPlnSRpt* report, cVPlnSort* sort)
    : mWindow(window), mSReport(report), mSort(sort) {
    if (!window)
        throw std::invalid_argument("cSortEdit::cSortEdit: cDialogWindow *aDialogWindow param is NULL");
    if (!report) throw std::invalid_argument("cSortEdit::cSortEdit: cVPlnSRpt* aSReport param is NULL");
    if (!sort) throw std::invalid_argument("cSortEdit::cSortEdit: cVPlnSort* aSort param is NULL");
    mDB = report->VPlnDB();
    if (!mDB)
        throw cZOVException("cSortEdit::cSortEdit: cVPlnDB inited from a cVPlnSRpt param is NULL",
                            kSortEditSource, __LINE__);
    mSortTable = report->VPlnSRpt_SortTbl();
    if (!mSortTable)
        throw cZOVException("cSortEdit::cSortEdit: cVPlnSortTbl inited from a cVPlnSRpt param is NULL",
                            kSortEditSource, __LINE__);
    sort->VPlnSort_Name().Str_Get(mNameText);
    // Needs the report and the sort, both already checked above, since it reads the fields of one
    // and the keys of the other.
    ValidateFieldTable();
    const cSchedSort* sched = SchedSort();
    // The lock is not stored by itself in the sort: it is deduced from an outline level above 0
    // together with the keep-outline setting.
    mLockFlag = sched && sched->VPlnSort_KeepOutline() && sched->VPlnSort_OutlineLevel() > 0;
}

cSchedSort* cSortEdit::SchedSort() const { return dynamic_cast<cSchedSort*>(mSort); }

// Rebuilds the free fields from the report, then drops those the sort already uses. Called at the
// start and after keys are removed, so a field that is free again returns to its usual place in
// the list.
void cSortEdit::ValidateFieldTable() {
    mFieldsTable = ZOV::RetainPointer<cVLT>::Adopt(mSReport->VPlnSRpt_Build_User_FldPosTbl(false, true));
    if (!mFieldsTable)
        throw cZOVException(
            "cSortEdit::ValidateFieldTable: cVLT *mFieldsTable inited from a cVPlnSRpt param is NULL",
            kSortEditSource, __LINE__);
    for (Long i = mFieldsTable->mNumLines; i >= 1; --i) {
        rSortFieldLine line;
        mFieldsTable->Get_LData(i, &line);
        for (Long n = 1; n <= mSort->VPlnSort_NumLines(); ++n) {
            const rSortTL* key = mSort->VPlnSort_SortTLPtr(n);
            if (key && key->fileID == line.file && key->fldID == line.field) {
                mFieldsTable->Del_Line(i);
                // Line i now holds another field or none, so comparing it with further keys would
                // delete the wrong one.
                break;
            }
        }
    }
}

// A field the database does not know gives an empty text.
void cSortEdit::FieldName(UInt file, UInt field, std::wstring& text) const {
    text.clear();
    if (const cFld* f = mDB->DB_Fld(file, field)) {
        cStr name;
        f->Fld_Cpy_Name(&name);
        name.Str_Get(text);
    }
}

// Catches a control the layout lacks altogether, for which no pane reached HandlePreSetup;
// SortBind catches one of the wrong type.
void cSortEdit::ThrowIfNullControl() const {
    const void* controls[] = {mSortNameEditText, mApplyingSortGroup, mApplyViewRadio,     mApplyOutlineRadio,
                              mRadioGroupView,   mFieldsListView,    mSortFieldsListView, mAddButton,
                              mRemoveButton,     mClearButton,       mOutlineLevelDepth,  mLockOutlinesCheck};
    for (const void* c : controls)
        if (!c)
            throw cZOVException("cSortEdit::ThrowIfNullControl: A dialog control is NULL", kSortEditSource,
                                __LINE__);
}

bool cSortEdit::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kNameEdit:
        SortBind(mSortNameEditText, pane, "mSortNameEditText");
        // Shows the name copied by the constructor; the sort itself keeps its old name while the
        // user types.
        mSortNameEditText->SetDescriptor(mNameText);
        return true;
    case kScopeGroupBox:
        SortBind(mApplyingSortGroup, pane, "mApplyingSortGroup");
        // The scope is a schedule view sort's: hidden for the sorts of other views.
        if (!SchedSort()) mApplyingSortGroup->Hide();
        return true;
    case kWholeViewRadio:
        SortBind(mApplyViewRadio, pane, "mApplyViewRadio");
        return true;
    case kOutlineRadio:
        SortBind(mApplyOutlineRadio, pane, "mApplyOutlineRadio");
        return true;
    case kScopeRadioGroup:
        SortBind(mRadioGroupView, pane, "mRadioGroupView");
        if (!SchedSort()) mRadioGroupView->Hide();
        return true;
    case kFieldsList:
        SortBind(mFieldsListView, pane, "mFieldsListView");
        return true;
    case kSortLinesList:
        SortBind(mSortFieldsListView, pane, "mSortFieldsListView");
        return true;
    case kAddButton:
        SortBind(mAddButton, pane, "mAddButton");
        return true;
    case kRemoveButton:
        SortBind(mRemoveButton, pane, "mRemoveButton");
        return true;
    case kClearButton:
        SortBind(mClearButton, pane, "mClearButton");
        return true;
    case kDepthSpin:
        SortBind(mOutlineLevelDepth, pane, "mOutlineLevelDepth");
        return true;
    case kLockCheck:
        SortBind(mLockOutlinesCheck, pane, "mLockOutlinesCheck");
        return true;
    default:
        return false;
    }
}

bool cSortEdit::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit || !edit) return false;
    edit->GetDescriptor(mNameText);
    return true;
}

bool cSortEdit::HandleGroupBoxSetup(cGroupBox*, ULong id) { return id == kScopeGroupBox; }

bool cSortEdit::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kScopeRadioGroup || !group) return false;
    if (const cSchedSort* sched = SchedSort()) {
        // The radio buttons' ids serve as the group's values. Keeping the outline corresponds to
        // sorting the whole view.
        group->SetControlValue(sched->VPlnSort_KeepOutline() ? kWholeViewRadio : kOutlineRadio);
        group->Enable();
    }
    return true;
}

bool cSortEdit::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kScopeRadioGroup || !group) return false;
    cSchedSort* sched = SchedSort();
    if (!sched) return true;
    if (group->GetControlValue() == Long(kWholeViewRadio)) {
        sched->VPlnSort_Set_KeepOutline(true);
    } else {
        // Without a kept outline there is nothing to lock, so the level and the lock flag are
        // reset together; otherwise the depth spin box would stay enabled for this scope.
        sched->VPlnSort_Set_KeepOutline(false);
        sched->VPlnSort_Set_OutlineLevel(0);
        mLockFlag = false;
    }
    SetDirty();
    ValidateHelperParent();
    return true;
}

bool cSortEdit::HandleRadioButtonSetup(cRadioButton*, ULong id) {
    return id == kWholeViewRadio || id == kOutlineRadio;
}

bool cSortEdit::HandleListViewSetup(cListView* list, ULong id) {
    if (!list || (id != kFieldsList && id != kSortLinesList)) return false;
    const Long rows = id == kFieldsList ? mFieldsTable->mNumLines : mSort->VPlnSort_NumLines();
    // The row count is touched only when it differs from the table, and a selection already made
    // is kept. Selecting row 1 of a filled list gives Add and Remove a row to work on from the
    // start.
    if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
    if (rows > 0 && !list->HasSelections()) list->SetItemSelection(1, 1, true, true);
    return true;
}

bool cSortEdit::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id == kFieldsList) {
        rSortFieldLine line;
        item.mText.clear();
        if (mFieldsTable->Get_LData(item.mRow, &line)) FieldName(line.file, line.field, item.mText);
        return true;
    }
    if (id == kSortLinesList) {
        item.mText.clear();
        // Column 2 is left without text because HandleListViewCustomDrawCell paints the direction
        // image there.
        if (item.mColumn == 1)
            if (const rSortTL* key = mSort->VPlnSort_SortTLPtr(item.mRow))
                FieldName(key->fileID, key->fldID, item.mText);
        return true;
    }
    return false;
}

// The lists are not edited in place.
bool cSortEdit::HandleListViewItemSet(cListView*, ULong id, cListViewItem&) {
    return id == kFieldsList || id == kSortLinesList;
}

bool cSortEdit::HandleListViewCustomDrawCell(cListView*, ULong id, cCustomListViewItem& item) {
    if (id != kSortLinesList) return false;
    const rSortTL* key = mSort->VPlnSort_SortTLPtr(item.mItem.mRow);
    if (!key || !item.mContext || item.mItem.mColumn != 2) return true;
    // Direction 1 is ascending and 2 descending; any other value draws nothing.
    const char* image = key->direction == 1   ? "sort_asc.png"
                        : key->direction == 2 ? "sort_desc.png"
                                              : nullptr;
    if (!image) return true;
    const cRect& r = item.mRect;
    item.mContext->drawImageFromBundleResources(
        cStr(image), ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    return true;
}

bool cSortEdit::HandleListViewItemClick(cListView* list, ULong id, cListViewItem& item) {
    if (id != kSortLinesList || item.mColumn != 2) return false;
    rSortTL* key = mSort->VPlnSort_SortTLPtr(item.mRow);
    // A key with direction 0 has no direction to turn round, so the click is accepted without a
    // change.
    if (!key || key->direction == 0) return true;
    key->direction = key->direction == 1 ? 2 : 1;
    SetDirty();
    if (list) list->InvalidateRows(item.mRow, item.mRow);
    return true;
}

bool cSortEdit::HandleListViewDoubleClick(cListView*, ULong id, cListViewItem& item) {
    // Leaves column 2 to the direction toggle, so two quick clicks on the arrow do not remove the
    // key. Add and Remove work on the selected row, not on the item passed in.
    if (item.mColumn != 1) return false;
    if (id == kFieldsList) {
        Add();
        return true;
    }
    if (id == kSortLinesList) {
        Remove();
        return true;
    }
    return false;
}

bool cSortEdit::HandleListViewRowMove(cListView* list, ULong id, cDragDropNotify& move) {
    // Differing values mean the drag ended in another list, the second one being the id of the
    // target.
    if (move.mReserved1 != move.mReserved2) {
        // A row dragged to the other list: selected in its own list, then Add or Remove.
        const ULong target = ULong(move.mReserved2);
        const bool add = id == kFieldsList && target == kSortLinesList;
        const bool remove = id == kSortLinesList && target == kFieldsList;
        if (!add && !remove) return false;
        if (list && move.mFromRow >= 1 && move.mFromRow <= list->GetRowCount())
            SortSelect(list, move.mFromRow);
        if (add)
            Add();
        else
            Remove();
        return true;
    }
    if (id != kSortLinesList) return false;
    const rSortTL* key = mSort->VPlnSort_SortTLPtr(move.mFromRow);
    if (!key || move.mFromRow == move.mToRow) return true;
    // Copied first because key points at the line about to be deleted.
    const rSortTL copy = *key;
    mSort->VPlnSort_Del_SortTL(move.mFromRow);
    // The target row counts in the list as it is after the deletion. With keys A, B, C, moving row
    // 1 to 3 leaves B, C and then gives B, C, A; moving row 3 to 1 gives C, A, B.
    mSort->VPlnSort_Add_SortTL(move.mToRow, &copy);
    SetDirty();
    if (list) list->InvalidateRows(1, list->GetRowCount());
    return true;
}

bool cSortEdit::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kAddButton:
        SortEnableIf(button, mFieldsTable->mNumLines > 0);
        return true;
    case kRemoveButton:
    case kClearButton:
        SortEnableIf(button, mSort->VPlnSort_NumLines() > 0);
        return true;
    default:
        return false;
    }
}

bool cSortEdit::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kAddButton:
        Add();
        return true;
    case kRemoveButton:
        Remove();
        return true;
    case kClearButton:
        Clear();
        return true;
    default:
        return false;
    }
}

// Moves the selected field into the sort as an ascending key. The tables change before the list
// views, because the views fetch their text from those tables through HandleListViewItemGet.
void cSortEdit::Add() {
    const Long a = SortSelectedRow(mFieldsListView);
    rSortFieldLine line;
    if (a < 1 || !mFieldsTable->Get_LData(a, &line)) return;
    const Long selected = SortSelectedRow(mSortFieldsListView);
    // The new key goes just below the selected one, or at the end if none is selected: with 3 keys
    // and row 2 selected it becomes row 3, with no selection row 4.
    const Long p = selected > 0 ? selected + 1 : mSort->VPlnSort_NumLines() + 1;
    mSort->VPlnSort_Add_Dflt_SortTL(p, line.file, line.field, 1);
    mFieldsTable->Del_Line(a);
    if (mSortFieldsListView) mSortFieldsListView->InsertRow(p, true);
    if (mFieldsListView) {
        mFieldsListView->RemoveRow(a, true);
        // The following field moves into row a and is selected, so pressing Add repeatedly works
        // down the list; after the last row the selection falls back by one.
        SortSelect(mFieldsListView, std::min(a, mFieldsListView->GetRowCount()));
    }
    // With the new key selected, the next Add lands below it and keys keep the order in which they
    // were added.
    SortSelect(mSortFieldsListView, p);
    SetDirty();
    ValidateHelperParent();
}

void cSortEdit::Remove() {
    const Long r = SortSelectedRow(mSortFieldsListView);
    if (r < 1 || r > mSort->VPlnSort_NumLines()) return;
    // Must come before ValidateFieldTable, which would otherwise still find the key and hold its
    // field back.
    mSort->VPlnSort_Del_SortTL(r);
    if (mSortFieldsListView) {
        mSortFieldsListView->RemoveRow(r, true);
        // Removing row 3 of 3 selects row 2; removing the sole row gives row 0, so nothing is
        // selected.
        SortSelect(mSortFieldsListView, std::min(r, mSortFieldsListView->GetRowCount()));
    }
    ValidateFieldTable();
    if (mFieldsListView) {
        // The rebuilt table may hold the freed field at any position, so the whole row count is
        // set anew and the selection returns to the top.
        mFieldsListView->SetNumberRows(mFieldsTable->mNumLines, true);
        SortSelect(mFieldsListView, 1);
    }
    SetDirty();
    ValidateHelperParent();
}

void cSortEdit::Clear() {
    // As in Remove, the keys go first so that the rebuild can offer their fields again. The sort
    // is then empty, which HandleApplyButtonClick refuses until a key is added.
    mSort->VPlnSort_Del_All_SortTL();
    if (mSortFieldsListView) mSortFieldsListView->RemoveAllRows(true);
    ValidateFieldTable();
    if (mFieldsListView) {
        mFieldsListView->SetNumberRows(mFieldsTable->mNumLines, true);
        SortSelect(mFieldsListView, 1);
    }
    SetDirty();
    ValidateHelperParent();
}

bool cSortEdit::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kDepthSpin || !spin) return false;
    const cSchedSort* sched = SchedSort();
    if (sched && mLockFlag) {
        // The minimum is set ahead of the value: a locked depth starts at 1, while 0 is reserved
        // for the unlocked state and needs the lower minimum.
        spin->SetMin(1);
        spin->SetControlValue(sched->VPlnSort_OutlineLevel());
        spin->Enable();
    } else {
        spin->SetMin(0);
        spin->SetControlValue(0);
        spin->Disable();
    }
    return true;
}

bool cSortEdit::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kDepthSpin || !spin) return false;
    // A value shown while the lock is off, such as the 0 from the setup, does not reach the sort.
    if (cSchedSort* sched = SchedSort(); sched && mLockFlag) {
        sched->VPlnSort_Set_OutlineLevel(spin->GetControlValue());
        SetDirty();
    }
    return true;
}

bool cSortEdit::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    if (id != kLockCheck || !check) return false;
    const cSchedSort* sched = SchedSort();
    if (!sched) {
        check->SetControlValue(kSortLockOff);
        check->Disable();
        return true;
    }
    // The lock can be changed only while the outline is kept, that is with the whole view as
    // scope.
    SortEnableIf(check, sched->VPlnSort_KeepOutline());
    check->SetControlValue(mLockFlag || sched->VPlnSort_OutlineLevel() >= 1 ? kSortLockOn : kSortLockOff);
    return true;
}

bool cSortEdit::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    if (id != kLockCheck || !check) return false;
    cSchedSort* sched = SchedSort();
    if (!sched) return true;
    mLockFlag = check->GetControlValue() == kSortLockOn;
    // Locking starts at depth 1, the spin box's minimum, and unlocking stores 0; a deeper level
    // set earlier is not brought back by locking again.
    sched->VPlnSort_Set_OutlineLevel(mLockFlag ? 1 : 0);
    SetDirty();
    ValidateHelperParent();
    return true;
}

void cSortEdit::ShowMessage(Long index) const {
    cStr text;
    if (mWindow) mWindow->GetDialogString(text, index);
    cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
}

bool cSortEdit::HandleApplyButtonClick() {
    // Read again from the control, so the check uses the text now on screen and not the last
    // reported change.
    if (mSortNameEditText) mSortNameEditText->GetDescriptor(mNameText);
    if (mNameText.empty()) {
        ShowMessage(kEmptyName);
        return false;
    }
    cStr name;
    name.Str_Cpy(mNameText);
    // An unchanged name skips the lookup, so the sort can keep it even if the table holds another
    // object by that name. A changed name is refused when a different sort has it.
    if (!mSort->VPlnSort_Equal_Name(&name)) {
        Long n = 0;
        const cVPlnSort* other = mSortTable->VPlnSortTbl_Sort_From_Name(&name, &n);
        if (other && other != mSort) {
            ShowMessage(kNameInUse);
            return false;
        }
    }
    if (mSort->VPlnSort_NumLines() == 0) {
        ShowMessage(kNoLines);
        return false;
    }
    // Written after the three checks, so a refused OK leaves the sort's name untouched.
    mSort->VPlnSort_Set_Name(&name);
    mResult = 1;
    return true;
}
