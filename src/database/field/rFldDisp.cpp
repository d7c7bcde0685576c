#include "database/field/rFldDisp.h"

cNumLib::rNumFormat FldDisp_To_NumFormat(const rFldDisp& format) {
    cNumLib::rNumFormat f;
    for (int i = 0; i < 8; ++i) f.flags[i] = format.bytes[i] != 0;
    f.decimals = format.Word(4);
    return f;
}

rFldDisp FldDisp_From_NumFormat(const cNumLib::rNumFormat& format) {
    rFldDisp d;
    for (int i = 0; i < 8; ++i) d.bytes[i] = format.flags[i] ? 1 : 0;
    d.Set_Word(4, format.decimals);
    return d;
}

Int FldDisp_NumFormat_ApndTo_RWBf(cRWBf* stream, const rFldDisp& format) {
    cNumLib::rNumFormat f = FldDisp_To_NumFormat(format);
    return cNumLib::NumLib_NumDispFormat_AppndTo_RWBf(stream, &f);
}

Int FldDisp_NumFormat_GetFrom_RWBf(cRWBf* stream, rFldDisp& format) {
    cNumLib::rNumFormat f;
    const Int err = cNumLib::NumLib_NumDispFormat_GetFrom_RWBf(stream, &f);
    if (err == 0) format = FldDisp_From_NumFormat(f);
    return err;
}
