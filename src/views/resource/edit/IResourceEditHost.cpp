/*
 * Settles what a changed resource value does to its assignments: cases with nothing to choose are
 * answered here, and the rest go to the installed host.
 */
#include "views/resource/edit/IResourceEditHost.h"

#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"

namespace {

IResourceEditHost* gResourceEditHost = nullptr;
constexpr UInt kResourceRates_FirstRateFld = 4, kResourceRates_LastRateFld = 6;

}  // namespace

void ResourceEditHost_Set(IResourceEditHost* host) { gResourceEditHost = host; }

IResourceEditHost* ResourceEditHost_Get() { return gResourceEditHost; }

Int ResourceRates_Show(cVPlnDB* document, UInt field, UInt resource, const cStr& text) {
    // Fields 4, 5 and 6 go on to the question; field 3 or 7 returns here.
    if (field < kResourceRates_FirstRateFld || field > kResourceRates_LastRateFld || !document)
        return IResourceEditHost::kRateApplyAll;
    const cAssignDB* assignments = document->getAssignDB();
    // With no task assigned there are no costs to ask about, so the user is not disturbed.
    if (!assignments || assignments->countTasksAssigned(Long(resource)) == 0)
        return IResourceEditHost::kRateApplyAll;
    if (!gResourceEditHost) {
        W_Bug("ResourceRates_Show: no rate question, the rate goes to every assignment");
        return IResourceEditHost::kRateApplyAll;
    }
    return gResourceEditHost->AskRateChange(document, field, resource, text);
}
