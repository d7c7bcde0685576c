/*
 * Checks the table that gives a summary option for each field: its lookup with defaults, its
 * stream form in both byte orders, and its refusal of counts the data cannot back. The tests fill
 * tables through SumBarFldTblAdd, and the round trip compares copies of the lines. A failed read
 * must leave the table as it was, while a successful one replaces its contents.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "database/db/rValue.h"
#include "document/cSumBarFldTbl.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

void SumBarFldTblAdd(cSumBarFldTbl& t, UInt field, Int option) {
    const rSumBarFldTL l{field, option};
    t.Ins_LDataPtr(0, &l);
}

// Copies the lines out of the table's storage, which is left alone when the table is empty.
std::vector<rSumBarFldTL> SumBarFldTblLines(const cSumBarFldTbl& t) {
    std::vector<rSumBarFldTL> out(size_t(t.mNumLines));
    if (t.mNumLines) std::memcpy(out.data(), t.mLinesHdl, out.size() * sizeof(rSumBarFldTL));
    return out;
}

TEST(SumBarFldTbl, OptionOfAFieldIsItsLineOrTheDefaultOfItsDataType) {
    auto t = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
    EXPECT_EQ(t->mSizeLine, 4);
    EXPECT_EQ(t->SumBarFldTbl_Version(), 1u);
    SumBarFldTblAdd(*t, 48, 5);
    SumBarFldTblAdd(*t, 5, 3);
    // Fields 48 and 5 have lines and give their own option. The others fall back on the data type,
    // 1 for text and 2 for the other types tried, and report NilL as the line.
    struct Case {
        UInt field;
        Int dataType;
        Int option;
        Long line;
    } cases[] = {
        {48, DTyp_Text, 5, 1},    {5, DTyp_Text, 3, 2}, {55, DTyp_Text, 1, NilL},
        {46, DTyp_None, 2, NilL}, {18, 4, 2, NilL},     {3, 5, 2, NilL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " type " << c.dataType);
        // Starts at a value no case expects, so a lookup that leaves line unset is noticed.
        Long line = 99;
        EXPECT_EQ(t->SumBarFldTbl_Get_SumOpt_From_FldID(c.field, c.dataType, line), c.option);
        EXPECT_EQ(line, c.line);
    }
}

TEST(SumBarFldTbl, StreamFormRoundTrips) {
    for (int n : {0, 1, 3}) {
        SCOPED_TRACE(n);
        auto t = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
        // Options start at -1, so the sign has to survive as well.
        for (int i = 0; i < n; ++i) SumBarFldTblAdd(*t, UInt(40 + i), Int(i - 1));
        auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(t->SumBarFldTbl_ApndTo_RWBf(w.get()), 0);
        const std::vector<char> bytes = Written(w.get());
        // Four bytes each for version and count, then four for each line: three lines make 20
        // bytes.
        EXPECT_EQ(bytes.size(), size_t(8 + 4 * n));

        auto back = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
        // This line must be gone after reading. With n = 0 the table has to end up empty.
        SumBarFldTblAdd(*back, 7, 7);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, false));
        ASSERT_EQ(back->SumBarFldTbl_GetFrom_RWBf(s.get()), 0);
        ASSERT_EQ(back->mNumLines, n);
        const auto a = SumBarFldTblLines(*t), b = SumBarFldTblLines(*back);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(a[size_t(i)].field, b[size_t(i)].field);
            EXPECT_EQ(a[size_t(i)].option, b[size_t(i)].option);
        }
    }
}

TEST(SumBarFldTbl, ReadsABigEndianImage) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    // Version 1, two lines, then field and option pairs. Left unswapped, 0x1234 would be read as
    // 0x3412 and not be found.
    img.i32(1).i32(2).i16(44).i16(-1).i16(0x1234).i16(2);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    auto t = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
    ASSERT_EQ(t->SumBarFldTbl_GetFrom_RWBf(s.get()), 0);
    Long line = 0;
    EXPECT_EQ(t->SumBarFldTbl_Get_SumOpt_From_FldID(44, DTyp_None, line), -1);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(t->SumBarFldTbl_Get_SumOpt_From_FldID(0x1234, DTyp_Text, line), 2);
    EXPECT_EQ(line, 2);
}

// A count the bytes left cannot hold fails before anything is allocated, and the table keeps
// what it had; so does a table cut short.
TEST(SumBarFldTbl, RefusesACountBeyondTheData) {
    struct Case {
        const char* name;
        long long count;
        int lines;
        Int err;
    } cases[] = {
        {"huge", 0x7FFFFFFF, 0, RWBf_Err_BadCount},
        {"negative", -1, 0, RWBf_Err_BadCount},
        {"one more than stored", 3, 2, RWBf_Err_BadCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(false);
        img.i32(1).i32(c.count);
        // The third case stores 2 lines, 8 bytes, but claims 3, which would need 12.
        for (int i = 0; i < c.lines; ++i) img.i16(10 + i).i16(1);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes(), false));
        auto t = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
        SumBarFldTblAdd(*t, 9, 4);
        EXPECT_EQ(t->SumBarFldTbl_GetFrom_RWBf(s.get()), c.err);
        // The line added before the failed read must still be there, with its option.
        ASSERT_EQ(t->mNumLines, 1);
        Long line = 0;
        EXPECT_EQ(t->SumBarFldTbl_Get_SumOpt_From_FldID(9, DTyp_None, line), 4);
    }
}

}  // namespace
