/*
 * Lays out, draws and hit-tests the strip of columns to the left of a schedule editor's contents.
 * ActnCol_VDate has to run after a layout change, because it caches the strip and its bands, and
 * the drawing, overlay and mouse code all read those rectangles. Cursor and click handling both go
 * through ActnCol_Analyze_Point, which turns a point into a hit record; mouseClick then hands the
 * hit to the editor, the period summary or a width tracker. The columns belong to the report and
 * the line heights to the editor, so both are asked for again on each use.
 */
#include "views/schedule/actions/cActnColView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/grid/rSRELayout.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

using Saver = ZOV::TextLayoutManager::StateSaver;

// Selection types as the editor reports them through SRE_Sel_Type; the overlays and the drag
// cursors depend on these two values matching the editor's.
constexpr Int kActnColView_RowSel = 5;
constexpr Int kActnColView_SumValueSel = 16;
// Separate bits, so they can be combined in one mask: 1 + 2 + 4 gives the 7 that mouseClick uses
// to keep just these three keys.
constexpr UInt kActnColView_Command = 1, kActnColView_Option = 2, kActnColView_Shift = 4;

// Left and top are inside, right and bottom are outside, so two bands that meet at an edge never
// both claim a point, and an empty rectangle claims none.
bool ActnColView_In(Point p, const Rect& r) {
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}
bool ActnColView_Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
// Positions are added up in Long and brought into -32767 to 32767 only here, so a far-off line or
// column is pinned at the limit and does not wrap round to a visible place. A sum of 40000 becomes
// 32767.
Int ActnColView_Clamp(Long v) { return Int(std::clamp<Long>(v, -32767, 32767)); }
// Five pixels about an edge: 2 before it to 2 after it.
bool ActnColView_InBand(Long at, Long edge) { return at >= edge - 2 && at < edge + 3; }
bool ActnColView_ContextClick() { return c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick(); }
ZOV::Rectangle ActnColView_R(const Rect& r) { return ZOV::Rectangle(r); }
void ActnColView_Line(ZOV::DrawingContext& dc, Long x1, Long y1, Long x2, Long y2) {
    dc.strokeLine(ZOV::Point2D(float(x1), float(y1)), ZOV::Point2D(float(x2), float(y2)));
}

// A band of the editor across the strip: its top and bottom, the strip's left and right.
Rect ActnColView_Band(const Rect& strip, const Rect& band, bool shown) {
    // A hidden band, a hidden strip or a band without height gives the all-zero rectangle, which
    // later code recognises with ActnColView_Empty and which no point can hit.
    if (!shown || ActnColView_Empty(strip) || band.bottom <= band.top) return Rect{0, 0, 0, 0};
    // Rect is filled in the order top, left, bottom, right.
    return Rect{band.top, strip.left, band.bottom, strip.right};
}

}  // namespace

cActnColView::cActnColView(cVPlnSRE& editor) : mSRE(editor) {}

cActnColView::~cActnColView() {
    // The stored columns outlive the editor: they must not keep pointing at it.
    cActnCol* cols = ActnCol_Cols();
    // Another editor may have registered itself with the same columns since; its pointer has to
    // stay, so the link is cleared only if it still names this editor.
    if (cols && cols->ActnCol_SRE() == static_cast<ISRE*>(&mSRE)) cols->ActnCol_Set_SRE(nullptr);
}

cVPlnSRpt* cActnColView::ActnCol_SRpt() const { return mSRE.VPlnSRpt(); }

// Null when the editor has no report or the report has no columns, so callers test the result
// before use.
cActnCol* cActnColView::ActnCol_Cols() const {
    cVPlnSRpt* report = ActnCol_SRpt();
    return report ? report->VPlnSRpt_ActnColObj() : nullptr;
}

// ---- Geometry ----

void cActnColView::ActnCol_VDate() {
    // The stored columns need to know which editor they serve; the destructor undoes this link.
    if (cActnCol* cols = ActnCol_Cols()) cols->ActnCol_Set_SRE(&mSRE);
    // The strip must come first, since the bands take their left and right sides from it.
    ActnCol_VDate_ActnColRect();
    ActnCol_VDate_Rects();
}

void cActnColView::ActnCol_VDate_ActnColRect() {
    cActnCol* cols = ActnCol_Cols();
    mRect = Rect{0, 0, 0, 0};
    // The strip was emptied just before, so leaving here also makes every band empty in
    // ActnCol_VDate_Rects, and drawing and hit tests then skip a strip that is hidden or has no
    // column tables.
    if (!cols || !cols->ActnCol_ColTbl() || !cols->ActnCol_ColDisTbl() || !cols->ActnCol_Visible()) return;
    const Rect inner = mSRE.SRE_InnerRect();
    // The strip reaches one pixel into the editor so that both share the border line. With an
    // inner left of 100 and columns 40 wide in total, it runs from 60 to 101, which is also where
    // the last column's right edge falls.
    mRect = Rect{inner.top, ActnColView_Clamp(Long(inner.left) - cols->ActnCol_TotWth()), inner.bottom,
                 Int(inner.left + 1)};
}

void cActnColView::ActnCol_VDate_Rects() {
    const rSREvView& v = mSRE.SRE_vView();
    mHdgRect = ActnColView_Band(mRect, mSRE.SRE_TopHdgsRect(), v.topHdgs.shown);
    mBotHdgRect = ActnColView_Band(mRect, mSRE.SRE_BotHdgsRect(), v.botHdgs.shown);
    mUsageRect = ActnColView_Band(mRect, mSRE.SRE_UsageGraphRect(), v.usageGraph.shown);
    mSumRect = ActnColView_Band(mRect, mSRE.SRE_TimePerSumRect(), v.timePerSum.shown);
    mContRect = ActnColView_Band(mRect, mSRE.SRE_ContRect(), v.lines.shown);
}

// Adds up line heights from the first visible line, so it works only for lines from firstLine to
// lastDrawn; otherwise it returns false with NilI in both values. Either pointer may be null.
bool cActnColView::ActnCol_Get_Line_TBRect(Long line, Int* top, Int* bottom) const {
    if (top) *top = NilI;
    if (bottom) *bottom = NilI;
    const rLineSect& lines = mSRE.SRE_vView().lines;
    if (!lines.shown || ActnColView_Empty(mContRect) || line < lines.firstLine || line > lines.lastDrawn)
        return false;
    Long y = Long(mContRect.top) - lines.offset;
    for (Long l = lines.firstLine; l < line; ++l) y += mSRE.SRE_LineHth(l);
    if (top) *top = ActnColView_Clamp(y);
    // The extra pixel is the gridline shared with the line below, so neighbouring rectangles
    // overlap by one.
    if (bottom) *bottom = ActnColView_Clamp(y + mSRE.SRE_LineHth(line) + 1);
    return true;
}

// Positions count from 1 in display order. On failure both values are NilI, and either pointer may
// be null.
bool cActnColView::ActnCol_Get_Column_LRRect(Long position, Int* left, Int* right) const {
    if (left) *left = NilI;
    if (right) *right = NilI;
    cActnCol* cols = ActnCol_Cols();
    if (!cols || ActnColView_Empty(mRect) || position < 1 || position > cols->ActnCol_NumDisColumns())
        return false;
    Long x = mRect.left;
    for (Long pos = 1; pos < position; ++pos) x += ActnCol_Wth(pos);
    const Int w = ActnCol_Wth(position);
    if (left) *left = ActnColView_Clamp(x);
    // As with lines, the right side takes in the shared gridline. With the strip at 60 and widths
    // of 30 and 20, column 1 is 60 to 91 and column 2 is 90 to 111.
    if (right) *right = ActnColView_Clamp(x + w + 1);
    return true;
}

bool cActnColView::ActnCol_Get_Cell_Rect(Long line, Long position, Rect& r) const {
    r = Rect{NilI, NilI, NilI, NilI};
    Int top = 0, bottom = 0, left = 0, right = 0;
    // The rectangle was set to NilI beforehand, so a failure on either axis leaves no half-filled
    // cell behind.
    if (!ActnCol_Get_Line_TBRect(line, &top, &bottom) || !ActnCol_Get_Column_LRRect(position, &left, &right))
        return false;
    r = Rect{top, left, bottom, right};
    return true;
}

bool cActnColView::ActnCol_Get_TopHdg_Cell_Rect(Long position, Rect* r) const {
    Int left = 0, right = 0;
    if (ActnColView_Empty(mHdgRect) || !ActnCol_Get_Column_LRRect(position, &left, &right)) {
        if (r) *r = Rect{NilI, NilI, NilI, NilI};
        return false;
    }
    if (r) *r = Rect{mHdgRect.top, left, mHdgRect.bottom, right};
    return true;
}

Int cActnColView::ActnCol_ActnType_At(Long position) const {
    cActnCol* cols = ActnCol_Cols();
    rActnColTL tl;
    // The position is turned into a column id first, because types are stored by id and not by
    // display order. 0 means there is no such column.
    if (!cols || !cols->ActnCol_Get_ColTL(UInt(cols->ActnCol_ColID_From_ColDisNum(position)), &tl)) return 0;
    return tl.type;
}

bool cActnColView::ActnCol_Row_Selected(Long line) const {
    // The type is tested as well as the line, since the same selection table holds summary row
    // numbers when summary rows are selected.
    return mSRE.SRE_Sel_Type() == kActnColView_RowSel && SelTable_HasLine(mSRE.SRE_SelTbl(), line);
}

void cActnColView::ActnCol_Set_RowID_Font(ZOV::TextLayoutManager& layout) {
    layout.setFontInfo(cSRE::SRE_LineNums_TInfo());
}

UInt cActnColView::ActnCol_ColID(Long position) const {
    cActnCol* cols = ActnCol_Cols();
    return cols ? UInt(cols->ActnCol_ColID_From_ColDisNum(position)) : 0;
}

// Layout, hit tests and drawing take their widths from here, which keeps them in step. The result
// is never negative, so column edges never run backwards.
Int cActnColView::ActnCol_Wth(Long position) const {
    cActnCol* cols = ActnCol_Cols();
    const Int w = cols ? cols->ActnCol_Get_ColID_Wth(ActnCol_ColID(position)) : NilI;
    // A displayed id without a column line (a damaged file) takes no room.
    return w == NilI || w < 0 ? Int(0) : w;
}

void cActnColView::ActnCol_Set_ColID_Wth(UInt id, Int width, bool recompute, bool refresh) {
    if (cActnCol* cols = ActnCol_Cols()) cols->ActnCol_Set_ColID_Wth(id, width, recompute, refresh);
}

// ---- Drawing ----

void cActnColView::ActnCol_Draw_ActnType_Cell(ZOV::DrawingContext& dc, Rect cell, Long line, Int type) const {
    // Only the row ID column has cell content; cells of other types keep the background already
    // painted.
    if (type != cActnCol::kRowID) return;
    cVPlnSRpt* report = ActnCol_SRpt();
    const Long id = report ? report->getRowID(line) : Long(NilUI);
    // Both nil values mean that the line has no number, so its cell stays blank. A missing report
    // is given the first of them above.
    if (id == Long(NilUI) || id == NilL) return;
    // Font and colour set below are put back when this goes out of scope, so they do not leak into
    // the next cell.
    Saver state(dc);
    ActnCol_Set_RowID_Font(dc);
    dc.setLegacyColor(kGridHeaderUnhilitedFontColor, 1.0f);
    cStr text;
    text.Str_Cpy(std::to_string(id).c_str());
    dc.drawStringLineWithAlignment(text, ActnColView_R(cell), ZOV::kAlignCenter, ZOV::kAlignMiddle);
}

// Paints from back to front: backgrounds, row lines, headings, cells, column lines and then the
// frame. Each layer may cover the one before, so moving a block changes what shows; column lines
// drawn before the headings, for instance, would be painted over.
void cActnColView::ActnCol_Update(ZOV::DrawingContext& dc) const {
    cActnCol* cols = ActnCol_Cols();
    if (!cols || !cols->ActnCol_Visible() || ActnColView_Empty(mRect) ||
        !dc.rectangleIntersectsCurrentDrawingArea(ActnColView_R(mRect)))
        return;
    // Safe to dereference because the columns tested above were reached through this same report.
    cVPlnSRpt& report = *ActnCol_SRpt();
    const rSREvView& v = mSRE.SRE_vView();
    const Long numCols = cols->ActnCol_NumDisColumns();
    const bool rowIDFirst = ActnCol_ActnType_At(1) == cActnCol::kRowID;
    Int rowIDRight = 0;
    // Stays 0 unless the row ID column is the first one; a row ID column in another position gets
    // no header background of its own here.
    if (rowIDFirst) ActnCol_Get_Column_LRRect(1, nullptr, &rowIDRight);
    cTimePeriodSummary* sums = report.SRpt_TimePerSum();
    // Besides being switched on in the report, the summary needs a band with some height; the
    // later summary steps rely on this one test.
    const bool sumShown = sums && report.SRpt_TimePerSum_Visible() && !ActnColView_Empty(mSumRect);
    Saver state(dc);
    dc.resetBrushState();
    dc.clipToRectangle(ActnColView_R(mRect));

    // Backgrounds.
    dc.setLegacyColor(cZOVColor::white, 1.0f);
    dc.fillRectangle(ActnColView_R(mRect));
    if (rowIDFirst && !ActnColView_Empty(mContRect))
        ZOV::drawRowHeaderBackground(
            dc, ActnColView_R(Rect{mContRect.top, mContRect.left, mContRect.bottom, rowIDRight}), false);
    // Remembers whether a band above the lower corner got a header background, which decides how
    // wide that corner is painted.
    bool bandPainted = false;
    // A usage band of less than two pixels is left white and does not count as painted.
    if (mUsageRect.bottom - mUsageRect.top >= 2) {
        ZOV::drawRowHeaderBackground(dc, ActnColView_R(mUsageRect), false);
        bandPainted = true;
    }
    if (sumShown) {
        ZOV::drawSummaryGraphHeaderBackground(dc, ActnColView_R(mSumRect), false);
        bandPainted = true;
    }
    if (!ActnColView_Empty(mBotHdgRect)) {
        // With a strip from 60 to 101 and the row ID column ending at 91, the corner is 41 wide
        // below a painted band, 31 when there is just a leading row ID column, and 0 otherwise.
        const float width = bandPainted  ? float(mRect.right - mRect.left)
                            : rowIDFirst ? float(rowIDRight - mRect.left)
                                         : 0.0f;
        ZOV::drawLowerLeftCornerBackground(dc, ActnColView_R(mBotHdgRect), width);
    }

    // Row lines, as the editor draws its own.
    const rGridlineInfo& grid = report.SRpt_GridlineInfo();
    if (v.lines.shown && report.SRpt_GridlineFlag(2) && !ActnColView_Empty(mContRect)) {
        Saver lines(dc);
        dc.clipToRectangle(ActnColView_R(mContRect));
        mSRE.setDrawingContextForGridlineDrawing(dc, grid);
        Long y = Long(mContRect.top) - v.lines.offset;
        // The test for l >= 1 skips the loop when there is no first line, since line numbers start
        // at 1.
        for (Long l = v.lines.firstLine; l >= 1 && l <= v.lines.lastDrawn; ++l) {
            y += mSRE.SRE_LineHth(l);
            // A line on the last pixel row or beyond is not drawn, and the lines after it would
            // lie lower still.
            if (y >= mContRect.bottom - 1) break;
            ActnColView_Line(dc, mRect.left, y, mRect.right - 1, y);
        }
    }
    if (sumShown) {
        Saver lines(dc);
        dc.clipToRectangle(ActnColView_R(mSumRect));
        mSRE.setDrawingContextForGridlineDrawing(dc, grid);
        Long y = mSumRect.top;
        // Stops before the last row, so lines appear only between rows: three rows give two lines.
        for (Long n = 1; n < sums->TimePerSum_Num_DisLines(); ++n) {
            y += sums->TimePerSum_Dis_RowHth(n);
            ActnColView_Line(dc, mRect.left, y, mRect.right - 1, y);
        }
    }

    // Headings.
    if (v.topHdgs.shown && !ActnColView_Empty(mHdgRect)) {
        for (Long pos = 1; pos <= numCols; ++pos) {
            Rect cell;
            // A position without a rectangle is passed over and the remaining headings are still
            // drawn.
            if (!ActnCol_Get_TopHdg_Cell_Rect(pos, &cell)) continue;
            const Int type = ActnCol_ActnType_At(pos);
            if (type == cActnCol::kRowID)
                ZOV::drawUpperLeftCornerBackground(dc, ActnColView_R(cell));
            else
                ZOV::drawColumnHeaderBackground(dc, ActnColView_R(cell), false);
            Int icon = 0;
            // Types without an icon keep a plain heading background.
            if (cols->ActnCol_ActnIconResID(type, &icon))
                dc.drawLegacyIconInRectangle(icon, ActnColView_R(cell));
        }
    }

    // Cells.
    if (v.lines.shown && !ActnColView_Empty(mContRect)) {
        // The columns' edges and types once, and the line tops walked down, not summed again for
        // every cell.
        struct Column {
            Int left = 0, right = 0, type = 0;
        };
        std::vector<Column> columns;
        for (Long pos = 1; pos <= numCols; ++pos) {
            Column c;
            c.type = ActnCol_ActnType_At(pos);
            ActnCol_Get_Column_LRRect(pos, &c.left, &c.right);
            columns.push_back(c);
        }
        Saver cells(dc);
        dc.clipToRectangle(ActnColView_R(mContRect));
        Long y = Long(mContRect.top) - v.lines.offset;
        for (Long l = v.lines.firstLine; l >= 1 && l <= v.lines.lastDrawn; ++l) {
            const Int h = mSRE.SRE_LineHth(l);
            // The same edges as ActnCol_Get_Line_TBRect gives, worked out here from the running y;
            // a change to one has to be made to the other.
            const Int top = ActnColView_Clamp(y), bottom = ActnColView_Clamp(y + h + 1);
            y += h;
            // Nothing from this line on can be seen, so the walk ends here.
            if (top >= mContRect.bottom) break;
            for (const Column& c : columns) {
                const Rect cell{top, c.left, bottom, c.right};
                if (!dc.rectangleIntersectsCurrentDrawingArea(ActnColView_R(cell))) continue;
                // A saver for each cell: its clip keeps a long number inside the column and is
                // dropped before the next cell is drawn.
                Saver one(dc);
                dc.clipToRectangle(ActnColView_R(cell));
                ActnCol_Draw_ActnType_Cell(dc, cell, l, c.type);
            }
        }
    }

    // Column lines.
    {
        Saver columns(dc);
        dc.clipToRectangle(ActnColView_R(mRect));
        mSRE.setDrawingContextForGridlineDrawing(dc, grid);
        for (Long pos = 1; pos <= numCols; ++pos) {
            Int right = 0;
            // One less than the right edge is the shared pixel: a column from 60 to 91 gets its
            // line at 90, where the next column begins.
            if (ActnCol_Get_Column_LRRect(pos, nullptr, &right))
                mSRE.SRE_Draw_aCol_Gridline(dc, Int(right - 1), true);
        }
    }

    // Frame.
    dc.resetBrushState();
    dc.setLegacyColor(kGridHeaderBorderLineColor, 1.0f);
    dc.setLineWidth(1.0f);
    Rect frame = mRect;
    // Raises the top side a pixel above the strip, beyond the clip set at the start, so the frame
    // shows no line along the strip's top row.
    frame.top = Int(frame.top - 1);
    dc.strokeRectangle(ActnColView_R(frame));
    // Heading lines sit on the last pixel row inside their band, while the summary, bottom heading
    // and usage lines sit on the first row of theirs.
    if (v.topHdgs.shown && !ActnColView_Empty(mHdgRect))
        ActnColView_Line(dc, mRect.left, mHdgRect.bottom - 1, mRect.right - 1, mHdgRect.bottom - 1);
    if (sumShown) ActnColView_Line(dc, mRect.left, mSumRect.top, mRect.right - 1, mSumRect.top);
    if (v.botHdgs.shown && !ActnColView_Empty(mBotHdgRect))
        ActnColView_Line(dc, mRect.left, mBotHdgRect.top, mRect.right - 1, mBotHdgRect.top);
    if (v.usageGraph.shown && !ActnColView_Empty(mUsageRect))
        ActnColView_Line(dc, mRect.left, mUsageRect.top, mRect.right - 1, mUsageRect.top);
}

// Adds the selection on top of what ActnCol_Update painted. It handles selected lines and selected
// summary rows; other selection types leave the strip unchanged.
void cActnColView::drawSelectionOverlays(ZOV::DrawingContext& dc) const {
    cActnCol* cols = ActnCol_Cols();
    const cVLT* table = mSRE.SRE_SelTbl();
    if (!cols || !cols->ActnCol_Visible() || ActnColView_Empty(mRect) || !table || table->mNumLines == 0)
        return;
    const Int type = mSRE.SRE_Sel_Type();
    const bool active = mSRE.isActive();
    if (type == kActnColView_RowSel && !ActnColView_Empty(mContRect)) {
        Saver state(dc);
        dc.clipToRectangle(ActnColView_R(mContRect));
        const bool rowIDFirst = ActnCol_ActnType_At(1) == cActnCol::kRowID;
        Int rowIDRight = mRect.left;
        if (rowIDFirst) ActnCol_Get_Column_LRRect(1, nullptr, &rowIDRight);
        for (Long i = 1; i <= table->mNumLines; ++i) {
            // Entries in the selection table count from 1.
            const Long line = SelTable_Line(table, i).line;
            Int top = 0, bottom = 0;
            // Fails for a selected line that is scrolled out of view, which is then skipped.
            if (!ActnCol_Get_Line_TBRect(line, &top, &bottom)) continue;
            if (bottom <= mContRect.top || top >= mContRect.bottom) continue;
            // The row ID cell shows its selection through a highlighted header background, not
            // through the overlay, which starts at the column's right gridline.
            if (rowIDFirst)
                ZOV::drawRowHeaderBackground(dc, ActnColView_R(Rect{top, mRect.left, bottom, rowIDRight}),
                                             true);
            // When the next line is selected too, the shared pixel is left to it; otherwise two
            // overlays would cover that row. A line from 45 to 66 is then filled only to 65.
            const bool below = SelTable_HasLine(table, line + 1);
            const Int left = rowIDFirst ? Int(rowIDRight - 1) : mRect.left;
            if (left >= mRect.right) continue;
            const Rect r{top, left, Int(below ? bottom - 1 : bottom), mRect.right};
            ZOV::fillSelectionOverlay(dc, ActnColView_R(r), active, !SelTable_HasLine(table, line - 1),
                                      !below, false, false);
        }
        return;
    }
    cVPlnSRpt* report = ActnCol_SRpt();
    cTimePeriodSummary* sums = report ? report->SRpt_TimePerSum() : nullptr;
    if (type == kActnColView_SumValueSel && sums && !ActnColView_Empty(mSumRect)) {
        Saver state(dc);
        dc.clipToRectangle(ActnColView_R(mSumRect));
        for (Long i = 1; i <= table->mNumLines; ++i) {
            const Long line = SelTable_Line(table, i).line;
            // The selection may name a row that the summary does not show; summing heights for it
            // would run past the last row.
            if (line < 1 || line > sums->TimePerSum_Num_DisLines()) continue;
            Long y = mSumRect.top;
            for (Long n = 1; n < line; ++n) y += sums->TimePerSum_Dis_RowHth(n);
            const Rect r{ActnColView_Clamp(y), mRect.left,
                         ActnColView_Clamp(y + sums->TimePerSum_Dis_RowHth(line) + 1), mRect.right};
            ZOV::drawRowHeaderBackground(dc, ActnColView_R(r), true);
        }
    }
}

// ---- Hit analysis ----

bool cActnColView::ActnCol_Analyze_Point(Point p, rActnColA* a, Int* cursor) {
    rActnColA scratch;
    Int scratchCursor = 0;
    if (!a) a = &scratch;
    if (!cursor) cursor = &scratchCursor;
    *a = rActnColA{};
    *cursor = 0;
    cActnCol* cols = ActnCol_Cols();
    // False means the point is not in a visible strip. Past this test the answer is true even if
    // nothing was hit, and the hit record then keeps its default values.
    if (!cols || !cols->ActnCol_ColDisTbl() || !cols->ActnCol_Visible() || !ActnColView_In(p, mRect))
        return false;
    if (ActnColView_In(p, mHdgRect)) {
        ActnCol_Analyze_TopHdg_Point(p, a, cursor);
        return true;
    }
    if (ActnColView_In(p, mSumRect)) {
        ActnCol_Analyze_TmeSum_Point(p, a, cursor);
        return true;
    }
    if (ActnColView_In(p, mBotHdgRect)) return true;
    Rect usage = mUsageRect;
    // The usage graph can be resized from just above its top edge, so its area grows by 3 pixels
    // here. With a top of 200, points at 197 to 199 would otherwise fall to the contents, which
    // are tested last.
    if (!ActnColView_Empty(usage)) usage.top = Int(usage.top - 3);
    if (ActnColView_In(p, usage)) {
        ActnCol_Analyze_ResourceUsageSum_Point(p, a, cursor);
        return true;
    }
    if (ActnColView_In(p, mContRect)) ActnCol_Analyze_Actn_Point(p, a, cursor);
    return true;
}

bool cActnColView::ActnCol_Find_LineNum(Point p, Long* line) const {
    const rLineSect& lines = mSRE.SRE_vView().lines;
    if (!lines.shown || !ActnColView_In(p, mContRect)) return false;
    Long y = Long(mContRect.top) - lines.offset;
    for (Long l = lines.firstLine; l >= 1 && l <= lines.lastDrawn; ++l) {
        const Int h = mSRE.SRE_LineHth(l);
        // The shared pixel counts for the lower line here, unlike in the drawing rectangles: with
        // lines starting at 45 and 65, a point at 65 belongs to the second one.
        if (p.v >= y && p.v < y + h) {
            if (line) *line = l;
            return true;
        }
        y += h;
    }
    return false;
}

bool cActnColView::ActnCol_Find_ColNum(Point p, Long* position) const {
    cActnCol* cols = ActnCol_Cols();
    // Only the horizontal position is tested; callers check the band themselves.
    if (!cols || p.h < mRect.left || p.h >= mRect.right) return false;
    Long x = mRect.left;
    for (Long pos = 1; pos <= cols->ActnCol_NumDisColumns(); ++pos) {
        const Int w = ActnCol_Wth(pos);
        // A column of zero width can never match. The strip's last pixel column, the border shared
        // with the editor, belongs to no column, so the search returns false there.
        if (p.h >= x && p.h < x + w) {
            if (position) *position = pos;
            return true;
        }
        x += w;
    }
    return false;
}

bool cActnColView::ActnCol_Find_Actn_Cell(Point p, rActnCell* cell) const {
    Long line = 0, position = 0;
    // The caller's cell is left untouched unless both a line and a column are found.
    if (!ActnCol_Find_LineNum(p, &line) || !ActnCol_Find_ColNum(p, &position)) return false;
    if (cell) *cell = rActnCell{line, position, ActnCol_ActnType_At(position), 0};
    return true;
}

// Looks for a column's right edge under the point. With the strip at 60 and widths of 30 and 20,
// the edges are at 90 and 110, and points at 88 to 92 size column 1. A context click never starts
// sizing.
bool cActnColView::ActnCol_PtIn_SzCol(Point p, rActnColA* a, Int* cursor) const {
    cActnCol* cols = ActnCol_Cols();
    cVPlnSRpt* report = ActnCol_SRpt();
    if (!cols || !report || !report->SRpt_ShowTopHdgs() || ActnColView_ContextClick()) return false;
    if (p.v < mHdgRect.top || p.v >= mHdgRect.bottom) return false;
    Long x = mRect.left;
    for (Long pos = 1; pos <= cols->ActnCol_NumDisColumns(); ++pos) {
        const UInt id = UInt(cols->ActnCol_ColID_From_ColDisNum(pos));
        rActnColTL tl;
        // An id without a column line adds no width, in step with ActnCol_Wth; counting it would
        // shift all later edges.
        if (!cols->ActnCol_Get_ColTL(id, &tl)) continue;
        x += std::max<Int>(0, tl.width);
        if (!ActnColView_InBand(p.h, x)) continue;
        // A fixed-width column ends the search, and the point is then treated as a plain heading
        // hit.
        if (!(tl.flags & rActnColTL::kResizable)) return false;
        a->type = kActnHit_SizeColumn;
        a->position = pos;
        a->actnType = tl.type;
        *cursor = kCursSizeColumn;
        return true;
    }
    return false;
}

bool cActnColView::ActnCol_PtIn_THdg(Point p, rActnColA* a, Int* cursor) const {
    cVPlnSRpt* report = ActnCol_SRpt();
    Long position = 0;
    if (!report || !report->SRpt_ShowTopHdgs() || !ActnColView_In(p, mHdgRect) ||
        !ActnCol_Find_ColNum(p, &position))
        return false;
    a->type = kActnHit_Heading;
    a->position = position;
    a->actnType = ActnCol_ActnType_At(position);
    // Only the row ID heading selects everything when clicked, as ActnCol_Track_THdg does, so only
    // it changes the cursor.
    if (a->actnType == cActnCol::kRowID) *cursor = kCursSelectAll;
    return true;
}

bool cActnColView::ActnCol_Analyze_TopHdg_Point(Point p, rActnColA* a, Int* cursor) const {
    // Sizing is asked first because the edge bands lie inside the headings; the other way round, a
    // heading would claim nearly every edge.
    return ActnCol_PtIn_SzCol(p, a, cursor) || ActnCol_PtIn_THdg(p, a, cursor);
}

bool cActnColView::ActnCol_PtIn_InsRptLine(Point p, rActnColA* a, Int* cursor) const {
    // The editor tests the lines' edges inside its own contents: the point is carried there.
    rSREA hit;
    const Point at{p.v, mSRE.SRE_ContRect().left};
    if (!mSRE.SRE_PtIn_InsRptLine(at, &hit, cursor)) return false;
    a->type = kActnHit_InsertRow;
    a->value = hit.line;
    return true;
}

bool cActnColView::ActnCol_PtIn_SzRptLine(Point p, rActnColA* a, Int* cursor) const {
    Int type = 0;
    Long line = 0;
    // Keeps the height of the point but moves it to the left edge of the editor's contents, since
    // the editor would not look for a line edge outside them.
    const Point at{p.v, mSRE.SRE_ContRect().left};
    if (!mSRE.SRE_PtIn_SzRptLine(at, &type, &line, cursor)) return false;
    a->type = kActnHit_SizeRow;
    a->value = line;
    return true;
}

bool cActnColView::ActnCol_Analyze_ResourceUsageSum_Point(Point p, rActnColA* a, Int* cursor) const {
    if (ActnColView_Empty(mUsageRect)) return false;
    // Three pixels above the edge to two below it: a top of 200 gives 197 to 202. The rest of the
    // band is an ordinary graph hit.
    if (p.v >= mUsageRect.top - 3 && p.v < mUsageRect.top + 3) {
        a->type = kActnHit_SizeUsageGraph;
        a->value = 1;
        *cursor = kCursSizeLine;
        return true;
    }
    if (!ActnColView_In(p, mUsageRect)) return false;
    a->type = kActnHit_UsageGraph;
    *cursor = 0;
    return true;
}

bool cActnColView::ActnCol_Analyze_TmeSum_Point(Point p, rActnColA* a, Int* cursor) {
    // The first test that succeeds wins. Row selection comes last because it accepts every point
    // in a row, including those near an edge.
    return ActnCol_PtIn_InsTmePerSumLine(p, a, cursor) || ActnCol_PtIn_SzTmePerSumLine(p, a, cursor) ||
           ActnCol_PtIn_SelTmePerSumLine(p, a, cursor);
}

// Gives the row whose top edge is near the point, or 0 if there is none. With a top of 100 and
// rows 20 high, points at 118 to 122 give row 2; the bottom edge of the last row is not tested.
Long cActnColView::ActnCol_SumRow_Edge(Point p) const {
    cVPlnSRpt* report = ActnCol_SRpt();
    cTimePeriodSummary* sums = report ? report->SRpt_TimePerSum() : nullptr;
    if (!sums || !report->SRpt_TimePerSum_Visible() || p.h < mSumRect.left || p.h >= mSumRect.right) return 0;
    Long y = mSumRect.top;
    for (Long n = 1; n <= sums->TimePerSum_Num_DisLines(); ++n) {
        if (ActnColView_InBand(p.v, y)) return n;
        y += sums->TimePerSum_Dis_RowHth(n);
    }
    return 0;
}

bool cActnColView::ActnCol_PtIn_SzTmePerSumLine(Point p, rActnColA* a, Int* cursor) const {
    // With Option held, a point near an edge is not taken for sizing and goes on to the next test.
    if (CUREVENT_KEY_BITS() & kActnColView_Option) return false;
    const Long row = ActnCol_SumRow_Edge(p);
    if (row < 1) return false;
    a->type = kActnHit_SizeSummaryRow;
    a->value = row;
    *cursor = kCursSizeLine;
    return true;
}

bool cActnColView::ActnCol_PtIn_SelTmePerSumLine(Point p, rActnColA* a, Int* cursor) const {
    cVPlnSRpt* report = ActnCol_SRpt();
    cTimePeriodSummary* sums = report ? report->SRpt_TimePerSum() : nullptr;
    if (!sums || !report->SRpt_TimePerSum_Visible() || !ActnColView_In(p, mSumRect)) return false;
    Long y = mSumRect.top;
    for (Long n = 1; n <= sums->TimePerSum_Num_DisLines(); ++n) {
        const Int h = sums->TimePerSum_Dis_RowHth(n);
        if (p.v >= y && p.v < y + h) {
            // A row that is already selected gets its own hit type, which mouseClick turns into a
            // row move; an unselected row starts a selection.
            const bool selected =
                mSRE.SRE_Sel_Type() == kActnColView_SumValueSel && SelTable_HasLine(mSRE.SRE_SelTbl(), n);
            a->type = selected ? kActnHit_SelSummaryLine : kActnHit_SummaryLine;
            a->value = n;
            *cursor = selected ? kCursDragRows : kCursSelectLine;
            return true;
        }
        y += h;
    }
    return false;
}

bool cActnColView::ActnCol_Analyze_Actn_Point(Point p, rActnColA* a, Int* cursor) {
    // Line edges go first, since each lies inside a cell that would otherwise take the hit.
    if (ActnCol_PtIn_SzRptLine(p, a, cursor)) return true;
    rActnCell cell;
    // A cell that refuses the hit leaves the record in its default state, so a click there does
    // nothing.
    if (!ActnCol_Find_Actn_Cell(p, &cell) || !ActnCol_ActnCell_OK_To_Hit(&cell)) return false;
    a->type = kActnHit_Cell;
    a->value = cell.line;
    a->position = cell.position;
    a->actnType = cell.type;
    ActnCol_ActnType_Cursor(p, cell.type, cursor);
    return true;
}

void cActnColView::ActnCol_ActnType_Cursor(const Point& p, Int type, Int* cursor) {
    if (type != cActnCol::kRowID) {
        *cursor = 0;
        return;
    }
    *cursor = kCursSelectLine;
    Long line = 0;
    // The drag cursor appears only over a selected line with neither Command nor Shift held; in
    // all other cases the select cursor set above remains.
    if (ActnCol_Find_LineNum(p, &line) && ActnCol_Row_Selected(line) &&
        !(KEY_BITS() & (kActnColView_Command | kActnColView_Shift)))
        *cursor = kCursDragRows;
}

// ---- Cursor, hover boxes and the mouse ----

bool cActnColView::ActnCol_Cursor(Point p) {
    rActnColA a;
    Int cursor = 0;
    if (!ActnCol_Analyze_Point(p, &a, &cursor)) return false;
    SET_CURSOR(cursor);
    // The hover box uses the hit just found, so the point is not analysed twice.
    ActnCol_Process_FlashCardMon(a);
    return true;
}

void cActnColView::ActnCol_Process_FlashCardMon(const rActnColA& a) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    cActnCol* cols = ActnCol_Cols();
    if (!monitor || !monitor->RezuzuveMon_Active() || !cols || a.type != kActnHit_Heading) return;
    Int collection = 0, index = 0;
    Rect cell;
    // Needs both a text for the column type and a heading rectangle; if either is missing, no box
    // is set up.
    if (!cols->ActnCol_ActnStrLResID(a.actnType, &collection, &index) ||
        !ActnCol_Get_TopHdg_Cell_Rect(a.position, &cell))
        return;
    monitor->RezuzuveMon_Setup(&mSRE, cell, cell, collection, index, false, nullptr);
}

bool cActnColView::mouseClick(const Point& p, Int clicks) {
    rActnColA a;
    Int cursor = 0;
    // Returning false leaves the click to the caller; once the point is in the strip the click
    // counts as handled, whatever the hit was.
    if (!ActnCol_Analyze_Point(p, &a, &cursor)) return false;
    SET_CURSOR(cursor);
    cVPlnSRpt* report = ActnCol_SRpt();
    cTimePeriodSummary* sums = report ? report->SRpt_TimePerSum() : nullptr;
    // Filled in once for the summary cases below, which add only their action type; the other
    // cases ignore it.
    rTimePerSumA sumHit;
    sumHit.mode = 2;
    sumHit.cursor = cursor;
    sumHit.keyBits = CUREVENT_KEY_BITS();
    sumHit.line = a.value;
    switch (a.type) {
    case kActnHit_Heading:
        ActnCol_Track_THdg(p, a.position);
        break;
    case kActnHit_SizeColumn:
        if (clicks >= 2)
            ActnCol_Best_Fit_ActnColumn_Width(cActnCol::kRowID);
        else
            ActnCol_Track_SzCol(p, a.position);
        break;
    case kActnHit_Cell:
        ActnCol_Mouse_Action(p, clicks, rActnCell{a.value, a.position, a.actnType, 0});
        break;
    case kActnHit_SizeRow:
        mSRE.SRE_Track_SzRptLine(p, clicks, a.value);
        break;
    case kActnHit_InsertRow: {
        rSREA hit;
        hit.mode = 2;
        hit.type = ATyp_InsRptLine;
        // Just the Command, Option and Shift bits are passed on.
        hit.keyBits = CUREVENT_KEY_BITS() & 7;
        hit.line = a.value;
        mSRE.SRE_Track_InsRptLine(p, hit);
        break;
    }
    case kActnHit_SummaryLine:
    case kActnHit_SelSummaryLine:
        if (clicks >= 2) {
            // A double click is analysed again from its point, so doubleClick also works when
            // called on its own.
            doubleClick(ZOV::Point2D(float(p.h), float(p.v)));
        } else if (sums) {
            sumHit.actionType = 3;
            if (a.type == kActnHit_SummaryLine)
                sums->TimePerSum_Track_Sel_Line(p, UInt(clicks), sumHit);
            else
                sums->TimePerSum_Track_MoveRow(p, UInt(clicks), sumHit);
        }
        break;
    case kActnHit_SizeSummaryRow:
        sumHit.actionType = 1;
        if (sums) sums->TimePerSum_Track_Sz_Row(p, sumHit);
        break;
    case kActnHit_InsertSummaryRow:
        sumHit.actionType = 4;
        if (sums) sums->TimePerSum_Track_Ins_Row(p, sumHit);
        break;
    case kActnHit_UsageGraph:
    case kActnHit_SizeUsageGraph: {
        // The editor tracks usage graph sizing and clicks alike; the type tells it which of the
        // two was hit.
        rSREA hit;
        hit.mode = 2;
        hit.type = a.type;
        hit.line = a.value;
        mSRE.SRE_Track_ResourceUsage(p, hit);
        break;
    }
    default:
        break;
    }
    return true;
}

void cActnColView::ActnCol_Track_THdg(Point, Long position) {
    // Headings of other column types do nothing when clicked, and a context click must not replace
    // the selection.
    if (ActnColView_ContextClick() || ActnCol_ActnType_At(position) != cActnCol::kRowID) return;
    // Must succeed before the selection is replaced; if it fails, the old selection stays.
    if (!mSRE.Util_Ent_Sel()) return;
    mSRE.SRE_SelectAll_RptCells(kActnColView_RowSel);
    // Comes after the selection change, so that the menus reflect the new one.
    mSRE.SRE_VDate_Menus_For_Sel();
}

void cActnColView::ActnCol_Track_SzCol(Point p, Long position) {
    mSRE.setTrackingManager(new ZOV::cActionColumnWidthTrackingManager(position, *this, mSRE, p));
    // Gives up the reference held since new, so from here on the manager lives only as long as the
    // editor keeps it.
    if (mSRE.trackingManager()) mSRE.trackingManager()->release();
}

void cActnColView::ActnCol_Mouse_Action(const Point& p, Int clicks, rActnCell cell) {
    if (cell.type == cActnCol::kRowID) ActnCol_Mouse_SelLine(p, clicks, cell);
}

void cActnColView::ActnCol_Mouse_SelLine(const Point& p, Int clicks, rActnCell cell) {
    // Selection and dragging of lines are left to the editor, so a row started from the strip
    // behaves like any other row selection there.
    mSRE.SRE_Track_Sel_Item(p, clicks, kActnColView_RowSel, cell.line, 0);
}

void cActnColView::doubleClick(const ZOV::Point2D& at) {
    // Point takes the vertical value first, so y comes before x; fractions are cut off by the
    // conversion.
    const Point p{Int(at.y()), Int(at.x())};
    rActnColA a;
    Int cursor = 0;
    if (!ActnCol_Analyze_Point(p, &a, &cursor)) return;
    // Only summary rows react to a double click here, whether selected or not.
    if (a.type != kActnHit_SummaryLine && a.type != kActnHit_SelSummaryLine) return;
    cVPlnSRpt* report = ActnCol_SRpt();
    if (cTimePeriodSummary* sums = report ? report->SRpt_TimePerSum() : nullptr)
        sums->TimePerSum_DblClick_SumLine(p, a.value);
}
