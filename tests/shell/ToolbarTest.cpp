// The document window's toolbar owner: identifiers, the default and allowed lists, items made
// for registered identifiers only, attaching to and detaching from windows, and the saved
// configuration that every window shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/text/cStr.h"
#include "platform/core/Bundle.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/toolbar/TToolbarItem.h"
#include "support/TempDir.h"

namespace {

using ToolbarTestIds = std::vector<std::string>;

// Neither name begins with the application's toolbar identifier, so these two can never pass the
// prefix check that the default items must meet.
const std::string kToolbarTestItemA = "test.bar.a", kToolbarTestItemB = "test.bar.b";

// The least an item class needs here: it fills in the label and leaves the other two strings as
// they were passed. Both test identifiers are registered with this one class, so tests tell items
// apart by identifier or position, not by type.
class ToolbarTestPlainItem : public TToolbarItem {
public:
    explicit ToolbarTestPlainItem(plat::View* peer) : TToolbarItem(peer) {}
    void getItemStrings(cStr& label, cStr&, cStr&) const override { label.Str_Cpy("Plain"); }
};

// Sends a toolbar event to the toolbar's target; the answer, and the array it filled.
plat::OSStatus ToolbarTest_AskIdentifiers(TToolbar& bar, ULong kind, ToolbarTestIds& into) {
    plat::EventHolder e(plat::CreateEvent(plat::kEventClassToolbar, kind));
    ToolbarTestIds* array = &into;
    // The event carries the address of the caller's vector, so the handler writes straight into it
    // and nothing is fetched back after the send. The vector must stay alive until the send
    // returns.
    e->Set(plat::kEventParamMutableArray, plat::typeStringVector, array);
    return plat::SendEventToEventTarget(e.get(), bar.GetToolbarRef()->Target());
}

// 'tbar' 3: the answer and the item made, if any.
plat::OSStatus ToolbarTest_AskItem(TToolbar& bar, const std::string& identifier, plat::ToolbarItem** made) {
    plat::EventHolder e(
        plat::CreateEvent(plat::kEventClassToolbar, plat::kEventToolbarCreateItemWithIdentifier));
    plat::SetEventParameterString(e.get(), plat::kEventParamToolbarItemIdentifier, identifier);
    const plat::OSStatus st = plat::SendEventToEventTarget(e.get(), bar.GetToolbarRef()->Target());
    *made = nullptr;
    // The result of Get is ignored. Since the pointer was set to null first, a declined request
    // yields null even when the caller passes in a variable that still holds an item deleted
    // earlier.
    e->Get(plat::kEventParamToolbarItem, plat::typeHIToolbarItemRef, *made);
    return st;
}

class ToolbarTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        TToolbarItem::RegisterItemClass(kToolbarTestItemA,
                                        &TToolbarItem::ConstructItem<ToolbarTestPlainItem>);
        TToolbarItem::RegisterItemClass(kToolbarTestItemB,
                                        &TToolbarItem::ConstructItem<ToolbarTestPlainItem>);
    }
    void TearDown() override {
        // Runs after the test body's locals are gone, so a TToolbar declared there has already
        // been destroyed when its window is disposed here. Windows go before the base class takes
        // down its own set-up.
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
        ShellTest::TearDown();
    }
    // Where the pictures of the test go, to be looked at: beside the test program.
    std::string SnapshotPath(const std::string& name) const {
        std::filesystem::create_directories(mOldCwd / "shell-snapshots");
        return (mOldCwd / "shell-snapshots" / name).string();
    }
    // The window stays the test's to dispose; whatever is still open at the end is disposed in
    // TearDown.
    plat::Window* NewWindow() {
        plat::Window* w =
            plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::MakeRect(50, 60, 500, 300));
        plat::ShowWindow(w);
        return w;
    }
};

TEST_F(ToolbarTest, IdentifiersOfTheApplication) {
    // The full strings are spelled out because saved configurations are stored under this
    // identifier: if it changed, a configuration saved under the old one would no longer be found.
    EXPECT_EQ(TToolbar::ApplicationToolbarIdentifier(), "org.vantrel.schedule.10.toolbar");
    EXPECT_EQ(TToolbar::ItemIdentifier("layouts"), "org.vantrel.schedule.10.toolbar.layouts");
}

TEST_F(ToolbarTest, AllowedListKeepsOrderAndOneEntryEach) {
    TToolbar bar(TToolbar::ApplicationToolbarIdentifier(), nullptr);
    EXPECT_FALSE(bar.AllowedItems_ContainsItem(kToolbarTestItemA));
    // Five additions leave three entries: B, A, then the second B is dropped as a duplicate, the
    // empty string is refused, and the space identifier is kept. The explicit std::string wrappers
    // give the braced list a single element type.
    for (const std::string& id : {kToolbarTestItemB, kToolbarTestItemA, kToolbarTestItemB, std::string(),
                                  std::string(plat::kHIToolbarSpaceIdentifier)})
        bar.AllowedItems_Add(id);
    EXPECT_TRUE(bar.AllowedItems_ContainsItem(kToolbarTestItemA));
    EXPECT_FALSE(bar.AllowedItems_ContainsItem(""));
    // The toolbar's question appends the whole list to what the array holds.
    ToolbarTestIds allowed{"before"};
    EXPECT_EQ(ToolbarTest_AskIdentifiers(bar, plat::kEventToolbarGetAllowedIdentifiers, allowed),
              plat::noErr);
    EXPECT_EQ(allowed, (ToolbarTestIds{"before", kToolbarTestItemB, kToolbarTestItemA,
                                       plat::kHIToolbarSpaceIdentifier}));
    // Asked directly, the toolbar starts from an empty list, so "before" is absent while the order
    // is the same.
    EXPECT_EQ(bar.GetToolbarRef()->AllowedIdentifiers(),
              (ToolbarTestIds{kToolbarTestItemB, kToolbarTestItemA, plat::kHIToolbarSpaceIdentifier}));
}

TEST_F(ToolbarTest, DefaultItemsComeFromTheShippedInformation) {
    // The main bundle is read through the application object.
    App();
    TToolbar bar(TToolbar::ApplicationToolbarIdentifier(), nullptr);
    const std::string prefix = TToolbar::ApplicationToolbarIdentifier() + ".";
    // The question is put twice, each time with a fresh array, so an answer that used up or
    // altered the stored list the first time would show in the second round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ToolbarTestIds defaults;
        EXPECT_EQ(ToolbarTest_AskIdentifiers(bar, plat::kEventToolbarGetDefaultIdentifiers, defaults),
                  plat::noErr);
        // Stops the test here on an empty list, since front() below would be undefined.
        ASSERT_FALSE(defaults.empty());
        EXPECT_EQ(defaults.front(), prefix + "layouts");
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the identifier begins with the prefix; otherwise it is npos.
        for (const std::string& id : defaults) EXPECT_EQ(id.rfind(prefix, 0), 0u) << id;
    }
    // With nothing allowed yet and no allowed list shipped, the toolbar offers nothing.
    ToolbarTestIds allowed;
    EXPECT_EQ(ToolbarTest_AskIdentifiers(bar, plat::kEventToolbarGetAllowedIdentifiers, allowed),
              plat::noErr);
    EXPECT_TRUE(allowed.empty());
}

TEST_F(ToolbarTest, BundleListsOnlyFromArrays) {
    testsupport::TempDir dir("vantrel-toolbar-bundle");
    std::filesystem::create_directories(dir.path() / "interface");
    // Each temporary stream is closed at the end of its statement, so both files are fully written
    // before the bundle is opened on the directory.
    std::ofstream(dir / "index.xml")
        << R"(<resources><resource type="IN" id="128" file="interface/Info.xml"/></resources>)";
    std::ofstream(dir / "interface/Info.xml") << R"(<info>
        <array key="Items"><string value="one"/><string value="two"/></array>
        <string key="Single" value="one"/>
    </info>)";
    plat::Bundle bundle(dir.str());
    std::unique_ptr<ToolbarTestIds> items = TToolbar::LoadItemsFromBundle(&bundle, "Items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(*items, (ToolbarTestIds{"one", "two"}));
    // A key that exists but holds a plain string gives null, just as a key that is absent does, so
    // a caller cannot tell the two apart by the result.
    EXPECT_EQ(TToolbar::LoadItemsFromBundle(&bundle, "Single"), nullptr);
    EXPECT_EQ(TToolbar::LoadItemsFromBundle(&bundle, "Missing"), nullptr);
}

TEST_F(ToolbarTest, ItemsAreMadeOnlyForRegisteredIdentifiers) {
    TToolbar bar(TToolbar::ApplicationToolbarIdentifier(), nullptr);
    plat::ToolbarItem* made = nullptr;
    // The identifier was never added to this toolbar's allowed list; being registered is enough
    // for the item to be made.
    EXPECT_EQ(ToolbarTest_AskItem(bar, kToolbarTestItemA, &made), plat::noErr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Identifier(), kToolbarTestItemA);
    EXPECT_NE(TToolbarItem::FromToolbarItem(made), nullptr);
    // The item was only asked for by event and never placed in the toolbar, so the test has to
    // delete it.
    delete made;
    // The system's standard items and unknown names are left to the toolbar.
    for (const std::string& id :
         {std::string(plat::kHIToolbarSeparatorIdentifier), std::string(plat::kHIToolbarCustomizeIdentifier),
          std::string("test.bar.none")}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ToolbarTest_AskItem(bar, id, &made), plat::eventNotHandledErr);
        EXPECT_EQ(made, nullptr);
    }
    plat::EventHolder drag(
        plat::CreateEvent(plat::kEventClassToolbar, plat::kEventToolbarCreateItemFromDrag));
    EXPECT_EQ(plat::SendEventToEventTarget(drag.get(), bar.GetToolbarRef()->Target()),
              plat::eventNotHandledErr);
    // An event of another class sent to the same target must be declined as well, not swallowed.
    plat::EventHolder key(plat::CreateEvent(FOUR_CC("keyb"), 1));
    EXPECT_EQ(plat::SendEventToEventTarget(key.get(), bar.GetToolbarRef()->Target()),
              plat::eventNotHandledErr);
}

TEST_F(ToolbarTest, AttachedToolbarShowsTheSavedItemsAndTheSystemOnes) {
    plat::Window* w = NewWindow();
    // Saved before the toolbar exists, so that the three items found below come from this
    // configuration and not from the default list.
    plat::Toolbar::SaveConfiguration(
        TToolbar::ApplicationToolbarIdentifier(),
        {kToolbarTestItemA, plat::kHIToolbarSeparatorIdentifier, kToolbarTestItemB},
        plat::kHIToolbarDisplayModeIconAndLabel);
    TToolbar bar(TToolbar::ApplicationToolbarIdentifier(), w);
    bar.AllowedItems_Add(kToolbarTestItemA);
    bar.AllowedItems_Add(kToolbarTestItemB);
    EXPECT_EQ(bar.GetWindow(), w);
    EXPECT_EQ(plat::GetWindowToolbar(w), bar.GetToolbarRef());
    EXPECT_EQ(bar.GetToolbarRef()->Attributes(),
              plat::kHIToolbarAutoSavesConfig | plat::kHIToolbarIsConfigurable);
    bar.Show(true);
    EXPECT_TRUE(plat::IsWindowToolbarVisible(w));
    const std::vector<plat::ToolbarItem*>& items = bar.GetToolbarRef()->Items();
    // Guards the indexing that follows: position 0 is item A, 1 the separator and 2 item B, in the
    // saved order.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NE(TToolbarItem::FromToolbarItem(items[0]), nullptr);
    // The separator is the toolbar's own.
    EXPECT_TRUE(items[1]->IsSeparator());
    EXPECT_EQ(TToolbarItem::FromToolbarItem(items[1]), nullptr);
    // Taken while the toolbar is still visible, before it is hidden again.
    EXPECT_EQ(mBackend.Snapshot(w, SnapshotPath("toolbar.png")), true);
    bar.Show(false);
    EXPECT_FALSE(plat::IsWindowToolbarVisible(w));
}

TEST_F(ToolbarTest, SavedDisplayModeOutlivesNewWindows) {
    const std::string id = TToolbar::ApplicationToolbarIdentifier();
    plat::Toolbar::SaveConfiguration(id, {kToolbarTestItemA}, plat::kHIToolbarDisplayModeLabelOnly);
    {
        // The inner scope destroys the toolbar before the configuration is read back, so the
        // display mode has to survive its owner. The window itself stays open until TearDown.
        TToolbar bar(id, NewWindow());
        bar.Show(true);
        EXPECT_EQ(bar.GetToolbarRef()->Items().size(), 1u);
        EXPECT_EQ(bar.GetToolbarRef()->DisplayMode(), plat::kHIToolbarDisplayModeLabelOnly);
        EXPECT_EQ(bar.GetToolbarRef()->DisplaySize(), plat::kHIToolbarDisplaySizeNormal);
    }
    ToolbarTestIds items;
    ULong mode = 0;
    ASSERT_TRUE(plat::Toolbar::LoadConfiguration(id, items, mode));
    EXPECT_EQ(mode, plat::kHIToolbarDisplayModeLabelOnly);
}

TEST_F(ToolbarTest, DetachingFromAGoneWindowOnlyForgetsIt) {
    plat::Window* first = NewWindow();
    plat::Window* second = NewWindow();
    // Held by pointer so the test can choose when the toolbar is destroyed relative to its
    // windows.
    auto bar = std::make_unique<TToolbar>(TToolbar::ApplicationToolbarIdentifier(), first);
    bar->Show(true);
    // Moving to another window leaves the first one without it.
    bar->Attach(second);
    EXPECT_EQ(plat::GetWindowToolbar(first), nullptr);
    EXPECT_FALSE(plat::IsWindowToolbarVisible(first));
    EXPECT_EQ(plat::GetWindowToolbar(second), bar->GetToolbarRef());
    // The window goes while the toolbar is still attached to it, so Detach must drop the window
    // without using it.
    plat::DisposeWindow(second);
    bar->Detach();
    EXPECT_EQ(bar->GetWindow(), nullptr);
    // With no window attached, showing the toolbar must simply do nothing harmful; there is no
    // result to check.
    bar->Show(true);
    bar.reset();
    // The window disposed first, the toolbar after it: nothing is touched twice.
    auto late = std::make_unique<TToolbar>(TToolbar::ApplicationToolbarIdentifier(), first);
    plat::DisposeWindow(first);
    late.reset();
}

}  // namespace
