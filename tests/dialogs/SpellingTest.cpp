// The Spelling dialog and the spelling options on the shipped layouts: a check of a fixture text
// with the system's en_US dictionary answered through the dialog, the action of each button, the
// options' word list and boxes, Cancel, and the options opened from the menu storing at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cSpelling.h"
#include "dialogs/prefs/cSpellingOptions.h"
#include "shell/command/IShellDialogsHost.h"
#include "storage/file/cFileInfo.h"
#include "support/DialogTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "ui/control/cCheckBox.h"
#include "ui/except/cKeys.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/spell/ISpellingDialogHost.h"
#include "viewengine/spell/cSpellMgr.h"

namespace fs = std::filesystem;
using VADIZ::cDialogWindow;

namespace {

std::string SpellingTest_Utf8(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

std::vector<std::string> SpellingTest_UserWords(cSpellMgr& m) {
    std::vector<std::string> out;
    auto store = ZOV::RetainPointer<cIB>::Adopt(m.SpellMgr_UserLexToIB());
    for (Long i = 1; store && i <= store->IB_Num_Blks(); ++i) {
        cStr w;
        store->IB_Cpy_Str(i, &w);
        std::string u;
        w.Str_Get_UTF8string(u);
        out.push_back(u);
    }
    return out;
}

// A store whose writes all fail.
class SpellingTest_FullStore : public cMemAppDataStore {
public:
    Int WriteAppData(Int, Int, Int, const char*, Long, Long) override { return -34; }
};

// A private home: the tiny dictionary as en_US in the user's data folder unless a test asks for
// the system's, an in-memory application-data store, scripted alerts, the dialogs installed.
class SpellingTest : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        mEnv.Set("HOME", mHome.str());
        mEnv.Set("XDG_CONFIG_HOME", mHome / "config");
        mEnv.Set("VANTREL_SPELLING_DICTIONARY", "en_US");
        fs::create_directories(mHome / "config");
        cFileInfo::FileInfo_Build_All_FileInfos();
        mOldStore = AppDataStoreHost_Get();
        AppDataStoreHost_Set(&mStore);
        cSpellMgr::SpellMgr_Reset_Missing_Alert();
        InstallDialogsHosts();
    }
    void TearDown() override {
        mBackend.ClearScript();
        UninstallDialogsHosts();
        AppDataStoreHost_Set(mOldStore);
        PlatformDialogTest::TearDown();
    }
    void UseTinyDictionary() {
        mEnv.Set("XDG_DATA_DIRS", mHome / "system");
        cStr path;
        cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Local_AppData]->FileInfo_FullPathName(
            &path, cFileInfo::kPathStylePOSIX);
        std::string folder;
        path.Str_Get_UTF8string(folder);
        fs::create_directories(folder);
        for (const char* ext : {".aff", ".dic"})
            fs::copy_file(fs::path(VANTREL_TEST_DATA) / (std::string("spell/tiny") + ext),
                          fs::path(folder) / (std::string("en_US") + ext),
                          fs::copy_options::overwrite_existing);
        mUserFolder = folder;
    }
    void TearDownTiny() {
        if (mUserFolder.empty()) return;
        fs::remove(fs::path(mUserFolder) / "en_US.aff");
        fs::remove(fs::path(mUserFolder) / "en_US.dic");
    }
    static cDialogWindow& SpellingWindow() {
        return *dynamic_cast<cDialogWindow*>(cSpelling::Shown()->mHelperParent);
    }
    static cDialogWindow& OptionsWindow() {
        return *dynamic_cast<cDialogWindow*>(cSpellingOptions::Shown()->mHelperParent);
    }
    static void Press(cDialogWindow& w, ULong id) {
        VADIZ::cPane* button = w.FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        w.HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    // Clicks the suggestion row that shows the text; false when it is not offered.
    static bool ClickSuggestion(const std::wstring& text) {
        cSpelling* d = cSpelling::Shown();
        auto* list = dynamic_cast<VADIZ::cListView*>(SpellingWindow().FindPaneByID(cSpelling::kSuggestions));
        for (size_t n = 0; list && n < d->Suggestions().size(); ++n)
            if (d->Suggestions()[n] == text) return list->SimulateClick(Long(n + 1), 1, cModifiers());
        return false;
    }
    static std::wstring FieldText(cDialogWindow& w, ULong id) {
        std::wstring out;
        w.FindPaneByID(id)->GetDescriptor(out);
        return out;
    }
    // The options list as the list asks for a row's text, and as it reports an edited row.
    static std::vector<std::wstring> OptionRows() {
        std::vector<std::wstring> out;
        auto* list = dynamic_cast<VADIZ::cListView*>(OptionsWindow().FindPaneByID(cSpellingOptions::kWords));
        for (Long row = 1; list && row <= list->GetRowCount(); ++row) {
            VADIZ::cListViewItem item(row, 1, L"?", 0, VADIZ::cListViewItem::kColumnType);
            cSpellingOptions::Shown()->HandleListViewItemGet(list, cSpellingOptions::kWords, item);
            out.push_back(item.mText);
        }
        return out;
    }
    static void EditRow(Long row, const std::wstring& text) {
        auto* list = dynamic_cast<VADIZ::cListView*>(OptionsWindow().FindPaneByID(cSpellingOptions::kWords));
        VADIZ::cListViewItem item(row, 1, text, 0, VADIZ::cListViewItem::kEdit);
        cSpellingOptions::Shown()->HandleListViewItemSet(list, cSpellingOptions::kWords, item);
    }
    static void DeleteRow(Long row) {
        auto* list = dynamic_cast<VADIZ::cListView*>(OptionsWindow().FindPaneByID(cSpellingOptions::kWords));
        VADIZ::cListViewItem item(row, 1, L"", 0, VADIZ::cListViewItem::kEdit);
        cSpellingOptions::Shown()->HandleListViewItemDelete(list, cSpellingOptions::kWords, item);
    }
    static void ClickBox(ULong id) {
        VADIZ::cPane* box = OptionsWindow().FindPaneByID(id);
        box->HandleEvent(box, VADIZ::kMsgClick, id, nullptr);
    }

    testsupport::TempDir mHome{"vantrel-spelling"};
    testsupport::EnvScope mEnv;
    cMemAppDataStore mStore;
    IAppDataStoreHost* mOldStore = nullptr;
    ScriptedPrompts mPrompts;
    std::string mUserFolder;
};

}  // namespace

// A check of the fixture text with the system's en_US dictionary, answered in the dialog: the
// name is added to the user's words, a suggestion is chosen for one word, another is changed
// every time, so its second occurrence is changed without asking.
TEST_F(SpellingTest, ChecksAFixtureTextWithTheRealDictionary) {
    if (!fs::is_regular_file("/usr/share/hunspell/en_US.dic")) {
        if (std::getenv("CI")) FAIL() << "the en_US dictionary (hunspell-en-us) is missing";
        GTEST_SKIP() << "the en_US dictionary (hunspell-en-us) is missing";
    }
    mEnv.Unset("XDG_DATA_DIRS");
    std::ifstream in(fs::path(VANTREL_TEST_DATA) / "spell/letter.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string fixture = text.str();
    while (!fixture.empty() && fixture.back() == '\n') fixture.pop_back();

    std::vector<std::string> asked;
    std::vector<bool> offered;
    auto answer = [&](const std::wstring& choose, ULong button) {
        mBackend.Then([&, choose, button] {
            cSpelling* d = cSpelling::Shown();
            ASSERT_NE(d, nullptr);
            asked.push_back(SpellingTest_Utf8(FieldText(SpellingWindow(), cSpelling::kWord)));
            if (!choose.empty()) {
                offered.push_back(ClickSuggestion(choose));
                EXPECT_EQ(FieldText(SpellingWindow(), cSpelling::kReplacement), choose)
                    << "the field shows the suggestion clicked";
            }
            Press(SpellingWindow(), button);
        });
    };
    answer(L"", cSpelling::kAdd);
    answer(L"every", cSpelling::kChange);
    answer(L"project", cSpelling::kChangeAll);
    answer(L"scheduled", cSpelling::kChange);
    cSpellMgr manager;
    ASSERT_TRUE(manager.SpellMgr_Lex_Open(cSpellMgr::kMainLex));
    cStr result;
    manager.SpellMgr_Check(cStr(fixture.c_str()), result, nullptr);
    std::string out;
    result.Str_Get_UTF8string(out);
    EXPECT_EQ(asked, (std::vector<std::string>{"Vantrel", "evry", "projct", "sheduled"}));
    EXPECT_EQ(offered, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(out,
              "Vantrel lists every task of the project and its scheduled finish; the project ends in June.");
    EXPECT_EQ(SpellingTest_UserWords(manager), (std::vector<std::string>{"Vantrel"}));
    EXPECT_EQ(cSpelling::Shown(), nullptr);
}

// Each button answers its action and ends the dialog; OK leaves the word, Cancel stops the check.
// A word without suggestions keeps itself as the replacement; one with suggestions offers the first.
TEST_F(SpellingTest, EachButtonAnswersItsAction) {
    UseTinyDictionary();
    cSpellMgr manager;
    const struct {
        ULong button;
        Long action;
    } cases[] = {{cSpelling::kIgnore, 3},          {cSpelling::kIgnoreAll, 4}, {cSpelling::kChangeAll, 2},
                 {cSpelling::kChange, 1},          {cSpelling::kAdd, 6},       {cDialogWindow::kOkButton, 3},
                 {cDialogWindow::kCancelButton, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::wstring field;
        mBackend.Then([&] {
            field = FieldText(SpellingWindow(), cSpelling::kReplacement);
            Press(SpellingWindow(), c.button);
        });
        std::wstring replacement = L"qqqqqqqqqqqq";
        EXPECT_EQ(cSpelling::Show(&manager, L"qqqqqqqqqqqq", replacement), c.action);
        EXPECT_EQ(field, L"qqqqqqqqqqqq") << "no suggestion: the word itself";
        EXPECT_EQ(replacement, L"qqqqqqqqqqqq");
    }
    std::wstring field, replacement = L"foz";
    mBackend.Then([&] {
        field = FieldText(SpellingWindow(), cSpelling::kReplacement);
        Press(SpellingWindow(), cSpelling::kChange);
    });
    EXPECT_EQ(cSpelling::Show(&manager, L"foz", replacement), 1);
    EXPECT_EQ(field, L"fox");
    EXPECT_EQ(replacement, L"fox");
    std::wstring untouched = L"x";
    EXPECT_EQ(cSpelling::Show(nullptr, L"foz", untouched), 3);
    EXPECT_EQ(untouched, L"x");
    TearDownTiny();
}

// The word list: a word typed into the last, empty row is added with a new empty row after it;
// an emptied row goes; the empty row stays. The boxes show the manager's options. Cancel leaves
// the manager as it was; OK gives it the options and words.
TEST_F(SpellingTest, OptionsEditTheWordsAndCancelLeavesThem) {
    UseTinyDictionary();
    cSpellMgr manager;
    cIB start;
    cStr gantt("Gantt");
    start.IB_Put_Str(0, &gantt);
    manager.SpellMgr_IBToUserLex(&start);
    manager.SpellMgr_SetOptions(true, false, false, false, true);
    struct {
        std::vector<std::wstring> atStart, afterAdd, afterClear, afterDeleteEmpty;
        std::vector<Long> boxes;
        bool hidden1008 = false;
    } seen;
    auto script = [&](ULong button) {
        mBackend.Then([&, button] {
            seen.atStart = OptionRows();
            seen.boxes.clear();
            for (ULong id = 1004; id <= 1009; ++id)
                seen.boxes.push_back(
                    dynamic_cast<VADIZ::cCheckBox*>(OptionsWindow().FindPaneByID(id))->GetControlValue());
            seen.hidden1008 = !OptionsWindow().FindPaneByID(1008)->IsVisible();
            EditRow(2, L"QwikStep");
            seen.afterAdd = OptionRows();
            EditRow(1, L"");
            seen.afterClear = OptionRows();
            DeleteRow(2);
            seen.afterDeleteEmpty = OptionRows();
            ClickBox(1004);
            ClickBox(1005);
            Press(OptionsWindow(), button);
        });
    };
    script(cDialogWindow::kCancelButton);
    cSpellingOptions::Show(&manager);
    EXPECT_EQ(seen.atStart, (std::vector<std::wstring>{L"Gantt", L""}));
    EXPECT_EQ(seen.afterAdd, (std::vector<std::wstring>{L"Gantt", L"QwikStep", L""}));
    EXPECT_EQ(seen.afterClear, (std::vector<std::wstring>{L"QwikStep", L""}));
    EXPECT_EQ(seen.afterDeleteEmpty, (std::vector<std::wstring>{L"QwikStep", L""}));
    // 1005 shows the first option, 1009 the fifth.
    EXPECT_EQ(seen.boxes, (std::vector<Long>{8, 2, 8, 8, 8, 2}));
    EXPECT_TRUE(seen.hidden1008);
    bool o[5];
    manager.SpellMgr_GetOptions(o[0], o[1], o[2], o[3], o[4]);
    EXPECT_EQ((std::vector<bool>{o[0], o[1], o[2], o[3], o[4]}),
              (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(SpellingTest_UserWords(manager), (std::vector<std::string>{"Gantt"}));

    script(cDialogWindow::kOkButton);
    cSpellingOptions::Show(&manager);
    manager.SpellMgr_GetOptions(o[0], o[1], o[2], o[3], o[4]);
    EXPECT_EQ((std::vector<bool>{o[0], o[1], o[2], o[3], o[4]}),
              (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(SpellingTest_UserWords(manager), (std::vector<std::string>{"QwikStep"}));
    TearDownTiny();
}

// From the menu the options make a manager of their own, which stores them as the dialog closes:
// a new manager reads them back. A store that refuses the record is told with an alert.
TEST_F(SpellingTest, OptionsFromTheMenuAreStoredAtOnce) {
    UseTinyDictionary();
    ASSERT_TRUE(ShellDialog_Built(eShellDialog::kSpellingOptions));
    mBackend.Then([&] {
        EditRow(1, L"Vantrel");
        ClickBox(1006);
        Press(OptionsWindow(), cDialogWindow::kOkButton);
    });
    EXPECT_TRUE(ShellDialogs().ShowSpellingOptions());
    {
        cSpellMgr reread;
        EXPECT_EQ(SpellingTest_UserWords(reread), (std::vector<std::string>{"Vantrel"}));
        bool o[5];
        reread.SpellMgr_GetOptions(o[0], o[1], o[2], o[3], o[4]);
        EXPECT_TRUE(o[1]);
    }
    EXPECT_TRUE(mPrompts.OkAlerts().empty());

    SpellingTest_FullStore full;
    AppDataStoreHost_Set(&full);
    mBackend.Then([&] {
        EditRow(1, L"Gantt");
        Press(OptionsWindow(), cDialogWindow::kOkButton);
    });
    EXPECT_TRUE(ShellDialogs().ShowSpellingOptions());
    EXPECT_EQ(mPrompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{683, 3}}));
    AppDataStoreHost_Set(&mStore);
    TearDownTiny();
}
