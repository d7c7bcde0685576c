/*
 * Drives the calendar dialogs from end to end, with a headless backend in the place of the user
 * and a local HTTP server in the place of the web server. A test that opens a dialog first queues
 * the user's steps with mBackend.Then, because the Show call returns when the dialog has closed;
 * the steps run in order during that call. The outcome is then read from the requests the server
 * recorded, the alerts in mPrompts and the document's publish log. The fixture resets the global
 * hosts, the windows and the cached login, so its tests do not affect one another.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../ExchangeTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/publish/cPublishLog.h"
#include "exchange/ical/ciCalendarImportExport.h"
#include "exchange/publish/CURLWrapper.h"
#include "exchange/publish/IEnterPasswordHost.h"
#include "exchange/publish/ciCalendarPublish.h"
#include "exchange/publish/ciCalendarPublishLog.h"
#include "exchange/publish/ciCalendarPublishNotice.h"
#include "exchange/publish/ciCalendarUnPublish.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/DesktopServices.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "ui/control/cControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

using exchangetest::NewDocument;
using testsupport::LocalHttpServer;

namespace {

std::string PublishTestUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

std::string PublishTestUtf8(const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return PublishTestUtf8(s);
}

std::string PublishTestText(VADIZ::cDialogWindow* window, ULong id) {
    std::wstring text;
    if (VADIZ::cPane* pane = window ? window->FindPaneByID(id) : nullptr) pane->GetDescriptor(text);
    cStr s;
    s.Str_Cpy(text);
    return PublishTestUtf8(s);
}

// Types into an edit text of the dialog as the user would: the text, then the change message.
void PublishTestType(VADIZ::cDialogWindow* window, ULong id, const std::string& text) {
    auto* field = dynamic_cast<VADIZ::cEditText*>(window->FindPaneByID(id));
    ASSERT_NE(field, nullptr) << id;
    cStr s;
    s.Str_Cpy(text);
    std::wstring wide;
    s.Str_Get(wide);
    field->SetDescriptor(wide);
    // Sent after the text is in place, so that a handler reading the field finds the new text.
    window->HandleEvent(field, VADIZ::kMsgEditTextModified, id, nullptr);
}

void PublishTestPress(VADIZ::cDialogWindow* window, ULong id) {
    ASSERT_NE(window, nullptr);
    VADIZ::cPane* button = window->FindPaneByID(id);
    ASSERT_NE(button, nullptr) << id;
    window->HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
}

// Stands in for the password prompt. It notes the file names it was asked about, in the order of
// the calls, and takes its answers from the front of a queue; once that is empty it agrees, so a
// test without scripted answers has its passwords accepted.
class PublishTestPasswords : public IEnterPasswordHost {
public:
    std::vector<std::string> asked;
    std::deque<bool> answers;
    bool EnterPassword(const cPublishLog::PublishLogEntry& entry, std::wstring& password) override {
        asked.push_back(PublishTestUtf8(entry.mFileName));
        password = L"pw";
        if (answers.empty()) return true;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }
};

// Notes the type and path of a file to be opened and returns the answer the test has chosen, so
// that no program is started.
class PublishTestDesktop : public plat::IDesktopServices {
public:
    std::vector<std::pair<std::string, std::string>> opened;
    OpenResult answer = kOpened;
    OpenResult OpenWithDefaultApplication(const std::string& type, const std::string& path) override {
        opened.emplace_back(type, path);
        return answer;
    }
    bool ReadAddressBook(std::vector<plat::PersonRecord>&, std::string&) override { return false; }
    bool ReadVCardFile(const std::string&, std::vector<plat::PersonRecord>&) override { return false; }
    std::string PhotoFolder() override { return std::string(); }
};

class PublishTest : public testing::Test {
protected:
    void SetUp() override {
        plat::ResetEventLoop();
        plat::SetBackend(&mBackend);
        mBackend.SetStarvedHandler([](const std::string& what) { ADD_FAILURE() << what; });
        VADIZ::RegisterUIElements();
        InstallPlatformHosts();
        // Run-time files go below the test's own directory, where the last test looks for the
        // exported calendar.
        mEnv.Set("XDG_RUNTIME_DIR", mDir.str());
        // Nothing a click opens may start a program.
        mEnv.Set("PATH", mDir.str());
        // These members are static and outlast a dialog, so without this reset a user name typed
        // in one test would fill the field in the next.
        ciCalendarPublish::mCachedLogin.clear();
        ciCalendarPublish::mCachedServer = ciCalendarPublish::kWebServer;
    }
    // The password and desktop objects are locals of the test body and are gone by now, so the
    // hosts must let go of them. The backend is cleared last, after the windows have been disposed
    // of; it is a member of the fixture and ends soon after this.
    void TearDown() override {
        EnterPasswordHost_Set(nullptr);
        plat::DesktopServices_Set(nullptr);
        UninstallPlatformHosts();
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
    }
    // Publishes the document through the dialog: the name, the server, the user and the
    // password typed, then OK; the notice, when one comes, is closed.
    void Publish(NewDocument& d, const std::string& name, const std::string& server, const std::string& user,
                 const std::string& password) {
        mBackend.Then([=] {
            VADIZ::cDialogWindow* w = ciCalendarPublish::Shown()->Window();
            PublishTestType(w, ciCalendarPublish::kFileName, name);
            PublishTestType(w, ciCalendarPublish::kServerURL, server);
            PublishTestType(w, ciCalendarPublish::kLogin, user);
            PublishTestType(w, ciCalendarPublish::kPassword, password);
            PublishTestPress(w, VADIZ::cDialogWindow::kOkButton);
        });
        // This step copes with a missing notice; the two texts then keep what an earlier call left
        // in them. They are read before EndDialog, while the notice is still there.
        mBackend.Then([this] {
            if (ciCalendarPublishNotice* notice = ciCalendarPublishNotice::Shown()) {
                mNoticeText = PublishTestText(notice->Window(), ciCalendarPublishNotice::kText);
                mWebcal = PublishTestUtf8(notice->WebcalURL());
                notice->Window()->EndDialog();
            }
        });
        ciCalendarPublish::Show(d.doc(), 1);
    }
    // Makes a log entry without an upload. User and moment are fixed, minute 600 being 10:00, so
    // that entries differ in name and address alone.
    static cPublishLog::PublishLogEntry Entry(const std::string& name, const std::string& url) {
        cPublishLog::PublishLogEntry e;
        e.mService = cPublishLog::kPublishWebServer;
        e.mFileName.Str_Cpy(name);
        e.mURL.Str_Cpy(url);
        e.mLogin.Str_Cpy(std::string("ann"));
        e.mMoment = rMoment(16000, 600);
        return e;
    }

    testsupport::TempDir mDir{"vantrel-publish"};
    testsupport::EnvScope mEnv;
    plat::HeadlessBackend mBackend;
    ScriptedPrompts mPrompts;
    LocalHttpServer mServer;
    std::string mNoticeText, mWebcal;
};

}  // namespace

TEST(CalendarPublishing, AddressesAreMadeAndChecked) {
    struct {
        const wchar_t* server;
        const char* expected;
    } made[] = {
        {L"host/cal", "https://host/cal/Plan.ics"},
        {L"https://host/cal/", "https://host/cal/Plan.ics"},
        {L"http://127.0.0.1:8080", "http://127.0.0.1:8080/Plan.ics"},
    };
    for (const auto& c : made)
        EXPECT_EQ(PublishTestUtf8(ciCalendarPublish::PublishAddress(c.server, L"Plan.ics")), c.expected);
    struct {
        const char* url;
        bool allowed;
    } checked[] = {
        {"https://host/cal/Plan.ics", true}, {"http://127.0.0.1:9/x.ics", true},
        {"http://example.org/", false},      {"https://u:p@host/cal/", false},
        {"https://u@host/cal/", false},      {"file:///tmp/x.ics", false},
        {"ftp://host/x.ics", false},         {"", false},
    };
    for (const auto& c : checked) EXPECT_EQ(CURLWrapper::IsAllowedAddress(c.url), c.allowed) << c.url;
    // Refused before any request.
    EXPECT_EQ(CURLWrapper::httpDELETE("http://example.org/x.ics", "", ""), CURLWrapper::kRefusedAddress);
}

// The name can be followed from the dialog to the log: in "Q1: a/b" the colon and the slash become
// underscores and .ics is added. The log keeps the space as typed, while the request line and the
// webcal address carry it as %20.
TEST_F(PublishTest, APublishedCalendarIsUploadedAnnouncedAndLogged) {
    NewDocument d;
    mServer.Answer(201, "");
    Publish(d, "Q1: a/b", mServer.URL("/cal"), "ann", "s3cret");
    const auto requests = mServer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line, "PUT /cal/Q1_%20a_b.ics HTTP/1.1");
    // "ann:s3cret" in base 64, in the header only.
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic YW5uOnMzY3JldA==");
    EXPECT_EQ(requests[0].body.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    cPublishLog* log = d.doc()->getPublishLog();
    ASSERT_EQ(log->GetPublishLogEntryCount(), 1u);
    const cPublishLog::PublishLogEntry& e = log->GetPublishLogEntryAtIndex(0);
    EXPECT_EQ(PublishTestUtf8(e.mFileName), "Q1_ a_b.ics");
    EXPECT_EQ(PublishTestUtf8(e.mURL), mServer.URL("/cal/Q1_ a_b.ics"));
    EXPECT_EQ(PublishTestUtf8(e.mLogin), "ann");
    EXPECT_TRUE(d.doc()->DB_Mod());
    EXPECT_NE(mNoticeText.find("Q1_ a_b.ics"), std::string::npos) << mNoticeText;
    EXPECT_EQ(mWebcal, "webcal://127.0.0.1:" + std::to_string(mServer.Port()) + "/cal/Q1_%20a_b.ics");
    // Nothing of the password is kept.
    const std::string stored = PublishTestUtf8(e.mURL) + PublishTestUtf8(e.mLogin);
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
}

// An upload counts when the server answers 201 or 204; then there is a log entry and no alert.
// Otherwise the log stays empty and one box ends with a code: the HTTP status or, when no
// connection was made, libcurl's error for that, which is 7.
TEST_F(PublishTest, OnlyAnAcceptedUploadIsLogged) {
    const struct {
        const char* name;
        int status;  // 0: nothing listens
        bool logged;
        const char* code;
    } cases[] = {
        {"created", 201, true, nullptr},
        {"no content", 204, true, nullptr},
        {"refused", 401, false, "[401]"},
        {"no server", 0, false, "[7]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case starts with an empty log, so the count below is 0 or 1.
        NewDocument d;
        mPrompts.shown.clear();
        std::string server = mServer.URL("/cal");
        if (c.status)
            mServer.Answer(c.status, "");
        else
            server = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/cal";
        // The password is typed without a user name; the loop at the end checks that no
        // Authorization header was sent for it.
        Publish(d, "Plan", server, "", "typed but unused");
        EXPECT_EQ(d.doc()->getPublishLog()->GetPublishLogEntryCount(), c.logged ? 1u : 0u);
        if (c.code) {
            ASSERT_EQ(mPrompts.shown.size(), 1u);
            const std::string& box = mPrompts.shown[0];
            EXPECT_EQ(box.substr(box.size() - std::string(c.code).size()), c.code) << box;
        } else {
            EXPECT_TRUE(mPrompts.shown.empty());
        }
    }
    // No user name: no authentication at all.
    for (const auto& r : mServer.Requests()) EXPECT_EQ(r.Header("Authorization"), "") << r.line;
}

// OK with bad input must show one alert and leave the dialog open. An empty name gives alert 145
// and an address that is not allowed gives 255, both from collection 801.
TEST_F(PublishTest, BadNamesAndAddressesKeepTheDialogOpen) {
    NewDocument d;
    const struct {
        const char* name;
        const char* server;
        Long alert;
    } cases[] = {
        {"", "https://host/cal", 145},
        {"Plan", "http://example.org/", 255},
        {"Plan", "https://ann:pw@host/cal", 255},
        {"Plan", "file:///tmp", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        mPrompts.shown.clear();
        bool stillOpen = false;
        mBackend.Then([&] {
            VADIZ::cDialogWindow* w = ciCalendarPublish::Shown()->Window();
            PublishTestType(w, ciCalendarPublish::kFileName, c.name);
            PublishTestType(w, ciCalendarPublish::kServerURL, c.server);
            PublishTestPress(w, VADIZ::cDialogWindow::kOkButton);
        });
        // Runs after OK has been handled. A dialog that had accepted its input would be gone by
        // now; this one is still shown and has to be closed here for Show to return.
        mBackend.Then([&] {
            stillOpen = ciCalendarPublish::Shown() != nullptr;
            ciCalendarPublish::Shown()->Window()->EndDialog();
        });
        ciCalendarPublish::Show(d.doc(), 1);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(mPrompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, c.alert}}));
    }
    EXPECT_TRUE(mServer.Requests().empty());
}

// The user name comes from the static cache and survives the dialog. The password does not, and
// neither does the address typed the first time: the field starts again with the bare scheme.
TEST_F(PublishTest, TheDialogReopensWithTheLastUserName) {
    NewDocument d;
    mServer.Answer(201, "");
    Publish(d, "Plan", mServer.URL("/cal"), "ann", "pw");
    // Starting values that differ from the expected ones, so a step that did not run cannot pass
    // for an empty password.
    std::string login = "<none>", password = "<none>", server = "<none>";
    mBackend.Then([&] {
        VADIZ::cDialogWindow* w = ciCalendarPublish::Shown()->Window();
        login = PublishTestText(w, ciCalendarPublish::kLogin);
        password = PublishTestText(w, ciCalendarPublish::kPassword);
        server = PublishTestText(w, ciCalendarPublish::kServerURL);
        PublishTestPress(w, VADIZ::cDialogWindow::kCancelButton);
    });
    ciCalendarPublish::Show(d.doc(), 1);
    EXPECT_EQ(login, "ann");
    EXPECT_EQ(password, "");
    EXPECT_EQ(server, "https://");
}

// Three entries are logged, the first and the third are picked, and the middle one must be left.
// The steps pick and press in the log dialog, confirm in the one it opens, and then close the log.
TEST_F(PublishTest, UnpublishingRemovesWhatTheServerRemoved) {
    PublishTestPasswords passwords;
    EnterPasswordHost_Set(&passwords);
    NewDocument d;
    cPublishLog* log = d.doc()->getPublishLog();
    for (const char* name : {"A.ics", "B.ics", "C.ics"})
        log->InsertPublishLogEntryAtIndex(Entry(name, mServer.URL(std::string("/cal/") + name)),
                                          log->GetPublishLogEntryCount());
    mServer.Answer(204, "");
    std::string question;
    mBackend.Then([] {
        ciCalendarPublishLog* dialog = ciCalendarPublishLog::Shown();
        auto* list =
            dynamic_cast<VADIZ::cListView*>(dialog->Window()->FindPaneByID(ciCalendarPublishLog::kList));
        ASSERT_NE(list, nullptr);
        // List rows count from 1 while the log counts from 0: rows 1 and 3 are the entries 0 and
        // 2. The second call adds to the selection made by the first.
        list->SetItemSelection(1, 1, true, false);
        list->AddItemSelection(3, 1, false);
        PublishTestPress(dialog->Window(), ciCalendarPublishLog::kFirstButton);
    });
    mBackend.Then([&] {
        ciCalendarUnPublish* confirm = ciCalendarUnPublish::Shown();
        ASSERT_NE(confirm, nullptr);
        question = PublishTestText(confirm->Window(), ciCalendarUnPublish::kNames);
        PublishTestPress(confirm->Window(), VADIZ::cDialogWindow::kOkButton);
    });
    mBackend.Then([] { ciCalendarPublishLog::Shown()->Window()->EndDialog(); });
    ciCalendarPublishLog::Show(*d.doc(), ciCalendarPublishLog::kUnpublishMode);

    EXPECT_NE(question.find("A.ics, C.ics"), std::string::npos) << question;
    // The entries are worked off from the last to the first. Taking out C at index 2 leaves A at
    // index 0, while the other way round C would have slid to index 1 before its turn.
    EXPECT_EQ(passwords.asked, (std::vector<std::string>{"C.ics", "A.ics"}));
    const auto requests = mServer.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].line, "DELETE /cal/C.ics HTTP/1.1");
    EXPECT_EQ(requests[1].line, "DELETE /cal/A.ics HTTP/1.1");
    ASSERT_EQ(log->GetPublishLogEntryCount(), 1u);
    EXPECT_EQ(PublishTestUtf8(log->GetPublishLogEntryAtIndex(0).mFileName), "B.ics");
    EXPECT_TRUE(d.doc()->DB_Mod());
}

// An entry goes when the server removed the file, and also on 404 or 410, since there is then
// nothing left to remove. A 403 keeps it and shows an alert. A cancelled password keeps it too,
// but sends no request and shows nothing.
TEST_F(PublishTest, AnEntryStaysUnlessTheServerRemovedIt) {
    PublishTestPasswords passwords;
    EnterPasswordHost_Set(&passwords);
    const struct {
        const char* name;
        int status;
        bool cancelPassword;
        bool removed;
        size_t requests;
    } cases[] = {
        {"removed", 200, false, true, 1},
        {"already gone", 404, false, true, 1},
        {"gone", 410, false, true, 1},
        {"refused", 403, false, false, 1},
        {"password cancelled", 200, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewDocument d;
        // The server keeps its requests over the cases, so the difference is what counts for one
        // of them.
        const size_t before = mServer.Requests().size();
        mServer.Answer(c.status, "");
        passwords.answers = {!c.cancelPassword};
        d.doc()->getPublishLog()->InsertPublishLogEntryAtIndex(Entry("P.ics", mServer.URL("/P.ics")), 0);
        mPrompts.shown.clear();
        bool shown = false;
        mBackend.Then([] {
            PublishTestPress(ciCalendarPublishLog::Shown()->Window(), ciCalendarPublishLog::kSecondButton);
        });
        mBackend.Then([&] {
            // Noted first and then tested, so a missing confirmation shows up as a failed check
            // below and not as a null pointer.
            shown = ciCalendarUnPublish::Shown() != nullptr;
            if (shown)
                PublishTestPress(ciCalendarUnPublish::Shown()->Window(), VADIZ::cDialogWindow::kOkButton);
        });
        mBackend.Then([] { ciCalendarPublishLog::Shown()->Window()->EndDialog(); });
        ciCalendarPublishLog::Show(*d.doc(), ciCalendarPublishLog::kUnpublishMode);
        EXPECT_TRUE(shown);
        EXPECT_EQ(mServer.Requests().size() - before, c.requests);
        EXPECT_EQ(d.doc()->getPublishLog()->GetPublishLogEntryCount(), c.removed ? 0u : 1u);
        EXPECT_EQ(mPrompts.shown.size(), c.status == 403 ? 1u : 0u);
    }
}

// Name, address, user and moment are parted by tabs, and the last line ends with a newline too.
// The expected moment comes from DateTimeString itself, so the test does not depend on how dates
// are displayed.
TEST_F(PublishTest, TheLogIsExportedOneLineAnEntry) {
    cPublishLog log;
    log.InsertPublishLogEntryAtIndex(Entry("A.ics", "https://h/A.ics"), 0);
    log.InsertPublishLogEntryAtIndex(Entry("Bé.ics", "https://h/Bé.ics"), 1);
    const std::string text = ciCalendarPublishLog::LogText(log);
    std::wstring when;
    ciCalendarPublishLog::DateTimeString(rMoment(16000, 600), when);
    const std::string moment = PublishTestUtf8(when);
    EXPECT_EQ(text,
              "A.ics\thttps://h/A.ics\tann\t" + moment + "\nBé.ics\thttps://h/Bé.ics\tann\t" + moment + "\n");
    EXPECT_EQ(ciCalendarPublishLog::LogText(cPublishLog()), "");
}

// The proposed file name is the document's with its ending exchanged: Plan.vrl gives Plan.ics. In
// the second round the desktop reports that it has no program for the file: the file is still
// written and Show still returns the calendar choice, but alert 256 comes up.
TEST_F(PublishTest, TheCalendarChoiceOpensTheExportInTheCalendarProgram) {
    PublishTestDesktop desktop;
    plat::DesktopServices_Set(&desktop);
    NewDocument d;
    cStr name("Plan.vrl");
    d.doc()->DB_FilePkg()->FilePkg_FileInfo()->FileInfo_Set_Name(&name, true);
    EXPECT_EQ(PublishTestUtf8(ciCalendarImportExport::ProposedName(*d.doc())), "Plan.ics");
    for (auto answer : {plat::IDesktopServices::kOpened, plat::IDesktopServices::kNoApplication}) {
        desktop.opened.clear();
        desktop.answer = answer;
        mPrompts.shown.clear();
        bool thirdHidden = false;
        mBackend.Then([&] {
            VADIZ::cDialogWindow* w = ciCalendarImportExport::Shown()->Window();
            thirdHidden = !w->FindPaneByID(ciCalendarImportExport::kThird)->IsVisible();
            dynamic_cast<VADIZ::cControl*>(w->FindPaneByID(ciCalendarImportExport::kChoices))
                ->SetControlValue(ciCalendarImportExport::kToCalendar);
            // The click message is sent by hand after the new value is set, so the dialog hears of
            // the choice before OK is pressed.
            w->HandleEvent(w->FindPaneByID(ciCalendarImportExport::kChoices), VADIZ::kMsgControlGroupClick,
                           ciCalendarImportExport::kChoices, nullptr);
            PublishTestPress(w, VADIZ::cDialogWindow::kOkButton);
        });
        EXPECT_EQ(ciCalendarImportExport::Show(d.doc(), 10), ciCalendarImportExport::kChoiceCalendar);
        EXPECT_TRUE(thirdHidden);
        ASSERT_EQ(desktop.opened.size(), 1u);
        EXPECT_EQ(desktop.opened[0].first, "text/calendar");
        const std::filesystem::path file = desktop.opened[0].second;
        EXPECT_EQ(file.filename(), "Plan.ics");
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_EQ(file.parent_path().parent_path().parent_path(), mDir.path());
        if (answer == plat::IDesktopServices::kOpened)
            EXPECT_TRUE(mPrompts.shown.empty());
        else
            EXPECT_EQ(mPrompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 256}}));
    }
}
