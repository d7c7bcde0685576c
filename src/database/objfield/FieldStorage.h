// Pluggable value stores of modular fields: a set of values addressed by a 1-based index (the
// record id), and the store of object values that holds one reference to each object.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;

namespace ZOV {

class FieldStorage : public cObj {
public:
    // Stored form (see the writer): index-free when dense, index-prefixed when sparse.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Number of indices holding a value that is not nil.
    virtual Long ValueCount() const = 0;
    // The highest index holding a value; 0 when none.
    virtual Long MaximumIndex() const = 0;
    virtual void GetAllStoredIndices(std::vector<Long>& out) const = 0;
    virtual void GetAllStoredValues(std::vector<void*>& out) = 0;
    virtual void GetAllStoredValues(std::vector<const void*>& out) const = 0;
    // The entry's bytes; null when the index holds nothing.
    virtual const void* ValueForIndex(Long index) const = 0;
    // Stores the value at value; a nil value removes the index's value.
    virtual void SetValueForIndex(const void* value, Long index) = 0;
    virtual void RemoveValueFromIndex(Long index) = 0;
    virtual void ClearValues() = 0;
    // Stores each of other's values under its index.
    virtual void AddFieldStorageValues(const FieldStorage& other);
    virtual void Assign(const FieldStorage& other);
    virtual Long ValueTypeSize() const = 0;
    virtual const void* NilValue() const = 0;
    virtual bool ValueIsNil(const void* value) const;
    // Gives up what an entry at value holds.
    virtual void CleanupValue(void* value) const = 0;
    virtual Int SerializeValueToRWBf(const void* value, cRWBf* stream, bool compacted) const = 0;
    // Reads one value into out (ValueTypeSize bytes); the caller holds what it refers to.
    virtual Int DeserializeValueFromRWBf(void* out, cRWBf* stream, bool compacted) = 0;
    virtual bool UsesCompactedStorage() const = 0;
};

// Object values: entry i - 1 holds the reference of index i, null for none; storing retains
// and replacing, removing, clearing and destruction release.
class ObjectStorage : public FieldStorage {
public:
    using tCreator = cObj* (*)();

    explicit ObjectStorage(tCreator creator);
    ~ObjectStorage() override;

    static constexpr Int kObjectType = 129;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    Long ValueCount() const override;
    Long MaximumIndex() const override;
    void GetAllStoredIndices(std::vector<Long>& out) const override;
    // The objects themselves, in index order.
    void GetAllStoredValues(std::vector<void*>& out) override;
    // Pointers to their entries, in index order.
    void GetAllStoredValues(std::vector<const void*>& out) const override;
    const void* ValueForIndex(Long index) const override;
    void SetValueForIndex(const void* value, Long index) override;
    void RemoveValueFromIndex(Long index) override;
    void ClearValues() override;
    Long ValueTypeSize() const override;
    const void* NilValue() const override;
    bool ValueIsNil(const void* value) const override;
    void CleanupValue(void* value) const override;
    Int SerializeValueToRWBf(const void* value, cRWBf* stream, bool compacted) const override;
    Int DeserializeValueFromRWBf(void* out, cRWBf* stream, bool compacted) override;
    bool UsesCompactedStorage() const override;

private:
    std::vector<cObj*> mEntries;
    tCreator mCreator;
};

}  // namespace ZOV
