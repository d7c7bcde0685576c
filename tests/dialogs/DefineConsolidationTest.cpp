// Define Consolidation and the calendar differences on the headless backend, over a master
// saved in a private folder with sub-projects made from small mind maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "consolidation/ConsolidationCalendarDiffsLogger.h"
#include "consolidation/ConsolidationRun.h"
#include "consolidation/InstallConsolidationHosts.h"
#include "consolidation/StatMeterConsolidationNotifier.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/consolidation/cConsoliWrkCalDiff.h"
#include "dialogs/consolidation/cDefineConsolidation.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/mindmap/Utils.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/PlatformTestSupport.h"
#include "support/TempDir.h"
#include "ui/control/cControl.h"
#include "ui/control/cControlGroup.h"
#include "ui/list/cListView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"

namespace {

using ZOV::RetainPointer;

// The tests run the real dialogs over a master document and sub-project files in a temporary
// folder. Each dialog test queues its clicks and probes on the backend and then calls Show, which
// plays them while the dialog is up. This notifier counts the runs started, and the scripted
// panels supply file paths without a user. Results are read from the master's ConsolidationManager
// or from locals filled by the probes. The notifier, panels and view factory are set globally, so
// TearDown has to undo them.
class CountingNotifier : public StatMeterConsolidationNotifier {
public:
    int starts = 0;
    // Passes the call on to the base after counting, so the normal notifier still does its work.
    void start(Long count) override {
        ++starts;
        StatMeterConsolidationNotifier::start(count);
    }
};

// The open and save panels answer with the paths queued; an empty queue cancels.
class ScriptedPanels : public IFileDialogHost {
public:
    std::vector<std::string> answers;
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override {
        return Next(path);
    }
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string& path) override { return Next(path); }
    // Answers as if cancelled and uses up none of the queued paths.
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }

private:
    // The open and save panels share this one queue, so paths must be queued in the order the
    // clicks will ask for them. With none left, path is not touched.
    bool Next(std::string& path) {
        if (answers.empty()) return false;
        path = answers.front();
        answers.erase(answers.begin());
        return true;
    }
};

// The notifier and the panels are members of the fixture while globals point at them, so those
// pointers must be cleared or replaced before the fixture is destroyed.
class DefineConsolidationTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        InstallConsolidationHosts();
        VADIZ::RegisterUIElements();
        mFactoryBefore = VADIZ::ViewObjectFactoryHost_Get();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        ConsolidationRun_Get()->setNotifier(&mNotifier);
        mPanelsBefore = FileDialogHost_Get();
        FileDialogHost_Set(&mPanels);
        mMaster = BUILD_VPlnDB(false);
        ASSERT_NE(mMaster, nullptr);
        auto* pkg = NEW_VPlnDBFilePkg(false);
        cStr p;
        p.Str_Cpy(std::string(mDir / "Master.vrl"));
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        pkg->OFilePkg_Set_Object(mMaster);
        // The package writes the master once and closes its file, and is then attached to the
        // document, so the master has its place on disk throughout the test.
        ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
        pkg->FilePkg_Close_File();
        mMaster->DB_Set_FilePkg(pkg);
        wDBMgr->DBMgr_Set_CurDB(mMaster);
    }
    void TearDown() override {
        // Only a test that installed these hosts itself sets the flag.
        if (mDialogsInstalled) UninstallDialogsHosts();
        ConsolidationRun_Get()->setNotifier(nullptr);
        FileDialogHost_Set(mPanelsBefore);
        // TearDown also runs after a failed ASSERT in SetUp, when there may be no master to close.
        if (mMaster && wDBMgr) wDBMgr->DBMgr_Close_DB(mMaster);
        VADIZ::ViewObjectFactoryHost_Set(mFactoryBefore);
        PlatformTest::TearDown();
    }
    // A sub-project saved at the name: a map's one topic under its central topic; edit changes
    // the document before it is saved.
    std::string SaveSub(const std::string& name, const std::string& topic,
                        const std::function<void(cVPlnDB*)>& edit = {}) {
        const std::string map = mDir / (name + ".mmap");
        std::string failure;
        // The topic and the name go into the XML as they are, so they must not contain quotes,
        // ampersands or angle brackets.
        EXPECT_TRUE(MindManagerXML::Utils::WriteDocumentEntry(
            map,
            "<?xml version=\"1.0\"?><ap:Map><ap:OneTopic><ap:Topic><ap:SubTopics><ap:Topic><ap:Text "
            "PlainText=\"" +
                topic + "\"/></ap:Topic></ap:SubTopics><ap:Text PlainText=\"" + name +
                "\"/></ap:Topic></ap:OneTopic></ap:Map>",
            failure));
        cStr mp;
        mp.Str_Cpy(map);
        cVPlnDB* sub = MindManagerXML::Importer::Import(new cFileInfo(0, 0, &mp), nullptr, true);
        // EXPECT, because ASSERT can be used only in a function returning void and this one
        // returns the path.
        EXPECT_NE(sub, nullptr);
        if (sub && edit) edit(sub);
        const std::string path = mDir / name;
        // Unlike the master's, this package is dropped on return; it is needed just for the one
        // save.
        auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
        cStr p;
        p.Str_Cpy(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        pkg->OFilePkg_Set_Object(sub);
        EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
        pkg->FilePkg_Close_File();
        // From here on the sub-project exists only as the saved file, edits included.
        wDBMgr->DBMgr_Close_DB(sub);
        // The import and the close dealt with another document, so the master is made the current
        // one again.
        wDBMgr->DBMgr_Set_CurDB(mMaster);
        return path;
    }
    ConsolidationManager& Table() { return *mMaster->getConsolidationManager(); }
    // Enters the file straight into the master's table, without dialog or panel, under the name
    // NameOfPath gives it.
    void Add(const std::string& path) {
        cStr p;
        p.Str_Cpy(path);
        std::wstring w;
        p.Str_Get(w);
        Table().addFile(w, cDefineConsolidation::NameOfPath(w));
    }
    // Walks the table by file number, from 1, and looks each name up through the file's GUID. The
    // table's order is kept, so tests can compare order as well as content.
    std::vector<std::wstring> Names() {
        std::vector<std::wstring> names;
        for (Long n = 1; n <= Table().getFileCount(); ++n) {
            std::wstring guid;
            Table().getFileGUID(n, guid);
            names.push_back(Table().getFileInfo(guid).name);
        }
        return names;
    }
    // Null when the dialog is not up or has no such pane, so a probe can ask at any moment.
    static VADIZ::cPane* Pane(ULong id) {
        cDefineConsolidation* shown = cDefineConsolidation::Shown();
        return shown ? shown->Window()->FindPaneByID(id) : nullptr;
    }
    static VADIZ::cListView* List() { return dynamic_cast<VADIZ::cListView*>(Pane(2003)); }
    // Queues the press and the release as two separate events, each finding the control afresh
    // when its turn comes. The pane argument lets a test aim at a dialog other than Define
    // Consolidation, which is needed because both use ID 8.
    void Click(ULong id, std::function<VADIZ::cPane*(ULong)> pane = Pane) {
        for (plat::RawInput::Kind kind : {plat::RawInput::kMouseDown, plat::RawInput::kMouseUp})
            mBackend.Then([id, kind, pane] {
                auto* control = dynamic_cast<VADIZ::cStandardControl*>(pane(id));
                ASSERT_NE(control, nullptr) << id;
                plat::View* v = VADIZ::ToPlatView(control->GetControlRef());
                ASSERT_NE(v, nullptr) << id;
                const plat::HIRect r = v->FrameInWindow();
                plat::Window* w = v->OwnerWindow();
                const plat::HIRect c = w->ContentBounds();
                plat::RawInput in;
                in.kind = kind;
                in.window = w;
                // Adds the window's content origin to the control's place in the window and goes
                // to its middle. Content at (100, 50) and an 80 by 20 control at (20, 30) give the
                // point (160, 90).
                in.global = {c.origin.x + r.origin.x + r.size.width / 2,
                             c.origin.y + r.origin.y + r.size.height / 2};
                plat::DeliverRawInput(in);
            });
    }
    // Ends the dialog without clicking OK, so no update is asked for. It does nothing if the
    // dialog has already gone.
    void Close() {
        mBackend.Then([] {
            if (cDefineConsolidation::Shown()) cDefineConsolidation::Shown()->Window()->EndDialog();
        });
    }

    VADIZ::cViewObjectFactory* mFactoryBefore = nullptr;
    testsupport::TempDir mDir{"vantrel-define-consolidation"};
    CountingNotifier mNotifier;
    ScriptedPanels mPanels;
    IFileDialogHost* mPanelsBefore = nullptr;
    cVPlnDB* mMaster = nullptr;
    bool mDialogsInstalled = false;
};

TEST_F(DefineConsolidationTest, WithoutSubProjects) {
    std::map<ULong, bool> enabled;
    // Starts at -1, and a missing list also gives -1, so neither can pass for a list with 0 rows.
    Long rows = -1, choice = 0;
    mBackend.Then([&] {
        for (ULong id : {2004ul, 2005ul, 2006ul, 2007ul, 8ul})
            enabled[id] = Pane(id) && Pane(id)->IsEnabled();
        rows = List() ? List()->GetRowCount() : -1;
        auto* group = dynamic_cast<VADIZ::cControlGroup*>(Pane(2011));
        choice = group ? group->GetControlValue() : 0;
    });
    Close();
    cDefineConsolidation::Show(mMaster);
    // With no files listed, Add (2004) is the one button of these five that may be used; Remove
    // (2005) and OK (8) are among those that need a file.
    EXPECT_TRUE(enabled[2004]);
    for (ULong id : {2005ul, 2006ul, 2007ul, 8ul}) EXPECT_FALSE(enabled[id]) << id;
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(choice, 2012);
}

TEST_F(DefineConsolidationTest, AddNamesTheFileAfterItsPath) {
    // The folder goes, and so do both endings, not just the last one; a name with neither stays as
    // it is.
    EXPECT_EQ(cDefineConsolidation::NameOfPath(L"/home/me/Plans/Site.schedule.vrl"), L"Site");
    EXPECT_EQ(cDefineConsolidation::NameOfPath(L"Plain"), L"Plain");
    const std::string site = SaveSub("Site.schedule.vrl", "Dig");
    // Must be queued before the dialog runs, since the click on Add opens the panel that takes it.
    mPanels.answers = {site};
    Click(2004);
    bool removeEnabled = false;
    // Queued behind the click, so it sees Remove after the file has been added and before the
    // dialog closes.
    mBackend.Then([&] { removeEnabled = Pane(2005)->IsEnabled(); });
    Close();
    cDefineConsolidation::Show(mMaster);
    mBackend.ClearScript();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Site"}));
    EXPECT_TRUE(removeEnabled);
}

// Three selected cells stand for two rows, 1 and 3. Acting once per cell would remove row 1 twice
// and take Two along with One. Going upwards would also fail: with One gone, Three moves to row 2
// and row 3 no longer exists.
TEST_F(DefineConsolidationTest, RemoveActsOncePerRowFromTheHighest) {
    for (const char* name : {"One.vrl", "Two.vrl", "Three.vrl"})
        Add(SaveSub(name, std::string(name) + " work"));
    ASSERT_EQ(Names(), (std::vector<std::wstring>{L"One", L"Two", L"Three"}));
    Long selected = 0, current = 0;
    mBackend.Then([] {
        VADIZ::cListView* list = List();
        ASSERT_NE(list, nullptr);
        // Drops any selection the dialog opened with, so just the cells added here count.
        list->ClearSelection();
        // Both cells of row 1, and row 3.
        list->AddItemSelection(1, 1, false);
        list->AddItemSelection(1, 2, false);
        list->AddItemSelection(3, 2, false);
    });
    Click(2005);
    mBackend.Then([&] {
        // After the removal the one remaining row must be both current and selected.
        current = cDefineConsolidation::Shown()->CurrentRow();
        selected = List()->IsItemSelected(1, 2) ? 1 : 0;
    });
    Close();
    cDefineConsolidation::Show(mMaster);
    mBackend.ClearScript();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Two"}));
    EXPECT_EQ(current, 1);
    EXPECT_EQ(selected, 1);
}

TEST_F(DefineConsolidationTest, OkUpdatesEveryFileThenCloses) {
    Add(SaveSub("One.vrl", "A"));
    Add(SaveSub("Two.vrl", "B"));
    // Taken after the sub-projects are saved, so the difference belongs to OK alone. One run over
    // both files adds 1; a run for each file would add 2.
    const int before = mNotifier.starts;
    // No Close is queued: OK itself has to end the dialog, or Show would not come back.
    Click(8);
    cDefineConsolidation::Show(mMaster);
    mBackend.ClearScript();
    EXPECT_EQ(cDefineConsolidation::Shown(), nullptr);
    EXPECT_EQ(mNotifier.starts, before + 1) << "one run over all files";
}

// OK's run shows the calendar differences in their dialog when a sub-project's calendar differs
// from the master's of the same name, and nothing when none differs.
TEST_F(DefineConsolidationTest, ARunShowsTheCalendarDifferencesOnlyWhenThereAreSome) {
    InstallDialogsHosts();
    // Set at once, so TearDown removes the hosts even if the test stops early.
    mDialogsInstalled = true;
    auto differences = [] { return cConsoliWrkCalDiff::Shown(); };
    struct Case {
        const char* name;
        // Monday of the sub-project's project calendar, minutes from midnight; none: as made.
        std::vector<std::pair<Int, Int>> monday;
        bool shown;
    } cases[] = {{"Same", {}, false}, {"Late", {{600, 1080}}, true}};
    // Files added in one case stay in the master's table for the next, so the order matters: with
    // Late first, the run for Same would still meet its differing calendar.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(SaveSub(std::string(c.name) + ".vrl", "Work", [&](cVPlnDB* sub) {
            if (c.monday.empty()) return;
            WorkCalendarDB* calendars = sub->getWorkCalendarDB();
            // Starts from a fresh day, so Late's Monday gets the one shift 0 from 600 to 1080,
            // which is 10:00 to 18:00. Day 2 below is Monday.
            rWrkDay day;
            for (size_t k = 0; k < c.monday.size(); ++k)
                day.setShift(Int(k), c.monday[k].first, c.monday[k].second);
            calendars->getWorkCalendar(calendars->getProjectCalendarId())->setStandardDay(2, day);
        }));
        bool shown = false;
        Click(8);
        // Runs only while the differences are on the screen.
        mBackend.Then([&] { shown = differences() != nullptr; });
        // This click looks for ID 8 in the differences dialog, which has to be closed before the
        // run can finish. In the case Same that dialog never appears, and the probe and this click
        // stay in the queue.
        Click(8,
              [&](ULong id) { return differences() ? differences()->Window()->FindPaneByID(id) : nullptr; });
        cDefineConsolidation::Show(mMaster);
        // Needed between the cases: a click left over from Same would otherwise be played at the
        // start of Late, find no pane and fail.
        mBackend.ClearScript();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(cDefineConsolidation::Shown(), nullptr);
        EXPECT_EQ(cConsoliWrkCalDiff::Shown(), nullptr);
    }
}

TEST_F(DefineConsolidationTest, CalendarDifferencesSaveAndStayOpen) {
    // The logger is given a master but no differences, and the dialog is opened on it directly, so
    // no consolidation run is involved.
    ConsolidationCalendarDiffsLogger logger;
    logger.setMaster(L"master", mMaster);
    const std::string log = mDir / "Master.log";
    mPanels.answers = {log};
    auto pane = [](ULong id) -> VADIZ::cPane* {
        cConsoliWrkCalDiff* shown = cConsoliWrkCalDiff::Shown();
        return shown ? shown->Window()->FindPaneByID(id) : nullptr;
    };
    bool openAfterSave = false;
    // Button 1006 asks the save panel for a path and gets the log file queued above.
    Click(1006, pane);
    mBackend.Then([&] { openAfterSave = cConsoliWrkCalDiff::Shown() != nullptr; });
    // Saving leaves the dialog open, so it takes this second click to let Show return.
    Click(8, pane);
    cConsoliWrkCalDiff::Show(logger);
    mBackend.ClearScript();
    EXPECT_TRUE(openAfterSave);
    EXPECT_EQ(cConsoliWrkCalDiff::Shown(), nullptr);
    // The file can only come from the save, as the temporary folder is the test's own.
    EXPECT_TRUE(std::filesystem::exists(log));
}

}  // namespace
