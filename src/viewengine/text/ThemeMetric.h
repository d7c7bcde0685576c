// The sizes of the system's parts that the view engine draws itself, by theme metric number,
// from the program's own table (no desktop theme is asked).
#pragma once

#include "core/cTypes.h"

// The arrow button at the right end of an editor with a choice list: its greatest height and
// its width.
inline constexpr Int kThemeMetricChoiceButtonHeight = 90;
inline constexpr Int kThemeMetricChoiceButtonWidth = 91;

// The size in pixels; 0 for a metric the table does not hold.
Int ThemeMetric(Int metric);
