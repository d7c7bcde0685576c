/*
 * Links bracketed variable names in a formula to codes while it is tokenised, and to values while
 * it is evaluated. Adding a token puts its number in mAddingToken and passes the name to the
 * header and footer, which call back with the code to store on that token. Evaluation reads the
 * two-byte code back and turns the answer into an atom.
 */
#include "viewmodel/print/cHFCalc.h"

#include <cstring>

#include "core/cTypes.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/formula/cCalcAtom.h"
#include "viewmodel/print/cHeadFoot.h"

namespace {
// Room for the largest raw value a variable gives (a double).
constexpr Int kMaxValueBytes = 16;
}  // namespace

cHFCalc::cHFCalc(cHeadFoot* owner) : mHeadFoot(owner) {}

Int cHFCalc::Calculation_Add_Varbl_Token(rToken* token, rTokenPos* position) {
    cStr name;
    if (mText && position->length > 0)
        mText->Str_Get(&name, position->start, position->start + position->length - 1);
    // The token covers the brackets too.
    position->start -= 1;
    // For "[Page]" at offset 0 the position comes in as start 1, length 4 and leaves as start 0,
    // length 6.
    position->length = Int(position->length + 2);
    *token = rToken{kVarblToken, 0};
    mAddingToken = Calculation_Add_Token(*token, *position);
    // A name nobody knows keeps no value, and its evaluation fails.
    if (mHeadFoot) mHeadFoot->HeadFoot_Add_Variables_To_Calc(&name, this);
    mAddingToken = 0;
    return 0;
}

void cHFCalc::HFCalc_Set_Varbl_Code(Int code) {
    // Zero means no token is being added, so a call outside that lookup stores nothing.
    if (mAddingToken > 0) Calculation_Add_Value(mAddingToken, &code, 2);
}

bool cHFCalc::Calculation_Varbl_Token_To_CalcAtm(const rToken* token, Long index, cCalcAtom* atom) {
    if (!token || !atom || token->kind != kVarblToken) return false;
    Long len = 0;
    char* ptr = nullptr;
    if (!mValBlks || !mValBlks->IB_Get_Blk(index, false, nullptr, &ptr, &len) || len != 2 || !ptr) {
        atom->CalcAtom_Set_DataType(DTyp_None);
        return false;
    }
    Int code = 0;
    std::memcpy(&code, ptr, 2);
    char value[kMaxValueBytes] = {};
    Int length = kMaxValueBytes, type = DTyp_None;
    cStr text;
    if (!mHeadFoot || !mHeadFoot->HeadFoot_GetCalcVar(code, value, &length, &type, &text)) return true;
    if (type == DTyp_Text) {
        atom->CalcAtom_Set_Data(&text);
    } else {
        // A length outside the buffer is treated as no data, so the atom never reads past value.
        if (length < 0 || length > kMaxValueBytes) length = 0;
        atom->CalcAtom_Set_Data(type, value, length);
    }
    return true;
}
