// Page-break building of the grid-and-timeline editor: the whole layout is cut into pages down
// (one vertical view per page) and across (one horizontal view per page) by running the view
// fittings page after page, each page going on where the previous one overflowed.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "viewengine/grid/rSRELayout.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"

class cSRpt;

// What the page loops need to know of one print layout.
struct SREPageSetup {
    rPrintPreviewPageOptions options;
    Rect paper{};      // the paper, in points
    Rect page{};       // the printable part of the paper
    Rect printable{};  // the page less the margins
    Int hRes = 72, vRes = 72;
    bool tiled = false;
    Int tiledVPages = 1, tiledHPages = 1;
    Int tiledAlignOffset = 0;
    // The chart was cut at 32000 pixels down or across: no pages past the counts above.
    bool tiledCutDown = false, tiledCutAcross = false;
    // Page borders (frame) in pixels: top, left, bottom, right.
    Int border[4] = {};
    Int lineNumWidth = 0;
    // The layout's parts below the lines, and its lines.
    Int topHdgHeight = 0, botHdgHeight = 0, timePerSumHeight = 0, usageGraphHeight = 0;
    bool showTopHdgs = false, showBotHdgs = false;
    Long dataLines = 0;
};

namespace SREPages {

// Flags of the page options.
inline bool WholeColumns(const rPrintPreviewPageOptions& o) {
    return (o.mPageFlags & kPageFlag_Layout1) != 0;
}
inline bool WholeLines(const rPrintPreviewPageOptions& o) { return (o.mPageFlags & kPageFlag_Layout2) != 0; }
inline bool LineNumbers(const rPrintPreviewPageOptions& o) {
    return (o.mPageFlags & kPageFlag_LineNumbers) != 0;
}
inline Int PagesAcross(const rPrintPreviewPageOptions& o) {
    return Int((o.mPageFlags & kPageFlag_PagesAcrossMask) >> kPageFlag_PagesAcrossShift);
}

// Clears the heading repeats that cannot work on a page of this height: one at least as high as
// the page, and the bottom one when both together are.
void RepeatHeadings(const Rect& printable, Int topHeight, Int botHeight, rPrintPreviewPageOptions* o);
// The same for the locked columns across; timelineColWidth is kept free for the timeline.
void RepeatLockedColumns(const Rect& printable, Long leftWidth, Long rightWidth, Int timelineColWidth,
                         rPrintPreviewPageOptions* o);

// The vertical views of all pages down; at least one.
void BuildVertical(cSRpt& report, const SREPageSetup& setup, std::vector<rSREvView>& out);
// The horizontal views of all pages across; at least one.
void BuildHorizontal(cSRpt& report, const SREPageSetup& setup, std::vector<rSREhView>& out);
// The page rectangle of page h across of a tiled chart: margins and edges only at the outer edges.
Rect TiledHorizontalRect(const SREPageSetup& setup, Int h, rSREhView* view);
Rect TiledVerticalRect(const SREPageSetup& setup, Int v, rSREvView* view);

}  // namespace SREPages
