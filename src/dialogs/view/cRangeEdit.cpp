/*
 * Edits one date range in a modal dialog. The handlers write kind, scope, days and named period
 * straight into the range object while the dialog is open, and only the name waits for OK. A
 * cancel therefore does not undo the other edits, so a caller that must be able to back out passes
 * a copy. Show requires each control to be bound during Create before the window is displayed. The
 * setup handlers derive enabled states and values from the range's current kind and its built-in
 * flag.
 */
#include "dialogs/view/cRangeEdit.h"

#include <memory>
#include <stdexcept>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "dialogs/view/cRangeSetup.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

const char* const kRangeEditSource = "UI/Dialogs/uiRangeEdit";
cRangeEdit* gRangeEditShown = nullptr;

// Tolerates a null pane, so the setup handlers can pass on whatever they were given.
void RangeEnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Binds a pane to its typed member, or throws with the member's name when the pane is missing or
// has another type. A failed cast leaves the member null.
template <class T>
void RangeBind(T*& member, cPane* pane, const char* name) {
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw cZOVException(
            (std::string("cRangeEdit::HandlePreSetup: ") + name + " shouldn't be NULL").c_str(),
            kRangeEditSource, __LINE__);
}

}  // namespace

cRangeEdit* cRangeEdit::Shown() { return gRangeEditShown; }

// Answers the controller's result, which starts at 2 and becomes 1 only when
// HandleApplyButtonClick accepts the name. An exception is logged here and answered as 0, so
// callers test for 1 to learn that the edits were confirmed.
Long cRangeEdit::Show(cRangeSetup* setup, cZOVRangeMgr* ranges, cZOVRange* range) {
    cRangeEdit* previous = gRangeEditShown;
    Long result = 0;
    try {
        if (!setup) throw std::invalid_argument("cRangeEdit::Show: cSortSetup *aRangeSetup  param is NULL");
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window)
            throw cZOVException("cRangeEdit::Show: Failed to Read dialog resource", kRangeEditSource,
                                __LINE__);
        auto* controller = new cRangeEdit(window.get(), ranges, range);
        window->AttachPaneHelper(controller);
        window->Create();
        // Pre-setup only checks panes that exist; this catches a control the layout lacks
        // altogether, before the user sees the window.
        controller->ThrowIfNullControl();
        gRangeEditShown = controller;
        window->Show();
        // Read before the window goes out of scope at the end of the try block.
        result = controller->mResult;
    } catch (const std::exception& e) {
        W_Bug((std::string("cRangeEdit::Show - ") + e.what()).c_str());
        result = 0;
    } catch (...) {
        W_Bug("cRangeEdit::Show - failed");
        result = 0;
    }
    // Reached after success and failure alike, so the pointer does not keep naming a finished
    // dialog.
    gRangeEditShown = previous;
    return result;
}

cRangeEdit::cRangeEdit(cDialogWindow* window, cZOVRangeMgr* ranges, cZOVRange* range)
    : mWindow(window), mRanges(ranges), mRange(range) {
    if (!window)
        throw std::invalid_argument("cRangeSetup::cRangeSetup: cDialogWindow *aDialogWindow  param is NULL");
    if (!range) throw std::invalid_argument("cRangeEdit::cRangeEdit: aZOVRange  param is NULL");
    if (!ranges) throw std::invalid_argument("cRangeEdit::cRangeEdit: aRangeManager  param is NULL");
    range->ZOVRange_Name().Str_Get(mNameText);
    mNamedRange = range->ZOVRange_NamedRange();
    // Needs mRange, which the initializer list has set and the checks above have found not null.
    TakeDays();
}

// Built-in ranges keep their name, scope and relative days: those controls are disabled when this
// is true.
bool cRangeEdit::BuiltIn() const { return mRange->ZOVRange_Master(); }

// Called at construction and again after each change of kind, because the start and finish are
// asked of the range itself rather than kept per kind.
void cRangeEdit::TakeDays() {
    rMoment start, finish;
    mRange->ZOVRange_Get_StartMom(start);
    mRange->ZOVRange_Get_FinishMom(finish);
    mStartDay = start.day;
    // A finish at minute 1440 belongs to its own day.
    mFinishDay = finish.day;
}

// Stores the new start at minute 0 of its day. If it passes the finish, the finish moves to the
// day after: with finish 8, a start of 10 gives 10 to 11. Equal days are left alone and make a
// range of one whole day.
void cRangeEdit::SetStartDay(Long day) {
    mStartDay = day;
    mRange->ZOVRange_Set_CustomStartMom(day, 0);
    if (mStartDay > mFinishDay) {
        mFinishDay = mStartDay + 1;
        // Minute 1440 (24 times 60) is the end of the day, so the finish day is included in full.
        mRange->ZOVRange_Set_CustomFinishMom(mFinishDay, 1440);
    }
}

// The mirror of SetStartDay: with start 9, a finish of 5 moves the start to 4. A finish on the
// start day is accepted as it is.
void cRangeEdit::SetFinishDay(Long day) {
    mFinishDay = day;
    mRange->ZOVRange_Set_CustomFinishMom(day, 1440);
    if (mFinishDay < mStartDay) {
        mStartDay = mFinishDay - 1;
        mRange->ZOVRange_Set_CustomStartMom(mStartDay, 0);
    }
}

// The list must name each control member the handlers rely on; a control added to HandlePreSetup
// needs an entry here too.
void cRangeEdit::ThrowIfNullControl() const {
    const void* controls[] = {mRangeNameEditText, mDatesRadioGroup, mTodayPlusMinusRadio, mMinusDaysSpin,
                              mMinusDaysStatic,   mPlusDaysSpin,    mPlusDaysStatic,      mNamedRangedRadio,
                              mNamedRangePopUp,   mCustomDataRadio, mStartClock,          mStartStatic,
                              mFinishClock,       mFinishStatic,    mApplyRadioGroup,     mCurrentViewRadio,
                              mAllViewsRadio};
    for (const void* c : controls)
        if (!c)
            throw cZOVException("cRangeEdit::ThrowIfNullControl: A dialog control is NULL", kRangeEditSource,
                                __LINE__);
}

bool cRangeEdit::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kNameEdit:
        RangeBind(mRangeNameEditText, pane, "mRangeNameEditText");
        // The name goes in while binding; HandleEditTextSetup later sets only the enabled state,
        // so a repeated setup does not overwrite what the user typed.
        mRangeNameEditText->SetDescriptor(mNameText);
        return true;
    case kDatesGroup:
        RangeBind(mDatesRadioGroup, pane, "mDatesRadioGroup");
        return true;
    case kTodayRadio:
        RangeBind(mTodayPlusMinusRadio, pane, "mTodayPlusMinusRadio");
        return true;
    case kMinusSpin:
        RangeBind(mMinusDaysSpin, pane, "mMinusDaysSpin");
        return true;
    case kMinusStatic:
        RangeBind(mMinusDaysStatic, pane, "mMinusDaysStatic");
        return true;
    case kPlusSpin:
        RangeBind(mPlusDaysSpin, pane, "mPlusDaysSpin");
        return true;
    case kPlusStatic:
        RangeBind(mPlusDaysStatic, pane, "mPlusDaysStatic");
        return true;
    case kNamedRadio:
        RangeBind(mNamedRangedRadio, pane, "mNamedRangedRadio");
        return true;
    case kNamedPopUp: {
        RangeBind(mNamedRangePopUp, pane, "mNamedRangePopUp");
        std::vector<std::wstring> names;
        // String indexes run from 1 to kNumNamedRanges. The menu's value is stored unchanged as
        // the range's named period, so the strings must stay in this order with none left out.
        for (Int i = 1; i <= kNumNamedRanges; ++i) {
            std::wstring text;
            cStr().Str_Get_From_XML_StringCollection(text, kNamedRangeStrings, i, cStr::kXMLStrings);
            names.push_back(text);
        }
        // Clearing first keeps the entries from doubling if the pane already holds strings.
        mNamedRangePopUp->ClearStrings();
        mNamedRangePopUp->AddStrings(names);
        return true;
    }
    case kCustomRadio:
        RangeBind(mCustomDataRadio, pane, "mCustomDataRadio");
        return true;
    case kStartClock:
        RangeBind(mStartClock, pane, "mStartClock");
        return true;
    case kStartStatic:
        RangeBind(mStartStatic, pane, "mStartStatic");
        return true;
    case kFinishClock:
        RangeBind(mFinishClock, pane, "mFinishClock");
        return true;
    case kFinishStatic:
        RangeBind(mFinishStatic, pane, "mFinishStatic");
        return true;
    case kApplyGroup:
        RangeBind(mApplyRadioGroup, pane, "mApplyRadioGroup");
        return true;
    case kCurrentViewRadio:
        RangeBind(mCurrentViewRadio, pane, "mCurrentViewRadio");
        return true;
    case kAllViewsRadio:
        RangeBind(mAllViewsRadio, pane, "mAllViewsRadio");
        return true;
    default:
        // An id not listed here is left unhandled.
        return false;
    }
}

bool cRangeEdit::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNameEdit) return false;
    RangeEnableIf(edit, !BuiltIn());
    return true;
}

bool cRangeEdit::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit || !edit) return false;
    // Only mNameText follows the typing; the range keeps its old name until OK, which
    // HandleApplyButtonClick needs for its comparison.
    edit->GetDescriptor(mNameText);
    return true;
}

bool cRangeEdit::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group) return false;
    if (id == kDatesGroup) {
        const Int kind = mRange->ZOVRange_Kind();
        // The group's value is the id of the chosen radio button. A kind that is neither relative
        // nor named shows as custom.
        group->SetControlValue(kind == cZOVRange::kRelativeToToday ? kTodayRadio
                               : kind == cZOVRange::kNamedRange    ? kNamedRadio
                                                                   : kCustomRadio);
        return true;
    }
    if (id == kApplyGroup) {
        // A scope other than the view's shows as all views.
        group->SetControlValue(mRange->ZOVRange_Scope() == cZOVRange::kScopeView ? kCurrentViewRadio
                                                                                 : kAllViewsRadio);
        return true;
    }
    return false;
}

bool cRangeEdit::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group) return false;
    if (id == kDatesGroup) {
        const Long chosen = group->GetControlValue();
        // The inverse of the mapping in HandleControlGroupSetup; both must change together when a
        // kind is added.
        const Int kind = chosen == Long(kTodayRadio)   ? cZOVRange::kRelativeToToday
                         : chosen == Long(kNamedRadio) ? cZOVRange::kNamedRange
                                                       : cZOVRange::kCustom;
        mRange->ZOVRange_Set_Kind(kind);
        // The days must be read after the new kind is set, since the clocks show mStartDay and
        // mFinishDay once the kind is custom.
        TakeDays();
        SetDirty();
        // The other controls' enabled states depend on the kind just changed.
        ValidateHelperParent();
        return true;
    }
    if (id == kApplyGroup) {
        mRange->ZOVRange_Set_Scope(group->GetControlValue() == Long(kCurrentViewRadio)
                                       ? cZOVRange::kScopeView
                                       : cZOVRange::kScopeWindow);
        SetDirty();
        ValidateHelperParent();
        return true;
    }
    return false;
}

bool cRangeEdit::HandleRadioButtonSetup(cRadioButton* radio, ULong id) {
    switch (id) {
    case kTodayRadio:
    case kNamedRadio:
    case kCurrentViewRadio:
    case kAllViewsRadio:
        // For a built-in range these four are disabled, which leaves the custom dates as the one
        // choice still enabled.
        RangeEnableIf(radio, !BuiltIn());
        return true;
    case kCustomRadio:
        RangeEnableIf(radio, true);
        return true;
    default:
        return false;
    }
}

bool cRangeEdit::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kMinusSpin && id != kPlusSpin) return false;
    // The day counts can be changed only while the range is relative to today, and not in a
    // built-in range. The values are filled in below even when the box is disabled.
    RangeEnableIf(spin, !BuiltIn() && mRange->ZOVRange_Kind() == cZOVRange::kRelativeToToday);
    if (spin)
        spin->SetControlValue(id == kMinusSpin ? mRange->ZOVRange_DaysBefore()
                                               : mRange->ZOVRange_DaysAfter());
    return true;
}

bool cRangeEdit::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!spin || (id != kMinusSpin && id != kPlusSpin)) return false;
    const Int value = Int(spin->GetControlValue());
    if (id == kMinusSpin)
        mRange->ZOVRange_Set_DaysBefore(value);
    else
        mRange->ZOVRange_Set_DaysAfter(value);
    SetDirty();
    return true;
}

// Leaves clicks unhandled; the values are taken in HandleSpinBoxModified.
bool cRangeEdit::HandleSpinBoxClick(cSpinBox*, ULong) { return false; }

bool cRangeEdit::HandleStaticTextSetup(cStaticText* text, ULong id) {
    switch (id) {
    case kMinusStatic:
    case kPlusStatic:
        RangeEnableIf(text, !BuiltIn() && mRange->ZOVRange_Kind() == cZOVRange::kRelativeToToday);
        return true;
    case kStartStatic:
    case kFinishStatic:
        // The clock labels follow the same rule as the clocks: enabled for custom dates only.
        RangeEnableIf(text, mRange->ZOVRange_Kind() == cZOVRange::kCustom);
        return true;
    default:
        return false;
    }
}

bool cRangeEdit::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kNamedPopUp || !popup) return false;
    popup->SetControlValue(mRange->ZOVRange_NamedRange());
    RangeEnableIf(popup, mRange->ZOVRange_Kind() == cZOVRange::kNamedRange);
    return true;
}

bool cRangeEdit::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kNamedPopUp || !popup) return false;
    mNamedRange = Int(popup->GetControlValue());
    mRange->ZOVRange_Set_NamedRange(mNamedRange);
    SetDirty();
    return true;
}

bool cRangeEdit::HandleClockSetup(cClock* clock, ULong id) {
    if ((id != kStartClock && id != kFinishClock) || !clock) return false;
    const bool custom = mRange->ZOVRange_Kind() == cZOVRange::kCustom;
    RangeEnableIf(clock, custom);
    // For the other kinds the clock gets NilL instead of a day, the same value HandleClockClick
    // ignores.
    clock->SetControlValue(custom ? (id == kStartClock ? mStartDay : mFinishDay) : NilL);
    return true;
}

bool cRangeEdit::HandleClockClick(cClock* clock, ULong id) {
    if ((id != kStartClock && id != kFinishClock) || !clock) return false;
    const Long day = clock->GetControlValue();
    // No day was chosen, so the range and the dirty state stay as they are.
    if (day == NilL) return true;
    if (id == kStartClock)
        SetStartDay(day);
    else
        SetFinishDay(day);
    SetDirty();
    // Setting one day may have moved the other, so both clocks have to show current values.
    ValidateHelperParent();
    return true;
}

// The text comes from this dialog's own strings by index; without a window the box is shown with
// an empty text.
void cRangeEdit::ShowMessage(Long index) const {
    cStr text;
    if (mWindow) mWindow->GetDialogString(text, index);
    cQwikBox::QwikBox_SHOW(&text, cQwikBox::kButtOne, cQwikBox::kIconNote);
}

bool cRangeEdit::HandleApplyButtonClick() {
    // Reads the field once more, so the check does not depend on a modified event having arrived.
    if (mRangeNameEditText) mRangeNameEditText->GetDescriptor(mNameText);
    if (mNameText.empty()) {
        ShowMessage(kEmptyName);
        // A refusal leaves mResult at 2, so closing the dialog afterwards without a valid name
        // still counts as cancelled.
        return false;
    }
    cStr name;
    name.Str_Cpy(mNameText);
    // An unchanged name skips the lookup. This matters when a copy of a stored range is edited:
    // the copy bears the stored range's name, so the lookup would find the stored object and
    // refuse it as in use.
    if (!mRange->ZOVRange_Equal_Name(name)) {
        Long position = 0;
        const cZOVRange* other = mRanges->ZOVRangeMgr_GetRange(name, &position);
        // Finding the edited range itself is no conflict, which covers a range that is already in
        // the manager.
        if (other && other != mRange) {
            ShowMessage(kNameInUse);
            return false;
        }
    }
    mRange->ZOVRange_Set_Name(name);
    mResult = 1;
    return true;
}
