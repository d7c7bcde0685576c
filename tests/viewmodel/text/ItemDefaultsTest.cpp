#include <gtest/gtest.h>

#include <cstring>

#include "core/color/cZOVColor.h"
#include "document/styles/rBarStyle.h"
#include "viewmodel/text/ItemDefaults.h"

namespace {

Int ItemDefaultsAt(const Char* p, int offset) {
    Int v;
    std::memcpy(&v, p + offset, 2);
    return v;
}

}  // namespace

// The alignment's upper four bits become 1110 and its lower twelve stay.
TEST(ItemDefaults, TheBarAlignmentKeepsItsLowBits) {
    struct Case {
        UInt bits, want;
    } cases[] = {{0x0000, 0xE000}, {0xFFFF, 0xEFFF}, {0x1234, 0xE234}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bits);
        rBarAlignment a{5, 6, c.bits};
        GET_DEFAULT_BarAlignment(&a);
        EXPECT_EQ(a.first, 0);
        EXPECT_EQ(a.second, 3);
        EXPECT_EQ(a.bits, c.want);
    }
}

// A plain bar with the revised bar 8 pixels below, progress inside, the default alignment, three
// components of their own sizes and colours, no labels, a black frame colour.
TEST(ItemDefaults, TheDefaultBarStyle) {
    rBarStyle style;
    style.numDataDisp = 4;
    GET_DEFAULT_BarStyle(&style);
    const Char* h = style.header;
    EXPECT_FALSE(style.isMilestone());
    EXPECT_EQ(h[2], 1);
    EXPECT_EQ(int8_t(h[3]), -8);
    EXPECT_EQ(h[4], 2);
    EXPECT_EQ(h[5], 0);
    EXPECT_EQ(ItemDefaultsAt(h, 14), 0);
    EXPECT_EQ(ItemDefaultsAt(h, 16), 3);
    EXPECT_EQ(UInt(ItemDefaultsAt(h, 18)), 0xE000u);
    EXPECT_EQ(ItemDefaultsAt(h, 20), 0);
    EXPECT_EQ(style.numDataDisp, 0);
    EXPECT_EQ(style.color, cZOVColor::black);

    struct Case {
        int part;
        Int startShape, startSize, bodyHeight, endSize;
        UInt red;
    } cases[] = {{0, 5, 8, 8, 8, 147}, {1, 5, 7, 7, 7, 127}, {2, 0, 7, 7, 5, 226}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part);
        const rCOMPONENTPARTDef& p = style.parts[c.part];
        EXPECT_EQ(p.startShape, c.startShape);
        EXPECT_EQ(p.endShape, 5);
        EXPECT_EQ(p.startData, nullptr);
        EXPECT_EQ(ItemDefaultsAt(p.startAppearance, 0), c.startSize);
        EXPECT_EQ(ItemDefaultsAt(p.bodyAppearance, 0), c.bodyHeight);
        EXPECT_EQ(ItemDefaultsAt(p.endAppearance, 0), c.endSize);
        EXPECT_EQ(UInt(ItemDefaultsAt(p.bodyAppearance, 16)), c.red);
        EXPECT_EQ(UInt(ItemDefaultsAt(p.endAppearance, 28)), c.red);
    }
}

// An item record is cleared over the size given, and a size too small for the header is refused.
TEST(ItemDefaults, ASchedItemIsClearedOverItsSize) {
    Char item[90];
    std::memset(item, 0x5A, sizeof item);
    GET_DFLT_SchedItem(item, 84);
    EXPECT_EQ(ItemDefaultsAt(item, 44), 80);
    EXPECT_EQ(ItemDefaultsAt(item, 46), 100);
    EXPECT_EQ(ItemDefaultsAt(item, 60), 0);
    EXPECT_EQ(item[83], 0);
    EXPECT_EQ(item[84], 0x5A);
    Char small[10];
    std::memset(small, 0x5A, sizeof small);
    GET_DFLT_SchedItem(small, 10);
    EXPECT_EQ(small[0], 0x5A);
}
