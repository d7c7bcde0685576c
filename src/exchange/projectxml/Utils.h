// The value texts of Project XML that its reader and writer share: moments as
// year-month-day "T" hours:minutes:seconds, ISO durations "PT…H…M…S" and costs in hundredths.
// Their output is part of the file format. They keep no state, and none of them depends on the
// user's number or date settings but FormatDateTime and StripListSeperators, whose purpose that is.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "engine/units/UnitsManager.h"

class cStr;
class cVPlnDB;
struct rMoment;

namespace ProjectXML::Utils {

// Durations and times whose minute count does not fit 32 bits are beyond what the format carries
// for the program: they read as 0 and are written as PT0H0M0S.
inline constexpr Double kMaxDurationMinutes = Double(MaxL);

// out = 2009-06-01T08:30:00, or empty for the empty moment. Minute 1440 is written 23:59:00.
void BuildDateTime(const rMoment& m, std::string& out);
// out = 2009-06-01, or empty for the empty moment.
void BuildDate(const rMoment& m, std::string& out);
// Appends 08:30 (and ":00" with seconds) to out; the empty moment empties out instead.
void BuildTime(const rMoment& m, std::string& out, bool withSeconds);
// out = "PT", hours, "H", minutes, "M", seconds, "S" of the value in the document's unit.
void BuildDuration(cVPlnDB* doc, Double value, UnitsManager::UnitType unit, std::string& out);
// out = the whole number of hundredths of the amount, truncated toward zero.
void BuildCurrency(Double amount, std::string& out);

// Seconds of a "PT…H…M…S" text; 0 when a letter is missing or the total is beyond the limit.
Double ParseDuration(const std::string& text);
// hours:minutes:seconds to hours:minutes at the nearest minute (08:04:30 gives 8:5); out is left
// as it was when the text holds no ":".
void ParseTime(const std::string& in, std::string& out);
// Splits at the first "T" into the date and ParseTime of the rest; both empty without a "T".
void ParseDateTime(const std::string& in, std::string& date, std::string& time);
void ParseDateTime(const std::string& in, cStr& date, cStr& time);
// Rewrites both in the user's display form of dates and times.
void FormatDateTime(cStr& date, cStr& time);
// Whether start <= m <= finish (minute 1440 as 0:00 of the next day); false when either text
// lacks a readable date or time.
bool DateInRange(const rMoment& m, const std::string& start, const std::string& finish);
// Minute of the day of a 24-hour time text; NilI when the text is not a time.
Int MinNum(const std::string& text);
// Day number of a year-month-day text; NilL when empty or not a date.
Long DayNum(const std::string& text);
// Removes every byte equal to the first character of the user's list separator.
void StripListSeperators(std::string& text);

}  // namespace ProjectXML::Utils
