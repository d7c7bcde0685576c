// The Tracking sub-page of the activity information form's Bars page: the current bar's
// scheduled, revised and actual dates, its durations, percent complete and priority, its
// constraint, its task calendar (with New and Edit) and whether it ignores its resources'
// calendars. Every change goes straight into the document through the form's services.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Bars_TrackingTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kPriorityLabel = 1013,
        kPriorityEdit = 1014,
        kPercentCompleteLabel = 1015,
        kPercentCompleteSpinBox = 1016,
        kScheduledStartDate = 1019,
        kRevisedStartDate = 1020,
        kActualStartDate = 1021,
        kScheduledStartTime = 1023,
        kRevisedStartTime = 1024,
        kActualStartTime = 1025,
        kRevisedFinishDate = 1026,
        kActualFinishDate = 1027,
        kRevisedFinishTime = 1028,
        kScheduledFinishDate = 1029,
        kScheduledFinishTime = 1030,
        kActualFinishTime = 1031,
        kScheduledDurationSpinBox = 1032,
        kRevisedDurationSpinBox = 1033,
        kActualDurationSpinBox = 1034,
        kDurationUnitsText = 1069,
        kConstraintGroupBox = 2014,
        kConstraintDate = 2016,
        kConstraintTime = 2018,
        kConstraintPopUp = 2020,
        kWorkCalendarPopUp = 2027,
        kNewCalendarButton = 2029,
        kEditCalendarButton = 2030,
        kIgnoreResourceCalendarsCheckBox = 2031,
        kCalendarGroupBox = 2033,
    };
    // Bars file fields of the page.
    enum : UInt {
        kPercentCompleteField = 16,
        kPriorityField = 18,
        kConstraintTypeField = 37,
        kTaskCalendarField = 59,
    };

    explicit cActivityInfo_Bars_TrackingTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleClockSetup(VADIZ::cClock* clock, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleWorkCalendarPopUpSetup(VADIZ::cWorkCalendarPopUp* popUp, ULong id) override;
    bool HandleWorkCalendarPopUpClick(VADIZ::cWorkCalendarPopUp* popUp, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox*, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return false; }
    bool HandleCommonViewModified(VADIZ::cCommonView*, ULong) override { return false; }

    // The bars field that a date, time or spin box pane shows; 0 for another pane.
    static UInt FieldOf(ULong pane);

private:
    Int BarBits() const;
    // The task calendar chosen in the pop-up (0 none).
    Long ChosenCalendar() const;
    void Refresh();
    // The enabling rule of the pane for the current bar.
    bool PaneEnabled(ULong pane) const;

    cActivityInfo* mOwner;
    VADIZ::cPopUpMenu* mConstraintPopUp = nullptr;
    VADIZ::cWorkCalendarPopUp* mWorkCalendarPopUp = nullptr;
    VADIZ::cCheckBox* mIgnoreResourceCalendarsCheckBox = nullptr;
    // The constraint pop-up of the last setup offered the two choices of a summary bar.
    bool mSummaryChoices = false;
};
