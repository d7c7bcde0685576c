/*
 * Checks the calculated number fields: total cost, work totals, percent used and status. Each
 * document test gets a new schedule with one bar, binds a field to a file and id with FieldOf,
 * puts inputs into the document and asks CalcNumberFld_Calculate for a record's result. Status
 * comes from two percentages alone and needs no document. The last test covers stored values,
 * through a stream and in the other byte order.
 */
#include <gtest/gtest.h>

#include "../DocTestSupport.h"
#include "core/number/cNumLib.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/field/cCalcNumberFlds.h"
#include "engine/assign/cAssignDB.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

template <class T>
RetainPointer<T> FieldOf(cVPlnDB* doc, UInt file, UInt id, T* made) {
    auto f = RetainPointer<T>::Adopt(made);
    f->Fld_Set_File_FldID(doc->DB_File(file), id);
    return f;
}

std::string CalcNumberFldsText(cFld& f, Double d) {
    cStr text;
    // The number first takes the field's own stored form, so the field's rounding and wording are
    // part of the text: 39.6 gives 40% for percent used.
    f.Fld_Cpy_Value_To_Str(f.Fld_Conv_Dbl_To_Val(d), nullptr, &text);
    std::string s;
    text.Str_Get(s);
    return s;
}

class CalcNumberFldsTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mBar = mDoc->DB_File(kBarsFile)->File_New_RecID();
    }
    RetainPointer<cVPlnDB> mDoc;
    UInt mBar = 0;
};

TEST_F(CalcNumberFldsTest, TotalCostAddsResourceAndFixedCost) {
    auto total = FieldOf(mDoc.get(), kBarsFile, 45, new cTotalCostCalcFld);
    // With no resource assigned, the total is just what field 46 holds. A bar without either part
    // totals 0, where a work total gives NilD.
    mDoc->DB_Set_Double(kBarsFile, 46, mBar, 250.0);
    EXPECT_DOUBLE_EQ(total->CalcNumberFld_Calculate(mBar, nullptr), 250.0);
    EXPECT_DOUBLE_EQ(total->CalcNumberFld_Calculate(mDoc->DB_File(kBarsFile)->File_New_RecID(), nullptr),
                     0.0);
    EXPECT_EQ(total->FieldType(), cTotalCostCalcFld::kFieldType);
}

TEST_F(CalcNumberFldsTest, WorkTotalsFollowTheAssignmentsInTheWorkUnit) {
    auto work = FieldOf(mDoc.get(), kBarsFile, 22, new cBarRsrcTotFld(22));
    EXPECT_EQ(work->FieldType(), cBarRsrcTotFld::kWorkFieldType);
    EXPECT_EQ(cBarRsrcTotFld(23).FieldType(), cBarRsrcTotFld::kCostFieldType);
    // No assignment: no total.
    EXPECT_EQ(work->CalcNumberFld_Calculate(mBar, nullptr), NilD);
    const UInt r = mDoc->DB_File(kResourcesFile)->File_New_RecID();
    // The single assignment of 480 minutes makes both totals, the bar's and the resource's. The
    // expected figure is converted to the document's work unit, so it holds whichever unit that
    // is.
    ASSERT_NE(mDoc->getAssignDB()->addAssignment(r, mBar, 480, 1.0), nullptr);
    const Double expected = mDoc->getUnitsManager().getUnitsFromMinutes(480, mDoc->getWorkUnits());
    EXPECT_DOUBLE_EQ(work->CalcNumberFld_Calculate(mBar, nullptr), expected);
    auto rsrcWork = FieldOf(mDoc.get(), kResourcesFile, 7, new cBarRsrcTotFld(7));
    EXPECT_DOUBLE_EQ(rsrcWork->CalcNumberFld_Calculate(r, nullptr), expected);
    EXPECT_EQ(work->CalcNumberFld_Calculate(0, nullptr), NilD);
}

TEST_F(CalcNumberFldsTest, WorkTotalTitleNamesItsDisplayUnit) {
    auto work = FieldOf(mDoc.get(), kBarsFile, 22, new cBarRsrcTotFld(22));
    const cStr name("Work");
    work->Fld_Set_Name(&name);
    cStr title;
    work->Fld_Cpy_Dis_Name(nullptr, &title);
    EXPECT_EQ(title.Str_Cmp("Work"), 0);
    rFldDisp days = work->Fld_Dflt_FldDisp();
    // The change is made on a copy and counts only once it is set back. Value 4 in word 0 adds the
    // unit to the title, and the same 4 picks its name, string 82.
    days.Set_Word(0, 4);
    work->Fld_Set_Dflt_FldDisp(days);
    work->Fld_Cpy_Dis_Name(nullptr, &title);
    cStr unit;
    unit.Str_Get_From_XML_StringCollection(515, 78 + 4, cStr::kXMLStrings);
    cStr expected("Work (");
    expected.Str_Cat(&unit);
    expected.Str_Cat(")");
    EXPECT_EQ(title.Str_Cmp(&expected), 0);
    EXPECT_FALSE(unit.Str_Empty());
}

TEST_F(CalcNumberFldsTest, PercentUsedAgainstTheCurrentMoment) {
    auto used = FieldOf(mDoc.get(), kBarsFile, 62, new cPercentUsedCalcFld);
    const rMoment monday(16443, 480), friday(16447, 1020);
    ASSERT_EQ(mDoc->setRevisedStartMoment(mBar, monday), 0);
    ASSERT_EQ(mDoc->setRevisedFinishMoment(mBar, friday), 0);
    ASSERT_EQ(mDoc->setRevisedDuration(mBar, 5.0), 0);
    // No schedule view model: no current moment, so nothing is used yet.
    EXPECT_DOUBLE_EQ(used->CalcNumberFld_Calculate(mBar, nullptr), 0.0);

    // Has to come after the check above, which needs a document without view models. From here on,
    // the current moment is whatever mMoment holds.
    auto [schedule, resources] = AttachSpyViewModels(mDoc.get());
    (void)resources;
    // The result is the work time gone as a share of the duration, held between 0 and 100. At day
    // 16445, minute 480, two of the five work days since day 16443 are over, which is 40. Moments
    // past the finish still give 100.
    struct Case {
        const char* name;
        rMoment now;
        Double expected;
    } cases[] = {
        {"before the start", rMoment(16440, 600), 0.0},  {"at the start", monday, 0.0},
        {"two work days in", rMoment(16445, 480), 40.0}, {"at the finish", friday, 100.0},
        {"after the finish", rMoment(16460, 0), 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schedule->mMoment = c.now;
        EXPECT_NEAR(used->CalcNumberFld_Calculate(mBar, nullptr), c.expected, 1e-9);
    }
    // A bar of no length is used up once it has started; no division by zero.
    ASSERT_EQ(mDoc->setRevisedDuration(mBar, 0.0), 0);
    schedule->mMoment = rMoment(16445, 480);
    EXPECT_DOUBLE_EQ(used->CalcNumberFld_Calculate(mBar, nullptr), 100.0);
    // Without a revised finish the bar counts as finished.
    const UInt open = mDoc->DB_File(kBarsFile)->File_New_RecID();
    EXPECT_DOUBLE_EQ(used->CalcNumberFld_Calculate(open, nullptr), 100.0);
    cNumLib::mPercentSign.Str_Cpy("%");
    EXPECT_EQ(CalcNumberFldsText(*used, 39.6), "40%");
}

TEST(StatusCalcFld, StatusFromPercentCompleteAndPercentUsed) {
    // With nothing complete the status is 1, or 2 once some time is used. From 100 complete it is
    // 6, whatever is used. In between, equal percentages give 3, more complete than used 4, and
    // less 5. NilD counts as nothing.
    struct Case {
        Double complete, used;
        Int expected;
    } cases[] = {{0, 0, 1},   {0, -5, 1},    {0, 10, 2},   {40, 40, 3}, {40, 60, 5},
                 {40, 20, 4}, {100, 100, 6}, {100, 20, 6}, {120, 0, 6}, {NilD, NilD, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.complete << "% complete, " << c.used << "% used");
        EXPECT_EQ(cStatusCalcFld::getTaskStatus(c.complete, c.used), c.expected);
    }
    cStatusCalcFld field;
    cStr text;
    cStatusCalcFld::getTaskStatusString(3, text);
    // 3.7 is cut to 3, not rounded to 4, and 7 is no status, so its text is empty. The way back
    // accepts the word or its digit and gives 0 for unknown text.
    EXPECT_EQ(CalcNumberFldsText(field, 3.7), "On schedule");
    EXPECT_EQ(CalcNumberFldsText(field, 7.0), "");
    EXPECT_EQ(cStatusCalcFld::getTaskStatusEnum(text), 3);
    EXPECT_EQ(cStatusCalcFld::getTaskStatusEnum(cStr("6")), 6);
    EXPECT_EQ(cStatusCalcFld::getTaskStatusEnum(cStr("late")), 0);
}

TEST(CalcNumberFld, ValuesRoundTripAndReadFromTheOtherByteOrder) {
    cBarRsrcTotFld field(8);
    const Double v = 1234.5;
    field.CalcFld_Store_Value_ValBlk(3, rValue(&v, 0, 8));
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(field.Obj_ApndTo_RWBf(s.get()), 0);
    // The types must be registered before RWBf_Read_Obj, which has to make the object itself from
    // the type in the stream; the caller passes none.
    RegisterDocumentObjTypes();
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(s.get()), false));
    auto back = RetainPointer<cBarRsrcTotFld>::Adopt(dynamic_cast<cBarRsrcTotFld*>(in->RWBf_Read_Obj()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->totalKind(), 8u);
    rValue got;
    ASSERT_TRUE(back->CalcFld_Get_Value_ValBlk(3, false, &got));
    EXPECT_DOUBLE_EQ(back->Fld_Conv_Val_To_Dbl(got), 1234.5);
    EXPECT_FALSE(back->CalcFld_Get_Value_ValBlk(2, false, &got));

    ImageBytes big(true);
    // The block is a count followed by that many values, numbered from 1. The first is NilD and
    // reads as no value; the second must come out as 62.5.
    big.version(0).i32(2).f64(NilD).f64(62.5);
    auto other = RetainPointer<cExpRWBf>::Adopt(StreamOver(big.bytes(), true));
    ASSERT_TRUE(other->HasToSwapBytes());
    cPercentUsedCalcFld used;
    ASSERT_EQ(used.CalcFld_ValBlk_GetFrom_RWBf(other.get()), 0);
    EXPECT_FALSE(used.CalcFld_Get_Value_ValBlk(1, false, &got));
    ASSERT_TRUE(used.CalcFld_Get_Value_ValBlk(2, false, &got));
    EXPECT_DOUBLE_EQ(used.Fld_Conv_Val_To_Dbl(got), 62.5);

    // A count that cannot fit in the bytes left is refused.
    ImageBytes bad(false);
    // 1000 values of 8 bytes would need 8000 bytes, and 8 follow.
    bad.version(2).i32(1000).f64(1.0);
    auto short_ = RetainPointer<cExpRWBf>::Adopt(StreamOver(bad.bytes(), true));
    EXPECT_NE(used.CalcFld_ValBlk_GetFrom_RWBf(short_.get()), 0);
}

}  // namespace
