/*
 * Finds the place of a text block or picture and fetches what is needed to draw it. Both getters
 * read the item's record and hand its header to one placement helper, which uses either the time
 * scale or the page in mCurPage, so that member must be set before page items are asked for. Text
 * or picture data is fetched only if it is wanted and the item has a place. All text goes through
 * one shared editor, so a returned editor holds its text only until the next text call.
 */
#include <algorithm>

#include "core/date/rMoment.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/rEInfo.h"
#include "document/cVPlnDB.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

namespace {
// Text-block and picture files: the anchor moment, the vertical offset in the row, the text or
// the picture data.
constexpr UInt kVPlnSREGraphItems_DayFld = 1;
constexpr UInt kVPlnSREGraphItems_MinuteFld = 2;
constexpr UInt kVPlnSREGraphItems_VOffsetFld = 3;
constexpr UInt kVPlnSREGraphItems_DataFld = 5;

// The anchor kind is the low byte of the placement word; its high byte carries flags.
Int VPlnSREGraphItems_Placement(const rSchdlItem& h) { return Int(h.placement & 0xFF); }

// Left and top of an item of the file by its placement (a page item's on the page being laid
// out); false when it has no position.
bool VPlnSREGraphItems_Place(const cVPlnSRE& view, cVPlnDB* db, UInt file, UInt id, const rSchdlItem& h,
                             Int section, Int rowTop, Int page, Rect* rect) {
    // Placement 0 anchors the item to a moment and kPgItem_Placement to a page; any other value
    // keeps the left and top already in rect.
    const Int placement = VPlnSREGraphItems_Placement(h);
    Int left = rect->left, top = rect->top;
    if (placement == 0) {
        const cSRpt* report = view.SRE_SRpt();
        if (!report || report->SRpt_NumSchedCols() <= 0 || section == NilI) {
            rect->left = NilI;
            return false;
        }
        const rMoment m(db->DB_Get_Long(file, file, kVPlnSREGraphItems_DayFld, id),
                        db->DB_Get_Int(file, file, kVPlnSREGraphItems_MinuteFld, id));
        left = view.SRE_xCoord_From_Moment(section, m);
        const Int offset = db->DB_Get_Int(file, file, kVPlnSREGraphItems_VOffsetFld, id);
        // The sum is made in Long and then limited to what a coordinate can hold: row top 32000
        // with offset 1000 gives 33000, stored as 32767. A missing offset counts as 0.
        top = Int(std::clamp<Long>(Long(rowTop) + (offset == NilI ? 0 : offset), -32767, 32767));
    } else if (placement == kPgItem_Placement) {
        // A page item is placed on the pages it belongs to, at its place in the page frame.
        if (!view.VPlnSRE_Item_On_Page(&h, page)) {
            *rect = Rect{NilI, NilI, NilI, NilI};
            return false;
        }
        // For a page item field 1 holds a packed point, not a day.
        const Point at = PgItem_Pos_From_Long(db->DB_Get_Long(file, file, kVPlnSREGraphItems_DayFld, id));
        left = at.h;
        top = at.v;
    }
    // NilI and MaxI mark a moment with no place on the scale. The header's position serves as the
    // size: top 100 with v 20 gives bottom 121, and left 50 with h 80 gives right 131.
    if (left > NilI && left < MaxI) {
        *rect = Rect{top, left, Int(std::min<Long>(MaxI, Long(top) + h.position.v + 1)),
                     Int(std::min<Long>(MaxI, Long(left) + h.position.h + 1))};
        return true;
    }
    *rect = Rect{NilI, NilI, NilI, NilI};
    return false;
}
}  // namespace

bool cVPlnSRE::VPlnSRE_Get_GraphTxt(UInt id, Int section, Int rowTop, bool wantEditor, rGraphTxt* out,
                                    const Rect* pageRect) const {
    if (!out) return false;
    // Cleared first, so a return without a layout leaves no old editor in the record.
    out->editor = nullptr;
    cVPlnDB* db = utilDB();
    if (!db || id == 0 || !db->VPlnDB_Get_TxtItem(id, &out->item)) return false;
    const bool placed = VPlnSREGraphItems_Place(*this, db, kTextBlocksFile, id, out->item.header, section,
                                                rowTop, mCurPage, &out->rect);
    if (!wantEditor || !placed) return placed;
    ZOV::TextLayoutManager& layout = const_cast<cVPlnSRE*>(this)->asyncTextLayoutManager();
    rEInfo metrics;
    CALC_TXTBLK_EINFO(&metrics, layout, &out->item);
    // Stays empty for a page item when the caller gives no page rectangle.
    Rect view{0, 0, 0, 0};
    if (VPlnSREGraphItems_Placement(out->item.header) == 0)
        view = VPlnSRE_TxtBlk_MaxVRect(section);
    else if (pageRect)
        view = *pageRect;
    cStr text;
    // The text of a stamp is composed for the page at each call; other blocks have theirs stored
    // in the data field.
    if (const Int stamp = PgItem_StampKind(out->item); stamp != kPgStamp_None)
        VPlnSRE_Get_PageItem_Str(stamp, PgItem_DispBits(out->item), &text);
    else
        db->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, kVPlnSREGraphItems_DataFld, id, nullptr, &text);
    const rTInfo attrs = TInfo_From_Block(out->item.textInfo);
    // One editor per view, laid out again for every text record.
    auto* self = const_cast<cVPlnSRE*>(this);
    // The view keeps the editor and the caller only borrows it.
    if (!self->mGraphTxtTE)
        self->mGraphTxtTE = new cTE(layout, nullptr, attrs, metrics, out->rect, view, &text, 0, 0);
    else
        self->mGraphTxtTE->TE_Reset(out->rect, view, attrs, metrics, &text);
    ++mGraphTxtLayouts;
    out->editor = mGraphTxtTE;
    return true;
}

bool cVPlnSRE::VPlnSRE_Get_GraphPict(UInt id, Int section, Int rowTop, bool wantPicture,
                                     rGraphPict* out) const {
    if (!out) return false;
    out->data = nullptr;
    out->offset = 0;
    out->length = 0;
    cVPlnDB* db = utilDB();
    rPictItem item;
    if (!db || id == 0 || !db->VPlnDB_Get_PictItem(id, &item)) return false;
    // Header and kind are filled in even when the picture turns out to have no place.
    out->header = item.header;
    out->kind = Int(item.kind);
    const bool placed = VPlnSREGraphItems_Place(*this, db, kPicturesFile, id, item.header, section, rowTop,
                                                mCurPage, &out->rect);
    if (placed && wantPicture) {
        rValue v;
        db->DB_Get_Value(kPicturesFile, kPicturesFile, kVPlnSREGraphItems_DataFld, id, false, v);
        out->data = v.data;
        out->offset = v.offset;
        out->length = v.size;
    }
    return placed;
}
