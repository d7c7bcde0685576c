#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/clip/UScrap.h"
#include "core/color/cZOVColor.h"
#include "core/date/IDateEngineHost.h"
#include "core/mem/cHdl.h"
#include "core/number/cNumLib.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cDialogStrings.h"
#include "core/thread/TimeDuration.h"
#include "core/undo/IUndoTextEditor.h"
#include "database/buffer/cLRBf.h"
#include "database/db/cDB.h"
#include "database/formula/IFormulaWrkCalHost.h"
#include "database/formula/cDBRecalcValsStatMeter.h"
#include "database/host/IChoicLstBuilderHost.h"
#include "database/host/IDBShellHost.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "database/objfield/IPictureHost.h"
#include "graphics/host/IGraphicsHost.h"
#include "storage/recent/cRFileMgr.h"

namespace {

// The program's own start-up, in a private home with the tree's resources as the data folder.
class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        mHome = std::filesystem::temp_directory_path() /
                ("vantrel-startup-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mHome);
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            ::setenv(var, mHome.c_str(), 1);
        ::setenv("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR, 1);
    }
    void TearDown() override { std::filesystem::remove_all(mHome); }

    std::filesystem::path mHome;
};

TEST_F(StartupTest, TheLibrariesComeUpAndGoDown) {
    cUApp app;
    EXPECT_TRUE(Vantrel_Startup(&app));
    Vantrel_Shutdown();
}

// Every host a lower library declares, and who installs it. A host whose implementation
// exists must be installed by the start-up; one that has none yet is listed with the
// subsystem that will provide it, and must still be missing: when it lands, move it up.
struct rHost {
    const char* name;
    const char* by;
    bool (*installed)();
};

const rHost kInstalledHosts[] = {
    {"DateEngineHost", "engine", [] { return DateEngineHost_Get() != nullptr; }},
    {"DocCurrencyHost", "database", [] { return DocCurrencyHost_Get() != nullptr; }},
    {"FormulaWrkCalHost", "database", [] { return FormulaWrkCalHost_Get() != nullptr; }},
    {"AppDataStoreHost", "storage", [] { return AppDataStoreHost_Get() != nullptr; }},
    {"StrFileAccessHost", "storage", [] { return StrFileAccessHost_Get() != nullptr; }},
    {"DialogStringsHost", "storage", [] { return DialogStringsHost_Get() != nullptr; }},
    {"application resources", "storage", [] { return wUApp && wUApp->UApp_Resources() != nullptr; }},
    {"GraphicsHost", "graphics", [] { return ZOV::GraphicsHost_Get() != nullptr; }},
};

const rHost kHostsNotYetImplemented[] = {
    {"PictureHost", "graphics legacy pictures (cLegacyImage)",
     [] { return ZOV::PictureHost_Get() != nullptr; }},
    {"ImageToPNGHost", "graphics picture import", [] { return ImageToPNGHost_Get() != nullptr; }},
    {"ChoicLstBuilderHost", "viewengine cell editor", [] { return ChoicLstBuilderHost_Get() != nullptr; }},
    {"RecalcMeterHost", "viewengine", [] { return RecalcMeterHost_Get() != nullptr; }},
    {"UndoTextEditorHost", "viewengine cell editor", [] { return UndoTextEditorHost_Get() != nullptr; }},
    {"ShowTipHost", "dialogs", [] { return ShowTipHost_Get() != nullptr; }},
    {"ScreenHost", "platform", [] { return ScreenHost_Get() != nullptr; }},
    {"CursorHost", "platform", [] { return CursorHost_Get() != nullptr; }},
    {"InputHost", "platform", [] { return InputHost_Get() != nullptr; }},
    {"WindowHost", "platform", [] { return WindowHost_Get() != nullptr; }},
    {"PasteboardHost", "platform", [] { return PasteboardHost_Get() != nullptr; }},
    {"ColorPickerHost", "platform", [] { return ColorPickerHost_Get() != nullptr; }},
    {"HyperlinkHost", "shell", [] { return HyperlinkHost_Get() != nullptr; }},
    {"DBShellHost", "shell", [] { return DBShellHost_Get() != nullptr; }},
    {"RecentFilesHost", "shell", [] { return RecentFilesHost_Get() != nullptr; }},
    {"MacroMgrHost", "scripting", [] { return MacroMgrHost_Get() != nullptr; }},
};

// Seams for tests only: the program runs on what answers without them.
const rHost kTestOnlyHosts[] = {
    {"ClockHost", "the system clock", [] { return ClockHost_Get() != nullptr; }},
};

TEST_F(StartupTest, EveryImplementedHostIsInstalled) {
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    for (const rHost& h : kInstalledHosts) {
        SCOPED_TRACE(h.name);
        EXPECT_TRUE(h.installed()) << h.by << " does not install it";
    }
    for (const rHost& h : kHostsNotYetImplemented) {
        SCOPED_TRACE(h.name);
        EXPECT_FALSE(h.installed()) << h.by << " installs it now: move it to the installed hosts";
    }
    for (const rHost& h : kTestOnlyHosts) {
        SCOPED_TRACE(h.name);
        EXPECT_FALSE(h.installed()) << "the program uses " << h.by;
    }

    // The drawing layer's host finds the pattern masks among the shipped resources.
    char* mask = ZOV::CurrentGraphicsHost().bundleResource("Pat12.png");
    ASSERT_NE(mask, nullptr);
    EXPECT_GT(HDL_SIZE(mask), 8);
    DISP_HDL(mask);
    Vantrel_Shutdown();
}

}  // namespace
