// A drawn segmented control: a row of segments, each with a title, a named image or an image of
// its own, a tag (a command id), selected and enabled states and, when given, a fixed width (the
// others share what is left). A click on an enabled segment selects it as
// the tracking mode says and hits the button part; the owner reads the clicked segment.
#pragma once

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "graphics/image/cImage.h"
#include "platform/controls/ControlView.h"

namespace plat {

inline constexpr ULong kControlKindSegmented = 0x7365676D;  // 'segm'

class SegmentedControl : public ControlView {
public:
    // One selected segment at a time, any number, or none kept (a push per segment).
    enum TrackingMode : Int { kSelectOne = 0, kSelectAny = 1, kMomentary = 2 };
    struct Segment {
        std::u16string title;
        std::string imageName;
        // Drawn in place of the named image when set.
        ZOV::RetainPointer<ZOV::cImage> image;
        // Of the segment's content, in pixels; 0: an equal share of the room the fixed ones leave.
        float width = 0;
        ULong tag = 0;
        bool selected = false;
        bool enabled = true;
    };

    SegmentedControl();

    TrackingMode Mode() const { return mMode; }
    void SetMode(TrackingMode mode) { mMode = mode; }
    Int SegmentCount() const { return Int(mSegments.size()); }
    void AddSegment(const Segment& segment);
    const Segment& SegmentAt(Int i) const { return mSegments[size_t(i)]; }
    ULong TagForSegment(Int i) const;
    bool IsSelected(Int i) const;
    void SetSelected(Int i, bool selected);
    bool IsSegmentEnabled(Int i) const;
    void SetSegmentEnabled(Int i, bool enabled);
    // The segment clicked last (-1 before any click), and the first selected one.
    Int ClickedSegment() const { return mClicked; }
    Int SelectedSegment() const;
    // The segment under a point of the view; -1 outside.
    Int SegmentAt(const HIPoint& p) const;
    // The width the segments ask for when every one has a fixed width (borders included), else 0.
    float FixedWidth() const;
    // Where the segment lies across the view.
    float SegmentLeft(Int i) const;
    float SegmentRight(Int i) const { return SegmentLeft(i + 1); }
    // The click count of the click that hit last.
    ULong LastClickCount() const { return mClickCount; }

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;
    Int FocusPart() const override { return kControlButtonPart; }

private:
    static OSStatus Track(EventHandlerCallRef call, EventRef event, void* self);
    float ShareWidth() const;

    std::vector<Segment> mSegments;
    TrackingMode mMode = kSelectOne;
    Int mClicked = -1;
    ULong mClickCount = 1;
};

}  // namespace plat
