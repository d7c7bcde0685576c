/*
 * Keeps a row of segments in mSegments and derives their edges from the frame each time, so
 * drawing and hit testing share the same geometry. ShareWidth and FixedWidth feed SegmentLeft, and
 * SegmentAt, PartAt and Draw build on its edges. A click arrives in Track, which turns the mouse
 * position into a segment, updates the selected flags according to mMode, stores the segment in
 * mClicked and writes the hit part back into the event. The setters ask for a redraw only when a
 * flag really changes.
 */
#include "platform/controls/SegmentedControl.h"

#include <algorithm>
#include <cmath>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/cImage.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"

namespace plat {

SegmentedControl::SegmentedControl() : ControlView(kControlKindSegmented) {
    // The object itself goes along as user data, which is how the static Track gets back to its
    // members.
    static const EventTypeSpec kTrack{FOUR_CC("cntl"), 51};
    InstallEventHandler(Target(), Track, 1, &kTrack, this, nullptr);
}

void SegmentedControl::AddSegment(const Segment& segment) {
    mSegments.push_back(segment);
    SetNeedsDisplay();
}

ULong SegmentedControl::TagForSegment(Int i) const {
    return i >= 0 && i < SegmentCount() ? mSegments[size_t(i)].tag : 0;
}

bool SegmentedControl::IsSelected(Int i) const {
    return i >= 0 && i < SegmentCount() && mSegments[size_t(i)].selected;
}

// Changes this one segment and leaves the others alone, even in kSelectOne: keeping a single
// selection is up to the caller, as Track does with its loop. An index out of range is ignored.
void SegmentedControl::SetSelected(Int i, bool selected) {
    if (i < 0 || i >= SegmentCount() || mSegments[size_t(i)].selected == selected) return;
    mSegments[size_t(i)].selected = selected;
    SetNeedsDisplay();
}

bool SegmentedControl::IsSegmentEnabled(Int i) const {
    return i >= 0 && i < SegmentCount() && mSegments[size_t(i)].enabled;
}

void SegmentedControl::SetSegmentEnabled(Int i, bool enabled) {
    if (i < 0 || i >= SegmentCount() || mSegments[size_t(i)].enabled == enabled) return;
    mSegments[size_t(i)].enabled = enabled;
    SetNeedsDisplay();
}

Int SegmentedControl::SelectedSegment() const {
    for (Int i = 0; i < SegmentCount(); ++i)
        if (mSegments[size_t(i)].selected) return i;
    return -1;
}

// Splits what the fixed segments leave among those without a width. In a frame 200 wide, widths
// 50, 0 and 0 give (200 - 50) / 2 = 75 each. The result is 0 when all are fixed or when the fixed
// ones already fill the frame.
float SegmentedControl::ShareWidth() const {
    float fixed = 0;
    Int shared = 0;
    for (const Segment& s : mSegments) {
        if (s.width > 0)
            fixed += s.width;
        else
            ++shared;
    }
    return shared ? std::max(0.0f, float(Frame().size.width) - fixed) / float(shared) : 0;
}

// A single segment without a width makes the whole result 0, which SegmentLeft reads as "not all
// fixed". Widths 40 and 60 give 102.
float SegmentedControl::FixedWidth() const {
    float total = 0;
    for (const Segment& s : mSegments) {
        if (s.width <= 0) return 0;
        total += s.width;
    }
    // The outer border on each side.
    return mSegments.empty() ? 0 : total + 2;
}

// With all widths fixed the row starts at 1, inside the border: widths 40 and 60 put the edges at
// 1, 41 and 101. Passing the segment count as i gives the right end of the row, which SegmentRight
// needs for the last segment.
float SegmentedControl::SegmentLeft(Int i) const {
    const float share = ShareWidth();
    const bool allFixed = FixedWidth() > 0;
    float x = allFixed ? 1 : 0;
    for (Int k = 0; k < i && k < SegmentCount(); ++k) {
        const float w = mSegments[size_t(k)].width;
        x += w > 0 ? w : share;
    }
    return x;
}

// The left edge belongs to a segment and the right one does not, so a point on a shared edge finds
// the right-hand neighbour only. A point on the border of an all-fixed row finds none.
Int SegmentedControl::SegmentAt(const HIPoint& p) const {
    if (!Bounds().Contains(p) || mSegments.empty()) return -1;
    for (Int i = 0; i < SegmentCount(); ++i)
        if (float(p.x) >= SegmentLeft(i) && float(p.x) < SegmentRight(i)) return i;
    return -1;
}

Int SegmentedControl::PartAt(const HIPoint& p) const {
    const Int i = SegmentAt(p);
    return i >= 0 && mSegments[size_t(i)].enabled ? kControlButtonPart : kControlNoPart;
}

OSStatus SegmentedControl::Track(EventHandlerCallRef, EventRef e, void* self) {
    auto* v = static_cast<SegmentedControl*>(self);
    HIPoint p;
    Int part = kControlNoPart;
    const Window* w = v->OwnerWindow();
    if (w && e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), p) == noErr) {
        const HIRect c = w->ContentBounds();
        const Int i = v->SegmentAt(v->ConvertFromWindow(HIPoint{p.x - c.origin.x, p.y - c.origin.y}));
        ULong clicks = 1;
        if (EventRef current = GetCurrentEvent())
            if (current->Get(FOUR_CC("ccnt"), FOUR_CC("magn"), clicks) == noErr) v->mClickCount = clicks;
        // A disabled segment leaves mClicked and the selection as they were. In kMomentary the
        // flag is set just as in kSelectOne; Draw simply doesn't show it.
        if (i >= 0 && v->mSegments[size_t(i)].enabled) {
            v->mClicked = i;
            part = kControlButtonPart;
            if (v->mMode == kSelectAny) {
                v->SetSelected(i, !v->IsSelected(i));
            } else {
                for (Int k = 0; k < v->SegmentCount(); ++k) v->SetSelected(k, k == i);
            }
        }
    }
    // Written on a miss too, as kControlNoPart, so the sender can tell a miss from a hit.
    e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    return noErr;
}

void SegmentedControl::Draw(ZOV::DrawingContext& dc) const {
    const float h = float(Frame().size.height);
    const bool live = IsLive();
    DrawSmallBevel(dc, 0, 0, float(Frame().size.width), h, live);
    for (Int i = 0; i < SegmentCount(); ++i) {
        const Segment& s = mSegments[size_t(i)];
        // Rounded down to whole pixels: one segment's right edge and the next one's left edge come
        // from the same value, so they can't drift apart when shares are fractional.
        const float x0 = std::floor(SegmentLeft(i)), x1 = std::floor(SegmentRight(i));
        if (s.selected && mMode != kMomentary) {
            dc.setColor(PressedColor());
            dc.fillRectangle(ZOV::Rectangle(x0 + 1, 1, x1 - 1, h - 1));
        }
        if (i > 0) {
            dc.setColor(live ? BorderColor() : DimBorderColor());
            dc.strokeLine(ZOV::Point2D(x0 + 0.5f, 1), ZOV::Point2D(x0 + 0.5f, h - 1));
        }
        const ZOV::Rectangle r(x0 + 2, 1, x1 - 2, h - 1);
        // A title wins over an image: the picture is drawn only when the title is empty.
        if ((s.image || !s.imageName.empty()) && s.title.empty()) {
            const float side = std::min(r.maxX() - r.minX(), r.maxY() - r.minY()) - 2;
            const float cx = (r.minX() + r.maxX()) / 2, cy = (r.minY() + r.maxY()) / 2;
            const ZOV::Rectangle square(cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2);
            if (s.image) {
                // Dimmed with the segment, as a title would be.
                if (!live || !s.enabled) dc.setGlobalAlpha(0.4f);
                s.image->drawInContext(dc, square, ZOV::cImage::kKeepProportions);
                dc.setGlobalAlpha(1);
            } else {
                dc.drawImageFromBundleResources(cStr(s.imageName.c_str()), square);
            }
        } else {
            UseSmallSystemFont(dc, live && s.enabled);
            dc.drawStringLineWithAlignment(cStr(s.title.c_str()), r, ZOV::kAlignCenter, ZOV::kAlignMiddle);
        }
    }
}

}  // namespace plat
