#include "core/table/cVLT.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/detail/SwapSpan.h"

namespace {

// Byte size of n lines, or -1 when it does not fit a stored 32-bit size.
int64_t LinesBytes(Long n, Int size) {
    int64_t b = int64_t(n) * int64_t(size);
    return b > int64_t(MaxL) ? -1 : b;
}

// Room a table keeps however few lines it has.
constexpr int64_t kKeptRoomBytes = 256;

// Whether p lies in the bytes block[0 .. n).
bool InBlock(const char* block, int64_t n, const void* p) {
    const auto b = reinterpret_cast<uintptr_t>(block), q = reinterpret_cast<uintptr_t>(p);
    return q >= b && q - b < uint64_t(n);
}

// A line passed from the table's own block (a value copied between records) would be moved by
// the shift or freed by the growth before it is read: such a source is copied first.
const void* OwnLineCopy(const cVLT& t, const void* data, std::vector<char>& keep) {
    if (!data || !InBlock(t.mLinesHdl, int64_t(t.mNumLines) * t.mSizeLine, data)) return data;
    keep.assign(static_cast<const char*>(data), static_cast<const char*>(data) + t.mSizeLine);
    return keep.data();
}

}  // namespace

cVLT::cVLT(Int size) : mSizeLine(size < 0 ? 0 : size), mLinesHdl(EMPTY_HDL()) {}

cVLT::~cVLT() { DISP_HDL(mLinesHdl); }

Int cVLT::ObjectType() const { return kObjectType; }

// Line table, after the object header, writer's byte order:
//   0  Long  line count n
//   4  Int   line size s
//   6  Long  block length (n x s), then the n x s line bytes, line 1 first, unconverted
// Format numbers below 139 had 2 bytes before the count and 4 after the line size.
Int cVLT::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    if (err == 0) err = stream->RWBf_Apnd_Int(mSizeLine);
    if (err == 0) err = stream->RWBf_Appnd_Sz_Blk(mLinesHdl, 0, mNumLines * Long(mSizeLine));
    return err;
}

Int cVLT::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err == 0) err = VLT_Read_Lines(stream);
    return err;
}

Int cVLT::VLT_Read_Lines(cRWBf* stream) {
    const bool old = stream->RWBf_FormatNum() < 139;
    Long count = 0, blkLen = 0;
    Int size = 0;
    Int err = old ? stream->SkipBytes(2) : 0;
    if (err == 0) err = stream->RWBf_Get_Long(count);
    if (err == 0) err = stream->RWBf_Get_Int(size);
    if (err == 0 && old) err = stream->SkipBytes(4);
    if (err == 0) err = stream->RWBf_Get_Long(blkLen);
    if (err) return err;

    // The stored numbers are checked before anything is allocated for them.
    const int64_t want = LinesBytes(count, size);
    const bool bad = count < 0 || size < 0 || want < 0 || (count > 0 && size == 0) ||
                     (blkLen > 0 && (blkLen < want || blkLen > stream->RWBf_Bytes_Left()));
    if (bad) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    char* lines = nullptr;
    if (blkLen > 0) {
        lines = stream->RWBf_Get_Hdl(blkLen);
        if (!lines) {
            err = stream->RWBf_Last_Err();
            return err ? err : RWBf_Err_BadCount;
        }
    } else {
        // An empty block is an empty table, whatever count was stored.
        count = 0;
        lines = EMPTY_HDL();
    }
    DISP_HDL(mLinesHdl);
    mLinesHdl = lines;
    mSizeLine = size;
    mNumLines = count;
    return 0;
}

cObj* cVLT::Clone() const {
    cVLT* copy = static_cast<cVLT*>(NewSameClassObject());
    if (!copy) return nullptr;
    copy->Set_NumLines(mNumLines);
    if (copy->mNumLines != mNumLines) {
        copy->release();
        return nullptr;
    }
    if (mNumLines > 0) std::memcpy(copy->mLinesHdl, mLinesHdl, size_t(mNumLines) * size_t(mSizeLine));
    return copy;
}

cObj* cVLT::NewSameClassObject() const { return new cVLT(mSizeLine); }

void cVLT::Disp_Lines() {}

void cVLT::Ins_Line(Long i) {
    const Long old = mNumLines;
    Set_NumLines(old + 1);
    if (mNumLines != old + 1) return;
    if (i >= 1 && i < mNumLines) Shift_Lines(i, i + 1, mNumLines - i);
}

void cVLT::Put_LDataPtr(Long i, const void* data) {
    if (i >= 1 && i <= mNumLines && data) std::memmove(L_Ptr(i), data, size_t(mSizeLine));
}

void cVLT::Clr_LDataPtr(void* data) {
    if (data) std::memset(data, 0, size_t(mSizeLine));
}

void cVLT::Clr_LData(Long i) {
    if (i >= 1 && i <= mNumLines) Clr_LDataPtr(L_Ptr(i));
}

char* cVLT::Line_Ptr(Long i) const { return i >= 1 && i <= mNumLines ? L_Ptr(i) : nullptr; }

void cVLT::Set_NumLines(Long n, bool clearNew, bool keepRoom) {
    if (n < 0) n = 0;
    const int64_t bytes = LinesBytes(n, mSizeLine);
    if (bytes < 0) return;
    const int64_t oldBytes = int64_t(mNumLines) * mSizeLine;
    // The block keeps room beyond the lines: sized to the lines exactly, a table grown one line
    // at a time was copied whole at every line. The room grows by doubling and is given back
    // once the lines fill less than a quarter of it. Only count x size bytes are ever read or
    // stored, so the room is never seen; its size is the heap block's own.
    const int64_t room = HDL_SIZE(mLinesHdl);
    if (bytes > room || (!keepRoom && bytes < room / 4 && room > kKeptRoomBytes)) {
        int64_t want = bytes;
        if (bytes > room) want = std::min<int64_t>(std::max<int64_t>(bytes, 2 * room), MaxL);
        char* b = REALLOC_HDL(mLinesHdl, Long(want));
        if (!b && want > bytes) b = REALLOC_HDL(mLinesHdl, Long(bytes));
        if (b)
            mLinesHdl = b;
        else if (bytes > room)
            return;  // Out of memory: the table stays as it was.
    }
    if (clearNew && bytes > oldBytes) std::memset(mLinesHdl + oldBytes, 0, size_t(bytes - oldBytes));
    mNumLines = n;
}

void cVLT::Inc_NumLines(Long d) { Set_NumLines(mNumLines + d); }

void cVLT::VLT_Fit() {
    const int64_t bytes = LinesBytes(mNumLines, mSizeLine);
    if (bytes < 0 || mLinesHdl == EMPTY_HDL() || bytes >= HDL_SIZE(mLinesHdl)) return;
    // A failed shrink leaves the block as it was, which is still a valid table.
    if (char* b = REALLOC_HDL(mLinesHdl, Long(bytes))) mLinesHdl = b;
}

void cVLT::Shift_Lines(Long from, Long to, Long n) {
    if (from < 1 || from > mNumLines || to < 1 || to > mNumLines || n < 1) return;
    // Never move bytes outside the table.
    const Long top = from > to ? from : to;
    if (n > mNumLines - top + 1) n = mNumLines - top + 1;
    std::memmove(L_Ptr(to), L_Ptr(from), size_t(n) * size_t(mSizeLine));
}

void cVLT::Del_Line(Long i) {
    if (i < 1 || i > mNumLines) return;
    if (i < mNumLines) Shift_Lines(i + 1, i, mNumLines - i);
    Set_NumLines(mNumLines - 1);
}

void cVLT::Del_Lines(Long a, Long b) {
    Long lo = a < b ? a : b, hi = a < b ? b : a;
    if (hi < 1 || lo > mNumLines) return;
    if (lo < 1) lo = 1;
    if (hi > mNumLines) hi = mNumLines;
    const Long n = hi - lo + 1;
    if (hi < mNumLines) Shift_Lines(hi + 1, lo, mNumLines - hi);
    Set_NumLines(mNumLines - n);
}

void cVLT::Ins_LDataPtr(Long i, const void* data) {
    std::vector<char> keep;
    data = OwnLineCopy(*this, data, keep);
    if (i < 1 || i > mNumLines) i = mNumLines + 1;
    Ins_Line(i);
    Put_LDataPtr(i, data);
}

void cVLT::Move_LData(Long from, Long to) {
    if (from < 1 || from > mNumLines || to < 1 || to > mNumLines || from == to) return;
    std::vector<char> line(L_Ptr(from), L_Ptr(from) + mSizeLine);
    if (from < to)
        Shift_Lines(from + 1, from, to - from);
    else
        Shift_Lines(to, to + 1, from - to);
    std::memcpy(L_Ptr(to), line.data(), size_t(mSizeLine));
}

bool cVLT::Get_LData(Long i, void* buf) const {
    if (i < 1 || i > mNumLines || !buf) return false;
    std::memcpy(buf, L_Ptr(i), size_t(mSizeLine));
    return true;
}

bool cVLT::GetDel_LData(Long i, void* buf) {
    if (!Get_LData(i, buf)) return false;
    Del_Line(i);
    return true;
}

bool cVLT::LDataPtr_Clr(const void* data) const {
    const char* p = static_cast<const char*>(data);
    for (Int k = 0; k < mSizeLine; ++k)
        if (p[k]) return false;
    return true;
}

void cVLT::Del_ClrLines() {
    for (Long i = mNumLines; i >= 1; --i)
        if (LDataPtr_Clr(L_Ptr(i))) Del_Line(i);
}

void cVLT::Set_LinesHdl_Data(const char* data, Long offset, Long n) {
    if (n < 0 || !data) n = 0;
    const Long count = mSizeLine > 0 ? n / mSizeLine : 0;
    const Long bytes = count * Long(mSizeLine);
    std::vector<char> keep;
    if (bytes > 0 && InBlock(mLinesHdl, int64_t(mNumLines) * mSizeLine, data + offset)) {
        keep.assign(data + offset, data + offset + bytes);
        data = keep.data();
        offset = 0;
    }
    char* b = REALLOC_HDL(mLinesHdl, bytes);
    if (!b) return;
    mLinesHdl = b;
    if (bytes > 0) std::memmove(mLinesHdl, data + offset, size_t(bytes));
    mNumLines = count;
}

void cVLT::ClearLineContents_Hack() {
    // A line too short for a pointer cannot hold an object.
    if (mSizeLine >= Int(sizeof(cObj*))) {
        for (Long i = 1; i <= mNumLines; ++i) {
            cObj* raw = nullptr;
            std::memcpy(&raw, L_Ptr(i), sizeof raw);
            // The line's reference goes once the line no longer names the object.
            auto obj = ZOV::RetainPointer<cObj>::Adopt(raw);
            std::memset(L_Ptr(i), 0, sizeof raw);
        }
    }
    Set_NumLines(0);
}

bool cVLT::Loop(tVLTLoopProc cb, void* user) {
    if (!cb) return false;
    for (Long i = 1; i <= mNumLines; ++i)
        if (cb(i, L_Ptr(i), user)) return true;
    return false;
}

bool cVLT::Loop(tVLTLoopRWBfProc cb, cRWBf* stream, void* user) {
    if (!cb) return false;
    for (Long i = 1; i <= mNumLines; ++i)
        if (cb(i, L_Ptr(i), user, stream)) return true;
    return false;
}

void cVLT::VLT_Swap_LineData(cRWBf* stream, const char* fmt, tSwapTypeCallback cb) {
    if (!stream || !fmt) return;
    // The line size came from the stream: a format longer than a line would convert past it.
    if (mNumLines > 0 && SWAP_FORMAT_SPAN(fmt) > mSizeLine) {
        W_Bug("cVLT::VLT_Swap_LineData - *** MAJOR ERROR *** line format longer than the lines", mSizeLine);
        return;
    }
    // A native stream's lines are as they should be: walking the format line by line for
    // nothing was a good part of reading a large document.
    if (stream->Swap_Type_Changes_Nothing(fmt, cb != nullptr)) return;
    for (Long i = 1; i <= mNumLines; ++i) stream->Swap_Type(L_Ptr(i), fmt, 0, cb);
}

void cVLT::VLT_W_Bug(const char* title, const char* titles) const {
    if (!BUG_Inited()) return;
    W_Bug(title ? title : "");
    W_BUG("BlockSize, NumLines, SizeLine = ", 3, HDL_SIZE(mLinesHdl), mNumLines, Long(mSizeLine));
    W_Bug(titles ? titles : "");
}

bool cVLT::LSearch(const void* key, Int type, Int offset, Long start, Long* pos) const {
    return LSEARCH_BLK(mLinesHdl, mSizeLine, mNumLines, key, type, offset, start, pos);
}

bool cVLT::BSearch(const void* key, Int type, Int offset, Long* pos) const {
    return BSEARCH_BLK(mLinesHdl, mSizeLine, mNumLines, key, type, offset, pos);
}

bool cVLT::Search(Int kind, const void* key, Int type, Int offset, Long start, Long* pos) const {
    if (kind == 1) return LSearch(key, type, offset, start, pos);
    if (kind == 2) return BSearch(key, type, offset, pos);
    return false;
}

bool cVLT::Search_GetLData(Int kind, const void* key, Int type, Int offset, Long start, Long* pos,
                           void* buf) const {
    if (!Search(kind, key, type, offset, start, pos)) return false;
    Get_LData(*pos, buf);
    return true;
}

bool cVLT::Search_DelLine(Int kind, const void* key, Int type, Int offset, Long start, Long* pos) {
    if (!Search(kind, key, type, offset, start, pos)) return false;
    Del_Line(*pos);
    return true;
}

bool cVLT::VLT_Put_Found(bool found, bool replace, Long p, Long* pos, const void* data) {
    std::vector<char> keep;
    data = OwnLineCopy(*this, data, keep);
    if (found && replace) {
        Put_LDataPtr(p, data);
    } else {
        if (p < 1 || p > mNumLines + 1) p = mNumLines + 1;
        Ins_Line(p);
        Put_LDataPtr(p, data);
    }
    if (pos) *pos = p;
    return found;
}

bool cVLT::Search_PutLDataPtr(Int kind, const void* key, Int type, Int offset, Long start, bool replace,
                              Long* pos, const void* data) {
    Long p = mNumLines + 1;
    const bool found = Search(kind, key, type, offset, start, &p);
    return VLT_Put_Found(found, replace, p, pos, data);
}

bool cVLT::LSearch2(const void* key1, Int type1, Int offset1, const void* key2, Int type2, Int offset2,
                    Long start, Long* pos) const {
    return LSEARCH2_BLK(mLinesHdl, mSizeLine, mNumLines, key1, type1, offset1, key2, type2, offset2, start,
                        pos);
}

bool cVLT::BSearch2(const void* key1, Int type1, Int offset1, const void* key2, Int type2, Int offset2,
                    Long* pos) const {
    return BSEARCH2_BLK(mLinesHdl, mSizeLine, mNumLines, key1, type1, offset1, key2, type2, offset2, pos);
}

bool cVLT::Search2(Int kind, const void* key1, Int type1, Int offset1, const void* key2, Int type2,
                   Int offset2, Long start, Long* pos) const {
    if (kind == 1) return LSearch2(key1, type1, offset1, key2, type2, offset2, start, pos);
    if (kind == 2) return BSearch2(key1, type1, offset1, key2, type2, offset2, pos);
    return false;
}

bool cVLT::Search2_GetLData(Int kind, const void* key1, Int type1, Int offset1, const void* key2, Int type2,
                            Int offset2, Long start, Long* pos, void* buf) const {
    if (!Search2(kind, key1, type1, offset1, key2, type2, offset2, start, pos)) return false;
    Get_LData(*pos, buf);
    return true;
}

bool cVLT::Search2_DelLine(Int kind, const void* key1, Int type1, Int offset1, const void* key2, Int type2,
                           Int offset2, Long start, Long* pos) {
    if (!Search2(kind, key1, type1, offset1, key2, type2, offset2, start, pos)) return false;
    Del_Line(*pos);
    return true;
}

bool cVLT::Search2_PutLDataPtr(Int kind, const void* key1, Int type1, Int offset1, const void* key2,
                               Int type2, Int offset2, Long start, bool replace, Long* pos,
                               const void* data) {
    Long p = mNumLines + 1;
    const bool found = Search2(kind, key1, type1, offset1, key2, type2, offset2, start, &p);
    return VLT_Put_Found(found, replace, p, pos, data);
}

cDynVLT::cDynVLT(Int size) : cVLT(size) {}

cObj* cDynVLT::NewSameClassObject() const { return new cDynVLT(mSizeLine); }

void cDynVLT::Ins_Line(Long i) {
    if (i >= 1 && i <= mNumLines) cVLT::Ins_Line(i);
}

void cDynVLT::Put_LDataPtr(Long i, const void* data) {
    if (!data) return;
    if (i == 0) i = mNumLines + 1;
    if (i < 1) return;
    if (i > mNumLines) {
        if (LDataPtr_Clr(data)) return;
        std::vector<char> keep;
        data = OwnLineCopy(*this, data, keep);
        Set_NumLines(i);
        if (mNumLines != i) return;
        std::memmove(L_Ptr(i), data, size_t(mSizeLine));
        return;
    }
    std::memmove(L_Ptr(i), data, size_t(mSizeLine));
    if (i == mNumLines && LDataPtr_Clr(data)) Compact();
}

void cDynVLT::Clr_LData(Long i) {
    if (i < 1 || i > mNumLines) return;
    Clr_LDataPtr(L_Ptr(i));
    if (i == mNumLines) Compact();
}

void cDynVLT::Compact() {
    Long n = mNumLines;
    while (n > 0 && LDataPtr_Clr(L_Ptr(n))) --n;
    if (n != mNumLines) Set_NumLines(n);
}

Long cDynVLT::DynVLT_First_Clear_Line() const {
    for (Long i = 1; i <= mNumLines; ++i)
        if (LDataPtr_Clr(L_Ptr(i))) return i;
    return mNumLines + 1;
}
