// Root of every stored or shared object: a reference count, a 16-bit type tag and the
// pair of virtual operations that write and read the object's record in a cRWBf.
#pragma once

#include <cstddef>

#include "core/cTypes.h"
#include "core/mem/ObjPool.h"

class cRWBf;

class cObj {
public:
    cObj() = default;
    // A copy is a new object with its own single reference; assignment copies nothing of the count.
    cObj(const cObj&) {}
    cObj& operator=(const cObj&) { return *this; }
    virtual ~cObj();

    // Objects are made and dropped by the thousand as documents are read and closed: their room
    // is kept by size for the next one.
    static void* operator new(std::size_t bytes) { return ObjPool::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) { ObjPool::Free(p, bytes); }

    // Tag by which the object is recognised in the stream; the root's is 0.
    virtual Int ObjectType() const;
    // Writes the object record: Long 0, Int ObjectType(), then the class fields.
    virtual Int Obj_ApndTo_RWBf(cRWBf* stream);
    // Reads the class fields of a record whose 6-byte header has already been consumed.
    virtual Int Obj_GetFrom_RWBf(cRWBf* stream);

    virtual void retain() const;
    // Deletes the object on the step from 1 to 0.
    virtual void release() const;
    virtual Long retainCount() const;

    // Deep copy through a memory stream; null when the class does not override NewSameClassObject.
    virtual cObj* Clone() const;
    // A new, empty object of the same class (count 1); the root logs and gives null.
    virtual cObj* NewSameClassObject() const;

private:
    // Plain integer: objects are shared on the main thread only.
    mutable Long mRefCount = 1;
};

// Null-safe wrappers; in the header, as every held pointer's change passes here (reading a
// document, thousands of times, most of them with null).
inline void DISP_Obj(const cObj* obj) {
    if (obj) obj->release();
}
inline void RETAIN_Obj(const cObj* obj) {
    if (obj) obj->retain();
}
// Null obj writes nothing and gives 0; a null stream is logged and gives NilI.
Int APND_Obj(cObj* obj, cRWBf* stream);
cObj* CloneObject(const cObj* obj);

// Template-method loop: Init, then Next / Do / Continue while each says true.
class c_Iterator {
public:
    virtual ~c_Iterator() = default;
    virtual bool Iterator_Init() = 0;
    virtual bool Iterator_Next() = 0;
    virtual bool Iterator_Do() = 0;
    virtual bool Iterator_Continue() = 0;

    void Iterator_Main();
};
