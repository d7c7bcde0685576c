// Keys of the resource view: Return and Enter open the selected cell's editor, finish an open
// cell or allocation-cell edit, and with the command key open the resource information, the row
// format or the column format.
#include <vector>

#include "core/platform/Toolbox.h"
#include "document/commands/EditCmdView.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/IColumnFormatHost.h"

namespace {

constexpr UInt kRsrcSREKeys_Enter = 3, kRsrcSREKeys_Return = 13;
constexpr UInt kRsrcSREKeys_ResourcesFile = 7;
constexpr UInt kRsrcSREKeys_FirstInfoField = 2, kRsrcSREKeys_LastInfoField = 6;
constexpr Int kRsrcSREKeys_Headings = 1, kRsrcSREKeys_Rows = 5, kRsrcSREKeys_Cell = 6,
              kRsrcSREKeys_Edited = 7, kRsrcSREKeys_AllocCell = 15;
constexpr Int kRsrcSREKeys_DisplayTab = 1, kRsrcSREKeys_InfoMode = 1;
// Directions of the selection's move.
constexpr Int kRsrcSREKeys_NoMove = 0, kRsrcSREKeys_Up = 1, kRsrcSREKeys_Down = 3;

bool RsrcSREKeys_IsReturn(UInt key) { return key == kRsrcSREKeys_Enter || key == kRsrcSREKeys_Return; }

}  // namespace

Int cRsrcSRE::Util_Dir_From_Key(UInt key) {
    if (!RsrcSREKeys_IsReturn(key)) return cVPlnSRE::Util_Dir_From_Key(key);
    const UInt bits = CUREVENT_KEY_BITS();
    // An open allocation-cell editor is finished by Return as a cell editor is: without a move
    // its editor would take the key and drop it, and the typed value would never be entered.
    const bool cellEditor = dynamic_cast<cSRECellTE*>(utilTE()) ||
                            (SRE_Sel_Type() == kRsrcSREKeys_AllocCell && utilTE() != nullptr);
    if (!cellEditor || (bits & (kSREAKeyCommand | kSREAKeyOption))) return kRsrcSREKeys_NoMove;
    return (bits & kSREAKeyShift) ? kRsrcSREKeys_Up : kRsrcSREKeys_Down;
}

bool cRsrcSRE::Util_KeyDown(UInt key) {
    const UInt bits = CUREVENT_KEY_BITS();
    if (!RsrcSREKeys_IsReturn(key) || (bits & kSREAKeyOption)) return cVPlnSRE::Util_KeyDown(key);
    const Int type = SRE_Sel_Type();
    if (type == kRsrcSREKeys_Cell) {
        Long line = 0, column = 0;
        if (SRE_Get_Sel_Cell(kRsrcSREKeys_Cell, MaxL, &line, &column)) {
            SRE_TE_Select_Cell(line, column, 1, 0, 0);
            return true;
        }
        return cVPlnSRE::Util_KeyDown(key);
    }
    if (!(bits & kSREAKeyCommand)) return cVPlnSRE::Util_KeyDown(key);
    if (type == kRsrcSREKeys_Edited) {
        Long line = 0, column = 0;
        UInt file = 0, field = 0;
        if (SRE_Get_Sel_Cell(kRsrcSREKeys_Edited, MaxL, &line, &column))
            SRE_Get_Column_FileID_FldID(column, &file, &field);
        if (line < 1 || file == 0 || field == 0) return cVPlnSRE::Util_KeyDown(key);
        const Long textLine = SRE_EditTextLine();
        Int selStart = 0, selEnd = 0;
        if (cTE* te = utilTE()) te->TE_Get_Sel(&selStart, &selEnd);
        if (!ENT_CUR_Util_SEL()) return true;
        UInt recordFile = 0, record = 0;
        SRE_Get_Record_From_Cell(line, column, textLine, &recordFile, &record);
        if (file == kRsrcSREKeys_ResourcesFile && field >= kRsrcSREKeys_FirstInfoField &&
            field <= kRsrcSREKeys_LastInfoField) {
            UNDO_CUR_Util_SEL();
            SRE_Sel_Item(kRsrcSREKeys_Rows, 0, Cell_SelTL(line, 0));
            std::vector<Long> resources;
            if (record != 0 && record != NilUI) resources.push_back(Long(record));
            ScheduleDialogs().ShowResourceInfo(*this, VPlnSRpt(), Long(record), resources,
                                               kRsrcSREKeys_InfoMode);
            SRE_TE_Select_Cell(line, column, textLine > 0 ? textLine : 1, selStart, selEnd);
            return true;
        }
    } else if (type == kRsrcSREKeys_Rows) {
        // The key is the dialog's: the rows stay as they were selected.
        VPlnSRE_Show_Record_Format(kRsrcSREKeys_DisplayTab);
        return true;
    } else if (type == kRsrcSREKeys_Headings) {
        if (IColumnFormatHost* host = ColumnFormatHost_Get()) host->ShowColumnFormat(*this, 0, 0);
    }
    return cVPlnSRE::Util_KeyDown(key);
}
