#include "viewengine/text/ThemeMetric.h"

namespace {

struct rThemeMetric {
    Int metric;
    Int pixels;
};

// The choice-list button is as wide as a small scroll bar and as high as a one-line cell.
constexpr rThemeMetric kThemeMetrics[] = {
    {kThemeMetricChoiceButtonHeight, 20},
    {kThemeMetricChoiceButtonWidth, 16},
};

}  // namespace

Int ThemeMetric(Int metric) {
    for (const rThemeMetric& m : kThemeMetrics)
        if (m.metric == metric) return m.pixels;
    return 0;
}
