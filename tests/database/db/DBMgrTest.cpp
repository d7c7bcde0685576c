/*
 * Tests the database manager behind the global wDBMgr: ids, which database is current, opening and
 * saving through a file package, the id limit, and the notices sent to the shell. The fixture
 * rebuilds the manager around each test, and Register fills it with databases that the manager
 * then owns. The tests keep plain pointers to them, which are good only until the database is
 * closed or the manager disposed. Hosts that a test installs are local objects and are taken out
 * again before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number/cNumLib.h"
#include "database/DBTestSupport.h"
#include "database/FakeHosts.h"
#include "database/db/cDBMgr.h"
#include "database/host/IDBShellHost.h"

namespace {
// A fresh manager for each test; the databases it holds go with it.
class DBMgrTest : public testing::Test {
protected:
    // INIT_DBMgr keeps a manager that already exists, as the end of CurrentDatabaseAndIds shows,
    // so the old one is disposed first. Otherwise databases and ids of an earlier test would still
    // be there.
    void SetUp() override {
        DISP_DBMgr();
        INIT_DBMgr();
        ASSERT_NE(wDBMgr, nullptr);
    }
    void TearDown() override { DISP_DBMgr(); }

    // Returns the new databases in the order of registering. On a fresh manager they get the ids 1
    // to n, so dbs[k] is at position k + 1.
    std::vector<cTestDB*> Register(int n) {
        std::vector<cTestDB*> dbs;
        for (int i = 0; i < n; ++i) {
            dbs.push_back(NewTestDB());
            wDBMgr->DBMgr_Add_DB(dbs.back(), 0);
        }
        return dbs;
    }
};
}  // namespace

TEST_F(DBMgrTest, ClosingTheCurrentDatabaseMovesToItsNeighbour) {
    // Positions count from 1 and are those before the close. The neighbour is the database before
    // the closed one, or the next one when the first is closed: closing 3 of 3 gives 2, and
    // closing 1 of 3 gives 2 as well.
    struct Case {
        int count, closePos, newCurrentPos;  // 0: none
    } cases[] = {{3, 3, 2}, {3, 1, 2}, {3, 2, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.closePos << " of " << c.count);
        DISP_DBMgr();
        INIT_DBMgr();
        std::vector<cTestDB*> dbs = Register(c.count);
        cDB* expected = c.newCurrentPos ? dbs[size_t(c.newCurrentPos - 1)] : nullptr;
        wDBMgr->DBMgr_Set_Cur_Pos(c.closePos);
        EXPECT_EQ(wDBMgr->DBMgr_CurDB(), dbs[size_t(c.closePos - 1)]);
        wDBMgr->DBMgr_Close_DB(dbs[size_t(c.closePos - 1)]);
        EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), c.count - 1);
        EXPECT_EQ(wDBMgr->DBMgr_CurDB(), expected);
        EXPECT_EQ(wDBMgr->DBMgr_CurDBID(), expected ? expected->DB_ID() : 0);
    }
}

TEST_F(DBMgrTest, CurrentDatabaseAndIds) {
    std::vector<cTestDB*> dbs = Register(3);
    EXPECT_EQ(dbs[0]->DB_ID(), 1);
    EXPECT_EQ(dbs[2]->DB_ID(), 3);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), nullptr);
    wDBMgr->DBMgr_Set_CurDB(dbs[1]);
    EXPECT_EQ(wDBMgr->DBMgr_CurDBID(), 2);
    wDBMgr->DBMgr_Set_CurDBID(3);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), dbs[2]);
    // Only the schedule document is the current document of the program.
    EXPECT_EQ(wDBMgr->CurrentDB(), nullptr);
    dbs[2]->mSchedule = true;
    EXPECT_EQ(wDBMgr->CurrentDB(), dbs[2]);
    // An unknown id: nothing is removed, but the current database moves as for a close.
    wDBMgr->DBMgr_Set_CurDBID(3);
    wDBMgr->DBMgr_Disp_DB(77);
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 3);
    wDBMgr->DBMgr_Disp_DB(0);
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 3);
    // A current database that is destroyed while held elsewhere stops being current.
    dbs[2]->retain();
    wDBMgr->DBMgr_Set_CurDB(dbs[2]);
    wDBMgr->ObjPosSrv_Rmv_Obj(3);
    // ObjPosSrv_Rmv_Obj took the database off the list without releasing it, so two references are
    // left, the manager's and the one from retain. The second call destroys it while it is still
    // current.
    DISP_Obj(dbs[2]);
    DISP_Obj(dbs[2]);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), nullptr);
    EXPECT_EQ(wDBMgr->DBMgr_CurDBID(), 0);
    // The number library formats with the current document's currency symbols.
    cStr pound(u"\u00a3");
    dbs[0]->DB_Set_CurrencySymbol(0, &pound);
    wDBMgr->DBMgr_Set_CurDB(dbs[0]);
    cStr lead, trail;
    cDBMgrCurrencyHost currency;
    // The host is a local object, so it is unset right after the one call that needs it.
    DocCurrencyHost_Set(&currency);
    cNumLib::NumLib_CurrencySymbols(false, &lead, &trail);
    DocCurrencyHost_Set(nullptr);
    EXPECT_EQ(lead.Str_Cmp(&pound), 0);
    // A second INIT_DBMgr leaves the manager alone: the two databases that remain of the three are
    // still there.
    INIT_DBMgr();
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 2);
}

TEST_F(DBMgrTest, OpeningThroughThePackage) {
    wDBMgr->DBMgr_Add_DB(NewTestDB(), 0);
    wDBMgr->DBMgr_Set_Cur_Pos(1);
    cDB* first = wDBMgr->DBMgr_CurDB();
    EXPECT_EQ(wDBMgr->DBMgr_Open_DB(nullptr, true, true, nullptr, false), -1);

    auto* pkg = new cFakePkg;
    pkg->mFileKind = 16;
    pkg->mMake = []() -> cDB* { return NewTestDB(); };
    // An invented address that serves as the file's identity: DBMgr_DBIsOpen answers 2, the id of
    // the opened database, for 0x40 and 0 for 0x48.
    pkg->mFileInfo = reinterpret_cast<cFileInfo*>(0x40);
    cDB* opened = nullptr;
    // The second argument decides whether the new database becomes current: with false the first
    // one stays, with true the database of pkg2 below takes over.
    EXPECT_EQ(wDBMgr->DBMgr_Open_DB(pkg, false, true, &opened, false), 0);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(pkg->mOpenedKind, 16);
    EXPECT_EQ(opened->DB_FilePkg(), pkg);
    EXPECT_EQ(opened->DB_ID(), 2);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), first);
    EXPECT_EQ(pkg->mCreator, FOUR_CC("VRLA"));
    EXPECT_EQ(pkg->mType, FOUR_CC("VRlA"));
    EXPECT_EQ(wDBMgr->DBMgr_DBIsOpen(reinterpret_cast<cFileInfo*>(0x40)), 2);
    EXPECT_EQ(wDBMgr->DBMgr_DBIsOpen(reinterpret_cast<cFileInfo*>(0x48)), 0);
    pkg->mFileKind = 13;
    EXPECT_EQ(wDBMgr->DBMgr_Save_DB(opened, true, false), 0);
    EXPECT_EQ(pkg->mSavedKind, 23);
    EXPECT_EQ(wDBMgr->DBMgr_Save_DB(nullptr, true, false), 0);

    auto* pkg2 = new cFakePkg;
    pkg2->mMake = []() -> cDB* { return NewTestDB(); };
    EXPECT_EQ(wDBMgr->DBMgr_Open_DB(pkg2, true, true, &opened, false), 0);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), opened);

    // An open error comes back as it is (-43); no error but no database either gives -1. On
    // failure the package is destroyed only when release is set, otherwise it is still the
    // caller's to dispose.
    struct Case {
        Int err;
        bool makes;
        bool release;
        Int result;
    } cases[] = {{-43, false, true, -43}, {-43, false, false, -43}, {0, false, true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.err << "/" << c.release);
        bool destroyed = false;
        auto* bad = new cFakePkg;
        bad->mOpenErr = c.err;
        bad->mDestroyed = &destroyed;
        EXPECT_EQ(wDBMgr->DBMgr_Open_DB(bad, true, c.release, nullptr, false), c.result);
        EXPECT_EQ(destroyed, c.release);
        if (!c.release) DISP_Obj(bad);
        EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 3);
    }
}

TEST_F(DBMgrTest, AtMost65000Databases) {
    EXPECT_EQ(wDBMgr->mMax, 65000);
    std::vector<cTestDB*> dbs = Register(2);
    // As if 65000 ids had been handed out: the next registration gets none.
    wDBMgr->mHighID = 65000;
    auto* extra = new cTestDB;
    wDBMgr->DBMgr_Add_DB(extra, 0);
    EXPECT_EQ(extra->DB_ID(), 0);
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 2);
    // Id 0 means that it was not registered, so it still belongs to the test.
    DISP_Obj(extra);
    wDBMgr->mHighID = 2;
}

namespace {
// What the shell hears of the manager: each database's registering, and its leaving while it
// is still alive (the id it had then).
class DBMgrTest_Shell : public IDBShellHost {
public:
    void LOOP_Wnd(Int, bool (*)(cDocumentWindow*, char*), char*) override {}
    cDB* documentDatabase(cDocumentWindow*) override { return nullptr; }
    void setWindowTitle(cDocumentWindow*, const cStr&) override {}
    void RFileMgr_AddNewFile(cFileInfo*) override {}
    void documentRegistered(cDB* db) override { events.push_back("add " + std::to_string(db->DB_ID())); }
    void documentForgotten(const cDB* db) override {
        events.push_back("forget " + std::to_string(db->DB_ID()));
    }
    std::vector<std::string> events;
};
}  // namespace

TEST_F(DBMgrTest, TheShellHearsOfEachDatabaseComingAndGoing) {
    DBMgrTest_Shell shell;
    IDBShellHost* before = DBShellHost_Get();
    DBShellHost_Set(&shell);
    std::vector<cTestDB*> dbs = Register(3);
    wDBMgr->DBMgr_Close_DB(dbs[1]);
    wDBMgr->DBMgr_Disp_DB(77);
    // Disposed here and not left to TearDown, because the shell is local and the notices for 1 and
    // 3 must arrive while it is still set.
    DISP_DBMgr();
    const std::vector<std::string> expected = {"add 1", "add 2", "add 3", "forget 2", "forget 1", "forget 3"};
    EXPECT_EQ(shell.events, expected);
    DBShellHost_Set(before);
}
