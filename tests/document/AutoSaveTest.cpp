// Saving by itself, archive copies and the closing order of a document, over a package whose
// file lies in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/db/cDBMgr.h"
#include "document/DocTestSupport.h"
#include "document/IAutoSettingsHost.h"
#include "document/IDocumentCloseHost.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/pkg/cOFilePkg.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using ZOV::RetainPointer;

std::string U8(const cStr& s) { return FileInfo_UTF8(s); }

cStr S(const std::string& s) {
    cStr out;
    out.Str_Cpy(s);
    return out;
}

// Follows symbolic links. A failed stat gives 0xFFFF, which has bits outside the 07777 mask and so
// can't equal a real mode.
unsigned ModeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
}

// The application-wide preferences: archive names "<count + 1>_<name>".
class FakeSettings : public IAutoSettingsHost {
public:
    FakeSettings() { AutoSettingsHost_Set(this); }
    ~FakeSettings() override { AutoSettingsHost_Set(nullptr); }
    bool promptForPropertiesOnSave() override { return mPropertiesOnSave; }
    bool autoArchiveOnClose() override { return mOnClose; }
    Long autoArchiveIntervalTicks() override { return mInterval; }
    void autoArchiveLocationPath(cStr& out) override { out = S(mAppFolder); }
    bool initialDefaultLocationPath(cStr& out) override {
        out = S("/default/archives/");
        return true;
    }
    // The name comes in bare and leaves with the number the next archive will have: count 4 and
    // "Plan.vrl" give "5_Plan.vrl". The count is read from the document, so its own settings must
    // still be in place when this is called, not the ones stored in the copy.
    bool nextArchiveFileName(cVPlnDB& doc, cStr& name, const cStr&) override {
        name = S(std::to_string(doc.getAutoArchiveSettings()->mCount + 1) + "_" + U8(name));
        return true;
    }
    // Folders compare by their exact spelling, so this finds only what noteArchiveFolderChosen was
    // given in the same form, trailing slash included.
    bool archiveFolderChosenHere(const cStr& folder) override { return mChosen.count(U8(folder)) != 0; }
    void noteArchiveFolderChosen(const cStr& folder) override { mChosen.insert(U8(folder)); }

    bool mPropertiesOnSave = false;
    bool mOnClose = true;
    Long mInterval = 36288000;
    std::string mAppFolder;
    std::set<std::string> mChosen;
};

// Logs the calls that log at all into one list, so a test can check their order across methods and
// not just that they happened. The flags mCanEndEdit, mQuitting and mOthers script the answers the
// document gets back.
class SpyShell : public IDocumentCloseHost {
public:
    SpyShell() { DocumentCloseHost_Set(this); }
    ~SpyShell() override { DocumentCloseHost_Set(nullptr); }
    void showAskSaveChangesSheet(cVPlnDB&, cDocumentWindow*, const cStr& name, bool fromAutoSave) override {
        mCalls.push_back("sheet " + U8(name) + (fromAutoSave ? " auto" : ""));
    }
    void showFileProperties(cVPlnDB&) override { mCalls.push_back("properties"); }
    bool endInPlaceEdit(cVPlnDB&) override {
        mCalls.push_back("endEdit");
        return mCanEndEdit;
    }
    // Window 1 stands for the window being closed and window 2 for another one still open. A "?"
    // in the log means the document passed on some other pointer.
    void hideWindow(cDocumentWindow* w) override { mCalls.push_back(w == Window(1) ? "hide 1" : "hide ?"); }
    void disposeUndo() override { mCalls.push_back("disposeUndo"); }
    bool isQuitting() override { return mQuitting; }
    cDocumentWindow* frontRemainingDocumentWindow() override { return mOthers ? Window(2) : nullptr; }
    void sendCloseCommand(cDocumentWindow* w) override {
        mCalls.push_back(w == Window(2) ? "clos 2" : "clos ?");
    }
    void okToFinishQuitting() override { mCalls.push_back("finishQuitting"); }

    // Stand-ins for windows, never looked into.
    static cDocumentWindow* Window(int n) { return reinterpret_cast<cDocumentWindow*>(&sWindows[n]); }

    std::vector<std::string> mCalls;
    bool mCanEndEdit = true;
    bool mQuitting = false;
    bool mOthers = false;
    // Only the addresses count: separate array elements give pointers that are certain to differ.
    static inline int sWindows[3] = {};
};

// Holds the time still, so the time stamped on an archive can be compared exactly.
class FixedClock : public IClockHost {
public:
    FixedClock() { ClockHost_Set(this); }
    ~FixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }
    Long mNow = 1700000000;
};

// Fails every write of a save.
class FailingWrite : public ISaveHook {
public:
    FailingWrite() { SaveHook_Set(this); }
    ~FailingWrite() override { SaveHook_Set(nullptr); }
    // Steps other than kWriteBlock get 0, so a save runs its usual course until it first writes a
    // block.
    Int SaveStep(eSaveStep step) override { return step == eSaveStep::kWriteBlock ? Int(-34) : Int(0); }
};

// The hosts and the temporary folder are declared before mDoc, and members are destroyed in
// reverse order, so the document goes while they still exist.
class AutoSaveTest : public testing::Test {
protected:
    void SetUp() override {
        // This folder is named but not created, so the first archive has to make it. The trailing
        // slash matters to the tests, which append file names directly.
        mSettings.mAppFolder = mTemp / "app-archives/";
        fs::create_directories(mTemp / "docs");
        mDoc = NewScheduleDocument();
        mDocPath = mTemp / "docs/Plan.vrl";
        mPkg = static_cast<cFilePkg*>(BUILD_VPlnDBFilePkg(false));
        mDoc->DB_Set_FilePkg(mPkg);
        // The link goes both ways: the document has been given its package, and the package now
        // points back to the document.
        mPkg->mDB = mDoc.get();
        cStr path = S(mDocPath);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
        // Gives the package its path while nothing is on disk yet. Tests can therefore tell from
        // the existence of mDocPath whether the document itself was saved.
        mPkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    }

    // The package writes the document (the document package of the application does so itself).
    void Writable() { static_cast<cOFilePkg*>(mPkg)->OFilePkg_Set_Object(mDoc.get()); }
    // Looked up on each call instead of being kept, so checks made after an archive read the
    // settings the document holds at that moment.
    cAutoArchiveSettings& Settings() { return *mDoc->getAutoArchiveSettings(); }
    std::vector<std::string> Archives(const std::string& folder) {
        std::vector<std::string> out;
        std::error_code ec;
        // With an error code, a folder that can't be opened yields an empty range, so a missing
        // folder counts as no archives. The order of the entries is unspecified, which is why
        // callers compare only their number.
        for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path().filename().string());
        return out;
    }
    // The auto-archive settings stored in a file.
    RetainPointer<cAutoArchiveSettings> StoredSettings(const std::string& path) {
        auto reader = RetainPointer<cOFilePkg>::Adopt(new cDBFilePkg(1024, nullptr));
        cStr p = S(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        reader->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        const Int err = reader->FilePkg_Open_From_Disk(false);
        auto read = RetainPointer<cObj>::Adopt(reader->OFilePkg_Object());
        // An ASSERT would need a function returning void, so this only records the failure. The
        // null check below then covers a read that gave no document, and callers have to test the
        // returned pointer.
        EXPECT_EQ(err, 0);
        auto* doc = dynamic_cast<cVPlnDB*>(read.get());
        if (!doc) return {};
        // The settings are handed out in a pointer of their own because the document read from the
        // file is let go when this returns.
        return RetainPointer<cAutoArchiveSettings>(doc->getAutoArchiveSettings());
    }

    testsupport::TempDir mTemp{"vantrel-autosave"};
    FakeSettings mSettings;
    FixedClock mClock;
    ScriptedPrompts mPrompts;
    RetainPointer<cVPlnDB> mDoc;
    // Not an owning pointer: the fixture never releases the package.
    cFilePkg* mPkg = nullptr;
    std::string mDocPath;
};

TEST_F(AutoSaveTest, NextArchiveTime) {
    // Intervals count 60 ticks to the second, so 36288000 is 604800 seconds, or seven days.
    // Seconds short of a full minute are dropped: 5184000 + 5400 ticks are 86490 seconds, but the
    // time moves on by 86460.
    struct Case {
        const char* name;
        Long last, ticks;
        // Wider than Long, since the last archive time plus the interval may pass the largest
        // Long. The negative interval is -86460 seconds, written as two days back and 86340
        // seconds forward: 100000 - 172800 + 86340 = 13540.
        int64_t expected;
    } cases[] = {
        {"never archived", 0, 36288000, 0},
        {"an archive copy", -1, 36288000, 0},
        {"one day and one and a half minutes", 1000, 5184000 + 5400, 1000 + 86400 + 60},
        {"seven days", 1700000000, 36288000, 1700000000 + 7 * 86400},
        {"past the end of the minute", 86399, 3600, 86399 + 60},
        {"beyond 32 bits", std::numeric_limits<Long>::max() - 10, 36288000,
         int64_t(std::numeric_limits<Long>::max()) - 10 + 7 * 86400},
        {"a negative interval", 100000, -5184000 - 3600, 100000 - 2 * 86400 + 86340},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().mLastArchiveTime = c.last;
        mSettings.mInterval = c.ticks;
        EXPECT_EQ(mDoc->VPlnDB_GetNextAutoArchiveTime(), c.expected);
    }
}

// No SpyShell is registered here, so archiving also has to work without a close host.
TEST_F(AutoSaveTest, TheArchiveCopyIsReadOnlyAndCarriesArchiveSettings) {
    Writable();
    Settings().mCount = 4;
    Settings().mLastArchiveTime = 1600000000;
    ASSERT_TRUE(mDoc->VPlnDB_DoAutoArchive());
    const std::string copy = mSettings.mAppFolder + "5_Plan.vrl";
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(ModeOf(copy), 0444u);
    EXPECT_EQ(Settings().mCount, 5u);
    EXPECT_EQ(Settings().mLastArchiveTime, 1700000000);
    EXPECT_TRUE(Settings().mEnabled);
    EXPECT_TRUE(Settings().mUseDefaultLocation);
    EXPECT_EQ(U8(Settings().mLocation), "/default/archives/");
    EXPECT_FALSE(fs::exists(mDocPath)) << "only the copy is written";

    // Reads the copy back from disk, because the document in memory has its own settings again by
    // now. The stored -1 is the value for which NextArchiveTime expects 0.
    auto stored = StoredSettings(copy);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->mEnabled);
    EXPECT_EQ(stored->mCount, 0u);
    EXPECT_EQ(stored->mLastArchiveTime, -1);
}

// The count and time move on only once the copy was written.
TEST_F(AutoSaveTest, AFailedArchiveLeavesCountAndTime) {
    Writable();
    Settings().mCount = 2;
    Settings().mLastArchiveTime = 1600000000;
    {
        // The inner block removes the hook before the checks run.
        FailingWrite fail;
        EXPECT_FALSE(mDoc->VPlnDB_DoAutoArchive());
    }
    EXPECT_EQ(Settings().mCount, 2u);
    EXPECT_EQ(Settings().mLastArchiveTime, 1600000000);
    EXPECT_TRUE(Settings().mEnabled) << "the document's own settings come back";
    EXPECT_TRUE(Archives(mSettings.mAppFolder).empty());
}

// Wrapping round would give 0, the same count as a document that was never archived.
TEST_F(AutoSaveTest, TheCountStopsAtItsLargestValue) {
    Writable();
    Settings().mCount = std::numeric_limits<ULong>::max();
    ASSERT_TRUE(mDoc->VPlnDB_DoAutoArchive());
    EXPECT_EQ(Settings().mCount, std::numeric_limits<ULong>::max());
}

// Writing a copy must neither clear the flag as a save does nor set it through the changed count
// and time. The count rises between the passes, so the copies get different names and two files
// remain.
TEST_F(AutoSaveTest, ArchivingKeepsTheModifiedState) {
    Writable();
    for (bool modified : {true, false}) {
        SCOPED_TRACE(modified ? "modified" : "not modified");
        mDoc->DB_Flag_Mod(modified, nullptr);
        ASSERT_TRUE(mDoc->VPlnDB_DoAutoArchive());
        EXPECT_EQ(mDoc->DB_Mod(), modified);
    }
    EXPECT_EQ(Archives(mSettings.mAppFolder).size(), 2u);
}

// Each row breaks one condition and keeps the other two fulfilled, so a refusal can be put down to
// that condition alone.
TEST_F(AutoSaveTest, DocumentsThatAreNotArchived) {
    Writable();
    struct Case {
        const char* name;
        bool readOnly, hasFile, canEndEdit;
    } cases[] = {
        {"read-only", true, true, true},
        {"never stored in a file", false, false, true},
        {"an edit that cannot be ended", false, true, false},
    };
    SpyShell shell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mPkg->mReadOnly = c.readOnly;
        mPkg->mHasFile = c.hasFile;
        shell.mCanEndEdit = c.canEndEdit;
        EXPECT_FALSE(mDoc->VPlnDB_DoAutoArchive());
        EXPECT_EQ(Settings().mCount, 0u);
    }
    // Done last, as the loop above still works through mPkg.
    mDoc->DB_Set_FilePkg(nullptr);
    EXPECT_FALSE(mDoc->VPlnDB_DoAutoArchive());
    EXPECT_TRUE(Archives(mSettings.mAppFolder).empty());
}

// A folder named by the document is used only after the user agreed to it on this machine, and
// only when it is a real folder of theirs that nobody else can write.
TEST_F(AutoSaveTest, TheDocumentsOwnFolderIsCheckedFirst) {
    Writable();
    const std::string own = mTemp / "own";
    const std::string shared = mTemp / "shared";
    const std::string link = mTemp / "link";
    fs::create_directories(own);
    fs::create_directories(shared);
    // Folder creation is subject to the umask, which could strip the write bits for others; chmod
    // is not.
    chmod(shared.c_str(), 0777);
    fs::create_directory_symlink(own, link);
    // The rows build on each other: answer 1 declines and 2 accepts, and the acceptance in the
    // second row is why the third isn't asked. The link and the relative path are turned down
    // before any question, whereas the shared folder is turned down even after a yes.
    struct Case {
        const char* name;
        std::string stored;
        Int answer;
        bool asked;
        std::string into;  // the folder the copy lands in
    } cases[] = {
        {"declined", own, 1, true, mSettings.mAppFolder},
        {"accepted", own, 2, true, own + "/"},
        {"chosen before", own, 1, false, own + "/"},
        {"a symbolic link", link, 2, false, mSettings.mAppFolder},
        {"writable by others", shared, 2, true, mSettings.mAppFolder},
        {"made when missing", mTemp / "new/", 2, true, mTemp / "new/"},
        {"relative", "rel/dir", 2, false, mSettings.mAppFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().mUseDefaultLocation = false;
        Settings().mLocation = S(c.stored);
        mPrompts.shown.clear();
        mPrompts.boxAnswers = {c.answer};
        // Counted afresh for each row because four of them end up in the application's folder. A
        // folder not yet made counts as 0.
        const size_t before = Archives(c.into).size();
        ASSERT_TRUE(mDoc->VPlnDB_DoAutoArchive());
        EXPECT_EQ(Archives(c.into).size(), before + 1);
        EXPECT_EQ(mPrompts.shown.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(U8(Settings().mLocation), c.stored) << "the document's setting stays as it was";
    }
    // The link leads to this same folder, so a total of two also shows that no copy went through
    // it.
    EXPECT_EQ(Archives(own).size(), 2u);
}

// An accepted folder that can't be made ends the archive instead of falling back on the
// application's folder. Unlike "new/" in the test above, this path lacks its parent folders too.
TEST_F(AutoSaveTest, AFolderThatCannotBeMadeStopsTheArchive) {
    Writable();
    Settings().mUseDefaultLocation = false;
    Settings().mLocation = S(mTemp / "missing/parent/archive");
    mPrompts.boxAnswers = {2};
    EXPECT_FALSE(mDoc->VPlnDB_DoAutoArchive());
    EXPECT_EQ(mPrompts.shown.back(), "ok 801/162");
    EXPECT_EQ(Settings().mCount, 0u);

    // The application's folder that cannot be made either.
    Settings().mUseDefaultLocation = true;
    // A regular file in the middle of the path keeps any folder from being made below it.
    std::ofstream(mDocPath) << "a file, not a folder";
    mSettings.mAppFolder = mDocPath + "/inside-a-file/";
    EXPECT_FALSE(mDoc->VPlnDB_DoAutoArchive());
    EXPECT_EQ(mPrompts.shown.back(), "ok 801/162");
    EXPECT_EQ(Settings().mLastArchiveTime, 0);
}

TEST_F(AutoSaveTest, AutoSaveReportsTheSavesResult) {
    SpyShell shell;
    // Not modified: nothing to do.
    EXPECT_TRUE(mDoc->VPlnDB_DoAutoSave(false));
    EXPECT_FALSE(fs::exists(mDocPath));

    // The package cannot write this document.
    mDoc->DB_Flag_Mod(true, nullptr);
    // The failed save has to leave the document modified, and the successful save further down
    // relies on that flag still being set.
    EXPECT_FALSE(mDoc->VPlnDB_DoAutoSave(false));
    EXPECT_TRUE(mDoc->DB_Mod());

    Writable();
    EXPECT_TRUE(mDoc->VPlnDB_DoAutoSave(false));
    EXPECT_TRUE(fs::exists(mDocPath));
    EXPECT_FALSE(mDoc->DB_Mod());
    EXPECT_TRUE(shell.mCalls.empty());
}

TEST_F(AutoSaveTest, AutoSaveWithPromptingAsksOnTheSheet) {
    SpyShell shell;
    Writable();
    mDoc->DB_Flag_Mod(true, nullptr);
    // True here means the question was put, not that anything was saved: there is still no file
    // and the document stays modified.
    EXPECT_TRUE(mDoc->VPlnDB_DoAutoSave(true));
    EXPECT_EQ(shell.mCalls, std::vector<std::string>{"sheet Plan.vrl auto"});
    EXPECT_FALSE(fs::exists(mDocPath));
    EXPECT_TRUE(mDoc->DB_Mod());
}

TEST_F(AutoSaveTest, AFirstAutoSaveShowsThePropertiesWhenAsked) {
    SpyShell shell;
    Writable();
    mSettings.mPropertiesOnSave = true;
    // Takes both the preference and a document without a file; the path set in SetUp would
    // otherwise count as its file.
    mPkg->mHasFile = false;
    mDoc->DB_Flag_Mod(true, nullptr);
    // Without a file the save asks for one, which nobody answers here.
    EXPECT_FALSE(mDoc->VPlnDB_DoAutoSave(false));
    EXPECT_EQ(shell.mCalls, std::vector<std::string>{"properties"});
}

// An archive needs both the document's own setting and the application's preference for closing.
// Only then is an edit ended first, while hiding the window and disposing of the undo happen in
// every row. When quitting, the next window is told to close, or the quit is finished if none is
// left.
TEST_F(AutoSaveTest, ClosingArchivesThenClosesAndWalksTheWindowsWhenQuitting) {
    Writable();
    struct Case {
        const char* name;
        bool enabled, onClose, quitting, others;
        size_t archives;
        std::vector<std::string> calls;
    } cases[] = {
        {"archived", true, true, false, false, 1, {"endEdit", "hide 1", "disposeUndo"}},
        {"not archived by the document", false, true, false, false, 0, {"hide 1", "disposeUndo"}},
        {"not archived on close", true, false, false, false, 0, {"hide 1", "disposeUndo"}},
        {"quitting, another window", false, true, true, true, 0, {"hide 1", "disposeUndo", "clos 2"}},
        {"quitting, the last window",
         false,
         true,
         true,
         false,
         0,
         {"hide 1", "disposeUndo", "finishQuitting"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shell for each row starts with an empty log, and the previous one has already
        // cleared its registration.
        SpyShell shell;
        shell.mQuitting = c.quitting;
        shell.mOthers = c.others;
        Settings().mEnabled = c.enabled;
        mSettings.mOnClose = c.onClose;
        const size_t before = Archives(mSettings.mAppFolder).size();
        EXPECT_TRUE(mDoc->VPlnDB_OkToFinishClosing(SpyShell::Window(1), false));
        EXPECT_EQ(Archives(mSettings.mAppFolder).size(), before + c.archives);
        EXPECT_EQ(shell.mCalls, c.calls);
    }
}

TEST_F(AutoSaveTest, ClosingWithASaveAnswersTheSavesResult) {
    SpyShell shell;
    // Keeps archiving out of the way, so the answer depends on the save alone. The document is
    // written although nothing flagged it as modified.
    Settings().mEnabled = false;
    EXPECT_FALSE(mDoc->VPlnDB_OkToFinishClosing(SpyShell::Window(1), true));
    Writable();
    EXPECT_TRUE(mDoc->VPlnDB_OkToFinishClosing(SpyShell::Window(1), true));
    EXPECT_TRUE(fs::exists(mDocPath));
    EXPECT_TRUE(shell.mCalls.empty()) << "the window stays until the save is through";
}

TEST_F(AutoSaveTest, PostCloseActionsCloseTheDocumentInTheManager) {
    ASSERT_NE(wDBMgr, nullptr);
    // Adds a reference to the one mDoc holds before the document goes to the manager; mDoc still
    // releases its own when the fixture ends.
    mDoc->retain();
    wDBMgr->DBMgr_Add_DB(mDoc.get(), 0);
    // Taken before the close, so the check afterwards can look the document up by number without
    // touching the object.
    const UInt id = mDoc->DB_ID();
    ASSERT_NE(id, 0u);
    mDoc->VPlnDB_Post_Close_Actions(nullptr, false);
    EXPECT_EQ(wDBMgr->DBMgr_DB(id), nullptr);
}

}  // namespace
