// Reading the item clipboard ('VPTI') into the page editor. Any program can put a block of that
// kind on the clipboard, so the whole block is read and checked before the page editor enters
// any item: a paste takes all of its text boxes and pictures or none.
//
// After the 42-byte head (ScrapHeads.h), by the head's source kind:
//   1 (the schedule view)  the relink table object; the resources block (Long n, then per
//                           resource its row buffer object and two calendar objects); then per
//                           item its row buffer object, Int x, Int y, UInt source record, and
//                           for a bar its calendar and assignment data
//   other (the page editor) Long n, then n row buffer objects (skipped); then per item its row
//                           buffer object, Int x, Int y, UInt source record
// The counts at 38 and 40 together give the number of items.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "views/schedule/clip/ScrapHeads.h"

class cRWBf;
class cVPlnDB;

// One text box or picture of the block: its row buffer (detached, still with font numbers),
// its top-left corner in the head's coordinates and its record in the copying document.
struct rPgEScrapItem {
    ZOV::RetainPointer<cSchedScrapLRBf> row;
    Int x = 0;
    Int y = 0;
    UInt source = 0;
};

enum : Int {
    kPgEScrap_Read = 0,  // read whole; the items are in the list (bars are left out)
    kPgEScrap_Bad = 1,   // another version, a count that does not fit, or a damaged part
};

// Reads the block from the stream's first byte to its end; the document is only read (its files
// must hold every file a row names). head is filled when the block is read.
Int PgEItemScrap_Read(cVPlnDB* db, cRWBf* stream, rVPTIScrap* head, std::vector<rPgEScrapItem>* items);
