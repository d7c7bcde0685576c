// Sending documents by e-mail on the headless backend, with a stand-in mail program early on the
// PATH that writes down the arguments of each call: the saved document attached under its title,
// the tip and the save before a modified document goes, nothing sent for a never-saved document
// or a copy that could not be written, the private temporary folders and their clean-up at
// start-up, and the PDF picture of a view.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/cLauncher.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/Window.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/DocumentCommandHandler.h"
#include "shell/file/OpenDocuments.h"
#include "shell/mail/SendDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/cFilePkg.h"
#include "support/PdfPrintScope.h"
#include "support/ScriptedPrompts.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/tips/cUIQwikTip.h"
#include "viewengine/command/CommandHandler.h"
#include "views/preview/cPrintPreviewUtil.h"

namespace fs = std::filesystem;
using ZOV::RetainPointer;

// Named: the test files of this executable are compiled together.
namespace mailtest {

std::string U8(const cStr& s) { return shelltest::Utf8(s); }

using shelltest::Str;

using shelltest::Bytes;

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

unsigned ModeOf(const fs::path& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
}

std::wstring Comments(cVPlnDB* db) {
    cDocProperties* p = db->getDocProperties();
    return p ? p->DocProperties_Text(cDocProperties::kComments) : std::wstring(L"(no properties)");
}

const char* const kGuid = "0F8FAD5B-D9CB-469F-A165-70867728950E";

class MailTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        fs::create_directories(mRuntime);
        fs::permissions(mRuntime, fs::perms::owner_all);
        mEnv.Set("XDG_RUNTIME_DIR", mRuntime.string());
        const fs::path bin = mHome.path() / "bin";
        fs::create_directories(bin);
        // A line per call, then the call's arguments one to a line, put in place whole.
        std::ofstream(bin / "xdg-email")
            << "#!/bin/sh\n"
            << "echo call >> '" << mCalls.string() << "'\n"
            << "for a in \"$@\"; do echo \"$a\"; done > '" << mArgs.string() << ".part' && mv '"
            << mArgs.string() << ".part' '" << mArgs.string() << "'\n";
        fs::permissions(bin / "xdg-email", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        mEnv.Set("PATH", bin.string() + ":" + (path ? path : ""));
        // After the shell's hosts, which bring their own prompts.
        mPrompts = std::make_unique<ScriptedPrompts>();
    }
    void TearDown() override {
        mPrompts.reset();
        DocumentWindowShellTest::TearDown();
    }

    // The arguments of the next call of the mail program (empty when none came in a generous
    // bound); the record is taken away for the next call.
    std::vector<std::string> MailArguments() {
        for (int i = 0; i < 500 && !fs::exists(mArgs); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<std::string> args = Lines(mArgs);
        fs::remove(mArgs);
        return args;
    }

    // How many calls the mail program had, counted after a call of our own has come through:
    // one started earlier has written its line by then.
    size_t CallsBeforeAMarker() {
        EXPECT_EQ(cLauncher::ComposeMail({"--marker"}), 0);
        EXPECT_EQ(MailArguments(), std::vector<std::string>{"--marker"});
        return Lines(mCalls).size() - 1;
    }

    // A schedule document saved as name in the home folder and open, with a file.
    cVPlnDB* OpenSavedDocument(const std::string& name) {
        cVPlnDB* doc = BUILD_VPlnDB(false);
        EXPECT_NE(doc, nullptr);
        if (!doc) return nullptr;
        const std::string path = (mHome.path() / name).string();
        auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(PackageOf(path));
        pkg->OFilePkg_Set_Object(doc);
        EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
        pkg->FilePkg_Close_File();
        wDBMgr->DBMgr_Close_DB(doc);
        cVPlnDB* opened = nullptr;
        EXPECT_TRUE(OPEN_VPln_DB(&opened, PackageOf(path), false, true, false));
        return opened;
    }

    static cVPlnDBFilePkg* PackageOf(const std::string& path) {
        cVPlnDBFilePkg* pkg = NEW_VPlnDBFilePkg(false);
        cStr p = Str(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        return pkg;
    }

    static bool SendCommand(cVPlnDB* doc) {
        DocumentCommandHandler* handler = DocumentCommandHandler::ForDocument(doc);
        return handler && handler->executeCommand(CommandID("EFAA"), nullptr);
    }

    // The temporary folders made so far.
    std::vector<fs::path> TemporaryFolders() const {
        std::vector<fs::path> found;
        const fs::path ours = mRuntime / "vantrel-schedule";
        if (fs::is_directory(ours))
            for (const auto& e : fs::directory_iterator(ours)) found.push_back(e.path());
        return found;
    }

    size_t MailAlerts() const {
        const std::string text = U8(cStr(801, kSendFailedAlert, cStr::kXMLStrings));
        size_t n = 0;
        for (size_t i = 0; i < mBackend.Alerts().size(); ++i)
            if (AlertText(i).find(text) != std::string::npos) ++n;
        return n;
    }

    const fs::path mRuntime = mHome.path() / "run";
    const fs::path mArgs = mHome.path() / "mail-args";
    const fs::path mCalls = mHome.path() / "mail-calls";
    std::unique_ptr<ScriptedPrompts> mPrompts;
};

// The saved document goes as a copy in a new private folder of the runtime folder, under its
// own name; a ';' in the name does not split it. The document keeps its own package and file.
TEST_F(MailTest, TheSavedDocumentIsAttachedUnderItsTitle) {
    for (const char* title : {"Office move.vrl", "plan;v2.vrl"}) {
        SCOPED_TRACE(title);
        cVPlnDB* doc = OpenSavedDocument(title);
        ASSERT_NE(doc, nullptr);
        IFilePkg* own = doc->DB_FilePkg();
        const std::string ownPath = U8(dynamic_cast<cFilePkg*>(own)->FilePkg_Path());
        const std::string saved = Bytes(ownPath);

        ASSERT_TRUE(SendCommand(doc));
        const std::vector<std::string> args = MailArguments();
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[0], "--attach");
        const fs::path attached = args[1];
        EXPECT_EQ(attached.filename().string(), title);
        EXPECT_EQ(attached.parent_path().parent_path(), mRuntime / "vantrel-schedule");
        EXPECT_EQ(ModeOf(attached.parent_path()), 0700u);
        EXPECT_EQ(ModeOf(mRuntime / "vantrel-schedule"), 0700u);
        EXPECT_TRUE(fs::is_regular_file(attached));

        EXPECT_EQ(doc->DB_FilePkg(), own);
        EXPECT_EQ(own->mDB, doc);
        EXPECT_EQ(U8(dynamic_cast<cFilePkg*>(own)->FilePkg_Path()), ownPath);
        EXPECT_EQ(Bytes(ownPath), saved);
        EXPECT_TRUE(mPrompts->Tips().empty());
        wDBMgr->DBMgr_Close_DB(doc);
    }
    EXPECT_EQ(MailAlerts(), 0u);
}

// With the additional save set up, the copy in the foreign format is written beside the mailed
// copy and goes with it, and the document has its own package and name again afterwards.
TEST_F(MailTest, WithTheAdditionalSaveTheDocumentKeepsItsOwnPackage) {
    App().mAdditionalSaveMode = 1;
    App().mAdditionalSaveFormat = 1;
    cVPlnDB* doc = OpenSavedDocument("Office move.vrl");
    ASSERT_NE(doc, nullptr);
    if (!cDocumentWindow::frontDocumentWindowForDB(doc, false)) {
        ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(doc, true, nullptr));
    }
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(doc, false);
    ASSERT_NE(window, nullptr);
    const std::u16string title = window->GetWindowRef()->Title();
    IFilePkg* own = doc->DB_FilePkg();

    ASSERT_TRUE(SendCommand(doc));
    const std::vector<std::string> args = MailArguments();
    ASSERT_GE(args.size(), 2u);
    ASSERT_EQ(args.size() % 2, 0u);
    // The document comes last: the files go to the mail program in the reverse order of the list.
    EXPECT_EQ(fs::path(args.back()).filename(), "Office move.vrl");
    for (size_t i = 0; i < args.size(); i += 2) {
        EXPECT_EQ(args[i], "--attach");
        EXPECT_EQ(fs::path(args[i + 1]).parent_path(), fs::path(args.back()).parent_path());
        EXPECT_TRUE(fs::is_regular_file(args[i + 1])) << args[i + 1];
    }
    EXPECT_EQ(doc->DB_FilePkg(), own);
    EXPECT_EQ(own->mDB, doc);
    EXPECT_EQ(window->GetWindowRef()->Title(), title);
}

// Tip 137 comes before anything is saved: declined, nothing is saved or sent; accepted, the
// document is saved to its file and the copy sent carries the change.
TEST_F(MailTest, AModifiedDocumentShowsTheTipThenIsSaved) {
    cVPlnDB* doc = OpenSavedDocument("Changed.vrl");
    ASSERT_NE(doc, nullptr);
    IFilePkg* own = doc->DB_FilePkg();
    const std::string ownPath = U8(dynamic_cast<cFilePkg*>(own)->FilePkg_Path());
    const std::string before = Bytes(ownPath);
    doc->getDocProperties()->DocProperties_Set_Text(cDocProperties::kComments, L"moved to the third floor");
    own->FilePkg_Flag_Mod(true);

    mPrompts->tipAnswers = {false};
    EXPECT_FALSE(DO_SEND_FILE_AS_ATTACHMENT(doc, true));
    EXPECT_EQ(mPrompts->Tips(), std::vector<Long>{137});
    EXPECT_TRUE(own->mModified);
    EXPECT_EQ(Bytes(ownPath), before);
    EXPECT_EQ(CallsBeforeAMarker(), 0u);
    EXPECT_TRUE(TemporaryFolders().empty());

    mPrompts->tipAnswers = {true};
    EXPECT_TRUE(DO_SEND_FILE_AS_ATTACHMENT(doc, true));
    EXPECT_EQ(mPrompts->Tips(), (std::vector<Long>{137, 137}));
    EXPECT_FALSE(own->mModified);
    EXPECT_NE(Bytes(ownPath), before);
    const std::vector<std::string> args = MailArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(fs::path(args[1]).filename(), "Changed.vrl");
    cVPlnDB* sent = nullptr;
    ASSERT_TRUE(OPEN_VPln_DB(&sent, PackageOf(args[1]), false, false, true));
    EXPECT_EQ(Comments(sent), L"moved to the third floor");
    wDBMgr->DBMgr_Close_DB(sent);
    wDBMgr->DBMgr_Close_DB(doc);
}

// A document without a file goes to Save As, whose panel finishes later: nothing is sent now.
TEST_F(MailTest, ANeverSavedDocumentSendsNothing) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(doc->DB_FilePkg() && doc->DB_FilePkg()->mHasFile);
    EXPECT_FALSE(DO_SEND_FILE_AS_ATTACHMENT(doc, true));
    EXPECT_TRUE(SendCommand(doc));
    EXPECT_FALSE(doc->DB_FilePkg() && doc->DB_FilePkg()->mHasFile);
    EXPECT_TRUE(mPrompts->Tips().empty());
    EXPECT_EQ(MailAlerts(), 0u);
    EXPECT_TRUE(TemporaryFolders().empty());
    EXPECT_EQ(CallsBeforeAMarker(), 0u);
    EXPECT_FALSE(DO_SEND_FILE_AS_ATTACHMENT(nullptr, true));
}

class FailingWrite : public ISaveHook {
public:
    Int SaveStep(eSaveStep step) override { return step == eSaveStep::kWriteBlock ? Int(-34) : Int(0); }
};

// No copy, no mail: the alert says so, and the document is as it was.
TEST_F(MailTest, WithoutACopyTheAlertComesAndNoMail) {
    cVPlnDB* doc = OpenSavedDocument("Full disk.vrl");
    ASSERT_NE(doc, nullptr);
    IFilePkg* own = doc->DB_FilePkg();
    FailingWrite failing;
    SaveHook_Set(&failing);
    const bool sent = DO_SEND_FILE_AS_ATTACHMENT(doc, true);
    SaveHook_Set(nullptr);
    EXPECT_FALSE(sent);
    EXPECT_EQ(MailAlerts(), 1u);
    EXPECT_EQ(doc->DB_FilePkg(), own);
    EXPECT_TRUE(own->mHasFile);
    EXPECT_EQ(CallsBeforeAMarker(), 0u);
    wDBMgr->DBMgr_Close_DB(doc);
}

// The mail program failing to start is the same alert; the document went that far.
TEST_F(MailTest, AMailProgramThatCannotStartGivesTheAlert) {
    cVPlnDB* doc = OpenSavedDocument("Nowhere.vrl");
    ASSERT_NE(doc, nullptr);
    fs::permissions(mHome.path() / "bin" / "xdg-email", fs::perms::owner_read);
    mEnv.Set("PATH", (mHome.path() / "bin").string());
    EXPECT_TRUE(DO_SEND_FILE_AS_ATTACHMENT(doc, true));
    EXPECT_EQ(MailAlerts(), 1u);
    wDBMgr->DBMgr_Close_DB(doc);
}

// The picture of a print preview is its paper, that of any other view the page body; a kind
// given is kept.
TEST_F(MailTest, ThePictureKindFollowsTheView) {
    testsupport::PdfPrintScope print{"vantrel-mail"};
    struct Case {
        const char* what;
        Int viewType;
        bool preview;
        Int kind, expected;
    } cases[] = {
        {"schedule", cDocumentWindow::kViewTypeSchedule, false, 0, 1},
        {"resources", cDocumentWindow::kViewTypeResource, false, 0, 1},
        {"calendar", cDocumentWindow::kViewTypeCalendar, false, 0, 1},
        {"schedule preview", cDocumentWindow::kViewTypeSchedule, true, 0, 3},
        {"calendar preview", cDocumentWindow::kViewTypeCalendar, true, 0, 3},
        {"schedule, kind given", cDocumentWindow::kViewTypeSchedule, false, 2, 2},
        {"preview, kind given", cDocumentWindow::kViewTypeSchedule, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cDocumentWindow* window = ShowNewDocument(c.viewType);
        ASSERT_NE(window, nullptr);
        cUtil* view = window->displayedMainUtil();
        ASSERT_NE(view, nullptr);
        if (c.preview) {
            ASSERT_TRUE(view->executeCommand(CommandID("PrPr"), nullptr));
            view = window->displayedMainUtil();
            ASSERT_NE(dynamic_cast<cPrintPreviewUtil*>(view), nullptr);
        }
        EXPECT_EQ(SendPictureKind(view, c.kind), c.expected);
    }
}

// 'EFAP' sends one PDF named after the document, which a PDF reader opens.
TEST_F(MailTest, APictureOfTheViewIsSentAsAPdf) {
    cVPlnDB* doc = OpenSavedDocument("Office move.vrl");
    ASSERT_NE(doc, nullptr);
    doc->setViewType(cDocumentWindow::kViewTypeCalendar);
    if (!cDocumentWindow::frontDocumentWindowForDB(doc, false)) {
        ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(doc, true, nullptr));
    }
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(doc, false);
    ASSERT_NE(window, nullptr);
    cUtil* view = window->displayedMainUtil();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->executeCommand(CommandID("EFAP"), nullptr));
    const std::vector<std::string> args = MailArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "--attach");
    const fs::path pdf = args[1];
    EXPECT_EQ(pdf.filename(), "Office move.pdf");
    EXPECT_EQ(pdf.parent_path().parent_path(), mRuntime / "vantrel-schedule");
    EXPECT_EQ(Bytes(pdf).rfind("%PDF-", 0), 0u);
    const fs::path text = mHome.path() / "picture.txt";
    const std::string command = "pdftotext -q '" + pdf.string() + "' '" + text.string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    EXPECT_FALSE(Bytes(text).empty());
    EXPECT_EQ(MailAlerts(), 0u);
}

// The schedule and resource views and the print previews send their pictures too, as PDF
// files that hold text.
TEST_F(MailTest, EveryViewSendsItsPicture) {
    testsupport::PdfPrintScope print{"vantrel-mail"};
    struct Case {
        const char* what;
        Int viewType;
        bool preview;
    } cases[] = {
        {"schedule", cDocumentWindow::kViewTypeSchedule, false},
        {"resources", cDocumentWindow::kViewTypeResource, false},
        {"schedule preview", cDocumentWindow::kViewTypeSchedule, true},
        {"calendar preview", cDocumentWindow::kViewTypeCalendar, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cDocumentWindow* window = ShowNewDocument(c.viewType);
        ASSERT_NE(window, nullptr);
        cUtil* view = window->displayedMainUtil();
        ASSERT_NE(view, nullptr);
        if (c.preview) {
            ASSERT_TRUE(view->executeCommand(CommandID("PrPr"), nullptr));
            view = window->displayedMainUtil();
            ASSERT_NE(dynamic_cast<cPrintPreviewUtil*>(view), nullptr);
        }
        ASSERT_NE(view->Util_Exportable(), nullptr);
        ASSERT_TRUE(view->executeCommand(CommandID("EFAP"), nullptr));
        const std::vector<std::string> args = MailArguments();
        ASSERT_EQ(args.size(), 2u);
        const fs::path pdf = args[1];
        EXPECT_EQ(Bytes(pdf).rfind("%PDF-", 0), 0u);
        const fs::path text = mHome.path() / "picture.txt";
        const std::string command = "pdftotext -q '" + pdf.string() + "' '" + text.string() + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        EXPECT_FALSE(Bytes(text).empty());
        EXPECT_TRUE(mPrompts->OkAlerts().empty());
    }
}

// A view the picture export cannot draw gets the export's own alert, and no mail.
TEST_F(MailTest, APictureThatWasNotMadeSendsNothing) {
    cDocumentWindow* window = ShowNewDocument(cDocumentWindow::kViewTypeSchedule);
    ASSERT_NE(window, nullptr);
    cUtil* view = window->displayedMainUtil();
    ASSERT_NE(view, nullptr);
    if (view->Util_Exportable()) GTEST_SKIP() << "the schedule editor exports pictures now";
    DO_SEND_VIEW_AS_PICTURE(window->documentDatabase(), view, 0);
    EXPECT_EQ(mPrompts->OkAlerts(), (std::vector<std::pair<Long, Long>>{{500, 44}}));
    EXPECT_EQ(MailAlerts(), 0u);
    EXPECT_EQ(CallsBeforeAMarker(), 0u);
}

// 'EFAC' sends the document as an iCalendar file from a new temporary folder, written by the
// exchange library's writer of kind 13; a file the writer did not make sends nothing.
TEST_F(MailTest, AnICalendarFileIsSentOnlyWhenItWasWritten) {
    struct Writer : IForeignFileHost {
        bool fail = false;
        std::vector<Int> kinds;
        Int foreignFileKind(const cStr&) override { return 0; }
        cDB* importForeignFile(cFileInfo* file, Int, bool) override {
            file->release();
            return nullptr;
        }
        bool exportForeignFile(cDB*, cFileInfo* file, Int kind, bool) override {
            kinds.push_back(kind);
            cStr path;
            file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
            file->release();
            if (fail) return false;
            std::string p;
            path.Str_Get_UTF8string(p);
            std::ofstream(p) << "BEGIN:VCALENDAR";
            return true;
        }
    } writer;
    IForeignFileHost* before = ForeignFileHost_Get();
    ForeignFileHost_Set(&writer);
    cVPlnDB* doc = OpenSavedDocument("Office move.vrl");
    ASSERT_NE(doc, nullptr);
    if (!cDocumentWindow::frontDocumentWindowForDB(doc, false)) {
        ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(doc, true, nullptr));
    }
    cUtil* view = cDocumentWindow::frontDocumentWindowForDB(doc, false)->displayedMainUtil();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(shelltest::Update(*view, CommandID("EFAC")).enabled);
    ASSERT_TRUE(view->executeCommand(CommandID("EFAC"), nullptr));
    const std::vector<std::string> args = MailArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "--attach");
    EXPECT_EQ(fs::path(args[1]).filename(), "Office move.ics");
    EXPECT_EQ(Bytes(args[1]), "BEGIN:VCALENDAR");
    EXPECT_EQ(writer.kinds, std::vector<Int>{13});

    writer.fail = true;
    fs::remove(mCalls);
    DO_SEND_FILE_AS_ICALENDAR(doc, view);
    EXPECT_EQ(CallsBeforeAMarker(), 0u);
    EXPECT_EQ(MailAlerts(), 0u);
    ForeignFileHost_Set(before);
}

TEST_F(MailTest, TheTipAndTheAlertAreShipped) {
    VADIZ::RegisterUIElements();
    std::unique_ptr<VADIZ::cUIQwikTip> tip(VADIZ::cResourceManager::ReadQwikTip(kSendSavesDocumentTip));
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->mTitle.empty());
    EXPECT_FALSE(tip->mMessage.empty());
    EXPECT_EQ(tip->mButtonType, VADIZ::cUIQwikTip::kOkCancel);
    EXPECT_FALSE(cStr(801, kSendFailedAlert, cStr::kXMLStrings).Str_Empty());
    EXPECT_FALSE(cStr(508, 7, cStr::kXMLStrings).Str_Empty());
    EXPECT_FALSE(cStr(508, 8, cStr::kXMLStrings).Str_Empty());
}

class MailStartUpTest : public shelltest::ShellTest {};

// Start-up removes the temporary folders of earlier runs older than a day, and only those.
TEST_F(MailStartUpTest, OldTemporaryFoldersGoAtStartUp) {
    const fs::path ours = mHome.path() / "run" / "vantrel-schedule";
    fs::create_directories(ours);
    mEnv.Set("XDG_RUNTIME_DIR", (mHome.path() / "run").string());
    const fs::path old = ours / (std::string(kGuid) + "-Abc123");
    const fs::path fresh = ours / (std::string(kGuid) + "-Def456");
    const fs::path other = ours / "notes";
    for (const fs::path& p : {old, fresh, other}) {
        fs::create_directories(p);
        std::ofstream(p / "plan.vrl") << "x";
    }
    const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(old, twoDaysAgo);
    fs::last_write_time(other, twoDaysAgo);
    {
        cVPlnApp app(nullptr);
        ASSERT_TRUE(app.UApp_Init(nullptr));
        cVPlnApp::UApp_Dispose_UpdateChecker();
    }
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(fresh / "plan.vrl"));
    EXPECT_TRUE(fs::exists(other / "plan.vrl"));
}

}  // namespace mailtest
