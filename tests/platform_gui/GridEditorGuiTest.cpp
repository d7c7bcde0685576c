// The grid-and-timeline editor in a host view of a real document-style window on an X server:
// it paints its grid and scroll bars, and clicks on its vertical bar's track and arrow bring
// line 100 to the top, as a user would scroll it. A screenshot is left for the developer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DocumentWindowFixture.h"
#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TUtilView.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "support/SREFixture.h"
#include "support/ScheduleDB.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewengine/scroll/cSRESBar.h"

namespace {

using namespace plat;

class GridEditorGui : public DocumentWindowFixture {
protected:
    // The window's content on the screen: room for the fixture's 1020 pixels of columns, the
    // vertical bar and some 20 lines under the headings.
    GridEditorGui() : DocumentWindowFixture(1060, 460) {}

    void SetUpServices() override {
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        ScrollBarControlHost_Set(&ScrollBarControlHost::Shared());
    }
    void ReleaseContent() override { mFixture.reset(); }
    void TearDownServices() override {
        ScrollBarControlHost_Set(nullptr);
        DialogStringsHost_Set(nullptr);
    }
    // The document window keeps its command handler in its window's reference constant; the
    // editor's scroll bars are made only in a document's window.
    void Show(Long records) {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(u"Grid Editor"));
        SREFixtureOptions o;
        o.records = records;
        mFixture = std::make_unique<SREFixture>(*mHost, o);
        // Named activities and the default time scales above the lines, as a user sees them.
        for (size_t i = 0; i < mFixture->records.size(); ++i) {
            const std::u16string name = u"Task " + std::u16string(1, char16_t(u'A' + i % 26));
            PutText(mFixture->doc.get(), 4, 2, mFixture->records[i], name.c_str());
        }
        mFixture->report->SRpt_Build_Scales();
        mFixture->report->SRpt_VDate_HthTopHdgs();
        mHost->setCurrentUtil(mFixture->editor);
        ShowAndWait("Grid Editor");
    }
    cTestSRE& E() { return *mFixture->editor; }
    // Clicks the screen point and dispatches until the editor's first shown line moves.
    void ClickAndWait(int x, int y) {
        const Long before = E().SRE_TopDisLNum();
        mX.Click(x, y);
        for (int i = 0; i < 100 && E().SRE_TopDisLNum() == before; ++i) DispatchOne();
    }
    cUApp mApp;
    cResDialogStrings mStrings;
    std::unique_ptr<SREFixture> mFixture;
};

TEST_F(GridEditorGui, ItsVerticalBarScrollsToLine100) {
    Show(120);
    ASSERT_NE(mX.FindTopLevel("Grid Editor"), 0u) << "the editor's window is not on the screen";
    ASSERT_NE(E().SRE_vSBar(), nullptr);
    IScrollBarControl* control = E().SRE_vSBar()->SBar_Control();
    ASSERT_NE(control, nullptr) << "the editor's vertical bar has no control in the window";
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_EQ(E().SRE_TopDisLNum(), 1);

    // The bar on the screen: its down arrow at the bottom, the track just above it.
    const Rect bar = E().SRE_vSBar()->SBar_CntlRect();
    const int barX = kX + (bar.left + bar.right) / 2;
    const int trackY = kY + bar.bottom - Int(cSRE::kSBarRoom) - 4;
    const int arrowY = kY + bar.bottom - 7;
    // The thumb's place at the top of the track, before it leaves.
    const int thumbY = kY + bar.top + Int(cSRE::kSBarRoom) + 10;
    const unsigned long thumb = mX.PixelAt(barX, thumbY);
    // Pages while a whole page more still stays at or above line 100, then lines.
    Long page = 0;
    for (int clicks = 0; clicks < 60 && E().SRE_TopDisLNum() < 100; ++clicks) {
        const Long before = E().SRE_TopDisLNum();
        const bool byPage = page == 0 || before + page <= 100;
        ClickAndWait(barX, byPage ? trackY : arrowY);
        if (byPage && page == 0) page = E().SRE_TopDisLNum() - before;
        if (E().SRE_TopDisLNum() == before) break;  // a click that moves nothing ends the scrolling
    }
    // Until the window has painted again: the thumb has left the top of the track.
    for (int i = 0; i < 200 && mX.PixelAt(barX, thumbY) == thumb; ++i) Pump(1);
    Pump(5);
    EXPECT_NE(mX.PixelAt(barX, thumbY), thumb) << "the window did not paint the scrolled bar";
    const Long top = E().SRE_TopDisLNum();
    EXPECT_GT(page, 1) << "a click on the track does not page";
    EXPECT_GE(top, 100);
    EXPECT_LE(top, 100 + page);
    EXPECT_EQ(control->Value(), E().SRE_vSBar()->SBar_CurVal());
    EXPECT_GE(Screenshot("grid-editor-line-100"), 3u) << "the editor's window is blank";
}

}  // namespace
