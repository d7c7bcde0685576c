// The Notes sub-page of the activity information form: the activity's notes.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Activity_NotesTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_Activity_NotesTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;

private:
    cActivityInfo* mOwner;
};
