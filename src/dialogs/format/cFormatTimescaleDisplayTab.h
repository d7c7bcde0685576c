// The Display page of the timescale format (pane 1004): the label unit of one scale line and,
// for that unit, its label style: date parts and their forms, separators, the hour format,
// quarter and fiscal labels, week numbers, or a numbered line's prefix, numbers and suffix. Radio
// buttons show samples made from today's date. Every change goes into the dialog's working line.
#pragma once

#include <map>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatTimescale;
struct rScaleLine;

class cFormatTimescaleDisplayTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kUnitPopUp = 1005,
        kDateGroup = 1009,
        kNumberedGroup = 1042,
        kFrameGroup = 1047,
        kWeekNumberGroup = 1057,
        kFiscalQuarterGroup = 1082,
        kQuarterGroup = 1096,
        kFiscalYearGroup = 1107,
        kTimeGroup = 1150,
        kFirstNumberSpin = 1044,
        kStepSpin = 1046,
        kRestartCheck = 1048,
        kLimitSpin = 1049,
        kRestartSpin = 1051,
        kPrefixEdit = 1043,
        kSuffixEdit = 1054,
        kQuarterFiscalPopUp = 1095,
        kYearFiscalPopUp = 1119,
    };
    // Dialog strings of the unit entries, in the order of the unit table.
    static constexpr Long kFirstUnitEntry = 1005000;
    static constexpr Long kWeekNumbersEntry = 1005014;
    // Numbered labels are 16-bit numbers.
    static constexpr Long kSpinLimit = 32767;
    // The longest texts the label records keep: date separators, the texts of an hour line and
    // a numbered line's prefix and suffix (zero-terminated in 15 units).
    static constexpr Long kSeparatorChars = 6;
    static constexpr Long kHourTextChars = 5;
    static constexpr Long kAffixChars = 14;

    explicit cFormatTimescaleDisplayTab(cFormatTimescale* dialog);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* check, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* group, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

    // The unit pop-up's entries for the dialog's scale and line.
    void BuildUnitList();
    const std::vector<Long>& UnitList() const { return mUnitList; }
    // The entry the working line shows.
    Long GetCurrentUnit() const;
    // A new unit with its default label style; entries outside the table are ignored.
    void SetCurrentUnit(Long entry);
    Long GetUnitsFromPopUp() const;
    void BuildNeededGridVariables();
    void RearrangeForDateOrder();
    void RearrangeNumberedWeeks();

    // The group box an entry shows.
    static ULong GroupOfEntry(Long entry);

private:
    rScaleLine& Line() const;
    VADIZ::cPane* Find(ULong id) const;
    void Place(ULong id, Long left, Long top);

    cFormatTimescale* mDialog;
    std::map<ULong, VADIZ::cPane*> mPanes;
    std::vector<Long> mUnitList;
    // Measured from the layout on first set-up; -1 until then.
    Long mFirstColumnLeft = -1;
    Long mColumnSpacing = -1;
    Long mHeadingTop = -1;
    Long mGroupTop = -1;
    Long mCaptionTop = -1;
    Long mRadioSpacing = -1;
    // The layout's places of the buttons others move to.
    std::map<ULong, std::pair<Long, Long>> mPlaces;
};
