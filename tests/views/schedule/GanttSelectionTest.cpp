// Item selection in the Gantt view: the marquee, select all, the queries the menus ask of the
// selection and the selection following edits of the items' records.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "support/GanttFixture.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Each test builds its own instance, so every test works on its own document and selection. The
// base class is given the functions that open and close that document; this type adds only the two
// helpers the selection checks share.
struct GanttSelectionTestFixture : GanttFixture {
    GanttSelectionTestFixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}

    // The position of an item in its activity's item table.
    Long ItemPosition(UInt activity, UInt file, UInt id) const {
        // Link and pointer entries name an item by this position in its activity's table, while
        // item entries name it by file and id. Tests therefore convert an id here before comparing
        // it with a link entry.
        return doc->VPlnDB_Activity_VisItem_ItemNum(activity, Int(file), id);
    }
    // Type 0 with no range empties the selection. Tests call it between cases because Select and
    // the select-all calls would otherwise meet entries left by the previous case.
    void Clear() { editor->SRE_Set_Sel(0, 0, 0); }
};

TEST(GanttSelectionTest, SelectAllWithOnlyTheLinksFlagTakesEverySuccessorLinkAlsoOfHiddenBars) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    // B's bar is hidden before selecting, yet the link that starts at it is still expected below.
    // Bars themselves are treated differently: select all leaves hidden ones out.
    f.doc->VPlnDB_Set_BarBit(abc.barB, kBarBit_Hidden, true);
    // The flags choose the classes by position: the sixth stands for links and the seventh for
    // pointers, while the first five together take bars, text blocks and pictures.
    f.editor->VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, true, false);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 9);
    std::set<std::pair<Long, UInt>> links;
    for (const rSelTL& l : f.Selection()) {
        // In a link entry, line and a locate the bar the link starts from and b is the number of
        // the successor, counted from 1.
        EXPECT_EQ(l.b, 1u) << "each bar has one successor";
        links.insert({l.line, l.a});
    }
    const std::set<std::pair<Long, UInt>> expected = {
        {f.LineOf(abc.activityA), UInt(f.ItemPosition(abc.activityA, kBarsFile, abc.barA))},
        {f.LineOf(abc.activityB), UInt(f.ItemPosition(abc.activityB, kBarsFile, abc.barB))},
    };
    // C's bar has no successor and adds no entry, so three bars give two links.
    EXPECT_EQ(links, expected);
    // Again: the links are listed once.
    f.editor->VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, true, false);
    EXPECT_EQ(f.Selection().size(), 2u);
    // The minimum is inclusive: two selected links satisfy 2 but not 3. The count pointer may be
    // null when only the answer is wanted.
    EXPECT_EQ(f.editor->SchedSRE_Min_Sel_BarLinks(2, nullptr), true);
    EXPECT_EQ(f.editor->SchedSRE_Min_Sel_BarLinks(3, nullptr), false);
}

TEST(GanttSelectionTest, SelectAllTakesTheChosenClassesAndSkipsHiddenBars) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.doc->VPlnDB_Set_BarBit(abc.barC, kBarBit_Hidden, true);
    f.editor->VPlnSRE_SelAll_Sched_Items(true, true, false, false, false, false, false);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 8);
    std::set<std::pair<UInt, UInt>> items;
    for (const rSelTL& l : f.Selection()) items.insert({l.a, l.b});
    // The picture is absent because only the first two flags were set, and C's bar because it is
    // hidden.
    const std::set<std::pair<UInt, UInt>> expected = {
        {kBarsFile, abc.barA}, {kBarsFile, abc.barB}, {kTextBlocksFile, abc.textBlock}};
    EXPECT_EQ(items, expected);
    Int count = 0;
    EXPECT_TRUE(f.editor->SchedSRE_Min_Sel_Items(1, &count));
    // Three items are selected, but the two bars are not counted, which leaves the text block: 3 -
    // 2 = 1.
    EXPECT_EQ(count, 1);

    // Pointers alone: the text block's leader, as a link item of A's line.
    f.Clear();
    f.editor->VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, false, true);
    ASSERT_EQ(f.Selection().size(), 1u);
    EXPECT_EQ(f.Selection()[0].line, f.LineOf(abc.activityA));
    // A pointer is stored like a link, so a holds the text block's position in A's item table and
    // not its id.
    EXPECT_EQ(f.Selection()[0].a, UInt(f.ItemPosition(abc.activityA, kTextBlocksFile, abc.textBlock)));
    EXPECT_EQ(f.editor->VPlnSRE_Get_Selected_Item_Type(), 6);
}

TEST(GanttSelectionTest, EveryItemSelectedBySelectAllIsDrawnSelected) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.editor->VPlnSRE_SelAll_Sched_Items(true, true, true, true, true, false, false);
    ASSERT_EQ(f.Selection().size(), 5u) << "three bars, the text block and the picture";
    viewstest::Canvas plain(1200, 700), selected(1200, 700);
    // Both canvases receive the same drawing and only the second gets the overlays, so any pixel
    // that differs between them comes from an overlay.
    f.editor->SRE_Draw(plain.ctx());
    f.editor->SRE_Draw(selected.ctx());
    f.editor->drawSelectionOverlays(selected.ctx());
    plain.take();
    selected.take();
    selected.save("gantt-select-all-items");
    // Each item's own rectangle changes under its overlay.
    for (const rSelTL& l : f.Selection()) {
        SCOPED_TRACE(testing::Message() << "item " << l.a << "/" << l.b);
        f.editor->SRE_Set_Sel(0, 0, 0);
        // The enclosing rectangle covers the whole selection, so the item is selected alone to
        // obtain its own rectangle. The canvases are already drawn and are not affected by this
        // change.
        f.Select(8, l);
        const Rect r = f.editor->SchedSRE_Sel_Item_Encl_Rect();
        // An empty width would leave the pixel loops without work, so it is reported here and not
        // as a missing overlay.
        ASSERT_LT(r.left, r.right);
        long changed = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const viewstest::RGB a = plain.at(x, y), b = selected.at(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
            }
        EXPECT_GT(changed, 0);
    }
    (void)abc;
}

TEST(GanttSelectionTest, TheSelectedItemTypeNamesOneEntryOnly) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long lineA = f.LineOf(abc.activityA), lineC = f.LineOf(abc.activityC);

    // Reads the whole record, changes only its kind and writes it back, so the picture's other
    // fields survive from case to case. The lambda returns void, as ASSERT_TRUE requires, and a
    // failed read leaves only the lambda.
    auto setPictureKind = [&](UInt kind) {
        rPictItem item;
        ASSERT_TRUE(f.doc->VPlnDB_Get_PictItem(abc.picture, &item));
        item.kind = kind;
        f.doc->DB_Put_Value(kPicturesFile, 4, abc.picture, rValue(&item, 0, sizeof item));
    };
    // One row for each answer about a single selected item. pictKind matters only for rows of the
    // pictures file; two of those kinds share answer 4, while the others give 5 and 7.
    struct Case {
        const char* name;
        UInt file, id, pictKind;
        Int expected;
    } cases[] = {
        {"bar", kBarsFile, abc.barA, 0, 1},
        {"text block", kTextBlocksFile, abc.textBlock, 0, 3},
        {"picture", kPicturesFile, abc.picture, kPict_Platform, 4},
        {"bitmap", kPicturesFile, abc.picture, kPict_BitmapFile, 4},
        {"legend", kPicturesFile, abc.picture, kPict_Composite, 5},
        {"embedded object", kPicturesFile, abc.picture, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture rows all reuse one record, so its kind must be rewritten before the query of
        // each row.
        if (c.file == kPicturesFile) setPictureKind(c.pictKind);
        f.Clear();
        f.Select(8, Item_SelTL(c.file == kPicturesFile ? lineC : lineA, c.file, c.id));
        EXPECT_EQ(f.editor->VPlnSRE_Get_Selected_Item_Type(), c.expected);
    }
    // A bar and a text block together.
    f.Clear();
    f.Select(8, Item_SelTL(lineA, kBarsFile, abc.barA));
    f.Select(8, Item_SelTL(lineA, kTextBlocksFile, abc.textBlock));
    // Two items of different classes have no common type, and the query answers 0.
    EXPECT_EQ(f.editor->VPlnSRE_Get_Selected_Item_Type(), 0);
    // A link between bars.
    f.Clear();
    f.Select(9, LnkItem_SelTL(lineA, UInt(f.ItemPosition(abc.activityA, kBarsFile, abc.barA)), 1));
    EXPECT_EQ(f.editor->VPlnSRE_Get_Selected_Item_Type(), 2);
    // The selection has type 9 here, and the item count accepts type 8 entries, so even a minimum
    // of 1 is not met.
    EXPECT_FALSE(f.editor->SchedSRE_Min_Sel_Items(1, nullptr)) << "not a graphic-item selection";
}

TEST(GanttSelectionTest, MinimumCountsOfItemsLeaveBarsOut) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    f.Select(8, Item_SelTL(f.LineOf(abc.activityA), kBarsFile, abc.barA));
    f.Select(8, Item_SelTL(f.LineOf(abc.activityB), kBarsFile, abc.barB));
    // Starting at 7 shows that the query writes the count even when it answers false: two bars
    // must turn 7 into 0.
    Int count = 7;
    EXPECT_FALSE(f.editor->SchedSRE_Min_Sel_Items(1, &count));
    EXPECT_EQ(count, 0);
    f.Select(8, Item_SelTL(f.LineOf(abc.activityC), kPicturesFile, abc.picture));
    EXPECT_TRUE(f.editor->SchedSRE_Min_Sel_Items(1, &count));
    EXPECT_EQ(count, 1);
}

TEST(GanttSelectionTest, AMarqueeOverTheTopOfALineTakesItsBarsAndTheBlocksHangingIntoIt) {
    for (bool rowClip : {false, true}) {
        SCOPED_TRACE(rowClip ? "text block confined to its row" : "text block hanging into the lines below");
        GanttSelectionTestFixture f;
        const GanttFixture::ABC abc = f.BuildABC();
        rTxtItem item;
        ASSERT_TRUE(f.doc->VPlnDB_Get_TxtItem(abc.textBlock, &item));
        // The whole placement value is replaced, so the two runs differ only in whether the text
        // block is confined to its row.
        item.header.placement = Int(rowClip ? 0x100 : 0);
        f.doc->DB_Put_Value(kTextBlocksFile, 4, abc.textBlock, rValue(&item, 0, sizeof item));
        // The marquee spans the timeline across the top half of B's line only.
        Int top = 0, bottom = 0;
        const Long lineB = f.LineOf(abc.activityB);
        f.editor->SRE_Line_TBRect(lineB, &top, &bottom);
        const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
        // Rect takes top, left, bottom, right. Starting one pixel below B's top keeps A's line
        // out. With a line from 40 to 60, the marquee runs from 41 to 50.
        const Rect marquee{Int(top + 1), timeline.left, Int((top + bottom) / 2), timeline.right};
        rSREA hit;
        hit.colSect = cSRE::kSectMain;
        f.editor->VPlnSRE_Sel_Items_In_Rect(hit, marquee, 0, 0);
        std::set<std::pair<UInt, UInt>> items;
        for (const rSelTL& l : f.Selection()) items.insert({l.a, l.b});
        EXPECT_TRUE(items.count({kBarsFile, abc.barB}));
        EXPECT_FALSE(items.count({kBarsFile, abc.barA}));
        // The text block belongs to A's line, so the marquee can reach it only where it hangs down
        // into B's line.
        EXPECT_EQ(items.count({kTextBlocksFile, abc.textBlock}), rowClip ? 0u : 1u);
    }
}

TEST(GanttSelectionTest, AMarqueeAddsToTheSelectionAndItsLastBarSetsTheCurrentStyle) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const UInt first = f.doc->VPlnDB_Get_First_BarStyleID();
    ASSERT_GE(first, 1);
    f.doc->setBarStyleID(abc.barA, first);
    f.doc->setBarStyleID(abc.barB, first);
    // C's bar gets a style different from the other two, so the current style afterwards tells
    // which bar was taken last.
    f.doc->setBarStyleID(abc.barC, UInt(first + 1));
    f.Select(8, Item_SelTL(f.LineOf(abc.activityC), kPicturesFile, abc.picture));
    const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(f.LineOf(abc.activityC), &bottom, &bottom);
    f.editor->SRE_Line_TBRect(1, &top, nullptr);
    rSREA hit;
    hit.colSect = cSRE::kSectMain;
    // Lines 1 to 3 are visited in order: C's bar, on the last line, is taken last.
    f.editor->VPlnSRE_Sel_Items_In_Rect(hit, Rect{top, timeline.left, bottom, timeline.right}, 1, 3);
    std::set<std::pair<UInt, UInt>> items;
    for (const rSelTL& l : f.Selection()) items.insert({l.a, l.b});
    EXPECT_TRUE(items.count({kPicturesFile, abc.picture}));
    EXPECT_TRUE(items.count({kBarsFile, abc.barA}));
    EXPECT_TRUE(items.count({kBarsFile, abc.barC}));
    EXPECT_EQ(f.doc->getCurrentBarStyleId(), UInt(first + 1));
    const size_t taken = f.Selection().size();
    f.editor->VPlnSRE_Sel_Items_In_Rect(hit, Rect{top, timeline.left, bottom, timeline.right}, 1, 3);
    // The same marquee is applied twice; a second pass must neither add duplicates nor remove what
    // the first one selected.
    EXPECT_EQ(f.Selection().size(), taken) << "items already selected stay listed once";
    const Rect all = f.editor->SchedSRE_Sel_Item_Encl_Rect();
    EXPECT_LT(all.left, all.right);
    // The enclosing rectangle must reach up to the first line, within 9 pixels of its top: with
    // top at 20, all.top may be at most 29.
    EXPECT_LE(all.top, top + 9);
}

TEST(GanttSelectionTest, TheSelectionFollowsAnItemMovedToAnotherLineAndLosesADeletedOne) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long lineA = f.LineOf(abc.activityA), lineC = f.LineOf(abc.activityC);
    f.Select(8, Item_SelTL(lineA, kBarsFile, abc.barA));
    f.Select(8, Item_SelTL(lineC, kPicturesFile, abc.picture));

    cSRptLRBf* row = f.report->SRpt_Build_LRBf(kBarsFile);
    ASSERT_NE(row, nullptr);
    f.report->SRpt_Load_LRBf(row, lineA, abc.barA);
    // Only the buffer's display line changes and the row is not entered, so the new line can reach
    // the selection only through the update call that follows.
    row->setDisplayLineNum(lineC);
    f.editor->VPlnSRE_Update_Sel_With_LRBf(row);
    bool moved = false;
    // The entry is found by file and id, which stay the same during the move. If it were missing,
    // moved would stay false and the check would fail.
    for (const rSelTL& l : f.Selection())
        if (l.a == kBarsFile && l.b == abc.barA) moved = l.line == lineC;
    EXPECT_TRUE(moved);

    cSRptLRBf* pict = f.report->SRpt_Build_LRBf(kPicturesFile);
    ASSERT_NE(pict, nullptr);
    f.report->SRpt_Load_LRBf(pict, lineC, abc.picture);
    pict->deleteRecord();
    // The same update call handles deletion: because the buffer is marked deleted, the picture's
    // entry is dropped while the bar's entry stays.
    f.editor->VPlnSRE_Update_Sel_With_LRBf(pict);
    ASSERT_EQ(f.Selection().size(), 1u);
    EXPECT_EQ(f.Selection()[0].b, abc.barA);
    DISP_Obj(row);
    DISP_Obj(pict);
}

TEST(GanttSelectionTest, EnteringABarMovedToAnotherActivityMovesItsSelectionEntry) {
    GanttSelectionTestFixture f;
    const GanttFixture::ABC abc = f.BuildABC();
    const Long lineA = f.LineOf(abc.activityA), lineC = f.LineOf(abc.activityC);
    // The view model tells the editor it shows.
    f.editor->Util_Show(false);
    f.Select(8, Item_SelTL(lineA, kBarsFile, abc.barA));
    cSRptLRBf* row = f.report->SRpt_Build_LRBf(kBarsFile);
    ASSERT_NE(row, nullptr);
    f.report->SRpt_Load_LRBf(row, lineA, abc.barA);
    // The owning activity and the display line are both set, so the record and the row agree on
    // the bar's new place before it is entered.
    row->setInt(kBarsFile, 27, Int(abc.activityC));
    row->setDisplayLineNum(lineC);
    // Unlike the test above, nothing here calls the selection update directly; entering the row
    // has to bring it about through the view model.
    ASSERT_TRUE(row->enter());
    DISP_Obj(row);
    // A single entry shows that the old one was moved and that no second one was added for the new
    // line.
    ASSERT_EQ(f.Selection().size(), 1u);
    EXPECT_EQ(f.Selection()[0].line, lineC);
    EXPECT_EQ(f.Selection()[0].b, abc.barA);
}

TEST(GanttSelectionTest, WithLinksShownALineInvalidatesTheWholeContents) {
    GanttSelectionTestFixture f;
    f.BuildABC();
    const Rect contents = f.editor->SRE_ContRect();
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "links shown" : "links hidden");
        f.report->SchedSRpt_ShowHide_Links(shown);
        // Drops whatever was recorded up to and including the switch of the links, so the
        // rectangles checked below come from the next call alone.
        f.host.invalidatedRects.clear();
        f.editor->SRE_Inval_TopDisLNum(3);
        ASSERT_FALSE(f.host.invalidatedRects.empty());
        Int top = 0;
        f.editor->SRE_Line_TBRect(3, &top, nullptr);
        EXPECT_EQ(f.host.invalidatedRects.back().top,
                  shown ? Int(contents.top + 1) : std::max<Int>(top, contents.top + 1));
    }
}

TEST(GanttSelectionTest, ShiftAndExpandQueriesLookAtSelectedRows) {
    GanttSelectionTestFixture f;
    f.BuildABC();
    // Both flags start as true, so finding them false proves that the query writes them even when
    // nothing is selected.
    bool in = true, out = true;
    EXPECT_FALSE(f.editor->SchedSRE_Sel_CanShift_Levels(&in, &out, 10)) << "nothing selected";
    EXPECT_FALSE(in);
    EXPECT_FALSE(out);
    f.Select(5, rSelTL{2, 0, 0});
    // The answer is true as soon as one direction is possible: here the row can move in but not
    // out.
    EXPECT_TRUE(f.editor->SchedSRE_Sel_CanShift_Levels(&in, &out, 10));
    EXPECT_TRUE(in) << "line 2 can go under line 1";
    EXPECT_FALSE(out) << "level 1 is the top";
    // The last argument limits how many selected entries are examined, so 0 gives false although a
    // row is selected.
    EXPECT_FALSE(f.editor->SchedSRE_Sel_CanShift_Levels(&in, &out, 0)) << "no entry looked at";
    bool expand = true, compact = true;
    EXPECT_FALSE(f.editor->SchedSRE_Sel_Can_ExpandCompact(&expand, &compact, 0)) << "line 2 has no children";
}

TEST(GanttSelectionTest, APressOnARowBorderDragsItsHeightAndADoubleClickFitsIt) {
    GanttSelectionTestFixture f;
    f.BuildABC();
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(2, &top, &bottom);
    const Point border{Int(bottom - 1), Int(f.editor->SRE_ContRect().left + 20)};
    f.editor->SRE_Track_SzRptLine(border, 1, 2);
    // The cast yields null both for a missing tracker and for one of another kind, so either case
    // fails here.
    EXPECT_NE(dynamic_cast<ZOV::cReportLineHeightTrackingManager*>(f.editor->trackingManager()), nullptr);
    f.editor->cancelMouseTracking();
    // The manager is cleared after the cancel so that the null check below shows that the double
    // click started no tracking of its own.
    f.editor->setTrackingManager(nullptr);
    f.editor->SRE_Track_SzRptLine(border, 2, 2);
    EXPECT_EQ(f.editor->trackingManager(), nullptr) << "a double click fits the line at once";
    EXPECT_NE(CurCmnd, nullptr) << "the fit can be undone";
    // The command refers to this test's document.
    DISP_CurCmnd();
}

}  // namespace
