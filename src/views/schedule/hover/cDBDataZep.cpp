/*
 * Serves a hover table cell by cell: each query fetches the row's (file, field) pair from mTable
 * and sorts it into one of three cases. The setup link is tested first, then a field the document
 * knows, and what remains goes to the subclass hooks. TableZep_Build_Table has to fill mTable
 * beforehand, because without it DBDataZep_Line fails and the queries fall back to plain text,
 * false or an empty rectangle.
 */
#include "views/schedule/hover/cDBDataZep.h"

#include "core/color/cZOVColor.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "viewengine/hover/cZepCustom.h"

namespace {
// Text of the setup link's label.
constexpr Long kDBDataZep_SetupLinkStrings = 506;
constexpr Char kDBDataZep_Underline = 4;
}  // namespace

cDBDataZep::cDBDataZep(cRezuzuveMon* monitor, UInt masterFile, UInt record)
    : cTableZep(monitor), mMasterFile(masterFile), mRecord(record) {}

cVLT* cDBDataZep::CreateDataTableObject() { return new cVLT(Long(sizeof(rDBZepLine))); }

bool cDBDataZep::TableZep_Build_Table() {
    // The present table is dropped first because the manager receives the address of mTable and
    // supplies the list itself. A load that reports success but leaves mTable null still counts as
    // failure.
    DISP_Obj(mTable);
    cZepCustomMgr* manager = cZepCustomMgr::mMgr;
    return manager && manager->ZepCustomMgr_Load_Custom(DBDataZep_ZCI(), &mTable) && mTable;
}

// Rows count from 1: with three lines, rows 1 to 3 succeed, while 0 and 4 return false and leave
// *line as it was.
bool cDBDataZep::DBDataZep_Line(Int row, rDBZepLine* line) const {
    if (!mTable || row < 1 || row > mTable->mNumLines) return false;
    mTable->Get_LData(row, line);
    return true;
}

Rect cDBDataZep::DBDataZep_Calc_Free(Int, Int, UInt, UInt) { return Rect{0, 0, 0, 0}; }

Int cDBDataZep::TableZep_CellType(Int row, Int column) {
    rDBZepLine line;
    if (!DBDataZep_Line(row, &line)) return kCellText;
    if (line.file == kSetupLink && line.field == kSetupLink) return kCellLink;
    cVPlnDB* db = DBDataZep_DB();
    if (db && db->DB_Fld(line.file, line.field)) return kCellText;
    return DBDataZep_CellType(row, column, UInt(line.file), UInt(line.field));
}

bool cDBDataZep::TableZep_Get_Value(Int row, Int column, cStr* out) {
    if (!out) return false;
    out->Str_Cpy();
    rDBZepLine line;
    if (!DBDataZep_Line(row, &line)) return false;
    if (line.file == kSetupLink && line.field == kSetupLink) {
        if (column == 1)
            out->Str_Get_From_XML_StringCollection(kDBDataZep_SetupLinkStrings, 1, cStr::kXMLStrings);
        // Column 2 of the link row succeeds with empty text, so the pair (-1, -1) never reaches
        // the hooks below.
        return true;
    }
    cVPlnDB* db = DBDataZep_DB();
    if (cFld* field = db ? db->DB_Fld(line.file, line.field) : nullptr) {
        if (column == 1) {
            field->Fld_Cpy_Name(out);
        } else if (column == 2) {
            // mMasterFile and mRecord say which record the box is about, the line says which value
            // is wanted; the two files may differ.
            db->DB_Cpy_ValueStr(mMasterFile, UInt(line.file), UInt(line.field), mRecord, nullptr, out);
        }
        return true;
    }
    // For a pseudo-field the hook's own result is returned, so a subclass that overrides neither
    // hook yields false in both columns.
    if (column == 1) return DBDataZep_Get_Label(UInt(line.file), UInt(line.field), out);
    if (column == 2) return DBDataZep_Get_Data(UInt(line.file), UInt(line.field), out);
    return true;
}

void cDBDataZep::TableZep_VDate_Style(Int row, Int column, Char& style) {
    rDBZepLine line;
    if (column == 1 && DBDataZep_Line(row, &line) && (line.file == kSetupLink || line.field == kSetupLink))
        style = Char(style | kDBDataZep_Underline);
}

void cDBDataZep::TableZep_VDate_Color(Int, Int column, cZOVColor& colour) {
    if (column == 2) colour = cZOVColor::blue;
}

void cDBDataZep::TableZep_Draw_Free(ZOV::DrawingContext& dc, Int row, Int column, const Rect& r) {
    rDBZepLine line;
    if (DBDataZep_Line(row, &line))
        DBDataZep_Draw_Free(dc, row, column, UInt(line.file), UInt(line.field), r);
}

Rect cDBDataZep::TableZep_Calc_Free(Int row, Int column) {
    rDBZepLine line;
    if (!DBDataZep_Line(row, &line)) return Rect{0, 0, 0, 0};
    return DBDataZep_Calc_Free(row, column, UInt(line.file), UInt(line.field));
}

void cDBDataZep::TableZep_Link_Hit(Int, Int) {
    if (cZepCustomMgr::mMgr) cZepCustomMgr::mMgr->ZepCustomMgr_Show_Setup(DBDataZep_ZCI(), false);
}
