// The toolbar's model: items made by class through the view class registry, the toolbar's
// questions to its delegate, the saved configuration shared by every toolbar of an identifier,
// and the strip's place at the top of a window.
#include "ToolbarTestSupport.h"
#include "platform/core/HelpTag.h"

using namespace tbtest;

namespace {

// Stands for a view that is not a toolbar item.
class PlainObject : public TObject {
public:
    static OSStatus Construct(View* peer, TObject** out) {
        *out = new PlainObject(peer);
        return noErr;
    }
    explicit PlainObject(View* peer) : TObject(peer) { ++TheLog().live; }
    ~PlainObject() override { --TheLog().live; }
};

// A class based on the toolbar item class (directly or through another) makes a toolbar item
// carrying what the initialisation event says; any other base makes a plain view.
TEST_F(ToolbarTest, ItemClassesMakeToolbarItemsThroughTheRegistry) {
    const std::string derived = kPrefix + "derived", plain = kPrefix + "notanitem";
    Behaviours()[derived].label = u"Derived";
    Behaviours()[derived].command = FOUR_CC("derv");
    Behaviours()[plain].label = u"Plain view";
    TObject::RegisterSubclass(derived, kOpen, TestItem::Construct);
    TObject::RegisterSubclass(plain, "org.vantrel.test.someview", PlainObject::Construct);
    struct Case {
        std::string classID;
        bool item;
        std::u16string label;
    } cases[] = {{kOpen, true, u"Open"}, {derived, true, u"Derived"}, {plain, false, u""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classID);
        EventHolder init(TObject::CreateInitializationEvent());
        SetEventParameterString(init.get(), kEventParamToolbarItemIdentifier, c.classID);
        init->Set(kEventParamAttributes, FOUR_CC("magn"), ULong(kHIToolbarItemAllowDuplicates | 0x10000));
        View* view = HIObjectCreate(c.classID, init.get());
        ASSERT_NE(view, nullptr);
        auto* item = dynamic_cast<ToolbarItem*>(view);
        EXPECT_EQ(item != nullptr, c.item);
        if (item) {
            EXPECT_EQ(item->Identifier(), c.classID);
            // Only the attributes an item may give itself are kept.
            EXPECT_EQ(item->Attributes(), ULong(kHIToolbarItemAllowDuplicates));
            EXPECT_EQ(item->Label(), c.label);
            EXPECT_EQ(item->HelpText(), c.label + u" tip");
            // The help texts are the item's help tag.
            const HMHelpContentRec* help = HMGetControlHelpContent(item);
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->minimum, c.label + u" tip");
            EXPECT_EQ(help->maximum, c.label + u" long help");
        }
        EXPECT_EQ(TheLog().live, 1);
        delete view;
        EXPECT_EQ(TheLog().live, 0);
    }
}

// The items come from the defaults the first time they are needed; what nobody makes is left
// out, the system identifiers become the toolbar's own items, and a second item of an
// identifier is refused unless the item allows duplicates.
TEST_F(ToolbarTest, ItemsComeFromTheDefaultsAndRefuseDuplicates) {
    mDelegate.defaults = {kOpen, kBroken, kHIToolbarSpaceIdentifier, kHIToolbarPrintItemIdentifier, kOpen};
    Toolbar* t = MakeToolbar(kHIToolbarIsConfigurable);
    EXPECT_EQ(mDelegate.created, 0) << "nothing is made before it is needed";
    EXPECT_EQ(t->ItemIdentifiers(),
              (std::vector<std::string>{kOpen, kHIToolbarSpaceIdentifier, kHIToolbarPrintItemIdentifier}));
    ToolbarItem* print = t->Items()[2];
    EXPECT_TRUE(print->IsSystemItem());
    EXPECT_EQ(print->Label(), u"Print");
    EXPECT_EQ(print->CommandID(), FOUR_CC("prnt"));
    EXPECT_EQ(print->GetToolbar(), t);

    struct Case {
        std::string id;
        OSStatus status;
    } cases[] = {{kOpen, paramErr},
                 {kHIToolbarPrintItemIdentifier, paramErr},
                 {kHIToolbarSpaceIdentifier, noErr},
                 {kHIToolbarSeparatorIdentifier, noErr},
                 {kHIToolbarSeparatorIdentifier, noErr},
                 {kSave, noErr},
                 {kBroken, paramErr},
                 {"", paramErr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(t->AppendItemWithIdentifier(c.id, nullptr), c.status);
    }
    EXPECT_EQ(t->Items().size(), 7u);
    EXPECT_EQ(t->RemoveItemAtIndex(7), paramErr);
    EXPECT_EQ(t->RemoveItemAtIndex(0), noErr);
    EXPECT_EQ(t->AppendItemWithIdentifier(kOpen, nullptr), noErr) << "once removed it may come back";
    EXPECT_EQ(t->MoveItem(6, 0), noErr);
    EXPECT_EQ(t->ItemIdentifiers().front(), kOpen);
    EXPECT_EQ(t->MoveItem(0, 9), paramErr);
}

// A change is saved under the identifier and taken up at once by every other toolbar of that
// identifier (keeping its items that stay); a new toolbar starts from what was saved, not from
// the defaults; a toolbar that does not save its configuration leaves the preferences alone.
TEST_F(ToolbarTest, TheConfigurationIsSavedAndShared) {
    Toolbar* first = MakeToolbar();
    Toolbar* second = MakeToolbar();
    Toolbar* other = MakeToolbar(kHIToolbarAutoSavesConfig, "org.vantrel.test.othertoolbar");
    ASSERT_EQ(first->Items().size(), 6u);
    ASSERT_EQ(second->Items().size(), 6u);
    ASSERT_EQ(other->Items().size(), 6u);
    ToolbarItem* keptOpen = Find(second, kOpen);
    std::vector<std::string> items;
    ULong mode = 0;
    EXPECT_FALSE(Toolbar::LoadConfiguration(first->Identifier(), items, mode)) << "nothing changed yet";

    EXPECT_EQ(first->RemoveItemAtIndex(1), noErr);
    EXPECT_EQ(first->AppendItemWithIdentifier(kHIToolbarCustomizeIdentifier, nullptr), noErr);
    EXPECT_EQ(first->SetDisplayMode(kHIToolbarDisplayModeIconOnly), noErr);
    const std::vector<std::string> expected = {kOpen,  kHIToolbarSeparatorIdentifier,
                                               kViews, kHIToolbarFlexibleSpaceIdentifier,
                                               kPlain, kHIToolbarCustomizeIdentifier};
    EXPECT_EQ(second->ItemIdentifiers(), expected);
    EXPECT_EQ(second->DisplayMode(), ULong(kHIToolbarDisplayModeIconOnly));
    EXPECT_EQ(Find(second, kOpen), keptOpen) << "an item that stays is the same item";
    EXPECT_EQ(other->Items().size(), 6u) << "another identifier keeps its own";

    ASSERT_TRUE(Toolbar::LoadConfiguration(first->Identifier(), items, mode));
    EXPECT_EQ(items, expected);
    EXPECT_EQ(mode, ULong(kHIToolbarDisplayModeIconOnly));
    // Written to the settings file: a fresh read finds it.
    Preferences::Reset();
    Toolbar* later = MakeToolbar();
    later->SetDisplayMode(kHIToolbarDisplayModeIconAndLabel);
    EXPECT_EQ(later->ItemIdentifiers(), expected);
    EXPECT_EQ(later->DisplayMode(), ULong(kHIToolbarDisplayModeIconOnly))
        << "a mode set before the items are made gives way to the saved one";

    Toolbar* unsaved = MakeToolbar(kHIToolbarIsConfigurable, "org.vantrel.test.unsaved");
    unsaved->RemoveItemAtIndex(0);
    EXPECT_FALSE(Toolbar::LoadConfiguration(unsaved->Identifier(), items, mode));
}

// An item's own data is saved beside its identifier and handed to the item made from the saved
// configuration later.
TEST_F(ToolbarTest, AnItemsDataTravelsWithTheConfiguration) {
    Behaviours()[kSave].persistent = u"zoom 3";
    Toolbar* t = MakeToolbar();
    EXPECT_EQ(t->RemoveItemAtIndex(0), noErr);
    EXPECT_EQ(AsString(Find(t, kSave)->ConfigData())->Text(), u"zoom 3");
    Preferences::Reset();
    Behaviours()[kSave].persistent.clear();
    Toolbar* later = MakeToolbar();
    ToolbarItem* save = Find(later, kSave);
    ASSERT_NE(save, nullptr);
    ASSERT_NE(AsString(save->ConfigData()), nullptr);
    EXPECT_EQ(AsString(save->ConfigData())->Text(), u"zoom 3");
    EXPECT_EQ(Find(later, kOpen), nullptr);
}

// A saved value of the wrong kind is no configuration: the defaults are used.
TEST_F(ToolbarTest, ADamagedSavedConfigurationGivesTheDefaults) {
    Preferences::SetAppValue("org.vantrel.test.toolbar", PrefValue::Number(3),
                             Preferences::kCurrentApplication);
    Toolbar* t = MakeToolbar();
    EXPECT_EQ(t->ItemIdentifiers(), mDelegate.defaults);
}

// The shown strip takes the top of the window's content and the content view moves below it,
// through resizing; hiding gives the room back; a sheet opens below the strip; disposing of
// the window lets go of the toolbar.
TEST_F(ToolbarTest, TheStripSitsAboveTheContentView) {
    Toolbar* t = MakeToolbar();
    Window* w = MakeWindow(t);
    EXPECT_EQ(GetWindowToolbar(w), t);
    EXPECT_EQ(t->GetWindow(), w);
    const double strip =
        ToolbarView::StripHeight(kHIToolbarDisplayModeIconAndLabel, kHIToolbarDisplaySizeNormal);
    EXPECT_TRUE(IsWindowToolbarVisible(w));
    EXPECT_EQ(WindowToolbarHeight(w), strip);
    EXPECT_EQ(w->Content()->Frame().origin.y, strip);
    EXPECT_EQ(w->Content()->Frame().size.height, 300 - strip);
    EXPECT_EQ(t->GetView()->Frame().size.width, 640);

    SetWindowBounds(w, kWindowContentRgn, MakeRect(60, 80, 500, 400));
    EXPECT_EQ(w->Content()->Frame().origin.y, strip);
    EXPECT_EQ(w->Content()->Frame().size.height, 400 - strip);
    EXPECT_EQ(t->GetView()->Frame().size.width, 500) << "the strip follows the window's width";

    t->SetDisplayMode(kHIToolbarDisplayModeLabelOnly);
    EXPECT_EQ(w->Content()->Frame().origin.y,
              ToolbarView::StripHeight(kHIToolbarDisplayModeLabelOnly, kHIToolbarDisplaySizeNormal));

    Window* sheet = CreateNewWindow(kSheetWindowClass, 0, MakeRect(0, 0, 200, 100));
    ASSERT_EQ(ShowSheetWindow(sheet, w), noErr);
    EXPECT_EQ(sheet->ContentBounds().origin.y, 80 + WindowToolbarHeight(w));
    HideSheetWindow(sheet);
    DisposeWindow(sheet);

    ShowHideWindowToolbar(w, false, true);
    EXPECT_FALSE(IsWindowToolbarVisible(w));
    EXPECT_EQ(w->Content()->Frame().origin.y, 0);
    EXPECT_EQ(w->Content()->Frame().size.height, 400);
    ShowHideWindowToolbar(w, true, false);
    EXPECT_GT(w->Content()->Frame().origin.y, 0);

    DisposeWindow(w);
    EXPECT_EQ(t->GetWindow(), nullptr);
    EXPECT_EQ(t->Items().size(), 6u) << "the toolbar keeps its items without a window";
    Window* again = MakeWindow(t);
    EXPECT_EQ(t->GetView()->OwnerWindow(), again);
    EXPECT_EQ(SetWindowToolbar(again, nullptr), noErr);
    EXPECT_EQ(again->Content()->Frame().origin.y, 0);
    EXPECT_EQ(ShowHideWindowToolbar(again, true, false), paramErr);
}

// Each item sits in the strip's order; a flexible space takes the room left; a custom view is
// placed in its item held between its size constraints, and hidden in label-only mode.
TEST_F(ToolbarTest, TheStripLaysOutItemsAndCustomViews) {
    Toolbar* t = MakeToolbar();
    MakeWindow(t);
    const std::vector<ToolbarItem*>& items = t->Items();
    ASSERT_EQ(items.size(), 6u);
    for (size_t i = 1; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]->Identifier());
        EXPECT_GE(items[i]->Frame().origin.x, items[i - 1]->Frame().MaxX());
    }
    EXPECT_NEAR(items.back()->Frame().MaxX(), 640 - ToolbarView::kMarginX, 1.0) << "the flexible space fills";
    ToolbarItem* views = Find(t, kViews);
    View* custom = views->CustomView();
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->Parent(), views);
    EXPECT_EQ(custom->Frame().size.width, 44) << "60 wide held to the maximum of 44";
    EXPECT_EQ(custom->Frame().size.height, 24);
    EXPECT_TRUE(custom->IsVisible());
    t->SetDisplayMode(kHIToolbarDisplayModeLabelOnly);
    EXPECT_FALSE(custom->IsVisible());
    t->SetDisplayMode(kHIToolbarDisplayModeIconAndLabel);
    EXPECT_TRUE(custom->IsVisible());
    views->SetItemEnabled(false);
    EXPECT_FALSE(custom->IsEnabled()) << "the custom view greys with its item";
    EXPECT_TRUE(views->Attributes() & kHIToolbarItemDisabled);
}

// A window narrower than its items hides those that do not fit behind a chevron at the right
// edge; its menu offers them, greyed while disabled: a choice performs the item's action, or
// sends its command, or, in the item's own menu, goes to the item. Widened, every item shows
// again and the chevron goes.
TEST_F(ToolbarTest, ItemsThatDoNotFitGoToTheOverflowMenu) {
    mDelegate.defaults = {kSave, kViews, kHIToolbarSeparatorIdentifier, kOpen, kPlain};
    Behaviours()[kPlain].withMenu = false;
    Toolbar* t = MakeToolbar();
    Window* w = MakeWindow(t, 120);
    ToolbarView* strip = t->GetView();
    ASSERT_NE(strip, nullptr);
    const std::vector<ToolbarItem*> hidden = strip->OverflowItems();
    ASSERT_EQ(hidden.size(), 4u) << "only the first item fits beside the chevron";
    EXPECT_EQ(hidden.front(), Find(t, kViews));
    for (ToolbarItem* item : hidden) EXPECT_FALSE(item->IsVisible());
    View* chevron = strip->OverflowButton();
    ASSERT_NE(chevron, nullptr);
    EXPECT_TRUE(chevron->IsVisible());
    EXPECT_LE(chevron->Frame().MaxX(), 120 - ToolbarView::kMarginX + 0.01);
    EXPECT_LE(Find(t, kSave)->Frame().MaxX(), chevron->Frame().origin.x) << "nothing under the chevron";

    const HIRect c = chevron->FrameInWindow();
    const HIPoint centre{c.origin.x + c.size.width / 2, c.origin.y + c.size.height / 2};
    Find(t, kPlain)->SetItemEnabled(false);
    // Views, a separator, Open, Plain: Open's command goes up the chain.
    mBackend.AnswerMenu(std::make_pair(ToolbarView::kOverflowMenuID, UInt(3)));
    Click(w, centre);
    Run();
    std::vector<HeadlessBackend::ShownMenuItem> rows;
    for (const auto& row : mBackend.LastPopUpMenu())
        if (row.menuID == ToolbarView::kOverflowMenuID) rows.push_back(row);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(mBackend.LastPopUpMenu().size(), 6u) << "with the menu of Views";
    EXPECT_EQ(rows[0].text, u"Views");
    EXPECT_EQ(rows[2].text, u"Open");
    EXPECT_TRUE(rows[2].enabled);
    EXPECT_FALSE(rows[3].enabled);
    EXPECT_EQ(mCommands, (std::vector<ULong>{FOUR_CC("open")}));
    EXPECT_GT(mBackend.LastPopUpPoint().y, 80 + c.MaxY()) << "below the chevron";
    // The disabled item does nothing; a choice in the item's own menu goes to the item.
    mBackend.AnswerMenu(std::make_pair(ToolbarView::kOverflowMenuID, UInt(4)));
    Click(w, centre);
    Run();
    mBackend.AnswerMenu(std::make_pair(Int(-12345), UInt(1)));
    Click(w, centre);
    Run();
    EXPECT_EQ(mCommands, (std::vector<ULong>{FOUR_CC("open")}));
    EXPECT_EQ(TheLog().menuCommands, (std::vector<ULong>{FOUR_CC("frst")}));

    SetWindowBounds(w, kWindowContentRgn, MakeRect(60, 80, 640, 300));
    EXPECT_TRUE(strip->OverflowItems().empty());
    EXPECT_FALSE(chevron->IsVisible());
    for (ToolbarItem* item : t->Items()) EXPECT_TRUE(item->IsVisible());
}

}  // namespace
