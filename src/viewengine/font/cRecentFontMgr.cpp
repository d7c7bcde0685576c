/*
 * Loads the recent font numbers from one application-data record into a table when the object is
 * made, and serves them by 1-based item number. The constructor fills the table, so the count and
 * item queries need no call before them. A missing or damaged record leaves the list empty or
 * short instead of failing.
 */
#include "viewengine/font/cRecentFontMgr.h"

#include "core/appdata/IAppDataStore.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"

cRecentFontMgr::cRecentFontMgr() : mFonts(new cVLT(sizeof(Int))) { RecentFontMgr_Read_Fonts(); }

cRecentFontMgr::~cRecentFontMgr() { DISP_Obj(mFonts); }

Int cRecentFontMgr::ObjectType() const { return kObjectType; }

Int cRecentFontMgr::RecentFontMgr_Count() const { return Int(mFonts->mNumLines); }

Int cRecentFontMgr::RecentFontMgr_FontNum(Int item) const {
    const Int n = RecentFontMgr_Count();
    if (item == n + 1) return -1;
    if (item < 1 || item > n) return 0;
    Int font = 0;
    mFonts->Get_LData(item, &font);
    return font;
}

void cRecentFontMgr::RecentFontMgr_Read_Fonts() {
    mFonts->Set_NumLines(0);
    Long size = 0;
    char* record = FileInfo_Read_AppData(nullptr, kFolder, kType, kId, &size);
    if (!record) return;
    // The stream owns a block of its own; the store takes its block back.
    char* block = size >= 1 ? DATA_TO_HDL(record, 0, size) : nullptr;
    FileInfo_Disp_AppData(record);
    if (!block) {
        W_Bug("cRecentFontMgr::RecentFontMgr_Read_Fonts: No Data handle or no data.");
        return;
    }
    // The stream is set up with the writer's machine type, so the first byte is taken straight
    // from the block; the stream then reads that byte again as machine, only to step past it.
    MachineType writer = MachineType(static_cast<unsigned char>(block[0]));
    if (writer > MachineType_Native) writer = MachineType_Native;
    cExpRWBf stream;
    INIT_NEW_RWBf(&stream, 512, false, writer);
    stream.RWBf_Set_DataHdl(block, size);
    Char machine = 0;
    Int unused = 0, maxCount = 0;
    Long n = 0;
    if (stream.RWBf_Get_Char(machine) || stream.RWBf_Get_Int(unused) || stream.RWBf_Get_Int(maxCount) ||
        stream.RWBf_Get_Long(n))
        return;
    // Kept even when the font count below is refused.
    mMaxCount = maxCount;
    // Each font takes 2 bytes: a count beyond the record is damage, not a list.
    if (n < 0 || n > stream.RWBf_Bytes_Left() / 2) {
        W_Bug("cRecentFontMgr::RecentFontMgr_Read_Fonts - bad count", n);
        return;
    }
    for (Long i = 0; i < n; ++i) {
        Int font = 0;
        // A read that fails midway keeps the fonts already inserted.
        if (stream.RWBf_Get_Int(font)) break;
        mFonts->Ins_LDataPtr(0, &font);
    }
}
