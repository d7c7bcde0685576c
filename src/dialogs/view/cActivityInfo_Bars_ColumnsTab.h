// The Bar columns sub-page of the activity information form's Bars page: every bar column of the view with
// its value.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Bars_ColumnsTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_Bars_ColumnsTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;

private:
    cActivityInfo* mOwner;
};
