// The list of formula functions that the formula-setup dialog offers: one line per function
// with its category, where its call pattern and help text come from, and what to select after
// the pattern is inserted.
#pragma once

#include "core/table/cVLT.h"

class cStr;

// Name and help sources: an XML string collection, or any other value, a legacy string-list
// resource of that type.
inline constexpr Int kFuncListSource_XML = 2001;

// Selection kinds: nothing, the first argument, the whole argument list.
enum : Int { FuncSel_None = 0, FuncSel_FirstArg = 1, FuncSel_AllArgs = 2 };

// One 14-byte line: seven 16-bit fields in this order.
struct rFuncListTL {
    Int key = 0;
    Int nameSource = 0;
    Int nameList = 0;
    Int helpSource = 0;
    Int helpList = 0;
    Int index = 0;
    Int selection = 0;
};

class cFuncListVLT : public cVLT {
public:
    cFuncListVLT();

    cObj* NewSameClassObject() const override;

    void FuncListVLT_Append(const rFuncListTL& line);
    rFuncListTL FuncListVLT_Line(Long n) const;

    // A new list of copies of the lines whose key is key, in their order.
    cFuncListVLT* FuncListVLT_Create_Subset(Int key) const;
    // Reorders by displayed text (case counts; equal texts keep their order); lines of key 0 go.
    void FuncListVLT_Sort_By_Name();
    // The call pattern of line n; the line's key.
    Int FuncListVLT_Get_FuncStr(Long n, cStr* text) const;
    // The same, and the part to select after inserting it (start from 0, length).
    Int FuncListVLT_Get_FuncStr(Long n, cStr* text, bool* hasSelection, Long* selStart,
                                Long* selLength) const;
    void FuncListVLT_Get_FuncHelpStr(Long n, cStr* text) const;
};
