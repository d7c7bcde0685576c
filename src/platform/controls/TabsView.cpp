/*
 * Lays out a strip of tabs from their measured titles and draws it over the edge of a framed body.
 * TabLengths measures, TabRect places one tab, and PartAt and Draw both go through TabRect, so a
 * click lands on what is seen. Tab numbers are 1-based throughout: the part PartAt returns is the
 * number Draw compares with Value(), while mEntries is indexed with n - 1. Nothing is cached, so a
 * new frame size takes effect at the next call.
 */
#include "platform/controls/TabsView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

namespace {

// Room on either side of a tab's title.
constexpr float kTitlePadding = 10;
// Lower bound for a tab's length: a title 10 wide would come to 30 with its padding and gets 36
// instead.
constexpr float kMinimumTab = 36;
// Unselected tabs; kept for the program, as drawing contexts keep references to their colours.
const ZOV::cColor* const kTabColor = new ZOV::cColor(0.95f, 0.95f, 0.96f, 1);

// Tab sizes depend on the titles, and hit tests come without a drawing context.
float TitleWidth(const std::u16string& title) { return ControlView::SmallSystemTextWidth(title); }

}  // namespace

TabsView::TabsView(Direction direction, std::vector<Entry> entries)
    : ControlView(kControlKindTabs), mDirection(direction), mEntries(std::move(entries)) {
    SetFocusable(true);
}

// One length per entry, in entry order. On the north and south sides each tab follows its own
// title; on the east and west sides all get the widest one, so the strip has a straight edge.
std::vector<float> TabsView::TabLengths() const {
    std::vector<float> lengths;
    const bool across = mDirection == kNorth || mDirection == kSouth;
    float widest = kMinimumTab;
    for (const Entry& e : mEntries) widest = std::max(widest, TitleWidth(e.title) + 2 * kTitlePadding);
    for (const Entry& e : mEntries)
        lengths.push_back(across ? std::max(kMinimumTab, TitleWidth(e.title) + 2 * kTitlePadding) : widest);
    return lengths;
}

ZOV::Rectangle TabsView::TabRect(Long n) const {
    if (n < 1 || n > Long(mEntries.size())) return ZOV::Rectangle();
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const std::vector<float> lengths = TabLengths();
    if (mDirection == kNorth || mDirection == kSouth) {
        const float total = std::accumulate(lengths.begin(), lengths.end(), 0.0f);
        // Centres the strip, but never starts left of the view: when the tabs are wider than the
        // view, they run out on the right. With w = 200 and lengths 60 and 80 the strip starts at
        // 30, and the tabs cover 30 to 90 and 90 to 170.
        float x = std::max(0.0f, std::floor((w - total) / 2));
        for (Long i = 1; i < n; ++i) x += lengths[size_t(i - 1)];
        const float y = mDirection == kNorth ? 0 : h - kTabHeight;
        return ZOV::Rectangle(x, y, x + lengths[size_t(n - 1)], y + kTabHeight);
    }
    // All lengths are equal on these sides, so the first stands for the rest; the check of n above
    // ensures there is one. Tabs stack downwards, kTabHeight apart.
    const float thickness = lengths.front();
    const float total = kTabHeight * float(mEntries.size());
    const float y = std::max(0.0f, std::floor((h - total) / 2)) + kTabHeight * float(n - 1);
    const float x = mDirection == kWest ? 0 : w - thickness;
    return ZOV::Rectangle(x, y, x + thickness, y + kTabHeight);
}

// Moves the edge under the strip inwards by half the strip's thickness: with tabs 20 high on the
// north side the body starts at y = 10. Without entries the body is the whole frame, and
// TabLengths().front() must not be reached then.
ZOV::Rectangle TabsView::BodyRect() const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    // The strip stands across the body's edge, half in and half out.
    const float across =
        mEntries.empty()
            ? 0
            : std::floor((mDirection == kNorth || mDirection == kSouth ? kTabHeight : TabLengths().front()) /
                         2);
    switch (mDirection) {
    case kSouth:
        return ZOV::Rectangle(0, 0, w, h - across);
    case kEast:
        return ZOV::Rectangle(0, 0, w - across, h);
    case kWest:
        return ZOV::Rectangle(across, 0, w, h);
    default:
        return ZOV::Rectangle(0, across, w, h);
    }
}

// Right and bottom edges are left out, so neighbouring tabs never both claim a point. A disabled
// tab answers kControlNoPart.
Int TabsView::PartAt(const HIPoint& p) const {
    for (Long n = 1; n <= Long(mEntries.size()); ++n) {
        const ZOV::Rectangle r = TabRect(n);
        if (p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY())
            return mEntries[size_t(n - 1)].enabled ? Int(n) : kControlNoPart;
    }
    return kControlNoPart;
}

void TabsView::Draw(ZOV::DrawingContext& dc) const {
    const bool live = IsLive();
    const ZOV::Rectangle body = BodyRect();
    // Half a pixel inwards, so that a one-pixel stroke covers whole pixels instead of straddling
    // two. The tabs below do the same.
    const ZOV::Rectangle frame(body.minX() + 0.5f, body.minY() + 0.5f, body.maxX() - 0.5f,
                               body.maxY() - 0.5f);
    dc.setColor(PaneColor());
    dc.fillRoundedRectangle(frame, 6);
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeRoundedRectangle(frame, 6);
    // A value that matches no tab, such as 0, just leaves every tab drawn as unselected.
    const Long selected = Value();
    for (Long n = 1; n <= Long(mEntries.size()); ++n) {
        const ZOV::Rectangle r = TabRect(n);
        const ZOV::Rectangle t(r.minX() + 0.5f, r.minY() + 0.5f, r.maxX() - 0.5f, r.maxY() - 0.5f);
        const bool on = n == selected;
        dc.setColor(on ? FaceColor() : *kTabColor);
        // The tabs come after the body, so their fill hides the part of the body's border that
        // runs beneath them.
        dc.fillRectangle(t);
        dc.setColor(live ? BorderColor() : DimBorderColor());
        dc.strokeRectangle(t);
        if (on && live) {
            // The selected tab's accent along its outer edge.
            dc.setColor(AccentColor());
            switch (mDirection) {
            case kSouth:
                dc.fillRectangle(ZOV::Rectangle(r.minX() + 1, r.maxY() - 3, r.maxX() - 1, r.maxY() - 1));
                break;
            case kEast:
                dc.fillRectangle(ZOV::Rectangle(r.maxX() - 3, r.minY() + 1, r.maxX() - 1, r.maxY() - 1));
                break;
            case kWest:
                dc.fillRectangle(ZOV::Rectangle(r.minX() + 1, r.minY() + 1, r.minX() + 3, r.maxY() - 1));
                break;
            default:
                dc.fillRectangle(ZOV::Rectangle(r.minX() + 1, r.minY() + 1, r.maxX() - 1, r.minY() + 3));
                break;
            }
        }
        UseSmallSystemFont(dc, live && mEntries[size_t(n - 1)].enabled);
        dc.drawStringLineWithAlignment(cStr(mEntries[size_t(n - 1)].title.c_str()), r, ZOV::kAlignCenter,
                                       ZOV::kAlignMiddle);
        if (on && HasFocus()) DrawFocusRing(dc, r.minX(), r.minY(), r.maxX(), r.maxY());
    }
}

}  // namespace plat
