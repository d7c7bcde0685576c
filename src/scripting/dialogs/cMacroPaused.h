// The macro paused dialog (layout 3075): the steps before and after the paused one, the pause
// step's message and delay, and Continue (the run goes on after the paused step) or Stop.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cMacroMgr;

namespace VADIZ {
class cDialogWindow;
}

class cMacroPaused : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3075;
    enum : ULong {
        kBefore = 1004,
        kAfter = 1006,
        kMessage = 1008,
        kDelayLabel = 1009,
        kDelay = 1010,
        kContinue = 1011,
        kStop = 1012,
    };

    static void Show(cMacroMgr* manager);
    // The controller on screen, or null.
    static cMacroPaused* Shown();

    // Throws when the paused macro or its paused step does not exist.
    cMacroPaused(VADIZ::cDialogWindow* window, cMacroMgr* manager);
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override { return true; }
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* text, ULong id) override;

private:
    cMacroMgr* mManager;
    VADIZ::cDialogWindow* mWindow;
    Long mDelay = NilL;
    bool mContinue = false;
};
