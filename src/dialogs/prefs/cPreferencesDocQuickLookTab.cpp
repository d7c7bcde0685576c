/*
 * Translates what the user does in two lists, a kind pop-up and four buttons into calls on the
 * cZepCustom of the current kind. Rows of the available list are sorted by label, so each row goes
 * through mZepNameMap to reach a line number, while rows of the shown list are used as they stand.
 * Edits change the customisation first, then the name map is rebuilt where needed, and then the
 * page is marked dirty and validated. The constructor collects the customisations and clones their
 * tables before any edit, which Revert depends on.
 */
#include "dialogs/prefs/cPreferencesDocQuickLookTab.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/except/cZOVException.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "dialogs/prefs/cPreferencesDoc.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "viewengine/hover/cZepCustom.h"

using namespace VADIZ;

namespace {

std::wstring ZepWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Makes target hold the lines of source (same line size).
void ZepCopyLines(cVLT* target, const cVLT* source) {
    // Lines are copied as raw bytes, so tables with different line sizes are left alone, as is a
    // null on either side. Set_NumLines has to come before the loop: if five lines were saved and
    // the target was cut to two, L_Ptr(3) has no line until it grows back.
    if (!target || !source || target->mSizeLine != source->mSizeLine) return;
    target->Set_NumLines(source->mNumLines);
    for (Long i = 1; i <= source->mNumLines; ++i)
        std::memcpy(target->L_Ptr(i), source->L_Ptr(i), size_t(source->mSizeLine));
}

}  // namespace

// A null is refused here because operator() uses mCustom on each comparison without testing it.
ZepLabelSorter::ZepLabelSorter(cZepCustom* custom) : mCustom(custom) {
    if (!custom)
        throw cZOVException("ZepLabelSorter::ZepLabelSorter: NULL zepCustom", "UI/Dialogs/uiPreferences",
                            __LINE__);
}

// Both labels are fetched anew per comparison. Lines with equal labels compare false both ways, so
// std::sort may leave them in either order.
bool ZepLabelSorter::operator()(Long a, Long b) const {
    cStr x, y;
    mCustom->ZepCustom_All_Name(a, &x);
    mCustom->ZepCustom_All_Name(b, &y);
    return ZepWide(x) < ZepWide(y);
}

cPreferencesDocQuickLookTab::cPreferencesDocQuickLookTab(cPreferencesDoc* owner, unsigned int kind)
    : mCurrentKind(kind), mOwner(owner) {
    if (cZepCustomMgr* manager = cZepCustomMgr::mMgr) {
        for (Long position = 1; position <= manager->ZepCustomMgr_Num_Customs(); ++position) {
            const unsigned int id = manager->ZepCustomMgr_Pos_to_ID(UInt(position));
            cZepCustom* custom = manager->ZepCustomMgr_Get_Custom(UInt(id), true);
            if (!custom) continue;
            mZepCustoms[id] = custom;
            Saved& saved = mSaved[id];
            // The clones belong to this page, so later edits of the live tables do not reach them.
            // A missing table is saved as null, which ZepCopyLines skips when reverting.
            saved.all = custom->allLines() ? static_cast<cVLT*>(custom->allLines()->Clone()) : nullptr;
            saved.cur = custom->curLines() ? static_cast<cVLT*>(custom->curLines()->Clone()) : nullptr;
            saved.enabled = custom->enabled();
            ValidateZepNameMap(id);
        }
    }
    // No kind, or one the manager does not have: the first kind.
    if (!mZepCustoms.count(mCurrentKind)) mCurrentKind = mZepCustoms.empty() ? 0 : mZepCustoms.begin()->first;
}

// Frees only the clones; the customisations themselves are not deleted here.
cPreferencesDocQuickLookTab::~cPreferencesDocQuickLookTab() {
    for (auto& [id, saved] : mSaved) {
        DISP_Obj(saved.all);
        DISP_Obj(saved.cur);
    }
}

cZepCustom* cPreferencesDocQuickLookTab::Custom(unsigned int kind) const {
    const auto it = mZepCustoms.find(kind);
    return it == mZepCustoms.end() ? nullptr : it->second;
}

void cPreferencesDocQuickLookTab::ValidateZepNameMap(unsigned int kind) {
    cZepCustom* custom = Custom(kind);
    std::vector<Long>& lines = mZepNameMap[kind];
    lines.clear();
    if (!custom) return;
    for (Long i = 1; i <= custom->ZepCustom_All_NumLines(); ++i) lines.push_back(i);
    std::sort(lines.begin(), lines.end(), ZepLabelSorter(custom));
}

Long cPreferencesDocQuickLookTab::SelectedRow(cListView* list) {
    // The first selected row; the list's current cell may outlive a cleared selection.
    if (!list) return 0;
    for (Long row = 1; row <= list->GetRowCount(); ++row)
        if (list->GetColumnCount() > 0 && list->IsItemSelected(row, 1)) return row;
    return 0;
}

// The map is rebuilt before the page is validated, because the available list takes both its row
// count and its texts from it.
void cPreferencesDocQuickLookTab::Changed() {
    ValidateZepNameMap(mCurrentKind);
    SetDirty();
    ValidateHelperParent();
}

// Without a given or selected available row the last one is taken. Only the available row is
// translated through the name map; the shown row is passed on directly.
void cPreferencesDocQuickLookTab::DoAdd(Long availableRow, Long shownRow) {
    cZepCustom* custom = Custom(mCurrentKind);
    if (!custom) return;
    const std::vector<Long>& lines = mZepNameMap[mCurrentKind];
    if (availableRow == 0) {
        availableRow = SelectedRow(mAvailable);
        if (availableRow == 0) availableRow = Long(lines.size());
    }
    // The new line goes after the selected one: selected row 2 gives 3. With no selection 0 is
    // passed on.
    if (shownRow == 0) {
        const Long selected = SelectedRow(mShown);
        shownRow = selected == 0 ? 0 : selected + 1;
    }
    // This also stops an empty list, where the default above comes out as 0.
    if (availableRow < 1 || availableRow > Long(lines.size())) return;
    custom->ZepCustom_Add(UInt(lines[size_t(availableRow - 1)]), UInt(shownRow));
    Changed();
}

// Without a given or selected shown row the last shown line is removed, and nothing happens when
// none is shown. The available row may remain 0 and is passed on like that.
void cPreferencesDocQuickLookTab::DoRemove(Long shownRow, Long availableRow) {
    cZepCustom* custom = Custom(mCurrentKind);
    if (!custom) return;
    if (shownRow == 0) {
        shownRow = SelectedRow(mShown);
        if (shownRow == 0) shownRow = custom->ZepCustom_Cur_NumLines();
    }
    if (availableRow == 0) availableRow = SelectedRow(mAvailable);
    if (shownRow < 1) return;
    custom->ZepCustom_Remove(UInt(shownRow), UInt(availableRow));
    Changed();
}

// Both rows belong to the shown list. Only the order changes, so the name map is kept and Changed
// is not used.
void cPreferencesDocQuickLookTab::DoShift(Long from, Long to) {
    cZepCustom* custom = Custom(mCurrentKind);
    if (!custom) return;
    custom->ZepCustom_Shift(UInt(from), UInt(to));
    SetDirty();
    ValidateHelperParent();
}

void cPreferencesDocQuickLookTab::DoApply() {
    // Storing a customisation makes the manager rebuild it from its record, so each object is
    // looked up again as it is saved.
    cZepCustomMgr* manager = cZepCustomMgr::mMgr;
    // custom is a reference into the map, so the assignment at the end of the loop replaces the
    // old pointer with the one looked up after saving.
    for (auto& [id, custom] : mZepCustoms) {
        cZepCustom* current = manager ? manager->ZepCustomMgr_Get_Custom(UInt(id), false) : nullptr;
        if (current) current->ZepCustom_Save();
        custom = manager ? manager->ZepCustomMgr_Get_Custom(UInt(id), false) : nullptr;
    }
}

// Contents are copied back into the live tables instead of handing over the clones, so mSaved goes
// on owning those.
void cPreferencesDocQuickLookTab::Revert() {
    for (auto& [id, custom] : mZepCustoms) {
        const auto it = mSaved.find(id);
        if (!custom || it == mSaved.end()) continue;
        ZepCopyLines(custom->allLines(), it->second.all);
        ZepCopyLines(custom->curLines(), it->second.cur);
        custom->setEnabled(it->second.enabled);
    }
}

Long cPreferencesDocQuickLookTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cPreferencesDocQuickLookTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case 1044:
        mGroup = pane;
        return true;
    case kAvailableList:
        mAvailable = dynamic_cast<cListView*>(pane);
        return true;
    case kShownList:
        mShown = dynamic_cast<cListView*>(pane);
        return true;
    case kKindPopUp:
        mKinds = dynamic_cast<cPopUpMenu*>(pane);
        if (mKinds) {
            // Clearing first keeps a repeated setup from doubling the names. They are added in map
            // order, which the setup and click handlers count on.
            mKinds->ClearStrings();
            std::vector<std::wstring> names;
            for (auto& [kind, custom] : mZepCustoms) {
                cStr name;
                custom->ZepCustom_Name(&name);
                names.push_back(ZepWide(name));
            }
            mKinds->AddStrings(names);
        }
        return true;
    case kAddButton:
        mAdd = dynamic_cast<cPushButton*>(pane);
        return true;
    case kRemoveButton:
        mRemove = dynamic_cast<cPushButton*>(pane);
        return true;
    case kClearButton:
        mClear = dynamic_cast<cPushButton*>(pane);
        return true;
    case kResetButton:
        mReset = dynamic_cast<cPushButton*>(pane);
        return true;
    default:
        return false;
    }
}

bool cPreferencesDocQuickLookTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id != kKindPopUp) return false;
    // The pop-up lists the kinds in kind-id order.
    Long item = 0, n = 0;
    // Kinds 3, 7 and 9 with 7 current give item 2; a kind that is not found gives 0.
    for (auto& [kind, custom] : mZepCustoms) {
        ++n;
        if (kind == mCurrentKind) item = n;
    }
    menu->SetControlValue(item);
    return true;
}

bool cPreferencesDocQuickLookTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != kKindPopUp) return false;
    Long n = 0;
    // Counts in the same order as the setup, so item 2 of kinds 3, 7 and 9 selects 7. A value
    // matching no item keeps the current kind.
    for (auto& [kind, custom] : mZepCustoms)
        if (++n == menu->GetControlValue() && kind != 0) mCurrentKind = kind;
    ValidateHelperParent();
    return true;
}

bool cPreferencesDocQuickLookTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kAvailableList && id != kShownList) return false;
    cZepCustom* custom = Custom(mCurrentKind);
    const Long rows = !custom                ? 0
                      : id == kAvailableList ? Long(mZepNameMap[mCurrentKind].size())
                                             : custom->ZepCustom_Cur_NumLines();
    if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
    // Read after the row count is set, so a selection still within the list is kept. Otherwise row
    // 1 is selected, which gives the buttons a row to act on.
    const Long selected = SelectedRow(list);
    if (rows == 0)
        list->ClearSelection();
    else if (selected < 1 || selected > rows)
        list->SetItemSelection(1, 1, true, true);
    list->InvalidateRows(1, rows);
    return true;
}

bool cPreferencesDocQuickLookTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != kAvailableList && id != kShownList) return false;
    // Cleared before any check, so a row out of range or a missing customisation yields an empty
    // text.
    item.mText.clear();
    cZepCustom* custom = Custom(mCurrentKind);
    if (!custom) return true;
    cStr text;
    if (id == kAvailableList) {
        const std::vector<Long>& lines = mZepNameMap[mCurrentKind];
        if (item.mRow >= 1 && item.mRow <= Long(lines.size()))
            custom->ZepCustom_All_Name(lines[size_t(item.mRow - 1)], &text);
    } else if (item.mRow >= 1 && item.mRow <= custom->ZepCustom_Cur_NumLines()) {
        custom->ZepCustom_Cur_Name(item.mRow, &text);
    }
    item.mText = ZepWide(text);
    return true;
}

// Only Add and Remove depend on the selection, so only these two are updated. The result is false
// even for the page's own lists.
bool cPreferencesDocQuickLookTab::HandleListViewItemClick(cListView*, ULong id, cListViewItem&) {
    if (id != kAvailableList && id != kShownList) return false;
    // The buttons follow the selection.
    if (mAdd) HandlePushButtonSetup(mAdd, kAddButton);
    if (mRemove) HandlePushButtonSetup(mRemove, kRemoveButton);
    return false;
}

bool cPreferencesDocQuickLookTab::HandleListViewItemSelectionChanged(cListView* list, ULong id) {
    // The click handler ignores its item, so an empty one will do.
    cListViewItem none;
    return HandleListViewItemClick(list, id, none);
}

bool cPreferencesDocQuickLookTab::HandleListViewDoubleClick(cListView*, ULong id, cListViewItem&) {
    if (id == kAvailableList)
        DoAdd(0, 0);
    else if (id == kShownList)
        DoRemove(0, 0);
    else
        return false;
    return true;
}

// Differing mReserved1 and mReserved2 are taken as a drag from one list to the other. A drag
// within the available list is refused, since its order comes from the labels; within the shown
// list it reorders the lines.
bool cPreferencesDocQuickLookTab::HandleListViewRowMove(cListView*, ULong id, cDragDropNotify& notice) {
    const bool between = notice.mReserved1 != notice.mReserved2;
    if (id == kAvailableList) {
        if (!between) return false;
        DoAdd(notice.mFromRow, notice.mToRow);
        return true;
    }
    if (id != kShownList) return false;
    if (between)
        DoRemove(notice.mFromRow, notice.mToRow);
    else
        DoShift(notice.mFromRow, notice.mToRow);
    return true;
}

// The Reset button is not handled here, so its enabled state is left as it is.
bool cPreferencesDocQuickLookTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    cZepCustom* custom = Custom(mCurrentKind);
    bool on = false;
    switch (id) {
    case kAddButton:
        on = SelectedRow(mAvailable) != 0;
        break;
    case kRemoveButton:
        on = SelectedRow(mShown) != 0;
        break;
    case kClearButton:
        on = custom && custom->ZepCustom_Cur_NumLines() > 0;
        break;
    default:
        return false;
    }
    if (on)
        button->Enable();
    else
        button->Disable();
    return true;
}

bool cPreferencesDocQuickLookTab::HandlePushButtonClick(cPushButton*, ULong id) {
    cZepCustom* custom = Custom(mCurrentKind);
    switch (id) {
    case kAddButton:
        DoAdd(0, 0);
        return true;
    case kRemoveButton:
        DoRemove(0, 0);
        return true;
    case kClearButton:
        if (custom) custom->ZepCustom_Clear();
        Changed();
        return true;
    case kResetButton:
        if (custom) custom->ZepCustom_Reset();
        Changed();
        return true;
    default:
        return false;
    }
}
