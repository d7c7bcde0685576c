// The fields of one bar that a scheduling pass wrote: each is reported to the document once,
// in the order written, all in one call when the bar's values are in, and their dependent
// calculations are brought up to date together.
#pragma once

#include <cstdint>

#include "core/cTypes.h"

class IEngineDocument;

class TaskModificationSet {
public:
    TaskModificationSet(IEngineDocument* document, UInt bar) : mDocument(document), mBar(bar) {}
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
    uint64_t mFields = 0;
    Long mReported = 0;
    // The fields added since the last report, in order; each field is added once.
    Int mPending[64];
    Long mPendingCount = 0;
};
