#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "storage/StorageFixture.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/FolderIds.h"

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

class FileLookTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        mDir = mRoot + "/looks";
        fs::create_directories(mDir + "/sub");
        std::ofstream(mDir + "/file.vrl") << "bytes";
        fs::create_symlink(mDir + "/file.vrl", mDir + "/link.vrl");
    }
    // What each question answers about a path, asked outside and inside a scope.
    struct Answers {
        bool looked, exists, existsWithDir, isDir, isDirAsWell, madeRef, refValid, folderIds;
        int error;
        std::uint64_t dev, ino, mode, size, nlink, mtimeSec, mtimeNsec, ctimeSec;
        bool birth;
        std::uint64_t birthSec;
        ULong birthNsec;
        bool operator==(const Answers&) const = default;
    };
    static Answers Ask(const std::string& path) {
        Answers a{};
        struct stat st {};
        errno = 0;
        a.looked = FileSys::Look(path, st);
        a.error = a.looked ? 0 : errno;
        a.dev = a.looked ? std::uint64_t(st.st_dev) : 0;
        a.ino = a.looked ? std::uint64_t(st.st_ino) : 0;
        if (a.looked) {
            a.mode = std::uint64_t(st.st_mode);
            a.size = std::uint64_t(st.st_size);
            a.nlink = std::uint64_t(st.st_nlink);
            a.mtimeSec = std::uint64_t(st.st_mtim.tv_sec);
            a.mtimeNsec = std::uint64_t(st.st_mtim.tv_nsec);
            a.ctimeSec = std::uint64_t(st.st_ctim.tv_sec);
        }
        a.exists = FileSys::Exists(path);
        a.existsWithDir = FileSys::Exists(path, a.isDirAsWell);
        a.isDir = FileSys::IsDir(path);
        FSRef ref;
        a.madeRef = FSRef::Make(path, ref);
        a.refValid = ref.IsValid();
        Int v = 0;
        Long d = 0;
        a.folderIds = FolderIds::IdsOf(path, v, d);
        a.birth = FileSys::BirthTime(path, a.birthSec, a.birthNsec);
        return a;
    }
    std::string mDir;
};

}  // namespace

// Within a scope each question about a path answers as it does outside one, for files, folders,
// links, missing items and the empty path, however often it is asked and in whichever order.
TEST_F(FileLookTest, AScopeAnswersAsTheSystemDoes) {
    const std::vector<std::string> paths = {mDir + "/file.vrl",
                                            mDir,
                                            mDir + "/sub",
                                            mDir + "/link.vrl",
                                            mDir + "/missing",
                                            mDir + "/file.vrl/x",
                                            "",
                                            "/"};
    std::vector<Answers> outside;
    for (const std::string& p : paths) outside.push_back(Ask(p));
    {
        FileSys::LookScope looks;
        for (int round = 0; round < 3; ++round)
            for (size_t i = 0; i < paths.size(); ++i) {
                const size_t at = round == 1 ? paths.size() - 1 - i : i;
                EXPECT_EQ(Ask(paths[at]), outside[at]) << paths[at] << " round " << round;
            }
        // Each path was asked of the system once.
        EXPECT_EQ(FileSys::LooksKept(), int(paths.size()));
    }
    EXPECT_EQ(FileSys::LooksKept(), 0);
}

// A change made through the file layer within a scope is seen at once; a change made behind its
// back is seen once the scope ends; a nested scope shares its outer one's looks.
TEST_F(FileLookTest, ChangesWithinAScopeAreSeen) {
    const std::string made = mDir + "/made.vrl", folder = mDir + "/newfolder", behind = mDir + "/behind";
    {
        FileSys::LookScope looks;
        EXPECT_FALSE(FileSys::Exists(made));
        EXPECT_FALSE(FileSys::IsDir(folder));
        EXPECT_EQ(FileSys::CreateEmptyFile(made), 0);
        EXPECT_TRUE(FileSys::Exists(made));
        EXPECT_EQ(FileSys::MakeFolder(folder, 0755), 0);
        EXPECT_TRUE(FileSys::IsDir(folder));
        {
            FileSys::LookScope inner;
            EXPECT_FALSE(FileSys::Exists(behind));
        }
        EXPECT_GT(FileSys::LooksKept(), 0);
        std::ofstream(behind) << "x";
        EXPECT_FALSE(FileSys::Exists(behind));  // kept from before, as the scope promises
    }
    EXPECT_TRUE(FileSys::Exists(behind));
}

// More paths than a scope keeps are still answered right.
TEST_F(FileLookTest, AScopeOfManyPathsStillAnswersEach) {
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        paths.push_back(mDir + "/many" + std::to_string(i));
        if (i % 3 == 0) std::ofstream(paths.back()) << i;
    }
    FileSys::LookScope looks;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 40; ++i) EXPECT_EQ(FileSys::Exists(paths[size_t(i)]), i % 3 == 0) << i;
    EXPECT_LE(FileSys::LooksKept(), 16);
}

// A file's info made with the scope inside it names the same item, by the same folder ids, as
// its path says; and a second info of it is the same file.
TEST_F(FileLookTest, InfosMadeWithLooksKeptNameTheirItem) {
    const cStr p = S(mDir + "/file.vrl");
    cFileInfo* a = new cFileInfo(0, 0, &p);
    cFileInfo* b = new cFileInfo(0, 0, &p);
    cStr full;
    a->FileInfo_FullPathName(&full, cFileInfo::kPathStylePOSIX);
    EXPECT_EQ(U8(full), mDir + "/file.vrl");
    EXPECT_TRUE(a->FileInfo_IsValid());
    Int v = 0;
    Long d = 0;
    ASSERT_TRUE(FolderIds::IdsOf(mDir, v, d));
    EXPECT_EQ(a->mVRefNum, v);
    EXPECT_EQ(a->mDirID, d);
    EXPECT_TRUE(cFileInfo::FileInfo_Same_File(a, b));
    a->release();
    b->release();
}

// Paths already normal are given back as they are, and every other path as the general way
// makes it (absolute, lexically normal, no '/' at the end): the two agree on paths of every
// shape, normal or not.
TEST(FileSysNormalize, NormalPathsAndOthersAreNormalizedAlike) {
    auto general = [](const std::string& p) {
        std::string s = fs::absolute(fs::path(p)).lexically_normal().string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    const std::vector<std::string> paths = {
        "/",        "//",       "///a",     "/a",         "/a/b/c.vrl",  "/a/b/",     "/a//b",
        "/a/./b",   "/a/../b",  "/a/b/..",  "/a/b/.",     "/.",          "/..",       "/.a/b",
        "/a/..b/c", "/a/b.",    "/a/.../b", "/tmp/x y/z", "/a/b//",      "relative",  "./rel/x",
        "../up",    "a/b/../c", "/é/ü.vrl", "/a/b/c/d/e", "/a/b/c/./d/", "/x/.hidden"};
    for (const std::string& p : paths) EXPECT_EQ(FileSys::Normalize(p), general(p)) << p;
    EXPECT_EQ(FileSys::Normalize(""), "");
}
