// The calendar view format and page options dialogs on a calendar view of a new document: the
// title table by language, the cell-size clamps, the body cut at OK, the label fields, the page
// options' margins, named range and custom days, and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "dialogs/format/cCalendarPageOptions.h"
#include "dialogs/format/cFormatCalendar.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cTab.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/view/cCalendarView.h"

using namespace viewdialogs;

namespace {

// Takes year, month, day and reorders them for the day-number call, which wants month, day, year:
// FmtCalDay(2026, 4, 1) passes (4, 1, 2026).
Long FmtCalDay(int y, int m, int d) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

// Holds a calendar view built over the base fixture's schedule. Tests set properties directly
// through Props(), run a dialog to its closing button, then read Props() again, so what they
// compare is what OK or Cancel left behind.
class FormatCalendarTest : public ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        calendar = new cCalendarView(resourceHost, schedule);
        // A fixed range, April 2026, keeps the tests independent of the current date. The modified
        // flag is cleared last, so that a later DB_Mod() reports the test's own dialog and not
        // this preparation.
        Props().ResizeCalendarBodyHeight(FmtCalDay(2026, 4, 1), FmtCalDay(2026, 4, 30), 132);
        calendar->Util_Show(false);
        doc->DB_Flag_Mod(false, nullptr);
    }
    void TearDown() override {
        // The country code is application-wide and one test leaves it at 40, so it goes back to 1
        // here. The calendar is disposed of before the base class tears down the schedule it was
        // built on.
        cUApp::setCountryCode(1);
        DISP_Obj(calendar);
        ViewDialogsTest::TearDown();
    }
    cCalViewProp& Props() const { return *calendar->CalViewUtil_ModelProps(); }
    // Writes the properties into a memory buffer and returns the bytes, so that two snapshots can
    // be compared at once, including properties the test does not name. The flush comes before the
    // data and length are read.
    std::string PropsStream() const {
        cExpRWBf stream;
        if (!INIT_NEW_RWBf(&stream, 4096, true, MachineType_Native)) return "no stream";
        Props().Obj_ApndTo_RWBf(&stream);
        stream.RWBf_Flush_Blk();
        return std::string(stream.RWBf_Data(), size_t(stream.RWBf_Length()));
    }
    // The closure is queued first, because Show returns only after the dialog has closed. The
    // captured locals therefore outlive the closure. A failed ASSERT inside step leaves only step,
    // so the button is still pressed and the dialog does not stay open.
    void RunFormat(cFormatCalendar::DialogMode mode, std::function<void(cFormatCalendar&)> step,
                   ULong button) {
        bool ran = false;
        Then([&] {
            cFormatCalendar* d = cFormatCalendar::Shown();
            ASSERT_NE(d, nullptr) << "the dialog is open";
            step(*d);
            ran = true;
            Press(d->Window(), button);
        });
        cFormatCalendar::Show(calendar, mode, cFormatCalendar::kTitleFont);
        // Drops steps that were not used, so that they cannot run in the next dialog a test opens.
        // If the dialog did not appear, ran is still false and the next check fails.
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
        EXPECT_EQ(cFormatCalendar::Shown(), nullptr);
    }
    // Works as RunFormat does, for the page options dialog, which also takes the document's range
    // manager to look up named ranges.
    void RunPageOptions(std::function<void(cCalendarPageOptions&)> step, ULong button) {
        bool ran = false;
        Then([&] {
            cCalendarPageOptions* d = cCalendarPageOptions::Shown();
            ASSERT_NE(d, nullptr) << "the dialog is open";
            step(*d);
            ran = true;
            Press(d->Window(), button);
        });
        cCalendarPageOptions::Show(calendar, doc->getRangeMgr());
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
        EXPECT_EQ(cCalendarPageOptions::Shown(), nullptr);
    }
    // Gives null for a missing window, an unknown ID or a pane of another type, so callers assert
    // the result before using it.
    template <class T>
    static T* Control(VADIZ::cDialogWindow* w, ULong id) {
        return w ? dynamic_cast<T*>(w->FindPaneByID(id)) : nullptr;
    }

    cCalendarView* calendar = nullptr;
};

// Language 40 has one entry fewer because (6, 3) with a finish date is not in its list. Later
// entries move up by one: (6, 5) with a finish date is entry 6 for language 20 and entry 5 for
// language 40.
TEST(FormatCalendarTitles, EntriesByLanguage) {
    EXPECT_EQ(cFormatCalendar::TitleEntryCount(1), 10);
    EXPECT_EQ(cFormatCalendar::TitleEntryCount(20), 10);
    EXPECT_EQ(cFormatCalendar::TitleEntryCount(40), 9);
    // The last column is the expected entry, counted from 1. Entry 1 stands for a hidden title
    // whatever its style, and 0 means that the style has no entry in that language, as for (4, 4).
    struct Case {
        Long language;
        bool shown;
        Int type, form;
        bool range;
        Int entry;
    } cases[] = {
        {1, false, 6, 5, false, 1}, {1, true, 6, 5, false, 2}, {1, true, 6, 1, true, 3},
        {20, true, 2, 3, true, 4},  {20, true, 6, 3, true, 5}, {20, true, 6, 5, true, 6},
        {1, true, 3, 1, true, 7},   {1, true, 3, 5, true, 10}, {40, true, 6, 5, false, 2},
        {40, true, 6, 5, true, 5},  {40, true, 3, 1, true, 6}, {40, true, 3, 5, true, 9},
        {40, true, 6, 3, true, 0},  {1, true, 6, 1, false, 0}, {1, true, 4, 4, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " (" << c.type << ", " << c.form
                                        << ", " << c.range << ")");
        const Int entry = cFormatCalendar::TitleEntryOf(c.shown, c.type, c.form, c.range, c.language);
        EXPECT_EQ(entry, c.entry);
        Int type = 0, form = 0;
        bool range = false;
        // Entries 0 and 1 carry no style, so the way back from entry to style is checked from 2
        // upwards. It must return exactly the type, form and range that led to the entry.
        if (entry >= 2) {
            ASSERT_TRUE(cFormatCalendar::TitleEntryStyle(entry, c.language, type, form, range));
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(form, c.form);
            EXPECT_EQ(range, c.range);
        }
    }
}

// With language 40 the pop-up lists nine entries and a stored (6, 3) shows as (6, 5).
TEST_F(FormatCalendarTest, TheTitlePopUpFollowsTheLanguage) {
    // Entry 5 is selected in both languages but means different styles: form 3 stays 3 with
    // language 1, while with language 40 the copy changes to form 5.
    struct Case {
        Long language;
        Long entries, shown;
        Int form;
    } cases[] = {{1, 10, 5, 3}, {40, 9, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        cUApp::setCountryCode(c.language);
        Props().mShowTitle = 1;
        Props().mTitleDateType = 6;
        Props().mTitleDateForm = 3;
        Props().mTitleShowsFinish = 1;
        RunFormat(
            cFormatCalendar::kDisplay,
            [&](cFormatCalendar& d) {
                auto* title = Control<VADIZ::cPopUpMenu>(d.Window(), 1007);
                ASSERT_NE(title, nullptr);
                EXPECT_EQ(title->GetStringCount(), c.entries);
                EXPECT_EQ(title->GetControlValue(), c.shown);
                // No control has been used yet, so a changed form comes from opening the dialog.
                // It is made in the copy, and Cancel then discards it.
                EXPECT_EQ(d.Copy()->mTitleDateForm, c.form);
                std::wstring off = title->GetString(1);
                EXPECT_EQ(Narrow(off), "No title");
            },
            kCancel);
    }
}

// Entry 1 clears the show flag alone. Type 3 and form 4 must survive OK, so the style is still
// there if the title is shown again.
TEST_F(FormatCalendarTest, ChoosingNoTitleKeepsTheStyle) {
    Props().mShowTitle = 1;
    Props().mTitleDateType = 3;
    Props().mTitleDateForm = 4;
    Props().mTitleShowsFinish = 1;
    RunFormat(
        cFormatCalendar::kDisplay,
        [](cFormatCalendar& d) {
            auto* title = Control<VADIZ::cPopUpMenu>(d.Window(), 1007);
            ASSERT_NE(title, nullptr);
            // Setting the control's value and telling the tab about it are separate steps here;
            // the handler is what carries the choice into the copy.
            title->SetControlValue(1);
            d.mDisplayTab->HandlePopUpMenuClick(title, 1007);
        },
        kOk);
    EXPECT_FALSE(Props().mShowTitle);
    EXPECT_EQ(Props().mTitleDateType, 3);
    EXPECT_EQ(Props().mTitleDateForm, 4);
    EXPECT_TRUE(doc->DB_Mod());
}

// The limits are 50 and 4000: 20 is raised to 50, 5000 is lowered to 4000, and 180 lies between
// them and passes unchanged. The value is checked in the copy and again in the view after OK.
TEST_F(FormatCalendarTest, WeekRowHeightsAreClamped) {
    struct Case {
        Long typed, stored;
    } cases[] = {{20, 50}, {5000, 4000}, {180, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RunFormat(
            cFormatCalendar::kGridlines,
            [&](cFormatCalendar& d) {
                auto* spin = Control<VADIZ::cSpinBox>(d.Window(), 1070);
                ASSERT_NE(spin, nullptr);
                spin->SetControlValue(c.typed);
                // A spin box that keeps its own bounds hands on its bound; the copy clamps what it gets.
                d.mGridlinesTab->HandleSpinBoxModified(spin, 1070);
                d.Copy()->SetRowHeight(Int(c.typed));
                EXPECT_EQ(d.Copy()->mRowHeight, c.stored);
            },
            kOk);
        EXPECT_EQ(Props().mRowHeight, c.stored);
    }
}

// 52 weeks of rows 1000 high are too tall: OK keeps the 28 whole weeks that fit and says so.
TEST_F(FormatCalendarTest, ATooTallCalendarIsCutAtOk) {
    // Moves on by at most six days to the configured first day of the week. From there 52 * 7 days
    // fill exactly 52 rows; a start in mid-week would spread them over 53.
    Long start = FmtCalDay(2026, 1, 4);
    while (cDateTime::DateTime_WeekDay_From_DayNum(start) != cDateTime::mStartDayOfWeek) ++start;
    RunFormat(
        cFormatCalendar::kGridlines,
        [&](cFormatCalendar& d) {
            // The last day is part of the range, hence the - 1: start to start + 363 is 364 days.
            d.Copy()->SetRange(start, start + 52 * 7 - 1);
            d.Copy()->SetRowHeight(1000);
            EXPECT_EQ(d.Copy()->RowCount(), 52) << "the copy belongs to no view and is not cut";
            EXPECT_TRUE(prompts.Tips().empty());
        },
        kOk);
    // The cut takes away weeks and leaves the row height as chosen. The tip list must hold this
    // one tip and nothing else.
    EXPECT_EQ(Props().mRowHeight, 1000);
    EXPECT_EQ(Props().RowCount(), 28);
    EXPECT_EQ(prompts.Tips(), std::vector<Long>{cCalViewProp::kTipBodyCut});
}

TEST_F(FormatCalendarTest, ALabelFieldTickedTwiceIsRemovedAgain) {
    const Long before = Props().CalViewProp_Num_LblFlds();
    RunFormat(
        cFormatCalendar::kBarLabels,
        [](cFormatCalendar& d) {
            cFormatCalendarBarLabelsTab* tab = d.mBarLabelsTab;
            ASSERT_NE(tab->mFields, nullptr);
            // Rows count from 1 and the test toggles rows 1 and 2, so the list needs at least two.
            ASSERT_GE(tab->mFields->mNumLines, 2);
            const Long n = d.Copy()->CalViewProp_Num_LblFlds();
            tab->ToggleRow(2);
            tab->ToggleRow(2);
            EXPECT_EQ(d.Copy()->CalViewProp_Num_LblFlds(), n);
            tab->ToggleRow(1);
            // Row 1 may be ticked or not at the start, so the count can go up or down; the test
            // asks only that it differs.
            EXPECT_NE(d.Copy()->CalViewProp_Num_LblFlds(), n);
        },
        kOk);
    EXPECT_NE(Props().CalViewProp_Num_LblFlds(), before);
}

TEST_F(FormatCalendarTest, BarsTabStoresItsChoices) {
    // The ID comes from the document, so the stored value names a milestone style that exists
    // there.
    const UInt milestone = doc->VPlnDB_Get_First_MilestoneStyleID();
    RunFormat(
        cFormatCalendar::kBars,
        [&](cFormatCalendar& d) {
            auto* tabs = Control<VADIZ::cTab>(d.Window(), cFormatCalendar::kTabControl);
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->GetControlValue(), 4);
            EXPECT_EQ(d.GetHelpIndex(), 3724);
            // The choices go straight into the copy, so this checks what OK carries over to the
            // view, not the controls of the tab.
            d.Copy()->mBarStyleMode = 2;
            d.Copy()->mGeneralMilestoneStyleID = milestone;
            d.Copy()->mBarHeight = 22;
            d.Copy()->mWholeDayBars = 0;
        },
        kOk);
    EXPECT_EQ(Props().mBarStyleMode, 2);
    EXPECT_EQ(Props().mGeneralMilestoneStyleID, milestone);
    EXPECT_EQ(Props().mBarHeight, 22);
    EXPECT_FALSE(Props().mWholeDayBars);
}

TEST_F(FormatCalendarTest, CancelLeavesThePropertiesAsTheyWere) {
    const std::string before = PropsStream();
    RunFormat(
        cFormatCalendar::kDisplay,
        [](cFormatCalendar& d) {
            // 400 lies within the row height limits, so the copy really changes and Cancel has
            // something to discard.
            d.Copy()->SetRowHeight(400);
            d.Copy()->mBarHeight = 30;
            d.Copy()->mShowTitle = 0;
        },
        kCancel);
    EXPECT_EQ(PropsStream(), before);
    EXPECT_FALSE(doc->DB_Mod());
}

// ---- Page options ----

TEST_F(FormatCalendarTest, MarginsShowInInchesAndAreStoredInHundredths) {
    Props().mMargins[0] = 50.0;
    Props().mMargins[3] = 125.0;
    RunPageOptions(
        [](cCalendarPageOptions& d) {
            EXPECT_DOUBLE_EQ(d.mMargins[0], 0.5);
            EXPECT_DOUBLE_EQ(d.mMargins[3], 1.25);
            auto* spin = Control<VADIZ::cSpinBox>(d.Window(), 1020);
            ASSERT_NE(spin, nullptr);
            spin->SetFloat(0.75);
            d.HandleSpinBoxModified(spin, 1020);
        },
        kOk);
    EXPECT_DOUBLE_EQ(Props().mMargins[1], 75.0);
    EXPECT_DOUBLE_EQ(Props().mMargins[0], 50.0);
    EXPECT_TRUE(doc->DB_Mod()) << "a changed value marks the document modified";
}

TEST_F(FormatCalendarTest, ADeletedNamedRangeOpensWithNoEntry) {
    Props().mPrintRange = 2;
    // An ID that no range of the document has. The dialog turns IDs into list positions, finds
    // none and opens at 0, and OK then stores ID 0.
    Props().mPrintRangeID = 30000;
    RunPageOptions([](cCalendarPageOptions& d) { EXPECT_EQ(d.mNamedRangePosition, 0); }, kOk);
    EXPECT_EQ(Props().mPrintRangeID, 0);

    cZOVRangeMgr* ranges = doc->getRangeMgr();
    ASSERT_NE(ranges, nullptr);
    ASSERT_GE(ranges->ZOVRangeMgr_NumRanges(), 1);
    // The range kind is still 2 from the first run. Position 1 is turned back into the ID of the
    // first range, as the properties keep IDs and not positions.
    RunPageOptions([](cCalendarPageOptions& d) { d.mNamedRangePosition = 1; }, kOk);
    EXPECT_EQ(Props().mPrintRangeID, ranges->ZOVRangeMgr_ID_From_Position(1));
}

// With kind 1 the dialog fills its custom days from the shown range, but OK leaves the stored days
// at NilL. They are written once the kind is 3.
TEST_F(FormatCalendarTest, CustomDaysAreStoredOnlyForTheirKind) {
    Props().mPrintStart = NilL;
    Props().mPrintFinish = NilL;
    Props().mPrintRange = 1;
    RunPageOptions(
        [&](cCalendarPageOptions& d) {
            EXPECT_EQ(d.mCustomFirstDay, Props().mRangeStart) << "unset days open as the shown range";
            EXPECT_EQ(d.mCustomLastDay, Props().mRangeFinish);
        },
        kOk);
    EXPECT_EQ(Props().mPrintStart, NilL);

    const Long first = FmtCalDay(2026, 5, 10);
    RunPageOptions(
        [&](cCalendarPageOptions& d) {
            d.mPrintRangeKind = 3;
            d.mCustomFirstDay = first;
            // Four days before the first day, May 6 against May 10, so OK has to raise the last
            // day to May 10.
            d.mCustomLastDay = first - 4;
        },
        kOk);
    EXPECT_EQ(Props().mPrintRange, 3);
    EXPECT_EQ(Props().mPrintStart, first);
    EXPECT_EQ(Props().mPrintFinish, first) << "a last day before the first is the first";
}

TEST_F(FormatCalendarTest, PageOptionsCancelAndUnchangedOk) {
    // Seven hundredths do not come back exactly from 0.07 inches.
    Props().mMargins[2] = 7.0;
    const std::string before = PropsStream();
    RunPageOptions(
        [](cCalendarPageOptions& d) {
            d.mPageLayout = 3;
            d.mMargins[2] = 2.0;
            d.mFirstOption = 2;
        },
        kCancel);
    EXPECT_EQ(PropsStream(), before);
    // OK must keep the stored margin where the box was not touched. Writing back 0.07 * 100 would
    // give slightly more than 7.0, and both the stream and the modified flag would show a change.
    RunPageOptions([](cCalendarPageOptions&) {}, kOk);
    EXPECT_EQ(PropsStream(), before);
    EXPECT_FALSE(doc->DB_Mod()) << "nothing changed";
}

}  // namespace
