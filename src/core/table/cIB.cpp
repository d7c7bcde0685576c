#include "core/table/cIB.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/table/cVLT.h"
#include "core/table/detail/SwapSpan.h"
#include "core/text/cStr.h"

// Each block has its own place in an arena that only grows at its end: a block that no longer
// fits where it is moves to the end and leaves its old bytes dead. When more than half of the
// arena is dead the live blocks are copied together again, in block order. No write moves the
// bytes of later blocks. A block's stored offset is the lengths before it added up, counted when
// asked: only small stores (a formula's parts) ask for it, and a tree kept for it cost every
// block of every field four bytes and every write an update.
//
// The slots grow by a quarter, not by doubling: every block of every field has one, and doubling
// left up to half of them as room that nothing used. The arena still doubles: a block rewritten
// longer moves to its end, and rewrites of many blocks would copy it at every smaller step. A
// store read from a file has both exactly as large as its blocks.
namespace {
// The arena of every store that holds no bytes: never written, never freed.
alignas(16) char gNoBytes[16];
}  // namespace

cIB::Blocks::Blocks() : arena(gNoBytes) {}

cIB::Blocks::~Blocks() {
    if (Owns_Arena()) DISP_HDL(arena);
}

void cIB::Blocks::Swap(Blocks& other) noexcept {
    slots.swap(other.slots);
    std::swap(arena, other.arena);
    std::swap(cap, other.cap);
    std::swap(used, other.used);
    std::swap(live, other.live);
    std::swap(stride, other.stride);
    std::swap(strided, other.strided);
    ends.swap(other.ends);
    std::swap(shared, other.shared);
}

void cIB::Blocks::Unshare() {
    if (!shared) return;
    const int64_t bytes = int64_t(strided) * stride;
    char* b = bytes > 0 ? NEW_HDL(Long(bytes)) : gNoBytes;
    // Without the room the blocks cannot be told apart again: as a failed handle does.
    if (!b) throw ULong(FOUR_CC("Mem0"));
    for (Long k = 0; k < strided; ++k) std::memcpy(b + int64_t(k) * stride, arena, size_t(stride));
    if (Owns_Arena()) DISP_HDL(arena);
    arena = b;
    cap = used = live = Long(bytes);
    shared = false;
}

void cIB::Blocks::Lay_Slots() {
    Unshare();
    const Long n = Count();
    std::vector<Span> laid(static_cast<size_t>(n));
    for (Long k = 1; k <= n; ++k)
        if (const Span s = At(k); s.len > 0) laid[size_t(k - 1)] = s;
    slots.swap(laid);
    stride = strided = 0;
    std::vector<Long>().swap(ends);
}

bool cIB::Blocks::Owns_Arena() const { return arena != gNoBytes; }

bool cIB::Blocks::Holds(const char* p) const {
    const auto b = reinterpret_cast<uintptr_t>(arena), q = reinterpret_cast<uintptr_t>(p);
    return q >= b && q - b < uint64_t(cap);
}

// The lengths of blocks 1 .. i together.
Long cIB::Blocks::Prefix(Long i) const {
    if (stride) return i * stride;
    if (!ends.empty()) return ends[size_t(i)];
    int64_t s = 0;
    for (Long k = 0; k < i; ++k) s += slots[size_t(k)].len;
    return Long(s);
}

// Appends empty blocks up to n.
void cIB::Blocks::Grow_Empty(Long n, Long room) {
    if (n <= Count()) return;
    Unstride();
    if (size_t(n) > slots.capacity())
        slots.reserve(room >= n ? size_t(room)
                                : std::max({size_t(n), slots.capacity() + slots.capacity() / 4, size_t(4)}));
    // Mostly one more: a new record's value at the end of its field's store.
    if (size_t(n) == slots.size() + 1)
        slots.push_back(Span{});
    else
        slots.resize(size_t(n));
}

bool cIB::Blocks::Reserve(int64_t need) {
    if (need <= cap) return true;
    if (need > int64_t(MaxL)) return false;
    const int64_t want = std::min<int64_t>(std::max<int64_t>({need, int64_t(cap) * 2, 64}), MaxL);
    char* b = Owns_Arena() ? REALLOC_HDL(arena, Long(want)) : NEW_HDL(Long(want));
    if (!b) return false;
    arena = b;
    cap = Long(want);
    return true;
}

// Copies the live blocks together in block order once the dead bytes outweigh them (and the
// walk over the slots), so the copying costs no more than the writes that left them dead.
void cIB::Blocks::Compact_If_Sparse() {
    const int64_t dead = int64_t(used) - live;
    if (dead > live && dead >= 4096 + 8 * int64_t(Count())) Compact();
}

void cIB::Blocks::Compact() {
    Unstride();
    const Long newCap = Long(std::min<int64_t>(int64_t(live) + live / 2, MaxL));
    char* b = newCap > 0 ? NEW_HDL(newCap) : gNoBytes;
    if (!b) return;
    Long at = 0;
    for (Span& s : slots) {
        if (s.len == 0) continue;
        std::memcpy(b + at, arena + s.off, size_t(s.len));
        s.off = at;
        at += s.len;
    }
    if (Owns_Arena()) DISP_HDL(arena);
    arena = b;
    cap = newCap;
    used = at;
}

void cIB::Blocks::Clear(Span& s) {
    if (s.len == 0) return;
    if (s.off + s.len == used) used = s.off;
    live -= s.len;
    s = Span{};
}

void cIB::Blocks::Reset() {
    Blocks none;
    Swap(none);
}

namespace {

// Each store's stamps start at a count of stores of their own, in the high half: a store made
// where another was freed never takes up its stamps.
uint64_t FirstStamp() {
    static std::atomic<uint64_t> stores{0};
    return (stores.fetch_add(1, std::memory_order_relaxed) + 1) << 32;
}

}  // namespace

cIB::cIB() : mStamp(FirstStamp()) {}

cIB::~cIB() = default;

Int cIB::ObjectType() const { return kObjectType; }

Long cIB::IB_Num_Blks() const { return mBlks.Count(); }

Long cIB::IB_Data_Len() const { return mBlks.live; }

int64_t cIB::IB_Held_Bytes() const {
    return int64_t(mBlks.cap) + int64_t(mBlks.slots.capacity() * sizeof(Span)) +
           int64_t(mBlks.ends.capacity() * sizeof(Long));
}

// Block store, after the object header, writer's byte order:
//   0  Long  block count n
//   4  Long  index length ((n + 1) x 4), then n + 1 Long end offsets, the first 0
//   .  Long  data length (index[n]), then the blocks end to end, unconverted
// Format numbers below 139 had 2 bytes before the count and 8 after it.
Int cIB::Obj_ApndTo_RWBf(cRWBf* stream) {
    const Blocks& b = mBlks;
    const Long n = b.Count();
    std::vector<Long> ends(size_t(n) + 1, 0);
    for (Long i = 1; i <= n; ++i) ends[size_t(i)] = ends[size_t(i - 1)] + b.At(i).len;
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Long(n);
    if (err == 0)
        err = stream->RWBf_Appnd_Sz_Blk(reinterpret_cast<const char*>(ends.data()), 0,
                                        (n + 1) * Long(sizeof(Long)));
    if (err == 0) err = stream->RWBf_Apnd_Long(b.live);
    if (b.shared) {
        // The one copy, repeated, goes out a few thousand bytes at a time.
        const Long per = std::max<Long>(1, std::min<Long>(n, 8192 / b.stride));
        std::vector<char> run(size_t(per) * size_t(b.stride));
        for (Long k = 0; k < per; ++k)
            std::memcpy(run.data() + size_t(k) * size_t(b.stride), b.arena, size_t(b.stride));
        for (Long done = 0; err == 0 && done < n; done += per)
            err = stream->RWBf_Appnd_Blk(run.data(), 0, std::min(per, n - done) * b.stride);
        return err;
    }
    // Blocks that lie one after the other in the arena (all of them after a compaction or a
    // fill in block order) go out in one piece.
    Long runOff = 0, runLen = 0;
    for (Long i = 0; err == 0 && i <= n; ++i) {
        const Span s = i < n ? b.At(i + 1) : Span{};
        if (i < n && s.len == 0) continue;
        if (i < n && runLen > 0 && s.off == runOff + runLen) {
            runLen += s.len;
            continue;
        }
        if (runLen > 0) err = stream->RWBf_Appnd_Blk(b.arena, runOff, runLen);
        runOff = s.off;
        runLen = s.len;
    }
    return err;
}

namespace {

template <bool kSwapped>
Long IndexEntry(const char* idx, Long i) {
    ULong v;
    std::memcpy(&v, idx + size_t(i) * sizeof(Long), sizeof v);
    if constexpr (kSwapped) v = __builtin_bswap32(v);
    return Long(v);
}

// The stored index walked as the values laid from it, so that they are written once rather than
// cleared first and written again: as cIB::Span, block i's slot (from 0) worked out from its two
// end offsets (a block with bytes gets {from, to - from}, an empty one {0, 0}); as Long, the end
// offsets themselves, for laying a packed store's ends in one pass.
template <bool kSwapped, class Value>
class IndexWalk {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = const Value*;
    using reference = Value;

    IndexWalk(const char* idx, Long i) : mIdx(idx), mI(i) {}
    Value operator*() const {
        if constexpr (std::is_same_v<Value, Long>) {
            return IndexEntry<kSwapped>(mIdx, mI);
        } else {
            const Long from = IndexEntry<kSwapped>(mIdx, mI), to = IndexEntry<kSwapped>(mIdx, mI + 1);
            const Long some = -Long(to > from);
            return cIB::Span{from & some, Long(ULong(to) - ULong(from)) & some};
        }
    }
    IndexWalk& operator++() {
        ++mI;
        return *this;
    }
    IndexWalk operator++(int) {
        IndexWalk was = *this;
        ++mI;
        return was;
    }
    IndexWalk& operator--() {
        --mI;
        return *this;
    }
    IndexWalk& operator+=(difference_type k) {
        mI += Long(k);
        return *this;
    }
    difference_type operator-(const IndexWalk& other) const { return difference_type(mI - other.mI); }
    bool operator==(const IndexWalk& other) const { return mI == other.mI; }
    bool operator!=(const IndexWalk& other) const { return mI != other.mI; }

private:
    const char* mIdx;
    Long mI;
};

}  // namespace

// Lays the slots of the n blocks from a stored index of n + 1 end offsets; false, with no slots
// laid, unless it starts at 0 and never goes down. last is the final offset. Every field's
// store passes here as a document is read, many with a block a record: the byte order is fixed
// for the loops, and neither test nor slot carries a value from one block to the next, so that
// the compiler may take several at once.
template <bool kSwapped>
bool cIB::LaySlots(const char* idx, Long n, std::vector<Span>& slots, Long& last) {
    int32_t down = IndexEntry<kSwapped>(idx, 0) != 0;
    for (Long i = 0; i < n; ++i)
        down |= int32_t(IndexEntry<kSwapped>(idx, i + 1) < IndexEntry<kSwapped>(idx, i));
    if (down != 0) return false;
    slots.assign(IndexWalk<kSwapped, Span>(idx, 0), IndexWalk<kSwapped, Span>(idx, n));
    last = IndexEntry<kSwapped>(idx, n);
    return true;
}

// As LaySlots followed by IB_Pack_Uniform, for n above 0 and a last offset above 0, where a read
// store's blocks lie end to end from 0: blocks all of the first one's length are strided, else
// the ends are the stored index itself. False, with nothing laid, where LaySlots refuses.
template <bool kSwapped>
bool cIB::LayPacked(const char* idx, Long n, Blocks& b, Long& last) {
    const Long len = IndexEntry<kSwapped>(idx, 1);
    int32_t down = IndexEntry<kSwapped>(idx, 0) != 0;
    int32_t other = 0;
    Long i = 0;
#if defined(__SSE2__)
    if constexpr (!kSwapped) {
        // Four ends at a time: a link field's index has one a bar.
        __m128i fell = _mm_setzero_si128(), same = _mm_set1_epi32(-1);
        const __m128i lens = _mm_set1_epi32(len);
        for (; i + 4 <= n; i += 4) {
            const __m128i from =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(idx + size_t(i) * sizeof(Long)));
            const __m128i to =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(idx + size_t(i + 1) * sizeof(Long)));
            fell = _mm_or_si128(fell, _mm_cmpgt_epi32(from, to));
            same = _mm_and_si128(same, _mm_cmpeq_epi32(_mm_sub_epi32(to, from), lens));
        }
        down |= int32_t(_mm_movemask_epi8(fell) != 0);
        other |= int32_t(_mm_movemask_epi8(same) != 0xFFFF);
    }
#endif
    for (; i < n; ++i) {
        down |= int32_t(IndexEntry<kSwapped>(idx, i + 1) < IndexEntry<kSwapped>(idx, i));
        other |= int32_t(IndexEntry<kSwapped>(idx, i + 1) - IndexEntry<kSwapped>(idx, i) != len);
    }
    if (down != 0) return false;
    last = IndexEntry<kSwapped>(idx, n);
    if (other == 0 && len > 0) {
        b.stride = len;
        b.strided = n;
    } else {
        b.ends.assign(IndexWalk<kSwapped, Long>(idx, 0), IndexWalk<kSwapped, Long>(idx, n + 1));
    }
    return true;
}

Int cIB::Obj_GetFrom_RWBf(cRWBf* stream) {
    IB_Changed();
    const bool pack = mPackWhenRead;
    mPackWhenRead = false;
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
    // Most stores of a document hold no block (the fields nobody filled): read without laying
    // out slots.
    if (n == 0 && idxLen == Long(sizeof(Long))) return IB_Get_Empty_From_RWBf(stream);
    // The index is read where the stream holds it when it can be, else copied out first; either
    // way the slots are laid from it directly, and the store keeps no copy of it.
    // (A copy is not cleared first: it is read over whole.)
    std::unique_ptr<char[]> copied;
    const char* idx = stream->RWBf_Take_Loaded(idxLen);
    if (!idx) {
        copied.reset(new char[size_t(idxLen)]);
        if ((err = stream->RWBf_Get_Blk(copied.get(), 0, idxLen))) return err;
        idx = copied.get();
    }
    // The index checked and the slots laid from it; the store keeps its blocks until the whole
    // store is read.
    Blocks b;
    Long last = 0;
    const bool swapped = stream->HasToSwapBytes();
    bool ascending;
    if (pack && n > 0 && IndexEntry<false>(idx, n) != 0) {
        ascending = swapped ? LayPacked<true>(idx, n, b, last) : LayPacked<false>(idx, n, b, last);
    } else {
        ascending = swapped ? LaySlots<true>(idx, n, b.slots, last) : LaySlots<false>(idx, n, b.slots, last);
    }
    err = ascending ? stream->RWBf_Get_Long(dataLen) : refuse();
    if (err == 0 && (dataLen < last || (dataLen > 0 && dataLen > stream->RWBf_Bytes_Left()))) err = refuse();
    if (err == 0 && dataLen > 0) {
        char* data = stream->RWBf_Get_Hdl(dataLen);
        if (!data) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : refuse();
        // The data block becomes the arena as it stands: the blocks are already end to end.
        b.arena = data;
        b.cap = dataLen;
    }
    if (err) return err;
    b.used = b.live = last;
    mBlks.Swap(b);
    return 0;
}

// The rest of a store without blocks: the index's one offset, 0, then the data (normally none).
Int cIB::IB_Get_Empty_From_RWBf(cRWBf* stream) {
    auto refuse = [stream]() {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    };
    Long first = 0, dataLen = 0;
    Int err = stream->RWBf_Get_Long(first);
    if (err) return err;
    if (first != 0) return refuse();
    if ((err = stream->RWBf_Get_Long(dataLen))) return err;
    if (dataLen < 0 || (dataLen > 0 && dataLen > stream->RWBf_Bytes_Left())) return refuse();
    if (dataLen == 0) {
        const Blocks& b = mBlks;
        if (b.Packed() || b.Count() != 0 || b.cap != 0 || b.used != 0 || b.live != 0 ||
            b.slots.capacity() != 0)
            mBlks.Reset();
        return 0;
    }
    char* data = stream->RWBf_Get_Hdl(dataLen);
    if (!data) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : refuse();
    Blocks b;
    b.arena = data;
    b.cap = dataLen;
    mBlks.Swap(b);
    return 0;
}

void cIB::IB_Set_NumBlks(Long n) {
    IB_Changed();
    Blocks& b = mBlks;
    if (n < 0) n = 0;
    if (b.Packed() && n <= b.Count()) {
        if (b.shared) {
            b.strided = n;
            b.live = n * b.stride;
        } else if (b.stride) {
            b.strided = n;
            b.used = b.live = n * b.stride;
        } else {
            b.ends.resize(size_t(n) + 1);
            b.used = b.live = b.ends.back();
        }
        return;
    }
    b.Unstride();
    while (b.Count() > n) {
        b.Clear(b.slots.back());
        b.slots.pop_back();
    }
    b.Grow_Empty(n, mRoomWhenGrowing);
}

void cIB::IB_Reserve_Blks(Long n) {
    if (mBlks.Packed() || n <= 0 || size_t(n) <= mBlks.slots.capacity()) return;
    // The places move: a view taken before is stale.
    IB_Changed();
    mBlks.slots.reserve(size_t(n));
}

void cIB::IB_Reserve_Blks_When_Growing(Long n) {
    if (mBlks.Packed() || n <= 0 || size_t(n) <= mBlks.slots.capacity()) return;
    mRoomWhenGrowing = n;
}

void cIB::IB_Give_Back_Room() {
    std::vector<Span>& slots = mBlks.slots;
    // Room asked for and never taken counts as taken: the places are left as IB_Reserve_Blks
    // and this would have left them.
    const size_t room = std::max(slots.capacity(), size_t(std::max<Long>(mRoomWhenGrowing, 0)));
    mRoomWhenGrowing = 0;
    if (mBlks.Packed() || room - slots.size() <= slots.size() / 4) return;
    IB_Changed();
    slots.shrink_to_fit();
}

void cIB::IB_Drop_Trailing_Empty() {
    IB_Changed();
    Blocks& b = mBlks;
    Long n = b.Count();
    while (n > 0 && b.At(n).len == 0) --n;
    if (n != b.Count()) IB_Set_NumBlks(n);
}

bool cIB::IB_Get_Blk(Long i, bool isString, Long* offset, char** ptr, Long* len) const {
    const Blocks& b = mBlks;
    Long off = 0, l = 0;
    char* p = nullptr;
    if (i >= 1 && i <= b.Count()) {
        const Span s = b.At(i);
        if (offset) off = b.Prefix(i - 1);
        p = b.arena + s.off;
        l = s.len;
        if (isString && l > 0 && p[l - 1] == 0) --l;
    }
    if (offset) *offset = off;
    if (ptr) *ptr = p;
    if (len) *len = l;
    return l > 0;
}

cIB::View cIB::IB_View() const {
    const Blocks& b = mBlks;
    if (b.stride) return View{nullptr, b.Count(), b.arena, b.stride, nullptr, b.shared};
    if (!b.ends.empty()) return View{nullptr, b.Count(), b.arena, 0, b.ends.data()};
    return View{b.slots.data(), b.Count(), b.arena};
}

bool cIB::IB_Blk_Exists(Long i) const { return i >= 1 && i <= mBlks.Count() && mBlks.At(i).len > 0; }

void cIB::IB_Add_Blk(Long i, bool isString, const char* data, Long offset, Long len) {
    IB_Changed();
    if (len <= 0) {
        IB_Clr_Blk(i);
        return;
    }
    if (data && IB_Add_New_Blk(i, isString, data + offset, len)) return;
    Blocks& b = mBlks;
    if (i < 1) i = b.Count() + 1;
    // Bytes taken from this store's own arena (a value copied between records) would be moved
    // or freed by the growth below before they are read: copy them first.
    std::vector<char> keep;
    if (data && b.Holds(data + offset)) {
        keep.assign(data + offset, data + offset + len);
        data = keep.data();
        offset = 0;
    }
    const int64_t size = int64_t(len) + (isString && (len & 1) ? 1 : 0);
    if (size > int64_t(MaxL)) return;
    if (b.shared && i <= b.Count() + 1 && size == b.stride && data &&
        std::memcmp(b.arena, data + offset, size_t(len)) == 0 && (size == len || b.arena[len] == 0)) {
        // The bytes every block holds: in place nothing changes, at the end one more block.
        if (i > b.Count()) {
            if (int64_t(b.live) + size > int64_t(MaxL)) return;
            ++b.strided;
            b.live += Long(size);
        }
        return;
    }
    if (b.shared) b.Unshare();
    if (b.Packed() && i <= b.Count() + 1) {
        // A block of its own length in its place, or one more at the end (of the one length of a
        // strided store), keeps the store packed.
        const bool append = i > b.Count();
        const Span old = append ? Span{b.used, 0} : b.At(i);
        if (append ? !b.stride || size == b.stride : old.len == size) {
            const Long off = old.off;
            if (append) {
                if (int64_t(b.live) + size > int64_t(MaxL) || !b.Reserve(int64_t(off) + size)) return;
                if (!data) std::memset(b.arena + off, 0, size_t(size));
                if (b.stride)
                    ++b.strided;
                else
                    b.ends.push_back(Long(off + size));
                b.used = b.live = Long(off + size);
            }
            if (data) std::memmove(b.arena + off, data + offset, size_t(len));
            if (size > len) b.arena[off + len] = 0;
            return;
        }
    }
    b.Unstride();
    if (i > b.Count()) {
        IB_Set_NumBlks(i);
        if (b.Count() != i) return;
    }
    const Span old = b.slots[size_t(i - 1)];
    const int64_t delta = size - old.len;
    if (int64_t(b.live) + delta > int64_t(MaxL)) return;
    const bool atEnd = old.off + old.len == b.used;
    Long off = old.off;
    if (size > old.len && atEnd) {
        if (!b.Reserve(int64_t(old.off) + size)) return;
    } else if (size > old.len) {
        // An arena that cannot grow any further may still hold the block once the dead bytes go.
        if (int64_t(b.used) + size > int64_t(MaxL)) b.Compact();
        const Span moved = b.slots[size_t(i - 1)];
        if (!b.Reserve(int64_t(b.used) + size)) return;
        off = b.used;
        if (!data) std::memcpy(b.arena + off, b.arena + moved.off, size_t(std::min(moved.len, len)));
        b.used += Long(size);
    }
    if (atEnd) b.used = Long(off + size);
    if (data)
        std::memmove(b.arena + off, data + offset, size_t(len));
    else if (len > old.len)
        std::memset(b.arena + off + old.len, 0, size_t(len - old.len));
    if (size > len) b.arena[off + len] = 0;
    b.slots[size_t(i - 1)] = Span{off, Long(size)};
    b.live += Long(delta);
    b.Compact_If_Sparse();
}

namespace {
bool gAddsNewBlocksApart = true;
}  // namespace

void cIB::IB_Set_Adds_New_Blocks_Apart(bool on) { gAddsNewBlocksApart = on; }

bool cIB::IB_Add_New_Blk(Long i, bool isString, const char* bytes, Long len) {
    Blocks& b = mBlks;
    if (b.Packed() || b.shared || !gAddsNewBlocksApart) return false;
    if (i < 1) i = b.Count() + 1;
    const int64_t size = int64_t(len) + (isString && (len & 1) ? 1 : 0);
    if (i <= b.Count() || b.Holds(bytes) || size > int64_t(MaxL)) return false;
    IB_Changed();
    // The next block where its place and bytes already have room, as below without the growth.
    if (size_t(i) == b.slots.size() + 1 && b.slots.size() < b.slots.capacity() &&
        int64_t(b.used) + size <= int64_t(b.cap) && int64_t(b.live) + size <= int64_t(MaxL)) {
        const Long off = b.used;
        std::memcpy(b.arena + off, bytes, size_t(len));
        if (size > len) b.arena[off + len] = 0;
        b.slots.push_back(Span{off, Long(size)});
        b.used += Long(size);
        b.live += Long(size);
        b.Compact_If_Sparse();
        return true;
    }
    // As IB_Set_NumBlks(i).
    b.Grow_Empty(i, mRoomWhenGrowing);
    if (b.Count() != i) return true;
    // The new block is empty and lies at 0: at the arena's end only while the arena holds nothing.
    if (int64_t(b.live) + size > int64_t(MaxL)) return true;
    if (b.used != 0 && int64_t(b.used) + size > int64_t(MaxL)) b.Compact();
    if (!b.Reserve(int64_t(b.used) + size)) return true;
    const Long off = b.used;
    b.used += Long(size);
    std::memcpy(b.arena + off, bytes, size_t(len));
    if (size > len) b.arena[off + len] = 0;
    b.slots[size_t(i - 1)] = Span{off, Long(size)};
    b.live += Long(size);
    b.Compact_If_Sparse();
    return true;
}

void cIB::IB_Ins_Blk(Long i, bool isString, const char* data, Long offset, Long len) {
    IB_Changed();
    Blocks& b = mBlks;
    if (i >= 1 && i <= b.Count()) {
        b.Unstride();
        b.slots.insert(b.slots.begin() + (i - 1), Span{});
    }
    IB_Add_Blk(i, isString, data, offset, len);
}

void cIB::IB_Clr_Blk(Long i) {
    IB_Changed();
    Blocks& b = mBlks;
    if (i < 1 || i > b.Count()) return;
    b.Unstride();
    b.Clear(b.slots[size_t(i - 1)]);
    if (i == b.Count()) IB_Drop_Trailing_Empty();
    b.Compact_If_Sparse();
}

void cIB::IB_Del_Blk(Long i) {
    IB_Changed();
    Blocks& b = mBlks;
    if (i < 1 || i > b.Count()) return;
    b.Unstride();
    IB_Clr_Blk(i);
    // Clearing the last block may already have removed it with the empty ones before it.
    if (i <= b.Count()) {
        b.slots.erase(b.slots.begin() + (i - 1));
    }
    IB_Drop_Trailing_Empty();
}

void cIB::IB_Move_Blk(Long from, Long to) {
    IB_Changed();
    char* p = nullptr;
    Long len = 0;
    IB_Get_Blk(from, false, nullptr, &p, &len);
    std::vector<char> bytes(p, p + len);
    IB_Del_Blk(from);
    IB_Ins_Blk(to, false, bytes.data(), 0, len);
}

void cIB::IB_Clr_All_Blks() {
    IB_Changed();
    mBlks.Reset();
}

void cIB::IB_Clr_All_Blks_Keeping_Room() {
    IB_Changed();
    Blocks& b = mBlks;
    if (b.Packed()) {
        b.Reset();
        return;
    }
    b.slots.clear();
    b.used = b.live = 0;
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
    IB_Changed();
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
    IB_Changed();
    if (!stream || !fmt) return;
    const int64_t span = SWAP_FORMAT_SPAN(fmt);
    const Blocks& b = mBlks;
    // The one copy of a shared store is converted once.
    for (Long i = 1; i <= (b.shared ? std::min<Long>(b.Count(), 1) : b.Count()); ++i) {
        const Span s = b.At(i);
        if (s.len <= 0) continue;
        // Block lengths came from the stream: a block shorter than its record stays as it is.
        if (span > s.len) {
            W_Bug("cIB::IB_Swap_BlkData - *** MAJOR ERROR *** block shorter than its format", i, s.len);
            continue;
        }
        stream->Swap_Type(b.arena + s.off, fmt, 0, cb);
    }
}

void cIB::IB_Pack_Uniform() {
    Blocks& b = mBlks;
    const Long n = b.Count();
    if (b.Packed() || n == 0 || b.live == 0 || b.used != b.live) return;
    // Every document read passes here for each field: one walk over the places, which for
    // blocks of unequal lengths stops at the first other length and lays the ends from there.
    const Span* slots = b.slots.data();
    const Long len = slots[0].len;
    Long k = 0;
    if (len > 0)
        while (k < n && slots[k].len == len && slots[k].off == k * len) ++k;
    if (k == n) {
        b.stride = len;
        b.strided = n;
    } else {
        std::vector<Long> ends(size_t(n) + 1);
        for (Long j = 0; j < k; ++j) ends[size_t(j)] = j * len;
        Long at = k * len;
        for (; k < n; ++k) {
            const Span s = slots[k];
            ends[size_t(k)] = at;
            if (s.len == 0) continue;
            if (s.off != at) return;
            at += s.len;
        }
        ends[size_t(n)] = at;
        if (at != b.used) return;
        b.ends.swap(ends);
    }
    std::vector<Span>().swap(b.slots);
}

void cIB::IB_Fit() {
    Blocks& b = mBlks;
    if (b.shared) return;
    if (b.used != b.live) b.Compact();
    // A store that packs gives its places back whole; one that does not keeps them exactly.
    IB_Pack_Uniform();
    if (!b.Packed()) b.slots.shrink_to_fit();
    if (b.Owns_Arena() && b.cap > b.used) {
        if (b.used == 0) {
            DISP_HDL(b.arena);
            b.arena = gNoBytes;
            b.cap = 0;
        } else if (char* fitted = REALLOC_HDL(b.arena, b.used)) {
            b.arena = fitted;
            b.cap = b.used;
        }
    }
}

void cIB::IB_Lay_End_To_End(const char* bytes, const Long* ends, Long n) {
    IB_Changed();
    // Empty blocks at the end are never written.
    while (n > 0 && ends[n] == ends[n - 1]) --n;
    const Long total = n > 0 ? ends[n] : 0;
    char* arena = total > 0 ? NEW_HDL(total) : nullptr;
    if (!arena) {
        // Without the room in one piece, block by block as the writes would go.
        for (Long i = 1; i <= n; ++i)
            if (ends[i] > ends[i - 1]) IB_Add_Blk(i, false, bytes, ends[i - 1], ends[i] - ends[i - 1]);
        IB_Fit();
        return;
    }
    std::memcpy(arena, bytes, size_t(total));
    Blocks b;
    b.arena = arena;
    b.cap = b.used = b.live = total;
    // As IB_Pack_Uniform packs the places of blocks written in order.
    const Long len = ends[1];
    Long k = 1;
    while (k < n && ends[k + 1] - ends[k] == len) ++k;
    if (k == n) {
        b.stride = len;
        b.strided = n;
    } else {
        b.ends.assign(ends, ends + n + 1);
    }
    mBlks.Swap(b);
}

void cIB::IB_Share_Equal_Blocks() {
    Blocks& b = mBlks;
    if (!b.stride || b.shared || b.strided < 2 || !b.Owns_Arena() || b.used != b.live) return;
    // Every block equals the first when every block equals the one before it: the bytes from the
    // second block on are those from the first on, one block earlier.
    const size_t rest = size_t(b.strided - 1) * size_t(b.stride);
    if (std::memcmp(b.arena + b.stride, b.arena, rest) != 0) return;
    IB_Changed();
    if (char* fitted = REALLOC_HDL(b.arena, b.stride)) b.arena = fitted;
    b.cap = b.used = b.stride;
    b.shared = true;
}
