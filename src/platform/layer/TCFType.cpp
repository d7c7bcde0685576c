#include "platform/layer/TCFType.h"

#include "core/log/W_Bug.h"

using namespace plat;

TCFType& TCFType::operator=(const TCFType& other) {
    if (this != &other) SetCFRef(other.mRef, kRetain);
    return *this;
}

TCFType::~TCFType() { DISP_Obj(mRef); }

void TCFType::SetCFRef(CFTypeRef ref, Int ownership) {
    // Retained before the old one goes, in case both are the same value.
    if (ref && ownership != kAdopt) RETAIN_Obj(ref);
    DISP_Obj(mRef);
    mRef = ref;
}

std::u16string TCFType::CopyDescription() const { return mRef ? mRef->Description() : std::u16string(); }

Long TCFType::GetRetainCount() const { return mRef ? mRef->retainCount() : 0; }

void TCFType::Retain() { RETAIN_Obj(mRef); }

void TCFType::Release() {
    if (!mRef) return;
    CFTypeRef ref = mRef;
    if (ref->retainCount() <= 1) mRef = nullptr;
    DISP_Obj(ref);
}

TArray::TArray(const CFArray* array, Int ownership) { Hold(array, ownership, false); }

void TArray::Hold(const CFArray* array, Int ownership, bool mutableCopy) {
    if (!array) {
        SetCFRef(nullptr, kAdopt);
        return;
    }
    if (ownership == kCopy) {
        SetCFRef(array->CreateCopy(mutableCopy), kAdopt);
        return;
    }
    SetCFRef(array, ownership);
}

Long TArray::GetCount() const { return GetArray() ? GetArray()->Count() : 0; }

const void* TArray::GetValueAtIndex(Long index) const {
    return GetArray() ? GetArray()->ValueAt(index) : nullptr;
}

bool TArray::Contains(const void* value) const { return GetArray() && GetArray()->Contains(value); }

TMutableArray::TMutableArray(Long capacity, const CFArrayCallBacks* callbacks) {
    SetCFRef(new CFArray(capacity, callbacks), kAdopt);
}

TMutableArray::TMutableArray(CFArray* array, Int ownership) {
    if (array && ownership != kCopy && !array->IsMutable()) {
        W_Bug("TMutableArray::TMutableArray: the array is not mutable");
        if (ownership == kAdopt) DISP_Obj(array);
        return;
    }
    Hold(array, ownership, true);
}

CFArray* TMutableArray::GetMutableArray() const {
    // Only mutable arrays are ever held here.
    return const_cast<CFArray*>(GetArray());
}

bool TMutableArray::Append(const void* value) {
    return GetMutableArray() && GetMutableArray()->Append(value);
}

bool TMutableArray::Insert(Long index, const void* value) {
    return GetMutableArray() && GetMutableArray()->Insert(index, value);
}

bool TMutableArray::RemoveAt(Long index) { return GetMutableArray() && GetMutableArray()->RemoveAt(index); }

bool TMutableArray::AppendArray(const TArray& other) {
    return GetMutableArray() && other.GetArray() && GetMutableArray()->AppendArray(*other.GetArray());
}
