// Report cells laid out as the program lays them out (text indented 3 pixels and set 1 pixel
// down), installed for the object's lifetime as the view engine installs its metrics at start-up.
#pragma once

#include "viewengine/text/TextAttributes.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/text/rCellEInfo.h"

class cCellEditMetrics : public IEditMetricsHost {
public:
    cCellEditMetrics() { EditMetricsHost_Set(this); }
    ~cCellEditMetrics() override { EditMetricsHost_Set(nullptr); }
    cCellEditMetrics(const cCellEditMetrics&) = delete;
    cCellEditMetrics& operator=(const cCellEditMetrics&) = delete;
    rCellEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs) override {
        rCellEInfo info;
        static_cast<rEInfo&>(info) = ::CALC_EInfo(layout, attrs, 0, 3, 1, 0, false, false, false);
        return info;
    }
    Int Calc_EInfo_LineHth(const rCellEInfo& info, Int lines) override {
        return ::Calc_EInfo_LineHth(static_cast<const rEInfo*>(&info), lines);
    }
};
