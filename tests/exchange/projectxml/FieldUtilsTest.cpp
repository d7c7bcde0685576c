// The shared field changes on a new document: moving fields between bars and activities,
// names and values from UTF-8, and the outline test of the writer.
#include "exchange/projectxml/FieldUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/LRBfWrapper.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace PU = ProjectXML::Utils;

namespace {

class FieldUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(mDoc.doc(), nullptr);
        ASSERT_NE(mDoc.schedule(), nullptr);
    }

    cVPlnDB* doc() const { return mDoc.doc(); }
    cSchedSRpt* vm() const { return mDoc.schedule(); }

    // A custom number field of the bars with a column of the view model, shown or not (a new
    // document shows none of them: the shown one is made so).
    UInt BarNumberField(bool shown) {
        for (UInt field = 250; field <= 299; ++field) {
            UInt id = 0;
            if (!vm()->SRpt_FileID_FldID_ColID(kBarsFile, field, &id)) continue;
            if (vm()->SRpt_DisColNum_From_ColID(id) > 0) {
                if (shown) return field;
                continue;
            }
            if (!shown) return field;
            vm()->SRpt_Delete_Rpt_ColID(id, false);
            return vm()->SRpt_Add_Dflt_Col(kBarsFile, field, vm()->SRpt_NumRptColumns() + 1) ? field : 0;
        }
        return 0;
    }

    // New activities, entered one by one; their record ids.
    std::vector<UInt> NewActivities(int count) {
        std::vector<UInt> ids;
        for (int i = 0; i < count; ++i) {
            std::vector<char> before(size_t(MaxUI) + 1, 0);
            for (UInt r = 1; r < 2000; ++r)
                before[r] = !doc()->DB_File_Record_Free(kActivitiesFile, r, nullptr);
            {
                LRBfWrapper row(vm(), kActivitiesFile);
                PU::FieldUtils::SetVRLFieldValue(kActivitiesFile, 2, row, "Task " + std::to_string(i),
                                                 nullptr);
            }
            for (UInt r = 1; r < 2000; ++r)
                if (!before[r] && !doc()->DB_File_Record_Free(kActivitiesFile, r, nullptr)) ids.push_back(r);
        }
        return ids;
    }

    exchangetest::NewDocument mDoc;
};

std::u16string UnitsOf(const cStr& s) {
    std::u16string out;
    for (Long i = 0; i < s.Str_Length(); ++i) out.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return out;
}

}  // namespace

TEST_F(FieldUtilsTest, MovesOnlyBetweenBarsAndActivities) {
    const UInt field = BarNumberField(false);
    ASSERT_NE(field, 0);
    // Resources to bars, bars to bars, and a field no column shows change nothing.
    PU::FieldUtils::ChangeVRLFieldFileID(vm(), kResourcesFile, kBarsFile, field);
    PU::FieldUtils::ChangeVRLFieldFileID(vm(), kBarsFile, kBarsFile, field);
    PU::FieldUtils::ChangeVRLFieldFileID(vm(), kBarsFile, kResourcesFile, field);
    EXPECT_NE(doc()->DB_Fld(kBarsFile, field), nullptr);
    EXPECT_EQ(doc()->DB_Fld(kActivitiesFile, field), nullptr);
    UInt id = 0;
    ASSERT_TRUE(vm()->SRpt_FileID_FldID_ColID(kBarsFile, field, &id));
    vm()->SRpt_Delete_Rpt_ColID(id, false);
    PU::FieldUtils::ChangeVRLFieldFileID(vm(), kBarsFile, kActivitiesFile, field);
    EXPECT_NE(doc()->DB_Fld(kBarsFile, field), nullptr);
    EXPECT_EQ(doc()->DB_Fld(kActivitiesFile, field), nullptr);
}

TEST_F(FieldUtilsTest, TheColumnFollowsTheField) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown column" : "column not shown");
        const UInt field = BarNumberField(shown);
        ASSERT_NE(field, 0);
        UInt id = 0;
        ASSERT_TRUE(vm()->SRpt_FileID_FldID_ColID(kBarsFile, field, &id));
        EXPECT_EQ(vm()->SRpt_DisColNum_From_ColID(id) > 0, shown);
        PU::FieldUtils::ChangeVRLFieldFileID(vm(), kBarsFile, kActivitiesFile, field);
        EXPECT_EQ(doc()->DB_Fld(kBarsFile, field), nullptr);
        ASSERT_NE(doc()->DB_Fld(kActivitiesFile, field), nullptr);
        UInt file = 0, bound = 0;
        vm()->SRpt_ColID_FileID_FldID(id, &file, &bound);
        EXPECT_EQ(file, kActivitiesFile);
        EXPECT_EQ(bound, field);
        // And back.
        PU::FieldUtils::ChangeVRLFieldFileID(vm(), kActivitiesFile, kBarsFile, field);
        EXPECT_NE(doc()->DB_Fld(kBarsFile, field), nullptr);
        vm()->SRpt_ColID_FileID_FldID(id, &file, &bound);
        EXPECT_EQ(file, kBarsFile);
    }
}

TEST_F(FieldUtilsTest, NamesFromUTF8) {
    cFld* field = doc()->DB_Fld(kActivitiesFile, 450);
    ASSERT_NE(field, nullptr);
    struct Case {
        const char* utf8;
        std::u16string units;
    } cases[] = {
        {"Plain", u"Plain"},
        {"Caf\xC3\xA9", u"Caf\u00E9"},
        // Beyond 16 bits: one character as a surrogate pair, not a different character.
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
        // Malformed bytes become U+FFFD, and the text goes on.
        {"a\xFFz", u"a\uFFFDz"},
        {"a\xC3", u"a\uFFFD"},
        {"a\xED\xA0\x80z", u"a\uFFFD\uFFFD\uFFFDz"},
        {"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        PU::FieldUtils::SetVRLFieldName(field, c.utf8);
        EXPECT_EQ(UnitsOf(field->Fld_Name()), c.units);
    }
    // A name holding U+1F600 reads back as that one character.
    PU::FieldUtils::SetVRLFieldName(field, "\xF0\x9F\x98\x80");
    std::wstring wide;
    field->Fld_Name().Str_Get(wide);
    EXPECT_EQ(wide, L"\U0001F600");
    std::string utf8;
    field->Fld_Name().Str_Get_UTF8string(utf8);
    EXPECT_EQ(utf8, "\xF0\x9F\x98\x80");
}

TEST_F(FieldUtilsTest, ValuesGoIntoTheWrappersBuffer) {
    LRBfWrapper row(vm(), kActivitiesFile, kBarsFile);
    PU::FieldUtils::SetVRLFieldValue(kActivitiesFile, 2, row, "Design \xF0\x9F\x98\x80", nullptr);
    PU::FieldUtils::SetVRLFieldValue(kBarsFile, 250, row, "12.5", nullptr);
    // A file the wrapper has no buffer for is left alone.
    PU::FieldUtils::SetVRLFieldValue(kResourcesFile, 2, row, "Nobody", nullptr);
    std::wstring name;
    row.GetLRBf(kActivitiesFile)->getString(kActivitiesFile, 2, name);
    EXPECT_EQ(name, L"Design \U0001F600");
    EXPECT_DOUBLE_EQ(row.GetLRBf(kBarsFile)->getDouble(kBarsFile, 250), 12.5);
}

TEST_F(FieldUtilsTest, TaskHasChildLooksAtTheOutline) {
    const std::vector<UInt> ids = NewActivities(3);
    ASSERT_EQ(ids.size(), 3u);
    const UInt a = ids[0], b = ids[1], c = ids[2];
    doc()->VPlnDB_Shift_Activity_Level(b, 1);
    struct Case {
        Long first, next;
        bool child;
    } cases[] = {
        {a, b, true},
        {b, c, false},
        {a, c, false},
        {b, a, false},
        // A record that is no activity.
        {a, 4000, false},
        {0, b, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << " then " << k.next);
        EXPECT_EQ(PU::TaskHasChild(doc(), k.first, k.next), k.child);
    }
    EXPECT_FALSE(PU::TaskHasChild(nullptr, a, b));
}
