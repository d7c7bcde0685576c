// The page editor of the schedule and resource views: pagination through the view's editor,
// page options, drawing the page with its items, the selection of page items and the undoable
// commands' view of it.
#include "views/preview/page/cSREPrintPreview.h"

#include <cstring>

#include "core/app/IPromptHost.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/rSRELayout.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/PgECompPictView.h"
#include "views/preview/page/cPgItemTE.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/CompPictViews.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

namespace {

// Printer errors that mean the printer is busy or unreachable rather than failing.
constexpr Long kSREPreview_PrinterBusy = -30872;
constexpr Long kSREPreview_PrinterIO = -43;
// Draw option of a page whose scale texts are centred (all kinds but the tiled chart).
constexpr Int kSREPreview_CenterScales = 1;
// Show-all-pages of a tiled chart: the chart on one page that holds it whole.
constexpr Long kSREPreview_AllPagesAtOnce = 1;

// One 4-byte line of a page-item table: file, record.
void SREPreview_PgItm_Line(const cVLT* table, Long n, Int* file, UInt* record) {
    // Copied bytewise, so the line needs no alignment: bytes 0 and 1 are the file, bytes 2 and 3
    // the record.
    std::memcpy(file, table->L_Ptr(n), 2);
    std::memcpy(record, table->L_Ptr(n) + 2, 2);
}

}  // namespace

// The page editor as its undoable commands see it: its document and the editor's view model,
// its selection of page items (whose lines have the locators' layout) and its item edits.
class cSREPrintPreview::EditCmdAdapter : public IEditCmdView {
public:
    explicit EditCmdAdapter(cSREPrintPreview& preview) : mPreview(preview) {}

    cVPlnDB* EditView_Document() const override { return mPreview.mDocument; }
    // Asked of the editor at each call; null when there is no editor or it has no command view.
    IEditCmdViewModel* EditView_ViewModel() const override {
        IEditCmdView* editorView = mPreview.mEditor ? mPreview.mEditor->SRE_EditCmdView() : nullptr;
        return editorView ? editorView->EditView_ViewModel() : nullptr;
    }
    bool ENT_CUR_Util_SEL() override { return ::ENT_CUR_Util_SEL(); }
    void UNDO_CUR_Util_SEL() override { ::UNDO_CUR_Util_SEL(); }
    // Only selected items count as a selection for the commands; a text box being edited answers
    // 0, as no selection does.
    Int SRE_SelType() const override { return mPreview.mSelMode == kSelItems ? kSel_Items : 0; }
    const cVLT* SRE_SelTbl() const override { return mPreview.mSelection; }
    void SRE_Flag_Item_Sel(Int, const rSelTL& l) override {
        mPreview.VPlnPgE_Flag_Item_Sel(kSelItems, true, true, Locator(l));
    }
    void SRE_Sel_Item(Int, const rSelTL& l) override {
        // The old selection goes first, so the item ends up as the only one selected;
        // SRE_Flag_Item_Sel adds to the selection instead.
        mPreview.Util_Undo_Sel();
        mPreview.VPlnPgE_Flag_Item_Sel(kSelItems, true, true, Locator(l));
    }
    void Util_Undo_Sel() override { mPreview.Util_Undo_Sel(); }
    void invalidate() override { mPreview.invalidate(); }
    void invalidateSelections() override { mPreview.VPlnPgE_Inval_Sel(); }
    void SRE_VDate_Menus_For_Sel() override { mPreview.VPlnPgE_VDate_Menus_For_Sel(); }

    // The replaying command is the undo: the deletion makes none of its own (the document records
    // the old values into the command while its recording is on).
    void VPlnPgE_Delete_Selected_PgItems(bool) override { mPreview.VPlnPgE_Delete_Selected_PgItems(false); }
    bool VPlnPgE_Paste_VPTI_Scrap() override { return mPreview.VPlnPgE_Paste_VPTI_Scrap(false, nullptr); }
    void VPlnPgE_Paste_PICT_Scrap() override { mPreview.VPlnPgE_Paste_PICT_Scrap(false, nullptr); }
    void VPlnPgE_Add_PgItm_TxtItem(Int stampKind, Point, bool) override {
        mPreview.VPlnPgE_Add_PgItm_TxtItem(stampKind, nullptr, false);
    }
    void VPlnPgE_Move_Sel_Items(Int dx, Int dy) override {
        // The flag is up only during this call, so a later move by the user is not taken for a
        // replay.
        mPreview.mReplayingMove = true;
        mPreview.VPlnPgE_Move_Sel_Items(dx, dy);
        mPreview.mReplayingMove = false;
    }
    void VPlnPgE_Size_Item(UInt kind, Long number, const Rect& rect, Int offset) override {
        mPreview.VPlnPgE_Size_Item(Int(kind), UInt(number), rect, offset, false);
    }
    // The item's own rectangle in the page frame, which sizing takes back as it is.
    bool itemSelectionRectangle(UInt kind, Long number, Rect* rect) override {
        return rect && mPreview.VPlnPgE_Item_Rect(Int(kind), UInt(number), *rect);
    }
    cLRBf* VPlnPgE_Build_LRBf(UInt file) override { return mPreview.VPlnPgE_Build_LRBf(Int(file)); }

private:
    // The command's locator names file and record; the position is looked up again, since
    // other edits may have reordered the table since.
    rPgESelTL Locator(const rSelTL& l) const {
        // The position becomes 0 when the item is not in the current page-item table.
        return Item_PgESelTL(mPreview.VPlnPgE_Vis_ItemNum(Int(l.a), l.b), Int(l.a), l.b);
    }
    cSREPrintPreview& mPreview;
};

// The document, the view model and the host all come from the editor, which is kept as a plain
// pointer and still used by the destructor. The two adapters receive *this before the preview is
// fully built, which works because their constructors only store the reference; they must not call
// back from there.
cSREPrintPreview::cSREPrintPreview(cVPlnSRE& editor, Rect paper, Rect page, Rect margins)
    : cPrintPreviewUtil(editor.host(), paper, page, margins), mDocument(editor.utilDB()), mEditor(&editor),
      mViewModel(editor.VPlnSRpt()), mSelection(new cVLT(Int(sizeof(rPgESelTL)))),
      mEditCmdView(std::make_unique<EditCmdAdapter>(*this)), mCompPictView(PgE_Make_CompPictView(*this)) {
    // Registers the preview under its editor, so that composite pictures can reach it; the
    // destructor withdraws the entry.
    CompPictViews_Set_PrintPreview(mEditor, mCompPictView.get());
}

cSREPrintPreview::~cSREPrintPreview() {
    // An undo command of the page editor would outlive it.
    if (CurCmnd && CurCmnd->Cmnd_View() == this) DISP_CurCmnd();
    // The global must not go on pointing at a destroyed view.
    if (CurEditUtil == this) CurEditUtil = nullptr;
    // An item's text editor holds a reference to the preview, so it is taken off while the preview
    // is still whole.
    setUtilTE(nullptr);
    // The page break tables live in the editor but serve this preview's pagination, so they are
    // disposed of with it.
    if (mEditor) mEditor->SRE_Disp_PgBreak_Tbls();
    // Must come before the members are destroyed: mCompPictView goes with them, and the
    // registration would be left dangling.
    CompPictViews_Set_PrintPreview(mEditor, nullptr);
    DISP_Obj(mSelection);
}

// ---- The front window ----

cSREPrintPreview* cSREPrintPreview::frontSREPrintPreview(bool visibleOnly) {
    // The cast gives null both when there is no front view and when it is of another type.
    return dynamic_cast<cSREPrintPreview*>(cUtil::frontUtil(visibleOnly));
}

// Either the editor itself or a preview over it may be in front; the preview answers with the
// editor whose pages it shows.
cVPlnSRE* cSREPrintPreview::FRONT_PRINTABLE_SRE() {
    cUtil* front = cUtil::frontUtil(false);
    if (auto* editor = dynamic_cast<cVPlnSRE*>(front)) return editor;
    if (auto* preview = dynamic_cast<cSREPrintPreview*>(front)) return preview->mEditor;
    return nullptr;
}

// A null editor accepts whichever print preview is in front; otherwise a preview over a different
// editor is left alone. A preview that is not shown is not repaginated.
void cSREPrintPreview::VDATE_FRONT_PgE(cVPlnSRE* editor, bool invalidate) {
    cSREPrintPreview* preview = frontSREPrintPreview(false);
    if (!preview || !preview->isShown() || (editor && preview->mEditor != editor)) return;
    preview->PgE_Rebuild_PgBreaks(invalidate, true);
}

bool cSREPrintPreview::VPln_OPEN_PRINTER(bool alert) {
    INIT_PrMgr();
    if (OPEN_PRINTER()) return true;
    if (alert) {
        // The error decides the alert's text: -30872 and -43 choose 63, other values 46. Without
        // the alert the caller learns of the failure only from the false result.
        const Long err = PRINTER_ERR();
        PromptHost().SHOW_OK_ALERT(
            0, 801, (err == kSREPreview_PrinterBusy || err == kSREPreview_PrinterIO) ? 63 : 46);
    }
    return false;
}

// ---- Showing ----

cObj* cSREPrintPreview::headerFooter() const { return mViewModel ? mViewModel->SRpt_HeadFoot() : nullptr; }

// The two display flags are copied from the page options before the base shows the view, so the
// print area and margins start out as the options have them. Without options the fields keep their
// values.
void cSREPrintPreview::Util_PreShow() {
    if (cDropTarget* target = VPlnPgE_New_DropTarget()) Util_Build_DropTarget(target);
    if (const rPrintPreviewPageOptions* options = VPlnPgE_PageOptions()) {
        mShowPrintArea = (options->mPageFlags & kPageFlag_ShowPrintArea) != 0;
        mShowMargins = (options->mPageFlags & kPageFlag_ShowMargins) != 0;
    }
    cPrintPreviewUtil::Util_PreShow();
}

void cSREPrintPreview::Util_PreHide() {
    // Gives up the drop target made in Util_PreShow, which builds a new one at the next showing.
    Util_Disp_DropTarget();
    cPrintPreviewUtil::Util_PreHide();
}

// ---- Pagination and page options ----

rPrintPreviewPageOptions* cSREPrintPreview::VPlnPgE_PageOptions() const {
    // The result points straight into the view model's options for the current type, so writing
    // through it changes the stored settings. Whoever writes has to mark the document modified.
    return mViewModel ? &mViewModel->SRpt_PageOptions(mViewModel->SRpt_PageOptionsType()) : nullptr;
}

bool cSREPrintPreview::VPlnPgE_ShowAllPages() const {
    const rPrintPreviewPageOptions* options = VPlnPgE_PageOptions();
    return options && (options->mPageFlags & kPageFlag_AllPagesAtOnce) != 0;
}

// The preview's own rectangles and page counts are assigned only after both the paper rectangles
// and the editor's breaks have been obtained, so a failure leaves the previous ones in place.
bool cSREPrintPreview::PgE_Build_PgBreaks() {
    if (!mEditor || !mViewModel) return false;
    Rect paper{}, page{};
    if (!mViewModel->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr)) return false;
    // The editor insets the printable rectangle by the page options' margins.
    Rect printable = page;
    rPrintOptions options;
    options.flags = VPlnPgE_ShowAllPages() ? kSREPreview_AllPagesAtOnce : 0;
    if (!mEditor->SRE_Build_PgBreaks(&paper, &printable, &page, options)) return false;
    mPaperRect = paper;
    mPageRect = page;
    mMarginsRect = printable;
    // Cleared first, so that without a header and footer no rectangle from an earlier pagination
    // remains.
    mHeadFootRect = NullRect;
    if (mViewModel->SRpt_HeadFoot())
        mViewModel->SRpt_Get_HeadFoot_UsableRect(paper, page, printable, &mHeadFootRect);
    const cVLT* across = mEditor->SRE_hPgBreakTbl();
    const cVLT* down = mEditor->SRE_vPgBreakTbl();
    // Each break table has one line per page in its direction: 3 lines in the horizontal and 2 in
    // the vertical table give 3 pages across and 2 down. A missing table counts as 0.
    mPagesAcross = Int(across ? across->mNumLines : 0);
    mPagesDown = Int(down ? down->mNumLines : 0);
    PgE_Inval_PageImage();
    return true;
}

void cSREPrintPreview::PgE_Rebuild_PgBreaks(bool invalidateView, bool fitToView) {
    // If the current selection cannot be entered, the old pagination stays. Otherwise the
    // selection is dropped before the pages change under it.
    if (!ENT_CUR_Util_SEL()) return;
    Util_Undo_Sel();
    cPrintPreviewUtil::PgE_Rebuild_PgBreaks(invalidateView, fitToView);
}

// Pages count from 1, and a number outside 1 to pageCount() leaves the editor untouched. The view
// rectangle is filled by the call but not needed here, unlike in PgE_Export_BodyRect.
void cSREPrintPreview::PgE_Build_Page(Int page) {
    // The editor's current page decides which page items are on it and where its page frame
    // lies; the screen layout is restored at once.
    if (!mEditor || page < 1 || page > pageCount()) return;
    Rect view{};
    const rPrintDrawOptions options{mViewModel && mViewModel->SRpt_Center_Scales() ? kSREPreview_CenterScales
                                                                                   : Int(0)};
    mEditor->SRE_VDate_Page(mPaperRect, &view, options, page);
    mEditor->SRE_VDate(false, false);
}

// The dragged rectangle is not kept. It is turned into distances from the paper's edges at screen
// resolution, these are stored, and the pages are rebuilt from the stored settings.
void cSREPrintPreview::PgE_PageR_Mod(Int kind, Int side, Rect* rect) {
    if (!rect || !mEditor) return;
    Int left = 0, right = 0, top = 0, bottom = 0;
    cPrintObj::PrintObj_Margins_From_PageR(mPaperRect, *rect, iScrnRes, iScrnRes, &left, &right, &top,
                                           &bottom);
    if (kind == kPgEA_Margins) {
        if (rPrintPreviewPageOptions* options = VPlnPgE_PageOptions()) {
            // This rectangle holds four distances rather than two corners, in the order top, left,
            // bottom, right.
            options->mMargins = Rect{top, left, bottom, right};
            if (mDocument) mDocument->DB_Flag_Mod(true, nullptr);
        }
    } else if (kind == kPgEA_HeadFoot) {
        if (cHeadFoot* hf = mViewModel ? mViewModel->SRpt_HeadFoot() : nullptr) {
            // Only the side that was dragged is written, divided by 100: a bottom distance of 75
            // is stored as 0.75.
            if (side == kSideBottom) hf->HeadFoot_SetBottomMargin(bottom / 100.0);
            if (side == kSideTop) hf->HeadFoot_SetTopMargin(top / 100.0);
            if (mDocument) mDocument->DB_Flag_Mod(true, nullptr);
        }
    }
    // Runs even when nothing was stored, so that the rectangles shown are derived from the
    // settings again.
    PgE_Rebuild_PgBreaks(true, false);
}

namespace {
// Sets a page-options flag to the switch and marks the document; false when it already was.
bool SREPreview_Set_PageFlag(rPrintPreviewPageOptions* options, UInt flag, bool on, bool field, cVPlnDB* db) {
    // Without page options only the view's own field decides, so the switch still works in this
    // preview but is not stored.
    if (!options) return field != on;
    // Nothing happens only when the stored flag and the field both agree with the switch. With the
    // flag on and the field off, switching on still returns true, so that the caller brings its
    // field into line.
    if (((options->mPageFlags & flag) != 0) == on && field == on) return false;
    if (on)
        options->mPageFlags = UInt(options->mPageFlags | flag);
    else
        options->mPageFlags = UInt(options->mPageFlags & ~flag);
    if (db) db->DB_Flag_Mod(true, nullptr);
    return true;
}
}  // namespace

void cSREPrintPreview::PgE_Set_ShowPrintArea(bool show) {
    W_Bug("cSREPrintPreview::PgE_Set_ShowPrintArea");
    W_Bug(show ? "  show = true" : "  show = false");
    // The field is passed in and still holds the old state here; it is updated only once the
    // helper reports a change.
    if (!SREPreview_Set_PageFlag(VPlnPgE_PageOptions(), kPageFlag_ShowPrintArea, show, mShowPrintArea,
                                 mDocument))
        return;
    mShowPrintArea = show;
    PgE_Inval_Paper();
}

// Follows the same steps as PgE_Set_ShowPrintArea. Both flags affect only what is drawn on the
// paper, so redrawing it is enough and the pages are not rebuilt.
void cSREPrintPreview::PgE_Set_ShowMargins(bool show) {
    if (!SREPreview_Set_PageFlag(VPlnPgE_PageOptions(), kPageFlag_ShowMargins, show, mShowMargins, mDocument))
        return;
    mShowMargins = show;
    PgE_Inval_Paper();
}

// Unlike the other two switches this one changes the pagination. PgE_Build_PgBreaks reads the flag
// from the options, so it has to be set before the rebuild. The view keeps no field of its own for
// it, hence nothing can be switched without options.
void cSREPrintPreview::VPlnPgE_Flag_ShowAllPages(bool show) {
    rPrintPreviewPageOptions* options = VPlnPgE_PageOptions();
    if (!options || ((options->mPageFlags & kPageFlag_AllPagesAtOnce) != 0) == show) return;
    if (show)
        options->mPageFlags = UInt(options->mPageFlags | kPageFlag_AllPagesAtOnce);
    else
        options->mPageFlags = UInt(options->mPageFlags & ~kPageFlag_AllPagesAtOnce);
    PgE_Rebuild_PgBreaks(true, true);
    if (mDocument) mDocument->DB_Flag_Mod(true, nullptr);
}

// ---- Revalidation and drawing ----

void cSREPrintPreview::PgE_VDate(bool invalidateView) {
    // The base is told not to invalidate, because the text editor has to be moved to its new place
    // first; the view is then invalidated at the end if asked for.
    cPrintPreviewUtil::PgE_VDate(false);
    if (cPgItemTE* editor = VPlnPgE_ItemTE()) {
        // mFrameRect does not depend on zoom or scrolling, so the editor's rectangle is derived
        // from it afresh. Scaling the previous view rectangle instead would add up rounding
        // errors.
        editor->TE_Set_TERect(VPlnPgE_Map_Item_To_Dest(editor->mFrameRect));
        editor->TE_Set_MaxV(destinationRect());
    }
    if (invalidateView) invalidate();
}

// Draws the chart, then the page items, then the header and footer, so later parts lie over
// earlier ones. All of them need the editor laid out for page mPageNum, so the screen layout may
// be restored only after the last one.
void cSREPrintPreview::PgE_Draw_Page_Contents(ZOV::DrawingContext& ctx) const {
    if (!mEditor || pageCount() < 1) return;
    Rect view{};
    const rPrintDrawOptions options{mViewModel && mViewModel->SRpt_Center_Scales() ? kSREPreview_CenterScales
                                                                                   : Int(0)};
    mEditor->SRE_VDate_Page(mPaperRect, &view, options, mPageNum);
    mEditor->SRE_Draw(ctx, nullptr);
    // The text box being edited is shown by its editor instead.
    const cPgItemTE* editor = VPlnPgE_ItemTE();
    mEditor->SRE_Draw_PgItems(ctx, mPaperRect, mPaperRect, editor ? UInt(kTextBlocksFile) : 0,
                              editor ? editor->mItemNum : 0);
    Rect header = NullRect, footer = NullRect;
    if (cHeadFoot* hf = mViewModel ? mViewModel->SRpt_HeadFoot() : nullptr)
        hf->HeadFoot_Get_Bands(mPaperRect, mPageRect, mMarginsRect, &header, &footer);
    mEditor->VPlnSRE_Draw_HeaderFooter(ctx, mPaperRect, header, footer);
    mEditor->SRE_VDate(false, false);
}

// Lays out the current page with the same call and options as PgE_Draw_Page_Contents, so the
// rectangle returned belongs to the page as it is drawn. Without an editor or pages the page
// rectangle is the answer. The screen layout is restored before returning.
Rect cSREPrintPreview::PgE_Export_BodyRect() const {
    if (!mEditor || pageCount() < 1) return mPageRect;
    Rect view{};
    const rPrintDrawOptions options{mViewModel && mViewModel->SRpt_Center_Scales() ? kSREPreview_CenterScales
                                                                                   : Int(0)};
    mEditor->SRE_VDate_Page(mPaperRect, &view, options, mPageNum);
    mEditor->SRE_VDate(false, false);
    return view;
}

void cSREPrintPreview::PgE_Import_Picture(const char* data, Long length, Int itemType) {
    if (!data || length <= 0) return;
    // The caller keeps its data; the copy is handed on to the page item, and nothing is added when
    // it cannot be made.
    if (char* block = DATA_TO_HDL(data, 0, length))
        VPlnPgE_Add_PgItm_Picture(block, length, itemType, nullptr);
}

void cSREPrintPreview::PgE_Import_Picture_Scrap(IPasteboard* pasteboard) {
    VPlnPgE_Paste_PICT_Scrap(true, pasteboard);
}

void cSREPrintPreview::drawContentInContext(ZOV::DrawingContext& ctx) const {
    cPrintPreviewUtil::drawContentInContext(ctx);
    // Drawn after the page, and thus over it, because the editor's rectangle is in view
    // coordinates and the page contents leave the edited box out.
    if (const cPgItemTE* editor = VPlnPgE_ItemTE()) editor->drawInContext(ctx);
}

void cSREPrintPreview::drawSelectionOverlays(ZOV::DrawingContext& ctx) const {
    if (mSelMode != kSelItems) {
        cPrintPreviewUtil::drawSelectionOverlays(ctx);
        return;
    }
    const bool active = isActive();
    for (Long i = 1; i <= mSelection->mNumLines; ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        if (l.mFile == Int(kTextBlocksFile)) {
            rGraphTxt t;
            // The record is asked for in view coordinates, ready for drawing; an item whose record
            // cannot be read gets no overlay.
            if (getGraphText(l.mItem, false, true, t)) drawSelectedTextBlockOverlay(ctx, t, active);
        } else if (l.mFile == Int(kPicturesFile)) {
            rGraphPict p;
            if (getGraphPict(l.mItem, false, true, p)) drawSelectedPictureItemOverlay(ctx, p, active);
        }
    }
}

// An empty list or kSelNone gives false and selected items give true; only for the remaining modes
// does the base decide.
bool cSREPrintPreview::hasGlowingSelection() const {
    if (mSelection->mNumLines == 0 || mSelMode == kSelNone) return false;
    if (mSelMode == kSelItems) return true;
    return cPrintPreviewUtil::hasGlowingSelection();
}

cUtil* cSREPrintPreview::associatedEditView() const { return mEditor; }

// ---- Coordinates ----

Rect cSREPrintPreview::VPlnPgE_Map_Item_To_Dest(Rect r) const {
    Rect out = r;
    // Scales from the page frame to the paper as shown: with a frame from 0 to 600 and paper shown
    // from 0 to 300, a left of 100 becomes 50. Without an editor there is no frame, and the
    // rectangle comes back unchanged.
    if (mEditor) MAP_RECT(r, mEditor->SRE_PageFrame(), mViewPaperRect.legacyRectValue(), &out);
    return out;
}

Rect cSREPrintPreview::VPlnPgE_Map_Dest_To_Item(Rect r) const {
    Rect out = r;
    // Reverses VPlnPgE_Map_Item_To_Dest apart from rounding: in the same example 50 becomes 100
    // again.
    if (mEditor) MAP_RECT(r, mViewPaperRect.legacyRectValue(), mEditor->SRE_PageFrame(), &out);
    return out;
}

Point cSREPrintPreview::VPlnPgE_Map_Dest_To_Item(Point p) const {
    Point out = p;
    if (mEditor) MAP_POINT(p, mViewPaperRect.legacyRectValue(), mEditor->SRE_PageFrame(), &out);
    return out;
}

cVLT* cSREPrintPreview::VPlnPgE_PgItmsVisTbl() const {
    return mViewModel ? mViewModel->VPlnSRpt_PgItmsVisTbl(mViewModel->SRpt_PageOptionsType()) : nullptr;
}

// Searches from the first line and answers a position counting from 1. The answer is 0 when the
// item is not in the table or there is no table, so callers can test for > 0.
Long cSREPrintPreview::VPlnPgE_Vis_ItemNum(Int file, UInt item) const {
    const cVLT* table = VPlnPgE_PgItmsVisTbl();
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        Int f = 0;
        UInt r = 0;
        SREPreview_PgItm_Line(table, i, &f, &r);
        if (f == file && r == item) return i;
    }
    return 0;
}

// ---- Records and geometry of items ----

bool cSREPrintPreview::getGraphText(UInt item, bool wantEditor, bool inView, rGraphTxt& out) const {
    if (!mEditor) return false;
    const Rect frame = mEditor->SRE_PageFrame();
    if (!mEditor->VPlnSRE_Get_GraphTxt(item, NilI, NilI, wantEditor, &out, &frame)) return false;
    // With inView false the rectangle stays in the page frame, as sizing and storing need it; with
    // true it is mapped to the shown paper for drawing and redrawing.
    if (inView) MAP_GRAPH_TXT(&out, frame, mViewPaperRect.legacyRectValue());
    return true;
}

bool cSREPrintPreview::getGraphPict(UInt item, bool wantPicture, bool inView, rGraphPict& out) const {
    if (!mEditor || !mEditor->VPlnSRE_Get_GraphPict(item, NilI, NilI, wantPicture, &out)) return false;
    if (inView) MAP_GRAPH_PICT(&out, mEditor->SRE_PageFrame(), mViewPaperRect.legacyRectValue());
    return true;
}

// Gives the item's bare rectangle in the page frame, without the enclosing rectangle that
// itemSelectionRectangle works out. Files other than text blocks and pictures give false, and out
// is then left unchanged.
bool cSREPrintPreview::VPlnPgE_Item_Rect(Int file, UInt item, Rect& out) const {
    if (file == Int(kTextBlocksFile)) {
        rGraphTxt t;
        if (!getGraphText(item, false, false, t)) return false;
        out = t.rect;
        return true;
    }
    if (file == Int(kPicturesFile)) {
        rGraphPict p;
        if (!getGraphPict(item, false, false, p)) return false;
        out = p.rect;
        return true;
    }
    return false;
}

bool cSREPrintPreview::itemSelectionRectangle(Int file, UInt item, bool inView, Rect& out) const {
    rSchdlItem header{};
    Rect r{};
    if (file == Int(kTextBlocksFile)) {
        rGraphTxt t;
        if (!getGraphText(item, false, inView, t)) return false;
        header = t.item.header;
        r = t.rect;
    } else if (file == Int(kPicturesFile)) {
        rGraphPict p;
        if (!getGraphPict(item, false, inView, p)) return false;
        header = p.header;
        r = p.rect;
    } else {
        return false;
    }
    // The enclosing rectangle depends on the item's header as well as its rectangle, which is why
    // both were copied from the record above.
    GET_ITEM_ENCL_RECT(&r, &header);
    out = r;
    return true;
}

void cSREPrintPreview::VPlnPgE_Inval_Item(Int file, UInt item) const {
    // The page image goes even while the view is hidden, or the item's old look would appear at
    // the next showing.
    PgE_Inval_PageImage();
    Rect r{};
    if (isShown() && itemSelectionRectangle(file, item, true, r)) {
        // Negative insets enlarge the rectangle by 4 on each side: 10 to 50 becomes 6 to 54.
        INSET_RECT(&r, -4, -4);
        invalidateRect(r);
    }
}

void cSREPrintPreview::VPlnPgE_Inval_Sel() const {
    for (Long i = 1; i <= mSelection->mNumLines; ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        VPlnPgE_Inval_Item(l.mFile, l.mItem);
    }
    // The text editor is handled apart from the list: its rectangle may have outgrown the stored
    // item, and a box not entered yet has no record to look up.
    if (const cPgItemTE* editor = VPlnPgE_ItemTE(); editor && isShown()) {
        Rect r = editor->TE_TERect();
        INSET_RECT(&r, -4, -4);
        invalidateRect(r);
    }
    if (isShown()) const_cast<cSREPrintPreview*>(this)->invalidateSelections();
}

// The caller owns the new buffer and has to adopt or release it. It is null without a document or
// for a file that holds no page items, so the result must be tested before use.
cSchedLRBf* cSREPrintPreview::VPlnPgE_Build_LRBf(Int file) const {
    if (!mDocument || (file != Int(kTextBlocksFile) && file != Int(kPicturesFile))) return nullptr;
    auto* buffer = new cSchedLRBf(mDocument, UInt(file));
    buffer->setEditorType(cVPlnLRBf::kPageEditor);
    buffer->LRBf_Set_Rpt(mViewModel);
    return buffer;
}

IEditCmdView* cSREPrintPreview::VPlnPgE_EditCmdView() const { return mEditCmdView.get(); }

IUndoWindow* cSREPrintPreview::VPlnPgE_UndoWindow() const {
    return mEditor ? mEditor->SRE_UndoWindow() : nullptr;
}

cPgItemTE* cSREPrintPreview::VPlnPgE_ItemTE() const {
    // Answers only in text mode, so a non-null result also tells callers that a text box is being
    // edited.
    return mSelMode == kSelText ? dynamic_cast<cPgItemTE*>(utilTE()) : nullptr;
}

// ---- Selection ----

Long cSREPrintPreview::VPlnPgE_Sel_Count() const { return mSelection->mNumLines; }

rPgESelTL cSREPrintPreview::VPlnPgE_Sel_Line(Long n) const {
    rPgESelTL l;
    // Copies line n, counting from 1. Changing the copy does not change the selection; it has to
    // be put back, as VPlnPgE_Enter_PgItem_Text does.
    mSelection->Get_LData(n, &l);
    return l;
}

bool cSREPrintPreview::VPlnPgE_Item_Selected(Int mode, Long* position, rPgESelTL sel) const {
    if (mSelMode != mode) return false;
    for (Long i = 1; i <= mSelection->mNumLines; ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        // The position in the page-item table is left out of the comparison, because it can change
        // while file and record still name the same item.
        if (l.mFile == sel.mFile && l.mItem == sel.mItem) {
            if (position) *position = i;
            return true;
        }
    }
    return false;
}

bool cSREPrintPreview::VPlnPgE_Equal_Sel(Int mode, rPgESelTL sel) const {
    // Unlike VPlnPgE_Item_Selected this looks at the first line alone and also compares its
    // position; modes other than 2 and 3 never match.
    if ((mode != 2 && mode != 3) || mode != mSelMode || mSelection->mNumLines < 1) return false;
    const rPgESelTL l = VPlnPgE_Sel_Line(1);
    return l.mPos == sel.mPos && l.mFile == sel.mFile && l.mItem == sel.mItem;
}

// Ends a text edit and empties the list whatever the old mode was. Text mode gets its single line
// here, while item mode starts empty and is filled by VPlnPgE_Flag_Item_Sel; sel is ignored
// outside text mode.
void cSREPrintPreview::VPlnPgE_Set_Sel(Int mode, rPgESelTL sel) {
    setUtilTE(nullptr);
    mSelection->Set_NumLines(0);
    mSelMode = mode;
    if (mode == kSelText) mSelection->Ins_LDataPtr(0, &sel);
}

// The result tells whether the selection changed: adding an item that is already selected, or
// removing one that is not, gives false and redraws nothing.
bool cSREPrintPreview::VPlnPgE_Flag_Item_Sel(Int mode, bool add, bool refresh, rPgESelTL sel) {
    Long line = 0;
    const bool selected = VPlnPgE_Item_Selected(mode, &line, sel);
    if (add) {
        if (selected) return false;
        // One list serves all modes, so a change of mode has to empty it before the new line goes
        // in.
        if (mSelMode != mode) VPlnPgE_Set_Sel(mode);
        mSelection->Ins_LDataPtr(0, &sel);
        if (isActive()) CurEditUtil = this;
        if (refresh) VPlnPgE_Inval_Item(sel.mFile, sel.mItem);
    } else {
        if (!selected) return false;
        if (refresh) VPlnPgE_Inval_Item(sel.mFile, sel.mItem);
        mSelection->Del_Line(line);
        // Removing the last line also leaves item mode, so that no empty item selection remains
        // and the view stops being the current edit view.
        if (mSelection->mNumLines == 0) {
            VPlnPgE_Set_Sel(kSelNone);
            if (CurEditUtil == this) CurEditUtil = nullptr;
        }
    }
    if (refresh && isShown()) invalidateSelections();
    VPlnPgE_VDate_Menus_For_Sel();
    return true;
}

void cSREPrintPreview::Util_Undo_Sel() {
    // Kept because the mode is reset below, while the last two steps depend on what it was.
    const Int previous = mSelMode;
    if (mSelMode == kSelText && utilTE()) utilTE()->TE_Activate(false);
    // Has to run while the list still names the items; VPlnPgE_Set_Sel empties it further down.
    VPlnPgE_Inval_Sel();
    cPrintPreviewUtil::Util_Undo_Sel();
    Util_Act_Selection(false);
    VPlnPgE_Set_Sel(kSelNone);
    if (CurEditUtil == this) CurEditUtil = nullptr;
    // The page was drawn without the box being edited, so its image has to be made again with the
    // box in it.
    if (previous == kSelText) PgE_Inval_PageImage();
    if (previous != kSelNone) VPlnPgE_VDate_Menus_For_Sel();
}

// The text goes into the document before the base does its part. The box's editor stays open, and
// it is Util_Undo_Sel that takes it away. On false the caller must not go on to change the
// selection.
bool cSREPrintPreview::Util_Ent_Sel() {
    if (mSelMode == kSelText) VPlnPgE_Enter_PgItem_Text();
    if (!cPrintPreviewUtil::Util_Ent_Sel()) return false;
    invalidate();
    return true;
}

void cSREPrintPreview::Util_Act_Selection(bool active) {
    if (!isShown() || mSelMode == kSelNone) return;
    if (mSelMode == kSelText && utilTE()) utilTE()->TE_Activate(active);
    VPlnPgE_Inval_Sel();
    if (active)
        CurEditUtil = this;
    else if (CurEditUtil == this)
        CurEditUtil = nullptr;
}

// ---- Ending the edit of a text box ----

void cSREPrintPreview::VPlnPgE_Enter_PgItem_Text() {
    // There are three outcomes: a box with text is created or updated, an emptied box that has a
    // record is deleted, and an empty box that was never entered leaves the document alone.
    cPgItemTE* editor = VPlnPgE_ItemTE();
    if (!editor) return;
    cStr text;
    editor->TE_Cpy_String(text);
    ZOV::RetainPointer<cSchedLRBf> buffer =
        ZOV::RetainPointer<cSchedLRBf>::Adopt(VPlnPgE_Build_LRBf(kTextBlocksFile));
    if (!buffer) return;
    // Number 0 starts a new record; any other number loads the one to be updated.
    buffer->load(editor->mItemNum);
    if (!text.Str_Empty()) {
        Rect r = editor->TE_TERect();
        // Follows the text in both directions, so the stored box can also become shorter, whereas
        // TE_ShrinkExpand_TERect only lets it grow.
        r.bottom = editor->TE_Calc_TERect_Bottom();
        const Rect frame = VPlnPgE_Map_Dest_To_Item(r);
        rTxtItem item = editor->mItemRecord;
        // The corner is written for a new box only; an existing one keeps its stored position.
        if (editor->mItemNum == 0)
            buffer->setLong(kTextBlocksFile, 1, PgItem_Long_From_Pos(frame.left, frame.top));
        item.header.position = SIZE_FROM_RECT_OFFSET(frame, 0);
        // Fields 4 and 5 are kPgEItems_LookFld and kPgEItems_DataFld: the item record and the
        // text.
        buffer->setValue(kTextBlocksFile, 4, rValue(&item, 0, Long(sizeof item)), nullptr);
        buffer->setValue(kTextBlocksFile, 5, nullptr, &text, nullptr);
        buffer->enter();
        // Taken over so that entering again updates this record instead of adding a second one.
        editor->mItemNum = buffer->LRBf_MasterRecID();
        editor->mFrameRect = frame;
        // For a new box the selection line still holds record 0. Its position can be looked up
        // only now that the record exists.
        if (mSelection->mNumLines >= 1) {
            rPgESelTL l = VPlnPgE_Sel_Line(1);
            l.mItem = editor->mItemNum;
            l.mPos = VPlnPgE_Vis_ItemNum(kTextBlocksFile, l.mItem);
            mSelection->Put_LDataPtr(1, &l);
        }
    } else if (editor->mItemNum != 0) {
        buffer->deleteRecord();
        buffer->enter();
        // Back to the state of a box not entered yet, so that text typed later makes a new record.
        editor->mItemNum = 0;
    }
    PgE_Inval_PageImage();
}

// Turns the edit of a text box into a selection of that box as an item. It is false only when the
// text cannot be entered, and then the edit goes on; outside text mode there is nothing to do.
bool cSREPrintPreview::VPlnPgE_Reset_ItemTE_Sel() {
    if (mSelMode != kSelText) return true;
    if (!Util_Ent_Sel()) return false;
    const cPgItemTE* editor = VPlnPgE_ItemTE();
    // Read after the entry, which may just have given a new box its number, and before
    // Util_Undo_Sel, which takes the editor away.
    const UInt item = editor ? editor->mItemNum : 0;
    Util_Undo_Sel();
    invalidate();
    // An emptied box has number 0 or a freed record, and then nothing is selected.
    if (item != 0 && mDocument && !mDocument->DB_File_Record_Free(kTextBlocksFile, item, nullptr)) {
        VPlnPgE_Flag_Item_Sel(
            kSelItems, true, true,
            Item_PgESelTL(VPlnPgE_Vis_ItemNum(kTextBlocksFile, item), kTextBlocksFile, item));
        VPlnPgE_VDate_Menus_For_Sel();
    }
    return true;
}

// ---- The page menus' text boxes ----

void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(Int kind, Point where, bool) {
    // A box from the menu goes to the given point and passes true, where a replaying command
    // passes null and false. The unnamed argument has no effect.
    VPlnPgE_Add_PgItm_TxtItem(kind, &where, true);
}

// ---- The font menus ----

void cSREPrintPreview::Util_Set_TInfo(const rTInfo& change, Int styleMode) {
    VPlnPgE_Set_TInfo(change, styleMode);
}
// The font settings are brought up to date together with the menus for the selection, so both
// follow the same items.
void cSREPrintPreview::Util_VDate_FontMgr_Settings() { VPlnPgE_VDate_Menus_For_Sel(); }
