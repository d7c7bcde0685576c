/*
 * Runs the file layer on real files, folders and links below mRoot and checks both what it answers
 * and what is left on disk. Infos name an item, their open calls hand out a ref number, and the
 * static read, write, position and close calls work on that number until it is closed.
 * Process-wide state, the umask and the environment, decides file modes, where temporary folders
 * go and which mail program runs, so the tests set it before the call that depends on it. Results
 * are mostly checked by a second route, through std::filesystem or a plain read of the file.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/platform/UZOVUtils.h"
#include "storage/StorageFixture.h"
#include "storage/file/FileErrors.h"
#include "storage/file/detail/FileSys.h"

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

class FileOpsTest : public StorageTest {
protected:
    // An info of the folder itself (volume, folder id, no name).
    cFileInfo* Folder(const std::string& path) {
        // The folder is made with its missing parents, or left alone when it is there. The caller
        // owns the info handed back; the tests hold it in a unique_ptr.
        fs::create_directories(path);
        cStr p = S(path + "/");
        cFileInfo* info = new cFileInfo(0, 0, &p);
        return info;
    }
};

// Sets the umask for a block. umask() returns the mask it replaces, so one call both sets the new
// one and saves the old. The mask belongs to the whole process, so it must be put back or later
// tests would create files with other modes.
struct UmaskScope {
    explicit UmaskScope(mode_t m) : old(umask(m)) {}
    ~UmaskScope() { umask(old); }
    mode_t old;
};

}  // namespace

// Several errno values share one code: EACCES and EPERM both give -54, ENOSPC and EDQUOT both -34.
// A code therefore can't be turned back into the errno it came from.
TEST(FileErrors, ErrnoMapping) {
    struct Case {
        int err;
        Int code;
    } cases[] = {{0, 0},       {ENOENT, -43},      {EEXIST, -48},       {EACCES, -54},
                 {EPERM, -54}, {ENOSPC, -34},      {EDQUOT, -34},       {ENOTDIR, -120},
                 {EROFS, -44}, {EWOULDBLOCK, -49}, {ENAMETOOLONG, -37}, {EMFILE, -42},
                 {EBADF, -51}, {ENOTEMPTY, -47},   {EIO, -36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(FileErr::FromErrno(c.err), c.code);
    }
}

// The full path of an item named by its path, in the POSIX style: a folder's ends with '/', a
// file's and a missing item's in an existing folder do not; an item whose folder is missing too
// keeps its path.
TEST_F(FileOpsTest, FullPathsOfFilesFoldersAndMissingItems) {
    const std::string root = mRoot + "/paths";
    fs::create_directories(root + "/folder");
    WriteFile(root + "/file.vrl", "x");
    struct Case {
        const char* name;
        std::string path, full;
    } cases[] = {
        {"a file", root + "/file.vrl", root + "/file.vrl"},
        {"a folder", root + "/folder", root + "/folder/"},
        {"a missing file in a folder", root + "/none.vrl", root + "/none.vrl"},
        {"a missing file in a missing folder", root + "/gone/none.vrl", root + "/gone/none.vrl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cStr p = S(c.path);
        cFileInfo info(0, 0, &p);
        cStr full;
        info.FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
        EXPECT_EQ(full.Str_Get_Path(), c.full);
        // Starts as true so that the two missing items prove Exists writes the flag even when it
        // finds nothing; left untouched, it would differ from IsDir.
        bool isDir = true;
        EXPECT_EQ(FileSys::Exists(c.path, isDir), FileSys::Exists(c.path));
        EXPECT_EQ(isDir, FileSys::IsDir(c.path));
    }
}

TEST_F(FileOpsTest, CreateOpenReadWrite) {
    std::unique_ptr<cFileInfo> dir(Folder(mRoot + "/work"));
    cStr name = S("data.bin");
    Int ref = 0;
    ASSERT_EQ(dir->FileInfo_File_OpenNew(&name, &ref, false), 0);
    ASSERT_NE(ref, 0);
    const char text[] = "0123456789";
    // Each write goes on where the last one ended, so the file holds 60 bytes and the byte at
    // offset n is the digit n % 10. The reads below rely on this.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cFileInfo::FileInfo_File_Write(ref, text, 0, 10), 0);
    Long size = 0;
    EXPECT_EQ(cFileInfo::FileInfo_File_GetEOF(ref, &size), 0);
    EXPECT_EQ(size, 60);

    // Modes other than 1 to 3 leave the mark.
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 1, 5), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 0, 20), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 4, 20), 0);
    // The mark is still at 5, so three bytes give "567" and move it to 8. Had mode 0 or 4 moved it
    // to 20, the read would give "012".
    char buf[128] = {0};
    Long count = 3;
    EXPECT_EQ(cFileInfo::FileInfo_File_Read(ref, buf, 0, &count), 0);
    EXPECT_EQ(std::string(buf, 3), "567");
    // Mode 2 counts from the mark: 8 - 8 = 0, where the byte is '0'. Counted from the end it would
    // be offset 52, a '2'.
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 2, -8), 0);
    count = 1;
    EXPECT_EQ(cFileInfo::FileInfo_File_Read(ref, buf, 0, &count), 0);
    EXPECT_EQ(buf[0], '0');
    // Mode 3 counts from the end: 60 - 60 = 0. The mark stood at 1, so counting from there would
    // land before the start.
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 3, -60), 0);
    // A place before the start is refused and the mark stays at 0, which the next read needs to
    // get all 60 bytes.
    EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 1, -1), FileErr::kPosition);

    // 100 bytes asked, 60 there.
    count = 100;
    // A short read is an error that still delivers: the bytes are in the buffer and count is cut
    // to what was read. The third argument is an offset into the buffer, so the 100 bytes asked
    // for end at 110 of its 128.
    EXPECT_EQ(cFileInfo::FileInfo_File_Read(ref, buf, 10, &count), FileErr::kEOF);
    EXPECT_EQ(count, 60);
    EXPECT_EQ(std::string(buf + 10, 10), "0123456789");

    // Reads at a place leave the mark where it is.
    struct AtCase {
        // A read ending exactly at the end, 57 + 3 = 60, is no error. One reaching past it gives
        // kEOF with what there is: 5 bytes from 55, none from 60 or 90. A negative place is
        // refused as a bad parameter.
        Long at, count;
        Int err;
        const char* bytes;
    } atCases[] = {
        {0, 4, 0, "0123"},          {57, 3, 0, "789"},          {55, 10, FileErr::kEOF, "56789"},
        {60, 1, FileErr::kEOF, ""}, {90, 2, FileErr::kEOF, ""}, {-1, 1, FileErr::kParam, ""},
    };
    ASSERT_EQ(cFileInfo::FileInfo_File_SetPos(ref, 1, 13), 0);
    for (const AtCase& c : atCases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << " count " << c.count);
        count = c.count;
        EXPECT_EQ(cFileInfo::FileInfo_File_ReadAt(ref, buf, c.at, &count), c.err);
        // A refused call is judged by its error alone; count and buffer are not looked at.
        if (c.err != FileErr::kParam) {
            EXPECT_EQ(std::string(buf, size_t(count)), c.bytes);
        }
    }
    // The mark was put at 13 before the loop, so "34", the bytes at 13 and 14, shows that none of
    // the reads moved it.
    count = 2;
    EXPECT_EQ(cFileInfo::FileInfo_File_Read(ref, buf, 0, &count), 0);
    EXPECT_EQ(std::string(buf, 2), "34");
    EXPECT_EQ(cFileInfo::FileInfo_File_Close(ref), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_Close(ref), FileErr::kBadRefNum);

    // A second OpenNew empties the file.
    ASSERT_EQ(dir->FileInfo_File_OpenNew(&name, &ref, true), 0);
    EXPECT_EQ(ref, 0);
    EXPECT_EQ(fs::file_size(mRoot + "/work/data.bin"), 0u);

    // Creating an existing file answers -48 and leaves it alone.
    WriteFile(mRoot + "/work/keep.txt", "kept");
    FSSpec fsSpec;
    EXPECT_EQ(cFileInfo::FileInfo_CreateFile(dir->mVRefNum, dir->mDirID, S("keep.txt"), dir->mCreator,
                                             dir->mType, &fsSpec),
              FileErr::kExists);
    // The spec names the file even though the call answers that it exists.
    EXPECT_EQ(U8(fsSpec.name), "keep.txt");
    EXPECT_EQ(ReadFile(mRoot + "/work/keep.txt"), "kept");
    EXPECT_EQ(cFileInfo::FileInfo_CreateFile(0, 0, S(""), dir->mCreator, dir->mType, nullptr),
              FileErr::kParam);

    Int missing = 0;
    cStr none = S("none.txt");
    EXPECT_EQ(dir->FileInfo_File_OpenExisting(&none, &missing, true), FileErr::kNotFound);
    EXPECT_EQ(missing, 0);
    cStr keep = S("keep.txt");
    Long n = 0;
    // The block's length comes back in n, so the text is built from pointer and length. The caller
    // owns the block and frees it with DISP_HDL.
    char* block = dir->FileInfo_To_Hdl(&keep, &n);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block, size_t(n)), "kept");
    DISP_HDL(block);
    EXPECT_EQ(dir->FileInfo_To_Hdl(&none, &n), nullptr);
    // n was 4 from the read before, so 0 shows that a failed read resets it.
    EXPECT_EQ(n, 0);

    EXPECT_EQ(dir->FileInfo_File_Delete(&keep), 0);
    EXPECT_FALSE(fs::exists(mRoot + "/work/keep.txt"));
    EXPECT_EQ(dir->FileInfo_File_Delete(&keep), FileErr::kNotFound);
}

TEST_F(FileOpsTest, SecondWriterIsLockedOut) {
    WriteFile(mRoot + "/doc.vrl", "doc");
    cStr p = S(mRoot + "/doc.vrl");
    cFileInfo info(0, 0, &p);
    Int writer = 0, second = 0, reader = 0;
    // With a null name the call works on the info's own file.
    ASSERT_EQ(info.FileInfo_File_OpenExisting(nullptr, &writer, false), 0);
    EXPECT_EQ(info.FileInfo_File_OpenExisting(nullptr, &second, false), FileErr::kOpenForWriting);
    EXPECT_EQ(second, 0);
    // Readers are not kept out.
    EXPECT_EQ(info.FileInfo_File_OpenExisting(nullptr, &reader, true), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_Close(reader), 0);
    // Nor can a new-file open truncate what the writer holds.
    EXPECT_EQ(info.FileInfo_File_OpenNew(nullptr, &second, false), FileErr::kOpenForWriting);
    // The bytes being there still means the refusal comes before any truncation. Emptying the file
    // as part of opening it would destroy the writer's data first.
    EXPECT_EQ(ReadFile(mRoot + "/doc.vrl"), "doc");
    EXPECT_EQ(cFileInfo::FileInfo_File_Close(writer), 0);
    // Closing the writer's ref gives up its hold, so the same open that was refused now succeeds.
    EXPECT_EQ(info.FileInfo_File_OpenExisting(nullptr, &second, false), 0);
    EXPECT_EQ(cFileInfo::FileInfo_File_Close(second), 0);
}

TEST_F(FileOpsTest, NewFilesFollowTheUmask) {
    std::unique_ptr<cFileInfo> dir(Folder(mRoot + "/masks"));
    struct Case {
        mode_t mask;
        // Files start from 0666 less the mask: 0666 & ~022 = 0644, 0666 & ~077 = 0600, 0666 & ~002
        // = 0664.
        unsigned mode;
    } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        UmaskScope scope(c.mask);
        // Each round needs a new name, because the mode is set when a file is created and emptying
        // an existing one would keep the old mode.
        cStr name = S("f" + std::to_string(i++));
        Int ref = 0;
        ASSERT_EQ(dir->FileInfo_File_OpenNew(&name, &ref, true), 0);
        EXPECT_EQ(ModeOf(mRoot + "/masks/" + U8(name)), c.mode);
    }
    UmaskScope scope(022);
    cStr sub = S("sub");
    EXPECT_EQ(dir->FileInfo_Directory_Create(&sub), 0);
    // Creating a folder that exists answers 0, unlike creating a file that exists. The mode is
    // 0777 & ~022 = 0755.
    EXPECT_EQ(dir->FileInfo_Directory_Create(&sub), 0);
    EXPECT_EQ(ModeOf(mRoot + "/masks/sub"), 0755u);
    EXPECT_TRUE(dir->FileInfo_Directory_Exists(&sub));
    cFileInfo empty;
    EXPECT_EQ(empty.FileInfo_Directory_Create(nullptr), -1);
}

namespace {

struct WalkLog {
    std::vector<std::string> files;
    int stopAt = 0;
};

// Called by the walk for each entry it reports. Returning 0 goes on; anything else ends the walk
// and becomes its result. The log travels through the char* argument, so the caller must pass a
// WalkLog that outlives the walk. A stopAt of 0 never stops.
Long Collect(cFileInfo* folder, cStr* name, bool, char* data) {
    auto* log = reinterpret_cast<WalkLog*>(data);
    cStr path;
    // A folder's full path ends with '/', so the name can be added directly.
    folder->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    log->files.push_back(U8(path) + U8(*name));
    return log->stopAt && int(log->files.size()) == log->stopAt ? 5 : 0;
}

}  // namespace

TEST_F(FileOpsTest, WalkSkipsHiddenEntriesAndEndsOnLinkLoops) {
    const std::string top = mRoot + "/tree";
    WriteFile(top + "/a.vrl", "");
    WriteFile(top + "/.DS_Store", "");
    WriteFile(top + "/sub/b.vrl", "");
    WriteFile(top + "/sub/.hidden", "");
    WriteFile(top + "/sub/deep/c.vrl", "");
    fs::create_symlink(top, top + "/sub/loop");
    fs::create_symlink(top + "/sub", top + "/sub/deep/up");
    std::unique_ptr<cFileInfo> root(Folder(top));

    WalkLog log;
    EXPECT_EQ(root->FileInfo_Directory_Walk(Collect, reinterpret_cast<char*>(&log)), 0);
    std::set<std::string> seen(log.files.begin(), log.files.end());
    // A link to a folder is reported as an entry and not entered, so nothing such as
    // sub/loop/a.vrl appears and the loops end.
    std::set<std::string> expected = {top + "/a.vrl", top + "/sub/b.vrl", top + "/sub/deep/c.vrl",
                                      top + "/sub/loop", top + "/sub/deep/up"};
    EXPECT_EQ(seen, expected);
    // The set hides repeats; comparing the log's own length shows that no entry was reported
    // twice.
    EXPECT_EQ(log.files.size(), expected.size());

    WalkLog stop;
    stop.stopAt = 3;
    // Five entries are there to report, so three in the log with the callback's 5 as result means
    // the walk stopped at once.
    EXPECT_EQ(root->FileInfo_Directory_Walk(Collect, reinterpret_cast<char*>(&stop)), 5);
    EXPECT_EQ(stop.files.size(), 3u);

    cStr nowhere = S(mRoot + "/nowhere/");
    cFileInfo missing(0, 0, &nowhere);
    EXPECT_NE(missing.FileInfo_Directory_Walk(Collect, reinterpret_cast<char*>(&log)), 0);
}

// The folder lies in the program's folder of the session's runtime folder, or of the cache
// folder (made when missing) when there is no runtime folder; both are 0700.
TEST_F(FileOpsTest, TemporaryFolderIsPrivate) {
    struct Case {
        const char* what;
        bool runtime;
        std::string expectedParent;
    } cases[] = {
        {"runtime folder", true, mRoot + "/run/vantrel-schedule"},
        {"cache folder", false, mRoot + "/home/.cache/vantrel-schedule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both places are cleared so that each round has to make the program's folder anew, and
        // its 0700 mode is the file layer's doing.
        fs::remove_all(mRoot + "/run");
        fs::remove_all(mRoot + "/home/.cache");
        if (c.runtime) {
            fs::create_directories(mRoot + "/run");
            fs::permissions(mRoot + "/run", fs::perms::owner_all);
            mEnv.Set("XDG_RUNTIME_DIR", mRoot + "/run");
        } else {
            mEnv.Unset("XDG_RUNTIME_DIR");
        }
        cFileInfo* byRef = nullptr;
        cFileInfo* byId = nullptr;
        ASSERT_EQ(cFileInfo::CreateNewTemporaryFolder(&byRef, &byId), 0);
        ASSERT_NE(byRef, nullptr);
        ASSERT_NE(byId, nullptr);
        cStr a, b;
        byRef->FileInfo_FullPathName(&a, 0);
        byId->FileInfo_FullPathName(&b, 0);
        EXPECT_EQ(U8(a), U8(b));
        std::string path = U8(a);
        // The path ends with '/', and parent_path() of such a path gives the folder itself, not
        // its parent.
        path.pop_back();
        EXPECT_EQ(fs::path(path).parent_path().string(), c.expectedParent);
        EXPECT_EQ(ModeOf(path), 0700u);
        EXPECT_EQ(ModeOf(c.expectedParent), 0700u);
        EXPECT_TRUE(byRef->mName->Str_Empty());
        EXPECT_TRUE(byRef->FileInfo_HasValidFSRef(false, false));

        // A second folder is a new one; either output may be left out.
        cFileInfo* other = nullptr;
        ASSERT_EQ(cFileInfo::CreateNewTemporaryFolder(&other, nullptr), 0);
        cStr o;
        other->FileInfo_FullPathName(&o, 0);
        EXPECT_NE(U8(o), U8(a));
        DISP_Obj(byRef);
        DISP_Obj(byId);
        DISP_Obj(other);
    }
}

TEST_F(FileOpsTest, TemporaryFolderRefusesAProgramFolderOthersCanWrite) {
    fs::create_directories(mRoot + "/run/vantrel-schedule");
    // Set after creation, since the umask would have trimmed the mode there; permissions() sets
    // the full 0777.
    fs::permissions(mRoot + "/run/vantrel-schedule", fs::perms::all);
    mEnv.Set("XDG_RUNTIME_DIR", mRoot + "/run");
    cFileInfo* byRef = nullptr;
    EXPECT_EQ(cFileInfo::CreateNewTemporaryFolder(&byRef, nullptr), FileErr::kPermission);
    EXPECT_EQ(byRef, nullptr);
}

// Only folders of the temporary kind older than the age go, in both places; links are neither
// followed nor taken for folders.
TEST_F(FileOpsTest, OldTemporaryFoldersAreRemoved) {
    fs::create_directories(mRoot + "/run");
    mEnv.Set("XDG_RUNTIME_DIR", mRoot + "/run");
    const std::string outside = mRoot + "/outside";
    fs::create_directories(outside);
    WriteFile(outside + "/keep.txt", "k");
    const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    const std::string guid = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    struct Item {
        std::string path;
        bool old, link, gone;
    } items[] = {
        {mRoot + "/run/vantrel-schedule/" + guid + "-aB3dE9", true, false, true},
        {mRoot + "/home/.cache/vantrel-schedule/" + guid + "-Zz0000", true, false, true},
        {mRoot + "/run/vantrel-schedule/" + guid + "-fresh1", false, false, false},
        {mRoot + "/run/vantrel-schedule/not-one-of-ours", true, false, false},
        {mRoot + "/run/vantrel-schedule/" + guid + "-link00", true, true, false},
    };
    for (const auto& it : items) {
        if (it.link) {
            fs::create_directories(fs::path(it.path).parent_path());
            fs::create_directory_symlink(outside, it.path);
            continue;
        }
        fs::create_directories(it.path);
        WriteFile(it.path + "/plan.vrl", "x");
        // Removing the folder must take this link away without touching the file it points to,
        // which is checked at the end.
        fs::create_symlink(outside + "/keep.txt", it.path + "/link.txt");
        // The time is set last, because adding entries to a folder renews its modification time.
        if (it.old) fs::last_write_time(it.path, twoDaysAgo);
    }
    EXPECT_EQ(cFileInfo::FileInfo_Remove_Old_Temporary_Folders(), 2);
    for (const auto& it : items) {
        SCOPED_TRACE(it.path);
        // symlink_status looks at the link itself; plain exists(path) would follow it and answer
        // for its target.
        EXPECT_EQ(!fs::exists(fs::symlink_status(it.path)), it.gone);
    }
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
    // A second run finds nothing more to do.
    EXPECT_EQ(cFileInfo::FileInfo_Remove_Old_Temporary_Folders(), 0);
}

class FileOpsMailTest : public FileOpsTest {
protected:
    void SetUp() override {
        FileOpsTest::SetUp();
        ASSERT_EQ(cFileInfo::CreateNewTemporaryFolder(&mFolder, nullptr), 0);
        cStr fp;
        mFolder->FileInfo_FullPathName(&fp, 0);
        mDir = U8(fp);
        // A script named xdg-email in this folder records its calls. It writes the arguments to a
        // ".part" file and then renames it, so that whoever waits for the final name finds the
        // text complete.
        const std::string bin = mRoot + "/bin";
        // A line per call, then the call's arguments, each on a line of its own.
        WriteFile(bin + "/xdg-email", "#!/bin/sh\necho call >> " + mCalls +
                                          "\nfor a in \"$@\"; do echo \"$a\"; done > " + mOut +
                                          ".part && mv " + mOut + ".part " + mOut + "\n");
        fs::permissions(bin + "/xdg-email", fs::perms::owner_all);
        const char* oldPath = std::getenv("PATH");
        // The script's folder comes first so that it is the one found. The old PATH stays behind
        // it because the script itself needs mv.
        mEnv.Set("PATH", bin + ":" + (oldPath ? oldPath : ""));
    }
    void TearDown() override {
        DISP_Obj(mFolder);
        FileOpsTest::TearDown();
    }
    // Polls for the script's output for up to 400 * 25 ms = 10 s, as the script may still be
    // running when the mail call returns. The file is then removed, so that the next call waits
    // for new output and doesn't read the old.
    std::string Arguments() {
        for (int i = 0; i < 400 && !fs::exists(mOut); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::string text = ReadFile(mOut);
        fs::remove(mOut);
        return text;
    }
    cFileInfo* mFolder = nullptr;
    std::string mDir;
    // Both paths are built when the fixture is constructed, before SetUp runs, so mRoot must have
    // its value by the end of the base class's constructor.
    const std::string mOut = mRoot + "/mail-args";
    const std::string mCalls = mRoot + "/mail-calls";
};

TEST_F(FileOpsMailTest, FilesAreHandedOverInReverseOrderEachItsOwnArgument) {
    WriteFile(mDir + "a.vrl", "a");
    WriteFile(mDir + "b.pdf", "b");
    WriteFile(mDir + "plan;v2.vrl", "c");

    // In this form ';' separates names, and the empty name between the two is passed over.
    cStr names = S("a.vrl;;b.pdf");
    EXPECT_EQ(mFolder->FileInfo_eMail_Files(&names, nullptr, true), 0);
    EXPECT_EQ(Arguments(), "--attach\n" + mDir + "b.pdf\n--attach\n" + mDir + "a.vrl\n");
    // The mail program still has to read them.
    EXPECT_TRUE(fs::exists(mDir + "a.vrl"));

    // A listed name keeps its ';'.
    std::vector<cStr> list(2);
    // In a list each element is one whole name, so this file, which the string form would split in
    // two, can be attached.
    list[0] = S("plan;v2.vrl");
    list[1] = S("b.pdf");
    EXPECT_EQ(mFolder->FileInfo_eMail_Files(list, false), 0);
    EXPECT_EQ(Arguments(), "--attach\n" + mDir + "b.pdf\n--attach\n" + mDir + "plan;v2.vrl\n");
}

TEST_F(FileOpsMailTest, NothingIsComposedWithoutEveryFile) {
    WriteFile(mDir + "a.vrl", "a");
    WriteFile(mRoot + "/elsewhere.vrl", "e");
    struct Case {
        const char* what;
        std::vector<std::string> names;
        Int err;
    } cases[] = {
        {"a missing file", {"a.vrl", "gone.txt"}, FileErr::kNotFound},
        {"no file", {}, FileErr::kParam},
        {"only empty names", {"", ""}, FileErr::kParam},
        {"a file of another folder", {"../elsewhere.vrl"}, FileErr::kParam},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<cStr> list;
        for (const auto& n : c.names) list.push_back(S(n));
        EXPECT_EQ(mFolder->FileInfo_eMail_Files(list, true), c.err);
    }
    EXPECT_TRUE(fs::exists(mDir + "a.vrl"));
    // The next call is the first the mail program saw.
    cStr one = S("a.vrl");
    EXPECT_EQ(mFolder->FileInfo_eMail_Files(&one, nullptr, false), 0);
    EXPECT_EQ(Arguments(), "--attach\n" + mDir + "a.vrl\n");
    // The script appends a line per call and nothing clears this file, so a single line proves
    // that none of the refused cases started it. The line is written before the arguments, so it
    // is there by now.
    EXPECT_EQ(ReadFile(mCalls), "call\n");
}

TEST_F(FileOpsTest, StreamsAndURLs) {
    WriteFile(mRoot + "/with space/plan #1.vrl", "abc");
    cStr p = S(mRoot + "/with space/plan #1.vrl");
    cFileInfo info(0, 0, &p);
    // The stream belongs to the caller, who closes it with fclose. Without an info the answer is
    // null.
    FILE* f = cFileInfo::wfopen(&info, "rb");
    ASSERT_NE(f, nullptr);
    char buf[4] = {0};
    EXPECT_EQ(std::fread(buf, 1, 3, f), 3u);
    std::fclose(f);
    EXPECT_EQ(std::string(buf), "abc");
    EXPECT_EQ(cFileInfo::wfopen(nullptr, "rb"), nullptr);
    std::unique_ptr<cStr> url(info.createURLForFile());
    // The space becomes %20 and '#' becomes %23, as a bare '#' would start a fragment; each '/'
    // stays. mRoot is put in as it is, so its own path must need no escaping.
    EXPECT_EQ(U8(*url), "file://" + mRoot + "/with%20space/plan%20%231.vrl");
}
