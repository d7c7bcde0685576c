// Saving and exporting documents: Save, Save As, Save As Template, the exports that go through
// the save panel, and the additional copy in a foreign format that can follow a save. Saving to
// a new file swaps packages: the document keeps the new one only when its save succeeded.
#pragma once

#include "core/cTypes.h"

class cDB;
class cFilePkg;
class cStr;
class cVPlnDB;
class cVPlnDBFilePkg;

// Save types of a save-as request; the type chooses the panel's file list, the chosen file
// decides the format written.
enum : int {
    kSaveType_Document = 0,
    kSaveType_ProjectXML = 1,
    kSaveType_MPP = 2,
    kSaveType_MPX = 3,
    kSaveType_MindMap = 4,
    kSaveType_ICalendar = 5,
};

// Saves through the database manager: to the package's file, or through the save panel when it
// has none (which closes the document after its save when closeAfter). A failure shows the
// save-error alert and answers false; no document answers true. The other flags are not read.
bool SAVE_VPln_DB(cVPlnDB* document, bool, bool closeAfter, bool);
// The Save command: true when the save happened or the Save As panel was started.
bool DO_SAVE_DB(cVPlnDB* document, bool alsoAdditional);
// Starts Save As with the panel's file list of the save type; the name is not read.
void DO_SAVEAS_DB(cVPlnDB* document, bool alsoAdditional, cStr* name, int saveType, bool silent);
void DO_SAVEAS_DB_TEMPLATE(cVPlnDB* document);
// The destination package of a save as (retained for the caller), or null when the current edit
// cannot be ended or there is no document. The trailing arguments are not read.
cVPlnDBFilePkg* buildDestinationFilePackageForDB(cVPlnDB* document, void* = nullptr, void* = nullptr);
// The save panel's completion, after the user chose a file: the request is read from the package
// (the panel holds the package until it returns).
void CompleteMacSaveAsCallback(cFilePkg* package, void* data);
// Writes the document to the destination in the format the type or the file decides: the
// format written (1 to 5), 0 for a schedule document (saved or not), -1 when refused.
int DetectFileTypeAndCompleteSave(cVPlnDB* document, cVPlnDBFilePkg* destination, int saveType, bool silent);
// Writes the additional copy; true when one was written. The names, when given, receive the
// copy's name and its file name without any folder.
bool DO_SAVE_DB_ADDITIONAL(cVPlnDB* document, cStr* copyName, cStr* copyFileName);

// The save panel of the shell (a sheet on the document window); Uninstall removes it when it is
// still installed.
void InstallSaveSheetHost();
void UninstallSaveSheetHost();
// The database manager no longer holds the document: what its additional copy knew goes.
void SaveDocuments_Forget(const cDB* document);
