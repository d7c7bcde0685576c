/*
 * Checks a colour that keeps its components in 8 or 16 bits beside a null flag, then its form in a
 * stream and the dialog that changes it. Comparison brings both colours to one width and leaves
 * the null flag out. The dialog goes through a host installed globally, which the fixture sets
 * before and removes after each of its tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/color/cZOVColor.h"
#include "support/ByteImage.h"

namespace {

struct FakePicker : IColorPickerHost {
    bool answer = false;
    RGBColor pick{1, 2, 3};
    RGBColor shown{};
    int calls = 0;
    bool PickColor(const RGBColor& initial, const char*, RGBColor* chosen) override {
        ++calls;
        shown = initial;
        // The output is written on acceptance alone, so after a cancel the caller has just the
        // false answer to go by.
        if (answer) *chosen = pick;
        return answer;
    }
};

struct ColourPicker : testing::Test {
    FakePicker picker;
    void SetUp() override { ColorPickerHost_Set(&picker); }
    void TearDown() override { ColorPickerHost_Set(nullptr); }
};

}  // namespace

TEST(ZOVColor, WidthsAndEquality) {
    const cZOVColor white8(255, 255, 255, false);
    // Widening multiplies by 256: 255 becomes 65280, not 65535.
    EXPECT_EQ(white8, cZOVColor(65280, 65280, 65280, true));
    EXPECT_NE(white8, cZOVColor::white);
    EXPECT_TRUE(cZOVColor::nullColor == cZOVColor::black);
    EXPECT_TRUE(cZOVColor::nullColor.IsNull());
    EXPECT_FALSE(cZOVColor::black.IsNull());

    UInt r, g, b;
    // Narrowing keeps the high byte: 4660 is 0x1234, which gives 0x12, or 18.
    cZOVColor(4660, 22136, 39612, true).GetRGBColor(&r, &g, &b, false);
    EXPECT_EQ(r, 18);
    EXPECT_EQ(g, 86);
    EXPECT_EQ(b, 154);
    white8.GetRGBColor(&r, &g, &b, true);
    EXPECT_EQ(r, 65280);
    const RGBColor qd = cZOVColor(1, 2, 3, false).GetRGBColorMacQD();
    EXPECT_EQ(qd.red, 256);
    EXPECT_EQ(qd.blue, 768);

    cZOVColor c(true);
    // Setting a colour clears the null flag, and the width follows the latest call.
    c.SetRGBColor(10, 20, 30, false);
    EXPECT_FALSE(c.IsNull());
    EXPECT_FALSE(c.Is16Bit());
    c.SetNull(true);
    c.SetRGBColorMacQD(RGBColor{7, 8, 9});
    EXPECT_FALSE(c.IsNull());
    EXPECT_TRUE(c.Is16Bit());
    EXPECT_EQ(c, cZOVColor(7, 8, 9, true));
}

TEST(ZOVColor, StoredFormRoundTripsAndKeepsTheNullFlag) {
    cExpRWBf* s = NewMemStream();
    cZOVColor nul(true);
    nul.SetRGBColor(100, 200, 300, true);
    // Has to follow SetRGBColor, which would clear the flag again.
    nul.SetNull(true);
    ASSERT_EQ(nul.ApndTo_RWBf(s), 0);
    ASSERT_EQ(cZOVColor(1, 2, 3, false).ApndTo_RWBf(s), 0);
    // Nine bytes for each colour: two zero bytes, three components with the low byte first, and
    // the width flag. 300 is stored as 44, 1, since 1 * 256 + 44 = 300. The null flag is not among
    // them.
    const std::vector<char> expect = {0, 0, 100, 0, char(200), 0, 44, 1, 1, 0, 0, 1, 0, 2, 0, 3, 0, 0};
    EXPECT_EQ(Written(s), expect);

    cZOVColor fresh;
    ASSERT_EQ(fresh.GetFrom_RWBf(s), 0);
    EXPECT_FALSE(fresh.IsNull());
    EXPECT_EQ(fresh, cZOVColor(100, 200, 300, true));
    // Reading replaces components and width but leaves the target's own null flag, so this one
    // stays null and fresh stays not null.
    cZOVColor stayNull(true);
    ASSERT_EQ(stayNull.GetFrom_RWBf(s), 0);
    EXPECT_TRUE(stayNull.IsNull());
    EXPECT_FALSE(stayNull.Is16Bit());
    EXPECT_EQ(stayNull, cZOVColor(1, 2, 3, false));
    // Past the end: the error is handed up.
    EXPECT_NE(fresh.GetFrom_RWBf(s), 0);
    s->release();
}

TEST(ZOVColor, ReadsEitherByteOrder) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "PowerPC" : "PC");
        ImageBytes img(big);
        // GetFrom_RWBf is not told the byte order and has to find it from the stream. Read the
        // wrong way round, 0x00FF and 0xFF00 would change places.
        img.version(big ? 0 : 1).i16(0).i16(0x1234).i16(0x00FF).i16(0xFF00).u8(1);
        cExpRWBf* s = StreamOver(img.bytes());
        cZOVColor c;
        ASSERT_EQ(c.GetFrom_RWBf(s), 0);
        EXPECT_EQ(c, cZOVColor(0x1234, 0x00FF, 0xFF00, true));
        s->release();
    }
}

TEST_F(ColourPicker, ChoiceIsStoredCancelChangesNothing) {
    cZOVColor c(true);
    c.SetRGBColor(1, 2, 3, false);
    c.SetNull(true);
    EXPECT_EQ(cColorMgr::ShowColorDialog(&c), &c);
    // The picker gets 16-bit components even from an 8-bit colour: 1 * 256 = 256.
    EXPECT_EQ(picker.shown.red, 256);
    EXPECT_TRUE(c.IsNull());
    EXPECT_FALSE(c.Is16Bit());

    picker.answer = true;
    picker.pick = RGBColor{1000, 2000, 3000};
    cColorMgr::ShowColorDialog(&c);
    EXPECT_FALSE(c.IsNull());
    EXPECT_TRUE(c.Is16Bit());
    EXPECT_EQ(c, cZOVColor(1000, 2000, 3000, true));
    // A null colour comes straight back without the picker being asked, so the count stays at 2.
    EXPECT_EQ(cColorMgr::ShowColorDialog(nullptr), nullptr);
    EXPECT_EQ(picker.calls, 2);
}

TEST(ZOVColor, WithoutAPickerTheColourStays) {
    cZOVColor c(5, 6, 7, true);
    cColorMgr::ShowColorDialog(&c);
    EXPECT_EQ(c, cZOVColor(5, 6, 7, true));
}
