// The fitting of the grid-and-timeline editor's parts into a rectangle: column sections, lines,
// heading bands, borders and the two whole views. The window, the whole layout and every printed
// page run the same routines; each answers an overflow code (rSRELayout.h) and the pixels that
// did not fit.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "viewengine/grid/rSRELayout.h"

class cSRpt;

namespace SREFit {

// Each answers 0 (fits) or 2 (overflow).
Int ColSect(cSRpt& report, Int available, bool wholeOnly, bool firstOnPage, rColSect* sect, Int* overflow);
Int LineSect(cSRpt& report, Int available, Long lastRequired, bool wholeOnly, rLineSect* lines,
             Int* overflow);
// Kind 0 is a band above the lines (top headings), kind 1 one below them.
Int Hdg(Int available, Int kind, rHdg* band, Int* overflow);
Int Bord(Int available, rBord* border, Int* overflow);

// The whole horizontal view; the record comes in with its sections, borders, flags and alignment
// set. lineNumWidth is taken off when the view shows line numbers.
Int HView(cSRpt& report, const Rect& r, bool lockedLeft, bool middle, Int lockedRightMode, bool leftBorder,
          Int rightBorderMode, Int lineNumWidth, rSREhView* view, Int* overflow);

// The whole vertical view; the record comes in with its band heights, lines and borders set.
// Summary mode 0 fits no bands below the lines, 1 fits them before the lines, 2 after the lines
// when the bottom headings still fit, 3 or more after the lines always; in modes 2 and more the
// usage-graph band is kept below the lines of every page.
Int VView(cSRpt& report, const Rect& r, Long lastLine, bool topHeadings, Int summaryMode, bool fillLines,
          bool topBorder, Int bottomBorderMode, Int maxFillerLines, rSREvView* view, Int* overflow);

// Inserts a timeline gridline in x order, at most one entry per x: at an x already held, the
// coarser unit (the greater kind) wins.
void InsertGridline(std::vector<rSREGridlineEntry>& table, const rSREGridlineEntry& entry);

// Width of the line-number column for that many numbered lines: 7 pixels a digit and 10.
Int LineNumsWidth(Long lines);

// The timeline column width that spreads the layout over pages across: W the printable width,
// P the pages, L, R and D the widths of the locked-left, locked-right and other report columns.
// Even and at least 4; NilI when the layout has no timeline columns (it then paginates as
// standard).
Int FitToPagesColWth(Long W, Long P, Long L, Long R, Long D, bool repeatLeft, bool repeatRight,
                     Long timelineCols);

}  // namespace SREFit
