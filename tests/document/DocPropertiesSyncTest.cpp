#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "DocTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/host/IFilePkg.h"
#include "document/IDocPropertiesHost.h"
#include "document/settings/cDocProperties.h"
#include "engine/assign/cAssignDB.h"

namespace {

// A file package that only answers whether the document has a password.
class PasswordPkg : public IFilePkg {
public:
    explicit PasswordPkg(bool password) : mPassword(password) {}
    Int FilePkg_Open(Int, bool) override { return 0; }
    Int FilePkg_Save(Int, cDB*, bool) override { return 0; }
    void FilePkg_Get_FileName(cStr* out) const override { out->Str_Cpy("Plan"); }
    void FilePkg_Set_FileName(const cStr*) override {}
    void FilePkg_Set_FileCodes(ULong, ULong) override {}
    bool FilePkg_Same_File(const cFileInfo*) const override { return false; }
    cFileInfo* FilePkg_FileInfo() const override { return nullptr; }
    bool FilePkg_HasPassword() const override { return mPassword; }

private:
    bool mPassword;
};

// The view layers' answers, fixed.
class FixedViewHost : public IDocPropertiesHost {
public:
    bool hasHeaderFooter(cVPlnDB&) override { return mHeaderFooter; }
    // Only kind 0 has dates and a duration. The empty moment and NilD given for the other kinds
    // show that a property without a value is left out.
    rMoment projectStartDate(cVPlnDB&, Int kind) override { return kind == 0 ? rMoment(1, 0) : rMoment(); }
    rMoment projectFinishDate(cVPlnDB&, Int kind) override { return kind == 0 ? rMoment(2, 0) : rMoment(); }
    Double projectDuration(cVPlnDB&, Int kind) override { return kind == 0 ? 1.5 : NilD; }
    bool maxActivityLevel(cVPlnDB&, Long& level) override {
        level = 4;
        return true;
    }
    // An empty layout name still counts as a value: Current Layout is listed with empty text,
    // where a missing date is not listed at all.
    void currentLayoutName(cVPlnDB&, cStr& out) override { out.Str_Cpy(""); }
    void lastFilterText(cVPlnDB&, cStr& out) override { out.Str_Cpy("Late"); }
    void lastSortText(cVPlnDB&, cStr& out) override { out.Str_Cpy("By Start"); }
    bool mHeaderFooter = true;
};

// The host is shared by the whole process, so the destructor clears it even when an assertion
// leaves the test early. Declare the host before the scope: locals are destroyed in reverse order,
// and the pointer is then cleared while the host still exists.
class HostScope {
public:
    explicit HostScope(IDocPropertiesHost* host) { DocPropertiesHost_Set(host); }
    ~HostScope() { DocPropertiesHost_Set(nullptr); }
};

constexpr UInt kBarFixedCost = 46;

class DocPropertiesSync : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        // The moments are a day number and a minute of the day, so the project runs from 8:00 on
        // day 16000 to 17:00 on day 16002.
        mDoc->setProjectStartMoment(kThisFileGUID, rMoment(16000, 480));
        mDoc->setProjectFinishMoment(kThisFileGUID, rMoment(16002, 1020));
    }
    UInt NewRecord(UInt file) { return mDoc->DB_File(file)->File_New_RecID(); }
    // One bar with a fixed cost, one resource assigned to it.
    void AddAssignedResource(const std::wstring& name) {
        const UInt bar = NewRecord(kBarsFile);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_EQ(mDoc->DB_Set_Dbl_As_Val(kBarsFile, kBarFixedCost, bar, 250.0), 0);
        const UInt resource = NewRecord(kResourcesFile);
        ASSERT_EQ(mDoc->setResourceName(resource, name), 0);
        ASSERT_NE(mDoc->getAssignDB()->addAssignment(resource, bar, 480.0, 1.0), nullptr);
    }
    cDocProperties& Props() { return *mDoc->getDocProperties(); }
    std::set<std::wstring> Keys() {
        std::set<std::wstring> keys;
        for (const auto& [key, tv] : Props().DocProperties_DataProperties()) keys.insert(key);
        return keys;
    }
    // A property is a pair of type name and text, and this returns the text. at() throws for a
    // missing key, so an absent property cannot pass for an empty one.
    std::wstring Value(const std::wstring& key) {
        return Props().DocProperties_DataProperties().at(key).second;
    }

    ZOV::RetainPointer<cVPlnDB> mDoc;
};

TEST_F(DocPropertiesSync, PrivacyLevelsLeaveOutMoreAndMore) {
    AddAssignedResource(L"Ann");
    // The sets grow from the stricter level to the more open one: level 1 adds four totals to
    // these three keys, and level 0 adds the resource list. Level 3 keeps the privacy level alone.
    const std::set<std::wstring> level2 = {L"Document Privacy Level", L"Project Duration",
                                           L"Number of Activities"};
    std::set<std::wstring> level1 = level2;
    level1.insert({L"Total Resource Cost", L"Total Fixed Cost", L"Total Cost", L"Total Resource Duration"});
    std::set<std::wstring> level0 = level1;
    level0.insert(L"Resources Assigned");
    struct Case {
        Long level;
        std::set<std::wstring> keys;
        const wchar_t* levelName;
    } cases[] = {{0, level0, L"Share Everything"},
                 {1, level1, L"Hide Assigned Resources"},
                 {2, level2, L"Hide Costs and Resources"},
                 {3, {L"Document Privacy Level"}, L"Hide Schedule Details"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The same document goes through the levels in rising order, so each sync also has to
        // remove keys that the one before it wrote.
        mDoc->setPrivacyLevel(c.level);
        mDoc->VPlnDB_SyncDocProperties();
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_EQ(Value(L"Document Privacy Level"), c.levelName);
        EXPECT_EQ(Props().DocProperties_TranslatedKeyFromKey(L"Document Privacy Level"),
                  L"Document Privacy Level");
    }
    // The loop ends at level 3, which leaves out the totals and the resource list, so level 0 must
    // be set and synced before they can be read.
    mDoc->setPrivacyLevel(0);
    mDoc->VPlnDB_SyncDocProperties();
    EXPECT_EQ(Value(L"Total Fixed Cost"), L"250.00");
    // Even a single name is closed with a semicolon.
    EXPECT_EQ(Value(L"Resources Assigned"), L"Ann;");
    // The helper adds a bar and a resource but no activity record, so the count is 0.
    EXPECT_EQ(Value(L"Number of Activities"), L"0");
    EXPECT_EQ(Props().DocProperties_DataProperties().at(L"Total Cost").first, L"cost");
    EXPECT_EQ(Props().DocProperties_TranslatedKeyFromKey(L"Resources Assigned"), L"Resources Assigned");
}

TEST_F(DocPropertiesSync, ProjectDatesAndWorkTime) {
    mDoc->VPlnDB_SyncDocProperties();
    EXPECT_EQ(Props().mProjectStart, cDateTime::DateTime_time_t_From_DayNum_MinNum(16000, 480));
    EXPECT_EQ(Props().mProjectFinish, cDateTime::DateTime_time_t_From_DayNum_MinNum(16002, 1020));
    // Zero would also pass the whole-minute check that follows, so the duration has to be positive
    // as well.
    EXPECT_GT(Props().mProjectDuration, 0.0);
    // Whole minutes times 60.
    EXPECT_EQ(std::fmod(Props().mProjectDuration, 60.0), 0.0);
    EXPECT_FALSE(Value(L"Project Duration").empty());
}

TEST_F(DocPropertiesSync, WithoutBarsTheTotalsAreZeroAndNoResourcesAreListed) {
    mDoc->VPlnDB_SyncDocProperties();
    for (const wchar_t* key :
         {L"Total Resource Cost", L"Total Fixed Cost", L"Total Cost", L"Total Resource Duration"})
        EXPECT_EQ(Value(key), L"0.00") << testing::PrintToString(std::wstring(key));
    // The totals stay listed as 0.00, but a resource list with no names is left out.
    EXPECT_EQ(Keys().count(L"Resources Assigned"), 0u);
}

// A password guards the document, so what is written outside it tells only the privacy level.
TEST_F(DocPropertiesSync, APasswordLeavesOnlyThePrivacyLevel) {
    AddAssignedResource(L"Ann");
    // Level 0 shares everything, so whatever is missing after the sync is missing because of the
    // password.
    mDoc->setPrivacyLevel(0);
    mDoc->DB_Set_FilePkg(new PasswordPkg(true));
    mDoc->VPlnDB_SyncDocProperties();
    EXPECT_EQ(Keys(), std::set<std::wstring>{L"Document Privacy Level"});
    // The start and finish set by the fixture are still in the document; only the published copies
    // are zero.
    EXPECT_EQ(Props().mProjectStart, 0);
    EXPECT_EQ(Props().mProjectFinish, 0);
    EXPECT_EQ(Props().mProjectDuration, 0.0);

    // With a package that has no password, the next sync brings the properties back.
    mDoc->DB_Set_FilePkg(new PasswordPkg(false));
    mDoc->VPlnDB_SyncDocProperties();
    EXPECT_EQ(Keys().count(L"Resources Assigned"), 1u);
}

TEST_F(DocPropertiesSync, ASemicolonInAResourceNameAddsNoListItems) {
    AddAssignedResource(L"Smith; Ann");
    mDoc->VPlnDB_SyncDocProperties();
    // The semicolon inside the name becomes the full-width U+FF1B, so the only plain semicolon is
    // the one that ends the item and the list still reads as one resource.
    EXPECT_EQ(Value(L"Resources Assigned"), L"Smith\uFF1B Ann;");
}

TEST_F(DocPropertiesSync, PersonalNamesAreEmptiedUnlessKept) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        mDoc->setFillDescriptiveProperties(keep);
        // The texts are typed again in each round, so one found empty was emptied by that round's
        // sync.
        for (Int t : {cDocProperties::kTitle, cDocProperties::kAuthor, cDocProperties::kManager,
                      cDocProperties::kCompany})
            Props().DocProperties_Set_Text(t, L"typed");
        mDoc->VPlnDB_SyncDocProperties();
        // The title is not a personal name and is kept in both rounds.
        EXPECT_EQ(Props().DocProperties_Text(cDocProperties::kTitle), L"typed");
        for (Int t : {cDocProperties::kAuthor, cDocProperties::kManager, cDocProperties::kCompany})
            EXPECT_EQ(Props().DocProperties_Text(t), keep ? L"typed" : L"") << t;
    }
}

TEST_F(DocPropertiesSync, PropertiesByNumberComeFromTheViewLayers) {
    FixedViewHost host;
    HostScope scope(&host);
    mDoc->VPlnDB_SyncDocProperties();
    // A date is published as the decimal digits of its time_t, and a duration with two decimals,
    // so 1.5 becomes 1.50.
    EXPECT_EQ(Value(L"Project Planned Start Date"),
              std::to_wstring(cDateTime::DateTime_time_t_From_DayNum_MinNum(1, 0)));
    EXPECT_EQ(Value(L"Project Planned Duration"), L"1.50");
    EXPECT_EQ(Value(L"Number Outline Levels"), L"4");
    EXPECT_EQ(Value(L"Current View"), L"Schedule View");
    EXPECT_EQ(Value(L"Current Layout"), L"");
    EXPECT_EQ(Value(L"Last Sort Applied"), L"By Start");
    EXPECT_EQ(Props().DocProperties_TranslatedKeyFromKey(L"Project Planned Start Date"),
              L"Project Planned Start Date");
    const std::set<std::wstring> keys = Keys();
    for (const wchar_t* absent :
         {L"Project Revised Start Date", L"Project Actual Duration", L"Dateline Time"})
        EXPECT_EQ(keys.count(absent), 0u) << testing::PrintToString(std::wstring(absent));

    // A false answer can still fill in the key: number 17 is known but has no revised start date,
    // while 5 and 29 leave the key empty.
    struct Case {
        Long number;
        bool given;
        const char* key;
    } cases[] = {{9, true, "Current View"},
                 {13, true, "Current Layout"},
                 {18, true, "Project Planned Start Date"},
                 {17, false, "Project Revised Start Date"},
                 {23, true, "Number Outline Levels"},
                 {5, false, ""},
                 {29, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        cStr key, value, label;
        EXPECT_EQ(mDoc->VPlnDB_GetDocPropertyNameAndValue(c.number, key, value, label), c.given);
        EXPECT_EQ(key.Str_Cmp(c.key), 0);
    }
    // Asking by number reads the document at once, without a new sync. View type 4 changes the
    // value, while the label stays Current View.
    mDoc->setViewType(4);
    cStr key, value, label;
    ASSERT_TRUE(mDoc->VPlnDB_GetDocPropertyNameAndValue(9, key, value, label));
    EXPECT_EQ(value.Str_Cmp("Resource View"), 0);
    EXPECT_EQ(label.Str_Cmp("Current View"), 0);

    // Number 9 answered just before; without a header or footer it gives false.
    host.mHeaderFooter = false;
    EXPECT_FALSE(mDoc->VPlnDB_GetDocPropertyNameAndValue(9, key, value, label));
}

}  // namespace
