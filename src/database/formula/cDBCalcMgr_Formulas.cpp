// The calculation manager's work on formula fields: their dependencies from their tokens, the
// invalid mark after a definition change or in a cycle, recomputing columns, and renaming.
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "database/field/cCalcFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/formula/cLexParse.h"

namespace {

using FldKey = std::pair<UInt, UInt>;

// Both the field type and the cast must agree. A null database, an id without a field and a field
// of another type all give null, so callers test the one pointer.
cCalculationFld* Formula_Field(cDB* db, UInt file, UInt field) {
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    return f && f->FieldType() == FldTyp_Calculation ? dynamic_cast<cCalculationFld*>(f) : nullptr;
}

// Copies the lines into a vector, so a caller's loop does not depend on the table staying
// unchanged while it builds lists or recomputes fields. Lines count from 1, and a null list gives
// an empty vector.
std::vector<FldKey> List_Of(const cVLT* list) {
    std::vector<FldKey> out;
    for (Long i = 1; list && i <= list->mNumLines; ++i) {
        rFldOrdTL e;
        std::memcpy(&e, list->L_Ptr(i), sizeof e);
        out.emplace_back(e.file, e.field);
    }
    return out;
}

// The fields that the formula names directly, from its field-reference tokens.
std::vector<FldKey> References(const cDBFldCalc* calc) {
    std::vector<FldKey> out;
    const cIB* blocks = calc->Calculation_ValBlks();
    for (Long i = 1; blocks && i <= calc->Calculation_NumTokens(); ++i) {
        const rToken t = calc->Calculation_Token(i);
        // A token and its value block share the same number, so i serves for both. A block that is
        // not exactly 4 bytes holds no file and field pair and is passed over.
        if (t.kind != Tok_Field || t.detail != 0) continue;
        Long len = 0;
        char* ptr = nullptr;
        if (!blocks->IB_Get_Blk(i, false, nullptr, &ptr, &len) || len != 4) continue;
        UInt block[2];
        std::memcpy(block, ptr, 4);
        out.emplace_back(block[0], block[1]);
    }
    return out;
}

// Whether the formula field reaches itself through the references of formula fields.
bool In_Cycle(cDB* db, UInt file, UInt field) {
    // The walk keeps its own stack instead of recursing, so a long chain of formulas costs heap,
    // not call stack.
    std::set<FldKey> seen;
    std::vector<FldKey> todo;
    if (cCalculationFld* f = Formula_Field(db, file, field)) todo = References(f->CalculationFld_Calc());
    while (!todo.empty()) {
        const FldKey k = todo.back();
        todo.pop_back();
        // This test comes before the seen test, and the starting field is not put into seen
        // beforehand. With A using B and B using A, the walk takes B, pushes A and returns true
        // here.
        if (k == FldKey(file, field)) return true;
        // Stops the walk from circling in a cycle that does not pass through the starting field.
        // If A uses B, while B and C use each other, B is met a second time, skipped, and A is
        // reported as free of a cycle.
        if (!seen.insert(k).second) continue;
        if (cCalculationFld* f = Formula_Field(db, k.first, k.second))
            for (const FldKey& r : References(f->CalculationFld_Calc())) todo.push_back(r);
    }
    return false;
}

// Some functions depend on something other than a field, which is represented by a pseudo field so
// that it can have dependents too. Functions 59 and 60, for example, read the database's moment. 0
// means that the function adds no dependency.
UInt Pseudo_Field_Of_Function(Int id) {
    switch (id) {
    case 39:
        return kPseudoFld_WeekStart;
    case 43:
    case 63:
        return kPseudoFld_Duration;
    case 59:
    case 60:
        return kPseudoFld_Moment;
    case 69:
    case 70:
    case 71:
        return kPseudoFld_WorkHours;
    default:
        return 0;
    }
}

// Formula fields and the other calculated fields have separate evaluation calls. A field that is
// neither is left as it is, since its values are not computed.
void Recalc_Field(cDB* db, UInt file, UInt field) {
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    if (!f) return;
    if (f->FieldType() == FldTyp_Calculation) {
        if (auto* formula = dynamic_cast<cCalculationFld*>(f)) formula->CalculationFld_Evaluate_All_Records();
    } else if (f->Fld_Is_Calculation()) {
        if (auto* calc = dynamic_cast<cCalcFld*>(f)) calc->CalcFld_Evaluate_All_Records();
    }
}

// Rewrites every bracketed reference to oldName in the formula's text (literals and comments
// are left alone); the number rewritten.
Long Rename_References(cDBFldCalc* calc, const cStr& oldName, const cStr& newName) {
    const cStr* source = calc->Calculation_Str();
    if (!source) return 0;
    // The lexer runs over this copy, and the edits wait until it has finished, so the positions it
    // reports stay true while it reads.
    cStr text(source);
    cLexParse lex;
    lex.LexParse_Set_Str(&text);
    std::vector<Int> starts;
    for (;;) {
        Int start = 0, length = 0, code = 0;
        if (lex.LexParse_Next_Token(&start, &length, &code) != Lex_TokenRead) break;
        if (code != LexCd_Field || length != oldName.Str_Length()) continue;
        cStr name;
        // An empty name has no last character to ask for, so name simply stays empty and can still
        // match an empty oldName.
        if (length > 0) text.Str_Get(&name, start, start + length - 1);
        if (name.Str_Cmp(&oldName) == 0) starts.push_back(start);
    }
    // Edits run from the last reference to the first, so that a change in length does not move
    // those still to be done. Renaming "ab" to "abcd" with names at 2 and 7 handles 7 first;
    // starting at 2 would push the other to 9.
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        if (oldName.Str_Length() > 0) text.Str_Delete(*it, *it + oldName.Str_Length() - 1);
        text.Str_Insert(&newName, *it);
    }
    if (!starts.empty()) calc->Calculation_Set_Str(&text);
    return Long(starts.size());
}

}  // namespace

// Records, for each field and pseudo field the tokens use, that this formula depends on it, then
// merges in the dependencies of the formulas it refers to. Returns -1 when there is no formula
// with tables, 1 for a cycle and otherwise the merge result, with negative values turned into 0.
Int cDBCalcMgr::DBCalcMgr_Build_FileFld_DependencyTbl(UInt file, UInt field) {
    cCalculationFld* f = Formula_Field(mDB, file, field);
    cDBFldCalc* calc = f ? f->CalculationFld_Calc() : nullptr;
    if (!calc || !calc->Calculation_Has_Tables()) return -1;
    // Chains of formulas come from documents: past this depth a referenced formula's own
    // dependencies are not built first, so the stack stays bounded.
    static Int depth = 0;
    constexpr Int kMaxDepth = 1024;
    ++depth;
    Int result = 0;
    const cIB* blocks = &calc->Calculation_Blocks();
    for (Long i = 1; i <= calc->Calculation_NumTokens(); ++i) {
        const rToken t = calc->Calculation_Token(i);
        if (t.kind == Tok_Function) {
            // Pseudo fields are filed under file 0, which keeps them apart from the fields named
            // by reference tokens.
            if (const UInt pseudo = Pseudo_Field_Of_Function(t.detail))
                DBCalcMgr_Add_Dependency(file, field, {0, pseudo});
            continue;
        }
        Long len = 0;
        char* ptr = nullptr;
        if (t.kind != Tok_Field || t.detail != 0 || !blocks->IB_Get_Blk(i, false, nullptr, &ptr, &len) ||
            len != 4)
            continue;
        rFldOrdTL source;
        std::memcpy(&source, ptr, 4);
        DBCalcMgr_Add_Dependency(file, field, source);
        if (!Formula_Field(mDB, source.file, source.field)) continue;
        cVLT* list = nullptr;
        DBCalcMgr_Get_Depency_Tbl(source.file, source.field, &list);
        // The referenced formula's list has to exist before the merge on the next line can pass
        // its entries on, so a missing one is built here first.
        if (!list && depth < kMaxDepth) DBCalcMgr_Build_FileFld_DependencyTbl(source.file, source.field);
        result = DBCalcMgr_Or_DependencyTbls(file, field, source.file, source.field);
    }
    --depth;
    // A formula of a cycle can never be computed: it shows "---" and takes no update entries,
    // so that recomputation cannot go round the cycle.
    if (In_Cycle(mDB, file, field)) {
        cVLT* list = nullptr;
        DBCalcMgr_Get_Depency_Tbl(file, field, &list);
        if (list) list->Set_NumLines(0);
        // The column is recomputed only when the mark is new, so meeting the same cycle again does
        // not evaluate all the records again. The mark is set before the evaluation, which depends
        // on it.
        if (!calc->Calculation_Invalid()) {
            calc->Calculation_Set_Invalid(true);
            f->CalculationFld_Evaluate_All_Records();
        }
        W_Bug("DBCalcMgr_Build_FileFld_DependencyTbl - cycle at ", Long(file), Long(field));
        return 1;
    }
    return result < 0 ? 0 : result;
}

Int cDBCalcMgr::DBCalcMgr_Build_DependencyTbl(cVLT* fields) {
    // Every formula gets its dependencies even when an earlier one fails; the first failure
    // is the result.
    Int first = 0;
    for (const FldKey& e : List_Of(fields)) {
        cVLT* list = nullptr;
        // A formula that already has a list is skipped. This also covers formulas whose lists were
        // built by recursion from an earlier entry in this same loop.
        if (!DBCalcMgr_Get_Depency_Tbl(e.first, e.second, &list) || list) continue;
        const Int r = DBCalcMgr_Build_FileFld_DependencyTbl(e.first, e.second);
        if (r && !first) first = r;
    }
    return first;
}

void cDBCalcMgr::DBCalcMgr_For_Mod_Field(UInt file, UInt field, Int, bool changed, bool removed) {
    if (changed || removed) {
        // Dependents are marked before they are evaluated, so that their records take the invalid
        // result and not one computed from the changed or removed field.
        for (const FldKey& e : List_Of(DBCalcMgr_FileFld_UpdateTbl(file, field))) {
            cCalculationFld* f = Formula_Field(mDB, e.first, e.second);
            if (!f) continue;
            f->CalculationFld_Calc()->Calculation_Set_Invalid(true);
            f->CalculationFld_Evaluate_All_Records();
        }
    }
    DBCalcMgr_VDate_ModUpadteTbl(file);
    if (!removed) {
        if (cCalculationFld* f = Formula_Field(mDB, file, field)) f->CalculationFld_Evaluate_All_Records();
    }
}

bool cDBCalcMgr::DBCalcMgr_Recalc_All_For_Fld(UInt file, UInt field, bool includeField) {
    // The field comes first because the formulas below read its values. It is recomputed even when
    // the method then returns false for want of an update list.
    if (includeField) Recalc_Field(mDB, file, field);
    const cVLT* list = DBCalcMgr_FileFld_UpdateTbl(file, field);
    if (!list) return false;
    for (const FldKey& e : List_Of(list)) Recalc_Field(mDB, e.first, e.second);
    return true;
}

// Expects the field to carry its new name already, with oldName as the text to look for. Tokens
// refer to fields by id and stay valid, so only the formula text needs rewriting.
void cDBCalcMgr::DBCalcMgr_Change_Field_Name(UInt file, UInt field, const cStr* oldName) {
    cFld* renamed = mDB ? mDB->DB_Fld(file, field) : nullptr;
    if (!renamed || !oldName || renamed->Fld_Name().Str_Cmp(oldName) == 0) return;
    // Every formula of the file that names the field, whether or not the update lists know it.
    cFileObj* f = mDB->DB_File(file);
    for (Long p = 1; f && p <= f->File_NumFldPositions(); ++p) {
        cCalculationFld* formula = Formula_Field(mDB, file, f->File_Fld_ID(p));
        if (!formula) continue;
        bool names = false;
        // The tokens decide whether a formula is touched, not its text: a matching bracketed name
        // is rewritten only in a formula whose tokens refer to this very field.
        for (const FldKey& r : References(formula->CalculationFld_Calc()))
            names = names || r == FldKey(file, field);
        if (names) Rename_References(formula->CalculationFld_Calc(), *oldName, renamed->Fld_Name());
    }
}
