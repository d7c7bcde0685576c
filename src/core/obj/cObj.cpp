#include "core/obj/cObj.h"

#include "core/log/W_Bug.h"
#include "core/stream/cExpRWBf.h"

cObj::~cObj() = default;

Int cObj::ObjectType() const { return 0; }

// Object record header, 6 bytes, writer's byte order:
//   0  Long  0 (skipped by readers, never tested)
//   4  Int   ObjectType() of the writer's class
// followed by the class fields, each class after its base class's.
Int cObj::Obj_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) {
        W_Bug("cObj::Obj_ApndTo_RWBf - *** MAJOR ERROR *** RWBf param is NULL!");
        return NilI;
    }
    Int err = stream->RWBf_Apnd_Long(0);
    if (err == 0) err = stream->RWBf_Apnd_Int(ObjectType());
    return err;
}

Int cObj::Obj_GetFrom_RWBf(cRWBf*) { return 0; }

void cObj::retain() const { ++mRefCount; }

void cObj::release() const {
    if (--mRefCount == 0) delete this;
}

Long cObj::retainCount() const { return mRefCount; }

cObj* cObj::Clone() const {
    cExpRWBf* stream = new cExpRWBf;
    if (!INIT_NEW_RWBf(stream, 512, true, MachineType_Native) || !stream->RWBf_Data()) {
        stream->release();
        return nullptr;
    }
    // Writers may adjust what they write (text attributes on save), so they are not const.
    cObj* copy = nullptr;
    if (const_cast<cObj*>(this)->Obj_ApndTo_RWBf(stream) == 0) {
        copy = NewSameClassObject();
        if (copy) copy = stream->RWBf_Get_Obj(copy);
    }
    stream->release();
    return copy;
}

cObj* cObj::NewSameClassObject() const {
    W_Bug("cObj::NewSameClassObject should never be called for unsupported classes");
    return nullptr;
}

Int APND_Obj(cObj* obj, cRWBf* stream) {
    if (!obj) return 0;
    if (!stream) {
        W_Bug("cObj::APND_Obj - *** MAJOR ERROR *** inRWBf param is NULL!");
        return NilI;
    }
    return obj->Obj_ApndTo_RWBf(stream);
}

cObj* CloneObject(const cObj* obj) { return obj ? obj->Clone() : nullptr; }

void c_Iterator::Iterator_Main() {
    bool more = Iterator_Init();
    while (more) {
        if (!Iterator_Next()) break;
        if (!Iterator_Do()) break;
        more = Iterator_Continue();
    }
}
