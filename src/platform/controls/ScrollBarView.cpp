/*
 * Turns a range, a value and a view size into a thumb position, and a position back into a value.
 * ThumbSpan holds the geometry that drawing, hit-testing and both conversions share, so the part
 * hit agrees with the thumb shown. Nothing here changes the value: PartAt names a part and the
 * conversions return a number for the caller to apply.
 */
#include "platform/controls/ScrollBarView.h"

#include <algorithm>

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"

namespace plat {

ScrollBarView::ScrollBarView() : ControlView(kControlKindScrollBar) {}

// The value is left alone when a limit moves; ThumbSpan clamps it for display.
void ScrollBarView::SetMinimum(Long v) {
    if (v == mMin) return;
    mMin = v;
    SetNeedsDisplay();
}

void ScrollBarView::SetMaximum(Long v) {
    if (v == mMax) return;
    mMax = v;
    SetNeedsDisplay();
}

void ScrollBarView::SetViewSize(Long size) {
    if (size == mViewSize) return;
    mViewSize = size;
    SetNeedsDisplay();
}

void ScrollBarView::ThumbSpan(double* start, double* end) const {
    *start = *end = 0;
    const double length = Vertical() ? Frame().size.height : Frame().size.width;
    const double track = length - 2 * kArrowLength;
    // Widened before subtracting, so limits far apart cannot overflow Long.
    const double range = double(mMax) - mMin;
    if (range <= 0 || track <= 0) return;
    // The thumb shows the visible part of the whole, never shorter than an arrow.
    const double whole = range + std::max<double>(mViewSize, 0);
    // With a length of 130, a range of 0 to 100 and a view size of 100, the track is 100 and the
    // thumb 100 * 100 / 200 = 50. Value 50 then puts it from 15 + 50 * 0.5 = 40 to 90.
    const double size = std::clamp(track * std::max<double>(mViewSize, 0) / whole, kArrowLength, track);
    const double at = (std::clamp<double>(Value(), mMin, mMax) - mMin) / range;
    *start = kArrowLength + (track - size) * at;
    *end = *start + size;
}

Long ScrollBarView::ValueAt(double along) const {
    double start = 0, end = 0;
    ThumbSpan(&start, &end);
    // Steps back half a thumb to get its start: with a thumb of 50, position 65 becomes start 40.
    return ValueForThumbStart(along - (end - start) / 2);
}

Long ScrollBarView::ValueForThumbStart(double thumbStart) const {
    double start = 0, end = 0;
    ThumbSpan(&start, &end);
    const double length = Vertical() ? Frame().size.height : Frame().size.width;
    const double free = length - 2 * kArrowLength - (end - start);
    // The range needs its own test: without one ThumbSpan gives 0 and 0, which leaves the whole
    // track free.
    if (free <= 0 || mMax <= mMin) return mMin;
    const double at = std::clamp((thumbStart - kArrowLength) / free, 0.0, 1.0);
    // The inverse of ThumbSpan. With 50 free and a range of 0 to 100, start 40.3 gives 50.6, and
    // the added half makes the cast yield 51 instead of 50.
    return Long(mMin + at * (double(mMax) - mMin) + 0.5);
}

Int ScrollBarView::PartAt(const HIPoint& p) const {
    if (!Bounds().Contains(p) || !IsEnabled()) return kControlNoPart;
    const double along = Vertical() ? p.y : p.x;
    const double length = Vertical() ? Frame().size.height : Frame().size.width;
    // The arrows are tested before the thumb, so they answer even when there is no range to
    // scroll.
    if (along < kArrowLength) return 20;
    if (along >= length - kArrowLength) return 21;
    double start = 0, end = 0;
    ThumbSpan(&start, &end);
    if (end <= start) return kControlNoPart;
    // The start belongs to the thumb and the end does not: for a thumb from 40 to 90, 39 is part
    // 22, 40 is 129 and 90 is 23.
    if (along < start) return 22;
    if (along >= end) return 23;
    return 129;
}

void ScrollBarView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    // A bar without a range is drawn dimmed like a disabled one, and without a thumb.
    const bool vertical = Vertical(), live = IsLive() && mMax > mMin;
    const float a = float(kArrowLength);
    dc.setColor(PaneColor());
    dc.fillRectangle(ZOV::Rectangle(0, 0, w, h));
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeRectangle(ZOV::Rectangle(0.5f, 0.5f, w - 0.5f, h - 0.5f));
    // The arrows' boxes and their triangles, pointing away from the track.
    for (int end = 0; end < 2; ++end) {
        const float s = end == 0 ? 0 : (vertical ? h : w) - a;
        const ZOV::Rectangle box = vertical ? ZOV::Rectangle(0.5f, s + 0.5f, w - 0.5f, s + a - 0.5f)
                                            : ZOV::Rectangle(s + 0.5f, 0.5f, s + a - 0.5f, h - 0.5f);
        dc.setColor(live && Hilite() == (end == 0 ? 20 : 21) ? PressedColor() : FaceColor());
        dc.fillRectangle(box);
        dc.setColor(live ? BorderColor() : DimBorderColor());
        dc.strokeRectangle(box);
        dc.setColor(live ? MarkColor() : DimTextColor());
        // The sign of d turns the triangle: the first arrow, centred at 7.5, has its tip at 5 and
        // its base at 10, and the last one is mirrored.
        const float c = s + a / 2, across = (vertical ? w : h) / 2, d = end == 0 ? -2.5f : 2.5f;
        ZOV::cPolygon t;
        auto pt = [&](float along, float off) {
            return vertical ? ZOV::Point2D(across + off, along) : ZOV::Point2D(along, across + off);
        };
        t.addPoint(pt(c + d, 0));
        t.addPoint(pt(c - d, 3.5f));
        t.addPoint(pt(c - d, -3.5f));
        dc.fillGeometry(t);
    }
    double start = 0, end = 0;
    ThumbSpan(&start, &end);
    if (!live || end <= start) return;
    const ZOV::Rectangle thumb = vertical ? ZOV::Rectangle(2.5f, float(start) + 1, w - 2.5f, float(end) - 1)
                                          : ZOV::Rectangle(float(start) + 1, 2.5f, float(end) - 1, h - 2.5f);
    dc.setColor(Hilite() == 129 ? PressedColor() : FaceColor());
    dc.fillRoundedRectangle(thumb, 3);
    dc.setColor(BorderColor());
    dc.strokeRoundedRectangle(thumb, 3);
}

}  // namespace plat
