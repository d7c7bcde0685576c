/*
 * Handles text blocks and pictures on the timeline: dragging, resizing, drawing a new block,
 * double clicks, and the undo of a size. A press reads the item and its snap bits; handle 0 drags
 * the body and passes the distance on to the selected items, while the other handles change a live
 * rectangle that the overlay and the hook share with the tracking loop. Before a finished
 * rectangle goes to SchedSRE_Size_Item, the old size is captured in an rItemSize for the undo
 * command. The restore writes that capture back through the report's line buffer: row, moment,
 * vertical offset and size together. A new block gets its item record through the same buffer and
 * through the open editor.
 */
#include <algorithm>
#include <cstring>

#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/Toolbox.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/rEInfo.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/SizeCmds.h"
#include "document/items/rSchdlItem.h"
#include "engine/links/rLink.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
// Text-block and picture files: the anchor moment, the vertical offset in the row, the item
// record, the text or picture data.
constexpr UInt kSchedSRETrackItems_DayFld = 1;
// Read and written together with the day field: getMoment and setMoment take the two as one
// moment.
constexpr UInt kSchedSRETrackItems_MinuteFld = 2;
constexpr UInt kSchedSRETrackItems_VOffsetFld = 3;
// Holds the whole rTxtItem or rPictItem as one value, both of which start with an rSchdlItem
// header.
constexpr UInt kSchedSRETrackItems_ItemRecordFld = 4;
constexpr UInt kSchedSRETrackItems_DataFld = 5;

// The snap settings in the top byte of the record head's second 32-bit value (bytes 56 to 59);
// for a text block the byte's low four bits are its vertical text alignment.
constexpr ULong kSchedSRETrackItems_SnapLeft = 0x80000000u;
constexpr ULong kSchedSRETrackItems_SnapTop = 0x40000000u;
constexpr ULong kSchedSRETrackItems_SnapRight = 0x20000000u;
constexpr ULong kSchedSRETrackItems_SnapBottom = 0x10000000u;

// A context click selects the whole text: the editor clamps the end to the text's length.
constexpr Int kSchedSRETrackItems_AllText = 32000;
constexpr Int kSchedSRETrackItems_IBeamCursor = 506;
constexpr Int kSchedSRETrackItems_TextBoxCursor = 705;
// Given to holdMouse when a new text block is pressed; a result of 0 is then taken as a click
// rather than a drag.
constexpr Int kSchedSRETrackItems_DragSlop = 5;

// Copies the bytes out instead of casting the address, so no alignment or aliasing rule is
// involved. The offset 56 depends on the layout of rSchdlItem: a change in the fields before it
// changes what is read here.
ULong SchedSRETrackItems_SnapWord(const rSchdlItem& h) {
    ULong w = 0;
    std::memcpy(&w, reinterpret_cast<const char*>(&h) + 56, sizeof w);
    return w;
}
// With a value of 0xA2000000, the shift gives 0xA2 and the mask leaves 2 as the alignment; the
// high four bits, 0xA, are the left and right snap flags and are dropped here.
Int SchedSRETrackItems_VertTextAlign(ULong snap) { return Int((snap >> 24) & 0x0F); }
// The high half of the first 32-bit value (bytes 52 to 55): the horizontal grid argument.
Int SchedSRETrackItems_HorzGrid(const rSchdlItem& h) { return Int(h.value54); }
// The low half of the second: the item's vertical grid offset.
Int SchedSRETrackItems_VertGrid(const rSchdlItem& h) { return Int(int16_t(h.value56)); }

// The overlay of a text block or picture being resized: its border and frame (a picture's
// content too) at the live rectangle, clipped to the timeline's contents.
class SchedSRETrackItems_ResizeOverlay : public ZOV::DrawingFunctionObject {
public:
    // A null picture selects the text block drawing, border only. The picture record and the
    // header are copied, but the live rectangle is held by reference and must outlive the overlay.
    SchedSRETrackItems_ResizeOverlay(const Rect& live, const Rect& clip, const rSchdlItem& header,
                                     const rGraphPict* pict, cDB* document)
        : mLive(live), mClip(clip), mHeader(header), mDocument(document) {
        if (pict) {
            mPict = *pict;
            mHasPict = true;
        }
    }
    void draw(ZOV::DrawingContext& dc) const override {
        if (mHasPict) {
            // The stored picture keeps its own rectangle; each draw works on a copy placed at the
            // current live rectangle, since draw is const.
            rGraphPict p = mPict;
            p.rect = mLive;
            DRAW_GRAPH_PICT(dc, &p, mClip, mDocument);
        } else {
            // The saver lives only in this branch, so it is gone before the selection overlay
            // below is drawn.
            ZOV::TextLayoutManager::StateSaver saver(dc);
            dc.clipToRectangle(ZOV::Rectangle(mClip));
            DRAW_ITEM_BORDER(dc, mLive, true, SchdlItem_Border(mHeader));
            dc.resetBrushState();
        }
        drawSelectedItemOverlay(dc, mHeader, ZOV::Rectangle(mLive), true);
    }

private:
    // Refers to the caller's rectangle, which the tracking loop changes during the drag. A copy
    // would leave the overlay drawn at the starting size.
    const Rect& mLive;
    Rect mClip;
    rSchdlItem mHeader;
    rGraphPict mPict{};
    bool mHasPict = false;
    cDB* mDocument;
};
}  // namespace

namespace {
// The clip of the item overlays: the contents and the timeline section, inset by 1.
Rect SchedSRETrackItems_OverlayClip(const cSchedSRE& view, Int section) {
    Rect clip{0, 0, 0, 0};
    // The part of the section that lies within the contents, so an item dragged past either is cut
    // off there.
    SECT_RECT(view.SRE_ContRect(), view.SRE_SchedRect(section), &clip);
    INSET_RECT(&clip, 1, 1);
    return clip;
}

Int SchedSRETrackItems_LineHeight(ZOV::TextLayoutManager& layout, const rTxtItem& item) {
    rEInfo metrics;
    CALC_TXTBLK_EINFO(&metrics, layout, &item);
    return metrics.lineHeight;
}

// The record of a text block or picture dragged by its body.
rItemTrackingData SchedSRETrackItems_BodyData(UInt file, UInt id, const rMoment& anchor, Int horzGrid,
                                              Int vertGrid, Int section) {
    // Only what both kinds share is filled in; the caller must still add mGraphTxt or mGraphPict
    // before tracking starts.
    rItemTrackingData data;
    data.mItemKind = file;
    data.mItemNum = id;
    data.mAnchor = anchor;
    data.mHorzGrid = horzGrid;
    data.mVertGrid = vertGrid;
    data.mSchedCol = section;
    return data;
}

// A text block or picture dragged by its body; the selected items move as far as it went.
void SchedSRETrackItems_DragBody(cSchedSRE& view, Point p, const Rect& itemRect, Long line, ULong flags,
                                 rItemTrackingData& data) {
    const Int kind = Int(data.mItemKind);
    const UInt id = data.mItemNum;
    Long minutes = 0;
    Int vertical = 0;
    // From the press to the top-left corner: the tracked point is the corner.
    const Point offset{Int(itemRect.top - p.v), Int(itemRect.left - p.h)};
    // With a press at v 110, h 205 on an item whose top is 100 and left 200, the offset is v -10,
    // h -5, so the corner is tracked and not the pointer. The selection moves only when the
    // tracking reports a finished drag; the distance is a time in minutes across and a vertical
    // offset.
    if (view.VPlnSRE_Track_Item(p, offset, data.mSchedCol, line, flags, &data, &minutes, &vertical))
        view.VPlnSRE_Move_Sel_Items(NilL, kind, id, 0x303, minutes, vertical, true);
}
}  // namespace

// ---- Moving and resizing ----

void cSchedSRE::SchedSRE_Track_GraphTxt(Point p, const rSREA& a, Long constraint) {
    // Handle 0 is the body, 1 and 3 lie on the left side, 2 and 4 on the right. The constraint
    // comes from a Shift press and is merged into the flags of a body drag only.
    cVPlnDB* db = utilDB();
    if (!db) return;
    const UInt id = SchedSREA_ItemID(a);
    const Int handle = SchedSREA_Part(a);
    const Long line = a.line;
    const Int section = a.colSect;
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    rGraphTxt t;
    if (!VPlnSRE_Get_GraphTxt(id, section, top, true, &t, nullptr)) return;
    ZOV::TextLayoutManager& layout = asyncTextLayoutManager();
    // Added to the item's own vertical grid offset for the body drag and the resize alike, so that
    // both work against the same grid position.
    const Int topOffset = TXTBLK_TOP_GRID_OFFSET(layout, t.rect, &t.item);
    rMoment anchor;
    db->getMoment(id, kTextBlocksFile, kSchedSRETrackItems_DayFld, kSchedSRETrackItems_MinuteFld, anchor);
    const ULong snap = SchedSRETrackItems_SnapWord(t.item.header);

    if (handle == 0) {
        ULong flags = ULong(constraint);
        if (snap & kSchedSRETrackItems_SnapLeft) flags |= kItemTrk_AlignHorz;
        // Vertical snapping of a text block depends on its text alignment being non-zero, not on
        // the top and bottom bits, which are tested for pictures only.
        if (SchedSRETrackItems_VertTextAlign(snap) != 0) flags |= kItemTrk_AlignVert;
        rItemTrackingData data = SchedSRETrackItems_BodyData(
            kTextBlocksFile, id, anchor, SchedSRETrackItems_HorzGrid(t.item.header),
            Int(SchedSRETrackItems_VertGrid(t.item.header) + topOffset), section);
        data.mGraphTxt = t;
        SchedSRETrackItems_DragBody(*this, p, t.rect, line, flags, data);
        return;
    }
    if (handle < 1 || handle > 4) return;
    rItemTrkHookData hook;
    hook.view = this;
    hook.timelineGrid = SchedSRETrackItems_HorzGrid(t.item.header);
    hook.alignGrid = Int(SchedSRETrackItems_VertGrid(t.item.header) + topOffset);
    // Only the side being dragged can snap. With just the right bit set, handle 2 gives 1 and
    // handle 1 gives 0. The vertical flag, 2, is never set here because the height is not dragged.
    hook.snapFlags =
        (snap & ((handle == 1 || handle == 3) ? kSchedSRETrackItems_SnapLeft : kSchedSRETrackItems_SnapRight))
            ? 1
            : 0;
    hook.autoScroll = true;
    // This copy is changed by the tracking and read by the overlay; the rectangle in t stays as it
    // was.
    Rect r = t.rect;
    Point mouse = p;
    SchedSRETrackItems_ResizeOverlay overlay(r, SchedSRETrackItems_OverlayClip(*this, section), t.item.header,
                                             nullptr, db);
    // A text block's height follows its text: only the width is dragged.
    if (!ZOV::trackRectangle(*this, &r, mouse, ZOV::RectangleHandle(handle), 1, &overlay, Hk_SRE_Trk_Item,
                             reinterpret_cast<char*>(&hook)))
        return;
    VDATE_NEW_TxtItem_TERect(SchedSRETrackItems_LineHeight(layout, t.item), &r);
    if (cTE* editor = t.editor) {
        // The rectangle has to be set first: the bottom is then calculated by the editor for the
        // new width. Without an editor the bottom stays as the line height adjustment left it.
        editor->TE_Set_TERect(r);
        r.bottom = editor->TE_Calc_TERect_Bottom();
    }
    // The old size has to be read before the new rectangle is handed on, or undo would have
    // nothing to return to. When it cannot be read, no undo command is loaded.
    rItemSize before;
    if (VPlnSRE_Get_Item_Size(kTextBlocksFile, id, &before))
        LOAD_UNDO(new cCmdSzItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelSzItem, int(kTextBlocksFile), int(id), Long(line), &before);
    // The vertical move is 0 because a text block's top edge is not dragged.
    SchedSRE_Size_Item(kTextBlocksFile, id, section, line, 0, r, 0, &t.item.header);
}

// Follows the same course as a text block, but with eight handles: 1 to 4 are the corners top
// left, top right, bottom left and bottom right, 5 and 6 the left and right edges, 7 and 8 the top
// and bottom edges.
void cSchedSRE::SchedSRE_Track_GraphPict(Point p, const rSREA& a, Long constraint) {
    cVPlnDB* db = utilDB();
    if (!db) return;
    const UInt id = SchedSREA_ItemID(a);
    const Int handle = SchedSREA_Part(a);
    const Long line = a.line;
    const Int section = a.colSect;
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    rGraphPict g;
    if (!VPlnSRE_Get_GraphPict(id, section, top, true, &g)) return;
    rMoment anchor;
    db->getMoment(id, kPicturesFile, kSchedSRETrackItems_DayFld, kSchedSRETrackItems_MinuteFld, anchor);
    const ULong snap = SchedSRETrackItems_SnapWord(g.header);

    if (handle == 0) {
        ULong flags = ULong(constraint);
        // Either side's bit is enough to align a body drag, since the whole picture moves; a
        // resize below looks at the bit of the dragged side only.
        if (snap & (kSchedSRETrackItems_SnapLeft | kSchedSRETrackItems_SnapRight))
            flags |= kItemTrk_AlignHorz;
        if (snap & (kSchedSRETrackItems_SnapTop | kSchedSRETrackItems_SnapBottom))
            flags |= kItemTrk_AlignVert;
        rItemTrackingData data =
            SchedSRETrackItems_BodyData(kPicturesFile, id, anchor, SchedSRETrackItems_HorzGrid(g.header),
                                        SchedSRETrackItems_VertGrid(g.header), section);
        data.mGraphPict = g;
        SchedSRETrackItems_DragBody(*this, p, g.rect, line, flags, data);
        return;
    }
    if (handle < 1 || handle > 8) return;
    Int rectConstraint = 0;
    // An edge handle changes one dimension: 1 is passed for the width alone, 2 for the height
    // alone. A corner is free with 0, or keeps the proportions with 4, and the Shift bit of the
    // press is one way to ask for that.
    if (handle == 5 || handle == 6)
        rectConstraint = 1;
    else if (handle == 7 || handle == 8)
        rectConstraint = 2;
    else if (CUREVENT_KEY_DOWN(56) || (a.keyBits & kSREAKeyShift))
        rectConstraint = 4;
    rItemTrkHookData hook;
    hook.view = this;
    hook.timelineGrid = SchedSRETrackItems_HorzGrid(g.header);
    hook.alignGrid = SchedSRETrackItems_VertGrid(g.header);
    hook.autoScroll = true;
    // Keeping the proportions does not snap.
    if (rectConstraint != 4) {
        // A corner counts for two sides. With the left and top bits set, handle 1 ends with
        // snapFlags 3, while handle 5, the left edge, ends with 1.
        const bool leftSide = handle == 1 || handle == 3 || handle == 5;
        const bool rightSide = handle == 2 || handle == 4 || handle == 6;
        const bool topSide = handle == 1 || handle == 2 || handle == 7;
        const bool bottomSide = handle == 3 || handle == 4 || handle == 8;
        if ((leftSide && (snap & kSchedSRETrackItems_SnapLeft)) ||
            (rightSide && (snap & kSchedSRETrackItems_SnapRight)))
            hook.snapFlags |= 1;
        if ((topSide && (snap & kSchedSRETrackItems_SnapTop)) ||
            (bottomSide && (snap & kSchedSRETrackItems_SnapBottom)))
            hook.snapFlags |= 2;
    }
    // Kept apart from g.rect, because the difference between the two tops is needed after the
    // drag.
    Rect r = g.rect;
    Point mouse = p;
    SchedSRETrackItems_ResizeOverlay overlay(r, SchedSRETrackItems_OverlayClip(*this, section), g.header, &g,
                                             db);
    if (!ZOV::trackRectangle(*this, &r, mouse, ZOV::RectangleHandle(handle), rectConstraint, &overlay,
                             Hk_SRE_Trk_Item, reinterpret_cast<char*>(&hook)))
        return;
    rItemSize before;
    if (VPlnSRE_Get_Item_Size(kPicturesFile, id, &before))
        LOAD_UNDO(new cCmdSzItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelSzItem, int(kPicturesFile), int(id), Long(line), &before);
    // A moved top edge is a move of the item's top: its vertical offset changes by it (the
    // sizing stores the moment at the left edge and the size; the border width is 0).
    rPictItem record;
    if (!db->VPlnDB_Get_PictItem(id, &record)) return;
    // With the old top at 100 and the new one at 90, the vertical move passed is -10; it is 0 when
    // only the right, left or bottom edge was dragged.
    SchedSRE_Size_Item(kPicturesFile, id, section, line, 0, r, Int(r.top - g.rect.top), &record.header);
}

// ---- The text-box tool ----

void cSchedSRE::SchedSRE_Track_TE_TxtBlk(Point p, Int clicks, const rSREA& a) {
    // With the text-box tool, SRE_Track_SchedItem sends every item press here before looking at
    // the item's type, so presses on bars and pictures are dropped at this point.
    if (SchedSREA_ItemType(a) != Int(kTextBlocksFile)) return;
    const UInt id = SchedSREA_ItemID(a);
    const bool context = c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick();
    if (!VPlnSRE_TE_Select_TxtBlk(a.line, a.colSect, id, 0, context ? kSchedSRETrackItems_AllText : 0))
        return;
    // The whole text has just been selected for the context click, so the press is not passed to
    // the editor, which would treat it as an ordinary click.
    if (context) return;
    SET_CURSOR(kSchedSRETrackItems_IBeamCursor);
    if (cTE* editor = utilTE()) editor->TE_Mouse(ZOV::Point2D(p), clicks);
}

void cSchedSRE::SchedSRE_Track_New_TextBlk(Point p, const rSREA& a) {
    auto* report = dynamic_cast<cVPlnSRpt*>(SRE_SRpt());
    if (!report) return;
    UApp_Disp_Undo();
    // An edit in progress must be entered before its selection is undone. If it cannot be entered,
    // no block is started and the edit stays open.
    if (!Util_Ent_Sel()) return;
    Util_Undo_Sel();
    SET_CURSOR(kSchedSRETrackItems_TextBoxCursor);
    const Int section = a.colSect;
    // Starts as a rectangle one unit wide and high at the press; the drag then pulls its bottom
    // right corner.
    Rect r{p.v, p.h, Int(p.v + 1), Int(p.h + 1)};
    rTxtItem item{};
    report->VPlnSRpt_Get_DfltTxtItem(&item);
    // The block counts one more use of its font in the view model's font map.
    if (cFontMap* map = report->SRpt_FontMap()) {
        // The font id occupies the first bytes of textInfo and is copied out and back. The id that
        // the increment returns has to be stored, as it is the one the added use is counted for.
        Int fontId = 0;
        std::memcpy(&fontId, item.textInfo, sizeof fontId);
        fontId = map->FontMap_Inc_FontNum(map->FontMap_FontNum(fontId));
        std::memcpy(item.textInfo, &fontId, sizeof fontId);
    }
    ZOV::TextLayoutManager& layout = asyncTextLayoutManager();
    const Int topOffset = TXTBLK_TOP_GRID_OFFSET(layout, r, &item);
    const ULong snap = SchedSRETrackItems_SnapWord(item.header);
    const Int horzGrid = SchedSRETrackItems_HorzGrid(item.header);
    // The opposite edge is reset along with the snapped one here and in the vertical case below,
    // so the rectangle stays one unit in size wherever the grid puts it.
    if (snap & kSchedSRETrackItems_SnapLeft) {
        r.left = SRE_Get_Sched_xGrid_Coord(section, r.left, horzGrid);
        r.right = Int(r.left + 1);
    }
    if (SchedSRETrackItems_VertTextAlign(snap) != 0) {
        r.top = SRE_Get_yGrid_Coord(r.top, NilL, topOffset, nullptr, 0, 0, 0);
        r.bottom = Int(r.top + 1);
    }
    if (ZOV::holdMouse(*this, p, kSchedSRETrackItems_DragSlop, NilL) == 0) {
        // A click: the default size at the press.
        r.right = Int(r.left + item.header.position.h + 1);
        r.bottom = Int(r.top + item.header.position.v + 1);
    } else {
        rItemTrkHookData hook;
        hook.view = this;
        hook.timelineGrid = horzGrid;
        hook.alignGrid = Int(SchedSRETrackItems_VertGrid(item.header) + topOffset);
        // The left edge was snapped before the drag, so the loop only has the right edge to snap.
        hook.snapFlags = (snap & kSchedSRETrackItems_SnapRight) ? 1 : 0;
        hook.autoScroll = true;
        const Rect clip = SchedSRETrackItems_OverlayClip(*this, section);
        ZOV::SelectionRectDrawFunction overlay(r, ZOV::Rectangle(clip));
        Point mouse = p;
        ZOV::trackRectangle(*this, &r, mouse, ZOV::kHandleBottomRight, 0, &overlay, Hk_SRE_Trk_Item,
                            reinterpret_cast<char*>(&hook));
        VDATE_NEW_TxtItem_TERect(SchedSRETrackItems_LineHeight(layout, item), &r);
    }
    Long line = a.line;
    if (line < 1 && !SRE_Find_LNum(r.top, 0, 1, MaxL, &line)) line = 1;
    // The id passed is 0, since the block has no record yet; the editor opens from the rectangle
    // and the item instead.
    if (!VPlnSRE_TE_Select_TxtBlk(r, line, section, 0, 0, 0, &item, nullptr)) return;
    // The block is made with this look and size when its text is entered.
    item.header.position = SIZE_FROM_RECT_OFFSET(r, 0);
    // The line buffer and the open editor must carry the same record, including the size set just
    // above, so both are given it once the editor has opened.
    if (cSRptLRBf* buffer = SRE_LRBf())
        buffer->setValue(kTextBlocksFile, kSchedSRETrackItems_ItemRecordFld,
                         rValue(&item, 0, Long(sizeof item)), nullptr);
    if (auto* editor = dynamic_cast<cSREItemTE*>(utilTE())) editor->mItemRecord = item;
}

// ---- Double clicks ----

void cSchedSRE::SRE_Item_Double_Click(Point p, const rSelTL& locator) {
    switch (locator.a) {
    // Exact sizing: a picture larger than its natural size shrinks to it as well.
    case kPicturesFile:
        SchedSRE_Pict_Size_Actual(locator.line, locator.b, true);
        return;
    case kTextBlocksFile:
        SchedSRE_Txt_Double_Click(p, locator.line, locator.b);
        return;
    case kBarsFile: {
        cVPlnDB* db = utilDB();
        if (!db) return;
        const UInt bar = locator.b;
        // The form is opened for an activity, so the bar's record is first asked for the activity
        // it belongs to.
        const UInt activity = UInt(db->DB_Get_Int(kBarsFile, kBarsFile, 27, bar));
        // A bar the activity does not show opens the form without a bar.
        const UInt shown = db->VPlnDB_Activity_VisBar_ItemNum(activity, bar) > 0 ? bar : NilUI;
        if (IScheduleFormsHost* forms = ScheduleFormsHost_Get())
            forms->ShowActivityInfo(*this, activity, shown, NilUI, NilUI);
        return;
    }
    default:
        W_Bug("Wa: cSchedSRE double click item");
        return;
    }
}

void cSchedSRE::SchedSRE_Txt_Double_Click(Point p, Long line, UInt id) {
    // The selection is dropped before the tool changes to 6, the text-box tool, with which further
    // presses on text blocks go to SchedSRE_Track_TE_TxtBlk.
    Util_Undo_Sel();
    if (auto* report = dynamic_cast<cVPlnSRpt*>(SRE_SRpt())) report->VPlnSRpt_Set_ToolID(6);
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    rGraphTxt t;
    if (!VPlnSRE_Get_GraphTxt(id, kSectMain, top, false, &t, nullptr)) return;
    if (!VPlnSRE_TE_Select_TxtBlk(t.rect, line, kSectMain, id, 0, 0, &t.item, nullptr)) return;
    SET_CURSOR(kSchedSRETrackItems_IBeamCursor);
    // The second click selects the word at the point.
    if (cTE* editor = utilTE()) editor->TE_Mouse(ZOV::Point2D(p), 2);
}

// The report turns the locator's line and two numbers into the linked item and its link. A bar's
// link opens only when it names another bar and any edit in progress could be entered; a text
// block or picture opens the leader form without touching the selection.
void cSchedSRE::SRE_LnkItem_Double_Click(const rSelTL& locator) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report) return;
    UInt file = 0, item = 0;
    rSuccLinkTL link;
    if (!report->SchedSRpt_Get_Item_Link(locator.line, Long(locator.a), Long(locator.b), &file, &item,
                                         nullptr, &link))
        return;
    IScheduleLinkFormsHost* forms = ScheduleLinkFormsHost_Get();
    if (file == kBarsFile) {
        if (link.bar == 0 || !Util_Ent_Sel()) return;
        Util_Undo_Sel();
        if (forms) forms->ShowLinkInfo(*this, item, link.bar, 0);
    } else if (file == kTextBlocksFile || file == kPicturesFile) {
        if (forms) forms->ShowLeaderSetup(*this, file, item, Long(locator.b));
    }
}

// ---- Natural size of a picture ----

void cSchedSRE::SchedSRE_Pict_Size_Actual(Long line, UInt id, bool exact) {
    // Measures the picture's own frame according to its kind and sizes the item to it. Without
    // exact, the item only grows.
    cVPlnDB* db = utilDB();
    if (!db) return;
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    rGraphPict g;
    if (!VPlnSRE_Get_GraphPict(id, kSectMain, top, true, &g)) return;
    // An embedded object keeps the size it was given.
    if (g.kind > 0) return;
    // Starts empty, so a kind that is not measured, or a block that could not be allocated, ends
    // at the test after the switch with the size untouched.
    Rect frame{0, 0, 0, 0};
    const char* data = g.data && g.length > 0 ? g.data + g.offset : nullptr;
    switch (g.kind) {
    case kGraphPict_Legacy:
        if (data) {
            // The frame reader takes a heap block.
            char* block = NEW_HDL(g.length);
            if (block) {
                std::memcpy(block, data, size_t(g.length));
                frame = GET_PICT_RECT(block);
                DISP_HDL(block);
            }
        }
        break;
    case kGraphPict_Composite:
        if (data) {
            // The composite reader takes the base pointer and the offset separately, so data
            // serves only as the test for content. The object is released once its rectangle is
            // known.
            if (cCompPict* composite = CompPict_FromID(g.data, g.offset, g.length, db, NilI, nullptr)) {
                composite->CompPict_Get_Rect(asyncTextLayoutManager(), &frame);
                composite->release();
            }
        }
        break;
    case kGraphPict_Bitmap:
        GET_DIBMap_RECT(data, g.length, &frame);
        break;
    default:
        break;
    }
    // No frame (no picture data, or a kind that cannot be measured) would give the item a
    // negative size: it keeps the one it has.
    if (frame.right <= frame.left || frame.bottom <= frame.top) return;
    const Point natural = SIZE_FROM_RECT_OFFSET(frame, 0);
    Int width = natural.h, height = natural.v;
    // Each dimension takes the larger value on its own: a natural 40 by 30 against a current 60 by
    // 20 gives 60 by 30, so the proportions may change.
    if (!exact) {
        const Point current = SIZE_FROM_RECT_OFFSET(g.rect, 0);
        width = std::max(width, current.h);
        height = std::max(height, current.v);
    }
    rItemSize before;
    if (VPlnSRE_Get_Item_Size(kPicturesFile, id, &before))
        LOAD_UNDO(new cCmdSzItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelSzItem, int(kPicturesFile), int(id), Long(line), &before);
    // The item is resized from its top left corner, which stays in place; the vertical move passed
    // below is therefore 0.
    const Rect r{g.rect.top, g.rect.left, Int(g.rect.top + height - 1), Int(g.rect.left + width - 1)};
    rPictItem record;
    if (!db->VPlnDB_Get_PictItem(id, &record)) return;
    SchedSRE_Size_Item(kPicturesFile, id, kSectMain, line, 0, r, 0, &record.header);
}

// ---- Applying an item move table ----

void cSchedSRE::VPlnSRE_Move_ItemMTbl_Items(cVLT* table, UInt, UInt, Int, Int vertical) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    // Get_LData copies a table line into an rMoveItemTL, so a table with another line size is
    // refused before the first read. Table lines count from 1.
    if (!table || !report || table->mSizeLine != Int(sizeof(rMoveItemTL))) return;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rMoveItemTL l;
        table->Get_LData(i, &l);
        if (l.kind != kTextBlocksFile && l.kind != kPicturesFile) continue;
        Long line = 0;
        // An item that is on no line at present is passed over, and the rest of the table is still
        // applied.
        if (!VPlnSRE_Get_Item_LineNum_ActRTop(l.kind, l.id, &line, nullptr)) continue;
        // The selected items move together by the drag's offset; the others by their own.
        Int dy = SRE_Item_Selected(8, nullptr, Item_SelTL(line, l.kind, l.id)) ? vertical : l.vertical;
        // With a drag of 12, a selected item gets 12 while an unselected one whose table line says
        // -3 gets -3. The call below takes the offset in and may change both it and the line; with
        // no offset the item keeps its line.
        Long newLine = line;
        if (dy != 0) SchedSRE_Get_Item_Activity_yOff(line, l.kind, l.id, &newLine, &dy);
        // The target line needs its records before the item is moved to it.
        report->createDefaultRecordsUpToLine(newLine);
        if (l.kind == kTextBlocksFile)
            report->moveEditText(l.id, line, newLine, l.minutes, dy);
        else
            report->movePicture(l.id, line, newLine, l.minutes, dy);
    }
}

// ---- The undo of a size ----

bool cSchedSRE::VPlnSRE_Get_Item_Size(UInt file, UInt id, rItemSize* size) const {
    // Returns false for other files, for id 0 and for a freed record. On success all four parts of
    // size are filled.
    cVPlnDB* db = utilDB();
    if (!db || !size || (file != kTextBlocksFile && file != kPicturesFile) || id == 0) return false;
    if (db->DB_File_Record_Free(file, id, nullptr)) return false;
    rSchdlItem header;
    if (!db->getItemHeader(file, id, header)) return false;
    Long line = 0;
    // A line of 0 records that the item was on no row; the restore then uses the line the item has
    // at that time.
    if (!VPlnSRE_Get_Item_LineNum_ActRTop(file, id, &line, nullptr)) line = 0;
    size->line = line;
    db->getMoment(id, file, kSchedSRETrackItems_DayFld, kSchedSRETrackItems_MinuteFld, size->moment);
    size->vOffset = db->DB_Get_Int(file, file, kSchedSRETrackItems_VOffsetFld, id);
    // Despite its name, header.position holds the size here, with h as the width and v as the
    // height.
    size->size = header.position;
    return true;
}

// Puts a captured size back by reading the item's current record, replacing only the size in its
// header, and entering it with the captured moment, offset and line. Other settings changed since
// the capture are kept.
void cSchedSRE::VPlnSRE_Restore_Item_Size(UInt file, UInt id, const rItemSize& size) {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report || (file != kTextBlocksFile && file != kPicturesFile)) return;
    rValue v;
    db->DB_Get_Value(file, file, kSchedSRETrackItems_ItemRecordFld, id, false, v);
    const Long length = file == kTextBlocksFile ? Long(sizeof(rTxtItem)) : Long(sizeof(rPictItem));
    // A stored value shorter than the record is refused, as the copy below takes the full length.
    if (!v.data || v.size < length) return;
    // Picture records pass through this array too, so rTxtItem must stay at least as large as
    // rPictItem.
    char record[sizeof(rTxtItem)] = {};
    std::memcpy(record, v.data + v.offset, size_t(length));
    rSchdlItem header;
    std::memcpy(&header, record, sizeof header);
    header.position = size.size;
    std::memcpy(record, &header, sizeof header);
    Long present = 0;
    if (!VPlnSRE_Get_Item_LineNum_ActRTop(file, id, &present, nullptr)) present = size.line;
    // With a recorded line of 5 and the item now on 4, the buffer gets 4 as the old line and 5 as
    // the new one. A recorded line below 1 falls back to the present line.
    const Long line = size.line >= 1 ? size.line : present;
    if (auto* sched = dynamic_cast<cSchedSRpt*>(report)) sched->createDefaultRecordsUpToLine(line);
    // The buffer is rebuilt for the item's file before its pointer is fetched, because the fields
    // set below belong to that file.
    SRE_Rebuild_LRBf(file);
    cSRptLRBf* buffer = SRE_LRBf();
    if (buffer) {
        // Loading has to come before the setters, which then replace the loaded values; nothing is
        // committed until enter.
        report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(line), id);
        // Back on its recorded line when a moved top edge had taken it to another.
        buffer->setOldDisplayLineNum(SRE_SRpt_DisLNum(present));
        buffer->setDisplayLineNum(SRE_SRpt_DisLNum(line));
        buffer->setMoment(file, kSchedSRETrackItems_DayFld, kSchedSRETrackItems_MinuteFld, size.moment);
        buffer->setInt(file, kSchedSRETrackItems_VOffsetFld, size.vOffset);
        buffer->setValue(file, kSchedSRETrackItems_ItemRecordFld, rValue(record, 0, length), nullptr);
        buffer->enter();
    }
    // Returns the buffer to the report's own file, also when there was no buffer to write through.
    SRE_Rebuild_LRBf(report->Rpt_FileID());
    invalidate();
}
