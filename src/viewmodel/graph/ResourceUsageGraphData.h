// The settings of the resource-usage band under a report's chart, one histogram per resource,
// and the list of resources it graphs now (those of the selected activities, or one chosen).
#pragma once

#include <utility>
#include <vector>

#include "core/cTypes.h"

class cRWBf;
class ISRE;
namespace ZOV {
class DrawingContext;
}

// The scroll bar with which an editor pages through the graphed resources.
class IResourceUsageGraphScrollBar {
public:
    virtual ~IResourceUsageGraphScrollBar() = default;
    // Sets the value, clamped to the scroll bar's range.
    virtual void SBar_Set_CurVal(Long value, bool redraw) = 0;
    // Shows or hides the scroll bar beside the graph rectangle, taking its counts from the graph.
    virtual void validate(const Rect& graphRect) = 0;
};

class ResourceUsageGraphData {
public:
    // A graphed resource and the selected bars assigned to it.
    using GraphedResource = std::pair<Long, std::vector<Long>>;
    using GraphedResources = std::vector<GraphedResource>;

    // Pixels of one resource's band.
    static constexpr Long kBandHeight = 55;

    // Stored form: Long height, Bool shown, Long resource id, Bool all assignments, Bool by
    // selection. The list and the first visible number are not stored.
    Int read(cRWBf* stream);
    Int write(cRWBf* stream) const;

    // Bands that fit the height while the list follows the selection (at least one), else 1.
    Long getVisibleResources() const;
    // The list's entries while it follows the selection and is not empty, else 1.
    Long getTotalResources() const;
    // mFirstVisible kept within 1 … total − visible + 1.
    Long getFirstVisibleResource() const;
    void setFirstVisibleResource(Long n);

    // Rebuilds the list while the band is shown, and brings the editor's scroll bar along.
    void validate(const ISRE* editor);
    // Draws one histogram per visible resource through the histogram host.
    void draw(ZOV::DrawingContext& dc, const ISRE* editor, const Rect& band);
    // The resources assigned to the bars the editor has selected (bars, or every bar but summary
    // bars of the selected rows), each with those bars, in selection order; true when the
    // selection held a bar or a line.
    static bool getResourcesFromSelectedTasks(const ISRE* editor, GraphedResources& out);

    GraphedResources mGraphedResources;
    Long mGraphHeight = kBandHeight;
    // The one resource graphed while the list does not follow the selection; 0 none.
    Long mGraphResourceID = 0;
    bool mShowPercentUsage = false;
    bool mShowAllAssignments = true;
    bool mResourcesBySelection = true;
    Long mFirstVisible = 1;
};
