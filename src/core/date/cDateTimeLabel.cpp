// Week, quarter and fiscal-year labels of the time scale, and styles reduced to fit a width.
#include "core/date/ITextLineWidth.h"
#include "core/date/cDateTime.h"
#include "core/date/detail/DateTexts.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"

namespace {

// Day 268 is 24 September 1980, the sample date of the fitted styles.
constexpr Long kSampleDay = 268;
// Noon, 12 * 60, so the sample hour has two digits on a 12-hour and a 24-hour clock alike.
constexpr Int kSampleMinute = 720;
constexpr Int kSampleWeek = 50;
constexpr Int kSampleQuarter = 4;
// Makes the two-year fiscal label measure as 1999/2000, or 99/00 with two-digit years.
constexpr Int kSampleYear = 2000;

// The comparison is strict: a text measuring exactly width counts as too wide.
bool Fits(const ZOV::ITextLineWidth& measure, const cStr& text, Int width) {
    return measure.stringLineWidth(text, 0, 0xFFFFFFFF) < float(width);
}

// Adds the zero that the bare number would lack: 2005 gives 05 and 2000 gives 00. The remainder of
// a negative year is negative too, so it is written with its sign and without padding.
void CatTwoDigits(cStr* out, Int year) {
    const Int two = Int(year % 100);
    if (two >= 0 && two < 10) out->Str_Cat("0");
    out->Str_Cat_Int(two);
}

// Each write runs only if the ones before it returned 0, and the first error code goes back to the
// caller. ReadStl must take the fields in the same order.
Int AppendStl(cRWBf* stream, Int a, Int b) {
    Int err = stream->RWBf_Apnd_UInt(1);
    if (err == 0) err = stream->RWBf_Apnd_Int(a);
    if (err == 0) err = stream->RWBf_Apnd_Int(b);
    return err;
}

// The version has to come off the stream first because it stands before the values. An error on
// the second value arrives after *a was filled, so the style is complete only when 0 is returned.
Int ReadStl(cRWBf* stream, Int* a, Int* b) {
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Int(*a);
    if (err == 0) err = stream->RWBf_Get_Int(*b);
    return err;
}

}  // namespace

// ---- Stream forms ---------------------------------------------------------------------------
// Quarter and fiscal-quarter style: UInt version (1), Int number form, Int label form.
// Fiscal-year style: UInt version (1), Int label form, Int year form.

Int cDateTime::DateTime_QuartStl_AppndTo_RWBf(cRWBf* stream, rQuartStl* stl) {
    // The number form goes first here, while the fiscal-year style puts its label form first.
    // Changing the order on one side only would exchange the two forms when stored styles are
    // read.
    return AppendStl(stream, stl->number, stl->label);
}

Int cDateTime::DateTime_QuartStl_GetFrom_RWBf(cRWBf* stream, rQuartStl* stl) {
    return ReadStl(stream, &stl->number, &stl->label);
}

Int cDateTime::DateTime_FQrtStl_AppndTo_RWBf(cRWBf* stream, rQuartStl* stl) {
    return DateTime_QuartStl_AppndTo_RWBf(stream, stl);
}

Int cDateTime::DateTime_FQrtStl_GetFrom_RWBf(cRWBf* stream, rQuartStl* stl) {
    return DateTime_QuartStl_GetFrom_RWBf(stream, stl);
}

Int cDateTime::DateTime_FYStl_AppndTo_RWBf(cRWBf* stream, rFYStl* stl) {
    return AppendStl(stream, stl->label, stl->year);
}

Int cDateTime::DateTime_FYStl_GetFrom_RWBf(cRWBf* stream, rFYStl* stl) {
    return ReadStl(stream, &stl->label, &stl->year);
}

// ---- Labels ---------------------------------------------------------------------------------

cStr* cDateTime::DateTime_WeekNumStr_From_WeekNum_Stl(Int week, Long dayNum, rDateStl stl, cStr* out) {
    // Clears earlier text, since the parts below are appended. In a week style, month holds the
    // label form, day the number form and year the year form.
    out->Str_Cpy();
    if (stl.month != 0) {
        // The form is added without subtracting 1, so form 1 reads the entry after kWeekLabels.
        // The fiscal-year label does subtract 1.
        DateTexts::Cat(DateTexts::kWeekLabels + stl.month, out);
        out->Str_Cat(stl.sep[0]);
    }
    const Int form = stl.day;
    // Forms 4 to 6 repeat 1 to 3 and add the week word. Week 7 is written as 7 in form 1, as 07 in
    // form 2 and with an ordinal ending in form 3.
    if (form >= 1 && form <= 6) {
        if ((form == 2 || form == 5) && week < 10 && week >= 0) out->Str_Cat("0");
        out->Str_Cat_Int(week);
        if (form == 3 || form == 6) {
            const Int tens = Int(week % 100);
            const Int last = Int(week % 10);
            Long ending = DateTexts::kOrdinals + 3;
            // The numbers 11 to 13 keep the general ending although they end in 1, 2 or 3: 21
            // takes the first ending, 11 the fourth.
            if (tens < 11 || tens > 13) {
                if (last == 1)
                    ending = DateTexts::kOrdinals;
                else if (last == 2)
                    ending = DateTexts::kOrdinals + 1;
                else if (last == 3)
                    ending = DateTexts::kOrdinals + 2;
            }
            DateTexts::Cat(ending, out);
        }
        if (form >= 4) {
            out->Str_Cat(" ");
            DateTexts::Cat(DateTexts::kWeekWord, out);
        }
    }
    out->Str_Cat(stl.sep[1]);
    if (stl.year != 0) {
        Int m, d, y;
        DateTime_Date_From_DayNum(dayNum, &m, &d, &y);
        // A week that starts on 29 December or later has at least four days in January, so it
        // carries the next year: 30 December 2024 gives 2025. There is no year 0, hence the step
        // from -1 to 1.
        if (m == 12 && d >= 29) y = y == -1 ? Int(1) : Int(y + 1);
        if (stl.year == 1)
            CatTwoDigits(out, y);
        else
            out->Str_Cat_Int(y);
    }
    return out;
}

// Leaves out empty when the quarter is below 1 or the form cannot be served. Form 4 builds its
// text from firstMonth alone; the quarter then matters only for the check against 1.
cStr* cDateTime::DateTime_QrtStr_From_QNumStl_QrtNum(Int quarter, Int numberForm, cStr* out, Int firstMonth) {
    out->Str_Cpy();
    if (quarter < 1) return out;
    switch (numberForm) {
    case 1:
        out->Str_Cpy_Int(quarter);
        break;
    case 2:
    case 3:
        if (quarter <= 4) DateTexts::Get(DateTexts::kQuarterNames[numberForm - 2] + quarter - 1, out);
        break;
    case 4:
        // Callers without a first month pass 0 and get no month text. Otherwise the three months
        // wrap at the year's end: 11 gives months 11, 12 and 1.
        if (firstMonth < 1 || firstMonth > 12) break;
        for (Int i = 0; i < 3; ++i) {
            Int month = Int(firstMonth + i);
            if (month > 12) month = Int(month - 12);
            DateTexts::Cat(DateTexts::kMonthNames[0] + month - 1, out);
        }
        break;
    default:
        break;
    }
    return out;
}

cStr* cDateTime::DateTime_QrtStr_From_QType_QLabelStl(Int kind, Int labelForm, cStr* out) {
    out->Str_Cpy();
    if (labelForm == 0) return out;
    // Kind 2 selects the fiscal label and other kinds the calendar one. Label form 1 takes the
    // first entry, and the remaining nonzero forms take the one after it.
    const Long first = kind == 2 ? DateTexts::kFiscalQuarterLabel : DateTexts::kQuarterLabel;
    DateTexts::Get(labelForm == 1 ? first : first + 1, out);
    return out;
}

namespace {

cStr* QuarterText(Int kind, Int firstMonth, Int quarter, cDateTime::rQuartStl stl, cStr* out) {
    out->Str_Cpy();
    if (quarter <= 0) return out;
    cStr number, label;
    cDateTime::DateTime_QrtStr_From_QNumStl_QrtNum(quarter, stl.number, &number, firstMonth);
    cDateTime::DateTime_QrtStr_From_QType_QLabelStl(kind, stl.label, &label);
    // A plain digit follows its label, whereas quarter names and month texts stand before it.
    const bool labelFirst = stl.number == 1;
    out->Str_Cat(labelFirst ? &label : &number);
    out->Str_Cat(" ");
    out->Str_Cat(labelFirst ? &number : &label);
    return out;
}

}  // namespace

cStr* cDateTime::DateTime_QuarterStr_From_QrtNum_Stl(Int quarter, rQuartStl stl, cStr* out) {
    return QuarterText(1, 0, quarter, stl, out);
}

cStr* cDateTime::DateTime_FiscalQuarterStr_From_QrtNum_Stl(Int firstMonth, Int quarter, rQuartStl stl,
                                                           cStr* out) {
    return QuarterText(2, firstMonth, quarter, stl, out);
}

namespace {

void CatFiscalYear(cStr* out, Int year, Int form) {
    switch (form) {
    case 1:
        CatTwoDigits(out, year);
        break;
    case 2:
        out->Str_Cat_Int(year);
        break;
    case 3:
    case 4: {
        cStr era;
        // The era is the one in force on 1 January of the year, and the form is handed on to
        // choose how it is written.
        cDateTime::DateTime_ImperialEra_From_DayNum(cDateTime::DateTime_DayNum_From_Date(1, 1, year), &era,
                                                    form);
        out->Str_Cat(&era);
        break;
    }
    default:
        break;
    }
}

}  // namespace

cStr* cDateTime::DateTime_FiscalYearStr_From_Year_Stl(Int year, rFYStl stl, cStr* out) {
    out->Str_Cpy();
    if (stl.label == 1 || stl.label == 2) {
        DateTexts::Cat(DateTexts::kFiscalYearLabel + stl.label - 1, out);
        out->Str_Cat(" ");
    }
    if (stl.year != 0) {
        // Label form 3 has no prefix but names two years, the given one being the second: 2000
        // gives 1999/2000. The year before 1 is -1.
        if (stl.label == 3) {
            CatFiscalYear(out, year == 1 ? Int(-1) : Int(year - 1), stl.year);
            out->Str_Cat("/");
        }
        CatFiscalYear(out, year, stl.year);
    }
    return out;
}

// ---- Styles that fit a width ----------------------------------------------------------------

bool cDateTime::DateTime_VDate_DateStl_For_UseWth(const ZOV::ITextLineWidth& measure, rDateStl* stl,
                                                  Int width) {
    // Takes one step off one part at a time, in rotation, so that no part shrinks much sooner than
    // the others. With day 3, month 2, weekday 1 and year 2, the steps are day 2, month 1, year 1,
    // day 1.
    int8_t* cycle[4] = {&stl->day, &stl->month, &stl->weekDay, &stl->year};
    Int next = 0;
    for (;;) {
        cStr sample;
        DateTime_DateStr_From_DayNum_DateStl(kSampleDay, *stl, &sample);
        if (Fits(measure, sample, width)) return true;
        Int done = 0;
        // Parts at 1 or below are passed over, so a shown part is never removed and a hidden one
        // stays hidden. Four skips in a row mean nothing is left to shorten.
        while (done < 4 && *cycle[next] <= 1) {
            next = Int((next + 1) % 4);
            ++done;
        }
        if (done == 4) return false;
        *cycle[next] = int8_t(*cycle[next] - 1);
        next = Int((next + 1) % 4);
    }
}

// Works on *stl directly, so the reductions remain in the style even when false is returned.
bool cDateTime::DateTime_VDate_TimeStl_For_UseWth(const ZOV::ITextLineWidth& measure, rTimeStl* stl,
                                                  Int width) {
    cStr sample;
    DateTime_TimeStr_From_MinNum_TimeStl(kSampleMinute, *stl, &sample);
    if (Fits(measure, sample, width)) return true;
    stl->minute = 0;
    DateTime_TimeStr_From_MinNum_TimeStl(kSampleMinute, *stl, &sample);
    if (Fits(measure, sample, width)) return true;
    if (stl->clock == 1 || stl->clock == 3)
        stl->text[1][0] = 0;
    else if (stl->clock == 2)
        stl->text[4][0] = 0;
    DateTime_TimeStr_From_MinNum_TimeStl(kSampleMinute, *stl, &sample);
    return Fits(measure, sample, width);
}

bool cDateTime::DateTime_VDate_WeekNumStl_For_UseWth(const ZOV::ITextLineWidth& measure, rDateStl* stl,
                                                     Int width) {
    // The starting forms are kept because the search counts down like an odometer: number fastest,
    // then label, then year. Label 2 with number 3 tries 2/3, 2/2, 2/1, 1/3, 1/2 and 1/1 before
    // the year form is lowered.
    const int8_t label = stl->month, number = stl->day;
    for (;;) {
        cStr sample;
        DateTime_WeekNumStr_From_WeekNum_Stl(kSampleWeek, kSampleDay, *stl, &sample);
        if (Fits(measure, sample, width)) return true;
        if (stl->day > 1) {
            stl->day = int8_t(stl->day - 1);
        } else if (stl->month > 1) {
            stl->month = int8_t(stl->month - 1);
            stl->day = number;
        } else if (stl->year > 1) {
            stl->year = int8_t(stl->year - 1);
            stl->month = label;
            stl->day = number;
        } else {
            return false;
        }
    }
}

namespace {

bool FitQuarter(const ZOV::ITextLineWidth& measure, Int kind, Int firstMonth, cDateTime::rQuartStl* stl,
                Int width) {
    for (;;) {
        cStr sample;
        QuarterText(kind, firstMonth, kSampleQuarter, *stl, &sample);
        if (Fits(measure, sample, width)) return true;
        // The label may go down to 0 and vanish, but the number stops at 1. The label is not
        // restored afterwards: label 2 with number 3 tries 2/3, 1/3, 0/3, 0/2 and 0/1.
        if (stl->label > 0)
            stl->label = Int(stl->label - 1);
        else if (stl->number > 1)
            stl->number = Int(stl->number - 1);
        else
            return false;
    }
}

}  // namespace

bool cDateTime::DateTime_VDate_QuartStl_For_UseWth(const ZOV::ITextLineWidth& measure, rQuartStl* stl,
                                                   Int width) {
    return FitQuarter(measure, 1, 0, stl, width);
}

bool cDateTime::DateTime_VDate_FSQuartStl_For_UseWth(const ZOV::ITextLineWidth& measure, Int firstMonth,
                                                     rQuartStl* stl, Int width) {
    return FitQuarter(measure, 2, firstMonth, stl, width);
}

bool cDateTime::DateTime_VDate_FYStl_For_UseWth(const ZOV::ITextLineWidth& measure, rFYStl* stl, Int width) {
    for (;;) {
        cStr sample;
        DateTime_FiscalYearStr_From_Year_Stl(kSampleYear, *stl, &sample);
        if (Fits(measure, sample, width)) return true;
        // Starting from label form 3, the first step drops the second year, since forms 2 and 1
        // write a prefix and one year. The year form is shortened only once the label is gone.
        if (stl->label > 0)
            stl->label = Int(stl->label - 1);
        else if (stl->year > 1)
            stl->year = Int(stl->year - 1);
        else
            return false;
    }
}
