// The up-down arrows and the popup menus made by the real view-object factory in dialogs on
// the headless backend: their sizes, values, clicks with their data, and the drawn menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "core/except/cZOVException.h"
#include "platform/controls/LittleArrowsView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacUpDown.h"
#include "ui/control/cUpDown.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// Keeps the directions the up-down's clicks carry.
class ArrowsController : public DialogRecorder {
public:
    bool HandleUpDownClick(cUpDown*, ULong) override { return true; }
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        if (msg == kMsgUpDownClick) directions.push_back(data ? *static_cast<const Long*>(data) : -1);
        return DialogRecorder::HandleEvent(source, msg, id, data);
    }
    std::vector<Long> directions;
};

class MacArrowsAndMenus : public PlatformDialogTest {
protected:
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
    template <class T>
    static T* Pane(cDialogWindow& d, ULong id) {
        return dynamic_cast<T*>(d.FindPaneByID(id));
    }
};

const char* const kArrowsDialog = R"(<dialog>
  <paneinfo id="1"><framesize width="200" height="100"/></paneinfo>
  <modal value="false"/>
  <updown><paneinfo id="30"><framesize width="40" height="40"/><framelocation x="20" y="10"/></paneinfo></updown>
</dialog>)";

}  // namespace

TEST_F(MacArrowsAndMenus, UpDownTakesTheThemeSizeAndReportsTheDirection) {
    auto* controller = new ArrowsController;
    auto dialog = MakeDialog(kArrowsDialog, controller);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    auto* arrows = Pane<cMacUpDown>(*dialog, 30);
    ASSERT_NE(arrows, nullptr);
    View* v = ViewOf(*dialog, 30);
    ASSERT_NE(v, nullptr);
    // The pane's own 40 by 40 is not used.
    EXPECT_EQ(v->Frame().origin.x, 20);
    EXPECT_EQ(v->Frame().origin.y, 10);
    EXPECT_EQ(v->Frame().size.width, LittleArrowsView::kWidth);
    EXPECT_EQ(v->Frame().size.height, LittleArrowsView::kHeight);

    // The platform's own value, kept inside its range 0 to 1.
    EXPECT_EQ(arrows->GetControlValue(), 0);
    EXPECT_TRUE(arrows->SetControlValue(1));
    EXPECT_EQ(v->Value(), 1);
    EXPECT_EQ(arrows->GetControlValue(), 1);
    EXPECT_TRUE(arrows->SetControlValue(5));
    EXPECT_EQ(arrows->GetControlValue(), 1);

    const HIRect r = v->FrameInWindow();
    struct Case {
        double y;
        Long direction;
    } cases[] = {{3, cUpDown::kUp}, {9, cUpDown::kUp}, {13, cUpDown::kDown}, {20, cUpDown::kDown}};
    for (const Case& c : cases) mBackend.Click(PlatformOf(*dialog), r.origin.x + 6, r.origin.y + c.y);
    Run();
    ASSERT_EQ(controller->directions.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].y);
        EXPECT_EQ(controller->directions[i], cases[i].direction);
    }
    // The click took the keyboard focus first (166 is the up-down's gained focus).
    EXPECT_EQ(PlatformOf(*dialog)->Focus(), v);
    EXPECT_GE(controller->Count(kMsgUpDownGainFocus), 1);
}

TEST(MacUpDown, NeedsAPlatformWindow) {
    cMacUpDown loose;
    try {
        loose.Create();
        FAIL() << "created without a window";
    } catch (const cZOVException& e) {
        EXPECT_NE(std::string(e.what()).find("aWindowRef is NULL"), std::string::npos);
    }
    EXPECT_EQ(loose.GetControlRef(), nullptr);
    // Before creation the framework keeps the value itself.
    EXPECT_TRUE(loose.SetControlValue(1));
    EXPECT_EQ(loose.GetControlValue(), 1);
}
