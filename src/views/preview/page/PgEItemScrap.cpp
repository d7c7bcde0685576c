#include "views/preview/page/PgEItemScrap.h"

#include "core/obj/cObj.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/undo/cReLnkTbl.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/cWrkCal.h"
#include "views/schedule/clip/ScrapBounds.h"

namespace {

constexpr Int kPgEScrap_ScheduleSource = 1;
// The least an item entry takes after its object: x, y and the source record.
constexpr Long kPgEScrap_EntryTailBytes = 6;
// The least a string takes in the stream: its version and length.
constexpr Long kPgEScrap_StrBytes = 6;

// Every object of the block is read under the tag its place calls for and dropped again unless
// it is an item's row.
bool PgEScrap_Skip_Obj(cRWBf* stream, Int tag, cObj* fresh) {
    cObj* read = ScrapBounds_Get_Obj(stream, tag, fresh);
    if (!read) return false;
    read->release();
    return true;
}

// A row buffer object whose master file is an item file and whose files the document has.
ZOV::RetainPointer<cSchedScrapLRBf> PgEScrap_Read_Row(cVPlnDB* db, cRWBf* stream) {
    auto row = ZOV::RetainPointer<cSchedScrapLRBf>::Adopt(static_cast<cSchedScrapLRBf*>(
        ScrapBounds_Get_Obj(stream, cLRBf::kObjectType, new cSchedScrapLRBf(db, 0))));
    if (!row) return row;
    const UInt master = row->LRBf_MasterFile();
    bool ok = ScrapHeads_Is_ItemFile(master) && row->LRBf_RBf(master) != nullptr;
    if (const cVLT* files = row->LRBf_Files())
        for (Long i = 1; ok && i <= files->mNumLines; ++i) ok = db->DB_File(VLT_UInt(files, i)) != nullptr;
    if (!ok) return ZOV::RetainPointer<cSchedScrapLRBf>();
    return row;
}

// The stored row buffers between the head and the items.
bool PgEScrap_Skip_Rows(cVPlnDB* db, cRWBf* stream, bool schedule) {
    Long n = 0;
    if (stream->RWBf_Get_Long(n) != 0) return false;
    const Long each = (schedule ? 3 : 1) * kScrapBounds_ObjHeadBytes;
    if (!ScrapBounds_Count_Fits(stream, n, each)) return false;
    for (Long i = 0; i < n; ++i) {
        if (!PgEScrap_Skip_Obj(stream, cLRBf::kObjectType, new cRsrcScrapLRBf(db))) return false;
        if (!schedule) continue;
        // A resource of the schedule view's block travels with its base and its own calendar.
        if (!PgEScrap_Skip_Obj(stream, cWrkCal::kObjectType, new cWrkCal(db))) return false;
        if (!PgEScrap_Skip_Obj(stream, cWrkCal::kObjectType, new cWrkCal(db))) return false;
    }
    return true;
}

// A bar's calendar and assignments, after its entry in the schedule view's block.
bool PgEScrap_Skip_BarData(cVPlnDB* db, cRWBf* stream) {
    Long calendar = NilL;
    if (stream->RWBf_Get_Long(calendar) != 0) return false;
    if (calendar != NilL && !PgEScrap_Skip_Obj(stream, cWrkCal::kObjectType, new cWrkCal(db))) return false;
    Long n = 0;
    if (stream->RWBf_Get_Long(n) != 0) return false;
    if (!ScrapBounds_Count_Fits(stream, n, kScrapBounds_ObjHeadBytes + kPgEScrap_StrBytes)) return false;
    for (Long i = 0; i < n; ++i) {
        if (!PgEScrap_Skip_Obj(stream, cAssignment::kObjectType, new cAssignment())) return false;
        if (stream->RWBf_Bytes_Left() < kPgEScrap_StrBytes) return false;
        cStr name;
        if (name.Str_GetFrom_RWBf(stream) != 0 || stream->RWBf_Last_Err() != 0) return false;
    }
    return true;
}

}  // namespace

Int PgEItemScrap_Read(cVPlnDB* db, cRWBf* stream, rVPTIScrap* head, std::vector<rPgEScrapItem>* items) {
    if (!db || !stream) return kPgEScrap_Bad;
    stream->RWBf_Set_Position(0);
    stream->RWBf_Set_Last_Err(0);
    rVPTIScrap h;
    char raw[rVPTIScrap::kSize];
    if (stream->RWBf_Bytes_Left() < rVPTIScrap::kSize ||
        stream->RWBf_Get_Blk(raw, 0, rVPTIScrap::kSize) != 0 || !VPTIScrap_Read(raw, rVPTIScrap::kSize, h))
        return kPgEScrap_Bad;
    if (h.version != kScrapHeads_FormatVersion || h.bars < 0 || h.others < 0) return kPgEScrap_Bad;
    const Long count = Long(h.bars) + Long(h.others);
    std::vector<rPgEScrapItem> read;
    if (count > 0) {
        const bool schedule = h.kind == kPgEScrap_ScheduleSource;
        if (schedule && !PgEScrap_Skip_Obj(stream, cReLnkTbl(db).ObjectType(), new cReLnkTbl(db)))
            return kPgEScrap_Bad;
        if (!PgEScrap_Skip_Rows(db, stream, schedule)) return kPgEScrap_Bad;
        if (!ScrapBounds_Count_Fits(stream, count, kScrapBounds_ObjHeadBytes + kPgEScrap_EntryTailBytes))
            return kPgEScrap_Bad;
        for (Long i = 0; i < count; ++i) {
            rPgEScrapItem e;
            e.row = PgEScrap_Read_Row(db, stream);
            if (!e.row) return kPgEScrap_Bad;
            if (stream->RWBf_Get_Int(e.x) != 0 || stream->RWBf_Get_Int(e.y) != 0 ||
                stream->RWBf_Get_UInt(e.source) != 0)
                return kPgEScrap_Bad;
            if (e.row->LRBf_MasterFile() == kBarsFile) {
                // Bars have no place on a page; the schedule view's data after them is passed over.
                if (schedule && !PgEScrap_Skip_BarData(db, stream)) return kPgEScrap_Bad;
                continue;
            }
            read.push_back(std::move(e));
        }
    }
    if (head) *head = h;
    if (items) *items = std::move(read);
    return kPgEScrap_Read;
}
