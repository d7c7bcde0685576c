// updateCalculationValues computes each field once where nothing else uses them: the values it
// leaves must be those of updateCalculationValue field by field, on bars of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/field/cCalcNumberFlds.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

namespace {

using ZOV::RetainPointer;

constexpr UInt kPercentUsedField = 62;
constexpr UInt kStatusField = 63;
// Day 14007 is a Monday.
constexpr Long kMonday = 14007;

// A schedule view model whose current moment a test sets.
class cNowSchedSRpt : public cShownSchedSRpt {
public:
    cObj* NewSameClassObject() const override { return new cNowSchedSRpt; }
    rMoment currentMoment() const override { return mNow; }
    rMoment mNow{NilL, NilI};
};

std::vector<char> Bytes(Double v) {
    if (v == NilD) return {};
    std::vector<char> b(8);
    std::memcpy(b.data(), &v, 8);
    return b;
}

struct CalcValuesFixture {
    CalcValuesFixture() : doc(NewScheduleDocument()), vm(new cNowSchedSRpt) {
        const cStr name("Schedule");
        EXPECT_NE(doc->DB_Add_New_Rpt(vm, &name, kActivitiesFile, 1), nullptr);
        doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    }
    std::vector<char> Stored(UInt field, UInt bar) const {
        cFld* f = doc->DB_Fld(kBarsFile, field);
        const rValue v = f ? f->Fld_Get_Value(bar, false) : rValue();
        return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
    }
    void Put(UInt field, UInt bar, const std::vector<char>& bytes) {
        cFld* f = doc->DB_Fld(kBarsFile, field);
        ASSERT_NE(f, nullptr);
        f->Fld_Put_Value(bar, bytes.empty() ? rValue() : rValue(bytes.data(), 0, Long(bytes.size())));
    }

    RetainPointer<cVPlnDB> doc;
    cNowSchedSRpt* vm;
};

TEST(SchedSRptCalcValues, ComputedOnceAsFieldByField) {
    // Each bar: revised start and finish days (NilL empty), revised duration, percent complete,
    // and the percent used and status it holds before the update (NilD empty; -1 the value
    // the update gives, so that nothing is stored).
    struct Bar {
        Long start, finish;
        Double duration, percent, usedBefore, statusBefore;
    } bars[] = {
        {kMonday, kMonday + 4, 5, 0, NilD, NilD},
        {kMonday, kMonday + 4, 5, 50, 12, 3},
        {kMonday - 10, kMonday - 6, 5, 100, NilD, 6},
        {kMonday + 7, kMonday + 11, 5, 0, -1, -1},
        {kMonday - 2, kMonday + 9, 9, 20, NilD, NilD},
        {kMonday, kMonday, 0, 0, 100, 1},
        {NilL, kMonday + 3, NilD, NilD, NilD, NilD},
        {kMonday + 1, NilL, 3, 75, -1, NilD},
        {NilL, NilL, NilD, 40, 7, 7},
        {kMonday - 3, kMonday + 1, 0, 10, NilD, NilD},
    };
    struct Case {
        const char* name;
        rMoment now;
        // A custom formula that uses percent used: every field is then updated by itself.
        bool customUse;
    } cases[] = {
        {"no current date", rMoment{NilL, NilI}, false},
        {"current date inside bars", rMoment{kMonday + 2, 600}, false},
        {"current date before all", rMoment{kMonday - 30, 0}, false},
        {"current date after all", rMoment{kMonday + 40, 0}, false},
        {"a custom formula uses percent used", rMoment{kMonday + 2, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcValuesFixture f;
        f.vm->mNow = c.now;
        cDBCalcMgr* app = f.doc->DB_AppDynCalcMgr();
        ASSERT_NE(app, nullptr);
        // Status uses percent used: the case the summary update meets.
        const cVLT* used = app->DBCalcMgr_FileFld_UpdateTbl(kBarsFile, kPercentUsedField);
        ASSERT_TRUE(used && used->mNumLines > 0);
        if (c.customUse)
            f.doc->DB_CalcMgr()->DBCalcMgr_Add_ModUpdate(kBarsFile, kPercentUsedField, kBarsFile,
                                                         kStatusField);
        cFileObj* file = f.doc->DB_File(kBarsFile);
        for (const Bar& b : bars) {
            const UInt bar = file->File_New_RecID();
            SCOPED_TRACE(testing::Message() << "bar " << bar);
            f.doc->setRevisedStartMoment(bar, rMoment{b.start, b.start == NilL ? NilI : Int(480)});
            f.doc->setRevisedFinishMoment(bar, rMoment{b.finish, b.finish == NilL ? NilI : Int(1020)});
            f.Put(10, bar, Bytes(b.duration));
            f.Put(16, bar, Bytes(b.percent));
            // The values the update gives, for the bars that hold them already.
            f.vm->updateCalculationValue(bar, kBarsFile, kPercentUsedField);
            f.vm->updateCalculationValue(bar, kBarsFile, kStatusField);
            const std::vector<char> usedNow = f.Stored(kPercentUsedField, bar);
            const std::vector<char> statusNow = f.Stored(kStatusField, bar);
            auto before = [&] {
                f.Put(kPercentUsedField, bar, b.usedBefore == -1 ? usedNow : Bytes(b.usedBefore));
                f.Put(kStatusField, bar, b.statusBefore == -1 ? statusNow : Bytes(b.statusBefore));
            };
            before();
            f.vm->updateCalculationValue(bar, kBarsFile, kPercentUsedField);
            f.vm->updateCalculationValue(bar, kBarsFile, kStatusField);
            const std::vector<char> used1 = f.Stored(kPercentUsedField, bar);
            const std::vector<char> status1 = f.Stored(kStatusField, bar);
            before();
            const UInt fields[] = {kPercentUsedField, kStatusField};
            f.vm->updateCalculationValues(bar, kBarsFile, fields, 2);
            EXPECT_EQ(f.Stored(kPercentUsedField, bar), used1);
            EXPECT_EQ(f.Stored(kStatusField, bar), status1);
            EXPECT_FALSE(status1.empty());
        }
    }
}

// While the bar fields are held, the document asks once whether percent used and status stand
// alone and then stores them straight: what updateCalculationValue field by field leaves, with
// and without a custom formula that uses percent used, and with one added within the hold.
TEST(SchedSRptCalcValues, HeldPlanAsFieldByField) {
    struct Case {
        const char* name;
        bool customBefore, customWithin;
        bool standAlone;
    } cases[] = {
        {"no custom formula", false, false, true},
        {"a custom formula uses percent used", true, false, false},
        {"a custom formula added within the hold", false, true, false},
    };
    const UInt fields[] = {kPercentUsedField, kStatusField};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcValuesFixture f;
        f.vm->mNow = rMoment{kMonday + 2, 600};
        auto useUsed = [&] {
            f.doc->DB_CalcMgr()->DBCalcMgr_Add_ModUpdate(kBarsFile, kPercentUsedField, kBarsFile,
                                                         kStatusField);
        };
        if (c.customBefore) useUsed();
        EXPECT_EQ(f.vm->calculationValuesStandAlone(kBarsFile, fields, 2), !c.customBefore);
        cFileObj* file = f.doc->DB_File(kBarsFile);
        std::vector<UInt> bars;
        for (Long k = 0; k < 12; ++k) {
            const UInt bar = file->File_New_RecID();
            bars.push_back(bar);
            const Long start = kMonday - 6 + k;
            f.doc->setRevisedStartMoment(bar, k % 5 == 4 ? rMoment{NilL, NilI} : rMoment{start, 480});
            f.doc->setRevisedFinishMoment(bar, rMoment{start + k % 4, 1020});
            f.Put(10, bar, Bytes(k % 6 == 0 ? NilD : Double(k % 4)));
            f.Put(16, bar, Bytes(Double(k * 9 % 101)));
        }
        // What field by field leaves, from the same values before.
        std::vector<std::vector<char>> used, status;
        for (UInt bar : bars) {
            f.Put(kPercentUsedField, bar, Bytes(Double(bar % 3)));
            f.Put(kStatusField, bar, {});
            f.vm->updateCalculationValue(bar, kBarsFile, kPercentUsedField);
            f.vm->updateCalculationValue(bar, kBarsFile, kStatusField);
            used.push_back(f.Stored(kPercentUsedField, bar));
            status.push_back(f.Stored(kStatusField, bar));
            f.Put(kPercentUsedField, bar, Bytes(Double(bar % 3)));
            f.Put(kStatusField, bar, {});
        }
        f.doc->holdBarFields(true);
        for (size_t i = 0; i < bars.size(); ++i) {
            if (c.customWithin && i == bars.size() / 2) useUsed();
            f.doc->updateBarCalculationValues(bars[i], fields, 2);
        }
        f.doc->holdBarFields(false);
        for (size_t i = 0; i < bars.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "bar " << bars[i]);
            EXPECT_EQ(f.Stored(kPercentUsedField, bars[i]), used[i]);
            EXPECT_EQ(f.Stored(kStatusField, bars[i]), status[i]);
            EXPECT_FALSE(status[i].empty());
        }
        EXPECT_EQ(f.vm->calculationValuesStandAlone(kBarsFile, fields, 2), c.standAlone);
    }
}

// The computed number fields of the document's classes (percent used, status, the totals) are
// stored as their own calculation gives them, the empty value for none, whatever the field held
// before; a field that holds the value already is not written.
TEST(SchedSRptCalcValues, NumberFieldsStoreWhatTheyCompute) {
    CalcValuesFixture f;
    f.vm->mNow = rMoment{kMonday + 2, 600};
    cFileObj* file = f.doc->DB_File(kBarsFile);
    ASSERT_NE(file, nullptr);
    std::vector<UInt> bars;
    for (Long k = 0; k < 15; ++k) {
        const UInt bar = file->File_New_RecID();
        bars.push_back(bar);
        const Long start = kMonday - 6 + k;
        f.doc->setRevisedStartMoment(bar, k % 5 == 4 ? rMoment{NilL, NilI} : rMoment{start, 480});
        f.doc->setRevisedFinishMoment(bar, k % 7 == 3 ? rMoment{NilL, NilI} : rMoment{start + k % 4, 1020});
        f.Put(10, bar, Bytes(k % 6 == 0 ? NilD : Double(k % 4)));
        f.Put(16, bar, Bytes(k % 5 == 2 ? NilD : Double(k * 9 % 101)));
    }
    std::vector<UInt> fields;
    for (Long id = 1; id <= file->File_Highest_FldID(); ++id)
        if (dynamic_cast<cCalcNumberFld*>(f.doc->DB_Fld(kBarsFile, UInt(id)))) fields.push_back(UInt(id));
    for (UInt field : {kPercentUsedField, kStatusField})
        EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << "field " << field;
    // What the field holds before: nothing, another number, or what it computes.
    enum Before { kEmpty, kOther, kSame };
    for (UInt field : fields) {
        cCalcFld* calc = f.doc->DB_Fld(kBarsFile, field)->Fld_As_CalcFld();
        ASSERT_NE(calc, nullptr);
        for (UInt bar : bars)
            for (Before before : {kEmpty, kOther, kSame}) {
                SCOPED_TRACE(testing::Message()
                             << "field " << field << " bar " << bar << " before " << before);
                const rValue computed = calc->CalcFld_Calculate_Value(bar, false, nullptr);
                const std::vector<char> expected =
                    computed.empty() ? std::vector<char>()
                                     : std::vector<char>(computed.bytes(), computed.bytes() + computed.size);
                f.Put(field, bar,
                      before == kEmpty   ? std::vector<char>()
                      : before == kOther ? Bytes(-7.5)
                                         : expected);
                const cIB* store = calc->CalcFld_ValBlks();
                const uint64_t stamp = store ? store->IB_Stamp() : 0;
                EXPECT_TRUE(f.vm->storeCalculationValue(bar, kBarsFile, field));
                EXPECT_EQ(f.Stored(field, bar), expected);
                if (before == kSame && !expected.empty()) {
                    ASSERT_EQ(calc->CalcFld_ValBlks(), store);
                    EXPECT_EQ(store ? store->IB_Stamp() : 0, stamp);
                }
            }
    }
}

// A pass updates the fields it changed of each bar while the bar fields are held, by the plan
// the first bar wrote: where a number is found as it was, what only it and the plan's own
// numbers feed is left out. The values must be those of the same update without the hold,
// also where a field that a left-out number uses changed with the dates.
TEST(SchedSRptCalcValues, HeldUpdateLeavesWhatTheUpdateLeaves) {
    constexpr UInt kFixedCost = 46, kTotalCost = 45;
    constexpr Int kStartDay = 6, kFinishDay = 8, kPercentComplete = 16;
    struct Case {
        const char* name;
        std::vector<Int> fields;
        // What changes with the dates: the percent complete, the fixed cost.
        bool percent, cost;
        // A custom formula recomputes status after the revised finish.
        bool custom;
    } cases[] = {
        {"dates only", {kStartDay, kFinishDay}, false, false, false},
        {"dates and percent complete", {kStartDay, kFinishDay, kPercentComplete}, true, false, false},
        {"dates and fixed cost", {kStartDay, kFinishDay, Int(kFixedCost)}, false, true, false},
        {"a custom formula uses the finish", {kStartDay, kFinishDay, kPercentComplete}, true, false, true},
    };
    const UInt checked[] = {kPercentUsedField, kStatusField, kTotalCost};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<char>> results[2];
        for (int held = 0; held < 2; ++held) {
            CalcValuesFixture f;
            f.vm->mNow = rMoment{kMonday + 2, 600};
            if (c.custom)
                f.doc->DB_CalcMgr()->DBCalcMgr_Add_ModUpdate(kBarsFile, kFinishDay, kBarsFile, kStatusField);
            cFileObj* file = f.doc->DB_File(kBarsFile);
            std::vector<UInt> bars;
            for (Long k = 0; k < 12; ++k) {
                const UInt bar = file->File_New_RecID();
                bars.push_back(bar);
                const Long start = kMonday - 20 + 2 * k;
                f.doc->setRevisedStartMoment(bar, rMoment{start, 480});
                f.doc->setRevisedFinishMoment(bar, rMoment{start + 3, 1020});
                f.Put(10, bar, Bytes(4));
                f.Put(16, bar, Bytes(Double(k * 9 % 101)));
                f.Put(kFixedCost, bar, Bytes(Double(k * 10)));
                for (UInt field : checked) f.vm->updateCalculationValue(bar, kBarsFile, field);
            }
            // The dates move by a day; most bars stay before or after the current date.
            for (size_t k = 0; k < bars.size(); ++k) {
                const UInt bar = bars[k];
                const Long start = kMonday - 19 + 2 * Long(k);
                f.doc->setRevisedStartMoment(bar, rMoment{start, 480});
                f.doc->setRevisedFinishMoment(bar, rMoment{start + 3, 1020});
                if (c.percent) f.Put(16, bar, Bytes(Double(k % 3 == 0 ? 100 : k * 7 % 101)));
                if (c.cost) f.Put(kFixedCost, bar, Bytes(Double(k * 10 + 5)));
            }
            if (held) f.doc->holdBarFields(true);
            for (UInt bar : bars)
                f.doc->updateCalculationsForModifiedFields(bar, c.fields.data(), Long(c.fields.size()));
            if (held) f.doc->holdBarFields(false);
            for (UInt bar : bars)
                for (UInt field : checked) results[held].push_back(f.Stored(field, bar));
        }
        EXPECT_EQ(results[1], results[0]);
    }
}

}  // namespace
