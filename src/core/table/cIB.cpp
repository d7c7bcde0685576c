#include "core/table/cIB.h"

#include <cstring>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/table/cVLT.h"
#include "core/table/detail/SwapSpan.h"
#include "core/text/cStr.h"

cIB::cIB() : mIndex(reinterpret_cast<Long*>(NEW_HDL(Long(sizeof(Long))))), mDataHdl(NEW_HDL(0)) {
    if (mIndex) mIndex[0] = 0;
}

cIB::~cIB() {
    DISP_HDL(reinterpret_cast<char*>(mIndex));
    DISP_HDL(mDataHdl);
}

Int cIB::ObjectType() const { return kObjectType; }

// Block store, after the object header, writer's byte order:
//   0  Long  block count n
//   4  Long  index length ((n + 1) x 4), then n + 1 Long end offsets, the first 0
//   .  Long  data length (index[n]), then the blocks end to end, unconverted
// Format numbers below 139 had 2 bytes before the count and 8 after it.
Int cIB::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumBlks);
    if (err == 0)
        err = stream->RWBf_Appnd_Sz_Blk(reinterpret_cast<const char*>(mIndex), 0,
                                        (mNumBlks + 1) * Long(sizeof(Long)));
    if (err == 0) err = stream->RWBf_Appnd_Sz_Blk(mDataHdl, 0, IB_Data_Len());
    return err;
}

Int cIB::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    const bool old = stream->RWBf_FormatNum() < 139;
    Long n = 0, idxLen = 0, dataLen = 0;
    if (old) err = stream->SkipBytes(2);
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err == 0 && old) err = stream->SkipBytes(8);
    if (err == 0) err = stream->RWBf_Get_Long(idxLen);
    if (err) return err;

    auto refuse = [stream]() {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    };
    // The index must be there, as long as the count says, and fit in what is left.
    const int64_t want = (int64_t(n) + 1) * int64_t(sizeof(Long));
    if (n < 0 || want > int64_t(MaxL) || idxLen < want || idxLen > stream->RWBf_Bytes_Left()) return refuse();
    char* idxHdl = stream->RWBf_Get_Hdl(idxLen);
    if (!idxHdl) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : refuse();
    Long* index = reinterpret_cast<Long*>(idxHdl);
    for (Long i = 1; i <= n; ++i) stream->Swap_Long(&index[i]);
    bool ascending = index[0] == 0;
    for (Long i = 1; ascending && i <= n; ++i) ascending = index[i] >= index[i - 1];
    err = ascending ? stream->RWBf_Get_Long(dataLen) : refuse();
    if (err == 0 && (dataLen < index[n] || (dataLen > 0 && dataLen > stream->RWBf_Bytes_Left())))
        err = refuse();
    char* data = nullptr;
    if (err == 0) {
        data = dataLen > 0 ? stream->RWBf_Get_Hdl(dataLen) : NEW_HDL(0);
        if (!data) err = stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : refuse();
    }
    if (err) {
        DISP_HDL(idxHdl);
        return err;
    }
    DISP_HDL(reinterpret_cast<char*>(mIndex));
    DISP_HDL(mDataHdl);
    mIndex = index;
    mDataHdl = data;
    mNumBlks = n;
    return 0;
}

void cIB::IB_Set_NumBlks(Long n) {
    char* b = REALLOC_HDL(reinterpret_cast<char*>(mIndex), (n + 1) * Long(sizeof(Long)));
    if (!b) return;
    mIndex = reinterpret_cast<Long*>(b);
    for (Long i = mNumBlks + 1; i <= n; ++i) mIndex[i] = mIndex[mNumBlks];
    mNumBlks = n;
}

void cIB::IB_Drop_Trailing_Empty() {
    Long n = mNumBlks;
    while (n > 0 && mIndex[n - 1] == mIndex[n]) --n;
    if (n != mNumBlks) IB_Set_NumBlks(n);
}

bool cIB::IB_Get_Blk(Long i, bool isString, Long* offset, char** ptr, Long* len) const {
    Long off = 0, l = 0;
    char* p = nullptr;
    if (i >= 1 && i <= mNumBlks) {
        off = mIndex[i - 1];
        p = mDataHdl + off;
        l = mIndex[i] - off;
        if (isString && l > 0 && p[l - 1] == 0) --l;
    }
    if (offset) *offset = off;
    if (ptr) *ptr = p;
    if (len) *len = l;
    return l > 0;
}

bool cIB::IB_Blk_Exists(Long i) const { return i >= 1 && i <= mNumBlks && mIndex[i] > mIndex[i - 1]; }

void cIB::IB_Add_Blk(Long i, bool isString, const char* data, Long offset, Long len) {
    if (len <= 0) {
        IB_Clr_Blk(i);
        return;
    }
    if (i < 1) i = mNumBlks + 1;
    // Bytes taken from this store's own data (a value copied between records) would be moved
    // or freed by the resizing below before they are read: copy them first.
    std::vector<char> keep;
    if (data) {
        const auto b = reinterpret_cast<uintptr_t>(mDataHdl), q = reinterpret_cast<uintptr_t>(data + offset);
        if (q >= b && q - b < uint64_t(IB_Data_Len())) {
            keep.assign(data + offset, data + offset + len);
            data = keep.data();
            offset = 0;
        }
    }
    const int64_t size = int64_t(len) + (isString && (len & 1) ? 1 : 0);
    if (size > int64_t(MaxL)) return;
    if (i > mNumBlks) {
        IB_Set_NumBlks(i);
        if (mNumBlks != i) return;
    }
    const Long start = mIndex[i - 1];
    const Long oldSize = mIndex[i] - start;
    const Long total = IB_Data_Len();
    const int64_t delta = size - oldSize;
    if (int64_t(total) + delta > int64_t(MaxL)) return;
    const Long tail = total - mIndex[i];
    if (delta > 0) {
        char* b = REALLOC_HDL(mDataHdl, Long(total + delta));
        if (!b) return;
        mDataHdl = b;
    }
    if (delta != 0 && tail > 0)
        std::memmove(mDataHdl + mIndex[i] + delta, mDataHdl + mIndex[i], size_t(tail));
    if (delta < 0) {
        char* b = REALLOC_HDL(mDataHdl, Long(total + delta));
        if (b) mDataHdl = b;
    }
    // Rewriting a block in place (same size) must not walk the whole index.
    if (delta != 0)
        for (Long k = i; k <= mNumBlks; ++k) mIndex[k] += Long(delta);
    if (data)
        std::memmove(mDataHdl + start, data + offset, size_t(len));
    else if (len > oldSize)
        std::memset(mDataHdl + start + oldSize, 0, size_t(len - oldSize));
    if (size > len) mDataHdl[start + len] = 0;
}

void cIB::IB_Ins_Blk(Long i, bool isString, const char* data, Long offset, Long len) {
    if (i >= 1 && i <= mNumBlks) {
        const Long n = mNumBlks;
        IB_Set_NumBlks(n + 1);
        if (mNumBlks != n + 1) return;
        std::memmove(&mIndex[i], &mIndex[i - 1], size_t(n - i + 2) * sizeof(Long));
    }
    IB_Add_Blk(i, isString, data, offset, len);
}

void cIB::IB_Clr_Blk(Long i) {
    if (i < 1 || i > mNumBlks) return;
    const Long size = mIndex[i] - mIndex[i - 1];
    if (size > 0) {
        const Long total = IB_Data_Len();
        std::memmove(mDataHdl + mIndex[i - 1], mDataHdl + mIndex[i], size_t(total - mIndex[i]));
        for (Long k = i; k <= mNumBlks; ++k) mIndex[k] -= size;
        char* b = REALLOC_HDL(mDataHdl, total - size);
        if (b) mDataHdl = b;
    }
    if (i == mNumBlks) IB_Drop_Trailing_Empty();
}

void cIB::IB_Del_Blk(Long i) {
    if (i < 1 || i > mNumBlks) return;
    IB_Clr_Blk(i);
    // Clearing the last block may already have removed it with the empty ones before it.
    if (i <= mNumBlks) {
        std::memmove(&mIndex[i], &mIndex[i + 1], size_t(mNumBlks - i) * sizeof(Long));
        IB_Set_NumBlks(mNumBlks - 1);
    }
    IB_Drop_Trailing_Empty();
}

void cIB::IB_Move_Blk(Long from, Long to) {
    char* p = nullptr;
    Long len = 0;
    IB_Get_Blk(from, false, nullptr, &p, &len);
    std::vector<char> bytes(p, p + len);
    IB_Del_Blk(from);
    IB_Ins_Blk(to, false, bytes.data(), 0, len);
}

void cIB::IB_Clr_All_Blks() {
    IB_Set_NumBlks(0);
    mIndex[0] = 0;
    char* b = REALLOC_HDL(mDataHdl, 0);
    if (b) mDataHdl = b;
}

bool cIB::IB_Cpy_Str(Long i, cStr* s) const {
    if (!s) return false;
    char* p = nullptr;
    Long len = 0;
    IB_Get_Blk(i, false, nullptr, &p, &len);
    // A text block holds whole UTF-16 units; a pad byte is not part of the text.
    len &= ~Long(1);
    s->Str_Cpy_Data(p, 0, len, cStr::kKindUTF16);
    return len > 0;
}

void cIB::IB_Put_Str(Long i, const cStr* s) {
    if (!s || s->Str_Empty()) {
        IB_Add_Blk(i, false, nullptr, 0, 0);
        return;
    }
    if (s->Str_Kind() == cStr::kKindUTF16) {
        IB_Add_Blk(i, false, s->Str_Get_DataPtr(), 0, s->Str_ByteLength());
        return;
    }
    cStr wide;
    wide.Str_Cpy_Data(s->Str_Get_DataPtr(), 0, s->Str_ByteLength(), s->Str_Kind());
    IB_Add_Blk(i, false, wide.Str_Get_DataPtr(), 0, wide.Str_ByteLength());
}

bool cIB::IB_Block_Copy(Long i, bool isString, char* buf, Long max) const {
    char* p = nullptr;
    Long len = 0;
    if (!IB_Get_Blk(i, isString, nullptr, &p, &len) || !buf) return false;
    if (max != NilL && max >= 0 && len > max) len = max;
    std::memcpy(buf, p, size_t(len));
    return true;
}

void cIB::IB_Swap_BlkData(cRWBf* stream, const char* fmt, tSwapTypeCallback cb) {
    if (!stream || !fmt) return;
    const int64_t span = SWAP_FORMAT_SPAN(fmt);
    for (Long i = 1; i <= mNumBlks; ++i) {
        const Long len = mIndex[i] - mIndex[i - 1];
        if (len <= 0) continue;
        // Block lengths came from the stream: a block shorter than its record stays as it is.
        if (span > len) {
            W_Bug("cIB::IB_Swap_BlkData - *** MAJOR ERROR *** block shorter than its format", i, len);
            continue;
        }
        stream->Swap_Type(mDataHdl + mIndex[i - 1], fmt, 0, cb);
    }
}
