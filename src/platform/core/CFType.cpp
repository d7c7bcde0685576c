#include "platform/core/CFType.h"

#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/XMLStringUtilities.h"

namespace plat {

namespace {

const void* RetainValue(const void* v) {
    RETAIN_Obj(static_cast<const CFType*>(v));
    return v;
}
void ReleaseValue(const void* v) { DISP_Obj(static_cast<const CFType*>(v)); }
std::u16string DescribeValue(const void* v) {
    return v ? static_cast<const CFType*>(v)->Description() : u"(null)";
}
bool EqualValues(const void* a, const void* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return static_cast<const CFType*>(a)->Equals(*static_cast<const CFType*>(b));
}

}  // namespace

const CFArrayCallBacks kCFTypeArrayCallBacks = {RetainValue, ReleaseValue, DescribeValue, EqualValues};

bool CFString::Equals(const CFType& other) const {
    const CFString* s = AsString(&other);
    return s && s->mText == mText;
}

CFArray::CFArray(Long capacity, const CFArrayCallBacks* callbacks) : mCapacity(capacity < 0 ? 0 : capacity) {
    if (callbacks) mCallbacks = *callbacks;
}

CFArray::~CFArray() {
    if (mCallbacks.release)
        for (const void* v : mValues) mCallbacks.release(v);
}

CFArray* CFArray::CreateCopy(bool isMutable) const {
    auto* copy = new CFArray(isMutable ? 0 : Count(), &mCallbacks);
    copy->AppendArray(*this);
    copy->mMutable = isMutable;
    return copy;
}

std::u16string CFArray::Description() const {
    std::u16string out = u"(";
    for (size_t i = 0; i < mValues.size(); ++i) {
        if (i) out += u", ";
        out += mCallbacks.copyDescription ? mCallbacks.copyDescription(mValues[i]) : u"<value>";
    }
    return out + u")";
}

bool CFArray::Equals(const CFType& other) const {
    const CFArray* a = AsArray(&other);
    if (!a || a->Count() != Count()) return false;
    for (Long i = 0; i < Count(); ++i) {
        const void *x = mValues[size_t(i)], *y = a->mValues[size_t(i)];
        if (mCallbacks.equal ? !mCallbacks.equal(x, y) : x != y) return false;
    }
    return true;
}

const void* CFArray::ValueAt(Long index) const {
    return index >= 0 && index < Count() ? mValues[size_t(index)] : nullptr;
}

bool CFArray::Contains(const void* value) const {
    for (const void* v : mValues)
        if (mCallbacks.equal ? mCallbacks.equal(v, value) : v == value) return true;
    return false;
}

bool CFArray::CanGrow(const char* operation, Long by) const {
    if (!mMutable) {
        W_Bug((std::string("CFArray::") + operation + ": the array is not mutable").c_str());
        return false;
    }
    if (mCapacity && Count() + by > mCapacity) {
        W_Bug((std::string("CFArray::") + operation + ": the array is full").c_str());
        return false;
    }
    return true;
}

bool CFArray::Append(const void* value) { return Insert(Count(), value); }

bool CFArray::Insert(Long index, const void* value) {
    if (!CanGrow("Insert", 1)) return false;
    if (index < 0 || index > Count()) {
        W_Bug("CFArray::Insert: the index is out of range");
        return false;
    }
    mValues.insert(mValues.begin() + index, mCallbacks.retain ? mCallbacks.retain(value) : value);
    return true;
}

bool CFArray::RemoveAt(Long index) {
    if (!mMutable || index < 0 || index >= Count()) {
        W_Bug("CFArray::RemoveAt: the array is not mutable or the index is out of range");
        return false;
    }
    const void* v = mValues[size_t(index)];
    mValues.erase(mValues.begin() + index);
    if (mCallbacks.release) mCallbacks.release(v);
    return true;
}

bool CFArray::AppendArray(const CFArray& other) {
    // A copy first: the other array may be this one.
    const std::vector<const void*> values = other.mValues;
    if (!CanGrow("AppendArray", Long(values.size()))) return false;
    for (const void* v : values) mValues.push_back(mCallbacks.retain ? mCallbacks.retain(v) : v);
    return true;
}

const CFString* AsString(CFTypeRef value) {
    return value && value->TypeID() == CFType::kStringTypeID ? static_cast<const CFString*>(value) : nullptr;
}

const CFArray* AsArray(CFTypeRef value) {
    return value && value->TypeID() == CFType::kArrayTypeID ? static_cast<const CFArray*>(value) : nullptr;
}

CFArray* CreateStringArray(const std::vector<std::u16string>& texts) {
    auto* array = new CFArray(0, &kCFTypeArrayCallBacks);
    for (const std::u16string& t : texts) {
        auto* s = new CFString(t);
        array->Append(s);
        DISP_Obj(s);
    }
    array->Freeze();
    return array;
}

// The string's own units: going through wide characters would cut a character beyond the
// basic plane to its low 16 bits.
std::u16string Utf16FromUtf8(const std::string& utf8) {
    cStr text;
    text.Str_Cpy(utf8);
    return Utf16FromStr(text);
}

std::string Utf8FromUtf16(const std::u16string& units) {
    std::string utf8;
    XML::StringUtilities::WStringToUTF8(std::wstring(units.begin(), units.end()), utf8);
    return utf8;
}

std::u16string Utf16FromStr(const cStr& text) {
    std::u16string out(size_t(std::max<Long>(0, text.Str_Length())), u'\0');
    if (!out.empty()) text.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

}  // namespace plat
