// The calendar view's headless fixture: a new schedule document as the program makes it, a
// dozen bars in April 2026, the schedule editor, and a calendar view made over it on a view
// host that counts what the view asks of it. "Now" is fixed at Wednesday 15 April 2026 10:00
// and the first day of the week is the one given (1 Sunday, 2 Monday); both are put back after.
#pragma once

#include <vector>

#include "support/FixedClock.h"
#include "support/GanttFixture.h"

class cCalendarView;
class cCalViewProp;

// What the calendar view asks of its host, counted; the scroll bars' room is what the test says.
class cCalendarFixtureHost : public NullUtilViewHost {
public:
    Rect usable{0, 0, 800, 1000};  // top, left, bottom, right
    Int sbarWidth = 15;
    bool active = true;
    int invalidations = 0;
    std::vector<Rect> invalidatedRects;

    Rect useableRect() const override { return usable; }
    bool isActive() const override { return active; }
    Int scrollBarWidth() const override { return sbarWidth; }
    void invalidate() override { ++invalidations; }
    void invalidateRect(const Rect& r) const override {
        const_cast<cCalendarFixtureHost*>(this)->invalidatedRects.push_back(r);
    }
};

struct CalendarFixture : GanttFixture {
    // The bars; every one has its revised dates equal to its scheduled dates unless a test
    // changes them. Weeks below are those of a Sunday-first grid over 1 to 30 April 2026.
    struct Bars {
        UInt design = 0;      // Wed 1 Apr 08:00 - Fri 3 Apr 17:00 (week 0)
        UInt oneDay = 0;      // Thu 2 Apr 08:00 - 17:00 (week 0, overlaps design)
        UInt overlapA = 0;    // Mon 6 Apr 08:00 - Wed 8 Apr 17:00 (week 1)
        UInt overlapB = 0;    // Tue 7 Apr 08:00 - Thu 9 Apr 17:00 (week 1, overlaps A)
        UInt wedFri = 0;      // Wed 15 Apr 10:00 - Fri 17 Apr 12:00 (week 2)
        UInt threeWeeks = 0;  // Thu 16 Apr 08:00 - Wed 29 Apr 17:00 (weeks 2, 3, 4)
        UInt milestone = 0;   // Thu 16 Apr 12:00, a milestone style (week 2)
        UInt hidden = 0;      // Tue 14 Apr 08:00 - Wed 15 Apr 17:00, hidden
        UInt summary = 0;     // Wed 1 Apr 08:00 - Thu 30 Apr 17:00, a summary bar
        UInt percent40 = 0;   // Thu 23 Apr 00:00 - Tue 28 Apr 24:00, 40 % complete (weeks 3, 4)
        UInt late = 0;        // Mon 27 Apr 08:00 - Tue 28 Apr 17:00 (week 4)
        UInt outside = 0;     // Tue 10 Mar 08:00 - Thu 12 Mar 17:00, before the shown weeks
    };

    // startDayOfWeek 1 Sunday, 2 Monday. The view is made, its range set to 1 - 30 April 2026
    // and shown (scroll bars, layout, bar tables).
    explicit CalendarFixture(Int startDayOfWeek = 1);
    ~CalendarFixture();

    static Long Day(int year, int month, int day);
    // A new activity on the next display line with one bar, scheduled and revised dates alike.
    UInt AddBar(Long startDay, Int startMinute, Long finishDay, Int finishMinute);
    // Makes the calendar view again (released first) over the current editor.
    void MakeView();
    cCalViewProp& Props() const;

    FixedClock clock{2026, 4, 15, 10, 0};
    cCalendarFixtureHost calHost;
    cCalendarView* view = nullptr;
    Bars bars;

private:
    Int mStartDayOfWeekBefore;
};
