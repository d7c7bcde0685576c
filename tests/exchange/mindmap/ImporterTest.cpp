/*
 * Checks the import of mind maps into schedule documents: outline, task values, resources, links,
 * notes, document properties and the ways an import can fail. Most tests compose map XML from
 * small helpers, zip it to a temporary file, import it and compare the rows, bars and stored
 * values of the resulting document. Two of them parse the XML themselves and start from its root.
 * Options and alerts go through hosts owned by the fixture, so options have to be set before the
 * import. New documents are listed for closing, while a document passed in as the target stays
 * with its owner.
 */
#include "exchange/mindmap/Importer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/settings/cDocProperties.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/mindmap/MindMapTestSupport.h"
#include "exchange/mindmap/Utils.h"
#include "storage/file/cFileInfo.h"

namespace {

using namespace mindmaptest;

class MindMapImport : public testing::Test {
protected:
    // Both hosts point at members of this object, which is why TearDown sets them back to null.
    void SetUp() override {
        PromptHost_Set(&prompts);
        MindMapOptionsHost_Set(&options);
    }
    void TearDown() override {
        // Closing goes first, with the hosts still in place, and the files are deleted last.
        for (cVPlnDB* db : made)
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(db);
        PromptHost_Set(nullptr);
        MindMapOptionsHost_Set(nullptr);
        for (const std::string& p : paths) std::remove(p.c_str());
    }
    // Zips the map and imports it into a new document (or into db).
    cVPlnDB* Import(const std::string& xml, cVPlnDB* db = nullptr, bool quiet = false) {
        // The number of paths so far makes the file name, so several imports in one test do not
        // overwrite each other.
        const std::string path = TempPath(std::to_string(paths.size()) + ".mmap");
        paths.push_back(path);
        EXPECT_TRUE(WriteMap(path, xml));
        cVPlnDB* result = MindManagerXML::Importer::Import(FileOf(path), db, quiet);
        // A target passed in by the caller is not listed, since its owner closes it and closing it
        // here as well would do so twice.
        if (result && !db) made.push_back(result);
        return result;
    }
    // For files that a test has prepared itself, including damaged ones. The import is not quiet,
    // so its alerts reach the recorder.
    cVPlnDB* ImportFile(const std::string& path) {
        cVPlnDB* result = MindManagerXML::Importer::Import(FileOf(path), nullptr, false);
        if (result) made.push_back(result);
        return result;
    }
    // Taken before and after an import to show that no document stays open. Without a manager the
    // count is 0.
    Long OpenDocuments() const { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

    RecordingPrompts prompts;
    ScriptedOptions options;
    std::vector<cVPlnDB*> made;
    std::vector<std::string> paths;
};

// Puts names and levels on one line, as in "Plan:1 A:2 ". Each entry ends in a space, so expected
// strings need the final one too.
std::string Names(const std::vector<Row>& rows) {
    std::string s;
    for (const Row& r : rows) s += r.name + ":" + std::to_string(r.level) + " ";
    return s;
}

TEST_F(MindMapImport, OutlineAndSummaryParents) {
    const std::string xml = Map(Central(Topic("A", "", Topic("B"))));
    for (bool summarize : {true, false}) {
        SCOPED_TRACE(summarize);
        options.summarizeParents = summarize;
        cVPlnDB* db = Import(xml);
        ASSERT_NE(db, nullptr);
        // Mode 1 goes with an import that creates its document; importing into an existing one
        // gives 2.
        EXPECT_EQ(options.lastMode, 1);
        // The title comes from the text of the central topic.
        EXPECT_EQ(db->getDocProperties()->DocProperties_Text(cDocProperties::kTitle), L"Plan");
        const std::vector<Row> rows = Rows(db);
        EXPECT_EQ(Names(rows), "Plan:1 A:2 B:3 ");
        ASSERT_EQ(rows.size(), 3u);
        // Plan and A both have subtopics, so each gets one summary. The option decides whether it
        // also keeps a bar of its own.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(rows[i].summaries.size(), 1u) << rows[i].name;
            EXPECT_EQ(rows[i].bars.size(), summarize ? 0u : 1u) << rows[i].name;
        }
        // B has no subtopics: one bar and no summary, whatever the option says.
        ASSERT_EQ(rows[2].bars.size(), 1u);
        EXPECT_TRUE(rows[2].summaries.empty());
        EXPECT_TRUE(prompts.alerts.empty());
    }
}

// Topic cases: each a map under the central topic, and what the bar of topic "T" holds.
TEST_F(MindMapImport, TaskInformation) {
    // Imported for its calendar and milestone style, against which the later documents are
    // measured.
    cVPlnDB* probe = Import(Map(Central("")));
    ASSERT_NE(probe, nullptr);
    rMoment day;  // 2 March 2009, as the project calendar starts it
    ASSERT_TRUE(MindManagerXML::Utils::ParseDateTime(L"2009-03-02T17:45:00", day, probe));
    EXPECT_EQ(day.day, cDateTime::DateTime_DayNum_From_Date(3, 2, 2009));
    // Minute 480 is 08:00. The 17:45 in the text is dropped and the calendar's start of work takes
    // its place.
    EXPECT_EQ(day.minute, 480) << "the day's first working time, whatever the time after T";
    const UInt milestone = probe->VPlnDB_Get_First_MilestoneStyleID();
    // A start date becomes a constraint while there is no progress, an actual start once there is
    // some, and at 100 percent an actual finish comes with it. A percentage of 0 counts as not
    // given. A date without the "T" part is ignored although the priority beside it is still read,
    // and a priority of unknown form leaves the field empty.
    struct Case {
        const char* name;
        std::string task;
        Double percent;  // NilD: empty
        bool constraint, actualStart, actualFinish;
        Double priority;
    } cases[] = {
        {"start only", "<ap:Task StartDate=\"2009-03-02T17:45:00\"/>", NilD, true, false, false, NilD},
        {"start and half done", "<ap:Task StartDate=\"2009-03-02T17:45:00\" TaskPercentage=\"50\"/>", 50,
         false, true, false, NilD},
        {"start and done",
         "<ap:Task StartDate=\"2009-03-02T08:00:00\" TaskPercentage=\"100\" DurationHours=\"16\"/>", 100,
         false, true, true, NilD},
        {"percent 0 leaves the value", "<ap:Task TaskPercentage=\"0\" TaskPriority=\"urn:mindjet:Prio3\"/>",
         NilD, false, false, false, 3},
        // Were the 0 written, the start would read as an actual start.
        {"percent 0 with a start", "<ap:Task StartDate=\"2009-03-02T17:45:00\" TaskPercentage=\"0\"/>", NilD,
         true, false, false, NilD},
        {"start without T", "<ap:Task StartDate=\"2009-03-02\" TaskPriority=\"urn:mindjet:Prio9\"/>", NilD,
         false, false, false, 9},
        {"unknown priority", "<ap:Task TaskPriority=\"high\" DurationHours=\"4\"/>", NilD, false, false,
         false, NilD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // T has no subtopics, so it keeps its bar although parents are summarised.
        options.summarizeParents = true;
        cVPlnDB* db = Import(Map(Central(Topic("T", c.task))));
        ASSERT_NE(db, nullptr);
        const std::vector<Row> rows = Rows(db);
        ASSERT_EQ(rows.size(), 2u);
        ASSERT_EQ(rows[1].bars.size(), 1u);
        const UInt bar = rows[1].bars[0];
        Double percent = NilD, priority = NilD;
        db->getPercentComplete(bar, percent);
        db->getPriority(bar, priority);
        // An untouched field may read as empty or as 0, and both count as not set.
        if (c.percent == NilD)
            EXPECT_TRUE(percent == NilD || percent == 0) << percent;
        else
            EXPECT_EQ(percent, c.percent);
        if (c.priority == NilD)
            EXPECT_TRUE(priority == NilD || priority == 0) << priority;
        else
            EXPECT_EQ(priority, c.priority);
        rMoment m;
        if (c.constraint) {
            // The type that a start date without progress produces. Its moment carries minute 480
            // and not 1065, which 17:45 would be.
            EXPECT_EQ(db->getConstraintType(bar), 3u);
            db->getConstraintMoment(bar, m);
            EXPECT_EQ(m.day, day.day);
            EXPECT_EQ(m.minute, day.minute);
        }
        // The moment is reused and may still hold the constraint read above, so the next check
        // also relies on the getter emptying it when there is no actual start.
        db->getActualStartMoment(bar, m);
        EXPECT_EQ(!m.isEmpty(), c.actualStart);
        if (c.actualStart) {
            EXPECT_EQ(m.day, day.day);
            // With an actual start the revised start has to follow it, otherwise the bar would be
            // drawn from another day.
            db->getRevisedStartMoment(bar, m);
            EXPECT_EQ(m.day, day.day);
        }
        db->getActualFinishMoment(bar, m);
        EXPECT_EQ(!m.isEmpty(), c.actualFinish);
        if (c.actualFinish) {
            rMoment start, expected;
            // The expected finish is worked out by the project calendar itself: 16 hours from the
            // actual start.
            db->getActualStartMoment(bar, start);
            db->getProjectWorkCalendar(kThisFileGUID)
                ->calculateFinishDate(start, 16, expected, db->getDurationUnits());
            EXPECT_EQ(m.day, expected.day);
            EXPECT_EQ(m.minute, expected.minute);
            // Pins the calendar's answer as well: work that starts on 2 March and takes 16 hours
            // ends on 3 March, so the finish is not simply the start day.
            EXPECT_EQ(expected.day, day.day + 1);
        }
    }
    // A zero duration: a zero-length bar in the first milestone style.
    cVPlnDB* db = Import(Map(Central(Topic("T", "<ap:Task DurationHours=\"0\"/>"))));
    ASSERT_NE(db, nullptr);
    // Row 0 is the central topic and row 1 is T.
    const UInt bar = Rows(db)[1].bars[0];
    Double duration = NilD;
    db->getRevisedDuration(bar, duration);
    EXPECT_EQ(duration, 0);
    UInt style = 0;
    db->getBarStyleID(bar, style);
    // The style ID was read from the first document. Comparing it here works because both
    // documents were newly created by the importer with the same set of styles.
    EXPECT_EQ(style, milestone);
}

// Full completion of a parent is passed down to subtopics that have a task: C1 goes from 10 to
// 100, while C2, which has none, is left alone.
TEST_F(MindMapImport, CompleteParentCompletesSubtopics) {
    const std::string xml =
        Map(Central(Topic("P", "<ap:Task TaskPercentage=\"100\"/>",
                          Topic("C1", "<ap:Task TaskPercentage=\"10\"/>") + Topic("C2"))));
    cVPlnDB* db = Import(xml);
    ASSERT_NE(db, nullptr);
    const std::vector<Row> rows = Rows(db);
    ASSERT_EQ(Names(rows), "Plan:1 P:2 C1:3 C2:3 ");
    Double percent = NilD;
    db->getPercentComplete(rows[2].bars[0], percent);
    EXPECT_EQ(percent, 100);
    // Reset so that the 100 read for C1 cannot pass for the value of C2 if the getter writes
    // nothing.
    percent = NilD;
    db->getPercentComplete(rows[3].bars[0], percent);
    EXPECT_NE(percent, 100) << "a subtopic without a task keeps its value";
}

TEST_F(MindMapImport, Resources) {
    const std::string xml = Map(Central(Topic("P", "<ap:Task Resources=\"Ann;Bob\"/>",
                                              Topic("C", "<ap:Task Resources=\"Cy\"/>") + Topic("D"))));
    // With summarising on, P has no bar to carry Ann and Bob, so they go down to C, beside its own
    // Cy, and to D. With it off they stay on P's bar, and D has none. A null parent skips the
    // check of P, and for D it matters only whether the text is empty.
    struct Case {
        bool summarize;
        const char* parent;
        const char* child;
        const char* bare;
    } cases[] = {{true, nullptr, "Cy, Ann, Bob", "Ann, Bob"}, {false, "Ann, Bob", "Cy", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summarize);
        options.summarizeParents = c.summarize;
        cVPlnDB* db = Import(xml);
        ASSERT_NE(db, nullptr);
        const std::vector<Row> rows = Rows(db);
        ASSERT_EQ(Names(rows), "Plan:1 P:2 C:3 D:3 ");
        auto text = [&](UInt bar) {
            cStr s;
            db->getResourcesAssigned(bar, s);
            std::string u;
            s.Str_Get_UTF8string(u);
            return u;
        };
        // Names are searched one by one, so their order and separators are left open.
        std::string child = text(rows[2].bars[0]);
        EXPECT_NE(child.find("Cy"), std::string::npos) << child;
        EXPECT_EQ(child.find("Ann") != std::string::npos, c.summarize) << child;
        EXPECT_EQ(child.find("Bob") != std::string::npos, c.summarize) << child;
        const std::string bare = text(rows[3].bars[0]);
        EXPECT_EQ(bare.find("Ann") != std::string::npos, std::string(c.bare).size() > 0) << bare;
        // The bare subtopic inherits ",Ann;Bob" when parents summarise: no resource without a name.
        const cFileObj* resources = db->DB_File(kResourcesFile);
        ASSERT_NE(resources, nullptr);
        int named = 0, unnamed = 0;
        // Record IDs start at 1, and the highest one is still in use, so the bound is inclusive.
        // Freed records are passed over because they hold no resource.
        for (UInt r = 1; r <= resources->File_Highest_RecID(); ++r) {
            if (resources->File_Record_Free(r, nullptr)) continue;
            rValue name;
            db->DB_Get_Value(kResourcesFile, kResourcesFile, 2, r, true, name);
            // Both branches are plain int variables, so the conditional yields the counter itself
            // and the increment reaches it.
            ++(name.empty() ? unnamed : named);
        }
        EXPECT_EQ(unnamed, 0);
        // Ann and Bob may be assigned to several bars but have one record each, so a name used
        // again must find the existing record.
        EXPECT_EQ(named, 3) << "Ann, Bob and Cy";
        if (c.parent) {
            std::string parent;
            for (UInt bar : rows[1].bars)
                if (!db->isSummaryBar(bar)) parent = text(bar);
            EXPECT_NE(parent.find("Ann"), std::string::npos) << parent;
            EXPECT_NE(parent.find("Bob"), std::string::npos) << parent;
        }
    }
}

TEST_F(MindMapImport, Relationships) {
    // Group 0 holds the predecessor and group 1 the successor. The custom part carries the
    // dependency type and may be empty.
    auto relationship = [](const char* from, const char* to, const std::string& custom) {
        return "<ap:Relationship>" + custom +
               "<ap:ConnectionGroup Index=\"0\"><ap:Connection><ap:ObjectReference OIdRef=\"" + from +
               "\"/></ap:Connection></ap:ConnectionGroup><ap:ConnectionGroup Index=\"1\"><ap:Connection>"
               "<ap:ObjectReference OIdRef=\"" +
               to + "\"/></ap:Connection></ap:ConnectionGroup></ap:Relationship>";
    };
    // The last argument is the identifier that the relationships refer to. Y gets a start date of
    // its own, 9 March, so that the check of its constraint below means something.
    const std::string topics =
        Topic("P", "", Topic("C", "<ap:Task StartDate=\"2009-03-02T08:00:00\"/>", "", "c"), "p") +
        Topic("X", "<ap:Task StartDate=\"2009-03-02T08:00:00\"/>", "", "x") +
        Topic("Y", "<ap:Task StartDate=\"2009-03-09T08:00:00\"/>", "", "y");
    // A missing or unknown dependency type falls back to finish to start. A link is dropped when
    // one end is an identifier that no topic has, or a parent that has no bar because it is
    // summarised. The import itself succeeds in each case.
    struct Case {
        const char* name;
        bool summarize;
        std::string relationships;
        Int xyType;     // link X to Y; 0 none
        bool toParent;  // P to Y linked
    } cases[] = {
        {"start to start", true, relationship("x", "y", "<cor:Custom cst1:DependencyType=\"StartToStart\"/>"),
         kLink_StartToStart, false},
        {"no custom", true, relationship("x", "y", ""), kLink_FinishToStart, false},
        {"unknown type", true, relationship("x", "y", "<cor:Custom cst1:DependencyType=\"Sideways\"/>"),
         kLink_FinishToStart, false},
        {"finish to finish", true,
         relationship("x", "y", "<cor:Custom cst1:DependencyType=\"FinishToFinish\"/>"), kLink_FinishToFinish,
         false},
        {"summarised parent", true, relationship("p", "y", ""), 0, false},
        {"parent's own bar", false, relationship("p", "y", ""), 0, true},
        {"unknown end", true, relationship("x", "nobody", ""), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.summarizeParents = c.summarize;
        cVPlnDB* db =
            Import(Map(Central(topics) + "<ap:Relationships>" + c.relationships + "</ap:Relationships>"));
        ASSERT_NE(db, nullptr);
        const std::vector<Row> rows = Rows(db);
        ASSERT_EQ(Names(rows), "Plan:1 P:2 C:3 X:2 Y:2 ");
        // The rows are Plan, P, C, X, Y, so X and Y are at 3 and 4.
        const UInt x = rows[3].bars[0], y = rows[4].bars[0];
        Long count = 0;
        const rPredLinkTL* lines = db->getPredecessorLines(y, count);
        Int xyType = 0;
        bool toParent = false;
        // The list may be null when Y has no predecessors, so the pointer is tested along with the
        // count.
        for (Long i = 0; lines && i < count; ++i) {
            if (lines[i].id == x) xyType = lines[i].link.type;
            for (UInt bar : rows[1].bars)
                if (lines[i].id == bar) toParent = true;
        }
        EXPECT_EQ(xyType, c.xyType);
        EXPECT_EQ(toParent, c.toParent);
        if (c.xyType || c.toParent) {
            // The start date alone would have given Y constraint type 3. Once Y has a predecessor,
            // that link has to decide its date, so the constraint is taken back.
            EXPECT_EQ(db->getConstraintType(y), 1u) << "as soon as possible";
        }
    }
}

TEST_F(MindMapImport, DocumentPropertiesAndNotes) {
    // The tags are escaped so that the parser hands them on as literal "<br>" text inside the
    // attribute.
    const std::string body =
        "<ap:DocumentGroup><ap:Author UserName=\"Ann\"/></ap:DocumentGroup>" +
        Central(
            Topic("N1",
                  "<ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"x&lt;br&gt;y\"/></ap:NotesGroup>") +
            Topic("N2", "<ap:NotesGroup><ap:NotesXhtmlData "
                        "PreviewPlainText=\"x&lt;br&gt;&lt;br&gt;y\"/></ap:NotesGroup>") +
            Topic("N3", "<ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"N\"/></ap:NotesGroup>"
                        "<ap:FloatingTopics>" +
                            Topic("A") + Topic("B") + "</ap:FloatingTopics>"));
    exchangetest::NewDocument target;
    cDocProperties* properties = target.doc()->getDocProperties();
    // Given old values first, so that fields cleared by the import can be told from fields that
    // were empty before.
    for (Int p : {cDocProperties::kManager, cDocProperties::kCategory, cDocProperties::kComments,
                  cDocProperties::kSubject, cDocProperties::kKeywords, cDocProperties::kCompany})
        properties->DocProperties_Set_Text(p, L"old");
    const Int origin = target.doc()->getSourceFormat();
    // Importing into a document returns that same document and not a new one.
    ASSERT_EQ(Import(Map(body), target.doc(), true), target.doc());
    EXPECT_EQ(options.lastMode, 2);
    EXPECT_EQ(target.doc()->getSourceFormat(), origin) << "importing into a document keeps its origin";
    EXPECT_EQ(properties->DocProperties_Text(cDocProperties::kAuthor), L"Ann");
    // The map names only an author. The other properties are emptied and not kept from before.
    for (Int p : {cDocProperties::kManager, cDocProperties::kCategory, cDocProperties::kComments,
                  cDocProperties::kSubject, cDocProperties::kKeywords, cDocProperties::kCompany})
        EXPECT_EQ(properties->DocProperties_Text(p), L"") << p;
    const std::vector<Row> rows = Rows(target.doc());
    ASSERT_GE(rows.size(), 4u);
    // One break tag vanishes and two leave a single carriage return. For N3 the names of its
    // floating topics follow the note: "N", then "A" directly behind it, then a carriage return
    // and "B".
    const std::pair<const char*, std::wstring> expected[] = {
        {"N1", L"xy"}, {"N2", L"x\ry"}, {"N3", L"NA\rB"}};
    for (const auto& [name, notes] : expected) {
        SCOPED_TRACE(name);
        bool found = false;
        // Rows are found by name, so the place of the imported topics among the others does not
        // matter.
        for (const Row& r : rows)
            if (r.name == name) {
                cStr s;
                target.doc()->getNotes(r.activity, s);
                std::wstring w;
                s.Str_Get(w);
                EXPECT_EQ(w, notes);
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(MindMapImport, TopicsLeftOutAndDefaults) {
    // Supplies names for topics without a text. Level 0 is usable, while 2000000000 and -3 test
    // that a level from the file is checked before it serves as a position.
    const std::string styles = "<ap:StyleGroup><ap:RootTopicDefaultsGroup><ap:DefaultText "
                               "PlainText=\"Central\"/></ap:RootTopicDefaultsGroup>"
                               "<ap:RootSubTopicDefaultsGroup Level=\"0\"><ap:DefaultText PlainText=\"Main "
                               "topic\"/></ap:RootSubTopicDefaultsGroup>"
                               "<ap:RootSubTopicDefaultsGroup Level=\"2000000000\"><ap:DefaultText "
                               "PlainText=\"Huge\"/></ap:RootSubTopicDefaultsGroup>"
                               "<ap:RootSubTopicDefaultsGroup Level=\"-3\"><ap:DefaultText "
                               "PlainText=\"Below\"/></ap:RootSubTopicDefaultsGroup>"
                               "</ap:StyleGroup>";
    // A topic marked as hidden is left out although it has a text.
    const std::string hidden =
        "<ap:Topic><ap:Text PlainText=\"H\"/><ap:TopicViewGroup><ap:Visibility Hidden=\"true\"/>"
        "</ap:TopicViewGroup></ap:Topic>";
    // Has no text element at all and therefore takes the default name "Main topic" and keeps its
    // subtopic. The next one is different: its name is given but empty, so it is dropped and
    // "Lost" goes with it.
    const std::string untitled = "<ap:Topic><ap:SubTopics>" + Topic("Kept") + "</ap:SubTopics></ap:Topic>";
    const std::string empty = Topic("", "", Topic("Lost"));
    // The central topic has no text either, so it is named by the default "Central".
    const std::string body = styles + "<ap:OneTopic><ap:Topic><ap:SubTopics>" + hidden + untitled + empty +
                             "</ap:SubTopics><ap:FloatingTopics>" +
                             Topic("F", "<ap:FloatingTopics>" + Topic("G") + "</ap:FloatingTopics>") +
                             "</ap:FloatingTopics></ap:Topic></ap:OneTopic>";
    // Go is called on an importer made here, with default options and an already parsed root, so
    // that its list of defaults can be inspected afterwards.
    MindManagerXML::Importer::Options o;
    exchangetest::NewDocument target;
    XML::CXMLDocument document;
    const std::string xml = Map(body);
    XML::CXMLObject* root = document.ReadXMLStream(xml.data(), (unsigned long)xml.size());
    ASSERT_NE(root, nullptr);
    MindManagerXML::Importer importer(o, target.doc(), root);
    ASSERT_TRUE(importer.Go());
    EXPECT_EQ(importer.defaults(MindManagerXML::Importer::Main).size(), 2u)
        << "huge and negative levels skipped";
    // Floating topics come out as rows at level 1, and G is not placed below F although it is
    // nested there.
    EXPECT_EQ(Names(Rows(target.doc())), "Central:1 Main topic:2 Kept:3 F:1 G:1 ")
        << "hidden and empty topics are left out with their subtopics; a nested floating topic comes once";
}

TEST_F(MindMapImport, FailuresCloseTheNewDocument) {
    const std::string good = Map(Central(Topic("A")));
    struct Case {
        const char* name;
        // Used as it is for the first case. The others build their file in the loop, mostly by
        // damaging a good archive.
        std::string bytes;  // written as they are
    } cases[] = {
        {"not a zip", "plain text"}, {"truncated", ""},    {"no Document.xml", ""}, {"NUL byte", ""},
        {"not a map", ""},           {"bad subtopic", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the case and each gets its own file.
        const std::string path = TempPath(std::string("bad_") + std::to_string(&c - cases) + ".mmap");
        paths.push_back(path);
        const std::string name = c.name;
        if (name == "not a zip") {
            std::ofstream(path, std::ios::binary) << c.bytes;
        } else if (name == "NUL byte") {
            // The archive is in order here; the NUL sits inside the document, after its first 60
            // characters.
            ASSERT_TRUE(WriteMap(path, good.substr(0, 60) + std::string(1, '\0') + good.substr(60)));
        } else if (name == "not a map") {
            // Well-formed XML, but with a root that is not a map.
            ASSERT_TRUE(WriteMap(path, "<?xml version=\"1.0\"?><Project/>"));
        } else if (name == "bad subtopic") {
            // An element that is not a topic stands where a subtopic belongs, and it fails the
            // whole import instead of being skipped.
            ASSERT_TRUE(WriteMap(path, Map(Central("<ap:Note/>"))));
        } else {
            ASSERT_TRUE(WriteMap(path, good));
            std::ifstream in(path, std::ios::binary);
            std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (name == "truncated") {
                // A zip keeps its central directory at the end, so cutting off the second half
                // removes the list of entries.
                zip.resize(zip.size() / 2);
            } else {
                // The entry renamed in the local header and the central directory alike.
                for (std::size_t at = zip.find("Document.xml"); at != std::string::npos;
                     at = zip.find("Document.xml"))
                    zip[at + 1] = 'a';
            }
            std::ofstream(path, std::ios::binary | std::ios::trunc) << zip;
        }
        // Cleared for each case, so the comparison below means exactly one alert per failed
        // import.
        prompts.alerts.clear();
        // Importing creates a new document on the way, so the one that was current before has to
        // be current again after the failure.
        cVPlnDB* current = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->DBMgr_CurDB()) : nullptr;
        const Long open = OpenDocuments();
        EXPECT_EQ(ImportFile(path), nullptr);
        EXPECT_EQ(OpenDocuments(), open) << "the new document is closed";
        EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 198}}));
        if (wDBMgr) {
            EXPECT_EQ(wDBMgr->DBMgr_CurDB(), current);
        }
    }
}

TEST_F(MindMapImport, OversizedDocumentIsRefusedWhileReading) {
    // A stored entry whose size the header states honestly is refused before reading; this one
    // is small on disk but past the bound once unpacked would be far too slow to build, so the
    // bound is tested on the reader directly with a smaller stand-in: the same code path reads
    // the stated size first.
    const std::string path = TempPath("big.mmap");
    paths.push_back(path);
    std::string xml = Map(Central(Topic("A")));
    // Pads the map with spaces to one byte more than the maximum. Spaces after the root element
    // are legal XML, so the size alone is the reason for the refusal.
    xml.append(std::size_t(MindManagerXML::Utils::kMaxDocumentBytes) - xml.size() + 1, ' ');
    ASSERT_TRUE(WriteMap(path, xml));
    // Lets go of the large buffer before the import needs memory of its own.
    xml.clear();
    xml.shrink_to_fit();
    const Long open = OpenDocuments();
    EXPECT_EQ(ImportFile(path), nullptr);
    EXPECT_EQ(OpenDocuments(), open);
    EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 198}}));
}

TEST_F(MindMapImport, CancelImportsNothing) {
    options.cancel = true;
    const Long open = OpenDocuments();
    EXPECT_EQ(Import(Map(Central(Topic("A")))), nullptr);
    EXPECT_EQ(OpenDocuments(), open);
    // Cancelling is the user's choice and not a failure, so no alert appears.
    EXPECT_TRUE(prompts.alerts.empty());
    exchangetest::NewDocument target;
    const std::size_t before = Rows(target.doc()).size();
    // Null is returned even though a target was given, so a caller must not take the result for
    // the target. The target's rows stay as they were.
    EXPECT_EQ(Import(Map(Central(Topic("A"))), target.doc()), nullptr);
    EXPECT_EQ(Rows(target.doc()).size(), before);
}

TEST_F(MindMapImport, ParsedRoot) {
    XML::CXMLDocument document;
    // A root of "ap:MapTemplate" is accepted just as an "ap:Map" is.
    const std::string xml = Map(Central(Topic("A")), "ap:MapTemplate");
    XML::CXMLObject* root = document.ReadXMLStream(xml.data(), (unsigned long)xml.size());
    ASSERT_NE(root, nullptr);
    cVPlnDB* db = MindManagerXML::Importer::Import(root, false);
    ASSERT_NE(db, nullptr);
    // This overload is called directly, past the helpers, so the new document has to be listed for
    // closing here.
    made.push_back(db);
    EXPECT_EQ(Names(Rows(db)), "Plan:1 A:2 ");
    EXPECT_EQ(db->getSourceFormat(), 4);
    // The cast selects the overload that takes a root. A null root is a mistake by the caller and
    // throws a string, unlike a bad file, which gives null and an alert.
    EXPECT_THROW(MindManagerXML::Importer::Import(static_cast<XML::CXMLObject*>(nullptr), true), const char*);
}

TEST_F(MindMapImport, DeepNestingFails) {
    std::string topics;
    // Each pass wraps the topics so far in another one, so the last "T" lies 1100 levels deep.
    // Such a map has to end in the usual alert and not in an exhausted stack.
    for (int i = 0; i < 1100; ++i) topics = Topic("T", "", topics);
    EXPECT_EQ(Import(Map(Central(topics))), nullptr);
    EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 198}}));
}

}  // namespace
