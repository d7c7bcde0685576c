// The grid-and-timeline editor's headless fixture: a schedule document with the built-in schema,
// a report over its activities (2 locked-left columns of 80 and 120 pixels, 30 day columns of 24
// pixels, 1 locked-right column of 100 pixels, 18-pixel lines) and a concrete editor whose Gantt
// hooks draw nothing. The process set-up (stored classes, database manager) is the test
// program's, as for every test of a document.
#pragma once

#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"

// A report whose line heights come from a table (the default height for lines it does not
// name), with setters for what the fixture lays out.
class cSREFixtureRpt : public cSRpt {
public:
    void updateReport(cLRBf*) override {}
    cObj* NewSameClassObject() const override { return new cSREFixtureRpt; }
    Int SRpt_HthDfltLine() override { return mDfltHeight; }
    Int SRpt_LineHth(Long line) override;
    Int SRpt_Old_LineHth(Long line) override { return SRpt_LineHth(line); }
    void SRpt_Set_LineHth(Long line, Int height, bool refresh) override;

    void SetLockedCols(Int left, Int right) {
        mNumLLckCols = left;
        mNumRLckCols = right;
    }
    // The timeline at combined column pos with n columns of the unit, each width pixels, from start.
    void SetTimeline(Int pos, Int unit, Long n, Int width, rMoment start);
    // No timeline: only report columns.
    void HideTimeline() { mSchedColPos = 0; }
    void SetBotMirrorsTop(bool on) { mBotMirrorsTop = on; }

    Int mDfltHeight = 18;
    std::vector<Int> mHeights;  // line n's height at n - 1; 0 or missing: the default
};

// The least concrete editor: schedule-view type, no row buffer, nothing drawn by its hooks.
class cTestSRE : public cSRE {
public:
    using cSRE::cSRE;
    Int utilityType() const override { return 5; }
    rMoment momentForPoint(const ZOV::Point2D&) const override { return rMoment(); }
    cSRptLRBf* getLRBf(UInt) override { return nullptr; }
    void SRE_VDate_Menus_For_Sel() override { ++menuRefreshes; }
    void SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext&, Int, Long, const Rect&) const override {}
    void SRE_Draw_Row_BackGround(ZOV::DrawingContext&, Long, const Rect&) const override {}
    void SRE_Draw_PgItems(ZOV::DrawingContext&, Rect, Rect, UInt, UInt) const override {}
    // The built page-break tables grown to these counts, as a very long schedule leaves them.
    void GrowPageBreaks(Long down, Long across) {
        if (mvPgBreakTbl) mvPgBreakTbl->Set_NumLines(down);
        if (mhPgBreakTbl) mhPgBreakTbl->Set_NumLines(across);
    }

    int menuRefreshes = 0;
};

struct SREFixtureOptions {
    Long records = 5;
    Int lockedLeft = 2;   // of the widths below, in order
    Int lockedRight = 1;  // the last widths
    std::vector<Int> widths{80, 120, 100};
    Long dayColumns = 30;  // 0: no timeline
    Int timelinePos = 0;   // its first combined column; 0: right after the locked-left columns
    Int dayWidth = 24;
    Int lineHeight = 18;
};

// Builds the document, the report and an editor in the host (not owned). The editor is released
// first, then the report, then the document.
struct SREFixture {
    explicit SREFixture(IUtilViewHost& host, const SREFixtureOptions& options = SREFixtureOptions());
    ~SREFixture();
    SREFixture(const SREFixture&) = delete;
    SREFixture& operator=(const SREFixture&) = delete;

    ZOV::RetainPointer<cVPlnDB> doc;
    cSREFixtureRpt* report = nullptr;
    cTestSRE* editor = nullptr;
    std::vector<UInt> records;  // the activity on line n at n - 1
};

// The timeline's first day in the fixture: Monday 5 January 2026.
rMoment SREFixture_Start();
