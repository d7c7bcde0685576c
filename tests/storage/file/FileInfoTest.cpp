/*
 * Checks how cFileInfo names, finds, follows and stores files and folders. An info is either in
 * path form, with volume and folder id 0 and the whole path as its name, or folder-relative, with
 * ids and a leaf name; building its references turns the first into the second when the item
 * exists. The stored form does without the ids of the running process: an existing file is written
 * as an alias closed by a marker, a missing one as its path. Stored and Restored take an info
 * through a memory stream, so the tests can inspect single bytes, move or delete the file in
 * between, and feed in records made by hand.
 */
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/StorageFixture.h"
#include "storage/file/FileErrors.h"
#include "storage/file/detail/FolderIds.h"
#include "storage/recent/cRFileMgr.h"

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

// Runs these tests in the temporary home of StorageTest; those that touch no files use plain TEST
// instead.
class FileInfoTest : public StorageTest {};

std::string FullPath(cFileInfo& info, Long style = cFileInfo::kPathStylePOSIX) {
    cStr out;
    info.FileInfo_FullPathName(&out, style);
    return U8(out);
}

// Builds an info from a full path alone, with 0 for volume and folder id. The caller owns the
// result.
cFileInfo* PathInfo(const std::string& path) {
    cStr p = S(path);
    return new cFileInfo(0, 0, &p);
}

// Writes the info to a memory stream and gives the bytes.
std::vector<char> Stored(cFileInfo& info) {
    cExpRWBf s;
    INIT_NEW_RWBf(&s, 512, true, MachineType_Native);
    EXPECT_EQ(info.Obj_ApndTo_RWBf(&s), 0);
    // The flush must come before the data is read, so that everything appended is in the block
    // that is copied out.
    s.RWBf_Flush_Blk();
    return std::vector<char>(s.RWBf_Data(), s.RWBf_Data() + s.RWBf_Length());
}

// Reads an info back from stored bytes (the record head included).
cFileInfo* Restored(const std::vector<char>& bytes, MachineType writer = MachineType_Native) {
    cExpRWBf s;
    // The writer's machine type tells the stream which byte order the numbers and texts have.
    INIT_NEW_RWBf(&s, 512, false, writer);
    s.RWBf_Set_DataHdl(DATA_TO_HDL(bytes.data(), 0, Long(bytes.size())), Long(bytes.size()));
    // The record head, a Long and the type tag, is not read by Obj_GetFrom_RWBf. It has to be
    // consumed first, or the object's fields would be read six bytes too early.
    Long head = 0;
    Int tag = 0;
    EXPECT_EQ(s.RWBf_Get_Long(head), 0);
    EXPECT_EQ(s.RWBf_Get_Int(tag), 0);
    EXPECT_EQ(tag, 525);
    // The info is handed to the caller, who must delete it.
    auto* info = new cFileInfo;
    EXPECT_EQ(info->Obj_GetFrom_RWBf(&s), 0);
    return info;
}

template <class T>
T At(const std::vector<char>& b, size_t off) {
    // Record fields lie at offsets such as 6 and 26 that need not suit the alignment of T, so the
    // bytes are copied rather than read through a cast pointer. The value is taken in native byte
    // order, and off plus the size of T must stay within the vector.
    T v;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

}  // namespace

TEST(FileInfoPaths, StringOperations) {
    struct Case {
        const char* in;
        const char* popped;
        const char* removed;
    } cases[] = {
        {"/a", "/a", ""},
        {"/Users/x/doc", "/Users/x", "doc"},
        {"/Users/x/doc/", "/Users/x", "doc"},
        {"ab", "ab", ""},
        {"/ab/c", "/ab", "c"},
    };
    // The last component is split off only if something is left before it, so "/a" and "ab" stay
    // whole and nothing is removed. One trailing slash is ignored: "/Users/x/doc/" gives
    // "/Users/x" and "doc".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        cStr path = S(c.in), removed;
        cFileInfo::FileInfo_Path_PopLast_DirToken(&path, &removed);
        EXPECT_EQ(U8(path), c.popped);
        EXPECT_EQ(U8(removed), c.removed);
    }
    cStr back = S("C:\\Plans\\Site");
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Path_Validate_DirSeparator(&back)), "C:/Plans/Site");
    // Conforming replaces each reserved character by one underscore, so the name keeps its length.
    cStr in = S("a/b:c?d<e>f|g\\h\"i*j[k]l=m+n;o,p"), out;
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Conform_FileName(&in, &out)), "a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p");
    // These calls change lead step by step, so their order matters. A ':' counts as a separator at
    // the end, and only one leading slash is removed: "//x:" becomes "/x:" and then "/x".
    cStr lead = S("//x:"), none;
    EXPECT_TRUE(cFileInfo::FileInfo_Path_EndsWith_DirSeparator(&lead));
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Path_RemoveLeading_DirSeparator(&lead)), "/x:");
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Path_RemoveEnding_DirSeparator(&lead)), "/x");
    // With true a separator is added only when none is there, so the repeated call changes
    // nothing. With false it is added regardless, giving "/x//", except to an empty path.
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&lead, true)), "/x/");
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&lead, true)), "/x/");
    EXPECT_EQ(U8(*cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&lead, false)), "/x//");
    EXPECT_TRUE(cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&none, false)->Str_Empty());
    EXPECT_FALSE(cFileInfo::FileInfo_Path_EndsWith_DirSeparator(nullptr));
}

TEST_F(FileInfoTest, ExtensionTestIsExact) {
    struct Case {
        const char* name;
        bool schedule;
    } cases[] = {
        {"Plan.vrl", true},   {"Plan.VRL", true}, {"Plan.vr", false}, {"Plan.", false},
        {"Plan.vrlx", false}, {"a.vrlx", false},  {"Plan", false},    {"x.vrl/Plan", false},
    };
    cStr ext = S(".vrl");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<cFileInfo> info(PathInfo(mRoot + "/" + c.name));
        // The extension is compared without regard to case but over its full length, and only in
        // the last component, so a folder called "x.vrl" does not count. None of these files
        // exists; the name alone decides.
        EXPECT_EQ(info->FileInfo_Check_Type(&ext, 0), c.schedule);
        // Passing a type code as well must not change the answer in either direction.
        EXPECT_EQ(info->FileInfo_Check_Type(&ext, FOUR_CC("VRlA")), c.schedule);
    }
}

TEST_F(FileInfoTest, IdentityForms) {
    const std::string dir = mRoot + "/plans";
    WriteFile(dir + "/Site.vrl", "x");
    // A path-form info of an existing item becomes folder-relative when its references are built.
    std::unique_ptr<cFileInfo> file(PathInfo(dir + "/Site.vrl"));
    // Volume and folder id are filled in and the name shrinks to the leaf. The full path is then
    // put together from the folder and that leaf.
    EXPECT_TRUE(file->mExists);
    EXPECT_NE(file->mVRefNum, 0);
    EXPECT_NE(file->mDirID, 0);
    EXPECT_EQ(U8(*file->mName), "Site.vrl");
    EXPECT_TRUE(file->FileInfo_IsValid());
    EXPECT_EQ(FullPath(*file), dir + "/Site.vrl");

    // The folder itself: (volume, folder id, no name); its full path ends with '/'.
    cFileInfo folder(file->mVRefNum, file->mDirID, nullptr);
    EXPECT_EQ(FullPath(folder), dir + "/");
    EXPECT_TRUE(folder.FileInfo_IsValid());
    EXPECT_TRUE(folder.FileInfo_Directory_Exists(nullptr));

    // A missing item in an existing folder keeps its path form and is never valid.
    std::unique_ptr<cFileInfo> missing(PathInfo(dir + "/New.vrl"));
    EXPECT_FALSE(missing->mExists);
    EXPECT_FALSE(missing->FileInfo_IsValid());
    EXPECT_EQ(FullPath(*missing), dir + "/New.vrl");

    // The "/./" makes the two texts differ, so the match shows that the item is compared and not
    // the spelling of its path.
    std::unique_ptr<cFileInfo> same(PathInfo(dir + "/./Site.vrl"));
    EXPECT_TRUE(cFileInfo::FileInfo_Same_File(file.get(), same.get()));
    EXPECT_FALSE(cFileInfo::FileInfo_Same_File(file.get(), missing.get()));
    EXPECT_FALSE(cFileInfo::FileInfo_Same_File(file.get(), nullptr));

    cStr name = S("Site.vrl");
    // The same file is asked for in three ways: by leaf name within a folder info, by whole path
    // with ids of 0, and by leaf name with the folder's ids.
    EXPECT_TRUE(folder.FileInfo_File_Exists(&name));
    cStr whole = S(dir + "/Site.vrl");
    EXPECT_TRUE(cFileInfo::FileInfo_File_Exists(0, 0, &whole));
    EXPECT_TRUE(cFileInfo::FileInfo_File_Exists(folder.mVRefNum, folder.mDirID, &name));

    // The Windows style is the POSIX path with each slash turned into a backslash.
    std::string windows = dir + "/Site.vrl";
    for (char& ch : windows)
        if (ch == '/') ch = '\\';
    EXPECT_EQ(FullPath(*file, cFileInfo::kPathStyleWindows), windows);
    // Only the end of the HFS path is compared. Its separator is ':', which also closes the path
    // of a folder.
    EXPECT_NE(FullPath(*file, cFileInfo::kPathStyleHFS).find(":plans:Site.vrl"), std::string::npos);
    EXPECT_EQ(FullPath(folder, cFileInfo::kPathStyleHFS).back(), ':');
}

TEST_F(FileInfoTest, PathsLongerThan255UnitsAreKeptWhole) {
    std::string dir = mRoot;
    // Eight folders of 61 units each and a leaf of 105 give 593 units on top of the root. No
    // single component exceeds 255, so only the length of the whole path is put to the test.
    for (int i = 0; i < 8; ++i) dir += "/" + std::string(60, char('a' + i));
    fs::create_directories(dir);
    const std::string path = dir + "/" + std::string(100, 'z') + ".vrl";
    ASSERT_GT(path.size(), 500u);
    std::unique_ptr<cFileInfo> info(PathInfo(path));
    Int ref = 0;
    ASSERT_EQ(info->FileInfo_File_OpenNew(nullptr, &ref, true), 0);
    EXPECT_TRUE(fs::exists(path));
    // A second info built from the same text must find the new file; a path cut short on the way
    // would miss it.
    std::unique_ptr<cFileInfo> again(PathInfo(path));
    EXPECT_TRUE(again->mExists);
    EXPECT_EQ(FullPath(*again), path);
    EXPECT_EQ(again->FileInfo_File_Delete(nullptr), 0);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileInfoTest, AppendNameAndReferences) {
    fs::create_directories(mRoot + "/a/b");
    std::unique_ptr<cFileInfo> info(PathInfo(mRoot + "/a/"));
    cStr b = S("/b");
    // The leading slash of the appended name must not double the separator. As the result is a
    // folder, its full path ends in '/'.
    EXPECT_EQ(info->FileInfo_Appnd_Name(&b), 0);
    EXPECT_EQ(FullPath(*info), mRoot + "/a/b/");

    FSRef ref;
    EXPECT_EQ(cFileInfo::FileInfo_GetFSRefFromPath(S(mRoot + "/a/b"), ref), 0);
    EXPECT_EQ(cFileInfo::FileInfo_GetFSRefFromPath(S(""), ref), FileErr::kParam);
    EXPECT_EQ(cFileInfo::FileInfo_GetFSRefFromPath(S(mRoot + "/nothing"), ref), FileErr::kNotFound);
    EXPECT_TRUE(cFileInfo::FileInfo_FSRefIsDirectory(ref));

    FSSpec fsSpec;
    // Starting with true shows that the call really sets the flag to false.
    bool isDir = true;
    // An item that does not exist yet can still be described as long as its folder exists; "/x/y",
    // whose folder is missing too, fails below.
    EXPECT_EQ(cFileInfo::FileInfo_GetFSSpecsFromPath(S(mRoot + "/a/new.txt"), &fsSpec, &isDir), 0);
    EXPECT_FALSE(isDir);
    EXPECT_EQ(U8(fsSpec.name), "new.txt");
    cStr back;
    EXPECT_EQ(cFileInfo::FileInfo_GetPathFromFSSpecs(fsSpec, back), 0);
    EXPECT_EQ(U8(back), mRoot + "/a/new.txt");
    EXPECT_EQ(cFileInfo::FileInfo_GetFSSpecsFromPath(S(mRoot + "/x/y"), &fsSpec, &isDir), FileErr::kNotFound);

    // Only one missing level is made.
    FSRef made;
    EXPECT_EQ(cFileInfo::FileInfo_MakeFSRef(S(mRoot + "/a/c/"), made, true, true, 0), 0);
    EXPECT_TRUE(fs::is_directory(mRoot + "/a/c"));
    // Both "q" and "r" are missing above the wanted item, so the call fails instead of building
    // the whole chain.
    EXPECT_EQ(cFileInfo::FileInfo_MakeFSRef(S(mRoot + "/q/r/s"), made, false, true, 0), FileErr::kNotFound);
    EXPECT_EQ(cFileInfo::FileInfo_MakeFSRef(0, 0, nullptr, &made, nullptr, false), FileErr::kParam);
    // The HFS form has no leading separator and uses colons, so "/tmp/ab" would become
    // "tmp:ab:a:b". The loop covers just the part taken from mRoot, since the rest is written with
    // colons already.
    std::string hfs = mRoot.substr(1) + ":a:b";
    for (size_t i = 0; i < mRoot.size() - 1; ++i)
        if (hfs[i] == '/') hfs[i] = ':';
    EXPECT_EQ(cFileInfo::FileInfo_MakeFSRef(S(hfs), made, true, false, 1), 0);
    // Whatever style the path came in, the reference holds it in POSIX form.
    EXPECT_EQ(made.path, mRoot + "/a/b");
}

TEST_F(FileInfoTest, StoredFormOfAnExistingFileFindsItAfterAMove) {
    WriteFile(mRoot + "/docs/Site.vrl", "plan");
    std::unique_ptr<cFileInfo> info(PathInfo(mRoot + "/docs/Site.vrl"));
    info->FileInfo_Set_Type(FOUR_CC("VRLA"), FOUR_CC("VRlA"));
    const Int vRef = info->mVRefNum;
    const std::string nameBefore = U8(*info->mName);
    // For storing, the ids and name are replaced by an alias. The checks that follow make sure
    // this happens only in the bytes and leaves the live object as it was.
    std::vector<char> bytes = Stored(*info);
    // In memory nothing changed.
    EXPECT_EQ(info->mVRefNum, vRef);
    EXPECT_EQ(U8(*info->mName), nameBefore);
    EXPECT_TRUE(info->mExists);

    // The fixed part takes 30 bytes: the head and tag up to offset 6, creator, type and ids up to
    // 20, two more numbers up to 26, and the length at 26. The checks below hold this layout,
    // which stored records depend on.
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(At<Long>(bytes, 0), 0);
    EXPECT_EQ(At<Int>(bytes, 4), 525);
    EXPECT_EQ(At<ULong>(bytes, 6), FOUR_CC("VRLA"));
    EXPECT_EQ(At<ULong>(bytes, 10), FOUR_CC("VRlA"));
    EXPECT_EQ(At<Int>(bytes, 14), 0);
    EXPECT_EQ(At<Long>(bytes, 16), 0);
    EXPECT_NE(At<Long>(bytes, 20), 0);
    EXPECT_EQ(At<UInt>(bytes, 24), 1);
    // The length counts everything after itself in bytes, the closing marker included.
    EXPECT_EQ(size_t(At<Long>(bytes, 26)), bytes.size() - 30);
    // This marker at the end tells an alias from a plain name when the record is read.
    EXPECT_EQ(At<ULong>(bytes, bytes.size() - 4), 0xF1F2F3F4u);

    fs::create_directories(mRoot + "/docs/old");
    // Both the folder and the name change, so the path stored before the move no longer leads to
    // the file.
    fs::rename(mRoot + "/docs/Site.vrl", mRoot + "/docs/old/Moved.vrl");
    std::unique_ptr<cFileInfo> back(Restored(bytes));
    EXPECT_TRUE(back->mExists);
    // Once resolved, the alias is dropped and the info describes the file where it is now.
    EXPECT_FALSE(back->FileInfo_Has_Alias());
    EXPECT_EQ(U8(*back->mName), "Moved.vrl");
    EXPECT_EQ(FullPath(*back), mRoot + "/docs/old/Moved.vrl");
    EXPECT_EQ(back->mCreator, FOUR_CC("VRLA"));
}

// A file renamed or moved while an info in memory refers to it (an open document) is followed;
// a deleted one is gone.
TEST_F(FileInfoTest, AFileRenamedWhileHeldIsFollowed) {
    WriteFile(mRoot + "/docs/Site.vrl", "plan");
    std::unique_ptr<cFileInfo> info(PathInfo(mRoot + "/docs/Site.vrl"));
    ASSERT_TRUE(info->FileInfo_HasValidFSRef(true, false));
    // No alias is held here, so the file must be followed through the reference itself.
    ASSERT_FALSE(info->FileInfo_Has_Alias());
    fs::rename(mRoot + "/docs/Site.vrl", mRoot + "/docs/Site 2.vrl");
    // Asking for validity also refreshes the info, so the new name shows right after this call.
    EXPECT_TRUE(info->FileInfo_HasValidFSRef(true, false));
    EXPECT_EQ(U8(*info->mName), "Site 2.vrl");
    EXPECT_EQ(FullPath(*info), mRoot + "/docs/Site 2.vrl");
    fs::create_directories(mRoot + "/docs/old");
    fs::rename(mRoot + "/docs/Site 2.vrl", mRoot + "/docs/old/Site 2.vrl");
    // Syncing alone is enough to take over the new folder, without asking for validity first.
    info->FileInfo_SyncWithFSRef();
    EXPECT_EQ(FullPath(*info), mRoot + "/docs/old/Site 2.vrl");
    fs::remove(mRoot + "/docs/old/Site 2.vrl");
    // A deleted file leaves nothing to follow: the answer is false and mExists is cleared as well.
    EXPECT_FALSE(info->FileInfo_HasValidFSRef(true, false));
    EXPECT_FALSE(info->mExists);
}

TEST_F(FileInfoTest, StoredAliasOfADeletedFileIsKept) {
    WriteFile(mRoot + "/docs/Gone.vrl", "plan");
    std::unique_ptr<cFileInfo> info(PathInfo(mRoot + "/docs/Gone.vrl"));
    std::vector<char> bytes = Stored(*info);
    fs::remove(mRoot + "/docs/Gone.vrl");

    std::unique_ptr<cFileInfo> back(Restored(bytes));
    // Although the file is gone, its name is recovered from the alias, which is kept for a later
    // attempt.
    EXPECT_EQ(U8(*back->mName), "Gone.vrl");
    EXPECT_TRUE(back->FileInfo_Has_Alias());
    EXPECT_FALSE(back->FileInfo_HasValidFSRef(false, false));
    {
        cBugCapture log;
        EXPECT_FALSE(back->FileInfo_ResolveAlias(false));
        EXPECT_TRUE(
            log.contains("cFileInfo::FileInfo_ResolveAlias - FSResolveAlias/FSResolveAliasWithMountFlags "
                         "returned error = "));
    }
    // Written again, the unresolved alias is carried on unchanged.
    std::vector<char> again = Stored(*back);
    // Had storing rebuilt the alias from the missing file, the link would be lost; the bytes must
    // therefore be identical.
    EXPECT_EQ(again, bytes);
    // And it finds the file once it is back.
    WriteFile(mRoot + "/docs/Gone.vrl", "new");
    // The file was made anew at the old path, and the alias accepts it as its item.
    std::unique_ptr<cFileInfo> found(Restored(again));
    EXPECT_TRUE(found->mExists);
    EXPECT_EQ(FullPath(*found), mRoot + "/docs/Gone.vrl");
}

TEST_F(FileInfoTest, StoredFormOfAFileNotThereYetKeepsItsPath) {
    std::filesystem::create_directories(mRoot + "/docs");
    Int vRef = 0;
    Long dirID = 0;
    // Real ids of the folder are needed, so that the info starts out folder-relative although its
    // file does not exist.
    ASSERT_TRUE(FolderIds::IdsOf(mRoot + "/docs", vRef, dirID));
    const cStr leaf = S("Later.vrl");
    cFileInfo info(vRef, dirID, &leaf);
    ASSERT_FALSE(info.mExists);
    std::vector<char> bytes = Stored(info);
    // In memory nothing changed.
    EXPECT_EQ(info.mVRefNum, vRef);
    EXPECT_EQ(info.mDirID, dirID);
    EXPECT_EQ(U8(*info.mName), "Later.vrl");

    // The folder ids of this run are not stored: the next run would not know them.
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(At<Int>(bytes, 14), 0);
    EXPECT_EQ(At<Long>(bytes, 16), 0);
    std::unique_ptr<cFileInfo> back(Restored(bytes));
    EXPECT_EQ(back->mVRefNum, 0);
    EXPECT_EQ(back->mDirID, 0);
    // The ids were turned back into the folder's path when the info was stored, so the name now
    // holds the whole path and both ids are 0.
    EXPECT_EQ(U8(*back->mName), mRoot + "/docs/Later.vrl");
    EXPECT_EQ(FullPath(*back), mRoot + "/docs/Later.vrl");
    WriteFile(mRoot + "/docs/Later.vrl", "plan");
    // The restored info finds the file as soon as it exists, without being created again.
    EXPECT_TRUE(back->FileInfo_BuildFSRef(false));
}

TEST_F(FileInfoTest, StoredNamesThatAreNoAlias) {
    struct Case {
        const char* name;
        Int vRef;
        Long dirID;
    } cases[] = {{"short", 0, 0}, {"/no/marker/at/all.vrl", 0, 0}, {"leaf.vrl", 5, 77}, {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cFileInfo info;
        // The fields are set directly, so no references are built that could change them before
        // they are stored.
        info.mName->Str_Cpy(c.name);
        info.mVRefNum = c.vRef;
        info.mDirID = c.dirID;
        // Without the closing marker the stored text is taken as a plain name, whether it is short
        // or looks like a path. The ids 5 and 77 also come back as they were set.
        std::unique_ptr<cFileInfo> back(Restored(Stored(info)));
        EXPECT_EQ(U8(*back->mName), c.name);
        EXPECT_EQ(back->mVRefNum, c.vRef);
        EXPECT_EQ(back->mDirID, c.dirID);
        EXPECT_FALSE(back->FileInfo_Has_Alias());
    }
}

TEST_F(FileInfoTest, StoredFormOfTheOtherByteOrder) {
    // A big-endian record of a plain path, "/x/Plan.vrl".
    const std::u16string name = u"/x/Plan.vrl";
    // Each number has its high byte first: 0x02, 0x0D is the tag 525. Creator and type follow, and
    // the length is appended below.
    std::vector<char> b = {0,   0, 0, 0, 0x02, 0x0D, 'V', 'R', 'L', 'A', 'V', 'R', 'l',
                           'A', 0, 0, 0, 0,    0,    0,   0,   0,   0,   1,   0,   1};
    // The length is in bytes, not characters: 11 units of two bytes give 22.
    Long n = Long(name.size() * 2);
    b.push_back(char(n >> 24));
    b.push_back(char(n >> 16));
    b.push_back(char(n >> 8));
    b.push_back(char(n));
    for (char16_t u : name) {
        b.push_back(char(u >> 8));
        b.push_back(char(u & 0xFF));
    }
    // MachineType_Mac makes the stream swap numbers and text units where the host's order differs.
    std::unique_ptr<cFileInfo> info(Restored(b, MachineType_Mac));
    EXPECT_EQ(U8(*info->mName), "/x/Plan.vrl");
    EXPECT_EQ(info->mCreator, FOUR_CC("VRLA"));
    EXPECT_EQ(info->mType, FOUR_CC("VRlA"));

    // A classic alias record (version 2) that no longer resolves gives its item's name.
    std::vector<char> alias(150, 0);
    alias[4] = 0;
    // The size field at offset 4 is two bytes, high byte first; 150 fits into the low one. The
    // version number 2 sits in the same way at offsets 6 and 7.
    alias[5] = char(150);
    alias[7] = 2;
    const char leaf[] = "Old Plan";
    // The item name is stored as a length byte at offset 50, here 8, with its characters from
    // offset 51.
    alias[50] = char(sizeof leaf - 1);
    std::memcpy(alias.data() + 51, leaf, sizeof leaf - 1);
    // The marker is also written high byte first, as the other machine would have stored it.
    for (char m : {char(0xF1), char(0xF2), char(0xF3), char(0xF4)}) alias.push_back(m);
    // The first 26 bytes are the same for both records; only the length and what follows it are
    // replaced. The length is now 154, the 150 bytes of the alias and 4 of the marker.
    std::vector<char> rec(b.begin(), b.begin() + 26);
    Long an = Long(alias.size());
    for (int s = 24; s >= 0; s -= 8) rec.push_back(char(an >> s));
    rec.insert(rec.end(), alias.begin(), alias.end());
    std::unique_ptr<cFileInfo> old(Restored(rec, MachineType_Mac));
    EXPECT_TRUE(old->FileInfo_Has_Alias());
    EXPECT_EQ(U8(*old->mName), "Old Plan");
}

TEST_F(FileInfoTest, UnreadableAliasEmptiesTheName) {
    // This header is in little-endian order, with 0x0D, 0x02 for the tag 525, and is read back as
    // native data.
    std::vector<char> b = {0, 0, 0, 0, 0x0D, 0x02, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0,    0,    0, 1, 0, 0, 0, 1, 0};
    // The marker declares these eight bytes to be an alias, but no file name can be read from
    // them.
    std::vector<char> junk = {1, 2, 3, 4, 5, 6, 7, 8};
    ULong marker = 0xF1F2F3F4;
    junk.insert(junk.end(), reinterpret_cast<char*>(&marker), reinterpret_cast<char*>(&marker) + 4);
    Long n = Long(junk.size());
    b.insert(b.end(), reinterpret_cast<char*>(&n), reinterpret_cast<char*>(&n) + 4);
    b.insert(b.end(), junk.begin(), junk.end());
    cBugCapture log;
    std::unique_ptr<cFileInfo> info(Restored(b));
    // The name is emptied, while the alias itself is kept and the failure goes to the log.
    EXPECT_TRUE(info->mName->Str_Empty());
    EXPECT_TRUE(info->FileInfo_Has_Alias());
    EXPECT_TRUE(log.contains(
        "cFileInfo::Obj_GetFrom_RWBf - GetAliasInfo failed to get the file name...mName set to blank"));
}

TEST(StorageObjTypes, FactoryMakesTheStoredClasses) {
    // The classes must be registered before the factory can make an object from a type number.
    RegisterStorageObjTypes();
    // 525 is the tag found in the head of stored cFileInfo records, so changing it would make
    // existing records unreadable.
    for (Int tag : {Int(525), Int(557)}) {
        SCOPED_TRACE(tag);
        cObj* obj = UApp_Obj_From_ObjType(nullptr, tag);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->ObjectType(), tag);
        // The object made by the factory belongs to the caller, who gives it up here.
        DISP_Obj(obj);
    }
}
