// The platform layer's shared values: strings and arrays counted by reference (the root object's
// count), handed between the layer's wrappers and the program as the values of a bundle's
// information dictionary, of event parameters and of lists that are trimmed and copied.
#pragma once

#include <string>
#include <vector>

#include "core/obj/cObj.h"

class cStr;

namespace plat {

class CFType : public cObj {
public:
    enum : ULong { kStringTypeID = 1, kArrayTypeID = 2 };
    virtual ULong TypeID() const = 0;
    virtual std::u16string Description() const = 0;
    virtual bool Equals(const CFType& other) const = 0;
};
using CFTypeRef = const CFType*;

class CFString : public CFType {
public:
    explicit CFString(std::u16string text) : mText(std::move(text)) {}
    ULong TypeID() const override { return kStringTypeID; }
    std::u16string Description() const override { return mText; }
    bool Equals(const CFType& other) const override;
    const std::u16string& Text() const { return mText; }

private:
    std::u16string mText;
};

// What an array does with the values it holds; a null operation does nothing (the value is
// then only a pointer the array keeps).
struct CFArrayCallBacks {
    const void* (*retain)(const void* value);
    void (*release)(const void* value);
    std::u16string (*copyDescription)(const void* value);
    bool (*equal)(const void* a, const void* b);
};
// Values are CFTypeRef: retained, released, described and compared as such.
extern const CFArrayCallBacks kCFTypeArrayCallBacks;

class CFArray : public CFType {
public:
    // A mutable array that holds at most capacity values (0: any number); null callbacks keep
    // bare pointers.
    CFArray(Long capacity, const CFArrayCallBacks* callbacks);
    ~CFArray() override;
    CFArray(const CFArray&) = delete;
    CFArray& operator=(const CFArray&) = delete;

    // A new array (count 1) with the same values and callbacks, the values retained again.
    CFArray* CreateCopy(bool isMutable) const;

    ULong TypeID() const override { return kArrayTypeID; }
    std::u16string Description() const override;
    bool Equals(const CFType& other) const override;

    bool IsMutable() const { return mMutable; }
    Long Count() const { return Long(mValues.size()); }
    // Null outside 0 .. Count() - 1.
    const void* ValueAt(Long index) const;
    // By the equal callback, else by pointer.
    bool Contains(const void* value) const;
    // Each false, with a log line, on an immutable array, past the capacity or out of range.
    bool Append(const void* value);
    bool Insert(Long index, const void* value);
    bool RemoveAt(Long index);
    bool AppendArray(const CFArray& other);
    void Freeze() { mMutable = false; }

private:
    bool CanGrow(const char* operation, Long by) const;
    std::vector<const void*> mValues;
    CFArrayCallBacks mCallbacks{};
    Long mCapacity;
    bool mMutable = true;
};

// Null-safe: the value, or null when it is not of that kind.
const CFString* AsString(CFTypeRef value);
const CFArray* AsArray(CFTypeRef value);
// A new immutable array of new strings (count 1).
CFArray* CreateStringArray(const std::vector<std::u16string>& texts);
// UTF-8 text as the UTF-16 units the strings hold.
std::u16string Utf16FromUtf8(const std::string& utf8);
// UTF-16 units as UTF-8 text; pairs are combined, a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(const std::u16string& units);
// A string's UTF-16 units, as the backend's texts take them.
std::u16string Utf16FromStr(const cStr& text);

}  // namespace plat
