// The application events on the headless backend, with schedule files the tests write: opening
// several files, printing into PDF files beside them or into a named one, foreign files imported
// and never printed, reopening with only hidden windows, the quit's saving options and the
// start-up choice of the flags word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/AppleEvents.h"
#include "platform/core/Window.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/recent/cRFileMgr.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPDFPrintPort.h"

// Named: the test files of this executable are compiled together.
namespace launchtest {

namespace fs = std::filesystem;
using ZOV::RetainPointer;

constexpr plat::OSStatus kNotHandled = -1708;

Long OpenDocuments() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

std::vector<cDocumentWindow*> DocumentWindowsFrontToBack() {
    std::vector<cDocumentWindow*> windows;
    for (plat::Window* w : plat::WindowList())
        if (auto* window = dynamic_cast<cDocumentWindow*>(cMacDocumentWindow::FromWindowRef(w)))
            windows.push_back(window);
    return windows;
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

plat::AppleEvent Event(const char (&id)[5], std::vector<std::string> files = {}, std::string output = {}) {
    plat::AppleEvent e;
    e.descriptorType = FOUR_CC("aevt");
    e.eventClass = FOUR_CC("aevt");
    e.eventID = FOUR_CC(id);
    e.files = std::move(files);
    e.output = std::move(output);
    return e;
}

std::string PathOfDocument(cVPlnDB* document) {
    IFilePkg* pkg = document ? document->DB_FilePkg() : nullptr;
    cFileInfo* info = pkg ? pkg->FilePkg_FileInfo() : nullptr;
    if (!info) return {};
    cStr path;
    info->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    return shelltest::Utf8(path);
}

// The importers, as the exchange library installs them for Project XML: a new document each.
class LaunchImporters : public IForeignFileHost {
public:
    Int foreignFileKind(const cStr& name) override {
        const std::string text = shelltest::Utf8(name);
        const auto ends = [&](const char* e) {
            return text.size() > 4 && text.compare(text.size() - 4, 4, e) == 0;
        };
        // XML and the files the Java conversion reads (MPP, MPT, XER); mind maps have none.
        return ends(".xml") ? 12 : ends(".mpp") || ends(".mpt") || ends(".xer") ? 14 : 0;
    }
    cDB* importForeignFile(cFileInfo* file, Int, bool) override {
        cStr path;
        file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        imported.push_back(shelltest::Utf8(path));
        file->release();
        cVPlnDB* document = BUILD_VPlnDB(false);
        if (document) SHOW_VPlnDB_SCHEDULE(document, true, nullptr);
        return document;
    }
    std::vector<std::string> imported;
};

class LaunchTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        mOldImporters = ForeignFileHost_Get();
        ForeignFileHost_Set(&mImporters);
        mOldPort = PrintPortHost_Get();
        PrintPortHost_Set(&mPort);
        cRFileMgr::RFileMgr_Clear_Files();
    }
    void TearDown() override {
        PrintPortHost_Set(mOldPort);
        ForeignFileHost_Set(mOldImporters);
        DocumentWindowShellTest::TearDown();
    }

    std::string PathOf(const std::string& name) const { return (mHome.path() / name).string(); }

    // A schedule document saved as name and closed again.
    std::string WriteSchedule(const std::string& name) {
        cVPlnDB* doc = BUILD_VPlnDB(false);
        EXPECT_NE(doc, nullptr);
        if (!doc) return {};
        const std::string path = PathOf(name);
        cVPlnDBFilePkg* pkg = NEW_VPlnDBFilePkg(false);
        cStr p;
        p.Str_Cpy(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        pkg->OFilePkg_Set_Object(doc);
        EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
        pkg->FilePkg_Close_File();
        DISP_Obj(pkg);
        wDBMgr->DBMgr_Close_DB(doc);
        return path;
    }

    // Opens the file as the Open command does; its document, or null.
    cVPlnDB* OpenFile(const std::string& path) {
        cStr p;
        p.Str_Cpy(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        if (!OPEN_FILE_AS_COMMAND(info.get())) return nullptr;
        return wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr;
    }

    plat::OSStatus Send(const plat::AppleEvent& event, plat::AEDesc* reply = nullptr) {
        plat::AEDesc own;
        return App().HandleAppleEvent(event, reply ? reply : &own);
    }

    // The print run's status in the reply of a 'pdoc' (-1 when it carries none).
    Long Print(std::vector<std::string> files, std::string output = {}) {
        plat::AEDesc reply;
        EXPECT_EQ(Send(Event("pdoc", std::move(files), std::move(output)), &reply), 0);
        return plat::AEReplyStatus(reply, -1);
    }

    static bool IsPDF(const fs::path& path) { return FileText(path).rfind("%PDF-", 0) == 0; }

    LaunchImporters mImporters;
    IForeignFileHost* mOldImporters = nullptr;
    cPDFPrintPort mPort;
    IPrintPort* mOldPort = nullptr;
};

// The first file is open already: its window comes forward; the second opens in front of it,
// shown, and joins the recent files at the top.
TEST_F(LaunchTest, OpenDocumentsBringsAnOpenFileForwardAndOpensTheNext) {
    const std::string first = WriteSchedule("first.vrl"), second = WriteSchedule("second.vrl");
    cVPlnDB* firstDoc = OpenFile(first);
    ASSERT_NE(firstDoc, nullptr);
    ASSERT_NE(ShowNewDocument(3), nullptr);
    ASSERT_EQ(OpenDocuments(), 2);

    EXPECT_EQ(Send(Event("odoc", {first, second})), 0);
    EXPECT_EQ(OpenDocuments(), 3) << "no second copy of the open file";
    const std::vector<cDocumentWindow*> windows = DocumentWindowsFrontToBack();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(PathOfDocument(windows[0]->documentDatabase()), second);
    EXPECT_TRUE(windows[0]->GetWindowRef()->IsVisible());
    EXPECT_EQ(windows[1]->documentDatabase(), firstDoc) << "the open file's window came forward";
    ASSERT_GE(cRFileMgr::RFileMgr_Num_Files(), 1);
    auto top = RetainPointer<cFileInfo>::Adopt(cRFileMgr::RFileMgr_Get_File(1));
    ASSERT_TRUE(top);
    cStr topPath;
    top->FileInfo_FullPathName(&topPath, cFileInfo::kPathStylePOSIX);
    EXPECT_EQ(shelltest::Utf8(topPath), second);
    EXPECT_TRUE(mBackend.Alerts().empty()) << AlertText(0);
}

// A file that does not open is passed over; the files after it still open.
TEST_F(LaunchTest, OpenDocumentsPassesOverAFileThatDoesNotOpen) {
    const std::string good = WriteSchedule("good.vrl");
    EXPECT_EQ(Send(Event("odoc", {PathOf("missing.vrl"), good})), 0);
    EXPECT_EQ(OpenDocuments(), 1);
    ASSERT_NE(cDocumentWindow::frontDocumentWindow(false), nullptr);
    EXPECT_EQ(PathOfDocument(cDocumentWindow::frontDocumentWindow(false)->documentDatabase()), good);
}

// A document that was not open is opened, printed beside its file and closed again; one that
// was open stays open. An existing PDF file is replaced.
TEST_F(LaunchTest, PrintDocumentsPrintsBesideTheFileAndClosesOnlyWhatItOpened) {
    const std::string closed = WriteSchedule("closed.vrl"), open = WriteSchedule("open.vrl");
    std::ofstream(PathOf("closed.pdf")) << "old";
    cVPlnDB* openDoc = OpenFile(open);
    ASSERT_NE(openDoc, nullptr);

    EXPECT_EQ(Print({closed, open}), 0);
    EXPECT_TRUE(IsPDF(PathOf("closed.pdf"))) << FileText(PathOf("closed.pdf")).substr(0, 16);
    EXPECT_TRUE(IsPDF(PathOf("open.pdf")));
    EXPECT_EQ(OpenDocuments(), 1);
    ASSERT_NE(wDBMgr->CurrentDB(), nullptr);
    EXPECT_EQ(PathOfDocument(dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB())), open);
    EXPECT_EQ(DocumentWindowsFrontToBack().size(), 1u);
    // Printed without a print dialog (none could run here), and nothing left of the private
    // folders.
    for (const auto& entry : fs::directory_iterator(mHome.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// The output named for one file; an output that is one of the files is refused, nothing written.
TEST_F(LaunchTest, PrintDocumentsIntoANamedOutputButNeverOverTheFile) {
    const std::string plan = WriteSchedule("plan.vrl");
    fs::create_directory(mHome.path() / "out");
    const std::string output = (mHome.path() / "out" / "printed.pdf").string();
    EXPECT_EQ(Print({plan}, output), 0);
    EXPECT_TRUE(IsPDF(output));
    EXPECT_FALSE(fs::exists(PathOf("plan.pdf")));

    const std::string before = FileText(plan);
    fs::create_symlink(plan, PathOf("link.pdf"));
    const struct {
        const char* name;
        std::vector<std::string> files;
        std::string output;
    } refused[] = {
        {"the file itself", {plan}, plan},
        {"the file by another path", {plan}, (mHome.path() / "out" / ".." / "plan.vrl").string()},
        {"a link to the file", {plan}, PathOf("link.pdf")},
        {"an output for two files", {plan, plan}, output},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Print(c.files, c.output), 2);
        EXPECT_EQ(FileText(plan), before);
        EXPECT_EQ(OpenDocuments(), 0);
    }
}

// A foreign file is imported into a new document, never printed, and counts as not printed; so
// does a file that does not open. The imported document is closed again.
TEST_F(LaunchTest, PrintDocumentsImportsForeignFilesWithoutPrintingThem) {
    const std::string plan = WriteSchedule("plan.vrl");
    for (const char* name : {"plan.xml", "p6.xer", "big.mpp"}) {
        SCOPED_TRACE(name);
        const std::string file = PathOf(name);
        std::ofstream(file) << "<Project/>";
        mImporters.imported.clear();
        EXPECT_EQ(Print({file}), 3);
        ASSERT_EQ(mImporters.imported.size(), 1u);
        EXPECT_EQ(mImporters.imported[0], file);
        EXPECT_FALSE(fs::exists(fs::path(file).replace_extension(".pdf")));
        EXPECT_EQ(OpenDocuments(), 0);
    }

    EXPECT_EQ(Print({PathOf("missing.vrl"), plan}), 3);
    EXPECT_TRUE(IsPDF(PathOf("plan.pdf"))) << "the file after the failed one still prints";
}

// Mind maps and iCalendar files have no importer yet: refused with an alert naming the format.
TEST_F(LaunchTest, FormatsWithoutImporterAreRefusedByName) {
    const struct {
        const char* name;
        Long format;
    } cases[] = {{"ideas.mmap", 245}, {"ideas.mmat", 245}, {"cal.ics", 246}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(PathOf(c.name)) << "x";
        const size_t before = mBackend.Alerts().size();
        EXPECT_EQ(Print({PathOf(c.name)}), 3);
        ASSERT_EQ(mBackend.Alerts().size(), before + 1);
        EXPECT_NE(AlertText(before).find(shelltest::Utf8(cStr(801, c.format, cStr::kXMLStrings))),
                  std::string::npos)
            << AlertText(before);
        EXPECT_EQ(OpenDocuments(), 0);
    }
    EXPECT_TRUE(mImporters.imported.empty());
}

// Reopening makes a new document only when no document window is shown: hidden ones do not count.
TEST_F(LaunchTest, ReopenMakesANewDocumentWhenNoDocumentWindowShows) {
    cDocumentWindow* hidden = ShowNewDocument(3);
    ASSERT_NE(hidden, nullptr);
    hidden->Wnd_Hide();
    EXPECT_EQ(Send(Event("rapp")), 0);
    EXPECT_EQ(OpenDocuments(), 2);
    EXPECT_EQ(Send(Event("rapp")), 0);
    EXPECT_EQ(OpenDocuments(), 2) << "a shown window stays the only new one";
}

// Without a saving option, or with one that is not known, the quit asks ('ask ') and answers 0;
// told 'no  ' it quits discarding the changes and answers "not handled".
TEST_F(LaunchTest, QuitAnswersBySavingOption) {
    const struct {
        ULong option;
        ULong used;
        plat::OSStatus answer;
    } cases[] = {
        {0, FOUR_CC("ask "), 0},
        {FOUR_CC("ask "), FOUR_CC("ask "), 0},
        {FOUR_CC("what"), FOUR_CC("ask "), 0},
        {FOUR_CC("yes "), FOUR_CC("yes "), 0},
        {FOUR_CC("no  "), FOUR_CC("no  "), kNotHandled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shelltest::CommandIdText(c.option));
        App().mQuitting = false;
        App().mDiscardChanges = false;
        App().mSaveOption = 0;
        plat::AppleEvent quit = Event("quit");
        quit.saveOption = c.option;
        EXPECT_EQ(Send(quit), c.answer);
        EXPECT_TRUE(App().mQuitting);
        // Kept while the quit goes on: windows that close later read it.
        EXPECT_EQ(App().mSaveOption, c.used);
        EXPECT_EQ(App().mDiscardChanges, c.used == FOUR_CC("no  "));
    }
}

// A quit that a modal window refuses leaves the application's saving option as it was.
TEST_F(LaunchTest, ARefusedQuitKeepsTheSavingOption) {
    plat::Window* modal =
        plat::CreateNewWindow(plat::kMovableModalWindowClass, 0, plat::HIRect{{50, 50}, {200, 100}});
    ASSERT_NE(modal, nullptr);
    plat::ShowWindow(modal);
    plat::BeginAppModalStateForWindow(modal);
    App().mSaveOption = FOUR_CC("keep");
    plat::AppleEvent quit = Event("quit");
    quit.saveOption = FOUR_CC("no  ");
    Send(quit);
    EXPECT_FALSE(App().mQuitting);
    EXPECT_EQ(App().mSaveOption, FOUR_CC("keep"));
    plat::EndAppModalStateForWindow(modal);
    plat::DisposeWindow(modal);
}

TEST_F(LaunchTest, AnyOtherEventIsNotHandled) { EXPECT_EQ(Send(Event("what")), kNotHandled); }

// The open-application event runs the start-up choice: the first bit of the flags word wins.
TEST_F(LaunchTest, OpenApplicationRunsTheFirstStartupChoiceOfTheFlags) {
    const std::string recent = WriteSchedule("recent.vrl"), chosen = WriteSchedule("chosen.vrl");
    const struct {
        const char* name;
        UInt flags;
        std::string opened;
        bool modal;
    } cases[] = {
        {"new document before welcome", 0x4000 | 0x1000, "", false},
        {"most recent before open panel", 0x0020 | 0x2000 | 0x1000, recent, false},
        {"open panel before welcome", 0x2000 | 0x1000, chosen, false},
        {"welcome", 0x1000, "", true},
        {"nothing", 0x0100, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cRFileMgr::RFileMgr_Clear_Files();
        {
            cStr p;
            p.Str_Cpy(recent);
            auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
            cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(info.get());
        }
        mBackend.AnswerFile(chosen);
        bool modalRun = false;
        mBackend.SetStarvedHandler([&](const std::string&) { modalRun = true; });
        App().mAppFlags = c.flags;
        EXPECT_EQ(Send(Event("oapp")), 0);
        EXPECT_EQ(modalRun, c.modal);
        const bool expectsDocument = c.flags & 0x4000 || !c.opened.empty();
        EXPECT_EQ(OpenDocuments(), expectsDocument ? 1 : 0);
        if (!c.opened.empty() && wDBMgr->CurrentDB()) {
            EXPECT_EQ(PathOfDocument(dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB())), c.opened);
        }
        mBackend.AnswerFile(std::nullopt);
        for (plat::Window* w : plat::WindowList())
            if (auto* window = cMacDocumentWindow::FromWindowRef(w)) delete window;
        DISP_DBMgr();
        INIT_DBMgr();
    }
}

}  // namespace launchtest
