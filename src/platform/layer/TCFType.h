// Owned references of the layer's shared values (platform/core/CFType.h): TCFType holds any one,
// TArray an array and TMutableArray a mutable one. Ownership modes: 0 takes over the caller's
// reference, 1 retains it, 2 (arrays only) holds a copy of the array.
#pragma once

#include <string>

#include "platform/core/CFType.h"

class TCFType {
public:
    enum Ownership : Int { kAdopt = 0, kRetain = 1, kCopy = 2 };

    TCFType() = default;
    TCFType(plat::CFTypeRef ref, Int ownership) { SetCFRef(ref, ownership); }
    // A copy holds one more reference of the same value.
    TCFType(const TCFType& other) { SetCFRef(other.mRef, kRetain); }
    TCFType& operator=(const TCFType& other);
    // Releases the reference held.
    virtual ~TCFType();

    // Releases the reference held, then holds the new one taken over (0) or retained (any other
    // mode: a plain reference cannot be copied).
    void SetCFRef(plat::CFTypeRef ref, Int ownership);
    plat::CFTypeRef GetCFRef() const { return mRef; }
    std::u16string CopyDescription() const;
    // 0 without a reference.
    Long GetRetainCount() const;
    void Retain();
    // Releasing the last reference also forgets it, so that nothing dangles.
    void Release();

protected:
    plat::CFTypeRef mRef = nullptr;
};

class TArray : public TCFType {
public:
    TArray() = default;
    // A null array leaves the object empty.
    TArray(const plat::CFArray* array, Int ownership);

    const plat::CFArray* GetArray() const { return plat::AsArray(mRef); }
    Long GetCount() const;
    const void* GetValueAtIndex(Long index) const;
    bool Contains(const void* value) const;

protected:
    void Hold(const plat::CFArray* array, Int ownership, bool mutableCopy);
};

class TMutableArray : public TArray {
public:
    // A new mutable array of that capacity (0: any number of values) and those callbacks.
    TMutableArray(Long capacity, const plat::CFArrayCallBacks* callbacks);
    // Copy mode 2 holds a mutable copy; an immutable array taken over or retained leaves the
    // object empty, since it could not be changed.
    TMutableArray(plat::CFArray* array, Int ownership);

    plat::CFArray* GetMutableArray() const;
    bool Append(const void* value);
    bool Insert(Long index, const void* value);
    bool RemoveAt(Long index);
    bool AppendArray(const TArray& other);
};
