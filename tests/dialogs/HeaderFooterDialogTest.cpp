// The header and footer dialog on a headless schedule editor: typed cells (blank cells before a
// far row, "=" formulas, blanks trimmed on OK), the part switch and Cancel, the insert and page
// option pop-ups, the text attributes button's state and Copy All / Paste All with its question.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ViewDialogsFixture.h"
#include "core/app/cUApp.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cHeaderFooter.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "viewmodel/print/cHeadFoot.h"

namespace {

using viewdialogs::Narrow;
using viewdialogs::ViewDialogsTest;

// Drives the header and footer dialog with scripted steps, then checks what it leaves in the
// report's cHeadFoot. A test hands its edits to Run as a lambda; Run queues them before calling
// Show, and the queued step works on the open dialog and presses the closing button. The helpers
// act on the dialog's lists and pop-ups from inside that step, so they need an open dialog. Once
// Run has returned, the tests read the report itself and, in some cases, the document's modified
// flag.
class HeaderFooterDialog : public ViewDialogsTest {
protected:
    // The base fixture goes first because the schedule is read right after it. A failed ASSERT
    // here makes gtest skip the test body, so the tests use report without a null check.
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        // The application object names the clipboard kinds; the program's gives 5 this type.
        if (wUApp) wUApp->UApp_Set_ScrapType(cHeaderFooter::kScrapKind, FOUR_CC("HDFT"));
        report = schedule->VPlnSRpt();
        ASSERT_NE(report, nullptr);
        ASSERT_NE(report->SRpt_HeadFoot(), nullptr);
    }
    // Queued steps are dropped before anything is taken down, so none can run against a
    // half-dismantled fixture; the hosts then go in the reverse order of SetUp.
    void TearDown() override {
        mBackend.ClearScript();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }

    static VADIZ::cListView* List(cHeaderFooter& d, ULong id) {
        return dynamic_cast<VADIZ::cListView*>(d.Window()->FindPaneByID(id));
    }
    // Hands over the text as a finished edit of column 1, without opening an editor in the list. A
    // failed ASSERT returns from this helper only, so the calling step goes on.
    static void Type(cHeaderFooter& d, ULong id, Long row, const std::wstring& text) {
        VADIZ::cListView* list = List(d, id);
        ASSERT_NE(list, nullptr) << id;
        VADIZ::cListViewItem item(row, 1, text, 0, VADIZ::cListViewItem::kColumnType);
        d.HandleListViewItemSet(list, id, item);
    }
    static void Click(cHeaderFooter& d, ULong id, Long row) {
        VADIZ::cListView* list = List(d, id);
        ASSERT_NE(list, nullptr) << id;
        VADIZ::cListViewItem item(row, 1, L"", 0, VADIZ::cListViewItem::kColumnType);
        d.HandleListViewItemClick(list, id, item);
    }
    static void Choose(cHeaderFooter& d, ULong id, Long item) {
        auto* popup = dynamic_cast<VADIZ::cPopUpMenu*>(d.Window()->FindPaneByID(id));
        ASSERT_NE(popup, nullptr) << id;
        // The value is set before the event is sent, because the event carries the pop-up's id but
        // no item number. Items count from 1.
        popup->SetControlValue(item);
        popup->HandleEvent(popup, VADIZ::kMsgPopUpMenuClick, id, nullptr);
    }
    // The dialog fills in the item's text as it would for drawing. The list pointer is not checked
    // here, so id has to name one of the dialog's lists.
    static std::string Shown(cHeaderFooter& d, ULong id, Long row) {
        VADIZ::cListViewItem item(row, 1, L"", 0, VADIZ::cListViewItem::kColumnType);
        d.HandleListViewItemGet(List(d, id), id, item);
        return Narrow(item.mText);
    }
    // The cells of a column of the view's header/footer as the list shows them.
    std::vector<std::string> Cells(Int col, HeadFootPos pos) {
        std::vector<std::string> out;
        cHeadFoot* hf = report->SRpt_HeadFoot();
        // Rows count from 1, and a column without cells gives an empty vector. Blank cells come
        // out as "", so comparing whole vectors also catches blanks left at the end.
        for (Long r = 1; r <= hf->HeadFoot_NumCells(col, pos); ++r) {
            cStr text;
            hf->HeadFoot_GetCellDisplayText(r, col, pos, &text);
            out.push_back(Narrow(text));
        }
        return out;
    }

    // Returns true only if the dialog was up when the queued step ran. The step holds references
    // to shown and steps, which stay valid because Show does not return before the dialog has
    // closed.
    bool Run(const std::function<void(cHeaderFooter&)>& steps, ULong button) {
        bool shown = false;
        Then([&, button] {
            cHeaderFooter* d = cHeaderFooter::Shown();
            ASSERT_NE(d, nullptr);
            shown = true;
            steps(*d);
            Press(d->Window(), button);
        });
        cHeaderFooter::Show(*report->SRpt_HeadFoot(), *schedule);
        // Drops a step that never ran; it would otherwise stay queued with references to locals of
        // this call.
        mBackend.ClearScript();
        return shown;
    }

    cVPlnSRpt* report = nullptr;
};

TEST_F(HeaderFooterDialog, TypedCellsBecomeTextsFormulasAndBlanks) {
    ASSERT_TRUE(Run(
        [&](cHeaderFooter& d) {
            // Row 5 of an empty column makes blank cells 1 to 4 before it.
            Type(d, cHeaderFooter::kLeftList, 5, L"Fifth");
            EXPECT_EQ(d.WorkingCopy()->HeadFoot_NumCells(0, kHeadFootHeader), 5);
            // A leading "=" makes the cell a formula. The sign and the blanks after it are not
            // stored: "=  [Page]" is kept as "[Page]" and shown with a single "= " in front.
            Type(d, cHeaderFooter::kCenterList, 1, L"=  [Page]");
            EXPECT_EQ(Shown(d, cHeaderFooter::kCenterList, 1), "= [Page]");
            // A cleared last cell is a blank that OK trims; a blank before a text stays.
            Type(d, cHeaderFooter::kRightList, 1, L"Kept");
            Type(d, cHeaderFooter::kRightList, 2, L"Gone");
            Type(d, cHeaderFooter::kRightList, 2, L"");
            Type(d, cHeaderFooter::kRightList, 3, L"");
        },
        kOk));
    // The four blanks survive OK because a text follows them, while rows 2 and 3 of the right
    // column are trailing blanks and go, leaving just "Kept".
    EXPECT_EQ(Cells(0, kHeadFootHeader), (std::vector<std::string>{"", "", "", "", "Fifth"}));
    EXPECT_EQ(Cells(1, kHeadFootHeader), (std::vector<std::string>{"= [Page]"}));
    EXPECT_EQ(Cells(2, kHeadFootHeader), (std::vector<std::string>{"Kept"}));
    rCellContent c{};
    cStr* text = nullptr;
    // The arguments run row, column, part, whereas Cells takes the column first. Columns are 0
    // left, 1 centre and 2 right.
    ASSERT_TRUE(report->SRpt_HeadFoot()->HeadFoot_GetCell(1, 1, kHeadFootHeader, &c, &text));
    EXPECT_EQ(c.kind, rCellContent::kCalc);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Narrow(*text), "[Page]");
    EXPECT_TRUE(doc->DB_Mod());
}

TEST_F(HeaderFooterDialog, CancelDiscardsTheEditsOfBothParts) {
    ASSERT_TRUE(Run(
        [&](cHeaderFooter& d) {
            Type(d, cHeaderFooter::kLeftList, 1, L"Head");
            Choose(d, cHeaderFooter::kPartPopUp, 2);
            EXPECT_EQ(d.Position(), kHeadFootFooter);
            // Row 1 of the same list is blank here although the header has "Head" there: the lists
            // show the part chosen in the pop-up.
            EXPECT_EQ(Shown(d, cHeaderFooter::kLeftList, 1), "");
            Type(d, cHeaderFooter::kLeftList, 1, L"Foot");
            Choose(d, cHeaderFooter::kPartPopUp, 1);
            // Both parts keep their edits while the dialog is open.
            EXPECT_EQ(Shown(d, cHeaderFooter::kLeftList, 1), "Head");
        },
        kCancel));
    EXPECT_TRUE(report->SRpt_HeadFoot()->HeadFoot_IsEmpty());
    // Neither the typing nor the two part switches may reach the document; edits stay in the
    // working copy until OK.
    EXPECT_FALSE(doc->DB_Mod());
}

TEST_F(HeaderFooterDialog, InsertAndPageOptionActOnTheSelectedCellOnly) {
    ASSERT_TRUE(Run(
        [&](cHeaderFooter& d) {
            ASSERT_GE(d.FunctionNames().size(), 2u);
            // The two lists run in parallel, one text for each name, so an index into one is valid
            // in the other.
            EXPECT_EQ(d.FunctionNames().size(), d.FunctionTexts().size());
            auto* attrs = dynamic_cast<VADIZ::cPushButton*>(
                d.Window()->FindPaneByID(cHeaderFooter::kTextAttributesButton));
            ASSERT_NE(attrs, nullptr);
            EXPECT_FALSE(attrs->IsEnabled());
            // With nothing selected neither pop-up changes a cell.
            Choose(d, cHeaderFooter::kFunctionPopUp, 2);
            Choose(d, cHeaderFooter::kPrintOnPopUp, 3);
            EXPECT_TRUE(d.WorkingCopy()->HeadFoot_IsEmpty());
            Click(d, cHeaderFooter::kRightList, 2);
            EXPECT_EQ(d.GetCurRow(), 2);
            EXPECT_TRUE(attrs->IsEnabled());
            Choose(d, cHeaderFooter::kFunctionPopUp, 2);
            // Pop-up item 2 yields the text at index 0, so item k stands for index k - 2 and the
            // first item inserts no function.
            EXPECT_EQ(Shown(d, cHeaderFooter::kRightList, 2), "= " + Narrow(d.FunctionTexts()[0]));
            Choose(d, cHeaderFooter::kPrintOnPopUp, 4);
        },
        kOk));
    rCellContent c{};
    cStr* text = nullptr;
    // Row 2 of the right column is the clicked cell. It holds both changes: the formula from the
    // function pop-up, and last page only from item 4 of the page option pop-up.
    ASSERT_TRUE(report->SRpt_HeadFoot()->HeadFoot_GetCell(2, 2, kHeadFootHeader, &c, &text));
    EXPECT_EQ(c.kind, rCellContent::kCalc);
    EXPECT_EQ(c.pageOption, rCellContent::kLastPageOnly);
}

TEST_F(HeaderFooterDialog, PasteAllAsksBeforeReplacingCells) {
    // Copied from one run, pasted in the next: onto an empty header it asks nothing.
    ASSERT_TRUE(Run(
        [&](cHeaderFooter& d) {
            Type(d, cHeaderFooter::kCenterList, 1, L"Copied");
            Press(d.Window(), cHeaderFooter::kCopyAllButton);
        },
        kCancel));
    // The first run was cancelled, so "Copied" never reached the report. That it can be pasted
    // here shows that Copy All takes the working copy and that the clipboard outlives the dialog.
    ASSERT_TRUE(Run([&](cHeaderFooter& d) { Press(d.Window(), cHeaderFooter::kPasteAllButton); }, kOk));
    EXPECT_EQ(Cells(1, kHeadFootHeader), (std::vector<std::string>{"Copied"}));
    EXPECT_TRUE(prompts.shown.empty());

    // Onto cells that are there it asks; declining keeps them.
    prompts.boxAnswers = {2};
    ASSERT_TRUE(Run(
        [&](cHeaderFooter& d) {
            Type(d, cHeaderFooter::kCenterList, 1, L"Mine");
            Press(d.Window(), cHeaderFooter::kPasteAllButton);
            EXPECT_EQ(Shown(d, cHeaderFooter::kCenterList, 1), "Mine");
            // Answer 2 declined the first question; 1 accepts the next one.
            prompts.boxAnswers = {1};
            Type(d, cHeaderFooter::kLeftList, 1, L"Also mine");
            Press(d.Window(), cHeaderFooter::kPasteAllButton);
            EXPECT_EQ(Shown(d, cHeaderFooter::kCenterList, 1), "Copied");
            // Pasting replaces the whole header, not just the cells that were copied: the left
            // column had no copied text, so "Also mine" is gone.
            EXPECT_EQ(Shown(d, cHeaderFooter::kLeftList, 1), "");
        },
        kOk));
    // The count covers the whole test: one question for each of the two pastes in the last run,
    // none for the paste onto the empty header.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[0].find("Replace the header and footer"), std::string::npos) << prompts.shown[0];
    EXPECT_EQ(Cells(1, kHeadFootHeader), (std::vector<std::string>{"Copied"}));
}

}  // namespace
