// The page editor over a 40-line schedule: a text box, a page-number stamp and a picture placed
// on every printed page, the schedule's present moment fixed (date and time stamps are stable),
// printing through a PDF port into a temporary folder, and the page editor made as the schedule
// view's print-preview command makes it, shown on the fixture's host at fit to view.
#pragma once

#include <memory>
#include <string>

#include "support/GanttFixture.h"
#include "support/PdfPrintScope.h"
#include "support/ScheduleChainHost.h"

class cSREPrintPreview;
struct rPgEA;

struct PageEditorFixture : GanttFixture {
    // Where the fixture's page items lie in the page frame (the paper at the origin).
    static constexpr Rect kTextBoxAt{100, 120, 130, 260};
    static constexpr Rect kStampAt{60, 420, 80, 520};
    static constexpr Rect kPictureAt{700, 300, 740, 380};

    explicit PageEditorFixture(Long rows = 40);
    ~PageEditorFixture();

    // A page item of the current page options kind on every page; its record.
    UInt AddPageText(Int stamp, Rect at, const char* text);
    UInt AddPagePicture(Rect at);
    // The page editor made again (the previous one released), paginated, on the arrow tool and
    // shown; false when it could not paginate.
    bool MakePreview();
    // The item's rectangle mapped into the view, and its centre.
    Rect ViewRect(Int file, UInt item) const;
    Point Centre(Int file, UInt item) const;
    // A press where the analysis sends it (the scripted pointer, when one is installed, plays
    // the drag); the point's analysis before.
    rPgEA Press(Point p, Int clicks = 1);
    // The stored top-left of an item in the page frame, and its size.
    Point TopLeft(Int file, UInt item) const;
    Point Size(Int file, UInt item) const;
    // The selection as "file/record" lines joined by spaces ("" when none).
    std::string Selection() const;
    // The page-item table of the current kind as "file/record" joined by spaces.
    std::string Table() const;

    testsupport::PdfPrintScope print{"vantrel-pageeditor"};
    cScheduleChainHost chain;
    cSREPrintPreview* preview = nullptr;
    UInt textBox = 0, stamp = 0, picture = 0;
};
