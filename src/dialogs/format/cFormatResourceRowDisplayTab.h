// The Display tab of the resource row format dialog (page 1004): for the part of the row its
// pop-up chooses, the page break, scale and bar-label boxes, the background and bottom line, and
// the expanded and collapsed heights of the data lines.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatResourceRow;

class cFormatResourceRowDisplayTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kSelectorPopUp = 1033,
        kPageBreakBox = 1031,
        kShowScaleBox = 1032,
        kBarLabelBox = 1100,
        kBackgroundGroup = 1060,
        kBackgroundColor = 1010,
        kBackgroundPattern = 1011,
        kBottomLineGroup = 1061,
        kBottomLineColor = 1019,
        kBottomLinePattern = 1020,
        kBottomLineSize = 1024,
        kHeightsGroupBox = 1025,
        kExpandedSpin = 1027,
        kCollapsedSpin = 1029,
    };
    static constexpr ULong kBackgroundRadios[4] = {1006, 1007, 1008, 1009};
    static constexpr ULong kBottomLineRadios[4] = {1015, 1016, 1017, 1018};
    // The pop-up's texts: dialog strings for entries 1, 2 and 4, the allocation text for 3.
    static constexpr Long kSelectorStrings[3] = {1033000, 1033001, 1033002};

    explicit cFormatResourceRowDisplayTab(cFormatResourceRow* owner) : mOwner(owner) {}

    Int mSelector = 1;

    Long GetHelpIndex() override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return true; }
    bool HandleCommonViewModified(VADIZ::cCommonView*, ULong) override { return true; }

private:
    cFormatResourceRow* mOwner;
};
