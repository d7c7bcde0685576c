/*
 * Shows a paused macro to the user and resumes it if asked. Show builds the window and its
 * controller, waits until the dialog closes, and only then continues the run. The constructor
 * checks that the pause can be shown, HandleWindowPreShow fills the panes, and
 * HandlePushButtonClick notes the answer. What is paused is kept in the manager as a macro number
 * and a step number, which are looked up again whenever they are needed.
 */
#include "scripting/dialogs/cMacroPaused.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "scripting/macro/cMacroMgr.h"
#include "scripting/macro/cMacroObj.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

// Show saves the previous value and puts it back, so a dialog opened on top of another leaves the
// outer one registered again.
cMacroPaused* gMacroPausedShown = nullptr;
const char* const kMacroPausedSource = "scripting/dialogs/cMacroPaused";
// "None": no step before or after.
constexpr Long kPausedNoStepStrings = 508;
constexpr Long kPausedNoStep = 7;

void PausedSetText(cDialogWindow* window, ULong id, const cStr& text) {
    if (cPane* pane = window->FindPaneByID(id)) pane->SetDescriptor(text);
}

void PausedEnable(cDialogWindow* window, ULong id, bool on) {
    if (cPane* pane = window->FindPaneByID(id)) {
        if (on)
            pane->Enable();
        else
            pane->Disable();
    }
}

}  // namespace

cMacroPaused* cMacroPaused::Shown() { return gMacroPausedShown; }

// Exceptions are logged and stop here, so the caller does not learn that the dialog failed.
void cMacroPaused::Show(cMacroMgr* manager) {
    cMacroPaused* previous = gMacroPausedShown;
    // Continue runs the macro again from here: the manager stays while it does.
    ZOV::RetainPointer<cMacroMgr> held(manager);
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kMacroPausedSource, __LINE__);
        auto* controller = new cMacroPaused(window.get(), manager);
        window->AttachPaneHelper(controller);
        window->Create();
        gMacroPausedShown = controller;
        window->Show();
        gMacroPausedShown = previous;
        // Read before the window is destroyed, because the controller attached to it goes with it.
        const bool resume = controller->mContinue;
        window.reset();
        // The pause is checked again, since it may have been cleared while the dialog was open.
        // With the window already gone, a later pause in the same run can open a new dialog
        // without this one beneath it.
        if (resume && manager->mPausedMacro >= 1) manager->MacroMgr_Resume();
    } catch (const std::exception& e) {
        W_Bug((std::string("cMacroPaused::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cMacroPaused::Show - failed");
    }
    // Needed for the exception paths, which skip the reset after the dialog closes.
    gMacroPausedShown = previous;
}

// Throwing here, before Create, means that no dialog appears for a macro or step that is gone.
cMacroPaused::cMacroPaused(cDialogWindow* window, cMacroMgr* manager) : mManager(manager), mWindow(window) {
    cMacroObj* macro = manager ? manager->MacroMgr_GetMacro(manager->mPausedMacro) : nullptr;
    if (!macro) throw cZOVException("MacroObj is NULL", kMacroPausedSource, __LINE__);
    // A run cancelled before its first step names step 0: there is no step record then.
    const rMacroCmd* step = macro->MacroObj_CommandPtr(manager->mPausedStep);
    if (!step && manager->mPausedStep != 0)
        throw cZOVException("aCmdPtr is NULL", kMacroPausedSource, __LINE__);
    // For a step other than a pause mDelay keeps NilL, and the delay controls are then disabled.
    if (const auto* pause = dynamic_cast<const rPauseMCmd*>(step)) mDelay = pause->mDelay;
}

bool cMacroPaused::HandleWindowPreShow(cPane*, ULong) {
    cMacroObj* macro = mManager->MacroMgr_GetMacro(mManager->mPausedMacro);
    if (!macro) throw cZOVException("aMacroObj is NULL", kMacroPausedSource, __LINE__);
    // Steps count from 1. In a macro of 5 steps, a pause at 1 shows "None" before and step 2
    // after; a pause at 5 shows step 4 before and "None" after; step 0 shows "None" and step 1.
    const Long s = mManager->mPausedStep;
    const cStr none(kPausedNoStepStrings, kPausedNoStep, cStr::kXMLStrings);
    cStr name;
    if (s > 1 && macro->MacroObj_Get_CommandName(&name, cMacroObj::kMaxName, s - 1))
        PausedSetText(mWindow, kBefore, name);
    else
        PausedSetText(mWindow, kBefore, none);
    name.Str_Cpy();
    if (s < macro->MacroObj_NumCommands() &&
        macro->MacroObj_Get_CommandName(&name, cMacroObj::kMaxName, s + 1))
        PausedSetText(mWindow, kAfter, name);
    else
        PausedSetText(mWindow, kAfter, none);
    // Without a message the pane keeps the text it already has.
    if (const auto* pause = dynamic_cast<const rPauseMCmd*>(macro->MacroObj_CommandPtr(s));
        pause && !pause->mMessage.Str_Empty())
        PausedSetText(mWindow, kMessage, pause->mMessage);
    const bool hasDelay = mDelay != NilL;
    PausedEnable(mWindow, kDelayLabel, hasDelay);
    PausedEnable(mWindow, kDelay, hasDelay);
    cStr seconds;
    // Stored in sixtieths of a second: 300 shows 5. Without a delay the field is emptied.
    if (hasDelay) seconds.Str_Cpy_Long(mDelay / 60);
    PausedSetText(mWindow, kDelay, seconds);
    return false;
}

// Only Continue sets mContinue, so Show does not resume after any other way of closing.
bool cMacroPaused::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == kContinue) {
        // The run goes on once the dialog has gone.
        mContinue = true;
        mWindow->EndDialog();
        return true;
    }
    if (id == kStop) {
        // The pause is dropped at once here, whereas Continue leaves it in place because
        // MacroMgr_Resume still needs it.
        mManager->MacroMgr_Clear_Paused();
        mWindow->EndDialog();
        return true;
    }
    return false;
}

// The delay is shown, never taken back.
bool cMacroPaused::HandleEditTextModified(cEditText*, ULong id) { return id == kDelay; }
