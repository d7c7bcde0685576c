#include <gtest/gtest.h>

#include <typeinfo>

#include "core/obj/RetainPointer.h"
#include "document/data/cActData.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

RetainPointer<cActData> ReadActData(const std::vector<char>& bytes, bool withVersion) {
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, withVersion));
    return RetainPointer<cActData>::Adopt(static_cast<cActData*>(s->RWBf_Get_Obj(new cActData)));
}

// A cRecData part in the byte order of the image: version 2, no page break, the given height,
// white background of pattern 1, red bottom line, value C 0, width 25, the two modes, flag off.
ImageBytes& RecDataPart(ImageBytes& b, int height, int backMode, int lineMode) {
    b.header(cActData::kObjectType).i16(2).u8(0).i16(height);
    b.i16(0).i16(0xFFFF).i16(0xFFFF).i16(0xFFFF).u8(1);  // background colour
    b.i16(1);
    b.i16(0).i16(0xFFFF).i16(0).i16(0).u8(1);  // bottom-line colour
    return b.i16(0).i16(25).i16(backMode).i16(lineMode).u8(0);
}

}  // namespace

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
    activity.RecData_Set_LineHth(9, nullptr);
    activity.SetSumMileStone(3);
    for (const cRecData* data :
         {static_cast<const cRecData*>(&row), static_cast<const cRecData*>(&activity)}) {
        auto copied = RetainPointer<cObj>::Adopt(data->Clone());
        auto streamed = RetainPointer<cObj>::Adopt(data->cObj::Clone());
        auto* a = dynamic_cast<cRecData*>(copied.get());
        auto* b = dynamic_cast<cRecData*>(streamed.get());
        ASSERT_TRUE(a && b);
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
    a.RecData_Set_LineHth(15, &old);
    EXPECT_EQ(old, 20);
    EXPECT_EQ(a.ActData_CollapsedLineHth(), 15);
    EXPECT_EQ(a.RecData_LineHth(), 30);
}

// Version-3 activities kept one summary option; both byte orders.
TEST(RecData, Version3SummaryOptionsAreDerived) {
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
    for (size_t n : {size_t(6), size_t(10), size_t(30), whole.size() - 1}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ReadActData(std::vector<char>(whole.begin(), whole.begin() + long(n)), false));
    }
}
