/*
 * Follows link fields between record files, mostly backwards through each file's reverse-link
 * table, whose lines give a linking file id and, 2 bytes on, its link field id. One part finds a
 * chain of link fields from a master file to a value's file and then reads values along it. The
 * other collects or deletes the records that link to a record, directly or through others, using
 * sorted record sets to notice what was already handled. The walks keep their own stacks instead
 * of recursing.
 */
#include <cstring>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/field/cFixedFld.h"
#include "database/field/cLinkFld.h"
#include "database/file/cFileObj.h"

namespace {
// A path line: the file id in the low, the field id in the high 16 bits.
ULong Path_Line(UInt file, UInt field) { return ULong(file) | (ULong(field) << 16); }

// Splits what Path_Line packed: field 4 of file 7 is stored as 4 * 65536 + 7 = 262151. The bytes
// are copied out, so the line need not be aligned for a ULong.
void Path_At(const cVLT* path, Long i, UInt* file, UInt* field) {
    ULong v = 0;
    std::memcpy(&v, path->L_Ptr(i), 4);
    *file = UInt(v & 0xFFFF);
    *field = UInt(v >> 16);
}

UInt Counter_At(const cVLT* counters, Long i) { return VLT_UInt(counters, i); }
}  // namespace

bool cDB::DB_MASS_SEARCH_RecID(const cVLT* ids, Long firstLine, UInt id, UInt* line) {
    if (line) *line = 0;
    if (!ids || firstLine > ids->mNumLines) return false;
    Long pos = 0;
    if (!ids->LSearch(&id, 2, 0, firstLine < 1 ? 1 : firstLine, &pos)) return false;
    if (line) *line = UInt(pos);
    return true;
}

// The line found in a link field's value table is the id of the linking record.
bool cDB::DB_MSearch_RecID(const cFld* linkField, Long firstLine, UInt id, UInt* line) {
    auto* fixed = dynamic_cast<const cFixedFld*>(linkField);
    if (line) *line = 0;
    if (!fixed) return false;
    return DB_MASS_SEARCH_RecID(fixed->FixedFld_ValTbl(), firstLine, id, line);
}

Long BUILD_REVERSE_LINK_RecTbl(const cVLT* ids, UInt id, cVLT* out) {
    if (out) out->Set_NumLines(0);
    Long count = 0;
    UInt line = 0;
    for (Long first = 1; cDB::DB_MASS_SEARCH_RecID(ids, first, id, &line); first = Long(line) + 1) {
        ++count;
        if (out) out->Ins_LDataPtr(0, &line);
    }
    return count;
}

// Link paths. The search is depth-first in the order of the reverse-link tables; a file is
// entered once, so a cycle of links in a damaged file cannot make it loop.

cVLT* cDB::DB_Build_New_Linked_Path(UInt file, UInt field, UInt masterFile) const {
    auto path = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(4));
    cVLT counters(2);
    const ULong first = Path_Line(file, field);
    const UInt zero = 0;
    path->Ins_LDataPtr(0, &first);
    counters.Ins_LDataPtr(0, &zero);
    if (DB_Build_Linked_Path(path.get(), &counters, masterFile)) return path.release();
    return nullptr;
}

bool cDB::DB_Build_Linked_Path(cVLT* path, cVLT* counters, UInt masterFile) const {
    cVLT visited(2);
    UInt file = 0, field = 0;
    if (path->mNumLines > 0) {
        Path_At(path, 1, &file, &field);
        visited.Ins_LDataPtr(0, &file);
    }
    while (path->mNumLines > 0) {
        Path_At(path, path->mNumLines, &file, &field);
        if (file == masterFile) return true;
        DB_Add_Next_LPath(path, counters, &visited);
    }
    return false;
}

bool cDB::DB_Add_Next_LPath(cVLT* path, cVLT* counters, cVLT* visited) const {
    if (path->mNumLines == 0) return false;
    UInt file = 0, field = 0;
    Path_At(path, path->mNumLines, &file, &field);
    cFileObj* f = DB_File(file);
    const cVLT* links = f ? f->File_RevLnkTbl() : nullptr;
    while (links) {
        const Long last = counters->mNumLines;
        const UInt n = UInt(Counter_At(counters, last) + 1);
        // Stored before the visited test, so a skipped link and a later return to this file both
        // go on with the next line.
        counters->Put_LDataPtr(last, &n);
        if (n > links->mNumLines) break;
        const UInt linking = VLT_UInt(links, n, 0);
        const UInt linkField = VLT_UInt(links, n, 2);
        Long pos = 0;
        if (visited && visited->LSearch(&linking, 2, 0, 1, &pos)) continue;
        // The mark stays after backtracking: everything reachable from that file has been tried by
        // then, so entering it again could not reach the master.
        if (visited) visited->Ins_LDataPtr(0, &linking);
        const ULong line = Path_Line(linking, linkField);
        const UInt zero = 0;
        path->Ins_LDataPtr(0, &line);
        counters->Ins_LDataPtr(0, &zero);
        return true;
    }
    // Both tables lose their last line together to stay parallel; the previous file then resumes
    // from its own counter.
    path->Del_Line(path->mNumLines);
    counters->Del_Line(counters->mNumLines);
    return path->mNumLines > 0;
}

bool cDB::DB_Get_Link_Val_Coord(UInt masterRecord, const cVLT* path, UInt* file, UInt* field,
                                UInt* record) const {
    if (!path || path->mNumLines < 1) return false;
    UInt rec = masterRecord, f = 0, x = 0;
    for (Long i = path->mNumLines; i >= 2; --i) {
        Path_At(path, i, &f, &x);
        auto* link = dynamic_cast<cLinkFld*>(DB_Fld(f, x));
        if (!link || link->FieldType() != FldTyp_Link) return false;
        rec = link->LinkFld_RecID(rec);
    }
    Path_At(path, 1, &f, &x);
    if (file) *file = f;
    if (field) *field = x;
    if (record) *record = rec;
    return true;
}

void cDB::DB_Get_Link_Value(rValue& out, UInt masterRecord, const cVLT* path, bool emptyAsNone) const {
    out.clear();
    UInt file = 0, field = 0, record = 0;
    if (!DB_Get_Link_Val_Coord(masterRecord, path, &file, &field, &record)) return;
    if (cFld* f = DB_Fld(file, field)) out = f->Fld_Get_Value(record, emptyAsNone);
}

// Record table sets.

cIOT* cDB::DB_Build_LkRecTbl() { return new cIOT; }

cVLT* cDB::DB_Get_LkRecTbl_RecTbl(UInt file, cIOT* set) {
    if (!set || file == 0) return nullptr;
    auto* table = static_cast<cVLT*>(set->Get_Obj(file));
    if (!table) {
        table = new cVLT(2);
        set->Put_Obj(file, table);
    }
    return table;
}

bool cDB::DB_Add_Linked_Record(UInt file, UInt record, cIOT* set) {
    // False is kept for a record already in the set; true can also mean that nothing was recorded,
    // as here.
    if (!set || record == 0) return true;
    cVLT* table = DB_Get_LkRecTbl_RecTbl(file, set);
    if (!table) return true;
    Long pos = 0;
    if (table->BSearch(&record, 2, 0, &pos)) return false;
    // Inserting at the searched position keeps the table sorted for BSearch. A position below 1 is
    // raised, because 0 would append.
    table->Ins_LDataPtr(pos < 1 ? 1 : pos, &record);
    return true;
}

void cDB::DB_Build_Linked_Record_Tables(UInt file, UInt record, cIOT* set) {
    struct Item {
        UInt file, record;
    };
    // Explicit work stack: the links of a damaged file may form cycles of any length.
    std::vector<Item> work{{file, record}};
    while (!work.empty()) {
        const Item it = work.back();
        work.pop_back();
        cFileObj* f = DB_File(it.file);
        // A record already in the set has been expanded before, so skipping it ends cycles.
        if (!f || !DB_Add_Linked_Record(it.file, it.record, set)) continue;
        const cVLT* links = f->File_RevLnkTbl();
        std::vector<Item> found;
        for (Long i = 1; i <= links->mNumLines; ++i) {
            const UInt linking = VLT_UInt(links, i, 0);
            cFld* link = DB_Fld(linking, VLT_UInt(links, i, 2));
            if (!link) continue;
            UInt line = 0;
            for (Long first = 1; DB_MSearch_RecID(link, first, it.record, &line); first = Long(line) + 1)
                found.push_back({linking, line});
        }
        // Reversed onto the stack, so records are visited in the order the tables give them.
        work.insert(work.end(), found.rbegin(), found.rend());
    }
}

void cDB::DB_Delete_Record(UInt file, UInt record, cIOT* touched, cIOT* deleted) {
    // Counted once per call, even when nothing is deleted.
    ++mChangeCount;
    struct Frame {
        UInt file, record;
        Long linkLine;  // line of the file's reverse-link table being searched
        Long nextLine;  // the linking file's record to search from
    };
    std::vector<Frame> stack;
    // Steps that delete one record; false when there is nothing (more) to delete.
    auto start = [&](UInt f, UInt r) {
        cFileObj* fo = DB_File(f);
        if (!fo || fo->File_Record_Free(r, nullptr)) return false;
        // A record already in touched is not deleted, even if it was only unlinked or was there
        // before the call.
        if (!DB_Add_Linked_Record(f, r, touched)) return false;
        // The hook runs while the record still has its values.
        DB_Pre_Delete_Record(f, r);
        fo->File_Free_Record(r);
        DB_Clear_Record(f, r);
        DB_Add_Linked_Record(f, r, deleted);
        stack.push_back({f, r, 1, 1});
        return true;
    };
    start(file, record);
    // Explicit stack in place of recursion: the order of the recursive deletion is kept, and a
    // long or cyclic chain of links cannot overflow the program's stack.
    while (!stack.empty()) {
        Frame& top = stack.back();
        cFileObj* f = DB_File(top.file);
        const cVLT* links = f ? f->File_RevLnkTbl() : nullptr;
        if (!links || top.linkLine > links->mNumLines) {
            stack.pop_back();
            continue;
        }
        const UInt linking = VLT_UInt(links, top.linkLine, 0);
        const UInt linkFieldID = VLT_UInt(links, top.linkLine, 2);
        auto* link = dynamic_cast<cLinkFld*>(DB_Fld(linking, linkFieldID));
        UInt r = 0;
        if (!link || link->FieldType() != FldTyp_Link ||
            !DB_MSearch_RecID(link, top.nextLine, top.record, &r)) {
            ++top.linkLine;
            top.nextLine = 1;
            continue;
        }
        // Advanced before start is called, since growing the stack may move this frame.
        top.nextLine = Long(r) + 1;
        // A record is kept, with its link emptied, only if the link field does not ask for
        // deletion and some other field holds a value. Otherwise it is deleted too, and its own
        // linking records are handled before this search resumes.
        if (!link->LinkFld_DeleteLinked() && !DB_Record_Empty(linking, r, linkFieldID)) {
            DB_Put_Value(linking, linkFieldID, r, rValue());
            DB_Add_Linked_Record(linking, r, touched);
        } else {
            start(linking, r);  // may grow the stack: top is not used after this
        }
    }
}
