/*
 * Runs the box that moves a schedule earlier or later by an amount in a chosen unit. The
 * constructor fills mShiftInfo with starting values, the setup handlers show them, and the click
 * and modified handlers write each change straight back, so mShiftInfo holds what the controls
 * say. The Shift button hands it to the view through Shift, which checks it first. Show keeps the
 * controller on screen in a file-level pointer and puts the previous one back afterwards, so boxes
 * may nest.
 */
#include "dialogs/prefs/cShiftSchedule.h"

#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "engine/units/UnitsManager.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

cShiftSchedule* sShiftScheduleShown = nullptr;
// A bit in mShiftInfo.flags, whereas kShiftDirectionLater is a menu item number; both are 1 but
// they are not interchangeable.
constexpr Char kShiftLater = 1;
constexpr Long kShiftDirectionLater = 1;
constexpr Long kShiftUnitsItems = 6;

}  // namespace

cShiftSchedule* cShiftSchedule::Shown() { return sShiftScheduleShown; }

// Menu items stand for the even unit codes, so the item is half the code. An odd code such as 5,
// or one outside the range, gives item 2. HandlePopUpMenuClick does the reverse: item 3 is stored
// as unit 6.
Long cShiftSchedule::UnitItem(Long unit) {
    if (unit < UnitsManager::kWorkHours || unit > UnitsManager::kWorkYears || unit % 2 != 0) return 2;
    return unit / 2;
}

void cShiftSchedule::Show(cSchedSRE* view) {
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", "UI/Dialogs/uiShiftSchedule", 78);
        auto* controller = new cShiftSchedule(view, window.get());
        window->AttachPaneHelper(controller);
        window->Create();
        // Saved so that closing an inner box makes Shown() return the outer one again.
        cShiftSchedule* outer = sShiftScheduleShown;
        sShiftScheduleShown = controller;
        window->Show();
        sShiftScheduleShown = outer;
    } catch (const std::exception& e) {
        W_Bug((std::string("cShiftSchedule::Show - ") + e.what()).c_str());
    }
}

cShiftSchedule::cShiftSchedule(cSchedSRE* view, cDialogWindow* window) : mView(view), mWindow(window) {
    // Without a view the report stays null and no starting values are set; Shift then refuses to
    // act.
    if (!mView) return;
    // Null if the view's report is of another type, which also makes Shift refuse.
    mReport = dynamic_cast<cSchedSRpt*>(mView->SRE_SRpt());
    mShiftInfo.amount = 1;
    mShiftInfo.flags = kShiftLater;
    cVPlnDB* db = mView->utilDB();
    const Long unit = db ? db->getDurationUnits() : Long(UnitsManager::kWorkDays);
    // The unit shown is the unit used: a document unit that is no work unit shifts in work days.
    mShiftInfo.unit = Int(UnitItem(unit) * 2);
}

cShiftSchedule::~cShiftSchedule() {
    // Also covers an exception that skips the restore in Show, so Shown() can't return this
    // controller once it is destroyed.
    if (sShiftScheduleShown == this) sShiftScheduleShown = nullptr;
}

bool cShiftSchedule::Shift() {
    cVPlnDB* db = mView ? mView->utilDB() : nullptr;
    // An amount of 0 would move nothing, so it is turned away before the limit check and without
    // an alert.
    if (!db || !mReport || mShiftInfo.amount == 0) return false;
    // The limit depends on amount and unit together, so the check belongs here, when both are
    // final, and not in the control handlers.
    if (db->getUnitsManager().isBeyondDurationLimit(Double(mShiftInfo.amount), mShiftInfo.unit)) {
        cVPlnDB::VPlnDB_Alert_DurationTooLong();
        return false;
    }
    mView->SchedSRE_Shift_Schedule(mShiftInfo);
    return true;
}

bool cShiftSchedule::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kGroupBox:
        // The first matching pane is kept; a later call fills the pointer only if it is still
        // null.
        if (!mGroupBox) mGroupBox = dynamic_cast<cGroupBox*>(pane);
        break;
    case kDirectionPopUp:
        if (!mDirectionPopUp) mDirectionPopUp = dynamic_cast<cPopUpMenu*>(pane);
        break;
    case kUnitsPopUp:
        if (!mUnitsPopUp) mUnitsPopUp = dynamic_cast<cPopUpMenu*>(pane);
        break;
    case kAmountSpinBox:
        if (!mAmountSpinBox) mAmountSpinBox = dynamic_cast<cSpinBox*>(pane);
        break;
    case kShiftButton:
        if (!mShiftButton) mShiftButton = dynamic_cast<cPushButton*>(pane);
        break;
    default:
        break;
    }
    // Apply is enabled from the start.
    SetDirty();
    return false;
}

bool cShiftSchedule::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id == kDirectionPopUp) {
        popup->SetControlValue((mShiftInfo.flags & kShiftLater) ? kShiftDirectionLater : 2);
        return true;
    }
    if (id == kUnitsPopUp) {
        popup->SetControlValue(UnitItem(mShiftInfo.unit));
        return true;
    }
    return false;
}

bool cShiftSchedule::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    const Long item = popup->GetControlValue();
    if (id == kDirectionPopUp) {
        // Only the direction bit changes, other flags survive. Any item but 1 means earlier.
        if (item == kShiftDirectionLater)
            mShiftInfo.flags = Char(mShiftInfo.flags | kShiftLater);
        else
            mShiftInfo.flags = Char(mShiftInfo.flags & ~kShiftLater);
        return true;
    }
    if (id == kUnitsPopUp) {
        // An item outside 1 to 6, such as an empty selection of 0, falls back to work days, so no
        // invalid code reaches the shift.
        mShiftInfo.unit = Int(item >= 1 && item <= kShiftUnitsItems ? item * 2 : UnitsManager::kWorkDays);
        return true;
    }
    return false;
}

bool cShiftSchedule::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kAmountSpinBox) return false;
    spin->SetInteger(mShiftInfo.amount);
    return true;
}

bool cShiftSchedule::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kAmountSpinBox) return false;
    mShiftInfo.amount = spin->GetInteger();
    return true;
}

// A click on the spin box may change the number too, so it takes the same path as typing.
bool cShiftSchedule::HandleSpinBoxClick(cSpinBox* spin, ULong id) { return HandleSpinBoxModified(spin, id); }

bool cShiftSchedule::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kShiftButton) return false;
    // The amount being typed counts.
    if (mWindow && !mWindow->EnterFocus()) return true;
    // The result is ignored: the click counts as handled even if Shift refused, and the user can
    // correct the amount and press again.
    Shift();
    return true;
}
