// The calendar view's commands and the operations behind them: their menu states by selection,
// the shown range moved by its start, finish and length, going to today, showing the bars'
// range, hiding bars, setting bar styles with the milestone confirmation and the recalculation
// after it, the dialogs the commands open, and the printing commands not built yet.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "support/BuiltDialogs.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/calendar/scroll/cCalViewSBar.h"
#include "views/calendar/view/cCalendarView.h"

namespace {

Long CalCmdTest_Day(int m, int d) { return CalendarFixture::Day(2026, m, d); }

class CalCmdTest_Dialogs : public ICalendarDialogs {
public:
    CalCmdTest_Dialogs() { CalendarDialogs_Set(this); }
    ~CalCmdTest_Dialogs() override { CalendarDialogs_Set(nullptr); }
    bool ShowFormatCalendar(cCalendarView&, Int tab, Int fontType) override {
        shown.push_back("format " + std::to_string(tab) + "/" + std::to_string(fontType));
        return true;
    }
    bool ShowCalendarPageOptions(cCalendarView&, cZOVRangeMgr* ranges) override {
        shown.push_back(ranges ? "page options with ranges" : "page options");
        return true;
    }
    std::vector<std::string> shown;
};

// A command id from its four characters at run time.
ULong CalCmdTest_ID(const char* s) {
    return (ULong(static_cast<unsigned char>(s[0])) << 24) | (ULong(static_cast<unsigned char>(s[1])) << 16) |
           (ULong(static_cast<unsigned char>(s[2])) << 8) | ULong(static_cast<unsigned char>(s[3]));
}

std::pair<bool, bool> CalCmdTest_Update(const cCalendarView& v, const char* id, void* argument = nullptr) {
    bool checked = true, enabled = true;
    v.updateCommand(CalCmdTest_ID(id), checked, enabled, argument);
    return {checked, enabled};
}

void CalCmdTest_SelectBars(cCalendarView& v, std::initializer_list<UInt> bars) {
    v.Util_Undo_Sel();
    for (UInt bar : bars) v.CalViewUtil_SelBar(2, cCalendarView::rSelTL{Long(bar), 0});
}

UInt CalCmdTest_Style(cVPlnDB& doc, UInt bar) {
    UInt id = 0;
    doc.getBarStyleID(bar, id);
    return id;
}

}  // namespace

// Which commands are on for nothing, bars or days selected; the calendar command is checked and
// off.
TEST(CalendarCommands, MenuStatesFollowTheSelection) {
    // Which selection enables them, with every dialog built.
    cBuiltDialogs built;
    CalendarFixture f;
    cCalendarView& v = *f.view;
    struct Case {
        const char* id;
        bool nothing, bars, days;
    } cases[] = {
        {"clea", false, true, false},  {"HSel", false, true, false}, {"SAIF", false, true, false},
        {"CNTa", false, false, true},  {"PaOp", true, true, true},   {"page", true, true, true},
        {"AlBa", true, true, true},    {"FoVi", true, true, true},   {"AFVi", true, true, true},
        {"FoHF", true, true, true},    {"SeRS", true, true, true},   {"SLoT", true, true, true},
        {"prnt", true, true, true},    {"PrPr", true, true, true},   {"FoFo", false, false, false},
        {"SCaV", false, false, false},
    };
    for (int kind = 0; kind < 3; ++kind) {
        v.Util_Undo_Sel();
        if (kind == 1) CalCmdTest_SelectBars(v, {f.bars.design});
        const cCalendarView::rDaySelTL days{CalCmdTest_Day(4, 8), CalCmdTest_Day(4, 9)};
        if (kind == 2) v.CalViewUtil_Set_Sel(cCalendarView::kSelDays, true, &days);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.id << " with selection kind " << kind);
            const auto [checked, enabled] = CalCmdTest_Update(v, c.id);
            EXPECT_EQ(enabled, kind == 0 ? c.nothing : kind == 1 ? c.bars : c.days);
            EXPECT_EQ(checked, std::string(c.id) == "SCaV");
        }
    }
    // The bar styles command asked for the selection is on only with bars selected.
    bool forSelection = true;
    v.Util_Undo_Sel();
    EXPECT_FALSE(CalCmdTest_Update(v, "FDBS", &forSelection).second);
    CalCmdTest_SelectBars(v, {f.bars.design});
    EXPECT_TRUE(CalCmdTest_Update(v, "FDBS", &forSelection).second);
    // The bar tool's state, and the tools lock toggled and shown checked.
    v.changeToolSelection(CommandHandler::kBarTool);
    EXPECT_EQ(v.currentTool(), CommandHandler::kBarTool);
    EXPECT_TRUE(CalCmdTest_Update(v, "SBaT").first);
    EXPECT_FALSE(CalCmdTest_Update(v, "SLoT").first);
    v.executeCommand(CommandID("SLoT"), nullptr);
    EXPECT_TRUE(v.CalViewUtil_ToolsLocked());
    EXPECT_TRUE(CalCmdTest_Update(v, "SLoT").first);
}

// The range's start moves keeping the length; a finish before the start and a length of 0 change
// nothing; the updates tell the current values.
TEST(CalendarCommands, TheRangeMovesByStartFinishAndLength) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    const auto range = [&] { return std::make_pair(p.mRangeStart, p.mRangeFinish); };
    struct Case {
        const char* name;
        const char* id;
        Long argument;
        Long start, finish;
    } cases[] = {
        {"a new start keeps the length", "SeRS", CalCmdTest_Day(4, 6), CalCmdTest_Day(4, 6),
         CalCmdTest_Day(5, 5)},
        {"the same start", "SeRS", CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 30)},
        {"a later finish", "SeRF", CalCmdTest_Day(5, 10), CalCmdTest_Day(4, 1), CalCmdTest_Day(5, 10)},
        {"a finish before the start", "SeRF", CalCmdTest_Day(3, 20), CalCmdTest_Day(4, 1),
         CalCmdTest_Day(4, 30)},
        {"a finish on the start", "SeRF", CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 1)},
        {"ten days", "SeTD", 10, CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 10)},
        {"no days", "SeTD", 0, CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.ResizeCalendarBodyHeight(CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 30), p.mRowHeight);
        Long argument = c.argument;
        v.executeCommand(CalCmdTest_ID(c.id), &argument);
        EXPECT_EQ(range(), std::make_pair(c.start, c.finish));
    }
    p.ResizeCalendarBodyHeight(CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 30), p.mRowHeight);
    Long told = 0;
    CalCmdTest_Update(v, "SeRS", &told);
    EXPECT_EQ(told, CalCmdTest_Day(4, 1));
    CalCmdTest_Update(v, "SeRF", &told);
    EXPECT_EQ(told, CalCmdTest_Day(4, 30));
    CalCmdTest_Update(v, "SeTD", &told);
    EXPECT_EQ(told, 30);
    cStr duration;
    v.CalViewUtil_Get_DurationString(duration);
    std::string text;
    duration.Str_Get_UTF8string(text);
    EXPECT_EQ(text, "30");
    // Commands without their argument do nothing.
    v.executeCommand(CommandID("SeRS"), nullptr);
    EXPECT_EQ(range(), std::make_pair(CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 30)));
}

// Today inside the range scrolls its week to the top; today far after it widens the range to
// it, cut by the body's height limit, and then moves the range to end on today.
TEST(CalendarCommands, GoToTodayBringsTodaysWeekToTheTop) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    // Ten weeks at 132 pixels; today is Wednesday 10 June 2026, in the seventh week.
    p.ResizeCalendarBodyHeight(CalCmdTest_Day(4, 5), CalCmdTest_Day(6, 13), 132);
    f.clock.Set(2026, 6, 10, 9, 0);
    v.executeCommand(CommandID("GTTo"), nullptr);
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(CalCmdTest_Day(6, 10), &row, nullptr);
    EXPECT_EQ(row, 9);
    EXPECT_EQ(v.CalViewUtil_VScrollOffset(),
              -Long(std::min<Long>(row * 132, v.CalViewUtil_VSBar()->BSBar_MaxBits())));
    EXPECT_EQ(v.CalViewUtil_VSBar()->BSBar_OffsetBits(), -v.CalViewUtil_VScrollOffset());

    // Row height 200: at most 140 week rows fit the body's 28000 pixels.
    p.ResizeCalendarBodyHeight(CalCmdTest_Day(4, 1), CalCmdTest_Day(4, 30), 200);
    v.CalViewUtil_Set_ScrollOffsets(0, 0);
    v.CalViewUtil_VDate(true);
    const Long today = CalCmdTest_Day(4, 15) + 300 * 7;
    Int month = 0, day = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(today, &month, &day, &year);
    f.clock.Set(year, month, day, 9, 0);
    ScriptedPrompts prompts;
    v.executeCommand(CommandID("GTTo"), nullptr);
    EXPECT_EQ(p.mRangeFinish, today);
    EXPECT_EQ(p.RowCount(), 140);
    EXPECT_GT(p.mRangeFinish - p.mRangeStart, 130 * 7);
    EXPECT_TRUE(v.CalViewUtil_DayNum_Visible(today));
}

// The range of all bars runs from the day before the earliest start to the day after the latest
// finish, hidden bars left out.
TEST(CalendarCommands, AllBarsRangeSpansTheShownBars) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    EXPECT_TRUE(CalCmdTest_Update(v, "ABRa").second);
    v.executeCommand(CommandID("ABRa"), nullptr);
    // The earliest start is the bar of 10 March, the latest finish the summary bar's 30 April.
    EXPECT_EQ(f.Props().mRangeStart, CalCmdTest_Day(3, 9));
    EXPECT_EQ(f.Props().mRangeFinish, CalCmdTest_Day(5, 1));
    // A hidden bar later than all others changes nothing.
    const UInt late = f.AddBar(CalCmdTest_Day(7, 1), 480, CalCmdTest_Day(7, 2), 1020);
    f.doc->VPlnDB_Set_BarBit(late, kBarBit_Hidden, true);
    v.ShowAllBarsRange();
    EXPECT_EQ(f.Props().mRangeFinish, CalCmdTest_Day(5, 1));
}

// A named range of kind 1 becomes the shown range; other kinds go to the next handler.
TEST(CalendarCommands, ApplyRangeTakesNamedRanges) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cZOVRange named;
    named.ZOVRange_Set_Kind(cZOVRange::kNamedRange);
    // 13 to 18 are the next hour, day, week, month, quarter and year: the next month is May 2026.
    named.ZOVRange_Set_NamedRange(16);
    v.executeCommand(CommandID("ApRa"), &named);
    EXPECT_EQ(f.Props().mRangeStart, CalCmdTest_Day(5, 1));
    EXPECT_EQ(f.Props().mRangeFinish, CalCmdTest_Day(5, 31));
    cZOVRange custom;
    custom.ZOVRange_Set_CustomStartMom(CalCmdTest_Day(8, 1), 0);
    custom.ZOVRange_Set_CustomFinishMom(CalCmdTest_Day(8, 31), 1440);
    v.executeCommand(CommandID("ApRa"), &custom);
    EXPECT_EQ(f.Props().mRangeStart, CalCmdTest_Day(5, 1));
}

// Hiding the selected bars hides them in the document, drops the selection, keeps the range
// shown before as the saved range, and leaves them out of the bar tables.
TEST(CalendarCommands, HideSelectedHidesTheBarsAndSavesTheRange) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    CalCmdTest_SelectBars(v, {f.bars.wedFri, f.bars.late});
    v.executeCommand(CommandID("HSel"), nullptr);
    EXPECT_TRUE(f.doc->VPlnDB_Bar_Hidden(f.bars.wedFri));
    EXPECT_TRUE(f.doc->VPlnDB_Bar_Hidden(f.bars.late));
    EXPECT_FALSE(f.doc->VPlnDB_Bar_Hidden(f.bars.design));
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelNothing);
    EXPECT_EQ(f.Props().mSavedRangeStart, CalCmdTest_Day(4, 1));
    EXPECT_EQ(f.Props().mSavedRangeFinish, CalCmdTest_Day(4, 30));
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(CalCmdTest_Day(4, 15), &row, nullptr);
    EXPECT_EQ(v.CalViewUtil_WeekBarAreas()[size_t(row)].count(Long(f.bars.wedFri)), 0u);
    // Nothing selected: nothing to hide, and no selection table answers false.
    EXPECT_TRUE(v.VPlnCalViewUtil_Hide_Selected(true));
}

// A milestone style on three selected bars asks three times; declining the second leaves that
// bar as it was. The view model then recalculates in its order and the bars are converted.
TEST(CalendarCommands, AMilestoneStyleAsksForEveryBarThatBecomesOne) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cRecordingEngines engines(false);
    f.report->VPlnSRpt_Set_RecalcEngines(&engines);
    const UInt before = CalCmdTest_Style(*f.doc, f.bars.oneDay);
    UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    ASSERT_NE(milestone, before);
    CalCmdTest_SelectBars(v, {f.bars.design, f.bars.oneDay, f.bars.overlapA});
    ScriptedPrompts prompts;
    prompts.cancelAnswers = {false, true, false};
    v.executeCommand(CommandID("SeBS"), &milestone);
    EXPECT_EQ(prompts.shown,
              (std::vector<std::string>{"cancel 801/107", "cancel 801/107", "cancel 801/107"}));
    EXPECT_EQ(CalCmdTest_Style(*f.doc, f.bars.design), milestone);
    EXPECT_EQ(CalCmdTest_Style(*f.doc, f.bars.oneDay), before);
    EXPECT_EQ(CalCmdTest_Style(*f.doc, f.bars.overlapA), milestone);
    EXPECT_EQ(engines.mCalls, "SBGCP");
    f.report->VPlnSRpt_Set_RecalcEngines(nullptr);

    // A style set again asks nothing; in general-style mode the advisory tip comes first and
    // stopping there changes nothing.
    prompts.shown.clear();
    CalCmdTest_SelectBars(v, {f.bars.design});
    v.VPlnCalViewUtil_VDate_Selected_BarStls(milestone);
    EXPECT_TRUE(prompts.shown.empty());
    f.Props().mBarStyleMode = 2;
    prompts.tipAnswers = {false};
    UInt plain = before;
    v.executeCommand(CommandID("SeBS"), &plain);
    EXPECT_EQ(prompts.Tips(), std::vector<Long>{138});
    EXPECT_EQ(CalCmdTest_Style(*f.doc, f.bars.design), milestone);
}

// The style shared by the selected bars: one style for all, 0 when they differ, NilUI when none
// of them exists, 0 without a bar selection.
TEST(CalendarCommands, TheSelectionsBarStyleIsTheOneAllShare) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    f.doc->setBarStyleID(f.bars.design, 4);
    f.doc->setBarStyleID(f.bars.oneDay, 4);
    f.doc->setBarStyleID(f.bars.overlapA, 5);
    struct Case {
        const char* name;
        std::vector<UInt> bars;
        UInt style;
    } cases[] = {
        {"4 and 4", {f.bars.design, f.bars.oneDay}, 4},
        {"4 and 5", {f.bars.design, f.bars.overlapA}, 0},
        {"only bars that do not exist", {60000}, NilUI},
        {"4 and one that does not exist", {f.bars.design, 60000}, 4},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        v.Util_Undo_Sel();
        for (UInt bar : c.bars) v.CalViewUtil_SelBar(2, cCalendarView::rSelTL{Long(bar), 0});
        EXPECT_EQ(v.VPlnCalViewUtil_Get_CurSel_BarStyleID(), c.style);
    }
}

// The format commands open the calendar format dialog on their tabs; the page options get the
// document's ranges; a font command without its argument opens nothing.
TEST(CalendarCommands, FormatCommandsOpenTheCalendarDialogOnTheirTabs) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    CalCmdTest_Dialogs dialogs;
    Int one = 1, two = 2;
    v.executeCommand(CommandID("FoVi"), nullptr);
    v.executeCommand(CommandID("STRa"), nullptr);
    v.executeCommand(CommandID("FGLi"), nullptr);
    v.executeCommand(CommandID("FoFo"), &one);
    v.executeCommand(CommandID("FoFo"), &two);
    v.executeCommand(CommandID("FoFo"), nullptr);
    v.executeCommand(CommandID("PaOp"), nullptr);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"format 1/1", "format 2/1", "format 6/1", "format 3/1",
                                                       "format 3/2", "page options with ranges"}));
    // Without an installed launcher the dialogs answer as cancelled.
    CalendarDialogs_Set(nullptr);
    EXPECT_FALSE(CalendarDialogs().ShowFormatCalendar(v, 1, 1));
    CalendarDialogs_Set(&dialogs);
}

// Deleting asks the advisory tip first: stopping there keeps the bars and the selection.
TEST(CalendarCommands, DeleteStopsAtTheTip) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    CalCmdTest_SelectBars(v, {f.bars.design});
    ScriptedPrompts prompts;
    prompts.tipAnswers = {false};
    v.executeCommand(CommandID("clea"), nullptr);
    EXPECT_EQ(prompts.Tips(), std::vector<Long>{136});
    EXPECT_EQ(v.CalViewUtil_SelectionType(), cCalendarView::kSelBars);
}

// Jumping to a day puts its week row at the top; a day outside the shown weeks changes nothing;
// a new cell height keeps the first day on screen at the top.
TEST(CalendarCommands, JumpToDayAndCellHeight) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    p.ResizeCalendarBodyHeight(CalCmdTest_Day(4, 1), CalCmdTest_Day(7, 31), 132);
    v.JumpToDay(CalCmdTest_Day(5, 13));
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(CalCmdTest_Day(5, 13), &row, nullptr);
    EXPECT_EQ(v.CalViewUtil_VScrollOffset(), -row * 132);
    EXPECT_EQ(v.mFirstVisibleRow, row);
    v.JumpToDay(CalCmdTest_Day(9, 1));
    EXPECT_EQ(v.CalViewUtil_VScrollOffset(), -row * 132);
    EXPECT_FALSE(v.CalViewUtil_DayNum_Visible(CalCmdTest_Day(3, 28)));
    EXPECT_TRUE(v.CalViewUtil_DayNum_Visible(CalCmdTest_Day(3, 29)));
    EXPECT_TRUE(v.CalViewUtil_DayNum_Visible(CalCmdTest_Day(8, 1)));
    EXPECT_FALSE(v.CalViewUtil_DayNum_Visible(CalCmdTest_Day(8, 2)));

    const Long first = v.OnscreenRange().first;
    v.SetDayCellHeight(100);
    EXPECT_EQ(p.mRowHeight, 100);
    EXPECT_EQ(v.OnscreenRange().first, first);
    EXPECT_FALSE(v.CalViewUtil_Set_Duration(0));
    EXPECT_TRUE(v.CalViewUtil_Set_Duration(7));
    EXPECT_EQ(p.mRangeFinish, CalCmdTest_Day(4, 7));
}

// Bars hidden through the calendar make the view model need restoring; unhiding restores it,
// which shows them again in the bar tables.
TEST(CalendarCommands, UnhideShowsTheHiddenBarsAgain) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    CalCmdTest_SelectBars(v, {f.bars.wedFri});
    v.executeCommand(CommandID("HSel"), nullptr);
    ASSERT_TRUE(f.doc->VPlnDB_Bar_Hidden(f.bars.wedFri));
    EXPECT_TRUE(CalCmdTest_Update(v, "Unhi").second);
    v.executeCommand(CommandID("Unhi"), nullptr);
    EXPECT_FALSE(f.doc->VPlnDB_Bar_Hidden(f.bars.wedFri));
    EXPECT_FALSE(CalCmdTest_Update(v, "Unhi").second);
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(CalCmdTest_Day(4, 15), &row, nullptr);
    EXPECT_EQ(v.CalViewUtil_WeekBarAreas()[size_t(row)].count(Long(f.bars.wedFri)), 1u);
}

// Restoring the project from the calendar shows the hidden bars again in its tables and brings
// back the range that was shown when bars were first hidden, which is then forgotten.
TEST(CalendarCommands, RestoreProjectBringsBackTheRangeShownBeforeHiding) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    CalCmdTest_SelectBars(v, {f.bars.wedFri});
    v.executeCommand(CommandID("HSel"), nullptr);
    ASSERT_TRUE(f.doc->VPlnDB_Bar_Hidden(f.bars.wedFri));
    f.Props().SetRange(CalCmdTest_Day(5, 1), CalCmdTest_Day(5, 31));
    EXPECT_TRUE(CalCmdTest_Update(v, "RePr").second);
    v.executeCommand(CommandID("RePr"), nullptr);
    EXPECT_FALSE(f.doc->VPlnDB_Bar_Hidden(f.bars.wedFri));
    ASSERT_EQ(f.Props().mRangeStart, CalCmdTest_Day(4, 1));
    ASSERT_EQ(f.Props().mRangeFinish, CalCmdTest_Day(4, 30));
    EXPECT_EQ(f.Props().mSavedRangeStart, NilL);
    EXPECT_EQ(f.Props().mSavedRangeFinish, NilL);
    Long row = 0;
    v.GetCalendarRowColumnForDayNum(CalCmdTest_Day(4, 15), &row, nullptr);
    EXPECT_EQ(v.CalViewUtil_WeekBarAreas()[size_t(row)].count(Long(f.bars.wedFri)), 1u);
    // Without a saved range the range stays as it is.
    f.Props().SetRange(CalCmdTest_Day(6, 1), CalCmdTest_Day(6, 30));
    v.executeCommand(CommandID("RePr"), nullptr);
    EXPECT_EQ(f.Props().mRangeStart, CalCmdTest_Day(6, 1));
}

namespace {

// The calendar view's commands that open only a dialog not built yet are disabled, with nothing
// or bars selected, and come on with their dialogs.
TEST(CalendarCommands, CommandsWaitingForTheirDialogsAreDisabled) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    std::set<std::string> expected = {"DeFi", "FDBS", "FGLi", "FoHF", "FoVi", "PaOp", "page", "STRa"};
    v.Util_Undo_Sel();
    EXPECT_EQ(BuiltDialogs_Waiting(v), expected);
    // Activity Information needs a bar.
    CalCmdTest_SelectBars(v, {f.bars.design});
    expected.insert("SAIF");
    EXPECT_EQ(BuiltDialogs_Waiting(v), expected);
}

}  // namespace
