// The Gantt view's point analysis on a new document's schedule view: what each tool finds under
// the pointer (bars, overlapping items, summary bars, links, leaders, datelines) and the cursor
// it shows, and the link and leader ends the analysis tests against.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/links/rLink.h"
#include "support/GanttFixture.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Builds small schedules in a new document and checks what the view's point analysis answers for
// pixels chosen from the same geometry the view draws with. Most tests add bars, links and text
// blocks first and then call Ready, which makes the editor and brings its layout up to date.
// Points come from Body, Empty or OnLink, pass through Analyze, and come back as an rSREA whose
// type, line, item and part are compared. The tool is kept on the report, so it has to be set
// before the analysis that depends on it. Some tests skip the analysis and ask the underlying
// find, box or link-coordinate routines directly.
struct GanttHitTestFixture : GanttFixture {
    GanttHitTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}

    // A bar of the document's first style on a new line.
    UInt Bar(Long startDay, Long finishDay) {
        const UInt bar = AddActivityWithBar(startDay, finishDay);
        // Bar and BarOnSameRow give the same style to what they add, so overlapping bars in a test
        // differ in dates and table order but not in shape.
        doc->setBarStyleID(bar, doc->VPlnDB_Get_First_BarStyleID());
        return bar;
    }
    // One more bar on the activity of another, put last in its item table (on top).
    UInt BarOnSameRow(UInt other, Long startDay, Long finishDay) {
        // Field 27 of a bar's record holds the activity that owns it. It is stored as an Int and
        // cast back to the unsigned record id.
        const UInt activity = UInt(doc->DB_Get_Int(kBarsFile, kBarsFile, 27, other));
        const UInt bar = AddBarToActivity(activity, startDay, finishDay);
        doc->setBarStyleID(bar, doc->VPlnDB_Get_First_BarStyleID());
        return bar;
    }
    void Link(UInt from, UInt to) { LinkFinishToStart(from, to); }
    // A text block on the bar's row, its top vOffset below the row top, at 8:00 of the day.
    UInt TextBlock(UInt rowBar, Long day, Int vOffset, Int width, Int height, bool confined) {
        // The block belongs to the activity of rowBar and not to the bar itself, so its row is
        // that activity's row whatever the bar's dates are.
        const UInt activity = UInt(doc->DB_Get_Int(kBarsFile, kBarsFile, 27, rowBar));
        const UInt id = doc->DB_File(kTextBlocksFile)->File_New_RecID();
        rTxtItem item{};
        // Point is ordered v, h, so the height comes first. The drawn box is one pixel larger than
        // the stored size: a width of 60 gives a box whose right minus left is 61, as the leader
        // test checks.
        item.header.position = Point{height, width};
        // Bit 0x100 keeps the block inside its own row for hit testing; with 0 it can also be hit
        // where it hangs into the next row.
        item.header.placement = confined ? 0x100 : 0;
        doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, Long(sizeof item)));
        // The day argument counts from the timeline start, while field 1 stores an absolute day.
        // Field 2 stores minutes of the day, so 480 is 8 times 60, or 8:00.
        doc->DB_Set_Long(kTextBlocksFile, 1, id, report->SRpt_StartMom().day + day);
        doc->DB_Set_Int(kTextBlocksFile, 2, id, 480);
        doc->DB_Set_Int(kTextBlocksFile, 3, id, vOffset);
        doc->DB_Set_Int(kTextBlocksFile, 6, id, Int(activity));
        // The tie is stored in both directions: field 6 of the block names the activity, and this
        // call enters the block among the activity's visible items.
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kTextBlocksFile), id, 0);
        return id;
    }
    void Ready() {
        // The editor is made only here, so Body, Empty, OnLink and Analyze can be used only after
        // this call. Rows and bars are added before it, so the one layout update covers them.
        MakeEditor();
        editor->SRE_VDate(false, false);
    }
    // An empty point of the timeline on the bar's line, days after the timeline start.
    Point Empty(UInt bar, Long day) const {
        // The row comes from the bar's centre and the column from noon (minute 720) of the
        // requested day. Nothing checks that the day is free, so the caller picks one outside
        // every bar on that line: day 10 or 12 for a bar of days 2 to 6.
        const rMoment origin = report->SRpt_StartMom();
        return Point{Graph(bar).centreY,
                     editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + day, 720))};
    }
    // A point on the link's path away from its handles and from the row borders.
    Point OnLink(const rGraphLink& link) const {
        // A path of n points has n - 1 segments. Each one is sampled at its 15 inner sixteenths
        // until a point passes all the tests, so a short segment may give no point while a longer
        // one does.
        for (Int i = 0; i + 1 < link.pointCount; ++i) {
            const rLongPoint s = link.path[i], e = link.path[i + 1];
            for (int k = 1; k < 16; ++k) {
                // Multiplying before dividing keeps the fraction in integer arithmetic: from 100
                // to 260 with k = 4 the result is 100 + 160 * 4 / 16 = 140, whereas 4 / 16 on its
                // own would be 0.
                const Point p{Int(s.v + (e.v - s.v) * k / 16), Int(s.h + (e.h - s.h) * k / 16)};
                // One axis is enough to count as far, so what is ruled out is a square reaching 24
                // pixels to each side of q. A point 30 pixels along a horizontal segment passes
                // although its v is the same.
                auto far = [&](const rLongPoint& q) {
                    return std::abs(q.h - p.h) > 24 || std::abs(q.v - p.v) > 24;
                };
                // The distance is measured to the two ends of the whole path, where the handles
                // are, and not to the ends of the current segment; a point near an inner bend is
                // accepted.
                if (!far(link.path[0]) || !far(link.path[link.pointCount - 1])) continue;
                Long line = 0, top = 0, bottom = 0;
                if (!editor->SRE_Find_LineNum(p, editor->SRE_ContRect(), &line)) continue;
                editor->SRE_Line_32_TBRect(line, &top, &bottom);
                // More than 4 pixels must separate the point from the top and the bottom of its
                // row, so that the analysis does not answer with a row border instead of the link.
                if (p.v - top > 4 && bottom - p.v > 4) return p;
            }
        }
        // The failure is recorded without stopping the test; the caller goes on with the point 0,
        // 0, and its later checks may then fail as well.
        ADD_FAILURE() << "no point on the link away from its ends";
        return Point{0, 0};
    }
    rSREA Analyze(Point p, Int* cursor = nullptr) {
        rSREA a;
        // The cursor starts at -1, so a caller that asks for it sees -1 and not a valid-looking 0
        // if the analysis sets none.
        Int c = -1;
        editor->SRE_Analyze_Point(p, 2, &a, &c);
        if (cursor) *cursor = c;
        return a;
    }
};

// One bar covers days 2 to 6. Each case sets a tool and analyses either the bar's body or day 10
// of the same line, then compares the whole answer with the table's row.
TEST(GanttHitTest, EachToolFindsWhatItWorksOnAndShowsItsCursor) {
    GanttHitTestFixture f;
    ASSERT_NE(f.report, nullptr);
    const UInt a = f.Bar(2, 6);
    f.Ready();
    struct Case {
        Int tool;
        bool onBar;
        Int type, itemType, part, cursor;
    };
    // Tools 7 (hand) and 8 (zoom), and values no tool has, are analysed as the arrow.
    const Case cases[] = {
        {1, true, 15, 1, 2, 603},  {1, false, 14, 0, 0, 0},   {8, true, 15, 1, 2, 603},
        {8, false, 14, 0, 0, 0},   {7, true, 15, 1, 2, 603},  {0, false, 14, 0, 0, 0},
        {2, true, 14, 0, 0, 703},  {2, false, 14, 0, 0, 703}, {3, true, 46, 1, 1, 605},
        {3, false, 14, 0, 0, 704}, {4, true, 15, 1, 2, 608},  {4, false, 14, 0, 0, 608},
        {5, true, 45, 1, 2, 512},  {5, false, 45, 0, 0, 512}, {6, false, 14, 0, 0, 705},
    };
    for (const Case& c : cases) {
        // The setting stays on the report from one case to the next, so every pass sets it anew,
        // also for the values 0, 7 and 8 that answer like the arrow.
        f.report->VPlnSRpt_Set_ToolID(c.tool);
        Int cursor = -1;
        const Point p = c.onBar ? f.Body(a) : f.Empty(a, 10);
        const rSREA r = f.Analyze(p, &cursor);
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << (c.onBar ? " on the bar" : " off it"));
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(cSchedSRE::SchedSREA_ItemType(r), c.itemType);
        // The item type also says which id to expect: with type 1 it must be the bar, and with
        // type 0 the id must be 0, so no stale id may come with an empty answer.
        EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(r), c.itemType ? a : 0u);
        EXPECT_EQ(cSchedSRE::SchedSREA_Part(r), c.part);
        EXPECT_EQ(cursor, c.cursor);
        // The line is expected in every case, also where no item is found, because the empty point
        // lies at the bar's own height and so on its activity's row.
        EXPECT_EQ(r.line,
                  f.report->SRpt_RecDisTbl_RecLNum(UInt(f.doc->DB_Get_Int(kBarsFile, kBarsFile, 27, a))));
    }
}

TEST(GanttHitTest, AStoredZoomToolIsAnalysedAsTheArrowAndStartsNoHeadingDrag) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(2, 6);
    f.Ready();
    f.report->VPlnSRpt_Set_ToolID(1);
    Int arrowCursor = 0;
    // The arrow's answers are taken first and kept, since the next tool replaces it on the report.
    // The zoom tool is then compared with them at the same two places, instead of with fixed
    // numbers.
    const rSREA arrow = f.Analyze(f.Body(a), &arrowCursor);
    const rSREA arrowEmpty = f.Analyze(f.Empty(a, 12));
    f.report->VPlnSRpt_Set_ToolID(8);
    Int zoomCursor = 0;
    const rSREA zoom = f.Analyze(f.Body(a), &zoomCursor);
    const rSREA zoomEmpty = f.Analyze(f.Empty(a, 12));
    EXPECT_EQ(zoom.type, arrow.type);
    EXPECT_EQ(zoom.item[0], arrow.item[0]);
    EXPECT_EQ(zoom.item[1], arrow.item[1]);
    EXPECT_EQ(zoomCursor, arrowCursor);
    EXPECT_EQ(zoomEmpty.type, arrowEmpty.type);
    // Analysis type 0 would drag the heading height.
    EXPECT_NE(zoomEmpty.type, ATyp_SzTRptHdg);
    EXPECT_EQ(zoomEmpty.type, ATyp_SchedCont);
}

// The bars cover days 2 to 8 and days 4 to 10 of one row, so some pixels belong to both and others
// only to the first.
TEST(GanttHitTest, OfTwoOverlappingBarsInARowTheLaterInTheItemTableIsHit) {
    GanttHitTestFixture f;
    const UInt under = f.Bar(2, 8);
    const UInt over = f.BarOnSameRow(under, 4, 10);
    f.Ready();
    const rMoment origin = f.report->SRpt_StartMom();
    // Noon of day 6 lies in both bars, so the answer there depends on their order in the item
    // table alone.
    const Point both{f.Graph(under).centreY,
                     f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 6, 720))};
    // Day 3 at minute 0 is after the first bar's start on day 2 and before the second one's on day
    // 4, so the top bar must not take this point.
    const Point onlyUnder{both.v,
                          f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 3, 0))};
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(f.Analyze(both)), over);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(f.Analyze(onlyUnder)), under);
    UInt found = 0;
    Int part = 0;
    // The find routine is asked directly as well and must agree with the analysis; its false
    // argument leaves summary bars out, which does not matter for these two.
    ASSERT_TRUE(f.editor->SchedSRE_Find_Activity_Bar(both, cSRE::kSectMain, 0, false, &found, &part));
    EXPECT_EQ(found, over);
    // A hidden bar is never hit: the one below it is.
    f.doc->VPlnDB_Set_BarBit(over, kBarBit_Hidden, true);
    // The hidden bit was set without another SRE_VDate, so the hit test has to read it from the
    // document at each call and not from an earlier layout.
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(f.Analyze(both)), under);
}

// The point and the bar stay the same throughout; only the argument that admits summary bars, and
// then the tool, change between the checks.
TEST(GanttHitTest, ASummaryBarIsFoundOnlyByTheArrowToolsItemTest) {
    GanttHitTestFixture f;
    const UInt summary = f.Bar(2, 6);
    f.doc->VPlnDB_Set_BarBit(summary, kBarBit_Summary, true);
    f.Ready();
    const Point p = f.Body(summary);
    UInt bar = 0;
    Int part = 0;
    // The fourth argument decides whether summary bars count. With false the point finds nothing,
    // and with true the same point finds the bar.
    EXPECT_FALSE(f.editor->SchedSRE_Find_Activity_Bar(p, cSRE::kSectMain, 0, false, &bar, &part));
    EXPECT_TRUE(f.editor->SchedSRE_Find_Activity_Bar(p, cSRE::kSectMain, 0, true, &bar, &part));
    f.report->VPlnSRpt_Set_ToolID(1);
    Int cursor = -1;
    rSREA r = f.Analyze(p, &cursor);
    EXPECT_EQ(r.type, ATyp_SchedItem);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(r), summary);
    EXPECT_EQ(cursor, 0) << "no bar cursor over a summary bar";
    // These tools act on an ordinary bar, as the first test shows, but must report no item here.
    // Only the item type is checked, not the analysis type.
    for (Int tool : {3, 4, 5}) {
        f.report->VPlnSRpt_Set_ToolID(tool);
        r = f.Analyze(p, &cursor);
        EXPECT_EQ(cSchedSRE::SchedSREA_ItemType(r), 0) << "tool " << tool;
    }
}

// The reach is half the width in integer division plus 2: width 1 gives 0 + 2 = 2 pixels to each
// side, and width 5 gives 2 + 2 = 4.
TEST(GanttHitTest, ADatelineIsHitWithinHalfItsWidthPlusTwoPixels) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(2, 3);
    f.Ready();
    const Point row = f.Empty(a, 12);
    const rMoment m = f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, row.h);
    // The pixel is turned into a moment and back. The assertion that it returns unchanged makes
    // the dateline's drawn centre exactly x, without which the one-pixel limits below could be off
    // by a rounding step.
    const Int x = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, m);
    ASSERT_EQ(x, row.h);
    f.report->SRpt_Set_ShowDateLines(true);
    // Every dateline is switched off first, so only the one the loop sets up can answer near the
    // point.
    for (Int n = 0; n < kNumDateLines; ++n) f.report->SRpt_DateLine(n).shown = false;
    struct Case {
        Int width, reach;
    };
    for (const Case c : {Case{1, 2}, Case{5, 4}}) {
        // SRpt_DateLine gives a reference, so these assignments change the report's own line and
        // the next analysis sees them.
        rDateLine& line = f.report->SRpt_DateLine(4);
        line.shown = true;
        line.width = c.width;
        line.moment = m;
        // The sweep goes one pixel past the reach on both sides. For width 5 it runs from -5 to 5:
        // the points from -4 to 4 must hit and the two outer ones must miss.
        for (Int d = -c.reach - 1; d <= c.reach + 1; ++d) {
            const rSREA r = f.Analyze(Point{row.v, Int(x + d)});
            const bool hit = d >= -c.reach && d <= c.reach;
            EXPECT_EQ(r.type == 40, hit) << "width " << c.width << " at X" << (d < 0 ? "" : "+") << d;
            if (hit) {
                // The item id of a dateline hit is the line's index in the report, here 4.
                EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(r), 4u);
            }
        }
    }
    // A dateline that is not drawn is not hit.
    f.report->SRpt_DateLine(4).shown = false;
    EXPECT_EQ(f.Analyze(row).type, ATyp_SchedCont);
}

TEST(GanttHitTest, ALinkIsHitOnItsPathButNotWhenItsSuccessorIsHidden) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(1, 3);
    // This bar only fills the row between the two linked ones, so the link has a row to cross that
    // belongs to neither of its ends.
    f.Bar(1, 1);
    const UInt b = f.Bar(10, 12);
    f.Link(a, b);
    f.Ready();
    Long topA = 0;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_LineNum_RTop32(a, nullptr, &topA));
    rGraphLink link;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(a, topA, 1, &link));
    // The record from SchedSRE_Get_Bar_GraphLink gets its path in a separate step. pointCount and
    // path, which OnLink reads, are filled by this call.
    Calculate_GraphLink_Points(&link);
    ASSERT_GE(link.pointCount, 2);
    const Point mid = f.OnLink(link);
    const rSREA r = f.Analyze(mid);
    EXPECT_EQ(r.type, ATyp_SchedLnkItem2);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemType(r), 1);
    // The hit is reported under the predecessor: the item is bar a, on whose side the link was
    // fetched above, although the point lies well away from that bar.
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(r), a);
    EXPECT_EQ(r.column, 1);
    EXPECT_EQ(r.value2, 1);
    EXPECT_EQ(cSchedSRE::SchedSREA_Part(r), 3);
    // Only the successor is hidden and a still shows. The link must stop answering all the same,
    // as it would lead to a bar that is not drawn.
    f.doc->VPlnDB_Set_BarBit(b, kBarBit_Hidden, true);
    EXPECT_NE(f.Analyze(mid).type, ATyp_SchedLnkItem2);
}

TEST(GanttHitTest, ALinkOnACriticalPathTakesTheStyleOfItsPath) {
    GanttHitTestFixture f;
    cLinkStyleTbl* styles = f.report->SchedSRpt_LinkStyles();
    ASSERT_NE(styles, nullptr);
    // The new document's table holds the standard styles: 1 and 2, then one per critical path.
    const Long numStyles = styles->LinkStyleTbl_NumStyles();
    ASSERT_GE(numStyles, 3);
    // One more two-bar network than the table has critical-path styles.
    std::vector<std::pair<UInt, UInt>> legs;
    // With n styles, numbers 3 to n serve the critical paths, which is n - 2 of them, and the loop
    // makes n - 1 networks. For n = 5 that is four networks for three styles, so one path has none
    // of its own.
    for (Long k = 1; k <= numStyles - 1; ++k) {
        const UInt from = f.Bar(1, 3), to = f.Bar(4, 6);
        // The successor starts when its predecessor finishes: the leg has no float.
        rMoment finish;
        f.doc->getScheduledFinishMoment(from, finish);
        f.doc->setScheduledStartMoment(to, finish);
        // The paths are found from the revised dates, here the scheduled ones.
        for (UInt bar : {from, to}) {
            rMoment start, end;
            f.doc->getScheduledStartMoment(bar, start);
            f.doc->getScheduledFinishMoment(bar, end);
            f.doc->setRevisedStartMoment(bar, start);
            f.doc->setRevisedFinishMoment(bar, end);
        }
        f.Link(from, to);
        legs.emplace_back(from, to);
    }
    // Ready comes after all networks have been built, so that every row has its line when the link
    // records are asked for.
    f.Ready();
    rGraphLink link;
    Long top = 0;
    // Without critical paths every link takes style 2.
    f.editor->SchedSRE_Get_Bar_LineNum_RTop32(legs[0].first, nullptr, &top);
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(legs[0].first, top, 1, &link));
    EXPECT_EQ(link.style, styles->LinkStyleTbl_LinkStyle(2));

    // The document gets an empty table first. The calculation then runs through the editor, and
    // the paths are read back from the document's table below.
    f.doc->setCritPathTbl(ZOV::RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(f.doc)).get());
    // The paths of the dates as they stand (a scheduling pass would move the bars off screen).
    f.editor->calculateCriticalPath();
    const cCritPathTbl* paths = f.doc->getCritPathTbl();
    ASSERT_NE(paths, nullptr);
    bool beyond = false;
    for (const auto& [from, to] : legs) {
        ASSERT_TRUE(paths->CritPathTbl_Leg_On_CritPath(from, to));
        // A path's number need not follow the order in which the networks were made, so it is
        // looked up from the bar and the expected style is worked out from that number.
        const Long k = paths->CritPathTbl_CritPathNum_From_Vertex(from);
        ASSERT_GE(k, 1);
        // Path k takes style 2 + k while the table has it, else style 3. With five styles, path 3
        // takes style 5, and path 4 would need style 6 and so falls back to 3. The final 2 is not
        // reached here, since at least three styles were asserted.
        const Long expected = 2 + k <= numStyles ? 2 + k : numStyles >= 3 ? 3 : 2;
        beyond = beyond || 2 + k > numStyles;
        f.editor->SchedSRE_Get_Bar_LineNum_RTop32(from, nullptr, &top);
        ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_GraphLink(from, top, 1, &link));
        EXPECT_EQ(link.style, styles->LinkStyleTbl_LinkStyle(expected)) << "path " << k;
    }
    // Without this check the test could pass even if no path had ever needed the fallback style.
    EXPECT_TRUE(beyond) << "no path lay beyond the table";
}

TEST(GanttHitTest, ALeaderRunsFromItsBlockToTheBarPointAndIsHit) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(1, 3);
    f.Bar(1, 1);
    f.Bar(1, 1);
    const UInt b = f.Bar(20, 22);
    // Three rows above B's row, to the left of B: the leader leaves the block's corner.
    const UInt block = f.TextBlock(a, 3, 0, 60, 20, false);
    // The leader is stored with the block and ends at bar b. It names the bar and not a pixel, so
    // the end point has to be found from b's row and dates.
    f.doc->VPlnDB_Put_BlkLeader(kTextBlocksFile, block, 0, b, 1, NilI, nullptr);
    f.Ready();
    rGraphLink leader;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Item_GraphLink(kTextBlocksFile, block, 1, NilL, &leader));
    Int h = 0, v = 0, pull = 0;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_Link_Coords_Actual(1, b, cSRE::kSectMain, &h, &v, true, &pull));
    Long topB = 0, topA = 0;
    f.editor->SchedSRE_Get_Bar_LineNum_RTop32(b, nullptr, &topB);
    f.editor->SchedSRE_Get_Bar_LineNum_RTop32(a, nullptr, &topA);
    // The bar's link coordinates give h across the view but v within the row, so the row's top has
    // to be added to compare v with the leader's end.
    EXPECT_EQ(leader.end, (rLongPoint{topB + v, h}));
    rLongPoint tl, br;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Item_Box(kTextBlocksFile, block, cSRE::kSectMain, NilL, &tl, &br));
    // The block was stored with a vertical offset of 0, so its box must start exactly at the top
    // of a's row.
    EXPECT_EQ(tl.v, topA);
    EXPECT_EQ(br.h - tl.h, 61);
    // Routing 1: the corner or side middle nearest the end.
    EXPECT_EQ(leader.start.h, br.h);
    EXPECT_EQ(leader.start.v, br.v);
    // No second leader.
    EXPECT_FALSE(f.editor->SchedSRE_Get_Item_GraphLink(kTextBlocksFile, block, 2, NilL, &leader));

    // The failed call for a second leader was given the same record, so the first leader is
    // fetched again before its path is calculated.
    ASSERT_TRUE(f.editor->SchedSRE_Get_Item_GraphLink(kTextBlocksFile, block, 1, NilL, &leader));
    Calculate_GraphLink_Points(&leader);
    const rSREA r = f.Analyze(f.OnLink(leader));
    EXPECT_EQ(r.type, ATyp_SchedLnkItem);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemType(r), 2);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(r), block);
    // The block itself is an item of its row.
    const rSREA onBlock = f.Analyze(Point{Int(tl.v + 10), Int(tl.h + 30)});
    EXPECT_EQ(onBlock.type, ATyp_SchedItem);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemType(onBlock), 2);
}

TEST(GanttHitTest, ABlockHangingIntoTheRowBelowIsHitThereOnlyWhenNotConfined) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(1, 2);
    const UInt below = f.Bar(1, 2);
    // The block starts 4 pixels below the top of a's row and is 40 high. It lies at day 5, after
    // the lower row's bar of days 1 to 2, so no bar competes for the point in that row.
    const UInt block = f.TextBlock(a, 5, 4, 80, 40, false);
    f.Ready();
    Long topBelow = 0;
    f.editor->SchedSRE_Get_Bar_LineNum_RTop32(below, nullptr, &topBelow);
    rLongPoint tl, br;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Item_Box(kTextBlocksFile, block, cSRE::kSectMain, NilL, &tl, &br));
    // The block must reach more than 6 pixels into the lower row; otherwise the point 5 pixels
    // below that row's top would lie outside it and the check would prove nothing.
    ASSERT_GT(br.v, topBelow + 6);
    const Point p{Int(topBelow + 5), Int(tl.h + 20)};
    rSREA r = f.Analyze(p);
    EXPECT_EQ(r.type, ATyp_SchedItem);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(r), block);
    rTxtItem item{};
    // Field 4 holds the whole item record as one value. To change the placement alone, the record
    // is read, altered and written back complete, which keeps the block's size.
    ASSERT_TRUE(f.doc->VPlnDB_Get_TxtItem(block, &item));
    item.header.placement = 0x100;
    f.doc->DB_Put_Value(kTextBlocksFile, 4, block, rValue(&item, 0, Long(sizeof item)));
    r = f.Analyze(p);
    EXPECT_EQ(r.type, ATyp_SchedCont);
}

// Two searches must agree at every sampled point: one meant to find links that reach a line, and
// one that goes through all lines. The second serves as the reference for the first.
TEST(GanttHitTest, ALinkFromFarBelowIsHitWhereItCrossesTheWindowAsByTheWalkOverEveryLine) {
    GanttHitTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC(500);
    // Lines 480 on: B (line 500) shows, and its link to C (line 2) runs up off the top.
    f.editor->SRE_Set_TopDisLNum(480);
    // The new top line needs a layout update before the rectangles and line lookups below describe
    // the scrolled window.
    f.editor->SRE_VDate(false, false);
    const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain), lines = f.editor->SRE_ContRect();
    const Long numLines = f.report->SRpt_RecDisTbl_NumLines();
    Long farHits = 0, points = 0;
    f.editor->SchedSRE_Reset_HitCounters();
    // The window is sampled every 3 pixels both ways. That is finer than the tolerance of 6 passed
    // to both searches, so a link crossing the window cannot slip between the samples.
    for (Int y = Int(lines.top + 1); y < lines.bottom; y += 3) {
        for (Int x = Int(timeline.left + 1); x < timeline.right; x += 3) {
            const Point p{y, x};
            Long line = 0;
            if (!f.editor->SRE_Find_LineNum(p, lines, &line)) continue;
            rSREA reach, all;
            // Both records start with the line under the pointer, so a difference in the line
            // afterwards comes from the search and not from the starting value.
            reach.line = all.line = line;
            const bool byIndex = f.editor->SchedSRE_PtIn_LnkItem_Reaching(p, line, 6, &reach);
            const bool byWalk = f.editor->SchedSRE_PtIn_LnkItem(p, 1, numLines, 6, &all);
            ++points;
            // The assertion ends the test at the first disagreement instead of reporting one for
            // each of the many points sampled.
            ASSERT_EQ(byIndex, byWalk) << "at " << x << ", " << y;
            if (!byWalk) continue;
            EXPECT_EQ(reach.line, all.line);
            EXPECT_EQ(reach.item[1], all.item[1]);
            if (cSchedSRE::SchedSREA_ItemID(all) == abc.barB && all.line == 500 && y < lines.top + 100)
                ++farHits;
        }
    }
    EXPECT_GT(farHits, 0) << "the link from line 500 to line 2 was not hit where it crosses the window";
    // The two totals guard the comparison: it would also pass if no link were ever met or hardly
    // any point lay on a line.
    EXPECT_GT(points, 1000);
}

TEST(GanttHitTest, ALeaderLeavesItsItemByTheRoutingOfItsStyle) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(1, 2);
    const UInt block = f.TextBlock(a, 10, 20, 60, 30, false);
    f.Ready();
    rLongPoint tl, br;
    ASSERT_TRUE(f.editor->SchedSRE_Get_Item_Box(kTextBlocksFile, block, cSRE::kSectMain, NilL, &tl, &br));
    // Integer halves are taken here: a box from 100 to 161 has its middle at 130. The expected
    // coordinates below are built from these values.
    const Long midH = (tl.h + br.h) / 2, midV = (tl.v + br.v) / 2;
    cLinkStyle style;
    rLeaderTL leader;
    // The leader only points at the local style, so changing mShape in the loop changes the
    // routing of the next call without building a new leader.
    leader.style = &style;
    struct Case {
        Char routing;
        Long endH, endV, startH, startV;
    };
    const Case cases[] = {
        // Vertical first: above or below the block, from the middle of that edge.
        {3, br.h + 200, tl.v - 100, midH, tl.v},
        {3, tl.h - 50, br.v + 80, midH, br.v},
        // Horizontal first: beside the block, from the middle of the nearer side.
        {2, br.h + 200, tl.v - 100, br.h, midV},
        {2, tl.h - 90, br.v + 40, tl.h, midV},
        // Straight: the corner or side middle toward the end.
        {1, br.h + 200, tl.v - 100, br.h, tl.v},
        {1, midH, br.v + 40, midH, br.v},
        // Over the block's span vertically first falls back to the nearest edge rule.
        {3, br.h + 30, midV, br.h, midV},
    };
    for (const Case& c : cases) {
        style.mShape = c.routing;
        Long h = 0, v = 0;
        f.editor->SchedSRE_Leader_GetStartCordsFromEndCord(kTextBlocksFile, block, NilL, leader, c.endH,
                                                           c.endV, &h, &v, cSRE::kSectMain);
        EXPECT_EQ(h, c.startH) << "routing " << Int(c.routing) << " to " << c.endH << ", " << c.endV;
        EXPECT_EQ(v, c.startV) << "routing " << Int(c.routing) << " to " << c.endH << ", " << c.endV;
    }
}

TEST(GanttHitTest, ALinkFromARevisedFinishAttachesToTheRevisedBar) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(1, 4);
    const UInt b = f.Bar(8, 10);
    f.Link(a, b);
    // The revised dates are first set equal to the scheduled ones, the state in which the
    // scheduled bar is expected to carry the link.
    rMoment start, finish;
    f.doc->getScheduledStartMoment(a, start);
    f.doc->getScheduledFinishMoment(a, finish);
    f.doc->setRevisedStartMoment(a, start);
    f.doc->setRevisedFinishMoment(a, finish);
    f.Ready();
    UInt styleId = 0;
    f.doc->getBarStyleID(a, styleId);
    rBarStyle style;
    f.doc->VPlnDB_Get_BarStyle(styleId, &style, false, false);
    const rBarStyleHeader head = BarStyle_Header(style);
    Int h = 0, v = 0;
    // Equal dates: the scheduled finish, unless the style always shows the revised bar.
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_Link_Coords(3, a, cSRE::kSectMain, &h, &v, false, nullptr));
    // Part 0 of the style describes the scheduled bar and part 1 the revised one. Each has its own
    // offsets, so the expected pixel depends on which of the two bars carries the link.
    const rBarPoint schedFinish = Part_FinishPoint(style.parts[0]),
                    revFinish = Part_FinishPoint(style.parts[1]);
    // A style with bit 0 set always shows the revised bar, so the expectation for the scheduled
    // finish applies only when that bit is clear.
    if (!(head.revisedFlags & 1)) {
        EXPECT_EQ(h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, finish) + schedFinish.hOffset);
        EXPECT_EQ(v, 9 - schedFinish.vOffset);
    }
    // A later revised finish: the revised bar's finish, raised by the style's revised offset.
    const rMoment later(finish.day + 2, finish.minute);
    f.doc->setRevisedFinishMoment(a, later);
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_Link_Coords(3, a, cSRE::kSectMain, &h, &v, false, nullptr));
    EXPECT_EQ(h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, later) + revFinish.hOffset);
    // Offsets raise the point, and v grows downward, so they are subtracted: a revisedOffset of 3
    // with a vOffset of 2 would give 9 - 3 - 2 = 4.
    EXPECT_EQ(v, 9 - head.revisedOffset - revFinish.vOffset);
    // A leader to the actual point of a bar at 0 % ends at the revised start.
    f.doc->setPercentComplete(a, 0);
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_Link_Coords_Actual(8, a, cSRE::kSectMain, &h, &v, false, nullptr));
    EXPECT_EQ(h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, start));
    // At 50 % the progress point lies inside the revised bar.
    f.doc->setPercentComplete(a, 50);
    ASSERT_TRUE(f.editor->SchedSRE_Get_Bar_Link_Coords_Actual(8, a, cSRE::kSectMain, &h, &v, false, nullptr));
    // The progress point is only bounded: strictly after the revised start and strictly before the
    // moved finish, with no exact pixel expected for 50 %.
    EXPECT_GT(h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, start));
    EXPECT_LT(h, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, later));
}

TEST(GanttHitTest, TheItemDragHookSnapsAcrossAndDownAsItsFlagsSay) {
    GanttHitTestFixture f;
    f.Bar(1, 2);
    f.Ready();
    const Point mouse{200, 700};
    Point pt = mouse;
    // Without hook data the hook returns 0 and leaves the point as it was; there is then no view
    // to take a grid from.
    EXPECT_EQ(Hk_SRE_Trk_Item(mouse, Rect{}, &pt, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(pt.h, mouse.h);
    rItemTrkHookData data;
    data.view = f.editor;
    // The value 1 sets bit 0 alone, which snaps across. Bit 1 is clear, so v has to come back
    // unchanged.
    data.snapFlags = 1;
    EXPECT_EQ(Hk_SRE_Trk_Item(mouse, Rect{}, &pt, 0, nullptr, nullptr, reinterpret_cast<char*>(&data)), 0);
    EXPECT_EQ(pt.h, f.editor->SRE_Get_Sched_xGrid_Coord(cSRE::kSectMain, mouse.h, 0));
    EXPECT_EQ(pt.v, mouse.v) << "no vertical snap without bit 1";
}

TEST(GanttHitTest, TheTextBoxToolPressedInTheBlockBeingEditedFindsThatBlock) {
    GanttHitTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long lineA = f.LineOf(abc.activityA);
    // Its editor over an empty stretch of the timeline: the analysis takes the editor's place.
    const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain), lines = f.editor->SRE_ContRect();
    const Rect box{Int(lines.top + 40), Int(timeline.right - 200), Int(lines.top + 80),
                   Int(timeline.right - 100)};
    // The locator names the block on A's line, and the selection is set to it before the text
    // editor is put in place, so the view's state matches a block that is being edited.
    const rSelTL locator = Item_SelTL(lineA, kTextBlocksFile, abc.textBlock);
    f.editor->SRE_Set_Sel(10, 0, 0, &locator);
    const cStr text("Note on A");
    auto* te = new cSREItemTE(*f.editor, rTInfo{}, rEInfo{}, box, lines, &text, 0, 0);
    // The block's id and line are written on the text editor by hand, since no click opened it.
    // The analysis below must return these two values for a point inside the box.
    te->mItemNum = Int(abc.textBlock);
    te->mLine = lineA;
    te->mOwnerSRE = f.editor;
    f.editor->setUtilTE(te);
    // This gives up the creator's reference after the view has been given the editor. The local
    // pointer is not used again.
    te->release();
    f.report->VPlnSRpt_Set_ToolID(6);
    Int cursor = -1;
    rSREA r = f.Analyze(Point{Int(box.top + 10), Int(box.left + 20)}, &cursor);
    EXPECT_EQ(cursor, 705);
    EXPECT_EQ(r.type, ATyp_SchedItem);
    EXPECT_EQ(r.line, lineA);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemType(r), 2);
    EXPECT_EQ(cSchedSRE::SchedSREA_ItemID(r), abc.textBlock);
    // Outside the editor the text box tool finds nothing there.
    r = f.Analyze(Point{Int(box.bottom + 20), Int(box.left + 20)}, &cursor);
    EXPECT_EQ(r.type, ATyp_SchedCont);
    f.report->VPlnSRpt_Set_ToolID(1);
}

TEST(GanttHitTest, InTheTableARowBorderResizesTheRowAndACellTakesItsText) {
    GanttHitTestFixture f;
    f.Bar(1, 2);
    f.Bar(3, 4);
    f.Ready();
    const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
    Int left = 0, right = 0;
    f.editor->SRE_Column_LRRect(1, 0, false, &left, &right);
    // Column 1 must end before the timeline starts, so that its middle is a point of the table and
    // not of the bars.
    ASSERT_LT(right, timeline.left);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(1, &top, &bottom);
    const Int x = Int((left + right) / 2);
    Int cursor = -1;
    // The last pixel inside row 1 counts as its lower border, and the row it resizes is the one
    // above the border.
    rSREA r = f.Analyze(Point{Int(bottom - 1), x}, &cursor);
    EXPECT_EQ(r.type, ATyp_SzRptLine);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(cursor, kCursSzLine);
    r = f.Analyze(Point{Int((top + bottom) / 2 + 1), x}, &cursor);
    EXPECT_EQ(r.type, ATyp_CellTE);
    EXPECT_EQ(r.line, 1);
}

// The preferences' choice that stops resizing: the row border then takes the cell's text, and
// the Option key never resizes.
TEST(GanttHitTest, ThePreferenceThatStopsResizingLeavesNoRowBorder) {
    struct BlockingChain : ICommandChainHost {
        CommandHandler* TextEditingHandler() override { return nullptr; }
        CommandHandler* FrontDocumentWindow() override { return nullptr; }
        CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
        CommandHandler* ApplicationHandler() override { return nullptr; }
        void registerCocoaCommand(const char*, ULong) override {}
        bool UApp_Blocks_Row_Resize() override { return rows; }
        bool UApp_Blocks_Column_Resize() override { return rows; }
        bool rows = false;
    } chain;
    // The host is global, so the previous one is kept and put back at the end. The checks in
    // between are EXPECTs, which do not return early, so no pointer to the local object stays
    // behind.
    ICommandChainHost* before = CommandChainHost_Get();
    CommandChainHost_Set(&chain);
    GanttHitTestFixture f;
    f.Bar(1, 2);
    f.Ready();
    Int left = 0, right = 0, top = 0, bottom = 0;
    f.editor->SRE_Column_LRRect(1, 0, false, &left, &right);
    f.editor->SRE_Line_TBRect(1, &top, &bottom);
    const Point border{Int(bottom - 1), Int((left + right) / 2)};
    Int cursor = -1;
    EXPECT_EQ(f.Analyze(border, &cursor).type, ATyp_SzRptLine);
    chain.rows = true;
    // The point and the layout are those of the check before. The preference is therefore asked
    // during the analysis and needs no update of the view.
    EXPECT_NE(f.Analyze(border, &cursor).type, ATyp_SzRptLine);
    CommandChainHost_Set(before);
}

TEST(GanttHitTest, TheUsageHeadingGivesItsDividerItsLeftPartAndTheRest) {
    GanttHitTestFixture f;
    f.Bar(1, 2);
    f.report->SRpt_RsrcUsageGraph().mShowPercentUsage = true;
    f.Ready();
    const Rect r = f.editor->SRE_RsrcGraph_Rect(), timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
    // The points below lie 1 and 10 pixels under the top of the band, so a band of 20 pixels or
    // less would make their answers depend on its lower edge.
    ASSERT_GT(r.bottom - r.top, 20) << "no usage graph band";
    struct Case {
        bool bySelection;
        Point p;
        Int type, cursor;
    };
    const Point divider{Int(r.top + 1), Int(timeline.left + 50)};
    const Point leftPart{Int(r.top + 10), Int(timeline.left - 60)};
    const Point rest{Int(r.top + 10), Int(timeline.left + 50)};
    // The left part is listed with both settings: it is type 36 with the text cursor when
    // resources are not shown by selection, and otherwise type 34 like the rest of the heading.
    const Case cases[] = {
        {true, divider, 35, kCursSzLine},
        {false, leftPart, 36, kCursText},
        {true, leftPart, 34, kCursArrow},
        {false, rest, 34, kCursArrow},
    };
    for (const Case& c : cases) {
        f.report->SRpt_RsrcUsageGraph().mResourcesBySelection = c.bySelection;
        rSREA a;
        Int cursor = -1;
        EXPECT_TRUE(f.editor->SRE_Analyze_UsageSumHdg(c.p, 2, &a, &cursor));
        EXPECT_EQ(a.type, c.type) << "at " << c.p.h << ", " << c.p.v;
        EXPECT_EQ(cursor, c.cursor) << "at " << c.p.h << ", " << c.p.v;
    }
    rSREA a;
    Int cursor = -1;
    // A point 5 pixels above the band is not the heading's, and the routine says so with false.
    EXPECT_FALSE(f.editor->SRE_Analyze_UsageSumHdg(Point{Int(r.top - 5), rest.h}, 2, &a, &cursor));
}

TEST(GanttHitTest, TheViewTellsWhetherTheDocumentHasBarsLinksAndTextBlocks) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(1, 3);
    const UInt b = f.Bar(5, 6);
    f.Ready();
    EXPECT_TRUE(f.editor->VPlnSRE_Has_Bars());
    EXPECT_FALSE(f.editor->VPlnSRE_Has_Links());
    EXPECT_FALSE(f.editor->VPlnSRE_Has_TBlocks());
    // The link and the block are added after Ready and without another update, so the answers must
    // come from the document as it stands.
    f.Link(a, b);
    f.TextBlock(a, 4, 0, 40, 18, false);
    EXPECT_TRUE(f.editor->VPlnSRE_Has_Links());
    EXPECT_TRUE(f.editor->VPlnSRE_Has_TBlocks());
    EXPECT_FALSE(f.editor->VPlnSRE_Has_Picts());
}

TEST(GanttHitTest, APressMarksTheDocumentModifiedAndALinkPressEndsTheTool) {
    GanttHitTestFixture f;
    const UInt a = f.Bar(2, 6);
    f.Ready();
    // Building the schedule changed the document, so the modified flag is cleared here. Otherwise
    // the check after the press could pass without the press doing anything.
    f.doc->DB_Flag_Mod(false, nullptr);
    f.report->VPlnSRpt_Set_ToolID(3);
    const rSREA r = f.Analyze(f.Body(a));
    ASSERT_EQ(r.type, 46);
    // The press is handed the analysis made with the same tool at the same point. Afterwards tool
    // 3 must have given way to the arrow, tool 1.
    f.editor->SRE_Mouse(f.Body(a), 1, r);
    EXPECT_TRUE(f.doc->DB_Mod());
    EXPECT_EQ(f.report->VPlnSRpt_ToolID(), 1);
}

}  // namespace
