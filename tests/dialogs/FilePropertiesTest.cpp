// The document properties dialog on a headless document: its two pages, the copy that only OK
// writes back, the Contents text by type, the duration and due date of the Summary page, and the
// shell's save paths that show it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cFileProperties.h"
#include "dialogs/prefs/cFilePropertiesTabs.h"
#include "document/IDocumentCloseHost.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "package/settings/cAutoSave.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/file/CloseDocuments.h"
#include "shell/file/SaveDocuments.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cClock.h"
#include "ui/control/cEditText.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using VADIZ::cDialogWindow;

// Fetches a text from the same string table the dialog uses, so the expectations follow the
// resources and do not repeat their wording.
std::wstring FpText(Long index) {
    std::wstring out;
    cStr(cFileProperties::kPropertyTexts, index, cStr::kXMLStrings).Str_Get(out);
    return out;
}

// Converts to UTF-8, so that a failed comparison prints readable text.
std::string FpNarrow(const std::wstring& w) {
    std::string out;
    cStr s;
    s.Str_Cpy(w);
    s.Str_Get_UTF8string(out);
    return out;
}

// Gives each test a fresh headless document. Run drives the real dialog, while the tests that only
// need computed texts build a cFileProperties on the document and never show it.
class FileProperties : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Control classes and the view factory are registered before any layout is read, since
        // reading a dialog creates its controls.
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        InstallDialogsHosts();
        doc = BUILD_VPlnDB(false);
        ASSERT_NE(doc, nullptr);
        wDBMgr->DBMgr_Set_CurDB(doc);
    }
    void TearDown() override {
        // A step that never ran refers to locals of a finished test, so it is dropped first.
        mBackend.ClearScript();
        UninstallDialogsHosts();
        // TearDown also runs after a failed assertion in SetUp, when there may be no document to
        // close.
        if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    // The dialog shown with the steps, then the button; true when it showed.
    bool Run(const std::function<void(cFileProperties&, cDialogWindow&)>& step, ULong button,
             const std::function<void()>& show = {}) {
        bool shown = false;
        // Queued before the dialog opens, because showing it returns only after a button has
        // closed it. The flag is set before the steps, so it says that the dialog appeared,
        // whatever the steps find.
        mBackend.Then([&, step, button] {
            cFileProperties* f = cFileProperties::Shown();
            ASSERT_NE(f, nullptr) << "the dialog shows";
            shown = true;
            step(*f, *f->Window());
            VADIZ::cPane* b = f->Window()->FindPaneByID(button);
            ASSERT_NE(b, nullptr);
            f->Window()->HandleEvent(b, VADIZ::kMsgPushButtonClick, button, nullptr);
        });
        // An empty function means the plain way in; other callers pass the command or save path
        // they want to test.
        if (show)
            show();
        else
            cFileProperties::Show(doc);
        // If no dialog appeared, the step is still waiting and must not fire in a later one.
        mBackend.ClearScript();
        EXPECT_EQ(cFileProperties::Shown(), nullptr);
        return shown;
    }
    static void Type(cDialogWindow& w, ULong id, const std::wstring& text) {
        VADIZ::cPane* edit = w.FindPaneByID(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetDescriptor(text);
        // Leaving the field reports the change up through its page.
        edit->HandleEvent(edit, VADIZ::kMsgLoseFocus, id, nullptr);
    }
    // Reads the document's own properties and not the dialog's copy, so it shows what was really
    // written back.
    std::wstring Title() const { return doc->getDocProperties()->DocProperties_Text(cDocProperties::kTitle); }

    cVPlnDB* doc = nullptr;
    ScriptedPrompts prompts;
};

}  // namespace

TEST_F(FileProperties, ShowsOnlySummaryAndContentsAndWritesBackOnOkOnly) {
    doc->getDocProperties()->DocProperties_Set_Text(cDocProperties::kTitle, L"Office move");
    // Cleared after the title is set, so a modified mark found later can only come from the
    // dialog.
    doc->DB_Flag_Mod(false, nullptr);
    EXPECT_TRUE(Run(
        [](cFileProperties&, cDialogWindow& w) {
            auto* tab = dynamic_cast<VADIZ::cTab*>(w.FindPaneByID(cFileProperties::kTabControl));
            ASSERT_NE(tab, nullptr);
            // Pages count from 1, and the dialog opens on the first.
            ASSERT_EQ(tab->GetPageCount(), 2);
            EXPECT_EQ(tab->GetPage(1)->GetPaneID(), ULong(cFileProperties::kSummaryPage));
            EXPECT_EQ(tab->GetPage(2)->GetPaneID(), ULong(cFileProperties::kContentsPage));
            EXPECT_EQ(tab->GetControlValue(), 1);
            std::wstring title;
            w.FindPaneByID(cFilePropertiesSummaryTab::kTitle)->GetDescriptor(title);
            EXPECT_EQ(title, L"Office move");
            // This edit reaches the dialog's copy; the checks after Cancel prove that it went no
            // further.
            Type(w, cFilePropertiesSummaryTab::kTitle, L"Dropped");
        },
        cDialogWindow::kCancelButton));
    EXPECT_EQ(Title(), L"Office move");
    EXPECT_FALSE(doc->DB_Mod());

    EXPECT_TRUE(Run([](cFileProperties&, cDialogWindow&) {}, cDialogWindow::kOkButton));
    EXPECT_EQ(Title(), L"Office move");
    EXPECT_TRUE(doc->DB_Mod()) << "OK marks the document modified, edits or not";

    EXPECT_TRUE(
        Run([](cFileProperties&, cDialogWindow& w) { Type(w, cFilePropertiesSummaryTab::kAuthor, L"Pat"); },
            cDialogWindow::kOkButton));
    EXPECT_EQ(doc->getDocProperties()->DocProperties_Text(cDocProperties::kAuthor), L"Pat");
}

TEST_F(FileProperties, ContentsShowEachTypeOfValue) {
    const std::wstring none = FpText(cFileProperties::kNoDate);
    ASSERT_FALSE(none.empty());
    // Zero, negative, unreadable and overflowing times all give the text for no date. Type names
    // are case-sensitive: "Date" is not a known type, so its 5 is shown as a quoted string. The
    // value 86400 is one day after the epoch, which gives January 2, 1970, month first.
    struct Case {
        const char* type;
        const char* value;
        std::wstring want;
    } cases[] = {
        {"date", "0", none},
        {"date", "-5", none},
        {"time", "0", none},
        // Beyond what the local time conversion takes, and beyond 64 bits.
        {"date", "100000000000000000", none},
        {"time", "99999999999999999999999", none},
        {"date", "not a number", none},
        {"date", "86400", L"01/02/1970"},
        {"number", "42", L"42"},
        {"integer", "-7", L"-7"},
        {"flag", "1", FpText(cFileProperties::kFlagOn)},
        {"boolean", "0", FpText(cFileProperties::kFlagOff)},
        {"string", "Pat", L"\"Pat\""},
        {"Date", "5", L"\"5\""},
    };
    // Dates are shown in local time: west of Greenwich 86400 would still fall on January 1. The
    // call to tzset makes the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    cFileProperties f(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        // Widening character by character is enough because the table holds plain ASCII.
        const std::wstring type(c.type, c.type + std::strlen(c.type));
        const std::wstring value(c.value, c.value + std::strlen(c.value));
        EXPECT_EQ(FpNarrow(f.ValueText(type, value)), FpNarrow(c.want));
    }
    unsetenv("TZ");
    tzset();
    // Two decimals and thousands separators; the document's currency around a cost.
    EXPECT_NE(FpNarrow(f.ValueText(L"double", L"1234.5")).find("234.50"), std::string::npos);
    EXPECT_NE(f.ValueText(L"double", L"1234.5").size(), f.ValueText(L"double", L"1234").size() + 1);
}

TEST_F(FileProperties, ContentsListComputedAndCustomPropertiesUnderTheirHeadings) {
    // The heading is followed by the text for the privacy level, found at kPrivacyFirst plus the
    // level. At level 1 an empty list gives no text at all, while at level 3 the heading and level
    // text appear even with nothing to list.
    struct Case {
        const char* name;
        Long privacy;
        bool computed, custom;
        std::wstring want;
    } cases[] = {
        {"nothing at level 1", 1, false, false, L""},
        {"nothing at level 3", 3, false, false,
         FpText(cFileProperties::kComputedHeading) + L"\n" + FpText(cFileProperties::kPrivacyFirst + 3) +
             L"\n"},
        {"computed at level 2", 2, true, false,
         FpText(cFileProperties::kComputedHeading) + L"\n" + FpText(cFileProperties::kPrivacyFirst + 2) +
             L"\n\tPeople:\n\t\tAnn\n\t\tBob\n"},
        {"custom only", 0, false, true,
         L"\n" + FpText(cFileProperties::kCustomHeading) + L"\n\tcolor:\n\t\t\"red\"\n\tempty list:\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on the document before the controller is built on it, while the properties below are
        // changed on the controller's copy.
        doc->setPrivacyLevel(c.privacy);
        cFileProperties f(doc);
        // Both lists are emptied, so that whatever a new document brings along adds no lines to
        // the expected text.
        f.Copy().DocProperties_ClearDataProperties();
        f.Copy().DocProperties_CustomProperties().clear();
        // Each list entry ends with a semicolon: "Ann;Bob;" gives two lines. The value "no marks"
        // further down has none, so it gives no entry and only an empty line.
        if (c.computed) f.Copy().DocProperties_AddVRLDataProperty(L"people", L"list", L"Ann;Bob;", L"People");
        if (c.custom) {
            f.Copy().DocProperties_CustomProperties()[L"color"] = {L"string", L"red"};
            f.Copy().DocProperties_CustomProperties()[L"empty list"] = {L"list", L"no marks"};
        }
        cStr text;
        f.GetContents(text);
        std::wstring got;
        text.Str_Get(got);
        EXPECT_EQ(FpNarrow(got), FpNarrow(c.want));
    }
    doc->setPrivacyLevel(0);
}

TEST_F(FileProperties, SummaryShowsTheDurationInTheDocumentsUnitAndDefaultsAClearedDueDate) {
    doc->setDurationUnits(UnitsManager::kWorkHours);
    cFileProperties f(doc);
    // Shown as 1.50 in hours: 5400 / 3600 = 1.5, always with two decimals.
    f.Copy().mProjectDuration = 5400;
    cFilePropertiesSummaryTab summary(&f);
    std::wstring unit;
    cStr(515, 78 + UnitsManager::kWorkHours, cStr::kXMLStrings).Str_Get(unit);
    EXPECT_EQ(FpNarrow(summary.DurationText()), FpNarrow(L"1.50 " + unit));

    // Today's end of working time on the project calendar, 90 days on.
    rMoment expected = cDateTime::DateTime_Cur_Moment();
    // Minute 1440 is the end of the day, so snapping backward lands on the last working minute of
    // today, or of an earlier day if today has no working time. The 90 days are added after that
    // and not snapped again: day 100 at minute 1020 becomes day 190 at minute 1020.
    expected.minute = 1440;
    doc->getProjectWorkCalendar(kThisFileGUID)->snapDateBackward(expected);
    expected.day += 90;
    EXPECT_TRUE(Run(
        [&](cFileProperties& d, cDialogWindow& w) {
            // The text field typed into has the clock's id times 1000, whereas the clock itself is
            // found by its plain id.
            Type(w, cFilePropertiesSummaryTab::kDueDate * 1000, L"");
            // The default is already in the copy when the field is left, before OK, although the
            // field stays empty.
            EXPECT_EQ(d.Copy().mDueDate, cDateTime::DateTime_time_t_From_Moment(expected));
            auto* clock = dynamic_cast<VADIZ::cClock*>(w.FindPaneByID(cFilePropertiesSummaryTab::kDueDate));
            ASSERT_NE(clock, nullptr);
            std::wstring shown;
            clock->GetEditText()->GetDescriptor(shown);
            EXPECT_TRUE(shown.empty()) << "the clock keeps the cleared field";
        },
        cDialogWindow::kOkButton));
    EXPECT_EQ(doc->getDocProperties()->mDueDate, cDateTime::DateTime_time_t_From_Moment(expected));
}

TEST_F(FileProperties, TheCommandAndTheSavePathsShowIt) {
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kFileProperties));
    EXPECT_TRUE(Run([](cFileProperties&, cDialogWindow&) {}, cDialogWindow::kCancelButton,
                    [&] { EXPECT_TRUE(ShellDialogs().ShowFileProperties(doc)); }));
    // What saving and closing call when the prompt preference is on.
    EXPECT_TRUE(Run([](cFileProperties&, cDialogWindow&) {}, cDialogWindow::kCancelButton,
                    [&] { ShellDocumentCloseHost().showFileProperties(*doc); }));
    // Save of a document without a file goes to Save As, which shows it first when asked to.
    DocumentCloseHost_Set(&ShellDocumentCloseHost());
    // Without the prompt the step may run in some other dialog or not at all. It therefore records
    // whether this dialog is up and presses Cancel only then.
    for (bool prompt : {false, true}) {
        SCOPED_TRACE(prompt);
        cAutoSave::sPromptForPropertiesOnSave = prompt;
        bool shown = false;
        mBackend.Then([&] {
            shown = cFileProperties::Shown() != nullptr;
            if (shown)
                cFileProperties::Shown()->Window()->HandleEvent(
                    cFileProperties::Shown()->Window()->FindPaneByID(cDialogWindow::kCancelButton),
                    VADIZ::kMsgPushButtonClick, cDialogWindow::kCancelButton, nullptr);
        });
        DO_SAVE_DB(doc, false);
        EXPECT_EQ(shown, prompt);
        mBackend.ClearScript();
    }
    // The preference is static and the host global, so both would otherwise carry over into later
    // tests.
    cAutoSave::sPromptForPropertiesOnSave = false;
    DocumentCloseHost_Set(nullptr);
}
