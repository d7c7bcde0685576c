/*
 * Checks how application data records are named, stored and read back as files, and what the
 * folder slots in cFileInfo::wFileInfos point to. A record is addressed by folder slot, type and
 * id: the slot gives the directory, the type picks a name template from the list that StorageTest
 * installs, and the id is worked into it. Several tests write through the interface and then look
 * at the file under the temporary home, so the layout on disk is held fixed too. Slots,
 * environment, umask and resource limits belong to the whole process, so whatever a test changes
 * must be put back by it or by the fixture.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/appdata/IAppDataStore.h"
#include "core/log/W_Bug.h"
#include "core/stream/cAppDRWBf.h"
#include "storage/StorageFixture.h"
#include "storage/file/FileErrors.h"

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

class AppDataTest : public StorageTest {
protected:
    // The id indexes wFileInfos directly, so it must be a valid slot number. A slot without a
    // folder gives an empty string; the others give a path ending in '/', which lets a file name
    // be appended as it is.
    std::string SlotPath(Int id) {
        cFileInfo* slot = cFileInfo::wFileInfos[id];
        if (!slot) return std::string();
        cStr out;
        slot->FileInfo_FullPathName(&out, cFileInfo::kPathStylePOSIX);
        return U8(out);
    }
    std::string RecordFile(Int folder, Int type, Int id) {
        cStr name;
        EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&name, type, id), 0);
        return SlotPath(folder) + U8(name);
    }
    // Files in a folder whose names start with '.' (left-over temporary files).
    size_t DotFiles(const std::string& dir) {
        size_t n = 0;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string()[0] == '.') ++n;
        return n;
    }
};

}  // namespace

// The type counts from 1 into the fixture's templates. The id is padded to four digits and
// replaces the last '^', so type 2 with id 1505 turns "X^Y^Z" into "X^Y1505Z"; a template without
// '^' gets the number at its end. Ids of zero or less leave the template untouched, and type 0
// gives the bare number.
TEST_F(AppDataTest, RecordNames) {
    struct Case {
        Int type, id;
        const char* name;
    } cases[] = {
        {1, 7, "Name0007.ext"}, {1, 12345, "Name12345.ext"}, {1, 0, "Name^.ext"},       {1, -3, "Name^.ext"},
        {2, 1505, "X^Y1505Z"},  {3, 7, "Plain0007"},         {4, 1010, "Intl1010.dat"}, {0, 42, "0042"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cStr out;
        EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, c.type, c.id), 0);
        EXPECT_EQ(U8(out), c.name);
    }
    cBugCapture log;
    // Starting from a text that is not empty shows that a failed build clears the output instead
    // of leaving the old name in it.
    cStr out = S("left");
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 5, 1), -1);
    EXPECT_EQ(cFileInfo::FileInfo_Build_AppData_TypeStr(&out, 9, 1), -1);
    EXPECT_TRUE(out.Str_Empty());
    EXPECT_TRUE(log.contains("FileInfo_Build_AppData_TypeStr - Invalid AppData Type (aTypStr is empty)"));
}

TEST_F(AppDataTest, StandardFoldersOnXDG) {
    // Without the folder-name texts the per-user settings lie in the program's XDG folder.
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Local), Config() + "/");
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Local_AppData), Config() + "/");
    EXPECT_EQ(ModeOf(Config()), 0700u);
    const std::string shared = mRoot + "/share/vantrel-schedule/";
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Shared), shared);
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Shared_AppData), shared);
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_Application_AppData), shared);
    // With no user directories configured, documents and desktop both fall back to the home
    // folder.
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Documents), mRoot + "/home/");
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Desktop), mRoot + "/home/");
    // Slot 4 holds no folder. The tests below use it as the folder for which finding, flushing and
    // writing must fail.
    EXPECT_EQ(cFileInfo::wFileInfos[4], nullptr);
    EXPECT_NE(cFileInfo::wFileInfos[0], nullptr);
    EXPECT_TRUE(cFileInfo::FileInfo_HasNeededLibraryApplicationSupportAndAppData());
    EXPECT_TRUE(cFileInfo::FileInfo_Appl_Wants_AppData());

    // The user's own directories, and a configured one that does not exist.
    fs::create_directories(mRoot + "/home/Dokumente");
    WriteFile(mRoot + "/home/.config/user-dirs.dirs",
              "# made by hand\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DESKTOP_DIR=\"$HOME/Missing\"\n");
    // The slots are rebuilt so that the new user-dirs.dirs is taken in. "$HOME" is expanded, and
    // the desktop entry, whose folder is missing, falls back to home.
    cFileInfo::FileInfo_Build_All_FileInfos();
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Documents), mRoot + "/home/Dokumente/");
    EXPECT_EQ(SlotPath(cFileInfo::FileInf_UserData_Desktop), mRoot + "/home/");
    cStr docs;
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Get_MyDocuments_Path(&docs)), mRoot + "/home/Dokumente/");
    // The duplicate belongs to the caller. It is in path form: volume 0 and the whole path as its
    // name.
    std::unique_ptr<cFileInfo> copy(
        cFileInfo::FileInfo_Duplicate(Int(cFileInfo::FileInf_UserData_Documents)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mVRefNum, 0);
    EXPECT_EQ(U8(*copy->mName), mRoot + "/home/Dokumente/");
    EXPECT_EQ(cFileInfo::FileInfo_Duplicate(Int(4)), nullptr);
    EXPECT_EQ(cFileInfo::FileInfo_Duplicate(Int(11)), nullptr);

    // A shared data folder that is not installed.
    setenv("VANTREL_DATA_DIR", (mRoot + "/nowhere/vantrel-schedule").c_str(), 1);
    // This answer already follows the changed variable, although the slots have not been rebuilt
    // yet.
    EXPECT_FALSE(cFileInfo::FileInfo_HasNeededLibraryApplicationSupportAndAppData());
    {
        cBugCapture log;
        cFileInfo::FileInfo_Build_All_FileInfos();
        EXPECT_TRUE(log.contains("Dumping FileInf_UserData_Local ..."));
    }
    // A shared folder that is missing leaves its slot null, and access through the matching record
    // folder then fails with false or -1.
    EXPECT_EQ(cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared], nullptr);
    EXPECT_FALSE(cFileInfo::FileInfo_Find_AppData(cFileInfo::FileInf_UserData_Shared_AppData, 1, 1000));
    EXPECT_EQ(cFileInfo::FileInfo_Write_AppData(nullptr, cFileInfo::FileInf_UserData_Shared_AppData, 1, 1000,
                                                "x", 0, 1),
              -1);
}

TEST_F(AppDataTest, RecordRoundTrip) {
    const Int folder = cFileInfo::FileInf_UserData_Local_AppData;
    EXPECT_FALSE(cFileInfo::FileInfo_Find_AppData(folder, 1, 1750));
    // A value other than 0 shows that a failed read resets the size as well as returning null.
    Long size = 99;
    EXPECT_EQ(cFileInfo::FileInfo_Read_AppData(nullptr, folder, 1, 1750, &size), nullptr);
    EXPECT_EQ(size, 0);

    // The length is given because the data starts with a zero byte, where a plain C string would
    // end: four escaped bytes and the seven of " record" make 11.
    const std::string bytes("\x00\x01\x02\xff record", 11);
    ASSERT_EQ(
        cFileInfo::FileInfo_Write_AppData(nullptr, folder, 1, 1750, bytes.data() - 3, 3, Long(bytes.size())),
        0);
    EXPECT_TRUE(cFileInfo::FileInfo_Find_AppData(folder, 1, 1750));
    EXPECT_EQ(ReadFile(Config() + "/Name1750.ext"), bytes);
    char* block = cFileInfo::FileInfo_Read_AppData(nullptr, folder, 1, 1750, &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block, size_t(size)), bytes);
    // Blocks returned by FileInfo_Read_AppData are the caller's to release, and this is the call
    // that does it.
    cFileInfo::FileInfo_Disp_AppData(block);
    EXPECT_EQ(cFileInfo::FileInfo_Flush_AppData(folder, 1, 1750), 0);

    cFileInfo::FileInfo_Delete_AppData(folder, 1, 1750);
    EXPECT_FALSE(cFileInfo::FileInfo_Find_AppData(folder, 1, 1750));
    EXPECT_EQ(cFileInfo::FileInfo_Read_AppData(nullptr, folder, 1, 1750, &size), nullptr);
    EXPECT_FALSE(cFileInfo::FileInfo_Find_AppData(4, 1, 1505));
    EXPECT_EQ(cFileInfo::FileInfo_Flush_AppData(4, 1, 1505), -1);
    EXPECT_EQ(cFileInfo::FileInfo_Write_AppData(nullptr, 4, 1, 1505, "x", 0, 1), -1);
    // Writing must leave no temporary file behind in the settings folder.
    EXPECT_EQ(DotFiles(Config()), 0u);

    // The same through the open file of the caller, which stays open.
    Int ref = 0;
    cStr name = S("Name1900.ext");
    ASSERT_EQ(cFileInfo::wFileInfos[folder]->FileInfo_File_OpenNew(&name, &ref, false), 0);
    EXPECT_EQ(cFileInfo::FileInfo_Write_AppData(&ref, folder, 1, 1900, "abcdef", 0, 6), 0);
    // The second write is shorter and must replace the first completely; if it only overwrote the
    // start, the read below would give "xyzdef".
    EXPECT_EQ(cFileInfo::FileInfo_Write_AppData(&ref, folder, 1, 1900, "xyz", 0, 3), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 1, 0), 0);
    block = cFileInfo::FileInfo_Read_AppData(&ref, folder, 1, 1900, &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block, size_t(size)), "xyz");
    cFileInfo::FileInfo_Disp_AppData(block);
    // Closing succeeds only if the writes and the read left the caller's file open.
    EXPECT_EQ(cFileInfo::FileInfo_File_Close(ref), 0);
}

TEST_F(AppDataTest, StreamRecordsThroughTheStore) {
    {
        cAppDRWBf out;
        AppDRWBf_Init_New(&out, cFileInfo::FileInf_UserData_Local_AppData, 4, 1020);
        EXPECT_EQ(out.RWBf_Apnd_Long(123456), 0);
        EXPECT_EQ(out.RWBf_Apnd_Int(-7), 0);
        // This puts the appended values into the store. The reader below must fetch them in the
        // same order and with the same types, a Long and then an Int, since it relies on the
        // sequence alone.
        EXPECT_TRUE(out.AppDRWBf_Build_Data());
    }
    EXPECT_TRUE(fs::exists(Config() + "/Intl1020.dat"));
    cAppDRWBf in;
    AppDRWBf_Init_New(&in, cFileInfo::FileInf_UserData_Local_AppData, 4, 1020);
    Long l = 0;
    Int i = 0;
    EXPECT_EQ(in.RWBf_Get_Long(l), 0);
    EXPECT_EQ(in.RWBf_Get_Int(i), 0);
    EXPECT_EQ(l, 123456);
    EXPECT_EQ(i, -7);
    cAppDRWBf missing;
    AppDRWBf_Init_New(&missing, cFileInfo::FileInf_UserData_Local_AppData, 4, 1021);
    EXPECT_EQ(missing.RWBf_Load_Blk(), -1);
}

TEST_F(AppDataTest, RecordPermissions) {
    // The umask is process-wide, so the destructor restores the first one even when an ASSERT
    // leaves the test early or umask is called again below.
    struct UmaskScope {
        explicit UmaskScope(mode_t m) : old(umask(m)) {}
        ~UmaskScope() { umask(old); }
        mode_t old;
    } scope(0);
    // The user's settings are private whatever the umask; nothing is widened to 0666.
    ASSERT_EQ(cFileInfo::FileInfo_Write_AppData(nullptr, 8, 1, 2750, "p", 0, 1), 0);
    EXPECT_EQ(ModeOf(Config() + "/Name2750.ext"), 0600u);
    umask(022);
    ASSERT_EQ(cFileInfo::FileInfo_Write_AppData(nullptr, 6, 1, 1000, "s", 0, 1), 0);
    const std::string shared = mRoot + "/share/vantrel-schedule/Name1000.ext";
    EXPECT_EQ(ModeOf(shared), 0644u);
    // A record that exists keeps its mode when rewritten.
    chmod(shared.c_str(), 0640);
    // Mode 0640 differs from both 0600 and 0644, so a rewrite that applied a default mode would
    // show.
    ASSERT_EQ(cFileInfo::FileInfo_Write_AppData(nullptr, 6, 1, 1000, "again", 0, 5), 0);
    EXPECT_EQ(ModeOf(shared), 0640u);
    EXPECT_EQ(ReadFile(shared), "again");
}

TEST_F(AppDataTest, FailedWriteKeepsTheOldRecord) {
    ASSERT_EQ(cFileInfo::FileInfo_Write_AppData(nullptr, 8, 1, 2755, "old record", 0, 10), 0);
    std::string big(64 * 1024, 'n');
    struct sigaction ignore {
    }, old{};
    // Exceeding the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error the store can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, as a process may raise that again up to its hard limit. The
    // 64 KB record cannot fit into 4096 bytes, so the write breaks off part way.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    Int err;
    {
        cBugCapture log;
        err = cFileInfo::FileInfo_Write_AppData(nullptr, 8, 1, 2755, big.data(), 0, Long(big.size()));
        EXPECT_TRUE(log.contains("WRITE_AppData()"));
    }
    // Limit and signal handling are restored before the checks, so a failing check cannot leave
    // them changed for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_EQ(err, FileErr::kDiskFull);
    // The old record survives whole and no partial temporary file stays beside it.
    EXPECT_EQ(ReadFile(Config() + "/Name2755.ext"), "old record");
    EXPECT_EQ(DotFiles(Config()), 0u);
}

TEST_F(AppDataTest, RecentSavePathIsKeptWhole) {
    std::u16string path = u"/";
    // One slash and 299 letters make 300 UTF-16 units. The accented letter set below makes sure
    // that not only ASCII is stored.
    for (int i = 0; i < 299; ++i) path.push_back(char16_t(u'a' + i % 26));
    path[100] = u'\u00e9';
    cStr p;
    p.Str_Cpy(path.c_str());
    cFileInfo::FileInfo_Save_RecentSFPath(&p);
    Long size = 0;
    char* block = cFileInfo::FileInfo_Read_AppData(nullptr, 8, 1, 1505, &size);
    ASSERT_NE(block, nullptr);
    // 300 units of two bytes are 600 bytes, so the record holds the bare text with neither a
    // length nor a terminator.
    ASSERT_EQ(size, 600);
    EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(block), 300), path);
    cFileInfo::FileInfo_Disp_AppData(block);
}

TEST_F(AppDataTest, InstalledStoreServesTheCoreInterface) {
    EXPECT_NE(AppData_Store(), nullptr);
    // These are the free functions of the core interface, not the static methods of cFileInfo used
    // above; they must reach the same files.
    ASSERT_EQ(FileInfo_Write_AppData(nullptr, 8, 4, 1010, "dates", 0, 5), 0);
    Long size = 0;
    char* block = FileInfo_Read_AppData(nullptr, 8, 4, 1010, &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block, size_t(size)), "dates");
    FileInfo_Disp_AppData(block);
    cStr p = S(Config() + "/Intl1010.dat");
    cFileInfo file(0, 0, &p);
    cStr text;
    // Reading a file into a string goes through cFileInfo here, so the record must also be
    // readable as an ordinary file by its full path.
    text.Str_Cpy_FileContents(&file, true);
    EXPECT_EQ(U8(text), "dates");
}
