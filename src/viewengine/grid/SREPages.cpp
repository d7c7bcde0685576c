/*
 * Cuts a report into printed pages, one list of views down and one across, by calling VView or
 * HView page after page. Each page's overflow code and cut pixels decide what the next page starts
 * with, so the pages have to be built in order from the first. The loop ends when nothing is left
 * over, at a limit on tiled pages, or at a page that holds nothing. The builders take the repeat
 * flags from the setup's options as they find them, so RepeatHeadings and RepeatLockedColumns have
 * to settle those flags beforehand.
 */
#include "viewengine/grid/SREPages.h"

#include <algorithm>

#include "core/log/W_Bug.h"
#include "viewengine/grid/SRELayoutFit.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/report/cSRpt.h"

namespace {

// A layout that cannot make progress (a page too small for any part) stops here instead of
// paginating forever.
constexpr size_t kMaxPages = 1000000;

// Where a cut part goes on: the cut item again with its shown part hidden, or the next one.
void ContinueAfter(Long last, Int cutPixels, Int fullSize, Long* next, Int* offset) {
    // The offset is measured from the item's own start, so it also holds for an item cut several
    // times: 200 pixels with 80 hidden and 70 shown leaves 50 cut, and the next offset is 150.
    if (cutPixels > 0) {
        *next = last;
        *offset = Int(std::max(0, fullSize - cutPixels));
    } else {
        *next = last + 1;
        *offset = 0;
    }
}

}  // namespace

namespace SREPages {

void RepeatHeadings(const Rect& printable, Int topHeight, Int botHeight, rPrintPreviewPageOptions* o) {
    const Int avail = Int(printable.bottom - printable.top - 1);
    // A repeated band as high as the page would leave no room for lines. Of two that fit singly
    // but not together, the top one stays: with 500 available, heights of 300 and 250 switch off
    // the bottom one.
    if (o->mRepeatTopHdgs && topHeight >= avail) o->mRepeatTopHdgs = false;
    if (o->mRepeatBotHdgs && botHeight >= avail) o->mRepeatBotHdgs = false;
    if (o->mRepeatTopHdgs && o->mRepeatBotHdgs && Long(topHeight) + botHeight >= avail)
        o->mRepeatBotHdgs = false;
}

void RepeatLockedColumns(const Rect& printable, Long leftWidth, Long rightWidth, Int timelineColWidth,
                         rPrintPreviewPageOptions* o) {
    // One timeline column is taken off first, so the repeated columns still leave more than that
    // on each page.
    const Long avail = Long(printable.right) - 1 - printable.left - timelineColWidth;
    if (o->mRepeatLLckCols && leftWidth >= avail) o->mRepeatLLckCols = false;
    if (o->mRepeatRLckCols && rightWidth >= avail) o->mRepeatRLckCols = false;
    if (o->mRepeatLLckCols && o->mRepeatRLckCols && leftWidth + rightWidth >= avail)
        o->mRepeatRLckCols = false;
}

Rect TiledVerticalRect(const SREPageSetup& s, Int v, rSREvView* view) {
    const bool first = v == 1, last = v >= s.tiledVPages;
    view->topEdge = first;
    view->bottomEdge = last;
    const Rect& m = s.options.mMargins;
    // Only the first and last pages get a vertical margin, at their outer side; between pages it
    // is 0, so the tiles meet.
    return cPrintObj::PrintObj_PageR_From_Margins(s.paper, s.page, s.hRes, s.vRes, m.left, m.right,
                                                  first ? m.top : 0, last ? m.bottom : 0);
}

Rect TiledHorizontalRect(const SREPageSetup& s, Int h, rSREhView* view) {
    const bool first = h == 1, last = h >= s.tiledHPages;
    view->leftEdge = first;
    view->rightEdge = last;
    const Rect& m = s.options.mMargins;
    Rect r = cPrintObj::PrintObj_PageR_From_Margins(s.paper, s.page, s.hRes, s.vRes, first ? m.left : 0,
                                                    last ? m.right : 0, m.top, m.bottom);
    if (s.tiledAlignOffset > 0 && first) {
        // The rectangle loses the offset at its right, though never beyond its left side, and end
        // alignment pushes the content against the new right side.
        r.right = Int(std::max<Long>(r.left, Long(r.right) - s.tiledAlignOffset));
        view->alignment = 1;
    } else {
        view->alignment = -1;
    }
    return r;
}

void BuildVertical(cSRpt& report, const SREPageSetup& s, std::vector<rSREvView>& out) {
    out.clear();
    const rPrintPreviewPageOptions& o = s.options;
    const Long lastLine = std::max<Long>(s.dataLines + std::max<Int>(0, o.mBlankLinesMin), 1);
    const bool borders = o.mFrameShown;
    const bool anyBelow = s.showBotHdgs || s.timePerSumHeight > 0 || s.usageGraphHeight > 0;
    // Mode 1 fits the bands on every page before the lines; mode 3 lets the lines run first and
    // puts the bottom headings after the last one.
    const Int mode = !anyBelow ? 0 : o.mRepeatBotHdgs ? 1 : 3;
    // The minimum is already in lastLine, so with 5 to 8 blank lines VView may add up to 3.
    const Int fillerLimit = Int(o.mBlankLinesMax - o.mBlankLinesMin);

    // Page 1 starts as if lines had been cut, which takes the default case of the switch below and
    // hides nothing.
    Int prevCode = kSREOverflow_Lines, prevCut = 0;
    rSREvView prev;
    prev.lines.firstLine = 1;
    prev.lines.lastLine = 0;
    for (Int v = 1;; ++v) {
        rSREvView rec;
        rec.topEdge = rec.bottomEdge = 1;
        const Rect rect = s.tiled ? TiledVerticalRect(s, v, &rec) : s.printable;
        rec.wholeLines = WholeLines(o);
        // Tiled pages ignore the report's page breaks, so the chart runs on from tile to tile.
        rec.lines.breakAtPageBreaks = !s.tiled;
        rec.topBord.width = Int(s.border[0]);
        rec.botBord.width = Int(s.border[2]);
        const bool topBorder = borders && (v == 1 || prevCode == kSREOverflow_LeadBorder);
        bool topHdgs = s.showTopHdgs && (v == 1 || o.mRepeatTopHdgs || prevCode == kSREOverflow_LockedLeft ||
                                         prevCode == kSREOverflow_LeadBorder);
        if (s.showTopHdgs) rec.topHdgs.height = s.topHdgHeight;
        if (s.showBotHdgs) rec.botHdgs.height = s.botHdgHeight;
        rec.timePerSum.height = s.timePerSumHeight;
        rec.usageGraph.height = s.usageGraphHeight;
        Int botMode = borders ? 2 : 0;

        // The lines go on where the previous page cut them, unless a part above them overflowed.
        if (v == 1)
            rec.lines.firstLine = 1;
        else if (prevCode == kSREOverflow_Lines)
            ContinueAfter(prev.lines.lastLine, prevCut, report.SRpt_LineHth(prev.lines.lastLine),
                          &rec.lines.firstLine, &rec.lines.offset);
        // The codes are shared with the horizontal view: here LockedLeft means the top headings,
        // Middle the timePerSum band and LockedRight the bottom headings. After a cut above the
        // lines, the lines start at 1, since none were fitted yet; after a cut in a later part,
        // firstLine is 0 so that no line is drawn twice.
        switch (prevCode) {
        case kSREOverflow_LockedLeft:
            rec.topHdgs.offset = Int(prev.topHdgs.offset + prev.topHdgs.height);
            rec.lines.firstLine = 1;
            rec.lines.offset = 0;
            break;
        case kSREOverflow_LockedRight:
            // VView left the visible pixels in height: a band 300 high with 198 shown goes on at
            // offset 198. The bands fitted before this one are done, so their heights become 0.
            rec.botHdgs.offset = Int(prev.botHdgs.offset + prev.botHdgs.height);
            rec.lines.firstLine = 0;
            topHdgs = false;
            rec.timePerSum.height = 0;
            rec.usageGraph.height = 0;
            break;
        case kSREOverflow_Middle:
            rec.timePerSum.offset = Int(prev.timePerSum.offset + prev.timePerSum.height);
            rec.lines.firstLine = 0;
            rec.usageGraph.height = 0;
            topHdgs = false;
            break;
        case kSREOverflow_LeadBorder:
            rec.topBord.offset = Int(prev.topBord.offset + prev.topBord.width);
            rec.lines.firstLine = 1;
            rec.lines.offset = 0;
            break;
        case kSREOverflow_TrailBorder:
            rec.botBord.offset = Int(prev.botBord.offset + prev.botBord.width);
            rec.lines.firstLine = 0;
            topHdgs = false;
            rec.topHdgs.height = rec.botHdgs.height = rec.timePerSum.height = rec.usageGraph.height = 0;
            break;
        default:
            break;
        }
        if (rec.lines.firstLine > lastLine) rec.lines.firstLine = 0;
        Int cut = 0;
        const Int code = SREFit::VView(report, rect, lastLine, topHdgs, mode, o.mFillBlankLines, topBorder,
                                       botMode, fillerLimit, &rec, &cut);
        out.push_back(rec);
        if (code == 0) break;
        // A tiled chart cut at 32000 pixels ends with the page that holds its last pixels.
        if (s.tiled && s.tiledCutDown && out.size() >= size_t(std::max<Int>(1, s.tiledVPages))) break;
        // A view that used no pixels comes back 1 high, and the next page would stop the same way.
        if (rec.bottom - rec.top <= 1 || out.size() >= kMaxPages) {
            W_Bug("SRE_Build_vPgBrks - a page holds nothing more; pages end at", Long(out.size()));
            break;
        }
        prevCode = code;
        prevCut = cut;
        prev = rec;
    }
}

void BuildHorizontal(cSRpt& report, const SREPageSetup& s, std::vector<rSREhView>& out) {
    out.clear();
    const rPrintPreviewPageOptions& o = s.options;
    const Long total = report.SRpt_NumDisColumns();
    const Long nL = std::max<Int>(0, report.SRpt_NumLLckCols());
    const Long nR = std::max<Int>(0, report.SRpt_NumRLckCols());
    const bool borders = o.mFrameShown;
    bool repeatL = o.mRepeatLLckCols && nL > 0, repeatR = o.mRepeatRLckCols && nR > 0;

    // Where each section goes on; 0 once it is done.
    Long nextL = nL > 0 ? 1 : 0, nextM = nL + nR < total ? nL + 1 : 0, nextR = nR > 0 ? total - nR + 1 : 0;
    // With 20 columns, 2 locked left and 1 locked right, the sections start at 1, 3 and 20.
    Int offL = 0, offM = 0, offR = 0, leftBordOff = 0, rightBordOff = 0;
    Int prevCode = 0;
    for (Int h = 1;; ++h) {
        rSREhView rec;
        rec.leftEdge = rec.rightEdge = 1;
        rec.alignment = o.mHorizAlign;
        const Rect rect = s.tiled ? TiledHorizontalRect(s, h, &rec) : s.printable;
        rec.wholeColumns = WholeColumns(o);
        rec.leftBord.width = s.border[1];
        rec.leftBord.offset = leftBordOff;
        rec.rightBord.width = s.border[3];
        rec.rightBord.offset = rightBordOff;
        // After a cut in the right columns or the right border, the page takes only right parts; a
        // middle not yet done waits for a later page.
        const bool onlyRight = prevCode == kSREOverflow_LockedRight || prevCode == kSREOverflow_TrailBorder;
        const bool leftBorder = borders && (h == 1 || prevCode == kSREOverflow_LeadBorder);

        bool lockedLeft = false;
        if (!onlyRight && prevCode == kSREOverflow_LockedLeft && nextL > 0) {
            // The third value is the last column wanted; ColSect replaces it with the last one
            // reached.
            rec.sect[0] = {nextL, offL, nL, 0, 0, 0};
            lockedLeft = true;
        } else if (!onlyRight && nL > 0 && (h == 1 || repeatL)) {
            rec.sect[0] = {1, 0, nL, 0, 0, 0};
            lockedLeft = true;
        }
        rec.lineNumbers =
            !onlyRight && LineNumbers(o) && (h == 1 || (repeatL && prevCode != kSREOverflow_LockedLeft));
        const bool middle = !onlyRight && nextM > 0;
        if (middle) rec.sect[1] = {nextM, offM, total - nR, 0, 0, 0};
        // 1 repeats the right columns ahead of the middle, 2 fits what is left of them after it,
        // and 0 leaves them out.
        Int rightMode = 0;
        if (prevCode == kSREOverflow_LockedRight && nextR > 0) {
            rec.sect[2] = {nextR, offR, total, 0, 0, 0};
            rightMode = 2;
        } else if (prevCode != kSREOverflow_TrailBorder && repeatR) {
            rec.sect[2] = {total - nR + 1, 0, total, 0, 0, 0};
            rightMode = 1;
        } else if (prevCode != kSREOverflow_TrailBorder && nextR > 0) {
            rec.sect[2] = {nextR, offR, total, 0, 0, 0};
            rightMode = 2;
        }
        Int cut = 0;
        const Int code = SREFit::HView(report, rect, lockedLeft, middle, rightMode, leftBorder,
                                       borders ? 2 : 0, s.lineNumWidth, &rec, &cut);
        out.push_back(rec);

        // Which sections the fitting reached before it stopped, in its order.
        const bool stoppedEarly = code == kSREOverflow_LeadBorder || code == kSREOverflow_LockedLeft;
        const bool rightBeforeMiddleFailed = code == kSREOverflow_LockedRight && rightMode == 1;
        // An overflow of the right columns in mode 2, or of the right border, comes after the
        // middle, so the middle is finished by then.
        const bool middleDone =
            middle && !stoppedEarly && !rightBeforeMiddleFailed && code != kSREOverflow_Middle;
        const bool rightReached = rightMode == 1 ? !stoppedEarly : middleDone || (!middle && !stoppedEarly);
        if (lockedLeft) {
            if (code == kSREOverflow_LockedLeft) {
                ContinueAfter(rec.sect[0].lastCol, cut, report.SRpt_ColWth(rec.sect[0].lastCol), &nextL,
                              &offL);
                // Locked columns that do not fit on one page stop repeating, or each page would
                // start with them again and the middle would never be reached.
                repeatL = false;
            } else if (!stoppedEarly && !repeatL) {
                nextL = 0;
            }
        }
        if (code == kSREOverflow_Middle)
            ContinueAfter(rec.sect[1].lastCol, cut, report.SRpt_ColWth(rec.sect[1].lastCol), &nextM, &offM);
        else if (middleDone)
            nextM = 0;
        if (rightMode) {
            if (code == kSREOverflow_LockedRight) {
                ContinueAfter(rec.sect[2].lastCol, cut, report.SRpt_ColWth(rec.sect[2].lastCol), &nextR,
                              &offR);
                repeatR = false;
            } else if (rightReached && !repeatR) {
                nextR = 0;
            }
        }
        if (code == kSREOverflow_LeadBorder) leftBordOff = Int(rec.leftBord.offset + rec.leftBord.width);
        if (code == kSREOverflow_TrailBorder) rightBordOff = Int(rec.rightBord.offset + rec.rightBord.width);
        if (nextL > nL) nextL = 0;
        if (nextM > total - nR) nextM = 0;
        if (nextR > total) nextR = 0;
        // Code 0 alone is not enough: a page that only went on with the right columns can fit
        // while middle columns still wait.
        if (code == 0 && nextM == 0 && (nextR == 0 || repeatR)) break;
        if (s.tiled && s.tiledCutAcross && out.size() >= size_t(std::max<Int>(1, s.tiledHPages))) break;
        if (rec.right - rec.left <= 1 || out.size() >= kMaxPages) {
            W_Bug("SRE_Build_hPgBrks - a page holds nothing more; pages end at", Long(out.size()));
            break;
        }
        prevCode = code;
    }
}

}  // namespace SREPages
