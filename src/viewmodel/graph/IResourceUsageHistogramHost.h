// What the resource-usage graph asks of the views: drawing one resource's usage histogram.
// The resource view installs it at start-up; without a host the graph draws nothing.
#pragma once

#include <vector>

#include "core/cTypes.h"

class cAssignDB;
class ISRE;
namespace ZOV {
class DrawingContext;
}

class IResourceUsageHistogramHost {
public:
    virtual ~IResourceUsageHistogramHost() = default;
    // One resource's histogram in band; an empty bar list covers all its assignments, and
    // resource 0 with no bars stands for an empty graph.
    virtual void DrawResourceUsageHistogram(ZOV::DrawingContext& dc, const ISRE* editor, cAssignDB* store,
                                            Long resource, const std::vector<Long>& bars, Int timelineUnit,
                                            Long workUnits, const Rect& band) = 0;
};

// Not owned; null removes it.
void ResourceUsageHistogramHost_Set(IResourceUsageHistogramHost* host);
IResourceUsageHistogramHost* ResourceUsageHistogramHost_Get();
