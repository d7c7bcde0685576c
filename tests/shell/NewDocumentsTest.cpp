// New documents on the headless backend, with the per-user, shared and program data folders
// pointed at folders of the test: where New takes its document from and which default file it
// leaves behind, what a document from a default file or a template keeps of its file, untitled
// names, the due date, copies to other files, and the default files re-saved with a font change.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "ShellTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "document/settings/cDocProperties.h"
#include "engine/calendar/cWrkCal.h"
#include "package/cPassWord.h"
#include "package/cVPlnDBFilePkg.h"
#include "shell/file/NewDocuments.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace fs = std::filesystem;
using ZOV::RetainPointer;

// Named: the test files of this executable are compiled together.
namespace newdocstest {

// These index cFileInfo::wFileInfos. SetUp replaces the three entries with folders under the
// test's home, so a case decides for itself which of them holds a default file.
constexpr Int kUserSlot = cFileInfo::FileInf_UserData_Local_AppData;
constexpr Int kSharedSlot = cFileInfo::FileInf_UserData_Shared_AppData;
constexpr Int kProgramSlot = cFileInfo::FileInf_Application_AppData;

// The file New looks for and writes when it is called with kind 0 and no name of its own. Kind 1
// leaves its copy under another name, as the import case below checks.
const char* const kDefaultName = "Default Schedule.vrl";

std::string U8(const cStr& s) { return shelltest::Utf8(s); }

using shelltest::Str;

// A file that cannot be opened reads as an empty string, so two missing files would compare equal.
// The callers therefore make sure the file exists before they take the bytes they compare with.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Adopt takes over the reference that new created, without adding one. Where a call passes
// FolderInfo(dir).get(), the temporary holds the object until the end of that whole statement, so
// the pointer must not be stored for later use.
RetainPointer<cFileInfo> FolderInfo(const fs::path& dir) {
    cStr p = Str(dir.string());
    return RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
}

// A fixed "now" for the due date.
class FixedClock : public IClockHost {
public:
    // The earlier host is read in the initialiser list, before the body installs this one; the
    // destructor puts it back. Clocks must therefore end in the reverse order of their creation,
    // which a local variable in a block guarantees.
    explicit FixedClock(std::time_t now) : mNow(now), mBefore(ClockHost_Get()) { ClockHost_Set(this); }
    ~FixedClock() override { ClockHost_Set(mBefore); }
    Long Now() override { return Long(mNow); }

private:
    std::time_t mNow;
    IClockHost* mBefore;
};

// The tm structure counts years from 1900 and months from 0, so 14 March 2027 goes in as 127, 2
// and 14. A tm_isdst of -1 lets mktime work out whether summer time applies, and noon keeps the
// result well inside the wanted day.
std::time_t LocalNoon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Gives null when the document has no package or one of another type. The document itself must not
// be null.
cVPlnDBFilePkg* Package(cVPlnDB* db) { return dynamic_cast<cVPlnDBFilePkg*>(db->DB_FilePkg()); }

// The placeholder keeps a document without properties apart from one whose comments are empty,
// since an empty text is what the cases expect of a document built from scratch.
std::wstring Comments(cVPlnDB* db) {
    cDocProperties* p = db->getDocProperties();
    return p ? p->DocProperties_Text(cDocProperties::kComments) : std::wstring(L"(no properties)");
}

// Taken before and after a call to show that no document was left open by it.
Long OpenDocuments() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

// The cases steer New through process-wide state: the folder table, the clock, the save hook and
// the pending font change. A case that sets the hook or the clock puts it back itself, while the
// font change is restored in TearDown.
class NewDocumentsTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        for (const fs::path& dir : {mUser, mShared, mProgram}) fs::create_directories(dir);
        // Done after the base class's set-up, so these folders replace whatever it may have put in
        // the slots.
        PointSlot(kUserSlot, mUser);
        PointSlot(kSharedSlot, mShared);
        PointSlot(kProgramSlot, mProgram);
        // ChangeTInfo_OnSave returns a reference to a shared record that the font cases overwrite,
        // so a copy of its value is kept for TearDown.
        mChangeBefore = ChangeTInfo_OnSave();
    }
    void TearDown() override {
        ChangeTInfo_OnSave() = mChangeBefore;
        DocumentWindowShellTest::TearDown();
    }

    // Points a standard folder at dir; an empty path leaves the slot empty.
    static void PointSlot(Int slot, const fs::path& dir) {
        // The slot owns one reference. The exchange empties it first, and the adopted temporary
        // gives up the old reference at the end of the statement; release() below hands the new
        // one to the slot without dropping it.
        RetainPointer<cFileInfo>::Adopt(std::exchange(cFileInfo::wFileInfos[slot], nullptr));
        if (!dir.empty()) cFileInfo::wFileInfos[slot] = FolderInfo(dir).release();
    }

    // Writes a default file into dir made from a new document with the comments (and password)
    // given; the document used for it is closed again.
    static void WriteDefault(const fs::path& dir, const std::string& name, const std::wstring& comments,
                             const std::string& password = std::string()) {
        cVPlnDB* db = BUILD_VPlnDB(true);
        // The ASSERT macros need a function that returns void. A failure here leaves only this
        // helper: the calling test records it and goes on.
        ASSERT_NE(db, nullptr);
        db->getDocProperties()->DocProperties_Set_Text(cDocProperties::kComments, comments);
        if (!password.empty()) {
            // Set before the copy is made below, because the file is written from this document
            // and its package.
            Package(db)->VPlnDBFilePkg_PassWord()->PassWord_Set_Kind(cPassWord::kKind_Always);
            Package(db)->VPlnDBFilePkg_PassWord()->PassWord_Set_Text(Str(password));
        }
        cStr fileName = Str(name);
        // With false as the last argument the answer is null even for a copy that was written, so
        // there is nothing to release and success has to be read from the disk.
        DUPLICATE_DB_FILE(db, FolderInfo(dir).get(), &fileName, false);
        wDBMgr->DBMgr_Close_DB(db);
        ASSERT_TRUE(fs::is_regular_file(dir / name)) << (dir / name);
    }

    // Opens a schedule file as a hidden document.
    static cVPlnDB* OpenFile(const fs::path& path) {
        cVPlnDBFilePkg* package = NEW_VPlnDBFilePkg(false);
        auto folder = FolderInfo(path.parent_path());
        cStr name = Str(path.filename().string());
        package->FilePkg_Set_From_FileInfo(folder.get(), &name, false, true, false);
        package->VPlnDBFilePkg_Ignore_PassWrd();
        cVPlnDB* db = nullptr;
        if (!OPEN_VPln_DB(&db, package, true, false, false)) return nullptr;
        // Closes only the file, so that a case can remove or rewrite it; the document stays open
        // and its contents can still be read.
        if (Package(db)) Package(db)->FilePkg_Close_File();
        return db;
    }

    static std::string Name(cVPlnDB* db) {
        cStr name;
        db->DB_Get_Name(&name);
        return U8(name);
    }

    // The initialisers can use mHome because it belongs to a base class and is constructed before
    // these members.
    fs::path mUser = mHome.path() / "user-data";
    fs::path mShared = mHome.path() / "shared-data";
    fs::path mProgram = mHome.path() / "program-data";
    rChangeTInfo mChangeBefore;
};

TEST_F(NewDocumentsTest, FirstNewTakesTheSharedDefaultAndLeavesACopyThatTheSecondNewUses) {
    WriteDefault(mShared, kDefaultName, L"shared default");
    ASSERT_FALSE(fs::exists(mUser / kDefaultName));

    // The other calls of New in these tests pass false as the first argument. This one passes true
    // and then expects a window for the document.
    cVPlnDB* first = DO_NEW_SCHEDULE(true, nullptr, 0, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Comments(first), L"shared default");
    ASSERT_TRUE(fs::is_regular_file(mUser / kDefaultName)) << "no copy in the per-user folder";
    EXPECT_NE(cDocumentWindow::frontDocumentWindowForDB(first, false), nullptr) << "not shown";
    const std::string copy = FileBytes(mUser / kDefaultName);

    // Without the shared file the document can only come from the per-user copy, which stays as
    // it was: it is not written again.
    fs::remove(mShared / kDefaultName);
    cVPlnDB* second = DO_NEW_SCHEDULE(false, nullptr, 0, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Comments(second), L"shared default");
    EXPECT_EQ(FileBytes(mUser / kDefaultName), copy);
    EXPECT_NE(Name(first), Name(second));
}

TEST_F(NewDocumentsTest, WhereTheDocumentComesFromAndWhatIsLeftInThePerUserFolder) {
    struct Case {
        const char* what;
        bool inUser, inShared, inProgram;
        // Empty: built from scratch.
        std::wstring expected;
        // False only for the row where the user already has a file; that row compares the file's
        // bytes before and after New.
        bool userFileWritten;
    } cases[] = {
        {"nothing anywhere", false, false, false, L"", true},
        {"program's only", false, false, true, L"program", true},
        {"shared before program", false, true, true, L"shared", true},
        {"user's before all", true, true, true, L"user", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rounds share the folders. Without this the copy that New left in the user's folder
        // in one round would be found first in the next and hide the shared and program files.
        for (const fs::path& dir : {mUser, mShared, mProgram}) fs::remove(dir / kDefaultName);
        if (c.inUser) WriteDefault(mUser, kDefaultName, L"user");
        if (c.inShared) WriteDefault(mShared, kDefaultName, L"shared");
        if (c.inProgram) WriteDefault(mProgram, kDefaultName, L"program");
        const std::string userBefore = c.inUser ? FileBytes(mUser / kDefaultName) : std::string();

        cVPlnDB* db = DO_NEW_SCHEDULE(false, nullptr, 0, false);
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(Comments(db), c.expected);
        ASSERT_TRUE(fs::is_regular_file(mUser / kDefaultName));
        if (!c.userFileWritten) {
            EXPECT_EQ(FileBytes(mUser / kDefaultName), userBefore);
        }
        // What was written is a document New can start from.
        cVPlnDB* reopened = OpenFile(mUser / kDefaultName);
        ASSERT_NE(reopened, nullptr) << "the per-user default file does not open";
        // Without a user's file the copy repeats the source: in the third row New takes "shared",
        // writes it to the user's folder, and reopening that file gives "shared" again.
        EXPECT_EQ(Comments(reopened), c.inUser ? L"user" : c.expected);
    }
}

TEST_F(NewDocumentsTest, NamedDefaultFileIsLookedForFirstAndTheKindsFileIsWritten) {
    const std::string importName = U8(cStr(817, 14, cStr::kXMLStrings));
    // With equal names the second WriteDefault would overwrite the first, and the case could not
    // tell which file New had picked.
    ASSERT_NE(importName, kDefaultName);
    WriteDefault(mShared, importName, L"import default");
    WriteDefault(mShared, kDefaultName, L"plain default");

    cStr name = Str(importName);
    // Both shared files exist, so the comments show which name was looked for, and the two checks
    // on the user's folder show under which name the copy was written.
    cVPlnDB* db = DO_NEW_SCHEDULE(false, &name, 1, false);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(Comments(db), L"import default");
    EXPECT_TRUE(fs::is_regular_file(mUser / importName));
    EXPECT_FALSE(fs::exists(mUser / kDefaultName));
}

TEST_F(NewDocumentsTest, DefaultFileThatDoesNotOpenGivesABuiltDocumentAndIsNotReplaced) {
    // This file would open. If the search went on past the broken one, the comments would read
    // "shared" instead of being empty.
    WriteDefault(mShared, kDefaultName, L"shared");
    {
        // The inner block closes the stream, so the text is on disk before its bytes are read
        // below.
        std::ofstream out(mUser / kDefaultName, std::ios::binary);
        out << "not a schedule document";
    }
    const std::string broken = FileBytes(mUser / kDefaultName);

    cVPlnDB* db = DO_NEW_SCHEDULE(false, nullptr, 0, false);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(Comments(db), L"") << "the user's file ends the search";
    EXPECT_EQ(FileBytes(mUser / kDefaultName), broken);
}

TEST_F(NewDocumentsTest, DocumentFromADefaultFileHasNoFileNoChangesAndNoPassword) {
    WriteDefault(mShared, kDefaultName, L"locked", "secret");
    cVPlnDB* db = DO_NEW_SCHEDULE(false, nullptr, 0, false);
    ASSERT_NE(db, nullptr);
    cVPlnDBFilePkg* package = Package(db);
    ASSERT_NE(package, nullptr);
    EXPECT_FALSE(package->mHasFile);
    EXPECT_FALSE(db->DB_Mod());
    EXPECT_FALSE(package->mReadOnly);
    EXPECT_FALSE(package->FilePkg_HasPassword());
    EXPECT_EQ(U8(package->VPlnDBFilePkg_PassWord()->PassWord_Text()), "");
    EXPECT_EQ(package->FilePkg_FileRef(), 0) << "the default file was left open";
    const std::string name = Name(db);
    const std::string untitled = U8(cStr(677, 1, cStr::kXMLStrings));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the name begins with the untitled text; a number may follow it.
    EXPECT_EQ(name.rfind(untitled, 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".vrl") << name;
    EXPECT_EQ(U8(*package->FilePkg_FileInfo()->mName), name) << "the name still names a folder";
    // The user's copy is made from the new document, so it carries no password either.
    cVPlnDB* copy = OpenFile(mUser / kDefaultName);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(Package(copy)->FilePkg_HasPassword());
}

TEST_F(NewDocumentsTest, UntitledNamesDifferAndAPeekUsesNone) {
    // No per-user folder: every New builds its document and no copy is written.
    PointSlot(kUserSlot, fs::path());
    // The peek has to come first: it shows the name that the next real New then takes, so the
    // first two names are equal and the third differs.
    cVPlnDB* peeked = DO_NEW_SCHEDULE(false, nullptr, 0, true);
    cVPlnDB* first = DO_NEW_SCHEDULE(false, nullptr, 0, false);
    cVPlnDB* second = DO_NEW_SCHEDULE(false, nullptr, 0, false);
    ASSERT_TRUE(peeked && first && second);
    EXPECT_EQ(Name(peeked), Name(first));
    EXPECT_NE(Name(first), Name(second));
    EXPECT_FALSE(fs::exists(mUser / kDefaultName));
}

TEST_F(NewDocumentsTest, DueDateIsNeverOnANonWorkingDay) {
    // Days 90 days ahead of "now": a Saturday, a Sunday and a Wednesday.
    struct Case {
        const char* what;
        int year, month, day;
        // How many days before day 90 the due date must fall. From 14 March 2027 day 90 is
        // Saturday 12 June, so one day back gives Friday the 11th; from 15 March it is Sunday the
        // 13th, two days back to the same Friday.
        Long backDays;
    } cases[] = {
        {"Saturday", 2027, 3, 14, 1},
        {"Sunday", 2027, 3, 15, 2},
        {"Wednesday", 2027, 3, 11, 0},
    };
    // The built pass must run first, because the shared default written for the second pass stays
    // in its folder.
    for (bool fromDefault : {false, true}) {
        fs::remove(mUser / kDefaultName);
        if (fromDefault) WriteDefault(mShared, kDefaultName, L"shared");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fromDefault ? " from a default file" : " built"));
            FixedClock clock(LocalNoon(c.year, c.month, c.day));
            // Each New leaves a copy here. Left in place, it would be the source of the next
            // round, and the "built" rounds would no longer build their document.
            fs::remove(mUser / kDefaultName);
            cVPlnDB* db = DO_NEW_SCHEDULE(false, nullptr, 0, false);
            ASSERT_NE(db, nullptr);
            EXPECT_EQ(Comments(db), fromDefault ? L"shared" : L"");
            const rMoment due = cDateTime::DateTime_Moment_From_time_t(db->getDocProperties()->mDueDate);
            // Worked out while the fixed clock is still installed, so that it counts from the same
            // "now" as New did.
            const Long target = cDateTime::DateTime_Cur_Moment().day + 90;
            EXPECT_EQ(due.day, target - c.backDays);
            const Int weekday = cDateTime::DateTime_WeekDay_From_DayNum(due.day);
            // In this numbering 1 and 7 are the two days of the weekend.
            EXPECT_TRUE(weekday != 1 && weekday != 7) << "weekday " << weekday;
            cWrkCal* calendar = db->getProjectWorkCalendar(kThisFileGUID);
            ASSERT_NE(calendar, nullptr);
            // The due minute is the end of working time and so not itself part of it; the minute
            // before is the one to ask about. A due time at minute 1020, say, is checked at 1019.
            EXPECT_TRUE(calendar->isWorkTime(rMoment(due.day, Int(due.minute - 1))))
                << "due at minute " << due.minute << " does not end working time";
        }
    }
}

TEST_F(NewDocumentsTest, ChangingTheDefaultFontsLeavesNoPendingChangeAndCreatesNoFile) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "cleared" : "kept");
        // Set anew in each round, since the round that clears leaves the record off with both
        // numbers at NilI.
        ChangeTInfo_OnSave() = rChangeTInfo{true, 7, 3};
        const Long before = OpenDocuments();
        DO_CHANGE_DEFAULT_FILE_FONTS(0, clear);
        EXPECT_FALSE(fs::exists(mUser / kDefaultName));
        EXPECT_EQ(OpenDocuments(), before);
        const rChangeTInfo& change = ChangeTInfo_OnSave();
        EXPECT_EQ(change.on, !clear);
        EXPECT_EQ(change.font, clear ? NilI : Int(7));
        EXPECT_EQ(change.sizeDelta, clear ? NilI : Int(3));
    }
}

TEST_F(NewDocumentsTest, ChangingTheDefaultFontsRewritesTheUsersDefaultFile) {
    // A user's default file whose default text has font 3 at 10 points.
    {
        cVPlnDB* db = BUILD_VPlnDB(true);
        ASSERT_NE(db, nullptr);
        auto* schedule = dynamic_cast<cVPlnSRpt*>(db->DB_Rpt(1));
        ASSERT_NE(schedule, nullptr);
        rTxtItem item{};
        schedule->VPlnSRpt_Get_DfltTxtItem(&item);
        const Int font = 3, size = 10;
        // The font is a two-byte number at offset 0 of textInfo and the size one at offset 2. They
        // are copied as bytes because textInfo is a raw buffer.
        std::memcpy(item.textInfo, &font, 2);
        std::memcpy(item.textInfo + 2, &size, 2);
        schedule->VPlnSRpt_Set_DfltTxtItem(&item);
        cStr name = Str(kDefaultName);
        DUPLICATE_DB_FILE(db, FolderInfo(mUser).get(), &name, false);
        wDBMgr->DBMgr_Close_DB(db);
    }
    ChangeTInfo_OnSave() = rChangeTInfo{true, 7, 3};
    // Counted after the document used to write the file was closed, so only one left open by the
    // font change can alter the number.
    const Long before = OpenDocuments();
    DO_CHANGE_DEFAULT_FILE_FONTS(0, true);
    EXPECT_EQ(OpenDocuments(), before) << "the document opened to be re-saved stayed open";
    EXPECT_FALSE(ChangeTInfo_OnSave().on);

    cVPlnDB* reread = OpenFile(mUser / kDefaultName);
    ASSERT_NE(reread, nullptr);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(reread->DB_Rpt(1));
    ASSERT_NE(schedule, nullptr);
    rTxtItem item{};
    schedule->VPlnSRpt_Get_DfltTxtItem(&item);
    // Only two bytes of each are filled in below, so both start at 0 in case Int is wider than
    // that.
    Int font = 0, size = 0;
    std::memcpy(&font, item.textInfo, 2);
    std::memcpy(&size, item.textInfo + 2, 2);
    // The change sets the font but adds to the size: font 3 becomes 7, and 10 points with a delta
    // of 3 become 13.
    EXPECT_EQ(font, 7);
    EXPECT_EQ(size, 13);
}

// Lets every step of a save pass with 0 except the writing of a block, which fails with -34.
// SaveHook_Set receives a plain pointer, so the object must outlive the time it is installed.
class FailingSave : public ISaveHook {
public:
    Int SaveStep(eSaveStep step) override { return step == eSaveStep::kWriteBlock ? Int(-34) : Int(0); }
};

TEST_F(NewDocumentsTest, CopyOfADocumentIsAnsweredOnlyWhenItWasWritten) {
    const fs::path notAFolder = mHome.path() / "plain-file";
    { std::ofstream(notAFolder) << "x"; }
    fs::create_directories(mHome.path() / "copies");
    struct Case {
        const char* what;
        fs::path folder;
        // In order: install the failing hook, ask for the copy's package back, and expect a file
        // on disk. A package is expected only when the last two are both true.
        bool failWrite, keep, written;
    } cases[] = {
        {"written, package kept", mHome.path() / "copies", false, true, true},
        {"written, package released", mHome.path() / "copies", false, false, true},
        {"missing folder", mHome.path() / "no-such" / "folder", false, true, false},
        {"folder is a file", notAFolder, false, true, false},
        {"write fails", mHome.path() / "copies", true, true, false},
    };
    cVPlnDB* db = BUILD_VPlnDB(false);
    ASSERT_NE(db, nullptr);
    IFilePkg* own = db->DB_FilePkg();
    FailingSave failing;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two rows before the failing one write this same file; left behind, it would look like a
        // copy made by the failed write.
        fs::remove(mHome.path() / "copies" / "Copy.vrl");
        SaveHook_Set(c.failWrite ? &failing : nullptr);
        cStr name = Str("Copy.vrl");
        auto copy = RetainPointer<cVPlnDBFilePkg>::Adopt(
            DUPLICATE_DB_FILE(db, FolderInfo(c.folder).get(), &name, c.keep));
        // Taken out before the checks, so that no later save runs into the failure.
        SaveHook_Set(nullptr);
        EXPECT_EQ(db->DB_FilePkg(), own) << "the document lost its own package";
        EXPECT_FALSE(own->mHasFile);
        // A path that runs through a plain file counts as not found here and gives false, so the
        // "folder is a file" row needs no special handling.
        EXPECT_EQ(fs::is_regular_file(c.folder / "Copy.vrl"), c.written);
        EXPECT_EQ(copy.get() != nullptr, c.written && c.keep);
        if (copy) {
            EXPECT_TRUE(copy->mHasFile);
            // The name is both input and output: "Copy.vrl" becomes the full path when the package
            // is kept, and otherwise stays as it was passed in.
            EXPECT_EQ(U8(name), (c.folder / "Copy.vrl").string());
        } else {
            EXPECT_EQ(U8(name), "Copy.vrl") << "the name was changed for a copy that was not kept";
        }
    }
    EXPECT_EQ(DUPLICATE_DB_FILE(nullptr, FolderInfo(mHome.path()).get(), nullptr, true), nullptr);
}

TEST_F(NewDocumentsTest, TemplateOpensAsAnUntitledModifiedDocument) {
    WriteDefault(mHome.path(), "Plan.vrl", L"template");
    // Read before the template is opened, to show at the end that opening it did not write to the
    // file.
    const std::string templateBytes = FileBytes(mHome.path() / "Plan.vrl");
    cStr path = Str((mHome.path() / "Plan.vrl").string());
    auto file = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));

    ASSERT_TRUE(DO_OPEN_FMat_SCHEDULE(file.get()));
    // The call answers only true or false, so the new document is picked up as the current one.
    auto* db = dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB());
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(Comments(db), L"template");
    cVPlnDBFilePkg* package = Package(db);
    EXPECT_FALSE(package->mHasFile);
    EXPECT_TRUE(db->DB_Mod());
    EXPECT_FALSE(package->mReadOnly) << "a read-only document would close without asking";
    EXPECT_NE(Name(db), "Plan.vrl");
    EXPECT_NE(cDocumentWindow::frontDocumentWindowForDB(db, false), nullptr);
    EXPECT_EQ(FileBytes(mHome.path() / "Plan.vrl"), templateBytes);

    // Without the template options dialog the options are cancelled: nothing stays open.
    const Long before = OpenDocuments();
    EXPECT_EQ(New_Schedule_From_Template(file.get()), nullptr);
    EXPECT_EQ(OpenDocuments(), before);
}

}  // namespace newdocstest
