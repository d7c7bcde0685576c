/*
 * Holds thirteen dateline records and lets one set of controls edit whichever record the choice
 * menu has made current. Setup handlers copy that record into a control and, where needed, set its
 * visibility and enabling; click and modified handlers copy the control's value back and send the
 * modified message only if something changed. The owner fills records through UpdateValues, which
 * sends no such message, and reads them through RetrieveValues. The mode is kept once for the
 * panel, not per dateline. Control handlers return false for a null control or an id that is not
 * theirs.
 */
#include "ui/panel/cCommonDateline.h"

#include "core/date/cDateTime.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceParser.h"

namespace VADIZ {

namespace {

// Stands in the interval box when the record holds no positive interval.
constexpr Int kDefaultInterval = 15;

bool CommonDatelineSame(const rMoment& a, const rMoment& b) { return a.day == b.day && a.minute == b.minute; }

}  // namespace

// The helper copies the flag, so a later change of mFileMoment in the view does not reach a helper
// already made.
cPaneHelper* cCommonDateline::CreateHelper() { return new cCommonDatelineHelper(mFileMoment); }

void cCommonDateline::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cCommonView::ReadAttributes(parser, element);
    cResourceParser::GetChildBool(element, "filemoment", mFileMoment);
}

void cCommonDateline::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cCommonView::WriteAttributes(parser, element);
    // Only false is written, so an element without this child has to mean true; that matches the
    // member's default, and the two must change together.
    if (!mFileMoment) cResourceParser::AddChildValue(element, "filemoment", "false");
}

cCommonDatelineHelper::cCommonDatelineHelper(bool fileMoment)
    : mBase(cDateTime::DateTime_Cur_Moment()), mFileMoment(fileMoment) {}

void cCommonDatelineHelper::UpdateValues(bool shown, cZOVColor colour, Long pattern, Long size,
                                         rMoment moment, Long interval, DatelineMode mode, rMoment base,
                                         int n) {
    // Mode and base belong to the whole panel, so they are stored even when n is out of range.
    // They are set before the call so that the validation in the shorter overload already finds
    // the new mode.
    mMode = mode;
    mBase = base;
    UpdateValues(shown, colour, pattern, size, moment, interval, n);
}

void cCommonDatelineHelper::UpdateValues(bool shown, cZOVColor colour, Long pattern, Long size,
                                         rMoment moment, Long interval, int n) {
    // For an n outside 0 to 12, such as 13, nothing is stored and the parent is not validated.
    if (n < 0 || n >= kDatelines) return;
    Dateline& d = mDatelines[n];
    d.shown = shown;
    d.colour = colour;
    d.pattern = Int(pattern);
    d.size = Int(size);
    d.moment = moment;
    d.interval = Int(interval);
    ValidateHelperParent();
}

void cCommonDatelineHelper::RetrieveValues(bool& shown, cZOVColor& colour, Long& pattern, Long& size,
                                           rMoment& moment, Long& interval, DatelineMode& mode, int n) const {
    // Filled for any n, even one for which the call below leaves the other arguments alone.
    mode = mMode;
    RetrieveValues(shown, colour, pattern, size, moment, interval, n);
}

void cCommonDatelineHelper::RetrieveValues(bool& shown, cZOVColor& colour, Long& pattern, Long& size,
                                           rMoment& moment, Long& interval, int n) const {
    // An n out of range leaves the arguments as the caller passed them, so they need sensible
    // values beforehand.
    if (n < 0 || n >= kDatelines) return;
    const Dateline& d = mDatelines[n];
    shown = d.shown;
    colour = d.colour;
    pattern = d.pattern;
    size = d.size;
    moment = d.moment;
    interval = d.interval;
}

void cCommonDatelineHelper::SetShowDateline(bool shown, int n) {
    // A repeated value also ends here, so setting the same state twice sends one message at most.
    if (n < 0 || n >= kDatelines || mDatelines[n].shown == shown) return;
    mDatelines[n].shown = shown;
    ValidateHelperParent();
    SendModifiedMessage();
}

void cCommonDatelineHelper::SetDatelineColor(cZOVColor colour, int n) {
    if (n < 0 || n >= kDatelines || mDatelines[n].colour == colour) return;
    mDatelines[n].colour = colour;
    ValidateHelperParent();
    SendModifiedMessage();
}

void cCommonDatelineHelper::SetDatelineMode(DatelineMode mode) {
    if (mode == mMode) return;
    mMode = mode;
    ValidateHelperParent();
    SendModifiedMessage();
}

// Dateline 0 has a moment only with mFileMoment, datelines 1 and 2 never, datelines 3 to 12
// always.
bool cCommonDatelineHelper::MomentShown() const {
    if (mCurrentDateline == 1 || mCurrentDateline == 2) return false;
    return mCurrentDateline != 0 || mFileMoment;
}

bool cCommonDatelineHelper::MomentEnabled() const {
    // For dateline 0 the mode alone decides, whether or not the line is shown. The others follow
    // their own flag, read by direct index, so mCurrentDateline must lie within 0 to 12.
    if (mCurrentDateline == 0) return mMode == kMode2;
    return mDatelines[mCurrentDateline].shown;
}

// Sets both states on every call, so nothing is left over from the dateline that was current
// before. A hidden pane is still enabled or disabled.
void cCommonDatelineHelper::Show(cPane* pane, bool shown, bool enabled) const {
    if (!pane) return;
    if (shown)
        pane->Show();
    else
        pane->Hide();
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

bool cCommonDatelineHelper::HandlePreSetup(cPane*, ULong id) {
    // The range also takes in ids without a name in the enum, such as 11061; the mode group,
    // 10103, lies outside it and needs its own test.
    return (id >= 11059 && id <= 11083) || id == kModeGroup;
}

bool cCommonDatelineHelper::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kChoice || !popup) return false;
    // Menu items count from 1 and datelines from 0: dateline 3 is item 4.
    popup->SetControlValue(mCurrentDateline + 1);
    return true;
}

bool cCommonDatelineHelper::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kChoice || !popup) return false;
    const Long chosen = popup->GetControlValue() - 1;
    // A value of 0 gives -1: the click counts as handled, but the current dateline stays.
    if (chosen < 0 || chosen >= kDatelines) return true;
    const bool changed = chosen != mCurrentDateline;
    // Set before the message and the validation, so both find the new dateline. Choosing the same
    // one again sends no message but still validates.
    mCurrentDateline = chosen;
    if (changed) SendModifiedMessage();
    ValidateHelperParent();
    return true;
}

bool cCommonDatelineHelper::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kShown || !box) return false;
    box->SetControlValue(Current().shown ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    return true;
}

bool cCommonDatelineHelper::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kShown || !box) return false;
    // Any control value other than kValueOn switches the dateline off.
    SetShowDateline(box->GetControlValue() == cStandardControl::kValueOn, int(mCurrentDateline));
    return true;
}

bool cCommonDatelineHelper::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (id != kColor || !popup) return false;
    popup->SetColor(Current().colour);
    Show(popup, true, Current().shown);
    return true;
}

bool cCommonDatelineHelper::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (id != kColor || !popup) return false;
    SetDatelineColor(popup->GetColor(), int(mCurrentDateline));
    return true;
}

bool cCommonDatelineHelper::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (id != kPattern || !popup) return false;
    popup->SetPatID(Current().pattern);
    // The pattern is given the line's colour too, so this control depends on two fields of the
    // record.
    popup->SetColor(Current().colour);
    Show(popup, true, Current().shown);
    return true;
}

bool cCommonDatelineHelper::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (id != kPattern || !popup) return false;
    if (popup->GetPatID() != Current().pattern) {
        Current().pattern = popup->GetPatID();
        SendModifiedMessage();
    }
    return true;
}

bool cCommonDatelineHelper::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (id != kSize || !popup) return false;
    popup->SetLineSize(Current().size);
    Show(popup, true, Current().shown);
    return true;
}

bool cCommonDatelineHelper::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (id != kSize || !popup) return false;
    if (popup->GetLineSize() != Current().size) {
        Current().size = Int(popup->GetLineSize());
        SendModifiedMessage();
    }
    return true;
}

bool cCommonDatelineHelper::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (!spin) return false;
    if (id == kSizeNumber) {
        spin->SetInteger(Current().size);
        return true;
    }
    if (id == kInterval) {
        const bool zero = mCurrentDateline == 0;
        Show(spin, zero && mFileMoment, mMode == kMode1);
        // A stored 0 appears as 15, a stored 30 as 30. The 15 is not written to the record here,
        // so RetrieveValues still gives 0 until HandleSpinBoxModified stores a value.
        spin->SetInteger(Current().interval > 0 ? Current().interval : kDefaultInterval);
        return true;
    }
    return false;
}

bool cCommonDatelineHelper::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!spin) return false;
    const Int value = Int(spin->GetInteger());
    if (id == kSizeNumber) {
        if (value != Current().size) {
            Current().size = value;
            SendModifiedMessage();
        }
        // The line size pop-up loads the same size field, so the two controls have to agree.
        ValidateHelperParent();
        return true;
    }
    if (id == kInterval) {
        if (value != Current().interval) {
            Current().interval = value;
            SendModifiedMessage();
        }
        return true;
    }
    return false;
}

bool cCommonDatelineHelper::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kModeGroup || !group) return false;
    Show(group, mCurrentDateline == 0 && mFileMoment, true);
    // The group's value is the id of the chosen radio button, not the mode number: mode 2 sets
    // 11075.
    group->SetControlValue(mMode == kMode2 ? Long(kMode2Radio) : Long(kMode1Radio));
    return true;
}

bool cCommonDatelineHelper::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kModeGroup || !group) return false;
    SetDatelineMode(group->GetControlValue() == Long(kMode2Radio) ? kMode2 : kMode1);
    return true;
}

bool cCommonDatelineHelper::HandleClockSetup(cClock* clock, ULong id) {
    if (!clock || (id != kDate && id != kTime)) return false;
    Show(clock, MomentShown(), MomentEnabled());
    Dateline& d = Current();
    if (mCurrentDateline >= 3) {
        // A custom dateline not yet placed stands on today, at the current minute.
        const rMoment now = cDateTime::DateTime_Cur_Moment();
        const rMoment before = d.moment;
        // Each control fills only its own half, and both 0 and the nil value count as not placed.
        // From {0, 0} the date control sets today and leaves minute 0 for the time control to
        // fill.
        if (id == kDate && (d.moment.day == 0 || d.moment.day == NilL)) d.moment.day = now.day;
        if (id == kTime && (d.moment.minute == 0 || d.moment.minute == NilI)) d.moment.minute = now.minute;
        // Setup has changed the record itself here, so the change is reported like an edit;
        // without this the owner would not learn of the filled-in moment.
        if (!CommonDatelineSame(before, d.moment)) SendModifiedMessage();
    }
    clock->SetControlValue(id == kDate ? d.moment.day : Long(d.moment.minute));
    return true;
}

bool cCommonDatelineHelper::HandleClockClick(cClock* clock, ULong id) {
    if (!clock || (id != kDate && id != kTime)) return false;
    Dateline& d = Current();
    const rMoment before = d.moment;
    if (id == kDate)
        d.moment.day = clock->GetControlValue();
    else
        d.moment.minute = Int(clock->GetControlValue());
    // Compared with the copy taken above, so picking the same day or minute again reports nothing.
    if (!CommonDatelineSame(before, d.moment)) SendModifiedMessage();
    return true;
}

bool cCommonDatelineHelper::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != kMomentGroup || !box) return false;
    // The box itself stays enabled; the clocks and labels decide on their own enabling.
    Show(box, MomentShown(), true);
    return true;
}

bool cCommonDatelineHelper::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    switch (id) {
    case 11061:
    case 11064:
    case 11066:
        Show(text, true, Current().shown);
        return true;
    case 11068:
    case 11069:
    case 11070:
    case 11071:
        // Hidden for every dateline, in either mode.
        text->Hide();
        return true;
    case kIntervalLabel:
        // The same two conditions as for the interval box, so label and box appear and grey out
        // together.
        Show(text, mCurrentDateline == 0 && mFileMoment, mMode == kMode1);
        return true;
    case kDateLabel:
    case kTimeLabel:
        Show(text, MomentShown(), Current().shown);
        return true;
    case kCustomLabel:
        Show(text, mCurrentDateline >= 3, Current().shown);
        return true;
    default:
        return false;
    }
}

}  // namespace VADIZ
