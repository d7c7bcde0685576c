// The grid editor's interaction in a real window on an X server: a column border of the fixture
// dragged with synthesized pointer events, text typed into a cell, and the pointer resting on a
// cell until the hover box the editor arms there shows. A screenshot is left for the developer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "DocumentWindowFixture.h"
#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/platform/Toolbox.h"
#include "core/text/cDialogStrings.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/TUtilView.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "support/SREFixture.h"
#include "support/ScheduleDB.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/text/cTE.h"

namespace {

using namespace plat;

// The fixture's editor, which arms the global hover monitor with a one-line box over the name
// cell of line 1 whenever the pointer is there.
class cHoverSRE : public cTestSRE {
public:
    using cTestSRE::cTestSRE;
    bool Util_Cursor_Contents(Point p) override {
        const bool done = cTestSRE::Util_Cursor_Contents(p);
        Long line = 0, column = 0;
        if (SRE_Find_CellPosition(p, SRE_ContRect(), &line, &column) && line == 1 && column == 1) {
            const Rect cell = SRE_Cell_Rect(6, NilI, 1, 1, 0, SRE_ContRect(), true, false, false);
            cStr text("The first task of the plan");
            if (cRezuzuveMon* m = RezuzuveMon_Global())
                m->RezuzuveMon_Setup(this, SRE_ContRect(), cell, 0, 0, false, &text);
        }
        return done;
    }
    bool Util_KeyDown(UInt key) override {
        ++keys;
        return cTestSRE::Util_KeyDown(key);
    }
    void Util_Char(UInt c) override {
        ++chars;
        cTestSRE::Util_Char(c);
    }
    int keys = 0, chars = 0;
};

class GridInteractionGui : public DocumentWindowFixture {
protected:
    GridInteractionGui() : DocumentWindowFixture(1060, 460) {}

    void SetUpServices() override {
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cNumLib::mNegativeSign.Str_Cpy("-");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    }
    void SetUp() override {
        DocumentWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        // The cell editor takes its edit metrics from the view engine's hosts, as in the program.
        InstallViewEngineHosts();
        InstallPlatformHosts();
        INIT_Rezuzuves(true);
    }
    void TearDown() override {
        NIL_RezuzuveMons();
        DocumentWindowFixture::TearDown();
    }
    void ReleaseContent() override { mFixture.reset(); }
    void TearDownHosts() override {
        DISP_Rezuzuves();
        UninstallPlatformHosts();
    }
    void TearDownServices() override { DialogStringsHost_Set(nullptr); }
    void Show() {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(u"Grid Interaction"));
        SREFixtureOptions o;
        o.records = 12;
        mFixture = std::make_unique<SREFixture>(*mHost, o);
        for (size_t i = 0; i < mFixture->records.size(); ++i) {
            const std::u16string name = u"Task " + std::u16string(1, char16_t(u'A' + i % 26));
            PutText(mFixture->doc.get(), 4, 2, mFixture->records[i], name.c_str());
        }
        mFixture->report->SRpt_Build_Scales();
        mFixture->report->SRpt_VDate_HthTopHdgs();
        DISP_Obj(mFixture->editor);
        mFixture->editor = new cHoverSRE(*mHost, mHost->useableRect(), mFixture->doc.get(), mFixture->report);
        mHost->setCurrentUtil(mFixture->editor);
        ShowAndWait("Grid Interaction");
    }
    cTestSRE& E() { return *mFixture->editor; }
    // Dispatches until done says so, or for up to 20 seconds: a loaded machine (the sanitizer
    // build beside other tests) can take far longer than the few turns an idle one needs.
    template <class F>
    void DispatchUntil(F done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < kPatience) DispatchOne();
    }
    static constexpr std::chrono::seconds kPatience{20};
    cUApp mApp;
    cResDialogStrings mStrings;
    std::unique_ptr<SREFixture> mFixture;
};

TEST_F(GridInteractionGui, DragAColumnBorderTypeIntoACellAndRestOnACellForItsHoverBox) {
    Show();
    ASSERT_NE(mX.FindTopLevel("Grid Interaction"), 0u) << "the editor's window is not on the screen";
    cSRpt& report = *mFixture->report;
    ASSERT_EQ(report.SRpt_Rpt_ColWth(1), 80);

    // Column 1's right border in the top headings, dragged 40 pixels to the right.
    Int left = 0, right = 0;
    E().SRE_Column_LRRect(1, 0, false, &left, &right);
    const Rect top = E().SRE_TopHdgsRect();
    const int bx = kX + right - 1, by = kY + top.top + 6;
    // Both halves go out before the press is dispatched: the host's drag loop reads the rest.
    mX.Press(bx, by);
    mX.Release(bx + 40, by);
    DispatchUntil([&] { return report.SRpt_Rpt_ColWth(1) != 80 && !E().trackingManager(); });
    EXPECT_EQ(report.SRpt_Rpt_ColWth(1), 120) << "the border drag did not size the column";
    // The border's cursor is the project's picture, loaded from the resources.
    SET_CURSOR(501);
    EXPECT_EQ(GET_CURSOR(), 501) << "the column-border cursor was not loaded";
    E().SRE_VDate(true, true);
    Pump(5);

    // A click in line 2's name cell opens its editor; typed keys go into it.
    const Rect lines = E().SRE_ContRect();
    Int l2 = 0, r2 = 0;
    E().SRE_Column_LRRect(1, 0, false, &l2, &r2);
    const int cx = kX + r2 - 10, cy = kY + lines.top + 18 + 9;
    mX.Click(cx, cy);
    DispatchUntil([&] { return E().SRE_Sel_Type() == 7 && E().utilTE() != nullptr; });
    ASSERT_EQ(E().SRE_Sel_Type(), 7) << "the click did not open the cell's editor";
    EXPECT_TRUE(E().isActive());
    EXPECT_EQ(CurTE, E().utilTE()) << "the cell's editor is not the current one";
    mX.Focus(mX.FindTopLevel("Grid Interaction"));
    Pump(10);
    mX.Key("x");
    mX.Key("y");
    cStr text;
    DispatchUntil([&] {
        E().utilTE()->TE_Cpy_String(text);
        return text.Str_Length() >= 8;
    });
    EXPECT_EQ(text.Str_Length(), 8) << "the typed keys did not reach the cell";
    EXPECT_EQ(static_cast<cHoverSRE&>(E()).keys, 2);
    EXPECT_EQ(static_cast<cHoverSRE&>(E()).chars, 2);

    // The pointer rests on line 1's name cell: after the monitor's delay, at a heartbeat step
    // three times a second, its box shows below the cell.
    const size_t windowsBefore = WindowList().size();
    const int hx = kX + left + 30, hy = kY + lines.top + 9;
    mX.Release(hx, hy);
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    ASSERT_NE(monitor, nullptr);
    const auto start = std::chrono::steady_clock::now();
    while (!monitor->isShown() && std::chrono::steady_clock::now() - start < kPatience) {
        for (int i = 0; i < 6; ++i) DispatchOne();
        PROCESS_FlashCardMon();
    }
    EXPECT_TRUE(monitor->isShown()) << "no hover box came up over the resting pointer";
    EXPECT_GT(WindowList().size(), windowsBefore);
    Pump(20);
    EXPECT_GE(Screenshot("grid-interaction"), 3u) << "the editor's window is blank";
}

}  // namespace
