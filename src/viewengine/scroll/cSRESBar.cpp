// The editor's pixel bars and the usage graph's resource bar.
#include "viewengine/scroll/cSRESBar.h"

#include "core/geom/Geometry.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"

cSRESBar::cSRESBar(Rect frame, cSRE& editor, Rect place, Int direction, Int lineStep, Int pageStep)
    : cBSBar(frame, editor.host(), place, direction, lineStep, pageStep), mEditor(editor) {}

// The vertical bar takes its height from the content rectangle but its sides from the inner one;
// the horizontal bar uses the main column section. Both are inset by one pixel.
Rect cSRESBar::SBar_Get_RectToScroll() {
    Rect r;
    if (mDirection == kVertical) {
        r = mEditor.SRE_ContRect();
        const Rect inner = mEditor.SRE_InnerRect();
        r.left = inner.left;
        r.right = inner.right;
        INSET_RECT(&r, 1, 1);
    } else {
        r = mEditor.SRE_ColSectRect(cSRE::kSectMain);
        INSET_RECT(&r, 1, 1);
        // Added after the inset, so the left edge lies one pixel plus the grid line's width
        // inside: a section starting at 100 with a line width of 1 scrolls from 102.
        r.left = Int(r.left + mEditor.SRE_GridLineWth());
    }
    return r;
}

void cSRESBar::BSBar_Scroll_Contents(Long delta) {
    if (mDirection == kVertical)
        mEditor.SRE_Scroll_VertOff(delta);
    else
        mEditor.SRE_Scroll_HorizOff(delta);
    mEditor.SRE_VDate(false, false);
    mEditor.SRE_Handle_Scroll_Contents();
}

// When the editor's selection type asks for it, a horizontal scroll widens the first exposed
// rectangle by one pixel into the moved area and repaints a two-pixel strip at the opposite edge.
// With a scrolled area from 100 to 500, an exposed 480 to 500 becomes 479 to 500, and 100 to 102
// is invalidated.
void cSRESBar::SBar_Update_VoidRects(Rect* pair) {
    if (pair && mDirection == kHorizontal && mEditor.SRE_VoidRs_SelType() && !Empty_Rect(pair[0])) {
        const Rect scrolled = SBar_Get_RectToScroll();
        Rect& r = pair[0];
        if (r.right == scrolled.right) {
            r.left = Int(r.left - 1);
            mOwner.invalidateRect(Rect{scrolled.top, scrolled.left, scrolled.bottom, Int(scrolled.left + 2)});
        } else if (r.left == scrolled.left) {
            r.right = Int(r.right + 1);
            mOwner.invalidateRect(
                Rect{scrolled.top, Int(scrolled.right - 2), scrolled.bottom, scrolled.right});
        }
    }
    cBSBar::SBar_Update_VoidRects(pair);
    mEditor.invalidate();
}

// ---- ResourceUsageGraphScrollBar ----

ResourceUsageGraphScrollBar::ResourceUsageGraphScrollBar(Rect frame, cSRE& editor, Rect place,
                                                         Int pixelsPerLine, Int pageLines)
    : cLSBar(frame, editor.host(), place, kVertical, pixelsPerLine, pageLines), mEditor(editor) {}

void ResourceUsageGraphScrollBar::validate(const Rect& graph) {
    cSRpt* report = mEditor.SRE_SRpt();
    ResourceUsageGraphData* data = report ? &report->SRpt_RsrcUsageGraph() : nullptr;
    const bool show = mWanted && data && data->mShowPercentUsage && data->mResourcesBySelection;
    // The base is called directly because this class's own SBar_FlagVis(true) calls validate,
    // which would recurse.
    cSBar::SBar_FlagVis(show);
    if (!show) return;
    SBar_Set_Offsets(
        Rect{Int(graph.top + 1), Int(graph.left + 1), Int(graph.bottom - 1), Int(graph.left + 1)},
        Rect{0, -kControlThickness, 0, 0});
    SBar_VDate_NobHth();
    // The data is brought up to date before its counts are read, and the range is set before the
    // position.
    data->validate(&mEditor);
    LSBar_VDate(data->getVisibleResources(), data->getTotalResources());
    cSBar::SBar_Set_CurVal(data->getFirstVisibleResource());
}

void ResourceUsageGraphScrollBar::SBar_FlagVis(bool on) {
    if (!on) {
        cSBar::SBar_FlagVis(false);
        return;
    }
    // Set first, since validate reads mWanted; the bar still stays hidden without a report or with
    // the graph off.
    mWanted = on;
    validate(mEditor.SRE_RsrcGraph_Rect());
}

void ResourceUsageGraphScrollBar::LSBar_Scroll_Contents(Long lines, Long) {
    cSRpt* report = mEditor.SRE_SRpt();
    if (!report) return;
    ResourceUsageGraphData& data = report->SRpt_RsrcUsageGraph();
    data.setFirstVisibleResource(data.getFirstVisibleResource() + lines);
    mEditor.invalidate();
}
