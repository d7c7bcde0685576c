// The Border tab of the item format dialog: the first selected item's border in the common
// border panel.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatItem;

class cFormatItemBorderTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatItemBorderTab(cFormatItem* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatItem* mOwner;
};
