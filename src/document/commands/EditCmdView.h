// What the undoable edit commands of the schedule ask of the view that made them (a schedule
// view, a resource view or a print preview's page editor) and of that view's view model. The
// views implement these; the commands reverse and repeat edits only through them, the document
// and its old-value recording.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "document/IDocumentViewModel.h"
#include "document/commands/rItemSize.h"

class cLRBf;
class cVLT;
class cVPlnDB;
struct rLeaderTL;

// Selection types of a view.
enum : Int {
    kSel_Columns = 1,
    kSel_TopScale = 3,
    kSel_BottomScale = 4,
    kSel_Rows = 5,
    kSel_Cells = 6,
    kSel_EditedCell = 7,
    kSel_Items = 8,
    kSel_LinkItems = 9,
    kSel_ItemText = 10,
    kSel_TimeSumRows = 11,
    kSel_TimeSumLine1 = 16,
    kSel_TimeSumLine2 = 17,
    kSel_UsageGraph = 19,
    kSel_RsrcDataLines = 20,
    kSel_RsrcDataLines2 = 21,
};

// Column types of a view model.
enum : Int { kColType_Grid = 1, kColType_Timeline = 2 };

// A selection locator, 8 bytes, one line of a view's selection table:
//   0  Long  display line
//   4  UInt  item kind (1 bar, 2 text block, 3 picture), a link item's link part, or a column
//   6  UInt  item id, or a link item's item part
struct rSelTL {
    Long line = 0;
    UInt a = 0;
    UInt b = 0;
};
static_assert(sizeof(rSelTL) == 8);

inline rSelTL Item_SelTL(Long line, UInt kind, UInt id) { return rSelTL{line, kind, id}; }
inline rSelTL LnkItem_SelTL(Long line, UInt part, UInt item) { return rSelTL{line, part, item}; }
inline rSelTL Cell_SelTL(Long line, UInt column) { return rSelTL{line, column, 0}; }

// A line of a bar move table, one a bar, kept in order of bar id; 10 bytes, packed, never stored:
//   0  UInt  bar id
//   2  Long  display line of the bar's activity when the drag ended (NilL: looked up)
//   6  Long  time offset in minutes
#pragma pack(push, 1)
struct rMoveBarTL {
    UInt bar = 0;
    Long line = 0;
    Long minutes = 0;
};
#pragma pack(pop)
// A line of an item move table, one a text block or picture, kept in order of kind, then
// number; 12 bytes, never stored:
//   0  UInt  item kind (2 text block, 3 picture)
//   2  UInt  item number
//   4  Long  time offset in minutes
//   8  Int   vertical displacement in pixels
//  10        (padding)
struct rMoveItemTL {
    UInt kind = 0;
    UInt id = 0;
    Long minutes = 0;
    Int vertical = 0;
};
static_assert(sizeof(rMoveBarTL) == 10 && sizeof(rMoveItemTL) == 12);

// A link item as the schedule view model gives it: a bar link (kind 1) to the bar at its other
// end, or the n-th leader of a text block (2) or picture (3).
struct rLnkItemRec {
    UInt kind = 0;
    UInt item = 0;   // the predecessor bar, or the text block or picture
    UInt other = 0;  // the successor bar of a bar link
    Long n = 0;      // the leader's number among the item's leaders
    Int linkType = 0;
    Long lag = 0;
    Long lagCalendar = 0;
    // A leader's line; its style is not owned here.
    const rLeaderTL* leader = nullptr;
};

class IEditCmdViewModel : public IDocumentViewModel {
public:
    // Columns: type (kColType_*), width of any column, width of a grid column.
    virtual Int SRpt_ColType(Long column) const = 0;
    virtual Int SRpt_ColWth(Long column) const = 0;
    virtual Int SRpt_Rpt_ColWth(Long column) const = 0;
    virtual void SRpt_Set_Rpt_ColWth(Long column, Int width) = 0;
    virtual void SRpt_Set_Sched_ColWth(Int width) = 0;
    // Display lines.
    virtual Int SRpt_LineHth(Long line) const = 0;
    virtual void SRpt_Set_LineHth(Long line, Int height) = 0;
    // Freezes the grid up to the column (0: none); gives the column frozen before.
    virtual Long SRpt_Freeze_RptColumn(Long column) { return column; }
    virtual void VPlnSRpt_VDate_Outline(Long /*from*/, Long /*to*/) {}
    // Refreshes every view of the model from a display line down, or all of them.
    virtual void SRpt_VDate_SREs_For_TopDisLNum(Long /*line*/) {}
    virtual void SRpt_VDate_All_SREs() {}
    // The bar link or leader shown as a link item; false when there is none.
    virtual bool SchedSRpt_Get_Item_Link(Long /*line*/, UInt /*part*/, UInt /*item*/, rLnkItemRec* /*out*/) {
        return false;
    }
    // The model's column table (not owned) and its three layout values; setting the table takes
    // a reference of the model's own.
    virtual cVLT* SRpt_ColTbl() const { return nullptr; }
    virtual void SRpt_Set_ColTbl(cVLT* /*table*/) {}
    virtual void SRpt_LayoutValues(Int /*out*/[3]) const {}
    virtual void SRpt_Set_LayoutValues(const Int /*values*/[3]) {}
    // Resource rows: a data line's height and its setting, which recomputes the resource's total
    // and absolute height.
    virtual Int RsrcSRpt_DataLine_Height(Long /*line*/, Long /*dataLine*/) const { return 0; }
    virtual void RsrcSRpt_Set_DataLine_Height(Long /*line*/, Long /*dataLine*/, Int /*height*/) {}
};

class IEditCmdView {
public:
    virtual ~IEditCmdView() = default;

    // The document the view shows, which its commands record and restore.
    virtual cVPlnDB* EditView_Document() const = 0;
    virtual IEditCmdViewModel* EditView_ViewModel() const = 0;

    // Finishes the current view's pending selection edit (false when it could not be finished),
    // then cancels it.
    virtual bool ENT_CUR_Util_SEL() = 0;
    virtual void UNDO_CUR_Util_SEL() = 0;

    // The selection: its type and its table of rSelTL lines (not owned; may be null).
    virtual Int SRE_SelType() const = 0;
    virtual const cVLT* SRE_SelTbl() const = 0;
    // Extends the selection with one locator of the type, or replaces the selection by it.
    virtual void SRE_Flag_Item_Sel(Int type, const rSelTL& locator) = 0;
    virtual void SRE_Sel_Item(Int type, const rSelTL& locator) = 0;
    // Ends cell editing and clears the selection.
    virtual void Util_Undo_Sel() = 0;

    // Redrawing and menus.
    virtual void invalidate() {}
    virtual void invalidateSelections() {}
    virtual void SRE_Inval_Lines() {}
    virtual void SRE_VDate_Menus_For_Sel() {}

    // The view's row edit buffer: loading a record of a display line, entering it, marking it
    // not loaded.
    virtual cLRBf* getLRBf() const { return nullptr; }
    virtual void SRE_Load_LRBf(Long /*line*/, UInt /*record*/) {}
    virtual void SRE_Enter_LRBf() {}
    virtual void SRE_Disp_LRBf() {}

    // Edits of the schedule view; none makes a command of its own.
    virtual void VPlnSRE_Delete_Selected_Records(bool /*record*/, bool /*ask*/) {}
    virtual void VPlnSRE_Delete_Selected_Items(bool /*record*/) {}
    virtual void VPlnSRE_Paste_VPTR_Scrap(bool /*record*/) {}
    virtual bool SchedSRE_Paste_VPTI_Scrap() { return false; }
    virtual void SchedSRE_Paste_PICT_Scrap() {}
    virtual void SchedSRE_Copy_Sel_Items() {}
    virtual void SchedSRE_Delete_Selected_LnkItems(bool /*record*/) {}
    // Moves bars (rMoveBarTL lines) and items (rMoveItemTL lines) by the move: drag mode, grabbed
    // item's kind, grabbed item's number, vertical displacement.
    virtual void VPlnSRE_Move_Bar_Item_Tbls(cVLT* /*bars*/, cVLT* /*items*/, const Int /*move*/[4]) {}
    // Moves the end of the bar link from source to oldTarget to newTarget, where it gets the
    // type, lag and lag calendar given.
    virtual void SchedSRE_Move_BarLink(UInt /*source*/, UInt /*oldTarget*/, UInt /*newTarget*/, Int /*type*/,
                                       Long /*lag*/, Long /*lagCalendar*/) {}
    // Puts a text block or picture back where and as big as it was.
    virtual void SchedSRE_Size_Item(UInt /*kind*/, UInt /*id*/, const rItemSize& /*size*/) {}
    // The present place and size of a text block or picture; false when it is gone.
    virtual bool SchedSRE_Get_Item_Size(UInt /*kind*/, UInt /*id*/, rItemSize* /*size*/) { return false; }
    // The display line and top of an item; false when it is not shown.
    virtual bool VPlnSRE_Get_Item_LineNum_ActRTop(UInt /*kind*/, UInt /*id*/, Long* /*line*/, Int* /*top*/) {
        return false;
    }
    virtual void SchedSRE_Apply_Shift(const rMoment& /*offset*/, Int /*direction*/) {}
    // Links (true) or unlinks (false) the selected bars.
    virtual void SchedSRE_Do_Sel_Link_Op(bool /*link*/) {}
    // Operation 1: removes the links of the selected rows, bars or link items, as the Unlink
    // command does (its leaders to the bars too); undoable registers its own command.
    virtual void SchedSRE_Do_Sel_Link_Op(Int /*operation*/, Int /*linkType*/, bool /*undoable*/) {}
    virtual void VPlnSRE_Reset_Bar_Dates(bool /*revised*/, bool /*actual*/) {}
    virtual void VPlnSRE_Set_Bar_PercentComplete(UInt /*bar*/, Double /*percent*/) {}
    virtual void SRE_Insert_New_RptLine(Long /*line*/, bool /*flag*/) {}
    // Best fit of rows, cells or column widths by the selection type.
    virtual void SRE_Best_Fit() {}

    // Edits of a print preview's page editor.
    virtual void VPlnPgE_Delete_Selected_PgItems(bool /*record*/) {}
    virtual bool VPlnPgE_Paste_VPTI_Scrap() { return false; }
    virtual void VPlnPgE_Paste_PICT_Scrap() {}
    virtual void VPlnPgE_Add_PgItm_TxtItem(Int /*stampKind*/, Point /*where*/, bool /*flag*/) {}
    virtual void VPlnPgE_Move_Sel_Items(Int /*dx*/, Int /*dy*/) {}
    virtual void VPlnPgE_Size_Item(UInt /*kind*/, Long /*number*/, const Rect& /*rect*/, Int /*handle*/) {}
    virtual bool itemSelectionRectangle(UInt /*kind*/, Long /*number*/, Rect* /*rect*/) { return false; }
    // A row edit buffer of a file for the page items; null when none can be made.
    virtual cLRBf* VPlnPgE_Build_LRBf(UInt /*file*/) { return nullptr; }

    // The value of the view that hiding a column changes.
    virtual Long EditView_HideColValue() const { return 0; }
    virtual void EditView_Set_HideColValue(Long /*value*/) {}
};

// Adds the copy's items to the view's selection, from the last line to the first: type 8 by
// (line, kind, id), type 9 by (line, link part, item part); other types select nothing.
void Select_From_Old(const cVLT* copy, IEditCmdView* view, Int type);
