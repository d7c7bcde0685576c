// The filter, layout and sort menus, the tool state, the action columns, the timeline query
// and the image cells of the schedule-family editor, with the text and font rules of its
// selection.
#include <climits>
#include <cstring>
#include <vector>

#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/objfield/ObjRef.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "graphics/legacy/cLegacyImage.h"
#include "viewengine/menu/MenuItem.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The action types the commands switch; type 2 (the resource view's data-line buttons) is
// left as it is.
constexpr Int kVPlnSREMenus_ActnTypes[] = {1, 3, 4, 5};
// The highest action type number, not the length of the list above, which has four entries because
// it skips type 2. Arrays indexed by type take one slot more, so slot 5 exists and slot 0 stays
// unused.
constexpr Int kVPlnSREMenus_NumActnTypes = 5;

std::wstring VPlnSREMenus_Text(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

}  // namespace

// ---- Menus ----

void cVPlnSRE::populateFiltersMenu(void* argument) {
    // Fills the caller's vector with one item per filter marked for the menu. The vector is
    // emptied before the view model is looked at, so an editor without filters leaves an empty
    // menu and not the items of the last call.
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    items->clear();
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnFilterTbl* filters = report ? report->VPlnSRpt_FilterTbl() : nullptr;
    // The restore monitor is required here because applyFilter's check mark is read from it. The
    // sorts menu does without this condition.
    if (!filters || !report->VPlnSRpt_RstrMon() || filters->VPlnFilterTbl_NumFilters() < 1) return;
    for (Long n = 1; n <= filters->VPlnFilterTbl_NumFilters(); ++n) {
        cVPlnFilter* filter = filters->VPlnFilterTbl_Filter(n);
        // A filter left out of the menu takes its separator with it, since the loop moves on
        // before the separator is added. With filters A, B (hidden, separator after) and C, the
        // menu reads A, C with nothing between them.
        if (!filter || !filter->mShowInMenu) continue;
        // The item is given the filter's own pointer, the type applyFilter casts its argument back
        // to. The filter therefore has to outlive the menu item.
        items->emplace_back(VPlnSREMenus_Text(filter->VPlnFilter_Name()), CommandID("ApFi"), filter);
        if (filter->mSeparatorAfter) items->push_back(MenuItem::Separator());
    }
}

void cVPlnSRE::populateLayoutsMenu(void* argument) {
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    items->clear();
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnLayoutTbl* layouts = report ? report->VPlnSRpt_LayoutTbl() : nullptr;
    // Layouts are listed in the order of the display table: line n gives a layout ID, and the ID
    // gives the layout. A line whose ID finds no layout is passed over.
    cVPlnLayoutDisTbl* order = layouts ? layouts->VPlnLayoutTbl_DisTbl() : nullptr;
    if (!order) return;
    for (Long n = 1; n <= order->mNumLines; ++n) {
        cVPlnLayout* layout = layouts->VPlnLayoutTbl_VPlnLayout(order->VPlnLayoutDisTbl_LayoutID_From_Num(n));
        if (!layout || !layout->VPlnLayout_ShowInMenu()) continue;
        cStr name;
        layout->VPlnLayout_Get_Name(&name);
        // As with filters, the raw layout pointer goes into the item. The check mark of
        // applyLayout depends on it, because it compares this pointer with the current layout's.
        items->emplace_back(VPlnSREMenus_Text(name), CommandID("ApLa"), layout);
        if (layout->VPlnLayout_SepAfter()) items->push_back(MenuItem::Separator());
    }
}

void cVPlnSRE::populateSortsMenu(void* argument) {
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    items->clear();
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnSortTbl* sorts = report ? report->VPlnSRpt_SortTbl() : nullptr;
    // An empty or absent sort table ends here, after the vector was cleared. Lines count from 1,
    // so the loop below includes mNumLines itself.
    if (!sorts || sorts->mNumLines < 1) return;
    for (Long n = 1; n <= sorts->mNumLines; ++n) {
        cVPlnSort* sort = sorts->VPlnSortTbl_Sort(n);
        if (!sort || !sort->VPlnSort_ShowInMenu()) continue;
        items->emplace_back(VPlnSREMenus_Text(sort->VPlnSort_Name()), CommandID("ApSo"), sort);
        if (sort->VPlnSort_SepAfter()) items->push_back(MenuItem::Separator());
    }
}

// ---- Tools ----

void cVPlnSRE::changeToolSelection(TOOL_ID tool) {
    // A refusal here leaves the old tool in place. The selection calls come before the tool is
    // set, so the change of tool happens only once they are through.
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    if (cVPlnSRpt* report = VPlnSRpt()) report->VPlnSRpt_Set_ToolID(tool);
}

CommandHandler::TOOL_ID cVPlnSRE::currentTool() const {
    cVPlnSRpt* report = VPlnSRpt();
    // Without a view model the editor answers with the arrow tool, so callers need no case of
    // their own for a missing report.
    return report ? TOOL_ID(report->VPlnSRpt_ToolID()) : kArrowTool;
}

// ---- Action columns ----

bool cVPlnSRE::isActionColumnVisible(Long type) const {
    cVPlnSRpt* report = VPlnSRpt();
    cActnCol* actions = report ? report->VPlnSRpt_ActnColObj() : nullptr;
    // A column object implies a report, because actions is null whenever report is, so the report
    // can be used here without another test. Without a current layout no type counts as visible.
    if (!actions || !report->CurrentLayout()) return false;
    return actions->ActnCol_Displaying_ColID(actions->ActnCol_ColID_From_ActnType(Int(type)));
}

// Tells whether at least one of the types 1, 3, 4 and 5 is in the given state. With 1 and 3 shown
// and 4 and 5 hidden, both true and false as argument give true. Without a layout each type counts
// as hidden, so asking for false gives true and asking for true gives false.
bool cVPlnSRE::VPlnSRE_Any_ActnCol(bool shown) const {
    for (Int type : kVPlnSREMenus_ActnTypes)
        if (isActionColumnVisible(type) == shown) return true;
    return false;
}

namespace {
// Rebuilds the displayed action columns from the wanted types, in type order, and stores the
// result in the current layout. With none left the displayed-column table goes.
void VPlnSREMenus_Show_ActnCols(cVPlnSRE& view, const bool (&wanted)[kVPlnSREMenus_NumActnTypes + 1]) {
    cVPlnSRpt* report = view.VPlnSRpt();
    cActnCol* actions = report ? report->VPlnSRpt_ActnColObj() : nullptr;
    cVPlnLayout* layout = report ? report->CurrentLayout() : nullptr;
    if (!actions || !layout) return;
    // The displayed columns are built again from nothing, so wanted has to hold the full state of
    // all five types, not just the one that changes. A type left false here disappears, type 2
    // included.
    actions->ActnCol_Clear_ColDisTbl();
    bool added = false;
    for (Int type = 1; type <= kVPlnSREMenus_NumActnTypes; ++type) {
        // Column 0 stands for not shown, whether the type is unwanted or has no column. A wanted
        // type without a column thus gets its layout flag cleared as well.
        const Int column = wanted[type] ? actions->ActnCol_ColID_From_ActnType(type) : 0;
        // A hidden type is cleared in the layout too, so that applying it again keeps it hidden.
        layout->VPlnLayout_Set_ActionColFlag(type, column > 0);
        if (column <= 0) continue;
        actions->ActnCol_Add_Column_To_ColDisTbl(column, SHRT_MAX);
        added = true;
    }
    // The column widths are worked out only when there is at least one column; otherwise the
    // emptied table is disposed of. Both come before the editors are laid out again, which then
    // meet the finished columns.
    if (added)
        actions->ActnCol_VDate_ColWth();
    else
        actions->ActnCol_Disp_ColDisTbl();
    report->SRpt_VDate_All_SREs(1, 1);
    // The layout is taken from the report last, when the columns and the editors already have
    // their new state.
    if (cVPlnLayoutTbl* layouts = report->VPlnSRpt_LayoutTbl())
        layouts->VPlnLayoutTbl_Set_Layout_From_SRpt(report, report->VPlnSRpt_CurLayoutID());
}

// Records the present state of types 1 to 5 as the starting point for a change. Slot 0 is not
// written, so the caller has to initialise the array.
void VPlnSREMenus_Note_Shown(const cVPlnSRE& view, bool (&shown)[kVPlnSREMenus_NumActnTypes + 1]) {
    for (Int type = 1; type <= kVPlnSREMenus_NumActnTypes; ++type)
        shown[type] = view.isActionColumnVisible(type);
}
}  // namespace

void cVPlnSRE::toggleActionColumnVisible(Long type) {
    cVPlnSRpt* report = VPlnSRpt();
    // The range is checked before type is used as an index into wanted, which has slots 0 to 5.
    if (!report || !report->CurrentLayout() || type < 1 || type > kVPlnSREMenus_NumActnTypes) return;
    bool wanted[kVPlnSREMenus_NumActnTypes + 1] = {};
    VPlnSREMenus_Note_Shown(*this, wanted);
    // Only this entry flips; the others keep what was noted. With types 1 and 3 shown, toggling 3
    // leaves 1 alone, and toggling 4 gives 1, 3 and 4.
    wanted[type] = !wanted[type];
    VPlnSREMenus_Show_ActnCols(*this, wanted);
}

void cVPlnSRE::VPlnSRE_ShowHide_All_ActnCols(bool show) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->VPlnSRpt_ActnColObj() || !report->CurrentLayout()) return;
    cActnColView* view = VPlnSRE_ActnColView();
    // The column view is brought up to date before it shows or hides anything. This path works
    // through the view and not through the rebuild used by the single toggle.
    view->ActnCol_VDate();
    view->ActnCol_ShowHide_All(show, true);
}

// ---- Timeline ----

bool cVPlnSRE::displaysTimeline() const {
    cVPlnSRpt* report = VPlnSRpt();
    const cVPlnLayout* layout = report ? report->CurrentLayout() : nullptr;
    // NilI is the one value that means no timeline. Column 0 is a real answer and counts as
    // displaying it.
    return layout && layout->VPlnLayout_SchdlBeforeRptCol() != NilI;
}

// ---- Image cells ----

ZOV::cLegacyImage* cVPlnSRE::ImageAtRowColumn(Long line, Long column) const {
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db) return nullptr;
    UInt file = 0, field = 0, recordFile = 0, record = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    // A column without a file or field has no stored value to read, so the record is not even
    // looked up.
    if (file == 0 || field == 0) return nullptr;
    // The lookup is not a const method, hence the cast. Only the record is used from it; the file
    // to read from is the column's.
    const_cast<cVPlnSRE*>(this)->SRE_Get_Record_From_Cell(line, column, 1, &recordFile, &record);
    if (record == 0 || record == NilUI) return nullptr;
    rValue value;
    db->DB_Get_Value(report->Rpt_FileID(), file, field, record, true, value);
    // The cast yields null when the cell's object is of another class, so a caller can ask about
    // any cell and test the result.
    return dynamic_cast<ZOV::cLegacyImage*>(ObjRef_Obj(value));
}

ZOV::cLegacyImage* cVPlnSRE::SelectedImage() const {
    // The selection type is tested first, so that a selected cell without an image never reaches
    // the lookup by line and column.
    if (!ImageCellSelected()) return nullptr;
    Long line = 0, column = 0;
    if (!SRE_Get_Sel_Cell(NilI, 1, &line, &column)) return nullptr;
    return ImageAtRowColumn(line, column);
}

bool cVPlnSRE::InsertImageAtRowColumn(ZOV::cLegacyImage* image, Long line, Long column) {
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db) return true;
    UInt file = 0, field = 0, recordFile = 0, record = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    SRE_Get_Record_From_Cell(line, column, 1, &recordFile, &record);
    auto* buffer = new cVPlnLRBf(db, report->Rpt_FileID(), 4);
    // A cell of another file than the view model's shows a record of its own.
    if (file != report->Rpt_FileID())
        report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(line), record);
    else
        SRE_Load_LRBf(buffer, line, file);
    // The image is set after the record was loaded, so that it replaces the loaded value of this
    // one field and the rest of the record stays as loaded.
    buffer->setImage(file, field, image);
    SRE_Enter_LRBf(buffer);
    // The line height is fitted after the buffer was entered, since it depends on the new image.
    // The buffer was allocated in this method and is disposed of at its end.
    SRE_Best_Fit_Line_Height(line, NilI, NilI, NilI);
    invalidateSelections();
    calculateColumnSummaries();
    DISP_Obj(buffer);
    return true;
}

// ---- Text editing and font commands ----

bool cVPlnSRE::textEditorIsEditable() const {
    // Image cells are excluded even where the selection may be edited, because they hold no text.
    return const_cast<cVPlnSRE*>(this)->SRE_Sel_OK_To_Edit(false) && !ImageCellSelected();
}

bool cVPlnSRE::fontCommandsShouldBeEnabled() const {
    const Int type = SRE_Sel_Type();
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 10:
    case 13:
        return true;
    case 6: {
        // One cell in a field column that is not an image is enough. With an image cell first and
        // a text cell second, the first pass finds nothing and the second returns true. Columns
        // whose type is not 1 give no field and are passed over, and a null table gives false.
        const cVLT* selection = SRE_SelTbl();
        for (Long n = 1; selection && n <= selection->mNumLines; ++n) {
            // A cell entry holds the line, then the combined column in the next four bytes.
            Long column = 0;
            // The column is copied bytewise because the entry is raw memory, which need not be
            // aligned or typed as a Long.
            std::memcpy(&column, selection->L_Ptr(n) + 4, sizeof column);
            Long index = 0;
            cVPlnSRpt* report = VPlnSRpt();
            const cFld* fld = report && report->SRpt_ColType(column, &index) == 1
                                  ? report->SRpt_ColDis_Fld(index)
                                  : nullptr;
            if (fld && fld->FieldDataType() != DTyp_Image) return true;
        }
        return false;
    }
    case 7:
        return !ImageCellSelected();
    case kSel_Items:
        return VPlnSRE_Get_Selected_Item_Type() != 1;
    default:
        return false;
    }
}
