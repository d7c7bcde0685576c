/*
 * Adapts the grid editor to the narrower interface its summaries use, with nearly every call
 * forwarded to the grid held by reference. Geometry calls read the rectangles and scroll offsets
 * the grid last stored, so they are as current as its layout. Selection calls first pack an item
 * and sub-number into a locator, and SRE_Get_Sel_Cell unpacks one again. Label editing goes
 * through the grid's single text editor slot: SRE_New_TE fills it, and the other SRE_TE calls do
 * nothing while it is empty.
 */
#include "viewengine/grid/cSRESummaryEditor.h"

#include <algorithm>
#include <cstring>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/commands/EditCmdView.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {
// Selection kind whose items are report column numbers outside and combined column numbers inside
// the grid; Locator, SRE_Get_Sel_Cell and SRE_Track_Sel_Item convert between the two.
constexpr Int kColumnSummaryCell = 13;

// An empty or inverted rectangle gives false and leaves both outputs untouched. Neither pointer
// may be null.
bool SummaryEditor_LR(const Rect& r, Int* left, Int* right) {
    if (r.right <= r.left) return false;
    *left = r.left;
    *right = r.right;
    return true;
}
}  // namespace

bool cSRESummaryEditor::SRE_Active() const { return mE.isActive(); }

ZOV::TextLayoutManager* cSRESummaryEditor::asyncTextLayoutManager() { return &mE.asyncTextLayoutManager(); }

void cSRESummaryEditor::invalidateRect(const Rect& r) { mE.invalidateRect(r); }

// Both outputs are written even when the result is false, and either may be null. False means the
// column has no positive width.
bool cSRESummaryEditor::SRE_Column_LRRect(Long col, bool flag, Int* left, Int* right) {
    Int l = 0, r = 0;
    mE.SRE_Column_LRRect(col, 0, flag, &l, &r);
    if (left) *left = l;
    if (right) *right = r;
    return r > l;
}

bool cSRESummaryEditor::SRE_Section_LR(Int section, Int* left, Int* right) {
    return section >= 0 && section < 3 && SummaryEditor_LR(mE.mColSectRect[section], left, right);
}

bool cSRESummaryEditor::SRE_Shows_Section(Int section) {
    Int l = 0, r = 0;
    return SRE_Section_LR(section, &l, &r);
}

// Needs a report with at least one schedule column, because the stored rectangle alone does not
// prove that there is a timeline. Just the main section is looked at.
bool cSRESummaryEditor::SRE_Timeline_LR(Int* left, Int* right) {
    if (!mE.mSRpt || mE.mSRpt->SRpt_First_Sched_ColNum() < 1) return false;
    return SummaryEditor_LR(mE.mSchedRect[cSRE::kSectMain], left, right);
}

bool cSRESummaryEditor::SRE_LineArea_LR(Int* left, Int* right) {
    return SummaryEditor_LR(mE.mInnerRect, left, right);
}

Int cSRESummaryEditor::SRE_VertOffset() { return mE.mvView.timePerSum.offset; }

Int cSRESummaryEditor::SRE_Timeline_HorizOffset() { return mE.mSchedOffset[cSRE::kSectMain]; }

Long cSRESummaryEditor::SRE_First_Timeline_Col() { return mE.mSchedFirstCol[cSRE::kSectMain]; }

// The main section scrolls by its own field, not by its entry in the section table, so it is
// answered first. A section outside 0 to 2 yields 0.
Int cSRESummaryEditor::SRE_Section_HorizOffset(Int section) {
    if (section == cSRE::kSectMain) return mE.mHorizOff;
    return section >= 0 && section < 3 ? mE.mhView.sect[section].offset : Int(0);
}

bool cSRESummaryEditor::SRE_Shows_TimePerSum() {
    return mE.mvView.timePerSum.shown && mE.mSRpt && mE.mSRpt->SRpt_TimePerSum_Visible();
}

Rect cSRESummaryEditor::SRE_Bounds() { return mE.mViewRect; }

void cSRESummaryEditor::setDrawingContextForGridlineDrawing(ZOV::DrawingContext& dc) {
    if (mE.mSRpt) mE.setDrawingContextForGridlineDrawing(dc, mE.mSRpt->SRpt_GridlineInfo());
}

UInt cSRESummaryEditor::SRE_Set_SREA_KeyBits(Int mode) {
    rSREAPtKeyBits bits = 0;
    mE.SRE_Set_SREA_KeyBits(mode, &bits);
    return bits;
}

Int cSRESummaryEditor::SRE_SelItemKind() const { return mE.SRE_Sel_Type(); }

// A locator holds a 32-bit column number as two 16-bit halves, low half in a and high half in b.
// Column 70000 becomes a = 4464 and b = 1, since 65536 + 4464 = 70000. For a column-summary cell
// the line stays 0 and sub is ignored.
rSelTL cSRESummaryEditor::Locator(Int kind, Long item, Long sub) const {
    rSelTL l{};
    if (kind == kColumnSummaryCell) {
        // Without a report there is nothing to convert by, so the item number is stored as it
        // came.
        const Long combined = mE.mSRpt ? mE.mSRpt->SRpt_ActCRptCNum_ColNum(item) : item;
        l.a = UInt(ULong(combined) & 0xFFFF);
        l.b = UInt(ULong(combined) >> 16);
        return l;
    }
    l.line = item;
    l.a = UInt(ULong(sub) & 0xFFFF);
    l.b = UInt(ULong(sub) >> 16);
    return l;
}

void cSRESummaryEditor::SRE_Sel_Item(Int kind, Int mode, Long item, Long sub) {
    mE.SRE_Sel_Item(kind, mode, Locator(kind, item, sub));
}

void cSRESummaryEditor::SRE_Mouse_Sel_Item(const Point& p, UInt clicks, Int kind, Int mode, Long item,
                                           Long sub) {
    mE.SRE_Mouse_Sel_Item(p, Int(clicks), kind, mode, Locator(kind, item, sub));
}

// The mode argument is dropped; the locator is passed by address and lives until the call returns.
void cSRESummaryEditor::SRE_Set_Sel(Int kind, Int, Long item, Long sub) {
    const rSelTL l = Locator(kind, item, sub);
    mE.SRE_Set_Sel(kind, 0, 0, &l);
}

void cSRESummaryEditor::SRE_Flag_Item_Sel(Int kind, bool on, bool redraw, Long item, Long sub) {
    mE.SRE_Flag_Item_Sel(kind, on, redraw, Locator(kind, item, sub));
}

// Reads back row n, counted from 1, of the selection table. It fails without touching the outputs
// when the current selection is of another kind or n is out of range, so a caller can count n up
// until it gets false.
bool cSRESummaryEditor::SRE_Get_Sel_Cell(Int kind, Long n, Long* item, Long* sub) {
    const cVLT* t = mE.SRE_SelTbl();
    if (mE.SRE_Sel_Type() != kind || !t || n < 1 || n > t->mNumLines) return false;
    rSelTL l;
    // The row is copied into a local, which avoids reading the table's bytes through a pointer of
    // another type.
    std::memcpy(&l, t->L_Ptr(n), sizeof l);
    const Long second = Long(ULong(l.a) | (ULong(l.b) << 16));
    if (kind == kColumnSummaryCell) {
        Long reportColumn = 0;
        // Reverses the conversion made in Locator. With no report the column is handed back as 0.
        if (mE.mSRpt) mE.mSRpt->SRpt_ColType(second, &reportColumn);
        if (item) *item = reportColumn;
        if (sub) *sub = 0;
        return true;
    }
    if (item) *item = l.line;
    if (sub) *sub = second;
    return true;
}

bool cSRESummaryEditor::isAnySummaryGraphSelected() { return mE.isAnySummaryGraphSelected(); }

// The grid has to be the current edit utility before its selection is activated, hence the
// assignment first.
void cSRESummaryEditor::SRE_Activate_Sel() {
    CurEditUtil = &mE;
    mE.Util_Act_Selection(true);
}

void cSRESummaryEditor::SRE_VDate_Menus_For_Sel() { mE.SRE_VDate_Menus_For_Sel(); }

void cSRESummaryEditor::SRE_SaveCurLayout() { mE.SRE_SaveCurLayout(); }

// The grid's tracking takes plain numbers instead of a locator, so the column conversion is
// repeated here and the combined number goes in the sub position with item 0.
void cSRESummaryEditor::SRE_Track_Sel_Item(const Point& p, UInt clicks, Int kind, Long item, Long sub) {
    if (kind == kColumnSummaryCell) {
        mE.SRE_Track_Sel_Item(p, Int(clicks), kind, 0,
                              mE.mSRpt ? mE.mSRpt->SRpt_ActCRptCNum_ColNum(item) : item);
        return;
    }
    mE.SRE_Track_Sel_Item(p, Int(clicks), kind, item, sub);
}

void cSRESummaryEditor::SRE_Track_SzRptCol(const Point& p, UInt clicks, Int, Int action, Long col) {
    rSREA a;
    // Mode 2 is the mode in which the grid reads modifier keys from the current event, as for a
    // real press.
    a.mode = 2;
    a.type = action;
    a.column = col;
    mE.SRE_Track_SzRptCol(p, Int(clicks), a);
}

void cSRESummaryEditor::SRE_Track_HeaderHeight(bool bottom, const Point& p) {
    if (bottom)
        mE.SRE_Track_SzBRptHdg(p, rSREA{});
    else
        mE.SRE_Track_SzTRptHdg(p, rSREA{});
}

// The creating reference is given up after the grid has been handed the manager, and the pointer
// is not used again.
void cSRESummaryEditor::SRE_Track_TimePerSumHeight(Long line, const Point& p) {
    auto* m = new ZOV::cTimePeriodSummaryHeightTrackingManager(line, mE, p);
    mE.setTrackingManager(m);
    m->release();
}

// Works on copies, so the caller's rectangle and start point stay as they were. The drop location
// is switched on before the tracking loop, whose hook shows it, and is cleared and switched off
// afterwards whether or not a drag took place.
bool cSRESummaryEditor::SRE_Track_Rectangle(const Rect& r, const Point& p, Int kind, Point* release) {
    Rect moving = r;
    Point mouse = p;
    mE.SRE_Enable_DropInsertionLocation(true, kind);
    const bool dragged = ZOV::trackRectangle(mE, &moving, mouse, ZOV::kHandleMove, 2, nullptr,
                                             &Hk_SRE_Trk_DropInsertionLocation, reinterpret_cast<char*>(&mE));
    mE.SRE_Clear_DropInsertionLocation();
    mE.SRE_Enable_DropInsertionLocation(false, kind);
    // The point is reported even when the result is false.
    if (release) *release = mouse;
    return dragged;
}

void cSRESummaryEditor::SRE_Show_ColumnFormat(Int tab) { mE.SRE_Show_ColumnFormat(tab); }

bool cSRESummaryEditor::SRE_Has_TE() { return mE.utilTE() != nullptr; }

// Layout information is computed from the same attributes the editor receives, so the two agree.
// The selection end is capped at 32000: an end of 40000 becomes 32000, while the start is passed
// on uncapped.
void cSRESummaryEditor::SRE_New_TE(const Rect& cell, const cStr& text, const rTInfo& attrs, Long selStart,
                                   Long selEnd) {
    ZOV::TextLayoutManager& layout = mE.asyncTextLayoutManager();
    const rCellEInfo info = CALC_EInfo(layout, attrs);
    // The label's cell is both the box and the limit: a label is one line in its cell.
    auto* te = new cTE(layout, &mE, attrs, info, cell, cell, &text, Int(selStart),
                       Int(std::min<Long>(selEnd, 32000)));
    // The grid gets the editor before the local reference is released; the reverse order could
    // destroy it first.
    mE.setUtilTE(te);
    te->release();
    // The label's text is a pending edit: the next selection elsewhere must enter it, as a cell's.
    if (!CurEditUtil) CurEditUtil = &mE;
}

// Attributes and the layout information derived from them are replaced together, so that measuring
// and drawing do not work from different fonts.
void cSRESummaryEditor::SRE_TE_Reset_TEInfo(const rTInfo& attrs) {
    if (cTE* te = mE.utilTE())
        te->TE_Reset_TEInfo(attrs, CALC_EInfo(mE.asyncTextLayoutManager(), attrs), true, true);
}

// The limit is moved before the box, so the new box is not set against the old limit. Activation
// comes last, when the editor is in its final place.
void cSRESummaryEditor::SRE_TE_Set_Rect(const Rect& r, bool activate) {
    cTE* te = mE.utilTE();
    if (!te) return;
    te->TE_Set_MaxV(r);
    te->TE_Set_TERect(r);
    if (activate) te->TE_Activate(true);
}

// With no open editor the string keeps its former content, so a caller that must tell the cases
// apart asks SRE_Has_TE first.
void cSRESummaryEditor::SRE_TE_Text(cStr* out) {
    if (cTE* te = mE.utilTE(); te && out) te->TE_Cpy_String(*out);
}

void cSRESummaryEditor::SRE_TE_Mouse(const Point& p, UInt clicks) {
    if (cTE* te = mE.utilTE()) te->TE_Mouse(ZOV::Point2D(float(p.h), float(p.v)), Int(clicks));
}
