/*
 * Supplies the built-in English texts of the formula language, one collection per call, into a
 * string store that the caller passes in. Control goes from the collection id through one switch
 * to a handful of inline words or to the function table, and each text is stored under a one-based
 * index. For functions that index is the function id, and the call pattern and the help text go to
 * two separate lists under the same number. The code adds texts and does not clear what the store
 * already holds. It keeps no state between calls.
 */
#include "database/formula/FormulaTexts.h"

#include "core/text/cDialogStrings.h"

namespace {

// One function of the formula language. The strings are literals with static lifetime, so a row is
// plain constant data and owns nothing.
struct rFuncText {
    // The index of both texts in the collection. The rows use 1 to 71 without gaps or repeats. A
    // repeated id would store a second text under the same index, so a new function needs a number
    // of its own.
    Long id;
    // Shown as a call, for example "Length(text)" under id 7. The part in front of "(" and the
    // presence of a comma both carry meaning, so rewording a pattern can change more than its
    // display.
    const wchar_t* pattern;
    // Descriptive text without such a syntax rule. It can be reworded freely as long as the
    // program's resources are changed alike.
    const wchar_t* help;
};

// Call patterns: the name up to "(" is the name users type; a function whose first argument is
// selected after insertion has a "," in its pattern.
constexpr rFuncText kFunctions[] = {
    {1, L"Min(value1, value2, ...)",
     L"The smallest of two or more numbers, texts or dates; empty values are skipped."},
    {2, L"Max(value1, value2, ...)",
     L"The greatest of two or more numbers, texts or dates; empty values are skipped."},
    {3, L"Average(number1, number2, ...)", L"The mean of two or more numbers; empty values are left out."},
    {4, L"AveDev(number1, number2, ...)",
     L"The mean absolute deviation of two or more numbers from their mean."},
    {5, L"If(condition, then value, else value)",
     L"The then value when the condition is true, else the else value."},
    {6, L"Abs(number)", L"The number without its sign."},
    {7, L"Length(text)", L"The number of characters of the text."},
    {8, L"Even(number, up)", L"The nearest even whole number, above when up is true, else below."},
    {9, L"Odd(number, up)", L"The nearest odd whole number, above when up is true, else below."},
    {10, L"IsEven(number)", L"True when the whole part of the number is even."},
    {11, L"IsOdd(number)", L"True when the whole part of the number is odd."},
    {12, L"Quotient(number, divisor)", L"The whole quotient of two whole numbers."},
    {13, L"Mod(number, divisor)", L"The remainder of dividing two whole numbers."},
    {14, L"IsInteger(number)", L"True when the number is a whole number."},
    {15, L"Lower(text)", L"The text in lower case."},
    {16, L"Upper(text)", L"The text in upper case."},
    {17, L"Proper(text)", L"The text with a capital letter after each space."},
    {18, L"Right(text, count)", L"The last characters of the text."},
    {19, L"Left(text, count)", L"The first characters of the text."},
    {20, L"RightWords(text, count)", L"The last words of the text."},
    {21, L"LeftWords(text, count)", L"The first words of the text."},
    {22, L"Mid(text, start, count)", L"The characters of the text from a position (counted from 1)."},
    {23, L"MidWords(text, start, count)", L"The words of the text from a word (counted from 1)."},
    {24, L"Trim(text)", L"The text without leading and trailing spaces."},
    {25, L"Contains(text, pattern, start)",
     L"True when the pattern occurs in the text from the start position on."},
    {26, L"WordCount(text)", L"The number of words of the text."},
    {27, L"Replace(text, start, count, new text)",
     L"The text with count characters from start replaced by the new text."},
    {28, L"Sin(number)", L"The sine of an angle in radians."},
    {29, L"Cos(number)", L"The cosine of an angle in radians."},
    {30, L"Tan(number)", L"The tangent of an angle in radians."},
    {31, L"Exp(number)", L"e raised to the number."},
    {32, L"Ln(number)", L"The natural logarithm of a positive number."},
    {33, L"Log(number)", L"The common logarithm of a positive number."},
    {34, L"Sqrt(number)", L"The square root of a number that is not negative."},
    {35, L"Factorial(number)", L"The factorial of the number rounded to a whole number."},
    {36, L"Month(date)", L"The month of the date, 1 to 12."},
    {37, L"MonthName(date, style)", L"The name of the month of the date; style 1 to 3 from short to long."},
    {38, L"Day(date)", L"The day of the month of the date."},
    {39, L"Weekday(date)", L"The day of the week of the date, 1 being the first day of the week."},
    {40, L"DayName(date, style)",
     L"The name of the day of the week of the date; style 1 to 3 from short to long."},
    {41, L"Year(date, two digits)", L"The year of the date; its last two digits when the option is 1."},
    {42, L"MakeDate(day, month, year)", L"The date of a day, month and year."},
    {43, L"Duration(start date, end date, unit)", L"The time between two dates on the project calendar."},
    {44, L"DateValue(text)", L"The date that the text names."},
    {45, L"NumberValue(text)", L"The number that the text shows."},
    {46, L"TimeValue(text)", L"The time that the text names."},
    {47, L"DateText(date, style)", L"The date as text."},
    {48, L"NumberText(number, decimals, percent, currency, thousands, parentheses)", L"The number as text."},
    {49, L"TimeText(time, twelve hour)", L"The time as text."},
    {50, L"IsDate(text)", L"True when the text names a date."},
    {51, L"IsNumber(text)", L"True when the text shows a number."},
    {52, L"IsTime(text)", L"True when the text names a time."},
    {53, L"Null()", L"The empty number."},
    {54, L"IsNull(value)", L"True when the value is empty."},
    {55, L"Time(hour, minute, morning)",
     L"The time of an hour and minute; with the morning flag the hour is on a twelve-hour clock."},
    {56, L"PV(rate, periods, payment, future value, at start)", L"The present value of an investment."},
    {57, L"FV(rate, periods, payment, present value, at start)", L"The future value of an investment."},
    {58, L"Payment(rate, periods, present value, future value, at start)",
     L"The payment per period of a loan."},
    {59, L"Today()", L"The current date of the document."},
    {60, L"Now()", L"The current time of the document."},
    {61, L"Find(text, pattern, start)",
     L"The position (from 1) of the pattern in the text from the start position on; 0 when absent."},
    {62, L"StdDev(number1, number2, ...)", L"The sample standard deviation of two or more numbers."},
    {63, L"DateDiff(start date, end date, unit)",
     L"The time between two dates on the project calendar, rounded to whole units."},
    {64, L"Round(number)", L"The number rounded to a whole number."},
    {65, L"Trunc(number)", L"The whole part of the number."},
    {66, L"Power(number, exponent)", L"The number raised to the exponent."},
    {67, L"FinishDate(start date, duration, unit)",
     L"The date a duration after the start on the project calendar."},
    {68, L"DateAdd(start date, duration, unit)",
     L"The date a duration after the start on the project calendar."},
    {69, L"WorkHours()", L"The working hours of a standard day of the project calendar."},
    {70, L"WeekdayHours(weekday)",
     L"The working hours of a day of the week (1 Sunday to 7 Saturday) of the project calendar."},
    {71, L"DateHours(date)", L"The working hours of the date on the project calendar."},
};

// Writes to the main string list. Help texts do not pass through here, because they go to the
// tooltip list.
void Put(VADIZ::cDialogStrings* out, Long index, const wchar_t* text) {
    out->SetText(VADIZ::cDialogStrings::kStrings, index, text);
}

}  // namespace

namespace FormulaTexts {

// The cases must cover the same ids as kCollections in the header. An id added in one place and
// not in the other would be listed but refused, or filled but not listed.
bool English(Long collectionId, VADIZ::cDialogStrings* out) {
    // A null store gives false even for a listed collection, so false alone does not prove that
    // the id is unknown.
    if (!out) return false;
    switch (collectionId) {
    case 512:
        // Item 1 is the label that cCalcAtom puts in front of a type name in type-only text,
        // giving for example "Type: DTyp_Double". The blank between them is added there, so the
        // label ends without one.
        Put(out, 1, L"Type:");
        return true;
    case 513:
        Put(out, 1, L"Recalculating ^");
        return true;
    case 521: {
        // The order is the contract: true is item 1, false 2, and 3, or 4, not 5. Sorting or
        // inserting words here would give an index another meaning.
        const wchar_t* words[] = {L"true", L"false", L"and", L"or", L"not"};
        // The array counts from 0 and the collection from 1, hence i + 1. The bound 5 is written
        // out and has to follow the length of the array.
        for (Long i = 0; i < 5; ++i) Put(out, i + 1, words[i]);
        return true;
    }
    case 522:
        for (const rFuncText& f : kFunctions) {
            Put(out, f.id, f.pattern);
            // Uses the same id as the pattern stored just before it, which keeps pattern and help
            // paired. For id 22 the pattern of Mid and its help both land at index 22, in
            // different lists.
            out->SetText(VADIZ::cDialogStrings::kTooltips, f.id, f.help);
        }
        return true;
    case 523: {
        // Category names by position, from Numeric as item 1 to Date and Time as item 5. The rows
        // of kFunctions carry no category, so nothing in this table ties a function to one of
        // these names.
        const wchar_t* names[] = {L"Numeric", L"Text", L"Statistical", L"Logical", L"Date and Time"};
        for (Long i = 0; i < 5; ++i) Put(out, i + 1, names[i]);
        return true;
    }
    default:
        // The store is left untouched for an id that is not handled.
        return false;
    }
}

}  // namespace FormulaTexts
