/*
 * Checks how cActData and its base cRecData are stored, read back, cloned and given defaults.
 * Several tests compare bytes: an object is appended to a memory stream, and what was written
 * stands for its stored state. Images built by hand with ImageBytes cover both byte orders and an
 * older record layout, and ReadActData turns bytes back into an object. The layout they spell out,
 * a header, a row part and an activity part, must stay in step with what the classes read and
 * write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "document/data/cActData.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// withVersion says whether the bytes begin with a version stamp: images that call version() need
// true, bytes taken from Written need false. The result is an empty pointer when the record cannot
// be read, which TruncatedRecordsFail relies on.
RetainPointer<cActData> ReadActData(const std::vector<char>& bytes, bool withVersion) {
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, withVersion));
    return RetainPointer<cActData>::Adopt(static_cast<cActData*>(s->RWBf_Get_Obj(new cActData)));
}

// A cRecData part in the byte order of the image: version 2, no page break, the given height,
// white background of pattern 1, red bottom line, value C 0, width 25, the two modes, flag off.
ImageBytes& RecDataPart(ImageBytes& b, int height, int backMode, int lineMode) {
    // After the header come 34 bytes in reading order: 2+1+2 here, 9 for each colour, 2 for the
    // pattern between them and 2+2+2+2+1 at the end. A field resized here would shift every later
    // one, including the activity part that a caller appends.
    b.header(cActData::kObjectType).i16(2).u8(0).i16(height);
    b.i16(0).i16(0xFFFF).i16(0xFFFF).i16(0xFFFF).u8(1);  // background colour
    b.i16(1);
    b.i16(0).i16(0xFFFF).i16(0).i16(0).u8(1);  // bottom-line colour
    return b.i16(0).i16(25).i16(backMode).i16(lineMode).u8(0);
}

// Equal bytes from two objects mean that their stored fields agree, so one comparison covers them
// all. EXPECT is used because ASSERT cannot leave a function that returns a value.
std::vector<char> Stored(cActData& a) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(a.Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

}  // namespace

// An activity's data reads the same in either byte order, whether the stream holds the record
// whole or hands it over in pieces, and what follows it is read where it starts.
TEST(RecData, ReadsTheSameInEitherOrderAndAcrossTheStreamsLoads) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "little");
        ImageBytes b(big);
        // The stamp goes with the byte order, 0 for the big-endian image and 2 for the
        // little-endian one, and has to come before the first field that might need swapping.
        b.version(big ? 0 : 2);
        b.header(cActData::kObjectType).i16(2).u8(1).i16(0x0123);
        b.i16(0).i16(0x1234).i16(0x2345).i16(0x3456).u8(0);  // background colour, 8-bit
        b.i16(0x0456);
        b.i16(0).i16(0x4567).i16(0x5678).i16(0x6789).u8(1);  // bottom-line colour
        b.i16(0x0567).i16(0x0678).i16(4).i16(2).u8(1);
        b.i32(5).i16(1).u8(1).i16(0x0789).i16(3).i16(0x089A).i16(0x09AB).i16(0x0ABC);
        b.i16(2).i16(2).i16(0x0BCD).i16(1);
        // A marker after the record. Reading it back intact shows that the reader took exactly the
        // record's bytes, neither fewer nor more.
        b.i32(0x0A0B0C0D);
        auto whole = RetainPointer<cRWBf>::Adopt(StreamOver(b.bytes(), true));
        auto a = RetainPointer<cActData>::Adopt(static_cast<cActData*>(whole->RWBf_Get_Obj(new cActData)));
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->RecData_PageBreak());
        EXPECT_EQ(a->RecData_LineHth(), 0x0123);
        UInt red = 0, green = 0, blue = 0;
        a->RecData_BackColor().GetRGBColor(&red, &green, &blue, false);
        EXPECT_FALSE(a->RecData_BackColor().Is16Bit());
        EXPECT_EQ(red, 0x1234u);
        EXPECT_EQ(blue, 0x3456u);
        a->RecData_BotLineColor().GetRGBColor(&red, &green, &blue, true);
        EXPECT_TRUE(a->RecData_BotLineColor().Is16Bit());
        EXPECT_EQ(green, 0x5678u);
        EXPECT_EQ(a->RecData_BackPattern(), 0x0456);
        EXPECT_EQ(a->RecData_BotLineWidth(), 0x0678);
        EXPECT_TRUE(a->RecData_FlagF());
        EXPECT_TRUE(a->ActData_Collapsed());
        EXPECT_EQ(a->ActData_CollapsedLineHth(), 0x0789);
        EXPECT_EQ(a->ActData_Level(), 3);
        EXPECT_EQ(a->SumMileStone(), 0x0ABC);
        EXPECT_EQ(a->ActData_ValueJ(), 0x0BCD);
        Long next = 0;
        EXPECT_EQ(whole->RWBf_Get_Long(next), 0);
        EXPECT_EQ(next, 0x0A0B0C0D);
        const std::vector<char> stored = Stored(*a);
        // The record is 65 bytes long, so pieces of 1 to 40 bytes end inside it, and single bytes
        // split each multi-byte field across loads. 100 is more than the whole record.
        for (Long chunk : {1L, 5L, 13L, 40L, 100L}) {
            SCOPED_TRACE(chunk);
            auto in = RetainPointer<ChunkedStream>::Adopt(new ChunkedStream(b.bytes(), chunk));
            ASSERT_EQ(in->RWBf_Read_Version(), 0);
            auto got = RetainPointer<cActData>::Adopt(static_cast<cActData*>(in->RWBf_Get_Obj(new cActData)));
            ASSERT_TRUE(got);
            EXPECT_EQ(Stored(*got), stored);
            next = 0;
            EXPECT_EQ(in->RWBf_Get_Long(next), 0);
            EXPECT_EQ(next, 0x0A0B0C0D);
        }
    }
}

TEST(RecData, NewObjectsHaveTheirDefaults) {
    cActData a(20);
    EXPECT_EQ(a.RecData_LineHth(), 20);
    EXPECT_EQ(a.ActData_CollapsedLineHth(), 20);
    EXPECT_EQ(a.ActData_Level(), 1);
    EXPECT_EQ(a.SumBarStyle(), 10);
    EXPECT_EQ(a.SumMileStone(), 0);
    EXPECT_EQ(a.ActData_MasterSumOption(), 2);
    EXPECT_EQ(a.RecData_BackPattern(), 1);
    EXPECT_EQ(a.RecData_BotLineWidth(), 25);
    EXPECT_EQ(a.RecData_BackMode(), 1);
    EXPECT_EQ(a.RecData_LineMode(), 1);
    EXPECT_TRUE(a.RecData_BackColor() == cZOVColor::white);
    EXPECT_TRUE(a.RecData_BotLineColor() == cZOVColor::red);
    EXPECT_FALSE(a.ActData_HasChildren());
    EXPECT_FALSE(a.RecData_Drawn_From_Data());
}

TEST(RecData, RoundTripAndClone) {
    auto a = RetainPointer<cActData>::Adopt(new cActData(31));
    a->RecData_Set_PageBreak(true);
    a->RecData_Set_BackColor(cZOVColor(10, 20, 30, false));
    a->RecData_Set_BackPattern(3);
    a->RecData_Set_BotLineColor(cZOVColor(1, 2, 3, true));
    a->RecData_Set_ValueC(7);
    a->RecData_Set_BotLineWidth(200);
    a->RecData_Set_BackMode(4);
    a->RecData_Set_LineMode(3);
    a->RecData_Set_FlagF(true);
    a->ActData_Set_Level(3);
    a->ActData_Set_Collapsed(true);
    a->ActData_Set_CollapsedLineHth(12);
    a->SetSumBarStyle(44);
    a->SetSumMileStone(45);
    a->ActData_Set_PerStyleSumOption(2);
    a->ActData_Set_SumMileStoneOption(2);
    a->ActData_Set_ValueJ(5);
    a->ActData_Set_MileStoneStyleOption(1);

    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(a->Obj_ApndTo_RWBf(s.get()), 0);
    const std::vector<char> first = Written(s.get());
    // Header 6, row part 2+1+2+9+2+9+2+2+2+2+1, activity part 4+2+1+2*5+2*4.
    EXPECT_EQ(first.size(), 6u + 34u + 25u);

    RetainPointer<cActData> back = ReadActData(first, false);
    ASSERT_TRUE(back);
    auto s2 = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(back->Obj_ApndTo_RWBf(s2.get()), 0);
    EXPECT_EQ(Written(s2.get()), first);
    EXPECT_EQ(back->ActData_Level(), 3);
    EXPECT_TRUE(back->ActData_HasChildren());
    EXPECT_TRUE(back->RecData_Drawn_From_Data());

    auto clone = RetainPointer<cObj>::Adopt(a->Clone());
    ASSERT_NE(dynamic_cast<cActData*>(clone.get()), nullptr);
    auto s3 = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(clone->Obj_ApndTo_RWBf(s3.get()), 0);
    EXPECT_EQ(Written(s3.get()), first);
}

// The copy a clone makes is what the stream round trip made: every stored field, and the colours'
// null flags (not stored) as a new object has them.
TEST(RecData, ClonesAreTheStreamRoundTrip) {
    cRecData row(17);
    cActData activity(23);
    for (cRecData* data : {&row, static_cast<cRecData*>(&activity)}) {
        data->RecData_Set_BackColor(cZOVColor::nullColor);
        data->RecData_Set_BotLineColor(cZOVColor(5, 6, 7, false));
        data->RecData_Set_BotLineWidth(NilI);
        data->RecData_Set_FlagF(true);
    }
    activity.ActData_Set_Collapsed(true);
    // Set after the collapsed flag, so 9 goes to the collapsed height and the open height stays
    // 23. The null pointer means that the old height is not wanted.
    activity.RecData_Set_LineHth(9, nullptr);
    activity.SetSumMileStone(3);
    for (const cRecData* data :
         {static_cast<const cRecData*>(&row), static_cast<const cRecData*>(&activity)}) {
        auto copied = RetainPointer<cObj>::Adopt(data->Clone());
        // Naming cObj bypasses virtual dispatch and runs the base class's copy through a stream,
        // the yardstick for the direct copy above.
        auto streamed = RetainPointer<cObj>::Adopt(data->cObj::Clone());
        auto* a = dynamic_cast<cRecData*>(copied.get());
        auto* b = dynamic_cast<cRecData*>(streamed.get());
        ASSERT_TRUE(a && b);
        // Clone was called through a cRecData pointer, yet an activity must give an activity. The
        // copy also starts with one reference of its own.
        EXPECT_TRUE(typeid(*a) == typeid(*data));
        EXPECT_EQ(a->retainCount(), 1);
        EXPECT_EQ(a->RecData_BackColor().IsNull(), b->RecData_BackColor().IsNull());
        EXPECT_EQ(a->RecData_BotLineColor().IsNull(), b->RecData_BotLineColor().IsNull());
        auto sa = RetainPointer<cRWBf>::Adopt(NewMemStream());
        auto sb = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(a->Obj_ApndTo_RWBf(sa.get()), 0);
        ASSERT_EQ(b->Obj_ApndTo_RWBf(sb.get()), 0);
        EXPECT_EQ(Written(sa.get()), Written(sb.get()));
    }
}

TEST(RecData, DrawnFromDataByEitherMode) {
    // Modes 2 and 4 count as drawn from data on either side, 1 and 3 do not. So 1/4 is drawn and
    // 3/3 is not.
    struct Case {
        Int back, line;
        bool drawn;
    } cases[] = {
        {1, 1, false}, {2, 1, true}, {4, 1, true}, {3, 1, false}, {1, 2, true}, {1, 4, true}, {3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.back << "/" << c.line);
        cRecData r(20);
        r.RecData_Set_BackMode(c.back);
        r.RecData_Set_LineMode(c.line);
        EXPECT_EQ(r.RecData_Drawn_From_Data(), c.drawn);
    }
}

TEST(RecData, CollapsedRowSetsItsCollapsedHeight) {
    cActData a(20);
    Int old = 0;
    a.RecData_Set_LineHth(30, &old);
    EXPECT_EQ(old, 20);
    EXPECT_EQ(a.RecData_LineHth(), 30);
    a.ActData_Set_Collapsed(true);
    // While collapsed, the setter reports and changes the collapsed height only: the old value is
    // 20, not the open row's 30, and 30 is still there afterwards.
    a.RecData_Set_LineHth(15, &old);
    EXPECT_EQ(old, 20);
    EXPECT_EQ(a.ActData_CollapsedLineHth(), 15);
    EXPECT_EQ(a.RecData_LineHth(), 30);
}

// Version-3 activities kept one summary option; both byte orders.
TEST(RecData, Version3SummaryOptionsAreDerived) {
    // Master 2 with G equal to 1 turns into master 1, per-style 2 and J 1. The other rows give
    // per-style 1 and J 0, and there master 5 becomes 2 while 1 and 2 are kept.
    struct Case {
        int master, valueG;
        Int wantMaster, wantPerStyle, wantJ;
    } cases[] = {
        {2, 1, 1, 2, 1},
        {2, 0, 2, 1, 0},
        {1, 1, 1, 1, 0},
        {5, 3, 2, 1, 0},
    };
    for (bool big : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (big ? "big" : "little") << " master " << c.master << " G " << c.valueG);
            ImageBytes b(big);
            b.version(big ? 0 : 2);
            RecDataPart(b, 22, 2, 1);
            // A version-3 activity part stops after the milestone, 17 bytes in. The image ends
            // there too, so a reader that asked for the four later values would run out of bytes.
            b.i32(3).i16(c.master).u8(1).i16(11).i16(4).i16(c.valueG).i16(12).i16(13);
            RetainPointer<cActData> a = ReadActData(b.bytes(), true);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->RecData_LineHth(), 22);
            EXPECT_EQ(a->RecData_BackMode(), 2);
            EXPECT_EQ(a->ActData_CollapsedLineHth(), 11);
            EXPECT_EQ(a->ActData_Level(), 4);
            EXPECT_TRUE(a->ActData_Collapsed());
            EXPECT_EQ(a->SumBarStyle(), 12);
            EXPECT_EQ(a->SumMileStone(), 13);
            EXPECT_EQ(a->ActData_MasterSumOption(), c.wantMaster);
            EXPECT_EQ(a->ActData_PerStyleSumOption(), c.wantPerStyle);
            EXPECT_EQ(a->ActData_ValueJ(), c.wantJ);
        }
    }
}

TEST(RecData, TruncatedRecordsFail) {
    auto a = RetainPointer<cActData>::Adopt(new cActData(20));
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(a->Obj_ApndTo_RWBf(s.get()), 0);
    const std::vector<char> whole = Written(s.get());
    // The cuts fall at different depths: 6 leaves only the header, 10 ends between the two bytes
    // of the height, 30 comes just before the last byte of the bottom-line colour, and the final
    // one lacks a single byte.
    for (size_t n : {size_t(6), size_t(10), size_t(30), whole.size() - 1}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ReadActData(std::vector<char>(whole.begin(), whole.begin() + long(n)), false));
    }
}
