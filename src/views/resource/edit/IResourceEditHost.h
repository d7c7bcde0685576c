// The dialogs that editing the resource view opens: the question of what a new rate of a
// resource does to its assignments, and the resource row format dialog. The dialogs library
// installs the real ones; without them a new rate goes to every assignment and no format
// dialog opens.
#pragma once

#include "core/cTypes.h"

class cStr;
class cUtil;
class cVPlnDB;

class IResourceEditHost {
public:
    // The answers of the rate question.
    enum : Int { kRateCancel = 0, kRateApplyAll = 1, kRateClearAll = 2, kRateApplyCompleted = 3 };

    virtual ~IResourceEditHost() = default;
    // Asks what the new text of a rate field (4 to 6) of a resource with assigned tasks does
    // to their costs: one of the answers above.
    virtual Int AskRateChange(cVPlnDB* document, UInt field, UInt resource, const cStr& text) = 0;
    // The resource row format dialog on a tab (1 Display, 2 Font, 3 Graph).
    virtual void ShowFormatResourceRow(cUtil& view, Int tab) = 0;
};

// Installs the host (not owned); null: none.
void ResourceEditHost_Set(IResourceEditHost* host);
IResourceEditHost* ResourceEditHost_Get();

// What a changed value of a resource field means for its assignments: kRateApplyAll at once
// unless the field is a rate field and the resource is assigned to a task; then the host's
// answer (kRateApplyAll without a host).
Int ResourceRates_Show(cVPlnDB* document, UInt field, UInt resource, const cStr& text);
