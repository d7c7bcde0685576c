// The value scale that a usage data line draws beside its graph.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

namespace ZOV {
class DrawingContext;
class TextLayoutManager;
}  // namespace ZOV

class cRsrcDataScale;
class cStr;
class cRsrcSRE;
class cVPlnSRE;

class cRDScale : public cObj {
public:
    static constexpr Int kObjectType = 721;
    static constexpr Int kClassVersion = 1;

    explicit cRDScale(cRsrcDataScale* dataView);

    Int ObjectType() const override;
    // Object header, Int version (1).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The strip's width: "000" in the line's scale style plus 8, on the editor's layout manager.
    virtual Int RDScale_Size(const cRsrcSRE* sre);
    // Labels every increment from 0 over the rectangle's height up to max; the base scale has no
    // steps and leaves the outputs as they were.
    virtual void RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max,
                                   double* pixelsPerIncrement, double* increment, double* count);
    // Ticks and labels at the right of values, clipped to clip; nothing when no increment fits.
    void RDScale_Draw(ZOV::DrawingContext& dc, const cVPlnSRE* sre, Rect clip, Rect values, double max);
    // The height of one label line; sets the line's scale style to bottom and right alignment.
    Int RDScale_MinInc(ZOV::TextLayoutManager& layout);
    // RDScale_Size on any layout manager (the schedule view's graph has no resource editor).
    Int RDScale_Width(ZOV::TextLayoutManager& layout) const;
    // The ticks the drawing puts on values: the y of each and its value, from 0 up; none when no
    // increment fits.
    struct rTick {
        Long y;
        double value;
    };
    std::vector<rTick> RDScale_Ticks(ZOV::TextLayoutManager& layout, Rect values, double max, double* pixels);
    // A tick's label: no decimals for 0 and whole values, two for quarters, one below 1.
    static cStr RDScale_Label(double value);
    // Where the label of a tick is drawn: its box, moved so that its one line stays inside the
    // clip; empty when the line would leave its box (its share of the scale) to stay inside.
    static Rect RDScale_Label_Box(Rect box, Rect clip, Int lineHeight);

    cRsrcDataScale* RDScale_DataView() const { return mDataView; }
    void RDScale_Set_DataView(cRsrcDataScale* view) { mDataView = view; }

protected:
    // The increments with the kind's list of steps, smallest first: the first step larger than
    // what one label may cover, else the maximum itself.
    void RDScale_Calc_Incs_From(ZOV::TextLayoutManager& layout, Rect r, double max, const double* steps,
                                Int count, double* pixelsPerIncrement, double* increment,
                                double* numIncrements);

    cRsrcDataScale* mDataView;  // not retained
    Int mVersion = 0;
};

// The usage lines' scales: the scale's record, then an Int version of their own (1).
class cUsgScale : public cRDScale {
public:
    static constexpr Int kKindVersion = 1;

    using cRDScale::cRDScale;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

protected:
    Int mKindVersion = 0;
};
