/*
 * Holds two lists of (file, field) pairs, mAll and mCur, and copies them to and from a stream one
 * line at a time. The matching build method must run first: without a list an append does nothing
 * and a stream read fails. Names are looked up on demand in the current document, with the
 * subclass hooks as the fallback.
 */
#include "views/schedule/hover/cDBZepCustom.h"

#include "core/stream/cAppDRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"

namespace {

// Writes file before field, the order DBZepCustom_GetLine reads them in. If the first write fails,
// its error is returned and the field is not written.
Int DBZepCustom_ApndLine(cAppDRWBf* s, const rDBZepLine& line) {
    Int err = s->RWBf_Apnd_Long(line.file);
    return err ? err : s->RWBf_Apnd_Long(line.field);
}

// The list is tested before the stream is touched, so a missing list consumes no data. A line is
// added only once both halves have been read.
bool DBZepCustom_GetLine(cAppDRWBf* s, cVLT* list) {
    rDBZepLine line;
    if (!list || s->RWBf_Get_Long(line.file) != 0 || s->RWBf_Get_Long(line.field) != 0) return false;
    list->Ins_LDataPtr(list->mNumLines + 1, &line);
    return true;
}

// A missing list or an index out of range gives the pair (0, 0), so the stream writers put two
// zeros for such an index.
rDBZepLine DBZepCustom_LineOf(const cVLT* list, Long i) {
    rDBZepLine line;
    if (list && i >= 1 && i <= list->mNumLines) list->Get_LData(i, &line);
    return line;
}

}  // namespace

void cDBZepCustom::ZepCustom_Build_All() {
    DISP_Obj(mAll);
    mAll = new cVLT(Long(sizeof(rDBZepLine)));
}

void cDBZepCustom::ZepCustom_Build_Cur() {
    DISP_Obj(mCur);
    mCur = new cVLT(Long(sizeof(rDBZepLine)));
}

rDBZepLine cDBZepCustom::allLine(Long i) const { return DBZepCustom_LineOf(mAll, i); }
rDBZepLine cDBZepCustom::curLine(Long i) const { return DBZepCustom_LineOf(mCur, i); }

void cDBZepCustom::appendAll(Long file, Long field) {
    const rDBZepLine line{file, field};
    if (mAll) mAll->Ins_LDataPtr(mAll->mNumLines + 1, &line);
}

void cDBZepCustom::appendCur(Long file, Long field) {
    const rDBZepLine line{file, field};
    if (mCur) mCur->Ins_LDataPtr(mCur->mNumLines + 1, &line);
}

Int cDBZepCustom::ZepCustom_Apnd_All_Line(cAppDRWBf* s, Long i) {
    return DBZepCustom_ApndLine(s, allLine(i));
}
Int cDBZepCustom::ZepCustom_Apnd_Cur_Line(cAppDRWBf* s, Long i) {
    return DBZepCustom_ApndLine(s, curLine(i));
}
bool cDBZepCustom::ZepCustom_Get_All_Line(cAppDRWBf* s) { return DBZepCustom_GetLine(s, mAll); }
bool cDBZepCustom::ZepCustom_Get_Cur_Line(cAppDRWBf* s) { return DBZepCustom_GetLine(s, mCur); }

// Sorts mAll in place and leaves mCur alone. For example (1,5), (2,9), (2,3), (1,4) becomes (2,9),
// (2,3), (1,5), (1,4) after the first pass and (2,3), (2,9), (1,4), (1,5) after the second.
void cDBZepCustom::ZepCustom_Sort() {
    if (!mAll) return;
    const Long n = mAll->mNumLines;
    auto swap = [&](Long i, Long j, const rDBZepLine& a, const rDBZepLine& b) {
        mAll->Put_LDataPtr(i, &b);
        mAll->Put_LDataPtr(j, &a);
    };
    // By file descending, then within a file by field ascending.
    for (Long i = 1; i <= n; ++i)
        for (Long j = i + 1; j <= n; ++j) {
            // Both lines are read again on each turn, since an earlier swap may have changed line
            // i.
            const rDBZepLine a = allLine(i), b = allLine(j);
            if (b.file > a.file) swap(i, j, a, b);
        }
    // Relies on the first pass having put equal files side by side; swapping only within one file
    // keeps that grouping.
    for (Long i = 1; i <= n; ++i)
        for (Long j = i + 1; j <= n; ++j) {
            const rDBZepLine a = allLine(i), b = allLine(j);
            if (b.file == a.file && b.field < a.field) swap(i, j, a, b);
        }
}

bool cDBZepCustom::FieldName(const rDBZepLine& line, cStr* out) {
    cDB* db = wDBMgr ? wDBMgr->CurrentDB() : nullptr;
    cFld* field = db ? db->DB_Fld(line.file, line.field) : nullptr;
    if (!field) return false;
    field->Fld_Cpy_Name(out);
    return true;
}

void cDBZepCustom::ZepCustom_All_Name(Long i, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    // Without this test allLine would hand back (0, 0), and that pair would be looked up as if it
    // were a real line.
    if (i < 1 || i > ZepCustom_All_NumLines()) return;
    const rDBZepLine line = allLine(i);
    // The hook takes 16-bit unsigned ids, so a line of (-1, -1) arrives there as (65535, 65535).
    if (!FieldName(line, out)) DBZepCustom_All_Name(UInt(line.file), UInt(line.field), out);
}

void cDBZepCustom::ZepCustom_Cur_Name(Long i, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    if (i < 1 || i > ZepCustom_Cur_NumLines()) return;
    const rDBZepLine line = curLine(i);
    if (!FieldName(line, out)) DBZepCustom_Cur_Name(UInt(line.file), UInt(line.field), out);
}
