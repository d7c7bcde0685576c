// The work-calendar control's cells and clicks, and the editor panel's shift rules, storing with
// its checks and the clipboard kinds of a calendar and of a day (damaged ones refused).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/Scrap.h"
#include "core/date/cDateTime.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "engine/EngineDocument.h"
#include "engine/calendar/cWrkCal.h"
#include "support/LogCapture.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cWorkCalendar.h"
#include "ui/except/cKeys.h"
#include "ui/panel/cCommonWorkCalendar.h"

using namespace VADIZ;

namespace {

Long WorkCalendarDay(Int y, Int m, Int d) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

Int WorkCalendarMinutes(Int h, Int m) { return Int(h * 60 + m); }

rWrkDay DayOf(std::initializer_list<std::pair<Int, Int>> shifts) {
    rWrkDay day;
    day.clear();
    Int k = 0;
    for (auto [s, f] : shifts) day.shifts[k++] = rShift{s, f};
    return day;
}

// A document with the standard calendars and one resource calendar on the standard one, and
// the panel editing a copy of the standard calendar.
class WorkCalendarPanel : public testing::Test {
protected:
    void SetUp() override {
        wUApp->UApp_Set_ScrapType(cCommonWorkCalendarHelper::kCalendarScrap, FOUR_CC("WrkC"));
        wUApp->UApp_Set_ScrapType(cCommonWorkCalendarHelper::kDayScrap, FOUR_CC("WrkD"));
        table = document.getWorkCalendarDB();
        table->init();
        baseId = table->getStandardCalendarId();
        // The stored base calendar works on Saturdays too.
        table->getWorkCalendar(baseId)->setStandardDay(7, DayOf({{480, 960}}));
        auto* resource = new cWrkCal(&document);
        resource->initResource(baseId);
        resourceId = table->addWorkCalendar(resource);
        Edit(baseId);
    }
    void TearDown() override {
        cWrkCal* edited = nullptr;
        bool changed = false;
        panel.RetrieveValues(edited, changed);
        if (edited) edited->release();
    }
    void Edit(Long id) {
        cWrkCal* copy = table->getWorkCalendar(id)->WrkCal_Duplicate(nullptr);
        panel.InitValues(copy, cZOVColor::yellow, 0, &document);
    }
    cWrkCal* Edited() const { return panel.mCalendar; }

    EngineDocument document;
    WorkCalendarDB* table = nullptr;
    Long baseId = 0, resourceId = 0;
    cCommonWorkCalendarHelper panel;
    ScriptedPrompts prompts;
    cMemPasteboard clipboard;
};

std::vector<std::pair<Int, Int>> ShiftsOf(const rWrkDay& day) {
    std::vector<std::pair<Int, Int>> out;
    for (const rShift& s : day.shifts)
        if (s.isSet()) out.emplace_back(s.start, s.finish);
    return out;
}

}  // namespace

// Shifts are stored ascending, a minute apart and within the day.
TEST_F(WorkCalendarPanel, ShiftsAreNormalisedWhenStored) {
    struct Case {
        const char* name;
        rWrkDay entered;
        std::vector<std::pair<Int, Int>> stored;
    } cases[] = {
        {"overlapping shifts",
         DayOf({{WorkCalendarMinutes(8, 0), WorkCalendarMinutes(12, 0)},
                {WorkCalendarMinutes(11, 0), WorkCalendarMinutes(17, 0)}}),
         {{WorkCalendarMinutes(8, 0), WorkCalendarMinutes(12, 0)},
          {WorkCalendarMinutes(12, 1), WorkCalendarMinutes(17, 0)}}},
        {"a finish before the start",
         DayOf({{WorkCalendarMinutes(9, 0), WorkCalendarMinutes(8, 0)}}),
         {{WorkCalendarMinutes(9, 0), WorkCalendarMinutes(9, 1)}}},
        {"a first shift to 24:00",
         DayOf({{WorkCalendarMinutes(8, 0), 1440}, {WorkCalendarMinutes(9, 0), WorkCalendarMinutes(10, 0)}}),
         {{WorkCalendarMinutes(8, 0), 1440}}},
        {"a missing finish",
         DayOf({{WorkCalendarMinutes(8, 0), NilI}}),
         {{WorkCalendarMinutes(8, 0), WorkCalendarMinutes(8, 1)}}},
        {"a start at 24:00",
         DayOf({{WorkCalendarMinutes(8, 0), WorkCalendarMinutes(23, 59)}, {1440, 1440}}),
         {{WorkCalendarMinutes(8, 0), WorkCalendarMinutes(23, 59)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.EnterShifts(2, c.entered, true);
        EXPECT_EQ(ShiftsOf(Edited()->getStandardDay(2, false)), c.stored);
    }
    // Clearing shift 1 of three moves the others up.
    panel.EnterShifts(3, DayOf({{60, 120}, {180, 240}, {300, 360}}), true);
    panel.ClearShift(3, 0, true);
    EXPECT_EQ(ShiftsOf(Edited()->getStandardDay(3, false)),
              (std::vector<std::pair<Int, Int>>{{180, 240}, {300, 360}}));
    // A shift typed for a date of a base calendar makes an exception day.
    const Long date = WorkCalendarDay(2026, 3, 4);
    panel.SetShiftSMin(date, 0, L"7:00 AM", false);
    ASSERT_NE(Edited()->getExceptionDayFromDayNum(date), nullptr);
    EXPECT_EQ(panel.GetShiftSMin(date, 0, false), L"7:00 AM");
    EXPECT_TRUE(panel.mChanged);
}

// A calendar without working time is refused (205); a base calendar that would leave a
// calendar based on it without working time is refused (206) and the document keeps the old one.
TEST_F(WorkCalendarPanel, StoringChecksTheWorkingTime) {
    for (Int wd = 1; wd <= 7; ++wd) panel.ClearWorkDay(wd, true);
    cWrkCal* edited = Edited();
    bool reverted = true;
    prompts.boxAnswers = {2};
    EXPECT_FALSE(panel.SaveWorkCalendar(false, &document, edited, reverted));
    EXPECT_FALSE(reverted);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].find("no working time"), std::string::npos) << prompts.shown[0];
    EXPECT_FALSE(table->getWorkCalendar(baseId)->isEmpty());

    // The resource calendar does not work Monday to Friday and follows the base on Saturdays:
    // a base calendar without Saturdays leaves it no working time.
    panel.EnterShifts(2, DayOf({{480, 960}}), true);
    cWrkCal* resource = table->getWorkCalendar(resourceId);
    for (Int wd = 2; wd <= 6; ++wd) resource->setStandardDay(wd, DayOf({}));
    panel.ClearWorkDay(7, true);
    prompts.boxAnswers = {1};
    EXPECT_FALSE(panel.SaveWorkCalendar(false, &document, edited, reverted));
    EXPECT_TRUE(reverted);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[1].find("based on this one"), std::string::npos) << prompts.shown[1];
    EXPECT_FALSE(table->getWorkCalendar(baseId)->isEmpty()) << "the document keeps the old calendar";
    EXPECT_GT(table->getWorkCalendar(baseId)->getStandardDay(7, false).getTotalMinutes(), 0);
    EXPECT_FALSE(table->getWorkCalendar(resourceId)->isEmpty());
    EXPECT_EQ(edited, Edited());
    EXPECT_FALSE(Edited()->isEmpty()) << "the edited calendar is the stored one again";

    // A change that keeps working time is stored.
    panel.EnterShifts(2, DayOf({{WorkCalendarMinutes(7, 0), WorkCalendarMinutes(15, 0)}}), true);
    EXPECT_TRUE(panel.SaveWorkCalendar(false, &document, edited, reverted));
    EXPECT_EQ(ShiftsOf(table->getWorkCalendar(baseId)->getStandardDay(2, false)),
              (std::vector<std::pair<Int, Int>>{{WorkCalendarMinutes(7, 0), WorkCalendarMinutes(15, 0)}}));
}

// A copied calendar pastes into a calendar of its kind, keeping the edited one's name and id.
TEST_F(WorkCalendarPanel, CalendarsAndDaysGoThroughTheClipboard) {
    panel.EnterShifts(2, DayOf({{WorkCalendarMinutes(6, 0), WorkCalendarMinutes(14, 0)}}), true);
    ASSERT_TRUE(panel.CopyWorkCalendar(&clipboard));
    EXPECT_TRUE(panel.CanPasteWorkCalendar(&clipboard));
    const cStr name = Edited()->getCalendarName();
    panel.EnterShifts(2, DayOf({{WorkCalendarMinutes(9, 0), WorkCalendarMinutes(10, 0)}}), true);
    ASSERT_TRUE(panel.PasteWorkCalendar(&clipboard));
    EXPECT_EQ(ShiftsOf(Edited()->getStandardDay(2, false)),
              (std::vector<std::pair<Int, Int>>{{WorkCalendarMinutes(6, 0), WorkCalendarMinutes(14, 0)}}));
    EXPECT_EQ(Edited()->getCalendarId(), baseId);
    EXPECT_EQ(Edited()->getCalendarName().Str_Length(), name.Str_Length());

    ASSERT_TRUE(panel.CopyWorkDay(2, true, &clipboard));
    ASSERT_TRUE(panel.PasteWorkDay(5, true, &clipboard));
    EXPECT_EQ(ShiftsOf(Edited()->getStandardDay(5, false)),
              (std::vector<std::pair<Int, Int>>{{WorkCalendarMinutes(6, 0), WorkCalendarMinutes(14, 0)}}));
}

// Damaged clipboard data is refused with a log line; nothing is pasted and nothing is read past
// the end.
TEST_F(WorkCalendarPanel, DamagedClipboardDataIsRefused) {
    panel.EnterShifts(2, DayOf({{777, 900}}), true);
    ASSERT_TRUE(panel.CopyWorkCalendar(&clipboard));
    char* bytes = nullptr;
    Long size = 0;
    ASSERT_TRUE(GET_SCRAP(cCommonWorkCalendarHelper::kCalendarScrap, &bytes, &size, &clipboard));
    std::vector<char> good(bytes, bytes + size);
    DISP_HDL(bytes);
    const std::vector<std::pair<Int, Int>> before = ShiftsOf(Edited()->getStandardDay(2, false));
    cWrkCal* const editedBefore = Edited();
    struct Case {
        const char* name;
        std::vector<char> data;
    } cases[] = {
        {"cut short", std::vector<char>(good.begin(), good.begin() + Long(good.size()) / 2)},
        {"empty", {}},
        {"a shift outside the day",
         [&] {
             // The shift 777-900 of Monday, its start made 3000.
             std::vector<char> d = good;
             for (size_t i = 0; i + 4 <= d.size(); ++i) {
                 Int start = 0, finish = 0;
                 std::memcpy(&start, d.data() + i, 2);
                 std::memcpy(&finish, d.data() + i + 2, 2);
                 if (start == 777 && finish == 900) {
                     const Int outside = 3000;
                     std::memcpy(d.data() + i, &outside, 2);
                 }
             }
             return d;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EMPTY_SCRAP(&clipboard);
        PUT_SCRAP(cCommonWorkCalendarHelper::kCalendarScrap, c.data.data(), Long(c.data.size()), &clipboard);
        testsupport::LogCapture log;
        EXPECT_FALSE(panel.PasteWorkCalendar(&clipboard));
        EXPECT_EQ(Edited(), editedBefore);
        EXPECT_EQ(ShiftsOf(Edited()->getStandardDay(2, false)), before);
        if (!c.data.empty()) {
            EXPECT_TRUE(log.contains("nothing pasted"));
        }
    }

    struct DayCase {
        const char* name;
        std::vector<Int> pairs;
    } days[] = {
        {"too short", std::vector<Int>(15, NilI)},
        {"too long", std::vector<Int>(17, NilI)},
        {"a finish after the day",
         [] {
             std::vector<Int> p(16, NilI);
             p[0] = 480;
             p[1] = 2000;
             return p;
         }()},
        {"a negative start",
         [] {
             std::vector<Int> p(16, NilI);
             p[0] = -5;
             p[1] = 60;
             return p;
         }()},
    };
    for (const DayCase& c : days) {
        SCOPED_TRACE(c.name);
        EMPTY_SCRAP(&clipboard);
        PUT_SCRAP(cCommonWorkCalendarHelper::kDayScrap, c.pairs.data(), Long(c.pairs.size() * 2), &clipboard);
        testsupport::LogCapture log;
        EXPECT_FALSE(panel.PasteWorkDay(4, true, &clipboard));
        EXPECT_TRUE(log.contains("nothing pasted"));
    }
}

// With Monday as the week's start the first typical column is Monday: a click there selects
// weekday 2 and reports it; Down from the last week of the month answers false.
TEST(WorkCalendarControl, CellsFollowTheStartOfTheWeek) {
    cWorkCalendar control;
    control.mStartDayOfWeek = 2;
    control.SetPaneInfo(cPaneInfo(30, cPoint(0, 0), cSize(214, 130), L"", true, true));
    control.SetMode(cWorkCalendar::kTypicalMode);
    control.GenerateRects(cRect(0, 0, 214, 130));
    const cRect& first = control.HeaderCells().front();
    EXPECT_EQ(control.WeekdayOfColumn(0), 2);
    EXPECT_TRUE(control.HandleClick(cPoint(first.left + 5, 60)));
    EXPECT_EQ(control.GetSelection(), std::vector<Long>{2});

    control.SetMode(cWorkCalendar::kCalendarMode);
    // March 2026 starts on a Sunday: with Monday first, the grid starts on 23 February.
    control.SetDate(WorkCalendarDay(2026, 3, 15));
    EXPECT_EQ(control.GetMonthStart(), WorkCalendarDay(2026, 3, 1));
    EXPECT_EQ(control.GetFirstShownDay(), WorkCalendarDay(2026, 2, 23));
    control.GenerateRects(cRect(0, 0, 214, 130));
    EXPECT_EQ(control.DayCells().size(), 42u);
    control.SetSelection(WorkCalendarDay(2026, 3, 28));
    cKeyInfo down(cKeys::kDownArrow);
    EXPECT_FALSE(control.HandleArrowKey(down));
    EXPECT_EQ(control.GetSelection(), std::vector<Long>{WorkCalendarDay(2026, 3, 28)});
    cKeyInfo up(cKeys::kUpArrow);
    EXPECT_TRUE(control.HandleArrowKey(up));
    EXPECT_EQ(control.GetSelection(), std::vector<Long>{WorkCalendarDay(2026, 3, 21)});
}
