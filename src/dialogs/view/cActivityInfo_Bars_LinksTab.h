// The Links sub-page of the activity information form's Bars page: the current bar's predecessors and
// successors.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Bars_LinksTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_Bars_LinksTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;

private:
    cActivityInfo* mOwner;
};
