/*
 * Checks the export of schedules to mind maps, from single text conversions up to whole archives
 * on disk. Most tests import a small hand-written map to get a document, change or keep its
 * values, then export it and look at the parsed XML tree or at a second import of the written
 * file. The fixture installs its own prompt and option hosts before each test, so a test sets its
 * options before it imports and reads the recorded alerts afterwards. Imported documents and file
 * paths are collected as they arise and released together at the end.
 */
#include "exchange/mindmap/Exporter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/cURLFld.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/mindmap/MindMapTestSupport.h"
#include "exchange/mindmap/Utils.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

using namespace mindmaptest;

// Counts child objects whatever their tag. There is no bounds check, so a caller has to check
// GetObjectCount first; going past the end is undefined behaviour.
XML::CXMLObject* Nth(XML::CXMLObject* node, std::size_t i) {
    return *std::next(node->GetObjects().begin(), long(i));
}

XML::CXMLObject* ChildOf(XML::CXMLObject* node, const char* tag) {
    return MindManagerXML::Utils::Child(node, tag);
}

// A null node reads as an empty string, the same as a missing or empty attribute. A comparison
// with "" therefore cannot tell these cases apart, while a comparison with real text also proves
// that the element exists.
std::string Attribute(XML::CXMLObject* node, const char* name) {
    std::string value;
    if (node) node->GetAttribute(name, value);
    return value;
}

// The hosts are installed as pointers to members of this object, so they have to be taken out
// again before the object dies.
class MindMapExport : public testing::Test {
protected:
    void SetUp() override {
        PromptHost_Set(&prompts);
        MindMapOptionsHost_Set(&options);
    }
    void TearDown() override {
        // Documents are closed while both hosts are still installed, and the files are deleted
        // last. The manager pointer is tested for each document because it may be null.
        for (cVPlnDB* db : made)
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(db);
        PromptHost_Set(nullptr);
        MindMapOptionsHost_Set(nullptr);
        // The result is ignored on purpose: a path is listed before its file exists, so there may
        // be nothing to delete.
        for (const std::string& p : paths) std::remove(p.c_str());
    }
    // The path is recorded before anything is written, so the file is cleaned up even when the
    // test stops early.
    std::string Path(const std::string& name) {
        paths.push_back(TempPath(name));
        return paths.back();
    }
    cVPlnDB* ImportMap(const std::string& xml) {
        // The number is taken before Path adds its entry, so the names differ within a test: the
        // first import with no earlier path uses "in0.mmap", the next "in1.mmap".
        const std::string path = Path("in" + std::to_string(paths.size()) + ".mmap");
        EXPECT_TRUE(WriteMap(path, xml));
        cVPlnDB* db = MindManagerXML::Importer::Import(FileOf(path), nullptr, true);
        // A failed import returns null and leaves nothing to close, so callers assert on the
        // result.
        if (db) made.push_back(db);
        return db;
    }
    // The map the exporter builds for db, parsed.
    XML::CXMLObject* Export(cVPlnDB* db) {
        MindManagerXML::Exporter exporter(db, nullptr);
        EXPECT_TRUE(exporter.Go());
        // The text and its parser are kept in members so that the returned tree stays usable after
        // this function ends. The next call replaces both, so nodes from an earlier export must
        // not be used after it.
        text = exporter.text();
        document = std::make_unique<XML::CXMLDocument>();
        return document->ReadXMLStream(text.data(), (unsigned long)text.size());
    }

    RecordingPrompts prompts;
    ScriptedOptions options;
    // Closed in TearDown. A test that obtains a document without ImportMap has to add it here
    // itself, and must not close one that is listed.
    std::vector<cVPlnDB*> made;
    std::vector<std::string> paths;
    std::string text;
    std::unique_ptr<XML::CXMLDocument> document;
};

// These are plain functions that ask no host, so the test needs no fixture.
TEST(MindMapTexts, DateTimeGuidAndCleansing) {
    // The day is an offset from 2 March 2009 and the minute counts from midnight: 480 is 8 * 60,
    // so 08:00, and 605 is 10:05. Offset 31 crosses the end of March to 2 April. Minute 1440, the
    // very end of a day, is written as 23:59 of the same day and does not roll over to the next.
    struct DateCase {
        Long day;
        Int minute;
        const wchar_t* text;
    } dates[] = {{0, 480, L"2009-03-02T08:00:00"},
                 {0, 1440, L"2009-03-02T23:59:00"},
                 {0, 5, L"2009-03-02T00:05:00"},
                 {31, 605, L"2009-04-02T10:05:00"}};
    for (const DateCase& c : dates) {
        rMoment m;
        // The arguments are month, day, year.
        m.day = cDateTime::DateTime_DayNum_From_Date(3, 2, 2009) + c.day;
        m.minute = c.minute;
        std::wstring out;
        MindManagerXML::Utils::BuildDateTime(m, out);
        EXPECT_EQ(out, c.text);
    }
    // Filled beforehand, so that the check shows an empty moment clearing the output and not
    // merely leaving it alone.
    std::wstring empty = L"x";
    MindManagerXML::Utils::BuildDateTime(rMoment(), empty);
    EXPECT_EQ(empty, L"");

    const std::wstring oid = MindManagerXML::Utils::EncodeGUID(cStr("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // A GUID has 16 bytes. Base64 turns each 3 bytes into 4 characters, so five full groups and
    // one leftover byte give 6 * 4 = 24 characters, the last two being padding. The order of the
    // bytes is not checked here.
    EXPECT_EQ(oid.size(), 24u);
    EXPECT_EQ(oid.substr(22), L"==");

    // With keep set, leading breaks are dropped and each later run becomes one carriage return, so
    // "\n\n\r" shrinks to a single "\r" and the final "\n" stays as one. Without it, a run becomes
    // one space.
    struct TextCase {
        const wchar_t* in;
        bool keep;
        const wchar_t* out;
    } texts[] = {
        {L"\r\na\n\n\rb\n", true, L"a\rb\r"}, {L"a\r\nb", false, L"a b"}, {L"plain", false, L"plain"}};
    for (const TextCase& c : texts) {
        cStr s;
        s.Str_Cpy(std::wstring(c.in));
        MindManagerXML::Utils::CleanseText(s, c.keep);
        std::wstring w;
        s.Str_Get(w);
        EXPECT_EQ(w, c.out) << c.keep;
    }
    // A run of n tags leaves n - 1 carriage returns: one tag vanishes, three leave two. A tag
    // without its closing bracket is ordinary text and stays.
    const std::pair<const wchar_t*, const wchar_t*> notes[] = {
        {L"x<br>y", L"xy"}, {L"x<br><br>y", L"x\ry"}, {L"x<br><br><br>y", L"x\r\ry"}, {L"<br", L"<br"}};
    for (const auto& [in, out] : notes) {
        cStr s;
        s.Str_Cpy(std::wstring(in));
        MindManagerXML::Utils::CleanseNotes(s, false);
        std::wstring w;
        s.Str_Get(w);
        // The message prints the length of the input, which differs for each case (6, 10, 14 and
        // 3) and so identifies the one that failed.
        EXPECT_EQ(w, out) << std::string(in, in + std::wcslen(in)).size();
    }
}

TEST_F(MindMapExport, EmptyScheduleWritesTheCentralTopic) {
    exchangetest::NewDocument doc;
    XML::CXMLObject* map = Export(doc.doc());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetXMLTag(), "ap:Map");
    XML::CXMLObject* central = ChildOf(ChildOf(map, "ap:OneTopic"), "ap:Topic");
    ASSERT_NE(central, nullptr);
    // The containers for subtopics and relationships are written even when they hold nothing, so
    // an absent element and an empty one are different results here.
    ASSERT_NE(ChildOf(central, "ap:SubTopics"), nullptr);
    EXPECT_EQ(ChildOf(central, "ap:SubTopics")->GetObjectCount(), 0u);
    EXPECT_FALSE(Attribute(ChildOf(central, "ap:Text"), "PlainText").empty());
    ASSERT_NE(ChildOf(map, "ap:Relationships"), nullptr);
    EXPECT_EQ(ChildOf(map, "ap:Relationships")->GetObjectCount(), 0u);
    // The whole text, as written: the golden form of an empty schedule.
    const std::string golden =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ap:Map xmlns:ap=\"http://schemas.mindjet.com/MindManager/Application/2003\" "
        "xmlns:cor=\"http://schemas.mindjet.com/MindManager/Core/2003\" "
        "xmlns:pri=\"http://schemas.mindjet.com/MindManager/Primitive/2003\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://schemas.mindjet.com/MindManager/Application/2003 "
        "http://schemas.mindjet.com/MindManager/Application/2003 "
        "http://schemas.mindjet.com/MindManager/Core/2003 http://schemas.mindjet.com/MindManager/Core/2003 "
        "http://schemas.mindjet.com/MindManager/Delta/2003 http://schemas.mindjet.com/MindManager/Delta/2003 "
        "http://schemas.mindjet.com/MindManager/Primitive/2003 "
        "http://schemas.mindjet.com/MindManager/Primitive/2003\">";
    // Compares exactly up to the end of the root's start tag, so a change in attribute order,
    // namespaces or spacing fails. What follows depends on the document and is only searched.
    EXPECT_EQ(text.substr(0, golden.size()), golden);
    EXPECT_NE(text.find("<ap:OneTopic>"), std::string::npos);
}

TEST_F(MindMapExport, TaskValues) {
    // Keeps a bar of its own on a topic that has subtopics, so that A is exported with its task.
    options.summarizeParents = false;
    cVPlnDB* db =
        ImportMap(Map(Central(Topic("A", "<ap:Task DurationHours=\"3\" TaskPriority=\"urn:mindjet:Prio9\"/>",
                                    Topic("B", "<ap:Task TaskPercentage=\"40\" Resources=\"Ann\"/>")) +
                              Topic("C", "<ap:Task DurationHours=\"2\"/>"))));
    ASSERT_NE(db, nullptr);
    const std::vector<Row> rows = Rows(db);
    ASSERT_EQ(rows.size(), 4u);
    // The rows run Plan, A, B, C, so index 3 is C, a topic without children.
    const UInt c = rows[3].bars[0];
    // Priorities are rounded to the nearest whole number with halves going up: 1.49 gives 1, 1.5
    // gives 2, and 8.5 gives 9, where rounding to even would give 8. Zero means no priority and
    // yields no value.
    struct Case {
        Double priority;
        const char* text;
    } priorities[] = {{9, "urn:mindjet:Prio9"},
                      {1.49, "urn:mindjet:Prio1"},
                      {1.5, "urn:mindjet:Prio2"},
                      {0, ""},
                      {8.5, "urn:mindjet:Prio9"}};
    for (const Case& p : priorities) {
        SCOPED_TRACE(p.priority);
        Double value = p.priority;
        // The same document is changed and exported again in each round, so both values are set
        // anew before every export.
        db->DB_Put_Value(kBarsFile, 18, c, rValue(&value, 0, 8));
        db->setRevisedDuration(c, 1.5);
        XML::CXMLObject* map = Export(db);
        ASSERT_NE(map, nullptr);
        // The imported central topic "Plan" is the one top-level activity; A and C are below it.
        XML::CXMLObject* top = ChildOf(ChildOf(ChildOf(map, "ap:OneTopic"), "ap:Topic"), "ap:SubTopics");
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->GetObjectCount(), 1u);
        top = ChildOf(Nth(top, 0), "ap:SubTopics");
        ASSERT_EQ(top->GetObjectCount(), 2u) << "A and C, B below A";
        XML::CXMLObject* topicA = Nth(top, 0);
        XML::CXMLObject* topicC = Nth(top, 1);
        EXPECT_EQ(Attribute(ChildOf(topicA, "ap:Text"), "PlainText"), "A");
        XML::CXMLObject* topicB = ChildOf(ChildOf(topicA, "ap:SubTopics"), "ap:Topic");
        ASSERT_NE(topicB, nullptr);
        EXPECT_EQ(Attribute(ChildOf(topicB, "ap:Task"), "TaskPercentage"), "40");
        EXPECT_EQ(Attribute(ChildOf(topicB, "ap:Task"), "Resources"), "Ann");
        XML::CXMLObject* task = ChildOf(topicC, "ap:Task");
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(Attribute(task, "TaskPriority"), p.text);
        // The duration of 1.5 is cut to whole hours and not rounded, otherwise this would read 2.
        EXPECT_EQ(Attribute(task, "DurationHours"), "1");
        // The identifier has the shape that EncodeGUID gives: 24 characters ending in two padding
        // signs.
        const std::string oid = Attribute(topicC, "OId");
        EXPECT_EQ(oid.size(), 24u);
        EXPECT_EQ(oid.substr(22), "==");
    }
}

TEST_F(MindMapExport, TwoVisibleBarsGiveTwoTopics) {
    cVPlnDB* db = ImportMap(Map(Central(Topic("A", "<ap:Task DurationHours=\"3\"/>", Topic("B")))));
    ASSERT_NE(db, nullptr);
    // Row A needs a bar of its own here, so that the one added below is its second.
    options.summarizeParents = false;
    db = ImportMap(Map(Central(Topic("A", "<ap:Task DurationHours=\"3\"/>", Topic("B")))));
    ASSERT_NE(db, nullptr);
    std::vector<Row> rows = Rows(db);
    ASSERT_EQ(rows.size(), 3u);
    auto* schedule = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel());
    // Builds a further bar for A's activity. The row has to know its activity and display line
    // before it is entered, and it is entered before the visible item is added because that call
    // takes the record ID of the entered row.
    cSchedLRBf row(db, kBarsFile);
    row.load(0);
    row.setBarActivity(rows[1].activity);
    row.setDisplayLineNum(schedule->lineOfRecord(rows[1].activity));
    ASSERT_TRUE(row.enter());
    db->VPlnDB_Add_Activity_VisItem(rows[1].activity, 1, row.LRBf_MasterRecID(), 0);
    // Rows returns a list taken at that moment, so it is read again to see the new bar.
    rows = Rows(db);
    ASSERT_EQ(rows[1].bars.size(), 2u);
    XML::CXMLObject* map = Export(db);
    XML::CXMLObject* top = ChildOf(ChildOf(ChildOf(map, "ap:OneTopic"), "ap:Topic"), "ap:SubTopics");
    ASSERT_NE(top, nullptr);
    top = ChildOf(Nth(top, 0), "ap:SubTopics");
    ASSERT_EQ(top->GetObjectCount(), 2u);
    // Relationships refer to topics by identifier, so two topics for one activity must not share
    // one.
    EXPECT_NE(Attribute(Nth(top, 0), "OId"), Attribute(Nth(top, 1), "OId"));
    // B is written once, not under both topics. The first topic still has its container, with
    // nothing in it.
    EXPECT_EQ(ChildOf(Nth(top, 0), "ap:SubTopics")->GetObjectCount(), 0u);
    EXPECT_EQ(ChildOf(Nth(top, 1), "ap:SubTopics")->GetObjectCount(), 1u) << "children after the second";
}

TEST_F(MindMapExport, RoundTrip) {
    // X has subtopics, and its percentage, resources and link belong to its own bar, which
    // summarising would remove.
    options.summarizeParents = false;
    // Connection group 0 names the predecessor and group 1 the successor, so this links x to y.
    const std::string relationship =
        "<ap:Relationships><ap:Relationship><cor:Custom cst1:DependencyType=\"StartToStart\"/>"
        "<ap:ConnectionGroup Index=\"0\"><ap:Connection><ap:ObjectReference OIdRef=\"x\"/></ap:Connection>"
        "</ap:ConnectionGroup><ap:ConnectionGroup Index=\"1\"><ap:Connection><ap:ObjectReference "
        "OIdRef=\"y\"/>"
        "</ap:Connection></ap:ConnectionGroup></ap:Relationship></ap:Relationships>";
    const std::string body =
        Central(Topic("X",
                      "<ap:Hyperlink Name=\"Site\" Url=\"https://example.org/a\"/>"
                      "<ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"Note\"/></ap:NotesGroup>"
                      "<ap:Task TaskPercentage=\"25\" Resources=\"Ann;Bob\" DurationHours=\"8\"/>",
                      Topic("Z", "<ap:Hyperlink Name=\"Mail\" Url=\"mailto:me@example.org\"/>") +
                          Topic("W", "<ap:Hyperlink Name=\"Bare\" Url=\"example.org\"/>"),
                      "x") +
                Topic("Y", "<ap:Task DurationHours=\"4\"/>", "", "y")) +
        relationship;
    cVPlnDB* first = ImportMap(Map(body));
    ASSERT_NE(first, nullptr);
    const std::string path = Path("round.mmap");
    ASSERT_TRUE(MindManagerXML::Exporter::Export(first, FileOf(path), false));
    // The archive already exists, so the importer is called directly and the document is added to
    // the list by hand.
    cVPlnDB* second = MindManagerXML::Importer::Import(FileOf(path), nullptr, true);
    ASSERT_NE(second, nullptr);
    made.push_back(second);
    std::vector<Row> a = Rows(first), b = Rows(second);
    // The written central topic comes back as a first row above the first document's rows.
    ASSERT_EQ(b.size(), a.size() + 1);
    EXPECT_EQ(b[0].name, "Schedule");
    // With the extra row gone, the same index means the same topic in both lists, though each
    // level is still one deeper.
    b.erase(b.begin());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].name);
        EXPECT_EQ(b[i].name, a[i].name);
        EXPECT_EQ(b[i].level, a[i].level + 1);
        // Percentage and resources are read from the first bar, so a row without bars has nothing
        // to compare.
        if (a[i].bars.empty()) continue;
        cStr na, nb;
        first->getNotes(a[i].activity, na);
        second->getNotes(b[i].activity, nb);
        std::string sa, sb;
        na.Str_Get_UTF8string(sa);
        nb.Str_Get_UTF8string(sb);
        EXPECT_EQ(sb, sa);
        ASSERT_FALSE(b[i].bars.empty());
        Double pa = NilD, pb = NilD;
        first->getPercentComplete(a[i].bars[0], pa);
        second->getPercentComplete(b[i].bars[0], pb);
        // An empty percentage and zero count as equal, because the importer leaves the value alone
        // when the map says 0.
        EXPECT_EQ(pb == NilD ? 0 : pb, pa == NilD ? 0 : pa);
        cStr ra, rb;
        first->getResourcesAssigned(a[i].bars[0], ra);
        second->getResourcesAssigned(b[i].bars[0], rb);
        ra.Str_Get_UTF8string(sa);
        rb.Str_Get_UTF8string(sb);
        EXPECT_EQ(sb, sa);
    }
    // Links: Y follows X start to start.
    const UInt y = b[4].bars[0];
    Long count = 0;
    const rPredLinkTL* lines = second->getPredecessorLines(y, count);
    // Exactly one line, so a link written or read twice would fail.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(lines[0].id, b[1].bars[0]);
    EXPECT_EQ(lines[0].link.type, kLink_StartToStart);
    // Addresses: one with a scheme of its own is kept; a bare one gains "http://".
    const std::pair<std::size_t, const char*> urls[] = {
        {1, "https://example.org/a"}, {2, "mailto:me@example.org"}, {3, "http://example.org"}};
    // The addresses are read after the second import. The check thus covers both directions and
    // does not show which of them adds the prefix.
    for (const auto& [i, url] : urls) {
        rValue value;
        second->DB_Get_Value(kActivitiesFile, kActivitiesFile, 700, b[i].activity, true, value);
        cURLObj* link = cURLFld::URLFld_GetObj(value);
        ASSERT_NE(link, nullptr) << url;
        cStr address;
        link->URLObj_Get_AddressStr(&address);
        std::string s;
        address.Str_Get_UTF8string(s);
        EXPECT_EQ(s, url);
    }
}

TEST_F(MindMapExport, FailedExportKeepsTheOldFile) {
    // The target cannot be replaced (a folder stands at its path, which even the superuser
    // cannot rename a file over): the export fails, says so once, and what was there stays.
    exchangetest::NewDocument doc;
    const std::string target = Path("occupied.mmap");
    // Removes whatever an earlier run may have left at this path.
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    // Makes the folder non-empty, and gives the test contents to compare after the failed export.
    std::ofstream(target + "/inside") << "old contents";
    EXPECT_FALSE(MindManagerXML::Exporter::Export(doc.doc(), FileOf(target), false));
    // The whole list is compared, so a second alert fails as much as none.
    EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 199}}));
    std::ifstream in(target + "/inside");
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old contents");
    std::size_t entries = 0;
    // Looks for neighbours of the target whose name starts with the target's name and a dot. The
    // final dot keeps the target itself out of the count.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(target).parent_path()))
        if (e.path().filename().string().rfind("vrl_mindmap_occupied.mmap.", 0) == 0) ++entries;
    EXPECT_EQ(entries, 0u) << "no temporary archive is left behind";
    // TearDown uses std::remove, which cannot delete a folder that has something in it.
    std::filesystem::remove_all(target);
    // A file that was there is replaced whole by a good export.
    const std::string file = Path("replaced.mmap");
    std::ofstream(file) << "old contents";
    ASSERT_TRUE(MindManagerXML::Exporter::Export(doc.doc(), FileOf(file), false));
    std::string xml, failure;
    // Reading the entry back proves that the old text gave way to a readable archive.
    EXPECT_TRUE(MindManagerXML::Utils::ReadDocumentEntry(file, xml, failure)) << failure;
    EXPECT_NE(xml.find("ap:Map"), std::string::npos);
}

}  // namespace
