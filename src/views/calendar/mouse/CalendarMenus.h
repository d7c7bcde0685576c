// The calendar view's five context menus: their menu-item collections and the numbers of the
// items the view answers (the numbers between are separators).
#pragma once

#include "core/cTypes.h"

namespace CalendarMenus {

// Away from bars, days and headings.
constexpr Int kList_Calendar = 300;
constexpr Int kCalendar_ShowAllBars = 1, kCalendar_Format = 3, kCalendar_Ranges = 5, kCalendar_Filters = 6,
              kCalendar_QwikSteps = 7;
// The selected days.
constexpr Int kList_Days = 301;
constexpr Int kDays_NewBar = 1, kDays_ShowAllBars = 2, kDays_Format = 4, kDays_Ranges = 6, kDays_Filters = 7,
              kDays_QwikSteps = 8;
// The selected bars.
constexpr Int kList_Bars = 302;
constexpr Int kBars_ShowAllBars = 1, kBars_Format = 3, kBars_Info = 5, kBars_Delete = 7, kBars_Hide = 8;
// The title band.
constexpr Int kList_Title = 303;
constexpr Int kTitle_Format = 1, kTitle_Font = 3;
// The weekday names.
constexpr Int kList_DayNames = 304;
constexpr Int kDayNames_Font = 1;

}  // namespace CalendarMenus
