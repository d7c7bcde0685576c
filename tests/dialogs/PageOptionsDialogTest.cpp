// The page options dialog on a headless schedule editor: the margin check against the paper,
// the layouts it shows and makes current, the blank-line numbers kept in order, pages across,
// the border controls and Cancel.
#include <gtest/gtest.h>

#include <functional>

#include "ViewDialogsFixture.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cPageOptions.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrintObj.h"

namespace {

using VADIZ::cDialogWindow;
using viewdialogs::ViewDialogsTest;

// The tests edit the report's option sets through the dialog's own panes, then read the report
// back. Each set starts from the same margins, so a changed number can be traced to the test's own
// step.
class PageOptionsDialog : public ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        INIT_PrMgr();
        // The printer is closed before the port is swapped, and closed again in TearDown before
        // the old port returns.
        wPrMgr->PrMgr_Close_Printer();
        oldPort = PrintPortHost_Get();
        PrintPortHost_Set(&port);
        report = schedule->VPlnSRpt();
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr));
        // Margins are kept in hundredths of an inch: 50 appears in the dialog as 0.5.
        for (Int k = 0; k < kNumPrintPreviewKinds; ++k)
            report->SRpt_PageOptions(k).mMargins = Rect{50, 50, 50, 50};
    }
    void TearDown() override {
        mBackend.ClearScript();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
        if (wPrMgr) {
            wPrMgr->PrMgr_Close_Printer();
            wPrMgr->PrMgr_Set_CurError(0);
        }
        // The port is a member of this fixture, so the host must stop pointing at it before the
        // fixture is destroyed.
        PrintPortHost_Set(oldPort);
    }

    template <class T>
    static T* Pane(cPageOptions& d, ULong id) {
        // Null when the id is unknown or the pane is of another type; the setters below assert on
        // it.
        return dynamic_cast<T*>(d.Window()->FindPaneByID(id));
    }
    static void SetNumber(cPageOptions& d, ULong id, Double v) {
        auto* box = Pane<VADIZ::cSpinBox>(d, id);
        ASSERT_NE(box, nullptr) << id;
        // The value goes in first and the message follows, since the message carries no data and a
        // handler can get the new number only from the box.
        box->SetFloat(v);
        box->HandleEvent(box, VADIZ::kMsgSpinBoxModified, id, nullptr);
    }
    static void Tick(cPageOptions& d, ULong id, bool on) {
        auto* box = Pane<VADIZ::cCheckBox>(d, id);
        ASSERT_NE(box, nullptr) << id;
        // 2 is the ticked value and 8 the unticked one.
        box->SetControlValue(on ? 2 : 8);
        box->HandleEvent(box, VADIZ::kMsgCheckBoxClick, id, nullptr);
    }
    // Menu items count from 1 while the option sets count from 0, so item 2 selects set 1.
    static void Layout(cPageOptions& d, Long item) {
        auto* popup = Pane<VADIZ::cPopUpMenu>(d, cPageOptions::kLayoutPopUp);
        ASSERT_NE(popup, nullptr);
        popup->SetControlValue(item);
        popup->HandleEvent(popup, VADIZ::kMsgPopUpMenuClick, cPageOptions::kLayoutPopUp, nullptr);
    }

    // The dialog run with the steps, then the button; false when it never showed.
    bool Run(const std::function<void(cPageOptions&)>& steps, ULong button) {
        bool shown = false;
        Then([&, button] {
            cPageOptions* d = cPageOptions::Shown();
            // A failed assertion leaves just this step, with shown still false. Run then returns
            // false and the caller's ASSERT_TRUE ends the test.
            ASSERT_NE(d, nullptr);
            shown = true;
            steps(*d);
            Press(d->Window(), button);
        });
        // Show returns once the button has closed the dialog, so the locals and the steps captured
        // by reference are still alive while the script runs.
        cPageOptions::Show(schedule);
        // Steps left over must not reach the dialog of a later Run, as in the tests that loop over
        // cases.
        mBackend.ClearScript();
        return shown;
    }

    cPDFPrintPort port;
    IPrintPort* oldPort = nullptr;
    cVPlnSRpt* report = nullptr;
    Rect paper{}, page{};
};

// The check is called directly on a dialog that is never shown; it needs only the schedule set
// beforehand.
TEST_F(PageOptionsDialog, MarginsMustLeaveAnInchEachWayAndMoreThan199PixelsOneWay) {
    cPageOptions d;
    d.SetSRE(schedule);
    // Areas (width by height, in screen pixels) placed at the page's top left corner.
    struct Case {
        // At 72 pixels to the inch, 400 by 60 fails because 60 is under an inch. 190 by 190 passes
        // that rule but has no side above 199, while 210 by 150 meets both.
        Int width, height;
        bool accepted;
    } cases[] = {
        {400, 1, false},  {1, 400, false},  {400, 60, false},  {60, 400, false},
        {400, 80, true},  {80, 400, true},  {150, 150, false}, {190, 190, false},
        {210, 150, true}, {150, 210, true}, {400, 400, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Rect takes top, left, bottom, right, hence the height is added before the width.
        const Rect area{page.top, page.left, Int(page.top + c.height), Int(page.left + c.width)};
        Int left = 0, right = 0, top = 0, bottom = 0;
        // The check takes four margins, not an area, so the area is first converted against the
        // paper at 72 pixels per inch.
        cPrintObj::PrintObj_Margins_From_PageR(paper, area, 72, 72, &left, &right, &top, &bottom);
        EXPECT_EQ(d.CheckNewMarginValue(left, right, top, bottom), c.accepted);
    }
    // Nil sides keep the shown set's margins, which leave most of the page.
    EXPECT_TRUE(d.CheckNewMarginValue(NilI, NilI, NilI, NilI));
}

TEST_F(PageOptionsDialog, TypedMarginsAreHundredthsAndARefusedOneGoesBack) {
    // The page height in hundredths of an inch: 720 pixels give 1000, and the top margin typed
    // below is then 9.8.
    const Int pageInches = Int((page.bottom - page.top) * 100 / 72);
    ASSERT_TRUE(Run(
        [&](cPageOptions& d) {
            SetNumber(d, cPageOptions::kLeftMargin, 0.253);
            // 0.29 times 100 is slightly below 29 in floating point, so 29 in the report shows
            // that the value is rounded, not cut; 0.253 likewise becomes 25.
            SetNumber(d, cPageOptions::kRightMargin, 0.29);
            // A top margin leaving less than an inch of page is refused and shown as before.
            SetNumber(d, cPageOptions::kTopMargin, (pageInches - 20) / 100.0);
            EXPECT_DOUBLE_EQ(Pane<VADIZ::cSpinBox>(d, cPageOptions::kTopMargin)->GetFloat(), 0.5);
        },
        kOk));
    const Rect m = report->SRpt_PageOptions(0).mMargins;
    EXPECT_EQ(m.left, 25);
    EXPECT_EQ(m.right, 29);
    EXPECT_EQ(m.top, 50);
    EXPECT_TRUE(doc->DB_Mod());
}

TEST_F(PageOptionsDialog, TheChosenLayoutShowsItsGroupAndOnlyItIsWrittenBack) {
    report->SRpt_Set_PageOptionsType(0);
    // A copy, not a reference, so it keeps the values from before the run.
    const rPrintPreviewPageOptions standard = report->SRpt_PageOptions(0);
    ASSERT_TRUE(Run(
        [&](cPageOptions& d) {
            EXPECT_TRUE(Pane<VADIZ::cGroupBox>(d, cPageOptions::kStandardGroup)->IsVisible());
            // This edit belongs to set 0. Set 1 is the current one when OK is pressed, so the edit
            // must not reach the report.
            SetNumber(d, cPageOptions::kLeftMargin, 1.0);
            Layout(d, 2);
            EXPECT_EQ(d.Current(), 1);
            EXPECT_FALSE(Pane<VADIZ::cGroupBox>(d, cPageOptions::kStandardGroup)->IsVisible());
            EXPECT_FALSE(Pane<VADIZ::cGroupBox>(d, cPageOptions::kFitGroup)->IsVisible());
            EXPECT_TRUE(Pane<VADIZ::cGroupBox>(d, cPageOptions::kTiledGroup)->IsVisible());
        },
        kOk));
    EXPECT_EQ(report->SRpt_PageOptionsType(), 1);
    EXPECT_TRUE(report->SRpt_PageOptions(0) == standard);
    // The tiled chart prints no header or footer, so its command is unavailable.
    EXPECT_FALSE(report->SRpt_Curr_PrintPreviewPageOptions_Supports_HeaderFooter());
    // enabled starts as true, so the false expected below can come only from the call.
    bool checked = false, enabled = true;
    schedule->formatHeaderFooter(checked, enabled, nullptr);
    EXPECT_FALSE(enabled);
}

TEST_F(PageOptionsDialog, BlankLineNumbersStayInOrder) {
    // Starting from 2 to 5, a first number of 9 pushes the last up to 9; a last number of 4 then
    // pulls the first down to 4, and OK writes 4 and 4.
    report->SRpt_PageOptions(0).mBlankLinesMin = 2;
    report->SRpt_PageOptions(0).mBlankLinesMax = 5;
    ASSERT_TRUE(Run(
        [&](cPageOptions& d) {
            SetNumber(d, cPageOptions::kFirstNumber, 9);
            EXPECT_EQ(d.Set(0).mBlankLinesMax, 9);
            EXPECT_EQ(Pane<VADIZ::cSpinBox>(d, cPageOptions::kLastNumber)->GetInteger(), 9);
            SetNumber(d, cPageOptions::kLastNumber, 4);
            EXPECT_EQ(d.Set(0).mBlankLinesMin, 4);
        },
        kOk));
    EXPECT_EQ(report->SRpt_PageOptions(0).mBlankLinesMin, 4);
    EXPECT_EQ(report->SRpt_PageOptions(0).mBlankLinesMax, 4);
}

TEST_F(PageOptionsDialog, PagesAcrossOutsideOneTo255KeepTheCount) {
    // The count before typing is 3. Values outside the range leave it there, while the limits 1
    // and 255 are themselves accepted.
    struct Case {
        Double typed;
        UInt across;
    } cases[] = {{0, 3}, {-4, 3}, {256, 3}, {300, 3}, {255, 255}, {7, 7}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        report->SRpt_Set_PageOptionsType(2);
        // Bit 0 and bit 13 beside the count must survive.
        report->SRpt_PageOptions(2).mPageFlags =
            UInt(kPageFlag_Layout1 | kPageFlag_LineNumbers | (3u << kPageFlag_PagesAcrossShift));
        ASSERT_TRUE(Run([&](cPageOptions& d) { SetNumber(d, cPageOptions::kPagesAcross, c.typed); }, kOk));
        const UInt flags = report->SRpt_PageOptions(2).mPageFlags;
        EXPECT_EQ((flags & kPageFlag_PagesAcrossMask) >> kPageFlag_PagesAcrossShift, c.across);
        EXPECT_EQ(flags & UInt(kPageFlag_Layout1 | kPageFlag_LineNumbers),
                  UInt(kPageFlag_Layout1 | kPageFlag_LineNumbers));
    }
}

TEST_F(PageOptionsDialog, TheBorderControlsFollowTheBorderBoxAndKeepTheirValues) {
    report->SRpt_Set_PageOptionsType(1);
    report->SRpt_PageOptions(1).mFrameShown = false;
    // In Rect order this is top 10, left 20, bottom 30, right 40, so the left box shows 0.2 even
    // while it is disabled.
    report->SRpt_PageOptions(1).mFrameGaps = Rect{10, 20, 30, 40};
    ASSERT_TRUE(Run(
        [&](cPageOptions& d) {
            auto* left = Pane<VADIZ::cSpinBox>(d, cPageOptions::kBorderLeft);
            EXPECT_FALSE(left->IsEnabled());
            EXPECT_DOUBLE_EQ(left->GetFloat(), 0.2);
            Tick(d, cPageOptions::kShowBorder, true);
            EXPECT_TRUE(left->IsEnabled());
            SetNumber(d, cPageOptions::kBorderBottom, 0.45);
        },
        kOk));
    const rPrintPreviewPageOptions& o = report->SRpt_PageOptions(1);
    EXPECT_TRUE(o.mFrameShown);
    EXPECT_EQ(o.mFrameGaps.bottom, 45);
    EXPECT_EQ(o.mFrameGaps.left, 20);
}

TEST_F(PageOptionsDialog, CancelChangesNothing) {
    rPrintPreviewPageOptions before[kNumPrintPreviewKinds];
    // All the sets are copied, since the steps touch more than the current one and Cancel must
    // drop both the edits and the change of layout.
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k) before[k] = report->SRpt_PageOptions(k);
    ASSERT_TRUE(Run(
        [&](cPageOptions& d) {
            SetNumber(d, cPageOptions::kLeftMargin, 1.0);
            Tick(d, 1033, true);
            Layout(d, 3);
        },
        kCancel));
    // With OK, the third menu item would have made set 2 current.
    EXPECT_EQ(report->SRpt_PageOptionsType(), 0);
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k)
        EXPECT_TRUE(report->SRpt_PageOptions(k) == before[k]) << k;
    EXPECT_FALSE(doc->DB_Mod());
}

}  // namespace
