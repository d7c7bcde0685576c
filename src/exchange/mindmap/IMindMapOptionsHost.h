// The options of a mind-map import, asked before the map is read: the options dialog installs
// itself here. Without it the import takes the dialog's starting values (summary parents, the
// document's project calendar) and goes on.
#pragma once

#include "core/cTypes.h"
#include "exchange/mindmap/Importer.h"

class cVPlnDB;

class IMindMapOptionsHost {
public:
    virtual ~IMindMapOptionsHost() = default;
    // Mode 1 a new document, 2 the current one. False when the user cancelled: the caller's
    // options are then as they were.
    virtual bool showOptions(cVPlnDB* db, MindManagerXML::Importer::Options& options, Int mode);
};

void MindMapOptionsHost_Set(IMindMapOptionsHost* host);
IMindMapOptionsHost* MindMapOptionsHost_Get();
IMindMapOptionsHost& MindMapOptionsHost();
