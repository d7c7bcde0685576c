// Common base of the identifier and position servers: the kind of identifier they hand out,
// the largest one allowed, and the error that tells when none is left.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;
class cVLT;

// Error of a server with no identifier or position left.
inline constexpr Int kSrvErr_NoneLeft = 600;
// Error of a set-up with an invalid kind.
inline constexpr Int kSrvErr_BadKind = -1;

// Identifier kinds: 1 signed 16-bit, 2 unsigned 16-bit, 3 32-bit.
inline constexpr Int kSrvKind_Int = 1;
inline constexpr Int kSrvKind_UInt = 2;
inline constexpr Int kSrvKind_Long = 3;

class cValSrv : public cObj {
public:
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // 0; kSrvErr_BadKind after a set-up with an invalid kind; kSrvErr_NoneLeft once nothing
    // was left. Stays set once set.
    Int mErr = 0;
    Int mKind = kSrvKind_UInt;
    // Bytes per identifier in the tables.
    Int mValSize = 2;
    Long mMax = 0;
    bool mTracking = false;
    // Search key type of the tables; equal to the kind.
    Int mKeyType = kSrvKind_UInt;

    // Kind, value size and key type, maximum and tracking, as every set-up stores them.
    void ValSrv_Setup(Int kind, Long maximum, bool tracking);
    // Identifier at line i of a table of this server's values; 0 out of range.
    Long ValSrv_Val(const cVLT* table, Long i) const;
    // An identifier as it lies in a table line of this server (the first value-size bytes of out).
    void ValSrv_Put_Val(Long id, char out[4]) const;

protected:
    cValSrv() = default;
    // Largest identifier the kind can hold in its tables.
    Long ValSrv_Limit() const;
    // Converts the lines of a table read from the stream to this machine's order.
    void ValSrv_Swap_Tbl(cRWBf* stream, cVLT* table) const;
    // Reads a table record into the fresh table, checks that it holds this server's values and
    // converts them; on failure releases the table, gives null and the error in *err.
    cVLT* ValSrv_Read_Tbl(cRWBf* stream, cVLT* fresh, Int* err) const;
    // Writes a table record; a missing table is written as an empty one.
    Int ValSrv_Write_Tbl(cRWBf* stream, cVLT* table) const;
};
