// Geometry of the schedule-family editor beside its action column, the text-block editor's
// growth, the sort built from the selected column headings and the data type of a column.
#include <cstring>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {
// The name a sort built from the selection gets: an entry of the sorts' string collection.
constexpr Long kVPlnSRE_Ops_SortNameCollection = 658;
constexpr Long kVPlnSRE_Ops_SortNameIndex = 12;
constexpr Int kVPlnSRE_Ops_TextDataType = 1;
}  // namespace

void cVPlnSRE::SRE_VDate(bool redraw, bool withScrollBars) {
    cSRE::SRE_VDate(redraw, withScrollBars);
    VPlnSRE_ActnColView()->ActnCol_VDate();
}

Rect cVPlnSRE::SRE_Wnd_ViewRect() const {
    Rect r = cSRE::SRE_Wnd_ViewRect();
    if (VPlnSRE_ActnCol_Shown()) r.left = Int(r.left + VPlnSRE_ActnCol_Wth_Offset());
    return r;
}

void cVPlnSRE::VPlnSRE_Expand_Item_TERect(Int bottom) {
    cTE* editor = utilTE();
    if (!editor) return;
    editor->invalidateEditor();
    Rect r = editor->TE_TERect();
    r.bottom = bottom;
    editor->TE_Set_TERect(r);
    editor->invalidateEditor();
    invalidateSelections();
}

cVPlnSort* cVPlnSRE::VPlnSRE_Build_Selection_Sort(Int direction) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || mSelType != 1 || !mSelTbl || mSelTbl->mNumLines < 1) return nullptr;
    cVPlnSort* sort = report->VPlnSRpt_New_Sort();
    if (!sort) return nullptr;
    cStr name(kVPlnSRE_Ops_SortNameCollection, kVPlnSRE_Ops_SortNameIndex, cStr::kXMLStrings);
    sort->VPlnSort_Set_Name(&name);
    for (Long n = 1; n <= mSelTbl->mNumLines; ++n) {
        rSelTL l;
        std::memcpy(&l, mSelTbl->L_Ptr(n), sizeof l);
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(Long(ULong(l.a) | (ULong(l.b) << 16)), &file, &field);
        if (file != 0) sort->VPlnSort_Add_Dflt_SortTL(0, file, field, direction);
    }
    return sort;
}

// column is a display column: a timeline column has no field.
Int cVPlnSRE::DataTypeForColumn(Long column) const {
    UInt file = 0, id = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &id);
    cVPlnDB* db = utilDB();
    cFld* field = db && file != 0 && id != 0 ? db->DB_Fld(file, id) : nullptr;
    return field ? field->FieldDataType() : kVPlnSRE_Ops_TextDataType;
}
