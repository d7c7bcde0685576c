/*
 * Checks how a stream stores, reads back and byte-swaps a rTInfo record. Sample supplies the
 * record, and two byte tables hold its expected stored form. Version and Join build whole stream
 * images around those tables, which are read back in the same loop as a stream written here. The
 * save-time font change is a shared setting, so its test sets it for each case and resets it at
 * the end.
 */
#include <gtest/gtest.h>

#include "core/color/cZOVColor.h"
#include "core/obj/TestObjects.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/rTInfo.h"

using Bytes = std::vector<unsigned char>;

namespace {

// Each colour component has two different bytes and the line spacing is negative, so a missed swap
// or a lost sign shows up in the comparisons.
rTInfo Sample() {
    rTInfo t;
    t.font = 21;
    t.size = 12;
    t.style = 5;
    t.vAlign = 1;
    t.hAlign = 1;
    t.lineSpacing = -3;
    t.color = cZOVColor(0x1234, 0x5678, 0x9ABC, true);
    return t;
}

// A version record of the given machine type and format number.
Bytes Version(unsigned char machType, unsigned char format) {
    // The format number is stored high byte first for machine type 0, which puts it at offset 7;
    // otherwise it comes low byte first, at offset 4.
    if (machType == 0)
        return {0, 0,  0, 28, 0, 0, 0, format, 0, 0, 0, 0, 0x24, 0xCB,
                0, 12, 0, 8,  0, 0, 0, 0,      0, 0, 0, 0, 0,    16};
    return {28, 0, 0, 0, format, 0, 0, 0, machType, 0, 0xCB, 0x24, 0,  0,
            12, 0, 8, 0, 0,      0, 0, 0, 0,        0, 0,    0,    16, 0};
}

Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The line spacing -3 is FF FD here and FD FF in the little-endian table; single bytes such as the
// style 5 keep their place.
const Bytes kTInfoBE = {0, 21, 0, 12, 5, 1, 0, 1, 0xFF, 0xFD, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 1};
const Bytes kTInfoLE = {21, 0, 12, 0, 5, 1, 1, 0, 0xFD, 0xFF, 0, 0, 0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A, 1};

}  // namespace

TEST(TInfo, StoredFormRoundTripsInEveryByteOrder) {
    rTInfo t = Sample();
    auto* w = StreamOver(std::vector<unsigned char>{});
    w->RWBf_Apnd_Version();
    ASSERT_EQ(w->RWBf_Apnd_TInfo(t), 0);
    ASSERT_EQ(w->RWBf_Apnd_Color(cZOVColor(255, 128, 0, false)), 0);
    Bytes written = BytesOf(w);
    EXPECT_EQ(Bytes(written.begin() + 28, written.begin() + 28 + 19), kTInfoLE);

    struct Case {
        const char* name;
        Bytes image;
    } cases[] = {
        {"native, written here", written},
        {"big-endian, machine type 0",
         Join(Join(Version(0, 139), kTInfoBE), {0, 0, 0, 255, 0, 128, 0, 0, 0})},
        {"PC, machine type 1", Join(Join(Version(1, 139), kTInfoLE), {0, 0, 255, 0, 128, 0, 0, 0, 0})},
        {"format 138 with two padding bytes",
         Join(Join(Join(Version(0, 138), kTInfoBE), {0xEE, 0xEE}), {0, 0, 0, 255, 0, 128, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = StreamOver(c.image);
        ASSERT_EQ(r->RWBf_Read_Version(), 0);
        rTInfo back;
        // The stored form carries no null flag, so one set before the read must still be there
        // after it.
        back.color.SetNull(true);
        ASSERT_EQ(r->RWBf_Get_TInfo(back), 0);
        EXPECT_TRUE(back == t);
        EXPECT_TRUE(back.color.IsNull());
        EXPECT_TRUE(back.color.Is16Bit());
        cZOVColor c8;
        ASSERT_EQ(r->RWBf_Get_Color(c8), 0);
        EXPECT_FALSE(c8.Is16Bit());
        EXPECT_TRUE(c8 == cZOVColor(255, 128, 0, false));
        Char extra;
        // A failing read here shows that nothing is left over, so the two padding bytes of format
        // 138 were skipped as well.
        EXPECT_NE(r->RWBf_Get_Char(extra), 0);
        r->release();
    }
    w->release();
}

TEST(TInfo, SaveTimeFontChangeAltersTheRecordItself) {
    struct Case {
        const char* name;
        bool on;
        Int font, delta, size;
        Int wantFont, wantSize;
    } cases[] = {
        {"off", false, 3, 4, 12, 21, 12},
        {"font and size", true, 3, 4, 12, 3, 16},
        {"nil font keeps it", true, NilI, -2, 12, 21, 10},
        {"nil delta keeps the size", true, 9, NilI, 12, 9, 12},
        {"a size below 2 is not applied", true, 9, -11, 12, 9, 12},
        {"size 2 is applied", true, 9, -10, 12, 9, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeTInfo_OnSave() = rChangeTInfo{c.on, c.font, c.delta};
        rTInfo t = Sample();
        t.size = c.size;
        auto* w = StreamOver(std::vector<unsigned char>{});
        // Appending changes the caller's record too: size 12 with delta 4 becomes 16. With delta
        // -11 the result would be 1, so 12 stays, yet the font still changes to 9.
        ASSERT_EQ(w->RWBf_Apnd_TInfo(t), 0);
        EXPECT_EQ(t.font, c.wantFont);
        EXPECT_EQ(t.size, c.wantSize);
        rTInfo back;
        ASSERT_EQ(w->RWBf_Get_TInfo(back), 0);
        EXPECT_TRUE(back == t);
        w->release();
    }
    ChangeTInfo_OnSave() = rChangeTInfo{};
}

TEST(TInfo, SwapTInfoReversesTheNumbers) {
    auto* s = StreamOver(std::vector<unsigned char>{}, MachineType_Mac);
    rTInfo t = Sample();
    t.color.SetNull(true);
    s->Swap_TInfo(&t);
    EXPECT_EQ(t.font, 21 << 8);
    // -3 is 0xFFFD, and exchanging its bytes gives 0xFDFF.
    EXPECT_EQ(t.lineSpacing, Int(0xFDFF));
    UInt r, g, b;
    t.color.GetRGBColor(&r, &g, &b, true);
    EXPECT_EQ(r, 0x3412);
    EXPECT_EQ(b, 0xBC9A);
    EXPECT_TRUE(t.color.IsNull());
    EXPECT_EQ(t.style, 5);
    s->release();
}
