// Small stored classes for the object and stream tests.
#pragma once

#include <vector>

#include "core/obj/cObj.h"
#include "core/stream/cExpRWBf.h"

// An Int and a Long after the root's record; counts its destructions.
class cPairObj : public cObj {
public:
    static inline int destroyed = 0;
    static constexpr Int kObjectType = 9001;

    Int a = 0;
    Long b = 0;

    cPairObj() = default;
    cPairObj(Int x, Long y) : a(x), b(y) {}
    ~cPairObj() override { ++destroyed; }

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* s) override {
        Int err = cObj::Obj_ApndTo_RWBf(s);
        if (err == 0) err = s->RWBf_Apnd_Int(a);
        if (err == 0) err = s->RWBf_Apnd_Long(b);
        return err;
    }
    Int Obj_GetFrom_RWBf(cRWBf* s) override {
        Int err = cObj::Obj_GetFrom_RWBf(s);
        if (err == 0) err = s->RWBf_Get_Int(a);
        if (err == 0) err = s->RWBf_Get_Long(b);
        return err;
    }
    cObj* NewSameClassObject() const override { return new cPairObj; }
};

// A memory stream holding the given bytes, ready to read.
inline cExpRWBf* StreamOver(const std::vector<unsigned char>& bytes, MachineType t = MachineType_Native) {
    cExpRWBf* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, true, t);
    s->RWBf_Appnd_Blk(reinterpret_cast<const char*>(bytes.data()), 0, Long(bytes.size()));
    return s;
}

// The bytes written to a stream.
inline std::vector<unsigned char> BytesOf(const cRWBf* s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s->RWBf_Data());
    return p ? std::vector<unsigned char>(p, p + s->RWBf_Length()) : std::vector<unsigned char>();
}
