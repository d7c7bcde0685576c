#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "support/ByteImage.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/StandInVPlnSRpt.h"

namespace {

using ZOV::RetainPointer;

// A stand-in view model with six columns over custom activity fields, action columns, a
// layout table and one live editor.
struct LayoutFixture : VPlnFixture {
    // Fields 911 to 916 are created in the document first, then each gets a column, since a column
    // refers to its field by file and field number. EXPECT is used because the ASSERT macros
    // return from the function and cannot stand in a constructor. The two Take() calls at the end
    // drop the log of this preparation, so that a test finds just the calls it caused itself.
    LayoutFixture() {
        report->VPlnSRpt_Set_LayoutTbl(new cVPlnLayoutTbl);
        report->mActnCol = &actions;
        for (UInt k = 0; k < 6; ++k) {
            const std::string name = "Field " + std::to_string(k + 1);
            const cStr text(name.c_str());
            EXPECT_NE(doc->DB_Add_New_Fld(kActivitiesFile, UInt(911 + k), doc->DB_Alloc_Fld(FldTyp_Txt),
                                          &text, true, false),
                      nullptr);
            cols.push_back(report->SRpt_Add_Dflt_Col(kActivitiesFile, UInt(911 + k), MaxI));
        }
        report->SRpt_Add_SRE(&editor);
        report->Take();
        editor.Take();
    }
    // The editor is a member and dies before the base part of the fixture, so the report must let
    // go of its pointer to it here.
    ~LayoutFixture() { report->SRpt_Remove_SRE(&editor); }

    cVPlnLayoutTbl* table() const { return report->VPlnSRpt_LayoutTbl(); }
    // A layout of the six columns in reverse order.
    cVPlnLayout* Reversed(const char* name, Int pos, Int left, Int right) {
        // The new layout goes to the caller, who either adopts it in a RetainPointer or hands it
        // to a table. The number 0 passed with each column appends it, so the layout lists the
        // sixth column first and the first one last.
        auto* l = new cVPlnLayout;
        const cStr text(name);
        l->VPlnLayout_Set_Name(&text);
        for (auto it = cols.rbegin(); it != cols.rend(); ++it) l->VPlnLayout_Add_ColID(0, *it);
        l->VPlnLayout_Set_SchdlBeforeRptCol(pos);
        l->VPlnLayout_Set_LLck(left);
        l->VPlnLayout_Set_RLck(right);
        return l;
    }
    // Reads the column IDs in display order. Column numbers start at 1, so the loop runs up to and
    // including the count.
    std::vector<UInt> Shown() const {
        std::vector<UInt> out;
        for (Long r = 1; r <= report->SRpt_NumRptColumns(); ++r)
            out.push_back(report->SRpt_ColDisTbl_ColID(r));
        return out;
    }

    // IDs the report gave to the columns, in the order they were added. Tests compare against this
    // vector, mostly from its back, because Reversed() turns the order round.
    std::vector<UInt> cols;
    cStandInActnCol actions{report};
    cRecordingSRE editor;
};

// The timeline position is the number of the column it stands before. With position 3 two columns
// stand before it and four after, so a left lock of 5 shrinks to 2 and a right lock of 9 to 4.
// MaxI with six columns becomes 7, which leaves six columns for the left lock and none for the
// right. Position 0 is kept as 0 and drops the right lock, just as NilI does.
TEST(Layout, ApplyingFitsTheTimelineAndTheLocksToTheColumns) {
    struct Case {
        Int pos, left, right;
        Int wantPos, wantLeft, wantRight;
    } cases[] = {
        {10, 0, 0, 7, 0, 0},       // past the last column: after it
        {3, 5, 0, 3, 2, 0},        // no more locked at the left than stand before the timeline
        {3, 0, 9, 3, 0, 4},        // nor at the right than stand after it
        {MaxI, 9, 9, 7, 6, 0},     //
        {NilI, 9, 2, NilI, 6, 0},  // no timeline: no right locks, at most every column
        {0, 3, 1, 0, 3, 0},        //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << " " << c.left << " " << c.right);
        // A new view for each case, so that locks and position of the case before cannot influence
        // the next.
        LayoutFixture f;
        // This layout goes into no table, so the pointer adopts it and releases it at the end of
        // the case.
        RetainPointer<cVPlnLayout> l =
            RetainPointer<cVPlnLayout>::Adopt(f.Reversed("L", c.pos, c.left, c.right));
        l->VPlnLayout_Apply(f.report, false, false);
        EXPECT_EQ(f.report->SRpt_SchedColPos(), c.wantPos);
        EXPECT_EQ(f.report->SRpt_NumLLckCols(), c.wantLeft);
        EXPECT_EQ(f.report->SRpt_NumRLckCols(), c.wantRight);
        EXPECT_EQ(f.Shown(), std::vector<UInt>(f.cols.rbegin(), f.cols.rend()));
    }
}

// Applies a layout through the table, which also makes it the view's current one, and then follows
// the effects on headings, summary rows, action columns and the editor. The second part applies
// the same layout directly, with its action columns turned off.
TEST(Layout, ApplyingSetsHeadingsRowsActionColumnsAndTheCurrentLayout) {
    LayoutFixture f;
    cTimePeriodSummary* sums = f.report->SRpt_TimePerSum();
    ASSERT_NE(sums, nullptr);
    const UInt r1 = sums->TimePerSum_Add_Dflt_TimePerSumRow(MaxL, 2);
    const UInt r2 = sums->TimePerSum_Add_Dflt_TimePerSumRow(MaxL, 2);
    cVPlnLayout* l = f.Reversed("Mine", 2, 1, 0);
    l->VPlnLayout_Set_HdgFlags(false, true, true, false);
    // The rows are added as r2, then r1, the opposite of their creation, so the order checked
    // below can come from nowhere but the layout.
    l->VPlnLayout_Add_TimePerSumRow(0, r2);
    l->VPlnLayout_Add_TimePerSumRow(0, 777);  // a row the view does not have
    l->VPlnLayout_Add_TimePerSumRow(0, r1);
    for (Int t : {1, 3}) l->VPlnLayout_Set_ActionColFlag(t, true);
    // Other action columns are shown beforehand. They must be gone afterwards, which proves that
    // the layout replaces the set instead of adding to it.
    f.actions.mShown = {15, 14};
    Long id = 0;
    // A first layout takes ID 1, so that the one under test gets ID 2 and a check for the current
    // ID cannot pass by meeting the first slot.
    f.table()->VPlnLayoutTbl_Add_VPlnLayout(f.report->VPlnSRpt_New_Layout(), -1, nullptr);
    f.table()->VPlnLayoutTbl_Add_VPlnLayout(l, -1, &id);
    ASSERT_EQ(id, 2);
    f.table()->VPlnLayoutTbl_Apply_Layout(id, f.report, true, true);

    EXPECT_EQ(f.report->VPlnSRpt_CurLayoutID(), 2);
    // The same pointer comes back: the table holds the layout object it was given, not a copy of
    // it.
    EXPECT_EQ(f.report->CurrentLayout(), l);
    EXPECT_TRUE(f.report->VPlnSRpt_CurLayoutName().Str_EqualStrings(&f.report->VPlnSRpt_CurLayoutName(),
                                                                    &l->VPlnLayout_Name()));
    EXPECT_FALSE(f.report->SRpt_ShowTopHdgs());
    EXPECT_TRUE(f.report->SRpt_ShowBotHdgs());
    EXPECT_TRUE(f.report->SRpt_BotMirrorsTop());
    // Three rows were listed and two are shown: 777 is skipped without an error, and the rows
    // around it keep their order.
    ASSERT_EQ(sums->TimePerSum_Num_DisLines(), 2);
    EXPECT_EQ(sums->TimePerSum_Dis_RowID(1), r2);
    EXPECT_EQ(sums->TimePerSum_Dis_RowID(2), r1);
    // The action column of type t appears here as 10 + t, so types 1 and 3 give 11 and 13, while
    // the earlier 15 and 14 are cleared.
    EXPECT_EQ(f.actions.mShown, (std::vector<Int>{11, 13}));
    // The order matters here: the action columns are cleared before the new ones are added, their
    // widths follow once the set is complete, and the summaries are calculated last.
    EXPECT_EQ(f.report->Take(),
              (std::vector<std::string>{"ActnCol_Clear", "ActnCol_Add(11,1)", "ActnCol_Add(13,3)",
                                        "ActnCol_VDate_ColWth", "calculateSummaryBars(1)",
                                        "calculateColumnSummaries", "calculateGraphSummaries"}));
    const std::vector<std::string> calls = f.editor.Take();
    // Stops the test before front() and back(), which must not be called on an empty vector.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "SRE_Reset_ColOrigin(2)");
    EXPECT_EQ(calls.back(), "invalidate");

    // No action column on: the display table is released.
    for (Int t : {1, 3}) l->VPlnLayout_Set_ActionColFlag(t, false);
    // An inactive editor must receive no calls from the apply that follows, which the empty log at
    // the end confirms.
    f.editor.mActive = false;
    l->VPlnLayout_Apply(f.report, true, false);
    EXPECT_FALSE(f.actions.mHasTable);
    EXPECT_TRUE(f.editor.Take().empty());
}

// Checks equality between a layout and the view in both directions. Position 4 leaves three
// columns on each side of the timeline, so the locks 2 and 1 fit and applying changes none of
// them. With numbers that had to be fitted, the comparison would also depend on that fitting.
TEST(Layout, ALayoutBuiltFromTheViewEqualsIt) {
    LayoutFixture f;
    RetainPointer<cVPlnLayout> applied = RetainPointer<cVPlnLayout>::Adopt(f.Reversed("A", 4, 2, 1));
    for (Int t : {1, 4, 5}) applied->VPlnLayout_Set_ActionColFlag(t, true);
    applied->VPlnLayout_Apply(f.report, false, false);
    EXPECT_TRUE(applied->VPlnLayout_Equal_SRpt(f.report));

    cVPlnLayout built;
    f.actions.mShown.push_back(12);  // type 2 is never recorded
    built.VPlnLayout_Build_Working(f.report);
    EXPECT_EQ(built.VPlnLayout_Get_NumColumns(), 6);
    // The view shows the reversed order, so its first column is the last one the fixture added.
    EXPECT_EQ(built.VPlnLayout_ColID_From_ColNum(1), f.cols.back());
    EXPECT_EQ(built.VPlnLayout_SchdlBeforeRptCol(), 4);
    EXPECT_EQ(built.VPlnLayout_LLck(), 2);
    EXPECT_EQ(built.VPlnLayout_RLck(), 1);
    EXPECT_TRUE(built.VPlnLayout_HdgFlag(cVPlnLayout::kHdgTimePerSum));
    EXPECT_FALSE(built.VPlnLayout_ActionColFlag(2));
    EXPECT_TRUE(built.VPlnLayout_ActionColFlag(4));
    EXPECT_FALSE(built.VPlnLayout_ActionColFlag(3));
    EXPECT_FALSE(built.VPlnLayout_Equal_SRpt(f.report));  // the view shows type 2
    // Without the code 12 the view shows types 1, 4 and 5 again, which is what the built layout
    // recorded.
    f.actions.mShown.pop_back();
    EXPECT_TRUE(built.VPlnLayout_Equal_SRpt(f.report));

    // Each entry changes one property of a copy of the built layout, so an unexpected result
    // points to the property whose comparison failed.
    struct Change {
        const char* name;
        std::function<void(cVPlnLayout&)> apply;
        bool equal;
    } changes[] = {
        {"another timeline position", [](cVPlnLayout& l) { l.VPlnLayout_Set_SchdlBeforeRptCol(9); }, false},
        {"another lock", [](cVPlnLayout& l) { l.VPlnLayout_Set_LLck(1); }, false},
        {"another heading", [](cVPlnLayout& l) { l.VPlnLayout_Set_HdgFlag(cVPlnLayout::kHdgTop, true); },
         false},
        {"another action column", [](cVPlnLayout& l) { l.VPlnLayout_Set_ActionColFlag(3, true); }, false},
        {"one column less", [](cVPlnLayout& l) { l.VPlnLayout_GetDel_ColID(6); }, false},
        {"another summary row", [](cVPlnLayout& l) { l.VPlnLayout_Add_TimePerSumRow(0, 3); }, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each change keeps the changes from adding up and leaves the built
        // layout intact for the last check.
        RetainPointer<cVPlnLayout> copy = RetainPointer<cVPlnLayout>::Adopt(built.VPlnLayout_Duplicate());
        c.apply(*copy);
        EXPECT_EQ(copy->VPlnLayout_Equal_SRpt(f.report), c.equal);
    }
    // Both timelines beyond the last column.
    f.report->VPlnSRpt_Set_ColLocks(7, 2, 1);
    // With six columns, 7 is the place after the last one, and MaxI is fitted to the same place.
    // The two numbers differ but describe one arrangement, so they must count as equal.
    RetainPointer<cVPlnLayout> far = RetainPointer<cVPlnLayout>::Adopt(built.VPlnLayout_Duplicate());
    far->VPlnLayout_Set_SchdlBeforeRptCol(MaxI);
    EXPECT_TRUE(far->VPlnLayout_Equal_SRpt(f.report));
}

// An adjusted column number counts the timeline as a line of its own. For columns 5, 6, 7 and a
// timeline at 2 the lines are 5, timeline, 6, 7: numbers 1, 3 and 4 give columns, while 2 and the
// number 5 past the end both give NilUI.
TEST(Layout, ColumnsByNumberCountTheTimeline) {
    cVPlnLayout l;
    for (UInt id : {5, 6, 7}) l.VPlnLayout_Add_ColID(0, id);
    l.VPlnLayout_Set_SchdlBeforeRptCol(2);
    EXPECT_EQ(l.VPlnLayout_Get_NumDisLines(), 4);
    struct Case {
        Long n;
        UInt id;
    } cases[] = {{1, 5}, {2, NilUI}, {3, 6}, {4, 7}, {5, NilUI}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(l.VPlnLayout_ColID_From_AdjColNum(c.n), c.id);
    }
    l.VPlnLayout_Add_ColID_AdjColNum(2, 9);  // the timeline itself: nothing
    EXPECT_EQ(l.VPlnLayout_Get_NumColumns(), 3);
    // Adjusted number 3 is plain column 2, because the timeline before it takes one number. The
    // columns become 5, 9, 6, 7.
    l.VPlnLayout_Add_ColID_AdjColNum(3, 9);
    EXPECT_EQ(l.VPlnLayout_ColID_From_ColNum(2), 9);
    // Adjusted 4 is plain column 3, which holds 6. Its ID is returned and the column removed,
    // leaving 5, 9, 7.
    EXPECT_EQ(l.VPlnLayout_GetDel_ColID_AdjColNum(4), 6);
    EXPECT_EQ(l.VPlnLayout_ColID_From_ColNum(4), NilUI);
    // Plain numbers start at 1. A number past the end gives NilUI, as just seen with 4, but 0
    // throws.
    EXPECT_THROW(l.VPlnLayout_ColID_From_ColNum(0), VADIZ::cZOVException);
    l.VPlnLayout_Set_SchdlBeforeRptCol(MaxI);
    EXPECT_EQ(l.VPlnLayout_ColID_From_AdjColNum(4), NilUI);
    EXPECT_EQ(l.VPlnLayout_ColID_From_AdjColNum(3), 7);
    // Without a timeline the lines are just the columns.
    l.VPlnLayout_Set_SchdlBeforeRptCol(NilI);
    EXPECT_EQ(l.VPlnLayout_Get_NumDisLines(), 3);
}

// The layout has columns 1 to 6 with 1 and 2 locked at the left, 6 locked at the right and the
// timeline before column 4. Deleting 1 takes one from the left lock and moves the timeline from 4
// to 3. Deleting 6 takes one from the right lock and leaves the timeline. Column 4 stands just
// after the timeline and in no lock, so its loss changes neither. An ID the layout lacks changes
// nothing.
TEST(Layout, ADeletedColumnLeavesTheLocksAndTheTimeline) {
    struct Case {
        const char* name;
        UInt id;
        Int left, right, pos;
    } cases[] = {
        {"a locked-left column", 1, 1, 1, 3},
        {"a locked-right column", 6, 2, 0, 4},
        {"a column between", 4, 2, 1, 4},
        {"a column it lacks", 9, 2, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cVPlnLayout l;
        for (UInt id = 1; id <= 6; ++id) l.VPlnLayout_Add_ColID(0, id);
        l.VPlnLayout_Set_LLck(2);
        l.VPlnLayout_Set_RLck(1);
        l.VPlnLayout_Set_SchdlBeforeRptCol(4);
        l.VPlnLayout_VDate_For_Deleted_Column(c.id);
        EXPECT_EQ(l.VPlnLayout_LLck(), c.left);
        EXPECT_EQ(l.VPlnLayout_RLck(), c.right);
        EXPECT_EQ(l.VPlnLayout_SchdlBeforeRptCol(), c.pos);
        EXPECT_EQ(l.VPlnLayout_Get_NumColumns(), c.id <= 6 ? 5 : 6);
    }
}

TEST(Layout, FlagsAndTheDefaultLayout) {
    cVPlnLayout l;
    // The fourth flag is passed as false here and is still expected to read back as true below.
    // The other three come back as they were passed.
    l.VPlnLayout_Set_HdgFlags(true, false, true, false);
    // Each variable starts with the opposite of the value expected, so a getter that left one
    // untouched would fail the check.
    bool a = false, b = true, c = false, d = false;
    l.VPlnLayout_Get_HdgFlags(&a, &b, &c, &d);
    EXPECT_TRUE(a && !b && c && d);
    EXPECT_TRUE(l.VPlnLayout_HdgFlag(cVPlnLayout::kHdgTimePerSum));
    // Runs on a layout that already has flags set, and must overwrite them: the first two headings
    // on, the other two off, no timeline and no summary rows.
    l.VPlnLayout_Build_Dflt();
    EXPECT_EQ(l.VPlnLayout_SchdlBeforeRptCol(), NilI);
    EXPECT_TRUE(l.VPlnLayout_HdgFlag(0) && l.VPlnLayout_HdgFlag(1));
    EXPECT_FALSE(l.VPlnLayout_HdgFlag(2) || l.VPlnLayout_HdgFlag(3));
    for (Int t = 1; t <= 5; ++t) EXPECT_EQ(l.VPlnLayout_ActionColFlag(t), t != 2) << t;
    EXPECT_EQ(l.VPlnLayout_RowID_From_RowNum(1), NilUI);

    cRsrcLayout r;
    // For a resource layout the default also has a data line table, which exists but is empty.
    r.VPlnLayout_Build_Dflt();
    EXPECT_EQ(r.RsrcLayout_DataViewTbl()->mNumLines, 0);
}

// ---- The table ----

TEST(LayoutTable, SlotsAreReusedAndTheMenuOrderKept) {
    // Covers which ID a new layout gets and where it lands in the menu. IDs are slot numbers
    // starting at 1. Position -1 appends to the menu order, while 0 puts the layout first.
    cVPlnLayoutTbl t;
    Long id = 0;
    std::vector<cVPlnLayout*> made;
    for (int k = 0; k < 3; ++k) {
        made.push_back(new cVPlnLayout);
        t.VPlnLayoutTbl_Add_VPlnLayout(made.back(), -1, &id);
        EXPECT_EQ(id, k + 1);
    }
    // Deleting empties the slot and takes the ID out of the menu order, but the other layouts keep
    // their IDs. The next layout added therefore gets 2 again, and since it is added at 0 the menu
    // order becomes 2, 1, 3.
    t.VPlnLayoutTbl_Delete_VPlnLayout(2);
    EXPECT_EQ(t.VPlnLayoutTbl_VPlnLayout(2), nullptr);
    EXPECT_EQ(t.VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_Num_From_LayoutID(2), NilI);
    t.VPlnLayoutTbl_Add_VPlnLayout(new cVPlnLayout, 0, &id);
    EXPECT_EQ(id, 2);
    cVPlnLayoutDisTbl* order = t.VPlnLayoutTbl_DisTbl();
    EXPECT_EQ(order->VPlnLayoutDisTbl_LayoutID_From_Num(1), 2);
    EXPECT_EQ(order->VPlnLayoutDisTbl_LayoutID_From_Num(3), 3);
    EXPECT_EQ(order->VPlnLayoutDisTbl_LayoutID_From_Num(4), NilL);
    EXPECT_EQ(order->VPlnLayoutDisTbl_Layout_From_Num(2), made[0]);
    EXPECT_EQ(order->VPlnLayoutDisTbl_Layout_From_Num(9), nullptr);
    // A null layout is not stored: the ID is set to 0 and the menu order keeps its three entries.
    t.VPlnLayoutTbl_Add_VPlnLayout(nullptr, 0, &id);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(t.VPlnLayoutTbl_DisTbl()->mNumLines, 3);
}

// Switching to another layout first saves the view's present arrangement in the layout that is
// being left. Two layouts share the name Twin with positions 3 and 5; the earlier one is taken,
// which the position 3 confirms.
TEST(LayoutTable, ApplyingByNameKeepsTheArrangementInTheCurrentLayout) {
    LayoutFixture f;
    Long first = 0, second = 0, third = 0;
    f.table()->VPlnLayoutTbl_Add_VPlnLayout(f.Reversed("Work", 2, 0, 0), -1, &first);
    f.table()->VPlnLayoutTbl_Add_VPlnLayout(f.Reversed("Twin", 3, 1, 0), -1, &second);
    f.table()->VPlnLayoutTbl_Add_VPlnLayout(f.Reversed("Twin", 5, 1, 0), -1, &third);
    f.table()->VPlnLayoutTbl_VPlnLayout(first)->VPlnLayout_Set_BuiltIn(true);
    f.table()->VPlnLayoutTbl_VPlnLayout(first)->VPlnLayout_Set_SepAfter(true);
    f.table()->VPlnLayoutTbl_Apply_Layout(first, f.report, false, false);
    // Raises the left lock from 0 to 1 in the view alone. The layout Work still holds 0 until the
    // switch below writes the change into it.
    f.report->VPlnSRpt_Set_ColLocks(2, 1, 0);  // an edit of the arrangement

    const cStr twin("Twin"), none("None");
    ASSERT_TRUE(f.report->VPlnSRpt_Apply_ColLayout_Name(&twin, false, false));
    EXPECT_EQ(f.report->VPlnSRpt_CurLayoutID(), second);
    EXPECT_EQ(f.report->SRpt_SchedColPos(), 3);
    const cVPlnLayout* kept = f.table()->VPlnLayoutTbl_VPlnLayout(first);
    const cStr work("Work");
    // The saved arrangement replaces the lock but not the name or the separator flag. The built-in
    // flag is cleared, since the layout now holds an edited arrangement.
    EXPECT_TRUE(kept->VPlnLayout_Equal_Name(&work));
    EXPECT_EQ(kept->VPlnLayout_LLck(), 1);
    EXPECT_FALSE(kept->VPlnLayout_BuiltIn());
    EXPECT_TRUE(kept->VPlnLayout_SepAfter());
    // An unknown name returns false and leaves the current layout as it was.
    EXPECT_FALSE(f.report->VPlnSRpt_Apply_ColLayout_Name(&none, false, false));
    EXPECT_EQ(f.table()->VPlnLayoutTbl_Get_Current_LayoutID(f.report), second);
}

// Table with a free slot, a resource layout and its menu order.
TEST(LayoutTable, TheStoredTableReadsBack) {
    LayoutFixture f;
    cRsrcLayoutTbl t;
    // The builder puts the layout into the slot named by its second argument and returns it as a
    // base pointer. The table keeps it, so the test must not release it.
    cVPlnLayout* a = RsrcLayoutTbl_Build_Layout(&t, 1, nullptr, 3, 1, 0, {4, 5, 6});
    auto* r = static_cast<cRsrcLayout*>(a);
    for (Long v : {2, 3}) r->RsrcLayout_Add_DataView(v);
    r->RsrcLayout_Set_ShowAlloc(false);
    const cStr name(u"Ressourcen");
    r->VPlnLayout_Set_Name(&name);
    RsrcLayoutTbl_Build_Layout(&t, 2, &name, NilI, 0, 0, {7});
    RsrcLayoutTbl_Build_Layout(&t, 3, &name, MaxI, 0, 0, {8});
    // Frees the slot between two used ones. The stored form has to record the gap, because layout
    // 3 would otherwise come back with ID 2.
    t.VPlnLayoutTbl_Delete_VPlnLayout(2);

    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(t.VPlnLayoutTbl_ApndTo_RWBf(s.get()), 0);
    // The bytes written are read through a second stream, so reading starts at their beginning and
    // shares no state with the writer.
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(s.get()), false));
    cRsrcLayoutTbl back;
    ASSERT_EQ(back.VPlnLayoutTbl_GetFrom_RWBf(in.get()), 0);
    EXPECT_EQ(back.VPlnLayoutTbl_VPlnLayout(2), nullptr);
    // The dynamic cast checks that the resource table makes resource layouts when it reads, not
    // plain ones.
    auto* r1 = dynamic_cast<cRsrcLayout*>(back.VPlnLayoutTbl_VPlnLayout(1));
    ASSERT_NE(r1, nullptr);
    EXPECT_TRUE(r1->VPlnLayout_Equal_Name(&name));
    EXPECT_EQ(r1->VPlnLayout_SchdlBeforeRptCol(), 3);
    EXPECT_EQ(r1->VPlnLayout_LLck(), 1);
    EXPECT_EQ(r1->VPlnLayout_Get_NumColumns(), 3);
    EXPECT_EQ(r1->VPlnLayout_ColID_From_ColNum(3), 6);
    EXPECT_TRUE(r1->VPlnLayout_HdgFlag(cVPlnLayout::kHdgTimePerSum));
    EXPECT_FALSE(r1->VPlnLayout_HdgFlag(cVPlnLayout::kHdgThird));
    for (Int type = 1; type <= 5; ++type) EXPECT_EQ(r1->VPlnLayout_ActionColFlag(type), type != 2) << type;
    EXPECT_TRUE(r1->RsrcLayout_Showing_RsrcDataID(3));
    EXPECT_FALSE(r1->RsrcLayout_Showing_RsrcDataID(1));
    EXPECT_TRUE(r1->RsrcLayout_ShowBars());
    EXPECT_FALSE(r1->RsrcLayout_ShowAlloc());
    ASSERT_NE(back.VPlnLayoutTbl_VPlnLayout(3), nullptr);
    // MaxI is stored as it is. It is not turned into 2, the place after this layout's single
    // column, because the fitting belongs to applying.
    EXPECT_EQ(back.VPlnLayoutTbl_VPlnLayout(3)->VPlnLayout_SchdlBeforeRptCol(), MaxI);
    cVPlnLayoutDisTbl* order = back.VPlnLayoutTbl_DisTbl();
    // The deleted layout is missing from the menu order too, which leaves 1 and 3.
    ASSERT_EQ(order->mNumLines, 2);
    EXPECT_EQ(order->VPlnLayoutDisTbl_LayoutID_From_Num(1), 1);
    EXPECT_EQ(order->VPlnLayoutDisTbl_LayoutID_From_Num(2), 3);
}

// A big-endian version-4 layout: its action column of type 2 is turned off.
TEST(LayoutTable, AVersionFourLayoutOfTheOtherByteOrderLosesActionTypeTwo) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    // The marker comes first, and the last number is the count of slots. Each slot then starts
    // with a number that is 0 when it is free and 1 when a layout follows.
    img.i32(MaxL).i16(2).i32(2);
    img.i32(0);  // slot 1 free
    img.i32(1).header(cVPlnLayout::kObjectType).i16(4);
    StoredStr(img, u"Old");
    img.i16(3).i16(1).i16(0).u8(1).u8(1).u8(0);
    // Flags are read from the highest bit down. 0xC0 turns on the first two headings, and 0xF0 the
    // action types 1 to 4. Type 2 is on in these bytes and is turned off in reading, so 1, 3 and 4
    // remain.
    img.u8(0xC0).u8(0).u8(0xF0).u8(0);
    // Two columns, 300 and 301, then one summary row, 4. Each list is preceded by its count in
    // four bytes.
    img.i32(2).i16(300).i16(301).i32(1).i16(4);
    // The menu order lists 2, 1 and 7. Slot 1 is free and slot 7 does not exist, so just the entry
    // for 2 is kept.
    img.i16(1).i32(3).i32(2).i32(1).i32(7);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    cVPlnLayoutTbl t;
    ASSERT_EQ(t.VPlnLayoutTbl_GetFrom_RWBf(s.get()), 0);
    cVPlnLayout* l = t.VPlnLayoutTbl_VPlnLayout(2);
    ASSERT_NE(l, nullptr);
    const cStr old("Old");
    EXPECT_TRUE(l->VPlnLayout_Equal_Name(&old));
    EXPECT_TRUE(l->VPlnLayout_BuiltIn());
    EXPECT_EQ(l->VPlnLayout_SchdlBeforeRptCol(), 3);
    EXPECT_EQ(l->VPlnLayout_ColID_From_ColNum(2), 301);
    EXPECT_EQ(l->VPlnLayout_RowID_From_RowNum(1), 4);
    EXPECT_TRUE(l->VPlnLayout_HdgFlag(0) && l->VPlnLayout_HdgFlag(1));
    for (Int type = 1; type <= 5; ++type)
        EXPECT_EQ(l->VPlnLayout_ActionColFlag(type), type <= 4 && type != 2) << type;
    // Only entries that name a layout read stay in the menu order.
    ASSERT_EQ(t.VPlnLayoutTbl_DisTbl()->mNumLines, 1);
    EXPECT_EQ(t.VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_LayoutID_From_Num(1), 2);
}

TEST(LayoutTable, AResourceLayoutOfTheOtherByteOrderReadsItsDataLines) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.i32(MaxL).i16(2).i32(1);
    img.i32(1).header(cVPlnLayout::kObjectType).i16(5);
    StoredStr(img, u"People");
    img.i16(MaxI).i16(1).i16(0).u8(0).u8(1).u8(1);
    // 0xD0 has the first, second and fourth bit set for the headings. 0xB8 is 1011 1000 in binary,
    // so action types 1, 3, 4 and 5 are on and type 2 is already off in the bytes.
    img.u8(0xD0).u8(0).u8(0xB8).u8(0);
    img.i32(1).i16(12).i32(0);
    // The data lines follow the part shared with plain layouts: a count of 2, the IDs 3 and 70000,
    // then the bars flag off and the allocation flag on. 70000 does not fit in 16 bits, so it
    // comes back right just when the IDs are read as four bytes in the correct order.
    img.i16(1).i32(2).i32(3).i32(70000).u8(0).u8(1);
    img.i16(1).i32(1).i32(1);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    cRsrcLayoutTbl t;
    ASSERT_EQ(t.VPlnLayoutTbl_GetFrom_RWBf(s.get()), 0);
    auto* l = dynamic_cast<cRsrcLayout*>(t.VPlnLayoutTbl_VPlnLayout(1));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->VPlnLayout_SchdlBeforeRptCol(), MaxI);
    EXPECT_EQ(l->VPlnLayout_ColID_From_ColNum(1), 12);
    EXPECT_TRUE(l->VPlnLayout_SepAfter());
    EXPECT_TRUE(l->VPlnLayout_HdgFlag(cVPlnLayout::kHdgTimePerSum));
    for (Int type = 1; type <= 5; ++type) EXPECT_EQ(l->VPlnLayout_ActionColFlag(type), type != 2) << type;
    EXPECT_TRUE(l->RsrcLayout_Showing_RsrcDataID(70000));
    EXPECT_TRUE(l->RsrcLayout_Showing_RsrcDataID(3));
    EXPECT_FALSE(l->RsrcLayout_ShowBars());
    EXPECT_TRUE(l->RsrcLayout_ShowAlloc());
}

// Counts that the bytes left cannot hold are damage, refused before anything is made.
TEST(LayoutTable, CountsTheStreamCannotHoldAreRefused) {
    struct Case {
        const char* name;
        std::function<void(ImageBytes&)> build;
    } cases[] = {
        {"slots", [](ImageBytes& i) { i.i32(MaxL).i16(2).i32(0x10000000); }},
        {"menu entries", [](ImageBytes& i) { i.i32(MaxL).i16(2).i32(0).i16(1).i32(5000); }},
        {"columns of a layout",
         [](ImageBytes& i) {
             // One used slot with a nameless layout, so that reading gets as far as the column
             // count.
             i.i32(MaxL).i16(2).i32(1).i32(1).header(cVPlnLayout::kObjectType).i16(5);
             StoredStr(i, u"");
             // The zeros fill the three short numbers, the three byte flags and the four flag
             // bytes in front of the column count. That count then claims 0x7FFF0000 columns while
             // 12 bytes are left.
             i.zeros(6 + 3 + 4).i32(0x7FFF0000).zeros(12);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(false);
        c.build(img);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
        cVPlnLayoutTbl t;
        // The error must be the one for a bad count, and slot 1 must stay empty even in the last
        // case, where the layout was already partly read.
        EXPECT_EQ(t.VPlnLayoutTbl_GetFrom_RWBf(s.get()), RWBf_Err_BadCount);
        EXPECT_EQ(t.VPlnLayoutTbl_VPlnLayout(1), nullptr);
    }
    // A stream that ends before the marker holds no table.
    auto empty = RetainPointer<cExpRWBf>::Adopt(StreamOver({}, false));
    cVPlnLayoutTbl t;
    // An empty stream is no error: the result is 0, as for a table that was read.
    EXPECT_EQ(t.VPlnLayoutTbl_GetFrom_RWBf(empty.get()), 0);
}

TEST(LayoutTable, TheBuiltInBuilders) {
    cVPlnLayoutTbl t;
    const cStr name("Standard");
    Long id = 0;
    // All eight bits of 0xFF ask for an action column, and type 2 is still off afterwards while
    // type 8 is on. The ID is written through the pointer.
    cVPlnLayout* l = VPlnLayoutTbl_Build_Layout(&t, &id, &name, MaxI, 2, 0, true, 0xC0, 0xFF, {1, 2, 3}, {1});
    EXPECT_EQ(id, 1);
    EXPECT_EQ(t.VPlnLayoutTbl_VPlnLayout(1), l);
    EXPECT_TRUE(l->VPlnLayout_BuiltIn());
    EXPECT_FALSE(l->VPlnLayout_ActionColFlag(2));
    EXPECT_TRUE(l->VPlnLayout_ActionColFlag(8));
    EXPECT_EQ(l->VPlnLayout_Get_NumColumns(), 3);
    EXPECT_EQ(l->VPlnLayout_Get_NumDisRows(), 1);
    RetainPointer<cVPlnLayout> copy = RetainPointer<cVPlnLayout>::Adopt(l->VPlnLayout_Duplicate());
    ASSERT_NE(copy.get(), nullptr);
    // A copy has the same name and columns but is not built in, even when its source is.
    EXPECT_FALSE(copy->VPlnLayout_BuiltIn());
    EXPECT_TRUE(copy->VPlnLayout_Equal_Name(&name));
    EXPECT_EQ(copy->VPlnLayout_ColID_From_ColNum(3), 3);
    // Without a table the layout is made all the same, but the ID becomes 0 and nobody else holds
    // the object, so the caller has to adopt it.
    RetainPointer<cVPlnLayout> loose = RetainPointer<cVPlnLayout>::Adopt(
        VPlnLayoutTbl_Build_Layout(nullptr, &id, &name, 1, 0, 0, false, 0, 0, {}, {}));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(t.VPlnLayoutTbl_DisTbl()->mNumLines, 1);
}

// ---- The resource layout ----

struct RsrcModel : cStandInVPlnSRpt, IRsrcLayoutModel {
    // The model owns the data line table and releases it in its destructor. Tests read the table
    // after a layout has filled it.
    RsrcModel() { mLines = new cVLT(4); }
    ~RsrcModel() override { DISP_Obj(mLines); }
    cVLT* RsrcSRpt_DataLineDisTbl() override { return mLines; }
    void RsrcSRpt_Hide_DataLine_SBars() override { Log("Hide_DataLine_SBars"); }
    bool RsrcSRpt_ShowBars() const override { return mBars; }
    void RsrcSRpt_Set_ShowBars(bool on) override { mBars = on; }
    bool RsrcSRpt_ShowAlloc() const override { return mAlloc; }
    void RsrcSRpt_Set_ShowAlloc(bool on) override { mAlloc = on; }
    void RsrcSRpt_VDate_RsrcDataLine(bool redraw) override {
        Log(redraw ? "VDate_DataLine(1)" : "VDate_DataLine(0)");
    }
    cVLT* mLines;
    bool mBars = true, mAlloc = true;
};

// Follows data lines and show flags from a resource layout into the view and back into a layout
// built from the view.
TEST(RsrcLayout, SetsTheDataLinesAndShowFlags) {
    auto doc = NewScheduleDocument();
    auto* model = new RsrcModel;
    const cStr vm("Resources");
    cRpt::initializeNewReport(model, &vm, doc.get(), 7);
    cRsrcLayout l;
    // The IDs are added as 3, then 1. Reading 3 from the first line below shows that the order is
    // kept and not sorted.
    for (Long v : {3, 1}) l.RsrcLayout_Add_DataView(v);
    l.RsrcLayout_Set_ShowBars(false);
    l.VPlnLayout_Apply(model, false, false);
    std::vector<std::string> calls = model->Take();
    // Guards the two indexed reads that follow.
    ASSERT_GE(calls.size(), 2u);
    // The scroll bars of the data lines are hidden before the lines change, and the update with
    // redraw comes after.
    EXPECT_EQ(calls[0], "Hide_DataLine_SBars");
    EXPECT_EQ(calls[1], "VDate_DataLine(1)");
    ASSERT_EQ(model->mLines->mNumLines, 2);
    Long first = 0;
    model->mLines->Get_LData(1, &first);
    EXPECT_EQ(first, 3);
    EXPECT_FALSE(model->mBars);
    EXPECT_TRUE(l.VPlnLayout_Equal_SRpt(model));

    cRsrcLayout built;
    built.VPlnLayout_Build_Working(model);
    EXPECT_TRUE(built.RsrcLayout_Showing_RsrcDataID(1));
    EXPECT_FALSE(built.RsrcLayout_ShowBars());
    // Changes one flag in the view behind the layout's back, which must be enough to make the two
    // unequal.
    model->mAlloc = false;
    EXPECT_FALSE(built.VPlnLayout_Equal_SRpt(model));

    // No data lines before or after: the rows keep their heights.
    cRsrcLayout none;
    model->mLines->Set_NumLines(0);
    none.VPlnLayout_Apply(model, false, false);
    calls = model->Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "VDate_DataLine(1)"), 0);
    // The model is a raw pointer and is released by hand, while the document it was initialized
    // with is still alive.
    DISP_Obj(model);
}

}  // namespace
