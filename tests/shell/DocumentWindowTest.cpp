// The document window over a new document on the headless backend: the view it opens with, view
// switching and undo, print previews and closing, the front-window lookups, and the closing of
// a document with and without its question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/IDocumentCloseHost.h"
#include "document/IDocumentWindowHost.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/CFType.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Panels.h"
#include "platform/core/Window.h"
#include "shell/heartbeat/IShellWindowsHost.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/pkg/cOFilePkg.h"
#include "support/LogCapture.h"
#include "support/PdfPrintScope.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"
#include "views/InstallViewsHosts.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/cPrintPreviewUtil.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

Long OpenDocuments() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

class DocumentWindowTest : public shelltest::DocumentWindowShellTest {
protected:
    cDocumentWindow* Open(Int viewType) { return ShowNewDocument(viewType); }
};

TEST_F(DocumentWindowTest, OpensWithTheViewTheDocumentLastShowed) {
    enum Shown { kNone, kSchedule, kResource, kCalendar };
    const struct {
        Int viewType;
        Shown shown;
    } cases[] = {{3, kSchedule}, {4, kResource}, {6, kCalendar}, {0, kNone}, {5, kNone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "view type " << c.viewType);
        cDocumentWindow* window = Open(c.viewType);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->scheduleReportEditor(), nullptr);
        ASSERT_NE(window->calendarView(), nullptr);
        ASSERT_NE(window->resourceReportEditor(), nullptr);
        cUtil* expected = c.shown == kSchedule   ? static_cast<cUtil*>(window->scheduleReportEditor())
                          : c.shown == kResource ? static_cast<cUtil*>(window->resourceReportEditor())
                          : c.shown == kCalendar ? static_cast<cUtil*>(window->calendarView())
                                                 : nullptr;
        EXPECT_EQ(window->displayedMainUtil(), expected);
        // Only the displayed view is shown.
        for (cUtil* view : {static_cast<cUtil*>(window->scheduleReportEditor()),
                            static_cast<cUtil*>(window->calendarView()),
                            static_cast<cUtil*>(window->resourceReportEditor())})
            EXPECT_EQ(view->isShown(), view == expected);
        cVPlnDB* doc = window->documentDatabase();
        EXPECT_EQ(doc->getViewType(), c.viewType);
        EXPECT_FALSE(doc->DB_Mod());
        EXPECT_TRUE(window->GetWindowRef()->IsVisible());
        cStr title, name;
        window->getWindowTitle(title);
        doc->DB_Get_Display_FileName(&name, true);
        EXPECT_EQ(shelltest::Utf8(title), shelltest::Utf8(name));
        // The views' window is this one, and the chain runs view, window, application.
        EXPECT_EQ(window->scheduleReportEditor()->containingWindow(), static_cast<CommandHandler*>(window));
        EXPECT_EQ(CommandHandler::currentCommandHandler(),
                  expected ? static_cast<CommandHandler*>(expected) : static_cast<CommandHandler*>(window));
        EXPECT_NE(window->nextCommandHandler(), nullptr);
        EXPECT_EQ(window->ObjectType(), 748);
    }
}

// What the heartbeat and the command chain ask of the windows.
TEST_F(DocumentWindowTest, TheHeartbeatAndTheChainFindTheFrontWindowsViews) {
    IShellWindowsHost* heartbeat = ShellWindowsHost_Get();
    ICommandChainHost* chain = CommandChainHost_Get();
    ASSERT_TRUE(heartbeat && chain);
    EXPECT_FALSE(heartbeat->visibleDocumentWindowExists());
    EXPECT_EQ(heartbeat->frontSRE(), nullptr);
    EXPECT_EQ(chain->FrontDocumentWindow(), nullptr);
    EXPECT_NE(chain->ApplicationHandler(), nullptr);
    EXPECT_EQ(CommandHandler::currentCommandHandler(), chain->ApplicationHandler());

    cDocumentWindow* window = Open(6);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(heartbeat->visibleDocumentWindowExists());
    EXPECT_EQ(heartbeat->frontDisplayedMainUtil(), window->calendarView());
    // The calendar is no grid editor.
    EXPECT_EQ(heartbeat->frontSRE(), nullptr);
    EXPECT_EQ(chain->FrontDocumentWindow(), static_cast<CommandHandler*>(window));
    EXPECT_EQ(chain->ScheduleReportEditor(window),
              static_cast<CommandHandler*>(window->scheduleReportEditor()));
    EXPECT_EQ(chain->ResourceReportEditor(window),
              static_cast<CommandHandler*>(window->resourceReportEditor()));
    EXPECT_EQ(chain->documentDatabase(window), window->documentDatabase());
    EXPECT_EQ(window->calendarView()->utilDB(), window->documentDatabase());
    // The document's own handler comes between the window and the application.
    ASSERT_NE(window->nextCommandHandler(), nullptr);
    EXPECT_EQ(window->nextCommandHandler()->nextCommandHandler(), chain->ApplicationHandler());
    window->switchToView(cDocumentWindow::kResourceMainView);
    EXPECT_EQ(heartbeat->frontSRE(), static_cast<cSRE*>(window->resourceReportEditor()));

    // A hidden window is no visible window.
    plat::HideWindow(window->GetWindowRef());
    EXPECT_FALSE(heartbeat->visibleDocumentWindowExists());
    EXPECT_EQ(heartbeat->frontDisplayedMainUtil(), nullptr);
}

// Showing a document that has a window brings that window forward instead of building another.
TEST_F(DocumentWindowTest, ShowingADocumentAgainUsesItsWindow) {
    cDocumentWindow* first = Open(3);
    ASSERT_NE(first, nullptr);
    cDocumentWindow* second = Open(3);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), second);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(first->documentDatabase(), true, nullptr));
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), first);
    size_t windows = 0;
    for (plat::Window* w : plat::WindowList()) windows += cMacDocumentWindow::FromWindowRef(w) != nullptr;
    EXPECT_EQ(windows, 2u);
    EXPECT_FALSE(SHOW_VPlnDB_SCHEDULE(nullptr, true, nullptr));
    // The lower libraries reach the same through the window host.
    ASSERT_NE(DocumentWindowHost_Get(), nullptr);
    EXPECT_TRUE(DocumentWindowHost_Get()->showDocument(second->documentDatabase(), true, nullptr));
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), second);
}

// A step of a view's edit belongs to the view's document window, so Undo and Redo of the chain
// reach it.
TEST_F(DocumentWindowTest, UndoThroughTheChainUndoesAnEditOfTheScheduleView) {
    cDocumentWindow* window = Open(3);
    ASSERT_NE(window, nullptr);
    cSRE* editor = window->scheduleReportEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->SRE_UndoWindow(), static_cast<IUndoWindow*>(window));
    EXPECT_EQ(static_cast<cSRE*>(window->resourceReportEditor())->SRE_UndoWindow(),
              static_cast<IUndoWindow*>(window));
    cSRpt* report = editor->SRE_SRpt();
    ASSERT_NE(report, nullptr);
    const Long before = report->SRpt_RecDisTbl_NumLines();
    editor->SRE_Insert_New_RptLine(1, false);
    ASSERT_EQ(report->SRpt_RecDisTbl_NumLines(), before + 1);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_Window(), static_cast<IUndoWindow*>(window));

    CommandHandler* chain = CommandHandler::currentCommandHandler();
    bool checked = true, enabled = false;
    chain->updateCommand(CommandID("undo"), checked, enabled, nullptr);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(chain->executeCommand(CommandID("undo"), nullptr));
    EXPECT_EQ(report->SRpt_RecDisTbl_NumLines(), before);
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kUndone);
    EXPECT_TRUE(chain->executeCommand(CommandID("redo"), nullptr));
    EXPECT_EQ(report->SRpt_RecDisTbl_NumLines(), before + 1);
    EXPECT_EQ(CurCmnd_STATUS(), cCmnd::kDone);
}

TEST_F(DocumentWindowTest, SwitchingViewsEndsUndoAndRecordsTheViewType) {
    cDocumentWindow* window = Open(3);
    ASSERT_NE(window, nullptr);
    cVPlnDB* doc = window->documentDatabase();
    LOAD_UNDO(new cCmnd, nullptr, window->scheduleReportEditor(), 805, 1);
    ASSERT_NE(CurCmnd, nullptr);

    EXPECT_TRUE(CommandHandler::currentCommandHandler()->executeCommand(CommandID("SReV"), nullptr));
    EXPECT_EQ(window->displayedMainUtil(), window->resourceReportEditor());
    EXPECT_EQ(CurCmnd, nullptr);
    EXPECT_EQ(doc->getViewType(), 4);
    bool checked = true, enabled = true;
    CommandHandler::currentCommandHandler()->updateCommand(CommandID("undo"), checked, enabled, nullptr);
    EXPECT_FALSE(enabled);

    const struct {
        cDocumentWindow::MainView view;
        Int type;
        cUtil* shown;
    } cases[] = {{cDocumentWindow::kCalendarMainView, 6, window->calendarView()},
                 {cDocumentWindow::kScheduleMainView, 3, window->scheduleReportEditor()},
                 {cDocumentWindow::kResourceMainView, 4, window->resourceReportEditor()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        window->switchToView(c.view);
        EXPECT_EQ(window->displayedMainUtil(), c.shown);
        EXPECT_EQ(doc->getViewType(), c.type);
    }
    testsupport::LogCapture log;
    window->switchToView(cDocumentWindow::MainView(4));
    EXPECT_TRUE(log.contains("cDocumentWindow::switchToView: Called with invalid value for view."));
    EXPECT_EQ(window->displayedMainUtil(), window->resourceReportEditor());

    // The switch commands and close are always enabled at the window.
    for (ULong id :
         {CommandID("SScV"), CommandID("SCaV"), CommandID("SReV"), CommandID("clos"), CommandID("ClAl")}) {
        SCOPED_TRACE(id);
        bool c = true, e = false;
        EXPECT_TRUE(window->updateCommand(id, c, e, nullptr));
        EXPECT_FALSE(c);
        EXPECT_TRUE(e);
    }
}

TEST_F(DocumentWindowTest, APrintPreviewTakesTheViewsPlaceUntilClosed) {
    testsupport::PdfPrintScope print{"vantrel-docwindow"};
    for (Int viewType : {3, 6}) {
        SCOPED_TRACE(viewType);
        cDocumentWindow* window = Open(viewType);
        ASSERT_NE(window, nullptr);
        cVPlnDB* doc = window->documentDatabase();
        cUtil* edit = window->displayedMainUtil();
        ASSERT_NE(edit, nullptr);
        const Long open = OpenDocuments();

        ASSERT_TRUE(edit->executeCommand(CommandID("PrPr"), nullptr));
        auto* preview = dynamic_cast<cPrintPreviewUtil*>(window->displayedMainUtil());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->associatedEditView(), edit);
        EXPECT_EQ(doc->getViewType(), viewType);
        EXPECT_FALSE(edit->isShown());
        {
            // Another preview handed over while one shows is let go.
            testsupport::LogCapture log;
            edit->executeCommand(CommandID("PrPr"), nullptr);
            EXPECT_TRUE(log.contains("Tried to display a page editor on top of another"));
            EXPECT_EQ(window->displayedMainUtil(), preview);
        }
        {
            testsupport::LogCapture log;
            window->executeCommand(CommandID("PrPr"), nullptr);
            EXPECT_TRUE(log.contains("cDocumentWindow::printPreview: Called with no cPrintPreviewUtil"));
            EXPECT_EQ(window->displayedMainUtil(), preview);
        }

        // Closing the window leaves the preview for its edit view; the document stays open.
        window->executeCommand(CommandID("clos"), nullptr);
        EXPECT_EQ(window->displayedMainUtil(), edit);
        EXPECT_EQ(doc->getViewType(), viewType);
        EXPECT_EQ(OpenDocuments(), open);
        EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(doc, false), window);

        ASSERT_TRUE(edit->executeCommand(CommandID("PrPr"), nullptr));
        ASSERT_NE(dynamic_cast<cPrintPreviewUtil*>(window->displayedMainUtil()), nullptr);
        window->executeCommand(CommandID("CPPr"), nullptr);
        EXPECT_EQ(window->displayedMainUtil(), edit);
        // With no preview shown, closing the preview does nothing.
        window->executeCommand(CommandID("CPPr"), nullptr);
        EXPECT_EQ(window->displayedMainUtil(), edit);
    }
}

// While a quit closes every document, closing a window that shows a preview closes the document.
TEST_F(DocumentWindowTest, DuringAQuitClosingAPreviewClosesTheDocument) {
    testsupport::PdfPrintScope print{"vantrel-docwindow"};
    cDocumentWindow* window = Open(3);
    ASSERT_NE(window, nullptr);
    cVPlnDB* doc = window->documentDatabase();
    ASSERT_TRUE(window->scheduleReportEditor()->executeCommand(CommandID("PrPr"), nullptr));
    ASSERT_NE(dynamic_cast<cPrintPreviewUtil*>(window->displayedMainUtil()), nullptr);
    const Long open = OpenDocuments();
    App().mClosingForQuit = true;
    window->executeCommand(CommandID("clos"), nullptr);
    App().mClosingForQuit = false;
    EXPECT_EQ(OpenDocuments(), open - 1);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(doc, false), nullptr);
}

TEST_F(DocumentWindowTest, FrontWindowLookups) {
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), nullptr);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(true), nullptr);
    cDocumentWindow* a = Open(3);
    cDocumentWindow* b = Open(4);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), b);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(true), b);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(a->documentDatabase(), false), a);
    // a is behind b, so it is not the active window.
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(a->documentDatabase(), true), nullptr);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(nullptr, false), b);

    // A modal dialog in front: document windows are open, none is active.
    plat::Window* dialog =
        plat::CreateNewWindow(plat::kMovableModalWindowClass, 0, plat::HIRect{{50, 50}, {200, 100}});
    plat::ShowWindow(dialog);
    plat::SelectWindow(dialog);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(true), nullptr);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), b);
    plat::DisposeWindow(dialog);

    // Hidden windows are found too.
    plat::HideWindow(b->GetWindowRef());
    plat::HideWindow(a->GetWindowRef());
    EXPECT_NE(cDocumentWindow::frontDocumentWindow(false), nullptr);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(a->documentDatabase(), false), a);
}

// Closing a document: when it closes at once, when it asks first, and when it stays open.
TEST_F(DocumentWindowTest, ClosingADocument) {
    const ULong kYes = FOUR_CC("yes "), kNo = FOUR_CC("no  "), kAsk = FOUR_CC("ask ");
    const struct {
        const char* name;
        bool modified, readOnly, scripted, quitting, discard, ask;
        ULong option;
        bool closes, asks;
    } cases[] = {
        {"unchanged", false, false, false, false, false, true, 0, true, false},
        {"unchanged, scripted ask", false, false, true, false, false, true, kAsk, true, false},
        {"changed: the question", true, false, false, false, false, true, 0, false, true},
        {"changed, no question asked for", true, false, false, false, false, false, 0, true, false},
        {"changed, read-only", true, true, false, false, false, true, 0, true, false},
        {"changed, scripted no", true, false, true, false, false, true, kNo, true, false},
        {"changed, scripted ask", true, false, true, false, false, true, kAsk, false, true},
        {"changed, quit option ask", true, false, false, true, false, true, kAsk, false, true},
        {"changed, quit discarding changes", true, false, false, true, true, true, kAsk, true, false},
        // Saving a document that has no file yet needs the save panel: it stays open.
        {"changed, scripted yes, never saved", true, false, true, false, false, true, kYes, false, false},
        {"changed, quit option yes, never saved", true, false, false, true, false, true, kYes, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cDocumentWindow* window = Open(3);
        ASSERT_NE(window, nullptr);
        cVPlnDB* doc = window->documentDatabase();
        if (c.modified) doc->DB_Flag_Mod(true, window);
        ASSERT_NE(doc->DB_FilePkg(), nullptr);
        doc->DB_FilePkg()->mReadOnly = c.readOnly;
        App().mScriptedClose = c.scripted;
        App().mClosingForQuit = c.quitting;
        App().mDiscardChanges = c.discard;
        App().mSaveOption = c.option;
        const Long open = OpenDocuments();
        const size_t alerts = mBackend.Alerts().size();
        // The sheet's Cancel, when it comes.
        if (c.asks) mBackend.AnswerAlert(1);
        const bool closed = doc->VPlnDB_Close(window, c.ask);
        // A save panel the close began ends here, cancelled (the script has no file for it).
        plat::FireDueTimers();
        App().mScriptedClose = App().mClosingForQuit = App().mDiscardChanges = false;
        App().mSaveOption = 0;
        EXPECT_EQ(mBackend.Alerts().size() > alerts, c.asks);
        plat::FireDueTimers();
        EXPECT_EQ(OpenDocuments(), c.closes ? open - 1 : open);
        if (c.closes) {
            EXPECT_TRUE(closed);
        } else {
            EXPECT_FALSE(closed);
            EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(doc, false), window);
            EXPECT_TRUE(doc->DB_Mod());
            doc->DB_Flag_Mod(false, window);
            EXPECT_TRUE(doc->VPlnDB_Close(window, false));
        }
    }
    // Without a window, and with no active window of the document, nothing is closed.
    cDocumentWindow* a = Open(3);
    cDocumentWindow* b = Open(3);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->documentDatabase()->VPlnDB_Close(nullptr, true));
    EXPECT_TRUE(b->documentDatabase()->VPlnDB_Close(nullptr, true));
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), a);
}

// Told to save (a scripted close with 'yes '), a document with a file is saved and then closed.
TEST_F(DocumentWindowTest, ASaveRequestedOnClosingSavesThenCloses) {
    cDocumentWindow* window = Open(3);
    ASSERT_NE(window, nullptr);
    cVPlnDB* doc = window->documentDatabase();
    auto* pkg = dynamic_cast<cOFilePkg*>(doc->DB_FilePkg());
    ASSERT_NE(pkg, nullptr);
    const std::filesystem::path file = mHome.path() / "Plan.vrl";
    cStr path;
    path.Str_Cpy(file.string());
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    // The package writes the document it is given (the save commands give it).
    pkg->OFilePkg_Set_Object(doc);
    doc->DB_Flag_Mod(true, window);
    const Long open = OpenDocuments();
    App().mScriptedClose = true;
    App().mSaveOption = FOUR_CC("yes ");
    const bool closed = doc->VPlnDB_Close(window, true);
    App().mScriptedClose = false;
    App().mSaveOption = 0;
    EXPECT_TRUE(closed);
    // No question came (the archive copy may have its own alert).
    const std::u16string question = plat::Utf16FromStr(cStr(500, 112, cStr::kXMLStrings));
    for (const plat::AlertRequest& alert : mBackend.Alerts()) EXPECT_NE(alert.message, question);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(OpenDocuments(), open - 1);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), nullptr);
}

// A quit closes the windows one after the other and stops at a document that asks first.
TEST_F(DocumentWindowTest, AQuitClosesTheWindowsInTurnUntilOneAsks) {
    cDocumentWindow* back = Open(3);
    cDocumentWindow* middle = Open(4);
    cDocumentWindow* front = Open(6);
    ASSERT_TRUE(back && middle && front);
    cVPlnDB* asking = middle->documentDatabase();
    asking->DB_Flag_Mod(true, middle);
    const Long open = OpenDocuments();
    App().mClosingForQuit = true;
    // The question's Cancel: the quit stops there.
    mBackend.AnswerAlert(1);
    EXPECT_TRUE(front->documentDatabase()->VPlnDB_Close(front, true));
    EXPECT_EQ(mBackend.Alerts().size(), 1u);
    plat::FireDueTimers();
    EXPECT_FALSE(App().mClosingForQuit);
    EXPECT_EQ(OpenDocuments(), open - 1);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), middle);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(back->documentDatabase(), false), back);

    // With nothing left to ask, the walk goes through to the end.
    asking->DB_Flag_Mod(false, middle);
    App().mClosingForQuit = true;
    EXPECT_TRUE(asking->VPlnDB_Close(middle, true));
    EXPECT_TRUE(App().mQuitting);
    App().mQuitting = App().mClosingForQuit = false;
    EXPECT_EQ(OpenDocuments(), open - 3);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), nullptr);
}

// Closing a document through either of two windows on it closes both: no window is left
// holding the closed document.
TEST_F(DocumentWindowTest, ClosingADocumentClosesEachOfItsWindows) {
    for (const bool throughFront : {true, false}) {
        SCOPED_TRACE(throughFront ? "through the front window" : "through the window behind");
        cDocumentWindow* first = Open(3);
        ASSERT_NE(first, nullptr);
        cVPlnDB* doc = first->documentDatabase();
        auto* second = new cDocumentWindow(*doc);
        second->Wnd_Show();
        ASSERT_EQ(cDocumentWindow::frontDocumentWindow(false), second);
        const Long open = OpenDocuments();
        (throughFront ? second : first)->executeCommand(CommandID("clos"), nullptr);
        EXPECT_EQ(OpenDocuments(), open - 1);
        std::vector<cMacDocumentWindow*> left;
        for (plat::Window* w : plat::WindowList())
            if (cMacDocumentWindow* window = cMacDocumentWindow::FromWindowRef(w)) left.push_back(window);
        EXPECT_TRUE(left.empty());
        // A window left behind would close a document that is gone.
        for (cMacDocumentWindow* window : left) window->executeCommand(CommandID("clos"), nullptr);
    }
}

// The close box: the window's close event closes the document through its close command.
TEST_F(DocumentWindowTest, TheCloseBoxClosesTheDocument) {
    cDocumentWindow* window = Open(4);
    ASSERT_NE(window, nullptr);
    const Long open = OpenDocuments();
    window->Close();
    EXPECT_EQ(OpenDocuments(), open - 1);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), nullptr);
}

}  // namespace
