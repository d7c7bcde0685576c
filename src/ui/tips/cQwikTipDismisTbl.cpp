/*
 * Keeps the ids of dismissed tips as sorted two-byte lines in one application-data record. Each
 * lookup or addition builds a fresh table from the record, searches it and, for a new id, writes
 * the whole table back. The binary search relies on sorted lines, so Normalize runs at the end of
 * every successful read.
 */
#include "ui/tips/cQwikTipDismisTbl.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cAppDRWBf.h"

namespace {

std::vector<Int> Ids(const cVLT& t) {
    // Table lines are numbered from 1 and the vector from 0. Copying the bytes avoids any demand
    // on the alignment of the line storage.
    std::vector<Int> ids(size_t(t.mNumLines));
    for (Long i = 1; i <= t.mNumLines; ++i) std::memcpy(&ids[size_t(i - 1)], t.L_Ptr(i), sizeof(Int));
    return ids;
}

}  // namespace

Int cQwikTipDismisTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVLT::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(0);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Int id : Ids(*this))
        if (err == 0) err = stream->RWBf_Apnd_Int(id);
    return err;
}

Int cQwikTipDismisTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVLT::Obj_GetFrom_RWBf(stream);
    // The line size comes from the record. The byte swap and Ids both take two bytes from each
    // line, so any other size is refused before they run.
    if (err == 0 && mSizeLine != 2) err = RWBf_Err_Param;
    // The lines hold the 16-bit ids in the writer's order; the block was read as bytes.
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) stream->Swap_Int(reinterpret_cast<Int*>(L_Ptr(i)));
    UInt version = 0;
    Long count = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Long(count);
    // An id takes two bytes, so with 10 bytes left a count above 5 cannot be true.
    if (err == 0 && (count < 0 || count > stream->RWBf_Bytes_Left() / 2)) err = RWBf_Err_Param;
    // The second list is read just to check it and move past it; the ids kept are those of the
    // line block.
    for (Long i = 0; err == 0 && i < count; ++i) {
        Int id = 0;
        err = stream->RWBf_Get_Int(id);
    }
    if (err == 0) Normalize();
    return err;
}

void cQwikTipDismisTbl::Normalize() {
    std::vector<Int> ids = Ids(*this);
    std::sort(ids.begin(), ids.end());
    // unique drops equal neighbours only, hence the sort before it: 7, 3, 7 becomes 3, 7, 7 and
    // then 3, 7.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    Set_LinesHdl_Data(reinterpret_cast<const char*>(ids.data()), 0, Long(ids.size() * sizeof(Int)));
}

cQwikTipDismisTbl* cQwikTipDismisTbl::QwikTipDismisTbl_Build() {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDRWBf_Init_New(new cAppDRWBf, kFolder, kKind, kRecord));
    Char machine = 0;
    if (s && s->RWBf_Load_Blk() == 0 && s->RWBf_Get_Char(machine) == 0) {
        // Must be set before the object is read, since its numbers are in the byte order of the
        // machine that wrote them.
        s->SetMachineType(MachineType(machine));
        if (cObj* read = s->RWBf_Get_Obj(new cQwikTipDismisTbl)) return static_cast<cQwikTipDismisTbl*>(read);
    }
    return new cQwikTipDismisTbl;
}

bool cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(Int id, Long* position) {
    auto t = ZOV::RetainPointer<cQwikTipDismisTbl>::Adopt(QwikTipDismisTbl_Build());
    Long pos = 0;
    const bool found = t->BSearch(&id, 1, 0, &pos);
    if (position) *position = pos;
    return found;
}

void cQwikTipDismisTbl::QwikTipDismisTbl_Add_MsgID(Int id) {
    auto t = ZOV::RetainPointer<cQwikTipDismisTbl>::Adopt(QwikTipDismisTbl_Build());
    Long pos = 0;
    // An id already present ends here without a write; otherwise pos is the insertion point that
    // keeps the lines sorted.
    if (t->BSearch(&id, 1, 0, &pos)) return;
    t->Ins_LDataPtr(pos, &id);
    QwikTipDismisTbl_Write_QwikTipDismisTbl(t.get());
}

Int cQwikTipDismisTbl::QwikTipDismisTbl_Write_QwikTipDismisTbl(cQwikTipDismisTbl* table) {
    if (!table) return RWBf_Err_Param;
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDRWBf_Init_New(new cAppDRWBf, kFolder, kKind, kRecord));
    if (!s) return -1;
    s->RWBf_Build_BfBlkHdl();
    Int err = s->RWBf_Apnd_Char(Char(MachineType_Native));
    if (err == 0) err = table->Obj_ApndTo_RWBf(s.get());
    // The record is stored only after every append succeeded, so a failure part way does not reach
    // the store.
    if (err == 0 && !s->AppDRWBf_Build_Data()) err = -1;
    return err;
}

void cQwikTipDismisTbl::QwikTipDismisTbl_Reset_Warnings() {
    FileInfo_Delete_AppData(kFolder, kKind, kRecord);
}
