#include "views/resource/scale/cRDScale.h"

#include <algorithm>
#include <cmath>

#include "core/color/cZOVColor.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/field/rEInfo.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataScale.h"

namespace {

// The edit metrics of the scale's labels: one line, no descent.
rEInfo RDScale_Metrics(ZOV::TextLayoutManager& layout, const rTInfo& style) {
    rEInfo metrics = CALC_EInfo(layout, style, 0, 1, 1, 0, false, false, true);
    metrics.afterLineBreaks = 3;
    return metrics;
}

// The decimals of a label: none for whole values, two for quarters, one for the other tenths.
Int RDScale_Decimals(double v) {
    if (v == 0.0) return 0;
    if (v == 0.25 || v == 0.75) return 2;
    return v < 1.0 ? 1 : 0;
}

}  // namespace

cRDScale::cRDScale(cRsrcDataScale* dataView) : mDataView(dataView) {}

Int cRDScale::ObjectType() const { return kObjectType; }

// Stored form: the object header (4-byte 0, Int object type), Int version 1.
Int cRDScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kClassVersion);
}

Int cRDScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mVersion);
}

Int cRDScale::RDScale_Width(ZOV::TextLayoutManager& layout) const {
    if (!mDataView) return 0;
    ZOV::TextLayoutManager::StateSaver saved(layout);
    layout.setFontInfo(mDataView->RsrcDataView_Attr().mScale.mScaleStyle);
    const cStr widest("000");
    return Int(layout.stringLineWidth(widest, 0, ULong(widest.Str_Length())) + 8.0f);
}

Int cRDScale::RDScale_Size(const cRsrcSRE* sre) {
    if (!sre) return 0;
    return RDScale_Width(const_cast<cRsrcSRE*>(sre)->asyncTextLayoutManager());
}

Int cRDScale::RDScale_MinInc(ZOV::TextLayoutManager& layout) {
    if (!mDataView) return 0;
    // The label style's alignments are fixed here and kept in the line's attributes.
    rTInfo& style = mDataView->RsrcDataView_Attr().mScale.mScaleStyle;
    style.vAlign = 2;
    style.hAlign = 1;
    style.lineSpacing = 0;
    const rEInfo metrics = RDScale_Metrics(layout, style);
    return Calc_EInfo_LineHth(&metrics, 1);
}

void cRDScale::RDScale_Calc_Incs(ZOV::TextLayoutManager&, Rect, double, double*, double*, double*) {}

void cRDScale::RDScale_Calc_Incs_From(ZOV::TextLayoutManager& layout, Rect r, double max, const double* steps,
                                      Int count, double* pixelsPerIncrement, double* increment,
                                      double* numIncrements) {
    const Int minInc = RDScale_MinInc(layout);
    const double height = double(r.bottom - r.top);
    if (minInc <= 0 || count < 1) return;
    const double fit = height / double(minInc);
    if (!(fit > 0.0) || !std::isfinite(max) || max < 0.0) return;
    const double smallest = max / fit;
    // The first step that covers the smallest; past the list's last, the maximum itself.
    double step = max;
    for (Int i = 0; i < count; ++i)
        if (steps[i] > smallest) {
            step = steps[i];
            break;
        }
    const double n = step > 0.0 ? max / step : 0.0;
    if (increment) *increment = step;
    if (numIncrements) *numIncrements = n;
    if (pixelsPerIncrement) *pixelsPerIncrement = n > 0.0 ? height / n : 0.0;
}

void cRDScale::RDScale_Draw(ZOV::DrawingContext& dc, const cVPlnSRE*, Rect clip, Rect values, double max) {
    if (!mDataView) return;
    const rRsrcDataViewAttr& attr = mDataView->RsrcDataView_Attr();
    rTInfo labelStyle = attr.mScale.mScaleStyle;
    labelStyle.vAlign = 1;
    labelStyle.hAlign = 1;
    const rEInfo metrics = RDScale_Metrics(dc, attr.mScale.mScaleStyle);
    const bool onBlack = (attr.mBackgroundOption == 2 || attr.mBackgroundOption == 4) &&
                         attr.mBackgroundColor == cZOVColor::black;
    const ZOV::cColor& pen = onBlack ? ZOV::cColor::white : ZOV::cColor::black;
    if (onBlack) labelStyle.color = cZOVColor::white;

    const Int half = Int(0.5 * double(RDScale_MinInc(dc)));
    const Rect labels{Int(values.top - half), values.left, Int(values.bottom + half), values.right};
    double pixels = NilD, increment = NilD, count = NilD;
    RDScale_Calc_Incs(dc, values, max, &pixels, &increment, &count);
    if (IS_NilD(pixels) || IS_NilD(increment) || IS_NilD(count) || !(count >= 1.0)) return;

    const Long tickRight = Long(labels.right) - 1, tickLeft = Long(labels.right) - 3;
    const auto tick = [&](double a, double v) {
        dc.resetBrushState();
        dc.setColor(pen);
        dc.setLineWidth(0.25f);
        const Long y = Long(std::trunc(double(values.bottom) - a));
        dc.strokeLine(ZOV::Point2D(float(tickLeft), float(y) + 0.5f), ZOV::Point2D(float(tickRight), float(y) + 0.5f));
        const Rect box{Int(std::clamp<Long>(Long(std::trunc(double(y) - pixels / 2.0)), -MaxI, MaxI)), labels.left,
                       Int(std::clamp<Long>(Long(std::trunc(double(y) + pixels / 2.0)), -MaxI, MaxI)),
                       Int(tickLeft - 1)};
        cStr text;
        text.Str_Cpy_Double(v, RDScale_Decimals(v), false, false);
        cTE::TE_Draw_TE_Text(dc, labelStyle, metrics, box, clip, false, &text);
    };
    double a = 0.0, v = 0.0;
    for (Int i = 1; i == 1 || count > double(i - 1); ++i) {
        ZOV::TextLayoutManager::StateSaver saved(dc);
        tick(a, v);
        a += pixels;
        v += increment;
        // No scale has more labels than pixels.
        if (i > 4096) break;
    }
    // The top of the range is labelled too.
    tick(a, v);
}
