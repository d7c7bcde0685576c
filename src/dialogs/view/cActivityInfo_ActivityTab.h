// The Activity page of the activity information form: the activity's name and the Notes and Columns
// sub-pages.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_ActivityTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_ActivityTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;

private:
    cActivityInfo* mOwner;
};
