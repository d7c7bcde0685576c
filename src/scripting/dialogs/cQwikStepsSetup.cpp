/*
 * Lets the user manage a document's macros in a list and run one on leaving. The callbacks class
 * turns list actions into changes on the macro manager, which take effect at once, while
 * cQwikStepsSetup owns the dialog's course: Show opens it, HandleCommonViewSetup connects the
 * callbacks to the panel, and the selected macro runs after the window has closed. The manager's
 * positions may include empty ones that the list leaves out, so a row number must go through
 * PositionOfRow before it reaches the manager.
 */
#include "scripting/dialogs/cQwikStepsSetup.h"

#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "scripting/macro/IMacroRunHost.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/cVRLMacroMgr.h"
#include "ui/list/cListView.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

cQwikStepsSetup* gQwikStepsSetupShown = nullptr;
const char* const kQwikStepsSetupSource = "scripting/dialogs/cQwikStepsSetup";

}  // namespace

// The initialisers run before the checks in the body, so the manager is tested for null there as
// well.
cQwikStepsSetupListCallbacks::cQwikStepsSetupListCallbacks(cVRLMacroMgr* manager, cDialogWindow* dialog)
    : mManager(manager), mDB(manager ? manager->MacroMgr_DB() : nullptr), mDialog(dialog) {
    if (!manager)
        throw std::invalid_argument("cQwikStepsSetupListCallbacks::cQwikStepsSetupListCallbacks: "
                                    "cVRLMacroMgr *aMacroManager  param is NULL");
    if (!mDB)
        throw cZOVException(
            "cQwikStepsSetupListCallbacks::cQwikStepsSetupListCallbacks: cDB *mDB inited from a "
            "cVRLMacroMgr *aMacroManager param is NULL",
            kQwikStepsSetupSource, __LINE__);
}

// Counts only positions that hold a macro. With macros at 1 and 3 and none at 2, row 2 gives
// position 3 and row 3 gives 0, which stands for no such row.
Long cQwikStepsSetupListCallbacks::PositionOfRow(Long row) const {
    if (row < 1) return 0;
    Long seen = 0;
    for (Long i = 1; i <= mManager->MacroMgr_NumMacros(); ++i)
        if (mManager->MacroMgr_GetMacro(i) && ++seen == row) return i;
    return 0;
}

// Also null when the macro is not a cVRLMacro, so callers have to test the result.
cVRLMacro* cQwikStepsSetupListCallbacks::MacroOfRow(Long row) const {
    return dynamic_cast<cVRLMacro*>(mManager->MacroMgr_GetMacro(PositionOfRow(row)));
}

cStr cQwikStepsSetupListCallbacks::DialogString(Long index) const {
    cStr text;
    if (mDialog) mDialog->GetDialogString(text, index);
    return text;
}

// The number is added directly, so the base must end in its own space: with "Print 1" and "Print
// 2" taken, "Print " gives "Print 3".
cStr cQwikStepsSetupListCallbacks::FreeName(const cStr& base) const {
    for (Long n = 1;; ++n) {
        cStr name(base);
        name.Str_Cat_Long(n);
        if (mManager->MacroMgr_Get_MacroIndex_From_Name(&name) == 0) return name;
    }
}

// The new macro belongs to this method until the manager takes it. If the dialog is not confirmed
// it was never in the list, and releasing it is all the clean-up needed.
bool cQwikStepsSetupListCallbacks::HandleNewButton() {
    auto* macro = dynamic_cast<cVRLMacro*>(mManager->MacroMgr_New_Macro());
    if (!macro) return false;
    cStr base = DialogString(cQwikStepsSetup::kNewName);
    base.Str_Cat(" ");
    macro->mName = FreeName(base);
    if (MacroRunUI().MacroRun_Define(macro, 0, 0) == 1) {
        mManager->MacroMgr_AddNewMacro(macro, 1);
        return true;
    }
    macro->release();
    return false;
}

bool cQwikStepsSetupListCallbacks::HandleEditButton(Long row) {
    const Long position = PositionOfRow(row);
    cVRLMacro* original = MacroOfRow(row);
    if (!original) return false;
    // The definition dialog changes its macro directly, so it gets a copy; on Cancel the copy is
    // released and the original is as it was.
    auto* copy = static_cast<cVRLMacro*>(original->MacroObj_Duplicate(mManager->MacroMgr_New_Macro()));
    if (!copy) return false;
    if (MacroRunUI().MacroRun_Define(copy, 0, 0) == 1) {
        // The copy takes over the original's position, which was worked out before the dialog
        // opened. The original must not be used after this call.
        mManager->MacroMgr_RemoveMacro(position);
        mManager->MacroMgr_AddNewMacro(copy, position);
        return true;
    }
    copy->release();
    return false;
}

bool cQwikStepsSetupListCallbacks::HandleDuplicateButton(Long row) {
    cVRLMacro* original = MacroOfRow(row);
    if (!original) return false;
    auto* copy = static_cast<cVRLMacro*>(original->MacroObj_Duplicate(mManager->MacroMgr_New_Macro()));
    if (!copy) return false;
    const cStr suffix = DialogString(cQwikStepsSetup::kCopySuffix);
    cStr start(original->mName);
    // The added space separates the suffix from the name, and it also marks the end of the number
    // for the test below.
    start.Str_Cat(" ");
    // Copying a copy counts on from its number: "Print copy 1" gives "Print copy 2".
    std::wstring text, tail;
    start.Str_Get(text);
    suffix.Str_Get(tail);
    if (!tail.empty()) {
        // Only a name that ends in the suffix and a number: "Print copy 1 ", not "copyright ".
        const size_t at = text.rfind(tail);
        size_t end = at == std::wstring::npos ? at : at + tail.size();
        // Traced for "Print copy 1 " with the suffix "copy": it is found at 6 and ends at 10,
        // where a space follows; the digits run from 11 to 12, and one character, the added space,
        // is left. The text is cut to "Print ", and the new name starts as "Print copy ".
        if (end != std::wstring::npos && end < text.size() && text[end] == L' ') {
            size_t digits = end + 1;
            while (digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9') ++digits;
            // There must be a digit, nothing but the added space after the number, and a word
            // start before the suffix. "Photocopy 3" fails the last test and becomes "Photocopy 3
            // copy 1"; "Print copy 1 old" fails the second and is kept whole too.
            if (digits > end + 1 && digits + 1 == text.size() && (at == 0 || text[at - 1] == L' '))
                text.erase(at);
        }
    }
    // The text is empty or ends in a space here, so the suffix can follow directly.
    cStr base;
    base.Str_Cpy(text);
    base.Str_Cat(&suffix);
    base.Str_Cat(" ");
    copy->mName = FreeName(base);
    if (MacroRunUI().MacroRun_Define(copy, 0, 0) == 1) {
        mManager->MacroMgr_AddNewMacro(copy, 1);
        return true;
    }
    copy->release();
    return false;
}

// The macro is removed without a question and cannot be brought back by cancelling the dialog.
bool cQwikStepsSetupListCallbacks::HandleDeleteButton(Long row) {
    const Long position = PositionOfRow(row);
    if (position < 1) return false;
    mManager->MacroMgr_RemoveMacro(position);
    return true;
}

void cQwikStepsSetupListCallbacks::ShiftRow(Long from, Long to) {
    const Long a = PositionOfRow(from);
    Long b = PositionOfRow(to);
    if (a < 1) return;
    // A target row past the end means a drop below the last macro: with 4 positions the target
    // becomes 5.
    if (b < 1) b = mManager->MacroMgr_NumMacros() + 1;
    mManager->MacroMgr_MoveMacro(a, b);
}

// Must skip the same empty positions as PositionOfRow, or the list would show rows that have no
// macro.
Long cQwikStepsSetupListCallbacks::GetLineCount() {
    Long count = 0;
    for (Long i = 1; i <= mManager->MacroMgr_NumMacros(); ++i)
        if (mManager->MacroMgr_GetMacro(i)) ++count;
    return count;
}

bool cQwikStepsSetupListCallbacks::GetRowText(Long row, std::wstring& text) {
    cStr name;
    mManager->MacroMgr_GetMacroNames(&name, 0, PositionOfRow(row));
    name.Str_Get(text);
    return true;
}

bool cQwikStepsSetupListCallbacks::IsCheckBoxChecked(Long row) {
    const cVRLMacro* macro = MacroOfRow(row);
    return macro && macro->mInMenu;
}

// Written straight to the manager's macro, without a copy, so closing the dialog does not undo it.
void cQwikStepsSetupListCallbacks::SetCheckBoxChecked(Long row, bool checked) {
    if (cVRLMacro* macro = MacroOfRow(row)) macro->mInMenu = checked;
}

// The custom-drawn mark of a row stands for the separator after this macro, apart from the check
// box, which stands for mInMenu.
bool cQwikStepsSetupListCallbacks::IsCustomDrawChecked(Long row) {
    const cVRLMacro* macro = MacroOfRow(row);
    return macro && macro->mSeparatorAfter;
}

void cQwikStepsSetupListCallbacks::SetCustomDrawChecked(Long row, bool checked) {
    if (cVRLMacro* macro = MacroOfRow(row)) macro->mSeparatorAfter = checked;
}

cQwikStepsSetup* cQwikStepsSetup::Shown() { return gQwikStepsSetupShown; }

// The front schedule view decides the document, and the print preview is asked only if there is no
// such view. Without a document, or with a manager of another class, nothing opens.
void cQwikStepsSetup::Show() {
    cDB* document = nullptr;
    if (cSchedSRE* view = cSchedSRE::frontScheduleView(false))
        document = view->utilDB();
    else if (cSREPrintPreview* preview = cSREPrintPreview::frontSREPrintPreview(true))
        document = preview->utilDB();
    if (!document) return;
    if (auto* manager = dynamic_cast<cVRLMacroMgr*>(document->DB_MacroMgr())) Show(manager);
}

void cQwikStepsSetup::Show(cVRLMacroMgr* manager) {
    cQwikStepsSetup* previous = gQwikStepsSetupShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cQwikStepsSetup::Show: Failed to Read dialog resource",
                                kQwikStepsSetupSource, __LINE__);
        // The window owns its controller.
        auto* controller = new cQwikStepsSetup(window.get(), manager);
        window->AttachPaneHelper(controller);
        window->Create();
        gQwikStepsSetupShown = controller;
        window->Show();
        gQwikStepsSetupShown = previous;
        // Both answers must be taken before the window is destroyed, since it owns the controller
        // and the list the selection is read from.
        const bool confirmed = controller->mConfirmed;
        const Long selected = controller->GetSelectedMacro();
        // Keeps the manager alive while the window is taken down and the macro runs.
        ZOV::RetainPointer<cVRLMacroMgr> held(manager);
        window.reset();
        if (confirmed && selected >= 1) manager->MacroMgr_ExecuteMacro(selected, 1);
    } catch (const std::exception& e) {
        W_Bug((std::string("cQwikStepsSetup::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cQwikStepsSetup::Show - failed");
    }
    // Covers the paths on which an exception skipped the reset above.
    gQwikStepsSetupShown = previous;
}

cQwikStepsSetup::cQwikStepsSetup(cDialogWindow* window, cVRLMacroMgr* manager)
    : mWindow(window), mManager(manager) {
    if (!window)
        throw std::invalid_argument(
            "cQwikStepsSetup::cQwikStepsSetup: cDialogWindow *aDialogWindow  param is NULL");
    if (!manager)
        throw std::invalid_argument(
            "cQwikStepsSetup::cQwikStepsSetup: cVRLMacroMgr *aMacroManager  param is NULL");
}

// Returns the manager's position, not the row, so Show can pass it straight to
// MacroMgr_ExecuteMacro. It is 0 when the panel was not set up or nothing is selected.
Long cQwikStepsSetup::GetSelectedMacro() const {
    if (!mPanelHelper || !mPanelHelper->mListView || !mCallbacks) return 0;
    cListViewItem item;
    if (!mPanelHelper->mListView->GetSelectedItem(item)) return 0;
    return mCallbacks->PositionOfRow(item.mRow);
}

bool cQwikStepsSetup::HandleCommonViewSetup(cCommonView* view, ULong id) {
    // The panel is connected once; a repeated call finds mPanel set and leaves the existing
    // callbacks in place.
    if (id != kPanel || mPanel) return false;
    if (!view)
        throw cZOVException(
            "cQwikStepsSetup::HandleCommonViewSetup: Failed to get common view pointer (NULL)",
            kQwikStepsSetupSource, __LINE__);
    auto* helper = dynamic_cast<cCommonSetupHelper*>(view->GetPaneHelper());
    if (!helper)
        throw cZOVException(
            "cQwikStepsSetup::HandleCommonViewSetup: Failed to get common view helper pointer (NULL)",
            kQwikStepsSetupSource, __LINE__);
    mPanel = view;
    mPanelHelper = helper;
    // The same callbacks object serves the panel and GetSelectedMacro, so both count rows in the
    // same way.
    mCallbacks = new cQwikStepsSetupListCallbacks(mManager, mWindow);
    helper->SetCommonSetupImp(mCallbacks);
    return false;
}
