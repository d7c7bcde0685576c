// The settings records of the date and number libraries, as the per-user application-data
// store holds them. The first byte chooses the record (0 date settings (8, 4, 1010), 1 number
// settings (8, 4, 1020), 2 and 3 the imperial eras (8, 4, 1015) and (2, 4, 1015)); the rest is
// the record. What reads is used by the conversions, then the settings are put back.
#include <string>

#include "FuzzDateTexts.h"
#include "FuzzSupport.h"
#include "core/appdata/IAppDataStore.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"

namespace {

// Each input becomes one record in an in-memory store, is read by the library's own reader, and is
// used only when that reader accepts it. The libraries keep their settings in static members, so a
// snapshot taken once at start is put back after every input and no input sees what an earlier one
// set. The era table is not part of that snapshot; it is reset by reading again from an empty
// store.
constexpr Long kMonday = 14007;

// The member initialisers copy the live static settings, so an instance holds whatever is in force
// at the moment it is constructed.
struct rSavedSettings {
    Int order = cDateTime::mOrder;
    cDateTime::rDateStl stls[3] = {cDateTime::mDateStls[0], cDateTime::mDateStls[1], cDateTime::mDateStls[2]};
    cDateTime::rTimeStl time = cDateTime::mTimeStl;
    Int startDay = cDateTime::mStartDayOfWeek;
    // The order here must match the fields array in Restore, which pairs the two by index; a swap
    // would put one separator back as another.
    cStr numbers[7] = {cNumLib::mIntlDecPt, cNumLib::mDecPt,     cNumLib::mThouSep,     cNumLib::mListSep,
                       cNumLib::mCurSep[0], cNumLib::mCurSep[1], cNumLib::mNegativeSign};

    void Restore() const {
        cDateTime::mOrder = order;
        for (Int i = 0; i < 3; ++i) cDateTime::mDateStls[i] = stls[i];
        cDateTime::mTimeStl = time;
        cDateTime::mStartDayOfWeek = startDay;
        cStr* fields[7] = {&cNumLib::mIntlDecPt,   &cNumLib::mDecPt,     &cNumLib::mThouSep,
                           &cNumLib::mListSep,     &cNumLib::mCurSep[0], &cNumLib::mCurSep[1],
                           &cNumLib::mNegativeSign};
        for (Int i = 0; i < 7; ++i) fields[i]->Str_Cpy(&numbers[i]);
    }
};

const rSavedSettings& Defaults() {
    fuzz::InstallDateTexts();
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cNumLib::mNegativeSign.Str_Cpy("-");
    cDateTime::DateTime_Init_Dflt_From_System();
    // Constructed only after the set-up calls above, so the snapshot holds the initialised
    // settings. Moving it up would save and later restore the values from before them.
    static const rSavedSettings saved;
    return saved;
}

void UseDates() {
    cStr out;
    for (Int stl = 0; stl < 3; ++stl)
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(kMonday, cDateTime::mDateStls[stl], &out);
    // The argument is 510 minutes, half past eight, and the text left in out is what both parsers
    // below are given.
    cDateTime::DateTime_TimeStr_From_MinNum(8 * 60 + 30, &out, 0);
    cDateTime::DateTime_Week_Start_DayNum(cDateTime::mStartDayOfWeek, kMonday);
    Long day = 0;
    cDateTime::DateTime_DayNum_From_Str(&out, &day, NilI);
    Int minute = 0;
    cDateTime::DateTime_MinNum_From_Str(&out, &minute, NilI);
}

void UseNumbers() {
    cStr out;
    cNumLib::rNumFormat format;
    format.flags[cNumLib::kFlagThouSep] = true;
    format.flags[cNumLib::kFlagCurrency] = true;
    format.decimals = 2;
    // A negative amount with thousands, currency and decimals draws on many of the settings just
    // read; the text is then parsed back under the same settings.
    cNumLib::NumLib_NumStr_From_Double(-1234567.891, &out, true, format, nullptr, nullptr, true);
    Double d = 0;
    cNumLib::NumLib_Double_From_NumStr(&out, &d, nullptr);
    cNumLib::NumLib_Strip_CurrencySymbols(&out, true);
}

void UseEras() {
    cStr out, name;
    for (Long day : {Long(-40000), Long(1), kMonday, Long(40000)}) {
        cDateTime::DateTime_ImperialEra_From_DayNum(day, &out, 3);
        cDateTime::DateTime_ImperialEra_From_DayNum(day, &out, 4);
        cDateTime::DateTime_StrContainsImperialEra(&out, &name);
        cDateTime::DateTime_Year_From_ImperialEraYear(&out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const rSavedSettings& defaults = Defaults();
    // The selector byte must exist, since size - 1 would otherwise wrap round to a huge length.
    if (size < 1) return 0;
    cMemAppDataStore store;
    AppDataStoreHost_Set(&store);
    const char* record = reinterpret_cast<const char*>(data + 1);
    const Long length = Long(size - 1);
    switch (data[0] & 3) {
    case 0:
        store.WriteAppData(8, 4, 1010, record, 0, length);
        if (cDateTime::DateTime_Read(nullptr)) UseDates();
        break;
    case 1:
        store.WriteAppData(8, 4, 1020, record, 0, length);
        if (cNumLib::NumLib_Read()) UseNumbers();
        break;
    default:
        // Only the low two bits count: a first byte of 6 gives 2 and the key starts with 8, while
        // 7 gives 3 and it starts with 2.
        store.WriteAppData((data[0] & 3) == 2 ? 8 : 2, 4, 1015, record, 0, length);
        if (cDateTime::DateTime_Read_ImperialErasManager()) UseEras();
        break;
    }
    // Without a record the era table goes; the other settings go back to the defaults.
    cMemAppDataStore empty;
    AppDataStoreHost_Set(&empty);
    cDateTime::DateTime_Read_ImperialErasManager();
    // Both stores are locals, so the host must let go of them before this function returns.
    AppDataStoreHost_Set(nullptr);
    // Runs whether or not the reader accepted the record, so anything a refused record changed in
    // these settings is undone too.
    defaults.Restore();
    return 0;
}
