/*
 * Exercises the line tables cVLT, cDynVLT and cIOT: editing, growth, searching, object ownership
 * and their form in a stream. Most tests build a small table, apply one operation and compare the
 * whole content, with lines numbered from 1. Stream tests either write a table to a memory stream
 * and read it back from that same stream, or lay out a record byte by byte and read it as the work
 * of another machine. Tests that touch streams run on a fixture that first registers the core
 * object types. Objects made with new carry one reference, which the test gives up itself or hands
 * to a table or a read call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/table/detail/SwapSpan.h"
#include "support/ByteImage.h"

namespace {

// Lines of one Long, for readable contents.
std::vector<Long> Lines(const cVLT& t) {
    // Fits only tables with 4-byte lines, since each line is copied into one Long.
    std::vector<Long> v;
    for (Long i = 1; i <= t.mNumLines; ++i) {
        Long x;
        t.Get_LData(i, &x);
        v.push_back(x);
    }
    return v;
}

cVLT* LongTable(std::initializer_list<Long> values) {
    auto* t = new cVLT(4);
    for (Long v : values) t->Ins_LDataPtr(0, &v);
    return t;
}

// SetUp runs before each test of the fixture, so the registration is repeated when several of them
// run in one process and has to bear that.
struct Tables : testing::Test {
    void SetUp() override { RegisterCoreObjTypes(); }
};

}  // namespace

TEST(LineTable, EditingOperations) {
    // The edits are plain function pointers, so the lambdas capture nothing and report only
    // through the table and the expectations inside them.
    struct Case {
        const char* name;
        void (*edit)(cVLT&);
        std::vector<Long> expect;
    } cases[] = {
        {"append at 0",
         [](cVLT& t) {
             Long x = 9;
             t.Ins_LDataPtr(0, &x);
         },
         {1, 2, 3, 9}},
        {"append beyond count",
         [](cVLT& t) {
             Long x = 9;
             t.Ins_LDataPtr(t.mNumLines + 5, &x);
         },
         {1, 2, 3, 9}},
        {"insert before 2",
         [](cVLT& t) {
             Long x = 9;
             t.Ins_LDataPtr(2, &x);
         },
         {1, 9, 2, 3}},
        {"Ins_Line keeps a copy", [](cVLT& t) { t.Ins_Line(2); }, {1, 2, 2, 3}},
        {"Ins_Line beyond appends zero", [](cVLT& t) { t.Ins_Line(7); }, {1, 2, 3, 0}},
        {"Del_Lines reversed and clamped", [](cVLT& t) { t.Del_Lines(5, 2); }, {1}},
        {"Del_Lines below 1", [](cVLT& t) { t.Del_Lines(-3, 0); }, {1, 2, 3}},
        {"Del_Lines from below 1", [](cVLT& t) { t.Del_Lines(0, 1); }, {2, 3}},
        {"Del_Lines beyond count", [](cVLT& t) { t.Del_Lines(4, 9); }, {1, 2, 3}},
        {"Del_Line out of range", [](cVLT& t) { t.Del_Line(4); }, {1, 2, 3}},
        {"Move down", [](cVLT& t) { t.Move_LData(1, 3); }, {2, 3, 1}},
        {"Move up", [](cVLT& t) { t.Move_LData(3, 1); }, {3, 1, 2}},
        {"Move out of range", [](cVLT& t) { t.Move_LData(3, 4); }, {1, 2, 3}},
        {"Shift clipped to the table", [](cVLT& t) { t.Shift_Lines(1, 2, 10); }, {1, 1, 2}},
        {"Set_NumLines grows with zeros", [](cVLT& t) { t.Set_NumLines(5); }, {1, 2, 3, 0, 0}},
        {"Set_NumLines negative empties", [](cVLT& t) { t.Inc_NumLines(-10); }, {}},
        {"Put out of range",
         [](cVLT& t) {
             // Put_LDataPtr overwrites existing lines only, here 1 to 3. Neither 4 nor 0 appends,
             // unlike in a cDynVLT.
             Long x = 9;
             t.Put_LDataPtr(4, &x);
             t.Put_LDataPtr(0, &x);
         },
         {1, 2, 3}},
        {"Clr_LData and Del_ClrLines",
         [](cVLT& t) {
             // Clearing zeroes the lines but leaves the count at 3; Del_ClrLines then removes both
             // zero lines in one pass.
             t.Clr_LData(1);
             t.Clr_LData(3);
             t.Del_ClrLines();
         },
         {2}},
        {"GetDel",
         [](cVLT& t) {
             // The value has to be copied out before the lines behind it close up, or x would
             // receive 3.
             Long x = 0;
             EXPECT_TRUE(t.GetDel_LData(2, &x));
             EXPECT_EQ(x, 2);
         },
         {1, 3}},
        {"Set_LinesHdl_Data drops a partial line",
         [](cVLT& t) {
             // The second argument is a byte offset, the third a byte length. Offset 4 skips the
             // 7, and 9 bytes hold 9 / 4 = 2 whole lines, 8 and 9; the remaining byte makes no
             // line.
             const Long d[] = {7, 8, 9};
             t.Set_LinesHdl_Data(reinterpret_cast<const char*>(d), 4, 9);
         },
         {8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case keeps one edit from changing the start of the next.
        cVLT* t = LongTable({1, 2, 3});
        c.edit(*t);
        EXPECT_EQ(Lines(*t), c.expect);
        t->release();
    }
}

// A value copied from one line of a table into the same table: the source must be read before
// the table grows or shifts.
// The block keeps room beyond the lines as the table grows line by line; the room is never
// seen: lines added after a shrink are zero, and the lines keep their values throughout.
TEST(LineTable, GrowingLineByLineKeepsTheLinesAndZeroesNewOnes) {
    cVLT t(4);
    for (Long v = 1; v <= 3000; ++v) t.Ins_LDataPtr(0, &v);
    ASSERT_EQ(t.mNumLines, 3000);
    // One flag gathers the 3000 comparisons, so a broken table gives one failure instead of
    // thousands.
    bool inOrder = true;
    for (Long i = 1; i <= t.mNumLines; ++i) {
        Long x = 0;
        t.Get_LData(i, &x);
        inOrder &= x == i;
    }
    EXPECT_TRUE(inOrder);
    t.Set_NumLines(10);
    t.Set_NumLines(20);
    EXPECT_EQ(Lines(t), (std::vector<Long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (Long i = 20; i > 2; --i) t.Del_Line(i);
    Long v = 99;
    t.Ins_LDataPtr(0, &v);
    t.Inc_NumLines(1);
    EXPECT_EQ(Lines(t), (std::vector<Long>{1, 2, 99, 0}));
    // Even a table emptied completely must not show its former first lines when it grows.
    t.Set_NumLines(0);
    t.Inc_NumLines(2);
    EXPECT_EQ(Lines(t), (std::vector<Long>{0, 0}));
}

// An owner that shrinks keeping its room and grows again without clearing finds the lines it
// left there; the room's bytes survive the block growing elsewhere.
TEST(LineTable, ShrinkKeepingRoomAndGrowingWithoutClearing) {
    cVLT t(4);
    for (Long v = 1; v <= 3000; ++v) t.Ins_LDataPtr(0, &v);
    const Long room = HDL_SIZE(t.mLinesHdl);
    // After the count come two flags: clear the lines that are added, and keep the room when
    // shrinking. The unchanged block size shows that the room was kept.
    t.Set_NumLines(2, true, true);
    EXPECT_EQ(HDL_SIZE(t.mLinesHdl), room);
    t.Set_NumLines(5, false, true);
    EXPECT_EQ(Lines(t), (std::vector<Long>{1, 2, 3, 4, 5}));
    t.Set_NumLines(3000, false, false);
    t.Set_NumLines(9000, false, false);
    Long last = 0;
    t.Get_LData(3000, &last);
    EXPECT_EQ(last, 3000);
    // Without keepRoom the block is given back and what grows again is zero.
    t.Set_NumLines(2, true, false);
    EXPECT_LT(HDL_SIZE(t.mLinesHdl), room);
    t.Set_NumLines(4);
    EXPECT_EQ(Lines(t), (std::vector<Long>{1, 2, 0, 0}));
}

// A fitted table holds its lines and no room; it keeps its values, and what grows again over
// the room it gave back is zero, or (without clearing) the lines it keeps.
TEST(LineTable, FitGivesBackTheRoomAndGrowsAgain) {
    cVLT t(4);
    for (Long v = 1; v <= 3000; ++v) t.Ins_LDataPtr(0, &v);
    // Shrinking with the room kept leaves at least ten unused lines in the block, so VLT_Fit has
    // something to give back.
    t.Set_NumLines(2990, true, true);
    t.VLT_Fit();
    EXPECT_EQ(HDL_SIZE(t.mLinesHdl), 2990 * 4);
    bool same = true;
    for (Long i = 1; i <= t.mNumLines; ++i) {
        Long x = 0;
        t.Get_LData(i, &x);
        same &= x == i;
    }
    EXPECT_TRUE(same);
    t.Set_NumLines(2995);
    Long x = -1;
    t.Get_LData(2991, &x);
    EXPECT_EQ(x, 0);
    t.Get_LData(2990, &x);
    EXPECT_EQ(x, 2990);
    // Fitted when full, or empty, the table stays a table.
    t.Set_NumLines(3);
    // The second call meets a block that is already exact and must leave it usable.
    t.VLT_Fit();
    t.VLT_Fit();
    EXPECT_EQ(Lines(t), (std::vector<Long>{1, 2, 3}));
    t.Set_NumLines(0);
    // Fitting a table without lines must leave a block it can still grow from.
    t.VLT_Fit();
    t.Inc_NumLines(2);
    EXPECT_EQ(Lines(t), (std::vector<Long>{0, 0}));
    cVLT never(8);
    never.VLT_Fit();
    EXPECT_EQ(never.mNumLines, 0);
    EXPECT_EQ(never.mLinesHdl, EMPTY_HDL());
}

TEST(LineTable, SourceInsideTheTable) {
    struct Case {
        const char* name;
        void (*edit)(cVLT&);
        std::vector<Long> expect;
    } cases[] = {
        {"append a copy of line 2", [](cVLT& t) { t.Ins_LDataPtr(0, t.Line_Ptr(2)); }, {1, 2, 3, 2}},
        {"insert a copy of line 2 before 1", [](cVLT& t) { t.Ins_LDataPtr(1, t.Line_Ptr(2)); }, {2, 1, 2, 3}},
        {"insert a copy of line 3 before 2", [](cVLT& t) { t.Ins_LDataPtr(2, t.Line_Ptr(3)); }, {1, 3, 2, 3}},
        {"sorted put of a copy of line 3",
         [](cVLT& t) {
             Long pos = 0;
             EXPECT_TRUE(t.Search_PutLDataPtr(2, t.Line_Ptr(3), 3, 0, 1, false, &pos, t.Line_Ptr(3)));
         },
         {1, 2, 3, 3}},
        {"linear put of a copy of line 1 not found",
         [](cVLT& t) {
             // Search kind 1 walks the lines in turn. Key 8 is missing, so pos becomes one past
             // the last line, 4, and the copy is added there. The result tells whether the key was
             // found, not whether a line was put.
             Long pos = 0, key = 8;
             EXPECT_FALSE(t.Search_PutLDataPtr(1, &key, 3, 0, 1, false, &pos, t.Line_Ptr(1)));
             EXPECT_EQ(pos, 4);
         },
         {1, 2, 3, 1}},
        {"two-key put of a copy of line 2",
         [](cVLT& t) {
             Long pos = 0;
             const Long key = 2;
             EXPECT_TRUE(t.Search2_PutLDataPtr(1, &key, 3, 0, &key, 3, 0, 1, false, &pos, t.Line_Ptr(2)));
         },
         {1, 2, 2, 3}},
        {"lines replaced from inside the table",
         [](cVLT& t) { t.Set_LinesHdl_Data(t.mLinesHdl, 4, 4); },
         {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cVLT* t = LongTable({1, 2, 3});
        c.edit(*t);
        EXPECT_EQ(Lines(*t), c.expect);
        t->release();
    }

    cDynVLT d(4);
    const Long one = 1;
    d.Put_LDataPtr(0, &one);
    d.Put_LDataPtr(5, d.Line_Ptr(1));
    d.Put_LDataPtr(0, d.Line_Ptr(5));
    EXPECT_EQ(Lines(d), (std::vector<Long>{1, 0, 0, 0, 1, 1}));
}

TEST(LineTable, RangeTestsAndLoop) {
    cVLT* t = LongTable({1, 2, 3});
    // Line_Ptr checks the range and answers null on either side of it, so its result has to be
    // tested before use.
    EXPECT_EQ(t->Line_Ptr(0), nullptr);
    EXPECT_EQ(t->Line_Ptr(4), nullptr);
    EXPECT_EQ(t->Line_Ptr(2), t->L_Ptr(2));
    Long x = 0;
    EXPECT_FALSE(t->Get_LData(4, &x));
    EXPECT_FALSE(t->GetDel_LData(0, &x));

    std::vector<Long> seen;
    bool stopped = t->Loop(
        [](Long line, char*, void* user) {
            static_cast<std::vector<Long>*>(user)->push_back(line);
            return line == 2;
        },
        &seen);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(seen, (std::vector<Long>{1, 2}));
    t->release();
}

TEST(LineTable, BlockSearches) {
    const Int keys[] = {10, 20, 30};
    const char* d = reinterpret_cast<const char*>(keys);
    struct Case {
        Int key;
        bool found;
        Long pos;
    } binary[] = {{25, false, 3}, {5, false, 1}, {35, false, 4}, {20, true, 2}, {10, true, 1}, {30, true, 3}};
    // For a missing key the two searches report different positions. Key 25 gives 3 in the binary
    // search, the place that keeps the order, but 4 in the linear one, one past the last line.
    for (const auto& c : binary) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        Long pos = -1;
        EXPECT_EQ(BSEARCH_BLK(d, 2, 3, &c.key, 1, 0, &pos), c.found);
        EXPECT_EQ(pos, c.pos);
        pos = -1;
        // Key type 2 compares unsigned where the binary search above used type 1, signed. These
        // keys are all positive and match only on equality here, so both must agree on what is
        // found.
        EXPECT_EQ(LSEARCH_BLK(d, 2, 3, &c.key, 2, 0, 1, &pos), c.found);
        EXPECT_EQ(pos, c.found ? c.pos : 4);
    }
    // Failing input still sets pos. No lines or an unknown key type gives 1 from the binary
    // search; a start past the end or an unknown type gives count + 1 = 4 from the linear one. A
    // null block gives 0, which is no line number at all.
    Long pos = -1;
    Int k = 20;
    EXPECT_FALSE(BSEARCH_BLK(d, 2, 0, &k, 1, 0, &pos));
    EXPECT_EQ(pos, 1);
    EXPECT_FALSE(LSEARCH_BLK(d, 2, 3, &k, 1, 0, 4, &pos));
    EXPECT_EQ(pos, 4);
    EXPECT_FALSE(BSEARCH_BLK(d, 2, 3, &k, 9, 0, &pos));
    EXPECT_EQ(pos, 1);
    EXPECT_FALSE(LSEARCH_BLK(d, 2, 3, &k, 0, 0, 1, &pos));
    EXPECT_EQ(pos, 4);
    EXPECT_FALSE(BSEARCH_BLK(nullptr, 2, 3, &k, 1, 0, &pos));
    EXPECT_EQ(pos, 0);
    EXPECT_FALSE(LSEARCH_BLK(nullptr, 2, 3, &k, 1, 0, 1, &pos));
    EXPECT_EQ(pos, 0);
}

TEST(LineTable, BinarySearchOrderFollowsTheKeyType) {
    // -1 is the smallest signed value here and the largest unsigned one.
    const Int sorted16[] = {-1, 1, 2};
    // 0xFFFF has the bits of a signed -1. Compared as signed it would be smaller than 2 and the
    // search would turn to the wrong half, so type 2 must compare unsigned.
    const UInt sortedU[] = {1, 2, 0xFFFF};
    // 70000 does not fit in 16 bits, so type 3 has to compare all four bytes.
    const Long sorted32[] = {-70000, 5, 70000};
    const Double sortedD[] = {-1.5, 0.25, 3.0};
    Long pos = 0;
    Int k1 = -1;
    EXPECT_TRUE(BSEARCH_BLK(reinterpret_cast<const char*>(sorted16), 2, 3, &k1, 1, 0, &pos));
    EXPECT_EQ(pos, 1);
    UInt k2 = 0xFFFF;
    EXPECT_TRUE(BSEARCH_BLK(reinterpret_cast<const char*>(sortedU), 2, 3, &k2, 2, 0, &pos));
    EXPECT_EQ(pos, 3);
    Long k3 = 70000;
    EXPECT_TRUE(BSEARCH_BLK(reinterpret_cast<const char*>(sorted32), 4, 3, &k3, 3, 0, &pos));
    EXPECT_EQ(pos, 3);
    Double k4 = 1.0;
    EXPECT_FALSE(BSEARCH_BLK(reinterpret_cast<const char*>(sortedD), 8, 3, &k4, 4, 0, &pos));
    EXPECT_EQ(pos, 3);
}

TEST(LineTable, TwoKeySearches) {
    // Lines of (UInt file, UInt field), sorted by file then field; keys at odd offsets work too.
    struct Line {
        UInt file, field;
    };
    cVLT t(4);
    // Every append goes to the end, so the lines must be listed in sorted order for the binary
    // search to work.
    for (Line l : {Line{1, 5}, Line{1, 9}, Line{2, 1}, Line{4, 4}}) t.Ins_LDataPtr(0, &l);
    struct Case {
        UInt file, field;
        bool found;
        Long pos;
    } cases[] = {{1, 9, true, 2}, {2, 1, true, 3}, {1, 7, false, 2}, {3, 0, false, 4}, {5, 0, false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << "/" << c.field);
        Long pos = 0;
        EXPECT_EQ(t.BSearch2(&c.file, 2, 0, &c.field, 2, 2, &pos), c.found);
        EXPECT_EQ(pos, c.pos);
        EXPECT_EQ(t.LSearch2(&c.file, 2, 0, &c.field, 2, 2, 1, &pos), c.found);
        EXPECT_EQ(pos, c.found ? c.pos : 5);
    }
    // An unknown second key type never matches.
    Long pos = 0;
    UInt f = 1, g = 5;
    EXPECT_FALSE(t.LSearch2(&f, 2, 0, &g, 7, 2, 1, &pos));
    Line l{3, 3};
    // Replace is on, but 3/3 is missing, so the line is inserted before 4/4 and the call returns
    // false. The linear delete that follows finds it and brings the count back to 4.
    EXPECT_FALSE(t.Search2_PutLDataPtr(2, &l.file, 2, 0, &l.field, 2, 2, 1, true, &pos, &l));
    EXPECT_EQ(pos, 4);
    EXPECT_TRUE(t.Search2_DelLine(1, &l.file, 2, 0, &l.field, 2, 2, 1, &pos));
    EXPECT_EQ(t.mNumLines, 4);
}

TEST(LineTable, SortedInsertKeepsOneLinePerKey) {
    cVLT t(6);
    struct Line {
        Int key;
        Long payload;
    } __attribute__((packed));
    // The fourth line has the key of the second. With replace on it overwrites that line, so key
    // 10 ends with payload 4 and three lines remain.
    for (Line l : {Line{30, 1}, Line{10, 2}, Line{20, 3}, Line{10, 4}}) {
        Long pos = 0;
        t.Search_PutLDataPtr(2, &l.key, 1, 0, 1, true, &pos, &l);
    }
    ASSERT_EQ(t.mNumLines, 3);
    const Int expectKeys[] = {10, 20, 30};
    const Long expectPayload[] = {4, 3, 1};
    for (Long i = 1; i <= 3; ++i) {
        Line l;
        t.Get_LData(i, &l);
        EXPECT_EQ(l.key, expectKeys[i - 1]);
        EXPECT_EQ(l.payload, expectPayload[i - 1]);
    }
    // Without replace an equal key is inserted beside the found one.
    Line dup{20, 9};
    Long pos = 0;
    EXPECT_TRUE(t.Search_PutLDataPtr(2, &dup.key, 1, 0, 1, false, &pos, &dup));
    EXPECT_EQ(t.mNumLines, 4);
    Int key = 20;
    Line got;
    EXPECT_TRUE(t.Search_GetLData(1, &key, 1, 0, 1, &pos, &got));
    // Two lines now have key 20. Each call removes one of them, so the third finds nothing.
    EXPECT_TRUE(t.Search_DelLine(2, &key, 1, 0, 1, &pos));
    EXPECT_TRUE(t.Search_DelLine(2, &key, 1, 0, 1, &pos));
    EXPECT_FALSE(t.Search_DelLine(2, &key, 1, 0, 1, &pos));
    // An unknown search kind finds nothing and leaves pos.
    pos = 77;
    EXPECT_FALSE(t.Search(3, &key, 1, 0, 1, &pos));
    EXPECT_EQ(pos, 77);
}

TEST(DynLineTable, FreeSlots) {
    cDynVLT t(6);
    const char a[6] = {1, 0, 0, 0, 0, 0}, zero[6] = {};
    t.Put_LDataPtr(0, a);
    t.Put_LDataPtr(4, a);
    EXPECT_EQ(t.mNumLines, 4);
    EXPECT_EQ(t.DynVLT_First_Clear_Line(), 2);
    // Zero beyond the end changes nothing.
    t.Put_LDataPtr(5, zero);
    EXPECT_EQ(t.mNumLines, 4);
    // Zero at the last line drops it and the free lines before it.
    t.Put_LDataPtr(4, zero);
    EXPECT_EQ(t.mNumLines, 1);
    // With no free line inside the table the answer is count + 1, which can go straight to
    // Put_LDataPtr to extend the table.
    EXPECT_EQ(t.DynVLT_First_Clear_Line(), 2);
    // Ins_LDataPtr appends in a dynamic table as well, Ins_Line only inserts within it.
    t.Ins_LDataPtr(0, a);
    t.Ins_Line(9);
    EXPECT_EQ(t.mNumLines, 2);
    t.Ins_Line(1);
    EXPECT_EQ(t.mNumLines, 3);
    // Clearing a line in the middle only frees it. The count stays at 3 and the next put reuses
    // the slot.
    t.Clr_LData(2);
    EXPECT_EQ(t.DynVLT_First_Clear_Line(), 2);
    t.Put_LDataPtr(t.DynVLT_First_Clear_Line(), a);
    EXPECT_EQ(t.DynVLT_First_Clear_Line(), 4);
    t.Clr_LData(2);
    t.Clr_LData(3);
    EXPECT_EQ(t.mNumLines, 1);
    cObj* copy = t.Clone();
    ASSERT_NE(dynamic_cast<cDynVLT*>(copy), nullptr);
    EXPECT_EQ(static_cast<cVLT*>(copy)->mNumLines, 1);
    copy->release();
}

TEST(ObjectTable, OwnsOneReferencePerObject) {
    auto* t = new cIOT;
    auto* a = new cObj;
    auto* b = new cObj;
    // The extra reference is the one Put_Obj takes over, as it does not retain by itself. The test
    // keeps its own, so the objects outlive the table and their counts can be read.
    a->retain();
    b->retain();
    t->Put_Obj(0, a);
    t->Put_Obj(3, b);
    EXPECT_EQ(t->mNumLines, 3);
    EXPECT_EQ(t->Get_Obj(1), a);
    EXPECT_EQ(t->Get_Obj(2), nullptr);
    EXPECT_EQ(t->Get_Obj(4), nullptr);
    cObj* out = nullptr;
    t->Get_Obj(3, &out);
    EXPECT_EQ(out, b);

    // The clone is a plain dynamic table of the same pointers, not retained.
    cObj* clone = t->Clone();
    EXPECT_EQ(dynamic_cast<cIOT*>(clone), nullptr);
    ASSERT_NE(dynamic_cast<cDynVLT*>(clone), nullptr);
    EXPECT_EQ(a->retainCount(), 2);
    clone->release();

    // Putting null releases the object held in that line. A count of 1 also shows that releasing
    // the clone gave up no reference.
    t->Put_Obj(1, nullptr);
    EXPECT_EQ(a->retainCount(), 1);
    t->Put_Obj(3, nullptr);
    EXPECT_EQ(b->retainCount(), 1);
    EXPECT_EQ(t->mNumLines, 0);
    b->retain();
    t->Put_Obj(1, b);
    // Disp_Lines releases what the lines hold and leaves the table usable: the next object goes
    // into it and is released with the table itself.
    t->Disp_Lines();
    EXPECT_EQ(b->retainCount(), 1);
    b->retain();
    t->Put_Obj(2, b);
    t->release();
    EXPECT_EQ(b->retainCount(), 1);
    a->release();
    b->release();
}

// The walk to the next held line finds what a test of every line finds, on tables whose held
// lines lie alone, in runs and at either end, over ranges that start and end anywhere (also
// past the table's end).
TEST(ObjectTable, NextHeldLineMatchesALineByLineWalk) {
    struct Case {
        const char* name;
        Long lines;
        std::vector<Long> held;
    } cases[] = {
        {"empty", 0, {}},
        {"none held", 37, {}},
        {"first and last", 41, {1, 41}},
        {"one in the middle", 9, {5}},
        {"runs", 64, {2, 3, 4, 5, 6, 20, 21, 33, 60, 61, 62, 63, 64}},
        {"every third", 50, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48}},
        {"sparse ids", 1700, {1, 2, 3, 16, 57, 58, 65, 830, 839, 1610, 1679, 1700}},
    };
    // One object stands in every held line, with one retain for each put. If every table gives
    // back all its references, the count ends at 1.
    auto* marker = new cObj;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = new cIOT;
        // Sets the full length first, because puts alone would end the table at its last held
        // line. The count checked below shows that free lines at the end stay.
        if (c.lines > 0) t->Set_NumLines(c.lines);
        for (Long id : c.held) {
            marker->retain();
            t->Put_Obj(id, marker);
        }
        ASSERT_EQ(t->mNumLines, c.lines);
        // Starts at 0, which must behave like 1, and runs past the end. Large tables are sampled
        // at every seventh line to limit the work.
        for (Long from = 0; from <= c.lines + 2; from += (c.lines > 80 ? 7 : 1)) {
            for (Long last : {Long(0), from, from + 3, c.lines - 1, c.lines, c.lines + 5}) {
                Long expected = last + 1;
                for (Long i = std::max<Long>(from, 1); i <= last; ++i)
                    if (t->Get_Obj(i)) {
                        expected = i;
                        break;
                    }
                EXPECT_EQ(t->IOT_Next_Obj(from, last), expected) << "from " << from << " last " << last;
            }
        }
        t->release();
    }
    EXPECT_EQ(marker->retainCount(), 1);
    marker->release();
}

TEST(LineTable, ClearLineContentsHackReleasesObjects) {
    // A line here is an object pointer followed by two more bytes, so the call has to find the
    // pointer at the start of a line that is larger than it. The retained reference belongs to the
    // line, and emptying the table must release it.
    cVLT t(Int(sizeof(cObj*)) + 2);
    auto* a = new cObj;
    a->retain();
    std::vector<char> line(t.mSizeLine, 0);
    std::memcpy(line.data(), &a, sizeof a);
    t.Ins_LDataPtr(0, line.data());
    t.ClearLineContents_Hack();
    EXPECT_EQ(t.mNumLines, 0);
    EXPECT_EQ(a->retainCount(), 1);
    a->release();
}

TEST(LineTable, TraceWritesSizes) {
    cBugCapture capture;
    cVLT* t = LongTable({1, 2});
    t->VLT_W_Bug("Table", "Col1");
    EXPECT_TRUE(capture.contains("Table"));
    EXPECT_TRUE(capture.contains("BlockSize, NumLines, SizeLine = "));
    // Only the count 2 and the line size 4 are pinned down; the block size printed before them may
    // include spare room.
    EXPECT_TRUE(capture.contains(", 2, 4"));
    EXPECT_TRUE(capture.contains("Col1"));
    t->release();
}

TEST_F(Tables, LineTableRoundTripsThroughTheStream) {
    for (bool dyn : {false, true}) {
        SCOPED_TRACE(dyn ? "cDynVLT" : "cVLT");
        cVLT* t = dyn ? new cDynVLT(4) : new cVLT(4);
        for (Long v : {5, -7, 1 << 20}) t->Ins_LDataPtr(0, &v);
        cExpRWBf* s = NewMemStream();
        ASSERT_EQ(t->Obj_ApndTo_RWBf(s), 0);
        // Header, count, size, length and lines.
        EXPECT_EQ(s->RWBf_Length(), 6 + 4 + 2 + 4 + 12);
        // RWBf_Get_Obj reads into the object it is handed, while RWBf_Read_Obj makes one from the
        // tag in the record. The lines need no conversion, as the same machine wrote them.
        cVLT* back = static_cast<cVLT*>(s->RWBf_Get_Obj(t->NewSameClassObject()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->mSizeLine, 4);
        EXPECT_EQ(Lines(*back), Lines(*t));
        back->release();
        s->release();
        t->release();
    }
    // An empty table writes a zero-length block and reads back empty.
    cVLT* empty = new cVLT(12);
    cExpRWBf* s = NewMemStream();
    ASSERT_EQ(empty->Obj_ApndTo_RWBf(s), 0);
    cObj* back = s->RWBf_Read_Obj();
    ASSERT_NE(dynamic_cast<cVLT*>(back), nullptr);
    EXPECT_EQ(static_cast<cVLT*>(back)->mNumLines, 0);
    EXPECT_EQ(static_cast<cVLT*>(back)->mSizeLine, 12);
    back->release();
    s->release();
    empty->release();
}

TEST_F(Tables, LineTableReadsEitherByteOrderAndTheOldLayout) {
    struct Case {
        const char* name;
        bool big;
        int machType, format;
    } cases[] = {{"PowerPC", true, 0, 139},
                 {"PC", false, 1, 139},
                 {"native", false, 2, 139},
                 {"PowerPC format 138", true, 0, 138},
                 {"native format 138", false, 2, 138}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(c.big);
        img.version(c.machType, c.format).header(10);
        // Format numbers below 139 have two more bytes before the count and four more before the
        // block length. Skipping them wrongly would shift every later field.
        if (c.format < 139) img.zeros(2);
        img.i32(3).i16(4);
        if (c.format < 139) img.zeros(4);
        img.i32(12).i16(1).i16(-2).i16(300).i16(4).i16(5).i16(6);
        cExpRWBf* s = StreamOver(img.bytes());
        cObj* o = s->RWBf_Read_Obj();
        auto* t = dynamic_cast<cVLT*>(o);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->mNumLines, 3);
        ASSERT_EQ(t->mSizeLine, 4);
        // The owner converts the lines by their format.
        t->VLT_Swap_LineData(s, "ii");
        // Reading converts the count and sizes but leaves the line bytes in the writer's order,
        // since only the owner knows the fields. The format "ii" names two 2-byte values per line,
        // six in all.
        const Int expect[] = {1, -2, 300, 4, 5, 6};
        for (int k = 0; k < 6; ++k) {
            Int v;
            std::memcpy(&v, t->mLinesHdl + 2 * k, 2);
            EXPECT_EQ(v, expect[k]) << "value " << k;
        }
        // Nothing left over proves that the extra fields of the older layout were consumed too.
        EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
        o->release();
        s->release();
    }
}

TEST_F(Tables, LineTableRefusesImpossibleCountsAndSizes) {
    struct Case {
        const char* name;
        long long count;
        int size;
        long long blkLen;
        int bytesThere;
    } cases[] = {
        {"block shorter than count x size", 4, 4, 12, 12},
        {"block longer than the stream", 1000000, 4, 4000000, 8},
        {"huge count", 0x7FFFFFFF, 8, 0x7FFFFFF8, 16},
        {"count x size overflows", 0x40000000, 16, 16, 16},
        {"negative count", -1, 4, 4, 4},
        {"negative line size", 1, -4, 4, 4},
        {"lines of size 0", 5, 0, 4, 4},
    };
    // Each case breaks one relation between count, line size, block length and bytes present. For
    // 0x40000000 x 16 the product is 2^34, whose low 32 bits are 0, so a 32-bit product would seem
    // to fit a block of 16 bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(true);
        img.version(0).header(10).i32(c.count).i16(c.size).i32(c.blkLen).zeros(c.bytesThere);
        cExpRWBf* s = StreamOver(img.bytes());
        EXPECT_EQ(s->RWBf_Read_Obj(), nullptr);
        EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
        s->release();
    }
    // A truncated record fails without leaving a table.
    ImageBytes cut(false);
    // The record ends right after the count. The new table handed to RWBf_Get_Obj is not released
    // here, as the call takes over its reference even when it fails.
    cut.version(2).header(10).i32(2);
    cExpRWBf* s = StreamOver(cut.bytes());
    EXPECT_EQ(s->RWBf_Get_Obj(new cVLT(4)), nullptr);
    s->release();
}

TEST_F(Tables, ObjectTableRoundTripsWithItsObjects) {
    auto* t = new cIOT;
    cVLT* inner = LongTable({42, 43});
    t->Put_Obj(1, inner);
    t->Put_Obj(3, new cIOT);
    cExpRWBf* s = NewMemStream();
    ASSERT_EQ(t->Obj_ApndTo_RWBf(s), 0);
    auto* back = static_cast<cIOT*>(s->RWBf_Get_Obj(new cIOT));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mNumLines, 3);
    EXPECT_EQ(back->Get_Obj(2), nullptr);
    auto* innerBack = dynamic_cast<cVLT*>(back->Get_Obj(1));
    ASSERT_NE(innerBack, nullptr);
    EXPECT_EQ(Lines(*innerBack), (std::vector<Long>{42, 43}));
    // A nested object table reads back as the table class its tag names.
    EXPECT_NE(dynamic_cast<cVLT*>(back->Get_Obj(3)), nullptr);
    back->release();
    s->release();
    t->release();
}

TEST_F(Tables, ObjectTableReadsABigEndianImage) {
    // Two lines, the first present, pointer words of a 32-bit writer.
    ImageBytes img(true);
    // Each 4-byte line is only a mark: a value other than zero says that an object record follows,
    // and the value itself is never used as an address. Here one record follows, a table with a
    // single 2-byte line.
    img.version(0).header(10).i32(2).i16(4).i32(8).i32(0x01A2B3C4).i32(0);
    img.header(10).i32(1).i16(2).i32(2).i16(0x0102);
    cExpRWBf* s = StreamOver(img.bytes());
    auto* t = static_cast<cIOT*>(s->RWBf_Get_Obj(new cIOT));
    ASSERT_NE(t, nullptr);
    // The trailing free line is compacted away.
    EXPECT_EQ(t->mNumLines, 1);
    auto* inner = dynamic_cast<cVLT*>(t->Get_Obj(1));
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->mNumLines, 1);
    inner->VLT_Swap_LineData(s, "i");
    Int v;
    std::memcpy(&v, inner->mLinesHdl, 2);
    EXPECT_EQ(v, 0x0102);
    t->release();
    s->release();
}

// Tables of 4-byte marks (as documents store their field positions) with the marks set alone,
// in runs, at either end and in long empty stretches: each line holds an object exactly where
// its mark is set, that object read in order, and the table ends at its last held line.
TEST_F(Tables, ObjectTableReadsEveryPatternOfFourByteMarks) {
    const std::vector<std::vector<int>> patterns = {
        {},           {1},    {2},    {1, 2},    {3},  {1, 2, 3, 4, 5}, {5},
        {2, 4, 6, 8}, {1, 9}, {7, 8}, {4, 5, 6}, {64}, {1, 63, 64},
    };
    for (bool big : {false, true}) {
        for (const auto& held : patterns) {
            SCOPED_TRACE(testing::Message() << (big ? "big-endian " : "") << held.size() << " held");
            // An odd number of held lines ends the table at the last of them, an even number adds
            // three free lines. {1, 2} is thus written with 5 lines and must read back with 2; the
            // empty pattern has 10 lines and reads back with none.
            const int lines = held.empty() ? 10 : held.back() + (held.size() % 2 ? 0 : 3);
            ImageBytes img(big);
            img.version(big ? 0 : 1).header(10).i32(lines).i16(4).i32(lines * 4);
            for (int i = 1; i <= lines; ++i)
                img.i32(std::find(held.begin(), held.end(), i) != held.end() ? 0x01020304 : 0);
            // Each object is a table with one value, its own line number, so an object attached to
            // the wrong line shows up.
            for (int v : held) img.header(10).i32(1).i16(2).i32(2).i16(v);
            cExpRWBf* s = StreamOver(img.bytes());
            auto* t = static_cast<cIOT*>(s->RWBf_Get_Obj(new cIOT));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->mNumLines, held.empty() ? 0 : held.back());
            for (int i = 1; i <= lines; ++i) {
                auto* inner = dynamic_cast<cVLT*>(t->Get_Obj(i));
                const bool isHeld = std::find(held.begin(), held.end(), i) != held.end();
                ASSERT_EQ(inner != nullptr, isHeld) << "line " << i;
                if (inner) {
                    inner->VLT_Swap_LineData(s, "i");
                    Int v;
                    std::memcpy(&v, inner->mLinesHdl, 2);
                    EXPECT_EQ(v, i);
                }
            }
            t->release();
            s->release();
        }
    }
}

TEST_F(Tables, ObjectTableStopsAtAnObjectThatCannotBeRead) {
    // Second object record is cut short: the reader fails and holds no object from there on.
    ImageBytes img(false);
    // Both lines are marked. The first object is a complete empty table, the second stops after
    // its count.
    img.version(2).header(10).i32(2).i16(4).i32(8).i32(1).i32(1);
    img.header(10).i32(0).i16(4).i32(0);
    img.header(10).i32(5);
    cExpRWBf* s = StreamOver(img.bytes());
    auto* t = new cIOT;
    // RWBf_Get_Obj gives up the reference it was handed when it fails. This extra one keeps the
    // table alive so that its lines can still be examined.
    t->retain();
    EXPECT_EQ(s->RWBf_Get_Obj(t), nullptr);
    EXPECT_EQ(t->Get_Obj(2), nullptr);
    t->release();
    s->release();
}

TEST_F(Tables, CloneCopiesLinesAndClass) {
    cVLT* t = LongTable({1, 2, 3});
    cObj* copy = CloneObject(t);
    auto* c = dynamic_cast<cVLT*>(copy);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(dynamic_cast<cDynVLT*>(copy), nullptr);
    EXPECT_EQ(Lines(*c), Lines(*t));
    // Each table must own its block, or releasing both would give up the same one twice.
    EXPECT_NE(c->mLinesHdl, t->mLinesHdl);
    copy->release();
    t->release();
}

TEST(LineTable, FormatSpans) {
    struct Case {
        const char* fmt;
        int64_t span;
    } cases[] = {{"llccl[7i]", 28}, {"icccccc{iC}{uui}ccc", 23},
                 {"s6l", 10},       {"[2ii]", 8},
                 {"!8i", 10},       {"T", 24},
                 {"[2[3c]i]", 10},  {"", 0},
                 {"pPrAd", 32},     {"[0l]c", 1}};
    // The span is the number of bytes a format covers. A leading number in brackets repeats the
    // group: "[2[3c]i]" is 2 x (3 + 2) = 10, and "[0l]c" counts only the last byte. In "s6l" the 6
    // bytes of s and the 4 of l make 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(SWAP_FORMAT_SPAN(c.fmt), c.span);
    }
}

TEST_F(Tables, LinesShorterThanTheirFormatAreNotConverted) {
    ImageBytes img(true);
    // The lines are 2 bytes long, but the format "l" used below needs 4. Converting anyway would
    // cross from one line into the next, so the call must report an error and leave the bytes as
    // they were read.
    img.version(0).header(10).i32(2).i16(2).i32(4).i16(0x0102).i16(0x0304);
    cExpRWBf* s = StreamOver(img.bytes());
    auto* t = static_cast<cVLT*>(s->RWBf_Get_Obj(new cVLT(2)));
    ASSERT_NE(t, nullptr);
    cBugCapture capture;
    t->VLT_Swap_LineData(s, "l");
    EXPECT_TRUE(capture.contains("*** MAJOR ERROR ***"));
    const char expect[] = {1, 2, 3, 4};
    EXPECT_EQ(std::memcmp(t->mLinesHdl, expect, 4), 0);
    t->release();
    s->release();
}

// A table without lines, new or read empty, holds the shared empty block and no heap block of
// its own; each kind grows from it, clones and reads over it, and gives it up like its own.
TEST_F(Tables, ATableWithoutLinesSharesTheEmptyBlock) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        ZOV::RetainPointer<cVLT> t = ZOV::RetainPointer<cVLT>::Adopt(kind == 0   ? new cVLT(4)
                                                                     : kind == 1 ? new cDynVLT(4)
                                                                                 : new cIOT);
        EXPECT_EQ(t->mLinesHdl, EMPTY_HDL());
        ZOV::RetainPointer<cObj> copy = ZOV::RetainPointer<cObj>::Adopt(t->Clone());
        ASSERT_NE(copy.get(), nullptr);
        EXPECT_EQ(static_cast<cVLT*>(copy.get())->mNumLines, 0);
        // The lines of a cIOT hold object pointers that it releases, so a plain number must not be
        // stored there.
        if (kind < 2) {
            Long v = 7;
            t->Ins_LDataPtr(0, &v);
            EXPECT_EQ(Lines(*t), (std::vector<Long>{7}));
            EXPECT_NE(t->mLinesHdl, EMPTY_HDL());
            // Emptied again, this table may still have a block of its own. The table read back
            // from the stream must use the shared one all the same.
            t->Set_NumLines(0);
        }
        cExpRWBf* s = NewMemStream();
        ASSERT_EQ(t->Obj_ApndTo_RWBf(s), 0);
        cObj* back = s->RWBf_Read_Obj();
        ASSERT_NE(dynamic_cast<cVLT*>(back), nullptr);
        EXPECT_EQ(static_cast<cVLT*>(back)->mNumLines, 0);
        EXPECT_EQ(static_cast<cVLT*>(back)->mLinesHdl, EMPTY_HDL());
        back->release();
        s->release();
    }
    cVLT t(4);
    // An owner may swap in a block of its own and dispose of the previous one, which here is the
    // shared empty block. Disposing of it must do no harm, as the last check shows. The new 8
    // bytes have room for two lines, but the count is still 0 until Set_NumLines.
    char* own = t.mLinesHdl;
    t.mLinesHdl = NEW_HDL(8);
    DISP_HDL(own);
    t.Set_NumLines(2);
    EXPECT_EQ(Lines(t), (std::vector<Long>{0, 0}));
    EXPECT_EQ(HDL_SIZE(EMPTY_HDL()), 0);
}
