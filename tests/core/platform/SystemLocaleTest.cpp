#include <gtest/gtest.h>

#include <string>

#include "core/platform/SystemLocale.h"

TEST(SystemLocale, DateFormats) {
    struct Case {
        const char* format;
        Int order;
        const char* sep;
        bool century, monthZero, dayZero;
    } cases[] = {
        {"%m/%d/%y", 0, "/", false, true, true},
        {"%D", 0, "/", false, true, true},
        {"%d.%m.%Y", 1, ".", true, true, true},
        {"%F", 2, "-", true, true, true},
        {"%Y-%m-%d", 2, "-", true, true, true},
        {"%d/%m/%y", 1, "/", false, true, true},
        {"%e/%-m/%Y", 1, "/", true, false, false},
        {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", 2, "\xE5\xB9\xB4", true, true, true},
        {"%d. %m. %Y", 1, ".", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        rSystemLocale l;
        SystemLocale::DateFromFormat(c.format, &l);
        EXPECT_EQ(l.dateOrder, c.order);
        EXPECT_EQ(l.dateSep, c.sep);
        EXPECT_EQ(l.century, c.century);
        EXPECT_EQ(l.monthLeadingZero, c.monthZero);
        EXPECT_EQ(l.dayLeadingZero, c.dayZero);
    }
    // A format without the three fields leaves the settings as they were.
    rSystemLocale l;
    l.dateOrder = 1;
    SystemLocale::DateFromFormat("%A", &l);
    EXPECT_EQ(l.dateOrder, 1);
}

TEST(SystemLocale, TimeFormats) {
    struct Case {
        const char *format, *twelve, *am, *pm;
        Int cycle;
        const char* sep;
        bool hourZero;
        const char *morning, *afternoon;
    } cases[] = {
        {"%H:%M:%S", "%I:%M:%S %p", "AM", "PM", 2, ":", true, " AM", " PM"},
        {"%T", "%r", "AM", "PM", 2, ":", true, " AM", " PM"},
        {"%l:%M:%S %p", "%l:%M:%S %p", "AM", "PM", 0, ":", false, " AM", " PM"},
        {"%H.%M", "%I.%M%p", "am", "pm", 2, ".", true, "am", "pm"},
        {"%k:%M", "", "", "", 2, ":", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        rSystemLocale l;
        SystemLocale::TimeFromFormat(c.format, c.twelve, c.am, c.pm, &l);
        EXPECT_EQ(l.timeCycle, c.cycle);
        EXPECT_EQ(l.timeSep, c.sep);
        EXPECT_EQ(l.hourLeadingZero, c.hourZero);
        EXPECT_EQ(l.morning, c.morning);
        EXPECT_EQ(l.afternoon, c.afternoon);
    }
}

// The locales every system has: the conventions of the C library's own database.
TEST(SystemLocale, InstalledLocales) {
    for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
        SCOPED_TRACE(name);
        rSystemLocale l;
        ASSERT_TRUE(SystemLocale::Named(name, &l));
        EXPECT_EQ(l.decimalPoint, ".");
        EXPECT_EQ(l.thousandsSep, "");
        EXPECT_EQ(l.currencyBefore + l.currencyAfter, "");
        EXPECT_EQ(l.dateOrder, 0);
        EXPECT_EQ(l.dateSep, "/");
        EXPECT_EQ(l.morning, " AM");
        EXPECT_EQ(l.afternoon, " PM");
    }
    rSystemLocale l;
    EXPECT_FALSE(SystemLocale::Named("xx_NOWHERE.UTF-8", &l));
}
