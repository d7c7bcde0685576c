// The up-down arrows and the popup menus made by the real view-object factory in dialogs on
// the headless backend: their sizes, values, clicks with their data, and the drawn menus.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingContext.h"
#include "core/except/cZOVException.h"
#include "graphics/text/FontFamilies.h"
#include "platform/controls/LittleArrowsView.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cCustomMDEF.h"
#include "platform/layer/cMacPopUpMenu.h"
#include "platform/layer/cMacUpDown.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cUpDown.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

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

namespace {

// Answers an owner-drawn popup's questions and records what it is asked to draw.
class OwnerDrawController : public DialogRecorder {
public:
    bool HandlePopUpMenuNumItems(cPopUpMenu*, ULong, Long& n) override {
        n = count;
        return true;
    }
    bool HandlePopUpMenuMeasureItem(cPopUpMenu*, ULong, cSize& size) override {
        size = cSize(60, 20);
        return true;
    }
    bool HandlePopUpMenuCustomDraw(cPopUpMenu*, ULong, cPopUpMenuItem& item) override {
        drawn.push_back({item.mItem, item.mFace, item.mSelected});
        return true;
    }
    struct Drawn {
        Long item;
        bool face, selected;
    };
    // While set, the custom control (5) keeps the focus as a field failing its check does.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        if (msg == kMsgCustomControlLoseFocus && refuse) {
            cWindow* w = source->GetContainingWindow();
            w->SetAllowFocusChange(false);
            w->GetWindowImp()->SetFocus(static_cast<cStandardControl*>(source)->GetControlRef());
            return true;
        }
        return DialogRecorder::HandleEvent(source, msg, id, data);
    }
    std::vector<Drawn> drawn;
    Long count = 5;
    bool refuse = false;
};

const char* const kPopUpDialog = R"(<dialog>
  <paneinfo id="1"><framesize width="300" height="120"/></paneinfo>
  <modal value="false"/>
  <popupmenu><paneinfo id="3"><framesize width="120" height="19"/><framelocation x="40" y="20"/></paneinfo>
    <strings><string>a</string><string>c</string></strings></popupmenu>
  <popupmenu><paneinfo id="4"><framesize width="120" height="19"/><framelocation x="40" y="60"/></paneinfo>
    <ownerdraw value="true"/></popupmenu>
  <customcontrol><paneinfo id="5"><framesize width="40" height="20"/><framelocation x="200" y="20"/></paneinfo>
    <wantfocus value="true"/></customcontrol>
</dialog>)";

}  // namespace

TEST_F(MacArrowsAndMenus, PlainListOperations) {
    auto dialog = MakeDialog(kPopUpDialog, new OwnerDrawController);
    ASSERT_NE(dialog, nullptr);
    auto* popup = Pane<cMacPopUpMenu>(*dialog, 3);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetStringCount(), 2);
    EXPECT_TRUE(popup->AddString(L"b", 2));
    EXPECT_TRUE(popup->AddString(L"d", 0));
    EXPECT_TRUE(popup->AddString(L"e", 9));
    std::vector<std::wstring> texts;
    for (Long i = 1; i <= popup->GetStringCount(); ++i) texts.push_back(popup->GetString(i));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e"}));
    for (Long bad : {Long(0), Long(-1), Long(6)}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(popup->RemoveString(bad));
        EXPECT_EQ(popup->GetString(bad), L"");
    }
    EXPECT_EQ(popup->GetStringCount(), 5);
    EXPECT_TRUE(popup->RemoveString(5));
    EXPECT_TRUE(popup->SetControlValue(2));
    EXPECT_EQ(ViewOf(*dialog, 3)->Value(), 2);
    std::wstring chosen;
    popup->GetDescriptor(chosen);
    EXPECT_EQ(chosen, L"b");
    try {
        popup->AddString(std::wstring(1, wchar_t(0xD800)), 0);
        FAIL() << "a lone surrogate was added";
    } catch (const cZOVException& e) {
        EXPECT_NE(std::string(e.what()).find("text is NULL"), std::string::npos);
    }
    EXPECT_TRUE(popup->ClearStrings());
    EXPECT_EQ(popup->GetStringCount(), 0);
}

// Pressing the button opens its menu with the chosen item over the button; the item under the
// mouse when it goes up is chosen and reported; outside the menu nothing is.
TEST_F(MacArrowsAndMenus, APlainMenuIsChosenFromByDragging) {
    auto* controller = new OwnerDrawController;
    auto dialog = MakeDialog(kPopUpDialog, controller);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    auto* popup = Pane<cMacPopUpMenu>(*dialog, 3);
    popup->AddString(L"b", 2);
    popup->SetControlValue(1);
    Window* w = PlatformOf(*dialog);
    const HIRect r = ViewOf(*dialog, 3)->FrameInWindow();
    const double x = r.origin.x + 20, item3 = r.origin.y + 2 * PopupButtonView::kItemHeight + 9;
    mBackend.Press(w, x, r.origin.y + 9);
    mBackend.Drag(w, x, item3);
    mBackend.Release(w, x, item3);
    Run();
    EXPECT_EQ(popup->GetControlValue(), 3);
    EXPECT_EQ(controller->Count(kMsgPopUpMenuClick), 1);
    // Released far below the menu: no choice, no click.
    mBackend.Press(w, x, r.origin.y + 9);
    mBackend.Release(w, x, r.origin.y + 300);
    Run();
    EXPECT_EQ(popup->GetControlValue(), 3);
    EXPECT_EQ(controller->Count(kMsgPopUpMenuClick), 1);
    // The menu's window went when it closed.
    EXPECT_FALSE(static_cast<PopupButtonView*>(ViewOf(*dialog, 3))->IsMenuOpen());
    // A choice while the focus will not move is swallowed, and the button shows its value.
    ClickPane(*dialog, 5);
    Run();
    ASSERT_EQ(w->Focus(), ViewOf(*dialog, 5));
    controller->refuse = true;
    const double item1 = r.origin.y + 9;
    mBackend.Press(w, x, r.origin.y + 9);
    mBackend.Drag(w, x, item1 - 2 * PopupButtonView::kItemHeight);
    mBackend.Release(w, x, item1 - 2 * PopupButtonView::kItemHeight);
    Run();
    EXPECT_EQ(controller->Count(kMsgPopUpMenuClick), 1);
    EXPECT_EQ(popup->GetControlValue(), 3);
    EXPECT_EQ(ViewOf(*dialog, 3)->Value(), 3);
    controller->refuse = false;
}

TEST_F(MacArrowsAndMenus, AnOwnerDrawnPopupAsksItsController) {
    auto* controller = new OwnerDrawController;
    auto dialog = MakeDialog(kPopUpDialog, controller);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    auto* popup = Pane<cMacPopUpMenu>(*dialog, 4);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetMenuDefinition(), nullptr);
    EXPECT_EQ(popup->GetStringCount(), 5);
    popup->SetControlValue(2);
    for (Long item = 1; item <= 5; ++item) {
        SCOPED_TRACE(item);
        bool marked = false;
        EXPECT_TRUE(popup->GetMarkItem(item, marked));
        EXPECT_EQ(marked, item == 2);
    }
    // Painting the window draws the face through the controller, with the current item.
    int width = 0, height = 0;
    mBackend.Pixels(PlatformOf(*dialog), &width, &height);
    ASSERT_FALSE(controller->drawn.empty());
    EXPECT_EQ(controller->drawn.back().item, 2);
    EXPECT_TRUE(controller->drawn.back().face);

    // Item 4 lies two items of 20 below the button's top; choosing the current item again
    // still reports a click.
    Window* w = PlatformOf(*dialog);
    const HIRect r = ViewOf(*dialog, 4)->FrameInWindow();
    const double x = r.origin.x + 30;
    for (const auto& [y, value, clicks] :
         {std::tuple{r.origin.y + 2 * 20 + 10, Long(4), 1}, std::tuple{r.origin.y + 10, Long(4), 2}}) {
        SCOPED_TRACE(y);
        mBackend.Press(w, x, r.origin.y + 9);
        mBackend.Drag(w, x, y);
        mBackend.Release(w, x, y);
        Run();
        EXPECT_EQ(popup->GetControlValue(), value);
        EXPECT_EQ(controller->Count(kMsgPopUpMenuClick), clicks);
        EXPECT_FALSE(popup->IsMenuOpen());
    }
}

TEST_F(MacArrowsAndMenus, AnOwnerDrawnPopupWithoutItemsIsNotMade) {
    auto* controller = new OwnerDrawController;
    controller->count = 0;
    EXPECT_THROW(MakeDialog(kPopUpDialog, controller), cZOVException);
}

namespace {

// A client of fixed answers that records the items it draws.
class FixedClient : public cCustomMDEF::ICallback {
public:
    bool GetNumItems(Long& n) override {
        n = count;
        return answers;
    }
    bool GetItemSize(cSize& s) override {
        s = size;
        return answers;
    }
    bool DrawItem(Long item, const cRect& rect, ZOV::DrawingContext&, bool selected) override {
        drawn.push_back({item, rect, selected});
        return true;
    }
    bool GetMarkItem(Long item, bool& marked) override {
        marked = item == 1;
        return true;
    }
    struct Drawn {
        Long item;
        cRect rect;
        bool selected;
    };
    std::vector<Drawn> drawn;
    Long count = 10;
    cSize size{100, 20};
    bool answers = true;
};

}  // namespace

TEST(CustomMDEF, MakesAMenuOnlyForItemsOfSomeSize) {
    struct Case {
        const char* what;
        Long count;
        cSize size;
        bool answers, made;
    } cases[] = {
        {"three items", 3, {50, 18}, true, true}, {"no items", 0, {50, 18}, true, false},
        {"no width", 3, {0, 18}, true, false},    {"no height", 3, {50, 0}, true, false},
        {"no answer", 3, {50, 18}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedClient client;
        client.count = c.count;
        client.size = c.size;
        client.answers = c.answers;
        cCustomMDEF mdef(&client);
        MenuRef menu = reinterpret_cast<MenuRef>(1);
        EXPECT_EQ(mdef.CreateMenu(&menu), c.made);
        EXPECT_EQ(menu != nullptr, c.made);
        if (!menu) continue;
        EXPECT_EQ(CountMenuItems(menu), UInt(c.count));
        // Rebuilt from the client's new count.
        client.count = 5;
        mdef.Revalidate();
        EXPECT_EQ(CountMenuItems(menu), 5u);
        ReleaseMenu(menu);
    }
    cCustomMDEF orphan(nullptr);
    EXPECT_FALSE(orphan.CreateMenu(nullptr));
    MenuRef menu = nullptr;
    EXPECT_FALSE(orphan.CreateMenu(&menu));
}

// Screen 0..1000 by 0..500 unless a case says otherwise; items 100 by 20.
TEST(CustomMDEF, PlacesTheInitialItemAtThePointAndFitsTheScreen) {
    struct Case {
        const char* what;
        Long count, initial;
        cRect screen;
        cPoint point;
        cRect frame, content;
    } cases[] = {
        {"item 5 at the point",
         10,
         5,
         {0, 0, 1000, 500},
         {200, 200},
         {200, 120, 309, 320},
         {200, 120, 309, 320}},
        {"initial 1 and 0 alike",
         3,
         0,
         {0, 0, 1000, 500},
         {200, 200},
         {200, 200, 309, 260},
         {200, 200, 309, 260}},
        {"moved left by the overhang",
         3,
         1,
         {0, 0, 1000, 500},
         {950, 200},
         {891, 200, 1000, 260},
         {891, 200, 1000, 260}},
        {"moved right by the shortfall",
         3,
         1,
         {0, 0, 1000, 500},
         {-30, 200},
         {0, 200, 109, 260},
         {0, 200, 109, 260}},
        // Ten items from 455: the content stays at the point, the frame shows the two that fit.
        {"cut at the bottom",
         10,
         1,
         {0, 0, 1000, 500},
         {100, 455},
         {100, 455, 209, 495},
         {100, 455, 209, 655}},
        {"cut at the top", 10, 10, {0, 30, 1000, 500}, {100, 75}, {100, 35, 209, 95}, {100, -105, 209, 95}},
        {"taller than the screen",
         40,
         20,
         {0, 0, 1000, 500},
         {100, 250},
         {100, 10, 209, 490},
         {100, -130, 209, 670}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedClient client;
        client.count = c.count;
        cCustomMDEF mdef(&client);
        mdef.Revalidate();
        mdef.mInitialSelectedItem = c.initial;
        mdef.CalculateBounds(c.screen, c.point);
        EXPECT_EQ(mdef.GetFrame(), c.frame);
        EXPECT_EQ(mdef.GetContent(), c.content);
        // The frame never leaves the screen and ends on item boundaries of the content.
        const cRect f = mdef.GetFrame(), k = mdef.GetContent();
        EXPECT_GE(f.top, c.screen.top);
        EXPECT_LE(f.bottom, c.screen.bottom);
        EXPECT_EQ((f.top - k.top) % 20, 0);
        EXPECT_EQ((f.bottom - k.top) % 20, 0);
        EXPECT_GE(f.top, k.top);
        EXPECT_LE(f.bottom, k.bottom);
    }
}

TEST(CustomMDEF, HitTestsWithToleranceAndScrollsOneItemAStep) {
    FixedClient client;
    client.count = 40;
    cCustomMDEF mdef(&client);
    mdef.Revalidate();
    mdef.mInitialSelectedItem = 1;
    mdef.CalculateBounds(cRect(0, 0, 1000, 200), cPoint(100, 0));
    ASSERT_EQ(mdef.GetFrame(), cRect(100, 0, 209, 200));
    struct Case {
        cPoint p;
        Long item;
    } cases[] = {{{97, 50}, 3},  {{96, 50}, 0},  {{211, 50}, 3},
                 {{212, 50}, 0}, {{150, 40}, 3}, {{150, 39}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ',' << c.p.y);
        cRect r;
        EXPECT_EQ(mdef.FindItem(c.p, r), c.item);
        EXPECT_EQ(mdef.GetContent().top, 0);
    }
    // Resting on the last visible item scrolls by one item a step; its rectangle follows.
    cRect r;
    EXPECT_EQ(mdef.FindItem(cPoint(150, 190), r), 11);
    EXPECT_EQ(mdef.GetContent().top, -20);
    EXPECT_EQ(r, cRect(100, 180, 209, 200));
    EXPECT_EQ(mdef.FindItem(cPoint(150, 190), r), 12);
    EXPECT_EQ(mdef.GetContent().top, -40);
    // Then the first visible item scrolls back.
    EXPECT_EQ(mdef.FindItem(cPoint(150, 5), r), 2);
    EXPECT_EQ(mdef.GetContent().top, -20);
}

TEST(CustomMDEF, DrawsOnlyWholeItemsAndArrowsWhereItScrolls) {
    FixedClient client;
    client.count = 40;
    cCustomMDEF mdef(&client);
    mdef.Revalidate();
    mdef.mInitialSelectedItem = 1;
    mdef.CalculateBounds(cRect(0, 0, 1000, 200), cPoint(100, 0));
    RecordingContext dc;
    mdef.Draw(dc, 3);
    // Items 1 to 9 by the client; item 10, the last visible, is the scroll-down arrow.
    ASSERT_EQ(client.drawn.size(), 9u);
    for (size_t i = 0; i < client.drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(client.drawn[i].item, Long(i + 1));
        EXPECT_EQ(client.drawn[i].selected, i + 1 == 3);
    }
    // The content inset, in the menu's own coordinates: after the mark column and 14, 4 down,
    // clear of the arrows' width on the right, 3 up.
    EXPECT_EQ(client.drawn[0].rect, cRect(23, 4, 109 - 13, 17));
    cRect face(0, 0, 120, 19);
    mdef.GetItemDrawRect(0, face);
    EXPECT_EQ(face, cRect(6, 2, 120 - 8 - 13, 15));
    // Scrolled half an item's worth is impossible; scrolled one item, item 1 is gone and the
    // first visible item is the scroll-up arrow.
    cRect r;
    mdef.FindItem(cPoint(150, 190), r);
    client.drawn.clear();
    mdef.Draw(dc, 0);
    ASSERT_FALSE(client.drawn.empty());
    EXPECT_EQ(client.drawn.front().item, 3);
    EXPECT_EQ(client.drawn.back().item, 10);
}

namespace {

// A plain popup button's menu of the texts, laid out on a screen of the height.
struct PlainMenu {
    explicit PlainMenu(const std::vector<std::u16string>& texts, Long screenHeight = 2000) : view(nullptr) {
        for (const std::u16string& t : texts) InsertMenuItemText(view.Menu(), t, 999, 0, 0);
        view.SetFrame(MakeRect(0, 0, 120, 19));
        MenuDefinition& d = *view.Definition();
        d.Revalidate();
        d.mInitialSelectedItem = 1;
        d.CalculateBounds(MenuBox{0, 0, 1000, screenHeight}, 40, 0);
    }
    MenuDefinition& Def() { return *view.Definition(); }
    PopupButtonView view;
};

}  // namespace

// Each item may have a font of its own; the others keep the menu's.
TEST(DrawnPopupMenu, DrawsEachItemInItsOwnFont) {
    PlainMenu m({u"Sans", u"Serif", u"Mono"});
    const Int own = ZOV::FontNumberForFamily("Serif");
    ASSERT_GE(own, 0);
    EXPECT_EQ(SetMenuItemFontID(m.view.Menu(), 2, own), noErr);
    EXPECT_EQ(SetMenuItemFontID(m.view.Menu(), 9, own), paramErr);
    EXPECT_EQ(GetMenuItemFontID(m.view.Menu(), 1), kMenuItemNoFont);
    RecordingContext dc;
    m.Def().Draw(dc, 0);
    const std::vector<RecordingContext::Op> texts = dc.Of("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].font.font, ControlView::SmallSystemFontNumber());
    EXPECT_EQ(texts[1].font.font, own);
    EXPECT_EQ(texts[1].font.size, texts[0].font.size);
    EXPECT_EQ(texts[2].font.font, ControlView::SmallSystemFontNumber());
}

// The framework popup reaches the platform menu; items that do not exist are left alone.
TEST_F(MacArrowsAndMenus, APopupSetsAnItemsFontOnItsMenu) {
    auto dialog = MakeDialog(kPopUpDialog, new OwnerDrawController);
    ASSERT_NE(dialog, nullptr);
    cPopUpMenu* popup = Pane<cPopUpMenu>(*dialog, 3);
    ASSERT_NE(popup, nullptr);
    popup->SetMenuItemFontID(2, 22);
    popup->SetMenuItemFontID(0, 22);
    popup->SetMenuItemFontID(3, 22);
    MenuRef menu = Pane<cMacPopUpMenu>(*dialog, 3)->GetMenu();
    EXPECT_EQ(GetMenuItemFontID(menu, 1), kMenuItemNoFont);
    EXPECT_EQ(GetMenuItemFontID(menu, 2), 22);
    // A popup with no platform list has nothing to set.
    cPopUpMenu bare;
    bare.SetMenuItemFontID(1, 22);
}

// The keys of an open menu: separators and disabled items are passed over.
TEST(DrawnPopupMenu, KeysMoveTheHighlightChooseAndClose) {
    PlainMenu m({u"Apple", u"-", u"banana", u"Cherry", u"blueberry", u"Date"});
    m.view.Menu()->Item(2)->attributes |= kMenuItemAttrSeparator;
    DisableMenuItem(m.view.Menu(), 4);
    using K = MenuDefinition::KeyAction;
    struct Case {
        const char* name;
        Long from;
        ULong key;
        char16_t ch;
        K action;
        Long to;
    } cases[] = {
        {"down over the separator", 1, 125, 0, K::kKeyMoved, 3},
        {"down over the disabled", 3, 125, 0, K::kKeyMoved, 5},
        {"down at the last", 6, 125, 0, K::kKeyIgnored, 6},
        {"down from none", 0, 125, 0, K::kKeyMoved, 1},
        {"up over the separator", 3, 126, 0, K::kKeyMoved, 1},
        {"up at the first", 1, 126, 0, K::kKeyIgnored, 1},
        {"up from none", 0, 126, 0, K::kKeyMoved, 6},
        {"home", 5, 115, 0, K::kKeyMoved, 1},
        {"end", 1, 119, 0, K::kKeyMoved, 6},
        {"return", 3, 36, 0, K::kKeyChoose, 3},
        {"enter", 5, 76, 0, K::kKeyChoose, 5},
        {"return on none", 0, 36, 0, K::kKeyCancel, 0},
        {"escape", 3, 53, 0, K::kKeyCancel, 3},
        {"letter, next after", 3, 0, u'b', K::kKeyMoved, 5},
        {"letter, from the top again", 5, 0, u'B', K::kKeyMoved, 3},
        {"letter of a disabled item", 1, 0, u'c', K::kKeyIgnored, 1},
        {"letter of none", 1, 0, u'z', K::kKeyIgnored, 1},
        {"tab", 1, 48, u'\t', K::kKeyIgnored, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Long selected = c.from;
        EXPECT_EQ(m.Def().HandleKey(c.key, c.ch, selected), c.action);
        EXPECT_EQ(selected, c.to);
    }
}

// A highlighted item the menu does not show scrolls it by whole items, never under an arrow.
TEST(DrawnPopupMenu, KeysScrollTheMenuToTheHighlightedItem) {
    std::vector<std::u16string> texts;
    for (int i = 1; i <= 40; ++i) texts.push_back(u"item");
    PlainMenu m(texts, 10 * PopupButtonView::kItemHeight);
    MenuDefinition& d = m.Def();
    const Long h = PopupButtonView::kItemHeight;
    ASSERT_EQ(d.LastVisibleItem(), 10);
    struct Case {
        ULong key;
        Long from, to, contentTop;
    } cases[] = {
        {125, 8, 9, 0},                                  // item 10 is the down arrow; 9 is shown
        {125, 9, 10, -h},                                // one step brings 10 out from under the arrow
        {119, 10, 40, -30 * h}, {126, 40, 39, -30 * h},  // shown already
        {126, 32, 31, -29 * h},                          // 31 sat under the up arrow
        {115, 39, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.from);
        Long selected = c.from;
        EXPECT_EQ(d.HandleKey(c.key, 0, selected), MenuDefinition::kKeyMoved);
        EXPECT_EQ(selected, c.to);
        EXPECT_EQ(d.Content().top, c.contentTop);
        const Long first = d.FirstVisibleItem() + (d.Content().top < d.Frame().top ? 1 : 0);
        const Long last = d.LastVisibleItem() - (d.Content().bottom > d.Frame().bottom ? 1 : 0);
        EXPECT_GE(selected, first);
        EXPECT_LE(selected, last);
    }
}

// Keys pressed while the menu is open reach it: Return chooses, Escape chooses nothing.
TEST_F(MacArrowsAndMenus, AnOpenMenuAnswersTheKeyboard) {
    auto* controller = new OwnerDrawController;
    auto dialog = MakeDialog(kPopUpDialog, controller);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    auto* popup = Pane<cMacPopUpMenu>(*dialog, 3);
    popup->AddString(L"b", 2);
    popup->SetControlValue(1);
    Window* w = PlatformOf(*dialog);
    const HIRect r = ViewOf(*dialog, 3)->FrameInWindow();
    const double x = r.origin.x + 20, y = r.origin.y + 9;
    struct Case {
        const char* name;
        std::vector<std::pair<ULong, char16_t>> keys;
        Long value;
        int clicks;
    } cases[] = {
        {"down twice and return", {{125, 0}, {125, 0}, {36, 0}}, 3, 1},
        {"home and escape", {{115, 0}, {53, 0}}, 3, 1},
        {"a letter and enter", {{0, u'b'}, {76, 0}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mBackend.Press(w, x, y);
        for (const auto& [code, ch] : c.keys) mBackend.Key(code, ch);
        mBackend.Release(w, x, y);
        Run();
        EXPECT_EQ(popup->GetControlValue(), c.value);
        EXPECT_EQ(controller->Count(kMsgPopUpMenuClick), c.clicks);
        EXPECT_FALSE(popup->IsMenuOpen());
    }
}

// A font menu as the text-attributes panel makes it, each name in its own font, left as a PNG
// under the tests' build folder for a person to look at.
TEST_F(MacArrowsAndMenus, AFontMenuIsLeftAsASnapshot) {
    std::vector<std::u16string> names;
    std::vector<Int> numbers;
    for (const char* family : {"Sans", "Serif", "Monospace", "DejaVu Sans Mono", "Liberation Serif"}) {
        const Int n = ZOV::InstalledFontNumberForFamily(family);
        if (n < 0) continue;
        names.emplace_back(family, family + std::strlen(family));
        numbers.push_back(n);
    }
    ASSERT_GE(names.size(), 2u);
    PlainMenu m(names);
    for (size_t i = 0; i < numbers.size(); ++i) SetMenuItemFontID(m.view.Menu(), UInt(i + 1), numbers[i]);
    MenuDefinition& d = m.Def();
    d.Revalidate();
    d.CalculateBounds(MenuBox{0, 0, 1000, 2000}, 40, 0);
    const MenuBox f = d.Frame();
    RecordingContext dc;
    d.Draw(dc, 2);
    const std::vector<RecordingContext::Op> texts = dc.Of("text");
    ASSERT_EQ(texts.size(), names.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].font.font, numbers[i]) << i;
    Window* w =
        CreateNewWindow(kDocumentWindowClass, 0, MakeRect(f.left, f.top, f.right - f.left, f.bottom - f.top));
    View* v = new View;
    v->SetFrame(MakeRect(0, 0, f.right - f.left, f.bottom - f.top));
    w->Content()->AddSubview(v);
    struct Paint {
        MenuDefinition* menu;
        static OSStatus Run(EventHandlerCallRef, EventRef e, void* self) {
            ZOV::DrawingContext* c = nullptr;
            if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), c) != noErr || !c) return eventNotHandledErr;
            static_cast<Paint*>(self)->menu->Draw(*c, 2);
            return noErr;
        }
    } paint{&d};
    const EventTypeSpec draw{FOUR_CC("cntl"), 4};
    InstallEventHandler(v->Target(), Paint::Run, 1, &draw, &paint, nullptr);
    ShowWindow(w);
    std::filesystem::create_directories("platform-snapshots");
    EXPECT_TRUE(mBackend.Snapshot(w, "platform-snapshots/font-menu.png"));
    DisposeWindow(w);
}
