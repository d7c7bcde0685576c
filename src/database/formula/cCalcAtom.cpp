/*
 * Implements the value that formula evaluation passes around: a type code, one Double that carries
 * every non-text value, and an owned text for text values. An operation first checks the pair of
 * operand types and returns false when they do not fit; otherwise the left atom is overwritten
 * with the result, and often with a new type. Empty values are sentinels inside the Double, so
 * testing for them depends on the current type and has to happen before the type changes. In a
 * type-only atom the same checks run and the result type is set, but arithmetic is skipped.
 */
#include "database/formula/cCalcAtom.h"

#include <cmath>
#include <cstring>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"

// Tests the limits before converting, because converting an out-of-range Double or a NaN to an
// integer is undefined in C++. So 2.9 gives 2, -2.9 gives -2, 3e9 gives MaxL and NaN gives 0.
Long CalcAtom_Trunc(Double x) {
    if (std::isnan(x)) return 0;
    if (x <= -2147483648.0) return Long(-2147483647 - 1);
    if (x >= 2147483647.0) return MaxL;
    return Long(x);
}

// Keeps the low 16 bits instead of saturating. 40000.7 truncates to 40000 (0x9C40), which reads
// back as -25536, while 70000 wraps to 4464.
Int CalcAtom_Short(Double x) { return Int(UInt(ULong(CalcAtom_Trunc(x)) & 0xFFFF)); }

namespace {

// Only DTyp_Double counts as a number in arithmetic. A DTyp_Long atom can be stored and shown, but
// the arithmetic below refuses it.
bool IsNumberType(Int t) { return t == DTyp_Double; }

// The type names of the type-only text.
const char* TypeName(Int t) {
    switch (t) {
    case DTyp_Text:
        return "DTyp_Text";
    case DTyp_Double:
        return "DTyp_Double";
    case DTyp_Long:
        return "DTyp_Long";
    case DTyp_Bool:
        return "DTyp_Bool";
    case DTyp_Date:
        return "DTyp_Date";
    case DTyp_Time:
        return "DTyp_Time";
    default:
        return nullptr;
    }
}

}  // namespace

cCalcAtom::cCalcAtom(bool typeOnly) : mTypeOnly(typeOnly) {}

cCalcAtom::~cCalcAtom() { delete mText; }

// Keeps the rule that a text atom has a text object and other types have none. mValue is left
// alone, so a caller that changes the type must also set the value or know that the old one still
// fits.
void cCalcAtom::CalcAtom_Set_DataType(Int type) {
    mDataType = type;
    if (type == DTyp_Text) {
        if (!mText) mText = new cStr;
    } else {
        delete mText;
        mText = nullptr;
    }
}

void cCalcAtom::CalcAtom_Set_Data(const cStr* text) {
    CalcAtom_Set_DataType(DTyp_Text);
    mText->Str_Cpy(text);
}

void cCalcAtom::CalcAtom_Set_Data(Double value) { mValue = value; }
void cCalcAtom::CalcAtom_Set_Data(Long value) { mValue = Double(value); }
void cCalcAtom::CalcAtom_Set_Data(Int value) { mValue = Double(value); }
void cCalcAtom::CalcAtom_Set_Data(UInt value) { mValue = Double(value); }

void cCalcAtom::CalcAtom_Set_Data(Int type, const char* bytes, Long size) {
    CalcAtom_Set_DataType(type);
    // A null pointer is treated as zero bytes, so the size tests below also protect the copies.
    if (!bytes) size = 0;
    switch (type) {
    case DTyp_Text:
        // Size counts bytes and the text takes 16-bit units, so an odd last byte is dropped: 5
        // bytes give 2 characters.
        if (size >= 2)
            mText->Str_nCpy(reinterpret_cast<const char16_t*>(bytes), size / 2);
        else
            mText->Str_Cpy();
        break;
    case DTyp_Double: {
        Double d = NilD;
        // Copied with memcpy because the bytes need not be aligned for the type. Too few bytes
        // leave the nil value set on the line before.
        if (size >= 8) std::memcpy(&d, bytes, 8);
        mValue = d;
        break;
    }
    case DTyp_Long:
    case DTyp_Date: {
        Long l = NilL;
        if (size >= 4) std::memcpy(&l, bytes, 4);
        mValue = Double(l);
        break;
    }
    case DTyp_Short:
    case DTyp_Time: {
        Int i = NilI;
        if (size >= 2) std::memcpy(&i, bytes, 2);
        mValue = Double(i);
        break;
    }
    case DTyp_UShort: {
        UInt u = NilUI;
        if (size >= 2) std::memcpy(&u, bytes, 2);
        mValue = Double(u);
        break;
    }
    case DTyp_Bool:
        mValue = size >= 1 ? (bytes[0] != 0 ? 1.0 : 0.0) : 1.0;
        break;
    default:
        break;
    }
}

void cCalcAtom::CalcAtom_Duplicate(cCalcAtom* target) const {
    if (!target || target == this) return;
    // Setting the type first gives the target a text object to copy into, or drops the one it no
    // longer needs. The target keeps its own type-only flag.
    target->CalcAtom_Set_DataType(mDataType);
    if (mDataType == DTyp_Text) target->mText->Str_Cpy(mText);
    target->mValue = mValue;
}

bool cCalcAtom::CalcAtom_IsEmpty(bool reset) {
    bool empty = false;
    switch (mDataType) {
    case DTyp_Text:
        empty = !mText || mText->Str_Empty();
        break;
    case DTyp_Double:
        empty = IS_NilD(mValue);
        break;
    case DTyp_Date:
        // The integer sentinel was widened to Double when stored. A Double holds every 32-bit
        // integer exactly, so comparing for equality is reliable here.
        empty = mValue == Double(NilL);
        break;
    case DTyp_Bool:
    case DTyp_Time:
        empty = mValue == Double(NilI);
        break;
    default:
        // Types without a case, such as DTyp_Long, count as not empty and are not reset.
        return false;
    }
    if (empty && reset) mValue = 0.0;
    return empty;
}

void cCalcAtom::CalcAtom_Empty(Int type) {
    if (type != NilI) mDataType = type;
    switch (mDataType) {
    case DTyp_Double:
        mValue = NilD;
        break;
    case DTyp_Bool:
    case DTyp_Time:
        mValue = Double(NilI);
        break;
    case DTyp_Date:
        mValue = Double(NilL);
        break;
    default:
        break;
    }
}

Long cCalcAtom::CalcAtom_DataSize() const {
    switch (mDataType) {
    case DTyp_Text:
        // Bytes, not characters: a text of 3 characters gives 6.
        return mText ? mText->Str_Length() * 2 : 0;
    case DTyp_Double:
        return 8;
    case DTyp_Long:
    case DTyp_Date:
        return 4;
    case DTyp_Short:
    case DTyp_UShort:
    case DTyp_Time:
        return 2;
    case DTyp_Bool:
        return 1;
    default:
        return 0;
    }
}

void cCalcAtom::CalcAtom_Get_Str(cStr* out) const {
    if (!out) return;
    // Cleared first, so an empty number or a type without a text form ends as an empty text
    // instead of keeping the caller's old content.
    out->Str_Cpy();
    if (mTypeOnly) {
        const char* name = TypeName(mDataType);
        if (!name) return;
        out->Str_Get_From_XML_StringCollection(kCalcAtomTexts, 1, cStr::kXMLStrings);
        out->Str_Cat(" ");
        out->Str_Cat(name);
        return;
    }
    switch (mDataType) {
    case DTyp_Text:
        out->Str_Cpy(mText);
        break;
    case DTyp_Double:
        // The empty number has no text (the format would show it as zero).
        if (!IS_NilD(mValue))
            cNumLib::NumLib_NumStr_From_Double(mValue, out, true, cNumLib::NumLib_NumDispFormat(2), nullptr,
                                               nullptr, false);
        break;
    case DTyp_Long:
        out->Str_Cpy_Long(CalcAtom_Trunc(mValue));
        break;
    case DTyp_Bool:
        out->Str_Cpy(mValue != 0.0 ? "true" : "false");
        break;
    case DTyp_Date:
        cDateTime::DateTime_DateStr_From_DayNum(CalcAtom_Trunc(mValue), out, 3, 1);
        break;
    case DTyp_Time:
        cDateTime::DateTime_TimeStr_From_MinNum(CalcAtom_Short(mValue), out, NilI);
        break;
    default:
        break;
    }
}

void cCalcAtom::CalcAtom_Concat(const cCalcAtom* right) {
    if (mTypeOnly) {
        CalcAtom_Set_DataType(DTyp_Text);
        return;
    }
    // Both sides are rendered before this atom changes, since storing the result replaces its
    // type. An empty number renders as nothing, so "a" plus an empty number is "a".
    cStr left, tail;
    CalcAtom_Get_Str(&left);
    right->CalcAtom_Get_Str(&tail);
    left.Str_Cat(&tail);
    CalcAtom_Set_Data(&left);
}

// Also drops any text, so the comparisons work out their answer in a local variable and call this
// last.
void cCalcAtom::CalcAtom_Set_Bool(bool b) {
    CalcAtom_Set_DataType(DTyp_Bool);
    if (!mTypeOnly) mValue = b ? 1.0 : 0.0;
}

bool cCalcAtom::CalcAtom_Add(cCalcAtom* right) {
    if (!right) return false;
    const Int l = mDataType, r = right->mDataType;
    if (l == DTyp_Text &&
        (r == DTyp_Text || r == DTyp_Double || r == DTyp_Long || r == DTyp_Date || r == DTyp_Time)) {
        CalcAtom_Concat(right);
        return true;
    }
    if ((l == DTyp_Double || l == DTyp_Bool || l == DTyp_Date || l == DTyp_Time) && r == DTyp_Text) {
        CalcAtom_Concat(right);
        return true;
    }
    if (IsNumberType(l) && IsNumberType(r)) {
        if (!mTypeOnly) {
            // In number arithmetic an empty operand counts as 0: empty plus 5 is 5. The reset also
            // writes to the right operand, so it must not be reused as if it were still empty.
            CalcAtom_IsEmpty(true);
            right->CalcAtom_IsEmpty(true);
            mValue += right->mValue;
        }
        return true;
    }
    if (IsNumberType(l) && (r == DTyp_Date || r == DTyp_Time)) {
        CalcAtom_Set_DataType(r);
        if (mTypeOnly) return true;
        // The empty date or time wins over the number, so the result is empty too and not a date
        // counted from zero.
        if (right->CalcAtom_IsEmpty(false)) {
            CalcAtom_Empty(NilI);
            return true;
        }
        // The type has already become date or time, so CalcAtom_IsEmpty would look for the wrong
        // sentinel. The old number is therefore tested directly.
        if (IS_NilD(mValue)) mValue = 0.0;
        // The right side is cut to a whole day or minute and the number keeps its fraction: 1.5
        // plus day 100 stores 101.5, which shows as day 101.
        mValue +=
            r == DTyp_Date ? Double(CalcAtom_Trunc(right->mValue)) : Double(CalcAtom_Short(right->mValue));
        return true;
    }
    if ((l == DTyp_Date || l == DTyp_Time) && IsNumberType(r)) {
        // An empty date or time stays empty whatever is added to it, while an empty number adds 0.
        if (mTypeOnly || CalcAtom_IsEmpty(false)) return true;
        right->CalcAtom_IsEmpty(true);
        mValue += right->mValue;
        return true;
    }
    return false;
}

bool cCalcAtom::CalcAtom_Sub(cCalcAtom* right) {
    if (!right) return false;
    const Int l = mDataType, r = right->mDataType;
    if (IsNumberType(l) && IsNumberType(r)) {
        if (!mTypeOnly) {
            CalcAtom_IsEmpty(true);
            right->CalcAtom_IsEmpty(true);
            mValue -= right->mValue;
        }
        return true;
    }
    if ((l == DTyp_Date && r == DTyp_Date) || (l == DTyp_Time && r == DTyp_Time)) {
        // Must be read before the type becomes a number, because the sentinel tested depends on
        // the type. Day 110 minus day 100 gives the number 10; when either side is empty the
        // result is the empty number.
        const bool empty = CalcAtom_IsEmpty(false) || right->CalcAtom_IsEmpty(false);
        CalcAtom_Set_DataType(DTyp_Double);
        if (mTypeOnly) return true;
        if (empty)
            mValue = NilD;
        else if (l == DTyp_Date)
            mValue = Double(CalcAtom_Trunc(mValue)) - Double(CalcAtom_Trunc(right->mValue));
        else
            mValue = Double(CalcAtom_Short(mValue)) - Double(CalcAtom_Short(right->mValue));
        return true;
    }
    if ((l == DTyp_Date || l == DTyp_Time) && IsNumberType(r)) {
        if (mTypeOnly || CalcAtom_IsEmpty(false)) return true;
        right->CalcAtom_IsEmpty(true);
        mValue -= right->mValue;
        return true;
    }
    return false;
}

bool cCalcAtom::CalcAtom_Mul(cCalcAtom* right) {
    if (!right || !IsNumberType(mDataType) || !IsNumberType(right->mDataType)) return false;
    if (mTypeOnly) return true;
    CalcAtom_IsEmpty(true);
    right->CalcAtom_IsEmpty(true);
    mValue *= right->mValue;
    return true;
}

bool cCalcAtom::CalcAtom_Div(cCalcAtom* right) {
    if (!right || !IsNumberType(mDataType) || !IsNumberType(right->mDataType)) return false;
    if (mTypeOnly) return true;
    CalcAtom_IsEmpty(true);
    right->CalcAtom_IsEmpty(true);
    // An empty divisor was reset to 0 above, so it gives the empty number just as a real zero
    // does. An empty dividend over 5 gives 0.
    mValue = right->mValue == 0.0 ? NilD : mValue / right->mValue;
    return true;
}

bool cCalcAtom::CalcAtom_Negate() {
    if (mDataType != DTyp_Bool && !IsNumberType(mDataType)) return false;
    if (mTypeOnly) return true;
    // Empty becomes 0 first, so negating an empty number gives 0 and negating an empty logical
    // value gives true.
    CalcAtom_IsEmpty(true);
    if (mDataType == DTyp_Bool)
        mValue = CalcAtom_Short(mValue) == 0 ? 1.0 : 0.0;
    else
        mValue = 0.0 - mValue;
    return true;
}

bool cCalcAtom::CalcAtom_Equal(cCalcAtom* right) {
    if (!right || mDataType != right->mDataType) return false;
    bool eq = false;
    switch (mDataType) {
    case DTyp_Text:
        if (!mTypeOnly) eq = mText->Str_iCmp(right->mText) == 0;
        break;
    case DTyp_Double: {
        const bool le = IS_NilD(mValue), re = IS_NilD(right->mValue);
        // Two empty numbers are equal, and an empty one differs from any filled one, 0 included.
        // The condition covers "le || re" as a whole.
        eq = le || re ? le && re : mValue == right->mValue;
        break;
    }
    case DTyp_Date:
        eq = CalcAtom_Trunc(mValue) == CalcAtom_Trunc(right->mValue);
        break;
    case DTyp_Time:
    case DTyp_Bool:
        eq = CalcAtom_Short(mValue) == CalcAtom_Short(right->mValue);
        break;
    default:
        return false;
    }
    // Written after the switch, since it changes the type and deletes the text that the comparison
    // read.
    CalcAtom_Set_Bool(eq);
    return true;
}

bool cCalcAtom::CalcAtom_GThan(cCalcAtom* right) {
    if (!right || mDataType != right->mDataType) return false;
    bool gt = false;
    switch (mDataType) {
    case DTyp_Text:
        if (!mTypeOnly) {
            const Int c = mText->Str_iCmp(right->mText);
            gt = c > 0;
        }
        break;
    case DTyp_Double:
        gt = !IS_NilD(mValue) && mValue > right->mValue;
        break;
    case DTyp_Date:
        gt = CalcAtom_Trunc(mValue) > CalcAtom_Trunc(right->mValue);
        break;
    case DTyp_Time:
        gt = CalcAtom_Short(mValue) > CalcAtom_Short(right->mValue);
        break;
    default:
        return false;
    }
    CalcAtom_Set_Bool(gt);
    return true;
}

bool cCalcAtom::CalcAtom_LThan(cCalcAtom* right) {
    if (!right || mDataType != right->mDataType) return false;
    bool lt = false;
    switch (mDataType) {
    case DTyp_Text:
        if (!mTypeOnly) lt = mText->Str_iCmp(right->mText) < 0;
        break;
    case DTyp_Double:
        // An empty number sorts below every filled one, negative numbers included, and two empty
        // numbers are not less than each other.
        lt = IS_NilD(mValue) ? !IS_NilD(right->mValue) : mValue < right->mValue;
        break;
    case DTyp_Date:
        lt = CalcAtom_Trunc(mValue) < CalcAtom_Trunc(right->mValue);
        break;
    case DTyp_Time:
        lt = CalcAtom_Short(mValue) < CalcAtom_Short(right->mValue);
        break;
    default:
        return false;
    }
    CalcAtom_Set_Bool(lt);
    return true;
}

bool cCalcAtom::CalcAtom_Or(cCalcAtom* right) {
    if (!right) return false;
    W_Bug("CalcAtom_Or ", Long(right->mDataType));
    if (mDataType != DTyp_Bool || right->mDataType != DTyp_Bool) return false;
    // The type is already logical on both sides, so just the value changes.
    if (!mTypeOnly) mValue = (mValue != 0.0 || right->mValue != 0.0) ? 1.0 : 0.0;
    return true;
}
