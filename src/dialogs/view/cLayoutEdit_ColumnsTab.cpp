/*
 * Edits which columns a layout shows, their order, and which lines are locked at its left and
 * right edges. Column and lock edits go straight into mLayout, while the name and heading flags
 * wait in members until Apply. The timeline takes up one display line but is no column, so line
 * numbers and column numbers differ after it. Handlers turn clicks and drags into line numbers;
 * InsertColumn, RemoveLine and MoveLine change the layout and then call UpdateLocks. mAvailable is
 * derived from the report and mLayout, so Rebuild has to follow such a change, and SyncLists has
 * to follow Rebuild.
 */
#include <algorithm>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "dialogs/view/ListViewColumnSorter.h"
#include "dialogs/view/cLayoutEdit.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

const char* const kColumnsTabSource = "UI/Dialogs/uiLayoutEdit";
// These values serve both the lock cells of the layout list and the check boxes; the mixed one
// marks the timeline's row, which can't be locked.
constexpr Long kColumnsLockOn = 2, kColumnsLockMixed = 4, kColumnsLockOff = 8;

// NilI means there is no timeline. Any other value is its display line, counted from 1, apart from
// MaxI, which the constructor replaces.
bool HasTimeline(const cVPlnLayout& layout) { return layout.VPlnLayout_SchdlBeforeRptCol() != NilI; }

void ColumnsEnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

template <class T>
void ColumnsBind(T*& member, cPane* pane, const char* name) {
    // A pane of the wrong type gives null here just as a missing one does, so both end in the
    // exception.
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw cZOVException(
            (std::string("cLayoutEdit::cColumnsTab::HandlePreSetup: ") + name + " shouldn't be NULL").c_str(),
            kColumnsTabSource, __LINE__);
}

std::vector<Long> SelectedRows(cListView* list) {
    std::vector<Long> rows;
    if (!list) return rows;
    std::vector<cListViewItem*> items;
    list->GetSelectionList(items);
    for (const cListViewItem* item : items) rows.push_back(item->mRow);
    // Sorted and without duplicates, so callers can walk the rows from the bottom up and handle
    // each one once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

cLayoutEdit::cColumnsTab::cColumnsTab(cDialogWindow* window, cVPlnSRpt* report, cVPlnLayout* layout)
    : mWindow(window), mSReport(report), mLayout(layout) {
    if (!window)
        throw std::invalid_argument(
            "cLayoutEdit::cColumnsTab::cColumnsTab: cDialogWindow *aDialogWindow  param is NULL");
    if (!report)
        throw std::invalid_argument(
            "cLayoutEdit::cColumnsTab::cColumnsTab: cVPlnSRpt* aSReport param is NULL");
    if (!layout)
        throw std::invalid_argument(
            "cLayoutEdit::cColumnsTab::cColumnsTab: cVPlnLayout* aVPlnLayout param is NULL");
    layout->VPlnLayout_Name().Str_Get(mNameText);
    layout->VPlnLayout_Get_HdgFlags(&mHeadingOn, &mSummaryOn, &mMirrorOn, nullptr);
    // Rebuild asks only whether there is a timeline, not where it is, so it can run while the
    // position is still MaxI.
    Rebuild();
    // A timeline stored as "after the last column" becomes the last display line.
    if (layout->VPlnLayout_SchdlBeforeRptCol() == MaxI)
        layout->VPlnLayout_Set_SchdlBeforeRptCol(Int(layout->VPlnLayout_Get_NumDisLines()));
}

std::wstring cLayoutEdit::cColumnsTab::Text(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

bool cLayoutEdit::cColumnsTab::IsLocked(const cVPlnLayout& layout, Long line) {
    const Int t = layout.VPlnLayout_SchdlBeforeRptCol();
    const Long l = layout.VPlnLayout_LLck(), r = layout.VPlnLayout_RLck();
    const Long n = layout.VPlnLayout_Get_NumDisLines();
    if (line < 1 || line > n || (HasTimeline(layout) && line == t)) return false;
    if (line <= l) return true;
    return HasTimeline(layout) && line > t && r >= 1 && line >= n + 1 - r;
}

// Keeps the lock counts in step after one line was inserted (from is kOutside), removed (to is
// kOutside) or moved. The caller must already have stored the timeline's new position, since it is
// read from the layout here, while count is the number of lines before the change.
void cLayoutEdit::cColumnsTab::UpdateLocks(cVPlnLayout& layout, Long from, Long to, Long count) {
    const bool fromOutside = from >= kOutside, toOutside = to >= kOutside;
    const Long t = HasTimeline(layout) ? layout.VPlnLayout_SchdlBeforeRptCol() : NilI;
    Long l = layout.VPlnLayout_LLck(), r = layout.VPlnLayout_RLck();
    // First line of the right locked block, or kOutside when nothing is locked there, so that no
    // real line can compare as being inside it. With 6 lines and r at 2 it is 5.
    auto rightStart = [&] { return r > 0 ? count + 1 - r : kOutside; };
    const Long firstRightStart = rightStart();
    Long rs = firstRightStart;
    // A line that arrives inside a locked block from elsewhere joins it, so the block grows by
    // one; a move within the block leaves its count alone.
    if (!toOutside && to != t) {
        if (to <= l && (fromOutside || from > l)) ++l;
        if (to >= rs && (fromOutside || from < rs)) ++r;
        rs = rightStart();
    }
    if (!fromOutside && to != t) {
        if (from <= l && (toOutside || to > l)) --l;
        if (from >= rs && (toOutside || to < rs)) --r;
    }
    if (to == t) {
        if (to <= l) l = to - 1;
        if (to >= firstRightStart) r = count - to;
    }
    layout.VPlnLayout_Set_LLck(Int(std::max<Long>(l, 0)));
    layout.VPlnLayout_Set_RLck(Int(std::max<Long>(r, 0)));
}

void cLayoutEdit::cColumnsTab::ClickLock(cVPlnLayout& layout, Long line) {
    const Long n = layout.VPlnLayout_Get_NumDisLines();
    const Int t = layout.VPlnLayout_SchdlBeforeRptCol();
    if (line < 1 || line > n || (HasTimeline(layout) && line == t)) return;
    if (!IsLocked(layout, line)) {
        if (HasTimeline(layout) && line > t)
            layout.VPlnLayout_Set_RLck(Int(n + 1 - line));
        else
            layout.VPlnLayout_Set_LLck(Int(line));
        return;
    }
    if (line <= layout.VPlnLayout_LLck())
        layout.VPlnLayout_Set_LLck(Int(line - 1));
    else if (line >= n + 1 - layout.VPlnLayout_RLck())
        layout.VPlnLayout_Set_RLck(Int(n - line));
}

// Refills mAvailable with the report's column IDs that the layout doesn't show. The IDs run from 1
// to the column table's line count, and a missing table counts as empty.
void cLayoutEdit::cColumnsTab::Rebuild() {
    mAvailable.clear();
    const cDynVLT* columns = mSReport->SRpt_ColTbl();
    const Long count = columns ? columns->mNumLines : 0;
    std::vector<UInt> shown;
    for (Long n = 1; n <= mLayout->VPlnLayout_Get_NumColumns(); ++n)
        shown.push_back(mLayout->VPlnLayout_ColID_From_ColNum(n));
    for (Long c = 1; c <= count; ++c) {
        UInt file = 0, field = 0;
        mSReport->SRpt_ColID_FileID_FldID(UInt(c), &file, &field);
        // An ID whose file and field are both 0 is not offered as a column.
        if ((file == 0 && field == 0) || std::find(shown.begin(), shown.end(), UInt(c)) != shown.end())
            continue;
        mAvailable.push_back(ULong(c));
    }
    std::sort(mAvailable.begin(), mAvailable.end(), ColumnSorter(mSReport));
    // The timeline has no column name: it stays ahead of every named column.
    if (!HasTimeline(*mLayout)) mAvailable.insert(mAvailable.begin(), kTimelineEntry);
}

void cLayoutEdit::cColumnsTab::SyncLists() {
    for (auto [list, rows] : {std::pair{mColumnsListView, Long(mAvailable.size())},
                              std::pair{mLayoutListView, mLayout->VPlnLayout_Get_NumDisLines()}}) {
        if (!list) continue;
        // The row count is set only when it differs, and rows are invalidated in either case,
        // since their texts and locks can change while their number stays the same.
        if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
        if (rows > 0) list->InvalidateRows(1, rows);
    }
}

void cLayoutEdit::cColumnsTab::InsertEntry(Long row) {
    if (row < 1 || size_t(row) > mAvailable.size()) return;
    InsertColumn(mAvailable[size_t(row - 1)]);
    Rebuild();
}

// Adds one entry without refreshing mAvailable, so that Insert can add several from the same list;
// InsertEntry is the form that rebuilds at once.
void cLayoutEdit::cColumnsTab::InsertColumn(ULong entry) {
    const Long n0 = mLayout->VPlnLayout_Get_NumDisLines();
    const bool timeline = HasTimeline(*mLayout);
    const Int t = mLayout->VPlnLayout_SchdlBeforeRptCol();
    Long p = 0;
    if (entry == kTimelineEntry) {
        // A new timeline goes behind all present lines, and nothing is locked to its right.
        p = n0 + 1;
        mLayout->VPlnLayout_Set_SchdlBeforeRptCol(Int(p));
    } else {
        cListViewItem item;
        // The line after the selected layout line, or 0 when nothing is selected there.
        const Long s =
            mLayoutListView && mLayoutListView->HasSelections() && mLayoutListView->GetSelectedItem(item)
                ? item.mRow + 1
                : 0;
        // A column that goes in at or before the timeline pushes it one line on. UpdateLocks
        // relies on this, because it would take a column landing on the timeline's stored line for
        // the timeline itself.
        if (timeline && s <= t) mLayout->VPlnLayout_Set_SchdlBeforeRptCol(Int(t + 1));
        p = timeline && s == 0 ? t : s;
        if (p == 0) p = 1;
        mLayout->VPlnLayout_Add_ColID_AdjColNum(p, UInt(entry));
    }
    UpdateLocks(*mLayout, kOutside, p, n0);
}

void cLayoutEdit::cColumnsTab::HideLine(Long line) {
    RemoveLine(line);
    Rebuild();
}

void cLayoutEdit::cColumnsTab::RemoveLine(Long line) {
    const Long n0 = mLayout->VPlnLayout_Get_NumDisLines();
    if (line < 1 || line > n0) return;
    const Int t = mLayout->VPlnLayout_SchdlBeforeRptCol();
    if (HasTimeline(*mLayout) && line == t) {
        // Removing the timeline only clears its position, no column goes. The right locks end with
        // it, since they are counted only behind a timeline.
        mLayout->VPlnLayout_Set_SchdlBeforeRptCol(NilI);
        mLayout->VPlnLayout_Set_RLck(0);
    } else {
        // The AdjColNum calls take display lines, so the column is removed while the timeline
        // still has the position that line was counted with; only then does the timeline move up.
        mLayout->VPlnLayout_GetDel_ColID_AdjColNum(line);
        if (HasTimeline(*mLayout) && line < t) mLayout->VPlnLayout_Set_SchdlBeforeRptCol(Int(t - 1));
    }
    UpdateLocks(*mLayout, line, kOutside, n0);
}

// Moves a line so that it ends up at line to. The columns are stored without the timeline, so both
// ends are converted into column numbers, one less for a line behind it.
void cLayoutEdit::cColumnsTab::MoveLine(Long from, Long to) {
    const Long n = mLayout->VPlnLayout_Get_NumDisLines();
    if (from < 1 || from > n || to < 1 || to > n || from == to) return;
    const bool timeline = HasTimeline(*mLayout);
    const Int t = mLayout->VPlnLayout_SchdlBeforeRptCol();
    if (timeline && from == t) {
        mLayout->VPlnLayout_Set_SchdlBeforeRptCol(Int(to));
    } else {
        Long a = from, b = to;
        if (timeline && from > t && to <= t) {
            mLayout->VPlnLayout_Set_SchdlBeforeRptCol(Int(t + 1));
            a = from - 1;
        } else if (timeline && from < t && to >= t) {
            mLayout->VPlnLayout_Set_SchdlBeforeRptCol(Int(t - 1));
            b = to - 1;
        } else if (timeline && from > t && to > t) {
            a = from - 1;
            b = to - 1;
        }
        const UInt id = mLayout->VPlnLayout_GetDel_ColID(a);
        mLayout->VPlnLayout_Add_ColID(b, id);
    }
    UpdateLocks(*mLayout, from, to, n);
}

void cLayoutEdit::cColumnsTab::Insert() {
    // From the last row up, as one at a time would, the available list sorted once at the end.
    const std::vector<Long> rows = SelectedRows(mColumnsListView);
    // mAvailable stays as it was during the loop, so the row numbers remain valid. The timeline
    // entry, being row 1, comes last and so lands behind the columns just added.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it >= 1 && size_t(*it) <= mAvailable.size()) InsertColumn(mAvailable[size_t(*it - 1)]);
    Rebuild();
    if (mColumnsListView) mColumnsListView->ClearSelection();
    SyncLists();
    if (mColumnsListView && !mAvailable.empty()) mColumnsListView->SetItemSelection(1, 1, true, true);
    SetDirty();
    ValidateHelperParent();
}

void cLayoutEdit::cColumnsTab::Hide() {
    const std::vector<Long> rows = SelectedRows(mLayoutListView);
    if (rows.empty()) return;
    // From the bottom up, because each removal renumbers the lines below it: with 2 and 5
    // selected, removing 2 first would turn 5 into 4.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) RemoveLine(*it);
    Rebuild();
    SyncLists();
    for (cListView* list : {mColumnsListView, mLayoutListView}) {
        if (!list) continue;
        list->ClearSelection();
        if (list->GetRowCount() > 0) list->SetItemSelection(1, 1, true, true);
    }
    SetDirty();
    ValidateHelperParent();
}

void cLayoutEdit::cColumnsTab::HideAll() {
    while (mLayout->VPlnLayout_Get_NumColumns() > 0) mLayout->VPlnLayout_GetDel_ColID(1);
    // With no line left, the timeline position and both lock counts are reset directly, with no
    // need for UpdateLocks.
    mLayout->VPlnLayout_Set_SchdlBeforeRptCol(NilI);
    mLayout->VPlnLayout_Set_LLck(0);
    mLayout->VPlnLayout_Set_RLck(0);
    Rebuild();
    SyncLists();
    if (mColumnsListView) {
        mColumnsListView->ClearSelection();
        if (!mAvailable.empty()) mColumnsListView->SetItemSelection(1, 1, true, true);
    }
    SetDirty();
    ValidateHelperParent();
}

// Returns false after showing a message when the name is empty, belongs to another layout of the
// report's table, or no line is shown. The heading flags are written before these checks, the name
// only once they have passed.
bool cLayoutEdit::cColumnsTab::Apply() {
    mLayout->VPlnLayout_Set_HdgFlags(mHeadingOn, mSummaryOn, mMirrorOn, true);
    if (mLayoutNameEditText) mLayoutNameEditText->GetDescriptor(mNameText);
    auto refuse = [this](Long index) {
        cStr text;
        text.Str_Cpy(Text(index));
        cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return false;
    };
    if (mNameText.empty()) return refuse(kEmptyName);
    cStr name;
    name.Str_Cpy(mNameText);
    // An unchanged name skips the search, so only a renamed layout is compared with the others.
    if (!mLayout->VPlnLayout_Equal_Name(&name))
        if (const cVPlnLayoutTbl* table = mSReport->VPlnSRpt_LayoutTbl())
            for (Long id = 1; id <= table->mNumLines; ++id) {
                const cVPlnLayout* other = table->VPlnLayoutTbl_VPlnLayout(id);
                if (other && other != mLayout && other->VPlnLayout_Equal_Name(&name))
                    return refuse(kNameInUse);
            }
    if (mLayout->VPlnLayout_Get_NumDisLines() == 0) return refuse(kNoColumns);
    mLayout->VPlnLayout_Set_Name(&name);
    return true;
}

void cLayoutEdit::cColumnsTab::ThrowIfNullControl() const {
    const void* controls[] = {mColumnsListView,  mInsertButton,    mHideButton,
                              mHideAllButton,    mLayoutListView,  mLayoutNameEditText,
                              mHeadingTimeCheck, mMirrorTimeCheck, mSummaryTimeCheck};
    for (const void* c : controls)
        if (!c)
            throw cZOVException("cLayoutEdit::cColumnsTab::ThrowIfNullControl: A dialog control is NULL",
                                kColumnsTabSource, __LINE__);
}

bool cLayoutEdit::cColumnsTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kColumnsList:
        ColumnsBind(mColumnsListView, pane, "mColumnsListView");
        return true;
    case kInsertButton:
        ColumnsBind(mInsertButton, pane, "mInsertButton");
        return true;
    case kHideButton:
        ColumnsBind(mHideButton, pane, "mHideButton");
        return true;
    case kHideAllButton:
        ColumnsBind(mHideAllButton, pane, "mHideAllButton");
        return true;
    case kLayoutList:
        ColumnsBind(mLayoutListView, pane, "mLayoutListView");
        return true;
    case kNameEdit:
        ColumnsBind(mLayoutNameEditText, pane, "mLayoutNameEditText");
        // Puts the name read in the constructor into the control, which Apply and
        // HandleEditTextModified later read back.
        mLayoutNameEditText->SetDescriptor(mNameText);
        return true;
    case kHeadingTimeCheck:
        ColumnsBind(mHeadingTimeCheck, pane, "mHeadingTimeCheck");
        return true;
    case kMirrorTimeCheck:
        ColumnsBind(mMirrorTimeCheck, pane, "mMirrorTimeCheck");
        return true;
    case kSummaryTimeCheck:
        ColumnsBind(mSummaryTimeCheck, pane, "mSummaryTimeCheck");
        return true;
    default:
        return false;
    }
}

bool cLayoutEdit::cColumnsTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit || !edit) return false;
    edit->GetDescriptor(mNameText);
    return true;
}

bool cLayoutEdit::cColumnsTab::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    if (!check) return false;
    switch (id) {
    case kHeadingTimeCheck:
        check->SetControlValue(mHeadingOn ? kColumnsLockOn : kColumnsLockOff);
        return true;
    case kSummaryTimeCheck:
        check->SetControlValue(mSummaryOn ? kColumnsLockOn : kColumnsLockOff);
        return true;
    case kMirrorTimeCheck:
        check->SetControlValue(mMirrorOn ? kColumnsLockOn : kColumnsLockOff);
        // The mirror box can be used only while the summary is on. Switching the summary off
        // disables it but keeps mMirrorOn, so the choice returns with the summary.
        ColumnsEnableIf(check, mSummaryOn);
        return true;
    default:
        return false;
    }
}

bool cLayoutEdit::cColumnsTab::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    if (!check) return false;
    const bool on = check->GetControlValue() == kColumnsLockOn;
    switch (id) {
    case kHeadingTimeCheck:
        mHeadingOn = on;
        break;
    case kSummaryTimeCheck:
        mSummaryOn = on;
        ColumnsEnableIf(mMirrorTimeCheck, on);
        break;
    case kMirrorTimeCheck:
        mMirrorOn = on;
        break;
    default:
        return false;
    }
    SetDirty();
    return true;
}

bool cLayoutEdit::cColumnsTab::HandleListViewSetup(cListView* list, ULong id) {
    if (!list || (id != kColumnsList && id != kLayoutList)) return false;
    const Long rows = id == kColumnsList ? Long(mAvailable.size()) : mLayout->VPlnLayout_Get_NumDisLines();
    if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
    // Only the available list starts with a selected row. The layout list is left without one, and
    // InsertColumn then picks the position itself.
    if (id == kColumnsList && rows > 0 && !list->HasSelections()) list->SetItemSelection(1, 1, true, true);
    return true;
}

bool cLayoutEdit::cColumnsTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id == kColumnsList) {
        item.mText.clear();
        if (item.mRow < 1 || size_t(item.mRow) > mAvailable.size()) return true;
        const ULong entry = mAvailable[size_t(item.mRow - 1)];
        if (entry == kTimelineEntry) {
            item.mText = Text(kTimelineName);
        } else {
            cStr name;
            mSReport->SRpt_ColID_Col_Name(UInt(entry), &name);
            name.Str_Get(item.mText);
        }
        return true;
    }
    if (id == kLayoutList) {
        const bool timeline = HasTimeline(*mLayout) && item.mRow == mLayout->VPlnLayout_SchdlBeforeRptCol();
        // Column 2 carries the lock state in mValue; the other columns get the name as text.
        if (item.mColumn == 2) {
            item.mValue = timeline                        ? kColumnsLockMixed
                          : IsLocked(*mLayout, item.mRow) ? kColumnsLockOn
                                                          : kColumnsLockOff;
            return true;
        }
        item.mText.clear();
        if (timeline) {
            item.mText = Text(kTimelineName);
        } else {
            const UInt column = mLayout->VPlnLayout_ColID_From_AdjColNum(item.mRow);
            if (column != NilUI) {
                cStr name;
                mLayout->VPlnLayout_Get_ColID_Name(column, mSReport, &name);
                name.Str_Get(item.mText);
            }
        }
        return true;
    }
    return false;
}

bool cLayoutEdit::cColumnsTab::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    if (id == kColumnsList) return true;
    if (id != kLayoutList) return false;
    if (item.mColumn == 2) {
        ClickLock(*mLayout, item.mRow);
        SetDirty();
        // All rows are redrawn, because one click can lock or free a whole block.
        if (list && list->GetRowCount() > 0) list->InvalidateRows(1, list->GetRowCount());
    }
    return true;
}

bool cLayoutEdit::cColumnsTab::HandleListViewDoubleClick(cListView*, ULong id, cListViewItem& item) {
    if (item.mColumn != 1) return false;
    if (id == kColumnsList) {
        Insert();
        return true;
    }
    if (id == kLayoutList) {
        Hide();
        return true;
    }
    return false;
}

bool cLayoutEdit::cColumnsTab::HandleListViewRowMove(cListView* list, ULong id, cDragDropNotify& move) {
    // The two values are the source and target list IDs, so a difference means a drag from one
    // list to the other.
    if (move.mReserved1 != move.mReserved2) {
        // Rows dragged to the other list: the dragged row joins its list's selection and the
        // selection goes as Insert or Hide takes it.
        const ULong target = ULong(move.mReserved2);
        const bool insert = id == kColumnsList && target == kLayoutList;
        const bool hide = id == kLayoutList && target == kColumnsList;
        if (!insert && !hide) return false;
        if (list && move.mFromRow >= 1 && move.mFromRow <= list->GetRowCount()) {
            const std::vector<Long> rows = SelectedRows(list);
            // A dragged row outside the selection replaces it, while one inside it takes the whole
            // selection along.
            if (std::find(rows.begin(), rows.end(), move.mFromRow) == rows.end()) {
                list->ClearSelection();
                list->SetItemSelection(move.mFromRow, 1, true, false);
            }
        }
        if (insert)
            Insert();
        else
            Hide();
        return true;
    }
    // Rows can't be reordered in the available list, whose order comes from the sort in Rebuild.
    if (id != kLayoutList) return false;
    MoveLine(move.mFromRow, move.mToRow);
    SetDirty();
    if (list && list->GetRowCount() > 0) list->InvalidateRows(1, list->GetRowCount());
    return true;
}

bool cLayoutEdit::cColumnsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    switch (id) {
    case kInsertButton:
        ColumnsEnableIf(button, !mAvailable.empty());
        return true;
    case kHideButton:
    case kHideAllButton:
        ColumnsEnableIf(button, mLayout->VPlnLayout_Get_NumDisLines() > 0);
        return true;
    default:
        return false;
    }
}

bool cLayoutEdit::cColumnsTab::HandlePushButtonClick(cPushButton*, ULong id) {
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
    default:
        return false;
    }
}
