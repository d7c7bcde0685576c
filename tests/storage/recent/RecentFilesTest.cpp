#include <filesystem>

#include "core/log/W_Bug.h"
#include "storage/StorageFixture.h"
#include "storage/file/detail/FileAlias.h"
#include "storage/recent/cRFileMgr.h"
#include "storage/recent/detail/RecentFilesFile.h"

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

class RecentFilesTest : public StorageTest {
protected:
    // Adds files n0 .. n(count-1) in that order, so the last is the most recent.
    void AddFiles(int count) {
        for (int i = 0; i < count; ++i) Add("n" + std::to_string(i) + ".vrl");
    }
    void Add(const std::string& leaf) {
        WriteFile(mRoot + "/docs/" + leaf, leaf);
        cStr p = S(mRoot + "/docs/" + leaf);
        cFileInfo info(0, 0, &p);
        cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(&info);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (Long i = 1; i <= cRFileMgr::RFileMgr_Num_Files(); ++i) {
            std::unique_ptr<cFileInfo> f(cRFileMgr::RFileMgr_Get_File(i));
            out.push_back(f ? U8(*f->mName) : std::string("?"));
        }
        return out;
    }
};

struct FakeHost : IRecentFilesHost {
    bool BringDocumentWindowToFront(cDB*) override { return true; }
    bool OpenScheduleDocument(cFileInfo* info) override {
        opened.push_back(U8(*info->mName));
        return ok;
    }
    std::vector<std::string> opened;
    bool ok = true;
};

}  // namespace

TEST_F(RecentFilesTest, MaximumIsStoredAndLimited) {
    EXPECT_FALSE(fs::exists(rRecentFiles::Path()));
    EXPECT_EQ(cRFileMgr::MaxFiles(), 10);
    EXPECT_TRUE(rRecentFiles::Load().hasMax);
    EXPECT_EQ(rRecentFiles::Load().max, 10);
    EXPECT_EQ(ModeOf(rRecentFiles::Path()), 0600u);
    EXPECT_EQ(fs::path(rRecentFiles::Path()).parent_path().string(), Config());

    cRFileMgr::SetMaxFiles(50);
    EXPECT_EQ(rRecentFiles::Load().max, 40);
    AddFiles(3);
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 3);
    cRFileMgr::SetMaxFiles(-3);
    EXPECT_EQ(rRecentFiles::Load().max, 0);
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 0);
    Add("late.vrl");
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 0);
}

TEST_F(RecentFilesTest, ListKeepsTheMostRecentFirst) {
    AddFiles(8);
    EXPECT_EQ(Names(), (std::vector<std::string>{"n7.vrl", "n6.vrl", "n5.vrl", "n4.vrl", "n3.vrl", "n2.vrl",
                                                 "n1.vrl", "n0.vrl"}));
    // Adding a listed file again moves it to the top without a second entry.
    Add("n2.vrl");
    EXPECT_EQ(Names().front(), "n2.vrl");
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 8);

    cRFileMgr::SetMaxFiles(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"n2.vrl", "n7.vrl", "n6.vrl"}));
    cRFileMgr::SetMaxFiles(10);
    EXPECT_EQ(Names(), (std::vector<std::string>{"n2.vrl", "n7.vrl", "n6.vrl"}));
    AddFiles(12);
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 10);

    // A file moved on the same volume is still found; a deleted one is skipped quietly.
    fs::create_directories(mRoot + "/docs/moved");
    fs::rename(mRoot + "/docs/n11.vrl", mRoot + "/docs/moved/n11.vrl");
    std::unique_ptr<cFileInfo> first(cRFileMgr::RFileMgr_Get_File(1));
    ASSERT_NE(first, nullptr);
    cStr path;
    first->FileInfo_FullPathName(&path, 0);
    EXPECT_EQ(U8(path), mRoot + "/docs/moved/n11.vrl");
    fs::remove(mRoot + "/docs/n10.vrl");
    EXPECT_EQ(cRFileMgr::RFileMgr_Get_File(2), nullptr);
    EXPECT_EQ(cRFileMgr::RFileMgr_Get_File(0), nullptr);
    EXPECT_EQ(cRFileMgr::RFileMgr_Get_File(11), nullptr);

    cRFileMgr::RFileMgr_Clear_Files();
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 0);
    EXPECT_FALSE(rRecentFiles::Load().hasList);
    EXPECT_EQ(cRFileMgr::MaxFiles(), 10);
}

// The search for a moved file reads up to 20,000 folder entries: it runs once per entry, not on
// every add and every listing.
TEST_F(RecentFilesTest, AFileNotFoundIsSearchedForOnce) {
    Add("gone.vrl");
    Add("kept.vrl");
    const std::string home = mRoot + "/docs/gone.vrl";
    // Out of the search's reach, which is three folders below the old one and its parent.
    const std::string far = mRoot + "/far/1/2/3/4/gone.vrl";
    fs::create_directories(fs::path(far).parent_path());
    fs::rename(home, far);
    EXPECT_EQ(cRFileMgr::RFileMgr_Get_File(2), nullptr);
    EXPECT_TRUE(rRecentFiles::Load().IsDead(1));
    EXPECT_FALSE(rRecentFiles::Load().IsDead(0));

    // Now within reach, but the dead entry is no longer searched for, on listing or on adding.
    fs::create_directories(mRoot + "/docs/near");
    fs::rename(far, mRoot + "/docs/near/gone.vrl");
    EXPECT_EQ(cRFileMgr::RFileMgr_Get_File(2), nullptr);
    Add("new.vrl");
    EXPECT_EQ(Names(), (std::vector<std::string>{"new.vrl", "kept.vrl", "?"}));
    EXPECT_TRUE(rRecentFiles::Load().IsDead(2));

    // Back where it was recorded, it is found and alive again.
    fs::rename(mRoot + "/docs/near/gone.vrl", home);
    EXPECT_EQ(Names(), (std::vector<std::string>{"new.vrl", "kept.vrl", "gone.vrl"}));
    EXPECT_FALSE(rRecentFiles::Load().IsDead(2));

    // A file found by the search is recorded where it is now, so the next listing need not search.
    fs::rename(mRoot + "/docs/kept.vrl", mRoot + "/docs/near/kept.vrl");
    EXPECT_EQ(Names(), (std::vector<std::string>{"new.vrl", "kept.vrl", "gone.vrl"}));
    const rRecentFiles prefs = rRecentFiles::Load();
    FSRef ref;
    ASSERT_TRUE(FileAlias::Resolve(prefs.entries[1].data(), Long(prefs.entries[1].size()), ref, false));
    EXPECT_EQ(ref.path, mRoot + "/docs/near/kept.vrl");
    EXPECT_FALSE(prefs.IsDead(1));
}

TEST_F(RecentFilesTest, OpeningTheMostRecentFile) {
    FakeHost host;
    RecentFilesHost_Set(&host);
    cRFileMgr* mgr = cRFileMgr::sharedRecentFileManager();
    mgr->RFileMgr_Open_Most_Recent();
    EXPECT_TRUE(host.opened.empty());

    AddFiles(2);
    {
        cBugCapture log;
        mgr->RFileMgr_Open_Most_Recent();
        EXPECT_TRUE(log.contains(
            "cVRLRFileMgr::RFileMgr_OpenFile - attempting to open recent file with name = n1.vrl"));
    }
    EXPECT_EQ(host.opened, std::vector<std::string>{"n1.vrl"});
    EXPECT_EQ(Names().front(), "n1.vrl");

    fs::remove(mRoot + "/docs/n1.vrl");
    mgr->RFileMgr_Open_Most_Recent();
    EXPECT_EQ(host.opened.size(), 1u);
    RecentFilesHost_Set(nullptr);
    cStr p = S(mRoot + "/docs/n0.vrl");
    cFileInfo info(0, 0, &p);
    EXPECT_FALSE(mgr->RFileMgr_ActivateIfOpen(&info));
}

TEST_F(RecentFilesTest, StoredFormRoundTripsInBothByteOrders) {
    rRecentFiles r;
    r.hasMax = true;
    r.max = 7;
    r.hasList = true;
    r.entries = {{'a', 'b', 'c'}, {}, {'x'}};
    rRecentFiles back;
    ASSERT_TRUE(rRecentFiles::FromBytes(r.Bytes(), back));
    EXPECT_EQ(back.max, 7);
    EXPECT_EQ(back.entries, r.entries);

    // Written by a big-endian machine: no maximum, two entries.
    std::vector<char> be = {'V', 'R', 'c', 'F', 0, 1,   char(0x80), 0x01, 0, 0, 0,
                            2,   0,   0,   0,   2, 'h', 'i',        0,    0, 0, 0};
    ASSERT_TRUE(rRecentFiles::FromBytes(be, back));
    EXPECT_FALSE(back.hasMax);
    EXPECT_TRUE(back.hasList);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0], (std::vector<char>{'h', 'i'}));
    EXPECT_TRUE(back.entries[1].empty());

    // Dead marks follow the entries; a file without them has none, and damaged marks are dropped.
    r.dead = {0, 0, 1};
    ASSERT_TRUE(rRecentFiles::FromBytes(r.Bytes(), back));
    EXPECT_EQ(back.entries, r.entries);
    EXPECT_FALSE(back.IsDead(0));
    EXPECT_TRUE(back.IsDead(2));
    std::vector<char> marked = be;
    marked.insert(marked.end(), {0, 0, 0, 1, 0, 0, 0, 2});
    ASSERT_TRUE(rRecentFiles::FromBytes(marked, back));
    EXPECT_FALSE(back.IsDead(0));
    EXPECT_TRUE(back.IsDead(1));
    marked.back() = 3;
    ASSERT_TRUE(rRecentFiles::FromBytes(marked, back));
    EXPECT_EQ(back.entries.size(), 2u);
    EXPECT_FALSE(back.IsDead(1));

    // Damage gives no keys rather than a partial list.
    std::vector<char> cut(be.begin(), be.end() - 5);
    EXPECT_FALSE(rRecentFiles::FromBytes(cut, back));
    EXPECT_FALSE(back.hasList);
    EXPECT_FALSE(rRecentFiles::FromBytes({'n', 'o'}, back));
}
