#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/log/W_Bug.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cTab.h"
#include "ui/except/cKeys.h"
#include "ui/list/cListView.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/panel/cCommonView.h"
#include "ui/window/cWindow.h"

using namespace VADIZ;
using uitest::MakePane;
using uitest::MakeView;
using uitest::RecordingHelper;

namespace {

// Records which handler the dispatch reached and with what; answers true.
class DispatchRecorder : public cPaneHelper {
public:
    std::string reached;
    cPane* pane = nullptr;
    ULong id = 0;
    Long value = 0;

    bool Note(const char* name, const void* p, ULong i) {
        reached = name;
        pane = static_cast<cPane*>(const_cast<void*>(p));
        id = i;
        return true;
    }
    bool HandleLeftButtonDown(cPane* p, ULong i, const cPoint& at) override {
        value = at.x;
        return Note("LeftButtonDown", p, i);
    }
    bool HandleTooltip(cPane* p, ULong i, std::wstring* text) override {
        *text = L"tip";
        return Note("Tooltip", p, i);
    }
    bool HandleMouseEntered(cPane* p, ULong i) override { return Note("MouseEntered", p, i); }
    bool HandleKeyDown(cPane* p, ULong i, const cKeyInfo* key) override {
        value = key->mKeys.mKeyCode;
        return Note("KeyDown", p, i);
    }
    bool HandleDraw(cDrawInfo& info, cPane* p, ULong i) override {
        value = info.mRect.right;
        return Note("Draw", p, i);
    }
    bool HandleViewSetup(cView* p, ULong i) override { return Note("ViewSetup", p, i); }
    bool HandlePreSetup(cPane* p, ULong i) override { return Note("PreSetup", p, i); }
    bool HandlePreShow(cPane* p, ULong i) override { return Note("PreShow", p, i); }
    bool HandleWindowSize(const cSize& size) override {
        value = size.width;
        return Note("WindowSize", nullptr, 0);
    }
    bool HandleWindowDeactivate() override { return Note("WindowDeactivate", nullptr, 0); }
    bool HandleCheckBoxClick(cCheckBox* p, ULong i) override { return Note("CheckBoxClick", p, i); }
    bool HandlePushButtonClick(cPushButton* p, ULong i) override { return Note("PushButtonClick", p, i); }
    bool HandleEditTextEnterKey(cEditText* p, ULong i) override { return Note("EditTextEnterKey", p, i); }
    bool HandleEditTextEscapeKey(cEditText* p, ULong i) override { return Note("EditTextEscapeKey", p, i); }
    bool HandleEditTextKeyDown(cEditText* p, ULong i, cKeyInfo& key) override {
        value = key.mKeys.mKeyCode;
        return Note("EditTextKeyDown", p, i);
    }
    bool HandleListViewItemInsert(cListView* p, ULong i, Long row) override {
        value = row;
        return Note("ListViewItemInsert", p, i);
    }
    bool HandleListViewItemGetFastSelectColumn(cListView* p, ULong i, Long& column) override {
        column = 3;
        return Note("ListViewItemGetFastSelectColumn", p, i);
    }
    bool HandleTabOkToAdd(cTab* p, ULong i, ULong page) override {
        value = Long(page);
        return Note("TabOkToAdd", p, i);
    }
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* p, ULong i) override {
        value = info.mRect.bottom;
        return Note("CustomControlDraw", p, i);
    }
    bool HandleCustomControlGainFocus(cCustomControl* p, ULong i) override {
        return Note("CustomControlGainFocus", p, i);
    }
    bool HandleCommonViewModified(cCommonView* p, ULong i) override {
        return Note("CommonViewModified", p, i);
    }
    bool HandleOkButtonClick() override { return Note("OkButtonClick", nullptr, 0); }
};

}  // namespace

TEST(PaneHelper, Dispatch) {
    cPane source;
    cView view;
    cCheckBox box;
    cCustomControl custom;
    cTab tab;
    // A list without a platform: its messages need one as their source.
    struct StubList : cListView {
        void SetColumnWidth(Long, Long) override {}
        Long GetTopVisibleRow() const override { return 0; }
        Long GetBottomVisibleRow() const override { return 0; }
        void InvalidateRows(Long, Long) override {}
        void UpdateRows(Long, Long) override {}
        bool GetHasVerticalScrollBar() const override { return false; }
        void createColumn(const ColumnInfo&, Long) override {}
        bool DeleteColumn(Long) override { return false; }
        bool CreateRow() override { return true; }
        bool DeleteRow(Long) override { return true; }
        bool ScrollItemVisible(Long, Long, cRect&, bool, bool) override { return false; }
        bool GetItemRect(Long, Long, cRect&) override { return false; }
        bool HandleItemClick(Long, Long, const cPoint&, Int, bool, const cModifiers&) override {
            return false;
        }
    } list;
    // A panel without contents: messages 173 and 174 need one as their source.
    struct EmptyPanel : cCommonView {
        cPaneHelper* CreateHelper() override { return nullptr; }
        Long ResourceID() const override { return 0; }
    } panel;
    cPoint at(17, 3);
    std::wstring text;
    cKeyInfo key(cKeys::kEscape);
    cDrawInfo draw(nullptr, cRect(0, 0, 40, 30));
    cSize size(640, 480);
    Long row = 9;
    struct Case {
        int msg;
        bool withSource;
        void* data;
        const char* reached;
        Long value;
        // The source of a control's message when it is not the plain pane.
        cPane* own = nullptr;
    } cases[] = {
        {1, true, &at, "LeftButtonDown", 17},
        {1, true, nullptr, "", 0},
        {1, false, &at, "LeftButtonDown", 17},
        {5, true, &text, "Tooltip", 0},
        {7, false, nullptr, "MouseEntered", 0},
        {9, true, &draw, "Draw", 40},
        {13, true, nullptr, "", 0},
        {13, false, nullptr, "", 0},
        {14, false, nullptr, "PreShow", 0},
        {23, false, &size, "WindowSize", 640},
        {23, false, nullptr, "", 0},
        {28, false, nullptr, "WindowDeactivate", 0},
        {33, false, nullptr, "PreSetup", 0},
        {40, true, &key, "KeyDown", cKeys::kEscape},
        {55, true, nullptr, "CheckBoxClick", 0, &box},
        {55, false, nullptr, "", 0},
        // A plain pane is no check box.
        {55, true, nullptr, "", 0},
        {87, true, &draw, "CustomControlDraw", 30, &custom},
        {87, true, nullptr, "", 0, &custom},
        {90, true, nullptr, "CustomControlGainFocus", 0, &custom},
        {100, true, nullptr, "EditTextEnterKey", 0},
        {101, true, nullptr, "", 0},
        {103, true, &key, "EditTextKeyDown", cKeys::kEscape},
        {125, true, &row, "ListViewItemInsert", 9, &list},
        {127, true, &row, "ListViewItemGetFastSelectColumn", 0, &list},
        // A plain pane is no list.
        {125, true, &row, "", 0},
        // A plain pane is no push button.
        {136, true, nullptr, "", 0},
        {164, true, reinterpret_cast<void*>(uintptr_t(4005)), "TabOkToAdd", 4005, &tab},
        {173, true, nullptr, "CommonViewModified", 0, &panel},
        // A plain pane is no panel.
        {173, true, nullptr, "", 0},
        {179, false, nullptr, "OkButtonClick", 0},
        // Generic numbers that controls translate, focus numbers, unused numbers, out of range.
        {31, true, nullptr, "", 0},
        {34, true, nullptr, "", 0},
        {35, true, nullptr, "", 0},
        {93, true, nullptr, "", 0},
        {18, true, nullptr, "", 0},
        {0, true, nullptr, "", 0},
        {180, true, nullptr, "", 0},
        {200, true, nullptr, "", 0},
        {-1, true, nullptr, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg);
        DispatchRecorder helper;
        cPane* from = c.withSource ? (c.own ? c.own : &source) : nullptr;
        bool handled = helper.HandleEvent(from, MessageID(c.msg), 42, c.data);
        EXPECT_EQ(handled, *c.reached != 0);
        EXPECT_EQ(helper.reached, c.reached);
        if (*c.reached) {
            EXPECT_EQ(helper.value, c.value);
        }
        if (*c.reached && c.withSource && helper.pane) {
            EXPECT_EQ(helper.pane, from);
        }
    }
    EXPECT_EQ(text, L"tip");
    // A view's setup needs a view as its source.
    DispatchRecorder helper;
    EXPECT_TRUE(helper.HandleEvent(&view, kMsgViewSetup, 5, nullptr));
    EXPECT_EQ(helper.reached, "ViewSetup");
    EXPECT_EQ(helper.pane, &view);
    EXPECT_EQ(row, 3);
    cPushButton button;
    DispatchRecorder buttons;
    EXPECT_TRUE(buttons.HandleEvent(&button, kMsgPushButtonClick, 8, nullptr));
    EXPECT_EQ(buttons.reached, "PushButtonClick");
    EXPECT_EQ(buttons.pane, &button);
}

TEST(PaneHelper, Defaults) {
    cPaneHelper helper;
    cPane source;
    // Every handler answers false but the tab's may-add and the five button handlers.
    EXPECT_FALSE(helper.HandleEvent(&source, kMsgPushButtonClick, 1, nullptr));
    EXPECT_FALSE(helper.HandleEvent(&source, kMsgPreShow, 1, nullptr));
    cTab tab;
    EXPECT_TRUE(helper.HandleEvent(&tab, kMsgTabOkToAdd, 1, reinterpret_cast<void*>(uintptr_t(7))));
    for (MessageID msg :
         {kMsgBalloonButtonClick, kMsgApplyButtonClick, kMsgCancelButtonClick, kMsgOkButtonClick}) {
        SCOPED_TRACE(int(msg));
        EXPECT_TRUE(helper.HandleEvent(nullptr, msg, 0, nullptr));
    }
    EXPECT_EQ(helper.GetHelpIndex(), 0);
    cBugCapture log;
    EXPECT_TRUE(helper.HandleEvent(nullptr, kMsgHelpButtonClick, 4, nullptr));
    EXPECT_TRUE(log.contains("Help File Not found! id=0"));
    EXPECT_FALSE(helper.IsDirty());
    EXPECT_EQ(helper.GetDialogStrings(), nullptr);
}

// A control's message goes to its own controller, then up the super views' controllers, and
// the first that handles it ends the travel.
TEST(PaneMessages, TravelUpTheTree) {
    std::vector<std::string> log;
    cWindow window;
    window.AttachPaneHelper(new RecordingHelper(&log, "window"));
    cView* page = MakeView(&window, 1, {0, 0}, {100, 100});
    auto* pageHelper = new RecordingHelper(&log, "page");
    page->AttachPaneHelper(pageHelper);
    cView* group = MakeView(page, 2, {0, 0}, {100, 100});
    cPane* button = MakePane(group, new cPane, 3, {0, 0}, {10, 10});
    button->AttachPaneHelper(new RecordingHelper(&log, "button"));

    EXPECT_FALSE(button->SendPaneMessage(button, kMsgPushButtonClick, 3, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"button:136:3", "page:136:3", "window:136:3"}));

    log.clear();
    pageHelper->handle = {136};
    EXPECT_TRUE(button->SendPaneMessage(button, kMsgPushButtonClick, 3, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"button:136:3", "page:136:3"}));
}

TEST(PaneMessages, ValidateHelperParentRerunsTheSetupOfItsSubtree) {
    std::vector<std::string> log;
    cWindow window;
    window.AttachPaneHelper(new RecordingHelper(&log, "window"));
    cView* page = MakeView(&window, 1, {0, 0}, {100, 100});
    auto* pageHelper = new RecordingHelper(&log, "page");
    page->AttachPaneHelper(pageHelper);
    MakePane(page, new cPane, 2, {0, 0}, {10, 10});
    MakePane(&window, new cPane, 3, {0, 0}, {10, 10});
    pageHelper->handle = {34};
    pageHelper->ValidateHelperParent();
    EXPECT_EQ(log, std::vector<std::string>{"page:34:2"});
    cPaneHelper unattached;
    unattached.ValidateHelperParent();
}
