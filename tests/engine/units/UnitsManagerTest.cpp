/*
 * Checks the conversions between minutes and numbered units, the work and utilization arithmetic,
 * the duration texts, and date calculations that reach the engine through an installed hook.
 * Elapsed units have fixed lengths, while work units take theirs from the hours set in a document,
 * so the tests change those settings and convert again. An empty value or an unlisted unit number
 * gives an empty result, not an error.
 */
#include <gtest/gtest.h>

#include "core/date/IDateEngineHost.h"
#include "core/date/cDateTime.h"
#include "engine/CalendarFixture.h"
#include "engine/InstallEngineHosts.h"
#include "engine/units/UnitsDateEngine.h"
#include "engine/units/UnitsManager.h"

TEST(UnitsManager, MinutesOfEveryUnit) {
    EngineDocument doc;
    const UnitsManager& u = doc.getUnitsManager();
    const struct Case {
        Long unit;
        Double minutes;
    } cases[] = {{1, 60},    {2, 60},     {3, 1440},   {4, 480},     {5, 10080},   {6, 2400}, {7, 43200},
                 {8, 10560}, {9, 131040}, {10, 31200}, {11, 525600}, {12, 124800}, {14, 1},   {15, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_DOUBLE_EQ(u.getMinutesFromUnits(1, c.unit), c.minutes);
        EXPECT_DOUBLE_EQ(u.getUnitsFromMinutes(c.minutes * 3, c.unit), 3);
        // Odd numbers are elapsed units and even ones work units, except that 14 and 15 are the
        // other way round.
        EXPECT_EQ(UnitsManager::IsElapsedUnitType(c.unit), (c.unit % 2 == 1 && c.unit != 15) || c.unit == 14);
        EXPECT_EQ(UnitsManager::IsWorkUnitType(c.unit), !UnitsManager::IsElapsedUnitType(c.unit));
    }
    EXPECT_DOUBLE_EQ(u.getUnitsFromMinutes(9600, 6), 4);
    EXPECT_DOUBLE_EQ(u.getUnitsFromMinutes(43200, 7), 1);
    // Two units of 10080 minutes are 20160 minutes, and 20160 / 1440 = 14.
    EXPECT_DOUBLE_EQ(u.changeUnits(2, 5, 3), 14);
    for (Long bad : {0, 13, 16, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(IS_NilD(u.getMinutesFromUnits(1, bad)));
        EXPECT_TRUE(IS_NilD(u.getUnitsFromMinutes(60, bad)));
        EXPECT_FALSE(UnitsManager::IsElapsedUnitType(bad) || UnitsManager::IsWorkUnitType(bad));
    }
    EXPECT_TRUE(IS_NilD(u.getMinutesFromUnits(NilD, 1)));
    EXPECT_TRUE(IS_NilD(u.getUnitsFromMinutes(NilD, 1)));
    EXPECT_TRUE(IS_NilD(u.changeUnits(NilD, 1, 3)));
}

TEST(UnitsManager, WorkUnitsFollowTheDocumentSettings) {
    EngineDocument doc;
    UnitsManager& u = doc.getUnitsManager();
    EXPECT_EQ(u.getMinutesFromUnits(1, 4), 480);
    doc.setHoursPerDay(7.5);
    EXPECT_EQ(u.getMinutesFromUnits(1, 4), 450);
    EXPECT_EQ(u.getMinutesFromUnits(1, 3), 1440);
    EXPECT_EQ(u.getWorkMinutesPerMonth(), 450 * 22);
    doc.setHoursPerWeek(0);
    EXPECT_EQ(u.getMinutesFromUnits(1, 6), 0);
    // A unit of zero minutes cannot be a divisor, so this direction gives an empty result while
    // the other one gives 0.
    EXPECT_TRUE(IS_NilD(u.getUnitsFromMinutes(60, 6)));
    // Without a document the settings of a new document hold.
    EXPECT_EQ(UnitsManager(nullptr).getMinutesFromUnits(1, 8), 10560);
}

TEST(UnitsManager, StaticConversionsAreElapsedOnly) {
    EXPECT_EQ(UnitsManager::GetMinutesFromUnits(1, 1), 60);
    // Unit 2 is a work unit, and the static form has no document to take its hours from.
    EXPECT_TRUE(IS_NilD(UnitsManager::GetMinutesFromUnits(1, 2)));
    EXPECT_EQ(UnitsManager::GetUnitsFromMinutes(525600, 11), 1);
    EXPECT_TRUE(IS_NilD(UnitsManager::GetUnitsFromMinutes(60, 15)));
    EXPECT_TRUE(IS_NilD(UnitsManager::GetMinutesFromUnits(NilD, 1)));
}

TEST(WorkUtils, ProductsAndQuotients) {
    EXPECT_EQ(WorkUtils::CalculateWork(480, 0.5), 240);
    EXPECT_EQ(WorkUtils::CalculateDuration(480, 0.5), 960);
    EXPECT_EQ(WorkUtils::CalculateDuration(480, 0), 0);
    EXPECT_EQ(WorkUtils::CalculateUtilization(240, 480), 0.5);
    EXPECT_EQ(WorkUtils::CalculateUtilization(240, 0), 0);
}

TEST(UnitsManagerUtils, DurationTexts) {
    EngineDocument doc;
    cStr text;
    UnitsManagerUtils::GetUnitsFromMinutesString(&doc, 720, 4, cStr(""), text);
    std::string s;
    // 720 minutes are 1.5 units of 480. Looking for the digits one by one keeps the test
    // independent of the decimal separator.
    text.Str_Get_UTF8string(s);
    EXPECT_NE(s.find("1"), std::string::npos);
    EXPECT_NE(s.find("5"), std::string::npos);
    cStr withName;
    UnitsManagerUtils::GetUnitsFromMinutesString(&doc, 720, 4, cStr(" "), withName);
    EXPECT_GE(withName.Str_Length(), text.Str_Length() + 1);
    for (Long unit : {13, 14, 15}) {
        SCOPED_TRACE(unit);
        // The text still holds the result of the call before, so finding it empty shows that the
        // output is cleared for these units.
        UnitsManagerUtils::GetUnitsFromMinutesString(&doc, 720, unit, cStr(" "), text);
        EXPECT_TRUE(text.Str_Empty());
    }
}

TEST_F(CalendarTest, DateLibraryReachesTheEngineThroughItsHook) {
    InstallEngineHosts();
    rMoment finish;
    cDateTime::CalculateFinishDate(At(kFriday, 8), 1, UnitsManager::kWorkDays, &standard(), finish);
    EXPECT_EQ(finish, At(kFriday, 17));
    Double units = 0;
    cDateTime::CalculateUnits(At(kMonday, 8), At(kFriday, 17), UnitsManager::kWorkHours, &standard(), units);
    EXPECT_EQ(units, 40);
    rMoment shifted;
    cDateTime::CalculateDateShift(At(kMonday, 8), 4, UnitsManager::kWorkHours, &standard(), shifted);
    // Four hours from 8:00 end at 12:00, where the lunch break begins, and the result is the start
    // of the next working time, 13:00.
    EXPECT_EQ(shifted, At(kMonday, 13));
    // The hook outlives this test, so it is taken out again to keep later tests in the same
    // process from running with it.
    DateEngineHost_Set(nullptr);
}
