// Menus' own event targets, custom-drawn items and the pop-up entry point: events reach the
// menu's handlers before the command chain, custom items are measured and drawn by them, and a
// drawn menu opened with PopUpMenuAt follows scripted clicks and keys and sends the chosen
// item's command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

std::string CommandCode(ULong c) { return std::string{char(c >> 24), char(c >> 16), char(c >> 8), char(c)}; }

// Where the menu events went, as "<who> <event> <item>". The menu's own handler answers the
// commands it knows ('ownd'), measures and draws its custom items (a coloured band per item) and
// passes everything else on.
struct MenuEventLog {
    std::vector<std::string> events;
    std::string who;
    bool answersOwn = false;
    Int width = 150, height = 27;
    // Drawn outside the item on purpose: the menu must keep it inside.
    bool spill = false;
    std::vector<HIRect> drawnBounds;

    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* self) {
        auto* r = static_cast<MenuEventLog*>(self);
        if (e->Class() == kEventClassMenu) {
            UInt index = 0;
            e->Get(kEventParamMenuItemIndex, typeMenuItemIndex, index);
            switch (e->Kind()) {
            case kEventMenuPopulate:
                r->events.push_back(r->who + " populate");
                return eventNotHandledErr;
            case kEventMenuMeasureItemWidth:
            case kEventMenuMeasureItemHeight: {
                const bool w = e->Kind() == kEventMenuMeasureItemWidth;
                r->events.push_back(r->who + (w ? " width " : " height ") + std::to_string(index));
                if (!r->answersOwn) return eventNotHandledErr;
                const Int v = w ? r->width : r->height;
                e->Set(w ? kEventParamMenuItemWidth : kEventParamMenuItemHeight, typeSInt16, v);
                return noErr;
            }
            case kEventMenuDrawItemContent: {
                r->events.push_back(r->who + " draw " + std::to_string(index));
                if (!r->answersOwn) return eventNotHandledErr;
                ZOV::DrawingContext* dc = nullptr;
                HIRect b;
                if (e->Get(kEventParamDrawingContext, typeDrawingContextPtr, dc) != noErr || !dc ||
                    e->Get(kEventParamMenuItemBounds, typeHIRect, b) != noErr)
                    return paramErr;
                r->drawnBounds.push_back(b);
                static const ZOV::cColor band{0.85f, 0.2f, 0.1f, 1.0f};
                dc->setColor(band);
                const float grow = r->spill ? 30 : 0;
                dc->fillRectangle(ZOV::Rectangle(float(b.origin.x + DrawnMenu::kMarkColumnWidth + 6),
                                                 float(b.origin.y + 6) - grow, float(b.MaxX() - 6),
                                                 float(b.MaxY() - 6) + grow));
                return noErr;
            }
            }
            return eventNotHandledErr;
        }
        HICommandExtended c;
        e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), c);
        r->events.push_back(r->who + (e->Kind() == 1 ? " process " : " update ") + CommandCode(c.commandID) +
                            " " + std::to_string(c.menuItemIndex));
        return r->answersOwn && c.commandID == FOUR_CC("ownd") ? noErr : eventNotHandledErr;
    }

    EventHandlerRef Install(EventTarget* target) {
        static const EventTypeSpec types[] = {{kEventClassMenu, kEventMenuPopulate},
                                              {kEventClassMenu, kEventMenuMeasureItemWidth},
                                              {kEventClassMenu, kEventMenuMeasureItemHeight},
                                              {kEventClassMenu, kEventMenuDrawItemContent},
                                              {FOUR_CC("cmds"), 1},
                                              {FOUR_CC("cmds"), 2}};
        EventHandlerRef h = nullptr;
        InstallEventHandler(target, Handle, Long(std::size(types)), types, this, &h);
        return h;
    }
};

// "Styles…", a separator, three custom-drawn samples (the second disabled), "Plain".
MenuRef DrawnSampleMenu() {
    MenuRef menu = nullptr;
    CreateNewMenu(-12345, 0, &menu);
    InsertMenuItemText(menu, u"Styles\u2026", 0, 0, FOUR_CC("styl"));
    InsertMenuItemText(menu, u"", 1, kMenuItemAttrSeparator, 0);
    InsertMenuItemText(menu, u"", 2, kMenuItemAttrCustomDraw, FOUR_CC("smp1"));
    InsertMenuItemText(menu, u"", 3, kMenuItemAttrCustomDraw, FOUR_CC("smp2"));
    InsertMenuItemText(menu, u"", 4, kMenuItemAttrCustomDraw, FOUR_CC("ownd"));
    InsertMenuItemText(menu, u"Plain", 5, 0, FOUR_CC("plan"));
    DisableMenuItem(menu, 4);
    CheckMenuItem(menu, 3, true);
    return menu;
}

class DrawnMenuTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        mOwn.who = "menu";
        mOwn.answersOwn = true;
        mChain.who = "chain";
        mMenu = DrawnSampleMenu();
        mOwnHandler = mOwn.Install(mMenu->Target());
        mChainHandler = mChain.Install(GetApplicationEventTarget());
    }
    void TearDown() override {
        RemoveEventHandler(mChainHandler);
        ReleaseMenu(mMenu);
        PlatformTest::TearDown();
    }
    // The events of one kind that reached a recorder.
    static std::vector<std::string> Having(const MenuEventLog& r, const std::string& part) {
        std::vector<std::string> out;
        for (const std::string& e : r.events)
            if (e.find(part) != std::string::npos) out.push_back(e);
        return out;
    }
    HIPoint Centre(UInt item) const {
        const HIRect r = OpenDrawnMenuItemBounds(item);
        return HIPoint{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }

    MenuEventLog mOwn, mChain;
    MenuRef mMenu = nullptr;
    EventHandlerRef mOwnHandler = nullptr, mChainHandler = nullptr;
};

// Command and populate events go to the menu's own handlers first; what they leave goes on to
// the command target, and only that.
TEST_F(DrawnMenuTest, MenuEventsReachTheMenuFirstThenTheChain) {
    UpdateMenuForOpening(mMenu, nullptr);
    EXPECT_EQ(Having(mOwn, "update"),
              (std::vector<std::string>{"menu update styl 1", "menu update smp1 3", "menu update smp2 4",
                                        "menu update ownd 5", "menu update plan 6"}));
    EXPECT_EQ(Having(mOwn, "populate"), std::vector<std::string>{"menu populate"});
    EXPECT_EQ(Having(mChain, "populate"), std::vector<std::string>{"chain populate"});
    // The own handler answers 'ownd' itself: the chain hears of it only while updating others.
    EXPECT_EQ(Having(mChain, "ownd"), std::vector<std::string>{});
    EXPECT_EQ(Having(mChain, "update").size(), 4u);

    mOwn.events.clear();
    mChain.events.clear();
    EnableMenuItem(mMenu, 4);
    EXPECT_EQ(ProcessMenuItemCommand(mMenu, 5), noErr);
    EXPECT_EQ(ProcessMenuItemCommand(mMenu, 6), eventNotHandledErr);
    EXPECT_EQ(mOwn.events, (std::vector<std::string>{"menu process ownd 5", "menu process plan 6"}));
    EXPECT_EQ(mChain.events, std::vector<std::string>{"chain process plan 6"});

    // Measuring: the menu's answer, none for a text item nobody measures, none past the end.
    Int size = 0;
    EXPECT_TRUE(MeasureMenuItem(mMenu, 3, kEventMenuMeasureItemWidth, &size));
    EXPECT_EQ(size, 150);
    EXPECT_TRUE(MeasureMenuItem(mMenu, 3, kEventMenuMeasureItemHeight, &size));
    EXPECT_EQ(size, 27);
    mOwn.answersOwn = false;
    EXPECT_FALSE(MeasureMenuItem(mMenu, 3, kEventMenuMeasureItemHeight, &size));
    EXPECT_FALSE(MeasureMenuItem(mMenu, 9, kEventMenuMeasureItemHeight, &size));
    EXPECT_EQ(GetMenuEventTarget(mMenu), mMenu->Target());
    EXPECT_EQ(GetMenuEventTarget(nullptr), nullptr);
}

// A menu's own handler may close the window whose chain the command was meant for: the command
// then goes no further.
TEST_F(DrawnMenuTest, ACommandWhoseWindowClosedGoesNoFurther) {
    Window* w = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(10, 10, 200, 100));
    ASSERT_NE(w, nullptr);
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(77, 0, &menu), noErr);
    InsertMenuItemText(menu, u"Close", 0, 0, FOUR_CC("clos"));
    const EventTypeSpec process{FOUR_CC("cmds"), 1};
    auto closer = [](EventHandlerCallRef, EventRef, void* data) -> OSStatus {
        DisposeWindow(*static_cast<Window**>(data));
        *static_cast<Window**>(data) = nullptr;
        return eventNotHandledErr;
    };
    InstallEventHandler(menu->Target(), closer, 1, &process, &w, nullptr);
    EXPECT_EQ(ProcessMenuItemCommand(menu, 1, w->Target()), eventNotHandledErr);
    EXPECT_EQ(w, nullptr);
    EXPECT_TRUE(Having(mChain, "clos").empty());
    ReleaseMenu(menu);
}

// Custom items take the size their handlers give; text items and separators their own; items
// that cannot be chosen are passed over.
TEST_F(DrawnMenuTest, TheLayoutTakesTheMeasuredSizes) {
    DrawnMenu drawn(mMenu, nullptr);
    drawn.Layout();
    ASSERT_EQ(drawn.Count(), 6u);
    const double heights[] = {DrawnMenu::kTextItemHeight, DrawnMenu::kSeparatorHeight, 27, 27, 27,
                              DrawnMenu::kTextItemHeight};
    double top = DrawnMenu::kBorder;
    for (UInt i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const HIRect r = drawn.ItemBounds(i);
        EXPECT_EQ(r.origin.y, top);
        EXPECT_EQ(r.size.height, heights[i - 1]);
        EXPECT_EQ(r.size.width, DrawnMenu::kMarkColumnWidth + 150);
        EXPECT_EQ(drawn.ItemAt(HIPoint{r.origin.x + 3, r.origin.y + r.size.height - 1}), i);
        top += heights[i - 1];
    }
    EXPECT_EQ(drawn.Size().height, top + DrawnMenu::kBorder);
    EXPECT_EQ(drawn.ItemAt(HIPoint{5, top + 1}), 0u);
    EXPECT_EQ(drawn.ItemBounds(7).size.width, 0);
    const bool selectable[] = {true, false, true, false, true, true};
    for (UInt i = 1; i <= 6; ++i) EXPECT_EQ(drawn.IsSelectable(i), selectable[i - 1]) << i;
    EXPECT_EQ(drawn.NextSelectable(3, 1), 5u);
    EXPECT_EQ(drawn.NextSelectable(3, -1), 1u);
    EXPECT_EQ(drawn.NextSelectable(0, -1), 6u);
    EXPECT_EQ(drawn.NextSelectable(6, 1), 0u);

    // Without an answer a custom item is as big as a text item.
    mOwn.answersOwn = false;
    drawn.Layout();
    EXPECT_EQ(drawn.ItemBounds(3).size.height, DrawnMenu::kTextItemHeight);
    EXPECT_LT(drawn.ItemBounds(3).size.width, DrawnMenu::kMarkColumnWidth + 150);
}

// The pop-up entry point: the menu is brought up to date, drawn with its custom items (looked
// at in a snapshot taken while it is open), and a click on an item sends its command; a press
// outside, Escape, a close from a timer and keys choose as a user would.
TEST_F(DrawnMenuTest, APoppedUpDrawnMenuSendsTheChosenItemsCommand) {
    std::filesystem::create_directories("platform-snapshots");
    bool looked = false;
    mBackend.Then([&] {
        Window* w = OpenDrawnMenuWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Class(), ULong(kHelpWindowClass));
        EXPECT_TRUE(mBackend.Snapshot(w, "platform-snapshots/drawn-menu.png"));
        int width = 0, height = 0;
        const std::vector<uint32_t> px = mBackend.Pixels(w, &width, &height);
        ASSERT_FALSE(px.empty());
        const HIRect c = w->ContentBounds();
        // Every custom item got its band.
        for (UInt item : {3u, 4u, 5u}) {
            const HIRect r = OpenDrawnMenuItemBounds(item);
            const int x = int(r.origin.x - c.origin.x + r.size.width / 2),
                      y = int(r.origin.y - c.origin.y + r.size.height / 2);
            const uint32_t p = px[size_t(y) * size_t(width) + size_t(x)];
            EXPECT_GT((p >> 16) & 0xFF, 0xC0u) << item;
            // The disabled one is dimmed over its drawing.
            if (item == 4)
                EXPECT_GT(p & 0xFF, 0x80u) << item;
            else
                EXPECT_LT(p & 0xFF, 0x40u) << item;
        }
        // The separator's line runs across the middle of its item.
        const HIRect sep = OpenDrawnMenuItemBounds(2);
        const int sy = int(sep.origin.y - c.origin.y + sep.size.height / 2);
        const uint32_t line = px[size_t(sy) * size_t(width) + size_t(width / 2)],
                       above = px[size_t(sy - 2) * size_t(width) + size_t(width / 2)];
        EXPECT_LT(line & 0xFF, above & 0xFF);
        looked = true;
    });
    // The mouse rests on the first sample, then clicks the third.
    mBackend.Then([&] {
        const HIPoint a = Centre(3), b = Centre(5);
        RawInput move;
        move.kind = RawInput::kMouseMoved;
        move.global = a;
        DeliverRawInput(move);
        mBackend.Then([&, b] {
            EXPECT_TRUE(
                mBackend.Snapshot(OpenDrawnMenuWindow(), "platform-snapshots/drawn-menu-highlight.png"));
            mBackend.ClickGlobal(b.x, b.y);
        });
    });
    MenuRef in = nullptr;
    UInt index = 0;
    mOwn.events.clear();
    EXPECT_TRUE(PopUpMenuAt(mMenu, HIPoint{200, 100}, nullptr, &in, &index));
    EXPECT_TRUE(looked);
    EXPECT_EQ(in, mMenu);
    EXPECT_EQ(index, 5u);
    EXPECT_EQ(Having(mOwn, "process"), std::vector<std::string>{"menu process ownd 5"});
    EXPECT_EQ(Having(mOwn, "populate").size(), 1u);
    // Each painting asks for every custom item, and for nothing else.
    const std::vector<std::string> draws = Having(mOwn, "draw");
    EXPECT_GE(draws.size(), 3u);
    for (const std::string& d : draws)
        EXPECT_TRUE(d == "menu draw 3" || d == "menu draw 4" || d == "menu draw 5") << d;
    EXPECT_EQ(OpenDrawnMenuWindow(), nullptr);
    EXPECT_EQ(WindowList().size(), 0u);

    // Ways out that choose nothing, and ways that choose by keys or from a timer.
    struct Way {
        const char* name;
        std::function<void()> script;
        UInt chosen;
    };
    const Way ways[] = {
        {"press outside", [&] { mBackend.ClickGlobal(20, 30); }, 0},
        {"escape", [&] { mBackend.Key(53, 0); }, 0},
        {"click on the separator, then escape",
         [&] {
             mBackend.Then([&] {
                 const HIPoint p = Centre(2);
                 mBackend.ClickGlobal(p.x, p.y);
                 mBackend.Key(53, 0);
             });
         },
         0},
        {"click on the disabled sample, then escape",
         [&] {
             mBackend.Then([&] {
                 const HIPoint p = Centre(4);
                 mBackend.ClickGlobal(p.x, p.y);
                 mBackend.Key(53, 0);
             });
         },
         0},
        // Down from nothing: "Styles…"; again: the first sample (the separator is skipped);
        // again: the third (the disabled one is skipped).
        {"down three times, return",
         [&] {
             for (int i = 0; i < 3; ++i) mBackend.Key(125, 0);
             mBackend.Key(36, 0);
         },
         5},
        {"a letter",
         [&] {
             mBackend.Key(35, u'p');
             mBackend.Key(36, 0);
         },
         6},
        {"closed from a timer",
         [&] {
             EventLoopTimerRef timer = nullptr;
             InstallEventLoopTimer(
                 0.2, 0, [](EventLoopTimerRef, void*) { CloseOpenDrawnMenu(3); }, nullptr, &timer);
             mBackend.Advance(0.5);
         },
         3},
        {"closed from a timer on a disabled item",
         [&] {
             EventLoopTimerRef timer = nullptr;
             InstallEventLoopTimer(
                 0.2, 0, [](EventLoopTimerRef, void*) { CloseOpenDrawnMenu(4); }, nullptr, &timer);
             mBackend.Advance(0.5);
         },
         0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.script();
        index = 99;
        mOwn.events.clear();
        mChain.events.clear();
        EXPECT_EQ(PopUpMenuAt(mMenu, HIPoint{200, 100}, nullptr, nullptr, &index), way.chosen != 0);
        EXPECT_EQ(index, way.chosen ? way.chosen : 99u);
        EXPECT_EQ(Having(mOwn, "process").size(), way.chosen ? 1u : 0u);
        EXPECT_EQ(mBackend.PendingSteps(), 0u);
        EXPECT_EQ(WindowList().size(), 0u);
    }
}

// A menu with nothing to draw goes to the backend's pop-up menu and its choice is processed;
// a drawn menu near the screen's corner moves onto the screen; a drawn menu with no input left
// closes choosing nothing.
TEST_F(DrawnMenuTest, OrdinaryMenusGoToTheBackendAndDrawnOnesStayOnTheScreen) {
    MenuRef plain = nullptr;
    CreateNewMenu(77, 0, &plain);
    InsertMenuItemText(plain, u"One", 0, 0, FOUR_CC("one "));
    InsertMenuItemText(plain, u"Two", 1, 0, FOUR_CC("two "));
    EXPECT_FALSE(HasCustomDrawnItems(plain));
    EXPECT_TRUE(HasCustomDrawnItems(mMenu));
    mBackend.AnswerMenu(std::make_pair(Int(77), UInt(2)));
    UInt index = 0;
    EXPECT_TRUE(PopUpMenuAt(plain, HIPoint{40, 50}, nullptr, nullptr, &index));
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(mBackend.LastPopUpPoint().x, 40);
    EXPECT_EQ(mChain.events.back(), "chain process two  2");
    mBackend.AnswerMenu(std::nullopt);
    EXPECT_FALSE(PopUpMenuAt(plain, HIPoint{40, 50}));
    ReleaseMenu(plain);

    // The headless screen is 1440 × 900 with a 24-pixel menu bar.
    HIRect shown;
    mBackend.Then([&] {
        shown = OpenDrawnMenuWindow()->ContentBounds();
        CloseOpenDrawnMenu();
    });
    EXPECT_FALSE(PopUpMenuAt(mMenu, HIPoint{1430, 890}));
    EXPECT_EQ(shown.MaxX(), 1440);
    EXPECT_EQ(shown.MaxY(), 900);
    mBackend.Then([&] {
        shown = OpenDrawnMenuWindow()->ContentBounds();
        CloseOpenDrawnMenu();
    });
    EXPECT_FALSE(PopUpMenuAt(mMenu, HIPoint{-50, 3}));
    EXPECT_EQ(shown.origin.x, 0);
    EXPECT_EQ(shown.origin.y, 24);

    mExpectStarved = true;
    mOwn.events.clear();
    EXPECT_FALSE(PopUpMenuAt(mMenu, HIPoint{200, 100}));
    EXPECT_EQ(mStarved.size(), 1u);
    EXPECT_TRUE(Having(mOwn, "process").empty());
    EXPECT_EQ(WindowList().size(), 0u);
}

// What an item's handler draws stays inside the item, and the context is left as it was.
TEST_F(DrawnMenuTest, CustomDrawingStaysInsideItsItem) {
    mOwn.spill = true;
    std::vector<uint32_t> px;
    int width = 0, height = 0;
    HIRect sep, first, content;
    mBackend.Then([&] {
        Window* w = OpenDrawnMenuWindow();
        content = w->ContentBounds();
        sep = OpenDrawnMenuItemBounds(2);
        first = OpenDrawnMenuItemBounds(3);
        px = mBackend.Pixels(w, &width, &height);
        EXPECT_TRUE(mBackend.Snapshot(w, "platform-snapshots/drawn-menu-clipped.png"));
        CloseOpenDrawnMenu();
    });
    EXPECT_FALSE(PopUpMenuAt(mMenu, HIPoint{200, 100}));
    ASSERT_FALSE(px.empty());
    const auto red = [&](const HIRect& r, double dy) {
        const int x = int(r.origin.x - content.origin.x + r.size.width / 2),
                  y = int(r.origin.y - content.origin.y + dy);
        const uint32_t p = px[size_t(y) * size_t(width) + size_t(x)];
        return ((p >> 16) & 0xFF) > 0xC0 && (p & 0xFF) < 0x40;
    };
    EXPECT_TRUE(red(first, 1));
    EXPECT_FALSE(red(sep, sep.size.height - 2));
    EXPECT_FALSE(red(sep, 1));
    // Each draw event got the whole item's rectangle, the mark column included.
    ASSERT_FALSE(mOwn.drawnBounds.empty());
    EXPECT_EQ(mOwn.drawnBounds.front().origin.x, DrawnMenu::kBorder);
    EXPECT_EQ(mOwn.drawnBounds.front().size.height, 27);
}

}  // namespace

namespace {

// The highlighted item's text is written in white over the accent colour; a disabled item's text
// is dimmed, not black.
TEST_F(DrawnMenuTest, TextIsWhiteOnTheHighlightAndDimWhenDisabled) {
    DisableMenuItem(mMenu, 1);
    std::vector<uint32_t> px;
    int width = 0;
    HIRect lit, off, content;
    mBackend.Key(119, 0);  // End: "Plain"
    mBackend.Then([&] {
        Window* w = OpenDrawnMenuWindow();
        content = w->ContentBounds();
        lit = OpenDrawnMenuItemBounds(6);
        off = OpenDrawnMenuItemBounds(1);
        px = mBackend.Pixels(w, &width, nullptr);
        EXPECT_TRUE(mBackend.Snapshot(w, "platform-snapshots/drawn-menu-text.png"));
        CloseOpenDrawnMenu();
    });
    EXPECT_FALSE(PopUpMenuAt(mMenu, HIPoint{200, 100}));
    ASSERT_FALSE(px.empty());
    // The lightest (or darkest) pixel right of the mark column of an item.
    const auto extreme = [&](const HIRect& r, bool whitest) {
        int best = whitest ? 0 : 255;
        for (int y = int(r.origin.y - content.origin.y) + 2; y < int(r.MaxY() - content.origin.y) - 2; ++y)
            for (int x = int(r.origin.x - content.origin.x + DrawnMenu::kMarkColumnWidth);
                 x < int(r.MaxX() - content.origin.x) - 2; ++x) {
                const uint32_t p = px[size_t(y) * size_t(width) + size_t(x)];
                const int v = std::min({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
                best = whitest ? std::max(best, v) : std::min(best, v);
            }
        return best;
    };
    EXPECT_GT(extreme(lit, true), 0xE0) << "no white text on the highlight";
    EXPECT_GT(extreme(off, false), 0x50) << "the disabled item's text is black";
}

}  // namespace
