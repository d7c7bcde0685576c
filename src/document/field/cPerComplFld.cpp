/*
 * Holds a percentage from 0 to 100, displayed without decimals; cDblFld parses typed text, then
 * the range is checked here.
 */
#include "document/field/cPerComplFld.h"

#include <cstring>

#include "core/number/cNumLib.h"
#include "database/field/rEInfo.h"

cPerComplFld::cPerComplFld() {
    cNumLib::rNumFormat format = cNumLib::NumLib_NumDispFormat(0);
    format.decimals = 0;
    format.flags[cNumLib::kFlagPercent] = true;
    Fld_Set_Dflt_FldDisp(FldDisp_From_NumFormat(format));
}

Int cPerComplFld::ObjectType() const { return kObjectType; }
cObj* cPerComplFld::NewSameClassObject() const { return new cPerComplFld; }
Int cPerComplFld::FieldType() const { return kFieldType; }

char* cPerComplFld::Fld_Disp_SwapStr(char* out) {
    if (out) std::strcpy(out, "!8i");
    return out;
}

void cPerComplFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 3;
    info->maxChars = 10;
}

bool cPerComplFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) {
    static Double scratch;
    rValue read;
    if (!cDblFld::Fld_Conv_Str_To_Value(text, format, &read)) {
        if (out) out->clear();
        return false;
    }
    // Starting from 0 makes text that parses to an empty or nil value count as 0 and be accepted.
    Double d = 0;
    if (!read.empty() && read.size == 8) std::memcpy(&d, read.bytes(), 8);
    if (IS_NilD(d)) d = 0;
    // Both ends are allowed: 100 passes, 100.5 is refused and clears out.
    if (d < 0 || d > 100) {
        if (out) out->clear();
        return false;
    }
    scratch = d;
    // The value points at scratch, shared by every instance, so it holds only until the next
    // successful conversion.
    if (out) *out = rValue(&scratch, 0, 8);
    return true;
}
