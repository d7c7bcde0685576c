#include <gtest/gtest.h>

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
    b = REALLOC_HDL(b, 8);
    EXPECT_GE(HDL_SIZE(b), 8);
    const char src[] = "abcdefgh";
    char* c = DATA_TO_HDL(src, 2, 3);
    EXPECT_EQ(std::string(c, 3), "cde");
    c = DATA_TO_XHDL(src, 0, 5, c);
    EXPECT_EQ(std::string(c, 5), "abcde");
    EXPECT_EQ(DATA_TO_XHDL(src, 0, 5, nullptr), nullptr);
    DISP_HDL(b);
    DISP_HDL(c);
}
