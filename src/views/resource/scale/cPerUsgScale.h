// The scale of the percent-usage line.
#pragma once

#include "views/resource/scale/cRDScale.h"

class cPerUsgScale : public cUsgScale {
public:
    static constexpr Int kObjectType = 719;

    explicit cPerUsgScale(cRsrcDataScale* dataView);

    Int ObjectType() const override;
    void RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max, double* pixelsPerIncrement,
                           double* increment, double* count) override;
};
