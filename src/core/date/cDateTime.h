// The date library: day numbers and their calendar (Julian before 15 October 1582, Gregorian
// from then on), moments and elapsed durations, the process-wide date and time styles with
// their settings record, date and time texts and their reading, calendar periods, imperial
// eras, period labels and styles that fit a width. Static members only; never instantiated.
//
// Today is DateTime_Cur_Moment().day. Day numbers are 32-bit (1 = 1 January 1980,
// weekday 1 Sunday .. 7 Saturday); minute totals are 64-bit.
#pragma once

#include <cstdint>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cStr;
class cRWBf;
class cVLT;
class cWrkCal;
namespace ZOV {
class ITextLineWidth;
}
struct rSystemLocale;

class cDateTime {
public:
    cDateTime() = delete;

    static constexpr rMoment NilMoment{NilL, NilI};

    // Which parts of a date show, in which order and form, and the texts between them.
    struct rDateStl {
        // 0 weekday, month, day, year; 1 weekday, day, month, year; 2 year, month, day, weekday.
        Int order = 0;
        // 0 hidden; 1, 2, 3 names from shortest to fullest.
        int8_t weekDay = 0;
        // 0 hidden; 1 number; 2 two digits; 3, 4, 5 names from shortest to fullest.
        int8_t month = 0;
        // 0 hidden; 1 number; 2 two digits.
        int8_t day = 0;
        // 0 hidden; 1 last two digits; 2 four digits; 3 and 4 era year.
        int8_t year = 0;
        // Separator k follows the part in position k of the order; zero-terminated, 6 at most.
        char16_t sep[3][7] = {};
    };

    // The clock and the texts of a time.
    struct rTimeStl {
        // 1 twelve-hour (noon and midnight 12); 2 twenty-four-hour; 3 twelve-hour (noon and midnight 0).
        Int clock = 0;
        // 1 number; 2 two digits.
        Int hour = 0;
        // 0 hidden; 1 number; 2 two digits.
        Int minute = 0;
        Int reserved = 0;
        // 0 hour-minute separator, 1 morning, 2 afternoon, 3 end of day, 4 twenty-four-hour mark.
        char16_t text[5][6] = {};
    };

    // Calendar and fiscal quarters: number form 1 digits, 2 and 3 quarter names, 4 month names;
    // label form 0 none, 1 short, other long.
    struct rQuartStl {
        Int number = 0;
        Int label = 0;
    };

    // Fiscal years: label form 1 or 2 a label, 3 a span of two years, other none;
    // year form 0 none, 1 two digits, 2 full, 3 and 4 era year.
    struct rFYStl {
        Int label = 0;
        Int year = 0;
    };

    // One line of the era table.
    struct rImperialEra {
        Bool flag = 0;
        rMoment start;
        rMoment end;
        // 0 unused; 1 and 2 the names of year forms 4 and 3; 3 and 4 the same for country code 40.
        char16_t name[5][24] = {};
        // Written instead of the number for the first year of the era.
        char16_t firstYear[24] = {};
    };

    // Index of the date styles in mDateStls.
    static constexpr Int kShortStl = 0;
    static constexpr Int kMediumStl = 1;
    static constexpr Int kLongStl = 2;

    // Collection of the date texts (month and weekday names, marks, labels).
    static constexpr Long kDateTexts = 515;

    // Settings, one set per process.
    static Int mOrder;
    static rDateStl mDateStls[3];
    static rTimeStl mTimeStl;
    static Int mStartDayOfWeek;
    static cVLT* mImperialEraManager;

    // Calendar.
    static Long DateTime_DayNum_From_Date(Int month, Int day, Int year);
    // The day is first lowered to the length of the month.
    static Long DateTime_DayNum_From_DateStrict(Int month, Int day, Int year);
    // Each out-argument may be null.
    static void DateTime_Date_From_DayNum(Long dayNum, Int* month, Int* day, Int* year);
    static Int DateTime_Month_From_DayNum(Long dayNum);
    static Int DateTime_Year_From_DayNum(Long dayNum);
    // Whether the date exists (5 to 14 October 1582 do not).
    static bool DateTime_VDate_Date(Int month, Int day, Int year);
    static Int DateTime_Num_Days_In_Month(Int month, Int year);
    // Days of the calendar quarter (January, April, July, October) that holds the month.
    static Int DateTime_Num_Days_In_Quarter(Int month, Int year);
    static Int DateTime_DayNum_Num_Days_In_Month(Long dayNum);
    static Int DateTime_DayNum_Num_Days_In_Quarter(Int firstMonth, Long dayNum);
    static Int DateTime_DayNum_Num_Days_In_Year(Long dayNum);
    // From the 1st of the day's month to the 1st of the same month a year later.
    static Int DateTime_DayNum_Num_Days_In_FiscalYear(Long dayNum);
    static Int DateTime_WeekDay_From_DayNum(Long dayNum);
    // A first weekday below 2 means mStartDayOfWeek.
    static Long DateTime_Week_Start_DayNum(Int firstWeekDay, Long dayNum);
    static Long DateTime_Month_Start_DayNum(Long dayNum);
    static Long DateTime_Year_Start_DayNum(Long dayNum);
    static Long DateTime_Quarter_Start_DayNum(Int firstMonth, Long dayNum);
    static Int DateTime_Quarter_From_DayNum(Int firstMonth, Long dayNum);
    // Week of the year; 29 to 31 December always count as week 1 of the next year.
    static Int DateTime_WeekNum_From_DayNum(Long dayNum, Int firstWeekDay);
    // One day on (one month when day is null), carrying into the month and year.
    static void DateTime_Increment_Date(Int* month, Int* day, Int* year, Int daysInMonth);
    static Int DateTime_YearNum_From_TwoDigitYear(Int year);
    static Int DateTime_MinNum_From_Hour_Minute(Int hour, Int minute);
    static void DateTime_Hour_Minute_From_MinNum(Int minNum, Int* hour, Int* minute);

    // Moments; the comparisons count minute 1440 as 0:00 of the next day.
    static void DateTime_Set_Moment(rMoment& m, Long day, Int minute);
    // Minutes of 1441 and more move whole days into the day (a whole remainder ends the day before).
    static rMoment ValidateMoment(rMoment& m);
    static rMoment DateTime_Add_Moment(rMoment m, Long days, Int minutes, bool keepEndOfDay);
    static void DateTime_Sub_Moment(rMoment a, rMoment b, Long* days, Int* minutes);
    static bool DateTime_Empty_Moment(rMoment m);
    static Int DateTime_Compare_Moment(rMoment a, rMoment b);
    static bool DateTime_Equal_Moment(rMoment a, rMoment b);
    // start <= m <= finish.
    static bool DateTime_Moment_In_Range(rMoment m, rMoment start, rMoment finish);
    // The local date and time of the system clock, seconds dropped.
    static rMoment DateTime_Cur_Moment();
    // The clock's seconds that DateTime_Cur_Moment reads (the clock host's when one is set): while
    // they are the same, so is the moment.
    static int64_t DateTime_Cur_Seconds();
    // NilL gives the empty moment; 0 gives (0, 0).
    static rMoment DateTime_Moment_From_Minutes(int64_t total);
    static rMoment DateTime_Add_Minutes_To_Moment(rMoment m, Long minutes);
    static int64_t DifferenceInMinutesBetweenMoments(const rMoment& a, const rMoment& b);
    // Seconds since 1 January 1970 0:00, the clock time taken as it is (no time zone).
    static int64_t DateTime_time_t_From_DayNum_MinNum(Long day, Int minute);
    static int64_t DateTime_time_t_From_Moment(rMoment m);
    static rMoment DateTime_Moment_From_time_t(int64_t seconds);
    // (day - 1, 1440) when the start is at minute 0.
    static bool DateTime_VDate_FMom_For_SMom(rMoment start, rMoment& finish);
    // (day + 1, 0) when the finish is at minute 1440.
    static bool DateTime_VDate_SMom_For_FMom(rMoment finish, rMoment& start);

    // Elapsed durations in duration units; the overloads with a calendar (may be null) use
    // work time for work units.
    static void CalculateStartDate(const rMoment& finish, Double duration, rMoment& start, Long unitType);
    static void CalculateFinishDate(const rMoment& start, Double duration, rMoment& finish, Long unitType);
    static void CalculateFinishDate(const rMoment& start, Double duration, Long unitType, const cWrkCal* cal,
                                    rMoment& finish);
    static void CalculateUnits(const rMoment& start, const rMoment& finish, Double& units, Long unitType);
    static void CalculateUnits(const rMoment& start, const rMoment& finish, Long unitType, const cWrkCal* cal,
                               Double& units);
    static void CalculateDateShift(const rMoment& m, Double shift, rMoment& result, Long unitType);
    static void CalculateDateShift(const rMoment& m, Double shift, Long unitType, const cWrkCal* cal,
                                   rMoment& result);

    // Settings: read at start-up from record (8, 4, 1010), defaults from the system otherwise.
    static void DateTime_Init();
    // upToDate tells whether the record had the current version.
    static bool DateTime_Read(bool* upToDate);
    static bool DateTime_Write();
    static void DateTime_Init_Dflt_From_System();
    // The defaults of that locale's conventions; the system's are those of the environment's locale.
    static void DateTime_Init_Dflt_From_Locale(const rSystemLocale& locale);
    // Gives empty morning and afternoon marks of the time style their defaults; false when
    // neither was empty.
    static bool DateTime_Fill_Empty_Marks();
    static void DateTime_Init_StartDayOfWeek_From_System();

    // Styles.
    static void DateTime_Set_DateStl(rDateStl* stl, Int order, Int weekDay, Int month, Int day, Int year,
                                     const cStr& sep0, const cStr& sep1, const cStr& sep2);
    static void DateTime_Set_TimeStl(rTimeStl* stl, Int clock, Int hour, Int minute, Int reserved,
                                     const cStr& sep, const cStr& morning, const cStr& afternoon,
                                     const cStr& endOfDay, const cStr& mark24);
    static Int DateTime_DateStl_AppndTo_RWBf(cRWBf* stream, rDateStl* stl);
    static Int DateTime_DateStl_GetFrom_RWBf(cRWBf* stream, rDateStl* stl);
    static Int DateTime_TimeStl_AppndTo_RWBf(cRWBf* stream, rTimeStl* stl);
    static Int DateTime_TimeStl_GetFrom_RWBf(cRWBf* stream, rTimeStl* stl);
    // Puts a space into empty separators between shown parts.
    static void DateTime_VDate_DateStl_Sep(rDateStl* stl);
    static void DateTime_DateStl_From_OutputType_OutputForm(Int type, Int form, rDateStl* stl);

    // Texts of dates and times; each empties out first and returns it.
    static cStr* DateTime_DateStr_From_DayNum_DateStl(Long dayNum, rDateStl stl, cStr* out);
    static cStr* DateTime_DateStr_From_DayNum(Long dayNum, cStr* out, Int type, Int form);
    static cStr* DateTime_Current_DateStr(cStr* out, Int type, Int form);
    static cStr* DateTime_TimeStr_From_MinNum_TimeStl(Int minNum, rTimeStl stl, cStr* out);
    // A clock of 0 or less keeps the configured clock.
    static cStr* DateTime_TimeStr_From_MinNum(Int minNum, cStr* out, Int clock);
    static cStr* DateTime_Current_TimeStr(cStr* out, Int clock);
    // A form outside the names' forms leaves out as it was.
    static cStr* DateTime_MonthName_From_MonthNum(Int month, Int form, cStr* out);
    static cStr* DateTime_DayName_From_WeekDay(Int weekDay, Int form, cStr* out);
    static cStr* DateTime_DayName_From_DayNum(Long dayNum, Int form, cStr* out);

    // Reading. An empty text gives NilL (NilI) and true; on failure the out value is untouched.
    // An order of NilI or outside 0..2 means mOrder; a clock of NilI the configured clock.
    static bool DateTime_DayNum_From_Str(const cStr* text, Long* dayNum, Int order);
    static bool DateTime_MinNum_From_Str(const cStr* text, Int* minNum, Int clock);
    // Kind 0 number, 1 month, 2 day, 3 weekday, 4 year; the hint is the part expected.
    static bool DateTime_Interpret_Date_String(const cStr* token, Int* kind, Int* value, Int hint);
    // 3 when no token is left, else 1 for a token starting with a digit, 2 with a letter, 0 otherwise.
    static Int DateTime_Get_Next_Str(const cStr* text, Long* position, cStr* token, Int mode);
    // 1 morning, 2 afternoon, 3 end of day, 4 twenty-four-hour mark, -1 none.
    static Int DateTime_Time_String_Contains_AMPMMid(const cStr* text, cStr* rest);

    // Calendar periods: 1 hour, 2 day, 3 week, 4 month, 5 quarter, 6 year (others are months).
    // An empty start is now; with endOfDay a period ending at midnight ends at 1440.
    static void DateTime_Get_Range(Int kind, rMoment& start, rMoment& end, bool endOfDay);
    static void DateTime_Get_Range_Last(Int kind, rMoment& start, rMoment& end, bool endOfDay);
    static void DateTime_Get_Range_Next(Int kind, rMoment& start, rMoment& end, bool endOfDay);
    static void DateTime_Get_Range_Next_nDays(Long n, rMoment& start, rMoment& end, bool endOfDay);

    // Imperial eras, read from record (2, 4, 1015) or (8, 4, 1015).
    static bool DateTime_Read_ImperialErasManager();
    static bool DateTime_CanDo_ImperialEras();
    static cStr* DateTime_ImperialEra_From_DayNum(Long dayNum, cStr* out, Int yearForm);
    static bool DateTime_StrContainsImperialEra(const cStr* text, cStr* eraName);
    // NilI when a table is loaded and the text names no era.
    static Int DateTime_Year_From_ImperialEraYear(const cStr* text);

    // Period labels; each empties out first and returns it.
    static Int DateTime_QuartStl_AppndTo_RWBf(cRWBf* stream, rQuartStl* stl);
    static Int DateTime_QuartStl_GetFrom_RWBf(cRWBf* stream, rQuartStl* stl);
    static Int DateTime_FQrtStl_AppndTo_RWBf(cRWBf* stream, rQuartStl* stl);
    static Int DateTime_FQrtStl_GetFrom_RWBf(cRWBf* stream, rQuartStl* stl);
    static Int DateTime_FYStl_AppndTo_RWBf(cRWBf* stream, rFYStl* stl);
    static Int DateTime_FYStl_GetFrom_RWBf(cRWBf* stream, rFYStl* stl);
    // The week-number style is a date style: month form the label, day form the number form,
    // year form the year; separators 0 and 1 follow the label and the number.
    static cStr* DateTime_WeekNumStr_From_WeekNum_Stl(Int week, Long dayNum, rDateStl stl, cStr* out);
    static cStr* DateTime_QrtStr_From_QNumStl_QrtNum(Int quarter, Int numberForm, cStr* out, Int firstMonth);
    // Kind 2 fiscal, else calendar.
    static cStr* DateTime_QrtStr_From_QType_QLabelStl(Int kind, Int labelForm, cStr* out);
    static cStr* DateTime_QuarterStr_From_QrtNum_Stl(Int quarter, rQuartStl stl, cStr* out);
    static cStr* DateTime_FiscalQuarterStr_From_QrtNum_Stl(Int firstMonth, Int quarter, rQuartStl stl,
                                                           cStr* out);
    static cStr* DateTime_FiscalYearStr_From_Year_Stl(Int year, rFYStl stl, cStr* out);

    // Styles that fit a width: each lowers the style step by step until its sample is narrower
    // than width; false when nothing more can be lowered.
    static bool DateTime_VDate_DateStl_For_UseWth(const ZOV::ITextLineWidth& measure, rDateStl* stl,
                                                  Int width);
    static bool DateTime_VDate_TimeStl_For_UseWth(const ZOV::ITextLineWidth& measure, rTimeStl* stl,
                                                  Int width);
    static bool DateTime_VDate_WeekNumStl_For_UseWth(const ZOV::ITextLineWidth& measure, rDateStl* stl,
                                                     Int width);
    static bool DateTime_VDate_QuartStl_For_UseWth(const ZOV::ITextLineWidth& measure, rQuartStl* stl,
                                                   Int width);
    static bool DateTime_VDate_FSQuartStl_For_UseWth(const ZOV::ITextLineWidth& measure, Int firstMonth,
                                                     rQuartStl* stl, Int width);
    static bool DateTime_VDate_FYStl_For_UseWth(const ZOV::ITextLineWidth& measure, rFYStl* stl, Int width);
};
