// The typed value that flows through formula evaluation, with the arithmetic, concatenation,
// comparison and logical operations of the formula language. A type-only atom checks operand
// types and sets result types without computing.
#pragma once

#include "core/cTypes.h"

class cStr;

// String collection of the label in front of type names in type-only text (item 1).
inline constexpr Long kCalcAtomTexts = 512;

class cCalcAtom {
public:
    explicit cCalcAtom(bool typeOnly);
    virtual ~cCalcAtom();
    cCalcAtom(const cCalcAtom&) = delete;
    cCalcAtom& operator=(const cCalcAtom&) = delete;

    bool CalcAtom_TypeOnly() const { return mTypeOnly; }
    Int CalcAtom_DataType() const { return mDataType; }
    Double CalcAtom_Value() const { return mValue; }
    // The text of a text atom; null for other types.
    const cStr* CalcAtom_Text() const { return mText; }

    // Type 1 makes an empty text when there is none; other types drop the text.
    void CalcAtom_Set_DataType(Int type);
    // Makes the atom a text holding a copy of text.
    void CalcAtom_Set_Data(const cStr* text);
    // Store the value only; the type stays.
    void CalcAtom_Set_Data(Double value);
    void CalcAtom_Set_Data(Long value);
    void CalcAtom_Set_Data(Int value);
    void CalcAtom_Set_Data(UInt value);
    // Sets the type, then reads a stored field value of size bytes; size 0 (or fewer bytes than
    // the type needs) gives the type's empty value.
    void CalcAtom_Set_Data(Int type, const char* bytes, Long size);

    void CalcAtom_Duplicate(cCalcAtom* target) const;
    // With reset, an empty value becomes 0.0 (for a text only the number is cleared).
    bool CalcAtom_IsEmpty(bool reset);
    // A type other than NilI is set directly; then the value becomes the type's empty value.
    void CalcAtom_Empty(Int type);
    Long CalcAtom_DataSize() const;
    void CalcAtom_Get_Str(cStr* out) const;

    // Left operand is this atom, which receives the result; false when the types do not fit.
    bool CalcAtom_Add(cCalcAtom* right);
    bool CalcAtom_Sub(cCalcAtom* right);
    bool CalcAtom_Mul(cCalcAtom* right);
    bool CalcAtom_Div(cCalcAtom* right);
    bool CalcAtom_Negate();
    bool CalcAtom_Equal(cCalcAtom* right);
    bool CalcAtom_GThan(cCalcAtom* right);
    bool CalcAtom_LThan(cCalcAtom* right);
    bool CalcAtom_Or(cCalcAtom* right);

private:
    void CalcAtom_Concat(const cCalcAtom* right);
    void CalcAtom_Set_Bool(bool b);

    bool mTypeOnly;
    Int mDataType = 0;
    cStr* mText = nullptr;
    Double mValue = NilD;
};

// Truncation toward zero into 32 bits (saturating) and its low 16 bits as a signed value.
Long CalcAtom_Trunc(Double x);
Int CalcAtom_Short(Double x);
