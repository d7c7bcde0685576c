#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "support/ByteImage.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using ZOV::RetainPointer;
using Record = RestoreRecordManager::Record;

// A record and its children written as "id(child child)".
std::string Shape(const std::vector<Record>& records) {
    std::string out;
    // Pre-order with explicit closing marks, so that deep trees do not recurse here either.
    struct Item {
        const Record* r;
        bool close;
    };
    std::vector<Item> stack;
    for (size_t i = records.size(); i-- > 0;) stack.push_back({&records[i], false});
    while (!stack.empty()) {
        const Item it = stack.back();
        stack.pop_back();
        if (it.close) {
            out += ")";
            continue;
        }
        if (!out.empty() && out.back() != '(') out += " ";
        out += std::to_string(it.r->id);
        if (it.r->children.empty()) continue;
        out += "(";
        stack.push_back({it.r, true});
        for (size_t i = it.r->children.size(); i-- > 0;) stack.push_back({&it.r->children[i], false});
    }
    return out;
}

Record Tree(UInt id, std::vector<Record> kids = {}) {
    Record r(id);
    r.children = std::move(kids);
    return r;
}

// A schedule view model over a new document whose activities the test makes one by one.
struct MasterFixture {
    MasterFixture() : doc(NewScheduleDocument()), report(new cSchedSRpt) {
        const cStr name("Schedule");
        cRpt::initializeNewReport(report, &name, doc.get(), 4);
    }
    ~MasterFixture() { DISP_Obj(report); }

    UInt Activity(Int level = 1) {
        const UInt rec = doc->DB_File(kActivitiesFile)->File_New_RecID();
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(level);
        cObj* obj = data;
        EXPECT_EQ(doc->DB_Put_Value(kActivitiesFile, 1, rec, ObjRef_Value(&obj)), 0);
        return rec;
    }
    // The activity is collapsed with these direct children in its table.
    void Collapse(UInt parent, const std::vector<UInt>& kids) {
        RestoreRecordManager::SetChildrenTable(report, parent, kids);
        RestoreRecordManager::ActivityData(report, parent)->ActData_Set_Collapsed(true);
    }
    void Show(const std::vector<UInt>& recs) {
        for (UInt rec : recs)
            report->SRpt_Add_Record(rec, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    }
    std::vector<UInt> Lines() const {
        std::vector<UInt> out;
        for (Long n = 1; n <= report->SRpt_RecDisTbl_NumLines(); ++n)
            out.push_back(report->SRpt_RecDisTbl_RecID(n));
        return out;
    }
    RestoreRecordManager& Tree() { return report->SchedSRpt_RestoreRecordManager(); }

    RetainPointer<cVPlnDB> doc;
    cSchedSRpt* report;
};

std::vector<char> WriteTree(RestoreRecordManager& m) {
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(m.Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

Int ReadTree(RestoreRecordManager& m, const std::vector<char>& bytes, bool withVersion = false) {
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, withVersion));
    return m.Obj_GetFrom_RWBf(s.get());
}

}  // namespace

TEST(RestoreRecordManager, NeedsItsOwner) {
    try {
        RestoreRecordManager m(nullptr);
        FAIL() << "made without an owner";
    } catch (const VADIZ::cZOVException& e) {
        EXPECT_EQ(e.Message(), "RestoreRecordManager::RestoreRecordManager: schedSRpt param = NULL");
        EXPECT_EQ(e.SourceName(), "VRL/Source/Schedsrpt");
        EXPECT_EQ(e.Line(), 2468);
    }
}

// The stored tree comes back with its shape and height, written natively and read from a
// big-endian writer's bytes.
TEST(RestoreRecordManager, StreamRoundTripsInBothByteOrders) {
    MasterFixture f;
    RestoreRecordManager& m = f.Tree();
    m.records() = {Tree(7, {Tree(8, {Tree(9)}), Tree(10)}), Tree(0), Tree(11)};
    m.setMasterLineHeight(54);
    const std::vector<char> bytes = WriteTree(m);

    RestoreRecordManager back(f.report);
    ASSERT_EQ(ReadTree(back, bytes), 0);
    EXPECT_EQ(Shape(back.records()), "7(8(9) 10) 0 11");
    EXPECT_EQ(back.masterLineHeight(), 54);
    EXPECT_EQ(back.version(), 1);
    EXPECT_EQ(WriteTree(back), bytes);

    ImageBytes big(true);
    big.version(MachineType_Mac);
    big.i16(1).i32(54).i32(3);
    big.i16(7).i32(2).i16(8).i32(1).i16(9).i32(0).i16(10).i32(0);
    big.i16(0).i32(0).i16(11).i32(0);
    RestoreRecordManager swapped(f.report);
    ASSERT_EQ(ReadTree(swapped, big.bytes(), true), 0);
    EXPECT_EQ(Shape(swapped.records()), "7(8(9) 10) 0 11");
    EXPECT_EQ(swapped.masterLineHeight(), 54);
}

// Counts the bytes cannot hold, and nesting deeper than there are activities, fail the read
// with an error and leave the tree as it was.
TEST(RestoreRecordManager, DamagedTreesFailTheRead) {
    MasterFixture f;
    ImageBytes deep(false);
    deep.i16(1).i32(0).i32(1);
    for (Long n = 0; n <= RestoreRecordManager::kMaxDepth + 1; ++n) deep.i16(1).i32(1);
    deep.i16(2).i32(0);
    struct Case {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"top-level count past the end", ImageBytes(false).i16(1).i32(0).i32(1000).i16(1).i32(0).bytes()},
        {"negative top-level count", ImageBytes(false).i16(1).i32(0).i32(-1).bytes()},
        {"child count past the end",
         ImageBytes(false).i16(1).i32(0).i32(1).i16(4).i32(70000).i16(5).i32(0).bytes()},
        {"negative child count", ImageBytes(false).i16(1).i32(0).i32(1).i16(4).i32(-3).bytes()},
        {"truncated child", ImageBytes(false).i16(1).i32(0).i32(1).i16(4).i32(1).i16(5).bytes()},
        {"nested past the bound", deep.bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestoreRecordManager m(f.report);
        m.records() = {Tree(3)};
        m.setMasterLineHeight(20);
        EXPECT_NE(ReadTree(m, c.bytes), 0);
        EXPECT_EQ(Shape(m.records()), "3");
        EXPECT_EQ(m.masterLineHeight(), 20);
    }
}

// A chain as deep as the bound is written, read, copied, walked and freed without recursion.
TEST(RestoreRecordManager, DeepOutlinesNeedNoCallStack) {
    MasterFixture f;
    const Long depth = RestoreRecordManager::kMaxDepth - 1;
    Record root(1);
    Record* at = &root;
    for (Long n = 2; n <= depth; ++n) {
        at->children.emplace_back(UInt(n));
        at = &at->children.back();
    }
    RestoreRecordManager m(f.report);
    m.records().push_back(root);
    const std::vector<char> bytes = WriteTree(m);
    RestoreRecordManager back(f.report);
    ASSERT_EQ(ReadTree(back, bytes), 0);
    ASSERT_EQ(back.records().size(), 1u);
    EXPECT_TRUE(back.records()[0] == root);
    Record copy;
    copy = back.records()[0];
    EXPECT_TRUE(copy == root);
    RestoreRecordManagerIterator it(back.records());
    Long count = 0;
    for (const Record* r = it.begin(); r; r = it.next()) EXPECT_EQ(r->id, UInt(++count));
    EXPECT_EQ(count, depth);
}

TEST(RestoreRecordManager, IteratorWalksInPreOrder) {
    const std::vector<Record> records = {Tree(1, {Tree(2, {Tree(3), Tree(4)}), Tree(5)}), Tree(6),
                                         Tree(7, {Tree(8)})};
    RestoreRecordManagerIterator it(records);
    std::vector<UInt> seen;
    for (const Record* r = it.begin(); r; r = it.next()) seen.push_back(r->id);
    EXPECT_EQ(seen, (std::vector<UInt>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(it.next(), nullptr);
    const std::vector<Record> none;
    RestoreRecordManagerIterator empty(none);
    EXPECT_EQ(empty.begin(), nullptr);
}

// Building takes each shown line with its collapsed children (a record that is no activity
// stays in the tree as 0); restoring gives back the lines and the children tables.
TEST(MasterRecordOrder, BuildsAndRestoresTheOutline) {
    MasterFixture f;
    const UInt a = f.Activity(), b = f.Activity(2), c = f.Activity(3), d = f.Activity(2), e = f.Activity();
    f.Collapse(b, {c});
    f.Collapse(a, {b, d});
    // A record without activity display data.
    const UInt blank = f.doc->DB_File(kActivitiesFile)->File_New_RecID();
    f.Show({a, e, blank});

    f.report->SRpt_Build_MstrRecDisTbl();
    ASSERT_TRUE(f.report->SRpt_Needs_Restored());
    EXPECT_EQ(Shape(f.Tree().records()), "1(2(3) 4) 5 0");
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_NumLines(), 3);
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(2), e);
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(4), 0);
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_RecLNum(e), 2);
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_RecLNum(c), 0);

    // A filter shows e alone; the children tables are lost from the document meanwhile.
    f.report->SRpt_Remove_Record(a, 1, false, false, false);
    RestoreRecordManager::SetChildrenTable(f.report, a, {});
    RestoreRecordManager::ActivityData(f.report, a)->ActData_Set_Collapsed(false);
    // Built again while restricted, the outline is kept.
    f.report->SRpt_Build_MstrRecDisTbl();
    EXPECT_EQ(Shape(f.Tree().records()), "1(2(3) 4) 5 0");

    f.report->SRpt_Disp_MstrRecDisTbl();
    EXPECT_FALSE(f.report->SRpt_Needs_Restored());
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{a, e}));
    EXPECT_EQ(RestoreRecordManager::ChildrenTable(f.report, a), (std::vector<UInt>{b, d}));
    EXPECT_EQ(RestoreRecordManager::ChildrenTable(f.report, b), (std::vector<UInt>{c}));
    EXPECT_TRUE(RestoreRecordManager::ActivityData(f.report, a)->ActData_Collapsed());
    EXPECT_FALSE(RestoreRecordManager::ActivityData(f.report, d)->ActData_Collapsed());
    EXPECT_TRUE(f.Tree().records().empty());
    EXPECT_EQ(f.report->SRpt_MstrTotHthLines(), NilL);
}

// A shown line whose record is in the tree only below a collapsed activity is no master line.
TEST(MasterRecordOrder, ShownLineOfANestedRecordHasNoMasterLine) {
    MasterFixture f;
    const UInt a = f.Activity(), b = f.Activity(2), e = f.Activity();
    f.Collapse(a, {b});
    f.Show({a, e});
    f.report->SRpt_Build_MstrRecDisTbl();
    f.report->SRpt_Remove_Record(a, 1, false, false, false);
    f.report->SRpt_Remove_Record(e, 1, false, false, false);
    f.Show({e, b});
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_RecID_From_DisLNum(1), e);
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_RecID_From_DisLNum(2), NilUI);
    f.report->SRpt_Disp_MstrRecDisTbl();
}

// A level-2 activity inserted under a collapsed activity follows that activity's deepest last
// descendant inside the tree; a level-1 one becomes a master line of its own.
TEST(MasterRecordOrder, InsertingBelowACollapsedActivityGoesAfterItsDeepestLastDescendant) {
    struct Case {
        Int level;
        UInt above;  // 0 inserts at the top
        const char* shape;
        bool grows;
    } cases[] = {
        {2, 1, "1(2 3(4 6)) 5", false},
        {1, 1, "1(2 3(4)) 6 5", true},
        {1, 0, "6 1(2 3(4)) 5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " above " << c.above);
        MasterFixture f;
        const UInt a = f.Activity(), b = f.Activity(2), cc = f.Activity(2), d = f.Activity(3),
                   e = f.Activity();
        f.Collapse(cc, {d});
        f.Collapse(a, {b, cc});
        f.Show({a, e});
        f.report->SRpt_Build_MstrRecDisTbl();
        const Long before = f.Tree().masterLineHeight();
        const UInt added = f.Activity(c.level);
        f.report->SRpt_Insert_Record(added, c.above == 0 ? 1 : 2, true, false, false);
        EXPECT_EQ(Shape(f.Tree().records()), c.shape);
        EXPECT_EQ(f.Tree().masterLineHeight() != before, c.grows);
        EXPECT_EQ(f.Tree().findDeepestChildRecID(added, a), d);
        f.report->SRpt_Disp_MstrRecDisTbl();
    }
}

// Deleting a collapsed activity whose children are collapsed too leaves none of them in the
// tree, and the master lines lose one line's height.
TEST(MasterRecordOrder, DeletingACollapsedActivityRemovesEveryNestedRecord) {
    MasterFixture f;
    const UInt a = f.Activity(), b = f.Activity(2), c = f.Activity(3), d = f.Activity(3), e = f.Activity(2),
               g = f.Activity();
    f.Collapse(b, {c, d});
    f.Collapse(a, {b, e});
    f.Show({a, g});
    f.report->SRpt_Build_MstrRecDisTbl();
    ASSERT_EQ(Shape(f.Tree().records()), "1(2(3 4) 5) 6");
    f.Tree().setMasterLineHeight(40);
    f.report->SRpt_Delete_Record(a, 1, true, false, false);
    EXPECT_EQ(Shape(f.Tree().records()), "6");
    EXPECT_EQ(f.Tree().masterLineHeight(), 40 - f.report->SRpt_Old_LineHth(1));
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{g}));
    (void)c;
    (void)d;
    (void)e;
}

// Adding beyond the end: without a separate master table the tree stays as it is and the total
// height grows by the missing lines; with one, the new record follows the last line's record.
TEST(MasterRecordOrder, AddingBeyondTheEnd) {
    MasterFixture f;
    const UInt a = f.Activity(), b = f.Activity(), c = f.Activity();
    f.Show({a});
    const Long total = f.report->SRpt_TotHthLines();
    f.report->SRpt_Add_Record(b, 3, true, false, false);
    EXPECT_TRUE(f.Tree().records().empty());
    EXPECT_EQ(f.report->SRpt_TotHthLines(), total + 2 * Long(f.report->SRpt_HthDfltLine()));

    f.report->SRpt_Build_MstrRecDisTbl();
    EXPECT_EQ(Shape(f.Tree().records()), "1 0 2");
    f.report->SRpt_Add_Record(c, 4, true, false, false);
    EXPECT_EQ(Shape(f.Tree().records()), "1 0 2 3");
    // A line that held a record gets the new one in its place.
    f.report->SRpt_Add_Record(c, 1, true, false, false);
    EXPECT_EQ(Shape(f.Tree().records()), "3 0 2 3");
    f.report->SRpt_Disp_MstrRecDisTbl();
}

// Documents of format 13 and older kept a master table; it becomes the tree when it differs from
// the shown one.
TEST(MasterRecordOrder, ConvertsTheOldMasterTable) {
    MasterFixture f;
    const UInt a = f.Activity(), b = f.Activity(2), c = f.Activity();
    f.Collapse(a, {b});
    f.Show({a, c});
    f.Tree().convert();
    EXPECT_TRUE(f.Tree().records().empty());
    f.report->cSRpt::SRpt_Build_MstrRecDisTbl();
    f.report->SRpt_Remove_Record(a, 1, false, false, false);
    f.Tree().convert();
    EXPECT_EQ(Shape(f.Tree().records()), "1(2) 3");
    EXPECT_EQ(f.Tree().masterLineHeight(), f.report->SRpt_MstrTotHthLines());
    f.report->SRpt_Disp_MstrRecDisTbl();
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{a, c}));
}

// While restricted, height changes reach the master lines always and the shown total only for a
// shown record; removing with line 0 drops the record from the tree alone.
TEST(MasterRecordOrder, HeightsAndRemovalWhileRestricted) {
    MasterFixture f;
    const UInt a = f.Activity(), b = f.Activity(), c = f.Activity();
    f.Show({a, b, c});
    f.report->SRpt_Build_MstrRecDisTbl();
    f.Tree().setMasterLineHeight(100);
    f.report->SRpt_Remove_Record(b, 2, false, false, false);
    const Long shown = f.report->SRpt_TotHthLines();

    f.report->SRpt_Adj_MstrTotHthLines(25, 20, b);
    EXPECT_EQ(f.Tree().masterLineHeight(), 105);
    EXPECT_EQ(f.report->SRpt_TotHthLines(), shown);
    f.report->SRpt_Adj_MstrTotHthLines(25, 20, a);
    EXPECT_EQ(f.Tree().masterLineHeight(), 110);
    EXPECT_EQ(f.report->SRpt_TotHthLines(), shown + 5);
    f.report->SRpt_Adj_TotHthLines(12, 10);
    EXPECT_EQ(f.Tree().masterLineHeight(), 112);
    EXPECT_EQ(f.report->SRpt_TotHthLines(), shown + 7);

    f.report->SRpt_Remove_Record(b, 0, true, false, false);
    EXPECT_EQ(Shape(f.Tree().records()), "1 3");
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{a, c}));
    EXPECT_EQ(f.Tree().masterLineHeight(), 112);
    f.report->SRpt_Disp_MstrRecDisTbl();
    EXPECT_EQ(f.Lines(), (std::vector<UInt>{a, c}));
}

// Children tables of a damaged document that lead back to an activity already in the tree are
// not followed again: building, finding the deepest descendant and deleting all end.
TEST(MasterRecordOrder, LoopingChildrenTablesEnd) {
    MasterFixture f;
    const UInt a = f.Activity(), b = f.Activity(2), c = f.Activity();
    f.Collapse(a, {b});
    f.Collapse(b, {a, b});
    f.Show({a, c});
    f.report->SRpt_Build_MstrRecDisTbl();
    EXPECT_EQ(Shape(f.Tree().records()), "1(2) 3");
    EXPECT_EQ(f.Tree().findDeepestChildRecID(c, a), b);
    f.report->SRpt_Delete_Record(a, 1, true, false, false);
    EXPECT_EQ(Shape(f.Tree().records()), "3");
}
