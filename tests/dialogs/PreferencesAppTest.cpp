// The application preferences: the rules of the flags word, the date order and separators, the
// cut texts and the archive interval as tables; then the dialog itself over a user's own settings
// folder, with OK, Cancel, the refused decimal point, the kept autosave interval, the system
// number values, the clock and the Update page against a local server.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/number/cNumLib.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/thread/cThread.h"
#include "dialogs/prefs/cPreferencesApp.h"
#include "dialogs/prefs/cPreferencesAppTabs.h"
#include "package/settings/cAutoArchive.h"
#include "package/settings/cAutoSave.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/UpdateChecker.h"
#include "shell/update/cUpdateNotification.h"
#include "storage/InstallStorageHosts.h"
#include "storage/file/cFileInfo.h"
#include "support/LocalHttpServer.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "ui/control/cControl.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using VADIZ::cDialogWindow;
using VADIZ::cPane;

std::u16string U(const char16_t* s) { return std::u16string(s); }

// Converts through Str_Get into a std::wstring, so that library strings can be compared with wide
// literals and with the text read from panes.
std::wstring Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Builds a date style whose three separators read "a", "b" and "c", so a test can tell from the
// letter alone whether a separator was moved, cleared or left. Values of 0 mean the element is not
// written. The order member is not set here; the tests pass the order separately or set
// cDateTime::mOrder.
cDateTime::rDateStl Style(int8_t w, int8_t m, int8_t d, int8_t y) {
    cDateTime::rDateStl s;
    s.weekDay = w;
    s.month = m;
    s.day = d;
    s.year = y;
    for (int k = 0; k < 3; ++k) {
        s.sep[k][0] = char16_t(u'a' + k);
        s.sep[k][1] = 0;
    }
    return s;
}

}  // namespace

// The action is read from four bits by priority: 0x4000 gives 1, 0x0020 gives 2, 0x2000 gives 3,
// 0x1000 gives 4, and none of them gives 5. The pairs in the table pin that priority: 0x4000 with
// 0x1000 reads 1, and 0x0020 with 0x2000 reads 2.
TEST(PreferencesAppRules, StartupActionAndFlagsWord) {
    struct Case {
        UInt flags;
        Long action;
    } cases[] = {{0x9188, 4}, {0x4000 | 0x1000, 1}, {0x0020 | 0x2000, 2}, {0x2000, 3}, {0x0188, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags);
        EXPECT_EQ(cPreferencesApp::StartupActionOfFlags(c.flags), c.action);
        // Set back, the action reads the same and only the four start-up bits moved.
        const UInt back = cPreferencesApp::FlagsWithStartupAction(c.flags, c.action);
        EXPECT_EQ(cPreferencesApp::StartupActionOfFlags(back), c.action);
        // 0x7020 is the sum of the four action bits, 0x4000, 0x2000, 0x1000 and 0x0020. Masking
        // them out on both sides compares the remaining twelve bits of the word.
        EXPECT_EQ(back & ~0x7020u, c.flags & ~0x7020u);
    }
    // 0xF1A8 has the four action bits set together, so action 5 has to clear each of them and not
    // just the one that decided the old action.
    EXPECT_EQ(cPreferencesApp::FlagsWithStartupAction(0xF1A8, 5) & 0x7020, 0u);
    EXPECT_EQ(cPreferencesApp::FlagsWithStartupAction(0x0000, 4), 0x1000);

    // One row is a full OK: the old word, the four choices and the resulting word. Border 1 sets
    // 0x0180 and 2 clears it, bit4 value 2 sets 0x0010 and 1 clears it, bit15 sets 0x8000, and
    // 0x0008 is added in each row. For the third row that is 0x4000 + 0x0180 + 0x0010 + 0x0008 =
    // 0x4198. The last row shows that 0x0040, which belongs to no choice, survives.
    struct Ok {
        UInt in;
        Long action, border, bit4;
        bool bit15;
        UInt out;
    } oks[] = {
        // OK with the values the default opens with changes nothing but 0x0008.
        {0x9180, 4, 1, 1, true, 0x9188},
        {0x9188, 4, 2, 1, true, 0x9008},
        {0x0000, 1, 1, 2, false, 0x4198},
        {0x0040 | 0x1000, 5, 2, 1, false, 0x0048},
    };
    for (const auto& c : oks) {
        SCOPED_TRACE(testing::Message() << std::hex << c.in << " -> " << c.out);
        EXPECT_EQ(cPreferencesApp::FlagsForOk(c.in, c.action, c.border, c.bit4, c.bit15), c.out);
    }
}

// Separator k follows the element at position k, so which one is cleared depends on the order as
// well as on the hidden element. Order 0 writes weekday, month, day, year, and order 1 swaps month
// and day. A hidden month therefore clears separator 1 in order 0 but separator 2 in order 1.
TEST(PreferencesAppRules, SeparatorsAfterElementsNotWritten) {
    struct Case {
        Int order;
        cDateTime::rDateStl style;
        const char16_t* seps[3];
    } cases[] = {
        {0, Style(1, 0, 1, 2), {u"a", u"", u"c"}},  // month second: its separator goes
        {1, Style(1, 0, 1, 2), {u"a", u"b", u""}},  // month third in order 1
        {0, Style(0, 1, 1, 2), {u"", u"b", u"c"}},
        {2, Style(0, 0, 1, 2), {u"a", u"b", u"c"}},  // order 2 keeps them all
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.order);
        // The rule edits the style in place, so it works on a copy and the table row keeps its
        // input.
        cDateTime::rDateStl s = c.style;
        cPreferencesApp::ClearSeparatorsAfterHidden(s, c.order);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(std::u16string(s.sep[k]), U(c.seps[k])) << k;
    }
}

// The new order goes into all three styles, but the first and third separators are exchanged only
// in the style being edited, here index 1, and only when the change goes into or out of order 2.
// Going from 0 to 1 leaves the outer separators where they are, and 2 to 2 is no change.
TEST(PreferencesAppRules, OrderChangeExchangesTheEditedStyleOnly) {
    struct Case {
        Long from, to;
        bool exchanged;
    } cases[] = {{0, 2, true}, {2, 1, true}, {0, 1, false}, {2, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        cDateTime::rDateStl styles[3] = {Style(1, 1, 1, 1), Style(1, 1, 1, 1), Style(1, 1, 1, 1)};
        cPreferencesAppDatesTab::ChangeOrder(styles, 1, c.from, c.to);
        // The order is shared by the three styles, so it must match in each of them, not just in
        // the edited one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(styles[i].order, c.to);
        EXPECT_EQ(std::u16string(styles[1].sep[0]), c.exchanged ? u"c" : u"a");
        EXPECT_EQ(std::u16string(styles[1].sep[2]), c.exchanged ? u"a" : u"c");
        EXPECT_EQ(std::u16string(styles[0].sep[0]), u"a");
        EXPECT_EQ(std::u16string(styles[2].sep[2]), u"c");
    }
    // Year first and weekday last in order 2.
    EXPECT_EQ(cPreferencesApp::ElementAt(2, 0), 3);
    EXPECT_EQ(cPreferencesApp::ElementAt(2, 3), 0);
}

// A space is wanted where separator k has a written element to divide from another. With order 0
// and k 0, weekday plus year gives one although month and day are hidden, while weekday alone
// gives none. The last separator differs by order: in order 0 a lone year after it is enough, but
// in order 2 a lone weekday is not and needs something written before it.
TEST(PreferencesAppRules, SpaceRuleByOrder) {
    struct Case {
        Int order, k;
        cDateTime::rDateStl style;
        bool space;
    } cases[] = {
        {0, 0, Style(1, 0, 0, 2), true}, {0, 0, Style(1, 0, 0, 0), false}, {0, 1, Style(0, 1, 0, 0), false},
        {0, 1, Style(0, 1, 1, 0), true}, {1, 1, Style(0, 0, 1, 0), false}, {1, 1, Style(0, 0, 1, 1), true},
        {0, 2, Style(0, 0, 0, 1), true}, {2, 2, Style(1, 0, 0, 0), false}, {2, 2, Style(1, 0, 0, 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " separator " << c.k);
        EXPECT_EQ(cPreferencesAppDatesTab::SpaceRule(c.style, c.order, c.k), c.space);
    }
}

// The count is in UTF-16 units, not in characters. Three emoji are six units and fit a limit of 6
// exactly. After "abcde" the pair would begin at unit 6 and be split, so the cut falls back to
// five units. Text shorter than the limit comes back unchanged.
TEST(PreferencesAppRules, CutsKeepWholeCharacters) {
    struct Case {
        const char16_t* text;
        size_t count;
        const char16_t* cut;
    } cases[] = {
        {u"12345678", 6, u"123456"},
        {u"ab", 6, u"ab"},
        {u"abcde\U0001F600", 6, u"abcde"},  // the pair would need units 6 and 7
        {u"\U0001F600\U0001F600\U0001F600x", 6, u"\U0001F600\U0001F600\U0001F600"},
        {u"abcd\U0001F600", 5, u"abcd"},
        {u"", 5, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count);
        EXPECT_EQ(cPreferencesApp::CutCharacters(c.text, c.count), U(c.cut));
    }
}

// An interval is split into the largest unit that divides it: 3600 ticks are a minute (unit 1),
// 216000 an hour (unit 2) and 5184000 a day (unit 3). So 1440 minutes read as 1 day, while 90
// minutes stay 90 minutes. The count is capped at 120, as with 200 hours, and 0 ticks show as 1
// day.
TEST(PreferencesAppRules, ArchiveIntervalShown) {
    struct Case {
        Long ticks, count, unit;
    } cases[] = {
        {1440 * 3600, 1, 3}, {90 * 3600, 90, 1},  {5400, 7, 0},           {0, 1, 3},
        {3 * 216000, 3, 2},  {7 * 5184000, 7, 3}, {200 * 216000, 120, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        // The start values tell an untouched result from a written one. For 5400 ticks, which is
        // one and a half minutes, no unit fits: the unit becomes 0 and the count must still be the
        // 7 put in here.
        Long count = 7, unit = -1;
        cPreferencesAppAutoArchiveTab::IntervalShown(c.ticks, count, unit);
        EXPECT_EQ(unit, c.unit);
        EXPECT_EQ(count, c.count);
    }
}

// A decimal point is refused when it is empty or equal to the thousands or the list separator,
// since a number typed with it could then be read in two ways. A comma is fine as soon as the
// thousands separator is something else.
TEST(PreferencesAppRules, DecimalPointMustBeReadable) {
    struct Case {
        const char *decimal, *thousands, *list;
        bool usable;
    } cases[] = {{".", ",", ";", true},
                 {"", ",", ";", false},
                 {",", ",", ";", false},
                 {";", ",", ";", false},
                 {",", ".", ";", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.decimal << '"');
        EXPECT_EQ(cPreferencesApp::DecimalPointUsable(cStr(c.decimal), cStr(c.thousands), cStr(c.list)),
                  c.usable);
    }
}

namespace {

// A user's own settings folder, the application object with its preferences, a checker whose
// clock the test sets, and the dialog run with steps.
class PreferencesAppDialog : public PlatformTest {
protected:
    // The order matters: the environment points at the temporary folder before the storage hosts
    // and the application object are set up, and the hosts and statics in force are remembered
    // before anything here replaces them. TearDown undoes this and relies on the remembered
    // values.
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            mEnv.Set(var, mHome.str());
        mEnv.Set("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR);
        // These must be read before InstallStorageHosts, which puts other hosts in their place;
        // read later, TearDown would restore the wrong ones.
        mOuterStore = AppDataStoreHost_Get();
        mOuterAccess = StrFileAccessHost_Get();
        mOuterStrings = DialogStringsHost_Get();
        InstallStorageHosts();
        // Puts the dialog strings host from before back, whatever the installation above left
        // there, because the tests compare texts that the dialog takes from its strings.
        DialogStringsHost_Set(mOuterStrings);
        cFileInfo::FileInfo_Build_All_FileInfos();
        cThread::SetMainThread();
        // The current application pointer is cleared before the new object is created and goes
        // back to the outer one in TearDown, after mApp is gone.
        mOuterApp = wUApp;
        wUApp = nullptr;
        mApp = std::make_unique<cVPlnApp>();
        mApp->VPlnApp_Init_Preferences();
        // Autosave and archive settings live in statics, so values of an earlier test would leak
        // in. They are dropped here and once more in TearDown.
        cAutoSave::AutoSave_Forget();
        cAutoArchive::AutoArchive_Forget();
        // The date, time and currency formats are statics of the libraries that the dialog writes
        // on OK. They are copied by value here, so later edits do not reach the saved ones.
        mDateOrder = cDateTime::mOrder;
        for (int i = 0; i < 3; ++i) mDateStyles[i] = cDateTime::mDateStls[i];
        mTimeStyle = cDateTime::mTimeStl;
        for (int i = 0; i < 2; ++i) mCurrency[i].Str_Cpy(&cNumLib::mCurSep[i]);
        mIntl.Str_Cpy(&cNumLib::mIntlDecPt);
        MakeChecker(std::string());
    }
    // Takes things down in the reverse direction of SetUp: scripted steps first, then the checker,
    // the formats, the application, and the storage hosts at the end. The records and file infos
    // are still available while the application object is destroyed.
    void TearDown() override {
        mBackend.ClearScript();
        // The global pointer is cleared before the checker it points at is destroyed, so that
        // nothing can reach the dead object through it.
        cVPlnApp::s_updateChecker = nullptr;
        mChecker.reset();
        cUApp::setCountryCode(0);
        cDateTime::mOrder = mDateOrder;
        for (int i = 0; i < 3; ++i) cDateTime::mDateStls[i] = mDateStyles[i];
        cDateTime::mTimeStl = mTimeStyle;
        for (int i = 0; i < 2; ++i) cNumLib::mCurSep[i].Str_Cpy(&mCurrency[i]);
        cNumLib::mIntlDecPt.Str_Cpy(&mIntl);
        // These three go back to fixed texts instead of saved ones. Other tests of the fixture
        // count on a decimal point of "." and a thousands separator of "," at their start.
        cNumLib::mDecPt.Str_Cpy(".");
        cNumLib::mThouSep.Str_Cpy(",");
        cNumLib::mListSep.Str_Cpy(";");
        cAutoSave::AutoSave_Forget();
        cAutoArchive::AutoArchive_Forget();
        mApp.reset();
        wUApp = mOuterApp;
        cFileInfo::FileInfo_Dispose_All_FileInfos();
        UninstallStorageHosts();
        // The remembered hosts go in after UninstallStorageHosts, so that its own clearing up
        // cannot overwrite them.
        AppDataStoreHost_Set(mOuterStore);
        StrFileAccessHost_Set(mOuterAccess);
        DialogStringsHost_Set(mOuterStrings);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    // Replaces the checker; a test calls it again to point at its own server. The clock is a
    // lambda that reads mNow at each call, so raising mNow moves the checker's time without
    // building a new one.
    void MakeChecker(const std::string& url) {
        cVPlnApp::s_updateChecker = nullptr;
        mChecker = std::make_unique<UpdateChecker>(url, [this] { return mNow; });
        cVPlnApp::s_updateChecker = mChecker.get();
    }

    // Call it only while the preferences are shown. The expectation reports a missing window but
    // does not end the function, and the return needs a real one.
    static cDialogWindow& Window() {
        auto* w = cPreferencesApp::Shown() ? cPreferencesApp::Shown()->Window() : nullptr;
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // An unknown id is recorded as a failure together with the id, and null is returned, because
    // EXPECT does not leave the function.
    static cPane* Find(ULong id) {
        cPane* p = Window().FindPaneByID(id);
        EXPECT_NE(p, nullptr) << id;
        return p;
    }
    // Returns -99 when the pane is missing or is not a control, a value that none of the tests
    // expects, so the mistake shows in the comparison. For a radio group the value is the id of
    // the chosen radio, as with 1007 giving 1011.
    static Long Value(ULong id) {
        auto* c = dynamic_cast<VADIZ::cControl*>(Find(id));
        return c ? c->GetControlValue() : -99;
    }
    // Sends the click message straight to the pane with the pane as its own sender, so neither
    // mouse position nor page matters: tests click panes of pages they have not opened.
    static void Click(ULong id) {
        cPane* p = Find(id);
        if (p) p->HandleEvent(p, VADIZ::kMsgClick, id, nullptr);
    }
    // The value is set before the message, in the sequence of a real choice, so the handler reads
    // the new item. Items count from 1, which is why item 3 of the order menu 1035 ends up as
    // order 2.
    static void Choose(ULong id, Long item) {
        auto* c = dynamic_cast<VADIZ::cControl*>(Find(id));
        ASSERT_NE(c, nullptr);
        c->SetControlValue(item);
        c->HandleEvent(c, VADIZ::kMsgPopUpMenuClick, id, nullptr);
    }
    // Replaces the whole text and reports it once, as an edit and not key by key. Length limits
    // therefore show in what OK stores.
    static void Type(ULong id, const std::wstring& text) {
        cPane* p = Find(id);
        ASSERT_NE(p, nullptr);
        p->SetDescriptor(text);
        p->HandleEvent(p, VADIZ::kMsgEditTextModified, id, nullptr);
    }
    static std::wstring Text(ULong id) {
        std::wstring out;
        if (cPane* p = Find(id)) p->GetDescriptor(out);
        return out;
    }
    // Anything but kOff counts as visible, and a missing pane counts as hidden besides failing in
    // Find.
    static bool Shown(ULong id) {
        cPane* p = Find(id);
        return p && p->GetVisibleState() != cPane::kOff;
    }
    static bool Enabled(ULong id) {
        cPane* p = Find(id);
        return p && p->GetEnabledState() != cPane::kOff;
    }
    // Unlike Click, the message goes to the window, which handles its push buttons. The tests use
    // 8 for OK and 7 for Cancel.
    static void Press(ULong id) {
        cDialogWindow& w = Window();
        cPane* button = w.FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        w.HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    // Runs the dialog: the step, then the button (0: none, the step closes it).
    void Run(const std::function<void()>& step, ULong button) {
        // Set inside the queued step, so the test fails if the dialog opened and closed, or did
        // not open, without the step having run.
        bool ran = false;
        // The step has to be queued before Show, because Show does not return until the dialog is
        // closed. Capturing by reference works for the same reason: the locals of Run are still
        // alive when the step runs.
        mBackend.Then([&] {
            ASSERT_NE(cPreferencesApp::Shown(), nullptr) << "the preferences show";
            ran = true;
            step();
            // A step may have closed the dialog itself, so the button is pressed only while one is
            // still shown.
            if (button && cPreferencesApp::Shown()) Press(button);
        });
        cPreferencesApp::Show(0);
        EXPECT_TRUE(ran);
        EXPECT_EQ(cPreferencesApp::Shown(), nullptr);
    }
    // Reads one stored record as raw bytes. "none" marks a record that does not exist, so
    // Records() can tell it from one that exists with no bytes. The block read must be handed back
    // with FileInfo_Disp_AppData, after the copy is made.
    static std::string Record(Int type, Int id) {
        Long size = 0;
        char* block = cFileInfo::FileInfo_Read_AppData(nullptr, 8, type, id, &size);
        if (!block) return "none";
        // Built with the size and not as a C string, since the bytes may contain zeros.
        std::string bytes(block, size_t(size));
        cFileInfo::FileInfo_Disp_AppData(block);
        return bytes;
    }
    // Every record the dialog may write, by (type, id).
    static std::map<std::pair<Int, Int>, std::string> Records() {
        std::map<std::pair<Int, Int>, std::string> out;
        for (auto [type, id] : {std::pair<Int, Int>{1, 2750},
                                {1, 2751},
                                {1, 2753},
                                {1, 2754},
                                {1, 2755},
                                {1, 2756},
                                {4, 1010},
                                {4, 1020}})
            out[{type, id}] = Record(type, id);
        return out;
    }

    // Declared first and so destroyed last: the folder outlives the members that follow.
    testsupport::TempDir mHome{"vantrel-prefs-app"};
    testsupport::EnvScope mEnv;
    cUApp* mOuterApp = nullptr;
    IAppDataStoreHost* mOuterStore = nullptr;
    IStrFileAccessHost* mOuterAccess = nullptr;
    IDialogStringsHost* mOuterStrings = nullptr;
    std::unique_ptr<cVPlnApp> mApp;
    std::unique_ptr<UpdateChecker> mChecker;
    // In seconds, as the update test shows by adding 2 * 86400 for two days. Being fixed, it keeps
    // the checker's times independent of the real clock.
    int64_t mNow = 1700000000;
    ScriptedPrompts mPrompts;
    Int mDateOrder = 0;
    cDateTime::rDateStl mDateStyles[3];
    cDateTime::rTimeStl mTimeStyle;
    cStr mCurrency[2], mIntl;
};

}  // namespace

TEST_F(PreferencesAppDialog, OpensOnGeneralAndOkSetsOnlyTheConfirmedFlag) {
    // The word without 0x0008, the one bit that OK is expected to add.
    mApp->mAppFlags = 0x9180;
    ASSERT_TRUE(mApp->VPlnApp_Update_Preferences(true));
    // Number and date records are written first so that the comparison is between two stored
    // states and not between a missing record and a new one.
    cNumLib::NumLib_Write();
    cDateTime::DateTime_Write();
    auto before = Records();
    Run(
        [&] {
            EXPECT_EQ(Value(cPreferencesApp::kTabControl), 1);
            EXPECT_EQ(cPreferencesApp::Shown()->GetHelpIndex(), 2751);
            EXPECT_EQ(Value(1007), 1011) << "action 4: the welcome window";
            cPreferencesApp::Shown()->ShowPage(2);
            EXPECT_EQ(cPreferencesApp::Shown()->GetHelpIndex(), 2752);
        },
        8);
    EXPECT_EQ(mApp->mAppFlags, 0x9188);
    auto after = Records();
    const UInt flags = 0x9188;
    // The flags record is the two bytes of the word as they lie in memory. Putting the expected
    // word into the earlier snapshot allows the same comparison for this record as for the
    // untouched ones.
    before[{1, 2750}] = std::string(reinterpret_cast<const char*>(&flags), 2);
    using Key = std::pair<Int, Int>;
    for (Key key : {Key{1, 2750}, Key{1, 2751}, Key{1, 2753}, Key{1, 2754}, Key{4, 1020}})
        EXPECT_EQ(after[key], before[key]) << key.second;
    EXPECT_TRUE(mPrompts.shown.empty());
}

// The step changes values on several pages, and the texts typed are ones that OK would accept: ","
// as decimal point with "." for thousands. So it is Cancel that keeps them out, not the check for
// a readable decimal point.
TEST_F(PreferencesAppDialog, CancelLeavesEveryRecordAsItWas) {
    // Autosave and archive values are loaded before the snapshot, so that loading them does not
    // count as a change made by the dialog.
    cAutoSave::AutoSave_Init();
    cAutoArchive::AutoArchive_Init();
    cNumLib::NumLib_Write();
    cDateTime::DateTime_Write();
    const auto before = Records();
    const UInt flags = mApp->mAppFlags;
    Run(
        [&] {
            Click(1012);      // start-up: nothing
            Click(1112);      // borders can be dragged
            Click(1156);      // autosave on
            Click(1163);      // archive on close flips
            Choose(1035, 3);  // year first
            Choose(1080, 2);  // 24-hour clock
            Type(1133, L",");
            Type(1135, L".");
        },
        7);
    // Compares all eight records byte for byte, including those that were absent and read "none".
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(mApp->mAppFlags, flags);
    EXPECT_EQ(Wide(cNumLib::mDecPt), L".");
}

TEST_F(PreferencesAppDialog, StartupAndBorderChoicesReachTheFlags) {
    Run(
        [&] {
            Click(1012);
            EXPECT_EQ(Value(1007), 1012);
            Click(1112);
        },
        8);
    // Radio 1012 is action 5, which has none of the four start-up bits; 1112 is the border choice
    // that clears both bits of 0x0180.
    EXPECT_EQ(mApp->mAppFlags & 0x7020, 0u);
    EXPECT_EQ(mApp->mAppFlags & 0x0180, 0u);
    UInt stored = 0;
    const std::string bytes = Record(1, 2750);
    ASSERT_EQ(bytes.size(), 2u);
    // The size is asserted first, then the bytes are copied into a UInt, which avoids reading a
    // char buffer through a pointer of another type.
    std::memcpy(&stored, bytes.data(), 2);
    EXPECT_EQ(stored, mApp->mAppFlags);
}

TEST_F(PreferencesAppDialog, AutosaveIntervalBeyondTheFieldStaysUntilChanged) {
    cAutoSave::AutoSave_Init();
    cAutoSave::sAutoSaveOn = true;
    // 200 minutes at 3600 ticks each, more than the 120 that the field shows. The dialog must not
    // write the shown 120 back just because the field was visited.
    cAutoSave::sAutoSaveIntervalTicks = 200 * 3600;
    Run(
        [&] {
            cPreferencesApp::Shown()->ShowPage(6);
            EXPECT_EQ(Text(1157), L"120");
            EXPECT_TRUE(Enabled(1157));
            // Leaving the field reports it modified with the value set-up showed.
            cPane* spin = Find(1157);
            spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, 1157, nullptr);
        },
        8);
    EXPECT_EQ(cAutoSave::sAutoSaveIntervalTicks, 200 * 3600);

    // Half a minute, the other end: the field cannot show less than 1. The step then makes a real
    // change, and 45 minutes are stored as 45 * 3600 = 162000 ticks.
    cAutoSave::sAutoSaveIntervalTicks = 1800;
    Run(
        [&] {
            EXPECT_EQ(Text(1157), L"1");
            auto* spin = dynamic_cast<VADIZ::cControl*>(Find(1157));
            ASSERT_NE(spin, nullptr);
            spin->SetControlValue(45);
            spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, 1157, nullptr);
        },
        8);
    EXPECT_EQ(cAutoSave::sAutoSaveIntervalTicks, 45 * 3600);
}

// Opens the page with intervals that do and do not fit a unit and checks that plain OK leaves the
// ticks exact. 5400 ticks have no fitting unit and show unit 0; rounding them to a minute on OK
// would lose 1800 ticks.
TEST_F(PreferencesAppDialog, SaveAndArchivePages) {
    cAutoArchive::AutoArchive_Init();
    struct Case {
        Long ticks;
        const wchar_t* count;
        Long unit;
    } cases[] = {{1440 * 3600, L"1", 3}, {90 * 3600, L"90", 1}, {5400, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        cAutoArchive::sAutoArchiveIntervalTicks = c.ticks;
        Run(
            [&] {
                if (c.count) {
                    EXPECT_EQ(Text(1165), c.count);
                }
                EXPECT_EQ(Value(1166), c.unit);
            },
            8);
        EXPECT_EQ(cAutoArchive::sAutoArchiveIntervalTicks, c.ticks) << "OK without a change keeps it";
    }
    cAutoArchive::sAutoArchiveAddSeparator = true;
    cAutoArchive::sAutoArchiveSeparator = '_';
    Run(
        [&] {
            // Pane 1177 shows a sample name built from the current choices. The underscore is in
            // it at first and must vanish as soon as 1173 is switched off, without waiting for OK.
            const std::wstring with = Text(1177);
            EXPECT_NE(with.find(L'_'), std::wstring::npos) << std::string(with.begin(), with.end());
            Click(1173);
            EXPECT_FALSE(Enabled(1174));
            EXPECT_FALSE(Enabled(1175));
            EXPECT_EQ(Text(1177).find(L'_'), std::wstring::npos);
            // Additional save: the copy's format comes with its radio.
            Click(1185);
            EXPECT_TRUE(Enabled(1189));
            // Going back to radio 1184 disables the format again and leaves mode 0 as the choice
            // that OK stores.
            Click(1184);
            EXPECT_FALSE(Enabled(1189));
        },
        8);
    EXPECT_FALSE(cAutoArchive::sAutoArchiveAddSeparator);
    EXPECT_EQ(mApp->mAdditionalSaveMode, 0);
    EXPECT_EQ(mApp->mAdditionalSaveFormat, 1);
}

TEST_F(PreferencesAppDialog, DatesOrderSeparatorsAndHiddenMonth) {
    cDateTime::mOrder = 0;
    // The month has style 0 and so is not written, which matters for the middle separator in order
    // 0 but not in order 2.
    for (auto& s : cDateTime::mDateStls) s = Style(1, 0, 1, 2);
    Run(
        [&] {
            cPreferencesApp::Shown()->ShowPage(2);
            // Eight characters go into the first separator, then the change to order 2 exchanges
            // first and third. The stored result is therefore the text cut to six, "123456", in
            // sep[2], and the old "c" in sep[0].
            Type(1067, L"12345678");
            Choose(1035, 3);
            const Long yearX = Find(1058)->GetFrameLocation().x, weekdayX = Find(1039)->GetFrameLocation().x;
            EXPECT_LT(yearX, weekdayX) << "the year column first, the weekday's last";
        },
        8);
    EXPECT_EQ(cDateTime::mOrder, 2);
    EXPECT_EQ(std::u16string(cDateTime::mDateStls[0].sep[2]), u"123456") << "exchanged into the third";
    EXPECT_EQ(std::u16string(cDateTime::mDateStls[0].sep[0]), u"c");
    EXPECT_EQ(std::u16string(cDateTime::mDateStls[1].sep[0]), u"a") << "other styles keep theirs";

    cDateTime::mOrder = 0;
    for (auto& s : cDateTime::mDateStls) s = Style(1, 0, 1, 2);
    // With no change at all, OK still applies the rule for hidden elements: in order 0 the month
    // is second, so separator 1 is emptied.
    Run([] {}, 8);
    EXPECT_EQ(cDateTime::mDateStls[0].sep[1][0], 0) << "the separator after the unwritten month";

    // A character of two units that does not fit whole in the six stays out.
    for (auto& s : cDateTime::mDateStls) s = Style(1, 0, 1, 2);
    Run(
        [&] {
            cPreferencesApp::Shown()->ShowPage(2);
            Type(1071, L"abcde\U0001F600");
        },
        8);
    EXPECT_EQ(std::u16string(cDateTime::mDateStls[0].sep[2]), u"abcde");
}

// With the 24-hour clock the panes that have no use there are hidden. An emptied first text is
// stored as one blank, not as an empty text, and the seventh text pane's input of seven characters
// is cut to five.
TEST_F(PreferencesAppDialog, TimesClockAndCuts) {
    cDateTime::mTimeStl.clock = 1;
    Run(
        [&] {
            cPreferencesApp::Shown()->ShowPage(3);
            Choose(1080, 2);
            for (ULong id : {1081, 1082, 1097, 1098, 1101, 1102}) EXPECT_FALSE(Shown(id)) << id;
            EXPECT_TRUE(Shown(1099));
            Type(1095, L"");
            Type(1099, L"1234567");
        },
        8);
    EXPECT_EQ(cDateTime::mTimeStl.clock, 2);
    EXPECT_EQ(std::u16string(cDateTime::mTimeStl.text[0]), u" ");
    EXPECT_EQ(std::u16string(cDateTime::mTimeStl.text[4]), u"12345");

    // With country code 40 the first item of the clock menu is stored as clock 3 and not as 1, so
    // the menu item and the stored clock are not the same number here.
    cUApp::setCountryCode(40);
    Run([&] { Choose(1080, 1); }, 8);
    EXPECT_EQ(cDateTime::mTimeStl.clock, 3);
}

TEST_F(PreferencesAppDialog, NumbersRefuseAnUnreadableDecimalPoint) {
    Run(
        [&] {
            Type(1133, L"");
            // OK is pressed inside the step, because a refusal leaves the dialog open and the
            // state after it has to be looked at. The Cancel that Run presses afterwards closes
            // it.
            Press(8);
            ASSERT_NE(cPreferencesApp::Shown(), nullptr) << "OK was refused";
            EXPECT_EQ(Value(cPreferencesApp::kTabControl), 4) << "on the Numbers page";
            ASSERT_EQ(mPrompts.shown.size(), 1u);
            EXPECT_NE(mPrompts.shown[0].find("decimal point"), std::string::npos) << mPrompts.shown[0];
        },
        7);
    EXPECT_EQ(Wide(cNumLib::mDecPt), L".");
}

TEST_F(PreferencesAppDialog, NumbersNegativeSignAndSystemValuesWaitForOk) {
    // Marker texts that no system setting is expected to give, so a later comparison shows whether
    // the system's values replaced them.
    cNumLib::mCurSep[0].Str_Cpy("XX");
    cNumLib::mIntlDecPt.Str_Cpy("!");
    Run(
        [&] {
            EXPECT_FALSE(Shown(1142)) << "a plain minus hides the sign";
            EXPECT_FALSE(Shown(1143));
            Type(1135, L"'");
            // The sample in 1145 follows the typed separator at once, while the library value
            // checked next stays as it was. The dialog edits its own copies until OK.
            EXPECT_NE(Text(1145).find(L'\''), std::wstring::npos);
            EXPECT_EQ(Wide(cNumLib::mThouSep), L",") << "the library keeps its own while editing";
            // Fetches the system's values into the dialog. This run ends with Cancel, so the
            // markers must survive; the next run ends with OK and must replace them.
            Click(1146);
        },
        7);
    EXPECT_EQ(Wide(cNumLib::mCurSep[0]), L"XX") << "Cancel after the system values";
    EXPECT_EQ(Wide(cNumLib::mIntlDecPt), L"!");

    Run([&] { Click(1146); }, 8);
    EXPECT_NE(Wide(cNumLib::mIntlDecPt), L"!") << "OK installs the system's values";

    cNumLib::mNegativeSign.Str_Cpy("--");
    Run([&] { EXPECT_TRUE(Shown(1143)); }, 7);
    // TearDown does not touch the negative sign, so the test puts the plain minus back itself.
    cNumLib::mNegativeSign.Str_Cpy("-");
}

namespace {
// The platform's hosts for one test, as the program installs them at start-up.
struct PreferencesAppTest_PlatformHosts {
    // Tied to a local object so that the hosts are removed even when an ASSERT leaves the test
    // early. The tests declare it first, which makes it the last local to be destroyed.
    PreferencesAppTest_PlatformHosts() { InstallPlatformHosts(); }
    ~PreferencesAppTest_PlatformHosts() { UninstallPlatformHosts(); }
};
}  // namespace

// Check Now asks the server at once and shows the answer; the page then shows that check's time.
TEST_F(PreferencesAppDialog, CheckNowChecksAtOnceAndShowsTheAnswer) {
    PreferencesAppTest_PlatformHosts hosts;  // the timer and thread of the check, the folder panel
    testsupport::LocalHttpServer server;
    server.Answer(200, "<reply><available>FALSE</available><message>Nothing newer</message>"
                       "<version>0.1</version><url>https://example.invalid/get</url></reply>");
    MakeChecker(server.URL("/check"));
    cUpdateNotification::sCheckPauseSeconds = 0;
    std::wstring answer, label, shownAfter;
    Run(
        [&] {
            // The label is read from the dialog's own strings, so the expected line can be put
            // together without a fixed wording.
            Window().GetDialogString(label, 1128);
            // While the answer box runs: wait for its check, read it, close it.
            mBackend.Then([] {
                for (int i = 0;
                     i < 2000 && cUpdateNotification::Shown() && cUpdateNotification::Shown()->isChecking();
                     ++i)
                    cThread::WaitAndRunMainThreadCalls(10);
            });
            mBackend.Advance(0.06);
            mBackend.Then([&] {
                if (cUpdateNotification* box = cUpdateNotification::Shown()) {
                    box->Window()->FindPaneByID(cUpdateNotification::kMessage)->GetDescriptor(answer);
                    // Ending the box lets Click(1129) return, and only then is the line with the
                    // check's time read.
                    box->Window()->EndDialog();
                }
            });
            Click(1129);
            shownAfter = Text(1128);
        },
        7);
    EXPECT_EQ(answer, L"Nothing newer");
    // One request means that the click asked the server once and that opening the page did not ask
    // by itself.
    EXPECT_EQ(server.RequestLines().size(), 1u);
    EXPECT_EQ(shownAfter, label + L" " +
                              cPreferencesAppUpdateTab::GetFormatedUpdateDateTime(
                                  mChecker->getUpdateDateTime(UpdateChecker::kDateTime)))
        << "the check's time";
}

// Browse puts the chosen folder into the archive location; a cancelled panel leaves it, and OK
// keeps the folder for the archives.
TEST_F(PreferencesAppDialog, BrowseChoosesTheArchiveFolder) {
    PreferencesAppTest_PlatformHosts hosts;  // the timer and thread of the check, the folder panel
    testsupport::TempDir folder{"vantrel-prefs-archive"};
    std::wstring before, chosen, afterCancel;
    Run(
        [&] {
            cPreferencesApp::Shown()->ShowPage(6);
            before = Text(1179);
            // The panel's answer must be set before the click that opens it; nullopt stands for a
            // cancelled panel.
            mBackend.AnswerFile(std::nullopt);
            Click(1180);
            afterCancel = Text(1179);
            mBackend.AnswerFile(folder.str());
            Click(1180);
            chosen = Text(1179);
        },
        8);
    EXPECT_EQ(afterCancel, before);
    // A folder's path ends with its separator.
    const std::string path = folder.str() + "/";
    // Widening byte by byte is right for plain ASCII paths, which the temporary folder is expected
    // to have.
    const std::wstring expected(path.begin(), path.end());
    EXPECT_EQ(chosen, expected);
    cStr stored;
    // Reads the location back from the archive settings, not from the pane, to show that OK handed
    // the folder on.
    cAutoArchive::AutoArchive_GetAutoArchiveLocationPath(stored);
    std::wstring storedText;
    stored.Str_Get(storedText);
    EXPECT_EQ(storedText, expected);
}

TEST_F(PreferencesAppDialog, UpdatePageActsAtOnce) {
    testsupport::LocalHttpServer server;
    server.Answer(200, "<reply><available>FALSE</available><message>None</message><version>0.1</version>"
                       "<url>https://example.invalid/get</url></reply>");
    MakeChecker(server.URL("/check"));
    mChecker->setIntervalMode(UpdateChecker::kNever);
    std::wstring never, label;
    Run(
        [&] {
            cDialogWindow& w = Window();
            w.GetDialogString(label, 1128);
            w.GetDialogString(never, 1200002);
            EXPECT_EQ(Text(1128), label + L" " + never);
            EXPECT_FALSE(Enabled(1125));
            EXPECT_FALSE(Shown(1126));
            Click(1124);
            EXPECT_TRUE(Enabled(1125));
            EXPECT_TRUE(Shown(1126));
        },
        7);
    EXPECT_EQ(mChecker->getIntervalMode(), UpdateChecker::kDaily) << "Cancel keeps it";

    // Runs a check to its end against the local server, so that a time of the last check exists
    // for the page to show.
    ASSERT_TRUE(mChecker->performBlockCheck());
    const std::wstring last = cPreferencesAppUpdateTab::GetFormatedUpdateDateTime(
        mChecker->getUpdateDateTime(UpdateChecker::kDateTime));
    EXPECT_FALSE(last.empty());
    Run([&] { EXPECT_EQ(Text(1128), label + L" " + last) << "a check that ran shows its time"; }, 7);
    // More than a day later the daily check is due.
    mNow += 2 * 86400;
    Run(
        [&] {
            std::wstring next, due;
            Window().GetDialogString(next, 1126);
            Window().GetDialogString(due, 1200003);
            EXPECT_EQ(Text(1126), next + L" " + due);
        },
        7);
}

TEST_F(PreferencesAppDialog, SettingsThatCannotBeStoredAreNamed) {
    // The folder is found through the path of one settings file, so the test does not need to know
    // where inside the temporary home it lies.
    cStr path;
    cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Local_AppData]->FileInfo_FullPathName(
        &path, cFileInfo::kPathStylePOSIX);
    // The settings folder becomes a file: no record can be written.
    const std::filesystem::path folder =
        std::filesystem::path(path.Str_Get_Path()).lexically_normal().parent_path();
    // Checked before remove_all, so that a wrong path stops the test instead of deleting something
    // else.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::filesystem::remove_all(folder);
    { std::ofstream(folder.string()) << "not a folder"; }
    Run([] {}, 8);
    // Several records fail here, yet one message names them together; a prompt for each would make
    // the count larger than 1.
    ASSERT_EQ(mPrompts.shown.size(), 1u);
    EXPECT_NE(mPrompts.shown[0].find("could not be stored"), std::string::npos) << mPrompts.shown[0];
    EXPECT_NE(mPrompts.shown[0].find("autosave"), std::string::npos);
    EXPECT_NE(mPrompts.shown[0].find("start-up"), std::string::npos);
    EXPECT_EQ(mApp->mAppFlags & 0x0008, 0x0008) << "in effect until the program ends";
    // Removes the ordinary file again, so that its path no longer blocks the settings folder.
    std::filesystem::remove(folder);
}

TEST_F(PreferencesAppDialog, GeneralAndEditingPages) {
    // The draw mode counts from 0 and its menu 1221 from 1: mode 1 opens as item 2, and choosing
    // item 3 stores mode 2.
    mApp->mRsrcAllocDrawMode = 1;
    mApp->mFitColumnsAfterImport = true;
    Run(
        [&] {
            EXPECT_FALSE(Enabled(1022)) << "no front view to copy";
            Click(1023);
            EXPECT_TRUE(Enabled(1026));
            EXPECT_FALSE(Enabled(1025));
            EXPECT_FALSE(Enabled(1027)) << "fonts change only with a new default";
            // Declining the fonts tip keeps the dialog open with nothing stored.
            cPreferencesApp& d = *cPreferencesApp::Shown();
            // Set directly on the dialog object. Changing fonts together with action 1 is what
            // makes OK ask the fonts tip, and the scripted answer false declines it.
            d.mDefaultDocAction = 1;
            d.mChangeDefaultFonts = true;
            mPrompts.tipAnswers = {false};
            Press(8);
            ASSERT_NE(cPreferencesApp::Shown(), nullptr);
            EXPECT_EQ(mPrompts.Tips(), std::vector<Long>{cPreferencesApp::kTipDefaultFonts});
            // Leaves action 1 before the second OK, so the closing press does not go through the
            // default document's path again.
            d.mDefaultDocAction = 3;
            d.ShowPage(5);
            EXPECT_FALSE(Shown(1121));
            EXPECT_EQ(Value(1221), 2);
            Choose(1221, 3);
            Click(1120);
            Click(1122);
            EXPECT_FALSE(Shown(1122)) << "the earlier option hides itself";
        },
        8);
    EXPECT_EQ(mApp->mRsrcAllocDrawMode, 2);
    EXPECT_FALSE(mApp->mFitColumnsAfterImport);
    EXPECT_EQ(mApp->mAppFlags & 0x8000, 0x8000) << "1122 keeps its value";
}

// Needs no fixture: it reads the styles in effect and builds the expected texts with the same
// library calls, so it holds for any configured format. Date and time parted by " % " are shown
// parted by a comma, and an empty text stays empty.
TEST(PreferencesAppRules, UpdateTimesInTheConfiguredStyles) {
    const cDateTime::rDateStl long_ = cDateTime::mDateStls[2];
    const cDateTime::rTimeStl time = cDateTime::mTimeStl;
    cStr date, clock;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(cDateTime::DateTime_DayNum_From_Date(1, 5, 2009), long_,
                                                    &date);
    // The time is given in minutes, 14 * 60 + 3 = 843, so seconds do not count: 14:03:59 must show
    // the same text as 14:03:00.
    cDateTime::DateTime_TimeStr_From_MinNum_TimeStl(14 * 60 + 3, time, &clock);
    struct Case {
        const wchar_t* text;
        std::wstring shown;
    } cases[] = {
        {L"01/05/2009 % 14:03:00", Wide(date) + L", " + Wide(clock)},
        {L"01/05/2009", Wide(date)},
        {L"14:03:59", Wide(clock)},
        {L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown.begin(), c.shown.end()));
        EXPECT_EQ(cPreferencesAppUpdateTab::GetFormatedUpdateDateTime(c.text), c.shown);
    }
}

// The country code decides which parts of the page are used. Code 0 shows the eight listed panes,
// code 20 shows them too and ends the weekday sample with a full stop, and code 40 hides them. The
// sample 1042 itself is visible for each of the three.
TEST_F(PreferencesAppDialog, DatesByLanguage) {
    cDateTime::mOrder = 0;
    for (auto& s : cDateTime::mDateStls) s = Style(2, 3, 1, 2);
    struct Case {
        Long code;
        bool namesShown;
        const wchar_t* ending;
    } cases[] = {{0, true, L""}, {20, true, L"."}, {40, false, L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Set before the dialog opens, because the page is laid out from it. TearDown sets the
        // code back to 0.
        cUApp::setCountryCode(c.code);
        Run(
            [&] {
                cPreferencesApp::Shown()->ShowPage(2);
                for (ULong id : {1041, 1049, 1050, 1051, 1039, 1045, 1053, 1058})
                    EXPECT_EQ(Shown(id), c.namesShown) << id;
                const std::wstring weekday = Text(1042);
                ASSERT_FALSE(weekday.empty());
                // For an empty ending, *c.ending is the terminating zero, so the comparison then
                // demands that the sample does not end with a full stop.
                EXPECT_EQ(weekday.back() == L'.', *c.ending == L'.')
                    << std::string(weekday.begin(), weekday.end());
                EXPECT_TRUE(Shown(1042));
            },
            7);
    }
}

TEST_F(PreferencesAppDialog, FontChoicesFollowTheDefaultDocumentBox) {
    Run(
        [&] {
            cPreferencesApp& d = *cPreferencesApp::Shown();
            d.mDefaultDocAction = 1;
            d.mChangeDefaultFonts = true;
            d.mChangeFont = d.mChangeSize = true;
            // The members were changed without a click, so the panes have to be brought in line
            // with them by hand before their state is read.
            d.ValidateHelperParent();
            for (ULong id : {1028, 1029, 1030, 1032}) EXPECT_TRUE(Enabled(id)) << id;
            Click(1027);
            // Switching off the parent choice disables the four dependent panes but must not clear
            // their values, so that switching it on again would bring the same choices back.
            EXPECT_FALSE(d.mChangeDefaultFonts);
            for (ULong id : {1028, 1029, 1030, 1032}) EXPECT_FALSE(Enabled(id)) << id;
            EXPECT_TRUE(d.mChangeFont && d.mChangeSize) << "their values stay";
            // Moves off action 1 so that the closing OK does not act on a new default document.
            d.mDefaultDocAction = 3;
        },
        8);
}
