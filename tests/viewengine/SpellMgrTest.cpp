/*
 * Runs the spelling manager on short texts against a tiny dictionary and compares the corrected
 * text, the words questioned, the alerts and the stored record. The fixture points the environment
 * at a temporary home, installs the dictionary there and registers an in-memory store; a scripted
 * dialog then receives each questioned word and answers from a queue. Environment, dialog host,
 * store host, file infos and the missing-dictionary flag are shared by the whole process, so they
 * are set before a manager is built and the hosts are cleared afterwards. Tests about lasting
 * state build a second manager and look at what it still knows.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FixedLayout.h"
#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/appdata/IAppDataStore.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "storage/file/cFileInfo.h"
#include "support/ByteImage.h"
#include "support/ScheduleDB.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "viewengine/spell/ISpellingDialogHost.h"
#include "viewengine/spell/SpellKit.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace fs = std::filesystem;

namespace {

// Goes through cStr to UTF-8, so that expectations can be written as ordinary narrow literals.
std::string Narrow(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return Utf8(s);
}

// The Spelling dialog as a test scripts it: each answer is an action and, when not empty, the
// replacement typed; with no answer left the word is ignored once.
class cScriptedSpelling : public ISpellingDialogHost {
public:
    // The actions scripted in these tests are 1 to replace this occurrence, 2 to replace every
    // time, 4 to ignore every time, 6 to add the word and 8 to stop; 3, the fallback, ignores
    // once.
    struct Answer {
        Long action;
        std::string replacement;
    };
    std::deque<Answer> answers;
    // asked and offered grow together, one entry per question, so equal indexes belong to the same
    // question.
    std::vector<std::string> asked;
    std::vector<std::string> offered;

    // The host is a single slot: the constructor takes it over and the destructor empties it
    // instead of restoring an earlier host. Two of these must therefore not be alive at the same
    // time.
    cScriptedSpelling() { SpellingDialogHost_Set(this); }
    ~cScriptedSpelling() override { SpellingDialogHost_Set(nullptr); }

    // On entry replacement holds the kit's own suggestion, which is why it is recorded before an
    // answer can overwrite it.
    Long Spelling_Show(cSpellMgr*, std::wstring& word, std::wstring& replacement) override {
        asked.push_back(Narrow(word));
        offered.push_back(Narrow(replacement));
        if (answers.empty()) return 3;
        Answer a = answers.front();
        answers.pop_front();
        // An empty replacement leaves the suggestion standing, so {1, ""} accepts it: for "teh"
        // the text then gets "the".
        if (!a.replacement.empty()) {
            cStr r(a.replacement.c_str());
            r.Str_Get(replacement);
        }
        return a.action;
    }
};

// Callbacks that record where each problem lies and each text reported.
class cRecordingCallbacks : public cSpellMgr::SpellcheckProblemCallbacks {
public:
    // Pairs of position and length, counted in the text as it stands when the problem is found,
    // with earlier corrections already in it.
    std::vector<std::pair<Long, Long>> problems;
    std::vector<std::string> texts;
    void setupProblemFound(Long position, Long length) override { problems.emplace_back(position, length); }
    void resolveProblemFound(const cStr& text) override { texts.push_back(Utf8(text)); }
};

// A private home whose per-user data folder holds the tiny dictionary as en_US, an empty
// system dictionary folder, an in-memory application-data store, scripted alerts and dialog.
class SpellMgrTest : public testing::Test {
protected:
    // The order matters: the variables and folders come first, then the file infos, so that the
    // folder read from slot 8 lies in the private home and not in that of whoever runs the tests.
    void SetUp() override {
        mEnv.Set("HOME", mHome.str());
        mEnv.Set("XDG_CONFIG_HOME", mHome / "config");
        mEnv.Set("XDG_DATA_DIRS", mHome / "system");
        mEnv.Set("VANTREL_DATA_DIR", mHome / "shared");
        // A value inherited from the shell would win over the dictionary the fixture installs.
        mEnv.Unset(cSpellMgr::kDictionaryVariable);
        fs::create_directories(mHome / "config");
        fs::create_directories(mHome / "system/hunspell");
        fs::create_directories(mHome / "shared");
        cFileInfo::FileInfo_Build_All_FileInfos();
        // A fatal failure here keeps the test body from running, and the pointer is dereferenced
        // just below.
        ASSERT_NE(cFileInfo::wFileInfos[8], nullptr);
        cStr path;
        cFileInfo::wFileInfos[8]->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        mUserFolder = Utf8(path);
        InstallDictionary(mUserFolder);
        AppDataStoreHost_Set(&mStore);
        // The flag is static and outlives managers; without the reset, an alert shown in one test
        // would silence the one another test expects.
        cSpellMgr::SpellMgr_Reset_Missing_Alert();
    }
    // Runs before the fixture's members are destroyed, so the host lets go of mStore while it
    // still exists.
    void TearDown() override {
        AppDataStoreHost_Set(nullptr);
        cFileInfo::FileInfo_Dispose_All_FileInfos();
    }

    // Copies the same tiny word list under whatever base name is given; overwriting lets a test
    // install it again over an existing copy.
    static void InstallDictionary(const fs::path& folder, const std::string& name = "en_US") {
        fs::create_directories(folder);
        fs::copy_file(fs::path(VANTREL_TEST_DATA) / "spell/tiny.aff", folder / (name + ".aff"),
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(VANTREL_TEST_DATA) / "spell/tiny.dic", folder / (name + ".dic"),
                      fs::copy_options::overwrite_existing);
    }
    // Touches the per-user folder alone, so a dictionary placed in the system folder can then be
    // found.
    void RemoveUserDictionary() {
        fs::remove(fs::path(mUserFolder) / "en_US.aff");
        fs::remove(fs::path(mUserFolder) / "en_US.dic");
    }

    // The text after one check, and whether the check said it changed.
    static std::string Check(cSpellMgr& m, const char* text, bool* changed = nullptr,
                             cSpellMgr::SpellcheckProblemCallbacks* callbacks = nullptr) {
        cStr in(text), out;
        const bool c = m.SpellMgr_Check(in, out, callbacks);
        if (changed) *changed = c;
        return Utf8(out);
    }

    // Reads the raw bytes under the same folder, type and ID that PutRecord writes to, which lets
    // a test compare or plant a record without going through a manager.
    std::vector<char> Record() const {
        return mStore.Record(cSpellMgr::kRecordFolder, cSpellMgr::kRecordType, cSpellMgr::kRecordID);
    }
    void PutRecord(const std::vector<char>& bytes) {
        mStore.WriteAppData(cSpellMgr::kRecordFolder, cSpellMgr::kRecordType, cSpellMgr::kRecordID,
                            bytes.data(), 0, Long(bytes.size()));
    }

    // Members are destroyed in reverse order: the dialog leaves its host slot first, and the
    // temporary folder goes last, after everything that refers to it.
    testsupport::TempDir mHome{"vantrel-spell"};
    testsupport::EnvScope mEnv;
    std::string mUserFolder;
    cMemAppDataStore mStore;
    ScriptedPrompts mPrompts;
    cScriptedSpelling mDialog;
};

// The returned store carries a reference that the caller owns; adopting it releases it on return.
// A null store gives an empty list.
std::vector<std::string> UserWords(const cSpellMgr& m) {
    std::vector<std::string> words;
    auto store = ZOV::RetainPointer<cIB>::Adopt(m.SpellMgr_UserLexToIB());
    if (!store) return words;
    // Blocks are numbered from 1, and the last one equals the count.
    for (Long i = 1; i <= store->IB_Num_Blks(); ++i) {
        cStr w;
        store->IB_Cpy_Str(i, &w);
        words.push_back(Utf8(w));
    }
    return words;
}

// The setting names the main dictionary by its base name: the variable wins over the file, a
// name that could lead out of the dictionary folders is not used (the program's own dictionary
// is), and a named dictionary that is not there gives the missing-dictionary alert once. The
// word rules follow the dictionary's language.
TEST_F(SpellMgrTest, TheDictionarySettingNamesTheMainDictionary) {
    // Known only to the fixture dictionary: "zebra"; to the one outside the folders: "okapi".
    InstallDictionary(mUserFolder, "xx_TEST");
    // The first line of a .dic file is just an approximate word count, so a word can be appended
    // without changing it.
    std::ofstream(fs::path(mUserFolder) / "xx_TEST.dic", std::ios::app) << "zebra\n";
    fs::create_directories(mHome / "outside");
    InstallDictionary(mHome / "outside", "x");
    std::ofstream(mHome / "outside/x.dic", std::ios::app) << "okapi\n";
    const fs::path settings = mHome / "config/vantrel-schedule";
    fs::create_directories(settings);
    // The questioned words show which dictionary was read: en_US knows neither extra word, xx_TEST
    // accepts "zebra", and the outside one would accept "okapi" and leave just "zebra" in the
    // list. The rows also cover a newline after the name in the file, a variable that beats the
    // file, and an empty variable, which counts as unset so that the file decides.
    struct Case {
        const char* file;
        const char* variable;
        std::vector<std::string> asked;
        const char* locale;
        bool alert;
    } cases[] = {
        {nullptr, nullptr, {"zebra", "okapi"}, "en_US", false},
        {"xx_TEST\n", nullptr, {"okapi"}, "xx_TEST", false},
        {"nope", "xx_TEST", {"okapi"}, "xx_TEST", false},
        {"xx_TEST", "", {"okapi"}, "xx_TEST", false},
        {"../outside/x", nullptr, {"zebra", "okapi"}, "en_US", false},
        {nullptr, "../outside/x", {"zebra", "okapi"}, "en_US", false},
        {nullptr, "a/b", {"zebra", "okapi"}, "en_US", false},
        {nullptr, "..", {"zebra", "okapi"}, "en_US", false},
        {nullptr, ".", {"zebra", "okapi"}, "en_US", false},
        // Without a dictionary nothing is questioned.
        {nullptr, "fr_FR", {}, "fr_FR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.file ? c.file : "-") << " / " << (c.variable ? c.variable : "-"));
        // A file left by the previous row would still name a dictionary; removing one that is not
        // there is no error.
        fs::remove(settings / "spelling-dictionary");
        if (c.file) std::ofstream(settings / "spelling-dictionary") << c.file;
        if (c.variable)
            mEnv.Set(cSpellMgr::kDictionaryVariable, c.variable);
        else
            mEnv.Unset(cSpellMgr::kDictionaryVariable);
        cSpellMgr::SpellMgr_Reset_Missing_Alert();
        mPrompts.shown.clear();
        mDialog.asked.clear();
        // Both managers follow a single reset, and the second is merely built. Had each manager
        // its own memory of the alert, a missing dictionary could be reported twice.
        for (int run = 0; run < 2; ++run) {
            cSpellMgr m;
            if (run == 0) {
                Check(m, "quick zebra okapi");
                EXPECT_EQ(mDialog.asked, c.asked);
                // The locale comes from the chosen name and not from a file found: the last row
                // expects fr_FR although no such dictionary exists.
                EXPECT_EQ(m.SpellMgr_Word_Locale(), c.locale);
            }
        }
        EXPECT_EQ(mPrompts.OkAlerts().size(), c.alert ? 1u : 0u) << "once for the two managers";
    }
}

// What the kit does by itself with a word that every dialog answer ignores.
TEST_F(SpellMgrTest, ChecksBlocksWordByWord) {
    // With no answers queued, the dialog changes nothing, so a changed text is the kit's own
    // doing. That happens in one row: the second of two adjacent equal words is dropped without a
    // question, while "the dog, the dog" repeats nothing side by side and stays.
    struct Case {
        const char* text;
        const char* result;
        bool changed;
        std::vector<std::string> asked;
    } cases[] = {
        {"the quick brown fox", "the quick brown fox", false, {}},
        {"The quick fox", "The quick fox", false, {}},
        {"", "", false, {}},
        {"the foxx jumps ovr", "the foxx jumps ovr", false, {"foxx", "ovr"}},
        {"the the lazy dog", "the lazy dog", true, {}},
        {"the dog, the dog", "the dog, the dog", false, {}},
        {"NASA plan 2026 A4", "NASA plan 2026 A4", false, {"NASA", "A4"}},
        {"quick-start", "quick-start", false, {}},
    };
    cSpellMgr m;
    ASSERT_TRUE(m.SpellMgr_Lex_Open(cSpellMgr::kMainLex));
    // Having the main dictionary does not make the second lexicon available; opening it reports
    // false.
    EXPECT_FALSE(m.SpellMgr_Lex_Open(cSpellMgr::kSecondLex));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        mDialog.asked.clear();
        // Starts as the opposite of what most rows expect, so a false result has to come from the
        // check.
        bool changed = true;
        EXPECT_EQ(Check(m, c.text, &changed), c.result);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(mDialog.asked, c.asked);
    }
}

TEST_F(SpellMgrTest, ReplacingAWordChecksTheReplacementAndReportsEachStep) {
    cSpellMgr m;
    // The first answer takes the suggestion, giving "the lasy dog". The second puts in "lazzy",
    // which is unknown as well and is questioned at once; the third turns it into "lazy", which
    // the dictionary knows.
    mDialog.answers = {{1, ""}, {1, "lazzy"}, {1, "lazy"}};
    cRecordingCallbacks cb;
    bool changed = false;
    EXPECT_EQ(Check(m, "teh lasy dog", &changed, &cb), "the lazy dog");
    EXPECT_TRUE(changed);
    EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"teh", "lasy", "lazzy"}));
    // The kit offers its first suggestion as the replacement.
    EXPECT_EQ(mDialog.offered.front(), "the");
    // "lasy" and its replacement "lazzy" both start at 4, with lengths 4 and 5: the check returns
    // to the start of the word it has just replaced.
    EXPECT_EQ(cb.problems, (std::vector<std::pair<Long, Long>>{{0, 3}, {4, 4}, {4, 5}}));
    EXPECT_EQ(cb.texts, (std::vector<std::string>{"the lasy dog", "the lazzy dog", "the lazy dog"}));
}

// Replace every time lasts for the manager: later occurrences, in the same text and the next
// ones, change without a question; a new manager asks again.
TEST_F(SpellMgrTest, ReplaceEveryTimeAndIgnoreEveryTimeLastForTheCommand) {
    {
        cSpellMgr m;
        mDialog.answers = {{2, "the"}, {4, ""}};
        EXPECT_EQ(Check(m, "teh dog teh foxx"), "the dog the foxx");
        // The rule for "teh" is case-sensitive: "Teh" is questioned again and, with the answers
        // used up, ignored once, while the last "teh" changes silently.
        EXPECT_EQ(Check(m, "Teh foxx teh"), "Teh foxx the");
        EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"teh", "foxx", "Teh"}));
    }
    mDialog.asked.clear();
    cSpellMgr next;
    EXPECT_EQ(Check(next, "teh foxx"), "teh foxx");
    EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"teh", "foxx"}));
    // Neither decision was saved as a user word.
    EXPECT_TRUE(UserWords(next).empty());
}

TEST_F(SpellMgrTest, AddedWordsAreAcceptedInLaterCommands) {
    {
        cSpellMgr m;
        mDialog.answers = {{6, ""}};
        // The second "foxx" in the same text passes already, so the added word counts from the
        // moment it is added.
        EXPECT_EQ(Check(m, "foxx dog foxx"), "foxx dog foxx");
        EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"foxx"}));
    }
    mDialog.asked.clear();
    cSpellMgr next;
    EXPECT_EQ(UserWords(next), (std::vector<std::string>{"foxx"}));
    // A user word stored in lower case also covers its capitalised form, unlike the replace rule
    // in the test before.
    EXPECT_EQ(Check(next, "Foxx dog foxx"), "Foxx dog foxx");
    EXPECT_TRUE(mDialog.asked.empty());
}

TEST_F(SpellMgrTest, StoppingKeepsTheCorrectionsAndSkipsTheFinishedAlert) {
    {
        cSpellMgr m;
        mDialog.answers = {{8, ""}};
        bool changed = false;
        // Stopped at its first word, the check hands back the text as it was and still returns
        // true, so this result alone does not prove that a correction was made.
        EXPECT_EQ(Check(m, "teh quik dog", &changed), "teh quik dog");
        EXPECT_TRUE(changed);
        EXPECT_TRUE(m.SpellMgr_Stopped());
        m.finishSpellcheck();
        EXPECT_TRUE(mPrompts.shown.empty());
    }
    cSpellMgr m;
    mDialog.answers = {{1, "the"}, {8, ""}};
    // "teh" was corrected before the stop at "quik"; the second "teh" lies after it and is left as
    // typed.
    EXPECT_EQ(Check(m, "teh quik teh"), "the quik teh");
    EXPECT_TRUE(m.SpellMgr_Stopped());
    // The next text starts a new check.
    EXPECT_EQ(Check(m, "the dog"), "the dog");
    EXPECT_FALSE(m.SpellMgr_Stopped());
    m.finishSpellcheck();
    // One entry for the whole test: the stopped manager added none, and this one reports its
    // finish because the later check had cleared the stopped state.
    EXPECT_EQ(mPrompts.shown, (std::vector<std::string>{"ok 683/2"}));
}

// Replacements that would never end: the word by itself, and two words changed into each
// other every time.
TEST_F(SpellMgrTest, ReplacementsThatWouldLoopEnd) {
    cSpellMgr m;
    // Replacing the word by itself leaves it unknown; it is asked about once, and the text counts
    // as unchanged.
    mDialog.answers = {{1, "zzqx"}};
    bool changed = true;
    EXPECT_EQ(Check(m, "zzqx dog", &changed), "zzqx dog");
    EXPECT_FALSE(changed);
    EXPECT_EQ(mDialog.asked.size(), 1u);

    mDialog.asked.clear();
    // The two answers set up "teh" to "hte" and "hte" to "teh". Both rules are known after two
    // questions, and the check has to end by itself, here with "hte" in the text.
    mDialog.answers = {{2, "hte"}, {2, "teh"}};
    EXPECT_EQ(Check(m, "teh dog"), "hte dog");
    EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"teh", "hte"}));
}

// Each manager option reaches its kit option: the word of the case is questioned (or, for
// the doubled word, removed) exactly when its option leaves it checked.
TEST_F(SpellMgrTest, OptionsReachTheirKitOptions) {
    // option is a zero-based index into the argument list of SpellMgr_SetOptions; the trace prints
    // it plus one, as the options are numbered from 1 elsewhere.
    struct Case {
        int option;
        const char* text;
        bool checkedWhenOn;
    } cases[] = {
        {0, "the iFox", false},
        {1, "the dog2", false},
        {2, "the FOXX", false},
        {3, "the dog dog", false},
        {4, "the http://foxx.dog", false},
    };
    cSpellMgr m;
    for (const Case& c : cases)
        for (bool on : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.text << " option " << c.option + 1 << (on ? " on" : " off"));
            // The address option is on unless its own row switches it, and the other four are off,
            // so a row varies a single option.
            bool o[5] = {false, false, false, false, true};
            o[c.option] = on;
            m.SpellMgr_SetOptions(o[0], o[1], o[2], o[3], o[4]);
            bool back[5];
            m.SpellMgr_GetOptions(back[0], back[1], back[2], back[3], back[4]);
            for (int k = 0; k < 5; ++k) EXPECT_EQ(back[k], o[k]);
            mDialog.asked.clear();
            const std::string out = Check(m, c.text);
            // A questioned word shows up in the dialog, but a doubled word is removed without a
            // question and shows up just as a changed text; either counts as checked.
            const bool checked = !mDialog.asked.empty() || out != c.text;
            // The address option skips addresses when on; the others skip their words when on.
            EXPECT_EQ(checked, c.option == 4 ? !on : on == c.checkedWhenOn);
        }
}

TEST_F(SpellMgrTest, SuggestionsAreCutToEight) {
    cSpellMgr m;
    // The leftover entry proves that the list is replaced, not appended to: "schedule" has to come
    // first, and an empty word has to leave the list empty.
    std::vector<std::wstring> s{L"left over"};
    m.SpellMgr_GetSuggestions(L"shedule", &s);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(Narrow(s.front()), "schedule");
    // A single letter may match many words or none, so the upper limit is all that is tested.
    m.SpellMgr_GetSuggestions(L"o", &s);
    EXPECT_LE(s.size(), 8u);
    m.SpellMgr_GetSuggestions(L"", &s);
    EXPECT_TRUE(s.empty());
}

// Record (8, 1, 2400) as written: machine type, version 1, the ignored flag, options 1, 2, 3,
// then 5 and 4, the count and the words.
TEST_F(SpellMgrTest, TheRecordIsWrittenWholeAndReadBack) {
    {
        cSpellMgr m;
        m.SpellMgr_SetOptions(true, false, true, false, true);
        auto store = ZOV::RetainPointer<cIB>::Adopt(new cIB);
        // The empty word in the middle is dropped on the way in; the count written below is
        // therefore 2, not 3.
        for (const char16_t* w : {u"Gantt", u"", u"Vantrel"}) {
            cStr s(w);
            store->IB_Put_Str(0, &s);
        }
        m.SpellMgr_IBToUserLex(store.get());
        EXPECT_EQ(UserWords(m), (std::vector<std::string>{"Gantt", "Vantrel"}));
    }
    ImageBytes expected(false);
    // Traced from the options set above: machine type 2, version 1, the flag, then 1, 0, 1 for
    // options 1 to 3, then 1 for option 5 and 0 for option 4. As the last two differ, swapping
    // them would fail the comparison.
    expected.u8(2).i16(1).u8(1).u8(1).u8(0).u8(1).u8(1).u8(0).i32(2);
    StoredStr(expected, u"Gantt");
    StoredStr(expected, u"Vantrel");
    EXPECT_EQ(Record(), expected.bytes());

    // Built after the first manager is gone, so its options and words come from the stored bytes.
    cSpellMgr back;
    bool o[5];
    back.SpellMgr_GetOptions(o[0], o[1], o[2], o[3], o[4]);
    EXPECT_TRUE(o[0] && !o[1] && o[2] && !o[3] && o[4]);
    EXPECT_EQ(back.SpellMgr_Stored_Version(), 1);
    EXPECT_EQ(UserWords(back), (std::vector<std::string>{"Gantt", "Vantrel"}));
}

TEST_F(SpellMgrTest, ReadsRecordsOfEitherByteOrderAndVersion) {
    // A version 0 record ends its options after the third, and options 4 and 5 are then read as
    // true. The little-endian row gives them different values, which catches a reader that takes
    // them in numeric order.
    struct Case {
        const char* name;
        bool big;
        int version;
        bool o4, o5;
    } cases[] = {
        {"big-endian version 1", true, 1, false, false},
        {"little-endian version 1", false, 1, false, true},
        {"big-endian version 0", true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image(c.big);
        // The first byte names the byte order of the rest, 0 for big-endian and 2 for
        // little-endian, so it has to agree with the order the image is built in.
        image.u8(c.big ? 0 : 2).i16(c.version).u8(1).u8(0).u8(1).u8(0);
        if (c.version >= 1) image.u8(c.o5).u8(c.o4);
        image.i32(2);
        StoredStr(image, u"foxx");
        // A word outside ASCII shows that the stored text is decoded as characters and comes back
        // as correct UTF-8.
        StoredStr(image, u"Ünïcode");
        PutRecord(image.bytes());
        cSpellMgr m;
        bool o[5];
        m.SpellMgr_GetOptions(o[0], o[1], o[2], o[3], o[4]);
        EXPECT_TRUE(!o[0] && o[1] && !o[2]);
        EXPECT_EQ(o[3], c.o4);
        EXPECT_EQ(o[4], c.o5);
        EXPECT_EQ(m.SpellMgr_Stored_Version(), c.version);
        EXPECT_EQ(UserWords(m), (std::vector<std::string>{"foxx", "Ünïcode"}));
    }
}

TEST_F(SpellMgrTest, DamagedOrMissingRecordsLeaveTheDefaults) {
    // The rows break the record at different depths: nothing at all, an unknown first byte, an end
    // after option 1, and complete options followed by a huge count with no words behind it. That
    // count must neither invent words nor be trusted as a size.
    struct Case {
        const char* name;
        std::vector<char> bytes;
        size_t words;
    } cases[] = {
        {"empty", {}, 0},
        {"unknown machine type", ImageBytes(false).u8(9).i16(1).bytes(), 0},
        {"cut in the options", ImageBytes(false).u8(2).i16(1).u8(1).u8(1).bytes(), 0},
        {"count beyond the words",
         ImageBytes(false).u8(2).i16(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).i32(0x7FFFFFFF).bytes(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutRecord(c.bytes);
        cSpellMgr m;
        EXPECT_EQ(UserWords(m).size(), c.words);
    }
    // Without a record every option is false.
    mStore = cMemAppDataStore();
    // The store was emptied by assignment, so it kept its address and the registered host pointer
    // still reaches it.
    cSpellMgr m;
    bool o[5];
    m.SpellMgr_GetOptions(o[0], o[1], o[2], o[3], o[4]);
    for (bool b : o) EXPECT_FALSE(b);
    // A version 0 record also reports 0; what differs is options 4 and 5, which are false here and
    // true after reading such a record.
    EXPECT_EQ(m.SpellMgr_Stored_Version(), 0);
}

TEST_F(SpellMgrTest, AMissingDictionaryIsToldOncePerRun) {
    RemoveUserDictionary();
    {
        cSpellMgr m;
        // The user's word list opens on its own and does not depend on the main dictionary.
        EXPECT_FALSE(m.SpellMgr_Lex_Open(cSpellMgr::kMainLex));
        EXPECT_TRUE(m.SpellMgr_Lex_Open(cSpellMgr::kUserLex));
        // Nothing can be judged without a dictionary; the word lists still apply.
        mDialog.answers = {};
        // "teh" passes unquestioned, yet the doubled word is still removed, since that rule
        // compares neighbours and needs no dictionary.
        EXPECT_EQ(Check(m, "teh teh dog"), "teh dog");
        EXPECT_TRUE(mDialog.asked.empty());
    }
    // A second manager over the same missing dictionary must add no alert to the one already
    // shown.
    cSpellMgr again;
    EXPECT_EQ(mPrompts.shown, (std::vector<std::string>{"ok 683/1"}));
    EXPECT_TRUE(cSpellMgr::SpellMgr_Missing_Alert_Shown());
}

// The user's folder comes first; the system's dictionary folders are asked last.
TEST_F(SpellMgrTest, DictionariesAreFoundInTheirFolderOrder) {
    // This dictionary knows "foxx" and nothing else, the reverse of the tiny one, so the
    // questioned word tells which of the two was used.
    std::ofstream(mHome / "system/hunspell/en_US.aff") << "SET UTF-8\n";
    std::ofstream(mHome / "system/hunspell/en_US.dic") << "1\nfoxx\n";
    {
        cSpellMgr m;
        EXPECT_EQ(Check(m, "foxx"), "foxx");
        // "foxx" is questioned although the system dictionary lists it: the first folder that has
        // the dictionary decides, and the two are not merged.
        EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"foxx"}));
    }
    RemoveUserDictionary();
    mDialog.asked.clear();
    // A new manager has to look the dictionary up again. Now "foxx" passes, "dog" is unknown, and
    // no alert appears because a dictionary was found.
    cSpellMgr m;
    EXPECT_EQ(Check(m, "foxx dog"), "foxx dog");
    EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"dog"}));
    EXPECT_TRUE(mPrompts.shown.empty());
}

// Unset and empty give the same two default folders. In a given list the order is kept, a trailing
// slash is not doubled, and relative or empty entries are skipped: four entries yield two folders.
TEST(SpellKitFolders, SystemFoldersFollowXdgDataDirs) {
    struct Case {
        const char* value;
        std::vector<std::string> folders;
    } cases[] = {
        {nullptr, {"/usr/local/share/hunspell", "/usr/share/hunspell"}},
        {"", {"/usr/local/share/hunspell", "/usr/share/hunspell"}},
        {"/opt/data/:relative::/srv", {"/opt/data/hunspell", "/srv/hunspell"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        testsupport::EnvScope env;
        if (c.value)
            env.Set("XDG_DATA_DIRS", c.value);
        else
            env.Unset("XDG_DATA_DIRS");
        EXPECT_EQ(SpellKit::SystemDictionaryFolders(), c.folders);
    }
}

// The report core's two forms of the check.
TEST_F(SpellMgrTest, ServesTheSummariesAndTheHeadersAndFooters) {
    // Collects what the summary form reports, to be compared with the positions and texts expected
    // below.
    struct cLabel : ISpellCallbacks {
        std::vector<std::pair<Long, Long>> problems;
        std::vector<std::string> replaced;
        void Spell_Problem(Long start, Long length) override { problems.emplace_back(start, length); }
        void Spell_Replace(const cStr& corrected) override { replaced.push_back(Utf8(corrected)); }
    } label;
    cSpellMgr m;
    ISpellMgr& summaries = m;
    mDialog.answers = {{1, "the"}, {8, ""}};
    cStr text("teh dog foxx"), result;
    // Called through this interface, false means that the check was stopped, not that the text
    // stayed the same: the result does hold a correction.
    EXPECT_FALSE(summaries.SpellMgr_Check(text, result, &label));
    EXPECT_EQ(Utf8(result), "the dog foxx");
    EXPECT_EQ(label.problems, (std::vector<std::pair<Long, Long>>{{0, 3}, {8, 4}}));
    // The text is reported twice, once for the correction at 0 and once more when the check stops
    // at "foxx", position 8.
    EXPECT_EQ(label.replaced, (std::vector<std::string>{"the dog foxx", "the dog foxx"}));

    ISpellChecker& headers = m;
    cStr cell("teh fox");
    // No answers are left, so "teh" is ignored. The stop from the previous check must not leak
    // into this one, although the manager is the same.
    headers.SpellMgr_Check(cell, result);
    EXPECT_EQ(Utf8(result), "teh fox");
    EXPECT_FALSE(headers.SpellMgr_Stopped());
    cStr plain("the fox");
    // True for a check that reached its end, even with nothing to correct; the callbacks may be
    // null.
    EXPECT_TRUE(summaries.SpellMgr_Check(plain, result, nullptr));
}

TEST_F(SpellMgrTest, RecordValuesAreCheckedInTextFieldsOnly) {
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    // The order fixes the numbers: "Activities" comes fourth, and the calls below address it as
    // file 4.
    for (const char* n : {"Bars", "Text blocks", "Pictures", "Activities"}) {
        cStr name(n);
        doc->DB_Add_New_File(0, &name, false, false);
    }
    ASSERT_NE(AddFld(doc.get(), 4, 2, FldTyp_Txt, "Activity name"), nullptr);
    ASSERT_NE(AddFld(doc.get(), 4, 3, FldTyp_Int, "Priority"), nullptr);
    const UInt record = NewRec(doc.get(), 4);
    PutText(doc.get(), 4, 2, record, u"teh dog");
    doc->DB_Set_Int(4, 3, record, 12);

    cSpellMgr m;
    cRecordingCallbacks cb;
    mDialog.answers = {{1, "the"}};
    // These callbacks merely record, so the correction is reported but the record keeps "teh dog".
    EXPECT_TRUE(m.VRLSpell_Check_Rec(*doc, 4, 2, record, &cb));
    EXPECT_EQ(cb.texts, (std::vector<std::string>{"the dog"}));
    // The number field and a field the file does not have count as checked, unasked.
    EXPECT_TRUE(m.VRLSpell_Check_Rec(*doc, 4, 3, record, &cb));
    // Field 40 was not added to the file; such a request ends as finished instead of failing.
    EXPECT_TRUE(m.VRLSpell_Check_Rec(*doc, 4, 40, record, &cb));
    EXPECT_EQ(mDialog.asked, (std::vector<std::string>{"teh"}));

    // The record's own callbacks enter the correction into the record.
    cRecordingViewHost host;
    auto view = ZOV::RetainPointer<cRecordingView>::Adopt(new cRecordingView(host));
    auto report = ZOV::RetainPointer<cSchedSRpt>::Adopt(new cSchedSRpt);
    cSpellMgr::DBSpellcheckProblemCallbacks entered(*doc, *report, *view, 4, 2, record);
    // The record still holds the misspelling and the earlier answer was for one occurrence, so the
    // same word is asked again and needs a new answer.
    mDialog.answers = {{1, "the"}};
    EXPECT_TRUE(m.VRLSpell_Check_Rec(*doc, 4, 2, record, &entered));
    EXPECT_EQ(GetText(doc.get(), 4, 2, record), u"the dog");
}

// A schedule report that counts the rows entered through it.
class cCountingReport : public cSchedSRpt {
public:
    // Counted before the base version runs, which still handles the row as an ordinary report
    // would.
    int updates = 0;
    void updateReport(cLRBf* row) override {
        ++updates;
        cSchedSRpt::updateReport(row);
    }
};

// A correction shows in the view's open cell editor and is entered through the view's report.
TEST_F(SpellMgrTest, ACorrectionShowsInTheOpenEditorAndIsEnteredThroughTheReport) {
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    for (const char* n : {"Bars", "Text blocks", "Pictures", "Activities"}) {
        cStr name(n);
        doc->DB_Add_New_File(0, &name, false, false);
    }
    ASSERT_NE(AddFld(doc.get(), 4, 2, FldTyp_Txt, "Activity name"), nullptr);
    const UInt record = NewRec(doc.get(), 4);
    PutText(doc.get(), 4, 2, record, u"teh dog");

    cRecordingViewHost host;
    auto view = ZOV::RetainPointer<cRecordingView>::Adopt(new cRecordingView(host));
    cFixedLayout layout;
    rEInfo metrics;
    metrics.lineHeight = 12;
    metrics.baseline = 10;
    metrics.maxChars = 32000;
    rTInfo attrs;
    // The editor starts with the same text as the record, as if the user had the cell open, and
    // both must end up corrected.
    cStr typed("teh dog");
    auto editor = ZOV::RetainPointer<cTE>::Adopt(
        new cTE(layout, view.get(), attrs, metrics, Rect{0, 0, 14, 100}, Rect{0, 0, 200, 200}, &typed, 0, 0));
    view->setUtilTE(editor.get());
    auto report = ZOV::RetainPointer<cCountingReport>::Adopt(new cCountingReport);

    cSpellMgr m;
    cSpellMgr::DBSpellcheckProblemCallbacks entered(*doc, *report, *view, 4, 2, record);
    mDialog.answers = {{1, "the"}};
    EXPECT_TRUE(m.VRLSpell_Check_Rec(*doc, 4, 2, record, &entered));
    EXPECT_EQ(GetText(doc.get(), 4, 2, record), u"the dog");
    cStr shown;
    editor->TE_Cpy_String(shown);
    EXPECT_EQ(Utf8(shown), "the dog");
    // Values no real selection has, so a call that leaves them untouched would be noticed.
    Int start = -1, end = -1;
    editor->TE_Get_Sel(&start, &end);
    EXPECT_EQ(start, 0);
    // "the dog" has seven characters: the corrected text is selected as a whole.
    EXPECT_EQ(end, 7);
    // One correction means one row entered through the report; a second pass would count 2.
    EXPECT_EQ(report->updates, 1);
    // The editor was declared after the view and is released first, so the view has to drop it
    // before that.
    view->setUtilTE(nullptr);
}

// Against the system's English dictionary, when it is installed.
TEST(SpellMgrSystemDictionary, ChecksEnglish) {
    // Both files are needed, and the test is skipped on machines that lack either.
    const fs::path dic = "/usr/share/hunspell/en_US.dic";
    if (!fs::exists(dic) || !fs::exists("/usr/share/hunspell/en_US.aff"))
        GTEST_SKIP() << "hunspell-en-us is not installed: " << dic << " is missing";
    // This test stands outside the fixture and repeats the parts of its setup that it needs,
    // without copying a dictionary into the new home.
    testsupport::TempDir home("vantrel-spell-en");
    testsupport::EnvScope env;
    env.Set("HOME", home.str());
    env.Set("XDG_CONFIG_HOME", home / "config");
    // With this value the dictionary folder becomes /usr/share/hunspell, the place tested for
    // above.
    env.Set("XDG_DATA_DIRS", "/usr/share");
    env.Set("VANTREL_DATA_DIR", home / "shared");
    fs::create_directories(home / "config");
    fs::create_directories(home / "shared");
    cFileInfo::FileInfo_Build_All_FileInfos();
    cMemAppDataStore store;
    AppDataStoreHost_Set(&store);
    {
        // The inner block ends the manager and the dialog before the store host is cleared and the
        // file infos are disposed of.
        cScriptedSpelling dialog;
        dialog.answers = {{1, ""}};
        cSpellMgr m;
        ASSERT_TRUE(m.SpellMgr_Lex_Open(cSpellMgr::kMainLex));
        // The apostrophes in "doesn't" and "Monday's" and the final full stop must raise no
        // question; "projcet" is the one word asked about, and the empty answer accepts the kit's
        // first suggestion.
        cStr in("The projcet doesn't start until Monday's review."), out;
        EXPECT_TRUE(m.SpellMgr_Check(in, out, nullptr));
        EXPECT_EQ(Utf8(out), "The project doesn't start until Monday's review.");
        EXPECT_EQ(dialog.asked, (std::vector<std::string>{"projcet"}));
        std::vector<std::wstring> s;
        m.SpellMgr_GetSuggestions(L"scheduel", &s);
        ASSERT_FALSE(s.empty());
        EXPECT_LE(s.size(), 8u);
        EXPECT_EQ(Narrow(s.front()), "schedule");
    }
    AppDataStoreHost_Set(nullptr);
    cFileInfo::FileInfo_Dispose_All_FileInfos();
}

}  // namespace
