#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "document/data/cActData.h"
#include "support/ByteImage.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/summary/ITimePerSumFormatHost.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/vplan/SchedBarsTestSupport.h"
#include "viewmodel/vplan/cVRLTimePerSum.h"

namespace {

using ZOV::RetainPointer;

constexpr UInt kCost = 23;

// A week of daily periods from Monday, and one row per sum asked for.
struct Sums : SchedBars {
    Sums() {
        vm->SRpt_Set_SchedUnits(2);
        vm->SRpt_Set_StartDate(kMonday);
        vm->SRpt_Set_Duration(7);
        summary = dynamic_cast<cVRLTimePerSum*>(vm->SRpt_TimePerSum());
        EXPECT_NE(summary, nullptr);
        if (summary) summary->TimePerSum_Clear_All();
    }
    // A row of one sum; answers the sum.
    cTimePerSumSum* Row(UInt field, Int kind, Int dateKind = 2) {
        auto* row = new cTimePerSumRow(vm, 2, summary);
        cTimePerSumSum* sum = row->TimePerSumRow_Add_Dflt_Sum(0, kBarsFile, field, kind, dateKind);
        summary->TimePerSum_Add_Row(0, 1000, row);
        return sum;
    }
    std::vector<Double> Values(const cTimePerSumSum* sum, Long n = 5) const {
        std::vector<Double> v;
        for (Long i = 1; i <= n; ++i) v.push_back(sum->TimePerSumSum_Get_Double(i));
        return v;
    }
    void Regenerate() { summary->TimePerSum_Regenerate(nullptr, nullptr); }

    cVRLTimePerSum* summary = nullptr;
};

const Double kNil = NilD;

void ExpectValues(const std::vector<Double>& got, const std::vector<Double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "period " << i + 1);
        if (IS_NilD(want[i]))
            EXPECT_TRUE(IS_NilD(got[i])) << got[i];
        else
            EXPECT_NEAR(got[i], want[i], 1e-9);
    }
}

class RecordingFormatHost : public ITimePerSumFormatHost {
public:
    RecordingFormatHost() { TimePerSumFormatHost_Set(this); }
    ~RecordingFormatHost() override { TimePerSumFormatHost_Set(nullptr); }
    void showTimePerSumFormat(cTimePeriodSummary& summary) override { shown.push_back(&summary); }
    std::vector<cTimePeriodSummary*> shown;
};

class RecordingMeter : public IPrintMeterHost {
public:
    RecordingMeter() { PrintMeterHost_Set(this); }
    ~RecordingMeter() override { PrintMeterHost_Set(nullptr); }
    void PrintMeter_Begin(Int collection, Int index, Long maximum) override {
        calls.push_back("begin " + std::to_string(collection) + "/" + std::to_string(index) + " " +
                        std::to_string(maximum));
    }
    void PrintMeter_Set(Long value) override { last = value; }
    void PrintMeter_End() override { calls.push_back("end"); }
    std::vector<std::string> calls;
    Long last = 0;
};

}  // namespace

// A bar over three equal working days spreads its value over them: 100 a day of a cost of 300;
// running sums add up from what lay before the shown week.
TEST(VRLTimePerSum, BarValuesSpreadOverWorkingTime) {
    Sums f;
    f.Rows(2);
    const UInt bar = f.Bar(f.activities[0], kMonday, 3);
    const UInt before = f.Bar(f.activities[1], kMonday - 7, 1);
    f.doc->DB_Set_Double(kBarsFile, kCost, bar, 300.0);
    f.doc->DB_Set_Double(kBarsFile, kCost, before, 40.0);
    cTimePerSumSum* sum = f.Row(kCost, 2);
    cTimePerSumSum* running = f.Row(kCost, 7);
    cTimePerSumSum* fromShown = f.Row(kCost, 8);
    cTimePerSumSum* hours = f.Row(3, 2);
    f.Regenerate();
    ExpectValues(f.Values(sum), {100, 100, 100, kNil, kNil});
    ExpectValues(f.Values(running), {140, 240, 340, 340, 340});
    ExpectValues(f.Values(fromShown), {100, 200, 300, 300, 300});
    // Working time is shown in the duration unit, days here; the rows' own bars count too.
    ExpectValues(f.Values(hours), {2, 2, 1, kNil, kNil});
}

// A milestone starts once, in the period of its moment, and never finishes, though it is
// complete there; it lasts a minute. Counts of nothing are 0, sums of nothing empty.
TEST(VRLTimePerSum, CountsOfStartsAndFinishes) {
    Sums f;
    f.Rows(1);
    const UInt milestone = f.Bar(f.activities[0], kMonday + 2, 0);
    f.doc->setRevisedStartMoment(milestone, rMoment(kMonday + 2, 600));
    f.doc->setRevisedFinishMoment(milestone, rMoment(kMonday + 2, 600));
    struct Case {
        UInt field;
        Int kind;
        std::vector<Double> want;
    } cases[] = {
        {1, 1, {1, 0, 1, 0, 0}},
        {4, 1, {1, 0, 1, 0, 0}},
        {2, 1, {1, 0, 0, 0, 0}},
        {5, 1, {1, 0, 0, 0, 0}},
        {8, 1, {1, 0, 1, 0, 0}},
        {7, 9, {1, 1, 2, 2, 2}},
        {1, 10, {1, 1, 2, 2, 2}},
        {3, 5, {1, kNil, 1.0 / 480, kNil, kNil}},
        {kCost, 2, {kNil, kNil, kNil, kNil, kNil}},
    };
    std::vector<cTimePerSumSum*> sums;
    for (const Case& c : cases) sums.push_back(f.Row(c.field, c.kind));
    f.Regenerate();
    for (size_t i = 0; i < sums.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "field " << cases[i].field << " kind " << cases[i].kind);
        ExpectValues(f.Values(sums[i]), cases[i].want);
    }
}

// One bar has no deviation; equal values have none either, never NaN however they round.
TEST(VRLTimePerSum, DeviationsAndAverages) {
    Sums f;
    f.Rows(3);
    for (size_t i = 0; i < 3; ++i) f.doc->DB_Set_Double(kBarsFile, kCost, UInt(i + 1), 0.1);
    // Rows start on successive days: three bars on Monday from three more rows.
    for (UInt act : {f.activities[0], f.activities[1], f.activities[2]}) {
        const UInt bar = f.Bar(act, kMonday + 4, 1);
        f.doc->DB_Set_Double(kBarsFile, kCost, bar, 0.1);
    }
    cTimePerSumSum* deviation = f.Row(kCost, 6);
    cTimePerSumSum* average = f.Row(kCost, 5);
    cTimePerSumSum* minimum = f.Row(kCost, 3);
    f.Regenerate();
    const std::vector<Double> d = f.Values(deviation);
    EXPECT_TRUE(IS_NilD(d[0]));
    EXPECT_TRUE(IS_NilD(d[3]));
    EXPECT_FALSE(std::isnan(d[4]));
    EXPECT_EQ(d[4], 0.0);
    ExpectValues(f.Values(average), {0.1, 0.1, 0.1, kNil, 0.1});
    ExpectValues(f.Values(minimum), {0.1, 0.1, 0.1, kNil, 0.1});
}

// A collapsed summary activity whose display setting is 2 stands for its hidden children; the
// children of a damaged file that name each other are each counted once.
TEST(VRLTimePerSum, CollapsedActivitiesStandForTheirChildren) {
    Sums f;
    const UInt parent = f.Activity(u"P", 1);
    const UInt child = f.Activity(u"C", 2);
    const UInt grandchild = f.Activity(u"G", 3);
    f.Bar(child, kMonday, 1);
    f.Bar(grandchild, kMonday + 1, 1);
    f.vm->Show({parent});
    f.Collapse(parent, {child});
    f.Collapse(child, {grandchild, parent});
    cTimePerSumSum* starts = f.Row(1, 1);
    f.Regenerate();
    ExpectValues(f.Values(starts), {1, 1, 0, 0, 0});
    // Another display setting keeps the children out.
    for (UInt act : {parent, child})
        dynamic_cast<cActData*>(f.doc->VPlnDB_RecData(kActivitiesFile, 1, act))
            ->ActData_Set_MasterSumOption(1);
    f.Regenerate();
    ExpectValues(f.Values(starts), {0, 0, 0, 0, 0});
}

// Date kind 3 counts working time up to the percent-complete date and leaves out a bar at 0 percent.
TEST(VRLTimePerSum, ProgressDatesLimitWhatCounts) {
    Sums f;
    f.Rows(1);
    const UInt bar = f.Bar(f.activities[0], kMonday, 5);
    const UInt idle = f.Bar(f.activities[0], kMonday, 5);
    f.doc->setPercentComplete(bar, 40);
    f.doc->setPercentComplete(idle, 0);
    cTimePerSumSum* done = f.Row(6, 2, 3);
    cTimePerSumSum* starts = f.Row(7, 1, 3);
    f.Regenerate();
    ExpectValues(f.Values(done), {1, 1, kNil, kNil, kNil});
    // The row's own one-day bar at 0 percent is left out too.
    ExpectValues(f.Values(starts), {1, 0, 0, 0, 0});
}

TEST(VRLTimePerSum, LimitsKeepTheOtherPeriods) {
    Sums f;
    f.Rows(5);
    cTimePerSumSum* starts = f.Row(1, 1);
    f.Regenerate();
    ExpectValues(f.Values(starts), {1, 1, 1, 1, 1});
    for (Long i = 1; i <= 5; ++i) starts->TimePerSumSum_Put_Double(i, 9);
    const rMoment from(kMonday + 1, 0), to(kMonday + 2, 0);
    f.summary->TimePerSum_Regenerate(&from, &to);
    ExpectValues(f.Values(starts), {9, 1, 1, 9, 9});
}

TEST(VRLTimePerSum, RegenerationShowsItsProgress) {
    Sums f;
    f.Rows(1);
    f.Row(1, 1);
    f.Row(3, 2);
    RecordingMeter meter;
    f.Regenerate();
    const Long periods = f.summary->TimePerSum_Dis_Row(1)->TimePerSumRow_Num_Values(f.vm);
    EXPECT_EQ(meter.calls, (std::vector<std::string>{"begin 801/74 " + std::to_string(2 * periods), "end"}));
    EXPECT_EQ(meter.last, 2 * periods);
}

// The schedule's default row counts the bars that start, by revised dates; a double-click and a
// new row open the format dialog; the last row is not deleted.
TEST(VRLTimePerSum, DefaultRowDialogAndLastRow) {
    Sums f;
    RetainPointer<cTimePerSumRow> row =
        RetainPointer<cTimePerSumRow>::Adopt(f.summary->TimePerSum_Build_Dflt_TimePerSumRow(2));
    ASSERT_TRUE(row);
    const cTimePerSumSum* sum = row->TimePerSumRow_Sum(1);
    UInt file = 0, field = 0;
    sum->TimePerSumSum_Get_FileID_FldID(&file, &field);
    EXPECT_EQ(sum->mKind, 1);
    EXPECT_EQ(file, kBarsFile);
    EXPECT_EQ(field, 1u);
    EXPECT_EQ(sum->mDateKind, 2);

    RecordingFormatHost dialogs;
    f.summary->TimePerSum_ShowFormat();
    f.summary->TimePerSum_DblClick_SumLine(Point{0, 0}, 1);
    EXPECT_EQ(dialogs.shown, (std::vector<cTimePeriodSummary*>{f.summary, f.summary}));
    ScriptedPrompts prompts;
    f.summary->TimePerSum_Alert_No_Delete_Last();
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"ok 801/95"}));
    TimePerSumFormatHost_Set(nullptr);
    f.summary->TimePerSum_ShowFormat();
}

// Stored: the base's fields, then the class version; read back from either byte order.
TEST(VRLTimePerSum, StoredFormRoundTrips) {
    Sums f;
    f.Rows(1);
    f.Row(kCost, 2);
    auto out = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(APND_Obj(f.summary, out.get()), 0);
    const std::vector<char> bytes = Written(out.get());
    ASSERT_GE(bytes.size(), 2u);
    UInt version = 0;
    std::memcpy(&version, bytes.data() + bytes.size() - 2, 2);
    EXPECT_EQ(version, cVRLTimePerSum::kClassVersion);
    out->RWBf_Set_Position(0);
    auto back = RetainPointer<cObj>::Adopt(out->RWBf_Get_Obj(new cVRLTimePerSum));
    auto* read = dynamic_cast<cVRLTimePerSum*>(back.get());
    ASSERT_NE(read, nullptr) << out->RWBf_Last_Err();
    ASSERT_EQ(read->TimePerSum_Num_DisLines(), 1);
    UInt file = 0, field = 0;
    read->TimePerSum_Dis_Row(1)->TimePerSumRow_Sum(1)->TimePerSumSum_Get_FileID_FldID(&file, &field);
    EXPECT_EQ(field, kCost);

    // A big-endian writer's summary without rows.
    ImageBytes big(true);
    big.version(0).header(cTimePeriodSummary::kObjectType).i16(2).i32(0).i32(0).i16(1);
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(big.bytes()));
    auto other = RetainPointer<cObj>::Adopt(in->RWBf_Get_Obj(new cVRLTimePerSum));
    ASSERT_NE(dynamic_cast<cVRLTimePerSum*>(other.get()), nullptr) << in->RWBf_Last_Err();
    EXPECT_EQ(in->RWBf_Last_Err(), 0);
}
