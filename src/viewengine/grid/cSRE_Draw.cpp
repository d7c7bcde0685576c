// Drawing of the grid and timeline from the last validated layout: headings, time scales,
// gridlines, row lines, shading, alignment grid, borders, date lines, cells, line numbers and
// the frame. The destination decides a few colours and widths.
#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "viewengine/grid/SREDrawRules.h"
#include "viewengine/grid/SRELayoutFit.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/status/cStatMeter.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

using ZOV::DrawingContext;
using ZOV::Point2D;
using ZOV::Rectangle;

namespace {

using Saver = ZOV::TextLayoutManager::StateSaver;

Rectangle R(const Rect& r) { return Rectangle(r); }
// A rectangle narrower than twice d comes out inverted, which EmptyR reports as empty.
Rect Inset(Rect r, Int d) {
    r.left = Int(r.left + d);
    r.top = Int(r.top + d);
    r.right = Int(r.right - d);
    r.bottom = Int(r.bottom - d);
    return r;
}
// Right and bottom are exclusive, so equal edges already mean empty.
bool EmptyR(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
// Rectangles that do not meet give the zero rectangle, not an inverted one, so the result can be
// stored or compared without leftover edges.
Rect Sect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
           std::min(a.right, b.right)};
    if (EmptyR(r)) r = Rect{0, 0, 0, 0};
    return r;
}
void Line(const DrawingContext& dc, Long x1, Long y1, Long x2, Long y2) {
    dc.strokeLine(Point2D(float(x1), float(y1)), Point2D(float(x2), float(y2)));
}

}  // namespace

// ---- Order ----

bool cSRE::SRE_Draw(DrawingContext& dc, Long* progress) const {
    // Restores the context on both ways out, so no clip or colour of this drawing reaches the
    // caller.
    Saver state(dc);
    dc.resetBrushState();
    dc.setLegacyColor(cZOVColor::white, 1.0f);
    // The whole frame is painted white once. mWhiteRows then records which part of the rows is
    // still that white, so that row backgrounds need not fill it again.
    dc.fillRectangle(R(mFrameRect));
    // The headings come next and stay in their bands; the rows below them stay white until
    // their backgrounds are drawn.
    mWhiteRows = Rect{0, 0, 0, 0};
    // The record is kept only where fills cover whole pixels opaquely; elsewhere an edge pixel
    // could be a blend, and skipping a later fill would show.
    if (dc.fillsWholePixelsOpaquely()) {
        // The inset of 1 matches the clip in SRE_Draw_Row_BackGrounds. The heading and footer
        // bands are then cut off, because they are about to be painted over.
        mWhiteRows = Sect(mFrameRect, Inset(mContRect, 1));
        if (mvView.topHdgs.shown) mWhiteRows.top = std::max(mWhiteRows.top, mTopHdgsRect.bottom);
        if (mvView.botHdgs.shown) mWhiteRows.bottom = std::min(mWhiteRows.bottom, mBotHdgsRect.top);
        if (EmptyR(mWhiteRows)) mWhiteRows = Rect{0, 0, 0, 0};
    }
    for (Int s = 0; s < 3; ++s) SRE_Draw_Sect_Top_Headings(dc, s);
    Draw_Process_Stop_Alert(progress);
    for (Int s = 0; s < 3; ++s) SRE_Draw_Sect_Bot_Headings(dc, s);
    Draw_Process_Stop_Alert(progress);
    if (!DrawBody(dc, progress)) return false;
    SRE_Draw_LineNums(dc);
    Draw_Process_Stop_Alert(progress);
    SRE_Draw_TimePerSums(dc);
    SRE_Draw_ResourceGraph(dc);
    // The frame comes last so that its lines lie over the ends of gridlines, fills and text.
    SRE_Draw_Frame(dc);
    return true;
}

// Paints from back to front: backgrounds, shading, alignment grid, gridlines, row lines, borders,
// date lines, then cell contents. Moving a step changes what covers what; a fill placed after the
// contents would hide text and bars.
bool cSRE::DrawBody(DrawingContext& dc, Long* progress) const {
    CLEAR_wABarIDTbl();
    SRE_Draw_Row_BackGrounds(dc);
    SRE_Draw_GrayNonWrk(dc);
    if (progress) Draw_Process_Stop_Alert(progress);
    SRE_Draw_Align_Grids(dc);
    if (progress) Draw_Process_Stop_Alert(progress);
    for (Int s = 0; s < 3; ++s) SRE_Draw_Sect_Column_Gridlines(dc, s);
    if (progress) Draw_Process_Stop_Alert(progress);
    SRE_Draw_Lines(dc, mvView.lines, mContRect);
    if (progress) Draw_Process_Stop_Alert(progress);
    SRE_Draw_Borders(dc);
    if (progress) Draw_Process_Stop_Alert(progress);
    SRE_Draw_DateLines(dc);
    if (progress) Draw_Process_Stop_Alert(progress);
    SRE_Draw_Contents(dc);
    if (progress) Draw_Process_Stop_Alert(progress);
    return true;
}

// Advances the caller's counter and mirrors it in the status meter if there is one. With a
// counter, SRE_Draw makes ten steps, three of its own and seven in DrawBody. It returns false
// either way, and the callers here do not look at the result.
bool cSRE::Draw_Process_Stop_Alert(Long* progress) {
    if (!progress) return false;
    ++*progress;
    if (cStatMeter* meter = cStatBar::GetMeter()) meter->SetCurValue(*progress);
    return false;
}

// ---- Headings ----

void cSRE::SRE_Draw_Sect_Top_Headings(DrawingContext& dc, Int s) const {
    SRE_Draw_Sect_Headings(dc, s, true);
}

void cSRE::SRE_Draw_Sect_Bot_Headings(DrawingContext& dc, Int s) const {
    SRE_Draw_Sect_Headings(dc, s, false);
}

// The top headings or the bottom footers of a section: the report columns' own, and the time
// scale once for the whole timeline.
void cSRE::SRE_Draw_Sect_Headings(DrawingContext& dc, Int s, bool top) const {
    const rColSect& sect = mhView.sect[s];
    if (!sect.shown || !(top ? mvView.topHdgs.shown : mvView.botHdgs.shown)) return;
    const Rect& hdgs = top ? mTopHdgsRect : mBotHdgsRect;
    // The band takes its horizontal extent from the column section and its vertical extent from
    // the headings or footers.
    Rect band = mColSectRect[s];
    band.top = hdgs.top;
    band.bottom = hdgs.bottom;
    if (EmptyR(band) || !dc.rectangleIntersectsCurrentDrawingArea(R(band))) return;
    Saver state(dc);
    dc.clipToRectangle(R(band));
    dc.resetBrushState();
    const Long afterSched = mSRpt->SRpt_First_ColNum_After_Sched();
    // No step in the loop header: a report column moves on by one, while the schedule is drawn
    // once and its columns are skipped together.
    for (Long c = sect.firstCol; c <= sect.lastCol;) {
        Long index = 0;
        const Int type = mSRpt->SRpt_ColType(c, &index);
        if (type == 2) {
            if (top)
                SRE_Draw_Top_Sched_Hdgs(dc, s);
            else
                SRE_Draw_Bot_Sched_Hdgs(dc, s);
            // With the schedule starting at column 3 and the next column after it at 8, c goes to
            // 8. If nothing follows, c goes past lastCol; without that test the loop could stay
            // where it is.
            c = afterSched > c ? afterSched : sect.lastCol + 1;
            continue;
        }
        if (type == 1) {
            if (top)
                drawReportColumnTopHeader(dc, c, false);
            else
                drawReportColumnBottomFooter(dc, c);
        }
        ++c;
    }
}

// Looks up the section and cell rectangle from the column number itself, so it depends on nothing
// from the heading loop and can redraw one heading, highlighted or plain. A column scrolled out of
// its section gives an empty cell and draws nothing.
void cSRE::drawReportColumnTopHeader(DrawingContext& dc, Long column, bool highlighted) const {
    Long r = 0;
    if (mSRpt->SRpt_ColType(column, &r) != 1) return;
    const Int s = SRE_ColSectNum_From_ColNum(column);
    const Rect cell =
        const_cast<cSRE*>(this)->SRE_Cell_Rect(1, s, 0, column, 0, NullRect, false, false, false);
    if (EmptyR(cell)) return;
    Saver state(dc);
    dc.clipToRectangle(R(cell));
    ZOV::drawColumnHeaderBackground(dc, R(cell), highlighted);
    cStr name;
    mSRpt->SRpt_ColDis_Col_Name(r, &name);
    const rTInfo attrs = mSRpt->SRpt_ColDis_Hdg_TInfo(r);
    rCellEInfo info = mSRpt->SRpt_EInfo(dc, attrs, mSRpt->SRpt_ColDis_Fld(r));
    // A heading wider than its column wraps at its spaces (a word wider than the column is split),
    // whatever its field's cells do.
    info.lineBreaks = 2;
    cTE::TE_Draw_TE_Text(dc, attrs, info, cell, cell, false, &name);
}

// The counterpart for footers, with position code 13 where the heading passes 1. The background is
// drawn even when the report has no column summary.
void cSRE::drawReportColumnBottomFooter(DrawingContext& dc, Long column) const {
    Long r = 0;
    if (mSRpt->SRpt_ColType(column, &r) != 1) return;
    const Int s = SRE_ColSectNum_From_ColNum(column);
    const Rect cell =
        const_cast<cSRE*>(this)->SRE_Cell_Rect(13, s, 0, column, 0, NullRect, false, false, false);
    if (EmptyR(cell)) return;
    Saver state(dc);
    dc.clipToRectangle(R(cell));
    ZOV::drawColumnFooterBackground(dc, R(cell), false);
    if (cColumnSummary* sum = mSRpt->SRpt_ColSum()) {
        const UInt id = mSRpt->SRpt_ColDisTbl_ColID(r);
        Rect inner = cell;
        // Cells of the middle section give up a pixel on each side before the summary is drawn in
        // them.
        if (s == 1) {
            inner.left = Int(inner.left + 1);
            inner.right = Int(inner.right - 1);
        }
        sum->ColSum_Draw_Contents(dc, inner, mColSectRect[s], id, sum->ColSum_Get_TInfo(id));
    }
}

namespace {

// What the scale-line callbacks need of the editor drawing them.
struct ScaleDraw {
    // The scale loops pass their callbacks a bare char pointer, so what these need travels in this
    // struct. It lives on the stack of the method that starts the loop, so a callback must not
    // keep the pointer.
    const cSRE* sre;
    DrawingContext* dc;
    Int section;
    Rect band;
    Int lineCount;
};

}  // namespace

namespace {

// A null line counts as having no gridlines, so the result of Scale_LinePtr can be passed in
// without a test.
bool LineHasGridlines(const rScaleLine* l) { return l && l->mSeparator; }
bool LineExtendsGridlines(const rScaleLine* l) { return l && l->mLineFlag; }

// The separator above a top scale line (between it and the next one up).
void Hk_Draw_Top_Scale_hGridline(cScale* scale, Int line, Rect band, Rect, Long, char* data) {
    auto* a = reinterpret_cast<ScaleDraw*>(data);
    // The last line has no neighbour above it, so there is nothing to separate.
    if (!scale || line >= scale->Scale_NumLines()) return;
    DrawingContext& dc = *a->dc;
    const bool screen = dc.hasScreenDestination();
    const Int y = band.top;
    // On screen, a line at the very top would double the edge of the view; SRE_Draw_Frame moves
    // its own top line away for the same position.
    if (y == 0 && screen) return;
    // The separator belongs to both neighbours, so gridlines on either one are enough.
    const bool gridlines =
        LineHasGridlines(scale->Scale_LinePtr(line)) || LineHasGridlines(scale->Scale_LinePtr(line + 1));
    Saver state(dc);
    // Without gridlines the screen still gets a thin line in a header colour, while other
    // destinations get none.
    if (!gridlines) {
        if (!screen) return;
        dc.setLegacyColor(kGridHeaderUnhilitedCellColor, 1.0f);
        dc.setLineWidth(1.0f);
    } else {
        a->sre->setDrawingContextForGridlineDrawing(dc, (*a->sre->SRE_SRpt()).SRpt_GridlineInfo());
    }
    // Drawn across the whole band from ScaleDraw; the callback's own rectangle supplies just the
    // height at which it lies.
    Line(dc, a->band.left, y, a->band.right - 1, y);
}

// The separator below a bottom scale line.
void Hk_Draw_Bot_hScaleLine(cScale* scale, Int line, Rect band, Rect, Long, char* data) {
    auto* a = reinterpret_cast<ScaleDraw*>(data);
    if (!scale || line >= scale->Scale_NumLines()) return;
    // Unlike the top scale, there is no plain substitute line here: without gridlines on this line
    // or the next, nothing is drawn.
    if (!LineHasGridlines(scale->Scale_LinePtr(line)) && !LineHasGridlines(scale->Scale_LinePtr(line + 1)))
        return;
    DrawingContext& dc = *a->dc;
    Saver state(dc);
    a->sre->setDrawingContextForGridlineDrawing(dc, (*a->sre->SRE_SRpt()).SRpt_GridlineInfo());
    const Int y = Int(band.bottom - 1);
    Line(dc, a->band.left, y, a->band.right - 1, y);
}

// A cell boundary of a scale line: inside its own line when the line has gridlines, and down
// through the finer lines nearer the grid when it extends them.
struct CellDraw {
    // Adds to ScaleDraw which scale is being walked, because the rectangles of finer lines come
    // from different report calls for the top and the bottom scale.
    ScaleDraw* a;
    bool top;
};

// The data pointer must be a CellDraw here, not the ScaleDraw that the horizontal callbacks take;
// the casts would not notice a mix-up.
void Hk_Draw_Scale_vGridlines(cScale* scale, Int line, Rect cell, Rect, char* data) {
    auto* c = reinterpret_cast<CellDraw*>(data);
    ScaleDraw* a = c->a;
    const rScaleLine* l = scale ? scale->Scale_LinePtr(line) : nullptr;
    if (!l || l->mHeight < 1) return;
    const Int x = Int(cell.right - 1);
    // The boundary at the schedule's right edge is left to the column gridlines and the end
    // gridlines.
    if (x >= a->sre->SRE_SchedRect(a->section).right) return;
    DrawingContext& dc = *a->dc;
    cSRpt& report = *a->sre->SRE_SRpt();
    if (LineHasGridlines(l)) {
        Saver state(dc);
        a->sre->setDrawingContextForGridlineDrawing(dc, l->mGridline);
        Line(dc, x, cell.top, x, cell.bottom - 1);
    }
    // A line whose gridline style is NilI or 3 has nothing to extend, even if its extend flag is
    // on.
    const bool set = l->mGridline.style != NilI && l->mGridline.style != 3;
    if (!LineExtendsGridlines(l) || !set) return;
    for (Int finer = 1; finer < line; ++finer) {
        const rScaleLine* f = scale->Scale_LinePtr(finer);
        // Lines without height, lines of weeks and lines without separators of their own are
        // passed over, so a longer boundary does not cut through them.
        if (!f || f->mHeight < 1 || f->mKind == kScaleKindWeeks || !LineHasGridlines(f)) continue;
        // A boundary goes down only into a line of a smaller kind: kind 5 crosses kind 3, but
        // equal kinds do not cross. Fiscal quarters over years are the stated exception.
        if (l->mKind <= f->mKind || (l->mKind == kScaleKindFiscalQuarters && f->mKind == kScaleKindYears))
            continue;
        const Rect fb = c->top ? report.SRpt_TopScale_Line_Rect(a->band, 0, finer)
                               : report.SRpt_BotScale_Line_Rect(a->band, 0, finer);
        Saver state(dc);
        // The style of the coarser line is used here too, so its boundary looks like one line from
        // its own cells down to the grid.
        a->sre->setDrawingContextForGridlineDrawing(dc, l->mGridline);
        Line(dc, x, fb.top, x, fb.bottom - 1);
    }
}

}  // namespace

// The order matters: background, labels, then gridlines over both. The two structs outlive the
// loops because both loops finish before this method returns.
void cSRE::SRE_Draw_Top_Sched_Hdgs(DrawingContext& dc, Int s) const {
    Rect band = mSchedRect[s];
    band.top = mTopHdgsRect.top;
    band.bottom = mTopHdgsRect.bottom;
    if (EmptyR(band) || !dc.rectangleIntersectsCurrentDrawingArea(R(band))) return;
    Saver state(dc);
    dc.clipToRectangle(R(band));
    ZOV::drawColumnHeaderBackground(dc, R(band), false);
    cSRpt& r = *mSRpt;
    r.SRpt_Draw_TopScale(dc, band, mSchedFirstCol[s], mSchedOffset[s], mvView.topHdgs.offset,
                         const_cast<cSRE*>(this));
    // With either column gridline flag on, SRE_Draw_Sect_Column_Gridlines draws the lines at the
    // schedule's edges, and those start at the top of the headings. Only with both off does the
    // scale have to close its own ends.
    if (!r.SRpt_GridlineFlag(0) && !r.SRpt_GridlineFlag(1)) SRE_Draw_Scale_End_Gridline(dc, band);
    ScaleDraw a{this, &dc, s, band, 0};
    CellDraw c{&a, true};
    r.SRpt_Loop_TopScale_Columns(Hk_Draw_Scale_vGridlines, band, mSchedFirstCol[s], mSchedOffset[s],
                                 mvView.topHdgs.offset, reinterpret_cast<char*>(&c));
    r.SRpt_Loop_TopScale_Lines(Hk_Draw_Top_Scale_hGridline, band, mSchedFirstCol[s], mSchedOffset[s],
                               mvView.topHdgs.offset, reinterpret_cast<char*>(&a));
}

// Mirrors the top scale with the footer band and the bottom scale's loops, and passes false so
// that finer lines are looked up in the bottom scale. It draws no end gridlines.
void cSRE::SRE_Draw_Bot_Sched_Hdgs(DrawingContext& dc, Int s) const {
    Rect band = mSchedRect[s];
    band.top = mBotHdgsRect.top;
    band.bottom = mBotHdgsRect.bottom;
    if (EmptyR(band) || !dc.rectangleIntersectsCurrentDrawingArea(R(band))) return;
    Saver state(dc);
    dc.clipToRectangle(R(band));
    ZOV::drawColumnFooterBackground(dc, R(band), false);
    cSRpt& r = *mSRpt;
    r.SRpt_Draw_BotScale(dc, band, mSchedFirstCol[s], mSchedOffset[s], mvView.botHdgs.offset,
                         const_cast<cSRE*>(this));
    ScaleDraw a{this, &dc, s, band, 0};
    CellDraw c{&a, false};
    r.SRpt_Loop_BotScale_Columns(Hk_Draw_Scale_vGridlines, band, mSchedFirstCol[s], mSchedOffset[s],
                                 mvView.botHdgs.offset, reinterpret_cast<char*>(&c));
    r.SRpt_Loop_BotScale_Lines(Hk_Draw_Bot_hScaleLine, band, mSchedFirstCol[s], mSchedOffset[s],
                               mvView.botHdgs.offset, reinterpret_cast<char*>(&a));
}

void cSRE::SRE_Draw_Scale_End_Gridline(DrawingContext& dc, const Rect& r) const {
    cScale* scale = mSRpt->SRpt_Cur_Top_Scale();
    if (!scale) return;
    bool any = false;
    // One scale line with separators is enough to call for end lines; a scale without them stays
    // open at both sides.
    for (Long i = 1; i <= scale->Scale_NumLines() && !any; ++i)
        any = LineHasGridlines(scale->Scale_LinePtr(i));
    if (!any) return;
    Saver state(dc);
    setDrawingContextForGridlineDrawing(dc, mSRpt->SRpt_GridlineInfo());
    Line(dc, r.left, mTopHdgsRect.top, r.left, mTopHdgsRect.bottom - 1);
    Line(dc, r.right - 1, mTopHdgsRect.top, r.right - 1, mTopHdgsRect.bottom - 1);
}

void cSRE::setDrawingContextForGridlineDrawing(DrawingContext& dc, const rGridlineInfo& info) const {
    SREDraw::ApplyGridline(dc, info);
}

// ---- Gridlines and row lines ----

void cSRE::SRE_Draw_aCol_Gridline(DrawingContext& dc, Int x, bool through) const {
    const Int top = mvView.topHdgs.shown ? mTopHdgsRect.top : mContRect.top;
    const Int bottom = mvView.botHdgs.shown && through ? Int(mBotHdgsRect.bottom - 1)
                                                       : Int(mContRect.bottom - 1 - mGridLineWth);
    Line(dc, x, top, x, bottom);
}

void cSRE::SRE_Draw_Sect_Column_Gridlines(DrawingContext& dc, Int s) const {
    const rColSect& sect = mhView.sect[s];
    if (!sect.shown || EmptyR(mColSectRect[s]) ||
        !dc.rectangleIntersectsCurrentDrawingArea(R(mColSectRect[s])))
        return;
    cSRpt& r = *mSRpt;
    const bool reportLines = r.SRpt_GridlineFlag(0), schedLines = r.SRpt_GridlineFlag(1);
    Saver state(dc);
    dc.resetBrushState();
    // Keeps the gridlines off the left and right lines of the frame.
    Rect clip = mInnerRect;
    clip.left = Int(clip.left + mGridLineWth);
    clip.right = Int(clip.right - mGridLineWth);
    dc.clipToRectangle(R(clip));
    setDrawingContextForGridlineDrawing(dc, r.SRpt_GridlineInfo());
    const Long limit = Long(mColSectRect[s].right) - 1;
    // x starts at the section's left less the scrolled part and then holds the right edge of the
    // column just passed. With left 50, offset 10 and widths 80 and 60, the lines fall at 120 and
    // 180. It is capped at limit so that a cut-off last column still gets its line at the
    // section's edge.
    Long x = std::min<Long>(Long(mColSectRect[s].left) - sect.offset, limit);
    const Long afterSched = r.SRpt_First_ColNum_After_Sched();
    for (Long c = sect.firstCol; c <= sect.lastCol && x < limit;) {
        Long index = 0;
        const Int type = r.SRpt_ColType(c, &index);
        if (type == 2) {
            // With report gridlines on, the right line of the report column before the schedule
            // already falls here, so the left edge is drawn just for schedule gridlines alone.
            if (schedLines && !reportLines) SRE_Draw_aCol_Gridline(dc, mSchedRect[s].left, true);
            if (schedLines) SRE_Draw_Sect_Sched_Column_Gridlines(dc, s);
            // The schedule's right edge comes from the layout, not from a sum of widths, and the
            // following report columns continue from it.
            x = Long(mSchedRect[s].right) - 1;
            if (reportLines || schedLines) SRE_Draw_aCol_Gridline(dc, Int(std::min(x, limit)), true);
            if (x >= limit) break;
            c = afterSched > c ? afterSched : sect.lastCol + 1;
            continue;
        }
        x += r.SRpt_Rpt_ColWth(index);
        if (reportLines) SRE_Draw_aCol_Gridline(dc, Int(std::min(x, limit)), true);
        ++c;
    }
}

void cSRE::SRE_Draw_Sect_Sched_Column_Gridlines(DrawingContext& dc, Int s) const {
    const cVLT* table = mvGridlineTbl[s];
    if (!table || table->mNumLines < 1) return;
    Saver state(dc);
    dc.clipToRectangle(R(Inset(mSchedRect[1], 1)));
    // Both start at -1, so the first entry sets a style. After that the context is changed only
    // when the scale or scale line differs from the previous entry, which pays off when entries of
    // one scale line stand together in the table.
    Int scale = -1, line = -1;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rSREGridlineEntry e;
        table->Get_LData(i, &e);
        if (e.scale != scale || e.scaleLine != line) {
            scale = e.scale;
            line = e.scaleLine;
            cScale* sc = scale == 2 ? mSRpt->SRpt_Cur_Bot_Scale() : mSRpt->SRpt_Cur_Top_Scale();
            const rScaleLine* l = sc ? sc->Scale_LinePtr(line) : nullptr;
            // If the scale or its line cannot be found, the report's general gridline style is
            // used.
            setDrawingContextForGridlineDrawing(dc, l ? l->mGridline : mSRpt->SRpt_GridlineInfo());
        }
        Line(dc, e.x, mContRect.top, e.x, mContRect.bottom - 1);
    }
}

void cSRE::SRE_Draw_Lines(DrawingContext& dc, const rLineSect& lines, const Rect& area) const {
    if (!lines.shown || EmptyR(area) || !dc.rectangleIntersectsCurrentDrawingArea(R(area))) return;
    cSRpt& r = *mSRpt;
    Saver state(dc);
    dc.resetBrushState();
    Rect clip = area;
    // The first and last pixel rows of the area belong to the frame, so row lines are clipped away
    // from them.
    clip.top = Int(clip.top + mGridLineWth);
    clip.bottom = Int(clip.bottom - mGridLineWth);
    dc.clipToRectangle(R(clip));
    setDrawingContextForGridlineDrawing(dc, r.SRpt_GridlineInfo());
    const bool reportRows = r.SRpt_GridlineFlag(2), schedRows = r.SRpt_GridlineFlag(3);
    const Rect& sched = mSchedRect[1];
    Int x1[3], x2[3];
    bool on[3];
    if (!EmptyR(sched)) {
        // Splits a row line into the stretch before the schedule, the schedule and the stretch
        // after it, because report rows and schedule rows have separate flags. An outer stretch
        // without width is switched off. Without a schedule, the first stretch covers the whole
        // area.
        x1[0] = area.left, x2[0] = sched.left, on[0] = reportRows && sched.left > area.left;
        x1[1] = sched.left, x2[1] = Int(sched.right - 1), on[1] = schedRows;
        x1[2] = Int(sched.right - 1), x2[2] = Int(area.right - 1),
        on[2] = reportRows && sched.right - 1 < area.right - 1;
    } else {
        x1[0] = area.left, x2[0] = Int(area.right - 1), on[0] = reportRows;
        on[1] = on[2] = false;
        x1[1] = x2[1] = x1[2] = x2[2] = 0;
    }
    Long y = Long(area.top) - lines.offset;
    const Long stop = Long(area.bottom) - 1;
    for (Long line = lines.firstLine; line <= lines.lastDrawn; ++line) {
        // The height is added before drawing, so the line falls at the bottom of its row: with the
        // area at 100, offset 5 and heights 20 and 30, lines appear at 115 and 145.
        y += r.SRpt_LineHth(line);
        if (y >= stop) break;
        for (Int part = 0; part < 3; ++part)
            SRE_Draw_Row_Line(dc, line, x1[part], Int(y), x2[part], Int(y), Int(part + 1), on[part]);
    }
}

void cSRE::SRE_Draw_Row_Line(DrawingContext& dc, Long, Int x1, Int y1, Int x2, Int y2, Int, bool draw) const {
    if (draw) Line(dc, x1, y1, x2, y2);
}

// ---- Backgrounds, shading and the alignment grid ----

void cSRE::SRE_Draw_Row_BackGrounds(DrawingContext& dc) const {
    // Clears mWhiteRows on the way out, including the early return below. The record describes
    // this drawing up to the backgrounds; once more is painted, relying on it would leave fills
    // out.
    struct Forget {
        Rect& white;
        ~Forget() { white = Rect{0, 0, 0, 0}; }
    } forget{mWhiteRows};
    if (!mvView.lines.shown) return;
    cSRpt& r = *mSRpt;
    Saver state(dc);
    dc.clipToRectangle(R(Inset(mContRect, 1)));
    // Repeats the test of SRE_Draw, so a record cannot be used with a destination where it does
    // not hold.
    if (!dc.fillsWholePixelsOpaquely()) mWhiteRows = Rect{0, 0, 0, 0};
    Long y = Long(mContRect.top) - mvView.lines.offset;
    for (Long line = mvView.lines.firstLine; line <= mvView.lines.lastDrawn && y < mContRect.bottom; ++line) {
        const Int h = r.SRpt_LineHth(line);
        // Each row reaches one pixel into the next, where the row line lies: a row at 100 with
        // height 20 covers 100 to 121. The sums are made in Long and clamped, because a tall row
        // may end far outside the view.
        const Rect row{Int(std::clamp<Long>(y, -32767, 32767)), mContRect.left,
                       Int(std::clamp<Long>(y + h + 1, -32767, 32767)), mContRect.right};
        SRE_Draw_Row_BackGround(dc, line, row);
        y += h;
    }
}

// Returns the part of r that must still be painted white. An empty result means no fill is needed;
// r itself means nothing useful is known about it.
Rect cSRE::SRE_Row_White_Fill_Needed(const Rect& r) const {
    // The fill is clipped to the rows: outside them it changes nothing.
    const Rect a = Sect(r, Inset(mContRect, 1));
    if (EmptyR(a)) return Rect{0, 0, 0, 0};
    const Rect& w = mWhiteRows;
    // White can be relied on only if the rectangle lies within the white part at the left, right
    // and bottom; otherwise the full fill is asked for.
    if (EmptyR(w) || a.left < w.left || a.right > w.right || a.bottom > w.bottom) return r;
    // What lies above the white part was painted, or was never known to be white.
    if (a.top >= w.top) return Rect{0, 0, 0, 0};
    // Only the strip above the white part is filled: with white from 100 down to 400, a row from
    // 80 to 150 needs 80 to 100.
    return Rect{a.top, a.left, std::min(a.bottom, w.top), a.right};
}

// Must be told of whatever is painted over the rows while the record is in use, or
// SRE_Row_White_Fill_Needed would skip a fill that is needed. A null rectangle means the extent is
// unknown and drops the whole record.
void cSRE::SRE_Row_Painted(const Rect* r) const {
    if (EmptyR(mWhiteRows)) return;
    if (!r) {
        mWhiteRows = Rect{0, 0, 0, 0};
        return;
    }
    const Rect a = Sect(*r, Inset(mContRect, 1));
    if (EmptyR(a) || EmptyR(Sect(a, mWhiteRows))) return;
    // Everything above the bottom of what was painted counts as painted.
    mWhiteRows.top = std::max(mWhiteRows.top, a.bottom);
    if (EmptyR(mWhiteRows)) mWhiteRows = Rect{0, 0, 0, 0};
}

// Fills the nonworking stretches from the table over the full height of the contents. Pattern 0
// stands for no shading, and the work ends before the context is touched.
void cSRE::SRE_Draw_GrayNonWrk(DrawingContext& dc) const {
    if (!mGrayNonWrkTbl || mGrayNonWrkTbl->mNumLines < 1 || mSRpt->SRpt_NonWrkPattern() == 0 ||
        EmptyR(mSchedRect[1]))
        return;
    Saver state(dc);
    dc.clipToRectangle(R(Inset(mSchedRect[1], 1)));
    dc.resetBrushState();
    dc.setLegacyColor(mSRpt->SRpt_NonWrkColor(), 1.0f);
    dc.setFillLegacyPattern(mSRpt->SRpt_NonWrkPattern());
    for (Long i = 1; i <= mGrayNonWrkTbl->mNumLines; ++i) {
        rSRENonWrkEntry e;
        mGrayNonWrkTbl->Get_LData(i, &e);
        // Each stretch is drawn a pixel smaller on all sides, so an entry from 30 to 50 fills 31
        // to 49 and leaves the pixels at its ends free.
        dc.fillRectangle(R(Inset(Rect{mContRect.top, e.left, mContRect.bottom, e.right}, 1)));
    }
}

// The alignment grid is an editing aid: it needs a screen destination, visible lines and a kind
// other than 1.
void cSRE::SRE_Draw_Align_Grids(DrawingContext& dc) const {
    cSRpt& r = *mSRpt;
    if (!mvView.lines.shown || !r.SRpt_ShowAlignGrid() || !dc.hasScreenDestination()) return;
    const Int kind = SREDraw::AlignGridKind(r.SRpt_AlignGridKind());
    if (kind == 1 || EmptyR(mSchedRect[1])) return;
    const Rect area = Sect(mContRect, mSchedRect[1]);
    if (EmptyR(area)) return;
    Saver state(dc);
    dc.resetBrushState();
    dc.clipToRectangle(R(Inset(area, 1)));
    // The context keeps the colour it is given until its state is restored: never a temporary.
    static const ZOV::cColor kAlignGridColor(1.0f, 0.0f, 0.0f, 0.25f);
    dc.setColor(kAlignGridColor);
    dc.setFillLegacyPattern(901);
    // Fixed spacing is the same for all lines, so it is worked out once before the loop; the
    // text-based spacing of kind 3 depends on the line and is asked for inside it.
    const Int fixed = kind == 4 ? SREDraw::AlignGridStep(r.SRpt_AlignGridSpacing(),
                                                         "SRE - alignment grid spacing below 1 taken as 1")
                                : 1;
    Long y = Long(mContRect.top) - mvView.lines.offset;
    for (Long line = mvView.lines.firstLine; line <= mvView.lines.lastDrawn && y < mContRect.bottom; ++line) {
        const Int h = r.SRpt_LineHth(line);
        Long first = 0, step = 1;
        if (kind == 2) {
            // Gives one line at half height: a height of 20 yields a step of 10, and the next
            // position, 20, is no longer inside the row. The 1 for a row without height keeps the
            // step positive.
            step = h > 0 ? (h + 1) / 2 : 1;
            first = step;
        } else if (kind == 3) {
            Int top = 0, spacing = 0;
            r.SRpt_Center_Line_Text(dc, line, r.SRpt_AlignGridTextField(), &top, &spacing);
            step = SREDraw::AlignGridStep(spacing, "SRE - text centre-line spacing below 1 taken as 1");
            first = top;
        } else {
            // The first line lies one full step below the row's top, so the row line itself is not
            // drawn over.
            step = fixed;
            first = fixed;
        }
        // The loop ends only because the step is at least 1 for each kind; a new kind must keep to
        // that.
        for (Long gy = y + first; gy < y + h; gy += step)
            Line(dc, mSchedRect[1].left, gy, mSchedRect[1].right - 1, gy);
        y += h;
    }
}

// ---- Borders, date lines ----

void cSRE::SRE_Draw_Borders(DrawingContext& dc) const {
    if (mBorderLineWidth == 0) return;
    // Static for the same reason as the alignment grid's colour: the context goes on using it
    // after setColor returns.
    static const ZOV::cColor kPrintedBorderColor(0.2f, 0.2f, 0.2f, 1.0f);
    Saver state(dc);
    dc.resetBrushState();
    dc.setLineWidth(float(mBorderLineWidth) / 100.0f);
    if (dc.hasScreenDestination())
        dc.setLegacyColor(kGridHeaderBorderLineColor, 1.0f);
    else
        dc.setColor(kPrintedBorderColor);
    const float half = float(mBorderLineWidth) / 200.0f;
    const Rect& f = mFrameRect;
    // A stroke is centred on its path, so horizontal borders run half a line width further at both
    // ends to fill the corners.
    const auto h = [&](float y) { dc.strokeLine(Point2D(f.left - half, y), Point2D(f.right + half, y)); };
    if (mvView.topBord.shown) h(float(f.top - mvView.topBord.offset));
    if (mvView.botBord.shown)
        h(float(mBorderPixels[2] + f.bottom - mvView.botBord.width - mvView.botBord.offset));
    if (mhView.leftBord.shown) {
        const float x = float(f.left - mhView.leftBord.offset);
        dc.strokeLine(Point2D(x, f.top - half), Point2D(x, f.bottom + half));
    }
    if (mhView.rightBord.shown) {
        const float x = float(mBorderPixels[3] + f.right - mhView.rightBord.width - mhView.rightBord.offset);
        dc.strokeLine(Point2D(x, f.top), Point2D(x, f.bottom - 1));
    }
}

void cSRE::SRE_Draw_DateLines(DrawingContext& dc) const {
    if (!mSRpt->SRpt_ShowDateLines() || EmptyR(mSchedRect[1])) return;
    Saver state(dc);
    dc.clipToRectangle(R(Inset(mSchedRect[1], 1)));
    // Drawn from the last index to the first, so where date lines overlap, the lower index ends up
    // on top.
    for (Int i = kNumDateLines - 1; i >= 0; --i) SRE_Draw_DateLine(dc, i);
}

void cSRE::SRE_Draw_DateLine(DrawingContext& dc, Int i) const {
    const rDateLine& l = mSRpt->SRpt_DateLine(i);
    if (!l.shown) return;
    // Two date lines at the same moment would cover each other, so index 2 gives way to index 1.
    if (i == 2 && l.moment == mSRpt->SRpt_DateLine(1).moment) return;
    const Rect r = SRE_DateLine_Rect(i);
    if (EmptyR(r)) return;
    Saver state(dc);
    dc.resetBrushState();
    dc.setLegacyColor(l.color, 1.0f);
    dc.setFillLegacyPattern(l.pattern);
    dc.fillRectangle(R(r));
}

// ---- Cells ----

void cSRE::SRE_Draw_Contents(DrawingContext& dc) const {
    // Metrics hold for one drawing: attributes, fields or the context may be different the next
    // time.
    mCellMetrics.clear();
    if (!mvView.lines.shown) return;
    cSRpt& r = *mSRpt;
    Saver state(dc);
    dc.clipToRectangle(R(mContRect));
    const Long afterSched = r.SRpt_First_ColNum_After_Sched();
    const Long firstDrawn = mvView.lines.firstLine, lastDrawn = mvView.lines.lastDrawn;
    // The timeline may need more lines than are visible, so the loop can run beyond the drawn
    // range. Report cells are held to that range by their own test below.
    for (Long line = firstTimelineLineToDraw(); line <= lastTimelineLineToDraw(); ++line) {
        Long top = 0, bottom = 0;
        SRE_Line_32_TBRect(line, &top, &bottom);
        // The top and bottom are taken as Long and clamped, so a line partly far outside the view
        // still gives a usable rectangle.
        const Int t = Int(std::clamp<Long>(top, -32767, 32767)),
                  b = Int(std::clamp<Long>(bottom, -32767, 32767));
        for (Int s = 0; s < 3; ++s) {
            const rColSect& sect = mhView.sect[s];
            if (!sect.shown) continue;
            Long x = Long(mColSectRect[s].left) - sect.offset;
            for (Long c = sect.firstCol; c <= sect.lastCol;) {
                Long index = 0;
                const Int type = r.SRpt_ColType(c, &index);
                if (type == 2) {
                    const Rect& sr = mSchedRect[s];
                    // Starts after the gridline at the schedule's left edge so that contents do
                    // not cover it.
                    const Rect cell{t, Int(sr.left + mGridLineWth), b, sr.right};
                    Rect clip = cell;
                    clip.top = std::max(clip.top, mContRect.top);
                    clip.bottom = std::min(clip.bottom, mContRect.bottom);
                    if (!EmptyR(clip)) {
                        Saver column(dc);
                        dc.clipToRectangle(R(clip));
                        // Receives the whole cell, not the clipped one: placement follows the full
                        // line height, while the clip hides what lies outside the contents.
                        SRE_Draw_Schedule_Line_Contents(dc, s, line, cell);
                    }
                    x = Long(sr.right) - 1;
                    c = afterSched > c ? afterSched : sect.lastCol + 1;
                    continue;
                }
                // A column that is neither schedule nor type 1 takes no space and draws nothing.
                const Int w = type == 1 ? r.SRpt_Rpt_ColWth(index) : Int(0);
                if (type == 1 && line >= firstDrawn && line <= lastDrawn) {
                    // With x 100, width 80 and a gridline width of 1, the cell runs from 101 to
                    // 181, just right of the preceding gridline.
                    const Rect cell{t, Int(std::clamp<Long>(x + mGridLineWth, -32767, 32767)), b,
                                    Int(std::clamp<Long>(x + w + 1, -32767, 32767))};
                    Rect clip = mColSectRect[s];
                    clip.top = std::max(clip.top, mContRect.top);
                    clip.bottom = std::min(clip.bottom, mContRect.bottom);
                    // Cells outside the section or the area being redrawn are dropped here, before
                    // any value is read or text laid out.
                    if (!EmptyR(Sect(cell, clip)) && dc.rectangleIntersectsCurrentDrawingArea(R(cell))) {
                        Saver column(dc);
                        dc.clipToRectangle(R(cell));
                        SRE_Draw_Cell(dc, s, c, index, line, cell, clip);
                    }
                }
                x += w;
                ++c;
            }
        }
    }
}

// The metrics of a cell's attributes, measured once a drawing for each set of attributes and
// field: the cells of a column mostly share them, and each measure lays text out.
rCellEInfo cSRE::SRE_Cell_EInfo(DrawingContext& dc, const rTInfo& attrs, cFld* field) const {
    // A plain search is enough for so short a list. The field is compared by address, which holds
    // because the list is emptied at the start of each SRE_Draw_Contents.
    for (const CellMetrics& m : mCellMetrics)
        if (m.field == field && m.attrs == attrs) return m.info;
    const rCellEInfo info = mSRpt->SRpt_EInfo(dc, attrs, field);
    // At 32 entries the oldest one makes room; a set of attributes that returns later is simply
    // measured again.
    if (mCellMetrics.size() >= 32) mCellMetrics.erase(mCellMetrics.begin());
    mCellMetrics.push_back(CellMetrics{attrs, field, info});
    return info;
}

void cSRE::SRE_Draw_Cell(DrawingContext& dc, Int, Long column, Long ownColumn, Long line, Rect cell,
                         Rect clip) const {
    cSRpt& r = *mSRpt;
    const UInt rec = SRE_RecDisTbl_RecID(line);
    // Lines without a record behind them have no cell contents.
    if (rec == NilUI || rec == 0) return;
    cDB* db = r.Rpt_DB();
    if (!db) return;
    UInt file = 0, fld = 0;
    r.SRpt_ColDis_FileID_FldID(ownColumn, &file, &fld);
    cFld* field = db->DB_Fld(file, fld);
    if (!field) return;
    const rColTL* col = r.SRpt_ColDisTbl_ColPtr(ownColumn);
    const rFldDisp* format = col ? &col->mFldDisp : nullptr;
    const UInt own = r.Rpt_FileID();
    // An empty cell of the layout's own file draws nothing: its metrics are not measured.
    cStr value;
    // A field that draws itself works from its stored value, so the test for empty text does not
    // apply to it.
    const bool selfDraw = field->Fld_SelfDraw();
    if (file == own && !selfDraw) {
        db->DB_Cpy_ValueStr(own, file, fld, rec, format, &value);
        if (value.Str_Empty()) return;
    }
    Saver state(dc);
    // From here on drawing is limited to the visible part of the cell, while the cell rectangle
    // keeps its full size for placing the text.
    dc.clipToRectangle(R(Sect(cell, clip)));
    const rTInfo attrs = r.SRpt_Column_TInfo(ownColumn, rec, line);
    const rCellEInfo info = SRE_Cell_EInfo(dc, attrs, field);
    if (file != own) {
        // A field of another file shows the records linked to this line, stacked from the top of
        // the cell.
        cVLT links(2);
        r.SRpt_Build_DisCol_RevLinkTbl(line, ownColumn, &links);
        Rect band = cell;
        // A band is two pixels taller than a line, and the next one starts two pixels above its
        // bottom, so the pitch equals lineHeight: with 12 and a top of 100, the bands are 100 to
        // 114 and 112 to 126.
        const Int textLine = Int(info.lineHeight + 2);
        for (Long i = 1; i <= links.mNumLines; ++i) {
            UInt linked = 0;
            links.Get_LData(i, &linked);
            // Only whole lines: a record whose line would be cut by the cell's bottom is left out.
            if (i > 1 && Long(band.top) + info.lineHeight > cell.bottom) break;
            // With lineBreaks 1 the band keeps the full cell for the first record; the next band
            // then starts two pixels above the bottom and the whole-line test ends the loop.
            if (info.lineBreaks != 1) band.bottom = Int(band.top + textLine);
            if (selfDraw) {
                rValue stored;
                db->DB_Get_Value(own, file, fld, linked, false, stored);
                field->Fld_Draw(stored, dc, band, clip, attrs);
            } else {
                cStr text;
                db->DB_Cpy_ValueStr(file, file, fld, linked, format, &text);
                // Unwrapped text is placed by inset and baseline; wrapped text needs the text
                // editor's line breaking.
                if (info.lineBreaks < 1)
                    cTE::TE_Draw_Text(dc, attrs, info.hInset, info.baseline, band, clip, &text);
                else
                    cTE::TE_Draw_TE_Text(dc, attrs, info, band, clip, false, &text);
            }
            band.top = Int(band.bottom - 2);
            if (band.top >= cell.bottom) break;
        }
        return;
    }
    if (selfDraw) {
        rValue stored;
        db->DB_Get_Value(own, file, fld, rec, false, stored);
        field->Fld_Draw(stored, dc, cell, clip, attrs);
        return;
    }
    // The indent is applied to a copy, so it moves the text without changing the cell.
    Rect text = cell;
    // The outline indent is asked by the combined column, as the editor and best fit ask it.
    const_cast<cSRE*>(this)->SRE_VDate_TE_Cell_Rect_For_Outline(line, column, &text);
    cTE::TE_Draw_TE_Text(dc, attrs, info, text, clip, false, &value);
}

// ---- Line numbers, frame, summaries ----

Int cSRE::SRE_Wth_LineNums() const {
    // The width is based on the largest number of lines the report may show, not on those in view,
    // so the column does not change while scrolling. With 80 lines, at least 5 blank ones and
    // blank filling on, it allows for 115. A negative minimum counts as 0.
    const rPrintPreviewPageOptions o = mSRpt->SRpt_Curr_PrintPreviewPageOptions();
    Long n = mSRpt->SRpt_RecDisTbl_NumLines() + std::max<Int>(0, o.mBlankLinesMin);
    if (o.mFillBlankLines) n += 30;
    return SREFit::LineNumsWidth(n);
}

void cSRE::Draw_LineNums_Frame(DrawingContext& dc, const cSRE* sre, const Rect& r) {
    Saver state(dc);
    // Bitmaps get the softer border colour of the headings; other destinations get black.
    dc.setLegacyColor(dc.hasBitmapDestination() ? kGridHeaderBorderLineColor : kPureBlackLineColor, 1.0f);
    dc.setLineWidth(1.0f);
    dc.strokeRectangle(R(r));
    // Continues the top and bottom lines of the contents across the number column, which lies
    // outside mContRect.
    if (sre->mvView.lines.shown) {
        Line(dc, r.left, sre->mContRect.top, r.right - 1, sre->mContRect.top);
        Line(dc, r.left, sre->mContRect.bottom - 1, r.right - 1, sre->mContRect.bottom - 1);
    }
}

// These attributes are fixed, whereas SREFit::LineNumsWidth is given only the line count. A change
// of font, size or style must therefore be checked against the width it returns.
rTInfo cSRE::SRE_LineNums_TInfo() {
    rTInfo attrs;
    attrs.font = 0;
    attrs.size = 10;
    attrs.style = 1;
    attrs.hAlign = 0;
    attrs.vAlign = 1;
    attrs.color = cZOVColor::black;
    return attrs;
}

void cSRE::SRE_Draw_LineNums(DrawingContext& dc) const {
    if (!mhView.lineNumbers) return;
    cSRpt& r = *mSRpt;
    Saver state(dc);
    dc.resetBrushState();
    dc.clipToRectangle(R(mViewRect));
    // The column stands left of the inner rectangle and overlaps it by one pixel, so its right
    // line coincides with the frame's left line: with left 60 and width 25 it covers 35 to 61.
    const Rect col{mInnerRect.top, Int(mInnerRect.left - SRE_Wth_LineNums()), mInnerRect.bottom,
                   Int(mInnerRect.left + 1)};
    // Drawn before the test for visible lines, so the column has its frame even when it holds no
    // numbers.
    Draw_LineNums_Frame(dc, this, col);
    if (!mvView.lines.shown) return;
    dc.setFontInfo(SRE_LineNums_TInfo());
    const rGridlineInfo grid = r.SRpt_GridlineInfo();
    Long y = Long(mContRect.top) - mvView.lines.offset;
    for (Long line = mvView.lines.firstLine; line <= mvView.lines.lastDrawn && y < mContRect.bottom; ++line) {
        const Int h = r.SRpt_LineHth(line);
        const Rect row{Int(std::clamp<Long>(y, -32767, 32767)), col.left,
                       Int(std::clamp<Long>(y + h + 1, -32767, 32767)), col.right};
        Rect cellClip = Sect(row, mContRect);
        // The intersection supplies just the vertical limits; the sides are put back because the
        // number column lies beside the contents, not in them.
        cellClip.left = row.left;
        cellClip.right = row.right;
        cellClip = Inset(cellClip, 1);
        if (!EmptyR(cellClip)) {
            Saver cellState(dc);
            dc.clipToRectangle(R(cellClip));
            cStr text;
            // The number shown comes from getRowID, which need not equal the display line used for
            // the loop.
            text.Str_Cpy(std::to_string(r.getRowID(line)).c_str());
            dc.setLegacyColor(cZOVColor::black, 1.0f);
            // Aligned in the whole row, not in the visible part, so the number of a partly
            // scrolled row stays level with the row's middle.
            dc.drawStringLineWithAlignment(text, R(row), ZOV::kAlignCenter, ZOV::kAlignMiddle);
        }
        // Row lines continue those of SRE_Draw_Lines at y + h. One that would meet the bottom line
        // of the contents is left out, as that line is already drawn.
        if (row.bottom - 1 < mContRect.bottom - 1) {
            Saver lineState(dc);
            setDrawingContextForGridlineDrawing(dc, grid);
            Line(dc, col.left + 1, row.bottom - 1, col.right, row.bottom - 1);
        }
        y += h;
    }
}

void cSRE::SRE_Draw_Frame(DrawingContext& dc) const {
    Saver state(dc);
    dc.clipToRectangle(R(mViewRect));
    dc.resetBrushState();
    dc.setLegacyColor(dc.hasBitmapDestination() ? kGridHeaderBorderLineColor : kPureBlackLineColor, 1.0f);
    dc.setLineWidth(1.0f);
    Rect f = mInnerRect;
    // A frame touching the top of the screen gets its top line at -1 instead of on the first pixel
    // row, so no line shows there.
    if (f.top == 0 && dc.hasScreenDestination()) f.top = -1;
    // A complete frame is stroked as one rectangle. If an edge is missing, the edges that are
    // present are drawn one by one, so the cut side stays open.
    if (mhView.leftEdge && mhView.rightEdge && mvView.topEdge && mvView.bottomEdge) {
        dc.strokeRectangle(R(f));
    } else {
        if (mvView.topEdge) Line(dc, f.left, f.top, f.right - 1, f.top);
        if (mvView.bottomEdge) Line(dc, f.left, f.bottom - 1, f.right - 1, f.bottom - 1);
        if (mhView.leftEdge) Line(dc, f.left, f.top, f.left, f.bottom - 1);
        if (mhView.rightEdge) Line(dc, f.right - 1, f.top, f.right - 1, f.bottom - 1);
    }
    // The line between headings and contents is drawn just for a complete band; a cut one has no
    // true edge to mark. The footers and the time period summary below follow the same rule, with
    // the line at their top.
    if (mvView.topHdgs.shown && mvView.topHdgs.complete)
        Line(dc, f.left, mTopHdgsRect.bottom - 1, f.right - 1, mTopHdgsRect.bottom - 1);
    if (mvView.botHdgs.shown && mvView.botHdgs.complete)
        Line(dc, f.left, mBotHdgsRect.top, f.right - 1, mBotHdgsRect.top);
    if (mvView.timePerSum.shown && mvView.timePerSum.complete)
        Line(dc, f.left, mTimePerSumRect.top, f.right - 1, mTimePerSumRect.top);
}

void cSRE::SRE_Draw_TimePerSums(DrawingContext& dc) const {
    cTimePeriodSummary* sum = mSRpt->SRpt_TimePerSum();
    // Three conditions must hold: the summary exists, the layout has given it room, and the report
    // has it switched on.
    if (!sum || !mvView.timePerSum.shown || !mSRpt->SRpt_TimePerSum_Visible()) return;
    Saver state(dc);
    sum->TimePerSum_Draw(dc);
}

// Not a step of SRE_Draw: the caller supplies the page, header and footer rectangles itself. An
// empty header or footer rectangle leaves that part out, and without a report or a header and
// footer object nothing is drawn.
void cSRE::SRE_Draw_HeaderFooter(ZOV::DrawingContext& dc, Rect page, Rect header, Rect footer) const {
    cHeadFoot* hf = mSRpt ? mSRpt->SRpt_HeadFoot() : nullptr;
    if (!hf) return;
    ZOV::TextLayoutManager::StateSaver saved(dc);
    // Long header or footer text can run beyond its own rectangle but not off the page.
    dc.clipToRectangle(ZOV::Rectangle(page));
    if (!Empty_Rect(header)) hf->HeadFoot_Draw(dc, header, kHeadFootHeader);
    if (!Empty_Rect(footer)) hf->HeadFoot_Draw(dc, footer, kHeadFootFooter);
}
