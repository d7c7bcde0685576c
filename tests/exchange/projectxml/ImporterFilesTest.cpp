// The Microsoft Project XML files of the shared test data: each imports without an alert and
// schedules, and every comparable task gets the early dates the saving program stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "exchange/projectxml/ImportXML.h"
#include "exchange/projectxml/Importer.h"
#include "storage/file/cFileInfo.h"
#include "support/SharedProjectFiles.h"
#include "support/WorkingInstant.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the program's prompts: it keeps the collection and item of each OK alert and
// answers the other questions at once, so no import waits for a user.
class CountingPrompts : public IPromptHost {
public:
    std::vector<std::pair<Long, Long>> alerts;
    void SHOW_OK_ALERT(Long, Long collection, Long item) override { alerts.emplace_back(collection, item); }
    bool SHOW_CAN_ALERT(Long, Long, Long) override { return false; }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
};

// Gives an empty string both for a missing child and for an empty one, and accepts a null node, so
// callers need no checks of their own. Where the difference counts, HasChild is asked instead.
std::string ChildText(XML::CXMLObject* node, const char* tag) {
    XML::CXMLObject* child = node ? node->FindEmbeddedChild(std::string(tag), false) : nullptr;
    return child ? child->GetText() : std::string();
}

bool HasChild(XML::CXMLObject* node, const char* tag) {
    return node && node->FindEmbeddedChild(std::string(tag), false) != nullptr;
}

Long Number(const std::string& text) { return XML::StringUtilities::LongFromString(text); }

// Tells the elapsed duration formats, which run through nights and weekends rather than working
// time; tasks with one are left out of the comparison of early dates.
bool ElapsedFormat(Long f) {
    switch (f) {
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
    case 20:
    case 36:
    case 38:
    case 40:
    case 42:
    case 44:
    case 52:
        return true;
    default:
        return false;
    }
}

using testsupport::SameWorkingInstant;

// Known differences, each from what the reader does by design: the file's finish 09:08:24 is
// read to the minute and the duration becomes a fraction of a work day, which the engine turns
// back into a finish one minute later.
struct KnownDifference {
    const char* file;
    const char* uid;
};
const KnownDifference kKnownDifferences[] = {{"mpxj-mspdiresource.xml", "3"}};

bool IsKnownDifference(const std::string& file, const std::string& uid) {
    for (const KnownDifference& k : kKnownDifferences)
        if (file == k.file && uid == k.uid) return true;
    return false;
}

// Day number and minute of the day, for the failure messages.
std::string MomentText(const rMoment& m) { return std::to_string(m.day) + "/" + std::to_string(m.minute); }

// Each file is imported as a user would open it and then read again as plain XML. What the
// document holds is compared with what the XML calls for: rows, resources, links and assignments
// by count, actual and early dates by moment.
TEST(ProjectXMLSharedFiles, ImportScheduleAndMatchTheStoredEarlyDates) {
    VANTREL_SHARED_PROJECT_FILES(files);
    CountingPrompts prompts;
    PromptHost_Set(&prompts);
    std::printf("%-58s %10s %8s %6s %6s %6s %6s %6s\n", "file", "comparable", "matching", "rows", "bars",
                "links", "rsrc", "asgn");
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        // The list is shared by all files, so an alert of an earlier file must not count against
        // this one.
        prompts.alerts.clear();
        cStr p(path.string().c_str());
        // Not silent, so that whatever the import would complain about reaches prompts. The new
        // file info is left to Import, which releases it.
        cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &p), false);
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(prompts.alerts.empty());
        EXPECT_EQ(wDBMgr->DBMgr_CurDB(), doc);
        EXPECT_EQ(doc->getSourceFormat(), 1);

        XML::CXMLDocument xml;
        XML::CXMLObject* root = xml.ReadXMLStream(path.string().c_str());
        ASSERT_NE(root, nullptr);
        auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
        auto* resources = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_RsrcViewModel());
        ASSERT_NE(schedule, nullptr);
        // Activities: every task but UID 0, null rows included, in the file's order.
        std::vector<XML::CXMLObject*> tasks;
        if (XML::CXMLObject* list = root->FindEmbeddedChild(std::string("Tasks"), false))
            for (XML::CXMLObject* t : list->GetObjects())
                if (Number(ChildText(t, "UID")) != 0) tasks.push_back(t);
        // Fatal, because from here on task i of the list is taken to be line i + 1 of the
        // schedule.
        ASSERT_EQ(schedule->SRpt_RecDisTbl_NumLines(), Long(tasks.size()));
        Long resourceCount = 0;
        if (XML::CXMLObject* list = root->FindEmbeddedChild(std::string("Resources"), false))
            for (XML::CXMLObject* r : list->GetObjects())
                if (Number(ChildText(r, "UID")) != 0) ++resourceCount;
        EXPECT_EQ(resources->SRpt_RecDisTbl_NumLines(), resourceCount);

        // Bars: ordinary tasks with a Start; links: those between two of them, each pair once;
        // assignments: those of a bar and a resource of the file with Work, each pair once.
        std::map<Long, UInt> barOfTask;
        std::set<Long> summaries;
        for (size_t i = 0; i < tasks.size(); ++i) {
            const Long uid = Number(ChildText(tasks[i], "UID"));
            if (Number(ChildText(tasks[i], "Summary")) == 1) summaries.insert(uid);
            // The first visible bar of the row, where 0 and NilUI both mean that it has none.
            // Summaries are remembered apart, as they may have a bar and still must not count as
            // an end of a link.
            const UInt bar =
                doc->VPlnDB_Activity_VisBar_RecID(schedule->SRpt_RecDisTbl_RecID(Long(i + 1)), 1);
            if (bar != 0 && bar != NilUI) barOfTask[uid] = bar;
        }
        // A set of pairs, because a file may name the same predecessor twice for one task and the
        // document is then expected to hold a single link.
        std::set<std::pair<Long, Long>> links;
        for (XML::CXMLObject* t : tasks)
            for (XML::CXMLObject* link : t->GetObjects()) {
                if (link->GetXMLTag() != "PredecessorLink") continue;
                const Long pred = Number(ChildText(link, "PredecessorUID")),
                           succ = Number(ChildText(t, "UID"));
                if (barOfTask.count(pred) && barOfTask.count(succ) && !summaries.count(pred) &&
                    !summaries.count(succ))
                    links.emplace(pred, succ);
            }
        Long linkCount = 0, assignmentCount = 0;
        for (const auto& [uid, bar] : barOfTask) {
            SuccessorsTable table;
            // Each link is found in the table of its predecessor's bar, so adding up the
            // successors of all bars counts it once.
            doc->getSuccessorsTable(bar, table);
            linkCount += table.mNumLines;
            assignmentCount += doc->getAssignDB()->countResourcesAssigned(Long(bar));
        }
        EXPECT_EQ(linkCount, Long(links.size()));
        std::set<Long> resourceUIDs;
        if (XML::CXMLObject* list = root->FindEmbeddedChild(std::string("Resources"), false))
            for (XML::CXMLObject* r : list->GetObjects())
                if (Number(ChildText(r, "UID")) != 0) resourceUIDs.insert(Number(ChildText(r, "UID")));
        std::set<std::pair<Long, Long>> assignments;
        if (XML::CXMLObject* list = root->FindEmbeddedChild(std::string("Assignments"), false))
            for (XML::CXMLObject* a : list->GetObjects()) {
                const Long task = Number(ChildText(a, "TaskUID")),
                           resource = Number(ChildText(a, "ResourceUID"));
                // An assignment without Work, of a task without a bar, or of a resource not in the
                // file or with UID 0, is not expected in the document.
                if (barOfTask.count(task) && resourceUIDs.count(resource) && HasChild(a, "Work"))
                    assignments.emplace(task, resource);
            }
        EXPECT_EQ(assignmentCount, Long(assignments.size()));

        Long comparable = 0, matching = 0;
        for (size_t i = 0; i < tasks.size(); ++i) {
            XML::CXMLObject* t = tasks[i];
            const UInt activity = schedule->SRpt_RecDisTbl_RecID(Long(i + 1));
            const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(activity, 1);
            const bool null = Number(ChildText(t, "IsNull")) == 1;
            const bool summary = Number(ChildText(t, "Summary")) == 1;
            // Bars: ordinary tasks with a Start; none for null rows and summaries.
            if (null || summary || !HasChild(t, "Start")) {
                // A summary with a Start is passed over unchecked, as it may have a bar or not; a
                // null row or a task without a Start must have none.
                if (null || !HasChild(t, "Start")) {
                    EXPECT_TRUE(bar == 0 || bar == NilUI) << "row " << i + 1;
                }
                continue;
            }
            ASSERT_TRUE(bar != 0 && bar != NilUI) << "row " << i + 1;
            // A finished task keeps its percentage and its actual dates.
            if (Number(ChildText(t, "PercentComplete")) >= 100 && HasChild(t, "ActualFinish")) {
                Double percent = 0;
                doc->getPercentComplete(bar, percent);
                EXPECT_DOUBLE_EQ(percent, 100.0) << "task UID " << ChildText(t, "UID");
                rMoment actualStart, actualFinish;
                doc->getActualStartMoment(bar, actualStart);
                doc->getActualFinishMoment(bar, actualFinish);
                // The file's text goes through the import's own reading of moments, so both sides
                // are cut to whole minutes alike and can be compared exactly.
                const rMoment as = ProjectXML::ImportText::MomentOf(ChildText(t, "ActualStart"));
                const rMoment af = ProjectXML::ImportText::MomentOf(ChildText(t, "ActualFinish"));
                EXPECT_TRUE(as == actualStart && af == actualFinish)
                    << "task UID " << ChildText(t, "UID") << ": file " << MomentText(as) << " to "
                    << MomentText(af) << ", got " << MomentText(actualStart) << " to "
                    << MomentText(actualFinish);
            }
            // What is left is tasks whose place the engine has to work out by itself: not manual,
            // not started, not in elapsed time, and with both early dates stored to compare with.
            if (Number(ChildText(t, "Manual")) == 1 || Number(ChildText(t, "PercentComplete")) != 0 ||
                HasChild(t, "ActualStart") || ElapsedFormat(Number(ChildText(t, "DurationFormat"))) ||
                !HasChild(t, "EarlyStart") || !HasChild(t, "EarlyFinish"))
                continue;
            ++comparable;
            const rMoment es = ProjectXML::ImportText::MomentOf(ChildText(t, "EarlyStart"));
            const rMoment ef = ProjectXML::ImportText::MomentOf(ChildText(t, "EarlyFinish"));
            rMoment gotStart, gotFinish;
            doc->getEarlyStartMoment(bar, gotStart);
            doc->getEarlyFinishMoment(bar, gotFinish);
            const cWrkCal* calendar = doc->getWorkCalendar(Long(bar));
            // SameWorkingInstant is given the bar's own calendar, so the moments are compared as
            // points of working time and not as bare day and minute.
            const bool ok =
                SameWorkingInstant(calendar, es, gotStart) && SameWorkingInstant(calendar, ef, gotFinish);
            if (ok) ++matching;
            // For a listed task the expectation is turned round. It has already been counted as
            // comparable, so the printed line shows one match fewer than comparable tasks.
            if (IsKnownDifference(path.filename().string(), ChildText(t, "UID"))) {
                // Still different; when it matches, the entry goes.
                EXPECT_FALSE(ok) << "task UID " << ChildText(t, "UID") << " now matches";
                continue;
            }
            EXPECT_TRUE(ok) << "task UID " << ChildText(t, "UID") << " \"" << ChildText(t, "Name")
                            << "\": file " << MomentText(es) << " to " << MomentText(ef) << ", got "
                            << MomentText(gotStart) << " to " << MomentText(gotFinish);
        }
        std::printf("%-58s %10ld %8ld %6ld %6ld %6ld %6ld %6ld\n", path.filename().string().c_str(),
                    long(comparable), long(matching), long(tasks.size()), long(barOfTask.size()),
                    long(linkCount), long(resourceCount), long(assignmentCount));
        // Closed before the next file, so that open documents do not pile up over the run. Record
        // ids taken from this document mean nothing afterwards.
        wDBMgr->DBMgr_Close_DB(doc);
    }
    // prompts is a local of this test, and the global host must not point at it once the test has
    // ended.
    PromptHost_Set(nullptr);
}

}  // namespace
