// The Font tab of the resource row format dialog (page 1034): one of the nine text attributes
// of the row's parts, chosen in its pop-up, edited in the common text-attributes panel.
#pragma once

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"

class cFormatResourceRow;

class cFormatResourceRowFontTab : public VADIZ::cPaneHelper {
public:
    enum : ULong { kSelectorPopUp = 1035, kPanel = 1036 };

    explicit cFormatResourceRowFontTab(cFormatResourceRow* owner) : mOwner(owner) {}

    Int mSelector = 1;

    Long GetHelpIndex() override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatResourceRow* mOwner;
    // What the panel edits; it keeps its own copy.
    rTInfo mShown;
};
