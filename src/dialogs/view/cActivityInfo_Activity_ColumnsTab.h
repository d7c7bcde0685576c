// The Columns sub-page of the activity information form's Activity page: every activity column of the view
// with its value.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Activity_ColumnsTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_Activity_ColumnsTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;

private:
    cActivityInfo* mOwner;
};
