#include "document/links/cBarSuccIndxTbl.h"

#include <cstring>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "engine/links/rLink.h"

namespace {

constexpr Int kVersion = 1;
// The fewest bytes a stored line or slot takes.
constexpr Long kSuccLineBytes = 16;
constexpr Long kLFromLineBytes = 4;
constexpr Long kSlotBytes = 4;

// A count read from the stream: not negative and each of its lines able to fit in what is left.
Int BarSuccIndxTblCheckCount(cRWBf* stream, Long count, Long minLineBytes) {
    if (count < 0 || count > stream->RWBf_Bytes_Left() / minLineBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    return 0;
}

// Index body: Int version, Long slot count n, then per slot a 4-byte presence value and, for a
// present slot, the table's body without object header.
template <class Table>
Int ApndIndex(cRWBf* stream, const cIOT& index, Int (Table::*apnd)(cRWBf*) const) {
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(index.mNumLines);
    for (Long i = 1; err == 0 && i <= index.mNumLines; ++i) {
        const auto* table = static_cast<const Table*>(index.Get_Obj(i));
        err = stream->RWBf_Apnd_DataRef(table);
        if (err == 0 && table) err = (table->*apnd)(stream);
    }
    return err;
}

template <class Table>
Int GetIndex(cRWBf* stream, cIOT& index, Int (Table::*get)(cRWBf*)) {
    index.Disp_Lines();
    Int version = 0;
    Long n = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err == 0) err = BarSuccIndxTblCheckCount(stream, n, kSlotBytes);
    if (err != 0) return err;
    // New lines hold whatever the memory held: clear them before objects go in.
    index.Set_NumLines(n);
    if (n > 0) std::memset(index.mLinesHdl, 0, size_t(n) * size_t(index.mSizeLine));
    for (Long i = 1; err == 0 && i <= n; ++i) {
        Long present = 0;
        err = stream->RWBf_Get_DataRef(present);
        if (err != 0 || present == 0) continue;
        auto table = ZOV::RetainPointer<Table>::Adopt(new Table);
        err = (table.get()->*get)(stream);
        if (err == 0) index.Put_Obj(i, table.release());
    }
    return err;
}

}  // namespace

cBarSuccVLT::cBarSuccVLT() : cVLT(Int(sizeof(rSuccLinkTL))) {}

Int cBarSuccVLT::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : BarSuccVLT_ApndTo_RWBf(stream);
}

Int cBarSuccVLT::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : BarSuccVLT_GetFrom_RWBf(stream);
}

// Body: Int version, Long n, then n lines of UInt successor bar, Int link type and three Longs:
// lag, lag-calendar code and link duration as written. Older writers kept the lag in the third
// long, so a reader takes lag and duration from it and drops the first.
Int cBarSuccVLT::BarSuccVLT_ApndTo_RWBf(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) {
        rSuccLinkTL l;
        Get_LData(i, &l);
        err = stream->RWBf_Apnd_UInt(l.bar);
        if (err == 0) err = stream->RWBf_Apnd_Int(l.link.type);
        if (err == 0) err = stream->RWBf_Apnd_Long(l.link.lag);
        if (err == 0) err = stream->RWBf_Apnd_Long(l.link.lagCalendar);
        if (err == 0) err = stream->RWBf_Apnd_Long(l.link.duration);
    }
    return err;
}

Int cBarSuccVLT::BarSuccVLT_GetFrom_RWBf(cRWBf* stream) {
    Set_NumLines(0);
    Int version = 0;
    Long n = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err == 0) err = BarSuccIndxTblCheckCount(stream, n, kSuccLineBytes);
    for (Long i = 1; err == 0 && i <= n; ++i) {
        rSuccLinkTL l;
        Long a = 0, b = 0, c = 0;
        err = stream->RWBf_Get_UInt(l.bar);
        if (err == 0) err = stream->RWBf_Get_Int(l.link.type);
        if (err == 0) err = stream->RWBf_Get_Long(a);
        if (err == 0) err = stream->RWBf_Get_Long(b);
        if (err == 0) err = stream->RWBf_Get_Long(c);
        if (err != 0) break;
        l.link.lag = c;
        l.link.lagCalendar = b;
        l.link.duration = c;
        Ins_LDataPtr(0, &l);
    }
    return err;
}

Int cBarSuccIndxTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : ApndIndex<cBarSuccVLT>(stream, *this, &cBarSuccVLT::BarSuccVLT_ApndTo_RWBf);
}

Int cBarSuccIndxTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : GetIndex<cBarSuccVLT>(stream, *this, &cBarSuccVLT::BarSuccVLT_GetFrom_RWBf);
}

cBarSuccVLT* cBarSuccIndxTbl::BarSuccIndxTbl_Table(Long bar) const {
    return static_cast<cBarSuccVLT*>(Get_Obj(bar));
}

cLFromTbl::cLFromTbl() : cVLT(Int(sizeof(rLinkFromTL))) {}

Int cLFromTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : LFromTbl_ApndTo_RWBf(stream);
}

Int cLFromTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : LFromTbl_GetFrom_RWBf(stream);
}

// Body: Int version, UInt owner bar, Long n, then n lines of UInt file id and UInt record id.
Int cLFromTbl::LFromTbl_ApndTo_RWBf(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mOwner);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) {
        rLinkFromTL l;
        Get_LData(i, &l);
        err = stream->RWBf_Apnd_UInt(l.file);
        if (err == 0) err = stream->RWBf_Apnd_UInt(l.id);
    }
    return err;
}

Int cLFromTbl::LFromTbl_GetFrom_RWBf(cRWBf* stream) {
    Set_NumLines(0);
    Int version = 0;
    Long n = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err == 0) err = stream->RWBf_Get_UInt(mOwner);
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err == 0) err = BarSuccIndxTblCheckCount(stream, n, kLFromLineBytes);
    for (Long i = 1; err == 0 && i <= n; ++i) {
        rLinkFromTL l;
        err = stream->RWBf_Get_UInt(l.file);
        if (err == 0) err = stream->RWBf_Get_UInt(l.id);
        if (err == 0) Ins_LDataPtr(0, &l);
    }
    return err;
}

Int cLFromIndxTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : ApndIndex<cLFromTbl>(stream, *this, &cLFromTbl::LFromTbl_ApndTo_RWBf);
}

Int cLFromIndxTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : GetIndex<cLFromTbl>(stream, *this, &cLFromTbl::LFromTbl_GetFrom_RWBf);
}

cLFromTbl* cLFromIndxTbl::LFromIndxTbl_Table(Long bar) const { return static_cast<cLFromTbl*>(Get_Obj(bar)); }
