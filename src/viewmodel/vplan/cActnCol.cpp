/*
 * Keeps the narrow button columns in two tables: one whose line number is the column id and whose
 * lines hold type, width and flags, and one that lists the displayed ids in display order.
 * ActnCol_Build fills both from the types a class reports by position, and the subclass widens the
 * set by overriding that report. The total width is a cached sum: adding or deleting a display
 * line leaves it alone, and ActnCol_VDate_ColWth must run afterwards to bring it up to date.
 */
#include "viewmodel/vplan/cActnCol.h"

#include <cstring>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/report/cSRpt.h"

namespace {

constexpr Int kColLineSize = 6;
constexpr Int kColIdSize = 2;
// Before this format columns other than the row id could be narrower than they draw.
constexpr Long kFormatWideColumns = 137;

// A null table or a line out of range gives the zeros of a default rActnColTL, which
// ActnCol_Get_ColTL treats as a free line.
rActnColTL ColLine(const cDynVLT* table, Long line) {
    rActnColTL tl;
    if (table && line >= 1 && line <= table->mNumLines) std::memcpy(&tl, table->L_Ptr(line), kColLineSize);
    return tl;
}

Int ActnColIdAt(const cVLT* table, Long position) {
    Int id = 0;
    if (table && position >= 1 && position <= table->mNumLines) std::memcpy(&id, table->L_Ptr(position), 2);
    return id;
}

// Turns a missing error code into RWBf_Err_BadCount, so a caller that got no table cannot return 0
// as if the read had worked. An error already on the stream is kept.
Int ActnColFail(cRWBf* stream, Int err) {
    if (err == 0) err = RWBf_Err_BadCount;
    if (stream->RWBf_Last_Err() == 0) stream->RWBf_Set_Last_Err(err);
    return err;
}

// A table record of the given line size (an empty table may carry any size); null with the
// error when it cannot be read.
template <class T>
T* GetTable(cRWBf* stream, Int size, const char* swap, Int& err) {
    cObj* read = stream->RWBf_Get_Obj(new T(size));
    if (!read) {
        err = ActnColFail(stream, stream->RWBf_Last_Err());
        return nullptr;
    }
    T* table = static_cast<T*>(read);
    if (table->mNumLines == 0) {
        table->mSizeLine = size;
    } else if (table->mSizeLine != size) {
        W_Bug("cActnCol::Obj_GetFrom_RWBf - table of another line size", table->mSizeLine);
        DISP_Obj(table);
        err = ActnColFail(stream, RWBf_Err_BadCount);
        return nullptr;
    }
    // The swap pattern describes one line of the wanted size, so it may run only after the size
    // check above.
    table->VLT_Swap_LineData(stream, swap);
    err = 0;
    return table;
}

}  // namespace

cActnCol::cActnCol() = default;

cActnCol::~cActnCol() {
    DISP_Obj(mColTbl);
    DISP_Obj(mColDisTbl);
}

Int cActnCol::ActnCol_ActnType_From_Pos(Int position) { return position == 1 ? kRowID : NilI; }

bool cActnCol::ActnCol_ActnStrLResID(Int, Int*, Int*) { return false; }
bool cActnCol::ActnCol_ActnIconResID(Int, Int*) { return false; }

// The loop ends at the first position whose type is NilI. For cVPlnActnCol it makes five columns,
// ids 1 to 5 in new tables, with a total of 22 + 4 * 19 = 98; the base class makes the row id
// alone, 22 wide.
cActnCol* cActnCol::ActnCol_Build(cActnCol* columns) {
    if (!columns) return nullptr;
    columns->ActnCol_Build_ColTbl();
    columns->ActnCol_Build_ColDisTbl();
    for (Int pos = 1;; ++pos) {
        const Int type = columns->ActnCol_ActnType_From_Pos(pos);
        if (type == NilI) break;
        rActnColTL tl;
        tl.type = type;
        tl.width = type == kRowID ? kRowIDWidth : kColumnWidth;
        tl.flags = type == kRowID ? rActnColTL::kResizable : 0;
        const Int id = columns->ActnCol_Add_Column_To_ColTbl(&tl, 0);
        columns->ActnCol_Add_Column_To_ColDisTbl(id, Int(columns->ActnCol_NumDisColumns() + 1));
        columns->mVisible = type != kNoContent;
    }
    columns->ActnCol_VDate_ColWth();
    return columns;
}

void cActnCol::ActnCol_Build_ColTbl() {
    if (!mColTbl) mColTbl = new cDynVLT(kColLineSize);
}

void cActnCol::ActnCol_Build_ColDisTbl() {
    if (!mColDisTbl) mColDisTbl = new cVLT(kColIdSize);
}

Int cActnCol::ActnCol_ColID_From_ActnType(Int type) {
    if (!mColTbl) return 0;
    for (Long line = 1; line <= mColTbl->mNumLines; ++line)
        if (ColLine(mColTbl, line).type == type) return Int(line);
    return 0;
}

Long cActnCol::ActnCol_NumDisColumns() const { return mColDisTbl ? mColDisTbl->mNumLines : 0; }

Long cActnCol::ActnCol_ColDisNum_From_ColID(Int column) {
    for (Long pos = 1; pos <= ActnCol_NumDisColumns(); ++pos)
        if (ActnColIdAt(mColDisTbl, pos) == column) return pos;
    return NilI;
}

bool cActnCol::ActnCol_Displaying_ColID(Int column) { return ActnCol_ColDisNum_From_ColID(column) != NilI; }

Int cActnCol::ActnCol_ColID_From_ColDisNum(Long position) const { return ActnColIdAt(mColDisTbl, position); }

void cActnCol::ActnCol_Add_Column_To_ColDisTbl(Int column, Int position) {
    ActnCol_Build_ColDisTbl();
    mColDisTbl->Ins_LDataPtr(position, &column);
}

// Deleting the last line drops the table, which the next insertion builds again. mTotWth keeps its
// old value here, unlike in ActnCol_Clear_ColDisTbl.
void cActnCol::ActnCol_Delete_Column_From_ColDisTbl(Long position) {
    if (!mColDisTbl || position < 1 || position > mColDisTbl->mNumLines) return;
    mColDisTbl->Del_Line(position);
    if (mColDisTbl->mNumLines == 0) ActnCol_Disp_ColDisTbl();
}

void cActnCol::ActnCol_Clear_ColDisTbl() {
    if (mColDisTbl) mColDisTbl->Set_NumLines(0);
    mTotWth = 0;
}

void cActnCol::ActnCol_Disp_ColDisTbl() {
    DISP_Obj(mColDisTbl);
    mColDisTbl = nullptr;
}

Int cActnCol::ActnCol_VDate_ColWth() {
    Long total = 0;
    if (mColTbl)
        for (Long pos = 1; pos <= ActnCol_NumDisColumns(); ++pos) {
            // A displayed id without a column line (a damaged file) takes no room.
            const Int w = ActnCol_Get_ColID_Wth(UInt(ActnColIdAt(mColDisTbl, pos)));
            if (w != NilI && w > 0) total += w;
        }
    // The sum is taken in a Long and capped at MaxI, because the narrowing to Int could otherwise
    // turn a large total into a wrong one.
    mTotWth = Int(total > MaxI ? MaxI : total);
    return mTotWth;
}

Int cActnCol::ActnCol_Add_Column_To_ColTbl(const rActnColTL* column, Int line) {
    if (!column) return 0;
    ActnCol_Build_ColTbl();
    if (line < 1) line = Int(mColTbl->DynVLT_First_Clear_Line());
    mColTbl->Put_LDataPtr(line, column);
    return line;
}

// Also false for a line of zeros, so a freed id counts as missing. out is written only on success
// and may be null when the caller just asks whether the column exists.
bool cActnCol::ActnCol_Get_ColTL(UInt column, rActnColTL* out) const {
    if (!mColTbl || column < 1 || Long(column) > mColTbl->mNumLines) return false;
    const rActnColTL tl = ColLine(mColTbl, column);
    if (tl.type == 0 && tl.width == 0 && tl.flags == 0) return false;
    if (out) *out = tl;
    return true;
}

Int cActnCol::ActnCol_Get_ColID_Wth(UInt column) const {
    rActnColTL tl;
    return ActnCol_Get_ColTL(column, &tl) ? tl.width : NilI;
}

// Without recompute the total stays as it was, which lets a caller change several widths and then
// call ActnCol_VDate_ColWth once. An unknown id or an unchanged width does nothing, not even a
// redraw.
void cActnCol::ActnCol_Set_ColID_Wth(UInt column, Int width, bool recompute, bool refresh) {
    rActnColTL tl;
    if (!ActnCol_Get_ColTL(column, &tl) || tl.width == width) return;
    tl.width = width;
    mColTbl->Put_LDataPtr(column, &tl);
    if (!recompute) return;
    W_Bug("ActnCol_Set_ColID_Wth - Action Column WIDTH changed to ", Long(width));
    ActnCol_VDate_ColWth();
    if (refresh && mSRE)
        if (cSRpt* report = mSRE->SRE_SRpt()) report->SRpt_VDate_All_SREs(1, 1);
}

Int cActnCol::Obj_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    // Writes the current class version, not the one read into mVersion, because the layout that
    // follows is the current one. Obj_GetFrom_RWBf must read the fields from here on in the same
    // order.
    if (err == 0) err = stream->RWBf_Apnd_UInt(kClassVersion);
    if (err == 0) err = stream->RWBf_Apnd_DataRef(mColTbl);
    if (err == 0 && mColTbl) err = mColTbl->Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_DataRef(mColDisTbl);
    if (err == 0 && mColDisTbl) err = mColDisTbl->Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(mTotWth);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mVisible));
    return err;
}

Int cActnCol::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Long present = 0;
    Int err = stream->RWBf_Get_UInt(mVersion);
    if (err == 0) err = stream->RWBf_Get_DataRef(present);
    if (err) return err;
    // Each old table is disposed and its pointer cleared before the new read, so a failed read
    // leaves null and not a pointer to a freed table.
    DISP_Obj(mColTbl);
    mColTbl = nullptr;
    if (present && !(mColTbl = GetTable<cDynVLT>(stream, kColLineSize, "iii", err))) return err;
    if ((err = stream->RWBf_Get_DataRef(present))) return err;
    ActnCol_Disp_ColDisTbl();
    if (present && !(mColDisTbl = GetTable<cVLT>(stream, kColIdSize, "i", err))) return err;
    if ((err = stream->RWBf_Get_Int(mTotWth))) return err;
    if ((err = stream->RWBf_Get_Bool(mVisible))) return err;
    if (stream->RWBf_FormatNum() < kFormatWideColumns && mColTbl)
        for (Long pos = 1; pos <= ActnCol_NumDisColumns(); ++pos) {
            const UInt id = UInt(ActnColIdAt(mColDisTbl, pos));
            rActnColTL tl;
            if (!ActnCol_Get_ColTL(id, &tl) || tl.type == kRowID || tl.width >= kColumnWidth) continue;
            // The stored total still counts the narrow width, so only the difference is added: a
            // column 15 wide adds 4 and becomes 19. An id listed twice is widened once, since the
            // second pass finds it at 19.
            mTotWth = Int(mTotWth + kColumnWidth - tl.width);
            tl.width = kColumnWidth;
            mColTbl->Put_LDataPtr(id, &tl);
        }
    return 0;
}

// ---- cVPlnActnCol ----

Int cVPlnActnCol::ActnCol_ActnType_From_Pos(Int position) {
    // Position and type are the same number here; NilI from position 6 on ends the loop in
    // ActnCol_Build.
    return position >= kRowID && position <= kExpandCollapse ? position : NilI;
}

bool cVPlnActnCol::ActnCol_ActnStrLResID(Int type, Int* collection, Int* index) {
    if (collection) *collection = kTypeNames;
    if (index) *index = type;
    return true;
}

bool cVPlnActnCol::ActnCol_ActnIconResID(Int type, Int* icon) {
    if (type == kRowID) return false;
    if (icon) *icon = Int(900 + type);
    return true;
}

Int cVPlnActnCol::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cActnCol::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(kClassVersion);
    return err;
}

Int cVPlnActnCol::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cActnCol::Obj_GetFrom_RWBf(stream);
    if (err == 0) err = stream->RWBf_Get_UInt(mVPlnVersion);
    return err;
}
