// The views' panel host that the platform installs: each operation reaches the shared tracking
// panel, which shows the source's name, titles and values.
#include <memory>

#include "core/text/cStr.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/TrackPanelController.h"
#include "support/DialogTestSupport.h"
#include "viewengine/track/ITrackPanelHost.h"
#include "viewengine/track/TrackWindowDataSource.h"

using namespace plat;

namespace {

class TrackPanelHostTest : public PlatformDialogTest {};

struct TrackPanelHostTest_Source : TrackWindowDataSource {
    int step = 0;
    int elementCount() const override { return 2; }
    int rowCount() const override { return 0; }
    int columnCount() const override { return 0; }
    void operationName(cStr& out) const override { out.Str_Cpy(u"Drag Revised Finish"); }
    void titleForElement(int i, cStr& out) const override { out.Str_Cpy(i == 0 ? u"Finish:" : u"Duration:"); }
    void valueForElement(int i, cStr& out) const override {
        out.Str_Cpy(i == 0 ? u"" : step ? u"2.50 days" : u"2.00 days");
    }
};

TEST_F(TrackPanelHostTest, TheHostShowsUpdatesAndHidesTheSharedPanel) {
    ITrackPanelHost& host = ZOV::TrackPanelHost::Shared();
    auto* source = new TrackPanelHostTest_Source;
    NoteTrackedMouse(HIPoint{300, 200}, true);
    host.showTrackPanel(source);
    TrackPanelController& c = TrackPanelController::sharedTrackPanelController();
    EXPECT_EQ(host.currentDataSource(), source);
    EXPECT_TRUE(c.window()->IsVisible());
    EXPECT_TRUE(host.trackPanelShowing());
    EXPECT_EQ(c.window()->Title(), u"Drag Revised Finish");
    ASSERT_GE(c.cellCount(), 2);
    EXPECT_EQ(c.titleCell(0)->Title(), u"Finish:");
    EXPECT_EQ(c.valueCell(0)->Title(), u"") << "an empty moment shows an empty value";
    EXPECT_EQ(c.valueCell(1)->Title(), u"2.00 days");
    source->step = 1;
    host.updateTrackPanel();
    EXPECT_EQ(c.valueCell(1)->Title(), u"2.50 days");
    host.hideTrackPanel();
    EXPECT_FALSE(c.window()->IsVisible());
    EXPECT_FALSE(host.trackPanelShowing());
    c.setDataSource(nullptr);
    EXPECT_EQ(host.currentDataSource(), nullptr);
    NoteTrackedMouse(HIPoint{0, 0}, false);
}

// A panel whose window was disposed from outside makes a new one, even when a window made in the
// meantime could have been given the old one's memory (the allocator hands back a freed block of
// the same size first).
TEST_F(TrackPanelHostTest, APanelWhoseWindowWasDisposedMakesANewOne) {
    TrackPanelController& c = TrackPanelController::sharedTrackPanelController();
    Window* old = c.window();
    DisposeWindow(old);
    Window* other = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(0, 0, 100, 100));
    NoteTrackedMouse(HIPoint{300, 200}, true);
    ZOV::TrackPanelHost::Shared().showTrackPanel(new TrackPanelHostTest_Source);
    EXPECT_NE(c.window(), other);
    EXPECT_TRUE(IsValidWindowPtr(c.window()));
    ASSERT_GE(c.cellCount(), 2);
    EXPECT_EQ(c.titleCell(0)->Title(), u"Finish:");
    ZOV::TrackPanelHost::Shared().hideTrackPanel();
    c.setDataSource(nullptr);
    NoteTrackedMouse(HIPoint{0, 0}, false);
    DisposeWindow(other);
}

}  // namespace
