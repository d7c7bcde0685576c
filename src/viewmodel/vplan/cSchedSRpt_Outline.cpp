// The schedule outline: levels of lines, collapsing and expanding activities, shifting levels and
// repairing an outline whose levels jump. Collapsing and expanding walk the outline with their
// own stacks and take lines out of, or put them into, the shown table in one pass: a deep
// outline or a children table that leads back to an ancestor ends the walk, not the program.
#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "core/table/cVLT.h"
#include "database/field/cFixedFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/summary/SummaryBarEngine.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

constexpr UInt kSchedSRptOutlineActRowID = 10;

// The shown table's records as a list, and back in one write.
std::vector<UInt> ShownRecords(const cDynVLT* table) {
    // Entry n - 1 holds the record of line n, and an empty line stays in the list as its stored
    // id.
    std::vector<UInt> recs(size_t(table->mNumLines));
    for (Long n = 1; n <= table->mNumLines; ++n) table->Get_LData(n, &recs[size_t(n - 1)]);
    return recs;
}

void PutShownRecords(cDynVLT* table, const std::vector<UInt>& recs) {
    // Neither the total height nor the cached line tops are touched here; the callers adjust both.
    table->Set_NumLines(Long(recs.size()));
    if (!recs.empty())
        table->Set_LinesHdl_Data(reinterpret_cast<const char*>(recs.data()), 0, Long(recs.size() * 2));
}

}  // namespace

ISRE* cSchedSRpt::SchedSRpt_First_SRE() const {
    // The result is null when no editor is active, so callers check it before use.
    for (Long n = 1; n <= SRpt_Num_SREs(); ++n)
        if (ISRE* e = SRpt_SRE(n); e && e->SRE_Active()) return e;
    return nullptr;
}

Int cSchedSRpt::SchedSRpt_Activity_Level(Long line) {
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    // An empty line has no level of its own and takes the one findActivityLevel finds above it.
    if (rec == 0) return findActivityLevel(line);
    cVPlnDB* db = VPlnDB();
    return db ? db->VPlnDB_Activity_Level(rec) : Int(1);
}

Int cSchedSRpt::findActivityLevel(Long line) {
    cVPlnDB* db = VPlnDB();
    if (!db) return 1;
    // Every entry of a cell asks this, and the walk may go up to the first line of a document
    // without row numbers: the shown records are read from their table and the row numbers
    // from their field, each looked up once, as getRowID reads them.
    const cDynVLT* shown = SRpt_RecDisTbl();
    const cFld* rows = db->DB_Fld(kActivitiesFile, kSchedSRptOutlineActRowID);
    // A plain 32-bit field gives its line, or its nil value past its lines, as Fld_Get_Value does.
    const cVLT* rowLines = nullptr;
    Long nilRow = NilL;
    // The exact type is compared, not a base class, because a derived field might produce its
    // values differently. Any other field, or a table with another line size, goes through
    // Fld_Get_Value.
    if (rows && typeid(*rows) == typeid(cLIntFld)) {
        rowLines = static_cast<const cFixedFld*>(rows)->FixedFld_ValTbl();
        if (rowLines && rowLines->mSizeLine != Int(sizeof(Long))) rowLines = nullptr;
        nilRow = Fld_Value_Long(rValue(rows->Fld_Nil_Val_Ptr(), 0, Long(sizeof(Long))));
    }
    auto rowOf = [&](UInt rec) {
        if (!rowLines) return rows ? Fld_Value_Long(rows->Fld_Get_Value(rec, false)) : Long(NilL);
        if (rec < 1 || rec > rowLines->mNumLines) return nilRow;
        Long row = 0;
        // Copying the bytes avoids relying on how the table's lines are aligned.
        std::memcpy(&row, rowLines->L_Ptr(rec), sizeof row);
        return row;
    };
    // A missing table or an unexpected line size gives 0, which skips the walk and leads to the
    // level of record 0.
    const Long last = shown && shown->mSizeLine == Int(sizeof(UInt)) ? std::min(line, shown->mNumLines) : 0;
    for (Long n = last; n >= 1; --n) {
        UInt rec = 0;
        std::memcpy(&rec, shown->L_Ptr(n), sizeof rec);
        if (rec == 0) continue;
        const Long row = rowOf(rec);
        // A missing row number can appear as the nil of either width, and zero or negative numbers
        // do not count either.
        if (row != Long(NilUI) && row != NilL && row > 0) return db->VPlnDB_Activity_Level(rec);
    }
    return db->VPlnDB_Activity_Level(0);
}

bool cSchedSRpt::SchedSRpt_Activity_Compactable(Long line, bool collapsedCounts) {
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    const cActData* data = RestoreRecordManager::ActivityData(this, rec);
    if (!data) return false;
    // With collapsedCounts a collapsed activity qualifies at once, since its children are not on
    // the lines below. Otherwise the next line has to be deeper.
    if (data->ActData_Collapsed() && collapsedCounts) return true;
    return SchedSRpt_Activity_Level(line + 1) > data->ActData_Level();
}

// The parent is the nearest line above with a lower level, 0 for none. VPlnSRpt_Match_Records
// works out the same rule for all lines in one pass, so the two must change together.
Long cSchedSRpt::SchedSRpt_Get_Parent_of(Long line) {
    if (line < 1) return 0;
    const Int level = SchedSRpt_Activity_Level(line);
    for (Long n = line - 1; n >= 1; --n)
        if (SchedSRpt_Activity_Level(n) < level) return n;
    return 0;
}

Long cSchedSRpt::SchedSRpt_Find_Last_Sub_Of_Parent(Long line, std::vector<Long>& table, ISRE*) {
    const auto mark = [&](Long n) {
        if (n >= 1 && n <= Long(table.size())) table[size_t(n - 1)] = 0;
    };
    mark(line);
    const Int level = SchedSRpt_Activity_Level(line);
    const Long lines = SRpt_RecDisTbl_NumLines();
    Long last = line;
    while (last < lines && SchedSRpt_Activity_Level(last + 1) > level) mark(++last);
    return last;
}

bool cSchedSRpt::SchedSRpt_Activity_CanShift_Levels(Long line, Int delta) {
    cVPlnDB* db = VPlnDB();
    if (line < 2 || !db) return false;
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    const Int level = rec ? db->VPlnDB_Activity_Level(rec) : findActivityLevel(line);
    // Starting from the line's own level lets an empty line, or one with no activity on the row
    // before, go one level deeper.
    Int before = level;
    if (rec != 0) {
        // The comparison is with the previous row of the full outline, which need not be the line
        // shown above.
        const Long row = SchedSRpt_RowID_Of(rec);
        if (const UInt prev = row > 1 ? getActivityID(row - 1) : 0) before = db->VPlnDB_Activity_Level(prev);
    }
    if (level + delta < 1) return false;
    if (delta < 0) return true;
    // An activity may end up at most one level below the row before it. After a level 2 row, going
    // from 2 to 3 passes (3 - 2 = 1), and going from 3 to 4 is refused (4 - 2 = 2).
    return level + delta - before < 2;
}

void cSchedSRpt::createDefaultRecordsUpToLine(Long line) {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    Long from = std::min(line - 1, SRpt_RecDisTbl_NumLines() + 1);
    while (from >= 1 && SRpt_RecDisTbl_RecID(from) == 0) --from;
    for (Long n = std::max<Long>(from, 1); n < line; ++n)
        if (SRpt_RecDisTbl_RecID(n) == 0) db->VPlnDB_Add_Dflt_Record(this, n, false);
}

// Moves an activity together with the deeper lines below it. moved carries the ids already shifted
// across several calls: once a parent has taken its child along, a later call for the child
// returns false instead of shifting it twice.
bool cSchedSRpt::SchedSRpt_Shift_Activity_Level(Long line, Int delta, std::set<UInt>* moved) {
    if (!SchedSRpt_Activity_CanShift_Levels(line, delta)) return false;
    cVPlnDB* db = VPlnDB();
    createDefaultRecordsUpToLine(line);
    const UInt rec = VPlnSRpt_RecDisTbl_RecID(line, true, true);
    if (rec == 0 || !db) return false;
    if (moved && !moved->insert(rec).second) return false;
    // Taken before the shift, because the lines below still have their old levels and must be
    // compared with the old one.
    const Int level = db->VPlnDB_Activity_Level(rec);
    db->VPlnDB_Shift_Activity_Level(rec, delta);
    for (Long n = line + 1; n <= SRpt_RecDisTbl_NumLines(); ++n) {
        const UInt below = SRpt_RecDisTbl_RecID(n);
        if (below == 0 || db->VPlnDB_Activity_Level(below) <= level) break;
        // A line that was moved before is skipped, but the walk goes on to the rest of the
        // subtree.
        if (moved && !moved->insert(below).second) continue;
        db->VPlnDB_Shift_Activity_Level(below, delta);
    }
    if (SummaryBarEngine* engine = db->getSummaryBarEngine()) engine->handleActivityLevelChange(rec);
    return true;
}

// Repair walk over rows (the full outline, collapsed and filtered-out activities included).
void cSchedSRpt::VPlnSRpt_VDate_Outline(Long first, Long last, bool onlyFullView, bool, bool) {
    // Pulls a level that jumps too far back to one below the row before it, and takes its subtree
    // along. Levels 1, 3, 3, 2 become 1, 2, 2, 2: rows 2 and 3 shift by -1, and row 4 already
    // fits.
    cVPlnDB* db = VPlnDB();
    if (!db || (onlyFullView && SchedSRpt_Master_Separate())) return;
    const Long lastRow = getLastRowID();
    const Long firstRow = getRowID(first);
    // A first line without a row number starts the repair at row 1.
    const Long start = std::max<Long>(1, firstRow == NilL ? 1 : firstRow);
    const Long endRow = last == MaxL ? lastRow : getRowID(last);
    const auto levelOf = [&](UInt act) { return Int(db->VPlnDB_Activity_Level(act)); };
    // At the top of the outline 0 stands for the missing row before, so the first activity may
    // have level 1 at most.
    Int before = 0;
    if (start > 1)
        if (const UInt prev = getActivityID(start - 1)) before = levelOf(prev);
    Int allowed = before + 1;
    Int target = before;
    if (start > lastRow) return;
    for (Long row = start; row <= lastRow;) {
        const UInt act = getActivityID(row);
        if (act == 0) {
            ++row;
            continue;
        }
        const Int level = levelOf(act);
        bool repair = level > allowed;
        Int shift = 0;
        if (repair) {
            if (level > before) ++target;
            if (level < before && level <= target) repair = false;
            shift = Int(target - level);
        }
        if (!repair) {
            // The end is tested only at rows that need no repair, so a run that starts inside the
            // range is repaired to its end even beyond it.
            if (row >= endRow) break;
            before = level;
            allowed = level + 1;
            target = level;
            ++row;
            continue;
        }
        // The whole run at this level or deeper gets the same shift, which keeps its inner
        // structure. It ends at the first shallower activity.
        for (; row <= lastRow; ++row) {
            const UInt r = getActivityID(row);
            if (r == 0) continue;
            auto* data = RestoreRecordManager::ActivityData(this, r);
            if (!data || data->ActData_Level() < level) break;
            data->ActData_Set_Level(Int(data->ActData_Level() + shift));
            ++mOutlineSerial;
            db->DB_Flag_Mod(true, nullptr);
        }
        // before keeps the level from before the repair while target stays. In 1, 4, 3 row 2
        // becomes 2; row 3 is then not deeper than 4, so target is not raised and it becomes 2 as
        // well, a sibling.
        before = level;
    }
}

// ---- Collapsing ----

Long cSchedSRpt::SchedSRpt_Compact_Lines(Long first, Long last, Int level) {
    cVPlnDB* db = VPlnDB();
    const Long lines = SRpt_RecDisTbl_NumLines();
    if (!db || first < 1 || first > lines) return 0;
    last = std::min(last, lines);
    const Int bound = std::max<Int>(1, level);
    // The shown table itself stays unchanged until the end, so line numbers remain valid for the
    // level and height calls in between.
    std::vector<UInt> recs = ShownRecords(mRecDisTbl);
    std::vector<char> drop(recs.size(), 0);
    // The display data of the line's activity; null for an empty line or one without data.
    const auto dataAt = [&](Long n) -> cActData* {
        return n >= 1 && n <= lines ? RestoreRecordManager::ActivityData(this, recs[size_t(n - 1)]) : nullptr;
    };
    // An activity whose subtree is still being walked. kids receives its direct children only;
    // deeper ones go to their own parent's entry.
    struct Open {
        UInt act;
        Int level;
        cActData* data;
        std::vector<UInt> kids;
    };
    std::vector<Open> stack;
    // An activity whose walk is done gets its direct children as its table; one that already
    // had a table (a damaged outline shows lines below a collapsed activity) keeps it in front.
    const auto close = [&](Open& o, Long line) {
        // An activity without children is not marked as collapsed.
        if (o.kids.empty()) return;
        std::vector<UInt> table;
        if (o.data->ActData_Collapsed()) table = RestoreRecordManager::ChildrenTable(this, o.act);
        table.insert(table.end(), o.kids.begin(), o.kids.end());
        RestoreRecordManager::SetChildrenTable(this, o.act, table);
        if (o.data->ActData_Collapsed()) return;
        // The height is read on both sides of the flag change, because a collapsed activity can
        // have a height of its own; the difference goes into the totals.
        const Long expanded = SRpt_LineHth(line);
        o.data->ActData_Set_Collapsed(true);
        ++mOutlineSerial;
        SRpt_Adj_TotHthLines(SRpt_LineHth(line), expanded);
    };
    // Runs in step with stack, entry for entry, and gives close the line whose height changes.
    std::vector<Long> openLines;
    for (Long line = first; line <= last; ++line) {
        cActData* data = dataAt(line);
        if (!data || data->ActData_Collapsed() || data->ActData_Level() < bound) continue;
        if (!SchedSRpt_Activity_Compactable(line, false)) continue;
        stack.push_back({recs[size_t(line - 1)], data->ActData_Level(), data, {}});
        openLines.assign(1, line);
        Long n = line + 1;
        // The walk runs to the end of the table, not to last, so a subtree that begins in the
        // range is taken whole. An empty line ends it, as does a level no deeper than the root's.
        for (; n <= lines; ++n) {
            cActData* d = dataAt(n);
            if (!d || d->ActData_Level() <= stack.front().level) break;
            // Entries at the same level or deeper are finished, which leaves the new line's parent
            // on top. The root always stays, so there is a parent to add to.
            while (stack.size() > 1 && stack.back().level >= d->ActData_Level()) {
                close(stack.back(), openLines.back());
                stack.pop_back();
                openLines.pop_back();
            }
            stack.back().kids.push_back(recs[size_t(n - 1)]);
            stack.push_back({recs[size_t(n - 1)], d->ActData_Level(), d, {}});
            openLines.push_back(n);
            drop[size_t(n - 1)] = 1;
        }
        while (!stack.empty()) {
            close(stack.back(), openLines.back());
            stack.pop_back();
            openLines.pop_back();
        }
        // The lines of the subtree are gone: the range's last line moves up with them.
        line = n - 1;
    }
    Long removed = 0;
    std::vector<UInt> kept;
    kept.reserve(recs.size());
    for (size_t i = 0; i < recs.size(); ++i) {
        if (!drop[i]) {
            kept.push_back(recs[i]);
            continue;
        }
        // Index i still matches the old line number here, as the table has not been rewritten.
        mTotHthLines -= SRpt_LineHth(Long(i) + 1);
        ++removed;
    }
    if (removed == 0) return 0;
    PutShownRecords(mRecDisTbl, kept);
    SRpt_Inval_LineTops();
    return removed;
}

void cSchedSRpt::SchedSRpt_Compact_Actvitiy(Long line, bool redraw, bool suspend) {
    if (line < 1 || line > SRpt_RecDisTbl_NumLines()) return;
    // The summaries are suspended around the change and resumed after renumbering and redrawing.
    // Every return between the two calls would leave them suspended.
    if (suspend) SRpt_Set_Summariess_Suspend(true, false, false);
    SchedSRpt_Compact_Lines(line, line, 1);
    renumberLineNumField();
    if (redraw) SRpt_VDate_SREs_For_TopDisLNum(line);
    if (suspend) SRpt_Set_Summariess_Suspend(false, true, true);
    if (ISRE* e = SchedSRpt_First_SRE()) e->invalidate();
}

void cSchedSRpt::SchedSRpt_CompactAll(Int level) {
    if (ISRE* e = SchedSRpt_First_SRE()) e->SRE_Go_To_Line_Num(1, false);
    SRpt_Set_Summariess_Suspend(true, false, false);
    // Activities above level stay open: with level 2 the level 1 activities keep showing their
    // children.
    SchedSRpt_Compact_Lines(1, SRpt_RecDisTbl_NumLines(), level);
    renumberLineNumField();
    SRpt_VDate_SREs_For_TopDisLNum(MaxL);
    SRpt_Set_Summariess_Suspend(false, true, true);
}

void cSchedSRpt::SchedSRpt_Compact_Actvitiy_Range(Long first, Long last, bool redraw, bool suspend,
                                                  Int level) {
    if (first < 1 || first > last || last > SRpt_RecDisTbl_NumLines()) return;
    ISRE* editor = SchedSRpt_First_SRE();
    if (editor) editor->SRE_Go_To_Line_Num(first, false);
    if (suspend) SRpt_Set_Summariess_Suspend(true, false, false);
    SchedSRpt_Compact_Lines(first, last, level);
    renumberLineNumField();
    if (redraw) SRpt_VDate_SREs_For_TopDisLNum(MaxL);
    if (suspend) SRpt_Set_Summariess_Suspend(false, true, true);
    if (editor) editor->invalidate();
}

// ---- Expanding ----

Long cSchedSRpt::SchedSRpt_Expand_Lines(Long first, Long last, bool descendants, Int maxLevel) {
    cVPlnDB* db = VPlnDB();
    const Long lines = SRpt_RecDisTbl_NumLines();
    if (!db || first < 1 || first > lines) return 0;
    last = std::min(last, lines);
    // A maxLevel of 0 or less sets no limit; otherwise only activities at that level or above it
    // in the outline are opened.
    const auto takes = [&](const cActData* d) {
        return d && d->ActData_Collapsed() && (maxLevel <= 0 || d->ActData_Level() <= maxLevel);
    };
    const std::vector<UInt> recs = ShownRecords(mRecDisTbl);
    // Each activity comes out once: the shown ones and those already put back are not put back
    // again, whatever a damaged children table names.
    std::vector<char> seen(size_t(MaxUI) + 1, 0);
    for (UInt r : recs) seen[r] = 1;
    std::vector<UInt> out;
    out.reserve(recs.size());
    Long inserted = 0;
    // The children of an expanded activity follow it in stored order; with descendants a
    // collapsed child is expanded at once, so its own children follow it.
    struct Pending {
        std::vector<UInt> kids;
        size_t next = 0;
    };
    std::vector<Pending> stack;
    // The order matters: the height is read while the activity is still collapsed, and the
    // children are copied out before their table is emptied.
    const auto expand = [&](UInt act, cActData* data) {
        const Long collapsed = RecHeight(act);
        std::vector<UInt> kids = RestoreRecordManager::ChildrenTable(this, act);
        RestoreRecordManager::SetChildrenTable(this, act, {});
        data->ActData_Set_Collapsed(false);
        ++mOutlineSerial;
        SRpt_Adj_TotHthLines(RecHeight(act), collapsed);
        stack.push_back({std::move(kids), 0});
    };
    for (Long line = 1; line <= Long(recs.size()); ++line) {
        const UInt rec = recs[size_t(line - 1)];
        out.push_back(rec);
        // Lines outside the range are copied over as they are.
        if (line < first || line > last) continue;
        cActData* data = RestoreRecordManager::ActivityData(this, rec);
        if (!takes(data)) continue;
        expand(rec, data);
        while (!stack.empty()) {
            Pending& p = stack.back();
            if (p.next >= p.kids.size()) {
                stack.pop_back();
                continue;
            }
            // The id is copied and next moved on before expand runs, because its push_back can
            // move the stack's entries and leave p dangling.
            const UInt child = p.kids[p.next++];
            // If A lists B and B lists A, A is already seen when B is opened, so the walk ends. Id
            // 0 is exempt and can come back several times.
            if (child != 0 && seen[child]) continue;
            seen[child] = 1;
            out.push_back(child);
            ++inserted;
            mTotHthLines += RecHeight(child);
            cActData* d = RestoreRecordManager::ActivityData(this, child);
            // With A holding B and C, and a collapsed B holding D, descendants gives A, B, D, C;
            // without it the result is A, B, C and B stays collapsed.
            if (descendants && takes(d)) expand(child, d);
        }
    }
    // Flags and heights may have changed even so; only the rewriting of the table is skipped.
    if (inserted == 0) return 0;
    PutShownRecords(mRecDisTbl, out);
    SRpt_Inval_LineTops();
    return inserted;
}

void cSchedSRpt::SchedSRpt_Expand_Actvitiy(Long line, bool descendants, bool redraw, bool suspend,
                                           Int maxLevel) {
    if (line < 1 || line > SRpt_RecDisTbl_NumLines()) return;
    if (suspend) SRpt_Set_Summariess_Suspend(true, false, false);
    // A negative maxLevel becomes 0 here and so means no limit, whereas SchedSRpt_ExpandAll
    // returns without doing anything.
    SchedSRpt_Expand_Lines(line, line, descendants, std::max<Int>(0, maxLevel));
    renumberLineNumField();
    if (redraw) SRpt_VDate_SREs_For_TopDisLNum(line);
    if (suspend) SRpt_Set_Summariess_Suspend(false, true, true);
    if (ISRE* e = SchedSRpt_First_SRE()) e->invalidate();
}

void cSchedSRpt::SchedSRpt_Expand_Actvitiy_Range(Long first, Long last, bool redraw, bool suspend,
                                                 Int maxLevel) {
    if (first < 1 || first > last || last > SRpt_RecDisTbl_NumLines()) return;
    ISRE* editor = SchedSRpt_First_SRE();
    if (editor) editor->SRE_Go_To_Line_Num(first, false);
    if (suspend) SRpt_Set_Summariess_Suspend(true, false, false);
    // A range is opened with all descendants, unlike a single activity, where the caller chooses.
    SchedSRpt_Expand_Lines(first, last, true, maxLevel);
    renumberLineNumField();
    if (redraw) SRpt_VDate_SREs_For_TopDisLNum(MaxL);
    if (suspend) SRpt_Set_Summariess_Suspend(false, true, true);
    if (editor) editor->invalidate();
}

void cSchedSRpt::SchedSRpt_ExpandAll(bool restoreFirst, Int maxLevel) {
    if (maxLevel < 0) return;
    if (ISRE* e = SchedSRpt_First_SRE()) e->SRE_Go_To_Line_Num(1, false);
    SRpt_Set_Summariess_Suspend(true, false, false);
    // The restore comes before the line count is read below, so that the lines it brings back are
    // expanded too.
    if (restoreFirst) SRpt_Restore_Master_Info(false, false);
    SchedSRpt_Expand_Lines(1, SRpt_RecDisTbl_NumLines(), true, maxLevel);
    renumberLineNumField();
    if (SRpt_Num_SREs() > 0) SRpt_VDate_SREs_For_TopDisLNum(MaxL);
    SRpt_Set_Summariess_Suspend(false, true, false);
}

// Works from the record, not from a line, so SchedSRpt_Expand_Lines can ask for children that are
// not in the shown table yet.
Long cSchedSRpt::RecHeight(UInt rec) {
    cVPlnDB* db = VPlnDB();
    const cRecData* data = VPlnSRpt_DB_RecData(rec);
    if (!data && db) data = db->VPlnDB_Dflt_RecData(kActivitiesFile);
    // The collapsed height applies only if one is set; with NilI the normal height is used, and
    // the report's default line height if that is unset too.
    const auto* act = dynamic_cast<const cActData*>(data);
    if (act && act->ActData_Collapsed() && act->ActData_CollapsedLineHth() != NilI)
        return act->ActData_CollapsedLineHth();
    if (!data || data->RecData_LineHth() == NilI) return SRpt_HthDfltLine();
    return data->RecData_LineHth();
}
