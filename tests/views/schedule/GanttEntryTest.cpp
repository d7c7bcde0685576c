// Cell entry in the Gantt view (bar cells with one sub-line per bar, refused text, the
// recalculation after a value), text styles, critical-path display and the hover triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyleTbl.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/links/rLink.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "support/GanttFixture.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Records the recalculations of the view models, each with its view model.
struct GanttEntryTest_Engines : cRecordingEngines {
    GanttEntryTest_Engines() : cRecordingEngines(false) {}
    std::vector<std::string> calls;
    // Only the address is compared, in Note. Calls from any other view model, or from all of them
    // while this is null, are labelled "resources".
    cVPlnSRpt* schedule = nullptr;
    // The first letter picks the name and anything outside S, B, P and C counts as graph
    // summaries. A call with "S" from the schedule is stored as "schedule schedule", the same call
    // from the other view as "resources schedule".
    void Note(cVPlnSRpt& v, const std::string& letters) override {
        const char* what = letters[0] == 'S'   ? "schedule"
                           : letters[0] == 'B' ? "summary bars"
                           : letters[0] == 'P' ? "critical path"
                           : letters[0] == 'C' ? "column summaries"
                                               : "graph summaries";
        calls.push_back(std::string(&v == schedule ? "schedule " : "resources ") + what);
    }
};

// The tests use TEST and hold this as a local named f, so it is set up on their first line and
// torn down last, after the locals declared below it.
struct GanttEntryTestFixture : GanttFixture {
    GanttEntryTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}
    ~GanttEntryTestFixture() {
        // An engines object declared after the fixture is already destroyed when this runs. Both
        // view models let go of it here, before the base destructor takes its turn, so that
        // nothing in the teardown can call into it.
        if (report) report->VPlnSRpt_Set_RecalcEngines(nullptr);
        if (auto* r = Resources()) r->VPlnSRpt_Set_RecalcEngines(nullptr);
    }
    // Null without a document, or when report 2 is not a cVPlnSRpt, so callers check the result
    // before using it.
    cVPlnSRpt* Resources() const { return doc ? dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(2)) : nullptr; }

    // Tests that need an extra column call EnsureColumn first, so the editor is made and updated
    // over the layout that already has it.
    void UseEntryEditor() {
        MakeEditor();
        editor->SRE_VDate(false, false);
    }
    // Durations the scheduling engine keeps, the project starting with the first bar.
    void Schedulable(const GanttFixture::ABC& abc) {
        // Both the stored duration, field 5, and the revised duration get the same 3.0, so the two
        // agree when the schedule is calculated.
        for (UInt bar : {abc.barA, abc.barB, abc.barC}) {
            doc->DB_Set_Double(kBarsFile, 5, bar, 3.0);
            doc->setRevisedDuration(bar, 3.0);
        }
        doc->setProjectStart(rMoment(report->SRpt_StartMom().day + 1, 480));
    }
    // Opens the cell editor and types the text into it.
    void Type(Long line, Long column, Long cellLine, const char* text) {
        // A failed ASSERT in a helper returns from the helper only. The test then carries on
        // without the text in place, and its later checks fail as well.
        ASSERT_TRUE(editor->SRE_TE_Select_Cell(line, column, cellLine, 0, 0));
        cTE* te = editor->utilTE();
        ASSERT_NE(te, nullptr);
        const cStr s(text);
        // The range starts at 0 and ends far beyond the length of a cell's text, so the new text
        // replaces what the cell showed instead of being added to it.
        te->TE_Set_TE_String(&s, 0, 32000);
        // The text was set by code and not by keystrokes, so it is marked as changed by hand
        // before the test enters it with Util_Ent_Sel.
        te->TE_Set_Changed(true);
    }
};

TEST(GanttEntryTest, ABarCellHasOneLinePerVisibleBarAndEditsThatBar) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long column = f.ColumnOf(kBarsFile, 5);
    ASSERT_GT(column, 0) << "the layout shows the duration";
    // Two more bars on A's line, the middle one hidden, then a third visible.
    auto addBar = [&](Long day) {
        // A bar is tied to its activity twice, through field 27 of its own record and as a visible
        // item of the activity. It then runs from the given day to the next one, so addBar(3)
        // covers days 3 and 4 from the report's start.
        const UInt bar = f.doc->DB_File(kBarsFile)->File_New_RecID();
        f.doc->DB_Set_Int(kBarsFile, 27, bar, Int(abc.activityA));
        f.doc->VPlnDB_Add_Activity_VisItem(abc.activityA, Int(kBarsFile), bar, 0);
        const rMoment origin = f.report->SRpt_StartMom();
        f.doc->setScheduledStartMoment(bar, rMoment(origin.day + day, 480));
        f.doc->setScheduledFinishMoment(bar, rMoment(origin.day + day + 1, 1020));
        return bar;
    };
    const UInt hidden = addBar(3);
    f.doc->VPlnDB_Set_BarBit(hidden, kBarBit_Hidden, true);
    const UInt second = addBar(7);
    addBar(9);
    const Long lineA = f.LineOf(abc.activityA);
    // Four bars now belong to A: barA, the hidden one, second and the last. Three of them are
    // visible, hence three lines.
    EXPECT_EQ(f.editor->SRE_Get_NumCellLines(lineA, column), 3);
    // Neither 9 is an expected answer, so the checks below can't pass on values the call left
    // untouched.
    UInt file = 9, record = 9;
    f.editor->SRE_Get_Record_From_Cell(lineA, column, 2, &file, &record);
    EXPECT_EQ(file, kBarsFile);
    // The same bar is found in two ways, as the activity's second visible bar and by the id addBar
    // returned. Cell lines and visible bars must therefore be numbered alike, both from 1.
    EXPECT_EQ(record, f.doc->VPlnDB_Activity_VisBar_RecID(abc.activityA, 2));
    EXPECT_EQ(record, second);
    // Activity cells are the line's activity, with the base's single line.
    const Long name = f.ColumnOf(kActivitiesFile, 2);
    ASSERT_GT(name, 0);
    f.editor->SRE_Get_Record_From_Cell(lineA, name, 1, &file, &record);
    EXPECT_EQ(file, kActivitiesFile);
    EXPECT_EQ(record, abc.activityA);
    EXPECT_EQ(f.editor->SRE_Get_NumCellLines(lineA, name), 0);
}

TEST(GanttEntryTest, UnreadablePredecessorTextShowsItsAlertAndKeepsTheEditorOpenWithTheTextSelected) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long column = f.EnsureColumn(kBarsFile, 49);
    f.UseEntryEditor();
    ASSERT_GT(column, 0) << "the layout shows the predecessors";
    ScriptedPrompts prompts;
    // Taken before the entry, to compare the number of links after the refusal.
    PredecessorsTable before;
    f.doc->getPredecessorsTable(abc.barB, before);
    const Long lineB = f.LineOf(abc.activityB);
    // A row number beyond the largest an id may have.
    f.Type(lineB, column, 1, "99999999");
    // False means the entry was refused. The selection type and the selected text checked below
    // follow from that.
    EXPECT_FALSE(f.editor->Util_Ent_Sel());
    // One alert, the entry's own: the link text's reader says nothing of its own first.
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"ok 801/136"});
    // Type 7 is the selection while a cell's text is being edited, so the refused entry has not
    // closed the editor.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
    cTE* te = f.editor->utilTE();
    ASSERT_NE(te, nullptr);
    Int start = -1, end = -1;
    te->TE_Get_Sel(&start, &end);
    cStr text;
    te->TE_Cpy_String(text);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, Int(text.Str_Length()));
    // Without this an emptied editor would pass the two checks above, with both start and end at
    // 0.
    EXPECT_GT(end, 0);
    // The links stay as they were.
    PredecessorsTable preds;
    f.doc->getPredecessorsTable(abc.barB, preds);
    EXPECT_EQ(preds.mNumLines, before.mNumLines);
}

// A lag beyond the range has a reason of its own, and only that alert is shown.
TEST(GanttEntryTest, ALagBeyondTheRangeShowsOnlyItsOwnAlert) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long column = f.EnsureColumn(kBarsFile, 49);
    f.UseEntryEditor();
    ASSERT_GT(column, 0);
    ScriptedPrompts prompts;
    // The row and the link type, "1FS", are readable, so only the size of the lag can cause the
    // refusal. The alert differs from the one for unreadable text.
    f.Type(f.LineOf(abc.activityB), column, 1, "1FS+5300000w");
    EXPECT_FALSE(f.editor->Util_Ent_Sel());
    // Comparing the whole list also checks the count, so a second, general alert after this one
    // would fail the test.
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"ok 666/22"});
}

TEST(GanttEntryTest, ANewDurationRecalculatesTheScheduleAndBothViewsSummaries) {
    GanttEntryTestFixture f;
    // An activity made first: the bars' ids then differ from their activities' ids.
    f.AddEmptyActivity();
    const GanttFixture::ABC abc = f.BuildABC();
    // If the two ids were equal, writing to the record with the activity's id by mistake would
    // still hit the right bar, and the check on the other bar would prove nothing.
    ASSERT_NE(abc.barB, abc.activityB);
    // Reads the bars file with the activity's id on purpose. If the read yields nothing, the value
    // stays 0 both here and after the entry, and the comparison still holds.
    Double otherBefore = 0;
    f.doc->getBarNumber(abc.activityB, 5, otherBefore);
    f.UseEntryEditor();
    GanttEntryTest_Engines engines;
    // Set before any entry is made, because Note tells the two views apart by this pointer. The
    // same object serves both view models, which puts their calls in one ordered list.
    engines.schedule = f.report;
    f.report->VPlnSRpt_Set_RecalcEngines(&engines);
    ASSERT_NE(f.Resources(), nullptr);
    f.Resources()->VPlnSRpt_Set_RecalcEngines(&engines);
    const Long column = f.ColumnOf(kBarsFile, 5);
    ASSERT_GT(column, 0);
    f.Type(f.LineOf(abc.activityB), column, 1, "7");
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    // The order matters as well as the content: the schedule comes first, the figures drawn from
    // it follow, and the resources view only redoes its column summaries.
    const std::vector<std::string> expected = {
        "schedule schedule",      "schedule summary bars",     "schedule graph summaries",
        "schedule critical path", "schedule column summaries", "resources column summaries",
    };
    EXPECT_EQ(engines.calls, expected);
    Double duration = 0;
    f.doc->getBarNumber(abc.barB, 5, duration);
    EXPECT_DOUBLE_EQ(duration, 7.0);
    Double other = 0;
    f.doc->getBarNumber(abc.activityB, 5, other);
    EXPECT_EQ(other, otherBefore) << "the bar whose id is the activity's is left alone";
    // Passes either when the cell editor is gone or when it is still there with nothing left to
    // enter.
    EXPECT_FALSE(f.editor->utilTE() && f.editor->utilTE()->TE_Modified());

    // An activity's name: only the column summaries.
    engines.calls.clear();
    const Long name = f.ColumnOf(kActivitiesFile, 2);
    ASSERT_GT(name, 0);
    f.Type(f.LineOf(abc.activityC), name, 1, "Pour the slab");
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    // A name moves no dates, so the schedule, bars and critical path are not recalculated, but a
    // column summary in either view might depend on it.
    const std::vector<std::string> summariesOnly = {"schedule column summaries",
                                                    "resources column summaries"};
    EXPECT_EQ(engines.calls, summariesOnly);
}

TEST(GanttEntryTest, ANameTypedOnAnEmptyLineMakesItsActivity) {
    GanttEntryTestFixture f;
    f.BuildABC();
    const Long name = f.ColumnOf(kActivitiesFile, 2);
    ASSERT_GT(name, 0);
    const Long line = f.report->SRpt_RecDisTbl_NumLines() + 1;
    f.Type(line, name, 1, "Order the steel");
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    const UInt activity = f.report->SRpt_RecDisTbl_RecID(line);
    // An empty line may answer with 0 or with NilUI, so both are ruled out before the id is used
    // to read the database.
    ASSERT_NE(activity, 0u);
    ASSERT_NE(activity, NilUI);
    cStr stored;
    // Read from the database and not from the view, so the name is shown to be stored with the new
    // activity.
    f.doc->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, 2, activity, nullptr, &stored);
    std::string utf8;
    stored.Str_Get_UTF8string(utf8);
    EXPECT_EQ(utf8, "Order the steel");
}

TEST(GanttEntryTest, CriticalPathsAreMadeOnceAndDroppedOnlyWhenThere) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // Building the document has modified it. Clearing the flag lets DB_Mod tell whether the calls
    // that follow change anything.
    f.doc->DB_Flag_Mod(false, nullptr);
    f.editor->SchedSRE_Set_Show_CritPath(false);
    EXPECT_FALSE(f.doc->DB_Mod()) << "nothing to drop";
    f.editor->SchedSRE_Set_Show_CritPath(true);
    cCritPathTbl* table = f.doc->getCritPathTbl();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getFlag(), 1);
    EXPECT_TRUE(f.doc->DB_Mod());
    f.editor->SchedSRE_Set_Show_CritPath(true);
    // Showing the paths again must keep the table that is there. The same pointer shows it was not
    // replaced.
    EXPECT_EQ(f.doc->getCritPathTbl(), table);
    f.editor->SchedSRE_Set_Show_CritPath(false);
    EXPECT_EQ(f.doc->getCritPathTbl(), nullptr);
    (void)abc;
}

TEST(GanttEntryTest, ALinkOnACriticalPathTakesTheStyleOfItsPath) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.Schedulable(abc);
    // Networks enough that the later paths' styles lie beyond the table.
    cLinkStyleTbl* styles = f.report->SchedSRpt_LinkStyles();
    ASSERT_NE(styles, nullptr);
    // barA stands for the chain BuildABC made. The loop adds one separate two-bar chain for each
    // style, so a table of n styles meets n + 1 chains.
    std::vector<UInt> sources = {abc.barA};
    for (Long i = 0; i < styles->LinkStyleTbl_NumStyles(); ++i) {
        const UInt from = f.AddActivityWithBar(1, 3), to = f.AddActivityWithBar(4, 6);
        f.LinkFinishToStart(from, to);
        for (UInt bar : {from, to}) {
            f.doc->DB_Set_Double(kBarsFile, 5, bar, 2.0);
            f.doc->setRevisedDuration(bar, 2.0);
        }
        sources.push_back(from);
    }
    // The editor is made once all lines exist, and it is updated only after the calculation, so
    // the links are read from the calculated schedule.
    f.MakeEditor();
    f.report->calculateSchedule();
    f.editor->SRE_VDate(false, false);

    rGraphLink link;
    // With critical paths hidden all these links share style 2, which proves that the styles found
    // later come from the paths.
    for (UInt bar : sources) {
        Long top = 0;
        ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(bar, nullptr, &top));
        ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(bar, top, 1, &link));
        EXPECT_EQ(link.style, styles->LinkStyleTbl_LinkStyle(2)) << "critical paths hidden";
    }

    f.editor->SchedSRE_Set_Show_CritPath(true);
    const cCritPathTbl* paths = f.doc->getCritPathTbl();
    ASSERT_NE(paths, nullptr);
    bool beyond = false, within = false;
    for (UInt bar : sources) {
        SuccessorsTable successors;
        f.doc->getSuccessorsTable(bar, successors);
        // Each source bar has exactly one successor, so link 1 is the link whose style is checked
        // and its two ends are the leg looked up in the path table.
        ASSERT_EQ(successors.mNumLines, 1);
        ASSERT_TRUE(paths->CritPathTbl_Leg_On_CritPath(bar, successors.Line(1).bar))
            << "each chain is critical";
        const Long k = paths->CritPathTbl_CritPathNum_From_Vertex(bar);
        ASSERT_GE(k, 1);
        // Path k takes style 2 + k, or style 3 once that passes the end of the table. With 8
        // styles, path 6 takes style 8 and path 7 falls back to 3. Path 1 has style 3 in its own
        // right, so the line below counts it as within the table.
        const Long expected = 2 + k <= styles->LinkStyleTbl_NumStyles() ? 2 + k : 3;
        (expected == 3 && 2 + k > 3 ? beyond : within) = true;
        Long top = 0;
        ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(bar, nullptr, &top));
        ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(bar, top, 1, &link));
        EXPECT_EQ(link.style, styles->LinkStyleTbl_LinkStyle(expected)) << "path " << k;
    }
    // Both flags must be set, or the loop would have tried only one of the two rules.
    EXPECT_TRUE(beyond);
    EXPECT_TRUE(within);
}

// A monitor that keeps what it was armed over.
struct GanttEntryTest_Monitor : cRezuzuveMon {
    // No default object is supplied. The tests read only the view and the rectangle the monitor
    // was given.
    cRezuzuve* RezuzuveMon_Create_Default(Int, Int, cStr*) override { return nullptr; }
};

// Builds a hit by hand, without a pointer position. For a link, the column carries the link's
// number at the bar, so 1 is the first link. Bars and text blocks pass 0.
rSREA GanttEntryTest_ItemHit(Int type, Long line, UInt itemType, UInt id, Long column) {
    rSREA hit;
    hit.mode = 2;
    hit.type = type;
    hit.colSect = cSRE::kSectMain;
    hit.line = line;
    hit.column = column;
    // The item's type and id go in through the editor's own setter, so they are laid out the way
    // the editor reads them back.
    cSchedSRE::SchedSREA_Set_Item(&hit, Int(itemType), id, 2);
    return hit;
}

TEST(GanttEntryTest, ABarOrALinkUnderThePointerArmsTheHoverMonitorOverItsRectangle) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    auto* monitor = new GanttEntryTest_Monitor;
    RezuzuveMon_Set_Global(monitor);
    const Point p{0, 0};

    // Inactive: nothing.
    rSREA hit = GanttEntryTest_ItemHit(ATyp_SchedItem, f.LineOf(abc.activityA), kBarsFile, abc.barA, 0);
    // The hit is good but the monitor isn't active yet, so its view must stay null.
    f.editor->SRE_Process_ToolTips(p, &hit);
    EXPECT_EQ(monitor->view(), nullptr);

    monitor->RezuzuveMon_Activate(true);
    f.editor->SRE_Process_ToolTips(p, &hit);
    EXPECT_EQ(monitor->view(), f.editor);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(f.LineOf(abc.activityA), &top, &bottom);
    rGraphBar g;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Bar_GraphBar(abc.barA, cSRE::kSectMain, top, true, &g));
    Rect r{};
    // The expected rectangle is worked out here from the bar's drawable record, with the label
    // mode of the schedule, and then compared with what the monitor was given.
    ASSERT_TRUE(BAR_ENCL_RECT(f.editor->asyncTextLayoutManager(), &g, &r, kLabelMode_Schedule));
    EXPECT_EQ(monitor->watchedRect().left, r.left);
    EXPECT_EQ(monitor->watchedRect().right, r.right);
    EXPECT_EQ(monitor->watchedRect().top, r.top);

    // The bar's drawable record through the hit.
    rGraphBar fromHit;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphBar(hit, false, &fromHit));
    EXPECT_EQ(fromHit.startX, g.startX);
    EXPECT_EQ(fromHit.centreY, g.centreY);

    // A link hit: the monitor moves to the link's rectangle.
    monitor->RezuzuveMon_Nil();
    // The monitor was cleared just before, so the bar's view and rectangle can't satisfy the link
    // checks below.
    monitor->RezuzuveMon_Activate(true);
    rSREA linkHit =
        GanttEntryTest_ItemHit(ATyp_SchedLnkItem2, f.LineOf(abc.activityA), kBarsFile, abc.barA, 1);
    f.editor->SRE_Process_ToolTips(p, &linkHit);
    Long topA = 0;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(abc.barA, nullptr, &topA));
    rGraphLink link;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(abc.barA, topA, 1, &link));
    const Rect lr = GET_GraphLink_ENCL_RECT(&link);
    EXPECT_EQ(monitor->watchedRect().left, lr.left);
    EXPECT_EQ(monitor->watchedRect().bottom, lr.bottom);

    // A text block arms nothing.
    monitor->RezuzuveMon_Nil();
    rSREA textHit =
        GanttEntryTest_ItemHit(ATyp_SchedItem, f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock, 0);
    f.editor->SRE_Process_ToolTips(p, &textHit);
    EXPECT_EQ(monitor->view(), nullptr);

    // The global pointer is cleared before the delete, so that nothing reaches a deleted monitor
    // through it.
    RezuzuveMon_Set_Global(nullptr);
    delete monitor;
}

TEST(GanttEntryTest, OnlyBarsSelectedShowTheViewsDefaultTextStyle) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    auto* fontMgr = new cFontMgr;
    UApp_Set_FontMgr(fontMgr);
    // The application keeps its own reference, so the test gives up the one from new. The pointer
    // stays usable until UApp_Set_FontMgr(nullptr) at the end.
    fontMgr->release();
    f.editor->SRE_Flag_Item_Sel(8, true, false, Item_SelTL(f.LineOf(abc.activityA), kBarsFile, abc.barA));
    f.editor->VPlnSRE_VDate_FontMgr_Settings();
    EXPECT_TRUE(fontMgr->FontMgr_Has_Value());
    const rTInfo dflt = f.report->SRpt_Column_TInfo(0, 0, 0);
    EXPECT_EQ(fontMgr->tInfo().size, dflt.size);
    EXPECT_EQ(fontMgr->tInfo().style, dflt.style);

    // Bold on a selected text block changes the block's stored look.
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Flag_Item_Sel(8, true, false,
                                Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock));
    // Starts from a record with nothing set and fills in one attribute. The second argument of
    // SRE_Set_TInfo names it: 1 goes with the style here, 2 with the size in a later test.
    rTInfo bold = cFontMgr::FontMgr_Nil_TInfo();
    bold.style = 1;
    f.editor->SRE_Set_TInfo(bold, 1);
    rTxtItem item;
    ASSERT_TRUE(f.doc->VPlnDB_Get_TxtItem(abc.textBlock, &item));
    // Only the bold bit is tested, so other style bits the block may have do not matter.
    EXPECT_EQ(TInfo_From_Block(item.textInfo).style & 1, 1);
    f.editor->VPlnSRE_VDate_FontMgr_Settings();
    EXPECT_EQ(fontMgr->tInfo().style & 1, 1);
    UApp_Set_FontMgr(nullptr);
}

// The application's current-attributes manager for one test.
struct GanttEntryTest_FontMgr {
    // The manager member is made by its initializer before this body runs, although it is declared
    // further down. Releasing it after the hand-over leaves the application as its owner.
    GanttEntryTest_FontMgr() {
        UApp_Set_FontMgr(manager);
        manager->release();
    }
    ~GanttEntryTest_FontMgr() { UApp_Set_FontMgr(nullptr); }
    cFontMgr* manager = new cFontMgr;
};

TEST(GanttEntryTest, BoldWithNothingSelectedGoesToTheFirstOutlineLevelAndRedrawsTheNames) {
    GanttEntryTestFixture f;
    f.BuildABC();
    GanttEntryTest_FontMgr fonts;
    Long from = 0;
    const Long main = f.report->SRpt_FileID_FldID_DisColNum(kActivitiesFile, 2, &from);
    rColTL* col = f.report->SRpt_ColDisTbl_ColPtr(main);
    ASSERT_NE(col, nullptr);
    // A column may have no outline properties yet. They are made on demand and switched on, so
    // that a style can be kept for each level.
    if (!col->mColOLPrpMgr) col->mColOLPrpMgr = new cColOLPrpMgr;
    col->mColOLPrpMgr->ColOLPrpMgr_Set_Use(true);
    f.editor->SRE_Set_Sel(0, 0, 0);
    // Drops the rectangles noted so far, so that the redraw found below must come from the style
    // change.
    f.host.invalidatedRects.clear();
    rTInfo bold = cFontMgr::FontMgr_Nil_TInfo();
    bold.style = 1;
    f.editor->SRE_Set_TInfo(bold, 1);
    rTInfo level1;
    ASSERT_TRUE(col->mColOLPrpMgr->Get_ColOLPrp(1, level1));
    EXPECT_EQ(level1.style & 1, 1);
    EXPECT_EQ(f.report->SRpt_Column_TInfo(main, f.report->SRpt_RecDisTbl_RecID(1), 1).style & 1, 1)
        << "a level-1 activity's name shows it";
    // The names' column is redrawn over all lines.
    Int left = 0, right = 0;
    // The report's column number is converted to the view's before its left and right edges are
    // asked for.
    f.editor->SRE_Column_LRRect(f.report->SRpt_ActCRptCNum_ColNum(main), -1, true, &left, &right);
    const Rect contents = f.editor->SRE_ContRect();
    // Other rectangles may be redrawn too. One is enough, if it matches the column's edges and the
    // full height of the contents exactly.
    bool names = false;
    for (const Rect& r : f.host.invalidatedRects)
        names = names ||
                (r.left == left && r.right == right && r.top == contents.top && r.bottom == contents.bottom);
    EXPECT_TRUE(names);
}

TEST(GanttEntryTest, TheOpenItemEditorTakesTheStyleAndShowsIt) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    GanttEntryTest_FontMgr fonts;
    rTxtItem stored;
    ASSERT_TRUE(f.doc->VPlnDB_Get_TxtItem(abc.textBlock, &stored));
    const rSelTL locator = Item_SelTL(f.LineOf(abc.activityA), kTextBlocksFile, abc.textBlock);
    // Type 10 is the selection while an item's text is being edited. It is set together with the
    // block's locator, since the text editor below is put in place by hand.
    f.editor->SRE_Set_Sel(10, 0, 0, &locator);
    const cStr text("Note on A");
    auto* te = new cSREItemTE(*f.editor, TInfo_From_Block(stored.textInfo), rEInfo{}, Rect{10, 10, 40, 70},
                              Rect{0, 0, 700, 1200}, &text, 0, 0);
    // The text editor works on its own copy of the item, with the block's id beside it. The new
    // size is looked for in this copy.
    te->mItemRecord = stored;
    te->mItemNum = Int(abc.textBlock);
    te->mOwnerSRE = f.editor;
    f.editor->setUtilTE(te);
    // The view editor holds the object from setUtilTE on, so te can still be used below after this
    // release.
    te->release();

    rTInfo size = cFontMgr::FontMgr_Nil_TInfo();
    size.size = 31;
    // The size goes to the open text editor's item, and the update of the font manager afterwards
    // must read it back from there.
    f.editor->SRE_Set_TInfo(size, 2);
    EXPECT_EQ(TInfo_From_Block(te->mItemRecord.textInfo).size, 31);
    f.editor->VPlnSRE_VDate_FontMgr_Settings();
    EXPECT_EQ(fonts.manager->tInfo().size, 31);

    // Leaving the text selects the block.
    EXPECT_TRUE(f.editor->SchedSRE_Reset_ItemTE_Sel());
    // The selection has changed from type 10, editing the text, to type 8, selected items. The
    // block is then the first of them.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 8);
    Long line = 0;
    Int kind = 0;
    UInt id = 0;
    ASSERT_TRUE(f.editor->SRE_Get_Sel_Item(8, 1, &line, &kind, &id));
    EXPECT_EQ(kind, Int(kTextBlocksFile));
    EXPECT_EQ(id, abc.textBlock);
}

TEST(GanttEntryTest, ACursorUpdateOverABarArmsTheMonitorThroughTheHitAnalysis) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    auto* monitor = new GanttEntryTest_Monitor;
    RezuzuveMon_Set_Global(monitor);
    monitor->RezuzuveMon_Activate(true);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(f.LineOf(abc.activityB), &top, &bottom);
    rGraphBar g;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Bar_GraphBar(abc.barB, cSRE::kSectMain, top, true, &g));
    // A Point is given as vertical, then horizontal. The target is the bar's centre line, halfway
    // along: a bar from 100 to 160 is hit at 130.
    const Point middle{g.centreY, Int((g.startX + g.finishX) / 2)};
    // Unlike the test with hits made by hand, this one gives only a position, so the editor must
    // find the bar itself before it arms the monitor.
    EXPECT_TRUE(f.editor->Util_Cursor_Contents(middle));
    EXPECT_EQ(monitor->view(), f.editor);
    Rect r{};
    ASSERT_TRUE(BAR_ENCL_RECT(f.editor->asyncTextLayoutManager(), &g, &r, kLabelMode_Schedule));
    EXPECT_EQ(monitor->watchedRect().left, r.left);
    EXPECT_EQ(monitor->watchedRect().right, r.right);
    RezuzuveMon_Set_Global(nullptr);
    delete monitor;
}

// Registers itself for as long as it lives and notes each request as text, so a test can see which
// form was asked for and with which ids.
struct GanttEntryTest_Forms : IScheduleFormsHost {
    GanttEntryTest_Forms() { ScheduleFormsHost_Set(this); }
    ~GanttEntryTest_Forms() override { ScheduleFormsHost_Set(nullptr); }
    std::vector<std::string> shown;
    bool ShowActivityInfo(cUtil&, UInt activity, UInt bar1, UInt bar2, UInt bar3) override {
        shown.push_back("activity " + std::to_string(activity) + " " + std::to_string(bar1) + " " +
                        std::to_string(bar2) + " " + std::to_string(bar3));
        // The activity form is only noted, and false is returned to the caller.
        return false;
    }
    void ShowFormatRow(cUtil&, Int tab) override { shown.push_back("row format " + std::to_string(tab)); }
};

TEST(GanttEntryTest, TheRecordFormOpensOnTheSelectedActivityAndTheFormatOnTheRows) {
    GanttEntryTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    GanttEntryTest_Forms forms;
    f.editor->VPlnSRE_Show_Record_Form();
    EXPECT_TRUE(forms.shown.empty()) << "nothing selected";
    // Type 5 selects the line itself, so the locator needs only the line number and leaves the
    // item's kind and id at 0.
    f.editor->SRE_Flag_Item_Sel(5, true, false, rSelTL{f.LineOf(abc.activityB), 0, 0});
    f.editor->VPlnSRE_Show_Record_Form();
    f.editor->VPlnSRE_Show_Record_Format(1);
    // A selected line names an activity but no bar, so all three bar ids arrive as NilUI. The
    // earlier call without a selection must have added nothing, and the tab number is passed on as
    // given.
    const std::vector<std::string> expected = {"activity " + std::to_string(abc.activityB) + " " +
                                                   std::to_string(NilUI) + " " + std::to_string(NilUI) + " " +
                                                   std::to_string(NilUI),
                                               "row format 1"};
    EXPECT_EQ(forms.shown, expected);
}

}  // namespace
