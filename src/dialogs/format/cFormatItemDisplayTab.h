// The Display tab of the item format dialog: grid alignment of the items' edges, a text block's
// placement on the row grid, the attach option and the printed pages.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatItem;

class cFormatItemDisplayTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kAlignStartCheck = 1006,
        kAlignEndCheck = 1007,
        kAlignTopCheck = 1008,
        kAlignBottomCheck = 1009,
        kPlacementGroup = 1100,
        kAttachGroup = 1101,
        kPagesGroup = 1102,
        kAttachOffRadio = 1021,
        kAttachOnRadio = 1022,
        kEveryPageRadio = 1024,
        kShownPageRadio = 1025,
        kRangeRadio = 1026,
        kFirstPageSpin = 1027,
        kLastPageSpin = 1029,
        kValue1Spin = 1018,
        kValue2Spin = 1016,
        kValuesBox = 1014,
        kPagesBox = 1023,
        kAttachBox = 1005,
        kPlacementBox = 1020,
        kFromText = 1028,
        kToText = 1030,
        kValue1Text = 1015,
        kValue2Text = 1017,
    };
    // The placement group's radios for placement values 0 to 4.
    static constexpr ULong kPlacementRadios[5] = {1019, 1010, 1011, 1012, 1013};

    explicit cFormatItemDisplayTab(cFormatItem* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

private:
    cFormatItem* mOwner;
};
