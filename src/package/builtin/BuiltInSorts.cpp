// The built-in sorts: five of the schedule view, six of the resource view, one ascending key each.
#include <string>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInViews.h"
#include "viewmodel/sort/cRsrcSort.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// item picks the sort's name from kSortNames; file and field give its one key.
struct rSortDef {
    Long item;
    UInt file, field;
};

// 658/1-5 by activity name, scheduled start and finish, scheduled duration, resources.
constexpr rSortDef kScheduleSorts[] = {
    {1, kActivitiesFile, 2}, {2, kBarsFile, 1}, {3, kBarsFile, 3}, {4, kBarsFile, 5}, {5, kBarsFile, 21},
};
// 658/6-11 by resource name and the resource fields 3, 7, 5, 4 and 8.
constexpr rSortDef kResourceSorts[] = {
    {6, kResourcesFile, 2}, {7, kResourcesFile, 3},  {8, kResourcesFile, 7},
    {9, kResourcesFile, 5}, {10, kResourcesFile, 4}, {11, kResourcesFile, 8},
};

void BuiltInSortsLog(const cStr& name, const char* what, Long position) {
    cStr line(name);
    line.Str_Cat(what);
    line.Str_Cat_Long(position);
    W_Bug(line);
}

// Works in two steps: it can prefix the names of existing sorts, then adds the built-in ones.
// Without merge each is added and counted. With merge a sort whose name is already in the table is
// kept and only missing ones go in, so after prefixing, the old sorts no longer match.
template <size_t N>
void BuildSorts(cVPlnDB& db, Long report, const rSortDef (&defs)[N], bool schedule, bool prefixOld,
                bool merge, Int* count) {
    if (count) *count = 0;
    auto* viewModel = dynamic_cast<cVPlnSRpt*>(db.DB_Rpt(report));
    if (!viewModel) return;
    cVPlnSortTbl* table = viewModel->VPlnSRpt_SortTbl();
    if (prefixOld) {
        if (!table) return;
        const cStr prefix(builtin::kDocumentNames, builtin::kRegeneratePrefix, cStr::kXMLStrings);
        for (Long n = 1; n <= table->mNumLines; ++n) {
            cVPlnSort* sort = table->VPlnSortTbl_Sort(n);
            if (!sort) continue;
            cStr name(prefix);
            name.Str_Cat(" ");
            name.Str_Cat(&sort->VPlnSort_Name());
            sort->VPlnSort_Set_Name(&name);
        }
    }
    if (!table) return;
    // Place for the next missing sort when merging, kept just behind the last one found or
    // inserted. If the table holds items 2 and 4, item 1 goes in at 1, item 2 is then found at 2,
    // item 3 goes in at 3, item 4 is found at 4 and item 5 goes in at 5; count ends at 3.
    Long next = 1;
    for (const rSortDef& d : defs) {
        cVPlnSort* sort = viewModel->VPlnSRpt_New_Sort();
        // The resource view takes only sorts of its own kind.
        if (!sort || (!schedule && !dynamic_cast<cRsrcSort*>(sort))) {
            DISP_Obj(sort);
            continue;
        }
        const cStr name(builtin::kSortNames, d.item, cStr::kXMLStrings);
        sort->VPlnSort_Set_Name(&name);
        sort->VPlnSort_Add_Dflt_SortTL(MaxL, d.file, d.field, 1);
        sort->VPlnSort_Set_ShowInMenu(true);
        sort->VPlnSort_Set_SepAfter(false);
        if (schedule) {
            sort->VPlnSort_Set_KeepOutline(true);
            sort->VPlnSort_Set_OutlineLevel(0);
        }
        if (!merge) {
            table->VPlnSortTbl_Add_Sort(0, sort);
            if (count) ++*count;
            continue;
        }
        Int found = NilI;
        if (VPlnDB_Build_Sorts_GetExisting_Sort_Position(table, name, &found) != NilI) {
            // The new sort was made before the name check, so the spare one is disposed of here
            // and the existing one stays unchanged.
            DISP_Obj(sort);
            BuiltInSortsLog(name, " Existed at Position ", found);
            next = found + 1;
            continue;
        }
        table->VPlnSortTbl_Add_Sort(next, sort);
        if (count) ++*count;
        BuiltInSortsLog(name, " Inserted at Position ", next);
        ++next;
    }
}

}  // namespace

// The search does not stop at a match, so with the same name at 2 and 5 the result is 5. A null
// table, an empty name or no match gives NilI, both as result and in position.
Int VPlnDB_Build_Sorts_GetExisting_Sort_Position(const cVPlnSortTbl* table, const cStr& name, Int* position) {
    Int found = NilI;
    if (table && !name.Str_Empty())
        for (Long n = 1; n <= table->mNumLines; ++n)
            if (const cVPlnSort* sort = table->VPlnSortTbl_Sort(n);
                sort && cStr::Str_EqualStrings(&sort->VPlnSort_Name(), &name))
                found = Int(n);
    if (position) *position = found;
    return found;
}

void VPlnDB_Build_Sorts_Sched(cVPlnDB& db, bool prefixOld, bool merge, Int* count) {
    // Report 1 is the schedule view; true turns on the outline settings.
    BuildSorts(db, 1, kScheduleSorts, true, prefixOld, merge, count);
}

void VPlnDB_Build_Sorts_Rsrc(cVPlnDB& db, bool prefixOld, bool merge, Int* count) {
    // Report 2 is the resource view; false makes BuildSorts demand a cRsrcSort.
    BuildSorts(db, 2, kResourceSorts, false, prefixOld, merge, count);
}
