// The password dialogs on headless documents: a protected document opened through the real file
// package with the entry dialog typed into (right, wrong, wrong capitals, read-only), the
// set-password dialog with its confirmation, and the publication password of unpublishing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cEnterPassword.h"
#include "dialogs/prefs/cPassword.h"
#include "dialogs/prefs/cPasswordVDate.h"
#include "document/cVPlnDB.h"
#include "exchange/publish/IEnterPasswordHost.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "shell/alerts/cShellPromptHost.h"
#include "shell/command/IShellDialogsHost.h"
#include "storage/file/cFileInfo.h"
#include "support/LogCapture.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using VADIZ::cDialogWindow;
using ZOV::RetainPointer;

std::string PwU8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Widens byte by byte, which is right for ASCII text only; the one accented text in these tests is
// written as a wide literal instead.
std::wstring PwWide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Records alerts and boxes, and sends the opening's password prompt on to the shell's host, as
// the program does.
class ShellRoutedPrompts : public ScriptedPrompts {
public:
    // The prompt is noted before it is passed on, so in the shown list it comes ahead of any box
    // that the prompt itself puts up.
    Int PasswordPrompt_Show(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) override {
        shown.push_back(std::string("password wrong=") + (wrongBefore ? "1" : "0"));
        return cShellPromptHost::Shared().PasswordPrompt_Show(readOnly, readOnlyEnabled, wrongBefore, typed);
    }
};

// The tests run the real dialogs: queued steps type and press in the entry or set-password window,
// and the results are read from the document, its package or the password object.
class PasswordDialogs : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        InstallDialogsHosts();
    }
    void TearDown() override {
        mBackend.ClearScript();
        UninstallDialogsHosts();
        while (wDBMgr->ObjPosSrv_Num_Pos() > 0) wDBMgr->DBMgr_Disp_DB(wDBMgr->ObjPosSrv_Get_ID(1));
        // Databases still open were disposed of just above, taking position 1 until none is left,
        // so a test that stopped before its own close leaves no document to the next one.
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    // The package is built for a path whether or not the file exists yet: Protected saves through
    // it, and the opening test loads through it. The caller receives a counted reference.
    static RetainPointer<cVPlnDBFilePkg> PackageOf(const std::string& path) {
        auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
        cStr p;
        p.Str_Cpy(path);
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
        return pkg;
    }
    // The fixture: a new document saved with the password of the kind.
    std::string Protected(const std::string& name, Int kind, const char* text) {
        const std::string path = mDir / name;
        // Only EXPECT is used here, because gtest's fatal assertions need a function that returns
        // void.
        cVPlnDB* doc = BUILD_VPlnDB(false);
        EXPECT_NE(doc, nullptr);
        RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
        // The document is attached to the package first. The password is then set on the package,
        // not on the document, and goes to disk with the save.
        pkg->OFilePkg_Set_Object(doc);
        pkg->VPlnDBFilePkg_PassWord()->PassWord_Set_Kind(kind);
        pkg->VPlnDBFilePkg_PassWord()->PassWord_Set_Text(cStr(text));
        EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
        // Once the document is closed only the file remains, so a later open has to take the
        // password from disk.
        wDBMgr->DBMgr_Close_DB(doc);
        return path;
    }

    // Null when no entry dialog is up, which some tests use to see whether it has closed.
    static cDialogWindow* EntryWindow() {
        cPasswordVDate* d = cPasswordVDate::Shown();
        return d ? d->Window() : nullptr;
    }
    static void Press(cDialogWindow& w, ULong id) {
        VADIZ::cPane* button = w.FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        // The message goes straight to the window without a look at the button's enabled state.
        // That lets a case press the disabled read-only button and see that the dialog refuses it.
        w.HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    static void Type(cDialogWindow& w, ULong id, const std::wstring& text) {
        auto* edit = dynamic_cast<VADIZ::cEditText*>(w.FindPaneByID(id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_TRUE(edit->mPassword) << "a password field";
        // The text is placed in the field directly and the change is then announced to the window,
        // in the order typing would cause.
        edit->RawSetDescriptor(text);
        w.HandleEvent(edit, VADIZ::kMsgEditTextModified, id, nullptr);
    }
    static VADIZ::cPushButton* ReadOnlyButton(cDialogWindow& w) {
        return dynamic_cast<VADIZ::cPushButton*>(w.FindPaneByID(cPasswordVDate::kReadOnlyButton));
    }

    // One answer of the entry dialog: the text typed then OK, "<ro>" the read-only button,
    // "<cancel>" Cancel. seen notes the read-only button's state: shown, enabled.
    void Answer(const std::string& answer, std::vector<std::string>* seen = nullptr) {
        // The answer is copied into the step, which runs long after this call has returned. The
        // seen list is held by pointer and must outlive the dialog.
        mBackend.Then([this, answer, seen] {
            cDialogWindow* w = EntryWindow();
            ASSERT_NE(w, nullptr) << "the entry dialog shows";
            VADIZ::cPushButton* ro = ReadOnlyButton(*w);
            ASSERT_NE(ro, nullptr);
            if (seen)
                seen->push_back(std::string(ro->IsVisible() ? "shown" : "hidden") +
                                (ro->IsEnabled() ? " enabled" : " disabled"));
            auto* edit = dynamic_cast<VADIZ::cEditText*>(w->FindPaneByID(cPasswordVDate::kPasswordEdit));
            ASSERT_NE(edit, nullptr);
            std::wstring start;
            edit->RawGetDescriptor(start);
            // This holds for a repeated question too: a wrong text is not kept in the field.
            EXPECT_TRUE(start.empty()) << "the field starts empty";
            if (answer == "<ro>")
                Press(*w, cPasswordVDate::kReadOnlyButton);
            else if (answer == "<cancel>")
                Press(*w, cDialogWindow::kCancelButton);
            else {
                Type(*w, cPasswordVDate::kPasswordEdit, PwWide(answer));
                Press(*w, cDialogWindow::kOkButton);
            }
        });
    }

    // The expected wording is read from the dialog's own layout, so the tests follow a changed
    // text. When the strings cannot be read the result is empty, and the opening test asserts
    // against that first.
    static std::string WrongText() {
        std::unique_ptr<VADIZ::cDialogStrings> s(
            VADIZ::cResourceManager::ReadDialogStrings(cPasswordVDate::kLayout));
        std::wstring w = s ? s->GetString(cPasswordVDate::kWrongPassword) : std::wstring();
        return std::string(w.begin(), w.end());
    }

    testsupport::TempDir mDir{"vantrel-password"};
};

}  // namespace

TEST_F(PasswordDialogs, AProtectedDocumentOpensAfterTheRightPasswordOnly) {
    ASSERT_FALSE(WrongText().empty()) << "the layout's wrong-password text is shipped";
    // A box is recorded as its text between "box " and a closing bar.
    const std::string wrong = "box " + WrongText() + "|";
    // In the second case "secret42" fails, so the package prompts again with wrong=1; the box
    // follows that line because the prompt is recorded first. In the last case a single prompt
    // takes both answers: the refused read-only press leaves the same dialog open for Cancel.
    struct Case {
        const char* name;
        Int kind;
        std::vector<std::string> answers;
        Int want;
        bool readOnly;
        std::vector<std::string> shown;
        std::vector<std::string> button;
    } cases[] = {
        {"right", 0, {"Secret42"}, 0, false, {"password wrong=0"}, {"shown disabled"}},
        {"wrong capitals, then right",
         1,
         {"secret42", "Secret42"},
         0,
         false,
         {"password wrong=0", "password wrong=1", wrong},
         {"shown enabled", "shown enabled"}},
        {"wrong, then cancelled",
         0,
         {"Secret", "<cancel>"},
         cVPlnDBFilePkg::kErr_Cancelled,
         false,
         {"password wrong=0", "password wrong=1", wrong},
         {"shown disabled", "shown disabled"}},
        {"read-only without a password", 1, {"<ro>"}, 0, true, {"password wrong=0"}, {"shown enabled"}},
        {"read-only refused for kind 0",
         0,
         {"<ro>", "<cancel>"},
         cVPlnDBFilePkg::kErr_Cancelled,
         false,
         {"password wrong=0"},
         {"shown disabled", "shown disabled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance of c from the start of the array is its index, which gives each case a file
        // of its own. It works because c is a reference into the array.
        const std::string path =
            Protected(std::string("protected-") + std::to_string(&c - cases) + ".vrl", c.kind, "Secret42");
        ShellRoutedPrompts prompts;
        std::vector<std::string> seen;
        // The answers are queued before the open, since the open call itself runs the dialogs and
        // returns only after them.
        for (const std::string& a : c.answers) Answer(a, &seen);
        testsupport::LogCapture log;
        // release() gives up the holder's reference and leaves a raw pointer for the open call. It
        // is read again further down only when the open succeeded.
        cVPlnDBFilePkg* pkg = PackageOf(path).release();
        cDB* db = nullptr;
        EXPECT_EQ(wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true), c.want);
        // A step still waiting would mean that the dialog was asked fewer times than the case
        // expects.
        EXPECT_EQ(mBackend.PendingSteps(), 0u) << "every answer was taken";
        mBackend.ClearScript();
        EXPECT_EQ(prompts.shown, c.shown);
        EXPECT_EQ(seen, c.button);
        EXPECT_EQ(cPasswordVDate::Shown(), nullptr);
        for (const std::string& line : log.lines()) {
            // Dropping the first letter catches both "Secret" and "secret", so no log line may
            // hold the password in either spelling.
            EXPECT_EQ(line.find("ecret"), std::string::npos) << line;
        }
        if (c.want != 0) {
            // A refused or cancelled open must leave no database behind, and so there is nothing
            // to close.
            EXPECT_EQ(db, nullptr);
            continue;
        }
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(pkg->mReadOnly, c.readOnly);
        wDBMgr->DBMgr_Close_DB(db);
    }
}

TEST_F(PasswordDialogs, TheEntryDialogComparesCaseSensitivelyAndAsksAgain) {
    auto pw = RetainPointer<cPassWord>::Adopt(new cPassWord);
    // No text: answered at once, nothing shown.
    EXPECT_EQ(cPasswordVDate::Show(pw.get(), true), cPasswordVDate::kCorrect);
    // A null password object counts as having no text and is answered as correct.
    EXPECT_EQ(cPasswordVDate::Show(nullptr, true), cPasswordVDate::kCorrect);
    pw->PassWord_Set_Text(cStr("Key9"));
    pw->PassWord_Set_Kind(cPassWord::kKind_ForWriting);
    ScriptedPrompts prompts;
    // The dialog stays open after a wrong text and takes the right one in the same run.
    mBackend.Then([this] {
        cDialogWindow* w = EntryWindow();
        ASSERT_NE(w, nullptr);
        Type(*w, cPasswordVDate::kPasswordEdit, L"KEY9");
        Press(*w, cDialogWindow::kOkButton);
        // The same window pointer shows that the wrong text did not close the dialog and open a
        // second one.
        ASSERT_EQ(EntryWindow(), w) << "still open";
        // The false passed to Show hides the button, even though this password's kind would allow
        // opening read-only.
        EXPECT_FALSE(ReadOnlyButton(*w)->IsVisible()) << "not offered";
        Type(*w, cPasswordVDate::kPasswordEdit, L"Key9");
        Press(*w, cDialogWindow::kOkButton);
    });
    EXPECT_EQ(cPasswordVDate::Show(pw.get(), false), cPasswordVDate::kCorrect);
    // Exactly one box: the wrong capitals gave it, and the right text added none.
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"box " + WrongText() + "|"});
    Answer("<cancel>");
    EXPECT_EQ(cPasswordVDate::Show(pw.get(), true), cPasswordVDate::kCancelled);
    Answer("<ro>");
    // Read-only has an answer of its own, so a caller can tell it from a correct password.
    EXPECT_EQ(cPasswordVDate::Show(pw.get(), true), cPasswordVDate::kOpenReadOnly);
}

namespace {

// What the set-password dialog does in a run: the text typed, the kind chosen (-1 none), the
// button, and the confirmation's answer ("" none expected).
struct PwSetRun {
    std::wstring typed;
    ULong kind;
    ULong button;
    // Besides a text to type, "<cancel>" stands for pressing Cancel in the confirmation.
    std::string confirmation;
};

}  // namespace

TEST_F(PasswordDialogs, SettingAPasswordTakesEffectOnlyOnceConfirmed) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    auto* pkg = dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
    ASSERT_NE(pkg, nullptr);
    cPassWord* pw = pkg->VPlnDBFilePkg_PassWord();
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kSetPassword));
    // The cases run in order on one document and build on each other. The first sets "Plan B" with
    // kind 1, the next five must leave exactly that in place, and the last clears it to an empty
    // text with kind 0.
    struct Case {
        const char* name;
        PwSetRun run;
        std::string text;
        Int kind;
        bool modified;
        std::vector<std::pair<Long, Long>> alerts;
    } cases[] = {
        {"a new password confirmed",
         {L"Plan B", cPassword::kKindForWriting, cDialogWindow::kOkButton, "Plan B"},
         "Plan B",
         1,
         true,
         {}},
        {"confirmation cancelled",
         {L"Other", cPassword::kKindToChange, cDialogWindow::kOkButton, "<cancel>"},
         "Plan B",
         1,
         false,
         {}},
        {"confirmed with other capitals, then cancelled",
         {L"Other", cPassword::kKindToChange, cDialogWindow::kOkButton, "OTHER"},
         "Plan B",
         1,
         false,
         {}},
        {"Cancel",
         {L"Dropped", cPassword::kKindAlways, cDialogWindow::kCancelButton, ""},
         "Plan B",
         1,
         false,
         {}},
        {"a control character",
         {L"bad\x1f", cPassword::kKindAlways, cDialogWindow::kOkButton, ""},
         "Plan B",
         1,
         false,
         {{801, 88}}},
        {"above 127",
         {L"caf\u00e9", cPassword::kKindAlways, cDialogWindow::kOkButton, ""},
         "Plan B",
         1,
         false,
         {{801, 88}}},
        {"the empty password needs no confirmation",
         {L"", cPassword::kKindAlways, cDialogWindow::kOkButton, ""},
         "",
         0,
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is cleared each round, so the value read at the end comes from this case alone.
        doc->DB_Flag_Mod(false, nullptr);
        ScriptedPrompts prompts;
        const std::string before = PwU8(pw->PassWord_Text());
        bool confirmationShown = false;
        // run is copied here and copied again into the inner step, while the other captures are
        // locals of this round that live until the dialog call returns.
        mBackend.Then([&, run = c.run] {
            cPassword* d = cPassword::Shown();
            ASSERT_NE(d, nullptr) << "the set-password dialog shows";
            auto* w = dynamic_cast<cDialogWindow*>(d->mHelperParent);
            ASSERT_NE(w, nullptr);
            Type(*w, cPassword::kPasswordEdit, run.typed);
            auto* group = dynamic_cast<VADIZ::cControlGroup*>(w->FindPaneByID(cPassword::kKindGroup));
            ASSERT_NE(group, nullptr);
            // The group's value is the pane id of the chosen radio button.
            group->SetControlValue(Long(run.kind));
            if (!run.confirmation.empty()) {
                // The confirmation's step has to be queued before OK is pressed, because that
                // press does not return until the confirmation has closed.
                mBackend.Then([&, run] {
                    confirmationShown = true;
                    // Meanwhile the document still holds its previous password: an autosave now
                    // writes nothing unconfirmed.
                    EXPECT_EQ(PwU8(pw->PassWord_Text()), before);
                    cDialogWindow* entry = EntryWindow();
                    ASSERT_NE(entry, nullptr);
                    EXPECT_FALSE(ReadOnlyButton(*entry)->IsVisible());
                    if (run.confirmation == "<cancel>") {
                        Press(*entry, cDialogWindow::kCancelButton);
                        return;
                    }
                    Type(*entry, cPasswordVDate::kPasswordEdit, PwWide(run.confirmation));
                    Press(*entry, cDialogWindow::kOkButton);
                    // Wrong capitals leave the confirmation open; without this Cancel its loop
                    // would go on waiting.
                    if (EntryWindow()) Press(*entry, cDialogWindow::kCancelButton);
                });
            }
            Press(*w, run.button);
            // A refused text keeps the dialog open; Cancel then leaves it.
            if (cPassword::Shown()) Press(*w, cDialogWindow::kCancelButton);
        });
        // The result is true even when the user cancels, so it does not tell whether the password
        // changed; the checks below read that from the password itself.
        EXPECT_TRUE(ShellDialogs().ShowSetPassword(doc));
        mBackend.ClearScript();
        EXPECT_EQ(confirmationShown, !c.run.confirmation.empty());
        EXPECT_EQ(PwU8(pw->PassWord_Text()), c.text);
        EXPECT_EQ(pw->PassWord_Kind(), c.kind);
        // Only a password that was really set marks the document as modified; cancelled and
        // refused texts leave it untouched.
        EXPECT_EQ(doc->DB_Mod(), c.modified);
        EXPECT_EQ(prompts.OkAlerts(), c.alerts);
    }
    wDBMgr->DBMgr_Close_DB(doc);
}

TEST_F(PasswordDialogs, KindZeroNotOfferedShowsKindTwoButKeepsKindZeroUntilConfirmed) {
    auto pw = RetainPointer<cPassWord>::Adopt(new cPassWord);
    // No kind is set, and the password starts as kKind_Always, the kind that the dialog is told
    // not to offer.
    pw->PassWord_Set_Text(cStr("Abc"));
    // Cancel has to come first. OK changes the shared password to kKind_ToChange, after which the
    // check for kKind_Always inside the step would no longer hold.
    for (ULong button : {ULong(cDialogWindow::kCancelButton), ULong(cDialogWindow::kOkButton)}) {
        SCOPED_TRACE(button);
        mBackend.Then([&, button] {
            cPassword* d = cPassword::Shown();
            ASSERT_NE(d, nullptr);
            auto* w = dynamic_cast<cDialogWindow*>(d->mHelperParent);
            auto radio = [&](ULong id) { return dynamic_cast<VADIZ::cRadioButton*>(w->FindPaneByID(id)); };
            EXPECT_FALSE(radio(cPassword::kKindAlways)->IsVisible());
            // 2 is the value of a selected radio button, so the dialog shows a kind that the
            // password does not have yet.
            EXPECT_EQ(radio(cPassword::kKindToChange)->GetControlValue(), 2);
            EXPECT_EQ(pw->PassWord_Kind(), cPassWord::kKind_Always) << "nothing changed before OK";
            if (button == cDialogWindow::kOkButton)
                mBackend.Then([&] {
                    // Nothing was typed in the set-password dialog, yet "Abc" confirms it: its
                    // field starts with the current password, and OK takes that text as the new
                    // one.
                    Type(*EntryWindow(), cPasswordVDate::kPasswordEdit, L"Abc");
                    Press(*EntryWindow(), cDialogWindow::kOkButton);
                });
            Press(*w, button);
        });
        // The last argument is what withdraws the first kind from the choice.
        cPassword::Show(pw.get(), nullptr, false);
        mBackend.ClearScript();
        EXPECT_EQ(pw->PassWord_Kind(),
                  button == cDialogWindow::kOkButton ? cPassWord::kKind_ToChange : cPassWord::kKind_Always);
        EXPECT_EQ(PwU8(pw->PassWord_Text()), "Abc");
    }
}

TEST_F(PasswordDialogs, AKindTwoPasswordIsAskedBeforeItIsChanged) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    cPassWord* pw = dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg())->VPlnDBFilePkg_PassWord();
    pw->PassWord_Set_Text(cStr("Gate"));
    pw->PassWord_Set_Kind(cPassWord::kKind_ToChange);
    Answer("<cancel>");
    // Cancelling the question for the old password gives false, unlike cancelling the set-password
    // dialog itself, which still gives true.
    EXPECT_FALSE(ShellDialogs().ShowSetPassword(doc));
    EXPECT_EQ(mBackend.PendingSteps(), 0u);
    // The right password leads on to the set-password dialog.
    bool opened = false;
    // Two steps for two dialogs in turn: the first answers the entry dialog, the second finds the
    // set-password dialog that follows and cancels it.
    Answer("Gate");
    mBackend.Then([&] {
        opened = cPassword::Shown() != nullptr;
        if (opened)
            Press(*dynamic_cast<cDialogWindow*>(cPassword::Shown()->mHelperParent),
                  cDialogWindow::kCancelButton);
    });
    EXPECT_TRUE(ShellDialogs().ShowSetPassword(doc));
    EXPECT_TRUE(opened);
    EXPECT_EQ(PwU8(pw->PassWord_Text()), "Gate");
    wDBMgr->DBMgr_Close_DB(doc);
}

TEST_F(PasswordDialogs, ThePublicationPasswordNamesTheCalendarAndReturnsTheTextTyped) {
    // The last ^ in the layout text is replaced by the file name, so "A ^ and ^ here" keeps its
    // first mark. With no mark the name is added at the end, and an empty text stays empty.
    struct Mark {
        std::wstring layout, want;
    } marks[] = {
        {L"Remove ^ now", L"Remove work.ics now"},
        {L"A ^ and ^ here", L"A ^ and work.ics here"},
        {L"Remove ", L"Remove work.ics"},
        {L"", L""},
    };
    for (const Mark& m : marks) EXPECT_EQ(cEnterPassword::WithFileName(m.layout, L"work.ics"), m.want);

    cPublishLog::PublishLogEntry entry;
    entry.mService = cPublishLog::kPublishWebServer;
    entry.mFileName = cStr("work.ics");
    entry.mURL = cStr("https://cal.example.org/dav/work.ics");
    entry.mLogin = cStr("pat");
    entry.mMoment = rMoment(40000, 600);
    ASSERT_NE(EnterPasswordHost_Get(), nullptr) << "unpublishing is served";
    for (ULong button : {ULong(cDialogWindow::kOkButton), ULong(cDialogWindow::kCancelButton)}) {
        SCOPED_TRACE(button);
        mBackend.Then([&, button] {
            cEnterPassword* d = cEnterPassword::Shown();
            ASSERT_NE(d, nullptr);
            auto* w = dynamic_cast<cDialogWindow*>(d->mHelperParent);
            std::wstring text;
            w->FindPaneByID(cEnterPassword::kServer)->GetDescriptor(text);
            EXPECT_EQ(text, L"https://cal.example.org/dav/work.ics");
            w->FindPaneByID(cEnterPassword::kLogin)->GetDescriptor(text);
            EXPECT_EQ(text, L"pat");
            w->FindPaneByID(cEnterPassword::kFileName)->GetDescriptor(text);
            // The name must be in and the mark gone, which together show that the shipped text
            // went through the replacement.
            EXPECT_NE(text.find(L"work.ics"), std::wstring::npos);
            EXPECT_EQ(text.find(L'^'), std::wstring::npos);
            w->FindPaneByID(cEnterPassword::kMoment)->GetDescriptor(text);
            EXPECT_NE(text.find(L'-'), std::wstring::npos) << "date, then time";
            Type(*w, cEnterPassword::kPasswordEdit, L"s3cret");
            Press(*w, button);
        });
        // A fresh string each round, so the text checked below was returned by this call.
        std::wstring password;
        const bool go = EnterPasswordHost_Get()->EnterPassword(entry, password);
        EXPECT_EQ(go, button == cDialogWindow::kOkButton) << "Cancel stops the removal";
        // The typed text comes back on Cancel as well, so a caller has to go by the returned bool
        // and not by whether the password is empty.
        EXPECT_EQ(password, L"s3cret");
    }
}
