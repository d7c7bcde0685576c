// The action columns of the schedule view: the columns a new strip gets and showing or hiding
// all of them, the strip's hit analysis and cursors, the best fit and width drag of the row-id
// column, the page-break, expand/collapse buttons, and the strip as it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/PlatformHosts.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPointer.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cSchedActnCol.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/actions/cSchedActnColView.h"
#include "views/schedule/actions/rActnColA.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The field of the activities file that the best-fit test writes row ids to; report->getRowID()
// reads the same value back.
constexpr UInt kActionColumnTest_RowIDField = 10;

// Opens a document with the three activities A, B and C and gives the tests short ways to find,
// analyze and press the cells of the strip. Positions count the shown columns from 1 and are not
// column ids: with ids 1, 3, 4 and 5 shown, position 2 is column 3.
struct ActionColumnTestFixture : GanttFixture {
    ActionColumnTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
        // The rows are numbered before the layout is computed, so the strip starts out with their
        // ids.
        report->renumberRowIDField();
        editor->SRE_VDate(false, false);
    }
    cActnColView& View() const { return *editor->VPlnSRE_ActnColView(); }
    cActnCol& Columns() const { return *report->VPlnSRpt_ActnColObj(); }
    std::vector<Int> Shown() const {
        std::vector<Int> ids;
        for (Long pos = 1; pos <= Columns().ActnCol_NumDisColumns(); ++pos)
            ids.push_back(Columns().ActnCol_ColID_From_ColDisNum(pos));
        return ids;
    }
    // The result of the lookup is dropped here; a test that must know whether the cell exists
    // calls ActnCol_Get_Cell_Rect() itself.
    Rect Cell(Long line, Long position) const {
        Rect r;
        View().ActnCol_Get_Cell_Rect(line, position, r);
        return r;
    }
    static Point Middle(const Rect& r) {
        // Point takes the vertical coordinate first and the horizontal one second.
        return Point{Int((r.top + r.bottom) / 2), Int((r.left + r.right) / 2)};
    }
    rActnColA Analyze(Point p, Int* cursor = nullptr) {
        rActnColA a;
        // Starts at -1 because 0 is a real answer for several parts of the strip; a cursor that
        // was never written can then be told from it.
        Int c = -1;
        editor->VPlnSRE_ActnCol_Analyze_Point(p, &a, &c);
        if (cursor) *cursor = c;
        return a;
    }
    // Presses the point and releases over it: the button (if any) does its work.
    void Click(Point p, Int clicks = 1) {
        // Any earlier manager is removed first, so one found after the press belongs to this
        // press.
        editor->setTrackingManager(nullptr);
        editor->Util_Mouse_Contents(p, clicks);
        // A press that is handled at once, or that hits nothing, leaves no manager, and there is
        // then no release to play.
        if (ZOV::cTrackingManager* manager = editor->trackingManager()) {
            manager->trackToPoint(p);
            manager->finishTrackingOperation();
            editor->setTrackingManager(nullptr);
        }
    }
    // Answers false as well for a line that has no activity data, so a true result also proves
    // that the line exists.
    bool Collapsed(Long line) const {
        const cActData* data = RestoreRecordManager::ActivityData(report, report->SRpt_RecDisTbl_RecID(line));
        return data && data->ActData_Collapsed();
    }
    // Measures the text in the font set below and adds 8 pixels of room, dropping the fraction
    // first: a text 24.6 wide gives 24 + 8 = 32. The layout manager belongs to the editor, so its
    // state is saved and restored around the font change.
    Int MeasuredRowID(const char* text) const {
        ZOV::TextLayoutManager& layout = editor->asyncTextLayoutManager();
        layout.saveState();
        rTInfo attrs;
        attrs.font = 0;
        attrs.size = 10;
        attrs.style = 1;
        layout.setFontInfo(attrs);
        const cStr s(text);
        const float w = layout.stringLineWidth(s, 0, ULong(s.Str_Length()));
        layout.restoreState();
        return Int(Int(w) + 8);
    }

    ABC abc;
};

// Records the forms opened.
struct ActionColumnTestForms : IScheduleFormsHost {
    // Installed for as long as the object lives. Declared after the fixture in a test, it is
    // destroyed first and takes itself out before the editor goes.
    ActionColumnTestForms() { ScheduleFormsHost_Set(this); }
    ~ActionColumnTestForms() override { ScheduleFormsHost_Set(nullptr); }
    std::vector<UInt> activities;
    bool ShowActivityInfo(cUtil&, UInt activity, UInt, UInt, UInt) override {
        activities.push_back(activity);
        return true;
    }
    void ShowFormatRow(cUtil&, Int) override {}
};

// Keeps the default boxes' entries instead of making boxes.
struct ActionColumnTestMonitor : cRezuzuveMon {
    std::vector<std::pair<Int, Int>> defaults;
    std::vector<std::string> texts;
    // Returns null because no box is made. A null text is kept as an empty string, so that
    // defaults and texts stay the same length and an index means the same request in both.
    cRezuzuve* RezuzuveMon_Create_Default(Int id, Int index, cStr* text) override {
        defaults.emplace_back(id, index);
        std::string utf8;
        if (text) text->Str_Get_UTF8string(utf8);
        texts.push_back(utf8);
        return nullptr;
    }
};

}  // namespace

// Compares a freshly built set of columns with the one a document shows, then hides and shows them
// all and checks that the column table, the layout's flags and the editor's rectangles change
// together.
TEST(ActionColumnTest, ShowingAllGivesTheFourColumnsWithContentsInTheirOrder) {
    // Built without a report, this set has all five columns, 22 + 4 * 19 = 98 pixels wide. The
    // test owns it and disposes of it below.
    cActnCol* built = cActnCol::ActnCol_Build(new cSchedActnCol);
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->ActnCol_NumDisColumns(), 5);
    const Int widths[] = {22, 19, 19, 19, 19};
    for (Long pos = 1; pos <= 5; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(built->ActnCol_ColID_From_ColDisNum(pos), pos);
        EXPECT_EQ(built->ActnCol_Get_ColID_Wth(UInt(pos)), widths[pos - 1]);
    }
    EXPECT_EQ(built->ActnCol_TotWth(), 98);
    EXPECT_TRUE(built->ActnCol_Visible());
    DISP_Obj(built);

    ActionColumnTestFixture f;
    cVPlnLayout* layout = f.report->CurrentLayout();
    ASSERT_NE(layout, nullptr);
    // A new document's layout shows every column with contents.
    EXPECT_EQ(f.Shown(), (std::vector<Int>{1, 3, 4, 5}));
    // Column 2 has no contents and is left out, which gives 22 + 3 * 19 = 79.
    EXPECT_EQ(f.editor->VPlnSRE_ActnCol_Wth_Offset(), 79);

    f.editor->VPlnSRE_ShowHide_All_ActnCols(false);
    // Hiding every column removes the display table altogether, so code that reads the table must
    // expect null and not an empty list.
    EXPECT_EQ(f.Columns().ActnCol_ColDisTbl(), nullptr);
    EXPECT_EQ(f.Columns().ActnCol_TotWth(), 0);
    EXPECT_FALSE(f.editor->VPlnSRE_ActnCol_Shown());
    EXPECT_EQ(f.editor->SRE_Wnd_ViewRect().left, f.editor->SRE_Wnd_UseRect().left);
    for (Int type = 1; type <= 5; ++type) EXPECT_FALSE(layout->VPlnLayout_ActionColFlag(type)) << type;

    f.editor->VPlnSRE_ShowHide_All_ActnCols(true);
    f.editor->SRE_VDate(false, false);
    EXPECT_EQ(f.Shown(), (std::vector<Int>{1, 3, 4, 5}));
    EXPECT_EQ(f.Columns().ActnCol_TotWth(), 79);
    EXPECT_EQ(f.editor->SRE_Wnd_ViewRect().left, f.editor->SRE_Wnd_UseRect().left + 79);
    // Showing all sets the layout's flags for the same columns that appear in the strip; the flag
    // of type 2 stays off.
    for (Int type = 1; type <= 5; ++type)
        EXPECT_EQ(layout->VPlnLayout_ActionColFlag(type), type != 2) << type;
    // The strip lies just left of the grid's inner rectangle.
    EXPECT_EQ(f.View().ActnCol_Rect().right, f.editor->SRE_InnerRect().left + 1);
    // The rectangle is 80 pixels wide for 79 pixels of columns, because its right side reaches one
    // pixel into the grid's inner rectangle.
    EXPECT_EQ(f.View().ActnCol_Rect().left, f.editor->SRE_InnerRect().left - 79);
}

// Probes one point for each kind of part the strip can report and checks the hit, the cursor and
// the numbers that come with it. The same point is also tried with the option key, with its row
// selected and with the strip hidden, to show what changes the answer.
TEST(ActionColumnTest, HitAnalysisFindsHeadingsEdgesCellsAndBands) {
    ActionColumnTestFixture f;
    cTimePeriodSummary* sums = f.report->SRpt_TimePerSum();
    ASSERT_NE(sums, nullptr);
    // Two summary rows are added so that there is a border between rows, and the usage graph is
    // switched on, because an empty band could not be hit. The layout is renewed once after all of
    // these changes.
    sums->TimePerSum_Add_Dflt_TimePerSumRow(1, NilI);
    sums->TimePerSum_Add_Dflt_TimePerSumRow(2, NilI);
    f.report->SRpt_RsrcUsageGraph().mShowPercentUsage = true;
    f.report->SRpt_RsrcUsageGraph().mGraphHeight = 60;
    f.editor->SRE_VDate(false, false);
    cActnColView& v = f.View();
    ASSERT_FALSE(v.ActnCol_SumRect().bottom <= v.ActnCol_SumRect().top) << "the summary band is shown";
    ASSERT_FALSE(v.ActnCol_UsageRect().bottom <= v.ActnCol_UsageRect().top) << "the usage band is shown";
    const Rect strip = v.ActnCol_Rect(), head = v.ActnCol_HdgRect(), sum = v.ActnCol_SumRect(),
               usage = v.ActnCol_UsageRect();
    const Int hy = Int((head.top + head.bottom) / 2);
    Int top1 = 0, bottom1 = 0;
    ASSERT_TRUE(v.ActnCol_Get_Line_TBRect(1, &top1, &bottom1));
    // The border between the two summary rows. A hit here reports row 2, the row that starts at
    // it, and not the row above.
    const Int row2Top = Int(sum.top + sums->TimePerSum_Dis_RowHth(1));
    // Value is the line or summary row, position the place among the shown columns and actnType
    // the column's id, or 0 where no column applies. Horizontal offsets follow the widths 22, 19,
    // 19 and 19: 10 lies in the first column, 32 in the second (22 to 41), and 22 and 41 are right
    // edges.
    struct Case {
        const char* name;
        Point p;
        Int type, cursor;
        Long value, position;
        Int actnType;
    } cases[] = {
        {"row-id heading", Point{hy, Int(strip.left + 10)}, kActnHit_Heading, 702, 0, 1, 1},
        {"page-break heading", Point{hy, Int(strip.left + 32)}, kActnHit_Heading, 0, 0, 2, 3},
        {"row-id edge", Point{hy, Int(strip.left + 22)}, kActnHit_SizeColumn, 501, 0, 1, 1},
        {"row-id edge, 2 left", Point{hy, Int(strip.left + 20)}, kActnHit_SizeColumn, 501, 0, 1, 1},
        // A column that cannot be resized offers no edge: the heading under the point answers.
        {"page-break edge", Point{hy, Int(strip.left + 41)}, kActnHit_Heading, 0, 0, 3, 4},
        {"row-id cell", f.Middle(f.Cell(1, 1)), kActnHit_Cell, 700, 1, 1, 1},
        {"information cell", f.Middle(f.Cell(2, 3)), kActnHit_Cell, 525, 2, 3, 4},
        {"expand/collapse cell", f.Middle(f.Cell(3, 4)), kActnHit_Cell, 0, 3, 4, 5},
        {"row border", Point{Int(bottom1 - 1), Int(strip.left + 10)}, kActnHit_SizeRow, 502, 1, 0, 0},
        {"summary line", Point{Int(sum.top + 6), Int(strip.left + 10)}, kActnHit_SummaryLine, 700, 1, 0, 0},
        {"summary row edge", Point{row2Top, Int(strip.left + 10)}, kActnHit_SizeSummaryRow, 502, 2, 0, 0},
        {"usage band", Point{Int(usage.top + 20), Int(strip.left + 10)}, kActnHit_UsageGraph, 0, 0, 0, 0},
        {"usage edge", Point{Int(usage.top + 1), Int(strip.left + 10)}, kActnHit_SizeUsageGraph, 502, 1, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Int cursor = -1;
        const rActnColA a = f.Analyze(c.p, &cursor);
        EXPECT_EQ(a.type, c.type);
        EXPECT_EQ(cursor, c.cursor);
        EXPECT_EQ(a.value, c.value);
        EXPECT_EQ(a.position, c.position);
        EXPECT_EQ(a.actnType, c.actnType);
    }
    // With the option key held a summary row's edge inserts a row.
    {
        ScriptedPointer keys;
        KeyModifiers option;
        option.option = true;
        keys.setKeys(option);
        Int cursor = -1;
        // Without the key this point gave a size hit with cursor 502; the row number stays 2, and
        // the kind of hit and the cursor change.
        const rActnColA a = f.Analyze(Point{row2Top, Int(strip.left + 10)}, &cursor);
        EXPECT_EQ(a.type, kActnHit_InsertSummaryRow);
        EXPECT_EQ(a.value, 2);
        EXPECT_EQ(cursor, 508);
    }
    // A selected row's id cell offers to drag the rows.
    f.editor->SRE_Flag_Item_Sel(5, 1);
    Int cursor = -1;
    // The same cell gave cursor 700 while its row was not selected. The hit type does not tell the
    // two states apart, the cursor does.
    EXPECT_EQ(f.Analyze(f.Middle(f.Cell(1, 1)), &cursor).type, kActnHit_Cell);
    EXPECT_EQ(cursor, 706);
    // Outside the strip, and with the strip hidden, nothing is hit.
    EXPECT_FALSE(f.editor->VPlnSRE_ActnCol_Analyze_Point(Point{hy, Int(strip.right + 5)}, nullptr, nullptr));
    f.Columns().ActnCol_Set_Visible(false);
    f.editor->SRE_VDate(false, false);
    // The strip's old rectangle is used on purpose: the point hit the row-id heading while the
    // strip was shown, so the miss comes from hiding it.
    EXPECT_FALSE(f.editor->VPlnSRE_ActnCol_Analyze_Point(Point{hy, Int(strip.left + 10)}, nullptr, nullptr));
}

// Gives the first line a longer id than the last one. The fitted width must follow the last line's
// four digits, which shows that the fit neither searches for the longest id nor measures the
// digits themselves.
TEST(ActionColumnTest, BestFitMeasuresZeroDigitsOfTheLastRowID) {
    ActionColumnTestFixture f;
    const Long last = f.report->SRpt_RecDisTbl_NumLines();
    ASSERT_GE(last, 3);
    f.doc->DB_Set_Long(kActivitiesFile, kActionColumnTest_RowIDField, f.report->SRpt_RecDisTbl_RecID(1),
                       999999);
    f.doc->DB_Set_Long(kActivitiesFile, kActionColumnTest_RowIDField, f.report->SRpt_RecDisTbl_RecID(last),
                       1234);
    // Reading the id back proves that the field written above is the one the report takes its row
    // ids from.
    ASSERT_EQ(f.report->getRowID(last), 1234);
    f.View().ActnCol_Best_Fit_ActnColumn_Width(1);
    const Int expected = f.MeasuredRowID("0000");
    EXPECT_EQ(f.Columns().ActnCol_Get_ColID_Wth(1), expected);
    // The total is right without a new layout in between, so the fit updates it together with the
    // column's width.
    EXPECT_EQ(f.Columns().ActnCol_TotWth(), expected + 3 * 19);
    // Other columns are never fitted.
    f.View().ActnCol_Best_Fit_ActnColumn_Width(3);
    EXPECT_EQ(f.Columns().ActnCol_Get_ColID_Wth(3), 19);
}

// Covers both gestures on the one edge that can be moved: a drag, which changes the width while
// the pointer moves, and a double click, which fits it.
TEST(ActionColumnTest, TheRowIDEdgeIsDraggedOrFittedByADoubleClick) {
    ActionColumnTestFixture f;
    const Rect strip = f.View().ActnCol_Rect(), head = f.View().ActnCol_HdgRect();
    const Int hy = Int((head.top + head.bottom) / 2);
    const Point edge{hy, Int(strip.left + 22)};
    f.editor->setTrackingManager(nullptr);
    ASSERT_TRUE(f.editor->Util_Mouse_Contents(edge, 1));
    auto* tracker = dynamic_cast<ZOV::cActionColumnWidthTrackingManager*>(f.editor->trackingManager());
    ASSERT_NE(tracker, nullptr);
    tracker->trackToPoint(Point{hy, Int(edge.h + 10)});
    // The width has changed before the drag is finished: 22 + 10 = 32, and the total follows with
    // 32 + 3 * 19 = 89.
    EXPECT_EQ(f.Columns().ActnCol_Get_ColID_Wth(1), 32);
    EXPECT_EQ(f.Columns().ActnCol_TotWth(), 32 + 3 * 19);
    // The current command is cleared just before the release, so one found afterwards could only
    // have come from finishing the drag.
    DISP_CurCmnd();
    tracker->finishTrackingOperation();
    f.editor->setTrackingManager(nullptr);
    // No report column's undo is offered for it: undoing that would restore a report column.
    EXPECT_EQ(CurCmnd, nullptr);

    // The edge now lies 32 pixels from the strip's left side. The layout is renewed so that the
    // rectangles read for the double click match the new width.
    f.editor->SRE_VDate(false, false);
    ASSERT_EQ(f.report->getRowID(f.report->SRpt_RecDisTbl_NumLines()), 3);
    // The last row's id is 3, a single digit, so the fit is expected to measure one zero.
    const Int fitted = f.MeasuredRowID("0");
    f.Click(Point{hy, Int(f.View().ActnCol_Rect().left + 32)}, 2);
    EXPECT_EQ(f.Columns().ActnCol_Get_ColID_Wth(1), fitted);
    for (UInt id : {3u, 4u, 5u}) EXPECT_EQ(f.Columns().ActnCol_Get_ColID_Wth(id), 19) << id;
}

TEST(ActionColumnTest, ThePageBreakButtonTogglesAfterTheTip) {
    ActionColumnTestFixture f;
    ScriptedPrompts prompts;
    ASSERT_FALSE(f.report->SRpt_Break_Page(1));
    f.Click(f.Middle(f.Cell(1, 2)));
    // The first click has no scripted answer and goes through. Tip 141 comes before a break is set
    // and 148 before one is removed.
    EXPECT_EQ(prompts.Tips(), (std::vector<Long>{141}));
    EXPECT_TRUE(f.report->SRpt_Break_Page(1));
    // Declined, the break stays; then removed after the other tip.
    prompts.tipAnswers = {false, true};
    f.Click(f.Middle(f.Cell(1, 2)));
    EXPECT_TRUE(f.report->SRpt_Break_Page(1));
    f.Click(f.Middle(f.Cell(1, 2)));
    EXPECT_FALSE(f.report->SRpt_Break_Page(1));
    EXPECT_EQ(prompts.Tips(), (std::vector<Long>{141, 148, 148}));
    // Released off the button, nothing happens.
    f.editor->setTrackingManager(nullptr);
    f.editor->Util_Mouse_Contents(f.Middle(f.Cell(1, 2)), 1);
    ASSERT_NE(f.editor->trackingManager(), nullptr);
    // Moves to the same column two lines down before the release. The button must then neither
    // change the break nor ask, so the number of tips stays at 3.
    f.editor->trackingManager()->trackToPoint(f.Middle(f.Cell(3, 2)));
    f.editor->trackingManager()->finishTrackingOperation();
    f.editor->setTrackingManager(nullptr);
    EXPECT_FALSE(f.report->SRpt_Break_Page(1));
    EXPECT_EQ(prompts.Tips().size(), 3u);
}

// The strip goes on with empty filler lines below the last activity. Their page-break cells can be
// pressed but have no activity behind them.
TEST(ActionColumnTest, APageBreakOnALineBeyondTheLastShowsTheAlert) {
    ActionColumnTestFixture f;
    ScriptedPrompts prompts;
    const Long beyond = f.report->SRpt_RecDisTbl_NumLines() + 1;
    const Long linesBefore = f.report->SRpt_RecDisTbl_NumLines();
    Rect cell;
    ASSERT_TRUE(f.View().ActnCol_Get_Cell_Rect(beyond, 2, cell)) << "the filler line is drawn";
    f.Click(f.Middle(cell));
    // Exactly one alert and no tip: the line is refused before the question about the break is
    // asked.
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 59}}));
    EXPECT_TRUE(prompts.Tips().empty());
    // The press must not add an activity to make the line real.
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), linesBefore);
}

// Folds one row, unfolds it and then folds two selected rows with a single click, following the
// number of lines in the report: one less with B hidden, the full number again, and two less with
// B and D hidden.
TEST(ActionColumnTest, ExpandCollapseButtonsFoldARowOrTheSelectedRows) {
    ActionColumnTestFixture f;
    // A, with B below it; C with a new child D. The activities keep display data of their own,
    // where their level and folding are kept.
    const UInt d = f.AddEmptyActivity();
    f.report->renumberRowIDField();
    for (UInt activity : {f.abc.activityA, f.abc.activityB, f.abc.activityC, d}) {
        const Long line = f.LineOf(activity);
        // Writes back the height the line already has. Nothing changes on screen, but the activity
        // gets the display data that the level shift below needs.
        f.report->SRpt_Set_LineHth(line, f.report->SRpt_LineHth(line), false);
    }
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(f.LineOf(f.abc.activityB), 1, nullptr));
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(f.LineOf(d), 1, nullptr));
    f.editor->SRE_VDate(false, false);
    const Long lineA = f.LineOf(f.abc.activityA);
    ASSERT_TRUE(f.report->SchedSRpt_Activity_Compactable(lineA, true));
    // A row can be folded only when it has a row below it at a deeper level, so A qualifies and
    // its child B does not.
    EXPECT_FALSE(f.report->SchedSRpt_Activity_Compactable(f.LineOf(f.abc.activityB), true));
    const Long lines = f.report->SRpt_RecDisTbl_NumLines();

    // One row: collapsed, then expanded again.
    f.Click(f.Middle(f.Cell(lineA, 4)));
    EXPECT_TRUE(f.Collapsed(lineA));
    // LineOf() answers 0 for an activity that is not on a shown line, which is how the test sees
    // that B is folded away.
    EXPECT_EQ(f.LineOf(f.abc.activityB), 0);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines - 1);
    // Cell rectangles come from the last layout, so it is renewed after each change in the number
    // of lines and before the next click.
    f.editor->SRE_VDate(false, false);
    f.Click(f.Middle(f.Cell(lineA, 4)));
    EXPECT_FALSE(f.Collapsed(lineA));
    EXPECT_NE(f.LineOf(f.abc.activityB), 0);

    // A line that cannot be collapsed has no button.
    f.editor->SRE_VDate(false, false);
    f.Click(f.Middle(f.Cell(f.LineOf(f.abc.activityB), 4)));
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines);

    // The selected rows fold together.
    const Long lineC = f.LineOf(f.abc.activityC);
    ASSERT_TRUE(f.report->SchedSRpt_Activity_Compactable(lineC, true));
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Flag_Item_Sel(5, lineA);
    f.editor->SRE_Flag_Item_Sel(5, lineC);
    // Only A's button is pressed, yet C folds too, because the pressed row is part of the
    // selection.
    f.Click(f.Middle(f.Cell(lineA, 4)));
    EXPECT_TRUE(f.Collapsed(f.LineOf(f.abc.activityA)));
    // The line is looked up again: with B hidden, C has moved up and lineC no longer points at it.
    EXPECT_TRUE(f.Collapsed(f.LineOf(f.abc.activityC)));
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines - 2);
}

TEST(ActionColumnTest, TheInformationButtonOpensTheActivitysForm) {
    ActionColumnTestFixture f;
    ActionColumnTestForms forms;
    f.editor->SRE_Flag_Item_Sel(5, 1);
    f.Click(f.Middle(f.Cell(2, 3)));
    EXPECT_EQ(forms.activities, (std::vector<UInt>{f.abc.activityB}));
    ASSERT_EQ(f.Selection().size(), 1u) << "the row becomes the only one selected";
    EXPECT_EQ(f.Selection()[0].line, 2);
    // A line without an activity has no button.
    f.Click(f.Middle(f.Cell(f.report->SRpt_RecDisTbl_NumLines() + 1, 3)));
    // The count is still 1, so the press on the filler line opened no second form.
    EXPECT_EQ(forms.activities.size(), 1u);
}

// Follows the pointer over a heading and then over a cell beneath it, with a monitor that records
// requests. The heading must ask for one default box and watch its own rectangle.
TEST(ActionColumnTest, HeadingsHoverWithTheNamesOfTheirTypes) {
    ActionColumnTestFixture f;
    auto* monitor = new ActionColumnTestMonitor;
    RezuzuveMon_Set_Global(monitor);
    monitor->RezuzuveMon_Activate(true);
    const Rect head = f.View().ActnCol_HdgRect(), strip = f.View().ActnCol_Rect();
    EXPECT_TRUE(
        f.editor->Util_Cursor_Contents(Point{Int((head.top + head.bottom) / 2), Int(strip.left + 50)}));
    // An offset of 50 lies in the third shown column, which runs from 41 to 60. Its id is 4, and
    // that is the index passed on, not the position.
    EXPECT_EQ(monitor->defaults, (std::vector<std::pair<Int, Int>>{{519, 4}}));
    Rect cell;
    ASSERT_TRUE(f.View().ActnCol_Get_TopHdg_Cell_Rect(3, &cell));
    EXPECT_EQ(monitor->view(), f.editor);
    EXPECT_EQ(monitor->watchedRect().left, cell.left);
    EXPECT_EQ(monitor->watchedRect().right, cell.right);
    // A cell of the same column arms nothing of its own.
    EXPECT_TRUE(f.editor->Util_Cursor_Contents(f.Middle(f.Cell(1, 3))));
    EXPECT_EQ(monitor->defaults.size(), 1u);
    // The global pointer is cleared before the monitor is deleted, so that nothing can reach it
    // after its memory is gone.
    RezuzuveMon_Set_Global(nullptr);
    delete monitor;
}

// Goes through the selections the strip can make: all rows from the heading, none from another
// heading, one row from a cell, and last a drag that starts on a row already selected.
TEST(ActionColumnTest, TheRowIDHeadingSelectsAllRows) {
    ActionColumnTestFixture f;
    const Rect strip = f.View().ActnCol_Rect(), head = f.View().ActnCol_HdgRect();
    f.Click(Point{Int((head.top + head.bottom) / 2), Int(strip.left + 8)});
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 5);
    // At least the three activities must be selected; the bound leaves room for further rows.
    EXPECT_GE(f.Selection().size(), 3u);
    // The page-break heading selects nothing.
    f.editor->SRE_Set_Sel(0, 0, 0);
    // An offset of 30 lies between 22 and 41, inside the page-break column.
    f.Click(Point{Int((head.top + head.bottom) / 2), Int(strip.left + 30)});
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
    // A row-id cell selects its row.
    f.Click(f.Middle(f.Cell(2, 1)));
    ASSERT_EQ(f.Selection().size(), 1u);
    EXPECT_EQ(f.Selection()[0].line, 2);
    // Pressed again, the selected row is dragged: below the last row it goes last.
    const Point from = f.Middle(f.Cell(2, 1));
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(3, &top, &bottom);
    const Point to{Int(bottom - 3), Int(f.editor->SRE_ContRect().left + 40)};
    {
        ScriptedPointer pointer;
        // The whole gesture is scripted before the press, because the drag runs to its end inside
        // Util_Mouse_Contents() and leaves nothing for Click() to finish. The pointer takes the
        // horizontal coordinate first, unlike Point.
        pointer.press(from.h, from.v).dragTo(to.h, to.v).release(to.h, to.v);
        f.editor->Util_Mouse_Contents(from, 1);
    }
    EXPECT_EQ(f.LineOf(f.abc.activityB), 3);
    EXPECT_EQ(f.LineOf(f.abc.activityC), 2);
}

// Gives each button column one line with an icon and one without, draws the strip and counts the
// pixels in those cells that are not white.
TEST(ActionColumnTest, TheStripDrawsBesideTheGrid) {
    ActionColumnTestFixture f;
    // The shipped icons, as the program finds them.
    ZOV::cFileGraphicsHost icons(std::string(VANTREL_SOURCE_DIR) + "/resources");
    ZOV::IGraphicsHost* previous = ZOV::GraphicsHost_Get();
    // The host is global and icons is a local object, so the previous host is put back at the end;
    // otherwise the pointer would outlive the object.
    ZOV::GraphicsHost_Set(&icons);
    f.report->VPlnSRpt_Set_Break_Page(2, true);
    for (Long line = 1; line <= 3; ++line)
        f.report->SRpt_Set_LineHth(line, f.report->SRpt_LineHth(line), false);
    // B becomes a child of A. This gives A an expand button, and B, with nothing below it, gets
    // none.
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(f.LineOf(f.abc.activityB), 1, nullptr));
    cStr notes("a note");
    f.doc->setNotes(f.abc.activityC, notes);
    f.editor->SRE_VDate(false, false);
    f.editor->SRE_Flag_Item_Sel(5, 3);
    viewstest::Canvas canvas(1200, 700);
    f.editor->SRE_Draw(canvas.ctx());
    f.editor->drawSelectionOverlays(canvas.ctx());
    canvas.take();
    canvas.save("action-column");
    const Rect strip = f.View().ActnCol_Rect();
    EXPECT_EQ(strip.right, f.editor->SRE_InnerRect().left + 1);
    // The pixels of a cell (less its grid lines) that are not white.
    const auto ink = [&canvas](const Rect& r) {
        long n = 0;
        for (int y = r.top + 2; y < r.bottom - 2; ++y)
            for (int x = r.left + 2; x < r.right - 2; ++x) n += canvas.is(x, y, 255, 255, 255, 8) ? 0 : 1;
        return n;
    };
    // The row ids are drawn in their cells, and the row-id column has the header background.
    const Rect id1 = f.Cell(1, 1);
    EXPECT_GT(ink(id1), 0);
    // This corner lies away from the digits, so a colour other than white there is the column's
    // background and not text.
    EXPECT_FALSE(canvas.is(id1.left + 2, id1.top + 3, 255, 255, 255));
    // The page-break column of a line without a break stays white.
    EXPECT_EQ(ink(f.Cell(1, 2)), 0);
    // Line 2's break, A's expand button and C's notes show their icons; B has no button, A no
    // information.
    EXPECT_GT(ink(f.Cell(2, 2)), 20);
    EXPECT_GT(ink(f.Cell(1, 4)), 10);
    EXPECT_EQ(ink(f.Cell(2, 4)), 0);
    EXPECT_GT(ink(f.Cell(3, 3)), 20);
    EXPECT_EQ(ink(f.Cell(1, 3)), 0);
    ZOV::GraphicsHost_Set(previous);
}
