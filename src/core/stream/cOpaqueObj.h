// A stored object of a class that this build does not have (its subsystem is not built yet):
// it keeps the record's tag and body bytes so that writing it gives back the record it was
// read from. A record carries no length of its own, so only a record whose end is known, one
// that fills the rest of its stream, can be kept this way.
#pragma once

#include <vector>

#include "core/obj/cObj.h"

class cOpaqueObj : public cObj {
public:
    explicit cOpaqueObj(Int tag = 0) : mTag(tag) {}

    // The stored tag.
    Int ObjectType() const override { return mTag; }
    // The record head with the stored tag, then the kept bytes unchanged.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    // Keeps every byte left in the stream. A stream in another byte order is refused
    // (OpaqueObj_Err_ByteOrder): bytes that cannot be converted could not be written back in
    // the writer's order.
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cOpaqueObj(mTag); }

    const std::vector<char>& OpaqueObj_Bytes() const { return mBytes; }

private:
    Int mTag;
    std::vector<char> mBytes;
};

// Error of an opaque record read from a stream of another byte order.
inline constexpr Int OpaqueObj_Err_ByteOrder = -46;

// Reads the object record that fills the rest of the stream (the one record of a resource, a
// clipboard item or an application-data record) as RWBf_Read_Obj does, except that a tag the
// factory does not know gives an opaque object holding the record. Null on failure.
cObj* RWBf_Read_Last_Obj(cRWBf* stream);
