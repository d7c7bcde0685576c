// The Notes sub-page of the activity information form: the activity's notes, read at setup and
// written at once.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Activity_NotesTab : public VADIZ::cPaneHelper {
public:
    enum : ULong { kNotesEdit = 1078 };

    explicit cActivityInfo_Activity_NotesTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;

private:
    cActivityInfo* mOwner;
    VADIZ::cEditText* mNotesEdit = nullptr;
};
