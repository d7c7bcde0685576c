/*
 * Checks how an index of leader tables is written to a stream and read back, both by round trip
 * and against images laid out byte by byte. An image holds a line count, then for each line a mark
 * of 0 or 1; a 1 is followed by a leader count and the leaders, each a style, a kind and the
 * members of that kind. Damaged images must give an error and no index. The last tests cover
 * cloning a table and the fixed 16-byte form of a leader.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/items/cLeaderTbl.h"
#include "document/links/cLinkStyle.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// The leader holds its style as a plain pointer and does not delete it; the table it is inserted
// into takes the style over. Each leader therefore needs a new style.
rLeaderTL ToMoment(UInt row, Long day, Int minute, Int value, Char shape) {
    rLeaderTL l;
    l.style = new cLinkStyle;
    l.style->mShape = shape;
    l.kind = kLeader_ToMoment;
    l.row = row;
    l.setMoment(rMoment(day, minute));
    l.toMoment.value = value;
    return l;
}

rLeaderTL ToBar(UInt bar, UInt value, Int side) {
    rLeaderTL l;
    l.style = new cLinkStyle;
    l.style->mArrowKind = 1;
    l.kind = kLeader_ToItem;
    l.itemType = kLeaderTarget_Bar;
    l.toItem = {bar, value, side, 0};
    return l;
}

// An index of three lines: a table of three leaders (to a moment, to a bar, of kind 7), no
// table, and a table of one leader to a bar.
RetainPointer<cIOT> SampleIndex() {
    // Set_NumLines(2) adds a line that never gets a table, and Put_Obj at 3 then extends the index
    // past it. The value 65000 is too large for a signed 16-bit number, so the round trip also
    // shows that it is stored unsigned.
    auto index = RetainPointer<cIOT>::Adopt(new cIOT);
    auto* first = new cLeaderTbl;
    rLeaderTL lines[3] = {ToMoment(4, 9000, 600, 3, 2), ToBar(7, 65000, 1), ToMoment(0, 0, 0, 0, 1)};
    lines[2].kind = 7;
    for (const rLeaderTL& l : lines) first->Ins_LDataPtr(0, &l);
    index->Put_Obj(1, first);
    index->Set_NumLines(2);
    auto* third = new cLeaderTbl;
    rLeaderTL last = ToBar(2, 0, 2);
    third->Ins_LDataPtr(0, &last);
    index->Put_Obj(3, third);
    return index;
}

// Styles are compared by content, since the reader makes new ones. Only members that the kind
// stores are compared with the source. For other kinds the source may hold a row and a day that
// were never written, so the copy must have zeros there.
void ExpectSameLeader(const rLeaderTL& a, const rLeaderTL& b) {
    ASSERT_NE(b.style, nullptr);
    EXPECT_EQ(*a.style, *b.style);
    EXPECT_EQ(a.kind, b.kind);
    if (a.kind == kLeader_ToMoment) {
        EXPECT_EQ(a.row, b.row);
        EXPECT_EQ(a.moment(), b.moment());
        EXPECT_EQ(a.toMoment.value, b.toMoment.value);
    } else if (a.kind == kLeader_ToItem) {
        EXPECT_EQ(a.itemType, b.itemType);
        EXPECT_EQ(a.toItem.target, b.toItem.target);
        EXPECT_EQ(a.toItem.value, b.toItem.value);
        EXPECT_EQ(a.toItem.side, b.toItem.side);
    } else {
        EXPECT_EQ(b.row, 0);
        EXPECT_EQ(b.toMoment.day, 0);
    }
}

void ExpectSameIndex(cIOT* a, cIOT* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->mNumLines, b->mNumLines);
    for (Long i = 1; i <= a->mNumLines; ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        auto* ta = static_cast<cLeaderTbl*>(a->Get_Obj(i));
        auto* tb = dynamic_cast<cLeaderTbl*>(b->Get_Obj(i));
        // Tests the object itself and not the cast result, so an object of another class is not
        // mistaken for an empty line; the check of tb below then catches it.
        ASSERT_EQ(ta == nullptr, b->Get_Obj(i) == nullptr);
        if (!ta) continue;
        ASSERT_NE(tb, nullptr);
        ASSERT_EQ(ta->mNumLines, tb->mNumLines);
        for (Long k = 1; k <= ta->mNumLines; ++k) {
            SCOPED_TRACE(testing::Message() << "leader " << k);
            ExpectSameLeader(*ta->Leader(k), *tb->Leader(k));
        }
    }
}

class LeaderIndex : public testing::Test {
protected:
    // Runs once, before the first test of the suite, so the document's object types are registered
    // when the reader meets their headers.
    static void SetUpTestSuite() { RegisterDocumentObjTypes(); }

    static std::vector<char> Write(cIOT* index) {
        auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        EXPECT_EQ(cVPlnDB::VPlnDB_Apnd_LeaderIndex(s.get(), index), 0);
        return Written(s.get());
    }
    // withVersion says that the bytes begin with a version record, as the big-endian image does. A
    // failed read returns null, which the pointer simply holds.
    static RetainPointer<cIOT> Read(const std::vector<char>& bytes, bool withVersion, Int& err) {
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, withVersion));
        return RetainPointer<cIOT>::Adopt(cVPlnDB::VPlnDB_Read_LeaderIndex(s.get(), err));
    }
};

TEST_F(LeaderIndex, RoundTrip) {
    RetainPointer<cIOT> index = SampleIndex();
    // Starts at 1 so that the check for 0 proves the reader sets the code on success too.
    Int err = 1;
    RetainPointer<cIOT> back = Read(Write(index.get()), false, err);
    EXPECT_EQ(err, 0);
    ExpectSameIndex(index.get(), back.get());
}

TEST_F(LeaderIndex, NullIndexAndEmptyLineWriteLittle) {
    // A null index is written as a line count of 0, just 4 bytes. Two lines without tables take
    // 12: the count and a zero mark for each.
    EXPECT_EQ(Write(nullptr), ImageBytes(false).i32(0).bytes());
    auto index = RetainPointer<cIOT>::Adopt(new cIOT);
    index->Set_NumLines(2);
    EXPECT_EQ(Write(index.get()), ImageBytes(false).i32(2).i32(0).i32(0).bytes());
}

// Kind 1 adds 10 bytes after the kind, kind 2 8 bytes, any other kind nothing.
TEST_F(LeaderIndex, OtherKindWritesStyleAndKindOnly) {
    struct Case {
        Int kind;
        Long extra;
    } cases[] = {{kLeader_ToMoment, 10}, {kLeader_ToItem, 8}, {0, 0}, {3, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        auto index = RetainPointer<cIOT>::Adopt(new cIOT);
        auto* table = new cLeaderTbl;
        rLeaderTL l = ToMoment(1, 2, 3, 4, 1);
        l.kind = c.kind;
        table->Ins_LDataPtr(0, &l);
        index->Put_Obj(1, table);
        const std::vector<char> bytes = Write(index.get());
        // The fixed part is 4 bytes each for the line count, the table mark and the leader count,
        // then the style and 2 bytes for the kind. A leader of kind 3 ends there, so its row 1 and
        // day 2 come back as 0.
        EXPECT_EQ(Long(bytes.size()), 4 + 4 + 4 + cLinkStyle::kStoredSize + 2 + c.extra);
        Int err = 1;
        RetainPointer<cIOT> back = Read(bytes, false, err);
        EXPECT_EQ(err, 0);
        ExpectSameIndex(index.get(), back.get());
    }
}

// Appends one stored style in the byte order of the image it is given. After the header come 42
// bytes, in groups of 8, 9, 14, 9 and 2. Only the shape varies, which lets a test tell two styles
// apart.
void StyleImage(ImageBytes& img, Int shape) {
    img.header(cLinkStyle::kObjectType).i16(2).u8(unsigned(shape)).u8(1).i16(1).i16(1);
    img.i16(0).i16(0).i16(0).i16(0).u8(1);
    img.f64(0.5235987755982988).i16(8).i16(0).i16(1);
    img.i16(0).i16(0).i16(0).i16(0).u8(1);
    img.i16(3);
}

TEST_F(LeaderIndex, ReadsBigEndianImage) {
    ImageBytes img(true);
    // After the version come two lines: the first marked 0, without a table, the second marked 1,
    // with two leaders.
    img.version(MachineType_Mac).i32(2).i32(0).i32(1).i32(2);
    StyleImage(img, 2);
    // After the kind come the row, a 4-byte day, the minute and the value, 10 bytes in all; the -5
    // checks that the value is signed.
    img.i16(kLeader_ToMoment).i16(300).i32(9419).i16(720).i16(-5);
    StyleImage(img, 3);
    // The 40000 must come back as it is; read as a signed 16-bit number it would be -25536.
    img.i16(kLeader_ToItem).i16(1).i16(40000).i16(7).i16(2);
    Int err = 1;
    RetainPointer<cIOT> back = Read(img.bytes(), true, err);
    ASSERT_EQ(err, 0);
    ASSERT_NE(back.get(), nullptr);
    ASSERT_EQ(back->mNumLines, 2);
    EXPECT_EQ(back->Get_Obj(1), nullptr);
    auto* t = dynamic_cast<cLeaderTbl*>(back->Get_Obj(2));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->mNumLines, 2);
    const rLeaderTL& a = *t->Leader(1);
    EXPECT_EQ(a.style->mShape, 2);
    EXPECT_EQ(a.kind, kLeader_ToMoment);
    EXPECT_EQ(a.row, 300);
    EXPECT_EQ(a.moment(), rMoment(9419, 720));
    EXPECT_EQ(a.toMoment.value, -5);
    const rLeaderTL& b = *t->Leader(2);
    EXPECT_EQ(b.style->mShape, 3);
    EXPECT_EQ(b.kind, kLeader_ToItem);
    EXPECT_EQ(b.itemType, kLeaderTarget_Bar);
    EXPECT_EQ(b.toItem.target, 40000);
    EXPECT_EQ(b.toItem.value, 7);
    EXPECT_EQ(b.toItem.side, 2);
}

// Damaged images fail with an error and no index; the sanitizers see that nothing leaks.
TEST_F(LeaderIndex, DamagedImagesFailCleanly) {
    // The temporary index lives until the end of this statement, so it is still there while Write
    // uses it.
    const std::vector<char> good = Write(SampleIndex().get());
    struct Case {
        const char* name;
        std::vector<char> bytes;
        Int err;
    };
    std::vector<Case> cases;
    // No data follows the count, so the expected code shows that the count itself is refused
    // before any line is read.
    cases.push_back({"huge line count", ImageBytes(false).i32(std::numeric_limits<int32_t>::max()).bytes(),
                     RWBf_Err_BadCount});
    cases.push_back({"negative line count", ImageBytes(false).i32(-3).bytes(), RWBf_Err_BadCount});
    cases.push_back({"huge leader count", ImageBytes(false).i32(1).i32(1).i32(0x40000000).zeros(60).bytes(),
                     RWBf_Err_BadCount});
    cases.push_back(
        {"negative leader count", ImageBytes(false).i32(1).i32(1).i32(-1).bytes(), RWBf_Err_BadCount});
    ImageBytes wrongClass(false);
    // The counts are valid, so the reader gets as far as the style's header, which names class 10.
    // The zeros after it keep the stream from ending early, which would be a different error.
    wrongClass.i32(1).i32(1).i32(1).header(10).zeros(60);
    cases.push_back({"style of another class", wrongClass.bytes(), RWBf_Err_BadClass});
    // The cuts fall one byte into the first line's mark, inside the first style, halfway and just
    // before the last byte. Their 0 stands for any error, as the code depends on where the data
    // ends.
    for (size_t cut : {size_t(5), size_t(20), good.size() / 2, good.size() - 1})
        cases.push_back({"truncated", std::vector<char>(good.begin(), good.begin() + long(cut)), 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " (" << c.bytes.size() << " bytes)");
        Int err = 0;
        RetainPointer<cIOT> back = Read(c.bytes, false, err);
        EXPECT_EQ(back.get(), nullptr);
        EXPECT_NE(err, 0);
        if (c.err != 0) {
            EXPECT_EQ(err, c.err);
        }
    }
}

TEST_F(LeaderIndex, TableCloneOwnsItsStyles) {
    auto table = RetainPointer<cLeaderTbl>::Adopt(new cLeaderTbl);
    rLeaderTL l = ToBar(3, 0, 2);
    table->Ins_LDataPtr(0, &l);
    auto copy = RetainPointer<cLeaderTbl>::Adopt(static_cast<cLeaderTbl*>(table->Clone()));
    ASSERT_EQ(copy->mNumLines, 1);
    // A different address means that the clone made its own style and did not copy the pointer.
    EXPECT_NE(copy->Leader(1)->style, l.style);
    // Releases the first table before the clone's style is read; if the two shared a style, the
    // next line would read freed memory.
    table.reset();
    EXPECT_EQ(copy->Leader(1)->style->mArrowKind, 1);
}

TEST(LeaderLine, StoredImageIs16BytesWithoutStyle) {
    rLeaderTL l;
    // This address is never followed: storing writes 0 in its place, and reading back gives null.
    // Whoever loads a stored leader has to supply the style separately.
    l.style = reinterpret_cast<cLinkStyle*>(0x1234);
    l.kind = kLeader_ToItem;
    l.itemType = 1;
    l.toItem = {9, 8, 2, 0};
    char img[kStoredLeaderTLSize];
    rLeaderTL_To_Stored(l, img);
    // Four zero bytes in the style's place and six 16-bit numbers make up the 16 bytes.
    const std::vector<char> expected =
        ImageBytes(false).i32(0).i16(2).i16(1).i16(9).i16(8).i16(2).i16(0).bytes();
    EXPECT_EQ(std::vector<char>(img, img + kStoredLeaderTLSize), expected);
    rLeaderTL back;
    rLeaderTL_From_Stored(img, back);
    EXPECT_EQ(back.style, nullptr);
    EXPECT_EQ(back.kind, 2);
    EXPECT_EQ(back.toItem.target, 9);
    EXPECT_EQ(back.toItem.side, 2);
}

}  // namespace
