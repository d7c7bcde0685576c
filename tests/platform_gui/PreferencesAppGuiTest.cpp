// The application preferences in a real window of the GTK backend, turned to the Dates page; a
// screenshot is left for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DialogGuiFixture.h"
#include "core/date/cDateTime.h"
#include "core/platform/LocaleConventions.h"
#include "dialogs/prefs/cPreferencesApp.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/UpdateChecker.h"
#include "ui/control/cTab.h"

namespace {

// Opens the application preferences, turns them to the Dates page and records what that page
// shows. A repeating timer calls Step inside the dialog's event loop, since Show returns only
// after the dialog ends. Step moves through stages: it waits for the window, changes the page,
// lets it paint, then reads the results and closes the dialog. The test checks those results after
// it has restored the global date styles and update checker it replaced.
struct PreferencesScript {
    XServer* x = nullptr;
    int turns = 0, stage = 0;
    size_t colours = 0;
    Long page = 0;
    bool exampleShown = false;

    static void Fire(plat::EventLoopTimerRef, void* data) { static_cast<PreferencesScript*>(data)->Step(); }
    void Step() {
        cPreferencesApp* shown = cPreferencesApp::Shown();
        if (!shown || !shown->Window()) return;
        // A bound against a hang, not a measurement.
        if (++turns > 400) {
            shown->Window()->EndDialog();
            return;
        }
        // The page is turned on the sixth tick at the earliest. From then on the other branch adds
        // one to stage per tick, so stage goes from 1 to 8 in seven ticks, about 0.35 s, before
        // the shot.
        if (stage == 0 && x->FindTopLevel("Preferences") != 0 && turns > 5) {
            shown->ShowPage(2);
            stage = 1;
        } else if (stage >= 1 && ++stage == 8) {
            auto* tab =
                dynamic_cast<VADIZ::cTab*>(shown->Window()->FindPaneByID(cPreferencesApp::kTabControl));
            // A missing tab control leaves 0, which fails the test's check for page 2.
            page = tab ? tab->GetControlValue() : 0;
            VADIZ::cPane* example = shown->Window()->FindPaneByID(1074);
            exampleShown = example && example->IsVisible();
            const plat::HIRect c = VADIZ::ToPlatWindow(shown->Window()->GetWindowRef())->ContentBounds();
            colours = x->Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/preferences-dates.png",
                                    int(c.origin.x), int(c.origin.y), int(c.size.width), int(c.size.height));
            shown->Window()->EndDialog();
        }
    }
};

class PreferencesAppGui : public DialogGuiFixture {};

TEST_F(PreferencesAppGui, TheDatesPageShowsItsExample) {
    // The styles of a United States user, so that the page has dates to show.
    const Int order = cDateTime::mOrder;
    // The order and the three styles are statics that outlive the test, so they are copied before
    // the locale call changes them.
    cDateTime::rDateStl styles[3] = {cDateTime::mDateStls[0], cDateTime::mDateStls[1],
                                     cDateTime::mDateStls[2]};
    cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    UpdateChecker checker(std::string(), [] { return int64_t(1700000000); });
    cVPlnApp::s_updateChecker = &checker;
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);

    PreferencesScript script;
    script.x = &mX;
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.05, 0.05, &PreferencesScript::Fire, &script, &timer);
    cPreferencesApp::Show(0);
    plat::RemoveEventLoopTimer(timer);
    // The checker is a local of this test, so the global pointer is cleared before it goes out of
    // scope.
    cVPlnApp::s_updateChecker = nullptr;
    cDateTime::mOrder = order;
    for (int i = 0; i < 3; ++i) cDateTime::mDateStls[i] = styles[i];

    EXPECT_EQ(script.stage, 8) << "the dialog did not come up";
    EXPECT_EQ(script.page, 2);
    EXPECT_TRUE(script.exampleShown);
    EXPECT_GE(script.colours, 8u) << "the dialog shows too few colours";
}

}  // namespace
