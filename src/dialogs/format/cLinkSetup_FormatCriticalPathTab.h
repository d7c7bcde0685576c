// The Critical path tab of the link style dialog: the styles 3 and up, one per critical path,
// shown as entries 1, 2, ...; Add appends a default style.
#pragma once

#include "dialogs/format/cLinkSetup.h"

namespace VADIZ {
class cPushButton;
}

class cLinkSetup::cFormatCriticalPathTab : public cLinkSetup::cLinkSetupTab {
public:
    explicit cFormatCriticalPathTab(cLinkSetup* owner);
    // value is the pop-up entry: the table index is two more.
    void SetLinkType(Long value) override;
    Long GetLinkType() const override { return mLinkType - 2; }
    void BuildPopUpMenuStrings() override;

    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    // Appends a default style to the copy and shows it.
    void AddStyle();

protected:
    ULong PanelID() const override { return cLinkSetup::kCriticalPathPanel; }
};
