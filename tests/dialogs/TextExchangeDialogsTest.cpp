// The export data dialog with its HTML page, the import data dialog and the import monitor on
// a headless schedule: what each shows and enables, what OK writes back and runs, and how the
// monitor's answers steer an import.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/cTextExchangeDialogs.h"
#include "dialogs/prefs/cExportData.h"
#include "dialogs/prefs/cImportData.h"
#include "dialogs/prefs/cImportMonitor.h"
#include "document/cVPlnDB.h"
#include "exchange/text/cTextImport.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/TempDir.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControl.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/exchange/ITextExchangeHost.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

cVPlnDB* TextDlgTest_NewDocument() { return BUILD_VPlnDB(false); }
// Does nothing without a document or once the database manager is gone. GanttFixture gets this
// function and the one above as its way to make and close the document.
void TextDlgTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

std::string Narrow(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// A save or open panel that answers with a path (cancels without one) and keeps the name it
// proposed.
class TextDlgTest_Panel : public IFileDialogHost {
public:
    // Empty means that the user cancels; a path is handed back as the chosen file. Set it before
    // the step that opens the panel.
    std::string answer;
    std::vector<std::string> proposed;
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override {
        // An open panel proposes no name, but an empty entry is still added, so the size of the
        // list counts the open and save panels shown.
        proposed.push_back("");
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_PutFile(const rFileDialogOptions& options, std::string& path) override {
        proposed.push_back(Narrow(options.proposedName));
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
};

class TextExchangeDialogsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        mOldHost = TextExchangeHost_Get();
        TextExchangeHost_Set(&mDialogs);
        FileDialogHost_Set(&panel);
        // Built last, when the view factory and both hosts are in place, and torn down first for
        // the same reason: the document and its editor go while those are still installed.
        fx = std::make_unique<GanttFixture>(TextDlgTest_NewDocument, TextDlgTest_CloseDocument);
        fx->BuildABC();
    }
    void TearDown() override {
        fx.reset();
        FileDialogHost_Set(nullptr);
        // mDialogs is a member of this fixture, so the application's pointer to it has to be
        // replaced before the fixture is destroyed.
        TextExchangeHost_Set(mOldHost);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    // Looks for the monitor first, then the export dialog, then the import dialog, and gives the
    // first one shown, or null when none is open. Pane, ClickPane and Chain all work on this
    // window.
    static VADIZ::cDialogWindow* Window() {
        if (cImportMonitor* m = cImportMonitor::Shown()) return m->Window();
        if (cExportData* e = cExportData::Shown()) return e->Window();
        cImportData* i = cImportData::Shown();
        return i ? i->Window() : nullptr;
    }
    static VADIZ::cPane* Pane(ULong id) {
        VADIZ::cDialogWindow* w = Window();
        return w ? w->FindPaneByID(id) : nullptr;
    }
    // A pane that is not found counts as disabled, and so does any pane when no dialog is open.
    static bool Enabled(ULong id) { return Pane(id) && Pane(id)->IsEnabled(); }
    // Sends a real mouse click through the backend instead of calling the handler, so the control
    // must be in view and enabled to react. The point is the middle of its frame in window
    // coordinates: a frame at x 20 with a width of 80 is clicked at x 60. A failed ASSERT returns
    // from this method only; the calling step goes on.
    void ClickPane(ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(Window()->GetWindowRef()), r.origin.x + r.size.width / 2,
                       r.origin.y + r.size.height / 2);
    }
    using Steps = std::vector<std::function<void()>>;
    // The steps inside the dialog's modal run, one after the input of the one before was taken.
    void Script(Steps steps) { Chain(std::make_shared<Steps>(std::move(steps)), 0); }
    // Queues step i, which queues step i + 1 only after it has run. A click made by one step is
    // therefore handled before the next step looks at the result, and checks on the effect of a
    // click belong in the following step. Each closure holds the shared list, so it outlives the
    // call to Script. Step 0 is queued without a look at the size, so the list must not be empty,
    // and the last step has to end the dialog.
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        mBackend.Then([this, steps, i] {
            // If the dialog closed too early, the chain ends here, as the next step is queued only
            // further down.
            ASSERT_NE(Window(), nullptr) << "a dialog is open at step " << i;
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }
    void Ok() { ClickPane(VADIZ::cDialogWindow::kOkButton); }
    void Cancel() { ClickPane(VADIZ::cDialogWindow::kCancelButton); }

    std::unique_ptr<GanttFixture> fx;
    TextDlgTest_Panel panel;
    testsupport::TempDir dir;

private:
    cTextExchangeDialogs mDialogs;
    ITextExchangeHost* mOldHost = nullptr;
};

TEST_F(TextExchangeDialogsTest, TheHTMLPageShowsInTheHTMLExportOnly) {
    for (bool html : {false, true}) {
        SCOPED_TRACE(html);
        // No dialog gives 0 pages, so a script that never ran fails the comparison in both rounds.
        Long pages = 0;
        cSchedExport settings;
        Script({[&] {
                    auto* tab = dynamic_cast<VADIZ::cTab*>(Pane(cExportData::kTab));
                    ASSERT_NE(tab, nullptr);
                    pages = tab->GetPageCount();
                },
                [&] { Cancel(); }});
        EXPECT_FALSE(cExportData::ShowFor(&settings, fx->editor, html));
        mBackend.ClearScript();
        EXPECT_EQ(pages, html ? 2 : 1);
    }
}

TEST_F(TextExchangeDialogsTest, TheClipboardDisablesTheFileControlsAndOKAsksForAFile) {
    cSchedExport settings;
    settings.mDestination = cExport::kClipboard;
    settings.mDelimiter = 2;
    // Each flag starts as the opposite of what is expected, so a step that did not run shows up as
    // a failure.
    bool fileEnabled = true, browseEnabled = true, afterEnabled = false;
    Script({[&] {
                fileEnabled = Enabled(cExportData::kFileNameEdit);
                browseEnabled = Enabled(cExportData::kBrowseButton);
                ClickPane(cExportData::kToFile);
            },
            [&] {
                afterEnabled = Enabled(cExportData::kFileNameEdit) && Enabled(cExportData::kBrowseButton);
                Ok();
            }});
    // The panel is cancelled: nothing is stored or exported.
    EXPECT_FALSE(cExportData::ShowFor(&settings, fx->editor, true));
    mBackend.ClearScript();
    EXPECT_FALSE(fileEnabled);
    EXPECT_FALSE(browseEnabled);
    EXPECT_TRUE(afterEnabled);
    // OK opened the save panel exactly once, because a file was chosen as the destination and the
    // settings name none. The panel's empty answer then makes ShowFor false although OK was
    // pressed.
    ASSERT_EQ(panel.proposed.size(), 1u);
    EXPECT_EQ(panel.proposed[0], "untitled.htm");
    // The dialog stood on the file destination when OK was pressed, yet the caller's settings
    // still say clipboard: the choices are written only once a file is known.
    EXPECT_EQ(settings.mDestination, cExport::kClipboard);
    EXPECT_EQ(settings.mDelimiter, 2);
}

TEST_F(TextExchangeDialogsTest, OKStoresTheChoicesAndExports) {
    cSchedExport settings;
    // The answer has to be there before OK, which asks the panel for the file since the new
    // settings have none.
    panel.answer = dir / "rows.txt";
    Script({[&] { ClickPane(cExportData::kToFile); }, [&] { ClickPane(cExportData::kCommaDelimiter); },
            [&] { ClickPane(cExportData::kRecordPerBar); },
            [&] {
                // With one record per bar the separator is not offered, the repeat box is.
                EXPECT_FALSE(Enabled(cExportData::kLineFeedSeparator));
                EXPECT_TRUE(Enabled(cExportData::kRepeatValuesBox));
                // One column is chosen in this step, and its effect on the parent names box is
                // checked in the next, after the click has been handled.
                ClickPane(cExportData::kOneColumn);
            },
            [&] {
                EXPECT_FALSE(Enabled(cExportData::kParentNamesBox));
                Ok();
            }});
    EXPECT_TRUE(cExportData::ShowFor(&settings, fx->editor, false));
    mBackend.ClearScript();
    // Choosing the file button alone is stored as the Mac Roman file destination, and the comma
    // button as delimiter 2.
    EXPECT_EQ(settings.mDestination, cExport::kDiskMacRoman);
    EXPECT_EQ(settings.mDelimiter, 2);
    EXPECT_FALSE(settings.mBarsInOneRecord);
    EXPECT_FALSE(settings.mOutlineColumns);
    EXPECT_TRUE(settings.mAncestorNames) << "a disabled box keeps its value";
    ASSERT_NE(settings.Export_FileInfo(), nullptr);
    std::ifstream written(panel.answer);
    std::string first;
    // Records in the written file end in a carriage return, so that is the delimiter for reading
    // just the first one.
    std::getline(written, first, '\r');
    EXPECT_FALSE(first.empty());
}

TEST_F(TextExchangeDialogsTest, TheHTMLPageLoadsAndStoresItsSettings) {
    cSchedExport settings;
    // Handed to the settings below and not deleted here. The pointer stays in use after the run to
    // check that the dialog wrote into this same object and did not replace it.
    auto* prefs = new cHTMLTablePrefItem;
    prefs->mAuthor.Str_Cpy(std::string("Ann"));
    prefs->mShowAuthor = 1;
    prefs->mAlignment = 1;
    prefs->mBorder = 3;
    settings.Export_Set_HTMLPrefs(prefs);
    // With the clipboard as destination OK needs no file, so the panel is not involved in this
    // test.
    settings.mDestination = cExport::kClipboard;
    bool authorBoxChecked = false, emailEditEnabled = true;
    Long alignment = 0;
    Script({[&] {
                auto* tab = dynamic_cast<VADIZ::cTab*>(Pane(cExportData::kTab));
                ASSERT_NE(tab, nullptr);
                // Turns to the HTML page first, so that its controls are in view when ClickPane
                // clicks at their position.
                tab->SetControlValue(2);
                authorBoxChecked =
                    dynamic_cast<VADIZ::cCheckBox*>(Pane(cExportData::kAuthorBox))->GetControlValue() == 2;
                // Only the author line was turned on above. The e-mail line is off, so its edit
                // field is expected to be disabled.
                emailEditEnabled = Enabled(cExportData::kEmailEdit);
                alignment =
                    dynamic_cast<VADIZ::cControl*>(Pane(cExportData::kAlignmentPopUp))->GetControlValue();
                // The box was loaded checked, so this click turns it off; the next step finds the
                // author field disabled and the stored setting ends up false.
                ClickPane(cExportData::kAuthorBox);
            },
            [&] {
                EXPECT_FALSE(Enabled(cExportData::kAuthorEdit));
                ClickPane(cExportData::kHeaderRowBox);
            },
            [&] { Ok(); }});
    EXPECT_TRUE(cExportData::ShowFor(&settings, fx->editor, true));
    mBackend.ClearScript();
    EXPECT_TRUE(authorBoxChecked);
    EXPECT_FALSE(emailEditEnabled);
    // The stored value and the menu item differ: alignment 1 shows as item 3, and OK turns item 3
    // back into 1, as checked below.
    EXPECT_EQ(alignment, 3);
    ASSERT_EQ(settings.Export_HTMLPrefs(), prefs);
    EXPECT_FALSE(prefs->mShowAuthor) << "an unchecked box turns its line off";
    EXPECT_TRUE(prefs->mHeaderRow);
    EXPECT_EQ(prefs->mAlignment, 1);
    EXPECT_EQ(prefs->mBorder, 3);
}

TEST_F(TextExchangeDialogsTest, ImportOKWithTheFileSourceAndNoFileKeepsTheDialogOpen) {
    cSchedImport import;
    import.mSource = cImport::kDisk;
    bool stillOpen = false;
    // OK is refused here because the source is a file and none is named. The second step can only
    // run in a dialog that is still open; it also turns the box, so that Cancel has a change to
    // drop.
    Script({[&] { Ok(); },
            [&] {
                stillOpen = cImportData::Shown() != nullptr;
                ClickPane(cImportData::kFirstLineIsDataBox);
            },
            [&] { Cancel(); }});
    EXPECT_FALSE(cImportData::ShowFor(&import, fx->editor));
    mBackend.ClearScript();
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(import.mFirstLineIsData) << "Cancel changes nothing";

    // The second run uses the same import object. The box starts checked again, so one click
    // clears it; had Cancel stored the earlier click, this one would turn it back on and the last
    // checks would fail.
    Script({[&] { ClickPane(cImportData::kFirstLineIsDataBox); },
            [&] { ClickPane(cImportData::kFromClipboard); },
            [&] {
                EXPECT_FALSE(Enabled(cImportData::kFileEdit));
                EXPECT_FALSE(Enabled(cImportData::kBrowseButton));
                // The same OK now goes through, because the clipboard needs no file.
                Ok();
            }});
    EXPECT_TRUE(cImportData::ShowFor(&import, fx->editor));
    mBackend.ClearScript();
    EXPECT_FALSE(import.mFirstLineIsData);
    EXPECT_EQ(import.mSource, cImport::kClipboard);
}

TEST_F(TextExchangeDialogsTest, TheMonitorsFourAnswers) {
    // Every button ends the monitor with a number of its own, except that Cancel gives the same 4
    // as Stop. The monitor is run alone here, without an import.
    struct Case {
        ULong button;
        Long answer;
    } cases[] = {{cImportMonitor::kKeepButton, 1},
                 {cImportMonitor::kKeepQuietButton, 2},
                 {cImportMonitor::kDeleteButton, 3},
                 {cImportMonitor::kStopButton, 4},
                 {VADIZ::cDialogWindow::kCancelButton, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Script({[&] { ClickPane(c.button); }});
        EXPECT_EQ(cImportMonitor::Show(), c.answer);
        mBackend.ClearScript();
    }
}

TEST_F(TextExchangeDialogsTest, TheMonitorSteersTheImport) {
    fx->RemoveLinesAndColumns();
    // The lines that are there before any import. Each round removes everything after them and
    // reads back only what follows them.
    const Long before = fx->report->SRpt_RecDisTbl_NumLines();
    // Each answer is for a record already entered. In the first case A is kept, B is deleted and C
    // is kept, and D goes in without an answer of its own, so three answers serve four records. In
    // the last case Stop answers for B, which therefore stays, while C and D are never entered.
    struct Case {
        std::vector<ULong> answers;
        std::vector<std::string> names;
    } cases[] = {
        // The deleted record's line is taken by the next one.
        {{cImportMonitor::kKeepButton, cImportMonitor::kDeleteButton, cImportMonitor::kKeepButton},
         {"A", "C", "D"}},
        // Asked once: the rest goes in without asking.
        {{cImportMonitor::kKeepQuietButton}, {"A", "B", "C", "D"}},
        // Stopped: the records entered stay.
        {{cImportMonitor::kKeepButton, cImportMonitor::kStopButton}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        // Goes from the last line up, so that removing a line does not move those still to be
        // removed.
        for (Long line = fx->report->SRpt_RecDisTbl_NumLines(); line > before; --line)
            fx->report->SRpt_Remove_Record(fx->report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
        Steps steps;
        // The button is captured by value, since the steps run during the import, long after this
        // loop variable is gone.
        for (ULong button : c.answers) steps.push_back([this, button] { ClickPane(button); });
        Script(steps);
        cSchedImport import;
        // Four records of one field, parted by carriage returns with none after the last. The call
        // blocks while the monitor is open, which is when the queued steps click its buttons.
        cTextImport(import).Import_Text(fx->editor, fx->report, u"A\rB\rC\rD");
        mBackend.ClearScript();
        std::vector<std::string> names;
        for (Long line = before + 1; line <= fx->report->SRpt_RecDisTbl_NumLines(); ++line)
            names.push_back(fx->Text(4, 2, fx->report->SRpt_RecDisTbl_RecID(line)));
        EXPECT_EQ(names, c.names);
    }
}

}  // namespace
