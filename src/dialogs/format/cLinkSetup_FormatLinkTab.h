// The Link tab of the link style dialog: the ordinary links' styles 1 and 2.
#pragma once

#include "dialogs/format/cLinkSetup.h"

class cLinkSetup::cFormatLinkTab : public cLinkSetup::cLinkSetupTab {
public:
    explicit cFormatLinkTab(cLinkSetup* owner);
    void SetLinkType(Long value) override;
    Long GetLinkType() const override { return mLinkType; }
    // Two entries of their own only when the layout gives none.
    void BuildPopUpMenuStrings() override;

protected:
    ULong PanelID() const override { return cLinkSetup::kLinkPanel; }
};
