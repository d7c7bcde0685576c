/*
 * Records which formula fields must be recomputed when a field's value changes.
 * DBCalcMgr_VDate_ModUpadteTbl drives the build: it lists a file's fields, gathers the sources of
 * their formulas in a temporary dependency table, then turns that round into the update table,
 * where a source leads to its formulas in recalculation order. Both tables are kept sorted by file
 * and field for halving searches, and their lines own the lists they point to. Lookups go through
 * a line index that must be forgotten whenever lines are entered, moved or removed. Only the
 * update table is written to a stream.
 */
#include "database/calc/cDBCalcMgr.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/db/detail/DBStream.h"
#include "database/field/cCalcFld.h"

namespace {
// A line in memory ends in a pointer to its list, so its size follows the platform; the stored
// form has fixed 8-byte lines instead.
constexpr Int kLine = Int(sizeof(rModUpdtTL));

// Gives a copy of line i, counted from 1. The list pointer in the copy is still the table's, and a
// changed copy must be put back with Put_LDataPtr.
rModUpdtTL Line_At(const cVLT* table, Long i) {
    rModUpdtTL l;
    std::memcpy(&l, table->L_Ptr(i), sizeof l);
    return l;
}

rFldOrdTL Fld_At(const cVLT* list, Long i) {
    rFldOrdTL l;
    std::memcpy(&l, list->L_Ptr(i), sizeof l);
    return l;
}

// A halving search on two 2-byte keys at offsets 0 and 2, so it needs a sorted table. After a miss
// the callers use pos as the place to insert.
bool Find_Line(const cVLT* table, UInt file, UInt field, Long* pos) {
    return table && table->BSearch2(&file, 2, 0, &field, 2, 2, pos);
}

// Searches line by line, because an update list stands in recalculation order and not in id order.
bool List_Holds(const cVLT* list, UInt file, UInt field, Long* pos) {
    return list && list->LSearch2(&file, 2, 0, &field, 2, 2, 1, pos);
}

// The lines hold their lists as bare pointers, so this must run before the table itself is let go.
void Release_Lists(cVLT* table) {
    if (!table) return;
    for (Long i = 1; i <= table->mNumLines; ++i) DISP_Obj(Line_At(table, i).list);
    table->Set_NumLines(0);
}

// Inserts a line (file, field, new empty list) at its sorted place; gives the list.
cVLT* Enter_Line(cVLT* table, UInt file, UInt field, Long pos) {
    rModUpdtTL l{file, field, new cVLT(4)};
    table->Ins_Line(pos);
    if (pos > table->mNumLines) pos = table->mNumLines;
    table->Put_LDataPtr(pos, &l);
    return l.list;
}

// Strict order, file first: (2, 9) comes before (3, 1), and equal keys are not before each other.
bool Line_Before(const rModUpdtTL& line, UInt file, UInt field) {
    return line.file < file || (line.file == file && line.field < field);
}

// Strictly rising: a repeated key gives false as well, while a null, empty or one-line table gives
// true.
bool Lines_Rising(const cVLT* table) {
    for (Long i = 2; table && i <= table->mNumLines; ++i) {
        const rModUpdtTL l = Line_At(table, i);
        if (!Line_Before(Line_At(table, i - 1), l.file, l.field)) return false;
    }
    return true;
}

bool Is_Formula(cDB* db, UInt file, UInt field) {
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    return f && f->FieldType() == FldTyp_Calculation;
}
}  // namespace

namespace {
// One counter for all managers, so two of them do not share a serial; the first manager made gets
// 1.
uint64_t sUpdateSerials = 0;
}  // namespace

cDBCalcMgr::cDBCalcMgr() { DBCalcMgr_New_Update_Serial(); }

void cDBCalcMgr::DBCalcMgr_New_Update_Serial() { mUpdateSerial = ++sUpdateSerials; }

cDBCalcMgr::~cDBCalcMgr() {
    DBCalcMgr_Disp_ModUpadteTbl();
    DBCalcMgr_Disp_DepTbl();
}

Int cDBCalcMgr::ObjectType() const { return kObjectType; }

void cDBCalcMgr::initializeCalculationManagerAfterConstruction() {}

cDBCalcMgr* cDBCalcMgr::initializeNewCalculationManager(cDBCalcMgr* mgr, cDB* db) {
    if (!mgr) return nullptr;
    mgr->initializeCalculationManagerAfterConstruction();
    mgr->mDB = db;
    return mgr;
}

// The files and fields the line index covers; the pseudo fields are searched for.
constexpr UInt kIndexedFiles = 32;
// Together the limits bound the index to 32 * 4096 = 131072 entries; field id 4096 is already left
// to the searches.
constexpr UInt kIndexedFields = 4096;

// Maps file and field to a line number. Lines count from 1, so 0 can stand for a field without a
// line.
void cDBCalcMgr::Index_Lines() const {
    const cVLT* table = mModUpdateTbl.get();
    for (std::vector<Long>& lines : mLineOfField) lines.clear();
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        const rModUpdtTL l = Line_At(table, i);
        if (l.file >= kIndexedFiles || l.field >= kIndexedFields) continue;
        if (l.file >= mLineOfField.size()) mLineOfField.resize(size_t(l.file) + 1);
        std::vector<Long>& lines = mLineOfField[l.file];
        if (l.field >= lines.size()) lines.resize(size_t(l.field) + 1, 0);
        // The first line of a field is the one the searches find.
        if (lines[l.field] == 0) lines[l.field] = i;
    }
    // The table's address and line count are what a lookup compares to notice that the index is
    // out of date.
    mIndexedTable = table;
    mIndexedLines = table ? table->mNumLines : 0;
}

// Gives the list of formulas using the field, still owned by the table, or null when there is
// none. Small ids go through the index, others through a halving search, or a plain walk if the
// table is not in rising order.
cVLT* cDBCalcMgr::DBCalcMgr_FileFld_UpdateTbl(UInt file, UInt field) const {
    if (!mModUpdateTbl) return nullptr;
    if (file < kIndexedFiles && field < kIndexedFields) {
        if (mIndexedTable != mModUpdateTbl.get() || mIndexedLines != mModUpdateTbl->mNumLines) Index_Lines();
        if (file >= mLineOfField.size() || field >= mLineOfField[file].size()) return nullptr;
        const Long line = mLineOfField[file][field];
        if (line == 0) return nullptr;
        const rModUpdtTL l = Line_At(mModUpdateTbl.get(), line);
        if (l.file == file && l.field == field) return l.list;
        // A line that moved without the count changing: the index is made again.
        Index_Lines();
        // The rebuild empties the inner vectors but never shrinks the outer one, so file is still
        // in range and only the field needs checking again.
        if (field >= mLineOfField[file].size() || mLineOfField[file][field] == 0) return nullptr;
        return Line_At(mModUpdateTbl.get(), mLineOfField[file][field]).list;
    }
    // Every value written asks this, mostly for a field no formula uses: in a table without
    // repeated lines in rising order the first match is the one a halving search finds.
    if (mModUpdateTblSorted) {
        Long lo = 1, hi = mModUpdateTbl->mNumLines + 1;
        while (lo < hi) {
            const Long mid = lo + (hi - lo) / 2;
            if (Line_Before(Line_At(mModUpdateTbl.get(), mid), file, field))
                lo = mid + 1;
            else
                hi = mid;
        }
        // lo stands one past the last line when every line comes before the key.
        if (lo > mModUpdateTbl->mNumLines) return nullptr;
        const rModUpdtTL l = Line_At(mModUpdateTbl.get(), lo);
        return l.file == file && l.field == field ? l.list : nullptr;
    }
    for (Long i = 1; i <= mModUpdateTbl->mNumLines; ++i) {
        rModUpdtTL l = Line_At(mModUpdateTbl.get(), i);
        if (l.file == file && l.field == field) return l.list;
    }
    return nullptr;
}

// Gives fields new ids, both in the lines and inside their lists. File numbers and the order
// within a list stay, since that order is the order of recalculation.
void cDBCalcMgr::DBCalcMgr_Renumber_ModUpdateTbl(const std::function<UInt(UInt file, UInt field)>& renumber) {
    if (!mModUpdateTbl) return;
    std::vector<rModUpdtTL> lines;
    for (Long i = 1; i <= mModUpdateTbl->mNumLines; ++i) {
        rModUpdtTL l = Line_At(mModUpdateTbl.get(), i);
        // An id of 0 from the callback leaves the field as it is.
        if (const UInt id = renumber(l.file, l.field)) l.field = id;
        for (Long k = 1; l.list && k <= l.list->mNumLines; ++k) {
            rFldOrdTL dep = Fld_At(l.list, k);
            if (const UInt id = renumber(dep.file, dep.field)) dep.field = id;
            l.list->Put_LDataPtr(k, &dep);
        }
        lines.push_back(l);
    }
    // New ids can break the order the halving searches rely on. Being stable, the sort leaves
    // lines that end up with the same key in their former order.
    std::stable_sort(lines.begin(), lines.end(), [](const rModUpdtTL& a, const rModUpdtTL& b) {
        return Line_Before(a, b.file, b.field);
    });
    for (size_t i = 0; i < lines.size(); ++i) mModUpdateTbl->Put_LDataPtr(Long(i + 1), &lines[i]);
    mModUpdateTblSorted = Lines_Rising(mModUpdateTbl.get());
    // Address and count are unchanged, so the index would pass as current: after 7 became 9 it
    // could still say that field 9 has no line.
    DBCalcMgr_Forget_Line_Index();
}

// On a miss only the list in out is set, to null; its file and field are left alone.
bool cDBCalcMgr::DBCalcMgr_UpdateTbl(UInt file, UInt field, rModUpdtTL* out) const {
    Long pos = 0;
    if (Find_Line(mModUpdateTbl.get(), file, field, &pos)) {
        if (out) *out = Line_At(mModUpdateTbl.get(), pos);
        return true;
    }
    if (out) out->list = nullptr;
    return false;
}

// Finds the field's line or enters one with an empty list, creating the table on first use.
bool cDBCalcMgr::DBCalcMgr_Get_UpdateTbl(UInt file, UInt field, rModUpdtTL* out) {
    if (DBCalcMgr_UpdateTbl(file, field, out)) return true;
    if (!mModUpdateTbl) mModUpdateTbl.adopt(new cVLT(kLine));
    Long pos = 0;
    // The search is repeated for the insertion place, which the lookup above does not hand out;
    // anything below 1 becomes the first line.
    Find_Line(mModUpdateTbl.get(), file, field, &pos);
    cVLT* list = Enter_Line(mModUpdateTbl.get(), file, field, pos < 1 ? 1 : pos);
    mModUpdateTblSorted = mModUpdateTblSorted && Lines_Rising(mModUpdateTbl.get());
    DBCalcMgr_Forget_Line_Index();
    if (out) *out = rModUpdtTL{file, field, list};
    return true;
}

// Puts the formula into the source's list ahead of the first entry that itself uses the formula,
// so it is recomputed before its users. With list [T, U] and a formula C whose own list holds U,
// the result is [T, C, U]; without such an entry C goes to the end.
void cDBCalcMgr::DBCalcMgr_Add_ModUpdate(UInt sourceFile, UInt sourceField, UInt calcFile, UInt calcField) {
    rModUpdtTL source;
    DBCalcMgr_Get_UpdateTbl(sourceFile, sourceField, &source);
    cVLT* L = source.list;
    Long pos = 0;
    // A formula already listed ends here, before a new serial is taken.
    if (!L || List_Holds(L, calcFile, calcField, &pos)) return;
    const rFldOrdTL entry{calcFile, calcField};
    DBCalcMgr_New_Update_Serial();
    rModUpdtTL own;
    cVLT* D = DBCalcMgr_UpdateTbl(calcFile, calcField, &own) ? own.list : nullptr;
    if (D && D->mNumLines > 0) {
        for (Long i = 1; i <= L->mNumLines; ++i) {
            rFldOrdTL e = Fld_At(L, i);
            if (List_Holds(D, e.file, e.field, &pos)) {
                L->Ins_LDataPtr(i, &entry);
                return;
            }
        }
    }
    L->Ins_LDataPtr(0, &entry);
}

// Drops the lines whose source field belongs to file, or all lines for file 0. Formulas of that
// file named in other files' lists stay there.
void cDBCalcMgr::DBCalcMgr_Clear_ModUpadteTbl(UInt file) {
    if (!mModUpdateTbl) return;
    // Runs from the end, since deleting a line moves the later ones down.
    for (Long i = mModUpdateTbl->mNumLines; i >= 1; --i) {
        rModUpdtTL l = Line_At(mModUpdateTbl.get(), i);
        if (file == 0 || l.file == file) {
            DISP_Obj(l.list);
            mModUpdateTbl->Del_Line(i);
        }
    }
    // Removing lines cannot break a rising order, so the sorted mark needs no update, but line
    // numbers have changed.
    DBCalcMgr_Forget_Line_Index();
}

void cDBCalcMgr::DBCalcMgr_Disp_ModUpadteTbl() {
    Release_Lists(mModUpdateTbl.get());
    mModUpdateTbl.reset();
    mModUpdateTblSorted = true;
    // A new table may come at the same place.
    DBCalcMgr_Forget_Line_Index();
}

// True says the field is a formula, even when no list is recorded for it; list is then null.
bool cDBCalcMgr::DBCalcMgr_Get_Depency_Tbl(UInt file, UInt field, cVLT** list) const {
    if (list) *list = nullptr;
    if (!Is_Formula(mDB, file, field)) return false;
    Long pos = 0;
    if (list && Find_Line(mDepTbl.get(), file, field, &pos)) *list = Line_At(mDepTbl.get(), pos).list;
    return true;
}

cVLT* cDBCalcMgr::DBCalcMgr_Add_DependencyTbl(UInt file, UInt field) {
    if (!mDepTbl) mDepTbl.adopt(new cVLT(kLine));
    Long pos = 0;
    if (Find_Line(mDepTbl.get(), file, field, &pos)) return Line_At(mDepTbl.get(), pos).list;
    return Enter_Line(mDepTbl.get(), file, field, pos < 1 ? 1 : pos);
}

// Unlike update lists, these are kept sorted by file and field, so a halving search finds
// duplicates, which are dropped.
void cDBCalcMgr::DBCalcMgr_Add_Dependency(UInt file, UInt field, rFldOrdTL source) {
    cVLT* list = DBCalcMgr_Add_DependencyTbl(file, field);
    Long pos = 0;
    if (list->BSearch2(&source.file, 2, 0, &source.field, 2, 2, &pos)) return;
    list->Ins_LDataPtr(pos < 1 ? 1 : pos, &source);
}

// Merges the source formula's dependencies into the target's. Gives -1 when the source is no
// formula and 1 when the source depends on the target, a circle; entries met before that one have
// already been added.
Int cDBCalcMgr::DBCalcMgr_Or_DependencyTbls(UInt targetFile, UInt targetField, UInt sourceFile,
                                            UInt sourceField) {
    cVLT* list = nullptr;
    if (!DBCalcMgr_Get_Depency_Tbl(sourceFile, sourceField, &list)) return -1;
    if (!list) return 0;
    for (Long i = 1; i <= list->mNumLines; ++i) {
        rFldOrdTL e = Fld_At(list, i);
        if (e.file == targetFile && e.field == targetField) return 1;
        DBCalcMgr_Add_Dependency(targetFile, targetField, e);
    }
    return 0;
}

// The dependencies of formula fields, their recomputation and renaming are in
// formula/cDBCalcMgr_Formulas.cpp.

void cDBCalcMgr::DBCalcMgr_Disp_DepTbl() {
    Release_Lists(mDepTbl.get());
    mDepTbl.reset();
}

// The caller owns the table, which is empty when there is no database.
cVLT* cDBCalcMgr::DBCalcMgr_Build_FldOrdTbl(UInt file, UInt firstPosition) {
    auto* table = new cVLT(4);
    if (mDB) mDB->DB_Build_Linked_FldOrdTbl(file, firstPosition, table, 0, nullptr);
    return table;
}

// Turns the dependency table round: a formula C with sources A and B puts C into the lists of both
// A and B.
void cDBCalcMgr::DBCalcMgr_Build_ModUpadteTbl(UInt file) {
    if (mModUpdateTbl)
        DBCalcMgr_Clear_ModUpadteTbl(file);
    else
        mModUpdateTbl.adopt(new cVLT(kLine));
    for (Long i = 1; mDepTbl && i <= mDepTbl->mNumLines; ++i) {
        const rModUpdtTL calc = Line_At(mDepTbl.get(), i);
        for (Long j = 1; calc.list && j <= calc.list->mNumLines; ++j) {
            rFldOrdTL source = Fld_At(calc.list, j);
            cFld* f = mDB ? mDB->DB_Fld(source.file, source.field) : nullptr;
            // A null field, from a missing database or an unknown id, fails the cast and is
            // skipped here; the direct entry below is made either way.
            if (auto* c = dynamic_cast<cCalcFld*>(f); c && c->Fld_Is_Calculation())
                c->CalcFld_Add_ModUpdates(this, calc.file, calc.field);
            DBCalcMgr_Add_ModUpdate(source.file, source.field, calc.file, calc.field);
        }
    }
    // An empty table is dropped, so lookups end at their first test and the stored form is just
    // the absent mark.
    if (mModUpdateTbl->mNumLines == 0) DBCalcMgr_Disp_ModUpadteTbl();
}

void cDBCalcMgr::DBCalcMgr_VDate_ModUpadteTbl(UInt file) {
    auto fields = ZOV::RetainPointer<cVLT>::Adopt(DBCalcMgr_Build_FldOrdTbl(file, 1));
    // An error is only reported; the update table is then built from the dependencies gathered so
    // far.
    if (Int r = DBCalcMgr_Build_DependencyTbl(fields.get())) W_Bug("_Build_DependencyTbl - aErr = ", Long(r));
    DBCalcMgr_Build_ModUpadteTbl(file);
    DBCalcMgr_Disp_DepTbl();
}

// The moment is a pseudo field of file 0. False means that no formula uses it and nothing was
// recomputed.
bool cDBCalcMgr::DBCalcMgr_Recalc_For_Mod_DBMoment() {
    if (!DBCalcMgr_FileFld_UpdateTbl(0, kPseudoFld_Moment)) return false;
    DBCalcMgr_Recalc_All_For_Fld(0, kPseudoFld_Moment, false);
    return true;
}

// Stored form, after the object header:
//   Int class version (1), DataRef update table present,
//   [the update table as a cVLT record of 8-byte lines: UInt file, UInt field, Long list present,
//    then, for each line whose list is present, in order, the list as a cVLT record of 4-byte
//    lines: UInt file, UInt field].
// The dependency table is never stored.
Int cDBCalcMgr::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mVersion = 1;
    if ((err = stream->RWBf_Apnd_Int(mVersion))) return err;
    if ((err = stream->RWBf_Apnd_DataRef(mModUpdateTbl.get()))) return err;
    if (!mModUpdateTbl) return 0;
    // A pointer means nothing in a stream, so a temporary table carries a flag in its place.
    cVLT stored(8);
    stored.Set_NumLines(mModUpdateTbl->mNumLines);
    for (Long i = 1; i <= mModUpdateTbl->mNumLines; ++i) {
        rModUpdtTL l = Line_At(mModUpdateTbl.get(), i);
        char* p = stored.L_Ptr(i);
        const Long present = l.list ? 1 : 0;
        std::memcpy(p, &l.file, 2);
        std::memcpy(p + 2, &l.field, 2);
        std::memcpy(p + 4, &present, 4);
    }
    if ((err = stored.Obj_ApndTo_RWBf(stream))) return err;
    // Must walk the lines in the same order as above, because the reader takes one list for each
    // flag that is set.
    for (Long i = 1; i <= mModUpdateTbl->mNumLines; ++i)
        if (cVLT* list = Line_At(mModUpdateTbl.get(), i).list; list && (err = list->Obj_ApndTo_RWBf(stream)))
            return err;
    return 0;
}

Int cDBCalcMgr::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mVersion))) return err;
    // The database is not part of the stored form; it has to be set again before formulas can be
    // recognised or tables built.
    mDB = nullptr;
    DBCalcMgr_Disp_DepTbl();
    DBCalcMgr_Disp_ModUpadteTbl();
    Long present = 0;
    if ((err = stream->RWBf_Get_DataRef(present))) return err;
    if (!present) return 0;
    auto stored = ZOV::RetainPointer<cVLT>::Adopt(static_cast<cVLT*>(stream->RWBf_Get_Obj(new cVLT(8))));
    if (!stored) return DB_Read_Err(stream);
    // The loop below reads 8 bytes from each line, so another line size is accepted only for a
    // table without lines.
    if (stored->mSizeLine != 8 && stored->mNumLines > 0) return DB_Refuse(stream);
    // Two 2-byte values and a 4-byte one; this has to come before the fields are copied out.
    stored->VLT_Swap_LineData(stream, "iil");
    mModUpdateTbl.adopt(new cVLT(kLine));
    // The order of the lines is unknown until all are read. If an error ends the reading early,
    // searches by walk still work on what was entered.
    mModUpdateTblSorted = false;
    for (Long i = 1; i <= stored->mNumLines; ++i) {
        const char* p = stored->L_Ptr(i);
        rModUpdtTL l;
        Long listPresent = 0;
        std::memcpy(&l.file, p, 2);
        std::memcpy(&l.field, p + 2, 2);
        std::memcpy(&listPresent, p + 4, 4);
        if (listPresent) {
            auto list =
                ZOV::RetainPointer<cVLT>::Adopt(static_cast<cVLT*>(stream->RWBf_Get_Obj(new cVLT(4))));
            if (!list) return DB_Read_Err(stream);
            if (list->mSizeLine != 4 && list->mNumLines > 0) return DB_Refuse(stream);
            // An empty list may come with another line size; entries added later are 4 bytes long.
            list->mSizeLine = 4;
            list->VLT_Swap_LineData(stream, "ii");
            // The table's line holds the list's reference from here on.
            l.list = list.release();
        }
        mModUpdateTbl->Ins_LDataPtr(0, &l);
    }
    mModUpdateTblSorted = Lines_Rising(mModUpdateTbl.get());
    DBCalcMgr_Forget_Line_Index();
    return 0;
}

Int cAppDynCalcMgr::ObjectType() const { return kObjectType; }

// Stored form: the calculation manager's, then Int class version (1).
Int cAppDynCalcMgr::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cDBCalcMgr::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mAppVersion = 1;
    return stream->RWBf_Apnd_Int(mAppVersion);
}

// Reads in the order of writing: the base class's part first, then this class's own version.
Int cAppDynCalcMgr::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cDBCalcMgr::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mAppVersion);
}
