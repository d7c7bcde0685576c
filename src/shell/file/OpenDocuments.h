// The Open command and the one routine through which every schedule file is opened: files of
// other programs go to their importers by extension, an open file's window comes forward, and a
// file that cannot be written is offered read-only.
#pragma once

#include "core/cTypes.h"

class cFileInfo;
class cVPlnDB;
class cVPlnDBFilePkg;

// The 'open' command: the open panel, then as OPEN_FILE_AS_COMMAND; true when a document was
// opened, imported or brought forward.
bool DO_OPEN_SCHEDULE();
// Opens a schedule file into a new document registered with the database manager. With no
// package a lockable one is built, whose open asks for the file. The package is released on
// every failure; result receives the document or null. silentReadOnly reopens a busy or locked
// file read-only without asking.
bool OPEN_VPln_DB(cVPlnDB** result, cVPlnDBFilePkg* package, bool readFlag, bool makeCurrent,
                  bool silentReadOnly);
// Asks, closes the document without saving and opens its file again.
void DO_REVERT_DB(cVPlnDB* document);
// Opens a file as the Open command does after its panel (importers by extension, an open
// schedule brought forward); true when a document was opened, imported or brought forward.
// The reference to the file stays the caller's.
bool OPEN_FILE_AS_COMMAND(cFileInfo* file);

// Names a document imported from the file after it: the file's name without its extension, with
// the document extension; the document stays without a file (unsaved), and its window's title
// follows.
void NAME_IMPORTED_DB(cVPlnDB* document, cFileInfo* file);
// After an import (document null when it failed): the document's stores give back the room they
// grew by record by record, its pass its tables' room, and the heap what the import freed.
void TIDY_IMPORTED_DB(cVPlnDB* document);
// The alert of collection 801 that an open error code shows, every code but a cancel and those
// whose read said why already (0: none, only the log line); for the codes that ask instead
// (4, 5, 7), the question's index. The alerts of an open are headed with the file's name.
Int OPEN_VPln_DB_Alert_Index(Int code);
// The foreign format a file name's extension names, compared without case, as the Open command
// tests them in turn: its file-dialog kind (12 Project XML, 11 MPX, 14 MPP/MPT/XER, 15 mind map,
// 13 iCalendar) and the origin type an imported document gets; false for a schedule document.
bool OPEN_Foreign_Kind(cFileInfo* file, Int* kind, Int* originType);
// A document stored without views gets the built-in schedule and resource views, listing every
// activity and resource, on the period of all its bars; true when they were built.
bool VPlnDB_Upkeep_Views(cVPlnDB* document);
// The filter named (659, 7) inserted between neighbours named by (659, 6) and (659, 8) of the
// schedule view's filter table; true when one was inserted.
bool VPlnDB_Upkeep_Filters(cVPlnDB* document);
