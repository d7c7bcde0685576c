#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilterTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cDBFldCalc.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/work/WorkSchedule.h"
#include "support/ByteImage.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cRsrcFilter.h"

namespace {

using ZOV::RetainPointer;

// Activities with bars in and out of the week of 2 March 2026.
class ActivityCriteria : public testing::Test {
protected:
    void SetUp() override {
        filter.adopt(f.NewFilter());
        filter->mNamedRange = NilI;
        filter->mStartBound.moment = At(2026, 3, 2);
        filter->mFinishBound.moment = rMoment(At(2026, 3, 6).day, 1440);
        filter->mRangeTests = 1;  // starts in the range
        filter->mCriteriaMode = 1;
        mixed = f.Activity(u"Mixed");
        inside = f.Bar(mixed, At(2026, 3, 3, 8), At(2026, 3, 4, 17), 100);
        before = f.Bar(mixed, At(2026, 2, 2, 8), At(2026, 2, 3, 17), 20);
        after = f.Bar(mixed, At(2026, 4, 2, 8), At(2026, 4, 3, 17), 0);
        outside = f.Activity(u"Outside");
        lonely = f.Bar(outside, At(2026, 5, 2, 8), At(2026, 5, 3, 17), 50);
        empty = f.Activity(u"No bars");
    }

    // The search as the view model runs it: the activities that meet, and the hidden bars.
    std::vector<UInt> Search(std::vector<UInt>* hidden = nullptr) {
        std::vector<UInt> met;
        f.report->mHiddenBars.clear();
        filter->VPlnFilter_PreSearch_Records();
        for (UInt a : {mixed, outside, empty})
            if (filter->VPlnFilter_Record_Meets(a)) met.push_back(a);
        filter->VPlnFilter_PostSearch_Records(nullptr);
        if (hidden) *hidden = f.report->mHiddenBars;
        return met;
    }

    FilterFixture f;
    RetainPointer<cSchedFilter> filter;
    UInt mixed = 0, inside = 0, before = 0, after = 0, outside = 0, lonely = 0, empty = 0;
};

TEST_F(ActivityCriteria, WithoutRangeTestsEveryActivityMeets) {
    filter->mRangeTests = 0;
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed, outside, empty}));
}

TEST_F(ActivityCriteria, AnyOrAllOrTheFirstBarDecides) {
    struct Case {
        bool several, any;
        std::vector<UInt> met;
    } cases[] = {
        {true, true, {mixed}},
        {true, false, {}},
        {false, false, {mixed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "several " << c.several << " any " << c.any);
        filter->mSeveralBars = c.several;
        filter->mAnyBar = c.any;
        EXPECT_EQ(Search(), c.met);
    }
    // An activity without a bar fails every date test.
    for (Int tests : {1, 2, 4, 8, 15}) {
        filter->mRangeTests = tests;
        EXPECT_FALSE(filter->SchedFilter_Activity_Meets_DateTime(empty)) << tests;
    }
    // Spanning: only the bar that starts before and finishes after the range.
    filter->mSeveralBars = true;
    filter->mAnyBar = true;
    filter->mRangeTests = 8;
    f.doc->setRevisedFinishMoment(before, At(2026, 3, 20));
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed}));
}

TEST_F(ActivityCriteria, FailingBarsOfShownActivitiesAreHidden) {
    filter->mHideFailingBars = true;
    std::vector<UInt> hidden;
    EXPECT_EQ(Search(&hidden), (std::vector<UInt>{mixed}));
    // The other bars of the shown activity go; the failing activity puts none of its bars on
    // the list (the whole row goes instead).
    EXPECT_EQ(hidden, (std::vector<UInt>{before, after}));
    EXPECT_EQ(filter->SchedFilter_HideList(), nullptr);
    // Without the setting nothing is hidden.
    filter->mHideFailingBars = false;
    EXPECT_EQ(Search(&hidden), (std::vector<UInt>{mixed}));
    EXPECT_TRUE(hidden.empty());
}

TEST_F(ActivityCriteria, HiddenAndSummaryBarsAreNotTested) {
    f.doc->VPlnDB_Set_BarBit(inside, kBarBit_Hidden, true);
    EXPECT_EQ(f.report->VPlnDB_Num_VisBars(mixed), 2);
    EXPECT_TRUE(Search().empty());
    f.doc->VPlnDB_Set_BarBit(inside, kBarBit_Hidden, false);
    f.doc->VPlnDB_Set_BarBit(inside, kBarBit_Summary, true);
    EXPECT_TRUE(Search().empty());
}

TEST_F(ActivityCriteria, ExtensionsWidenTheRange) {
    // The bar before starts four weeks ahead of the range: five weeks earlier reach it.
    filter->mAnyBar = false;
    filter->mExtendStart = true;
    filter->mStartExtension = rRangeExtend{rRangeExtend::kCount, 5, nullptr, 3};
    EXPECT_TRUE(Search().empty());
    filter->mExtendFinish = true;
    filter->mFinishExtension = rRangeExtend{rRangeExtend::kCount, 1, nullptr, 4};
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed}));
    rMoment s, e;
    filter->SchedFilter_Get_RangeFilter_Moments(inside, s, e);
    EXPECT_EQ(s, At(2026, 1, 26));
    EXPECT_EQ(e, rMoment(At(2026, 4, 5).day, 1440));
}

cDBFldCalc* Formula(cVPlnDB* doc, const char* text) {
    cDBFldCalc* calc = INIT_NEW_DBFldCalc(new cDBFldCalc, doc, kBarsFile, 0);
    const cStr t(text);
    calc->Calculation_Set_Str(&t);
    EXPECT_EQ(calc->Calculation_Build_TokenTbl(), 0) << text;
    calc->Calculation_Eval_DataType();
    calc->Calculation_Set_Invalid(false);
    return calc;
}

TEST_F(ActivityCriteria, FormulaBoundsAreEvaluatedForEachBar) {
    Long value = 77;
    auto number = RetainPointer<cDBFldCalc>::Adopt(Formula(f.doc.get(), "3 * 2.7"));
    EXPECT_TRUE(filter->VPlnFilter_Calculate_Range_Value(inside, number.get(), value));
    EXPECT_EQ(value, 8);
    auto text = RetainPointer<cDBFldCalc>::Adopt(Formula(f.doc.get(), "\"late\""));
    EXPECT_FALSE(filter->VPlnFilter_Calculate_Range_Value(inside, text.get(), value));
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(filter->VPlnFilter_Calculate_Range_Value(inside, nullptr, value));

    // The range starts on each bar's own revised start date and ends a fixed day: only bars
    // starting on or before 6 March meet; the start moves two days earlier by a formula count.
    const std::string start = FilterUtf8(f.doc->DB_Fld(kBarsFile, kRevStartField)->Fld_Name());
    filter->mStartBound.kind = rRangeBound::kFormula;
    filter->mStartBound.formula = Formula(f.doc.get(), ("[" + start + "]").c_str());
    filter->mExtendStart = true;
    filter->mStartExtension = rRangeExtend{rRangeExtend::kFormula, 0, Formula(f.doc.get(), "1 + 1"), 2};
    rMoment s, e;
    filter->SchedFilter_Get_RangeFilter_Moments(inside, s, e);
    EXPECT_EQ(s, At(2026, 3, 1));
    EXPECT_EQ(e, rMoment(At(2026, 3, 6).day, 1440));
    filter->SchedFilter_Get_RangeFilter_Moments(after, s, e);
    EXPECT_EQ(s, At(2026, 3, 31));
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed}));
    filter->mAnyBar = false;
    EXPECT_TRUE(Search().empty());
}

TEST_F(ActivityCriteria, ColumnValuesTestTheActivityAndItsBars) {
    filter->mCriteriaMode = 2;
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, kPercentField);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Less);
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr("100")));
    // Any bar below 100 %: both activities with bars; the one without has a line on the bar
    // file whose key is not empty.
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed, outside}));
    filter->mAnyBar = false;
    EXPECT_EQ(Search(), (std::vector<UInt>{outside}));
    // With hide failing bars the full bar of the shown rows is hidden.
    filter->mAnyBar = true;
    filter->mHideFailingBars = true;
    std::vector<UInt> hidden;
    EXPECT_EQ(Search(&hidden), (std::vector<UInt>{mixed, outside}));
    EXPECT_EQ(hidden, (std::vector<UInt>{inside}));
    filter->mHideFailingBars = false;

    // A line on the activity joined by And: names containing "out".
    filter->VPlnFilter_Set_FileID_FldID(2, kActivitiesFile, kNameField);
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(2, cStr("out")));
    EXPECT_EQ(Search(), (std::vector<UInt>{outside}));
    // Or the name contains "bars": the activity without bars meets through its own line.
    filter->VPlnFilter_Set_Linker(1, kFltr_Or);
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(2, cStr("bars")));
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed, outside, empty}));

    // Without a bar, a bar line meets only an empty key, and one without a field fails the row.
    filter->VPlnFilter_Set_Linker(1, kFltr_And);
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr("---")));
    EXPECT_TRUE(filter->SchedFilter_Activity_Meets_ColumnValue(empty));
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, 4000);
    EXPECT_FALSE(filter->SchedFilter_Activity_Meets_ColumnValue(empty));
    EXPECT_TRUE(filter->SchedFilter_Activity_Meets_ColumnValue(mixed) ==
                filter->VPlnFilter_FilterLine_Result(mixed, mixed, inside, 2));
}

TEST_F(ActivityCriteria, BarNumbersCompareAsShownDuringASearch) {
    // Priority shows no decimals: 2.4 is shown, and compared, as 2; an empty one as 0.
    f.doc->DB_Set_Double(kBarsFile, kPriorityField, inside, 2.4);
    f.doc->DB_Set_Double(kBarsFile, kPriorityField, before, 7);
    f.doc->DB_Set_Double(kBarsFile, kPriorityField, lonely, 3);
    filter->mCriteriaMode = 2;
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, kPriorityField);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Equals);
    struct Case {
        const char* key;
        std::vector<UInt> met;
    } cases[] = {{"2", {mixed}}, {"0", {mixed}},   {"3", {outside}},
                 {"7", {mixed}}, {"2.4", {mixed}}, {"5", {}}};
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr(c.key)));
            EXPECT_EQ(Search(), c.met);
        }
    }
}

TEST_F(ActivityCriteria, CriteriaModesJoinTheTwoTests) {
    // Dates: only Mixed. Columns: names containing "i" (Mixed, Outside).
    filter->VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, kNameField);
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr("i")));
    struct Case {
        Int mode;
        std::vector<UInt> met;
    } cases[] = {
        {1, {mixed}}, {2, {mixed, outside}}, {3, {mixed}}, {4, {mixed, outside}}, {0, {}}, {5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        filter->mCriteriaMode = c.mode;
        EXPECT_EQ(Search(), c.met);
    }
}

TEST_F(ActivityCriteria, ValueToValueKeysReadTheActivityOrTheBar) {
    // Revised start against scheduled start: equal on every bar until one moves.
    filter->mCriteriaMode = 2;
    filter->mAnyBar = false;
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, kRevStartField);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Equals);
    const std::string name = FilterUtf8(f.doc->DB_Fld(kBarsFile, 1)->Fld_Name());
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr(("[" + name + "]").c_str())));
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed, outside}));
    f.doc->setRevisedStartMoment(after, At(2026, 4, 9, 8));
    EXPECT_EQ(Search(), (std::vector<UInt>{outside}));
    // The activity's own source: its name against itself.
    filter->VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, kNameField);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Equals);
    const std::string actName = FilterUtf8(f.doc->DB_Fld(kActivitiesFile, kNameField)->Fld_Name());
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr(("[" + actName + "]").c_str())));
    EXPECT_EQ(Search(), (std::vector<UInt>{mixed, outside, empty}));
}

// ---- Resources ------------------------------------------------------------------------------

class ResourceCriteria : public testing::Test {
protected:
    void SetUp() override {
        f.report->mNewFilter = [this]() -> cVPlnFilter* { return new cRsrcFilter(f.report); };
        cFileObj* resources = f.doc->DB_File(kResourcesFile);
        idle = resources->File_New_RecID();
        busy = resources->File_New_RecID();
        const UInt activity = f.Activity(u"Work");
        bar = f.Bar(activity, At(2026, 3, 2, 8), At(2026, 3, 6, 17));
        store = f.doc->getAssignDB();
        ASSERT_NE(store, nullptr);
        ASSERT_NE(store->addAssignment(busy, bar, 480, 1), nullptr);
        filter.adopt(new cRsrcFilter(f.report));
        filter->mCriteriaMode = 1;
    }
    // The busy resource's load: spans of the given efforts, one day each from 2 March 8:00.
    void Load(const std::vector<Double>& efforts) {
        WorkRangeTable spans;
        Double at = Double(At(2026, 3, 2, 8).get());
        for (Double e : efforts) {
            spans.emplace_back(at, at + 480, e);
            at += 1440;
        }
        store->getAssignedTasks(busy)->getWorkSchedule().setMergedWork({&spans});
    }
    bool Meets(UInt resource, Int test) {
        filter->mAllocationTest = test;
        return filter->VPlnFilter_Record_Meets(resource);
    }

    FilterFixture f;
    RetainPointer<cRsrcFilter> filter;
    cAssignDB* store = nullptr;
    UInt idle = 0, busy = 0, bar = 0;
};

TEST_F(ResourceCriteria, AllocationTestsReadTheLoad) {
    struct Case {
        std::vector<Double> efforts;
        bool none, under, full, over;
    } cases[] = {
        {{}, true, false, false, false},    {{1.0}, false, false, true, false},
        {{0.5}, false, true, false, false}, {{1.5, 0.0}, false, false, false, true},
        {{0.0}, true, false, false, false}, {{0.25, 1.0, 2.0}, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.efforts.size() << " spans, first " << (c.efforts.empty() ? 0 : c.efforts[0]));
        Load(c.efforts);
        EXPECT_EQ(Meets(busy, cRsrcFilter::kNotAllocated), c.none);
        EXPECT_EQ(Meets(busy, cRsrcFilter::kUnderAllocated), c.under);
        EXPECT_EQ(Meets(busy, cRsrcFilter::kFullyAllocated), c.full);
        EXPECT_EQ(Meets(busy, cRsrcFilter::kOverAllocated), c.over);
        EXPECT_FALSE(Meets(busy, 9));
    }
    // No assignments: not allocated and nothing else.
    Load({2.0});
    EXPECT_TRUE(Meets(idle, cRsrcFilter::kNotAllocated));
    EXPECT_FALSE(Meets(idle, cRsrcFilter::kOverAllocated));
}

TEST_F(ResourceCriteria, ADateRangeLimitsTheSpans) {
    Load({1.0, 1.5, 0.5});
    filter->mUseDateRange = true;
    // The second day only.
    filter->mStartBound.moment = At(2026, 3, 3);
    filter->mFinishBound.moment = At(2026, 3, 4);
    EXPECT_TRUE(Meets(busy, cRsrcFilter::kOverAllocated));
    EXPECT_FALSE(Meets(busy, cRsrcFilter::kFullyAllocated));
    EXPECT_FALSE(Meets(busy, cRsrcFilter::kUnderAllocated));
    // With one bound empty the range does not apply: every span counts.
    filter->mFinishBound.moment = rMoment();
    EXPECT_TRUE(Meets(busy, cRsrcFilter::kFullyAllocated));
    EXPECT_TRUE(Meets(busy, cRsrcFilter::kUnderAllocated));
}

TEST_F(ResourceCriteria, ColumnValuesTestTheResource) {
    const cStr ann("Ann"), bob("Bob");
    f.doc->DB_Put_ValueStr(kResourcesFile, 2, idle, nullptr, &ann);
    f.doc->DB_Put_ValueStr(kResourcesFile, 2, busy, nullptr, &bob);
    filter->mCriteriaMode = 2;
    EXPECT_TRUE(filter->VPlnFilter_Record_Meets(idle));
    filter->VPlnFilter_Set_FileID_FldID(1, kResourcesFile, 2);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Equals);
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr("ann")));
    EXPECT_TRUE(filter->VPlnFilter_Record_Meets(idle));
    EXPECT_FALSE(filter->VPlnFilter_Record_Meets(busy));
    // Either: the busy one meets by its allocation.
    Load({1.0});
    filter->mCriteriaMode = 4;
    filter->mAllocationTest = cRsrcFilter::kFullyAllocated;
    EXPECT_TRUE(filter->VPlnFilter_Record_Meets(busy));
    filter->mCriteriaMode = 3;
    EXPECT_FALSE(filter->VPlnFilter_Record_Meets(busy));
}

TEST(ResourceFilterStream, AVersionOneFilterHasOnlyColumnValues) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.header(cRsrcFilter::kObjectType).i16(4);
    StoredStr(img, u"Staff");
    img.u8(1).u8(0).u8(0).u8(0).i16(1).i32(0).u8(1).u8(1).u8(0);
    img.i16(1);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    auto back = RetainPointer<cRsrcFilter>::Adopt(static_cast<cRsrcFilter*>(s->RWBf_Read_Obj()));
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(back->mCriteriaMode, 2);
    EXPECT_EQ(back->mAllocationTest, cRsrcFilter::kNotAllocated);
    EXPECT_FALSE(back->mUseDateRange);
    EXPECT_EQ(back->mNamedRange, NilI);
    EXPECT_TRUE(back->mStartBound.moment.isEmpty());
    EXPECT_FALSE(back->mFitTimelineAfter);
}

}  // namespace
