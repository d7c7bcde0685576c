/*
 * Edits the row-fitting settings of a schedule view: five switches and the smallest row height.
 * Show builds the window, hands it the helper and waits for it to close. The setup handlers fill
 * the controls from the view model and from mChoice and mHeight, which the constructor derives
 * from the stored minimum. The click and change handlers touch just those two members, the
 * controls and the dirty state, so the view model keeps its old values until
 * HandleApplyButtonClick reads the controls and stores everything in one go.
 */
#include "dialogs/format/cAutoFitSetup.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kAutoFitSetup_Source = "UI/Dialogs/uiAutoFitSetup";
// A box counts as on only at this value when OK reads it back; anything else counts as off.
constexpr Long kAutoFitSetup_On = 2;
constexpr Long kAutoFitSetup_Off = 8;
// This order is the index of mChecks and of the on and before arrays further down. A setting added
// or moved here has to move in all of them, or a box would show and store another box's setting.
constexpr ULong kAutoFitSetup_Checks[5] = {cAutoFitSetup::kGrowCheck, cAutoFitSetup::kShrinkCheck,
                                           cAutoFitSetup::kFitBarsCheck, cAutoFitSetup::kFitTextBlocksCheck,
                                           cAutoFitSetup::kFitPicturesCheck};

cAutoFitSetup* sAutoFitSetup_Shown = nullptr;

// The -1 for an id outside the list is how the check box handlers tell that a control is not
// theirs.
int AutoFitSetup_CheckIndex(ULong id) {
    for (int i = 0; i < 5; ++i)
        if (kAutoFitSetup_Checks[i] == id) return i;
    return -1;
}

}  // namespace

cAutoFitSetup* cAutoFitSetup::Shown() { return sAutoFitSetup_Shown; }

// A null view gives false without a window. A failure, such as a layout that can't be read or a
// view without a schedule report, is logged and gives false too, so the caller sees the same
// result as for a cancelled dialog.
bool cAutoFitSetup::Show(cSchedSRE* view) {
    if (!view) return false;
    cAutoFitSetup* outer = sAutoFitSetup_Shown;
    bool ok = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kAutoFitSetup_Source, __LINE__);
        auto dialog = std::make_unique<cAutoFitSetup>(window.get(), view);
        window->AttachPaneHelper(dialog.get());
        // The unique_ptr covers the helper until the window has it, then lets go so that it is not
        // deleted here as well.
        cAutoFitSetup* d = dialog.release();
        window->Create();
        sAutoFitSetup_Shown = d;
        window->Show();
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cAutoFitSetup::Show - ") + e.what()).c_str());
    }
    // Puts back the dialog that was showing before this call, so a nested Show leaves the outer
    // one registered. This runs after an exception too.
    sAutoFitSetup_Shown = outer;
    return ok;
}

cAutoFitSetup::cAutoFitSetup(cDialogWindow* window, cSchedSRE* view) : mWindow(window), mView(view) {
    mReport = view ? dynamic_cast<cSchedSRpt*>(view->SRE_SRpt()) : nullptr;
    if (!mReport) throw cZOVException("mSchedSRpt is NULL", kAutoFitSetup_Source, __LINE__);
    const Int minimum = mReport->minimumRowHeight();
    // NilI and 65535 read as negative numbers, and 0 is no height a row can have: the spin box
    // then offers the default height.
    mHeight = minimum >= 1 ? minimum : mReport->SRpt_HthDfltLine();
    // A stored 300 selects the at-least button with 300 in the spin box, -1 selects no minimum,
    // and 0 or another negative value selects the default height.
    mChoice = minimum == kNoMinimum ? kNoMinimumRadio : minimum > 0 ? kAtLeastRadio : kDefaultHeightRadio;
}

cAutoFitSetup::~cAutoFitSetup() {
    // The pointer may already belong to another dialog, so it is cleared only when it still names
    // this one.
    if (sAutoFitSetup_Shown == this) sAutoFitSetup_Shown = nullptr;
}

bool cAutoFitSetup::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const int i = AutoFitSetup_CheckIndex(id);
    if (i < 0) return false;
    mChecks[i] = box;
    // Same order as kAutoFitSetup_Checks, so that index i picks the setting of the box just
    // matched.
    const bool on[5] = {mReport->growWithText(), mReport->shrinkWithText(), mReport->mFitRowsToBars,
                        mReport->mFitRowsToTextBlocks, mReport->mFitRowsToPictures};
    box->SetControlValue(on[i] ? kAutoFitSetup_On : kAutoFitSetup_Off);
    return true;
}

// The boxes keep their own state until OK reads them.
bool cAutoFitSetup::HandleCheckBoxClick(cCheckBox*, ULong id) {
    if (AutoFitSetup_CheckIndex(id) < 0) return false;
    SetDirty();
    return true;
}

bool cAutoFitSetup::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kMinimumGroup) return false;
    mGroup = group;
    // The group's value is the id of its selected radio button, which is what mChoice holds.
    group->SetControlValue(Long(mChoice));
    return true;
}

bool cAutoFitSetup::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kMinimumGroup) return false;
    const ULong v = ULong(group->GetControlValue());
    // A value that is none of the three buttons leaves the earlier choice standing.
    if (v == kNoMinimumRadio || v == kDefaultHeightRadio || v == kAtLeastRadio) mChoice = v;
    if (mSpin) {
        // The height is written whatever the choice, so a disabled spin box still shows the number
        // that returns with the at-least button.
        mSpin->SetInteger(mHeight);
        if (mChoice == kAtLeastRadio)
            mSpin->Enable();
        else
            mSpin->Disable();
    }
    SetDirty();
    return true;
}

bool cAutoFitSetup::HandleRadioButtonSetup(cRadioButton* radio, ULong id) {
    if (id < kNoMinimumRadio || id > kAtLeastRadio) return false;
    // The three button ids are consecutive, so the difference is the index: 1010 - 1008 = 2 for
    // the at-least button.
    mRadios[id - kNoMinimumRadio] = radio;
    if (id == kAtLeastRadio && mWindow) {
        // Looks the spin box up by id, so mSpin is set even if the box's own setup has not run
        // yet. Both places give it the same height and state, so their order does not matter.
        mSpin = dynamic_cast<cSpinBox*>(mWindow->FindPaneByID(kHeightSpin));
        if (!mSpin)
            throw cZOVException("cAutoFitSetup::HandleRadioButtonSetup mSpinBox control is NULL",
                                kAutoFitSetup_Source, __LINE__);
        mSpin->SetInteger(mHeight);
        if (mChoice == kAtLeastRadio)
            mSpin->Enable();
        else
            mSpin->Disable();
    }
    return true;
}

bool cAutoFitSetup::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kHeightSpin) return false;
    mSpin = spin;
    spin->SetInteger(mHeight);
    if (mChoice == kAtLeastRadio)
        spin->Enable();
    else
        spin->Disable();
    return true;
}

// A number outside 1 to MaxI is ignored and mHeight keeps the last accepted one, though the dialog
// is marked as changed either way.
bool cAutoFitSetup::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kHeightSpin) return false;
    const Long v = spin->GetInteger();
    // The spin box's range keeps the height a positive 16-bit number.
    if (v >= 1 && v <= MaxI) mHeight = v;
    SetDirty();
    return true;
}

bool cAutoFitSetup::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != kTypingBox && id != kMinimumBox && id != kItemsBox) return false;
    mBoxes[id == kTypingBox ? 0 : id == kMinimumBox ? 1 : 2] = box;
    return true;
}

bool cAutoFitSetup::HandleApplyButtonClick() {
    bool on[5] = {};
    for (int i = 0; i < 5; ++i) on[i] = mChecks[i] && mChecks[i]->GetControlValue() == kAutoFitSetup_On;
    // The old values have to be taken before the setters below run, as they decide at the end
    // whether anything changed.
    const bool before[5] = {mReport->growWithText(), mReport->shrinkWithText(), mReport->mFitRowsToBars,
                            mReport->mFitRowsToTextBlocks, mReport->mFitRowsToPictures};
    const Int minimumBefore = mReport->minimumRowHeight();
    mReport->setGrowWithText(on[0]);
    mReport->setShrinkWithText(on[1]);
    mReport->mFitRowsToBars = on[2];
    mReport->mFitRowsToTextBlocks = on[3];
    mReport->mFitRowsToPictures = on[4];
    switch (mChoice) {
    case kAtLeastRadio:
        mReport->setMinimumRowHeight(
            Int(mHeight >= 1 && mHeight <= MaxI ? mHeight : mReport->SRpt_HthDfltLine()));
        break;
    case kNoMinimumRadio:
        mReport->setMinimumRowHeight(kNoMinimum);
        break;
    default:
        // NilI is not a height and differs from kNoMinimum, so the constructor reads it back as
        // the default-height choice next time.
        mReport->setMinimumRowHeight(NilI);
        break;
    }
    // The settings are saved with the view model, so a change has to reach the next save.
    bool changed = minimumBefore != mReport->minimumRowHeight();
    for (int i = 0; i < 5; ++i) changed = changed || before[i] != on[i];
    // OK with nothing altered leaves the document's modified state alone, and a view without a
    // document skips the flag.
    if (changed)
        if (cVPlnDB* db = mView->utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}
