// The fields of one bar that a scheduling pass wrote: each is reported to the document once
// as it is written, and their dependent calculations are brought up to date together.
#pragma once

#include <cstdint>

#include "core/cTypes.h"

class IEngineDocument;

class TaskModificationSet {
public:
    TaskModificationSet(IEngineDocument* document, UInt bar) : mDocument(document), mBar(bar) {}

    // Bar fields 1 to 63.
    void addModified(Int field);
    bool isEmpty() const { return mFields == 0; }
    bool has(Int field) const { return field > 0 && field < 64 && (mFields >> field) & 1; }
    // Ascending field ids.
    void updateCalculationsForAllModified();
    Long reportedCount() const { return mReported; }

private:
    IEngineDocument* mDocument;
    UInt mBar;
    uint64_t mFields = 0;
    Long mReported = 0;
};
