/*
 * Puts a real document window on the X server for the GUI tests, building on
 * DocumentWindowFixture. SetUpServices moves the settings folders and sets the drawing and scroll
 * bar hosts, and TearDownServices undoes the hosts in reverse order. SetUp adds the view and shell
 * hosts once the base is ready. ShowDocument creates the document kept in mDoc, which stays open
 * until ReleaseContent closes it.
 */
#include "ShellDocumentWindowFixture.h"

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "graphics/host/IGraphicsHost.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Preferences.h"
#include "platform/core/Window.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/cDocumentWindow.h"
#include "shell/window/cMacDocumentWindow.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewmodel/report/cSRpt.h"
#include "views/InstallViewsHosts.h"

void ShellDocumentWindowFixture::SetUpServices() {
    // The saved toolbar configuration goes to this test's own settings folder.
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        mEnv.Set(var, mHome.str());
    // The shipped data folder: the toolbar icons and the menu bar come from its resources.
    mEnv.Set("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR);
    // Comes after the variables are set, so that settings looked up from here on are looked for in
    // the private home.
    plat::Preferences::Reset();
    // The toolbar's icons come from the shipped resources, as the program's drawing host finds them.
    mGraphicsBefore = ZOV::GraphicsHost_Get();
    ZOV::GraphicsHost_Set(&mGraphics);
    mEnvironment.SetUp();
    ScrollBarControlHost_Set(&plat::ScrollBarControlHost::Shared());
}

void ShellDocumentWindowFixture::SetUp() {
    DocumentWindowFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the hosts would be installed on a half-built fixture.
    if (HasFatalFailure()) return;
    InstallViewEngineHosts();
    InstallPlatformHosts();
    InstallViewsHosts();
    InstallShellWindowHosts();
}

void ShellDocumentWindowFixture::TearDown() {
    DeleteDocumentWindows();
    DocumentWindowFixture::TearDown();
}

// Does nothing if no document was built, and clearing the pointer makes a second call harmless.
void ShellDocumentWindowFixture::ReleaseContent() {
    if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
    mDoc = nullptr;
}

void ShellDocumentWindowFixture::TearDownHosts() {
    UninstallShellWindowHosts();
    UninstallPlatformHosts();
}

void ShellDocumentWindowFixture::TearDownServices() {
    ScrollBarControlHost_Set(nullptr);
    mEnvironment.TearDown();
    ZOV::GraphicsHost_Set(mGraphicsBefore);
    plat::Preferences::Reset();
}

void ShellDocumentWindowFixture::DeleteDocumentWindows() {
    for (plat::Window* w : plat::WindowList())
        if (auto* window = cMacDocumentWindow::FromWindowRef(w)) delete window;
}

cDocumentWindow* ShellDocumentWindowFixture::ShowDocument() {
    mDoc = BUILD_VPlnDB(false);
    if (!mDoc) return nullptr;
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
        // The order is top, left, bottom, right, so y comes before x. The bounds go into the model
        // before the document is shown.
        const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
        model->SRpt_Set_WindowUserStateRect(placement);
        model->SRpt_Set_WindowNormalBounds(placement);
    }
    if (!SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr)) return nullptr;
    return cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
}

bool ShellDocumentWindowFixture::WaitForWindow(cDocumentWindow* window, int x, int y) {
    cStr title;
    window->getWindowTitle(title);
    std::string t;
    title.Str_Get_UTF8string(t);
    for (int i = 0; i < 200 && !mX.FindTopLevel(t.c_str()); ++i) Pump(1);
    if (!mX.FindTopLevel(t.c_str())) return false;
    for (int i = 0; i < 200 && mX.PixelAt(x, y) == 0; ++i) Pump(1);
    return true;
}
