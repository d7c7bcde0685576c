// The schedule view's own commands: what their update operations answer for the selection and
// what their execute operations reach (the dialog launcher, the view model, the document).
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/obj/cObj.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cActData.h"
#include "document/items/rSchdlItem.h"
#include "engine/assign/cAssignDB.h"
#include "support/GanttFixture.h"
#include "support/RecordingScheduleDialogs.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/ITimePerSumFormatHost.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/ActivityItemTable.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Counts how often the summary format dialog is asked for instead of opening it. Tests hand its
// address to TimePerSumFormatHost_Set, a global registration, and set that back to nullptr before
// the local object goes out of scope.
class GanttCommandsTest_SummaryFormat : public ITimePerSumFormatHost {
public:
    int shown = 0;
    void showTimePerSumFormat(cTimePeriodSummary&) override { ++shown; }
};

// Adds clipboard set-up, selection shorthands and command dispatch to the shared Gantt fixture. A
// test calls BuildABC first, since the helpers below work on the editor, document and report that
// it leaves ready, and then reads results from Update, the records or the recorded dialog calls.
struct GanttCommandsTest_Fixture : GanttFixture {
    // An application object is made only if none exists yet. It has to be there before the loop
    // below, which registers the clipboard kinds through wUApp.
    GanttCommandsTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        // The clipboard kinds as start-up registers them.
        if (!wUApp) app = std::make_unique<cUApp>();
        // Pairs a clipboard kind number with its four-character type. The paste tests rely on two
        // of them: PUT_SCRAP with 9 places a VPTI scrap, and with 3 a PICT one.
        const std::pair<Int, ULong> kinds[] = {
            {0, FOUR_CC("ANON")}, {1, FOUR_CC("TEXT")}, {2, FOUR_CC("utxt")}, {3, FOUR_CC("PICT")},
            {7, FOUR_CC("VPTR")}, {8, FOUR_CC("VPTA")}, {9, FOUR_CC("VPTI")}, {10, FOUR_CC("VPBS")}};
        for (const auto& [kind, type] : kinds) wUApp->UApp_Set_ScrapType(kind, type);
        UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
        UScrap::DeclareType(FOUR_CC("VPTA"), {"application/x-vantrel-vpta"});
        UScrap::DeclareType(FOUR_CC("VPTR"), {"application/x-vantrel-vptr"});
        // The clipboard outlives a single test, so it is emptied here and again in the destructor.
        // Otherwise a scrap from one test would enable paste in the next.
        EMPTY_SCRAP();
    }
    // This body runs before the members and the base fixture are destroyed, so a pending edit is
    // dealt with while the editor and the document still exist.
    ~GanttCommandsTest_Fixture() {
        UNDO_CUR_Util_SEL();
        EMPTY_SCRAP();
    }

    // Selection type 0 means that nothing is selected.
    void Clear() { editor->SRE_Set_Sel(0, 0, 0); }
    // Replaces the selection: it is cleared first, then one entry is added per line. Lines count
    // from 1, and column 0 stands for the row as a whole.
    void SelectRows(std::initializer_list<Long> lines) {
        Clear();
        for (Long l : lines) Select(kSel_Rows, Cell_SelTL(l, 0));
    }
    void SelectItems(std::initializer_list<rSelTL> items) {
        Clear();
        for (const rSelTL& l : items) Select(kSel_Items, l);
    }
    // Looks the activity's line up at the time of the call. A result kept from before rows were
    // folded, added or removed may name another line.
    rSelTL BarOf(UInt activity, UInt bar) const { return Item_SelTL(LineOf(activity), kBarsFile, bar); }

    // The (checked, enabled) pair of a command's update through the dispatch.
    std::pair<bool, bool> Update(const char (&id)[5], void* argument = nullptr) const {
        // Both flags start as true, so a false in the result was written by the command's handler.
        // A handler that touches neither flag would read as checked and enabled.
        bool checked = true, enabled = true;
        editor->updateCommand(CommandIDOf(id), checked, enabled, argument);
        return {checked, enabled};
    }
    // The meaning of the argument depends on the command: "past" takes the address of a bool it
    // fills in, while "ShLe" takes the level itself, cast to a pointer.
    void Execute(const char (&id)[5], void* argument = nullptr) {
        editor->executeCommand(CommandIDOf(id), argument);
    }
    // Packs four characters into one number, the first in the highest byte: "sall" gives
    // 0x73616C6C. The casts to unsigned char keep a character above 127 from being sign-extended
    // into the bytes above it.
    static ULong CommandIDOf(const char* id) {
        return (ULong(static_cast<unsigned char>(id[0])) << 24) |
               (ULong(static_cast<unsigned char>(id[1])) << 16) |
               (ULong(static_cast<unsigned char>(id[2])) << 8) | ULong(static_cast<unsigned char>(id[3]));
    }

    // A legend: a picture item of the composite kind.
    UInt AddLegend(UInt activity) {
        // Starts as an ordinary picture; the kind is changed afterwards. A legend therefore lives
        // in the same file as pictures, and only its record tells the two apart.
        const UInt id = AddPicture(activity, 3, 2, 20, 40);
        rValue v;
        doc->DB_Get_Value(kPicturesFile, kPicturesFile, 4, id, false, v);
        rPictItem item;
        // Copies the stored record out so that the write below changes the kind and keeps the
        // other values AddPicture gave it. The size check prevents reading past the end of a
        // shorter value.
        if (v.size >= Long(sizeof item)) std::memcpy(&item, v.bytes(), sizeof item);
        item.kind = kPict_Composite;
        doc->DB_Put_Value(kPicturesFile, 4, id, rValue(&item, 0, sizeof item));
        return id;
    }
    UInt AddResource(const wchar_t* name) {
        const UInt id = doc->DB_File(7)->File_New_RecID();
        doc->setResourceName(id, name);
        return id;
    }
    // The order of these calls matters to the tests: the resource dialog is expected to list a
    // bar's resources in the order they were assigned.
    void Assign(UInt resource, UInt bar) { doc->getAssignDB()->addAssignment(resource, bar, NilD, 100); }
    // Gives every activity its own display data, as entered activities have, and numbers the
    // rows; the outline keeps its levels and collapsed flags there.
    void OwnRecordData() {
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
            const UInt activity = report->SRpt_RecDisTbl_RecID(line);
            // A line may carry no activity, in which case its record number is 0 and there is
            // nothing to store data for.
            if (activity == 0) continue;
            cObj* obj = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
            // A nonzero result means the document did not take the clone, so it is still owned
            // here and must be disposed of. After a success it is left alone.
            if (doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
        }
        // Done once after the loop, when all the activities have their new data.
        report->renumberRowIDField();
    }
    // Indents the activity on the line one level.
    void Indent(Long line) {
        // Goes through the real command, which acts on the selection, so the row is selected first
        // and the selection dropped afterwards. Call OwnRecordData before this, because the level
        // is kept in the activity's own data.
        SelectRows({line});
        Execute("InAc");
        Clear();
    }

    // Collects one line of text per dialog request in calls. The list keeps growing, so tests
    // clear it between cases or look at its last entry.
    cRecordingScheduleDialogs dialogs;
    // Stays empty when an application object already existed, so the fixture destroys only the one
    // it made itself.
    std::unique_ptr<cUApp> app;
};

TEST(GanttCommandsTest, SelectAllIsEnabledForEverySelectionButTimePeriodRowsAndColumnSummaries) {
    GanttCommandsTest_Fixture f;
    // Without any activity, and with nothing selected.
    for (Long line = f.report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        f.report->SRpt_Remove_Record(f.report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    f.MakeEditor();
    f.Clear();
    EXPECT_EQ(f.Update("sall"), std::make_pair(false, true)) << "empty schedule";

    f.BuildABC();
    for (Int type : {0, 1, 3, 5, 6, 8, 9, 11, 12, 13, 16, 17}) {
        SCOPED_TRACE(testing::Message() << "selection type " << type);
        f.Clear();
        // Type 0 is skipped because Clear has already set it. For the others the type is set
        // without any entry, so the answer depends on the type alone.
        if (type != 0) f.editor->SRE_Set_Sel(type, 0, 0, nullptr);
        const bool expected = type != 11 && type != 13;
        EXPECT_EQ(f.Update("sall"), std::make_pair(false, expected));
    }
}

TEST(GanttCommandsTest, TheScheduleViewShowsItsOwnSwitchCheckedAndDisabled) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    EXPECT_EQ(f.Update("SScV"), std::make_pair(true, false));
    f.SelectRows({1});
    EXPECT_EQ(f.Update("SScV"), std::make_pair(true, false));
}

TEST(GanttCommandsTest, ShowAllAssignmentsFollowsItsFlagAndNeedsResourcesBySelection) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    ResourceUsageGraphData& graph = f.report->SRpt_RsrcUsageGraph();
    // "AlAs" is checked by its own flag but enabled by the other one: with all true and by
    // selection false it answers (true, false). "ShSe" shows its own flag and stays enabled in all
    // four rows.
    struct Case {
        bool all, bySelection;
        std::pair<bool, bool> allAssignments, bySelectionPair;
    } cases[] = {
        {true, true, {true, true}, {true, true}},
        {false, true, {false, true}, {true, true}},
        {true, false, {true, false}, {false, true}},
        {false, false, {false, false}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "all " << c.all << " by selection " << c.bySelection);
        // The flags are written straight into the graph data, so the update has to read them
        // afresh on each call.
        graph.mShowAllAssignments = c.all;
        graph.mResourcesBySelection = c.bySelection;
        EXPECT_EQ(f.Update("AlAs"), c.allAssignments);
        EXPECT_EQ(f.Update("ShSe"), c.bySelectionPair);
    }
    graph.mShowAllAssignments = true;
    // Both flags are on before the commands run, since "AlAs" is disabled without resources by
    // selection. It is executed first, while that flag is still set.
    graph.mResourcesBySelection = true;
    f.Execute("AlAs");
    EXPECT_FALSE(graph.mShowAllAssignments);
    f.Execute("ShSe");
    EXPECT_FALSE(graph.mResourcesBySelection);
}

TEST(GanttCommandsTest, TheDisplayTogglesFlipTheirFlags) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    EXPECT_EQ(f.Update("ShLi"), std::make_pair(true, true));
    f.Execute("ShLi");
    EXPECT_FALSE(f.report->SchedSRpt_ShowLinks());
    EXPECT_EQ(f.Update("ShLi"), std::make_pair(false, true));

    // The grid's starting state is read from the report and not assumed; the test only requires
    // that executing the command inverts it.
    EXPECT_EQ(f.Update("SAGr"), std::make_pair(f.report->SRpt_ShowAlignGrid(), true));
    const bool grid = f.report->SRpt_ShowAlignGrid();
    f.Execute("SAGr");
    EXPECT_EQ(f.report->SRpt_ShowAlignGrid(), !grid);

    const bool usage = f.report->SRpt_RsrcUsageGraph().mShowPercentUsage;
    f.Execute("SRPU");
    EXPECT_EQ(f.report->SRpt_RsrcUsageGraph().mShowPercentUsage, !usage);
    EXPECT_EQ(f.Update("SRPU"), std::make_pair(!usage, true));

    // The check mark mirrors whether the document has a critical path table. The command stays
    // enabled either way, and it is not executed here.
    EXPECT_EQ(f.Update("SCPa"), std::make_pair(f.doc->getCritPathTbl() != nullptr, true));
}

TEST(GanttCommandsTest, FormatFontOpensTheItemFormatByTheSelectedItemsType) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const UInt legend = f.AddLegend(abc.activityB);
    f.editor->SRE_VDate(false, false);
    // An empty calls list means no dialog request is recorded for that item. Picture and legend
    // come from the same file, so the differing results show that the command looks at the
    // picture's kind, not just at its file.
    struct Case {
        const char* name;
        rSelTL item;
        std::vector<std::string> calls;
    } cases[] = {
        {"bar", f.BarOf(abc.activityA, abc.barA), {}},
        {"picture", Item_SelTL(f.LineOf(abc.activityC), kPicturesFile, abc.picture), {}},
        {"text block", Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock), {"formatItem 3"}},
        {"legend", Item_SelTL(f.LineOf(abc.activityB), kPicturesFile, legend), {"formatLegend"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.dialogs.calls.clear();
        f.SelectItems({c.item});
        f.Execute("FoFo");
        EXPECT_EQ(f.dialogs.calls, c.calls);
    }
    // Rows go to the next handler, which without a window does nothing.
    f.dialogs.calls.clear();
    f.SelectRows({1});
    f.Execute("FoFo");
    EXPECT_TRUE(f.dialogs.calls.empty());

    // The item format commands are enabled by the one selected item's type.
    struct Enabling {
        const char* name;
        rSelTL item;
        bool textBox, legendCmd, picture;
    } enabling[] = {
        {"bar", f.BarOf(abc.activityA, abc.barA), false, false, false},
        {"text block", Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock), true, false,
         false},
        {"picture", Item_SelTL(f.LineOf(abc.activityC), kPicturesFile, abc.picture), false, false, true},
        {"legend", Item_SelTL(f.LineOf(abc.activityB), kPicturesFile, legend), false, true, false},
    };
    for (const Enabling& e : enabling) {
        SCOPED_TRACE(e.name);
        // One item at a time is selected, and just the enabled half of the answer is compared. No
        // item enables more than one of the three commands, and the bar enables none.
        f.SelectItems({e.item});
        EXPECT_EQ(f.Update("FTBo").second, e.textBox);
        EXPECT_EQ(f.Update("FoLe").second, e.legendCmd);
        EXPECT_EQ(f.Update("FoPi").second, e.picture);
    }
    f.SelectItems({Item_SelTL(f.LineOf(abc.activityB), kPicturesFile, legend)});
    f.dialogs.calls.clear();
    f.Execute("FoLe");
    // "FTBo" is disabled for a legend, yet executing it opens the legend's format as "FoLe" does.
    // Execution goes by the selected item's type and does not repeat the enabling test.
    f.Execute("FTBo");
    EXPECT_EQ(f.dialogs.calls, (std::vector<std::string>{"formatLegend", "formatLegend"}));
}

TEST(GanttCommandsTest, InsertLegendWithoutAnItemCommitsAndClosesThePendingEdit) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    // A snapshot of the records. RecordsDiff returns an empty string when two snapshots agree,
    // which is how the tests here state that the document is unchanged.
    const GanttRecords before = f.DocumentRecords();
    f.SelectRows({2});
    // The selection of the front view is the pending edit.
    CurEditUtil = f.editor;
    // Three results are expected together: the pending edit is closed, the selection is gone and
    // the item format dialog has been requested. No record may appear merely because the dialog
    // was asked for.
    f.Execute("InLe");
    EXPECT_EQ(CurEditUtil, nullptr);
    EXPECT_TRUE(f.Selection().empty());
    EXPECT_EQ(f.dialogs.calls, (std::vector<std::string>{"formatItem 1"}));
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");
}

TEST(GanttCommandsTest, TheDialogCommandsOpenTheirPages) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    struct Case {
        const char* id;
        std::string call;
    } cases[] = {
        {"FoVi", "formatSchedule 1"},
        {"STRa", "formatSchedule 2"},
        {"FDLi", "formatSchedule 3"},
        {"FGLi", "formatSchedule 4"},
        {"FoLi", "linkSetup styles -32767"},
        {"FCPa", "linkSetup styles 3"},
        {"ShSG", "layoutEdit 2"},
        {"InPi", "insertPicture"},
        {"AFOp", "autoFit"},
        {"AGOp", "alignmentGrid 3"},
        {"ShIt", "shiftItems"},
        {"ShSc", "shiftSchedule"},
        {"FWBS", "wbs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        f.dialogs.calls.clear();
        // Calls the editor directly because Execute takes an array of exactly five characters,
        // while the table holds plain pointers.
        f.editor->executeCommand(GanttCommandsTest_Fixture::CommandIDOf(c.id), nullptr);
        EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{c.call});
    }
}

TEST(GanttCommandsTest, FormatLinkAskedAboutTheSelectionNeedsABarLink) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Its address is what counts: a non-null argument turns the update into a question about the
    // selection. Without it the command is enabled even for a bar; with it a bar alone answers
    // disabled.
    char ask = 1;
    f.SelectItems({f.BarOf(abc.activityA, abc.barA)});
    EXPECT_EQ(f.Update("FoLi"), std::make_pair(false, true)) << "without the question";
    EXPECT_EQ(f.Update("FoLi", &ask), std::make_pair(false, false));
    f.editor->VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, true, false);
    f.editor->SRE_Set_Sel(kSel_LinkItems, 0, 0, nullptr);
    const Long lineA = f.LineOf(abc.activityA);
    f.Select(
        kSel_LinkItems,
        LnkItem_SelTL(
            lineA, UInt(f.doc->VPlnDB_Activity_VisItem_ItemNum(abc.activityA, Int(kBarsFile), abc.barA)), 1));
    // Guards the set-up: 2 is the type reported for a bar link, and the pointer test further down
    // expects 6. With another type the two answers below would prove nothing.
    ASSERT_EQ(f.editor->VPlnSRE_Get_Selected_Item_Type(), 2);
    EXPECT_EQ(f.Update("FoLi", &ask), std::make_pair(false, true));
    EXPECT_EQ(f.Update("FoPo"), std::make_pair(false, false)) << "a bar link is not a pointer";
}

TEST(GanttCommandsTest, BaselinesAreSavedAndClearedOnlyWhenTheChooserGivesAnId) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    const int before = f.host.invalidations;
    f.Execute("SaBa");
    // The recorder's chooser gives no id at this point, which counts as a cancel, so no redraw may
    // be requested.
    EXPECT_EQ(f.dialogs.calls, std::vector<std::string>{"saveBaseline nil"});
    EXPECT_EQ(f.host.invalidations, before) << "cancelled: nothing";
    // From here on the chooser answers with baseline 2, so the clear command goes through.
    f.dialogs.baselineId = 2;
    f.Execute("ClBa");
    EXPECT_EQ(f.dialogs.calls.back(), "clearBaseline nil");
    // Compared with greater-than because the number of redraw requests is not fixed, only that
    // there is at least one.
    EXPECT_GT(f.host.invalidations, before);
}

TEST(GanttCommandsTest, PasteIsEnabledWheneverItemsOrAPictureAreOnTheClipboard) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Runs the same expectation through four selections: none, rows, a bar and scale lines. An
    // equal answer for all of them shows that the clipboard decides and the selection does not.
    const auto everySelection = [&](bool expected, const char* what) {
        SCOPED_TRACE(what);
        f.Clear();
        EXPECT_EQ(f.Update("past").second, expected) << "none";
        f.SelectRows({1, 2});
        EXPECT_EQ(f.Update("past").second, expected) << "rows";
        f.SelectItems({f.BarOf(abc.activityA, abc.barA)});
        EXPECT_EQ(f.Update("past").second, expected) << "bar";
        f.Clear();
        f.editor->SRE_Set_Sel(3, 0, 0, nullptr);
        EXPECT_EQ(f.Update("past").second, expected) << "scale lines";
    };
    everySelection(false, "empty clipboard");
    // Arbitrary bytes are enough, because the update is asked only about what kind of data is
    // there and nothing is pasted in this test.
    const char bytes[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    PUT_SCRAP(9, bytes, sizeof bytes);
    everySelection(true, "item scrap");
    EMPTY_SCRAP();
    // Placed by its type directly and not by a kind number, since the fixture registers no kind
    // for PNGf. Paste must accept it all the same.
    UScrap::SetData(FOUR_CC("PNGf"), bytes, sizeof bytes, true, nullptr);
    everySelection(true, "a picture of another program");
    EMPTY_SCRAP();
    PUT_SCRAP(3, bytes, sizeof bytes);
    everySelection(true, "a picture");
}

// Records the order in which the paste steps are asked.
class GanttCommandsTest_PasteView : public cSchedSRE {
public:
    using cSchedSRE::cSchedSRE;
    std::vector<std::string>* log = nullptr;
    // Answering false tells the paste command that no rows were pasted, so it has to go on to its
    // other steps. The entry also records whether an undoable paste was requested.
    bool VPlnSRE_Paste_VPTR_Scrap(bool undoable) override {
        if (log) log->push_back(undoable ? "rows undoable" : "rows");
        return false;
    }
};

TEST(GanttCommandsTest, PasteLetsTheEditorLayerPasteRowsFirstAndReportsNothingPasted) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    std::vector<std::string> log;
    // A second view on the same host, document and report. The test holds it through a plain
    // pointer and disposes of it at the end.
    auto* view = new GanttCommandsTest_PasteView(f.host, f.doc, f.report);
    view->log = &log;
    const GanttRecords before = f.DocumentRecords();
    // Starts as true so that the false expected below must have been written by the command. The
    // fixture left the clipboard empty, so no later paste step can succeed either.
    bool pasted = true;
    view->executeCommand(GanttCommandsTest_Fixture::CommandIDOf("past"), &pasted);
    // The exact list also shows that the row step is asked once, not again after it has declined.
    EXPECT_EQ(log, std::vector<std::string>{"rows undoable"});
    EXPECT_FALSE(pasted);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");
    DISP_Obj(view);
}

TEST(GanttCommandsTest, ItemsCopiedByTheCommandArePastedByItAndItsFlagSaysSo) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Counts the record keys that begin with the text block file's number, 2, and contain no
    // blank. Keys with a blank are left out, so further entries under that file do not raise the
    // count.
    const auto textBlocks = [&] {
        size_t n = 0;
        for (const auto& [key, bytes] : f.DocumentRecords())
            if (key.rfind("2/", 0) == 0 && key.find(' ') == std::string::npos) ++n;
        return n;
    };
    const size_t before = textBlocks();
    f.SelectItems({Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock)});
    EXPECT_EQ(f.Update("copy"), std::make_pair(false, true));
    f.Execute("copy");
    // Whatever is selected now, the items on the clipboard can be pasted.
    f.SelectRows({3});
    EXPECT_EQ(f.Update("past"), std::make_pair(false, true));
    f.SelectItems({f.BarOf(abc.activityB, abc.barB)});
    // Starts as false, the opposite of the result expected, so the command itself must report that
    // it pasted.
    bool pasted = false;
    f.Execute("past", &pasted);
    EXPECT_TRUE(pasted);
    EXPECT_EQ(textBlocks(), before + 1);
}

TEST(GanttCommandsTest, InsertPointerNeedsOneTextBlockOrPicture) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const rSelTL text = Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock);
    const rSelTL picture = Item_SelTL(f.LineOf(abc.activityC), kPicturesFile, abc.picture);
    const rSelTL bar = f.BarOf(abc.activityB, abc.barB);
    // A text block and a picture are each accepted alone but refused together, so the number of
    // items matters as well as their type.
    struct Case {
        const char* name;
        std::vector<rSelTL> items;
        bool enabled;
    } cases[] = {
        {"text block", {text}, true},          {"picture", {picture}, true},         {"bar", {bar}, false},
        {"two items", {text, picture}, false}, {"text and bar", {text, bar}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Clear();
        // Adds the entries one by one because SelectItems takes an initializer list and the cases
        // hold vectors.
        for (const rSelTL& l : c.items) f.Select(kSel_Items, l);
        EXPECT_EQ(f.Update("InPo"), std::make_pair(false, c.enabled));
    }
    f.SelectRows({1});
    EXPECT_EQ(f.Update("InPo"), std::make_pair(false, false));
    // A bar has no pointer: nothing changes.
    const GanttRecords before = f.DocumentRecords();
    f.SelectItems({bar});
    // Executed although the update would say disabled: the command must check the item itself and
    // leave a bar untouched.
    f.Execute("InPo");
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");
}

// Writes down which link form was requested and with what numbers. Returning false reports that
// the form changed nothing, so the document keeps its state.
class GanttCommandsTest_LinkForms : public IScheduleLinkFormsHost {
public:
    std::vector<std::string> calls;
    bool ShowLinkInfo(cUtil&, UInt, UInt, Int) override {
        calls.push_back("link");
        return false;
    }
    // Yields text such as "leader 2 17 1" for leader 1 of item 17 in file 2, which the test
    // compares as a whole.
    bool ShowLeaderSetup(cUtil&, UInt file, UInt item, Long leader) override {
        calls.push_back("leader " + std::to_string(file) + " " + std::to_string(item) + " " +
                        std::to_string(leader));
        return false;
    }
};

TEST(GanttCommandsTest, InsertPointerAddsALeaderAndFormatPointerOpensTheSelectedLeadersSetup) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    GanttCommandsTest_LinkForms forms;
    // The registered host is global and forms is local to this test, so the earlier host is kept
    // and put back at the end.
    IScheduleLinkFormsHost* previous = ScheduleLinkFormsHost_Get();
    ScheduleLinkFormsHost_Set(&forms);
    // Makes sure the picture starts without a leader; otherwise the check after "InPo" would pass
    // even if the command did nothing.
    ASSERT_FALSE(f.editor->Item_Has_Leaders(kPicturesFile, abc.picture));
    f.SelectItems({Item_SelTL(f.LineOf(abc.activityC), kPicturesFile, abc.picture)});
    f.Execute("InPo");
    EXPECT_TRUE(f.editor->Item_Has_Leaders(kPicturesFile, abc.picture));

    // The text block's leader to B, selected as a link item: a pointer.
    forms.calls.clear();
    const Long lineA = f.LineOf(abc.activityA);
    const UInt position =
        UInt(f.doc->VPlnDB_Activity_VisItem_ItemNum(abc.activityA, Int(kTextBlocksFile), abc.textBlock));
    f.Clear();
    f.Select(kSel_LinkItems, LnkItem_SelTL(lineA, position, 1));
    // Type 6 is a pointer, in contrast to the type 2 of a bar link. This is what enables "FoPo"
    // below.
    ASSERT_EQ(f.editor->VPlnSRE_Get_Selected_Item_Type(), 6);
    EXPECT_EQ(f.Update("FoPo"), std::make_pair(false, true));
    f.Execute("FoPo");
    EXPECT_EQ(forms.calls, std::vector<std::string>{"leader 2 " + std::to_string(abc.textBlock) + " 1"});
    ScheduleLinkFormsHost_Set(previous);
}

TEST(GanttCommandsTest, InsertSummaryGraphAddsARowToTheCurrentLayout) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    GanttCommandsTest_SummaryFormat format;
    TimePerSumFormatHost_Set(&format);
    cTimePeriodSummary* summary = f.report->SRpt_TimePerSum();
    cVPlnLayoutTbl* layouts = f.report->VPlnSRpt_LayoutTbl();
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(layouts, nullptr);
    EXPECT_EQ(f.Update("ISGr"), std::make_pair(false, f.editor->displaysTimeline()));
    const Long id = layouts->VPlnLayoutTbl_Get_Current_LayoutID(f.report);
    // An id of 0 means there is no current layout, and it must not be looked up.
    cVPlnLayout* layout = id ? layouts->VPlnLayoutTbl_VPlnLayout(id) : nullptr;
    // A new document's view model shows its first layout.
    ASSERT_NE(layout, nullptr);
    // The layout also has to be listed in the display table, where NilI would mean not found.
    ASSERT_NE(layouts->VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_Num_From_LayoutID(id), NilI);
    const Long rowsBefore = layout->VPlnLayout_Get_NumDisRows();
    f.Execute("ISGr");
    EXPECT_EQ(format.shown, 1) << "the new row's format dialog";
    EXPECT_EQ(layout->VPlnLayout_Get_NumDisRows(), rowsBefore + 1);
    // With a summary graph selected the row goes at the selected position.
    f.Clear();
    // The type is set first and the entry added second, so that position 1 is selected as a
    // summary graph. The row count is checked, not the row's place.
    f.editor->SRE_Set_Sel(16, 0, 0, nullptr);
    f.Select(16, rSelTL{1, 0, 0});
    f.Execute("ISGr");
    EXPECT_EQ(layout->VPlnLayout_Get_NumDisRows(), rowsBefore + 2);
    TimePerSumFormatHost_Set(nullptr);
}

TEST(GanttCommandsTest, FormatSummaryGraphIsForSummarySelectionsAndOpensItsFormat) {
    GanttCommandsTest_Fixture f;
    f.BuildABC();
    GanttCommandsTest_SummaryFormat format;
    TimePerSumFormatHost_Set(&format);
    for (Int type : {0, 5, 6, 8, 9, 11, 12, 13, 16, 17}) {
        SCOPED_TRACE(testing::Message() << "selection type " << type);
        f.Clear();
        if (type != 0) f.editor->SRE_Set_Sel(type, 0, 0, nullptr);
        // Holds for 11, 12, 16 and 17 among the types listed; the remaining ones, including no
        // selection, must be disabled.
        const bool expected = type == 11 || type == 12 || type == 16 || type == 17;
        EXPECT_EQ(f.Update("FSuG"), std::make_pair(false, expected));
        // Reads as an implication: where the summary format is enabled, the font commands must be
        // too. For type 16 the editor has to answer true, while for type 5 either answer passes.
        EXPECT_EQ(f.editor->fontCommandsShouldBeEnabled() || !expected, true);
    }
    f.Clear();
    f.editor->SRE_Set_Sel(16, 0, 0, nullptr);
    f.Execute("FSuG");
    EXPECT_EQ(format.shown, f.report->SRpt_TimePerSum_Showable() ? 1 : 0);
    f.Clear();
    f.Execute("FSuG");
    // With nothing selected the update says disabled, yet executing still opens the format. The
    // count therefore goes from 1 to 2, or stays 0 if the report cannot show a summary.
    EXPECT_EQ(format.shown, f.report->SRpt_TimePerSum_Showable() ? 2 : 0);
    TimePerSumFormatHost_Set(nullptr);
}

TEST(GanttCommandsTest, TheOutlineCommandsFollowCollapsingAtOnceAndMenusDoNotRescan) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Flat: nothing to expand or collapse, no outline menu.
    EXPECT_EQ(f.Update("ExAl"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("CoAl"), std::make_pair(false, false));
    // Starts with three entries so that an empty result proves the old contents were removed.
    std::vector<MenuItem> menu(3);
    f.editor->populateScheduleOutlineMenu(&menu);
    EXPECT_TRUE(menu.empty()) << "an outline of depth 1";

    // Must come before the indent, because levels and collapsed flags are stored in the activity's
    // own display data.
    f.OwnRecordData();
    f.Indent(f.LineOf(abc.activityB));
    const auto* dataB = dynamic_cast<const cActData*>(f.report->VPlnSRpt_RecData(f.LineOf(abc.activityB)));
    ASSERT_NE(dataB, nullptr);
    // Activities start at level 1, so one indent puts B at 2. The outline is then two levels deep,
    // which the level and menu checks below build on.
    ASSERT_EQ(dataB->ActData_Level(), 2);
    EXPECT_EQ(f.Update("ExAl"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("CoAl"), std::make_pair(false, true)) << "an indent is seen at once";

    // Menus ask again and again: one walk serves them until the outline changes.
    const Long scans = f.editor->SchedSRE_Outline_Scans();
    for (int i = 0; i < 50; ++i) {
        f.Update("ExAl");
        f.Update("CoAl");
        f.Update("ShLe", reinterpret_cast<void*>(intptr_t(2)));
    }
    EXPECT_EQ(f.editor->SchedSRE_Outline_Scans(), scans);

    f.Execute("CoAl");
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines() > 0, true);
    EXPECT_EQ(f.Update("ExAl"), std::make_pair(false, true)) << "a collapse is seen at once";
    EXPECT_EQ(f.Update("CoAl"), std::make_pair(false, false));
    f.Execute("ExAl");
    EXPECT_EQ(f.Update("ExAl"), std::make_pair(false, false)) << "an expand is seen at once";
    EXPECT_EQ(f.Update("CoAl"), std::make_pair(false, true));
    // A collapse through the view model alone, as the outline control does.
    f.report->SchedSRpt_CompactAll(1);
    EXPECT_EQ(f.Update("ExAl"), std::make_pair(false, true));
    // Expands everything again so that the line counts below start from the full outline.
    f.report->SchedSRpt_ExpandAll(false, 0);

    // Levels 0 and above the deepest are disabled; 0 does nothing.
    struct Level {
        intptr_t level;
        bool enabled;
    } levels[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const Level& l : levels) {
        SCOPED_TRACE(testing::Message() << "level " << l.level);
        EXPECT_EQ(f.Update("ShLe", reinterpret_cast<void*>(l.level)), std::make_pair(false, l.enabled));
    }
    const Long lines = f.report->SRpt_RecDisTbl_NumLines();
    // A null pointer is level 0 under this convention, so the number of lines must stay the same.
    f.Execute("ShLe", nullptr);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines);
    f.Execute("ShLe", reinterpret_cast<void*>(intptr_t(1)));
    // Level 1 hides B, which is at level 2, and keeps A and C, so exactly one line disappears.
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines - 1) << "B folds under A";
    f.Execute("ShLe", reinterpret_cast<void*>(intptr_t(2)));
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines);

    f.editor->populateScheduleOutlineMenu(&menu);
    ASSERT_EQ(menu.size(), 2u);
    for (size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu[i].title, L"Show Level " + std::to_wstring(i + 1));
        EXPECT_EQ(menu[i].commandID, GanttCommandsTest_Fixture::CommandIDOf("ShLe"));
        EXPECT_FALSE(menu[i].separator);
        EXPECT_TRUE(menu[i].flag);
        EXPECT_EQ(menu[i].submenu, nullptr);
        // The entry's object carries the level in the form "ShLe" expects as its argument: the
        // first entry holds 1, the second 2.
        EXPECT_EQ(reinterpret_cast<intptr_t>(menu[i].object), intptr_t(i + 1));
    }
}

TEST(GanttCommandsTest, IndentIsNeverOfferedForTheFirstLine) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.OwnRecordData();
    f.Indent(f.LineOf(abc.activityB));
    // Entries are examined in selection order. With rows 1 and 2 the first line sets indent to
    // false and B then allows outdent; with rows 2 and 3, C sits at level 1 below the deeper B, so
    // it can be indented but not outdented.
    struct Case {
        const char* name;
        std::vector<Long> rows;
        bool indent, outdent;
    } cases[] = {
        {"first line", {1}, false, false},
        // B is deeper than A: outdent, and indent as no earlier entry set it.
        {"deeper than the line above", {2}, false, true},
        {"first line, then the deeper one", {1, 2}, false, true},
        // C after B: the last entry's answers stand.
        {"deeper one, then C", {2, 3}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Clear();
        for (Long l : c.rows) f.Select(kSel_Rows, Cell_SelTL(l, 0));
        // Both start as the opposite of what is expected, so an answer that is never written makes
        // the case fail.
        bool indent = !c.indent, outdent = !c.outdent;
        f.editor->selectionCanBeIndentedOutdented(&indent, &outdent);
        EXPECT_EQ(indent, c.indent);
        EXPECT_EQ(outdent, c.outdent);
        EXPECT_EQ(f.Update("InAc").second, c.indent);
        EXPECT_EQ(f.Update("OuAc").second, c.outdent);
    }
    f.SelectItems({f.BarOf(abc.activityA, abc.barA)});
    EXPECT_EQ(f.Update("InAc").second, false) << "items are not indented";
    // Either answer may be unwanted: null for both must be accepted without a write through the
    // pointers.
    f.editor->selectionCanBeIndentedOutdented(nullptr, nullptr);
}

TEST(GanttCommandsTest, ResourceInformationOpensOnTheSelectionsResources) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Three more activities, so that a bar number names another activity's row.
    for (int i = 0; i < 3; ++i) f.AddEmptyActivity();
    const UInt second = f.AddBarToActivity(abc.activityA, 2, 3);
    f.editor->SRE_VDate(false, false);
    ASSERT_NE(second, abc.activityA);
    // Here the bar's number is deliberately looked up as if it were an activity's. It must lead to
    // a different line, or the later row check could not tell the two mix-ups apart.
    ASSERT_NE(f.report->SRpt_RecDisTbl_RecLNum(second), f.LineOf(abc.activityA));
    const UInt ann = f.AddResource(L"Ann"), bob = f.AddResource(L"Bob"), cy = f.AddResource(L"Cy");
    // The order differs on purpose: the second bar gets Bob then Ann, the first gets Cy then Ann.
    // A list sorted by resource number would not match.
    f.Assign(bob, second);
    f.Assign(ann, second);
    f.Assign(cy, abc.barA);
    f.Assign(ann, abc.barA);
    auto* resources = dynamic_cast<cVPlnSRpt*>(f.doc->VPlnDB_RsrcViewModel());
    // The dialog's fallback start value: 1 if the resource view has at least one line, otherwise
    // 0, also when there is no such view.
    const Long start = resources && resources->SRpt_RecDisTbl_NumLines() > 0 ? 1 : 0;

    // A bar: its assignments in order; the row selected is its activity's.
    f.SelectItems({Item_SelTL(f.LineOf(abc.activityA), kBarsFile, second)});
    EXPECT_EQ(f.Update("SRIF"), std::make_pair(false, true));
    f.Execute("SRIF");
    ASSERT_EQ(f.dialogs.calls, std::vector<std::string>{"resourceInfo 1"});
    EXPECT_EQ(f.dialogs.resource, Long(bob));
    EXPECT_EQ(f.dialogs.resources, (std::vector<Long>{Long(bob), Long(ann)}));
    EXPECT_EQ(f.dialogs.resourceViewModel, resources);
    // The command replaces the bar selection with a row selection, so later steps have to select
    // their items anew.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
    ASSERT_EQ(f.Selection().size(), 1u);
    EXPECT_EQ(f.Selection()[0].line, f.LineOf(abc.activityA))
        << "the bar's activity's row, not row " << second;

    // A row: the resources of its activity's bars, each once, in bar then assignment order.
    f.dialogs.calls.clear();
    f.SelectRows({f.LineOf(abc.activityA)});
    EXPECT_EQ(f.Update("SRIF"), std::make_pair(false, true));
    f.Execute("SRIF");
    ASSERT_EQ(f.dialogs.calls.size(), 1u);
    EXPECT_EQ(f.dialogs.resource, Long(cy));
    // The first bar gives Cy and Ann, the second gives Bob and Ann. Ann is already listed, so the
    // result is Cy, Ann, Bob.
    EXPECT_EQ(f.dialogs.resources, (std::vector<Long>{Long(cy), Long(ann), Long(bob)}));

    // A bar or a row without assignments: disabled, and nothing opens.
    for (bool row : {false, true}) {
        SCOPED_TRACE(row ? "row of B" : "bar of B");
        f.dialogs.calls.clear();
        if (row)
            f.SelectRows({f.LineOf(abc.activityB)});
        else
            f.SelectItems({f.BarOf(abc.activityB, abc.barB)});
        EXPECT_EQ(f.Update("SRIF"), std::make_pair(false, false));
        f.Execute("SRIF");
        EXPECT_TRUE(f.dialogs.calls.empty());
    }

    // A text block is no bar: the dialog opens on the start values.
    f.dialogs.calls.clear();
    f.SelectItems({Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock)});
    EXPECT_EQ(f.Update("SRIF"), std::make_pair(false, false));
    // Unlike a bar without assignments, a text block does not stop the dialog. It opens with an
    // empty resource list even though the update answers disabled.
    f.Execute("SRIF");
    ASSERT_EQ(f.dialogs.calls.size(), 1u);
    EXPECT_EQ(f.dialogs.resource, start);
    EXPECT_TRUE(f.dialogs.resources.empty());

    // Nothing selected: the start values.
    f.dialogs.calls.clear();
    f.Clear();
    // With nothing selected, the command is enabled exactly when the resource view has a line to
    // start on.
    EXPECT_EQ(f.Update("SRIF"), std::make_pair(false, start == 1));
    f.Execute("SRIF");
    ASSERT_EQ(f.dialogs.calls.size(), 1u);
    EXPECT_EQ(f.dialogs.resource, start);
    EXPECT_TRUE(f.dialogs.resources.empty());
}

// Notes which schedule form was requested. The activity entry spells out all four numbers, so the
// test can see which bar was passed first.
class GanttCommandsTest_Forms : public IScheduleFormsHost {
public:
    std::vector<std::string> calls;
    bool ShowActivityInfo(cUtil&, UInt activity, UInt bar1, UInt bar2, UInt bar3) override {
        calls.push_back("activity " + std::to_string(activity) + " bars " + std::to_string(bar1) + " " +
                        std::to_string(bar2) + " " + std::to_string(bar3));
        return false;
    }
    void ShowFormatRow(cUtil&, Int) override { calls.push_back("row"); }
};

TEST(GanttCommandsTest, AssignmentInformationOfAnEditedBarCellOpensTheFormOnThatBar) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const UInt second = f.AddBarToActivity(abc.activityA, 2, 3);
    f.editor->SRE_VDate(false, false);
    GanttCommandsTest_Forms forms;
    IScheduleFormsHost* previous = ScheduleFormsHost_Get();
    ScheduleFormsHost_Set(&forms);
    // A shown column of a bar field: one sub-line per visible bar of the activity.
    Long barColumn = 0;
    // Columns count from 1, and the loop ends at the first match because barColumn is then no
    // longer 0. A result of 0 means no such column is shown, which the assertion below rejects.
    for (Long c = 1; c <= f.editor->SRE_NumColumns() && barColumn == 0; ++c) {
        UInt file = 0, field = 0;
        f.editor->SRE_Get_Column_FileID_FldID(c, &file, &field);
        if (file == kBarsFile && field != 0) barColumn = c;
    }
    ASSERT_NE(barColumn, 0);
    const Long lineA = f.LineOf(abc.activityA);
    // Not while a cell is merely selected.
    f.Clear();
    f.Select(kSel_Cells, Cell_SelTL(lineA, UInt(barColumn)));
    f.Execute("AsIn");
    EXPECT_TRUE(forms.calls.empty());
    for (Long subLine : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "sub-line " << subLine);
        forms.calls.clear();
        const rSelTL cell = Cell_SelTL(lineA, UInt(barColumn));
        f.editor->SRE_Set_Sel(7, 0, 0, &cell, subLine);
        ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
        f.Execute("AsIn");
        const UInt bar = subLine == 1 ? abc.barA : second;
        EXPECT_EQ(forms.calls, std::vector<std::string>{"activity " + std::to_string(abc.activityA) +
                                                        " bars " + std::to_string(bar) + " 1 0"});
        // Ends the edit before the next pass begins another one on the same cell, and before the
        // forms object is unregistered.
        UNDO_CUR_Util_SEL();
        f.Clear();
    }
    ScheduleFormsHost_Set(previous);
}

TEST(GanttCommandsTest, TheStringsOfTheCommandsAreShipped) {
    std::wstring text, level;
    cStr(805, 85, cStr::kXMLStrings).Str_Get(text);
    // This text is the start of the outline menu's titles; the menu adds a blank and the level, as
    // in "Show Level 1".
    cStr(805, 95, cStr::kXMLStrings).Str_Get(level);
    EXPECT_EQ(text, L"Text");
    EXPECT_EQ(level, L"Show Level");
}

// A new text box is a text block of the activity of the line it lands on: it is in that
// activity's item table, so the view draws and finds it.
TEST(GanttCommandsTest, InsertTextBoxAddsATextBlockToTheActivityOfItsLine) {
    GanttCommandsTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Taken before the insert so that a higher number afterwards identifies the new block. The
    // highest number is then used as that block's id.
    const UInt highest = f.doc->DB_File(kTextBlocksFile)->File_Highest_RecID();
    f.editor->insertTextBox(nullptr);
    const UInt block = f.doc->DB_File(kTextBlocksFile)->File_Highest_RecID();
    ASSERT_GT(block, highest) << "no text block was made";
    // Field 6 of a text block holds the number of its activity, and 0 means none.
    const UInt activity = UInt(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 6, block));
    ASSERT_NE(activity, 0u) << "the text block belongs to no activity";
    // The line the box lands on is not fixed by the test, so any of the three activities is
    // accepted, or another one that has a line in the report.
    EXPECT_TRUE(activity == abc.activityA || activity == abc.activityB || activity == abc.activityC ||
                f.LineOf(activity) > 0);
    // The table is read as pairs of file and record number. Both must match, since an item of
    // another file can carry the same record number.
    const auto items = ActivityItemTable_Read(f.doc, activity);
    EXPECT_NE(std::find(items.begin(), items.end(), std::pair<Int, UInt>{Int(kTextBlocksFile), block}),
              items.end())
        << "the text block is not in its activity's item table";
}

}  // namespace
