// The schedule-family editor's text-block editor, where items lie on screen, scrolling to an
// item or a moment, and the go-to-bar keys' rounding, on the Gantt fixture's schedule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/geom/Geometry.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "support/GanttFixture.h"
#include "support/RecordingScrollBars.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Calls the schedule editor directly and checks what it reports: the open text editor, the
// rectangles of items, the scroll offsets and the shown period. The fixture builds the document
// first, then the scroll bars, then sets the period if one is given, and lays out the view last.
// Tests that add rows or bars lay out again before they ask for places, because rectangles and
// offsets come from the last layout. Expected places are mostly taken from the editor's own row
// tops and visible area, not from fixed numbers, so they do not depend on font or row height.
struct TextBlocksTest_Fixture : GanttFixture {
    // A periodDays of 0 keeps the period the document came with. A test that needs room to scroll
    // sideways passes a long one.
    explicit TextBlocksTest_Fixture(Long periodDays = 0)
        : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
        editor->SRE_Build_SBars();
        if (periodDays > 0) {
            // Both ends count: for 120 days from day D the finish is D + 119, and the report then
            // has 120 schedule columns.
            rMoment start = report->SRpt_StartMom();
            // The finish is the last unit shown.
            rMoment finish(start.day + periodDays - 1, 0);
            editor->SRE_Set_SRpt_Moms(&start, &finish, true);
        }
        editor->SRE_VDate(false, true);
    }
    // Closes a text editor a test left open. The body runs before the members and the base are
    // destroyed, so the document and the scroll bar host are still there.
    ~TextBlocksTest_Fixture() { editor->Util_Undo_Sel(); }

    Int RowTop(Long line) const {
        Int top = 0, bottom = 0;
        editor->SRE_Line_TBRect(line, &top, &bottom);
        return top;
    }
    // An item may lie in the main section's columns and still be scrolled out of the content area,
    // so only the overlap of the two counts as visible.
    Rect Visible() const {
        Rect r{0, 0, 0, 0};
        SECT_RECT(editor->SRE_ColSectRect(cSRE::kSectMain), editor->SRE_ContRect(), &r);
        return r;
    }
    // A missing scroll bar gives -1, which is why tests first assert that the offset is at least 0
    // before they compare offsets.
    Long HOffset() const { return editor->SRE_hSBar() ? editor->SRE_hSBar()->BSBar_OffsetBits() : -1; }
    Long VOffset() const { return editor->SRE_vSBar() ? editor->SRE_vSBar()->BSBar_OffsetBits() : -1; }
    // Gives an empty string both for an empty editor and for none at all, so a test expecting ""
    // must first make sure that an editor was opened.
    std::string EditorText() const {
        std::string s;
        cStr text;
        if (cTE* te = editor->utilTE()) {
            te->TE_Cpy_String(text);
            text.Str_Get(s);
        }
        return s;
    }

    // Members are constructed before the constructor's body runs, so this host is in place when
    // the scroll bars are built there.
    cRecordingSBarHost controls;
    ABC abc;
};

// The window behind the view: it takes the commands the view passes on.
class TextBlocksTest_Window : public CommandHandler {
public:
    // Only counts, so a test can tell whether the view handled the command itself or passed it on.
    void formatFont(void*) override { ++fontCommands; }
    int fontCommands = 0;
};

// ---- The editor of a text block ----

TEST(TextBlocksTest, SelectingATextBlockOpensItsEditorOnceAtItsPlace) {
    TextBlocksTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityA);
    ASSERT_TRUE(f.editor->VPlnSRE_TE_Select_TxtBlk(line, cSRE::kSectMain, f.abc.textBlock, 0, 4));
    // The selection has type 10 while a text block is being edited; the test of restoring the rows
    // relies on the same number.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 10);
    auto* te = dynamic_cast<cSREItemTE*>(f.editor->utilTE());
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(f.EditorText(), "Note on A") << "the block's text, from the row buffer";
    EXPECT_EQ(te->mLine, line);
    EXPECT_EQ(te->mItemNum, Int(f.abc.textBlock));
    EXPECT_EQ(te->mSection, cSRE::kSectMain);
    Rect placed{0, 0, 0, 0};
    // With NilI as the row's top the view finds the row by itself, so this rectangle does not
    // depend on the line given when the editor was opened.
    ASSERT_TRUE(
        f.editor->VPlnSRE_Get_Item_Rect(kTextBlocksFile, f.abc.textBlock, cSRE::kSectMain, NilI, &placed));
    EXPECT_TRUE(Equal_Rect(te->TE_TERect(), placed));
    // The place is kept relative to the schedule: a distance from the top of the row and a moment
    // for the left edge, not a position in the window.
    EXPECT_EQ(te->mYOffset, placed.top - f.RowTop(line));
    EXPECT_EQ(te->mMoment, f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, placed.left));
    rTxtItem stored;
    ASSERT_TRUE(f.doc->VPlnDB_Get_TxtItem(f.abc.textBlock, &stored));
    // Compares the records byte by byte. The explicit length matters, because a string built from
    // the pointer alone would end at the first zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&te->mItemRecord), sizeof stored),
              std::string(reinterpret_cast<const char*>(&stored), sizeof stored));

    // Already edited: the same editor, not a new one.
    te->retain();
    // The extra reference held here keeps the first editor's memory in use. Otherwise a new editor
    // could be given the same address, and the pointer comparison would pass wrongly.
    EXPECT_TRUE(f.editor->VPlnSRE_TE_Select_TxtBlk(line, cSRE::kSectMain, f.abc.textBlock, 0, 0));
    EXPECT_EQ(f.editor->utilTE(), te);
    te->release();
}

TEST(TextBlocksTest, TheOpenEditorOfAnActiveViewIsActiveAndDrawnOverTheBlock) {
    TextBlocksTest_Fixture f;
    // The view is shown and active before the editor opens, so the check of the selection further
    // down is about an editor opened in an active view.
    f.editor->Util_Show(true);
    ASSERT_TRUE(f.editor->isActive());
    viewstest::Canvas closed(1200, 700, f.report->SRpt_FontMap()), open(1200, 700, f.report->SRpt_FontMap());
    f.editor->SRE_Draw(closed.ctx());
    closed.take();
    closed.save("text-block-closed");
    const Long line = f.LineOf(f.abc.activityA);
    // The end of the range may lie far beyond the text: "Note on A" has 9 characters.
    ASSERT_TRUE(f.editor->VPlnSRE_TE_Select_TxtBlk(line, cSRE::kSectMain, f.abc.textBlock, 0, 32000));
    f.editor->SRE_Draw(open.ctx());
    // The overlays are a separate pass after the view itself, so they land on top of the block.
    // Only this second picture is measured; the closed one is just saved.
    f.editor->drawSelectionOverlays(open.ctx());
    open.take();
    open.save("text-block-editing");
    ASSERT_NE(f.editor->utilTE(), nullptr);
    EXPECT_TRUE(f.editor->utilTE()->TE_SelShown()) << "the selection is activated with the view";
    const Rect r = f.editor->utilTE()->TE_TERect();
    // The block's text is still there while it is edited.
    EXPECT_GT(open.paintedIn(r.left, r.top, r.right, r.bottom), 0);
}

TEST(TextBlocksTest, AGivenTextAndANewBlockAndTheGrowingEditor) {
    TextBlocksTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityB);
    // A Rect is ordered top, left, bottom, right. This one starts 2 below the row's top and 30
    // into the visible part, and is 18 high and 60 wide.
    const Rect r{Int(f.RowTop(line) + 2), Int(f.Visible().left + 30), Int(f.RowTop(line) + 20),
                 Int(f.Visible().left + 90)};
    rTxtItem item{};
    ASSERT_TRUE(f.doc->VPlnDB_Get_TxtItem(f.abc.textBlock, &item));
    const cStr text("typed");
    // The id is 0, so no stored block is named, and the record of an existing one only serves as a
    // model. The given text is used, not "Note on A".
    ASSERT_TRUE(f.editor->VPlnSRE_TE_Select_TxtBlk(r, line, cSRE::kSectMain, 0, 0, 0, &item, &text));
    EXPECT_EQ(f.EditorText(), "typed");
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 10);
    // A new block's editor has no text of its own.
    f.editor->Util_Undo_Sel();
    // Without a given text the editor starts empty, although the record was read from a block that
    // has one: the record does not bring its text along.
    ASSERT_TRUE(f.editor->VPlnSRE_TE_Select_TxtBlk(r, line, cSRE::kSectMain, 0, 0, 0, &item, nullptr));
    EXPECT_EQ(f.EditorText(), "");
    // The argument is the new bottom edge, not a height: with 25 added, the editor grows from 18
    // to 43 high while its other three edges stay.
    f.editor->VPlnSRE_Expand_Item_TERect(Int(r.bottom + 25));
    const Rect grown = f.editor->utilTE()->TE_TERect();
    EXPECT_EQ(grown.top, r.top);
    EXPECT_EQ(grown.left, r.left);
    EXPECT_EQ(grown.right, r.right);
    EXPECT_EQ(grown.bottom, r.bottom + 25);
}

// ---- Where an item is ----

TEST(TextBlocksTest, ItemsAreFoundOnTheirActivitiesLines) {
    TextBlocksTest_Fixture f;
    struct Case {
        const char* what;
        Int kind;
        UInt id;
        Long line;
    } cases[] = {
        {"bar of B", kBarsFile, f.abc.barB, f.LineOf(f.abc.activityB)},
        {"text block on A", kTextBlocksFile, f.abc.textBlock, f.LineOf(f.abc.activityA)},
        {"picture on C", kPicturesFile, f.abc.picture, f.LineOf(f.abc.activityC)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Long line = 0;
        Int top = -1;
        // Bars have a lookup of their own. The general one takes the item's file as well and turns
        // bars down, as checked further below.
        const bool found = c.kind == kBarsFile
                               ? f.editor->VPlnSRE_Get_Bar_LineNum_ActRTop(c.id, &line, &top)
                               : f.editor->VPlnSRE_Get_Item_LineNum_ActRTop(UInt(c.kind), c.id, &line, &top);
        ASSERT_TRUE(found);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(top, f.RowTop(c.line));
        // Asked twice, once with the view finding the row and once with the row's top given; both
        // ways must lead to the same rectangle.
        Rect looked{0, 0, 0, 0}, atTop{0, 0, 0, 0};
        ASSERT_TRUE(f.editor->VPlnSRE_Get_Item_Rect(c.kind, c.id, cSRE::kSectMain, NilI, &looked));
        // Without this, two empty rectangles would pass the comparison that follows.
        EXPECT_FALSE(Empty_Rect(looked));
        ASSERT_TRUE(f.editor->VPlnSRE_Get_Item_Rect(c.kind, c.id, cSRE::kSectMain, f.RowTop(c.line), &atTop));
        EXPECT_TRUE(Equal_Rect(looked, atTop));
    }
    // The text block's rectangle is its drawing record's.
    rGraphTxt t;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphTxt(f.abc.textBlock, cSRE::kSectMain,
                                               f.RowTop(f.LineOf(f.abc.activityA)), false, &t, nullptr));
    Rect r{0, 0, 0, 0};
    f.editor->VPlnSRE_Get_Item_Rect(kTextBlocksFile, f.abc.textBlock, cSRE::kSectMain, NilI, &r);
    EXPECT_TRUE(Equal_Rect(r, t.rect));

    // A bar id is no text block; a kind the view does not know has no place.
    EXPECT_FALSE(f.editor->VPlnSRE_Get_Item_LineNum_ActRTop(kBarsFile, f.abc.barB, nullptr, nullptr));
    for (const Int kind : {0, 4, 7}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // Starts with ones so that the NilI values can only come from the call: a failed lookup
        // overwrites all four edges and does not leave the old rectangle standing.
        Rect none{1, 1, 1, 1};
        EXPECT_FALSE(f.editor->VPlnSRE_Get_Item_Rect(kind, 1, cSRE::kSectMain, NilI, &none));
        EXPECT_FALSE(f.editor->VPlnSRE_Get_Item_Rect(kind, 1, cSRE::kSectMain, 0, &none));
        EXPECT_EQ(none.top, NilI);
        EXPECT_EQ(none.left, NilI);
        EXPECT_EQ(none.bottom, NilI);
        EXPECT_EQ(none.right, NilI);
    }
}

TEST(TextBlocksTest, AnItemInViewStaysAndOneOutOfViewIsCentredByEvenSteps) {
    TextBlocksTest_Fixture f(120);
    const Long h = f.HOffset(), v = f.VOffset();
    ASSERT_GE(h, 0);
    // True means that the item has a place and is shown, not that anything was scrolled.
    EXPECT_TRUE(f.editor->VPlnSRE_Show_Item(kBarsFile, f.abc.barB, cSRE::kSectMain));
    EXPECT_EQ(f.HOffset(), h);
    EXPECT_EQ(f.VOffset(), v);

    const UInt far = f.AddBarToActivity(f.abc.activityC, 70, 72);
    f.editor->SRE_VDate(false, true);
    Rect before{0, 0, 0, 0};
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Item_Rect(kBarsFile, far, cSRE::kSectMain, NilI, &before));
    // Makes sure that the bar really starts out of view; otherwise the scrolling below would prove
    // nothing.
    ASSERT_GE(before.left, f.Visible().right) << "past the visible part";
    EXPECT_TRUE(f.editor->VPlnSRE_Show_Item(kBarsFile, far, cSRE::kSectMain));
    const Long moved = f.HOffset() - h;
    EXPECT_GT(moved, 0);
    EXPECT_EQ(moved % 2, 0);
    EXPECT_EQ(f.VOffset(), v) << "already at its height";
    Rect after{0, 0, 0, 0};
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Item_Rect(kBarsFile, far, cSRE::kSectMain, NilI, &after));
    const Rect visible = f.Visible();
    // The two flags choose the direction that is checked: here across only, and in the test of a
    // low row up and down only.
    EXPECT_TRUE(RECT_IN_RECT(after, visible, true, false));
    const Int leftGap = after.left - visible.left, rightGap = visible.right - after.right;
    // Exact centring cannot be expected. Scrolling by one bit changes the two gaps in opposite
    // directions, so turning an odd shift of 101 into an even 100 leaves them 2 apart, and an odd
    // width can add one more.
    EXPECT_LE(std::abs(leftGap - rightGap), 3) << "centred";
    // Showing it again does not move it.
    EXPECT_TRUE(f.editor->VPlnSRE_Show_Item(kBarsFile, far, cSRE::kSectMain));
    EXPECT_EQ(f.HOffset() - h, moved);
}

TEST(TextBlocksTest, ARowOutOfViewIsScrolledDownToAndAnItemWithoutAPlaceIsNotShown) {
    TextBlocksTest_Fixture f;
    // Enough empty rows to push the last activity below the visible part. Its bar lies early in
    // the period, so only the vertical offset is of interest.
    for (int i = 0; i < 60; ++i) f.AddEmptyActivity();
    const UInt low = f.AddActivityWithBar(2, 4);
    f.editor->SRE_VDate(false, true);
    const Long v = f.VOffset();
    ASSERT_GE(v, 0);
    Rect before{0, 0, 0, 0};
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Item_Rect(kBarsFile, low, cSRE::kSectMain, NilI, &before));
    ASSERT_GE(before.top, f.Visible().bottom);
    EXPECT_TRUE(f.editor->VPlnSRE_Show_Item(kBarsFile, low, cSRE::kSectMain));
    const Long moved = f.VOffset() - v;
    EXPECT_GT(moved, 0);
    EXPECT_EQ(moved % 2, 0);
    Rect after{0, 0, 0, 0};
    ASSERT_TRUE(f.editor->VPlnSRE_Get_Item_Rect(kBarsFile, low, cSRE::kSectMain, NilI, &after));
    EXPECT_TRUE(RECT_IN_RECT(after, f.Visible(), false, true));

    // Two ways of having no place: a kind for which the view finds no rectangle, and a text block
    // id that is not in the document.
    EXPECT_FALSE(f.editor->VPlnSRE_Show_Item(5, 1, cSRE::kSectMain));
    EXPECT_FALSE(f.editor->VPlnSRE_Show_Item(kTextBlocksFile, 999, cSRE::kSectMain));
}

// ---- Moments ----

TEST(TextBlocksTest, RoundingForTheGoToBarKeys) {
    struct Case {
        const char* what;
        Long periodDays;
        Long minutes;
        Long expectDays;  // after the moment's day
        Long expectMinutes;
    } cases[] = {
        {"inside a day: its start", 30, 600, 0, 0},
        {"on a day's start, a long period: the day before", 30, 0, -1, 0},
        {"on a day's start, a period of one day: stays", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextBlocksTest_Fixture f(c.periodDays);
        ASSERT_EQ(f.report->SRpt_NumSchedCols(), c.periodDays);
        // In the long period the moment is put 5 days in, so that the day before is still shown. A
        // period of one day has only its start.
        const Long day = f.report->SRpt_StartMom().day + (c.periodDays > 1 ? 5 : 0);
        rMoment m(day, c.minutes);
        f.editor->VPlnSRE_Round_GoToBar_Key(&m);
        // With D as the first day, 600 minutes into D + 5 becomes the start of D + 5, and the
        // start of D + 5 becomes the start of D + 4. In the period of one day the start of D
        // stays.
        EXPECT_EQ(m, rMoment(day + c.expectDays, c.expectMinutes));
    }
    TextBlocksTest_Fixture f;
    rMoment empty;
    f.editor->VPlnSRE_Round_GoToBar_Key(&empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(TextBlocksTest, AMomentBeforeTheShownPeriodStartsThePeriodThere) {
    TextBlocksTest_Fixture f(120);
    const rMoment start = f.report->SRpt_StartMom();
    const Long units = f.report->SRpt_NumSchedCols();
    rMoment first, last;
    f.editor->VPlnSRE_Get_Viewable_Schedule_Range_Moments(&first, &last);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(first < last);
    const rMoment earlier(start.day - 10, 0);
    // The period moves as a whole: it starts 10 days earlier and keeps its 120 columns, so it also
    // ends 10 days earlier.
    f.editor->VPlnSRE_Show_Moment(earlier);
    EXPECT_EQ(f.report->SRpt_StartMom(), earlier);
    EXPECT_EQ(f.report->SRpt_NumSchedCols(), units) << "the same length";
    f.editor->VPlnSRE_Get_Viewable_Schedule_Range_Moments(&first, &last);
    // Written with the less-than operator alone: "not earlier than first" also accepts a moment
    // that is exactly the first one in view.
    EXPECT_FALSE(earlier < first) << "the moment is in view";

    // A moment the period can scroll to: scrolled there, the period kept.
    const rMoment inside(earlier.day + 20, 0);
    const Long h = f.HOffset();
    f.editor->VPlnSRE_Show_Moment(inside);
    EXPECT_EQ(f.report->SRpt_StartMom(), earlier);
    // The target is day 20 of a period of 120, so moving the scroll bar is enough and the period's
    // start must not change.
    EXPECT_GT(f.HOffset(), h);
    f.editor->VPlnSRE_Get_Viewable_Schedule_Range_Moments(&first, &last);
    EXPECT_FALSE(inside < first);
    EXPECT_TRUE(inside < last);
}

TEST(TextBlocksTest, RestoringTheRowsEndsTheEditOfATextBlock) {
    TextBlocksTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityA);
    ASSERT_TRUE(f.editor->VPlnSRE_TE_Select_TxtBlk(line, cSRE::kSectMain, f.abc.textBlock, 0, 0));
    const int invalidations = f.host.invalidations;
    f.editor->VPlnSRE_Restore_SRE();
    EXPECT_EQ(f.editor->utilTE(), nullptr);
    EXPECT_NE(f.editor->SRE_Sel_Type(), 10);
    // Restoring must ask for a redraw, since the closed editor's picture would otherwise stay on
    // screen.
    EXPECT_GT(f.host.invalidations, invalidations);
    EXPECT_EQ(f.LineOf(f.abc.activityA), line);
}

// Format > Font over several text blocks goes on to the application's text attributes, which
// show what the selection shares; one block opens the item format on its Font tab instead.
TEST(TextBlocksTest, FontOverSeveralBlocksGoesOnToTheApplication) {
    TextBlocksTest_Fixture f;
    const UInt second = f.AddTextBlock(f.abc.activityB, 7, 2, 20, 60, "Second", false);
    TextBlocksTest_Window window;
    f.host.window = &window;
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(1, kTextBlocksFile, f.abc.textBlock));
    f.editor->formatFont(nullptr);
    EXPECT_EQ(window.fontCommands, 0) << "one block: the item format";
    // The selection is not undone in between, so this block joins the first one and two are
    // selected.
    f.editor->SRE_Flag_Item_Sel(kSel_Items, true, true,
                                Item_SelTL(f.LineOf(f.abc.activityB), kTextBlocksFile, second));
    f.editor->formatFont(nullptr);
    EXPECT_EQ(window.fontCommands, 1);
    f.editor->Util_Undo_Sel();
    // The window was declared after the fixture and is destroyed before it. The pointer is cleared
    // so that the fixture's own teardown cannot reach a window that is gone.
    f.host.window = nullptr;
}

}  // namespace
