// The schedule-family editor's operations on selected time-scale lines and time-period summary
// rows, the quick sort of the selected headings, the quick filter of the edited cell and the
// kind of the one selected item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Selection type numbers: the tests pass them to Select and compare them with SRE_Sel_Type. The
// scale-line commands go by this type, so a selection of type 5 is neither asked about nor deleted
// by them.
constexpr Int kScaleLinesTest_TopLines = 3;
constexpr Int kScaleLinesTest_BotLines = 4;
constexpr Int kScaleLinesTest_SummaryLines = 16;

std::string ScaleLinesTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The helpers take a bottom flag so that one test body can run on either scale. The tests that use
// editor call BuildABC or MakeEditor first.
struct ScaleLinesTest_Fixture : GanttFixture {
    ScaleLinesTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}

    // Looked up again on each call, so a count read after an insertion or deletion is that of the
    // report's current scale.
    cScale* Scale(bool bottom) const {
        return bottom ? report->SRpt_Cur_Bot_Scale() : report->SRpt_Cur_Top_Scale();
    }
    // The master's line number counts from 1 and changes when lines before it go, so read it again
    // after a deletion.
    Long Master(bool bottom) const {
        return bottom ? report->SRpt_Bot_MstrScale_LineNum() : report->SRpt_Top_MstrScale_LineNum();
    }
    // The scale with at least lines lines, the master among them.
    void GrowScale(bool bottom, Long lines) {
        // A scale that is already long enough is left alone and keeps its extra lines. Callers
        // therefore read the count back instead of relying on the number they asked for.
        while (Scale(bottom)->Scale_NumLines() < lines) {
            if (bottom)
                report->SRpt_Insert_Bot_ScaleLine(0);
            else
                report->SRpt_Insert_Top_ScaleLine(0);
        }
    }
    // Select adds to what is selected, so the old selection is cleared first. The order of the
    // vector becomes the order of the selection.
    void SelectLines(Int type, const std::vector<Long>& lines) {
        editor->SRE_Set_Sel(0, 0, 0);
        for (Long line : lines) Select(type, rSelTL{line, 0, 0});
    }
    // The time-period summary holding rows labelled R1 ... Rn, in that order.
    cTimePeriodSummary* Summary(Long n) {
        // A report without a summary gives null, which the callers assert against before they go
        // on.
        cTimePeriodSummary* sum = report->SRpt_TimePerSum();
        if (!sum) return nullptr;
        for (Long k = 1; k <= n; ++k) {
            const UInt id = sum->TimePerSum_Add_Dflt_TimePerSumRow(k, NilI);
            if (cTimePerSumRow* row = sum->TimePerSum_Row(id))
                row->mLabels[0] = cStr(("R" + std::to_string(k)).c_str());
        }
        // The rows there were go after the new ones: the summary never lets its last row go.
        while (sum->TimePerSum_Num_DisLines() > n && sum->TimePerSum_Delete_Row(n + 1)) {}
        return sum;
    }
    // Reads the first label of each row in display order, so a comparison checks order and content
    // together. Without a summary the result is empty.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        const cTimePeriodSummary* sum = report->SRpt_TimePerSum();
        for (Long line = 1; sum && line <= sum->TimePerSum_Num_DisLines(); ++line)
            out.push_back(ScaleLinesTest_Utf8(sum->TimePerSum_Dis_Row(line)->mLabels[0]));
        return out;
    }
    // Writes field 2 of the activity, the field the name column of these tests shows. LineOf
    // supplies the activity's present line.
    void Name(UInt activity, const char* name) {
        const cStr text(name);
        report->setActivityValue(activity, LineOf(activity), 2, &text, nullptr);
    }
};

TEST(ScaleLinesTest, DeletingScaleLinesKeepsTheMasterLineAndSaysSoOnce) {
    struct Case {
        const char* scale;
        bool bottom;
        Int type;
    } cases[] = {{"top", false, kScaleLinesTest_TopLines}, {"bottom", true, kScaleLinesTest_BotLines}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        ScaleLinesTest_Fixture f;
        f.BuildABC();
        f.GrowScale(c.bottom, 4);
        const Long count = f.Scale(c.bottom)->Scale_NumLines();
        const Long master = f.Master(c.bottom);
        // A master line has to exist, or the checks on what survives would mean nothing.
        ASSERT_GT(master, 0);
        std::vector<Long> all;
        for (Long line = 1; line <= count; ++line) all.push_back(line);
        f.SelectLines(c.type, all);
        // The answer is no because the master is among the selected lines. The delete command
        // below still runs and removes the others, so this query is not a precondition for it.
        EXPECT_FALSE(f.editor->VPlnSRE_Can_Delete_Selected_ScaleLines());
        ScriptedPrompts prompts;
        f.editor->VPlnSRE_Delete_Selected_ScaleLines();
        // The whole list is compared, which fixes the order, question before notice, and allows
        // just one notice however many lines were selected.
        EXPECT_EQ(prompts.shown, (std::vector<std::string>{"cancel 801/101", "ok 801/32"}));
        ASSERT_EQ(f.Scale(c.bottom)->Scale_NumLines(), 1);
        EXPECT_EQ(f.Master(c.bottom), 1);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
        EXPECT_TRUE(f.Selection().empty());
    }
}

TEST(ScaleLinesTest, ScaleLinesGoOnlyAfterTheQuestionAndWithoutTheMaster) {
    ScaleLinesTest_Fixture f;
    f.BuildABC();
    f.GrowScale(false, 3);
    const Long count = f.Scale(false)->Scale_NumLines();
    const Long master = f.Master(false);
    const Long other = master == 1 ? 2 : 1;
    // Cancel deletes nothing.
    f.SelectLines(kScaleLinesTest_TopLines, {other});
    EXPECT_TRUE(f.editor->VPlnSRE_Can_Delete_Selected_ScaleLines());
    {
        ScriptedPrompts prompts;
        // The scripted true cancels the first question. The selection must survive that, because
        // the second run below deletes without selecting again.
        prompts.cancelAnswers = {true};
        f.editor->VPlnSRE_Delete_Selected_ScaleLines();
        EXPECT_EQ(prompts.shown, std::vector<std::string>{"cancel 801/101"});
        EXPECT_EQ(f.Scale(false)->Scale_NumLines(), count);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), kScaleLinesTest_TopLines);
    }
    // OK: the line goes, no word about the master.
    ScriptedPrompts prompts;
    f.editor->VPlnSRE_Delete_Selected_ScaleLines();
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"cancel 801/101"});
    EXPECT_EQ(f.Scale(false)->Scale_NumLines(), count - 1);
    // The question is asked for scale lines only; an empty scale-line selection may be deleted.
    f.SelectLines(5, {1});
    EXPECT_FALSE(f.editor->VPlnSRE_Can_Delete_Selected_ScaleLines());
    // The same prompts object is still recording, so the earlier question has to be cleared before
    // an empty list can prove that nothing was asked.
    prompts.shown.clear();
    f.editor->VPlnSRE_Delete_Selected_ScaleLines();
    EXPECT_TRUE(prompts.shown.empty());
    // Setting the type without adding lines makes a bottom-scale selection with nothing in it, and
    // so without the master.
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Set_Sel_Type(kScaleLinesTest_BotLines);
    EXPECT_TRUE(f.editor->VPlnSRE_Can_Delete_Selected_ScaleLines());
}

TEST(ScaleLinesTest, DuplicatedSummaryRowsComeFirstAndAreSelected) {
    ScaleLinesTest_Fixture f;
    f.BuildABC();
    ASSERT_NE(f.Summary(5), nullptr);
    f.SelectLines(kScaleLinesTest_SummaryLines, {2, 5});
    f.editor->VPlnSRE_Duplicate_Selected_TimeSumLines();
    const std::vector<std::string> labels = f.Labels();
    ASSERT_EQ(labels.size(), 7u);
    // rfind with position 0 is a starts-with test. The copy's label must begin with the original's
    // and yet differ from it, while the exact addition is left open.
    EXPECT_EQ(labels[0].rfind("R2", 0), 0u) << labels[0];
    EXPECT_EQ(labels[1].rfind("R5", 0), 0u) << labels[1];
    EXPECT_NE(labels[0], "R2");
    EXPECT_NE(labels[1], "R5");
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 2, labels.end()),
              (std::vector<std::string>{"R1", "R2", "R3", "R4", "R5"}));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kScaleLinesTest_SummaryLines);
    std::vector<Long> selected;
    for (const rSelTL& l : f.Selection()) selected.push_back(l.line);
    EXPECT_EQ(selected, (std::vector<Long>{1, 2}));
}

TEST(ScaleLinesTest, SummaryRowsAreDeletedOnlyAfterTheQuestion) {
    ScaleLinesTest_Fixture f;
    f.BuildABC();
    ASSERT_NE(f.Summary(4), nullptr);
    f.SelectLines(kScaleLinesTest_SummaryLines, {2, 4});
    {
        ScriptedPrompts prompts;
        prompts.cancelAnswers = {true};
        f.editor->VPlnSRE_Delete_Selected_TimeSumLines();
        EXPECT_EQ(prompts.shown, std::vector<std::string>{"cancel 801/116"});
        EXPECT_EQ(f.Labels(), (std::vector<std::string>{"R1", "R2", "R3", "R4"}));
    }
    ScriptedPrompts prompts;
    f.editor->VPlnSRE_Delete_Selected_TimeSumLines();
    EXPECT_EQ(f.Labels(), (std::vector<std::string>{"R1", "R3"}));
    // The selection held line numbers that no longer fit the rows, so it has to be empty
    // afterwards.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
    EXPECT_TRUE(f.Selection().empty());
}

// The summary's only rows selected: all but one go, and the last is refused with its alert.
TEST(ScaleLinesTest, TheLastSummaryRowStaysWithItsAlert) {
    ScaleLinesTest_Fixture f;
    f.BuildABC();
    cTimePeriodSummary* sum = f.report->SRpt_TimePerSum();
    ASSERT_NE(sum, nullptr);
    // Emptied beforehand so that Summary builds R1 to R3 in a summary without older rows.
    sum->TimePerSum_Clear_DisIDs();
    sum->TimePerSum_Clear_All();
    ASSERT_NE(f.Summary(3), nullptr);
    f.SelectLines(kScaleLinesTest_SummaryLines, {1, 2, 3});
    ScriptedPrompts prompts;
    f.editor->VPlnSRE_Delete_Selected_TimeSumLines();
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"cancel 801/116", "ok 801/95"}));
    // Of the three selected rows it is the first, R1, that stays.
    EXPECT_EQ(f.Labels(), std::vector<std::string>{"R1"});
}

// Deleting a top or bottom scale line is a change the document must be saved for.
TEST(ScaleLinesTest, DeletingAScaleLineMarksTheDocumentModified) {
    ScaleLinesTest_Fixture f;
    f.BuildABC();
    for (bool bottom : {false, true}) {
        SCOPED_TRACE(bottom);
        f.GrowScale(bottom, 2);
        const Long master = f.Master(bottom);
        const Long count = f.Scale(bottom)->Scale_NumLines();
        // Building the document and growing the scale may have set the flag already. It is cleared
        // here so that the deletion alone answers for it below.
        f.doc->DB_Flag_Mod(false, nullptr);
        if (bottom)
            f.report->SRpt_Delete_BScaleLine(master == 1 ? 2 : 1, false);
        else
            f.report->SRpt_Delete_TScaleLine(master == 1 ? 2 : 1, false);
        EXPECT_EQ(f.Scale(bottom)->Scale_NumLines(), count - 1);
        EXPECT_TRUE(f.doc->DB_Mod());
        f.doc->DB_Flag_Mod(false, nullptr);
        if (bottom)
            f.report->SRpt_Delete_BScaleLine(99, false);
        else
            f.report->SRpt_Delete_TScaleLine(99, false);
        EXPECT_FALSE(f.doc->DB_Mod()) << "no line, no change";
    }
}

TEST(ScaleLinesTest, AQuickSortHasAKeyPerSelectedHeadingInSelectionOrder) {
    ScaleLinesTest_Fixture f;
    // Created in the order c, a, b, so that the order of the records differs from the order of the
    // names given later. A sort that did nothing would then be noticed.
    const UInt c = f.AddActivityWithBar(1, 2);
    const UInt a = f.AddActivityWithBar(3, 4);
    const UInt b = f.AddActivityWithBar(5, 6);
    f.MakeEditor();
    const Long name = f.EnsureColumn(kActivitiesFile, 2);
    const Long duration = f.EnsureColumn(kBarsFile, 5);
    const Long start = f.EnsureColumn(kBarsFile, 1);
    f.editor->SRE_VDate(false, false);
    ASSERT_GT(name, 0);
    ASSERT_GT(duration, 0);
    ASSERT_GT(start, 0);
    f.editor->SRE_Sel_Item(1, 0, Cell_SelTL(0, UInt(duration)));
    f.editor->SRE_Sel_Item(1, 1, Cell_SelTL(0, UInt(name)));
    f.editor->SRE_Sel_Item(1, 1, Cell_SelTL(0, UInt(start)));
    const std::vector<rSelTL> selection = f.Selection();
    ASSERT_EQ(selection.size(), 3u);
    cVPlnSort* sort = f.editor->VPlnSRE_Build_Selection_Sort(kSortDescending);
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(ScaleLinesTest_Utf8(sort->VPlnSort_Name()), "Quick Sort");
    ASSERT_EQ(sort->VPlnSort_NumLines(), 3);
    for (Long n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        UInt file = 0, field = 0;
        // The expected key comes from the selection itself: member a holds the column number,
        // which the editor translates into file and field. Sort lines count from 1 and the vector
        // from 0, hence n - 1.
        f.editor->SRE_Get_Column_FileID_FldID(Long(selection[size_t(n - 1)].a), &file, &field);
        const rSortTL* line = sort->VPlnSort_SortTLPtr(n);
        EXPECT_EQ(line->fileID, file);
        EXPECT_EQ(line->fldID, field);
        EXPECT_EQ(line->direction, kSortDescending);
    }
    // The sort that was built belongs to the caller, who has to dispose of it.
    DISP_Obj(sort);

    // Sorting by the names alone puts the lines in name order.
    f.Name(a, "Alpha");
    f.Name(b, "Beta");
    f.Name(c, "Gamma");
    ASSERT_EQ(f.report->lineRecord(1), c);
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Sel_Item(1, 0, Cell_SelTL(0, UInt(name)));
    EXPECT_NE(f.editor->VPlnSRE_Sort_Selection(1), 0);
    EXPECT_EQ(f.report->lineRecord(1), a);
    EXPECT_EQ(f.report->lineRecord(2), b);
    EXPECT_EQ(f.report->lineRecord(3), c);
    // Rows are no headings.
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.Select(5, Cell_SelTL(1, 0));
    // Zero reports that no sort took place; the successful call above returns something else.
    EXPECT_EQ(f.editor->VPlnSRE_Sort_Selection(1), 0);
}

TEST(ScaleLinesTest, TheQuickFilterKeepsTheLinesWithTheEditedCellsValue) {
    ScaleLinesTest_Fixture f;
    const UInt a = f.AddActivityWithBar(1, 2);
    const UInt b = f.AddActivityWithBar(3, 4);
    const UInt c = f.AddActivityWithBar(5, 6);
    f.MakeEditor();
    const Long name = f.EnsureColumn(kActivitiesFile, 2);
    f.editor->SRE_VDate(false, false);
    f.Name(a, "Same");
    f.Name(b, "Other");
    f.Name(c, "Same");
    // A row selection filters nothing.
    f.Select(5, Cell_SelTL(1, 0));
    f.editor->VPlnSRE_Filter_Selection(false);
    EXPECT_EQ(f.report->lineCount(), 3);
    f.editor->SRE_Set_Sel(0, 0, 0);
    // Opening the cell of c for editing makes the selection type 7, and its text "Same" is the
    // value filtered by. Activities a and c match, so two of the three lines remain.
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(f.LineOf(c), name, 0, 0, 0));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    f.editor->VPlnSRE_Filter_Selection(false);
    EXPECT_EQ(f.report->lineCount(), 2);
    // LineOf gives 0 for a record that is on no line.
    EXPECT_EQ(f.LineOf(b), 0);
}

TEST(ScaleLinesTest, TheSelectedItemTypeOfTheEditorLayerTakesOneItemOnly) {
    ScaleLinesTest_Fixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long lineA = f.LineOf(abc.activityA);
    // The calls below name the class explicitly, which bypasses virtual dispatch and asks this
    // layer itself, even where the editor's own class overrides the method.
    cVPlnSRE* layer = f.editor;
    f.Select(8, Item_SelTL(lineA, kBarsFile, abc.barA));
    EXPECT_EQ(layer->cVPlnSRE::VPlnSRE_Get_Selected_Item_Type(), 1);
    // Select adds the text block to the bar already selected. With two items the answer is 0,
    // although either one alone has a kind: 1 for the bar, 3 for the text block.
    f.Select(8, Item_SelTL(lineA, kTextBlocksFile, abc.textBlock));
    EXPECT_EQ(layer->cVPlnSRE::VPlnSRE_Get_Selected_Item_Type(), 0);
    EXPECT_EQ(f.editor->VPlnSRE_Get_Selected_Item_Type(), 0);
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.Select(8, Item_SelTL(lineA, kTextBlocksFile, abc.textBlock));
    EXPECT_EQ(layer->cVPlnSRE::VPlnSRE_Get_Selected_Item_Type(), 3);
    // Rows are not items.
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.Select(5, Cell_SelTL(lineA, 0));
    EXPECT_EQ(layer->cVPlnSRE::VPlnSRE_Get_Selected_Item_Type(), 0);
}

}  // namespace

namespace {

// The questions and the notice these operations show, and the quick sort's name, ship as texts.
TEST(ScaleLinesTest, TheirTextsAreShipped) {
    struct Case {
        Long collection, item;
    } cases[] = {{801, 32}, {801, 101}, {801, 107}, {801, 116}, {658, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.collection << "/" << c.item);
        // Checks only that a text is found, so the wording can change without breaking the test.
        EXPECT_FALSE(ScaleLinesTest_Utf8(cStr(c.collection, c.item, cStr::kXMLStrings)).empty());
    }
    // The built-in resource sort keeps its own name.
    EXPECT_EQ(ScaleLinesTest_Utf8(cStr(658, 7, cStr::kXMLStrings)), "Resource Type");
}

}  // namespace
