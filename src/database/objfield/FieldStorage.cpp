#include "database/objfield/FieldStorage.h"

#include <cstring>

#include "core/stream/cRWBf.h"
#include "database/db/detail/DBStream.h"

namespace ZOV {

namespace {
constexpr Int kStorageVersion = 1;
constexpr Int kObjectStorageVersion = 1;
// Indices are record ids.
constexpr Long kMaxIndex = MaxUI;
cObj* const kNoObj = nullptr;
}  // namespace

void FieldStorage::AddFieldStorageValues(const FieldStorage& other) {
    std::vector<Long> indices;
    other.GetAllStoredIndices(indices);
    for (Long i : indices) SetValueForIndex(other.ValueForIndex(i), i);
}

void FieldStorage::Assign(const FieldStorage& other) {
    if (&other == this) return;
    ClearValues();
    AddFieldStorageValues(other);
}

bool FieldStorage::ValueIsNil(const void* value) const { return value == nullptr; }

// Stored form, after the object record header (Long 0, Int object type):
//   Int   version 1
//   Bool  compacted
//   Long  count: the highest index when compacted, else the number of values
//   compacted: for index 1 to count, the value with its presence Bool
//   sparse: for each stored index ascending, Long index, then the value
// followed by the subclass's part.
Int FieldStorage::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    const bool compacted = UsesCompactedStorage();
    const Long count = compacted ? MaximumIndex() : ValueCount();
    if ((err = stream->RWBf_Apnd_Int(kStorageVersion))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(compacted)))) return err;
    if ((err = stream->RWBf_Apnd_Long(count))) return err;
    if (compacted) {
        for (Long i = 1; i <= count; ++i)
            if ((err = SerializeValueToRWBf(ValueForIndex(i), stream, true))) return err;
        return 0;
    }
    std::vector<Long> indices;
    GetAllStoredIndices(indices);
    for (Long i : indices) {
        if ((err = stream->RWBf_Apnd_Long(i))) return err;
        if ((err = SerializeValueToRWBf(ValueForIndex(i), stream, false))) return err;
    }
    return 0;
}

Int FieldStorage::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    bool compacted = false;
    Long count = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    if ((err = stream->RWBf_Get_Bool(compacted))) return err;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // Every value takes at least one byte; indices are record ids.
    if (count < 0 || count > kMaxIndex || count > stream->RWBf_Bytes_Left()) return DB_Refuse(stream);
    std::vector<char> value(size_t(ValueTypeSize() > 0 ? ValueTypeSize() : 1));
    for (Long n = 1; n <= count; ++n) {
        Long index = n;
        if (!compacted) {
            if ((err = stream->RWBf_Get_Long(index))) return err;
            if (index < 1 || index > kMaxIndex) return DB_Refuse(stream);
        }
        std::memset(value.data(), 0, value.size());
        if ((err = DeserializeValueFromRWBf(value.data(), stream, compacted))) return err;
        SetValueForIndex(value.data(), index);
        // The storage now holds its own reference; the reader's goes.
        if (!ValueIsNil(value.data())) CleanupValue(value.data());
    }
    return 0;
}

ObjectStorage::ObjectStorage(tCreator creator) : mCreator(creator) {}

ObjectStorage::~ObjectStorage() { ClearValues(); }

Int ObjectStorage::ObjectType() const { return kObjectType; }

Int ObjectStorage::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = FieldStorage::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kObjectStorageVersion);
}

Int ObjectStorage::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = FieldStorage::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    return stream->RWBf_Get_Int(version);
}

Long ObjectStorage::ValueCount() const {
    Long n = 0;
    for (cObj* o : mEntries)
        if (o) ++n;
    return n;
}

Long ObjectStorage::MaximumIndex() const {
    for (Long i = Long(mEntries.size()); i >= 1; --i)
        if (mEntries[size_t(i - 1)]) return i;
    return 0;
}

void ObjectStorage::GetAllStoredIndices(std::vector<Long>& out) const {
    out.clear();
    out.reserve(size_t(ValueCount()));
    const Long max = MaximumIndex();
    for (Long i = 1; i <= max; ++i)
        if (mEntries[size_t(i - 1)]) out.push_back(i);
}

void ObjectStorage::GetAllStoredValues(std::vector<void*>& out) {
    out.clear();
    for (cObj* o : mEntries)
        if (o) out.push_back(o);
}

void ObjectStorage::GetAllStoredValues(std::vector<const void*>& out) const {
    out.clear();
    for (const cObj* const& o : mEntries)
        if (o) out.push_back(&o);
}

const void* ObjectStorage::ValueForIndex(Long index) const {
    if (index < 1 || index > Long(mEntries.size()) || !mEntries[size_t(index - 1)]) return nullptr;
    return &mEntries[size_t(index - 1)];
}

void ObjectStorage::SetValueForIndex(const void* value, Long index) {
    if (ValueIsNil(value)) {
        RemoveValueFromIndex(index);
        return;
    }
    if (index < 1 || index > kMaxIndex) return;
    cObj* obj = nullptr;
    std::memcpy(&obj, value, sizeof obj);
    if (Long(mEntries.size()) < index) mEntries.resize(size_t(index), nullptr);
    cObj*& entry = mEntries[size_t(index - 1)];
    if (entry == obj) return;
    obj->retain();
    cObj* old = entry;
    entry = obj;
    DISP_Obj(old);
}

void ObjectStorage::RemoveValueFromIndex(Long index) {
    if (index < 1 || index > Long(mEntries.size())) return;
    cObj* old = mEntries[size_t(index - 1)];
    if (!old) return;
    mEntries[size_t(index - 1)] = nullptr;
    mEntries.resize(size_t(MaximumIndex()));
    DISP_Obj(old);
}

void ObjectStorage::ClearValues() {
    std::vector<cObj*> old;
    old.swap(mEntries);
    for (cObj* o : old) DISP_Obj(o);
}

Long ObjectStorage::ValueTypeSize() const { return Long(sizeof(cObj*)); }

const void* ObjectStorage::NilValue() const { return &kNoObj; }

bool ObjectStorage::ValueIsNil(const void* value) const {
    if (!value) return true;
    cObj* obj = nullptr;
    std::memcpy(&obj, value, sizeof obj);
    return obj == nullptr;
}

void ObjectStorage::CleanupValue(void* value) const {
    if (!value) return;
    cObj* obj = nullptr;
    std::memcpy(&obj, value, sizeof obj);
    DISP_Obj(obj);
}

Int ObjectStorage::SerializeValueToRWBf(const void* value, cRWBf* stream, bool compacted) const {
    cObj* obj = nullptr;
    if (value) std::memcpy(&obj, value, sizeof obj);
    Int err = 0;
    if (compacted && (err = stream->RWBf_Apnd_Bool(Bool(obj != nullptr)))) return err;
    return obj ? obj->Obj_ApndTo_RWBf(stream) : 0;
}

Int ObjectStorage::DeserializeValueFromRWBf(void* out, cRWBf* stream, bool compacted) {
    cObj* obj = nullptr;
    std::memcpy(out, &obj, sizeof obj);
    if (compacted) {
        bool present = false;
        Int err = stream->RWBf_Get_Bool(present);
        if (err || !present) return err;
    }
    obj = stream->RWBf_Get_Obj(mCreator ? mCreator() : nullptr);
    if (!obj) return DB_Read_Err(stream);
    std::memcpy(out, &obj, sizeof obj);
    return 0;
}

bool ObjectStorage::UsesCompactedStorage() const { return MaximumIndex() < 4 * ValueCount(); }

}  // namespace ZOV
