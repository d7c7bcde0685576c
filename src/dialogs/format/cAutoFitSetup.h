// The auto-fit options dialog (layout 2150): whether rows grow and shrink with typed text, which
// timeline items a row makes room for, and the smallest height of a fitted row. OK stores all
// six settings in the schedule view model; they take effect at the next fitting of rows.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cSchedSRE;
class cSchedSRpt;

namespace VADIZ {
class cCheckBox;
class cControlGroup;
class cDialogWindow;
class cGroupBox;
class cRadioButton;
class cSpinBox;
}  // namespace VADIZ

class cAutoFitSetup : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2150;
    enum : ULong {
        kGrowCheck = 1004,
        kShrinkCheck = 1005,
        kFitBarsCheck = 1013,
        kFitTextBlocksCheck = 1014,
        kFitPicturesCheck = 1015,
        kMinimumGroup = 1007,
        kNoMinimumRadio = 1008,
        kDefaultHeightRadio = 1009,
        kAtLeastRadio = 1010,
        kHeightSpin = 1011,
        kTypingBox = 1003,
        kMinimumBox = 1006,
        kItemsBox = 1012,
    };
    // The stored minimum that means none (65535 as a 16-bit value).
    static constexpr Int kNoMinimum = Int(-1);

    // True when OK closed it.
    static bool Show(cSchedSRE* view);
    static cAutoFitSetup* Shown();

    cAutoFitSetup(VADIZ::cDialogWindow* window, cSchedSRE* view);
    ~cAutoFitSetup() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;

    Long HeightValue() const { return mHeight; }

private:
    VADIZ::cDialogWindow* mWindow;
    cSchedSRE* mView;
    cSchedSRpt* mReport = nullptr;
    Long mHeight = 0;
    ULong mChoice = kDefaultHeightRadio;
    VADIZ::cCheckBox* mChecks[5] = {};
    VADIZ::cControlGroup* mGroup = nullptr;
    VADIZ::cRadioButton* mRadios[3] = {};
    VADIZ::cSpinBox* mSpin = nullptr;
    VADIZ::cGroupBox* mBoxes[3] = {};
};
