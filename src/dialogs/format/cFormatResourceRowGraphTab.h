// The Graph tab of the resource row format dialog (page 1037): the fill and outline of one
// section of the percentage or hour usage graph, and the graph's 100 % line.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatResourceRow;

class cFormatResourceRowGraphTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kGraphPopUp = 1038,
        kSectionPopUp = 1040,
        kFillColor = 1042,
        kFillPattern = 1044,
        kOutlineBox = 1051,
        kOutlineColor = 1048,
        kOutlinePattern = 1047,
        kOutlineWidth = 1050,
        k100LineColor = 1054,
        k100LineWidth = 1056,
    };

    explicit cFormatResourceRowGraphTab(cFormatResourceRow* owner) : mOwner(owner) {}

    Int mGraph = 1;
    Int mSection = 1;

    // The section entry shown for a section, and the section an entry chooses on the graph.
    static Long EntryOfSection(Int section);
    static Int SectionOfEntry(Long entry, Int graph);

    Long GetHelpIndex() override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return true; }
    bool HandleCommonViewModified(VADIZ::cCommonView*, ULong) override { return true; }

private:
    cFormatResourceRow* mOwner;
};
