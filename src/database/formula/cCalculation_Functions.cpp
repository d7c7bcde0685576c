// The built-in functions of the formula language: the table of identifiers, categories and
// selection kinds, the lookup between names and identifiers, and the routine of every family.
// Each routine reads its own arguments from the token stream up to and including its ")".
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculation.h"
#include "database/formula/cFuncListVLT.h"

namespace {

// One entry of kFuncInfo. The position in that table is the function id, so entries cannot be
// moved or left out.
struct rFuncInfo {
    Int category;
    Int selection;
};

// Category and selection kind of function id (index 0 unused).
constexpr rFuncInfo kFuncInfo[kCalcNumFunctions + 1] = {
    {0, 0},                                                          //
    {3, 2}, {3, 2}, {3, 2}, {3, 2}, {4, 1}, {1, 2}, {2, 2},          // 1-7
    {1, 1}, {1, 1}, {4, 2}, {4, 2}, {1, 1}, {1, 1}, {4, 2},          // 8-14
    {2, 2}, {2, 2}, {2, 2}, {2, 1}, {2, 1}, {2, 1}, {2, 1},          // 15-21
    {2, 1}, {2, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 1},                  // 22-27
    {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2},  // 28-35
    {5, 2}, {5, 2}, {5, 2}, {5, 2}, {5, 2}, {5, 2}, {5, 1}, {5, 1},  // 36-43
    {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2},                  // 44-49
    {4, 2}, {4, 2}, {4, 2}, {1, 0}, {4, 2}, {5, 2},                  // 50-55
    {1, 1}, {1, 1}, {1, 1}, {5, 0}, {5, 0}, {2, 1}, {3, 2},          // 56-62
    {5, 1}, {1, 2}, {1, 2}, {1, 1}, {5, 1}, {5, 1},                  // 63-68
    {5, 2}, {5, 2}, {5, 2},                                          // 69-71
};

// The order in which the functions are offered to the user.
constexpr Int kFuncListOrder[kCalcNumFunctions] = {
    1,  2,  5,  3,  62, 4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 61, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 66, 36, 37, 38, 39, 40, 41, 42, 43, 63, 67,
    68, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 64, 65, 69, 70, 71,
};

// Rounded: truncation toward zero of x + 0.5.
Long RoundedL(Double x) { return CalcAtom_Trunc(x + 0.5); }

// Clamps instead of cutting to 16 bits, so an absurd number stays absurd: 65537 becomes 32767, not
// the 1 that cutting would give, and the date check in Calculation_Eval_Func_MakeDate can still
// refuse it as a day.
Int RoundedI(Double x) {
    const Long l = RoundedL(x);
    return Int(std::clamp<Long>(l, -32768, 32767));
}

// Gives the routines a plain copy of the text to slice and edit, with positions counted from 0.
// Null gives an empty string.
std::u16string Units(const cStr* s) {
    std::u16string out;
    if (!s) return out;
    out.reserve(size_t(s->Str_Length()));
    for (Long i = 0; i < s->Str_Length(); ++i) out.push_back(char16_t(s->Str_Chr_At_Pos(i)));
    return out;
}

std::u16string TextOf(const cCalcAtom& a) { return Units(a.CalcAtom_Text()); }

// Does not set the data type, unlike SetNumber and SetBool; the atom must already have been made a
// text.
void SetText(cCalcAtom* atom, const std::u16string& text) {
    cStr s;
    s.Str_nCpy(text.data(), Long(text.size()));
    atom->CalcAtom_Set_Data(&s);
}

// Infinity and NaN become NilD, so an overflow such as exp(1000) ends as an empty number. Routines
// rely on this and pass their raw result, or NilD itself where there is none.
void SetNumber(cCalcAtom* atom, Double d) {
    atom->CalcAtom_Set_DataType(DTyp_Double);
    atom->CalcAtom_Set_Data(std::isfinite(d) ? d : NilD);
}

// An empty result still has a type, which the enclosing expression needs for its own type checks.
void SetEmpty(cCalcAtom* atom, Int type) {
    atom->CalcAtom_Set_DataType(type);
    atom->CalcAtom_Empty(type);
}

// Atoms carry a yes/no as the number 1 or 0, which is why the routines test it with != 0.0.
void SetBool(cCalcAtom* atom, bool b) {
    atom->CalcAtom_Set_DataType(DTyp_Bool);
    atom->CalcAtom_Set_Data(b ? 1.0 : 0.0);
}

bool Empty(cCalcAtom& a) { return a.CalcAtom_IsEmpty(false); }

// One field of the word tokenizer: where its characters start, how many, and the position
// after it.
struct rWord {
    // As Words fills it, after equals start + length, so a slice that ends there takes no
    // separator along.
    Long start = 0;
    Long length = 0;
    Long after = 0;
};

// Every field of the text, empty ones included. Line ends also separate words, so the words of
// every line are read.
std::vector<rWord> Words(const cStr* text) {
    std::vector<rWord> out;
    if (!text || text->Str_Empty()) return out;
    const Long n = text->Str_Length();
    Long pos = 0;
    for (;;) {
        cStr field;
        const Long before = pos;
        const Int r = text->Str_Get_Next_Str(&pos, n, 5, false, false, false, false, &field);
        // Result 6 ends the list without adding a field.
        if (r == 6) break;
        const Long len = field.Str_Length();
        // The tokenizer reports just the position behind the field, so the start is counted back:
        // a 5-unit field that ends at position 11 started at 6.
        out.push_back(rWord{pos - len, len, pos});
        // Goes on for the results 5, 2 and 3 while text remains. The test against before ends the
        // loop if a call did not advance, which would otherwise repeat forever.
        if ((r != 5 && r != 2 && r != 3) || pos <= before || pos >= n) break;
    }
    return out;
}

// Neighbouring separators yield fields of length 0. Dropping them makes the index a true word
// number for the word functions that count from here.
std::vector<rWord> NonEmptyWords(const cStr* text) {
    std::vector<rWord> all = Words(text);
    std::vector<rWord> out;
    for (const rWord& w : all)
        if (w.length > 0) out.push_back(w);
    return out;
}

// Accepts any range and cuts it to the text, because substr throws when the start lies past the
// end. From 5 units, position 3 with count 10 gives the last 2. A negative start moves to 0
// without shortening the count.
std::u16string Slice(const std::u16string& s, Long from, Long count) {
    if (from < 0) from = 0;
    if (from >= Long(s.size()) || count <= 0) return {};
    return s.substr(size_t(from), size_t(std::min<Long>(count, Long(s.size()) - from)));
}

// The lengths passed on are bytes, two per unit. The caller must make sure the pattern fits
// between at and the end of the text, as the loop in Calculation_Eval_Func_Find does.
bool EqualIgnoringCase(const std::u16string& text, Long at, const std::u16string& pattern) {
    return cStr::Str_Equal_Data(reinterpret_cast<const char*>(text.data() + at), Long(pattern.size()) * 2,
                                reinterpret_cast<const char*>(pattern.data()), Long(pattern.size()) * 2,
                                true);
}

}  // namespace

// Function table.

bool cCalculation::Calculation_FuncDescription_From_Func(Int id, cStr* text) {
    if (!text) return false;
    // Cleared before the range test, so an unknown id does not leave the text of an earlier call
    // behind.
    text->Str_Cpy();
    if (id < 1 || id > kCalcNumFunctions) return false;
    text->Str_Get_From_XML_StringCollection(kCalcFuncTexts, id, cStr::kXMLStrings);
    return !text->Str_Empty();
}

// The name is the description up to and including its first "(": "Name(a, b)" becomes "Name(". A
// description without "(" is returned whole.
bool cCalculation::Calculation_FuncName_From_Func(Int id, cStr* text) {
    if (!Calculation_FuncDescription_From_Func(id, text)) return false;
    const Long paren = text->Str_Chr('(');
    if (paren >= 0 && paren + 1 < text->Str_Length()) text->Str_Delete(paren + 1, text->Str_Length() - 1);
    return true;
}

bool cCalculation::Calculation_FuncCatName_From_Cat(Int category, cStr* text) {
    if (!text) return false;
    text->Str_Get_From_XML_StringCollection(kCalcFuncCategories, category, cStr::kXMLStrings);
    return !text->Str_Empty();
}

// The name has to be passed with its "(", as Calculation_FuncName_From_Func builds it. Comparing
// the lengths first keeps a name that merely begins like another from matching. 0 means not found,
// which is free because ids start at 1. A function without a text ends the search.
Int cCalculation::Calculation_Function_From_Str(const cStr* name) {
    if (!name) return 0;
    cStr candidate;
    for (Int id = 1; id <= kCalcNumFunctions; ++id) {
        if (!Calculation_FuncName_From_Func(id, &candidate)) return 0;
        if (candidate.Str_Length() == name->Str_Length() &&
            candidate.Str_niCmp(name, name->Str_Length()) == 0)
            return id;
    }
    return 0;
}

void cCalculation::Calculation_Build_FuncList(cFuncListVLT* list) {
    if (!list) return;
    // The lines follow kFuncListOrder, not the ids. A function missing from that order could still
    // be evaluated but would not be offered.
    for (Int id : kFuncListOrder) {
        const rFuncListTL line{kFuncInfo[id].category, kFuncListSource_XML, Int(kCalcFuncTexts),
                               kFuncListSource_XML,    Int(kCalcFuncTexts), id,
                               kFuncInfo[id].selection};
        list->FuncListVLT_Append(line);
    }
}

Int cCalculation::Calculation_DayOfWeek(Long dayNumber) {
    return cDateTime::DateTime_WeekDay_From_DayNum(dayNumber);
}

// Dispatch.

bool cCalculation::Calculation_Eval_Function(Int id, cCalcAtom* atom) {
    // Where one routine serves several functions, id tells it which was called. A new function
    // needs a case here besides its entries in kFuncInfo and kFuncListOrder; the id alone ties the
    // three together. An unknown id gives false without setting an error code.
    switch (id) {
    case 1:
        return Calculation_Eval_Func_Min(atom);
    case 2:
        return Calculation_Eval_Func_Max(atom);
    case 3:
        return Calculation_Eval_Func_Ave(atom);
    case 4:
        return Calculation_Eval_Func_AveDev(atom);
    case 62:
        return Calculation_Eval_Func_StdDev(atom);
    case 5:
        return Calculation_Eval_Func_If(atom);
    case 6:
        return Calculation_Eval_Func_Abs(atom);
    case 7:
    case 26:
        return Calculation_Eval_Func_StrLen(atom, id);
    case 8:
    case 9:
        return Calculation_Eval_Func_EvenOdd(atom, id);
    case 10:
    case 11:
        return Calculation_Eval_Func_IsEvenOdd(atom, id);
    case 12:
    case 13:
        return Calculation_Eval_Func_ModDiv(atom, id);
    case 14:
        return Calculation_Eval_Func_IsInt(atom);
    case 15:
    case 16:
    case 17:
        return Calculation_Eval_Func_StrUpLowProp(atom, id);
    case 18:
    case 19:
    case 20:
    case 21:
        return Calculation_Eval_Func_RtLftWrds(atom, id);
    case 22:
    case 23:
        return Calculation_Eval_Func_MidWrds(atom, id);
    case 24:
        return Calculation_Eval_Func_Trim(atom);
    case 25:
    case 61:
        return Calculation_Eval_Func_Find(atom, id);
    case 27:
        return Calculation_Eval_Func_Replace(atom);
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 66:
        return Calculation_Eval_Func_BuiltInMath(atom, id);
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
        return Calculation_Eval_Func_DateUnit(atom, id);
    case 42:
        return Calculation_Eval_Func_MakeDate(atom);
    case 43:
    case 63:
        return Calculation_Eval_Func_Duration(atom, id);
    case 67:
    case 68:
        return Calculation_Eval_Func_GetDate(atom, id);
    case 44:
    case 45:
    case 46:
    case 50:
    case 51:
    case 52:
        return Calculation_Eval_Func_FromText(atom, id);
    case 47:
    case 48:
    case 49:
        return Calculation_Eval_Func_ToText(atom, id);
    case 53:
        return Calculation_Eval_Func_NullNum(atom);
    case 54:
        return Calculation_Eval_Func_IsNull(atom);
    case 55:
        return Calculation_Eval_Func_ToTime(atom);
    case 56:
    case 57:
    case 58:
        return Calculation_Eval_Func_Finance_Val(atom, id);
    case 59:
    case 60:
        return Calculation_Eval_Func_DBDateTime(atom, id);
    case 64:
    case 65:
        return Calculation_Eval_Func_Round(atom, id);
    case 69:
        return Calculation_Eval_Func_WrkCal_BaseTot(atom, id);
    case 70:
        return Calculation_Eval_Func_WrkCal_TypTot(atom, id);
    case 71:
        return Calculation_Eval_Func_WrkCal_DateTot(atom, id);
    default:
        return false;
    }
}

// Routines that need a database: the base has none of them.

bool cCalculation::Calculation_Eval_Func_Duration(cCalcAtom*, Int) { return false; }
bool cCalculation::Calculation_Eval_Func_GetDate(cCalcAtom*, Int) { return false; }
bool cCalculation::Calculation_Eval_Func_WrkCal_BaseTot(cCalcAtom*, Int) { return false; }
bool cCalculation::Calculation_Eval_Func_WrkCal_TypTot(cCalcAtom*, Int) { return false; }
bool cCalculation::Calculation_Eval_Func_WrkCal_DateTot(cCalcAtom*, Int) { return false; }

// Unlike the routines above, which just return false, this one also records an error, at the
// current position.
bool cCalculation::Calculation_Eval_Func_DBDateTime(cCalcAtom*, Int) {
    Calculation_Set_EvalErrCd(CalcErr_InternalErr, &Calculation_Cur_Range());
    return false;
}

// Id 59 gives the current day and 60 the current minute of the day. The range is copied before
// anything else is read, so an error points at the call itself.
bool cCalculation::Calculation_Eval_Func_CurDateTime(cCalcAtom* atom, Int id) {
    const rPosRange at = Calculation_Cur_Range();
    if (id != 59 && id != 60) {
        Calculation_Set_EvalErrCd(CalcErr_FunctErr, &at);
        return false;
    }
    const Int type = id == 59 ? DTyp_Date : DTyp_Time;
    atom->CalcAtom_Set_DataType(type);
    // In a type-only pass the atom gets its type and no value, so checking a formula does not read
    // the clock. The ")" is taken in both modes, because the reader must go on behind the call
    // either way.
    if (!mTypeOnly) {
        const rMoment now = cDateTime::DateTime_Cur_Moment();
        atom->CalcAtom_Set_Data(id == 59 ? Double(now.day) : Double(now.minute));
    }
    return Calculation_Close_Paren();
}

// Aggregates.

bool cCalculation::Calculation_Eval_Func_Min(cCalcAtom* atom) {
    return Calculation_Eval_Func_MinMax(atom, false);
}
bool cCalculation::Calculation_Eval_Func_Max(cCalcAtom* atom) {
    return Calculation_Eval_Func_MinMax(atom, true);
}

// The first argument fixes the type and the others must have the same; there is no conversion
// between types. Since the close test starts at count 2, at least two arguments are required.
// Empty arguments are passed over, so the smallest of an empty value, 7 and 4 is 4.
bool cCalculation::Calculation_Eval_Func_MinMax(cCalcAtom* atom, bool maximum) {
    cCalcAtom best(mTypeOnly);
    rPosRange first;
    if (!Calculation_Eval_Arg(&best, &first, false)) return false;
    const Int type = best.CalcAtom_DataType();
    if (type != DTyp_Double && type != DTyp_Text && type != DTyp_Date) {
        Calculation_Set_EvalErrCd(CalcErr_InvalType, &first);
        return false;
    }
    // An empty first argument supplies the type but must not take part in the comparison. The
    // first argument with a value then becomes the start value.
    bool haveBest = !Empty(best);
    for (Int count = 1;; ++count) {
        // The close test also takes the ")", so nothing is left to read after the loop.
        if (count >= 2 && Calculation_Next_Is_Close()) break;
        cCalcAtom a(mTypeOnly);
        rPosRange r;
        if (!Calculation_Eval_Arg(&a, &r, false)) return false;
        if (a.CalcAtom_DataType() != type) {
            Calculation_Set_EvalErrCd(CalcErr_TypeMismatch, &r);
            return false;
        }
        if (mTypeOnly || Empty(a)) continue;
        if (!haveBest) {
            a.CalcAtom_Duplicate(&best);
            haveBest = true;
            continue;
        }
        Int c = 0;
        if (type == DTyp_Text) {
            // Compares over the shorter length, so "Ann" and "Anna" tie and the earlier argument
            // stays.
            const Long n = std::min(a.CalcAtom_Text()->Str_Length(), best.CalcAtom_Text()->Str_Length());
            c = a.CalcAtom_Text()->Str_niCmp(best.CalcAtom_Text(), n);
            if (c == 2) c = 0;
        } else if (type == DTyp_Date) {
            // Dates are compared as whole days; a fraction left by arithmetic does not decide.
            const Long x = CalcAtom_Trunc(a.CalcAtom_Value()), y = CalcAtom_Trunc(best.CalcAtom_Value());
            c = x < y ? -1 : x > y ? 1 : 0;
        } else {
            const Double x = a.CalcAtom_Value(), y = best.CalcAtom_Value();
            c = x < y ? -1 : x > y ? 1 : 0;
        }
        // The comparison is strict, so among equal values the earliest is kept.
        if (maximum ? c > 0 : c < 0) a.CalcAtom_Duplicate(&best);
    }
    // A type-only pass has still gone through the whole list, which is how a wrong type in a later
    // argument is found.
    if (mTypeOnly) {
        atom->CalcAtom_Set_DataType(type);
        return true;
    }
    // If no argument had a value, best is still the empty first one, and the result is empty with
    // that type.
    best.CalcAtom_Duplicate(atom);
    return true;
}

bool cCalculation::Calculation_Eval_Func_Ave(cCalcAtom* atom) {
    return Calculation_Eval_Func_Statistic(atom, 1);
}
bool cCalculation::Calculation_Eval_Func_AveDev(cCalcAtom* atom) {
    return Calculation_Eval_Func_Statistic(atom, 2);
}
bool cCalculation::Calculation_Eval_Func_StdDev(cCalcAtom* atom) {
    return Calculation_Eval_Func_Statistic(atom, 3);
}

// Serves three functions: which is 1 for the mean, 2 for the mean absolute deviation and 3 for the
// sample standard deviation. At least two arguments must be written, but fewer may have a value.
bool cCalculation::Calculation_Eval_Func_Statistic(cCalcAtom* atom, Int which) {
    std::vector<Double> values;
    for (Int count = 0;; ++count) {
        if (count >= 2 && Calculation_Next_Is_Close()) break;
        cCalcAtom a(mTypeOnly);
        if (!Calculation_Read_Arg(&a, DTyp_Double, false)) return false;
        // Empty arguments are left out of the sum and the count alike: 2, empty and 4 have the
        // mean 3, not 2.
        if (!mTypeOnly && !Empty(a)) values.push_back(a.CalcAtom_Value());
    }
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    const Double n = Double(values.size());
    // The standard deviation of one value has no sample form: it is empty like no value.
    if (values.empty() || (which == 3 && values.size() < 2)) {
        SetEmpty(atom, DTyp_Double);
        return true;
    }
    Double sum = 0.0;
    for (Double x : values) sum += x;
    const Double mean = sum / n;
    Double result = mean;
    if (which == 2) {
        Double dev = 0.0;
        // For 2, 4 and 9 the mean is 5 and the distances 3, 1 and 4 add up to 8, so the result is
        // 8 / 3, about 2.67.
        for (Double x : values) dev += std::fabs(x - mean);
        result = dev / n;
    } else if (which == 3) {
        // Two passes: the same value as the sum-of-squares form without its cancellation.
        Double squares = 0.0;
        for (Double x : values) squares += (x - mean) * (x - mean);
        // Divides by n - 1, the sample form: 2, 4 and 9 give 9 + 1 + 16 = 26, then 26 / 2 = 13 and
        // a root of about 3.61. The test for two values above keeps the divisor from being 0.
        result = std::sqrt(squares / (n - 1.0));
    }
    SetNumber(atom, result);
    return true;
}

// Logic.

bool cCalculation::Calculation_Eval_Func_If(cCalcAtom* atom) {
    cCalcAtom cond(mTypeOnly);
    if (!Calculation_Read_Arg(&cond, DTyp_Bool, true)) return false;
    // Remembered apart from taken, because an empty condition is neither yes nor no; the result is
    // then empty whichever branch was computed.
    const bool empty = !mTypeOnly && Empty(cond);
    const bool taken = cond.CalcAtom_Value() != 0.0;
    cCalcAtom thenValue(mTypeOnly), elseValue(mTypeOnly);
    rPosRange rt, re;
    // Both branches must be read, since the reader has to get past their tokens and their types
    // must agree. The branch not taken goes through the type-only form, which yields its type
    // without computing a value.
    const bool thenOk = mTypeOnly || taken ? Calculation_Eval_Arg(&thenValue, &rt, false)
                                           : Calculation_Eval_Arg_TypeOnly(&thenValue, &rt, false);
    if (!thenOk) return false;
    const bool elseOk = mTypeOnly || !taken ? Calculation_Eval_Arg(&elseValue, &re, true)
                                            : Calculation_Eval_Arg_TypeOnly(&elseValue, &re, true);
    if (!elseOk) return false;
    const Int type = thenValue.CalcAtom_DataType();
    if (type != elseValue.CalcAtom_DataType()) {
        // The error range runs from the start of the first branch to the end of the second,
        // because neither one alone is at fault.
        const rPosRange both{rt.start, re.end};
        Calculation_Set_EvalErrCd(CalcErr_TypeMismatch, &both);
        return false;
    }
    if (!Calculation_Close_Paren()) return false;
    if (mTypeOnly) {
        atom->CalcAtom_Set_DataType(type);
    } else if (empty) {
        // An empty condition still gives a typed result, so the surrounding formula passes its
        // type checks.
        SetEmpty(atom, type);
    } else {
        (taken ? thenValue : elseValue).CalcAtom_Duplicate(atom);
    }
    return true;
}

// Numbers.

bool cCalculation::Calculation_Eval_Func_Abs(cCalcAtom* atom) {
    cCalcAtom x(mTypeOnly);
    // This call reads the argument, checks it against the first type, takes the ")" and gives atom
    // the second type. That is why a type-only pass can return right after it.
    if (!Calculation_Read_Single_Arg(&x, DTyp_Double, atom, DTyp_Double)) return false;
    if (mTypeOnly) return true;
    if (Empty(x))
        SetEmpty(atom, DTyp_Double);
    else
        SetNumber(atom, std::fabs(x.CalcAtom_Value()));
    return true;
}

bool cCalculation::Calculation_Eval_Func_Round(cCalcAtom* atom, Int id) {
    cCalcAtom x(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&x, DTyp_Double, atom, DTyp_Double)) return false;
    if (mTypeOnly) return true;
    if (Empty(x)) {
        SetEmpty(atom, DTyp_Double);
        return true;
    }
    const Double v = x.CalcAtom_Value();
    // Id 64 rounds halves away from zero, 2.5 to 3 and -2.5 to -3; the other id cuts the fraction.
    // Adding 0.0 turns a negative zero, as cutting -0.2 gives, into plain 0.
    if (id == 64)
        SetNumber(atom, std::trunc(v > 0.0 ? v + 0.5 : v - 0.5) + 0.0);
    else
        SetNumber(atom, std::trunc(v) + 0.0);
    return true;
}

bool cCalculation::Calculation_Eval_Func_EvenOdd(cCalcAtom* atom, Int id) {
    cCalcAtom x(mTypeOnly), up(mTypeOnly);
    if (!Calculation_Read_Arg(&x, DTyp_Double, false)) return false;
    if (!Calculation_Read_Arg(&up, DTyp_Bool, true)) return false;
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    if (Empty(x)) {
        SetEmpty(atom, DTyp_Double);
        return true;
    }
    // The fraction is cut before the test: with id 8, 5.7 counts as 5, which is odd, and becomes 6
    // or 4 depending on the second argument.
    const Double n = std::trunc(x.CalcAtom_Value());
    // fmod keeps the sign, so -3 gives -1. Testing against 0 rather than 1 therefore sorts
    // negative numbers correctly too.
    const bool even = std::fmod(n, 2.0) == 0.0;
    const bool wanted = id == 8 ? even : !even;
    SetNumber(atom, wanted ? n + 0.0 : n + (up.CalcAtom_Value() != 0.0 ? 1.0 : -1.0));
    return true;
}

bool cCalculation::Calculation_Eval_Func_IsEvenOdd(cCalcAtom* atom, Int id) {
    cCalcAtom x(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&x, DTyp_Double, atom, DTyp_Bool)) return false;
    if (mTypeOnly) return true;
    const bool even = std::fmod(std::trunc(x.CalcAtom_Value()), 2.0) == 0.0;
    // An empty number is neither even nor odd, so both functions answer no instead of giving an
    // empty result.
    SetBool(atom, !Empty(x) && (id == 10 ? even : !even));
    return true;
}

bool cCalculation::Calculation_Eval_Func_IsInt(cCalcAtom* atom) {
    cCalcAtom x(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&x, DTyp_Double, atom, DTyp_Bool)) return false;
    if (mTypeOnly) return true;
    // Cutting the fraction must change nothing. An empty argument gives no.
    SetBool(atom, !Empty(x) && x.CalcAtom_Value() == std::trunc(x.CalcAtom_Value()));
    return true;
}

bool cCalculation::Calculation_Eval_Func_ModDiv(cCalcAtom* atom, Int id) {
    cCalcAtom a(mTypeOnly), b(mTypeOnly);
    if (!Calculation_Read_Arg(&a, DTyp_Double, false)) return false;
    if (!Calculation_Read_Arg(&b, DTyp_Double, false)) return false;
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    const Double x = a.CalcAtom_Value(), y = b.CalcAtom_Value();
    // Division is defined here for whole numbers alone. A fraction in either argument or a zero
    // divisor gives an empty result, not an error, so the rest of the formula is still evaluated.
    if (Empty(a) || Empty(b) || x != std::trunc(x) || y != std::trunc(y) || y == 0.0) {
        SetEmpty(atom, DTyp_Double);
        return true;
    }
    // Both forms cut toward zero and so fit together: -7 and 2 give quotient -3 and remainder -1,
    // and -3 * 2 - 1 is -7. Adding 0.0 removes the negative zero that fmod(-4, 2) returns.
    SetNumber(atom, id == 12 ? std::trunc(x / y) + 0.0 : std::fmod(x, y) + 0.0);
    return true;
}

bool cCalculation::Calculation_Eval_Func_BuiltInMath(cCalcAtom* atom, Int id) {
    cCalcAtom x(mTypeOnly), y(mTypeOnly);
    rPosRange ry;
    if (!Calculation_Read_Arg(&x, DTyp_Double, false)) return false;
    // Only id 66, the power, has a second argument. For the others y stays unread and is not used.
    if (id == 66 && (!Calculation_Eval_Arg(&y, &ry, false) || !Calculation_Arg_Type(y, DTyp_Double, ry)))
        return false;
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    if (Empty(x)) {
        SetEmpty(atom, DTyp_Double);
        return true;
    }
    const Double v = x.CalcAtom_Value();
    // Stays NilD where a case finds the argument outside its domain, and SetNumber then stores an
    // empty result.
    Double result = NilD;
    switch (id) {
    case 28:
        result = std::sin(v);
        break;
    case 29:
        result = std::cos(v);
        break;
    case 30:
        result = std::tan(v);
        break;
    case 31:
        result = std::exp(v);
        break;
    case 32:
        result = v > 0.0 ? std::log(v) : NilD;
        break;
    case 33:
        result = v > 0.0 ? std::log10(v) : NilD;
        break;
    case 34:
        result = v >= 0.0 ? std::sqrt(v) : NilD;
        break;
    case 35: {
        // 170! is the largest factorial a Double can hold, so anything above leaves the result
        // empty. The argument is rounded first: 4.6 counts as 5 and gives 120. For 0 and 1 the
        // loop does not run and the result is 1.
        if (v > 170.0) break;
        const Long n = RoundedL(v);
        result = 1.0;
        for (Long i = 2; i <= n; ++i) result *= Double(i);
        break;
    }
    default:
        // Reached by id 66. A negative base with a fractional exponent makes pow return NaN, which
        // SetNumber turns into an empty result.
        result = std::pow(v, y.CalcAtom_Value());
        break;
    }
    SetNumber(atom, result);
    return true;
}

bool cCalculation::Calculation_Eval_Func_Finance_Val(cCalcAtom* atom, Int id) {
    cCalcAtom args[5] = {cCalcAtom(mTypeOnly), cCalcAtom(mTypeOnly), cCalcAtom(mTypeOnly),
                         cCalcAtom(mTypeOnly), cCalcAtom(mTypeOnly)};
    // The arguments are the rate per period, the number of periods, two amounts whose meaning
    // depends on id, and a yes/no. Just the last may, and must, be a yes/no.
    for (Int i = 0; i < 5; ++i) {
        rPosRange r;
        if (!Calculation_Eval_Arg(&args[i], &r, false) ||
            !Calculation_Arg_Type(args[i], i == 4 ? DTyp_Bool : DTyp_Double, r))
            return false;
    }
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    // A single empty argument empties the result; no default is put in its place.
    for (cCalcAtom& a : args) {
        if (Empty(a)) {
            SetEmpty(atom, DTyp_Double);
            return true;
        }
    }
    const Double r = args[0].CalcAtom_Value(), n = args[1].CalcAtom_Value();
    const Double a = args[2].CalcAtom_Value(), b = args[3].CalcAtom_Value();
    // 1 stands for payments at the start of a period, which therefore earn one more period of
    // interest: the factor t * r + 1 below. With 0 that factor is 1.
    const Double t = args[4].CalcAtom_Value() != 0.0 ? 1.0 : 0.0;
    // With growth g over n periods the three functions solve one balance, present * g + payment *
    // (1 + r * t) * (g - 1) / r + future = 0, for a different unknown. Money paid and money
    // received therefore have opposite signs.
    const Double g = std::pow(1.0 + r, n);
    Double result = NilD;
    if (id == 56) {  // present value from payment a and future value b
        result = r != 0.0 ? (-(g - 1.0) / r * (t * r + 1.0) * a - b) / g : -n * a - b;
    } else if (id == 57) {  // future value from payment a and present value b
        // At rate 0.1 over 2 periods, g is 1.21; a payment of -100 at period ends, with nothing at
        // the start, grows to 2.1 * 100 = 210. Rate 0 needs its own form here and in the other
        // branches, since (g - 1) / r would be 0 / 0; n takes its place.
        result = r != 0.0 ? -((g - 1.0) / r * (t * r + 1.0) * a + b * g) : -(n * a + b);
    } else {  // payment from present value a and future value b
        // At rate 0, a present value of 1000 over 4 periods with nothing left at the end gives a
        // payment of -250.
        result = r != 0.0 ? (-a * g - b) / ((g - 1.0) / r * (t * r + 1.0)) : (-a - b) / n;
    }
    SetNumber(atom, result);
    return true;
}

// Texts.

bool cCalculation::Calculation_Eval_Func_StrLen(cCalcAtom* atom, Int id) {
    cCalcAtom s(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&s, DTyp_Text, atom, DTyp_Double)) return false;
    if (mTypeOnly) return true;
    // Id 7 counts UTF-16 units, so a character made of a surrogate pair counts as 2. The other id
    // counts words and ignores empty fields. Text without characters gives 0.
    if (id == 7) {
        SetNumber(atom, Double(s.CalcAtom_Text()->Str_Length()));
    } else {
        SetNumber(atom, Double(NonEmptyWords(s.CalcAtom_Text()).size()));
    }
    return true;
}

bool cCalculation::Calculation_Eval_Func_StrUpLowProp(cCalcAtom* atom, Int id) {
    cCalcAtom s(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&s, DTyp_Text, atom, DTyp_Text)) return false;
    if (mTypeOnly) return true;
    std::u16string text = TextOf(s);
    // The C library's case mapping knows the plain C locale's letters only.
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Units outside ASCII stay as they are. The test also keeps the argument of tolower and
        // toupper within the range the C library accepts.
        if (c >= 128) continue;
        // Id 15 lowers and id 16 raises the whole text. The remaining id raises a letter at the
        // start or after a space and leaves the others alone, so "new YORK" becomes "New YORK".
        if (id == 15)
            text[i] = char16_t(std::tolower(int(c)));
        else if (id == 16 || i == 0 || text[i - 1] == u' ')
            text[i] = char16_t(std::toupper(int(c)));
    }
    SetText(atom, text);
    return true;
}

bool cCalculation::Calculation_Eval_Func_RtLftWrds(cCalcAtom* atom, Int id) {
    cCalcAtom s(mTypeOnly), count(mTypeOnly);
    if (!Calculation_Read_Arg(&s, DTyp_Text, false)) return false;
    if (!Calculation_Read_Arg(&count, DTyp_Double, false)) return false;
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Text);
    // Returning here leaves atom a text with nothing put in; the same holds for a count of 0 or
    // less below.
    if (mTypeOnly || Empty(s) || Empty(count)) return true;
    const std::u16string text = TextOf(s);
    const Long len = Long(text.size());
    Double c = count.CalcAtom_Value();
    if (c <= 0.0) return true;
    std::u16string out;
    switch (id) {
    case 18: {  // rightmost characters
        // Limiting the count to the length first keeps the start from becoming negative, so asking
        // for too many characters returns the whole text.
        c = std::min(c, Double(len));
        // For 8 characters and a count of 3 the start is 5. The start is rounded, not the count,
        // so a count of 2.5 gives start 6 and 2 characters, while the leftmost form rounds 2.5 to
        // 3.
        const Long start = std::max<Long>(0, RoundedL(Double(len) - c));
        out = Slice(text, start, len - start);
        break;
    }
    case 19:  // leftmost characters
        c = std::min(c, Double(len));
        out = Slice(text, 0, RoundedL(c));
        break;
    case 21: {  // first words
        // Uses the list with empty fields, unlike the last-words case. Empty fields count toward
        // c, but the cut is made at a field with characters: if the second of three fields is
        // empty, a count of 2 cuts after the third.
        const std::vector<rWord> fields = Words(s.CalcAtom_Text());
        // Stays at the full length if the text has fewer fields than asked for.
        Long end = len;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].length > 0 && Double(i + 1) >= c) {
                end = fields[i].after;
                break;
            }
        }
        out = Slice(text, 0, end);
        break;
    }
    default: {  // last words
        const std::vector<rWord> words = NonEmptyWords(s.CalcAtom_Text());
        const Double w = Double(words.size());
        c = std::min(c, w);
        if (c <= 0.0) break;
        // With 5 words and a count of 2 this is ceil(4) = 4, so the slice starts at the fourth
        // word. A count of 1.5 gives ceil(4.5) = 5, the last word alone. The clamp below keeps the
        // index inside the list.
        const Long first = Long(std::ceil(w - c + 1.0));
        const rWord& word = words[size_t(std::clamp<Long>(first, 1, Long(words.size())) - 1)];
        // Runs to the end of the text, so separators behind the last word are kept.
        out = Slice(text, word.start, len - word.start);
        break;
    }
    }
    SetText(atom, out);
    return true;
}

bool cCalculation::Calculation_Eval_Func_MidWrds(cCalcAtom* atom, Int id) {
    cCalcAtom s(mTypeOnly), start(mTypeOnly), count(mTypeOnly);
    if (!Calculation_Read_Arg(&s, DTyp_Text, false)) return false;
    if (!Calculation_Read_Arg(&start, DTyp_Double, false)) return false;
    if (!Calculation_Read_Arg(&count, DTyp_Double, false)) return false;
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Text);
    if (mTypeOnly || Empty(start) || Empty(count)) return true;
    const std::u16string text = TextOf(s);
    const Long len = Long(text.size());
    Long first = RoundedL(start.CalcAtom_Value());
    // The start is rounded but the count is cut: a start of 2.5 means 3, a count of 2.9 means 2.
    Long k = CalcAtom_Trunc(count.CalcAtom_Value());
    if (id == 22) {
        // The order of the limits matters for empty text: the first sets the start to 0, the
        // second to 1, and the count then comes out as 0. For 6 characters, start 5 and count 4,
        // the count is cut to 2.
        if (first > len) first = len;
        if (first < 1) first = 1;
        if (k > len + 1 - first) k = len + 1 - first;
        SetText(atom, Slice(text, first - 1, k));
        return true;
    }
    if (first < 1) first = 1;
    const std::vector<rWord> words = NonEmptyWords(s.CalcAtom_Text());
    // A start past the last word leaves the result without text, whereas the character form above
    // moves such a start back to the last character.
    if (k <= 0 || first > Long(words.size())) return true;
    const Long last = std::min<Long>(first + k - 1, Long(words.size()));
    const Long from = words[size_t(first - 1)].start;
    // Cut from the source in one piece, so whatever separates the words there is kept as it
    // stands.
    SetText(atom, Slice(text, from, words[size_t(last - 1)].after - from));
    return true;
}

bool cCalculation::Calculation_Eval_Func_Trim(cCalcAtom* atom) {
    cCalcAtom s(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&s, DTyp_Text, atom, DTyp_Text)) return false;
    if (mTypeOnly) return true;
    cStr text(s.CalcAtom_Text());
    text.Str_Trim_Char(32);
    atom->CalcAtom_Set_Data(&text);
    return true;
}

bool cCalculation::Calculation_Eval_Func_Find(cCalcAtom* atom, Int id) {
    cCalcAtom s(mTypeOnly), pattern(mTypeOnly), start(mTypeOnly);
    if (!Calculation_Read_Arg(&s, DTyp_Text, false)) return false;
    if (!Calculation_Read_Arg(&pattern, DTyp_Text, false)) return false;
    if (!Calculation_Read_Arg(&start, DTyp_Double, false)) return false;
    if (!Calculation_Close_Paren()) return false;
    // Id 25 answers whether the pattern occurs, the other id where. The type must be settled
    // before the type-only return.
    const Int type = id == 25 ? DTyp_Bool : DTyp_Double;
    atom->CalcAtom_Set_DataType(type);
    if (mTypeOnly) return true;
    if (Empty(s) || Empty(pattern) || Empty(start)) {
        SetEmpty(atom, type);
        return true;
    }
    const std::u16string text = TextOf(s), pat = TextOf(pattern);
    // A start before the first character counts as the first.
    Long from = std::max<Long>(1, RoundedL(start.CalcAtom_Value())) - 1;
    Long found = 0;
    // The bound leaves room for the whole pattern: 5 characters and a pattern of 2 allow positions
    // 0 to 3. If the start or the pattern reaches past the end, the loop does not run and the
    // answer is not found.
    for (Long i = from; i + Long(pat.size()) <= Long(text.size()); ++i) {
        if (EqualIgnoringCase(text, i, pat)) {
            // Positions are given to the user counted from 1, which leaves 0 free to mean not
            // found.
            found = i + 1;
            break;
        }
    }
    if (id == 25)
        SetBool(atom, found > 0);
    else
        SetNumber(atom, Double(found));
    return true;
}

bool cCalculation::Calculation_Eval_Func_Replace(cCalcAtom* atom) {
    cCalcAtom s(mTypeOnly), start(mTypeOnly), count(mTypeOnly), with(mTypeOnly);
    if (!Calculation_Read_Arg(&s, DTyp_Text, false)) return false;
    if (!Calculation_Read_Arg(&start, DTyp_Double, false)) return false;
    if (!Calculation_Read_Arg(&count, DTyp_Double, false)) return false;
    if (!Calculation_Read_Arg(&with, DTyp_Text, false)) return false;
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Text);
    if (mTypeOnly || Empty(start) || Empty(count)) return true;
    std::u16string text = TextOf(s);
    const std::u16string insert = TextOf(with);
    // Handled apart because the clamp below would get the range 1 to 0, which std::clamp does not
    // allow. The replacement then is the whole result.
    if (text.empty()) {
        text = insert;
    } else {
        const Long len = Long(text.size());
        // A start past the end moves back to the last character. In "abcdef", start 3 and count 2
        // with "X" give "abXef"; with count 0 nothing is removed and "X" goes in before the "c".
        Long first = std::clamp<Long>(RoundedL(start.CalcAtom_Value()), 1, len);
        Long k = std::max<Long>(0, RoundedL(count.CalcAtom_Value()));
        if (first + k > len + 1) k = len + 1 - first;
        text.replace(size_t(first - 1), size_t(k), insert);
    }
    // A result longer than a text value holds is cut, never dropped.
    if (Long(text.size()) > kCalcMaxLiteral) text.resize(size_t(kCalcMaxLiteral));
    SetText(atom, text);
    return true;
}

bool cCalculation::Calculation_Eval_Func_FromText(cCalcAtom* atom, Int id) {
    // Two rows of three functions in the same order: 44 to 46 convert and 50 to 52 test whether
    // the conversion would work. Ids 45 and 51 both give kind 1.
    const Int kind = id >= 50 ? id - 50 : id - 44;  // 0 date, 1 number, 2 time
    const Int valueType = kind == 0 ? DTyp_Date : kind == 1 ? DTyp_Double : DTyp_Time;
    cCalcAtom s(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&s, DTyp_Text, atom, id >= 50 ? Int(DTyp_Bool) : valueType))
        return false;
    if (mTypeOnly) return true;
    const cStr* text = s.CalcAtom_Text();
    bool ok = false;
    Double value = NilD;
    if (kind == 0) {
        Long day = NilL;
        ok = cDateTime::DateTime_DayNum_From_Str(text, &day, NilI);
        // Unreadable text is no error: the value becomes the empty marker of its type, NilL for a
        // date and NilI for a time, carried as a Double.
        value = Double(ok ? day : NilL);
    } else if (kind == 1) {
        Double d = NilD;
        ok = cNumLib::NumLib_Double_From_NumStr(text, &d, nullptr);
        value = ok ? d : NilD;
    } else {
        Int minute = NilI;
        ok = cDateTime::DateTime_MinNum_From_Str(text, &minute, NilI);
        value = Double(ok ? minute : NilI);
    }
    // The testing ids keep just the success flag and drop the parsed value, so both rows accept
    // exactly the same texts.
    if (id >= 50)
        SetBool(atom, ok);
    else
        atom->CalcAtom_Set_Data(value);
    return true;
}

bool cCalculation::Calculation_Eval_Func_ToText(cCalcAtom* atom, Int id) {
    const Int type = id == 47 ? DTyp_Date : id == 48 ? DTyp_Double : DTyp_Time;
    cCalcAtom x(mTypeOnly);
    rPosRange r;
    if (!Calculation_Eval_Arg(&x, &r, false) || !Calculation_Arg_Type(x, type, r)) return false;
    // These defaults hold when the call has the value alone; the block below changes them if more
    // arguments follow.
    Int form = 0, clock = 1;
    cNumLib::rNumFormat format = cNumLib::NumLib_NumDispFormat(2);
    if (!Calculation_Next_Is_Close()) {
        // A false answer from the close test can also mean that reading failed, so the error code
        // decides whether there really is another argument.
        if (mErrCode) return false;
        if (id == 47) {
            cCalcAtom style(mTypeOnly);
            if (!Calculation_Eval_Arg(&style, &r, false) || !Calculation_Arg_Type(style, DTyp_Double, r))
                return false;
            const Long s = Empty(style) ? 0 : RoundedL(style.CalcAtom_Value());
            // The user's styles 1, 2 and 3 stand for the output forms 1, 3 and 5; any other
            // number, like an empty one, gives form 0.
            form = s == 1 ? 1 : s == 2 ? 3 : s == 3 ? 5 : 0;
        } else if (id == 48) {
            cCalcAtom decimals(mTypeOnly);
            if (!Calculation_Eval_Arg(&decimals, &r, false) ||
                !Calculation_Arg_Type(decimals, DTyp_Double, r))
                return false;
            // An empty number of decimals keeps the format's default; others are rounded and
            // limited to 0 up to kMaxDecimals.
            if (!Empty(decimals))
                format.decimals =
                    Int(std::clamp<Long>(RoundedL(decimals.CalcAtom_Value()), 0, cNumLib::kMaxDecimals));
            // The order of this array is the order of the arguments in the formula. Once decimals
            // are given, all four yes/no arguments must follow, though each may be empty and then
            // leaves its flag at the default.
            const Int flags[4] = {cNumLib::kFlagPercent, cNumLib::kFlagCurrency, cNumLib::kFlagThouSep,
                                  cNumLib::kFlagParens};
            for (Int flag : flags) {
                cCalcAtom b(mTypeOnly);
                if (!Calculation_Eval_Arg(&b, &r, true) || !Calculation_Arg_Type(b, DTyp_Bool, r))
                    return false;
                if (!Empty(b)) format.flags[flag] = b.CalcAtom_Value() != 0.0;
            }
        } else {
            cCalcAtom flag(mTypeOnly);
            if (!Calculation_Read_Arg(&flag, DTyp_Bool, true)) return false;
            // Only an explicit no switches to clock 2; an empty argument keeps 1.
            if (!Empty(flag) && flag.CalcAtom_Value() == 0.0) clock = 2;
        }
        if (!Calculation_Close_Paren()) return false;
    }
    atom->CalcAtom_Set_DataType(DTyp_Text);
    // Tested after the options, which have to be read and checked even when there is no value to
    // write.
    if (mTypeOnly || Empty(x)) return true;
    cStr text;
    if (id == 47)
        cDateTime::DateTime_DateStr_From_DayNum(CalcAtom_Trunc(x.CalcAtom_Value()), &text, 0, form);
    else if (id == 48)
        cNumLib::NumLib_NumStr_From_Double(x.CalcAtom_Value(), &text, true, format, nullptr, nullptr, false);
    else
        cDateTime::DateTime_TimeStr_From_MinNum(CalcAtom_Short(x.CalcAtom_Value()), &text, clock);
    atom->CalcAtom_Set_Data(&text);
    return true;
}

bool cCalculation::Calculation_Eval_Func_NullNum(cCalcAtom* atom) {
    if (!Calculation_Close_Paren()) return false;
    // Runs in a type-only pass as well, since there is no value to hold back.
    SetEmpty(atom, DTyp_Double);
    return true;
}

bool cCalculation::Calculation_Eval_Func_IsNull(cCalcAtom* atom) {
    cCalcAtom x(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&x, DTyp_None, atom, DTyp_Bool)) return false;
    // Gives yes or no and never an empty result, so a formula can branch on a missing value.
    if (!mTypeOnly) SetBool(atom, Empty(x));
    return true;
}

// Dates and times.

bool cCalculation::Calculation_Eval_Func_DateUnit(cCalcAtom* atom, Int id) {
    cCalcAtom date(mTypeOnly);
    if (!Calculation_Read_Arg(&date, DTyp_Date, false)) return false;
    Long option = 0;
    // Only the month name, the day name and the year take a second argument, and it is optional;
    // without it option stays 0.
    if (id == 37 || id == 40 || id == 41) {
        if (!Calculation_Next_Is_Close()) {
            if (mErrCode) return false;
            cCalcAtom opt(mTypeOnly);
            if (!Calculation_Read_Arg(&opt, DTyp_Double, false)) return false;
            option = Empty(opt) ? 0 : RoundedL(opt.CalcAtom_Value());
            if (!Calculation_Close_Paren()) return false;
        }
    } else if (!Calculation_Close_Paren()) {
        return false;
    }
    // Ids 37 and 40 return names, so their result is a text while the other units are numbers.
    const bool text = id == 37 || id == 40;
    const Int type = text ? DTyp_Text : DTyp_Double;
    atom->CalcAtom_Set_DataType(type);
    if (mTypeOnly) return true;
    if (Empty(date)) {
        SetEmpty(atom, type);
        return true;
    }
    const Long day = CalcAtom_Trunc(date.CalcAtom_Value());
    Int month = 0, dom = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(day, &month, &dom, &year);
    cStr name;
    switch (id) {
    case 36:
        SetNumber(atom, month);
        break;
    case 38:
        SetNumber(atom, dom);
        break;
    case 39:
        SetNumber(atom, Calculation_DayOfWeek(day));
        break;
    case 41:
        // Option 1 gives the year within its century as a number, so 2004 becomes 4, without a
        // leading zero.
        SetNumber(atom, option == 1 ? Double(year % 100) : Double(year));
        break;
    case 37:
        // Options 1 and 2 select the name forms 3 and 4; any other, a left-out one included,
        // selects 5.
        cDateTime::DateTime_MonthName_From_MonthNum(month, option == 1 ? 3 : option == 2 ? 4 : 5, &name);
        atom->CalcAtom_Set_Data(&name);
        break;
    default:
        // This is id 40. Options 1 to 3 go through unchanged and anything else becomes 3.
        cDateTime::DateTime_DayName_From_DayNum(day, option >= 1 && option <= 3 ? Int(option) : 3, &name);
        atom->CalcAtom_Set_Data(&name);
        break;
    }
    return true;
}

bool cCalculation::Calculation_Eval_Func_MakeDate(cCalcAtom* atom) {
    cCalcAtom parts[3] = {cCalcAtom(mTypeOnly), cCalcAtom(mTypeOnly), cCalcAtom(mTypeOnly)};
    // The arguments come as day, month, year, whereas the date library takes the month first.
    for (cCalcAtom& p : parts) {
        if (!Calculation_Read_Arg(&p, DTyp_Double, false)) return false;
    }
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Date);
    if (mTypeOnly) return true;
    if (Empty(parts[0]) || Empty(parts[1]) || Empty(parts[2])) {
        SetEmpty(atom, DTyp_Date);
        return true;
    }
    const Int day = RoundedI(parts[0].CalcAtom_Value());
    const Int month = RoundedI(parts[1].CalcAtom_Value());
    // The year goes through the two-digit rule before the check, so the date is tested with the
    // year it will really have.
    const Int year = cDateTime::DateTime_YearNum_From_TwoDigitYear(RoundedI(parts[2].CalcAtom_Value()));
    // A date that does not exist (31 February) is no date.
    if (!cDateTime::DateTime_VDate_Date(month, day, year)) {
        SetEmpty(atom, DTyp_Date);
        return true;
    }
    // The day number is computed after the check alone, so it comes from a date that exists.
    atom->CalcAtom_Set_Data(Double(cDateTime::DateTime_DayNum_From_Date(month, day, year)));
    return true;
}

bool cCalculation::Calculation_Eval_Func_ToTime(cCalcAtom* atom) {
    cCalcAtom hour(mTypeOnly), minute(mTypeOnly), am(mTypeOnly);
    if (!Calculation_Read_Arg(&hour, DTyp_Double, false)) return false;
    if (!Calculation_Read_Arg(&minute, DTyp_Double, false)) return false;
    bool twelve = false;
    // The third argument decides how the hour is read: without it the clock runs to 24, with it to
    // 12, where yes means morning.
    if (!Calculation_Next_Is_Close()) {
        if (mErrCode) return false;
        if (!Calculation_Read_Arg(&am, DTyp_Bool, false)) return false;
        if (!Calculation_Close_Paren()) return false;
        twelve = true;
    }
    atom->CalcAtom_Set_DataType(DTyp_Time);
    if (mTypeOnly) return true;
    const Double h = hour.CalcAtom_Value(), m = minute.CalcAtom_Value();
    // Negative parts and moments past the end of the day are no time of day.
    if (Empty(hour) || Empty(minute) || h > (twelve ? 12.0 : 24.0) || m >= 60.0 || h < 0.0 || m < 0.0) {
        SetEmpty(atom, DTyp_Time);
        return true;
    }
    // The range was tested on the unrounded numbers, so rounding may still carry the time past the
    // limit; the check on total below covers the end of the day.
    Int hh = RoundedI(h);
    const Int mm = RoundedI(m);
    // 12 in the morning becomes 0 and 12 in the afternoon stays 12; 3 in the afternoon becomes 15.
    if (twelve) {
        const bool morning = am.CalcAtom_Value() != 0.0;
        if (morning && hh == 12) hh = 0;
        if (!morning && hh < 12) hh = Int(hh + 12);
    }
    const Int total = cDateTime::DateTime_MinNum_From_Hour_Minute(hh, mm);
    // Hour 24 passes the test above whatever the minutes are. This one admits 24:00, which is
    // 1440, and turns 24:01 into an empty time.
    if (total > 1440) {
        SetEmpty(atom, DTyp_Time);
        return true;
    }
    atom->CalcAtom_Set_Data(Double(total));
    return true;
}
