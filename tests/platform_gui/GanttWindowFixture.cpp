/*
 * Puts the ABC document's Gantt editor into a real window and moves the pointer over it. SetUp has
 * to succeed before Show, which opens the window, builds the document and swaps the fixture's
 * editor for one on the window's host. CursorAt then works on that shown window.
 */
#include "GanttWindowFixture.h"

#include <string>

#include "core/platform/Toolbox.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TUtilView.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

cVPlnDB* GanttWindowFixture_NewDocument() { return BUILD_VPlnDB(false); }
void GanttWindowFixture_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

}  // namespace

void GanttWindowFixture::SetUpServices() {
    mEnvironment.SetUp();
    ScrollBarControlHost_Set(&plat::ScrollBarControlHost::Shared());
}

void GanttWindowFixture::SetUp() {
    DocumentWindowFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is checked before
    // hosts are installed.
    if (HasFatalFailure()) return;
    InstallViewEngineHosts();
    InstallPlatformHosts();
}

void GanttWindowFixture::TearDownHosts() { UninstallPlatformHosts(); }

void GanttWindowFixture::TearDownServices() {
    ScrollBarControlHost_Set(nullptr);
    mEnvironment.TearDown();
}

void GanttWindowFixture::Show(const char* title, Long lineOfB) {
    const std::string t(title);
    // Widens byte by byte, so titles must be ASCII.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(std::u16string(t.begin(), t.end())));
    mFixture =
        std::make_unique<GanttFixture>(GanttWindowFixture_NewDocument, GanttWindowFixture_CloseDocument);
    ASSERT_NE(mFixture->report, nullptr);
    mABC = mFixture->BuildABC(lineOfB);
    PrepareDocument();
    // The fixture's own editor is disposed of before its pointer is overwritten.
    DISP_Obj(mFixture->editor);
    mFixture->editor = MakeScheduleEditor(*mHost, mFixture->doc, mFixture->report);
    mHost->setCurrentUtil(mFixture->editor);
    EditorMade();
    ShowAndWait(title);
}

Int GanttWindowFixture::CursorAt(Point p, Int wanted) {
    mX.Move(kX + p.h, kY + p.v);
    for (int i = 0; i < 100; ++i) {
        DispatchOne();
        if (GET_CURSOR() == wanted) break;
    }
    // After 100 dispatches without a match, this returns whatever cursor is showing.
    return GET_CURSOR();
}
