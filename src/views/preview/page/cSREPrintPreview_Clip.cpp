// The page editor's clipboard: a copy puts the selected page items on it as a PDF picture, as
// text (UTF-16 for this program, UTF-8 for others) and as the item clipboard kind; a paste takes
// them back as new page items, or a picture from another program as a picture item.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cScrapRWBf.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/PageEditorCmds.h"
#include "document/items/rSchdlItem.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/cImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/PgEItemScrap.h"
#include "views/preview/page/PgEItems.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/clip/ScrapValues.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

namespace {

// Copy puts the item block under this number and paste asks for it. The paste menu's own check,
// SREPreviewCmds_ClipboardHasItems, looks for the same 9 through its own constant, so the two must
// change together.
constexpr Int kPgEClip_ItemKind = 9;
constexpr Int kPgEClip_TextKind = 2;
constexpr Int kPgEClip_ScrapSource = 2;
// Copy multiplies this by the number of selected items, counting at least one, when it sets up its
// stream: 3 items ask for 1536, an empty list for 512.
constexpr Long kPgEClip_BytesPerItem = 512;
constexpr Long kPgEClip_AlertCollection = 801;
constexpr Long kPgEClip_BadScrapAlert = 30;
constexpr Int kPgEClip_UndoCollection = 805;
constexpr int kPgEClip_PasteUndo = 8;
// Other programs read text as UTF-8.
const char* const kPgEClip_UTF8Flavour = "text/plain;charset=utf-8";

}  // namespace

// ---- Copy ----

Rect cSREPrintPreview::VPlnPgE_Sel_Item_Encl_Rect() const {
    // The first usable rectangle is taken as it is and later ones are joined to it, so NullRect
    // itself never enters the union. Items spanning 10 to 50 and 30 to 90 across give 10 to 90.
    // Items without a selection rectangle are passed over, and if none has one, NullRect comes
    // back.
    Rect all = NullRect;
    if (mSelMode != kSelItems || !mDocument) return all;
    bool any = false;
    for (Long i = 1; i <= VPlnPgE_Sel_Count(); ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        Rect r;
        if (!itemSelectionRectangle(l.mFile, l.mItem, false, r)) continue;
        rSchdlItem header{};
        rValue look;
        mDocument->DB_Get_Value(UInt(l.mFile), UInt(l.mFile), kPgEItems_LookFld, l.mItem, false, look);
        // The header is read only when the stored look is long enough to hold one; otherwise the
        // plain selection rectangle stands.
        if (look.bytes() && look.size >= Long(sizeof header)) {
            std::memcpy(&header, look.bytes(), sizeof header);
            GET_ITEM_ENCL_RECT(&r, &header);
        }
        all = any ? ENCLOSING_RECT(all, r) : r;
        any = true;
    }
    return all;
}

void cSREPrintPreview::VPlnPgE_Copy_Sel_Items_Picture(IPasteboard& pasteboard) {
    if (mSelMode != kSelItems || !mDocument || !mViewModel) return;
    const Rect r = VPlnPgE_Sel_Item_Encl_Rect();
    // An empty rectangle would give a drawing context without area, so no picture is made; the
    // text and item kinds are still tried by the caller.
    if (r.right <= r.left || r.bottom <= r.top) return;
    // Rect lists top, left, bottom, right, so the height comes before the width: a selection 100
    // wide and 40 high becomes 0, 0, 40, 100.
    const Rect size{0, 0, Int(r.bottom - r.top), Int(r.right - r.left)};
    ZOV::PDFDrawingContext dc{ZOV::Rectangle(size), mViewModel->SRpt_FontMap()};
    if (!dc.beginDrawing()) return;
    // The items draw at their page coordinates. Moving the origin back by the selection's corner
    // brings them into the picture: with r.left at 30, an item at 30 lands at 0.
    dc.translateOrigin(ZOV::Vector2D(-float(r.left), -float(r.top)));
    for (Long i = 1; i <= VPlnPgE_Sel_Count(); ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        if (l.mFile == Int(kTextBlocksFile)) {
            rGraphTxt t;
            if (getGraphText(l.mItem, true, false, t)) DRAW_GRAPH_TXT(dc, &t);
        } else if (l.mFile == Int(kPicturesFile)) {
            rGraphPict p;
            if (getGraphPict(l.mItem, true, false, p)) DRAW_GRAPH_PICT(dc, &p, r, mDocument);
        }
    }
    if (!dc.finishDrawing()) return;
    // The image is released here after it has been sent, so the reference from copyDrawnImage must
    // not be kept or used afterwards.
    if (ZOV::cImage* image = dc.copyDrawnImage()) {
        image->sendToPasteboard(&pasteboard);
        image->release();
    }
}

void cSREPrintPreview::VPlnPgE_Copy_Sel_Items_Text(IPasteboard& pasteboard) {
    if (!mDocument || !mEditor) return;
    cStr all;
    for (Long i = 1; i <= VPlnPgE_Sel_Count(); ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        if (l.mFile != Int(kTextBlocksFile)) continue;
        rTxtItem item{};
        cStr text;
        // A stamp's text is worked out by the editor from its kind and display bits; only an item
        // without a stamp has its text read from the data field.
        if (mDocument->VPlnDB_Get_TxtItem(l.mItem, &item) && PgItem_StampKind(item) != kPgStamp_None)
            mEditor->VPlnSRE_Get_PageItem_Str(PgItem_StampKind(item), PgItem_DispBits(item), &text);
        else
            mDocument->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, kPgEItems_DataFld, l.mItem, nullptr,
                                       &text);
        if (text.Str_Empty()) continue;
        // The separator goes in only between texts, because empty ones were skipped above: "A", an
        // empty box and "B" give A, one return, B, with none at either end.
        if (!all.Str_Empty()) all.Str_Cat(u"\r");
        all.Str_Cat(&text);
    }
    if (all.Str_Empty()) return;
    // The units go through a block of their own, as the text clipboard takes them.
    char16_t* units = all.Str_Get_Hdl(static_cast<char16_t*>(nullptr));
    // The size is in bytes, two for each UTF-16 unit, so a text of 5 units is put as 10 bytes.
    PUT_SCRAP(kPgEClip_TextKind, units, all.Str_Length() * 2, &pasteboard);
    DISP_HDL(reinterpret_cast<char*>(units));
    std::string utf8;
    all.Str_Get_UTF8string(utf8);
    // A clipboard failure arrives as a thrown ULong. Catching it here lets the caller go on to the
    // item kind, dispose of its head and close the clipboard.
    try {
        pasteboard.putFirstItemFlavour(kPgEClip_UTF8Flavour, utf8.data(), Long(utf8.size()));
    } catch (ULong status) {
        W_Bug("VPlnPgE_Copy_Sel_Items_Text - the clipboard failed", Long(status));
    }
}

// The block is the head, a zero Long, and then for each item its row, its left and top as Ints and
// its record id as a UInt. PgEItemScrap_Read takes this block apart on paste, so a change in the
// order or width of these fields has to be made on both sides.
void cSREPrintPreview::VPlnPgE_Copy_Sel_Items_Items(IPasteboard& pasteboard, const char* head) {
    if (!mDocument || !head || mSelMode != kSelItems) return;
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), kPgEClip_BytesPerItem * std::max<Long>(VPlnPgE_Sel_Count(), 1), true,
                  MachineType_Native);
    bool ok = stream->RWBf_Appnd_Blk(head, 0, rVPTIScrap::kSize) == 0 && stream->RWBf_Apnd_Long(0) == 0;
    Int count = 0;
    for (Long i = 1; ok && i <= VPlnPgE_Sel_Count(); ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        Rect r;
        // Lines of other files and items without a rectangle are left out, so the number written
        // can be lower than the number selected; that is why count is kept separately.
        if ((l.mFile != Int(kTextBlocksFile) && l.mFile != Int(kPicturesFile)) ||
            !itemSelectionRectangle(l.mFile, l.mItem, false, r))
            continue;
        auto row = ZOV::RetainPointer<cSchedScrapLRBf>::Adopt(new cSchedScrapLRBf(mDocument, UInt(l.mFile)));
        row->setEditorType(cVPlnLRBf::kPageEditor);
        row->LRBf_Set_Rpt(mViewModel);
        row->load(l.mItem);
        row->detach();
        // Copy calls these two methods with 1, and paste calls the same ones with 2 to turn the
        // clipboard's font numbers into its own document's ids. The row has to be loaded before
        // this and appended after it.
        if (l.mFile == Int(kTextBlocksFile))
            row->VRLScrapLRBf_VDate_TxtBlk_TInfo(1);
        else
            row->VRLScrapLRBf_VDate_ActPicts_TInfo(1);
        // The chain stops at the first failed write, which also ends the loop through ok, so a
        // half-written item is never counted.
        ok = APND_Obj(row.get(), stream.get()) == 0 && stream->RWBf_Apnd_Int(r.left) == 0 &&
             stream->RWBf_Apnd_Int(r.top) == 0 && stream->RWBf_Apnd_UInt(l.mItem) == 0;
        if (ok) ++count;
    }
    stream->RWBf_Flush_Blk();
    // After any failed write the whole item block is dropped rather than put short; the picture
    // and text already on the clipboard stay.
    if (!ok || stream->RWBf_Length() < rVPTIScrap::kSize) return;
    // The number of items is known only now, so it is patched into the head already in the stream,
    // after the flush. With 5 selected and 1 left out it becomes 4.
    ScrapHeads_Put_Count(stream->RWBf_Data(), rVPTIScrap::kOtherCountOffset, count);
    PUT_SCRAP(kPgEClip_ItemKind, stream->RWBf_Data(), stream->RWBf_Length(), &pasteboard);
}

void cSREPrintPreview::VPlnPgE_Copy_Sel_Items() {
    IPasteboard* pasteboard = UScrap::SystemPasteboard();
    if (!pasteboard || !OPEN_SCRAP(pasteboard)) {
        Bug_Beep("VPlnPgE_Copy_Sel_Items - OPEN_SCRAP failed");
        return;
    }
    // From here on the clipboard is open, so a failure has to close it before returning; the
    // failed open above has nothing to close.
    if (!EMPTY_SCRAP(pasteboard)) {
        Bug_Beep("VPlnPgE_Copy_Sel_Items - EMPTY_SCRAP failed");
        CLOSE_SCRAP(pasteboard);
        return;
    }
    char* head = cVPlnSRE::VPlnSRE_New_VPTIScrapHdl(kPgEClip_ScrapSource);
    if (head) {
        // The head is a packed block: it is read into fields, given the selection's rectangle and
        // written back. Paste maps every item's position from this rectangle, so it must be set
        // before the item block copies the head.
        rVPTIScrap fields;
        VPTIScrap_Read(head, rVPTIScrap::kSize, fields);
        fields.rect = VPlnPgE_Sel_Item_Encl_Rect();
        VPTIScrap_Write(fields, head);
        VPlnPgE_Copy_Sel_Items_Picture(*pasteboard);
        VPlnPgE_Copy_Sel_Items_Text(*pasteboard);
        VPlnPgE_Copy_Sel_Items_Items(*pasteboard, head);
        DISP_HDL(head);
    }
    if (!CLOSE_SCRAP(pasteboard)) Bug_Beep("VPlnPgE_Copy_Sel_Items - CLOSE_SCRAP failed");
}

void cSREPrintPreview::VPlnPgE_Copy() {
    if (mSelMode == kSelNone || VPlnPgE_Sel_Count() == 0) return;
    UApp_Disp_Undo();
    if (mSelMode == kSelItems) VPlnPgE_Copy_Sel_Items();
}

void cSREPrintPreview::VPlnPgE_Cut() {
    if (mSelMode == kSelNone || VPlnPgE_Sel_Count() == 0) return;
    UApp_Disp_Undo();
    if (mSelMode != kSelItems) return;
    // The copy reads the selection and its records from the document, so it has to come before the
    // delete that removes them.
    VPlnPgE_Copy_Sel_Items();
    VPlnPgE_Delete_Selected_PgItems(true);
}

// ---- Paste ----

bool cSREPrintPreview::VPlnPgE_Paste_VPTI_Scrap(bool undoable, IPasteboard* pasteboard) {
    // The result tells the caller whether to try a picture instead. False means that there was no
    // item block; true means that one was found, even if it was then refused with an alert or the
    // pending entry could not be completed.
    char* data = nullptr;
    Long size = 0;
    if (!GET_SCRAP(kPgEClip_ItemKind, &data, &size, pasteboard) || size <= 0) {
        if (data) DISP_HDL(data);
        VPlnPgE_VDate_Menus_For_Sel();
        return false;
    }
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), kPgEClip_BytesPerItem, false, MachineType_Native);
    // The stream holds the block from here on, so none of the later exits disposes of data.
    stream->RWBf_Set_DataHdl(data, size);
    // The pending entry is completed before the selection is touched; if it is refused, the paste
    // ends with the selection as it was.
    if (!ENT_CUR_Util_SEL()) return true;
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    if (!mDocument || !mViewModel || !mEditor) return true;

    // Read and checked whole before anything is entered: a block from any program pastes all of
    // its items or, refused, none.
    rVPTIScrap head;
    std::vector<rPgEScrapItem> items;
    if (PgEItemScrap_Read(mDocument, stream.get(), &head, &items) != kPgEScrap_Read) {
        PromptHost().SHOW_OK_ALERT(0, kPgEClip_AlertCollection, kPgEClip_BadScrapAlert);
        return true;
    }
    // The undo is loaded only after the block has been read and accepted, so a refused block loads
    // none. The paste command passes false because it has loaded its own already.
    if (undoable)
        LOAD_UNDO(new cCmdPgEPasteItm(VPlnPgE_EditCmdView()), mEditor->SRE_UndoWindow(), this,
                  kPgEClip_UndoCollection, kPgEClip_PasteUndo);
    if (items.empty()) {
        VPlnPgE_VDate_Menus_For_Sel();
        return true;
    }
    const Rect frame = mEditor->SRE_PageFrame();
    // The copied rectangle is placed first by the view and then against the page frame's left and
    // top. Every item is mapped from head.rect to this one, so the items keep their arrangement.
    Rect target = head.rect;
    VPlnPgE_ViewMode_Center_Item_Rect(&target);
    MIN_LOCATE_RECT(&target, frame.left, frame.top);
    for (rPgEScrapItem& e : items) {
        const UInt file = e.row->LRBf_MasterFile();
        // Font numbers of the clipboard become this document's font ids.
        e.row->setDB(mDocument);
        e.row->LRBf_Set_Rpt(mViewModel);
        e.row->setEditorType(cVPlnLRBf::kPageEditor);
        if (file == kTextBlocksFile)
            e.row->VRLScrapLRBf_VDate_TxtBlk_TInfo(2);
        else
            e.row->VRLScrapLRBf_VDate_ActPicts_TInfo(2);
        auto row = ZOV::RetainPointer<cSchedLRBf>::Adopt(VPlnPgE_Build_LRBf(Int(file)));
        if (!row) break;
        // Loading 0 starts a row without a record; entering it further down gives it the id that
        // is read back.
        row->load(0);
        ItemScrap_Copy_Master_Values(mDocument, e.row.get(), row.get());
        Point p{e.y, e.x};
        // Points take the vertical value first. If head.rect starts at left 100, top 50 and an
        // equally large target at left 300, top 80, an item at 120, 60 goes to 320, 90.
        MAP_POINT(Point{e.y, e.x}, head.rect, target, &p);
        row->setLong(file, kPgEItems_PosFld, PgItem_Long_From_Pos(p.h, p.v));
        rValue look;
        row->getValue(file, kPgEItems_LookFld, true, look);
        if (look.bytes() && look.size >= Long(sizeof(rSchdlItem))) {
            // The change is made in a copy of the full length, so bytes beyond the common header,
            // such as the rest of a text item, are written back with it.
            std::vector<char> bytes(look.bytes(), look.bytes() + look.size);
            rSchdlItem header;
            std::memcpy(&header, bytes.data(), sizeof header);
            if (header.placement != kPgItem_Placement) {
                // A schedule-view item becomes a page item: its moment has no place on a page.
                header.placement = kPgItem_Placement;
                std::memcpy(bytes.data(), &header, sizeof header);
                row->setValue(file, kPgEItems_LookFld, rValue(bytes.data(), 0, Long(bytes.size())), nullptr);
                row->setValue(file, kPgEItems_MomentFld, rValue(), nullptr);
            }
            if (file == kTextBlocksFile && bytes.size() >= sizeof(rTxtItem)) {
                rTxtItem item;
                std::memcpy(&item, bytes.data(), sizeof item);
                // A stamp's text is generated from its kind, so any text that came along in the
                // data field is cleared.
                if (PgItem_StampKind(item) != kPgStamp_None)
                    row->setValue(file, kPgEItems_DataFld, rValue(), nullptr);
            }
        }
        row->setValue(file, kPgEItems_OffsetFld, rValue(), nullptr);
        // A row that cannot be entered is skipped and the rest still go in, whereas a row that
        // cannot be built ends the loop.
        if (!row->enter()) continue;
        const cRBf* record = row->LRBf_RBf(file);
        const UInt id = record ? record->RBf_RecID() : 0;
        if (id == 0) continue;
        VPlnPgE_Flag_Item_Sel(kSelItems, true, true,
                              Item_PgESelTL(VPlnPgE_Vis_ItemNum(Int(file), id), Int(file), id));
        VPlnPgE_Inval_Item(Int(file), id);
    }
    mDocument->DB_Flag_Mod(true, nullptr);
    PgE_Inval_PageImage();
    // The font menus are worked out from the selection, so this has to follow the loop that
    // selects the new items.
    VPlnPgE_VDate_Menus_For_Sel();
    return true;
}

bool cSREPrintPreview::VPlnPgE_Paste_PICT_Scrap(bool undoable, IPasteboard* pasteboard) {
    char* data = nullptr;
    // A thrown clipboard status is logged and reported as nothing to paste.
    try {
        data = GET_SCRAP_PICT(pasteboard);
    } catch (ULong status) {
        W_Bug("VPlnPgE_Paste_PICT_Scrap - the clipboard failed", Long(status));
        return false;
    }
    const Long size = data ? PICT_SIZE(data) : 0;
    if (!data || size <= 0) {
        if (data) DISP_PICT(data);
        return false;
    }
    if (undoable) UApp_Disp_Undo();
    // The new picture item takes the block over.
    VPlnPgE_Add_PgItm_Picture(data, size, kGraphPict_Legacy, nullptr);
    return true;
}
