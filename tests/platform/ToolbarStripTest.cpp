// The drawn strip: what clicks on items do, the system items, the contextual display-mode menu,
// the customize sheet, and how the strip looks (snapshots under platform-snapshots/).
#include "ToolbarTestSupport.h"
#include "platform/controls/ToolbarCustomizeSheet.h"
#include "platform/core/Panels.h"

using namespace tbtest;

namespace {

// A click on an item performs its action; when the item does not take it, its command goes up
// the chain from the window; a disabled item and one without a command do nothing.
TEST_F(ToolbarTest, ClicksPerformActionsOrSendTheCommand) {
    Toolbar* t = MakeToolbar();
    Window* w = MakeWindow(t);
    ToolbarItem* open = Find(t, kOpen);
    ToolbarItem* save = Find(t, kSave);
    ToolbarItem* plain = Find(t, kPlain);
    Click(w, IconCentre(open));
    Click(w, IconCentre(save));
    Click(w, LabelCentre(open));
    Click(w, IconCentre(plain));
    Run();
    EXPECT_EQ(mCommands, (std::vector<ULong>{FOUR_CC("open"), FOUR_CC("open")}));
    EXPECT_EQ(TheLog().actions, (std::vector<std::string>{kSave}));
    EXPECT_EQ(open->Hilite(), 0) << "pressed only while acting";

    mCommands.clear();
    open->SetItemEnabled(false);
    Click(w, IconCentre(open));
    Run();
    EXPECT_TRUE(mCommands.empty());
    open->SetItemEnabled(true);
    EXPECT_EQ(open->PerformAction(), noErr);
    EXPECT_EQ(mCommands, (std::vector<ULong>{FOUR_CC("open")}));
}

// The status event reaches the item's own target with the item's command.
TEST_F(ToolbarTest, TheStatusEventCarriesTheItemsCommand) {
    Toolbar* t = MakeToolbar();
    ToolbarItem* open = Find(t, kOpen);
    ULong seen = 0;
    auto record = [](EventHandlerCallRef, EventRef e, void* user) -> OSStatus {
        HICommandExtended c;
        e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), c);
        *static_cast<ULong*>(user) = c.commandID;
        return eventNotHandledErr;
    };
    const EventTypeSpec status{kEventClassToolbarItem, kEventToolbarItemStatus};
    InstallEventHandler(open->Target(), record, 1, &status, &seen, nullptr);
    EXPECT_EQ(SendToolbarItemStatusEvent(open), eventNotHandledErr);
    EXPECT_EQ(seen, FOUR_CC("open"));
}

// An item with a custom view: the view takes its own clicks; the label takes none while it is
// disabled in icon mode; in label-only mode the label opens the item's menu below it, and the
// choice goes to the item.
TEST_F(ToolbarTest, LabelClicksFollowTheDisplayMode) {
    Toolbar* t = MakeToolbar();
    Window* w = MakeWindow(t);
    ToolbarItem* views = Find(t, kViews);
    std::vector<Int> viewHits;
    auto hit = [](EventHandlerCallRef, EventRef, void* user) -> OSStatus {
        static_cast<std::vector<Int>*>(user)->push_back(1);
        return noErr;
    };
    const EventTypeSpec kHit{FOUR_CC("cntl"), 1};
    InstallEventHandler(views->CustomView()->Target(), hit, 1, &kHit, &viewHits, nullptr);
    Click(w, IconCentre(views));
    Click(w, LabelCentre(views));
    Run();
    EXPECT_EQ(viewHits.size(), 1u);
    EXPECT_TRUE(mCommands.empty()) << "the label is not clickable in icon mode";

    t->SetDisplayMode(kHIToolbarDisplayModeLabelOnly);
    // The menu's own handlers fill it as it opens.
    auto populate = [](EventHandlerCallRef, EventRef e, void*) -> OSStatus {
        MenuRef menu = nullptr;
        e->Get(FOUR_CC("----"), FOUR_CC("menu"), menu);
        if (CountMenuItems(menu) == 2) InsertMenuItemText(menu, u"Third", 0xFFFF, 0, FOUR_CC("thrd"));
        return noErr;
    };
    const EventTypeSpec kPopulate{kEventClassMenu, kEventMenuPopulate};
    InstallEventHandler(views->GetMenu()->Target(), populate, 1, &kPopulate, nullptr, nullptr);
    mBackend.AnswerMenu(std::make_pair(Int(-12345), UInt(2)));
    Click(w, LabelCentre(views));
    Run();
    ASSERT_EQ(mBackend.LastPopUpMenu().size(), 3u);
    EXPECT_EQ(mBackend.LastPopUpMenu()[2].text, u"Third");
    EXPECT_EQ(TheLog().menuCommands, (std::vector<ULong>{FOUR_CC("secd")}));
    const HIRect frame = views->FrameInWindow();
    EXPECT_NEAR(mBackend.LastPopUpPoint().x, 60 + frame.origin.x, 0.01);
    EXPECT_GT(mBackend.LastPopUpPoint().y, 80 + views->LabelRect().MaxY()) << "below the label";
    EXPECT_TRUE(mCommands.empty());
}

// The system items: print sends its command up the chain; fonts shows and hides the font
// panel when nobody takes its command; customize opens the customize sheet.
TEST_F(ToolbarTest, SystemItemsDoTheirWork) {
    mDelegate.defaults = {kHIToolbarPrintItemIdentifier, kHIToolbarFontsItemIdentifier,
                          kHIToolbarCustomizeIdentifier};
    Toolbar* t = MakeToolbar();
    Window* w = MakeWindow(t);
    // The window takes print but not the font panel's command.
    mTakesEveryCommand = false;
    Click(w, IconCentre(t->Items()[0]));
    Click(w, IconCentre(t->Items()[1]));
    Run();
    EXPECT_EQ(mCommands, (std::vector<ULong>{FOUR_CC("prnt"), FOUR_CC("shfp")}));
    EXPECT_TRUE(SharedPanels::IsVisible(PanelKind::kFont));
    Click(w, IconCentre(t->Items()[1]));
    Click(w, IconCentre(t->Items()[2]));
    Run();
    EXPECT_FALSE(SharedPanels::IsVisible(PanelKind::kFont));
    ToolbarCustomizeSheet* sheet = ToolbarCustomizeSheet::OpenOn(w);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(w->ActiveSheet(), sheet->GetWindow());
    EXPECT_EQ(ToolbarCustomizeSheet::Show(t), nullptr) << "one sheet at a time";
    sheet->Done();
    EXPECT_EQ(w->ActiveSheet(), nullptr);
    EXPECT_EQ(ToolbarCustomizeSheet::OpenOn(w), nullptr);
    // Not configurable: no sheet.
    t->ChangeAttributes(0, kHIToolbarIsConfigurable);
    EXPECT_EQ(t->ShowCustomizeSheet(), paramErr);
}

// A contextual click on the strip, or on an item, offers the display modes with the current one
// checked, and customisation for a configurable toolbar.
TEST_F(ToolbarTest, TheContextMenuSetsTheDisplayMode) {
    Toolbar* t = MakeToolbar();
    Window* w = MakeWindow(t);
    mBackend.AnswerMenu(std::make_pair(ToolbarView::kContextMenuID, UInt(2)));
    mBackend.Click(w, 630, 10, 2);
    Run();
    ASSERT_EQ(mBackend.LastPopUpMenu().size(), 5u);
    EXPECT_TRUE(mBackend.LastPopUpMenu()[0].checked);
    EXPECT_EQ(t->DisplayMode(), ULong(kHIToolbarDisplayModeIconOnly));
    mBackend.AnswerMenu(std::make_pair(ToolbarView::kContextMenuID, UInt(5)));
    Click(w, IconCentre(Find(t, kOpen)), 2);
    Run();
    EXPECT_TRUE(mBackend.LastPopUpMenu()[1].checked);
    EXPECT_NE(ToolbarCustomizeSheet::OpenOn(w), nullptr);
    EXPECT_TRUE(mCommands.empty()) << "a contextual click performs nothing";
}

// The sheet lists the allowed items that something makes, in the given order; Add puts the
// chosen one after the chosen toolbar item, Remove and the moves edit the toolbar at once, and
// so every toolbar of the identifier; Done and the window's going close it.
TEST_F(ToolbarTest, TheCustomizeSheetEditsTheToolbar) {
    Toolbar* t = MakeToolbar();
    Toolbar* twin = MakeToolbar();
    Window* w = MakeWindow(t);
    ASSERT_EQ(twin->Items().size(), 6u);
    ToolbarCustomizeSheet* sheet = ToolbarCustomizeSheet::Show(t);
    ASSERT_NE(sheet, nullptr);
    std::vector<std::string> palette = mDelegate.allowed;
    palette.erase(std::find(palette.begin(), palette.end(), kBroken));
    EXPECT_EQ(sheet->Palette(), palette);
    EXPECT_FALSE(sheet->AddChosen()) << "nothing chosen";
    sheet->ChoosePaletteRow(1);
    EXPECT_FALSE(sheet->AddChosen()) << "save is there already";
    sheet->ChoosePaletteRow(8);
    sheet->ChooseItemRow(1);
    EXPECT_TRUE(sheet->AddChosen());
    EXPECT_EQ(t->ItemIdentifiers()[1], kHIToolbarPrintItemIdentifier);
    EXPECT_EQ(sheet->ChosenItemRow(), 2);
    EXPECT_TRUE(sheet->MoveChosen(-1));
    EXPECT_FALSE(sheet->MoveChosen(-1));
    EXPECT_EQ(t->ItemIdentifiers()[0], kHIToolbarPrintItemIdentifier);
    sheet->ChooseItemRow(3);
    EXPECT_TRUE(sheet->RemoveChosen());
    EXPECT_EQ(twin->ItemIdentifiers(), t->ItemIdentifiers());
    EXPECT_EQ(t->ItemIdentifiers(),
              (std::vector<std::string>{kHIToolbarPrintItemIdentifier, kOpen, kHIToolbarSeparatorIdentifier,
                                        kViews, kHIToolbarFlexibleSpaceIdentifier, kPlain}));

    // Clicks on the sheet's own controls: a row of the palette twice (double click adds), the
    // mode, and Done.
    Window* s = sheet->GetWindow();
    const HIRect palRect = ToolbarCustomizeSheet::PaletteFrame();
    const double rowY = palRect.origin.y + 21 + ToolbarCustomizeSheet::kRowHeight * 4.5;  // the space, row 5
    sheet->ChooseItemRow(0);
    mBackend.Click(s, palRect.origin.x + 40, rowY, 1, 0, 1);
    mBackend.Click(s, palRect.origin.x + 40, rowY, 1, 0, 2);
    const HIRect mode = ToolbarCustomizeSheet::ModeFrame();
    mBackend.Click(s, mode.origin.x + mode.size.width * 5 / 6, mode.origin.y + 12);
    Run();
    EXPECT_EQ(sheet->ChosenPaletteRow(), 5);
    EXPECT_EQ(t->ItemIdentifiers().back(), kHIToolbarSpaceIdentifier);
    EXPECT_EQ(twin->DisplayMode(), ULong(kHIToolbarDisplayModeLabelOnly));
    ASSERT_TRUE(mBackend.Snapshot(w, SnapshotPath("ToolbarBehindSheet.png")));
    ASSERT_TRUE(mBackend.Snapshot(s, SnapshotPath("ToolbarCustomizeSheet.png")));
    const HIRect done = ToolbarCustomizeSheet::DoneButtonFrame();
    mBackend.Click(s, done.origin.x + 10, done.origin.y + 10);
    Run();
    EXPECT_EQ(ToolbarCustomizeSheet::OpenOn(w), nullptr);
    EXPECT_FALSE(IsValidWindowPtr(s));

    ASSERT_NE(ToolbarCustomizeSheet::Show(t), nullptr);
    DisposeWindow(w);
    EXPECT_EQ(ToolbarCustomizeSheet::OpenOn(w), nullptr) << "the sheet goes with its window";
}

// Customising by dragging: an available item dropped on a toolbar row is added in its place, a
// toolbar item dropped on another row moves there, one dropped out of the list is removed, and
// an available item dropped anywhere else changes nothing.
TEST_F(ToolbarTest, TheCustomizeSheetTakesDraggedItems) {
    Toolbar* t = MakeToolbar();
    MakeWindow(t);
    ToolbarCustomizeSheet* sheet = ToolbarCustomizeSheet::Show(t);
    ASSERT_NE(sheet, nullptr);
    Window* s = sheet->GetWindow();
    const auto rowCentre = [](const HIRect& list, Long row) {
        return HIPoint{list.origin.x + 40,
                       list.origin.y + 21 + ToolbarCustomizeSheet::kRowHeight * (row - 0.5)};
    };
    const HIRect palette = ToolbarCustomizeSheet::PaletteFrame(), items = ToolbarCustomizeSheet::ItemsFrame();
    const auto drag = [&](HIPoint from, HIPoint to) {
        mBackend.Press(s, from.x, from.y);
        mBackend.Drag(s, (from.x + to.x) / 2, (from.y + to.y) / 2);
        mBackend.Drag(s, to.x, to.y);
        mBackend.Release(s, to.x, to.y);
        Run();
    };
    const std::string sep = kHIToolbarSeparatorIdentifier, flex = kHIToolbarFlexibleSpaceIdentifier,
                      print = kHIToolbarPrintItemIdentifier;
    struct Step {
        const char* name;
        HIPoint from, to;
        std::vector<std::string> after;
    } steps[] = {
        {"print onto the second row",
         rowCentre(palette, 8),
         rowCentre(items, 2),
         {kOpen, print, kSave, sep, kViews, flex, kPlain}},
        {"the first item onto the fourth row",
         rowCentre(items, 1),
         rowCentre(items, 4),
         {print, kSave, sep, kOpen, kViews, flex, kPlain}},
        {"the second item out onto the palette",
         rowCentre(items, 2),
         rowCentre(palette, 3),
         {print, sep, kOpen, kViews, flex, kPlain}},
        {"an available item within the palette",
         rowCentre(palette, 8),
         rowCentre(palette, 2),
         {print, sep, kOpen, kViews, flex, kPlain}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        drag(step.from, step.to);
        EXPECT_EQ(t->ItemIdentifiers(), step.after);
    }
    sheet->Done();
}

// The strip in each display mode: icons drawn, a disabled item faint, the separator dashed.
TEST_F(ToolbarTest, TheStripIsDrawn) {
    mDelegate.defaults = {kOpen,
                          kSave,
                          kHIToolbarSeparatorIdentifier,
                          kViews,
                          kHIToolbarSpaceIdentifier,
                          kHIToolbarPrintItemIdentifier,
                          kHIToolbarFontsItemIdentifier,
                          kHIToolbarFlexibleSpaceIdentifier,
                          kHIToolbarCustomizeIdentifier,
                          kPlain};
    Toolbar* t = MakeToolbar();
    Window* w = MakeWindow(t, 700, 160);
    ToolbarItem* save = Find(t, kSave);
    save->SetItemEnabled(false);
    struct Case {
        ULong mode;
        const char* file;
    } cases[] = {{kHIToolbarDisplayModeIconAndLabel, "ToolbarIconAndLabel.png"},
                 {kHIToolbarDisplayModeIconOnly, "ToolbarIconOnly.png"},
                 {kHIToolbarDisplayModeLabelOnly, "ToolbarLabelOnly.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        t->SetDisplayMode(c.mode);
        const std::string file = SnapshotPath(c.file);
        ASSERT_TRUE(mBackend.Snapshot(w, file));
        int width = 0, height = 0;
        const std::vector<uint32_t> px = mBackend.Pixels(w, &width, &height);
        ASSERT_EQ(width, 700);
        const auto at = [&](const HIPoint& p) { return px[size_t(int(p.y) * width + int(p.x))]; };
        // The darkest red of an item's label: its text.
        const auto labelInk = [&](ToolbarItem* item) {
            const HIRect f = item->FrameInWindow(), r = item->LabelRect();
            int darkest = 255;
            for (int y = int(f.origin.y + r.origin.y); y < int(f.origin.y + r.MaxY()); ++y)
                for (int x = int(f.origin.x + r.origin.x); x < int(f.origin.x + r.MaxX()); ++x)
                    darkest = std::min(darkest, int((px[size_t(y * width + x)] >> 16) & 0xFF));
            return darkest;
        };
        if (c.mode != kHIToolbarDisplayModeIconOnly) {
            EXPECT_GT(labelInk(save), labelInk(Find(t, kOpen)) + 50)
                << "the disabled label is grey; see " << file;
        }
        const auto blue = [](uint32_t p) { return int(p & 0xFF); };
        const auto red = [](uint32_t p) { return int((p >> 16) & 0xFF); };
        if (c.mode == kHIToolbarDisplayModeLabelOnly) {
            // No icons: the open item's place shows no blue.
            const HIRect f = Find(t, kOpen)->FrameInWindow();
            const uint32_t p = at(HIPoint{f.origin.x + f.size.width / 2, 10});
            EXPECT_LT(blue(p) - red(p), 40) << file;
            continue;
        }
        // The open icon is a strong blue; the disabled save icon only a faint green.
        const uint32_t open = at(IconCentre(Find(t, kOpen))), faint = at(IconCentre(save));
        EXPECT_GT(blue(open) - red(open), 120) << file;
        EXPECT_GT(red(faint), 120) << "the disabled icon is faint; see " << file;
        // The strip's foot line is darker than the content below it.
        EXPECT_LT(red(at(HIPoint{300, WindowToolbarHeight(w) - 1})), 200) << file;
    }
}

}  // namespace
