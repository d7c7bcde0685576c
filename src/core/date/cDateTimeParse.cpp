// Reading dates and times from what users type.
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/date/detail/DateTexts.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"

namespace {

// Slots of the parts of a date; a part's kind is its slot + 1.
enum Slot { kMonth = 0, kDay = 1, kWeekDay = 2, kYear = 3 };

constexpr Int kTokenizerRuns = 4;

// Indexed by the order, 0 to 2. The weekday comes first in the first two rows and last in the
// year-first row; the branches for three tokens follow the same rule.
const Slot kSequences[3][4] = {
    {kWeekDay, kMonth, kDay, kYear}, {kWeekDay, kDay, kMonth, kYear}, {kYear, kMonth, kDay, kWeekDay}};

// Kind 0 means the slot was not read. Otherwise it is the kind the interpreter reported, which can
// differ from the slot the value sits in.
struct Parts {
    Int kind[4] = {0, 0, 0, 0};
    Int value[4] = {0, 0, 0, 0};
    // The token read as the year, where the year's text is looked at.
    cStr yearText;
};

struct Today {
    Int month, day, year, weekDay;
};

// Fills the parts that the user leaves out, so a lone month is completed with today's day and
// year. It is also used to wipe the slots of a failed attempt before the next one.
Parts FromToday(const Today& t) {
    Parts p;
    p.kind[kMonth] = 1;
    p.value[kMonth] = t.month;
    p.kind[kDay] = 2;
    p.value[kDay] = t.day;
    p.kind[kWeekDay] = 3;
    p.value[kWeekDay] = t.weekDay;
    p.kind[kYear] = 4;
    p.value[kYear] = t.year;
    return p;
}

// The slot is only a hint: 25 read for the month slot is stored there with the day's kind. Success
// therefore means the token was understood, not that it fits the slot. A failed read leaves p
// unchanged.
bool Read(Parts& p, Slot slot, const cStr& token, bool keepYearText = false) {
    Int kind = 0, value = 0;
    if (!cDateTime::DateTime_Interpret_Date_String(&token, &kind, &value, Int(slot + 1))) return false;
    p.kind[slot] = kind;
    p.value[slot] = value;
    if (slot == kYear && keepYearText) p.yearText = token;
    return true;
}

bool Shows(const cDateTime::rDateStl& stl, Slot slot) {
    switch (slot) {
    case kMonth:
        return stl.month != 0;
    case kDay:
        return stl.day != 0;
    case kWeekDay:
        return stl.weekDay != 0;
    case kYear:
        return stl.year != 0;
    }
    return false;
}

// The kind must be checked as well, because a number such as 2001 is also accepted under the
// weekday hint, but as a year.
bool ReadsAsWeekDay(const cStr& token) {
    Int kind = 0, value = 0;
    return cDateTime::DateTime_Interpret_Date_String(&token, &kind, &value, 3) && kind == 3;
}

// An empty string passes, and the interpreter then treats it as the number 0.
bool AllDigits(const cStr& s) {
    for (Long i = 0; i < s.Str_Length(); ++i)
        if (!cStr::Str_Char_Is_Num(s.Str_Chr_At_Pos(i))) return false;
    return true;
}

// Compares a token with a name on their first three characters, ignoring case; a token or
// name shorter than that is compared whole.
bool MatchesName(const cStr& token, Long item, Long chars) {
    cStr name;
    DateTexts::Get(item, &name);
    name.Str_Trim_Char(' ');
    // A name missing from the text table must not match, nor may an empty token.
    if (name.Str_Empty() || token.Str_Empty()) return false;
    return token.Str_niCmp(&name, chars) == 0;
}

// With kNone the next date style is tried. With kDecided the parts go on to the validity check,
// which can still reject them. With kRefused the whole text is rejected without trying further
// styles.
enum class Outcome { kNone, kDecided, kRefused };

}  // namespace

// Numbers are judged by size before the hint: from 100 up they are years, and 13 to 31 are days
// unless a year is wanted. Others take the hinted kind, so 7 can be a month, day or year, but not
// a weekday. On failure the value is NilI. Both output pointers may be null.
bool cDateTime::DateTime_Interpret_Date_String(const cStr* token, Int* kind, Int* value, Int hint) {
    Int k = 0, v = NilI;
    bool ok = false;
    if (token && AllDigits(*token)) {
        const Long n = token->Str_Empty() ? 0 : token->Str_Get_Long();
        if (n <= MaxI) {
            v = Int(n);
            if (v >= 100) {
                k = 4;
                ok = true;
            } else if (v >= 13 && v <= 31 && hint != 4) {
                k = 2;
                ok = true;
            } else if (hint == 4 || hint == 2 || hint == 1) {
                k = hint;
                ok = true;
            }
        }
        if (!ok) v = NilI;
    } else if (token) {
        cStr era;
        // An era text counts as a year whatever the hint. If its year cannot be worked out, the
        // name searches below still run.
        if (DateTime_StrContainsImperialEra(token, &era)) {
            k = 4;
            v = DateTime_Year_From_ImperialEraYear(token);
            ok = v != NilI;
        }
        bool matched = ok;
        if (!matched && hint == 3) {
            for (Int f = 2; f >= 0 && !matched; --f)
                for (Int d = 1; d <= 7 && !matched; ++d)
                    if (MatchesName(*token, DateTexts::kWeekDayNames[f] + d - 1, 3)) {
                        k = 3;
                        v = d;
                        matched = true;
                    }
        } else if (!matched && hint == 1) {
            for (Int f = 2; f >= 0 && !matched; --f)
                for (Int m = 1; m <= 12 && !matched; ++m)
                    if (MatchesName(*token, DateTexts::kMonthNames[f] + m - 1, 3)) {
                        k = 1;
                        v = m;
                        matched = true;
                    }
        }
        // Last resort for words, whatever the hint, so a weekday can be reported when a month was
        // asked for. It must follow the hinted searches, because its second pass accepts a word on
        // its first character alone.
        if (!matched) {
            const bool firstOnly = cUApp::getCountryCode() == 40;
            for (Int pass = firstOnly ? 1 : 0; pass < 2 && !matched; ++pass)
                for (Int d = 1; d <= 7 && !matched; ++d)
                    if (MatchesName(*token, DateTexts::kWeekDayNames[1] + d - 1, pass == 0 ? 3 : 1)) {
                        k = 3;
                        v = d;
                        matched = true;
                    }
        }
        ok = matched;
        if (!ok) v = NilI;
    }
    if (kind) *kind = k;
    if (value) *value = v;
    return ok;
}

// Returns 1 for a token starting with a digit, 2 for one starting with a letter, 0 for other
// tokens and 3 when there is none. Only the first character is looked at. Callers pass the same
// position again to go on.
Int cDateTime::DateTime_Get_Next_Str(const cStr* text, Long* position, cStr* token, Int mode) {
    cStr field;
    const Int r =
        text->Str_Get_Next_Str(position, text->Str_Length(), mode, false, false, false, false, &field);
    if ((r != 4 && r != 5) || field.Str_Empty()) {
        token->Str_Cpy();
        return 3;
    }
    token->Str_Cpy(&field);
    const UInt c = token->Str_Chr_At_Pos(0);
    if (cStr::Str_Char_Is_Num(c)) return 1;
    if (cStr::Str_Char_Is_Alpha(c)) return 2;
    return 0;
}

bool cDateTime::DateTime_DayNum_From_Str(const cStr* text, Long* dayNum, Int order) {
    // Empty input is a valid way to say no date, so it succeeds with NilL.
    if (!text || text->Str_Empty()) {
        if (dayNum) *dayNum = NilL;
        return true;
    }
    Today today{};
    const Long now = DateTime_Cur_Moment().day;
    DateTime_Date_From_DayNum(now, &today.month, &today.day, &today.year);
    today.weekDay = DateTime_WeekDay_From_DayNum(now);
    // An order out of range falls back to the member setting and then to 0. This has to be settled
    // here because the order indexes kSequences.
    if (order == NilI || order < 0 || order > 2) order = mOrder;
    if (order < 0 || order > 2) order = 0;

    cStr work(*text);
    bool eraYearGiven = false;
    Int eraYear = 0;
    cStr eraName;
    // The era and its year are cut out of the working copy, so that the tokens left are the other
    // parts. The year is set aside in eraYear and put back at the end.
    if (DateTime_StrContainsImperialEra(&work, &eraName)) {
        Int kind = 0;
        if (DateTime_Interpret_Date_String(&work, &kind, &eraYear, 4) && kind == 4) eraYearGiven = true;
        const Long at = work.Str_iStr(&eraName) >= 0 ? work.Str_iStr(&eraName) : work.Str_Str(&eraName);
        if (at >= 0) {
            Long end = at + eraName.Str_Length();
            // Skips the era's digits and spaces, then one more character that closes the year.
            // With a two-character era name at 0, followed by 12 and a year sign, end moves from 2
            // to 4 to 5 and positions 0 to 4 are deleted.
            while (end < work.Str_Length() &&
                   (cStr::Str_Char_Is_Num(work.Str_Chr_At_Pos(end)) || work.Str_Chr_At_Pos(end) == ' '))
                ++end;
            if (end < work.Str_Length()) ++end;
            work.Str_Delete(at, end - 1);
        }
    }

    cStr tokens[4];
    Int n = 0;
    Long pos = 0;
    // Stops at four tokens, the size of the array; text after the fourth is not looked at.
    while (n < 4 && DateTime_Get_Next_Str(&work, &pos, &tokens[n], kTokenizerRuns) != 3) {
        W_Bug("DateTime_DayNum_From_Str token: ", tokens[n]);
        ++n;
    }

    Parts parts;
    Outcome outcome = Outcome::kNone;
    // Text without tokens goes to the validity check with month 0 and day 0.
    if (n == 0) outcome = Outcome::kDecided;
    // The three date styles are tried in turn, and the first that yields a reading wins. Four
    // tokens skip this loop, since they need no style to tell which parts are present.
    for (Int s = 0; s < 3 && outcome == Outcome::kNone && (n == 1 || n == 2 || n == 3); ++s) {
        const rDateStl& stl = mDateStls[s];
        if (n == 1) {
            // A single token is read as the first part the style shows, in the order month,
            // weekday, day, year. If the style shows the month, 7 means month 7 with today's day
            // and year.
            const Slot slot = Shows(stl, kMonth)     ? kMonth
                              : Shows(stl, kWeekDay) ? kWeekDay
                              : Shows(stl, kDay)     ? kDay
                              : Shows(stl, kYear)    ? kYear
                                                     : kDay;
            parts = FromToday(today);
            if (Read(parts, slot, tokens[0])) {
                outcome = Outcome::kDecided;
                break;
            }
            parts = FromToday(today);
            if (Read(parts, kDay, tokens[0])) outcome = Outcome::kDecided;
        } else if (n == 2) {
            Slot shown[4];
            Int count = 0;
            for (Slot slot : kSequences[order])
                if (Shows(stl, slot)) shown[count++] = slot;
            // The tokens go to the first two parts the style shows, in the sequence of the order.
            // With month and day shown, 3 4 is month 3, day 4 in order 0 and day 3, month 4 in
            // order 1.
            parts = FromToday(today);
            if (count >= 2 && Read(parts, shown[0], tokens[0]) && Read(parts, shown[1], tokens[1])) {
                outcome = Outcome::kDecided;
                break;
            }
            // The reset matters because the first token may have been stored before the second one
            // failed.
            parts = FromToday(today);
            const Slot first = order == 1 ? kDay : kMonth;
            const Slot second = order == 1 ? kMonth : kDay;
            if (Read(parts, first, tokens[0]) && Read(parts, second, tokens[1])) outcome = Outcome::kDecided;
        } else {
            const bool w = Shows(stl, kWeekDay), m = Shows(stl, kMonth), d = Shows(stl, kDay),
                       y = Shows(stl, kYear);
            parts = FromToday(today);
            if (order != 2) {
                if (ReadsAsWeekDay(tokens[0])) {
                    if (w && m && d) {
                        const Slot a = order == 0 ? kMonth : kDay;
                        const Slot b = order == 0 ? kDay : kMonth;
                        if (Read(parts, kWeekDay, tokens[0]) && Read(parts, a, tokens[1]) &&
                            Read(parts, b, tokens[2])) {
                            outcome = Outcome::kDecided;
                            break;
                        }
                    } else if (w && y && (m != d)) {
                        // A style with weekday, year and only one of month and day leaves the
                        // other unknown, so the text is refused at once.
                        outcome = Outcome::kRefused;
                        break;
                    }
                }
                // Plain numeric reading, where the weekday attempt may have left values behind.
                // 3/4/05 is 4 March 2005 in order 0 and 3 April 2005 in order 1. The year's text
                // is kept for the century rule below.
                parts = FromToday(today);
                const Slot a = order == 0 ? kMonth : kDay;
                const Slot b = order == 0 ? kDay : kMonth;
                if (Read(parts, a, tokens[0]) && Read(parts, b, tokens[1]) &&
                    Read(parts, kYear, tokens[2], true))
                    outcome = Outcome::kDecided;
            } else {
                if (ReadsAsWeekDay(tokens[2])) {
                    if (!y && m && d && w) {
                        if (Read(parts, kMonth, tokens[0]) && Read(parts, kDay, tokens[1]) &&
                            Read(parts, kWeekDay, tokens[2])) {
                            outcome = Outcome::kDecided;
                            break;
                        }
                    } else if (y && w && (m || d)) {
                        outcome = Outcome::kRefused;
                        break;
                    }
                }
                parts = FromToday(today);
                if (Read(parts, kYear, tokens[0], true) && Read(parts, kMonth, tokens[1]) &&
                    Read(parts, kDay, tokens[2]))
                    outcome = Outcome::kDecided;
            }
        }
    }
    if (n == 4) {
        // Parts that cannot be read stay empty, so the date is refused.
        parts = Parts();
        for (Int i = 0; i < 4; ++i)
            if (!Read(parts, kSequences[order][i], tokens[i])) break;
        outcome = Outcome::kDecided;
    }
    if (outcome != Outcome::kDecided) return false;

    // A slot holding a value of another kind counts as 0 and is left to the validity check. The
    // weekday takes no part in the day number.
    const Int month = (parts.kind[kMonth] == 0 || parts.kind[kMonth] == 1) ? parts.value[kMonth] : Int(0);
    const Int day = (parts.kind[kDay] == 0 || parts.kind[kDay] == 2) ? parts.value[kDay] : Int(0);
    Int year = 0;
    if (parts.kind[kYear] == 0 || parts.kind[kYear] == 4) {
        cStr era;
        if (!parts.yearText.Str_Empty() && DateTime_StrContainsImperialEra(&parts.yearText, &era)) {
            year = DateTime_Year_From_ImperialEraYear(&parts.yearText);
        } else {
            year = parts.value[kYear];
            // A year typed as four characters starting with 00 is meant literally, so 0050 stays
            // year 50. The text is kept only for three-token dates.
            const bool keptShort = parts.yearText.Str_Length() == 4 &&
                                   parts.yearText.Str_Chr_At_Pos(0) == '0' &&
                                   parts.yearText.Str_Chr_At_Pos(1) == '0';
            // Two-digit years fall between 1975 and 2074: 74 becomes 2074 and 75 becomes 1975.
            if (year >= 0 && year < 100 && !keptShort) year = year < 75 ? Int(2000 + year) : Int(1900 + year);
        }
    }
    if (eraYearGiven) year = eraYear;
    // The caller's dayNum is written only after this check passes; it may be null when only
    // validity matters.
    if (!DateTime_VDate_Date(month, day, year)) return false;
    if (dayNum) *dayNum = DateTime_DayNum_From_Date(month, day, year);
    return true;
}

// Returns the index of the first time text found, 1 to 4, or -1. If several occur, the lowest
// index wins. On -1, rest is left untouched.
Int cDateTime::DateTime_Time_String_Contains_AMPMMid(const cStr* text, cStr* rest) {
    for (Int i = 1; i <= 4; ++i) {
        cStr mark(mTimeStl.text[i]);
        mark.Str_Trim_Char(' ');
        // Empty marks are skipped so that an unset text cannot count as found.
        if (mark.Str_Empty()) continue;
        if (text->Str_iStr(&mark) >= 0 || text->Str_Str(&mark) >= 0) {
            if (rest) {
                // Cuts the mark's length off the end, which suits a mark typed after the time:
                // 9:30 pm with the mark pm leaves 9:30 once trimmed.
                const Long keep = text->Str_Length() - mark.Str_Length();
                rest->Str_Cpy();
                if (keep > 0) rest->Str_Cpy(text, 0, keep);
                rest->Str_Trim_Char(' ');
            }
            return i;
        }
    }
    return -1;
}

bool cDateTime::DateTime_MinNum_From_Str(const cStr* text, Int* minNum, Int clock) {
    if (!text || text->Str_Empty()) {
        if (minNum) *minNum = NilI;
        return true;
    }
    if (clock == NilI) clock = mTimeStl.clock;
    cStr rest;
    const Int mark = DateTime_Time_String_Contains_AMPMMid(text, &rest);
    // Mark 3 stands for the end of the day, 24 * 60, and needs no digits.
    if (mark == 3) {
        if (minNum) *minNum = 1440;
        return true;
    }
    const cStr& source = (mark == -1 || rest.Str_Empty()) ? *text : rest;

    Int numbers[2] = {0, 0};
    Int count = 0;
    Long pos = 0;
    cStr token;
    for (;;) {
        const Int r = DateTime_Get_Next_Str(&source, &pos, &token, kTokenizerRuns);
        if (r == 3) break;
        if (r == 0) return false;
        if (r == 2) continue;
        // Limits the input to two numbers of at most two digits, which also keeps count inside the
        // array. A run such as 930 is refused, while words between the numbers are skipped.
        if (token.Str_Length() > 2 || count == 2) return false;
        numbers[count++] = Int(token.Str_Get_Long());
    }
    if (count == 0) return false;
    Int hour = numbers[0];
    const Int minute = count == 2 ? numbers[1] : Int(0);
    // Clock 2 counts hours to 24, clocks 1 and 3 to 12; other values are refused.
    if (clock == 2) {
        if (hour > 24) return false;
    } else if (clock == 1 || clock == 3) {
        if (hour > 12) return false;
    } else {
        return false;
    }
    if (minute > 60 || (hour == 24 && minute != 0)) return false;
    if (clock != 2) {
        // Without a mark, hours up to 5 are taken as afternoon: 5:30 becomes 17:30, or 1050, while
        // 6:00 stays 360. Mark 2 adds 12 hours except to 12 itself, and mark 1 turns 12 into 0.
        if (mark == -1 && hour <= 5) hour = Int(hour + 12);
        if (mark == 2 && hour < 12) hour = Int(hour + 12);
        if (mark == 1 && hour == 12) hour = 0;
    }
    if (minNum) *minNum = Int(hour * 60 + minute);
    return true;
}
