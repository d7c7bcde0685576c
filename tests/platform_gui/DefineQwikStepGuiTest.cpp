// The QwikStep definition dialog in a real window of the GTK backend, with an Alert step selected
// so that its message box shows; a screenshot is left for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DialogGuiFixture.h"
#include "platform/layer/cMacWindowImp.h"
#include "scripting/dialogs/cDefineQwikStep.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/rMacroCmd.h"

namespace {

using namespace plat;

struct Script {
    XServer* x = nullptr;
    // Stage 0 waits for the window, 1 means the step was just selected, and 2 to 8 count the turns
    // after that.
    int turns = 0, stage = 0;
    size_t colours = 0;
    bool messageShown = false;

    static void Fire(EventLoopTimerRef, void* data) { static_cast<Script*>(data)->Step(); }
    void Step() {
        cDefineQwikStep* shown = cDefineQwikStep::Shown();
        // The timer can fire while no dialog is shown. Such turns are not counted.
        if (!shown) return;
        // A bound against a hang, not a measurement.
        if (++turns > 400) {
            // 400 turns of 0.05 seconds are about 20 seconds.
            shown->Window()->EndDialog();
            return;
        }
        if (stage == 0 && x->FindTopLevel("Define QwikStep") != 0 && turns > 5) {
            // The alert is the second command the test adds to the macro.
            shown->SelectStep(2);
            // Each later turn adds one, so the picture is taken seven turns on, about 0.35
            // seconds, when the message box has had time to appear.
            stage = 1;
        } else if (stage >= 1 && ++stage == 8) {
            VADIZ::cPane* message = shown->Window()->FindPaneByID(cDefineQwikStep::kText);
            messageShown = message && message->IsVisible();
            const HIRect c = VADIZ::ToPlatWindow(shown->Window()->GetWindowRef())->ContentBounds();
            colours = x->Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/define-qwikstep.png",
                                    int(c.origin.x), int(c.origin.y), int(c.size.width), int(c.size.height));
            shown->Window()->EndDialog();
        }
    }
};

class DefineQwikStepGui : public DialogGuiFixture {};

TEST_F(DefineQwikStepGui, AnAlertStepShowsItsMessage) {
    // The macro is held here for the whole test, since the dialog is given only a plain pointer to
    // it.
    auto macro = ZOV::RetainPointer<cVRLMacro>::Adopt(new cVRLMacro(nullptr));
    macro->mName.Str_Cpy("Show the resources");
    macro->VRLMacro_AddCommandFrom_ResIndex(41, 0);
    const cStr text("The resource view is shown.");
    macro->MacroObj_AddAlertCmd(rMacroCmd(kMacroCmd_Alert, 0, 0), &text, 0);
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);

    Script script;
    script.x = &mX;
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(0.05, 0.05, &Script::Fire, &script, &timer);
    // Returns once the script has ended the dialog, so the timer must already be running and its
    // results can be read below.
    cDefineQwikStep::Show(macro.get(), 0, 0);
    RemoveEventLoopTimer(timer);

    EXPECT_EQ(script.stage, 8) << "the dialog did not come up";
    EXPECT_TRUE(script.messageShown);
    EXPECT_GE(script.colours, 8u) << "the dialog shows too few colours";
}

}  // namespace
