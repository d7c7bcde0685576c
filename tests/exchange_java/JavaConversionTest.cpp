// The Java conversion host with the stand-in converter classes (test sources of our own, built
// into jars at build time): a file whose content is Project XML converts and opens as that XML
// does, an MPX export converts back, and every conversion's private folder goes afterwards.
// One virtual machine serves the whole program run; the plain suite runs first in its own
// process, the throwing stand-in build in another.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "exchange/InstallExchangeHosts.h"
#include "exchange/mpx/IMPXHost.h"
#include "exchange/mpx/JavaVMRun.h"
#include "exchange/mpx/MPXSettings.h"
#include "exchange/mpx/ProjectMPP.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/ImportXML.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/cFilePkg.h"
#include "support/PackageEnvironment.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// This initializer runs before main, so the environment is known to GoogleTest before the first
// test starts. GoogleTest takes ownership of the object and deletes it itself.
testing::Environment* const sJavaConversionEnvironment =
    testing::AddGlobalTestEnvironment(new testsupport::PackageEnvironment);

// The tasks form a chain, 1 to 2 to 3. Just the second link carries a lag, and task 3 has no
// assignment, so a comparison sees links with and without LinkLag and a task that no resource
// works on.
const char* const kJavaConversionSample =
    "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
    "<StartDate>2009-06-01T08:00:00</StartDate><Tasks>"
    "<Task><UID>1</UID><Name>Dig</Name><Start>2009-06-01T08:00:00</Start><Finish>2009-06-02T17:00:00</Finish>"
    "<Duration>PT16H0M0S</Duration></Task>"
    "<Task><UID>2</UID><Name>Pour</Name><Start>2009-06-03T08:00:00</Start><Finish>2009-06-03T17:00:00</"
    "Finish>"
    "<Duration>PT8H0M0S</Duration><PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type>"
    "</PredecessorLink></Task>"
    "<Task><UID>3</UID><Name>Cure</Name><Start>2009-06-04T08:00:00</Start><Finish>2009-06-05T17:00:00</"
    "Finish>"
    "<Duration>PT16H0M0S</Duration><PredecessorLink><PredecessorUID>2</PredecessorUID><Type>1</Type>"
    "<LinkLag>4800</LinkLag><LagFormat>7</LagFormat></PredecessorLink></Task></Tasks>"
    "<Resources><Resource><UID>1</UID><Name>Ann</Name><Type>1</Type></Resource>"
    "<Resource><UID>2</UID><Name>Bob</Name><Type>1</Type></Resource></Resources>"
    "<Assignments><Assignment><UID>1</UID><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID><Units>1</Units>"
    "<Work>PT16H0M0S</Work></Assignment><Assignment><UID>2</UID><TaskUID>2</TaskUID><ResourceUID>2</"
    "ResourceUID>"
    "<Units>1</Units><Work>PT8H0M0S</Work></Assignment></Assignments></Project>";

// Without a JDK the stand-in jars are not built: the tests are skipped, or fail under CI.
bool JavaConversionAvailable(const char* jars) {
    // An empty folder name is turned down before access is called, which would otherwise look for
    // /mpxj.jar at the file system's root. This one jar stands for the whole set.
    if (jars[0] && ::access((std::string(jars) + "/mpxj.jar").c_str(), R_OK) == 0) return true;
    return false;
}

#if defined(VANTREL_STANDIN_JARS)
const char* const kJavaConversionPlainJars = VANTREL_STANDIN_JARS;
const char* const kJavaConversionThrowingJars = VANTREL_STANDIN_THROWING_JARS;
const char* const kJavaConversionRuntime = VANTREL_STANDIN_RUNTIME;
#else
// Both branches define the same three names, so the fixtures and tests below compile without
// conditions of their own.
const char* const kJavaConversionPlainJars = "";
const char* const kJavaConversionThrowingJars = "";
const char* const kJavaConversionRuntime = "";
#endif

// This has to be a macro: FAIL and GTEST_SKIP return from the function they stand in, and in a
// helper function they would leave the helper while the test body ran on. The do-while makes it
// one statement. CI counts as set whatever its value, even an empty one.
#define JAVA_CONVERSION_REQUIRE(jars)                                                                        \
    do {                                                                                                     \
        if (!JavaConversionAvailable(jars)) {                                                                \
            if (std::getenv("CI")) FAIL() << "no JDK: the stand-in converter jars were not built";           \
            GTEST_SKIP() << "no JDK: the stand-in converter jars were not built";                            \
        }                                                                                                    \
    } while (0)

// The stream is a temporary, so the file is flushed and closed when the statement ends and a
// converter can read it at once. Existing content is replaced.
void JavaConversionWrite(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that can't be opened gives an empty text, the same as an empty file, so a caller that
// must tell the two apart needs another check.
std::string JavaConversionRead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes a new object per call. The tests either hand it straight to an import, open or export call
// and don't touch it again, or release it with DISP_Obj, as the package part of the MPX test does.
cFileInfo* JavaConversionFile(const fs::path& path) {
    cStr p;
    p.Str_Cpy(path.string());
    return new cFileInfo(0, 0, &p);
}

// A null node and a missing child both give "-", so a summary line keeps its number of fields. A
// child that is there but has no text gives an empty field instead.
std::string JavaConversionChildText(XML::CXMLObject* node, const char* tag) {
    XML::CXMLObject* child = node ? node->FindEmbeddedChild(std::string(tag), false) : nullptr;
    return child ? child->GetText() : std::string("-");
}

// Keeps the order of the node's children. The pointers belong to the tree and are valid as long as
// it lives. A null node gives an empty list, so a document without a Resources or Assignments
// section adds no lines.
std::vector<XML::CXMLObject*> JavaConversionChildren(XML::CXMLObject* node, const char* tag) {
    std::vector<XML::CXMLObject*> out;
    if (!node) return out;
    for (XML::CXMLObject* child : node->GetObjects())
        if (child->GetXMLTag() == tag) out.push_back(child);
    return out;
}

// What of a document these tests compare, one line per item: its activities and bars (the
// tasks, with their dates and durations), links, resources and assignments, as the Project XML
// writer gives them.
std::vector<std::string> JavaConversionSummary(cVPlnDB* doc, bool linksAndActivitiesOnly = false) {
    std::vector<std::string> lines;
    ProjectXML::Exporter exporter(doc, nullptr);
    // The tree is freed on return. The lines are copies of its texts, so they outlive it.
    std::unique_ptr<XML::CXMLObject> project(exporter.BuildTree());
    for (XML::CXMLObject* task : JavaConversionChildren(project->FindEmbeddedChild("Tasks", false), "Task")) {
        lines.push_back(
            "task " + JavaConversionChildText(task, "UID") + " " + JavaConversionChildText(task, "Name") +
            " " + JavaConversionChildText(task, "OutlineLevel") + " " +
            JavaConversionChildText(task, "Start") + " " + JavaConversionChildText(task, "Finish") + " " +
            JavaConversionChildText(task, "Duration"));
        // A link is stored in its successor, so its line follows that task's line and names the
        // predecessor first: a link from 2 to 3 of type 1 with lag 4800 reads "link 2>3 1 4800",
        // and without a LinkLag it ends in "-".
        for (XML::CXMLObject* link : JavaConversionChildren(task, "PredecessorLink"))
            lines.push_back("link " + JavaConversionChildText(link, "PredecessorUID") + ">" +
                            JavaConversionChildText(task, "UID") + " " +
                            JavaConversionChildText(link, "Type") + " " +
                            JavaConversionChildText(link, "LinkLag"));
    }
    // The MPX round trip stops here, so differences in resources and assignments don't count
    // there.
    if (linksAndActivitiesOnly) return lines;
    for (XML::CXMLObject* r :
         JavaConversionChildren(project->FindEmbeddedChild("Resources", false), "Resource"))
        lines.push_back("resource " + JavaConversionChildText(r, "UID") + " " +
                        JavaConversionChildText(r, "Name"));
    // The assignment's own UID is left out, so documents that number their assignments differently
    // still compare equal. Ann's work on Dig reads "assignment 1 1 PT16H0M0S".
    for (XML::CXMLObject* a :
         JavaConversionChildren(project->FindEmbeddedChild("Assignments", false), "Assignment"))
        lines.push_back("assignment " + JavaConversionChildText(a, "TaskUID") + " " +
                        JavaConversionChildText(a, "ResourceUID") + " " + JavaConversionChildText(a, "Work"));
    return lines;
}

// The conversions' private folders left in the cache folder.
std::vector<std::string> JavaConversionLeftovers() {
    std::vector<std::string> out;
    const std::string cache = ConversionCacheFolder();
    // Before a first conversion the folder may not exist, which counts as nothing left;
    // directory_iterator would throw on it. Whatever else lies in the folder is reported too, not
    // just conversion folders.
    if (cache.empty() || !fs::exists(cache)) return out;
    for (const auto& entry : fs::directory_iterator(cache)) out.push_back(entry.path().filename().string());
    return out;
}

// Environment variables outlive a test, so SetUpWith sets the jar folder again for the next one; a
// test may therefore point it elsewhere without putting it back. Documents passed through Keep are
// closed in TearDown.
class JavaConversionBase : public testing::Test {
protected:
    void SetUpWith(const char* jars) {
        // One folder for the whole process, removed when it ends: a virtual machine created in
        // it may still read its jars until then.
        static testsupport::TempDir processFolder("vrl_mpx_java");
        // As the folder is shared, files of earlier tests are still there. The tests live with
        // that by overwriting their inputs and by creating folders with a call that accepts
        // existing ones.
        root = processFolder.path();
        fs::create_directories(root);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        if (kJavaConversionRuntime[0]) ::setenv(kJavaRuntimeVariable, kJavaConversionRuntime, 1);
        // The jars are taken from a folder whose name is not ASCII.
        const fs::path folder = root / "Jär ✓ ordner";
        fs::create_directories(folder);
        // Set-up runs before the test body can skip, so it must get through without jars.
        // Overwriting is needed because the folder already holds the jars from the second test on,
        // and a plain copy would throw.
        if (jars[0])
            for (const char* jar : JavaVMRun::kJarNames)
                fs::copy_file(fs::path(jars) / jar, folder / jar, fs::copy_options::overwrite_existing);
        ::setenv(kJavaFolderVariable, folder.c_str(), 1);
        // The host gets the address of a member, so TearDown must clear it before the fixture is
        // destroyed.
        PromptHost_Set(&prompts);
        InstallExchangeHosts();
    }
    // Also runs after a failed ASSERT or a skip. The prompt host is cleared first, so closing the
    // documents no longer reaches the scripted prompts.
    void TearDown() override {
        PromptHost_Set(nullptr);
        for (cVPlnDB* doc : opened)
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
    }
    // Takes null and hands the pointer back unchanged, so an import can be wrapped before its
    // result is checked, and the document is closed even if a later ASSERT ends the test.
    cVPlnDB* Keep(cVPlnDB* doc) {
        if (doc) opened.push_back(doc);
        return doc;
    }

    fs::path root;
    ScriptedPrompts prompts;
    std::vector<cVPlnDB*> opened;
};

class JavaConversion : public JavaConversionBase {
protected:
    void SetUp() override { SetUpWith(kJavaConversionPlainJars); }
};

// First of the program: the machine is not created while a jar is missing, so a later
// conversion with the jars in place still creates it.
TEST_F(JavaConversion, AMissingJarIsReportedAsAMissingOutput) {
    JAVA_CONVERSION_REQUIRE(kJavaConversionPlainJars);
    // The input itself is good and just the jar folder is empty, so the failure can come from
    // nothing but the missing jars.
    const fs::path empty = root / "no jars";
    fs::create_directories(empty);
    ::setenv(kJavaFolderVariable, empty.c_str(), 1);
    const fs::path input = root / "sample.mpp";
    JavaConversionWrite(input, kJavaConversionSample);
    EXPECT_EQ(ProjectMPP::Importer::Import(JavaConversionFile(input), false), nullptr);
    // The same pair is expected for empty and unreadable results further down, so the alert alone
    // doesn't tell these causes apart.
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 173}}));
    EXPECT_TRUE(JavaConversionLeftovers().empty());
}

TEST_F(JavaConversion, AnMPPFileOfProjectXMLOpensAsTheXMLDoes) {
    JAVA_CONVERSION_REQUIRE(kJavaConversionPlainJars);
    // A file at the old fixed name in the application-data folder takes no part.
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    // The folder table is built after the XDG variables were changed, so that it can take them
    // into account. It is disposed of at the end of the test.
    cFileInfo::FileInfo_Build_All_FileInfos();
    cFileInfo* appData = cFileInfo::FileInfo_Duplicate(cFileInfo::FileInf_UserData_Local_AppData);
    ASSERT_NE(appData, nullptr);
    cStr appDataPath;
    appData->FileInfo_FullPathName(&appDataPath, cFileInfo::kPathStylePOSIX);
    DISP_Obj(appData);
    std::string folder8;
    appDataPath.Str_Get_UTF8string(folder8);
    fs::create_directories(folder8);
    // The planted file holds a single task, "Planted". A conversion that read it would give a
    // summary without Dig, Pour and Cure, and one that wrote to it would fail the comparison of
    // its text at the end.
    const fs::path planted = fs::path(folder8) / ProjectMPP::tempFilename;
    const std::string plantedText =
        "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
        "<Tasks><Task><UID>1</UID><Name>Planted</Name></Task></Tasks></Project>";
    JavaConversionWrite(planted, plantedText);

    const fs::path xml = root / "sample.xml";
    JavaConversionWrite(xml, kJavaConversionSample);
    // The reference for the loop below: the same text imported without a conversion. Both sides
    // then go through the same exporter, so a difference comes from the conversion path.
    cVPlnDB* direct = Keep(ImportXML::Import(JavaConversionFile(xml), true));
    ASSERT_NE(direct, nullptr);

    const fs::path inputFolder = root / "Pläne";
    fs::create_directories(inputFolder);
    // The files have identical content, so the expected source format depends on the name's
    // extension alone: .mpp and .MPT give 1, .xer 6 and .mpx 3. The capital letters of .MPT check
    // that case doesn't matter.
    struct Case {
        const char* name;
        Int origin;
    } cases[] = {
        {"sample.mpp", 1}, {"Plän 2024 ✓.mpp", 1}, {"Plan.MPT", 1}, {"Plan.xer", 6}, {"Plan.mpx", 3}};
    // Every conversion after the first reuses the machine: a second creation would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path input = inputFolder / c.name;
        JavaConversionWrite(input, kJavaConversionSample);
        // The list grows with each prompt, so it is emptied to charge an alert to the file that
        // caused it.
        prompts.shown.clear();
        cDB* db = DBMgr_Open_Foreign_File(JavaConversionFile(input), false);
        // A null result stays null through the cast and through Keep, and so does a database of
        // another class; the ASSERT then reports either.
        auto* converted = Keep(dynamic_cast<cVPlnDB*>(db));
        ASSERT_NE(converted, nullptr);
        EXPECT_TRUE(prompts.OkAlerts().empty());
        EXPECT_EQ(JavaConversionSummary(converted), JavaConversionSummary(direct));
        EXPECT_EQ(converted->getSourceFormat(), c.origin);
        EXPECT_TRUE(JavaConversionLeftovers().empty());
        fs::remove(input);
    }
    EXPECT_EQ(JavaConversionRead(planted), plantedText);
    cFileInfo::FileInfo_Dispose_All_FileInfos();
}

TEST_F(JavaConversion, AnEmptyOrUnreadableResultIsReportedAndNothingIsLeft) {
    JAVA_CONVERSION_REQUIRE(kJavaConversionPlainJars);
    // Null content means that the file is not written at all, while "" creates an empty file. The
    // silent case expects the same null result but no alert.
    struct Case {
        const char* name;
        const char* content;
        bool silent;
        size_t alerts;
    } cases[] = {
        {"empty.mpp", "", false, 1},           // the stand-in writes a zero-length file
        {"text.mpp", "not a plan", false, 1},  // the stand-in reader gives no project
        {"empty.mpx", "", false, 1},          {"text.mpx", "not a plan", true, 0},
        {"missing.mpp", nullptr, false, 1},  // the reader throws: no such file
    };
    // The debug log tells why: switched on once the machine exists, so that its class loading
    // is not logged too.
    const fs::path first = root / "first.mpp";
    JavaConversionWrite(first, kJavaConversionSample);
    Keep(ProjectMPP::Importer::Import(JavaConversionFile(first), true));
    // The log may already be on for the whole run, so it is switched off again only if this test
    // switched it on.
    const bool logWasOn = BUG_Inited();
    if (!logWasOn) INIT_BUG();
    // One capture spans the whole loop. The checks inside are EXPECTs, which don't leave the test,
    // so the capture is sure to be ended and stderr restored.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path input = root / c.name;
        if (c.content) JavaConversionWrite(input, c.content);
        prompts.shown.clear();
        EXPECT_EQ(DBMgr_Open_Foreign_File(JavaConversionFile(input), c.silent), nullptr);
        // Builds the pair as many times as the case asks for: 1 gives one alert, 0 an empty list.
        const std::vector<std::pair<Long, Long>> expected(c.alerts, std::pair<Long, Long>(801, 173));
        EXPECT_EQ(prompts.OkAlerts(), expected);
        EXPECT_TRUE(JavaConversionLeftovers().empty());
    }
    const std::string log = testing::internal::GetCapturedStderr();
    if (!logWasOn) CLEANUP_BUG();
    if (BUG_Wanted()) {
        EXPECT_NE(log.find("object_projectFile is null"), std::string::npos) << log;
        // Matches just the start of the exception's message, the path right after the heading, and
        // leaves the rest of its wording open.
        EXPECT_NE(log.find("JavaException:\n" + (root / "missing.mpp").string()), std::string::npos) << log;
        EXPECT_NE(log.find("JavaClass failed to convert input MPP file (output file missing)"),
                  std::string::npos);
    }
}

TEST_F(JavaConversion, AnMPXExportImportsBackToTheSameActivitiesAndLinks) {
    JAVA_CONVERSION_REQUIRE(kJavaConversionPlainJars);
    const fs::path xml = root / "export.xml";
    JavaConversionWrite(xml, kJavaConversionSample);
    cVPlnDB* doc = Keep(ImportXML::Import(JavaConversionFile(xml), true));
    ASSERT_NE(doc, nullptr);
    const fs::path target = root / "Export ✓.mpx";
    JavaConversionWrite(target, "old content");
    ASSERT_NE(ForeignFileHost_Get(), nullptr);
    EXPECT_TRUE(ForeignFileHost_Get()->exportForeignFile(doc, JavaConversionFile(target),
                                                         ProjectMPP::kMPXFileKind, true));
    EXPECT_TRUE(prompts.OkAlerts().empty());
    EXPECT_TRUE(JavaConversionLeftovers().empty());
    // A missing file would read as an empty text and pass here too; that the export can be used is
    // shown by the import that follows.
    EXPECT_NE(JavaConversionRead(target), "old content");
    cVPlnDB* back = Keep(IMPORT_MPX(JavaConversionFile(target), false, false));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(JavaConversionSummary(back, true), JavaConversionSummary(doc, true));
    EXPECT_TRUE(JavaConversionLeftovers().empty());

    // Into a package's file, which becomes an MPX file.
    const fs::path packaged = root / "Packaged.mpx";
    auto* package = new cFilePkg;
    cFileInfo* info = JavaConversionFile(packaged);
    package->FilePkg_Set_From_FileInfo(info, nullptr, false, false, false);
    // Released right after the package was set from it, so the package must not depend on this
    // object during the export.
    DISP_Obj(info);
    EXPORT_MPX(doc, package, true);
    EXPECT_EQ(package->FilePkg_Kind(), ProjectMPP::kMPXFileKind);
    DISP_Obj(package);
    // Compares the bytes of two exports of the same document, so the writer may put in nothing
    // that varies from run to run or with the target's name.
    EXPECT_EQ(JavaConversionRead(packaged), JavaConversionRead(target));
    EXPECT_TRUE(prompts.OkAlerts().empty());
    EXPECT_TRUE(JavaConversionLeftovers().empty());
}

// Needs a process of its own: a virtual machine keeps the jars it was started with, so after the
// plain suite the throwing reader would not be loaded.
class JavaConversionThrowing : public JavaConversionBase {
protected:
    void SetUp() override { SetUpWith(kJavaConversionThrowingJars); }
};

// The reader's exception is cleared after its message was taken, so the next conversion runs
// on the same machine again.
TEST_F(JavaConversionThrowing, AReaderExceptionGivesNoDocumentAndTheMachineGoesOn) {
    JAVA_CONVERSION_REQUIRE(kJavaConversionThrowingJars);
    const fs::path input = root / "sample.mpp";
    JavaConversionWrite(input, kJavaConversionSample);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The second round logs, once the machine exists.
        const bool log = round == 1 && BUG_Wanted() && !BUG_Inited();
        // Logging starts before the capture, and the capture ends before logging is switched off,
        // so what these two calls may print themselves stays out of the text. If the log was
        // already on, the text is not checked.
        if (log) {
            INIT_BUG();
            testing::internal::CaptureStderr();
        }
        prompts.shown.clear();
        cStr in, out;
        in.Str_Cpy(input.string());
        out.Str_Cpy((root / "out.xml").string());
        // The result says that the class ran, not that it succeeded: a reader that throws still
        // gives kResultRan, and LastConversionCompleted tells the difference. The import below
        // turns the same failure into the alert.
        EXPECT_EQ(JavaVMRun::InvokeConvertClass(&in, &out), JavaVMRun::kResultRan);
        EXPECT_FALSE(JavaVMRun::LastConversionCompleted());
        EXPECT_EQ(ProjectMPP::Importer::Import(JavaConversionFile(input), false), nullptr);
        EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 173}}));
        EXPECT_TRUE(JavaConversionLeftovers().empty());
        if (log) {
            const std::string text = testing::internal::GetCapturedStderr();
            CLEANUP_BUG();
            // The three lines must follow one another directly, with the reader's own message
            // last.
            EXPECT_NE(text.find("object_projectFile is null\nJavaException:\nstand-in reader refused " +
                                input.string()),
                      std::string::npos)
                << text;
        }
    }
}

// Uses the plain jars although none is run: with a jar missing, the machine would not be asked for
// and the refusal would not be reached. As the refusal is kept, this test can't share a process
// with real conversions.
class JavaConversionRefused : public JavaConversionBase {
protected:
    void SetUp() override { SetUpWith(kJavaConversionPlainJars); }
};

// Records the addresses instead of opening them, so the test can check that the page is asked for
// once and that no browser starts.
class JavaConversionRefusedHost : public IMPXHost {
public:
    std::vector<std::string> opened;
    void openWebAddress(const std::string& address) override { opened.push_back(address); }
};

// The stand-in runtime refuses the machine (VANTREL_FAKE_JVM_RESULT: -3 the JNI version, any
// other code for another reason); the code is kept and later conversions answer it at once.
TEST_F(JavaConversionRefused, AFailedCreationIsReportedAndNotTriedAgain) {
    JAVA_CONVERSION_REQUIRE(kJavaConversionPlainJars);
#if defined(VANTREL_FAKE_RUNTIME)
    const char* fake = std::getenv("VANTREL_FAKE_JVM_RESULT");
    if (!fake) GTEST_SKIP() << "run by its own test entries, which name the refusal";
    ::setenv(kJavaRuntimeVariable, VANTREL_FAKE_RUNTIME, 1);
    // With -3 the code is kResultVersionRefused, the alert 175 and the install page is opened.
    // With -4, for example, the code is kResultNotCreated, the alert 176 and no page is opened.
    const bool version = std::atoi(fake) == -3;
    const Long code = version ? JavaVMRun::kResultVersionRefused : JavaVMRun::kResultNotCreated;
    JavaConversionRefusedHost host;
    // The host is a local object, so it is taken out again before the test returns.
    MPXHost_Set(&host);
    const fs::path input = root / "sample.mpp";
    JavaConversionWrite(input, kJavaConversionSample);
    EXPECT_EQ(ProjectMPP::Importer::Import(JavaConversionFile(input), false), nullptr);
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, version ? 175 : 176}}));
    EXPECT_EQ(host.opened, version ? std::vector<std::string>{"https://openjdk.org/install/"}
                                   : std::vector<std::string>{});

    // RTLD_NOLOAD gives a handle just when the import has already loaded the library, so the
    // counter read below is that of the copy in use. The handle adds a reference, which dlclose
    // gives back.
    void* library = ::dlopen(JavaVMRun::JVMLibraryPath(VANTREL_FAKE_RUNTIME).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    // Points at the live counter, so the second check through it sees later calls too: it must
    // still be 1 after the direct call and the MPX import.
    const int* calls = static_cast<const int*>(::dlsym(library, "vantrel_fake_jvm_calls"));
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(*calls, 1);
    cStr in, out;
    in.Str_Cpy(input.string());
    out.Str_Cpy((root / "out.xml").string());
    EXPECT_EQ(JavaVMRun::InvokeConvertClass(&in, &out), code);
    prompts.shown.clear();
    host.opened.clear();
    // The MPX route meets the kept refusal as well: the alert is shown again, but the page is not
    // opened a second time.
    EXPECT_EQ(IMPORT_MPX(JavaConversionFile(input), false, false), nullptr);
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, version ? 175 : 176}}));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(*calls, 1);
    ::dlclose(library);
    MPXHost_Set(nullptr);
    EXPECT_TRUE(JavaConversionLeftovers().empty());
#endif
}

}  // namespace
