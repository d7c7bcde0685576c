// Date and time texts as the user types or a file holds them. The first byte chooses the
// text's encoding (bit 0), the date order (bits 1-2, 3 for the configured one) and the clock
// (bit 3); the rest is the text. What reads is written back in every date style.
#include "FuzzDateTexts.h"
#include "FuzzSupport.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"

namespace {

bool SetUp() {
    fuzz::InstallDateTexts();
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cDateTime::DateTime_Init_Dflt_From_System();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    const cStr text = fuzz::Text(data + 1, size - 1, mode & 1);
    const Int order = ((mode >> 1) & 3) == 3 ? NilI : Int((mode >> 1) & 3);
    const Int clock = (mode & 8) ? 24 : 12;

    Long day = 0;
    if (cDateTime::DateTime_DayNum_From_Str(&text, &day, order) && day != NilL) {
        cStr out;
        for (Int stl = 0; stl < 3; ++stl)
            cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, cDateTime::mDateStls[stl], &out);
        cDateTime::DateTime_WeekNum_From_DayNum(day, 1);
    }
    Int minute = 0;
    if (cDateTime::DateTime_MinNum_From_Str(&text, &minute, clock) && minute != NilI) {
        cStr out;
        cDateTime::DateTime_TimeStr_From_MinNum(minute, &out, clock);
    }
    cStr rest;
    cDateTime::DateTime_Time_String_Contains_AMPMMid(&text, &rest);
    Long position = 0;
    cStr token;
    for (int k = 0; k < 256; ++k) {
        const Int kind = cDateTime::DateTime_Get_Next_Str(&text, &position, &token, mode >> 4);
        if (kind == 3) break;
        Int what = 0, value = 0;
        cDateTime::DateTime_Interpret_Date_String(&token, &what, &value, Int(k % 5));
    }
    cDateTime::DateTime_Year_From_ImperialEraYear(&text);
    return 0;
}
