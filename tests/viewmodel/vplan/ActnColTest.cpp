/*
 * Builds strip column objects in memory, edits which columns they display, and compares positions,
 * widths and totals. Stored forms are tested by writing to a memory stream and reading back, and
 * by byte images assembled by hand for big-endian, older-format and damaged input. The column
 * tests call ActnCol_Build before they edit or write an object, while an object to be read into is
 * passed in unbuilt. The last two tests treat rTrkWndOptions in a similar way, as a stream record
 * and as a pair of packed values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "support/ByteImage.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cRsrcActnCol.h"
#include "viewmodel/vplan/cSchedActnCol.h"
#include "viewmodel/vplan/rTrkWndOptions.h"

namespace {

using ZOV::RetainPointer;

// Goes by display position, counted from 1, and maps position to column id to width, so a column
// that is not displayed adds nothing to the list.
std::vector<Int> Widths(cActnCol& a) {
    std::vector<Int> out;
    for (Long pos = 1; pos <= a.ActnCol_NumDisColumns(); ++pos)
        out.push_back(a.ActnCol_Get_ColID_Wth(UInt(a.ActnCol_ColID_From_ColDisNum(pos))));
    return out;
}

std::vector<Int> Shown(cActnCol& a) {
    std::vector<Int> out;
    for (Long pos = 1; pos <= a.ActnCol_NumDisColumns(); ++pos)
        out.push_back(a.ActnCol_ColID_From_ColDisNum(pos));
    return out;
}

// The caller gives up fresh and keeps only the returned pointer, which the tests expect to be null
// after a failed read. The cast to T is unchecked, so the bytes must describe an object that fits
// T.
template <class T>
RetainPointer<T> ActnColReadInto(T* fresh, const std::vector<char>& bytes, bool withVersion, Int* err) {
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, withVersion));
    cObj* read = s->RWBf_Get_Obj(fresh);
    *err = s->RWBf_Last_Err();
    return RetainPointer<T>::Adopt(static_cast<T*>(read));
}

// A column record in the stored form of a table of Int lines.
ImageBytes& Table(ImageBytes& img, Int size, const std::vector<std::vector<int>>& lines) {
    // Writes line count, line size in bytes, then total bytes: five lines of three Ints give 5, 6
    // and 30. The size is not checked against the lines, so it must be twice the number of values
    // in a line.
    img.header(cVLT::kObjectType).i32(Long(lines.size())).i16(size).i32(Long(lines.size()) * size);
    for (const auto& line : lines)
        for (int v : line) img.i16(v);
    return img;
}

}  // namespace

// A freshly built schedule strip shows the five columns 22, 19, 19, 19, 19 wide; the base alone
// knows only the row id.
TEST(ActnCol, BuildMakesOneColumnPerType) {
    // Each total is the sum of its widths, 22 + 4 * 19 = 98. The types value is one above the
    // highest column type: with 6, types 1 to 5 map to themselves and 6 gives 0.
    struct Case {
        cActnCol* columns;
        std::vector<Int> widths;
        Int total;
        Int types;
    } cases[] = {
        {new cSchedActnCol, {22, 19, 19, 19, 19}, 98, 6},
        {new cRsrcActnCol, {22, 19, 19, 19, 19}, 98, 6},
        {new cActnCol, {22}, 22, 2},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.total);
        // Adopted before the first ASSERT, whose early return would otherwise leave this object
        // unreleased.
        RetainPointer<cActnCol> held = RetainPointer<cActnCol>::Adopt(c.columns);
        ASSERT_EQ(cActnCol::ActnCol_Build(c.columns), c.columns);
        EXPECT_EQ(Widths(*c.columns), c.widths);
        EXPECT_EQ(c.columns->ActnCol_TotWth(), c.total);
        EXPECT_TRUE(c.columns->ActnCol_Visible());
        EXPECT_EQ(c.columns->ActnCol_Num_ActnTypes(), c.types);
        for (Int t = 1; t < c.types; ++t) EXPECT_EQ(c.columns->ActnCol_ColID_From_ActnType(t), t);
        EXPECT_EQ(c.columns->ActnCol_ColID_From_ActnType(Int(c.types)), 0);
    }
    EXPECT_EQ(cActnCol::ActnCol_Build(nullptr), nullptr);
}

// The layouts' edits of the display table: clearing, adding at a position, deleting (the table
// goes when it is empty) and the widths that follow.
TEST(ActnCol, DisplayTableEdits) {
    auto a = RetainPointer<cSchedActnCol>::Adopt(new cSchedActnCol);
    cActnCol::ActnCol_Build(a.get());
    IActnCol& i = *a;
    i.ActnCol_Clear_ColDisTbl();
    EXPECT_EQ(a->ActnCol_TotWth(), 0);
    EXPECT_FALSE(i.ActnCol_Displaying_ColID(1));
    EXPECT_EQ(i.ActnCol_ColDisNum_From_ColID(1), NilI);
    // Column 2 is left out, giving 22 + 3 * 19 = 79, so that adding it at position 2 later has to
    // move 3, 4 and 5 along.
    for (Int t : {1, 3, 4, 5}) i.ActnCol_Add_Column_To_ColDisTbl(t, t);
    EXPECT_EQ(Shown(*a), (std::vector<Int>{1, 3, 4, 5}));
    EXPECT_EQ(i.ActnCol_VDate_ColWth(), 79);
    i.ActnCol_Add_Column_To_ColDisTbl(2, 2);
    EXPECT_EQ(Shown(*a), (std::vector<Int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(i.ActnCol_ColDisNum_From_ColID(4), 4);
    // Id 9 is not displayed, so this delete must change nothing; the list checked below has lost
    // only column 2, removed by the next line.
    i.ActnCol_Delete_Column_From_ColDisTbl(i.ActnCol_ColDisNum_From_ColID(9));
    i.ActnCol_Delete_Column_From_ColDisTbl(2);
    EXPECT_EQ(Shown(*a), (std::vector<Int>{1, 3, 4, 5}));
    // Later columns move up after each delete, so position 1 is removed four times to empty the
    // table.
    for (int n = 0; n < 4; ++n) i.ActnCol_Delete_Column_From_ColDisTbl(1);
    EXPECT_EQ(a->ActnCol_ColDisTbl(), nullptr);
    EXPECT_EQ(i.ActnCol_VDate_ColWth(), 0);

    // The width is set while no display table exists. It must be kept with the column and count
    // once column 1 is added again.
    a->ActnCol_Set_ColID_Wth(1, 30, true, true);
    a->ActnCol_Add_Column_To_ColDisTbl(1, 1);
    EXPECT_EQ(i.ActnCol_VDate_ColWth(), 30);
    EXPECT_EQ(a->ActnCol_Get_ColID_Wth(9), NilI);
}

// The stored form comes back whole, written natively and from a big-endian writer; a stream of
// format 136 widens the narrow columns other than the row id.
TEST(ActnCol, StreamRoundTripsInBothByteOrders) {
    auto a = RetainPointer<cSchedActnCol>::Adopt(new cSchedActnCol);
    cActnCol::ActnCol_Build(a.get());
    a->ActnCol_Delete_Column_From_ColDisTbl(2);
    a->ActnCol_Set_ColID_Wth(1, 30, true, false);
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(a->Obj_ApndTo_RWBf(s.get()), 0);
    const std::vector<char> bytes = Written(s.get());
    Int err = 0;
    auto back = ActnColReadInto(new cSchedActnCol, bytes, false, &err);
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(Shown(*back), (std::vector<Int>{1, 3, 4, 5}));
    EXPECT_EQ(Widths(*back), (std::vector<Int>{30, 19, 19, 19}));
    EXPECT_EQ(back->ActnCol_TotWth(), 87);
    // Writing the copy again and comparing bytes also catches stored fields that the shown ids,
    // widths and total would not reveal.
    auto again = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(back->Obj_ApndTo_RWBf(again.get()), 0);
    EXPECT_EQ(Written(again.get()), bytes);

    // Column 4 is stored 16 wide. Format 139 keeps it, 22 + 16 + 19 = 57; format 136 makes it 19,
    // giving 60. Both images store 57, so the total has to follow the widening.
    struct Case {
        int format;
        std::vector<Int> widths;
        Int total;
    } cases[] = {{139, {22, 16, 19}, 57}, {136, {22, 19, 19}, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ImageBytes img(true);
        img.version(MachineType_Mac, c.format);
        img.header(cVPlnActnCol::kObjectType).i16(2).i32(1);
        Table(img, 6, {{1, 22, 1}, {2, 19, 0}, {3, 19, 0}, {4, 16, 0}, {5, 19, 0}});
        img.i32(1);
        Table(img, 2, {{1}, {4}, {5}});
        img.i16(57).u8(1).i16(2);
        std::vector<char> image = img.bytes();
        // Formats before 139 carry two more fields around each table's count.
        if (c.format < 139) {
            // Built by hand because Table writes the newer layout. Here an i16 precedes the line
            // count and an i32 follows the line size, before the byte totals 5 * 6 = 30 and 3 * 2
            // = 6.
            ImageBytes old(true);
            old.version(MachineType_Mac, c.format);
            old.header(cVPlnActnCol::kObjectType).i16(2).i32(1);
            old.header(cVLT::kObjectType).i16(0).i32(5).i16(6).i32(0).i32(30);
            for (int v : {1, 22, 1, 2, 19, 0, 3, 19, 0, 4, 16, 0, 5, 19, 0}) old.i16(v);
            old.i32(1).header(cVLT::kObjectType).i16(0).i32(3).i16(2).i32(0).i32(6).i16(1).i16(4).i16(5);
            old.i16(57).u8(1).i16(2);
            image = old.bytes();
        }
        auto read = ActnColReadInto(new cSchedActnCol, image, true, &err);
        ASSERT_NE(read.get(), nullptr);
        EXPECT_EQ(Widths(*read), c.widths);
        EXPECT_EQ(read->ActnCol_TotWth(), c.total);
        EXPECT_TRUE(read->ActnCol_Visible());
    }
}

// A table of another line size or a table cut short fails the read with an error.
TEST(ActnCol, DamagedStreamsFailTheRead) {
    // The count and byte total agree with the 4-byte lines, so the failure comes from the line
    // size, where the column table has 6. The other image announces 30 bytes of lines and ends
    // there.
    ImageBytes wrongSize(false);
    wrongSize.header(cVPlnActnCol::kObjectType).i16(2).i32(1);
    Table(wrongSize, 4, {{1, 22}});
    ImageBytes cut(false);
    cut.header(cVPlnActnCol::kObjectType).i16(2).i32(1).header(cVLT::kObjectType).i32(5).i16(6).i32(30);
    for (const ImageBytes* img : {&wrongSize, &cut}) {
        Int err = 0;
        auto read = ActnColReadInto(new cSchedActnCol, img->bytes(), false, &err);
        EXPECT_EQ(read.get(), nullptr);
        EXPECT_NE(err, 0);
    }
}

TEST(TrkWndOptions, DefaultsAndStreamInBothByteOrders) {
    const rTrkWndOptions dflt;
    EXPECT_FALSE(dflt.flag1);
    EXPECT_TRUE(dflt.flag2 && dflt.flag3 && dflt.flag4 && dflt.flag6 && dflt.flag7);
    EXPECT_FALSE(dflt.flag5);
    EXPECT_EQ(dflt.kind1, 1);
    EXPECT_EQ(dflt.kind2, 1);

    // Five fields are moved off their defaults, so a read that skipped one of them would leave
    // back unequal. The negative kind1 also checks that the sign survives the byte swap.
    rTrkWndOptions o;
    o.flag1 = true;
    o.flag3 = false;
    o.kind1 = -2;
    o.flag5 = true;
    o.kind2 = 7;
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(o.appendToRWBf(s.get()), 0);
    const std::vector<char> bytes = Written(s.get());
    // Seven flags of one byte and two Ints of two bytes make 11.
    EXPECT_EQ(bytes.size(), 11u);
    rTrkWndOptions back;
    auto r = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
    ASSERT_EQ(back.getFromRWBf(r.get()), 0);
    EXPECT_EQ(back, o);

    ImageBytes big(true);
    // The stored order is flags 1 to 4, kind1, flags 5 to 7, then kind2.
    big.version(MachineType_Mac).u8(1).u8(1).u8(0).u8(1).i16(-2).u8(1).u8(1).u8(1).i16(7);
    rTrkWndOptions swapped;
    auto b = RetainPointer<cExpRWBf>::Adopt(StreamOver(big.bytes()));
    ASSERT_EQ(swapped.getFromRWBf(b.get()), 0);
    EXPECT_EQ(swapped, o);

    // Six bytes hold the first four flags and kind1, so the data ends just before flag5.
    rTrkWndOptions cut;
    auto c = RetainPointer<cExpRWBf>::Adopt(
        StreamOver(std::vector<char>(bytes.begin(), bytes.begin() + 6), false));
    EXPECT_NE(cut.getFromRWBf(c.get()), 0);
}

// Class version 3 and older packed the options into two UInt values, the low half first.
TEST(TrkWndOptions, PackedForm) {
    // Each row sets one group of bits and lists every expected field, since defaults would turn
    // some flags on. In low only the top bit counts: 0x7FFF adds nothing. In high, 0x1F00 gives
    // kind1 = 31, not a negative number, and 0x0013 gives kind2 = 19.
    struct Case {
        UInt low, high;
        rTrkWndOptions want;
    } cases[] = {
        {0x8000, 0x0000, {true, false, false, false, 0, false, false, false, 0}},
        {0x7FFF, 0x8000, {false, true, false, false, 0, false, false, false, 0}},
        {0x0000, 0x6000, {false, false, true, true, 0, false, false, false, 0}},
        {0x0000, 0x1F00, {false, false, false, false, 31, false, false, false, 0}},
        {0x0000, 0x00E0, {false, false, false, false, 0, true, true, true, 0}},
        {0x0000, 0x0013, {false, false, false, false, 0, false, false, false, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.low << " " << c.high);
        EXPECT_EQ(rTrkWndOptions::fromPacked(c.low, c.high), c.want);
    }
}
