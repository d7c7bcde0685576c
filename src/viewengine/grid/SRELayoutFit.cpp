/*
 * Measures how much of each grid part goes into a given number of pixels and places the result in
 * a rectangle. HView and VView keep a running count of free pixels, offer it to ColSect, LineSect,
 * Hdg or Bord part by part, and take off what each one used. The first part that overflows sets
 * the code, and the parts guarded by that code are then skipped. The routines rewrite the record
 * they are given: a last column, height or width comes in as wanted and goes out as fitted.
 */
#include "viewengine/grid/SRELayoutFit.h"

#include <algorithm>

#include "viewmodel/report/cSRpt.h"

namespace {

Int ClampInt(Long v) { return Int(std::clamp<Long>(v, -32767, 32767)); }

// The used extent placed in the rectangle by the alignment: -1 start, 0 centre, 1 end.
void Place(Int start, Int end, Long used, Int align, Int* outStart, Int* outEnd) {
    // With start 0, end 101 and 60 pixels used, the slack is 40: centring gives 20 to 81 and end
    // alignment 40 to 101.
    const Long slack = std::max<Long>(0, Long(end) - start - 1 - used);
    Long s = start;
    if (align == 0)
        s += slack / 2;
    else if (align > 0)
        s += slack;
    *outStart = ClampInt(s);
    *outEnd = ClampInt(s + used + 1);
}

}  // namespace

namespace SREFit {

Int ColSect(cSRpt& report, Int available, bool wholeOnly, bool firstOnPage, rColSect* s, Int* overflow) {
    *overflow = 0;
    if (s->firstCol <= 0 || s->lastCol <= 0 || s->firstCol > s->lastCol) {
        s->shown = 0;
        s->width = 0;
        return 0;
    }
    s->shown = 1;
    const Long wanted = s->lastCol;
    Long col = s->firstCol;
    Long w = Long(report.SRpt_ColWth(col)) - s->offset;
    // When whole columns are wanted and something already stands on the page, a first column that
    // is too wide moves to the next page. Setting the last column to one before the first makes
    // the caller's next column the first again.
    if (wholeOnly && !firstOnPage && w > available) {
        s->shown = 0;
        s->width = 0;
        s->lastCol = s->firstCol - 1;
        return 2;
    }
    // Timeline columns are crossed in runs: as many as the space needs at once.
    const Long schedFirst = report.SRpt_First_Sched_ColNum();
    const Long schedEnd = schedFirst > 0 ? report.SRpt_First_ColNum_After_Sched() - 1 : 0;
    const Long tw = report.SRpt_Sched_ColWth();
    while (w < available && col < wanted) {
        const Long next = col + 1;
        if (schedFirst > 0 && next >= schedFirst && next <= schedEnd) {
            // Rounded up to whole columns: 100 available, 40 used and columns of 25 need 3, which
            // brings w to 115. The run also stops at the end of the timeline or of the section.
            const Long need = (Long(available) - w + tw - 1) / tw;
            const Long run = std::max<Long>(1, std::min({need, schedEnd - next + 1, wanted - next + 1}));
            w += run * tw;
            col = next + run - 1;
        } else {
            w += report.SRpt_ColWth(++col);
        }
    }
    // Only the last column taken can cross the limit, so taking one off is enough: 115 becomes 90.
    // A lone first column stays and is cut instead, or no page could ever show it.
    if (wholeOnly && w > available && col > s->firstCol) w -= report.SRpt_ColWth(col--);
    s->lastCol = col;
    s->width = ClampInt(std::max<Long>(0, std::min<Long>(w, available)));
    // In the same example without whole columns, the width is 100 and 15 pixels of the last column
    // are left over.
    if (w > available) *overflow = ClampInt(w - available);
    return col < wanted || *overflow > 0 ? 2 : 0;
}

Int LineSect(cSRpt& report, Int available, Long lastRequired, bool wholeOnly, rLineSect* l, Int* overflow) {
    *overflow = 0;
    if (l->firstLine <= 0 || lastRequired < l->firstLine) {
        l->shown = 0;
        l->height = 0;
        l->lastLine = l->firstLine - 1;
        return 0;
    }
    l->shown = 1;
    Long line = l->firstLine;
    Long h = Long(report.SRpt_LineHth(line)) - l->offset;
    // The break is tested on the line last taken, so a line with a page break ends its page, and
    // the section reports overflow although room may be left.
    while (h < available && line < lastRequired && !(l->breakAtPageBreaks && report.SRpt_Break_Page(line)))
        h += report.SRpt_LineHth(++line);
    if (wholeOnly && h > available && line > l->firstLine) h -= report.SRpt_LineHth(line--);
    l->lastLine = line;
    l->height = ClampInt(std::max<Long>(0, std::min<Long>(h, available)));
    if (h > available) *overflow = ClampInt(h - available);
    return line < lastRequired || *overflow > 0 ? 2 : 0;
}

Int Hdg(Int available, Int kind, rHdg* b, Int* overflow) {
    *overflow = 0;
    if (b->height <= 0) return 0;
    b->shown = 1;
    const Int visible = Int(b->height - b->offset);
    if (visible + 2 >= available) {
        b->height = Int(std::max(0, available - 2));
        *overflow = Int(visible - available);
        b->complete = kind == 1 && b->offset == 0;
    } else {
        b->height = visible;
        b->complete = kind == 0 || b->offset == 0;
    }
    return *overflow != 0 ? 2 : 0;
}

Int Bord(Int available, rBord* b, Int* overflow) {
    *overflow = 0;
    if (b->width <= 0 || available <= 0) {
        b->shown = 0;
        return 0;
    }
    b->shown = 1;
    const Int visible = Int(b->width - b->offset);
    if (visible <= available) {
        b->width = visible;
        return 0;
    }
    // The width goes out as the visible part, so the caller can add it to the offset for the next
    // page: 15 wide with 10 available shows 10 and leaves 5.
    b->width = available;
    *overflow = Int(visible - available);
    return 2;
}

Int HView(cSRpt& report, const Rect& r, bool lockedLeft, bool middle, Int lockedRightMode, bool leftBorder,
          Int rightBorderMode, Int lineNumWidth, rSREhView* v, Int* overflow) {
    *overflow = 0;
    const Int start = Int(r.right - r.left - 1);
    Int avail = start;
    const bool whole = v->wholeColumns != 0;
    Int code = 0;
    const auto used = [&] { return avail < start; };
    const auto take = [&](Int w) { avail = Int(avail - std::max<Int>(0, w)); };

    if (leftBorder) {
        if (Bord(avail, &v->leftBord, overflow)) code = kSREOverflow_LeadBorder;
        if (v->leftBord.shown) take(v->leftBord.width);
    } else {
        v->leftBord.shown = 0;
    }
    if (!code && v->lineNumbers) take(lineNumWidth);
    if (!code && lockedLeft) {
        if (ColSect(report, avail, whole, true, &v->sect[0], overflow)) code = kSREOverflow_LockedLeft;
        if (v->sect[0].shown) take(v->sect[0].width);
    }
    // Mode 1 takes the locked-right columns before the middle, so the middle gets only what they
    // leave; mode 2 fits them after it, in the space that remains.
    if (!code && lockedRightMode == 1) {
        if (ColSect(report, avail, whole, !used(), &v->sect[2], overflow)) code = kSREOverflow_LockedRight;
        if (v->sect[2].shown) take(v->sect[2].width);
    }
    if (!code && rightBorderMode == 1) {
        if (Bord(avail, &v->rightBord, overflow)) code = kSREOverflow_TrailBorder;
        if (v->rightBord.shown) take(v->rightBord.width);
    } else if (rightBorderMode == 0) {
        v->rightBord.shown = 0;
    }
    if (!code && middle) {
        if (ColSect(report, avail, whole, !used(), &v->sect[1], overflow)) code = kSREOverflow_Middle;
        if (v->sect[1].shown) take(v->sect[1].width);
    }
    if (!code && lockedRightMode >= 2) {
        if (ColSect(report, avail, whole, !used(), &v->sect[2], overflow)) code = kSREOverflow_LockedRight;
        if (v->sect[2].shown) take(v->sect[2].width);
    }
    if (!code && rightBorderMode >= 2) {
        if (Bord(avail, &v->rightBord, overflow)) code = kSREOverflow_TrailBorder;
        if (v->rightBord.shown) take(v->rightBord.width);
    }
    if (avail <= 0) v->alignment = -1;
    Place(r.left, r.right, Long(start) - std::max<Int>(0, avail), v->alignment, &v->left, &v->right);
    return code;
}

Int VView(cSRpt& report, const Rect& r, Long lastLine, bool topHeadings, Int mode, bool fillLines,
          bool topBorder, Int bottomBorderMode, Int maxFillerLines, rSREvView* v, Int* overflow) {
    *overflow = 0;
    Int avail = Int(r.bottom - r.top - 1);
    Int code = 0;
    const auto take = [&](Int h) { avail = Int(avail - std::max<Int>(0, h)); };
    const auto fitBand = [&](rHdg* band, Int kind, Int failCode) {
        if (code) return;
        if (Hdg(avail, kind, band, overflow)) code = failCode;
        if (band->shown) take(band->height);
    };

    if (topBorder) {
        if (Bord(avail, &v->topBord, overflow)) code = kSREOverflow_LeadBorder;
        if (v->topBord.shown) take(v->topBord.width);
    } else {
        v->topBord.shown = 0;
    }
    if (topHeadings)
        fitBand(&v->topHdgs, 0, kSREOverflow_LockedLeft);
    else
        v->topHdgs = rHdg{};

    // Bands fitted here come off before the lines, which get the rest; the usage graph may be cut
    // without an overflow code.
    if (mode == 1) {
        if (!code && v->usageGraph.height > 0) {
            Int ignored = 0;
            Hdg(avail, 1, &v->usageGraph, &ignored);
            if (v->usageGraph.shown) take(v->usageGraph.height);
        }
        fitBand(&v->timePerSum, 1, kSREOverflow_Middle);
        fitBand(&v->botHdgs, 1, kSREOverflow_LockedRight);
        if (!code && bottomBorderMode == 1) {
            if (Bord(avail, &v->botBord, overflow)) code = kSREOverflow_TrailBorder;
            if (v->botBord.shown) take(v->botBord.width);
        }
    } else if (mode == 0) {
        v->usageGraph = rHdg{};
        v->timePerSum = rHdg{};
        v->botHdgs = rHdg{};
    }
    if (bottomBorderMode == 0) v->botBord.shown = 0;

    // Below the lines the usage graph keeps its height on every page: the lines leave room for it.
    Int graphReserve = 0;
    // With 600 free and a graph of 100, the lines get 500. A graph that would not leave more than
    // 2 pixels is not reserved, and so not fitted below either.
    if (mode >= 2 && v->usageGraph.height > 0 && v->usageGraph.height + 2 < avail)
        graphReserve = v->usageGraph.height;

    Int lineCode = 0;
    if (!code && v->lines.firstLine > 0) {
        v->lines.lastLine = lastLine;
        if (LineSect(report, Int(avail - graphReserve), lastLine, v->wholeLines != 0, &v->lines, overflow)) {
            code = kSREOverflow_Lines;
            lineCode = 2;
        }
        if (v->lines.shown) take(v->lines.height);
    } else if (v->lines.firstLine <= 0) {
        v->lines.shown = 0;
        v->lines.height = 0;
    }

    if (mode >= 2) {
        // The overflow code is not tested here, so the graph also appears on pages whose lines go
        // on; fitBand skips the bands after it on those pages.
        if (graphReserve > 0) {
            Int ignored = 0;
            Hdg(avail, 1, &v->usageGraph, &ignored);
            if (v->usageGraph.shown) take(v->usageGraph.height);
        }
        const bool fits = mode >= 3 || (v->botHdgs.height <= 0 ? avail > 0 : avail > v->botHdgs.height + 2);
        if (fits) {
            fitBand(&v->timePerSum, 1, kSREOverflow_Middle);
            fitBand(&v->botHdgs, 1, kSREOverflow_LockedRight);
        } else {
            v->botHdgs.height = 0;
            v->botHdgs.shown = 0;
            v->timePerSum.shown = 0;
        }
        if (!code && bottomBorderMode >= 2) {
            if (Bord(avail, &v->botBord, overflow)) code = kSREOverflow_TrailBorder;
            if (v->botBord.shown) take(v->botBord.width);
        }
    }

    v->lines.lastDrawn = v->lines.lastLine;
    if (fillLines && v->lines.firstLine > 0 && lineCode == 0 && avail > 0) {
        const Int dflt = std::max<Int>(1, report.SRpt_HthDfltLine());
        Long n = v->wholeLines ? avail / dflt : (avail + dflt - 1) / dflt;
        if (maxFillerLines >= 0) n = std::min<Long>(n, maxFillerLines);
        if (n > 0) {
            v->lines.shown = 1;
            v->lines.lastDrawn = v->lines.lastLine + n;
            avail = Int(std::max<Long>(0, avail - n * dflt));
        }
    }
    v->top = r.top;
    v->bottom = Int(r.bottom - std::max<Int>(0, avail));
    return code;
}

// The search needs the table in x order, which each insertion keeps. At an x already held, an
// equal or smaller kind is dropped.
void InsertGridline(std::vector<rSREGridlineEntry>& table, const rSREGridlineEntry& e) {
    auto it = std::lower_bound(table.begin(), table.end(), e.x,
                               [](const rSREGridlineEntry& a, Int x) { return a.x < x; });
    if (it != table.end() && it->x == e.x) {
        if (e.unitKind > it->unitKind) *it = e;
        return;
    }
    table.insert(it, e);
}

// 99 lines give 24, 100 give 31, and zero or fewer count as one digit, 17.
Int LineNumsWidth(Long lines) {
    Int digits = 1;
    for (Long n = std::max<Long>(0, lines); n >= 10; n /= 10) ++digits;
    return Int(digits * 7 + 10);
}

Int FitToPagesColWth(Long W, Long P, Long L, Long R, Long D, bool repeatLeft, bool repeatRight,
                     Long timelineCols) {
    if (timelineCols < 1) return NilI;
    P = std::max<Long>(1, P);
    // Repeated columns cost their width on each page: W 700, P 2, a repeated L of 100, R 0 and D
    // 60 leave 1140, so 100 timeline columns get 11, made even as 10.
    const Long space = W * P - (repeatLeft ? L * P : L) - (repeatRight ? R * P : R) - D;
    Long w = space / timelineCols;
    if (w % 2) --w;
    // A negative space ends here as 4; both limits are even, so the result stays even.
    return Int(std::clamp<Long>(w, 4, 32766));
}

}  // namespace SREFit
