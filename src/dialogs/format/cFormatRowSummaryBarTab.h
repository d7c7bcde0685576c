// The Summary bar tab of the row format dialog (page 1034): whether the selected activities
// show a master summary bar and one per bar style, whether milestones are summarised, and the
// bar styles of both.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatRow;

class cFormatRowSummaryBarTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kMasterBox = 1043,
        kSummaryStylePopUp = 1036,
        kPerStyleBox = 1044,
        kMilestonesBox = 1045,
        kMilestoneChoiceGroup = 1047,
        kOwnStylesRadio = 1037,
        kSummaryStyleRadio = 1038,
        kMilestoneStylePopUp = 1039,
    };

    explicit cFormatRowSummaryBarTab(cFormatRow* owner) : mOwner(owner) {}

    Long GetHelpIndex() override { return 0; }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleBarPopUpSetup(VADIZ::cBarPopUp* popup, ULong id) override;
    bool HandleBarPopUpClick(VADIZ::cBarPopUp* popup, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;

private:
    cFormatRow* mOwner;
};
