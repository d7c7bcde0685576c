// Calendar periods around a moment and the imperial era table.
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/date/detail/DateTexts.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/stream/AppDataRecord.h"
#include "core/stream/cAppDRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"

namespace {

// The same instant is written two ways: with endOfDay a period ending on day 100 ends at (100,
// 1440), otherwise at (101, 0). Code that takes an end as the next start has to handle both.
rMoment PeriodEnd(Long lastDay, bool endOfDay) {
    return endOfDay ? rMoment(lastDay, 1440) : rMoment(lastDay + 1, 0);
}

}  // namespace

// ---- Periods --------------------------------------------------------------------------------

void cDateTime::DateTime_Get_Range(Int kind, rMoment& start, rMoment& end, bool endOfDay) {
    // An empty start means now. The start is both input and result, so the caller's moment is
    // overwritten with the beginning of its period.
    if (start.isEmpty()) start = DateTime_Cur_Moment();
    const Long d = start.day;
    Long first = d;
    Long length = 1;
    switch (kind) {
    case 1:
        // Integer division drops the minutes past the hour: 835 (13:55) gives 13 * 60 = 780. This
        // case returns early because the whole-day arithmetic at the bottom doesn't apply to
        // hours.
        start.minute = Int((start.minute / 60) * 60);
        end = DateTime_Add_Moment(start, 0, 60, endOfDay);
        return;
    case 2:
        break;
    case 3: {
        const Int w = DateTime_WeekDay_From_DayNum(d);
        // Steps back to the latest first weekday on or before d. With weeks starting on Monday (2)
        // and d a Sunday (1), d + 2 - 1 is tomorrow, so 7 is taken off and the week starts at d -
        // 6.
        first = d + mStartDayOfWeek - w;
        if (w < mStartDayOfWeek) first -= 7;
        length = 7;
        break;
    }
    case 5:
        first = DateTime_Quarter_Start_DayNum(1, d);
        length = DateTime_DayNum_Num_Days_In_Quarter(1, d);
        break;
    case 6:
        first = DateTime_Year_Start_DayNum(d);
        length = DateTime_DayNum_Num_Days_In_Year(d);
        break;
    default:
        first = DateTime_Month_Start_DayNum(d);
        length = DateTime_DayNum_Num_Days_In_Month(d);
        break;
    }
    start = rMoment(first, 0);
    end = PeriodEnd(first + length - 1, endOfDay);
}

void cDateTime::DateTime_Get_Range_Last(Int kind, rMoment& start, rMoment& end, bool endOfDay) {
    DateTime_Get_Range(kind, start, end, endOfDay);
    // The minute before the current start lies in the period before it.
    start = DateTime_Add_Minutes_To_Moment(start, -1);
    DateTime_Get_Range(kind, start, end, endOfDay);
}

void cDateTime::DateTime_Get_Range_Next(Int kind, rMoment& start, rMoment& end, bool endOfDay) {
    DateTime_Get_Range(kind, start, end, endOfDay);
    // The current period ends where the next one starts.
    start = end;
    // An end in the 1440 form still carries the old day number. Without moving it to minute 0 of
    // the following day, the second call would find the current period again.
    if (start.minute == 1440) start = rMoment(start.day + 1, 0);
    DateTime_Get_Range(kind, start, end, endOfDay);
}

void cDateTime::DateTime_Get_Range_Next_nDays(Long n, rMoment& start, rMoment& end, bool endOfDay) {
    DateTime_Get_Range(2, start, end, endOfDay);
    // The starting day is counted in addition to n: n = 0 covers just that day, n = 6 covers seven
    // days.
    end = PeriodEnd(start.day + n, endOfDay);
}

// ---- Imperial eras --------------------------------------------------------------------------

namespace {

using rEra = cDateTime::rImperialEra;

constexpr Int kEraKind = 4;
constexpr Int kEraId = 1015;
constexpr Int kEraFolders[2] = {2, 8};

// Lines count from 1, as in the loops over EraCount. The pointer leads into the table itself, so
// the table must exist and the pointer must not outlive it.
const rEra* Era(Long line) {
    return reinterpret_cast<const rEra*>(cDateTime::mImperialEraManager->Line_Ptr(line));
}

Long EraCount() { return cDateTime::mImperialEraManager ? cDateTime::mImperialEraManager->mNumLines : 0; }

// Reads the eras of one record; false when the record is missing (present then false) or a
// read fails.
bool ReadEras(Int folder, cVLT* table, bool* present) {
    UInt version = 0;
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDataRecord_Open(folder, kEraKind, kEraId, &version));
    *present = bool(s);
    if (!s) return false;
    Long count = 0;
    // A negative count is treated as a failed read. Once ok is false nothing more is read or
    // inserted, but eras inserted earlier stay in the table, so the caller has to discard it.
    bool ok = s->RWBf_Get_Long(count) == 0 && count >= 0;
    for (Long i = 0; ok && i < count; ++i) {
        rEra era;
        ok = s->RWBf_Get_Bool(era.flag) == 0 && s->RWBf_Get_Moment(era.start) == 0 &&
             s->RWBf_Get_Moment(era.end) == 0;
        // The order of this list is the order of the strings in the record: the five names, then
        // the text for an era's first year.
        char16_t* fields[6] = {era.name[0], era.name[1], era.name[2],
                               era.name[3], era.name[4], era.firstYear};
        for (char16_t* f : fields) {
            cStr text;
            if (ok) ok = text.Str_GetFrom_RWBf(s.get()) == 0;
            if (ok) DateTexts::Store(f, 24, text);
        }
        if (ok) table->Ins_LDataPtr(0, &era);
    }
    return ok;
}

// The era whose name occurs in the text, searched as the Japanese build writes them first.
bool FindEra(const cStr& text, Long* line, cStr* name) {
    for (Long i = 1; i <= EraCount(); ++i) {
        const rEra* era = Era(i);
        const struct {
            const char16_t* units;
            bool ignoreCase;
        } names[4] = {
            {era->name[3], false}, {era->name[1], true}, {era->name[4], false}, {era->name[2], true}};
        for (const auto& n : names) {
            // Names may be left blank in the record; a blank one is skipped so that it can't count
            // as found.
            if (n.units[0] == 0) continue;
            const cStr candidate(n.units);
            const Long pos = n.ignoreCase ? text.Str_iStr(&candidate) : text.Str_Str(&candidate);
            if (pos >= 0) {
                if (line) *line = i;
                if (name) *name = candidate;
                return true;
            }
        }
    }
    return false;
}

// The pivot is 75: 74 becomes 2074 and 75 becomes 1975. Numbers outside 0 to 99, such as 1989 or a
// negative one, pass through unchanged.
Int TwoDigitYear(Long n) {
    if (n >= 0 && n < 75) return Int(2000 + n);
    if (n >= 75 && n < 100) return Int(1900 + n);
    return Int(n);
}

}  // namespace

bool cDateTime::DateTime_Read_ImperialErasManager() {
    DISP_Obj(mImperialEraManager);
    mImperialEraManager = new cVLT(Int(sizeof(rImperialEra)));
    bool ok = false;
    for (Int folder : kEraFolders) {
        bool present = false;
        ok = ReadEras(folder, mImperialEraManager, &present);
        // The first folder that has the record decides, even if reading it failed; the second is
        // tried only when the record is absent.
        if (present) break;
    }
    if (!ok) {
        DISP_Obj(mImperialEraManager);
        // A null table is how the other era methods know that no eras are available, so a partly
        // read table is never kept.
        mImperialEraManager = nullptr;
    }
    return ok;
}

bool cDateTime::DateTime_CanDo_ImperialEras() { return mImperialEraManager != nullptr; }

cStr* cDateTime::DateTime_ImperialEra_From_DayNum(Long dayNum, cStr* out, Int yearForm) {
    const Int year = DateTime_Year_From_DayNum(dayNum);
    // The plain year is written first and stays as the result when there is no table, no era
    // covers the day, the era has no name in the wanted form, or yearForm is neither 3 nor 4.
    out->Str_Cpy_Int(year);
    if (!mImperialEraManager || (yearForm != 3 && yearForm != 4)) return out;
    const bool japanese = cUApp::getCountryCode() == 40;
    for (Long i = 1; i <= EraCount(); ++i) {
        const rEra* era = Era(i);
        if (era->start.day > dayNum || dayNum > era->end.day) continue;
        const char16_t* name = era->name[japanese ? (yearForm == 4 ? 3 : 4) : (yearForm == 4 ? 1 : 2)];
        if (name[0] == 0) return out;
        // Counted in calendar years, with the starting year as 1: for an era that began in 1989, a
        // day in 1990 gives 2. Year 1 uses the era's own text, joined without a space.
        const Int eraYear = Int(year - DateTime_Year_From_DayNum(era->start.day) + 1);
        out->Str_Cpy(name);
        if (eraYear == 1) {
            out->Str_Cat(era->firstYear);
        } else {
            out->Str_Cat(" ");
            out->Str_Cat_Int(eraYear);
        }
        return out;
    }
    return out;
}

bool cDateTime::DateTime_StrContainsImperialEra(const cStr* text, cStr* eraName) {
    if (eraName) eraName->Str_Cpy();
    if (!text || !mImperialEraManager) return false;
    return FindEra(*text, nullptr, eraName);
}

Int cDateTime::DateTime_Year_From_ImperialEraYear(const cStr* text) {
    if (!text) return NilI;
    // Without eras the text is read as an ordinary year, with two digits expanded. With a table
    // loaded, text that names no era gives NilI instead.
    if (!mImperialEraManager) {
        const Long n = text->Str_Get_Long();
        return n == NilL ? NilI : TwoDigitYear(n);
    }
    Long line = 0;
    cStr name;
    if (!FindEra(*text, &line, &name)) return NilI;
    const rEra* era = Era(line);
    cStr rest;
    // Expects the text to begin with the era name: as many characters as the name has are skipped,
    // and the year follows.
    rest.Str_Cpy(text, name.Str_Length(), NilL);
    rest.Str_Trim_Char(' ');
    Long eraYear;
    const cStr firstYear(era->firstYear);
    if ((!firstYear.Str_Empty() && rest.Str_Str(&firstYear) >= 0) || rest.Str_niCmp("Gannen", 3) == 0) {
        eraYear = 1;
    } else {
        eraYear = rest.Str_Get_Long();
        if (eraYear == NilL) eraYear = 0;
    }
    // Reverses the count in DateTime_ImperialEra_From_DayNum: year 5 of an era that began in 1989
    // is 1989 + 5 - 1 = 1993.
    return Int(DateTime_Year_From_DayNum(era->start.day) + eraYear - 1);
}
