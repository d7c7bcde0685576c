// The Gantt view's headless fixture: a new schedule document as the program makes it, its
// schedule view model and the schedule editor made as a document window makes it, on a view
// host that counts what the editor asks of it. The process set-up is the test program's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/FixedClock.h"
#include "viewengine/host/NullUtilViewHost.h"

class cSchedSRE;
class cSchedSRpt;
class cVPlnDB;
struct rGraphBar;
struct rSelTL;

// The stored bytes of records, for checks that an undo gives them back byte for byte: keyed
// "file/record field n" and "file/record leader n" (a text block's or picture's leader as
// stored), with "file/record" for a record in use. Empty values are left out.
using GanttRecords = std::map<std::string, std::string>;

// What a reading of records leaves out or folds, where a test's comparison must not see it.
struct GanttRecordOptions {
    // Calculated fields: caches the document fills when a value they depend on is entered.
    bool calculatedFields = true;
    // Fields that hold objects.
    bool objectFields = true;
    // The predecessor and successor tables are read as sets of lines: relinking does not keep
    // their order.
    bool linkTablesAsSets = false;
    // The calculation writes "not critical" (2) for a bar that leaves the critical path, where
    // one never on it has no value: with this both read as no value.
    bool notCriticalAsEmpty = false;
};

class cGanttFixtureHost : public NullUtilViewHost {
public:
    Rect usable{0, 0, 700, 1200};  // top, left, bottom, right
    int invalidations = 0;
    std::vector<Rect> invalidatedRects;

    Rect useableRect() const override { return usable; }
    bool isActive() const override { return true; }
    void invalidate() override { ++invalidations; }
    // The document window the view is in (a test's stand-in); none by default.
    CommandHandler* window = nullptr;
    CommandHandler* containingDocumentWindow() const override { return window; }
    void invalidateRect(const Rect& r) const override {
        const_cast<cGanttFixtureHost*>(this)->invalidatedRects.push_back(r);
    }
};

// newDocument makes the document (the caller's process set-up decides how); the fixture closes
// it with closeDocument after releasing the editor.
struct GanttFixture {
    using NewDocumentFn = cVPlnDB* (*)();
    using CloseDocumentFn = void (*)(cVPlnDB*);
    GanttFixture(NewDocumentFn newDocument, CloseDocumentFn closeDocument);
    ~GanttFixture();
    GanttFixture(const GanttFixture&) = delete;
    GanttFixture& operator=(const GanttFixture&) = delete;

    // Makes the editor (released first by the destructor); again after a change of the report.
    void MakeEditor();

    // A new activity on the next display line with one bar from startDay 8:00 to finishDay 17:00
    // (days after the timeline's first moment), resting 9 pixels below its row top; its bar.
    UInt AddActivityWithBar(Long startDay, Long finishDay);
    // One more bar on an activity, put last in its item table (on top of the others).
    UInt AddBarToActivity(UInt activity, Long startDay, Long finishDay);
    // A new activity without items on the next display line; its id.
    UInt AddEmptyActivity();
    // Links predecessor to successor finish-to-start, in both bars' tables.
    void LinkFinishToStart(UInt predecessor, UInt successor);
    // A text block on the activity, anchored startDay days after the timeline's first moment at
    // 8:00, vOffset pixels below its row top, height by width pixels; rowClip confines it to its
    // row. Its id.
    UInt AddTextBlock(UInt activity, Long startDay, Int vOffset, Int height, Int width, const char* text,
                      bool rowClip);
    // A picture item (platform kind, no picture data: its border, fill and frame) placed as a
    // text block is.
    UInt AddPicture(UInt activity, Long startDay, Int vOffset, Int height, Int width);

    // Three activities: A (bar days 1-5), B (days 6-9), C (days 10-12), linked A to B
    // and B to C finish-to-start; days unit, 18-pixel rows, links shown; a text block on A's
    // line (day 2, 30 by 60 pixels, hanging into the lines below) with a leader to B's start, and a picture
    // on C's line. B is on line 2, or with lineOfB > 3 on that line, C then on line 2 and empty activities
    // between. The editor is made and brought up to date.
    struct ABC {
        UInt activityA = 0, activityB = 0, activityC = 0;
        UInt barA = 0, barB = 0, barC = 0;
        UInt textBlock = 0, picture = 0;
    };
    ABC BuildABC(Long lineOfB = 2);
    // A large document in the ABC set-up: n activities with one bar each (days unit, 18-pixel
    // rows, links shown), each bar linked finish-to-start to the next, every seventh also to the
    // bar 40 lines below, and a text block hanging 30 pixels down on every hundredth line. The
    // records are put on the lines in one go. The editor is made and brought up to date.
    void BuildMany(Long n);
    // The display line of an activity; 0 when it is on none.
    Long LineOf(UInt activity) const;
    // The combined column that shows the field; 0 when the layout shows none.
    Long ColumnOf(UInt file, UInt field) const;
    // The same, the column put second in the layout when it shows none.
    Long EnsureColumn(UInt file, UInt field);

    // The bar's scheduled and revised durations from its scheduled dates, and its revised dates
    // those dates, as a scheduled document has them.
    void SetDurationsFromDates(UInt bar);

    // The bar's drawable record on its row in the main section, and the middle of its body.
    rGraphBar Graph(UInt bar) const;
    Point Body(UInt bar) const;
    // The editor's selection, line by line; Select adds a locator of the selection type.
    std::vector<rSelTL> Selection() const;
    void Select(Int type, const rSelTL& l);

    // One record's stored bytes; every bar (its link tables included), text block and picture
    // record of the document.
    GanttRecords RecordBytes(UInt file, UInt record, const GanttRecordOptions& options = {}) const;
    GanttRecords DocumentRecords(const GanttRecordOptions& options = {}) const;
    // The keys whose bytes differ, each with its bytes before and after; empty when none does.
    static std::string RecordsDiff(const GanttRecords& before, const GanttRecords& after);

    // What the editor has open: "line/column text-line start-end" for an edited cell,
    // "block id start-end" for an edited text block (the selection of its editor), "none".
    std::string EditedPlace() const;

    // "Now" while the fixture lives, set before the document is made: its start and the weekdays
    // of the bars laid after it are the same on every day the tests run.
    FixedClock fixedNow{2026, 12, 19, 10, 0};
    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;  // the document's
    cSchedSRE* editor = nullptr;

private:
    CloseDocumentFn mClose;

public:
    // The first field of the file of that field type from a field on; 0 for none.
    UInt FieldOfType(UInt file, Int type, Long from = 1) const;

    // Takes every record off the display lines and every report column after the first.
    void RemoveLinesAndColumns();
    // The editor made again and shown in front, brought up to date, as a window shows it.
    void Show();
    // A field's text, put in and read as UTF-8.
    void SetText(UInt file, UInt field, UInt record, const char* text);
    std::string Text(UInt file, UInt field, UInt record) const;
    // A cell place as EditedPlace writes it: "line/column text-line start-end".
    static std::string Cell(Long line, Long column, Long textLine, int start, int end);
};
