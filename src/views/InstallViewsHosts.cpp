#include "views/InstallViewsHosts.h"

#include "viewmodel/legend/ILegendHosts.h"
#include "views/preview/page/InstallPageEditorHosts.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// A legend line's sample: the example bar of the style laid out in its half of the row.
class cLegendSampleBars : public ILegendBarHost {
public:
    void Legend_Draw_GraphBar(ZOV::DrawingContext& ctx, const rBarStyle& style, Int kind, const Rect& r,
                              Double percent) override {
        rGraphBar bar;
        bar.style = style;
        GET_GraphBar_FOR_RECT(&bar, kind, r, 4, percent);
        DRAW_GRAPH_BAR(ctx, &bar, kLabelMode_All);
    }
};

cLegendSampleBars gLegendSampleBars;

}  // namespace

void InstallViewsHosts() {
    LegendBarHost_Set(&gLegendSampleBars);
    InstallPageEditorHosts();
}
