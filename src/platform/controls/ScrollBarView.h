// A drawn scroll bar: arrows at both ends, a track and a thumb sized by the view size, vertical
// when taller than wide. It answers the scroll-bar parts (20 and 21 the arrows, 22 and 23 the
// track before and after the thumb, 129 the thumb); a click reports the part hit. The part
// being pressed (its hilite) is drawn pressed.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

inline constexpr ULong kControlKindScrollBar = 0x73626172;  // 'sbar'

class ScrollBarView : public ControlView {
public:
    static constexpr double kArrowLength = 15;

    ScrollBarView();

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;

    Long Minimum() const { return mMin; }
    Long Maximum() const { return mMax; }
    void SetMinimum(Long v);
    void SetMaximum(Long v);
    // The value is the view's own.
    void SetViewSize(Long size);
    Long ViewSize() const { return mViewSize; }
    bool Vertical() const { return Frame().size.height > Frame().size.width; }
    // The thumb's span along the track, in view coordinates (start, end); both 0 without a range.
    void ThumbSpan(double* start, double* end) const;
    // The value whose thumb is centred at a position along the track.
    Long ValueAt(double along) const;
    // The value whose thumb starts at a position along the track (clamped to the range).
    Long ValueForThumbStart(double start) const;
    // The position along the track of a point in the view's coordinates.
    double Along(const HIPoint& p) const { return Vertical() ? p.y : p.x; }

private:
    Long mMin = 0, mMax = 0, mViewSize = 0;
};

}  // namespace plat
