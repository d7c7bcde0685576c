/*
 * Tests a report's time-period summary: its rows, the sums within them and the display lines that
 * order them, and then hit testing, mouse handling, storing and drawing. The fixtures build on one
 * another. Summary ties an empty summary to a report, TimePeriodSummaryShownSummary adds an editor
 * and a fixed geometry, and DrawnSummary adds a bitmap whose pixels are probed. Rows have a stable
 * id and, separately, a place among the display lines; ids, lines, sums and periods count from 1.
 * Editor and host log the calls they get as strings, so a test first empties the log, then acts,
 * then compares.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/SummaryStandIns.h"
#include "viewmodel/summary/TimePerSumLineItr.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

using ZOV::RetainPointer;

// A null row gives "-", so a display line whose row is gone still shows up in a comparison of
// labels instead of crashing the test.
std::string Label(const cTimePerSumRow* row, Int section = 0) {
    return row ? Utf8(row->mLabels[section]) : "-";
}

// A report with a time-period summary tied to it.
struct Summary : ReportFixture {
    // The report comes from the base class and is therefore ready before the summary is tied to
    // it.
    Summary() { sum->TimePerSum_Set_SRpt(report); }
    // A row of one sum labelled name, displayed at the end.
    cTimePerSumRow* AddRow(const char* name, Int height = 36) {
        auto* row = new cTimePerSumRow(report, 0, nullptr);
        // Gives the row its sum number 1, which later calls such as TimePerSumRow_Put_Double(1,
        // ...) write to.
        row->TimePerSumRow_Add_Blank_Sum();
        row->mLabels[0].Str_Cpy(name);
        row->mHeight = height;
        // Id 0 asks for the first free row id, and MaxL puts the line after the last one. The
        // returned pointer is for further editing by the test; nothing here deletes it.
        sum->TimePerSum_Add_Row(0, MaxL, row);
        return row;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // Lines run from 1 up to and including the count, unlike the zero-based vector they are
        // copied to.
        for (Long l = 1; l <= sum->TimePerSum_Num_DisLines(); ++l)
            out.push_back(Label(sum->TimePerSum_Dis_Row(l)));
        return out;
    }
    // Adopt takes over the reference that new hands out, so the summary is released together with
    // the fixture.
    RetainPointer<cTimePeriodSummary> sum = RetainPointer<cTimePeriodSummary>::Adopt(new cTimePeriodSummary);
};

TEST(TimePeriodSummary, NewRowsTakeTheDefaultsAndTheNextFreeName) {
    Summary s;
    // NilI as the unit means the report's own schedule units, which the check of mUnit below
    // confirms. The result is the id of the new row.
    EXPECT_EQ(s.sum->TimePerSum_Add_Dflt_TimePerSumRow(1, NilI), 1);
    const cTimePerSumRow* first = s.sum->TimePerSum_Dis_Row(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Label(first), "Summary 1");
    EXPECT_EQ(first->mUnit, s.report->SRpt_SchedUnits());
    EXPECT_EQ(first->mFiscalMonth, 10);
    EXPECT_EQ(first->mHeight, 36);
    EXPECT_EQ(first->mValueTInfo.size, 9);
    EXPECT_EQ(first->mLabelTInfo[0].hAlign, 1);
    EXPECT_EQ(first->mLabelTInfo[2].hAlign, -1);
    EXPECT_TRUE(IS_NilD(first->mMaximum));
    ASSERT_EQ(first->TimePerSumRow_Num_Sums(), 1);
    const cTimePerSumSum* sum = first->TimePerSumRow_Sum(1);
    EXPECT_EQ(sum->mDateKind, 2);
    EXPECT_EQ(sum->mDisplay, 0);
    EXPECT_EQ(sum->mLineWidth, 50);
    EXPECT_EQ(sum->mPattern, 145);
    EXPECT_EQ(sum->mFillColor, cZOVColor(129, 146, 181, false));
    EXPECT_TRUE(sum->mNumFormat.flags[cNumLib::kFlagThouSep]);
    EXPECT_TRUE(sum->mNumFormat.flags[cNumLib::kFlagParens]);
    EXPECT_FALSE(sum->mNumFormat.flags[cNumLib::kFlagPercent]);

    EXPECT_EQ(s.sum->TimePerSum_Add_Dflt_TimePerSumRow(1, 4), 2);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"Summary 2", "Summary 1"}));
    EXPECT_EQ(s.sum->TimePerSum_Dis_Row(1)->mUnit, 4);
    // The numbers fill the first gap.
    s.sum->TimePerSum_Dis_Row(2)->mLabels[0].Str_Cpy("Other");
    s.sum->TimePerSum_Add_Dflt_TimePerSumRow(MaxL, 0);
    EXPECT_EQ(Label(s.sum->TimePerSum_Dis_Row(3)), "Summary 1");
    cTimePerSumRow plain;
    // A row built without a report has no other names to compare with and keeps the bare word
    // without a number.
    EXPECT_EQ(Label(&plain), "Summary");
}

TEST(TimePeriodSummary, DuplicatesAreMarkedAndNumbered) {
    Summary s;
    cTimePerSumRow* a = s.AddRow("A");
    // Makes room for three periods before period 2 of sum 1 is written; the value serves to show
    // further down that copies carry the numbers along.
    a->TimePerSumRow_Init_Values(3);
    a->TimePerSumRow_Put_Double(1, 2, 42);
    s.sum->TimePerSum_Duplicate_Row(1, s.report);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"A Copy 1", "A"}));
    s.sum->TimePerSum_Duplicate_Row(2, s.report);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"A Copy 2", "A Copy 1", "A"}));
    // A copy of a copy cuts from its last mark and numbers on.
    s.sum->TimePerSum_Duplicate_Row(2, s.report);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"A Copy 3", "A Copy 2", "A Copy 1", "A"}));
    const cTimePerSumRow* copy = s.sum->TimePerSum_Dis_Row(1);
    // The copy must be a row of its own. If both lines shared one object, the value check after
    // this would pass without proving anything.
    ASSERT_NE(copy, a);
    EXPECT_EQ(copy->TimePerSumRow_Sum(1)->TimePerSumSum_Get_Double(2), 42);
    // Without a report the copy is not named after its source: it gets the plain default label
    // instead of a further "A Copy" number.
    s.sum->TimePerSum_Duplicate_Row(4, nullptr);
    EXPECT_EQ(Label(s.sum->TimePerSum_Dis_Row(1)), "Summary");
    // The original and its four copies each hold an id.
    EXPECT_EQ(s.sum->TimePerSum_Num_RowIDs(), 5);
}

TEST(TimePeriodSummary, RowIdsAndDisplayLines) {
    Summary s;
    s.AddRow("A");
    s.AddRow("B");
    s.AddRow("C");
    EXPECT_TRUE(s.sum->TimePerSum_Delete_Row(2));
    // Three rows were added, so id 5 does not exist and the call reports false without touching
    // the lines.
    EXPECT_FALSE(s.sum->TimePerSum_Delete_Row(5));
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"A", "C"}));
    // Deleting leaves a gap in the ids instead of closing up: id 2 has no row while "C" keeps id
    // 3. Code that walks the ids must therefore expect null.
    EXPECT_EQ(s.sum->TimePerSum_Row(2), nullptr);
    // The freed id is taken again; a row stored without a line is not shown.
    auto* d = new cTimePerSumRow;
    d->mLabels[2].Str_Cpy("Right side");
    // Id 0 picks the first gap, here 2. NilL as the line stores the row without displaying it, so
    // the number of lines stays at 2.
    EXPECT_EQ(s.sum->TimePerSum_Add_Row(0, NilL, d), 2);
    EXPECT_EQ(s.sum->TimePerSum_Num_DisLines(), 2);
    s.sum->TimePerSum_Add_DisID(2, 1);
    EXPECT_EQ(s.sum->TimePerSum_Dis_RowID(1), 2);
    struct Case {
        const char* name;
        // The id that the name should lead to; 0 means not found. Row 2 is found by two names, by
        // "Right side" in label 2 and by "Summary", the default that its label 0 still has.
        UInt id;
    } cases[] = {{"A", 1}, {"C", 3}, {"Right side", 2}, {"Summary", 2}, {"Nothing", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.sum->TimePerSum_RowID_From_Name(cStr(c.name)), c.id);
    }
    s.sum->TimePerSum_Clear_All();
    // Clearing removes the rows but keeps the three display lines. Each line then leads to a null
    // row, which adds nothing to the total height.
    EXPECT_EQ(s.sum->TimePerSum_Num_DisLines(), 3);
    EXPECT_EQ(s.sum->TimePerSum_Dis_Row(1), nullptr);
    EXPECT_EQ(s.sum->TimePerSum_RowID_From_Name(cStr("A")), 0);
    EXPECT_EQ(s.sum->TimePerSum_Dis_TotHth(), 0);
}

TEST(TimePeriodSummary, MovingALineKeepsTheOthersInOrder) {
    struct Case {
        Long from, to;
        std::vector<std::string> order;
    } cases[] = {
        {1, 3, {"B", "A", "C", "D"}}, {4, 1, {"D", "A", "B", "C"}}, {2, 5, {"A", "C", "D", "B"}},
        {3, 3, {"A", "B", "C", "D"}}, {0, 2, {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        // A new summary for each case, so that one move does not start from the order the previous
        // one left.
        Summary s;
        for (const char* n : {"A", "B", "C", "D"}) s.AddRow(n);
        s.sum->TimePerSum_Move_Row(c.from, c.to);
        EXPECT_EQ(s.Shown(), c.order);
    }
}

TEST(TimePeriodSummary, PlaceholderValuesAndCounts) {
    Summary s;
    s.AddRow("A");
    cTimePerSumRow* b = s.AddRow("B");
    // The arguments are the position, file id, field id, kind and date kind. Row "B" now has two
    // sums, its blank one and this one.
    b->TimePerSumRow_Add_Dflt_Sum(1, 4, 2, 2, 1);
    const Long periods = b->TimePerSumRow_Num_Values(s.report);
    // Period 3 is read below, so the report must span more than three periods for that check to
    // mean anything.
    ASSERT_GT(periods, 3);
    s.sum->TimePerSum_Regenerate(nullptr, nullptr);
    EXPECT_TRUE(s.sum->TimePerSum_Values_Changed());
    for (Long line = 1; line <= 2; ++line) {
        const cTimePerSumRow* r = s.sum->TimePerSum_Dis_Row(line);
        for (Long k = 1; k <= r->TimePerSumRow_Num_Sums(); ++k) {
            const cTimePerSumSum* sum = r->TimePerSumRow_Sum(k);
            EXPECT_EQ(sum->TimePerSumSum_Num_Values(), periods);
            EXPECT_EQ(sum->TimePerSumSum_Get_Double(3), 3.0 * Double(line));
            // Reading one past the last period gives nil and is no error.
            EXPECT_TRUE(IS_NilD(sum->TimePerSumSum_Get_Double(periods + 1)));
        }
    }
    // One sum in "A" and two in "B", each with a value for every period.
    EXPECT_EQ(s.sum->TimePerSum_Get_NumVals(), periods * 3);
    Long count = 0;
    // Starts as true so that the check further down proves the call writes false and does not
    // merely leave the variable alone.
    bool negatives = true;
    EXPECT_EQ(b->TimePerSumRow_Get_MaxDouble(&count, &negatives), 2.0 * Double(periods) + 1);
    EXPECT_EQ(count, periods);
    EXPECT_FALSE(negatives);
    EXPECT_FALSE(b->TimePerSumRow_Del_Sum(3));
    EXPECT_TRUE(b->TimePerSumRow_Del_Sum(1));
    // The first deletion left a single sum, and a row does not give up its last one.
    EXPECT_FALSE(b->TimePerSumRow_Del_Sum(1));
}

TEST(TimePeriodSummary, AColumnThatGoesTurnsItsSumsIntoCounts) {
    Summary s;
    // Creates the column for field 2 of the activities file, the field that one of the two sums
    // added below also uses.
    const UInt col = s.report->SRpt_Add_Dflt_Col(kActivitiesFile, 2, MaxI);
    cTimePerSumRow* r = s.AddRow("A");
    r->TimePerSumRow_Add_Dflt_Sum(MaxL, kActivitiesFile, 2, 2, 1);
    r->TimePerSumRow_Add_Dflt_Sum(MaxL, kActivitiesFile, 3, 2, 1);
    // Only the column id is passed, and the column is still in the report at this moment. Sum 2
    // shares its file and field and is reset to kind 1 with file 1 and field 1; sum 3 uses field 3
    // and stays as it was.
    s.sum->TimePerSum_VDate_For_Deleted_Column(col);
    const cTimePerSumSum* gone = r->TimePerSumRow_Sum(2);
    EXPECT_EQ(gone->mKind, 1);
    EXPECT_EQ(gone->mFileID, 1);
    EXPECT_EQ(gone->mFldID, 1);
    EXPECT_EQ(r->TimePerSumRow_Sum(3)->mFldID, 3);
    EXPECT_TRUE(s.sum->TimePerSum_Values_Changed());
}

// ---- Geometry and the mouse ----

// The summary from y 200 to 300: locked columns 0 to 100, the middle 100 to 400 with the
// timeline from 150; lines 30 and 40 high.
struct TimePeriodSummaryShownSummary : Summary {
    TimePeriodSummaryShownSummary() {
        // Maps a section number to its left and right edge. Section 2 is left out on purpose: the
        // tests below rely on it being absent.
        editor.mSections = {{0, {0, 100}}, {1, {100, 400}}};
        editor.mTimeline = {150, 400};
        editor.mLineArea = {0, 400};
        sum->TimePerSum_Set_SRE(&editor);
        AddRow("A", 30);
        AddRow("B", 40);
        // Rect lists top, left, bottom, right, so this is y 200 to 300 and x 0 to 400.
        sum->TimePerSum_VDate(Rect{200, 0, 300, 400});
    }
    cStandInSummaryEditor editor;
    // Handed to nothing here, yet its settings and call log take effect: it is enough that it
    // exists while the test runs.
    cStandInViewHost host;
};

TEST(TimePeriodSummary, LinesCellsAndTheLineUnderAPoint) {
    TimePeriodSummaryShownSummary s;
    EXPECT_TRUE(Equal_Rect(s.sum->TimePerSum_Value_Rect(), Rect{200, 150, 300, 400}));
    EXPECT_TRUE(Equal_Rect(s.sum->TimePerSum_Section_Rect(0), Rect{200, 0, 300, 100}));
    EXPECT_TRUE(Equal_Rect(s.sum->TimePerSum_Section_Rect(2), Rect{0, 0, 0, 0}));
    EXPECT_TRUE(Equal_Rect(s.sum->TimePerSum_Line_TBRect(2), Rect{230, 0, 271, 400}));
    // Kind 11 is the values of a line, 12 a label, 16 the whole line and 17 a section over the
    // full height. An absent section keeps the line's top and bottom but has no width, while an
    // unknown kind gives an empty rectangle.
    struct Case {
        Int kind;
        Long line;
        Int section;
        // Pulls each edge in by one pixel: the label cell 230, 0, 271, 100 becomes 231, 1, 270,
        // 99.
        bool inset;
        Rect r;
    } cases[] = {
        {11, 1, 0, false, {200, 150, 231, 400}}, {12, 2, 0, true, {231, 1, 270, 99}},
        {16, 2, 0, false, {230, 0, 271, 400}},   {17, 0, 0, false, {200, 0, 300, 100}},
        {12, 1, 2, false, {200, 0, 231, 0}},     {5, 1, 0, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " line " << c.line);
        const Rect r = s.sum->TimePerSum_Cell_Rect(c.kind, c.line, c.section, c.inset);
        EXPECT_TRUE(Equal_Rect(r, c.r)) << r.top << "," << r.left << "," << r.bottom << "," << r.right;
    }
    struct Hit {
        Int v;
        bool found;
        Long line;
    } hits[] = {{200, true, 1}, {230, true, 1},  {231, true, 2},
                {270, true, 2}, {271, false, 0}, {199, false, 0}};
    for (const auto& h : hits) {
        SCOPED_TRACE(h.v);
        Long line = 0;
        EXPECT_EQ(s.sum->TimePerSum_Find_LineNum(Point{h.v, 200}, s.sum->TimePerSum_Rect(), &line), h.found);
        if (h.found) {
            EXPECT_EQ(line, h.line);
        }
    }
    // The plain heights, 30 + 40, without the extra shared pixel.
    EXPECT_EQ(s.sum->TimePerSum_Dis_TotHth(), 70);
}

TEST(TimePeriodSummary, PointsHitBoundariesValuesAndLabels) {
    struct Case {
        const char* name;
        Int v, h;
        UInt keys;
        bool context;
        Int action, cursor;
        Long line, section;
    } cases[] = {
        {"insert above line 1", 201, 200, 2, false, 4, 508, 1, 0},
        {"insert between", 232, 200, 2, false, 4, 508, 2, 0},
        {"insert after the last", 271, 200, 2, false, 4, 508, 3, 0},
        {"resize line 1", 201, 200, 0, false, 1, 502, 1, 0},
        {"resize line 2", 228, 200, 0, false, 1, 502, 2, 0},
        {"values", 250, 200, 0, false, 3, 509, 2, 0},
        {"label", 250, 50, 0, false, 5, 1, 2, 0},
        {"no resizing on a context click", 201, 200, 0, true, 3, 509, 1, 0},
        {"past the last line", 290, 200, 0, false, 0, 0, 0, 0},
    };
    TimePeriodSummaryShownSummary s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys come from the editor and the context click from the host, not from the
        // arguments, so both are set before each call.
        s.editor.mKeyBits = c.keys;
        s.host.mContextClick = c.context;
        // A fresh result for each case, so that a field the call forgets to fill cannot pass with
        // an older value.
        rTimePerSumA hit;
        ASSERT_TRUE(s.sum->TimePerSum_Analyze_Point(Point{c.v, c.h}, 2, &hit));
        EXPECT_EQ(hit.actionType, c.action);
        EXPECT_EQ(hit.cursor, c.cursor);
        EXPECT_EQ(hit.line, c.line);
        EXPECT_EQ(hit.section, c.section);
        EXPECT_EQ(hit.keyBits, c.keys);
    }
    rTimePerSumA hit;
    EXPECT_FALSE(s.sum->TimePerSum_Analyze_Point(Point{199, 200}, 2, &hit));
}

TEST(TimePeriodSummary, InsertingAtTheBottomBoundaryAddsARowAfterTheLast) {
    TimePeriodSummaryShownSummary s;
    s.editor.mKeyBits = 2;
    // Take hands over the logged calls and empties the log, so what the fixture's setup caused
    // does not mix with what follows.
    s.editor.Take();
    EXPECT_TRUE(s.sum->TimePerSum_Mouse(Point{271, 200}, 2));
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"A", "B", "Summary 1"}));
    EXPECT_EQ(s.host.mCalls, (std::vector<std::string>{"ENT_CUR_Util_SEL", "UNDO_CUR_Util_SEL"}));
    const std::vector<std::string> calls = s.editor.Take();
    // Stops the test before the index below could go in front of the first call.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "SRE_Sel_Item(16,1,3)");
    EXPECT_EQ(calls.back(), "SRE_SaveCurLayout");
    // Refused when the current selection cannot end.
    s.host.mSelectionEnds = false;
    // The row is refused with id 0 before anything is added, so the three lines from the first
    // insertion remain.
    EXPECT_EQ(s.sum->TimePerSum_Insert_Row(1), 0);
    EXPECT_EQ(s.sum->TimePerSum_Num_DisLines(), 3);
}

TEST(TimePeriodSummary, MouseActionsReachTheEditor) {
    TimePeriodSummaryShownSummary s;
    s.editor.Take();
    EXPECT_TRUE(s.sum->TimePerSum_Mouse(Point{228, 200}, 0));
    EXPECT_TRUE(s.sum->TimePerSum_Mouse(Point{250, 200}, 0));
    EXPECT_FALSE(s.sum->TimePerSum_Mouse(Point{350, 200}, 0));
    EXPECT_EQ(s.editor.Take(),
              (std::vector<std::string>{"SRE_Track_TimePerSumHeight(2)", "SRE_Track_Sel_Item(11,2)"}));
    // A label click opens the label's text editor over its cell and hands it the click.
    EXPECT_TRUE(s.sum->TimePerSum_Mouse(Point{250, 50}, 0));
    EXPECT_EQ(s.editor.Take(),
              (std::vector<std::string>{"SRE_Set_Sel(12,2,0)", "SRE_New_TE(230,0,271,100,B,0,0)",
                                        "SRE_Activate_Sel", "SRE_VDate_Menus_For_Sel", "SRE_TE_Mouse"}));
    // A second click on the same label goes to the text editor only.
    EXPECT_TRUE(s.sum->TimePerSum_Mouse(Point{250, 50}, 0));
    EXPECT_EQ(s.editor.Take(), (std::vector<std::string>{"SRE_TE_Mouse"}));
    s.editor.mTEText.Str_Cpy("Renamed");
    EXPECT_TRUE(s.sum->TimePerSum_Enter_Label_Str());
    EXPECT_EQ(Label(s.sum->TimePerSum_Dis_Row(2)), "Renamed");
    rTInfo bigger = s.sum->TimePerSum_Get_Label_TInfo(2, 0);
    bigger.size = 14;
    // The label's text editor is open, so besides storing the style the summary passes it the new
    // size and places it over the cell again.
    EXPECT_TRUE(s.sum->TimePerSum_Set_Label_TInfo(2, 0, bigger, nullptr, 1));
    EXPECT_EQ(s.editor.Take(),
              (std::vector<std::string>{"SRE_TE_Reset_TEInfo(14)", "SRE_TE_Set_Rect(230,0,271,100,1)"}));
    // Section 1 has no label of its own. Setting a style there is refused, and reading one gives a
    // default of size 10 and not the 14 just tried.
    EXPECT_FALSE(s.sum->TimePerSum_Set_Label_TInfo(2, 1, bigger, nullptr, 1));
    EXPECT_EQ(s.sum->TimePerSum_Get_Label_TInfo(2, 1).size, 10);
}

TEST(TimePeriodSummary, ResumingRegeneratesAndRedrawsTheValues) {
    TimePeriodSummaryShownSummary s;
    s.editor.Take();
    s.sum->TimePerSum_Set_Suspended(true, false, true);
    EXPECT_TRUE(s.sum->TimePerSum_Suspended());
    // The summary is suspended already, so the call returns without acting, even though its second
    // argument is true this time.
    s.sum->TimePerSum_Set_Suspended(true, true, true);
    EXPECT_FALSE(s.sum->TimePerSum_Values_Changed()) << "no change of state, nothing done";
    EXPECT_TRUE(s.editor.Take().empty());
    s.sum->TimePerSum_Set_Suspended(false, true, true);
    EXPECT_FALSE(s.sum->TimePerSum_Suspended());
    EXPECT_TRUE(s.sum->TimePerSum_Values_Changed());
    // Resuming affects the numbers alone, so just the timeline part is redrawn, from x 150; the
    // labels are left out. TimePerSum_Inval below covers the full width.
    EXPECT_EQ(s.editor.Take(), (std::vector<std::string>{"invalidateRect(200,150,300,400)"}));
    s.sum->TimePerSum_Inval();
    EXPECT_EQ(s.editor.Take(), (std::vector<std::string>{"invalidateRect(200,0,300,400)"}));
}

TEST(TimePeriodSummary, DraggedLinesMoveTogether) {
    struct Case {
        const char* name;
        // The lines selected before the drag, which move as a block and keep their order. In the
        // last case "A" comes from above and "D" from below, and they meet between "B" and "C".
        std::vector<Long> selected;
        Int releaseV;
        std::vector<std::string> order;
        // The places of the moved rows after the drop. They are flagged again there, so the
        // selection follows the rows and does not stay on the old line numbers.
        std::vector<Long> flagged;
    } cases[] = {
        {"down past the last", {1, 3}, 330, {"B", "D", "A", "C"}, {3, 4}},
        {"up above the top", {3, 4}, 150, {"C", "D", "A", "B"}, {1, 2}},
        {"around the target", {1, 4}, 245, {"B", "A", "D", "C"}, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimePeriodSummaryShownSummary s;
        s.AddRow("C", 30);
        s.AddRow("D", 30);
        // Kind 16 selects whole lines; each entry added below is a line with section 0.
        s.editor.mSelKind = 16;
        s.editor.mSel.clear();
        for (Long l : c.selected) s.editor.mSel.push_back({l, 0});
        s.editor.mDrags = true;
        s.editor.mRelease = Point{c.releaseV, 200};
        s.editor.Take();
        rTimePerSumA hit;
        // The drag starts on one line, but the whole selection goes with it.
        hit.line = c.selected.front();
        s.sum->TimePerSum_Track_MoveRow(Point{215, 200}, 0, hit);
        EXPECT_EQ(s.Shown(), c.order);
        std::vector<std::string> flags;
        for (Long l : c.flagged) flags.push_back("SRE_Flag_Item_Sel(16,1," + std::to_string(l) + ")");
        std::vector<std::string> calls = s.editor.Take();
        // Other calls are logged in between, so the flagging calls are picked out and compared by
        // themselves, in order.
        std::vector<std::string> got;
        for (const auto& call : calls)
            if (call.rfind("SRE_Flag_Item_Sel", 0) == 0) got.push_back(call);
        EXPECT_EQ(got, flags);
    }
    // A release far outside the editor changes nothing; no drag is a click.
    TimePeriodSummaryShownSummary s;
    s.editor.mDrags = true;
    s.editor.mRelease = Point{900, 200};
    rTimePerSumA hit;
    hit.line = 1;
    s.sum->TimePerSum_Track_MoveRow(Point{215, 200}, 0, hit);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"A", "B"}));
    s.editor.mDrags = false;
    s.editor.Take();
    s.sum->TimePerSum_Track_MoveRow(Point{215, 200}, 0, hit);
    EXPECT_EQ(s.editor.Take().back(), "SRE_Track_Sel_Item(16,1)");
}

TEST(TimePeriodSummary, LabelsAreSpellCheckedAndCorrected) {
    TimePeriodSummaryShownSummary s;
    // One locked column on each side, which gives the rows a right-hand label as well. The editor
    // needs a matching section 2, and the summary is laid out again after that.
    s.report->SetLockedCols(1, 1);
    s.editor.mSections[2] = {350, 400};
    s.sum->TimePerSum_VDate(Rect{200, 0, 300, 400});
    s.sum->TimePerSum_Dis_Row(1)->mLabels[0].Str_Cpy("Fob Boxx");
    s.sum->TimePerSum_Dis_Row(2)->mLabels[2].Str_Cpy("Right");
    cStandInSpellMgr spelling;
    s.editor.Take();
    EXPECT_TRUE(s.sum->checkSpelling(&spelling));
    EXPECT_EQ(spelling.mChecked, (std::vector<std::string>{"Fob Boxx", "B", "Right"}));
    EXPECT_EQ(Label(s.sum->TimePerSum_Dis_Row(1)), "Fob Box");
    const std::vector<std::string> calls = s.editor.Take();
    ASSERT_GE(calls.size(), 2u);
    // The word in question is selected in the opened text: "Boxx" in "Fob Boxx" starts after four
    // characters and ends at 8.
    EXPECT_EQ(calls[1], "SRE_New_TE(200,0,231,100,Fob Boxx,4,8)");
    // A display line without its row stops the check.
    s.sum->TimePerSum_Add_DisID(9, MaxL);
    // No row has id 9, so the new last line leads to null and the check ends with false.
    EXPECT_FALSE(s.sum->checkSpelling(&spelling));
}

// ---- Stored forms ----

TEST(TimePeriodSummary, StreamRoundTrip) {
    Summary s;
    cTimePerSumRow* a = s.AddRow("A", 44);
    s.AddRow("B");
    cTimePerSumRow* c = s.AddRow("C");
    // Leaves id 2 empty and then shows row 3 before row 1, so the stored form has to keep both the
    // gap and an order that differs from the ids.
    s.sum->TimePerSum_Delete_Row(2);
    s.sum->TimePerSum_Move_Row(2, 1);
    a->mUnit = 7;
    a->mFiscalMonth = 4;
    a->mLabels[2].Str_Cpy("right");
    a->mLabelTInfo[2].size = 15;
    a->mValueTInfo.style = 2;
    cTimePerSumSum* sum = a->TimePerSumRow_Add_Dflt_Sum(MaxL, 4, 901, 5, 3);
    sum->mBarStyle = 6;
    sum->mDisplay = 3;
    sum->mLineWidth = 125;
    sum->mPattern = 12;
    sum->mNumFormat.decimals = 2;
    sum->mNumFormat.flags[cNumLib::kFlagPercent] = true;
    sum->mOutlineColor = cZOVColor(1, 2, 3, false);
    // The sum has no values yet. Writing period 3 extends it to three, and the skipped periods 1
    // and 2 are nil, which must survive the round trip too.
    sum->TimePerSumSum_Put_Double(3, -2.5);
    c->mHasNegatives = true;
    c->mMaximum = 8;

    auto stream = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(APND_Obj(s.sum.get(), stream.get()), 0);
    // Writing leaves the position at the end, so it is set back to the start before reading.
    stream->RWBf_Set_Position(0);
    auto read = RetainPointer<cObj>::Adopt(stream->RWBf_Read_Obj());
    // Points into the object that read owns, so it is valid as long as read is. It is null if
    // reading failed or gave another type.
    auto* back = dynamic_cast<cTimePeriodSummary*>(read.get());
    ASSERT_NE(back, nullptr) << stream->RWBf_Last_Err();
    ASSERT_EQ(back->TimePerSum_Num_RowIDs(), 3);
    EXPECT_EQ(back->TimePerSum_Row(2), nullptr);
    EXPECT_EQ(back->TimePerSum_Dis_RowID(1), 3);
    EXPECT_EQ(back->TimePerSum_Dis_RowID(2), 1);
    const cTimePerSumRow* ra = back->TimePerSum_Row(1);
    EXPECT_EQ(ra->mUnit, 7);
    EXPECT_EQ(ra->mFiscalMonth, 4);
    EXPECT_EQ(ra->mHeight, 44);
    EXPECT_EQ(Label(ra, 2), "right");
    EXPECT_EQ(ra->mLabelTInfo[2].size, 15);
    EXPECT_EQ(ra->mValueTInfo.style, 2);
    ASSERT_EQ(ra->TimePerSumRow_Num_Sums(), 2);
    const cTimePerSumSum* rs = ra->TimePerSumRow_Sum(2);
    EXPECT_EQ(rs->mKind, 5);
    EXPECT_EQ(rs->mDateKind, 3);
    EXPECT_EQ(rs->mFileID, 4);
    EXPECT_EQ(rs->mFldID, 901);
    EXPECT_EQ(rs->mBarStyle, 6);
    EXPECT_EQ(rs->mDisplay, 3);
    EXPECT_EQ(rs->mLineWidth, 125);
    EXPECT_EQ(rs->mPattern, 12);
    EXPECT_EQ(rs->mNumFormat.decimals, 2);
    EXPECT_TRUE(rs->mNumFormat.flags[cNumLib::kFlagPercent]);
    EXPECT_EQ(rs->mOutlineColor, cZOVColor(1, 2, 3, false));
    ASSERT_EQ(rs->TimePerSumSum_Num_Values(), 3);
    EXPECT_EQ(rs->TimePerSumSum_Get_Double(3), -2.5);
    EXPECT_TRUE(IS_NilD(rs->TimePerSumSum_Get_Double(1)));
    const cTimePerSumRow* rc = back->TimePerSum_Row(3);
    EXPECT_TRUE(rc->mHasNegatives);
    EXPECT_EQ(rc->mMaximum, 8);
    // The test never sets these two fields; they show that the defaults are written and read back
    // as well.
    EXPECT_TRUE(rc->mReservedFlag);
    EXPECT_EQ(rc->mReserved1, NilI);
}

// A summary written on a big-endian machine: row ids 1 (free) and 2, line 1 showing row 2,
// the row of one sum with the given value count.
std::vector<char> TimePeriodSummaryBigEndianSummary(long long rows = 2, long long sums = 1,
                                                    long long values = 2, long long shown = 1) {
    ImageBytes b(true);
    // A text style record, in which the tests use the size and the horizontal alignment.
    auto tinfo = [&b](int size, int align) {
        b.i16(0).i16(size).u8(0).u8(1).i16(align).i16(0);
        b.i16(0).i16(0).i16(0).i16(0).u8(0);
    };
    b.version(0).header(cTimePeriodSummary::kObjectType).i16(2).i32(rows);
    // One entry per row id, 0 for a free id and 1 for an id with a row. Two are written whatever
    // the count says, so a wrong count makes the reader take the bytes that follow for entries.
    b.i32(0).i32(1);
    b.header(cTimePerSumRow::kObjectType).i16(3).i16(4).i16(10).i16(50);
    tinfo(9, 0);
    b.i32(sums);
    b.header(cTimePerSumSum::kObjectType).i16(2).i16(2).i16(1).i16(4).i16(2).i16(0);
    b.i16(0).i16(0x8100).i16(0x9200).i16(0xB500).u8(1).i32(75).i32(values);
    // Writes at most four values, so a count of 100000 gives a small image that promises more than
    // it has; a negative count writes none. Values are 1.5, 3, 4.5 and 6.
    for (long long k = 0; k < std::min(values, 4LL); ++k) b.f64(1.5 * double(k + 1));
    b.u8(1).u8(1).u8(0).u8(1).u8(0).u8(0).u8(0).i16(1);
    b.i16(2);
    b.i16(0).i16(0x8100).i16(0x9200).i16(0xB500).u8(1).i16(145);
    // Only the left and right labels are stored, followed by their two styles; they are read into
    // indexes 0 and 2.
    StoredStr(b, u"Left");
    StoredStr(b, u"Right");
    tinfo(9, 1);
    tinfo(11, -1);
    b.i16(-32767).i16(0).i16(0).i16(0).i16(0).u8(0).i16(-32767).u8(1).f64(4).u8(0);
    // The count of display lines and a single entry, row id 2.
    b.i32(shown).i16(2);
    return b.bytes();
}

TEST(TimePeriodSummary, ReadsTheOtherByteOrder) {
    auto stream = RetainPointer<cExpRWBf>::Adopt(StreamOver(TimePeriodSummaryBigEndianSummary()));
    auto read = RetainPointer<cObj>::Adopt(stream->RWBf_Read_Obj());
    auto* s = dynamic_cast<cTimePeriodSummary*>(read.get());
    ASSERT_NE(s, nullptr) << stream->RWBf_Last_Err();
    EXPECT_EQ(s->TimePerSum_Row(1), nullptr);
    const cTimePerSumRow* r = s->TimePerSum_Dis_Row(1);
    ASSERT_NE(r, nullptr);
    // The display line and the id lead to the same object, not to two copies.
    EXPECT_EQ(r, s->TimePerSum_Row(2));
    EXPECT_EQ(r->mUnit, 4);
    EXPECT_EQ(r->mHeight, 50);
    EXPECT_EQ(Label(r, 0), "Left");
    EXPECT_EQ(Label(r, 2), "Right");
    EXPECT_EQ(r->mLabelTInfo[2].size, 11);
    EXPECT_EQ(r->mMaximum, 4);
    ASSERT_EQ(r->TimePerSumRow_Num_Sums(), 1);
    const cTimePerSumSum* sum = r->TimePerSumRow_Sum(1);
    EXPECT_EQ(sum->mKind, 2);
    EXPECT_EQ(sum->mFileID, 4);
    EXPECT_EQ(sum->mFldID, 2);
    EXPECT_EQ(sum->mLineWidth, 75);
    EXPECT_EQ(sum->mDisplay, 2);
    EXPECT_EQ(sum->mNumFormat.decimals, 1);
    EXPECT_TRUE(sum->mNumFormat.flags[cNumLib::kFlagParens]);
    EXPECT_FALSE(sum->mNumFormat.flags[cNumLib::kFlagPercent]);
    // The parts are 16 bits wide here, hence the last argument true. Their high bytes 0x81, 0x92
    // and 0xB5 are 129, 146 and 181, the default fill colour.
    EXPECT_EQ(sum->mOutlineColor, cZOVColor(0x8100, 0x9200, 0xB500, true));
    ASSERT_EQ(sum->TimePerSumSum_Num_Values(), 2);
    EXPECT_EQ(sum->TimePerSumSum_Get_Double(2), 3.0);
}

TEST(TimePeriodSummary, CountsBeyondTheBytesOrTheirDomainFailTheRead) {
    struct Case {
        const char* name;
        // The good values are 2, 1, 2 and 1, and each case spoils one of them. The count 70000
        // would turn into 4464 if it were cut to 16 bits, so it must be checked at its full width.
        long long rows, sums, values, shown;
    } cases[] = {
        {"negative row count", -1, 1, 2, 1},        {"row count past the bytes", 5000, 1, 2, 1},
        {"row count past 16 bits", 70000, 1, 2, 1}, {"sum count past the bytes", 2, 40, 2, 1},
        {"negative sum count", 2, -3, 2, 1},        {"value count past the bytes", 2, 1, 100000, 1},
        {"negative value count", 2, 1, -1, 1},      {"display count past the bytes", 2, 1, 2, 9},
        {"negative display count", 2, 1, 2, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = RetainPointer<cExpRWBf>::Adopt(
            StreamOver(TimePeriodSummaryBigEndianSummary(c.rows, c.sums, c.values, c.shown)));
        testsupport::LogCapture log;
        // A failed read gives null and sets an error; no partly filled summary comes back.
        EXPECT_EQ(stream->RWBf_Read_Obj(), nullptr);
        EXPECT_NE(stream->RWBf_Last_Err(), 0);
    }
}

// ---- Drawing ----

// What was drawn into a 400 x 120 bitmap, read back.
struct Drawn {
    Drawn() : dc(ZOV::Rectangle(0, 0, 400, 120), nullptr) { dc.beginDrawing(); }
    // Copies the bitmap into px with four bytes per pixel, row after row. It has to run after
    // drawing and before any probe, since px is empty until then.
    void take() {
        auto image = RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
        auto* q = static_cast<ZOV::cQuartzImage*>(image.get());
        px.assign(400 * 120 * 4, 0);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 400; ++x) q->pixelAt(x, y, &px[size_t((y * 400 + x) * 4)]);
    }
    // Byte 3 is the alpha, so a faint edge pixel counts as painted too. The coordinates are not
    // checked and must stay within 400 x 120.
    bool painted(int x, int y) const { return px[size_t((y * 400 + x) * 4 + 3)] > 0; }
    // Drawn in the bars' fill colour: more blue than red.
    bool fill(int x, int y) const {
        // Byte 0 is blue and byte 2 red. The fill 129, 146, 181 has 52 more blue than red, and the
        // margin of 20 keeps black and grey lines and text from counting.
        const unsigned char* p = &px[size_t((y * 400 + x) * 4)];
        return p[3] > 0 && p[0] > p[2] + 20;
    }
    // Right and bottom are not included in the count.
    long paintedIn(int left, int top, int right, int bottom) const {
        long n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += painted(x, y);
        return n;
    }
    // Saved as viewmodel-drawings/<name>.png in the folder the tests run in, for a person to look at.
    void save(const std::string& name) {
        std::filesystem::create_directories("viewmodel-drawings");
        auto image = RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
        char* png = image ? image->writeToDataObject() : nullptr;
        if (png) {
            std::ofstream out("viewmodel-drawings/" + name + ".png", std::ios::binary);
            // The length comes from the handle, because the image data can hold zero bytes and is
            // no C string.
            out.write(png, HDL_SIZE(png));
        }
        DISP_HDL(png);
    }
    ZOV::BitmapQuartzDrawingContext dc;
    std::vector<unsigned char> px;
};

// A summary from y 10 whose timeline starts at x 100, the first column 20 pixels wide there.
struct DrawnSummary : Summary {
    DrawnSummary() {
        editor.mSections = {{0, {0, 90}}, {1, {90, 400}}};
        editor.mTimeline = {100, 400};
        editor.mLineArea = {0, 400};
        sum->TimePerSum_Set_SRE(&editor);
    }
    cTimePerSumRow* Row(Int display, const std::vector<double>& values) {
        cTimePerSumRow* r = AddRow("Row", 36);
        // The number of periods is set first and then each is filled; an empty list gives a row
        // without values.
        r->TimePerSumRow_Init_Values(Long(values.size()));
        for (size_t k = 0; k < values.size(); ++k) r->TimePerSumRow_Put_Double(1, Long(k + 1), values[k]);
        // Display 0 writes numbers, 1 draws bars and 2 draws a line.
        r->TimePerSumRow_Sum(1)->mDisplay = display;
        // Solid, so that the probes can tell the fill colour.
        r->TimePerSumRow_Sum(1)->mPattern = 1;
        return r;
    }
    void Draw(const char* name = nullptr) {
        // The layout comes first, since drawing uses its rectangles, and the pixels are read last.
        // Rows must be added before this call to appear.
        sum->TimePerSum_VDate(Rect{10, 0, 110, 400});
        sum->TimePerSum_Draw(out.dc);
        out.take();
        if (name) out.save(name);
    }
    cStandInSummaryEditor editor;
    Drawn out;
};

TEST(TimePeriodSummary, BarsStandOnTheBottomAndAZeroValueHasNone) {
    DrawnSummary s;
    s.Row(1, {0, 10, 5});
    s.Draw("time-period-bars");
    // Period k spans x 100 + 20 (k - 1) to 100 + 20 k; the band y 10 to 47.
    EXPECT_FALSE(s.out.fill(110, 40)) << "value 0";
    EXPECT_TRUE(s.out.fill(130, 40));
    EXPECT_TRUE(s.out.fill(130, 16)) << "the tallest bar nearly fills the band";
    EXPECT_TRUE(s.out.fill(150, 40));
    // The scale is the greatest value plus 1, so 5 of 11 in a band 37 high is about 17 pixels. The
    // bar's top is near y 30: 40 is inside it and 20 is above.
    EXPECT_FALSE(s.out.fill(150, 20)) << "half the value, half the height";
    EXPECT_FALSE(s.out.fill(170, 40)) << "no fourth value";
    EXPECT_FALSE(s.sum->TimePerSum_Values_Changed());
}

TEST(TimePeriodSummary, WithNegativesTheZeroLineIsInTheMiddle) {
    DrawnSummary s;
    s.Row(1, {-5, 5});
    s.Draw("time-period-negative-bars");
    // Band 10 to 47: h 18, zero line at y 29.
    EXPECT_TRUE(s.out.painted(110, 29) || s.out.painted(110, 28));
    // Each period is probed on both sides of the zero line, x 110 for the value -5 and x 130 for
    // 5, so a bar drawn on the wrong side fails.
    EXPECT_FALSE(s.out.fill(110, 29 - 5));
    EXPECT_TRUE(s.out.fill(110, 29 + 8)) << "the negative bar hangs below";
    EXPECT_TRUE(s.out.fill(130, 29 - 8));
    EXPECT_FALSE(s.out.fill(130, 29 + 8));
}

TEST(TimePeriodSummary, ALineStartsAndEndsInTheMiddleOfItsFirstAndLastPeriod) {
    DrawnSummary s;
    cTimePerSumRow* r = s.Row(2, {10, 10, 10});
    // Four times the default of 50, so that the line is thick enough for the probes to find its
    // colour.
    r->TimePerSumRow_Sum(1)->mLineWidth = 200;
    s.Draw("time-period-line");
    // Value 10 of scale 11 in a band 37 high: y = 47 - 33 = 14.
    auto lineAt = [&s](int x) { return s.out.fill(x, 14) || s.out.fill(x, 13) || s.out.fill(x, 15); };
    // The first period runs from x 100 to 120 and the last from 140 to 160, so the line goes from
    // 110 to 150. The probes lie 4 to 6 pixels on either side of these ends.
    EXPECT_FALSE(lineAt(104)) << "nothing left of the first period's middle";
    EXPECT_TRUE(lineAt(114));
    EXPECT_TRUE(lineAt(130));
    EXPECT_TRUE(lineAt(146));
    EXPECT_FALSE(lineAt(156)) << "nothing right of the last period's middle";
}

TEST(TimePeriodSummary, NumbersAreWrittenInTheirPeriods) {
    DrawnSummary s;
    s.Row(0, {1234, 0});
    s.Draw();
    // The box stays inside the first period and the band, so the frame at x 100 cannot be taken
    // for digits.
    EXPECT_GT(s.out.paintedIn(101, 12, 119, 46), 0);
}

TEST(TimePeriodSummary, FrameAndSeparators) {
    struct Case {
        const char* name;
        int lines;
        bool separator;
    } cases[] = {{"no lines", 0, false}, {"one line", 1, false}, {"two lines", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnSummary s;
        // Rows without values draw no numbers, which leaves the lines as the thing to be measured.
        for (int k = 0; k < c.lines; ++k) s.Row(0, {});
        s.Draw();
        // The frame: the right edge of section 0 and both edges of the values.
        EXPECT_TRUE(s.out.painted(89, 60) || s.out.painted(88, 60));
        // A thin line may fall on either of two neighbouring pixels, so both are accepted.
        EXPECT_TRUE(s.out.painted(100, 60) || s.out.painted(99, 60));
        EXPECT_TRUE(s.out.painted(399, 60) || s.out.painted(398, 60));
        EXPECT_FALSE(s.out.painted(0, 60) || s.out.painted(1, 60)) << "no section 2, no edge";
        // The separator under line 1 at y 46 runs over section 0 too.
        const long across = s.out.paintedIn(40, 45, 80, 48);
        // Separators stand between lines only: a single line has none beneath it.
        EXPECT_EQ(across > 0, c.separator);
    }
}

TEST(TimePeriodSummary, LabelsAreDrawnInTheLockedColumns) {
    DrawnSummary s;
    cStandInViewHost host;
    s.report->SetLockedCols(1, 0);
    // Position 1 makes this the locked column. Its width of 80 sets the right edge 81 of the label
    // cells checked below, while the section itself reaches to 90.
    const UInt id = s.report->SRpt_Add_Dflt_Col(kActivitiesFile, 2, 1);
    s.report->SRpt_ColID_ColPtr(id)->mWidth = 80;
    s.Row(0, {});
    s.Row(0, {});
    s.sum->TimePerSum_Dis_Row(2)->mLabels[0].Str_Cpy("Second");
    s.Draw("time-period-labels");
    ASSERT_EQ(host.mCalls.size(), 2u);
    EXPECT_EQ(host.mCalls[0], "TE_Draw_TE_Text(10,0,47,81,10,0,110,90,Row)");
    EXPECT_EQ(host.mCalls[1], "TE_Draw_TE_Text(46,0,83,81,10,0,110,90,Second)");
    // Starts below the separator at y 46 and ends left of the frame near x 89, so what it counts
    // is the second label.
    EXPECT_GT(s.out.paintedIn(1, 47, 88, 82), 0);
}

}  // namespace
