// The block store: a numbered list (from 1) of variable-length byte blocks. Holds texts and other
// variable data of records. In memory each block has its own place in an append-only arena, so a
// write never moves the other blocks; the stored form keeps them end to end with an index of end
// offsets.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/stream/cRWBf.h"

class cStr;

class cIB : public cObj {
public:
    cIB();
    cIB(const cIB&) = delete;
    cIB& operator=(const cIB&) = delete;
    ~cIB() override;

    static constexpr Int kObjectType = 15;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Number of blocks n.
    Long IB_Num_Blks() const;
    // Bytes of all blocks together, as in the stored data block.
    Long IB_Data_Len() const;
    // Bytes the store holds in memory for its blocks: their arena and their places, the room for
    // growth included.
    int64_t IB_Held_Bytes() const;
    // Block i's offset in the stored data block (counted over the blocks before it: for small
    // stores), its address and length; with isString a final zero byte is not counted. True when the length
    // is above 0; out of range: null and 0. The address stays valid until the next change to the store.
    bool IB_Get_Blk(Long i, bool isString, Long* offset, char** ptr, Long* len) const;
    bool IB_Blk_Exists(Long i) const;
    // Stores len bytes from data + offset as block i: i below 1 appends, i beyond the count first
    // adds empty blocks. isString pads an odd length with one zero byte. len 0 empties the block.
    // A null data keeps the block's old bytes (new bytes are zero) at the new size.
    void IB_Add_Blk(Long i, bool isString, const char* data, Long offset, Long len);
    // Whether IB_Add_Blk writes a new block beyond the last of a laid-out store by the short way
    // kept for it, which leaves the store as the general write does: on unless a test compares
    // both.
    static void IB_Set_Adds_New_Blocks_Apart(bool on);
    // Makes room for the places of n blocks at once, for a store about to be filled in no order
    // of block number (a new record's fields, in their file's order): its places then grow once
    // instead of by a quarter at every higher block. Nothing for a packed store.
    void IB_Reserve_Blks(Long n);
    // IB_Reserve_Blks(n) put off until the store's places next have to grow: of many stores that
    // may take new blocks, only those that do take them copy their places to the room.
    void IB_Reserve_Blks_When_Growing(Long n);
    // Gives back the room for places beyond the blocks where it is more than a quarter of them,
    // more than growing by a quarter leaves: after room made for blocks that did not come.
    void IB_Give_Back_Room();
    // For 1 <= i <= count inserts an empty block before block i, then IB_Add_Blk(i, ...).
    void IB_Ins_Blk(Long i, bool isString, const char* data, Long offset, Long len);
    // Empties block i; clearing the last block also drops the trailing empty blocks.
    void IB_Clr_Blk(Long i);
    // Removes block i (later blocks renumber down), then the trailing empty blocks.
    void IB_Del_Blk(Long i);
    // Removes block from and inserts its bytes as block to (numbered after the removal).
    void IB_Move_Blk(Long from, Long to);
    void IB_Clr_All_Blks();
    // The same, keeping the room of the places and bytes for the next blocks: for a store filled
    // anew, again and again, with blocks of much the same number and size (a row buffer loaded
    // with one new record after another).
    void IB_Clr_All_Blks_Keeping_Room();
    // Block i as UTF-16 text; an absent block gives the empty string and false.
    bool IB_Cpy_Str(Long i, cStr* s) const;
    void IB_Put_Str(Long i, const cStr* s);
    // Copies block i (at most max bytes; NilL for all) into buf; false when absent or empty.
    bool IB_Block_Copy(Long i, bool isString, char* buf, Long max) const;
    // Converts every non-empty block as one record of the format.
    void IB_Swap_BlkData(cRWBf* stream, const char* fmt, tSwapTypeCallback cb = nullptr);
    // Drops the places of a store whose blocks lie end to end in block order, as a read store's
    // do: when they all have one length (a yes/no field, a GUID text) a block is found from its
    // number, else from a table of end offsets, half the size of the places. A write of a block's
    // own length, or one more block at the end, keeps the store so; the first other change lays
    // the places again. The blocks and the stored form stay as they were.
    void IB_Pack_Uniform();
    // Gives back the room for growth that a store filled block by block keeps (the arena's and
    // the places'), then packs it as IB_Pack_Uniform does: for a store that is filled once and
    // then mostly read, such as computed values read with their field.
    void IB_Fit();
    // Lays n blocks that lie end to end in bytes, block i from ends[i - 1] to ends[i] (ends[0] is
    // 0 and they never go down), in an empty store, leaving it as writing each block with bytes
    // in block order and then IB_Fit would: for a reader that gathers a field's values first.
    void IB_Lay_End_To_End(const char* bytes, const Long* ends, Long n);
    // Keeps one copy of the blocks of a packed store whose blocks all hold the same bytes (a
    // yes/no field that every record has at no): the blocks read as before, the first write of
    // other bytes lays them out again. For a store whose reader is done with it: the block
    // addresses then all lie at one place, so a change through them would change every block.
    void IB_Share_Equal_Blocks();
    // Has the next read of this store from a stream leave it as IB_Pack_Uniform would, laid so
    // from the stored index without places first: for a reader that packs every store it reads.
    void IB_Pack_When_Read() { mPackWhenRead = true; }

    // Where block i (from 1) lies in the bytes of a view; an empty block has length 0.
    struct Span {
        Long off = 0;
        Long len = 0;
    };
    // Every block at once, for sweeps over all of them that a call per block would slow down:
    // spans[i - 1] is block i. Valid until the next change to the store.
    struct View {
        const Span* spans;
        Long count;
        const char* bytes;
        // Without spans, block i lies from ends[i - 1] to ends[i]; without either, every block is
        // stride bytes long and block i lies at (i - 1) x stride.
        Long stride = 0;
        const Long* ends = nullptr;
        // Strided blocks that all lie at bytes, as a store of equal blocks keeps them.
        bool shared = false;
        const char* Blk(Long i) const {
            return bytes + (spans ? spans[i - 1].off : ends ? ends[i - 1] : shared ? 0 : (i - 1) * stride);
        }
        Long Len(Long i) const { return spans ? spans[i - 1].len : ends ? ends[i] - ends[i - 1] : stride; }
    };
    View IB_View() const;
    // Changes with every change of the store, and two stores never share one: what a reader
    // learnt of the blocks under one stamp still holds while the stamp is the same.
    uint64_t IB_Stamp() const { return mStamp; }

private:
    // The store's own parts, kept in the object: a document has hundreds of stores, most of them
    // empty, and parts of their own cost each of them allocations when it is made.
    struct Blocks {
        std::vector<Span> slots;  // slots[i - 1] is block i; off is the place in the arena
        char* arena;              // a shared empty place while the store holds no bytes: never null
        Long cap = 0, used = 0;   // bytes allocated and handed out
        Long live = 0;            // the lengths together
        // A packed store has no slots, and its blocks lie end to end (used and live are their
        // lengths together): while stride is above 0 it holds strided blocks of stride bytes
        // each, block i at (i - 1) x stride; else while ends is not empty, block i lies from
        // ends[i - 1] to ends[i].
        Long stride = 0, strided = 0;
        std::vector<Long> ends;
        // With stride: every block is the one copy at the arena's start (used is its length,
        // live the lengths of all the blocks together).
        bool shared = false;

        Blocks();
        Blocks(const Blocks&) = delete;
        Blocks& operator=(const Blocks&) = delete;
        ~Blocks();
        void Swap(Blocks& other) noexcept;
        bool Owns_Arena() const;
        bool Packed() const { return stride > 0 || !ends.empty(); }
        Long Count() const {
            return stride ? strided : !ends.empty() ? Long(ends.size()) - 1 : Long(slots.size());
        }
        // Block i's place, 1 <= i <= Count().
        Span At(Long i) const {
            if (stride) return Span{shared ? 0 : (i - 1) * stride, stride};
            if (!ends.empty()) return Span{ends[size_t(i - 1)], ends[size_t(i)] - ends[size_t(i - 1)]};
            return slots[size_t(i - 1)];
        }
        // Lays the slots of a packed store, before a change that may leave its blocks apart (in
        // the header: every write asks, and most stores are not packed).
        void Unstride() {
            if (Packed()) Lay_Slots();
        }
        void Lay_Slots();
        // Lays the copies of a shared store end to end, as a strided store holds them.
        void Unshare();
        bool Holds(const char* p) const;
        Long Prefix(Long i) const;
        // With room above the capacity, the places grow to it at once.
        void Grow_Empty(Long n, Long room = 0);
        bool Reserve(int64_t need);
        void Compact_If_Sparse();
        void Compact();
        void Clear(Span& s);
        void Reset();
    };
    // Before the blocks, where the object's base leaves room, so that the store grows no bigger.
    bool mPackWhenRead = false;
    // The room IB_Reserve_Blks_When_Growing asked for, until IB_Give_Back_Room.
    Long mRoomWhenGrowing = 0;
    Blocks mBlks;
    uint64_t mStamp;

    void IB_Changed() { ++mStamp; }

    template <bool kSwapped>
    static bool LaySlots(const char* idx, Long n, std::vector<Span>& slots, Long& last);
    template <bool kSwapped>
    static bool LayPacked(const char* idx, Long n, Blocks& b, Long& last);
    void IB_Set_NumBlks(Long n);
    // IB_Add_Blk's write of len bytes (that lie outside the store) as a new block i beyond the
    // last of a laid-out store, i below 1 for the next: a new record's value in its field's
    // store, a new row's in its buffer. The general write's steps for such a block, in its
    // order; false, with nothing done, for any other write.
    bool IB_Add_New_Blk(Long i, bool isString, const char* bytes, Long len);
    void IB_Drop_Trailing_Empty();
    Int IB_Get_Empty_From_RWBf(cRWBf* stream);
};
