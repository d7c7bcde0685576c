/*
 * Connects the four tabs' controls to the dialog's working copy, with setup handlers pushing
 * values and enabled states out and click or modified handlers storing edits back. A handler
 * returns false for an id it does not know and true once it has claimed it. On the Display tab the
 * unit, the non-working mode and the application week start decide which other controls are
 * enabled, so edits there end in Changed, which also asks the parent to validate. The other three
 * tabs host a shared panel and exchange their values with its helper in bulk.
 */
#include "dialogs/format/ViewFormatCommon.h"
#include "dialogs/format/cFormatSchedule.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cStaticText.h"
#include "ui/panel/cCommonGridline.h"
#include "ui/panel/cCommonRange.h"

using namespace VADIZ;

namespace {

// The radio ids within a group must stay consecutive and in mode order, because the group handlers
// turn an id into a mode by subtraction: 1012 - 1011 + 1 gives mode 2. The alternate row group
// spans four ids, 1220 to 1223, though only the first is named.
enum : ULong {
    kFmtSched_UnitPopup = 1007,
    kFmtSched_NonWorkGroup = 1100,
    kFmtSched_NonWorkAll = 1011,
    kFmtSched_NonWorkOnly = 1012,
    kFmtSched_NonWorkShade = 1013,
    kFmtSched_NonWorkColor = 1015,
    kFmtSched_NonWorkPattern = 1016,
    kFmtSched_WeekGroup = 1101,
    kFmtSched_WeekBegins = 1020,
    kFmtSched_WeekEnds = 1021,
    kFmtSched_WeekDayPopup = 1023,
    kFmtSched_UseAppWeek = 1115,
    kFmtSched_HoursStart = 1027,
    kFmtSched_HoursEnd = 1026,
    kFmtSched_AltGroup = 1201,
    kFmtSched_AltFirst = 1220,
    kFmtSched_AltColor = 1215,
    kFmtSched_AltPattern = 1216,
};
// Check box control values. The click handler compares with 2 alone, so every other value reads as
// unchecked.
constexpr Long kFmtSched_Checked = 2, kFmtSched_Unchecked = 8;

// Returns a reference into the per-unit modes, so assigning to the result edits the working copy.
// Unit 3 reaches index 2; a unit outside 1-6 falls back to index 0, which keeps the index inside
// the array.
Long& FormatSchedule_ShownMode(cFormatSchedule& d) {
    return d.mNonWorkingMode[d.mTimelineUnit >= 1 && d.mTimelineUnit <= 6 ? d.mTimelineUnit - 1 : 0];
}

// Units 1 and 2 are the ones that offer a non-working time choice. Units 3 to 6 keep a stored
// mode, but the group is disabled for them.
bool FormatSchedule_HoursOrDays(const cFormatSchedule& d) {
    return d.mTimelineUnit == 1 || d.mTimelineUnit == 2;
}
// Colour and pattern are available in mode 2 as well as mode 3; mode 1 turns them off.
bool FormatSchedule_ShadeEnabled(cFormatSchedule& d) {
    return FormatSchedule_HoursOrDays(d) && FormatSchedule_ShownMode(d) != 1;
}
// The week controls need a unit of 3 or less and are disabled while the application's week start
// is used. The stored mode and day are kept, so they come back when the box is cleared.
bool FormatSchedule_WeekEnabled(const cFormatSchedule& d) {
    return d.mTimelineUnit <= 3 && !d.mUseAppWeekStart;
}

}  // namespace

// Common end of an edit on this tab. The enabled states are computed in the setup handlers, so
// marking the dialog dirty is not enough: without the validation, controls that depend on the
// edited value would keep their old state.
void cFormatScheduleDisplayTab::Changed() {
    SetDirty();
    mOwner->ValidateHelperParent();
}

Long cFormatScheduleDisplayTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatScheduleDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id == kFmtSched_UnitPopup) {
        // The menu items are numbered like the units, so no mapping is needed.
        popup->SetControlValue(mOwner->mTimelineUnit);
        return true;
    }
    if (id == kFmtSched_WeekDayPopup) {
        popup->SetControlValue(mOwner->mWeekStartDay);
        ViewFormat_ShowEnable(popup, FormatSchedule_WeekEnabled(*mOwner));
        return true;
    }
    return false;
}

bool cFormatScheduleDisplayTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    const Long v = popup->GetControlValue();
    if (id == kFmtSched_UnitPopup) {
        // Goes through the owner's setter because a change of unit can also change a stored
        // non-working mode; a plain assignment would skip that.
        mOwner->SetTimelineUnit(v);
    } else if (id == kFmtSched_WeekDayPopup) {
        // A value outside 1-7 is stored as day 1.
        mOwner->mWeekStartDay = v >= 1 && v <= 7 ? v : 1;
    } else {
        return false;
    }
    Changed();
    return true;
}

bool cFormatScheduleDisplayTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id == kFmtSched_NonWorkGroup) {
        // Mode 2 selects 1011 + 2 - 1 = 1012. The clamp makes an unexpected stored mode still land
        // on one of the three radios.
        group->SetControlValue(kFmtSched_NonWorkAll +
                               ViewFormat_Clamp(FormatSchedule_ShownMode(*mOwner), 1, 3) - 1);
        ViewFormat_ShowEnable(group, FormatSchedule_HoursOrDays(*mOwner));
        return true;
    }
    if (id == kFmtSched_WeekGroup) {
        // Mode 2 means the week is set by its end; any other value shows as "begins".
        group->SetControlValue(mOwner->mWeekStartMode == 2 ? kFmtSched_WeekEnds : kFmtSched_WeekBegins);
        ViewFormat_ShowEnable(group, FormatSchedule_WeekEnabled(*mOwner));
        return true;
    }
    if (id == kFmtSched_AltGroup) {
        // Same arithmetic as above with four modes: mode 4 selects 1223.
        group->SetControlValue(kFmtSched_AltFirst + ViewFormat_Clamp(mOwner->mAltRowMode, 1, 4) - 1);
        return true;
    }
    return false;
}

bool cFormatScheduleDisplayTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long v = group->GetControlValue();
    if (id == kFmtSched_NonWorkGroup) {
        // Reverses the setup arithmetic: 1013 becomes mode 3, and a value outside the group
        // becomes mode 1. The casts keep the range test signed.
        Long mode = v >= Long(kFmtSched_NonWorkAll) && v <= Long(kFmtSched_NonWorkShade)
                        ? v - kFmtSched_NonWorkAll + 1
                        : 1;
        // Shading is not offered for hours, so mode 3 is stored as 2 there. This matches the radio
        // setup below, which enables the shading button for unit 2 alone.
        if (mOwner->mTimelineUnit == 1 && mode == 3) mode = 2;
        FormatSchedule_ShownMode(*mOwner) = mode;
    } else if (id == kFmtSched_WeekGroup) {
        mOwner->mWeekStartMode = v == Long(kFmtSched_WeekEnds) ? 2 : 1;
    } else if (id == kFmtSched_AltGroup) {
        mOwner->mAltRowMode = v >= Long(kFmtSched_AltFirst) && v <= Long(kFmtSched_AltFirst) + 3
                                  ? v - kFmtSched_AltFirst + 1
                                  : 1;
    } else {
        return false;
    }
    Changed();
    return true;
}

bool cFormatScheduleDisplayTab::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    if (id == kFmtSched_NonWorkShade) {
        // Stricter than its two neighbours, which are enabled for hours as well as days.
        ViewFormat_ShowEnable(button, mOwner->mTimelineUnit == 2);
        return true;
    }
    if (id == kFmtSched_NonWorkAll || id == kFmtSched_NonWorkOnly) {
        ViewFormat_ShowEnable(button, FormatSchedule_HoursOrDays(*mOwner));
        return true;
    }
    if (id == kFmtSched_WeekBegins || id == kFmtSched_WeekEnds) {
        ViewFormat_ShowEnable(button, FormatSchedule_WeekEnabled(*mOwner));
        return true;
    }
    // These four radios have no enabling rule; the id is just claimed.
    return id >= kFmtSched_AltFirst && id <= kFmtSched_AltFirst + 3;
}

bool cFormatScheduleDisplayTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (id == kFmtSched_NonWorkColor) {
        popup->SetColor(mOwner->mNonWorkingColor);
        ViewFormat_ShowEnable(popup, FormatSchedule_ShadeEnabled(*mOwner));
        return true;
    }
    if (id == kFmtSched_AltColor) {
        popup->SetColor(mOwner->mAltRowColor);
        // Mode 1 is the setting without alternate row shading, so its colour and pattern are
        // disabled.
        ViewFormat_ShowEnable(popup, mOwner->mAltRowMode != 1);
        return true;
    }
    return false;
}

bool cFormatScheduleDisplayTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (id == kFmtSched_NonWorkColor)
        mOwner->mNonWorkingColor = popup->GetColor();
    else if (id == kFmtSched_AltColor)
        mOwner->mAltRowColor = popup->GetColor();
    else
        return false;
    Changed();
    return true;
}

bool cFormatScheduleDisplayTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (id == kFmtSched_NonWorkPattern) {
        popup->SetPatID(mOwner->mNonWorkingPattern);
        // The pattern menu takes the colour of the neighbouring colour menu, so a new colour has
        // to reach both. That is one reason the colour click ends in Changed.
        popup->SetColor(mOwner->mNonWorkingColor);
        ViewFormat_ShowEnable(popup, FormatSchedule_ShadeEnabled(*mOwner));
        return true;
    }
    if (id == kFmtSched_AltPattern) {
        popup->SetPatID(Int(mOwner->mAltRowPattern));
        popup->SetColor(mOwner->mAltRowColor);
        ViewFormat_ShowEnable(popup, mOwner->mAltRowMode != 1);
        return true;
    }
    return false;
}

bool cFormatScheduleDisplayTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (id == kFmtSched_NonWorkPattern)
        mOwner->mNonWorkingPattern = popup->GetPatID();
    else if (id == kFmtSched_AltPattern)
        mOwner->mAltRowPattern = popup->GetPatID();
    else
        return false;
    Changed();
    return true;
}

bool cFormatScheduleDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kFmtSched_UseAppWeek) return false;
    box->SetControlValue(mOwner->mUseAppWeekStart ? kFmtSched_Checked : kFmtSched_Unchecked);
    return true;
}

bool cFormatScheduleDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kFmtSched_UseAppWeek) return false;
    mOwner->mUseAppWeekStart = box->GetControlValue() == kFmtSched_Checked;
    Changed();
    return true;
}

bool cFormatScheduleDisplayTab::HandleClockSetup(cClock* clock, ULong id) {
    if (id != kFmtSched_HoursStart && id != kFmtSched_HoursEnd) return false;
    // Clock values are minutes from midnight: the defaults 480 and 1020 are 8:00 and 17:00.
    clock->SetControlValue(id == kFmtSched_HoursStart ? mOwner->mHoursStart : mOwner->mHoursEnd);
    ViewFormat_ShowEnable(clock, mOwner->mTimelineUnit == 1);
    return true;
}

// Changed is not called here, because the owner's setters mark the dialog dirty themselves and
// keep start and end in order. Writing the fields directly would lose both.
bool cFormatScheduleDisplayTab::HandleClockClick(cClock* clock, ULong id) {
    if (id == kFmtSched_HoursStart)
        mOwner->SetHourDisplayStart(clock->GetControlValue());
    else if (id == kFmtSched_HoursEnd)
        mOwner->SetHourDisplayEnd(clock->GetControlValue());
    else
        return false;
    return true;
}

bool cFormatScheduleDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    // The captions follow the same rules as the controls they belong to. If a rule for a control
    // changes, the matching group of ids here has to change with it.
    switch (id) {
    case 1014:
    case 1017:
        ViewFormat_ShowEnable(text, FormatSchedule_ShadeEnabled(*mOwner));
        return true;
    case 1019:
    case 1022:
        ViewFormat_ShowEnable(text, FormatSchedule_WeekEnabled(*mOwner));
        return true;
    case 1024:
    case 1025:
        ViewFormat_ShowEnable(text, mOwner->mTimelineUnit == 1);
        return true;
    case 1214:
    case 1217:
        ViewFormat_ShowEnable(text, mOwner->mAltRowMode != 1);
        return true;
    case 1006:
        ViewFormat_ShowEnable(text, true);
        return true;
    default:
        return false;
    }
}

bool cFormatScheduleDisplayTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != 1005 && id != 1010 && id != 1018 && id != 1200) return false;
    ViewFormat_ShowEnable(box, true);
    return true;
}

// ---- Range ----

Long cFormatScheduleRangeTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// The id is claimed even when the panel has no range helper; in that case nothing is filled in.
bool cFormatScheduleRangeTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatSchedule::kRangePanel) return false;
    // The first dateline's moment goes along with the period, so this tab reads a value that the
    // Datelines tab can edit.
    if (auto* panel = dynamic_cast<cCommonRangeHelper*>(view->GetPaneHelper()))
        panel->UpdateValues(int(mOwner->mTimelineUnit), mOwner->mDatelines[0].moment, mOwner->mPeriodStart,
                            mOwner->mPeriodFinish, mOwner->mPeriodDuration, mOwner->mDurationBased,
                            mOwner->mCalendarCopy);
    return true;
}

bool cFormatScheduleRangeTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatSchedule::kRangePanel) return false;
    if (auto* panel = dynamic_cast<cCommonRangeHelper*>(view->GetPaneHelper())) {
        // Receives an output of the panel that the working copy has no field for; it is dropped.
        bool second = false;
        panel->RetrieveValues(mOwner->mPeriodStart, mOwner->mPeriodFinish, mOwner->mPeriodDuration,
                              mOwner->mDurationBased, mOwner->mSetMasterRange, second);
    }
    SetDirty();
    return true;
}

// ---- Datelines ----

Long cFormatScheduleDatelineTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatScheduleDatelineTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatSchedule::kDatelinePanel) return false;
    auto* panel = dynamic_cast<cCommonDatelineHelper*>(view->GetPaneHelper());
    if (!panel) return true;
    const auto mode =
        mOwner->mCurrentDateMode == 2 ? cCommonDatelineHelper::kMode2 : cCommonDatelineHelper::kMode1;
    for (int n = 0; n < cFormatSchedule::kDatelines; ++n) {
        const auto& d = mOwner->mDatelines[n];
        // An interval below 1 means unset and is shown as 15. Slot 0's moment is passed with every
        // dateline, and n tells the panel which of the 13 slots is being filled.
        panel->UpdateValues(d.shown, d.colour, d.pattern, d.size, d.moment, d.interval < 1 ? 15 : d.interval,
                            mode, mOwner->mDatelines[0].moment, n);
    }
    // Validation is requested only when the slot differs, so once panel and working copy agree, a
    // setup pass does not ask for another one.
    if (panel->mCurrentDateline != mOwner->mDatelineSlot) {
        panel->mCurrentDateline = mOwner->mDatelineSlot;
        panel->ValidateHelperParent();
    }
    return true;
}

bool cFormatScheduleDatelineTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatSchedule::kDatelinePanel) return false;
    auto* panel = dynamic_cast<cCommonDatelineHelper*>(view->GetPaneHelper());
    if (!panel) return true;
    cCommonDatelineHelper::DatelineMode mode = cCommonDatelineHelper::kMode1;
    for (int n = 0; n < cFormatSchedule::kDatelines; ++n) {
        auto& d = mOwner->mDatelines[n];
        // The panel fills Long values while the dateline stores Int, so locals are needed. They
        // start from the stored values and are then compared, so fields that did not change are
        // not rewritten.
        bool shown = d.shown;
        cZOVColor colour = d.colour;
        Long pattern = d.pattern, size = d.size, interval = d.interval;
        rMoment moment = d.moment;
        panel->RetrieveValues(shown, colour, pattern, size, moment, interval, mode, n);
        d.shown = shown;
        if (!(colour == d.colour)) d.colour = colour;
        if (pattern != d.pattern) d.pattern = Int(pattern);
        if (size != d.size) d.size = Int(size);
        // The panel hands an unset interval back as its default; an unchanged one stays unset.
        if (interval != (d.interval < 1 ? 15 : d.interval)) d.interval = Int(interval);
        if (moment.day != d.moment.day || moment.minute != d.moment.minute) d.moment = moment;
    }
    // The mode is shared by all datelines: each pass of the loop overwrites it and the last slot's
    // answer is kept.
    mOwner->mCurrentDateMode = mode == cCommonDatelineHelper::kMode2 ? 2 : 1;
    // Remembers the panel's slot, so that the next setup shows the same dateline.
    mOwner->mDatelineSlot = panel->mCurrentDateline;
    SetDirty();
    return true;
}

// ---- Gridlines ----

Long cFormatScheduleGridlinesTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatScheduleGridlinesTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatSchedule::kGridlinePanel) return false;
    if (auto* panel = dynamic_cast<cCommonGridlineHelper*>(view->GetPaneHelper())) {
        const bool* f = mOwner->mGridlineFlags;
        panel->UpdateValues(
            mOwner->mGridlineMode == 2 ? cCommonGridlineHelper::kMode2 : cCommonGridlineHelper::kMode1,
            mOwner->mGridlineStyle == 1 ? cCommonGridlineHelper::kStyle1 : cCommonGridlineHelper::kStyle2,
            mOwner->mGridlineColor, mOwner->mGridlineSize, f[0], f[1], f[2], f[3], mOwner->mGridDivisions);
    }
    return true;
}

bool cFormatScheduleGridlinesTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatSchedule::kGridlinePanel) return false;
    if (auto* panel = dynamic_cast<cCommonGridlineHelper*>(view->GetPaneHelper())) {
        cCommonGridlineHelper::GridlineMode mode;
        cCommonGridlineHelper::GridlineStyle style;
        bool* f = mOwner->mGridlineFlags;
        // Colour, size, flags and divisions are written straight into the working copy; mode and
        // style need locals because the panel returns them as enums.
        panel->RetrieveValues(mode, style, mOwner->mGridlineColor, mOwner->mGridlineSize, f[0], f[1], f[2],
                              f[3], mOwner->mGridDivisions);
        // The enum values are stored as plain numbers, while setup tests for mode 2 and style 1.
        // The panel's enumerators and those tests must stay in step.
        mOwner->mGridlineMode = mode;
        mOwner->mGridlineStyle = style;
    }
    SetDirty();
    return true;
}
