// What the page editor's item files share about a page item's record: its fields, its border
// and font, its line in a page-item table, and the text of a dropped or read text file.
#pragma once

#include "core/cTypes.h"

class cFileInfo;
class cStr;
class cUtil;
class cVLT;

// Fields of a page item's record (text blocks file 2, pictures file 3): the top-left corner in
// the page frame, two fields a schedule-view item uses (emptied on a page), the item record, and
// the text or picture data.
inline constexpr UInt kPgEItems_PosFld = 1;
inline constexpr UInt kPgEItems_MomentFld = 2;
inline constexpr UInt kPgEItems_OffsetFld = 3;
inline constexpr UInt kPgEItems_LookFld = 4;
inline constexpr UInt kPgEItems_DataFld = 5;

// Line n (1-based) of a page-item table: its file and record.
void PgEItems_Table_Line(const cVLT* table, Long n, Int* file, UInt* record);
// A text file's contents with its line ends as carriage returns; false when it is not a text
// file or cannot be read.
bool PgEItems_Read_TextFile(cUtil* view, cFileInfo* file, cStr* out);
// Carriage return for CR-LF pairs and line feeds.
void PgEItems_CR_Line_Ends(cStr* text);
