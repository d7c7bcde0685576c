// The print preview of the schedule and resource views and the editor of their page items: text
// boxes, stamps and pictures printed on the pages besides the view. The view's editor lays out
// and draws each page; this adds the selection, mouse and key editing of page items and their
// overlays, and keeps margin and switch changes in the view model's page options.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "views/preview/cPrintPreviewUtil.h"
#include "views/schedule/ISREPrintPreviewMaker.h"
#include "views/schedule/menus/IPrintPreviewMenuTarget.h"

class cDropTarget;
class cFileInfo;
class cLRBf;
class cPgItemTE;
class cSchedLRBf;
class cSpellMgr;
class cStr;
class cVLT;
class cVPlnDB;
class cVPlnSRE;
class cVPlnSRpt;
class ICompPictView;
class IEditCmdView;
class IUndoWindow;
class IPasteboard;
struct rGraphPict;
struct rGraphTxt;
struct rPrintPreviewPageOptions;
struct rTInfo;
struct rTxtItem;

// One page item as the page editor addresses it, 8 bytes, the line of its selection table:
//   0  Long  position in the current page-item table (0: not entered yet)
//   4  Int   record file (2 text blocks, 3 pictures)
//   6  UInt  record number
// The same layout as the views' selection locators, so that the undo commands read it.
struct rPgESelTL {
    Long mPos = 0;
    Int mFile = 0;
    UInt mItem = 0;
};
static_assert(sizeof(rPgESelTL) == 8);
inline rPgESelTL Item_PgESelTL(Long pos, Int file, UInt item) { return rPgESelTL{pos, file, item}; }

class cSREPrintPreview : public cPrintPreviewUtil, public ISREPrintPreview, public IPrintPreviewMenuTarget {
public:
    static constexpr Int kObjectType = 558;
    static constexpr Int kUtilityType = 6;
    // Selection modes.
    enum : Int { kSelNone = 0, kSelItems = 1, kSelText = 2 };
    // Stamp kinds of a text box.
    enum : Int { kStampNone = 0, kStampPageNumber = 1, kStampDate = 2, kStampTime = 3, kStampFileName = 4 };
    // Flags of the page-item hit test: text boxes, pictures.
    enum : Int { kHitTexts = 2, kHitPictures = 4 };

    cSREPrintPreview(cVPlnSRE& editor, Rect paper, Rect page, Rect margins);
    ~cSREPrintPreview() override;
    Int ObjectType() const override { return kObjectType; }

    // The front document window's current view when it is a page editor, else null.
    static cSREPrintPreview* frontSREPrintPreview(bool visibleOnly);
    // The front window's printable editor: its current view when that is a schedule-family
    // editor, the previewed editor when it is a page editor, else null.
    static cVPlnSRE* FRONT_PRINTABLE_SRE();
    // After page settings changed elsewhere: the front page editor, when shown, paginates again.
    static void VDATE_FRONT_PgE(cVPlnSRE* editor, bool invalidate);
    // Opens the printer session; on failure, when asked, tells the user why (801/63 when the
    // printer is busy, 801/46 otherwise). Whether it opened.
    static bool VPln_OPEN_PRINTER(bool alert);

    cVPlnSRE* editor() const { return mEditor; }
    cVPlnSRpt* viewModel() const { return mViewModel; }
    Int selectionMode() const { return mSelMode; }
    // The selection, line by line (not owned; never null).
    const cVLT* selectionTable() const { return mSelection; }
    Long hitPosition() const { return mHitPos; }

    // ---- cUtil and the preview base ----
    Int utilityType() const override { return kUtilityType; }
    const char* viewIdentifier() const override { return "SREPrintPreview"; }
    cVPlnDB* utilDB() const override { return mDocument; }
    cObj* headerFooter() const override;
    void Util_PreShow() override;
    void Util_PreHide() override;
    void drawContentInContext(ZOV::DrawingContext& ctx) const override;
    void drawSelectionOverlays(ZOV::DrawingContext& ctx) const override;
    bool hasGlowingSelection() const override;
    bool Util_Ent_Sel() override;
    void Util_Undo_Sel() override;
    void Util_Act_Selection(bool active) override;
    bool Util_Advance_Sel(UInt key, Int direction) override;
    Int Util_Dir_From_Key(UInt key) override;
    bool Util_KeyDown(UInt key) override;
    bool Util_Context_Click(Point p) override;
    bool Util_Mouse_Contents(Point p, Int clicks) override;
    bool fontCommandsShouldBeEnabled() const override;
    void Util_Set_TInfo(const rTInfo& change, Int styleMode) override;
    void Util_VDate_FontMgr_Settings() override;

    void PgE_Build_Page(Int page) override;
    void PgE_VDate(bool invalidate) override;
    bool PgE_Build_PgBreaks() override;
    void PgE_Rebuild_PgBreaks(bool invalidate, bool fitToView) override;
    void PgE_PageR_Mod(Int kind, Int side, Rect* rect) override;
    void PgE_Set_ShowPrintArea(bool show) override;
    void PgE_Set_ShowMargins(bool show) override;
    void PgE_Track_Zoom(Point p, Int option) override;
    void PgE_Mouse(const Point& p, int clicks, rPgEA ea) override;
    bool PgE_Analyze_Point(Point p, rPgEA* ea, Int* cursor) override;
    void PgE_Draw_Page_Contents(ZOV::DrawingContext& ctx) const override;
    // The rectangle the editor's page layout covers on the current page.
    Rect PgE_Export_BodyRect() const override;
    void PgE_Import_Picture(const char* data, Long length, Int itemType) override;
    void PgE_Import_Picture_Scrap(IPasteboard* pasteboard) override;
    cUtil* associatedEditView() const override;

    // The page maker's side (the schedule views' print-preview command).
    void PgE_Set_Tool(Int tool) override { changeToolSelection(TOOL_ID(tool)); }

    // The page menus' side.
    Int PgE_Sel_Kind() const override { return mSelMode; }
    bool PgE_Is_CalendarPreview() const override { return false; }
    IUtilViewHost* PgE_Host() const override { return &host(); }
    void VPlnPgE_Add_PgItm_TxtItem(Int kind, Point where, bool select) override;

    // ---- Page options and switches ----
    // The view model's page options of the current kind; null without a view model.
    rPrintPreviewPageOptions* VPlnPgE_PageOptions() const;
    void VPlnPgE_Flag_ShowAllPages(bool show);
    bool VPlnPgE_ShowAllPages() const;

    // ---- Coordinates: the editor's page frame and the sheet in the view ----
    Rect VPlnPgE_Map_Item_To_Dest(Rect r) const;
    Rect VPlnPgE_Map_Dest_To_Item(Rect r) const;
    Point VPlnPgE_Map_Dest_To_Item(Point p) const;
    // The 1-based position of an item in the current kind's page-item table; 0 when absent.
    Long VPlnPgE_Vis_ItemNum(Int file, UInt item) const;
    // The current kind's page-item table (not owned); null when it has none.
    cVLT* VPlnPgE_PgItmsVisTbl() const;

    // ---- Selection ----
    bool VPlnPgE_Flag_Item_Sel(Int mode, bool add, bool refresh, rPgESelTL sel);
    void VPlnPgE_Set_Sel(Int mode, rPgESelTL sel = {});
    bool VPlnPgE_Item_Selected(Int mode, Long* position, rPgESelTL sel) const;
    bool VPlnPgE_Equal_Sel(Int mode, rPgESelTL sel) const;
    Long VPlnPgE_Sel_Count() const;
    rPgESelTL VPlnPgE_Sel_Line(Long n) const;
    // Invalidates the selected items (and an open text editor) in the view.
    void VPlnPgE_Inval_Sel() const;

    // ---- Hit tests and the mouse ----
    // The page item under the point, front first; kind 6 in ea on a hit.
    bool VPlnPgE_PtIn_PgItm(Point p, Int flags, rPgEA* ea);
    void VPlnPgE_Track_PgItem(Point p, Int clicks, const rPgEA& ea);
    // addMode 0 selects alone (a selected item stays), 1 toggles, 2 adds. False when the press
    // ends here.
    bool VPlnPgE_Mouse_Sel_Item(Point p, Int clicks, Int mode, Int addMode, rPgESelTL sel);
    void VPlnPgE_TxtBlk_Double_Click(Point p, Long position, UInt item);
    void VPlnPgE_Track_PgEItem(Point p, const rPgEA& ea, Int flags);
    // The rubber band on the empty sheet: every item of the current table inside it is added.
    void VPlnPgE_Track_Mouse_Sel_Items(Point p);

    // ---- Editing page items ----
    void VPlnPgE_Move_Sel_Items(Int dh, Int dv);
    void VPlnPgE_Size_Item(Int file, UInt item, Rect r, Int offset, bool undoable);
    void VPlnPgE_Pict_Size_Actual(UInt item, bool undoable);
    void VPlnPgE_Delete_Selected_PgItems(bool undoable);
    void VPlnPgE_Move_Sel_Front_Back(Int position);
    void VPlnPgE_Nudge(Int direction);
    // The direction of a tool key (control with an arrow or tab); 0 for any other key.
    Int VPlnPgE_Shift_Tool_Dir(UInt key) const;
    void VPlnPgE_Shift_ToolID(Int direction);
    // Ends a text box's editing: its text is written (an emptied box goes).
    void VPlnPgE_Enter_PgItem_Text();
    // In mode 2: commits, then selects the edited box as an item; false when refused.
    bool VPlnPgE_Reset_ItemTE_Sel();

    // ---- Geometry and records of items ----
    // The item's rectangle with its border, in the page frame or (inView) in the view.
    bool itemSelectionRectangle(Int file, UInt item, bool inView, Rect& out) const;
    // The item's own rectangle in the page frame, without its border.
    bool VPlnPgE_Item_Rect(Int file, UInt item, Rect& out) const;
    bool getGraphText(UInt item, bool wantEditor, bool inView, rGraphTxt& out) const;
    bool getGraphPict(UInt item, bool wantPicture, bool inView, rGraphPict& out) const;
    void VPlnPgE_Inval_Item(Int file, UInt item) const;
    // A row buffer of the document for page items of the file (the caller owns it).
    cSchedLRBf* VPlnPgE_Build_LRBf(Int file) const;
    // The undoable commands' view of this page editor.
    IEditCmdView* VPlnPgE_EditCmdView() const;
    // The window the undoable commands belong to (the editor's).
    IUndoWindow* VPlnPgE_UndoWindow() const;
    // The text editor of the box being edited; null outside mode 2.
    cPgItemTE* VPlnPgE_ItemTE() const;

    // ---- Page items, stamps, pictures, clipboard and spelling (cSREPrintPreview_Items.cpp) ----
    void VPlnPgE_Add_PgItm_TxtItem(Int stampKind, const Point* at, bool undoable);
    void VPlnPgE_Add_PgItm_TxtItem(cStr* text, const Point* at);
    void VPlnPgE_Add_PgItm_TxtItem(cFileInfo* file, const Point* at);
    // The data are taken over and released.
    void VPlnPgE_Add_PgItm_Picture(char* data, Long size, Int pictureKind, const Point* at);
    void VPlnPgE_Track_New_TxtBlk(Point p);
    bool VPlnPgE_TE_Select_Item_TxtBlk(Rect viewRect, Rect frameRect, UInt item, const rTxtItem* record,
                                       Int selStart, Int selEnd);
    cPgItemTE* VPlnPgE_New_TxtBlk_TE(Rect viewRect, Rect frameRect, UInt item, const rTxtItem* record,
                                     Int selStart, Int selEnd);
    // The item rectangle centred in the visible part of the sheet, in the page frame.
    void VPlnPgE_ViewMode_Center_Item_Rect(Rect* r) const;
    // A stamp's stored text: the kind's placeholder word and " (v3.X)".
    static void Get_Dummy_PgItm_Text(Int kind, cStr* text);
    // 0 unless one item is selected in mode 1; 1 text box, 5 to 8 the stamps, 2 an ordinary
    // picture, 3 a composite picture of kind -100, 4 another composite picture.
    Int VPlnPgE_Get_Selected_Item_Type() const;

    void VPlnPgE_Copy_Sel_Items();
    void VPlnPgE_Copy_Sel_Items_Picture(IPasteboard& pasteboard);
    void VPlnPgE_Copy_Sel_Items_Text(IPasteboard& pasteboard);
    void VPlnPgE_Copy_Sel_Items_Items(IPasteboard& pasteboard, const char* head);
    void VPlnPgE_Cut();
    void VPlnPgE_Copy();
    bool VPlnPgE_Paste_VPTI_Scrap(bool undoable, IPasteboard* pasteboard);
    bool VPlnPgE_Paste_PICT_Scrap(bool undoable, IPasteboard* pasteboard);
    Rect VPlnPgE_Sel_Item_Encl_Rect() const;

    void VPlnPgE_SelAll_Items();
    void VPlnPgE_Select_All();

    void VPlnPgE_VDate_Menus_For_Sel();
    void VPlnPgE_Set_TInfo(const rTInfo& attributes, Int which);
    void formatItem(int kind);
    // A default legend as a picture item at the top-left of the margins, selected, then formatted.
    void VPlnPgE_Insert_Legend();

    void Util_Drop_Import_MoveStr(cStr* text, Point p) override;
    void Util_Drop_Import_Str(cFileInfo* file, Point p) override;
    bool Util_Drop_DroppablePoint(Point p) override;
    // The drop target made while the page editor is shown (the caller owns it).
    cDropTarget* VPlnPgE_New_DropTarget();

    // False when the user stopped the check.
    bool checkTextBoxSpelling(cSpellMgr& manager);

    // ---- Commands ----
    void cut(void* argument) override;
    void cut(bool& checked, bool& enabled, void* argument) const override;
    void copy(void* argument) override;
    void copy(bool& checked, bool& enabled, void* argument) const override;
    void paste(void* argument) override;
    void paste(bool& checked, bool& enabled, void* argument) const override;
    void duplicate(void* argument) override;
    void duplicate(bool& checked, bool& enabled, void* argument) const override;
    void deleteSelected(void* argument) override;
    void deleteSelected(bool& checked, bool& enabled, void* argument) const override;
    void selectAll(void* argument) override;
    void selectAll(bool& checked, bool& enabled, void* argument) const override;
    using cUtil::selectTextboxTool;
    void selectTextboxTool(bool& checked, bool& enabled, void* argument) const override;
    void insertTextBox(void* argument) override;
    void insertTextBox(bool& checked, bool& enabled, void* argument) const override;
    void insertPageNumberStamp(void* argument) override;
    void insertPageNumberStamp(bool& checked, bool& enabled, void* argument) const override;
    void insertDateStamp(void* argument) override;
    void insertDateStamp(bool& checked, bool& enabled, void* argument) const override;
    void insertTimeStamp(void* argument) override;
    void insertTimeStamp(bool& checked, bool& enabled, void* argument) const override;
    void insertFileNameStamp(void* argument) override;
    void insertFileNameStamp(bool& checked, bool& enabled, void* argument) const override;
    void insertLegend(void* argument) override;
    void insertLegend(bool& checked, bool& enabled, void* argument) const override;
    void insertPicture(void* argument) override;
    void insertPicture(bool& checked, bool& enabled, void* argument) const override;
    void formatTextBox(void* argument) override;
    void formatTextBox(bool& checked, bool& enabled, void* argument) const override;
    void formatLegend(void* argument) override;
    void formatLegend(bool& checked, bool& enabled, void* argument) const override;
    void formatPicture(void* argument) override;
    void formatPicture(bool& checked, bool& enabled, void* argument) const override;
    using cUtil::formatFont;
    void formatFont(void* argument) override;
    using cUtil::checkViewSpelling;
    void checkViewSpelling(void* argument) override;
    void checkTextboxesSpelling(void* argument) override;
    void checkTextboxesSpelling(bool& checked, bool& enabled, void* argument) const override;
    void bringToFront(void* argument) override;
    void bringToFront(bool& checked, bool& enabled, void* argument) const override;
    void sendToBack(void* argument) override;
    void sendToBack(bool& checked, bool& enabled, void* argument) const override;
    void showAllPages(void* argument) override;
    void showAllPages(bool& checked, bool& enabled, void* argument) const override;

private:
    // Runs the spelling check of the text boxes and, with headers, of the header and footer.
    void VPlnPgE_Check_Spelling(bool headerFooter);
    bool VPlnPgE_Can_Check_TextBoxes() const;

    cVPlnDB* mDocument = nullptr;     // not owned
    cVPlnSRE* mEditor = nullptr;      // not owned
    cVPlnSRpt* mViewModel = nullptr;  // not owned
    Long mHitPos = 0;
    Int mSelMode = kSelNone;
    cVLT* mSelection = nullptr;  // owned, rPgESelTL lines
    // Set while an undo command replays a move through the page editor: it records no other.
    bool mReplayingMove = false;

    class EditCmdAdapter;
    std::unique_ptr<EditCmdAdapter> mEditCmdView;
    // What the composite pictures on its pages ask of it while the editor is not shown.
    std::unique_ptr<ICompPictView> mCompPictView;
};
