// The schedule-family editor's drops and pastes: what is dropped on a cell goes into it.
#include <string>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/hyperlink/cURLObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/legacy/cLegacyImage.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/drop/cVPlnSREDropTarget.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// Past any text: the insertion point goes to the end.
constexpr Int kVPlnSREDrop_TextEnd = 32000;

}  // namespace

cDropTarget* cVPlnSRE::VPlnSRE_Build_DropTarget() { return new cVPlnSREDropTarget(this); }

bool cVPlnSRE::VPlnSRE_Drop_On_Cells(Point p) const {
    Int section = 0;
    return SRE_Get_SectorType(p, &section) == STyp_RptCont;
}

bool cVPlnSRE::Util_Drop_Interact() {
    return dropTarget() && VPlnSRE_Drop_On_Cells(host().windowPointToLocal(dropTarget()->dropPoint()));
}

void cVPlnSRE::Util_Drop_Import(cFileInfo* file, Int kind, Point p) {
    if (!VPlnSRE_End_Pending_Edit()) return;
    // A document is opened as the Open command opens it, wherever it was dropped.
    if (kind == cVPlnSREDropTarget::kDocumentFile) {
        if (ICommandChainHost* shell = CommandChainHost_Get()) shell->OpenDroppedDocument(file);
        return;
    }
    if (!VPlnSRE_Drop_On_Cells(p)) {
        cSRE::Util_Drop_Import(file, kind, p);
        return;
    }
    rSREA a;
    if (VPlnSRE_Image_Cell_At(p, &a)) {
        if (ZOV::cLegacyImage* image = ZOV::cGraphicImportExport::ImportFileIntoImageObject(file, false)) {
            InsertImageAtRowColumn(image, a.line, a.column);
            image->release();
            return;
        }
    }
    // A file that is no picture puts its path into the cell.
    Util_Drop_Import_Str(file, p);
}

bool cVPlnSRE::VPlnSRE_Image_Cell_At(Point p, rSREA* a) {
    Int cursor = 0;
    if (!SRE_Analyze_Point(p, 1, a, &cursor)) return false;
    // A cell of a field that draws and tracks itself; the grid reports it as a cell hit.
    if (a->type != ATyp_SelfMouseFld && a->type != ATyp_CellTE) return false;
    return a->line >= 1 && a->column >= 1 && DataTypeForColumn(a->column) == DTyp_Image;
}

void cVPlnSRE::Util_Drop_Import_Str(cFileInfo* file, Point p) {
    if (!VPlnSRE_End_Pending_Edit()) return;
    if (VPlnSRE_Drop_On_Cells(p))
        Util_Paste_StaticObj(file, p);
    else
        cSRE::Util_Drop_Import_Str(file, p);
}

void cVPlnSRE::Util_Drop_Import_MoveStr(cStr* text, Point p) {
    if (!VPlnSRE_End_Pending_Edit()) return;
    if (VPlnSRE_Drop_On_Cells(p))
        Util_Drop_Paste_StaticObj(text, p);
    else
        cSRE::Util_Drop_Import_MoveStr(text, p);
}

bool cVPlnSRE::Util_Paste_StaticObj(cFileInfo* file, Point p) {
    if (!file || !VPlnSRE_End_Pending_Edit()) return false;
    Long line = 0, column = 0;
    if (!SRE_Find_CellPosition(p, SRE_ContRect(), &line, &column)) return false;
    UInt fileID = 0, fieldID = 0;
    SRE_Get_Column_FileID_FldID(column, &fileID, &fieldID);
    cVPlnDB* db = utilDB();
    const cFld* field = db && fieldID != 0 ? db->DB_Fld(fileID, fieldID) : nullptr;
    if (!field) return false;
    cStr text;
    // The view's drop target decides what a text file is; without one, the plain rule.
    cDropTarget plain(this);
    cDropTarget* classifier = dropTarget() ? dropTarget() : &plain;
    if (field->FieldType() == FldTyp_URL || !classifier->DropTarget_Str_From_TextFile(file, &text))
        text.Str_Cpy_FilePath(file);
    return Util_Drop_Paste_StaticObj(&text, p);
}

bool cVPlnSRE::Util_Drop_Paste_StaticObj(cStr* text, Point p) {
    if (!text || !VPlnSRE_End_Pending_Edit()) return false;
    Long line = 0, column = 0;
    if (!SRE_Find_CellPosition(p, SRE_ContRect(), &line, &column)) return false;
    UInt fileID = 0, fieldID = 0;
    SRE_Get_Column_FileID_FldID(column, &fileID, &fieldID);
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    cFld* field = db && fieldID != 0 ? db->DB_Fld(fileID, fieldID) : nullptr;
    if (!field) return true;
    if (!report) return false;

    // The record: the line's own, or in a column of another file (the bars of an activity row)
    // the one whose text line is under the pointer.
    const bool ownFile = fileID == report->Rpt_FileID();
    UInt recordFile = 0, record = 0;
    const Long cellLine = ownFile ? 0 : SRE_Find_CellLNum(p.v, line, column);
    SRE_Get_Record_From_Cell(line, column, cellLine, &recordFile, &record);
    if (record == NilUI) record = 0;
    // No bar under the pointer: there is nothing to write the text onto.
    if (!ownFile && record == 0) return false;

    if (field->FieldType() == FldTyp_URL) {
        auto offered = ZOV::RetainPointer<cURLObj>::Adopt(new cURLObj());
        cStr address, title;
        if (cDropTarget::DropTarget_Take_WebURL(&address, &title)) {
            offered->URLObj_Set_AddressStr(&address);
            if (!title.Str_Empty()) offered->URLObj_Set_DisplayNameStr(&title);
        } else {
            offered->URLObj_Set_AddressStr(text);
        }
        Util_Undo_Sel();
        if (!VPlnSRE_Edit_Cell_Hyperlink(line, fileID, fieldID, record, nullptr, offered.get())) return false;
        report->calculateColumnSummaries();
        // The entry made the line's record: its bars join the schedule.
        if (record == 0) {
            report->calculateSchedule();
            report->calculateSummaryBars(false);
        }
        SRE_Show_Cell(line, column, 0);
        SRE_Sel_Item(kSel_Cells, 0, Cell_SelTL(line, UInt(column)));
        SRE_VDate_Menus_For_Sel();
        invalidate();
        return true;
    }

    if (!ownFile || DataTypeForColumn(column) != DTyp_Text) return false;
    Long editLine = 0, editColumn = 0;
    const bool edited = SRE_Sel_Type() == kSel_EditedCell &&
                        SRE_Get_Sel_Cell(kSel_EditedCell, MaxL, &editLine, &editColumn) && editLine == line &&
                        editColumn == column;
    if (!edited && !SRE_TE_Select_Cell(line, column, 0, kVPlnSREDrop_TextEnd, kVPlnSREDrop_TextEnd))
        return false;
    if (cTE* editor = utilTE(); editor && SRE_Sel_Type() == kSel_EditedCell) {
        // Appended to what is being typed; it is entered with the cell.
        editor->TE_Set_Sel(kVPlnSREDrop_TextEnd, kVPlnSREDrop_TextEnd);
        editor->TE_Replace_Sel_String(text);
        return true;
    }
    cSRptLRBf* row = report->SRpt_Build_LRBf(fileID);
    if (!row) return false;
    report->SRpt_Load_LRBf(row, SRE_SRpt_DisLNum(line), record);
    row->setDisplayLineNum(line);
    row->setOldDisplayLineNum(line);
    cStr value;
    row->getValue(fileID, fieldID, nullptr, &value);
    value.Str_Cat(text);
    if (row->setValue(fileID, fieldID, nullptr, &value, nullptr)) SRE_Enter_LRBf(row);
    row->release();
    SRE_Inval_FileID_FldID(line, 0, fileID, fieldID, MaxL);
    return true;
}
