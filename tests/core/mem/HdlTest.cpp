#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/mem/cHdl.h"

TEST(HeapBlock, ReallocOfNullThrowsMem0) {
    try {
        REALLOC_HDL(nullptr, 10);
        FAIL() << "no exception";
    } catch (ULong code) {
        EXPECT_EQ(code, 0x4D656D30u);
    }
}

TEST(HeapBlock, NegativeSizesCountAsZeroAndCopiesHoldTheirBytes) {
    char* b = NEW_HDL(-5);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(HDL_SIZE(b), 0);
    b = REALLOC_HDL(b, 8);
    EXPECT_EQ(HDL_SIZE(b), 8);
    const char src[] = "abcdefgh";
    char* c = DATA_TO_HDL(src, 2, 3);
    EXPECT_EQ(std::string(c, 3), "cde");
    EXPECT_EQ(HDL_SIZE(c), 3);
    c = DATA_TO_XHDL(src, 0, 5, c);
    EXPECT_EQ(std::string(c, 5), "abcde");
    EXPECT_EQ(HDL_SIZE(c), 5);
    EXPECT_EQ(DATA_TO_XHDL(src, 0, 5, nullptr), nullptr);
    EXPECT_EQ(HDL_SIZE(nullptr), 0);
    DISP_HDL(b);
    DISP_HDL(c);
    DISP_HDL(nullptr);
}

// A block reports the size it was given, never the allocator's rounded-up room: the polygon,
// picture and stream code append at and write up to that size. Each size here leaves the C
// heap some slack; the bytes kept across a resize are the smaller size's, and the block keeps
// the alignment of any type. Large blocks lie a little way into their heap blocks, and a block
// that grows large is moved there.
TEST(HeapBlock, ABlockKnowsTheSizeItWasGiven) {
    struct Case {
        Long size, resized;
    } cases[] = {{1, 2},          {13, 14},     {14, 18},       {25, 13},     {100, 4097},
                 {4097, 1},       {0, 31},      {31, 0},        {100, 70000}, {65535, 65536},
                 {70000, 300000}, {300000, 10}, {65536, 65535}, {0, 65536}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.size << " -> " << k.resized);
        char* b = NEW_HDL(k.size);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(HDL_SIZE(b), k.size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
        for (Long i = 0; i < k.size; ++i) b[i] = char('a' + i % 26);
        b = REALLOC_HDL(b, k.resized);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(HDL_SIZE(b), k.resized);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
        for (Long i = 0; i < std::min(k.size, k.resized); ++i) ASSERT_EQ(b[i], char('a' + i % 26)) << i;
        DISP_HDL(b);
    }
}

// The shared empty block is a block of size 0 to every call: freeing it leaves it, resizing or
// refilling it gives a block of its own, and it stays empty for the next one to take it.
TEST(HeapBlock, TheSharedEmptyBlockActsAsABlockOfSizeZero) {
    char* e = EMPTY_HDL();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, EMPTY_HDL());
    EXPECT_EQ(HDL_SIZE(e), 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(e) % alignof(std::max_align_t), 0u);
    DISP_HDL(e);
    EXPECT_EQ(HDL_SIZE(EMPTY_HDL()), 0);

    const char src[] = "abcdefgh";
    struct Case {
        const char* name;
        char* (*make)(const char*);
        Long size;
    } cases[] = {
        {"resized", [](const char*) { return REALLOC_HDL(EMPTY_HDL(), 6); }, 6},
        {"resized to nothing", [](const char*) { return REALLOC_HDL(EMPTY_HDL(), 0); }, 0},
        {"refilled", [](const char* s) { return DATA_TO_XHDL(s, 1, 4, EMPTY_HDL()); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char* b = c.make(src);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(b, EMPTY_HDL());
        EXPECT_EQ(HDL_SIZE(b), c.size);
        for (Long i = 0; i < c.size; ++i) b[i] = 'z';
        b = REALLOC_HDL(b, c.size + 3);
        EXPECT_EQ(HDL_SIZE(b), c.size + 3);
        DISP_HDL(b);
        EXPECT_EQ(HDL_SIZE(EMPTY_HDL()), 0);
    }
    char* filled = DATA_TO_XHDL(src, 1, 4, EMPTY_HDL());
    EXPECT_EQ(std::string(filled, 4), "bcde");
    DISP_HDL(filled);
}
