// Number texts as the user types or a file holds them. The first byte chooses the text's
// encoding (bit 0), a decimal point of its own (bit 1: the second byte) and the display
// format the number is written back in (the rest of the bits); the rest is the text.
#include <string>

#include "FuzzSupport.h"
#include "core/number/cNumLib.h"
#include "core/number/cRomanNumerals.h"

namespace {

bool SetUp() {
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cNumLib::mNegativeSign.Str_Cpy("-");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    cStr point;
    if (mode & 2) point.Str_Cpy(std::string(1, char(data[1])));
    const cStr text = fuzz::Text(data + 2, size - 2, mode & 1);

    Double d = 0;
    if (cNumLib::NumLib_Double_From_NumStr(&text, &d, (mode & 2) ? &point : nullptr)) {
        cNumLib::rNumFormat format;
        for (Int f = 0; f < 5; ++f) format.flags[f] = (data[1] >> f) & 1;
        format.decimals = Int((mode >> 2) % (cNumLib::kMaxDecimals + 1));
        cStr out;
        cNumLib::NumLib_NumStr_From_Double(d, &out, (mode & 4) != 0, format, nullptr, nullptr, true);
        cStr copy;
        copy.Str_Cpy_Double(d, format.decimals, (mode & 8) != 0, (mode & 16) != 0);
    }
    Long l = 0;
    if (cNumLib::NumLib_Long_From_NumStr(&text, &l)) {
        std::wstring roman;
        cRomanNumerals::NumberToRoman(l, roman);
    }
    cStr stripped(text);
    cNumLib::NumLib_Strip_CurrencySymbols(&stripped, true);
    text.Str_IsNumber(true);
    text.Str_Get_Long();
    return 0;
}
