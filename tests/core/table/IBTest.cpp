#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "support/ByteImage.h"

namespace {

// The blocks as strings, "" for an empty block.
std::vector<std::string> Blocks(const cIB& b) {
    std::vector<std::string> v;
    for (Long i = 1; i <= b.IB_Num_Blks(); ++i) {
        char* p = nullptr;
        Long len = 0;
        b.IB_Get_Blk(i, false, nullptr, &p, &len);
        v.emplace_back(p, size_t(len));
    }
    return v;
}

void Add(cIB& b, Long i, const std::string& s) { b.IB_Add_Blk(i, false, s.data(), 0, Long(s.size())); }

char* Ptr(const cIB& b, Long i) {
    char* p = nullptr;
    b.IB_Get_Blk(i, false, nullptr, &p, nullptr);
    return p;
}

// Every block's offset is its place in the stored data: the lengths before it added up.
void ExpectStoredOffsets(const cIB& b) {
    Long at = 0;
    for (Long i = 1; i <= b.IB_Num_Blks(); ++i) {
        Long off = -1, len = 0;
        b.IB_Get_Blk(i, false, &off, nullptr, &len);
        ASSERT_EQ(off, at) << "block " << i;
        at += len;
    }
    EXPECT_EQ(b.IB_Data_Len(), at);
}

std::vector<char> StoredBytes(cIB& b) {
    cExpRWBf* s = NewMemStream();
    EXPECT_EQ(b.Obj_ApndTo_RWBf(s), 0);
    std::vector<char> bytes = Written(s);
    s->release();
    return bytes;
}

cIB* Store(std::initializer_list<const char*> blocks) {
    auto* b = new cIB;
    for (const char* s : blocks) Add(*b, 0, s);
    return b;
}

using Strs = std::vector<std::string>;

}  // namespace

TEST(BlockStore, NewStoreIsEmpty) {
    cIB b;
    EXPECT_EQ(b.IB_Num_Blks(), 0);
    EXPECT_EQ(b.IB_Data_Len(), 0);
    char* p = reinterpret_cast<char*>(1);
    Long len = 9;
    EXPECT_FALSE(b.IB_Get_Blk(1, false, nullptr, &p, &len));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(len, 0);
}

TEST(BlockStore, StringBlocksArePaddedToEvenLength) {
    cIB b;
    b.IB_Add_Blk(0, true, "abc", 0, 3);
    ASSERT_EQ(b.IB_Num_Blks(), 1);
    EXPECT_EQ(b.IB_Data_Len(), 4);
    EXPECT_EQ(Ptr(b, 1)[3], 0);
    Long off = -1, len = 0;
    char* p = nullptr;
    EXPECT_TRUE(b.IB_Get_Blk(1, true, &off, &p, &len));
    EXPECT_EQ(off, 0);
    EXPECT_EQ(len, 3);
    EXPECT_TRUE(b.IB_Get_Blk(1, false, &off, &p, &len));
    EXPECT_EQ(len, 4);
    char buf[8] = {};
    EXPECT_TRUE(b.IB_Block_Copy(1, true, buf, NilL));
    EXPECT_STREQ(buf, "abc");
    char two[3] = {};
    EXPECT_TRUE(b.IB_Block_Copy(1, true, two, 2));
    EXPECT_STREQ(two, "ab");
    EXPECT_FALSE(b.IB_Block_Copy(2, true, buf, NilL));
}

TEST(BlockStore, EditingOperations) {
    struct Case {
        const char* name;
        void (*edit)(cIB&);
        Strs expect;
    } cases[] = {
        {"add beyond the end makes empty blocks",
         [](cIB& b) { Add(b, 5, "x"); },
         {"aa", "b", "ccc", "", "x"}},
        {"grow a middle block", [](cIB& b) { Add(b, 2, "BBBB"); }, {"aa", "BBBB", "ccc"}},
        {"shrink a middle block", [](cIB& b) { Add(b, 1, "A"); }, {"A", "b", "ccc"}},
        {"length 0 clears", [](cIB& b) { Add(b, 2, ""); }, {"aa", "", "ccc"}},
        {"clear the last drops trailing empties",
         [](cIB& b) {
             b.IB_Clr_Blk(2);
             b.IB_Clr_Blk(3);
         },
         {"aa"}},
        {"clear out of range", [](cIB& b) { b.IB_Clr_Blk(4); }, {"aa", "b", "ccc"}},
        {"insert before 2", [](cIB& b) { b.IB_Ins_Blk(2, false, "n", 0, 1); }, {"aa", "n", "b", "ccc"}},
        {"insert beyond appends", [](cIB& b) { b.IB_Ins_Blk(0, false, "n", 0, 1); }, {"aa", "b", "ccc", "n"}},
        {"delete renumbers", [](cIB& b) { b.IB_Del_Blk(1); }, {"b", "ccc"}},
        {"delete last with an empty before it",
         [](cIB& b) {
             b.IB_Clr_Blk(2);
             b.IB_Del_Blk(3);
         },
         {"aa"}},
        {"move forward", [](cIB& b) { b.IB_Move_Blk(1, 3); }, {"b", "ccc", "aa"}},
        {"move back", [](cIB& b) { b.IB_Move_Blk(3, 1); }, {"ccc", "aa", "b"}},
        {"move a missing block", [](cIB& b) { b.IB_Move_Blk(7, 2); }, {"aa", "", "b", "ccc"}},
        {"null data keeps the old bytes",
         [](cIB& b) { b.IB_Add_Blk(3, false, nullptr, 0, 5); },
         {"aa", "b", std::string("ccc\0\0", 5)}},
        {"null data grows a middle block",
         [](cIB& b) { b.IB_Add_Blk(1, false, nullptr, 0, 4); },
         {std::string("aa\0\0", 4), "b", "ccc"}},
        {"null data shrinks to a padded string",
         [](cIB& b) { b.IB_Add_Blk(3, true, nullptr, 0, 1); },
         {"aa", "b", std::string("c\0", 2)}},
        {"null data pads in place",
         [](cIB& b) { b.IB_Add_Blk(2, true, nullptr, 0, 1); },
         {"aa", std::string("b\0", 2), "ccc"}},
        {"grow, clear and regrow the first block",
         [](cIB& b) {
             Add(b, 1, "AAAA");
             b.IB_Clr_Blk(1);
             Add(b, 1, "AAAAAA");
         },
         {"AAAAAA", "b", "ccc"}},
        {"insert then grow the block after it",
         [](cIB& b) {
             b.IB_Ins_Blk(1, false, "n", 0, 1);
             Add(b, 2, "AAAAA");
         },
         {"n", "AAAAA", "b", "ccc"}},
        {"delete a grown block",
         [](cIB& b) {
             Add(b, 1, "AAAAA");
             b.IB_Del_Blk(1);
         },
         {"b", "ccc"}},
        {"offset into the data", [](cIB& b) { b.IB_Add_Blk(1, false, "xyz", 1, 2); }, {"yz", "b", "ccc"}},
        {"clear all", [](cIB& b) { b.IB_Clr_All_Blks(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB* b = Store({"aa", "b", "ccc"});
        c.edit(*b);
        EXPECT_EQ(Blocks(*b), c.expect);
        ExpectStoredOffsets(*b);
        b->release();
    }
}

// A value copied from one block of a store into the same store: the bytes must be read before
// the storage is resized or reused.
TEST(BlockStore, SourceInsideTheStore) {
    struct Case {
        const char* name;
        void (*edit)(cIB&);
        Strs expect;
    } cases[] = {
        {"block 3 into block 1",
         [](cIB& b) { b.IB_Add_Blk(1, false, Ptr(b, 3), 0, 3); },
         {"ccc", "b", "ccc"}},
        {"block 1 appended",
         [](cIB& b) { b.IB_Add_Blk(0, false, Ptr(b, 1), 0, 2); },
         {"aa", "b", "ccc", "aa"}},
        {"block 1 beyond the end",
         [](cIB& b) { b.IB_Add_Blk(5, false, Ptr(b, 1), 0, 2); },
         {"aa", "b", "ccc", "", "aa"}},
        {"block 3 shrunk to a part of itself",
         [](cIB& b) { b.IB_Add_Blk(3, false, Ptr(b, 3), 1, 2); },
         {"aa", "b", "cc"}},
        {"block 3 inserted before 1",
         [](cIB& b) { b.IB_Ins_Blk(1, false, Ptr(b, 3), 0, 3); },
         {"ccc", "aa", "b", "ccc"}},
        // A store filled in block order holds its blocks one after the other.
        {"blocks 1 and 2 as one string block",
         [](cIB& b) { b.IB_Add_Blk(2, true, Ptr(b, 1), 0, 3); },
         {"aa", std::string("aab\0", 4), "ccc"}},
        {"a long block copied while the storage grows",
         [](cIB& b) {
             Add(b, 2, std::string(100, 'x'));
             b.IB_Add_Blk(0, false, Ptr(b, 2), 0, 100);
         },
         {"aa", std::string(100, 'x'), "ccc", std::string(100, 'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB* b = Store({"aa", "b", "ccc"});
        c.edit(*b);
        EXPECT_EQ(Blocks(*b), c.expect);
        b->release();
    }
}

TEST(BlockStore, ExistenceAndStrings) {
    cIB b;
    cStr s(u"Grüße");
    b.IB_Put_Str(2, &s);
    EXPECT_FALSE(b.IB_Blk_Exists(1));
    EXPECT_TRUE(b.IB_Blk_Exists(2));
    EXPECT_FALSE(b.IB_Blk_Exists(3));
    EXPECT_EQ(b.IB_Data_Len(), 10);
    cStr out(u"old");
    EXPECT_TRUE(b.IB_Cpy_Str(2, &out));
    EXPECT_EQ(out.Str_Compare(&s, false), 0);
    EXPECT_FALSE(b.IB_Cpy_Str(1, &out));
    EXPECT_TRUE(out.Str_Empty());
    cStr empty;
    b.IB_Put_Str(2, &empty);
    EXPECT_EQ(b.IB_Num_Blks(), 0);
}

TEST(BlockStore, RoundTripsAndReadsTheOtherByteOrder) {
    cIB* b = Store({"ab"});
    Add(*b, 3, "cdef");
    cExpRWBf* s = NewMemStream();
    ASSERT_EQ(b->Obj_ApndTo_RWBf(s), 0);
    auto* back = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Blocks(*back), (Strs{"ab", "", "cdef"}));
    back->release();
    s->release();
    b->release();

    struct Case {
        const char* name;
        bool big;
        int machType, format;
    } cases[] = {{"PowerPC", true, 0, 139}, {"PC", false, 1, 139}, {"PowerPC format 138", true, 0, 138}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(c.big);
        img.version(c.machType, c.format).header(15);
        if (c.format < 139) img.zeros(2);
        img.i32(2);
        if (c.format < 139) img.zeros(8);
        // Two blocks: a 16-bit value and a 32-bit value, converted by their owner.
        img.i32(12).i32(0).i32(2).i32(6);
        img.i32(6).i16(0x1234).i32(0x01020304);
        cExpRWBf* in = StreamOver(img.bytes());
        auto* got = static_cast<cIB*>(in->RWBf_Get_Obj(new cIB));
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->IB_Num_Blks(), 2);
        Long off = -1, len = 0;
        got->IB_Get_Blk(1, false, &off, nullptr, &len);
        EXPECT_EQ(off, 0);
        EXPECT_EQ(len, 2);
        got->IB_Get_Blk(2, false, &off, nullptr, &len);
        EXPECT_EQ(off, 2);
        EXPECT_EQ(len, 4);
        // Block 1 is shorter than the format "l" and stays as it is; block 2 is converted.
        got->IB_Swap_BlkData(in, "l");
        Int v;
        std::memcpy(&v, Ptr(*got, 1), 2);
        EXPECT_EQ(v, c.big ? 0x3412 : 0x1234);
        Long w;
        std::memcpy(&w, Ptr(*got, 2), 4);
        EXPECT_EQ(w, 0x01020304);
        got->release();
        in->release();
    }
}

TEST(BlockStore, RefusesBadIndexesBeforeAllocating) {
    struct Case {
        const char* name;
        std::vector<long long> index;
        long long count, idxLen, dataLen;
        int dataThere;
    } cases[] = {
        {"index not ascending", {0, 4, 2}, 2, 12, 4, 4},
        {"index ends beyond its data", {0, 2, 9}, 2, 12, 4, 4},
        {"index not starting at 0", {1, 2}, 1, 8, 2, 2},
        {"index shorter than the count", {0, 2}, 2, 8, 2, 2},
        {"huge count", {0}, 0x7FFFFFF0, 4, 0, 0},
        {"negative count", {0}, -2, 4, 0, 0},
        {"data longer than the stream", {0, 2}, 1, 8, 100000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(true);
        img.version(0).header(15).i32(c.count).i32(c.idxLen);
        for (long long v : c.index) img.i32(v);
        img.i32(c.dataLen).zeros(c.dataThere);
        cExpRWBf* s = StreamOver(img.bytes());
        EXPECT_EQ(s->RWBf_Get_Obj(new cIB), nullptr);
        EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
        s->release();
    }
    // A store whose index is missing altogether fails as well.
    ImageBytes cut(false);
    cut.version(2).header(15).i32(3);
    cExpRWBf* s = StreamOver(cut.bytes());
    EXPECT_EQ(s->RWBf_Get_Obj(new cIB), nullptr);
    EXPECT_NE(s->RWBf_Last_Err(), 0);
    s->release();
}

// A store without blocks, as most fields keep, reads as a new store in either byte order and
// format, with or without dead data after its index, and empties a store read over; what
// follows it in the stream is read where it starts. A bad one is refused like any other.
TEST(BlockStore, AStoreWithoutBlocksReadsAsANewOne) {
    cIB fresh;
    const std::vector<char> freshBytes = StoredBytes(fresh);
    struct Case {
        const char* name;
        bool big;
        int format;
        long long first, dataLen;
        int dataThere;
        bool overBlocks;
        Int err;
    } cases[] = {
        {"PowerPC", true, 139, 0, 0, 0, false, 0},
        {"PC", false, 139, 0, 0, 0, false, 0},
        {"PowerPC format 138", true, 138, 0, 0, 0, false, 0},
        {"dead data after the index", false, 139, 0, 3, 3, false, 0},
        {"read over a store with blocks", true, 139, 0, 0, 0, true, 0},
        {"index not starting at 0", true, 139, 1, 0, 0, false, RWBf_Err_BadCount},
        {"negative data length", true, 139, 0, -1, 0, false, RWBf_Err_BadCount},
        {"data longer than the stream", false, 139, 0, 100000, 2, false, RWBf_Err_BadCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(c.big);
        img.version(c.big ? 0 : 1, c.format).header(15);
        if (c.format < 139) img.zeros(2);
        img.i32(0);
        if (c.format < 139) img.zeros(8);
        img.i32(4).i32(c.first).i32(c.dataLen).zeros(c.dataThere).i32(0x0A0B0C0D);
        cExpRWBf* in = StreamOver(img.bytes());
        cIB* into = c.overBlocks ? Store({"ab", "cde"}) : new cIB;
        auto* got = static_cast<cIB*>(in->RWBf_Get_Obj(into));
        if (c.err) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(in->RWBf_Last_Err(), c.err);
            in->release();
            continue;
        }
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->IB_Num_Blks(), 0);
        EXPECT_EQ(got->IB_Data_Len(), 0);
        EXPECT_EQ(StoredBytes(*got), freshBytes);
        Long next = 0;
        EXPECT_EQ(in->RWBf_Get_Long(next), 0);
        EXPECT_EQ(next, 0x0A0B0C0D);
        Add(*got, 2, "xyz");
        EXPECT_EQ(Blocks(*got), (Strs{"", "xyz"}));
        ExpectStoredOffsets(*got);
        got->release();
        in->release();
    }
}

namespace {

// Record k's value: lengths from 0 (an empty value) to 41 bytes, odd ones padded as strings.
std::string Value(Long k, int round = 0) {
    const size_t len = size_t((k * 7 + round * 3) % 42);
    std::string v(len, char('a' + (k + round) % 26));
    if (len > 0) v[0] = char('0' + k % 10);
    return v;
}

void Put(cIB& b, Long k, const std::string& v) { b.IB_Add_Blk(k, true, v.data(), 0, Long(v.size())); }

}  // namespace

// Whatever order the blocks are written in, the store ends up with the same blocks and writes
// the same bytes as one filled in block order.
TEST(BlockStore, InsertionOrdersGiveTheSameStore) {
    constexpr Long kN = 2999;  // block kN is not empty
    std::vector<Long> ascending(kN);
    for (Long k = 0; k < kN; ++k) ascending[size_t(k)] = k + 1;
    std::vector<Long> shuffled = ascending;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));

    struct Case {
        const char* name;
        void (*fill)(cIB&, const std::vector<Long>& shuffled);
    } cases[] = {
        {"descending",
         [](cIB& b, const std::vector<Long>&) {
             for (Long k = kN; k >= 1; --k) Put(b, k, Value(k));
         }},
        {"random",
         [](cIB& b, const std::vector<Long>& order) {
             for (Long k : order) Put(b, k, Value(k));
         }},
        {"random, with room for every block made first",
         [](cIB& b, const std::vector<Long>& order) {
             b.IB_Reserve_Blks(kN);
             for (Long k : order) Put(b, k, Value(k));
             // Less room than there is asks for nothing.
             b.IB_Reserve_Blks(5);
         }},
        {"other blocks, emptied keeping their room, then random",
         [](cIB& b, const std::vector<Long>& order) {
             for (Long k = 1; k <= kN + 40; ++k) Put(b, k, Value(k, 3) + "longer");
             b.IB_Clr_All_Blks_Keeping_Room();
             EXPECT_EQ(b.IB_Num_Blks(), 0);
             EXPECT_EQ(b.IB_Data_Len(), 0);
             EXPECT_FALSE(b.IB_Blk_Exists(1));
             for (Long k : order) Put(b, k, Value(k));
         }},
        {"packed, emptied keeping its room, then random",
         [](cIB& b, const std::vector<Long>& order) {
             for (Long k = 1; k <= 50; ++k) Put(b, k, "abcd");
             b.IB_Pack_Uniform();
             b.IB_Clr_All_Blks_Keeping_Room();
             EXPECT_EQ(b.IB_Num_Blks(), 0);
             for (Long k : order) Put(b, k, Value(k));
         }},
        {"even blocks, then odd ones",
         [](cIB& b, const std::vector<Long>&) {
             for (Long k = 2; k <= kN; k += 2) Put(b, k, Value(k));
             for (Long k = 1; k <= kN; k += 2) Put(b, k, Value(k));
         }},
        {"every block rewritten with other values first",
         [](cIB& b, const std::vector<Long>& order) {
             for (int round = 1; round <= 4; ++round)
                 for (Long k : order) Put(b, k, Value(k, round));
             for (Long k : order) Put(b, k, Value(k));
         }},
        {"one block rewritten ever longer between the others",
         [](cIB& b, const std::vector<Long>& order) {
             Long n = 0;
             for (Long k : order) {
                 Put(b, k, Value(k));
                 if (k != 17) Put(b, 17, std::string(size_t(++n % 300), 'q'));
             }
             Put(b, 17, Value(17));
         }},
        {"cleared and refilled from the end",
         [](cIB& b, const std::vector<Long>& order) {
             for (Long k : order) Put(b, k, Value(k, 2));
             for (Long k = kN; k >= 1; --k) b.IB_Clr_Blk(k);
             for (Long k = kN; k >= 1; --k) Put(b, k, Value(k));
         }},
        {"block values copied from other blocks of the store",
         [](cIB& b, const std::vector<Long>& order) {
             for (Long k : order) Put(b, k, Value(k, 1));
             // Each final value is first written into block kN + 1, then copied from there.
             for (Long k : order) {
                 Put(b, kN + 1, Value(k));
                 Long len = 0;
                 char* p = nullptr;
                 b.IB_Get_Blk(kN + 1, true, nullptr, &p, &len);
                 b.IB_Add_Blk(k, true, p, 0, len);
             }
             b.IB_Clr_Blk(kN + 1);
         }},
    };

    cIB expect;
    for (Long k : ascending) Put(expect, k, Value(k));
    const std::vector<char> expectBytes = StoredBytes(expect);
    const std::vector<std::string> expectBlocks = Blocks(expect);
    ASSERT_EQ(expect.IB_Num_Blks(), kN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB b;
        c.fill(b, shuffled);
        EXPECT_EQ(Blocks(b), expectBlocks);
        ExpectStoredOffsets(b);
        EXPECT_EQ(StoredBytes(b), expectBytes);
    }
}

// A store read from a stream is edited like one built in memory.
TEST(BlockStore, EditsAfterReadingMatchEditsInMemory) {
    auto build = [] { return Store({"aa", "b", "ccc", "", "eeee"}); };
    auto edit = [](cIB& b) {
        Add(b, 2, "BBBBBB");
        b.IB_Add_Blk(1, false, nullptr, 0, 3);
        b.IB_Ins_Blk(3, false, "ins", 0, 3);
        b.IB_Move_Blk(1, 5);
        b.IB_Del_Blk(2);
        Add(b, 9, "tail");
        b.IB_Clr_Blk(9);
    };
    cIB* inMemory = build();
    cIB* source = build();
    cExpRWBf* s = NewMemStream();
    ASSERT_EQ(source->Obj_ApndTo_RWBf(s), 0);
    auto* read = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
    ASSERT_NE(read, nullptr);
    edit(*inMemory);
    edit(*read);
    EXPECT_EQ(Blocks(*read), Blocks(*inMemory));
    ExpectStoredOffsets(*read);
    EXPECT_EQ(StoredBytes(*read), StoredBytes(*inMemory));
    read->release();
    s->release();
    source->release();
    inMemory->release();
}

// A store read back knows every block's stored offset (the lengths before it, as read from the
// index) and keeps it through edits; its view shows the blocks as IB_Get_Blk does.
TEST(BlockStore, ReadStoreKnowsItsOffsetsAndShowsItsBlocks) {
    cIB* source = new cIB;
    for (Long k = 1; k <= 77; ++k) Put(*source, k, Value(k));
    cExpRWBf* s = NewMemStream();
    ASSERT_EQ(source->Obj_ApndTo_RWBf(s), 0);
    auto* read = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
    ASSERT_NE(read, nullptr);
    ExpectStoredOffsets(*read);
    const cIB::View view = read->IB_View();
    ASSERT_EQ(view.count, read->IB_Num_Blks());
    for (Long i = 1; i <= view.count; ++i) {
        char* p = nullptr;
        Long len = 0;
        read->IB_Get_Blk(i, false, nullptr, &p, &len);
        EXPECT_EQ(view.Len(i), len) << i;
        if (len > 0) {
            EXPECT_EQ(view.Blk(i), p) << i;
        }
    }
    for (Long k : {64L, 1L, 33L, 77L, 50L}) {
        Put(*read, k, Value(k, 5));
        Put(*source, k, Value(k, 5));
        ExpectStoredOffsets(*read);
    }
    EXPECT_EQ(Blocks(*read), Blocks(*source));
    read->release();
    s->release();
    source->release();
}

// A store filled one block at a time holds at most a quarter more places than blocks (and a
// small first room), its arena at most twice its bytes; read back, exactly as much as it needs.
// Growth keeps every block.
TEST(BlockStore, GrowthKeepsLittleRoomAndAReadStoreNone) {
    struct Case {
        const char* name;
        Long blocks;
        Long (*len)(Long k);
    } cases[] = {
        {"one block", 1, [](Long) { return Long(8); }},
        {"eight-byte values", 20000, [](Long) { return Long(8); }},
        {"texts of varied length", 9000, [](Long k) { return Long(2 + 2 * (k % 40)); }},
        {"every third block empty", 9000, [](Long k) { return k % 3 == 0 ? Long(0) : Long(6 + k % 7); }},
    };
    constexpr int64_t kSlot = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB b;
        std::vector<std::string> expect;
        for (Long k = 1; k <= c.blocks; ++k) {
            std::string v(size_t(c.len(k)), char('a' + k % 26));
            if (!v.empty()) v[0] = char(k & 0x7F);
            Add(b, k, v);
            expect.push_back(v);
        }
        // A store never ends with an empty block.
        while (!expect.empty() && expect.back().empty()) expect.pop_back();
        ASSERT_EQ(Blocks(b), expect);
        const int64_t data = b.IB_Data_Len(), places = kSlot * b.IB_Num_Blks();
        const int64_t exact = data + places;
        EXPECT_GE(b.IB_Held_Bytes(), exact);
        EXPECT_LE(b.IB_Held_Bytes(), 2 * data + 64 + places + places / 4 + 4 * kSlot);
        ExpectStoredOffsets(b);

        cExpRWBf* s = NewMemStream();
        ASSERT_EQ(b.Obj_ApndTo_RWBf(s), 0);
        auto* read = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->IB_Held_Bytes(), exact);
        EXPECT_EQ(Blocks(*read), expect);
        // One more block past the end grows the read store's places by a quarter at most.
        Add(*read, read->IB_Num_Blks() + 1, "zz");
        const int64_t grownPlaces = kSlot * read->IB_Num_Blks();
        EXPECT_LE(read->IB_Held_Bytes(),
                  2 * int64_t(read->IB_Data_Len()) + 64 + grownPlaces + grownPlaces / 4 + 4 * kSlot);
        EXPECT_EQ(StoredBytes(*read).size(), StoredBytes(b).size() + 4 + 2);
        read->release();
        s->release();
    }
}

// A store reads the same whether the stream holds its index and data whole or hands them over
// in pieces; what follows the store is read where it starts.
TEST(BlockStore, ReadsTheSameAcrossTheStreamsLoads) {
    std::mt19937 rng(7);
    auto* source = new cIB;
    for (Long i = 1; i <= 300; ++i) {
        if (rng() % 4 == 0) continue;
        Add(*source, i, std::string(size_t(rng() % 9 + 1), char('a' + i % 26)));
    }
    cExpRWBf* out = NewMemStream();
    ASSERT_EQ(out->RWBf_Apnd_Version(), 0);
    ASSERT_EQ(source->Obj_ApndTo_RWBf(out), 0);
    ASSERT_EQ(out->RWBf_Apnd_Long(0x0A0B0C0D), 0);
    const std::vector<char> bytes = Written(out);
    out->release();
    const std::vector<char> stored = StoredBytes(*source);
    for (Long chunk : {1L, 3L, 7L, 64L, 1000L, 100000L}) {
        SCOPED_TRACE(chunk);
        auto* in = new ChunkedStream(bytes, chunk);
        ASSERT_EQ(in->RWBf_Read_Version(), 0);
        auto* got = static_cast<cIB*>(in->RWBf_Get_Obj(new cIB));
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(Blocks(*got), Blocks(*source));
        EXPECT_EQ(StoredBytes(*got), stored);
        ExpectStoredOffsets(*got);
        Long next = 0;
        EXPECT_EQ(in->RWBf_Get_Long(next), 0);
        EXPECT_EQ(next, 0x0A0B0C0D);
        got->release();
        in->release();
    }
    source->release();
}

// A store that holds no bytes (new, emptied, or with empty blocks only) keeps no heap block,
// still answers an address for every block, and takes bytes again afterwards.
TEST(BlockStore, AStoreWithoutBytesHoldsNone) {
    cIB fresh;
    EXPECT_EQ(fresh.IB_Held_Bytes(), 0);
    EXPECT_EQ(fresh.IB_View().count, 0);
    EXPECT_NE(fresh.IB_View().bytes, nullptr);
    cIB cleared;
    Add(cleared, 2, "abc");
    EXPECT_GT(cleared.IB_Held_Bytes(), 0);
    cleared.IB_Clr_All_Blks();
    EXPECT_EQ(cleared.IB_Held_Bytes(), 0);

    struct Case {
        const char* name;
        void (*make)(cIB&);
        Strs blocks;
    } cases[] = {
        {"empty writes only", [](cIB& b) { b.IB_Ins_Blk(1, false, nullptr, 0, 0), Add(b, 3, ""); }, Strs{}},
        {"cleared", [](cIB& b) { Add(b, 1, "abc"), b.IB_Clr_All_Blks(); }, Strs{}},
        {"last block cleared", [](cIB& b) { Add(b, 2, "abc"), b.IB_Clr_Blk(2); }, Strs{}},
        {"compacted to nothing",
         [](cIB& b) {
             Add(b, 1, std::string(5000, 'x'));
             Add(b, 2, "y");
             b.IB_Clr_Blk(1);
             b.IB_Clr_Blk(2);
         },
         Strs{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB b;
        c.make(b);
        EXPECT_EQ(Blocks(b), c.blocks);
        EXPECT_EQ(b.IB_Data_Len(), 0);
        for (Long i = 1; i <= b.IB_Num_Blks(); ++i) EXPECT_NE(Ptr(b, i), nullptr);
        EXPECT_EQ(StoredBytes(b), StoredBytes(fresh));
        Add(b, 2, "later");
        EXPECT_EQ(Blocks(b), (Strs{"", "later"}));
        ExpectStoredOffsets(b);
    }

    // Read from a stream: a store of empty blocks only keeps its count but no bytes.
    for (bool big : {true, false}) {
        SCOPED_TRACE(big);
        ImageBytes img(big);
        img.version(big ? 0 : 1).header(15).i32(3).i32(16).i32(0).i32(0).i32(0).i32(0).i32(0);
        cExpRWBf* in = StreamOver(img.bytes());
        auto* got = static_cast<cIB*>(in->RWBf_Get_Obj(new cIB));
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(Blocks(*got), (Strs{"", "", ""}));
        EXPECT_EQ(got->IB_Held_Bytes(), int64_t(3 * sizeof(cIB::Span)));
        for (Long i = 1; i <= 3; ++i) EXPECT_NE(Ptr(*got, i), nullptr);
        Add(*got, 2, "bb");
        EXPECT_EQ(Blocks(*got), (Strs{"", "bb", ""}));
        ExpectStoredOffsets(*got);
        got->release();
        in->release();
    }
}

// A stored index is read into the store's slots several blocks at a time: on stores of every
// size up to a few dozen blocks (empty ones among them) in both byte orders every block has its
// bytes, offset and length, and an index that goes down at any one place, or does not start
// at 0, is refused.
TEST(BlockStore, ReadsEveryIndexAsItsBlocksLie) {
    std::mt19937 rng(3);
    for (bool big : {false, true}) {
        for (Long n = 1; n <= 40; ++n) {
            SCOPED_TRACE(testing::Message()
                         << (big ? "big-endian" : "little-endian") << ", " << n << " blocks");
            std::vector<std::string> blocks(static_cast<size_t>(n));
            for (auto& b : blocks)
                if (rng() % 3 != 0) b.assign(size_t(rng() % 7 + 1), char('a' + rng() % 26));
            std::vector<long long> ends{0};
            std::string data;
            for (const auto& b : blocks) {
                data += b;
                ends.push_back(Long(data.size()));
            }
            auto image = [&](const std::vector<long long>& index) {
                ImageBytes img(big);
                img.version(big ? 0 : 1).header(15).i32(n).i32(Long(index.size() * 4));
                for (long long e : index) img.i32(e);
                img.i32(Long(data.size()));
                for (char ch : data) img.u8(unsigned(static_cast<unsigned char>(ch)));
                return img.bytes();
            };
            cExpRWBf* in = StreamOver(image(ends));
            auto* got = static_cast<cIB*>(in->RWBf_Get_Obj(new cIB));
            ASSERT_NE(got, nullptr);
            // Trailing empty blocks are kept as the index counts them.
            ASSERT_EQ(got->IB_Num_Blks(), n);
            EXPECT_EQ(Blocks(*got), blocks);
            ExpectStoredOffsets(*got);
            const cIB::View view = got->IB_View();
            for (Long i = 1; i <= n; ++i) {
                SCOPED_TRACE(testing::Message() << "block " << i);
                EXPECT_EQ(view.Len(i), Long(blocks[size_t(i - 1)].size()));
                if (view.Len(i) == 0) {
                    EXPECT_EQ(view.spans[i - 1].off, 0);
                }
            }
            got->release();
            in->release();

            // Each end in turn made smaller than the one before it; then a first end other than 0.
            for (size_t k = 0; k < ends.size(); ++k) {
                std::vector<long long> bad = ends;
                if (k == 0)
                    bad[0] = 1;
                else
                    bad[k] = bad[k - 1] - 1;
                cExpRWBf* s = StreamOver(image(bad));
                EXPECT_EQ(s->RWBf_Get_Obj(new cIB), nullptr) << "end " << k;
                EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount) << "end " << k;
                s->release();
            }
        }
    }
}

// A store read packed is the store read with its places and packed afterwards: the same blocks,
// held bytes, view and stored bytes, and the same store after an edit, for stores of one length,
// of varied lengths with empty blocks anywhere, of empty blocks only, in both byte orders; an
// index that goes down or does not start at 0 is refused as it is without packing.
TEST(BlockStore, AStoreReadPackedIsTheStoreReadAndPacked) {
    std::mt19937 rng(11);
    struct Fill {
        const char* name;
        size_t (*len)(std::mt19937& rng, Long k);
    } fills[] = {
        {"varied", [](std::mt19937& r, Long) { return r() % 3 != 0 ? size_t(r() % 7 + 1) : size_t(0); }},
        {"one length", [](std::mt19937&, Long) { return size_t(3); }},
        {"one length after an empty first",
         [](std::mt19937&, Long k) { return k == 1 ? size_t(0) : size_t(3); }},
        {"one length but the last", [](std::mt19937&, Long k) { return k == 40 ? size_t(5) : size_t(3); }},
        {"empty only", [](std::mt19937&, Long) { return size_t(0); }},
    };
    for (bool big : {false, true}) {
        for (const Fill& fill : fills) {
            for (Long n = 0; n <= 40; ++n) {
                SCOPED_TRACE(testing::Message() << (big ? "big-endian" : "little-endian") << ", " << fill.name
                                                << ", " << n << " blocks");
                std::vector<std::string> blocks(static_cast<size_t>(n));
                for (Long k = 1; k <= n; ++k)
                    blocks[size_t(k - 1)].assign(fill.len(rng, k), char('a' + rng() % 26));
                std::vector<long long> ends{0};
                std::string data;
                for (const auto& b : blocks) {
                    data += b;
                    ends.push_back(Long(data.size()));
                }
                auto image = [&](const std::vector<long long>& index) {
                    ImageBytes img(big);
                    img.version(big ? 0 : 1).header(15).i32(n).i32(Long(index.size() * 4));
                    for (long long e : index) img.i32(e);
                    img.i32(Long(data.size()));
                    for (char ch : data) img.u8(unsigned(static_cast<unsigned char>(ch)));
                    return img.bytes();
                };
                auto read = [&](const std::vector<long long>& index, bool packWhenRead) {
                    cExpRWBf* in = StreamOver(image(index));
                    auto* b = new cIB;
                    if (packWhenRead) b->IB_Pack_When_Read();
                    auto* got = static_cast<cIB*>(in->RWBf_Get_Obj(b));
                    const Int err = in->RWBf_Last_Err();
                    in->release();
                    if (got && !packWhenRead) got->IB_Pack_Uniform();
                    return std::make_pair(got, err);
                };
                auto [plain, plainErr] = read(ends, false);
                auto [packed, packedErr] = read(ends, true);
                ASSERT_NE(plain, nullptr);
                ASSERT_NE(packed, nullptr);
                EXPECT_EQ(Blocks(*packed), blocks);
                EXPECT_EQ(Blocks(*packed), Blocks(*plain));
                EXPECT_EQ(packed->IB_Held_Bytes(), plain->IB_Held_Bytes());
                EXPECT_EQ(packed->IB_Data_Len(), plain->IB_Data_Len());
                ExpectStoredOffsets(*packed);
                const cIB::View pv = packed->IB_View(), qv = plain->IB_View();
                EXPECT_EQ(pv.count, qv.count);
                EXPECT_EQ(pv.spans == nullptr, qv.spans == nullptr);
                EXPECT_EQ(pv.ends == nullptr, qv.ends == nullptr);
                EXPECT_EQ(pv.stride, qv.stride);
                for (Long i = 1; i <= pv.count; ++i) {
                    EXPECT_EQ(pv.Len(i), qv.Len(i)) << i;
                    EXPECT_EQ(pv.Blk(i) - pv.bytes, qv.Blk(i) - qv.bytes) << i;
                }
                EXPECT_EQ(StoredBytes(*packed), StoredBytes(*plain));
                Add(*packed, 2, "xyz");
                Add(*plain, 2, "xyz");
                EXPECT_EQ(Blocks(*packed), Blocks(*plain));
                EXPECT_EQ(StoredBytes(*packed), StoredBytes(*plain));
                packed->release();
                plain->release();

                for (size_t k = 0; k < ends.size(); ++k) {
                    std::vector<long long> bad = ends;
                    if (k == 0)
                        bad[0] = 1;
                    else
                        bad[k] = bad[k - 1] - 1;
                    auto [refused, err] = read(bad, true);
                    EXPECT_EQ(refused, nullptr) << "end " << k;
                    EXPECT_EQ(err, RWBf_Err_BadCount) << "end " << k;
                    if (refused) refused->release();
                }
            }
        }
    }
}

// A read store packed without its places (blocks of one length, or of varied lengths with empty
// ones between them) gives the same blocks, offsets, view and stored bytes as a store never
// packed, through every kind of edit: those that keep it packed (a block of its own length in its
// place, one more at the end, a shorter count) and those that lay its places again.
TEST(BlockStore, APackedStoreEditsAsAnUnpackedOne) {
    using Edit = void (*)(cIB&);
    struct Case {
        const char* name;
        Edit edit;
        bool staysPacked;
    } cases[] = {
        {"nothing", [](cIB&) {}, true},
        {"same length in place", [](cIB& b) { Add(b, 3, "zz"); }, true},
        {"same length kept by a null source", [](cIB& b) { b.IB_Add_Blk(3, false, nullptr, 0, 2); }, true},
        {"one more at the end", [](cIB& b) { Add(b, b.IB_Num_Blks() + 1, "yy"); }, true},
        {"an odd text padded to the length", [](cIB& b) { b.IB_Add_Blk(0, true, "q", 0, 1); }, true},
        {"fewer blocks", [](cIB& b) { b.IB_Del_Blk(b.IB_Num_Blks()); }, false},
        {"longer block", [](cIB& b) { Add(b, 2, "longer"); }, false},
        {"shorter block", [](cIB& b) { Add(b, 5, "s"); }, false},
        {"cleared block", [](cIB& b) { b.IB_Clr_Blk(1); }, false},
        {"cleared last block", [](cIB& b) { b.IB_Clr_Blk(b.IB_Num_Blks()); }, false},
        {"deleted block", [](cIB& b) { b.IB_Del_Blk(2); }, false},
        {"inserted block", [](cIB& b) { b.IB_Ins_Blk(2, false, "ii", 0, 2); }, false},
        {"moved block", [](cIB& b) { b.IB_Move_Blk(1, 6); }, false},
        {"block past the end", [](cIB& b) { Add(b, b.IB_Num_Blks() + 3, "pp"); }, false},
        {"copy from its own bytes",
         [](cIB& b) {
             char* p = nullptr;
             Long len = 0;
             b.IB_Get_Blk(2, false, nullptr, &p, &len);
             b.IB_Add_Blk(b.IB_Num_Blks() + 1, false, p, 0, len);
             // The first write may have moved the bytes.
             b.IB_Get_Blk(3, false, nullptr, &p, &len);
             b.IB_Add_Blk(1, false, p, 0, len);
         },
         true},
        {"all cleared", [](cIB& b) { b.IB_Clr_All_Blks(); }, true},
        {"then written again",
         [](cIB& b) {
             b.IB_Clr_All_Blks();
             Add(b, 1, "aa");
             Add(b, 3, "cc");
         },
         false},
    };
    // Blocks 1 and 3 hold two bytes in both fills; in the varied one block 2 holds four and every
    // fifth is empty.
    struct Fill {
        const char* name;
        Long (*len)(Long k);
        bool uniform;
    } fills[] = {
        {"equal", [](Long) { return Long(2); }, true},
        {"varied", [](Long k) { return k % 5 == 0 ? Long(0)
                                       : k % 2    ? Long(2)
                                                  : Long(4); }, false},
    };
    for (const Fill& fill : fills) {
        for (Long blocks : {6L, 9L, 300L}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << ", " << blocks << " " << fill.name << " blocks");
                cIB* plain = new cIB;
                for (Long k = 1; k <= blocks; ++k) {
                    std::string v(size_t(fill.len(k)), char('a' + k % 26));
                    if (!v.empty()) v[0] = char(k & 0x7F);
                    Add(*plain, k, v);
                }
                cExpRWBf* s = NewMemStream();
                ASSERT_EQ(plain->Obj_ApndTo_RWBf(s), 0);
                auto* packed = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
                ASSERT_NE(packed, nullptr);
                const int64_t unpacked = packed->IB_Held_Bytes();
                packed->IB_Pack_Uniform();
                const int64_t n = packed->IB_Num_Blks();
                EXPECT_EQ(packed->IB_Held_Bytes(), unpacked - n * Long(sizeof(cIB::Span)) +
                                                       (fill.uniform ? 0 : (n + 1) * Long(sizeof(Long))));
                c.edit(*plain);
                c.edit(*packed);
                EXPECT_EQ(Blocks(*packed), Blocks(*plain));
                ExpectStoredOffsets(*packed);
                EXPECT_EQ(StoredBytes(*packed), StoredBytes(*plain));
                EXPECT_EQ(packed->IB_Data_Len(), plain->IB_Data_Len());
                const cIB::View view = packed->IB_View();
                ASSERT_EQ(view.count, packed->IB_Num_Blks());
                for (Long i = 1; i <= view.count; ++i) {
                    EXPECT_EQ(view.Len(i), Long(Blocks(*packed)[size_t(i - 1)].size())) << i;
                    if (view.Len(i) > 0) {
                        EXPECT_EQ(view.Blk(i), Ptr(*packed, i)) << i;
                    }
                    EXPECT_EQ(packed->IB_Blk_Exists(i), plain->IB_Blk_Exists(i)) << i;
                }
                // A packed store shows its blocks without places; one unpacked again, with them.
                if (view.count > 0) {
                    EXPECT_EQ(view.spans == nullptr, c.staysPacked);
                }
                // Written and read again, both are the same store.
                cExpRWBf* again = NewMemStream();
                ASSERT_EQ(packed->Obj_ApndTo_RWBf(again), 0);
                auto* reread = static_cast<cIB*>(again->RWBf_Get_Obj(new cIB));
                ASSERT_NE(reread, nullptr);
                EXPECT_EQ(Blocks(*reread), Blocks(*plain));
                reread->release();
                again->release();
                packed->release();
                s->release();
                plain->release();
            }
        }
    }
}

// Only a store whose blocks lie end to end in block order packs, by one length when they have
// one; blocks out of order, dead bytes between them and a store without bytes keep their places.
TEST(BlockStore, OnlyBlocksInOrderPack) {
    enum Packing { kNone, kEnds, kStride };
    struct Case {
        const char* name;
        void (*make)(cIB&);
        bool read;
        Packing packs;
    } cases[] = {
        {"equal, read",
         [](cIB& b) {
             for (Long k = 1; k <= 5; ++k) Add(b, k, "abcd");
         },
         true, kStride},
        {"equal, filled in memory in order",
         [](cIB& b) {
             for (Long k = 1; k <= 5; ++k) Add(b, k, "abcd");
         },
         false, kStride},
        {"equal, filled out of order",
         [](cIB& b) {
             for (Long k = 5; k >= 1; --k) Add(b, k, "abcd");
         },
         false, kNone},
        {"equal, one rewritten longer and back",
         [](cIB& b) {
             for (Long k = 1; k <= 5; ++k) Add(b, k, "abcd");
             Add(b, 2, "abcdef");
             Add(b, 2, "abcd");
         },
         false, kNone},
        {"an empty block between",
         [](cIB& b) {
             Add(b, 1, "ab");
             Add(b, 3, "ab");
         },
         true, kEnds},
        {"unequal",
         [](cIB& b) {
             Add(b, 1, "ab");
             Add(b, 2, "abcd");
         },
         true, kEnds},
        {"empty blocks only", [](cIB& b) { b.IB_Add_Blk(3, false, "", 0, 0); }, true, kNone},
        {"none", [](cIB&) {}, true, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB* made = new cIB;
        c.make(*made);
        cIB* b = made;
        cExpRWBf* s = nullptr;
        if (c.read) {
            s = NewMemStream();
            ASSERT_EQ(made->Obj_ApndTo_RWBf(s), 0);
            b = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
            ASSERT_NE(b, nullptr);
        }
        const Strs before = Blocks(*b);
        const int64_t held = b->IB_Held_Bytes();
        b->IB_Pack_Uniform();
        EXPECT_EQ(Blocks(*b), before);
        const cIB::View view = b->IB_View();
        switch (c.packs) {
        case kNone:
            EXPECT_EQ(b->IB_Held_Bytes(), held);
            break;
        case kEnds:
            EXPECT_LT(b->IB_Held_Bytes(), held);
            EXPECT_EQ(view.spans, nullptr);
            EXPECT_NE(view.ends, nullptr);
            break;
        case kStride:
            EXPECT_LE(b->IB_Held_Bytes(), held - b->IB_Num_Blks() * Long(sizeof(cIB::Span)));
            EXPECT_EQ(view.spans, nullptr);
            EXPECT_EQ(view.ends, nullptr);
            break;
        }
        if (b != made) b->release();
        if (s) s->release();
        made->release();
    }
}

// A store filled block by block and fitted holds only its blocks and a table of their ends (none
// when they are all of one length), with the same blocks and stored bytes, and edits afterwards
// as before.
TEST(BlockStore, AFittedStoreHoldsOnlyItsBlocks) {
    struct Case {
        const char* name;
        Long blocks;
        Long (*len)(Long k);
        bool uniform;
    } cases[] = {
        {"eight-byte values", 5000, [](Long) { return Long(8); }, true},
        {"texts of varied length", 3000, [](Long k) { return Long(2 + 2 * (k % 40)); }, false},
        {"every third block empty", 3000, [](Long k) { return k % 3 == 0 ? Long(0) : Long(8); }, false},
        {"rewritten longer and back", 3000, [](Long k) { return Long(k % 7 == 0 ? 4 : 2); }, false},
        {"no bytes", 10, [](Long) { return Long(0); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB fitted, kept;
        for (cIB* b : {&fitted, &kept})
            for (Long k = 1; k <= c.blocks; ++k) {
                const std::string v(size_t(c.len(k)), char('a' + k % 26));
                Add(*b, k, v + v);
                Add(*b, k, v);
            }
        fitted.IB_Fit();
        EXPECT_EQ(Blocks(fitted), Blocks(kept));
        EXPECT_EQ(StoredBytes(fitted), StoredBytes(kept));
        ExpectStoredOffsets(fitted);
        const int64_t places = c.uniform ? 0 : int64_t(sizeof(Long)) * (fitted.IB_Num_Blks() + 1);
        EXPECT_EQ(fitted.IB_Held_Bytes(), fitted.IB_Data_Len() + places);
        EXPECT_LE(fitted.IB_Held_Bytes(), kept.IB_Held_Bytes());
        for (cIB* b : {&fitted, &kept}) {
            Add(*b, 7, "seven");
            b->IB_Ins_Blk(2, false, "ab", 0, 2);
            Add(*b, b->IB_Num_Blks() + 1, "end");
        }
        EXPECT_EQ(Blocks(fitted), Blocks(kept));
        EXPECT_EQ(StoredBytes(fitted), StoredBytes(kept));
    }
}

// Blocks laid end to end at once make the store that writing each block with bytes in order and
// fitting it makes: the same blocks, stored bytes, held bytes and way of packing, before and
// after sharing equal blocks and edits.
TEST(BlockStore, BlocksLaidEndToEndAreTheBlocksWrittenInOrderAndFitted) {
    struct Case {
        const char* name;
        Long blocks;
        Long (*len)(Long k);
    } cases[] = {
        {"eight-byte values", 3000, [](Long) { return Long(8); }},
        {"one value for all", 3000, [](Long) { return Long(-8); }},
        {"texts of varied length", 2000, [](Long k) { return Long(2 + 2 * (k % 40)); }},
        {"the first empty", 50, [](Long k) { return k == 1 ? Long(0) : Long(8); }},
        {"every third empty", 300, [](Long k) { return k % 3 == 0 ? Long(0) : Long(8); }},
        {"the last ones empty", 300, [](Long k) { return k > 290 ? Long(0) : Long(6); }},
        {"one block", 1, [](Long) { return Long(4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB written, laid;
        std::string bytes;
        std::vector<Long> ends{0};
        for (Long k = 1; k <= c.blocks; ++k) {
            const Long len = c.len(k);
            const std::string v =
                len < 0 ? std::string(size_t(-len), 'x') : std::string(size_t(len), char('a' + k % 26));
            if (!v.empty()) Add(written, k, v);
            bytes += v;
            ends.push_back(Long(bytes.size()));
        }
        written.IB_Fit();
        laid.IB_Lay_End_To_End(bytes.data(), ends.data(), c.blocks);
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(Blocks(laid), Blocks(written));
            EXPECT_EQ(StoredBytes(laid), StoredBytes(written));
            EXPECT_EQ(laid.IB_Held_Bytes(), written.IB_Held_Bytes());
            const cIB::View a = laid.IB_View(), b = written.IB_View();
            EXPECT_EQ(a.spans == nullptr, b.spans == nullptr);
            EXPECT_EQ(a.ends == nullptr, b.ends == nullptr);
            EXPECT_EQ(a.stride, b.stride);
            EXPECT_EQ(a.shared, b.shared);
            ExpectStoredOffsets(laid);
            for (cIB* s : {&laid, &written}) {
                if (round == 0) s->IB_Share_Equal_Blocks();
                if (round == 1) {
                    Add(*s, 1, "12345678");
                    Add(*s, s->IB_Num_Blks() + 1, "end");
                }
            }
        }
    }
}

// A store whose blocks all hold the same bytes keeps them once, and every edit then gives what it
// gives on the same store laid out: the blocks, their offsets, the stored bytes, the view, and a
// store read back from them. Writes of the shared bytes (in place, at the end, or copied from the
// store itself) keep the one copy; any other change lays the blocks out again.
TEST(BlockStore, ASharedStoreEditsAsALaidOutOne) {
    using Edit = void (*)(cIB&);
    struct Case {
        const char* name;
        Edit edit;
        bool staysShared;
    } cases[] = {
        {"nothing", [](cIB&) {}, true},
        {"the same bytes in place", [](cIB& b) { Add(b, 3, "no"); }, true},
        {"the same bytes at the end", [](cIB& b) { Add(b, 0, "no"); }, true},
        {"a null source of the length", [](cIB& b) { b.IB_Add_Blk(2, false, nullptr, 0, 2); }, false},
        {"copied from its own bytes",
         [](cIB& b) {
             char* p = nullptr;
             Long len = 0;
             b.IB_Get_Blk(2, false, nullptr, &p, &len);
             b.IB_Add_Blk(b.IB_Num_Blks() + 1, false, p, 0, len);
         },
         true},
        {"other bytes in place", [](cIB& b) { Add(b, 3, "ye"); }, false},
        {"other bytes in the first block", [](cIB& b) { Add(b, 1, "ye"); }, false},
        {"other bytes at the end", [](cIB& b) { Add(b, 0, "ye"); }, false},
        {"an odd text padded", [](cIB& b) { b.IB_Add_Blk(0, true, "n", 0, 1); }, false},
        {"a longer block", [](cIB& b) { Add(b, 2, "longer"); }, false},
        {"fewer blocks", [](cIB& b) { b.IB_Del_Blk(b.IB_Num_Blks()); }, false},
        {"cleared block", [](cIB& b) { b.IB_Clr_Blk(2); }, false},
        {"cleared last block", [](cIB& b) { b.IB_Clr_Blk(b.IB_Num_Blks()); }, false},
        {"inserted block", [](cIB& b) { b.IB_Ins_Blk(2, false, "no", 0, 2); }, false},
        {"moved block", [](cIB& b) { b.IB_Move_Blk(1, 3); }, false},
        {"block past the end", [](cIB& b) { Add(b, b.IB_Num_Blks() + 3, "no"); }, false},
        {"converted",
         [](cIB& b) {
             cExpRWBf* s = NewMemStream();
             b.IB_Swap_BlkData(s, "i");
             s->release();
         },
         true},
        {"fitted", [](cIB& b) { b.IB_Fit(); }, true},
        {"all cleared", [](cIB& b) { b.IB_Clr_All_Blks(); }, false},
        {"the shared bytes then others",
         [](cIB& b) {
             Add(b, 0, "no");
             Add(b, 2, "ye");
             Add(b, 0, "no");
         },
         false},
    };
    for (Long blocks : {2L, 7L, 5000L}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << blocks << " blocks");
            cIB* plain = new cIB;
            for (Long k = 1; k <= blocks; ++k) Add(*plain, k, "no");
            cExpRWBf* s = NewMemStream();
            ASSERT_EQ(plain->Obj_ApndTo_RWBf(s), 0);
            auto* shared = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
            ASSERT_NE(shared, nullptr);
            shared->IB_Pack_Uniform();
            const int64_t laidOut = shared->IB_Held_Bytes();
            const uint64_t stamp = shared->IB_Stamp();
            shared->IB_Share_Equal_Blocks();
            EXPECT_NE(shared->IB_Stamp(), stamp);
            EXPECT_EQ(shared->IB_Held_Bytes(), 2);
            EXPECT_LT(shared->IB_Held_Bytes(), laidOut);
            EXPECT_EQ(Ptr(*shared, 1), Ptr(*shared, blocks));
            c.edit(*plain);
            c.edit(*shared);
            EXPECT_EQ(Blocks(*shared), Blocks(*plain));
            ExpectStoredOffsets(*shared);
            EXPECT_EQ(StoredBytes(*shared), StoredBytes(*plain));
            EXPECT_EQ(shared->IB_Data_Len(), plain->IB_Data_Len());
            const cIB::View view = shared->IB_View();
            ASSERT_EQ(view.count, shared->IB_Num_Blks());
            const Strs have = Blocks(*shared);
            bool sameView = true;
            for (Long i = 1; i <= view.count; ++i) {
                sameView &= view.Len(i) == Long(have[size_t(i - 1)].size());
                if (view.Len(i) > 0) sameView &= view.Blk(i) == Ptr(*shared, i);
            }
            EXPECT_TRUE(sameView);
            // The first and the last block lie at one place only while the store is shared.
            const Long last = shared->IB_Num_Blks();
            if (last > 1 && shared->IB_Blk_Exists(1) && shared->IB_Blk_Exists(last)) {
                EXPECT_EQ(Ptr(*shared, 1) == Ptr(*shared, last), c.staysShared);
            }
            cExpRWBf* again = NewMemStream();
            ASSERT_EQ(shared->Obj_ApndTo_RWBf(again), 0);
            auto* reread = static_cast<cIB*>(again->RWBf_Get_Obj(new cIB));
            ASSERT_NE(reread, nullptr);
            EXPECT_EQ(Blocks(*reread), Blocks(*plain));
            reread->release();
            again->release();
            shared->release();
            s->release();
            plain->release();
        }
    }
}

// Only a packed store of equal blocks shares them: blocks that differ anywhere, blocks of unequal
// lengths, a single block and a store filled in memory keep their own places.
TEST(BlockStore, OnlyEqualPackedBlocksShare) {
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        bool read;
        bool shares;
    } cases[] = {
        {"equal, read", {"ab", "ab", "ab", "ab"}, true, true},
        {"the last differs", {"ab", "ab", "ab", "ac"}, true, false},
        {"the first differs", {"xb", "ab", "ab", "ab"}, true, false},
        {"unequal lengths", {"ab", "ab", "abab", "ab"}, true, false},
        {"an empty block", {"ab", "", "ab"}, true, false},
        {"one block", {"ab"}, true, false},
        {"equal, filled in memory", {"ab", "ab", "ab"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB* plain = new cIB;
        for (size_t k = 0; k < c.blocks.size(); ++k) Add(*plain, Long(k + 1), c.blocks[k]);
        cIB* b = plain;
        cExpRWBf* s = NewMemStream();
        if (c.read) {
            ASSERT_EQ(plain->Obj_ApndTo_RWBf(s), 0);
            b = static_cast<cIB*>(s->RWBf_Get_Obj(new cIB));
            ASSERT_NE(b, nullptr);
            b->IB_Pack_Uniform();
        }
        const int64_t before = b->IB_Held_Bytes();
        b->IB_Share_Equal_Blocks();
        EXPECT_EQ(b->IB_Held_Bytes() < before, c.shares);
        EXPECT_EQ(Blocks(*b), c.blocks);
        if (b != plain) b->release();
        s->release();
        plain->release();
    }
}

// A shared store read from the other byte order converts its one copy once: every block then
// reads converted, for an even count of blocks as for an odd one.
TEST(BlockStore, ASharedStoreConvertsItsCopyOnce) {
    for (Long n : {2L, 3L, 4L}) {
        SCOPED_TRACE(n);
        ImageBytes img(true);
        img.version(0, 139).header(15);
        img.i32(n);
        img.i32((n + 1) * 4);
        for (Long k = 0; k <= n; ++k) img.i32(2 * k);
        img.i32(2 * n);
        for (Long k = 0; k < n; ++k) img.i16(0x1234);
        cExpRWBf* in = StreamOver(img.bytes());
        auto* got = static_cast<cIB*>(in->RWBf_Get_Obj(new cIB));
        ASSERT_NE(got, nullptr);
        got->IB_Pack_Uniform();
        got->IB_Share_Equal_Blocks();
        ASSERT_EQ(got->IB_Held_Bytes(), 2);
        got->IB_Swap_BlkData(in, "i");
        for (Long k = 1; k <= n; ++k) {
            Int v = 0;
            std::memcpy(&v, Ptr(*got, k), 2);
            EXPECT_EQ(v, 0x1234) << k;
        }
        got->release();
        in->release();
    }
}

// A new block beyond the last of a laid-out store, written the short way, leaves the store as the
// general write does: the same blocks at the same places, the same room, the same stored form.
// Blocks come as a new record's values do (one after another, or with gaps as a row's fields in
// their file's order), texts of odd lengths among them, with edits, clears and copies between.
TEST(BlockStore, ANewBlockBeyondTheLastIsWrittenAsTheGeneralWriteDoes) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        cIB* apart = new cIB;
        cIB* general = new cIB;
        if (round % 4 == 1) {
            apart->IB_Reserve_Blks(50);
            general->IB_Reserve_Blks(50);
        }
        const auto both = [&](auto&& edit) {
            edit(*apart);
            cIB::IB_Set_Adds_New_Blocks_Apart(false);
            edit(*general);
            cIB::IB_Set_Adds_New_Blocks_Apart(true);
        };
        for (int step = 0; step < 120; ++step) {
            const int kind = int(random() % 10);
            const Long n = apart->IB_Num_Blks();
            const Long gap = round % 2 ? Long(random() % 5) : 0;
            const std::string v(size_t(1 + random() % (round % 3 == 2 ? 300 : 12)), char('a' + step % 26));
            const bool text = random() % 3 == 0;
            if (kind < 6) {
                // One more block past the end; 0 for the next.
                const Long i = kind == 0 ? 0 : n + 1 + gap;
                both([&](cIB& b) { b.IB_Add_Blk(i, text, v.data(), 0, Long(v.size())); });
            } else if (kind == 6 && n > 0) {
                const Long i = 1 + Long(random() % n);
                both([&](cIB& b) { b.IB_Clr_Blk(i); });
            } else if (kind == 7 && n > 0) {
                const Long i = 1 + Long(random() % n);
                both([&](cIB& b) { Add(b, i, v); });
            } else if (kind == 8 && n > 0) {
                // A value copied from the store's own bytes to a new block.
                const Long from = 1 + Long(random() % n);
                both([&](cIB& b) {
                    char* p = nullptr;
                    Long len = 0;
                    if (b.IB_Get_Blk(from, false, nullptr, &p, &len))
                        b.IB_Add_Blk(b.IB_Num_Blks() + 1, false, p, 0, len);
                });
            } else if (kind == 9 && step % 30 == 0) {
                both([&](cIB& b) { b.IB_Clr_All_Blks_Keeping_Room(); });
            }
            ASSERT_EQ(Blocks(*apart), Blocks(*general)) << "step " << step;
        }
        ExpectStoredOffsets(*apart);
        EXPECT_EQ(StoredBytes(*apart), StoredBytes(*general));
        EXPECT_EQ(apart->IB_Data_Len(), general->IB_Data_Len());
        EXPECT_EQ(apart->IB_Held_Bytes(), general->IB_Held_Bytes());
        const cIB::View a = apart->IB_View(), g = general->IB_View();
        ASSERT_EQ(a.count, g.count);
        for (Long i = 1; i <= a.count; ++i) {
            EXPECT_EQ(a.Len(i), g.Len(i)) << i;
            if (a.Len(i) > 0) {
                EXPECT_EQ(a.Blk(i) - a.bytes, g.Blk(i) - g.bytes) << i;
            }
        }
        apart->release();
        general->release();
    }
}
