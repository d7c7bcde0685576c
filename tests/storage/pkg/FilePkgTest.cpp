/*
 * Checks how packages and their disk streams read and save real files in a temporary folder. The
 * stream tests compare reads through small blocks with the known bytes of the file. The save tests
 * rest on one sequence: write a temporary file, sync it, rename it over the document, then reopen
 * it if a lock is wanted. Hooks installed through SaveHook_Set make a chosen step fail or kill a
 * forked child there, after which the folder must hold a whole document. The remaining tests cover
 * open errors, locks, titles and the stored record of a package.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/StorageFixture.h"
#include "storage/file/FileErrors.h"
#include "storage/file/detail/FileRefNums.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/pkg/cDskRWBf.h"
#include "storage/pkg/cOFilePkg.h"
#include "support/ByteImage.h"
#include "support/ScriptedPrompts.h"

namespace {

using namespace storage_test;
using ZOV::RetainPointer;

namespace fs = std::filesystem;

// A plain package of the file at path, its content the given bytes.
RetainPointer<cFilePkg> PkgOf(const std::string& path, bool denyWrite = false) {
    auto pkg = RetainPointer<cFilePkg>::Adopt(new cFilePkg);
    cStr p = S(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    // The first flag denies writing to others while the file is open; the second, read-only, stays
    // off here.
    pkg->FilePkg_Set_Lock_Flags(denyWrite, false);
    return pkg;
}

// Old data is disposed of before the new block is set, so the helper can be used on a package that
// already has content. The length is passed along, so the bytes need no closing null.
void SetContent(cFilePkg* pkg, const std::string& bytes) {
    pkg->FilePkg_Disp_Data();
    char* block = NEW_HDL(Long(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    pkg->FilePkg_Set_Data(block, Long(bytes.size()));
}

// Matches by prefix, not by the whole name, so temporary files with something added after
// "_TempSaveFile_" are found as well.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("_TempSaveFile_", 0) == 0) out.push_back(e.path().string());
    return out;
}

// Fails the step it is set to, with the error given.
class FailingStep : public ISaveHook {
public:
    // The hook is global and lasts as long as this object. Tests limit its scope where later calls
    // must run without it.
    FailingStep(eSaveStep step, Int err) : mStep(step), mErr(err) { SaveHook_Set(this); }
    ~FailingStep() override { SaveHook_Set(nullptr); }
    // A result other than 0 makes the save fail at that step with this error; 0 lets it go on.
    Int SaveStep(eSaveStep step) override { return step == mStep ? mErr : Int(0); }

private:
    eSaveStep mStep;
    Int mErr;
};

class FilePkgTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        RegisterStorageObjTypes();
    }
    // Can be called repeatedly, as the loops below do: create_directories accepts a folder that
    // already exists.
    std::string Dir() {
        std::string d = mRoot + "/docs";
        fs::create_directories(d);
        return d;
    }
};

TEST_F(FilePkgTest, DiskStreamLoadsBlocksAndFailsAfterTheLastShortOne) {
    std::string path = Dir() + "/blocks.bin";
    // 2500 bytes make two full blocks of 1024 and a last one of 452.
    WriteFile(path, std::string(2500, 'x'));
    Int ref = 0;
    ASSERT_EQ(FileRefNums::Open(path, false, false, &ref), 0);
    auto s = RetainPointer<cDskRWBf>::Adopt(new cDskRWBf);
    INIT_NEW_RWBf(s.get(), 1024, true, MachineType_Native);
    s->DskRWBf_Set_FileRef(ref);
    std::vector<Long> sizes;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(s->RWBf_Load_Blk(), 0);
        sizes.push_back(s->RWBf_Length());
        // Moves to the end of the block, as if it had been read, so that the next load fetches the
        // following one.
        s->RWBf_Set_Position(s->RWBf_Length());
    }
    EXPECT_EQ(sizes, (std::vector<Long>{1024, 1024, 452}));
    EXPECT_TRUE(s->DskRWBf_EOF());
    EXPECT_EQ(s->RWBf_Load_Blk(), -39);
    // The test opened this reference itself and only lent it to the stream, so it also closes it.
    FileRefNums::Close(ref);
}

// Reads longer than the block go straight from the file; mixed with short reads and skips
// they give the file's bytes in order, and one that runs past the end is an error.
TEST_F(FilePkgTest, DiskStreamLongReadsGiveTheFileInOrder) {
    std::string bytes(200000, '\0');
    // i * 131 alone repeats every 256 bytes, so a block of 1024 read twice would go unnoticed.
    // Adding i / 7 changes the value 1024 bytes further on by 146 or 147, which makes a misplaced
    // block visible.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 131 + i / 7);
    std::string path = Dir() + "/long.bin";
    WriteFile(path, bytes);
    Int ref = 0;
    ASSERT_EQ(FileRefNums::Open(path, false, false, &ref), 0);
    auto s = RetainPointer<cDskRWBf>::Adopt(new cDskRWBf);
    INIT_NEW_RWBf(s.get(), 1024, true, MachineType_Native);
    s->DskRWBf_Set_FileRef(ref);
    std::string got;
    // Short, long (through the rest of the block, the read buffer and the file), skipped, long.
    for (Long n : {10L, 70000L, -3L, 1500L, 100000L, -20000L}) {
        // A negative number means a skip. The skipped bytes are copied from the source, so
        // got.size() stays equal to the position in the file and the final comparison covers the
        // whole range.
        if (n < 0) {
            ASSERT_EQ(s->SkipBytes(ULong(-n)), 0);
            got.append(bytes, got.size(), size_t(-n));
            continue;
        }
        std::string part(size_t(n), '\0');
        ASSERT_EQ(s->RWBf_Get_Blk(part.data(), 0, n), 0) << n;
        got += part;
        // The count refers to the file, not to the loaded block, and must be right even after a
        // read that bypassed the block.
        EXPECT_EQ(s->RWBf_Bytes_Left(), Long(bytes.size() - got.size()));
    }
    // The sum of the steps: 10 + 70000 + 3 + 1500 + 100000 + 20000.
    ASSERT_EQ(got.size(), 191513u);
    EXPECT_EQ(got, bytes.substr(0, got.size()));
    // Only 200000 - 191513 = 8487 bytes are left, so a read of 20000 must fail, and the stream
    // must remember the error.
    std::string rest(20000, '\0');
    EXPECT_NE(s->RWBf_Get_Blk(rest.data(), 0, Long(rest.size())), 0);
    EXPECT_NE(s->RWBf_Last_Err(), 0);
    FileRefNums::Close(ref);
}

// Reads of every size from a few bytes to more than the read buffer, skips among them, in an
// order that leaves the buffer holding anything from nothing to all of a long read's start,
// give the file's bytes in order, whether the rest of a long read is taken straight from the
// file or through the buffer, and however little the buffer was filled after the last one.
TEST_F(FilePkgTest, DiskStreamReadsOfEverySizeGiveTheFileInOrder) {
    std::string bytes(1500000, '\0');
    // The first two terms together repeat every 1792 bytes; i / 5003 breaks up that pattern over
    // this longer file.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 131 + i / 7 + i / 5003);
    std::string path = Dir() + "/sizes.bin";
    WriteFile(path, bytes);
    Int ref = 0;
    ASSERT_EQ(FileRefNums::Open(path, false, false, &ref), 0);
    auto s = RetainPointer<cDskRWBf>::Adopt(new cDskRWBf);
    INIT_NEW_RWBf(s.get(), 1024, true, MachineType_Native);
    s->DskRWBf_Set_FileRef(ref);
    // Sizes one below, at and one above 1024, 16384 and 65536 catch mistakes at those limits.
    // Negative entries are skips.
    const Long sizes[] = {1,     4,     100,   1023,  1024,  1025,  4095,  4097,   16383, 16384,
                          16385, 20000, 30000, 65535, 65536, 65537, 70000, 100000, -5,    -70000};
    // A fixed seed gives the same order of sizes on every run, so a failure can be repeated. The
    // choice below uses the upper bits, because the low bits of such a generator repeat quickly.
    unsigned seed = 7;
    std::string got;
    while (true) {
        seed = seed * 1103515245u + 12345u;
        const Long n = sizes[(seed >> 16) % (sizeof sizes / sizeof sizes[0])];
        const size_t want = size_t(n < 0 ? -n : n);
        // Ends at the first size that no longer fits. The largest is 100000, so fewer than 100000
        // bytes can remain, which is what the check after the loop states.
        if (got.size() + want > bytes.size()) break;
        SCOPED_TRACE(testing::Message() << "at " << got.size() << ", " << n);
        if (n < 0) {
            ASSERT_EQ(s->SkipBytes(ULong(-n)), 0);
            got.append(bytes, got.size(), want);
        } else {
            std::string part(want, '\0');
            ASSERT_EQ(s->RWBf_Get_Blk(part.data(), 0, n), 0);
            // Compared after every read, so that the trace names the first position and size that
            // went wrong.
            ASSERT_EQ(part, bytes.substr(got.size(), want));
            got += part;
        }
        ASSERT_EQ(s->RWBf_Bytes_Left(), Long(bytes.size() - got.size()));
    }
    EXPECT_GT(got.size(), bytes.size() - 100000);
    // What is left, then one byte more than the file holds.
    std::string rest(bytes.size() - got.size(), '\0');
    // A read of exactly the remaining bytes must succeed; only the single byte after it is past
    // the end.
    ASSERT_EQ(s->RWBf_Get_Blk(rest.data(), 0, Long(rest.size())), 0);
    EXPECT_EQ(got + rest, bytes);
    char one = 0;
    EXPECT_NE(s->RWBf_Get_Blk(&one, 0, 1), 0);
    FileRefNums::Close(ref);
}

// Values of every fixed size and texts of many lengths, laid so that the block edges fall
// inside them, read from the file block by block give what a stream holding all the bytes
// gives; the values without the texts also in the other byte order (whose text lengths would
// not be lengths).
TEST_F(FilePkgTest, DiskStreamValuesAcrossBlockEdges) {
    constexpr int kRecords = 400;
    auto write = [](bool texts) {
        auto w = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        for (int i = 0; i < kRecords; ++i) {
            EXPECT_EQ(w->RWBf_Apnd_Char(Char(i)), 0);
            EXPECT_EQ(w->RWBf_Apnd_Int(Int(i * 7 - 900)), 0);
            EXPECT_EQ(w->RWBf_Apnd_UInt(UInt(i * 131)), 0);
            EXPECT_EQ(w->RWBf_Apnd_Long(Long(i) * 100003 - 7), 0);
            EXPECT_EQ(w->RWBf_Apnd_ULong(ULong(i) * 2654435761u), 0);
            EXPECT_EQ(w->RWBf_Apnd_Double(i / 3.0), 0);
            if (!texts) continue;
            std::u16string units;
            // Lengths run from 0 to 36 units, so empty texts occur too, and the changing length
            // shifts where the following values meet the block edges.
            for (int k = 0; k < i % 37; ++k) units.push_back(char16_t(u'a' + (i + k) % 26));
            EXPECT_EQ(cStr(units.c_str()).Str_ApndTo_RWBf(w.get()), 0);
        }
        return Written(w.get());
    };
    // Each record read, as text, until the first failure.
    auto readAll = [](cRWBf* s, bool texts) {
        std::vector<std::string> out;
        for (int i = 0; i < kRecords; ++i) {
            Char c = 0;
            Int a = 0;
            UInt b = 0;
            Long l = 0;
            ULong u = 0;
            Double d = 0;
            cStr text;
            // Reads in the order in which the values were written. The chain stops at the first
            // error, and a record read only in part is not added.
            if (s->RWBf_Get_Char(c) || s->RWBf_Get_Int(a) || s->RWBf_Get_UInt(b) || s->RWBf_Get_Long(l) ||
                s->RWBf_Get_ULong(u) || s->RWBf_Get_Double(d) || (texts && text.Str_GetFrom_RWBf(s)))
                break;
            std::string t;
            text.Str_Get_UTF8string(t);
            out.push_back(std::to_string(c) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                          std::to_string(l) + " " + std::to_string(u) + " " + std::to_string(d) + " " + t);
        }
        return out;
    };
    struct Case {
        MachineType machine;
        bool texts;
    } cases[] = {{MachineType_Native, true}, {MachineType_Native, false}, {MachineType_Mac, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "machine " << c.machine << " texts " << c.texts);
        const std::vector<char> bytes = write(c.texts);
        // More than 8000 bytes fill at least eight blocks of 1024, so there are several edges to
        // cross.
        ASSERT_GT(bytes.size(), 8000u);
        const std::string path = Dir() + "/values.bin";
        WriteFile(path, std::string(bytes.begin(), bytes.end()));
        // The reference reads the same bytes from memory, where there are no block edges. In the
        // Mac case both streams swap bytes that were written in native order, so the values differ
        // from those written but must still agree with each other.
        auto held = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
        held->SetMachineType(c.machine);
        const std::vector<std::string> expected = readAll(held.get(), c.texts);
        // Without this, two streams that broke off at the same early record would compare as
        // equal.
        ASSERT_EQ(expected.size(), size_t(kRecords));
        Int ref = 0;
        ASSERT_EQ(FileRefNums::Open(path, false, false, &ref), 0);
        auto s = RetainPointer<cDskRWBf>::Adopt(new cDskRWBf);
        INIT_NEW_RWBf(s.get(), 1024, true, c.machine);
        s->DskRWBf_Set_FileRef(ref);
        EXPECT_EQ(readAll(s.get(), c.texts), expected);
        EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
        FileRefNums::Close(ref);
    }
}

TEST_F(FilePkgTest, ObjectPackageRoundTripsAnObjectThroughTheFile) {
    std::string path = Dir() + "/obj.bin";
    auto written = RetainPointer<cFilePkg>::Adopt(new cFilePkg);
    // The kind is the value that travels: it is set on the inner object, which cOFilePkg writes to
    // the file in place of a data block.
    written->mFileKind = 12;
    auto pkg = RetainPointer<cOFilePkg>::Adopt(new cOFilePkg(1024, written.get()));
    cStr p = S(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);

    // A separate object and package do the reading, so the result comes through the file and not
    // from the writer's memory.
    auto into = RetainPointer<cFilePkg>::Adopt(new cFilePkg);
    auto reader = RetainPointer<cOFilePkg>::Adopt(new cOFilePkg(1024, into.get()));
    reader->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    ASSERT_EQ(reader->FilePkg_Open_From_Disk(false), 0);
    EXPECT_EQ(into->mFileKind, 12);
    EXPECT_FALSE(reader->mModified);
    // No lock was asked for, so the file must not stay open after it has been read.
    EXPECT_EQ(reader->FilePkg_FileRef(), 0);
}

TEST_F(FilePkgTest, OpenErrorsAreMappedToTheSmallCodes) {
    std::string d = Dir();
    WriteFile(d + "/noread", "a");
    // Mode 0200 lets the owner write but not read, so opening it for reading is refused.
    chmod((d + "/noread").c_str(), 0200);
    WriteFile(d + "/locked", "b");
    // Holds the file open with writing denied until the end of the test; the "locked" case gets
    // its 5 only while this lock exists.
    auto holder = PkgOf(d + "/locked", true);
    cStr leaf = S("locked");
    ASSERT_EQ(holder->FilePkg_Open_File(false, false, false, true, &leaf), 0);

    struct Case {
        const char* name;
        bool readOnly;
        Int expected;
    } cases[] = {{"noread", true, 4}, {"locked", false, 5}, {"missing", true, 9}, {"missing", false, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (geteuid() == 0 && c.expected == 4) continue;  // root reads everything
        auto pkg = PkgOf(d + "/" + c.name);
        cStr n = S(c.name);
        EXPECT_EQ(pkg->FilePkg_Open_File(false, c.readOnly, false, true, &n), c.expected);
        // A failed open must leave no reference behind, or a later call would take the file for an
        // open one.
        EXPECT_EQ(pkg->FilePkg_FileRef(), 0);
    }
    EXPECT_EQ(holder->FilePkg_Close_File(), 0);
}

TEST_F(FilePkgTest, OpenFromDiskKeepsTheLockOnlyForAWritableDenyWriteOpen) {
    std::string path = Dir() + "/doc.txt";
    WriteFile(path, "content");
    struct Case {
        // The file stays open only if writing is denied to others and the package itself may
        // write. With read-only set, or without the deny flag, it is closed once its content is in
        // memory.
        bool denyWrite, readOnly, keepsOpen;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.denyWrite << c.readOnly);
        auto pkg = PkgOf(path);
        pkg->FilePkg_Set_Lock_Flags(c.denyWrite, c.readOnly);
        ASSERT_EQ(pkg->FilePkg_Open_From_Disk(false), 0);
        EXPECT_EQ(std::string(pkg->FilePkg_Data(), size_t(pkg->FilePkg_DataSize())), "content");
        EXPECT_EQ(pkg->FilePkg_FileRef() != 0, c.keepsOpen);
        pkg->FilePkg_Disp_Data();
    }
}

TEST_F(FilePkgTest, SaveReplacesTheFileKeepsItsModeAndLeavesNoTemporaryFile) {
    std::string d = Dir(), path = d + "/plan.txt";
    WriteFile(path, "old");
    // The save puts a new file in the old one's place, so the mode has to be carried over; 0640
    // shows whether it was.
    chmod(path.c_str(), 0640);
    auto pkg = PkgOf(path, true);
    SetContent(pkg.get(), "new content");
    ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
    EXPECT_EQ(ReadFile(path), "new content");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_TRUE(Leftovers(d).empty());
    // The lock was taken again on the new file.
    EXPECT_NE(pkg->FilePkg_FileRef(), 0);
    // A second package that wants to write is refused with 5, which proves that the reference held
    // by the first is a real lock on the replaced file.
    auto other = PkgOf(path);
    cStr leaf = S("plan.txt");
    EXPECT_EQ(other->FilePkg_Open_File(false, false, false, true, &leaf), 5);
    pkg->FilePkg_Disp_Data();
}

TEST_F(FilePkgTest, SaveCreatesAFileThatDidNotExist) {
    std::string d = Dir(), path = d + "/fresh.txt";
    auto pkg = PkgOf(path);
    SetContent(pkg.get(), "first");
    ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
    EXPECT_EQ(ReadFile(path), "first");
    // The first save turns a package without a file into one that has a file.
    EXPECT_TRUE(pkg->mHasFile);
    EXPECT_TRUE(Leftovers(d).empty());
    pkg->FilePkg_Disp_Data();
}

// An earlier version deleted any file of the temporary name, which can be the only copy of
// another document.
TEST_F(FilePkgTest, SaveLeavesAnotherFileOfTheTemporaryNameAlone) {
    std::string d = Dir(), path = d + "/plan.txt";
    WriteFile(path, "old");
    // Leftovers would count this file too, so the test compares contents instead of asking for an
    // empty list.
    WriteFile(d + "/_TempSaveFile_", "someone else's only copy");
    auto pkg = PkgOf(path);
    SetContent(pkg.get(), "new");
    ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
    EXPECT_EQ(ReadFile(d + "/_TempSaveFile_"), "someone else's only copy");
    EXPECT_EQ(ReadFile(path), "new");
    pkg->FilePkg_Disp_Data();
}

// A symbolic link of the temporary name must not be followed by the save.
TEST_F(FilePkgTest, SaveDoesNotWriteThroughALinkOfTheTemporaryName) {
    std::string d = Dir(), path = d + "/plan.txt", victim = mRoot + "/victim.txt";
    WriteFile(path, "old");
    WriteFile(victim, "victim");
    // The link leads out of the folder. Opening it for writing would change victim.txt, while the
    // save has to end up with a file of its own.
    ASSERT_EQ(symlink(victim.c_str(), (d + "/_TempSaveFile_").c_str()), 0);
    auto pkg = PkgOf(path);
    SetContent(pkg.get(), "new");
    ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
    EXPECT_EQ(ReadFile(victim), "victim");
    EXPECT_EQ(ReadFile(path), "new");
    pkg->FilePkg_Disp_Data();
}

TEST_F(FilePkgTest, AFailedStepLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* name;
        eSaveStep step;
    } cases[] = {{"create", eSaveStep::kOpenTemp},
                 {"write", eSaveStep::kWriteBlock},
                 {"sync", eSaveStep::kSyncTemp},
                 {"rename", eSaveStep::kRename}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string d = Dir(), path = d + "/plan.txt";
        WriteFile(path, "old");
        auto pkg = PkgOf(path, true);
        cStr leaf = S("plan.txt");
        // The file is opened before the save, so there is a lock that the failed save could lose;
        // its reference is compared afterwards.
        ASSERT_EQ(pkg->FilePkg_Open_File(false, false, false, true, &leaf), 0);
        const Int lock = pkg->FilePkg_FileRef();
        SetContent(pkg.get(), "new");
        {
            // Lives only in this block, so the hook is gone before the file is closed and before
            // the next case.
            FailingStep fail(c.step, FileErr::kIO);
            EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), FileErr::kIO);
        }
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_TRUE(Leftovers(d).empty());
        // The document's file is still open and locked.
        EXPECT_EQ(pkg->FilePkg_FileRef(), lock);
        EXPECT_EQ(pkg->FilePkg_Close_File(), 0);
        pkg->FilePkg_Disp_Data();
    }
}

TEST_F(FilePkgTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    std::string d = Dir(), path = d + "/plan.txt";
    WriteFile(path, "old");
    // Mode 0555 forbids new entries in the folder, so no temporary file can be made, although
    // plan.txt itself could still be written.
    chmod(d.c_str(), 0555);
    auto pkg = PkgOf(path);
    SetContent(pkg.get(), "new");
    EXPECT_NE(pkg->FilePkg_Save_To_Disk(), 0);
    // Restored before the checks, so that the folder can be changed and removed again afterwards.
    // EXPECT_NE above does not end the test, so this line is reached even if that check fails.
    chmod(d.c_str(), 0755);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(Leftovers(d).empty());
    pkg->FilePkg_Disp_Data();
}

// A full disk: the child's file-size limit stops the write part-way.
TEST_F(FilePkgTest, SaveOnAFullDiskKeepsTheFile) {
    std::string d = Dir(), path = d + "/plan.txt";
    WriteFile(path, "old");
    // The limit applies to a whole process and could not be raised again without privileges, so it
    // is set in a child.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process when the limit is passed. Ignored, it lets the write
        // return an error, which the save has to handle.
        signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes are far fewer than the 100000 to be saved, so the write stops in the middle.
        struct rlimit lim = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        auto pkg = PkgOf(path);
        SetContent(pkg.get(), std::string(100000, 'n'));
        Int err = pkg->FilePkg_Save_To_Disk();
        // 0 reports the expected failure and 1 a save that wrongly succeeded. _exit leaves without
        // running the test program's own cleanup, which belongs to the parent.
        _exit(err == 0 ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(Leftovers(d).empty());
}

// The reopen after a save fails: the save stands, and the user is told the lock is lost.
TEST_F(FilePkgTest, ALostLockAfterASaveIsAWarningNotAFailedSave) {
    ScriptedPrompts prompts;
    std::string path = Dir() + "/plan.txt";
    WriteFile(path, "old");
    auto pkg = PkgOf(path, true);
    SetContent(pkg.get(), "new");
    // kReopen comes after the rename, when the new content is already in place; hence the result
    // 0, with the error kept for FilePkg_Reopen_Err.
    FailingStep fail(eSaveStep::kReopen, FileErr::kOpenForWriting);
    EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(pkg->FilePkg_Reopen_Err(), FileErr::kOpenForWriting);
    EXPECT_FALSE(pkg->mModified);
    // Exactly one message is expected; a second one, or none, fails the comparison.
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"ok 527/1"}));
    pkg->FilePkg_Disp_Data();
}

// Ends the process at the n-th step of a save.
class KillAtStep : public ISaveHook {
public:
    // For use in a forked child only: it kills the whole process, and it never takes the hook
    // back.
    explicit KillAtStep(int n) : mLeft(n) { SaveHook_Set(this); }
    Int SaveStep(eSaveStep) override {
        // Counts down, so 1 kills at the first step. If n is larger than the number of steps, the
        // save runs to its end.
        if (--mLeft == 0) raise(SIGKILL);
        return 0;
    }

private:
    int mLeft;
};

// Saves in a child killed at each step of the save, the content written in many blocks: the
// file on disk is always the old or the new one whole, and reads.
TEST_F(FilePkgTest, ASaveKilledAtAnyStepLeavesTheOldOrTheNewFile) {
    std::string d = Dir(), path = d + "/doc.bin";
    auto model = RetainPointer<cFilePkg>::Adopt(new cFilePkg);
    model->mFileKind = 10;
    auto writer = RetainPointer<cOFilePkg>::Adopt(new cOFilePkg(1024, model.get()));
    cStr p = S(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    writer->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    ASSERT_EQ(writer->FilePkg_Save_To_Disk(), 0);
    const std::string oldBytes = ReadFile(path);
    // Changed in the parent after the old file was written, so every child inherits kind 11 and
    // tries to save that, while kind 10 marks the old file.
    model->mFileKind = 11;
    std::string newBytes;
    bool sawNew = false;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillAtStep kill(n);
            // The child works on its own copy of the writer, so the parent's objects stay as they
            // were; only the files on disk are shared.
            Int err = writer->FilePkg_Save_To_Disk();
            _exit(err == 0 ? 0 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = ReadFile(path);
        // A normal exit means that the save finished before its kill point. Its result is the
        // reference for a complete new file.
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            newBytes = now;
        }
        if (now != oldBytes) {
            sawNew = true;
            // A child killed after the rename can leave the new file before any run has finished.
            // There is nothing to compare it with yet, but the reading below still checks that it
            // is whole.
            if (!newBytes.empty()) {
                EXPECT_EQ(now, newBytes);
            }
        }
        auto into = RetainPointer<cFilePkg>::Adopt(new cFilePkg);
        auto reader = RetainPointer<cOFilePkg>::Adopt(new cOFilePkg(1024, into.get()));
        reader->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        ASSERT_EQ(reader->FilePkg_Open_From_Disk(false), 0);
        EXPECT_TRUE(into->mFileKind == 10 || into->mFileKind == 11);
        // Ties bytes to content: the old bytes must read as kind 10 and any others as 11, so a
        // mixture of both cannot pass.
        EXPECT_EQ(now == oldBytes, into->mFileKind == 10);
        // Put the old file back for the next kill point.
        WriteFile(path, oldBytes);
        // A killed process cannot remove its own temporary file, so one may be left here; it must
        // not influence the next run.
        for (const auto& t : Leftovers(d)) fs::remove(t);
    }
    // If no run had got as far as the new file, the loop would only have shown that the old one
    // survives.
    EXPECT_TRUE(sawNew);
}

TEST_F(FilePkgTest, TitleIsTheNameAfterItsLastColon) {
    struct Case {
        const char* name;
        const char* title;
    } cases[] = {{"HD:Plans:Site", "Site"}, {"Site", "Site"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cFilePkg pkg;
        cStr n = S(c.name);
        // The name is set directly on the package's info, so no such file has to exist. A name
        // without a colon is its own title.
        pkg.FilePkg_FileInfo()->FileInfo_Set_Name(&n, false);
        cStr title;
        pkg.FilePkg_Get_Title(&title);
        EXPECT_EQ(U8(title), c.title);
    }
}

TEST_F(FilePkgTest, PackageRecordRoundTripsInBothByteOrders) {
    cFilePkg pkg;
    pkg.mFileKind = 11;
    cStr n = S("/tmp/x.mpx");
    pkg.FilePkg_FileInfo()->FileInfo_Set_Name(&n, false);
    auto s = RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    ASSERT_EQ(pkg.Obj_ApndTo_RWBf(s.get()), 0);
    std::vector<char> bytes(s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
    auto in = RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    in->RWBf_Appnd_Blk(bytes.data(), 0, Long(bytes.size()));
    auto back = RetainPointer<cObj>::Adopt(in->RWBf_Read_Obj());
    ASSERT_NE(back.get(), nullptr);
    // The reader creates the object from the stored record, without being told its class, so the
    // cast checks that a cFilePkg came out.
    auto* b = dynamic_cast<cFilePkg*>(back.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mFileKind, 11);
    EXPECT_EQ(U8(*b->FilePkg_FileInfo()->mName), "/tmp/x.mpx");

    // The same record as a big-endian writer made it: head, kind, then the file info's record.
    std::vector<char> be = {0, 0, 0, 0, 0x02, 0x0E, 0, 11, 0, 0, 0, 0, 0x02, 0x0D};
    const char codes[] = {'A', 'N', 'O', 'N', 'T', 'E', 'X', 'T', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    be.insert(be.end(), codes, codes + sizeof codes);
    const std::string name = "/a";
    // The length counts bytes, not characters. "/a" is stored as 0, 0, 0, 4 and then 0, '/', 0,
    // 'a', two bytes for each character with the high one first.
    be.insert(be.end(), {0, 0, 0, char(name.size() * 2)});
    for (char ch : name) be.insert(be.end(), {0, ch});
    auto mac = RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Mac));
    mac->RWBf_Appnd_Blk(be.data(), 0, Long(be.size()));
    auto fromMac = RetainPointer<cObj>::Adopt(mac->RWBf_Read_Obj());
    ASSERT_NE(fromMac.get(), nullptr);
    auto* m = dynamic_cast<cFilePkg*>(fromMac.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mFileKind, 11);
    EXPECT_EQ(U8(*m->FilePkg_FileInfo()->mName), "/a");
    // The creator is the first of the two codes in the record, before the type TEXT; its letters
    // must come out in the order of the bytes.
    EXPECT_EQ(m->FilePkg_FileInfo()->mCreator, FOUR_CC("ANON"));
}

}  // namespace
