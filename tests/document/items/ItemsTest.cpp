#include <gtest/gtest.h>

#include <cstring>

#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/items/ItemsDoc.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "engine/links/rLink.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// Sizes the buffer from the text's length and skips the copy when that is zero, so an empty cStr
// gives an empty string.
std::u16string ItemsText(const cStr& s) {
    std::u16string out(size_t(s.Str_Length()), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

class Items : public ItemsDocTest {
protected:
    UInt NewRecord(UInt file) { return mDoc->DB_File(file)->File_New_RecID(); }

    // Stores a zeroed item as raw bytes in field 4 of a new record, so members not set here are 0.
    // The 86 is a marker that ItemRecordsAndHeaders reads back.
    UInt NewTextBlock(Int placement) {
        const UInt id = NewRecord(kTextBlocksFile);
        rTxtItem item{};
        item.header.placement = placement;
        item.value86 = 86;
        mDoc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
        return id;
    }
    UInt NewPicture(Int placement, UInt kind) {
        const UInt id = NewRecord(kPicturesFile);
        rPictItem item{};
        item.header.placement = placement;
        item.kind = kind;
        mDoc->DB_Put_Value(kPicturesFile, 4, id, rValue(&item, 0, sizeof item));
        return id;
    }
    // Counts every match instead of stopping at the first, so a leader mirrored twice gives 2 and
    // fails a check for 1. File and id must both match, as records of different files can share an
    // id.
    Long PredLinesFor(UInt bar, UInt file, UInt id) {
        PredecessorsTable t;
        mDoc->getPredecessorsTable(bar, t);
        Long n = 0;
        for (Long i = 1; i <= t.mNumLines; ++i)
            if (t.Line(i).file == file && t.Line(i).id == id) ++n;
        return n;
    }
};

TEST_F(Items, ItemRecordsAndHeaders) {
    const UInt text = NewTextBlock(2);
    const UInt pict = NewPicture(0, kPict_Composite);
    rTxtItem t;
    ASSERT_TRUE(mDoc->VPlnDB_Get_TxtItem(text, &t));
    EXPECT_EQ(t.value86, 86);
    // A null output turns the call into a check for existence: true for the stored block, false
    // for text + 1, an id without a record.
    EXPECT_TRUE(mDoc->VPlnDB_Get_TxtItem(text, nullptr));
    EXPECT_FALSE(mDoc->VPlnDB_Get_TxtItem(UInt(text + 1), nullptr));
    rPictItem p;
    ASSERT_TRUE(mDoc->VPlnDB_Get_PictItem(pict, &p));
    EXPECT_EQ(p.kind, kPict_Composite);

    rSchdlItem h;
    EXPECT_TRUE(mDoc->getItemHeader(kTextBlocksFile, text, h));
    EXPECT_EQ(h.placement, 2);
    EXPECT_FALSE(mDoc->getItemHeader(kBarsFile, 1, h));
    EXPECT_FALSE(mDoc->getItemHeader(kPicturesFile, UInt(pict + 1), h));
}

// A leader to a bar puts one (file, id) line into the bar's predecessor table however often it
// is put; deleting removes it only when no other leader of the item points at the bar.
TEST_F(Items, LeaderToBarIsMirroredOnceInThePredecessorTable) {
    const UInt bar = NewRecord(kBarsFile);
    const UInt other = NewRecord(kBarsFile);
    const UInt text = NewTextBlock(0);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, bar, 0, NilI, nullptr);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, bar, 5, 1, nullptr);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 1, bar, 7, 3, nullptr);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, other, 0, 1, nullptr);
    EXPECT_EQ(PredLinesFor(bar, kTextBlocksFile, text), 1);
    EXPECT_EQ(PredLinesFor(other, kTextBlocksFile, text), 1);

    rLeaderTL l;
    ASSERT_TRUE(mDoc->VPlnDB_Get_Item_Leader(kTextBlocksFile, text, 1, &l));
    EXPECT_EQ(l.kind, kLeader_ToItem);
    EXPECT_EQ(l.itemType, kLeaderTarget_Bar);
    EXPECT_EQ(l.toItem.value, 7);
    EXPECT_EQ(l.toItem.side, 3);
    ASSERT_TRUE(mDoc->VPlnDB_Get_Item_Leader(kTextBlocksFile, text, 2, &l));
    EXPECT_EQ(l.toItem.side, 1);
    EXPECT_EQ(mDoc->VPlnDB_TxtBlkLinkTbl(text)->mNumLines, 3);

    // The zero link of a leader's line.
    PredecessorsTable preds;
    mDoc->getPredecessorsTable(bar, preds);
    ASSERT_EQ(preds.mNumLines, 1);
    EXPECT_EQ(Long(preds.Line(1).link.type), 0);
    EXPECT_EQ(Long(preds.Line(1).link.lagCalendar), 0);

    mDoc->VPlnDB_Delete_BlkLeader(kTextBlocksFile, text, 1);
    EXPECT_EQ(PredLinesFor(bar, kTextBlocksFile, text), 1);
    mDoc->VPlnDB_Delete_BlkLeader(kTextBlocksFile, text, 1);
    EXPECT_EQ(PredLinesFor(bar, kTextBlocksFile, text), 0);
    EXPECT_EQ(PredLinesFor(other, kTextBlocksFile, text), 1);
}

// Removes the second picture's only leader. Its table is gone afterwards, but the index keeps both
// lines, so a reader of the index must expect a line with no table.
TEST_F(Items, DeletingTheLastLeaderLeavesTheIndexLineNull) {
    const UInt first = NewPicture(0, 0);
    const UInt second = NewPicture(0, 0);
    mDoc->VPlnDB_Put_BlkLeader(kPicturesFile, first, 0, rMoment(9000, 60), 3, 0, nullptr);
    mDoc->VPlnDB_Put_BlkLeader(kPicturesFile, second, 0, rMoment(9001, 120), 4, 0, nullptr);
    mDoc->VPlnDB_Delete_BlkLeaders(kPicturesFile, second);
    EXPECT_EQ(mDoc->VPlnDB_PictBlkLinkTbl(second), nullptr);
    cIOT* index = mDoc->VPlnDB_PictBlkLeaderIndex();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->mNumLines, 2);

    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(cVPlnDB::VPlnDB_Apnd_LeaderIndex(s.get(), index), 0);
    const std::vector<char> bytes = Written(s.get());
    ASSERT_EQ(Long(bytes.size()), 4 + 4 + 4 + cLinkStyle::kStoredSize + 2 + 10 + 4);
    EXPECT_EQ(std::vector<char>(bytes.end() - 4, bytes.end()), ImageBytes(false).i32(0).bytes());
}

TEST_F(Items, UnlinkingChildLeadersKeepsOtherTargets) {
    const UInt bar = NewRecord(kBarsFile);
    const UInt other = NewRecord(kBarsFile);
    const UInt text = NewTextBlock(0);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, bar, 0, 2, nullptr);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, rMoment(9000, 0), 1, 0, nullptr);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, other, 0, 2, nullptr);
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, bar, 0, 1, nullptr);
    mDoc->VPlnDB_UnLink_Child_BlkLeaders(kTextBlocksFile, text, kLeaderTarget_Bar, bar);
    const cVLT* t = mDoc->VPlnDB_TxtBlkLinkTbl(text);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->mNumLines, 2);
    rLeaderTL l;
    mDoc->VPlnDB_Get_Item_Leader(kTextBlocksFile, text, 1, &l);
    EXPECT_EQ(l.kind, kLeader_ToMoment);
    mDoc->VPlnDB_Get_Item_Leader(kTextBlocksFile, text, 2, &l);
    EXPECT_EQ(l.toItem.target, other);
    EXPECT_EQ(PredLinesFor(bar, kTextBlocksFile, text), 0);
    EXPECT_EQ(PredLinesFor(other, kTextBlocksFile, text), 1);
}

TEST_F(Items, LeaderToAMomentStartsAtTheItemsAnchor) {
    const UInt text = NewTextBlock(0);
    // Fields 1 and 2 hold the day and the minute of the block's anchor. A leader added without a
    // target takes them as its moment, here day 9500 and minute 480.
    mDoc->DB_Set_Long(kTextBlocksFile, 1, text, 9500);
    mDoc->DB_Set_Int(kTextBlocksFile, 2, text, 480);
    mDoc->VPlnDB_Add_BlkLeader(kTextBlocksFile, text, 1);
    rLeaderTL l;
    ASSERT_TRUE(mDoc->VPlnDB_Get_Item_Leader(kTextBlocksFile, text, 1, &l));
    EXPECT_EQ(l.kind, kLeader_ToMoment);
    EXPECT_EQ(l.moment(), rMoment(9500, 480));
    EXPECT_EQ(l.toMoment.value, 0);
    ASSERT_NE(l.style, nullptr);
    EXPECT_EQ(*l.style, cLinkStyle());
    // Bars are targets of leaders but own none, so adding one to a bar does nothing and no table
    // appears.
    mDoc->VPlnDB_Add_BlkLeader(kBarsFile, 1, 1);
    EXPECT_EQ(mDoc->VPlnDB_BlkLinkTbl(kBarsFile, 1), nullptr);
}

TEST_F(Items, LinkTablesStoreAndTellTheViewModel) {
    const UInt bar = NewRecord(kBarsFile);
    // The bars the lines name must exist.
    while (NewRecord(kBarsFile) < 9) {}
    EXPECT_FALSE(mDoc->hasSuccessors(bar));
    EXPECT_FALSE(mDoc->hasPredecessors(bar));
    SuccessorsTable succ;
    // The two lines differ in type, lag, calendar and duration, so swapped lines would show. The
    // lag of -480 also checks that the sign survives storage.
    succ.Append({7, {kLink_StartToStart, -480, kLagCal_Project, 960}});
    succ.Append({9, {kLink_FinishToStart, 0, 3, 0}});
    ASSERT_EQ(mDoc->setSuccessorsTable(bar, succ), 0);
    PredecessorsTable pred;
    pred.Append({kBarsFile, 4, {kLink_FinishToFinish, 60, kLagCal_Successor, 0}});
    ASSERT_EQ(mDoc->setPredecessorsTable(bar, pred), 0);
    EXPECT_TRUE(mDoc->hasSuccessors(bar));
    EXPECT_TRUE(mDoc->hasPredecessors(bar));

    SuccessorsTable back;
    mDoc->getSuccessorsTable(bar, back);
    ASSERT_EQ(back.mNumLines, 2);
    EXPECT_EQ(back.Line(1).bar, 7);
    EXPECT_EQ(Long(back.Line(1).link.lag), -480);
    EXPECT_EQ(Long(back.Line(1).link.lagCalendar), kLagCal_Project);
    EXPECT_EQ(Long(back.Line(1).link.duration), 960);
    PredecessorsTable pback;
    mDoc->getPredecessorsTable(bar, pback);
    ASSERT_EQ(pback.mNumLines, 1);
    EXPECT_EQ(pback.Line(1).id, 4);
    EXPECT_EQ(Long(pback.Line(1).link.lag), 60);

    ASSERT_EQ(mDoc->clearSuccessorsTable(bar), 0);
    ASSERT_EQ(mDoc->clearPredecessorsTable(bar), 0);
    EXPECT_FALSE(mDoc->hasSuccessors(bar));
    EXPECT_FALSE(mDoc->hasPredecessors(bar));
    // The table still holds two lines from the earlier read, so 0 lines now shows that the call
    // empties its output and does not append to it.
    mDoc->getSuccessorsTable(bar, back);
    EXPECT_EQ(back.mNumLines, 0);

    using T = std::tuple<UInt, UInt, UInt>;
    // Lists the four table writes above in call order: set successors, set predecessors, clear
    // successors, clear predecessors. Each reports once with the bar, file 1 and field 50 for
    // successors or 49 for predecessors, and a clear reports just like a set. Moving or adding a
    // write above changes this list.
    const std::vector<T> expected = {{bar, 1, 50}, {bar, 1, 49}, {bar, 1, 50}, {bar, 1, 49}};
    EXPECT_EQ(mSched->mModified, expected);
    EXPECT_EQ(mSched->mCalcValues, expected);
}

// Column 1 names the link type, column 2 shows the lag and column 3 the duration. In elapsed hours
// a lag of 90 minutes reads 1.50 and a duration of 600 reads 10.00. Types 0 and 5 lie just outside
// the named types 1 to 4, and column 4 has no text, so these give an empty string.
TEST_F(Items, SuccessorLineTexts) {
    mDoc->setDurationUnits(UnitsManager::kElapsedHours);
    struct Case {
        Int type;
        Long lag, duration;
        Int column;
        const char16_t* text;
    } cases[] = {
        {0, 0, 0, 1, u""},
        {1, 0, 0, 1, u"Finish to Start"},
        {2, 0, 0, 1, u"Start to Start"},
        {3, 0, 0, 1, u"Finish to Finish"},
        {4, 0, 0, 1, u"Start to Finish"},
        {5, 0, 0, 1, u""},
        {1, 90, 0, 2, u"1.50"},
        {1, 0, 600, 3, u"10.00"},
        {1, 0, 0, 4, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " column " << c.column);
        // Starts as "x" so that an expected empty text proves the call cleared the string instead
        // of leaving it alone.
        cStr out("x");
        mDoc->VPlnDB_Str_From_SuccTL(&out, {1, {c.type, c.lag, 0, c.duration}}, c.column);
        EXPECT_EQ(ItemsText(out), c.text);
    }
}

// The document grows step by step, and the false answers hold only until the next item is added,
// so the order of these steps matters.
TEST_F(Items, ScheduleQueries) {
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Items());
    const UInt text = NewTextBlock(2);
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_TBlocks(2));
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_TBlocks(0));
    // A block of placement 2 does not count as an item by itself. Once it has a leader, both
    // Has_Items and Has_Pointers(0) turn true, although its placement is still 2.
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Items());
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Pointers(0));
    mDoc->VPlnDB_Put_BlkLeader(kTextBlocksFile, text, 0, rMoment(1, 1), 1, 0, nullptr);
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_Pointers(0));
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_Items());

    // Kind and placement both count in these queries: the composite picture is a legend at 0 but
    // not at 2, and the picture of kind 5 is an OLE object at 2 but not at 0.
    NewPicture(0, kPict_Composite);
    NewPicture(2, 5);
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_Picts(0));
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_Legends(0));
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Legends(2));
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_OLE(2));
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_OLE(0));

    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Links(0));
    const UInt bar = NewRecord(kBarsFile);
    const UInt other = NewRecord(kBarsFile);
    SuccessorsTable succ;
    // One line in one bar's successor table is enough for the query to find a link.
    succ.Append({other, {kLink_FinishToStart, 0, 0, 0}});
    mDoc->setSuccessorsTable(bar, succ);
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_Links(0));
}

}  // namespace
