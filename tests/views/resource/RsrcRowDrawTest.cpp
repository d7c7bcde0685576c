#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "support/GanttFixture.h"
#include "viewengine/grid/rSREA.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// The fixture's document on a resource view editor, all three data lines shown, the bars line
// expanded and the gridlines between rows on.
struct RsrcRowDrawFixture : ResourceFixture {
    RsrcRowDrawFixture() {
        cVLT* shown = report->RsrcSRpt_DataLineDisTbl();
        shown->Set_NumLines(0);
        for (Long id : {1, 2, 3}) shown->Ins_LDataPtr(0, &id);
        for (UInt r : {resourceA, resourceB, resourceC})
            Row(r)->RsrcData_View(3)->RsrcDataView_Flag_Compacted(false);
        report->RsrcSRpt_VDate_RsrcDataLine(false);
        editor = new cRsrcSRE(host, doc, report);
        editor->Util_Show(true);
        editor->SRE_VDate(false, false);
    }
    ~RsrcRowDrawFixture() { DISP_Obj(editor); }

    void Draw(viewstest::Canvas& canvas, UInt resource, const char* png) {
        editor->SRE_Draw(canvas.ctx());
        const Long line = LineOf(resource);
        cRsrcData* row = Row(resource);
        row->RsrcData_Draw_Row_Background(canvas.ctx(), editor, line);
        row->RsrcData_Draw_Title_Cell(canvas.ctx(), editor, resource, line);
        row->RsrcData_Draw_Schedule_Line(canvas.ctx(), editor, resource, line);
        canvas.take();
        canvas.save(png);
    }

    cGanttFixtureHost host;
    cRsrcSRE* editor = nullptr;
};

}  // namespace

TEST(RsrcRowDraw, DataLinesFollowOneAnotherBelowTheTextPart) {
    RsrcRowDrawFixture f;
    const Long line = f.LineOf(f.resourceA);
    cRsrcData* row = f.RowA();
    EXPECT_EQ(row->RecData_LineHth(), 16 + 30 + 30 + 70);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    const Rect cell = row->RsrcData_TitleCell_Rect(f.editor, line);
    ASSERT_LT(cell.left, cell.right);
    EXPECT_EQ(cell.top, top + 16);
    const Int heights[] = {30, 30, 70};
    Int y = cell.top;
    for (Long k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Rect t = row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, k);
        const Rect s = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, k);
        EXPECT_EQ(t.top, y);
        EXPECT_EQ(t.bottom, y + heights[k - 1] + 1);  // overlaps the next line by a pixel
        EXPECT_EQ(t.left, cell.left);
        EXPECT_EQ(s.top, y);
        EXPECT_EQ(s.bottom, t.bottom);
        EXPECT_EQ(s.left, f.editor->SRE_SchedRect(cSRE::kSectMain).left);
        y = Int(y + heights[k - 1]);
    }
    EXPECT_EQ(row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 4).bottom, 0);
    // Compacted usage lines are all summary; the expanded bars line has none.
    const Rect sum = row->RsrcData_Summary_DataLine_Rect(f.editor, line, 1);
    EXPECT_EQ(sum.top, row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 1).bottom - 1 - 30);
    EXPECT_EQ(row->RsrcData_Summary_DataLine_Rect(f.editor, line, 3).bottom, 0);

    // Hit tests name the data line.
    rSREA hit;
    Int cursor = 0;
    const Rect second = row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 2);
    EXPECT_TRUE(row->RsrcData_PtIn_RsrcDataTitle(
        f.editor, line, Point{Int(second.top + 5), Int(second.left + 5)}, &hit, &cursor));
    EXPECT_EQ(hit.dataLine, 2);
    const Rect first = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 1);
    hit.dataLine = 0;
    EXPECT_TRUE(row->RsrcData_PtIn_SzDataLine(
        f.editor, line, Point{Int(first.bottom - 1), Int(first.left + 40)}, &hit, &cursor));
    EXPECT_EQ(hit.dataLine, 1);
    Int kind = 0;
    EXPECT_TRUE(row->RsrcData_PtIn_RsrcDataLine_Summary(
        f.editor, line, Point{Int(first.top + 10), Int(first.left + 40)}, &hit, &kind));
    EXPECT_EQ(kind, 509);

    // Hiding every data line leaves the text part.
    f.report->RsrcSRpt_DataLineDisTbl()->Set_NumLines(0);
    EXPECT_EQ(row->RsrcData_Total_DataLine_Height(f.report), 0);
    EXPECT_EQ(row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 1).bottom, 0);
    // Whether a cell may be edited asks only its period's working time; its editor needs the line.
    EXPECT_TRUE(row->RsrcData_SchedCell_Modifiable(f.editor, f.resourceA, line, 1, 1));
    EXPECT_EQ(row->RsrcData_New_RsrcAllocCell_TE(f.editor, f.resourceA, line, 1, 1, 0, 0), nullptr);
}

TEST(RsrcRowDraw, BackgroundsTitlesAndSeparators) {
    RsrcRowDrawFixture f;
    const Long line = f.LineOf(f.resourceB);
    cRsrcData* row = f.RowB();
    // The percent line fills both its parts in its own colour.
    rRsrcDataViewAttr& a = row->RsrcData_View(1)->RsrcDataView_Attr();
    a.mBackgroundOption = 4;
    a.mBackgroundColor = cZOVColor(200, 230, 200, false);
    viewstest::Canvas canvas(1200, 700, f.report->SRpt_FontMap());
    f.Draw(canvas, f.resourceB, "resource-row-backgrounds");

    const Rect cell = row->RsrcData_TitleCell_Rect(f.editor, line);
    const Rect sched = row->RsrcData_ScheduleCell_Rect(f.editor, line);
    // The row's own light yellow in its text part, in the title cell and on the timeline.
    EXPECT_TRUE(canvas.is(cell.right - 4, cell.top - 3, 255, 255, 232))
        << canvas.at(cell.right - 4, cell.top - 3).r;
    EXPECT_TRUE(canvas.is(sched.right - 20, sched.top - 3, 255, 255, 232));
    const Rect t1 = row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 1);
    const Rect s1 = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 1);
    EXPECT_TRUE(canvas.is(t1.right - 3, t1.top + 15, 200, 230, 200));
    EXPECT_TRUE(canvas.is(s1.right - 30, s1.top + 15, 200, 230, 200));
    // The hour line applies its white background nowhere: the row's yellow shows through.
    const Rect s2 = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 2);
    EXPECT_TRUE(canvas.is(s2.right - 30, s2.top + 15, 255, 255, 232));
    // Each usage line's title is written in its title part (the expanded bars line writes the
    // names of its sub-lines' activities there instead, which this document leaves empty).
    for (Long k = 1; k <= 2; ++k) {
        const Rect t = row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, k);
        long dark = 0;
        for (int y = t.top + 2; y < t.bottom - 2; ++y)
            for (int x = t.left + 2; x < t.right - 2; ++x) {
                const viewstest::RGB p = canvas.at(x, y);
                dark += p.r < 110 && p.g < 110 && p.b < 110;
            }
        EXPECT_GT(dark, 10) << "data line " << k;
    }
}

TEST(RsrcRowDraw, AChangedAssignmentInvalidatesItsPeriodsOrTheWholeLine) {
    RsrcRowDrawFixture f;
    const Long line = f.LineOf(f.resourceA);
    cRsrcData* row = f.RowA();
    const UInt bar = f.bars[1];  // days 2 to 4
    const rMoment origin = f.report->SRpt_StartMom();
    const Int dayStart = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 2, 0));
    const Int dayAfter = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 5, 0));
    // The bars line redraws its own bars (its own tests); here only the usage lines answer.
    f.report->RsrcSRpt_Set_ShowBars(false);

    // Compacted usage lines: the bar's periods, from the start of its first day to the end of
    // its last, inside the line.
    f.host.invalidatedRects.clear();
    row->RsrcData_Inval_Item(f.editor, f.resourceA, line, bar, false);
    ASSERT_EQ(f.host.invalidatedRects.size(), 2u);
    for (Long k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const Rect r = f.host.invalidatedRects[size_t(k - 1)];
        const Rect s = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, k);
        EXPECT_EQ(r.left, dayStart);
        EXPECT_EQ(r.right, dayAfter);
        EXPECT_EQ(r.top, s.top + 1);
        EXPECT_EQ(r.bottom, s.bottom - 1);
    }
    // An expanded usage line: all of it, and its scale strip, since the scale may change.
    row->RsrcData_View(2)->RsrcDataView_Flag_Compacted(false);
    f.host.invalidatedRects.clear();
    row->RsrcData_Inval_Item(f.editor, f.resourceA, line, bar, false);
    ASSERT_EQ(f.host.invalidatedRects.size(), 3u);
    const Rect whole = f.host.invalidatedRects[1];
    const Rect s2 = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 2);
    EXPECT_EQ(whole.left, s2.left + 1);
    EXPECT_EQ(whole.top, s2.top + 1);
    // Skipped, or a bar the resource is not assigned to: nothing.
    f.host.invalidatedRects.clear();
    row->RsrcData_Inval_Item(f.editor, f.resourceA, line, bar, true);
    row->RsrcData_Inval_Item(f.editor, f.resourceA, line, f.bars[6], false);
    row->RsrcData_Inval_Item(f.editor, f.resourceC, f.LineOf(f.resourceC), bar, false);
    EXPECT_TRUE(f.host.invalidatedRects.empty());
}

TEST(RsrcRowDraw, ExpandCompactButtonsAndTheDataStyle) {
    RsrcRowDrawFixture f;
    const Long line = f.LineOf(f.resourceA);
    cRsrcData* row = f.RowA();
    viewstest::Canvas canvas(60, 700);
    const Rect cell{0, 2, 700, 24};
    ZOV::cFileGraphicsHost icons(std::string(VANTREL_SOURCE_DIR) + "/resources");
    ZOV::IGraphicsHost* previous = ZOV::GraphicsHost_Get();
    ZOV::GraphicsHost_Set(&icons);
    row->RsrcData_Draw_ActnType_ExpComp(canvas.ctx(), f.editor, line, cell);
    ZOV::GraphicsHost_Set(previous);
    canvas.take();
    canvas.save("resource-row-buttons");
    for (Long k = 1; k <= 3; ++k) {
        const Rect s = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, k);
        EXPECT_GT(canvas.paintedIn(cell.left, s.top, cell.right, std::min<int>(s.top + 21, s.bottom)), 20)
            << k;
    }
    EXPECT_EQ(canvas.paintedIn(0, 0, 60, row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 1).top), 0);

    // A data style measured once is the expanded summary's height.
    rTInfo big = row->RsrcData_View_Get_Data_TInfo(f.editor, 2);
    big.size = 24;
    EXPECT_TRUE(row->RsrcData_View_Set_Data_TInfo(f.editor, line, 2, big, NilL, 1));
    cRsrcDataView* hours = row->RsrcData_View(2);
    EXPECT_EQ(hours->RsrcDataView_Attr().mDataStyle.size, 24);
    EXPECT_GT(hours->RsrcDataView_DataLineHeight(), 20);
    hours->RsrcDataView_Flag_Compacted(false);
    EXPECT_EQ(hours->RsrcDataView_Summary_Height(f.editor->asyncTextLayoutManager()),
              hours->RsrcDataView_DataLineHeight());
    EXPECT_FALSE(row->RsrcData_View_Set_Data_TInfo(f.editor, line, 9, big, NilL, 1));
}

TEST(RsrcRowDraw, TheRowsTextStyleSetsItsTextPart) {
    RsrcRowDrawFixture f;
    const Long line = f.LineOf(f.resourceA);
    cRsrcData* row = f.RowA();
    rTInfo big = NIL_TInfo();
    big.size = 30;
    EXPECT_TRUE(row->RsrcData_View_Set_Text_TInfo(f.editor, line, 0, big, 0, kStyleReplace));
    const Int text = row->RsrcData_TE_Offset();
    EXPECT_GT(text, 30);
    // The row's height follows: its text part and its data lines.
    EXPECT_EQ(row->RecData_LineHth(), text + 30 + 30 + 70);
    EXPECT_EQ(row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 1).top,
              row->RsrcData_TitleCell_Rect(f.editor, line).top);
    // Without a line nothing happens.
    EXPECT_TRUE(row->RsrcData_View_Set_Text_TInfo(f.editor, NilL, 0, big, 0, kStyleReplace));
    // A data line's title style goes to its view.
    EXPECT_TRUE(row->RsrcData_View_Set_Text_TInfo(f.editor, line, 3, big, NilL, kStyleReplace));
    EXPECT_EQ(row->RsrcData_View_Get_Text_TInfo(f.editor, 3).size, 30);
    EXPECT_FALSE(row->RsrcData_View_Set_Text_TInfo(f.editor, line, 7, big, NilL, kStyleReplace));

    // Measured from a style directly, telling the view model.
    rTInfo small = row->RsrcData_View_Get_Text_TInfo(f.editor, 1);
    row->RsrcData_Set_TEOffset(f.editor->asyncTextLayoutManager(), small, f.report, true, f.resourceA);
    EXPECT_LT(row->RsrcData_TE_Offset(), text);
    EXPECT_EQ(row->RecData_LineHth(), row->RsrcData_TE_Offset() + 30 + 30 + 70);
}
