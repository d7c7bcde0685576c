// The shipped sample: the schedule document that the build makes from the sample Project XML
// file opens through the package with every task, link, resource and assignment of the file, at
// the file's dates; a move of its resourced task undoes exactly; and the convert tool that makes
// it refuses what it cannot do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PrivateHome.h"
#include "ProcessRun.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "exchange/projectxml/Importer.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "support/GanttFixture.h"
#include "support/WorkingInstant.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/gantt/cSchedSRE.h"

// Named: the test files of this executable are compiled together.
namespace sampledocumenttest {

namespace fs = std::filesystem;
using ZOV::RetainPointer;

// The expected names, dates, links and assignments are read from this file when the test runs, so
// most edits to the sample need no change here; the fixed counts and names below do.
const std::string kSampleXML = std::string(VANTREL_SOURCE_DIR) + "/samples/office-move.xml";

// A null node and a missing child both give an empty text, so a caller cannot tell a missing
// element from an empty one.
std::string ChildText(XML::CXMLObject* node, const char* tag) {
    XML::CXMLObject* child = node ? node->FindEmbeddedChild(std::string(tag), false) : nullptr;
    return child ? child->GetText() : std::string();
}

Long Number(const std::string& text) { return XML::StringUtilities::LongFromString(text); }

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

using testsupport::SameWorkingInstant;

// Day 100, minute 480 reads "100/480". Two moments give the same text exactly when both parts are
// equal, which lets the undo test compare moments as strings.
std::string MomentText(const rMoment& m) { return std::to_string(m.day) + "/" + std::to_string(m.minute); }

// Opens a schedule document through its package, as the Open command does.
cVPlnDB* OpenDocument(const std::string& path) {
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    cDB* opened = nullptr;
    // release() hands the package over, so pkg must not be used after this line. A result other
    // than 0 means that the open failed.
    if (wDBMgr->DBMgr_Open_DB(pkg.release(), false, true, &opened, true) != 0) return nullptr;
    return dynamic_cast<cVPlnDB*>(opened);
}

class SampleDocumentTest : public testing::Test {
protected:
    // The private home comes first, so that the start-up already finds its variables set.
    void SetUp() override {
        mHome = apptest::EnterPrivateHome("vantrel-sample");
        ASSERT_TRUE(Vantrel_Startup(&mApp));
    }
    void TearDown() override {
        // The manager may be missing when the start-up failed. Position 1 is closed again and
        // again until none is left, so the loop ends only because each close shortens the list.
        // The shutdown follows, and the folder goes last, when the program no longer uses it.
        if (wDBMgr)
            while (wDBMgr->ObjPosSrv_Num_Pos() > 0)
                wDBMgr->DBMgr_Close_DB(wDBMgr->DBMgr_DB(wDBMgr->ObjPosSrv_Get_ID(1)));
        Vantrel_Shutdown();
        fs::remove_all(mHome);
    }

    cVPlnDB* Open(const std::string& path) { return OpenDocument(path); }

    cUApp mApp;
    fs::path mHome;
};

// Checks the opened document against the XML it was made from: first the tasks, which also gives
// the map from file UIDs to bars, then the links and assignments through that map, and last the
// calendar.
TEST_F(SampleDocumentTest, TheBuiltSampleHasEveryTaskOfTheFileAtItsDates) {
    XML::CXMLDocument xml;
    XML::CXMLObject* root = xml.ReadXMLStream(kSampleXML.c_str());
    ASSERT_NE(root, nullptr);
    std::vector<XML::CXMLObject*> tasks;
    // In Project XML the task with UID 0 stands for the project itself; it is no line of the
    // schedule and would shift the pairing below by one.
    for (XML::CXMLObject* t : root->FindEmbeddedChild(std::string("Tasks"), false)->GetObjects())
        if (Number(ChildText(t, "UID")) != 0) tasks.push_back(t);
    // What the sample stands for: about thirty tasks under three summaries.
    ASSERT_EQ(tasks.size(), 33u);

    cVPlnDB* doc = Open(VANTREL_SAMPLE_VRL);
    ASSERT_NE(doc, nullptr) << VANTREL_SAMPLE_VRL;
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    // The loop pairs tasks and lines by position, which makes sense only when there are as many of
    // one as of the other.
    ASSERT_EQ(schedule->SRpt_RecDisTbl_NumLines(), Long(tasks.size()));

    std::map<Long, UInt> barOfTask;
    Long summaries = 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
        XML::CXMLObject* t = tasks[i];
        SCOPED_TRACE(ChildText(t, "Name"));
        const UInt activity = schedule->SRpt_RecDisTbl_RecID(Long(i + 1));
        cStr name;
        doc->getActivityName(activity, name);
        EXPECT_EQ(Utf8(name), ChildText(t, "Name"));
        // A summary has only its name compared and gets no entry in barOfTask. With 33 tasks and 3
        // summaries, 30 tasks have their bar and dates checked.
        if (Number(ChildText(t, "Summary")) == 1) {
            ++summaries;
            continue;
        }
        const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(activity, 1);
        // Both 0 and NilUI are ruled out as record numbers before the bar is used.
        ASSERT_TRUE(bar != 0 && bar != NilUI);
        barOfTask[Number(ChildText(t, "UID"))] = bar;
        // The importer's own reader turns the file's text into moments, so both sides of the
        // comparison follow the same rules.
        const rMoment start = ProjectXML::ImportText::MomentOf(ChildText(t, "Start"));
        const rMoment finish = ProjectXML::ImportText::MomentOf(ChildText(t, "Finish"));
        rMoment gotStart, gotFinish;
        doc->getEarlyStartMoment(bar, gotStart);
        doc->getEarlyFinishMoment(bar, gotFinish);
        const cWrkCal* calendar = doc->getWorkCalendar(Long(bar));
        // Instants are compared with the help of the bar's calendar and not field by field; the
        // message gives the raw day and minute of each for a failure.
        EXPECT_TRUE(SameWorkingInstant(calendar, start, gotStart) &&
                    SameWorkingInstant(calendar, finish, gotFinish))
            << "file " << MomentText(start) << " to " << MomentText(finish) << ", got "
            << MomentText(gotStart) << " to " << MomentText(gotFinish);
    }
    EXPECT_EQ(summaries, 3);

    // Every link of the file, with its type and lag; between them they use all four types.
    static const Int kTypeOf[] = {kLink_FinishToFinish, kLink_FinishToStart, kLink_StartToFinish,
                                  kLink_StartToStart};
    std::set<Int> types;
    Long lagged = 0, links = 0;
    for (XML::CXMLObject* t : tasks)
        for (XML::CXMLObject* link : t->GetObjects()) {
            if (link->GetXMLTag() != "PredecessorLink") continue;
            ++links;
            // The file stores a link under its successor and names the predecessor in it, while
            // the document is asked from the predecessor's side. Hence pred comes from the link
            // and succ from the task around it.
            const Long pred = Number(ChildText(link, "PredecessorUID")), succ = Number(ChildText(t, "UID"));
            SCOPED_TRACE(testing::Message() << "link " << pred << " to " << succ);
            // Project XML numbers the types 0 finish-to-finish, 1 finish-to-start, 2
            // start-to-finish and 3 start-to-start, and kTypeOf follows that order. The number is
            // used as an index, so it must lie in 0 to 3.
            const Int type = kTypeOf[Number(ChildText(link, "Type"))];
            // LinkLag is in tenths of a minute: 4800 in the file is a lag of 480 minutes, or eight
            // hours.
            const Long lag = Number(ChildText(link, "LinkLag")) / 10;
            types.insert(type);
            lagged += lag != 0;
            SuccessorsTable table;
            doc->getSuccessorsTable(barOfTask[pred], table);
            bool found = false;
            // Lines count from 1. A predecessor may have several successors, so lines that lead to
            // other bars are passed over, and found tells whether the wanted one was there at all.
            for (Long k = 1; k <= table.mNumLines; ++k) {
                const rSuccLinkTL line = table.Line(k);
                if (line.bar != barOfTask[succ]) continue;
                found = true;
                EXPECT_EQ(line.link.type, type);
                EXPECT_EQ(line.link.lag, lag);
            }
            EXPECT_TRUE(found);
        }
    EXPECT_EQ(types.size(), 4u);
    EXPECT_GE(lagged, 4);

    // The two resources and their assignments.
    auto* resources = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_RsrcViewModel());
    ASSERT_NE(resources, nullptr);
    ASSERT_EQ(resources->SRpt_RecDisTbl_NumLines(), 2);
    // A set, so the order in which the resources are listed does not matter.
    std::set<std::wstring> names;
    for (Long line = 1; line <= 2; ++line) {
        std::wstring name;
        doc->getResourceName(Long(resources->SRpt_RecDisTbl_RecID(line)), name);
        names.insert(name);
    }
    EXPECT_EQ(names, (std::set<std::wstring>{L"Facilities team", L"Removal crew"}));
    // Summed over the bars, the assigned resources must equal the number of entries under
    // Assignments in the file, so one lost or doubled in the import shows.
    Long assigned = 0;
    for (const auto& [uid, bar] : barOfTask)
        assigned += doc->getAssignDB()->countResourcesAssigned(Long(bar));
    EXPECT_EQ(assigned,
              Long(root->FindEmbeddedChild(std::string("Assignments"), false)->GetObjects().size()));

    // The company's away day is no working day; the day before is.
    const cWrkCal* calendar = doc->getWorkCalendar(Long(barOfTask.begin()->second));
    ASSERT_NE(calendar, nullptr);
    // The arguments are month, day, year. 26 March 2027 is a Friday, so a plain Monday-to-Friday
    // week would not explain the day off.
    EXPECT_FALSE(calendar->isWorkDay(cDateTime::DateTime_DayNum_From_Date(3, 26, 2027)));
    EXPECT_TRUE(calendar->isWorkDay(cDateTime::DateTime_DayNum_From_Date(3, 25, 2027)));
}

// "Draw the floor plan" lasts three days, on which the removal crew works 24 hours. Its start
// moved one day later, as a drag of the start handle moves it, shortens the bar and the work;
// undo gives back its start, finish, duration and work and every bar record of the document as
// they were, and redo the moved state.
TEST_F(SampleDocumentTest, UndoOfAStartMoveOnTheResourcedTaskGivesBackItsDatesDurationAndWork) {
    // The document is opened by the function given to GanttFixture. As a local of the test, f is
    // destroyed before TearDown closes what is still open and shuts the program down.
    struct Fixture : GanttFixture {
        Fixture() : GanttFixture([] { return OpenDocument(VANTREL_SAMPLE_VRL); }, nullptr) {}
    } f;
    ASSERT_NE(f.doc, nullptr) << VANTREL_SAMPLE_VRL;
    ASSERT_NE(f.report, nullptr);
    f.MakeEditor();
    UInt activity = 0;
    // The search ends at the first line of that name; activity stays 0 when there is none, which
    // the assertion below catches.
    for (Long line = 1; line <= f.report->SRpt_RecDisTbl_NumLines() && activity == 0; ++line) {
        cStr name;
        f.doc->getActivityName(f.report->SRpt_RecDisTbl_RecID(line), name);
        if (Utf8(name) == "Draw the floor plan") activity = f.report->SRpt_RecDisTbl_RecID(line);
    }
    ASSERT_NE(activity, 0);
    const UInt bar = f.doc->VPlnDB_Activity_VisBar_RecID(activity, 1);
    cBarAssTbl* assigned = f.doc->getAssignDB()->getAssignedResources(bar);
    // With exactly one assignment, position 1 in state() can only be the removal crew's. The
    // pointer is read again after each undo and redo, so the table must stay the same object
    // throughout.
    ASSERT_TRUE(assigned && assigned->countAssignments() == 1);
    struct State {
        std::string start, finish;
        Double duration = 0.0, work = 0.0;
    };
    // Reads the document anew at each call, so the same lambda serves before the move, after it
    // and after each undo or redo.
    auto state = [&] {
        State s;
        rMoment m;
        f.doc->getScheduledStartMoment(bar, m);
        s.start = MomentText(m);
        f.doc->getScheduledFinishMoment(bar, m);
        s.finish = MomentText(m);
        f.doc->getScheduledDuration(bar, s.duration);
        s.work = assigned->getAssignmentByPosition(1)->getWorkMinutes();
        return s;
    };
    // Every set of records is taken with these same options; with different ones the comparison
    // would report fields that the move never touched.
    const GanttRecordOptions options{.calculatedFields = false, .objectFields = false};
    auto expectState = [&](const State& want, const GanttRecords& records, const char* when) {
        SCOPED_TRACE(when);
        const State now = state();
        EXPECT_EQ(now.start, want.start);
        EXPECT_EQ(now.finish, want.finish);
        EXPECT_DOUBLE_EQ(now.duration, want.duration);
        EXPECT_DOUBLE_EQ(now.work, want.work);
        // RecordsDiff gives an empty text for equal records; otherwise the text itself appears in
        // the failure and tells what differs.
        EXPECT_EQ(GanttFixture::RecordsDiff(records, f.DocumentRecords(options)), "");
    };
    const State before = state();
    const GanttRecords beforeRecords = f.DocumentRecords(options);
    // 24 hours of work are 24 * 60 = 1440 minutes.
    ASSERT_DOUBLE_EQ(before.work, 24.0 * 60);

    // The 1440 here is the distance of the move, one day in minutes, and only happens to equal the
    // work checked above.
    ASSERT_TRUE(f.editor->VPlnSRE_Move_Sel_Items(f.report->lineOfRecord(activity), Int(kBarsFile), bar,
                                                 Int(kItemTrk_Scheduled | kItemTrk_MovesStart), 1440, 0,
                                                 true));
    const State moved = state();
    const GanttRecords movedRecords = f.DocumentRecords(options);
    // The move must have changed something, or an undo that does nothing would pass the checks
    // below.
    ASSERT_NE(moved.start, before.start);
    ASSERT_NE(moved.work, before.work) << "the work followed the shorter bar";
    ASSERT_NE(CurCmnd, nullptr);

    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    expectState(before, beforeRecords, "after the undo");
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    expectState(moved, movedRecords, "after the redo");
    // The second undo shows that the redo left the command fit to be undone again.
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    expectState(before, beforeRecords, "after the second undo");
    // Called while f, and with it the document the command worked on, still exists.
    DISP_CurCmnd();
}

TEST_F(SampleDocumentTest, TheConvertToolWritesADocumentAndRefusesWhatItCannotDo) {
    const fs::path work = mHome / "convert";
    fs::create_directories(work);
    const std::string tool = VANTREL_CONVERT_TOOL;
    // RunProcess drops the inherited VANTREL_ variables, so the data folder has to be handed to
    // the tool explicitly.
    const std::string data = std::string("VANTREL_DATA_DIR=") + VANTREL_SOURCE_DIR;
    const std::string good = (work / "office-move.vrl").string();
    const std::string notXML = (work / "notes.xml").string();
    std::ofstream(notXML) << "these are no schedule\n";
    const std::string kept = (work / "kept.xml").string();
    // This copy serves as both input and output in one case; were the tool to write to it, the
    // sample in the source tree would still be whole.
    fs::copy_file(kSampleXML, kept);

    // The statuses expected are 0 for a written document, 2 for wrong arguments and 1 for an input
    // that cannot be read.
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string output;  // a file that must exist afterwards, empty for none
    } cases[] = {
        {"a sample", {kSampleXML, good}, 0, good},
        {"no arguments", {}, 2, ""},
        {"one argument", {kSampleXML}, 2, ""},
        {"the input as the output", {kept, kept}, 2, ""},
        {"a file that is no XML", {notXML, (work / "notes.vrl").string()}, 1, ""},
        {"a missing file", {(work / "missing.xml").string(), (work / "missing.vrl").string()}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), tool);
        const apptest::ProcessResult run = apptest::RunProcess(args, work, {data});
        EXPECT_EQ(run.status, c.status) << run.output;
        if (c.status == 0) {
            EXPECT_TRUE(fs::is_regular_file(c.output));
            // The lower bound only rules out an empty or barely begun file; the content is the
            // concern of the tests above.
            EXPECT_GT(fs::file_size(c.output), 1000u);
        } else {
            EXPECT_FALSE(run.output.empty());
            // With the tool put in front, args[1] is the input and args[2] the output, and three
            // entries mean that both were given. Equal paths are left out because that file is the
            // input and rightly exists; the comparison after the loop covers it.
            if (args.size() == 3 && args[1] != args[2]) {
                EXPECT_FALSE(fs::exists(args[2]));
            }
        }
    }
    // The refused run left its input alone.
    std::ifstream a(kSampleXML), b(kept);
    // Stream buffer iterators skip no white space, so the two files are compared whole.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}),
              std::string(std::istreambuf_iterator<char>(b), {}));
}

}  // namespace sampledocumenttest
