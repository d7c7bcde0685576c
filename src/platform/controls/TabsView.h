// A drawn tab control: a strip of tabs along one side of a framed body, the selected one (the
// view's value, 1-based) drawn joined to the body. A click on a tab hits the part of its number.
// The controls of the pages are sub-views, placed from the control's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/ControlView.h"

namespace plat {

class TabsView : public ControlView {
public:
    // The side of the strip.
    enum Direction : Int { kNorth = 0, kSouth = 1, kEast = 2, kWest = 3 };
    struct Entry {
        std::u16string title;
        bool enabled = true;
    };
    // Height of a tab; on the east and west sides its width is that of the widest title.
    static constexpr float kTabHeight = 20;

    TabsView(Direction direction, std::vector<Entry> entries);

    Direction GetDirection() const { return mDirection; }
    const std::vector<Entry>& Entries() const { return mEntries; }
    // The rectangle of tab n (1-based) in the view's coordinates; empty outside 1..count.
    ZOV::Rectangle TabRect(Long n) const;
    // The framed body that the strip stands on.
    ZOV::Rectangle BodyRect() const;

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;

private:
    std::vector<float> TabLengths() const;

    Direction mDirection;
    std::vector<Entry> mEntries;
};

}  // namespace plat
