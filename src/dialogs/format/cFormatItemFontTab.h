// The Font tab of the item format dialog, present only when every item is a text block: the
// selection's text attributes in the common text-attributes panel.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFormatItem;

class cFormatItemFontTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatItemFontTab(cFormatItem* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatItem* mOwner;
};
