// The date-range panel of the view-format dialogs (element "range", layout 10046): a start and an
// end date, a duration in a unit and three options. A new start moves the end or changes the
// duration; the arithmetic is on elapsed time.
#pragma once

#include "core/date/rMoment.h"
#include "ui/panel/cCommonView.h"

class cWrkCal;

namespace VADIZ {

class cCheckBox;
class cClock;
class cSpinBox;
class cStaticText;

class cCommonRange : public cCommonView {
public:
    static constexpr Long kResourceID = 10046;

    static IXMLResource* CreateInstance() { return new cCommonRange; }

    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    std::string GetXMLClass() const override { return "range"; }
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;

    bool mShiftItems = false;
};

class cCommonRangeHelper : public cCommonViewHelper {
public:
    enum : ULong {
        kGroup = 11048,
        kStart = 11050,
        kEnd = 11052,
        kDuration = 11054,
        kUnitLabel = 11055,
        kOption1 = 11056,
        kOption2 = 11057,
        kOption3 = 11058,
    };
    // Units: 1 hour, 2 day, 3 week, 4 month, 5 quarter, 6 year; the unit label is string
    // 13000 + unit.
    static constexpr Long kUnitLabels = 13000;

    explicit cCommonRangeHelper(bool shiftItems = false);

    Long GetHelpIndex() override { return cCommonRange::kResourceID; }

    void UpdateValues(int unit, rMoment base, rMoment start, rMoment end, Long duration, bool keepDuration,
                      cWrkCal* calendar);
    void RetrieveValues(rMoment& start, rMoment& end, Long& duration, bool& keepDuration, bool& option1,
                        bool& option2) const;
    // The calendar view's form: days, the duration following the dates.
    void UpdateValues(rMoment start, rMoment end, bool option3, bool show11057, bool show11058);
    void RetrieveValues(rMoment& start, rMoment& end, bool& option1, bool& option3, bool& show11057,
                        bool& show11058) const;

    // The elapsed unit type of the units manager of a panel unit; hours for any other.
    static Long UnitType(int unit);
    static rMoment CalcEndMoment(rMoment start, Long duration, int unit);
    // Whole units from the start to the end of the end's day, rounded at one half.
    static Long CalcDuration(rMoment start, rMoment end, int unit);
    void SetRangeStart(rMoment start, bool force);
    void SetRangeEnd(rMoment end);
    void SetRangeDuration(Long duration);

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleClockSetup(cClock* clock, ULong id) override;
    bool HandleClockClick(cClock* clock, ULong id) override;
    bool HandleSpinBoxSetup(cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(cSpinBox* spin, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;
    bool HandleCheckBoxSetup(cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(cCheckBox* box, ULong id) override;

    bool mShow11057;
    bool mShow11058 = false;
    int mUnit = 1;
    rMoment mBase;
    rMoment mStart;
    rMoment mEnd;
    Long mDuration = 0;
    bool mKeepDuration = true;
    bool mOption1 = false, mOption2 = false, mOption3 = false;
    cWrkCal* mCalendar = nullptr;

private:
    void Changed();

    cClock* mStartField = nullptr;
    cClock* mEndField = nullptr;
    cSpinBox* mDurationField = nullptr;
    cStaticText* mUnitLabel = nullptr;
    cCheckBox* mBoxes[3] = {nullptr, nullptr, nullptr};
};

}  // namespace VADIZ
