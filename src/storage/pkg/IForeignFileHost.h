// Files of other programs that the document manager's open path hands to an importer: the
// exchange library installs the importers by file kind; without a host no foreign file opens.
#pragma once

#include "core/cTypes.h"

class cDB;
class cFileInfo;
class cStr;

class IForeignFileHost {
public:
    virtual ~IForeignFileHost() = default;
    // The foreign kind that a file name names (12: Project XML); 0 for none.
    virtual Int foreignFileKind(const cStr& name) = 0;
    // The new document imported from the file, or null; takes over the reference to the file.
    virtual cDB* importForeignFile(cFileInfo* file, Int kind, bool silent) = 0;
    // Writes the document as a file of the kind; takes over the reference to the file. False
    // when no exporter of the kind is installed or the export failed.
    virtual bool exportForeignFile(cDB* db, cFileInfo* file, Int kind, bool quiet);
};

// Installs the host (not owned); null removes it.
void ForeignFileHost_Set(IForeignFileHost* host);
IForeignFileHost* ForeignFileHost_Get();

// Opens a file of another program as a new document, made current; null when the file is of no
// foreign kind an importer is installed for (the reference is then left with the caller) or the
// import failed (the reference is released).
cDB* DBMgr_Open_Foreign_File(cFileInfo* file, bool silent);
