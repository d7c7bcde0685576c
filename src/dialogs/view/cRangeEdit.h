// The date range editor (layout 3695): a range's name, its kind (around today, a named relative
// period, custom dates) with their values, and the views it applies to. Every control writes
// into the range at once; OK checks the name.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cRangeSetup;
class cZOVRange;
class cZOVRangeMgr;

namespace VADIZ {
class cClock;
class cControlGroup;
class cDialogWindow;
class cEditText;
class cPopUpMenu;
class cRadioButton;
class cSpinBox;
class cStaticText;
}  // namespace VADIZ

class cRangeEdit : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3695;
    // Dialog strings: name in use, empty name, a built-in range cannot be deleted.
    static constexpr Long kNameInUse = 102;
    static constexpr Long kEmptyName = 103;
    static constexpr Long kBuiltInNoDelete = 2000;
    static constexpr Long kNamedRangeStrings = 516;
    static constexpr Int kNumNamedRanges = 22;
    enum : ULong {
        kNameEdit = 1024,
        kDatesGroup = 1021,
        kTodayRadio = 1004,
        kMinusSpin = 1006,
        kMinusStatic = 1007,
        kPlusSpin = 1009,
        kPlusStatic = 1008,
        kNamedRadio = 1010,
        kNamedPopUp = 1012,
        kCustomRadio = 1011,
        kStartClock = 1022,
        kStartStatic = 1014,
        kFinishClock = 1023,
        kFinishStatic = 1015,
        kApplyGroup = 1020,
        kCurrentViewRadio = 1017,
        kAllViewsRadio = 1018,
    };

    // 1 confirmed (the range holds the edits), 2 cancelled, 0 when the dialog failed.
    static Long Show(cRangeSetup* setup, cZOVRangeMgr* ranges, cZOVRange* range);
    static cRangeEdit* Shown();

    cRangeEdit(VADIZ::cDialogWindow* window, cZOVRangeMgr* ranges, cZOVRange* range);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleClockSetup(VADIZ::cClock* clock, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;
    bool HandleApplyButtonClick() override;

    // Throws when a control was not bound.
    void ThrowIfNullControl() const;
    // The start and finish days from the moments the range now stands for.
    void TakeDays();
    // The day changes of the two clocks, keeping the start before the finish.
    void SetStartDay(Long day);
    void SetFinishDay(Long day);

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    Long Result() const { return mResult; }
    Long StartDay() const { return mStartDay; }
    Long FinishDay() const { return mFinishDay; }

private:
    bool BuiltIn() const;
    void ShowMessage(Long index) const;

    VADIZ::cEditText* mRangeNameEditText = nullptr;
    VADIZ::cControlGroup* mDatesRadioGroup = nullptr;
    VADIZ::cRadioButton* mTodayPlusMinusRadio = nullptr;
    VADIZ::cSpinBox* mMinusDaysSpin = nullptr;
    VADIZ::cStaticText* mMinusDaysStatic = nullptr;
    VADIZ::cSpinBox* mPlusDaysSpin = nullptr;
    VADIZ::cStaticText* mPlusDaysStatic = nullptr;
    VADIZ::cRadioButton* mNamedRangedRadio = nullptr;
    VADIZ::cPopUpMenu* mNamedRangePopUp = nullptr;
    VADIZ::cRadioButton* mCustomDataRadio = nullptr;
    VADIZ::cClock* mStartClock = nullptr;
    VADIZ::cStaticText* mStartStatic = nullptr;
    VADIZ::cClock* mFinishClock = nullptr;
    VADIZ::cStaticText* mFinishStatic = nullptr;
    VADIZ::cControlGroup* mApplyRadioGroup = nullptr;
    VADIZ::cRadioButton* mCurrentViewRadio = nullptr;
    VADIZ::cRadioButton* mAllViewsRadio = nullptr;

    VADIZ::cDialogWindow* mWindow;
    cZOVRangeMgr* mRanges;
    cZOVRange* mRange;
    Long mResult = 2;
    std::wstring mNameText;
    Long mStartDay = 0;
    Long mFinishDay = 0;
    Int mNamedRange = 10;
};
