// MPP, MPT, MPX and XER files open, and documents are saved as MPX files, by converting
// through Microsoft Project XML with the Java conversion host: an import converts the file into
// a temporary Project XML file and opens that through the XML import; the MPX export writes the
// document as Project XML and converts that into the chosen file. Each conversion has a private
// folder of its own in the cache folder, removed again with everything in it.
#pragma once

#include "core/cTypes.h"

class cFileInfo;
class cFilePkg;
class cStr;
class cVPlnDB;

namespace ProjectMPP {

// The temporary file's name inside a conversion's private folder.
inline constexpr const char* tempFilename = "VrlImport.xml";
// File kinds of the open and save panels: MPX and MPP (also MPT and XER).
inline constexpr Int kMPXFileKind = 11;
inline constexpr Int kMPPFileKind = 14;

class Importer {
public:
    Importer() = delete;
    // Import an MPP file (the file commands use it for MPT and XER files too) or an MPX file;
    // take over the caller's reference to the file. The new document, or null.
    static cVPlnDB* Import(cFileInfo* file, bool silent);
    static cVPlnDB* Import_MPX_XER(cFileInfo* file, bool silent);
};

class Exporter {
public:
    Exporter() = delete;
    // Writes the document as MPX into target (the reference stays the caller's); true when the
    // converted file was written. A conversion that gives no file, or an empty one, shows alert
    // (801, 173) and leaves target as it was.
    static bool ExportMPX(cVPlnDB* document, cFileInfo* target);
};

// The save panel's proposed name for an MPX export of a document shown under displayName.
cStr ExportProposedName(const cStr& displayName);

}  // namespace ProjectMPP

// Imports an MPX file (null: asks with the open panel); the flag is not used. Takes over the
// reference to the file.
cVPlnDB* IMPORT_MPX(cFileInfo* file, bool, bool silent);
// Exports the document (null: the front schedule view's) as MPX into the package's file, or
// into a file chosen with the save panel when there is no package.
void EXPORT_MPX(cVPlnDB* document, cFilePkg* package, bool silent);
// The same export into a given file (the reference is taken over), as the file commands and
// the exchange host call it; false when it was stopped or failed.
bool EXPORT_MPX_To_File(cVPlnDB* document, cFileInfo* file, bool silent);

// The foreign kind of an MPP, MPT, XER (kMPPFileKind) or MPX (kMPXFileKind) file name, compared
// without case; 0 for any other.
Int MPXForeignFileKind(const cStr& name);
// Opens such a file by its kind as the open command does and sets the new document's origin
// type (1 MPP and MPT, 3 MPX, 6 XER); takes over the reference. Null for another kind.
cVPlnDB* ImportMPXForeignFile(cFileInfo* file, Int kind, bool silent);
