// The fields of one bar that a scheduling pass wrote: each is reported to the document once,
// in the order written, all in one call when the bar's values are in, and their dependent
// calculations are brought up to date together.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cTypes.h"

class IEngineDocument;

// The reports of a pass as one bit per bar under each field, for a document whose table keeps
// them only as a set: they go to it one field at a time when the pass is done with its bars,
// in place of a call for every bar.
class ModifiedValueSets {
public:
    explicit ModifiedValueSets(IEngineDocument* document) : mDocument(document) {}
    // A pass left part way still reports what it wrote.
    ~ModifiedValueSets();
    ModifiedValueSets(const ModifiedValueSets&) = delete;
    ModifiedValueSets& operator=(const ModifiedValueSets&) = delete;

    // Bar fields 1 to 63.
    void add(Int field, UInt bar) {
        std::vector<uint64_t>& bars = mBars[field];
        if (bars.empty()) bars.assign(kWords, 0);
        bars[bar / 64] |= uint64_t(1) << (bar % 64);
    }
    void report();

private:
    static constexpr size_t kWords = (size_t(MaxUI) + 64) / 64;
    IEngineDocument* mDocument;
    std::vector<uint64_t> mBars[64];
};

class TaskModificationSet {
public:
    // With sets, the bar's reports go there.
    TaskModificationSet(IEngineDocument* document, UInt bar, ModifiedValueSets* sets = nullptr)
        : mDocument(document), mBar(bar), mSets(sets) {}
    // A bar left part way still reports what it wrote.
    ~TaskModificationSet();
    TaskModificationSet(const TaskModificationSet&) = delete;
    TaskModificationSet& operator=(const TaskModificationSet&) = delete;

    // Bar fields 1 to 63.
    void addModified(Int field);
    bool isEmpty() const { return mFields == 0; }
    bool has(Int field) const { return field > 0 && field < 64 && (mFields >> field) & 1; }
    // The fields added, as bits.
    uint64_t fields() const { return mFields; }
    // The fields not reported yet, in the order they were added.
    void reportAllModified();
    // Ascending field ids.
    void updateCalculationsForAllModified();
    Long reportedCount() const { return mReported; }

private:
    IEngineDocument* mDocument;
    UInt mBar;
    ModifiedValueSets* mSets;
    uint64_t mFields = 0;
    Long mReported = 0;
    // The fields added since the last report, in order; each field is added once.
    Int mPending[64];
    Long mPendingCount = 0;
};
