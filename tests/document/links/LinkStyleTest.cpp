/*
 * Checks one link style object: its defaults, its reset, its stored form and its copies. Most
 * tests start from a style in which every member differs from the default, so a member that is
 * skipped by the reset, the stream or the copy shows up as an inequality. Stored records are read
 * back through one helper, which hands over an owned object or null.
 */
#include <gtest/gtest.h>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/links/cLinkStyle.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

cLinkStyle Changed() {
    cLinkStyle s;
    s.mShape = 3;
    s.mFlag = false;
    s.mLinePattern = 4;
    s.mLineWidth = NilI;
    s.mLineColor = cZOVColor(65535, 0, 0, true);
    s.mArrowHead = {0.25, 12, 3};
    s.mFillPattern = 2;
    s.mFillColor = cZOVColor(0, 0, 200, false);
    s.mArrowKind = 2;
    return s;
}

// The types are registered before the read, so each test can run alone. Adopt takes over the
// reference that the read returns, and a null result stays null through the cast.
RetainPointer<cLinkStyle> ReadStyle(cRWBf* s) {
    RegisterDocumentObjTypes();
    return RetainPointer<cLinkStyle>::Adopt(static_cast<cLinkStyle*>(s->RWBf_Read_Obj()));
}

TEST(LinkStyle, DefaultsAndSetDefault) {
    cLinkStyle s;
    EXPECT_EQ(s.mShape, 1);
    EXPECT_TRUE(s.mFlag);
    EXPECT_EQ(s.mLinePattern, 1);
    EXPECT_EQ(s.mLineWidth, 1);
    EXPECT_EQ(s.mLineColor, cZOVColor::black);
    EXPECT_DOUBLE_EQ(s.mArrowHead.halfAngle, 0.5235987755982988);
    EXPECT_EQ(s.mArrowHead.length, 8);
    EXPECT_EQ(s.mArrowHead.notch, 0);
    EXPECT_EQ(s.mFillPattern, 1);
    EXPECT_EQ(s.mFillColor, cZOVColor::black);
    EXPECT_EQ(s.mArrowKind, 3);

    cLinkStyle c = Changed();
    // Without this difference the equality after the reset would prove nothing.
    ASSERT_NE(c, s);
    c.LinkStyle_Set_Default();
    EXPECT_EQ(c, s);
}

TEST(LinkStyle, RoundTripKeepsEveryMember) {
    cLinkStyle style = Changed();
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(style.Obj_ApndTo_RWBf(s.get()), 0);
    EXPECT_EQ(s->RWBf_Length(), cLinkStyle::kStoredSize);
    auto back = ReadStyle(s.get());
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(*back, style);
}

TEST(LinkStyle, ReadsBigEndianImage) {
    ImageBytes img(true);
    img.version(0).header(cLinkStyle::kObjectType).i16(2).u8(2).u8(0).i16(5).i16(3);
    img.i16(0).i16(1).i16(2).i16(3).u8(1);  // line colour
    img.f64(0.75).i16(9).i16(1).i16(6);
    // These values show a missed byte swap: 256 is the bytes 01 00, which read in the other order
    // give 1.
    img.i16(0).i16(256).i16(512).i16(768).u8(1);  // fill colour
    img.i16(4);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    auto back = ReadStyle(s.get());
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(back->mShape, 2);
    EXPECT_FALSE(back->mFlag);
    EXPECT_EQ(back->mLinePattern, 5);
    EXPECT_EQ(back->mLineWidth, 3);
    EXPECT_EQ(back->mLineColor, cZOVColor(1, 2, 3, true));
    EXPECT_DOUBLE_EQ(back->mArrowHead.halfAngle, 0.75);
    EXPECT_EQ(back->mArrowHead.length, 9);
    EXPECT_EQ(back->mArrowHead.notch, 1);
    EXPECT_EQ(back->mFillPattern, 6);
    EXPECT_EQ(back->mFillColor, cZOVColor(256, 512, 768, true));
    EXPECT_EQ(back->mArrowKind, 4);
}

TEST(LinkStyle, DuplicateOutlivesItsSource) {
    auto source = RetainPointer<cLinkStyle>::Adopt(new cLinkStyle(Changed()));
    auto copy = RetainPointer<cLinkStyle>::Adopt(source->LinkStyle_Duplicate());
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_NE(copy.get(), source.get());
    // The source goes first, so the comparison can't lean on anything it still held.
    source.reset();
    EXPECT_EQ(*copy, Changed());
    EXPECT_EQ(copy->retainCount(), 1);
}

TEST(LinkStyle, TruncatedRecordFails) {
    cLinkStyle style;
    auto w = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(style.Obj_ApndTo_RWBf(w.get()), 0);
    const std::vector<char> whole = Written(w.get());
    // The cut comes three bytes before the end, so the record starts soundly and runs out only in
    // its last members. The reader must then give null, not a half-filled style.
    const std::vector<char> bytes(whole.begin(), whole.begin() + (cLinkStyle::kStoredSize - 3));
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
    EXPECT_EQ(ReadStyle(s.get()).get(), nullptr);
}

}  // namespace
