/*
 * Runs cReLnkTbl against a built document: links and leaders are recorded, removed from the
 * document and put back without a view, then looked up in the document's own tables. The stream
 * tests write a table and read it back, and also read hand-made images in both byte orders to pin
 * down the offsets within a line. In a stream the lines come first, followed by one style record
 * for each leader line, in line order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/cReLnkTbl.h"
#include "engine/links/rLink.h"
#include "support/ByteImage.h"

using ZOV::RetainPointer;

namespace {

// A built document with three bars (the first linked to the other two) and a text block with a
// leader to the second bar and one to a moment.
class ReLnkDocTest : public testing::Test {
protected:
    // The two bar links differ in type, sign of lag and lag calendar, so a mix-up between lines or
    // fields shows. Leaders put at position 0 are added at the end, which places the one to the
    // bar at 1 and the one to the moment at 2.
    void SetUp() override {
        mDoc = NewScheduleDocument();
        for (UInt& b : mBars) b = mDoc->DB_File(kBarsFile)->File_New_RecID();
        SuccessorsTable succs;
        succs.Append({mBars[1], {kLink_FinishToStart, 60, kLagCal_Predecessor, 0}});
        succs.Append({mBars[2], {kLink_StartToStart, -30, 5, 0}});
        mDoc->setSuccessorsTable(mBars[0], succs);
        mItem = mDoc->DB_File(kTextBlocksFile)->File_New_RecID();
        mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, mItem, 0, mBars[1], 3, 1, nullptr);
        mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, mItem, 0, rMoment(9000, 480), 7, 0, nullptr);
    }
    std::vector<rSuccLinkTL> Succs(UInt bar) {
        SuccessorsTable t;
        mDoc->getSuccessorsTable(bar, t);
        std::vector<rSuccLinkTL> out;
        for (Long i = 1; i <= t.mNumLines; ++i) out.push_back(t.Line(i));
        return out;
    }
    std::vector<rPredLinkTL> Preds(UInt bar) {
        PredecessorsTable t;
        mDoc->getPredecessorsTable(bar, t);
        std::vector<rPredLinkTL> out;
        for (Long i = 1; i <= t.mNumLines; ++i) out.push_back(t.Line(i));
        return out;
    }
    static std::vector<char> Lines(const cReLnkTbl& t) {
        return std::vector<char>(t.L_Ptr(1), t.L_Ptr(1) + t.mNumLines * cReLnkTbl::kLineSize);
    }

    RetainPointer<cVPlnDB> mDoc;
    UInt mBars[3] = {};
    UInt mItem = 0;
};

TEST_F(ReLnkDocTest, BarLinksComeBackWithoutAView) {
    cReLnkTbl t(mDoc.get());
    // NilUI as the target records all links of the source. The two flags say that the source id
    // and the target id are already final, which a line needs before it can be restored. Recording
    // has to come before the clearing, as the lines are taken from the document.
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, true, true);
    mDoc->clearSuccessorsTable(mBars[0]);
    ASSERT_TRUE(Succs(mBars[0]).empty());

    t.ReLnkTbl_ReLink(nullptr);

    const std::vector<rSuccLinkTL> succs = Succs(mBars[0]);
    ASSERT_EQ(succs.size(), 2u);
    EXPECT_EQ(succs[0].bar, mBars[1]);
    EXPECT_EQ(succs[0].link.type, kLink_FinishToStart);
    EXPECT_EQ(Long(succs[0].link.lag), 60);
    EXPECT_EQ(Long(succs[0].link.lagCalendar), kLagCal_Predecessor);
    EXPECT_EQ(succs[1].bar, mBars[2]);
    EXPECT_EQ(succs[1].link.type, kLink_StartToStart);
    EXPECT_EQ(Long(succs[1].link.lag), -30);
    EXPECT_EQ(Long(succs[1].link.lagCalendar), 5);
    // The other direction is kept too.
    const std::vector<rPredLinkTL> preds = Preds(mBars[2]);
    ASSERT_EQ(preds.size(), 1u);
    EXPECT_EQ(preds[0].file, kBarsFile);
    EXPECT_EQ(preds[0].id, mBars[0]);
    EXPECT_EQ(Long(preds[0].link.lag), -30);

    // Restoring again updates the lines in place instead of adding more.
    t.ReLnkTbl_ReLink(nullptr);
    EXPECT_EQ(Succs(mBars[0]).size(), 2u);
    EXPECT_EQ(Preds(mBars[2]).size(), 1u);
}

TEST_F(ReLnkDocTest, ALinkThatWouldCloseACycleOrNamesAMissingBarIsNotRestored) {
    cReLnkTbl t(mDoc.get());
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], mBars[1], true, true);
    mDoc->clearSuccessorsTable(mBars[0]);
    SuccessorsTable back;
    back.Append({mBars[0], {kLink_FinishToStart, 0, kLagCal_Default, 0}});
    // With bar 2 now leading to bar 1, restoring the recorded link from bar 1 to bar 2 would close
    // the loop 1 -> 2 -> 1, so the table has to leave it out.
    mDoc->setSuccessorsTable(mBars[1], back);
    t.ReLnkTbl_ReLink(nullptr);
    EXPECT_TRUE(Succs(mBars[0]).empty());

    mDoc->clearSuccessorsTable(mBars[1]);
    cReLnkTbl gone(mDoc.get());
    gone.ReLnkTbl_AddLink(kBarsFile, mBars[0], mBars[2], false, true);
    gone.ReLnkTbl_VDate_RecID(kBarsFile, mBars[0], 900);
    gone.ReLnkTbl_ReLink(nullptr);
    EXPECT_TRUE(Preds(mBars[2]).empty());
}

TEST_F(ReLnkDocTest, RecordingALeaderLeavesABarLinkAtTheSamePosition) {
    cReLnkTbl t(mDoc.get());
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, true, true);
    const std::vector<char> barLines = Lines(t);
    // The leaders sit at positions 1 and 2, as the two bar links do; recording them twice
    // replaces the item's own lines only.
    t.ReLnkTbl_AddLink(kTextBlocksFile, mItem, NilUI, true, false);
    t.ReLnkTbl_AddLink(kTextBlocksFile, mItem, NilUI, true, true);
    // Two bar lines and two leader lines: the second recording replaced the leaders. Matching on
    // position alone would have overwritten the bar lines, which also hold 1 and 2.
    ASSERT_EQ(t.mNumLines, 4);
    Long barCount = 0;
    for (Long i = 1; i <= t.mNumLines; ++i) {
        UInt kind;
        std::memcpy(&kind, t.L_Ptr(i), 2);
        if (kind != kBarsFile) continue;
        ++barCount;
        // The nth bar line found is compared with the nth one recorded, the second at byte 28 of
        // the copy, so both content and relative order must have survived.
        EXPECT_EQ(std::memcmp(t.L_Ptr(i), barLines.data() + (barCount - 1) * cReLnkTbl::kLineSize,
                              cReLnkTbl::kLineSize),
                  0);
    }
    EXPECT_EQ(barCount, 2);
}

class ReLnkStreamTest : public ReLnkDocTest {
protected:
    static std::vector<char> Write(cReLnkTbl& t) {
        auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
        EXPECT_EQ(t.Obj_ApndTo_RWBf(s.get()), 0);
        return Written(s.get());
    }
    // Reads a table's record (object header first) from an image that starts with a version
    // record, as the owner does after it has read the header.
    static Int Read(cReLnkTbl& t, const std::vector<char>& image) {
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(image));
        // The version record takes 6 bytes, and the table's own record starts right after it.
        EXPECT_EQ(s->SkipBytes(6), 0);
        return t.Obj_GetFrom_RWBf(s.get());
    }
    static std::vector<char> WithVersion(const std::vector<char>& bytes) {
        // Puts a version record in front of what Write returned, since a table's record does not
        // carry one and Read skips it.
        ImageBytes v(false);
        v.version(2).raw(bytes);
        return v.bytes();
    }
};

TEST_F(ReLnkStreamTest, RoundTripKeepsLinesAndStyles) {
    cReLnkTbl t(mDoc.get());
    // Neither recording has both ends final for the links to bars, so the flags themselves have to
    // survive the stream for the renumbering below to work.
    t.ReLnkTbl_AddLink(kBarsFile, mBars[0], NilUI, true, false);
    t.ReLnkTbl_AddLink(kTextBlocksFile, mItem, NilUI, false, false);
    ASSERT_EQ(t.mNumLines, 4);
    const std::vector<char> bytes = Write(t);

    cReLnkTbl back(mDoc.get());
    ASSERT_EQ(Read(back, WithVersion(bytes)), 0);
    ASSERT_EQ(back.mNumLines, 4);
    EXPECT_EQ(Lines(back), Lines(t));
    for (Long i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // The style pointers of two tables cannot be equal, so only their presence is compared
        // here; writing the second table again then covers the content of the styles.
        EXPECT_EQ(back.ReLnkTbl_Style(i) != nullptr, t.ReLnkTbl_Style(i) != nullptr);
    }
    EXPECT_EQ(Write(back), bytes);

    // A table read from the stream restores like the one written.
    back.ReLnkTbl_VDate_RecID(kBarsFile, mBars[1], mBars[1]);
    // Renumbering an id to itself marks that end as final. The call for bar 2 above completes the
    // target of the first leader and this one completes the source of both; the leader to a moment
    // needs nothing more.
    back.ReLnkTbl_VDate_RecID(kTextBlocksFile, mItem, mItem);
    mDoc->VPlnDB_Delete_BlkLeaders(kTextBlocksFile, mItem);
    back.ReLnkTbl_ReLink(nullptr);
    const cVLT* leaders = mDoc->VPlnDB_BlkLinkTbl(kTextBlocksFile, mItem);
    ASSERT_NE(leaders, nullptr);
    EXPECT_EQ(leaders->mNumLines, 2);
}

// A link style's object record: shape 2, line pattern 5, width 3, the given arrowhead length.
void ReLnkTblDocStyleImage(ImageBytes& img, int length) {
    // The length goes into the arrowhead part, so two images that are otherwise equal can be told
    // apart after reading.
    img.header(cLinkStyle::kObjectType).i16(2).u8(2).u8(0).i16(5).i16(3);
    img.i16(0).i16(1).i16(2).i16(3).u8(1);
    img.f64(0.75).i16(length).i16(1).i16(6);
    img.i16(0).i16(256).i16(512).i16(768).u8(1);
    img.i16(4);
}

TEST_F(ReLnkStreamTest, ReadsImagesOfEitherByteOrder) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ImageBytes b(big);
        // The table header gives 3 lines, the line size and the total of 3 * 28 = 84 bytes.
        // Version 0 goes with the big-endian image and version 2 with the little-endian one.
        b.version(big ? 0 : 2).header(cVLT::kObjectType).i32(3).i16(cReLnkTbl::kLineSize).i32(3 * 28);
        // A bar link 4 -> 6 at position 2: SS, lag 90, code -2, duration 480, both ends final.
        b.i16(1).i16(4).i16(6).i32(2).i16(2).i32(90).i32(-2).i32(480).i16(0).i16(0xC000);
        // A leader of text block 8 to bar 6 at position 1: attach value 3, anchor 1.
        b.i16(2).i16(8).i16(6).i32(1).i32(77).i16(2).i16(1).i16(6).i16(3).i16(1).i16(0).i16(0x8000);
        // A leader of picture 9 to row 12 at day 9000, minute 480, anchor 5.
        b.i16(3).i16(9).i16(MaxUI).i32(0).i32(77).i16(1).i16(12).i32(9000).i16(480).i16(5).i16(0x4000);
        ReLnkTblDocStyleImage(b, 9);
        ReLnkTblDocStyleImage(b, 11);
        cReLnkTbl t(mDoc.get());
        ASSERT_EQ(Read(t, b.bytes()), 0);
        ASSERT_EQ(t.mNumLines, 3);

        struct Field {
            Long line;
            Int at, size;
            Long want;
        } fields[] = {
            {1, 0, 2, 1},        {1, 2, 2, 4},   {1, 4, 2, 6},       {1, 6, 4, 2},        {1, 10, 2, 2},
            {1, 12, 4, 90},      {1, 16, 4, -2}, {1, 20, 4, 480},    {1, 26, 2, -0x4000}, {2, 0, 2, 2},
            {2, 6, 4, 1},        {2, 14, 2, 2},  {2, 18, 2, 6},      {2, 20, 2, 3},       {2, 22, 2, 1},
            {2, 26, 2, -0x8000}, {3, 4, 2, -1},  {3, 14, 2, 1},      {3, 16, 2, 12},      {3, 18, 4, 9000},
            {3, 22, 2, 480},     {3, 24, 2, 5},  {3, 26, 2, 0x4000},
        };
        for (const Field& f : fields) {
            SCOPED_TRACE(testing::Message() << "line " << f.line << " offset " << f.at);
            Long got = 0;
            if (f.size == 2) {
                Int v;
                std::memcpy(&v, t.L_Ptr(f.line) + f.at, 2);
                got = v;
            } else {
                std::memcpy(&got, t.L_Ptr(f.line) + f.at, 4);
            }
            EXPECT_EQ(got, f.want);
        }
        EXPECT_EQ(t.ReLnkTbl_Style(1), nullptr);
        ASSERT_NE(t.ReLnkTbl_Style(2), nullptr);
        ASSERT_NE(t.ReLnkTbl_Style(3), nullptr);
        EXPECT_EQ(t.ReLnkTbl_Style(2)->mArrowHead.length, 9);
        EXPECT_EQ(t.ReLnkTbl_Style(3)->mArrowHead.length, 11);
        EXPECT_EQ(t.ReLnkTbl_Style(2)->mLinePattern, 5);
    }
}

TEST_F(ReLnkStreamTest, AMissingStyleFailsAndKeepsWhatWasRead) {
    ImageBytes b(false);
    b.version(2).header(cVLT::kObjectType).i32(2).i16(cReLnkTbl::kLineSize).i32(2 * 28);
    for (int i = 1; i <= 2; ++i)
        b.i16(2).i16(8).i16(6).i32(i).i32(0).i16(2).i16(1).i16(6).i16(3).i16(1).i16(0).i16(0xC000);
    ReLnkTblDocStyleImage(b, 9);
    cReLnkTbl t(mDoc.get());
    EXPECT_NE(Read(t, b.bytes()), 0);
    EXPECT_NE(t.ReLnkTbl_Style(1), nullptr);
    EXPECT_EQ(t.ReLnkTbl_Style(2), nullptr);
}

}  // namespace
