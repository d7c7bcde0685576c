// The application object's typing and undo hooks reached through the shell's command chain, the
// current date and time pasted into the edited text, the lines of the selected text, and the
// opening of the addresses written in it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ShellTestSupport.h"
#include "TextEditFixture.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/platform/LocaleConventions.h"
#include "core/undo/cCmndTxt.h"
#include "document/cVPlnDB.h"
#include "graphics/geometry/Geometry.h"
#include "shell/command/TextServices.h"
#include "shell/window/cDocumentWindow.h"
#include "support/TempDir.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

using shelltest::TextEditTest;

// A click inside the editor, at the end of its text.
void ClickIn(cTE* editor) {
    // Two units inside the right edge and four below the top. The short texts typed here end well
    // before that, so the caret lands behind the last character and later keys append.
    const Rect r = editor->TE_TERect();
    ASSERT_TRUE(editor->TE_Mouse(ZOV::Point2D(float(r.right - 2), float(r.top + 4)), 1));
}

// Sends one key event per character. The cast to unsigned char keeps a byte above 127 from turning
// into a huge value through sign extension. A refused key ends this helper, but the calling test
// goes on.
void Type(cTE* editor, const std::string& keys) {
    for (char c : keys) ASSERT_TRUE(editor->TE_Char(UInt(static_cast<unsigned char>(c)))) << c;
}

// In each case the script is played, then the current step is run once, and what is left in both
// fields shows where that step began. For "ab|c" the keys a and b share a step, the click closes
// it and c opens a new one, so one undo leaves "ab".
TEST_F(TextEditTest, TypingIsOneStepUntilAClickOrAnotherField) {
    // '|' is a click in the field, 'B' moves the typing to the other field.
    const struct Case {
        const char* script;
        const char* afterUndoA;
        const char* afterUndoB;
    } cases[] = {
        {"abc", "", ""},
        {"ab|c", "ab", ""},
        {"a||bc", "a", ""},
        {"abBc", "ab", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Field B is emptied first and A opened second, so that typing starts in A. B's text is
        // compared in every case, also in those that stay in A.
        Edit(mB, "", 0, 0);
        cTE* a = Edit(mA, "", 0, 0);
        cTE* editing = a;
        // Keys arrive through separate Type calls, so joining them into one step is the work of
        // the hooks and not of the helper.
        for (const char* k = c.script; *k; ++k) {
            if (*k == '|')
                ClickIn(editing);
            else if (*k == 'B')
                editing = Edit(mB, "", 0, 0);
            else
                Type(editing, std::string(1, *k));
        }
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_NE(dynamic_cast<cCmndTypTxt*>(CurCmnd), nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 11);
        // The step belongs to the field typed in last: for "abBc" that is B, and the undo takes c
        // from B while A keeps "ab".
        const Field& owner = editing == a ? mA : mB;
        EXPECT_EQ(CurCmnd->Cmnd_Window(), static_cast<const IUndoWindow*>(&owner.window));
        EXPECT_EQ(CurCmnd->Cmnd_View(), owner.view);
        // Running the current step undoes the typing here, and the two texts below are compared
        // after this single undo.
        DO_CurCmnd();
        EXPECT_EQ(Text(mA.editor), c.afterUndoA);
        EXPECT_EQ(Text(mB.editor), c.afterUndoB);
        // The step is disposed of before the next case, which expects its own typing to make the
        // current one.
        DISP_CurCmnd();
    }
}

TEST_F(TextEditTest, NoTypingStepWithoutAnEditedView) {
    cTE* a = Edit(mA, "", 0, 0);
    // The editor stays active while the edited view is taken away. The key still has to reach the
    // text, but there is no view a step could belong to.
    CurEditUtil = nullptr;
    Type(a, "x");
    EXPECT_EQ(CurCmnd, nullptr);
    EXPECT_EQ(Text(a), "x");
}

// Every part types one key to get a fresh step and then takes away what the step depends on. The
// calls for the other field come first, to show that the owner is compared before the step is
// dropped.
TEST_F(TextEditTest, HidingOrLeavingTheOwnerDropsTheStep) {
    cTE* a = Edit(mA, "", 0, 0);
    Type(a, "a");
    ASSERT_NE(CurCmnd, nullptr);
    App().UApp_Hide_Wnd(&mB.window);
    EXPECT_NE(CurCmnd, nullptr) << "another window was hidden";
    App().UApp_Hide_Wnd(&mA.window);
    EXPECT_EQ(CurCmnd, nullptr);
    // The typing flag has to fall together with the step. The key typed next must again produce a
    // current command.
    EXPECT_FALSE(UndoTypingSet);

    // Leaving a view's selection, through the view: a step that keeps on selection changes stays.
    Type(a, "b");
    ASSERT_NE(CurCmnd, nullptr);
    mB.view->Util_Undo_Sel();
    EXPECT_NE(CurCmnd, nullptr) << "another view";
    // The same call on the owning view is made twice, with the keep mark set and then cleared, so
    // the mark alone decides between the two results.
    CurCmnd->Cmnd_Set_KeepOnSelChange(true);
    mA.view->Util_Undo_Sel();
    EXPECT_NE(CurCmnd, nullptr) << "marked to keep";
    CurCmnd->Cmnd_Set_KeepOnSelChange(false);
    mA.view->Util_Undo_Sel();
    EXPECT_EQ(CurCmnd, nullptr);

    // The libraries' own drop goes through the application object too.
    Type(a, "c");
    ASSERT_NE(CurCmnd, nullptr);
    UApp_Disp_Undo();
    EXPECT_EQ(CurCmnd, nullptr);
}

TEST_F(TextEditTest, ARefusedKeyShowsTheTypingAlertOfTheRefusal) {
    // The last argument limits the field to 2 characters, so "ab" fills it and any further key is
    // refused.
    cTE* a = Edit(mA, "", 0, 0, 2);
    Type(a, "ab");
    // Three refusals in a row must bring a single alert, not three.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(a->TE_Char('c'));
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    EXPECT_NE(AlertText(0).find("at most 2 characters"), std::string::npos) << AlertText(0);
}

TEST_F(TextEditTest, CurrentDateAndTimeReplaceTheSelectionAsOneStep) {
    cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    for (const bool date : {true, false}) {
        SCOPED_TRACE(date ? "date" : "time");
        // Only the "y" is selected, so the pasted text has to land between "x" and "z". One undo
        // must bring back "xyz", which shows that deleting the selection and inserting the text
        // form one step.
        cTE* a = Edit(mA, "xyz", 1, 2);
        cStr now;
        if (date)
            cDateTime::DateTime_Current_DateStr(&now, 3, 1);
        else
            cDateTime::DateTime_Current_TimeStr(&now, NilI);
        ASSERT_FALSE(now.Str_Empty());
        Execute(date ? CommandID("InCD") : CommandID("InCT"));
        EXPECT_EQ(Text(a), "x" + shelltest::Utf8(now) + "z");
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 8);
        EXPECT_EQ(CurCmnd->Cmnd_Window(), static_cast<const IUndoWindow*>(&mA.window));
        DO_CurCmnd();
        EXPECT_EQ(Text(a), "xyz");
        DISP_CurCmnd();
    }
    // Without an edited view nothing is pasted and no step is made.
    cTE* a = Edit(mA, "xyz", 1, 2);
    // The editor and its selection are still there. Without the edited view the paste has to leave
    // the text alone as well, unlike a typed key, which goes in without a step.
    CurEditUtil = nullptr;
    App().UApp_Paste_CurDate();
    EXPECT_EQ(Text(a), "xyz");
    EXPECT_EQ(CurCmnd, nullptr);
}

TEST_F(TextEditTest, LinesOfTheSelectionEndAtAnyLineBreak) {
    const struct Case {
        const char* text;
        // Offsets into the text with the end exclusive: in "xx one\rtwo yy" the range 3 to 10
        // covers "one", the break and "two". A break at the very end adds no empty line, while two
        // breaks in a row give one between them.
        Int start, end;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\rb\nc\r\nd", 0, 9, {"a", "b", "c", "d"}},
        {"one\rtwo\rthree\r", 0, 14, {"one", "two", "three"}},
        {"one\r\n", 0, 5, {"one"}},
        {"xx one\rtwo yy", 3, 10, {"one", "two"}},
        {"a\r\rb", 0, 4, {"a", "", "b"}},
        {"abc", 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        Edit(mA, c.text, c.start, c.end);
        std::vector<std::string> lines;
        // The position carries the progress from call to call. It has to start at 0 and be handed
        // back unchanged for the next line.
        Long position = 0;
        for (cStr line; CurTE_Text_Valid_URL(&line, &position) && lines.size() < 10;)
            lines.push_back(shelltest::Utf8(line));
        EXPECT_EQ(lines, c.lines);
        // With no text to fill, the call just answers whether anything is selected. For the case 1
        // to 1 that is false.
        EXPECT_EQ(CurTE_Text_Valid_URL(nullptr, nullptr), c.end > c.start) << "null out text";
        Long zero = 0;
        EXPECT_EQ(CurTE_Text_Valid_URL(nullptr, &zero), c.end > c.start);
    }
    // A caller who wants the text must also supply a position, otherwise the call is refused even
    // though an editor is active.
    cStr line("kept");
    EXPECT_FALSE(CurTE_Text_Valid_URL(&line, nullptr)) << "null position";
    mA.editor->TE_Activate(false);
    ASSERT_EQ(CurTE, nullptr);
    EXPECT_FALSE(CurTE_Text_Valid_URL(nullptr, nullptr)) << "no editor";
}

// A cell editor in a document window's schedule view; addresses open through a stand-in desktop
// opener that records its arguments.
class EditedScheduleTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        // The value is copied at once, because the pointer from getenv may no longer be valid
        // after the setenv below.
        const char* old = std::getenv("PATH");
        mOldPath = old ? old : "";
        const auto opener = mBin.path() / "xdg-open";
        // The script appends its argument count and first argument to a file named after itself
        // plus ".log", which is the path kept in mLog. The temporary stream closes at the end of
        // the statement, so the script is complete before it can be run.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> \"$0.log\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // The test's directory stands first so that its opener is found before an installed one.
        // The system directories stay for the tools that scripts need.
        setenv("PATH", (mBin.str() + ":/usr/bin:/bin").c_str(), 1);
        mLog = opener.string() + ".log";

        cDocumentWindow* window = ShowNewDocument(cDocumentWindow::kViewTypeSchedule);
        ASSERT_NE(window, nullptr);
        mView = window->scheduleReportEditor();
        ASSERT_NE(mView, nullptr);
    }
    // The edited view and the editor go before the base class tears down, since the editor was
    // built on the window's schedule view.
    void TearDown() override {
        CurEditUtil = nullptr;
        DISP_Obj(mEditor);
        setenv("PATH", mOldPath.c_str(), 1);
        DocumentWindowShellTest::TearDown();
    }
    void EditLines(const std::string& text) {
        const cStr s(text.c_str());
        rTInfo attrs;
        attrs.size = 12;
        rEInfo metrics;
        metrics.lineHeight = 12;
        metrics.lineBreaks = 2;
        metrics.maxChars = 2000;
        // The selection runs from 0 to the text's length, so a command on the selected lines sees
        // all of them and a paste replaces everything. Call this once per test: mEditor holds a
        // single editor, and TearDown disposes of that one.
        mEditor = new cTE(mView->asyncTextLayoutManager(), mView, attrs, metrics, Rect{10, 10, 24, 110},
                          Rect{0, 0, 200, 300}, &s, 0, Int(s.Str_Length()));
        mEditor->TE_Activate(true);
        CurEditUtil = mView;
    }
    // The lines the opener wrote: its argument count and first argument; waits for count lines.
    std::vector<std::string> Opened(size_t count) { return shelltest::WaitForLines(mLog, count); }

    testsupport::TempDir mBin{"vantrel-opener"};
    testsupport::TempDir mFiles{"vantrel-targets"};
    std::string mOldPath, mLog;
    cSchedSRE* mView = nullptr;
    cTE* mEditor = nullptr;
};

TEST_F(EditedScheduleTest, WebMailAndCalendarOpenAtOnceOthersOnlyWhenTheUserSaysYes) {
    const std::string notes = mFiles.str() + "/notes.txt";
    std::ofstream(notes) << "n";
    const std::string program = mFiles.str() + "/run.sh";
    // If this script were run it would leave "run.sh.ran" beside itself. The last check of the
    // test looks for that file.
    std::ofstream(program) << "#!/bin/sh\ntouch \"$0.ran\"\n";
    chmod(program.c_str(), 0755);
    const std::string launcher = mFiles.str() + "/start.desktop";
    std::ofstream(launcher) << "[Desktop Entry]\n";
    // The answer given to the alert the address brings (-1: none comes) and a text it shows.
    const struct Case {
        std::string address;
        // Answer 0 lets the address open and 1 declines it. For "-rf" the 0 just closes the
        // message that it could not be opened.
        Int answer;
        std::string alert;
        std::string opened;  // empty: not opened
    } cases[] = {
        {"http://example.com/a?b=1&c=2", -1, "", "http://example.com/a?b=1&c=2"},
        {"https://example.com", -1, "", "https://example.com"},
        {"mailto:me@example.com", -1, "", "mailto:me@example.com"},
        {"webcal://example.com/team.ics", -1, "", "webcal://example.com/team.ics"},
        {"  www.example.com ", -1, "", "http://www.example.com"},
        {notes, 0, notes, notes},
        {"file://" + notes, 1, notes, ""},
        {"ftp://example.com/f", 0, "ftp://example.com/f", "ftp://example.com/f"},
        {"ssh://example.com", 1, "ssh://example.com", ""},
        {program, -1, "", ""},
        {"file://" + launcher, -1, "", ""},
        {"-rf", 0, "could not be opened", ""},
    };
    std::string text;
    std::vector<std::string> asked, opened;
    // All addresses go into one text, and the answers are queued in the same order, so alerts and
    // lines must keep step. The table gives 12 lines, 5 alerts and 7 openings.
    for (const Case& c : cases) {
        text += c.address + "\r";
        if (c.answer >= 0) {
            mBackend.AnswerAlert(c.answer);
            asked.push_back(c.alert);
        }
        // The leading "1" is the argument count the script wrote: an address with "?" and "&" has
        // to arrive whole, as a single argument.
        if (!c.opened.empty()) opened.push_back("1|" + c.opened);
    }
    EditLines(text);
    ASSERT_TRUE(CurTE_Text_Open_URL());
    // Each opener runs on its own, so they may finish in any order.
    std::vector<std::string> got = Opened(opened.size());
    std::sort(got.begin(), got.end());
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(got, opened);
    ASSERT_EQ(mBackend.Alerts().size(), asked.size());
    for (size_t i = 0; i < asked.size(); ++i)
        EXPECT_NE(AlertText(i).find(asked[i]), std::string::npos) << "question " << i << ": " << AlertText(i);
    EXPECT_FALSE(std::filesystem::exists(program + ".ran"));
}

TEST_F(EditedScheduleTest, NothingIsOpenedWithoutAnEditedSchedule) {
    EditLines("http://example.com\r");
    // The editor still holds a web address that would open at once. The missing edited view alone
    // must stop it, without an alert.
    CurEditUtil = nullptr;
    EXPECT_FALSE(CurTE_Text_Open_URL());
    EXPECT_TRUE(mBackend.Alerts().empty());
    EXPECT_FALSE(std::filesystem::exists(mLog));
}

TEST_F(EditedScheduleTest, TheDateGoesOnlyIntoACellTheScheduleLetsBeEdited) {
    cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    cStr today;
    cDateTime::DateTime_Current_DateStr(&today, 3, 1);
    EditLines("keep");
    // A cell selection without a cell the schedule can name is refused.
    const Int before = mView->SRE_Sel_Type();
    // The type is changed while no cell is selected, so the schedule has none to name. The old
    // type is put back below and the same call then succeeds.
    mView->SRE_Set_Sel_Type(7);
    App().UApp_Paste_CurDate();
    cStr text;
    mEditor->TE_Cpy_String(text);
    EXPECT_EQ(shelltest::Utf8(text), "keep");
    EXPECT_EQ(CurCmnd, nullptr);
    mView->SRE_Set_Sel_Type(before);
    App().UApp_Paste_CurDate();
    mEditor->TE_Cpy_String(text);
    // EditLines selected all of "keep", so the date replaces the whole text.
    EXPECT_EQ(shelltest::Utf8(text), shelltest::Utf8(today));
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_Window(),
              static_cast<const IUndoWindow*>(cDocumentWindow::frontDocumentWindow(false)));
}

// The command commits the pending edit of the front view and then asks the shell's dialog seam
// (here its logged stand-in); it does nothing without a front schedule or preview.
TEST_F(EditedScheduleTest, TextAttributesCommitThePendingEditOfTheFrontView) {
    EditLines("keep");
    // The capture is set up before the command, as the message checked below is logged while the
    // command runs.
    cBugCapture log;
    SHOW_TEXT_ATTR();
    EXPECT_TRUE(log.contains("answered as cancelled: text attributes"));
}

TEST_F(TextEditTest, TextAttributesNeedAFrontScheduleOrPreview) {
    // There is an edited text here but no front schedule view, so the command must stop before it
    // reaches the dialog.
    Edit(mA, "keep", 0, 4);
    cBugCapture log;
    SHOW_TEXT_ATTR();
    EXPECT_FALSE(log.contains("text attributes"));
}

}  // namespace
