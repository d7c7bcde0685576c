// The page editor's page items: new text boxes, stamps and pictures, the text-box tool, the text
// editor of a box, select all, formatting and the legend. The clipboard, the font menus, drops
// and spelling have files of their own.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cRBf.h"
#include "database/db/rValue.h"
#include "database/field/rEInfo.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/PageEditorCmds.h"
#include "document/items/rSchdlItem.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/cLegacyImage.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/drop/cDropTarget.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/legend/cLegend.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/PgEItems.h"
#include "views/preview/page/cCmdNewPgELegend.h"
#include "views/preview/page/cPgItemTE.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

namespace {

// Undo name of a new text box or stamp (805/34).
constexpr Int kPgEItems_UndoCollection = 805;
constexpr int kPgEItems_NewTextUndo = 34;
// A new box is measured on one line: its text's width plus the frame and this much room.
constexpr Int kPgEItems_NewTextRoom = 10;
constexpr Int kPgEItems_NewTextHeight = 30;
// The size of a box or picture that has none of its own.
constexpr Int kPgEItems_NoSize = 100;
// Pictures larger than this are stored as a scaled copy.
constexpr Long kPgEItems_MaxStoredPict = 1024;
// A new picture fits the sheet as it is shown, with this much to spare.
constexpr float kPgEItems_SheetSpare = 1.05f;
constexpr Int kPgEItems_TextBoxCursor = 705;
// Display formats of new stamps: a date as day, month and year in the long form.
constexpr Int kPgEItems_DateFormat = 0x0302;

// Undo name of a new legend (805/58); its format dialog opens on its first page.
constexpr int kPgEItems_NewLegendUndo = 58;
constexpr int kPgEItems_LegendFormatPage = 1;

}  // namespace

// ---- Shared helpers ----

void PgEItems_Table_Line(const cVLT* table, Long n, Int* file, UInt* record) {
    if (file) std::memcpy(file, table->L_Ptr(n), 2);
    if (record) std::memcpy(record, table->L_Ptr(n) + 2, 2);
}

void PgEItems_CR_Line_Ends(cStr* text) {
    if (!text) return;
    std::wstring in, out;
    text->Str_Get(in);
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == L'\r' && i + 1 < in.size() && in[i + 1] == L'\n') continue;
        out.push_back(in[i] == L'\n' ? L'\r' : in[i]);
    }
    text->Str_Cpy(out);
}

bool PgEItems_Read_TextFile(cUtil* view, cFileInfo* file, cStr* out) {
    if (!file || !out) return false;
    cDropTarget reader(view);
    if (!reader.DropTarget_Str_From_TextFile(file, out)) return false;
    PgEItems_CR_Line_Ends(out);
    return true;
}

namespace {

// The item's font counts one more use in the view model's font map, as a new box's does.
void PgEItems_Take_Font(cVPlnSRpt* model, rTxtItem& item) {
    cFontMap* map = model ? model->SRpt_FontMap() : nullptr;
    if (!map) return;
    TxtItem_Set_LookFont(item, map->FontMap_Inc_FontNum(map->FontMap_FontNum(TxtItem_LookFont(item))));
}

// A new record of the file with its corner, item record and text or data, entered through the
// page editor's row buffer (so that it joins the current page-item table); its number, 0 when
// nothing was made.
UInt PgEItems_Enter_New(cSREPrintPreview& pe, Int file, Point topLeft, const void* item, Long itemSize,
                        const cStr* text, const char* data, Long dataSize) {
    auto row = ZOV::RetainPointer<cSchedLRBf>::Adopt(pe.VPlnPgE_Build_LRBf(file));
    if (!row) return 0;
    row->load(0);
    row->setLong(UInt(file), kPgEItems_PosFld, PgItem_Long_From_Pos(topLeft.h, topLeft.v));
    row->setValue(UInt(file), kPgEItems_LookFld, rValue(item, 0, itemSize), nullptr);
    if (text)
        row->setValue(UInt(file), kPgEItems_DataFld, nullptr, text, nullptr);
    else if (data && dataSize > 0)
        row->setValue(UInt(file), kPgEItems_DataFld, rValue(data, 0, dataSize), nullptr);
    if (!row->enter()) return 0;
    const cRBf* record = row->LRBf_RBf(UInt(file));
    const UInt id = record ? record->RBf_RecID() : 0;
    if (id != 0 && pe.utilDB()) pe.utilDB()->DB_Flag_Mod(true, nullptr);
    return id;
}

// A new item of size r grown by its frame and centred in the view: the size goes into its look,
// and its top-left in the page frame is returned (the drop point when there is one).
Point PgEItems_Place_New(const cSREPrintPreview& pe, rSchdlItem& header, Rect r, const Point* at) {
    const Int border = SchdlItem_BorderWidth(header);
    INSET_RECT(&r, Int(-border), Int(-border));
    pe.VPlnPgE_ViewMode_Center_Item_Rect(&r);
    header.position = SIZE_FROM_RECT_OFFSET(r, Int(-border));
    return at ? pe.VPlnPgE_Map_Dest_To_Item(*at) : Point{r.top, r.left};
}

// The new item becomes the selection, and the page is drawn again with it.
void PgEItems_Select_New(cSREPrintPreview& pe, Int file, UInt id) {
    if (id == 0) return;
    pe.VPlnPgE_Flag_Item_Sel(cSREPrintPreview::kSelItems, true, true,
                             Item_PgESelTL(pe.VPlnPgE_Vis_ItemNum(file, id), file, id));
    pe.PgE_Inval_PageImage();
    pe.VPlnPgE_Inval_Item(file, id);
}

}  // namespace

// ---- Stamps ----

void cSREPrintPreview::Get_Dummy_PgItm_Text(Int kind, cStr* text) {
    if (!text) return;
    static const char* const kWords[] = {"None", "TxtITyp_PgNum", "TxtITyp_Date", "TxtITyp_Time",
                                         "TxtITyp_FName"};
    if (kind >= kStampNone && kind <= kStampFileName) text->Str_Cpy(kWords[kind]);
    text->Str_Cat(" (v3.X)");
}

namespace {

// The display format a new stamp of the kind starts with; the default item's high byte is kept
// where the kind has one.
Int PgEItems_Stamp_Format(Int kind, Int dflt) {
    const Int high = Int(UInt(dflt) & 0xFF00);
    switch (kind) {
    case kPgStamp_PageNumber:
        return Int(high | 1);
    case kPgStamp_Date:
        return kPgEItems_DateFormat;
    case kPgStamp_Time:
        return Int(high | (UInt(cDateTime::mTimeStl.clock) & 0xFF));
    default:
        return 0;
    }
}

}  // namespace

// ---- Placing new items ----

void cSREPrintPreview::VPlnPgE_ViewMode_Center_Item_Rect(Rect* r) const {
    if (!r) return;
    // The part of the sheet the view shows, in the page frame: the item keeps its size there.
    const Rect sheet = mViewPaperRect.legacyRectValue();
    Rect visible = destinationRect();
    if (!SECT_RECT(visible, sheet, &visible)) visible = sheet;
    *r = CENTER_RECT(*r, VPlnPgE_Map_Dest_To_Item(visible));
}

// ---- Text boxes and stamps ----

void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(Int stampKind, const Point* at, bool undoable) {
    if (!mViewModel || !mEditor) return;
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    if (mMagnification != 1.0f) {
        const Rect d = destinationRect();
        PgE_Track_Zoom(Point{Int((d.top + d.bottom) / 2), Int((d.left + d.right) / 2)}, kZoomActualSize);
        invalidate();
    }
    rTxtItem item{};
    mViewModel->VPlnSRpt_Get_DfltTxtItem(&item);
    item.header.placement = kPgItem_Placement;
    PgEItems_Take_Font(mViewModel, item);
    item.value84 = stampKind;
    item.value86 = PgEItems_Stamp_Format(stampKind, item.value86);
    cStr shown;
    mEditor->VPlnSRE_Get_PageItem_Str(stampKind, PgItem_DispBits(item), &shown);

    const Int border = SchdlItem_BorderWidth(item.header);
    ZOV::TextLayoutManager& layout = asyncTextLayoutManager();
    float width = 0;
    {
        ZOV::TextLayoutManager::StateSaver saved(layout);
        layout.setFontInfo(TInfo_From_Block(item.textInfo));
        width = layout.stringLineWidth(shown, 0, ULong(shown.Str_Length()));
    }
    Rect r{0, 0, kPgEItems_NewTextHeight, Int(std::trunc(width + 2 * border + kPgEItems_NewTextRoom))};
    rEInfo metrics;
    CALC_TXTBLK_EINFO(&metrics, layout, &item);
    const rTInfo attrs = TInfo_From_Block(item.textInfo);
    r.bottom = Int(r.top + cTE::TE_Calc_Hth(layout, &attrs, &metrics, r, &shown));
    if (at) {
        const Point p = VPlnPgE_Map_Dest_To_Item(*at);
        LOCATE_RECT(&r, p.h, p.v);
    } else {
        VPlnPgE_ViewMode_Center_Item_Rect(&r);
    }
    item.header.position = SIZE_FROM_RECT_OFFSET(r, 0);
    cStr stored;
    if (stampKind == kStampNone)
        stored = shown;
    else
        Get_Dummy_PgItm_Text(stampKind, &stored);
    const UInt id = PgEItems_Enter_New(*this, Int(kTextBlocksFile), Point{r.top, r.left}, &item,
                                       Long(sizeof item), &stored, nullptr, 0);
    if (id == 0) return;
    PgEItems_Select_New(*this, Int(kTextBlocksFile), id);
    VPlnPgE_VDate_Menus_For_Sel();
    if (undoable)
        LOAD_UNDO(new cCmdNewPgeTxtItm(VPlnPgE_EditCmdView()), mEditor->SRE_UndoWindow(), this,
                  kPgEItems_UndoCollection, kPgEItems_NewTextUndo,
                  Long(VPlnPgE_Vis_ItemNum(Int(kTextBlocksFile), id)), int(id), int(stampKind));
}

void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(cStr* text, const Point* at) {
    if (!mViewModel || !text) return;
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    rTxtItem item{};
    mViewModel->VPlnSRpt_Get_DfltTxtItem(&item);
    Rect r{0, 0, item.header.position.v, item.header.position.h};
    if (r.bottom <= r.top || r.right <= r.left) r = Rect{0, 0, kPgEItems_NoSize, kPgEItems_NoSize};
    item.header.placement = kPgItem_Placement;
    item.value84 = kPgStamp_None;
    item.value86 = 0;
    PgEItems_Take_Font(mViewModel, item);
    const Point topLeft = PgEItems_Place_New(*this, item.header, r, at);
    const UInt id =
        PgEItems_Enter_New(*this, Int(kTextBlocksFile), topLeft, &item, Long(sizeof item), text, nullptr, 0);
    if (id == 0) return;
    PgEItems_Select_New(*this, Int(kTextBlocksFile), id);
    VPlnPgE_VDate_Menus_For_Sel();
    // The box takes the height its text needs at its width.
    rGraphTxt t;
    if (!getGraphText(id, true, false, t) || !t.editor) return;
    const Rect te = FIT_NEW_TxtItem_TERect(asyncTextLayoutManager(), &t.item, t.rect, t.editor);
    VPlnPgE_Size_Item(Int(kTextBlocksFile), id, te, 0, true);
}

void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(cFileInfo* file, const Point* at) {
    cStr text;
    if (!PgEItems_Read_TextFile(this, file, &text) || text.Str_Empty()) return;
    VPlnPgE_Add_PgItm_TxtItem(&text, at);
}

// ---- The text-box tool and the editor of a box ----

void cSREPrintPreview::VPlnPgE_Track_New_TxtBlk(Point p) {
    if (!mViewModel) return;
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    UApp_Disp_Undo();
    rTxtItem item{};
    mViewModel->VPlnSRpt_Get_DfltTxtItem(&item);
    SET_CURSOR(kPgEItems_TextBoxCursor);
    Rect r{p.v, p.h, Int(p.v + 1), Int(p.h + 1)};
    Point mouse = p;
    ZOV::SelectionRectDrawFunction overlay(r, mViewPaperRect);
    const bool changed =
        ZOV::trackRectangle(*this, &r, mouse, ZOV::kHandleBottomRight, 0, &overlay, nullptr, nullptr);
    const rTInfo attrs = TInfo_From_Block(item.textInfo);
    if (changed) {
        VDATE_NEW_TxtItem_TERect(attrs.size, &r);
    } else {
        // A click: the default size at the press (in the view, at the sheet's scale).
        const Rect frame{0, 0, item.header.position.v, item.header.position.h};
        Rect shown = VPlnPgE_Map_Item_To_Dest(frame);
        OFFSET_RECT(&shown, Int(p.h - shown.left), Int(p.v - shown.top));
        r = shown;
        if (r.bottom <= r.top || r.right <= r.left) VDATE_NEW_TxtItem_TERect(attrs.size, &r);
    }
    PgEItems_Take_Font(mViewModel, item);
    const Rect frameRect = VPlnPgE_Map_Dest_To_Item(r);
    item.header.position = SIZE_FROM_RECT_OFFSET(frameRect, 0);
    item.header.placement = kPgItem_Placement;
    item.value84 = kPgStamp_None;
    item.value86 = 0;
    // The record is made only when the editing ends with some text.
    VPlnPgE_TE_Select_Item_TxtBlk(r, frameRect, 0, &item, 0, 0);
}

cPgItemTE* cSREPrintPreview::VPlnPgE_New_TxtBlk_TE(Rect viewRect, Rect frameRect, UInt item,
                                                   const rTxtItem* record, Int selStart, Int selEnd) {
    if (!record) return nullptr;
    rEInfo metrics;
    CALC_TXTBLK_EINFO(&metrics, asyncTextLayoutManager(), record);
    cStr text;
    if (item != 0 && mDocument)
        mDocument->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, kPgEItems_DataFld, item, nullptr, &text);
    rTInfo attrs = TInfo_From_Block(record->textInfo);
    if (const cFontMap* map = fontMap()) attrs.font = map->FontMap_FontNum(attrs.font);
    auto* editor = new cPgItemTE(*this, attrs, metrics, viewRect, destinationRect(), &text, selStart, selEnd);
    editor->mItemRecord = *record;
    editor->mFrameRect = frameRect;
    editor->mItemNum = item;
    return editor;
}

bool cSREPrintPreview::VPlnPgE_TE_Select_Item_TxtBlk(Rect viewRect, Rect frameRect, UInt item,
                                                     const rTxtItem* record, Int selStart, Int selEnd) {
    if (!Util_Ent_Sel()) return false;
    Util_Undo_Sel();
    if (!record) return false;
    VPlnPgE_Set_Sel(kSelText, Item_PgESelTL(0, Int(kTextBlocksFile), item));
    cPgItemTE* editor = VPlnPgE_New_TxtBlk_TE(viewRect, frameRect, item, record, selStart, selEnd);
    if (!editor) return false;
    setUtilTE(editor);
    editor->release();
    // The page shows the box through its editor now, not in the kept image.
    PgE_Inval_PageImage();
    if (cTE* shown = utilTE()) shown->invalidateEditor();
    Util_Act_Selection(true);
    VPlnPgE_VDate_Menus_For_Sel();
    return true;
}

// ---- Pictures ----

void cSREPrintPreview::VPlnPgE_Add_PgItm_Picture(char* data, Long size, Int pictureKind, const Point* at) {
    // The data are this call's to release on every path.
    struct Owned {
        char* data;
        bool bitmap;
        ~Owned() {
            if (data) DISP_HDL(data);
        }
    } owned{data, pictureKind == kGraphPict_Bitmap};
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    if (!mViewModel || !mDocument || FrontCalendarPrintPreview_Get() != nullptr) return;
    rPictItem item{};
    mViewModel->VPlnSRpt_Get_DfltPictItem(&item);
    item.header.placement = kPgItem_Placement;
    item.kind = UInt(pictureKind);

    Rect r{0, 0, 0, 0};
    if (pictureKind == kGraphPict_Composite) {
        cCompPict* composite =
            owned.data && size > 0 ? CompPict_FromID(owned.data, 0, size, mDocument, NilI, nullptr) : nullptr;
        if (!composite) return;
        composite->CompPict_Get_Rect(asyncTextLayoutManager(), &r);
        composite->release();
    } else if (pictureKind == kGraphPict_Bitmap) {
        GET_DIBMap_RECT(owned.data, size, &r);
    } else if (owned.data) {
        r = GET_PICT_RECT(owned.data);
        const Long w = Long(r.right) - r.left, h = Long(r.bottom) - r.top;
        if (w > kPgEItems_MaxStoredPict || h > kPgEItems_MaxStoredPict) {
            auto original = ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(new ZOV::cLegacyImage(owned.data));
            auto copy =
                ZOV::RetainPointer<ZOV::cImage>::Adopt(original->createCopyImageScaledToMaxWidthHeight(
                    kPgEItems_MaxStoredPict, kPgEItems_MaxStoredPict, true));
            if (char* scaled = copy ? copy->writeToDataObject() : nullptr) {
                DISP_HDL(owned.data);
                owned.data = scaled;
                size = PICT_SIZE(owned.data);
                r = GET_PICT_RECT(owned.data);
            }
        }
    }
    OFFSET_RECT(&r, Int(-r.left), Int(-r.top));
    if (r.right <= r.left || r.bottom <= r.top) r = Rect{0, 0, kPgEItems_NoSize, kPgEItems_NoSize};
    const float sheetW = mViewPaperRect.width(), sheetH = mViewPaperRect.height();
    if (sheetW > 0 && sheetH > 0) {
        const float rw = float(r.right - r.left) / sheetW * kPgEItems_SheetSpare;
        const float rh = float(r.bottom - r.top) / sheetH * kPgEItems_SheetSpare;
        const float scale = std::max(rw, rh);
        if (scale > 1.0f) {
            r.right = Int(r.left + Int(float(r.right - r.left) / scale));
            r.bottom = Int(r.top + Int(float(r.bottom - r.top) / scale));
        }
    }
    const Point topLeft = PgEItems_Place_New(*this, item.header, r, at);
    const UInt id = PgEItems_Enter_New(*this, Int(kPicturesFile), topLeft, &item, Long(sizeof item), nullptr,
                                       owned.data, owned.data ? size : 0);
    if (id == 0) return;
    PgEItems_Select_New(*this, Int(kPicturesFile), id);
    VPlnPgE_VDate_Menus_For_Sel();
}

// ---- The legend ----

void cSREPrintPreview::VPlnPgE_Insert_Legend() {
    if (!mViewModel || !mDocument || !mEditor) return;
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    auto legend = ZOV::RetainPointer<cCompPict>::Adopt(new cLegend(mDocument));
    legend->CompPict_New();
    // A real item from the start: cancelling its format dialog keeps it on the page.
    legend->setSetUp(true);
    Long length = 0;
    char* data = legend->CompPict_Get_DataHdl(&length);
    if (!data) return;
    if (length <= 0) {
        DISP_HDL(data);
        return;
    }
    // At the top-left of the margins on the current page.
    Rect inView{0, 0, 0, 0};
    MAP_RECT(mMarginsRect, mPaperRect, mViewPaperRect.legacyRectValue(), &inView);
    const Point at{inView.top, inView.left};
    VPlnPgE_Add_PgItm_Picture(data, length, kGraphPict_Composite, &at);
    if (VPlnPgE_Get_Selected_Item_Type() != 3) return;
    const rPgESelTL added = VPlnPgE_Sel_Line(1);
    LOAD_UNDO(new cCmdNewPgELegend(VPlnPgE_EditCmdView(), *this), mEditor->SRE_UndoWindow(), this,
              kPgEItems_UndoCollection, kPgEItems_NewLegendUndo, int(added.mItem));
    formatItem(kPgEItems_LegendFormatPage);
}

// ---- Selection ----

Int cSREPrintPreview::VPlnPgE_Get_Selected_Item_Type() const {
    if (mSelMode != kSelItems || VPlnPgE_Sel_Count() != 1 || !mDocument) return 0;
    const rPgESelTL l = VPlnPgE_Sel_Line(1);
    if (l.mFile == Int(kTextBlocksFile)) {
        rTxtItem item{};
        if (!mDocument->VPlnDB_Get_TxtItem(l.mItem, &item)) return 0;
        const Int stamp = PgItem_StampKind(item);
        return stamp >= kPgStamp_PageNumber && stamp <= kPgStamp_FileName ? Int(4 + stamp) : Int(1);
    }
    if (l.mFile == Int(kPicturesFile)) {
        rPictItem item{};
        if (!mDocument->VPlnDB_Get_PictItem(l.mItem, &item)) return 0;
        const Int kind = Int(int16_t(item.kind));
        if (kind == kGraphPict_Legacy || kind == kGraphPict_Bitmap) return 2;
        if (kind == kGraphPict_Composite) return 3;
        if (kind > 0) return 4;
    }
    return 0;
}

void cSREPrintPreview::VPlnPgE_SelAll_Items() {
    if (mSelMode != kSelItems) {
        Util_Undo_Sel();
        VPlnPgE_Set_Sel(kSelNone);
    }
    if (const cVLT* table = VPlnPgE_PgItmsVisTbl())
        for (Long i = 1; i <= table->mNumLines; ++i) {
            Int file = 0;
            UInt record = 0;
            std::memcpy(&file, table->L_Ptr(i), 2);
            std::memcpy(&record, table->L_Ptr(i) + 2, 2);
            VPlnPgE_Flag_Item_Sel(kSelItems, true, true, Item_PgESelTL(i, file, record));
        }
    VPlnPgE_VDate_Menus_For_Sel();
}

void cSREPrintPreview::VPlnPgE_Select_All() {
    if (mSelMode == kSelText && utilTE()) {
        utilTE()->TE_Select_All();
        return;
    }
    if (!ENT_CUR_Util_SEL()) return;
    if (mSelMode == kSelNone || mSelMode == kSelItems) VPlnPgE_SelAll_Items();
}

// ---- Formatting ----

void cSREPrintPreview::formatItem(int kind) {
    if (VPlnPgE_Get_Selected_Item_Type() == 3) {
        ScheduleDialogs().ShowFormatLegend(*this, kind == 2 ? 2 : 1);
        return;
    }
    ScheduleDialogs().ShowFormatItem(*this, Int(kind));
}
