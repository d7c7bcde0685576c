// The report's date lines, alignment grid and non-working-time display: defaults, stored
// forms, the current-date line and the snapping of moments to the grid.
#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "viewmodel/dateline/rGridlineInfo.h"
#include "viewmodel/report/cSRpt.h"

namespace {

// Minutes of one grid unit; 0 for a unit outside the grid's table.
int64_t GridUnitMinutes(Int unit) {
    // Indexed by unit, with entry 0 a filler that counts as unknown. 43830 is 30.4375 days and the
    // next two are 3 and 12 times that, so units 4 to 6 have average lengths: good enough to find
    // the middle of a cell, not to find where a period starts.
    static constexpr int64_t kMinutes[7] = {0, 60, 1440, 10080, 43830, 131490, 525960};
    if (unit >= 1 && unit <= 6) return kMinutes[unit];
    return unit == kGridUnitMinutes ? 1 : 0;
}

bool GridUnitKnown(Int unit) { return GridUnitMinutes(unit) > 0; }

}  // namespace

rGridlineInfo EMPTY_GridlineInfo() {
    rGridlineInfo g;
    g.style = NilI;
    g.color = cZOVColor::nullColor;
    g.width = NilI;
    return g;
}

rGridlineInfo cSRpt::SRpt_Dflt_GridlineInfo(bool pureBlack) {
    rGridlineInfo g;
    g.style = 1;
    g.width = pureBlack ? -1 : 1;
    g.color = pureBlack ? cZOVColor::black : cZOVColor::lightGray;
    return g;
}

void cSRpt::SRpt_Init_DateLines() {
    for (Int i = 0; i < kNumDateLines; ++i) {
        rDateLine& l = mDateLines[i];
        // Resets the moment as well, so a line placed earlier does not keep its position.
        l = rDateLine();
        l.pattern = 1;
        l.interval = NilI;
        switch (i) {
        case 0:
            l.shown = 1;
            l.color = cZOVColor(128, 128, 128, false);
            l.width = 2;
            l.interval = 60;
            break;
        case 1:
            l.shown = 1;
            l.color = cZOVColor(88, 171, 171, false);
            l.width = 1;
            break;
        case 2:
            l.shown = 1;
            l.color = cZOVColor(255, 128, 128, false);
            l.width = 1;
            break;
        default:
            l.shown = 0;
            l.color = cZOVColor(0, 0, 255, false);
            l.width = 2;
            break;
        }
    }
}

// Stores the moment between two refresh requests, the first made while the line still has its old
// moment and the second with the new one, so that both places are covered. A hidden line needs
// neither, but the recalculation below runs in either case.
void cSRpt::SRpt_Update_SchedMom(rMoment m) {
    const bool shown = mDateLines[kSchedMomDateLine].shown != 0;
    if (shown) SRpt_VDate_All_SREs(0, 3);
    mDateLines[kSchedMomDateLine].moment = m;
    if (shown) SRpt_VDate_All_SREs(0, 3);
    bool changed = false;
    if (cDB* db = Rpt_DB()) {
        // Both managers are asked, whatever the first one answers; one change from either is
        // enough to regenerate the summaries.
        if (cDBCalcMgr* calc = db->DB_CalcMgr())
            if (calc->DBCalcMgr_Recalc_For_Mod_DBMoment()) changed = true;
        if (cDBCalcMgr* calc = db->DB_AppDynCalcMgr())
            if (calc->DBCalcMgr_Recalc_For_Mod_DBMoment()) changed = true;
    }
    if (changed) {
        SRpt_Regenerate_Summaries(true);
        SRpt_VDate_All_SREs(0, 1);
    }
}

// Moves the line to now when its interval has run out, and tells whether it did. With interval 60
// and the line at 10:00, a call at 10:59 leaves it and one at 11:00 moves it. An empty moment, or
// one later than now (the clock was set back), is replaced at once.
bool cSRpt::SRpt_VDate_SchedMom_For_Interval() {
    const rDateLine& line = mDateLines[kSchedMomDateLine];
    if (line.interval == NilI) return false;
    const rMoment now = cDateTime::DateTime_Cur_Moment();
    if (!line.moment.isEmpty()) {
        const int64_t since = now.get() - line.moment.get();
        if (since >= 0 && since < line.interval) return false;
    }
    SRpt_Update_SchedMom(now);
    return true;
}

// Entry 1 snaps to 15 minutes and entry 2 to its own unit; entries 3 to 6 snap to the next finer
// unit, for example entry 4 to unit 3. Mode 2 differs from kGridModeOff, so the defaults allow
// snapping, though mSnapToGrid still decides.
void cSRpt::SRpt_Init_AlignGrid() {
    static constexpr Int kCount[kNumGridEntries] = {1, 15, 1, 1, 1, 1, 1};
    static constexpr Int kUnit[kNumGridEntries] = {kGridUnitMinutes, kGridUnitMinutes, 2, 2, 3, 4, 5};
    for (Int u = 0; u < kNumGridEntries; ++u) {
        mGridMode[u] = 2;
        mGridCount[u] = kCount[u];
        mGridUnit[u] = kUnit[u];
    }
    mGridModeB = 2;
    mGridValueA = 10;
    mGridValueB = 10;
}

// Repairs entries 1 to 6 in place and logs each repair. The count must be at least 1 because
// snapping divides by it. An unknown unit becomes minutes with its count kept: 4 of unit 7 turns
// into 4 minutes.
void cSRpt::SRpt_VDate_AlignGrid() {
    for (Int u = 1; u < kNumGridEntries; ++u) {
        if (mGridCount[u] < 1) {
            W_BUG("cSRpt::SRpt_VDate_AlignGrid - grid count brought to 1 for unit", 2, u, mGridCount[u]);
            mGridCount[u] = 1;
        }
        if (!GridUnitKnown(mGridUnit[u])) {
            W_BUG("cSRpt::SRpt_VDate_AlignGrid - unknown grid unit read as minutes for unit", 2, u,
                  mGridUnit[u]);
            mGridUnit[u] = kGridUnitMinutes;
        }
    }
}

// Finds the cell of c grid units that holds the moment, then picks the nearer of its two edges.
// The moment comes back unchanged when snapping is off, when it is empty, or when the timeline
// unit is outside 1 to 6.
rMoment cSRpt::SRpt_Grid_Moment_From_Moment(rMoment m) {
    const Int u = SRpt_SchedUnits();
    if (!mSnapToGrid || m.isEmpty() || u < 1 || u >= kNumGridEntries || mGridMode[u] == kGridModeOff)
        return m;
    // Must come before the count and unit are read, since the count is the divisor below.
    SRpt_VDate_AlignGrid();
    const Int c = mGridCount[u];
    const Int g = mGridUnit[u];
    const int64_t step = int64_t(c) * GridUnitMinutes(g);
    const Long k = SRpt_UnitNum_From_Unit_Mom(g, m, false, 1);
    // Cells of c periods counted from the low moment both ways; period numbers skip 0.
    Long first;
    // With c = 15 the cells start at 1, 16, 31, so period 20 gives 20 - (19 % 15) = 16. Below the
    // low moment they start at -15, -30: period -20 has remainder -5, as C++ truncates toward
    // zero, and gives -20 - 15 + 5 = -30.
    if (k >= 1)
        first = k - ((k - 1) % c);
    else
        first = k % c == 0 ? k : k - c - (k % c);
    rMoment s = SRpt_Moment_From_Unit_UnitNum(g, first, 1);
    if (s.isEmpty()) return m;
    // The exact middle stays at the lower edge. For 15 minutes step / 2 is 7, so 7 minutes past
    // the edge goes back and 8 goes on. For one unit 4 the limit is 21915 minutes, about 15.2
    // days, however long the actual period is.
    if (m.get() - s.get() > step / 2) s = SRpt_Moment_From_Unit_UnitNum(g, first + c, 1);
    return s;
}

void cSRpt::SRpt_Set_Grid(Int u, Int mode, Int count, Int unit) {
    if (u < 0 || u >= kNumGridEntries) return;
    mGridMode[u] = mode;
    mGridCount[u] = count;
    mGridUnit[u] = unit;
    // Checks the whole table, not just this entry; entry 0 is stored as given because the check
    // starts at 1.
    SRpt_VDate_AlignGrid();
}

// Folds two flags into one choice: 1 neither, 2 working time only, 3 shaded. Working time only
// wins if both flags are set.
Int cSRpt::SRpt_NonWrkTime_Choice(Int u) const {
    if (u < 1 || u > 6) return 1;
    if (mWrkTimeOnly[u]) return 2;
    return mShadeNonWrk[u] ? 3 : 1;
}

// Writes both flags together, so at most one is set afterwards; a choice other than 2 or 3 clears
// both.
void cSRpt::SRpt_Set_NonWrkTime_Choice(Int u, Int choice) {
    if (u < 1 || u > 6) return;
    mWrkTimeOnly[u] = choice == 2;
    mShadeNonWrk[u] = choice == 3;
}

// Date line, writer's byte order (class version 8 and 7):
//   Bool shown, colour, Int pattern, Int width, Int minute, Long day, Int interval
// then, after the thirteen lines, Bool date lines shown. Version 7 has one unused byte after
// each line. Version 6 stores line 0 only: Int minute, Long day, Int interval, Int width,
// Int pattern, colour, Bool shown; the Bool after it is not the shown switch.
Int cSRpt::SRpt_DateLines_AppndTo_RWBf(cRWBf* s) {
    // The first error stops the writing and is returned, here and in the functions below.
    Int err = 0;
    for (Int i = 0; i < kNumDateLines && err == 0; ++i) {
        const rDateLine& l = mDateLines[i];
        err = s->RWBf_Apnd_Bool(l.shown);
        if (err == 0) err = s->RWBf_Apnd_Color(l.color);
        if (err == 0) err = s->RWBf_Apnd_Int(l.pattern);
        if (err == 0) err = s->RWBf_Apnd_Int(l.width);
        if (err == 0) err = s->RWBf_Apnd_Int(l.moment.minute);
        if (err == 0) err = s->RWBf_Apnd_Long(l.moment.day);
        if (err == 0) err = s->RWBf_Apnd_Int(l.interval);
    }
    if (err == 0) err = s->RWBf_Apnd_Bool(Bool(mShowDateLines ? 1 : 0));
    return err;
}

// Reads straight into the report's own lines, so after an error the fields read up to then keep
// their new values.
Int cSRpt::SRpt_DateLines_GetFrom_RWBf(cRWBf* s, Int version) {
    Int err = 0;
    if (version <= 6) {
        SRpt_Init_DateLines();
        rDateLine& l = mDateLines[kSchedMomDateLine];
        err = s->RWBf_Get_Int(l.moment.minute);
        if (err == 0) err = s->RWBf_Get_Long(l.moment.day);
        if (err == 0) err = s->RWBf_Get_Int(l.interval);
        if (err == 0) err = s->RWBf_Get_Int(l.width);
        if (err == 0) err = s->RWBf_Get_Int(l.pattern);
        if (err == 0) err = s->RWBf_Get_Color(l.color);
        if (err == 0) err = s->RWBf_Get_Bool(l.shown);
        // Read only to move the stream past it; mShowDateLines keeps its value.
        Bool dropped = 0;
        if (err == 0) err = s->RWBf_Get_Bool(dropped);
        return err;
    }
    for (Int i = 0; i < kNumDateLines && err == 0; ++i) {
        rDateLine& l = mDateLines[i];
        err = s->RWBf_Get_Bool(l.shown);
        if (err == 0) err = s->RWBf_Get_Color(l.color);
        if (err == 0) err = s->RWBf_Get_Int(l.pattern);
        if (err == 0) err = s->RWBf_Get_Int(l.width);
        if (err == 0) err = s->RWBf_Get_Int(l.moment.minute);
        if (err == 0) err = s->RWBf_Get_Long(l.moment.day);
        if (err == 0) err = s->RWBf_Get_Int(l.interval);
        // The unused byte follows the last line too; left unread, it would shift every later field
        // by one byte.
        if (err == 0 && version == 7) err = s->SkipBytes(1);
    }
    if (err == 0) err = s->RWBf_Get_Bool(mShowDateLines);
    return err;
}

// Alignment grid, writer's byte order: for u = 0 to 6 Int count and Int unit; Int vertical grid
// step; for u = 0 to 6 EnumType mode; EnumType vertical grid mode; UInt bar-text field;
// Bool snap to grid; Bool further grid flag.
Int cSRpt::SRpt_AlignGrid_AppndTo_RWBf(cRWBf* s) {
    Int err = 0;
    for (Int u = 0; u < kNumGridEntries && err == 0; ++u) {
        err = s->RWBf_Apnd_Int(mGridCount[u]);
        if (err == 0) err = s->RWBf_Apnd_Int(mGridUnit[u]);
    }
    if (err == 0) err = s->RWBf_Apnd_Int(mGridValueA);
    // The modes form a run of their own after the vertical step, so they cannot be joined with the
    // count and unit loop without changing the stored form.
    for (Int u = 0; u < kNumGridEntries && err == 0; ++u) err = s->RWBf_Apnd_EnumType(mGridMode[u]);
    if (err == 0) err = s->RWBf_Apnd_EnumType(mGridModeB);
    if (err == 0) err = s->RWBf_Apnd_UInt(mGridValueB);
    if (err == 0) err = s->RWBf_Apnd_Bool(Bool(mSnapToGrid ? 1 : 0));
    if (err == 0) err = s->RWBf_Apnd_Bool(Bool(mGridFlagB ? 1 : 0));
    return err;
}

Int cSRpt::SRpt_AlignGrid_GetFrom_RWBf(cRWBf* s) {
    Int err = 0;
    for (Int u = 0; u < kNumGridEntries && err == 0; ++u) {
        err = s->RWBf_Get_Int(mGridCount[u]);
        if (err == 0) err = s->RWBf_Get_Int(mGridUnit[u]);
    }
    if (err == 0) err = s->RWBf_Get_Int(mGridValueA);
    // Enumerations are stored as 16-bit values.
    for (Int u = 0; u < kNumGridEntries && err == 0; ++u) err = s->RWBf_Get_Int(mGridMode[u]);
    if (err == 0) err = s->RWBf_Get_Int(mGridModeB);
    if (err == 0) err = s->RWBf_Get_UInt(mGridValueB);
    if (err == 0) err = s->RWBf_Get_Bool(mSnapToGrid);
    if (err == 0) err = s->RWBf_Get_Bool(mGridFlagB);
    if (err) return err;
    // A stored unit of 0 is taken as minutes here, before the check below, which would log it as
    // unknown. Count 15 with unit 0 thus reads as 15 minutes.
    for (Int u = 1; u < kNumGridEntries; ++u)
        if (mGridUnit[u] == 0) mGridUnit[u] = kGridUnitMinutes;
    SRpt_VDate_AlignGrid();
    return 0;
}
