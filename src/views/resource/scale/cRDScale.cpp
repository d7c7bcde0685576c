/*
 * Turns a maximum value and a rectangle into ticks and labels, and stores the scale's record.
 * RDScale_Draw asks RDScale_Ticks for positions, which calls the virtual RDScale_Calc_Incs; a
 * derived scale answers through RDScale_Calc_Incs_From with its own steps. Each tick then gets its
 * text from RDScale_Label and its place from RDScale_Label_Box. The label style lives in the data
 * view's attributes, so measuring and drawing share it, and without a data view nothing is drawn.
 */
#include "views/resource/scale/cRDScale.h"

#include <algorithm>
#include <cmath>

#include "core/color/cZOVColor.h"
#include "core/geom/Geometry.h"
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
    // Zero needs its own case, or the test below 1 would give it a decimal.
    if (v == 0.0) return 0;
    // Exact comparison works here because 0.25 and 0.75, and sums of 0.25, are exact in binary.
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
    // Writes the constant, so a version read earlier into mVersion is not carried over.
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
    // The 8 is added before the cast drops the fraction: 20.6 becomes 28.
    return Int(layout.stringLineWidth(widest, 0, ULong(widest.Str_Length())) + 8.0f);
}

Int cRDScale::RDScale_Size(const cRsrcSRE* sre) {
    if (!sre) return 0;
    return RDScale_Width(const_cast<cRsrcSRE*>(sre)->asyncTextLayoutManager());
}

Int cRDScale::RDScale_MinInc(ZOV::TextLayoutManager& layout) {
    // The 0 makes RDScale_Calc_Incs_From return before it divides.
    if (!mDataView) return 0;
    // The label style's alignments are fixed here and kept in the line's attributes.
    rTInfo& style = mDataView->RsrcDataView_Attr().mScale.mScaleStyle;
    // These must be set before the metrics, which are computed from the style.
    style.vAlign = 2;
    style.hAlign = 1;
    style.lineSpacing = 0;
    const rEInfo metrics = RDScale_Metrics(layout, style);
    return Calc_EInfo_LineHth(&metrics, 1);
}

// Leaving the outputs alone lets RDScale_Ticks find its Nil presets again and return no ticks.
void cRDScale::RDScale_Calc_Incs(ZOV::TextLayoutManager&, Rect, double, double*, double*, double*) {}

void cRDScale::RDScale_Calc_Incs_From(ZOV::TextLayoutManager& layout, Rect r, double max, const double* steps,
                                      Int count, double* pixelsPerIncrement, double* increment,
                                      double* numIncrements) {
    const Int minInc = RDScale_MinInc(layout);
    const double height = double(r.bottom - r.top);
    // The outputs stay untouched on this and the next early return, which is how the caller learns
    // that there is no scale.
    if (minInc <= 0 || count < 1) return;
    const double fit = height / double(minInc);
    // The negated test also rejects NaN. A maximum of 0 passes and ends with a count of 0.
    if (!(fit > 0.0) || !std::isfinite(max) || max < 0.0) return;
    // The value that one label's height covers. With height 100, labels 12 high and maximum 100,
    // it is 12; the percent steps then give 25, a count of 4 and 25 pixels each.
    const double smallest = max / fit;
    // The first step that covers the smallest; past the list's last, the maximum itself.
    double step = max;
    for (Int i = 0; i < count; ++i)
        if (steps[i] > smallest) {
            // A step equal to the smallest is passed over, so neighbouring labels get more than
            // the bare line height.
            step = steps[i];
            break;
        }
    // The count may be fractional: a maximum of 90 in steps of 25 gives 3.6.
    const double n = step > 0.0 ? max / step : 0.0;
    if (increment) *increment = step;
    if (numIncrements) *numIncrements = n;
    if (pixelsPerIncrement) *pixelsPerIncrement = n > 0.0 ? height / n : 0.0;
}

std::vector<cRDScale::rTick> cRDScale::RDScale_Ticks(ZOV::TextLayoutManager& layout, Rect values, double max,
                                                     double* pixelsOut) {
    std::vector<rTick> ticks;
    // The Nil presets show afterwards whether the increments were filled in.
    double pixels = NilD, increment = NilD, count = NilD;
    RDScale_Calc_Incs(layout, values, max, &pixels, &increment, &count);
    if (pixelsOut) *pixelsOut = pixels;
    // A count below 1 means the step exceeds the maximum, as with a percent maximum of 5 and a
    // step of 10, and yields no ticks. The caller's pixels have already been written by then.
    if (IS_NilD(pixels) || IS_NilD(increment) || IS_NilD(count) || !(count >= 1.0)) return ticks;
    // As many steps as count rounds up to, then one more, so that the top of the range is
    // labelled too; no scale has more labels than it has pixels.
    double a = 0.0, v = 0.0;
    // A count of 3.6 runs four times and the push after the loop makes five ticks: 0, 25, 50, 75
    // and 100. The last one can lie above the rectangle's top. A count of exactly 4 also gives
    // five.
    for (Int i = 1; (i == 1 || count > double(i - 1)) && i <= 4096; ++i) {
        // Positions go up from the bottom, so the distance is subtracted.
        ticks.push_back({Long(std::trunc(double(values.bottom) - a)), v});
        a += pixels;
        v += increment;
    }
    ticks.push_back({Long(std::trunc(double(values.bottom) - a)), v});
    return ticks;
}

cStr cRDScale::RDScale_Label(double value) {
    cStr text;
    text.Str_Cpy_Double(value, RDScale_Decimals(value), false, false);
    return text;
}

Rect cRDScale::RDScale_Label_Box(Rect box, Rect clip, Int lineHeight) {
    // The text is drawn inside the clip less a pixel each side; its line is centred on the tick.
    const Long top = Long(clip.top) + 1, bottom = Long(clip.bottom) - 1;
    const Long lineTop = (Long(box.top) + box.bottom - lineHeight) / 2, lineBottom = lineTop + lineHeight;
    Long shift = 0;
    if (lineTop < top)
        shift = top - lineTop;
    else if (lineBottom > bottom)
        shift = bottom - lineBottom;
    // With that box and a clip top of 45, the line moves down 2 to end at 58 and is kept. A clip
    // top of 50 would move it 7, to 63, past the box's 60, so the label is dropped. A clip too
    // short for one line fails here too.
    if (lineTop + shift < std::max<Long>(top, box.top) ||
        lineBottom + shift > std::min<Long>(bottom, box.bottom))
        return NullRect;
    return Rect{Int(box.top + shift), box.left, Int(box.bottom + shift), box.right};
}

void cRDScale::RDScale_Draw(ZOV::DrawingContext& dc, const cVPlnSRE*, Rect clip, Rect values, double max) {
    if (!mDataView) return;
    const rRsrcDataViewAttr& attr = mDataView->RsrcDataView_Attr();
    const rEInfo metrics = RDScale_Metrics(dc, attr.mScale.mScaleStyle);
    // A copy, so the alignment and colour set for drawing don't reach the stored attributes.
    rTInfo labelStyle = attr.mScale.mScaleStyle;
    labelStyle.vAlign = 1;
    labelStyle.hAlign = 1;
    // On a black title background the ticks and labels are white.
    const bool onBlack = (attr.mBackgroundOption == 2 || attr.mBackgroundOption == 4) &&
                         attr.mBackgroundColor == cZOVColor::black;
    const ZOV::cColor& pen = onBlack ? ZOV::cColor::white : ZOV::cColor::black;
    if (onBlack) labelStyle.color = cZOVColor::white;

    const Int half = Int(0.5 * double(RDScale_MinInc(dc)));
    const Rect labels{Int(values.top - half), values.left, Int(values.bottom + half), values.right};
    double pixels = 0.0;
    const std::vector<rTick> ticks = RDScale_Ticks(dc, values, max, &pixels);
    const Long tickLeft = Long(labels.right) - 3, tickRight = Long(labels.right) - 1;
    for (const rTick& t : ticks) {
        ZOV::TextLayoutManager::StateSaver saved(dc);
        dc.resetBrushState();
        dc.setColor(pen);
        dc.setLineWidth(0.25f);
        // The half pixel puts the thin line in the middle of its pixel row.
        const float y = float(t.y) + 0.5f;
        dc.strokeLine(ZOV::Point2D(float(tickLeft), y), ZOV::Point2D(float(tickRight), y));
        // The box reaches half an increment to each side of the tick: y 95 with 25 pixels gives 82
        // to 107. Clamping keeps the casts to Int in range.
        const Rect box{Int(std::clamp<Long>(Long(std::trunc(double(t.y) - pixels / 2.0)), -MaxI, MaxI)),
                       labels.left,
                       Int(std::clamp<Long>(Long(std::trunc(double(t.y) + pixels / 2.0)), -MaxI, MaxI)),
                       Int(tickLeft - 1)};
        const cStr text = RDScale_Label(t.value);
        const Rect shown = RDScale_Label_Box(box, clip, metrics.lineHeight);
        // A label without room is skipped, but its tick has already been drawn.
        if (!Empty_Rect(shown)) cTE::TE_Draw_TE_Text(dc, labelStyle, metrics, shown, clip, false, &text);
    }
}

Int cUsgScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The base record comes first, and reading relies on the same order; an error stops before the
    // kind's version.
    Int err = cRDScale::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kKindVersion);
}

Int cUsgScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRDScale::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mKindVersion);
}
