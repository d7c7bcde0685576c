/*
 * Exercises menus addressed by reference, key equivalents read from an interface description, the
 * recent-files list with the preferences that store it, and the value conversions for colours,
 * strings and dates. The recent-files tests share a fixture that points XDG_CONFIG_HOME at a
 * folder of their own and resets Preferences around each test, so what they store goes through a
 * real settings file there. A path added to the list travels into the preferences, back out as
 * file specs, and into a menu as numbered commands placed before the clear item. The remaining
 * tests build their input in place and share no state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/Preferences.h"
#include "platform/layer/TFileSpec.h"
#include "platform/layer/TMenu.h"
#include "platform/layer/ZOVValueConversions.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

namespace fs = std::filesystem;

// Addresses an item by its command. Relation 0 means the matching item itself, and -1 the place
// just before it.
SMenuItemReference ByCommand(ULong command, Long relation = 0) {
    SMenuItemReference r;
    r.item = command;
    r.byCommand = true;
    r.relation = relation;
    return r;
}

// Addresses an item by its 1-based position and leaves byCommand at its default, so the same field
// holds an index here and a command in ByCommand.
SMenuItemReference ByIndex(ULong index, Long relation = 0) {
    SMenuItemReference r;
    r.item = index;
    r.relation = relation;
    return r;
}

TEST(TMenuTest, InsertingByReference) {
    TMenu menu;
    // Index 0 is accepted in an empty menu, and the new item becomes item 1.
    EXPECT_EQ(menu.InsertItem(u"A", FOUR_CC("aaaa"), ByIndex(0), nullptr), 1);
    // An index past the end appends instead of failing: 9 in a menu of one item gives position 2.
    EXPECT_EQ(menu.InsertItem(u"B", FOUR_CC("bbbb"), ByIndex(9), nullptr), 2);
    // Relation -1 with index 1 puts the new item at the top.
    EXPECT_EQ(menu.InsertItem(u"Top", FOUR_CC("topp"), ByIndex(1, -1), nullptr), 1);
    // The menu is now Top, A, B, so 'bbbb' stands at 3. The new item takes that index and pushes B
    // to 4.
    EXPECT_EQ(menu.InsertItem(u"BeforeB", FOUR_CC("befb"), ByCommand(FOUR_CC("bbbb"), -1), nullptr), 3);
    // Before a command no item has: nothing is inserted.
    EXPECT_EQ(menu.InsertItem(u"X", 1, ByCommand(FOUR_CC("none"), -1), nullptr), TMenu::kNoItem);
    // The refused insertion of X must not count: Top, A, BeforeB and B remain.
    EXPECT_EQ(menu.GetItemCount(), 4);
    // A reference that finds nothing is reported as -1, which differs from the kNoItem check used
    // for insertion above.
    EXPECT_EQ(menu.EnableItem(ByCommand(FOUR_CC("none")), false), -1);
    EXPECT_EQ(menu.EnableItem(ByCommand(FOUR_CC("aaaa")), false), noErr);
    // A was inserted first but moved to index 2 when Top went in above it.
    EXPECT_FALSE(IsMenuItemEnabled(menu.Get(), 2));
    // The two kinds of reference may be mixed. The survivors keep their order in the menu, not the
    // order of this array: Top comes before B although B is named first.
    const SMenuItemReference keep[] = {ByCommand(FOUR_CC("bbbb")), ByIndex(1)};
    menu.ClearAllExcept(2, keep);
    ASSERT_EQ(menu.GetItemCount(), 2);
    EXPECT_EQ(menu.Get()->Item(1)->text, u"Top");
    EXPECT_EQ(menu.Get()->Item(2)->text, u"B");
}

TEST(TMenuTest, KeyEquivalentsFromTheInterfaceDescription) {
    // One key sits on a direct item and one on an item of a nested menu, so the lookup has to
    // descend to find the second.
    auto nib = InterfaceDescription::FromText(
        "<interface name='M'><menubar name='Bar'><menu title='File'>"
        "<item title='Close' command='clos' key='W'/><item separator='true'/>"
        "<item title='Recent'><menu title='Recent'><item title='Clear' command='CRFL' key='K'/></menu></item>"
        "</menu></menubar></interface>");
    ASSERT_NE(nib, nullptr);
    MenuRef bar = nullptr;
    ASSERT_EQ(nib->CreateMenuBar("Bar", &bar), noErr);
    // The letter's case does not matter: the description says W and the lookup passes w.
    EXPECT_EQ(MenuCommandForKey(bar, u'w', 0x100), FOUR_CC("clos"));
    EXPECT_EQ(MenuCommandForKey(bar, u'K', 0x100), FOUR_CC("CRFL"));
    // Modifiers must match exactly. The item was declared with a plain key, which answers to
    // 0x100, so 0x300 finds nothing and gives 0.
    EXPECT_EQ(MenuCommandForKey(bar, u'W', 0x300), 0u);
    DisableMenuCommand(bar, FOUR_CC("clos"));
    // A disabled item no longer answers its key, although the key and the modifiers still match.
    EXPECT_EQ(MenuCommandForKey(bar, u'W', 0x100), 0u);
    MenuRef holder = nullptr;
    UInt index = 0;
    EXPECT_EQ(GetIndMenuItemWithCommandID(bar, FOUR_CC("CRFL"), 1, &holder, &index), noErr);
    // The index counts within the menu that holds the item, not within the bar: Clear is the first
    // item of the Recent submenu.
    EXPECT_EQ(index, 1);
    ReleaseMenu(bar);
    EXPECT_EQ(nib->CreateMenuBar("Other", &bar), paramErr);
}

// Preferences in a private settings folder; files made in a temporary folder.
class RecentFilesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        mDir = fs::temp_directory_path() / ("vantrel-recent-" + std::to_string(::getpid()));
        fs::create_directories(mDir / "config");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // The value is copied because the pointer from getenv may become invalid once setenv
        // changes the variable. Unset and empty both end up as an empty string here, and TearDown
        // unsets the variable for either.
        mOldConfig = old ? old : "";
        ::setenv("XDG_CONFIG_HOME", (mDir / "config").c_str(), 1);
        // Comes after the variable is changed, so that preferences held from before are dropped
        // and the next access uses the private folder.
        Preferences::Reset();
    }
    void TearDown() override {
        // Drops the values of this test before the variable is restored, so that they do not reach
        // the next test.
        Preferences::Reset();
        if (mOldConfig.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", mOldConfig.c_str(), 1);
        fs::remove_all(mDir);
        PlatformTest::TearDown();
    }
    // Creates a real file, since a reference is made from an existing path. The temporary stream
    // closes at the end of its statement, before FSRef::Make looks at the file. EXPECT is used
    // because ASSERT cannot return from a function that yields a value.
    TFileSpec Make(const std::string& name) {
        const fs::path p = mDir / name;
        std::ofstream(p) << name;
        FSRef ref;
        EXPECT_TRUE(FSRef::Make(p.string(), ref));
        return TFileSpec(ref);
    }
    // UpdateMenu is given this item's command to find where the files belong.
    static void AddClearItem(TMenu& menu) {
        menu.InsertItem(u"Clear Menu", TRecentFileMenuSupport::kClearCommand, ByIndex(0), nullptr);
    }
    fs::path mDir;
    std::string mOldConfig;
};

// Five stored files with the third gone give the commands first + 1, 2, 4 and 5.
TEST_F(RecentFilesTest, MissingFileLeavesItsCommandOut) {
    // Each added file goes to the front, so adding e first and a last stores them as a, b, c, d,
    // e.
    for (const char* name : {"e.vrl", "d.vrl", "c.vrl", "b.vrl", "a.vrl"})
        TRecentFileMenuSupport::AddSpecToItems(Make(name), "Recent Files", 10);
    fs::remove(mDir / "c.vrl");
    TMenu menu;
    AddClearItem(menu);
    const ULong first = TRecentFileMenuSupport::kFirstCommand;
    // The command follows the stored position, not the menu position: d is the third file shown
    // but keeps first + 4. The entry with command 0 parts the files from the clear item.
    TRecentFileMenuSupport::UpdateMenu(menu, "Recent Files", TRecentFileMenuSupport::kClearCommand, first,
                                       false);
    std::vector<ULong> commands;
    for (UInt i = 1; i <= menu.GetItemCount(); ++i) commands.push_back(menu.Get()->Item(i)->command);
    EXPECT_EQ(commands, (std::vector<ULong>{first + 1, first + 2, first + 4, first + 5, 0,
                                            TRecentFileMenuSupport::kClearCommand}));
    EXPECT_EQ(menu.Get()->Item(1)->text, u"a.vrl");
    // With files listed, the clear item, now the sixth, is enabled.
    EXPECT_TRUE(IsMenuItemEnabled(menu.Get(), 6));
    FSRef ref;
    // The way back from a command to its file must agree with the numbering above: first + 2 is b.
    EXPECT_EQ(TRecentFileMenuSupport::GetItemFSRefFromCommand(menu, first + 2, ref), noErr);
    EXPECT_EQ(fs::path(ref.path).filename(), "b.vrl");
    // The list survives in the file.
    Preferences::Reset();
    auto files = LoadSpecsFromPreferenceInfo("Recent Files", Preferences::kCurrentApplication, false);
    ASSERT_NE(files, nullptr);
    // Five were stored, but c.vrl no longer exists and is left out on loading.
    EXPECT_EQ(files->size(), 4u);
}

TEST_F(RecentFilesTest, AddingMovesToTheFrontAndCutsToTheMaximum) {
    TFileSpec a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
    // Leaves c, b, a. Adding a again then moves it to the front instead of listing it twice, which
    // gives a, c, b.
    for (TFileSpec* s : {&a, &b, &c}) TRecentFileMenuSupport::AddSpecToItems(*s, "Recent Files", 3);
    TRecentFileMenuSupport::AddSpecToItems(a, "Recent Files", 3);
    // Reads the stored list anew on each call and treats a missing list as an empty one.
    auto names = [&] {
        std::vector<std::u16string> out;
        auto files = LoadSpecsFromPreferenceInfo("Recent Files", Preferences::kCurrentApplication, true);
        if (files)
            for (const TFileSpec& s : *files) out.push_back(s.NodeName());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"a", u"c", u"b"}));
    // The list is full at three, so d goes in front and the last entry, b, falls off.
    TRecentFileMenuSupport::AddSpecToItems(d, "Recent Files", 3);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"d", u"a", u"c"}));
    // A maximum of 0 empties the list, even of the file just added.
    TRecentFileMenuSupport::AddSpecToItems(d, "Recent Files", 0);
    EXPECT_TRUE(names().empty());
}

TEST_F(RecentFilesTest, EmptyListKeepsOnlyTheDisabledClearItem) {
    TMenu menu;
    AddClearItem(menu);
    // Stands for an entry left from an earlier fill, which the update has to remove.
    menu.InsertItem(u"old", 5, ByIndex(0), nullptr);
    TRecentFileMenuSupport::UpdateMenu(menu, "Recent Files", TRecentFileMenuSupport::kClearCommand,
                                       TRecentFileMenuSupport::kFirstCommand, false);
    ASSERT_EQ(menu.GetItemCount(), 1);
    EXPECT_FALSE(IsMenuItemEnabled(menu.Get(), 1));
}

// Stored values of the wrong type or range are taken as absent or cut, and logged.
TEST_F(RecentFilesTest, DamagedPreferencesDoNotFail) {
    struct Case {
        PrefValue stored;
        Long max;
    } cases[] = {
        {PrefValue::Data({1, 2, 3}), 10},
        {PrefValue::Number(99), 40},
        {PrefValue::Number(-3), 0},
        {PrefValue::Number(7), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        Preferences::SetAppValue("Maximum Recent Files", c.stored, Preferences::kCurrentApplication);
        EXPECT_EQ(TRecentFileMenuSupport::MaximumRecentFiles(), c.max);
    }
    Preferences::SetAppValue("Recent Files", PrefValue::Number(3), Preferences::kCurrentApplication);
    // A number where an array is expected gives no list at all, not an empty one.
    EXPECT_EQ(LoadSpecsFromPreferenceInfo("Recent Files", Preferences::kCurrentApplication, false), nullptr);
    // Adding over the damaged value starts a new list, so one entry is found afterwards.
    TRecentFileMenuSupport::AddSpecToItems(Make("x"), "Recent Files", 5);
    EXPECT_EQ(LoadSpecsFromPreferenceInfo("Recent Files", Preferences::kCurrentApplication, false)->size(),
              1u);
}

TEST(PreferencesTest, RoundTripAndDamage) {
    std::map<std::string, PrefValue> values{
        {"Recent Files", PrefValue::Array({PrefValue::Data({0, 1, char(255)}), PrefValue::Data({})})},
        {"Maximum Recent Files", PrefValue::Number(12)},
    };
    PrefValue s;
    s.kind = PrefValue::kString;
    // Covers a two-byte UTF-8 letter and a character that takes a surrogate pair in UTF-16.
    s.string = u"Zürich \U0001F600";
    values["name"] = s;
    std::map<std::string, PrefValue> back;
    ASSERT_TRUE(Preferences::Parse(Preferences::Serialize(values), back));
    EXPECT_EQ(back, values);
    for (const char* damaged :
         {"", "<preferences><entry key='a'><value kind='data' v='zz'/></entry></preferences>",
          "<preferences><entry key='a'><value kind='odd'/></entry></preferences>", "<other/>"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(Preferences::Parse(damaged, back));
        // Before the first damaged text, back still holds the values of the round trip, so a
        // failed parse has to clear its output and not just leave it alone.
        EXPECT_TRUE(back.empty());
    }
}

// A lone surrogate has no UTF-8 form: the file gets the replacement character, so it stays
// well-formed and is read back.
TEST(PreferencesTest, ALoneSurrogateIsWrittenAsTheReplacementCharacter) {
    PrefValue s;
    s.kind = PrefValue::kString;
    s.string = u"a";
    // The first half of a surrogate pair, followed by b instead of its second half.
    s.string += char16_t(0xD83D);
    s.string += u"b";
    const std::string text = Preferences::Serialize({{"name", s}});
    EXPECT_NE(text.find("a\uFFFDb"), std::string::npos) << text;
    std::map<std::string, PrefValue> back;
    ASSERT_TRUE(Preferences::Parse(text, back));
    EXPECT_EQ(back["name"].string, u"a\uFFFDb");
}

TEST(ValueConversions, Colours) {
    using namespace ZOVNSColorAdditions;
    struct Case {
        double component;
        // Components are scaled by 65535 and truncated, not rounded: 0.5 gives 32767.5 and so
        // 32767, 0.25 gives 16383.75 and so 16383.
        UInt expected;
    } cases[] = {{0.5, 32767}, {1.0, 65535}, {0.0, 0}, {0.25, 16383}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        cZOVColor out;
        getZOVColor(Color{c.component, c.component, c.component, 1}, &out);
        UInt r = 0, g = 0, b = 0;
        out.GetRGBColor(&r, &g, &b, true);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(b, c.expected);
    }
    cZOVColor none;
    none.SetNull(true);
    // A null colour yields no value, which callers must tell apart from black.
    EXPECT_FALSE(colorWithZOVColor(&none, 1).has_value());
    cZOVColor white(65535, 65535, 65535, true);
    auto w = colorWithZOVColor(&white, 0.5);
    ASSERT_TRUE(w.has_value());
    EXPECT_DOUBLE_EQ(w->red, 1.0);
    // The alpha comes from the argument, while 65535 in a component maps back to 1.0.
    EXPECT_DOUBLE_EQ(w->alpha, 0.5);
}

TEST(ValueConversions, StringsAndDates) {
    using namespace ZOVNSStringAdditions;
    // A null pointer gives no value, but an empty string gives an empty value; the two results
    // must stay distinct.
    EXPECT_FALSE(stringWithZOVString(nullptr).has_value());
    cStr empty;
    EXPECT_EQ(stringWithZOVString(&empty), std::u16string());
    cStr text(u"Grüße");
    EXPECT_EQ(stringWithZOVString(&text), std::u16string(u"Grüße"));
    // The emoji becomes a surrogate pair in UTF-16 and has to be joined again on the way back.
    EXPECT_EQ(stdWString(stringWithStdWString(L"a\U0001F600")), std::wstring(L"a\U0001F600"));
    EXPECT_EQ(stringWithStdString("\xC3\xA9"), u"é");

    using namespace ZOVNSDateAdditions;
    const rMoment m(cDateTime::DateTime_DayNum_From_Date(2, 29, 2024), 615);
    const Date d = dateWithZOVMoment(&m);
    // The day survives the trip through Date but the time does not: 615 comes back as 0.
    EXPECT_EQ(zovMoment(d), rMoment(m.day, 0));
    // 2025 has no 29 February, so a year after 29 February 2024 is clamped to the 28th and does
    // not run into March.
    EXPECT_EQ(zovMoment(dateByAddingYears(d, 1)).day, cDateTime::DateTime_DayNum_From_Date(2, 28, 2025));
}

}  // namespace
