/*
 * Imports small project texts, from a temporary file or straight from memory, and checks the
 * records, links, calendars and assignments that the document then holds. The fixture sets the
 * global prompt and import hosts before each test, which records alerts and fixes today, and
 * afterwards closes the documents gathered in opened. Small builders nest into each other to make
 * the XML. The long tests import one text several times with a shortcut on and off and compare the
 * documents value by value; a further import made like the expected one shows which values differ
 * at each import and are left out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "database/buffer/cLRBf.h"
#include "database/db/cDBMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/field/cRsrcRateFld.h"
#include "document/outline/cWBSProp.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "engine/work/WorkContour.h"
#include "engine/work/WorkRange.h"
#include "exchange/IImportHost.h"
#include "exchange/InstallExchangeHosts.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/mindmap/IMindMapOptionsHost.h"
#include "exchange/projectxml/ImportXML.h"
#include "exchange/projectxml/Importer.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "support/RecordingRecalcEngines.h"
#include "support/SharedProjectFiles.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/IRecalcEngines.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Keeps each OK alert in the order shown and answers the other prompts at once. Tests that import
// more than once clear the list in between, or an alert of one import would be taken for one of
// the next.
class RecordingPrompts : public IPromptHost {
public:
    std::vector<std::pair<Long, Long>> alerts;
    void SHOW_OK_ALERT(Long, Long collection, Long item) override { alerts.emplace_back(collection, item); }
    bool SHOW_CAN_ALERT(Long, Long, Long) override { return false; }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
};

// A fixed "today" for the rates in effect.
class FixedClockHost : public IImportHost {
public:
    // SetUp makes this 15 June 2011, 10:00. Of several rate ranges the import must take the one
    // that holds this moment, so changing it changes which rate the resource tests expect.
    rMoment today;
    rMoment now() const override { return today; }
    // A default document whose day unit shades no non-working time, as a user may keep it.
    bool plainDays = false;
    // Resources the new document has before the import reads the file's.
    std::vector<std::wstring> presentResources;
    // Lets the base class make the document and then alters it before the import sees it, so a
    // test can start from a document that is not in its plain state. A null document is passed on
    // as null.
    cVPlnDB* newSchedule(const cStr& defaultName, Int kind) override {
        cVPlnDB* doc = IImportHost::newSchedule(defaultName, kind);
        // The conditional yields null unless there is a document, plainDays is set and the view
        // model has the expected class, so the shading is switched off only when all three hold.
        if (auto* schedule =
                doc && plainDays ? dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel()) : nullptr)
            schedule->SRpt_Set_ShadeNonWrk(2, false);
        for (const std::wstring& name : presentResources) {
            // A wrapper of its own for each name: nothing commits it here, its row is entered when
            // it goes out of scope at the end of the loop body. One wrapper kept over the loop
            // would overwrite a single name instead of adding rows.
            LRBfWrapper buffers(doc ? dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_RsrcViewModel()) : nullptr,
                                kResourcesFile);
            if (cVPlnLRBf* buffer = buffers.GetLRBf(kResourcesFile))
                buffer->setString(kResourcesFile, 2, name);
        }
        return doc;
    }
};

// Owns everything a test shares: the two hosts and the documents to close. Tests reach the import
// through ImportText or ImportPath, which look after the closing; a document got in another way
// has to be put into opened by the test itself.
class ProjectXMLImport : public testing::Test {
protected:
    void SetUp() override {
        PromptHost_Set(&prompts);
        Long day = NilL;
        cStr text("2011-06-15");
        // Turns the text into a day number; 600 is the minute of the day, 10:00.
        cDateTime::DateTime_DayNum_From_Str(&text, &day, 2);
        host.today = rMoment(day, 600);
        ImportHost_Set(&host);
    }
    // The documents are closed while both hosts are still in place. The hosts are members of the
    // fixture, so the global pointers must be cleared before it is destroyed.
    void TearDown() override {
        for (cVPlnDB* doc : opened)
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        PromptHost_Set(nullptr);
        ImportHost_Set(nullptr);
    }

    // The new file info holds one reference for its creator. Import takes that reference over, so
    // a caller who still needs the object afterwards must retain it first.
    static cFileInfo* FileFor(const std::string& path) {
        cStr p(path.c_str());
        return new cFileInfo(0, 0, &p);
    }

    // A failed import gives null, which is returned but not kept, so TearDown closes real
    // documents only.
    cVPlnDB* ImportPath(const std::string& path, bool silent) {
        cVPlnDB* doc = ImportXML::Import(FileFor(path), silent);
        if (doc) opened.push_back(doc);
        return doc;
    }

    // The file is named after the running test, so tests do not overwrite each other's files,
    // while a second import within one test replaces the first text. A text that is to be imported
    // twice must therefore be kept by the test.
    cVPlnDB* ImportText(const std::string& xml, bool silent = false) {
        const std::string path = std::string(testing::TempDir()) + "vrl_import_" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
        // The stream is a temporary that ends with this statement, so the text is flushed and the
        // file closed before the import opens it. Binary mode keeps the bytes as given, which the
        // malformed and non-ASCII texts need.
        std::ofstream(path, std::ios::binary) << xml;
        return ImportPath(path, silent);
    }

    // Wraps the body in a Project that starts on 1 June 2009, a Monday, at 08:00. The body is put
    // in unescaped and in the order given, so tests can place elements out of their usual order,
    // such as a derived calendar before its base.
    static std::string Project(const std::string& body) {
        return "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
               "<StartDate>2009-06-01T08:00:00</StartDate>" +
               body + "</Project>";
    }

    // Gives null if the view model is of another class; the tests use the result unchecked, after
    // asserting the document itself.
    static cVPlnSRpt* Schedule(cVPlnDB* doc) {
        return dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    }
    static cVPlnSRpt* Resources(cVPlnDB* doc) {
        return dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_RsrcViewModel());
    }
    // Lines count from 1 in the order of display, which for a fresh import is the order of the
    // tasks in the file without the task of UID 0.
    static UInt Activity(cVPlnDB* doc, Long line) { return Schedule(doc)->SRpt_RecDisTbl_RecID(line); }
    // The first visible bar of that line. A row without one gives 0 or NilUI, so this must be used
    // on rows that are known to have a bar.
    static UInt Bar(cVPlnDB* doc, Long line) {
        return doc->VPlnDB_Activity_VisBar_RecID(Activity(doc, line), 1);
    }

    // Day number of a date written year, month, day, with the minute of the day given apart: 480
    // is 08:00, 720 is 12:00 and 1020 is 17:00.
    static rMoment At(const char* date, Int minute) {
        Long day = NilL;
        cStr text(date);
        cDateTime::DateTime_DayNum_From_Str(&text, &day, 2);
        return rMoment(day, minute);
    }

    RecordingPrompts prompts;
    FixedClockHost host;
    // Documents that TearDown closes. Whoever puts one in must not close it as well.
    std::vector<cVPlnDB*> opened;
};

// Puts the UID first and the rest behind it as raw XML, so names with markup characters would have
// to be escaped by the caller.
std::string Task(Long uid, const std::string& rest) {
    return "<Task><UID>" + std::to_string(uid) + "</UID>" + rest + "</Task>";
}

// The texts fail at different depths: nothing to read, no root, a root in the wrong case, another
// program's root, elements left open, and document type declarations. For the user they are all
// the same case and give the same alert.
TEST_F(ProjectXMLImport, FilesThatAreNoProjectGiveTheUnreadableAlertAndNoDocument) {
    const char* const kTexts[] = {
        "",
        "<?xml version=\"1.0\"?>",
        "<?xml version=\"1.0\"?><project><Name>x</Name></project>",
        "<?xml version=\"1.0\"?><APIBusinessObjects><Project/></APIBusinessObjects>",
        "<Project><Tasks>",
        // Entity declarations are refused by the reader, and nothing outside the file is read.
        "<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY e \"x\">]><Project><Name>&e;</Name></Project>",
        "<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<Project><Name>&e;</Name></Project>",
        "<?xml version=\"1.0\"?><!DOCTYPE Project SYSTEM \"project.dtd\"><Project><Name>n</Name></Project>",
    };
    // The unreadable alert comes even in a silent import. That sets it apart from the alert for a
    // task without UID, which a silent import keeps to itself.
    for (bool silent : {false, true}) {
        for (const char* text : kTexts) {
            prompts.alerts.clear();
            // The number of open documents. It must be the same after a failure, or an empty
            // document would be left behind for a file that could not be read.
            const Long before = wDBMgr->ObjPosSrv_Num_Pos();
            EXPECT_EQ(ImportText(text, silent), nullptr) << text;
            EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 200}})) << text;
            EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), before) << text;
        }
    }
    // Nesting beyond the reader's cap.
    std::string deep = "<Project>";
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    prompts.alerts.clear();
    EXPECT_EQ(ImportText(deep), nullptr);
    EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 200}}));
}

// Mind maps are told apart from other XML files and go to their own import, which opens an empty
// map as an empty document without a word.
TEST_F(ProjectXMLImport, MindMapsGoToTheMindMapImport) {
    // Says yes to the options question without showing anything; otherwise the mind map import
    // would have to wait for an answer.
    struct TakeTheOptions : IMindMapOptionsHost {
        bool showOptions(cVPlnDB*, MindManagerXML::Importer::Options&, Int) override { return true; }
    } options;
    // The host is global and not one that the fixture resets, so the former one is kept here and
    // put back at the end of the test.
    IMindMapOptionsHost* const previous = MindMapOptionsHost_Get();
    MindMapOptionsHost_Set(&options);
    for (const char* root : {"ap:Map", "ap:MapTemplate"}) {
        // The root is closed at once, so the map has no topics. The namespace is given because the
        // prefix ap in the root's name needs one.
        const std::string text = std::string("<?xml version=\"1.0\"?><") + root +
                                 " xmlns:ap=\"http://schemas.mindjet.com/MindManager/Application/2003\"/>";
        SCOPED_TRACE(root);
        prompts.alerts.clear();
        const Long before = wDBMgr->ObjPosSrv_Num_Pos();
        EXPECT_NE(ImportText(text, false), nullptr);
        EXPECT_TRUE(prompts.alerts.empty());
        // Exactly one document more, so the file was not opened by both imports.
        EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), before + 1);
    }
    MindMapOptionsHost_Set(previous);
}

// Three ways through the import: a root that is no Project, a Project whose Task lies outside
// Tasks, and a task without UID that makes the import fail half way. Each has to release the file
// info it was given exactly once.
TEST_F(ProjectXMLImport, TheFileInfoIsReleasedOnceOnEveryPath) {
    for (const std::string& text : {std::string("<x/>"), Project(Task(1, "<Name>A</Name>")),
                                    Project("<Tasks><Task><Name>no uid</Name></Task></Tasks>")}) {
        const std::string path = std::string(testing::TempDir()) + "vrl_release.xml";
        std::ofstream(path, std::ios::binary) << text;
        cFileInfo* file = FileFor(path);
        // The second reference keeps the object alive, so that its count can be read after the
        // import. It goes from 1 to 2 here and back to 1 when Import gives up its own; a count of
        // 2 would mean a leak, and a second release would leave nothing to read.
        file->retain();
        cVPlnDB* doc = ImportXML::Import(file, true);
        if (doc) opened.push_back(doc);
        EXPECT_EQ(file->retainCount(), 1) << text;
        // Gives up the reference taken by the test, which is the last one.
        DISP_Obj(file);
    }
}

// The first task is sound and the second is not, and still nothing of the file is kept: no
// document comes back and the count of open ones is as before. The alert is another item than the
// one for unreadable files, and a silent import shows none.
TEST_F(ProjectXMLImport, ATaskWithoutUIDFailsTheWholeImport) {
    const std::string text =
        Project("<Tasks>" + Task(1, "<Name>A</Name>") + "<Task><Name>B</Name></Task></Tasks>");
    const Long before = wDBMgr->ObjPosSrv_Num_Pos();
    EXPECT_EQ(ImportText(text, false), nullptr);
    EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 98}}));
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), before);
    prompts.alerts.clear();
    EXPECT_EQ(ImportText(text, true), nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), before);
}

// Feeds the project's own settings without any task, so what the document holds can come only from
// the project pass.
TEST_F(ProjectXMLImport, ProjectSettings) {
    // The new document starts with the shading of its day unit switched off, so the true value at
    // the end of the test must have been set by the import.
    host.plainDays = true;
    cVPlnDB* doc = ImportText(Project("<CalendarUID>77</CalendarUID><MinutesPerDay>480</MinutesPerDay>"
                                      "<MinutesPerWeek>2400</MinutesPerWeek><WeekStartDay>1</WeekStartDay>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    // The file counts minutes: 480 over 60 gives 8 hours a day and 2400 over 60 gives 40 a week.
    EXPECT_DOUBLE_EQ(doc->getHoursPerDay(), 8.0);
    EXPECT_DOUBLE_EQ(doc->getHoursPerWeek(), 40.0);
    // The document numbers the days of the week one higher than the file, so the file's 1 becomes
    // 2.
    EXPECT_EQ(Schedule(doc)->SRpt_WeekStartDay(), 2);
    EXPECT_EQ(Schedule(doc)->SRpt_WeekMode(), 1);
    Long calendar = 0;
    doc->getProjectWorkCalendarId(kThisFileGUID, calendar);
    // 77 names no Calendar of the file: the standard calendar.
    EXPECT_EQ(calendar, 1);
    EXPECT_EQ(doc->getSourceFormat(), 1);
    EXPECT_EQ(doc->getDurationUnits(), 4);
    EXPECT_EQ(doc->getWorkUnits(), 2);
    EXPECT_FALSE(Schedule(doc)->SRpt_WrkTimeOnly(2));
    EXPECT_TRUE(Schedule(doc)->SRpt_ShadeNonWrk(2));
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), doc);
}

// Five tasks go in and four rows come out, since the task of UID 0 stands for the project itself.
// The rest shows what the task pass makes of outline levels, of a task without a name, of
// durations and of a constraint on a summary.
TEST_F(ProjectXMLImport, TasksOutlineDurationsAndSummaryConstraint) {
    cVPlnDB* doc = ImportText(
        Project("<Tasks>" + Task(0, "<Name>project</Name>") +
                Task(1, "<Name>Top</Name><Summary>1</Summary><OutlineLevel>1</OutlineLevel>"
                        "<Start>2009-06-01T08:00:00</Start><ConstraintType>4</ConstraintType>") +
                Task(2, "<Name>A</Name><OutlineLevel>2</OutlineLevel><Start>2009-06-01T08:00:00</Start>"
                        "<Finish>2009-06-03T17:00:00</Finish>") +
                Task(3, "<Name>B</Name><OutlineLevel>3</OutlineLevel><Start>2009-06-01T08:00:00</Start>"
                        "<Finish>2009-06-01T17:00:00</Finish>") +
                Task(4, "<OutlineLevel>2</OutlineLevel><Start>2009-06-01T08:00:00</Start>"
                        "<Finish>2009-06-01T17:00:00</Finish>") +
                "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(Schedule(doc)->SRpt_RecDisTbl_NumLines(), 4);
    // The file's OutlineLevel values, taken over as they are. They go down by one level between
    // the third and the fourth row, which ends the outline below task 2.
    const Int levels[] = {1, 2, 3, 2};
    for (Long line = 1; line <= 4; ++line)
        EXPECT_EQ(doc->VPlnDB_Activity_Level(Activity(doc, line)), levels[line - 1]);
    Double revised = 0, scheduled = 0;
    doc->getRevisedDuration(Bar(doc, 2), revised);
    doc->getScheduledDuration(Bar(doc, 2), scheduled);
    // From 1 June 08:00 to 3 June 17:00 are three working days. Without a baseline in the file the
    // scheduled duration is the same as the revised one.
    EXPECT_DOUBLE_EQ(revised, 3.0);
    EXPECT_DOUBLE_EQ(scheduled, 3.0);
    cStr name;
    doc->getActivityName(Activity(doc, 4), name);
    std::string utf8;
    name.Str_Get_UTF8string(utf8);
    // A task without a Name is entered with a single space, not with an empty text.
    EXPECT_EQ(utf8, " ");
    // One master summary bar, start no earlier than the summary's Start.
    Long masters = 0;
    UInt master = 0;
    // The number of bars is not known, so the loop asks for one after the other until 0 or NilUI
    // says that there are no more. Visible bars count from 1.
    for (Long n = 1;; ++n) {
        const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(Activity(doc, 1), n);
        if (!bar || bar == NilUI) break;
        if (doc->isMasterSummaryBar(bar)) ++masters, master = bar;
    }
    ASSERT_EQ(masters, 1);
    // The constraint is numbered differently on the two sides: ConstraintType 4 of the file is 3
    // in the document.
    EXPECT_EQ(doc->getConstraintType(master), 3u);
    rMoment m;
    doc->getConstraintMoment(master, m);
    EXPECT_EQ(m.day, At("2009-06-01", 0).day);
    // 480 is the minute of 08:00, so the time of the summary's Start is kept and not just its day.
    EXPECT_EQ(m.minute, 480);
}

}  // namespace

namespace {

// The same fixture under a second suite name, for the tests that look at single passes of the
// importer.
class ProjectXMLPasses : public ProjectXMLImport {};

// Builds a link as it stands within the succeeding task, so the task that holds it is the
// successor and pred the predecessor. The lag is in tenths of a minute: 4800 is 480 minutes, one
// working day of eight hours.
std::string Link(Long pred, Long type, Long lag) {
    return "<PredecessorLink><PredecessorUID>" + std::to_string(pred) + "</PredecessorUID><Type>" +
           std::to_string(type) + "</Type><LinkLag>" + std::to_string(lag) +
           "</LinkLag><LagFormat>7</LagFormat>"
           "</PredecessorLink>";
}

// An ordinary task of one working day, 1 June 08:00 to 17:00, with a name made from its UID. The
// rest follows the dates, which suits links, extended attributes and progress.
std::string Plain(Long uid, const std::string& rest = "") {
    return Task(uid, "<Name>T" + std::to_string(uid) +
                         "</Name><Start>2009-06-01T08:00:00</Start>"
                         "<Finish>2009-06-01T17:00:00</Finish>" +
                         rest);
}

// Each case is a file of two tasks with one link between them, read back from the successors of
// the first bar.
TEST_F(ProjectXMLPasses, LinkTypesAndLags) {
    struct Case {
        Long type, lag;
        Int documentType;
        Long minutes;
    };
    // File types 1, 0, 2 and 3 become 1, 3, 4 and 2 in the document. The lag is divided by ten and
    // loses its fraction: 15 tenths give 1 minute, not 1.5 or 2. A negative lag, a lead, stays
    // negative.
    const Case kCases[] = {{1, 4800, 1, 480}, {0, 0, 3, 0},  {2, 0, 4, 0},
                           {3, 0, 2, 0},      {1, 15, 1, 1}, {1, -4800, 1, -480}};
    for (const Case& c : kCases) {
        cVPlnDB* doc =
            ImportText(Project("<Tasks>" + Plain(1) + Plain(2, Link(1, c.type, c.lag)) + "</Tasks>"));
        ASSERT_NE(doc, nullptr) << c.type;
        SuccessorsTable table;
        doc->getSuccessorsTable(Bar(doc, 1), table);
        ASSERT_EQ(table.mNumLines, 1) << c.type;
        EXPECT_EQ(table.Line(1).bar, Bar(doc, 2));
        EXPECT_EQ(table.Line(1).link.type, c.documentType) << c.type;
        EXPECT_EQ(table.Line(1).link.lag, c.minutes) << c.type;
        EXPECT_EQ(table.Line(1).link.lagCalendar, -3);
    }
    prompts.alerts.clear();
    // Link types end at 3. A 4 is not turned into some default: it makes the whole import fail.
    EXPECT_EQ(ImportText(Project("<Tasks>" + Plain(1) + Plain(2, Link(1, 4, 0)) + "</Tasks>"), true),
              nullptr);
}

// The first task is a summary and cannot be the end of a link here. The successor would lose its
// place if the link were just dropped, so it gets a constraint of type 3 at its own Start in the
// file, 2 June 08:00, instead of a predecessor.
TEST_F(ProjectXMLPasses, ALinkFromASummaryPinsTheSuccessorAtItsStart) {
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" + Task(1, "<Name>S</Name><Summary>1</Summary><Start>2009-06-01T08:00:00</Start>") +
        Task(2, "<Name>B</Name><Start>2009-06-02T08:00:00</Start><Finish>2009-06-02T17:00:00</Finish>" +
                    Link(1, 1, 0)) +
        "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    PredecessorsTable table;
    doc->getPredecessorsTable(Bar(doc, 2), table);
    EXPECT_EQ(table.mNumLines, 0);
    EXPECT_EQ(doc->getConstraintType(Bar(doc, 2)), 3u);
    rMoment m;
    doc->getConstraintMoment(Bar(doc, 2), m);
    EXPECT_EQ(m.day, At("2009-06-02", 0).day);
    EXPECT_EQ(m.minute, 480);
}

// Tasks 1 and 2 each have the other as predecessor, and task 3 has itself. The import must come to
// an end with a document and without an alert; which of the links survive is not laid down here.
TEST_F(ProjectXMLPasses, ALinkCycleStillImports) {
    cVPlnDB* doc = ImportText(Project("<Tasks>" + Plain(1, Link(2, 1, 0)) + Plain(2, Link(1, 1, 0)) +
                                      Plain(3, Link(3, 1, 0)) + "</Tasks>"));
    EXPECT_NE(doc, nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
}

// Like Task, for resources: the UID first, then the rest as raw XML. Type 1 in the tests is a
// person who works, type 0 a material.
std::string Resource(Long uid, const std::string& rest) {
    return "<Resource><UID>" + std::to_string(uid) + "</UID>" + rest + "</Resource>";
}

// Three resources of the same name, two with calendar UIDs that no Calendar of the file has and
// one that is a material. None of this may give an alert.
TEST_F(ProjectXMLPasses, ResourcesNamesRatesAndCalendars) {
    // Two ranges of the same rate table that join at the turn of the year: 50 until the end of
    // 2009 and 60 from 2010 on. The fixed clock stands in 2011, so the second range is the one in
    // effect.
    const std::string rates =
        "<Rates><Rate><RatesFrom>1984-01-01T00:00:00</RatesFrom><RatesTo>2009-12-31T23:59:00</RatesTo>"
        "<RateTable>0</RateTable><StandardRate>50</StandardRate></Rate>"
        "<Rate><RatesFrom>2010-01-01T00:00:00</RatesFrom><RatesTo>2049-12-31T23:59:00</RatesTo>"
        "<RateTable>0</RateTable><StandardRate>60</StandardRate></Rate></Rates>";
    cVPlnDB* doc = ImportText(Project(
        "<Resources>" + Resource(1, "<Name>Ann</Name><Type>1</Type><CalendarUID>-1</CalendarUID>" + rates) +
        Resource(2, "<Name>Ann</Name><Type>1</Type><CalendarUID>99</CalendarUID>") +
        Resource(3, "<Name>Ann</Name><Type>0</Type><CostPerUse>2500</CostPerUse>") + "</Resources>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    cVPlnSRpt* resources = Resources(doc);
    ASSERT_EQ(resources->SRpt_RecDisTbl_NumLines(), 3);
    const char* const kNames[] = {"Ann", "Ann 2", "Ann 3"};
    // The first resource keeps its name and the later ones take the first free number, in the
    // order of the file.
    for (Long line = 1; line <= 3; ++line) {
        std::wstring name;
        doc->getResourceName(resources->SRpt_RecDisTbl_RecID(line), name);
        // Widens the plain ASCII name character by character, which would not do for UTF-8 texts
        // beyond ASCII.
        EXPECT_EQ(name, std::wstring(kNames[line - 1], kNames[line - 1] + std::strlen(kNames[line - 1])));
    }
    // The range that holds the import's day (2011): 60 an hour.
    const rRsrcRateData rate =
        cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(5, resources->SRpt_RecDisTbl_RecID(1), doc);
    // 60 for the unit of an hour, and 60 divided by 60 minutes gives the rate of 1 per minute
    // below.
    EXPECT_DOUBLE_EQ(rate.ratePerUnit, 60.0);
    EXPECT_EQ(rate.unit, 2);
    EXPECT_DOUBLE_EQ(rate.ratePerMinute, 1.0);
    // A material resource keeps its cost per use and has no rates.
    EXPECT_TRUE(cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(5, resources->SRpt_RecDisTbl_RecID(3), doc)
                    .ratePerMinute == NilD);
    // The file gives money in hundredths, so a CostPerUse of 2500 is 25.00 in the document.
    EXPECT_DOUBLE_EQ(
        doc->DB_Get_Val_As_Dbl(kResourcesFile, kResourcesFile, 4, resources->SRpt_RecDisTbl_RecID(3)), 25.0);
}

// A rate list that breaks off (a Rate without its table, or without its dates) is not read: the
// resource keeps its own rates.
TEST_F(ProjectXMLPasses, ARateListThatBreaksOffLeavesTheResourcesOwnRates) {
    // The first list has neither table nor dates, the second has the table but no dates. Both
    // offer a rate of 70, which must not show up.
    const char* const kBroken[] = {
        "<Rate><StandardRate>70</StandardRate></Rate>",
        "<Rate><RateTable>0</RateTable><StandardRate>70</StandardRate></Rate>",
    };
    for (const char* broken : kBroken) {
        SCOPED_TRACE(broken);
        cVPlnDB* doc = ImportText(Project(
            "<Resources>" +
            Resource(1, std::string("<Name>Ann</Name><Type>1</Type><StandardRate>40</StandardRate><Rates>") +
                            broken + "</Rates>") +
            "</Resources>"));
        ASSERT_NE(doc, nullptr);
        const rRsrcRateData rate =
            cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(5, Resources(doc)->SRpt_RecDisTbl_RecID(1), doc);
        // 40 is the StandardRate written beside the list. Getting 70 would mean that the broken
        // entry was used after all, and an empty rate that it had wiped out the resource's own.
        EXPECT_DOUBLE_EQ(rate.ratePerUnit, 40.0);
    }
}

// A name that the text collation finds equal to one the document holds (case counts; accents
// and character width do not) takes the first free number; the pass keeps an index of the names,
// which must answer as a comparison with every name would, the document's own names among them.
TEST_F(ProjectXMLPasses, ResourceNamesEqualByCollationAreNumbered) {
    host.presentResources = {L"Bob", L"Carl 2"};
    // How the first names come about: the accented and the full-width name both equal Ann and
    // become 2 and 3. The given name Ann 2 then equals the accented one with its 2, so it gets a
    // second number and becomes Ann 2 2. The next plain Ann finds 2 and 3 taken and becomes Ann 4.
    // Names that differ in case stay as they are.
    struct Case {
        const char* given;
        const wchar_t* entered;
    } const kCases[] = {
        {"Ann", L"Ann"},
        {"ann", L"ann"},
        {"\xC3\x81nn", L"\u00C1nn 2"},
        {"\xEF\xBC\xA1\xEF\xBD\x8E\xEF\xBD\x8E", L"\uFF21\uFF4E\uFF4E 3"},
        {"Ann 2", L"Ann 2 2"},
        {"Ann", L"Ann 4"},
        {"Anne", L"Anne"},
        {"Bob", L"Bob 2"},
        {"bob", L"bob"},
        {"Carl", L"Carl"},
        {"Carl", L"Carl 3"},
        {"Bo\xCC\x81\x62", L"Bo\u0301b 3"},
    };
    std::string list;
    Long uid = 1;
    // Each case becomes one resource with the next UID, so the order of the cases is the order of
    // entry, on which the numbers depend.
    for (const Case& c : kCases)
        list += Resource(uid++, std::string("<Name>") + c.given + "</Name><Type>1</Type>");
    cVPlnDB* doc = ImportText(Project("<Resources>" + list + "</Resources>"));
    ASSERT_NE(doc, nullptr);
    cVPlnSRpt* resources = Resources(doc);
    const Long present = Long(host.presentResources.size());
    // Two resources were present and twelve are added, which makes fourteen lines.
    ASSERT_EQ(resources->SRpt_RecDisTbl_NumLines(), present + Long(std::size(kCases)));
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].given);
        std::wstring name;
        doc->getResourceName(resources->SRpt_RecDisTbl_RecID(present + Long(i) + 1), name);
        EXPECT_EQ(name, std::wstring(kCases[i].entered));
    }
}

// The unique text entry of a row buffer that leaves out the search of the other records gives
// the same value, flags and answers as the ordinary entry, for texts no other record holds.
TEST_F(ProjectXMLPasses, AKnownUniqueNameIsEnteredAsTheOrdinaryEntryEntersIt) {
    // One record is present, so the ordinary entry has something to search; none of the texts
    // below equals its name.
    host.presentResources = {L"Held"};
    cVPlnDB* doc = ImportText(Project(""));
    ASSERT_NE(doc, nullptr);
    const char* const kTexts[] = {
        "Ann", " Ann ",         "\xC3\x81nn", "",
        " ",   "A\xEF\xBC\xA1", "x 2",        "Name that is rather long for a resource but still a name"};
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        // Two buffers for a new row each, one for either way of entering the same text. They exist
        // side by side, so any difference comes from the entry and not from the state of the
        // document.
        LRBfWrapper ordinary(Resources(doc), kResourcesFile), unique(Resources(doc), kResourcesFile);
        cVPlnLRBf* a = ordinary.GetLRBf(kResourcesFile);
        cVPlnLRBf* b = unique.GetLRBf(kResourcesFile);
        ASSERT_TRUE(a && b);
        cStr name;
        name.Str_Cpy(std::string(text));
        bool changedA = false, changedB = false;
        // Compares the results that the two calls return; the changed flags, the modified marks
        // and the stored texts are compared after it. Texts with blanks around them and empty ones
        // are among the cases, as these are where an entry may alter or refuse what it is given.
        EXPECT_EQ(a->setValue(kResourcesFile, 2, nullptr, &name, &changedA),
                  b->setUniqueValue(kResourcesFile, 2, nullptr, &name, &changedB));
        EXPECT_EQ(changedA, changedB);
        EXPECT_EQ(a->isValueModified(kResourcesFile, 2), b->isValueModified(kResourcesFile, 2));
        std::wstring valueA, valueB;
        a->getString(kResourcesFile, 2, valueA);
        b->getString(kResourcesFile, 2, valueB);
        EXPECT_EQ(valueA, valueB);
        // Both rows are thrown away. If one were entered, its name would stand in the document for
        // the texts that follow, and the condition that no other record holds the text could be
        // broken.
        ordinary.Discard();
        unique.Discard();
    }
}

// The defaults plan of an import's passes enters every new record as the walk of all fields
// does: each field of each record the same, but for those that differ between two records made
// the same way (new identities, line numbers).
TEST_F(ProjectXMLPasses, NewRecordsAreTheSameWithTheDefaultsPlan) {
    cVPlnDB* doc = ImportText(Project(""));
    ASSERT_NE(doc, nullptr);
    // NilD and NilL in a case mean that the field is not entered at all, so the record has to get
    // its default for it. A duration or percentage of 0 is a real entry.
    struct Input {
        const char* name;
        Double duration;
        Long calendar;
        Double percent;
    } const kInputs[] = {{"A", NilD, NilL, 0}, {"B", 2.5, 1, NilD}, {"C", 0, NilL, 100}, {"D", 1, 1, 40}};
    // One task and one resource entered from each input; the records made.
    struct Made {
        UInt activity, bar, resource;
    };
    // Enters a task and then a resource, each through a wrapper of its own block, and gives back
    // the ids of the records made. If a buffer is missing it returns ids of 0, which the
    // comparison below refuses.
    auto enter = [&](const Input& in, const std::string& suffix) {
        Made made{};
        {
            LRBfWrapper buffers(Schedule(doc), kActivitiesFile, kBarsFile);
            cVPlnLRBf* activity = buffers.GetLRBf(kActivitiesFile);
            cVPlnLRBf* bar = buffers.GetLRBf(kBarsFile);
            if (!activity || !bar) return made;
            cStr name;
            name.Str_Cpy(std::string(in.name) + suffix);
            activity->setValue(kActivitiesFile, 2, nullptr, &name, nullptr);
            // Only values that are given are set on the bar; setting a field to nil would count as
            // an entry and hide the default that the test is about.
            if (in.duration != NilD) bar->setDouble(kBarsFile, 10, in.duration);
            if (in.calendar != NilL) bar->setLong(kBarsFile, 59, in.calendar);
            if (in.percent != NilD) bar->setDouble(kBarsFile, 16, in.percent);
            EXPECT_TRUE(buffers.Commit());
        }
        // A new row is added at the end of the table, so the last line is the record just made.
        // The block above has ended by then, so the row is entered and its buffers are gone.
        made.activity = Activity(doc, Schedule(doc)->SRpt_RecDisTbl_NumLines());
        made.bar = doc->VPlnDB_Activity_VisBar_RecID(made.activity, 1);
        {
            LRBfWrapper buffers(Resources(doc), kResourcesFile);
            cStr name;
            name.Str_Cpy(std::string("R") + in.name + suffix);
            if (cVPlnLRBf* resource = buffers.GetLRBf(kResourcesFile))
                resource->setValue(kResourcesFile, 2, nullptr, &name, nullptr);
            EXPECT_TRUE(buffers.Commit());
        }
        made.resource = Resources(doc)->SRpt_RecDisTbl_RecID(Resources(doc)->SRpt_RecDisTbl_NumLines());
        return made;
    };
    // Each input is entered three times with a different suffix, since the names of resources may
    // not be the same. The first two rounds both run without the plan and serve to find the fields
    // that differ anyway.
    std::vector<Made> walked, again, planned;
    for (const Input& in : kInputs) walked.push_back(enter(in, ""));
    for (const Input& in : kInputs) again.push_back(enter(in, " 2"));
    {
        // The plan is in force as long as this object lives, so only the third round is inside the
        // block.
        cLRBf::DefaultsMemo defaults;
        for (const Input& in : kInputs) planned.push_back(enter(in, " 3"));
    }
    // The raw bytes of a stored value, so that nothing is lost by rounding or formatting. An empty
    // value gives no bytes, which differs from a stored zero.
    auto bytes = [&](UInt file, UInt field, UInt record) {
        cFld* f = doc->DB_Fld(file, field);
        const rValue v = f->Fld_Get_Value(record, false);
        return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
    };
    Long compared = 0;
    for (size_t i = 0; i < std::size(kInputs); ++i) {
        SCOPED_TRACE(kInputs[i].name);
        // Pairs each file with the member of Made that holds its record, so one loop can serve all
        // three files.
        const std::pair<UInt, UInt Made::*> kFiles[] = {
            {kActivitiesFile, &Made::activity}, {kBarsFile, &Made::bar}, {kResourcesFile, &Made::resource}};
        for (const auto& [file, member] : kFiles) {
            ASSERT_NE(walked[i].*member, 0) << file;
            ASSERT_NE(planned[i].*member, 0);
            const Long highest = doc->DB_File(file)->File_Highest_FldID();
            for (UInt field = 1; field <= UInt(highest); ++field) {
                cFld* f = doc->DB_Fld(file, field);
                // Gaps in the numbering of the fields are skipped, and so are fields that store
                // objects; what is compared is plain stored values.
                if (!f || f->Fld_Stores_Objects()) continue;
                const auto a = bytes(file, field, walked[i].*member);
                // Differs between two records made the same way, such as a name with its suffix or
                // a new identity, so it says nothing about the plan.
                if (a != bytes(file, field, again[i].*member)) continue;
                EXPECT_EQ(a, bytes(file, field, planned[i].*member)) << "file " << file << " field " << field;
                ++compared;
            }
        }
    }
    // Guards against a test that passes because nearly everything was skipped.
    EXPECT_GT(compared, 100);
}

// One assignment with timephased work, followed by two that must not become assignments: a second
// one of the same task and resource, and one of a resource that the file does not have.
TEST_F(ProjectXMLPasses, ContouredAssignmentFromTimephasedWork) {
    // Four hours of work spread over a day of eight working hours, so the contour has to show an
    // effort of one half.
    const std::string tp =
        "<TimephasedData><Type>1</Type><UID>1</UID><Start>2009-06-01T08:00:00</Start>"
        "<Finish>2009-06-01T17:00:00</Finish><Unit>2</Unit><Value>PT4H0M0S</Value></TimephasedData>";
    const std::string assignment = "<Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID>"
                                   "<Work>PT8H0M0S</Work><WorkContour>8</WorkContour>" +
                                   tp + "</Assignment>";
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" + Plain(1) + "</Tasks><Resources>" + Resource(1, "<Name>R</Name><Type>1</Type>") +
        "</Resources><Assignments>" + assignment +
        "<Assignment><UID>2</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID><Work>PT2H0M0S</Work></"
        "Assignment>"
        "<Assignment><UID>3</UID><TaskUID>1</TaskUID><ResourceUID>-65535</ResourceUID><Work>PT2H0M0S</Work>"
        "</Assignment></Assignments>"));
    ASSERT_NE(doc, nullptr);
    cAssignDB* table = doc->getAssignDB();
    cAssignment* a = table->getAssignment(Long(Bar(doc, 1)), Long(Resources(doc)->SRpt_RecDisTbl_RecID(1)));
    ASSERT_NE(a, nullptr);
    // Positions count from 1. Nothing at 2 means that neither the repeated pair nor the unknown
    // resource was added to the bar.
    EXPECT_EQ(table->getAssignmentByPosition(Long(Bar(doc, 1)), 2), nullptr);
    const WorkRangeTable& ranges = a->getWorkContour().getWorkContourTable();
    bool found = false;
    // Minutes are working minutes from the start of the bar: 08:00 to 17:00 with its break makes 0
    // to 480. In that range 240 minutes of work over 480 give 0.5. Other ranges may be in the
    // table as well, so the loop looks for this one.
    for (const WorkRange& r : ranges)
        if (r.getStartDurationMinute() == 0 && r.getFinishDurationMinute() == 480) {
            found = true;
            EXPECT_DOUBLE_EQ(r.getPercentEffort(), 0.5);
        }
    EXPECT_TRUE(found);
}

TEST_F(ProjectXMLPasses, CalendarsDerivedBeforeBaseAndExceptionDays) {
    const std::string week =
        "<WeekDays><WeekDay><DayType>0</DayType><DayWorking>0</DayWorking><TimePeriod>"
        "<FromDate>2009-01-02T00:00:00</FromDate><ToDate>2009-01-04T23:59:00</ToDate></TimePeriod></WeekDay>"
        "</WeekDays>";
    // The derived calendar comes first and names a base that has not been read yet, and the
    // project's own CalendarUID comes after both. The importer has to tie them together whatever
    // their order.
    cVPlnDB* doc = ImportText(
        Project("<Calendars><Calendar><UID>5</UID><Name>Derived</Name><IsBaseCalendar>0</IsBaseCalendar>"
                "<BaseCalendarUID>3</BaseCalendarUID></Calendar>"
                "<Calendar><UID>3</UID><Name>Base</Name><IsBaseCalendar>1</IsBaseCalendar>" +
                week + "</Calendar></Calendars><CalendarUID>3</CalendarUID>"));
    ASSERT_NE(doc, nullptr);
    WorkCalendarDB* cals = doc->getWorkCalendarDB();
    cStr base("Base"), derived("Derived");
    const Long baseId = cals->findCalendarId(base, 0);
    const Long derivedId = cals->findCalendarId(derived, 1);
    // NilL is the answer for a name that is not found, so these lines also show that both
    // calendars were made under their own names.
    ASSERT_NE(baseId, NilL);
    ASSERT_NE(derivedId, NilL);
    // The base is given in the file as UID 3 but held in the document under the id of the calendar
    // there, so the two are compared by id.
    EXPECT_EQ(cals->getWorkCalendar(derivedId)->getBaseCalendarId(), baseId);
    Long project = 0;
    doc->getProjectWorkCalendarId(kThisFileGUID, project);
    EXPECT_EQ(project, baseId);
}

}  // namespace

namespace {

// The text that a field of an activity shows, as UTF-8. Being the shown text it also serves for
// fields that are not texts themselves.
std::string ActivityText(cVPlnDB* doc, UInt activity, UInt field) {
    cStr text;
    doc->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, field, activity, nullptr, &text);
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    return utf8;
}

// Goes the way the program takes for any file the user opens, not through ImportXML directly, so
// it also shows that the kind of file is recognised and that the document comes back fully
// calculated.
TEST_F(ProjectXMLPasses, AForeignFileOpensThroughTheDocumentManagersOpenPath) {
    // The foreign file host is what DBMgr_Open_Foreign_File asks; it has to be installed before
    // the call and is taken away again at the end of the test.
    InstallExchangeHosts();
    // The extension is in capitals on purpose of the case: the file must be recognised all the
    // same.
    const std::string path = std::string(testing::TempDir()) + "PLAN.XML";
    std::ofstream(path, std::ios::binary)
        << Project("<Tasks>" +
                   Task(1, "<Name>Top</Name><Summary>1</Summary><OutlineLevel>1</OutlineLevel>"
                           "<Start>2009-06-01T08:00:00</Start>") +
                   Plain(2, "<OutlineLevel>2</OutlineLevel>") +
                   Plain(3, "<OutlineLevel>2</OutlineLevel>" + Link(2, 1, 0)) + "</Tasks>");
    cFileInfo* file = FileFor(path);
    cDB* db = DBMgr_Open_Foreign_File(file, false);
    auto* doc = dynamic_cast<cVPlnDB*>(db);
    ASSERT_NE(doc, nullptr);
    // This document did not come through ImportPath, so it has to be handed to TearDown here.
    opened.push_back(doc);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), db);
    // Marked as modified, as it exists only in memory and in no file of the program's own kind.
    EXPECT_TRUE(doc->DB_Mod());
    EXPECT_EQ(doc->getSourceFormat(), 1);
    // Scheduled: the second task follows the first.
    rMoment first, second;
    doc->getEarlyStartMoment(Bar(doc, 2), first);
    doc->getEarlyStartMoment(Bar(doc, 3), second);
    EXPECT_EQ(first.day, At("2009-06-01", 0).day);
    // Both tasks have the same dates in the file, 1 June. The link puts the second one on the next
    // working day, which shows that the schedule has been calculated and not just copied.
    EXPECT_EQ(second.day, At("2009-06-02", 0).day);
    // Outline parents and WBS codes already set.
    EXPECT_EQ(ActivityText(doc, Activity(doc, 1), 16), "1");
    // The third row is the second child of the first, so its code is 1.2; the codes depend on the
    // outline being in place when they are made.
    EXPECT_EQ(ActivityText(doc, Activity(doc, 3), 16), "1.2");
    EXPECT_FALSE(ActivityText(doc, Activity(doc, 2), 17).empty());
    // A file of the program's own kind is not taken.
    cStr own("/tmp/plan.vrl");
    // A file that is not taken stays with the caller, so unlike the first one this info is
    // disposed of by the test.
    cFileInfo* mine = new cFileInfo(0, 0, &own);
    EXPECT_EQ(DBMgr_Open_Foreign_File(mine, false), nullptr);
    DISP_Obj(mine);
    ForeignFileHost_Set(nullptr);
}

// Three tasks, one for each subject: the first has no length, the second has costs and two
// baselines, and the third has a baseline that runs backwards.
TEST_F(ProjectXMLPasses, MilestoneStyleBaselinesAndCosts) {
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" +
        Task(1, "<Name>M</Name><Start>2009-06-01T08:00:00</Start><Finish>2009-06-01T08:00:00</Finish>") +
        Task(2, "<Name>B</Name><Start>2009-06-01T08:00:00</Start><Finish>2009-06-03T17:00:00</Finish>"
                "<FixedCost>12345</FixedCost><Baseline><Number>0</Number><Start>2009-06-01T08:00:00</Start>"
                "<Finish>2009-06-05T17:00:00</Finish></Baseline>"
                "<Baseline><Number>3</Number><Cost>150000</Cost></Baseline>") +
        Task(3, "<Name>C</Name><Start>2009-06-01T08:00:00</Start><Finish>2009-06-01T17:00:00</Finish>"
                "<Baseline><Number>0</Number><Start>2009-06-03T10:00:00</Start><Finish>2009-06-02T12:00:00</"
                "Finish>"
                "</Baseline>") +
        "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    // The style that the document itself regards as the one for milestones; the test does not rely
    // on a fixed number for it.
    const UInt milestone = doc->VPlnDB_Get_First_MilestoneStyleID();
    ASSERT_NE(milestone, 0u);
    UInt style = 0;
    doc->getBarStyleID(Bar(doc, 1), style);
    // Task 1 is a milestone because start and finish are the same moment; the file has no
    // Milestone element for it.
    EXPECT_EQ(style, milestone);
    doc->getBarStyleID(Bar(doc, 2), style);
    EXPECT_NE(style, milestone);
    Double scheduled = 0, revised = 0;
    doc->getScheduledDuration(Bar(doc, 2), scheduled);
    doc->getRevisedDuration(Bar(doc, 2), revised);
    // The scheduled duration comes from baseline 0, 1 to 5 June, five working days. The revised
    // one comes from the task's own dates, 1 to 3 June, three days. As the two differ, the bar
    // counts as revised.
    EXPECT_DOUBLE_EQ(scheduled, 5.0);
    EXPECT_DOUBLE_EQ(revised, 3.0);
    EXPECT_TRUE(doc->isBarRevised(Bar(doc, 2)));
    // Costs are in hundredths here too: 12345 gives 123.45, and the 150000 of baseline 3 gives
    // 1500.00. The second is kept in a field of its own and leaves the scheduled dates alone.
    EXPECT_NEAR(doc->DB_Get_Val_As_Dbl(kBarsFile, kBarsFile, 46, Bar(doc, 2)), 123.45, 1e-9);
    EXPECT_NEAR(doc->DB_Get_Val_As_Dbl(kBarsFile, kBarsFile, 1612, Bar(doc, 2)), 1500.0, 1e-9);
    // A baseline that starts after it finishes: 08:00 to 17:00 of the finish day.
    rMoment start, finish;
    doc->VPlnDB_Get_Bar_Sched_Moms(Bar(doc, 3), &start, &finish);
    // The baseline starts on 3 June at 10:00 and finishes on 2 June at 12:00. The finish decides
    // the day and both times are replaced, so what remains is one whole working day.
    EXPECT_EQ(start.day, At("2009-06-02", 0).day);
    EXPECT_EQ(start.minute, 480);
    EXPECT_EQ(finish.minute, 1020);
    doc->getScheduledDuration(Bar(doc, 3), scheduled);
    EXPECT_DOUBLE_EQ(scheduled, 1.0);
}

// The same field name, Text1, is defined for tasks and for resources under different FieldIDs, and
// a third definition has a FieldID that neither table knows. Values are tied to their column by
// the FieldID and not by the name.
TEST_F(ProjectXMLPasses, ExtendedAttributesBindTaskAndResourceColumns) {
    cVPlnDB* doc = ImportText(Project(
        "<ExtendedAttributes>"
        "<ExtendedAttribute><FieldID>188743731</FieldID><FieldName>Text1</FieldName><Alias>Room</Alias>"
        "</ExtendedAttribute>"
        "<ExtendedAttribute><FieldID>205520904</FieldID><FieldName>Text1</FieldName><Alias>Team</Alias>"
        "</ExtendedAttribute>"
        "<ExtendedAttribute><FieldID>188744999</FieldID><FieldName>Text31</FieldName></ExtendedAttribute>"
        "</ExtendedAttributes><Tasks>" +
        Plain(1, "<ExtendedAttribute><FieldID>188743731</FieldID><Value>R12</Value></ExtendedAttribute>"
                 "<ExtendedAttribute><FieldID>188744999</FieldID><Value>lost</Value></ExtendedAttribute>") +
        "</Tasks><Resources>" +
        Resource(
            1,
            "<Name>R</Name><Type>1</Type><ExtendedAttribute><FieldID>205520904</FieldID><Value>Blue</Value>"
            "</ExtendedAttribute>") +
        "</Resources>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    bool taskValue = false, resourceValue = false;
    // Which field of the document a column is bound to is not laid down here, so the values are
    // searched for in all fields of the three files.
    for (UInt field = 1; field < 2000; ++field) {
        cStr text;
        // A task's column may lie in the bars or in the activities, so both are looked at, each
        // with the record that belongs to the task.
        for (UInt file : {kBarsFile, kActivitiesFile}) {
            const UInt record = file == kBarsFile ? Bar(doc, 1) : Activity(doc, 1);
            if (!doc->DB_Fld(file, field)) continue;
            doc->DB_Cpy_ValueStr(file, file, field, record, nullptr, &text);
            std::string utf8;
            text.Str_Get_UTF8string(utf8);
            if (utf8 == "R12") taskValue = true;
            // The value of the unknown FieldID must not turn up anywhere, as it would then stand
            // in a column that belongs to something else.
            EXPECT_NE(utf8, "lost");
        }
        if (!doc->DB_Fld(kResourcesFile, field)) continue;
        doc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, field, Resources(doc)->SRpt_RecDisTbl_RecID(1),
                             nullptr, &text);
        std::string utf8;
        text.Str_Get_UTF8string(utf8);
        if (utf8 == "Blue") resourceValue = true;
    }
    EXPECT_TRUE(taskValue);
    EXPECT_TRUE(resourceValue);
}

// First the contour types of people's assignments, then an assignment of a material, for which the
// contour is not taken over.
TEST_F(ProjectXMLPasses, MaterialAssignmentsAndContourTypes) {
    struct Case {
        Long contour;
        Long type;
    };
    // The numbers differ between file and document: 6 becomes 8 and 1 becomes 2, while 7 stays 7.
    for (const Case& c : {Case{6, 8}, Case{7, 7}, Case{1, 2}}) {
        cVPlnDB* doc = ImportText(Project(
            "<Tasks>" + Plain(1) + "</Tasks><Resources>" + Resource(1, "<Name>W</Name><Type>1</Type>") +
            "</Resources><Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</"
            "ResourceUID>"
            "<Work>PT8H0M0S</Work><WorkContour>" +
            std::to_string(c.contour) + "</WorkContour></Assignment></Assignments>"));
        ASSERT_NE(doc, nullptr);
        cAssignment* a = doc->getAssignDB()->getAssignment(Long(Bar(doc, 1)),
                                                           Long(Resources(doc)->SRpt_RecDisTbl_RecID(1)));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Long(a->getWorkContour().getWorkContourType()), c.type) << c.contour;
    }
    // A material with a rate of 2.5. The first task has an assignment of it with Units, Work and a
    // contour, the second has one without Work.
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" + Plain(1) + Plain(2) + "</Tasks><Resources>" +
        Resource(1, "<Name>Sand</Name><Type>0</Type><StandardRate>2.5</StandardRate>") +
        "</Resources><Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID>"
        "<Units>20</Units><Work>PT20H0M0S</Work><WorkContour>6</WorkContour></Assignment>"
        "<Assignment><UID>2</UID><TaskUID>2</TaskUID><ResourceUID>1</ResourceUID></Assignment>"
        "</Assignments>"));
    ASSERT_NE(doc, nullptr);
    const Long sand = Long(Resources(doc)->SRpt_RecDisTbl_RecID(1));
    cAssignment* a = doc->getAssignDB()->getAssignment(Long(Bar(doc, 1)), sand);
    ASSERT_NE(a, nullptr);
    // The amount is 20 and the rate 2.5, so the assignment costs a fixed 50. Its contour type is 1
    // although the file says 6.
    EXPECT_DOUBLE_EQ(a->getFixedCost(true), 50.0);
    EXPECT_EQ(Long(a->getWorkContour().getWorkContourType()), 1);
    // Without Work no assignment is made.
    EXPECT_EQ(doc->getAssignDB()->getAssignment(Long(Bar(doc, 2)), sand), nullptr);
}

// One ordinary weekday and two exception periods. The second period ends before it starts, and the
// import has to come through it with the rest of the calendar intact.
TEST_F(ProjectXMLPasses, ExceptionPeriodFiledDayByDay) {
    cVPlnDB* doc = ImportText(Project(
        "<Calendars><Calendar><UID>3</UID><Name>Holidays</Name><IsBaseCalendar>1</IsBaseCalendar><WeekDays>"
        "<WeekDay><DayType>2</DayType><DayWorking>1</DayWorking><WorkingTimes><WorkingTime><FromTime>08:00:00"
        "</FromTime><ToTime>12:00:00</ToTime></WorkingTime></WorkingTimes></WeekDay>"
        "<WeekDay><DayType>0</DayType><DayWorking>0</DayWorking><TimePeriod><FromDate>2009-01-02T00:00:00"
        "</FromDate><ToDate>2009-01-04T23:59:00</ToDate></TimePeriod></WeekDay>"
        "<WeekDay><DayType>0</DayType><DayWorking>0</DayWorking><TimePeriod><FromDate>2009-01-09T00:00:00"
        "</FromDate><ToDate>2009-01-08T23:59:00</ToDate></TimePeriod></WeekDay>"
        "</WeekDays></Calendar></Calendars>"));
    ASSERT_NE(doc, nullptr);
    cStr name("Holidays");
    // The calendar is looked up by name, since its id in the document has nothing to do with the
    // UID 3 of the file.
    const Long id = doc->getWorkCalendarDB()->findCalendarId(name, 0);
    ASSERT_NE(id, NilL);
    cWrkCal* calendar = doc->getWorkCalendarDB()->getWorkCalendar(id);
    // 2 January 2009 (a Friday) is no working day; Monday 5 January works 08:00 to 12:00.
    Double minutes = NilD;
    // Counts the working minutes from midnight to midnight. minutes starts as NilD, so a result of
    // 0 is one that the call has set.
    calendar->calculateUnits(At("2009-01-02", 0), At("2009-01-03", 0), minutes, 15);
    EXPECT_EQ(minutes, 0);
    calendar->calculateUnits(At("2009-01-05", 0), At("2009-01-06", 0), minutes, 15);
    // Four hours are 240 minutes. The Monday lies just behind the exception period, so this also
    // shows that the period ends on Sunday and does not reach into the next week.
    EXPECT_EQ(minutes, 240);
}

// The mask for level 2 stands before the one for level 1, and the second mask has no length and no
// separator.
TEST_F(ProjectXMLPasses, WBSMasksBecomeLevelLines) {
    cVPlnDB* doc =
        ImportText(Project("<WBSMasks><WBSMask><Level>2</Level><Type>1</Type><Length>2</Length>"
                           "<Separator>.</Separator></WBSMask><WBSMask><Level>1</Level><Type>7</Type>"
                           "</WBSMask></WBSMasks>"));
    ASSERT_NE(doc, nullptr);
    cWBSProp* wbs = dynamic_cast<cSchedSRpt*>(Schedule(doc))->SchedSRpt_WBSProp();
    ASSERT_NE(wbs, nullptr);
    const UInt count = UInt(wbs->Num_WBSPropTblLns());
    ASSERT_GE(count, 2u);
    cWBSProp::rWBSPropTblLn line;
    // Lines count from 1 and the document may have some of its own, so the two new ones are looked
    // for at the end. They are in the order of the file.
    wbs->WBSPropTblLn(count - 1, line);
    // Type 1 becomes sequence 2, and length and separator are taken over as they are. For the
    // second mask Type 7 becomes sequence 1.
    EXPECT_EQ(line.sequence, 2u);
    EXPECT_EQ(line.length, 2u);
    EXPECT_EQ(line.separator, L".");
    wbs->WBSPropTblLn(count, line);
    EXPECT_EQ(line.sequence, 1u);
}

// Values the reader writes as numbers read back the same under a decimal comma.
TEST_F(ProjectXMLPasses, TheSameValuesUnderADecimalComma) {
    const std::string text = Project(
        "<Tasks>" + Plain(1, "<Work>PT12H30M0S</Work><FixedCost>12345</FixedCost>") + "</Tasks><Resources>" +
        Resource(
            1, "<Name>R</Name><Type>1</Type><CostPerUse>2550</CostPerUse><StandardRate>12.5</StandardRate>") +
        "</Resources>");
    // Work and fixed cost of the bar, cost per use and rate of the resource: values that could go
    // wrong if the import passed them through texts with a point.
    auto read = [&](cVPlnDB* doc) {
        return std::vector<Double>{
            doc->DB_Get_Val_As_Dbl(kBarsFile, kBarsFile, 47, Bar(doc, 1)),
            doc->DB_Get_Val_As_Dbl(kBarsFile, kBarsFile, 46, Bar(doc, 1)),
            doc->DB_Get_Val_As_Dbl(kResourcesFile, kResourcesFile, 4,
                                   Resources(doc)->SRpt_RecDisTbl_RecID(1)),
            cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(5, Resources(doc)->SRpt_RecDisTbl_RecID(1), doc)
                .ratePerUnit};
    };
    // First under the separators in force, which gives both the expected values and a check of
    // them against known numbers.
    cVPlnDB* point = ImportText(text);
    ASSERT_NE(point, nullptr);
    const std::vector<Double> expected = read(point);
    EXPECT_NEAR(expected[1], 123.45, 1e-9);
    // 2550 hundredths are 25.5; the rate of 12.5 is not in hundredths and stays as written.
    EXPECT_NEAR(expected[2], 25.5, 1e-9);
    EXPECT_NEAR(expected[3], 12.5, 1e-9);
    // The separators are static, so they hold for the whole program. Copies are kept, and they are
    // put back directly after the import and before any check that could leave the test.
    const cStr savedPoint = cNumLib::mDecPt, savedThousands = cNumLib::mThouSep;
    cNumLib::mDecPt.Str_Cpy(",");
    // With the point as the mark between thousands, 12.5 taken as local text would read as 125, so
    // a wrong reading shows up clearly.
    cNumLib::mThouSep.Str_Cpy(".");
    cVPlnDB* comma = ImportText(text);
    cNumLib::mDecPt = savedPoint;
    cNumLib::mThouSep = savedThousands;
    ASSERT_NE(comma, nullptr);
    const std::vector<Double> got = read(comma);
    // Compared with a small tolerance, as the values have gone through floating-point arithmetic.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
}

}  // namespace

namespace {

// Both tasks have the same actual dates in the file and differ in their percentage, which decides
// what becomes of the actual finish.
TEST_F(ProjectXMLPasses, ProgressHyperlinkAndNotes) {
    const std::string actual =
        "<ActualStart>2009-06-01T09:00:00</ActualStart><ActualFinish>2009-06-01T16:00:00"
        "</ActualFinish>";
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" +
        Plain(1, "<PercentComplete>50</PercentComplete>" + actual +
                     "<Hyperlink>Home</Hyperlink><HyperlinkAddress>http://example.com/a</HyperlinkAddress>"
                     "<HyperlinkSubAddress>part</HyperlinkSubAddress><Notes>First note</Notes>") +
        Plain(2, "<PercentComplete>100</PercentComplete>" + actual) + "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    rMoment start, finish;
    doc->getActualStartMoment(Bar(doc, 1), start);
    doc->getActualFinishMoment(Bar(doc, 1), finish);
    // 540 is 09:00, the time of the ActualStart. The finish that the file gives for a task half
    // done is not taken over, since it would make the task a finished one.
    EXPECT_EQ(start.minute, 540);
    EXPECT_TRUE(finish.isEmpty());
    // 100 percent: an actual finish too (the recalculation places it from the actual duration).
    doc->getActualFinishMoment(Bar(doc, 2), finish);
    EXPECT_FALSE(finish.isEmpty());
    // A plain check that the hyperlink was stored; its parts are not compared.
    EXPECT_FALSE(doc->DB_Value_Empty(kActivitiesFile, kActivitiesFile, 700, Activity(doc, 1)));
    cStr notes;
    doc->getNotes(Activity(doc, 1), notes);
    std::string utf8;
    notes.Str_Get_UTF8string(utf8);
    EXPECT_EQ(utf8, "First note");
}

}  // namespace

namespace {

// Runs the importer directly on a document with recording engines in place of the real ones. One
// text is sound and the other breaks off at a task without UID.
TEST_F(ProjectXMLPasses, RecalculatedOnceInOrderAlsoAfterAFailedPass) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case kCases[] = {{Project("<Tasks>" + Plain(1) + Plain(2, Link(1, 1, 0)) + "</Tasks>"), true},
                           {Project("<Tasks>" + Plain(1) + "<Task><Name>x</Name></Task></Tasks>"), false}};
    for (const Case& c : kCases) {
        cVPlnDB* doc = host.newSchedule(cStr("x"), 1);
        ASSERT_NE(doc, nullptr);
        // Made by the host and not by an import, so the test registers it for closing.
        opened.push_back(doc);
        cRecordingEngines engines(false);
        // Set before the importer starts, so that its calls are recorded from the first one on.
        Schedule(doc)->VPlnSRpt_Set_RecalcEngines(&engines);
        XML::CXMLDocument xml;
        XML::CXMLObject* root = xml.ReadXMLStream(c.text.data(), c.text.size());
        ASSERT_NE(root, nullptr);
        {
            // The importer lives in a block of its own, so anything it does when it goes away is
            // also in the record that is checked next.
            ProjectXML::Importer importer(doc, root);
            EXPECT_EQ(importer.Go(), c.ok);
        }
        // The same record for both cases: each engine call once, in the same order, even when a
        // pass has failed. A document that is kept or closed after a failure is thus never left
        // half calculated.
        EXPECT_EQ(engines.mCalls, "SB+PCG") << c.ok;
        // The engines are a local of the loop body while the document lives until TearDown, so the
        // pointer must not stay behind.
        Schedule(doc)->VPlnSRpt_Set_RecalcEngines(nullptr);
    }
}

// The importer can be built only for a document and a root named Project. A lower-case root, a
// null document and a null root each throw a std::string before any pass can run.
TEST_F(ProjectXMLPasses, TheConstructorRefusesWhatIsNoProject) {
    cVPlnDB* doc = host.newSchedule(cStr("x"), 1);
    ASSERT_NE(doc, nullptr);
    opened.push_back(doc);
    XML::CXMLDocument xml;
    const std::string text = "<project/>";
    XML::CXMLObject* root = xml.ReadXMLStream(text.data(), text.size());
    ASSERT_NE(root, nullptr);
    EXPECT_THROW(ProjectXML::Importer(doc, root), std::string);
    EXPECT_THROW(ProjectXML::Importer(nullptr, root), std::string);
    EXPECT_THROW(ProjectXML::Importer(doc, nullptr), std::string);
}

}  // namespace

namespace {

// Stops after the calendar pass and looks at the weeks it gathered, before they have been turned
// into calendars of the document.
TEST_F(ProjectXMLPasses, AnExceptionPeriodOfThreeDaysFilesEachUnderItsWeekday) {
    cVPlnDB* doc = host.newSchedule(cStr("x"), 1);
    ASSERT_NE(doc, nullptr);
    opened.push_back(doc);
    const std::string text = Project(
        "<Calendars><Calendar><UID>3</UID><Name>Base</Name><IsBaseCalendar>1</IsBaseCalendar><WeekDays>"
        "<WeekDay><DayType>0</DayType><DayWorking>0</DayWorking><TimePeriod><FromDate>2009-01-02T00:00:00"
        "</FromDate><ToDate>2009-01-04T23:59:00</ToDate></TimePeriod></WeekDay></WeekDays></Calendar>"
        "<Calendar><UID>4</UID><Name>No base</Name><IsBaseCalendar>0</IsBaseCalendar></Calendar>"
        "<Calendar><UID>6</UID><Name>No flag</Name></Calendar></Calendars>");
    XML::CXMLDocument xml;
    XML::CXMLObject* root = xml.ReadXMLStream(text.data(), text.size());
    ASSERT_NE(root, nullptr);
    ProjectXML::Importer importer(doc, root);
    // Called directly rather than through Go, so nothing else in the file plays a part.
    importer.ProcessCalendars(root);
    const auto& weeks = importer.calendarWeeks();
    // One week for three calendars: the second is derived but names no base, and the third does
    // not say whether it is a base, so neither has a week. The map is keyed by the UID of the
    // file.
    ASSERT_EQ(weeks.size(), 1u);
    const ProjectXML::Utils::CalendarWeek& week = weeks.at(3);
    // Friday 2, Saturday 3 and Sunday 4 January 2009: records 4, 5 and 6 (Monday first).
    const size_t kExpected[] = {0, 0, 0, 0, 1, 1, 1};
    // Days count from 0 for Monday, record by record: of the seven only Friday, Saturday and
    // Sunday have one exception each. The period was cut into days and each filed under its own
    // weekday.
    for (int d = 0; d < 7; ++d) EXPECT_EQ(week.days[d].exceptions.size(), kExpected[d]) << d;
    // An exception is the day number with its working times; no times means that the day is not
    // worked.
    EXPECT_EQ(week.days[4].exceptions[0].first, At("2009-01-02", 0).day);
    EXPECT_TRUE(week.days[4].exceptions[0].second.empty());
}

TEST_F(ProjectXMLPasses, UnknownCalendarsAndACancelledPanel) {
    // A task calendar no Calendar had: the task has none of its own and the import goes on.
    cVPlnDB* doc = ImportText(Project("<Tasks>" + Plain(1, "<CalendarUID>42</CalendarUID>") + "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    Long calendar = 0;
    doc->getTaskWorkCalendarId(Bar(doc, 1), calendar);
    // Which of the two stands for no calendar of its own is left open.
    EXPECT_TRUE(calendar == 0 || calendar == NilL) << calendar;
    // No file and the open panel cancelled: nothing, and no alert.
    EXPECT_EQ(ImportXML::Import(nullptr, false), nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
}

}  // namespace

namespace {

// Values no saving program writes, which would otherwise spend memory without end or overflow.
TEST_F(ProjectXMLPasses, OutlandishValuesAreBounded) {
    // An exception period of a thousand years, which filed day by day would make well over 300000
    // entries, and a lag that no integer can hold.
    cVPlnDB* doc = ImportText(Project(
        "<Calendars><Calendar><UID>3</UID><Name>Long</Name><IsBaseCalendar>1</IsBaseCalendar><WeekDays>"
        "<WeekDay><DayType>0</DayType><DayWorking>0</DayWorking><TimePeriod><FromDate>1900-01-01T00:00:00"
        "</FromDate><ToDate>2900-12-31T23:59:00</ToDate></TimePeriod></WeekDay></WeekDays></Calendar></"
        "Calendars>"
        "<Tasks>" +
        Plain(1) +
        Plain(2, "<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type><LinkLag>1e30</LinkLag>"
                 "</PredecessorLink>") +
        "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    SuccessorsTable table;
    doc->getSuccessorsTable(Bar(doc, 1), table);
    ASSERT_EQ(table.mNumLines, 1);
    // The link itself is kept and only its lag falls to 0, so the tasks stay in order.
    EXPECT_EQ(table.Line(1).link.lag, 0);
}

}  // namespace

namespace {

// The text of resources is a value of the bar that has to be brought up to date after the
// assignments have been made, and those come after the bar.
TEST_F(ProjectXMLPasses, TheBarsResourcesTextFollowsTheAssignments) {
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" + Plain(1) + "</Tasks><Resources>" + Resource(1, "<Name>Rita</Name><Type>1</Type>") +
        "</Resources><Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID>"
        "<Work>PT8H0M0S</Work></Assignment></Assignments>"));
    ASSERT_NE(doc, nullptr);
    cStr text;
    doc->getResourcesAssigned(Bar(doc, 1), text);
    std::string utf8;
    text.Str_Get_UTF8string(utf8);
    // Looks for the name within the text, which may hold more than the name.
    EXPECT_NE(utf8.find("Rita"), std::string::npos) << utf8;
}

}  // namespace

namespace {

// The package's own save of a document and a fresh open of the saved file.
Int SaveThroughPackage(cVPlnDB* doc, const std::string& path) {
    // Adopt takes over the reference that comes with the new object without adding one, so package
    // and file info are released when the pointers go out of scope.
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    pkg->OFilePkg_Set_Object(doc);
    // 0 means that the file was written.
    return pkg->FilePkg_Save_To_Disk();
}

// The counterpart for reading: gives the error number, and the document through out. out is null
// from the start, so it is also null after an error or if the file holds another kind of document.
Int OpenThroughPackage(const std::string& path, cVPlnDB** out) {
    *out = nullptr;
    // Held by a plain pointer, unlike in the save above, because it is handed to the document
    // manager with the call that opens it.
    auto* pkg = NEW_VPlnDBFilePkg(false);
    cStr p;
    p.Str_Cpy(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    cDB* db = nullptr;
    const Int err = wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true);
    if (!err) *out = dynamic_cast<cVPlnDB*>(db);
    return err;
}

// A working weekday with its times. Days count from 1 for Sunday, so 2 is Monday and 4 is
// Wednesday.
std::string WeekDay(Int type, const std::string& times) {
    return "<WeekDay><DayType>" + std::to_string(type) +
           "</DayType><DayWorking>1</DayWorking><WorkingTimes>" + times + "</WorkingTimes></WeekDay>";
}

// One span of working time. The texts are put in as given, which lets the tests use times that are
// none.
std::string Time(const char* from, const char* to) {
    return std::string("<WorkingTime><FromTime>") + from + "</FromTime><ToTime>" + to +
           "</ToTime></WorkingTime>";
}

// Working times the calendar's reader would refuse once saved: the day keeps its default, one
// log line names it, and the imported document saves and reopens with the same calendar.
TEST_F(ProjectXMLPasses, WorkingTimesThatDoNotFitAreLeftOutOfTheirDay) {
    // Each case breaks a different rule: spans that overlap or go back, a finish before its start,
    // text that cannot be read and an hour above 24.
    struct Case {
        const char* name;
        std::string times;
    } cases[] = {
        {"out of order", Time("08:00:00", "12:00:00") + Time("01:00:00", "17:00:00")},
        {"ending before the start", Time("08:00:00", "01:00:00")},
        {"a text that is no time", Time("1;:00:00", "12:00:00")},
        {"an hour beyond the day", Time("08:00:00", "25:00:00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four hours and four hours, the 480 minutes that are checked for Monday. It shows that
        // one bad day does not cost the others.
        const std::string good = Time("08:00:00", "12:00:00") + Time("13:00:00", "17:00:00");
        // The bad times stand twice, once for every Wednesday and once for a single exception day,
        // Friday 5 June, so both places are covered by one import.
        const std::string xml = Project(
            "<Calendars><Calendar><UID>3</UID><Name>Shop</Name><IsBaseCalendar>1</IsBaseCalendar><WeekDays>" +
            WeekDay(2, good) + WeekDay(4, c.times) +
            "<WeekDay><DayType>0</DayType><DayWorking>1</DayWorking><TimePeriod><FromDate>2009-06-05T00:00:00"
            "</FromDate><ToDate>2009-06-05T23:59:00</ToDate></TimePeriod><WorkingTimes>" +
            c.times +
            "</WorkingTimes></WeekDay></WeekDays></Calendar></Calendars><CalendarUID>3</CalendarUID>");
        // The debug log on for the import, whatever the build, so that its line can be looked for.
        const char* setting = std::getenv("VANTREL_DEBUG_LOG");
        // Copied, because the pointer from getenv need not hold after setenv. Whether the variable
        // was set at all is still told by the pointer itself, since an empty value is not the same
        // as none.
        const std::string kept = setting ? setting : "";
        const bool logWasOn = BUG_Inited();
        setenv("VANTREL_DEBUG_LOG", "1", 1);
        // Started only if it was not running, and in that case stopped again below, so that the
        // log is left as it was found for the tests that follow.
        if (!logWasOn) INIT_BUG();
        testing::internal::CaptureStderr();
        cVPlnDB* doc = ImportText(xml);
        // Log, capture and variable are all put back before the first ASSERT, as a failure there
        // leaves the test at once.
        const std::string log = testing::internal::GetCapturedStderr();
        if (!logWasOn) CLEANUP_BUG();
        if (setting)
            setenv("VANTREL_DEBUG_LOG", kept.c_str(), 1);
        else
            unsetenv("VANTREL_DEBUG_LOG");
        ASSERT_NE(doc, nullptr);
        const Long friday = At("2009-06-05", 0).day;
        cStr name("Shop");
        const Long id = doc->getWorkCalendarDB()->findCalendarId(name, 0);
        ASSERT_NE(id, NilL);
        cWrkCal* calendar = doc->getWorkCalendarDB()->getWorkCalendar(id);
        EXPECT_EQ(calendar->getStandardDay(2, false).getTotalMinutes(), 480);
        // The Wednesday is treated as if the file had not mentioned it: it falls back to the
        // default and does not become a day without work.
        EXPECT_TRUE(calendar->getStandardDay(4, false).isDefault());
        // Likewise the exception day is not made at all, so the Friday follows its ordinary
        // weekday.
        EXPECT_EQ(calendar->getExceptionDayFromDayNum(friday), nullptr);
        EXPECT_NE(log.find("left out for Wednesday of calendar Shop"), std::string::npos) << log;
        EXPECT_NE(log.find("left out for the exception days 2009-06-05"), std::string::npos) << log;

        const std::string path = std::string(testing::TempDir()) + "vrl_garbled_times.vrl";
        // Saving and opening again is the real proof, since the reader of saved calendars is
        // stricter than the document in memory.
        ASSERT_EQ(SaveThroughPackage(doc, path), 0);
        cVPlnDB* back = nullptr;
        ASSERT_EQ(OpenThroughPackage(path, &back), 0);
        ASSERT_NE(back, nullptr);
        opened.push_back(back);
        const Long backId = back->getWorkCalendarDB()->findCalendarId(name, 0);
        // The calendar keeps its id in the file, so references to it from elsewhere still hold.
        ASSERT_EQ(backId, id);
        cWrkCal* again = back->getWorkCalendarDB()->getWorkCalendar(backId);
        // All seven weekdays are compared as wholes, including those that the file left at their
        // default.
        for (Int code = 1; code <= 7; ++code)
            EXPECT_EQ(again->getStandardDay(code, false), calendar->getStandardDay(code, false))
                << "weekday " << code;
        EXPECT_EQ(again->getExceptionDayFromDayNum(friday), nullptr);
    }
}

}  // namespace

namespace {

// A finished task keeps its percentage and its actual dates, with or without work assigned, also
// when it finished before its planned duration was over.
TEST_F(ProjectXMLPasses, AFinishedTaskKeepsItsActualDates) {
    // Planned to last until 17:00 on the second day and finished at 12:00, so an engine that
    // placed the finish by the planned duration would be five hours late.
    const std::string finished =
        "<Name>T1</Name><Start>2009-06-01T08:00:00</Start><Finish>2009-06-02T17:00:00</Finish>"
        "<Duration>PT16H0M0S</Duration><PercentComplete>100</PercentComplete>"
        "<ActualStart>2009-06-01T08:00:00</ActualStart><ActualFinish>2009-06-02T12:00:00</ActualFinish>";
    const std::string assigned =
        "<Resources>" + Resource(1, "<Name>R</Name><Type>1</Type>") +
        "</Resources><Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID>"
        "<Work>PT12H0M0S</Work></Assignment></Assignments>";
    // Once with no resource and once with twelve hours of work, as assigned work takes another way
    // through the calculation of percentage and duration.
    for (const std::string& rest : {std::string(), assigned}) {
        SCOPED_TRACE(rest.empty() ? "no work" : "assigned");
        cVPlnDB* doc = ImportText(Project("<Tasks>" + Task(1, finished) + "</Tasks>" + rest));
        ASSERT_NE(doc, nullptr);
        Double percent = 0;
        doc->getPercentComplete(Bar(doc, 1), percent);
        EXPECT_DOUBLE_EQ(percent, 100.0);
        rMoment start, finish;
        doc->getActualStartMoment(Bar(doc, 1), start);
        doc->getActualFinishMoment(Bar(doc, 1), finish);
        EXPECT_EQ(start, At("2009-06-01", 480));
        // 720 is the minute of 12:00, the time of the ActualFinish and not that of the Finish.
        EXPECT_EQ(finish, At("2009-06-02", 720));
        rMoment rs, rf;
        doc->VPlnDB_Get_Bar_Revised_Moms(Bar(doc, 1), &rs, &rf);
        // The bar's revised finish follows the actual one too, so the plan does not show the task
        // as running on.
        EXPECT_EQ(rf, At("2009-06-02", 720));
    }
}

// The assignments pass brings each bar and resource up to date once, after all of its
// assignments: the documents are the same field by field as when each assignment is brought up
// to date on its own, with several assignments to a resource and to a task, rates, costs per
// use, a material and a contour; and the totals stored are those the assignments give.
TEST_F(ProjectXMLPasses, AssignmentsBroughtUpToDateTogetherAsOneByOne) {
    // The file is built in parts, because the assignments are needed both as one list and one by
    // one.
    std::string tasks, resources, assignments;
    // Tasks overlap by a day: task 1 runs from 1 to 2 June, task 8 from 8 to 9 June. The day is
    // written behind a fixed 0, which works for one digit only, so a ninth task would need another
    // way of writing it.
    for (Long t = 1; t <= 8; ++t)
        tasks += Task(t, "<Name>T" + std::to_string(t) + "</Name><Start>2009-06-0" + std::to_string(t) +
                             "T08:00:00</Start><Finish>2009-06-0" + std::to_string(t + 1) +
                             "T17:00:00</Finish><Duration>PT16H0M0S</Duration><FixedCost>" +
                             std::to_string(t * 10) + "</FixedCost>");
    resources = Resource(1, "<Name>Ann</Name><Type>1</Type><StandardRate>40</StandardRate>") +
                Resource(2, "<Name>Bob</Name><Type>1</Type><StandardRate>25</StandardRate>"
                            "<CostPerUse>15</CostPerUse>") +
                Resource(3, "<Name>Sand</Name><Type>0</Type><StandardRate>2.5</StandardRate>") +
                Resource(4, "<Name>Cid</Name><Type>1</Type>");
    // Task, resource, hours, contour (0: none).
    const Long kAssignments[][4] = {{1, 1, 8, 0},  {2, 1, 16, 0}, {2, 2, 4, 6},  {3, 2, 12, 1},
                                    {4, 3, 20, 0}, {5, 1, 6, 7},  {5, 2, 2, 0},  {5, 3, 5, 0},
                                    {6, 4, 9, 0},  {7, 1, 3, 0},  {8, 2, 11, 0}, {8, 4, 1, 0}};
    // Each assignment as a project of its own, holding nothing but that one, for the import one by
    // one.
    std::vector<std::string> each;
    Long uid = 0;
    for (const auto& a : kAssignments) {
        // The UIDs run through all assignments, so each has the same one in the joint file and on
        // its own.
        std::string one = "<Assignment><UID>" + std::to_string(++uid) + "</UID><TaskUID>" +
                          std::to_string(a[0]) + "</TaskUID><ResourceUID>" + std::to_string(a[1]) +
                          "</ResourceUID><Units>" + (a[1] == 3 ? "10" : "1") + "</Units><Work>PT" +
                          std::to_string(a[2]) + "H0M0S</Work>";
        if (a[3]) one += "<WorkContour>" + std::to_string(a[3]) + "</WorkContour>";
        one += "</Assignment>";
        assignments += one;
        each.push_back(Project("<Assignments>" + one + "</Assignments>"));
    }
    const std::string text = Project("<Tasks>" + tasks + "</Tasks><Resources>" + resources +
                                     "</Resources><Assignments>" + assignments + "</Assignments>");
    XML::CXMLDocument xml;
    XML::CXMLObject* root = xml.ReadXMLStream(text.data(), text.size());
    ASSERT_NE(root, nullptr);
    // The passes before the assignments, then the assignments all in one pass or one by one.
    auto imported = [&](bool oneByOne) {
        cVPlnDB* doc = host.newSchedule(cStr("x"), 1);
        if (!doc) return doc;
        opened.push_back(doc);
        // One importer serves the whole import, as the later passes need what the earlier ones
        // have learnt: the assignments find their tasks and resources by UID. That is also why the
        // small projects below can do without them.
        ProjectXML::Importer importer(doc, root);
        importer.ProcessCalendars(root);
        importer.ProcessProject(root);
        importer.ProcessTasks(root);
        importer.ProcessLinks(root);
        importer.ProcessResources(root);
        if (!oneByOne) {
            importer.ProcessAssignments(root);
            return doc;
        }
        // The pass runs once for each assignment and so brings its bar and resource up to date
        // each time, which is the plain way that the joint pass has to match.
        for (const std::string& one : each) {
            XML::CXMLDocument part;
            XML::CXMLObject* project = part.ReadXMLStream(one.data(), one.size());
            EXPECT_NE(project, nullptr);
            importer.ProcessAssignments(project);
        }
        return doc;
    };
    cVPlnDB* together = imported(false);
    cVPlnDB* alone = imported(true);
    // A second import one by one tells the values that differ at each import (the new GUIDs).
    cVPlnDB* again = imported(true);
    ASSERT_NE(together, nullptr);
    ASSERT_NE(alone, nullptr);
    ASSERT_NE(again, nullptr);
    auto bytes = [](cVPlnDB* doc, UInt file, UInt field, UInt record) {
        const rValue v = doc->DB_Fld(file, field)->Fld_Get_Value(record, false);
        return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
    };
    Long compared = 0, totals = 0;
    for (UInt file : {UInt(kActivitiesFile), UInt(kBarsFile), UInt(kResourcesFile)}) {
        cFileObj* fo = together->DB_File(file);
        // Record ids are used to pair the records, so the files must reach to the same id, and the
        // same ids must be free.
        ASSERT_EQ(fo->File_RecIDs()->mHighID, alone->DB_File(file)->File_RecIDs()->mHighID) << file;
        for (Long id = 1; id <= fo->File_RecIDs()->mHighID; ++id) {
            const UInt record = UInt(id);
            ASSERT_EQ(together->DB_File_Record_Free(file, record, nullptr),
                      alone->DB_File_Record_Free(file, record, nullptr));
            if (together->DB_File_Record_Free(file, record, nullptr)) continue;
            for (UInt field = 1; field <= UInt(fo->File_Highest_FldID()); ++field) {
                cFld* f = together->DB_Fld(file, field);
                if (!f || f->Fld_Stores_Objects()) continue;
                const auto expected = bytes(alone, file, field, record);
                // Two imports made alike disagree here, so the value does not depend on how the
                // assignments were brought up to date.
                if (expected != bytes(again, file, field, record)) continue;
                EXPECT_EQ(bytes(together, file, field, record), expected)
                    << "file " << file << " field " << field << " record " << record;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 500);
    // Work and cost totals of the bars and resources: current, and not all empty.
    const std::pair<UInt, UInt> kTotals[] = {
        {kBarsFile, 22}, {kBarsFile, 23}, {kResourcesFile, 7}, {kResourcesFile, 8}};
    for (const auto& [file, field] : kTotals) {
        // The totals are calculated fields that also store their result. The cast gives null for a
        // field of another kind, and the test ends there.
        auto* calc = dynamic_cast<cCalcFld*>(together->DB_Fld(file, field));
        ASSERT_NE(calc, nullptr) << file << " " << field;
        cFileObj* fo = together->DB_File(file);
        for (Long id = 1; id <= fo->File_RecIDs()->mHighID; ++id) {
            const UInt record = UInt(id);
            if (together->DB_File_Record_Free(file, record, nullptr)) continue;
            // Works the total out afresh from the assignments and compares it with the one stored,
            // so a total that was brought up to date too early would be found even if both ways of
            // importing had the same fault.
            const rValue now = calc->CalcFld_Calculate_Value(record, false, nullptr);
            const std::vector<char> fresh =
                now.empty() ? std::vector<char>() : std::vector<char>(now.bytes(), now.bytes() + now.size);
            EXPECT_EQ(bytes(together, file, field, record), fresh) << file << " " << field << " " << record;
            if (!fresh.empty() && together->DB_Get_Double(file, file, field, record) > 0) ++totals;
        }
    }
    // Enough totals above zero to show that the comparison was not one of empty values.
    EXPECT_GE(totals, 12);
}

// A generated file of tasks of every kind the task pass reads: outline levels and summaries,
// milestones, progress, hyperlinks, notes, calendars, constraints, elapsed durations, costs,
// links and assignments.
std::string VariedTasksFile(unsigned seed, int tasks) {
    // The numbers depend on the seed alone, so a failure can be repeated with the seed named in
    // the trace.
    std::mt19937 rng(seed);
    // A number from 0 to n - 1. Each call uses up one number of the sequence, so adding or leaving
    // out a call changes everything that is generated after it.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Days count from 0, so date(0, 8) is 1 June 08:00. The remainder by 28 keeps the day valid
    // whatever is added to it.
    auto date = [](int day, int hour) {
        char text[32];
        std::snprintf(text, sizeof text, "2009-06-%02dT%02d:00:00", 1 + day % 28, hour);
        return std::string(text);
    };
    std::string x = "<Calendars><Calendar><UID>1</UID><Name>Standard</Name><IsBaseCalendar>1</IsBaseCalendar>"
                    "</Calendar><Calendar><UID>2</UID><Name>Night</Name><IsBaseCalendar>0</IsBaseCalendar>"
                    "<BaseCalendarUID>1</BaseCalendarUID></Calendar></Calendars><CalendarUID>1</CalendarUID>"
                    "<Tasks>";
    int level = 1;
    for (int t = 1; t <= tasks; ++t) {
        // The last task is never a summary, so each summary is followed by a task one level
        // deeper. Levels go no further than 4.
        const bool summary = t < tasks && pick(4) == 0 && level < 4;
        std::string rest = "<Name>Task " + std::to_string(t) + "</Name><OutlineLevel>" +
                           std::to_string(level) + "</OutlineLevel>";
        const int day = pick(20);
        if (summary) {
            rest += "<Summary>1</Summary><Start>" + date(day, 8) + "</Start>";
            if (pick(2)) rest += "<ConstraintType>" + std::to_string(pick(2) ? 4 : 7) + "</ConstraintType>";
            ++level;
        } else {
            // A null row still gets dates and perhaps progress, which the import has to ignore for
            // it.
            if (pick(7) == 0) rest += "<IsNull>1</IsNull>";
            const bool milestone = pick(6) == 0;
            rest += "<Start>" + date(day, 8) + "</Start><Finish>" +
                    (milestone ? date(day, 8) : date(day + pick(5), 17)) + "</Finish>";
            if (milestone) rest += "<Milestone>1</Milestone>";
            // UIDs 1 to 3, of which the file has 1 and 2, so some tasks name a calendar that does
            // not exist.
            if (pick(3) == 0) rest += "<CalendarUID>" + std::to_string(1 + pick(3)) + "</CalendarUID>";
            if (pick(4) == 0)
                rest += "<ConstraintType>" + std::to_string(pick(8)) + "</ConstraintType><ConstraintDate>" +
                        date(day + 1, 8) + "</ConstraintDate>";
            if (pick(5) == 0)
                rest += "<DurationFormat>" + std::string(pick(2) ? "4" : "7") + "</DurationFormat>";
            // Not started, finished or 40 percent done, each for about a third of the tasks.
            const int percent = pick(3) == 0 ? 0 : pick(2) ? 100 : 40;
            rest += "<PercentComplete>" + std::to_string(percent) + "</PercentComplete>";
            // Some tasks with 0 percent get actual dates as well, so that percentage and dates
            // contradict each other.
            if (percent > 0 || pick(2))
                rest += "<ActualStart>" + date(day, 9) + "</ActualStart><ActualFinish>" + date(day + 1, 16) +
                        "</ActualFinish>";
            if (pick(4) == 0)
                rest += "<Hyperlink>Site " + std::to_string(t) +
                        "</Hyperlink><HyperlinkAddress>http://example.com/" + std::to_string(t) +
                        "</HyperlinkAddress>";
            if (pick(4) == 0) rest += "<Notes>Note of " + std::to_string(t) + "</Notes>";
            if (pick(3) == 0) rest += "<FixedCost>" + std::to_string(pick(5000)) + "</FixedCost>";
            if (pick(3) == 0) rest += "<Work>PT" + std::to_string(1 + pick(40)) + "H0M0S</Work>";
            if (pick(3) == 0) rest += "<EffortDriven>" + std::to_string(pick(2)) + "</EffortDriven>";
            // With t above 3 the predecessor is t - 1, t - 2 or t - 3 and so at least 1. It is
            // always an earlier task, which keeps the links free of cycles; it may be a summary or
            // a null row. The lag is 0, 1 or 2 days of eight hours.
            if (t > 3 && pick(2)) rest += Link(t - 1 - pick(3), pick(4), pick(3) * 4800);
            // Goes back by one level at most, and only after a task that is no summary, so no
            // level is skipped on the way up.
            if (level > 1 && pick(3) == 0) --level;
        }
        x += Task(t, rest);
    }
    x += "</Tasks><Resources>";
    for (int r = 1; r <= 3; ++r)
        x += Resource(r, "<Name>Person " + std::to_string(r) + "</Name><Type>1</Type><StandardRate>" +
                             std::to_string(10 * r) + "</StandardRate>");
    x += "</Resources><Assignments>";
    // Every other task gets an assignment, whether it has a bar or not, so some of them lead
    // nowhere.
    for (int t = 1; t <= tasks; t += 2)
        x += "<Assignment><UID>" + std::to_string(t) + "</UID><TaskUID>" + std::to_string(t) +
             "</TaskUID><ResourceUID>" + std::to_string(1 + pick(3)) +
             "</ResourceUID><Work>PT8H0M0S</Work>"
             "</Assignment>";
    // This is the inside of a project; the caller puts it through Project to get a whole file.
    return x + "</Assignments>";
}

// The numbers a document's files may have.
std::vector<UInt> EveryFile() {
    // A range wide enough to try, not a list of files that exist. ExpectSameValues passes over
    // numbers for which neither document has a file.
    std::vector<UInt> files;
    for (UInt file = 1; file <= 64; ++file) files.push_back(file);
    return files;
}

// A stored value as its bytes, an object's as the text it shows.
std::string StoredValue(cVPlnDB* doc, UInt file, UInt field, UInt record) {
    cFld* f = doc->DB_Fld(file, field);
    // The field must exist; callers have checked that. An empty value gives an empty string, and
    // the word before an object's text keeps the two kinds apart.
    const rValue v = f->Fld_Get_Value(record, false);
    if (!f->Fld_Stores_Objects()) return v.empty() ? std::string() : std::string(v.bytes(), size_t(v.size));
    cStr shown;
    f->Fld_Cpy_Value_To_Str(v, nullptr, &shown);
    std::string utf8;
    shown.Str_Get_UTF8string(utf8);
    return "object " + utf8;
}

// Expects every value of every record of the files in compared as it is in expected,
// the same records free in both, but for the values expected and again differ in: again is an
// import made the same way as expected on the other side of compared in time, so those are the
// values that differ at each import (the new GUIDs, the time of the import). count adds the
// values compared.
void ExpectSameValues(cVPlnDB* compared, cVPlnDB* expected, cVPlnDB* again, const std::vector<UInt>& files,
                      Long& count) {
    for (UInt file : files) {
        cFileObj* fo = expected->DB_File(file);
        // A file must be in both documents or in neither. An ASSERT ends only this function, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(compared->DB_File(file) != nullptr, fo != nullptr) << file;
        if (!fo) continue;
        ASSERT_EQ(compared->DB_File(file)->File_RecIDs()->mHighID, fo->File_RecIDs()->mHighID) << file;
        ASSERT_EQ(compared->DB_File(file)->File_Highest_FldID(), fo->File_Highest_FldID()) << file;
        for (Long id = 1; id <= fo->File_RecIDs()->mHighID; ++id) {
            const UInt record = UInt(id);
            // Free records hold no values, but both documents must have the same gaps, or records
            // of the same id would not be the same thing.
            ASSERT_EQ(compared->DB_File_Record_Free(file, record, nullptr),
                      expected->DB_File_Record_Free(file, record, nullptr));
            if (expected->DB_File_Record_Free(file, record, nullptr)) continue;
            for (UInt field = 1; field <= UInt(fo->File_Highest_FldID()); ++field) {
                if (!expected->DB_Fld(file, field)) continue;
                const std::string value = StoredValue(expected, file, field, record);
                // Differs between two imports made alike, so it is neither compared nor counted.
                if (value != StoredValue(again, file, field, record)) continue;
                EXPECT_EQ(StoredValue(compared, file, field, record), value)
                    << "file " << file << " field " << field << " record " << record;
                ++count;
            }
        }
    }
}

TEST_F(ProjectXMLPasses, TaskRowBuffersKeptOrMadeForEachTaskGiveTheSameDocument) {
    // Generated files, and the shared files of real projects where they are.
    std::vector<std::pair<std::string, std::string>> inputs;
    // Fixed seeds, so that each run tests the same files; the seed is part of the name shown in a
    // failure.
    for (unsigned seed : {1u, 7u, 20090601u})
        inputs.emplace_back("seed " + std::to_string(seed), Project(VariedTasksFile(seed, 60)));
    const std::filesystem::path shared = testsupport::SharedProjectFilesFolder();
    // Without the folder the test runs on the generated files alone and does not fail.
    if (std::filesystem::is_directory(shared))
        for (const std::filesystem::path& path : testsupport::ProjectFilesIn(shared)) {
            std::ifstream in(path, std::ios::binary);
            inputs.emplace_back(path.filename().string(),
                                std::string(std::istreambuf_iterator<char>(in), {}));
        }
    for (const auto& [name, text] : inputs) {
        SCOPED_TRACE(name);
        XML::CXMLDocument xml;
        XML::CXMLObject* root = xml.ReadXMLStream(text.data(), text.size());
        // Files that cannot be read or that have another root are passed over, as the importer's
        // constructor would throw for them.
        if (!root || root->GetXMLTag() != "Project") continue;
        // Each import gets a new document and an importer of its own; the parsed XML is shared, so
        // all three start from the very same input.
        auto imported = [&](bool keep) {
            cVPlnDB* doc = host.newSchedule(cStr("x"), 1);
            if (!doc) return doc;
            opened.push_back(doc);
            ProjectXML::Importer importer(doc, root);
            // Has to be set before Go, which is what runs the task pass.
            importer.setKeepsTaskRowBuffers(keep);
            importer.Go();
            return doc;
        };
        // A second import with buffers made for each task, before the one compared as the other is
        // after it, tells the values that differ at each import.
        cVPlnDB* again = imported(false);
        cVPlnDB* kept = imported(true);
        cVPlnDB* made = imported(false);
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(again, nullptr);
        Long compared = 0;
        // Stops the test if the documents do not even match in their records, since the comparison
        // of rows below would then say little.
        ASSERT_NO_FATAL_FAILURE(ExpectSameValues(
            kept, made, again, {UInt(kActivitiesFile), UInt(kBarsFile), UInt(kResourcesFile)}, compared));
        // Each generated file has thousands of values to compare; a small real one may have none.
        if (name.rfind("seed ", 0) == 0) {
            EXPECT_GT(compared, 1000);
        }
        // The rows in the same order, at the same levels.
        ASSERT_EQ(Schedule(kept)->SRpt_RecDisTbl_NumLines(), Schedule(made)->SRpt_RecDisTbl_NumLines());
        // The same activity id in each line means that the rows were also entered in the same
        // order.
        for (Long line = 1; line <= Schedule(made)->SRpt_RecDisTbl_NumLines(); ++line) {
            EXPECT_EQ(Activity(kept, line), Activity(made, line)) << line;
            EXPECT_EQ(kept->VPlnDB_Activity_Level(Activity(kept, line)),
                      made->VPlnDB_Activity_Level(Activity(made, line)))
                << line;
        }
    }
}

// Assignments of resources with rate ranges, overtime and material rates, many for each
// resource: each gets the rates its resource's texts read as, read for that assignment alone.
TEST_F(ProjectXMLPasses, AssignmentsOfOneResourceShareTheRatesTheirTextsReadAs) {
    // Two ranges that meet between 9 and 10 June, in the middle of the tasks, so a resource of
    // this kind has tasks on both sides of the change.
    const std::string ranges =
        "<Rates><Rate><RatesFrom>1984-01-01T00:00:00</RatesFrom><RatesTo>2009-06-09T23:59:00</RatesTo>"
        "<RateTable>0</RateTable><StandardRate>50</StandardRate><OvertimeRate>75</OvertimeRate></Rate>"
        "<Rate><RatesFrom>2009-06-10T00:00:00</RatesFrom><RatesTo>2049-12-31T23:59:00</RatesTo>"
        "<RateTable>0</RateTable><StandardRate>60</StandardRate><OvertimeRate>90</OvertimeRate></Rate>"
        "</Rates>";
    std::string tasks, assignments;
    // Tasks 1 to 18 lie on 2 to 19 June, one day each. The resource is 1 plus the remainder of t
    // by 3, so tasks 3, 6 and so on go to Ann, 1, 4 and so on to Bob, and 2, 5 and so on to Sand.
    for (Long t = 1; t <= 18; ++t) {
        char day[16];
        std::snprintf(day, sizeof day, "2009-06-%02ld", long(1 + t));
        tasks += Task(t, "<Name>T" + std::to_string(t) + "</Name><Start>" + day +
                             "T08:00:00</Start><Finish>" + day + "T17:00:00</Finish>");
        assignments += "<Assignment><UID>" + std::to_string(t) + "</UID><TaskUID>" + std::to_string(t) +
                       "</TaskUID><ResourceUID>" + std::to_string(1 + t % 3) +
                       "</ResourceUID><Units>2</Units>"
                       "<Work>PT8H0M0S</Work></Assignment>";
    }
    const std::string resources =
        Resource(
            1, "<Name>Ann</Name><Type>1</Type><StandardRate>40</StandardRate><OvertimeRate>55</OvertimeRate>"
               "<CostPerUse>12</CostPerUse>") +
        Resource(2, "<Name>Bob</Name><Type>1</Type>" + ranges) +
        Resource(3, "<Name>Sand</Name><Type>0</Type><StandardRate>2.5</StandardRate>");
    cVPlnDB* doc = ImportText(Project("<Tasks>" + tasks + "</Tasks><Resources>" + resources +
                                      "</Resources><Assignments>" + assignments + "</Assignments>"));
    ASSERT_NE(doc, nullptr);
    Long checked = 0;
    for (Long line = 1; line <= 18; ++line) {
        SCOPED_TRACE(line);
        // Finds the resource by the same rule that was used to write the file; its UIDs run from 1
        // in the order of the lines.
        const Long resource = Long(Resources(doc)->SRpt_RecDisTbl_RecID(1 + line % 3));
        cAssignment* a = doc->getAssignDB()->getAssignment(Long(Bar(doc, line)), resource);
        ASSERT_NE(a, nullptr);
        // What the assignment's own texts read as, through the document, for this assignment.
        cStr standardText, overtimeText;
        AssignmentUtils::GetStandardRateString(a, standardText);
        AssignmentUtils::GetStandardOvertimeString(a, overtimeText);
        rRsrcRateData standard, overtime, readStandard, readOvertime;
        a->getStandardRate(standard);
        a->getOvertimeRate(overtime);
        // Reads the text afresh for this one assignment. The rates stored in it must be exactly
        // these, hence no tolerance: a rate that was read once and shared may not differ in the
        // last digit.
        ASSERT_TRUE(doc->rateDataFromText(standardText, a->getResourceID(), readStandard));
        EXPECT_EQ(standard.ratePerMinute, readStandard.ratePerMinute);
        EXPECT_EQ(standard.ratePerUnit, readStandard.ratePerUnit);
        EXPECT_EQ(standard.unit, readStandard.unit);
        // A material's assignment is given no overtime rate.
        if (line % 3 != 2 && doc->rateDataFromText(overtimeText, a->getResourceID(), readOvertime)) {
            EXPECT_EQ(overtime.ratePerMinute, readOvertime.ratePerMinute);
            EXPECT_EQ(overtime.ratePerUnit, readOvertime.ratePerUnit);
        }
        ++checked;
    }
    // Makes sure that the loop has been through all assignments and was not left early.
    EXPECT_EQ(checked, 18);
    // Per minute: Ann's are her one pair of rates, 40 and 55 an hour; Bob's are those of one of his
    // ranges, 50 and 75 or 60 and 90, overtime half as much again as standard.
    const Long ann = Long(Resources(doc)->SRpt_RecDisTbl_RecID(1));
    const Long bob = Long(Resources(doc)->SRpt_RecDisTbl_RecID(2));
    for (Long line = 1; line <= 18; ++line) {
        SCOPED_TRACE(line);
        if (line % 3 == 0) {
            cAssignment* a = doc->getAssignDB()->getAssignment(Long(Bar(doc, line)), ann);
            ASSERT_NE(a, nullptr);
            EXPECT_DOUBLE_EQ(a->getStandardRate(), 40.0 / 60);
            EXPECT_DOUBLE_EQ(a->getOvertimeRate(), 55.0 / 60);
        } else if (line % 3 == 1) {
            cAssignment* a = doc->getAssignDB()->getAssignment(Long(Bar(doc, line)), bob);
            ASSERT_NE(a, nullptr);
            const Double standard = a->getStandardRate();
            // 50 an hour is 50/60 a minute and 60 an hour is 1.0. Either is accepted, as which
            // range is in effect is not the subject here; but standard and overtime must come from
            // the same range.
            EXPECT_TRUE(standard == 50.0 / 60 || standard == 1.0) << standard;
            EXPECT_DOUBLE_EQ(a->getOvertimeRate(), standard * 1.5);
        }
    }
}

// Generated files of varied tasks and the shared files of real projects, each imported with the
// calculation updates a walk has just run taken as run again when it comes to them again and the
// link texts worked out once after their bar's tables, and with every update run and every text
// worked out after each table: every record of every file holds the same values, the rows the
// same activities at the same levels, the bars the same assignments.
TEST_F(ProjectXMLPasses, RepeatedUpdatesAndLinkTextsWorkedOutOnceGiveTheSameDocument) {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (unsigned seed : {2u, 11u, 20090601u})
        inputs.emplace_back("seed " + std::to_string(seed), Project(VariedTasksFile(seed, 80)));
    const std::filesystem::path shared = testsupport::SharedProjectFilesFolder();
    if (std::filesystem::is_directory(shared))
        for (const std::filesystem::path& path : testsupport::ProjectFilesIn(shared)) {
            std::ifstream in(path, std::ios::binary);
            inputs.emplace_back(path.filename().string(),
                                std::string(std::istreambuf_iterator<char>(in), {}));
        }
    // The setting is static and would go on to affect later tests, so it is put back by a
    // destructor, which also runs when an ASSERT ends the test.
    struct Restore {
        ~Restore() { cLRBf::SetTakesRepeatedUpdatesAsRun(true); }
    } restore;
    for (const auto& [name, text] : inputs) {
        SCOPED_TRACE(name);
        XML::CXMLDocument xml;
        XML::CXMLObject* root = xml.ReadXMLStream(text.data(), text.size());
        if (!root || root->GetXMLTag() != "Project") continue;
        auto imported = [&](bool taken) {
            // Set anew for each import, as the three differ in it. The setting of the importer
            // further down goes the same way, so both shortcuts are on together or off together.
            cLRBf::SetTakesRepeatedUpdatesAsRun(taken);
            cVPlnDB* doc = host.newSchedule(cStr("x"), 1);
            if (!doc) return doc;
            opened.push_back(doc);
            ProjectXML::Importer importer(doc, root);
            importer.setComputesLinkTextsAfterTables(taken);
            importer.Go();
            return doc;
        };
        // A second import that runs every update tells the values that differ at each import
        // (the new GUIDs, the time of the import). Made before the one compared and the other
        // after it, a value the two share was the same when the compared one was made.
        cVPlnDB* again = imported(false);
        cVPlnDB* taken = imported(true);
        cVPlnDB* run = imported(false);
        cLRBf::SetTakesRepeatedUpdatesAsRun(true);
        ASSERT_NE(taken, nullptr);
        ASSERT_NE(run, nullptr);
        ASSERT_NE(again, nullptr);
        Long compared = 0;
        // All files and not just the three main ones, because calculation updates may write to
        // records elsewhere in the document.
        ASSERT_NO_FATAL_FAILURE(ExpectSameValues(taken, run, again, EveryFile(), compared));
        if (name.rfind("seed ", 0) == 0) {
            EXPECT_GT(compared, 1000);
        }
        ASSERT_EQ(Schedule(taken)->SRpt_RecDisTbl_NumLines(), Schedule(run)->SRpt_RecDisTbl_NumLines());
        for (Long line = 1; line <= Schedule(run)->SRpt_RecDisTbl_NumLines(); ++line) {
            EXPECT_EQ(Activity(taken, line), Activity(run, line)) << line;
            EXPECT_EQ(taken->VPlnDB_Activity_Level(Activity(taken, line)),
                      run->VPlnDB_Activity_Level(Activity(run, line)))
                << line;
        }
        cFileObj* bars = run->DB_File(kBarsFile);
        // Goes by the record ids of the bars, which the comparison above has shown to be the same
        // in both documents. Without a bars file the loop does not run.
        for (Long id = 1; bars && id <= bars->File_RecIDs()->mHighID; ++id) {
            if (run->DB_File_Record_Free(kBarsFile, UInt(id), nullptr)) continue;
            const cBarAssTbl* a = taken->getAssignDB()->getAssignedResources(id);
            const cBarAssTbl* b = run->getAssignDB()->getAssignedResources(id);
            // A bar without assignments may have no table at all, which counts as 0 and equals an
            // empty table.
            ASSERT_EQ(a ? a->countAssignments() : 0, b ? b->countAssignments() : 0) << "bar " << id;
            // Compared by position from 1, so the assignments must also stand in the same order.
            for (Long i = 1; a && b && i <= a->countAssignments(); ++i) {
                EXPECT_EQ(a->getAssignmentByPosition(i)->getResourceID(),
                          b->getAssignmentByPosition(i)->getResourceID())
                    << "bar " << id;
                EXPECT_EQ(a->getAssignmentByPosition(i)->getWorkMinutes(),
                          b->getAssignmentByPosition(i)->getWorkMinutes())
                    << "bar " << id;
            }
        }
    }
}

}  // namespace

namespace {

// Runs the document's engines and counts the schedule passes.
class CountingEngines : public IRecalcEngines {
public:
    // Counted up by each call; it starts at 0 with each new object, so an import has to have its
    // own.
    int schedules = 0;
    // Counts and then passes the call on, as do the other methods without the counting. The
    // document is thus calculated just as it would be without this class in between.
    void calculateSchedule(cVPlnSRpt& v) override {
        ++schedules;
        DocumentRecalcEngines().calculateSchedule(v);
    }
    void calculateSummaryBars(cVPlnSRpt& v, bool all) override {
        DocumentRecalcEngines().calculateSummaryBars(v, all);
    }
    void addSummaryBarUpdate(cVPlnSRpt& v, UInt bar) override {
        DocumentRecalcEngines().addSummaryBarUpdate(v, bar);
    }
    void addSummaryRowUpdate(cVPlnSRpt& v, UInt activity) override {
        DocumentRecalcEngines().addSummaryRowUpdate(v, activity);
    }
    void calculateCriticalPath(cVPlnSRpt& v) override { DocumentRecalcEngines().calculateCriticalPath(v); }
    void calculateColumnSummaries(cVPlnSRpt& v) override {
        DocumentRecalcEngines().calculateColumnSummaries(v);
    }
    void calculateGraphSummaries(cVPlnSRpt& v) override {
        DocumentRecalcEngines().calculateGraphSummaries(v);
    }
};

// Generated files of varied tasks and the shared files of real projects, each imported calculated
// once and calculated again where the first calculation left only master summary bars without a
// length: every record of every file holds the same values.
TEST_F(ProjectXMLPasses, SummaryMilestonesCalculatedOnceOrAgainGiveTheSameDocument) {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (unsigned seed : {3u, 11u, 20090601u})
        inputs.emplace_back("seed " + std::to_string(seed), Project(VariedTasksFile(seed, 80)));
    const std::filesystem::path shared = testsupport::SharedProjectFilesFolder();
    if (std::filesystem::is_directory(shared))
        for (const std::filesystem::path& path : testsupport::ProjectFilesIn(shared)) {
            std::ifstream in(path, std::ios::binary);
            inputs.emplace_back(path.filename().string(),
                                std::string(std::istreambuf_iterator<char>(in), {}));
        }
    // Number of inputs for which the single calculation really ran fewer schedule passes. Without
    // it the test could pass on files in which the setting makes no difference.
    int skipped = 0;
    for (const auto& [name, text] : inputs) {
        SCOPED_TRACE(name);
        XML::CXMLDocument xml;
        XML::CXMLObject* root = xml.ReadXMLStream(text.data(), text.size());
        if (!root || root->GetXMLTag() != "Project") continue;
        // The number of schedule passes goes out through the reference, as the document is the
        // return value. If no document was made, the number stays as the caller set it.
        auto imported = [&](bool again, int& schedules) {
            cVPlnDB* doc = host.newSchedule(cStr("x"), 1);
            if (!doc) return doc;
            opened.push_back(doc);
            // A local of this call, while the document lives until TearDown; it has to be taken
            // out again before the return.
            CountingEngines engines;
            Schedule(doc)->VPlnSRpt_Set_RecalcEngines(&engines);
            {
                // In a block of its own, so that the importer is gone, with whatever it still
                // calculates on its way out, before the engines are detached and the count is
                // read.
                ProjectXML::Importer importer(doc, root);
                importer.setCalculatesAgainForSummaryMilestones(again);
                importer.Go();
            }
            Schedule(doc)->VPlnSRpt_Set_RecalcEngines(nullptr);
            schedules = engines.schedules;
            return doc;
        };
        int onceSchedules = 0, againSchedules = 0, otherSchedules = 0;
        // A second import tells the values that differ at each import (the new GUIDs, the time
        // of the import); made before the one compared, the other after it.
        cVPlnDB* other = imported(true, otherSchedules);
        cVPlnDB* once = imported(false, onceSchedules);
        cVPlnDB* run = imported(true, againSchedules);
        ASSERT_NE(once, nullptr);
        ASSERT_NE(run, nullptr);
        ASSERT_NE(other, nullptr);
        // Fewer passes mean that a second calculation was called for in this file and left out, so
        // the equal documents below are a real result for it.
        if (onceSchedules < againSchedules) ++skipped;
        Long compared = 0;
        ASSERT_NO_FATAL_FAILURE(ExpectSameValues(once, run, other, EveryFile(), compared));
    }
    // Some generated files leave only master summary bars without a length after the first one.
    EXPECT_GE(skipped, 2);
}

}  // namespace
