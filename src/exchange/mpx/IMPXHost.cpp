/*
 * Keeps the one host the program asks, falling back to a static default while none is installed,
 * so callers of MPXHost get a usable reference and need no null check.
 */
#include "exchange/mpx/IMPXHost.h"

#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"

namespace {
IMPXHost sDefaultMPXHost;
IMPXHost* sMPXHost = nullptr;
std::vector<std::string> sMPXHostRecorded;
}  // namespace

cVPlnDB* IMPXHost::frontScheduleDocument() {
    return wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->DBMgr_CurDB()) : nullptr;
}

void IMPXHost::openWebAddress(const std::string& address) { sMPXHostRecorded.push_back(address); }

void MPXHost_Set(IMPXHost* host) { sMPXHost = host; }
IMPXHost& MPXHost() { return sMPXHost ? *sMPXHost : sDefaultMPXHost; }
const std::vector<std::string>& MPXHost_RecordedAddresses() { return sMPXHostRecorded; }
