// The layout list and editor run headless on a new document's views: the lock rules around the
// timeline for every hide, insert, move and lock-box click, the refusals, the summary-graph and
// resource-row pages, and what the list's buttons and OK leave in the layout table and the
// document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "dialogs/view/cLayoutEdit.h"
#include "dialogs/view/cLayoutSetup.h"
#include "ui/control/cEditText.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

using Tab = cLayoutEdit::cColumnsTab;

// The dialogs block inside Show, so a test queues its steps with Then beforehand and the steps run
// while the window is up. Results are copied into locals of the test and mostly checked after Show
// returns, which gives 1 after OK and 2 after Cancel.
class LayoutEditTest : public viewdialogs::ViewDialogsTest {
protected:
    // The editor can be open on top of the list, so it is asked for first. Without either window
    // the result is null.
    static VADIZ::cDialogWindow* Front() {
        if (cLayoutEdit::Shown()) return cLayoutEdit::Shown()->Window();
        return cLayoutSetup::Shown() ? cLayoutSetup::Shown()->Window() : nullptr;
    }
    // Which window gets the click is decided when the step runs, not when it is queued. The ids
    // from kNew to kDelete belong to the list's button panel, unless the editor is open; other ids
    // go to a button of the front window.
    void Click(ULong id) {
        Then([id] {
            if (id >= VADIZ::cCommonSetupHelper::kNew && id <= VADIZ::cCommonSetupHelper::kDelete &&
                !cLayoutEdit::Shown())
                PressPanel(cLayoutSetup::Shown()->PanelHelper(), id);
            else
                Press(Front(), id);
        });
    }
    void SelectListRow(Long row) {
        Then([row] { SelectRow(cLayoutSetup::Shown()->PanelHelper()->mListView, row); });
    }
    cVPlnSRpt* Report() const { return schedule->VPlnSRpt(); }
    cVPlnLayoutTbl* Table() const { return Report()->VPlnSRpt_LayoutTbl(); }
    // The names come in the order of the display table, whose numbers start at 1, so the result
    // also shows where a new layout was put.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        const cVPlnLayoutDisTbl* order = Table()->VPlnLayoutTbl_DisTbl();
        for (Long n = 1; n <= order->mNumLines; ++n)
            out.push_back(viewdialogs::Narrow(order->VPlnLayoutDisTbl_Layout_From_Num(n)->VPlnLayout_Name()));
        return out;
    }
    // The first count column ids of the view that show a field.
    std::vector<UInt> Columns(Long count) const {
        // Columns with neither a file nor a field are skipped. The result is shorter than count
        // when the view has too few, so a test that needs an exact number must check the size.
        std::vector<UInt> ids;
        for (Long c = 1; c <= Report()->SRpt_ColTbl()->mNumLines && Long(ids.size()) < count; ++c) {
            UInt file = 0, field = 0;
            Report()->SRpt_ColID_FileID_FldID(UInt(c), &file, &field);
            if (file || field) ids.push_back(UInt(c));
        }
        return ids;
    }
    // A layout of the columns with the timeline at t (NilI none) and the locks.
    ZOV::RetainPointer<cVPlnLayout> MakeLayout(const std::vector<UInt>& columns, Int t, Int l, Int r,
                                               const char* name = "Edited") {
        // The position t counts display lines, not columns: nine columns with t = 5 make ten
        // lines, four columns before the timeline and five after it. The two lock counts are lines
        // from the left end and from the right end.
        auto layout = ZOV::RetainPointer<cVPlnLayout>::Adopt(Report()->VPlnSRpt_New_Layout());
        layout->VPlnLayout_Build_Dflt();
        for (UInt id : columns) layout->VPlnLayout_Add_ColID(0, id);
        layout->VPlnLayout_Set_SchdlBeforeRptCol(t);
        layout->VPlnLayout_Set_LLck(l);
        layout->VPlnLayout_Set_RLck(r);
        const cStr n(name);
        layout->VPlnLayout_Set_Name(&n);
        return layout;
    }
    // Goes by column number, so the timeline, which takes a display line but is not a column, is
    // not in the result.
    static std::vector<UInt> ColumnsOf(const cVPlnLayout& layout) {
        std::vector<UInt> out;
        for (Long n = 1; n <= layout.VPlnLayout_Get_NumColumns(); ++n)
            out.push_back(layout.VPlnLayout_ColID_From_ColNum(n));
        return out;
    }
    // Looks in the window in front at the time of the call, so it belongs inside a queued step. A
    // pane of another type gives null.
    static VADIZ::cListView* List(ULong id) {
        return dynamic_cast<VADIZ::cListView*>(Front()->FindPaneByID(id));
    }
};

// With N = 10 lines, the timeline at 5 and two lines locked at each side, every way a line comes,
// goes or moves, and every lock-box click, leaves the locks the rules give.
TEST_F(LayoutEditTest, TheLocksFollowTheLinesAroundTheTimeline) {
    // Ten ids are fetched: nine go into the layout and the tenth stays out, so that the insert
    // cases have a known column to bring in.
    const std::vector<UInt> nine = Columns(10);
    ASSERT_GE(nine.size(), 10u);
    const std::vector<UInt> shown(nine.begin(), nine.begin() + 9);
    const UInt spare = nine[9];
    enum Act { kHide, kInsertAfter, kMove, kLock };
    struct Case {
        const char* what;
        Act act;
        Long a, b;
        Int t, l, r;
    } cases[] = {
        {"hiding line 1", kHide, 1, 0, 4, 1, 2},
        {"hiding line 10", kHide, 10, 0, 5, 2, 1},
        {"hiding the timeline", kHide, 5, 0, NilI, 2, 0},
        {"inserting at 2", kInsertAfter, 1, 0, 6, 3, 2},
        {"inserting at 11", kInsertAfter, 10, 0, 5, 2, 3},
        {"inserting with nothing selected: before the timeline", kInsertAfter, 0, 0, 6, 2, 2},
        {"moving the timeline into the left zone", kMove, 5, 2, 2, 1, 2},
        {"moving the timeline into the right zone", kMove, 5, 9, 9, 2, 1},
        {"moving a locked line past the timeline", kMove, 1, 7, 4, 1, 2},
        {"moving a free line into the right zone", kMove, 6, 10, 5, 2, 3},
        {"locking a free line after the timeline", kLock, 7, 0, 5, 2, 4},
        {"locking a free line before it", kLock, 3, 0, 5, 3, 2},
        {"freeing a line of the left zone", kLock, 2, 0, 5, 1, 2},
        {"freeing a line of the right zone", kLock, 9, 0, 5, 2, 1},
        {"the timeline's box does nothing", kLock, 5, 0, 5, 2, 2},
    };
    auto layout = MakeLayout(shown, 5, 2, 2);
    struct Seen {
        Int t, l, r;
        Long lines;
    };
    std::vector<Seen> seen;
    Then([&] {
        Tab& tab = *cLayoutEdit::Shown()->ColumnsTab();
        VADIZ::cListView* lines = List(Tab::kLayoutList);
        // The cases share one open editor. It works on the layout object handed to Show, not on a
        // copy, so the test can reset that object between cases and read the outcome from it.
        for (const Case& c : cases) {
            // Back to the starting layout.
            while (layout->VPlnLayout_Get_NumColumns() > 0) layout->VPlnLayout_GetDel_ColID(1);
            for (UInt id : shown) layout->VPlnLayout_Add_ColID(0, id);
            // The timeline and the locks are set again after the columns are back, because their
            // values refer to lines that must exist.
            layout->VPlnLayout_Set_SchdlBeforeRptCol(5);
            layout->VPlnLayout_Set_LLck(2);
            layout->VPlnLayout_Set_RLck(2);
            // The layout was changed without the tab's knowledge, so its lists have to be rebuilt
            // before the next action uses them.
            tab.Rebuild();
            switch (c.act) {
            case kHide:
                tab.HideLine(c.a);
                break;
            case kInsertAfter: {
                // The list gets its row count from the reset layout first, so that the row to
                // select exists. Row 0 leaves nothing selected.
                lines->SetNumberRows(layout->VPlnLayout_Get_NumDisLines(), false);
                SelectRow(lines, c.a);
                const auto& available = tab.Available();
                // The spare column is looked up by id because its place among the available
                // columns is not fixed. The vector counts from 0 and InsertEntry from 1, hence the
                // + 1.
                const auto at = std::find(available.begin(), available.end(), ULong(spare));
                ASSERT_NE(at, available.end());
                tab.InsertEntry(Long(at - available.begin()) + 1);
                break;
            }
            case kMove:
                tab.MoveLine(c.a, c.b);
                break;
            case kLock:
                Tab::ClickLock(*layout, c.a);
                break;
            }
            seen.push_back({layout->VPlnLayout_SchdlBeforeRptCol(), layout->VPlnLayout_LLck(),
                            layout->VPlnLayout_RLck(), layout->VPlnLayout_Get_NumDisLines()});
        }
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cLayoutEdit::Show(Report(), layout.get(), 1), 2);
    // Stops the test if a failed lookup ended the step early; the loop below pairs results and
    // cases by index.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(seen[i].t, cases[i].t);
        EXPECT_EQ(seen[i].l, cases[i].l);
        EXPECT_EQ(seen[i].r, cases[i].r);
    }
}

// The lock column shows the rule: mixed for the timeline, on inside the zones, off between.
TEST_F(LayoutEditTest, TheLockColumnAndTheTimelineStoredAsLast) {
    auto layout = MakeLayout(Columns(5), 3, 1, 1);
    auto last = MakeLayout(Columns(3), MaxI, 0, 0);
    std::vector<Long> boxes;
    Int lastTimeline = 0;
    std::vector<std::string> lastLines;
    Then([&] {
        auto* tab = cLayoutEdit::Shown()->ColumnsTab();
        VADIZ::cListView* lines = List(Tab::kLayoutList);
        for (Long r = 1; r <= lines->GetRowCount(); ++r) {
            VADIZ::cListViewItem item(r, 2, L"", 0, VADIZ::cListViewItem::kColumnType);
            // The handler is called directly with an item for column 2 and fills in its value, so
            // the check does not depend on drawing.
            tab->HandleListViewItemGet(lines, Tab::kLayoutList, item);
            boxes.push_back(item.mValue);
        }
        Press(Front(), kCancel);
    });
    cLayoutEdit::Show(Report(), layout.get(), 1);
    EXPECT_EQ(boxes, (std::vector<Long>{2, 8, 4, 8, 8, 2}));
    Then([&] {
        // Read while the editor is open, since opening is what turns the stored MaxI into a real
        // line number.
        lastTimeline = last->VPlnLayout_SchdlBeforeRptCol();
        lastLines = Rows(List(Tab::kLayoutList), cLayoutEdit::Shown()->ColumnsTab(), Tab::kLayoutList);
        Press(Front(), kCancel);
    });
    cLayoutEdit::Show(Report(), last.get(), 1);
    EXPECT_EQ(lastTimeline, 4) << "a timeline stored after the last column opens as the last line";
    ASSERT_EQ(lastLines.size(), 4u);
    EXPECT_EQ(lastLines.back(), "(Timeline)");
}

// Insert and Hide on many selected rows at once leave the layout as the rows one at a time from
// the last up would, with the line before the timeline selected and with nothing selected.
TEST_F(LayoutEditTest, ManyRowsAtOnceActAsOneAtATimeFromTheLast) {
    // Holds what both ways of working must agree on. The number of available entries is included
    // so that a column lost from or left in the other list also shows.
    struct State {
        std::vector<UInt> columns;
        Int t = 0, l = 0, r = 0;
        size_t available = 0;
        bool operator==(const State&) const = default;
    };
    auto stateOf = [](const Tab& tab) {
        return State{ColumnsOf(*tab.Layout()), tab.Layout()->VPlnLayout_SchdlBeforeRptCol(),
                     tab.Layout()->VPlnLayout_LLck(), tab.Layout()->VPlnLayout_RLck(),
                     tab.Available().size()};
    };
    for (Long selectedLine : {0, 2}) {
        SCOPED_TRACE(selectedLine);
        State together, single, hiddenTogether, hiddenSingle;
        // Both passes start from a new layout of the same columns and a new editor, so a
        // difference can come only from the way the rows are handled.
        for (bool atOnce : {true, false}) {
            auto layout = MakeLayout(Columns(4), 3, 1, 1);
            Then([&] {
                Tab& tab = *cLayoutEdit::Shown()->ColumnsTab();
                VADIZ::cListView* available = List(Tab::kColumnsList);
                VADIZ::cListView* lines = List(Tab::kLayoutList);
                SelectRow(lines, selectedLine);
                // Six rows at most keep the test short, and at least three make it a real
                // selection of many rows.
                const Long rows = std::min<Long>(available->GetRowCount(), 6);
                ASSERT_GE(rows, 3);
                if (atOnce) {
                    // The wanted selection, rows 1 to rows, is made by selecting everything and
                    // taking the rows below it out again.
                    available->SelectAll(1);
                    for (Long row = available->GetRowCount(); row > rows; --row)
                        available->SetItemSelection(row, 1, false, false);
                    tab.Insert();
                } else {
                    // Goes from the last row up because an inserted entry leaves the available
                    // list and the ones after it move up. Taking row 1 first would turn the old
                    // row 2 into row 1, and the next call would hit the wrong column.
                    for (Long row = rows; row >= 1; --row) tab.InsertEntry(row);
                }
                (atOnce ? together : single) = stateOf(tab);
                // Lines 2 to 5 out, with the same lists.
                if (atOnce) {
                    lines->SelectAll(1);
                    for (Long line = lines->GetRowCount(); line >= 1; --line)
                        if (line < 2 || line > 5) lines->SetItemSelection(line, 1, false, false);
                    tab.Hide();
                } else {
                    for (Long line = 5; line >= 2; --line) tab.HideLine(line);
                }
                (atOnce ? hiddenTogether : hiddenSingle) = stateOf(tab);
                Press(Front(), kCancel);
            });
            cLayoutEdit::Show(Report(), layout.get(), 1);
        }
        EXPECT_EQ(together.columns, single.columns);
        EXPECT_TRUE(together == single) << "t " << together.t << "/" << single.t << " l " << together.l << "/"
                                        << single.l << " r " << together.r << "/" << single.r;
        // Two passes that both did nothing would compare equal, so the insert must also have gone
        // beyond the four starting columns.
        EXPECT_GT(together.columns.size(), 4u);
        EXPECT_EQ(hiddenTogether.columns, hiddenSingle.columns);
        EXPECT_TRUE(hiddenTogether == hiddenSingle);
    }
}

// OK refuses an empty name, another layout's name and a layout with nothing in it, staying
// open; a name differing only in case is another name.
TEST_F(LayoutEditTest, TheEditorRefusesBadLayouts) {
    const std::string taken = Names().at(0);
    // Turns the case of each letter. A name without letters would come out unchanged, which the
    // ASSERT rules out, as it would then be the taken name again.
    std::string otherCase = taken;
    for (char& c : otherCase) c = char(std::islower(c) ? std::toupper(c) : std::tolower(c));
    ASSERT_NE(otherCase, taken);
    auto layout = MakeLayout(Columns(2), NilI, 0, 0, "Mine");
    std::vector<bool> open;
    // Setting the text is followed by a direct call of the edit handler, so that the tab takes the
    // new name over as it does after typing.
    auto type = [](const std::string& text) {
        VADIZ::cPane* name = Front()->FindPaneByID(Tab::kNameEdit);
        name->SetDescriptor(viewdialogs::Wide(text));
        cLayoutEdit::Shown()->ColumnsTab()->HandleEditTextModified(dynamic_cast<VADIZ::cEditText*>(name),
                                                                   Tab::kNameEdit);
    };
    // One opening sees four presses of OK. The first three are refused for the empty name, the
    // taken name and the empty layout, and the window must still be there after each. The fourth
    // succeeds and ends Show with 1.
    Then([&] {
        type("");
        Press(Front(), kOk);
        open.push_back(cLayoutEdit::Shown() != nullptr);
        type(taken);
        Press(Front(), kOk);
        open.push_back(cLayoutEdit::Shown() != nullptr);
        // The name in the other case is set together with an empty layout. The third prompt is
        // about columns and not about the name, which shows that the name was accepted.
        type(otherCase);
        cLayoutEdit::Shown()->ColumnsTab()->HideAll();
        Press(Front(), kOk);
        open.push_back(cLayoutEdit::Shown() != nullptr);
        SelectRow(List(Tab::kColumnsList), 1);
        cLayoutEdit::Shown()->ColumnsTab()->Insert();
        Press(Front(), kOk);
    });
    EXPECT_EQ(cLayoutEdit::Show(Report(), layout.get(), 1), 1);
    EXPECT_EQ(open, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_NE(prompts.shown[0].find("give the layout a name"), std::string::npos) << prompts.shown[0];
    EXPECT_NE(prompts.shown[1].find("already has this name"), std::string::npos) << prompts.shown[1];
    EXPECT_NE(prompts.shown[2].find("at least one column"), std::string::npos) << prompts.shown[2];
    EXPECT_EQ(viewdialogs::Narrow(layout->VPlnLayout_Name()), otherCase);
    // The first available entry after HideAll is the timeline, so the accepted layout has one line
    // and no columns. A timeline alone is enough for OK.
    EXPECT_EQ(layout->VPlnLayout_Get_NumDisLines(), 1) << "the timeline entry sorts first";
    EXPECT_EQ(layout->VPlnLayout_SchdlBeforeRptCol(), 1);
}

// The summary page offers the view model's rows the layout does not show, highest id first; a
// schedule layout opens it whatever view is in front.
TEST_F(LayoutEditTest, TheSummaryPageOffersTheRowsTheLayoutDoesNotShow) {
    // Another view is brought up first, so that the page shown must follow from the report passed
    // to Show.
    ASSERT_NE(ResourceEditor(), nullptr);
    cTimePeriodSummary* sums = Report()->SRpt_TimePerSum();
    ASSERT_NE(sums, nullptr);
    // The view's own rows are cleared so that the four added ones get the ids 1 to 4, on which the
    // expected lists rest.
    sums->TimePerSum_Clear_DisIDs();
    sums->TimePerSum_Clear_All();
    for (int i = 0; i < 4; ++i)
        sums->TimePerSum_Add_Row(0, NilL, sums->TimePerSum_Build_Dflt_TimePerSumRow(2));
    auto layout = MakeLayout(Columns(2), 1, 0, 0);
    // Position 0 adds at the end, so the layout shows row 2 and then row 4, leaving 3 and 1 to be
    // offered.
    layout->VPlnLayout_Add_TimePerSumRow(0, 2);
    layout->VPlnLayout_Add_TimePerSumRow(0, 4);
    std::vector<ULong> offered, afterInsert;
    std::vector<ULong> shownAfterInsert;
    bool summaryPage = false;
    Then([&] {
        auto* tab = cLayoutEdit::Shown()->SecondTab();
        summaryPage = dynamic_cast<cLayoutEdit::cSummaryGraphsTab*>(tab) != nullptr;
        offered = tab->Available();
        // Row 2 of the offered {3, 1} is id 1. Inserting it leaves {3} on offer and puts 1 before
        // the shown 2 and 4.
        SelectRow(List(cLayoutEdit::cSumGraphs_SubRowsTab::kAvailableList), 2);
        tab->Insert();
        afterInsert = tab->Available();
        shownAfterInsert = tab->Shown();
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cLayoutEdit::Show(Report(), layout.get(), 2), 2);
    EXPECT_TRUE(summaryPage);
    EXPECT_EQ(offered, (std::vector<ULong>{3, 1}));
    EXPECT_EQ(afterInsert, std::vector<ULong>{3});
    EXPECT_EQ(shownAfterInsert, (std::vector<ULong>{1, 2, 4})) << "an inserted row goes first";
}

// A resource layout showing its three data lines offers none; Hide All offers them in order.
TEST_F(LayoutEditTest, TheResourcePageOffersTheDataLinesNotShown) {
    ASSERT_NE(resourceReport, nullptr);
    auto layout = ZOV::RetainPointer<cVPlnLayout>::Adopt(resourceReport->VPlnSRpt_New_Layout());
    layout->VPlnLayout_Build_Dflt();
    auto* rsrc = dynamic_cast<cRsrcLayout*>(layout.get());
    ASSERT_NE(rsrc, nullptr);
    // Empties the lines the default layout came with, so that it shows just the three added below,
    // in the order 3, 1, 2.
    rsrc->RsrcLayout_DataViewTbl()->Set_NumLines(0);
    for (Long id : {3, 1, 2}) rsrc->RsrcLayout_Add_DataView(id);
    std::vector<ULong> before, after;
    // Both start as true, so the checks for false fail if the step never reads the buttons.
    bool insertEnabled = true, newVisible = true;
    Then([&] {
        auto* tab = cLayoutEdit::Shown()->SecondTab();
        before = tab->Available();
        insertEnabled = Front()->FindPaneByID(cLayoutEdit::cSumGraphs_SubRowsTab::kInsertButton)->IsEnabled();
        newVisible =
            Front()->FindPaneByID(cLayoutEdit::cSumGraphs_SubRowsTab::kNewSummaryButton)->IsVisible();
        tab->HideAll();
        after = tab->Available();
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cLayoutEdit::Show(resourceReport, layout.get(), 2), 2);
    EXPECT_TRUE(before.empty());
    EXPECT_FALSE(insertEnabled);
    EXPECT_FALSE(newVisible);
    // The lines were shown as 3, 1, 2 but are offered by rising id, so the order does not come
    // from the layout.
    EXPECT_EQ(after, (std::vector<ULong>{1, 2, 3}));
}

// Deleting a summary row asks first; the last row is kept with its alert; a row the view does
// not show leaves the row table and every layout too.
TEST_F(LayoutEditTest, DeletingSummaryRowsKeepsOneAndReachesEveryLayout) {
    // The view's rows are replaced by two, with the ids 1 and 2. Row 2 goes into a second layout
    // as well, to see whether deleting it in the editor reaches a layout that is not being edited.
    cTimePeriodSummary* sums = Report()->SRpt_TimePerSum();
    sums->TimePerSum_Clear_DisIDs();
    sums->TimePerSum_Clear_All();
    sums->TimePerSum_Add_Row(0, NilL, sums->TimePerSum_Build_Dflt_TimePerSumRow(2));
    sums->TimePerSum_Add_Row(0, NilL, sums->TimePerSum_Build_Dflt_TimePerSumRow(2));
    auto other = MakeLayout(Columns(1), 1, 0, 0, "Other");
    other->VPlnLayout_Add_TimePerSumRow(0, 2);
    Long otherId = 0;
    // After release() the smart pointer no longer holds the layout, so it is not dropped at the
    // end of the test while the table uses it. The table reports the id it gave through otherId,
    // which the check at the end needs.
    cVPlnLayout* stored = other.release();
    Table()->VPlnLayoutTbl_Add_VPlnLayout(stored, -1, &otherId);
    auto layout = MakeLayout(Columns(1), 1, 0, 0);
    layout->VPlnLayout_Add_TimePerSumRow(0, 2);
    layout->VPlnLayout_Add_TimePerSumRow(0, 1);
    // One answer for each question: true cancels the first deletion, false lets the second go
    // through. The third attempt gets an alert instead of a question and uses no answer.
    prompts.cancelAnswers = {true, false};
    Then([&] {
        auto* tab = cLayoutEdit::Shown()->SecondTab();
        VADIZ::cListView* rows = List(cLayoutEdit::cSumGraphs_SubRowsTab::kLayoutList);
        SelectRow(rows, 1);
        tab->HandlePushButtonClick(nullptr,
                                   cLayoutEdit::cSumGraphs_SubRowsTab::kDeleteSummaryButton);  // cancelled
        EXPECT_EQ(tab->Shown(), (std::vector<ULong>{2, 1}));
        // The row is selected again before each click, so the next click does not rely on the
        // selection the last one left. After the deletion, row 1 of the list is the row with id 1.
        SelectRow(rows, 1);
        tab->HandlePushButtonClick(nullptr, cLayoutEdit::cSumGraphs_SubRowsTab::kDeleteSummaryButton);
        EXPECT_EQ(tab->Shown(), std::vector<ULong>{1});
        SelectRow(rows, 1);
        tab->HandlePushButtonClick(nullptr,
                                   cLayoutEdit::cSumGraphs_SubRowsTab::kDeleteSummaryButton);  // the last row
        EXPECT_EQ(tab->Shown(), std::vector<ULong>{1});
        Press(Front(), kCancel);
    });
    // The flag is cleared after the preparation, which may have set it, so DB_Mod at the end
    // speaks for the deletion. It must be set although the editor is closed with Cancel.
    doc->DB_Flag_Mod(false, nullptr);
    cLayoutEdit::Show(Report(), layout.get(), 2);
    // Cancel does not bring a deleted row back. The remaining row keeps its id, so row 1 is still
    // found under 1.
    EXPECT_EQ(sums->TimePerSum_Row(2), nullptr) << "the row undisplayed in the view is gone";
    EXPECT_NE(sums->TimePerSum_Row(1), nullptr);
    EXPECT_EQ(Table()->VPlnLayoutTbl_VPlnLayout(otherId)->VPlnLayout_Search_RowID(2), 0);
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"cancel 801/116", "cancel 801/116", "ok 801/95"}));
    EXPECT_TRUE(doc->DB_Mod());
}

// A row dragged with the mouse from one list to the other goes over as Insert or Hide takes it:
// an available column into the layout, a layout line out to the available columns; a drop back
// on the list the row came from moves nothing between them.
TEST_F(LayoutEditTest, RowsDraggedBetweenTheListsGoInAndOut) {
    // A target row of 0 means the space below the last line. The two flags say what the drop
    // should do; with both false the row must stay where it was.
    struct Case {
        const char* what;
        ULong from, to;
        Long row, targetRow;
        bool inserted, hidden;
    } cases[] = {
        {"available row 2 onto layout line 1", Tab::kColumnsList, Tab::kLayoutList, 2, 1, true, false},
        {"available row 1 below the layout's lines", Tab::kColumnsList, Tab::kLayoutList, 1, 0, true, false},
        {"layout line 1 onto the available list", Tab::kLayoutList, Tab::kColumnsList, 1, 3, false, true},
        {"available row 2 within its own list", Tab::kColumnsList, Tab::kColumnsList, 2, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto layout = MakeLayout(Columns(3), 4, 0, 0);
        UInt dragged = 0;
        std::vector<UInt> columns;
        std::vector<Long> available;
        bool stillOffered = false;
        Then([&] {
            Tab& tab = *cLayoutEdit::Shown()->ColumnsTab();
            SelectRow(List(c.from), c.row);
            // The id is noted before the drag, as the row numbers change with the drop. A row of
            // the available list is an index from 1 into the ids; a layout line has to be
            // converted to its column id.
            dragged = c.from == Tab::kColumnsList ? tab.Available()[size_t(c.row - 1)]
                                                  : tab.Layout()->VPlnLayout_ColID_From_AdjColNum(Int(c.row));
            // The outcome is read in the callback, which runs once the drop is done, and the
            // callback also closes the editor.
            DragRowTo(Front(), c.from, c.row, c.to, c.targetRow, [&] {
                Tab& after = *cLayoutEdit::Shown()->ColumnsTab();
                columns = ColumnsOf(*after.Layout());
                stillOffered = std::count(after.Available().begin(), after.Available().end(), dragged) > 0;
                Press(Front(), kCancel);
            });
        });
        cLayoutEdit::Show(Report(), layout.get(), 1);
        // Zero is the starting value, so this catches a step that never noted a column.
        ASSERT_NE(dragged, 0u);
        const bool inLayout = std::count(columns.begin(), columns.end(), dragged) > 0;
        // The column should be in the layout if it was inserted, or if it came from there and was
        // not hidden. The next check wants it offered exactly when it is not shown, so a column is
        // in one of the two lists and not in both. The column counts for the four cases are 4, 4,
        // 2 and 3.
        EXPECT_EQ(inLayout, c.inserted || (!c.hidden && c.from == Tab::kLayoutList));
        EXPECT_EQ(stillOffered, !inLayout);
        EXPECT_EQ(columns.size(), 3u + (c.inserted ? 1 : 0) - (c.hidden ? 1 : 0));
    }
}

// New twice names the layouts in turn; the only layout is not deleted; deleting the current one
// applies the first; every change marks the document modified even when the list is cancelled;
// the list's OK applies the selected layout.
TEST_F(LayoutEditTest, TheListsButtonsChangeTheTableAndTheDocument) {
    const std::vector<std::string> before = Names();
    ASSERT_GE(before.size(), 2u);
    // New opens the editor from the list, so the click is followed by a step for the editor, which
    // adds a column because OK refuses an empty layout. The whole sequence, with the final Cancel,
    // is queued before the list is shown.
    for (int i = 0; i < 2; ++i) {
        Click(VADIZ::cCommonSetupHelper::kNew);
        Then([] {
            SelectRow(List(Tab::kColumnsList), 2);
            cLayoutEdit::Shown()->ColumnsTab()->Insert();
            Press(Front(), kOk);
        });
    }
    Click(kCancel);
    cLayoutSetup::Show(schedule);
    // A new layout goes in at the top, so the second one made stands before the first.
    std::vector<std::string> expected = {"New Layout 2", "New Layout 1"};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(Names(), expected);
    EXPECT_TRUE(doc->DB_Mod()) << "closing the window must ask to save";

    // The list's OK applies the selected layout.
    SelectListRow(2);
    Click(kOk);
    cLayoutSetup::Show(schedule);
    // The current layout is known by id and the list by position, so the id is converted before it
    // is compared with the selected row.
    const Long applied = Report()->VPlnSRpt_CurLayoutID();
    EXPECT_EQ(Table()->VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_Num_From_LayoutID(applied), 2);

    // Deleting the current layout applies the first.
    doc->DB_Flag_Mod(false, nullptr);
    // Row 2 is the layout applied just before, "New Layout 1", so this deletes the current one.
    // The first in the list, "New Layout 2", has to take over.
    SelectListRow(2);
    Click(VADIZ::cCommonSetupHelper::kDelete);
    Click(kCancel);
    cLayoutSetup::Show(schedule);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Report()->VPlnSRpt_CurLayoutID(),
              Table()->VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_LayoutID_From_Num(1));
    EXPECT_TRUE(doc->DB_Mod());

    // The only layout stays.
    cVPlnLayoutDisTbl* order = Table()->VPlnLayoutTbl_DisTbl();
    // Number 2 is deleted until one layout is left. The order table shrinks with each deletion, so
    // the same number serves throughout, and the current layout at number 1 is not touched.
    while (order->mNumLines > 1)
        Table()->VPlnLayoutTbl_Delete_VPlnLayout(order->VPlnLayoutDisTbl_LayoutID_From_Num(2));
    // Earlier prompts are dropped so that the indexes below count from this deletion. The refusal
    // is the second of its two prompts.
    prompts.shown.clear();
    SelectListRow(1);
    Click(VADIZ::cCommonSetupHelper::kDelete);
    Click(kCancel);
    cLayoutSetup::Show(schedule);
    EXPECT_EQ(order->mNumLines, 1);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[1].find("only layout cannot be deleted"), std::string::npos) << prompts.shown[1];
}

// Editing the current layout in place: Cancel leaves it; OK stores the edited copy in its place
// and applies it, and the stored layout reads back equal.
TEST_F(LayoutEditTest, EditingTheCurrentLayoutStoresAndAppliesTheCopy) {
    cVPlnLayoutDisTbl* order = Table()->VPlnLayoutTbl_DisTbl();
    const Long current = Report()->VPlnSRpt_CurLayoutID();
    // The place in the list is noted besides the id, because it is the place that the edited
    // layout is later checked against.
    const Int position = order->VPlnLayoutDisTbl_Num_From_LayoutID(current);
    ASSERT_NE(position, NilI);
    cVPlnLayout* stored = Table()->VPlnLayoutTbl_VPlnLayout(current);
    Then([] { Press(Front(), kCancel); });
    EXPECT_EQ(cLayoutEdit::ShowForEdit(schedule, 1), 2);
    // The same pointer means that Cancel did not put a copy in place of the stored layout.
    EXPECT_EQ(Table()->VPlnLayoutTbl_VPlnLayout(current), stored);

    std::vector<UInt> columns;
    // No lock count is negative, so -1 cannot match by chance if the step did not run.
    Int left = -1, right = -1;
    Then([&] {
        Tab& tab = *cLayoutEdit::Shown()->ColumnsTab();
        SelectRow(List(Tab::kLayoutList), 1);
        tab.Hide();
        const Long line = tab.Layout()->VPlnLayout_SchdlBeforeRptCol() == 1 ? 2 : 1;
        const bool locked = Tab::IsLocked(*tab.Layout(), line);
        Tab::ClickLock(*tab.Layout(), line);
        EXPECT_NE(Tab::IsLocked(*tab.Layout(), line), locked) << "the lock box turns the line's lock";
        // The locks and columns are taken just before OK, as the tab is gone once Show returns.
        left = tab.Layout()->VPlnLayout_LLck();
        right = tab.Layout()->VPlnLayout_RLck();
        columns = ColumnsOf(*tab.Layout());
        Press(Front(), kOk);
    });
    EXPECT_EQ(cLayoutEdit::ShowForEdit(schedule, 1), 1);
    // The current id is read again rather than reused, since the test does not assume that the
    // stored copy keeps the old one.
    const Long now = Report()->VPlnSRpt_CurLayoutID();
    cVPlnLayout* edited = Table()->VPlnLayoutTbl_VPlnLayout(now);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(order->VPlnLayoutDisTbl_Num_From_LayoutID(now), position);
    EXPECT_EQ(ColumnsOf(*edited), columns);
    EXPECT_EQ(edited->VPlnLayout_LLck(), left);
    EXPECT_EQ(edited->VPlnLayout_RLck(), right);
    EXPECT_TRUE(doc->DB_Mod());
    // A duplicate of the stored layout must carry the columns, timeline, locks and name, so a
    // value dropped in copying shows up here.
    auto back = ZOV::RetainPointer<cVPlnLayout>::Adopt(edited->VPlnLayout_Duplicate());
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(ColumnsOf(*back), columns);
    EXPECT_EQ(back->VPlnLayout_SchdlBeforeRptCol(), edited->VPlnLayout_SchdlBeforeRptCol());
    EXPECT_EQ(back->VPlnLayout_LLck(), left);
    EXPECT_EQ(back->VPlnLayout_RLck(), right);
    EXPECT_TRUE(back->VPlnLayout_Equal_Name(&edited->VPlnLayout_Name()));
}

}  // namespace
