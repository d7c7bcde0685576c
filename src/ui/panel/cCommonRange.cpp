/*
 * Keeps a start, an end and a duration consistent with each other in a chosen unit. Edits in the
 * date and duration fields end in SetRangeStart, SetRangeEnd or SetRangeDuration, which derive the
 * dependent value and then call Changed to refresh the panel and notify the owner. mKeepDuration
 * records whether the duration or the end was set last, and so which of them gives way when the
 * start moves. The owner has two pairs of UpdateValues and RetrieveValues, one for a free unit and
 * one fixed to unit 2.
 */
#include "ui/panel/cCommonRange.h"

#include <cmath>

#include "core/date/cDateTime.h"
#include "core/text/cDialogStrings.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"

namespace VADIZ {

namespace {

rMoment CommonRangeNow() { return cDateTime::DateTime_Cur_Moment(); }

// Moments are equal only if both day and minute agree, so two times on one day count as different.
bool Same(const rMoment& a, const rMoment& b) { return a.day == b.day && a.minute == b.minute; }

}  // namespace

// The flag is copied at construction, so the attributes must have been read before the helper is
// created.
cPaneHelper* cCommonRange::CreateHelper() { return new cCommonRangeHelper(mShiftItems); }

void cCommonRange::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cCommonView::ReadAttributes(parser, element);
    cResourceParser::GetChildBool(element, "shiftitems", mShiftItems);
}

void cCommonRange::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cCommonView::WriteAttributes(parser, element);
    // Written only when set; a false flag leaves no element in the output.
    if (mShiftItems) cResourceParser::AddChildValue(element, "shiftitems", "true");
}

// Until the owner calls UpdateValues, base, start and end all stand at the current moment, and the
// flag decides whether the second check box is shown.
cCommonRangeHelper::cCommonRangeHelper(bool shiftItems)
    : mShow11057(shiftItems), mBase(CommonRangeNow()), mStart(CommonRangeNow()), mEnd(CommonRangeNow()) {}

// Translates the panel's unit into the type number the date routines take: units 2 to 6 give 3, 5,
// 7, 9 and 11. Unit 1 and anything out of range give 1.
Long cCommonRangeHelper::UnitType(int unit) {
    switch (unit) {
    case 2:
        return 3;
    case 3:
        return 5;
    case 4:
        return 7;
    case 5:
        return 9;
    case 6:
        return 11;
    default:
        return 1;
    }
}

rMoment cCommonRangeHelper::CalcEndMoment(rMoment start, Long duration, int unit) {
    rMoment end;
    cDateTime::CalculateFinishDate(start, Double(duration), end, UnitType(unit));
    return end;
}

Long cCommonRangeHelper::CalcDuration(rMoment start, rMoment end, int unit) {
    // Minute 1440 is the end of the day (24 times 60), so the last day counts in full whatever
    // time the end carries.
    const rMoment endOfDay(end.day, 1440);
    Double units = 0;
    cDateTime::CalculateUnits(start, endOfDay, units, UnitType(unit));
    // A negative span is cut toward zero and not rounded: -0.4 gives 0 and -2.7 gives -2. Both lie
    // below 1, which the setters take as an end before the start.
    if (units < 0) return Long(units);
    const Double whole = std::floor(units);
    // Halves round up: 2.5 units give 3 and 2.4 give 2. Less than half a unit gives 0, which the
    // setters raise to 1.
    return Long(whole) + (units - whole >= 0.5 ? 1 : 0);
}

void cCommonRangeHelper::Changed() {
    ValidateHelperParent();
    SendModifiedMessage();
}

// With force the dependent values are recomputed even for an unchanged start, which is needed when
// the unit has changed.
void cCommonRangeHelper::SetRangeStart(rMoment start, bool force) {
    if (!force && Same(start, mStart)) return;
    mStart = start;
    if (mKeepDuration) {
        // The duration was fixed last, so the end moves along with the start.
        mEnd = CalcEndMoment(mStart, mDuration, mUnit);
    } else {
        mDuration = CalcDuration(mStart, mEnd, mUnit);
        // The end was fixed last, but the new start leaves less than one unit before it. The end
        // is pushed to one unit after the start, so the duration does not drop below 1.
        if (mDuration < 1) {
            mEnd = CalcEndMoment(mStart, 1, mUnit);
            mDuration = 1;
        }
    }
    Changed();
}

void cCommonRangeHelper::SetRangeEnd(rMoment end) {
    if (Same(end, mEnd)) return;
    mEnd = end;
    // Choosing an end makes it the fixed side, so a later change of the start alters the duration
    // instead.
    mKeepDuration = false;
    mDuration = CalcDuration(mStart, mEnd, mUnit);
    if (mDuration < 1) {
        // Here the start gives way, because the user has just picked the end: it is moved back to
        // one unit before it.
        cDateTime::CalculateStartDate(mEnd, 1, mStart, UnitType(mUnit));
        mDuration = 1;
    }
    Changed();
}

void cCommonRangeHelper::SetRangeDuration(Long duration) {
    if (duration == mDuration) return;
    mDuration = duration;
    mEnd = CalcEndMoment(mStart, duration, mUnit);
    // From now on the duration is the fixed side, and moving the start carries the end along.
    mKeepDuration = true;
    Changed();
}

void cCommonRangeHelper::UpdateValues(int unit, rMoment base, rMoment start, rMoment end, Long duration,
                                      bool keepDuration, cWrkCal* calendar) {
    const int previous = mUnit;
    mUnit = unit;
    mBase = base;
    mStart = start;
    mEnd = end;
    mDuration = duration;
    mKeepDuration = keepDuration;
    mCalendar = calendar;
    mShow11058 = false;
    // Under a new unit the given values may no longer fit together. With keepDuration the given
    // end is replaced by a computed one, otherwise the given duration is. This path also sends the
    // modified message; with the same unit the values are taken as they are.
    if (unit != previous) SetRangeStart(start, true);
    ValidateHelperParent();
}

void cCommonRangeHelper::RetrieveValues(rMoment& start, rMoment& end, Long& duration, bool& keepDuration,
                                        bool& option1, bool& option2) const {
    start = mStart;
    end = mEnd;
    duration = mDuration;
    keepDuration = mKeepDuration;
    option1 = mOption1;
    option2 = mOption2;
}

void cCommonRangeHelper::UpdateValues(rMoment start, rMoment end, bool option3, bool show11057,
                                      bool show11058) {
    const int previous = mUnit;
    mUnit = 2;
    mKeepDuration = false;
    mStart = start;
    mEnd = end;
    // Coming from another unit, the duration is recomputed from start and end, as mKeepDuration
    // was cleared above. The flags below are assigned after that refresh, so the closing
    // ValidateHelperParent is still needed to show them.
    if (previous != 2) SetRangeStart(start, true);
    mOption3 = option3;
    mShow11057 = show11057;
    mShow11058 = show11058;
    ValidateHelperParent();
}

void cCommonRangeHelper::RetrieveValues(rMoment& start, rMoment& end, bool& option1, bool& option3,
                                        bool& show11057, bool& show11058) const {
    start = mStart;
    end = mEnd;
    option1 = mOption1;
    option3 = mOption3;
    show11057 = mShow11057;
    show11058 = mShow11058;
}

bool cCommonRangeHelper::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kStart:
        mStartField = dynamic_cast<cClock*>(pane);
        return true;
    case kEnd:
        mEndField = dynamic_cast<cClock*>(pane);
        return true;
    case kDuration:
        mDurationField = dynamic_cast<cSpinBox*>(pane);
        return true;
    case kUnitLabel:
        mUnitLabel = dynamic_cast<cStaticText*>(pane);
        return true;
    case kOption1:
    case kOption2:
    case kOption3:
        // The subtraction gives the slot in mBoxes and relies on the three option ids being
        // consecutive.
        mBoxes[id - kOption1] = dynamic_cast<cCheckBox*>(pane);
        return true;
    case kGroup:
    case 11049:
    case 11051:
    case 11053:
        return true;
    default:
        return false;
    }
}

bool cCommonRangeHelper::HandleClockSetup(cClock* clock, ULong id) {
    if (!clock) return false;
    // The comma discards the control's own result, so a matched clock is reported as handled. The
    // field receives the day alone; the minute stays in the member.
    if (id == kStart && clock == mStartField) return clock->SetControlValue(mStart.day), true;
    if (id == kEnd && clock == mEndField) return clock->SetControlValue(mEnd.day), true;
    return false;
}

bool cCommonRangeHelper::HandleClockClick(cClock* clock, ULong id) {
    if (!clock) return false;
    if (id == kStart && clock == mStartField) {
        // The clock supplies only a day, so the stored minute is kept. Picking the same day again
        // gives an equal moment, and SetRangeStart returns without notifying.
        SetRangeStart(rMoment(clock->GetControlValue(), mStart.minute), false);
        return true;
    }
    if (id == kEnd && clock == mEndField) {
        SetRangeEnd(rMoment(clock->GetControlValue(), mEnd.minute));
        return true;
    }
    return false;
}

bool cCommonRangeHelper::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kDuration || !spin || spin != mDurationField) return false;
    spin->SetInteger(mDuration);
    return true;
}

bool cCommonRangeHelper::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kDuration || !spin || spin != mDurationField) return false;
    // SetRangeDuration ignores an unchanged value, so writing the current duration back into the
    // field causes no further round of changes.
    SetRangeDuration(spin->GetInteger());
    return true;
}

bool cCommonRangeHelper::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kUnitLabel || !text || text != mUnitLabel) return false;
    std::wstring label;
    // A unit outside 1 to 6, or a missing string table, leaves the label empty instead of looking
    // up a foreign string.
    if (mUnit >= 1 && mUnit <= 6)
        if (cDialogStrings* strings = GetDialogStrings()) label = strings->GetString(kUnitLabels + mUnit);
    text->SetDescriptor(label);
    return true;
}

bool cCommonRangeHelper::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    // The id range is tested before the subtraction, since id is unsigned and a smaller one would
    // wrap to a huge index.
    if (!box || id < kOption1 || id > kOption3 || box != mBoxes[id - kOption1]) return false;
    const bool values[] = {mOption1, mOption2, mOption3};
    if (id == kOption2) {
        if (mShow11057)
            box->Show();
        else
            box->Hide();
        // The second option can be used only once the start differs from the base moment. Because
        // this is decided during setup, a changed start shows here after the refresh made by
        // Changed.
        if (Same(mBase, mStart))
            box->Disable();
        else
            box->Enable();
    }
    if (id == kOption3) {
        if (mShow11058)
            box->Show();
        else
            box->Hide();
    }
    box->SetControlValue(values[id - kOption1] ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    return true;
}

bool cCommonRangeHelper::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box || id < kOption1 || id > kOption3 || box != mBoxes[id - kOption1]) return false;
    // The table lists the options in the order of their ids, matching the one in the setup
    // handler, so one index picks both the box and its flag.
    bool* options[] = {&mOption1, &mOption2, &mOption3};
    *options[id - kOption1] = box->GetControlValue() == cStandardControl::kValueOn;
    SendModifiedMessage();
    return true;
}

}  // namespace VADIZ
