/*
 * Checks what a schedule document says about its fields: category, default name, type name,
 * tooltip text, and whether a cell may be edited. Each test gets a new document from the fixture,
 * makes records by file number, stores raw values by field number and then queries the document.
 * Answers about a cell also depend on the row, so those tests first link a bar to an activity as a
 * visible item. The date functions read a clock host that is shared by the whole process, which a
 * test replaces while its clock object lives.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/consolidation/ConsolidationManager.h"

namespace {

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The constructor installs the object as the clock host and the destructor sets the host to null
// rather than to the one before it. Two such clocks must therefore not overlap: the end of the
// inner one would leave the outer one uninstalled.
class FieldsFixedClock : public IClockHost {
public:
    explicit FieldsFixedClock(Long now) : mNow(now) { ClockHost_Set(this); }
    ~FieldsFixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }

private:
    Long mNow;
};

class FieldsTest : public testing::Test {
protected:
    void SetUp() override { mDoc = NewScheduleDocument(); }
    UInt NewRecord(UInt file) { return mDoc->DB_File(file)->File_New_RecID(); }
    void PutText(UInt file, UInt field, UInt record, const std::u16string& text) {
        // The size is in bytes, two for each UTF-16 unit and none for a terminator: the seven
        // units of {SUB-1} are stored as 14 bytes.
        mDoc->DB_Put_Value(file, field, record, rValue(text.data(), 0, Long(text.size() * 2)));
    }
    // An activity with one bar on its row.
    UInt ActivityWithBar(UInt& bar) {
        const UInt act = NewRecord(kActivitiesFile);
        bar = NewRecord(kBarsFile);
        // Modifiable is asked with an activity and a bar number, so the bar must be among the
        // row's items to be found as number 1.
        mDoc->VPlnDB_Add_Activity_VisItem(act, kBarsFile, bar, 0);
        return act;
    }

    ZOV::RetainPointer<cVPlnDB> mDoc;
};

TEST_F(FieldsTest, CategoriesByIdThenByType) {
    // A custom bar field in a range the table lists takes the range's category, whatever its type.
    mDoc->DB_Add_New_Fld(kBarsFile, 1612, new cTxtFld, nullptr, true, true);
    // Categories can differ for the same field number in different files: field 16 gives 2 for
    // bars and 5 for activities. A field that does not exist, such as 999, gives 0.
    struct Case {
        UInt file, field;
        Int category;
    } cases[] = {
        {kBarsFile, 1612, 6},     {kBarsFile, 16, 2},      {kBarsFile, 44, 12},     {kBarsFile, 22, 8},
        {kBarsFile, 47, 7},       {kBarsFile, 1, 4},       {kBarsFile, 2, 3},       {kBarsFile, 5, 8},
        {kResourcesFile, 2, 1},   {kResourcesFile, 7, 7},  {kResourcesFile, 12, 1}, {kResourcesFile, 9, 0},
        {kActivitiesFile, 16, 5}, {kActivitiesFile, 2, 1}, {kBarsFile, 999, 0},     {9, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.file) + "/" + std::to_string(c.field));
        EXPECT_EQ(mDoc->getFieldCategory(c.file, c.field), c.category);
    }
}

TEST_F(FieldsTest, DefaultNamesComeFromTheCollections) {
    // The default name is cleared first, so the name read below can only come from the
    // initialization.
    mDoc->DB_Fld(kBarsFile, 16)->Fld_Set_Default_Name(nullptr);
    mDoc->VPlnDB_Init_DefaultFieldNames();
    cStr name;
    mDoc->DB_Fld(kBarsFile, 16)->Fld_Cpy_Default_Name(&name);
    EXPECT_EQ(Utf8(name), "Percent Complete");
    mDoc->DB_Fld(kResourcesFile, 2)->Fld_Cpy_Default_Name(&name);
    EXPECT_EQ(Utf8(name), "Resource Name");
}

TEST_F(FieldsTest, DateFunctionsGiveTodayAndTheViewsMoment) {
    const rMoment when(16443, 9 * 60 + 30);
    // The moment goes in as seconds and must come back from the functions as the same day 16443
    // and minute 570.
    FieldsFixedClock clock(Long(cDateTime::DateTime_time_t_From_Moment(when)));
    char buffer[8] = {};
    rValue v;
    mDoc->VPlnDB_Get_Function_Val(1, buffer, 8, &v);
    // The size is asserted before the copy, because memcpy would otherwise read 4 bytes from a
    // value that may hold fewer.
    ASSERT_EQ(v.size, 4);
    Long day = 0;
    std::memcpy(&day, v.bytes(), 4);
    EXPECT_EQ(day, 16443);
    mDoc->VPlnDB_Get_Function_Val(2, buffer, 8, &v);
    // A minute takes 2 bytes where a day takes 4, so the target must be an Int here.
    ASSERT_EQ(v.size, 2);
    Int minute = 0;
    std::memcpy(&minute, v.bytes(), 2);
    EXPECT_EQ(minute, 9 * 60 + 30);
    // Without a schedule view there is no current moment: an empty value.
    mDoc->VPlnDB_Get_Function_Val(3, buffer, 8, &v);
    EXPECT_EQ(v.size, 0);
    mDoc->VPlnDB_Get_Function_Val(7, buffer, 8, &v);
    EXPECT_EQ(v.size, 0);
    EXPECT_EQ(cVPlnDB::VPlnDB_Function_DataType(1), DTyp_Date);
    EXPECT_EQ(cVPlnDB::VPlnDB_Function_DataType(4), DTyp_Time);
    EXPECT_EQ(cVPlnDB::VPlnDB_Function_DataType(5), DTyp_Text);
}

TEST_F(FieldsTest, WhyACellCannotBeEdited) {
    UInt bar = 0;
    const UInt act = ActivityWithBar(bar);
    EXPECT_TRUE(mDoc->VPlnDB_Fld_IsEditable(mDoc->DB_Fld(kBarsFile, 10), false));
    EXPECT_FALSE(mDoc->VPlnDB_Fld_IsEditable(mDoc->DB_Fld(kBarsFile, 29), false));
    EXPECT_FALSE(mDoc->VPlnDB_Fld_IsEditable(mDoc->DB_Fld(kActivitiesFile, 10), false));
    EXPECT_FALSE(mDoc->VPlnDB_Fld_IsEditable(nullptr, false));

    // The result is a code, not a flag: 0 allows the edit, 122 stands for a field that is never
    // editable, and -1 for a field that does not exist.
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 10, act, 1), 0);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 29, act, 1), 122);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 999, act, 1), -1);
    // No such bar on the row: nothing stops the edit.
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 10, act, 2), 0);

    // The summary bit blocks field 10, which was editable a moment ago on the same bar.
    mDoc->VPlnDB_Set_BarBit(bar, kBarBit_Summary, true);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 10, act, 1), 121);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 37, act, 1), 121);
    // A master summary bar takes its constraint.
    mDoc->VPlnDB_Set_BarBit(bar, kBarBit_MasterSummary, true);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 37, act, 1), 0);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 39, act, 1), 0);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 10, act, 1), 121);
}

TEST_F(FieldsTest, ASubProjectsSummaryActivityKeepsOnlyItsNameEditable) {
    UInt bar = 0;
    const UInt act = ActivityWithBar(bar);
    ConsolidationManager::FileInfo info;
    info.fileGUID = L"{SUB-1}";
    info.path = L"/tmp/sub.vrl";
    ASSERT_TRUE(mDoc->getConsolidationManager()->insertFile(L"{SUB-1}", info));
    // Field 13 must hold the same GUID the file was inserted under; this is what makes the
    // activity a sub-project's summary. After that even field 10 of its bar, otherwise free to
    // edit, gives 172.
    PutText(kActivitiesFile, 13, act, u"{SUB-1}");
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kActivitiesFile, 2, act, 1), 0);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kActivitiesFile, 9, act, 1), 172);
    EXPECT_EQ(mDoc->VPlnDB_Fld_Modifiable(kBarsFile, 10, act, 1), 172);
}

TEST_F(FieldsTest, TypeNamesAndDescriptions) {
    cStr s;
    mDoc->VPlnDB_Get_FieldTypeStr(kBarsFile, 1, &s);
    EXPECT_EQ(Utf8(s), "Date");
    mDoc->VPlnDB_Get_FieldTypeStr(kBarsFile, 16, &s);
    EXPECT_EQ(Utf8(s), "Number");
    // The string still holds "Number" from the call before, so the empty result also shows that
    // old text is replaced.
    mDoc->VPlnDB_Get_FieldTypeStr(kBarsFile, 27, &s);
    EXPECT_EQ(Utf8(s), "");

    mDoc->VPlnDB_Field_ToolTip_Str(kBarsFile, 29, &s);
    const std::string tip = Utf8(s);
    EXPECT_NE(tip.find("Kind: Date"), std::string::npos) << tip;
    EXPECT_NE(tip.find("Record file: Bars"), std::string::npos) << tip;
    EXPECT_NE(tip.find("cannot be edited"), std::string::npos) << tip;

    // A renamed field names its default name too.
    cStr renamed("Done %");
    mDoc->DB_Fld(kBarsFile, 16)->Fld_Set_Name(&renamed);
    mDoc->VPlnDB_Field_ToolTip_Str(kBarsFile, 16, &s);
    // rfind with position 0 can match only at the start of the text, so this tests a prefix and
    // lets more lines follow.
    EXPECT_EQ(Utf8(s).rfind("Done % (Percent Complete, Done %)", 0), 0u) << Utf8(s);
    EXPECT_EQ(Utf8(s).find("cannot be edited"), std::string::npos);
}

}  // namespace
