// The schedule view format dialog on a new document: what it loads, the working-hour clamps,
// what OK writes into the view model and the document (and what it leaves alone), and Cancel.
#include <gtest/gtest.h>

#include <string>

#include "ViewDialogsFixture.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "dialogs/format/cFormatSchedule.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cTab.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/dateline/rGridlineInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace viewdialogs;

namespace {

// Fixture whose tests either build the dialog object directly, to check what it loads and clamps,
// or open it through Run, to check what a closing button writes.
class FormatScheduleTest : public ViewDialogsTest {
protected:
    cVPlnSRpt* Model() const { return schedule->VPlnSRpt(); }
    cWrkCal* Calendar() const { return doc->getProjectWorkCalendar(kThisFileGUID); }
    // Replaces standard day 0 of the project calendar. Times are minutes from midnight: {480, 720}
    // and {780, 1020} are 8:00 to 12:00 and 13:00 to 17:00. An empty list leaves a day without
    // shifts.
    void SetStandardDay(std::initializer_list<std::pair<Int, Int>> shifts) {
        rWrkDay day;
        day.clear();
        Int k = 0;
        for (const auto& [start, finish] : shifts) day.setShift(k++, start, finish);
        Calendar()->setStandardDay(0, day);
    }
    // Holds the document followed by the view model, because the dialog's settings are divided
    // between the two.
    std::string DocumentStream() const {
        cExpRWBf stream;
        if (!INIT_NEW_RWBf(&stream, 4096, true, MachineType_Native)) return "no stream";
        doc->Obj_ApndTo_RWBf(&stream);
        Model()->Obj_ApndTo_RWBf(&stream);
        stream.RWBf_Flush_Blk();
        return std::string(stream.RWBf_Data(), size_t(stream.RWBf_Length()));
    }
    // Opens the dialog, runs the step inside it and closes it with the button.
    void Run(cFormatSchedule::DialogMode mode, std::function<void(cFormatSchedule&)> step, ULong button) {
        // Proves that the queued step ran; a dialog that never opened would otherwise go
        // unnoticed.
        bool ran = false;
        Then([&] {
            cFormatSchedule* d = cFormatSchedule::Shown();
            ASSERT_NE(d, nullptr) << "the dialog is open";
            step(*d);
            ran = true;
            Press(d->Window(), button);
        });
        cFormatSchedule::Show(schedule, mode);
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
        EXPECT_EQ(cFormatSchedule::Shown(), nullptr) << "the dialog closed";
    }
};

// Units 1 to 12 form pairs, and both units of a pair load as one size: 3 and 4 give 2, 11 and 12
// give 6. Values outside that range, such as 0 and 13, load as size 1.
TEST_F(FormatScheduleTest, DurationUnitsLoadAsTheirSize) {
    struct Case {
        Long unit, kind;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {11, 6}, {12, 6}, {0, 1}, {13, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit);
        doc->setDurationUnits(c.unit);
        cFormatSchedule d(nullptr, schedule, cFormatSchedule::kDisplay);
        EXPECT_EQ(d.mDurationKind, c.kind);
    }
}

// The value being set yields, never the other end. With 480 to 1020, a start of 1200 becomes 1019
// and an end of 60 becomes 481, so at least one minute remains. An end of 2000 is cut to 1440, the
// end of the day.
TEST_F(FormatScheduleTest, WorkingHoursStayInOrder) {
    struct Case {
        const char* name;
        Long start, end;
        bool setStart;
        Long value, wantStart, wantEnd;
    } cases[] = {
        {"start at the end", 480, 1020, true, 1020, 1019, 1020},
        {"start after the end", 480, 1020, true, 1200, 1019, 1020},
        {"end at the start", 480, 1020, false, 480, 480, 481},
        {"end before the start", 480, 1020, false, 60, 480, 481},
        {"start in range", 480, 1020, true, 600, 600, 1020},
        {"end past the day", 0, 600, false, 2000, 0, 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cFormatSchedule d(nullptr, schedule, cFormatSchedule::kDisplay);
        // The fields are set directly, so the starting range depends neither on the calendar nor
        // on the setters under test.
        d.mHoursStart = c.start;
        d.mHoursEnd = c.end;
        if (c.setStart)
            d.SetHourDisplayStart(c.value);
        else
            d.SetHourDisplayEnd(c.value);
        EXPECT_EQ(d.mHoursStart, c.wantStart);
        EXPECT_EQ(d.mHoursEnd, c.wantEnd);
    }
}

// The dialog shows a single range: the start of the first shift and the finish of the last. The
// break from 720 to 780 is not visible in it.
TEST_F(FormatScheduleTest, StandardDayOpensAsItsFirstAndLastHour) {
    SetStandardDay({{480, 720}, {780, 1020}});
    {
        cFormatSchedule d(nullptr, schedule, cFormatSchedule::kDisplay);
        EXPECT_EQ(d.mHoursStart, 480);
        EXPECT_EQ(d.mHoursEnd, 1020);
    }
    SetStandardDay({});
    // The hours are read when the dialog is built, so the changed day needs a new one.
    cFormatSchedule d(nullptr, schedule, cFormatSchedule::kDisplay);
    EXPECT_EQ(d.mHoursStart, 0) << "a day without shifts is the whole day";
    EXPECT_EQ(d.mHoursEnd, 1440);
}

TEST_F(FormatScheduleTest, HoursTurnShadingIntoWorkingTimeOnly) {
    cFormatSchedule d(nullptr, schedule, cFormatSchedule::kDisplay);
    // The array is indexed by timeline unit minus one: entry 0 belongs to hours, entry 1 to days.
    d.mNonWorkingMode[0] = 3;
    d.mNonWorkingMode[1] = 3;
    d.SetTimelineUnit(1);
    // Mode 3, shading, is not kept for hours; switching to that unit turns it into 2, working time
    // only.
    EXPECT_EQ(d.mNonWorkingMode[0], 2);
    EXPECT_EQ(d.mNonWorkingMode[1], 3) << "days keep their shading";
    // A unit out of range, here 9, leaves the dialog on unit 1.
    d.SetTimelineUnit(9);
    EXPECT_EQ(d.mTimelineUnit, 1);
}

// OK without a change keeps the breaks of the standard day and an elapsed duration unit.
TEST_F(FormatScheduleTest, OkWithoutAChangeKeepsTheDocumentsSettings) {
    SetStandardDay({{480, 720}, {780, 1020}});
    // Unit 3 loads as size 2, and a newly chosen size 2 would be stored as unit 4. Reading 3 back
    // therefore shows that an untouched size is not rewritten.
    doc->setDurationUnits(3);
    // Cleared after the setup, so that the check at the end sees only what OK did.
    doc->DB_Flag_Mod(false, nullptr);
    Run(
        cFormatSchedule::kDisplay, [](cFormatSchedule&) {}, kOk);
    const rWrkDay& day = Calendar()->getStandardDay(0, true);
    EXPECT_EQ(day.getShiftCount(), 2);
    // The second shift still starting at 780 shows that the break survived, although the dialog
    // holds only 480 and 1020.
    EXPECT_EQ(day.shifts[1].start, 780);
    EXPECT_EQ(doc->getDurationUnits(), 3);
    EXPECT_TRUE(doc->DB_Mod()) << "OK marks the document modified";
}

TEST_F(FormatScheduleTest, OkWritesTheChangedSettings) {
    SetStandardDay({{480, 720}, {780, 1020}});
    doc->setDurationUnits(3);
    Run(
        cFormatSchedule::kDisplay,
        [](cFormatSchedule& d) {
            // Changing either end gives up the break: the two shifts are replaced by one from 540
            // to 1020.
            d.SetHourDisplayStart(540);
            // Size 4 covers units 7 and 8; a changed size is stored as the even one of its pair,
            // 8.
            d.mDurationKind = 4;
            d.mUseAppWeekStart = false;
            d.mWeekStartMode = 2;
            d.mWeekStartDay = 4;
            // Entry 1 is unit 2, which is why the model is asked for unit 2 below.
            d.mNonWorkingMode[1] = 2;
            d.mAltRowMode = 3;
        },
        kOk);
    const rWrkDay& day = Calendar()->getStandardDay(0, true);
    EXPECT_EQ(day.getShiftCount(), 1) << "changed hours are one shift";
    EXPECT_EQ(day.shifts[0].start, 540);
    EXPECT_EQ(day.shifts[0].finish, 1020);
    EXPECT_EQ(doc->getDurationUnits(), 8) << "a new size is stored as its working unit";
    EXPECT_EQ(Model()->SRpt_WeekMode(), 2);
    EXPECT_EQ(Model()->SRpt_StartDayOfWeek(), 4);
    EXPECT_TRUE(Model()->SRpt_WrkTimeOnly(2));
    EXPECT_EQ(Model()->SRpt_AltRowMode(), 3);
}

TEST_F(FormatScheduleTest, TheUnitPopUpEditsTheCopy) {
    Run(
        cFormatSchedule::kDisplay,
        [](cFormatSchedule& d) {
            auto* popup = dynamic_cast<VADIZ::cPopUpMenu*>(d.Window()->FindPaneByID(1007));
            ASSERT_NE(popup, nullptr);
            popup->SetControlValue(4);
            // The handler is called directly, as a click would do, to carry the pop-up's value
            // into the dialog's copy.
            d.mDisplayTab->HandlePopUpMenuClick(popup, 1007);
            EXPECT_EQ(d.mTimelineUnit, 4);
            EXPECT_EQ(d.GetHelpIndex(), 2251) << "help follows the tab";
        },
        kOk);
    // Read after OK, which is what carries the copy into the view model.
    EXPECT_EQ(Model()->SRpt_SchedUnits(), 4);
}

TEST_F(FormatScheduleTest, TheCommandsTabIsOpenedFirst) {
    for (auto mode : {cFormatSchedule::kRange, cFormatSchedule::kDateline, cFormatSchedule::kGridlines}) {
        SCOPED_TRACE(int(mode));
        Run(
            mode,
            [mode](cFormatSchedule& d) {
                auto* tabs =
                    dynamic_cast<VADIZ::cTab*>(d.Window()->FindPaneByID(cFormatSchedule::kTabControl));
                ASSERT_NE(tabs, nullptr);
                // The mode's number is also the number of the tab, so adding or reordering tabs
                // must keep the two in step.
                EXPECT_EQ(tabs->GetControlValue(), Long(mode));
            },
            kCancel);
    }
}

TEST_F(FormatScheduleTest, PeriodAndGridlinesAsStored) {
    Run(
        cFormatSchedule::kRange,
        [](cFormatSchedule& d) {
            d.mDurationBased = true;
            d.mPeriodDuration = 9;
            // Mode 1 stores the empty gridline info even though a style and a size are set, so the
            // mode decides whether they count.
            d.mGridlineMode = 1;
            d.mGridlineStyle = 1;
            d.mGridlineSize = 3;
        },
        kOk);
    EXPECT_TRUE(Model()->SRpt_FinishMom().isEmpty()) << "a duration-based period has no finish";
    EXPECT_TRUE(Model()->SRpt_GridlineInfo() == EMPTY_GridlineInfo());

    // Continues from what the first run stored: leaving the duration-based period brings a finish
    // back, and gridline mode 2 stores style and size.
    Run(
        cFormatSchedule::kGridlines,
        [](cFormatSchedule& d) {
            d.mDurationBased = false;
            d.mGridlineMode = 2;
            d.mGridlineStyle = 1;
            d.mGridlineSize = 3;
        },
        kOk);
    EXPECT_FALSE(Model()->SRpt_FinishMom().isEmpty());
    EXPECT_EQ(Model()->SRpt_GridlineInfo().style, 1);
    EXPECT_EQ(Model()->SRpt_GridlineInfo().width, 3);
}

// What the Display tab enables follows the timeline unit shown and the week option.
TEST_F(FormatScheduleTest, DisplayControlsFollowTheUnit) {
    // Hours and days offer the non-working settings, shading goes with days only and the hour
    // range with hours only. The week controls need a unit from 1 to 3 and the application's week
    // switched off.
    struct Case {
        Long unit;
        bool useAppWeek;
        bool nonWork, shade, hours, week;
    } cases[] = {
        {1, false, true, false, true, true},   {2, false, true, true, false, true},
        {3, false, false, false, false, true}, {4, false, false, false, false, false},
        {2, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << (c.useAppWeek ? " with" : " without")
                                        << " the application's week");
        Run(
            cFormatSchedule::kDisplay,
            [&](cFormatSchedule& d) {
                d.SetTimelineUnit(c.unit);
                d.mUseAppWeekStart = c.useAppWeek;
                // Mode 2 is set for the unit on show, because the colour control is enabled only
                // for a mode other than all time.
                d.mNonWorkingMode[c.unit - 1] = 2;
                // The fields above were written directly, so the enabled states have to be brought
                // up to date before they are read.
                d.ValidateHelperParent();
                auto enabled = [&](ULong id) {
                    VADIZ::cPane* p = d.Window()->FindPaneByID(id);
                    // A control that is not found counts as disabled.
                    return p && p->IsEnabled();
                };
                EXPECT_EQ(enabled(1100), c.nonWork);
                EXPECT_EQ(enabled(1013), c.shade);
                EXPECT_EQ(enabled(1015), c.nonWork) << "the colour follows a mode other than all time";
                EXPECT_EQ(enabled(1027), c.hours);
                EXPECT_EQ(enabled(1026), c.hours);
                EXPECT_EQ(enabled(1101), c.week);
                EXPECT_EQ(enabled(1023), c.week);
            },
            kCancel);
    }
}

// The current-date line following the clock keeps its moment unless an interval was or is unset.
TEST_F(FormatScheduleTest, TheCurrentDateLineKeepsItsMomentWhileItFollowsTheClock) {
    struct Case {
        const char* name;
        Int stored, copy;
        bool keeps;
    } cases[] = {
        {"both intervals set", 30, 60, true},
        {"no interval before", NilI, 60, false},
        {"no interval now", 30, NilI, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference into the view model, so the lines below change the stored date line itself
        // before the dialog opens.
        rDateLine& line = Model()->SRpt_DateLine(0);
        // A fixed day that the test can recognise: if it is still 15000 after OK, the moment was
        // kept.
        line.moment = rMoment(15000, 600);
        line.interval = c.stored;
        Run(
            cFormatSchedule::kDateline,
            [&](cFormatSchedule& d) {
                d.mCurrentDateMode = 1;
                d.mDatelines[0].interval = c.copy;
            },
            kOk);
        // Checks both directions: the day must stay 15000 when both intervals are set, and must
        // differ when either one is NilI.
        EXPECT_EQ(Model()->SRpt_DateLine(0).moment.day == 15000, c.keeps);
        EXPECT_EQ(Model()->SRpt_DateLine(0).interval, c.copy);
    }
}

TEST_F(FormatScheduleTest, CancelChangesNothing) {
    const std::string before = DocumentStream();
    Run(
        cFormatSchedule::kDisplay,
        [](cFormatSchedule& d) {
            // The edits cover the view's unit and gridlines as well as the working hours and
            // duration size, so the comparison tests both parts of the stream.
            d.SetTimelineUnit(5);
            d.SetHourDisplayStart(60);
            d.mDurationKind = 6;
            d.mGridlineMode = 2;
        },
        kCancel);
    EXPECT_EQ(DocumentStream(), before);
    EXPECT_FALSE(doc->DB_Mod());
}

}  // namespace
