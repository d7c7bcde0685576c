/*
 * Manages the list of date ranges: the callbacks class answers the shared list panel's requests
 * from the range manager, and cRangeSetup owns the dialog around it. New, edit and duplicate work
 * on a separate range object, open cRangeEdit on it and touch the stored list only when that
 * answers 1. Each change that succeeds goes through RangesChanged, which flags the document as
 * modified. OK applies the selected range.
 */
#include "dialogs/view/cRangeSetup.h"

#include <memory>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "dialogs/view/SetupListNames.h"
#include "dialogs/view/cRangeEdit.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "ui/alert/cQwikBox.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

const char* const kRangeSetupSource = "UI/Dialogs/uiRangeSetup";
// The editor's dialog strings, which hold the refusal to delete a built-in range.
constexpr Long kRangeEditStrings = 3695;
cRangeSetup* gRangeSetupShown = nullptr;

cStr RangeToStr(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return s;
}

}  // namespace

// Both pointers are required here because the methods below use them without checking.
cRangeSetupListCallbacks::cRangeSetupListCallbacks(cRangeSetup* setup, cZOVRangeMgr* ranges)
    : mRangeSetup(setup), mRanges(ranges) {
    if (!setup)
        throw std::invalid_argument(
            "cRangeSetupListCallbacks::cRangeSetupListCallbacks: mRangeSetup  param is NULL");
    if (!ranges)
        throw std::invalid_argument(
            "cRangeSetupListCallbacks::cRangeSetupListCallbacks: aRangeManager  param is NULL");
}

// Tells whether a stored range has this name. It is the test given to the name builders, so a
// suggested name does not collide with one in the list.
bool cRangeSetupListCallbacks::Taken(const std::wstring& name) const {
    Long position = 0;
    return mRanges->ZOVRangeMgr_GetRange(RangeToStr(name), &position) != nullptr;
}

bool cRangeSetupListCallbacks::HandleNewButton() {
    // The pointer adopts the new object's reference, so leaving early, after a cancel for example,
    // gives it back.
    auto range = ZOV::RetainPointer<cZOVRange>::Adopt(cZOVRangeMgr::ZOVRangeMgr_Create_New_Range());
    if (!range) return false;
    range->ZOVRange_Set_Name(
        RangeToStr(SetupList_NewName(mRangeSetup->DialogString(cRangeSetup::kNewName),
                                     [this](const std::wstring& n) { return Taken(n); })));
    if (cRangeEdit::Show(mRangeSetup, mRanges, range.get()) != 1) return false;
    // release hands the reference over to the manager; using get here would let the pointer drop
    // it at the end of the method.
    mRanges->ZOVRangeMgr_AddRange(range.release(), 0);
    mRangeSetup->RangesChanged();
    return true;
}

// Edits a copy because the editor writes into its range at once; after a cancel the copy is
// dropped and the stored range is unchanged.
bool cRangeSetupListCallbacks::HandleEditButton(Long row) {
    cZOVRange* stored = mRanges->ZOVRangeMgr_GetRange(row);
    if (!stored) return false;
    auto copy = ZOV::RetainPointer<cZOVRange>::Adopt(new cZOVRange);
    if (!stored->ZOVRange_Duplicate(copy.get())) return false;
    if (cRangeEdit::Show(mRangeSetup, mRanges, copy.get()) != 1) return false;
    // The stored object keeps its id and its place in the list.
    copy->ZOVRange_Duplicate(stored);
    mRangeSetup->RangesChanged();
    return true;
}

// Like HandleEditButton it starts from a copy, but the confirmed copy is added as a range of its
// own and the original is not written to.
bool cRangeSetupListCallbacks::HandleDuplicateButton(Long row) {
    cZOVRange* stored = mRanges->ZOVRangeMgr_GetRange(row);
    if (!stored) return false;
    auto copy = ZOV::RetainPointer<cZOVRange>::Adopt(new cZOVRange);
    if (!stored->ZOVRange_Duplicate(copy.get())) return false;
    // A copy of a built-in range is an ordinary one. This must precede the editor, which disables
    // the name and other controls of a built-in range.
    copy->ZOVRange_Set_Master(false);
    std::wstring rowText;
    // The new name is built from the text the list shows for the row together with the dialog's
    // duplicate marker.
    GetRowText(row, rowText);
    copy->ZOVRange_Set_Name(
        RangeToStr(SetupList_DuplicateName(rowText, mRangeSetup->DialogString(cRangeSetup::kDuplicateMarker),
                                           [this](const std::wstring& n) { return Taken(n); })));
    if (cRangeEdit::Show(mRangeSetup, mRanges, copy.get()) != 1) return false;
    mRanges->ZOVRangeMgr_AddRange(copy.release(), 0);
    mRangeSetup->RangesChanged();
    return true;
}

// Also false for a row without a range.
bool cRangeSetupListCallbacks::IsOkToDelete(Long row) {
    const cZOVRange* range = mRanges->ZOVRangeMgr_GetRange(row);
    return range && !range->ZOVRange_Master();
}

// Runs before a deletion: a refused row gets a note with one button and answers false, while
// others go on to the base class's own prompt.
bool cRangeSetupListCallbacks::HandleShowDeleteQwikBox(cStr* text, Long row) {
    if (!IsOkToDelete(row)) {
        std::unique_ptr<cDialogStrings> strings(cResourceManager::ReadDialogStrings(kRangeEditStrings));
        // If the strings cannot be read the note still appears, with an empty text.
        cStr message =
            RangeToStr(strings ? strings->GetString(cRangeEdit::kBuiltInNoDelete) : std::wstring());
        cQwikBox::QwikBox_SHOW(&message, cQwikBox::kButtOne, cQwikBox::kIconNote);
        return false;
    }
    return cCommonSetupHelperCallbacks::HandleShowDeleteQwikBox(text, row);
}

bool cRangeSetupListCallbacks::HandleDeleteButton(Long row) {
    // The document is flagged only if the manager really removed the row.
    if (!mRanges->ZOVRangeMgr_DeleteRange(row)) return false;
    mRangeSetup->RangesChanged();
    return true;
}

// A move the manager rejects leaves the document unflagged.
void cRangeSetupListCallbacks::ShiftRow(Long from, Long to) {
    if (mRanges->ZOVRangeMgr_Shift_Range(from, to)) mRangeSetup->RangesChanged();
}

Long cRangeSetupListCallbacks::GetLineCount() { return mRanges->ZOVRangeMgr_NumRanges(); }

bool cRangeSetupListCallbacks::GetRowText(Long row, std::wstring& text) {
    // Cleared first, so a row without a range gives an empty text along with false.
    text.clear();
    const cZOVRange* range = mRanges->ZOVRangeMgr_GetRange(row);
    if (!range) return false;
    range->ZOVRange_Name().Str_Get(text);
    return true;
}

// The row's check box stands for the range being in the menu.
bool cRangeSetupListCallbacks::IsCheckBoxChecked(Long row) {
    const cZOVRange* range = mRanges->ZOVRangeMgr_GetRange(row);
    return range && range->ZOVRange_InMenu();
}

void cRangeSetupListCallbacks::SetCheckBoxChecked(Long row, bool checked) {
    cZOVRange* range = mRanges->ZOVRangeMgr_GetRange(row);
    // Setting the state it already has does nothing, so a redundant call does not mark the
    // document modified.
    if (!range || range->ZOVRange_InMenu() == checked) return;
    range->ZOVRange_Set_InMenu(checked);
    mRangeSetup->RangesChanged();
}

// The row's second mark stands for a separator after the range, handled in the same way as the
// check box.
bool cRangeSetupListCallbacks::IsCustomDrawChecked(Long row) {
    const cZOVRange* range = mRanges->ZOVRangeMgr_GetRange(row);
    return range && range->ZOVRange_SeparatorAfter();
}

void cRangeSetupListCallbacks::SetCustomDrawChecked(Long row, bool checked) {
    cZOVRange* range = mRanges->ZOVRangeMgr_GetRange(row);
    if (!range || range->ZOVRange_SeparatorAfter() == checked) return;
    range->ZOVRange_Set_SeparatorAfter(checked);
    mRangeSetup->RangesChanged();
}

cRangeSetup* cRangeSetup::Shown() { return gRangeSetupShown; }

// With a range given, the editor opens on it first, and only a confirmed range is added and
// followed by the list. Without one the list opens directly.
void cRangeSetup::Show(cZOVRangeMgr* ranges, cZOVRange* range, cDB* document) {
    cRangeSetup* previous = gRangeSetupShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cRangeSetup::Show: Failed to Read dialog resource", kRangeSetupSource,
                                __LINE__);
        auto* controller = new cRangeSetup(window.get(), ranges);
        // Must be set before the range is added below, or RangesChanged would have no document to
        // flag.
        controller->mDocument = document;
        window->AttachPaneHelper(controller);
        if (range) {
            // Leaving here means the list dialog is not shown at all. gRangeSetupShown has not
            // been changed yet, so there is nothing to put back.
            if (cRangeEdit::Show(controller, ranges, range) != 1) return;
            // The caller keeps its own reference; this extra one is for the manager, as with the
            // released pointers in the list callbacks.
            range->retain();
            ranges->ZOVRangeMgr_AddRange(range, 0);
            controller->RangesChanged();
        }
        window->Create();
        gRangeSetupShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cRangeSetup::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cRangeSetup::Show - failed");
    }
    gRangeSetupShown = previous;
}

cRangeSetup::cRangeSetup(cDialogWindow* window, cZOVRangeMgr* ranges) : mWindow(window), mRanges(ranges) {
    if (!window)
        throw std::invalid_argument("cRangeSetup::cRangeSetup: cDialogWindow *aDialogWindow  param is NULL");
    if (!ranges)
        throw std::invalid_argument("cRangeSetup::cRangeSetup: cZOVRangeMgr *aRangeManager  param is NULL");
}

// Gives an empty text when the dialog has no string at the index or sets none.
std::wstring cRangeSetup::DialogString(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

// Does nothing when Show was given no document.
void cRangeSetup::RangesChanged() const {
    if (mDocument) mDocument->DB_Flag_Mod(true, nullptr);
}

bool cRangeSetup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    // Once mPanel is set, later setups are ignored, so the callbacks are installed a single time.
    if (id != kPanel || mPanel) return false;
    if (!view)
        throw cZOVException("cRangeSetup::HandleCommonViewSetup: Failed to get common view pointer (NULL)",
                            kRangeSetupSource, __LINE__);
    auto* helper = dynamic_cast<cCommonSetupHelper*>(view->GetPaneHelper());
    if (!helper)
        throw cZOVException(
            "cRangeSetup::HandleCommonViewSetup: Failed to get common view helper pointer (NULL)",
            kRangeSetupSource, __LINE__);
    // Recorded only after both checks, so a setup that throws leaves the panel unset.
    mPanel = view;
    mPanelHelper = helper;
    helper->SetCommonSetupImp(new cRangeSetupListCallbacks(this, mRanges));
    // Answers false even after installing the callbacks.
    return false;
}

bool cRangeSetup::HandleApplyButtonClick() {
    cListViewItem item;
    // Without a selected row OK closes the dialog and applies no range.
    if (mPanelHelper && mPanelHelper->mListView && mPanelHelper->mListView->HasSelections() &&
        mPanelHelper->mListView->GetSelectedItem(item))
        mRanges->ZOVRangeMgr_Apply_Range(item.mRow);
    return true;
}
