// Every command of the one command table through the schedule view's update, for each kind of
// selection, against the (checked, enabled) pairs that the schedule view, the editor layer below
// it and the generic view answer. A command whose override is missing, or that answers for the
// wrong selection, fails by name. Without a document window a command handed to the next
// handler shows unchecked and disabled.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/obj/cObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cRecData.h"
#include "support/BuiltDialogs.h"
#include "support/GanttFixture.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The kinds of selection, in the order of the expectation strings.
enum CommandSweepTest_Kind {
    kSweepNone,
    kSweepRows,
    kSweepCells,
    kSweepOneBar,
    kSweepTwoBars,
    kSweepLinks,
    kSweepTextBlock,
    kSweepScaleLines,
    kSweepTimeSummaryRows,
    kSweepKinds
};
const char* const kCommandSweepTest_KindNames[kSweepKinds] = {
    "none",         "rows",        "cells",
    "one bar",      "two bars",    "links",
    "a text block", "scale lines", "time-period summary rows",
};

// One character a selection kind: '.' unchecked and disabled, 'e' unchecked and enabled, 'c'
// checked and enabled, 'C' checked and disabled. On ABC: rows 1 and 2 (A and B), the main cell
// of line 1, bar A, bars A and B, the link from A to B, A's text block, the first top scale
// line, the first time-period summary row; links shown, days on the timeline, the arrow tool.
struct CommandSweepTest_Row {
    const char* id;
    const char* expected;
};
const CommandSweepTest_Row kCommandSweepTest_Table[] = {
    {"quit", "........."},  // exitApplication
    {"abou", "........."},  // aboutApplication
    {"pref", "........."},  // showApplicationPreferences
    {"new ", "........."},  // newFile
    {"open", "........."},  // openFile
    {"OpTe", "........."},  // openTemplate
    {"CRFL", "........."},  // clearRecentFileList
    {"clos", "........."},  // closeFile
    {"save", "........."},  // saveFile
    {"svas", "........."},  // saveFileAs
    {"SATe", "........."},  // saveFileAsTemplate
    {"SFPa", "........."},  // setFilePassword
    {"PaOp", "eeeeeeeee"},  // pageOptions
    {"page", "eeeeeeeee"},  // printSetup
    {"PrPr", "eeeeeeeee"},  // printPreview
    {"GeSt", "........."},  // showGettingStarted
    {"prnt", "eeeeeeeee"},  // printView
    {"EFAA", "........."},  // emailFileAsAttachment
    {"EFAP", "eeeeeeeee"},  // emailFileAsPicture
    {"EFAC", "eeeeeeeee"},  // emailFileAsiCalendar
    {"FiPr", "........."},  // fileProperties
    {"iCPS", "........."},  // icalendarPublishToServer
    {"iCUS", "........."},  // icalendarUnpublishFromServer
    {"iCPL", "........."},  // icalendarPublishLog
    {"DeCo", "........."},  // defineConsolidation
    {"GCUp", "........."},  // getConsolidationUpdates
    {"ImDa", "eeeeeeeee"},  // importData
    {"ImMM", "........."},  // importMindManager
    {"ImIC", "........."},  // importICalendar
    {"ExDa", "eeeeeeeee"},  // exportData
    {"EHTM", "eeeeeeeee"},  // exportHTML
    {"EMPX", "........."},  // exportMpx
    {"EXML", "........."},  // exportMspXml
    {"ExIC", "........."},  // exportICalendar
    {"ExMM", "........."},  // exportMindManagerXML
    {"ExPi", "........."},  // exportPicture
    {"undo", "........."},  // undo
    {"redo", "........."},  // redo
    {"cut ", ".e.ee.e.."},  // cut
    {"copy", ".e.ee.e.."},  // copy
    {"past", "........."},  // paste
    {"Dupl", "...ee.e.."},  // duplicate
    {"clea", ".e.eeee.e"},  // deleteSelected
    {"ACLS", "........."},  // applyChoiceListSelection
    {"LiBa", ".e..e...."},  // linkBars
    {"UnlB", ".e.eee..."},  // unlinkBars
    {"HSel", ".e.ee.e.e"},  // hideSelected
    {"HNoS", ".e......."},  // hideNonselected
    {"Unhi", "........e"},  // unhide
    {"sall", "eeeeeeee."},  // selectAll
    {"FiRe", "eeeeeeeee"},  // findReplace
    {"LoCo", "........."},  // lockColumn
    {"ULCo", "........."},  // unLockColumn
    {"GTTo", "eeeeeeeee"},  // gotoToday
    {"GTBa", ".ee......"},  // gotoBar
    {"GTRo", "eeeeeeeee"},  // gotoRow
    {"SeTo", "........."},  // selectTool
    {"SArT", "ccccccccc"},  // selectArrowTool
    {"SBaT", "eeeeeeeee"},  // selectBarTool
    {"SLiT", "eeeeeeeee"},  // selectLinkTool
    {"SReT", "eeeeeeeee"},  // selectReviseTool
    {"SPeT", "eeeeeeeee"},  // selectPercentTool
    {"STBT", "eeeeeeeee"},  // selectTextboxTool
    {"SHaT", "........."},  // selectHandTool
    {"SZoT", "........."},  // selectZoomTool
    {"SLoT", "eeeeeeeee"},  // setLockTools
    {"EURL", "eeeeeeeee"},  // editUrl
    {"CURL", "eeeeeeeee"},  // copyUrl
    {"DURL", "eeeeeeeee"},  // deleteUrl
    {"LURL", "eeeeeeeee"},  // launchUrl
    {"TURL", "........."},  // launchTextUrl
    {"CNTa", "........."},  // createNewTask
    {"SReV", "........."},  // switchToResourceView
    {"SScV", "CCCCCCCCC"},  // switchToScheduleView
    {"SCaV", "........."},  // switchToCalendarView
    {"SCPa", "eeeeeeeee"},  // showCriticalPaths
    {"ShLi", "ccccccccc"},  // showLinks
    {"SSBa", "ccccccccc"},  // showSummaryBars
    {"SRPU", "eeeeeeeee"},  // showResourcePercentUsage
    {"SRDU", "........."},  // showResourceDailyUsage
    {"SRAs", "........."},  // showResourceAssignments
    {"SABa", "........."},  // showAssignmentBars
    {"SAWA", "........."},  // showAssignmentWorkAllocations
    {"SDLi", "ccccccccc"},  // showDatelines
    {"SAGr", "eeeeeeeee"},  // showAlignmentGrid
    {"RIAC", "ccccccccc"},  // showRowIdActionColumn
    {"PBAC", "ccccccccc"},  // showPageBreakActionColumn
    {"InAC", "ccccccccc"},  // showInformationActionColumn
    {"OLAC", "ccccccccc"},  // showOutlineActionColumn
    {"SAAC", "........."},  // showAllActionColumns
    {"HAAC", "eeeeeeeee"},  // hideAllActionColumns
    {"AlBa", "........."},  // showAllBars
    {"ShSG", "eeeeeeeee"},  // showSummaryGraphs
    {"AlAs", "ccccccccc"},  // showAllAssignments
    {"ShSe", "ccccccccc"},  // showResourcesBySelection
    {"SPBr", ".e......."},  // setPageBreak
    {"InRo", ".e......."},  // insertRow
    {"InCo", "eeeeeeeee"},  // insertColumn
    {"InPo", "......e.."},  // insertPointer
    {"ITSc", "eeeeeeeee"},  // insertTimeScale
    {"ISGr", "eeeeeeeee"},  // insertSummaryGraph
    {"ITBo", "eeeeeeeee"},  // insertTextBox
    {"InLe", "eeeeeeeee"},  // insertLegend
    {"InPi", "eeeeeeeee"},  // insertPicture
    {"InDa", "..e......"},  // insertDate
    {"InTi", "..e......"},  // insertTime
    {"InCD", "..e......"},  // insertCurrentDate
    {"InCT", "..e......"},  // insertCurrentTime
    {"FSel", "........."},  // formatSelected
    {"FoVi", "eeeeeeeee"},  // formatView
    {"FoHF", "eeeeeeeee"},  // formatHeaderFooter
    {"FoRo", ".e......."},  // formatRow
    {"FoCo", "........."},  // formatColumn
    {"FDBS", "eeeeeeeee"},  // formatBarStyles
    {"FoLi", "eeeeeeeee"},  // formatLink
    {"FCPa", "eeeeeeeee"},  // formatCriticalPath
    {"FoPo", "........."},  // formatPointer
    {"FTSc", ".......e."},  // formatTimescale
    {"FSuG", "........e"},  // formatSummaryGraph
    {"FDLi", "eeeeeeeee"},  // formatDatelines
    {"FGLi", "eeeeeeeee"},  // formatGridlines
    {"FTBo", "......e.."},  // formatTextBox
    {"FoLe", "........."},  // formatLegend
    {"FoPi", "........."},  // formatPicture
    {"FoFo", "........."},  // formatFont
    {"FoBo", "........."},  // formatBold
    {"FoIt", "........."},  // formatItalic
    {"FoUn", "........."},  // formatUnderline
    {"FJLe", "........."},  // formatJustifyLeft
    {"FJCe", "........."},  // formatJustifyCenter
    {"FJRi", "........."},  // formatJustifyRight
    {"FIFS", "........."},  // formatIncreaseFontSize
    {"FDFS", "........."},  // formatDecreaseFontSize
    {"FFNa", "........."},  // formatFontName
    {"FFSi", "........."},  // formatFontSize
    {"FFCo", "........."},  // formatFontColor
    {"FFLC", "........."},  // formatFontLastColor
    {"FFCD", "........."},  // formatFontColorDialog
    {"cksp", "eeeeeeeee"},  // checkViewSpelling
    {"CCSp", "eeeeeeeee"},  // checkColumnsSpelling
    {"CTBS", "eeeeeeeee"},  // checkTextboxesSpelling
    {"CSTS", "........."},  // checkSelectedTextSpelling
    {"SpOp", "........."},  // spellingOptions
    {"AFRH", ".e......."},  // autoFitRowHeight
    {"CoWi", "........."},  // autoFitColumnWidth
    {"AFVi", "e.eeeeeee"},  // autoFitView
    {"AFOp", "eeeeeeeee"},  // autoFitOptions
    {"AlSe", ".e.ee.e.."},  // alignSelection
    {"STGr", "ccccccccc"},  // snapToGrid
    {"AGOp", "eeeeeeeee"},  // alignmentGridOptions
    {"BTFr", "...ee.e.."},  // bringToFront
    {"STBa", "...ee.e.."},  // sendToBack
    {"SCMa", "eeeeeeeee"},  // showColumnMap
    {"SDPr", "........."},  // showDocumentPreferences
    {"ShIt", "eeeeeeeee"},  // shiftItems
    {"SaBa", "eeeeeeeee"},  // saveBaseline
    {"ClBa", "eeeeeeeee"},  // clearBaseline
    {"ReRe", "...ee...."},  // resetRevised
    {"ReAc", "...ee...."},  // resetActual
    {"ShSc", "eeeeeeeee"},  // shiftSchedule
    {"SPIn", "........."},  // showProjectInformation
    {"SAIF", "eeeeeeeee"},  // showActivityInformationForm
    {"SRIF", "........."},  // showResourceInformationForm
    {"STRa", "eeeeeeeee"},  // setTimelineRange
    {"EWCa", "........."},  // editWorkCalendars
    {"FWBS", "eeeeeeeee"},  // formatWBS
    {"DeRa", "........."},  // defineRanges
    {"DeLa", "eeeeeeeee"},  // defineLayouts
    {"DeFi", "eeeeeeeee"},  // defineFilters
    {"DeSo", "eeeeeeeee"},  // defineSorts
    {"DQSt", "........."},  // defineQwiksteps
    {"RePr", "........."},  // restoreProject
    {"ABRa", "eeeeeeeee"},  // allBarsRange
    {"SSCA", "........."},  // sortSelectedColumnAscending
    {"SSCD", "........."},  // sortSelectedColumnDescending
    {"ApRa", "........."},  // applyRange
    {"ApLa", "eeeeeeeee"},  // applyLayout
    {"ApFi", "eeeeeeeee"},  // applyFilter
    {"ApSo", "eeeeeeeee"},  // applySort
    {"ExQS", "........."},  // executeQwikstep
    {"SeTU", "eeeeeeeee"},  // setTimelineUnits
    {"SeBS", "........."},  // setBarStyle
    {"STUH", "eeeeeeeee"},  // setTimelineUnitsToHours
    {"STUD", "CCCCCCCCC"},  // setTimelineUnitsToDays
    {"STUW", "eeeeeeeee"},  // setTimelineUnitsToWeeks
    {"STUM", "eeeeeeeee"},  // setTimelineUnitsToMonths
    {"STUQ", "eeeeeeeee"},  // setTimelineUnitsToQuarters
    {"STUY", "eeeeeeeee"},  // setTimelineUnitsToYears
    {"AsIn", "eeeeeeeee"},  // showAssignmentInformation
    {"FiSl", "..e......"},  // filterSelected
    {"FiUS", "..e......"},  // filterUnselected
    {"SeRS", "eeeeeeeee"},  // setTimelineRangeStart
    {"SeRF", "eeeeeeeee"},  // setTimelineRangeFinish
    {"SeTD", "eeeeeeeee"},  // setTimelineRangeDuration
    {"ExAl", "........."},  // expandAll
    {"CoAl", "........."},  // collapseAll
    {"ExRo", "........."},  // expandRow
    {"CoRo", "........."},  // collapseRow
    {"InAc", ".e......."},  // indentActivity
    {"OuAc", "........."},  // outdentActivity
    {"ExSe", "........."},  // expandSelected
    {"CoSe", "........."},  // collapseSelected
    {"ShLe", "........."},  // showOutlineLevel
    {"EAPU", "........."},  // expandAllPercentUsage
    {"CAPU", "........."},  // collapseAllPercentUsage
    {"EAWU", "........."},  // expandAllWorkUsage
    {"CAWU", "........."},  // collapseAllWorkUsage
    {"EAAs", "........."},  // expandAllAssignments
    {"CAAs", "........."},  // collapseAllAssignments
    {"IPNS", "........."},  // insertPageNumberStamp
    {"IDSt", "........."},  // insertDateStamp
    {"ITSt", "........."},  // insertTimeStamp
    {"IFNS", "........."},  // insertFileNameStamp
    {"ZoIn", "........."},  // zoomIn
    {"ZoOu", "........."},  // zoomOut
    {"SAPa", "........."},  // showAllPages
    {"SPAr", "........."},  // showPrintableArea
    {"ShMa", "........."},  // showMargins
    {"NePa", "........."},  // nextPage
    {"PrPa", "........."},  // previousPage
    {"CPPr", "........."},  // closePrintPreview
    {"HeCo", "........."},  // helpContents
    {"Tuto", "........."},  // tutorials
    {"TuFi", "........."},  // tutorialFiles
    {"ExFi", "........."},  // exampleFiles
    {"KeSh", "........."},  // keyboardShortcuts
    {"ScHe", "........."},  // scriptingHelp
    {"STTi", "........."},  // showTooltips
    {"LaHo", "........."},  // launchHomepage
    {"LFPa", "........."},  // launchFeedbackPage
    {"LQTP", "........."},  // launchQuickTourPage
    {"LTPa", "........."},  // launchTrainingPage
    {"LSPa", "........."},  // launchSupportPage
    {"LPUP", "........."},  // launchProductUpdatesPage
    {"ClAl", "........."},  // closeAllFiles
    {"shfp", "........."},  // showHideFontPanel
    {"iMed", "........."},  // showHideiMediaBrowser
    {"colr", "........."},  // showColorPanel
    {"ABok", "........."},  // showPeoplePicker
    {"TWHo", "........."},  // tileWindowsHorizontally
    {"TWVe", "........."},  // tileWindowsVertically
};

char CommandSweepTest_Code(bool checked, bool enabled) {
    if (checked) return enabled ? 'c' : 'C';
    return enabled ? 'e' : '.';
}

struct CommandSweepTest_Fixture : GanttFixture {
    CommandSweepTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        if (!wUApp) app = std::make_unique<cUApp>();
        EMPTY_SCRAP();
        abc = BuildABC();
        // Activities as entered ones are: with display data of their own, rows numbered.
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
            cObj* obj = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
            if (doc->DB_Put_Value(kActivitiesFile, 1, report->SRpt_RecDisTbl_RecID(line),
                                  ObjRef_Value(&obj)) != 0)
                DISP_Obj(obj);
        }
        report->renumberRowIDField();
    }
    ~CommandSweepTest_Fixture() { UNDO_CUR_Util_SEL(); }

    void SelectKind(int kind) {
        editor->SRE_Set_Sel(0, 0, 0);
        const Long lineA = LineOf(abc.activityA), lineB = LineOf(abc.activityB);
        switch (kind) {
        case kSweepRows:
            Select(kSel_Rows, Cell_SelTL(lineA, 0));
            Select(kSel_Rows, Cell_SelTL(lineB, 0));
            break;
        case kSweepCells:
            Select(kSel_Cells, Cell_SelTL(lineA, UInt(report->SRpt_Main_DisColNum())));
            break;
        case kSweepOneBar:
            Select(kSel_Items, Item_SelTL(lineA, kBarsFile, abc.barA));
            break;
        case kSweepTwoBars:
            Select(kSel_Items, Item_SelTL(lineA, kBarsFile, abc.barA));
            Select(kSel_Items, Item_SelTL(lineB, kBarsFile, abc.barB));
            break;
        case kSweepLinks:
            Select(kSel_LinkItems, LnkItem_SelTL(lineA,
                                                 UInt(doc->VPlnDB_Activity_VisItem_ItemNum(
                                                     abc.activityA, Int(kBarsFile), abc.barA)),
                                                 1));
            break;
        case kSweepTextBlock:
            Select(kSel_Items, Item_SelTL(lineA, kTextBlocksFile, abc.textBlock));
            break;
        case kSweepScaleLines:
            editor->SRE_Set_Sel(3, 0, 0);
            Select(3, rSelTL{1, 0, 0});
            break;
        case kSweepTimeSummaryRows:
            editor->SRE_Set_Sel(11, 0, 0);
            Select(11, rSelTL{1, 0, 0});
            break;
        default:
            break;
        }
    }

    GanttFixture::ABC abc;
    std::unique_ptr<cUApp> app;
};

std::string CommandSweepTest_IdText(ULong id) {
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i) s[size_t(i)] = char((id >> (24 - 8 * i)) & 0xFF);
    return s;
}

TEST(CommandSweepTest, EveryCommandAnswersAsTheScheduleViewsTableSaysForEachSelection) {
    // Which selection enables them, with every dialog built.
    cBuiltDialogs built;
    CommandSweepTest_Fixture f;
    // Every command of the vocabulary that has an update is in the table, once.
    std::map<std::string, std::string> expected;
    for (const CommandSweepTest_Row& row : kCommandSweepTest_Table) {
        ASSERT_EQ(std::strlen(row.expected), size_t(kSweepKinds)) << row.id;
        EXPECT_TRUE(expected.emplace(row.id, row.expected).second) << "twice in the table: " << row.id;
    }
    std::ostringstream observedTable;
    for (int kind = 0; kind < kSweepKinds; ++kind) {
        f.SelectKind(kind);
        for (size_t n = 0; n < CommandNames_Count(); ++n) {
            const rCommandName& command = CommandNames_Table()[n];
            if (!command.selector) continue;  // populate commands have no update
            const std::string id = CommandSweepTest_IdText(command.id);
            const auto at = expected.find(id);
            if (at == expected.end()) {
                if (kind == 0)
                    ADD_FAILURE() << "no expectation for " << command.operation << " ('" << id << "')";
                continue;
            }
            bool checked = true, enabled = true;
            f.editor->updateCommand(command.id, checked, enabled, nullptr);
            const char got = CommandSweepTest_Code(checked, enabled);
            const char want = at->second[size_t(kind)];
            if (got != want)
                ADD_FAILURE() << command.operation << " ('" << id << "') with "
                              << kCommandSweepTest_KindNames[kind] << " selected: expected '" << want
                              << "', got '" << got << "'";
        }
    }
}

}  // namespace

namespace {

// The schedule view's commands that open only a dialog not built yet: disabled for every
// selection, and enabled where the table above says once their dialogs are there.
TEST(CommandSweepTest, CommandsWaitingForTheirDialogsAreDisabledForEverySelection) {
    CommandSweepTest_Fixture f;
    // Format Column, Legend, Picture and Pointer and Resource Information wait too; none of these
    // selections enables them.
    const std::set<std::string> expected = {
        "AFOp", "AGOp", "AsIn", "ClBa", "DeFi", "DeLa", "DeSo", "EHTM", "ExDa", "FCPa", "FDBS", "FDLi",
        "FGLi", "FiRe", "FoHF", "FoLi", "FoRo", "FoVi", "FSuG", "FTBo", "FTSc", "FWBS", "GTRo", "ImDa",
        "InCo", "InLe", "InPi", "PaOp", "page", "SAIF", "SaBa", "SCMa", "ShIt", "ShSc", "ShSG", "STRa"};
    std::set<std::string> waiting;
    for (int kind = 0; kind < kSweepKinds; ++kind) {
        SCOPED_TRACE(kCommandSweepTest_KindNames[kind]);
        f.SelectKind(kind);
        for (const std::string& id : BuiltDialogs_Waiting(*f.editor)) waiting.insert(id);
        for (const std::string& id : expected) {
            const ULong command = BuiltDialogs_Id(id);
            bool checked = false, enabled = true;
            f.editor->updateCommand(command, checked, enabled, nullptr);
            EXPECT_FALSE(enabled) << id;
        }
    }
    std::string missing, extra;
    for (const std::string& id : expected)
        if (!waiting.count(id)) missing += id + " ";
    for (const std::string& id : waiting)
        if (!expected.count(id)) extra += id + " ";
    EXPECT_EQ(missing, "") << "enabled for no selection even with their dialogs";
    EXPECT_EQ(extra, "") << "waiting for a dialog and not in the list";
}

}  // namespace

namespace {

// A launcher that has built the find dialog and nothing else.
class CommandSweepTest_OnlyFind : public cLoggedScheduleDialogs {
public:
    CommandSweepTest_OnlyFind() : mBefore(ScheduleDialogs_Get()) { ScheduleDialogs_Set(this); }
    ~CommandSweepTest_OnlyFind() override { ScheduleDialogs_Set(mBefore); }
    bool Dialog_Built(eViewDialog dialog) const override { return dialog == eViewDialog::kFindReplace; }

private:
    IScheduleDialogs* mBefore;
};

TEST(CommandSweepTest, ALauncherEnablesTheCommandsOfTheDialogsItHasOnly) {
    CommandSweepTest_Fixture f;
    CommandSweepTest_OnlyFind launcher;
    for (const auto& [id, on] :
         {std::pair{"FiRe", true}, {"GTRo", false}, {"DeLa", false}, {"FoVi", false}}) {
        bool checked = false, enabled = !on;
        f.editor->updateCommand(BuiltDialogs_Id(id), checked, enabled, nullptr);
        EXPECT_EQ(enabled, on) << id;
    }
}

}  // namespace
