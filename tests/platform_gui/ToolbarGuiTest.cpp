// The toolbar strip in a real window of the GTK backend: it paints above the content, and a
// click from the X server on its customize item opens the customize sheet. Screenshots go to
// the screenshots folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DocumentWindowFixture.h"
#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "platform/controls/ToolbarCustomizeSheet.h"
#include "platform/controls/ToolbarView.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Toolbar.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"

namespace {

using namespace plat;

constexpr int kToolbarWindowWidth = 560, kToolbarWindowHeight = 420;

// The defaults: system items only, which the toolbar makes itself.
OSStatus Defaults(EventHandlerCallRef, EventRef e, void*) {
    std::vector<std::string>* array = nullptr;
    if (e->Get(kEventParamMutableArray, typeStringVector, array) != noErr || !array) return paramErr;
    *array = {kHIToolbarPrintItemIdentifier, kHIToolbarFontsItemIdentifier, kHIToolbarSeparatorIdentifier,
              kHIToolbarFlexibleSpaceIdentifier, kHIToolbarCustomizeIdentifier};
    return noErr;
}

// The window is the test's own, at the fixture's place and size; its toolbar goes after it.
class ToolbarGui : public DocumentWindowFixture {
protected:
    ToolbarGui() : DocumentWindowFixture(kToolbarWindowWidth, kToolbarWindowHeight) {}
    // The toolbar's texts come from the shipped resources.
    void SetUpServices() override {
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
    }
    void ReleaseContent() override {
        if (mToolbar) mToolbar->Release();
    }
    void TearDownServices() override { DialogStringsHost_Set(nullptr); }
    cUApp mApp;
    cResDialogStrings mStrings;
    Toolbar* mToolbar = nullptr;
};

TEST_F(ToolbarGui, TheStripPaintsAndItsCustomizeItemOpensTheSheet) {
    Window* w = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                MakeRect(kX, kY, kToolbarWindowWidth, kToolbarWindowHeight));
    SetWindowTitle(w, u"Toolbar Fixture");
    // No saved configuration: nothing is written to the settings.
    mToolbar = Toolbar::Create("org.vantrel.test.guitoolbar", kHIToolbarIsConfigurable);
    const EventTypeSpec kDefaults{kEventClassToolbar, kEventToolbarGetDefaultIdentifiers};
    InstallEventHandler(mToolbar->Target(), Defaults, 1, &kDefaults, nullptr, nullptr);
    SetWindowToolbar(w, mToolbar);
    ShowHideWindowToolbar(w, true, false);
    ShowWindow(w);
    SelectWindow(w);
    const double strip = WindowToolbarHeight(w);
    ASSERT_GT(strip, 0);
    // The strip's foot line is a mid grey; the content below it is the window's light grey.
    const int footY = int(kY + strip - 1);
    // Until the window shows and the strip has painted over the black of the empty screen.
    const auto painted = [&] {
        const unsigned long foot = mX.PixelAt(int(kX + 300), footY);
        return mX.FindTopLevel("Toolbar Fixture") && foot != 0 && foot < 0xB0B0B0;
    };
    for (int i = 0; i < 300 && !painted(); ++i) Pump(1);
    const unsigned long foot = mX.PixelAt(int(kX + 300), footY),
                        below = mX.PixelAt(int(kX + 300), footY + 20);
    EXPECT_LT(foot & 0xFF, below & 0xFF) << "the strip's foot line is darker than the content";
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const size_t colours = mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/ToolbarStrip.png", int(kX),
                                         int(kY), int(kToolbarWindowWidth), int(strip) + 20);
    EXPECT_GT(colours, 8u) << "icons, labels and the gradient";
    // The printer's picture is dark on the strip.
    ToolbarItem* print = mToolbar->Items()[0];
    const HIRect pf = print->FrameInWindow(), pr = print->IconRect();
    EXPECT_GT(mX.DarkPixels(int(kX + pf.origin.x + pr.origin.x), int(kY + pr.origin.y), int(pr.size.width),
                            int(pr.size.height)),
              20u);

    ToolbarItem* customize = mToolbar->Items().back();
    const HIRect f = customize->FrameInWindow(), r = customize->IconRect();
    mX.Click(int(kX + f.origin.x + r.origin.x + r.size.width / 2), int(kY + r.origin.y + r.size.height / 2));
    for (int i = 0; i < 200 && !ToolbarCustomizeSheet::OpenOn(w); ++i) DispatchOne();
    ToolbarCustomizeSheet* sheet = ToolbarCustomizeSheet::OpenOn(w);
    ASSERT_NE(sheet, nullptr) << "the click reached the customize item";
    Pump(20);
    Screenshot("ToolbarCustomizeSheet");
    sheet->Done();
    Pump(5);
    EXPECT_EQ(w->ActiveSheet(), nullptr);
}

}  // namespace
