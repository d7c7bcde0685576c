/*
 * Checks how many working minutes a calendar gives for a weekday or a date, and that formulas get
 * the same answer in hours. The fixture builds a document with a standard calendar and a resource
 * calendar that overrides only its Monday and one date. A lookup on the resource uses its own
 * entry where it has one and otherwise falls back to its base. The last test installs the
 * fixture's calendar object as the host that formula functions call.
 */
#include <gtest/gtest.h>

#include "FormulaDBSupport.h"
#include "database/formula/cEngineFormulaWrkCal.h"
#include "engine/EngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"

using namespace formulatest;

namespace {

// Day 14007 is a Monday; a week index runs 1 Sunday to 7 Saturday.
constexpr Long kMonday = 14007;
// Sunday is 1, so Monday is 2 and the neighbouring weekdays can be reached by adding to it.
constexpr Int kMondayIndex = 2;

// Fills one shift, with times in minutes from midnight: Hours(480, 720) is 8:00 to 12:00 and
// counts as 240 minutes.
rWrkDay Hours(Int start, Int finish) {
    rWrkDay d;
    d.setShift(0, start, finish);
    return d;
}

// The standard calendar of a new document and a resource calendar on it with its own Monday
// morning and one exception day.
class EngineFormulaWrkCal : public testing::Test {
protected:
    // The document's calendars must be initialised first, because the resource calendar is based
    // on the one with id 1. The fixture keeps a plain pointer to the new calendar and does not
    // delete it after adding it.
    void SetUp() override {
        doc.getWorkCalendarDB()->init();
        auto* cal = new cWrkCal(&doc);
        cal->initResource(1);
        cal->setStandardDay(kMondayIndex, Hours(8 * 60, 12 * 60));
        // Nine days after a Monday is the Wednesday of the next week.
        cal->addExceptionDay(kMonday + 9, Hours(9 * 60, 10 * 60));
        doc.getWorkCalendarDB()->addWorkCalendar(cal);
        resource = cal;
    }

    // The result is dereferenced unchecked, so this may be called only after SetUp has initialised
    // the calendars.
    const cWrkCal& standard() { return *doc.getWorkCalendarFromId(1); }

    EngineDocument doc;
    cWrkCal* resource = nullptr;
    cEngineFormulaWrkCal hours;
};

TEST_F(EngineFormulaWrkCal, HoursComeFromTheCalendarAndItsBase) {
    struct Case {
        const char* what;
        const cWrkCal* cal;
        Int index;
        Int minutes;
    } cases[] = {
        {"standard Monday", &standard(), kMondayIndex, 480},
        {"standard Sunday", &standard(), 1, 0},
        {"own Monday of the resource", resource, kMondayIndex, 240},
        {"Tuesday from the base", resource, kMondayIndex + 1, 480},
        {"Saturday from the base", resource, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hours.standardDayMinutes(*c.cal, c.index), c.minutes);
    }
}

// On the exception date the resource has 60 minutes, not the 480 that a Wednesday gets from the
// base; the day after it is back to 480.
TEST_F(EngineFormulaWrkCal, DatesSeeExceptionDays) {
    struct Case {
        const char* what;
        const cWrkCal* cal;
        Long day;
        Int minutes;
    } cases[] = {
        {"standard Monday", &standard(), kMonday, 480},
        {"standard Saturday", &standard(), kMonday + 5, 0},
        {"resource Monday", resource, kMonday + 7, 240},
        {"resource exception on a Wednesday", resource, kMonday + 9, 60},
        {"resource Thursday from the base", resource, kMonday + 10, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hours.dayMinutes(*c.cal, c.day), c.minutes);
    }
}

// The formula functions reach a real calendar through the installed host.
TEST_F(EngineFormulaWrkCal, FormulaFunctionsReadTheProjectCalendar) {
    cFormulaDB* db = NewFormulaDB(1);
    const UInt f = AddFormulaFld(db, 1, "F");
    db->mCal = resource;
    FormulaWrkCalHost_Set(&hours);
    // Day 2 is the resource's own Monday: 240 minutes are shown as 4 hours. Day 3 comes from the
    // base and gives 8.
    ASSERT_EQ(SetFormula(db, 1, f, "weekdayhours(2)"), 0);
    EXPECT_EQ(Number(db, 1, f, 1), 4);
    ASSERT_EQ(SetFormula(db, 1, f, "weekdayhours(3)"), 0);
    EXPECT_EQ(Number(db, 1, f, 1), 8);
    // The host is set outside the fixture and points at one of its members, so it has to be
    // cleared before the fixture goes away.
    FormulaWrkCalHost_Set(nullptr);
    DISP_Obj(db);
}

}  // namespace
