/*
 * Runs formulas without a database and moves objects through memory streams for the tests. Eval
 * builds and evaluates a text, TypeOf stops after finding the result type, and Written and
 * ReadInto are a pair that agree on the header before the object's own data. The formula texts are
 * loaded once, before any of this is used.
 */
#include "FormulaTestSupport.h"

#include "core/stream/cExpRWBf.h"
#include "core/text/cDialogStrings.h"
#include "database/formula/FormulaTexts.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculation.h"

namespace {

// Reads each formula collection once through a source of its own; the text lookup keeps
// collections for the run, and the source is taken away again before the tests start.
struct cWarmFormulaTexts {
    cWarmFormulaTexts() {
        static VADIZ::cMemDialogStrings source;
        for (Long id : FormulaTexts::kCollections) {
            VADIZ::cDialogStrings texts;
            FormulaTexts::English(id, &texts);
            source.Add(id, texts);
        }
        DialogStringsHost_Set(&source);
        // Asking for one string makes the lookup read the whole collection, so this has to happen
        // while the source is set.
        for (Long id : FormulaTexts::kCollections) cStr(id, 1, cStr::kXMLStrings);
        DialogStringsHost_Set(nullptr);
    }
};
const cWarmFormulaTexts sWarm;

}  // namespace

namespace formulatest {

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

cStr Text(const char* utf8) {
    cStr s;
    s.Str_Cpy(std::string(utf8));
    return s;
}

// With calc given, the caller can inspect the calculation afterwards; otherwise a temporary one is
// used. After a build error only the error and its position are filled in, as there are no tokens
// to evaluate.
rEval Eval(const char* formula, cCalculation* calc) {
    cCalculation own;
    cCalculation* c = calc ? calc : &own;
    rEval e;
    const cStr text = Text(formula);
    c->Calculation_Set_Str(&text);
    e.buildErr = c->Calculation_Build_TokenTbl();
    if (e.buildErr) {
        e.err = e.buildErr;
        c->Calculation_Has_ErrPos(&e.errStart, &e.errEnd);
        return e;
    }
    // Clears the state of an earlier evaluation, which matters when the caller passes in a
    // calculation that has been used before.
    c->Calculation_Reset_Evaluate_Vars();
    cCalcAtom atom(false);
    rPosRange range;
    e.ok = c->Calculation_Eval_BoolExpression(&atom, &range);
    e.err = c->Calculation_Has_Errors();
    c->Calculation_Has_ErrPos(&e.errStart, &e.errEnd);
    e.type = atom.CalcAtom_DataType();
    e.value = atom.CalcAtom_Value();
    cStr s;
    atom.CalcAtom_Get_Str(&s);
    e.text = Utf8(s);
    return e;
}

rEval TypeOf(const char* formula) {
    cCalculation c;
    rEval e;
    const cStr text = Text(formula);
    c.Calculation_Set_Str(&text);
    e.buildErr = c.Calculation_Build_TokenTbl();
    if (e.buildErr) {
        e.err = e.buildErr;
        return e;
    }
    e.ok = c.Calculation_Eval_DataType();
    e.err = c.Calculation_Has_Errors();
    e.type = c.Calculation_DataType();
    return e;
}

std::vector<char> Written(cObj* obj) {
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 256, true, MachineType_Native);
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s), 0);
    // The bytes are copied out before the stream that owns them is released.
    std::vector<char> bytes(s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
    DISP_Obj(s);
    return bytes;
}

Int ReadInto(const std::vector<char>& bytes, MachineType type, cObj* obj) {
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 256, true, type);
    s->RWBf_Appnd_Blk(bytes.data(), 0, Long(bytes.size()));
    // Appending leaves the position behind the data, so reading has to start again from 0.
    s->RWBf_Set_Position(0);
    Long header = 0;
    Int tag = 0;
    // The object reads only its own data, so the Long and the Int in front are consumed here and
    // not checked. The caller keeps ownership of obj, also when an error is returned.
    s->RWBf_Get_Long(header);
    s->RWBf_Get_Int(tag);
    const Int err = obj->Obj_GetFrom_RWBf(s);
    DISP_Obj(s);
    return err;
}

}  // namespace formulatest
