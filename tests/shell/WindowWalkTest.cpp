#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/LocaleConventions.h"
#include "core/platform/PlatformHosts.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "database/host/IDBShellHost.h"
#include "database/host/IFilePkg.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Window.h"
#include "shell/window/DBShellHost.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "views/InstallViewsHosts.h"

namespace {

std::vector<Int> FrameSides(const Rect& r) { return {r.top, r.left, r.bottom, r.right}; }

// The grid of tiled windows.
struct WalkTileCase {
    Long n;
    Int direction;
    std::vector<Long> perColumn;
};

TEST(WindowTileCells, ColumnsRowsAndCellsOfTheGrid) {
    const Rect area{23, 3, 797, 1277};  // 1274 wide, 774 high
    const WalkTileCase cases[] = {
        {1, 1, {1}},        {1, 2, {1}},           {3, 1, {3}},       {3, 2, {1, 1, 1}},  {5, 1, {2, 3}},
        {5, 2, {2, 3}},     {6, 1, {3, 3}},        {6, 2, {2, 2, 2}}, {10, 2, {3, 3, 4}}, {10, 1, {3, 3, 4}},
        {12, 1, {4, 4, 4}}, {12, 2, {3, 3, 3, 3}}, {0, 1, {}},
    };
    for (const WalkTileCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " windows, direction " << c.direction);
        const std::vector<Rect> cells = TileCells(c.n, area, c.direction);
        ASSERT_EQ(Long(cells.size()), c.n);
        const Long columns = Long(c.perColumn.size());
        size_t k = 0;
        for (Long i = 0; i < columns; ++i) {
            const Long rows = c.perColumn[size_t(i)];
            const Long width = 1274 / columns, height = 774 / rows;
            for (Long j = 0; j < rows; ++j, ++k)
                EXPECT_EQ(FrameSides(cells[k]),
                          (std::vector<Int>{Int(23 + j * height), Int(3 + i * width),
                                            Int(23 + (j + 1) * height), Int(3 + (i + 1) * width)}))
                    << "window " << k;
        }
    }
    // One window fills the area; the last of ten tiled vertically sits at the foot of the third
    // column, which holds four.
    EXPECT_EQ(FrameSides(TileCells(1, area, 2)[0]), FrameSides(area));
    EXPECT_EQ(FrameSides(TileCells(10, area, 2)[9]),
              (std::vector<Int>{23 + 3 * 193, 3 + 2 * 424, 23 + 4 * 193, 3 + 3 * 424}));
}

// The main screen with a menu bar at the top, a second screen to its right with a panel at the
// bottom.
class WalkTwoScreens : public IScreenHost {
public:
    std::vector<ScreenDevice> Screens() override {
        return {ScreenDevice{{0, 0, 800, 1280}, {25, 0, 800, 1280}, true},
                ScreenDevice{{0, 1280, 1024, 2560}, {0, 1280, 990, 2560}, true}};
    }
};

// Document windows over new documents, on the headless backend with two screens.
class WindowWalkTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        ScreenHost_Set(&mScreens);
    }
    void TearDown() override {
        DocumentWindowShellTest::TearDown();
        if (ScreenHost_Get() == &mScreens) ScreenHost_Set(nullptr);
    }

    // A new window over a new document (or over the given one), shown in front.
    cDocumentWindow* Open(cVPlnDB* doc = nullptr) {
        if (!doc) doc = BUILD_VPlnDB(false);
        auto* w = new cDocumentWindow(*doc);
        w->Wnd_Show();
        return w;
    }
    // Sets the outer frame.
    static void Place(cDocumentWindow* w, const Rect& r) {
        plat::SetWindowBounds(w->GetWindowRef(), plat::kWindowStructureRgn,
                              plat::HIRect{{double(r.left), double(r.top)},
                                           {double(r.right - r.left), double(r.bottom - r.top)}});
    }
    static std::vector<Int> Frame(cDocumentWindow* w) {
        const plat::HIRect r = w->GetWindowRef()->StructureBounds();
        return {Int(r.origin.y), Int(r.origin.x), Int(r.MaxY()), Int(r.MaxX())};
    }
    // The windows the walk hands to its hook, in order.
    static std::vector<cDocumentWindow*> Walked(Int activeFilter, bool visibleOnly, plat::Window* start,
                                                Int device) {
        std::vector<cDocumentWindow*> seen;
        auto hook = [](cDocumentWindow* w, char* data) {
            reinterpret_cast<std::vector<cDocumentWindow*>*>(data)->push_back(w);
            return false;
        };
        EXPECT_EQ(LOOP_Wnd(5, activeFilter, visibleOnly, start, hook, reinterpret_cast<char*>(&seen), device),
                  nullptr);
        return seen;
    }

    WalkTwoScreens mScreens;
};

// Only live platform windows that keep a document window lead to one, and with none the walk
// calls no hook and tiling moves nothing.
TEST_F(WindowWalkTest, WithoutDocumentWindowsNothingIsWalkedOrTiled) {
    plat::Window* plain =
        plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::HIRect{{10, 40}, {300, 200}});
    plat::ShowWindow(plain);
    EXPECT_EQ(WIND_Wnd(nullptr), nullptr);
    EXPECT_EQ(WIND_Wnd(plain), nullptr);
    EXPECT_TRUE(Walked(0, false, nullptr, 0).empty());
    cMacDocumentWindow::tileWindows(1);
    const plat::HIRect r = plain->StructureBounds();
    EXPECT_EQ((std::vector<double>{r.origin.x, r.origin.y, r.size.width, r.size.height}),
              (std::vector<double>{10, 18, 300, 222}));

    cDocumentWindow* w = Open();
    plat::Window* ref = w->GetWindowRef();
    EXPECT_EQ(WIND_Wnd(ref), w);
    w->Wnd_Hide();
    EXPECT_EQ(WIND_Wnd(ref), nullptr);
    EXPECT_TRUE(Walked(0, false, nullptr, 0).empty());
    plat::DisposeWindow(plain);
}

// The walk goes front to back and keeps what its filters let through; the first window the
// hook accepts ends it.
TEST_F(WindowWalkTest, TheWalkFiltersByActivityVisibilityStartAndScreen) {
    cDocumentWindow* back = Open();
    cDocumentWindow* hidden = Open();
    cDocumentWindow* second = Open();
    cDocumentWindow* front = Open();
    Place(back, {100, 100, 500, 700});
    Place(hidden, {100, 200, 500, 800});
    plat::HideWindow(hidden->GetWindowRef());
    // Mostly on the second screen.
    Place(second, {100, 1000, 500, 1700});
    plat::SelectWindow(front->GetWindowRef());
    ASSERT_TRUE(front->Wnd_Active());

    struct Case {
        const char* what;
        Int activeFilter;
        bool visibleOnly;
        cDocumentWindow* start;
        Int device;
        std::vector<cDocumentWindow*> expected;
    } cases[] = {
        {"all", 0, false, nullptr, 0, {front, second, hidden, back}},
        {"any other filter value", 7, false, nullptr, 0, {front, second, hidden, back}},
        {"visible", 0, true, nullptr, 0, {front, second, back}},
        {"active", 1, false, nullptr, 0, {front}},
        {"not active", 2, false, nullptr, 0, {second, hidden, back}},
        {"after the second", 0, false, second, 0, {hidden, back}},
        {"after the last", 0, false, back, 0, {}},
        {"main screen", 0, false, nullptr, 1, {front, hidden, back}},
        {"second screen", 0, false, nullptr, 2, {second}},
        {"visible, not active, main screen", 2, true, nullptr, 1, {back}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            Walked(c.activeFilter, c.visibleOnly, c.start ? c.start->GetWindowRef() : nullptr, c.device),
            c.expected);
    }

    // The hook's first true answer is the result.
    auto notFront = [](cDocumentWindow* w, char* data) {
        return w != reinterpret_cast<cDocumentWindow*>(data);
    };
    EXPECT_EQ(LOOP_Wnd(5, 0, false, nullptr, notFront, reinterpret_cast<char*>(front), 0), second);
    EXPECT_EQ(LOOP_Wnd(5, 0, true, second->GetWindowRef(), notFront, reinterpret_cast<char*>(front), 0),
              back);
    EXPECT_EQ(LOOP_Wnd(5, 0, false, nullptr, nullptr, nullptr, 0), nullptr);
}

// The table hook appends whole pointers and keeps the walk going; without a table, or with one
// whose lines cannot hold a pointer, it stops the walk and writes nothing.
TEST_F(WindowWalkTest, TheTableHookCollectsWindowPointers) {
    cDocumentWindow* back = Open();
    cDocumentWindow* front = Open();
    cVLT table(Int(sizeof(cDocumentWindow*)));
    EXPECT_EQ(LOOP_Wnd(5, 0, false, nullptr, Hk_BuildWndTable, reinterpret_cast<char*>(&table), 0), nullptr);
    ASSERT_EQ(table.mNumLines, 2);
    cDocumentWindow* line = nullptr;
    table.Get_LData(1, &line);
    EXPECT_EQ(line, front);
    table.Get_LData(2, &line);
    EXPECT_EQ(line, back);

    EXPECT_TRUE(Hk_BuildWndTable(front, nullptr));
    cVLT narrow(4);
    EXPECT_EQ(LOOP_Wnd(5, 0, false, nullptr, Hk_BuildWndTable, reinterpret_cast<char*>(&narrow), 0), front);
    EXPECT_EQ(narrow.mNumLines, 0);
}

// One window fills the inset work area of its screen whichever way it is tiled.
TEST_F(WindowWalkTest, OneWindowFillsItsScreensWorkArea) {
    cDocumentWindow* w = Open();
    for (Int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        Place(w, {300, 1500, 600, 2000});
        cMacDocumentWindow::tileWindows(direction);
        EXPECT_EQ(Frame(w), (std::vector<Int>{3, 1283, 987, 2557}));
        Place(w, {100, 100, 400, 500});
        cMacDocumentWindow::tileWindows(direction);
        EXPECT_EQ(Frame(w), (std::vector<Int>{28, 3, 797, 1277}));
    }
}

// Each screen tiles its own visible windows, front first; a window that straddles belongs to the
// screen holding most of it, and hidden windows stay where they are.
TEST_F(WindowWalkTest, EachScreenTilesItsOwnVisibleWindows) {
    cDocumentWindow* mainBack = Open();
    cDocumentWindow* hidden = Open();
    cDocumentWindow* otherBack = Open();
    cDocumentWindow* straddling = Open();
    cDocumentWindow* otherFront = Open();
    cDocumentWindow* mainFront = Open();
    Place(mainBack, {100, 100, 400, 500});
    Place(hidden, {150, 150, 450, 550});
    plat::HideWindow(hidden->GetWindowRef());
    Place(otherBack, {100, 1400, 400, 1800});
    // 300 pixels on the main screen, 400 on the second.
    Place(straddling, {200, 980, 500, 1680});
    Place(otherFront, {300, 1500, 600, 1900});
    Place(mainFront, {50, 50, 350, 450});

    cMacDocumentWindow::tileWindows(2);
    // Main screen, inset area 28..797 x 3..1277: two columns of one window.
    EXPECT_EQ(Frame(mainFront), (std::vector<Int>{28, 3, 797, 640}));
    EXPECT_EQ(Frame(mainBack), (std::vector<Int>{28, 640, 797, 1277}));
    // Second screen, inset area 3..987 x 1283..2557: three columns of one.
    EXPECT_EQ(Frame(otherFront), (std::vector<Int>{3, 1283, 987, 1707}));
    EXPECT_EQ(Frame(straddling), (std::vector<Int>{3, 1707, 987, 2131}));
    EXPECT_EQ(Frame(otherBack), (std::vector<Int>{3, 2131, 987, 2555}));
    EXPECT_EQ(Frame(hidden), (std::vector<Int>{150, 150, 450, 550}));

    cMacDocumentWindow::tileWindows(1);
    // Horizontally: one column, one row per window.
    EXPECT_EQ(Frame(mainFront), (std::vector<Int>{28, 3, 412, 1277}));
    EXPECT_EQ(Frame(mainBack), (std::vector<Int>{412, 3, 796, 1277}));
    EXPECT_EQ(Frame(otherFront), (std::vector<Int>{3, 1283, 331, 2557}));
    EXPECT_EQ(Frame(straddling), (std::vector<Int>{331, 1283, 659, 2557}));
    EXPECT_EQ(Frame(otherBack), (std::vector<Int>{659, 1283, 987, 2557}));
    EXPECT_EQ(Frame(hidden), (std::vector<Int>{150, 150, 450, 550}));
}

// Ten windows tiled vertically: three columns, the last holding four.
TEST_F(WindowWalkTest, TenWindowsMakeThreeColumns) {
    std::vector<cDocumentWindow*> windows;
    for (int i = 0; i < 10; ++i) {
        windows.insert(windows.begin(), Open());
        Place(windows.front(), {Int(100 + 10 * i), Int(100 + 10 * i), Int(400 + 10 * i), Int(500 + 10 * i)});
    }
    cMacDocumentWindow::tileWindows(2);
    const std::vector<Rect> cells = TileCells(10, Rect{28, 3, 797, 1277}, 2);
    for (size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(Frame(windows[i]), FrameSides(cells[i])) << i;
    EXPECT_EQ(Frame(windows[9]), (std::vector<Int>{28 + 3 * 192, 3 + 2 * 424, 28 + 4 * 192, 3 + 3 * 424}));
}

// A line without a window ends the tiling there: the windows before it are placed, the rest
// stay where they were.
TEST_F(WindowWalkTest, ALineWithoutAWindowEndsTheTiling) {
    cDocumentWindow* first = Open();
    cDocumentWindow* last = Open();
    Place(first, {100, 100, 400, 500});
    Place(last, {150, 150, 450, 550});
    cVLT table(Int(sizeof(cDocumentWindow*)));
    cDocumentWindow* lines[] = {first, nullptr, last};
    for (cDocumentWindow* w : lines) table.Ins_LDataPtr(table.mNumLines + 1, &w);
    EXPECT_FALSE(TileWndTable(table, Rect{28, 3, 797, 1277}, 1));
    EXPECT_EQ(Frame(first), (std::vector<Int>{28, 3, 284, 1277}));
    EXPECT_EQ(Frame(last), (std::vector<Int>{150, 150, 450, 550}));

    // A window closed after it was listed counts as none.
    cDocumentWindow* closed = Open();
    closed->Wnd_Hide();
    lines[1] = closed;
    cVLT stale(Int(sizeof(cDocumentWindow*)));
    for (cDocumentWindow* w : lines) stale.Ins_LDataPtr(stale.mNumLines + 1, &w);
    EXPECT_FALSE(TileWndTable(stale, Rect{28, 3, 797, 1277}, 2));
    EXPECT_EQ(Frame(first), (std::vector<Int>{28, 3, 797, 427}));
    EXPECT_EQ(Frame(last), (std::vector<Int>{150, 150, 450, 550}));
}

// The database re-titles every window of a document, hidden ones too, and adds files to the
// recent files, through the shell.
TEST_F(WindowWalkTest, TheDatabaseReachesWindowsTitlesAndRecentFiles) {
    cDocumentWindow* a1 = Open();
    cVPlnDB* a = a1->documentDatabase();
    cDocumentWindow* a2 = Open(a);
    cDocumentWindow* b = Open();
    plat::HideWindow(a1->GetWindowRef());
    IDBShellHost* shell = DBShellHost_Get();
    ASSERT_EQ(shell, &cDBShellHost::Shared());
    EXPECT_EQ(shell->documentDatabase(a2), a);
    EXPECT_EQ(shell->documentDatabase(b), b->documentDatabase());

    const std::u16string bTitle = b->GetWindowRef()->Title();
    cStr name("Renamed plan");
    a->DB_FilePkg()->FilePkg_Set_FileName(&name);
    a->DB_Flag_Mod(false, nullptr);
    SET_DBUWnd_NAMES(5, a);
    EXPECT_EQ(a1->GetWindowRef()->Title(), u"Renamed plan");
    EXPECT_EQ(a2->GetWindowRef()->Title(), u"Renamed plan");
    EXPECT_EQ(b->GetWindowRef()->Title(), bTitle);

    const std::filesystem::path file = mHome.path() / "Plan.vpln";
    std::ofstream(file) << "plan";
    cStr path(file.string().c_str());
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
    const Long before = cRFileMgr::RFileMgr_Num_Files();
    shell->RFileMgr_AddNewFile(info.get());
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), before + 1);
    auto top = ZOV::RetainPointer<cFileInfo>::Adopt(cRFileMgr::RFileMgr_Get_File(1));
    ASSERT_NE(top.get(), nullptr);
    EXPECT_TRUE(cFileInfo::FileInfo_Same_File(info.get(), top.get()));
}

}  // namespace
