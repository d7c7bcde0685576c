/*
 * Runs a list panel with New, Edit, Duplicate and Delete buttons whose rows stand for things kept
 * behind a callbacks object. HandlePreSetup binds the panes first; only then can SetCommonSetupImp
 * install the owner's callbacks. For New, Duplicate and Delete the callbacks change the owner's
 * data first, and the list gains or loses its row only if they return true, which keeps row
 * numbers and data in step. UpdateButtons derives the state of the buttons from the row count and
 * the selection.
 */
#include "ui/list/cCommonSetup.h"

#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/window/cDialogWindow.h"

namespace VADIZ {

namespace {

const char* const kCommonSetupSource = "UI/Framework/CommonSetup";
// The pane id under which UpdateButtons looks for the window's button, outside the panel's own
// members.
constexpr ULong kOKButton = 8;
// The system key codes of the Control and Shift keys.
constexpr Int kCommonSetupControlKey = 59, kCommonSetupShiftKey = 56;

template <class T>
T* CommonSetupBound(cPane* pane) {
    return dynamic_cast<T*>(pane);
}

// Accepts null, so UpdateButtons can run with a button that is not bound or a window without the
// OK pane.
void SetEnabled(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

cPaneHelper* cCommonSetup::CreateHelper() { return new cCommonSetupHelper; }

void cCommonSetup::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cCommonView::ReadAttributes(parser, element);
    const XML::CXMLObject* columns = element.FindEmbeddedChild(std::string("columns"), false);
    if (!columns) return;
    cResourceParser::GetLong(*columns, "itemtext", mColumnTitleStringID);
    mColumnTitle = parser.mDialogStrings ? parser.mDialogStrings->GetString(mColumnTitleStringID) : L"_ERROR";
}

void cCommonSetup::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cCommonView::WriteAttributes(parser, element);
    // Id 0 stands for no title id, and then no columns element is written.
    if (mColumnTitleStringID == 0) return;
    XML::CXMLObject* columns = XML::CXMLGenericObject::CreateInstance(std::string("columns"));
    columns->SetAttribute("itemtext", mColumnTitleStringID);
    element.AddEmbeddedChild(columns);
}

void cCommonSetup::Create() {
    auto* list = dynamic_cast<cListView*>(cView::FindPaneByID(cCommonSetupHelper::kList));
    if (!list) throw cZOVException("cCommonSetup::Create: mListView control is NULL", kCommonSetupSource, 60);
    // XML_SetColumnTitle reaches only columns that are still pending, and the list's Create
    // empties those, so the title goes in before the panel is created.
    list->XML_SetColumnTitle(1, mColumnTitle);
    cCommonView::Create();
}

bool cCommonSetupHelperCallbacks::HandleShowDeleteQwikBox(cStr* text, Long) {
    return cQwikBox::QwikBox_SHOW(text, cQwikBox::kButtTwo, cQwikBox::kIconNote);
}

// mCallbacks is never null: it starts with the defaults and SetCommonSetupImp refuses null. The
// handlers rely on this and call it unchecked.
cCommonSetupHelper::cCommonSetupHelper() : mCallbacks(new cCommonSetupDefaultCallbacks) {}

cCommonSetupHelper::~cCommonSetupHelper() { delete mCallbacks; }

bool cCommonSetupHelper::SetCommonSetupImp(cCommonSetupHelperCallbacks* callbacks) {
    if (!callbacks) {
        W_Bug("cCommonSetupHelper::SetCommonSetupImp: stop trying to set my imp ptr to NULL!");
        return false;
    }
    // Checked before ownership changes, so after this throw the old callbacks are still installed
    // and the new ones still belong to the caller.
    if (!mListView)
        throw cZOVException("cCommonSetupHelper::SetCommonSetupImp: mListView control is NULL",
                            kCommonSetupSource, 88);
    // Installing the current object again keeps it. Otherwise the previous object is deleted, and
    // pointers from GetCommonSetupImp to it are dead.
    if (callbacks != mCallbacks) delete mCallbacks;
    // Drops the rows counted by the previous object; HandleListViewSetup takes the number of rows
    // from the new one.
    mListView->RemoveAllRows(true);
    mCallbacks = callbacks;
    ValidateHelperParent();
    return true;
}

bool cCommonSetupHelper::HandlePreSetup(cPane* pane, ULong id) {
    // Takes the wanted class from the member's own type. A null pane or one of another class
    // throws, with the member's name in the message.
    auto bind = [&](auto*& member, const char* name) {
        member = CommonSetupBound<std::remove_reference_t<decltype(*member)>>(pane);
        if (!member)
            throw cZOVException(
                (std::string("cCommonSetupHelper::HandlePreSetup: ") + name + " control is NULL").c_str(),
                kCommonSetupSource, 105);
        return true;
    };
    switch (id) {
    case kList:
        return bind(mListView, "mListView");
    case kNew:
        return bind(mNewButton, "mNewButton");
    case kEdit:
        return bind(mEditButton, "mEditButton");
    case kDuplicate:
        return bind(mCopyButton, "mCopyButton");
    case kDelete:
        return bind(mDeleteButton, "mDeleteButton");
    default:
        return false;
    }
}

void cCommonSetupHelper::SelectFirst() {
    if (mListView && mListView->GetRowCount() > 0) mListView->SetItemSelection(1, 1, true, true);
}

void cCommonSetupHelper::UpdateButtons() {
    if (!mListView) return;
    // The OK button belongs to the window that holds the panel, so it is looked up again on each
    // update.
    cWindow* window = mListView->GetContainingWindow();
    cPushButton* ok = window ? dynamic_cast<cPushButton*>(window->FindPaneByID(kOKButton)) : nullptr;
    if (mListView->GetRowCount() == 0) {
        SetEnabled(mEditButton, false);
        SetEnabled(mCopyButton, false);
        SetEnabled(mDeleteButton, false);
        SetEnabled(ok, false);
        return;
    }
    std::vector<cListViewItem*> selected;
    mListView->GetSelectionList(selected);
    // With several rows selected, Duplicate is on only while Control and Shift are both down. The
    // keys are read at the time of the update, so pressing them later has no effect before the
    // next one.
    if (selected.size() > 1) {
        SetEnabled(mEditButton, false);
        SetEnabled(mCopyButton, KEY_DOWN(kCommonSetupControlKey) && KEY_DOWN(kCommonSetupShiftKey));
        SetEnabled(mDeleteButton, true);
    } else {
        SetEnabled(mEditButton, selected.size() == 1);
        SetEnabled(mCopyButton, selected.size() == 1);
        SetEnabled(mDeleteButton, selected.size() == 1);
    }
    SetEnabled(ok, true);
}

bool cCommonSetupHelper::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kList || list != mListView) return false;
    list->SetNumberRows(mCallbacks->GetLineCount(), true);
    cListViewItem current;
    // A current item that outlives the change of the row count is kept; otherwise the first row is
    // selected.
    if (!list->GetSelectedItem(current)) SelectFirst();
    UpdateButtons();
    return true;
}

bool cCommonSetupHelper::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList || list != mListView) return false;
    switch (item.mColumn) {
    case 1:
        item.mText.clear();
        return mCallbacks->GetRowText(item.mRow, item.mText);
    case 2:
        item.mValue = mCallbacks->IsCheckBoxChecked(item.mRow) ? cStandardControl::kValueOn
                                                               : cStandardControl::kValueOff;
        return true;
    case 3:
        // Column 3 depends on column 2: while the box in column 2 is off it shows the mixed state,
        // whatever IsCustomDrawChecked would say.
        item.mValue = !mCallbacks->IsCheckBoxChecked(item.mRow)    ? cStandardControl::kValueMixed
                      : mCallbacks->IsCustomDrawChecked(item.mRow) ? cStandardControl::kValueOn
                                                                   : cStandardControl::kValueOff;
        return true;
    default:
        return false;
    }
}

// Flips the owner's state and ignores the value in the item, so two calls for the same cell
// restore the first state.
bool cCommonSetupHelper::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList || list != mListView) return false;
    switch (item.mColumn) {
    case 2:
        mCallbacks->SetCheckBoxChecked(item.mRow, !mCallbacks->IsCheckBoxChecked(item.mRow));
        return true;
    case 3:
        // Refused while column 2 is off, in keeping with the mixed state that
        // HandleListViewItemGet shows.
        if (!mCallbacks->IsCheckBoxChecked(item.mRow)) return false;
        mCallbacks->SetCustomDrawChecked(item.mRow, !mCallbacks->IsCustomDrawChecked(item.mRow));
        return true;
    default:
        return false;
    }
}

bool cCommonSetupHelper::HandleListViewDoubleClick(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList || list != mListView || item.mColumn != 1) return false;
    // Editing works on one row, so a double click with several selected is taken as handled and
    // does nothing.
    if (list->HasMultipleSelections()) return true;
    cListViewItem current;
    if (!list->GetSelectedItem(current)) return true;
    if (!mCallbacks->HandleEditButton(current.mRow)) return false;
    list->InvalidateRows(current.mRow, current.mRow);
    return true;
}

bool cCommonSetupHelper::HandleListViewItemSelectionChanged(cListView* list, ULong id) {
    if (id != kList || list != mListView) return false;
    UpdateButtons();
    return true;
}

bool cCommonSetupHelper::HandleListViewRowMove(cListView* list, ULong id, cDragDropNotify& move) {
    if (id != kList || list != mListView) return false;
    // Only the owner's order is changed here; no row of the list is moved.
    mCallbacks->ShiftRow(move.mFromRow, move.mToRow);
    return true;
}

// A window that is not a dialog gives a silent false, while a parent of the wrong class is logged
// under the caller's name.
bool cCommonSetupHelper::InDialogWithPanel(const char* caller) const {
    if (!mListView || !dynamic_cast<cDialogWindow*>(mListView->GetContainingWindow())) return false;
    if (!dynamic_cast<cCommonView*>(mHelperParent)) {
        W_Bug((std::string("cCommonSetupHelper::") + caller + ": failed to get common view pointer").c_str());
        return false;
    }
    return true;
}

bool cCommonSetupHelper::AskToDelete(Long row) {
    std::wstring question;
    if (cDialogStrings* strings = GetDialogStrings()) question = strings->GetString(kDeleteQuestion);
    std::wstring name;
    mCallbacks->GetRowText(row, name);
    // A row named Crew makes the question end in 'Crew'?, after the dialog string if there is one.
    question += L" '" + name + L"'?";
    cStr text;
    text.Str_Cpy(question);
    // The owner's deletion runs only after the user agrees, and the result is true only if the
    // owner then deletes.
    return mCallbacks->HandleShowDeleteQwikBox(&text, row) && mCallbacks->HandleDeleteButton(row);
}

bool cCommonSetupHelper::HandleListViewItemDelete(cListView* list, ULong id, cListViewItem& item) {
    if (id != kList || list != mListView) return true;
    if (!InDialogWithPanel("HandleListViewItemDelete")) return true;
    if (AskToDelete(item.mRow)) list->RemoveRow(item.mRow, true);
    return true;
}

bool cCommonSetupHelper::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button || !mListView) return false;
    cListViewItem current;
    switch (id) {
    case kNew:
        // The new row goes in at the top and is selected there, so the callbacks have to put the
        // new thing first.
        if (mCallbacks->HandleNewButton()) {
            mListView->InsertRow(1, true);
            SelectFirst();
            UpdateButtons();
            SendModifiedMessage();
        }
        return true;
    case kEdit:
        if (!mListView->GetSelectedItem(current)) return true;
        if (!mCallbacks->HandleEditButton(current.mRow)) return false;
        mListView->InvalidateRows(current.mRow, current.mRow);
        return true;
    case kDuplicate:
    case kDelete: {
        if (!mListView->HasSelections() || !InDialogWithPanel("HandlePushButtonClick")) return true;
        std::vector<cListViewItem*> selected;
        mListView->GetSelectionList(selected);
        // The selection list points into the cells of the rows, and removing a row destroys its
        // cells, so the numbers are copied out first.
        std::vector<Long> rows;
        for (cListViewItem* item : selected) rows.push_back(item->mRow);
        // From the last row up, so a removal does not shift the rows still to come: with 2 and 5
        // selected, 5 goes first and 2 keeps its number.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (id == kDuplicate) {
                if (!mCallbacks->HandleDuplicateButton(*it)) return true;
                // Position 0 appends, so the rows still to be duplicated keep their numbers; the
                // callbacks have to add the copy at the end.
                mListView->InsertRow(0, true);
            } else if (AskToDelete(*it)) {
                mListView->RemoveRow(*it, true);
            }
        }
        SelectFirst();
        // When the last row is gone SelectFirst has nothing to select, so the buttons are brought
        // up to date here.
        if (id == kDelete) UpdateButtons();
        SendModifiedMessage();
        return true;
    }
    default:
        return false;
    }
}

}  // namespace VADIZ
