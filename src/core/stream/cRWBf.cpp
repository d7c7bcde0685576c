/*
 * Keeps bytes in one buffer whose single position is shared by appends and reads, and moves typed
 * values, version records and nested objects through it. Appends end in RWBf_Appnd_Blk, which
 * calls RWBf_Flush_Blk when the buffer is full; reads that find no unread byte reach
 * RWBf_Load_Blk. Reading the version record sets the swap mode, so it must come before the values
 * that depend on that mode. Raw records fetched as plain blocks are not converted on the way and
 * need Swap_Type or Swap_Poly afterwards.
 */
#include "core/stream/cRWBf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"

namespace {

// Creation day of a record built before the log is switched on at start-up (14 October 2005).
constexpr Long kEarlyCreationDay = 9419;

// Reads at least this long that find the block used up ask the stream to read past it.
constexpr Long kDirectReadBytes = 16384;

// The text puts the year first and pads month and day: day 9419 becomes 2005-10-14.
std::string dateText(Long day) {
    Int month = 0, dayOfMonth = 0, year = 0;
    cDateTime::DateTime_Date_From_DayNum(day, &month, &dayOfMonth, &year);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d", int(year), int(month), int(dayOfMonth));
    return buf;
}

void reverse2(char* p) { std::swap(p[0], p[1]); }
void reverse4(char* p) {
    std::swap(p[0], p[3]);
    std::swap(p[1], p[2]);
}
void reverse8(char* p) {
    for (int i = 0; i < 4; ++i) std::swap(p[i], p[7 - i]);
}

// Reversing twice restores the value, so a stored value must be converted exactly once.
template <class T>
void reverseValue(T* v) {
    char b[sizeof(T)];
    std::memcpy(b, v, sizeof(T));
    std::reverse(b, b + sizeof(T));
    std::memcpy(v, b, sizeof(T));
}

}  // namespace

cRWBf::cRWBf() { RWBf_Reset_Version(); }

// A virtual call in a destructor runs this class's own RWBf_Free_Data, whatever a subclass
// overrides, so a buffer still in mData here is disposed of as the stream's own.
cRWBf::~cRWBf() { RWBf_Free_Data(); }

Int cRWBf::ObjectType() const { return kObjectType; }

void cRWBf::RWBf_Free_Data() {
    if (mData) DISP_HDL(mData);
    mData = nullptr;
    mCapacity = 0;
}

void cRWBf::RWBf_Build_BfBlkHdl() {
    if (mData) return;
    Long n = std::max<Long>(mBlkSize, 0);
    mData = NEW_HDL(n);
    if (!mData) {
        mCapacity = 0;
        mLastErr = RWBf_Err_NoRoom;
        return;
    }
    mCapacity = n;
}

Int cRWBf::RWBf_Flush_Blk() {
    // A plain stream is a fixed window: what was written is dropped when it fills.
    mPos = 0;
    mLength = 0;
    mLastErr = 0;
    return 0;
}

// Shrinking cuts length and position too: 100 bytes with position 80, resized to 50, leave both at
// 50. The members change after the allocation has succeeded.
Int cRWBf::ResizeBufferBlockHandle(Long n) {
    n = std::max<Long>(n, 0);
    char* b = mData ? REALLOC_HDL(mData, n) : NEW_HDL(n);
    if (!b) return RWBf_Err_NoRoom;
    mData = b;
    mCapacity = n;
    mLength = std::min(mLength, n);
    mPos = std::min(mPos, n);
    return 0;
}

Int cRWBf::RWBf_Own_Copy(Long n) {
    n = std::max<Long>(n, 0);
    // The copy is made before the old buffer is let go, and a failed allocation leaves the stream
    // as it was. Length and position are worked out ahead of RWBf_Free_Data, which is virtual, so
    // they do not depend on what an override does to the members.
    char* own = NEW_HDL(n);
    if (!own) return RWBf_Err_NoRoom;
    if (mData) std::memcpy(own, mData, size_t(std::min(n, mLength)));
    const Long length = std::min(n, mLength), pos = std::min(n, mPos);
    RWBf_Free_Data();
    mData = own;
    mCapacity = n;
    mLength = length;
    mPos = pos;
    return 0;
}

Int cRWBf::RWBf_Load_Blk() {
    // A write leaves the position behind its last byte, so the first read after it arrives here
    // and starts over at 0. Clearing the flag makes that happen once: after 4 bytes are written, a
    // 4-byte read returns them and the next read gets RWBf_Err_EOF.
    if (mRewindOnLoad) {
        mRewindOnLoad = false;
        mPos = 0;
        mLastErr = 0;
        return 0;
    }
    mLastErr = RWBf_Err_EOF;
    return mLastErr;
}

Long cRWBf::RWBf_Read_Past_Blk(char*, Long) { return 0; }

Long cRWBf::RWBf_Bytes_Left() {
    if (!RWBf_Holds_All_Data()) return MaxL;
    // Asking can move the stream: after a write the load rewinds to 0, so the written bytes count
    // as left. The earlier error is put back because having nothing left is an answer here, not a
    // failed read.
    if (mPos >= mLength) {
        const Int saved = mLastErr;
        const Int err = RWBf_Load_Blk();
        mLastErr = saved;
        if (err != 0) return 0;
    }
    return std::max<Long>(mLength - mPos, 0);
}

void cRWBf::RWBf_Set_Position(Long pos) {
    mPos = std::clamp<Long>(pos, 0, mLength);
    // Without this, a position set to the end after a write would be undone by the next read,
    // which would start again at the first byte.
    mRewindOnLoad = false;
}

cRWBf* INIT_NEW_RWBf(cRWBf* s, Long blockSize, bool build, MachineType t) {
    if (!s) return nullptr;
    // The block size must be stored before the build, which sizes the buffer by it. A failed base
    // build still returns s and shows in RWBf_Last_Err.
    s->mBlkSize = blockSize;
    if (build) s->RWBf_Build_BfBlkHdl();
    s->SetMachineType(t);
    return s;
}

void cRWBf::SetMachineType(MachineType t) {
    mVer.machType = Char(t);
    // PC data needs point halves exchanged, Mac data needs bytes reversed, native data neither. An
    // unknown type is recorded but leaves the swap mode as it was.
    switch (t) {
    case MachineType_Native:
        mSwap = SwapMode_None;
        break;
    case MachineType_PC:
        mSwap = SwapMode_Points;
        break;
    case MachineType_Mac:
        mSwap = SwapMode_Bytes;
        break;
    default:
        break;
    }
}

void cRWBf::RWBf_Reset_Version() {
    mVer = rVer{};
    mVer.creationDay = BUG_Inited() ? cDateTime::DateTime_Cur_Moment().day : kEarlyCreationDay;
}

// Version record, 28 bytes, writer's byte order:
//   0  Long  record size (28)
//   4  Long  format number (139)
//   8  Char  machine type (0 Mac, 1 PC, 2 native)
//   9  Char  reserved (0)
//  10  Long  creation day number
//  14  Int   library version 1 (record-database generation, 12)
//  16  Int   library version 2 (8)
//  18  Int   library versions 3 to 6 (0)
//  26  Int   library version 7 (schedule-document generation, 16)
Int cRWBf::RWBf_Apnd_Version() {
    // Fields go out one by one, so padding inside rVer does not reach the stream: 4 + 4 + 1 + 1 +
    // 4 + 7 x 2 = 28 bytes. Their order must match the offsets used in RWBf_Read_Version.
    Int err = RWBf_Apnd_Long(mVer.size);
    if (err == 0) err = RWBf_Apnd_Long(mVer.formatNum);
    if (err == 0) err = RWBf_Apnd_Char(mVer.machType);
    if (err == 0) err = RWBf_Apnd_Char(mVer.reserved);
    if (err == 0) err = RWBf_Apnd_Long(mVer.creationDay);
    for (int i = 0; i < 7 && err == 0; ++i) err = RWBf_Apnd_Int(mVer.libVersions[i]);
    return err;
}

Int cRWBf::RWBf_Read_Version() {
    char raw[rVer_StoredSize];
    Int err = RWBf_Get_Blk(raw, 0, rVer_StoredSize);
    if (err != 0) return err;
    // The machine type is a single byte and reads the same in either byte order, so it can choose
    // the swap mode before Swap_Type converts the wider fields. Setting it later would convert
    // them by the previous mode.
    SetMachineType(MachineType(Char(raw[8])));
    Swap_Type(raw, "llccl[7i]");
    std::memcpy(&mVer.size, raw + 0, 4);
    std::memcpy(&mVer.formatNum, raw + 4, 4);
    mVer.machType = Char(raw[8]);
    mVer.reserved = Char(raw[9]);
    std::memcpy(&mVer.creationDay, raw + 10, 4);
    for (int i = 0; i < 7; ++i) std::memcpy(&mVer.libVersions[i], raw + 14 + 2 * i, 2);
    return 0;
}

void cRWBf::RWBf_Set_Ver_From_RWBf(const cRWBf* other) {
    if (!other) return;
    // Both are copied, because reads convert by mSwap while the record holds the machine type that
    // goes with it.
    mVer = other->mVer;
    mSwap = other->mSwap;
}

Int cRWBf::RWBf_LibVersion(Int index) const {
    return index >= 1 && index <= 7 ? mVer.libVersions[index - 1] : 0;
}

void cRWBf::RWBf_Dump_Version() {
    if (!BUG_Inited()) return;
    W_BUG("RWBf_Dump_Version - VerNum, wSwap = ", 2, mVer.formatNum, HasToSwapBytes() ? 1 : 0);
    W_Bug(mVer.machType == MachineType_PC ? "                    MachType = PC"
                                          : "                    MachType = MAC");
    if (mVer.creationDay > 0)
        W_Bug(("                    Date = " + dateText(mVer.creationDay)).c_str());
    else
        W_Bug("                    NO Date!");
    W_Bug("RWBf_Dump_Version - Lib Versions:");
    for (int i = 0; i < 7; ++i) W_BUG("                    Lib Version #", 2, i + 1, mVer.libVersions[i]);
}

Int cRWBf::RWBf_Appnd_Blk(const char* data, Long offset, Long n) {
    if (n < 1) {
        mLastErr = 0;
        return 0;
    }
    if (!data) {
        mLastErr = RWBf_Err_Param;
        return mLastErr;
    }
    mRewindOnLoad = true;
    const char* src = data + offset;
    Long left = n;
    Int err = 0;
    for (;;) {
        // Each pass fills the room left and flushes once the buffer is full, even when nothing
        // remains to write. With capacity 8 and position 6, 5 bytes go as 2, a flush, then 3 more;
        // 2 bytes fill the buffer exactly and flush it as well.
        const Long k = std::min(std::max<Long>(mCapacity - mPos, 0), left);
        if (k > 0) {
            std::memcpy(mData + mPos, src, size_t(k));
            src += k;
            left -= k;
            mPos += k;
            // Writing over earlier bytes after RWBf_Set_Position must not shorten the data.
            mLength = std::max(mLength, mPos);
        }
        if (mPos >= mCapacity) {
            err = RWBf_Flush_Blk();
            if (err != 0) break;
            // A flush that made no room (no buffer, or it cannot grow) would loop for ever.
            if (left > 0 && mPos >= mCapacity) {
                err = RWBf_Err_NoRoom;
                break;
            }
        }
        if (left == 0) break;
    }
    mLastErr = err;
    return err;
}

Int cRWBf::RWBf_Appnd_Sz_Blk(const char* data, Long offset, Long n) {
    // The length is written even when it is below 1, so RWBf_Get_Sz_Hdl and RWBf_Get_String still
    // find their length word; they take such a length as no data.
    Int err = RWBf_Apnd_Long(n);
    if (err == 0 && n >= 1) err = RWBf_Appnd_Blk(data, offset, n);
    return err;
}

Int cRWBf::RWBf_Get_Blk(char* dst, Long offset, Long n) {
    if (n < 1) {
        mLastErr = 0;
        return 0;
    }
    if (!dst) {
        mLastErr = RWBf_Err_Param;
        return mLastErr;
    }
    // Most reads are a few bytes that the loaded block holds: the short way, the same result.
    if (mPos < mLength && n <= mLength - mPos) {
        mRewindOnLoad = false;
        std::memcpy(dst + offset, mData + mPos, size_t(n));
        mPos += n;
        mLastErr = 0;
        return 0;
    }
    Int err = 0;
    if (mPos >= mLength) {
        err = RWBf_Load_Blk();
        if (err != 0) {
            mLastErr = err;
            return err;
        }
    }
    // Once reading has begun, a rewind left over from the last write must not fire, or the data
    // would be delivered a second time at its end.
    mRewindOnLoad = false;
    // Streams that hold all their data refuse a read past the end before copying anything.
    if (RWBf_Holds_All_Data() && mLength - mPos < n) {
        mLastErr = RWBf_Err_EOF;
        return mLastErr;
    }
    Long got = 0;
    // A stream that holds all its data makes one pass, since the check above ensured n bytes. For
    // other streams, a failure part way leaves the bytes copied so far in dst.
    while (got < n) {
        // A long read goes past the block buffer: copying it through the buffer block by
        // block was a good part of opening a large document.
        if (mPos >= mLength && n - got >= kDirectReadBytes) {
            // RWBf_Read_Past_Blk reports trouble through mLastErr, so an old error would end the
            // read wrongly. A short count without an error goes on to RWBf_Load_Blk, which decides
            // whether more data exists.
            mLastErr = 0;
            const Long k = RWBf_Read_Past_Blk(dst + offset + got, n - got);
            got += k > 0 ? k : 0;
            if ((err = mLastErr) != 0) break;
            if (got >= n) break;
        }
        if (mPos >= mLength) {
            err = RWBf_Load_Blk();
            if (err != 0) break;
            // A load that succeeds but brings no bytes would make every later copy 0 bytes long
            // and the loop endless.
            if (mPos >= mLength) {
                err = RWBf_Err_EOF;
                break;
            }
        }
        const Long k = std::min(mLength - mPos, n - got);
        std::memcpy(dst + offset + got, mData + mPos, size_t(k));
        mPos += k;
        got += k;
    }
    mLastErr = err;
    return err;
}

char* cRWBf::RWBf_Get_Hdl(Long n) {
    if (n < 1) {
        mLastErr = 0;
        return nullptr;
    }
    // Checking before allocating keeps a damaged count from asking for a huge block. Where
    // RWBf_Bytes_Left answers MaxL, the read itself has to find the end.
    if (n > RWBf_Bytes_Left()) {
        mLastErr = RWBf_Err_BadCount;
        return nullptr;
    }
    char* b = NEW_HDL(n);
    if (!b) {
        mLastErr = -1;
        return nullptr;
    }
    if (RWBf_Get_Blk(b, 0, n) != 0) {
        DISP_HDL(b);
        return nullptr;
    }
    return b;
}

char* cRWBf::RWBf_Get_Sz_Hdl(Long* n) {
    Long len = 0;
    if (RWBf_Get_Long(len) != 0) {
        if (n) *n = 0;
        return nullptr;
    }
    // The caller gets the stored length even if it is negative or the call then fails, so it must
    // go by the returned pointer and use RWBf_Last_Err to tell an empty block from a failure.
    if (n) *n = len;
    if (len < 1) {
        mLastErr = 0;
        return nullptr;
    }
    if (len > RWBf_Bytes_Left()) {
        mLastErr = RWBf_Err_BadCount;
        return nullptr;
    }
    char* b = NEW_HDL(len);
    if (!b) {
        mLastErr = -1;
        return nullptr;
    }
    if (RWBf_Get_Blk(b, 0, len) != 0) {
        DISP_HDL(b);
        return nullptr;
    }
    return b;
}

Int cRWBf::RWBf_Get_String(char* dst, Long dstSize) {
    Long len = 0;
    Int err = RWBf_Get_Long(len);
    if (err != 0) return err;
    // An empty string succeeds with dst untouched. For longer ones no terminating zero is added,
    // so dst holds just the stored bytes.
    if (len < 1) return 0;
    if (!dst || len > dstSize) {
        mLastErr = RWBf_Err_BadCount;
        return mLastErr;
    }
    return RWBf_Get_Blk(dst, 0, len);
}

Int cRWBf::SkipBytesBeyond(ULong n) {
    if (n == 0) {
        mLastErr = 0;
        return 0;
    }
    if (n > ULong(RWBf_Bytes_Left())) {
        mLastErr = RWBf_Err_EOF;
        return mLastErr;
    }
    // Going through RWBf_Get_Blk lets a skip cross block boundaries: 600 bytes pass as 256, 256
    // and 88.
    char scratch[256];
    while (n > 0) {
        const Long k = Long(std::min<ULong>(n, sizeof scratch));
        if (RWBf_Get_Blk(scratch, 0, k) != 0) return mLastErr;
        n -= ULong(k);
    }
    return 0;
}

void cRWBf::RWBf_Set_DataHdl(char* data, Long n) {
    RWBf_Free_Data();
    mData = data;
    // The whole block counts as readable data, and a null block gives an empty stream whatever n
    // says.
    n = data ? std::max<Long>(n, 0) : 0;
    mCapacity = n;
    mLength = n;
    mPos = 0;
    mRewindOnLoad = false;
    mLastErr = 0;
}

// Values are copied as native bytes, and the widths given here are the stored format. The reads
// take the same widths, so changing one side alone would shift everything after it.
Int cRWBf::RWBf_Apnd_Bool(Bool v) { return RWBf_Appnd_Blk(reinterpret_cast<const char*>(&v), 0, 1); }
// A null pointer still writes one byte, 0, so the record keeps its layout.
Int cRWBf::RWBf_Apnd_Bool(const Bool* v) { return RWBf_Apnd_Bool(v ? *v : Bool(0)); }

Int cRWBf::RWBf_Apnd_Char(Char v) { return RWBf_Appnd_Blk(reinterpret_cast<const char*>(&v), 0, 1); }
Int cRWBf::RWBf_Apnd_Int(Int v) { return RWBf_Appnd_Blk(reinterpret_cast<const char*>(&v), 0, 2); }
Int cRWBf::RWBf_Apnd_UInt(UInt v) { return RWBf_Appnd_Blk(reinterpret_cast<const char*>(&v), 0, 2); }
Int cRWBf::RWBf_Apnd_Long(Long v) { return RWBf_Appnd_Blk(reinterpret_cast<const char*>(&v), 0, 4); }
Int cRWBf::RWBf_Apnd_ULong(ULong v) { return RWBf_Appnd_Blk(reinterpret_cast<const char*>(&v), 0, 4); }
Int cRWBf::RWBf_Apnd_Double(Double v) { return RWBf_Appnd_Blk(reinterpret_cast<const char*>(&v), 0, 8); }

// A pointer does not fit in 4 bytes, and its low half may be 0: only its presence is stored.
Int cRWBf::RWBf_Apnd_DataRef(const void* p) { return RWBf_Apnd_Long(p ? 1 : 0); }

// Point, 4 bytes: Int v, Int h (PC writers: h, v).
Int cRWBf::RWBf_Apnd_Point(const Point& p) {
    Int err = RWBf_Apnd_Int(p.v);
    if (err == 0) err = RWBf_Apnd_Int(p.h);
    return err;
}
Int cRWBf::RWBf_Get_Point(Point& p) {
    char raw[4];
    Int err = RWBf_Get_Blk(raw, 0, 4);
    if (err != 0) return err;
    // The halves are loaded as they lie and then put right: a PC point with h 5 and v 9 first
    // gives v 5 and h 9, and Swap_Point exchanges them. Assigning p last leaves it unchanged when
    // the read fails.
    Point x;
    std::memcpy(&x.v, raw, 2);
    std::memcpy(&x.h, raw + 2, 2);
    Swap_Point(&x);
    p = x;
    return 0;
}

// Rect, 8 bytes: Int top, left, bottom, right (PC writers: left, top, right, bottom).
Int cRWBf::RWBf_Apnd_Rect(const Rect& r) {
    Int err = RWBf_Apnd_Int(r.top);
    if (err == 0) err = RWBf_Apnd_Int(r.left);
    if (err == 0) err = RWBf_Apnd_Int(r.bottom);
    if (err == 0) err = RWBf_Apnd_Int(r.right);
    return err;
}
Int cRWBf::RWBf_Get_Rect(Rect& r) {
    char raw[8];
    Int err = RWBf_Get_Blk(raw, 0, 8);
    if (err != 0) return err;
    Rect x;
    std::memcpy(&x.top, raw, 2);
    std::memcpy(&x.left, raw + 2, 2);
    std::memcpy(&x.bottom, raw + 4, 2);
    std::memcpy(&x.right, raw + 6, 2);
    Swap_Rect(&x);
    r = x;
    return 0;
}

// Moment, 6 bytes: Long day number, Int minute of the day.
Int cRWBf::RWBf_Apnd_Moment(const rMoment& m) {
    Int err = RWBf_Apnd_Long(m.day);
    if (err == 0) err = RWBf_Apnd_Int(m.minute);
    return err;
}
Int cRWBf::RWBf_Get_Moment(rMoment& m) {
    char raw[6];
    Int err = RWBf_Get_Blk(raw, 0, 6);
    if (err != 0) return err;
    rMoment x;
    std::memcpy(&x.day, raw, 4);
    std::memcpy(&x.minute, raw + 4, 2);
    Swap_Moment(&x);
    m = x;
    return 0;
}

Int cRWBf::RWBf_Apnd_EnumType(Int v) { return RWBf_Apnd_Int(v); }
Int cRWBf::RWBf_Get_EnumType() {
    Int v = 0;
    // NilI could also be a stored value; RWBf_Last_Err tells the two cases apart.
    return RWBf_Get_Int(v) == 0 ? v : NilI;
}

cObj* cRWBf::RWBf_Read_Obj(tRWBfAcceptObj accept) {
    // A record starts with 6 bytes: 4 that are passed over and a 2-byte tag that picks the class.
    // Once made, the object is released on failure, so the caller owns it only when it is
    // returned.
    if (SkipBytes(4) != 0) return nullptr;
    Int tag = 0;
    if (RWBf_Get_Int(tag) != 0) return nullptr;
    cObj* obj = UApp_Obj_From_ObjType(this, tag);
    if (!obj) return nullptr;
    if (accept && !accept(obj)) {
        obj->release();
        mLastErr = RWBf_Err_BadClass;
        return nullptr;
    }
    return RWBf_Read_Nested(obj);
}

cObj* cRWBf::RWBf_Get_Obj(cObj* obj) {
    if (!obj) return nullptr;
    // Passes the same 6-byte header, without comparing its tag with obj.
    if (SkipBytes(6) != 0) {
        obj->release();
        return nullptr;
    }
    return RWBf_Read_Nested(obj);
}

cObj* cRWBf::RWBf_Get_Obj_Of_Own_Type(cObj* obj) {
    if (!obj) return nullptr;
    Int tag = 0;
    if (SkipBytes(4) != 0 || RWBf_Get_Int(tag) != 0) {
        obj->release();
        return nullptr;
    }
    if (tag != obj->ObjectType()) {
        obj->release();
        mLastErr = RWBf_Err_BadClass;
        return nullptr;
    }
    return RWBf_Read_Nested(obj);
}

// Objects that hold objects read them from inside their own reader; a damaged file could
// nest records until the stack runs out.
cObj* cRWBf::RWBf_Read_Nested(cObj* obj) {
    // The depth counts readers already running, so 64 may be open at once and a 65th is refused.
    // Level lowers the count on success and failure alike; a missed decrement would use up the
    // limit for later records.
    if (mObjDepth >= RWBf_Max_Obj_Depth) {
        obj->release();
        mLastErr = RWBf_Err_TooDeep;
        return nullptr;
    }
    struct Level {
        Int& depth;
        explicit Level(Int& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(mObjDepth);
    if (obj->Obj_GetFrom_RWBf(this) != 0) {
        obj->release();
        return nullptr;
    }
    return obj;
}

void cRWBf::Swap_Int(Int* v) {
    if (v && HasToSwapBytes()) reverseValue(v);
}
void cRWBf::Swap_UInt16(UInt* v) {
    if (v && HasToSwapBytes()) reverseValue(v);
}
void cRWBf::Swap_Long(Long* v) {
    if (v && HasToSwapBytes()) reverseValue(v);
}
void cRWBf::Swap_Long(ULong* v) {
    if (v && HasToSwapBytes()) reverseValue(v);
}
void cRWBf::Swap_Double(Double* v) {
    if (v && HasToSwapBytes()) reverseValue(v);
}

void cRWBf::Swap_Point(Point* p) {
    if (!p) return;
    if (HasToSwapBytes()) {
        reverseValue(&p->v);
        reverseValue(&p->h);
    }
    if (HasToSwapPlatforms()) std::swap(p->v, p->h);
}

void cRWBf::Swap_Rect(Rect* r) {
    if (!r) return;
    if (HasToSwapBytes()) {
        reverseValue(&r->top);
        reverseValue(&r->left);
        reverseValue(&r->bottom);
        reverseValue(&r->right);
    }
    // PC writers store left, top, right, bottom, so stored values 1, 2, 3, 4 load as top 1, left
    // 2, bottom 3, right 4 and become top 2, left 1, bottom 4, right 3.
    if (HasToSwapPlatforms()) {
        std::swap(r->top, r->left);
        std::swap(r->bottom, r->right);
    }
}

void cRWBf::Swap_Moment(rMoment* m) {
    if (!m) return;
    Swap_Long(&m->day);
    Swap_Int(&m->minute);
}

namespace {

// Position of the ']' that closes the group starting at f, or of the terminating zero.
const char* matchingBracket(const char* f) {
    int depth = 0;
    for (; *f; ++f) {
        if (*f == '[')
            ++depth;
        else if (*f == ']') {
            // The search starts behind the opening bracket, so depth 0 marks its own partner; in
            // i[2c]l] the first closing bracket belongs to the inner group and the last one is
            // returned.
            if (depth == 0) return f;
            --depth;
        }
    }
    return f;
}

// The run of digits at f as a 16-bit count; f is left on the last digit (or the letter).
Int readCount(const char*& f) {
    Long n = 0;
    while (f[1] >= '0' && f[1] <= '9') {
        ++f;
        n = n * 10 + (*f - '0');
        // The cap keeps a long run of digits from overflowing n. A letter without digits gives 0.
        if (n > MaxUI) n = MaxUI + 1;
    }
    return Int(UInt(n));
}

}  // namespace

// Walks one level of a format: from f up to the first character equal to end (or the string's end).
static char* swapLevel(cRWBf* s, char* data, const char*& f, char end, const char* whole,
                       tSwapTypeCallback cb, bool useCallback) {
    // Inside a repeated group this is the start of the current element, because each repetition
    // enters swapLevel anew; the ordinal starts again with it.
    char* const levelStart = data;
    Int ordinal = 0;
    const bool bytes = s->HasToSwapBytes();
    for (; *f && *f != end; ++f) {
        switch (*f) {
        case 'c':
            data += 1;
            break;
        case 'i':
        case 'u':
            if (bytes) reverse2(data);
            data += 2;
            break;
        case 'l':
        case 'C':
            if (bytes) reverse4(data);
            data += 4;
            break;
        case 'd':
            if (bytes) reverse8(data);
            data += 8;
            break;
        case 'p':
        case 'P': {
            // Points and rectangles are handed on without testing bytes, since mode 3 changes them
            // although it reverses nothing. Copying in and out allows for fields that are not
            // aligned in the record.
            Point p;
            std::memcpy(&p, data, 4);
            s->Swap_Point(&p);
            std::memcpy(data, &p, 4);
            data += 4;
            break;
        }
        case 'r': {
            Rect r;
            std::memcpy(&r, data, 8);
            s->Swap_Rect(&r);
            std::memcpy(data, &r, 8);
            data += 8;
            break;
        }
        case 'A':
            // Three 2-byte values are reversed, but 8 bytes are passed: the last two stay as
            // stored.
            if (bytes) {
                reverse2(data);
                reverse2(data + 2);
                reverse2(data + 4);
            }
            data += 8;
            break;
        case 'T': {
            // This nested format covers 2 + 2 + 1 + 1 + 2 + 2 + 4 + 2 + 8 = 24 bytes. It has its
            // own cursor, so f stays on the letter in the outer format.
            const char* tf = "iicciiCiA";
            data = swapLevel(s, data, tf, 0, tf, nullptr, false);
            break;
        }
        case 's':
            data += UInt(readCount(f));
            break;
        case '!': {
            const Int n = readCount(f);
            ++ordinal;
            // The callback runs when the fields before it at this level are converted and the n
            // bytes it stands for are still as stored.
            if (useCallback && cb) cb(s, levelStart, whole, f, ordinal);
            data += UInt(n);
            break;
        }
        case '[': {
            const Int n = readCount(f);
            const char* groupStart = f + 1;
            const char* close = matchingBracket(groupStart);
            for (Int k = 0; k < n; ++k) {
                // Each repetition parses the group from its first letter again. In llccl[7i] the
                // group runs seven times over 2 bytes, 14 in all.
                const char* g = groupStart;
                data = swapLevel(s, data, g, ']', whole, cb, useCallback);
            }
            // Without a closing bracket, f goes one before the terminating zero, so that the
            // loop's increment lands on the zero and not past it.
            f = *close ? close : close - 1;
            break;
        }
        default:
            break;
        }
        if (!*f) break;
    }
    return data;
}

char* cRWBf::Swap_Type(char* data, const char* fmt, char end, tSwapTypeCallback callback) {
    // The length of data is not known here, so the block must hold all the bytes that the format
    // describes.
    if (!data || !fmt) return data;
    const char* f = fmt;
    return swapLevel(this, data, f, end, fmt, callback, true);
}

bool cRWBf::Swap_Type_Changes_Nothing(const char* fmt, bool callback) const {
    if (HasToSwapBytes() || HasToSwapPlatforms()) return false;
    // A '!' counts even in a group repeated 0 times, so false can be overcautious, while true
    // means there is nothing to do.
    return !callback || !fmt || !std::strchr(fmt, '!');
}

// Polygon, writer's byte order:
//   0  Int   Mac form: byte size 10 + 4 x count; PC form: point count
//   2  Rect  bounding rectangle
//  10        points: Mac form 4 bytes each (Int v, Int h); PC form 8 bytes each (Long h, Long v)
char* cRWBf::Swap_Poly(char* poly) {
    if (!poly) return nullptr;
    const Long avail = HDL_SIZE(poly);
    if (avail < 10) return nullptr;
    // The header of poly is converted in place, also when a later check returns null, so the same
    // block must not be passed in twice.
    if (HasToSwapBytes()) reverse2(poly);
    UInt word;
    std::memcpy(&word, poly, 2);
    Rect bounds;
    std::memcpy(&bounds, poly + 2, 8);
    Swap_Rect(&bounds);
    std::memcpy(poly + 2, &bounds, 8);

    const bool pc = HasToSwapPlatforms();
    Long count, size;
    if (pc) {
        count = word;
        size = 4 * count + 10;
        // The count comes from the data and is checked before any point is read. Three PC points
        // need 10 + 24 = 34 bytes here and shrink to 10 + 12 = 22 in the result.
        if (10 + 8 * count > avail) return nullptr;
    } else {
        size = word;
        if (size < 10 || size > avail) return nullptr;
        count = (size - 10) / 4;
    }
    // The size must fit the record's first word.
    if (size > MaxUI) return nullptr;
    char* out = NEW_HDL(size);
    if (!out) return nullptr;
    const UInt size16 = UInt(size);
    std::memcpy(out, &size16, 2);
    std::memcpy(out + 2, poly + 2, 8);
    if (pc) {
        // The low half of a 32-bit number lies at its end when the writer was big-endian.
        const int low = HasToSwapBytes() ? 2 : 0;
        for (Long i = 0; i < count; ++i) {
            // Takes the 16 low bits of h and then of v, still in the writer's order; the loop
            // below has Swap_Point put v first and reverse bytes where the mode asks for it.
            std::memcpy(out + 10 + 4 * i, poly + 10 + 8 * i + low, 2);
            std::memcpy(out + 12 + 4 * i, poly + 14 + 8 * i + low, 2);
        }
        std::memcpy(poly, &size16, 2);
    } else if (count > 0) {
        std::memcpy(out + 10, poly + 10, size_t(4 * count));
    }
    for (Long i = 0; i < count; ++i) {
        Point p;
        std::memcpy(&p, out + 10 + 4 * i, 4);
        Swap_Point(&p);
        std::memcpy(out + 10 + 4 * i, &p, 4);
    }
    return out;
}
