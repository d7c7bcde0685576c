// The Gantt view's drawing: the contents of timeline lines (bars, links, text blocks, pictures)
// reached through the reach index, compared with the walk over every line, and its costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cRecData.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/GanttFixture.h"
#include "support/TextRecorder.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

struct GanttDrawTestFixture : GanttFixture {
    GanttDrawTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}

    // Scrolls so that the line is the first shown, and validates.
    void ScrollTo(Long line) {
        editor->SRE_Set_TopDisLNum(line);
        editor->SRE_VDate(false, false);
    }
    cSchedSRE::DrawCounters Draw(viewstest::Canvas& canvas, const char* png = nullptr) {
        editor->SchedSRE_Reset_Draw_Counters();
        editor->SRE_Draw(canvas.ctx());
        canvas.take();
        if (png) canvas.save(png);
        return editor->SchedSRE_Draw_Counters();
    }
    // The timeline pixels between two lines' tops that differ between two drawings.
    long TimelineDifferences(const viewstest::Canvas& a, const viewstest::Canvas& b, Long fromLine,
                             Long toLine) const {
        Int top = 0, bottom = 0, ignored = 0;
        editor->SRE_Line_TBRect(fromLine, &top, &ignored);
        editor->SRE_Line_TBRect(toLine, &ignored, &bottom);
        const Rect t = editor->SRE_SchedRect(cSRE::kSectMain);
        long n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = t.left; x < t.right; ++x) {
                const viewstest::RGB p = a.at(x, y), q = b.at(x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
            }
        return n;
    }
};

bool GanttDrawTest_SameImage(const viewstest::Canvas& a, const viewstest::Canvas& b) {
    for (int y = 0; y < a.mHeight; ++y)
        for (int x = 0; x < a.mWidth; ++x) {
            const viewstest::RGB p = a.at(x, y), q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    return true;
}

TEST(GanttDrawTest, TheFixtureLaysOutABCWithItsItems) {
    for (Long lineOfB : {2L, 500L}) {
        GanttDrawTestFixture f;
        const GanttFixture::ABC abc = f.BuildABC(lineOfB);
        EXPECT_EQ(f.LineOf(abc.activityA), 1);
        EXPECT_EQ(f.LineOf(abc.activityB), lineOfB);
        EXPECT_EQ(f.LineOf(abc.activityC), lineOfB == 2 ? 3 : 2);
        EXPECT_EQ(f.report->SRpt_SchedUnits(), 2);
        EXPECT_EQ(f.report->SRpt_LineHth(1), 18);
        EXPECT_TRUE(f.doc->hasSuccessors(abc.barA));
        EXPECT_TRUE(f.doc->hasPredecessors(abc.barC));
        EXPECT_NE(f.doc->VPlnDB_TxtBlkLinkTbl(abc.textBlock), nullptr);
        EXPECT_NE(abc.picture, 0);
        viewstest::Canvas canvas(1200, 700);
        f.Draw(canvas, lineOfB == 2 ? "gantt-fixture" : "gantt-fixture-far");
    }
}

// The alternate-row format fills the even lines where its mode says: the whole line (4), the
// columns only (2); mode 1 leaves every line white. (The first timeline column is a working day.)
TEST(GanttDrawTest, AlternateRowsFillTheEvenLinesWhereTheirModeSays) {
    GanttDrawTestFixture f;
    f.BuildABC(2);
    const Rect t = f.editor->SRE_SchedRect(cSRE::kSectMain);
    Int top1 = 0, bottom1 = 0, top4 = 0, bottom4 = 0;
    f.editor->SRE_Line_TBRect(5, &top1, &bottom1);
    f.editor->SRE_Line_TBRect(6, &top4, &bottom4);
    Int left = 0, right = 0;
    f.editor->SRE_Column_LRRect(1, 0, false, &left, &right);
    const int gridX = (left + right) / 2, timeX = t.left + 10, oddY = (top1 + bottom1) / 2,
              evenY = (top4 + bottom4) / 2;
    auto red = [](const viewstest::RGB& p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    for (Int mode : {1, 2, 4}) {
        SCOPED_TRACE(mode);
        f.report->SRpt_Set_AltRow(cZOVColor(255, 0, 0, false), 1, mode);
        viewstest::Canvas canvas(1200, 700);
        f.Draw(canvas);
        EXPECT_FALSE(red(canvas.at(gridX, oddY)));
        EXPECT_FALSE(red(canvas.at(timeX, oddY)));
        EXPECT_EQ(red(canvas.at(gridX, evenY)), mode != 1);
        EXPECT_EQ(red(canvas.at(timeX, evenY)), mode == 4);
    }
}

// A bitmap that does not tell that its fills replace whole pixels: every row background is
// painted, none left to the white of the frame's fill.
class GanttDrawTest_PaintEveryRow : public ZOV::BitmapQuartzDrawingContext {
public:
    using BitmapQuartzDrawingContext::BitmapQuartzDrawingContext;
    bool fillsWholePixelsOpaquely() const override { return false; }
};

// Rows whose white is left to the frame's fill look as when it is painted again: plain rows,
// alternate rows in each mode, rows with fills of their own (a taller one, one in a pattern
// over the timeline only) between white ones, with and without the gridlines over their edges.
TEST(GanttDrawTest, RowsLeftToTheFramesWhiteLookAsWhenPaintedAgain) {
    GanttDrawTestFixture f;
    f.BuildABC(2);
    f.report->SRpt_Set_LineHth(3, 30, false);
    f.report->SRpt_Set_LineHth(8, 25, false);
    cRecData* blue = f.report->VPlnSRpt_DB_RecData(f.report->SRpt_RecDisTbl_RecID(3));
    cRecData* dotted = f.report->VPlnSRpt_DB_RecData(f.report->SRpt_RecDisTbl_RecID(8));
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(dotted, nullptr);
    blue->RecData_Set_BackColor(cZOVColor(0, 0, 255, false));
    blue->RecData_Set_BackMode(4);
    dotted->RecData_Set_BackColor(cZOVColor(0, 128, 0, false));
    dotted->RecData_Set_BackPattern(3);
    dotted->RecData_Set_BackMode(3);
    for (int run = 0; run < 8; ++run) {
        const Int mode = Int(1 + run % 4);
        SCOPED_TRACE(run);
        for (Int w = 0; w < 4; ++w) f.report->SRpt_Set_GridlineFlag(w, run < 4);
        f.report->SRpt_Set_AltRow(cZOVColor(255, 0, 0, false), mode == 3 ? 4 : 1, mode);
        f.editor->SRE_VDate(false, false);
        viewstest::Canvas left(1200, 700);
        f.Draw(left);
        GanttDrawTest_PaintEveryRow every(ZOV::Rectangle(0, 0, 1200, 700), nullptr);
        ASSERT_TRUE(every.beginDrawing());
        f.editor->SRE_Draw(every);
        auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(every.copyDrawnImage());
        auto* painted = static_cast<ZOV::cQuartzImage*>(image.get());
        ASSERT_NE(painted, nullptr);
        long differing = 0;
        for (int y = 0; y < left.mHeight; ++y)
            for (int x = 0; x < left.mWidth; ++x) {
                unsigned char q[4];
                painted->pixelAt(x, y, q);
                const viewstest::RGB p = left.at(x, y);
                differing += p.r != q[2] || p.g != q[1] || p.b != q[0] || p.a != q[3];
            }
        EXPECT_EQ(differing, 0);
    }
}

// B on line 500 links to C on line 2: with lines 1 to about 30 shown, the link is drawn from the
// bottom of the view up to C, through the lines between; each link is built once a pass even
// though the lines of both its ends reach it.
TEST(GanttDrawTest, ALinkFromLine500ToLine2IsDrawnWhileOnlyTheTopLinesShowAndOnlyOnce) {
    GanttDrawTestFixture f;
    f.BuildABC(500);
    ASSERT_LT(f.editor->SRE_vView().lines.lastLine, 100);
    viewstest::Canvas shown(1200, 700), hidden(1200, 700);
    const cSchedSRE::DrawCounters c = f.Draw(shown, "gantt-link-500-to-2");
    // A to B, B to C and the text block's leader to B.
    EXPECT_EQ(c.linkGeometries, 3);
    // The visible lines, and line 500 whose links reach them.
    EXPECT_LE(c.linesVisited, f.editor->SRE_vView().lines.lastLine + 2);
    f.report->SchedSRpt_ShowHide_Links(false);
    const cSchedSRE::DrawCounters none = f.Draw(hidden, "gantt-links-hidden");
    // Only the leader, which belongs to its text block.
    EXPECT_EQ(none.linkGeometries, 1);
    EXPECT_GT(f.TimelineDifferences(shown, hidden, 3, 25), 20);

    // Both ends in view: lines 480 on show B (line 500) and its links run up off the top.
    f.report->SchedSRpt_ShowHide_Links(true);
    f.ScrollTo(480);
    viewstest::Canvas scrolled(1200, 700);
    const cSchedSRE::DrawCounters s = f.Draw(scrolled, "gantt-scrolled-480");
    EXPECT_EQ(s.linkGeometries, 3);
}

TEST(GanttDrawTest, EachLinkIsBuiltOncePerPassWhenBothItsEndsAreShown) {
    GanttDrawTestFixture f;
    f.BuildABC(2);
    viewstest::Canvas canvas(1200, 700);
    // A-B and B-C, each reachable from the lines of both its bars, and the leader to B,
    // reachable from the text block's line and B's.
    EXPECT_EQ(f.Draw(canvas).linkGeometries, 3);
    EXPECT_EQ(f.Draw(canvas).linkGeometries, 3);
}

// The reach index draws exactly what the walk over every line draws, on the documents with
// links 500 lines long and text blocks hanging over the lines below, scrolled to either end.
TEST(GanttDrawTest, TheIndexedPaintEqualsTheWalkOverEveryLine) {
    GanttDrawTestFixture f;
    f.BuildABC(500);
    f.AddTextBlock(f.report->SRpt_RecDisTbl_RecID(20), 20, -12, 60, 80, "Hangs both ways", false);
    f.editor->SRE_VDate(false, false);
    for (Long top : {1L, 15L, 480L}) {
        f.ScrollTo(top);
        viewstest::Canvas indexed(1200, 700), walked(1200, 700);
        const cSchedSRE::DrawCounters a = f.Draw(indexed);
        f.editor->SchedSRE_Set_Walk_All_Lines(true);
        const cSchedSRE::DrawCounters b = f.Draw(walked);
        f.editor->SchedSRE_Set_Walk_All_Lines(false);
        EXPECT_TRUE(GanttDrawTest_SameImage(indexed, walked)) << "top line " << top;
        EXPECT_LT(a.linesVisited, b.linesVisited);
        EXPECT_EQ(b.linesVisited, f.report->SRpt_RecDisTbl_NumLines());
    }
    // An edit brings the index up to date: a text block on line 300 with a leader up to C.
    const UInt far = f.AddTextBlock(f.report->SRpt_RecDisTbl_RecID(300), 12, 2, 14, 40, "Far", true);
    f.doc->VPlnDB_Put_BlkLeader(kTextBlocksFile, far, 0,
                                f.doc->VPlnDB_Activity_VisBar_RecID(f.report->SRpt_RecDisTbl_RecID(2), 1), 1,
                                NilI, nullptr);
    f.ScrollTo(1);
    viewstest::Canvas indexed(1200, 700), walked(1200, 700);
    EXPECT_EQ(f.Draw(indexed, "gantt-far-leader").linkGeometries, 4);
    f.editor->SchedSRE_Set_Walk_All_Lines(true);
    f.Draw(walked);
    f.editor->SchedSRE_Set_Walk_All_Lines(false);
    EXPECT_TRUE(GanttDrawTest_SameImage(indexed, walked));
}

// With its reaching lines in many blocks (every seventh bar links 40 lines down), the index
// still finds all of them at the top, the middle and the end of the document.
TEST(GanttDrawTest, TheIndexedPaintEqualsTheWalkOverEveryLineOverManyBlocksOfReaches) {
    GanttDrawTestFixture f;
    f.BuildMany(3000);
    for (Long top : {1L, 1000L, 1500L, 2960L}) {
        f.ScrollTo(top);
        viewstest::Canvas indexed(1200, 700), walked(1200, 700);
        f.Draw(indexed);
        f.editor->SchedSRE_Set_Walk_All_Lines(true);
        f.Draw(walked);
        f.editor->SchedSRE_Set_Walk_All_Lines(false);
        EXPECT_TRUE(GanttDrawTest_SameImage(indexed, walked)) << "top line " << top;
    }
}

// New dates move a bar along its line: the next paint keeps the reach index and still draws what
// the walk over every line draws. A new link, a hidden bar or a moved text block build it again.
TEST(GanttDrawTest, NewDatesKeepTheReachIndexAndLayoutEditsRebuildIt) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(500);
    viewstest::Canvas canvas(1200, 700), walked(1200, 700);
    f.Draw(canvas);
    const Long built = f.editor->SchedSRE_Reach_Builds();
    rMoment start, finish;
    f.doc->getRevisedStartMoment(abc.barC, start);
    f.doc->getRevisedFinishMoment(abc.barC, finish);
    const rMoment later(start.day + 2, start.minute), laterFinish(finish.day + 2, finish.minute);
    f.doc->setRevisedStartMoment(abc.barC, later);
    f.doc->setScheduledStartMoment(abc.barC, later);
    f.doc->setRevisedFinishMoment(abc.barC, laterFinish);
    f.doc->setScheduledFinishMoment(abc.barC, laterFinish);
    f.doc->setRevisedDuration(abc.barC, 3.0);
    f.editor->SRE_VDate(false, false);
    f.Draw(canvas);
    EXPECT_EQ(f.editor->SchedSRE_Reach_Builds(), built);
    f.editor->SchedSRE_Set_Walk_All_Lines(true);
    f.Draw(walked);
    f.editor->SchedSRE_Set_Walk_All_Lines(false);
    EXPECT_TRUE(GanttDrawTest_SameImage(canvas, walked));

    const struct {
        const char* what;
        std::function<void()> edit;
    } layoutEdits[] = {
        {"a link", [&] { f.LinkFinishToStart(abc.barA, abc.barC); }},
        {"a hidden bar", [&] { f.doc->hideBar(abc.barB, true); }},
        {"a moved text block",
         [&] { f.doc->DB_Set_Int(kTextBlocksFile, 6, abc.textBlock, Int(abc.activityC)); }},
    };
    for (const auto& e : layoutEdits) {
        const Long before = f.editor->SchedSRE_Reach_Builds();
        e.edit();
        f.editor->SRE_VDate(false, false);
        f.Draw(canvas);
        EXPECT_EQ(f.editor->SchedSRE_Reach_Builds(), before + 1) << e.what;
    }
}

// A new name changes an activity's cells, not its lines: the next paint keeps the reach index and
// draws what the walk over every line draws; so does a resource's name. The activity's items
// table stored again builds the index anew.
TEST(GanttDrawTest, ANewActivityNameKeepsTheReachIndex) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(500);
    viewstest::Canvas indexed(1200, 700), walked(1200, 700);
    f.Draw(indexed);
    const Long built = f.editor->SchedSRE_Reach_Builds();
    const struct {
        UInt activity;
        const char* name;
    } names[] = {{abc.activityA, "Renamed"},
                 {abc.activityC, ""},
                 {abc.activityB, "A name long enough to run past the end of its cell"}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        const cStr text(n.name);
        ASSERT_EQ(f.doc->DB_Put_ValueStr(kActivitiesFile, 2, n.activity, nullptr, &text), 0);
        for (const Long top : {Long(1), Long(480)}) {
            f.ScrollTo(top);
            f.Draw(indexed);
            f.editor->SchedSRE_Set_Walk_All_Lines(true);
            f.Draw(walked);
            f.editor->SchedSRE_Set_Walk_All_Lines(false);
            EXPECT_TRUE(GanttDrawTest_SameImage(indexed, walked)) << "top line " << top;
        }
        EXPECT_EQ(f.editor->SchedSRE_Reach_Builds(), built);
    }
    // A resource's name is no activity's.
    const UInt resource = f.doc->DB_File(kResourcesFile)->File_New_RecID();
    const cStr person("Pat");
    ASSERT_EQ(f.doc->DB_Put_ValueStr(kResourcesFile, 2, resource, nullptr, &person), 0);
    f.Draw(indexed);
    EXPECT_EQ(f.editor->SchedSRE_Reach_Builds(), built);
    rValue items;
    f.doc->DB_Get_Value(kActivitiesFile, kActivitiesFile, 4, abc.activityA, false, items);
    const std::vector<char> bytes(items.bytes(), items.bytes() + items.size);
    f.doc->DB_Put_Value(kActivitiesFile, 4, abc.activityA, rValue(bytes.data(), 0, Long(bytes.size())));
    f.Draw(indexed);
    EXPECT_EQ(f.editor->SchedSRE_Reach_Builds(), built + 1);
}

// Records moved between lines without a value stored (lines swapped, a line taken out and put
// back further down, the whole order reversed) keep the count of lines and the document's layout serial: the
// next paint still sees the new order, rebuilds the index and draws what the walk over every line draws,
// above and below the moved lines.
TEST(GanttDrawTest, LinesReorderedInPlaceRebuildTheReachIndex) {
    GanttDrawTestFixture f;
    f.BuildMany(300);
    cDynVLT* shown = f.report->SRpt_RecDisTbl();
    ASSERT_NE(shown, nullptr);
    auto recordAt = [&](Long line) {
        UInt a = 0;
        shown->Get_LData(line, &a);
        return a;
    };
    auto swap = [&](Long x, Long y) {
        const UInt a = recordAt(x), b = recordAt(y);
        shown->Put_LDataPtr(x, &b);
        shown->Put_LDataPtr(y, &a);
    };
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"two neighbours swapped", [&] { swap(5, 6); }},
        {"lines 40 apart swapped", [&] { swap(1, 41); }},
        {"a line moved 42 lines down",
         [&] {
             const UInt a = recordAt(3);
             shown->Del_Line(3);
             shown->Ins_Line(45);
             shown->Put_LDataPtr(45, &a);
         }},
        {"the last two lines swapped", [&] { swap(shown->mNumLines - 1, shown->mNumLines); }},
        {"every line reversed, as a sort may",
         [&] {
             for (Long x = 1, y = shown->mNumLines; x < y; ++x, --y) swap(x, y);
         }},
    };
    viewstest::Canvas indexed(1200, 700), walked(1200, 700);
    f.ScrollTo(1);
    f.Draw(indexed);
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const Long lines = shown->mNumLines;
        const std::vector<char> before(shown->mLinesHdl, shown->mLinesHdl + lines * shown->mSizeLine);
        const Long builds = f.editor->SchedSRE_Reach_Builds();
        e.edit();
        const std::vector<char> after(shown->mLinesHdl,
                                      shown->mLinesHdl + shown->mNumLines * shown->mSizeLine);
        ASSERT_EQ(shown->mNumLines, lines);
        EXPECT_NE(after, before) << "the edit moved no record";
        for (const Long top : {Long(1), Long(30), std::max<Long>(1, lines - 30)}) {
            SCOPED_TRACE(testing::Message() << "top line " << top);
            f.ScrollTo(top);
            f.Draw(indexed);
            f.editor->SchedSRE_Set_Walk_All_Lines(true);
            f.Draw(walked);
            f.editor->SchedSRE_Set_Walk_All_Lines(false);
            EXPECT_TRUE(GanttDrawTest_SameImage(indexed, walked));
        }
        EXPECT_EQ(f.editor->SchedSRE_Reach_Builds(), builds + 1);
        EXPECT_EQ(f.editor->SchedSRE_Activity_Line(recordAt(45)), 45);
    }
}

// A text block 30 pixels high in an 18-pixel row, anchored 12 pixels above its row's top:
// without the row-clip flag its frame shows on the lines above and below, with it only within
// its own line.
TEST(GanttDrawTest, ATextBlockReachesOverNeighbouringLinesUnlessConfinedToItsRow) {
    for (bool rowClip : {false, true}) {
        GanttDrawTestFixture f;
        const GanttFixture::ABC abc = f.BuildABC(2);
        viewstest::Canvas before(1200, 700);
        f.Draw(before);
        const UInt text = f.AddTextBlock(abc.activityB, 20, -12, 40, 80, "Row text", rowClip);
        f.editor->SRE_VDate(false, false);
        viewstest::Canvas after(1200, 700);
        f.Draw(after, rowClip ? "gantt-text-row-clipped" : "gantt-text-hanging");
        Int top = 0, bottom = 0;
        f.editor->SRE_Line_TBRect(2, &top, &bottom);
        rGraphTxt g;
        ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphTxt(text, cSRE::kSectMain, top, false, &g, nullptr));
        ASSERT_LT(g.rect.top, top);
        ASSERT_GT(g.rect.bottom, bottom);
        long above = 0, inside = 0, below = 0;
        for (int x = g.rect.left; x < g.rect.right; ++x) {
            for (int y = g.rect.top - 1; y < g.rect.bottom + 3; ++y) {
                const viewstest::RGB p = before.at(x, y), q = after.at(x, y);
                if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
                (y < top ? above : y >= bottom ? below : inside)++;
            }
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(above > 0, !rowClip);
        EXPECT_EQ(below > 0, !rowClip);
    }
}

// One item text editor for the view: a second text record built with an editor takes it over,
// laid out again with its own text.
TEST(GanttDrawTest, TwoTextRecordsInTurnShareTheViewsOneTextEditor) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(2);
    const UInt second = f.AddTextBlock(abc.activityC, 4, 2, 14, 50, "Second", true);
    f.editor->SchedSRE_Reset_Draw_Counters();
    rGraphTxt one, two;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphTxt(abc.textBlock, cSRE::kSectMain, 100, true, &one, nullptr));
    ASSERT_NE(one.editor, nullptr);
    auto textOf = [](cTE* editor) {
        cStr t;
        editor->TE_Cpy_String(t);
        std::string out;
        t.Str_Get_UTF8string(out);
        return out;
    };
    EXPECT_EQ(textOf(one.editor), "Note on A");
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphTxt(second, cSRE::kSectMain, 200, true, &two, nullptr));
    EXPECT_EQ(two.editor, one.editor);
    EXPECT_EQ(textOf(two.editor), "Second");
    EXPECT_EQ(two.editor->TE_TERect().top, two.rect.top);
    EXPECT_EQ(f.editor->SchedSRE_Draw_Counters().textLayouts, 2);
    // Without an editor nothing is laid out.
    rGraphTxt plain;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphTxt(second, cSRE::kSectMain, 200, false, &plain, nullptr));
    EXPECT_EQ(plain.editor, nullptr);
    EXPECT_EQ(plain.rect.bottom - plain.rect.top, 14 + 1);
    EXPECT_EQ(plain.rect.right - plain.rect.left, 50 + 1);
    EXPECT_FALSE(f.editor->VPlnSRE_Get_GraphTxt(0, cSRE::kSectMain, 200, false, &plain, nullptr));
    rGraphPict pict;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphPict(abc.picture, cSRE::kSectMain, 40, true, &pict));
    EXPECT_EQ(pict.rect.top, 42);
    EXPECT_EQ(pict.kind, kGraphPict_Legacy);
}

// The first screen of a 30,000-bar document visits the lines shown and the few whose links and
// hanging text blocks reach into them, builds the links of those lines only, and lays out only
// the text blocks near the screen.
TEST(GanttDrawTest, TheFirstScreenOfALargeDocumentCostsWhatTheScreenShows) {
    GanttDrawTestFixture f;
    f.BuildMany(30000);
    ASSERT_EQ(f.report->SRpt_RecDisTbl_NumLines(), 30000);
    viewstest::Canvas canvas(1200, 700);
    const cSchedSRE::DrawCounters c = f.Draw(canvas, "gantt-30000-first-screen");
    const Long shown = f.editor->SRE_vView().lines.lastLine - f.editor->SRE_vView().lines.firstLine + 1;
    ASSERT_GT(shown, 20);
    ASSERT_LT(shown, 60);
    // The lines shown, one more each side, and the lines up to 40 below whose links reach up.
    EXPECT_LE(c.linesVisited, shown + 2 + 40);
    EXPECT_GT(c.linkGeometries, 0);
    EXPECT_LE(c.linkGeometries, 2 * (shown + 2 + 40));
    EXPECT_LE(c.textLayouts, 2);
    // The middle and the end cost the same.
    for (Long top : {15000L, 30000L - shown + 1}) {
        f.ScrollTo(top);
        const cSchedSRE::DrawCounters m = f.Draw(canvas);
        EXPECT_LE(m.linesVisited, shown + 2 + 80) << top;
        EXPECT_LE(m.linkGeometries, 2 * (shown + 2 + 80)) << top;
    }
}

// The shading table lists the non-working columns of the period shown, left to right, in the
// day unit; the week unit, and the hour unit without hour shading, have none.
TEST(GanttDrawTest, NonWorkingTimeIsShadedInTheDayUnitOnly) {
    GanttDrawTestFixture f;
    f.BuildABC(2);
    const cVLT* days = f.editor->SRE_GrayNonWrkTbl();
    ASSERT_NE(days, nullptr);
    // Saturdays and Sundays of the weeks shown.
    EXPECT_GE(days->mNumLines, 4);
    f.report->SRpt_Set_SchedUnits(kUnitWeeks);
    f.editor->SRE_VDate(false, false);
    EXPECT_EQ(f.editor->SRE_GrayNonWrkTbl(), nullptr);
    f.report->SRpt_Set_SchedUnits(kUnitHours);
    f.editor->SRE_VDate(false, false);
    if (!f.report->SRpt_ShadeNonWrk(kUnitHours)) {
        EXPECT_EQ(f.editor->SRE_GrayNonWrkTbl(), nullptr);
    }
}

// The height a line's items need: none counted gives a value below any height; a counted item
// wholly above the row top needs nothing.
TEST(GanttDrawTest, TheRowHeightOfALineIsWhatItsCountedItemsNeed) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(2);
    f.report->mFitRowsToBars = f.report->mFitRowsToTextBlocks = f.report->mFitRowsToPictures = false;
    EXPECT_EQ(f.editor->SRE_Row_Hth(1), NilI + 1);
    f.report->mFitRowsToTextBlocks = true;
    // The text block on A's line: 2 below the row top, 30 high, plus its frame line.
    EXPECT_EQ(f.editor->SRE_Row_Hth(1), 1 + 2 + 30 + 1);
    EXPECT_EQ(f.editor->SRE_Row_Hth(2), NilI + 1);
    f.AddTextBlock(abc.activityB, 3, -40, 10, 20, "Above", false);
    EXPECT_EQ(f.editor->SRE_Row_Hth(2), 1);
}

// A selected text block and bar are highlighted on the timeline; the selection table's item
// entries are line, kind and record id.
TEST(GanttDrawTest, SelectedTimelineItemsAreHighlighted) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(2);
    viewstest::Canvas plain(1200, 700), selected(1200, 700);
    f.editor->drawSelectionOverlays(plain.ctx());
    plain.take();
    f.editor->SRE_Set_Sel_Type(8);
    f.editor->SRE_Add_Item_To_SelTbl(Item_SelTL(1, 2, abc.textBlock));
    f.editor->SRE_Add_Item_To_SelTbl(Item_SelTL(3, 1, abc.barC));
    EXPECT_TRUE(f.editor->hasGlowingSelection());
    f.editor->drawSelectionOverlays(selected.ctx());
    selected.take();
    selected.save("gantt-selected-items");
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(1, &top, &bottom);
    rGraphTxt g;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphTxt(abc.textBlock, cSRE::kSectMain, top, false, &g, nullptr));
    const int x = (g.rect.left + g.rect.right) / 2;
    // The block hangs below its row and its overlay with it: it is not confined to its row.
    EXPECT_GT(selected.paintedIn(x - 2, bottom + 2, x + 2, g.rect.bottom - 2), 0);
    EXPECT_EQ(plain.paintedIn(x - 2, bottom + 2, x + 2, g.rect.bottom - 2), 0);
    rGraphBar bar;
    f.editor->SRE_Line_TBRect(3, &top, &bottom);
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Bar_GraphBar(abc.barC, cSRE::kSectMain, top, false, &bar));
    EXPECT_GT(selected.paintedIn((bar.startX + bar.finishX) / 2 - 2, top + 1,
                                 (bar.startX + bar.finishX) / 2 + 2, bottom - 1),
              0);
}

// A selected link is drawn highlighted; a selected bar marks its sub-line in the bar columns of
// the locked sections.
TEST(GanttDrawTest, SelectedLinksAndTheBarColumnsOfASelectedBarAreHighlighted) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(2);
    f.editor->SRE_Set_Sel_Type(9);
    // The first item of line 1 is A's bar; its first successor link.
    f.editor->SRE_Add_Item_To_SelTbl(LnkItem_SelTL(1, 1, 1));
    EXPECT_TRUE(f.editor->hasGlowingSelection());
    viewstest::Canvas links(1200, 700);
    f.editor->drawSelectionOverlays(links.ctx());
    links.take();
    links.save("gantt-selected-link");
    const Rect t = f.editor->SRE_SchedRect(cSRE::kSectMain);
    Int top = 0, bottom = 0, ignored = 0;
    f.editor->SRE_Line_TBRect(1, &top, &ignored);
    f.editor->SRE_Line_TBRect(2, &ignored, &bottom);
    EXPECT_GT(links.paintedIn(t.left, top, t.right, bottom), 0);

    f.editor->SRE_SelTbl()->Set_NumLines(0);
    f.editor->SRE_Set_Sel_Type(8);
    f.editor->SRE_Add_Item_To_SelTbl(Item_SelTL(2, 1, abc.barB));
    viewstest::Canvas bar(1200, 700);
    f.editor->drawSelectionOverlays(bar.ctx());
    bar.take();
    bar.save("gantt-selected-bar-cells");
    const Rect grid = f.editor->SRE_ColSectRect(cSRE::kSectLockedLeft);
    f.editor->SRE_Line_TBRect(2, &top, &bottom);
    bool barColumn = false;
    for (Long c = f.editor->SRE_hView().sect[0].firstCol; c <= f.editor->SRE_hView().sect[0].lastCol; ++c) {
        Long index = 0;
        UInt file = 0, field = 0;
        if (f.report->SRpt_ColType(c, &index) != 1) continue;
        f.report->SRpt_ColDis_FileID_FldID(index, &file, &field);
        barColumn = barColumn || file == kBarsFile;
    }
    if (grid.right > grid.left && barColumn) {
        EXPECT_GT(bar.paintedIn(grid.left, top, grid.right, bottom), 0);
    }
}

// Two neighbouring selected columns of one section make one framed block over the lines area:
// no frame line between them.
TEST(GanttDrawTest, NeighbouringSelectedColumnsDrawOneFramedBlock) {
    GanttDrawTestFixture f;
    f.BuildABC(2);
    const rColSect& left = f.editor->SRE_hView().sect[cSRE::kSectLockedLeft];
    ASSERT_GE(left.lastCol - left.firstCol, 1);
    const Long first = left.firstCol;
    f.editor->SRE_Set_Sel_Type(1);
    f.editor->SRE_Add_Item_To_SelTbl(Cell_SelTL(0, UInt(first)));
    f.editor->SRE_Add_Item_To_SelTbl(Cell_SelTL(0, UInt(first + 1)));
    viewstest::Canvas canvas(1200, 700);
    f.editor->drawSelectionOverlays(canvas.ctx());
    canvas.take();
    canvas.save("gantt-selected-columns");
    Int l0 = 0, r0 = 0, l1 = 0, r1 = 0;
    f.editor->SRE_Column_LRRect(first, cSRE::kSectLockedLeft, false, &l0, &r0);
    f.editor->SRE_Column_LRRect(first + 1, cSRE::kSectLockedLeft, false, &l1, &r1);
    const Rect lines = f.editor->SRE_ContRect();
    const int y = (lines.top + lines.bottom) / 2;
    const viewstest::RGB inside = canvas.at((l0 + r0) / 2, y);
    ASSERT_GT(inside.a, 0);
    auto differs = [&](int x) {
        const viewstest::RGB p = canvas.at(x, y);
        return std::abs(p.r - inside.r) > 2 || std::abs(p.g - inside.g) > 2 || std::abs(p.b - inside.b) > 2 ||
               std::abs(p.a - inside.a) > 2;
    };
    EXPECT_TRUE(differs(l0) || differs(l0 + 1));
    EXPECT_FALSE(differs(r0 - 1) || differs(r0) || differs(l1 + 1));
    EXPECT_TRUE(differs(r1 - 1) || differs(r1 - 2));
    EXPECT_GT(canvas.at((l1 + r1) / 2, y).a, 0);

    // Summary lines of a view that shows no time-period summary have no place: nothing drawn.
    f.editor->SRE_SelTbl()->Set_NumLines(0);
    f.editor->SRE_Set_Sel_Type(16);
    f.editor->SRE_Add_Item_To_SelTbl(Cell_SelTL(1, 0));
    viewstest::Canvas none(1200, 700);
    f.editor->drawSelectionOverlays(none.ctx());
    none.take();
    EXPECT_EQ(none.paintedIn(0, 0, 1200, 700), 0);
}

// A bar column shows a sub-line per visible bar of the activity: hidden, a second bar takes none
// and the cell is drawn as with one bar.
TEST(GanttDrawTest, ABarColumnShowsOneSubLinePerVisibleBar) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(2);
    const UInt second = f.doc->DB_File(kBarsFile)->File_New_RecID();
    f.doc->DB_Set_Int(kBarsFile, 27, second, Int(abc.activityA));
    f.doc->VPlnDB_Add_Activity_VisItem(abc.activityA, Int(kBarsFile), second, 0);
    const rMoment origin = f.report->SRpt_StartMom();
    f.doc->setScheduledStartMoment(second, rMoment(origin.day + 3, 480));
    f.doc->setScheduledFinishMoment(second, rMoment(origin.day + 4, 1020));
    f.report->SRpt_Set_LineHth(1, 44, false);
    f.editor->SRE_VDate(false, false);
    // The first bar column of the locked-left section that shows a value for A.
    const rColSect& sect = f.editor->SRE_hView().sect[cSRE::kSectLockedLeft];
    Long column = 0;
    for (Long c = sect.firstCol; c <= sect.lastCol && column == 0; ++c) {
        Long index = 0;
        UInt file = 0, field = 0;
        if (f.report->SRpt_ColType(c, &index) != 1) continue;
        f.report->SRpt_ColDis_FileID_FldID(index, &file, &field);
        if (file != kBarsFile) continue;
        cStr v;
        f.doc->DB_Cpy_ValueStr(file, file, field, abc.barA, nullptr, &v);
        if (!v.Str_Empty()) column = c;
    }
    ASSERT_NE(column, 0);
    Int left = 0, right = 0, top = 0, bottom = 0;
    f.editor->SRE_Column_LRRect(column, cSRE::kSectLockedLeft, false, &left, &right);
    f.editor->SRE_Line_TBRect(1, &top, &bottom);
    viewstest::Canvas both(1200, 700), one(1200, 700), corner(520, 140);
    f.Draw(both, "gantt-bar-column-two-bars");
    f.Draw(corner, "gantt-bar-column-corner");
    f.doc->VPlnDB_Set_BarBit(second, kBarBit_Hidden, true);
    f.Draw(one);
    const int mid = (top + bottom) / 2;
    long upper = 0, lower = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const viewstest::RGB p = both.at(x, y), q = one.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) (y < mid ? upper : lower)++;
        }
    EXPECT_GT(upper + lower, 0);
}

// A bar column of an activity with two bars shows one line per bar while the row holds both
// lines whole; a row that would cut the second line in half shows the first alone.
TEST(GanttDrawTest, ABarColumnShowsOnlyTheSubLinesItsRowHoldsWhole) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(2);
    const UInt second = f.doc->DB_File(kBarsFile)->File_New_RecID();
    f.doc->DB_Set_Int(kBarsFile, 27, second, Int(abc.activityA));
    f.doc->VPlnDB_Add_Activity_VisItem(abc.activityA, Int(kBarsFile), second, 0);
    const rMoment origin = f.report->SRpt_StartMom();
    f.doc->setScheduledStartMoment(second, rMoment(origin.day + 3, 480));
    f.doc->setScheduledFinishMoment(second, rMoment(origin.day + 4, 1020));
    const rColSect& sect = f.editor->SRE_hView().sect[cSRE::kSectLockedLeft];
    Long column = 0;
    for (Long c = sect.firstCol; c <= sect.lastCol && column == 0; ++c) {
        Long index = 0;
        UInt file = 0, field = 0;
        if (f.report->SRpt_ColType(c, &index) != 1) continue;
        f.report->SRpt_ColDis_FileID_FldID(index, &file, &field);
        cStr v;
        if (file == kBarsFile) f.doc->DB_Cpy_ValueStr(file, file, field, abc.barA, nullptr, &v);
        if (!v.Str_Empty()) column = c;
    }
    ASSERT_NE(column, 0);
    const auto cellLines = [&](Int height) {
        f.report->SRpt_Set_LineHth(1, height, false);
        f.editor->SRE_VDate(false, false);
        Int left = 0, right = 0, top = 0, bottom = 0;
        f.editor->SRE_Column_LRRect(column, cSRE::kSectLockedLeft, false, &left, &right);
        f.editor->SRE_Line_TBRect(1, &top, &bottom);
        testsupport::TextRecorder dc(1200, 700);
        f.editor->SRE_Draw(dc);
        return std::make_pair(top, dc.In(float(left), float(top), float(right), float(bottom) + 1));
    };
    const auto [top, both] = cellLines(60);
    ASSERT_EQ(both.size(), 2u);
    // The second line's baseline at the row's bottom: its descent would be cut off.
    const auto [again, cut] = cellLines(Int(both[1].baseline) - top);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].baseline, both[0].baseline);
}

// The first column of the locked-left section that shows a field of the file with a value for
// the record (the given field when not 0); 0 when none.
Long GanttDrawTest_LockedColumnOf(GanttDrawTestFixture& f, UInt wantedFile, UInt wantedField, UInt record) {
    const rColSect& sect = f.editor->SRE_hView().sect[cSRE::kSectLockedLeft];
    for (Long c = sect.firstCol; c <= sect.lastCol; ++c) {
        Long index = 0;
        UInt file = 0, field = 0;
        if (f.report->SRpt_ColType(c, &index) != 1) continue;
        f.report->SRpt_ColDis_FileID_FldID(index, &file, &field);
        if (file != wantedFile || (wantedField != 0 && field != wantedField)) continue;
        cStr v;
        f.doc->DB_Cpy_ValueStr(file, file, field, record, nullptr, &v);
        if (!v.Str_Empty()) return c;
    }
    return 0;
}

// The dark pixels of a line's cell in a locked-left column, and the rightmost of them.
struct GanttDrawTest_Ink {
    long count = 0;
    int right = -1;
};
GanttDrawTest_Ink GanttDrawTest_CellInk(GanttDrawTestFixture& f, const viewstest::Canvas& c, Long column,
                                        Long line) {
    Int left = 0, right = 0, top = 0, bottom = 0;
    f.editor->SRE_Column_LRRect(column, cSRE::kSectLockedLeft, false, &left, &right);
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    GanttDrawTest_Ink ink;
    for (int y = top + 1; y < bottom - 1; ++y)
        for (int x = left + 1; x < right - 1; ++x) {
            const viewstest::RGB p = c.at(x, y);
            if (p.a > 0 && p.r + p.g + p.b < 384) {
                ++ink.count;
                ink.right = std::max(ink.right, x);
            }
        }
    return ink;
}

TEST(GanttDrawTest, ASummaryBarsValueIsBoldAndACompactedActivitysNameEndsInDots) {
    GanttDrawTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(2);
    for (UInt a : {abc.activityA, abc.activityB, abc.activityC}) {
        cObj* data = f.doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
        ASSERT_NE(data, nullptr);
        if (f.doc->DB_Put_Value(kActivitiesFile, 1, a, ObjRef_Value(&data)) != 0) DISP_Obj(data);
    }
    cStr design("Design"), build("Build");
    f.doc->DB_Put_ValueStr(kActivitiesFile, 2, abc.activityA, nullptr, &design);
    f.doc->DB_Put_ValueStr(kActivitiesFile, 2, abc.activityB, nullptr, &build);
    f.editor->SRE_VDate(false, false);
    const Long barColumn = GanttDrawTest_LockedColumnOf(f, kBarsFile, 0, abc.barA);
    const Long nameColumn = GanttDrawTest_LockedColumnOf(f, kActivitiesFile, 2, abc.activityA);
    ASSERT_NE(barColumn, 0);
    ASSERT_NE(nameColumn, 0);

    viewstest::Canvas plain(1200, 700), summary(1200, 700), compacted(1200, 700);
    f.Draw(plain);
    const GanttDrawTest_Ink plainBar = GanttDrawTest_CellInk(f, plain, barColumn, 1);
    const GanttDrawTest_Ink plainName = GanttDrawTest_CellInk(f, plain, nameColumn, 1);
    ASSERT_GT(plainBar.count, 0);
    ASSERT_GT(plainName.count, 0);

    // The same value of a summary bar takes more ink: it is written in bold.
    f.doc->VPlnDB_Set_BarBit(abc.barA, kBarBit_Summary, true);
    f.editor->SRE_VDate(false, false);
    f.Draw(summary, "gantt-summary-bar-value-bold");
    EXPECT_GT(GanttDrawTest_CellInk(f, summary, barColumn, 1).count, plainBar.count);
    f.doc->VPlnDB_Set_BarBit(abc.barA, kBarBit_Summary, false);

    // B goes under A and A is compacted: A's name runs further right, ending in "...".
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(f.LineOf(abc.activityB), 1, nullptr));
    f.report->SchedSRpt_Compact_Actvitiy(f.LineOf(abc.activityA), false, false);
    f.editor->SRE_VDate(false, false);
    ASSERT_EQ(f.LineOf(abc.activityA), 1);
    f.Draw(compacted, "gantt-compacted-name");
    EXPECT_GT(GanttDrawTest_CellInk(f, compacted, nameColumn, 1).right, plainName.right + 3);
}

}  // namespace
