// One line of a time scale: the period it counts, its band height, label attributes and how
// its labels are written (a date, time, quarter or fiscal style, or plain numbers).
#pragma once

#include "core/cTypes.h"
#include "core/date/cDateTime.h"
#include "core/stream/rTInfo.h"
#include "viewmodel/dateline/rGridlineInfo.h"

// Labels of a numbered line: prefix, the number in decimal, suffix.
struct rGenericDisp {
    Int start = 0;
    Int step = 0;
    Int end = 0;  // NilI: no end
    Int restart = 0;
    // At most 14 characters each, zero-terminated.
    char16_t prefix[15] = {};
    char16_t suffix[15] = {};
};

// The label form of a line. Only the part of the line's kind (or the generic part) is used;
// the parts are kept side by side so that none is read through another's layout.
struct rScaleDisp {
    cDateTime::rDateStl date;      // kinds 2, 3, 4, 6
    Bool weekNumbers = 0;          // kind 3: week numbers instead of dates
    cDateTime::rTimeStl time;      // kind 1
    cDateTime::rQuartStl quarter;  // kinds 5 and 7
    cDateTime::rFYStl fiscalYear;  // kind 8
    Int fiscalMonth = 0;           // kinds 7 and 8: first month of the fiscal year
    rGenericDisp generic;
};

struct rScaleLine {
    // 1 hours, 2 days, 3 weeks, 4 months, 5 quarters, 6 years, 7 fiscal quarters,
    // 8 fiscal years; NilI none.
    Int mKind = 0;
    Int mHeight = 0;
    rTInfo mTInfo;
    rScaleDisp mDisp;
    Bool mGeneric = 0;
    rGridlineInfo mGridline;
    Bool mSeparator = 0;
    // Set on the first line of a default top scale and on the week line of the default day scale.
    Bool mLineFlag = 0;
    // The line whose cells are the timeline's own columns.
    Bool mMaster = 0;
};

// The period counts of scale lines (and of the timeline, 1 to 6).
inline constexpr Int kScaleKindHours = 1;
inline constexpr Int kScaleKindDays = 2;
inline constexpr Int kScaleKindWeeks = 3;
inline constexpr Int kScaleKindMonths = 4;
inline constexpr Int kScaleKindQuarters = 5;
inline constexpr Int kScaleKindYears = 6;
inline constexpr Int kScaleKindFiscalQuarters = 7;
inline constexpr Int kScaleKindFiscalYears = 8;
