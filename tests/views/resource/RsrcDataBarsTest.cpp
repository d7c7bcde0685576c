// The assignment-bars line: its sub-lines, the bar heights and their cache, the allocation cells
// under each preference, the compacted per-column summary, and a resource with thousands of
// assignments, drawn into bitmaps.
#include <gtest/gtest.h>

#include <string>

#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/RsrcLinesFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/IRsrcAllocDisplayHost.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/line/cRsrcScrlBar.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Checks the assignment-bars line of a resource by asking it for counts, heights and rectangles,
// and by drawing it into bitmaps whose pixels are then counted. Each test builds its own document,
// report and editor through the fixture, fetches the line object of a resource, expands the line
// when its sub-lines are needed, and compares the answers with numbers worked out by hand or with
// a second measurement. Report switches, column widths, the scroll position and the height cache
// are shared state that a test changes on the way, so the order of statements within a test
// matters. Sub-lines and cells are numbered from 1.
constexpr Long kBarsTestLine = 3;

// Scripts the application's allocation-display preference for its lifetime.
class BarsTestAllocDisplay : public IRsrcAllocDisplayHost {
public:
    explicit BarsTestAllocDisplay(Int value) : mValue(value) { RsrcAllocDisplayHost_Set(this); }
    ~BarsTestAllocDisplay() override { RsrcAllocDisplayHost_Set(nullptr); }
    Int allocationDisplay() const override { return mValue; }

private:
    Int mValue;
};

// Pixels of the dark red of an over-allocated cell (32768, 0, 0), antialiased.
long BarsTestDarkRedIn(const viewstest::Canvas& c, Rect r) {
    long n = 0;
    for (int y = std::max<int>(0, r.top); y < std::min<int>(c.mHeight, r.bottom); ++y)
        for (int x = std::max<int>(0, r.left); x < std::min<int>(c.mWidth, r.right); ++x) {
            const viewstest::RGB p = c.at(x, y);
            // The whole condition is a bool that adds 0 or 1. The alpha test leaves out pixels
            // nothing was drawn on.
            n += p.a > 0 && p.r > 60 && p.r > 3 * p.g && p.r > 3 * p.b;
        }
    return n;
}

// Adds to the fixture what these tests share: measuring a bar independently of the line under
// test, making styles of a chosen height, and drawing both halves of a line.
struct BarsTestCase : RsrcLinesFixture {
    // The bar's enclosing rectangle with the resource view's labels, as the line measures it.
    Int EnclosingHeight(UInt bar) const {
        rGraphBar graph;
        if (!editor->VPlnSRE_Get_Bar_GraphBar(bar, cSRE::kSectMain, 0, true, &graph)) return NilI;
        Rect r = NullRect;
        BAR_ENCL_RECT(editor->asyncTextLayoutManager(), &graph, &r, kLabelMode_Resource);
        return Int(r.bottom - r.top);
    }
    // A new bar style like the bar's, without labels or end points, whose body is height high.
    UInt StyleWithBody(UInt likeBar, Int height) {
        UInt id = 0;
        doc->getBarStyleID(likeBar, id);
        rBarStyle style;
        doc->VPlnDB_Get_BarStyle(id, &style, false, false);
        for (rCOMPONENTPARTDef& part : style.parts) {
            // The appearance is packed in a block, so it is unpacked into a copy, changed and
            // packed again; without the write back the new height would be lost.
            rBar body = Bar_From_Block(part.bodyAppearance);
            body.height = height;
            Bar_To_Block(body, part.bodyAppearance);
            for (Char* block : {part.startAppearance, part.endAppearance}) {
                rBarPoint p = BarPoint_From_Block(block);
                // End points of size 0 cannot add to the enclosing height, which leaves the body
                // to decide it.
                p.size = 0;
                BarPoint_To_Block(p, block);
            }
        }
        // The count, the pointer and the size of the label data are cleared together so that the
        // record stays consistent.
        style.numDataDisp = 0;
        style.dataDisp = nullptr;
        style.dataDispSize = 0;
        return doc->VPlnDB_Add_BarStyle(&style, nullptr, 0, false);
    }
    // Writes the style id straight into the bar's record; the tests measure the bar again
    // afterwards to see the effect.
    void SetStyle(UInt bar, UInt style) { doc->DB_Set_Int(kBarsFile, 26, bar, Int(style)); }

    // Draws the title cell and then the schedule part of one resource line. The canvas is taken
    // last, once both parts are drawn, and the tests read pixels only after that. Anything drawn
    // later needs another take().
    void DrawLine(viewstest::Canvas& canvas, UInt resource, Rect title, Rect timeline) {
        cRsrcDataBars* bars = Bars(resource);
        const Long line = LineOf(resource);
        bars->RsrcDataView_Draw_Title_Cell_Contents(canvas.ctx(), editor, resource, title, InfiniteRect,
                                                    kBarsTestLine);
        bars->RsrcDataView_Draw_Schedule_Line(canvas.ctx(), editor, line, resource, timeline, kBarsTestLine);
        canvas.take();
    }
};

// The mapping between sub-line numbers and bar ids has to agree in both directions. Resource A has
// the first three of the fixture's bars, B all eight and C none, so sub-line n stands for bars[n -
// 1] in each case.
TEST(RsrcDataBars, SubLinesFollowTheResourcesAssignments) {
    BarsTestCase f;
    ASSERT_NE(f.Bars(f.resourceA), nullptr);
    struct Case {
        UInt resource;
        Long count;
    } cases[] = {{f.resourceA, 3}, {f.resourceB, 8}, {f.resourceC, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        cRsrcDataBars* bars = f.Bars(c.resource);
        EXPECT_EQ(bars->RsrcDataScrl_Num_SubLines(f.editor, c.resource), c.count);
        for (Long n = 1; n <= c.count; ++n) {
            EXPECT_EQ(bars->RsrcDataBars_RecID_From_SubLineNum(f.editor, c.resource, Int(n)), f.bars[n - 1]);
            EXPECT_EQ(bars->RsrcDataBars_SubLineNum_From_RecID(f.editor, c.resource, f.bars[n - 1]), n);
        }
        EXPECT_EQ(bars->RsrcDataBars_RecID_From_SubLineNum(f.editor, c.resource, Int(c.count + 1)), 0);
        EXPECT_EQ(bars->RsrcDataBars_SubLineNum_From_RecID(f.editor, c.resource, f.bars[7] + 100), 0);
    }
    cRsrcDataBars* none = f.Bars(f.resourceC);
    rGraphBar bar;
    EXPECT_FALSE(none->RsrcDataBars_Get_GraphBar(f.editor, f.resourceC, Rect{0, 0, 30, 500}, 1, &bar));
    EXPECT_EQ(none->RsrcDataBars_Bars_Height(f.editor, f.resourceC, 1), 0);
    EXPECT_EQ(none->RsrcDataScrl_Document_Height(f.editor, f.resourceC), 0);
}

// A sub-line is a bar with allocation cells below it, and its height is the sum of the two. Each
// switch must take away its own share and leave the other unchanged. The line starts compacted,
// where it has a summary height of 30; expanding it brings that height to 0 and changes the
// vertical alignment of its data.
TEST(RsrcDataBars, HeightsFollowTheShowBarsAndShowAllocationsSwitches) {
    BarsTestCase f;
    cRsrcDataBars* bars = f.Bars(f.resourceA);
    ASSERT_NE(bars, nullptr);
    EXPECT_TRUE(bars->RsrcDataView_Compacted());
    EXPECT_EQ(bars->RsrcDataView_Attr().mExpandedHeight, 70);
    EXPECT_EQ(bars->RsrcDataView_Summary_Height(f.editor->asyncTextLayoutManager()), 30);
    EXPECT_EQ(bars->RsrcDataView_Data_TInfo().vAlign, bars->RsrcDataView_Attr().mDataStyle.vAlign);
    f.Expand(f.resourceA, 120);
    EXPECT_EQ(bars->RsrcDataView_Summary_Height(f.editor->asyncTextLayoutManager()), 0);
    EXPECT_EQ(bars->RsrcDataView_Data_TInfo().vAlign, 0);

    // Both heights are kept while both switches are on, as the reference for the checks below.
    const Int alloc = bars->RsrcDataView_TE_Height(f.editor);
    const Int bar = bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 1);
    EXPECT_GT(alloc, 0);
    EXPECT_GT(bar, 0);
    EXPECT_EQ(bar % 2, 0);
    EXPECT_EQ(bars->RsrcDataScrl_SubLine_Height(f.editor, f.resourceA, 1), bar + alloc);

    f.report->RsrcSRpt_Set_ShowBars(false);
    EXPECT_EQ(bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 1), 0);
    EXPECT_EQ(bars->RsrcDataScrl_SubLine_Height(f.editor, f.resourceA, 1), alloc);
    f.report->RsrcSRpt_Set_ShowBars(true);
    // Bars are switched on again first, so that only the allocation share is missing here and the
    // sub-line shrinks to the bar height alone.
    f.report->RsrcSRpt_Set_ShowAlloc(false);
    EXPECT_EQ(bars->RsrcDataView_TE_Height(f.editor), 0);
    EXPECT_EQ(bars->RsrcDataScrl_SubLine_Height(f.editor, f.resourceA, 1), bar);
    const Rect t = f.TimelineRect(100, 120);
    // With allocations hidden a cell has no place at all: the result is the null rectangle, not a
    // flat one at the bottom of the sub-line.
    EXPECT_TRUE(Equal_Rect(bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, 1, 1, t), NullRect));
}

// The height is the enclosing height rounded up to an even number plus 2 pixels of room. So 13
// becomes 14 and then 16, 14 is already even and also gives 16, 9 gives 10 and then 12, and 20
// gives 22.
TEST(RsrcDataBars, ABarHeightIsTheEnclosingHeightRoundedUpToEvenWithRoom) {
    BarsTestCase f;
    cRsrcDataBars* bars = f.Bars(f.resourceA);
    ASSERT_NE(bars, nullptr);
    struct Case {
        Int enclosing;
        Int height;
    } cases[] = {{13, 16}, {14, 16}, {9, 12}, {20, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enclosing);
        // The body height that gives this enclosing height with this document's style.
        UInt style = 0;
        // Tries body heights from 1 to 40 until the measured enclosure matches. Each candidate
        // must be set on the bar before measuring, and it becomes the model for the next one,
        // which does no harm because the body height is overwritten each time. The loop ends right
        // after a match, so the matching style is still on the bar for the check below.
        for (Int body = 1; body <= 40 && style == 0; ++body) {
            const UInt candidate = f.StyleWithBody(f.bars[0], body);
            f.SetStyle(f.bars[0], candidate);
            if (f.EnclosingHeight(f.bars[0]) == c.enclosing) style = candidate;
        }
        // Fails here if no body height produces the wanted enclosure, since the height check would
        // otherwise measure the wrong style.
        ASSERT_NE(style, 0u);
        EXPECT_EQ(bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 1), c.height);
    }
}

// The cache holds one record per style with two heights: one for bars whose revised dates equal
// the scheduled ones and one for bars where they differ. The test plants a false height to tell a
// cached answer from a fresh measurement.
TEST(RsrcDataBars, BarsOfOneStyleShareACachedHeightUntilTheStyleIsWritten) {
    BarsTestCase f;
    cRsrcDataBars* bars = f.Bars(f.resourceA);
    ASSERT_NE(bars, nullptr);
    const UInt style = f.StyleWithBody(f.bars[0], 10);
    // All three bars get the same style, so they all use the same cache record.
    for (UInt bar : {f.bars[0], f.bars[1], f.bars[2]}) f.SetStyle(bar, style);
    // Bar 3 has its revised finish a day later than scheduled, without progress.
    rMoment start, finish;
    f.doc->VPlnDB_Get_Bar_Sched_Moms(f.bars[2], &start, &finish);
    f.doc->setRevisedFinishMoment(f.bars[2], rMoment(finish.day + 1, finish.minute));

    const Int h = bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 1);
    EXPECT_GT(h, 0);
    // A reference to the report's own map, so that a value changed here is what the line reads
    // next.
    std::map<UInt, cSRpt::BarCache>& cache = f.report->SRpt_BarCache();
    // Checked with count() before any indexing, because operator[] would itself insert an empty
    // record and hide a missing one.
    ASSERT_EQ(cache.count(style), 1u);
    // After measuring only bar 1, the lowest bit of valid is set and just the height for equal
    // dates is filled in; the revised height is still 0.
    EXPECT_EQ(cache[style].valid & 1, 1);
    EXPECT_EQ(cache[style].heightEqual, h);
    EXPECT_EQ(cache[style].heightRevised, 0);

    // What the first bar measured is what the second answers: one record for the style.
    cache[style].heightEqual = 40;
    // A body height measured afresh would give h, so 40 for both bars shows that the answer comes
    // from the record.
    EXPECT_EQ(bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 1), 40);
    EXPECT_EQ(bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 2), 40);
    // A bar whose revised dates differ has a height of its own in the same record.
    const Int revised = bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 3);
    // Bar 3 must not pick up the planted 40. Its own height goes into heightRevised, and
    // heightEqual stays as it was.
    EXPECT_NE(revised, 40);
    EXPECT_EQ(cache[style].heightRevised, revised);
    EXPECT_EQ(cache[style].heightEqual, 40);

    // Writing the style drops its record: the bars are measured again.
    rBarStyle written;
    f.doc->VPlnDB_Get_BarStyle(style, &written, false, false);
    // The style is written back just as it was read; the write alone is enough to drop the record.
    f.doc->VPlnDB_Enter_BarStyle(&written, nullptr, style, false);
    EXPECT_EQ(cache.count(style), 0u);
    // Bar 2 is asked first this time, so it is the one that measures and fills the new record.
    // Getting h again shows that the planted 40 is gone.
    EXPECT_EQ(bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 2), h);
    EXPECT_EQ(bars->RsrcDataBars_Bars_Height(f.editor, f.resourceA, 1), h);
}

// The same document is drawn under preferences 0, 1 and 2. An over-allocated cell turns dark red
// under 1 and 2 but not under 0, and the painted pixels are added up per preference to compare how
// much each one shows.
TEST(RsrcDataBars, AllocationCellsShowWhatThePreferenceAsks) {
    struct Case {
        Int preference;
        bool darkRed;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    // Indexed by the preference value itself, which is why the cases must stay within 0 to 2.
    long painted[3] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference);
        BarsTestAllocDisplay display(c.preference);
        BarsTestCase f;
        // Days wide enough for work and percent together: a narrower cell keeps only the number.
        f.report->SRpt_Set_Sched_ColWth(130, true);
        cRsrcDataBars* bars = f.Bars(f.resourceA);
        ASSERT_NE(bars, nullptr);
        // Sub-line 1 works twice as hard as its calendar allows; the others at full time.
        cAssignment* a = f.doc->getAssignDB()->getAssignment(f.bars[0], f.resourceA);
        ASSERT_NE(a, nullptr);
        rMoment start, finish;
        f.doc->VPlnDB_Get_Bar_Revised_Moms(f.bars[0], &start, &finish);
        // An effort of 2.0 is twice full time. It is set before the work is laid out between the
        // bar's revised start and finish, so that the layout uses it. The start is used again
        // below to locate the first cell.
        a->setPercentEffort(2.0);
        a->scheduleWorkForDates(start, finish);
        f.Expand(f.resourceA, 150);

        viewstest::Canvas canvas(1200, 400, f.report->SRpt_FontMap());
        const Rect title = f.TitleRect(60, 150), timeline = f.TimelineRect(60, 150);
        f.DrawLine(canvas, f.resourceA, title, timeline);
        canvas.save("rsrc-assignment-bars-alloc-" + std::to_string(c.preference));

        // Every cell of every sub-line that lies in the timeline has its text.
        for (Long n = 1; n <= 3; ++n) {
            for (UInt cell = 1; cell <= 3; ++cell) {
                SCOPED_TRACE(testing::Message() << "sub-line " << n << " cell " << cell);
                const Rect r = bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, cell, n, timeline);
                ASSERT_FALSE(Empty_Rect(r));
                // The cells sit at the bottom of their sub-line, as tall as one allocation row,
                // which leaves the space above them to the bar.
                EXPECT_EQ(r.bottom,
                          bars->RsrcDataScrl_SubLineRect(f.editor, timeline, n, f.resourceA).bottom);
                EXPECT_EQ(r.bottom - r.top, bars->RsrcDataView_TE_Height(f.editor));
                EXPECT_GT(canvas.paintedIn(r.left, r.top, r.right, r.bottom), 0);
                painted[c.preference] += canvas.paintedIn(r.left, r.top, r.right, r.bottom);
            }
        }
        // Cell 1 of the overworked sub-line and the same cell of a sub-line at full time, so that
        // only the effort tells them apart.
        const Rect over = bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, 1, 1, timeline);
        const Rect normal = bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, 1, 2, timeline);
        // The third day of sub-line 3 has no working time ("***", 0 percent): never dark red.
        const Rect idle = bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, 3, 3, timeline);
        EXPECT_EQ(BarsTestDarkRedIn(canvas, over) > 0, c.darkRed);
        EXPECT_EQ(BarsTestDarkRedIn(canvas, normal), 0);
        EXPECT_EQ(BarsTestDarkRedIn(canvas, idle), 0);
        // The cells of a sub-line start at the period of the bar's revised start, one day each.
        const Int x = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(start.day, 0));
        // The x comes from minute 0 of the start day, so the first cell covers the whole day even
        // if the bar starts later in it. The rectangle is one pixel wider than the column: a width
        // of 130 gives 131.
        EXPECT_EQ(over.left, x);
        EXPECT_EQ(over.right, x + f.report->SRpt_Sched_ColWth() + 1);
        // The title part names each sub-line's activity.
        for (Long n = 1; n <= 3; ++n) {
            const Rect sub = bars->RsrcDataScrl_SubLineRect(f.editor, title, n, f.resourceA);
            EXPECT_GT(canvas.paintedIn(sub.left, sub.top, sub.right, sub.bottom), 0) << n;
        }
    }
    // Work and percent together take the most room.
    EXPECT_GT(painted[2], painted[0]);
    EXPECT_GT(painted[2], painted[1]);
}

// The selected cell has to stay blank when the line is drawn, because its editor shows the
// content. The second half checks where the cells begin when a bar has no revised start.
TEST(RsrcDataBars, TheSelectedCellIsLeftToItsEditorAndABarWithoutRevisedStartCountsFromItsFinish) {
    BarsTestCase f;
    cRsrcDataBars* bars = f.Bars(f.resourceA);
    ASSERT_NE(bars, nullptr);
    f.Expand(f.resourceA, 150);
    const Rect title = f.TitleRect(40, 150), timeline = f.TimelineRect(40, 150);
    const rSelTL cell{f.LineOf(f.resourceA), 2, 1};  // cell 2 of sub-line 1
    f.editor->SRE_Set_Sel(15, 0, 0, &cell);
    viewstest::Canvas canvas(1200, 360, f.report->SRpt_FontMap());
    f.DrawLine(canvas, f.resourceA, title, timeline);
    const Rect selected = bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, 2, 1, timeline);
    const Rect other = bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, 1, 1, timeline);
    // One pixel is left out at either side, so that only the inside of the cell is judged. The
    // unselected neighbour is checked the same way, to show that an empty result comes from the
    // selection and not from a failed drawing.
    EXPECT_EQ(canvas.paintedIn(selected.left + 1, selected.top, selected.right - 1, selected.bottom), 0);
    EXPECT_GT(canvas.paintedIn(other.left + 1, other.top, other.right - 1, other.bottom), 0);

    rMoment start, finish;
    // The finish is read before the start is cleared, so that the expected position rests on the
    // dates as they were.
    f.doc->VPlnDB_Get_Bar_Revised_Moms(f.bars[1], &start, &finish);
    f.doc->setRevisedStartMoment(f.bars[1], rMoment());
    const Rect first = bars->RsrcDataBars_Alloc_Rect(f.editor, f.resourceA, 1, 2, timeline);
    EXPECT_EQ(first.left, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(finish.day, 0)));
}

// Three compacted lines share one canvas, with tops at 20, 90 and 160 and a height of 30, so they
// do not overlap and each is judged by its own pixels.
TEST(RsrcDataBars, ACompactedLineShowsTheTotalWorkOfEveryVisibleColumn) {
    BarsTestCase f;
    // Columns wide enough for a total with its unit.
    f.report->SRpt_Set_Sched_ColWth(72, false);
    // Brings the editor up to date with the new column width before the schedule rectangle is read
    // below.
    f.editor->SRE_VDate(false, false);
    viewstest::Canvas canvas(1200, 360, f.report->SRpt_FontMap());
    const UInt resources[] = {f.resourceA, f.resourceB, f.resourceC};
    const Rect sched = f.editor->SRE_SchedRect(cSRE::kSectMain);
    const Int width = f.report->SRpt_Sched_ColWth();
    for (int i = 0; i < 3; ++i) {
        cRsrcDataBars* bars = f.Bars(resources[i]);
        ASSERT_NE(bars, nullptr);
        ASSERT_TRUE(bars->RsrcDataView_Compacted());
        const Rect title = f.TitleRect(Int(20 + 70 * i), 30), timeline = f.TimelineRect(Int(20 + 70 * i), 30);
        f.DrawLine(canvas, resources[i], title, timeline);
        // A total in every column, the resource without assignments included (0.00 and the unit).
        for (Int x = sched.left; x + width <= sched.right; x += width) {
            SCOPED_TRACE(testing::Message() << "resource " << i << " x " << x);
            // Looks one pixel inside the column on every side, so that a line along its border
            // cannot pass for a total.
            EXPECT_GT(canvas.paintedIn(x + 1, timeline.top + 1, x + width - 1, timeline.bottom - 1), 0);
        }
    }
    canvas.save("rsrc-assignment-bars-compacted");
}

// Sub-lines of 30 pixels times 3000 make 90,000 pixels, far beyond the 32,767 a 16-bit coordinate
// can hold. Positions must therefore be worked out in a wider type and stop at the limit, instead
// of wrapping round to somewhere visible.
TEST(RsrcDataBars, ThousandsOfAssignmentsNeverWrapIntoView) {
    BarsTestCase f;
    const UInt rsrc = f.resourceC;
    // The remainder makes the day arguments repeat every 20 bars, from 1 and 3 up to 20 and 22, so
    // thousands of bars stay within a few weeks.
    for (Long i = 0; i < 3000; ++i) f.AddAssignedBar(rsrc, 1 + i % 20, 3 + i % 20);
    cRsrcDataBars* bars = f.Bars(rsrc);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->RsrcDataScrl_Num_SubLines(f.editor, rsrc), 3000);
    f.SubLinesOf30();
    f.Expand(rsrc, 200);
    const Rect title = f.TitleRect(40, 200), timeline = f.TimelineRect(40, 200);
    EXPECT_EQ(bars->RsrcDataScrl_Document_Height(f.editor, rsrc), 90000);

    // From the top, sub-line 2200 lies some 66,000 pixels down: far below, not back in view.
    const Rect far = bars->RsrcDataScrl_SubLineRect(f.editor, timeline, 2200, rsrc);
    EXPECT_GE(far.top, timeline.bottom);
    Int k = 0;
    ASSERT_TRUE(bars->RsrcDataScrl_Find_SubLineNum(f.editor, rsrc, timeline, Int(timeline.top + 45), &k));
    EXPECT_EQ(k, 2);

    // The scroll bar is brought up to date first, since its values are read right after. Its
    // maximum is the number of sub-lines, and 200 pixels hold 6 whole sub-lines of 30.
    ASSERT_TRUE(bars->RsrcDataScrl_VDate_SBar(f.editor, rsrc, title, InfiniteRect, timeline));
    const auto bar = bars->RsrcDataScrl_SBar();
    EXPECT_EQ(bar->SBar_MaxVal(), 3000);
    EXPECT_EQ(bar->LSBar_VisLines(), 6);
    Int offset = 0;
    ASSERT_TRUE(
        bars->RsrcDataScrl_Show_SubLineNum(f.editor, rsrc, f.LineOf(rsrc), kBarsTestLine, 2500, &offset));
    // To be seen whole, 2500 becomes the last of the 6 visible sub-lines, which puts 2500 - 6 + 1
    // = 2495 at the top.
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 2495);
    EXPECT_EQ(offset, MaxI);  // 74,820 pixels, as far as the 16-bit offset goes
    EXPECT_EQ(bars->RsrcDataScrl_SubLineRect(f.editor, timeline, 2500, rsrc).top, timeline.top + 150);
    EXPECT_EQ(bars->RsrcDataScrl_SubLineRect(f.editor, timeline, 1, rsrc).bottom, -32768);
    ASSERT_TRUE(bars->RsrcDataScrl_Find_SubLineNum(f.editor, rsrc, timeline, Int(timeline.top + 155), &k));
    EXPECT_EQ(k, 2500);

    // The cells of far sub-lines stay far, above and below.
    f.report->RsrcSRpt_Set_ShowAlloc(true);
    EXPECT_LE(bars->RsrcDataBars_Alloc_Rect(f.editor, rsrc, 1, 1000, timeline).bottom, timeline.top);
    EXPECT_LE(bars->RsrcDataBars_Alloc_Rect(f.editor, rsrc, 1, 1, timeline).bottom, -32000);
    bars->RsrcDataScrl_Set_TopSubLine(1);
    EXPECT_GE(bars->RsrcDataBars_Alloc_Rect(f.editor, rsrc, 1, 2200, timeline).top, timeline.bottom);

    // Drawn scrolled far down, the line shows its visible sub-lines only and stays inside itself.
    f.report->RsrcSRpt_Set_ShowAlloc(false);
    // Allocations are off again and the scroll position is restored, so the sub-lines are laid out
    // as in the checks before.
    bars->RsrcDataScrl_Set_TopSubLine(2495);
    viewstest::Canvas canvas(1200, 400, f.report->SRpt_FontMap());
    f.DrawLine(canvas, rsrc, title, timeline);
    canvas.save("rsrc-assignment-bars-3000");
    EXPECT_EQ(canvas.paintedIn(0, 0, canvas.mWidth, title.top - 1), 0);
    EXPECT_EQ(canvas.paintedIn(0, timeline.bottom + 1, canvas.mWidth, canvas.mHeight), 0);
    // The six sub-lines that fit whole, 2495 to 2500, take up 180 of the 200 pixels. Each must
    // have something painted in the timeline.
    for (Long n = 2495; n <= 2500; ++n) {
        const Rect sub = bars->RsrcDataScrl_SubLineRect(f.editor, timeline, n, rsrc);
        EXPECT_GT(canvas.paintedIn(timeline.left, sub.top, timeline.right, sub.bottom), 0) << n;
    }
}

// Draws the same line twice, adds the selection overlay to one of the two canvases and compares
// them pixel by pixel, so any difference comes from the overlay.
TEST(RsrcDataBars, ASelectedAssignmentIsHighlightedAndMarkedInTheTitle) {
    BarsTestCase f;
    cRsrcDataBars* bars = f.Bars(f.resourceB);
    ASSERT_NE(bars, nullptr);
    f.Expand(f.resourceB, 150);
    const Rect title = f.TitleRect(40, 150), timeline = f.TimelineRect(40, 150);
    viewstest::Canvas plain(1200, 320, f.report->SRpt_FontMap()), marked(1200, 320, f.report->SRpt_FontMap());
    f.DrawLine(plain, f.resourceB, title, timeline);
    f.DrawLine(marked, f.resourceB, title, timeline);
    bars->drawSelectedItemOverlay(marked.ctx(), f.editor, f.resourceB, ZOV::Rectangle(timeline), f.bars[1],
                                  ZOV::Rectangle(title));
    // A second take is needed, because the overlay was drawn after the one in DrawLine.
    marked.take();
    marked.save("rsrc-assignment-bars-selected");
    const Rect sub = bars->RsrcDataScrl_SubLineRect(f.editor, title, 2, f.resourceB);
    const int yc = (sub.top + sub.bottom) / 2;
    long changed = 0;
    for (int y = sub.top; y < sub.bottom; ++y)
        for (int x = title.left; x < title.left + 8; ++x) {
            const viewstest::RGB p = plain.at(x, y), q = marked.at(x, y);
            changed += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    EXPECT_GT(changed, 0) << "no marker near y " << yc;
    // A compacted line shows no selection.
    bars->RsrcDataView_Flag_Compacted(true);
    viewstest::Canvas again(1200, 320, f.report->SRpt_FontMap());
    // This canvas has no line drawn on it, so a single painted pixel would have to come from the
    // overlay.
    bars->drawSelectedItemOverlay(again.ctx(), f.editor, f.resourceB, ZOV::Rectangle(timeline), f.bars[1],
                                  ZOV::Rectangle(title));
    again.take();
    EXPECT_EQ(again.paintedIn(0, 0, again.mWidth, again.mHeight), 0);
}

}  // namespace
