/*
 * Divides a data line into numbered sub-lines that scroll vertically, with mTopSubLine as the
 * first visible one. Drawing, sub-line rectangles and the search by height sum the sub-line
 * heights from there. Drawing the title cell calls RsrcDataScrl_VDate_SBar, which corrects
 * mTopSubLine and makes the scroll bar when there is none. A compacted line draws a summary
 * instead and has neither bar nor strip.
 */
#include "views/resource/line/cRsrcDataScrl.h"

#include <cstdio>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/grid/rSRELayout.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcScrlBar.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

constexpr Int kScrlStripWidth = 16;
constexpr Int kScrlMinExpandedHeight = 70;
// The line scroll bar's settings: vertical steps of 25 pixels.
constexpr Int kScrlPixelsPerLine = 25;

void ScrlLogAddress(const char* text, const void* address) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", address);
    W_Bug((std::string(text) + buffer).c_str());
}

// On a page the strip has no width, no bar is made and nothing is scrolled into view. A null view
// counts as not being a page.
bool ScrlLaidOutForPage(const cRsrcSRE* sre) { return sre && (sre->SRE_DrawOptions() & kSREDraw_Page); }

}  // namespace

Rect RsrcDataScrl_Clamp_Rect(Long top, Int left, Long bottom, Int right) {
    return Rect{RsrcGeom_Clamp16(top), left, RsrcGeom_Clamp16(bottom), right};
}

cRsrcDataScrl::cRsrcDataScrl(cRsrcData* owner) : cRsrcDataView(owner) {}

cRsrcDataScrl::~cRsrcDataScrl() {
    ScrlLogAddress("~cRsrcDataScrl - DELETING SBar address = ", mScrollBar.get());
    mScrollBar.reset();
}

Int cRsrcDataScrl::ObjectType() const { return kObjectType; }

// After the data view's record:
//   Int   class version of this part (1)
//   UInt  the first visible sub-line
Int cRsrcDataScrl::Obj_ApndTo_RWBf(cRWBf* stream) {
    if (Int err = cRsrcDataView::Obj_ApndTo_RWBf(stream)) return err;
    if (Int err = stream->RWBf_Apnd_Int(kScrlClassVersion)) return err;
    return stream->RWBf_Apnd_UInt(mTopSubLine);
}

Int cRsrcDataScrl::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (Int err = cRsrcDataView::Obj_GetFrom_RWBf(stream)) return err;
    if (Int err = stream->RWBf_Get_Int(mScrlVersion)) return err;
    UInt top = 1;
    if (Int err = stream->RWBf_Get_UInt(top)) return err;
    // Sub-lines count from 1, so a stored 0 is raised. A number beyond the last sub-line is left
    // alone here and corrected by RsrcDataScrl_VDate_SBar, which knows how many there are.
    mTopSubLine = top < 1 ? 1 : top;
    return 0;
}

// ---- Overrides of the data line ----

Int cRsrcDataScrl::RsrcDataView_Min_Height() {
    return RsrcDataView_Compacted() ? mAttr.mMinCompactedHeight : kScrlMinExpandedHeight;
}

Int cRsrcDataScrl::RsrcDataView_Dflt_Height() { return RsrcDataView_Min_Height(); }

Int cRsrcDataScrl::RsrcDataView_MultiPurpose_Width(const cRsrcSRE* sre) {
    if (RsrcDataView_Compacted() || ScrlLaidOutForPage(sre)) return 0;
    return kScrlStripWidth;
}

void cRsrcDataScrl::RsrcDataView_Flag_Compacted(bool compact) {
    mAttr.mCompacted = compact;
    // Expanding makes no bar here; the next call of RsrcDataScrl_VDate_SBar does.
    if (compact && mScrollBar) {
        ScrlLogAddress("cRsrcDataView::RsrcDataView_Flag_Compacted - DELETING SBar address = ",
                       mScrollBar.get());
        mScrollBar.reset();
    }
}

void cRsrcDataScrl::RsrcDataScrl_Disp_SBar() { mScrollBar.reset(); }

void cRsrcDataScrl::RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                          UInt rsrc, Rect line, Rect maxView, Long dataLine) {
    cRsrcDataView::RsrcDataView_Draw_Title_Cell_Contents(dc, sre, rsrc, line, maxView, dataLine);
    // The entry lines below the resources share the document's default row: nothing to scroll.
    if (rsrc != NilUI) RsrcDataScrl_VDate_SBar(sre, rsrc, line, maxView, NullRect);
}

void cRsrcDataScrl::RsrcDataView_Draw_TitleCell_Data(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                                     Long id, Rect r, Rect maxView) {
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    if (RsrcDataView_Compacted()) {
        cRsrcDataView::RsrcDataView_Draw_TitleCell_Data(dc, sre, 0, id, r, maxView);
        return;
    }
    const Long n = RsrcDataScrl_Num_SubLines(sre, rsrc);
    // Sub-lines whose top lies below the line are hidden by every clip: the walk stops there.
    Long top = r.top;
    for (Long k = mTopSubLine; k <= n && top < r.bottom; ++k) {
        const Int h = RsrcDataScrl_SubLine_Height(sre, rsrc, k);
        RsrcDataScrl_Draw_SubTitleLine(
            dc, sre, rsrc, RsrcDataScrl_Clamp_Rect(top, r.left, top + h + 1, r.right), r, maxView, k);
        top += h;
    }
}

void cRsrcDataScrl::RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                                    UInt rsrc, Rect r, Long dataLine) {
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    if (rsrc != NilUI) {
        dc.saveState();
        // Keeps the sub-lines off the line's outermost pixel on each side.
        Rect inner = r;
        INSET_RECT(&inner, 1, 1);
        dc.clipToRectangle(ZOV::Rectangle(inner));
        if (RsrcDataView_Compacted()) {
            RsrcDataScrl_Draw_Summary(dc, sre, rsrc, r);
        } else {
            const Long n = RsrcDataScrl_Num_SubLines(sre, rsrc);
            Long top = r.top;
            for (Long k = mTopSubLine; k <= n && top < r.bottom; ++k) {
                const Int h = RsrcDataScrl_SubLine_Height(sre, rsrc, k);
                const Rect sub = RsrcDataScrl_Clamp_Rect(top, r.left, top + h + 1, r.right);
                // Each sub-line has its own clip inside that one, so contents too large for it
                // cannot spread over its neighbours. The state is restored before the next
                // sub-line, or the clips would narrow to nothing.
                dc.saveState();
                dc.clipToRectangle(ZOV::Rectangle(sub));
                RsrcDataScrl_Draw_SubLine(dc, sre, line, rsrc, sub, k, r);
                dc.restoreState();
                top += h;
            }
        }
        dc.restoreState();
    }
    // Runs after the restore, so the base class draws without the inset clip. It is also reached
    // for the entry lines, which skip the block above.
    cRsrcDataView::RsrcDataView_Draw_Schedule_Line(dc, sre, line, 0, r, dataLine);
}

void cRsrcDataScrl::RsrcDataView_Track_MultiPur(cRsrcSRE* sre, Point, rSREA hit) {
    if (!sre || !mOwner) return;
    // The scroll bar follows the pointer itself; this only brings it up to date.
    mOwner->RsrcData_VDate_DataScrl_SBar(sre, sre->SRE_RecDisTbl_RecID(hit.line), hit.line, hit.dataLine);
}

// ---- The placeholders of a line that lists nothing of its own ----

namespace {
void ScrlDrawPlaceholder(ZOV::DrawingContext& dc, Rect sub, Long k) {
    Rect box = sub;
    INSET_RECT(&box, 1, 1);
    cStr text;
    text.Str_Cpy_Long(k);
    dc.saveState();
    dc.setColor(ZOV::cColor::red);
    dc.drawStringLineWithAlignment(text, ZOV::Rectangle(box), ZOV::kAlignCenter, ZOV::kAlignMiddle);
    dc.restoreState();
}
}  // namespace

void cRsrcDataScrl::RsrcDataScrl_Draw_SubLine(ZOV::DrawingContext& dc, const cRsrcSRE*, Long, UInt, Rect sub,
                                              Long k, Rect) {
    ScrlDrawPlaceholder(dc, sub, k);
}

void cRsrcDataScrl::RsrcDataScrl_Draw_SubTitleLine(ZOV::DrawingContext& dc, const cRsrcSRE*, UInt, Rect sub,
                                                   Rect, Rect, Long k) {
    ScrlDrawPlaceholder(dc, sub, k);
}

void cRsrcDataScrl::RsrcDataScrl_Draw_Summary(ZOV::DrawingContext&, const cRsrcSRE*, UInt, Rect) {}

// With the default count below this gives 25 sub-lines of 30 pixels, a document 750 pixels high.
Int cRsrcDataScrl::RsrcDataScrl_SubLine_Height(const cRsrcSRE*, UInt, Long) const { return 30; }

Long cRsrcDataScrl::RsrcDataScrl_Num_SubLines(const cRsrcSRE*, UInt) const { return 25; }

Int cRsrcDataScrl::RsrcDataScrl_Get_yGrid_Coord(cRsrcSRE*, UInt, Long, Long, Rect, Int, Int, Int*,
                                                rGraphBar* bar) {
    return bar ? bar->centreY : NilI;
}

// ---- Sub-line geometry: tops are summed in 32 bits and clamped only in the rectangles ----

Long cRsrcDataScrl::RsrcDataScrl_SubLine_Top(const cRsrcSRE* sre, Long top, Long k, UInt rsrc) const {
    if (k >= mTopSubLine)
        for (Long j = mTopSubLine; j < k; ++j) top += RsrcDataScrl_SubLine_Height(sre, rsrc, j);
    else
        for (Long j = k; j < mTopSubLine; ++j) top -= RsrcDataScrl_SubLine_Height(sre, rsrc, j);
    return top;
}

Rect cRsrcDataScrl::RsrcDataScrl_SubLineRect(const cRsrcSRE* sre, Rect r, Long k, UInt rsrc) const {
    const Long top = RsrcDataScrl_SubLine_Top(sre, r.top, k, rsrc);
    return RsrcDataScrl_Clamp_Rect(top, r.left, top + RsrcDataScrl_SubLine_Height(sre, rsrc, k) + 1, r.right);
}

// Counts only sub-lines that fit whole: from 0 to 100 with heights of 30 the bottoms are 30, 60,
// 90 and 120, so the count is 3. Near the end fewer sub-lines remain, so the result depends on
// mTopSubLine.
Long cRsrcDataScrl::RsrcDataScrl_Num_Vis_SubLines(const cRsrcSRE* sre, Rect r, UInt rsrc) const {
    const Long n = RsrcDataScrl_Num_SubLines(sre, rsrc);
    Long count = 0, bottom = r.top;
    for (Long k = mTopSubLine; k <= n; ++k) {
        bottom += RsrcDataScrl_SubLine_Height(sre, rsrc, k);
        if (bottom > r.bottom) break;
        ++count;
    }
    return count;
}

Long cRsrcDataScrl::RsrcDataScrl_Document_Height(const cRsrcSRE* sre, UInt rsrc) const {
    const Long n = RsrcDataScrl_Num_SubLines(sre, rsrc);
    Long height = 0;
    for (Long k = 1; k <= n; ++k) height += RsrcDataScrl_SubLine_Height(sre, rsrc, k);
    return height;
}

// Heights outside are pulled in: above the first visible sub-line gives the one before it, so a
// drag can scroll up step by step, and below the last gives the last. It fails, leaving k alone,
// when there is no sub-line from mTopSubLine on.
bool cRsrcDataScrl::RsrcDataScrl_Find_SubLineNum(cRsrcSRE* sre, UInt rsrc, Rect r, Int y, Int* k) {
    const Long n = RsrcDataScrl_Num_SubLines(sre, rsrc);
    Long top = r.top;
    for (Long j = mTopSubLine; j <= n; ++j) {
        const Long bottom = top + RsrcDataScrl_SubLine_Height(sre, rsrc, j) + 1;
        Long found = 0;
        if (j == mTopSubLine && y < top)
            found = mTopSubLine > 1 ? mTopSubLine - 1 : 1;
        else if (j == n && y > bottom)
            found = n;
        else if (y >= top && y <= bottom)
            found = j;
        if (found) {
            if (k) *k = Int(found > MaxI ? MaxI : found);
            return true;
        }
        // With top 100 and height 30 the first range is 100 to 131 and the next starts at 130. The
        // shared rows go to the upper sub-line, which is tested first.
        top = bottom - 1;
    }
    return false;
}

bool cRsrcDataScrl::RsrcDataScrl_Show_SubLineNum(cRsrcSRE* sre, UInt rsrc, Long line, Long dataLine, Int k,
                                                 Int* offset) {
    // A compacted line or one laid out for a page has no scroll bar: there is nothing to reveal.
    if (!sre || !mOwner || RsrcDataView_Compacted() || ScrlLaidOutForPage(sre)) return false;
    // Brings the bar's values up to date before they are read below. The row may have no room for
    // the bar, hence the null test that follows.
    mOwner->RsrcData_VDate_DataScrl_SBar(sre, rsrc, line, dataLine);
    const boost::shared_ptr<cRsrcScrlBar> bar = mScrollBar;  // kept while it scrolls
    if (!bar || k < 1 || k > RsrcDataScrl_Num_SubLines(sre, rsrc)) return false;
    // A line too low for a whole sub-line still shows the one at its top.
    const Long c = bar->SBar_CurVal(), v = bar->LSBar_VisLines() > 1 ? bar->LSBar_VisLines() : 1;
    Long target = 0, delta = 0;
    if (k < c) {
        target = k;
        delta = k - c;
    } else if (k <= c + v - 1) {
        return false;
    } else {
        target = k + 1 - v;
        delta = k - (c + v - 1);
    }
    const Long pixels = bar->LSBar_Get_BitsToScroll(delta);
    bar->LSBar_Do_Scroll(target);
    // The value did not move, so the caller's offset must stay as it is too.
    if (bar->SBar_CurVal() == c) return false;
    // The distance is added to offset, not stored over it, so a caller can gather it over several
    // scrolls.
    if (offset) {
        *offset = RsrcGeom_Clamp16(Long(*offset) + pixels);
        W_Bug("Offset ", Long(*offset));
    }
    return true;
}

// Makes the bar if needed and fits its place, range and value to the line's current geometry.
// Returns true only if a bar exists at the end. An empty timeline, as passed by the title drawing,
// leaves the bar's scroll frame as it was.
bool cRsrcDataScrl::RsrcDataScrl_VDate_SBar(const cRsrcSRE* sre, UInt rsrc, Rect title, Rect maxView,
                                            Rect timeline) {
    if (!sre) return false;
    if (RsrcDataView_Compacted()) {
        mScrollBar.reset();
        return false;
    }
    if (ScrlLaidOutForPage(sre)) return false;
    Rect area = title;
    area.top = Int(area.top + 1);
    area.bottom = Int(area.bottom - 1);
    Long v = RsrcDataScrl_Num_Vis_SubLines(sre, area, rsrc);
    const Long n = RsrcDataScrl_Num_SubLines(sre, rsrc);
    // Scrolled past the end, or pointing at a sub-line that is gone (which would show an empty
    // line): the last sub-line becomes the last visible one.
    if (Long(mTopSubLine) > n + 1 - v || (mTopSubLine > 1 && Long(mTopSubLine) > n)) {
        // Counting from a sub-line that is gone finds none, so the count is taken again from 1.
        // With n = 10, mTopSubLine 12 and room for 4, v goes from 0 to 4 and the new top is 10 + 1
        // - 4 = 7, showing 7 to 10.
        mTopSubLine = 1;
        v = RsrcDataScrl_Num_Vis_SubLines(sre, area, rsrc);
        mTopSubLine = UInt(n + 1 - v < 1 ? 1 : n + 1 - v);
        sre->invalidateRect(area);
    }
    W_Bug("RsrcDataScrl_VDate_SBar - NUM CUR VIS LINES = ", v);
    cRsrcSRE* editor = const_cast<cRsrcSRE*>(sre);
    if (!mScrollBar) {
        mScrollBar.reset(new cRsrcScrlBar(NullRect, sre->host(), area, kScrlPixelsPerLine,
                                          Int(v < MaxI ? v : MaxI), rsrc, this, editor));
        sre->host().addInnerScrollbar(mScrollBar->RsrcScrlBar_HostLink());
        ScrlLogAddress("RsrcDataScrl_VDate_SBar - CREATING SBar address   = ", mScrollBar.get());
    }
    cRsrcScrlBar& bar = *mScrollBar;
    bar.RsrcScrlBar_Set_TitleRect(title);

    // The strip lies right of the title, so its width is added before clipping to maxView.
    Rect widened = area;
    widened.right = Int(widened.right + RsrcDataView_MultiPurpose_Width(sre));
    Rect visible = NullRect;
    SECT_RECT(widened, maxView, &visible);
    Rect control = area;
    if (control.top < visible.top) control.top = Int(visible.top + 1);
    if (control.bottom > visible.bottom) control.bottom = Int(visible.bottom - 1);
    // A piece 15 pixels high or less, such as 100 to 115, gets no control: the bar keeps its last
    // rectangle and is only marked as not laid out.
    if (control.bottom - control.top <= 15) {
        control.top = control.bottom = 0;
        bar.RsrcScrlBar_Set_LaidOut(false);
    } else {
        bar.SBar_VDate_CntlRect(control);
        bar.RsrcScrlBar_Set_LaidOut(true);
    }

    if (!Empty_Rect(timeline)) {
        Rect scrolled = timeline;
        INSET_RECT(&scrolled, 1, 1);
        Rect content = sre->SRE_ContRect();
        content.top = Int(content.top + 1);
        content.bottom = Int(content.bottom - 1);
        SECT_RECT(scrolled, content, &scrolled);
        bar.SBar_Set_Frame(scrolled);
    }

    bar.LSBar_VDate(v, n);
    W_Bug("RsrcDataScrl_VDate_SBar - VDATING SBar (visLines, maxLines) = ", v, n);
    // If all sub-lines fit with room to spare, the bar is held at a single position and the line
    // returns to its start: 25 sub-lines of 30 need 750, so a height of 751 does this and 750 does
    // not.
    if (Long(RsrcDataView_Cur_Height()) > RsrcDataScrl_Document_Height(sre, rsrc)) {
        mTopSubLine = 1;
        bar.SBar_Set_MaxVal(1, false);
        bar.SBar_Set_CurVal(1, false);
    } else {
        bar.SBar_Set_MaxVal(n, false);
        bar.SBar_Set_CurVal(mTopSubLine, false);
    }

    // The row (this line's owner) may not have room for its scroll bars where the line lies.
    cSRpt* model = sre->SRE_SRpt();
    const Long line = model ? model->SRpt_RecDisTbl_RecLNum(rsrc) : 0;
    if (mOwner && line > 0) {
        // This can release the row's bars, this one included, so the reference bar must not be
        // used after it.
        mOwner->RsrcData_ShowHide_DataScrl_SBar(sre, line, true);
        // Hiding released the row's bars.
        if (!mScrollBar) return false;
    }
    // Active only while its view is both the front resource view and active itself.
    mScrollBar->SBar_Activate(cRsrcSRE::frontResourceView(true) == sre && sre->isActive());
    return true;
}
