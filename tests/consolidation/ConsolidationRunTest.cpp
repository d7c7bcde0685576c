#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ConsolidationFixture.h"
#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationRun.h"
#include "consolidation/ConsolidationText.h"
#include "core/mem/cHdl.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "support/LogCapture.h"
#include "viewmodel/legend/cLegend.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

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
    EXPECT_TRUE(mPrompts.shown.empty()) << "sub-projects open quietly";

    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Sub", u"A", u"B", u"C"}));
    const UInt summary = ActivityNamed(mMaster, u"Sub");
    ASSERT_NE(summary, 0);
    EXPECT_EQ(StoredText(mMaster, 4, 13, summary), U16(guid));
    EXPECT_EQ(StoredText(mMaster, 4, 12, summary), u"");
    EXPECT_EQ(Table().getFileInfo(guid).summaryActivityId, Long(summary));
    EXPECT_EQ(Level(mMaster, summary), 1);
    struct Case {
        const char16_t* name;
        Int level;
    } cases[] = {{u"A", 2}, {u"B", 3}, {u"C", 2}};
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

// A file whose name is not ASCII is found, added and merged like any other.
TEST_F(ConsolidationRunTest, AFileNamedOutsideASCIIIsAddedAndMerged) {
    const std::wstring guid = AddFile(SaveABC("B\u00e9 \u2713 plan.vrl"), L"Plan");
    ASSERT_FALSE(guid.empty());
    Table().getUpdates();
    EXPECT_TRUE(mPrompts.shown.empty());
    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Plan", u"A", u"B", u"C"}));
}

// A second run over an unchanged file finds every item again: nothing is added or deleted.
TEST_F(ConsolidationRunTest, SecondMergeOfAnUnchangedFileChangesNothing) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    Table().getUpdates();
    const auto lines = LineNames(mMaster);
    const Long acts = RecordCount(mMaster, 4), bars = RecordCount(mMaster, 1),
               rsrcs = RecordCount(mMaster, 7);
    const Long summary = Table().getFileInfo(guid).summaryActivityId;
    Table().getUpdates();
    EXPECT_EQ(LineNames(mMaster), lines);
    EXPECT_EQ(RecordCount(mMaster, 4), acts);
    EXPECT_EQ(RecordCount(mMaster, 1), bars);
    EXPECT_EQ(RecordCount(mMaster, 7), rsrcs);
    EXPECT_EQ(Table().getFileInfo(guid).summaryActivityId, summary);
}

namespace {

// One edit of the sub-project between two merges, and what the master shows after the second.
struct rEditCase {
    const char* name;
    void (*edit)(cVPlnDB* sub);
    std::vector<std::u16string> lines;
    void (*check)(cVPlnDB* master);
};

void NoCheck(cVPlnDB*) {}

}  // namespace

TEST_F(ConsolidationRunTest, SubProjectEditsArriveAtTheNextMerge) {
    const rEditCase cases[] = {
        {"rename",
         [](cVPlnDB* s) { consolidation::StoreText(s, 4, 2, ActivityNamed(s, u"B"), u"B2"); },
         {u"Own", u"Sub", u"A", u"B2", u"C"},
         NoCheck},
        {"delete",
         [](cVPlnDB* s) { DeleteActivity(s, ActivityNamed(s, u"C")); },
         {u"Own", u"Sub", u"A", u"B"},
         [](cVPlnDB* m) { EXPECT_EQ(RecordCount(m, 1), 3); }},
        {"add",
         [](cVPlnDB* s) {
             AddActivity(s, {"D", 2, 1});
         },
         {u"Own", u"Sub", u"A", u"B", u"C", u"D"},
         [](cVPlnDB* m) {
             EXPECT_EQ(Level(m, ActivityNamed(m, u"D")), 3);
             EXPECT_EQ(BarsOf(m, ActivityNamed(m, u"D")).size(), 1u);
         }},
        {"move bar",
         [](cVPlnDB* s) { MoveBar(s, BarsOf(s, ActivityNamed(s, u"A"))[0], ActivityNamed(s, u"C")); },
         {u"Own", u"Sub", u"A", u"B", u"C"},
         [](cVPlnDB* m) {
             EXPECT_TRUE(BarsOf(m, ActivityNamed(m, u"A")).empty());
             EXPECT_EQ(BarsOf(m, ActivityNamed(m, u"C")).size(), 2u);
         }},
        {"rename resource",
         [](cVPlnDB* s) { consolidation::StoreText(s, 7, 2, ResourceNamed(s, u"Pat"), u"Sam"); },
         {u"Own", u"Sub", u"A", u"B", u"C"},
         [](cVPlnDB* m) {
             const UInt sam = ResourceNamed(m, u"Sam");
             ASSERT_NE(sam, 0);
             EXPECT_NE(ResourceNamed(m, u"Pat"), 0);
             const UInt a = BarsOf(m, ActivityNamed(m, u"A"))[0];
             EXPECT_EQ(m->getAssignDB()->getAssignmentByPosition(a, 1)->getResourceID(), sam);
         }},
        {"assignment work",
         [](cVPlnDB* s) {
             const UInt a = BarsOf(s, ActivityNamed(s, u"A"))[0];
             s->getAssignDB()->getAssignmentByPosition(a, 1)->setWorkMinutes(960.0);
         },
         {u"Own", u"Sub", u"A", u"B", u"C"},
         [](cVPlnDB* m) {
             const UInt a = BarsOf(m, ActivityNamed(m, u"A"))[0];
             ASSERT_EQ(m->getAssignDB()->countResourcesAssigned(a), 1);
             EXPECT_EQ(m->getAssignDB()->getAssignmentByPosition(a, 1)->getWorkMinutes(), 960.0);
         }},
        {"remove link keeps it",
         [](cVPlnDB* s) {
             const UInt a = BarsOf(s, ActivityNamed(s, u"A"))[0];
             const UInt c = BarsOf(s, ActivityNamed(s, u"C"))[0];
             dynamic_cast<cVPlnSRpt*>(s->DB_Rpt(1))->clearLink(a, c);
         },
         {u"Own", u"Sub", u"A", u"B", u"C"},
         [](cVPlnDB* m) {
             const UInt a = BarsOf(m, ActivityNamed(m, u"A"))[0];
             const UInt c = BarsOf(m, ActivityNamed(m, u"C"))[0];
             EXPECT_EQ(Successors(m, a), std::vector<UInt>{c});
         }},
    };
    for (const rEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        cVPlnDB* sub = MakeDoc({{"A", 1, 1}, {"B", 2, 1}, {"C", 1, 1}});
        const UInt a = BarsOf(sub, ActivityNamed(sub, u"A"))[0];
        LinkBars(sub, a, BarsOf(sub, ActivityNamed(sub, u"C"))[0]);
        Assign(sub, AddResource(sub, u"Pat"), a);
        const std::string path = mDir / (std::string(c.name) + ".vrl");
        ASSERT_EQ(Save(sub, path), 0);
        wDBMgr->DBMgr_Set_CurDB(mMaster);
        const std::wstring guid = AddFile(path, L"Sub");
        ASSERT_FALSE(guid.empty());
        Table().getUpdates();
        c.edit(sub);
        ASSERT_EQ(Save(sub, path), 0);
        wDBMgr->DBMgr_Close_DB(sub);
        wDBMgr->DBMgr_Set_CurDB(mMaster);
        Table().getUpdates();
        EXPECT_EQ(LineNames(mMaster), c.lines);
        c.check(mMaster);
        Table().removeFile(guid);
        EXPECT_EQ(LineNames(mMaster), std::vector<std::u16string>{u"Own"});
    }
}

// A master item of the user's own is never a candidate: a GUID it shares with a sub-project
// item does not make it the master copy, and no merge deletes it.
TEST_F(ConsolidationRunTest, TheMastersOwnItemsAreNeverMatchedNorDeleted) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}});
    const UInt own = ActivityNamed(mMaster, u"Own");
    consolidation::StoreText(mMaster, 4, 13, own, StoredText(sub, 4, 13, ActivityNamed(sub, u"A")));
    const std::wstring guid = AddFile(SaveSub(sub, "Sub.vrl"), L"Sub");
    Table().getUpdates();
    Table().getUpdates();
    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Sub", u"A"}));
    EXPECT_EQ(Name(mMaster, own), u"Own");
    EXPECT_EQ(BarsOf(mMaster, own).size(), 1u);
}

// Two sub-projects with a resource of one name share one master resource; the file merged last
// sets its values.
TEST_F(ConsolidationRunTest, ResourcesOfOneNameAreSharedAndTheLastMergedSetsThem) {
    std::wstring guids[2];
    const Double rates[2] = {40.0, 55.0};
    for (int k = 0; k < 2; ++k) {
        cVPlnDB* sub = MakeDoc({{"A", 1, 1}});
        const UInt r = AddResource(sub, u"Pat");
        sub->DB_Set_Double(7, 4, r, rates[k]);
        Assign(sub, r, BarsOf(sub, ActivityNamed(sub, u"A"))[0]);
        guids[k] = AddFile(SaveSub(sub, "Sub" + std::to_string(k) + ".vrl"), k ? L"Two" : L"One");
        ASSERT_FALSE(guids[k].empty());
    }
    Table().getUpdates();
    ASSERT_EQ(RecordCount(mMaster, 7), 1);
    const UInt pat = ResourceNamed(mMaster, u"Pat");
    EXPECT_EQ(mMaster->DB_Get_Double(7, 7, 4, pat), 55.0);
    // The resource came in with the first file.
    EXPECT_EQ(StoredText(mMaster, 7, 13, pat), U16(guids[0]));
    EXPECT_EQ(newMasterResourcesTable().at(L"Pat"), L"One");
    for (const std::wstring& guid : guids) {
        const UInt summary = UInt(Table().getFileInfo(guid).summaryActivityId);
        ASSERT_NE(summary, 0);
    }
}

// Removing a file takes its activities with their bars, its summary activity and its bar styles
// out of the master; its resources and calendars stay.
TEST_F(ConsolidationRunTest, RemovingAFileTakesItsItemsButNotItsResources) {
    const Long calendarsBefore = Long(mMaster->getWorkCalendarDB()->getWorkCalendars().size());
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    Table().getUpdates();
    const Long calendars = Long(mMaster->getWorkCalendarDB()->getWorkCalendars().size());
    EXPECT_GE(calendars, calendarsBefore);
    const cFileObj* styles = mMaster->DB_File(5);
    Long fileStyles = 0;
    for (UInt s = 1; s <= styles->File_Highest_RecID(); ++s)
        if (!styles->File_Record_Free(s, nullptr) && StoredText(mMaster, 5, 19, s) == U16(guid)) ++fileStyles;
    EXPECT_GT(fileStyles, 0) << "the sub-project's bar styles came with it";
    Table().removeFile(guid);
    EXPECT_EQ(Table().getFileCount(), 0);
    EXPECT_EQ(LineNames(mMaster), std::vector<std::u16string>{u"Own"});
    EXPECT_EQ(RecordCount(mMaster, 4), 1);
    EXPECT_EQ(RecordCount(mMaster, 1), 1);
    EXPECT_NE(ResourceNamed(mMaster, u"Pat"), 0);
    EXPECT_EQ(Long(mMaster->getWorkCalendarDB()->getWorkCalendars().size()), calendars);
    for (UInt s = 1; s <= styles->File_Highest_RecID(); ++s)
        if (!styles->File_Record_Free(s, nullptr)) {
            EXPECT_NE(StoredText(mMaster, 5, 19, s), U16(guid));
        }
}

// Adding: a path already listed gives 801/187 and adds nothing; a sub-project that is a master
// itself 801/183, the master's own file 801/186, older formats 801/184, an unreadable file 182.
TEST_F(ConsolidationRunTest, AddingRefusesWhatCouldNotBeASubProject) {
    const std::string good = SaveABC("Good.vrl");
    ASSERT_FALSE(AddFile(good, L"Good").empty());
    mPrompts.shown.clear();
    EXPECT_TRUE(AddFile(good, L"Again").empty());
    EXPECT_EQ(mPrompts.shown, std::vector<std::string>{Box(consolidation::kAlertAlreadyListed, "Again")});

    // A master of its own.
    cVPlnDB* other = MakeDoc({{"X", 1, 1}});
    wDBMgr->DBMgr_Set_CurDB(other);
    const std::string nested = SaveABC("Nested.vrl");
    wDBMgr->DBMgr_Set_CurDB(other);
    cStr np;
    np.Str_Cpy(nested);
    std::wstring wnested;
    np.Str_Get(wnested);
    other->getConsolidationManager()->addFile(wnested, L"Nested");
    ASSERT_EQ(other->getConsolidationManager()->getFileCount(), 1);
    const std::string masterPath = mDir / "OtherMaster.vrl";
    ASSERT_EQ(Save(other, masterPath), 0);
    wDBMgr->DBMgr_Close_DB(other);
    wDBMgr->DBMgr_Set_CurDB(mMaster);

    std::vector<char> bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto withFormat = [&](Long format, const std::string& name) {
        std::vector<char> b = bytes;
        std::memcpy(b.data() + 4, &format, 4);
        const std::string path = mDir / name;
        std::ofstream(path, std::ios::binary).write(b.data(), std::streamsize(b.size()));
        return path;
    };
    const std::string junk = mDir / "Junk.vrl";
    std::ofstream(junk) << "not a schedule";
    struct Case {
        const char* name;
        std::string path;
        std::string shown;
    } cases[] = {
        {"a master", masterPath, Box(consolidation::kAlertIsMaster, "Case")},
        {"the master itself", mDir / "Master.vrl", Box(consolidation::kAlertIsThisMaster, "")},
        {"the master by another spelling", mDir.str() + "/./Master.vrl",
         Box(consolidation::kAlertIsThisMaster, "")},
        {"refused version", withFormat(135, "Old135.vrl"), Box(consolidation::kAlertOlderFormat, "Case")},
        {"older format", withFormat(138, "Old138.vrl"), Box(consolidation::kAlertOlderFormat, "Case")},
        {"not a document", junk, Box(consolidation::kAlertNotOpened, "Case")},
        {"a folder", mDir.str(), Box(consolidation::kAlertNotOpened, "Case")},
        {"a device", "/dev/zero", Box(consolidation::kAlertNotOpened, "Case")},
    };
    const Long managed = wDBMgr->ObjPosSrv_Num_Pos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mPrompts.shown.clear();
        EXPECT_TRUE(AddFile(c.path, L"Case").empty());
        EXPECT_EQ(mPrompts.shown, std::vector<std::string>{c.shown});
        EXPECT_EQ(Table().getFileCount(), 1);
        EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), managed) << "a refused sub-project stays open";
    }
}

// A moved sub-project: 801/181 asks; no skips it silently; yes shows the open panel, and the
// file chosen there becomes the entry's path and is merged. A file another entry lists is
// refused with 801/187.
TEST_F(ConsolidationRunTest, AMovedSubProjectIsLocatedAndMerged) {
    const std::string first = SaveABC("Sub.vrl");
    const std::wstring guid = AddFile(first, L"Sub");
    const std::string other = SaveABC("Other.vrl");
    ASSERT_FALSE(AddFile(other, L"Other").empty());
    const std::string moved = mDir / "Moved.vrl";
    std::filesystem::rename(first, moved);
    ScriptedFileDialog panel;

    mPrompts.shown.clear();
    mPrompts.boxAnswers = {2};
    Table().getUpdate(guid);
    EXPECT_EQ(mPrompts.shown, std::vector<std::string>{Box(consolidation::kAlertMissing, first)});
    EXPECT_EQ(panel.gets, 0);
    EXPECT_EQ(ActivityNamed(mMaster, u"Sub"), 0);

    mPrompts.shown.clear();
    mPrompts.boxAnswers = {1};
    panel.answers = {other};
    Table().getUpdate(guid);
    EXPECT_EQ(mPrompts.shown, (std::vector<std::string>{Box(consolidation::kAlertMissing, first),
                                                        Box(consolidation::kAlertAlreadyListed, other)}));
    EXPECT_EQ(ActivityNamed(mMaster, u"Sub"), 0);

    mPrompts.shown.clear();
    mPrompts.boxAnswers = {1};
    panel.answers = {moved};
    Table().getUpdate(guid);
    EXPECT_EQ(mPrompts.shown, std::vector<std::string>{Box(consolidation::kAlertMissing, first)});
    cStr m;
    m.Str_Cpy(moved);
    std::wstring wmoved;
    m.Str_Get(wmoved);
    EXPECT_EQ(Table().getFileInfo(guid).path, wmoved);
    EXPECT_NE(ActivityNamed(mMaster, u"Sub"), 0);
}

// The meter of a master with one file: 0 to 8 with the file's labels, then the recalculation
// at 9 of 9 and the end. With three files the maximum is 8 but for the last; one file of three
// updated alone leaves the recalculation at 8 of 8.
TEST_F(ConsolidationRunTest, TheMeterFollowsTheRun) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    Table().getUpdates();
    const std::vector<std::string> one = {
        "Consolidating Sub...|0/9",
        "Consolidating Sub...|1/9",
        "Consolidating Sub Bar Styles|2/9",
        "Consolidating Sub Activities|3/9",
        "Consolidating Sub Bars|4/9",
        "Consolidating Sub Resources|5/9",
        "Consolidating Sub Text, Picture and Legend Items|6/9",
        "Consolidating Sub Links|7/9",
        "Consolidating Sub Assignments|8/9",
        "|-/9",
        "Updating Calculations|9/9",
        "Consolidation Complete|-/9",
    };
    EXPECT_EQ(mNotifier.steps, one);
    EXPECT_EQ(mNotifier.meter(), nullptr);

    AddFile(SaveABC("Two.vrl"), L"Two");
    AddFile(SaveABC("Three.vrl"), L"Three");
    mNotifier.steps.clear();
    Table().getUpdates();
    std::vector<std::string> maxima;
    for (const std::string& s : mNotifier.steps)
        if (s.find("...|0/") != std::string::npos || s.rfind("Updating", 0) == 0) maxima.push_back(s);
    EXPECT_EQ(maxima, (std::vector<std::string>{"Consolidating Sub...|0/8", "Consolidating Two...|0/8",
                                                "Consolidating Three...|0/9", "Updating Calculations|9/9"}));
    mNotifier.steps.clear();
    Table().getUpdate(guid);
    ASSERT_GE(mNotifier.steps.size(), 3u);
    EXPECT_EQ(mNotifier.steps.front(), "Consolidating Sub...|0/8");
    EXPECT_EQ(mNotifier.steps[mNotifier.steps.size() - 2], "Updating Calculations|-/8");
}

// getUpdate with a GUID the table does not hold shows no meter; getUpdates on an empty table
// still logs the master, recalculates and ends the meter.
TEST_F(ConsolidationRunTest, RunsWithoutFiles) {
    Table().getUpdate(L"{not-a-file}");
    EXPECT_EQ(mNotifier.starts, 0);
    EXPECT_TRUE(mNotifier.steps.empty());
    Table().getUpdates();
    EXPECT_EQ(mNotifier.starts, 1);
    const std::wstring& log = ConsolidationRun_Get()->lastLog();
    cStr count;
    count.Str_Get_From_XML_StringCollection(823, 8, cStr::kXMLStrings);
    std::wstring heading;
    count.Str_Get(heading);
    EXPECT_NE(log.find(heading + L" 0\n"), std::wstring::npos) << "the master alone";
    EXPECT_NE(log.find(ConsolidationRun::masterLogName(mMaster)), std::wstring::npos);
    EXPECT_EQ(mNotifier.steps,
              (std::vector<std::string>{"Updating Calculations|9/100", "Consolidation Complete|10/100"}));
}

// A merge that fails in its bars phase is reported with the file's name (a debug-log line with
// the phase and the failure, and alert 801/188), keeps the entry's summary id and dates, and
// the next run leaves the master as one run without the failure would have.
TEST_F(ConsolidationRunTest, AFailedMergeIsReportedAndTheNextRunCompletesIt) {
    const std::string path = SaveABC("Sub.vrl");
    const std::wstring guid = AddFile(path, L"Sub");
    const ConsolidationManager::FileInfo before = Table().getFileInfo(guid);
    mNotifier.failIn = "bars";
    mPrompts.shown.clear();
    {
        testsupport::LogCapture log;
        Table().getUpdates();
        EXPECT_TRUE(log.contains("Sub")) << "the log names the file";
        EXPECT_TRUE(log.contains("bars refused"));
        EXPECT_TRUE(log.contains("phase bars"));
    }
    EXPECT_EQ(mPrompts.shown, std::vector<std::string>{Box(consolidation::kAlertMergeFailed, "Sub")});
    const ConsolidationManager::FileInfo& failed = Table().getFileInfo(guid);
    EXPECT_EQ(failed.summaryActivityId, before.summaryActivityId);
    EXPECT_TRUE(failed.projectStart == before.projectStart);
    EXPECT_TRUE(failed.projectFinish == before.projectFinish);

    mNotifier.failIn.clear();
    Table().getUpdates();
    const auto lines = LineNames(mMaster);
    const Long acts = RecordCount(mMaster, 4), bars = RecordCount(mMaster, 1),
               rsrcs = RecordCount(mMaster, 7);
    const UInt a = BarsOf(mMaster, ActivityNamed(mMaster, u"A"))[0];
    const auto succ = Successors(mMaster, a);

    // The same master and file merged once without a failure.
    cVPlnDB* clean = MakeDoc({{"Own", 1, 1}});
    wDBMgr->DBMgr_Set_CurDB(clean);
    cStr p;
    p.Str_Cpy(path);
    std::wstring wp;
    p.Str_Get(wp);
    clean->getConsolidationManager()->insertFile(guid, before);
    clean->getConsolidationManager()->getUpdates();
    EXPECT_EQ(LineNames(clean), lines);
    EXPECT_EQ(RecordCount(clean, 4), acts);
    EXPECT_EQ(RecordCount(clean, 1), bars);
    EXPECT_EQ(RecordCount(clean, 7), rsrcs);
    EXPECT_EQ(Successors(clean, BarsOf(clean, ActivityNamed(clean, u"A"))[0]).size(), succ.size());
    EXPECT_NE(Table().getFileInfo(guid).summaryActivityId, 0);
    wDBMgr->DBMgr_Close_DB(clean);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
}

// A merge, failed or not, makes no undo data and leaves the master's recording as it found it.
TEST_F(ConsolidationRunTest, AMergeKeepsTheMastersUndoRecordingAsItWas) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    for (bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        mMaster->VPlnDB_Activate_OldValMgr(recording, false);
        mNotifier.failIn = recording ? "links" : "";
        mPrompts.shown.clear();
        Table().getUpdates();
        EXPECT_EQ(mMaster->VPlnDB_Recording_OldVals(), recording);
    }
    mMaster->VPlnDB_Activate_OldValMgr(false, false);
}

namespace {

// An engine that fails when it reaches the phase.
class FailingEngine : public ConsolidationEngine {
public:
    explicit FailingEngine(const char* phase) : mPhase(phase) {}

protected:
    void enterPhase(const char* phase) override {
        if (std::string(phase) == mPhase) throw std::runtime_error("refused in test");
    }

private:
    std::string mPhase;
};

}  // namespace

// A removal that fails part-way is reported with the file's name and leaves the undo recording
// as it was; removing again completes it.
TEST_F(ConsolidationRunTest, AFailedRemovalIsReportedAndCanBeCompleted) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    Table().getUpdates();
    mPrompts.shown.clear();
    {
        testsupport::LogCapture log;
        FailingEngine engine("summaryActivity");
        EXPECT_FALSE(engine.unconsolidate(mMaster, guid));
        EXPECT_TRUE(
            log.contains("unconsolidate failed for \"Sub\" in phase summaryActivity: refused in test"));
    }
    EXPECT_EQ(mPrompts.shown, std::vector<std::string>{Box(consolidation::kAlertRemoveFailed, "Sub")});
    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Sub"}))
        << "the activities went first";
    ConsolidationEngine engine;
    EXPECT_TRUE(engine.unconsolidate(mMaster, guid));
    EXPECT_EQ(LineNames(mMaster), std::vector<std::u16string>{u"Own"});
}

// A merge failing in any phase leaves entry fields 4, 6 and 7 as they were; a complete merge
// afterwards gives the master of a merge that never failed.
TEST_F(ConsolidationRunTest, AMergeFailingInAnyPhaseIsCompletedByTheNext) {
    const std::string path = SaveABC("Sub.vrl");
    const std::wstring guid = AddFile(path, L"Sub");
    cVPlnDB* sub = nullptr;
    ConsolidationRun::openDB(Table(), Table().getFileInfo(guid), sub);
    ASSERT_NE(sub, nullptr);
    for (const char* phase :
         {"calendars", "barStyles", "activities", "bars", "resources", "links", "assignments"}) {
        SCOPED_TRACE(phase);
        const ConsolidationManager::FileInfo before = Table().getFileInfo(guid);
        FailingEngine failing(phase);
        mPrompts.shown.clear();
        EXPECT_FALSE(failing.getUpdates(mMaster, sub, mNotifier, Table().getFileInfo(guid)));
        EXPECT_EQ(mPrompts.shown, std::vector<std::string>{Box(consolidation::kAlertMergeFailed, "Sub")});
        EXPECT_EQ(Table().getFileInfo(guid).summaryActivityId, before.summaryActivityId);
        EXPECT_TRUE(Table().getFileInfo(guid).projectStart == before.projectStart);
        ConsolidationEngine engine;
        EXPECT_TRUE(engine.getUpdates(mMaster, sub, mNotifier, Table().getFileInfo(guid)));
        EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Sub", u"A", u"B", u"C"}));
        EXPECT_EQ(RecordCount(mMaster, 1), 4);
        const UInt a = BarsOf(mMaster, ActivityNamed(mMaster, u"A"))[0];
        EXPECT_EQ(Successors(mMaster, a).size(), 1u);
        EXPECT_EQ(mMaster->getAssignDB()->countResourcesAssigned(a), 1);
        EXPECT_NE(Table().getFileInfo(guid).summaryActivityId, 0);
    }
    wDBMgr->DBMgr_Close_DB(sub);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
}

namespace {

UInt AddTextBlock(cVPlnDB* doc, UInt activity, const std::u16string& guid) {
    const UInt item = doc->DB_File(2)->File_New_RecID();
    consolidation::StoreText(doc, 2, 7, item, guid);
    doc->DB_Set_Int(2, 6, item, Int(activity));
    doc->VPlnDB_Add_Activity_VisItem(activity, 2, item, 0);
    return item;
}

// The text blocks of an activity by its visible-items table.
std::vector<UInt> TextBlocksOf(cVPlnDB* doc, UInt activity) {
    rValue v;
    doc->DB_Get_Value(4, 4, 4, activity, true, v);
    std::vector<UInt> out;
    for (Long at = 0; at + 4 <= v.size; at += 4) {
        Int kind;
        UInt id;
        std::memcpy(&kind, v.bytes() + at, 2);
        std::memcpy(&id, v.bytes() + at + 2, 2);
        if (kind == 2) out.push_back(id);
    }
    return out;
}

}  // namespace

// A text block follows its activity into the master, moves with it to another activity, goes
// when the sub-project deletes it, and goes with its file.
TEST_F(ConsolidationRunTest, TextBlocksFollowTheirActivities) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}, {"C", 1, 1}});
    const UInt block = AddTextBlock(sub, ActivityNamed(sub, u"A"), u"{text-block-1}");
    const std::string path = mDir / "Sub.vrl";
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    const std::wstring guid = AddFile(path, L"Sub");
    Table().getUpdates();
    const UInt a = ActivityNamed(mMaster, u"A"), c = ActivityNamed(mMaster, u"C");
    ASSERT_EQ(TextBlocksOf(mMaster, a).size(), 1u);
    const UInt copy = TextBlocksOf(mMaster, a)[0];
    EXPECT_EQ(StoredText(mMaster, 2, 8, copy), U16(guid));
    EXPECT_EQ(StoredText(mMaster, 2, 7, copy), u"{text-block-1}");

    sub->VPlnDB_Del_Activity_VisItem(ActivityNamed(sub, u"A"), 2, block);
    sub->VPlnDB_Add_Activity_VisItem(ActivityNamed(sub, u"C"), 2, block, 0);
    sub->DB_Set_Int(2, 6, block, Int(ActivityNamed(sub, u"C")));
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    Table().getUpdates();
    EXPECT_TRUE(TextBlocksOf(mMaster, a).empty());
    EXPECT_EQ(TextBlocksOf(mMaster, c), std::vector<UInt>{copy}) << "moved, not made again";

    sub->VPlnDB_Del_Activity_VisItem(ActivityNamed(sub, u"C"), 2, block);
    sub->DB_Delete_Record(2, block, nullptr, nullptr);
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    Table().getUpdates();
    EXPECT_TRUE(TextBlocksOf(mMaster, c).empty());
    EXPECT_EQ(RecordCount(mMaster, 2), 0);

    AddTextBlock(sub, ActivityNamed(sub, u"C"), u"{text-block-2}");
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Close_DB(sub);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    Table().getUpdates();
    EXPECT_EQ(RecordCount(mMaster, 2), 1);
    Table().removeFile(guid);
    EXPECT_EQ(RecordCount(mMaster, 2), 0);
}

// Work calendars go by name: a sub-project calendar the master lacks is added once and found by
// its name the next time, and a bar's task calendar names the master's copy.
TEST_F(ConsolidationRunTest, CalendarsAreSharedByName) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}});
    auto* night = new cWrkCal(sub);
    night->initNightShift();
    cStr name;
    name.Str_Cpy("Night crew");
    night->setCalendarName(name);
    const Long subId = sub->getWorkCalendarDB()->addWorkCalendar(night);
    sub->DB_Set_Long(1, 59, BarsOf(sub, ActivityNamed(sub, u"A"))[0], subId);
    const Long before = Long(mMaster->getWorkCalendarDB()->getWorkCalendars().size());
    const rMoment start(16500, 480);
    sub->setProjectStartMoment(kThisFileGUID, start);
    const cStr projectName = sub->getWorkCalendarDB()
                                 ->getWorkCalendar(sub->getWorkCalendarDB()->getProjectCalendarId())
                                 ->getCalendarName();
    const std::wstring guid = AddFile(SaveSub(sub, "Sub.vrl"), L"Sub");
    Table().getUpdates();
    WorkCalendarDB* cals = mMaster->getWorkCalendarDB();
    // The entry carries the sub-project's project calendar, as the master's id, and its dates.
    const ConsolidationManager::FileInfo& info = Table().getFileInfo(guid);
    EXPECT_EQ(info.projectCalendarId, cals->findCalendarId(projectName, 0));
    EXPECT_TRUE(info.projectStart == start);
    EXPECT_FALSE(info.projectFinish.isEmpty());
    EXPECT_EQ(Long(cals->getWorkCalendars().size()), before + 1);
    const Long masterId = cals->findCalendarId(name, 0);
    ASSERT_NE(masterId, NilL);
    EXPECT_EQ(mMaster->DB_Get_Long(1, 1, 59, BarsOf(mMaster, ActivityNamed(mMaster, u"A"))[0]), masterId);
    Table().getUpdates();
    EXPECT_EQ(Long(cals->getWorkCalendars().size()), before + 1);
    EXPECT_EQ(cals->findCalendarId(name, 0), masterId);
}

// The sub-project takes the master's duration units before anything is merged.
TEST_F(ConsolidationRunTest, TheSubProjectTakesTheMastersDurationUnits) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    cVPlnDB* sub = nullptr;
    ConsolidationRun::openDB(Table(), Table().getFileInfo(guid), sub);
    ASSERT_NE(sub, nullptr);
    sub->setDurationUnits(mMaster->getDurationUnits() == 4 ? 5 : 4);
    ConsolidationEngine engine;
    EXPECT_TRUE(engine.getUpdates(mMaster, sub, mNotifier, Table().getFileInfo(guid)));
    EXPECT_EQ(sub->getDurationUnits(), mMaster->getDurationUnits());
    wDBMgr->DBMgr_Close_DB(sub);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
}

// A summary activity the user deleted is made again at the next merge, with the file's
// activities under it.
TEST_F(ConsolidationRunTest, ADeletedSummaryActivityIsMadeAgain) {
    const std::wstring guid = AddFile(SaveABC("Sub.vrl"), L"Sub");
    Table().getUpdates();
    const UInt summary = ActivityNamed(mMaster, u"Sub");
    DeleteActivity(mMaster, summary);
    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"A", u"B", u"C"}));
    Table().getUpdates();
    const UInt again = ActivityNamed(mMaster, u"Sub");
    ASSERT_NE(again, 0);
    EXPECT_EQ(Table().getFileInfo(guid).summaryActivityId, Long(again));
    EXPECT_EQ(StoredText(mMaster, 4, 13, again), U16(guid));
    const auto lines = LineNames(mMaster);
    const auto at = std::find(lines.begin(), lines.end(), u"Sub");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(std::vector<std::u16string>(at, lines.end()),
              (std::vector<std::u16string>{u"Sub", u"A", u"B", u"C"}));
    EXPECT_EQ(Level(mMaster, ActivityNamed(mMaster, u"B")), 3);
}

// A master summary bar brings its constraint to the master copy of its activity, made once;
// other summary bars of the sub-project are the master's own calculation and are not copied.
TEST_F(ConsolidationRunTest, MasterSummaryBarsCarryTheirConstraint) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 0}, {"B", 2, 1}, {"C", 1, 1}});
    const UInt a = ActivityNamed(sub, u"A");
    const UInt msb = sub->DB_File(1)->File_New_RecID();
    sub->DB_Set_Int(1, 27, msb, Int(a));
    sub->VPlnDB_Add_Activity_VisItem(a, 1, msb, 0);
    sub->VPlnDB_Set_BarBit(msb, kBarBit_Summary, true);
    sub->VPlnDB_Set_BarBit(msb, kBarBit_MasterSummary, true);
    sub->DB_Set_Int(1, 37, msb, 3);
    const UInt plain = sub->DB_File(1)->File_New_RecID();
    sub->DB_Set_Int(1, 27, plain, Int(ActivityNamed(sub, u"C")));
    sub->VPlnDB_Add_Activity_VisItem(ActivityNamed(sub, u"C"), 1, plain, 0);
    sub->VPlnDB_Set_BarBit(plain, kBarBit_Summary, true);
    const std::wstring guid = AddFile(SaveSub(sub, "Sub.vrl"), L"Sub");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Table().getUpdates();
        std::vector<UInt> masterSummaries, fromFile;
        const cFileObj* bars = mMaster->DB_File(1);
        for (UInt b = 1; b <= bars->File_Highest_RecID(); ++b) {
            if (bars->File_Record_Free(b, nullptr)) continue;
            if (StoredText(mMaster, 1, 52, b) == U16(guid)) fromFile.push_back(b);
            if (mMaster->isMasterSummaryBar(b) &&
                mMaster->DB_Get_UInt(1, 1, 27, b) == ActivityNamed(mMaster, u"A"))
                masterSummaries.push_back(b);
        }
        ASSERT_EQ(masterSummaries.size(), 1u);
        EXPECT_EQ(mMaster->DB_Get_Int(1, 1, 37, masterSummaries[0]), 3);
        EXPECT_EQ(fromFile.size(), 3u) << "B's and C's bars and the master summary bar";
    }
}

namespace {

std::vector<UInt> StylesOfFile(cVPlnDB* doc, const std::wstring& guid) {
    std::vector<UInt> out;
    const cFileObj* styles = doc->DB_File(5);
    for (UInt s = 1; s <= styles->File_Highest_RecID(); ++s)
        if (!styles->File_Record_Free(s, nullptr) && StoredText(doc, 5, 19, s) == consolidation::U16(guid))
            out.push_back(s);
    return out;
}

}  // namespace

// Bar styles come with their file; a bar names the master copy of its style; a style the
// sub-project deleted goes from the master at the next merge.
TEST_F(ConsolidationRunTest, BarStylesFollowTheSubProject) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}});
    const UInt bar = BarsOf(sub, ActivityNamed(sub, u"A"))[0];
    const cFileObj* subStyles = sub->DB_File(5);
    std::vector<UInt> styles;
    for (UInt s = 1; s <= subStyles->File_Highest_RecID(); ++s)
        if (!subStyles->File_Record_Free(s, nullptr)) styles.push_back(s);
    ASSERT_GE(styles.size(), 2u);
    sub->DB_Set_Int(1, 26, bar, Int(styles[0]));
    const std::string path = mDir / "Sub.vrl";
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    const std::wstring guid = AddFile(path, L"Sub");
    Table().getUpdates();
    EXPECT_EQ(StylesOfFile(mMaster, guid).size(), styles.size());
    const UInt masterBar = BarsOf(mMaster, ActivityNamed(mMaster, u"A"))[0];
    const UInt masterStyle = mMaster->DB_Get_UInt(1, 1, 26, masterBar);
    EXPECT_EQ(StoredText(mMaster, 5, 19, masterStyle), U16(guid));
    EXPECT_EQ(StoredText(mMaster, 5, 18, masterStyle), StoredText(sub, 5, 18, styles[0]));

    sub->VPlnDB_Delete_BarStyle(styles.back(), false);
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Close_DB(sub);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    Table().getUpdates();
    EXPECT_EQ(StylesOfFile(mMaster, guid).size(), styles.size() - 1);
    EXPECT_EQ(mMaster->DB_Get_UInt(1, 1, 26, masterBar), masterStyle) << "found again, not added again";
}

namespace {

// A picture item on the activity's line: its item record of the kind, its data and its GUID.
UInt AddPicture(cVPlnDB* doc, UInt activity, const std::u16string& guid, UInt kind,
                const std::vector<char>& data) {
    const UInt item = doc->DB_File(3)->File_New_RecID();
    rPictItem record{};
    record.kind = kind;
    doc->DB_Put_Value(3, 4, item, rValue(&record, 0, sizeof record));
    doc->DB_Put_Value(3, 5, item, rValue(data.data(), 0, Long(data.size())));
    consolidation::StoreText(doc, 3, 7, item, guid);
    doc->DB_Set_Int(3, 6, item, Int(activity));
    doc->VPlnDB_Add_Activity_VisItem(activity, 3, item, 0);
    return item;
}

// The data of a legend listing the styles, one line each.
std::vector<char> LegendData(cVPlnDB* doc, const std::vector<UInt>& styles) {
    auto* legend = new cLegend(doc);
    legend->CompPict_New();
    for (UInt style : styles) legend->addLine(style, 1, cStr("line"));
    Long length = 0;
    char* block = legend->CompPict_Get_DataHdl(&length);
    std::vector<char> out(block, block + length);
    DISP_HDL(block);
    DISP_Obj(legend);
    return out;
}

std::vector<char> PictureData(cVPlnDB* doc, UInt picture) {
    rValue v;
    doc->DB_Get_Value(3, 3, 5, picture, true, v);
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// The style ids the legend of the picture lists.
std::vector<UInt> LegendStyles(cVPlnDB* doc, UInt picture) {
    const std::vector<char> data = PictureData(doc, picture);
    std::vector<UInt> out;
    auto* legend =
        dynamic_cast<cLegend*>(CompPict_FromID(data.data(), 0, Long(data.size()), doc, -1, nullptr));
    if (!legend) return out;
    for (const cLegend::rLine& line : legend->lines()) out.push_back(line.styleId);
    DISP_Obj(legend);
    return out;
}

UInt PictureWithGUID(cVPlnDB* doc, const std::u16string& guid) {
    const cFileObj* f = doc->DB_File(3);
    for (UInt r = 1; r <= f->File_Highest_RecID(); ++r)
        if (!f->File_Record_Free(r, nullptr) && StoredText(doc, 3, 7, r) == guid) return r;
    return 0;
}

}  // namespace

// A legend of the sub-project lists, in the master, the master's copies of the styles it showed,
// at the first merge and at every later one; a style id the sub-project does not hold becomes
// the default style. A picture that is no legend keeps its data as they are, even when they
// would read as a legend.
TEST_F(ConsolidationRunTest, ALegendListsTheMastersCopiesOfItsStyles) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}});
    std::vector<UInt> styles;
    const cFileObj* subStyles = sub->DB_File(5);
    for (UInt s = 1; s <= subStyles->File_Highest_RecID(); ++s)
        if (!subStyles->File_Record_Free(s, nullptr)) styles.push_back(s);
    ASSERT_GE(styles.size(), 2u);
    const UInt act = ActivityNamed(sub, u"A");
    const std::vector<UInt> shown = {styles[1], 0, styles[0], 999};
    AddPicture(sub, act, u"{legend}", kPict_Composite, LegendData(sub, shown));
    const std::vector<char> plainData = LegendData(sub, {styles[0]});
    AddPicture(sub, act, u"{picture}", kPict_BitmapFile, plainData);
    const std::u16string guids[] = {StoredText(sub, 5, 18, shown[0]), u"", StoredText(sub, 5, 18, shown[2])};
    const std::wstring guid = AddFile(SaveSub(sub, "Sub.vrl"), L"Sub");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(testing::Message() << "merge " << run);
        Table().getUpdates();
        const UInt legend = PictureWithGUID(mMaster, u"{legend}");
        ASSERT_NE(legend, 0);
        const std::vector<UInt> listed = LegendStyles(mMaster, legend);
        ASSERT_EQ(listed.size(), shown.size());
        for (size_t k : {size_t(0), size_t(2)}) {
            SCOPED_TRACE(testing::Message() << "line " << k + 1);
            EXPECT_NE(listed[k], shown[k]) << "the sub-project's id stayed";
            EXPECT_EQ(StoredText(mMaster, 5, 19, listed[k]), U16(guid));
            EXPECT_EQ(StoredText(mMaster, 5, 18, listed[k]), guids[k]);
        }
        EXPECT_EQ(listed[1], 0u);
        EXPECT_EQ(listed[3], 0u) << "a style without a master copy";
        const UInt plain = PictureWithGUID(mMaster, u"{picture}");
        ASSERT_NE(plain, 0);
        EXPECT_EQ(PictureData(mMaster, plain), plainData);
    }
}

// A bar style the sub-project deleted goes from the master at the next merge, and the master's
// copy of a legend that listed it shows the default style there.
TEST_F(ConsolidationRunTest, ALegendLosesABarStyleTheSubProjectDeleted) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}});
    std::vector<UInt> styles;
    const cFileObj* subStyles = sub->DB_File(5);
    for (UInt s = 1; s <= subStyles->File_Highest_RecID(); ++s)
        if (!subStyles->File_Record_Free(s, nullptr)) styles.push_back(s);
    ASSERT_GE(styles.size(), 2u);
    AddPicture(sub, ActivityNamed(sub, u"A"), u"{legend}", kPict_Composite,
               LegendData(sub, {styles[0], styles[1]}));
    const std::string path = mDir / "Sub.vrl";
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    AddFile(path, L"Sub");
    Table().getUpdates();
    const std::vector<UInt> first = LegendStyles(mMaster, PictureWithGUID(mMaster, u"{legend}"));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_NE(first[1], 0u);

    sub->VPlnDB_Delete_BarStyle(styles[1], false);
    ASSERT_EQ(Save(sub, path), 0);
    wDBMgr->DBMgr_Close_DB(sub);
    wDBMgr->DBMgr_Set_CurDB(mMaster);
    Table().getUpdates();
    EXPECT_TRUE(mMaster->DB_File(5)->File_Record_Free(first[1], nullptr)) << "the style went";
    EXPECT_EQ(LegendStyles(mMaster, PictureWithGUID(mMaster, u"{legend}")), (std::vector<UInt>{first[0], 0}));
}

// A bar that a merge adds takes the master's next bar number; merging again keeps the numbers.
TEST_F(ConsolidationRunTest, NewBarsTakeTheMastersNextBarNumbers) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}, {"B", 1, 1}});
    // The sub-project's own numbers, which would clash with the master's.
    for (const char16_t* name : {u"A", u"B"})
        sub->DB_Set_Long(1, 17, BarsOf(sub, ActivityNamed(sub, name))[0], 1);
    cDBDflVal* serial = mMaster->DB_Fld(1, 17)->Fld_DBDflVal();
    ASSERT_NE(serial, nullptr);
    const Long next = serial->DflVal_Next();
    AddFile(SaveSub(sub, "Sub.vrl"), L"Sub");
    std::vector<Long> numbers;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(testing::Message() << "merge " << run);
        Table().getUpdates();
        std::vector<Long> now;
        for (const char16_t* name : {u"A", u"B"}) {
            const std::vector<UInt> bars = BarsOf(mMaster, ActivityNamed(mMaster, name));
            ASSERT_EQ(bars.size(), 1u);
            ASSERT_FALSE(mMaster->DB_Value_Empty(1, 1, 17, bars[0]));
            now.push_back(mMaster->DB_Get_Long(1, 1, 17, bars[0]));
        }
        if (run == 1) numbers = now;
        EXPECT_EQ(now, numbers);
    }
    EXPECT_EQ(numbers, (std::vector<Long>{next, next + 1}));
    EXPECT_EQ(serial->DflVal_Next(), next + 2);
}

// The document's forwards run the table's merges: one file, then all of them.
TEST_F(ConsolidationRunTest, TheDocumentMergesOneSubProjectOrAll) {
    const std::wstring first = AddFile(SaveSub(MakeDoc({{"A", 1, 1}}), "First.vrl"), L"First");
    const std::wstring second = AddFile(SaveSub(MakeDoc({{"B", 1, 1}}), "Second.vrl"), L"Second");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    mMaster->getPawnFileUpdate(second);
    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Second", u"B"}));
    EXPECT_EQ(mNotifier.starts, 1);
    mMaster->getPawnFileUpdates();
    EXPECT_EQ(LineNames(mMaster), (std::vector<std::u16string>{u"Own", u"Second", u"B", u"First", u"A"}));
    EXPECT_EQ(mNotifier.starts, 2);
}

// Links keep their type and lag; a lag counted on the predecessor's, the successor's or the
// project calendar keeps that code in the master. A bar without an activity is not merged.
TEST_F(ConsolidationRunTest, LinksKeepTheirLagCalendarCodesAndLooseBarsStayOut) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}, {"C", 1, 1}});
    const UInt a = BarsOf(sub, ActivityNamed(sub, u"A"))[0];
    const UInt c = BarsOf(sub, ActivityNamed(sub, u"C"))[0];
    ASSERT_TRUE(dynamic_cast<cVPlnSRpt*>(sub->DB_Rpt(1))->addLink(a, c, kLink_StartToStart, 120, -2));
    const UInt loose = sub->DB_File(1)->File_New_RecID();
    consolidation::StoreText(sub, 1, 51, loose, u"{loose}");
    AddFile(SaveSub(sub, "Sub.vrl"), L"Sub");
    Table().getUpdates();
    const UInt ma = BarsOf(mMaster, ActivityNamed(mMaster, u"A"))[0];
    rValue v;
    mMaster->DB_Get_Value(1, 1, 58, ma, true, v);
    ASSERT_EQ(v.size, Long(sizeof(rSuccLinkTL)));
    rSuccLinkTL line;
    std::memcpy(&line, v.bytes(), sizeof line);
    EXPECT_EQ(line.bar, BarsOf(mMaster, ActivityNamed(mMaster, u"C"))[0]);
    EXPECT_EQ(line.link.type, kLink_StartToStart);
    EXPECT_EQ(line.link.lag, 120);
    EXPECT_EQ(line.link.lagCalendar, -2);
    EXPECT_EQ(RecordCount(mMaster, 1), 3) << "the own bar and the two placed ones";
}

// A sub-project is opened read-only: a run leaves its file as it was, even when the master's
// duration units differ from its own.
TEST_F(ConsolidationRunTest, ARunLeavesTheSubProjectFileAsItWas) {
    cVPlnDB* sub = MakeDoc({{"A", 1, 1}});
    sub->setDurationUnits(mMaster->getDurationUnits() == 4 ? 5 : 4);
    const std::string path = SaveSub(sub, "Sub.vrl");
    auto bytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    const auto stamp = std::filesystem::last_write_time(path);
    AddFile(path, L"Sub");
    Table().getUpdates();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), stamp);
    EXPECT_NE(ActivityNamed(mMaster, u"A"), 0);
}
