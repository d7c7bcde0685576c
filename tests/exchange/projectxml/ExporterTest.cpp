/*
 * Imports Project XML into documents, exports them again and checks the outcome as a parsed tree,
 * as raw bytes and through a second import. Cases that go through files run on a fixture that
 * installs prompt and import hosts, collects the imported documents for closing, and holds the
 * last exported text with its parsed form until the next export replaces both. The element lookups
 * accept a missing parent, so nested lookups can be chained without checks. Another group of
 * checks compares text written straight to a string with the text of the same elements built as a
 * tree, since the two must agree byte for byte.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../ExchangeTestSupport.h"
#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "exchange/IImportHost.h"
#include "exchange/InstallExchangeHosts.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/ImportXML.h"
#include "exchange/projectxml/Utils.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "support/SharedProjectFiles.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Stands in for the user. Alerts are recorded instead of shown, so a test can demand that none
// came up; questions with a cancel choice are refused, and tips are accepted, which lets an export
// go on.
class ExporterTestPrompts : public IPromptHost {
public:
    std::vector<std::pair<Long, Long>> alerts;
    // The first argument is dropped; an entry is the pair of collection and item, such as 801 and
    // 194 for a destination that cannot be written.
    void SHOW_OK_ALERT(Long, Long collection, Long item) override { alerts.emplace_back(collection, item); }
    bool SHOW_CAN_ALERT(Long, Long, Long) override { return false; }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
};

class ExporterTestClock : public IImportHost {
public:
    // A fixed day and minute, so that whatever asks this host for the time gets the same answer in
    // each run.
    rMoment now() const override { return rMoment(11000, 600); }
    // The meter's calls as "open 813/14/8", "1" ... "close".
    std::vector<std::string> meter;
    void meterOpen(Long collection, Long item, Long maximum) override {
        meter.push_back("open " + std::to_string(collection) + "/" + std::to_string(item) + "/" +
                        std::to_string(maximum));
    }
    void meterSet(Long value) override { meter.push_back(std::to_string(value)); }
    void meterClose() override { meter.push_back("close"); }
};

// Looks at direct children and keeps their order, which the index-based checks below rely on. A
// null parent gives an empty list, so a missing container shows up as a wrong count and not as a
// crash.
std::vector<XML::CXMLObject*> ExporterTestChildren(const XML::CXMLObject* parent, const std::string& tag) {
    std::vector<XML::CXMLObject*> out;
    if (!parent) return out;
    for (XML::CXMLObject* child : parent->GetObjects())
        if (child->GetXMLTag() == tag) out.push_back(child);
    return out;
}

XML::CXMLObject* ExporterTestChild(const XML::CXMLObject* parent, const std::string& tag) {
    auto all = ExporterTestChildren(parent, tag);
    return all.empty() ? nullptr : all.front();
}

// The marker "<absent>" keeps a missing element apart from one that is present but empty, whose
// text is "". A comparison with "" therefore fails when the element was not written at all.
std::string ExporterTestText(const XML::CXMLObject* parent, const std::string& tag) {
    XML::CXMLObject* child = ExporterTestChild(parent, tag);
    return child ? child->GetText() : std::string("<absent>");
}

// Unlike the lookups above this needs a parent that is not null; callers assert the element first.
std::vector<std::string> ExporterTestTags(const XML::CXMLObject* parent) {
    std::vector<std::string> out;
    for (XML::CXMLObject* child : parent->GetObjects()) out.push_back(child->GetXMLTag());
    return out;
}

// Whether the tags follow the sequence (each tag at most once, in the sequence's order).
bool ExporterTestFollows(const std::vector<std::string>& tags, const std::vector<std::string>& sequence) {
    // The position moves forward through the sequence and does not go back. With the sequence UID,
    // Name, Start the tags UID, Start pass, since elements may be left out; Start, UID fail,
    // because the search for UID begins behind Start and runs to the end. An unknown or repeated
    // tag fails the same way.
    size_t at = 0;
    for (const std::string& tag : tags) {
        while (at < sequence.size() && sequence[at] != tag) ++at;
        if (at == sequence.size()) return false;
        ++at;
    }
    return true;
}

// The element sequences of the published schema (Task, Resource, Assignment and the elements
// they hold), as far as this writer writes them.
void ExporterTestCheckItemSequences(const XML::CXMLObject* project) {
    // The order matters here, not the presence: an element missing from a task passes, while one
    // that is not listed or stands in the wrong place fails. A new element in the writer needs its
    // entry at the right position in these lists.
    const std::vector<std::string> kTask = {"UID",
                                            "ID",
                                            "Name",
                                            "Type",
                                            "IsNull",
                                            "WBS",
                                            "OutlineNumber",
                                            "OutlineLevel",
                                            "Priority",
                                            "Start",
                                            "Finish",
                                            "Duration",
                                            "DurationFormat",
                                            "Work",
                                            "EffortDriven",
                                            "Recurring",
                                            "Estimated",
                                            "Milestone",
                                            "Summary",
                                            "Critical",
                                            "IsSubproject",
                                            "IsSubprojectReadOnly",
                                            "ExternalTask",
                                            "EarlyStart",
                                            "EarlyFinish",
                                            "LateStart",
                                            "LateFinish",
                                            "FixedCost",
                                            "FixedCostAccrual",
                                            "PercentComplete",
                                            "PercentWorkComplete",
                                            "Cost",
                                            "ActualStart",
                                            "ActualFinish",
                                            "ActualDuration",
                                            "RemainingDuration",
                                            "ConstraintType",
                                            "CalendarUID",
                                            "ConstraintDate",
                                            "LevelAssignments",
                                            "LevelingCanSplit",
                                            "LevelingDelay",
                                            "IgnoreResourceCalendar",
                                            "Notes",
                                            "HideBar",
                                            "PredecessorLink",
                                            "ExtendedAttribute",
                                            "Baseline"};
    const std::vector<std::string> kLink = {"PredecessorUID", "Type", "CrossProject", "LinkLag", "LagFormat"};
    const std::vector<std::string> kBaseline = {"Number",         "Start", "Finish", "Duration",
                                                "DurationFormat", "Work",  "Cost"};
    const std::vector<std::string> kResource = {
        "UID",           "ID",           "Name",       "Type",        "IsNull",           "Initials",
        "MaterialLabel", "EmailAddress", "MaxUnits",   "PeakUnits",   "OverAllocated",    "Work",
        "StandardRate",  "OvertimeRate", "CostPerUse", "CalendarUID", "ExtendedAttribute"};
    const std::vector<std::string> kAssignment = {"UID",    "TaskUID",       "ResourceUID",   "ActualWork",
                                                  "Finish", "RemainingWork", "Start",         "Units",
                                                  "Work",   "WorkContour",   "TimephasedData"};
    const std::vector<std::string> kTimephased = {"Type", "UID", "Start", "Finish", "Unit", "Value"};
    // Repeated elements may follow each other.
    auto Follows = [](const std::vector<std::string>& tags, const std::vector<std::string>& sequence) {
        // Runs of the same tag shrink to one before the comparison. UID, PredecessorLink,
        // PredecessorLink, Baseline becomes UID, PredecessorLink, Baseline and passes, but a tag
        // that returns after a different one is still refused.
        std::vector<std::string> once;
        for (const std::string& tag : tags)
            if (once.empty() || once.back() != tag) once.push_back(tag);
        return ExporterTestFollows(once, sequence);
    };
    // Containers that are absent give no elements, so a file without resources or assignments
    // passes those loops untouched.
    for (XML::CXMLObject* task : ExporterTestChildren(ExporterTestChild(project, "Tasks"), "Task")) {
        EXPECT_TRUE(Follows(ExporterTestTags(task), kTask)) << ExporterTestText(task, "UID");
        for (XML::CXMLObject* link : ExporterTestChildren(task, "PredecessorLink"))
            EXPECT_TRUE(Follows(ExporterTestTags(link), kLink));
        for (XML::CXMLObject* baseline : ExporterTestChildren(task, "Baseline"))
            EXPECT_TRUE(Follows(ExporterTestTags(baseline), kBaseline));
    }
    for (XML::CXMLObject* r : ExporterTestChildren(ExporterTestChild(project, "Resources"), "Resource"))
        EXPECT_TRUE(Follows(ExporterTestTags(r), kResource));
    for (XML::CXMLObject* a : ExporterTestChildren(ExporterTestChild(project, "Assignments"), "Assignment")) {
        EXPECT_TRUE(Follows(ExporterTestTags(a), kAssignment));
        for (XML::CXMLObject* d : ExporterTestChildren(a, "TimephasedData"))
            EXPECT_TRUE(Follows(ExporterTestTags(d), kTimephased));
    }
}

// Gives a raw pointer made with new. The tests hand it to Import, Export or the foreign file host
// and do not delete it themselves.
cFileInfo* ExporterTestFile(const std::string& path) {
    cStr p(path.c_str());
    return new cFileInfo(0, 0, &p);
}

std::string ExporterTestRead(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, which the byte comparisons need. A file
    // that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProjectXMLExport : public testing::Test {
protected:
    // The hosts are set globally and point at members of the fixture, so they have to be in place
    // before a test imports or exports and must be taken out again before the fixture is
    // destroyed.
    void SetUp() override {
        PromptHost_Set(&prompts);
        ImportHost_Set(&clock);
    }
    void TearDown() override {
        // The documents are closed while both hosts are still installed; the hosts are reset after
        // that. A document opened by a test without ImportText has to be added to opened by hand,
        // or it stays open.
        for (cVPlnDB* doc : opened)
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        PromptHost_Set(nullptr);
        ImportHost_Set(nullptr);
    }

    std::string TempPath(const std::string& suffix) const {
        // The name of the running test is part of the path, so different tests do not share a
        // file. Calls with the same suffix within one test give the same path and overwrite each
        // other.
        return std::string(testing::TempDir()) + "vrl_export_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
    }

    cVPlnDB* ImportText(const std::string& xml) {
        const std::string path = TempPath("_in.xml");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Import reads it.
        std::ofstream(path, std::ios::binary) << xml;
        cVPlnDB* doc = ImportXML::Import(ExporterTestFile(path), true);
        // Failed imports give null and are not collected, so TearDown closes real documents and
        // nothing else.
        if (doc) opened.push_back(doc);
        return doc;
    }

    // Exports the document and reads the file back; null when the export failed or the file
    // does not parse.
    XML::CXMLObject* ExportAndRead(cVPlnDB* doc) {
        // The output of an earlier export in the same test is removed first, so a stale file
        // cannot be mistaken for the new one.
        const std::string path = TempPath("_out.xml");
        ::unlink(path.c_str());
        if (!ProjectXML::Exporter::Export(doc, ExporterTestFile(path), true)) return nullptr;
        written = ExporterTestRead(path);
        // Use the returned root no longer than until the next call, which replaces this reader.
        // Tests that compare two exports copy the texts they need before exporting again.
        reader = std::make_unique<XML::CXMLDocument>();
        return reader->ReadXMLStream(written.data(), written.size());
    }

    // The file last written holds the bytes of the document's whole tree; the current date is the
    // one value that may differ between the two.
    void ExpectWrittenAsTheTree(cVPlnDB* doc) const {
        std::string tree;
        {
            // No file is given because nothing is written to disk here: the exporter builds the
            // tree, and WriteText turns it into the text to compare with.
            ProjectXML::Exporter exporter(doc, nullptr);
            XML::CXMLDocument built(exporter.BuildTree());
            ProjectXML::Exporter::WriteText(built.GetRootObject(), tree);
        }
        // The text between the two tags is cut together with the opening tag, on both sides alike.
        // If either tag is missing the text is left whole, so a missing element still shows as a
        // difference.
        const auto withoutCurrentDate = [](std::string text) {
            const size_t from = text.find("<CurrentDate>"), to = text.find("</CurrentDate>");
            if (from != std::string::npos && to != std::string::npos) text.erase(from, to - from);
            return text;
        };
        EXPECT_EQ(withoutCurrentDate(written), withoutCurrentDate(tree));
    }

    // Wraps the body in a project with a fixed start, Monday 1 June 2009 at 08:00, to which the
    // task dates in the tests are related.
    static std::string Project(const std::string& body) {
        return "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
               "<StartDate>2009-06-01T08:00:00</StartDate>" +
               body + "</Project>";
    }

    ExporterTestPrompts prompts;
    ExporterTestClock clock;
    std::vector<cVPlnDB*> opened;
    std::string written;
    std::unique_ptr<XML::CXMLDocument> reader;
};

TEST(ProjectXMLExportForms, ValueTexts) {
    // An empty moment gives an empty text and not some default date.
    EXPECT_EQ(ProjectXML::Exporter::BuildDateTime(rMoment()), "");
    Long day = NilL;
    cStr text("2009-03-05");
    cDateTime::DateTime_DayNum_From_Str(&text, &day, 2);
    EXPECT_EQ(ProjectXML::Exporter::BuildDateTime(rMoment(day, 480)), "2009-03-05T08:00:00");
    EXPECT_EQ(ProjectXML::Exporter::BuildDateTime(rMoment(day, 0)), "2009-03-05T00:00:00");
    // Minute 1440 is the end of the day. A date with a time is held at 23:59 of the same day,
    // because 24:00 or 00:00 of the next day would name another form or another date.
    EXPECT_EQ(ProjectXML::Exporter::BuildDateTime(rMoment(day, 1440)), "2009-03-05T23:59:00");
    EXPECT_EQ(ProjectXML::Exporter::BuildTime(1020), "17:00:00");
    EXPECT_EQ(ProjectXML::Exporter::BuildTime(1440), "23:59:00");
    // 65 minutes are 1 × 60 + 5; hours and minutes are padded to two digits.
    EXPECT_EQ(ProjectXML::Exporter::BuildTime(65), "01:05:00");
    // An empty outline path is written as 0, not as an empty text.
    EXPECT_EQ(ProjectXML::Exporter::outlineString({}), "0");
    EXPECT_EQ(ProjectXML::Exporter::outlineString({1, 2, 3}), "1.2.3");
}

// The export writes its tree with its own text writer: the bytes must be the document writer's,
// for markup characters, dropped control characters, wide characters, attributes, elements with
// text and children, empty elements and deep nesting.
TEST(ProjectXMLExportForms, TextWriterWritesTheDocumentWritersBytes) {
    auto* root = new XML::CXMLGenericObject("Project");
    // An attribute value with both kinds of quotes, an ampersand and angle brackets takes the
    // escaping for attributes through its cases, apart from that for element text.
    root->SetAttribute("xmlns", "a\"b&c<d>'e");
    root->SetAttribute("Alpha", "1");
    ProjectXML::Exporter::AddTag(root, "Name", "Caf\xc3\xa9 & <Co> \"quoted\" 'single'");
    // The literal is split after \x01 because a hex escape takes all hex digits that follow:
    // written together, \x01b would be the single character 0x1b. Tab, line feed and carriage
    // return stand between control characters so their treatment can be compared as well.
    ProjectXML::Exporter::AddTag(root, "Control",
                                 "a\x01"
                                 "b\tc\nd\re\x1f\x7f");
    ProjectXML::Exporter::AddTag(root, "Empty", "");
    ProjectXML::Exporter::AddTag(root, "Number", Long(-2147483647));
    auto* mixed = new XML::CXMLGenericObject("Mixed");
    // An element with text and children at once, which the two writers must lay out alike although
    // ordinary project elements hold one or the other.
    mixed->SetText("text > beside children");
    root->AddEmbeddedChild(mixed);
    // Each round hangs a new element below the last one, so Level3 ends up four levels below Mixed
    // and the indentation grows with it.
    XML::CXMLObject* level = mixed;
    for (int depth = 0; depth < 4; ++depth) {
        auto* child = new XML::CXMLGenericObject("Level" + std::to_string(depth));
        level->AddEmbeddedChild(child);
        ProjectXML::Exporter::AddTag(child, "Leaf", Long(depth));
        level = child;
    }
    auto* lone = new XML::CXMLGenericObject("WithAttributeOnly");
    lone->SetAttribute("k", "v&");
    root->AddEmbeddedChild(lone);
    XML::CXMLDocument document(root);
    std::ostringstream expected;
    ASSERT_TRUE(document.WriteXMLStream(expected));
    std::string written;
    ProjectXML::Exporter::WriteText(root, written);
    EXPECT_EQ(written, expected.str());
    std::string none;
    // Without a root the writer still puts out the header, the same bytes as a document writer
    // with an empty document. The streaming tests use this call to begin their text.
    ProjectXML::Exporter::WriteText(nullptr, none);
    XML::CXMLDocument empty;
    std::ostringstream header;
    empty.WriteXMLStream(header);
    EXPECT_EQ(none, header.str());
}

// The file's Task and Assignment elements are written straight into its text: for each kind of
// element (texts with markup and control characters, empty texts, numbers, nested elements,
// elements left without children, deep nesting) the bytes are those of the same elements made as
// a tree and written by the tree writer.
TEST(ProjectXMLExportForms, ElementsWrittenStraightAreTheTreesBytes) {
    using Step = std::function<void(ProjectXML::ElementOut&)>;
    // Steps are functions of an ElementOut, so one description of the elements can be run twice:
    // once to build a tree and once to write text.
    struct Case {
        const char* name;
        Step steps;
    };
    const Case cases[] = {
        {"leaf texts",
         [](ProjectXML::ElementOut& out) {
             out.Leaf("Name", std::string("Caf\xc3\xa9 & <Co> \"quoted\" 'single'"));
             out.Leaf("Control", std::string("a\x01"
                                             "b\tc\nd\re\x1f\x7f"));
             out.Leaf("Empty", std::string());
             out.Leaf("EmptyC", "");
             // A null C string is accepted and must come out as the tree writes it, beside the
             // empty string and the empty std::string above.
             out.Leaf("Null", static_cast<const char*>(nullptr));
             out.Leaf("Plain", "0");
         }},
        {"long texts",
         [](ProjectXML::ElementOut& out) {
             std::string text;
             // One round adds 16 characters, 640 in all, with markup and a control character in
             // each. The cuts at 70, 84, 85, 100 and the full length test texts whose escaped form
             // is much longer than the input, which matters to code that reserves room from the
             // input length.
             for (int i = 0; i < 40; ++i) text += "a & b <\"c\"> '\x02' ";
             for (size_t n : {size_t(70), size_t(84), size_t(85), size_t(100), text.size()})
                 out.Leaf("Long", text.substr(0, n));
             out.Leaf("AVeryLongTagNameThatIsLongerThanMostOfTheSchemasTags", text.substr(0, 80));
         }},
        {"numbers",
         [](ProjectXML::ElementOut& out) {
             // Zero, negative and extreme values check the sign and the longest digit strings.
             for (Long n : {Long(0), Long(-1), Long(7), MaxL, Long(-2147483647)}) out.Leaf("N", n);
         }},
        {"nested",
         [](ProjectXML::ElementOut& out) {
             out.Open("Outer");
             out.Leaf("UID", Long(3));
             out.Open("Inner");
             out.Leaf("Value", "x > y");
             out.Close();
             // Opened and closed with nothing between: whether such an element gets the short form
             // is known just at Close, so the opening cannot be finished too early.
             out.Open("Nothing");
             out.Close();
             out.Leaf("After", "");
             out.Close();
             out.Open("Lone");
             out.Close();
         }},
        {"deep",
         [](ProjectXML::ElementOut& out) {
             for (int depth = 0; depth < 20; ++depth) {
                 out.Open("Level");
                 out.Leaf("Depth", Long(depth));
             }
             // Every Open needs its Close; the loop closes the twenty levels from the inside out.
             for (int depth = 0; depth < 20; ++depth) out.Close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree form needs an element to hang its result on. Holder is left out of the
        // comparison: its single child, Project, is what gets written.
        XML::CXMLGenericObject holder("Holder");
        {
            ProjectXML::ElementOut tree(&holder);
            tree.Open("Project");
            c.steps(tree);
            tree.Close();
        }
        ASSERT_EQ(holder.GetObjectCount(), 1u);
        std::string expected;
        ProjectXML::Exporter::WriteText(holder.GetFirstEmbeddedChild(), expected);
        std::string written;
        // The header goes into the string first; the element writer then appends behind it.
        ProjectXML::Exporter::WriteText(nullptr, written);
        {
            // The second argument is the tree writer's own indent, so a change of that constant
            // reaches both sides. The block ends the writer's life before the text is compared.
            ProjectXML::ElementOut text(written, size_t(XML::CXMLObject::mIndent));
            text.Open("Project");
            c.steps(text);
            text.Close();
        }
        EXPECT_EQ(written, expected);
    }
}

TEST_F(ProjectXMLExport, ProjectNameTitleAndSettings) {
    struct Case {
        const char* file;
        const char* title;
    };
    // The title is the file name without its last extension: a.b.vrl keeps a.b, and a name without
    // a dot is used whole.
    const Case cases[] = {{"Plan.vrl", "Plan"}, {"a.b.vrl", "a.b"}, {"Plan", "Plan"}};
    for (const Case& c : cases) {
        exchangetest::NewDocument fresh;
        cStr name(c.file);
        // The document gets its name here without being saved; Name and Title in the export come
        // from it, not from the path exported to.
        fresh.doc()->DB_FilePkg()->FilePkg_Set_FileName(&name);
        XML::CXMLObject* project = ExportAndRead(fresh.doc());
        ASSERT_NE(project, nullptr) << c.file;
        EXPECT_EQ(ExporterTestText(project, "Name"), c.file);
        EXPECT_EQ(ExporterTestText(project, "Title"), c.title);
        std::string xmlns;
        EXPECT_TRUE(project->GetAttribute("xmlns", xmlns));
        EXPECT_EQ(xmlns, "http://schemas.microsoft.com/project");
        // rfind with position 0 can match at the very start alone, so this says that the text
        // begins with the XML header.
        EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
        EXPECT_EQ(ExporterTestText(project, "ScheduleFromStart"), "1");
        EXPECT_EQ(ExporterTestText(project, "DefaultStartTime"), "08:00:00");
        EXPECT_EQ(ExporterTestText(project, "DefaultFinishTime"), "17:00:00");
        // 480 minutes are 8 hours, the working time between 08:00 and 17:00 less an hour's break,
        // and 2400 are five such days.
        EXPECT_EQ(ExporterTestText(project, "MinutesPerDay"), "480");
        EXPECT_EQ(ExporterTestText(project, "MinutesPerWeek"), "2400");
        // A new document holds no custom values: the definitions are there, empty.
        ASSERT_NE(ExporterTestChild(project, "ExtendedAttributes"), nullptr);
        EXPECT_EQ(ExporterTestChild(project, "ExtendedAttributes")->GetObjectCount(), 0u);
        // CalendarUID names the project calendar's Calendar element.
        const std::string uid = ExporterTestText(project, "CalendarUID");
        Long projectId = 0;
        // The UIDs in the file are given out by the export and need not equal the calendar ids of
        // the document, so the two are matched by name: the calendar's name is fetched from the
        // document and compared with the element that carries the UID.
        fresh.doc()->getProjectWorkCalendarId(kThisFileGUID, projectId);
        cStr projectName;
        fresh.doc()->getWorkCalendarDB()->getWorkCalendar(projectId)->getCalendarName(projectName);
        std::string expectedName;
        projectName.Str_Get_UTF8string(expectedName);
        bool found = false;
        for (XML::CXMLObject* calendar :
             ExporterTestChildren(ExporterTestChild(project, "Calendars"), "Calendar"))
            if (ExporterTestText(calendar, "UID") == uid) {
                found = true;
                EXPECT_EQ(ExporterTestText(calendar, "Name"), expectedName);
            }
        // Without this flag a CalendarUID that points to no calendar would pass, because the
        // comparison in the loop would simply not run.
        EXPECT_TRUE(found) << uid;
    }
    EXPECT_TRUE(prompts.alerts.empty());
}

// The title, organisation and author of a file reach the document's properties; the export
// writes the organisation and author back from them, under its progress meter.
TEST_F(ProjectXMLExport, DescriptiveTextsTravelThroughTheDocumentProperties) {
    cVPlnDB* doc = ImportText(Project("<Title>Caf\xc3\xa9 plan</Title><Company>Acme &amp; Sons</Company>"
                                      "<Author>Zo\xc3\xab</Author>"));
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->getDocProperties(), nullptr);
    // The file text is UTF-8 and the property is wide: the two bytes C3 A9 become the one
    // character U+00E9, and the entity &amp; has been resolved to a plain ampersand.
    EXPECT_EQ(doc->getDocProperties()->DocProperties_Text(cDocProperties::kTitle), L"Caf\u00e9 plan");
    EXPECT_EQ(doc->getDocProperties()->DocProperties_Text(cDocProperties::kCompany), L"Acme & Sons");
    EXPECT_EQ(doc->getDocProperties()->DocProperties_Text(cDocProperties::kAuthor), L"Zo\u00eb");
    // The import may use the same meter, so its entries are dropped and what follows belongs to
    // the export.
    clock.meter.clear();
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(ExporterTestText(project, "Company"), "Acme & Sons");
    EXPECT_EQ(ExporterTestText(project, "Author"), "Zo\xc3\xab");
    // The meter is opened with a maximum of 8, then set to 1 through 8 in order and closed once. A
    // stage added to the export changes both the maximum and this list.
    EXPECT_EQ(clock.meter,
              (std::vector<std::string>{"open 813/14/8", "1", "2", "3", "4", "5", "6", "7", "8", "close"}));
}

TEST_F(ProjectXMLExport, ProjectMinutesFormatsAndAlias) {
    // 450 minutes a day and 2250 a week, five times 450, differ from the 480 and 2400 of a new
    // document, so a default written by mistake would show.
    cVPlnDB* doc = ImportText(Project(
        "<MinutesPerDay>450</MinutesPerDay><MinutesPerWeek>2250</MinutesPerWeek>"
        "<ExtendedAttributes><ExtendedAttribute><FieldID>188743731</FieldID><FieldName>Text1</FieldName>"
        "<Alias>Customer</Alias></ExtendedAttribute></ExtendedAttributes><Tasks><Task><UID>1</UID>"
        "<Name>T1</Name><Start>2009-06-01T08:00:00</Start><Finish>2009-06-01T17:00:00</Finish>"
        "<ExtendedAttribute><FieldID>188743731</FieldID><Value>ACME</Value></ExtendedAttribute>"
        "</Task></Tasks>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(ExporterTestText(project, "MinutesPerDay"), "450");
    auto attributes =
        ExporterTestChildren(ExporterTestChild(project, "ExtendedAttributes"), "ExtendedAttribute");
    XML::CXMLObject* text1 = nullptr;
    // Text1 has a value in the task and must be defined with its alias. Other definitions may be
    // present, but none of them for a further Text column.
    for (XML::CXMLObject* a : attributes) {
        if (ExporterTestText(a, "FieldName") == "Text1") text1 = a;
        // Text columns without values get no definition.
        else
            EXPECT_NE(ExporterTestText(a, "FieldName").rfind("Text", 0), 0u);
    }
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(ExporterTestText(text1, "FieldID"), "188743731");
    EXPECT_EQ(ExporterTestText(text1, "Alias"), "Customer");
}

TEST_F(ProjectXMLExport, StandardCalendarWeekAndExceptionDays) {
    exchangetest::NewDocument fresh;
    WorkCalendarDB* table = fresh.doc()->getWorkCalendarDB();
    // The ids are copied out before the deleting begins, because erasing from the table while
    // walking through it would disturb the walk.
    std::vector<Long> ids;
    for (const auto& entry : table->getWorkCalendars()) ids.push_back(entry.first);
    for (Long id : ids) table->deleteWorkCalendar(id);
    auto* standard = new cWrkCal(fresh.doc());
    standard->initStandard();
    standard->setCalendarName(cStr("Standard"));
    // The id given out here links the resource calendar to its base and later makes this calendar
    // the project calendar, so it has to be added first.
    const Long base = table->addWorkCalendar(standard);
    auto* resource = new cWrkCal(fresh.doc());
    // Nothing is changed after initResource, so its days follow the base calendar and the export
    // has no week of its own to write.
    resource->initResource(base);
    resource->setCalendarName(cStr("Only defaults"));
    table->addWorkCalendar(resource);
    auto* other = new cWrkCal(fresh.doc());
    other->initStandard();
    other->setCalendarName(cStr("Holidays"));
    Long day = NilL;
    cStr text("2009-12-28");
    cDateTime::DateTime_DayNum_From_Str(&text, &day, 2);
    // A cleared day has no shifts, and as an exception day that means a day off, unlike a day that
    // follows its base.
    rWrkDay off;
    off.clear();
    // Three neighbouring days, 28 to 30 December, which the checks below expect as three separate
    // entries and not as one joined period.
    for (Long d = day; d < day + 3; ++d) other->addExceptionDay(d, off);
    rWrkDay morning;
    morning.clear();
    // Minutes 540 to 780 are 09:00 to 13:00. Placed at day + 5, 2 January 2010, it leaves a gap
    // after the days off and crosses the year.
    morning.setShift(0, 540, 780);
    other->addExceptionDay(day + 5, morning);
    table->addWorkCalendar(other);
    table->setProjectCalendarId(base);

    XML::CXMLObject* project = ExportAndRead(fresh.doc());
    ASSERT_NE(project, nullptr);
    auto calendars = ExporterTestChildren(ExporterTestChild(project, "Calendars"), "Calendar");
    ASSERT_EQ(calendars.size(), 3u);
    // Base calendars first: ids base < resource < other give the UIDs 1, 3, 2.
    EXPECT_EQ(ExporterTestText(calendars[0], "Name"), "Standard");
    EXPECT_EQ(ExporterTestText(calendars[0], "UID"), "1");
    EXPECT_EQ(ExporterTestText(calendars[1], "Name"), "Holidays");
    EXPECT_EQ(ExporterTestText(calendars[1], "UID"), "2");
    EXPECT_EQ(ExporterTestText(calendars[2], "Name"), "Only defaults");
    EXPECT_EQ(ExporterTestText(calendars[2], "UID"), "3");
    // The number refers to the UIDs of the exported file, where the project calendar came first,
    // not to the id in the document.
    EXPECT_EQ(ExporterTestText(project, "CalendarUID"), "1");

    // The resource calendar only follows its base.
    EXPECT_EQ(ExporterTestTags(calendars[2]),
              (std::vector<std::string>{"UID", "Name", "IsBaseCalendar", "BaseCalendarUID"}));
    // The tag list above has no WeekDays element, because a calendar that follows its base on each
    // day has none to write; its base is named by the UID of the exported base calendar.
    EXPECT_EQ(ExporterTestText(calendars[2], "IsBaseCalendar"), "0");
    EXPECT_EQ(ExporterTestText(calendars[2], "BaseCalendarUID"), "1");

    auto week = ExporterTestChildren(ExporterTestChild(calendars[0], "WeekDays"), "WeekDay");
    ASSERT_EQ(week.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(ExporterTestText(week[i], "DayType"), std::to_string(i + 1));
        // DayType counts from 1 for Sunday, so index 0 is Sunday and index 6 Saturday, the two
        // days off of a standard week.
        const bool working = i != 0 && i != 6;
        EXPECT_EQ(ExporterTestText(week[i], "DayWorking"), working ? "1" : "0");
        XML::CXMLObject* times = ExporterTestChild(week[i], "WorkingTimes");
        if (!working) {
            // A day off has no WorkingTimes element at all, not an empty one.
            EXPECT_EQ(times, nullptr);
            continue;
        }
        auto shifts = ExporterTestChildren(times, "WorkingTime");
        ASSERT_EQ(shifts.size(), 2u);
        EXPECT_EQ(ExporterTestText(shifts[0], "FromTime"), "08:00:00");
        EXPECT_EQ(ExporterTestText(shifts[0], "ToTime"), "12:00:00");
        EXPECT_EQ(ExporterTestText(shifts[1], "FromTime"), "13:00:00");
        EXPECT_EQ(ExporterTestText(shifts[1], "ToTime"), "17:00:00");
    }

    auto days = ExporterTestChildren(ExporterTestChild(calendars[1], "WeekDays"), "WeekDay");
    // The seven weekdays come first and the four exception days follow, so those are found from
    // index 7 on.
    ASSERT_EQ(days.size(), 7u + 4u);
    const char* const kDates[] = {"2009-12-28", "2009-12-29", "2009-12-30"};
    for (size_t i = 0; i < 3; ++i) {
        XML::CXMLObject* d = days[7 + i];
        EXPECT_EQ(ExporterTestText(d, "DayType"), "0");
        EXPECT_EQ(ExporterTestText(d, "DayWorking"), "0");
        EXPECT_EQ(ExporterTestChild(d, "WorkingTimes"), nullptr);
        // An exception day carries DayType 0 and is identified by its period, which runs from
        // 00:00 to 23:59 of the same date.
        XML::CXMLObject* period = ExporterTestChild(d, "TimePeriod");
        EXPECT_EQ(ExporterTestText(period, "FromDate"), std::string(kDates[i]) + "T00:00:00");
        EXPECT_EQ(ExporterTestText(period, "ToDate"), std::string(kDates[i]) + "T23:59:00");
    }
    XML::CXMLObject* working = days[10];
    EXPECT_EQ(ExporterTestText(working, "DayWorking"), "1");
    auto shifts = ExporterTestChildren(ExporterTestChild(working, "WorkingTimes"), "WorkingTime");
    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_EQ(ExporterTestText(shifts[0], "FromTime"), "09:00:00");
    EXPECT_EQ(ExporterTestText(shifts[0], "ToTime"), "13:00:00");
}

TEST_F(ProjectXMLExport, CalendarShiftEndsAndGaps) {
    exchangetest::NewDocument fresh;
    auto* calendar = new cWrkCal(fresh.doc());
    // Starts from a calendar that works around the clock; two days are then replaced and the
    // others keep their full day.
    calendar->init24Hour();
    rWrkDay night;
    night.clear();
    night.setShift(0, 0, 180);
    night.setShift(1, 240, 480);
    // This shift ends at 1440, midnight. The first one begins at 0, so both borders of the day are
    // covered.
    night.setShift(2, 1380, 1440);
    calendar->setStandardDay(2, night);
    rWrkDay gap;
    gap.clear();
    gap.setShift(0, 480, 600);
    // Shift 1 is left empty on purpose of the check: the export stops at the first empty shift, so
    // 480 to 600 is written as 08:00 to 10:00 and the shift from 700 to 800 does not appear.
    gap.setShift(2, 700, 800);
    calendar->setStandardDay(3, gap);
    calendar->setCalendarName(cStr("Shifts"));
    fresh.doc()->getWorkCalendarDB()->addWorkCalendar(calendar);
    XML::CXMLObject* project = ExportAndRead(fresh.doc());
    ASSERT_NE(project, nullptr);
    XML::CXMLObject* shifts = nullptr;
    for (XML::CXMLObject* c : ExporterTestChildren(ExporterTestChild(project, "Calendars"), "Calendar"))
        if (ExporterTestText(c, "Name") == "Shifts") shifts = c;
    ASSERT_NE(shifts, nullptr);
    auto week = ExporterTestChildren(ExporterTestChild(shifts, "WeekDays"), "WeekDay");
    ASSERT_EQ(week.size(), 7u);
    auto Times = [&](size_t i) {
        std::vector<std::string> out;
        for (XML::CXMLObject* t :
             ExporterTestChildren(ExporterTestChild(week[i], "WorkingTimes"), "WorkingTime"))
            out.push_back(ExporterTestText(t, "FromTime") + "-" + ExporterTestText(t, "ToTime"));
        return out;
    };
    // In working times midnight as an end is written 00:00:00, so a full day reads 00:00:00 to
    // 00:00:00. This differs from date texts, where minute 1440 becomes 23:59.
    EXPECT_EQ(Times(0), (std::vector<std::string>{"00:00:00-00:00:00"}));
    EXPECT_EQ(Times(1),
              (std::vector<std::string>{"00:00:00-03:00:00", "04:00:00-08:00:00", "23:00:00-00:00:00"}));
    EXPECT_EQ(Times(2), (std::vector<std::string>{"08:00:00-10:00:00"}));
}

// The element sequences of the published schema, as far as this writer writes them.
TEST_F(ProjectXMLExport, ElementsFollowTheSchemaSequences) {
    // Elements may be missing but not change places, so the list can name more than a particular
    // file holds.
    const std::vector<std::string> kProject = {"SaveVersion",
                                               "UID",
                                               "Name",
                                               "Title",
                                               "Subject",
                                               "Category",
                                               "Company",
                                               "Manager",
                                               "Author",
                                               "CreationDate",
                                               "Revision",
                                               "LastSaved",
                                               "ScheduleFromStart",
                                               "StartDate",
                                               "FinishDate",
                                               "FYStartDate",
                                               "CriticalSlackLimit",
                                               "CurrencyDigits",
                                               "CurrencySymbol",
                                               "CurrencyCode",
                                               "CurrencySymbolPosition",
                                               "CalendarUID",
                                               "DefaultStartTime",
                                               "DefaultFinishTime",
                                               "MinutesPerDay",
                                               "MinutesPerWeek",
                                               "DaysPerMonth",
                                               "DefaultTaskType",
                                               "DefaultFixedCostAccrual",
                                               "DefaultStandardRate",
                                               "DefaultOvertimeRate",
                                               "DurationFormat",
                                               "WorkFormat",
                                               "EditableActualCosts",
                                               "HonorConstraints",
                                               "EarnedValueMethod",
                                               "InsertedProjectsLikeSummary",
                                               "MultipleCriticalPaths",
                                               "NewTasksEffortDriven",
                                               "NewTasksEstimated",
                                               "SplitsInProgressTasks",
                                               "SpreadActualCost",
                                               "SpreadPercentComplete",
                                               "TaskUpdatesResource",
                                               "FiscalYearStart",
                                               "WeekStartDay",
                                               "MoveCompletedEndsBack",
                                               "MoveRemainingStartsBack",
                                               "MoveRemainingStartsForward",
                                               "MoveCompletedEndsForward",
                                               "BaselineForEarnedValue",
                                               "AutoAddNewResourcesAndTasks",
                                               "StatusDate",
                                               "CurrentDate",
                                               "MicrosoftProjectServerURL",
                                               "Autolink",
                                               "NewTaskStartDate",
                                               "DefaultTaskEVMethod",
                                               "ProjectExternallyEdited",
                                               "ExtendedCreationDate",
                                               "ActualsInSync",
                                               "RemoveFileProperties",
                                               "AdminProject",
                                               "OutlineCodes",
                                               "WBSMasks",
                                               "ExtendedAttributes",
                                               "Calendars",
                                               "Tasks",
                                               "Resources",
                                               "Assignments"};
    const std::vector<std::string> kCalendar = {"UID", "Name", "IsBaseCalendar", "BaseCalendarUID",
                                                "WeekDays"};
    const std::vector<std::string> kWeekDay = {"DayType", "DayWorking", "TimePeriod", "WorkingTimes"};
    const std::vector<std::string> kWorkingTime = {"FromTime", "ToTime"};
    const std::vector<std::string> kAttribute = {"FieldID", "FieldName", "Alias"};

    // A small project that reaches the nested sequences: a custom column with a value, a weekday
    // with a working time and an exception day with a period.
    cVPlnDB* doc = ImportText(Project(
        "<ExtendedAttributes><ExtendedAttribute><FieldID>188743731</FieldID><FieldName>Text1</FieldName>"
        "<Alias>Customer</Alias></ExtendedAttribute></ExtendedAttributes><Calendars><Calendar><UID>1</UID>"
        "<Name>Std</Name><IsBaseCalendar>1</IsBaseCalendar><WeekDays><WeekDay><DayType>2</DayType>"
        "<DayWorking>1</DayWorking><WorkingTimes><WorkingTime><FromTime>08:00:00</FromTime>"
        "<ToTime>12:00:00</ToTime></WorkingTime></WorkingTimes></WeekDay><WeekDay><DayType>0</DayType>"
        "<DayWorking>0</DayWorking><TimePeriod><FromDate>2009-06-03T00:00:00</FromDate>"
        "<ToDate>2009-06-03T23:59:00</ToDate></TimePeriod></WeekDay></WeekDays></Calendar></Calendars>"
        "<Tasks><Task><UID>1</UID><Name>T1</Name><Start>2009-06-01T08:00:00</Start>"
        "<Finish>2009-06-01T17:00:00</Finish><ExtendedAttribute><FieldID>188743731</FieldID>"
        "<Value>ACME</Value></ExtendedAttribute></Task></Tasks>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(ExporterTestFollows(ExporterTestTags(project), kProject));
    // The order checks pass for lists that are empty. The counters prove that working times and
    // periods were really visited.
    size_t seenWorkingTimes = 0, seenPeriods = 0;
    for (XML::CXMLObject* calendar :
         ExporterTestChildren(ExporterTestChild(project, "Calendars"), "Calendar")) {
        EXPECT_TRUE(ExporterTestFollows(ExporterTestTags(calendar), kCalendar));
        for (XML::CXMLObject* day :
             ExporterTestChildren(ExporterTestChild(calendar, "WeekDays"), "WeekDay")) {
            EXPECT_TRUE(ExporterTestFollows(ExporterTestTags(day), kWeekDay));
            if (ExporterTestChild(day, "TimePeriod")) ++seenPeriods;
            for (XML::CXMLObject* t :
                 ExporterTestChildren(ExporterTestChild(day, "WorkingTimes"), "WorkingTime")) {
                ++seenWorkingTimes;
                EXPECT_TRUE(ExporterTestFollows(ExporterTestTags(t), kWorkingTime));
            }
        }
    }
    EXPECT_GT(seenWorkingTimes, 0u);
    EXPECT_GT(seenPeriods, 0u);
    for (XML::CXMLObject* a :
         ExporterTestChildren(ExporterTestChild(project, "ExtendedAttributes"), "ExtendedAttribute"))
        EXPECT_TRUE(ExporterTestFollows(ExporterTestTags(a), kAttribute));
}

// Markup characters, characters beyond the 16-bit range and control characters in a name.
TEST_F(ProjectXMLExport, NamesWithMarkupAndWideCharactersParseBack) {
    exchangetest::NewDocument fresh;
    auto* calendar = new cWrkCal(fresh.doc());
    calendar->initStandard();
    const std::string name = "<b>\"R&D\"</b> \xF0\x9F\x98\x80";
    cStr wide;
    // The control character at the end cannot stand in the file and is dropped, so the calendar is
    // looked up under the name without it, while quotes, brackets, ampersand and emoji must come
    // back whole.
    wide.Str_Cpy(name + "\x01");
    calendar->setCalendarName(wide);
    fresh.doc()->getWorkCalendarDB()->addWorkCalendar(calendar);
    XML::CXMLObject* project = ExportAndRead(fresh.doc());
    ASSERT_NE(project, nullptr);
    EXPECT_NE(written.find("\xF0\x9F\x98\x80"), std::string::npos);
    bool found = false;
    for (XML::CXMLObject* c : ExporterTestChildren(ExporterTestChild(project, "Calendars"), "Calendar"))
        if (ExporterTestText(c, "Name") == name) found = true;
    EXPECT_TRUE(found);
}

TEST_F(ProjectXMLExport, WritesReplaceTheDestinationOrLeaveItAlone) {
    exchangetest::NewDocument fresh;
    const std::string path = TempPath(".xml");
    { std::ofstream(path, std::ios::binary) << std::string(200000, 'x'); }
    // The destination already holds 200000 characters, far more than the export of a new document
    // needs, so remains of the old content would be visible behind the new text.
    ASSERT_TRUE(ProjectXML::Exporter::Export(fresh.doc(), ExporterTestFile(path), true));
    std::string text = ExporterTestRead(path);
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    // The search text is eleven x in a row, a stretch that comes from the old content.
    EXPECT_EQ(text.find('x' + std::string(10, 'x')), std::string::npos);
    EXPECT_TRUE(prompts.alerts.empty());

    // A folder that does not exist: alert, no file.
    const std::string missing = std::string(testing::TempDir()) + "vrl_no_such_folder/out.xml";
    // The failure is reported twice, by the return value and by one alert, and leaves no file.
    // Quiet mode does not suppress the alert.
    EXPECT_FALSE(ProjectXML::Exporter::Export(fresh.doc(), ExporterTestFile(missing), true));
    EXPECT_NE(::access(missing.c_str(), F_OK), 0);
    ASSERT_EQ(prompts.alerts.size(), 1u);
    EXPECT_EQ(prompts.alerts[0], (std::pair<Long, Long>(801, 194)));

    // A failed write leaves the old file as it was and no temporary file behind.
    const std::string folder = std::string(testing::TempDir()) + "vrl_export_full";
    ::mkdir(folder.c_str(), 0755);
    // The results of the mkdir calls are not looked at, so folders left by an earlier run in the
    // same place serve just as well.
    const std::string kept = folder + "/kept.xml";
    std::ofstream(kept, std::ios::binary) << "old";
    // A destination that is a folder cannot be renamed over.
    const std::string blocked = folder + "/blocked.xml";
    ::mkdir(blocked.c_str(), 0755);
    ::mkdir((blocked + "/child").c_str(), 0755);
    // The blocked destination is a folder with a child in it, which a rename cannot replace. The
    // failure thus comes at the last step, when the new content would already be lying in a
    // temporary file.
    EXPECT_FALSE(ProjectXML::Exporter::WriteFileSafely(blocked, "new"));
    EXPECT_EQ(ExporterTestRead(kept), "old");
    std::vector<std::string> listing;
    // Names that begin with a dot are listed as long as they have more than two characters, so a
    // hidden temporary file left behind would appear here and fail the comparison.
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.' || std::string(entry->d_name).size() > 2)
                listing.push_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(listing.begin(), listing.end());
    listing.erase(std::remove(listing.begin(), listing.end(), std::string("..")), listing.end());
    EXPECT_EQ(listing, (std::vector<std::string>{"blocked.xml", "kept.xml"}));
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// What a document holds that the file carries both ways: activities with their names and bars,
// the bars' durations and constraints, the calendars with their weeks and exception days.
struct ExporterTestSummary {
    // The entries are plain text lines, so a difference after a round trip names the activity,
    // bar, calendar or resource in the failure message.
    std::vector<std::string> activities;
    std::vector<std::string> bars;
    std::vector<std::string> calendars;
    std::vector<std::string> resources;
    bool operator==(const ExporterTestSummary&) const = default;
};

// Record ids are kept out of the lines, since a second import may give other ids; records are
// named by their texts instead. Exception days keep their day numbers, which are dates and have to
// survive.
ExporterTestSummary ExporterTestSummarize(cVPlnDB* doc) {
    ExporterTestSummary out;
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    // Lines are numbered from 1 and follow the order of the view, so the order of activities is
    // part of the comparison. Without a schedule view the lists stay empty.
    for (Long n = 1; schedule && n <= schedule->SRpt_RecDisTbl_NumLines(); ++n) {
        const UInt activity = schedule->SRpt_RecDisTbl_RecID(n);
        cStr name;
        doc->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, 2, activity, nullptr, &name);
        std::string text;
        name.Str_Get_UTF8string(text);
        out.activities.push_back(text + " level " + std::to_string(doc->VPlnDB_Activity_Level(activity)));
        for (Long b = 1;; ++b) {
            const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(activity, b);
            // The bars of an activity are asked for by position until 0 or NilUI says there is no
            // further one; no count is read beforehand.
            if (bar == 0 || bar == NilUI) break;
            char line[160];
            // Four decimals hide the noise of floating point without hiding a real change of the
            // duration. snprintf bounds the line at 159 characters however long the name is.
            std::snprintf(line, sizeof line, "%s bar %ld: %.4f constraint %d", text.c_str(), long(b),
                          doc->DB_Get_Double(kBarsFile, kBarsFile, 10, bar),
                          int(doc->DB_Get_Int(kBarsFile, kBarsFile, 37, bar)));
            out.bars.push_back(line);
            // Assignments go into the same list right after their bar, so one that moves to
            // another bar changes the order or the text.
            cAssignDB* store = doc->getAssignDB();
            for (Long i = 1; store && i <= store->countResourcesAssigned(bar); ++i)
                if (cAssignment* assignment = store->getAssignmentByPosition(bar, i)) {
                    cStr resource;
                    doc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, 2, assignment->getResourceID(),
                                         nullptr, &resource);
                    std::string who;
                    resource.Str_Get_UTF8string(who);
                    std::snprintf(line, sizeof line, "%s assigned %s units %.4f work %.1f", text.c_str(),
                                  who.c_str(), assignment->getPercentEffort(), assignment->getWorkMinutes());
                    out.bars.push_back(line);
                }
        }
    }
    for (const auto& [id, calendar] : doc->getWorkCalendarDB()->getWorkCalendars()) {
        if (!calendar) continue;
        std::string text;
        calendar->getCalendarName().Str_Get_UTF8string(text);
        for (Int day = 1; day <= 7; ++day) {
            // A day that follows its base is marked -1 to keep it apart from a day off, whose
            // total is 0. A standard week might read "Std 0 480 480 480 480 480 0".
            const rWrkDay& w = calendar->getStandardDay(day, true);
            text += " " + std::to_string(w.isDefault() ? -1 : w.total);
        }
        if (const cWrkCal::ExceptionTable* table = calendar->getExceptionDayTable())
            for (const rUnTypWrkDay& e : *table)
                text += " x" + std::to_string(e.dayNumber) + ":" + std::to_string(e.day.total);
        out.calendars.push_back(text);
    }
    // The table is walked by calendar id and a second import may number the calendars differently;
    // sorting by text makes the comparison independent of that.
    std::sort(out.calendars.begin(), out.calendars.end());
    auto* resources = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_RsrcViewModel());
    for (Long n = 1; resources && n <= resources->SRpt_RecDisTbl_NumLines(); ++n) {
        const UInt resource = resources->SRpt_RecDisTbl_RecID(n);
        std::string line;
        for (UInt field : {2u, 3u, 4u, 5u, 6u}) {
            cStr text;
            doc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, field, resource, nullptr, &text);
            std::string utf8;
            text.Str_Get_UTF8string(utf8);
            // A cost per use is always written: an empty one comes back as nought.
            if (field == 4 && utf8.empty()) utf8 = "$0.00";
            line += utf8 + " | ";
        }
        out.resources.push_back(line);
    }
    return out;
}

// The export of a document without the texts that change from run to run.
std::string ExporterTestStable(const std::string& text) {
    std::string out = text;
    // Just the first occurrence of each tag is emptied. For Name that is the project's own, which
    // stands ahead of the calendars and tasks, so their names remain in the comparison. Project
    // name and title follow the file name, which differs between the two imports.
    for (const char* tag : {"CurrentDate", "Name", "Title"}) {
        const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
        const size_t a = out.find(open);
        if (a == std::string::npos) continue;
        // The search for the closing tag begins at the opening one, so the two belong together;
        // the text between is removed and both tags stay.
        const size_t b = out.find(close, a);
        if (b != std::string::npos) out.erase(a + open.size(), b - a - open.size());
    }
    // An empty element may be written short or as an opening and a closing tag. Both are brought
    // to the longer form, which does not contain the short one, so the loop ends.
    for (const char* tag : {"Company", "Author", "ExtendedAttributes"}) {
        const std::string empty = std::string("<") + tag + "/>";
        for (size_t a = out.find(empty); a != std::string::npos; a = out.find(empty))
            out.replace(a, empty.size(), std::string("<") + tag + "></" + tag + ">");
    }
    return out;
}

TEST_F(ProjectXMLExport, SharedFilesRoundTrip) {
    VANTREL_SHARED_PROJECT_FILES(files);
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        cStr p(path.string().c_str());
        cVPlnDB* first = ImportXML::Import(new cFileInfo(0, 0, &p), true);
        ASSERT_NE(first, nullptr);
        opened.push_back(first);
        XML::CXMLObject* project = ExportAndRead(first);
        ASSERT_NE(project, nullptr);
        ExporterTestCheckItemSequences(project);
        // The next export overwrites written, so the first text is copied for the comparison at
        // the end of the loop.
        const std::string exported = written;
        const std::string again = TempPath("_again.xml");
        std::ofstream(again, std::ios::binary) << exported;
        cStr q(again.c_str());
        cVPlnDB* second = ImportXML::Import(new cFileInfo(0, 0, &q), true);
        ASSERT_NE(second, nullptr);
        opened.push_back(second);
        // Taken before the second export, so both summaries show the documents as the imports left
        // them.
        const ExporterTestSummary a = ExporterTestSummarize(first), b = ExporterTestSummarize(second);
        EXPECT_EQ(a.activities, b.activities);
        EXPECT_EQ(a.calendars, b.calendars);
        EXPECT_EQ(a.resources, b.resources);
        EXPECT_EQ(a.bars, b.bars);
        ASSERT_NE(ExportAndRead(second), nullptr);
        // The second export has to equal the first apart from the texts that depend on time and
        // file name. This also covers elements that the summaries do not look at.
        EXPECT_EQ(ExporterTestStable(exported), ExporterTestStable(written));
        EXPECT_TRUE(prompts.alerts.empty());
    }
}

// The real files' documents are written with the bytes of their whole tree.
TEST_F(ProjectXMLExport, SharedFilesAreWrittenWithTheBytesOfTheWholeTree) {
    VANTREL_SHARED_PROJECT_FILES(files);
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        cStr p(path.string().c_str());
        cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &p), true);
        ASSERT_NE(doc, nullptr);
        opened.push_back(doc);
        ASSERT_NE(ExportAndRead(doc), nullptr);
        // The tree is built from the document after the export has run, so an export that changed
        // the document would show up here as well.
        ExpectWrittenAsTheTree(doc);
    }
}

}  // namespace

namespace {

std::string ExporterTestTask(Long uid, const std::string& rest) {
    // Each task spans one working day, 08:00 to 17:00 on 1 June 2009, and is named T and its UID.
    // Further elements go behind these in the given order.
    return "<Task><UID>" + std::to_string(uid) + "</UID><Name>T" + std::to_string(uid) +
           "</Name><Start>2009-06-01T08:00:00</Start><Finish>2009-06-01T17:00:00</Finish>" + rest + "</Task>";
}

std::vector<XML::CXMLObject*> ExporterTestTasks(XML::CXMLObject* project) {
    return ExporterTestChildren(ExporterTestChild(project, "Tasks"), "Task");
}

TEST_F(ProjectXMLExport, TaskWithoutBarHoldsOnlyItsRowElements) {
    // A task marked IsNull and without dates gives an activity that has no bar.
    cVPlnDB* doc = ImportText(Project("<Tasks><Task><UID>1</UID><IsNull>1</IsNull></Task></Tasks>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    auto tasks = ExporterTestTasks(project);
    ASSERT_EQ(tasks.size(), 1u);
    // Everything that depends on a bar, from Start to Baseline, is missing, while the elements of
    // the row are all there, even Notes without a text.
    EXPECT_EQ(ExporterTestTags(tasks[0]),
              (std::vector<std::string>{"UID", "ID", "Name", "Type", "IsNull", "WBS", "OutlineNumber",
                                        "OutlineLevel", "Priority", "IsSubproject", "IsSubprojectReadOnly",
                                        "ExternalTask", "Notes"}));
    EXPECT_EQ(ExporterTestText(tasks[0], "UID"), "1");
    EXPECT_EQ(ExporterTestText(tasks[0], "ID"), "1");
    EXPECT_EQ(ExporterTestText(tasks[0], "IsNull"), "1");
    EXPECT_EQ(ExporterTestText(tasks[0], "Priority"), "500");
    EXPECT_EQ(ExporterTestText(tasks[0], "OutlineNumber"), "1");
}

TEST_F(ProjectXMLExport, TaskValuesOutlineAndLinks) {
    // T1 is the parent of T2 and T3. T3 follows T2 and T4 follows T3, with a positive and a
    // negative lag, so link types, lags and outline numbers are tested in one small file.
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" + ExporterTestTask(1, "<OutlineLevel>1</OutlineLevel><FixedCost>29</FixedCost>") +
        ExporterTestTask(2, "<OutlineLevel>2</OutlineLevel><ConstraintType>4</ConstraintType>"
                            "<ConstraintDate>2009-06-01T08:00:00</ConstraintDate>") +
        ExporterTestTask(3,
                         "<OutlineLevel>2</OutlineLevel><PredecessorLink><PredecessorUID>2</PredecessorUID>"
                         "<Type>3</Type><LinkLag>900</LinkLag><LagFormat>5</LagFormat></PredecessorLink>") +
        ExporterTestTask(4,
                         "<OutlineLevel>1</OutlineLevel><FixedCost>1250</"
                         "FixedCost><PredecessorLink><PredecessorUID>3</PredecessorUID>"
                         "<Type>1</Type><LinkLag>-300</LinkLag><LagFormat>5</LagFormat></PredecessorLink>") +
        "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    auto tasks = ExporterTestTasks(project);
    // The parent keeps its own bar beside its summary bar, and is written once, with its own bar.
    ASSERT_EQ(tasks.size(), 4u);
    const char* const kNames[] = {"T1", "T2", "T3", "T4"};
    const char* const kOutline[] = {"1", "1.1", "1.2", "2"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ExporterTestText(tasks[i], "UID"), std::to_string(i + 1));
        EXPECT_EQ(ExporterTestText(tasks[i], "ID"), std::to_string(i + 1));
        EXPECT_EQ(ExporterTestText(tasks[i], "Name"), kNames[i]);
        EXPECT_EQ(ExporterTestText(tasks[i], "OutlineNumber"), kOutline[i]);
        EXPECT_EQ(ExporterTestText(tasks[i], "IsNull"), "0");
        // Without a task calendar of its own.
        EXPECT_EQ(ExporterTestText(tasks[i], "CalendarUID"), "-1");
    }
    // The Summary flag is 0 because the element describes the task's own bar; its children still
    // show their place through the outline numbers 1.1 and 1.2.
    EXPECT_EQ(ExporterTestText(tasks[0], "Summary"), "0");
    // The nudged currency: 0.29 is 29 hundredths.
    EXPECT_EQ(ExporterTestText(tasks[0], "FixedCost"), "29");
    EXPECT_EQ(ExporterTestText(tasks[3], "FixedCost"), "1250");
    EXPECT_EQ(ExporterTestText(tasks[1], "ConstraintType"), "4");
    EXPECT_EQ(ExporterTestText(tasks[1], "ConstraintDate"), "2009-06-01T08:00:00");
    EXPECT_EQ(ExporterTestText(tasks[0], "ConstraintType"), "0");
    auto links = ExporterTestChildren(tasks[2], "PredecessorLink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(ExporterTestTags(links[0]),
              (std::vector<std::string>{"PredecessorUID", "Type", "CrossProject", "LinkLag", "LagFormat"}));
    EXPECT_EQ(ExporterTestText(links[0], "PredecessorUID"), "2");
    EXPECT_EQ(ExporterTestText(links[0], "Type"), "3");
    // The amount comes back as it was read, although the format it is shown in does not.
    EXPECT_EQ(ExporterTestText(links[0], "LinkLag"), "900");
    // The document is kept in days.
    EXPECT_EQ(ExporterTestText(links[0], "LagFormat"), "7");
    links = ExporterTestChildren(tasks[3], "PredecessorLink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(ExporterTestText(links[0], "Type"), "1");
    // A negative lag, an overlap of the two tasks, keeps its sign.
    EXPECT_EQ(ExporterTestText(links[0], "LinkLag"), "-300");
}

// The file is written task by task, each Task taking its links at once; its bytes are those of
// the whole tree written in one piece, also for tasks hidden under a collapsed parent, a task
// without a bar, links into and out of the collapsed part, and assignments.
TEST_F(ProjectXMLExport, TheFileHoldsTheBytesOfTheWholeTree) {
    // The common tail of a link, to be appended behind its PredecessorUID. The lag counts tenths
    // of a minute: 4800 are 480 minutes, one day of 8 hours.
    const std::string link =
        "<Type>1</Type><LinkLag>4800</LinkLag><LagFormat>7</LagFormat></PredecessorLink>";
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" + ExporterTestTask(1, "<OutlineLevel>1</OutlineLevel><Summary>1</Summary>") +
        ExporterTestTask(2, "<OutlineLevel>2</OutlineLevel>") +
        ExporterTestTask(
            3, "<OutlineLevel>2</OutlineLevel><PredecessorLink><PredecessorUID>2</PredecessorUID>" + link) +
        "<Task><UID>4</UID><IsNull>1</IsNull></Task>" +
        ExporterTestTask(
            5, "<OutlineLevel>1</OutlineLevel><PredecessorLink><PredecessorUID>3</PredecessorUID>" + link) +
        "</Tasks><Resources><Resource><UID>1</UID><Name>R &amp; D</Name><Type>1</Type></Resource></Resources>"
        "<Assignments><Assignment><UID>1</UID><TaskUID>2</TaskUID><ResourceUID>1</ResourceUID>"
        "<Work>PT8H0M0S</Work></Assignment><Assignment><UID>2</UID><TaskUID>5</TaskUID><ResourceUID>1</"
        "ResourceUID><Work>PT4H0M0S</Work></Assignment></Assignments>"));
    ASSERT_NE(doc, nullptr);
    auto* schedule = dynamic_cast<cSchedSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    // The line count before and after proves that collapsing the first activity really took lines
    // out of the view; otherwise the test would compare an ordinary file.
    const Long lines = schedule->SRpt_RecDisTbl_NumLines();
    schedule->SchedSRpt_Compact_Actvitiy(1, false, true);
    ASSERT_LT(schedule->SRpt_RecDisTbl_NumLines(), lines);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    ExpectWrittenAsTheTree(doc);
    auto tasks = ExporterTestTasks(project);
    // All five tasks are written, with the two hidden children among them at their usual places.
    ASSERT_EQ(tasks.size(), 5u);
    // Task 3 links within the collapsed part and task 5 links to a task inside it; both links must
    // survive the hidden lines.
    EXPECT_EQ(ExporterTestChildren(tasks[2], "PredecessorLink").size(), 1u);
    EXPECT_EQ(ExporterTestChildren(tasks[4], "PredecessorLink").size(), 1u);
    EXPECT_EQ(ExporterTestChildren(ExporterTestChild(project, "Assignments"), "Assignment").size(), 2u);
}

// The same on a generated file of many kinds of task: outline levels with summaries, links of
// every type with lags, milestones, progress with actual dates, constraints, baselines, notes and
// names with markup characters, extended attributes, tasks without a bar, resources and
// assignments with shaped work.
TEST_F(ProjectXMLExport, TheFileHoldsTheBytesOfTheWholeTreeForVariedTasks) {
    // The seed is fixed, so a failure can be repeated with the same generated file.
    std::mt19937 rng(20090601);
    const auto date = [](int day, int hour) {
        const Long first = cDateTime::DateTime_DayNum_From_Date(1, 6, 2009);
        std::string out;
        ProjectXML::Utils::BuildDateTime(rMoment(first + day, Int(hour * 60)), out);
        return out;
    };
    std::string x =
        "<ExtendedAttributes><ExtendedAttribute><FieldID>188743731</FieldID><FieldName>Text1</"
        "FieldName><Alias>Custom &lt;1&gt;</Alias></ExtendedAttribute><ExtendedAttribute><FieldID>"
        "188743767</FieldID><FieldName>Number1</FieldName></ExtendedAttribute></"
        "ExtendedAttributes><Tasks>";
    constexpr int kTasks = 80;
    // Indexed by UID from 1; entry 0 is unused. Later steps look up earlier tasks in it to avoid
    // links to summaries and assignments on them.
    std::vector<bool> summary(kTasks + 1, false);
    int level = 1;
    for (int t = 1; t <= kTasks; ++t) {
        // The task after a summary goes one level deeper, so a summary has at least one child.
        // Otherwise the level drops by one in about a quarter of the cases, down to 1 at the
        // least.
        if (t > 1 && summary[t - 1])
            level = std::min(level + 1, 4);
        else if (level > 1 && rng() % 4 == 0)
            --level;
        // The last task cannot be a summary, since no child would follow it, and level 4 holds
        // none, which limits the depth.
        summary[t] = level < 4 && t % 6 == 1 && t < kTasks;
        const int start = int(rng() % 40);
        x += "<Task><UID>" + std::to_string(t) + "</UID><Name>Task " + std::to_string(t) +
             (t % 7 == 0 ? " R &amp; D &lt;x&gt; &quot;q&quot;" : "") + "</Name><OutlineLevel>" +
             std::to_string(level) + "</OutlineLevel>";
        if (summary[t]) {
            x += "<Summary>1</Summary><Start>" + date(start, 8) + "</Start></Task>";
            continue;
        }
        // Tasks 23, 46 and 69 have no dates and thus no bar. The loop goes on before the links and
        // progress are added, which would need one.
        if (t % 23 == 0) {
            x += "<IsNull>1</IsNull></Task>";
            continue;
        }
        const bool milestone = t % 11 == 0;
        // A milestone has length 0 and ends at 08:00, the moment it starts; other tasks end at
        // 17:00, up to five days later.
        const int length = milestone ? 0 : int(rng() % 6);
        x += "<Start>" + date(start, 8) + "</Start><Finish>" + date(start + length, milestone ? 8 : 17) +
             "</Finish>";
        if (milestone) x += "<Milestone>1</Milestone>";
        // Multiples of 10 are complete and have an actual finish; the other multiples of 5 stand
        // at 40 percent and have just an actual start.
        if (t % 5 == 0)
            x += "<PercentComplete>" + std::to_string(t % 10 == 0 ? 100 : 40) +
                 "</PercentComplete><ActualStart>" + date(start, 8) + "</ActualStart>" +
                 (t % 10 == 0 ? "<ActualFinish>" + date(start + length, 17) + "</ActualFinish>" : "");
        if (t % 9 == 0)
            x += "<ConstraintType>4</ConstraintType><ConstraintDate>" + date(start, 8) + "</ConstraintDate>";
        if (t % 4 == 0) x += "<Notes>Note &amp; &lt;more&gt; for " + std::to_string(t) + "</Notes>";
        if (t % 3 == 0)
            x += "<FixedCost>" + std::to_string(t * 125) + "</FixedCost><Baseline><Number>0</Number><Start>" +
                 date(start + 1, 8) + "</Start><Finish>" + date(start + 2, 17) + "</Finish></Baseline>";
        if (t % 8 == 0)
            x += "<Baseline><Number>2</Number><Cost>" + std::to_string(t * 100) + "</Cost></Baseline>";
        // Values repeat through t % 5, so several tasks share a text: task 2 and task 12 both hold
        // v2, while task 6 holds "v1 & w".
        if (t % 2 == 0)
            x += "<ExtendedAttribute><FieldID>188743731</FieldID><Value>v" + std::to_string(t % 5) +
                 (t % 6 == 0 ? " &amp; w" : "") + "</Value></ExtendedAttribute>";
        // Up to two links go to tasks one to four places back. The condition t > 4 keeps the
        // number valid: for task 5 the candidates are 1 to 4. Both rounds may pick the same
        // predecessor.
        for (int l = 0; l < 2 && t > 4; ++l) {
            const int pred = t - 1 - int(rng() % 4);
            // Summaries and the tasks without a bar are passed over, so some tasks end up with one
            // link or none.
            if (summary[pred] || pred % 23 == 0) continue;
            x += "<PredecessorLink><PredecessorUID>" + std::to_string(pred) + "</PredecessorUID><Type>" +
                 std::to_string(int(rng() % 4)) + "</Type><LinkLag>" + std::to_string(int(rng() % 3) * 2400) +
                 "</LinkLag><LagFormat>7</LagFormat></PredecessorLink>";
        }
        x += "</Task>";
    }
    x += "</Tasks><Resources>";
    for (int r = 1; r <= 6; ++r)
        x += "<Resource><UID>" + std::to_string(r) + "</UID><Name>Person " + std::to_string(r) +
             (r == 2 ? " &amp; Co" : "") + "</Name><Type>" + (r == 6 ? "0" : "1") +
             "</Type><StandardRate>40</StandardRate></Resource>";
    x += "</Resources><Assignments>";
    for (int t = 1; t <= kTasks; ++t) {
        // Summaries, tasks without a bar and milestones get no assignment: they have no work of
        // their own to share out.
        if (summary[t] || t % 23 == 0 || t % 11 == 0) continue;
        // Resources 1 to 6 take turns, and the work is 8, 16 or 24 hours. A contour is set where t
        // % 4 is 1; there t % 8 is 1 or 5, so the contours that occur are 2 and 6, both shaped.
        x += "<Assignment><UID>" + std::to_string(t) + "</UID><TaskUID>" + std::to_string(t) +
             "</TaskUID><ResourceUID>" + std::to_string(1 + t % 6) + "</ResourceUID><Work>PT" +
             std::to_string(8 + t % 3 * 8) + "H0M0S</Work>" +
             (t % 4 == 1 ? "<WorkContour>" + std::to_string(1 + t % 8) + "</WorkContour>" : "") +
             "</Assignment>";
    }
    x += "</Assignments>";
    cVPlnDB* doc = ImportText(Project(x));
    ASSERT_NE(doc, nullptr);
    auto* schedule = dynamic_cast<cSchedSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    // A collapsed parent: its children are written right after it.
    schedule->SchedSRpt_Compact_Actvitiy(1, false, true);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    ExporterTestCheckItemSequences(project);
    ExpectWrittenAsTheTree(doc);
    // What the file must hold for the comparison to mean something.
    const auto count = [&](const std::string& what) {
        size_t n = 0;
        // The search goes on one character behind the last hit, so each occurrence is counted
        // once.
        for (size_t at = written.find(what); at != std::string::npos; at = written.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_GT(count("<PredecessorLink>"), 40u);
    EXPECT_GT(count("<Baseline>"), 10u);
    EXPECT_GT(count("<ExtendedAttribute>"), 20u);
    EXPECT_GT(count("<TimephasedData>"), 0u);
    EXPECT_GT(count("&amp;"), 5u);
    // Tasks without a note still write the element, in its short form.
    EXPECT_GT(count("<Notes/>"), 0u);
}

TEST_F(ProjectXMLExport, ResourceElements) {
    // The UIDs 7, 9 and 11 have gaps, so the numbers 1 and 2 expected below show that the export
    // counts anew and does not repeat those of the file.
    cVPlnDB* doc = ImportText(Project(
        "<Resources><Resource><UID>7</UID><Name>Ann</Name><Type>1</Type><CostPerUse>1250</CostPerUse>"
        "<StandardRate>25</StandardRate></Resource><Resource><UID>9</UID><Name>Bob</Name><Type>1</Type>"
        "</Resource><Resource><UID>11</UID><Name>Sand</Name><Type>0</Type></Resource></Resources>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    auto resources = ExporterTestChildren(ExporterTestChild(project, "Resources"), "Resource");
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(ExporterTestText(resources[2], "Type"), "0");
    const char* const kNames[] = {"Ann", "Bob"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ExporterTestText(resources[i], "UID"), std::to_string(i + 1));
        EXPECT_EQ(ExporterTestText(resources[i], "ID"), std::to_string(i + 1));
        EXPECT_EQ(ExporterTestText(resources[i], "Name"), kNames[i]);
        EXPECT_EQ(ExporterTestText(resources[i], "Type"), "1");
        EXPECT_EQ(ExporterTestText(resources[i], "MaxUnits"), "1.00");
        EXPECT_EQ(ExporterTestText(resources[i], "PeakUnits"), "1.00");
        EXPECT_EQ(ExporterTestText(resources[i], "OverAllocated"), "0");
        EXPECT_EQ(ExporterTestText(resources[i], "Work"), "PT0H0M0S");
    }
    // The amount is the same as in the file, 1250, but written with six decimals; a resource
    // without a cost gives a written zero and not an empty text.
    EXPECT_EQ(ExporterTestText(resources[0], "CostPerUse"), "1250.000000");
    EXPECT_EQ(ExporterTestText(resources[1], "CostPerUse"), "0.000000");
    EXPECT_EQ(ExporterTestText(resources[0], "StandardRate"), "25.000000");
}

TEST_F(ProjectXMLExport, AssignmentWorkSplitAndTimephasedData) {
    // The first assignment is flat and half done. The second puts two units on a task of 64 hours,
    // which makes 128 hours of work, and has a contour.
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" +
        ExporterTestTask(1, "<Duration>PT8H0M0S</Duration><PercentComplete>50</PercentComplete>") +
        "<Task><UID>2</UID><Name>T2</Name><Start>2009-06-02T08:00:00</Start><Finish>2009-06-11T17:00:00</"
        "Finish>"
        "<Duration>PT64H0M0S</Duration></Task></Tasks><Resources><Resource><UID>1</UID><Name>Ann</Name>"
        "<Type>1</Type></Resource></Resources><Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID>"
        "<ResourceUID>1</ResourceUID><Units>1</Units><Work>PT8H0M0S</Work></Assignment><Assignment><UID>2</"
        "UID>"
        "<TaskUID>2</TaskUID><ResourceUID>1</ResourceUID><Units>2</Units><Work>PT128H0M0S</Work>"
        "<WorkContour>1</WorkContour></Assignment></Assignments>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    ExporterTestCheckItemSequences(project);
    auto assignments = ExporterTestChildren(ExporterTestChild(project, "Assignments"), "Assignment");
    ASSERT_EQ(assignments.size(), 2u);
    EXPECT_EQ(ExporterTestText(assignments[0], "UID"), "1");
    EXPECT_EQ(ExporterTestText(assignments[0], "TaskUID"), "1");
    EXPECT_EQ(ExporterTestText(assignments[0], "ResourceUID"), "1");
    EXPECT_EQ(ExporterTestText(assignments[0], "Work"), "PT8H0M0S");
    // The work is split by the progress of the task: 50 percent of 8 hours are 4 done and 4
    // remaining.
    EXPECT_EQ(ExporterTestText(assignments[0], "ActualWork"), "PT4H0M0S");
    EXPECT_EQ(ExporterTestText(assignments[0], "RemainingWork"), "PT4H0M0S");
    EXPECT_EQ(ExporterTestText(assignments[0], "Units"), "1.000000");
    EXPECT_EQ(ExporterTestText(assignments[0], "WorkContour"), "0");
    // Flat work follows from the dates and units, so no periods are written for it.
    EXPECT_EQ(ExporterTestChild(assignments[0], "TimephasedData"), nullptr);

    XML::CXMLObject* shaped = assignments[1];
    EXPECT_EQ(ExporterTestText(shaped, "UID"), "2");
    EXPECT_EQ(ExporterTestText(shaped, "Units"), "2.000000");
    EXPECT_EQ(ExporterTestText(shaped, "WorkContour"), "1");
    auto phased = ExporterTestChildren(shaped, "TimephasedData");
    // An empty list would leave the sum at 0; this assertion reports that case on its own.
    ASSERT_FALSE(phased.empty());
    Double minutes = 0;
    for (XML::CXMLObject* d : phased) {
        EXPECT_EQ(ExporterTestText(d, "UID"), "2");
        EXPECT_EQ(ExporterTestText(d, "Unit"), "2");
        EXPECT_EQ(ExporterTestText(d, "Type"), "1");
        // The periods and the total go through the same parser, so their units agree. The
        // tolerance of 1.0 leaves room for the rounding of the single periods.
        minutes += ProjectXML::Utils::ParseDuration(ExporterTestText(d, "Value"));
    }
    EXPECT_NEAR(minutes, ProjectXML::Utils::ParseDuration(ExporterTestText(shaped, "Work")), 1.0);
}

// A view that shows less than the document asks first; refusing writes nothing and shows no
// alert. The installed host exports file kind 12.
class ProjectXMLExportTipPrompts : public ExporterTestPrompts {
public:
    // The answer given to each tip. It starts as a refusal, and the tip numbers are recorded
    // either way, so a test can tell a refused question from one that was not asked.
    bool goOn = false;
    std::vector<Long> tips;
    bool QwikTips_Show(Long tip) override {
        tips.push_back(tip);
        return goOn;
    }
};

TEST_F(ProjectXMLExport, FilteredViewAsksFirstAndTheHostExportsKind12) {
    cVPlnDB* doc =
        ImportText(Project("<Tasks>" + ExporterTestTask(1, "") + ExporterTestTask(2, "") + "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(schedule->SRpt_RecDisTbl_RecID(2), 1);
    // Hiding a bar is what makes the view show less than the document; the assertion below
    // confirms this before the export is tried.
    schedule->hideBar(bar, true);
    ASSERT_TRUE(schedule->SRpt_Needs_Restored());
    ProjectXMLExportTipPrompts tipPrompts;
    PromptHost_Set(&tipPrompts);
    const std::string path = TempPath(".xml");
    ::unlink(path.c_str());
    // The last argument is not quiet here, so the question is asked. A refusal counts as an export
    // that did not take place: false is returned, no alert appears and no file is made.
    EXPECT_FALSE(ProjectXML::Exporter::Export(doc, ExporterTestFile(path), false));
    EXPECT_EQ(tipPrompts.tips, (std::vector<Long>{146}));
    EXPECT_TRUE(tipPrompts.alerts.empty());
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
    tipPrompts.goOn = true;
    // The host has to be installed before it can be fetched; the same export is then reached
    // through the general interface for foreign files.
    InstallExchangeHosts();
    ASSERT_NE(ForeignFileHost_Get(), nullptr);
    EXPECT_TRUE(ForeignFileHost_Get()->exportForeignFile(doc, ExporterTestFile(path), 12, false));
    // The fixture's prompts go back in, because tipPrompts is a local object and must not stay
    // installed when the test body ends and TearDown closes the documents.
    PromptHost_Set(&prompts);
    // Every activity is written, the hidden bar too.
    XML::CXMLDocument xml;
    XML::CXMLObject* project = xml.ReadXMLStream(path.c_str());
    ASSERT_NE(project, nullptr);
    auto tasks = ExporterTestTasks(project);
    ASSERT_EQ(tasks.size(), 2u);
    // The hidden bar is marked as hidden in the file, so its task is not lost to a reader of the
    // file.
    EXPECT_EQ(ExporterTestText(tasks[1], "HideBar"), "1");
    // Quiet: no tip.
    tipPrompts.tips.clear();
    PromptHost_Set(&tipPrompts);
    EXPECT_TRUE(ProjectXML::Exporter::Export(doc, ExporterTestFile(path), true));
    EXPECT_TRUE(tipPrompts.tips.empty());
    PromptHost_Set(&prompts);
}

// A hidden summary bar is no task of the file: a link from it would name the project summary
// task (UID 0), so it is left out.
TEST_F(ProjectXMLExport, LinkFromAHiddenSummaryBarIsLeftOut) {
    cVPlnDB* doc = ImportText(Project("<Tasks>" + ExporterTestTask(1, "") + ExporterTestTask(2, "") +
                                      ExporterTestTask(3, "") + "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    UInt bars[3];
    // View lines are numbered from 1, the array from 0. The record ids are fetched now because
    // hiding a bar later changes what counts as the first visible bar.
    for (Long n = 0; n < 3; ++n)
        bars[n] = doc->VPlnDB_Activity_VisBar_RecID(schedule->SRpt_RecDisTbl_RecID(n + 1), 1);
    // The links are made while all three bars are ordinary and visible. Bar 1 is turned into a
    // hidden summary after that, so its link is in the document when the export meets it.
    ASSERT_TRUE(schedule->addLink(bars[0], bars[2], 1, 0, 0));
    ASSERT_TRUE(schedule->addLink(bars[1], bars[2], 2, 90, 0));
    doc->VPlnDB_Set_BarBit(bars[0], kBarBit_Summary, true);
    schedule->hideBar(bars[0], true);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    auto tasks = ExporterTestTasks(project);
    ASSERT_EQ(tasks.size(), 3u);
    // With its bar hidden as a summary the activity is written as a task without a bar, yet keeps
    // its place in the list.
    EXPECT_EQ(ExporterTestText(tasks[0], "IsNull"), "1");
    auto links = ExporterTestChildren(tasks[2], "PredecessorLink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(ExporterTestText(links[0], "PredecessorUID"), "2");
    // The second link shows that links as such are still written, and how they are translated:
    // type 2 becomes 3, and a lag of 90 minutes becomes 900 tenths.
    EXPECT_EQ(ExporterTestText(links[0], "Type"), "3");
    EXPECT_EQ(ExporterTestText(links[0], "LinkLag"), "900");
}

TEST_F(ProjectXMLExport, ConstraintOutsideTheKnownTypesGivesAnEmptyElement) {
    cVPlnDB* doc = ImportText(Project("<Tasks>" + ExporterTestTask(1, "") + "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(schedule, nullptr);
    const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(schedule->SRpt_RecDisTbl_RecID(1), 1);
    ASSERT_NE(bar, 0u);
    const Int outside = 12;
    // The value is put into the field directly, and reading it back confirms that the document
    // kept 12 and did not replace it with a known type.
    doc->DB_Put_Value(kBarsFile, 37, bar, rValue(&outside, 0, sizeof outside));
    ASSERT_EQ(doc->DB_Get_Int(kBarsFile, kBarsFile, 37, bar), 12);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    auto tasks = ExporterTestTasks(project);
    ASSERT_EQ(tasks.size(), 1u);
    // Presence and content are checked apart: the element has to be there, and its text has to be
    // empty.
    ASSERT_NE(ExporterTestChild(tasks[0], "ConstraintType"), nullptr);
    EXPECT_EQ(ExporterTestText(tasks[0], "ConstraintType"), "");
}

TEST_F(ProjectXMLExport, ActivityNameWithMarkupAndAnEmojiComesBackUnchanged) {
    const std::string name = "<b>\"R&D\"</b> \xF0\x9F\x98\x80";
    // In the file the markup characters are entities and the emoji is plain UTF-8; the expected
    // name above has them resolved.
    cVPlnDB* doc = ImportText(Project("<Tasks><Task><UID>1</UID><Name>&lt;b&gt;&quot;R&amp;D&quot;&lt;/b&gt; "
                                      "\xF0\x9F\x98\x80</Name><Start>2009-06-01T08:00:00</Start>"
                                      "<Finish>2009-06-01T17:00:00</Finish></Task></Tasks>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    auto tasks = ExporterTestTasks(project);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(ExporterTestText(tasks[0], "Name"), name);
    const std::string path = TempPath("_again.xml");
    // The temporary stream closes the file at the end of the statement, before it is imported
    // again.
    std::ofstream(path, std::ios::binary) << written;
    cVPlnDB* again = ImportXML::Import(ExporterTestFile(path), true);
    ASSERT_NE(again, nullptr);
    opened.push_back(again);
    EXPECT_EQ(ExporterTestSummarize(again).activities, ExporterTestSummarize(doc).activities);
    // Comparing the two documents alone would pass if both had the same damaged name, so the text
    // is also held against the expected one.
    EXPECT_EQ(ExporterTestSummarize(again).activities.at(0), name + " level 1");
}

}  // namespace

namespace {

// The Start and Finish of every task of an exported file, one line each.
std::vector<std::string> ExporterTestTaskDates(XML::CXMLObject* project) {
    // The lines are copies, so they stay usable when the next export replaces the parsed tree they
    // were taken from.
    std::vector<std::string> out;
    for (XML::CXMLObject* task : ExporterTestChildren(ExporterTestChild(project, "Tasks"), "Task"))
        out.push_back(ExporterTestText(task, "Name") + " " + ExporterTestText(task, "Start") + " " +
                      ExporterTestText(task, "Finish"));
    return out;
}

// Export, import and export again give the same tasks with the same dates: a custom contour
// is written without periods of no length, and a parent whose task has no Summary flag is
// written once.
TEST_F(ProjectXMLExport, RoundTripKeepsTheDatesAndTheTaskCount) {
    // Builds one period of work for assignment 1, with the unit and type that the periods of the
    // first case share.
    auto Phased = [](const char* start, const char* finish, const char* value) {
        return std::string("<TimephasedData><Type>1</Type><UID>1</UID><Start>") + start + "</Start><Finish>" +
               finish + "</Finish><Unit>2</Unit><Value>" + value + "</Value></TimephasedData>";
    };
    // The number of tasks is given for each case, since two exports that both wrote the parent
    // twice would still agree with each other. In the first case the periods of 8, 4 and 28 hours
    // add up to the 40 hours of work.
    struct Case {
        const char* name;
        std::string xml;
        size_t tasks;
    } cases[] = {
        {"custom contour",
         Project("<Tasks><Task><UID>1</UID><Name>T1</Name><Start>2009-06-01T08:00:00</Start>"
                 "<Finish>2009-06-05T17:00:00</Finish><Duration>PT40H0M0S</Duration></Task></Tasks>"
                 "<Resources><Resource><UID>1</UID><Name>Ann</Name><Type>1</Type></Resource></Resources>"
                 "<Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID>"
                 "<Units>1</Units><Work>PT40H0M0S</Work><WorkContour>8</WorkContour>" +
                 Phased("2009-06-01T08:00:00", "2009-06-02T08:00:00", "PT8H0M0S") +
                 Phased("2009-06-02T08:00:00", "2009-06-03T08:00:00", "PT4H0M0S") +
                 Phased("2009-06-03T08:00:00", "2009-06-05T17:00:00", "PT28H0M0S") +
                 "</Assignment></Assignments>"),
         1},
        {"parent without Summary flag",
         Project("<Tasks>" +
                 ExporterTestTask(
                     1, "<OutlineLevel>1</OutlineLevel><Summary>0</Summary><Duration>PT8H0M0S</Duration>") +
                 ExporterTestTask(2, "<OutlineLevel>2</OutlineLevel><Duration>PT8H0M0S</Duration>") +
                 "<Task><UID>3</UID><Name>T3</Name><OutlineLevel>2</OutlineLevel><Start>2009-06-02T08:00:00</"
                 "Start>"
                 "<Finish>2009-06-03T17:00:00</Finish><Duration>PT16H0M0S</Duration></Task></Tasks>"),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cVPlnDB* doc = ImportText(c.xml);
        ASSERT_NE(doc, nullptr);
        XML::CXMLObject* project = ExportAndRead(doc);
        ASSERT_NE(project, nullptr);
        const std::vector<std::string> first = ExporterTestTaskDates(project);
        EXPECT_EQ(first.size(), c.tasks);
        for (XML::CXMLObject* a :
             ExporterTestChildren(ExporterTestChild(project, "Assignments"), "Assignment"))
            for (XML::CXMLObject* d : ExporterTestChildren(a, "TimephasedData"))
                EXPECT_NE(ExporterTestText(d, "Start"), ExporterTestText(d, "Finish"));
        // The text of the first export is the input here; ImportText reuses the path of the first
        // import, whose document stays open until TearDown.
        cVPlnDB* again = ImportText(written);
        ASSERT_NE(again, nullptr);
        project = ExportAndRead(again);
        ASSERT_NE(project, nullptr);
        // Equal lists mean equal names, dates, order and number of tasks after a full round.
        EXPECT_EQ(ExporterTestTaskDates(project), first);
    }
}

// A period of no length adds no time, also at midnight.
TEST_F(ProjectXMLExport, APeriodOfNoLengthAtMidnightAddsNoTime) {
    // The middle period begins and ends at midnight on 2 June and holds no work; the two around it
    // hold 8 hours each, which make up the 16 of the assignment.
    cVPlnDB* doc = ImportText(
        Project("<Tasks><Task><UID>1</UID><Name>T1</Name><Start>2009-06-01T08:00:00</Start>"
                "<Finish>2009-06-02T17:00:00</Finish><Duration>PT16H0M0S</Duration></Task></Tasks>"
                "<Resources><Resource><UID>1</UID><Name>Ann</Name><Type>1</Type></Resource></Resources>"
                "<Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID>"
                "<Units>1</Units><Work>PT16H0M0S</Work><WorkContour>8</WorkContour>"
                "<TimephasedData><Type>1</Type><UID>1</UID><Start>2009-06-01T08:00:00</Start>"
                "<Finish>2009-06-01T17:00:00</Finish><Unit>2</Unit><Value>PT8H0M0S</Value></TimephasedData>"
                "<TimephasedData><Type>1</Type><UID>1</UID><Start>2009-06-02T00:00:00</Start>"
                "<Finish>2009-06-02T00:00:00</Finish><Unit>2</Unit><Value>PT0H0M0S</Value></TimephasedData>"
                "<TimephasedData><Type>1</Type><UID>1</UID><Start>2009-06-02T08:00:00</Start>"
                "<Finish>2009-06-02T17:00:00</Finish><Unit>2</Unit><Value>PT8H0M0S</Value></TimephasedData>"
                "</Assignment></Assignments>"));
    ASSERT_NE(doc, nullptr);
    XML::CXMLObject* project = ExportAndRead(doc);
    ASSERT_NE(project, nullptr);
    auto tasks = ExporterTestTasks(project);
    ASSERT_EQ(tasks.size(), 1u);
    // If the empty period counted for some time, the second 8 hours would be pushed back and the
    // task would no longer finish at 17:00 on 2 June.
    EXPECT_EQ(ExporterTestText(tasks[0], "Finish"), "2009-06-02T17:00:00");
}

}  // namespace
