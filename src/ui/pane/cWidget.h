// What a design-time layout editor knows of a pane (cWidget) and the snapping lines that panes
// offer it (cGuides). Nothing in the program edits layouts; panes only answer the queries.
#pragma once

#include <string>
#include <vector>

#include "ui/pane/cRect.h"

namespace VADIZ {

class cPane;

class cWidget {
public:
    cWidget() = default;
    cWidget(cWidget* parent, cPane* pane, const cPoint& location, const cSize& size)
        : mParent(parent), mPane(pane), mSize(size), mLocation(location) {}

    // The location relative to the top parent.
    cPoint GetLocation() const;
    // (location, location + size), grown by 3 on every side when asked.
    cRect GetFrame(bool grown) const;
    // Stores the rectangle (top-parent coordinates) in the widget's own coordinates.
    void AddHitRegion(const cRect& rect);

    cWidget* mParent = nullptr;
    std::vector<cRect> mHitRegions;
    bool mMarked = false;
    cPane* mPane = nullptr;
    cSize mSize;
    // Relative to the parent.
    cPoint mLocation;
    std::wstring mText;
};

class cGuides {
public:
    struct Guide {
        cPoint from;
        cPoint to;
        bool flag = false;
        bool textAlign = false;
    };

    void AddGuide(const cPoint& from, const cPoint& to) { mGuides.push_back({from, to, false, false}); }
    void AddTextAlign(const cPoint& from, const cPoint& to) { mGuides.push_back({from, to, false, true}); }
    // The four lines along the rectangle's edges; right and bottom one pixel in.
    void AddFrame(const cRect& r);

    std::vector<Guide> mGuides;
};

}  // namespace VADIZ
