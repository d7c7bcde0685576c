#include <algorithm>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"

using ZOV::RetainPointer;

namespace {

bool IsLinkStyle(const cObj* obj) { return dynamic_cast<const cLinkStyle*>(obj) != nullptr; }

// The fewest bytes a stored line can take: its presence word; a leader: its style record and kind.
constexpr Long kMinIndexLineBytes = 4;
constexpr Long kMinLeaderBytes = cLinkStyle::kStoredSize + 2;

// Grows a table read line by line so that a damaged count costs no more memory than the lines
// actually read (streams that load block by block cannot tell how many bytes are left).
void GrowFor(cVLT* table, Long line, Long count) {
    if (line <= table->mNumLines) return;
    table->Set_NumLines(std::min<Long>(count, std::max<Long>(16, line > MaxL / 2 ? count : 2 * line)));
}

// A count read from the stream: not negative and each of its lines able to fit in what is left.
Int CheckCount(cRWBf* stream, Long count, Long minLineBytes) {
    if (count < 0 || count > stream->RWBf_Bytes_Left() / minLineBytes) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    return 0;
}

Int ApndLeader(cRWBf* stream, const rLeaderTL& line) {
    cLinkStyle fallback;
    Int err = (line.style ? line.style : &fallback)->Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(line.kind);
    if (err != 0) return err;
    if (line.kind == kLeader_ToItem) {
        err = stream->RWBf_Apnd_UInt(line.itemType);
        if (err == 0) err = stream->RWBf_Apnd_UInt(line.toItem.target);
        if (err == 0) err = stream->RWBf_Apnd_Int(Int(line.toItem.value));
        if (err == 0) err = stream->RWBf_Apnd_Int(line.toItem.side);
    } else if (line.kind == kLeader_ToMoment) {
        err = stream->RWBf_Apnd_UInt(line.row);
        if (err == 0) err = stream->RWBf_Apnd_Moment(line.moment());
        if (err == 0) err = stream->RWBf_Apnd_Int(line.toMoment.value);
    }
    return err;
}

// Reads one leader into line i of table; the style is put into the line as soon as it is read,
// so the table releases it whatever fails after.
Int ReadLeader(cRWBf* stream, cLeaderTbl* table, Long i) {
    rLeaderTL* line = table->Leader(i);
    line->style = static_cast<cLinkStyle*>(stream->RWBf_Read_Obj(IsLinkStyle));
    if (!line->style) return stream->RWBf_Last_Err() != 0 ? stream->RWBf_Last_Err() : RWBf_Err_BadClass;
    Int err = stream->RWBf_Get_Int(line->kind);
    if (err != 0) return err;
    if (line->kind == kLeader_ToItem) {
        Int value = 0;
        err = stream->RWBf_Get_UInt(line->itemType);
        if (err == 0) err = stream->RWBf_Get_UInt(line->toItem.target);
        if (err == 0) err = stream->RWBf_Get_Int(value);
        if (err == 0) err = stream->RWBf_Get_Int(line->toItem.side);
        line->toItem.value = UInt(value);
    } else if (line->kind == kLeader_ToMoment) {
        rMoment m;
        err = stream->RWBf_Get_UInt(line->row);
        if (err == 0) err = stream->RWBf_Get_Moment(m);
        if (err == 0) err = stream->RWBf_Get_Int(line->toMoment.value);
        line->setMoment(m);
    }
    return err;
}

}  // namespace

// Leader index, writer's byte order:
//   Long n, the index's line count; for each line a DataRef (0: no leaders), and for a present
//   table: Long m, then m leaders: the style's object record, Int kind, and then
//     kind 2: UInt item type, UInt target, Int value, Int side
//     kind 1: UInt row, Moment, Int value
//     other kinds: nothing more.
Int cVPlnDB::VPlnDB_Apnd_LeaderIndex(cRWBf* stream, cIOT* index) {
    const Long n = index ? index->mNumLines : 0;
    Int err = stream->RWBf_Apnd_Long(n);
    for (Long i = 1; err == 0 && i <= n; ++i) {
        auto* table = static_cast<cVLT*>(index->Get_Obj(i));
        err = stream->RWBf_Apnd_DataRef(table);
        if (err != 0 || !table) continue;
        err = stream->RWBf_Apnd_Long(table->mNumLines);
        for (Long k = 1; err == 0 && k <= table->mNumLines; ++k) {
            rLeaderTL line;
            table->Get_LData(k, &line);
            err = ApndLeader(stream, line);
        }
    }
    return err;
}

cIOT* cVPlnDB::VPlnDB_Read_LeaderIndex(cRWBf* stream, Int& err) {
    auto index = RetainPointer<cIOT>::Adopt(new cIOT);
    Long n = 0;
    err = stream->RWBf_Get_Long(n);
    if (err == 0) err = CheckCount(stream, n, kMinIndexLineBytes);
    for (Long i = 1; err == 0 && i <= n; ++i) {
        GrowFor(index.get(), i, n);
        Long present = 0;
        err = stream->RWBf_Get_DataRef(present);
        if (err != 0 || present == 0) continue;
        auto* table = new cLeaderTbl;
        index->Put_Obj(i, table);
        Long m = 0;
        err = stream->RWBf_Get_Long(m);
        if (err == 0) err = CheckCount(stream, m, kMinLeaderBytes);
        for (Long k = 1; err == 0 && k <= m; ++k) {
            GrowFor(table, k, m);
            err = ReadLeader(stream, table, k);
        }
        if (err == 0) table->Set_NumLines(m);
    }
    if (err != 0) return nullptr;
    index->Set_NumLines(n);
    return index.release();
}
