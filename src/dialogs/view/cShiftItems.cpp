/*
 * Builds a shift request from the schedule view's selection, lets the dialog's controls change it,
 * and hands it to the view when the Shift button is pressed. The constructor works out which kinds
 * of item are present and sets the starting flags. After that the setup handlers copy mShiftInfo
 * to the controls and the click and modified handlers copy the controls back into it, so that
 * record is the state they share. Show keeps the running controller in a file-level pointer for
 * Shown, and logs a failure instead of passing it to the caller.
 */
#include "dialogs/view/cShiftItems.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/units/UnitsManager.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/ActivityItemTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

const char* const kShiftItemsSource = "UI/Dialogs/uiShiftItems";
cShiftItems* gShiftItemsShown = nullptr;
// Check box control values: 2 reads as checked, 8 as unchecked.
constexpr Long kShiftItemsOn = 2, kShiftItemsOff = 8;
// Selection types of the view that narrow the shift; any other type means the whole document.
constexpr Int kShiftItemsSelItems = 8, kShiftItemsSelRows = 5;

void ShiftItemsEnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

cShiftItems* cShiftItems::Shown() { return gShiftItemsShown; }

void cShiftItems::Show(cSchedSRE* view) {
    cShiftItems* previous = gShiftItemsShown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kShiftItemsSource, __LINE__);
        auto* controller = new cShiftItems(view, window.get());
        window->AttachPaneHelper(controller);
        window->Create();
        gShiftItemsShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cShiftItems::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cShiftItems::Show - failed");
    }
    // Reached on the normal and the failing path alike, so a dialog opened over another hands the
    // pointer back to it.
    gShiftItemsShown = previous;
}

// Throws when the view, its report or its document is missing; Show catches this, so no dialog
// appears and the failure is logged.
cShiftItems::cShiftItems(cSchedSRE* view, cDialogWindow* window) : mView(view), mWindow(window) {
    if (!view) throw std::invalid_argument("cShiftItems::cShiftItems: cSchedSRE* aSchedSRE param is NULL");
    mReport = dynamic_cast<cSchedSRpt*>(mView->SRE_SRpt());
    cVPlnDB* db = mView->utilDB();
    if (!db || !mReport)
        throw cZOVException("cShiftItems::cShiftItems: the view has no document", kShiftItemsSource,
                            __LINE__);
    bool selectedOnly = false;
    const cVLT* sel = mView->SRE_SelTbl();
    const Long n = sel ? sel->mNumLines : 0;
    const Int type = mView->SRE_Sel_Type();
    if (type == kShiftItemsSelItems) {
        // Here the selection lines carry the item's kind in their first value. An empty selection
        // does not limit the shift to selected items, and leaves both kinds marked absent.
        selectedOnly = n > 0;
        for (Long i = 1; i <= n; ++i) NoteKind(SelTable_Line(sel, i).a);
    } else if (type == kShiftItemsSelRows) {
        // Selected rows stand for activities, so the kinds come from the items attached to each
        // activity. Unlike the item case, the shift stays limited to the selection even with no
        // lines.
        selectedOnly = true;
        for (Long i = 1; i <= n; ++i) {
            // A line outside the report's rows gives activity 0 and is skipped, so the report is
            // not asked for a record it does not have.
            const Long line = SelTable_Line(sel, i).line;
            const UInt activity = line >= 1 && line <= mReport->SRpt_RecDisTbl_NumLines()
                                      ? mReport->SRpt_RecDisTbl_RecID(line)
                                      : 0;
            if (activity == 0) continue;
            for (const auto& [file, id] : ActivityItemTable_Read(db, activity))
                if (file > 0) NoteKind(UInt(file));
        }
    } else {
        mTextBlocksPresent = db->VPlnDB_Sched_Has_TBlocks(0);
        mPicturesPresent = db->VPlnDB_Sched_Has_Picts(0);
    }
    mShiftInfo.amount = 1;
    mShiftInfo.unit = Int(db->getDurationUnits());
    // Plain assignment clears the other bits before SetFlag adds them one at a time; a kind that
    // is present starts out chosen.
    mShiftInfo.flags = cSchedSRE::kShift_Later;
    SetFlag(cSchedSRE::kShift_Selected, selectedOnly);
    SetFlag(cSchedSRE::kShift_Bars, mBarsPresent);
    SetFlag(cSchedSRE::kShift_TextBlocks, mTextBlocksPresent);
    SetFlag(cSchedSRE::kShift_Pictures, mPicturesPresent);
}

cShiftItems::~cShiftItems() {
    // Leaves the pointer alone if another dialog has taken it over; otherwise Shown would go on
    // returning a destroyed controller.
    if (gShiftItemsShown == this) gShiftItemsShown = nullptr;
}

// Bars are never shifted here: a selected bar leaves them marked absent.
void cShiftItems::NoteKind(UInt kind) {
    if (kind == kTextBlocksFile) mTextBlocksPresent = true;
    if (kind == kPicturesFile) mPicturesPresent = true;
}

// Sets or clears one bit and keeps the rest: with flags 5 and bit 4, off gives 1 and on gives 5.
void cShiftItems::SetFlag(Char bit, bool on) {
    mShiftInfo.flags = Char(on ? (mShiftInfo.flags | bit) : (mShiftInfo.flags & ~bit));
}

void cShiftItems::ShowText(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    if (text.empty()) return;
    cStr s;
    s.Str_Cpy(text);
    cQwikBox::QwikBox_SHOW(&s, cQwikBox::kButtOne, cQwikBox::kIconNote);
}

bool cShiftItems::Shift() {
    // Direction and the selected-only flag do not count here; at least one kind of item must be
    // chosen.
    const Char kinds = cSchedSRE::kShift_Bars | cSchedSRE::kShift_TextBlocks | cSchedSRE::kShift_Pictures;
    if (!(mShiftInfo.flags & kinds)) {
        ShowText(kNothingChosenText);
        return false;
    }
    cVPlnDB* db = mView->utilDB();
    if (!db) return false;
    // Minutes beyond 32 bits are refused with a word, before the view would refuse them silently.
    if (mShiftInfo.unit != NilI) {
        const Double minutes =
            std::trunc(db->getUnitsManager().getMinutesFromUnits(Double(mShiftInfo.amount), mShiftInfo.unit));
        // Written as a negated comparison so that a NaN is refused too. With a unit of 60 minutes,
        // 35,000,000 gives 2,100,000,000 and passes, while 36,000,000 gives 2,160,000,000, above
        // 2,147,483,647, and is refused. The absolute value applies the same limit to negative
        // amounts.
        if (IS_NilD(minutes) || !(std::fabs(minutes) <= Double(MaxL))) {
            ShowText(kTooFarText);
            return false;
        }
    }
    return mView->SchedSRE_Apply_Shift(mShiftInfo, true);
}

bool cShiftItems::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kBarsBox && pane) pane->Hide();
    // Apply stays enabled, as the Shift button is.
    SetDirty();
    return false;
}

bool cShiftItems::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (!popup) return false;
    if (id == kDirectionPopUp) {
        popup->SetControlValue((mShiftInfo.flags & cSchedSRE::kShift_Later) ? kLaterItem : kEarlierItem);
        return true;
    }
    if (id == kUnitsPopUp) {
        // Unit codes double as the menu's item numbers, so no mapping is needed in either
        // direction.
        popup->SetControlValue(mShiftInfo.unit);
        return true;
    }
    return false;
}

bool cShiftItems::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (!popup) return false;
    const Long item = popup->GetControlValue();
    if (id == kDirectionPopUp) {
        SetFlag(cSchedSRE::kShift_Later, item == kLaterItem);
        return true;
    }
    if (id == kUnitsPopUp) {
        // An item outside the range of duration units leaves the previous unit in place.
        if (item >= UnitsManager::kElapsedHours && item <= UnitsManager::kWorkYears)
            mShiftInfo.unit = Int(item);
        return true;
    }
    return false;
}

bool cShiftItems::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kAmountSpinBox || !spin) return false;
    spin->SetInteger(mShiftInfo.amount);
    return true;
}

bool cShiftItems::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kAmountSpinBox || !spin) return false;
    const Long amount = spin->GetInteger();
    // A Nil reading becomes 0, which keeps the Nil marker out of the minutes conversion in Shift.
    mShiftInfo.amount = amount == NilL ? 0 : amount;
    return true;
}

bool cShiftItems::HandleSpinBoxClick(cSpinBox* spin, ULong id) { return HandleSpinBoxModified(spin, id); }

bool cShiftItems::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box) return false;
    Char bit = 0;
    bool present = false;
    switch (id) {
    case kBarsBox:
        bit = cSchedSRE::kShift_Bars;
        present = mBarsPresent;
        break;
    case kTextBlocksBox:
        bit = cSchedSRE::kShift_TextBlocks;
        present = mTextBlocksPresent;
        break;
    case kPicturesBox:
        bit = cSchedSRE::kShift_Pictures;
        present = mPicturesPresent;
        break;
    default:
        return false;
    }
    // Checked state and enabled state are separate: the flag follows the user's clicks, while
    // presence is fixed by the constructor. A kind the user unchecks therefore stays enabled and
    // can be checked again.
    box->SetControlValue((mShiftInfo.flags & bit) ? kShiftItemsOn : kShiftItemsOff);
    ShiftItemsEnableIf(box, present);
    return true;
}

bool cShiftItems::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box) return false;
    const bool on = box->GetControlValue() == kShiftItemsOn;
    switch (id) {
    case kBarsBox:
        SetFlag(cSchedSRE::kShift_Bars, on);
        return true;
    case kTextBlocksBox:
        SetFlag(cSchedSRE::kShift_TextBlocks, on);
        return true;
    case kPicturesBox:
        SetFlag(cSchedSRE::kShift_Pictures, on);
        return true;
    default:
        return false;
    }
}

bool cShiftItems::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kShiftButton) return false;
    // The amount being typed counts.
    if (mWindow && !mWindow->EnterFocus()) return true;
    Shift();
    return true;
}
