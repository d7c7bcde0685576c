// The custom-column adapters on a new document: values out and in, names, choice lists,
// summaries and the move between bars and activities.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/field/cFlagFld.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/projectxml/CustomColumn.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace PU = ProjectXML::Utils;

namespace {

const Long kCustomColumnJune1st2009 = cDateTime::DateTime_DayNum_From_Date(6, 1, 2009);

// A new document with the two tables, one activity and one bar record.
class CustomColumnTest : public testing::Test {
protected:
    // A fatal failure here skips the test body but still runs TearDown, so the document is checked
    // before the field tables are made. The activity and the bar are bare records that this
    // fixture does not tie to each other. GetValue takes both ids, and a column reads the record
    // of its own file: Flag1 uses mActivity, Number1 uses mBar.
    void SetUp() override {
        ASSERT_NE(mDoc.doc(), nullptr);
        ASSERT_NE(mDoc.schedule(), nullptr);
        PU::CreateFieldTables(mTask, mResource);
        mActivity = mDoc.doc()->DB_File(kActivitiesFile)->File_New_RecID();
        mBar = mDoc.doc()->DB_File(kBarsFile)->File_New_RecID();
        ASSERT_NE(mActivity, 0);
        ASSERT_NE(mBar, 0);
    }
    // mDoc is a member, so it is destroyed after TearDown; the columns are therefore disposed
    // while their document still exists.
    void TearDown() override { PU::DisposeFieldTables(mTask, mResource); }

    cVPlnDB* doc() const { return mDoc.doc(); }
    cSchedSRpt* vm() const { return mDoc.schedule(); }
    PU::ICustomColumn* task(const char* name) { return mTask.at(name); }

    std::string ValueOf(const char* name) {
        // The text starts filled, so an expected "" proves that GetValue cleared it instead of
        // leaving it alone, as it does for a field the document lacks.
        std::string text = "junk";
        task(name)->GetValue(vm(), mActivity, mBar, text);
        return text;
    }

    // The column of the view model showing the field, made when there is none.
    UInt ColumnFor(UInt file, UInt field) {
        UInt id = 0;
        // An existing column is reused; otherwise one is added behind the last, at position count
        // + 1. Tests that need a column's id call this before the change under test.
        if (vm()->SRpt_FileID_FldID_ColID(file, field, &id)) return id;
        return vm()->SRpt_Add_Dflt_Col(file, field, vm()->SRpt_NumRptColumns() + 1);
    }

    std::string FieldName(UInt file, UInt field) {
        std::string out;
        doc()->DB_Fld(file, field)->Fld_Name().Str_Get_UTF8string(out);
        return out;
    }

    exchangetest::NewDocument mDoc;
    PU::FieldTable mTask, mResource;
    UInt mActivity = 0, mBar = 0;
};

// An extended-attribute element of the file with its Value child.
std::unique_ptr<XML::CXMLObject> Attribute(const char* value) {
    auto element = std::make_unique<XML::CXMLGenericObject>("ExtendedAttribute");
    // A null value gives an element with no Value child, which differs from an empty Value.
    if (value) {
        auto* child = new XML::CXMLGenericObject("Value");
        child->SetText(value);
        element->AddEmbeddedChild(child);
    }
    return element;
}

Long SumOptionOf(cVPlnDB* doc, UInt field) {
    // The call also reports a line, which these tests drop.
    Long line = 0;
    return doc->VPlnDB_Get_SumOpt_From_FldID(field, line);
}

}  // namespace

TEST_F(CustomColumnTest, EmptyColumns) {
    EXPECT_TRUE(task("Number1")->IsColumnEmpty(vm()));
    EXPECT_TRUE(task("Start3")->IsColumnEmpty(vm()));
    // Number1 is held in field 250 of the bars, and a single record with a value is enough to make
    // the column non-empty.
    doc()->DB_Set_Dbl_As_Val(kBarsFile, 250, mBar, 3.0);
    EXPECT_FALSE(task("Number1")->IsColumnEmpty(vm()));
    // Start3 spans two fields, a date in 1192 and a time in 1252. The time alone, with no date,
    // already counts as content, and the neighbouring Start4 is unaffected.
    doc()->DB_Set_Int(kBarsFile, 1252, mBar, 480);
    EXPECT_FALSE(task("Start3")->IsColumnEmpty(vm()));
    EXPECT_TRUE(task("Start4")->IsColumnEmpty(vm()));
    // A column whose field the document does not have is empty and does nothing.
    PU::StandardCustomColumn missing(kBarsFile, 4999, PU::kNumberColumn, 1, "Number99");
    EXPECT_TRUE(missing.IsColumnEmpty(vm()));
    std::string text = "kept";
    missing.GetValue(vm(), mActivity, mBar, text);
    EXPECT_EQ(text, "kept");
}

// A flag column holds something only where a record is Yes; No, what a task without the
// attribute reads as, is left out of the file.
TEST_F(CustomColumnTest, FlagsHoldSomethingOnlyWhereTheyAreYes) {
    // Two activities show that the check covers the records together: with both at No the column
    // is empty, and one Yes, on the record other than mActivity, ends that.
    const UInt other = doc()->DB_File(kActivitiesFile)->File_New_RecID();
    ASSERT_NE(other, 0);
    doc()->DB_Set_Int(kActivitiesFile, 760, mActivity, cFlagFld::kNo);
    doc()->DB_Set_Int(kActivitiesFile, 760, other, cFlagFld::kNo);
    EXPECT_TRUE(task("Flag1")->IsColumnEmpty(vm()));
    doc()->DB_Set_Int(kActivitiesFile, 760, other, cFlagFld::kYes);
    EXPECT_FALSE(task("Flag1")->IsColumnEmpty(vm()));
    EXPECT_TRUE(task("Flag1")->IsValueLeftOut("No"));
    EXPECT_FALSE(task("Flag1")->IsValueLeftOut("Yes"));
    // Other kinds write every value.
    EXPECT_FALSE(task("Number1")->IsValueLeftOut("0.00"));
    EXPECT_FALSE(task("Text1")->IsValueLeftOut(""));
}

TEST_F(CustomColumnTest, ValuesAsTheFileWritesThem) {
    // These are the texts of untouched fields. Numbers, costs, flags and durations have a written
    // zero form, while text and dates give an empty string.
    EXPECT_EQ(ValueOf("Number1"), "0.00");
    EXPECT_EQ(ValueOf("Flag1"), "No");
    EXPECT_EQ(ValueOf("Cost1"), "0");
    EXPECT_EQ(ValueOf("Duration1"), "PT0H0M0S");
    EXPECT_EQ(ValueOf("Text1"), "");
    EXPECT_EQ(ValueOf("Start3"), "");

    doc()->DB_Set_Dbl_As_Val(kBarsFile, 250, mBar, 12.5);
    doc()->DB_Set_Int(kActivitiesFile, 760, mActivity, cFlagFld::kYes);
    doc()->DB_Set_Int(kActivitiesFile, 761, mActivity, cFlagFld::kNo);
    // Costs are written in hundredths without a decimal point, so 12.34 becomes 1234.
    doc()->DB_Set_Dbl_As_Val(kBarsFile, 830, mBar, 12.34);
    doc()->DB_Set_Dbl_As_Val(kBarsFile, 890, mBar, 1.5);
    cStr text;
    text.Str_Cpy(std::string("Caf\xC3\xA9 \xF0\x9F\x98\x80"));
    doc()->DB_Put_ValueStr(kActivitiesFile, 450, mActivity, nullptr, &text);
    // Date and time are stored apart and joined on output: minute 480 is 8 × 60, hence T08:00:00.
    doc()->DB_Set_Long(kBarsFile, 1192, mBar, kCustomColumnJune1st2009);
    doc()->DB_Set_Int(kBarsFile, 1252, mBar, 480);

    EXPECT_EQ(ValueOf("Number1"), "12.50");
    EXPECT_EQ(ValueOf("Flag1"), "Yes");
    EXPECT_EQ(ValueOf("Flag2"), "No");
    EXPECT_EQ(ValueOf("Cost1"), "1234");
    // 1.5 work days of 8 hours.
    EXPECT_EQ(ValueOf("Duration1"), "PT12H0M0S");
    EXPECT_EQ(ValueOf("Text1"), "Caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(ValueOf("Start3"), "2009-06-01T08:00:00");

    // Resource columns read the resource given as the activity.
    const UInt resource = doc()->DB_File(kResourcesFile)->File_New_RecID();
    doc()->DB_Set_Int(kResourcesFile, 719, resource, cFlagFld::kYes);
    std::string flag;
    mResource.at("Flag10")->GetValue(vm(), resource, 0, flag);
    EXPECT_EQ(flag, "Yes");
}

TEST_F(CustomColumnTest, ValuesEnteredFromTheFile) {
    // Of the flag texts tried here just "1" turns the flag on; "true" and "Yes" are stored as No,
    // although Yes is the word GetValue writes. The number member holds the flag code or the
    // double, depending on the field.
    struct Case {
        const char* column;
        const char* value;
        UInt file, field;
        Double number;
    } cases[] = {
        {"Flag1", "1", kActivitiesFile, 760, cFlagFld::kYes},
        {"Flag2", "0", kActivitiesFile, 761, cFlagFld::kNo},
        {"Flag3", "true", kActivitiesFile, 762, cFlagFld::kNo},
        {"Flag4", "Yes", kActivitiesFile, 763, cFlagFld::kNo},
        {"Cost1", "1234", kBarsFile, 830, 12.34},
        {"Duration1", "PT8H0M0S", kBarsFile, 890, 8.0},
        {"Number1", "2.75", kBarsFile, 250, 2.75},
    };
    LRBfWrapper buffers(vm(), kActivitiesFile, kBarsFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // The temporary element lives until the end of this full expression, which covers the
        // whole SetValue call.
        task(c.column)->SetValue(Attribute(c.value).get(), buffers);
        cVPlnLRBf* row = buffers.GetLRBf(c.file);
        ASSERT_NE(row, nullptr);
        // Fields 760 to 779 are read as integers here; the other cases hold doubles, so the row is
        // asked through a different getter.
        if (c.field >= 760 && c.field < 780)
            EXPECT_EQ(row->getInt(c.file, c.field), Int(c.number));
        else
            EXPECT_DOUBLE_EQ(row->getDouble(c.file, c.field), c.number);
    }
    task("Text2")->SetValue(Attribute("Caf\xC3\xA9 \xF0\x9F\x98\x80").get(), buffers);
    std::wstring text;
    buffers.GetLRBf(kActivitiesFile)->getString(kActivitiesFile, 451, text);
    EXPECT_EQ(text, L"Caf\u00E9 \U0001F600");

    // 08:30 is 8 × 60 + 30 = 510 minutes, stored in 1131 beside the day number in 1071.
    task("Finish2")->SetValue(Attribute("2009-06-01T08:30:00").get(), buffers);
    rMoment m;
    buffers.GetLRBf(kBarsFile)->getMoment(kBarsFile, 1071, 1131, m);
    EXPECT_EQ(m, rMoment(kCustomColumnJune1st2009, 510));
    // A text that is no date leaves the field empty.
    task("Finish3")->SetValue(Attribute("sometime").get(), buffers);
    buffers.GetLRBf(kBarsFile)->getMoment(kBarsFile, 1072, 1132, m);
    EXPECT_TRUE(m.isEmpty());
    // Without a Value child nothing is set.
    task("Number2")->SetValue(Attribute(nullptr).get(), buffers);
    EXPECT_FALSE(buffers.GetLRBf(kBarsFile)->isValueModified(kBarsFile, 251));
    // The checks above read the row buffers; the commit comes last and must accept what was
    // entered.
    EXPECT_TRUE(buffers.Commit());
}

TEST_F(CustomColumnTest, NamesFollowTheFile) {
    // Both columns must exist before SetName, because a field without a column keeps its old name,
    // as the end of this test shows.
    const UInt dateColumn = ColumnFor(kBarsFile, 1071);
    const UInt timeColumn = ColumnFor(kBarsFile, 1131);
    ASSERT_NE(dateColumn, 0);
    ASSERT_NE(timeColumn, 0);
    // One name from the file is spread over two fields, with a suffix taken from the string
    // resources for the date part and the time part.
    task("Finish2")->SetName(vm(), "Review");
    std::string dateSuffix, timeSuffix;
    cStr(816, 1, cStr::kXMLStrings).Str_Get_UTF8string(dateSuffix);
    cStr(816, 2, cStr::kXMLStrings).Str_Get_UTF8string(timeSuffix);
    EXPECT_EQ(dateSuffix, "Date");
    EXPECT_EQ(timeSuffix, "Time");
    EXPECT_EQ(FieldName(kBarsFile, 1071), "Review " + dateSuffix);
    EXPECT_EQ(FieldName(kBarsFile, 1131), "Review " + timeSuffix);
    std::string name;
    // Reading the name back gives that of the date field, suffix included, so it is not the plain
    // "Review" that was set.
    task("Finish2")->GetName(vm(), name);
    EXPECT_EQ(name, "Review Date");
    cStr heading;
    vm()->SRpt_ColID_Col_Name(dateColumn, &heading);
    std::string shown;
    heading.Str_Get_UTF8string(shown);
    EXPECT_EQ(shown, "Review Date");

    // A name from the file beyond 16 bits keeps its one character.
    ASSERT_NE(ColumnFor(kBarsFile, 250), 0);
    task("Number1")->SetName(vm(), "Score \xF0\x9F\x98\x80");
    task("Number1")->GetName(vm(), name);
    EXPECT_EQ(name, "Score \xF0\x9F\x98\x80");
    // Without a column the field keeps its name.
    UInt gone = 0;
    // The column is deleted if the document has one, so the case without a column is tested
    // whatever the default layout holds.
    if (vm()->SRpt_FileID_FldID_ColID(kBarsFile, 269, &gone)) vm()->SRpt_Delete_Rpt_ColID(gone, false);
    ASSERT_FALSE(vm()->SRpt_FileID_FldID_ColID(kBarsFile, 269, &gone));
    const std::string before = FieldName(kBarsFile, 269);
    task("Number20")->SetName(vm(), "Never");
    EXPECT_EQ(FieldName(kBarsFile, 269), before);
}

TEST_F(CustomColumnTest, ChoiceLists) {
    task("Text1")->SetValueList(doc(), {"Low", "High \xF0\x9F\x98\x80"}, true);
    cFldChoicLMgr* list = doc()->DB_Fld(kActivitiesFile, 450)->Fld_ChoicLMgr();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->FldChoicLMgr_Kind(), 3);
    EXPECT_TRUE(list->FldChoicLMgr_Restrict());
    ASSERT_EQ(list->FldChoicLMgr_NumChoices(false), 2);
    cStr second;
    // Choices are numbered from 1, so 2 is the last of the two entries.
    list->FldChoicLMgr_Get_Str(&second, 2);
    std::string text;
    second.Str_Get_UTF8string(text);
    EXPECT_EQ(text, "High \xF0\x9F\x98\x80");
    // Durations take no list; an empty list replaces the field's.
    task("Duration1")->SetValueList(doc(), {"1"}, false);
    EXPECT_EQ(doc()->DB_Fld(kBarsFile, 890)->Fld_ChoicLMgr(), nullptr);
    task("Text1")->SetValueList(doc(), {}, false);
    EXPECT_EQ(doc()->DB_Fld(kActivitiesFile, 450)->Fld_ChoicLMgr()->FldChoicLMgr_NumChoices(false), 0);
}

TEST_F(CustomColumnTest, SummaryOptions) {
    cColumnSummary* sums = vm()->SRpt_ColSum();
    ASSERT_NE(sums, nullptr);
    const UInt number = ColumnFor(kBarsFile, 250), duration = ColumnFor(kBarsFile, 890),
               other = ColumnFor(kBarsFile, 251);
    // Code 3 from the file becomes option 2, both on the column and as the bar option of the
    // field.
    task("Number1")->SetSummaryOptions(vm(), 3);
    EXPECT_TRUE(sums->ColSum_Has_Val_Opt(number, 2));
    EXPECT_EQ(SumOptionOf(doc(), 250), 2);
    EXPECT_TRUE(task("Number1")->HasBarSummaryOptions(doc()));
    // A duration field is no double field: no column option, bar option 1.
    task("Duration1")->SetSummaryOptions(vm(), 3);
    // Every option from 1 to 6 is tried, so an option set by mistake under another number is
    // caught too.
    for (Int option = 1; option <= 6; ++option)
        EXPECT_FALSE(sums->ColSum_Has_Val_Opt(duration, option)) << option;
    EXPECT_EQ(SumOptionOf(doc(), 890), 1);
    EXPECT_FALSE(task("Duration1")->HasBarSummaryOptions(doc()));
    // A code beyond 7 turns on nothing and sets bar option 1.
    task("Number2")->SetSummaryOptions(vm(), 9);
    for (Int option = 1; option <= 6; ++option)
        EXPECT_FALSE(sums->ColSum_Has_Val_Opt(other, option)) << option;
    EXPECT_EQ(SumOptionOf(doc(), 251), 1);
    EXPECT_FALSE(task("Number2")->HasBarSummaryOptions(doc()));
}

TEST_F(CustomColumnTest, MovedToTheActivities) {
    const UInt column = ColumnFor(kBarsFile, 252);
    PU::ICustomColumn* number3 = task("Number3");
    // The field keeps its number 252 but changes file: it disappears from the bars and appears in
    // the activities.
    number3->SetFileID(doc(), kActivitiesFile);
    EXPECT_EQ(dynamic_cast<PU::StandardCustomColumn*>(number3)->GetFileID(), kActivitiesFile);
    EXPECT_NE(doc()->DB_Fld(kActivitiesFile, 252), nullptr);
    EXPECT_EQ(doc()->DB_Fld(kBarsFile, 252), nullptr);
    UInt file = 0, field = 0;
    // The column made before the move keeps its id and now points at the new file, so the view
    // does not lose it.
    vm()->SRpt_ColID_FileID_FldID(column, &file, &field);
    EXPECT_EQ(file, kActivitiesFile);
    EXPECT_EQ(field, 252);
}
