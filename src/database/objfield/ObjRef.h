// Object values: a value of an object field (hyperlinks, pictures) holds one object reference.
// In memory the reference is a pointer, so such values are pointer-sized; stored forms never
// carry the pointer itself, only whether an object is present.
#pragma once

#include <cstring>

#include "core/cTypes.h"
#include "database/db/rValue.h"

class cObj;

inline constexpr Long kObjRefSize = Long(sizeof(cObj*));

// The object a value refers to; null for the empty value, a value of another size or a null
// reference.
inline cObj* ObjRef_Obj(const rValue& value) {
    if (value.empty() || value.size != kObjRefSize) return nullptr;
    cObj* obj = nullptr;
    std::memcpy(&obj, value.bytes(), sizeof obj);
    return obj;
}

// A value referring to the object held at *slot; valid while the slot is.
inline rValue ObjRef_Value(cObj* const* slot) { return rValue(slot, 0, kObjRefSize); }
