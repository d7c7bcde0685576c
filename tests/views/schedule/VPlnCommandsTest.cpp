// The commands of the schedule-family editor: the dialogs each opens, the timeline units, the
// action columns, hiding and restoring rows, page breaks, the hyperlink commands, image cells,
// printing without a dialog, the print preview's page editor, the filter, layout and sort menus
// and the tools.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/field/cFld.h"
#include "database/objfield/IPictureHost.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cRecData.h"
#include "graphics/legacy/PictureHosts.h"
#include "graphics/legacy/cLegacyImage.h"
#include "support/BuiltDialogs.h"
#include "support/GanttFixture.h"
#include "support/LogCapture.h"
#include "support/PdfPrintScope.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TinyPng.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrPageFormat.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/ISREPrintPreviewMaker.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// A command id read at run time from its four characters.
ULong VPlnCommandsTest_ID(const char* s) {
    return (ULong(static_cast<unsigned char>(s[0])) << 24) | (ULong(static_cast<unsigned char>(s[1])) << 16) |
           (ULong(static_cast<unsigned char>(s[2])) << 8) | ULong(static_cast<unsigned char>(s[3]));
}

// The selection is undone in the destructor body, which runs before the base class's destructor,
// so the document and its editor are still there at that point.
struct VPlnCommandsTest_Fixture : GanttFixture {
    VPlnCommandsTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
    }
    ~VPlnCommandsTest_Fixture() { UNDO_CUR_Util_SEL(); }

    // (checked, enabled) of a command as the menus ask.
    std::pair<bool, bool> Update(const char* id, void* argument = nullptr) const {
        // Both start as true, so a false in the result was written by updateCommand. Some commands
        // also answer through argument: the range commands write a Long there, for example.
        bool checked = true, enabled = true;
        editor->updateCommand(VPlnCommandsTest_ID(id), checked, enabled, argument);
        return {checked, enabled};
    }
    void Execute(const char* id, void* argument = nullptr) {
        editor->executeCommand(VPlnCommandsTest_ID(id), argument);
    }
    // Undoes the old selection once and then adds each line to the new one, so the entries are in
    // the order of the list. Lines count from 1.
    void SelectRows(std::initializer_list<Long> lines) {
        editor->Util_Undo_Sel();
        for (Long l : lines) editor->SRE_Flag_Item_Sel(kSel_Rows, l);
    }
    void SelectHeading(Long column) {
        editor->Util_Undo_Sel();
        editor->SRE_Flag_Item_Sel(kSel_Columns, column);
    }

    ABC abc;
};

// ---- Dialogs and enabling per group ----

TEST(VPlnCommandsTest, EachDialogCommandOpensItsDialog) {
    struct Case {
        const char* id;
        Int selection;  // 0 none, 1 a heading, 5 a row
        const char* dialog;
    } cases[] = {
        {"ImDa", 0, "import 1"},     {"ExDa", 0, "export 1"},  {"EHTM", 0, "export 1 html"},
        {"FiRe", 0, "find"},         {"GTRo", 0, "go to row"}, {"DeLa", 0, "layouts"},
        {"DeFi", 0, "filters"},      {"DeSo", 0, "sorts"},     {"SCMa", 0, "column map"},
        {"Unhi", 1, "layoutEdit 1"},
    };
    for (const Case& c : cases) {
        // Each case gets its own document and its own recorder, so nothing opened or selected by
        // one command can reach the next. Comparing the whole list also shows that the command
        // opened one dialog and no second one.
        SCOPED_TRACE(c.id);
        VPlnCommandsTest_Fixture f;
        cRecordingScheduleDialogs dialogs;
        if (c.selection == 1) f.SelectHeading(1);
        if (c.selection == 5) f.SelectRows({1});
        f.Execute(c.id);
        EXPECT_EQ(dialogs.calls, std::vector<std::string>{c.dialog});
    }
}

TEST(VPlnCommandsTest, EnablingFollowsTheSelectionType) {
    // Which selection enables them, with every dialog built.
    cBuiltDialogs built;
    struct Case {
        const char* id;
        bool none, rows, heading;
    } cases[] = {
        {"cut ", false, true, false},  {"copy", false, true, false},  {"clea", false, true, false},
        {"HSel", false, true, true},   {"HNoS", false, true, false},  {"LoCo", false, false, true},
        {"ULCo", false, false, true},  {"InRo", false, true, false},  {"FoRo", false, true, false},
        {"FoCo", false, false, true},  {"AFVi", true, false, false},  {"AFRH", false, true, false},
        {"CoWi", false, false, true},  {"SSCA", false, false, true},  {"SSCD", false, false, true},
        {"FiSl", false, false, false}, {"Dupl", false, false, false}, {"FiRe", true, true, true},
        {"ITSc", true, true, true},    {"CCSp", true, true, true},
    };
    VPlnCommandsTest_Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const char* id = c.id;
        // The type is set to 0 as well as the selection undone, so that the first question is
        // asked with no selection type left over from the heading of the case before.
        f.editor->Util_Undo_Sel();
        f.editor->SRE_Set_Sel_Type(0);
        EXPECT_EQ(f.Update(id), std::make_pair(false, c.none)) << "no selection";
        f.SelectRows({1, 2});
        EXPECT_EQ(f.Update(id), std::make_pair(false, c.rows)) << "rows";
        f.SelectHeading(1);
        EXPECT_EQ(f.Update(id), std::make_pair(false, c.heading)) << "heading";
    }
}

// ---- Timeline units ----

TEST(VPlnCommandsTest, TheUnitShownIsCheckedAndDisabledAndSettingItAgainDoesNothing) {
    VPlnCommandsTest_Fixture f;
    // The table below marks unit 2 as the one shown, so the test depends on the report starting
    // with it.
    ASSERT_EQ(f.report->SRpt_SchedUnits(), 2);
    struct Case {
        const char* id;
        Int units;
    } cases[] = {{"STUH", 1}, {"STUD", 2}, {"STUW", 3}, {"STUM", 4}, {"STUQ", 5}, {"STUY", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const char* id = c.id;
        // The current unit is the one that is checked and cannot be chosen: for unit 2 the pair is
        // (true, false), for the other five it is (false, true).
        EXPECT_EQ(f.Update(id), std::make_pair(c.units == 2, c.units != 2));
    }

    const Long columnsBefore = f.report->SRpt_NumSchedCols();
    const int invalidationsBefore = f.host.invalidations;
    Int days = 2;
    // SeTU takes the unit through a pointer to Int, while the STU commands carry it in their id.
    // Setting the present unit must not even redraw the view, hence the count of invalidations.
    f.Execute("SeTU", &days);
    EXPECT_EQ(f.report->SRpt_SchedUnits(), 2);
    EXPECT_EQ(f.report->SRpt_NumSchedCols(), columnsBefore);
    EXPECT_EQ(f.host.invalidations, invalidationsBefore);

    Int weeks = 3;
    f.Execute("SeTU", &weeks);
    EXPECT_EQ(f.report->SRpt_SchedUnits(), 3);
    EXPECT_EQ(f.Update("STUW"), std::make_pair(true, false));
    f.Execute("STUM");
    EXPECT_EQ(f.report->SRpt_SchedUnits(), 4);
    // The units run from 1 to 6. A 9 is ignored, so the 4 set by STUM stays.
    Int bad = 9;
    f.Execute("SeTU", &bad);
    EXPECT_EQ(f.report->SRpt_SchedUnits(), 4);
}

// ---- Action columns ----

TEST(VPlnCommandsTest, ShowAndHideAllActionColumnsAreEnabledByWhatIsShown) {
    VPlnCommandsTest_Fixture f;
    cActnCol* actions = f.report->VPlnSRpt_ActnColObj();
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(f.report->CurrentLayout(), nullptr);

    // With all four types shown there is nothing left to show, so the command disables itself and
    // its opposite is enabled; hiding them all turns this round. PBAC and RIAC stand for single
    // columns: they stay enabled in both states and their check mark follows the column.
    f.Execute("SAAC");
    for (Int type : {1, 3, 4, 5}) EXPECT_TRUE(f.editor->isActionColumnVisible(type)) << type;
    EXPECT_EQ(f.Update("SAAC"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("HAAC"), std::make_pair(false, true));
    EXPECT_EQ(f.Update("PBAC"), std::make_pair(true, true));

    f.Execute("HAAC");
    for (Int type : {1, 3, 4, 5}) EXPECT_FALSE(f.editor->isActionColumnVisible(type)) << type;
    EXPECT_EQ(f.Update("SAAC"), std::make_pair(false, true));
    EXPECT_EQ(f.Update("HAAC"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("RIAC"), std::make_pair(false, true));
}

TEST(VPlnCommandsTest, SwitchingOffTheLastActionColumnDisposesTheDisplayedTable) {
    VPlnCommandsTest_Fixture f;
    cActnCol* actions = f.report->VPlnSRpt_ActnColObj();
    ASSERT_NE(actions, nullptr);
    // Starts from no action columns at all, so that InAC leaves exactly one and the next InAC
    // removes the last.
    f.Execute("HAAC");
    f.Execute("InAC");
    ASSERT_TRUE(f.editor->isActionColumnVisible(4));
    ASSERT_EQ(actions->ActnCol_NumDisColumns(), 1);

    f.Execute("InAC");
    // With no column left there is no table either, not an empty one, so code that reads it has to
    // expect a null pointer. OLAC then has to build a new one.
    EXPECT_EQ(actions->ActnCol_ColDisTbl(), nullptr);
    EXPECT_FALSE(f.editor->isActionColumnVisible(4));

    f.Execute("OLAC");
    ASSERT_NE(actions->ActnCol_ColDisTbl(), nullptr);
    EXPECT_EQ(actions->ActnCol_NumDisColumns(), 1);
    EXPECT_EQ(actions->ActnCol_ColID_From_ColDisNum(1), actions->ActnCol_ColID_From_ActnType(5));
    // The current layout keeps what the view shows.
    EXPECT_TRUE(f.report->CurrentLayout()->VPlnLayout_ActionColFlag(5));
}

// ---- Hiding and restoring rows ----

TEST(VPlnCommandsTest, UnhideWithRowsIsEnabledOnlyWhileRowsAreHidden) {
    VPlnCommandsTest_Fixture f;
    // With rows selected, Unhi asks about hidden rows; with a heading selected it opens the layout
    // dialog instead, as the dialog test shows.
    f.SelectRows({2});
    EXPECT_EQ(f.Update("Unhi"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("RePr"), std::make_pair(false, false));
    f.Execute("HSel");
    ASSERT_TRUE(f.report->SRpt_Needs_Restored());
    // The hidden row took its selection with it, so another row is selected before asking again.
    f.SelectRows({1});
    EXPECT_EQ(f.Update("Unhi"), std::make_pair(false, true));
    EXPECT_EQ(f.Update("RePr"), std::make_pair(false, true));
    // Brings the hidden rows back before the fixture closes the document.
    f.report->SRpt_Restore_Master_Info(false, false);
}

// ---- Page breaks and the hyperlink commands ----

TEST(VPlnCommandsTest, SetPageBreakTogglesTheFlagOfARowAndDoesNothingOnAnEmptyLine) {
    VPlnCommandsTest_Fixture f;
    // Two lines past the last record line, so the selection is a row entry with no record behind
    // it. The command is disabled there, and executing it all the same must leave each record as
    // it was.
    const Long empty = f.report->SRpt_RecDisTbl_NumLines() + 2;
    f.SelectRows({empty});
    EXPECT_EQ(f.Update("SPBr"), std::make_pair(false, false));
    const GanttRecords before = f.DocumentRecords();
    f.Execute("SPBr");
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");

    // A row of its own height keeps its display data in its record.
    f.report->SRpt_Set_LineHth(1, 30, false);
    cRecData* data = f.report->VPlnSRpt_DB_RecData(f.abc.activityA);
    ASSERT_NE(data, nullptr);
    f.SelectRows({1});
    EXPECT_EQ(f.Update("SPBr"), std::make_pair(false, true));
    f.Execute("SPBr");
    EXPECT_TRUE(data->RecData_PageBreak());
    EXPECT_TRUE(f.doc->DB_Mod());
    EXPECT_EQ(f.Update("SPBr"), std::make_pair(true, true));
    f.Execute("SPBr");
    EXPECT_FALSE(data->RecData_PageBreak());
}

TEST(VPlnCommandsTest, TheHyperlinkCommandsAreEnabledAndChangeNothing) {
    VPlnCommandsTest_Fixture f;
    f.SelectRows({1});
    const GanttRecords before = f.DocumentRecords();
    for (const auto* id : {"EURL", "CURL", "DURL", "LURL"}) {
        SCOPED_TRACE(id);
        const char* command = id;
        EXPECT_EQ(f.Update(command), std::make_pair(false, true));
        f.Execute(command);
    }
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
}

// ---- Image cells ----

struct VPlnCommandsTest_ImageFixture : VPlnCommandsTest_Fixture {
    VPlnCommandsTest_ImageFixture() {
        // Picture fields store their pictures through the graphics library's host, as start-up installs it.
        static ZOV::cLegacyPictureHost pictures;
        ZOV::PictureHost_Set(&pictures);
        // One of the activities' picture fields, shown as the first column.
        report->SRpt_Add_Dflt_Col(kActivitiesFile, 1880, 1);
        editor->SRE_VDate(false, false);
        // The report position 1 given above is not a displayed column number, which the cell calls
        // need, so the column is searched for by file and field after the editor has been updated.
        // If it is not found, column stays 0 and the tests stop at their first check.
        for (Long c = 1; c <= report->SRpt_NumDisColumns(); ++c) {
            UInt file = 0, field = 0;
            editor->SRE_Get_Column_FileID_FldID(c, &file, &field);
            if (file == kActivitiesFile && field == 1880) column = c;
        }
    }
    ~VPlnCommandsTest_ImageFixture() { ZOV::PictureHost_Set(nullptr); }
    void SelectCell(Long line, Long c) {
        editor->Util_Undo_Sel();
        editor->SRE_Flag_Item_Sel(kSel_Cells, true, false, Cell_SelTL(line, UInt(c)));
    }
    Long column = 0;
};

TEST(VPlnCommandsTest, AnImageCellTakesAPictureGivesItBackAndLosesItAgain) {
    VPlnCommandsTest_ImageFixture f;
    ScriptedPrompts prompts;
    ASSERT_NE(f.column, 0);
    auto* image = new ZOV::cLegacyImage(kTinyPng4x3, sizeof kTinyPng4x3);
    EXPECT_EQ(f.editor->ImageAtRowColumn(1, f.column), nullptr);
    EXPECT_TRUE(f.editor->InsertImageAtRowColumn(image, 1, f.column));
    // Ours and the cell's: a picture this small is kept as it is.
    EXPECT_EQ(image->retainCount(), 2);
    DISP_Obj(image);
    ZOV::cLegacyImage* stored = f.editor->ImageAtRowColumn(1, f.column);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored->Pict(), nullptr);

    f.SelectCell(1, f.column);
    EXPECT_EQ(f.editor->SelectedImage(), stored);
    EXPECT_EQ(f.Update("cut "), std::make_pair(false, true));
    EXPECT_EQ(f.Update("clea"), std::make_pair(false, true));
    EXPECT_FALSE(f.editor->textEditorIsEditable());
    EXPECT_FALSE(f.editor->fontCommandsShouldBeEnabled());
    // Another cell of the row holds no picture.
    f.SelectCell(2, f.column);
    EXPECT_EQ(f.editor->SelectedImage(), nullptr);
    EXPECT_EQ(f.Update("cut "), std::make_pair(false, false));

    // A null image empties the cell.
    EXPECT_TRUE(f.editor->InsertImageAtRowColumn(nullptr, 1, f.column));
    EXPECT_EQ(f.editor->ImageAtRowColumn(1, f.column), nullptr);
}

TEST(VPlnCommandsTest, PasteOfAPicturePutsItIntoTheOneSelectedImageCell) {
    VPlnCommandsTest_ImageFixture f;
    ScriptedPrompts prompts;
    ASSERT_NE(f.column, 0);
    // The application's clipboard kind of pictures, as start-up declares it.
    std::unique_ptr<cUApp> app;
    // An application object may be left from elsewhere in the test program, so one is made only
    // when there is none. The unique_ptr keeps it to the end of the test, past the last use of the
    // clipboard.
    if (!wUApp) app = std::make_unique<cUApp>();
    wUApp->UApp_Set_ScrapType(3, FOUR_CC("PICT"));
    ZOV::cLegacyImage source(kTinyPng4x3, sizeof kTinyPng4x3);
    source.sendToPasteboard(nullptr);
    // Another program offers the PNG data beside it.
    UScrap::SystemPasteboard()->putFirstItemFlavour("image/png", kTinyPng4x3, sizeof kTinyPng4x3);
    ASSERT_TRUE(FIND_SCRAP(3));

    // Not an image cell: the cell takes nothing (the schedule view makes the picture an item).
    f.SelectRows({2});
    bool pasted = false;
    // The argument receives whether anything was pasted. It is true here as well, because the
    // picture is taken as an item, so the check that follows has to look at the cell itself.
    f.Execute("past", &pasted);
    EXPECT_TRUE(pasted);
    EXPECT_EQ(f.editor->ImageAtRowColumn(2, f.column), nullptr);

    f.SelectCell(2, f.column);
    EXPECT_EQ(f.Update("past"), std::make_pair(false, true));
    f.Execute("past", &pasted);
    EXPECT_TRUE(pasted);
    ASSERT_NE(f.editor->ImageAtRowColumn(2, f.column), nullptr);
    // The width of 4 is that of the 4x3 source picture, which shows that the cell holds the pasted
    // one.
    EXPECT_EQ(f.editor->ImageAtRowColumn(2, f.column)->size().width(), 4);
    // The clipboard outlives the fixture, so it is emptied to keep the picture from later tests.
    EMPTY_SCRAP();
}

// ---- Printing ----

TEST(VPlnCommandsTest, PrintViewWithoutADialogPrintsACopyAndLeavesTheViewModelsSettings) {
    VPlnCommandsTest_Fixture f;
    testsupport::PdfPrintScope print{"vantrel-vplncmds"};
    ASSERT_TRUE(f.report->SRpt_Init_PrintObj());
    cPrintObj* own = f.report->SRpt_PrintObj();
    ASSERT_NE(own, nullptr);
    own->PrintObj_VDate();
    ASSERT_NE(own->PrintObj_PrintSettings(), nullptr);
    // A marker: printing writes a job name into the print object it works with, so finding this
    // text afterwards shows that a copy was used. The page rectangle is compared for the same
    // reason.
    own->PrintObj_PrintSettings()->mJobName = "untouched";
    const Rect page = own->PrintObj_PageRect();

    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    f.Execute("prnt", &arg);

    EXPECT_FALSE(print.port.PDFPort_Last_Output().empty());
    ASSERT_TRUE(std::filesystem::exists(print.port.PDFPort_Last_Output()));
    // Kept beside the drawings of the views tests, for a person to look at.
    std::error_code ignored;
    // The copy is a convenience only: errors go into ignored, so a folder that cannot be written
    // does not fail the test.
    std::filesystem::create_directories("views-drawings", ignored);
    std::filesystem::copy_file(print.port.PDFPort_Last_Output(), "views-drawings/vplncommands-print.pdf",
                               std::filesystem::copy_options::overwrite_existing, ignored);
    EXPECT_EQ(f.report->SRpt_PrintObj(), own);
    EXPECT_EQ(own->PrintObj_PrintSettings()->mJobName, "untouched");
    EXPECT_EQ(own->PrintObj_PageRect().top, page.top);
    EXPECT_EQ(own->PrintObj_PageRect().right, page.right);
}

TEST(VPlnCommandsTest, WithoutAPrinterPageOptionsAlertsAndOpensNothing) {
    VPlnCommandsTest_Fixture f;
    ScriptedPrompts prompts;
    cRecordingScheduleDialogs dialogs;
    IPrintPort* old = PrintPortHost_Get();
    // Both ways to a printer are closed: no print port is installed and the printer already open
    // is closed, if there is a print manager.
    PrintPortHost_Set(nullptr);
    if (wPrMgr) wPrMgr->PrMgr_Close_Printer();
    f.Execute("PaOp");
    // Put back before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the whole program without its print port.
    PrintPortHost_Set(old);
    ASSERT_EQ(prompts.OkAlerts().size(), 1u);
    EXPECT_EQ(prompts.OkAlerts()[0].first, 801);
    EXPECT_TRUE(prompts.OkAlerts()[0].second == 46 || prompts.OkAlerts()[0].second == 63);
    EXPECT_TRUE(dialogs.calls.empty());
}

// A document window that takes the page editor the print preview hands it.
class VPlnCommandsTest_Window : public CommandHandler {
public:
    void printPreview(void* argument) override { received = static_cast<ISREPrintPreview*>(argument); }
    ISREPrintPreview* received = nullptr;
};

// Without a window set, it answers null, which is how an editor sees a view that is in no document
// window.
class VPlnCommandsTest_WindowHost : public cGanttFixtureHost {
public:
    CommandHandler* containingDocumentWindow() const override { return window; }
    CommandHandler* window = nullptr;
};

class VPlnCommandsTest_Preview : public ISREPrintPreview {
public:
    // The log belongs to the maker, so a preview has to be deleted before the maker that built it;
    // its destructor still writes to it.
    explicit VPlnCommandsTest_Preview(std::vector<std::string>& log, bool paginates)
        : mLog(log), mPaginates(paginates) {}
    ~VPlnCommandsTest_Preview() override { mLog.push_back("released"); }
    bool PgE_Build_PgBreaks() override {
        mLog.push_back("paginate");
        return mPaginates;
    }
    void PgE_Set_Tool(Int tool) override { mLog.push_back("tool " + std::to_string(tool)); }

private:
    std::vector<std::string>& mLog;
    bool mPaginates;
};

class VPlnCommandsTest_Maker : public ISREPrintPreviewMaker {
public:
    // Installs itself for as long as it lives and leaves no maker behind, not the earlier one.
    // Makers must therefore not be nested; the tests open a new scope for each.
    VPlnCommandsTest_Maker() { SREPrintPreviewMaker_Set(this); }
    ~VPlnCommandsTest_Maker() override { SREPrintPreviewMaker_Set(nullptr); }
    ISREPrintPreview* MakeSREPrintPreview(cVPlnSRE&, const Rect&, const Rect& page, const Rect&) override {
        log.push_back("made " + std::to_string(page.right - page.left));
        return new VPlnCommandsTest_Preview(log, paginates);
    }
    std::vector<std::string> log;
    bool paginates = true;
};

TEST(VPlnCommandsTest, PrintPreviewHandsAPaginatedPageEditorToTheWindow) {
    // Without a maker of its own, whichever an earlier test installed is put aside.
    struct NoMaker {
        // The member initialiser runs before the constructor body, so the earlier maker is
        // remembered before it is replaced. The object is declared first in the test and so
        // destroyed last, after the last maker has cleared the entry.
        ISREPrintPreviewMaker* before = SREPrintPreviewMaker_Get();
        NoMaker() { SREPrintPreviewMaker_Set(nullptr); }
        ~NoMaker() { SREPrintPreviewMaker_Set(before); }
    } none;
    VPlnCommandsTest_Fixture f;
    testsupport::PdfPrintScope print{"vantrel-vplncmds"};
    VPlnCommandsTest_Window window;
    VPlnCommandsTest_WindowHost host;
    host.window = &window;
    // A second editor on the same document and report, because the fixture's own host has no
    // window. host and window are declared before it and outlive it.
    cSchedSRE* editor = MakeScheduleEditor(host, f.doc, f.report);
    ASSERT_TRUE(f.report->SRpt_Init_PrintObj());

    {
        // With no maker installed there is no page editor, which ends in the same message as one
        // that cannot paginate.
        testsupport::LogCapture log;
        editor->executeCommand(CommandID("PrPr"), nullptr);
        EXPECT_TRUE(log.contains("cVPlnSRE::printPreview: Couldn't paginate."));
        EXPECT_EQ(window.received, nullptr);
    }
    {
        VPlnCommandsTest_Maker maker;
        maker.paginates = false;
        testsupport::LogCapture log;
        editor->executeCommand(CommandID("PrPr"), nullptr);
        EXPECT_TRUE(log.contains("Couldn't paginate."));
        ASSERT_EQ(maker.log.size(), 3u);
        EXPECT_EQ(maker.log[1], "paginate");
        // A page editor that fails to paginate is deleted by the command and never reaches the
        // window, hence the third entry.
        EXPECT_EQ(maker.log[2], "released");
        EXPECT_EQ(window.received, nullptr);
    }
    {
        VPlnCommandsTest_Maker maker;
        editor->executeCommand(CommandID("PrPr"), nullptr);
        ASSERT_NE(window.received, nullptr);
        ASSERT_EQ(maker.log.size(), 3u);
        // Only the start is compared, since the number after it is the page width and depends on
        // the paper.
        EXPECT_EQ(maker.log[0].rfind("made ", 0), 0u);
        EXPECT_EQ(maker.log[1], "paginate");
        EXPECT_EQ(maker.log[2], "tool 1");
        // The window now owns the page editor. It is deleted inside this block because it writes
        // to the log of a maker that goes at the block's end.
        delete window.received;
    }
    DISP_Obj(editor);

    // Without a window nothing happens, not even the printer.
    VPlnCommandsTest_Maker maker;
    f.editor->executeCommand(CommandID("PrPr"), nullptr);
    EXPECT_TRUE(maker.log.empty());
}

// ---- Menus ----

TEST(VPlnCommandsTest, TheFiltersMenuLeavesOutAFilterNotShownWithItsSeparator) {
    VPlnCommandsTest_Fixture f;
    cVPlnFilterTbl* filters = f.report->VPlnSRpt_FilterTbl();
    ASSERT_NE(filters, nullptr);
    while (filters->VPlnFilterTbl_NumFilters() > 0) filters->VPlnFilterTbl_Delete_Filter(1);
    const char* names[] = {"Late", "Hidden", "Critical"};
    for (const char* name : names) {
        auto* filter = new cVPlnFilter(f.report);
        filter->VPlnFilter_Set_Name(cStr(name));
        // Each of the three filters brings a separator, which would make six items. The hidden one
        // takes its own along, so four are left: Late, separator, Critical, separator.
        filter->mSeparatorAfter = true;
        filter->mShowInMenu = std::string(name) != "Hidden";
        filters->VPlnFilterTbl_Add_Filter(0, filter);
    }
    // Starts with two items to show that the command replaces the list rather than adding to it.
    std::vector<MenuItem> items(2);
    f.Execute("PFiM", &items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].title, L"Late");
    EXPECT_EQ(items[0].commandID, CommandID("ApFi"));
    EXPECT_TRUE(items[0].flag);
    EXPECT_EQ(items[0].object, filters->VPlnFilterTbl_Filter(1));
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[1].commandID, 0u);
    EXPECT_FALSE(items[1].flag);
    EXPECT_EQ(items[2].title, L"Critical");
    EXPECT_TRUE(items[3].separator);

    // Choosing an item applies the filter; its item is then checked.
    bool checked = false, enabled = false;
    f.editor->updateCommand(CommandID("ApFi"), checked, enabled, items[2].object);
    EXPECT_TRUE(enabled);
}

TEST(VPlnCommandsTest, TheLayoutsMenuFollowsTheDisplayOrderAndSkipsARemovedLayout) {
    VPlnCommandsTest_Fixture f;
    auto* table = new cVPlnLayoutTbl;
    for (const char* name : {"One", "Two", "Three", "Four", "Five"}) {
        auto* layout = new cVPlnLayout;
        const cStr text(name);
        layout->VPlnLayout_Set_Name(&text);
        Long id = 0;
        table->VPlnLayoutTbl_Add_VPlnLayout(layout, 0, &id);  // each goes first
    }
    // The display order names a layout that is no longer there.
    table->VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_Add_LayoutID(2, 77);
    table->VPlnLayoutTbl_VPlnLayout(2)->VPlnLayout_Set_ShowInMenu(false);
    f.report->VPlnSRpt_Set_LayoutTbl(table);

    std::vector<MenuItem> items;
    f.Execute("PLaM", &items);
    std::vector<std::wstring> titles;
    for (const MenuItem& item : items) titles.push_back(item.separator ? L"-" : item.title);
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"Five", L"Four", L"Three", L"One"}));
    for (const MenuItem& item : items) EXPECT_EQ(item.commandID, CommandID("ApLa"));
}

TEST(VPlnCommandsTest, WithTwoSortsTheSortsMenuListsExactlyTwo) {
    VPlnCommandsTest_Fixture f;
    cVPlnSortTbl* sorts = f.report->VPlnSRpt_SortTbl();
    ASSERT_NE(sorts, nullptr);
    sorts->VPlnSortTbl_Delete_All_Sorts();
    for (const char* name : {"By start", "By name"}) {
        auto* sort = new cVPlnSort(f.report);
        const cStr text(name);
        sort->VPlnSort_Set_Name(&text);
        // Unlike in the layout table, 0 here adds at the end, so the menu keeps the order of the
        // names.
        sorts->VPlnSortTbl_Add_Sort(0, sort);
    }
    // Seven items to begin with, so that a list which is only overwritten from the front would
    // still be too long.
    std::vector<MenuItem> items(7);
    f.Execute("PSoM", &items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].title, L"By start");
    EXPECT_EQ(items[1].title, L"By name");
    EXPECT_EQ(items[1].commandID, CommandID("ApSo"));
    EXPECT_EQ(items[1].object, sorts->VPlnSortTbl_Sort(2));

    // Without an item list nothing happens.
    f.Execute("PSoM", nullptr);
}

// ---- Tools ----

TEST(VPlnCommandsTest, TheToolCommandsSetAndShowTheViewModelsTool) {
    VPlnCommandsTest_Fixture f;
    struct Case {
        const char* id;
        Int tool;
    } cases[] = {{"SBaT", 2}, {"SLiT", 3}, {"SReT", 4}, {"SPeT", 5},
                 {"STBT", 6}, {"SHaT", 7}, {"SZoT", 8}, {"SArT", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const char* id = c.id;
        f.Execute(id);
        EXPECT_EQ(f.report->VPlnSRpt_ToolID(), c.tool);
        EXPECT_EQ(f.editor->currentTool(), c.tool);
        // The schedule view answers the bar, link and text-box tools' updates itself; hand and
        // zoom are the print preview's.
        if (c.tool == 1 || c.tool == 4 || c.tool == 5) {
            EXPECT_EQ(f.Update(id), std::make_pair(true, true));
        }
    }
    // SLoT is a toggle, so this relies on the tool not being locked at the start.
    f.Execute("SLoT");
    EXPECT_TRUE(f.report->VPlnSRpt_ToolLocked());
    EXPECT_EQ(f.Update("SLoT"), std::make_pair(true, true));
}

}  // namespace

namespace {

// ---- Flags, ranges, locks and the rules of the selection ----

TEST(VPlnCommandsTest, FlagCommandsToggleTheViewModelsFlagAndShowIt) {
    VPlnCommandsTest_Fixture f;
    struct Case {
        const char* id;
        // The lambdas capture nothing, so each converts to a plain function pointer and the table
        // can hold the getter beside the command.
        bool (*flag)(const cSchedSRpt&);
    } cases[] = {
        {"SDLi", [](const cSchedSRpt& r) { return r.SRpt_ShowDateLines(); }},
        {"STGr", [](const cSchedSRpt& r) { return r.SRpt_SnapToGrid(); }},
        {"SLoT", [](const cSchedSRpt& r) { return r.VPlnSRpt_ToolLocked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const bool before = c.flag(*f.report);
        EXPECT_EQ(f.Update(c.id), std::make_pair(before, true));
        f.Execute(c.id);
        EXPECT_EQ(c.flag(*f.report), !before);
        EXPECT_EQ(f.Update(c.id), std::make_pair(!before, true));
        // The second run has to lead back to the starting value, whichever it was, so the test
        // does not depend on the defaults.
        f.Execute(c.id);
        EXPECT_EQ(c.flag(*f.report), before);
    }
}

TEST(VPlnCommandsTest, TheRangeCommandsReportThePeriodAndSetIt) {
    VPlnCommandsTest_Fixture f;
    rMoment start, finish;
    Long duration = 0;
    f.report->SRpt_Calc_StartFin_Moms(&start, &finish, &duration);
    Long value = 0;
    // Asking for an update also writes the current value through the argument, a day number for
    // the start and finish and a number of days for the duration.
    f.Update("SeRS", &value);
    EXPECT_EQ(value, start.day);
    f.Update("SeTD", &value);
    EXPECT_EQ(value, duration);

    Long later = start.day + 3;
    f.Execute("SeRS", &later);
    f.Update("SeRS", &value);
    EXPECT_EQ(value, later);
    Long length = 40;
    f.Execute("SeTD", &length);
    f.Update("SeTD", &value);
    EXPECT_EQ(value, 40);
    Long last = later + 20;
    f.Execute("SeRF", &last);
    f.Update("SeRF", &value);
    // The finish may come out one day later than asked. With a start at day 100, later is 103 and
    // last is 123, and both 123 and 124 are accepted.
    EXPECT_GE(value, last);
    EXPECT_LE(value, last + 1);
}

// The column of the last entry of a heading selection.
Long VPlnCommandsTest_LastHeading(const cSchedSRE& editor) {
    rSelTL entry;
    // The table counts its lines from 1, so mNumLines is the last one; there must be at least one
    // entry. The bytes are copied because L_Ptr gives the raw line, and for a heading entry the
    // line field holds the column.
    std::memcpy(&entry, editor.SRE_SelTbl()->L_Ptr(editor.SRE_SelTbl()->mNumLines), sizeof entry);
    return entry.line;
}

TEST(VPlnCommandsTest, LockColumnFreezesUpToTheSelectedHeadingAndUnlockFreesIt) {
    VPlnCommandsTest_Fixture f;
    ASSERT_GE(f.report->SRpt_NumRptColumns(), 3);
    f.SelectHeading(3);
    Long last = VPlnCommandsTest_LastHeading(*f.editor);
    f.Execute("LoCo");
    // Locking takes in the selected column, unlocking leaves only those before it: with 3 as the
    // last entry three columns are frozen, and unlocking at 2 then leaves one.
    EXPECT_EQ(f.report->SRpt_NumLLckCols(), last);
    f.SelectHeading(2);
    last = VPlnCommandsTest_LastHeading(*f.editor);
    f.Execute("ULCo");
    EXPECT_EQ(f.report->SRpt_NumLLckCols(), last - 1);
    // Without a heading selection nothing is frozen.
    f.SelectRows({1});
    f.Execute("LoCo");
    EXPECT_EQ(f.report->SRpt_NumLLckCols(), last - 1);
    // Undoes the selection and disposes of the current command while the document and the report
    // they refer to still exist.
    UNDO_CUR_Util_SEL();
    DISP_CurCmnd();
}

TEST(VPlnCommandsTest, FontCommandsFollowTheSelectionType) {
    // Which selection enables them, with every dialog built.
    cBuiltDialogs built;
    VPlnCommandsTest_Fixture f;
    for (Int type = 0; type <= 17; ++type) {
        SCOPED_TRACE(type);
        f.editor->Util_Undo_Sel();
        f.editor->SRE_Set_Sel_Type(type);
        // Types 1 to 5, 7, 8, 10 and 13 take a font. The other nine up to 17 do not, among them 0,
        // no selection, and 6, a selected cell.
        const bool expected = (type >= 1 && type <= 5) || type == 10 || type == 13 || type == 7 || type == 8;
        // The editor layer's answer: the schedule view adds the time-period summaries.
        EXPECT_EQ(f.editor->cVPlnSRE::fontCommandsShouldBeEnabled(), expected);
    }
    // Bars take no font.
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Flag_Item_Sel(kSel_Items, true, false, Item_SelTL(1, 1, f.abc.barA));
    EXPECT_FALSE(f.editor->fontCommandsShouldBeEnabled());
    // The argument makes the question one about the selection: yes for a bar, no for rows. Without
    // an argument the command is enabled even with rows selected.
    bool forSelection = true;
    EXPECT_EQ(f.Update("FDBS", &forSelection), std::make_pair(false, true));
    f.SelectRows({1});
    EXPECT_EQ(f.Update("FDBS", &forSelection), std::make_pair(false, false));
    EXPECT_EQ(f.Update("FDBS"), std::make_pair(false, true));
}

TEST(VPlnCommandsTest, AppliedLayoutsAndSortsAreCheckedInTheirMenus) {
    VPlnCommandsTest_Fixture f;
    std::vector<MenuItem> layouts;
    f.Execute("PLaM", &layouts);
    ASSERT_FALSE(layouts.empty());
    bool anyChecked = false;
    for (MenuItem& item : layouts) {
        if (item.separator) continue;
        bool checked = false, enabled = false;
        f.editor->updateCommand(CommandID("ApLa"), checked, enabled, item.object);
        EXPECT_TRUE(enabled);
        // Items carry the address of their layout, so the one whose address is that of the current
        // layout must be checked and no other. anyChecked then rules out a menu in which none of
        // them is the current one.
        EXPECT_EQ(checked, item.object == f.report->CurrentLayout());
        anyChecked = anyChecked || checked;
    }
    EXPECT_TRUE(anyChecked);

    std::vector<MenuItem> sorts;
    f.Execute("PSoM", &sorts);
    if (sorts.empty()) return;
    f.editor->executeCommand(CommandID("ApSo"), sorts[0].object);
    bool checked = false, enabled = false;
    f.editor->updateCommand(CommandID("ApSo"), checked, enabled, sorts[0].object);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(enabled);
    // Without an object the menu as a whole is asked about (the toolbar's pop-up buttons): it is
    // on, and nothing in it is checked.
    for (ULong command : {CommandID("ApLa"), CommandID("ApFi"), CommandID("ApSo")}) {
        checked = true;
        enabled = false;
        f.editor->updateCommand(command, checked, enabled, nullptr);
        EXPECT_TRUE(enabled) << command;
        EXPECT_FALSE(checked) << command;
    }
}

TEST(VPlnCommandsTest, TheViewSpellingCheckRunsToItsEnd) {
    VPlnCommandsTest_Fixture f;
    ScriptedPrompts prompts;
    f.Execute("cksp");
    // The check ends with an alert even when there is nothing to correct, so its text, 683, shows
    // that the run got to its end.
    ASSERT_FALSE(prompts.OkAlerts().empty());
    EXPECT_EQ(prompts.OkAlerts().back().first, 683);
}

// A print dialog that the user cancels.
class VPlnCommandsTest_CancelledPrintDialogs : public IPrintDialogHost {
public:
    bool PrintDialog_PageSetup(cPrPageFormat&, Long*) override { return false; }
    // False is the answer for a cancelled dialog; the counter tells a cancelled dialog from one
    // that never opened.
    bool PrintDialog_Print(cPrSettings&, cPrPageFormat&, Long*) override {
        ++runs;
        return false;
    }
    int runs = 0;
};

TEST(VPlnCommandsTest, PrintViewWithACancelledDialogPrintsNothing) {
    VPlnCommandsTest_Fixture f;
    testsupport::PdfPrintScope print{"vantrel-vplncmds"};
    VPlnCommandsTest_CancelledPrintDialogs dialogs;
    IPrintDialogHost* old = PrintDialogHost_Get();
    PrintDialogHost_Set(&dialogs);
    const int invalidations = f.host.invalidations;
    // Without an argument the dialog is shown, in contrast to the tests that pass an rPrintViewArg
    // with showDialog off. After the cancel there must be neither output nor a redraw.
    f.Execute("prnt");
    PrintDialogHost_Set(old);
    EXPECT_EQ(dialogs.runs, 1);
    EXPECT_TRUE(print.port.PDFPort_Last_Output().empty());
    EXPECT_EQ(f.host.invalidations, invalidations);
}

}  // namespace

namespace {

TEST(VPlnCommandsTest, HidingRowsAndColumnsReadsTheSelectionEntryByEntry) {
    {
        VPlnCommandsTest_Fixture f;
        const Long lines = f.report->SRpt_RecDisTbl_NumLines();
        f.SelectRows({1, 3});
        Long line = 0, number = 0;
        Int kind = 0;
        ASSERT_TRUE(f.editor->SRE_Get_Sel_Item(kSel_Rows, 2, &line, &kind, &number));
        EXPECT_EQ(line, 3);
        EXPECT_FALSE(f.editor->SRE_Get_Sel_Item(kSel_Rows, 3, &line, &kind, &number));
        EXPECT_FALSE(f.editor->SRE_Get_Sel_Item(kSel_Items, 1, &line, &kind, &number));
        f.Execute("HSel");
        EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines - 2);
        EXPECT_EQ(f.LineOf(f.abc.activityA), 0);
        EXPECT_NE(f.LineOf(f.abc.activityB), 0);
        f.report->SRpt_Restore_Master_Info(false, false);
    }
    {
        VPlnCommandsTest_Fixture f;
        f.SelectRows({2});
        // The opposite of HSel: the selected row is the one that stays.
        f.Execute("HNoS");
        EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), 1);
        EXPECT_NE(f.LineOf(f.abc.activityB), 0);
        f.report->SRpt_Restore_Master_Info(false, false);
    }
    {
        VPlnCommandsTest_Fixture f;
        const Long columns = f.report->SRpt_NumRptColumns();
        ASSERT_GE(columns, 2);
        f.SelectHeading(2);
        f.Execute("HSel");
        EXPECT_EQ(f.report->SRpt_NumRptColumns(), columns - 1);
        UNDO_CUR_Util_SEL();
        DISP_CurCmnd();
    }
}

}  // namespace

namespace {

// The column and timescale format dialogs, recorded.
class VPlnCommandsTest_FormatHosts : public IColumnFormatHost, public ISREDialogsHost {
public:
    VPlnCommandsTest_FormatHosts() {
        ColumnFormatHost_Set(this);
        SREDialogsHost_Set(this);
    }
    ~VPlnCommandsTest_FormatHosts() override {
        ColumnFormatHost_Set(nullptr);
        SREDialogsHost_Set(nullptr);
    }
    void ShowColumnFormat(cUtil&, Int page, Int) override {
        shown.push_back("column " + std::to_string(page));
    }
    bool ShowFormatTimescale(cVPlnSRE&) override {
        shown.push_back("timescale");
        return false;
    }
    std::vector<std::string> shown;
};

TEST(VPlnCommandsTest, FormatCommandsOpenTheirDialogsForTheirSelections) {
    VPlnCommandsTest_Fixture f;
    VPlnCommandsTest_FormatHosts hosts;
    f.SelectHeading(1);
    f.Execute("FoCo");
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Set_Sel_Type(13);
    f.Execute("FoCo");
    f.SelectRows({1});
    f.Execute("FoCo");
    f.Execute("FTSc");
    f.Execute("ITSc");
    // Five commands, four dialogs: a heading opens page 0 of the column format, type 13 opens page
    // 5, and selected rows open nothing. Both timescale commands open the timescale dialog
    // whatever is selected.
    EXPECT_EQ(hosts.shown, (std::vector<std::string>{"column 0", "column 5", "timescale", "timescale"}));
    f.editor->SRE_Set_Sel_Type(3);
    EXPECT_EQ(f.Update("FTSc"), std::make_pair(false, true));
    f.editor->SRE_Set_Sel_Type(13);
    EXPECT_EQ(f.Update("FoCo"), std::make_pair(false, true));
}

}  // namespace

namespace {

// A schedule view whose column and text-box checks answer as the test says and are recorded.
class VPlnCommandsTest_SpellingView : public cSchedSRE {
public:
    using cSchedSRE::checkColumnsSpelling;
    using cSchedSRE::checkTextBoxSpelling;
    using cSchedSRE::cSchedSRE;
    bool checkColumnsSpelling(cSpellMgr&) override {
        asked.push_back("columns");
        return columnsGoOn;
    }
    bool checkTextBoxSpelling(cSpellMgr&) override {
        asked.push_back("text boxes");
        return true;
    }
    std::vector<std::string> asked;
    bool columnsGoOn = true;
};

TEST(VPlnCommandsTest, TheViewSpellingCheckStopsWhereAPartStops) {
    struct Case {
        const char* id;
        bool columnsGoOn;
        std::vector<std::string> asked;
    } cases[] = {
        {"cksp", true, {"columns", "text boxes"}},
        {"cksp", false, {"columns"}},
        {"CCSp", true, {"columns"}},
        {"CTBS", true, {"text boxes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.columnsGoOn);
        VPlnCommandsTest_Fixture f;
        ScriptedPrompts prompts;
        // A second view on the fixture's document and report, declared after the fixture so that
        // it is destroyed before them.
        VPlnCommandsTest_SpellingView view(f.host, f.doc, f.report);
        view.columnsGoOn = c.columnsGoOn;
        view.executeCommand(VPlnCommandsTest_ID(c.id), nullptr);
        // The whole-view check asks the columns first and goes on to the text boxes only if that
        // returns true. The closing alert comes in all four cases, also after a stop.
        EXPECT_EQ(view.asked, c.asked);
        ASSERT_FALSE(prompts.OkAlerts().empty());
        EXPECT_EQ(prompts.OkAlerts().back(), std::make_pair(Long(683), Long(2)));
    }
}

}  // namespace

namespace {

TEST(VPlnCommandsTest, PrintViewWithAGivenPrintObjectPrintsWithIt) {
    VPlnCommandsTest_Fixture f;
    testsupport::PdfPrintScope print{"vantrel-vplncmds"};
    ASSERT_TRUE(f.report->SRpt_Init_PrintObj());
    cPrintObj* own = f.report->SRpt_PrintObj();
    own->PrintObj_VDate();
    own->PrintObj_PrintSettings()->mJobName = "untouched";
    // The duplicate starts with the same job name, so whichever of the two names has changed after
    // printing tells which object was used.
    cPrintObj* given = own->PrintObj_Duplicate();
    ASSERT_NE(given, nullptr);
    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    arg.printObj = given;
    f.Execute("prnt", &arg);
    EXPECT_FALSE(print.port.PDFPort_Last_Output().empty());
    EXPECT_EQ(own->PrintObj_PrintSettings()->mJobName, "untouched");
    ASSERT_NE(given->PrintObj_PrintSettings(), nullptr);
    EXPECT_NE(given->PrintObj_PrintSettings()->mJobName, "untouched");
    // The command does not take over a print object it is given; the caller still has to dispose
    // of it.
    DISP_Obj(given);
}

}  // namespace

namespace {

TEST(VPlnCommandsTest, HidingASelectedSummaryRowTakesItOutOfTheCurrentLayout) {
    VPlnCommandsTest_Fixture f;
    cVPlnLayout* layout = f.report->CurrentLayout();
    ASSERT_NE(layout, nullptr);
    if (!f.report->SRpt_TimePerSum()) GTEST_SKIP() << "the view model has no time-period summary";
    // Two rows are added so that the layout still has one after the selected one has been hidden.
    layout->VPlnLayout_Add_TimePerSumRow(0, 1);
    layout->VPlnLayout_Add_TimePerSumRow(0, 2);
    const Long rows = layout->VPlnLayout_Get_NumDisRows();
    ASSERT_GE(rows, 2);
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Flag_Item_Sel(16, true, false, rSelTL{1, 0, 0});
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 16);
    EXPECT_EQ(f.Update("HSel"), std::make_pair(false, true));
    f.Execute("HSel");
    // Fetched again rather than reusing layout, so the count is that of whichever layout is
    // current after the command.
    cVPlnLayout* after = f.report->CurrentLayout();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->VPlnLayout_Get_NumDisRows(), rows - 1);
}

}  // namespace
