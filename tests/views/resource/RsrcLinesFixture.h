// The scrolling and assignment-bars lines over the shared resource fixture: the resource editor
// on a headless host that records the scroll bars registered with it, the assignment-bars view
// of each row, and rectangles for a data line laid out by hand.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "support/GanttFixture.h"
#include "views/resource/ResourceFixture.h"

class cRsrcDataBars;
class cRsrcSRE;
class IInnerScrollBar;

class cRsrcLinesHost : public cGanttFixtureHost {
public:
    void addInnerScrollbar(const std::weak_ptr<IInnerScrollBar>& bar) override { innerBars.push_back(bar); }
    std::vector<std::weak_ptr<IInnerScrollBar>> innerBars;
};

struct RsrcLinesFixture : ResourceFixture {
    RsrcLinesFixture();
    ~RsrcLinesFixture();

    // The resource's row; one of the fixture's own while the document keeps none.
    cRsrcData* RowOf(UInt resource);
    cRsrcDataBars* Bars(UInt resource);
    // Expands the resource's assignment-bars line to the height.
    void Expand(UInt resource, Int height);
    // Every sub-line 30 pixels high: allocations hidden and the bar heights of the styles of the
    // document's bars measured as 30.
    void SubLinesOf30();
    // A new activity with one bar from day start to day finish, 8:00 to 17:00, assigned to the
    // resource at full effort with its work laid out; the bar.
    UInt AddAssignedBar(UInt resource, Long startDay, Long finishDay);
    // Names the bar's activity "Task n".
    void NameActivityOf(UInt bar, Long n);
    // A data line top pixels below the top of the editor's rows, height pixels high: its title
    // part at the left of the window and its timeline part across the editor's timeline.
    Rect TitleRect(Int top, Int height) const;
    Rect TimelineRect(Int top, Int height) const;

    cRsrcLinesHost host;
    cRsrcSRE* editor = nullptr;
    std::map<UInt, cRsrcData*> ownRows;  // owned
};
