// The criteria lines of a filter: each compares one field of a record with a key by a comparer
// and joins the next line with And or Or, optionally opening or closing a parenthesis. Each
// line owns its key block.
#pragma once

#include "core/table/cVLT.h"

// Comparers of a line.
enum : Int {
    kFltr_Equals = 1,
    kFltr_NotEquals = 2,
    kFltr_Less = 3,
    kFltr_Greater = 4,
    kFltr_LessOrEqual = 5,
    kFltr_GreaterOrEqual = 6,
    kFltr_Contains = 7,
    kFltr_BeginsWith = 8,
    kFltr_EndsWith = 9,
};

// Linkers: how a line joins the next one (0 counts as And).
enum : Int { kFltr_And = 1, kFltr_Or = 2 };

// Key sizes that are markers: no value entered ("---"), and a key naming another value.
inline constexpr Int kFltr_EmptyKey = -1;
inline constexpr Int kFltr_ValToValKey = VoidI;
// First number of a value-to-value key that names a built-in function (1 to 4).
inline constexpr UInt kFltr_FunctionKey = 65534;

struct rFilterTL {
    UInt mFileID = 0;
    UInt mFldID = 0;
    Int mComparer = kFltr_Contains;
    Int mLinker = 0;
    // Text keys typed with stars: 1 a leading one, 2 a trailing one, 3 both.
    Int mWildCard = 0;
    Int mDataType = 1;
    Int mKeySize = 0;
    char* mKeyHdl = nullptr;
    Bool mOpenParen = 0;
    Bool mCloseParen = 0;
};

class cFltrLinesTbl : public cVLT {
public:
    static constexpr Int kObjectType = 706;
    static constexpr UInt kClassVersion = 1;
    // The smallest stored line: seven 16-bit values, no key bytes, two Bools.
    static constexpr Long kMinStoredLine = 16;

    cFltrLinesTbl();
    ~cFltrLinesTbl() override;
    // The registry's maker (the line table's own would make a plain table).
    static cObj* NewUnreadObject() { return new cFltrLinesTbl; }

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    cObj* Clone() const override;
    // The object record: the header, then the in-place form.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    void Disp_Lines() override;

    // The in-place form inside a filter's record (see the writer).
    Int FltrLinesTbl_ApndTo_RWBf(cRWBf* stream) const;
    Int FltrLinesTbl_GetFrom_RWBf(cRWBf* stream);

    // Line n, or null.
    rFilterTL* FltrLinesTbl_TL(Long n) const { return reinterpret_cast<rFilterTL*>(Line_Ptr(n)); }
    // Frees line n's key block and deletes the line.
    void FltrLinesTbl_Del_TL(Long n);
    // From the last line to the first.
    void FltrLinesTbl_Del_All_TL();
    // Replaces line n's key block by a copy of size bytes (none for size below 1).
    void FltrLinesTbl_Set_KeyBlk(Long n, const char* data, Long size);

private:
    // Copies every line with its own copy of the key into target, emptied first.
    void FltrLinesTbl_Copy_Into(cFltrLinesTbl* target) const;
};
