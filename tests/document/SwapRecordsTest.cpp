// Record contents written on a machine of the other byte order, converted after reading, and the
// evaluation of the bar row ids that every read ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/items/rSchdlItem.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"

namespace {

using ZOV::RetainPointer;

ImageBytes& Colour(ImageBytes& b, int r, int g, int bl) { return b.i16(r).i16(g).i16(bl).u8(1).u8(0); }

// A point appearance (36 bytes): size, fill pattern, a 32-bit value, line width, line flag, a
// 32-bit value, the two offsets, the fill and line colours.
ImageBytes& SwapRecordsPoint(ImageBytes& b, int size) {
    b.i16(size).i16(1).i32(0x01020304).i16(25).i16(1).i32(0x0A0B0C0D).i16(-3).i16(4);
    Colour(b, 147, 167, 206);
    return Colour(b, 1, 2, 3);
}

// The 60-byte item header: the border group, the position, six 16-bit values.
ImageBytes& ItemHeader(ImageBytes& b) {
    b.i32(0x01020304).i16(5).i16(-6).i32(0x0A0B0C0D).i16(7).i16(8).i32(0x11121314);
    Colour(b, 10, 20, 30);
    Colour(b, 40, 50, 60);
    Colour(b, 70, 80, 90);
    return b.i16(30).i16(40).i16(2).i16(50).i16(-52).i16(0xFF54).i16(56).i16(-58);
}

ImageBytes TextItem(bool big) {
    ImageBytes b(big);
    ItemHeader(b);
    b.i16(7).i16(12).u8(1).u8(2).i16(3).i16(-4).i32(0x21222324).i16(5);
    Colour(b, 100, 200, 300);
    return b.i16(84).i16(-86);
}

ImageBytes PictItem(bool big, int kind) {
    ImageBytes b(big);
    ItemHeader(b);
    b.i16(kind);
    for (int k = 0; k < 10; ++k) b.i16(k * 257 - 1000);
    return b.u8(9).u8(8);
}

std::vector<char> Value(cVPlnDB* db, UInt file, UInt field, UInt record) {
    rValue v;
    db->DB_Get_Value(file, file, field, record, false, v);
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

class SwapRecords : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mBig = RetainPointer<cExpRWBf>::Adopt(StreamOver(ImageBytes(true).version(MachineType_Mac).bytes()));
        ASSERT_TRUE(mBig->HasToSwapBytes());
    }
    UInt Record(UInt file, UInt field, const ImageBytes& b) {
        const UInt id = mDoc->DB_File(file)->File_New_RecID();
        mDoc->DB_Fld(file, field)->Fld_Put_Value(id, rValue(b.bytes().data(), 0, Long(b.bytes().size())));
        return id;
    }

    RetainPointer<cVPlnDB> mDoc;
    RetainPointer<cExpRWBf> mBig;
};

// A point field holds one appearance as the styles are written, or, in the list form, a count and
// that many appearances; both read back in this machine's order.
TEST_F(SwapRecords, BarPointsOfTheOtherByteOrder) {
    struct Case {
        const char* name;
        int count;  // 0: a plain appearance
    } cases[] = {{"one appearance", 0}, {"a list of one", 1}, {"a list of two", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes big(true), native(false);
        if (c.count > 0) {
            big.i16(c.count);
            native.i16(c.count);
        }
        for (int k = 0; k < std::max(c.count, 1); ++k) {
            SwapRecordsPoint(big, 8 + k);
            SwapRecordsPoint(native, 8 + k);
        }
        const UInt style = Record(kBarStylesFile, 2, big);
        mDoc->VPlnDB_Swap_BarPoints(mBig.get(), mDoc->DB_Fld(kBarStylesFile, 2));
        EXPECT_EQ(Value(mDoc.get(), kBarStylesFile, 2, style), native.bytes());
        mDoc->DB_Delete_Record(kBarStylesFile, style, nullptr, nullptr);
    }
    // This machine's order needs nothing.
    ImageBytes native(false);
    SwapRecordsPoint(native, 8);
    const UInt style = Record(kBarStylesFile, 4, native);
    auto own = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    mDoc->VPlnDB_Swap_BarPoints(own.get(), mDoc->DB_Fld(kBarStylesFile, 4));
    EXPECT_EQ(Value(mDoc.get(), kBarStylesFile, 4, style), native.bytes());
}

TEST_F(SwapRecords, ItemRecordsOfTheOtherByteOrder) {
    const UInt block = Record(kTextBlocksFile, 4, TextItem(true));
    const UInt pict = Record(kPicturesFile, 4, PictItem(true, kPict_Platform));
    const ImageBytes shortValue = ImageBytes(true).i16(1).i16(2);
    const UInt damaged = Record(kTextBlocksFile, 4, shortValue);
    ASSERT_EQ(TextItem(true).bytes().size(), sizeof(rTxtItem));
    ASSERT_EQ(PictItem(true, 0).bytes().size(), sizeof(rPictItem));
    mDoc->VPlnDB_Swap_Items(mBig.get());
    EXPECT_EQ(Value(mDoc.get(), kTextBlocksFile, 4, block), TextItem(false).bytes());
    EXPECT_EQ(Value(mDoc.get(), kPicturesFile, 4, pict), PictItem(false, kPict_Platform).bytes());
    // A value too short for an item is left as it is.
    EXPECT_EQ(Value(mDoc.get(), kTextBlocksFile, 4, damaged), shortValue.bytes());
    rTxtItem item;
    ASSERT_TRUE(mDoc->VPlnDB_Get_TxtItem(block, &item));
    Int font;
    std::memcpy(&font, item.textInfo, 2);
    EXPECT_EQ(font, 7);
}

// Pictures this program cannot convert yet stay as they were stored, each with a log line; the
// byte-reversed kind is read as this machine's once the items are converted.
TEST_F(SwapRecords, PicturesOfTheOtherByteOrderAreKept) {
    const UInt bitmap = Record(kPicturesFile, 4, PictItem(true, kPict_BitmapFile));
    const UInt composite = Record(kPicturesFile, 4, PictItem(true, kPict_Composite));
    const UInt platform = Record(kPicturesFile, 4, PictItem(true, kPict_Platform));
    for (UInt p : {bitmap, composite, platform}) {
        const std::vector<char> data = {'d', char(p)};
        mDoc->DB_Fld(kPicturesFile, 5)->Fld_Put_Value(p, rValue(data.data(), 0, 2));
    }
    mDoc->VPlnDB_Swap_Items(mBig.get());
    testsupport::LogCapture log;
    mDoc->VPlnDB_Swap_Picts(mBig.get());
    for (UInt p : {bitmap, composite, platform}) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(mDoc->DB_File_Record_Free(kPicturesFile, p, nullptr));
        EXPECT_EQ(Value(mDoc.get(), kPicturesFile, 5, p), (std::vector<char>{'d', char(p)}));
    }
    EXPECT_EQ(Value(mDoc.get(), kPicturesFile, 4, bitmap), PictItem(false, kPict_BitmapFile).bytes());
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("bitmap"), std::string::npos);
    EXPECT_NE(lines[1].find("Composite"), std::string::npos);
}

// Every read evaluates the bar row ids: each bar's value is its bar id as text, held by the field.
TEST(BarRowIds, EvaluatedForEveryBarOnRead) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cFileObj* bars = doc->DB_File(kBarsFile);
    const std::vector<Long> barIds = {12, 7, 305};
    std::vector<UInt> records;
    for (Long id : barIds) {
        records.push_back(bars->File_New_RecID());
        doc->DB_Set_Long(kBarsFile, 17, records.back(), id);
    }
    // A deleted bar leaves a free id behind.
    doc->DB_Delete_Record(kBarsFile, records[1], nullptr, nullptr);
    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(w->RWBf_Apnd_Version(), 0);
    ASSERT_EQ(doc->Obj_ApndTo_RWBf(w.get()), 0);
    auto r = RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), true));
    auto back = RetainPointer<cVPlnDB>::Adopt(static_cast<cVPlnDB*>(r->RWBf_Get_Obj(new cVPlnDB)));
    ASSERT_TRUE(back) << r->RWBf_Last_Err();
    cFld* rowIds = back->DB_Fld(kBarsFile, 28);
    ASSERT_NE(rowIds, nullptr);
    for (size_t i : {size_t(0), size_t(2)}) {
        SCOPED_TRACE(barIds[i]);
        EXPECT_FALSE(rowIds->Fld_Val_Calced(records[i]));
        cStr text;
        back->DB_Cpy_ValueStr(kBarsFile, kBarsFile, 28, records[i], nullptr, &text);
        std::string got;
        text.Str_Get_UTF8string(got);
        EXPECT_EQ(got, std::to_string(barIds[i]));
    }
    EXPECT_TRUE(rowIds->Fld_Val_Calced(records[1]));
}

}  // namespace
