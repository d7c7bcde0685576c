#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "graphics/image/cImage.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/controls/PushButtonView.h"
#include "platform/core/Event.h"
#include "platform/core/Toolbar.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/ContextMenuHost.h"
#include "platform/layer/TSimpleView.h"
#include "platform/layer/TUtilView.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "platform/layer/ZOVFormatBarController.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/window/cMacDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/report/cSRpt.h"

using namespace shelltest;

namespace {

namespace fs = std::filesystem;

// Two screens side by side; the main one has a 25-pixel panel along its top.
class cTwoScreens : public IScreenHost {
public:
    cTwoScreens() : mPrevious(ScreenHost_Get()) { ScreenHost_Set(this); }
    ~cTwoScreens() override { ScreenHost_Set(mPrevious); }
    std::vector<ScreenDevice> Screens() override {
        return {{Rect{0, 0, 800, 1280}, Rect{25, 0, 800, 1280}, true},
                {Rect{0, 1280, 1024, 2560}, Rect{0, 1280, 1024, 2560}, true}};
    }
    static Rect MainArea() { return Rect{25, 0, 800, 1280}; }

private:
    IScreenHost* mPrevious;
};

// A main view that names its format bar, paints a colour and notes where the cursor was asked.
class cFakeView : public cUtil {
public:
    cFakeView(IUtilViewHost& host, const char* identifier) : cUtil(host, Rect{0, 0, 0, 0}), mId(identifier) {}
    Int utilityType() const override { return 5; }
    const char* viewIdentifier() const override { return mId; }
    bool manageCursorForPoint(Point p) override {
        cursorAt.push_back(p);
        return true;
    }
    void drawContentInContext(ZOV::DrawingContext& dc) const override {
        const Rect r = destinationRect();
        // The context keeps the colour beyond the call.
        static const ZOV::cColor* const kFace = new ZOV::cColor(0.0f, 0.5f, 1.0f, 1.0f);
        dc.setColor(*kFace);
        dc.fillRectangle(ZOV::Rectangle(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
    std::vector<Point> cursorAt;

private:
    const char* mId;
};

// The document window as the document window class makes it, with its document and close path.
class cTestWindow : public cMacDocumentWindow {
public:
    cTestWindow(const Rect& placement, bool fill, cVPlnDB* db = nullptr, bool* gone = nullptr)
        : cMacDocumentWindow(placement, fill), mDB(db), mGone(gone) {}
    ~cTestWindow() override {
        if (mGone) *mGone = true;
    }
    cVPlnDB* documentDatabase() const override { return mDB; }
    // The document's handler comes next in the chain.
    CommandHandler* nextCommandHandler() const override { return next; }
    using cMacDocumentWindow::closeFile;
    void closeFile(void*) override {
        ++closes;
        Wnd_Hide();
    }
    int closes = 0;
    CommandHandler* next = nullptr;

private:
    cVPlnDB* mDB;
    bool* mGone;
};

// The current handler of the chain: answers 'RePr' as told and records what reaches it.
class cChain : public ICommandChainHost, public CommandHandler {
public:
    cChain() { CommandChainHost_Set(this); }
    ~cChain() override { CommandChainHost_Set(nullptr); }
    CommandHandler* TextEditingHandler() override { return nullptr; }
    CommandHandler* FrontDocumentWindow() override { return nullptr; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
    CommandHandler* ApplicationHandler() override { return this; }
    void registerCocoaCommand(const char*, ULong) override {}
    using CommandHandler::getConsolidationUpdates;
    using CommandHandler::restoreProject;
    void restoreProject(bool& checked, bool& enabled, void*) const override {
        checked = false;
        enabled = restoreEnabled;
    }
    void restoreProject(void*) override { ++restores; }
    void getConsolidationUpdates(void*) override { ++consolidations; }
    bool restoreEnabled = false;
    int restores = 0, consolidations = 0;
};

// A file package naming an existing file, so that the window can follow the file's name.
class cFilePackage : public IFilePkg {
public:
    explicit cFilePackage(cFileInfo* file, const char* name = "") : mFile(file), mName(name) {}
    ~cFilePackage() override { mFile->release(); }
    Int FilePkg_Open(Int, bool) override { return 0; }
    Int FilePkg_Save(Int, cDB*, bool) override { return 0; }
    void FilePkg_Get_FileName(cStr* out) const override { out->Str_Cpy(mName); }
    void FilePkg_Set_FileName(const cStr*) override {}
    void FilePkg_Set_FileCodes(ULong, ULong) override {}
    bool FilePkg_Same_File(const cFileInfo*) const override { return false; }
    cFileInfo* FilePkg_FileInfo() const override { return mFile; }

private:
    cFileInfo* mFile;
    const char* mName;
};

std::string TitleOf(plat::Window* w) {
    std::string out;
    for (char16_t c : w->Title()) out += char(c);
    return out;
}

Rect ContentOf(plat::Window* w) {
    const plat::HIRect r = w->ContentBounds();
    return Rect{Int(r.origin.y), Int(r.origin.x), Int(r.MaxY()), Int(r.MaxX())};
}

Rect StructureOf(plat::Window* w) {
    const plat::HIRect r = w->StructureBounds();
    return Rect{Int(r.origin.y), Int(r.origin.x), Int(r.MaxY()), Int(r.MaxX())};
}

testing::AssertionResult SameRect(const Rect& a, const Rect& b) {
    if (Equal_Rect(a, b)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "{" << a.top << "," << a.left << "," << a.bottom << "," << a.right << "} is not {" << b.top
           << "," << b.left << "," << b.bottom << "," << b.right << "}";
}

// The image's PNG form, to tell two pictures apart.
std::vector<char> PngOf(const ZOV::cImage* image) {
    std::vector<char> out;
    if (!image) return out;
    char* data = image->writeToDataObject();
    if (!data) return out;
    out.assign(data, data + HDL_SIZE(data));
    DISP_HDL(data);
    return out;
}

class MacDocumentWindowTest : public ShellTest {
protected:
    void SetUp() override {
        // The program's pictures, as the running program finds them.
        mPreviousGraphics = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mImages);
        ShellTest::SetUp();
        SetUpDocuments();
    }
    void TearDown() override {
        for (cMacDocumentWindow* w : mWindows)
            if (w->GetWindowRef()) delete w;
        mWindows.clear();
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
        if (mDB) wDBMgr->DBMgr_Close_DB(mDB);
        DISP_DBMgr();
        ShellTest::TearDown();
        ZOV::GraphicsHost_Set(mPreviousGraphics);
    }
    cTestWindow* Open(const Rect& placement = Rect{0, 0, 0, 0}, bool fill = false, bool* gone = nullptr) {
        auto* w = new cTestWindow(placement, fill, mDB, gone);
        EXPECT_NE(w->GetWindowRef(), nullptr);
        mWindows.push_back(w);
        return w;
    }
    // The window deleted itself: forget it.
    void Forget(cMacDocumentWindow* w) { std::erase(mWindows, w); }
    cVPlnDB* Document() {
        if (!mDB) mDB = BUILD_VPlnDB(false);
        return mDB;
    }
    // Under the folder the tests were started in (the test itself runs in its private home).
    void Snap(plat::Window* w, const std::string& name) {
        const fs::path folder = mOldCwd / "shell-snapshots";
        fs::create_directories(folder);
        EXPECT_TRUE(mBackend.Snapshot(w, (folder / name).string()));
    }

    ZOV::cFileGraphicsHost mImages{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mPreviousGraphics = nullptr;
    cTwoScreens mScreens;
    cVPlnDB* mDB = nullptr;
    std::vector<cMacDocumentWindow*> mWindows;
};

// The window is made from its description: the host views by their ids, the status bar along the
// 20-pixel bottom border, the main view focused with its selection overlay, the handler in the
// window's reference constant.
TEST_F(MacDocumentWindowTest, IsBuiltFromItsDescription) {
    cTestWindow* w = Open();
    plat::Window* ref = w->GetWindowRef();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->RefCon(), static_cast<CommandHandler*>(w));
    EXPECT_EQ(cMacDocumentWindow::FromWindowRef(ref), w);

    TUtilView* main = w->mainUtilView();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(w->findUtilView(cMacDocumentWindow::kMainViewID), main);
    EXPECT_EQ(w->findUtilView(cMacDocumentWindow::kFormatBarViewID), nullptr) << "not a host view";
    EXPECT_EQ(w->findUtilView({CommandID("Util"), 7}), nullptr);
    EXPECT_NE(main->selectionOverlayWindow(), nullptr);
    EXPECT_EQ(ref->Focus(), main->GetHIObject());
    EXPECT_EQ(w->displayedMainUtil(), nullptr);

    cStatBar* bar = w->windowStatBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->retainCount(), 1) << "the host view keeps the only reference";
    const plat::HIRect content = ref->Content()->Bounds();
    // Frames in the content view, which sits below the toolbar.
    const plat::HIRect status = w->findUtilView(cMacDocumentWindow::kStatBarViewID)->GetHIObject()->Frame();
    EXPECT_EQ(status.MaxY(), content.size.height);
    EXPECT_EQ(status.size.height, cMacDocumentWindow::kBottomBorder);
    const plat::HIRect mainFrame = main->GetHIObject()->Frame();
    EXPECT_EQ(mainFrame.MaxY(), content.size.height - cMacDocumentWindow::kBottomBorder);
    EXPECT_NE(w->formatBarView(), nullptr);
    EXPECT_NE(w->restoreAllButton(), nullptr);
    EXPECT_EQ(w->currentFormatBarIdentifier(), "Placeholder");

    // Resizing keeps the layout: the status bar still sits on the bottom edge.
    plat::SetWindowBounds(ref, plat::kWindowContentRgn, plat::MakeRect(100, 100, 640, 400));
    EXPECT_EQ(w->findUtilView(cMacDocumentWindow::kStatBarViewID)->GetHIObject()->Frame().MaxY(),
              ref->Content()->Bounds().size.height);
    EXPECT_EQ(ref->Content()->Frame().MaxY(), 400);
    EXPECT_EQ(main->GetHIObject()->Frame().size.width, 640);

    // Windows that are not document windows, and a window gone, give none.
    plat::Window* other = plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::MakeRect(0, 0, 50, 50));
    EXPECT_EQ(cMacDocumentWindow::FromWindowRef(other), nullptr);
    EXPECT_EQ(cMacDocumentWindow::FromWindowRef(main->selectionOverlayWindow()->GetWindowRef()), nullptr);
    EXPECT_EQ(cMacDocumentWindow::FromWindowRef(nullptr), nullptr);
    plat::DisposeWindow(other);
    EXPECT_EQ(cMacDocumentWindow::FromWindowRef(other), nullptr);
}

// Placement: filling the main screen's work area, keeping the description's place, a rectangle
// on any screen as it is, and one on no screen on the main screen's work area.
TEST_F(MacDocumentWindowTest, PlacesOnTheScreens) {
    const Rect area = cTwoScreens::MainArea();
    struct Case {
        const char* name;
        Rect placement;
        bool fill;
        bool structure;  // the expected rectangle is the structure's, else the content's
        Rect expected;
    } cases[] = {
        {"zoomed when saved", Rect{100, 100, 500, 700}, true, true, area},
        {"never saved, zoomed", Rect{0, 0, 0, 0}, true, true, area},
        {"never placed", Rect{0, 0, 0, 0}, false, false, Rect{80, 60, 640, 860}},
        {"on the main screen", Rect{100, 100, 500, 700}, false, false, Rect{100, 100, 500, 700}},
        {"on the second screen", Rect{100, 1400, 600, 2200}, false, false, Rect{100, 1400, 600, 2200}},
        {"straddling both screens", Rect{100, 1000, 600, 1600}, false, false, Rect{100, 1000, 600, 1600}},
        {"on a screen no longer attached", Rect{100, 3000, 600, 3800}, false, true, area},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cTestWindow* w = Open(c.placement, c.fill);
        plat::Window* ref = w->GetWindowRef();
        EXPECT_TRUE(SameRect(c.structure ? StructureOf(ref) : ContentOf(ref), c.expected));
    }
}

// The placement goes into the schedule view model and comes back: a window saved where the user
// put it reopens there (no creeping by the title bar), one saved while it filled the screen
// reopens filling it and keeps the rectangle it had before.
TEST_F(MacDocumentWindowTest, SavesItsPlacementForTheNextOpening) {
    auto* model = dynamic_cast<cSRpt*>(Document()->DB_Rpt(1));
    ASSERT_NE(model, nullptr);
    const Rect placed{100, 100, 600, 900};
    cTestWindow* w = Open(placed, false);
    w->saveWindowPosition();
    EXPECT_TRUE(SameRect(model->SRpt_WindowUserStateRect(), placed));
    EXPECT_TRUE(SameRect(model->SRpt_WindowNormalBounds(), placed));

    cTestWindow* again =
        Open(model->SRpt_WindowUserStateRect(), Empty_Rect(model->SRpt_WindowNormalBounds()));
    EXPECT_TRUE(SameRect(ContentOf(again->GetWindowRef()), placed));

    // Zoomed: the window fills the work area; the unzoomed rectangle stays.
    plat::Window* ref = again->GetWindowRef();
    const Rect area = cTwoScreens::MainArea();
    plat::SetWindowBounds(
        ref, plat::kWindowStructureRgn,
        plat::MakeRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
    again->saveWindowPosition();
    EXPECT_TRUE(SameRect(model->SRpt_WindowUserStateRect(), placed));
    EXPECT_TRUE(Empty_Rect(model->SRpt_WindowNormalBounds()));
    cTestWindow* zoomed =
        Open(model->SRpt_WindowUserStateRect(), Empty_Rect(model->SRpt_WindowNormalBounds()));
    EXPECT_TRUE(SameRect(StructureOf(zoomed->GetWindowRef()), area));
    zoomed->saveWindowPosition();
    EXPECT_TRUE(SameRect(model->SRpt_WindowUserStateRect(), placed));

    // Maximised by the desktop, which reports the state after the new bounds.
    plat::SetWindowBounds(w->GetWindowRef(), plat::kWindowContentRgn, plat::MakeRect(0, 40, 1280, 740));
    plat::NoteWindowZoomed(w->GetWindowRef(), true);
    w->saveWindowPosition();
    EXPECT_TRUE(SameRect(model->SRpt_WindowUserStateRect(), placed));
    EXPECT_TRUE(Empty_Rect(model->SRpt_WindowNormalBounds()));
    plat::NoteWindowZoomed(w->GetWindowRef(), false);

    // Moved by the user: the new place is the one saved.
    plat::SetWindowBounds(w->GetWindowRef(), plat::kWindowContentRgn, plat::MakeRect(200, 150, 700, 400));
    w->saveWindowPosition();
    EXPECT_TRUE(SameRect(model->SRpt_WindowUserStateRect(), Rect{150, 200, 550, 900}));
    EXPECT_TRUE(SameRect(model->SRpt_WindowNormalBounds(), Rect{150, 200, 550, 900}));
}

// Each main view shows the format bar of its view identifier; a view of the same identifier keeps
// the bar and gets it; a view without a bar shows none; no view leaves the bar as it is.
TEST_F(MacDocumentWindowTest, ShowsTheFormatBarOfTheDisplayedView) {
    cTestWindow* w = Open();
    TUtilView* host = w->mainUtilView();
    ASSERT_NE(host, nullptr);
    cFakeView* schedule = new cFakeView(*host, "ScheduleView");
    cFakeView* schedule2 = new cFakeView(*host, "ScheduleView");
    cFakeView* resource = new cFakeView(*host, "ResourceView");
    cFakeView* calendar = new cFakeView(*host, "CalendarView");
    cFakeView* preview = new cFakeView(*host, "SREPrintPreview");
    struct Step {
        cFakeView* view;
        const char* bar;
    } steps[] = {{schedule, "ScheduleViewFormatBar"},  {resource, "ResourceViewFormatBar"},
                 {calendar, "CalendarViewFormatBar"},  {schedule, "ScheduleViewFormatBar"},
                 {schedule2, "ScheduleViewFormatBar"}, {preview, "Placeholder"},
                 {resource, "ResourceViewFormatBar"}};
    ZOVFormatBarController* previous = nullptr;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.view->viewIdentifier()) + " after " + w->currentFormatBarIdentifier());
        const bool sameBar = std::string(s.bar) == w->currentFormatBarIdentifier();
        w->setDisplayedMainUtil(s.view);
        EXPECT_EQ(w->displayedMainUtil(), s.view);
        EXPECT_EQ(w->currentFormatBarIdentifier(), s.bar);
        ZOVFormatBarController* bar = w->formatBarController();
        plat::View* hostView = w->formatBarView();
        if (std::string(s.bar) == "Placeholder") {
            EXPECT_EQ(bar, nullptr);
            EXPECT_TRUE(hostView->Subviews().empty());
        } else {
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->managedUtil(), s.view);
            ASSERT_EQ(hostView->Subviews().size(), 1u);
            EXPECT_EQ(hostView->Subviews()[0], bar->view());
            EXPECT_EQ(bar->view()->Frame().size.width, hostView->Frame().size.width);
            if (sameBar) {
                EXPECT_EQ(bar, previous) << "the bar is kept for a view of its kind";
            }
        }
        previous = bar;
    }
    // No view: the main view is empty, the bar stays.
    w->setDisplayedMainUtil(nullptr);
    EXPECT_EQ(w->displayedMainUtil(), nullptr);
    EXPECT_EQ(w->currentFormatBarIdentifier(), "ResourceViewFormatBar");
    for (cFakeView* v : {schedule, schedule2, resource, calendar, preview}) v->release();
}

// The modified mark is a leading "*" that the title the window reports does not carry; the file
// path is kept only for a file that exists; activation follows a renamed file's name.
TEST_F(MacDocumentWindowTest, TitleCarriesTheModifiedMarkAndFollowsTheFile) {
    cVPlnDB* db = Document();
    cTestWindow* w = Open();
    plat::Window* ref = w->GetWindowRef();
    cStr title;
    w->getWindowTitle(title);
    EXPECT_EQ(Utf8(title), "Untitled") << "the description's title";
    w->setWindowTitle(cStr("Plan"));
    EXPECT_EQ(TitleOf(ref), "Plan");
    w->setIsWindowModified(true);
    EXPECT_EQ(TitleOf(ref), "*Plan");
    EXPECT_TRUE(ref->IsModified());
    w->getWindowTitle(title);
    EXPECT_EQ(Utf8(title), "Plan");
    w->setWindowTitle(cStr("Other"));
    EXPECT_EQ(TitleOf(ref), "*Other");
    w->setIsWindowModified(false);
    EXPECT_EQ(TitleOf(ref), "Other");

    const fs::path file = mHome.path() / "Plan.vrl";
    std::ofstream(file) << "x";
    FSRef fileRef;
    ASSERT_TRUE(FSRef::Make(file.string(), fileRef));
    auto* info = new cFileInfo(fileRef);
    w->setWindowFilePath(info);
    EXPECT_EQ(w->windowFilePath(), fileRef.path);
    w->setWindowFilePath(nullptr);
    EXPECT_EQ(w->windowFilePath(), "");

    // Activation gives the window the name the document's file has now.
    info->retain();
    db->DB_Set_FilePkg(new cFilePackage(info));
    w->setWindowTitle(cStr("Old name"));
    w->Activated();
    w->getWindowTitle(title);
    EXPECT_EQ(Utf8(title), "Plan.vrl");
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), db);
    // A file gone leaves the title alone.
    fs::remove(file);
    w->setWindowTitle(cStr("Kept"));
    w->Activated();
    w->getWindowTitle(title);
    EXPECT_EQ(Utf8(title), "Kept");
    w->setWindowFilePath(info);
    EXPECT_EQ(w->windowFilePath(), "");
    info->release();
}

// A renamed read-only document keeps its read-only mark after the new name on activation.
TEST_F(MacDocumentWindowTest, ActivationKeepsTheReadOnlyMarkOfARenamedFile) {
    cVPlnDB* db = Document();
    cTestWindow* w = Open();
    const fs::path file = mHome.path() / "Renamed.vrl";
    std::ofstream(file) << "x";
    FSRef fileRef;
    ASSERT_TRUE(FSRef::Make(file.string(), fileRef));
    auto* package = new cFilePackage(new cFileInfo(fileRef), "Plan.vrl");
    package->mReadOnly = true;
    db->DB_Set_FilePkg(package);
    cStr shown;
    db->DB_Get_Display_FileName(&shown, true);
    const std::string mark = Utf8(shown).substr(std::string("Plan.vrl").size());
    ASSERT_FALSE(mark.empty());
    w->setWindowTitle(shown);

    w->Activated();
    cStr title;
    w->getWindowTitle(title);
    EXPECT_EQ(Utf8(title), "Renamed.vrl" + mark);
    // Once it names the file, activating again changes nothing.
    w->Activated();
    w->getWindowTitle(title);
    EXPECT_EQ(Utf8(title), "Renamed.vrl" + mark);
    // Renamed while open, the file gives the window its new name at the next activation.
    fs::rename(file, mHome.path() / "Renamed again.vrl");
    w->Activated();
    w->getWindowTitle(title);
    EXPECT_EQ(Utf8(title), "Renamed again.vrl" + mark);
}

// A sheet on the window turns the main view's overlays off until it closes, then the window is
// active again; closing the window closes its sheet too.
TEST_F(MacDocumentWindowTest, SheetsSilenceTheOverlays) {
    bool gone = false;
    cTestWindow* w = Open(Rect{0, 0, 0, 0}, false, &gone);
    w->Wnd_Show();
    TSimpleView* overlay = w->mainUtilView()->selectionOverlayWindow()->mainView();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->drawingIsEnabled());
    plat::Window* sheet = plat::CreateNewWindow(plat::kSheetWindowClass, 0, plat::MakeRect(0, 0, 200, 100));
    ASSERT_EQ(plat::ShowSheetWindow(sheet, w->GetWindowRef()), plat::noErr);
    EXPECT_FALSE(overlay->drawingIsEnabled());
    EXPECT_TRUE(w->Wnd_Active()) << "a window stays active while its sheet is in front";
    plat::HideSheetWindow(sheet);
    EXPECT_TRUE(overlay->drawingIsEnabled());
    EXPECT_EQ(plat::ActiveNonFloatingWindow(), w->GetWindowRef());

    ASSERT_EQ(plat::ShowSheetWindow(sheet, w->GetWindowRef()), plat::noErr);
    EXPECT_TRUE(w->Wnd_Hide());
    EXPECT_TRUE(gone);
    Forget(w);
    EXPECT_FALSE(sheet->IsVisible());
    EXPECT_EQ(sheet->SheetParent(), nullptr);
    plat::DisposeWindow(sheet);
}

// Showing selects and activates the window (its document becomes the current one), brings a
// shown one forward and expands it when it was iconified; the close box goes through the
// document's close path, and hiding lets the displayed view go.
TEST_F(MacDocumentWindowTest, ShowsHidesAndClosesThroughTheDocument) {
    cVPlnDB* db = Document();
    wDBMgr->DBMgr_Set_CurDB(nullptr);
    bool firstGone = false;
    cTestWindow* first = Open(Rect{0, 0, 0, 0}, false, &firstGone);
    EXPECT_FALSE(first->Wnd_OnScreen());
    first->Wnd_Show();
    EXPECT_TRUE(first->Wnd_OnScreen());
    EXPECT_TRUE(first->Wnd_Active());
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), db);

    bool secondGone = false;
    cTestWindow* second = Open(Rect{0, 0, 0, 0}, false, &secondGone);
    second->Wnd_Show();
    EXPECT_TRUE(second->Wnd_Active());
    EXPECT_FALSE(first->Wnd_Active());
    plat::CollapseWindow(first->GetWindowRef(), true);
    cMacDocumentWindow::ActivateOrSelectWindow(first->GetWindowRef(), true);
    EXPECT_FALSE(first->Wnd_Active()) << "an iconified window is not activated";
    first->Wnd_Show();
    EXPECT_FALSE(plat::IsWindowCollapsed(first->GetWindowRef()));
    EXPECT_TRUE(first->Wnd_Active());
    EXPECT_FALSE(second->Wnd_Active());

    // Hiding a window drops the undoable step of that window only.
    LOAD_UNDO(new cCmnd, second, nullptr, 805, 10);
    bool thirdGone = false;
    cTestWindow* third = Open(Rect{0, 0, 0, 0}, false, &thirdGone);
    third->Wnd_Show();
    third->Wnd_Hide();
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone) << "another window's step stays";
    first->Wnd_Show();

    // The close box: the window's own close command.
    cFakeView* view = new cFakeView(*first->mainUtilView(), "ScheduleView");
    first->setDisplayedMainUtil(view);
    EXPECT_EQ(view->retainCount(), 2);
    plat::EventHolder close(plat::CreateEvent(FOUR_CC("wind"), 72));
    close->Set(FOUR_CC("----"), FOUR_CC("wind"), first->GetWindowRef());
    plat::SendEventToEventTarget(close.get(), first->GetWindowRef()->Target());
    EXPECT_TRUE(firstGone);
    Forget(first);
    EXPECT_EQ(view->retainCount(), 1) << "the hidden window let its view go";
    view->release();
    EXPECT_TRUE(second->Wnd_Active());
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
    second->Wnd_Hide();
    EXPECT_EQ(CurCmnd_STATUS(), 0) << "the hidden window's step goes";
    // A hidden window closes, and deletes itself.
    if (secondGone) Forget(second);
    if (thirdGone) Forget(third);
}

// The toolbar refresh: every item with a command hears the status event; nothing while a menu is
// open.
TEST_F(MacDocumentWindowTest, RefreshesTheToolbarItems) {
    cTestWindow* w = Open();
    ASSERT_NE(w->toolbar(), nullptr);
    plat::Toolbar* toolbar = w->toolbar()->GetToolbarRef();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(plat::IsWindowToolbarVisible(w->GetWindowRef()));
    toolbar->SetItemIdentifiers({plat::kHIToolbarPrintItemIdentifier, plat::kHIToolbarSeparatorIdentifier});
    ASSERT_EQ(toolbar->Items().size(), 2u);
    int heard = 0;
    static const plat::EventTypeSpec kStatus{plat::kEventClassToolbarItem, plat::kEventToolbarItemStatus};
    for (plat::ToolbarItem* item : toolbar->Items())
        plat::InstallEventHandler(
            item->Target(),
            [](plat::EventHandlerCallRef, plat::EventRef, void* data) -> plat::OSStatus {
                ++*static_cast<int*>(data);
                return plat::noErr;
            },
            1, &kStatus, &heard, nullptr);
    VRLApplicationDelegate::Shared().setIsShowingMenu(true);
    w->updateToolbarItemsStatus();
    EXPECT_EQ(heard, 0);
    VRLApplicationDelegate::Shared().setIsShowingMenu(false);
    w->updateToolbarItemsStatus();
    EXPECT_EQ(heard, 1) << "the print item has a command, the separator none";
}

// The restore-all button takes its state and its picture from 'RePr' on each refresh, and a click
// on it restores through the chain.
TEST_F(MacDocumentWindowTest, RestoreAllButtonFollowsTheChain) {
    cChain chain;
    cTestWindow* w = Open();
    auto* button = dynamic_cast<plat::PushButtonView*>(w->restoreAllButton());
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->Icon(), nullptr);
    chain.restoreEnabled = true;
    w->updateToolbarItemsStatus();
    EXPECT_TRUE(button->IsEnabled());
    const std::vector<char> enabledFace = PngOf(button->Icon());
    chain.restoreEnabled = false;
    w->updateToolbarItemsStatus();
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_TRUE(button->IsVisible());
    const std::vector<char> disabledFace = PngOf(button->Icon());
    EXPECT_FALSE(enabledFace.empty());
    EXPECT_NE(enabledFace, disabledFace) << "each state has its own picture";
    // A new window's button is enabled until the first refresh, and shows so.
    EXPECT_EQ(PngOf(dynamic_cast<plat::PushButtonView*>(Open()->restoreAllButton())->Icon()), enabledFace);

    chain.restoreEnabled = true;
    w->updateToolbarItemsStatus();
    plat::EventHolder hit(plat::CreateEvent(FOUR_CC("cntl"), 1));
    hit->Set(FOUR_CC("----"), FOUR_CC("ctrl"), static_cast<plat::View*>(button));
    plat::SendEventToEventTarget(hit.get(), button->Target());
    EXPECT_EQ(chain.restores, 1);
}

// Consolidation updates pass on along the chain and, like the bar-style command, empty the
// format bar's bar-style cache.
TEST_F(MacDocumentWindowTest, CommandsEmptyTheBarStyleCache) {
    cChain chain;
    cTestWindow* w = Open();
    w->next = &chain;
    cFakeView* view = new cFakeView(*w->mainUtilView(), "ScheduleView");
    w->setDisplayedMainUtil(view);
    ZOVFormatBarController* bar = w->formatBarController();
    ASSERT_NE(bar, nullptr);
    for (ULong id : {CommandID("GCUp"), CommandID("FDBS")}) {
        w->Activated();
        bar->updateBarStylesPopUpSelection();
        EXPECT_TRUE(w->executeCommand(id, nullptr));
        EXPECT_TRUE(bar->refreshBarStyles());
    }
    EXPECT_EQ(chain.consolidations, 1);
    view->release();
}

// The cursor over the main view is the view's, at the point in its own coordinates; elsewhere the
// window leaves it; a press is kept as the last mouse click.
TEST_F(MacDocumentWindowTest, CursorAndMouseDown) {
    cTestWindow* w = Open(Rect{100, 100, 600, 900});
    cFakeView* view = new cFakeView(*w->mainUtilView(), "ScheduleView");
    w->setDisplayedMainUtil(view);
    const plat::HIRect mainFrame = w->mainUtilView()->GetHIObject()->FrameInWindow();
    auto cursorEvent = [&](double x, double y) {
        plat::EventHolder e(plat::CreateEvent(FOUR_CC("wind"), 40));
        e->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), plat::HIPoint{x, y});
        return plat::SendEventToEventTarget(e.get(), w->GetWindowRef()->Target());
    };
    EXPECT_EQ(cursorEvent(100 + 30, 100 + mainFrame.origin.y + 40), plat::noErr);
    ASSERT_EQ(view->cursorAt.size(), 1u);
    EXPECT_EQ(view->cursorAt[0].h, 30);
    EXPECT_EQ(view->cursorAt[0].v, 40);
    EXPECT_EQ(cursorEvent(100 + 5, 100 + 5), plat::eventNotHandledErr) << "over the format bar";
    EXPECT_EQ(view->cursorAt.size(), 1u);

    setLastMouseClickEvent(nullptr);
    plat::EventHolder down(plat::CreateEvent(FOUR_CC("mous"), 1));
    down->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), plat::HIPoint{110, 110});
    down->Set(FOUR_CC("mbtn"), FOUR_CC("mbtn"), UInt(2));
    down->Set(FOUR_CC("kmod"), FOUR_CC("magn"), ULong(0));
    plat::SendEventToEventTarget(down.get(), w->GetWindowRef()->Target());
    auto last = getLastMouseClickEvent();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(ContextMenuHost::Shared().IsShowContextualMenuEvent(*last));
    view->release();
}

// The window as it shows: toolbar, schedule format bar, main view, restore-all button and status
// bar; written for the developer to look at.
TEST_F(MacDocumentWindowTest, Snapshot) {
    cChain chain;
    chain.restoreEnabled = true;
    cTestWindow* w = Open(Rect{100, 100, 500, 1000});
    w->setWindowTitle(cStr("Plan"));
    cFakeView* view = new cFakeView(*w->mainUtilView(), "ScheduleView");
    w->setDisplayedMainUtil(view);
    w->Wnd_Show();
    w->updateToolbarItemsStatus();
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = mBackend.Pixels(w->GetWindowRef(), &width, &height);
    ASSERT_EQ(width, 900);
    // The main view's colour in the middle, the status bar's along the bottom.
    const plat::HIRect mainFrame = w->mainUtilView()->GetHIObject()->FrameInWindow();
    const int midY = int(mainFrame.origin.y + mainFrame.size.height / 2);
    const uint32_t mid = pixels[size_t(midY * width + width / 2)];
    EXPECT_EQ(mid & 0xFF0000u, 0u);
    EXPECT_EQ(mid & 0xFFu, 0xFFu);
    Snap(w->GetWindowRef(), "document-window.png");
    view->release();
}

}  // namespace
