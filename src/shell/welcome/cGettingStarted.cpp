/*
 * Reads and changes the start-up choice as bits of the application's flags word, and opens the
 * welcome window.
 */
#include "shell/welcome/cGettingStarted.h"

#include "shell/app/cVPlnApp.h"
#include "shell/welcome/GettingStartedController.h"

namespace {

// Bits of the start-up options word (the preferences' flags word, record 2750).
constexpr UInt kStartShowsWelcome = 0x1000;
constexpr UInt kStartNewDocument = 0x4000;
constexpr UInt kStartOpensRecent = 0x0020;
constexpr UInt kStartShowsOpenPanel = 0x2000;

}  // namespace

void cGettingStarted::Show() { ZOV::ShowGettingStartedDialog(); }

bool cGettingStarted::ShowGettingStartedOnStartup() {
    cVPlnApp* app = cVPlnApp::Get();
    return app && (app->mAppFlags & kStartShowsWelcome) != 0;
}

// Leaves exactly one of the four start-up bits set and keeps all other flags: 0x6020 with show
// true becomes 0x3020, then 0x1000. Without an application object nothing changes.
void cGettingStarted::SetShowGettingStartedOnStartup(bool show) {
    cVPlnApp* app = cVPlnApp::Get();
    if (!app) return;
    UInt flags = app->mAppFlags;
    if (show)
        flags = UInt((flags | kStartShowsWelcome) & ~kStartNewDocument);
    else
        flags = UInt((flags & ~kStartShowsWelcome) | kStartNewDocument);
    app->mAppFlags = UInt(flags & ~(kStartOpensRecent | kStartShowsOpenPanel));
    app->VPlnApp_Update_Preferences(true);
}
