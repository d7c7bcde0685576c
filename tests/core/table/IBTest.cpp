#include <gtest/gtest.h>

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
    for (Long i = 1; i <= b.mNumBlks; ++i) {
        char* p = nullptr;
        Long len = 0;
        b.IB_Get_Blk(i, false, nullptr, &p, &len);
        v.emplace_back(p, size_t(len));
    }
    return v;
}

void Add(cIB& b, Long i, const std::string& s) { b.IB_Add_Blk(i, false, s.data(), 0, Long(s.size())); }

cIB* Store(std::initializer_list<const char*> blocks) {
    auto* b = new cIB;
    for (const char* s : blocks) Add(*b, 0, s);
    return b;
}

using Strs = std::vector<std::string>;

}  // namespace

TEST(BlockStore, NewStoreIsEmpty) {
    cIB b;
    EXPECT_EQ(b.mNumBlks, 0);
    EXPECT_EQ(b.mIndex[0], 0);
    char* p = reinterpret_cast<char*>(1);
    Long len = 9;
    EXPECT_FALSE(b.IB_Get_Blk(1, false, nullptr, &p, &len));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(len, 0);
}

TEST(BlockStore, StringBlocksArePaddedToEvenLength) {
    cIB b;
    b.IB_Add_Blk(0, true, "abc", 0, 3);
    ASSERT_EQ(b.mNumBlks, 1);
    EXPECT_EQ(b.mIndex[1], 4);
    EXPECT_EQ(b.mDataHdl[3], 0);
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
        {"offset into the data", [](cIB& b) { b.IB_Add_Blk(1, false, "xyz", 1, 2); }, {"yz", "b", "ccc"}},
        {"clear all", [](cIB& b) { b.IB_Clr_All_Blks(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cIB* b = Store({"aa", "b", "ccc"});
        c.edit(*b);
        EXPECT_EQ(Blocks(*b), c.expect);
        EXPECT_EQ(b->mIndex[0], 0);
        b->release();
    }
}

// A value copied from one block of a store into the same store: the bytes must be read before
// the data block is resized or its tail moved.
TEST(BlockStore, SourceInsideTheStore) {
    struct Case {
        const char* name;
        void (*edit)(cIB&);
        Strs expect;
    } cases[] = {
        {"block 3 into block 1",
         [](cIB& b) { b.IB_Add_Blk(1, false, b.mDataHdl, b.mIndex[2], 3); },
         {"ccc", "b", "ccc"}},
        {"block 1 appended",
         [](cIB& b) { b.IB_Add_Blk(0, false, b.mDataHdl, 0, 2); },
         {"aa", "b", "ccc", "aa"}},
        {"block 1 beyond the end",
         [](cIB& b) { b.IB_Add_Blk(5, false, b.mDataHdl, 0, 2); },
         {"aa", "b", "ccc", "", "aa"}},
        {"block 2 shrunk to a part of itself",
         [](cIB& b) { b.IB_Add_Blk(3, false, b.mDataHdl, b.mIndex[2] + 1, 2); },
         {"aa", "b", "cc"}},
        {"block 3 inserted before 1",
         [](cIB& b) { b.IB_Ins_Blk(1, false, b.mDataHdl, b.mIndex[2], 3); },
         {"ccc", "aa", "b", "ccc"}},
        {"blocks 1 and 2 as one string block",
         [](cIB& b) { b.IB_Add_Blk(2, true, b.mDataHdl, 0, 3); },
         {"aa", std::string("aab\0", 4), "ccc"}},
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
    EXPECT_EQ(b.mIndex[2], 10);
    cStr out(u"old");
    EXPECT_TRUE(b.IB_Cpy_Str(2, &out));
    EXPECT_EQ(out.Str_Compare(&s, false), 0);
    EXPECT_FALSE(b.IB_Cpy_Str(1, &out));
    EXPECT_TRUE(out.Str_Empty());
    cStr empty;
    b.IB_Put_Str(2, &empty);
    EXPECT_EQ(b.mNumBlks, 0);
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
        ASSERT_EQ(got->mNumBlks, 2);
        EXPECT_EQ(got->mIndex[1], 2);
        EXPECT_EQ(got->mIndex[2], 6);
        // Block 1 is shorter than the format "l" and stays as it is; block 2 is converted.
        got->IB_Swap_BlkData(in, "l");
        Int v;
        std::memcpy(&v, got->mDataHdl, 2);
        EXPECT_EQ(v, c.big ? 0x3412 : 0x1234);
        Long w;
        std::memcpy(&w, got->mDataHdl + 2, 4);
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
