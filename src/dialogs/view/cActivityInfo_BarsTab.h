// The Bars page of the activity information form: one bar of the activity with its style, flags, duration and
// preview, and the four sub-pages.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_BarsTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_BarsTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;

private:
    cActivityInfo* mOwner;
};
