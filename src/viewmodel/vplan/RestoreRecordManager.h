// The full outline order of the schedule view kept as a tree while the view is filtered or sorted:
// one record per master line, each with the records of its collapsed children under it. It is
// stored with the schedule view model and rebuilds the shown lines when the full view returns.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cActData;
class cRWBf;
class cSchedSRpt;

class RestoreRecordManager : public cObj {
public:
    static constexpr Int kObjectType = 763;
    static constexpr UInt kClassVersion = 1;
    // A damaged file cannot nest records deeper than there are activity ids.
    static constexpr Long kMaxDepth = 65535;
    // Activity fields: the display data and the children table of a collapsed activity (16-bit ids).
    static constexpr UInt kActRecDataFld = 1;
    static constexpr UInt kActChildrenFld = 5;

    // One master line: the activity (0 when the line holds no activity) and its collapsed
    // children in order. Copies, moves and destruction walk the tree without recursion.
    struct Record {
        UInt id = 0;
        std::vector<Record> children;

        Record() = default;
        explicit Record(UInt rec) : id(rec) {}
        Record(const Record& other);
        Record(Record&& other) noexcept = default;
        Record& operator=(const Record& other);
        Record& operator=(Record&& other) noexcept;
        ~Record();

        // The activity and, when it is collapsed, its children table, each child built the same way.
        void build(UInt rec, cSchedSRpt* owner);
        // Children first: each collapsed activity gets its children table and collapsed flag back.
        void restore(cSchedSRpt* owner);
        // Depth-first over the children (a child before its own children): the first record with
        // the id is replaced by record / gets record right after it / is removed, its first child
        // (with that child's children) taking its place. True when one was found.
        bool addRecord(const Record& record, UInt rec);
        bool insertRecord(const Record& record, UInt rec);
        bool deleteRecord(UInt rec);
        // One record of the stored form: UInt id, Long child count, then the children.
        Int write(cRWBf* stream) const;
        Int read(cRWBf* stream);
        // The same ids in the same shape.
        bool operator==(const Record& other) const;
    };

    // Throws cZOVException without an owner.
    explicit RestoreRecordManager(cSchedSRpt* owner);
    RestoreRecordManager(const RestoreRecordManager&) = delete;
    RestoreRecordManager& operator=(const RestoreRecordManager&) = delete;
    ~RestoreRecordManager() override;

    Int ObjectType() const override { return kObjectType; }
    // The stored form, without an object record head:
    //   UInt  class version (1)
    //   Long  master line height
    //   Long  number n of top-level records, then n records (Record::write)
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // One record per shown line of the owner; the master line height is the owner's total.
    void build();
    // Documents of format 13 and older kept the master table: one record per master line when
    // it differs from the shown table.
    void convert();
    // The owner's shown lines and collapsed children back from the tree, then its heights.
    void restore();
    void restoreMaster();

    void addRecord(UInt rec, UInt replaced, Long height);
    void insertRecord(UInt rec, UInt above, Long height);
    void deleteRecord(UInt rec, Long height);
    // Starting at above, while the activity is collapsed, the last entry of its children table.
    UInt findDeepestChildRecID(UInt rec, UInt above);

    std::vector<Record>& records() { return mRecords; }
    const std::vector<Record>& records() const { return mRecords; }
    Long masterLineHeight() const { return mMstrLineHth; }
    void setMasterLineHeight(Long height) { mMstrLineHth = height; }
    UInt version() const { return mVersion; }
    cSchedSRpt* owner() const { return mOwner; }

    // The activity display data of a record of the owner's document; null when it has none.
    static cActData* ActivityData(cSchedSRpt* owner, UInt rec);
    static std::vector<UInt> ChildrenTable(cSchedSRpt* owner, UInt rec);
    static void SetChildrenTable(cSchedSRpt* owner, UInt rec, const std::vector<UInt>& ids);

private:
    UInt mVersion = 0;
    std::vector<Record> mRecords;
    cSchedSRpt* mOwner;
    Long mMstrLineHth = 0;
};

// A pre-order walk over a vector of records: each record before its children, children in order.
class RestoreRecordManagerIterator {
public:
    explicit RestoreRecordManagerIterator(const std::vector<RestoreRecordManager::Record>& records)
        : mRecords(records) {}

    // The first top-level record; null when there is none.
    const RestoreRecordManager::Record* begin();
    // The record after the current one; null after the last.
    const RestoreRecordManager::Record* next();
    const RestoreRecordManager::Record* current() const { return mCurrent; }

private:
    struct Visit {
        const RestoreRecordManager::Record* record;
        size_t child;
    };
    const std::vector<RestoreRecordManager::Record>& mRecords;
    const RestoreRecordManager::Record* mCurrent = nullptr;
    size_t mTop = 0;
    std::vector<Visit> mStack;
};
