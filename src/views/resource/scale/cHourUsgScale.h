// The scale of the hour-usage line.
#pragma once

#include "views/resource/scale/cRDScale.h"

// One override picks the steps between hour labels, which the inherited tick and drawing code then
// uses; the other reports the object type.
class cHourUsgScale : public cUsgScale {
public:
    static constexpr Int kObjectType = 713;

    explicit cHourUsgScale(cRsrcDataScale* dataView);

    Int ObjectType() const override;
    void RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max, double* pixelsPerIncrement,
                           double* increment, double* count) override;
};
