// The in-place editor of a text block on the timeline, where bars, text blocks and pictures lie
// on screen, scrolling to an item or a moment, the go-to-bar keys' rounding, and bringing back
// the rows the view model hid.
#include <algorithm>

#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/field/rEInfo.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

constexpr UInt kVPlnSRETextBlocks_TextFld = 5;
// The activity of a text block or picture (its own file), and of a bar (the bars file).
constexpr UInt kVPlnSRETextBlocks_ItemActivityFld = 6;
constexpr UInt kVPlnSRETextBlocks_BarActivityFld = 27;
// Selection type of a text block being edited.
constexpr Int kVPlnSRETextBlocks_EditedItem = 10;
// The control bit of the current event's modifiers.
constexpr UInt kVPlnSRETextBlocks_ControlKey = 8;

// An odd scroll amount grows by one toward positive: the views scroll by even steps.
Long VPlnSRETextBlocks_Even(Long d) { return d + (d & 1); }

}  // namespace

// ---- The editor of a text block ----

cSREItemTE* cVPlnSRE::VPlnSRE_New_TxtBlk_TE(Rect r, Long line, Int section, UInt id, const rMoment& moment,
                                            Int yOffset, Int selStart, Int selEnd, const rTxtItem& item,
                                            const cStr* text) {
    rEInfo metrics;
    CALC_TXTBLK_EINFO(&metrics, asyncTextLayoutManager(), &item);
    Rect clip{0, 0, 0, 0};
    SECT_RECT(SRE_ContRect(), SRE_ColSectRect(section), &clip);
    cStr body;
    // A text handed in wins over the stored one. Without it the text comes from the editor's
    // buffer, which the caller must already have loaded with this block's record.
    if (text)
        body = *text;
    else if (cSRptLRBf* buffer = SRE_LRBf())
        buffer->getValue(kTextBlocksFile, kVPlnSRETextBlocks_TextFld, nullptr, &body);
    rTInfo attrs = TInfo_From_Block(item.textInfo);
    // The block stores its font as an id of the report's font map, while the editor needs the font
    // number, so the id is translated here.
    if (const cFontMap* map = fontMap()) attrs.font = map->FontMap_FontNum(attrs.font);
    auto* editor = new cSREItemTE(*this, attrs, metrics, r, clip, &body, selStart, selEnd);
    // The editor carries its own copy of the item and its place (line, section, moment and
    // offset), so it does not depend on the caller's record afterwards.
    editor->mItemRecord = item;
    editor->mOwnerSRE = this;
    editor->mLine = line;
    editor->mSection = section;
    editor->mItemNum = Int(id);
    editor->mMoment = moment;
    editor->mYOffset = yOffset;
    return editor;
}

bool cVPlnSRE::VPlnSRE_TE_Select_TxtBlk(Rect r, Long line, Int section, UInt id, Int selStart, Int selEnd,
                                        const rTxtItem* item, const cStr* text) {
    // The current edit has to be accepted before anything changes; a refusal leaves the old
    // selection in place.
    if (!Util_Ent_Sel()) return false;
    Util_Undo_Sel();
    cSRpt* report = SRE_SRpt();
    if (!report || !item) return false;
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    // The block's place is kept as a moment and a distance below its row's top, not as screen
    // coordinates: a rectangle top of 212 in a row starting at 200 gives an offset of 12.
    const rMoment moment = SRE_Moment_From_xCoord(section, r.left);
    const Int yOffset = Int(r.top - top);
    // The buffer is first rebuilt for the text blocks file and then loaded with this block. Both
    // must come before the editor is made, because it takes its text from this buffer when none is
    // passed.
    SRE_Rebuild_LRBf(kTextBlocksFile);
    if (cSRptLRBf* buffer = SRE_LRBf()) report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(line), id);
    const rSelTL locator = Item_SelTL(line, kTextBlocksFile, id);
    SRE_Set_Sel(kVPlnSRETextBlocks_EditedItem, selStart, selEnd, &locator);

    cSREItemTE* editor =
        VPlnSRE_New_TxtBlk_TE(r, line, section, id, moment, yOffset, selStart, selEnd, *item, text);
    setUtilTE(editor);
    // This gives back the reference held since creation, so it must follow setUtilTE. From here on
    // the editor is reached through utilTE(), not through the local pointer.
    editor->release();
    if (cTE* shown = utilTE()) shown->invalidateEditor();
    if (isActive()) {
        Util_Act_Selection(true);
        SRE_VDate_Menus_For_Sel();
    }
    return true;
}

bool cVPlnSRE::VPlnSRE_TE_Select_TxtBlk(Long line, Int section, UInt id, Int selStart, Int selEnd) {
    const rSelTL locator = Item_SelTL(line, kTextBlocksFile, id);
    // A block that is already being edited keeps its editor, and the selStart and selEnd given
    // here are not applied to it.
    if (mSelType == kVPlnSRETextBlocks_EditedItem && SRE_Equal_Sel(kVPlnSRETextBlocks_EditedItem, locator, 0))
        return true;
    if (!Util_Ent_Sel()) return false;
    Util_Undo_Sel();
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    rGraphTxt t;
    // The drawable record supplies both the rectangle and the item for the other overload. The
    // null text passed on makes the new editor read the stored text.
    if (!VPlnSRE_Get_GraphTxt(id, section, top, false, &t, nullptr)) return false;
    return VPlnSRE_TE_Select_TxtBlk(t.rect, line, section, id, selStart, selEnd, &t.item, nullptr);
}

// ---- Where an item is ----

Long cVPlnSRE::VPlnSRE_Activity_Line(UInt activity) const {
    cSRpt* report = SRE_SRpt();
    // Lines count from 1, so 0 is free to mean no line; the record numbers 0 and NilUI both mean
    // no activity.
    if (!report || activity == 0 || activity == NilUI) return 0;
    const Long line = report->SRpt_RecDisTbl_RecLNum(activity);
    // The view model's lines are the editor's only while the editor shows the model's own table.
    return line >= 1 && SRE_RecDisTbl_RecID(line) == activity ? line : 0;
}

bool cVPlnSRE::VPlnSRE_Get_Bar_LineNum_ActRTop(UInt bar, Long* line, Int* top) const {
    cVPlnDB* db = utilDB();
    if (!db || bar == 0 || bar == NilUI) return false;
    // A bar has no line of its own: its activity is looked up in the database, and the activity's
    // line is the bar's.
    const UInt activity = db->DB_Get_UInt(kBarsFile, kBarsFile, kVPlnSRETextBlocks_BarActivityFld, bar);
    return VPlnSRE_Activity_LineNum_RTop(activity, line, top);
}

bool cVPlnSRE::VPlnSRE_Get_Item_LineNum_ActRTop(UInt kind, UInt id, Long* line, Int* top) const {
    cVPlnDB* db = utilDB();
    if (!db || (kind != kTextBlocksFile && kind != kPicturesFile) || id == 0) return false;
    const UInt activity = db->DB_Get_UInt(kind, kind, kVPlnSRETextBlocks_ItemActivityFld, id);
    return VPlnSRE_Activity_LineNum_RTop(activity, line, top);
}

bool cVPlnSRE::VPlnSRE_Activity_LineNum_RTop(UInt activity, Long* line, Int* top) const {
    const Long n = VPlnSRE_Activity_Line(activity);
    // The outputs are written only on success, and either may be null when the caller wants just
    // the other.
    if (n < 1) return false;
    Int t = 0, b = 0;
    SRE_Line_TBRect(n, &t, &b);
    if (line) *line = n;
    if (top) *top = t;
    return true;
}

bool cVPlnSRE::VPlnSRE_Get_Item_Rect(Int kind, UInt id, Int section, Int rowTop, Rect* out) const {
    Rect r = NullRect;
    const cSRpt* report = SRE_SRpt();
    // Without a timeline column the result is NullRect, unlike the later failures, which give a
    // rectangle of four NilI values. Callers should go by the returned bool.
    if (!report || report->SRpt_NumSchedCols() < 1) {
        if (out) *out = r;
        return false;
    }
    bool placed = false;
    Int top = rowTop;
    // NilI asks for the item's own row to be looked up. Any other value is taken as the row's top
    // as it stands, which lets a caller measure the item against a row it chooses.
    if (top == NilI) {
        if (kind == Int(kBarsFile))
            placed = VPlnSRE_Get_Bar_LineNum_ActRTop(id, nullptr, &top);
        else if (kind == Int(kTextBlocksFile) || kind == Int(kPicturesFile))
            placed = VPlnSRE_Get_Item_LineNum_ActRTop(UInt(kind), id, nullptr, &top);
    } else {
        // The range test relies on the three item kinds being consecutive. The switch below treats
        // whatever is neither picture nor text block as a bar, so a new kind inside this range
        // needs its own case.
        placed = kind >= Int(kBarsFile) && kind <= Int(kPicturesFile);
    }
    if (placed) {
        switch (kind) {
        case Int(kPicturesFile): {
            rGraphPict g;
            placed = VPlnSRE_Get_GraphPict(id, section, top, false, &g);
            r = g.rect;
            break;
        }
        case Int(kTextBlocksFile): {
            rGraphTxt t;
            placed = VPlnSRE_Get_GraphTxt(id, section, top, false, &t, nullptr);
            r = t.rect;
            break;
        }
        default: {
            rGraphBar g;
            placed = VPlnSRE_Get_Bar_GraphBar(id, section, top, true, &g) &&
                     BAR_ENCL_RECT(const_cast<cVPlnSRE*>(this)->asyncTextLayoutManager(), &g, &r,
                                   kLabelMode_Schedule);
            break;
        }
        }
    }
    // A failed lookup may already have copied a rectangle into r, so it is overwritten before it
    // reaches the caller.
    if (!placed) r = Rect{NilI, NilI, NilI, NilI};
    if (out) *out = r;
    return placed;
}

bool cVPlnSRE::VPlnSRE_Show_Item(Int kind, UInt id, Int section) {
    Rect item{0, 0, 0, 0}, visible{0, 0, 0, 0};
    if (!VPlnSRE_Get_Item_Rect(kind, id, section, NilI, &item)) return false;
    if (!SECT_RECT(SRE_ColSectRect(section), SRE_ContRect(), &visible)) return false;
    Rect inner = visible;
    // An item counts as shown only if it fits within the visible area less one unit on each side;
    // otherwise it is centred, even if only one edge was out.
    INSET_RECT(&inner, 1, 1);
    if (RECT_IN_RECT(item, inner, true, true)) return true;
    const Rect centred = CENTER_RECT(item, visible);
    // An item top at 505 that belongs at 200 gives 305, scrolled as 306; the opposite distance of
    // -305 becomes -304.
    const Long dv = VPlnSRETextBlocks_Even(Long(item.top) - centred.top);
    const Long dh = VPlnSRETextBlocks_Even(Long(item.left) - centred.left);
    if (dv != 0)
        if (cSRESBar* bar = SRE_vSBar()) bar->BSBar_Do_Scroll(dv, true);
    if (dh != 0)
        if (cSRESBar* bar = SRE_hSBar()) bar->BSBar_Do_Scroll(dh, true);
    return true;
}

// ---- Hidden rows ----

void cVPlnSRE::VPlnSRE_Restore_SRE() {
    cSRpt* report = SRE_SRpt();
    if (!report) return;
    // An open edit is ended before the rows change under it. A refused edit skips only the undo;
    // the rows are restored all the same.
    if (Util_Ent_Sel()) Util_Undo_Sel();
    report->SRpt_Restore_Master_Info((CUREVENT_KEY_BITS() & kVPlnSRETextBlocks_ControlKey) != 0, true);
    invalidate();
}

// ---- Visible moments and scrolling to a moment ----

void cVPlnSRE::VPlnSRE_Get_Viewable_Schedule_Range_Moments(rMoment* first, rMoment* last) const {
    // The edges are turned into moments as they lie on screen, and either may come back empty,
    // which callers test before using it.
    const Rect visible = SRE_SchedRect(kSectMain);
    if (first) *first = SRE_Moment_From_xCoord(kSectMain, visible.left);
    if (last) *last = SRE_Moment_From_xCoord(kSectMain, visible.right);
}

void cVPlnSRE::VPlnSRE_Round_GoToBar_Key(rMoment* m) const {
    const cSRpt* report = SRE_SRpt();
    if (!m || !report || m->isEmpty()) return;
    // The unrounded moment is kept to notice one that already lies on a unit boundary. Rounding
    // would leave it in place, so it goes back one whole unit instead and a repeated key press
    // still moves on. With a single timeline column it stays where it is.
    const rMoment before = *m;
    report->SRpt_Round_Moment(report->SRpt_SchedUnits(), m, false);
    if (*m == before && report->SRpt_NumSchedCols() >= 2) report->SRpt_Add_Duration(-1.0, *m);
}

void cVPlnSRE::VPlnSRE_Show_Moment(const rMoment& m) {
    cSRpt* report = SRE_SRpt();
    if (!report || m.isEmpty() || report->SRpt_First_Sched_ColNum() < 1) return;
    rMoment first, last;
    VPlnSRE_Get_Viewable_Schedule_Range_Moments(&first, &last);
    if (first.isEmpty()) return;
    const Long units = report->SRpt_NumSchedCols();
    rMoment start = report->SRpt_StartMom(), finish = report->SRpt_FinishMom();
    // A period without a set start or finish is bounded by the timeline itself: the start of
    // column 1 and the start of the column after the last.
    if (start.isEmpty()) start = report->SRpt_Moment_From_ColNum(1);
    if (finish.isEmpty()) finish = report->SRpt_Moment_From_ColNum(units + 1);
    // Positions are all measured from column 1, so their differences are scroll distances. With
    // the period from 0 to 1000 and 200 to 600 visible, a moment up to 600 (200 + 400) can still
    // be brought to the left edge.
    auto x = [&](const rMoment& t) { return Long(report->SRpt_xCoord_From_Moment(1, t)); };
    // Past either end of what the period can scroll to, the period starts at the moment instead.
    if (!(x(m) >= x(start) && x(m) <= x(first) + (x(finish) - x(last)))) {
        // The finish is the period's last unit: the same number of units from the moment on.
        rMoment newStart = m, newFinish = m;
        // The finish names the last unit itself, so 10 units add 9 to the moment; the lower bound
        // of 1 keeps the added length from going negative.
        report->SRpt_Add_Duration(Double(std::max<Long>(1, units) - 1), newFinish);
        SRE_Set_SRpt_Moms(&newStart, &newFinish, true);
        SRE_VDate(false, true);
        // The new period changes which moments are visible, so the range is read again before the
        // scroll distance is taken from it.
        VPlnSRE_Get_Viewable_Schedule_Range_Moments(&first, &last);
        if (first.isEmpty()) return;
    }
    Long amount = x(m) - x(first);
    // The columns scrolled past before or after the timeline in the first visible place.
    const Long firstShown = SRE_ColOrigin(), o = SRE_HorizOff();
    const Long firstTimeline = report->SRpt_First_Sched_ColNum();
    const Long afterTimeline = report->SRpt_First_ColNum_After_Sched();
    if (firstShown < firstTimeline) {
        Long w = 0;
        for (Long c = firstShown; c < firstTimeline; ++c) w += report->SRpt_ColWth(c);
        // Leading columns still in view must be scrolled away too, less the part already gone:
        // widths of 80 and 120 with an offset of 30 add 170.
        amount += w - o;
    } else if (firstShown >= afterTimeline) {
        Long w = 0;
        for (Long c = firstTimeline; c < firstShown; ++c) w += report->SRpt_ColWth(c);
        // The view stands past the timeline, so it goes back over the columns from the timeline's
        // first to the first shown: widths totalling 500 with an offset of 10 add -509.
        amount += 1 - o - w;
    }
    if (amount != 0)
        if (cSRESBar* bar = SRE_hSBar()) bar->BSBar_Do_Scroll(amount, true);
    invalidate();
}
