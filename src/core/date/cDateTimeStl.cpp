// Date and time styles, the settings record and the texts of dates and times.
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/date/detail/DateTexts.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/platform/SystemLocale.h"
#include "core/stream/AppDataRecord.h"
#include "core/stream/cAppDRWBf.h"
#include "core/text/cStr.h"

Int cDateTime::mOrder = 0;
// Indexed by kShortStl, kMediumStl and kLongStl. Output styles are copied from these, so changes
// made for a single text don't reach the settings.
cDateTime::rDateStl cDateTime::mDateStls[3];
cDateTime::rTimeStl cDateTime::mTimeStl;
Int cDateTime::mStartDayOfWeek = 1;
// Null until an era record has been read completely, and null again after a failed read.
cVLT* cDateTime::mImperialEraManager = nullptr;

namespace {

constexpr Int kSettingsFolder = 8;
constexpr Int kSettingsKind = 4;
constexpr Int kSettingsId = 1010;
constexpr UInt kSettingsVersion = 3;

// The long date's separators and day form: the locale database has no long date format.
const char16_t* const kLongSeps[3] = {u", ", u" ", u", "};
constexpr Int kLongDayForm = 1;

bool Shown(int8_t form) { return form != 0; }

// The locale's morning and afternoon marks cut to three characters, else the date texts'.
void DefaultMarks(const rSystemLocale& sys, cStr* morning, cStr* evening) {
    cStr full;
    full.Str_Cpy(sys.morning);
    morning->Str_Cpy(&full, 0, 3);
    if (morning->Str_Empty()) DateTexts::Get(DateTexts::kMorning, morning);
    full.Str_Cpy(sys.afternoon);
    evening->Str_Cpy(&full, 0, 3);
    if (evening->Str_Empty()) DateTexts::Get(DateTexts::kAfternoon, evening);
}

}  // namespace

// ---- Settings -------------------------------------------------------------------------------

void cDateTime::DateTime_Init() {
    bool upToDate = false;
    // A failed read may already have overwritten some of the settings. The defaults set every one
    // of them again, so no mixture of old and new values is left.
    if (!DateTime_Read(&upToDate)) {
        DateTime_Init_Dflt_From_System();
        DateTime_Write();
    } else {
        // A record written while the date texts were missing has no marks: "1:00 AM" would
        // then read as 13:00 for as long as the record lives.
        const bool filled = DateTime_Fill_Empty_Marks();
        // A record older than version 3 holds no first weekday. It is taken from the country, and
        // the write below stores the record in the current version, so this happens once per
        // record if the write succeeds.
        if (!upToDate) DateTime_Init_StartDayOfWeek_From_System();
        if (filled || !upToDate) DateTime_Write();
    }
    DateTime_Read_ImperialErasManager();
}

bool cDateTime::DateTime_Read(bool* upToDate) {
    if (upToDate) *upToDate = false;
    UInt version = 0;
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(
        AppDataRecord_Open(kSettingsFolder, kSettingsKind, kSettingsId, &version));
    if (!s) return false;
    // Values go straight into the shared settings, in the order DateTime_Write appends them. After
    // false they may be partly replaced, and the caller has to set them anew.
    bool ok = s->RWBf_Get_Int(mOrder) == 0;
    for (rDateStl& stl : mDateStls)
        if (ok) ok = DateTime_DateStl_GetFrom_RWBf(s.get(), &stl) == 0;
    if (ok) ok = DateTime_TimeStl_GetFrom_RWBf(s.get(), &mTimeStl) == 0;
    // An older record still counts as read, but upToDate stays false and mStartDayOfWeek keeps its
    // previous value.
    if (ok && version >= 3) {
        ok = s->RWBf_Get_Int(mStartDayOfWeek) == 0;
        if (ok && upToDate) *upToDate = true;
    }
    return ok;
}

bool cDateTime::DateTime_Write() {
    // Date settings, application-data record (8, 4, 1010), writer's byte order:
    //   Char  machine type (2)
    //   UInt  version (3)
    //   Int   date order (0 month-day-year, 1 day-month-year, 2 year-month-day)
    //   three date styles (short, medium, long), then the time style, in their stream forms
    //   Int   first day of the week (1 Sunday .. 7 Saturday; from version 3)
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(
        AppDataRecord_Create(kSettingsFolder, kSettingsKind, kSettingsId, kSettingsVersion));
    if (!s) return false;
    Int err = s->RWBf_Apnd_Int(mOrder);
    // Appending also normalizes each style in place, so after a write the settings in memory match
    // what was stored.
    for (rDateStl& stl : mDateStls)
        if (err == 0) err = DateTime_DateStl_AppndTo_RWBf(s.get(), &stl);
    if (err == 0) err = DateTime_TimeStl_AppndTo_RWBf(s.get(), &mTimeStl);
    if (err == 0) err = s->RWBf_Apnd_Int(mStartDayOfWeek);
    // The first error stops the later appends, and the record is built only when all of them
    // succeeded.
    const bool ok = err == 0 && s->AppDRWBf_Build_Data();
    return ok;
}

void cDateTime::DateTime_Init_StartDayOfWeek_From_System() {
    const Long country = cUApp::getCountryCode();
    // Weeks start on Monday (2) for country codes 20 to 25 and on Sunday (1) for the rest.
    mStartDayOfWeek = (country >= 20 && country <= 25) ? 2 : 1;
}

void cDateTime::DateTime_Init_Dflt_From_System() { DateTime_Init_Dflt_From_Locale(SystemLocale::Current()); }

void cDateTime::DateTime_Init_Dflt_From_Locale(const rSystemLocale& sys) {
    // An order outside 0 to 2 from the locale falls back to month-day-year.
    mOrder = (sys.dateOrder >= 0 && sys.dateOrder <= 2) ? sys.dateOrder : Int(0);

    cStr sep, none;
    sep.Str_Cpy(sys.dateSep);
    rDateStl& shortStl = mDateStls[kShortStl];
    // A separator belongs to the position it follows. In orders 0 and 1 the first position is the
    // weekday, which the short style hides, so its separator is empty; in order 2 the weekday
    // comes last and the third one is empty instead. With "-" and order 2 this gives 2024-03-05
    // when leading zeros and century are on.
    DateTime_Set_DateStl(&shortStl, mOrder, 0, sys.monthLeadingZero ? 2 : 1, sys.dayLeadingZero ? 2 : 1,
                         sys.century ? 2 : 1, mOrder == 2 ? sep : none, sep, mOrder == 2 ? none : sep);

    cStr longSep[3];
    for (Int i = 0; i < 3; ++i) {
        cStr full(kLongSeps[i]);
        longSep[i].Str_Cpy(&full, 0, 3);
    }
    const Int day = kLongDayForm;
    // Medium and long differ in weekday and month forms only. In order 0 the long style gives
    // weekday, ", ", month, " ", day, ", ", year.
    DateTime_Set_DateStl(&mDateStls[kMediumStl], mOrder, 0, 4, day, 2, longSep[0], longSep[1], longSep[2]);
    DateTime_Set_DateStl(&mDateStls[kLongStl], mOrder, 3, 5, day, 2, longSep[0], longSep[1], longSep[2]);

    DateTime_Init_StartDayOfWeek_From_System();

    Int clock;
    // Translates the locale's cycle into the clock values of the time style: 1 counts 12, 1 to 11;
    // 2 runs through 24 hours; 3 counts 0 to 11. An unknown cycle depends on the country.
    switch (sys.timeCycle) {
    case 2:
        clock = 2;
        break;
    case 1:
        clock = 3;
        break;
    case 0:
        clock = 1;
        break;
    default:
        clock = cUApp::getCountryCode() == 40 ? 3 : 1;
        break;
    }
    cStr timeSep;
    timeSep.Str_Cpy(sys.timeSep);
    cStr morning, evening;
    DefaultMarks(sys, &morning, &evening);
    cStr endOfDay, mark24;
    DateTexts::Get(DateTexts::kEndOfDay, &endOfDay);
    DateTexts::Get(DateTexts::kMark24, &mark24);
    DateTime_Set_TimeStl(&mTimeStl, clock, sys.hourLeadingZero ? 2 : 1, sys.minuteLeadingZero ? 2 : 1, 0,
                         timeSep, morning, evening, endOfDay, mark24);
}

bool cDateTime::DateTime_Fill_Empty_Marks() {
    // Runs when either mark is empty; a mark that is already there is kept. The result true tells
    // DateTime_Init that the record needs writing again.
    if (mTimeStl.text[1][0] && mTimeStl.text[2][0]) return false;
    cStr morning, evening;
    DefaultMarks(SystemLocale::Current(), &morning, &evening);
    if (!mTimeStl.text[1][0]) DateTexts::Store(mTimeStl.text[1], morning);
    if (!mTimeStl.text[2][0]) DateTexts::Store(mTimeStl.text[2], evening);
    return true;
}

// ---- Styles ---------------------------------------------------------------------------------

void cDateTime::DateTime_Set_DateStl(rDateStl* stl, Int order, Int weekDay, Int month, Int day, Int year,
                                     const cStr& sep0, const cStr& sep1, const cStr& sep2) {
    // A form of 0 hides the element. Month: 1 number, 2 two digits, 3 to 5 names. Day: 1 number, 2
    // two digits. Year: 1 two digits, 2 padded to four, 3 and 4 era years. Weekday: 1 to 3 names.
    stl->order = order;
    stl->weekDay = int8_t(weekDay);
    stl->month = int8_t(month);
    stl->day = int8_t(day);
    stl->year = int8_t(year);
    DateTexts::Store(stl->sep[0], sep0);
    DateTexts::Store(stl->sep[1], sep1);
    DateTexts::Store(stl->sep[2], sep2);
}

void cDateTime::DateTime_Set_TimeStl(rTimeStl* stl, Int clock, Int hour, Int minute, Int reserved,
                                     const cStr& sep, const cStr& morning, const cStr& afternoon,
                                     const cStr& endOfDay, const cStr& mark24) {
    stl->clock = clock;
    stl->hour = hour;
    stl->minute = minute;
    stl->reserved = reserved;
    // The positions matter: DateTime_TimeStr_From_MinNum_TimeStl picks the separator at 0 and the
    // marks at 1 to 4 by index, and the stream form stores them in this order.
    const cStr* texts[5] = {&sep, &morning, &afternoon, &endOfDay, &mark24};
    for (Int i = 0; i < 5; ++i) DateTexts::Store(stl->text[i], *texts[i]);
}

namespace {

// The Japanese build shows weekday names in full and months as numbers.
void AdjustForCountry(cDateTime::rDateStl* stl) {
    if (cUApp::getCountryCode() != 40) return;
    // Hidden elements stay hidden, and a second pass changes nothing, so it can run on both
    // reading and writing.
    if (stl->weekDay == 1 || stl->weekDay == 2) stl->weekDay = 3;
    if (stl->month >= 3 && stl->month <= 5) stl->month = 1;
}

}  // namespace

Int cDateTime::DateTime_DateStl_AppndTo_RWBf(cRWBf* stream, rDateStl* stl) {
    // Date style: UInt version (2), Int order, Char weekday, month, day and year forms,
    // then the three separators as stored strings.
    DateTime_VDate_DateStl_Sep(stl);
    AdjustForCountry(stl);
    Int err = stream->RWBf_Apnd_UInt(2);
    if (err == 0) err = stream->RWBf_Apnd_Int(stl->order);
    // The sequence must match the one in DateTime_DateStl_GetFrom_RWBf, since the stream carries
    // nothing to tell the forms apart.
    const int8_t forms[4] = {stl->weekDay, stl->month, stl->day, stl->year};
    for (int8_t f : forms)
        if (err == 0) err = stream->RWBf_Apnd_Char(Char(f));
    for (Int i = 0; i < 3 && err == 0; ++i) err = cStr(stl->sep[i]).Str_ApndTo_RWBf(stream);
    return err;
}

Int cDateTime::DateTime_DateStl_GetFrom_RWBf(cRWBf* stream, rDateStl* stl) {
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Int(stl->order);
    int8_t* forms[4] = {&stl->weekDay, &stl->month, &stl->day, &stl->year};
    for (int8_t* f : forms) {
        // Read through a local, so a failed read leaves the form as it was.
        Char c = 0;
        if (err == 0) err = stream->RWBf_Get_Char(c);
        if (err == 0) *f = int8_t(c);
    }
    for (Int i = 0; i < 3 && err == 0; ++i) {
        cStr sep;
        err = sep.Str_GetFrom_RWBf(stream);
        if (err == 0) DateTexts::Store(stl->sep[i], sep);
    }
    // Only a completely read style is normalized. After an error the style may hold a mix of new
    // and old values, so the returned code has to be checked.
    if (err == 0) {
        DateTime_VDate_DateStl_Sep(stl);
        AdjustForCountry(stl);
    }
    return err;
}

Int cDateTime::DateTime_TimeStl_AppndTo_RWBf(cRWBf* stream, rTimeStl* stl) {
    // Time style: UInt version (1), Int clock, Int hour form, Int minute form, Int reserved,
    // then the five texts as stored strings.
    Int err = stream->RWBf_Apnd_UInt(1);
    const Int fields[4] = {stl->clock, stl->hour, stl->minute, stl->reserved};
    for (Int f : fields)
        if (err == 0) err = stream->RWBf_Apnd_Int(f);
    for (Int i = 0; i < 5 && err == 0; ++i) err = cStr(stl->text[i]).Str_ApndTo_RWBf(stream);
    return err;
}

Int cDateTime::DateTime_TimeStl_GetFrom_RWBf(cRWBf* stream, rTimeStl* stl) {
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    // Same order as in DateTime_TimeStl_AppndTo_RWBf. The fields are filled directly, so an error
    // partway leaves the earlier ones already replaced.
    Int* fields[4] = {&stl->clock, &stl->hour, &stl->minute, &stl->reserved};
    for (Int* f : fields)
        if (err == 0) err = stream->RWBf_Get_Int(*f);
    for (Int i = 0; i < 5 && err == 0; ++i) {
        cStr text;
        err = text.Str_GetFrom_RWBf(stream);
        if (err == 0) DateTexts::Store(stl->text[i], text);
    }
    return err;
}

// Puts a space where two shown elements would otherwise run together: month 3, day 5 and year 2024
// with empty separators would read 352024, and become 3 5 2024. Separators that have text are left
// alone.
void cDateTime::DateTime_VDate_DateStl_Sep(rDateStl* stl) {
    const bool w = Shown(stl->weekDay), m = Shown(stl->month), d = Shown(stl->day), y = Shown(stl->year);
    bool need[3];
    switch (stl->order) {
    case 1:
        // Each entry asks whether something is shown on both sides of that separator in the given
        // order. The last one in orders 0 and 1 only tests the year, because the check below adds
        // the day or month before it.
        need[0] = w && (m || d || y);
        need[1] = (w || d) && (m || y);
        need[2] = y;
        break;
    case 2:
        need[0] = y && (m || d || w);
        need[1] = (y || m) && (d || w);
        need[2] = w && (m || d || y);
        break;
    default:
        need[0] = w && (m || d || y);
        need[1] = (w || m) && (d || y);
        need[2] = y;
        break;
    }
    // In orders 0 and 1 a date never writes the separator after an element it leaves out, and
    // the preferences store that one empty: it is not given a space again.
    if (stl->order != 2) {
        // The element in front of each separator. With the month hidden in order 0, weekday and
        // day are joined by separator 0, so separator 1 is never written and may stay empty.
        const bool written[3] = {w, stl->order == 1 ? d : m, stl->order == 1 ? m : d};
        for (Int i = 0; i < 3; ++i) need[i] = need[i] && written[i];
    }
    for (Int i = 0; i < 3; ++i) {
        if (need[i] && stl->sep[i][0] == 0) {
            stl->sep[i][0] = u' ';
            stl->sep[i][1] = 0;
        }
    }
}

// The form picks a stored style and adjusts it; the type then removes elements. The separators are
// taken over unchanged.
void cDateTime::DateTime_DateStl_From_OutputType_OutputForm(Int type, Int form, rDateStl* stl) {
    switch (form) {
    case 0:
    case 2:
        *stl = mDateStls[kMediumStl];
        stl->month = 4;
        break;
    case 3:
        *stl = mDateStls[kMediumStl];
        break;
    case 4:
        *stl = mDateStls[kLongStl];
        // These forms are set after the style was read, so they override the country adjustment:
        // the weekday form 2 that AdjustForCountry replaces can come back here.
        stl->month = 4;
        stl->weekDay = 2;
        break;
    case 5:
        *stl = mDateStls[kLongStl];
        break;
    case 6:
    case 7:
        *stl = mDateStls[kShortStl];
        // Fixed digits whatever the settings say, while order and separators still follow them:
        // with order 0 and "/", 5 March 2024 is 03/05/24 in form 6 and 03/05/2024 in form 7.
        stl->weekDay = 0;
        stl->month = 2;
        stl->day = 2;
        stl->year = form == 6 ? 1 : 2;
        break;
    default:
        *stl = mDateStls[kShortStl];
        break;
    }
    // Type 1 keeps weekday and day, 2 drops the year, 4 keeps the day, 5 the year, and 6 month and
    // year. Other types keep the whole date. A weekday appears only if the chosen form had one.
    switch (type) {
    case 1:
        stl->month = stl->year = 0;
        break;
    case 2:
        stl->year = 0;
        break;
    case 4:
        stl->weekDay = stl->month = stl->year = 0;
        break;
    case 5:
        stl->weekDay = stl->month = stl->day = 0;
        break;
    case 6:
        stl->weekDay = stl->day = 0;
        break;
    default:
        break;
    }
}

// ---- Texts ----------------------------------------------------------------------------------

cStr* cDateTime::DateTime_MonthName_From_MonthNum(Int month, Int form, cStr* out) {
    switch (form) {
    case 1:
        out->Str_Cpy_Int(month);
        break;
    case 2:
        out->Str_Cpy();
        if (month >= 0 && month < 10) out->Str_Cat("0");
        out->Str_Cat_Int(month);
        break;
    case 3:
    case 4:
    case 5:
        // The text numbers of the twelve months are consecutive, so form 4 and March give
        // kMonthNames[1] + 2. A month outside 1 to 12, or an unknown form, leaves out untouched,
        // so callers should pass an empty string.
        if (month >= 1 && month <= 12) DateTexts::Get(DateTexts::kMonthNames[form - 3] + month - 1, out);
        break;
    default:
        break;
    }
    return out;
}

cStr* cDateTime::DateTime_DayName_From_WeekDay(Int weekDay, Int form, cStr* out) {
    // As with months, a weekday or form out of range leaves out as it was. Weekday 1 is Sunday.
    if (form >= 1 && form <= 3 && weekDay >= 1 && weekDay <= 7)
        DateTexts::Get(DateTexts::kWeekDayNames[form - 1] + weekDay - 1, out);
    return out;
}

cStr* cDateTime::DateTime_DayName_From_DayNum(Long dayNum, Int form, cStr* out) {
    return DateTime_DayName_From_WeekDay(DateTime_WeekDay_From_DayNum(dayNum), form, out);
}

cStr* cDateTime::DateTime_DateStr_From_DayNum_DateStl(Long dayNum, rDateStl stl, cStr* out) {
    out->Str_Cpy();
    // A missing date gives an empty text.
    if (dayNum == NilL) return out;
    Int month, day, year;
    DateTime_Date_From_DayNum(dayNum, &month, &day, &year);
    const Int weekDay = DateTime_WeekDay_From_DayNum(dayNum);
    const Long country = cUApp::getCountryCode();

    enum Part { kWeekDay, kMonth, kDay, kYear };
    // The entries serve as indexes into forms as well, so the enum and the forms array must list
    // the elements in the same order.
    static const Part sequences[3][4] = {
        {kWeekDay, kMonth, kDay, kYear}, {kWeekDay, kDay, kMonth, kYear}, {kYear, kMonth, kDay, kWeekDay}};
    const Int order = (stl.order >= 0 && stl.order <= 2) ? stl.order : Int(0);
    const int8_t forms[4] = {stl.weekDay, stl.month, stl.day, stl.year};

    Int previous = -1;
    for (Int pos = 0; pos < 4; ++pos) {
        const Part part = sequences[order][pos];
        const int8_t form = forms[part];
        if (form == 0) continue;
        // Written only once another element follows, and chosen by the position of the last one
        // written, not the current one. In order 0 with the month hidden, weekday and day get
        // separator 0, then day and year get separator 2.
        if (previous >= 0) out->Str_Cat(stl.sep[previous]);
        previous = pos;
        cStr piece;
        switch (part) {
        case kWeekDay:
            DateTime_DayName_From_WeekDay(weekDay, form, &piece);
            if (form == 2 && country == 40) {
                piece.Str_Insert(&cNumLib::mOpenParen, 0);
                piece.Str_Cat(&cNumLib::mCloseParen);
            }
            if ((form == 1 || form == 2) && country == 20) piece.Str_Cat(".");
            break;
        case kMonth:
            DateTime_MonthName_From_MonthNum(month, form, &piece);
            // Country 20 puts a dot after the month name in forms 3 and 4, except for May in form
            // 4.
            if (country == 20 && (form == 3 || (form == 4 && month != 5))) piece.Str_Cat(".");
            // A numeric month that ends a day-month date gets a closing dot: day 5 and month 3
            // with "." as separator read 5.3. when the year is hidden.
            if ((form == 1 || form == 2) && order == 1 && stl.year == 0) piece.Str_Cat(".");
            break;
        case kDay:
            if (form == 1 || form == 2) {
                if (form == 2 && day < 10) piece.Str_Cat("0");
                piece.Str_Cat_Int(day);
            }
            break;
        case kYear:
            if (form == 3 || form == 4) {
                // Falls back to the plain year when no era fits the day.
                DateTime_ImperialEra_From_DayNum(dayNum, &piece, form);
            } else if (form == 2) {
                // Pads to four digits: 45 becomes 0045 and 800 becomes 0800. Negative years get no
                // padding.
                if (year >= 0 && year < 10)
                    piece.Str_Cat("000");
                else if (year >= 10 && year < 100)
                    piece.Str_Cat("00");
                else if (year >= 100 && year < 1000)
                    piece.Str_Cat("0");
                piece.Str_Cat_Int(year);
            } else if (form == 1) {
                // 2005 % 100 is 5, so a zero is put in front to give 05.
                const Int two = Int(year % 100);
                if (two >= 0 && two < 10) piece.Str_Cat("0");
                piece.Str_Cat_Int(two);
            }
            break;
        }
        out->Str_Cat(&piece);
    }
    // In year-month-day order a separator may act as a unit after its element, so the last shown
    // element gets its own too. With "y", "m" and "d" as separators, year and month alone read
    // 2024y3m; the loop wrote only the "y".
    if (order == 2) {
        if (Shown(stl.year) && !Shown(stl.month)) out->Str_Cat(stl.sep[0]);
        if (Shown(stl.month) && !Shown(stl.day)) out->Str_Cat(stl.sep[1]);
        if (Shown(stl.day) && !Shown(stl.weekDay)) out->Str_Cat(stl.sep[2]);
    }
    return out;
}

cStr* cDateTime::DateTime_DateStr_From_DayNum(Long dayNum, cStr* out, Int type, Int form) {
    rDateStl stl;
    DateTime_DateStl_From_OutputType_OutputForm(type, form, &stl);
    return DateTime_DateStr_From_DayNum_DateStl(dayNum, stl, out);
}

cStr* cDateTime::DateTime_Current_DateStr(cStr* out, Int type, Int form) {
    return DateTime_DateStr_From_DayNum(DateTime_Cur_Moment().day, out, type, form);
}

cStr* cDateTime::DateTime_TimeStr_From_MinNum_TimeStl(Int minNum, rTimeStl stl, cStr* out) {
    out->Str_Cpy();
    // A missing time gives an empty text. Minute 1440 is valid and gives hour 24, the end of the
    // day.
    if (minNum == NilI) return out;
    const Int h = Int(minNum / 60);
    const Int mm = Int(minNum % 60);
    Int clock = stl.clock;
    // An unknown clock takes 3 if the settings use 3, otherwise 1, even when the settings use the
    // 24-hour clock.
    if (clock != 1 && clock != 2 && clock != 3) clock = mTimeStl.clock == 3 ? 3 : 1;

    // These values are indexes into stl.text and must follow the order in which
    // DateTime_Set_TimeStl stores the texts.
    enum { kMorning = 1, kAfternoon = 2, kEndOfDay = 3, k24 = 4 };
    Int shown = h;
    Int mark = k24;
    if (clock == 2) {
        mark = k24;
    } else {
        const bool twelve = clock == 1;
        // Clock 1 writes hours 0, 12 and 24 as 12 and clock 3 writes them as 0, so the mark alone
        // tells them apart. Minute 785 is hour 13 and becomes 1:05 with the afternoon mark.
        if (h == 0) {
            shown = twelve ? 12 : 0;
            mark = kMorning;
        } else if (h < 12) {
            mark = kMorning;
        } else if (h == 12) {
            shown = twelve ? 12 : 0;
            mark = kAfternoon;
        } else if (h < 24) {
            shown = Int(h - 12);
            mark = kAfternoon;
        } else {
            shown = twelve ? 12 : 0;
            mark = kEndOfDay;
        }
    }
    if (stl.hour == 2 && shown <= 9 && shown >= 0) out->Str_Cat("0");
    out->Str_Cat_Int(shown);
    // Minute form 0 hides the separator along with the minutes, leaving just the hour and its
    // mark.
    if (stl.minute != 0) {
        out->Str_Cat(stl.text[0]);
        if (stl.minute == 2 && mm < 10 && mm >= 0) out->Str_Cat("0");
        out->Str_Cat_Int(mm);
    }
    // No space is added here, so a gap before the mark has to be part of the stored text.
    out->Str_Cat(stl.text[mark]);
    return out;
}

cStr* cDateTime::DateTime_TimeStr_From_MinNum(Int minNum, cStr* out, Int clock) {
    rTimeStl stl = mTimeStl;
    // Works on a copy, so the settings keep their clock. Zero or a negative value means the clock
    // from the settings.
    if (clock > 0) stl.clock = clock;
    return DateTime_TimeStr_From_MinNum_TimeStl(minNum, stl, out);
}

cStr* cDateTime::DateTime_Current_TimeStr(cStr* out, Int clock) {
    return DateTime_TimeStr_From_MinNum(DateTime_Cur_Moment().minute, out, clock);
}
