/*
 * Paints a schedule row's background and bottom line, and the marks laid over selected timeline
 * items. Background and line both fetch the row's cRecData from the view model, and its mode
 * numbers decide whether the grid sections, the timeline or both take the row's own format; what
 * the row does not claim falls to the alternate-row format or to the base class. The overlay pass
 * walks the selection table instead, asks the view for each item's current geometry and draws
 * inside a clip. Clips and pens are set between saveState and restoreState so that nothing carries
 * over to the next row or item.
 */
#include <algorithm>
#include <cstring>

#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cRecData.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
// Item kinds of a timeline item selection.
enum : UInt { kVPlnSREDraw_ItemBar = 1, kVPlnSREDraw_ItemText = 2, kVPlnSREDraw_ItemPicture = 3 };

// Where a row format applies: 1 nowhere, 2 the grid sections, 3 the timeline, 4 both.
bool VPlnSREDraw_ModeHasGrid(Int mode) { return mode == 2 || mode == 4; }
bool VPlnSREDraw_ModeHasTimeline(Int mode) { return mode == 3 || mode == 4; }

// The default value doubles as "no format": VPlnSREDraw_FillRect compares against it to choose the
// white path, so changing a default here changes which rows are left unpainted.
struct VPlnSREDraw_Fill {
    cZOVColor color = cZOVColor::white;
    Int pattern = 1;
    bool operator==(const VPlnSREDraw_Fill& o) const { return color == o.color && pattern == o.pattern; }
};

// A row's white, where the frame's white fill has left it white, is not painted again.
void VPlnSREDraw_FillRect(const cSRE& view, ZOV::DrawingContext& dc, const VPlnSREDraw_Fill& f,
                          const Rect& r) {
    // Empty and reversed rectangles are expected here, because the row background passes section
    // slices that may not exist.
    if (r.right <= r.left || r.bottom <= r.top) return;
    dc.setLegacyColor(f.color, 1.0f);
    dc.setFillLegacyPattern(f.pattern);
    if (!(f == VPlnSREDraw_Fill{})) {
        // A coloured fill is reported to the view, since the white path below depends on the
        // view's answer about what is still white.
        view.SRE_Row_Painted(&r);
        dc.fillRectangle(ZOV::Rectangle(r));
        return;
    }
    const Rect needed = view.SRE_Row_White_Fill_Needed(r);
    if (needed.right > needed.left && needed.bottom > needed.top) dc.fillRectangle(ZOV::Rectangle(needed));
}
}  // namespace

void cVPlnSRE::SRE_Draw_Row_BackGround(ZOV::DrawingContext& dc, Long line, const Rect& r) const {
    // The fills below set only colour and pattern, so other brush state would carry over from
    // earlier drawing.
    dc.resetBrushState();
    // The view model keeps no fill of its own rows: they start white.
    VPlnSREDraw_Fill grid, timeline;
    if (cVPlnSRpt* report = VPlnSRpt()) {
        // Even lines take the alternate-row format where its mode says.
        if (line % 2 == 0) {
            const Int mode = Int(report->SRpt_AltRowMode());
            const VPlnSREDraw_Fill alternate{report->SRpt_AltRowColor(), Int(report->SRpt_AltRowPattern())};
            if (VPlnSREDraw_ModeHasGrid(mode)) grid = alternate;
            if (VPlnSREDraw_ModeHasTimeline(mode)) timeline = alternate;
        }
        if (const cRecData* data = report->VPlnSRpt_RecData(line)) {
            const VPlnSREDraw_Fill own{data->RecData_BackColor(), data->RecData_BackPattern()};
            if (VPlnSREDraw_ModeHasGrid(data->RecData_BackMode())) grid = own;
            if (VPlnSREDraw_ModeHasTimeline(data->RecData_BackMode())) timeline = own;
        }
    }
    if (grid == timeline) {
        VPlnSREDraw_FillRect(*this, dc, grid, r);
        return;
    }
    const Rect t = SRE_SchedRect(kSectMain);
    // Rect is ordered top, left, bottom, right. A row from 0 to 1000 with the timeline at 300 to
    // 800 gives grid slices 0 to 300 and 800 to 1000, then the timeline slice. A row from 0 to 200
    // leaves only the first; the other two come out reversed and are dropped.
    VPlnSREDraw_FillRect(*this, dc, grid, Rect{r.top, r.left, r.bottom, std::min(r.right, t.left)});
    VPlnSREDraw_FillRect(*this, dc, grid, Rect{r.top, std::max(r.left, t.right), r.bottom, r.right});
    VPlnSREDraw_FillRect(*this, dc, timeline,
                         Rect{r.top, std::max(r.left, t.left), r.bottom, std::min(r.right, t.right)});
}

void cVPlnSRE::SRE_Draw_Row_Line(ZOV::DrawingContext& dc, Long line, Int x1, Int y1, Int x2, Int y2, Int part,
                                 bool draw) const {
    cVPlnSRpt* report = VPlnSRpt();
    const cRecData* data = report ? report->VPlnSRpt_RecData(line) : nullptr;
    const Int mode = data ? data->RecData_LineMode() : Int(1);
    // Part 2 is the timeline, parts 1 and 3 the grid sections. A row without record data always
    // takes the base class line.
    const bool own = data && ((part == 2 && VPlnSREDraw_ModeHasTimeline(mode)) ||
                              ((part == 1 || part == 3) && VPlnSREDraw_ModeHasGrid(mode)));
    if (!own) {
        cSRE::SRE_Draw_Row_Line(dc, line, x1, y1, x2, y2, part, draw);
        return;
    }
    dc.saveState();
    if (data->RecData_Set_BotLinePen(dc)) {
        // A thick line stays inside its row.
        const Int width = data->RecData_BotLineWidth();
        // Each full hundred of width beyond the first raises the line by one: 199 gives 0, 200
        // gives 1, 350 gives 2. NilI means no width and gives 0.
        const Int up = width != NilI && width >= 200 ? Int(width / 100 - 1) : Int(0);
        cSRE::SRE_Draw_Row_Line(dc, line, x1, Int(y1 - up), x2, Int(y2 - up), part, true);
    } else {
        cSRE::SRE_Draw_Row_Line(dc, line, x1, y1, x2, y2, part, draw);
    }
    dc.restoreState();
}

void cVPlnSRE::VPlnSRE_Draw_Item_Overlays(ZOV::DrawingContext& dc) const {
    const cVLT* table = SRE_SelTbl();
    if (!table) return;
    const Rect lines = SRE_ContRect(), t = SRE_SchedRect(kSectMain);
    const Rect area{Int(lines.top + 1), Int(t.left + 1), Int(lines.bottom - 1), Int(t.right - 1)};
    if (area.right <= area.left || area.bottom <= area.top) return;
    // Each item is clipped to the timeline area (or its row) on its own: the marks of a
    // selected bar's grid cells lie outside the timeline.
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rSelTL e;
        std::memcpy(&e, table->L_Ptr(i), sizeof e);
        // An entry without a line has no row to measure.
        if (e.line == NilL) continue;
        Int top = 0, bottom = 0;
        SRE_Line_TBRect(e.line, &top, &bottom);
        // The line's band, inset by one, cut to the timeline area. A line wholly above or below
        // the area gives an empty band and is skipped.
        const Rect row{std::max(area.top, Int(top + 1)), area.left, std::min(area.bottom, Int(bottom - 1)),
                       area.right};
        if (row.bottom <= row.top) continue;
        switch (e.a) {
        case kVPlnSREDraw_ItemBar: {
            rGraphBar g;
            if (VPlnSRE_Get_Bar_GraphBar(e.b, kSectMain, top, false, &g)) {
                dc.saveState();
                dc.clipToRectangle(ZOV::Rectangle(row));
                drawSelectedBarOverlay(dc, g, isActive());
                dc.restoreState();
            }
            // Called after restoreState, as the row clip would cut these cells off, and also when
            // the bar has no graph to draw.
            highlightSelectedBarDataCells(dc, e.line, e.b, &row, NilL);
            break;
        }
        case kVPlnSREDraw_ItemText: {
            rGraphTxt g;
            if (!VPlnSRE_Get_GraphTxt(e.b, kSectMain, top, false, &g, nullptr)) break;
            dc.saveState();
            // With placement bit 0x100 the marks are held to the item's row; without it they may
            // run over neighbouring rows inside the timeline.
            dc.clipToRectangle(ZOV::Rectangle((g.item.header.placement & 0x100) ? row : area));
            drawSelectedTextBlockOverlay(dc, g, isActive());
            dc.restoreState();
            break;
        }
        case kVPlnSREDraw_ItemPicture: {
            rGraphPict g;
            if (!VPlnSRE_Get_GraphPict(e.b, kSectMain, top, false, &g)) break;
            dc.saveState();
            dc.clipToRectangle(ZOV::Rectangle((g.header.placement & 0x100) ? row : area));
            drawSelectedPictureItemOverlay(dc, g, isActive());
            dc.restoreState();
            break;
        }
        default:
            break;
        }
    }
}
