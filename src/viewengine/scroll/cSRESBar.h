// The grid-and-timeline editor's two pixel scroll bars, which move the editor's origin, and the
// line scroll bar that pages through the resources of the usage graph under a chart.
#pragma once

#include "viewengine/scroll/cSBar.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"

class cSRE;

class cSRESBar : public cBSBar {
public:
    static constexpr Int kObjectType = 559;

    cSRESBar(Rect frame, cSRE& editor, Rect place, Int direction, Int lineStep, Int pageStep);
    Int ObjectType() const override { return kObjectType; }

    Rect SBar_Get_RectToScroll() override;
    void BSBar_Scroll_Contents(Long delta) override;
    void SBar_Update_VoidRects(Rect* pair) override;

private:
    cSRE& mEditor;
};

class ResourceUsageGraphScrollBar : public cLSBar, public IResourceUsageGraphScrollBar {
public:
    static constexpr Int kObjectType = 762;

    ResourceUsageGraphScrollBar(Rect frame, cSRE& editor, Rect place, Int pixelsPerLine, Int pageLines);
    Int ObjectType() const override { return kObjectType; }

    // Shown only while wanted and the view model shows the graph; then placed just inside the
    // graph's left edge with the graph's counts.
    void validate(const Rect& graph) override;
    void SBar_Set_CurVal(Long value, bool redraw) override { cSBar::SBar_Set_CurVal(value, redraw); }
    void SBar_FlagVis(bool on) override;
    void LSBar_Scroll_Contents(Long lines, Long pixels) override;
    bool wanted() const { return mWanted; }

private:
    cSRE& mEditor;
    Bool mWanted = false;
};
