// The record and calendar services on a document built with its own schema.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/cSumBarFldTbl.h"
#include "engine/calendar/WorkCalendarDB.h"

namespace {

// Works on a document with the real schema, so field numbers and value sizes here are those of the
// built fields. A fatal failure in SetUp keeps the test body from running, so the tests can use
// the document without a null check.
class RecordsBuiltDocTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        ASSERT_NE(mDoc.get(), nullptr);
    }
    UInt NewRecord(UInt file) { return mDoc->DB_File(file)->File_New_RecID(); }
    void PutText(UInt file, UInt field, UInt record, const std::u16string& text) {
        mDoc->DB_Put_Value(file, field, record, rValue(text.data(), 0, Long(text.size() * 2)));
    }
    // Reads the value's bytes back as UTF-16, half as many units as bytes. An empty value gives an
    // empty string and skips the copy.
    std::u16string Text(UInt file, UInt field, UInt record) const {
        rValue v;
        mDoc->DB_Get_Value(file, file, field, record, false, v);
        std::u16string out(size_t(v.size / 2), u'\0');
        if (!out.empty()) std::memcpy(out.data(), v.bytes(), out.size() * 2);
        return out;
    }

    ZOV::RetainPointer<cVPlnDB> mDoc;
};

TEST_F(RecordsBuiltDocTest, ANewDocumentRecordsOldValuesOfItsOwnRecords) {
    const UInt act = NewRecord(kActivitiesFile);
    PutText(kActivitiesFile, 2, act, u"Design");
    // Recording starts only after "Design" is stored, so that name is the old value and not itself
    // a recorded change.
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    PutText(kActivitiesFile, 2, act, u"Build");
    // Record id 0 names no record, and a write to it must leave no old value behind.
    PutText(kActivitiesFile, 2, 0, u"Nowhere");
    rValue old;
    ASSERT_TRUE(mDoc->DB_Get_OldVal_Val(kActivitiesFile, 2, act, &old));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(old.bytes()), size_t(old.size / 2)),
              u"Design");
    EXPECT_FALSE(mDoc->DB_Get_OldVal_Val(kActivitiesFile, 2, 0, &old));

    // Puts the old values back. Recording was on before and must still be on afterwards.
    mDoc->VPlnDB_Enter_OldValMgr(nullptr);
    EXPECT_EQ(Text(kActivitiesFile, 2, act), u"Design");
    EXPECT_TRUE(mDoc->VPlnDB_Recording_OldVals());
}

TEST_F(RecordsBuiltDocTest, InitialsGoIntoResourceField88) {
    const UInt r = NewRecord(kResourcesFile);
    PutText(kResourcesFile, 2, r, u"Ann Lee Smith");
    EXPECT_EQ(Text(kResourcesFile, 88, r), u"ALS");
    // The setter by name has to update the initials just as a plain write to field 2 does.
    EXPECT_EQ(mDoc->setResourceName(r, L"Bo"), 0);
    EXPECT_EQ(Text(kResourcesFile, 88, r), u"B");
}

TEST_F(RecordsBuiltDocTest, BarBitsAndCalendarsOfBars) {
    const UInt bar = NewRecord(kBarsFile);
    mDoc->VPlnDB_Set_BarBit(bar, kBarBit_Hidden, true);
    EXPECT_TRUE(mDoc->VPlnDB_Bar_Hidden(bar));
    mDoc->VPlnDB_Set_BarBit(bar, kBarBit_Hidden, false);
    // Clearing the last bit leaves the field empty instead of storing a zero.
    EXPECT_TRUE(mDoc->DB_Value_Empty(1, 1, 25, bar));

    WorkCalendarDB& cals = *mDoc->getWorkCalendarDB();
    mDoc->DB_Set_Long(kBarsFile, 59, bar, cals.getNightShiftCalendarId());
    // Bar id 0 falls back to the project calendar, while a bar with a calendar in field 59 uses
    // its own.
    EXPECT_EQ(mDoc->getWorkCalendarId(0), cals.getProjectCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendarId(bar), cals.getNightShiftCalendarId());

    // The successor table of the built schema holds the 16-byte successor lines.
    const UInt succ = NewRecord(kBarsFile);
    // A successor line starts with the 2-byte id of the successor and has a 4-byte code at offset
    // 8; the other bytes stay zero.
    char line[16] = {};
    const Long code = -1;
    std::memcpy(line, &succ, 2);
    std::memcpy(line + 8, &code, 4);
    ASSERT_EQ(mDoc->DB_Put_Value(kBarsFile, 58, bar, rValue(line, 0, 16)), 0);
    // From bar to succ the lag takes the night-shift calendar set on bar. The other way round
    // there is no stored line and succ has no calendar of its own, so the project calendar is
    // used.
    EXPECT_EQ(mDoc->getLagWorkCalendarId(bar, succ, -3), cals.getNightShiftCalendarId());
    EXPECT_EQ(mDoc->getLagWorkCalendarId(succ, bar, -3), cals.getProjectCalendarId());
}

}  // namespace

namespace {

TEST_F(RecordsBuiltDocTest, SummaryOptionsOfBarFields) {
    Long line = 0;
    // Bar field 21 holds text, 5 a duration; 99 does not exist.
    EXPECT_EQ(mDoc->VPlnDB_Get_SumOpt_From_FldID(21, line), 1);
    EXPECT_EQ(line, NilL);
    EXPECT_EQ(mDoc->VPlnDB_Get_SumOpt_From_FldID(5, line), 2);
    EXPECT_EQ(mDoc->VPlnDB_Get_SumOpt_From_FldID(99, line), 1);

    mDoc->VPlnDB_Add_SumBar_Fld(5, 4);
    EXPECT_EQ(mDoc->VPlnDB_Get_SumOpt_From_FldID(5, line), 4);
    EXPECT_EQ(line, 1);
    mDoc->VPlnDB_Add_SumBar_Fld(21, 3);
    mDoc->VPlnDB_Add_SumBar_Fld(5, 6);
    EXPECT_EQ(mDoc->VPlnDB_Get_SumOpt_From_FldID(5, line), 6);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(mDoc->getSumBarFldTbl()->mNumLines, 2);
    // The type's default removes the line.
    mDoc->VPlnDB_Add_SumBar_Fld(5, 2);
    EXPECT_EQ(mDoc->VPlnDB_Get_SumOpt_From_FldID(5, line), 2);
    EXPECT_EQ(line, NilL);
    EXPECT_EQ(mDoc->getSumBarFldTbl()->mNumLines, 1);
    // A field that does not exist adds no line.
    mDoc->VPlnDB_Add_SumBar_Fld(99, 5);
    EXPECT_EQ(mDoc->getSumBarFldTbl()->mNumLines, 1);
}

}  // namespace
