// The Tracking sub-page of the activity information form's Bars page; an empty page until its controls are
// built.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Bars_TrackingTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_Bars_TrackingTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;

private:
    cActivityInfo* mOwner;
};
