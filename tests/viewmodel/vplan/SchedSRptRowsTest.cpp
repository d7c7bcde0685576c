#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/outline/cWBSProp.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

namespace {

constexpr UInt kRowID = 10;
constexpr UInt kLineNum = 11;
constexpr UInt kWBS = 16;
constexpr UInt kParentTree = 17;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

}  // namespace

// Levels 1, 2, 2, 1, 2: the level-2 codes restart under the second level-1 row, and the parent
// texts follow the names of the rows above them.
TEST(SchedSRptRows, SiblingNumbersWBSCodesAndParentTexts) {
    SchedFixture f;
    struct Row {
        const char16_t* name;
        Int level;
        const char* wbs;
        const char* tree;
    } rows[] = {
        {u"Plan", 1, "1", "Plan"},
        {u"Scope", 2, "1.1", "Plan:Scope"},
        {u"Budget", 2, "1.2", "Plan:Budget"},
        {u"Build", 1, "2", "Build"},
        {u"Walls", 2, "2.1", "Build:Walls"},
    };
    std::vector<UInt> acts;
    for (const Row& r : rows) acts.push_back(f.Activity(r.name, r.level));
    f.vm->Show(acts);
    f.vm->renumberRowIDField();
    f.vm->renumberLineNumField();
    f.vm->updateParentTreeAndWBS();
    for (size_t k = 0; k < acts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.Number(kRowID, acts[k]), Long(k + 1));
        EXPECT_EQ(f.Number(kLineNum, acts[k]), Long(k + 1));
        EXPECT_EQ(Narrow(f.Text(kWBS, acts[k])), rows[k].wbs);
        EXPECT_EQ(Narrow(f.Text(kParentTree, acts[k])), rows[k].tree);
        EXPECT_EQ(f.vm->getActivityID(Long(k + 1)), acts[k]);
        EXPECT_EQ(f.vm->SchedSRpt_RowID_Of(acts[k]), Long(k + 1));
    }
    EXPECT_EQ(f.vm->getLastRowID(), 5);
    EXPECT_EQ(f.vm->getActivityID(0), 0u);
    EXPECT_EQ(f.vm->getActivityID(f.vm->getLastRowID() + 1), 0u);
    // The document's row lookups go through the view model.
    EXPECT_EQ(f.doc->getLastRowID(), 5);
    EXPECT_EQ(f.doc->getRowActivityID(4), acts[3]);

    // Each walk alone writes only its own field.
    f.doc->DB_Put_Value(kActivitiesFile, kWBS, acts[1], rValue());
    f.doc->DB_Put_Value(kActivitiesFile, kParentTree, acts[1], rValue());
    f.vm->updateParentTree();
    EXPECT_EQ(Narrow(f.Text(kParentTree, acts[1])), "Plan:Scope");
    EXPECT_EQ(f.Text(kWBS, acts[1]), u"");
    f.vm->updateWBS();
    EXPECT_EQ(Narrow(f.Text(kWBS, acts[1])), "1.1");
}

// A code format of the view's own: its prefix, each level's sequence, length and separator (a
// level past the format's lines takes the default one), as levels go down and back up. A row
// deeper than the one above it by two takes its own level's separator; a row that ends such a
// walk numbers on in the walk it returns to.
TEST(SchedSRptRows, WBSCodesFollowTheFormatOfEachLevel) {
    SchedFixture f;
    auto* format = new cWBSProp;
    format->setPrefix(L"P-");
    format->Add_WBSPropTblLn({cWBSProp::kSeq_Capitals, 3, L"/"});
    format->Add_WBSPropTblLn({cWBSProp::kSeq_Roman, ULong(MaxL), L"--"});
    format->Add_WBSPropTblLn({cWBSProp::kSeq_Smalls, 1, L""});
    f.vm->SchedSRpt_Set_WBSProp(format);
    struct Row {
        Int level;
        const char* wbs;
    } rows[] = {
        {1, "P-A"},    {2, "P-A/I"},     {3, "P-A/I--a"}, {3, "P-A/I--b"}, {4, "P-A/I--b1"},
        {2, "P-A/II"}, {3, "P-A/II--a"}, {1, "P-B"},      {3, "P-B--a"},   {2, "P-C"},
        {4, "P-C1"},   {4, "P-C2"},      {1, "P-D"},
    };
    std::vector<UInt> acts;
    for (const Row& r : rows) acts.push_back(f.Activity(u"N", r.level));
    f.vm->Show(acts);
    f.vm->renumberRowIDField();
    f.vm->updateWBS();
    for (size_t k = 0; k < acts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Narrow(f.Text(kWBS, acts[k])), rows[k].wbs);
    }
}

// A number part longer than its level's length keeps its first digits; a length of 0 leaves no
// part at all.
TEST(SchedSRptRows, WBSNumbersAreCutToTheirLevelsLength) {
    SchedFixture f;
    auto* format = new cWBSProp;
    format->Add_WBSPropTblLn({cWBSProp::kSeq_Numbers, 1, L"."});
    format->Add_WBSPropTblLn({cWBSProp::kSeq_Numbers, 0, L"."});
    f.vm->SchedSRpt_Set_WBSProp(format);
    const Int levels[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1};
    const char* wbs[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "1", "1", "1.", "1.", "1"};
    std::vector<UInt> acts;
    for (Int level : levels) acts.push_back(f.Activity(u"N", level));
    f.vm->Show(acts);
    f.vm->renumberRowIDField();
    f.vm->updateParentTreeAndWBS();
    for (size_t k = 0; k < acts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Narrow(f.Text(kWBS, acts[k])), wbs[k]);
    }
}

// A level whose sequence the format does not know has no value of its own: its code ends with
// the piece the step before it made (the separator, the row's name or the last code's value), as
// it always did, whichever walks run.
TEST(SchedSRptRows, WBSCodesOfALevelWithoutASequence) {
    struct Case {
        const char* name;
        UInt first, second;  // the sequences of levels 1 and 2
        bool parentTree;
        std::vector<const char*> wbs;
    } cases[] = {
        {"level 2 unknown, codes only",
         cWBSProp::kSeq_Numbers,
         7,
         false,
         {"W1", "W1..", "W1..", "W2", "W2/1", "W3", "W4"}},
        {"level 2 unknown, with parent texts",
         cWBSProp::kSeq_Numbers,
         7,
         true,
         {"W1", "W1..", "W1..", "W2", "W2/1", "W3", "W4"}},
        {"level 1 unknown, codes only",
         9,
         cWBSProp::kSeq_Capitals,
         false,
         {"WW", "WW.A", "WW.B", "WB", "WB/1", "W1", "W1"}},
        {"level 1 unknown, with parent texts",
         9,
         cWBSProp::kSeq_Capitals,
         true,
         {"WRa", "WRa.A", "WRa.B", "WRd", "WRd/1", "WRf", "WRg"}},
    };
    const Int levels[] = {1, 2, 2, 1, 3, 2, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchedFixture f;
        auto* format = new cWBSProp;
        format->setPrefix(L"W");
        format->Add_WBSPropTblLn({c.first, ULong(MaxL), L"."});
        format->Add_WBSPropTblLn({c.second, ULong(MaxL), L"/"});
        f.vm->SchedSRpt_Set_WBSProp(format);
        std::vector<UInt> acts;
        for (Int level : levels)
            acts.push_back(f.Activity(u"R" + std::u16string(1, char16_t(u'a' + acts.size())), level));
        f.vm->Show(acts);
        f.vm->renumberRowIDField();
        if (c.parentTree)
            f.vm->updateParentTreeAndWBS();
        else
            f.vm->updateWBS();
        ASSERT_EQ(acts.size(), c.wbs.size());
        for (size_t k = 0; k < acts.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Narrow(f.Text(kWBS, acts[k])), c.wbs[k]);
        }
    }
}

// Collapsed children are numbered right after their parent, in the order of its children table;
// line numbers go only to the shown lines.
TEST(SchedSRptRows, CollapsedChildrenAreNumberedInOutlineOrder) {
    SchedFixture f;
    const UInt a = f.Activity(u"A", 1), b = f.Activity(u"B", 2), c = f.Activity(u"C", 3),
               d = f.Activity(u"D", 1);
    f.Collapse(a, {b});
    f.Collapse(b, {c});
    f.vm->Show({a, d});
    f.doc->DB_Set_Long(kActivitiesFile, kLineNum, c, 7);
    f.vm->renumberRowIDField();
    f.vm->renumberLineNumField();
    EXPECT_EQ(f.vm->getLastRowID(), 4);
    const UInt order[] = {a, b, c, d};
    for (Long row = 1; row <= 4; ++row) EXPECT_EQ(f.vm->getActivityID(row), order[row - 1]) << row;
    EXPECT_EQ(f.Number(kLineNum, a), 1);
    EXPECT_EQ(f.Number(kLineNum, d), 2);
    // A hidden activity keeps no line number of its own.
    EXPECT_EQ(f.Number(kLineNum, c), NilL);
}

// A filtered view keeps the numbering of the full outline, hidden activities included.
TEST(SchedSRptRows, AFilteredViewKeepsTheRowIDsOfHiddenActivities) {
    SchedFixture f;
    std::vector<UInt> acts;
    for (const char16_t* n : {u"A", u"B", u"C", u"D"}) acts.push_back(f.Activity(n, 1));
    f.vm->Show(acts);
    f.vm->renumberRowIDField();
    f.vm->SRpt_Load_Master_Info();
    f.vm->SRpt_Remove_Record(acts[1], 2, false, false, false);
    ASSERT_EQ(f.vm->SRpt_RecDisTbl_NumLines(), 3);
    f.vm->renumberRowIDField();
    for (size_t k = 0; k < acts.size(); ++k) EXPECT_EQ(f.Number(kRowID, acts[k]), Long(k + 1)) << k;
    EXPECT_EQ(f.vm->getRowID(2), 3);
    EXPECT_EQ(f.vm->getRowID(9), Long(NilUI));
}

// A damaged file may nest children tables very deep or lead one back to an ancestor, and may
// store outline levels that grow by one on every row: the walks end without using the stack.
TEST(SchedSRptRows, DeepAndLoopingOutlinesDoNotExhaustTheStack) {
    SchedFixture f;
    constexpr int kDepth = 20000;
    std::vector<UInt> chain;
    for (int k = 0; k < kDepth; ++k) chain.push_back(f.Activity(u"N", Int(k + 1)));
    for (int k = 0; k + 1 < kDepth; ++k) f.Collapse(chain[size_t(k)], {chain[size_t(k) + 1]});
    // The last one leads back to the first.
    f.Collapse(chain.back(), {chain.front()});
    f.vm->Show({chain.front()});
    f.vm->renumberRowIDField();
    EXPECT_EQ(f.vm->getLastRowID(), kDepth);
    EXPECT_EQ(f.vm->getActivityID(kDepth), chain.back());
}

TEST(SchedSRptRows, OutlineTextsOfADeepOutline) {
    SchedFixture f;
    constexpr int kDepth = 3000;
    std::vector<UInt> rows;
    for (int k = 0; k < kDepth; ++k) rows.push_back(f.Activity(u"N", Int(k + 1)));
    rows.push_back(f.Activity(u"Last", 1));
    f.vm->Show(rows);
    f.vm->renumberRowIDField();
    f.vm->updateParentTreeAndWBS();
    EXPECT_EQ(Narrow(f.Text(kWBS, rows[2])), "1.1.1");
    EXPECT_EQ(f.Text(kWBS, rows[kDepth - 1]).size(), size_t(2 * kDepth - 1));
    EXPECT_EQ(Narrow(f.Text(kWBS, rows.back())), "2");
    EXPECT_EQ(Narrow(f.Text(kParentTree, rows.back())), "Last");
}

// The outermost walk takes every row left: rows shallower than the first one still get texts.
TEST(SchedSRptRows, RowsAboveTheFirstLevelStillGetTheirTexts) {
    SchedFixture f;
    const UInt a = f.Activity(u"A", 2), b = f.Activity(u"B", 1), c = f.Activity(u"C", 3);
    f.vm->Show({a, b, c});
    f.vm->renumberRowIDField();
    f.vm->updateParentTreeAndWBS();
    EXPECT_EQ(Narrow(f.Text(kParentTree, a)), ":A");
    EXPECT_EQ(Narrow(f.Text(kParentTree, b)), ":B");
    EXPECT_EQ(Narrow(f.Text(kParentTree, c)), ":B:C");
    EXPECT_EQ(Narrow(f.Text(kWBS, b)), ".2");
    EXPECT_EQ(Narrow(f.Text(kWBS, c)), ".2.1");
}

// Numbering and outline texts record nothing for undo, and leave the recording as it was.
TEST(SchedSRptRows, RenumberingRecordsNoOldValues) {
    SchedFixture f;
    const UInt a = f.Activity(u"A", 1);
    f.vm->Show({a});
    for (bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        f.doc->DB_Put_Value(kActivitiesFile, kRowID, a, rValue());
        f.doc->VPlnDB_Activate_OldValMgr(recording, true);
        f.vm->renumberRowIDField();
        f.vm->renumberLineNumField();
        f.vm->updateParentTreeAndWBS();
        EXPECT_EQ(f.doc->VPlnDB_Recording_OldVals(), recording);
        rValue old;
        EXPECT_FALSE(f.doc->DB_Get_OldVal_Val(kActivitiesFile, kRowID, a, &old));
    }
    f.doc->VPlnDB_Activate_OldValMgr(false, true);
}

// The line of a record follows the shown lines however they changed: moved, removed, shown again.
TEST(SchedSRptRows, TheLineOfARecordFollowsTheShownLines) {
    SchedFixture f;
    const UInt a = f.Activity(u"A", 1), b = f.Activity(u"B", 1), c = f.Activity(u"C", 1);
    f.vm->Show({a, b, c});
    EXPECT_EQ(f.vm->lineOfRecord(c), 3);
    EXPECT_EQ(f.vm->lineOfRecord(b), 2);
    f.vm->Show({c, a});
    EXPECT_EQ(f.vm->lineOfRecord(c), 1);
    EXPECT_EQ(f.vm->lineOfRecord(b), 0);
    EXPECT_EQ(f.vm->lineOfRecord(a), 2);
    f.vm->Show({b, c, a});
    EXPECT_EQ(f.vm->lineOfRecord(b), 1);
    EXPECT_EQ(f.vm->lineOfRecord(a), 3);
    EXPECT_EQ(f.vm->lineOfRecord(0), 0);
    EXPECT_EQ(f.vm->lineOfRecord(999), 0);
}

// A file that holds the highest record id still ends the walks over its records: the line
// numbers and the link texts reach record 65535 too.
TEST(SchedSRptRows, RecordsUpToTheHighestIdAreRenumbered) {
    SchedFixture f;
    constexpr UInt kLast = 65535;
    constexpr UInt kPredecessors = 49;
    const UInt a = f.Activity(u"A", 1);
    f.doc->DB_File(kActivitiesFile)->File_Use_RecID(kLast);
    f.vm->Show({a, kLast});
    f.doc->DB_File(kBarsFile)->File_Use_RecID(kLast);
    cFld* links = f.doc->DB_Fld(kBarsFile, kPredecessors);
    ASSERT_NE(links, nullptr);
    const char16_t stale[] = u"9FS";
    links->Fld_Put_Value(kLast, rValue(stale, 0, 6));
    ASSERT_FALSE(links->Fld_Get_Value(kLast, true).empty());

    f.vm->renumberLineNumField();
    EXPECT_EQ(f.Number(kLineNum, a), 1);
    EXPECT_EQ(f.Number(kLineNum, kLast), 2);
    f.vm->updateLinkColumnCalculations();
    EXPECT_TRUE(links->Fld_Get_Value(kLast, true).empty()) << "a bar without links lists none";
}
