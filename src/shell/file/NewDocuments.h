// New schedule documents: from the user's default file (or the shared or the program's one, of
// which the user then gets a copy), from scratch, from a template; copies of a document written
// to other files, and the user's default files re-saved with a changed font.
#pragma once

#include "core/cTypes.h"

class cFileInfo;
class cStr;
class cVPlnDB;
class cVPlnDBFilePkg;

// A new document (null on failure), shown when show is set. name, when given, names the default
// file looked for first; kind picks the kind's own default file (0 for the New command); with
// peekName a document built from scratch uses up no untitled name.
cVPlnDB* DO_NEW_SCHEDULE(bool show, cStr* name, Int kind, bool peekName);
// A new untitled document from the default file name in folder, with no file, no password and
// nothing modified; name receives the untitled name. Null when the file did not open.
cVPlnDB* New_Schedule_From_Default(cFileInfo* folder, cStr* name, bool show);
// A new untitled, modified document from the template file, after the template options dialog.
cVPlnDB* New_Schedule_From_Template(cFileInfo* templateFile);
// The same for the template given or, with none, one the open panel asks for (the options are
// then asked for too); true when a document was made.
bool DO_OPEN_FMat_SCHEDULE(cFileInfo* templateFile);
// Writes a copy of the document as name in folder; the document keeps its own package. With
// keepPackage the copy's package is answered (the caller releases it) and name receives its full
// path. Null when keepPackage is clear, and whenever the copy was not written (name is then left
// as it was).
cVPlnDBFilePkg* DUPLICATE_DB_FILE(cVPlnDB* document, cFileInfo* folder, cStr* name, bool keepPackage);
// Re-saves the user's own default file of the kind, if there is one, under the pending font
// change of saving; with clearChange the pending change is switched off afterwards.
void DO_CHANGE_DEFAULT_FILE_FONTS(Int kind, bool clearChange);
