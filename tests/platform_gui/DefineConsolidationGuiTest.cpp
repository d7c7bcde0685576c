// Define Consolidation over a master document's window on the X server: chosen from the menu bar,
// it lists the master's sub-project; a click on Add with a scripted file choice lists a second
// one, and OK merges it, so the master's window shows its activities. Screenshots of the dialog
// before and after the add, and of the window after OK, are left for the developer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellDocumentWindowFixture.h"
#include "consolidation/ConsolidationText.h"
#include "consolidation/InstallConsolidationHosts.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/consolidation/cDefineConsolidation.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/mindmap/Utils.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/DocumentCommandHandler.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"
#include "ui/control/cControl.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

using ZOV::RetainPointer;

// The open panel answers with the paths queued and counts its calls; an empty queue cancels.
class DefineConsolidationGui_Panels : public IFileDialogHost {
public:
    std::vector<std::string> answers;
    int asked = 0;
    // Each call is counted, a cancelled one too. An answer is used up when given, so with one path
    // queued a second call returns false and leaves the path as it was.
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override {
        ++asked;
        if (answers.empty()) return false;
        path = answers.front();
        answers.erase(answers.begin());
        return true;
    }
    // Saving and choosing a folder are always cancelled; the test writes its files through Save
    // and not through a panel.
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string&) override { return false; }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
};

// Steps taken by a timer inside the dialog's loop, one a turn, each once its condition holds.
struct DefineConsolidationGui_Script {
    // A step that returns false is called again on the next turn, so a step that acts, such as a
    // click, must return true straight after or it would act twice.
    std::vector<std::function<bool()>> steps;
    // Index of the step to try next. It equals the number of steps once all have run, which the
    // test checks after the dialog has closed.
    size_t next = 0;
    int turns = 0;
    // The timer hands back the script's address as plain data, so the script must live until the
    // timer is removed.
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* s = static_cast<DefineConsolidationGui_Script*>(self);
        // A safety net against a dialog that never closes: the test then fails on what it missed.
        if (++s->turns > 1500) {
            // At 0.02 seconds a turn, 1500 turns are about 30 seconds. Ending the dialog lets the
            // menu command return, and the unfinished step count then fails the test.
            if (cDefineConsolidation* shown = cDefineConsolidation::Shown()) shown->Window()->EndDialog();
            return;
        }
        // The bound comes first because the timer can still fire after the last step, when there
        // is no step left to call.
        if (s->next < s->steps.size() && s->steps[s->next]()) ++s->next;
    }
};

class DefineConsolidationGui : public ShellDocumentWindowFixture {
protected:
    DefineConsolidationGui() : ShellDocumentWindowFixture(900, 560, "vantrel-consolidation-gui") {}

    void SetUp() override {
        ShellDocumentWindowFixture::SetUp();
        // A fatal failure in the base's SetUp only leaves that function. Without this check the
        // setup would go on with no usable backend or window.
        if (HasFatalFailure()) return;
        VADIZ::RegisterUIElements();
        // The menu bar the application reads, and its commands through the chain.
        mApp = std::make_unique<cVPlnApp>(nullptr);
        mApp->InstallEventHandlers();
        InstallConsolidationHosts();
        InstallDialogsHosts();
        // Kept so that TearDown can put the earlier host back; mPanels is a member and must not
        // stay installed after the fixture is gone.
        mPanelsBefore = FileDialogHost_Get();
        FileDialogHost_Set(&mPanels);
    }
    void ReleaseContent() override {
        // Matches the DocumentRegistered call in the test, and comes before the base releases the
        // content. The document is still null when a test stops early.
        if (mDoc) DocumentCommandHandler::DocumentForgotten(mDoc);
        ShellDocumentWindowFixture::ReleaseContent();
    }
    // The document windows are deleted and the root menu is cleared while the application still
    // exists. The base's TearDown comes last, as its SetUp came first.
    void TearDown() override {
        FileDialogHost_Set(mPanelsBefore);
        UninstallDialogsHosts();
        DeleteDocumentWindows();
        plat::SetRootMenu(nullptr);
        mApp.reset();
        ShellDocumentWindowFixture::TearDown();
    }

    static std::wstring Wide(const std::string& text) {
        cStr s;
        s.Str_Cpy(text);
        std::wstring w;
        s.Str_Get(w);
        return w;
    }
    // Gives UTF-8, so that a row's text can be compared with the plain literals in the test.
    static std::string Narrow(const std::wstring& text) {
        cStr s;
        s.Str_Cpy(text);
        std::string out;
        s.Str_Get_UTF8string(out);
        return out;
    }
    // The document written at the path through a package of its own, which it keeps when asked.
    std::string Save(cVPlnDB* doc, const std::string& name, bool keep) {
        const std::string path = mHome / name;
        auto* pkg = NEW_VPlnDBFilePkg(false);
        cStr p;
        p.Str_Cpy(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        pkg->OFilePkg_Set_Object(doc);
        // A failed save is reported but does not stop the function: the package is still closed
        // and handed on, and the path is returned all the same.
        EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 0) << name;
        pkg->FilePkg_Close_File();
        // The package ends in one of two ways: the document takes it, as for the master, or it is
        // disposed of here, as for the sub-projects, whose documents are closed right after.
        if (keep)
            doc->DB_Set_FilePkg(pkg);
        else
            DISP_Obj(pkg);
        return path;
    }
    // A project start as a new document of the program gets it, so that the bars have dates.
    static void GiveProjectStart(cVPlnDB* doc) {
        rMoment start;
        // The start has to be set before the schedule is calculated, because the bars' dates are
        // worked out from it. A report of another type is left uncalculated.
        doc->getDefaultProjectStartMoment(start);
        doc->setProjectStartMoment(kThisFileGUID, start);
        if (auto* model = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1))) model->calculateSchedule();
    }
    // A sub-project file: a map's central topic named after the file with the activity under it.
    std::string SaveSub(const std::string& name, const std::string& activity) {
        // SaveSub("Site", "Dig footings") writes Site.mmap with the topic Site and Dig footings
        // below it, imports it and saves it as Site.vrl. Both texts go into the XML unescaped, so
        // they must not hold quotes, ampersands or angle brackets.
        const std::string map = mHome / (name + ".mmap");
        std::string failure;
        EXPECT_TRUE(MindManagerXML::Utils::WriteDocumentEntry(
            map,
            "<?xml version=\"1.0\"?><ap:Map><ap:OneTopic><ap:Topic><ap:SubTopics><ap:Topic><ap:Text "
            "PlainText=\"" +
                activity + "\"/></ap:Topic></ap:SubTopics><ap:Text PlainText=\"" + name +
                "\"/></ap:Topic></ap:OneTopic></ap:Map>",
            failure))
            << failure;
        cStr mp;
        mp.Str_Cpy(map);
        cVPlnDB* sub = MindManagerXML::Importer::Import(new cFileInfo(0, 0, &mp), nullptr, true);
        EXPECT_NE(sub, nullptr) << name;
        // A function that returns a value cannot use a fatal assertion, so the empty path carries
        // the failure and the test asserts on it.
        if (!sub) return {};
        GiveProjectStart(sub);
        const std::string path = Save(sub, name + ".vrl", false);
        // The sub-project is closed once its file is written; the master reads it from the path
        // and not from this document.
        wDBMgr->DBMgr_Close_DB(sub);
        return path;
    }
    // The activity names of the master's schedule lines, top to bottom.
    std::vector<std::string> LineNames() const {
        std::vector<std::string> names;
        auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1));
        // Lines count from 1. The null test stands in the loop's condition, so a missing report
        // gives an empty list, which then fails the comparison.
        for (Long line = 1; model && line <= model->SRpt_RecDisTbl_NumLines(); ++line) {
            // A line number is only a position on the display. It is turned into the record's ID
            // first, since the name is stored by record.
            const std::u16string name =
                consolidation::StoredText(mDoc, 4, 2, model->SRpt_RecDisTbl_RecID(line));
            cStr s;
            s.Str_Cpy(name.c_str());
            std::string utf8;
            s.Str_Get_UTF8string(utf8);
            names.push_back(utf8);
        }
        return names;
    }
    static cDialogWindow* Dialog() {
        cDefineConsolidation* shown = cDefineConsolidation::Shown();
        return shown ? shown->Window() : nullptr;
    }
    // Accepts null, so PlatformOf(Dialog()) can be asked before the dialog has come up. The
    // script's first step relies on that.
    static plat::Window* PlatformOf(cDialogWindow* w) {
        return w ? VADIZ::ToPlatWindow(w->GetWindowRef()) : nullptr;
    }
    // The name the list shows in the row.
    static std::string RowName(Long row) {
        cDefineConsolidation* shown = cDefineConsolidation::Shown();
        auto* list = shown ? dynamic_cast<VADIZ::cListView*>(shown->Window()->FindPaneByID(2003)) : nullptr;
        // Rows count from 1. A row past the end gives an empty name, so a missing entry shows up
        // as a failed comparison.
        if (!list || row > list->GetRowCount()) return {};
        VADIZ::cListViewItem item;
        item.mRow = row;
        item.mColumn = 2;
        // The text is not read from the list. The dialog's own handler is asked to fill the item
        // for this row and column.
        shown->HandleListViewItemGet(list, 2003, item);
        return Narrow(item.mText);
    }
    // Needs an open dialog. A failed assertion here leaves only this function: the calling step
    // still counts as done, and the script waits for its next condition until the turn limit.
    void ClickPane(ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Dialog()->FindPaneByID(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* view = VADIZ::ToPlatView(control->GetControlRef());
        ASSERT_NE(view, nullptr) << id;
        const plat::HIRect f = view->FrameInWindow();
        const plat::HIRect content = PlatformOf(Dialog())->ContentBounds();
        // Aims at the pane's centre in screen positions. With content at x 100 and a pane at x 20
        // that is 80 wide, the click goes to x 160.
        mX.Click(int(content.origin.x + f.origin.x + f.size.width / 2),
                 int(content.origin.y + f.origin.y + f.size.height / 2));
    }
    // Needs an open dialog. The result is the screenshot's colour count, which tells a painted
    // dialog from a blank one.
    size_t ShotDialog(const std::string& name) {
        const plat::HIRect c = PlatformOf(Dialog())->ContentBounds();
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", int(c.origin.x),
                             int(c.origin.y), int(c.size.width), int(c.size.height));
    }

    std::unique_ptr<cVPlnApp> mApp;
    DefineConsolidationGui_Panels mPanels;
    IFileDialogHost* mPanelsBefore = nullptr;
};

TEST_F(DefineConsolidationGui, AddsASubProjectAndOKMergesIt) {
    ASSERT_NE(plat::GetRootMenu(), nullptr) << "the application read no menu bar";
    const std::string site = SaveSub("Site", "Dig footings");
    // Yard is only written here. The dialog itself has to add it, through the path queued for the
    // open panel.
    const std::string yard = SaveSub("Yard", "Build the fence");
    ASSERT_FALSE(site.empty());
    ASSERT_FALSE(yard.empty());

    // The master: saved, current, with Site merged.
    mDoc = BUILD_VPlnDB(false);
    ASSERT_NE(mDoc, nullptr);
    // The document's command handler, as the shell gives every document it opens.
    DocumentCommandHandler::DocumentRegistered(mDoc);
    GiveProjectStart(mDoc);
    // The master keeps its package, so it stays a document with a file of its own while
    // sub-projects are added.
    Save(mDoc, "Master.vrl", true);
    wDBMgr->DBMgr_Set_CurDB(mDoc);
    ConsolidationManager* table = mDoc->getConsolidationManager();
    ASSERT_NE(table, nullptr);
    table->addFile(Wide(site), L"Site");
    ASSERT_EQ(mDoc->getPawnFilesCount(), 1);
    mDoc->getPawnFileUpdates();
    // Site stands twice: once for the sub-project and once for the map's central topic, which
    // SaveSub names after the file.
    ASSERT_EQ(LineNames(), (std::vector<std::string>{"Site", "Site", "Dig footings"}));

    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
        // The order is top, left, bottom, right. Both stored bounds get the same rectangle before
        // the window is shown, so the point probed below at 300 and 200 from its corner falls
        // inside it.
        const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
        model->SRpt_Set_WindowUserStateRect(placement);
        model->SRpt_Set_WindowNormalBounds(placement);
    }
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";

    plat::MenuRef menu = nullptr;
    UInt index = 0;
    ASSERT_EQ(plat::GetIndMenuItemWithCommandID(plat::GetRootMenu(), CommandID("DeCo"), 1, &menu, &index),
              plat::noErr);
    // The item's state is brought up to date first; the check below would otherwise read whatever
    // state the menu last had.
    plat::UpdateMenuItemStatus(menu, index);
    ASSERT_TRUE(plat::IsMenuItemEnabled(menu, index)) << "Define Consolidation is not offered";

    mPanels.answers = {yard};
    std::string title, firstRow, addedRow;
    // -1 cannot be a real count, so a step that never ran cannot pass for one that found no rows.
    Long rowsBefore = -1, rowsAfter = -1;
    size_t before = 0, after = 0;
    // Shared by both pauses and never set back. The first ends on its 11th turn with the value 11;
    // the second goes on from there and ends at 26, so it lasts 15 turns.
    int wait = 0;
    DefineConsolidationGui_Script script;
    // The steps hold references to the locals above. That works because they run only inside the
    // menu command further down, while this function is still active.
    script.steps = {
        [&] {
            plat::Window* w = PlatformOf(Dialog());
            if (!w || !w->IsVisible()) return false;
            cStr t;
            t.Str_Cpy(w->Title().c_str());
            t.Str_Get_UTF8string(title);
            // The title alone is not enough: the window must also be known to the X server, or the
            // later clicks and screenshots could come too early.
            return !title.empty() && mX.FindTopLevel(title.c_str()) != 0;
        },
        [&] { return ++wait > 10; },
        [&] {
            // Count, name and screenshot are taken before the click, because the click on Add
            // changes all three.
            rowsBefore = mDoc->getPawnFilesCount();
            firstRow = RowName(1);
            before = ShotDialog("define-consolidation-master");
            ClickPane(2004);
            return true;
        },
        [&] { return mDoc->getPawnFilesCount() == 2; },
        [&] { return ++wait > 25; },
        [&] {
            rowsAfter = mDoc->getPawnFilesCount();
            addedRow = RowName(2);
            after = ShotDialog("define-consolidation-added");
            // Comes last in the step, since OK closes the dialog and nothing could be read from it
            // afterwards.
            ClickPane(cDialogWindow::kOkButton);
            return true;
        },
    };
    plat::EventLoopTimerRef timer = nullptr;
    // Installed before the command is sent, because the command does not return until the dialog
    // has closed. From then on only this timer can drive the dialog.
    plat::InstallEventLoopTimer(0.05, 0.02, &DefineConsolidationGui_Script::Fire, &script, &timer);
    EXPECT_EQ(plat::ProcessMenuItemCommand(menu, index), plat::noErr);
    // Removed at once, as the script it points to is a local.
    plat::RemoveEventLoopTimer(timer);

    // Checked first: if the script stopped part way, the expectations below fail as a consequence
    // and not for reasons of their own.
    EXPECT_EQ(script.next, script.steps.size()) << "the dialog closed before its script ended";
    EXPECT_EQ(cDefineConsolidation::Shown(), nullptr) << "OK closes the dialog";
    EXPECT_EQ(title, "Define Consolidation");
    EXPECT_EQ(rowsBefore, 1);
    EXPECT_EQ(firstRow, "Site");
    EXPECT_EQ(mPanels.asked, 1);
    EXPECT_EQ(rowsAfter, 2);
    EXPECT_EQ(addedRow, "Yard");
    EXPECT_GT(before, 4u);
    EXPECT_GT(after, 4u);
    // Site's three lines must stay as they were, with Yard's three after them.
    EXPECT_EQ(LineNames(),
              (std::vector<std::string>{"Site", "Site", "Dig footings", "Yard", "Yard", "Build the fence"}));
    // Gives the master's window turns to repaint with the merged lines before its picture is
    // taken.
    Pump(20);
    EXPECT_GT(Screenshot("define-consolidation-merged"), 4u);
}

}  // namespace
