// The lower libraries' alerts, questions and tips, shown as message boxes.
#pragma once

#include "core/app/IPromptHost.h"

class cShellPromptHost : public IPromptHost {
public:
    static cShellPromptHost& Shared();

    void SHOW_OK_ALERT(Long listId, Long collection, Long item) override;
    bool SHOW_CAN_ALERT(Long listId, Long collection, Long item) override;
    // The message box's button index plus 1 (the first button is 1).
    Int QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Int buttonSet, Int icon) override;
    // A tip the user dismissed for good is passed over; the others are passed too, since the
    // tip window is not part of the program yet.
    bool QwikTips_Show(Long tipId) override;
};
