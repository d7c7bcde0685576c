// The page editor's point analysis, presses, drags and sizing of page items, the rubber band,
// moving, deleting and restacking the selection, the keys and the context click.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "database/field/rEInfo.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/PageEditorCmds.h"
#include "document/commands/cOldValCmd.h"
#include "document/items/rSchdlItem.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/cPgItemTE.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/menus/cVPlnCMen.h"
#include "views/schedule/print/PageItems.h"

namespace {

// Key codes of the editor's key records.
constexpr UInt kSREPreviewKey_Enter = 3;
constexpr UInt kSREPreviewKey_Backspace = 8;
constexpr UInt kSREPreviewKey_Tab = 9;
constexpr UInt kSREPreviewKey_Left = 28;
constexpr UInt kSREPreviewKey_Right = 29;
constexpr UInt kSREPreviewKey_Up = 30;
constexpr UInt kSREPreviewKey_Down = 31;
constexpr UInt kSREPreviewKey_Delete = 127;
// Modifier bits of the current event.
constexpr UInt kSREPreviewMod_Shift = 4;
constexpr UInt kSREPreviewMod_Control = 8;
// Grab handles of text boxes (the corners) and pictures (corners and sides), and the drag slop
// before a shift-press moves.
constexpr Int kSREPreview_TextHandles = 4;
constexpr Int kSREPreview_PictHandles = 8;
constexpr Int kSREPreview_DragSlop = 3;
// Drag flags of a press: mostly horizontal, mostly vertical, shift.
constexpr Int kSREPreviewDrag_Vertical = 4;
constexpr Int kSREPreviewDrag_Horizontal = 8;
constexpr Int kSREPreviewDrag_Shift = 16;
// Moved items must keep touching the page frame less this.
constexpr Int kSREPreview_MoveInset = 10;
// Undo labels of collection 805.
constexpr Int kSREPreviewUndo_Delete = 10;
constexpr Int kSREPreviewUndo_Size = 23;
constexpr Int kSREPreviewUndo_Move = 24;
constexpr UInt kSREPreview_PositionFld = 1;
constexpr UInt kSREPreview_ItemFld = 4;
constexpr UInt kSREPreview_DataFld = 5;

bool SREPreview_Shift() { return (CUREVENT_KEY_BITS() & kSREPreviewMod_Shift) != 0; }

void SREPreviewMouse_PgItm_Line(const cVLT* table, Long n, Int* file, UInt* record) {
    std::memcpy(file, table->L_Ptr(n), 2);
    std::memcpy(record, table->L_Ptr(n) + 2, 2);
}

}  // namespace

// ---- Point analysis ----

bool cSREPrintPreview::VPlnPgE_PtIn_PgItm(Point p, Int flags, rPgEA* ea) {
    const cVLT* table = VPlnPgE_PgItmsVisTbl();
    if (!ea || !table || table->mNumLines == 0 || !PT_IN_RECT(p, mViewPaperRect.legacyRectValue()))
        return false;
    const bool textTool = currentTool() == kTextBoxTool;
    for (Long i = table->mNumLines; i >= 1; --i) {
        Int file = 0;
        UInt item = 0;
        SREPreviewMouse_PgItm_Line(table, i, &file, &item);
        Int part = 0;
        bool hit = false;
        if (file == Int(kTextBlocksFile) && (flags & kHitTexts)) {
            rGraphTxt t;
            if (!getGraphText(item, false, true, t)) continue;
            if (textTool && PgItem_StampKind(t.item) != kPgStamp_None) continue;
            hit = ANALYZE_GRAPH_TXT(p, &t, kSREPreview_TextHandles, &part);
        } else if (file == Int(kPicturesFile) && (flags & kHitPictures)) {
            rGraphPict g;
            if (!getGraphPict(item, false, true, g)) continue;
            hit = ANALYZE_GRAPH_PICT(p, &g, kSREPreview_PictHandles, &part);
        }
        if (!hit) continue;
        ea->mKind = kPgEA_PageItem;
        ea->mSub = file;
        ea->mItem = Int(item);
        ea->mPart = part;
        mHitPos = i;
        return true;
    }
    return false;
}

bool cSREPrintPreview::PgE_Analyze_Point(Point p, rPgEA* ea, Int* cursor) {
    if (cPrintPreviewUtil::PgE_Analyze_Point(p, ea, cursor)) return true;
    if (!ea || !cursor || !PT_IN_RECT(p, mViewPaperRect.legacyRectValue())) return false;
    const auto contents = [&] {
        ea->mKind = kPgEA_Contents;
        mHitPos = 0;
        return true;
    };
    switch (currentTool()) {
    case kArrowTool:
        if (VPlnPgE_PtIn_PgItm(p, kHitTexts | kHitPictures, ea)) {
            const cPgItemTE* editor = VPlnPgE_ItemTE();
            const bool edited =
                editor && ea->mSub == Int(kTextBlocksFile) && UInt(ea->mItem) == editor->mItemNum;
            *cursor = edited ? kCursorIBeam : kCursorArrow;
            return true;
        }
        *cursor = kCursorOpenHand;
        return PgE_Analyze_HandScroll(p, ea, cursor, true);
    case kTextBoxTool: {
        *cursor = kCursorIBeam;
        if (mMagnification != 1.0f) {
            ea->mKind = kPgEA_Zoom;
            ea->mSub = kZoomActualSize;
            return true;
        }
        if (const cPgItemTE* editor = VPlnPgE_ItemTE(); editor && PT_IN_RECT(p, editor->TE_TERect())) {
            ea->mKind = kPgEA_PageItem;
            ea->mSub = kTextBlocksFile;
            ea->mItem = Int(editor->mItemNum);
            mHitPos = 0;
            return true;
        }
        if (VPlnPgE_PtIn_PgItm(p, kHitTexts, ea)) return true;
        return contents();
    }
    case kHandTool:
        *cursor = kCursorOpenHand;
        return PgE_Analyze_HandScroll(p, ea, cursor, true);
    case kZoomTool:
        return PgE_Analyze_Zoom(p, ea, cursor, true);
    default:
        return contents();
    }
}

// ---- Presses ----

void cSREPrintPreview::PgE_Mouse(const Point& p, int clicks, rPgEA ea) {
    switch (ea.mKind) {
    case kPgEA_Contents:
        if (currentTool() == kTextBoxTool) VPlnPgE_Track_New_TxtBlk(p);
        break;
    case kPgEA_PageItem:
        VPlnPgE_Track_PgItem(p, Int(clicks), ea);
        break;
    default:
        cPrintPreviewUtil::PgE_Mouse(p, clicks, ea);
        break;
    }
}

// A press of the arrow tool on the empty sheet draws a rubber band when the sheet fits in the
// view; where the sheet is larger the same press scrolls it by hand (the analysis finds that).
bool cSREPrintPreview::Util_Mouse_Contents(Point p, Int clicks) {
    rPgEA ea;
    Int cursor = 0;
    if (!PgE_Analyze_Point(p, &ea, &cursor) && currentTool() == kArrowTool &&
        PT_IN_RECT(p, mViewPaperRect.legacyRectValue())) {
        VPlnPgE_Track_Mouse_Sel_Items(p);
        return true;
    }
    return cPrintPreviewUtil::Util_Mouse_Contents(p, clicks);
}

void cSREPrintPreview::PgE_Track_Zoom(Point p, Int option) {
    if (mSelMode == kSelText) {
        if (!Util_Ent_Sel()) return;
        Util_Undo_Sel();
    }
    cPrintPreviewUtil::PgE_Track_Zoom(p, option);
}

void cSREPrintPreview::VPlnPgE_Track_PgItem(Point p, Int clicks, const rPgEA& ea) {
    const Int file = ea.mSub;
    const UInt item = UInt(ea.mItem);
    if (file == Int(kTextBlocksFile)) {
        if (cPgItemTE* editor = VPlnPgE_ItemTE(); editor && editor->mItemNum == item) {
            SET_CURSOR(kCursorIBeam);
            editor->TE_Mouse(ZOV::Point2D(p.h, p.v), clicks);
            return;
        }
    }
    // The application's undo goes: what follows is not undoable, or records its own.
    DISP_CurCmnd();
    if (file == 0) return;
    const rPgESelTL sel = Item_PgESelTL(mHitPos, file, item);
    const bool wasSelected = VPlnPgE_Item_Selected(kSelItems, nullptr, sel);
    const bool shift = SREPreview_Shift();
    Int moved = -1;
    if (shift) moved = ZOV::holdMouse(*this, p, kSREPreview_DragSlop, NilL);
    if (!(shift && wasSelected && moved > 0)) {
        if (!VPlnPgE_Mouse_Sel_Item(p, clicks, kSelItems, shift ? 1 : 0, sel)) return;
        VPlnPgE_VDate_Menus_For_Sel();
    }
    if (moved == 0) return;
    Int flags = 0;
    if (moved == 1) flags |= kSREPreviewDrag_Horizontal;
    if (moved == 2) flags |= kSREPreviewDrag_Vertical;
    if (shift) flags |= kSREPreviewDrag_Shift;
    // A double click opened an editor or resized the picture: nothing is left to drag.
    if (clicks >= 1 && mSelMode == kSelItems && VPlnPgE_Item_Selected(kSelItems, nullptr, sel))
        VPlnPgE_Track_PgEItem(p, ea, flags);
}

bool cSREPrintPreview::VPlnPgE_Mouse_Sel_Item(Point p, Int clicks, Int mode, Int addMode, rPgESelTL sel) {
    if (mSelMode != mode) {
        if (!Util_Ent_Sel()) return false;
        Util_Undo_Sel();
    }
    const bool selected = VPlnPgE_Item_Selected(mode, nullptr, sel);
    if (clicks >= 2 && selected && addMode == 0) {
        if (sel.mFile == Int(kPicturesFile))
            VPlnPgE_Pict_Size_Actual(sel.mItem, true);
        else
            VPlnPgE_TxtBlk_Double_Click(p, sel.mPos, sel.mItem);
        return true;
    }
    switch (addMode) {
    case 2:
        if (!selected) VPlnPgE_Flag_Item_Sel(mode, true, true, sel);
        break;
    case 1:
        VPlnPgE_Flag_Item_Sel(mode, !selected, true, sel);
        break;
    default:
        if (!selected) {
            Util_Undo_Sel();
            VPlnPgE_Flag_Item_Sel(mode, true, true, sel);
        }
        break;
    }
    return true;
}

void cSREPrintPreview::VPlnPgE_TxtBlk_Double_Click(Point p, Long position, UInt item) {
    Util_Undo_Sel();
    const bool atActualSize = mMagnification == 1.0f;
    Point at = p;
    if (!atActualSize) {
        // The clicked point of the paper comes to the view's centre.
        const ZOV::Point2D ratiosAt(p.h, p.v);
        const std::pair<float, float> ratios = ratiosForViewPoint(ratiosAt);
        PgE_Track_Zoom(p, kZoomActualSize);
        const ZOV::Rectangle& sheet = mViewPaperRect;
        at = Point{Int(sheet.minY() + ratios.second * sheet.height()),
                   Int(sheet.minX() + ratios.first * sheet.width())};
        invalidate();
    }
    rGraphTxt t;
    if (!getGraphText(item, false, false, t)) return;
    if (PgItem_StampKind(t.item) != kPgStamp_None) {
        VPlnPgE_Flag_Item_Sel(kSelItems, true, true,
                              Item_PgESelTL(position ? position : VPlnPgE_Vis_ItemNum(kTextBlocksFile, item),
                                            kTextBlocksFile, item));
        return;
    }
    const Rect frameRect = t.rect;
    const Rect viewRect = VPlnPgE_Map_Item_To_Dest(frameRect);
    if (!VPlnPgE_TE_Select_Item_TxtBlk(viewRect, frameRect, item, &t.item, 0, atActualSize ? 0 : MaxI))
        return;
    if (cPgItemTE* editor = VPlnPgE_ItemTE()) {
        if (atActualSize) {
            SET_CURSOR(kCursorIBeam);
            editor->TE_Mouse(ZOV::Point2D(at.h, at.v), 2);
        } else {
            editor->TE_Select_All();
        }
    }
}

// ---- Dragging and sizing ----

void cSREPrintPreview::VPlnPgE_Track_PgEItem(Point p, const rPgEA& ea, Int flags) {
    const Int file = ea.mSub;
    const UInt item = UInt(ea.mItem);
    Rect frameRect{};
    if (!itemSelectionRectangle(file, item, false, frameRect)) return;
    Rect before = VPlnPgE_Map_Item_To_Dest(frameRect);
    const Int part = ea.mPart;
    ZOV::RectangleHandle handle = ZOV::kHandleMove;
    Int constraint = 0;
    if (part >= 1) {
        handle = ZOV::RectangleHandle(part);
        if (file == Int(kPicturesFile) && (flags & kSREPreviewDrag_Shift) && part <= 4)
            constraint = 4;
        else if (file == Int(kTextBlocksFile) || part == 5 || part == 6)
            constraint = 1;
        else if (part == 7 || part == 8)
            constraint = 2;
    } else {
        constraint = (flags & kSREPreviewDrag_Horizontal) ? 1 : (flags & kSREPreviewDrag_Vertical) ? 2 : 0;
    }
    Rect tracked = before;
    Point mouse = p;
    ZOV::SelectionRectDrawFunction overlay(tracked, mViewPaperRect);
    if (!ZOV::trackRectangle(*this, &tracked, mouse, handle, constraint, &overlay, nullptr, nullptr)) return;
    const Rect after = VPlnPgE_Map_Dest_To_Item(tracked);
    if (handle != ZOV::kHandleMove) {
        // The drag moved the selection rectangle: the item's own rectangle is that without its
        // shadow.
        Rect own{};
        if (!VPlnPgE_Item_Rect(file, item, own)) return;
        Rect r = after;
        r.bottom = Int(r.bottom - (frameRect.bottom - own.bottom));
        r.right = Int(r.right - (frameRect.right - own.right));
        VPlnPgE_Size_Item(file, item, r, 0, true);
    } else {
        VPlnPgE_Move_Sel_Items(Int(after.left - frameRect.left), Int(after.top - frameRect.top));
    }
}

void cSREPrintPreview::VPlnPgE_Move_Sel_Items(Int dh, Int dv) {
    if (!mEditor || mSelection->mNumLines == 0 || (dh == 0 && dv == 0)) return;
    Rect allowed = mEditor->SRE_PageFrame();
    INSET_RECT(&allowed, kSREPreview_MoveInset, kSREPreview_MoveInset);
    if (!mReplayingMove)
        LOAD_UNDO(new cCmdMovePgEItem(VPlnPgE_EditCmdView()), VPlnPgE_UndoWindow(), this,
                  kUndoLabelCollection, kSREPreviewUndo_Move, int(dh), int(dv));
    VPlnPgE_Inval_Sel();
    ZOV::RetainPointer<cSchedLRBf> buffers[2];
    for (Long i = 1; i <= mSelection->mNumLines; ++i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        Rect r{};
        if (!itemSelectionRectangle(l.mFile, l.mItem, false, r)) continue;
        OFFSET_RECT(&r, dh, dv);
        Rect common{};
        if (!SECT_RECT(r, allowed, &common)) continue;
        Rect own{};
        if (!VPlnPgE_Item_Rect(l.mFile, l.mItem, own)) continue;
        auto& buffer = buffers[l.mFile == Int(kPicturesFile) ? 1 : 0];
        if (!buffer) buffer = ZOV::RetainPointer<cSchedLRBf>::Adopt(VPlnPgE_Build_LRBf(l.mFile));
        if (!buffer) continue;
        buffer->load(l.mItem);
        buffer->setLong(UInt(l.mFile), kSREPreview_PositionFld,
                        PgItem_Long_From_Pos(Int(own.left + dh), Int(own.top + dv)));
        buffer->enter();
    }
    PgE_Inval_PageImage();
    VPlnPgE_Inval_Sel();
    invalidate();
}

void cSREPrintPreview::VPlnPgE_Size_Item(Int file, UInt item, Rect r, Int offset, bool undoable) {
    if (!mDocument || (file != Int(kTextBlocksFile) && file != Int(kPicturesFile))) return;
    VPlnPgE_Inval_Item(file, item);
    if (undoable)
        LOAD_UNDO(new cCmdSzPgEItem(VPlnPgE_EditCmdView()), VPlnPgE_UndoWindow(), this, kUndoLabelCollection,
                  kSREPreviewUndo_Size, int(file), Long(item), int(offset));
    ZOV::RetainPointer<cSchedLRBf> buffer = ZOV::RetainPointer<cSchedLRBf>::Adopt(VPlnPgE_Build_LRBf(file));
    if (!buffer) return;
    buffer->load(item);
    if (file == Int(kPicturesFile)) {
        rPictItem record;
        if (!mDocument->VPlnDB_Get_PictItem(item, &record)) return;
        if (int16_t(record.kind) > 0) record.tail[0] = 1;
        record.header.position = SIZE_FROM_RECT_OFFSET(r, offset);
        buffer->setValue(UInt(file), kSREPreview_ItemFld, rValue(&record, 0, Long(sizeof record)), nullptr);
    } else {
        rTxtItem record;
        if (!mDocument->VPlnDB_Get_TxtItem(item, &record)) return;
        // Text boxes keep the height of their text: only the width follows the mouse.
        cStr text;
        if (cPgItemTE* editor = VPlnPgE_ItemTE(); editor && editor->mItemNum == item) {
            editor->TE_Set_TERect(VPlnPgE_Map_Item_To_Dest(r));
            editor->TE_Cpy_String(text);
        } else if (PgItem_StampKind(record) != kPgStamp_None) {
            mEditor->VPlnSRE_Get_PageItem_Str(PgItem_StampKind(record), PgItem_DispBits(record), &text);
        } else {
            mDocument->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, kSREPreview_DataFld, item, nullptr,
                                       &text);
        }
        rEInfo metrics;
        ZOV::TextLayoutManager& layout = asyncTextLayoutManager();
        CALC_TXTBLK_EINFO(&metrics, layout, &record);
        const rTInfo attrs = TInfo_From_Block(record.textInfo);
        const Int height = cTE::TE_Calc_Hth(layout, &attrs, &metrics, r, &text);
        r.bottom = Int(r.top + height);
        if (cPgItemTE* editor = VPlnPgE_ItemTE(); editor && editor->mItemNum == item) {
            editor->mFrameRect = r;
            editor->TE_Set_TERect(VPlnPgE_Map_Item_To_Dest(r));
        }
        record.header.position = SIZE_FROM_RECT_OFFSET(r, offset);
        buffer->setValue(UInt(file), kSREPreview_ItemFld, rValue(&record, 0, Long(sizeof record)), nullptr);
    }
    buffer->setLong(UInt(file), kSREPreview_PositionFld, PgItem_Long_From_Pos(r.left, r.top));
    buffer->enter();
    VPlnPgE_Inval_Item(file, item);
}

void cSREPrintPreview::VPlnPgE_Pict_Size_Actual(UInt item, bool undoable) {
    rGraphPict g;
    if (!getGraphPict(item, true, false, g) || g.kind >= 1) return;
    Rect natural{0, 0, 0, 0};
    const char* data = g.data && g.length > 0 ? g.data + g.offset : nullptr;
    switch (g.kind) {
    case kGraphPict_Legacy:
        if (data) {
            // The frame reader takes a heap block.
            if (char* block = NEW_HDL(g.length)) {
                std::memcpy(block, data, size_t(g.length));
                natural = GET_PICT_RECT(block);
                DISP_HDL(block);
            }
        }
        break;
    case kGraphPict_Bitmap:
        GET_DIBMap_RECT(data, g.length, &natural);
        break;
    case kGraphPict_Composite:
        if (data) {
            if (cCompPict* composite =
                    CompPict_FromID(g.data, g.offset, g.length, mDocument, NilI, nullptr)) {
                composite->CompPict_Get_Rect(asyncTextLayoutManager(), &natural);
                composite->release();
            }
        }
        break;
    default:
        break;
    }
    // Without a measurable picture the item keeps the size it has.
    if (natural.right <= natural.left || natural.bottom <= natural.top) return;
    const Int border = SchdlItem_Border(g.header).backMargin;
    const Rect r{g.rect.top, g.rect.left, Int(g.rect.top + (natural.bottom - natural.top) + 1),
                 Int(g.rect.left + (natural.right - natural.left) + 1)};
    VPlnPgE_Size_Item(kPicturesFile, item, r, border, undoable);
}

// ---- The rubber band ----

void cSREPrintPreview::VPlnPgE_Track_Mouse_Sel_Items(Point p) {
    const bool extend = SREPreview_Shift() && mSelMode == kSelItems;
    if (!extend) {
        if (!Util_Ent_Sel()) return;
        Util_Undo_Sel();
    }
    Rect band{p.v, p.h, p.v, p.h};
    Point mouse = p;
    ZOV::SelectionRectDrawFunction overlay(band, mViewPaperRect);
    if (!ZOV::trackRectangle(*this, &band, mouse, ZOV::kHandleBottomRight, 0, &overlay, nullptr, nullptr))
        return;
    // The band may have been dragged up or left of the press.
    const Rect r{std::min(band.top, band.bottom), std::min(band.left, band.right),
                 std::max(band.top, band.bottom), std::max(band.left, band.right)};
    const cVLT* table = VPlnPgE_PgItmsVisTbl();
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        Int file = 0;
        UInt item = 0;
        SREPreviewMouse_PgItm_Line(table, i, &file, &item);
        bool inside = false;
        if (file == Int(kTextBlocksFile)) {
            rGraphTxt t;
            inside = getGraphText(item, false, true, t) && GRAPH_TXT_IN_RECT(&t, r);
        } else if (file == Int(kPicturesFile)) {
            rGraphPict g;
            inside = getGraphPict(item, false, true, g) && GRAPH_PICT_IN_RECT(&g, r);
        }
        if (inside) VPlnPgE_Flag_Item_Sel(kSelItems, true, true, Item_PgESelTL(i, file, item));
    }
    VPlnPgE_VDate_Menus_For_Sel();
}

// ---- Deleting and restacking ----

void cSREPrintPreview::VPlnPgE_Delete_Selected_PgItems(bool undoable) {
    if (undoable)
        LOAD_UNDO(new cCmdDelPgEItem(VPlnPgE_EditCmdView()), VPlnPgE_UndoWindow(), this, kUndoLabelCollection,
                  kSREPreviewUndo_Delete);
    VPlnPgE_Inval_Sel();
    ZOV::RetainPointer<cSchedLRBf> buffers[2];
    for (Long i = mSelection->mNumLines; i >= 1; --i) {
        const rPgESelTL l = VPlnPgE_Sel_Line(i);
        auto& buffer = buffers[l.mFile == Int(kPicturesFile) ? 1 : 0];
        if (!buffer) buffer = ZOV::RetainPointer<cSchedLRBf>::Adopt(VPlnPgE_Build_LRBf(l.mFile));
        if (!buffer) continue;
        buffer->load(l.mItem);
        buffer->deleteRecord();
        buffer->enter();
    }
    mSelection->Set_NumLines(0);
    Util_Undo_Sel();
    VPlnPgE_VDate_Menus_For_Sel();
    PgE_Inval_PageImage();
    invalidate();
}

void cSREPrintPreview::VPlnPgE_Move_Sel_Front_Back(Int position) {
    cVLT* table = VPlnPgE_PgItmsVisTbl();
    if (!table || mSelection->mNumLines == 0) return;
    // The application's undo goes: what follows is not undoable, or records its own.
    DISP_CurCmnd();
    VPlnPgE_Inval_Sel();
    // The selected entries in the table's order, so that they keep their order among
    // themselves wherever they go.
    std::vector<std::pair<Int, UInt>> moving;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        Int file = 0;
        UInt item = 0;
        SREPreviewMouse_PgItm_Line(table, i, &file, &item);
        if (VPlnPgE_Item_Selected(mSelMode, nullptr, Item_PgESelTL(0, file, item)))
            moving.emplace_back(file, item);
    }
    const bool toFront = position >= table->mNumLines;
    const auto moveOne = [&](const std::pair<Int, UInt>& entry) {
        const Long from = VPlnPgE_Vis_ItemNum(entry.first, entry.second);
        const Long to =
            toFront ? table->mNumLines : std::max<Long>(1, std::min<Long>(position, table->mNumLines));
        table->Move_LData(from, to);
    };
    if (toFront)
        std::for_each(moving.begin(), moving.end(), moveOne);
    else
        std::for_each(moving.rbegin(), moving.rend(), moveOne);
    for (Long i = 1; i <= mSelection->mNumLines; ++i) {
        rPgESelTL l = VPlnPgE_Sel_Line(i);
        l.mPos = VPlnPgE_Vis_ItemNum(l.mFile, l.mItem);
        mSelection->Put_LDataPtr(i, &l);
    }
    if (mDocument) mDocument->DB_Flag_Mod(true, nullptr);
    PgE_Inval_PageImage();
    VPlnPgE_Inval_Sel();
    invalidate();
}

// ---- Keys ----

void cSREPrintPreview::VPlnPgE_Nudge(Int direction) {
    switch (direction) {
    case kDirUp:
        VPlnPgE_Move_Sel_Items(0, -1);
        break;
    case kDirDown:
        VPlnPgE_Move_Sel_Items(0, 1);
        break;
    case kDirLeft:
        VPlnPgE_Move_Sel_Items(-1, 0);
        break;
    case kDirRight:
        VPlnPgE_Move_Sel_Items(1, 0);
        break;
    default:
        W_Bug("No direction...");
        break;
    }
}

bool cSREPrintPreview::Util_Advance_Sel(UInt key, Int direction) {
    if (mSelMode != kSelItems) return cPrintPreviewUtil::Util_Advance_Sel(key, direction);
    if (direction != kDirAdvance) VPlnPgE_Nudge(direction);
    return true;
}

Int cSREPrintPreview::VPlnPgE_Shift_Tool_Dir(UInt key) const {
    if ((CUREVENT_KEY_BITS() & kSREPreviewMod_Control) == 0) return 0;
    switch (key) {
    case kSREPreviewKey_Left:
        return kDirLeft;
    case kSREPreviewKey_Right:
        return kDirRight;
    case kSREPreviewKey_Up:
        return kDirUp;
    case kSREPreviewKey_Down:
        return kDirDown;
    case kSREPreviewKey_Tab:
        return SREPreview_Shift() ? kDirLeft : kDirRight;
    default:
        return 0;
    }
}

Int cSREPrintPreview::Util_Dir_From_Key(UInt key) {
    if (VPlnPgE_Shift_Tool_Dir(key) != 0) return kDirNone;
    return cPrintPreviewUtil::Util_Dir_From_Key(key);
}

void cSREPrintPreview::VPlnPgE_Shift_ToolID(Int direction) {
    if (!Util_Ent_Sel()) return;
    Util_Undo_Sel();
    Int position = PgE_ItemNum_From_ToolID(currentTool());
    if (position == 0) position = 1;
    if (direction == kDirUp || direction == kDirLeft)
        position = position == 1 ? 4 : Int(position - 1);
    else
        position = position == 4 ? 1 : Int(position + 1);
    changeToolSelection(TOOL_ID(PgE_ToolID_From_ItemNum(position)));
    invalidate();
}

bool cSREPrintPreview::Util_KeyDown(UInt key) {
    if (key == kSREPreviewKey_Enter && mSelMode == kSelText) {
        VPlnPgE_Reset_ItemTE_Sel();
        return true;
    }
    if ((key == kSREPreviewKey_Backspace || key == kSREPreviewKey_Delete) && mSelMode != kSelText &&
        CurEditUtil == this) {
        if (mSelMode == kSelItems) VPlnPgE_Delete_Selected_PgItems(true);
        return true;
    }
    if (const Int direction = VPlnPgE_Shift_Tool_Dir(key); direction != 0) {
        VPlnPgE_Shift_ToolID(direction);
        return true;
    }
    return cPrintPreviewUtil::Util_KeyDown(key);
}

// ---- Context click ----

bool cSREPrintPreview::Util_Context_Click(Point p) {
    if (!ENT_CUR_Util_SEL()) return true;
    rPgEA ea;
    Int cursor = 0;
    if (!PgE_Analyze_Point(p, &ea, &cursor) && !PT_IN_RECT(p, mViewPaperRect.legacyRectValue())) {
        W_Bug("Context Analyze blew");
        return false;
    }
    switch (ea.mKind) {
    case kPgEA_Nothing:
    case kPgEA_Zoom:
    case kPgEA_HandScroll:
    case kPgEA_Contents:
        cVPlnCMen::VPlnCMen_ContextClick_PgCont(this, p);
        return true;
    case kPgEA_PageItem: {
        const rPgESelTL sel = Item_PgESelTL(mHitPos, ea.mSub, UInt(ea.mItem));
        if (mSelMode != kSelText || !VPlnPgE_Item_Selected(kSelText, nullptr, sel))
            VPlnPgE_Mouse_Sel_Item(p, 1, kSelItems, SREPreview_Shift() ? 1 : 0, sel);
        rPgItemHit hit;
        hit.itemKind = ea.mSub;
        cVPlnCMen::VPlnCMen_ContextClick_PgItem(this, p, &hit);
        return true;
    }
    default:
        return false;
    }
}
