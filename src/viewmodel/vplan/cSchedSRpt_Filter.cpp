// The schedule's filtering and selecting with the filter's outline mode, showing only or hiding
// the selected rows, sorting with renumbering, restoring the full view and fitting the period to
// all bars. Lines that a search or a hide drops leave the shown table in one pass.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/IScheduleRowsHosts.h"
#include "viewmodel/vplan/VPlnSearchScope.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// Selection kind of whole rows.
constexpr Int kSelRows = 5;

// The bars (file 1 items) of an activity, copied: hiding writes to the bar file.
std::vector<UInt> ActivityBars(const cVPlnDB* db, UInt activity) {
    // Activity 0 is not looked up, and a null item list or items of another file add nothing, so
    // callers can loop over the result without a check.
    std::vector<UInt> bars;
    Long count = 0;
    const rRowItemTL* items = activity ? db->getActivityItemLines(activity, count) : nullptr;
    for (Long i = 0; items && i < count; ++i)
        if (items[i].file == Int(kBarsFile)) bars.push_back(items[i].id);
    return bars;
}

}  // namespace

// ---- Matching and searching ----

void cSchedSRpt::VPlnSRpt_Match_Records(cVPlnFilter* filter, std::vector<Long>& table, ISRE* editor) {
    // Entry i of table stands for line i + 1, and setting it to 0 marks that line as kept. Mode 1
    // keeps matches and their ancestors, 2 matches and their subtrees, 3 both, and 4 the whole
    // level 1 tree around a match. Any other mode, or a filter that is no cSchedFilter, keeps the
    // matches alone.
    if (!filter) return;
    const auto* sched = dynamic_cast<const cSchedFilter*>(filter);
    const Int mode = sched ? sched->mOutlineMode : 0;
    const Long lines = Long(table.size());
    VPlnSearchMeter* meter = VPlnSearchMeter::Active();
    // The parent of every line (SchedSRpt_Get_Parent_of) in one pass: the nearest line above
    // with a lower level is the top of a stack of lines of rising levels.
    std::vector<Long> parents;
    // Mode 2 and the default never climb to an ancestor and skip this. Levels 1, 2, 3, 2 give the
    // parents 0, 1, 2, 1; entry 0 is unused because lines count from 1.
    if (mode == 1 || mode == 3 || mode == 4) {
        parents.assign(size_t(lines) + 1, 0);
        std::vector<std::pair<Int, Long>> rising;
        for (Long line = 1; line <= lines; ++line) {
            const Int level = SchedSRpt_Activity_Level(line);
            while (!rising.empty() && rising.back().first >= level) rising.pop_back();
            parents[size_t(line)] = rising.empty() ? 0 : rising.back().second;
            rising.emplace_back(level, line);
        }
    }
    // The line most recently kept by the mode, and its parent.
    Long last = 0;
    Long parentOfLast = 0;
    // Where parents was not built, parentOfLast stays 0 and no line passes as a parent.
    const auto setLast = [&](Long line) {
        last = line;
        parentOfLast = parents.empty() ? 0 : parents[size_t(line)];
    };
    const auto keep = [&](Long line) { table[size_t(line - 1)] = 0; };
    for (Long line = lines; line >= 1; --line) {
        const bool matches = filter->VPlnFilter_Record_Meets(SRpt_RecDisTbl_RecID(line));
        const bool parent = last != 0 && line == parentOfLast;
        switch (mode) {
        case 1:
            if (matches || parent) {
                keep(line);
                setLast(line);
            }
            break;
        case 2:
            if (matches) {
                SchedSRpt_Find_Last_Sub_Of_Parent(line, table, editor);
                setLast(line);
            }
            break;
        case 3:
            if (parent) {
                keep(line);
                setLast(line);
            }
            if (matches) {
                SchedSRpt_Find_Last_Sub_Of_Parent(line, table, editor);
                setLast(line);
            }
            break;
        case 4:
            // Nothing is marked on the way up: last moves from parent to parent until a level 1
            // line is reached, and that line marks its whole subtree.
            if (matches || parent) {
                setLast(line);
                if (SchedSRpt_Activity_Level(line) == 1)
                    SchedSRpt_Find_Last_Sub_Of_Parent(line, table, editor);
            }
            break;
        default:
            if (matches) keep(line);
            break;
        }
        if (meter) meter->Set(lines - line + 1);
    }
}

// With selectOnly the kept lines are flagged in the editor and stay in the table with the others;
// without it the other lines are dropped. An edit that cannot be ended stops the search before the
// filter is applied.
void cSchedSRpt::VPlnSRpt_Search_Records(cVPlnFilter* filter, ISRE* editor, bool selectOnly, bool) {
    if (!filter || !HeadFoot_End_Selection_Edit()) return;
    HeadFoot_Undo_Selection_Edit();
    Long first = MaxL;
    {
        VPlnSearchScope scope(editor);
        if (editor) editor->SRE_Go_To_Line_Num(1, false);
        // Restoring and expanding can change the number of lines, so both come before the count
        // that sizes table and drop.
        if (filter->mRestoreFirst) SRpt_Restore_Master_Info(false, false);
        if (filter->mExpandFirst) SchedSRpt_ExpandAll(false, 0);
        const Long lines = SRpt_RecDisTbl_NumLines();
        {
            VPlnSearchMeter meter(lines);
            std::vector<Long> table(static_cast<size_t>(lines));
            for (Long line = 1; line <= lines; ++line) table[size_t(line - 1)] = line;
            if (!selectOnly) SRpt_Load_Master_Info();
            filter->VPlnFilter_PreSearch_Records();
            VPlnSRpt_Match_Records(filter, table, editor);
            std::vector<char> drop(size_t(lines), 0);
            std::vector<UInt> hidden;
            for (Long line = lines; line >= 1; --line) {
                // mInverse swaps the outcome: a zeroed entry is kept normally and dropped when
                // inverted, and an untouched entry the other way round.
                const bool keep = (table[size_t(line - 1)] == 0) != filter->mInverse;
                if (selectOnly) {
                    if (keep && editor) editor->SRE_Flag_Item_Sel(kSelRows, line);
                    continue;
                }
                if (keep) continue;
                drop[size_t(line - 1)] = 1;
                if (const UInt rec = SRpt_RecDisTbl_RecID(line)) hidden.push_back(rec);
            }
            if (!selectOnly) {
                // Bars are hidden while the lines are dropped, and the parents are rolled up after
                // that. The records in hidden had to be gathered beforehand, since their lines no
                // longer lead to them now.
                first = SchedSRpt_Drop_Lines(drop);
                SchedSRpt_RollUp_Parents(hidden);
            }
            filter->VPlnFilter_PostSearch_Records(editor);
        }
        renumberLineNumField();
        calculateSummaryBars(false);
        calculateGraphSummaries();
        calculateColumnSummaries();
        if (filter->mFitTimelineAfter) {
            // The editor fits the period only when there is no calendar view or its call returns
            // false.
            IScheduleRowsCalViewHost* calendar = ScheduleRowsCalViewHost_Get();
            if (!(calendar && calendar->SchedRows_Front_CalView_ShowAllBarsRange()) && editor)
                editor->SRE_Show_All_Bars_Range();
        }
        // The third argument limits the repair to a full view: it returns at once while a separate
        // master order exists.
        if (!selectOnly) VPlnSRpt_VDate_Outline(first, MaxL, true, true, false);
        SRpt_VDate_SREs_For_TopDisLNum(first);
        if (SRpt_Needs_Restored() && mRstrMon) mRstrMon->RstrMon_Flag_Filtered(1, &filter->VPlnFilter_Name());
    }
    // Redrawn once the scroll bars are back.
    if (editor) editor->invalidate();
}

Long cSchedSRpt::SchedSRpt_Drop_Lines(const std::vector<char>& drop) {
    cVPlnDB* db = VPlnDB();
    const Long lines = std::min(Long(drop.size()), SRpt_RecDisTbl_NumLines());
    Long first = MaxL;
    for (Long line = lines; line >= 1; --line) {
        if (!drop[size_t(line - 1)]) continue;
        first = line;
        // This needs the table as it was, because records are looked up by line number.
        if (db)
            for (UInt bar : ActivityBars(db, SRpt_RecDisTbl_RecID(line))) hideBar(bar, true);
    }
    if (first == MaxL) return first;
    std::vector<UInt> kept;
    kept.reserve(size_t(SRpt_RecDisTbl_NumLines()));
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line) {
        if (line <= lines && drop[size_t(line - 1)]) {
            // The height is asked for with the old line number, so it has to come off the total
            // before the table is rewritten.
            mTotHthLines -= SRpt_LineHth(line);
            continue;
        }
        kept.push_back(SRpt_RecDisTbl_RecID(line));
    }
    // The line count is set before the ids are written from the start of the table. The length is
    // two bytes an id, so three kept lines write 6.
    mRecDisTbl->Set_NumLines(Long(kept.size()));
    if (!kept.empty())
        mRecDisTbl->Set_LinesHdl_Data(reinterpret_cast<const char*>(kept.data()), 0, Long(kept.size() * 2));
    // The shown table keeps no empty lines at its end.
    mRecDisTbl->Compact();
    SRpt_Inval_LineTops();
    return first;
}

// The hidden activities' bars no longer count in their parents' summary bars: each parent's row
// (in the full outline) is rolled up again, each once.
void cSchedSRpt::SchedSRpt_RollUp_Parents(const std::vector<UInt>& activities) {
    cVPlnDB* db = VPlnDB();
    if (!db || activities.empty()) return;
    // Parents are worked out over rows because the shown table has already lost the hidden
    // activities. If activities 7, 8 and 9 have levels 1, 2, 2, hiding 8 and 9 updates parent 7
    // once.
    const Long rows = getLastRowID();
    std::vector<UInt> parentOf(size_t(rows) + 1, 0);
    struct Open {
        Int level;
        UInt act;
    };
    std::vector<Open> open;
    for (Long row = 1; row <= rows; ++row) {
        const UInt act = getActivityID(row);
        if (act == 0) continue;
        const Int level = db->VPlnDB_Activity_Level(act);
        while (!open.empty() && open.back().level >= level) open.pop_back();
        parentOf[size_t(row)] = open.empty() ? 0 : open.back().act;
        open.push_back({level, act});
    }
    // Indexed by activity id, hence an entry for every UInt value, whereas parentOf is indexed by
    // row.
    std::vector<char> told(size_t(MaxUI) + 1, 0);
    for (UInt act : activities) {
        const Long row = SchedSRpt_RowID_Of(act);
        const UInt parent = row >= 1 && row <= rows ? parentOf[size_t(row)] : 0;
        if (parent == 0 || told[parent]) continue;
        told[parent] = 1;
        addSummaryRowUpdate(parent);
    }
}

// ---- Showing only and hiding the selection ----

bool cSchedSRpt::SchedSRpt_Selected_Rows(ISRE* editor, std::vector<Long>& lines) {
    // The list is emptied even when the answer is false. True can come with an empty list, which
    // is why VPlnSRpt_Hide_Records tests it before calling front().
    lines.clear();
    if (!editor || editor->SRE_Sel_Type() != kSelRows || !HeadFoot_End_Selection_Edit()) return false;
    Long line = 0;
    Int kind = 0;
    Long number = 0;
    for (Long pos = 1; editor->SRE_Get_Sel_Item(kSelRows, pos, &line, &kind, &number); ++pos)
        if (line >= 1) lines.push_back(line);
    // std::unique removes equal neighbours only, so the sort must come first: 5, 2, 5 becomes 2,
    // 5. The order also puts the lowest line at the front for VPlnSRpt_Hide_Records.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return true;
}

// The editor must not be null here; both callers have that from SchedSRpt_Selected_Rows, which
// refuses a null one.
void cSchedSRpt::SchedSRpt_After_Rows_Hidden(ISRE* editor, Long first) {
    renumberLineNumField();
    editor->SRE_Set_Sel_Type(0);
    editor->Util_Undo_Sel();
    calculateSummaryBars(false);
    calculateGraphSummaries();
    calculateColumnSummaries();
    SRpt_VDate_SREs_For_TopDisLNum(first);
    if (SRpt_Needs_Restored() && mRstrMon) mRstrMon->RstrMon_Flag_Filtered(2, nullptr);
    editor->invalidate();
}

void cSchedSRpt::VPlnSRpt_ShowOnly_Records(ISRE* editor) {
    std::vector<Long> selected;
    if (!SchedSRpt_Selected_Rows(editor, selected)) return;
    SRpt_Load_Master_Info();
    const Long lines = SRpt_RecDisTbl_NumLines();
    // All lines start out marked for dropping and the selected ones are cleared, the reverse of
    // VPlnSRpt_Hide_Records. Selected numbers past the table's end are ignored.
    std::vector<char> drop(size_t(lines), 1);
    for (Long line : selected)
        if (line <= lines) drop[size_t(line - 1)] = 0;
    SchedSRpt_Drop_Lines(drop);
    SchedSRpt_After_Rows_Hidden(editor, lines > 0 ? 1 : MaxL);
}

void cSchedSRpt::VPlnSRpt_Hide_Records(ISRE* editor) {
    std::vector<Long> selected;
    if (!SchedSRpt_Selected_Rows(editor, selected)) return;
    SRpt_Load_Master_Info();
    const Long lines = SRpt_RecDisTbl_NumLines();
    std::vector<char> drop(size_t(lines), 0);
    for (Long line : selected)
        if (line <= lines) drop[size_t(line - 1)] = 1;
    SchedSRpt_Drop_Lines(drop);
    SchedSRpt_After_Rows_Hidden(editor, selected.empty() ? MaxL : selected.front());
}

// Renumbering and redrawing are left to the caller. For a shown line, the false master flag means
// that a separate master order, if there is one, keeps the record.
void cSchedSRpt::VPlnSRpt_Hide_Record(UInt rec, Long line) {
    if (cVPlnDB* db = VPlnDB())
        for (UInt bar : ActivityBars(db, rec)) hideBar(bar, true);
    SRpt_Remove_Record(rec, line, false, false, false);
}

// ---- Sorting and restoring ----

void cSchedSRpt::VPlnSRpt_Sort(cVPlnSort* sort, bool keepShown, bool flag) {
    cVPlnSRpt::VPlnSRpt_Sort(sort, keepShown, flag);
    // The row ids follow the new order only with keepShown. The link columns are then calculated
    // both before and after the tree and WBS update.
    if (!keepShown) return;
    renumberRowIDField();
    updateLinkColumnCalculations();
    updateParentTreeAndWBS();
    updateLinkColumnCalculations();
}

// One hidden bar is enough to make the view count as restricted, even if no row is missing.
bool cSchedSRpt::SRpt_Needs_Restored() { return cVPlnSRpt::SRpt_Needs_Restored() || mHiddenBarCount > 0; }

void cSchedSRpt::SRpt_Restore_Master_Info(bool a, bool recalc) {
    cVPlnSRpt::SRpt_Restore_Master_Info(a, recalc);
    showAllBars();
    StatBar_VDate();
    // The search passes false because it runs the same calculations itself at its end.
    if (recalc) {
        calculateSummaryBars(true);
        calculateGraphSummaries();
        calculateColumnSummaries();
    }
    // The report's restore-fits-all-bars setting.
    if (mViewFlagJ) showAllBarsRange();
}

void cSchedSRpt::showAllBarsRange() {
    if (!HeadFoot_End_Selection_Edit()) return;
    HeadFoot_Undo_Selection_Edit();
    cVPlnDB* db = VPlnDB();
    if (!db || mSchedColPos <= 0) return;
    rMoment earliest, latest;
    // A start can only move earliest back and a finish can only move latest forward; empty moments
    // are ignored.
    const auto take = [&](const rMoment& start, const rMoment& finish) {
        if (!start.isEmpty() && (earliest.isEmpty() || start < earliest)) earliest = start;
        if (!finish.isEmpty() && (latest.isEmpty() || latest < finish)) latest = finish;
    };
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line) {
        for (UInt bar : ActivityBars(db, SRpt_RecDisTbl_RecID(line))) {
            if (db->VPlnDB_Bar_Hidden(bar)) continue;
            rMoment start, finish;
            db->VPlnDB_Get_Bar_Revised_Moms(bar, &start, &finish);
            take(start, finish);
            // Cleared so that a revised date cannot be counted as a scheduled one should the next
            // call leave its outputs untouched.
            start.clear();
            finish.clear();
            db->VPlnDB_Get_Bar_Sched_Moms(bar, &start, &finish);
            take(start, finish);
        }
    }
    // Without both ends the period stays as it is. Otherwise a day of margin goes on either side:
    // days 100 to 130 set 99 and 131.
    if (earliest.isEmpty() || latest.isEmpty()) return;
    SRpt_Set_StartDate(earliest.day - 1);
    SRpt_Set_FinishDate(latest.day + 1);
}
