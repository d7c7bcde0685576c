// The Display tab of the row format dialog (page 1004): page break, the two heights, the fill
// and the bottom line of the selected rows, and whether they take their look from the
// outline-level styles, whose dialog it opens.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatRow;

class cFormatRowDisplayTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kPageBreakBox = 1030,
        kHeightSpin = 1026,
        kSecondHeightSpin = 1028,
        kFillKindGroup = 1046,
        kFillColor = 1010,
        kFillPattern = 1011,
        kLineKindGroup = 1047,
        kLineColor = 1018,
        kLinePattern = 1019,
        kLineSize = 1024,
        kUseOutlineStylesBox = 1031,
        kOutlineStylesButton = 1032,
        kSetDefaultButton = 1033,
    };
    static constexpr ULong kFillKindRadios[4] = {1006, 1007, 1008, 1009};
    static constexpr ULong kLineKindRadios[4] = {1015, 1020, 1021, 1022};

    explicit cFormatRowDisplayTab(cFormatRow* owner) : mOwner(owner) {}

    // Whether a fill or line pane is enabled for what the working record holds now.
    bool PaneEnabled(ULong id) const;

    Long GetHelpIndex() override { return 0; }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;

private:
    cFormatRow* mOwner;
};
