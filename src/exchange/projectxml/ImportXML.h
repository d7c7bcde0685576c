// The one entry through which an XML file becomes a new schedule document: the file is read
// into the XML object model and its root element chooses the importer.
#pragma once

#include "core/cTypes.h"

class cFileInfo;
class cStr;
class cVPlnDB;

class ImportXML {
public:
    ImportXML() = delete;
    // Takes over the caller's reference to the file (released before the return, whatever the
    // outcome); null asks the user for a file. silent keeps back the chosen importer's own
    // failure alert, not the alert of an unreadable file. The new document, or null.
    static cVPlnDB* Import(cFileInfo* file, bool silent);
};

// Opens a foreign file by its kind as the file commands and the document manager's open path
// call it (12: Project XML). Takes over the reference as ImportXML::Import does; null for a kind
// that has no importer here.
cVPlnDB* ImportForeignFile(cFileInfo* file, Int kind, bool silent);
// The foreign kind a file name's extension names, compared without case (".xml" gives 12); 0
// for a file of the program's own or unknown kind.
Int ForeignFileKind(const cStr& name);
