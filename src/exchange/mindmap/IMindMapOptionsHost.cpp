/*
 * Holds the one installed options host and falls back to a built-in one that asks nothing and
 * always accepts. The installed host is not owned, so its owner must reset it to null before
 * destroying it.
 */
#include "exchange/mindmap/IMindMapOptionsHost.h"

#include "document/cVPlnDB.h"

namespace {

IMindMapOptionsHost sDefaultHost;
IMindMapOptionsHost* sHost = nullptr;

}  // namespace

bool IMindMapOptionsHost::showOptions(cVPlnDB* db, MindManagerXML::Importer::Options& options, Int) {
    options.summarizeParents = true;
    if (db) db->getProjectWorkCalendarId(kThisFileGUID, options.workCalendarId);
    return true;
}

void MindMapOptionsHost_Set(IMindMapOptionsHost* host) { sHost = host; }
IMindMapOptionsHost* MindMapOptionsHost_Get() { return sHost; }
IMindMapOptionsHost& MindMapOptionsHost() { return sHost ? *sHost : sDefaultHost; }
