#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ConsolidationFixture.h"
#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationRun.h"
#include "consolidation/ConsolidationText.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "support/LogCapture.h"

using namespace consoltest;
using consolidation::StoredText;

namespace {

// A master of one own activity with sub-projects saved in a private folder, the master current.
class ConsolidationRunTest : public testing::Test {
protected:
    void SetUp() override {
        mMaster = MakeDoc({{"Own", 1, 1}});
        MakeCurrentMaster(mMaster, mDir / "Master.vrl");
        ConsolidationRun_Get()->setNotifier(&mNotifier);
    }
    void TearDown() override {
        ConsolidationRun_Get()->setNotifier(nullptr);
        wDBMgr->DBMgr_Close_DB(mMaster);
    }

    // Saves the document as a sub-project file; the document is released.
    std::string SaveSub(cVPlnDB* sub, const std::string& name) {
        const std::string path = mDir / name;
        EXPECT_EQ(Save(sub, path), 0);
        wDBMgr->DBMgr_Close_DB(sub);
        wDBMgr->DBMgr_Set_CurDB(mMaster);
        return path;
    }
    // A sub-project of three activities, the second one level down; bars linked A -> C and a
    // resource "Pat" on A's bar.
    std::string SaveABC(const std::string& name) {
        cVPlnDB* sub = MakeDoc({{"A", 1, 1}, {"B", 2, 1}, {"C", 1, 1}});
        const UInt a = BarsOf(sub, ActivityNamed(sub, u"A"))[0];
        const UInt c = BarsOf(sub, ActivityNamed(sub, u"C"))[0];
        LinkBars(sub, a, c);
        Assign(sub, AddResource(sub, u"Pat"), a);
        return SaveSub(sub, name);
    }
    ConsolidationManager& Table() { return *mMaster->getConsolidationManager(); }
    std::wstring AddFile(const std::string& path, const std::wstring& name) {
        const Long before = Table().getFileCount();
        cStr p;
        p.Str_Cpy(path);
        std::wstring wp;
        p.Str_Get(wp);
        Table().addFile(wp, name);
        if (Table().getFileCount() == before) return {};
        std::wstring guid;
        Table().getFileGUID(Table().getFileCount(), guid);
        return guid;
    }

    testsupport::TempDir mDir{"vantrel-consolidation"};
    ScriptedPrompts mPrompts;
    RecordingNotifier mNotifier;
    cVPlnDB* mMaster = nullptr;
};

std::u16string U16(const std::wstring& w) { return consolidation::U16(w); }

}  // namespace

// The first merge: a summary activity named after the file at the end of the master, level 1,
// with the file's GUID; every item carries the file GUID; activities in the sub-project's order
// under it, one level deeper; links and assignments between the master copies.
TEST_F(ConsolidationRunTest, FirstMergePlacesTheSubProjectUnderItsSummaryActivity) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    ASSERT_FALSE(guid.empty());
    EXPECT_EQ(Table().getFileInfo(guid).summaryActivityId, 0);
    Table().getUpdates();

    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Sub", u"A", u"B", u"C"}));
    const UInt summary = ActivityNamed(mMaster, u"Sub");
    ASSERT_NE(summary, 0);
    EXPECT_EQ(StoredText(mMaster, 4, 13, summary), U16(guid));
    EXPECT_EQ(StoredText(mMaster, 4, 12, summary), u"");
    EXPECT_EQ(Table().getFileInfo(guid).summaryActivityId, Long(summary));
    EXPECT_EQ(Level(mMaster, summary), 1);
    struct Case { const char16_t* name; Int level; } cases[] = {{u"A", 2}, {u"B", 3}, {u"C", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + 1));
        const UInt act = ActivityNamed(mMaster, c.name);
        ASSERT_NE(act, 0);
        EXPECT_EQ(Level(mMaster, act), c.level);
        EXPECT_EQ(StoredText(mMaster, 4, 12, act), U16(guid));
        ASSERT_EQ(BarsOf(mMaster, act).size(), 1u);
        EXPECT_EQ(StoredText(mMaster, 1, 52, BarsOf(mMaster, act)[0]), U16(guid));
    }
    const UInt a = BarsOf(mMaster, ActivityNamed(mMaster, u"A"))[0];
    const UInt c = BarsOf(mMaster, ActivityNamed(mMaster, u"C"))[0];
    EXPECT_EQ(Successors(mMaster, a), std::vector<UInt>{c});
    const UInt pat = ResourceNamed(mMaster, u"Pat");
    ASSERT_NE(pat, 0);
    EXPECT_EQ(StoredText(mMaster, 7, 13, pat), U16(guid));
    cAssignDB* assign = mMaster->getAssignDB();
    ASSERT_EQ(assign->countResourcesAssigned(a), 1);
    EXPECT_EQ(assign->getAssignmentByPosition(a, 1)->getResourceID(), pat);
    EXPECT_EQ(assign->countResourcesAssigned(c), 0);
    // The master's own items keep the empty source-file GUID.
    EXPECT_EQ(StoredText(mMaster, 4, 12, ActivityNamed(mMaster, u"Own")), u"");
}

// A second run over an unchanged file finds every item again: nothing is added or deleted.
TEST_F(ConsolidationRunTest, SecondMergeOfAnUnchangedFileChangesNothing) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    Table().getUpdates();
    const auto lines = LineNames(mMaster);
    const Long acts = RecordCount(mMaster, 4), bars = RecordCount(mMaster, 1), rsrcs = RecordCount(mMaster, 7);
    const Long summary = Table().getFileInfo(guid).summaryActivityId;
    Table().getUpdates();
    EXPECT_EQ(LineNames(mMaster), lines);
    EXPECT_EQ(RecordCount(mMaster, 4), acts);
    EXPECT_EQ(RecordCount(mMaster, 1), bars);
    EXPECT_EQ(RecordCount(mMaster, 7), rsrcs);
    EXPECT_EQ(Table().getFileInfo(guid).summaryActivityId, summary);
}
